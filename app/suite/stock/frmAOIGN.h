#pragma once

#include "GoodsDocumentWindow.h"
#include "records/suite/SuiteSerialRecords.h"
#include "rules/suite/InventoryRules.h"

namespace suitestock {

// "其他入库": goods received into stock outside purchasing; each line's unit cost in the
// national currency is folded into the moving-average stock price of its item and place.
class frmAOIGN
    : public GoodsDocumentWindowOf<suiterules::clsBusOign, suite::clsOign, suiterules::clsBusIgn1,
                                   suite::clsIgn1, suite::clsOibt> {
    Q_OBJECT
public:
    explicit frmAOIGN(QWidget *parent = nullptr);

protected:
    qint16 writeCosts(double number) override;
};

} // namespace suitestock
