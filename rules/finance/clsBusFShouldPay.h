/*
 * Gives payables statements four business classes: one for the headers and three for the kinds of
 * line. They hold no reference to one another, so a caller that changes lines and headers together
 * has to coordinate the calls itself. Codes pass up as the stores give them, except for two
 * deletes of return lines, which drop theirs. The charge lines take most of their operations from
 * the ChargeLineRules template.
 */
#pragma once

#include "ChargeLineRules.h"
#include "rules/frame/BusinessClass.h"
#include "stores/finance/clsDataFShouldPayh.h"
#include "stores/finance/clsDataFShouldPayi.h"
#include "stores/finance/clsDataFShouldPays.h"
#include "stores/finance/clsDataFShouldPayv.h"

namespace finrules {

using namespace qe::rules;

// The payables statement headers; every answer is the data-access class's own.
class clsBusFShouldPayh : public BusinessClass<finstore::clsDataFShouldPayh> {
public:
    clsBusFShouldPayh() : BusinessClass("FinStore.clsDataFShouldPayh") {}

    qint16 AddRecord(core::clsFShouldPayh &entity) { return data().AddRecord(entity); }
    qint16 UpdateRecord(core::clsFShouldPayh &entity) { return data().UpdateRecord(entity); }
    qint16 UpdateCurrencyID(core::clsFShouldPayh &entity) { return data().UpdateCurrencyID(entity); }
    qint16 UpdateAllCurrencyRecord(core::clsFShouldPayh &entity)
    {
        return data().UpdateAllCurrencyRecord(entity);
    }
    // The date is const and there is no output argument, so the returned code is the whole answer.
    qint16 QueryDate(const qe::OleDate &mydate) { return data().QueryDate(mydate); }
    // The number comes back in dblMaxAccNo and the return value is only the store's code; do not
    // read one as the other.
    qint16 QueryMaxAccNo(const qe::OleDate &mydate, double &dblMaxAccNo)
    {
        return data().QueryMaxAccNo(mydate, dblMaxAccNo);
    }
    qint16 QueryForInStock(core::clsFShouldPayh &entity) { return data().QueryForInStock(entity); }
    qint16 QueryAccNoYes(core::clsFShouldPayh &entity) { return data().QueryAccNoYes(entity); }
    qint16 QueryMaxAccNoInPayh(core::clsFShouldPayh &entity)
    {
        return data().QueryMaxAccNoInPayh(entity);
    }
    qint16 QueryAll(QList<core::clsFShouldPayh> &objColl, const QString &UserId)
    {
        return data().QueryAll(objColl, UserId);
    }
    qint16 QueryAllCustNo(QList<core::clsFShouldPayh> &objColl, const QString &UserId)
    {
        return data().QueryAllCustNo(objColl, UserId);
    }
    qint16 QueryRecord(core::clsFShouldPayh &entity) { return data().QueryRecord(entity); }
    // Works on a currency record, not on a statement header, although it is called on the header
    // class.
    qint16 QueryCurrencyExchangeRate(core::clsSCurrency &entity)
    {
        return data().QueryCurrencyExchangeRate(entity);
    }
};

// The stock-in lines of payables statements.
class clsBusFShouldPayi : public BusinessClass<finstore::clsDataFShouldPayi> {
public:
    clsBusFShouldPayi() : BusinessClass("FinStore.clsDataFShouldPayi") {}

    qint16 AddRecord(core::clsFShouldPayi &entity) { return data().AddRecord(entity); }
    qint16 DeleteRecord(core::clsFShouldPayi &entity) { return data().DeleteRecord(entity); }
    // The statement number is a double, which holds whole numbers exactly up to 9007199254740992.
    qint16 QueryAll(QList<core::clsFShouldPayi> &objColl, double AccNo)
    {
        return data().QueryAll(objColl, AccNo);
    }
    // The sum is delivered through dblAllPaySumPrice; supplier number and purchase number are
    // passed on unchecked.
    qint16 GetAllPaySumPrice(double &dblAllPaySumPrice, const QString &strProviderNo,
                             double dblPurNo)
    {
        return data().GetAllPaySumPrice(dblAllPaySumPrice, strProviderNo, dblPurNo);
    }
    // Purges the lines of stock-in notes dated before datset: 1 done, 2 error.
    qint16 DeleteByItemINo(const qe::OleDate &datset) { return data().DeleteByItemINo(datset); }
};

// The return lines of payables statements. Their deletes answer 0 whatever happened.
class clsBusFShouldPays : public BusinessClass<finstore::clsDataFShouldPays> {
public:
    clsBusFShouldPays() : BusinessClass("FinStore.clsDataFShouldPays") {}

    qint16 AddRecord(core::clsFShouldPays &entity) { return data().AddRecord(entity); }
    // The 0 carries no information about the delete. Only a returned code is dropped: an error
    // thrown by the store still leaves this method as an exception.
    qint16 DeleteRecord(core::clsFShouldPays &entity) { return zero(data().DeleteRecord(entity)); }
    // Calls a store operation other than DeleteRecord, with the same record type and the same
    // fixed 0, so the result cannot show which of them ran.
    qint16 DeleteOneRecord(core::clsFShouldPays &entity)
    {
        return zero(data().DeleteOneRecord(entity));
    }
    qint16 QueryAll(QList<core::clsFShouldPays> &objColl, double AccNo)
    {
        return data().QueryAll(objColl, AccNo);
    }
    // Purges the lines of return notes dated before datset: 1 done, 2 error.
    qint16 DeleteByItemINo(const qe::OleDate &datset) { return data().DeleteByItemINo(datset); }
};

// The charge and deduction lines of payables statements.
class clsBusFShouldPayv
    : public ChargeLineRules<finstore::clsDataFShouldPayv, core::clsFShouldPayv> {
public:
    // The name travels through the constructor that ChargeLineRules inherits from BusinessClass
    // down to the store field, which uses it at the first operation.
    clsBusFShouldPayv() : ChargeLineRules("FinStore.clsDataFShouldPayv") {}

    // Stands here and not in ChargeLineRules because the template holds only what payables and
    // receivables lines have in common; the receivables class offers no DeleteRecord.
    qint16 DeleteRecord(core::clsFShouldPayv &entity) { return data().DeleteRecord(entity); }
};

} // namespace finrules
