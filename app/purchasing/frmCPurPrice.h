#pragma once

#include "app/frame/PickerWindow.h"

namespace purchapp {

// "采购-采购单-单价设定": the price history of the active purchase-order line's item that fits
// its quantity and has not expired, whatever the supplier; the one marked price, with its tax
// code and rate, goes into the line.
class frmCPurPrice : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmCPurPrice(QWidget *parent = nullptr);

    void LoadPriceList();
    void cmdOK_Click();

protected:
    void Form_Load() override { LoadPriceList(); }
    frame::Pick chosenRow() const override { return {}; }
    void pickActiveRow() override {}
};

} // namespace purchapp
