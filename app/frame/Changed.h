#pragma once

namespace frame {

// A copy of a declared value with one change made: the step of the declaration builders,
// which return a changed copy so that a declaration reads as one expression
// (column(...).locked().check(...)).
template <class T, class Change> T changed(const T &declared, Change change)
{
    T copy = declared;
    change(copy);
    return copy;
}

} // namespace frame
