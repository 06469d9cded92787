#include "ListOpening.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qe::widgets {

namespace {

// Watches one list for the presses that open it.
class ListOpening : public QObject {
public:
    ListOpening(QComboBox &list, std::function<void()> step)
        : QObject(&list), m_list(list), m_step(std::move(step))
    {
        list.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_list && opens(*event))
            m_step();
        return false;
    }

private:
    // The events by which the list opens its entries, as the list itself takes them.
    bool opens(const QEvent &event) const
    {
        if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::KeyPress)
            return false;
        // Asked only now: the list makes its drop-down part when first asked for it.
        if (!m_list.isEnabled() || m_list.view()->isVisible())
            return false;
        if (event.type() == QEvent::MouseButtonPress)
            return static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
        const auto &key = static_cast<const QKeyEvent &>(event);
        const bool alt = key.modifiers() & Qt::AltModifier;
        switch (key.key()) {
        case Qt::Key_F4:
            return key.modifiers() == Qt::NoModifier;
        case Qt::Key_Up:
        case Qt::Key_Down:
            return alt;
        case Qt::Key_Space:
        case Qt::Key_Select:
            return !m_list.isEditable();
        default:
            return false;
        }
    }

    QComboBox &m_list;
    std::function<void()> m_step;
};

} // namespace

void onListOpening(QComboBox &list, std::function<void()> step)
{
    new ListOpening(list, std::move(step));
}

} // namespace qe::widgets
