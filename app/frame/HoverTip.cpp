#include "HoverTip.h"

#include <QEvent>
#include <QLineEdit>

namespace frame {

HoverTip::HoverTip(QLineEdit &tip) : QObject(&tip), m_tip(tip)
{
    m_tip.setReadOnly(true);
    m_tip.hide();
}

void HoverTip::watch(QLineEdit &box, Place place)
{
    m_places.insert(&box, std::move(place));
    box.installEventFilter(this);
}

bool HoverTip::eventFilter(QObject *watched, QEvent *event)
{
    const auto found = m_places.constFind(watched);
    if (found == m_places.cend())
        return QObject::eventFilter(watched, event);
    const auto &box = *static_cast<QLineEdit *>(watched);
    if (event->type() == QEvent::Enter) {
        m_tip.setText(box.text());
        m_tip.resize(std::max(box.width(), m_tip.fontMetrics().horizontalAdvance(box.text()) + 12),
                     box.height());
        m_tip.move((*found)(box));
        m_tip.raise();
        m_tip.show();
    } else if (event->type() == QEvent::Leave) {
        m_tip.hide();
        m_tip.clear();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace frame
