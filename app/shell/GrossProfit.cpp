#include "GrossProfit.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/runtime/NumberText.h"

namespace shell {

std::pair<double, QString> stockCost(const QString &itemNo)
{
    qe::db::Cursor row = qe::db::Connection::ofThread().exec(
        {QStringLiteral("select s.F_StockPrice, s.F_CurrencyID from t_wstockqtyi s join t_eitem e "
                        "on e.F_ItemNo = s.F_ItemNo where s.F_ItemNo = ? and (ifnull(e.F_PlaceID, '') = '' or "
                        "s.F_PlaceID = e.F_PlaceID) order by s.F_StockPrice desc limit 1"),
         {itemNo}});
    if (!row.next())
        return {0, {}};
    return {row.value(0).toDouble(), row.value(1).toString()};
}

void grossProfitRows(const GrossProfitSource &document, QList<GrossProfitRow> &rows)
{
    const QList<GrossProfitLine> lines = document.grossProfitLines();
    for (int i = 0; i < lines.size(); ++i) {
        const GrossProfitLine &line = lines[i];
        // Appended before its cost is read: a cost that cannot be read ends the fill with the
        // row as far as it got.
        rows.append({line.itemNo, line.itemName, line.itemDesc});
        GrossProfitRow &row = rows.last();
        if (document.isEditing()) {
            const auto [cost, currency] = document.currentCost(i + 1, line);
            row.cost = qe::numberText(cost);
            row.costCurrency = currency;
        } else {
            // The stored line the row shows, else the line numbered as the row's place.
            const QString lineNo = line.lineNo.isEmpty() ? QString::number(i + 1) : line.lineNo;
            qe::db::Cursor stored = qe::db::Connection::ofThread().exec(
                {QStringLiteral("select F_StockPrice, F_StockCurrency from %1 where %2 = ? and "
                                "F_No = ?")
                     .arg(document.lineTable(), document.numberColumn()),
                 {document.documentNumber().trimmed(), lineNo}});
            // A row without its stored line stays with what it has so far, and the fill ends.
            if (!stored.next())
                throw qe::db::DbError(qe::db::DbError::NoCurrentRow,
                                      QStringLiteral("单据 %1 没有第 %2 行的保存记录，读不到这一行的成本。")
                                          .arg(document.documentNumber().trimmed())
                                          .arg(lineNo));
            if (!stored.value(0).isNull())
                row.cost = qe::numberText(stored.value(0).toDouble());
            row.costCurrency = stored.value(1).toString();
        }
        row.salePrice = line.price * (1 - line.discount / 100) * line.rate;
        row.quantity = line.quantity;
    }
}

} // namespace shell
