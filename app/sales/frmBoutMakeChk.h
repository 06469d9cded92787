#pragma once

#include "app/frame/PickerWindow.h"

class QPushButton;

namespace salesapp {

// "销售—已审核订单": the order batches decided for outsourcing that still have quantity open,
// ticked and taken into an outsourced processing order; a batch the order holds already is
// not taken twice.
class frmBoutMakeChk : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmBoutMakeChk(QWidget *parent = nullptr);

    void cmdSelectAll_Click();
    void cmdConfirm_Click();

protected:
    void Form_Load() override;
    frame::Pick chosenRow() const override { return {}; }

private:
    QPushButton *cmdSelectAll;
};

} // namespace salesapp
