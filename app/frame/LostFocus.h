#pragma once

#include <functional>

class QWidget;

namespace frame {

// Runs the handler, in the handlers' trap, each time the widget loses the focus, whether its
// text changed or not (a box left empty still gets its default).
void onLostFocus(QWidget &widget, std::function<void()> handler);

} // namespace frame
