#pragma once

#include <functional>

class QComboBox;

namespace qe::widgets {

// Runs a step of the window's own just before a drop-down list opens, whether the mouse or the
// keyboard (F4, Alt+Down, Alt+Up, Space) opens it, so that the step can fill the list afresh
// or change another control first. The step runs on the list's own thread, before the list
// shows its entries.
void onListOpening(QComboBox &list, std::function<void()> step);

} // namespace qe::widgets
