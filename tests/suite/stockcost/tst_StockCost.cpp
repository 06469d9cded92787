/*
 * Checks how the cost on a stock row is averaged, replaced, read and copied onto document lines.
 * Receipts go through SetStockPrice, which expects the received quantity to be on the stock row
 * already and changes the cost and currency, not the quantity. Revaluation lines overwrite the
 * cost outright, and their headers are numbered by day. The last group stamps the stock cost onto
 * the lines of a saved document, falling back to the base currency where the stock row names none.
 * Two tests run the store inside an open transaction, because a refusal there must not spoil the
 * surrounding save.
 */
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "stores/suite/stockcost/clsDataMrv1.h"
#include "stores/suite/inventory/InventoryHeaderStore.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <optional>

using qe::test::execute;
using qe::test::scalar;
using suite::clsMrv1;

namespace {

const QString refused = QStringLiteral("币别不一致错误，成本更新失败");

clsMrv1 receipt(double qty, double price, const char *currency)
{
    clsMrv1 r;
    r.ItemNo = QStringLiteral("I");
    r.PlaceId = QStringLiteral("A");
    r.StockQty = qty;
    r.Price = price;
    r.CurrencyID = QString::fromUtf8(currency);
    return r;
}

// Also the base of the stamping fixture below, which reuses the row helpers but has its own SetUp.
class StockCost : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_WStockQtyi", "t_mrv1", "t_Omrv"}); }
    // The stock row as stored, before the store touches it; a null stands for SQL NULL.
    static void storeRow(double qty, const char *price, const char *currency)
    {
        // The values follow the table's column order, as no columns are named. The old date lets a
        // test see whether the store touched F_LastDay. Price and currency are passed as text so
        // that NULL can be written unquoted, apart from an empty currency, which is stored as ''.
        execute(QStringLiteral("insert into T_WStockQtyi values ('I', 'A', %1, '2020-01-01', "
                               "%2, %3)")
                    .arg(qty)
                    .arg(QLatin1StringView(price ? price : "NULL"),
                         currency ? QStringLiteral("'%1'").arg(QLatin1StringView(currency))
                                  : QStringLiteral("NULL")));
    }
    // A NULL cost reads as 0; use column to tell the two apart.
    static double price() { return column("F_StockPrice").toDouble(); }
    static QVariant column(const char *name)
    {
        return scalar(QStringLiteral("select %1 from T_WStockQtyi where F_ItemNo = 'I' and "
                                     "F_PlaceID = 'A'")
                          .arg(QLatin1StringView(name)));
    }

    suitestore::clsDataMrv1 store;
    qe::test::MessageRecorder messages;
};

// The stored fields describe the stock row before the call, qty and cost the receipt, and the last
// three the answer and the row afterwards.
struct AverageCase {
    const char *name;
    double storedQty;
    const char *storedPrice;
    const char *storedCurrency;
    double qty;
    double cost;
    const char *currency;
    qint16 status;
    double newPrice;
    const char *newCurrency;
};

// The receipt is first taken off the stored quantity, then averaged in: 150 stored less 50 leaves
// 100, and (100 × 10 + 50 × 13) / 150 = 11. If less is stored than received, the stored quantity
// is used whole: (30 × 10 + 50 × 12) / 80 = 11.25. With nothing stored and nothing received there
// is no quantity to divide by and the cost becomes 0. Currencies are compared without regard to
// case.
const AverageCase averages[] = {
    {"receipt already on the stored quantity", 150, "10", "RMB", 50, 13, "RMB", 1, 11, "RMB"},
    {"stored below the receipt: nothing taken off", 30, "10", "RMB", 50, 12, "RMB", 1, 11.25,
     "RMB"},
    {"stored equal to the receipt", 50, "10", "RMB", 50, 12, "RMB", 1, 12, "RMB"},
    {"nothing received keeps the cost", 100, "10", "RMB", 0, 99, "RMB", 1, 10, "RMB"},
    {"nothing stored and nothing received", 0, "10", "RMB", 0, 99, "RMB", 1, 0, "RMB"},
    {"no currency yet takes the receipt's", 150, "10", nullptr, 50, 13, "RMB", 1, 11, "RMB"},
    {"empty currency takes the receipt's", 150, "10", "", 50, 13, "RMB", 1, 11, "RMB"},
    {"currency of other case kept as stored", 150, "10", "rmb", 50, 13, "RMB", 1, 11, "rmb"},
    {"no cost counts as 0", 150, nullptr, "RMB", 50, 13, "RMB", 1, 650.0 / 150, "RMB"},
    {"another currency is refused", 150, "10", "USD", 50, 13, "RMB", 0, 10, "USD"},
};

