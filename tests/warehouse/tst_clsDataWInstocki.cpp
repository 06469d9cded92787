/*
 * Runs clsDataWInstocki against the test database: single stock-in lines by key, sums of
 * quantities taken in, and searches by filter. The key tests write through the store with line(),
 * while the sum and search tests insert header and line together with stockIn(), because in-type,
 * date and department sit in the header. Quantities and dates are preset to marker values, so a
 * result that was never written shows up. Most tests end by checking that no message was recorded.
 */
#include "stores/warehouse/clsDataWInstocki.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCPuri;
using core::clsWInStocki;
using core::clsWPlace;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWInstocki;
using stockstore::WInStockiFilter;
using namespace Qt::StringLiterals;

namespace {

clsWInStocki line(double note, qint16 no)
{
    clsWInStocki l;
    l.ItemINo = note;
    l.No = no;
    l.PurNo = 20240301001;
    l.ProdNo = 7001;
    l.ItemNo = u"A-1"_s;
    l.InQty = 10;
    l.BkQty = 1;
    l.PlaceID = u"P1"_s;
    l.Incause = u"采购"_s;
    l.Price = 2.5;
    return l;
}

// A stock-in line of a note with its header of the in-type and date.
void stockIn(qint64 note, int no, int type, const QString &date, const QString &columns,
             const QString &values)
{
    // insert ignore keeps the header of the first call for a note, so later calls with the same
    // number add lines only and their type and date have no effect. The department is made from
    // the in-type: type 2 gives 'D2', which the department filter relies on.
    execute(u"insert ignore into T_WInStockh (F_ItemINo, F_InIType, F_ItemIDate, F_DepartNo) "
            "values (%1, %2, '%3', 'D%2')"_s.arg(note)
                .arg(type)
                .arg(date));
    // columns and values are pasted in as SQL text and must match in number and order; the note
    // and line number are supplied here and must not be repeated in them.
    execute(u"insert into T_WInStocki (F_ItemINo, F_No, %1) values (%2, %3, %4)"_s.arg(columns)
                .arg(note)
                .arg(no)
                .arg(values));
}

class StockInLines : public ::testing::Test {
protected:
    // Without this change the rows below that pass null for F_BkQty could not be inserted.
    static void SetUpTestSuite()
    {
        // Lines carried over from older data may hold no spare quantity.
        execute(u"alter table T_WInStocki modify F_BkQty double null"_s);
    }
    // Also called by hand between the cases of a test, so it must stay repeatable.
    void SetUp() override
    {
        qe::test::clearTables({"T_WInStocki", "T_WInStockh", "T_WPurOuti", "T_WPlace"});
    }

