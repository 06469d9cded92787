#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>

#include <functional>

class QLineEdit;

namespace frame {

// The tip of a box too narrow for its text (a product's name or specification): while the
// pointer rests on a watched box, the tip box shows the box's whole text as it stands at each
// move of the pointer, at the place the window gives for that box, in front of the window's
// other controls; an empty box shows no tip. When the pointer leaves it, the tip is hidden and
// emptied.
class HoverTip : public QObject {
    Q_OBJECT
public:
    // Where the tip's top-left corner goes, in the coordinates of the tip's parent.
    using Place = std::function<QPoint(const QLineEdit &box)>;

    // The tip box is hidden and made read-only here.
    explicit HoverTip(QLineEdit &tip);

    void watch(QLineEdit &box, Place place);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const QLineEdit &box, const Place &place);

    QLineEdit &m_tip;
    QHash<QObject *, Place> m_places;
};

} // namespace frame
