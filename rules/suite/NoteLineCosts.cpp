/*
 * Writes the current stock cost of each item onto its document line, after finding the home
 * currency that stands in when the stock names none.
 */
#include "NoteLineCosts.h"

#include "InventoryRules.h"
#include "platform/ui/MessageBox.h"
#include "rules/system/clsBusSCurrency.h"

namespace suiterules {

bool stampStockCost(suitestore::CostedLines lines, double docNo, const QList<CostedLine> &costed)
{
    QList<core::clsSCurrency> currencies;
    QString home;
    // If several currencies are marked national, the last in the list wins.
    if (sysrules::clsBusSCurrency().QueryALL(currencies) == 1)
        for (const core::clsSCurrency &c : std::as_const(currencies))
            if (c.CurrencyWhetherNational == 1)
                home = c.CurrencyID;
    // Checked before the loop, so a false result means that no line was written.
    if (home.isEmpty()) {
        qe::ui::msgBox(QStringLiteral("没有设置本位币，成本维护失败，请检查"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
        return false;
    }
    clsBusMrv1 costs;
    for (const CostedLine &line : costed) {
        // A new record for each line: GetStockPrice leaves it unchanged when there is no stock
        // row, and a reused one would carry over the previous item's price.
        suite::clsMrv1 stock;
        stock.ItemNo = line.itemNo.trimmed();
        stock.PlaceId = line.placeId;
        costs.GetStockPrice(stock);
        costs.UpdateLineCost(lines, docNo, line.no, stock.Price,
                             stock.CurrencyID.trimmed().isEmpty() ? home : stock.CurrencyID);
    }
    return true;
}

} // namespace suiterules