TEST_F(StockCost, SetStockPriceAveragesAReceiptIn)
{
    for (const AverageCase &c : averages) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The recorder lives as long as the test, so a refusal in one case would otherwise show up
        // in the next.
        messages.clear();
        storeRow(c.storedQty, c.storedPrice, c.storedCurrency);
        clsMrv1 r = receipt(c.qty, c.cost, c.currency);
        EXPECT_EQ(store.SetStockPrice(r), c.status);
        EXPECT_DOUBLE_EQ(price(), c.newPrice);
        EXPECT_EQ(column("F_CurrencyID").toString(), QString::fromUtf8(c.newCurrency));
        // Averaging an existing row leaves its quantity and date alone, in the refused case too.
        EXPECT_DOUBLE_EQ(column("F_StockQty").toDouble(), c.storedQty);
        EXPECT_EQ(column("F_LastDay").toDate(), QDate(2020, 1, 1));
        EXPECT_EQ(messages.texts(), c.status == 0 ? QStringList{refused} : QStringList{});
    }
}

// A receipt in another currency refused inside a document's save writes nothing and leaves the
// save to commit what it wrote.
TEST_F(StockCost, ARefusedCurrencyInsideASaveLeavesTheSaveWhole)
{
    storeRow(150, "10", "USD");
    {
        // The block ends the transaction before the checks below read the tables.
        qe::db::Transaction save;
        // Written on the thread's own connection, so that it belongs to the open transaction.
        qe::db::Connection::ofThread().exec(
            {QStringLiteral("insert into T_WPurOuti (F_BackNo, F_No, F_ItemNo, F_PlaceID) "
                            "values (20240105001, '1', 'I', 'A')")});
        clsMrv1 r = receipt(50, 13, "RMB");
        EXPECT_EQ(store.SetStockPrice(r), 0);
        EXPECT_NO_THROW(save.commit());
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_WPurOuti")).toInt(), 1);
    EXPECT_DOUBLE_EQ(price(), 10);
    EXPECT_EQ(messages.texts(), QStringList{refused});
}

// With no row to average against, the receipt's cost is taken as it is. The row starts at quantity
// 0, not 50, because the quantity is not this method's to keep.
TEST_F(StockCost, SetStockPriceCreatesAMissingRowAtTheReceiptsCost)
{
    clsMrv1 r = receipt(50, 13, "RMB");
    EXPECT_EQ(store.SetStockPrice(r), 1);
    EXPECT_DOUBLE_EQ(column("F_StockQty").toDouble(), 0);
    EXPECT_DOUBLE_EQ(price(), 13);
    EXPECT_EQ(column("F_CurrencyID").toString(), QStringLiteral("RMB"));
    // The expected day is asked from the database, as the test machine's clock may be on another
    // day.
    EXPECT_EQ(column("F_LastDay").toDate(), scalar(QStringLiteral("select curdate()")).toDate());
}

// An answer of 0 means no row was found, and the record then keeps what the caller put in it. When
// a row is found its values replace the caller's, with a NULL cost read as 0 and a NULL currency
// as an empty one.
TEST_F(StockCost, GetStockPriceReadsTheRowOrLeavesTheRecord)
{
    clsMrv1 missing = receipt(7, 8, "KEEP");
    EXPECT_EQ(store.GetStockPrice(missing), 0);
    EXPECT_DOUBLE_EQ(missing.Price, 8);
    EXPECT_EQ(missing.CurrencyID, QStringLiteral("KEEP"));

    storeRow(20, nullptr, nullptr);
    clsMrv1 found = receipt(7, 8, "KEEP");
    EXPECT_EQ(store.GetStockPrice(found), 1);
    EXPECT_DOUBLE_EQ(found.StockQty, 20);
    EXPECT_DOUBLE_EQ(found.Price, 0);
    EXPECT_EQ(found.CurrencyID, QString());
}

// A revaluation may change the currency, which a receipt may not: the row goes from 10 RMB to 12
// USD without averaging and without a refusal.
TEST_F(StockCost, RevaluationLineReplacesTheCostAndItsDeleteLeavesIt)
{
    storeRow(100, "10", "RMB");
    clsMrv1 line = receipt(100, 12, "USD");
    line.DocNo = 20240105001;
    line.LineNum = 1;
    // The line carries the cost and currency it replaces, yet deleting it does not put them back
    // on the stock row.
    line.RActPrice = 10;
    line.CurrencyOld = QStringLiteral("RMB");
    EXPECT_EQ(store.AddRecord(line), 1);
    EXPECT_DOUBLE_EQ(price(), 12);
    EXPECT_EQ(column("F_CurrencyID").toString(), QStringLiteral("USD"));
    EXPECT_DOUBLE_EQ(column("F_StockQty").toDouble(), 100);

    // The list starts with one element to show that the query appends; the stored line is
    // therefore found at index 1.
    QList<clsMrv1> lines(1);
    EXPECT_EQ(store.Querymrv1(20240105001, lines), 1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].CurrencyOld, QStringLiteral("RMB"));

    clsMrv1 other;
    other.DocNo = 1; // the document argument decides, not the record's number
    other.LineNum = 1;
    EXPECT_EQ(store.DeleteRecord(other, 20240105001), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from t_mrv1")).toInt(), 0);
    EXPECT_DOUBLE_EQ(price(), 12);
    EXPECT_EQ(column("F_CurrencyID").toString(), QStringLiteral("USD"));
}

// A later receipt has been averaged on top of the revalued cost, so the cost no longer belongs to
// the line alone and must survive its deletion.
TEST_F(StockCost, DeletedRevaluationKeepsACostAveragedSince)
{
    storeRow(100, "10", "RMB");
    clsMrv1 line = receipt(100, 12, "RMB");
    line.DocNo = 20240105001;
    line.LineNum = 1;
    line.RActPrice = 10;
    line.CurrencyOld = QStringLiteral("RMB");
    ASSERT_EQ(store.AddRecord(line), 1);
    // Puts the coming receipt of 100 on the stock row first, as SetStockPrice expects. The cost is
    // then (100 × 12 + 100 × 14) / 200 = 13.
    execute(QStringLiteral("update T_WStockQtyi set F_StockQty = 200"));
    clsMrv1 r = receipt(100, 14, "RMB");
    ASSERT_EQ(store.SetStockPrice(r), 1);
    EXPECT_EQ(store.DeleteRecord(line, 20240105001), 1);
    EXPECT_DOUBLE_EQ(price(), 13);
}

// The answer 2 tells an overlong text apart from other outcomes. The stock cost must stay at 10 as
// well, since a new cost without its line would have no document behind it.
TEST_F(StockCost, RevaluationLineTooLongStoresNothing)
{
    storeRow(100, "10", "RMB");
    clsMrv1 line = receipt(100, 12, "RMB");
    line.DocNo = 20240105001;
    line.Remark = QString(300, QChar(u'长'));
    EXPECT_EQ(store.AddRecord(line), 2);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from t_mrv1")).toInt(), 0);
    EXPECT_DOUBLE_EQ(price(), 10);
}

// A number is the day as yyyyMMdd followed by three digits, held in a double, which represents
// eleven digits exactly.
TEST_F(StockCost, RevaluationHeadersAreNumberedByDay)
{
    suitestore::clsDataOmrv headers;
    suite::clsOmrv h;
    h.DocDate = qe::OleDate::fromDate(QDate(2024, 1, 5));
    // A day without headers is no error: the answer is 1 and the highest number is 0.
    EXPECT_EQ(headers.GetMaxNo(h, h.DocDate), 1);
    EXPECT_DOUBLE_EQ(h.DocNo, 0);
    for (double n : {20240105001.0, 20240105004.0, 20240106001.0}) {
        h.DocNo = n;
        // Dividing by 1000 drops the running part, so 20240105004 gives the day 20240105 and
        // number and date always agree.
        h.DocDate = qe::OleDate::fromDate(
            QDate::fromString(QString::number(qint64(n) / 1000), QStringLiteral("yyyyMMdd")));
        EXPECT_EQ(headers.AddRecord(h, QStringLiteral("t_Omrv"), 1), 1);
    }
    // The record still holds the last number stored, so this second insert is a duplicate and is
    // refused.
    EXPECT_EQ(headers.AddRecord(h, QStringLiteral("t_Omrv"), 1), 0);
    EXPECT_EQ(headers.GetMaxNo(h, qe::OleDate::fromDate(QDate(2024, 1, 5))), 1);
    // The highest number of the day asked for, although a later day has a larger one.
    EXPECT_DOUBLE_EQ(h.DocNo, 20240105004.0);

    QList<suite::clsOmrv> months;
    EXPECT_EQ(headers.QueryLasted12month(months), QVariant(qint16(1)));
    ASSERT_EQ(months.size(), 1);
    // A month is returned as a header whose DocNo is yyyyMM, and the three headers fall into one
    // such entry.
    EXPECT_DOUBLE_EQ(months[0].DocNo, 202401);
    QList<suite::clsOmrv> items;
    EXPECT_EQ(headers.QueryMonthItem(items, 202401), 1);
    EXPECT_EQ(items.size(), 3);
    suite::clsOmrv latest;
    EXPECT_EQ(headers.GetLastestItem(latest), 1);
    EXPECT_DOUBLE_EQ(latest.DocNo, 20240106001.0);
    qe::test::clearTables({"t_Omrv"});
    // With no headers left the answer is an invalid QVariant, not a number, so callers have to
    // test it before converting.
    EXPECT_FALSE(headers.QueryLasted12month(months).isValid());
}

} // namespace

