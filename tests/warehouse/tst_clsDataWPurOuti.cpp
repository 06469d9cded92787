#include "stores/warehouse/clsDataWPurOuti.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCPuri;
using core::clsWPurOuti;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWPurOuti;
using namespace Qt::StringLiterals;

namespace {

QString text(const QString &sql)
{
    return scalar(sql).toString();
}

// Purchase order 1: item A on three batches, item B on one; order 2 is another supplier's.
void purchaseOrders()
{
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Approve, F_Status) values "
            "(1, 'P01', 'boss', 0), (2, 'P02', '', 0)"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_SendQty, "
            "F_Status) values (1, '1', 100, 'A', 10, 10, 1), (1, '2', 300, 'A', 10, 4, 2), "
            "(1, '3', 200, 'A', 10, 6, 2), (1, '4', 100, 'B', 5, 9, 0), "
            "(2, '1', 100, 'A', 5, 5, 0)"_s);
}

// Received quantities and statuses of order 1's lines, in line order, and its header status.
QString order1()
{
    return text(u"select concat(group_concat(concat(F_SendQty, ':', F_Status) order by F_No), "
                "' h', (select F_Status from T_CPurh where F_PurNo = 1)) "
                "from T_CPuri where F_PurNo = 1"_s);
}

clsWPurOuti returnLine(const QString &no, qint16 type, double qty)
{
    clsWPurOuti l;
    l.BackNo = 20240305001;
    l.No = no;
    l.PurNo = 1;
    l.ItemNo = u"A"_s;
    l.SItemNo = u"A'"_s;
    l.F_Type = u"原料"_s;
    l.BackType = type;
    l.PlaceID = u"W1"_s;
    l.BackQty = qty;
    return l;
}

class PurchaseReturnLines : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Lines carried over from older data may hold no second item number.
        execute(u"alter table T_WPurOuti modify F_SItemNo varchar(100) null"_s);
    }
    void SetUp() override
    {
        qe::test::clearTables(
            {"T_WPurOuti", "T_CPuri", "T_CPurh", "T_WStockQtyi", "T_WStockQtyh", "T_EItem"});
        purchaseOrders();
    }

    clsDataWPurOuti store;
    qe::test::MessageRecorder messages;
};

