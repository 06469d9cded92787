#include "LostFocus.h"

#include "FunctionWindow.h"

#include <QApplication>
#include <QFocusEvent>

namespace frame {

namespace {

// The window a control belongs to: its function window, else its own top-level window.
const QWidget *windowOf(const QWidget &widget)
{
    if (const FunctionWindow *window = FunctionWindow::holding(&widget))
        return window;
    return widget.window();
}

// Whether a focus-out of the widget moves the focus to another control of its window.
bool movesWithinWindow(const QWidget &widget, const QFocusEvent &event)
{
    switch (event.reason()) {
    case Qt::PopupFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        break;
    }
    // The focus is already where it goes when the widget hears that it lost it.
    // Nowhere (the focus cleared by the program) or still the widget (a focus-out the program
    // sends itself) counts as leaving; a part of the widget taking it (a box's own editor) does
    // not.
    const QWidget *to = QApplication::focusWidget();
    if (!to || to == &widget)
        return true;
    if (widget.isAncestorOf(to))
        return false;
    return windowOf(*to) == windowOf(widget);
}

class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QWidget &widget, std::function<void()> handler)
        : QObject(&widget), m_widget(widget), m_handler(std::move(handler))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut &&
            movesWithinWindow(m_widget, *static_cast<QFocusEvent *>(event)))
            FunctionWindow::trappedIn(m_widget, m_handler);
        return false;
    }

private:
    QWidget &m_widget;
    std::function<void()> m_handler;
};

} // namespace

void onLostFocus(QWidget &widget, std::function<void()> handler)
{
    new LostFocusFilter(widget, std::move(handler));
}

} // namespace frame
