#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/warehouse/clsDataWStockQtys.h"

namespace stockrules {

using namespace qe::rules;

// The quantities of items earmarked for order batches.
class clsBusWStockQtys : public BusinessClass<stockstore::clsDataWStockQtys> {
public:
    clsBusWStockQtys() : BusinessClass("StockStore.clsDataWStockQtys") {}

    qint16 AddRecord(core::clsWStockQtys &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsWStockQtys &Entity) { return data().UpdateRecord(Entity); }
    qint16 GetAllRecordByItemNo(QList<core::clsWStockQtys> &collAllRecord, const QString &ItemNo)
    {
        return data().GetAllRecordByItemNo(collAllRecord, ItemNo);
    }
};

} // namespace stockrules
