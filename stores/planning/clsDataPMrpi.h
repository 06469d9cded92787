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

    // Lines of open batches still to buy, as clsDataPMrph's lookups of the same names.
    qint16 QueryByIDForPur(QList<core::clsPMrpi> &colPMrpi, double dblStart, double dblEnd,
                           qint16 intCnt, const QString &strItemNo);
    qint16 QueryByDeliverDate(QList<core::clsPMrpi> &colPMrpi, const qe::OleDate &datStart,
                              const qe::OleDate &datEnd, qint16 intCnt);

    // The batch's lines closed or cancelled (status 2 or 3): ItemNo, Status, RequestQty.
    // 1 rows, 0 none or error.
    qint16 QueryPMrpiStatus(QList<core::clsPMrpi> &objColl, double ProdNo);
    // Sets the status of the line of the record's batch and item: 0 whether or not the line
    // exists; 2 error.
    qint16 UpdatePMrpiStatus(core::clsPMrpi &Entity);
    // Sets the status of the batch's header: 1 done, 0 no header or error.
    qint16 UpdatePMrphStatus(core::clsPMrph &Entity);
    // Rewrites every column of the line: 1 done, 2 no such line (nothing written), 0 error.
    qint16 UpdateRecord(core::clsPMrpi &Entity);
    // The line of the record's batch and item, every property: 1 found, 0 none, 2 error.
    qint16 QueryByID(core::clsPMrpi &Entity);
    // What is still to buy of the header's item in its batch (the header's planned purchase,
    // else the line's requirement, into PlanPurQty) and the item's master data: 1 found,
    // 0 nothing to buy, 2 error.
    qint16 GetRecordByCondition(core::clsEItem &objEItem, core::clsPMrph &Entity);
    // The batch's product when its header is still to buy (into ItemNo) and its lines still to
    // buy (ItemNo only): 1 either found, 0 neither; after an error what was reached.
    qint16 GetItemNoByProdNo(QList<core::clsPMrpi> &objColl, core::clsPMrph &Entity);
    // The item's ItemNo, ItemName, ItemDesc and Unit: 1 found, 0 none, 2 error.
    qint16 QueryEItemNo(core::clsEItem &Entity);
    // Every line of the batch, without status: 1 rows, 0 none, 2 error.
    qint16 QueryItemNoRecord(QList<core::clsPMrpi> &objColl, const QString &ProdNo);
    // Open headers (status neither 2 nor 3) whose batch number contains the batch's digits:
    // 1 rows, 0 none, 2 error, in a Variant.
    QVariant getProdNoItemNo(QList<core::clsPMrph> &objColl, double ProdNo);
    // Open lines of the batch: ProdNo, ItemNo, RequestQty. 1 rows, 0 none, 2 error, in a
    // Variant.
    QVariant getProdNoItemNoByPMrpi(QList<core::clsPMrpi> &objColl, double ProdNo);
    // The batches (ProdNo only) whose header or a line is closed or cancelled, the 1000
    // highest first: 1 rows, 0 none or error.
    qint16 QueryAllNullRecord(QList<core::clsPMrph> &objColl);
};

} // namespace planstore
