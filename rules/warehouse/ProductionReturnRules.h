#pragma once

#include "rules/frame/BusinessClass.h"

#include "records/core/CoreRecords.h"
#include "stores/warehouse/clsDataWProdOuth.h"
#include "stores/warehouse/clsDataWProdOuti.h"

// Production return notes, material handed back to the warehouse: headers numbered by day and
// signed by the warehouse, and lines whose receipt books the quantity into stock. Results are
// 0, 1 or 2 as the store gives them; any other code reads 0.
namespace stockrules {

class clsBusWProdOuth : public qe::rules::BusinessClass<stockstore::clsDataWProdOuth> {
public:
    clsBusWProdOuth();
    // 1 when no return note carries today's date, 2 when one does, 0 on an error.
    qint16 QueryTF() { return data().QueryTF(); }
    // Today's counter row, or today's first number, into the record.
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh)
    {
        return qe::rules::empty(data().QueryChkitemiNo(objQitemh));
    }
    qint16 QueryMonthDate(QList<core::clsWProdOuth> &objColl)
    {
        return qe::rules::zero(data().QueryMonthDate(objColl));
    }
    qint16 QueryUpNo(QList<core::clsWProdOuth> &objColl)
    {
        return qe::rules::zero(data().QueryUpNo(objColl));
    }
    qint16 QueryRecord(core::clsWProdOuth &Entity)
    {
        return qe::rules::kept012(data().QueryRecord(Entity));
    }
    // Stores the header and advances today's counter, in one transaction: 1 done, 0 the number
    // is taken, 2 error (nothing stored, the counter as it was).
    qint16 AddRecord(core::clsWProdOuth &Entity);
    qint16 UpdateRecord(core::clsWProdOuth &Entity)
    {
        return qe::rules::kept012(data().UpdateRecord(Entity));
    }
    // The warehouse's receipt signature.
    qint16 MUpdateRecord(core::clsWProdOuth &Entity)
    {
        return qe::rules::kept012(data().MUpdateRecord(Entity));
    }
    qint16 DeleteRecord(core::clsWProdOuth &Entity)
    {
        return qe::rules::kept012(data().DeleteRecord(Entity));
    }
    bool signedNow(double retNo) { return data().signedNow(retNo); }
};

class clsBusWProdOuti : public qe::rules::BusinessClass<stockstore::clsDataWProdOuti> {
public:
    clsBusWProdOuti();
    qint16 QueryRecord(QList<core::clsWProdOuti> &objColl, double &RetNo)
    {
        return qe::rules::kept012(data().QueryRecord(objColl, RetNo));
    }
    qint16 AddRecord(core::clsWProdOuti &Entity)
    {
        return qe::rules::kept012(data().AddRecord(Entity));
    }
    qint16 UpdateRecord(core::clsWProdOuti &Entity)
    {
        return qe::rules::kept012(data().UpdateRecord(Entity));
    }
    // The warehouse's receipt of the line, which books its quantity into the place's stock.
    qint16 MUpdateRecord(core::clsWProdOuti &Entity)
    {
        return qe::rules::kept012(data().MUpdateRecord(Entity));
    }
    QVariant UpdateNo(core::clsWProdOuti &Entity, const QString &PrevNo)
    {
        return qe::rules::empty(data().UpdateNo(Entity, PrevNo));
    }
    // Deletes every line of the note the record names.
    qint16 DeleteRecord(core::clsWProdOuti &Entity)
    {
        return qe::rules::kept012(data().DeleteRecord(Entity));
    }
    // Deletes the record's line only.
    qint16 DeleteWProdOuti(core::clsWProdOuti &Entity)
    {
        return qe::rules::kept012(data().DeleteWProdOuti(Entity));
    }
};

} // namespace stockrules
