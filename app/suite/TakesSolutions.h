#pragma once

#include <QStringList>

class QWidget;

namespace suiteapp {

// What a window that takes the solutions a finder chose offers it: one more solution line,
// its number, solution, problem, cause, note, date, user and status.
class TakesSolutions {
public:
    virtual ~TakesSolutions() = default;
    virtual void appendSolution(const QStringList &columns) = 0;
};

// What a solution finder offers the window that opened it: that window takes the solutions
// chosen.
class OffersSolutions {
public:
    virtual ~OffersSolutions() = default;
    virtual void handTo(QWidget &taker) = 0;
};

} // namespace suiteapp
