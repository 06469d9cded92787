/*
 * Forwards work on inspection note lines, and on the pending lines behind them, to one data-access
 * class. Answers come back in three ways: unchanged, folded to 1 or 0 by oneIfOne, or fixed at 0.
 * Found lines arrive through the reference parameters. Writing a note line and changing a pending
 * quantity are separate methods that do not call each other here, so the caller keeps the two in
 * step.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/quality/clsDataQItemi.h"

namespace qualityrules {

using namespace qe::rules;

// The incoming-inspection note lines and the pending-inspection lines they work off. The
// look-ups of pending lines answer 1 when they found one and 0 for anything else.
class clsBusQItemi : public BusinessClass<qualitystore::clsDataQItemi> {
public:
    clsBusQItemi() : BusinessClass("QualityStore.clsDataQItemi") {}

    QVariant AddQitemiQitems(core::clsQItemi &Entityi) { return data().AddQitemiQitems(Entityi); }
    qint16 UpdateRecord(core::clsQItemi &Entityi) { return data().UpdateRecord(Entityi); }
    qint16 DeleteAllRecord(double ChkItemiNo) { return data().DeleteAllRecord(ChkItemiNo); }
    // Both numbers are doubles, so swapped arguments compile; the note number comes first.
    // DeleteAllRecord takes the note number alone and is not limited to one ProdNo.
    qint16 DeleteRecord(double ChkItemiNo, double ProdNo)
    {
        return data().DeleteRecord(ChkItemiNo, ProdNo);
    }
    QVariant UpdateNo(core::clsQItemi &entity) { return data().UpdateNo(entity); }
    qint16 UpdateItemINo(core::clsQItemi &entity) { return data().UpdateItemINo(entity); }
    qint16 UpdateWItemiQty(const core::clsQItemi &entity, qint16 SType)
    {
        // A 2 or any other code but 1 becomes 0, so a caller that gets 0 knows the update did not
        // report success, but not the reason.
        return oneIfOne(data().UpdateWItemiQty(entity, SType));
    }
    QVariant QueryAll(QList<core::clsQItemi> &colQitemi, double ChkItemiNo)
    {
        return data().QueryAll(colQitemi, ChkItemiNo);
    }
    qint16 QueryBySql(QList<core::clsQItemi> &colQitemi,
                      const qualitystore::QItemiStockInFilter &filter)
    {
        return data().QueryBySql(colQitemi, filter);
    }
    // The filter comes before the list here, while QueryBySql takes the list first.
    qint16 QueryLocationWaitNo(const qualitystore::QItemiLocateFilter &filter,
                               QList<core::clsQItemi> &objColl)
    {
        return oneIfOne(data().QueryLocationWaitNo(filter, objColl));
    }
    // The line is const and serves as the question; what was found goes into entity. Use entity
    // only after a 1.
    qint16 QueryWaitSendQty(const core::clsQItemi &line, qint16 SType, core::clsWItemi &entity)
    {
        return oneIfOne(data().QueryWaitSendQty(line, SType, entity));
    }
    qint16 QueryInStockInQty(const core::clsQItemi &line, qint16 SType,
                             core::clsWInStocki &entity)
    {
        return oneIfOne(data().QueryInStockInQty(line, SType, entity));
    }
    QVariant GetAllBadNo(QList<core::clsQItemi> &objcollAllBadNo)
    {
        return data().GetAllBadNo(objcollAllBadNo);
    }
    QVariant GetRecordByBadNo(QList<core::clsQItemi> &objcollRecordByBadNo, const QString &BadNo)
    {
        return data().GetRecordByBadNo(objcollRecordByBadNo, BadNo);
    }
    // Fills the same kind of list as GetRecordByBadNo, but selects by a typed filter instead of
    // one defect number.
    QVariant GetRecordBySQL(QList<core::clsQItemi> &objcollRecordByBadNo,
                            const qualitystore::QItemiDefectFilter &filter)
    {
        return data().GetRecordBySQL(objcollRecordByBadNo, filter);
    }
    // 0 whatever happened: the picker counts the lines it got.
    qint16 QureyBetweenValue(QList<core::clsWItemi> &objColl,
                             const qualitystore::WItemiBetweenFilter &filter)
    {
        // The query still runs and fills objColl; only its code is dropped. With three lines found
        // or after an error the return is 0 alike, so test the list and never the return value.
        return zero(data().QureyBetweenValue(objColl, filter));
    }
    qint16 QureyTypeRecord(QList<core::clsWItemi> &objColl, qint16 SType, const QString &CustNo,
                           const core::clsWItemi &entity)
    {
        // The store's code is returned unfolded, unlike QuerWaitTestNoAndProdNo below, so codes
        // other than 1 and 0 can reach the caller.
        return data().QureyTypeRecord(objColl, SType, CustNo, entity);
    }
    qint16 QuerWaitTestNoAndProdNo(core::clsWItemi &entity, qint16 SType, const QString &CustNo)
    {
        return oneIfOne(data().QuerWaitTestNoAndProdNo(entity, SType, CustNo));
    }
    // The quantity still to inspect of the pending line into SendQty: 1 found, 0 none.
    qint16 getInputQtyD(core::clsQItemi &entity, qint16 SType)
    {
        // The result is written into the entity passed in, so a caller that still needs its
        // earlier SendQty saves it first.
        return data().getInputQtyD(entity, SType);
    }
};

} // namespace qualityrules
