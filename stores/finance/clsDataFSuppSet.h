#pragma once

#include "SettlementSetStore.h"
#include "records/core/FinRecords.h"
#include "records/core/PurchSupplierRecords.h"

namespace finstore {

// T_FSuppSet: a supplier's settlement and payment days, finance contact and remark.
class clsDataFSuppSet : public SettlementSetStore {
public:
    clsDataFSuppSet();

    // Appends the number, short name and kind of every supplier with a setting and a master
    // row: 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsCProvider> &objColl);
    // 1 found, 0 none (record untouched), 2 error.
    qint16 QueryProviderNoRecord(core::clsFSuppSet &entity);
    // The supplier's names, bank details, pay mode and own payment day from the master:
    // 1 found, 0 none (record untouched), 2 error.
    qint16 QueryNameRecord(core::clsCProvider &entity);
    // 1 added, 0 the supplier has a setting (nothing written), 2 error.
    qint16 AddRecord(core::clsFSuppSet &entity);
    // Rewrites the setting of ProviderNo, the supplier number included: 1 done, 0 the new
    // number has a setting, 2 error (also when ProviderNo has none).
    qint16 UpdateRecord(core::clsFSuppSet &entity, const QString &ProviderNo);
    // 1 deleted, 0 none, 2 error.
    qint16 DeleteRecord(core::clsFSuppSet &entity);
};

} // namespace finstore
