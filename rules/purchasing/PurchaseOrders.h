/*
 * Forwards work on purchase orders, order lines and the price switch to their three data-access
 * classes. Each method is a single call whose answer is returned unchanged, so the codes are to be
 * read by the store's rules and are not folded to 1 or 0 here. Found values come back through the
 * reference parameters. Headers and lines are written by separate calls, and nothing here joins
 * them into one step.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/purchasing/clsDataCPriceSet.h"
#include "stores/purchasing/clsDataCPurh.h"
#include "stores/purchasing/clsDataCPuri.h"

// The purchase orders, their lines, and the switch that picks the price a new line is offered.
namespace purchrules {

using namespace qe::rules;

class clsBusCPurh : public BusinessClass<purchstore::clsDataCPurh> {
public:
    clsBusCPurh() : BusinessClass("PurchStore.clsDataCPurh") {}

    qint16 QueryByID(core::clsCPurh &objEntCPurh) { return data().QueryByID(objEntCPurh); }
    // Has the same signature as QueryByID, so a mix-up of the two compiles; they run different
    // store calls.
    qint16 QueryByIDForUpdate(core::clsCPurh &objEntCPurh)
    {
        return data().QueryByIDForUpdate(objEntCPurh);
    }
    qint16 QueryDate(const qe::OleDate &mydate) { return data().QueryDate(mydate); }
    // Two results come back: the return value is the code, and the number itself arrives in
    // dblMaxPurNo. Check the code before using the number.
    qint16 QueryMaxPurNo(const qe::OleDate &mydate, double &dblMaxPurNo)
    {
        return data().QueryMaxPurNo(mydate, dblMaxPurNo);
    }
    qint16 QueryAllPurNo(QList<double> &dblPurNo, const QString &UserId)
    {
        return data().QueryAllPurNo(dblPurNo, UserId);
    }
    qint16 QueryAll(QList<core::clsCPurh> &colCPurh, const purchstore::CPurhFilter &filter)
    {
        return data().QueryAll(colCPurh, filter);
    }
    qint16 AddRecord(core::clsCPurh &objEntCPurh) { return data().AddRecord(objEntCPurh); }
    qint16 UpdateRecord(core::clsCPurh &objEntCPurh) { return data().UpdateRecord(objEntCPurh); }
    qint16 DeleteRecord(core::clsCPurh &objEntCPurh) { return data().DeleteRecord(objEntCPurh); }
};

class clsBusCPuri : public BusinessClass<purchstore::clsDataCPuri> {
public:
    clsBusCPuri() : BusinessClass("PurchStore.clsDataCPuri") {}

    // Every order's received quantities and statuses derived again: 1 done, 0 error.
    qint16 UpdateSendQtyAndStatus() { return data().UpdateSendQtyAndStatus(); }
    // The order is given as a whole header entity, not as a bare number, so the caller fills a
    // clsCPurh before asking for its lines.
    qint16 QueryByPurNo(QList<core::clsCPuri> &colCPuri, core::clsCPurh &objEntCPurh)
    {
        return data().QueryByPurNo(colCPuri, objEntCPurh);
    }
    // Adds to the quantities the caller passes.
    qint16 QueryForInStock(double &dblProd, double &dblReq, core::clsCPuri &Entity, double &dblBk)
    {
        // Set the quantities to 0 first for a fresh sum: a dblProd that enters as 5 and gains 3
        // leaves as 8.
        return data().QueryForInStock(dblProd, dblReq, Entity, dblBk);
    }
    qint16 QueryForInStock2(core::clsCPuri &Entity) { return data().QueryForInStock2(Entity); }
    qint16 QueryForStatus(core::clsCPurh &Entity) { return data().QueryForStatus(Entity); }
    qint16 QueryForUpdate(QList<core::clsCPuri> &colCPuri, core::clsCPuri &Entity)
    {
        return data().QueryForUpdate(colCPuri, Entity);
    }
    qint16 QueryPriceAndCurrencyID(core::clsCPuri &Entity)
    {
        return data().QueryPriceAndCurrencyID(Entity);
    }
    qint16 QueryItemNo(core::clsCPuri &Entity) { return data().QueryItemNo(Entity); }
    qint16 AddRecord(core::clsCPuri &objEntCPuri) { return data().AddRecord(objEntCPuri); }
    qint16 UpdateRecord(core::clsCPuri &objEntCPuri) { return data().UpdateRecord(objEntCPuri); }
    qint16 DeleteRecord(core::clsCPuri &objEntCPuri) { return data().DeleteRecord(objEntCPuri); }
    // PurNo is a non-const reference, so a number held as an int or a QString must first be copied
    // into a double variable.
    qint16 UpdateFCorLC(double &PurNo) { return data().UpdateFCorLC(PurNo); }
};

class clsBusCPriceSet : public BusinessClass<purchstore::clsDataCPriceSet> {
public:
    clsBusCPriceSet() : BusinessClass("PurchStore.clsDataCPriceSet") {}

    // Takes no key and no entity, so the caller gets nothing from it but the code; the row, if
    // wanted, is held on the store's side.
    qint16 QueryByID() { return data().QueryByID(); }
    // A bool leaves no room for an error code: the caller sees true or false and cannot tell a
    // failed look-up from either.
    bool HoldsRow() { return data().HoldsRow(); }
    bool HoldsRowOtherThan(const core::clsCPriceSet &Entity)
    {
        return data().HoldsRowOtherThan(Entity);
    }
    // HoldsRow and HoldsRowOtherThan are not consulted here or in UpdateRecord; a caller that
    // chooses between adding and updating by them asks before it calls.
    qint16 AddRecord(core::clsCPriceSet &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsCPriceSet &objEntCPriceSet)
    {
        return data().UpdateRecord(objEntCPriceSet);
    }
};

} // namespace purchrules
