#pragma once

#include "app/frame/PickerWindow.h"

class QPushButton;

namespace planapp {

// "生管制造—获取需采购物料": the items whose safety stock is above their stock not tied to a
// batch and what is requisitioned already, with the quantity still to requisition; the ticked
// ones become new lines of the requisition that opened the picker.
class frmGetNeedPurItem : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmGetNeedPurItem(QWidget *parent = nullptr);

    void cmdSelectAll_Click();
    void cmdConfirm_Click();
    QPushButton &button(const QString &name) const;

protected:
    void Form_Load() override;
    frame::Pick chosenRow() const override;
};

} // namespace planapp
