/*
 * Checks the store for the lines of a change notice, each of which changes one item of one batch
 * in a purchase order. Adding, reading, renumbering, rewriting and deleting are checked against
 * T_CChangei, and two look-ups read the old values from T_CPuri and the item data from T_EItem.
 * Line numbers are the caller's business: after a deletion it calls UpdateNo for each remaining
 * line to close the gap. Some columns are opened to null once for the suite, and the rows are
 * cleared before each test.
 */
#include "stores/purchasing/clsDataCChangei.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCChangei;
using core::clsCPuri;
using purchstore::clsDataCChangei;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// The stores take records by reference, as a window passes the record it filled; a record made
// for one call lives to the end of that call's statement.
template <class T> T &held(T &&record)
{
    return record;
}

// The notice and order numbers need more than 32 bits. A double, as some record fields are, still
// holds them exactly, since they lie far below 2^53.
constexpr qint64 notice = 20240110001;
constexpr qint64 order = 20240105001;
constexpr qint64 batch = 202401001;

// Order and batch are fixed, so within one notice the item alone decides whether two lines clash.
clsCChangei change(const char *no, const char *item)
{
    clsCChangei c;
    c.UpNo = notice;
    c.No = QString::fromLatin1(no);
    c.PurNo = order;
    c.ProdNo = batch;
    c.PartNo = QString::fromLatin1(item);
    c.F_Type = 4;
    c.OldQty = 100;
    c.NewQty = u"80"_s;
    c.NewPrice = 2.5;
    c.NewPriceType = u"含税"_s;
    return c;
}

// The line numbers of the notice's lines by item, as stored.
QString numbers()
{
    return scalar(u"select group_concat(concat(F_PartNo, '=', F_No) order by F_PartNo) "
                  "from T_CChangei"_s)
        .toString();
}

class ChangeNoticeLines : public ::testing::Test {
protected:
    // Runs once before the first test, which is enough because the change is to the table
    // definitions and not to rows.
    static void SetUpTestSuite()
    {
        // Lines carried over from older data may hold nulls in these columns.
        execute(u"alter table T_CChangei modify F_NewQty varchar(49) null, "
                "modify F_OldPriceType varchar(49) null, modify F_NewPriceType varchar(49) null, "
                "modify F_OldDate datetime null"_s);
        execute(u"alter table T_CPuri modify F_TaxSort varchar(49) null, "
                "modify F_DeliverDate datetime null"_s);
    }
    void SetUp() override { qe::test::clearTables({"T_CChangei", "T_CPuri", "T_EItem"}); }

    clsDataCChangei store;
    qe::test::MessageRecorder messages;
};

TEST_F(ChangeNoticeLines, AddRefusesASecondLineForTheSameOrderBatchAndItem)
{
    clsCChangei a = change("1", "A");
    EXPECT_EQ(store.AddRecord(a), 1);
    // A different line number and remark do not make it a new line: the add gives 0, and the
    // stored remark stays empty.
    clsCChangei again = change("2", "A");
    again.Remark = u"second"_s;
    EXPECT_EQ(store.AddRecord(again), 0);
    // The same order, batch and item are accepted under another notice, so the notice number is
    // part of what must be unique.
    clsCChangei other = change("1", "A");
    other.UpNo = notice + 1;
    EXPECT_EQ(store.AddRecord(other), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_CChangei where F_UpNo = 20240110001"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"select F_Remark from T_CChangei where F_UpNo = 20240110001"_s).toString(),
              u""_s);
}

TEST_F(ChangeNoticeLines, QueryReturnsLinesInLineOrderWithNullReadingsAndNoNumber)
{
    // The blank entry stays at index 0 because QueryRecord appends, so the lines read below start
    // at index 1.
    QList<clsCChangei> lines{clsCChangei()};
    EXPECT_EQ(store.QueryRecord(lines, notice), 0);
    EXPECT_EQ(lines.size(), 1);

    for (const char *item : {"A", "B", "C"}) {
        clsCChangei c = change("1", item);
        // Turns the item letter into the line number: A gives 1, B gives 2, C gives 3.
        c.No = QString::number(item[0] - 'A' + 1);
        ASSERT_EQ(store.AddRecord(c), 1);
    }
    // Ten lines later the order of the line numbers still holds: "10" after "2".
    execute(u"update T_CChangei set F_No = '10' where F_PartNo = 'A'"_s);
    execute(u"update T_CChangei set F_NewQty = null, F_OldPriceType = null, "
            "F_NewPriceType = null, F_OldDate = null where F_PartNo = 'B'"_s);
    EXPECT_EQ(store.QueryRecord(lines, notice), 1);
    ASSERT_EQ(lines.size(), 4);
    // By value the numbers run 2, 3, 10, so B, C, A. Sorted as text, "10" would come first and put
    // A at the top.
    EXPECT_EQ(lines[1].PartNo, u"B"_s);
    EXPECT_EQ(lines[2].PartNo, u"C"_s);
    EXPECT_EQ(lines[3].PartNo, u"A"_s);
    // The stored number is not handed back, so a caller has only the position in the list to
    // number the lines by.
    for (const clsCChangei &l : lines.mid(1))
        EXPECT_EQ(l.No, u""_s);
    // A null in these text columns reads as "0", not as empty text, and a null date reads as the
    // default date.
    EXPECT_EQ(lines[1].NewQty, u"0"_s);
    EXPECT_EQ(lines[1].OldPriceType, u"0"_s);
    EXPECT_EQ(lines[1].NewPriceType, u"0"_s);
    EXPECT_EQ(lines[1].OldDate, qe::OleDate());
    EXPECT_EQ(lines[2].NewQty, u"80"_s);
    EXPECT_EQ(lines[2].NewPriceType, u"含税"_s);
    EXPECT_EQ(lines[2].OldQty, 100);
}

