/*
 * Shows the whole text of a watched box in one tip box that all watched boxes share. Watching a
 * box stores its place and order under its pointer and installs this object as its event filter,
 * which looks the box up again at each event.
 */
#include "HoverTip.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace frame {

HoverTip::HoverTip(QLineEdit &tip) : QObject(&tip), m_tip(tip)
{
    m_tip.setReadOnly(true);
    m_tip.hide();
}

void HoverTip::watch(QLineEdit &box, Place place, Order order)
{
    m_watched.insert(&box, {std::move(place), order});
    // Every move over the box, not only its entry, takes the box's text as it stands.
    box.setMouseTracking(true);
    box.installEventFilter(this);
}

void HoverTip::show(const QLineEdit &box, const Watched &watched)
{
    m_tip.setText(box.text());
    // The tip is at least as wide as its box: with a box 80 wide, a text measuring 100 gives 112,
    // a text measuring 50 leaves 80.
    m_tip.resize(std::max(box.width(), m_tip.fontMetrics().horizontalAdvance(box.text()) + 12),
                 box.height());
    m_tip.move(watched.place(box));
    if (watched.order == Order::Raised)
        m_tip.raise();
    m_tip.show();
}

bool HoverTip::eventFilter(QObject *watched, QEvent *event)
{
    const auto found = m_watched.constFind(watched);
    if (found == m_watched.cend())
        return QObject::eventFilter(watched, event);
    // The cast holds because watch, which takes line edits only, is what fills the table.
    const auto &box = *static_cast<QLineEdit *>(watched);
    switch (event->type()) {
    case QEvent::MouseMove:
        // A move with a button held changes nothing.
        if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
            show(box, *found);
        break;
    case QEvent::Leave:
        if (found->order == Order::Raised)
            m_tip.raise();
        m_tip.hide();
        m_tip.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace frame
