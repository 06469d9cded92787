#include "LostFocus.h"

#include "FunctionWindow.h"

#include <QEvent>

namespace frame {

namespace {

class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QWidget &widget, std::function<void()> handler)
        : QObject(&widget), m_handler(std::move(handler))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            FunctionWindow::trapped(m_handler);
        return false;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void onLostFocus(QWidget &widget, std::function<void()> handler)
{
    new LostFocusFilter(widget, std::move(handler));
}

} // namespace frame
