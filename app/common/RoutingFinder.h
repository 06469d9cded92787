#pragma once

#include "app/frame/PickerWindow.h"

namespace commonapp {

// The twin finders of the routing masters: "查询－工艺" (frmQueryStepCode) lists every process
// step, "查询-设备" (frmQueryAotoCode) every piece of equipment; a double-click on a line writes
// its code, as listed, into the caller's box and closes the finder.
class RoutingFinder : public frame::PickerWindow {
    Q_OBJECT
public:
    static RoutingFinder *frmQueryStepCode();
    static RoutingFinder *frmQueryAotoCode();

    // The caller's text box that takes the chosen code.
    void getTextBox(QLineEdit &txtDepartInput) { setTarget(frame::TextBoxTarget{&txtDepartInput}); }

protected:
    frame::Pick chosenRow() const override;

private:
    // The code and name of every row of the master, in the database's order.
    using Lister = std::function<QList<std::pair<QString, QString>>()>;
    RoutingFinder(const QString &name, const QString &caption, Lister lister);
    void Form_Load() override;

    Lister m_lister;
};

} // namespace commonapp
