#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuitePriceRecords.h"

namespace suitestore {

// The price lists (T_Opln). Adding or changing a list derives its prices from its base list
// (clsDataItm1::UpdateRecordByListCode) in the same transaction, so a list is never stored
// without the prices it names; deleting a list deletes its prices with it.
class clsDataOpln : public qe::db::Store {
public:
    qint16 QueryByID(suite::clsOpln &Entity);
    QVariant QueryAll(QList<suite::clsOpln> &colOpln);
    // 1 added and priced, 2 the code exists (nothing written), 0 error.
    qint16 AddRecord(suite::clsOpln &Entity);
    // 1 changed and priced, 2 no list of OldListCode, 0 error.
    qint16 UpdateRecord(suite::clsOpln &Entity, const QString &OldListCode);
    // Always 0.
    qint16 DeleteRecord(suite::clsOpln &Entity);
    // Appends one record: code and name of ListCode, or empty when there is no such list.
    QVariant QueryListName(QList<suite::clsOpln> &colOpln, const QString &ListCode);
};

} // namespace suitestore