TEST_F(ChangeNoticeLines, DeletingALineAndRenumberingKeepsNumbersDense)
{
    for (const char *item : {"A", "B", "C"}) {
        clsCChangei c = change("1", item);
        c.No = QString::number(item[0] - 'A' + 1);
        ASSERT_EQ(store.AddRecord(c), 1);
    }
    EXPECT_EQ(store.DeleteCChangei(held(change("2", "B"))), 1);
    EXPECT_EQ(store.DeleteCChangei(held(change("7", "B"))), 1); // no such line: still 1
    // UpdateNo finds a line by its item and writes the number: A keeps 1 and C goes from 3 to 2.
    // An invalid error object means success, which is also the answer for an item that is not
    // there.
    int i = 1;
    for (const char *item : {"A", "C"}) {
        clsCChangei c = change("", item);
        c.No = QString::number(i++);
        EXPECT_FALSE(store.UpdateNo(c).isValid());
    }
    EXPECT_EQ(numbers(), u"A=1,C=2"_s);
    EXPECT_FALSE(store.UpdateNo(held(change("5", "Z"))).isValid());

    clsCChangei moved = change("2", "D");
    moved.Remark = u"rewritten"_s;
    EXPECT_EQ(store.UpdateRecord(moved), 1);
    EXPECT_EQ(numbers(), u"A=1,D=2"_s);
    EXPECT_EQ(store.UpdateRecord(held(change("9", "E"))), 0);
    EXPECT_EQ(numbers(), u"A=1,D=2"_s);

    // Neither a line number nor an item is given, and both remaining lines go. A second call finds
    // nothing and gives 0, unlike DeleteCChangei.
    clsCChangei whole = change("", "");
    EXPECT_EQ(store.DeleteRecord(whole), 1);
    EXPECT_EQ(store.DeleteRecord(whole), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ChangeNoticeLines, OldValuesComeFromTheOrderLineByBatchOrLineNumber)
{
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_Price, "
            "F_CurrencyID, F_TaxSort, F_Tax, F_DeliverDate) values "
            "(20240105001, '1000', 1001, 'A', 10, 1.5, 'RMB', null, 17, null), "
            "(20240105001, '2', 1000, 'A', 20, 2.5, 'USD', '含税', 13, '2024-02-01')"_s);
    struct Case {
        // The batch field may carry a batch or a line number. 2 is found as a line number and
        // gives 20; 1000.5 matches nothing, so it is not cut down to 1000.
        double prodNo;
        qint16 result;
        double qty;
    };
    // 1000 is a line number (the batch 1000 would give 20); 1001 a batch (no line 1001).
    for (const Case &c : {Case{1000, 1, 10}, Case{1001, 1, 10}, Case{1000.5, 0, -1}, Case{2, 1, 20},
                          Case{3, 0, -1}}) {
        SCOPED_TRACE(c.prodNo);
        clsCPuri line;
        line.PurNo = order;
        line.ProdNo = c.prodNo;
        line.ItemNo = u"A"_s;
        // No order line holds -1, so finding it afterwards proves that a failed look-up left the
        // quantity alone.
        line.PurQty = -1;
        EXPECT_EQ(store.QueryOldDataView(line), c.result);
        EXPECT_EQ(line.PurQty, c.qty);
        if (c.prodNo == 1000) {
            EXPECT_EQ(line.TaxSort, u"0"_s);
            EXPECT_EQ(line.DeliverDate, qe::OleDate());
            EXPECT_EQ(line.CurrencyID, u"RMB"_s);
        }
    }
}

TEST_F(ChangeNoticeLines, ItemLookUpFillsNameDescriptionAndUnit)
{
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_Unit) values ('A', '螺丝', 'PCS')"_s);
    core::clsEItem item;
    item.ItemNo = u"A"_s;
    // The stored item has no description, and the look-up must replace this old text with an empty
    // one instead of leaving it.
    item.ItemDesc = u"old"_s;
    EXPECT_EQ(store.QueryEItemNo(item), 1);
    EXPECT_EQ(item.ItemName, u"螺丝"_s);
    EXPECT_EQ(item.ItemDesc, u""_s);
    EXPECT_EQ(item.Unit, u"PCS"_s);
    item.ItemNo = u"Z"_s;
    EXPECT_EQ(store.QueryEItemNo(item), 0);
}

TEST_F(ChangeNoticeLines, TooLongRemarkShowsTheLengthMessage)
{
    clsCChangei c = change("1", "A");
    // Too long for the column. The error code is 2, since 0 means that the line already exists.
    c.Remark = QString(500, u'x');
    EXPECT_EQ(store.AddRecord(c), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
}

} // namespace
