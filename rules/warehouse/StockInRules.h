/*
 * Hands stock-in calls to the header store or the line store and returns their answers, mostly
 * unchanged. Lists, totals and dates use the caller's variables, which leaves the return value for
 * a code. A note's header and its lines are handled by separate classes and separate calls, and
 * nothing here joins them into one step or tells the user of a failure.
 */
#pragma once

#include "rules/frame/BusinessClass.h"

#include "records/core/CoreRecords.h"
#include "stores/warehouse/clsDataWInStockh.h"
#include "stores/warehouse/clsDataWInstocki.h"

// Stock-in notes: their headers, numbered by note date, and their lines with the quantities
// already taken in against orders, batches and inspection notes.
namespace stockrules {

class clsBusWInStockh : public qe::rules::BusinessClass<stockstore::clsDataWInStockh> {
public:
    clsBusWInStockh();
    qint16 DeleteRecord(core::clsWInStockh &objEntWinStockh)
    {
        return data().DeleteRecord(objEntWinStockh);
    }
    qint16 UpdateRecord(core::clsWInStockh &objEntWinStockh)
    {
        return data().UpdateRecord(objEntWinStockh);
    }
    qint16 AddRecord(core::clsWInStockh &objEntWinStockh)
    {
        return data().AddRecord(objEntWinStockh);
    }
    // The highest number belongs in maxItemINo; the return value is the code. Both parameters are
    // non-const references, so the caller must pass variables, not temporaries.
    qint16 QueryMaxItemINo(qe::OleDate &mydate, double &maxItemINo)
    {
        return data().QueryMaxItemINo(mydate, maxItemINo);
    }
    qint16 QueryDate(qe::OleDate &mydate) { return data().QueryDate(mydate); }
    qint16 QueryByID(core::clsWInStockh &objEntWinStockh)
    {
        return data().QueryByID(objEntWinStockh);
    }
    // UserId is a non-const reference too, so a string literal will not bind to it.
    qint16 QueryAllItemINo(QList<double> &dblItemINo, QString &UserId)
    {
        return data().QueryAllItemINo(dblItemINo, UserId);
    }
};

class clsBusWInStocki : public qe::rules::BusinessClass<stockstore::clsDataWInstocki> {
public:
    clsBusWInStocki();
    // The store's answer goes back without the qe::rules::variant call that the take-note queries
    // use. The order number is text here, while QueryByProdNo takes its number as a double.
    QVariant QueryByPurNo(QList<core::clsWInStocki> &colWinStocki, QString &strPurNo)
    {
        return data().QueryByPurNo(colWinStocki, strPurNo);
    }
    qint16 QueryByChkItemINo(core::clsWInStocki &Entity) { return data().QueryByChkItemINo(Entity); }
    // StrSql is a filter object, not SQL text.
    QVariant QueryByStrSql(QList<core::clsWInStocki> &colWinStocki,
                           const stockstore::WInStockiFilter &StrSql)
    {
        return data().QueryByStrSql(colWinStocki, StrSql);
    }
    // The totals are set into the record.
    qint16 getInStockQtyByType(core::clsWInStocki &Entity, qint16 SType)
    {
        // Read the totals from Entity; the return value is what zero makes of the store's code,
        // not a quantity.
        return qe::rules::zero(data().getInStockQtyByType(Entity, SType));
    }
    // The date goes into datLastInDate; the result carries the code (day 1 done, 2 error).
    qe::OleDate QueryLastInDate(qe::OleDate &datLastInDate, core::clsWInStocki &Entity)
    {
        return data().QueryLastInDate(datLastInDate, Entity);
    }
    // Entity is a core::clsCPuri record here, not a stock-in line, and the two totals use the
    // references before it.
    qint16 QueryForInStock(double &dblTotQty, double &dblTotBkQty, core::clsCPuri &Entity)
    {
        return data().QueryForInStock(dblTotQty, dblTotBkQty, Entity);
    }
    // Takes the same filter type as QueryByStrSql, but the arguments are the other way round and
    // the list holds clsWPlace records instead of stock-in lines.
    qint16 QueryBy(const stockstore::WInStockiFilter &StrSql, QList<core::clsWPlace> &colByStrSql)
    {
        return data().QueryBy(StrSql, colByStrSql);
    }
    qint16 QueryByProdNo(QList<core::clsWInStocki> &colWinStocki, double &dblProdNo)
    {
        return data().QueryByProdNo(colWinStocki, dblProdNo);
    }
    qint16 QueryID(core::clsWInStocki &objEntWinStocki) { return data().QueryID(objEntWinStocki); }
    qint16 DeleteRecord(core::clsWInStocki &objEntWinStocki)
    {
        return data().DeleteRecord(objEntWinStocki);
    }
    qint16 UpdateRecord(core::clsWInStocki &objEntWinStocki)
    {
        return data().UpdateRecord(objEntWinStocki);
    }
    qint16 AddRecord(core::clsWInStocki &objEntWinStocki)
    {
        return data().AddRecord(objEntWinStocki);
    }
    // The code the store gives in its Variant, handed back as an Integer in a Variant.
    QVariant QueryAll(QList<core::clsWInStocki> &colWinStocki, QString &strItemINo)
    {
        // The inner call takes the number out of the store's Variant and the outer one wraps it
        // again, so the caller gets an Integer whatever numeric type the store used: a 1 held as a
        // double leaves as the Integer 1.
        return qe::rules::variant(qe::rules::integer(data().QueryAll(colWinStocki, strItemINo)));
    }
};

} // namespace stockrules
