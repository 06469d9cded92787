#pragma once

#include "app/frame/PickerWindow.h"
#include "platform/widgets/Grid.h"

class QGroupBox;

namespace commonapp {

// "厂商报价明细": the price history of one supplier (for one item, where the outsourcing line
// names one); the currency and unit price of the line picked go into that outsourcing line's
// currency and price cells.
class frmGetcurrencyAndPrice : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmGetcurrencyAndPrice(QWidget *parent = nullptr);

    // Lists the price history of the supplier (and item, where given) for the line varRow of
    // the outsourcing order's grid, whose columns 8 and 9 take the pick: no supplier, no list.
    void fillFor(qe::widgets::Grid &orderLines, int varRow, const QString &supplierNo,
                 const QString &supplierName, const QString &itemNo);

protected:
    frame::Pick chosenRow() const override;

private:
    void pickActiveRow() override;

    QGroupBox *framgetprice;
    QPointer<qe::widgets::Grid> m_orderLines;
    int m_varRow = 0;
};

} // namespace commonapp
