#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The currencies T_SCurrency with their exchange rates against the national currency
// (the row flagged F_CurrencyWhetherNational = 1).
class clsDataSCurrency : public qe::db::Store {
public:
    // The identifier of the record's currency name; 1 found, 0 none, 2 error.
    qint16 QueryIDByCurrencyName(core::clsSCurrency &Entity);
    // Every field of the record's currency; 1 found, 0 none, 2 error.
    qint16 QueryByID(core::clsSCurrency &Entity);
    // Rate and name of the record's currency; 1 found, 0 none or error.
    qint16 GetCurrencyRateAndName(core::clsSCurrency &Entity);
    // Appends every currency (a null in any column is an error); 1 appended, 0 none,
    // 2 error.
    qint16 QueryAll(QList<core::clsSCurrency> &colSCurrency);
    // Appends the national currency (without its symbol); 1 found, 2 none, 0 error.
    qint16 QueryRate(QList<core::clsSCurrency> &objColl);
    // Adds the currency at rate 1 whatever the record's rate; 1 added, 2 identifier exists,
    // 0 error.
    qint16 AddRecord(core::clsSCurrency &Entity);
    // 1 deleted, 0 error or no such currency.
    qint16 DeleteRecord(core::clsSCurrency &Entity);
    // Rewrites the currency PreId, also its identifier, but not its rate; 1 done (also when
    // none matched), 3 error.
    qint16 UpdateRecord(core::clsSCurrency &Entity, QString &PreId);
    // Sets every rate to 1, once for each count from 0 to Count; the result is always empty.
    QVariant UpdateRate(qint16 &Count);
    // Stores the record's rate for its currency.
    void UpdateRate1(core::clsSCurrency &Entity);
    // Sets CurrencyID to the national currency's, when there is one.
    void QueryCurrencyWetherNational(core::clsSCurrency &Entity);
};

} // namespace sysstore
