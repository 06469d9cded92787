#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace qe::widgets {

// For the windows that let the mouse wheel step through lists: a wheel turn of exactly one
// notch with no key or button held, that reaches the window because no control under the
// mouse took it, sends the Down key (a notch towards the user) or the Up key (away) to the
// control with the focus. The wheel event itself then goes on as before.
class WheelToArrowKeys : public QObject {
    Q_OBJECT
public:
    // Watches `window`; the filter lives as the window's child.
    static WheelToArrowKeys *install(QWidget *window);
    // Also the turns over `control`, which takes them itself (a list that scrolls): the key
    // goes to the focused control there too, once, and the control then scrolls as before.
    void alsoOver(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    // Whether a turn the window sees came up from a control watched on its own.
    bool cameThroughControl(const QWidget *window, const QPointF &at) const;

    QList<QPointer<QWidget>> m_controls;
};

} // namespace qe::widgets
