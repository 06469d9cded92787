#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"
#include "records/core/PlanRecords.h"

namespace planstore {

// The MRP material lines of each order batch (T_PMrpi).
class clsDataPMrpi : public qe::db::Store {
public:
    // Adds the line when missing, then writes its quantities; its status stays. 1 done, 2 error.
    qint16 AddRecord(core::clsPMrpi &Entity);
    // StrStatus "1": the children of the item's approved bill; "2": the batch's saved lines
    // (GoodsNo carries the safety stock, Remark the requirement, as text). 1 rows, 0 none,
    // 2 error; another mode adds nothing and answers 1.
    qint16 QueryItemNo(QList<core::clsEBom> &objColl, const QString &GoodsNo,
                       const QString &StrStatus);
    // Gives the batch's reservation of the item back to stock not tied to a batch, in one
    // transaction: 1 released, 0 none (no message) or error.
    qint16 ReleaseReservation(double ProdNo, const QString &ItemNo);
    // Gives back the reservations of every line of the batch and deletes the lines, in one
    // transaction: 1 done, 0 no lines or error.
    qint16 DeleteAllPMrpiRecord(double ProdNo);
};

} // namespace planstore
