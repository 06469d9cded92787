#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The product-return note headers T_WItemChkOuth: finished products going back to the own
// department (source 1) or the outsourcing supplier (source 2) that made them. The caller
// numbers the notes; the header store moves no stock and keeps no counter.
class clsDataWItemChkOuth : public qe::db::Store {
public:
    // strTableName and Istatus are accepted and ignored. 1 added, 2 the number exists
    // (nothing written) or error.
    qint16 AddRecord(core::clsWItemChkOuth Entity, const QString &strTableName, qint16 Istatus);
    // Rewrites the note but its making time: 1 done, 0 no such note, 2 error.
    qint16 UpdateRecord(core::clsWItemChkOuth &Entity);
    // Deletes the header (not its lines); strTableName is ignored. 1 done (also when there was
    // no such note), 2 error.
    qint16 DeleteRecord(core::clsWItemChkOuth &Entity, const QString &strTableName);
    // Appends the twelve newest (month, source) pairs, newest month first, each as YYYYMM in
    // ItemONo with its Source: 1 some, empty when none, 2 error.
    QVariant QueryLasted12month(QList<core::clsWItemChkOuth> &objcollMonth);
    // Appends number and source of the notes of month ItemONo (YYYYMM) and the source:
    // 1 some, 0 none, 2 error.
    qint16 QueryMonthItem(QList<core::clsWItemChkOuth> &objcollMonthItem, double ItemONo,
                          qint16 Source);
    // Fills the note ItemONo names: 1 found, 0 none, 2 error.
    qint16 GetItemByItemONo(core::clsWItemChkOuth &Entity);
    // Fills the newest note but its making time: 1 found, 0 none, 2 error.
    qint16 GetLastestItem(core::clsWItemChkOuth &Entity);
};

} // namespace stockstore
