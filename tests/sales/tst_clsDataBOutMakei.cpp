/*
 * Drives the store of outsourcing order lines against a real database, where a line is known by
 * its order number and batch number together. The tests cover writing, reading and listing lines,
 * then two calculations: the quantity of a batch still open, and the quantity of a source document
 * still left to put up for inspection. Raw SQL fills the order, purchase and waiting tables these
 * calculations draw on. Records double as input and output, so many checks preset a field and see
 * whether the call overwrote it or left it alone.
 */
#include "stores/sales/clsDataBOutMakei.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBOutMakei;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

const QString tooLong = u"你输入的内容超过了允许长度，请检查"_s;
const qe::OleDate march5 = qe::OleDate::fromDate(QDate(2024, 3, 5));

// InQty and InDate are filled although adding a line does not store them, which lets the first
// test see that they are left out.
clsBOutMakei line(double order, double batch, double quantity = 30)
{
    clsBOutMakei l;
    l.OrderOutNo = order;
    l.ProdNo = batch;
    l.ItemNo = u"P1"_s;
    l.ItemName = u"Frame"_s;
    l.OrdoutQty = quantity;
    l.Price = 2.5;
    l.CurrencyID = u"USD"_s;
    l.DeliverDate = march5;
    l.Ename = u"coat"_s;
    l.InQty = 7;
    l.InDate = march5;
    return l;
}

class OutsourcingLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        // More than the line table is emptied, because the quantity calculations also read
        // customer orders, notices, purchases and waiting lines, and leftovers would change their
        // sums.
        qe::test::clearTables({"T_BOutMakei", "T_BOutMakeh", "T_POrder", "T_BOrderi",
                               "T_MMakePlanh", "T_WItemh", "T_WItemi", "T_CPurh", "T_CPuri"});
    }

    // Works on a copy, so the caller's line stays as it was whatever AddRecord does to its
    // argument.
    void add(const clsBOutMakei &l)
    {
        clsBOutMakei copy = l;
        ASSERT_EQ(store.AddRecord(copy), 1);
    }

    salesstore::clsDataBOutMakei store;
    qe::test::MessageRecorder messages;
};

TEST_F(OutsourcingLines, AddLeavesTheReceiptUnwrittenAndRefusesASecondLineOfTheBatch)
{
    add(line(1, 100));
    // The record carried 7 received on 5 March, yet the row holds quantity 0 and the zero date
    // 1899-12-30: a new line has no receipt.
    EXPECT_EQ(scalar(u"select concat_ws('/', F_InQty, F_InDate, F_Ename, F_OrdoutQty) "
                     "from T_BOutMakei"_s)
                  .toString(),
              u"0/1899-12-30 00:00:00/coat/30"_s);
    // Same order and batch with quantity 99: the answer is 0, without a message, and the stored 30
    // stays.
    clsBOutMakei again = line(1, 100, 99);
    EXPECT_EQ(store.AddRecord(again), 0);
    EXPECT_EQ(scalar(u"select F_OrdoutQty from T_BOutMakei"_s).toDouble(), 30);

    // A batch not used yet, so that the failure comes from the long remark and not from the
    // duplicate check.
    clsBOutMakei wide = line(1, 101);
    wide.Remark = QString(500, u'r');
    EXPECT_EQ(store.AddRecord(wide), 2);
    EXPECT_EQ(messages.texts(), QStringList{tooLong});
    EXPECT_EQ(scalar(u"select count(*) from T_BOutMakei"_s).toInt(), 1);
}

