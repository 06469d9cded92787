#pragma once

#include "GoodsDocumentWindow.h"
#include "records/suite/SuiteSerialRecords.h"
#include "rules/suite/InventoryRules.h"

namespace suitestock {

// "其他出库": goods taken out of stock outside sales; each line leaves its place only when the
// place holds enough, and keeps the stock cost it left at.
class frmAOIGE
    : public GoodsDocumentWindowOf<suiterules::clsBusOige, suite::clsOige, suiterules::clsBusIge1,
                                   suite::clsIge1, suite::clsIbt1> {
    Q_OBJECT
public:
    explicit frmAOIGE(QWidget *parent = nullptr);

protected:
    bool checkRowPlaces(int row) override;
    qint16 writeCosts(double number) override;
};

} // namespace suitestock
