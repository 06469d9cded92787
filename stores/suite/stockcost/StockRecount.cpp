#include "StockRecount.h"

#include <QStringList>

namespace suitestore {

namespace {

// One kind of stock movement: the lines of a document joined to its header, the place and
// quantity they move, and whether they add to or take from the stock there; the name the
// stock lists give it and its document's number column.
struct MovementSource {
    const char *label;
    const char *header;
    const char *lines;
    const char *joinColumn;
    const char *dateColumn;
    const char *place;
    const char *quantity;
    const char *sign;
    const char *condition; // further condition on h (header) and i (line), or ""
};

// The receipts first, then the issues, as the stock lists show them. Stocktaking counts twice:
// a gain where the count is above the book, a loss where it is below. Empty quantities count
// as 0, so a line with one empty part still moves the other.
constexpr MovementSource sources[] = {
    {"盘盈", "T_WCheckh", "T_WChecki", "F_ChkNo", "F_ChkDate", "F_PlaceID",
     "i.F_ChkQty - i.F_AccQty", "+", "h.F_Flags = 1 and i.F_ChkQty - i.F_AccQty > 0"},
    {"仓库入库", "T_WInStockh", "T_WInStocki", "F_ItemINo", "F_ItemIDate", "F_PlaceID",
     "i.F_InQty + coalesce(i.F_BkQty, 0)", "+", ""},
    {"销售退货", "T_WOutBackh", "t_woutbacki", "F_Outbkno", "F_OutBkDate", "F_PlaceID",
     "i.F_Outbkqty", "+", ""},
    {"其他入库", "t_oign", "t_ign1", "F_DocNo", "F_DocDate", "F_PlaceID", "i.F_Qty", "+", ""},
    {"库存转入", "t_Owtr", "t_wtr1", "F_DocNo", "F_DocDate", "F_PlaceTo", "i.F_Qty", "+", ""},
    {"生产退料", "T_WProdOuth", "T_WProdOuti", "F_RetNo", "F_RetDate", "F_PlaceID", "i.F_InQty",
     "+", "i.F_InQty <> 0"},
    {"盘亏", "T_WCheckh", "T_WChecki", "F_ChkNo", "F_ChkDate", "F_PlaceID",
     "i.F_AccQty - i.F_ChkQty", "-", "h.F_Flags = 1 and i.F_ChkQty - i.F_AccQty < 0"},
    {"采购退货", "T_WPurOuth", "T_WPurOuti", "F_BackNo", "F_BackDate", "F_PlaceID",
     "i.F_BackQty", "-", "i.F_BackType = 2"},
    {"销售出货", "T_WOuth", "t_wouti", "F_OutNo", "F_OutDate", "F_PlaceID",
     "coalesce(i.F_OutQty, 0) + coalesce(i.F_Outbkqty, 0)", "-", ""},
    {"其他出库", "t_Oige", "t_ige1", "F_DocNo", "F_DocDate", "F_PlaceID", "i.F_Qty", "-", ""},
    {"库存转出", "t_Owtr", "t_wtr1", "F_DocNo", "F_DocDate", "F_PlaceID", "i.F_Qty", "-", ""},
    {"生产领料", "T_WTakeh", "T_WTakei", "F_TakeNo", "F_TakeDate", "F_PlaceID", "i.F_AllowQty",
     "-", "i.F_AllowQty <> 0"},
    {"仓库报废", "t_wscraph", "t_wscrapi", "F_ScrapNo", "F_ScrapDate", "F_PlaceID", "i.F_ScrapQty",
     "-", ""},
    {"成品退货", "T_WItemChkOuth", "t_witemchkouti", "F_ItemONo", "F_ItemODate", "F_PlaceID",
     "i.F_OutQty", "-", "i.F_BackType = 2"},
};

// The lines of one source as (item, place, signed quantity) rows, ungrouped: the sources are
// grouped together once, since grouping on the item and place texts is what the recount
// spends most of its time on.
QString sourceLines(const MovementSource &s)
{
    QString where = QStringLiteral("h.%1 < '9999-12-31'").arg(QLatin1StringView(s.dateColumn));
    if (*s.condition)
        where += QStringLiteral(" and ") + QLatin1StringView(s.condition);
    return QStringLiteral("select i.F_ItemNo, i.%1 as F_PlaceID, %2(%3) as q "
                          "from %4 h join %5 i on i.%6 = h.%6 where %7")
        .arg(QLatin1StringView(s.place), QLatin1StringView(*s.sign == '-' ? "-" : ""),
             QLatin1StringView(s.quantity), QLatin1StringView(s.header), QLatin1StringView(s.lines),
             QLatin1StringView(s.joinColumn), where);
}

QString totalsSql()
{
    QStringList parts;
    for (const MovementSource &s : sources)
        parts << sourceLines(s);
    return QStringLiteral("select F_ItemNo, F_PlaceID, round(sum(q), 6) as qty from (") +
           parts.join(QStringLiteral(" union all ")) +
           QStringLiteral(") m group by F_ItemNo, F_PlaceID");
}

} // namespace

const qe::db::Statement &stockMovementTotals()
{
    static const qe::db::Statement statement{totalsSql(), {}};
    return statement;
}

const qe::db::Statement &stockRecountStatement()
{
    static const qe::db::Statement statement{
        QStringLiteral("update T_WStockQtyi s join (%1) t "
                       "on t.F_ItemNo = s.F_ItemNo and t.F_PlaceID = s.F_PlaceID "
                       "set s.F_StockQty = t.qty where not (s.F_StockQty <=> t.qty)")
            .arg(totalsSql()),
        {}};
    return statement;
}

} // namespace suitestore

namespace suitestore {

const QString &stockMovementLines()
{
    static const QString lines = [] {
        QStringList parts;
        for (const MovementSource &s : sources) {
            const bool in = *s.sign == '+';
            QString where = QStringLiteral("1 = 1");
            if (*s.condition)
                where = QLatin1StringView(s.condition);
            parts << QStringLiteral(
                         "select i.F_ItemNo, '%1' as F_DocType, h.%2 as F_DocNo, h.%3 as F_DocDate, "
                         "i.%4 as F_PlaceID, %5 as F_InQty, %6 as F_OutQty, %10 as F_Inward "
                         "from %7 h join %8 i on i.%2 = h.%2 where %9")
                         .arg(QString::fromUtf8(s.label), QLatin1StringView(s.joinColumn),
                              QLatin1StringView(s.dateColumn), QLatin1StringView(s.place),
                              in ? QStringLiteral("(%1)").arg(QLatin1StringView(s.quantity))
                                 : QStringLiteral("0"),
                              in ? QStringLiteral("0")
                                 : QStringLiteral("(%1)").arg(QLatin1StringView(s.quantity)),
                              QLatin1StringView(s.header), QLatin1StringView(s.lines), where,
                              in ? QStringLiteral("1") : QStringLiteral("0"));
        }
        return parts.join(QStringLiteral(" union all "));
    }();
    return lines;
}

} // namespace suitestore
