#pragma once

#include "KeyedRowRules.h"

#include "records/suite/SuiteRecords.h"
#include "stores/suite/serials/clsDataBcOitm.h"
#include "stores/suite/serials/clsDataBcitm1.h"

// The component lists of the capture documents: their product rows, listed by capture month
// like the capture headers, and the components fitted to each product.
namespace suiterules {

class clsBusBcOitm : public KeyedRowRules<suitestore::clsDataBcOitm, suite::clsBcOitm> {
public:
    clsBusBcOitm();
    // The product rows of objEntBcOitm's capture number: 1 some, 0 none, 2 error.
    qint16 QueryByBco(QList<suite::clsBcOitm> &colBcOitm, const suite::clsBcOitm &objEntBcOitm)
    {
        return data().QueryByBco(colBcOitm, objEntBcOitm);
    }
    qint16 QueryByNo(suite::clsBcOitm &Entity) { return data().QueryByNo(Entity); }
    // The server's date and time as text; empty after an error.
    QString ServerDate() { return data().ServerDate(); }
    // The caller's list becomes a new one holding the twelve newest capture months; 0 always,
    // the caller counts the list.
    qint16 QueryMonthDate(QList<suite::clsBcOitm> &objColl)
    {
        objColl = {};
        return qe::rules::zero(data().QueryMonthDate(objColl));
    }
    // The caller's list becomes a new one holding the capture numbers that begin with YF;
    // 0 always.
    qint16 QueryAllRecordPre(QList<suite::clsBcOitm> &objColl, QString &YF)
    {
        objColl = {};
        return qe::rules::zero(data().QueryAllRecordPre(objColl, YF));
    }
};

class clsBusBcitm1 : public KeyedRowRules<suitestore::clsDataBcitm1, suite::clsBcitm1> {
public:
    clsBusBcitm1();
    // The components of every product of objEntBcitm1's capture number.
    qint16 QueryByBco(QList<suite::clsBcitm1> &colBcitm1, const suite::clsBcitm1 &objEntBcitm1)
    {
        return data().QueryByBco(colBcitm1, objEntBcitm1);
    }
    // The components of objEntBcitm1's product (capture number and line).
    qint16 QueryByNo(QList<suite::clsBcitm1> &colBcitm1, const suite::clsBcitm1 &objEntBcitm1)
    {
        return data().QueryByNo(colBcitm1, objEntBcitm1);
    }
    qint16 QueryByLineNum(suite::clsBcitm1 &Entity) { return data().QueryByLineNum(Entity); }
};

} // namespace suiterules