// Stamping the stock cost onto a saved warehouse document's lines.
class LineCostStamp : public StockCost {
protected:
    // Replaces the base SetUp instead of extending it, which is why the stock table is listed
    // again.
    void SetUp() override
    {
        qe::test::clearTables({"T_WStockQtyi", "T_SCurrency", "T_WPlace", "T_WPurOuti",
                               "t_wscrapi", "T_WProdOuti"});
        execute(QStringLiteral("insert into T_WPlace values ('A', '一号仓'), ('B', '二号仓')"));
        execute(QStringLiteral("insert into T_WPurOuti (F_BackNo, F_No, F_ItemNo, F_PlaceID) "
                               "values (20240105001, '1', 'I', 'A'), (20240105001, '2', 'J', 'B'),"
                               " (20240105001, '3', 'K', 'X')"));
    }
    static QVariant stamped(const char *column, const char *line)
    {
        return scalar(QStringLiteral("select %1 from T_WPurOuti where F_No = '%2'")
                          .arg(QLatin1StringView(column), QLatin1StringView(line)));
    }
    // Here the lines give the place by its name, which has to be turned into the code the stock
    // row uses. The blanks around the first name must not prevent the match.
    static QList<suitestore::StampedLine> purchaseReturn()
    {
        return {{QStringLiteral("1"), QStringLiteral("I"), QStringLiteral(" 一号仓 ")}, {QStringLiteral("2"), QStringLiteral("J"), QStringLiteral("二号仓")},
                {QStringLiteral("3"), QStringLiteral("K"), QStringLiteral("无此仓")}};
    }
};

