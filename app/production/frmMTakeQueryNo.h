#pragma once

#include "app/frame/PickerWindow.h"

namespace prodapp {

// "生管-领料单-部门编号/外发厂商查询": the departments, or the outsourcers the user may see, as the
// open take note's source asks; a double-click hands the row's code and name to the take note.
class frmMTakeQueryNo : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmMTakeQueryNo(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
    frame::Pick chosenRow() const override { return {}; }
    void pickActiveRow() override;
};

} // namespace prodapp
