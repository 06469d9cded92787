#pragma once

#include <QtGlobal>

#include <functional>

namespace frame {

// What a new document's save answers when another workstation stored its number first and
// nothing of the save was kept.
inline constexpr qint16 NumberTakenMeanwhile = -2;

// Saves a new document under a number that another workstation may store before this save
// does. `save` runs the whole save under `number` in one transaction and answers
// NumberTakenMeanwhile when the number turned out taken; then the number becomes `next()`
// (today's next number, shell::GetTodayNextNo), the clerk is told through `tell`, and the save
// runs again under it. A number taken again and again, or a next number that cannot be read
// (0), ends with the message that asks for a new number, and the save's error code 0. Any other
// answer is the save's own.
qint16 saveRenumbering(double &number, const std::function<double()> &next,
                       const std::function<void(double)> &tell,
                       const std::function<qint16()> &save);

} // namespace frame
