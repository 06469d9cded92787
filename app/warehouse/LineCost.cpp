/*
 * Works through the rows in order: reads the stock price of the item at its place, for incoming
 * goods posts a receipt at that price, then writes price and currency onto the saved line.
 */
#include "LineCost.h"

#include "StockLookups.h"
#include "platform/ui/MessageBox.h"
#include "rules/suite/InventoryRules.h"

namespace stockapp {

void stampLineCost(suitestore::CostedLines lines, double number, const QList<CostedLine> &rows,
                   CostDirection direction)
{
    const QString base = baseCurrency();
    if (base.isEmpty()) {
        qe::ui::msgBox(QStringLiteral("没有设置本位币，成本维护失败，请检查"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
        return;
    }
    suiterules::clsBusMrv1 costs;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        suite::clsMrv1 stock;
        stock.ItemNo = rows[row].itemNo.trimmed();
        stock.PlaceId = placeIdOf(rows[row].placeName.trimmed());
        costs.GetStockPrice(stock);
        // The stock row's own currency wins; the base currency only fills in when it is empty.
        QString currency = stock.CurrencyID.isEmpty() ? base : stock.CurrencyID;
        if (direction == CostDirection::In) {
            suite::clsMrv1 receipt;
            receipt.ItemNo = stock.ItemNo;
            receipt.PlaceId = stock.PlaceId;
            receipt.StockQty = rows[row].quantity;
            receipt.Price = stock.Price;
            receipt.CurrencyID = base;
            costs.SetStockPrice(receipt);
            currency = base;
        }
        costs.UpdateLineCost(lines, number, int(row + 1), stock.Price, currency);
    }
}

} // namespace stockapp
