#pragma once

#include <QObject>

#include <initializer_list>

class QWidget;

namespace qe::widgets {

// For the data-entry fields that move on with Enter: in a watched control the Enter key is
// taken as a Tab key, so the focus goes to the next control in tab order. Other keys pass on
// untouched.
class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    // Watches the controls; the filter lives as the first control's window's child.
    static EnterMovesFocus *install(std::initializer_list<QWidget *> controls);
    void watch(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace qe::widgets
