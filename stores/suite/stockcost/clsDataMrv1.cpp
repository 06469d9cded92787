#include "clsDataMrv1.h"

#include "platform/db/DocumentNumbers.h"

namespace suitestore {

using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using suite::clsMrv1;

namespace {

Statement lineOf(const clsMrv1 &e, const char *select = "select * from t_mrv1",
                 const char *locking = "")
{
    return {QLatin1StringView(select) + QStringLiteral(" where F_DocNo = ? and F_LineNum = ?") +
                QLatin1StringView(locking),
            {qe::db::exactNumber(e.DocNo), e.LineNum}};
}

struct CostedTable {
    const char *table;
    const char *numberColumn;
};

// In the order of CostedLines; every one keys its lines by number and F_No.
constexpr CostedTable costedTables[] = {
    {"t_ign1", "F_DocNo"},        {"t_ige1", "F_DocNo"},           {"t_wtr1", "F_DocNo"},
    {"T_WInStocki", "F_ItemINo"}, {"t_wouti", "F_OutNo"},          {"t_woutbacki", "F_Outbkno"},
    {"T_WProdOuti", "F_RetNo"},   {"T_WTakei", "F_TakeNo"},        {"T_WChecki", "F_ChkNo"},
    {"T_WPurOuti", "F_BackNo"},   {"t_witemchkouti", "F_ItemONo"}, {"T_BOrderi", "F_OrderNo"},
    {"T_BPricei", "F_QuotNo"},    {"t_wscrapi", "F_ScrapNo"},      {"t_inv1", "F_OinvNo"},
};

const QString currencyRefused = QStringLiteral("币别不一致错误，成本更新失败");
const QString noBaseCurrency = QStringLiteral("没有设置本位币，成本维护失败，请检查");

} // namespace

qint16 clsDataMrv1::AddRecord(clsMrv1 &Entity)
{
    return qe::db::atomically(Trap::error(), 2, [&]() -> qint16 {
        // A line stored before, or meanwhile by another workstation, is left as it is.
        const Statement stored = lineOf(Entity, "select 1 from t_mrv1");
        if (!exec(stored).next())
            writeUnlessTaken(stored, 1, [&] { exec(insertOf(QStringLiteral("t_mrv1"), Entity)); });
        // A new stock row starts with no quantity; an existing one keeps its quantity.
        exec({QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                             "F_LastDay, F_StockPrice, F_CurrencyID) "
                             "values (?, ?, 0, curdate(), ?, ?) on duplicate key update "
                             "F_StockPrice = values(F_StockPrice), "
                             "F_CurrencyID = values(F_CurrencyID)"),
              {Entity.ItemNo, Entity.PlaceId, Entity.Price, Entity.CurrencyID}});
        return 1;
    });
}

