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
};

// The sales-return lines of receivables statements.
class clsBusFShouldReceives : public BusinessClass<finstore::clsDataFShouldReceives> {
public:
    clsBusFShouldReceives() : BusinessClass("FinStore.clsDataFShouldReceives") {}

    qint16 QueryAll(QList<core::clsFShouldReceives> &objColl, double AccNo)
    {
        return data().QueryAll(objColl, AccNo);
    }
};

// The charge and deduction lines of receivables statements.
class clsBusFShouldReceivev
    : public ChargeLineRules<finstore::clsDataFShouldReceivev, core::clsFShouldReceivev> {
public:
    clsBusFShouldReceivev() : ChargeLineRules("FinStore.clsDataFShouldReceivev") {}
};

} // namespace finrules
