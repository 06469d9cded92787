#pragma once

#include <QHash>
#include <QObject>

#include <functional>
#include <initializer_list>

class QWidget;

namespace qe::widgets {

// For the data-entry fields that move on with Enter: in a watched control the Enter key is
// taken as a Tab key, so the focus goes to the next control in tab order. A box of several
// lines keeps the Enter too: its line break is typed before the focus moves. Other keys pass
// on untouched.
class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    // Watches the controls; the filter lives as the first control's window's child.
    static EnterMovesFocus *install(std::initializer_list<QWidget *> controls);
    void watch(QWidget *control);
    // A control whose Enter takes the window's own next step (a chain of its own, a jump into
    // a grid) instead of the next control in tab order.
    void watch(QWidget *control, std::function<void()> onEnter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    QHash<QObject *, std::function<void()>> m_steps;
    // While an Enter is handed on to the box of several lines it was typed in.
    bool m_passing = false;
};

} // namespace qe::widgets