    clsDataWInstocki store;
    qe::test::MessageRecorder messages;
};

TEST_F(StockInLines, AddUpdateReadAndDeleteByKey)
{
    clsWInStocki first = line(20240305001, 1);
    EXPECT_EQ(store.AddRecord(first), 1);
    clsWInStocki clash = line(20240305001, 1);
    clash.InQty = 99;
    EXPECT_EQ(store.AddRecord(clash), 2);
    clsWInStocki second = line(20240305001, 2);
    EXPECT_EQ(store.AddRecord(second), 1);
    EXPECT_EQ(scalar(u"select F_InQty from T_WInStocki where F_No = 1"_s).toDouble(), 10);

    clsWInStocki changed = line(20240305001, 1);
    changed.Accno = 20240401001;
    changed.PlaceID = u"P2"_s;
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    clsWInStocki missing = line(20240305001, 9);
    EXPECT_EQ(store.UpdateRecord(missing), 2);
    EXPECT_EQ(store.DeleteRecord(missing), 2);

    // Only the two key fields are filled; the rest has to come from the stored row.
    clsWInStocki read;
    read.ItemINo = 20240305001;
    read.No = 1;
    EXPECT_EQ(store.QueryID(read), 1);
    EXPECT_EQ(read.Accno, 20240401001);
    EXPECT_EQ(read.PlaceID, u"P2"_s);
    EXPECT_EQ(read.Incause, u"采购"_s);
    EXPECT_EQ(read.No, 1);
    missing.Remark = u"as given"_s;
    EXPECT_EQ(store.QueryID(missing), 0);
    EXPECT_EQ(missing.Remark, u"as given"_s);

    // The list already holds one element, so a size of 3 for two stored lines shows that QueryAll
    // appends. A note without lines answers 0 and leaves the list as it is.
    QList<clsWInStocki> lines{clsWInStocki()};
    EXPECT_EQ(store.QueryAll(lines, u"20240305001"_s), QVariant::fromValue(qint16(1)));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].No, 1);
    EXPECT_EQ(lines[2].No, 2);
    EXPECT_EQ(store.QueryAll(lines, u"20240305009"_s), QVariant::fromValue(qint16(0)));
    EXPECT_EQ(lines.size(), 3);

    EXPECT_EQ(store.DeleteRecord(first), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_WInStocki"_s).toInt(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(StockInLines, TooLongTextShowsTheLengthMessageAndWritesNothing)
{
    clsWInStocki l = line(20240305001, 1);
    // Only Remark is too long; the other values of line() are the ones the test above stores
    // without trouble, so the refusal is due to this field.
    l.Remark = QString(300, u'x');
    EXPECT_EQ(store.AddRecord(l), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(scalar(u"select count(*) from T_WInStocki"_s).toInt(), 0);
}

TEST_F(StockInLines, NetReceiptsOfAPurchaseLine)
{
    struct Case {
        const char *name;
        // These strings are pasted into the insert as they stand, so "5, null" means 5 taken in
        // with no spare quantity.
        QStringList inQtyBkQty; // stock-in lines of order 1, item A
        QStringList returns;    // return lines of order 1, item A: type and quantity
        qint16 result;
        double total;
        double spare;
    };
    // In the second case 10 + 5 taken in less 2 + 3 returned gives 10, and the null spare counts
    // as 0, leaving 1. In the third, 3 less 5 gives -2: the total is not cut off at zero. Returns
    // alone answer 0 and leave both outputs at -1.
    const Case cases[] = {
        {"returns without stock-in", {}, {u"2, 4"_s}, 0, -1, -1},
        {"stock-in less returns of both types",
         {u"10, 1"_s, u"5, null"_s},
         {u"1, 2"_s, u"2, 3"_s},
         1,
         10,
         1},
        {"returns beyond stock-in", {u"3, 2"_s}, {u"2, 5"_s}, 1, -2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share order 1 and item A, so rows of the previous case would be added into the
        // sums.
        SetUp();
        int no = 0;
        for (const QString &v : c.inQtyBkQty)
            stockIn(20240305001, ++no, 3, u"2024-03-05"_s, u"F_PurNo, F_ItemNo, F_InQty, F_BkQty"_s,
                    u"1, 'A', "_s + v);
        for (const QString &v : c.returns)
            execute(u"insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_BackType, "
                    "F_BackQty) values (1, '%1', 1, 'A', %2)"_s.arg(++no)
                        .arg(v));
        // Same order but another item: if it were counted, the totals would be 50 too high. In the
        // first case it also shows that a stock-in of item B does not make the answer 1 for item
        // A.
        stockIn(20240305002, 1, 3, u"2024-03-05"_s, u"F_PurNo, F_ItemNo, F_InQty"_s,
                u"1, 'B', 50"_s);
        double total = -1;
        double spare = -1;
        clsCPuri purchase;
        purchase.PurNo = 1;
        purchase.ItemNo = u"A"_s;
        EXPECT_EQ(store.QueryForInStock(total, spare, purchase), c.result);
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(spare, c.spare);
    }
}

TEST_F(StockInLines, TakenInPerInTypeAndSource)
{
    // own production: work order 11; outsourcing: order 22; purchase: order 33
    const QString cols = u"F_WoNo, F_OrderOutNo, F_PurNo, F_ProdNo, F_ItemNo, F_InQty, F_BkQty"_s;
    stockIn(1, 1, 1, u"2024-03-01"_s, cols, u"11, 0, 0, 7, 'A', 5, 1"_s);
    stockIn(1, 2, 1, u"2024-03-01"_s, cols, u"11, 0, 0, 8, 'A', 6, null"_s);
    stockIn(2, 1, 2, u"2024-03-01"_s, cols, u"0, 22, 0, 7, 'A', 7, 2"_s);
    stockIn(3, 1, 3, u"2024-03-01"_s, cols, u"0, 0, 33, 7, 'A', 8, 3"_s);
    stockIn(3, 2, 3, u"2024-03-01"_s, cols, u"0, 0, 33, 9, 'A', 9, null"_s);
    stockIn(4, 1, 1, u"2024-03-01"_s, cols, u"0, 0, 33, 7, 'A', 100, 100"_s); // not a purchase

    struct Case {
        qint16 type;
        double wo, out, pur, prod;
        double inQty, bkQty;
    };
    // Types 1 and 2 match order, batch and item, so work order 11 with batch 7 gives 5 and not 5 +
    // 6. Type 3 ignores the batch: batch 1 fits no row, yet order 33 gives 8 + 9 = 17, without the
    // 100 that came in under type 1. An unmatched order or type 5 gives zeros.
    const Case cases[] = {
        {1, 11, 0, 0, 7, 5, 1},  {2, 0, 22, 0, 7, 7, 2}, {2, 0, 22, 0, 8, 0, 0},
        {3, 0, 0, 33, 1, 17, 3}, {1, 12, 0, 0, 7, 0, 0}, {5, 0, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        clsWInStocki e;
        e.WoNo = c.wo;
        e.OrderOutNo = c.out;
        e.PurNo = c.pur;
        e.ProdNo = c.prod;
        e.ItemNo = u"A"_s;
        e.InQty = e.BkQty = -1;
        // The answer is 0 whether or not lines were found; the result is in InQty and BkQty.
        EXPECT_EQ(store.getInStockQtyByType(e, c.type), 0);
        EXPECT_EQ(e.InQty, c.inQty);
        EXPECT_EQ(e.BkQty, c.bkQty);
    }
}

TEST_F(StockInLines, TakenInAgainstAnInspectionNoteAndLastStockInDay)
{
    const QString cols = u"F_ChkItemINo, F_ProdNo, F_ItemNo, F_InQty, F_BkQty"_s;
    stockIn(1, 1, 3, u"2024-03-01"_s, cols, u"500, 7, 'A', 5, null"_s);
    stockIn(2, 1, 3, u"2024-04-02"_s, cols, u"500, 7, 'A', 6, 2"_s);
    stockIn(3, 1, 3, u"2024-05-03"_s, cols, u"501, 8, 'A', 7, 1"_s);

    clsWInStocki e;
    e.Chkitemino = 500;
    e.ItemNo = u"A"_s;
    // Adds up both notes taken in against 500: 5 + 6 = 11, with the null spare counted as 0.
    EXPECT_EQ(store.QueryByChkItemINo(e), 1);
    EXPECT_EQ(e.InQty, 11);
    EXPECT_EQ(e.BkQty, 2);
    e.ItemNo = u"B"_s;
    // Unlike QueryForInStock, finding no line still answers 1 and sets both quantities to 0.
    EXPECT_EQ(store.QueryByChkItemINo(e), 1);
    EXPECT_EQ(e.InQty, 0);
    EXPECT_EQ(e.BkQty, 0);

    OleDate last = OleDate::fromDate(QDate(2000, 1, 1));
    e.ProdNo = 7;
    e.ItemNo = u"A"_s;
    // The answer code comes back as an OleDate, where a day count of 1 stands for 1. The date
    // itself goes into last and is the later header date of the two notes holding batch 7.
    EXPECT_EQ(store.QueryLastInDate(last, e).days(), 1);
    EXPECT_EQ(last.toText(), u"2024-04-02"_s);
    e.ProdNo = 9;
    // No line of batch 9 exists, yet the answer is 1 again; last is reset to an empty date instead
    // of keeping 2 April.
    EXPECT_EQ(store.QueryLastInDate(last, e).days(), 1);
    EXPECT_EQ(last, OleDate());
}

TEST_F(StockInLines, QueryByFilterAndPlacePairs)
{
    const QString cols = u"F_ChkItemINo, F_ProdNo, F_PurNo, F_ItemNo, F_PlaceID"_s;
    stockIn(20240301001, 1, 3, u"2024-03-01"_s, cols, u"1, 7, 30, 'A', 'P1'"_s);
    stockIn(20240301001, 2, 3, u"2024-03-01"_s, cols, u"2, 8, 31, 'B', 'P2'"_s);
    stockIn(20240402001, 1, 2, u"2024-04-02"_s, cols, u"3, 9, 32, 'C', 'P1'"_s);
    execute(u"insert into T_WPlace (F_PlaceID, F_PlaceName) values ('P1', '一号库位')"_s);

    QList<clsWInStocki> all;
    // A filter with no field set limits nothing.
    EXPECT_EQ(store.QueryByStrSql(all, {}), QVariant::fromValue(qint16(1)));
    EXPECT_EQ(all.size(), 3);

    struct Case {
        const char *name;
        WInStockiFilter filter;
        int count;
    };
    // Batch 8 upwards leaves B and C, and items up to B leave only B.
    WInStockiFilter prod;
    prod.ProdNoFrom = 8;
    prod.ItemNoTo = u"B"_s;
    WInStockiFilter depart;
    depart.DepartNo = u"D2"_s;
    // March leaves the two lines of the first note, and inspection notes up to 1 leave one of
    // them.
    WInStockiFilter dates;
    dates.ItemIDateFrom = OleDate::fromDate(QDate(2024, 3, 1));
    dates.ItemIDateTo = OleDate::fromDate(QDate(2024, 3, 31));
    dates.ChkItemINoTo = 1;
    WInStockiFilter injected;
    // Compared as plain text, this value sorts before 'A', so no line qualifies; read as SQL, its
    // or 1=1 would bring lines back.
    injected.ItemNoTo = u"' or 1=1 or '"_s;
    const Case cases[] = {{"batch and item range", prod, 1},
                          {"department", depart, 1},
                          {"dates and inspection note", dates, 1},
                          {"quote in a value", injected, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<clsWInStocki> found;
        store.QueryByStrSql(found, c.filter);
        EXPECT_EQ(found.size(), c.count);
    }

    QList<clsWPlace> pairs;
    EXPECT_EQ(store.QueryBy({}, pairs), 1);
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs[0].PlaceName, u"一号库位"_s);
    // PlaceID carries the note number here, not the place code 'P1'. The line at P2 gives no pair,
    // since T_WPlace has no row for it.
    EXPECT_EQ(pairs[0].PlaceID, u"20240301001"_s);
    EXPECT_EQ(pairs[1].PlaceID, u"20240402001"_s);
    EXPECT_EQ(store.QueryBy(depart, pairs), 1);
    // The department filter finds one pair, which is appended to the two already there.
    EXPECT_EQ(pairs.size(), 3);

    QList<clsWInStocki> byBatch;
    EXPECT_EQ(store.QueryByProdNo(byBatch, 8), 1);
    ASSERT_EQ(byBatch.size(), 1);
    EXPECT_EQ(byBatch[0].ItemNo, u"B"_s);
    EXPECT_EQ(store.QueryByPurNo(byBatch, u"32"_s), QVariant::fromValue(qint16(1)));
    // Appended after the batch result, so 2 means one new line.
    EXPECT_EQ(byBatch.size(), 2);
    EXPECT_EQ(store.QueryByPurNo(byBatch, u"99"_s), QVariant::fromValue(qint16(0)));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
