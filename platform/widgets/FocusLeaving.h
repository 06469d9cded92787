#pragma once

class QFocusEvent;
class QWidget;

namespace qe::widgets {

// The window a control belongs to, for telling where its focus went.
using WindowOf = const QWidget *(*)(const QWidget &control);

// Whether a focus-out of the widget moves the focus to another control of its window (by
// default its top-level window). The focus leaving for a context menu, the menu bar, another
// window or another program is no move: the user comes back to the widget as it was. The focus
// cleared by the program counts as a move; a part of the widget taking it (a box's own editor)
// does not.
bool focusMovesWithin(const QWidget &widget, const QFocusEvent &event, WindowOf windowOf = nullptr);

} // namespace qe::widgets
