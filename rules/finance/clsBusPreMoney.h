/*
 * Forwards prepayment reads and writes to two separate stores, one for customers and one for
 * suppliers. The two classes are not mirror images: customer rows can be deleted and saved as a
 * list, while supplier rows can be updated but have no delete here.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/finance/clsDataFCustPreMoney.h"
#include "stores/finance/clsDataFSuppPreMoney.h"

namespace finrules {

using namespace qe::rules;

// The customers' prepayments; every answer is the data-access class's own.
class clsBusFCustPreMoney : public BusinessClass<finstore::clsDataFCustPreMoney> {
public:
    clsBusFCustPreMoney() : BusinessClass("FinStore.clsDataFCustPreMoney") {}

    qint16 AddRecord(core::clsFCustPreMoney &entity) { return data().AddRecord(entity); }
    qint16 DeleteRecord(core::clsFCustPreMoney &entity) { return data().DeleteRecord(entity); }
    qint16 DeleteByCustNo(const QString &strCustNo) { return data().DeleteByCustNo(strCustNo); }
    qint16 QueryByID(core::clsFCustPreMoney &entity) { return data().QueryByID(entity); }
    qint16 QueryByCustNo(QList<core::clsFCustPreMoney> &colFCustPreMoney, const QString &strCustNo)
    {
        return data().QueryByCustNo(colFCustPreMoney, strCustNo);
    }
    // Hands over the whole list in one store call instead of one AddRecord for each row. rows is
    // not const, so the store may change the caller's records.
    qint16 SaveByCustNo(const QString &strCustNo, QList<core::clsFCustPreMoney> &rows)
    {
        return data().SaveByCustNo(strCustNo, rows);
    }
};

// The prepayments to suppliers; every answer is the data-access class's own.
class clsBusFSuppPreMoney : public BusinessClass<finstore::clsDataFSuppPreMoney> {
public:
    clsBusFSuppPreMoney() : BusinessClass("FinStore.clsDataFSuppPreMoney") {}

    qint16 AddRecord(core::clsFSuppPreMoney &entity) { return data().AddRecord(entity); }
    // PurNo is passed next to the entity, so the store gets it separately from the entity's own
    // values.
    qint16 UpdateRecord(core::clsFSuppPreMoney &entity, double PurNo)
    {
        return data().UpdateRecord(entity, PurNo);
    }
    qint16 QueryByID(core::clsFSuppPreMoney &entity) { return data().QueryByID(entity); }
    qint16 QueryAll(QList<core::clsFSuppPreMoney> &objColl, const QString &ProviderNo)
    {
        return data().QueryAll(objColl, ProviderNo);
    }
    // Status is handed down untested; which values count is settled in the store.
    qint16 QueryPurNoOrOutNo(core::clsFSuppPreMoney &entity, const QString &Status)
    {
        return data().QueryPurNoOrOutNo(entity, Status);
    }
};

} // namespace finrules
