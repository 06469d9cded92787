#pragma once

#include "DatedNoteStore.h"
#include "records/core/ProdRecords.h"

namespace prodstore {

// The headers of non-batch purchase requisitions, t_mreqbuyh. A requisition is numbered from
// the day row of its requisition date in T_SItemNo, which the add books and the delete of the
// day's highest requisition sets back; the lines are kept by clsDataMReqBuyi.
class clsDataMReqBuyh : public DatedNoteStore {
public:
    clsDataMReqBuyh();

    // Adds the header and books its number in the day row strTableName of its requisition
    // date, made when Istatus is 0: 1 added; 0 the number exists (nothing written); 2 error.
    qint16 AddRecord(core::clsMReqBuyh &Entity, const QString &strTableName, qint16 Istatus);
    // Rewrites the header of Entity's ReqNo; the counter stays: 1 changed; 0 none; 2 error.
    qint16 UpdateRecord(core::clsMReqBuyh &Entity);
    // Deletes the header of Entity's ReqNo, dated ReqDate for the counter: 1 done; 2 error.
    qint16 DeleteRecord(core::clsMReqBuyh &Entity, const QString &strTableName);
    // Appends the twelve newest months with requisitions, newest first, as yyyymm in ReqNo:
    // the Integer 1 when some, empty when none, the Integer 2 on error.
    QVariant QueryLasted12month(QList<core::clsMReqBuyh> &objcollMonth);
    // Appends the numbers of the requisitions of the month ReqNo (yyyymm): 1 some; 0 none;
    // 2 error.
    qint16 QueryMonthItem(QList<core::clsMReqBuyh> &objcollMonthItem, double ReqNo);
    // Fills the requisition of Entity's ReqNo: 1 found; 0 none; 2 error.
    qint16 GetItemByReqNo(core::clsMReqBuyh &Entity);
    // Fills the requisition with the highest number: 1 found; 0 none; 2 error.
    qint16 GetLastestItem(core::clsMReqBuyh &Entity);
};

} // namespace prodstore