TEST_F(OutsourcingLines, ReadChangeAndWriteBackKeepsTheOtherColumns)
{
    add(line(1, 100));
    // Just the two keys are set; the read has to fill in the rest, since the same record is
    // written back below.
    clsBOutMakei read;
    read.OrderOutNo = 1;
    read.ProdNo = 100;
    ASSERT_EQ(store.ChkProdNobyOrderOutNo(read), 1);
    EXPECT_EQ(read.InQty, 0);
    EXPECT_EQ(read.Ename, u"coat"_s);
    read.InQty = 12;
    read.InDate = march5;
    read.Status = 1;
    // The columns the receipt does not concern. If the read skipped one of them and the update
    // then wrote the blank, the two strings would differ.
    const QString before =
        scalar(u"select concat_ws('/', F_ItemNo, F_ItemName, F_Price, F_CurrencyID, "
               "F_DeliverDate, F_Ename, F_OrdoutQty) from T_BOutMakei"_s)
            .toString();
    EXPECT_EQ(store.UpdateRecord(read, read.OrderOutNo, read.ProdNo), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_ItemNo, F_ItemName, F_Price, F_CurrencyID, "
                     "F_DeliverDate, F_Ename, F_OrdoutQty) from T_BOutMakei"_s)
                  .toString(),
              before);
    EXPECT_EQ(
        scalar(u"select concat_ws('/', F_InQty, F_InDate, F_Status) from T_BOutMakei"_s).toString(),
        u"12/2024-03-05 00:00:00/1"_s);

    // No line has batch 999: the read answers 0 and leaves the record as it was, and the update
    // answers 0 as well.
    clsBOutMakei elsewhere = line(1, 999);
    elsewhere.Ename = u"kept"_s;
    EXPECT_EQ(store.ChkProdNobyOrderOutNo(elsewhere), 0);
    EXPECT_EQ(elsewhere.Ename, u"kept"_s);
    EXPECT_EQ(store.UpdateRecord(elsewhere, 1, 999), 0);

    // The record's keys move the line to another batch.
    clsBOutMakei moved = line(1, 200);
    // The arguments name the stored line, batch 100, while the record supplies the new batch 200.
    EXPECT_EQ(store.UpdateRecord(moved, 1, 100), 1);
    EXPECT_EQ(scalar(u"select F_ProdNo from T_BOutMakei"_s).toDouble(), 200);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OutsourcingLines, ListsByOrderAndByBatch)
{
    // Added out of order on purpose, so that the sorted lists below cannot come from the order of
    // insertion.
    add(line(2, 300));
    add(line(1, 300));
    add(line(1, 100));
    add(line(1, 200));

    // Both start filled: the list must keep its entry and have the three lines appended, and the
    // slot must be cleared once lines are found.
    clsBOutMakei slot = line(9, 9);
    QList<clsBOutMakei> lines{line(0, 1)};
    EXPECT_EQ(store.QueryBOutMakei(slot, 1, lines), 1);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].ProdNo, 1);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(lines[i].ProdNo, 100 * i); // in batch order, for the grid rows they pair with
        // This list does not fill in the order number; the caller knows it already, having asked
        // by it.
        EXPECT_EQ(lines[i].OrderOutNo, 0);
        EXPECT_EQ(lines[i].ItemName, u"Frame"_s);
    }
    EXPECT_EQ(slot.ProdNo, 0);
    EXPECT_EQ(slot.ItemNo, QString());

    clsBOutMakei untouched = line(9, 9);
    QList<clsBOutMakei> none;
    EXPECT_EQ(store.QueryBOutMakei(untouched, 7, none), 0);
    // With no lines found the slot keeps its values, in contrast to the call above.
    EXPECT_EQ(untouched.ProdNo, 9);
    EXPECT_EQ(store.QueryByProdNo(none, 555), 0);
    EXPECT_TRUE(none.isEmpty());

    QList<clsBOutMakei> batch;
    EXPECT_EQ(store.QueryByProdNo(batch, 300), 1);
    ASSERT_EQ(batch.size(), 2);
    EXPECT_EQ(batch[0].OrderOutNo, 1);
    EXPECT_EQ(batch[1].OrderOutNo, 2);

    clsBOutMakei which;
    which.ProdNo = 300;
    EXPECT_EQ(store.DeleteRecord(1, which), 1);
    which.ProdNo = 777;
    // Deleting a line that does not exist also answers 1, so the result does not say whether a row
    // was removed. Of the four lines one is gone, which leaves three.
    EXPECT_EQ(store.DeleteRecord(1, which), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_BOutMakei"_s).toInt(), 3);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OutsourcingLines, NullColumnsReadAsEmptyValues)
{
    execute(u"alter table T_BOutMakei modify F_Status smallint null, "
            "modify F_DeliverDate datetime null, modify F_InDate datetime null, "
            "modify F_Remark varchar(199) null, modify F_Price double null"_s);
    execute(u"insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_Status, F_DeliverDate, F_InDate, "
            "F_Remark, F_Price) values (1, 100, null, null, null, null, null)"_s);
    // Starts with a price and both dates filled, so nulls must overwrite them and not leave old
    // values standing.
    clsBOutMakei copied = line(1, 100);
    ASSERT_EQ(store.ChkProdNobyOrderOutNo(copied), 1);
    QList<clsBOutMakei> listed;
    ASSERT_EQ(store.QueryByProdNo(listed, 100), 1);
    clsBOutMakei slot;
    // Appends to the list already holding one entry, so the loop below checks the three ways of
    // reading a line: into a record, by batch and by order.
    ASSERT_EQ(store.QueryBOutMakei(slot, 1, listed), 1);
    ASSERT_EQ(listed.size(), 2);
    for (const clsBOutMakei &l : {copied, listed[0], listed[1]}) {
        EXPECT_EQ(l.Status, 0);
        EXPECT_TRUE(l.DeliverDate.isZero());
        EXPECT_TRUE(l.InDate.isZero());
        EXPECT_EQ(l.Remark, QString());
        EXPECT_EQ(l.Price, 0);
    }
}

// Open quantity is the ordered quantity minus what is on outsourcing lines plus F_BKQty. The cases
// build on one another, as nothing is cleared between them: 0, then 100, 100 - 30 = 70, 70 + 4 =
// 74, and 74 - 90 = -16. The result is not cut off at zero, and a line with status 1 counts too.
TEST_F(OutsourcingLines, OpenQuantityOfABatch)
{
    struct Case {
        const char *arrange;
        double open;
    } const cases[] = {
        {"", 0},
        {"insert into T_POrder (F_ProdNo, F_OrdQty) values (100, 100)", 100},
        {"insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_OrdoutQty, F_Status) "
         "values (1, 100, 30, 1)",
         70},
        {"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_BKQty) values (5, '1', 100, 4)", 74},
        {"insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_OrdoutQty) values (2, 100, 90)", -16},
    };
    for (const Case &c : cases) {
        if (*c.arrange)
            execute(QString::fromUtf8(c.arrange));
        clsBOutMakei batch;
        batch.ProdNo = 100;
        // A marker value: even a batch without an order must be set, to 0.
        batch.OrdoutQty = 12345;
        EXPECT_EQ(store.ChkInputCount(batch), 1);
        EXPECT_EQ(batch.OrdoutQty, c.open) << c.arrange;
    }
}

// The kind selects the source: 1 a notice, 2 an outsourcing line, 3 a purchase line. What is left
// is the source's quantity minus what already waits for inspection. Result 1 means something is
// left, 2 that no fitting source was found or nothing is left, and 0 here that the kind is not
// known.
TEST_F(OutsourcingLines, PendingInspectionSources)
{
    // The 999 in F_ProdQty must not be used; the calculation starts from the ordered 40.
    execute(u"insert into T_MMakePlanh (F_WoNo, F_ItemNo, F_ProdNo, F_OrdQty, F_ProdQty) "
            "values (11, 'M1', 500, 40, 999)"_s);
    execute(u"insert into T_BOutMakeh (F_OrderOutNo, F_ProviderNo, F_Approve) "
            "values (21, 'S1', 'boss'), (22, 'S1', ''), (23, 'S2', 'boss')"_s);
    // One line that qualifies, 21/600, and three that each miss one condition: closed, order not
    // approved, other supplier.
    execute(u"insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, F_OrdoutQty, F_Status) "
            "values (21, 600, 'O1', 50, 0), (21, 601, 'O1', 50, 1), (22, 600, 'O1', 50, 0), "
            "(23, 600, 'O1', 50, 0)"_s);
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Approve, F_Status) "
            "values (31, 'S1', 'boss', 2), (32, 'S1', 'boss', 1)"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Status, F_ProdNo) "
            "values (31, '1', 'C1', 20, 2, 700), (31, '2', 'C2', 20, 1, 701), "
            "(32, '1', 'C1', 20, 2, 702)"_s);
    // Waiting: 15 of the notice under kind 1, 15 of outsourcing line 21/600 under kind 2, and
    // 20 of purchase 31/C1 under any kind.
    execute(u"insert into T_WItemh (F_WaitTestNo, F_QType) values (1, 1), (2, 2), (3, 1)"_s);
    // The two rows with 100 carry the other kind. If they were counted, 40 and 50 would be
    // exceeded and the result would be 2 instead of 1.
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_ItemNo, F_ProdNo, F_WoNo, "
            "F_OrderOutNo, F_PurNo, F_WaitQty) values "
            "(1, '1', 'M1', 500, 11, 0, 0, 15), (2, '1', 'M1', 500, 11, 0, 0, 100), "
            "(2, '2', 'O1', 600, 0, 21, 0, 15), (1, '2', 'O1', 600, 0, 21, 0, 100), "
            "(3, '3', 'C1', 0, 0, 0, 31, 8), (2, '3', 'C1', 0, 0, 0, 31, 12)"_s);

    struct Case {
        qint16 kind;
        double number;
        double batch;
        QString item;
        QString supplier;
        qint16 result;
        double left; // OrdoutQty afterwards
    } const cases[] = {
        {1, 11, 0, QString(), QString(), 1, 25},
        {1, 12, 0, QString(), QString(), 2, -1},
        {2, 21, 600, QString(), u"S1"_s, 1, 35},
        {2, 21, 601, QString(), u"S1"_s, 2, -1}, // line closed
        {2, 22, 600, QString(), u"S1"_s, 2, -1}, // not approved
        {2, 23, 600, QString(), u"S1"_s, 2, -1}, // another outsourcer
        {3, 31, 0, u"C2"_s, u"S1"_s, 2, -1},     // line not open
        {3, 32, 0, u"C1"_s, u"S1"_s, 2, -1},     // order not open
        {3, 31, 0, u"C1"_s, u"S2"_s, 2, -1},
        {0, 11, 0, QString(), QString(), 0, -1},
        {4, 11, 0, QString(), QString(), 0, -1},
    };
    for (const Case &c : cases) {
        clsBOutMakei e;
        e.OrderOutNo = c.number;
        e.ProdNo = c.batch;
        e.ItemNo = c.item;
        // For kinds 2 and 3 the supplier number is handed over in CustNo.
        e.CustNo = c.supplier;
        e.OrdoutQty = -1;
        EXPECT_EQ(store.QueryProdNo(e, c.kind), c.result) << c.kind << " " << c.number;
        EXPECT_EQ(e.OrdoutQty, c.left) << c.kind << " " << c.number;
    }

    clsBOutMakei notice;
    notice.OrderOutNo = 11;
    ASSERT_EQ(store.QueryProdNo(notice, 1), 1);
    EXPECT_EQ(notice.ItemNo, u"M1"_s);
    EXPECT_EQ(notice.ProdNo, 500);
    // Nothing left: the notice's item and batch are filled all the same.
    execute(u"update T_WItemi set F_WaitQty = 40 where F_WaitTestNo = 1 and F_No = '1'"_s);
    clsBOutMakei full;
    full.OrderOutNo = 11;
    EXPECT_EQ(store.QueryProdNo(full, 1), 2);
    EXPECT_EQ(full.ItemNo, u"M1"_s);
    EXPECT_EQ(full.ProdNo, 500);

    // Purchase: waiting lines of every kind count; exactly used up is nothing left.
    clsBOutMakei purchase;
    purchase.OrderOutNo = 31;
    purchase.ItemNo = u"C1"_s;
    purchase.CustNo = u"S1"_s;
    // 8 and 12 wait under different kinds, so 20 - 20 leaves nothing. Unlike the notice above, the
    // purchase then does not fill in the batch.
    execute(u"update T_CPuri set F_PurQty = 20 where F_PurNo = 31"_s);
    EXPECT_EQ(store.QueryProdNo(purchase, 3), 2);
    EXPECT_EQ(purchase.ProdNo, 0);
    // Now 26 - 20 = 6 is left, and the batch 700 of the purchase line is filled in.
    execute(u"update T_CPuri set F_PurQty = 26 where F_PurNo = 31"_s);
    EXPECT_EQ(store.QueryProdNo(purchase, 3), 1);
    EXPECT_EQ(purchase.OrdoutQty, 6);
    EXPECT_EQ(purchase.ProdNo, 700);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OutsourcingLines, LookupErrorUsesTheStopBox)
{
    execute(u"rename table T_WItemi to T_WItemi_parked"_s);
    // The notice exists, so the 0 below comes from the failed reading of the waiting lines; a
    // missing notice would give 2.
    execute(u"insert into T_MMakePlanh (F_WoNo, F_ItemNo, F_ProdNo, F_OrdQty) "
            "values (11, 'M1', 500, 40)"_s);
    clsBOutMakei e;
    e.OrderOutNo = 11;
    EXPECT_EQ(store.QueryProdNo(e, 1), 0);
    execute(u"rename table T_WItemi_parked to T_WItemi"_s);
    ASSERT_EQ(messages.messages().size(), 1);
    // This lookup reports errors with its own title and the critical icon, while the other methods
    // use the information box tested next.
    EXPECT_EQ(messages.messages()[0].title, u"错误提示"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
}

TEST_F(OutsourcingLines, ErrorsShowTheErrorsTextAndGiveTheirCodes)
{
    add(line(1, 100));
    // Needed for the last check, where 100 ordered minus 30 on the line gives 70.
    execute(u"insert into T_POrder (F_ProdNo, F_OrdQty) values (100, 100)"_s);
    execute(u"rename table T_BOutMakei to T_BOutMakeiAway"_s);
    clsBOutMakei e = line(1, 100);
    e.OrdoutQty = 12345;
    QList<clsBOutMakei> list;
    // The seven calls fail with 2 and show one message apiece; the braced list runs them in the
    // order written.
    const qint16 results[] = {
        store.QueryByProdNo(list, 100), store.QueryBOutMakei(e, 1, list), store.AddRecord(e),
        store.UpdateRecord(e, 1, 100),  store.DeleteRecord(1, e),         store.ChkInputCount(e),
        store.ChkProdNobyOrderOutNo(e),
    };
    // Renamed back before the checks, so that an ASSERT failing below cannot leave later tests
    // without the table.
    execute(u"rename table T_BOutMakeiAway to T_BOutMakei"_s);
    for (size_t i = 0; i < std::size(results); ++i)
        EXPECT_EQ(results[i], 2) << i;
    ASSERT_EQ(messages.messages().size(), std::size(results));
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_TRUE(m.text.contains(u"doesn't exist"_s)) << m.text.toStdString();
    }
    // A failed calculation must leave the quantity alone: a 0 here could be taken for a batch with
    // nothing open.
    EXPECT_EQ(e.OrdoutQty, 12345);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(store.ChkInputCount(e), 1);
    EXPECT_EQ(e.OrdoutQty, 70);
}

} // namespace
