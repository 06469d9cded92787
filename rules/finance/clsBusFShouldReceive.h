#pragma once

#include "ChargeLineRules.h"
#include "rules/frame/BusinessClass.h"
#include "stores/finance/clsDataFShouldReceiveh.h"
#include "stores/finance/clsDataFShouldReceivei.h"
#include "stores/finance/clsDataFShouldReceives.h"
#include "stores/finance/clsDataFShouldReceivev.h"

namespace finrules {

using namespace qe::rules;

// The receivables statement headers; every answer is the data-access class's own.
class clsBusFShouldReceiveh : public BusinessClass<finstore::clsDataFShouldReceiveh> {
public:
    clsBusFShouldReceiveh() : BusinessClass("FinStore.clsDataFShouldReceiveh") {}

    // The number of the customer's statement of the record's date: 1 found, 0 none, 2 error.
    qint16 QueryItem(core::clsFShouldReceiveh &entity) { return data().QueryItem(entity); }
    // The date's highest statement number, 0 when it has none: 1, 2 error.
    qint16 GetMaxAccoNo(core::clsFShouldReceiveh &entity) { return data().GetMaxAccoNo(entity); }
    qint16 QueryAll(QList<core::clsFShouldReceiveh> &objColl, const QString &UserId)
    {
        return data().QueryAll(objColl, UserId);
    }
    qint16 QueryAllCustNo(QList<core::clsFShouldReceiveh> &objColl, const QString &UserId)
    {
        return data().QueryAllCustNo(objColl, UserId);
    }
    qint16 QueryRecord(core::clsFShouldReceiveh &entity) { return data().QueryRecord(entity); }
    qint16 QueryCurrencyExchangeRate(core::clsSCurrency &entity)
    {
        return data().QueryCurrencyExchangeRate(entity);
    }
    qint16 UpdateCurrencyID(core::clsFShouldReceiveh &entity)
    {
        return data().UpdateCurrencyID(entity);
    }
    qint16 UpdateRecord(core::clsFShouldReceiveh &entity) { return data().UpdateRecord(entity); }
};

// The shipment lines of receivables statements.
class clsBusFShouldReceivei : public BusinessClass<finstore::clsDataFShouldReceivei> {
public:
    clsBusFShouldReceivei() : BusinessClass("FinStore.clsDataFShouldReceivei") {}

    qint16 QueryAll(QList<core::clsFShouldReceivei> &objColl, double AccNo)
    {
        return data().QueryAll(objColl, AccNo);
    }
    // Purges the lines of shipping notes dated before datset: 1 done, 2 error.
    qint16 DeleteByOutNo(const qe::OleDate &datset) { return data().DeleteByOutNo(datset); }
    // The prepayment each shipment line of the statement takes; writes nothing.
    qint16 AccountPaySumPrice(core::clsFShouldReceivei &entity,
                              QList<core::clsFShouldReceivei> &objColl)
    {
        return data().AccountPaySumPrice(entity, objColl);
    }
};

// The sales-return lines of receivables statements.
class clsBusFShouldReceives : public BusinessClass<finstore::clsDataFShouldReceives> {
public:
    clsBusFShouldReceives() : BusinessClass("FinStore.clsDataFShouldReceives") {}

    qint16 QueryAll(QList<core::clsFShouldReceives> &objColl, double AccNo)
    {
        return data().QueryAll(objColl, AccNo);
    }
    // Purges the lines of return notes dated before datset: 1 done, 2 error.
    qint16 DeleteByOutBkNo(const qe::OleDate &datset) { return data().DeleteByOutBkNo(datset); }
};

// The charge and deduction lines of receivables statements.
class clsBusFShouldReceivev
    : public ChargeLineRules<finstore::clsDataFShouldReceivev, core::clsFShouldReceivev> {
public:
    clsBusFShouldReceivev() : ChargeLineRules("FinStore.clsDataFShouldReceivev") {}
};

} // namespace finrules
