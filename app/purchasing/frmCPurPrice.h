#pragma once

#include "app/frame/PickerWindow.h"

namespace purchapp {

class frmCPur;

// "采购-采购单-单价设定": the price history of the active purchase-order line's item that fits
// its quantity and has not expired, whatever the supplier; the one marked price, with its tax
// code and rate, goes into the line.
class frmCPurPrice : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmCPurPrice(QWidget *parent = nullptr);

    // The purchase order whose active line the prices are listed for and take the chosen one;
    // given before the load.
    void forOrder(frmCPur &order) { m_order = &order; }

    void LoadPriceList();
    void cmdOK_Click();

protected:
    // A failure while the list fills stops it under the window's caption with the critical
    // icon; the rows written stay and the window opens.
    void Form_Load() override { trapped([this] { LoadPriceList(); }, captionedStop()); }
    frame::Pick chosenRow() const override { return {}; }

private:
    QPointer<frmCPur> m_order;
};

} // namespace purchapp
