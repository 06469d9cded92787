#pragma once

#include "app/frame/PickerWindow.h"

namespace suiteapp {

// The modal lists through which the routing picks a code: the process steps
// (frmQueryStepCode, "查询－工艺") and the machines (frmQueryAotoCode, "查询-设备"), each with
// the code in column 1 and the name in column 2; a double-click on a row writes its code
// into the caller's box and closes the list.
class RoutingFinder : public frame::PickerWindow {
    Q_OBJECT
public:
    static RoutingFinder *frmQueryStepCode();
    static RoutingFinder *frmQueryAotoCode();

    // The caller's text box that takes the chosen code.
    void getTextBox(QLineEdit &box) { setTarget(frame::TextBoxTarget{&box}); }

protected:
    frame::Pick chosenRow() const override;

private:
    using Rows = std::function<QList<std::pair<QString, QString>>()>;
    RoutingFinder(const QString &formName, const QString &caption, const char *codeHeader,
                  Rows rows);
    void Form_Load() override;

    Rows m_rows;
};

} // namespace suiteapp
