#pragma once

#include <functional>

class QWidget;

namespace frame {

// Runs the handler, in the trap of the window that holds the widget, each time the focus moves
// from the widget to another control of that window, whether its text changed or not (a box
// left empty still gets its default). The focus leaving for a context menu, the menu bar,
// another window or another program is no lost focus: the clerk comes back to the box as it
// was, and its handler runs when the focus then moves on within the window.
void onLostFocus(QWidget &widget, std::function<void()> handler);

} // namespace frame
