#pragma once

#include "rules/frame/BusinessClass.h"

#include "records/core/CoreRecords.h"
#include "stores/warehouse/clsDataWPurOuth.h"
#include "stores/warehouse/clsDataWPurOuti.h"

// Purchase-return notes, material returned to suppliers: headers numbered by day, and lines.
namespace stockrules {

class clsBusWPurOuti : public qe::rules::BusinessClass<stockstore::clsDataWPurOuti> {
public:
    clsBusWPurOuti();
    // The number of return lines of the purchase order, -1 after an error.
    qint16 QueryByPurNo(double dblPurNo) { return data().QueryByPurNo(dblPurNo); }
    qint16 UpdateCPuriSendQty(core::clsCPuri &Entity, double SendQty)
    {
        return data().UpdateCPuriSendQty(Entity, SendQty);
    }
    // The sum is set into BackQty.
    double getAllPurOutNoQtySum(core::clsWPurOuti &Entity)
    {
        data().getAllPurOutNoQtySum(Entity);
        return 0;
    }
    // The sum is set into SendQty.
    qint16 getByCPurNoAndItemNoInStockQtySum(core::clsCPuri &Entity, QString ProviderNO)
    {
        return qe::rules::zero(data().getByCPurNoAndItemNoInStockQtySum(Entity, ProviderNO));
    }
    double receivedNow(double purNo, const QString &itemNo, const QString &providerNo)
    {
        return data().receivedNow(purNo, itemNo, providerNo);
    }
    double returnedNow(double backNo, double purNo, const QString &itemNo)
    {
        return data().returnedNow(backNo, purNo, itemNo);
    }
    bool returnedAgainstNow(double PurNo) { return data().returnedAgainstNow(PurNo); }
    qint16 QueryEItemNo(core::clsEItem &Entity) { return data().QueryEItemNo(Entity); }
    qint16 AddRecord(core::clsWPurOuti &Entity) { return data().AddRecord(Entity); }
    qint16 QueryRecord(QList<core::clsWPurOuti> &objColl, double &BackNo)
    {
        return data().QueryRecord(objColl, BackNo);
    }
    qint16 DeleteRecord(core::clsWPurOuti &Entity) { return data().DeleteRecord(Entity); }
    qint16 UpdateRecord(core::clsWPurOuti &Entity) { return data().UpdateRecord(Entity); }
    QVariant UpdateNo(core::clsWPurOuti &Entity, const QString &PrevNo)
    {
        return qe::rules::empty(data().UpdateNo(Entity, PrevNo));
    }
    qint16 DeleteWPurOuti(core::clsWPurOuti &Entity) { return data().DeleteWPurOuti(Entity); }
    qint16 QueryBackQty(core::clsWPurOuti &Entity) { return data().QueryBackQty(Entity); }
};

class clsBusWPurOuth : public qe::rules::BusinessClass<stockstore::clsDataWPurOuth> {
public:
    clsBusWPurOuth();
    qint16 QueryProvidName(core::clsCProvider &Entity) { return data().QueryProvidName(Entity); }
    // 1 when today has no purchase-return note yet, 2 when it has.
    qint16 QueryTF() { return data().QueryTF(); }
    // The counter row of today, or the day's first number, into the record.
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh)
    {
        return qe::rules::empty(data().QueryChkitemiNo(objQitemh));
    }
    // StrDate: a "yyyy-mm" month.
    qint16 QueryUpNo(QList<core::clsWPurOuth> &objColl, QString &StrDate, QString &UserId)
    {
        return qe::rules::zero(data().QueryUpNo(objColl, StrDate, UserId));
    }
    qint16 QueryMonthDate(QList<core::clsWPurOuth> &objColl, QString &UserId)
    {
        return qe::rules::zero(data().QueryMonthDate(objColl, UserId));
    }
    // Stores the header and advances today's counter, in one transaction: 1 done, 0 the number
    // is taken, 2 error (nothing stored, the counter as it was).
    qint16 AddRecord(core::clsWPurOuth &Entity);
    qint16 QueryRecord(core::clsWPurOuth &Entity) { return data().QueryRecord(Entity); }
    qint16 QueryRecordForUpdate(core::clsWPurOuth &Entity)
    {
        return data().QueryRecordForUpdate(Entity);
    }
    qint16 UpdateRecord(core::clsWPurOuth &Entity) { return data().UpdateRecord(Entity); }
    qint16 DeleteRecord(core::clsWPurOuth &Entity) { return data().DeleteRecord(Entity); }
};

} // namespace stockrules
