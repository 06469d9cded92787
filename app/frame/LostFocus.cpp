/*
 * Runs a handler when the focus moves from a widget to another control of the same window, by
 * means of an event filter that the widget owns.
 */
#include "LostFocus.h"

#include "FunctionWindow.h"

#include "platform/widgets/FocusLeaving.h"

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
        // The type is tested first because only a focus event may be cast to QFocusEvent.
        if (event->type() == QEvent::FocusOut &&
            qe::widgets::focusMovesWithin(m_widget, *static_cast<QFocusEvent *>(event),
                                           windowOf))
            FunctionWindow::trappedIn(m_widget, m_handler);
        // False lets the widget still handle the event itself.
        return false;
    }

private:
    QWidget &m_widget;
    std::function<void()> m_handler;
};

} // namespace

void onLostFocus(QWidget &widget, std::function<void()> handler)
{
    // The widget deletes the filter as its child; a second call adds another filter beside the
    // first.
    new LostFocusFilter(widget, std::move(handler));
}

} // namespace frame
