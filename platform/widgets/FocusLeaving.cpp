#include "FocusLeaving.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace qe::widgets {

bool focusMovesWithin(const QWidget &widget, const QFocusEvent &event, WindowOf windowOf)
{
    switch (event.reason()) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        break;
    }
    // The focus is already where it goes when the widget hears that it lost it. Nowhere (the
    // focus cleared by the program) or still the widget (a focus-out the program sends itself)
    // counts as leaving.
    const QWidget *to = QApplication::focusWidget();
    if (!to || to == &widget)
        return true;
    if (widget.isAncestorOf(to))
        return false;
    if (!windowOf)
        return to->window() == widget.window();
    return windowOf(*to) == windowOf(widget);
}

} // namespace qe::widgets