TEST_F(PurchaseReturnLines, ReceivedQuantityAdjustment)
{
    struct Case {
        const char *name;
        const char *item;
        double qty;
        qint16 result;
        QString after; // order 1 lines 1-4 and header
        QString lastNo;
    };
    const Case cases[] = {
        {"newest batch first", "A", 7, 1, u"10:1,0:2,3:2,9:1 h2"_s, u"3"_s},
        {"more than received", "A", 50, 1, u"0:2,0:2,0:2,9:1 h2"_s, u"1"_s},
        {"negative raises only the newest batch", "A", -20, 1, u"10:1,24:1,6:2,9:1 h2"_s, u"2"_s},
        {"zero stores the first line", "A", 0, 1, u"10:1,4:2,6:2,9:1 h2"_s, u"2"_s},
        {"fully received order", "B", -1, 1, u"10:1,4:2,6:2,10:1 h2"_s, u"4"_s},
        {"no line of the item", "C", 5, 0, u"10:1,4:2,6:2,9:0 h0"_s, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        clsCPuri e;
        e.PurNo = 1;
        e.ItemNo = QString::fromLatin1(c.item);
        EXPECT_EQ(store.UpdateCPuriSendQty(e, c.qty), c.result);
        EXPECT_EQ(order1(), c.after);
        EXPECT_EQ(e.No, c.lastNo);
    }
    EXPECT_EQ(text(u"select F_SendQty from T_CPuri where F_PurNo = 2"_s), u"5"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PurchaseReturnLines, DeletingGivesBackWhatWasReturnedAfterStockIn)
{
    clsWPurOuti l1 = returnLine(u"1"_s, 2, 3);
    clsWPurOuti l2 = returnLine(u"2"_s, 2, 2);
    clsWPurOuti l3 = returnLine(u"3"_s, 1, 50);
    clsWPurOuti other = returnLine(u"1"_s, 2, 1);
    other.BackNo = 20240305002;
    for (clsWPurOuti *l : {&l1, &l2, &l3, &other})
        ASSERT_EQ(store.AddRecord(*l), 1);
    EXPECT_EQ(store.AddRecord(l1), 0);

    EXPECT_EQ(store.DeleteWPurOuti(l3), 1); // before stock-in: nothing to give back
    EXPECT_EQ(order1(), u"10:1,4:2,6:2,9:0 h0"_s);
    EXPECT_EQ(store.DeleteWPurOuti(l1), 1);
    EXPECT_EQ(order1(), u"10:1,7:2,6:2,9:1 h2"_s);
    EXPECT_EQ(store.DeleteRecord(l2), 1);
    EXPECT_EQ(order1(), u"10:1,9:2,6:2,9:1 h2"_s);
    EXPECT_EQ(scalar(u"select count(*) from T_WPurOuti"_s).toInt(), 1);

    // A note of returns before stock-in only changes no purchase line.
    clsWPurOuti before = returnLine(u"1"_s, 1, 5);
    ASSERT_EQ(store.AddRecord(before), 1);
    EXPECT_EQ(store.DeleteRecord(before), 1);
    EXPECT_EQ(order1(), u"10:1,9:2,6:2,9:1 h2"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PurchaseReturnLines, RewritingALineMovesItsStock)
{
    execute(
        u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A', 'W1', 100)"_s);
    execute(u"insert into T_WStockQtyh (F_ItemNo, F_NoPoStockQty) values ('A', 40)"_s);
    const auto stock = [] {
        return text(u"select concat((select group_concat(concat(F_ItemNo, '@', F_PlaceID, '=', "
                    "F_StockQty) order by F_ItemNo, F_PlaceID) from T_WStockQtyi), ' ', "
                    "(select group_concat(concat(F_ItemNo, '=', F_NoPoStockQty) order by "
                    "F_ItemNo) from T_WStockQtyh))"_s);
    };
    clsWPurOuti l = returnLine(u"1"_s, 2, 5);
    ASSERT_EQ(store.AddRecord(l), 1);

    clsWPurOuti missing = returnLine(u"9"_s, 2, 5);
    EXPECT_EQ(store.UpdateRecord(missing), 0);
    EXPECT_EQ(store.UpdateRecord(l), 1);
    EXPECT_EQ(stock(), u"A@W1=100 A=40"_s);

    l.BackQty = 8;
    l.PlaceID = u"W2"_s;
    l.ItemNo = u"B"_s;
    l.Remark = u"换货"_s;
    EXPECT_EQ(store.UpdateRecord(l), 1);
    EXPECT_EQ(stock(), u"A@W1=105,B@W2=-8 A=45,B=-8"_s);
    EXPECT_EQ(text(u"select F_LastDay = curdate() from T_WStockQtyi where F_ItemNo = 'B'"_s),
              u"1"_s);

    // Returned before stock-in now: the line gives back what it took and takes nothing.
    l.BackType = 1;
    l.BackQty = 1;
    EXPECT_EQ(store.UpdateRecord(l), 1);
    EXPECT_EQ(stock(), u"A@W1=105,B@W2=0 A=45,B=0"_s);
    EXPECT_EQ(text(u"select concat_ws('/', F_ItemNo, F_PlaceID, F_BackQty, F_BackType, F_Remark) "
                   "from T_WPurOuti"_s),
              u"B/W2/1/1/换货"_s);

    // Returned after stock-in again: only the new quantity is taken.
    l.BackType = 2;
    l.BackQty = 3;
    EXPECT_EQ(store.UpdateRecord(l), 1);
    EXPECT_EQ(stock(), u"A@W1=105,B@W2=-3 A=45,B=-3"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PurchaseReturnLines, ReadsCountsAndRenumbering)
{
    clsWPurOuti lines3[] = {returnLine(u"10"_s, 2, 4), returnLine(u"2"_s, 2, 3),
                            returnLine(u"1"_s, 1, 7)};
    // Lines 1 and 2 share their purchase order, item and place.
    lines3[0].PlaceID = u"W2"_s;
    for (clsWPurOuti &l : lines3)
        ASSERT_EQ(store.AddRecord(l), 1);
    execute(u"update T_WPurOuti set F_SItemNo = null where F_No = '1'"_s);

    QList<clsWPurOuti> lines{clsWPurOuti()};
    EXPECT_EQ(store.QueryRecord(lines, 20240305001), 1);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1].BackQty, 7);
    EXPECT_EQ(lines[1].SItemNo, u"0"_s);
    EXPECT_EQ(lines[2].SItemNo, u"A'"_s);
    EXPECT_EQ(lines[1].No, QString());
    EXPECT_EQ(lines[3].BackQty, 4);
    EXPECT_EQ(lines[3].F_Type, u"原料"_s);
    EXPECT_EQ(store.QueryRecord(lines, 1), 0);
    EXPECT_EQ(lines.size(), 4);

    clsWPurOuti read;
    read.BackNo = 20240305001;
    read.No = u"2"_s;
    EXPECT_EQ(store.QueryBackQty(read), 1);
    EXPECT_EQ(read.BackQty, 3);

    clsWPurOuti sum = returnLine(QString(), 0, 0);
    EXPECT_EQ(store.getAllPurOutNoQtySum(sum), 0);
    EXPECT_EQ(sum.BackQty, 7);
    sum.ItemNo = u"Z"_s;
    EXPECT_EQ(store.getAllPurOutNoQtySum(sum), 0);
    EXPECT_EQ(sum.BackQty, 0);
    EXPECT_EQ(store.QueryByPurNo(1), 3);
    EXPECT_EQ(store.QueryByPurNo(2), 0);

    // Only the line of its own number takes the new one.
    clsWPurOuti renumber = returnLine(u"5"_s, 2, 0);
    EXPECT_FALSE(store.UpdateNo(renumber, u"2"_s).isValid());
    EXPECT_EQ(text(u"select group_concat(F_No order by F_No) from T_WPurOuti"_s), u"1,10,5"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PurchaseReturnLines, ReceivedQuantityForTheCheckAndItemLookUp)
{
    struct Case {
        double purNo;
        const char *item;
        const char *provider;
        double sendQty;
    };
    const Case cases[] = {
        {1, "A", "P01", 20}, {1, "A", "P02", 0}, {2, "A", "P02", 0}, {1, "Z", "P01", 0}};
    for (const Case &c : cases) {
        clsCPuri e;
        e.PurNo = c.purNo;
        e.ItemNo = QString::fromLatin1(c.item);
        e.SendQty = -1;
        EXPECT_EQ(store.getByCPurNoAndItemNoInStockQtySum(e, QString::fromLatin1(c.provider)), 0);
        EXPECT_EQ(e.SendQty, c.sendQty);
    }

    execute(u"insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_Unit, F_PlaceID, "
            "F_QCheckerID) values ('A', '原料', '螺丝', 'pcs', 'W1', 'QC1')"_s);
    core::clsEItem item;
    item.ItemNo = u"A"_s;
    EXPECT_EQ(store.QueryEItemNo(item), 1);
    EXPECT_EQ(item.ItemName + item.Unit + item.PlaceID + item.QCheckerID, u"螺丝pcsW1QC1"_s);
    core::clsEItem none;
    none.ItemNo = u"Z"_s;
    none.ItemName = u"kept"_s;
    EXPECT_EQ(store.QueryEItemNo(none), 0);
    EXPECT_EQ(none.ItemName, u"kept"_s);
}

TEST_F(PurchaseReturnLines, TooLongTextShowsTheLengthMessage)
{
    clsWPurOuti l = returnLine(u"1"_s, 2, 1);
    l.Remark = QString(300, u'x');
    EXPECT_EQ(store.AddRecord(l), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
}

} // namespace
