#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuiteCostRecords.h"

namespace suitestore {

// The document line tables whose lines carry the stock cost their movement used
// (F_StockPrice, F_StockCurrency), each keyed by its document number and line number.
enum class CostedLines {
    GoodsReceipt,     // t_ign1
    GoodsIssue,       // t_ige1
    Transfer,         // t_wtr1
    StockIn,          // T_WInStocki
    Shipping,         // t_wouti
    SalesReturn,      // t_woutbacki
    ProductionReturn, // T_WProdOuti
    MaterialIssue,    // T_WTakei
    Stocktaking,      // T_WChecki
    PurchaseReturn,   // T_WPurOuti
    ProductReturn,    // t_witemchkouti
    SalesOrder,       // T_BOrderi: the cost an order line is sold at
    Quotation,        // T_BPricei: the cost a quotation line is offered at
    Scrap,            // t_wscrapi: a line is its item at its place, not a line number
    SalesInvoice,     // t_inv1: the cost an invoiced line was sold at
};

// A stored document line whose stock cost is stamped: its line number (F_No), its item, the
// name of its place as the window shows it, and the quantity it brings back into stock (a
// return to stock only).
struct StampedLine {
    QVariant lineNo;
    QString itemNo;
    QString placeName;
    double quantity = 0;
    // The place's code where the document holds it; empty: the place is found by its name.
    QString placeId;
};

// How a document's lines take their stock cost.
enum class StampedCost {
    // A movement out of stock: the place's moving average as it stands, in the stock row's
    // currency, or the base currency when the row has none (or there is no row: price 0).
    AsStocked,
    // A return to stock: the moving average read before the returned quantity is folded
    // into it at that price, in the base currency. A place costed in another currency is not
    // folded ("币别不一致错误，成本更新失败" once the lines are stamped) and its lines take
    // the price in the place's currency.
    FoldedBack,
};

// Stock revaluation lines (t_mrv1) and the moving-average stock cost of an item at a place
// (T_WStockQtyi.F_StockPrice with its currency F_CurrencyID).
class clsDataMrv1 : public qe::db::Store {
public:
    // Stores the line unless its key exists, then sets the stock cost of its item at its place
    // to its price and currency; one transaction. 1 done (also when the key exists), 2 error.
    qint16 AddRecord(suite::clsMrv1 &Entity);
    // 1 found, 0 none, 2 error.
    qint16 QueryByID(suite::clsMrv1 &Entity);
    // Appends the document's lines in line order; 1 some, 0 none, 2 error.
    qint16 Querymrv1(double DocNo, QList<suite::clsMrv1> &collmrv1);
    // Rewrites the line of the entity's key; 1 done, 0 no such line, 2 error.
    qint16 UpdateRecord(suite::clsMrv1 &Entity, const QString &PrevNo);
    // Deletes line Entity.LineNum of document DocNo; the stock cost the line set stays. 1 done,
    // also when no line matched; 2 error.
    qint16 DeleteRecord(suite::clsMrv1 &Entity, double DocNo);
    // Reads the stock row of ItemNo at PlaceId into the entity: 1 found, 0 none, 2 error.
    qint16 GetStockPrice(suite::clsMrv1 &Entity);
    // Folds a receipt of StockQty at Price in CurrencyID into the moving average of ItemNo at
    // PlaceId (the receipt's quantity already on the row). 1 done, 0 another currency
    // (nothing written, "币别不一致错误，成本更新失败"), 2 error.
    qint16 SetStockPrice(suite::clsMrv1 &Entity);
    // Writes the stock cost and currency a movement used onto one line of its document;
    // errors are not trapped and throw DbError to the caller.
    qint16 UpdateLineCost(CostedLines lines, double docNo, const QVariant &lineNo, double price,
                          const QString &currency);
    // Stamps the stock cost of every stored line of document docNo, in one transaction (the
    // document's own save, when it runs in one). 1 done, also without a base currency, which
    // is told ("没有设置本位币，成本维护失败，请检查") and stamps nothing while the document
    // stands; 2 error (inside the document's transaction an error ends the whole save).
    qint16 StampLineCost(CostedLines lines, double docNo, const QList<StampedLine> &stamped,
                         StampedCost cost = StampedCost::AsStocked);
    // The base currency (the last currency flagged national), empty when none is.
    QString BaseCurrency();
};

} // namespace suitestore