qint16 clsDataMrv1::QueryByID(clsMrv1 &Entity)
{
    return readRecord(lineOf(Entity), [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataMrv1::Querymrv1(double DocNo, QList<clsMrv1> &collmrv1)
{
    return readList({QStringLiteral("select * from t_mrv1 where F_DocNo = ? order by F_LineNum"),
                     {qe::db::exactNumber(DocNo)}},
                    collmrv1);
}

qint16 clsDataMrv1::UpdateRecord(clsMrv1 &Entity, const QString &)
{
    return cursorUpdateTested(updateOf(QStringLiteral("t_mrv1"), Entity,
                                       {QStringLiteral("F_DocNo = ? and F_LineNum = ?"),
                                        {qe::db::exactNumber(Entity.DocNo), Entity.LineNum}}),
                              0, 2);
}

qint16 clsDataMrv1::DeleteRecord(clsMrv1 &Entity, double DocNo)
{
    // The stock cost the line set stays: a revaluation is never taken back.
    return statementUpdate({QStringLiteral("delete from t_mrv1 where F_DocNo = ? and F_LineNum = ?"),
                            {qe::db::exactNumber(DocNo), Entity.LineNum}},
                           2, Trap::plain());
}

qint16 clsDataMrv1::GetStockPrice(clsMrv1 &Entity)
{
    return readRecord(
        {QStringLiteral("select F_ItemNo, F_PlaceID as F_PlaceId, F_CurrencyID, "
                        "F_StockPrice as F_Price, F_StockQty from T_WStockQtyi "
                        "where F_ItemNo = ? and F_PlaceID = ?"),
         {Entity.ItemNo, Entity.PlaceId}},
        [&](const Row &row) {
            row.fill(Entity, {"ItemNo", "PlaceId", "CurrencyID", "Price", "StockQty"});
        });
}

qint16 clsDataMrv1::SetStockPrice(clsMrv1 &Entity)
{
    bool refused = false;
    const qint16 r = qe::db::atomically(Trap::error(), 2, [&]() -> qint16 {
        refused = false;
        // The row stays locked from the read to the write, so two receipts at one place
        // average one after the other.
        Cursor q = exec({QStringLiteral("select F_StockQty, F_StockPrice, F_CurrencyID "
                                        "from T_WStockQtyi where F_ItemNo = ? and F_PlaceID = ? "
                                        "for update"),
                         {Entity.ItemNo, Entity.PlaceId}});
        if (!q.next()) {
            exec({QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                                 "F_LastDay, F_StockPrice, F_CurrencyID) "
                                 "values (?, ?, 0, curdate(), ?, ?)"),
                  {Entity.ItemNo, Entity.PlaceId, Entity.Price, Entity.CurrencyID}});
            return 1;
        }
        const Row row(q);
        const QString stored = row.text(u"F_CurrencyID");
        // A refusal writes nothing and ends the work as done, so a save it runs inside goes on.
        if (!stored.isEmpty() && stored.toUpper() != Entity.CurrencyID.toUpper()) {
            refused = true;
            return 1;
        }
        double before = row.number(u"F_StockQty");
        const double received = Entity.StockQty;
        // The stored quantity already holds the receipt; what was there before it is the rest.
        if (before >= received)
            before -= received;
        const double quantity = received + before;
        const double value = before * row.number(u"F_StockPrice") + Entity.Price * received;
        const double cost = quantity != 0 ? value / quantity : 0;
        exec({QStringLiteral("update T_WStockQtyi set F_StockPrice = ?, "
                             "F_CurrencyID = if(coalesce(F_CurrencyID, '') = '', ?, F_CurrencyID) "
                             "where F_ItemNo = ? and F_PlaceID = ?"),
              {cost, Entity.CurrencyID, Entity.ItemNo, Entity.PlaceId}});
        return 1;
    });
    if (r == 1 && refused) {
        qe::ui::msgBox(currencyRefused, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        return 0;
    }
    return r;
}

qint16 clsDataMrv1::UpdateLineCost(CostedLines lines, double docNo, const QVariant &lineNo,
                                   double price, const QString &currency)
{
    const CostedTable &t = costedTables[static_cast<int>(lines)];
    exec({QStringLiteral("update %1 set F_StockPrice = ?, F_StockCurrency = ? "
                         "where %2 = ? and F_No = ?")
              .arg(QLatin1StringView(t.table), QLatin1StringView(t.numberColumn)),
          {price, currency, qe::db::exactNumber(docNo), lineNo}});
    return 1;
}

QString clsDataMrv1::BaseCurrency()
{
    // The currency list comes in key order and its last flagged currency is the base one.
    Cursor c = exec({QStringLiteral("select F_CurrencyID from T_SCurrency "
                                    "where F_CurrencyWhetherNational = 1 "
                                    "order by F_CurrencyID desc limit 1")});
    return c.next() ? Row(c).text(u"F_CurrencyID") : QString();
}

qint16 clsDataMrv1::StampLineCost(CostedLines lines, double docNo,
                                  const QList<StampedLine> &stamped, StampedCost cost)
{
    bool noBase = false;
    int otherCurrency = 0; // returned lines whose place keeps its cost in another currency
    const qint16 r = qe::db::atomically(Trap::error(), 2, [&]() -> qint16 {
        otherCurrency = 0;
        const QString base = BaseCurrency();
        noBase = base.isEmpty();
        // Nothing is stamped, and nothing of the document's own save is undone: it stands.
        if (noBase)
            return 1;
        for (const StampedLine &line : stamped) {
            clsMrv1 stock;
            stock.ItemNo = line.itemNo.trimmed();
            stock.PlaceId = line.placeId;
            Cursor place = exec({QStringLiteral("select F_PlaceID from T_WPlace "
                                                "where F_PlaceName = ?"),
                                 {line.placeName.trimmed()}});
            if (line.placeId.isEmpty() && place.next())
                stock.PlaceId = Row(place).text(u"F_PlaceID");
            GetStockPrice(stock);
            const double price = stock.Price;
            QString currency = stock.CurrencyID.isEmpty() ? base : stock.CurrencyID;
            // A return folds back in at the place's own price, in the base currency: the
            // average stays and a place without currency takes the base one. A place costed
            // in another currency keeps its cost, and the line takes that price in that
            // currency rather than the same figure labelled in the base currency.
            if (cost == StampedCost::FoldedBack && stock.CurrencyID.toUpper() != base.toUpper() &&
                !stock.CurrencyID.isEmpty()) {
                ++otherCurrency;
            } else if (cost == StampedCost::FoldedBack) {
                currency = base;
                clsMrv1 returned = stock;
                returned.StockQty = line.quantity;
                returned.CurrencyID = base;
                SetStockPrice(returned);
            }
            if (lines == CostedLines::Scrap)
                exec({QStringLiteral("update t_wscrapi set F_StockPrice = ?, F_StockCurrency = ? "
                                     "where F_ScrapNo = ? and F_ItemNo = ? and F_PlaceID = ?"),
                      {price, currency, qe::db::exactNumber(docNo), stock.ItemNo, stock.PlaceId}});
            else
                UpdateLineCost(lines, docNo, line.lineNo, price, currency);
        }
        return 1;
    });
    if (r == 1 && noBase)
        qe::ui::msgBox(noBaseCurrency, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
    for (int i = 0; r == 1 && i < otherCurrency; ++i)
        qe::ui::msgBox(currencyRefused, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
    return r;
}

} // namespace suitestore
