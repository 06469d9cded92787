#pragma once

#include "QItemiFilters.h"
#include "platform/db/Store.h"
#include "records/core/QualityRecords.h"
#include "records/core/StockRecords.h"

#include <optional>

namespace qualitystore {

// The lines of incoming-inspection notes T_QItemi, keyed by note number and line number, and
// the sent, accepted and rejected sums that they keep on the pending-inspection lines
// (T_WItemi) they work off. A line works off the pending line of its note type (1 own
// production, 2 outsourced processing, 3 purchase) whose pending note, order number, batch
// (types 1 and 2) and item are its own.
class clsDataQItemi : public qe::db::Store {
public:
    // The Integer 1 added, 0 the line exists (nothing written); empty after an error.
    QVariant AddQitemiQitems(core::clsQItemi &Entityi);
    // Deletes every line of the note. 0 in every case.
    qint16 DeleteAllRecord(double ChkItemiNo);
    // Deletes the note's line whose number is ProdNo. 0 in every case.
    qint16 DeleteRecord(double ChkItemiNo, double ProdNo);
    // Numbers the note's lines 1, 2, 3 ... in the numeric order of their numbers. Always empty.
    QVariant UpdateNo(core::clsQItemi &entity);
    // Links every line of the note with the item to the stock-in note ItemINo (0 unlinks):
    // 1 also when no line matched, 2 error.
    qint16 UpdateItemINo(core::clsQItemi &entity);

    // Sets the sums of the pending line that the line works off to the totals of every
    // inspection line working off it, and its verdict to the line's while anything is sent:
    // 1 written, 0 no such pending line (nothing written) or error.
    qint16 UpdateWItemiQty(const core::clsQItemi &entity, qint16 SType);
    // The waiting quantity of the pending line the inspection line works off, into WaitQty:
    // 1 found, 0 none or error.
    qint16 QueryWaitSendQty(const core::clsQItemi &line, qint16 SType, core::clsWItemi &entity);
    // The quantity that stock-in lines took in for the inspection line, into InQty:
    // 1 some stock-in line, 0 none or error.
    qint16 QueryInStockInQty(const core::clsQItemi &line, qint16 SType, core::clsWInStocki &entity);
    // Rewrites the stored line from Entityi and brings the sums of the pending line it worked
    // off (when that line still exists) back in step with the lines that remain there. 0 in
    // every case.
    qint16 UpdateRecord(core::clsQItemi &Entityi);

    // The note's lines in line-number order. Always empty.
    QVariant QueryAll(QList<core::clsQItemi> &colQitemi, double ChkItemiNo);
    // The lines the stock-in picker may take (pending note and inspector not read):
    // 1 some, 0 none, 2 error.
    qint16 QueryBySql(QList<core::clsQItemi> &colQitemi, const QItemiStockInFilter &filter);
    // Lines with their note's type in TestMode and date as text in Remark: 1 some, 0 none
    // or error.
    qint16 QueryLocationWaitNo(const QItemiLocateFilter &filter, QList<core::clsQItemi> &objColl);
    // Defect lines with the defect name in Remark: the Integer 1 some, empty none, 2 error.
    QVariant GetRecordBySQL(QList<core::clsQItemi> &objcollRecordByBadNo,
                            const QItemiDefectFilter &filter);
    // One record per defect code in use: the Integer 1 some, empty none, 2 error.
    QVariant GetAllBadNo(QList<core::clsQItemi> &objcollAllBadNo);
    // The lines of a defect code with its name in Remark: the Integer 1 some, empty none
    // (also for a code T_QBadCode lacks), 2 error.
    QVariant GetRecordByBadNo(QList<core::clsQItemi> &objcollRecordByBadNo, const QString &BadNo);

    // Open pending lines of the picker's filter: 1 some, 0 none or error.
    qint16 QureyBetweenValue(QList<core::clsWItemi> &objColl, const WItemiBetweenFilter &filter);
    // Open pending lines of the type whose note date (Remark), note number, item and order
    // number contain the record's: 1 some, 0 none, another type or error.
    qint16 QureyTypeRecord(QList<core::clsWItemi> &objColl, qint16 SType, const QString &CustNo,
                           const core::clsWItemi &entity);
    // The open pending line of the note and order number (with the batch for type 2, the
    // item for type 3, of the supplier CustNo for both) copied into entity: 1 found, 0 none,
    // another type or error.
    qint16 QuerWaitTestNoAndProdNo(core::clsWItemi &entity, qint16 SType, const QString &CustNo);
    // The quantity still to inspect of the pending line (WoNo carries the type's order
    // number) into SendQty: 1 found, 0 none, another type or error.
    qint16 getInputQtyD(core::clsQItemi &entity, qint16 SType);

private:
    // The first pending line, in line-number order, that the line works off, locked; with
    // ofNoteType only among pending notes of the type.
    std::optional<QString> lockPendingLine(const core::clsQItemi &line, qint16 type,
                                           bool ofNoteType);
    // Writes the totals of the lines working off the pending line into it, read as they stand
    // committed now (the caller holds the pending line, and the save's own snapshot may be
    // older than another workstation's lines of it); the verdict while
    // anything is sent is the one given, or when none is given the one it holds, and with
    // nothing sent the empty one. A pending line a changed line leaves (leftBy given) keeps its
    // verdict while more than nothing is still sent; else its sums go to nought and it takes
    // the leaving line's verdict.
    void resum(const core::clsQItemi &line, qint16 type, const QString &pendingNo,
               const std::optional<QString> &verdict,
               const std::optional<QString> &leftBy = std::nullopt);
};

} // namespace qualitystore
