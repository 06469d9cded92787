#pragma once

#include "SettlementSetStore.h"
#include "records/core/FinRecords.h"
#include "records/core/SalesRecords.h"

namespace finstore {

// T_FCustSet: a customer's settlement and payment days, finance contact and remark.
class clsDataFCustSet : public SettlementSetStore {
public:
    clsDataFCustSet();

    // Appends the number and short name of every customer with a setting and a master row:
    // 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsBCustom> &objColl);
    // 1 found, 0 none (record untouched), 2 error.
    qint16 QueryCustNoRecord(core::clsFCustSet &entity);
    // The customer's names and bank details from the master: 1 found, 0 none (record
    // untouched), 2 error.
    qint16 QueryNameRecord(core::clsBCustom &entity);
    // 1 added, 2 the customer has a setting (nothing written), 0 error.
    qint16 AddRecord(core::clsFCustSet &entity);
    // Rewrites the setting of CustNo, the customer number included: 1 done, 0 the new
    // number has a setting, 2 error (also when CustNo has none).
    qint16 UpdateRecord(core::clsFCustSet &entity, const QString &CustNo);
    // 1 deleted, 0 none, 2 error.
    qint16 DeleteRecord(core::clsFCustSet &entity);
};

} // namespace finstore
