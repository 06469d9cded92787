#pragma once

#include "app/frame/PickerWindow.h"

namespace sysapp {

// "查询-部门查询": the modal list through which other windows pick a department. The caller
// hands over its department box and shows the finder; a double-click on a department writes
// its key into the box and closes the finder. The list always holds every department.
class frmQueryDepartment : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmQueryDepartment(QWidget *parent = nullptr);

    // The caller's text box that takes the chosen department's key.
    void getTextBox(QLineEdit &box) { setTarget(frame::TextBoxTarget{&box}); }

protected:
    frame::Pick chosenRow() const override;

private:
    void Form_Load() override;
};

} // namespace sysapp
