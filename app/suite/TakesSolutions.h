#pragma once

#include <QStringList>

namespace suiteapp {

// What a window that takes the solutions a finder chose offers it: one more solution line,
// its number, solution, problem, cause, note, date, user and status.
class TakesSolutions {
public:
    virtual ~TakesSolutions() = default;
    virtual void appendSolution(const QStringList &columns) = 0;
};

} // namespace suiteapp
