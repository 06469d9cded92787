#pragma once

#include "GoodsDocumentWindow.h"
#include "records/suite/SuiteSerialRecords.h"
#include "rules/suite/InventoryRules.h"

namespace suitestock {

// "库存转储": goods moved from one place to another; the receiving place takes them into its
// moving average at the stock price of the place they left.
class frmAOwtr
    : public GoodsDocumentWindowOf<suiterules::clsBusOwtr, suite::clsOwtr, suiterules::clsBusWtr1,
                                   suite::clsWtr1, suite::clsIbt1> {
    Q_OBJECT
public:
    explicit frmAOwtr(QWidget *parent = nullptr);

protected:
    bool checkRowPlaces(int row) override;
    qint16 writeCosts(double number) override;
};

} // namespace suitestock
