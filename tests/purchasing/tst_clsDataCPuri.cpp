/*
 * Runs the purchase order line store against a real T_CPuri table and checks its return codes, the
 * fields it fills and the message boxes it shows. Stored lines are mostly put in by plain SQL
 * through `line`, so that reads do not lean on the store's own add, while `key` and `orderHeader`
 * build the requests. One order number serves both sides. The same code can mean different things:
 * a 2 from AddRecord for a taken key or from DeleteRecord for a missing line is silent, while a 2
 * from UpdateRecord comes with a box.
 */
#include "stores/purchasing/clsDataCPuri.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCPurh;
using core::clsCPuri;
using purchstore::clsDataCPuri;
using qe::test::execute;
using qe::test::scalar;

namespace {

constexpr double order = 20130827001;

// A stored line of the order with the given number and item, and further columns as SQL.
void line(const char *no, const char *item, const QString &more = {})
{
    // The order goes through qint64 so that it is written as whole digits, not in the exponent
    // form a double could take. The three texts are filled in by one arg call, so a % inside
    // `more` is not taken for a placeholder. Since `more` is spliced in as SQL, a case can store a
    // real null.
    execute(QStringLiteral("insert into T_CPuri set F_PurNo = %1, F_No = '%2', F_ItemNo = '%3'%4")
                .arg(qint64(order))
                .arg(QLatin1StringView(no), QLatin1StringView(item),
                     more.isEmpty() ? QString() : QStringLiteral(", ") + more));
}

// The item may be left out: DeleteRecord finds a BOLT line by order and number alone.
clsCPuri key(const char *no, const char *item = "")
{
    clsCPuri e;
    e.PurNo = order;
    e.No = QLatin1StringView(no);
    e.ItemNo = QLatin1StringView(item);
    return e;
}

clsCPurh orderHeader()
{
    clsCPurh h;
    h.PurNo = order;
    return h;
}

QStringList numbersOf(const QList<clsCPuri> &list)
{
    QStringList out;
    for (const clsCPuri &l : list)
        out << l.No;
    return out;
}

class PurchaseOrderLines : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, and the looser columns stay for all of them.
    // The inserts that put null in F_Status, F_TaxSort and the others rely on it.
    static void SetUpTestSuite()
    {
        // Lines carried over from older data may hold nulls.
        execute(QStringLiteral("alter table T_CPuri modify F_TaxSort varchar(49) null, "
                               "modify F_SendMode varchar(49) null, modify F_Remark varchar(199) "
                               "null, modify F_InDate datetime null, modify F_BkQty double null, "
                               "modify F_Status smallint null"));
    }
    void SetUp() override { qe::test::clearTables({"T_CPuri"}); }

    clsDataCPuri store;
    qe::test::MessageRecorder messages;
};

TEST_F(PurchaseOrderLines, AddWritesEveryColumnAndRefusesATakenKey)
{
    clsCPuri e = key("1", "BOLT");
    e.PurQty = 10;
    e.TaxSort = QStringLiteral("VAT");
    e.BaseLine = QStringLiteral("b");
    ASSERT_EQ(store.AddRecord(e), 1);
    // Another item under the same order and number is still refused, so the item does not make a
    // key distinct.
    clsCPuri other = key("1", "NUT");
    EXPECT_EQ(store.AddRecord(other), 2);
    EXPECT_TRUE(messages.messages().isEmpty());

    QList<clsCPuri> list;
    ASSERT_EQ(store.QueryForUpdate(list, e), 1);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].PurQty, 10);
    EXPECT_EQ(list[0].TaxSort, u"VAT");
    EXPECT_EQ(list[0].BaseLine, u"b");
    // Fields never set on the record come back as empty text, a zero date and 0. The empty
    // delivery mode stays empty here; it is a stored null that QueryByPurNo turns into "0".
    EXPECT_EQ(list[0].SendMode, u"");
    EXPECT_TRUE(list[0].InDate.isZero());
    EXPECT_EQ(list[0].TrgCode, 0);
}

TEST_F(PurchaseOrderLines, TooLongRemarkShowsLengthMessage)
{
    clsCPuri e = key("1", "BOLT");
    e.Remark = QString(300, QLatin1Char('r'));
    EXPECT_EQ(store.AddRecord(e), 0);
    // The update needs a stored line to reach the too long value: on an empty table it answers 0
    // and shows nothing.
    line("1", "BOLT");
    EXPECT_EQ(store.UpdateRecord(e), 2);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].text, u"你输入的内容超过了允许长度，请检查");
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件");
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(scalar(QStringLiteral("select F_Remark from T_CPuri")).toString(), u"");
}

