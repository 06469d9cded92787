#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>

#include <functional>

class QLineEdit;

namespace frame {

// The tip of a box too narrow for its text (a product's name or specification): at each move of
// the pointer over a watched box with no mouse button held, the tip box shows the box's whole
// text as it stands (an empty box an empty tip) at the place the window gives for that box;
// moves with a button held change nothing. When the pointer leaves it, the tip is hidden and
// emptied.
class HoverTip : public QObject {
    Q_OBJECT
public:
    // Where the tip's top-left corner goes, in the coordinates of the tip's parent.
    using Place = std::function<QPoint(const QLineEdit &box)>;

    // The tip box is hidden and made read-only here.
    explicit HoverTip(QLineEdit &tip);

    // Whether the tip is brought in front of the window's other controls each time it shows and
    // hides for a box, or stays where it lies in their drawing order.
    enum class Order { Kept, Raised };

    void watch(QLineEdit &box, Place place, Order order = Order::Kept);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Watched {
        Place place;
        Order order;
    };
    void show(const QLineEdit &box, const Watched &watched);

    QLineEdit &m_tip;
    QHash<QObject *, Watched> m_watched;
};

} // namespace frame
