#pragma once

#include "app/frame/PickerWindow.h"

namespace commonapp {

// "查询—单价": the unit prices that approved sales quotations give one customer for one item,
// each with its currency and that currency's exchange rate. The sales order hands over the
// values it shares with the lookup (PriceCustNo, PriceItemNo); a double-click on a price
// hands back PriceValue, PriceCurrency and PriceRate, and a close without a pick hands back 0,
// an empty currency and 0, so the order line keeps what it had.
class frmQueryPrice : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmQueryPrice(QWidget *parent = nullptr);

    // The values the caller shares with the lookup, given before its load, which lists the
    // prices of the customer and item they name.
    void setSharedValues(QVariantMap &values);

protected:
    frame::Pick chosenRow() const override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load() override;
    void LoadPriceList();
    void pickActiveRow() override;

    QVariantMap *m_values = nullptr;
    bool m_picked = false;
};

} // namespace commonapp