TEST_F(PurchaseOrderLines, UpdateRewritesTheLineOrReportsWhyNot)
{
    clsCPuri e = key("1", "BOLT");
    EXPECT_EQ(store.UpdateRecord(e), 0);
    EXPECT_TRUE(messages.messages().isEmpty());

    line("1", "BOLT", QStringLiteral("F_PurQty = 5, F_Remark = 'old', F_Status = 2"));
    clsCPuri missing = key("9", "BOLT");
    EXPECT_EQ(store.UpdateRecord(missing), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件");

    e.SendQty = 3;
    e.Status = 1;
    EXPECT_EQ(store.UpdateRecord(e), 1);
    // MySQL can report a row set to the values it already holds as not changed, so a result drawn
    // from that count alone would not be 1 here.
    EXPECT_EQ(store.UpdateRecord(e), 1); // the same values again
    // The update writes the whole record and merges nothing: the stored 5 becomes the record's 0
    // and 'old' becomes empty. As concat gives null when any part is null, the text also proves
    // that the remark is '' and not null.
    EXPECT_EQ(scalar(QStringLiteral("select concat(F_PurQty, '|', F_Remark, '|', F_SendQty, '|', "
                                    "F_Status) from T_CPuri"))
                  .toString(),
              u"0||3|1");
}

TEST_F(PurchaseOrderLines, DeleteOfMissingLineReturnsTwoSilently)
{
    clsCPuri e = key("1");
    EXPECT_EQ(store.DeleteRecord(e), 2);
    line("1", "BOLT");
    EXPECT_EQ(store.DeleteRecord(e), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPuri")).toInt(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Status 1 is the closed one. An order without lines counts as closed, and a single line at 3 or
// at null is enough to turn the answer to 0.
TEST_F(PurchaseOrderLines, StatusIsClosedOnlyWhenEveryLineIs)
{
    struct Case {
        QStringList statuses;
        qint16 expected;
    } const cases[] = {
        {{}, 1},
        {{QStringLiteral("1"), QStringLiteral("1")}, 1},
        {{QStringLiteral("1"), QStringLiteral("3")}, 0},
        {{QStringLiteral("1"), QStringLiteral("null")}, 0},
    };
    for (const Case &c : cases) {
        qe::test::clearTables({"T_CPuri"});
        for (int i = 0; i < c.statuses.size(); ++i)
            line(QByteArray::number(i + 1).constData(), "BOLT",
                 QStringLiteral("F_Status = ") + c.statuses[i]);
        clsCPurh h = orderHeader();
        EXPECT_EQ(store.QueryForStatus(h), c.expected) << c.statuses.join(u',').toStdString();
    }
}

TEST_F(PurchaseOrderLines, FullReadsGiveNullTaxKindAndDeliveryModeAsZero)
{
    line("10", "BOLT",
         QStringLiteral("F_TaxSort = null, F_SendMode = null, F_Remark = null, F_InDate = null, "
                        "F_BkQty = null, F_Status = 1"));
    line("2", "BOLT", QStringLiteral("F_Status = 2"));
    line("1", "NUT");
    line("x", "NUT");

    QList<clsCPuri> list;
    clsCPurh h = orderHeader();
    ASSERT_EQ(store.QueryByPurNo(list, h), 1);
    // The order is numeric, with "x" counting as 0 and so coming first. Sorted as text it would be
    // 1, 10, 2, x.
    EXPECT_EQ(numbersOf(list), (QStringList{QStringLiteral("x"), QStringLiteral("1"),
                                            QStringLiteral("2"), QStringLiteral("10")}));
    const clsCPuri &nulls = list.last();
    EXPECT_EQ(nulls.TaxSort, u"0");
    EXPECT_EQ(nulls.SendMode, u"0");
    EXPECT_EQ(nulls.Remark, u"");
    EXPECT_TRUE(nulls.InDate.isZero());
    EXPECT_EQ(nulls.BkQty, 0);

    QList<clsCPuri> ofItem;
    clsCPuri bolt = key("", "BOLT");
    ASSERT_EQ(store.QueryForUpdate(ofItem, bolt), 1);
    EXPECT_EQ(ofItem.size(), 2);
    clsCPuri screw = key("", "SCREW");
    // A search without a match returns 0 and leaves the list alone, so the two BOLT lines of the
    // call before are still in it.
    EXPECT_EQ(store.QueryForUpdate(ofItem, screw), 0);
    EXPECT_EQ(ofItem.size(), 2);

    qe::test::clearTables({"T_CPuri"});
    QList<clsCPuri> none{key("keep")};
    EXPECT_EQ(store.QueryByPurNo(none, h), 0);
    EXPECT_EQ(none.size(), 1);
}

TEST_F(PurchaseOrderLines, InStockTotalsAddToWhatTheCallerPasses)
{
    // F_ProdNo picks the total: the 40 of the line with 0 goes to `req`, the 60 of the line with a
    // production number to `prod`.
    line("1", "BOLT", QStringLiteral("F_ProdNo = 0, F_PurQty = 40"));
    line("2", "BOLT", QStringLiteral("F_ProdNo = 201308001, F_PurQty = 60, F_BkQty = 5"));
    double prod = 0, req = 0, bk = 0;
    clsCPuri bolt = key("", "BOLT");
    EXPECT_EQ(store.QueryForInStock(prod, req, bolt, bk), 1);
    EXPECT_EQ(req, 40);
    EXPECT_EQ(prod, 60);
    EXPECT_EQ(bk, 5);
    // The second call adds the same lines again, 40 + 40 = 80 and 60 + 60 = 120, so a caller who
    // wants plain totals must start from 0.
    EXPECT_EQ(store.QueryForInStock(prod, req, bolt, bk), 1);
    EXPECT_EQ(req, 80);
    EXPECT_EQ(prod, 120);
    EXPECT_EQ(bk, 10);
    clsCPuri nut = key("", "NUT");
    EXPECT_EQ(store.QueryForInStock(prod, req, nut, bk), 0);
    EXPECT_EQ(req, 80);
}

TEST_F(PurchaseOrderLines, ItemTotalsCountOpenLinesOnly)
{
    struct Case {
        QStringList lines; // extra columns of each BOLT line
        // 1 means open lines were summed, 3 that the item has closed lines only and its sums are
        // set to 0, and 0 that it has no lines.
        qint16 expected;
        double purQty, sendQty, bkQty;
    } const cases[] = {
        {{QStringLiteral("F_Status = 2, F_PurQty = 100, F_SendQty = 30, F_BkQty = 2"),
          QStringLiteral("F_Status = 1, F_PurQty = 50")},
         1,
         100,
         30,
         2},
        {{QStringLiteral("F_Status = 1, F_PurQty = 50")}, 3, 0, 0, 0},
        {{}, 0, -1, -1, -1},
    };
    for (const Case &c : cases) {
        qe::test::clearTables({"T_CPuri"});
        // A line of another item, there in each case: if the item were not compared, its 7 would
        // show up in the sums.
        line("9", "NUT", QStringLiteral("F_Status = 2, F_PurQty = 7"));
        for (int i = 0; i < c.lines.size(); ++i)
            line(QByteArray::number(i + 1).constData(), "BOLT", c.lines[i]);
        clsCPuri e = key("", "BOLT");
        // The -1 tells sums set to 0, as with closed lines only, from sums not touched, as with no
        // lines.
        e.PurQty = e.SendQty = e.BkQty = -1;
        EXPECT_EQ(store.QueryItemNo(e), c.expected);
        EXPECT_EQ(e.PurQty, c.purQty);
        EXPECT_EQ(e.SendQty, c.sendQty);
        EXPECT_EQ(e.BkQty, c.bkQty);
    }
}

TEST_F(PurchaseOrderLines, PriceLookupsFillTheirPropertiesOnly)
{
    line("3", "BOLT",
         QStringLiteral("F_CurrencyID = 'USD', F_Price = 2.5, F_DisPerRow = 10, F_Tax = 17, "
                        "F_Rate = 0, F_PurQty = 9"));
    clsCPuri e = key("", "BOLT");
    e.PurQty = 1;
    ASSERT_EQ(store.QueryForInStock2(e), 1);
    EXPECT_EQ(e.CurrencyID, u"USD");
    EXPECT_EQ(e.Price, 2.5);
    EXPECT_EQ(e.DisPerRow, 10);
    EXPECT_EQ(e.Tax, 17);
    EXPECT_EQ(e.No, u"");
    EXPECT_EQ(e.PurQty, 1);

    // The stored rate is 0, so the record gets a 5 first; otherwise a rate that was never filled
    // would pass too. This lookup also fills the line number, which QueryForInStock2 left empty.
    e.Rate = 5;
    ASSERT_EQ(store.QueryPriceAndCurrencyID(e), 1);
    EXPECT_EQ(e.No, u"3");
    EXPECT_EQ(e.Rate, 0);
    EXPECT_EQ(e.PurQty, 1);

    clsCPuri nut = key("", "NUT");
    nut.Price = 4;
    EXPECT_EQ(store.QueryForInStock2(nut), 0);
    EXPECT_EQ(store.QueryPriceAndCurrencyID(nut), 0);
    EXPECT_EQ(nut.Price, 4);
}

} // namespace
