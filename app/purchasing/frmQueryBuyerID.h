#pragma once

#include "app/frame/FunctionWindow.h"
#include "app/frame/PickerWindow.h"

namespace purchapp {

// "采购-采购单-采购员查询": every buyer; a double-click puts the buyer into the purchase order's
// header, whoever opened the list.
class frmQueryBuyerID : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmQueryBuyerID(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
    frame::Pick chosenRow() const override { return {}; }
    void pickActiveRow() override;
};

// "内容提示": a tool window of one text box beside the main window; documents close it as
// they close.
class frmCommTip : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmCommTip(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
};

} // namespace purchapp
