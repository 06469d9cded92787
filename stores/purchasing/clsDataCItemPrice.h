#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"
#include "records/core/PurchSupplierRecords.h"

#include <optional>

namespace purchstore {

// What a look-up of the price history selects by: each value given narrows the selection to
// the rows whose column equals it; none selects the whole history.
struct CItemPriceFilter {
    std::optional<QString> ProviderNo;
    std::optional<QString> ItemNo;
};

// The purchase price history T_CItemPrice: the approved quotation prices, each with its
// quantity band and validity. Rows enter it only from the quotation header store.
class clsDataCItemPrice : public qe::db::Store {
public:
    // Appends the rows the filter selects: 1 some, 0 none, 2 error.
    qint16 GetCurrencyAndPrice(QList<core::clsCItemPrice> &colCItemPrice,
                               const CItemPriceFilter &strSql);
    // Appends the prices of the item objEntCItemPrice.ItemNo, of every supplier, whose band
    // holds caiGouQty and whose validity has not ended before objEntCItemPrice.EndDate (an
    // empty bound or end date bounds nothing): 1 some, 0 none, 2 error.
    qint16 QueryHistory(QList<core::clsCItemPrice> &colCItemPrice,
                        core::clsCItemPrice &objEntCItemPrice, double caiGouQty);
    // Appends every item with history, once, in item order, with kind, sub-kind, name,
    // description and unit from the item master (empty when it lacks the item); 0 always.
    qint16 QueryUpNo(QList<core::clsEItem> &objColl);
    // Number, name, description and unit of the item: 1 found, 0 none, 2 error.
    qint16 QueryItemNoInfo(core::clsEItem &Entity);
    // Appends the item's history: 1 some, 0 none, 2 error.
    qint16 QueryRecord(QList<core::clsCItemPrice> &objColl, const QString &ItemNo);
    // Appends every supplier with history, once, in supplier order, with short name, full
    // name and telephone from the supplier master (empty when it lacks the supplier);
    // 0 always.
    qint16 QueryProviderNo(QList<core::clsCProvider> &objColl);
    // Appends the supplier's history: 1 some, 0 none, 2 error.
    qint16 QueryProviderRecord(QList<core::clsCItemPrice> &objColl, const QString &ProviderNo);

private:
    // Appends a new record per history row the statement selects: 1 some, 0 none, 2 error.
    qint16 readHistory(QList<core::clsCItemPrice> &list, const qe::db::Statement &select);
};

} // namespace purchstore
