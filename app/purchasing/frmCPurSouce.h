#pragma once

#include "app/frame/PickerWindow.h"

class QCheckBox;

namespace purchapp {

// "采购-采购单-非批号请购": the requisition lines not yet fully ordered; the ticked ones that the
// purchase order does not hold yet become its lines, each completed as a typed line is.
class frmCPurSouce : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmCPurSouce(QWidget *parent = nullptr);

    void FillReqList();
    void cmdOK_Click();

protected:
    void Form_Load() override { FillReqList(); }
    frame::Pick chosenRow() const override { return {}; }

private:
    QCheckBox *chkSelectAll;
};

} // namespace purchapp
