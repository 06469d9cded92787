#pragma once

#include "platform/db/Store.h"
#include "records/core/PurchRecords.h"
#include "records/core/StockRecords.h"

#include <optional>
#include <variant>

namespace stockstore {

// A bound of the note dates: a day, or the text of a date box that holds no date (blanks
// among them), compared with the dates as the database reads it.
using DateBound = std::variant<qe::OleDate, QString>;

// What the stock-in query selects: the applied criteria all hold. Ranges include their
// ends; the department and the note dates are those of the line's note header.
struct WInStockiFilter {
    std::optional<double> ChkItemINoFrom;
    std::optional<double> ChkItemINoTo;
    std::optional<double> ProdNoFrom;
    std::optional<double> ProdNoTo;
    std::optional<double> PurNoFrom;
    std::optional<double> PurNoTo;
    std::optional<QString> ItemNoFrom;
    std::optional<QString> ItemNoTo;
    std::optional<QString> DepartNo;
    std::optional<DateBound> ItemIDateFrom;
    std::optional<DateBound> ItemIDateTo;
};

// The stock-in note lines T_WInStocki, and the quantities the goods-in flow checks against:
// net receipts of a purchase line, what was taken in per inspection note and per source, and
// the last stock-in day of a batch's item. Lists come in line order.
class clsDataWInstocki : public qe::db::Store {
public:
    // Appends the lines of purchase order strPurNo: 1 some, 0 none, 2 error.
    QVariant QueryByPurNo(QList<core::clsWInStocki> &colWinStocki, const QString &strPurNo);
    // Sums into InQty and BkQty what was taken in of the item against inspection note
    // Chkitemino (0 when nothing): 1 done, 2 error.
    qint16 QueryByChkItemINo(core::clsWInStocki &Entity);
    // Appends the lines the filter selects: 1 some, 0 none, 2 error.
    QVariant QueryByStrSql(QList<core::clsWInStocki> &colWinStocki, const WInStockiFilter &StrSql);
    // Sums into InQty and BkQty what notes of in-type SType took in for the record's source:
    // 1 work order WoNo, 2 outsourcing order OrderOutNo, each of batch ProdNo; 3 purchase order
    // PurNo; any other type every line. The item is ItemNo. 0 in every case.
    qint16 getInStockQtyByType(core::clsWInStocki &Entity, qint16 SType);
    // The latest note date of the lines of batch ProdNo and item ItemNo (the empty date when
    // none). The result's day number is the code: 1 done, 2 error (the date left as it was).
    qe::OleDate QueryLastInDate(qe::OleDate &datLastInDate, core::clsWInStocki &Entity);
    // The purchase order line's stock-in less all its returns, and its spares: 1 found,
    // 0 no stock-in line (outputs left as they were), 2 error.
    qint16 QueryForInStock(double &dblTotQty, double &dblTotBkQty, core::clsCPuri &Entity);
    // Appends, per line the filter selects, its place's name (PlaceName) and its note number
    // as text (PlaceID): 1 some, 0 none, 2 error.
    qint16 QueryBy(const WInStockiFilter &StrSql, QList<core::clsWPlace> &colByStrSql);
    // Appends the lines of batch dblProdNo: 1 some, 0 none, 2 error.
    qint16 QueryByProdNo(QList<core::clsWInStocki> &colWinStocki, double dblProdNo);
    // Fills the line ItemINo and No name, its key untouched: 1 found, 0 none, 2 error.
    qint16 QueryID(core::clsWInStocki &objEntWinStocki);
    // 1 deleted, 2 no such line, 0 error.
    qint16 DeleteRecord(core::clsWInStocki &objEntWinStocki);
    // Rewrites every column but the key: 1 done, 2 no such line, 0 error.
    qint16 UpdateRecord(core::clsWInStocki &objEntWinStocki);
    // 1 added, 2 the line exists (nothing written), 0 error.
    qint16 AddRecord(core::clsWInStocki &objEntWinStocki);
    // Appends the lines of note strItemINo: 1 some, 0 none, 2 error.
    QVariant QueryAll(QList<core::clsWInStocki> &colWinStocki, const QString &strItemINo);

private:
    qint16 lines(const qe::db::Conditions &which, QList<core::clsWInStocki> &colWinStocki,
                 const qe::db::Trap &trap);
};

} // namespace stockstore