TEST_F(LineCostStamp, OutboundLinesTakeThePlacesCostInItsCurrencyOrTheBaseOne)
{
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyWhetherNational) "
                           "values ('HKD', 1), ('RMB', 1), ('USD', 0)"));
    storeRow(10, "7.5", "USD");
    execute(QStringLiteral("insert into T_WStockQtyi values ('J', 'B', 3, '2020-01-01', 4, '')"));
    EXPECT_EQ(store.StampLineCost(suitestore::CostedLines::PurchaseReturn, 20240105001,
                                  purchaseReturn()),
              1);
    struct {
        const char *line;
        double price;
        const char *currency;
    } const expected[] = {{"1", 7.5, "USD"}, {"2", 4, "RMB"}, {"3", 0, "RMB"}};
    for (const auto &e : expected) {
        SCOPED_TRACE(e.line);
        EXPECT_DOUBLE_EQ(stamped("F_StockPrice", e.line).toDouble(), e.price);
        EXPECT_EQ(stamped("F_StockCurrency", e.line).toString(), QString::fromUtf8(e.currency));
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The stamp runs inside the document's own save: without a base currency it stamps nothing
// and leaves the save to commit, so the document stands and is told of it once saved.
TEST_F(LineCostStamp, WithoutBaseCurrencyNothingIsStampedAndTheDocumentStands)
{
    // The national mark is left out, so the currency exists without being the base one.
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID) values ('RMB')"));
    // The stock row has a cost and a currency of its own, yet a missing base currency still stops
    // the stamp for the whole document.
    storeRow(10, "7.5", "RMB");
    {
        qe::db::Transaction save;
        qe::db::Connection::ofThread().exec(
            {QStringLiteral("insert into T_WPurOuti (F_BackNo, F_No, F_ItemNo, F_PlaceID) "
                            "values (20240105001, '4', 'I', 'A')")});
        EXPECT_EQ(store.StampLineCost(suitestore::CostedLines::PurchaseReturn, 20240105001,
                                      purchaseReturn()),
                  1);
        EXPECT_TRUE(messages.texts().isEmpty()) << "told once the save has ended";
        EXPECT_NO_THROW(save.commit());
    }
    // Three lines come from SetUp and one from the save, which shows that the save was committed.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_WPurOuti")).toInt(), 4);
    EXPECT_TRUE(stamped("F_StockPrice", "1").isNull());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("没有设置本位币，成本维护失败，请检查")});
}

// Scrap lines are passed without a line number, so item and place have to find the row. The second
// note has the same item and place and must stay unstamped, which shows that the document number
// is part of the match.
TEST_F(LineCostStamp, ScrapLinesAreFoundByItemAndPlace)
{
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyWhetherNational) "
                           "values ('RMB', 1)"));
    storeRow(10, "6", "");
    execute(QStringLiteral("insert into t_wscrapi (F_ScrapNo, F_ItemNo, F_PlaceID) values "
                           "(20240105001, 'I', 'A'), (20240105002, 'I', 'A')"));
    EXPECT_EQ(store.StampLineCost(suitestore::CostedLines::Scrap, 20240105001,
                                  {{QVariant(), QStringLiteral("I"), QStringLiteral("一号仓")}}),
              1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select F_StockPrice from t_wscrapi "
                                           "where F_ScrapNo = 20240105001"))
                         .toDouble(),
                     6);
    EXPECT_TRUE(scalar(QStringLiteral("select F_StockPrice from t_wscrapi "
                                      "where F_ScrapNo = 20240105002"))
                    .isNull());
}

// The return is stamped with the cost in force and then averaged back into the stock row at that
// cost, so the stamp has to come first.
TEST_F(LineCostStamp, ReturnToStockStampsTheCostBeforeItFoldsTheReturnIn)
{
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyWhetherNational) "
                           "values ('RMB', 1)"));
    storeRow(20, "10", ""); // the return of 10 already on the stock row
    execute(QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ItemNo, F_PlaceID) "
                           "values (20240105001, '1', 'I', 'A')"));
    EXPECT_EQ(store.StampLineCost(suitestore::CostedLines::ProductionReturn, 20240105001,
                                  {{QStringLiteral("1"), QStringLiteral("I"), QStringLiteral("一号仓"), 10}},
                                  suitestore::StampedCost::FoldedBack),
              1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select F_StockPrice from T_WProdOuti")).toDouble(),
                     10);
    EXPECT_EQ(scalar(QStringLiteral("select F_StockCurrency from T_WProdOuti")).toString(),
              QStringLiteral("RMB"));
    // The cost cannot show that the return was folded in, since 10 at 10 averaged with 10 at 10 is
    // still 10. The currency can: it was empty and is now the one stamped on the line.
    EXPECT_EQ(column("F_CurrencyID").toString(), QStringLiteral("RMB"));
}
