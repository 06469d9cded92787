/*
 * Checks the item lines of quotations through clsDataBPricei: adding, changing, deleting and
 * reading them in line order, and collecting the prices quoted for an item. A line is known by its
 * quotation number and item number together. The fixture empties T_BPricei before each test, and
 * quoted() builds the lines. AddRecord gives 1, 0 for a line already there and 2 for an error.
 */
#include "stores/sales/clsDataBPricei.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBPricei;
using qe::test::execute;
using qe::test::scalar;
using salesstore::clsDataBPricei;
using namespace Qt::StringLiterals;

namespace {

clsBPricei quoted(double quotNo, const QString &item, const QString &no, double price)
{
    clsBPricei l;
    l.QuotNo = quotNo;
    l.ItemNo = item;
    l.No = no;
    l.Price = price;
    l.OrdQty = 10;
    l.F_Currency = u"USD"_s;
    l.ProdNo = 5; // never stored
    return l;
}

class QuotationLines : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_BPricei"}); }

    clsDataBPricei store;
    qe::test::MessageRecorder messages;
};

TEST_F(QuotationLines, AddUpdateDelete)
{
    // The apostrophe in the item number must come through the SQL of add, update and lookup
    // unharmed.
    clsBPricei l = quoted(1, u"A'1"_s, u"1"_s, 12.5);
    EXPECT_EQ(store.AddRecord(l), 1);
    // Same quotation and item with another line number: still a duplicate, and the price stays
    // 12.5.
    clsBPricei same = quoted(1, u"A'1"_s, u"2"_s, 99);
    EXPECT_EQ(store.AddRecord(same), 0);
    clsBPricei otherQuotation = quoted(2, u"A'1"_s, u"1"_s, 11);
    EXPECT_EQ(store.AddRecord(otherQuotation), 1);
    EXPECT_EQ(scalar(u"select F_Price from T_BPricei where F_QuotNo = 1"_s).toDouble(), 12.5);

    // An update may move the line to another item and resets the order-line columns.
    execute(u"update T_BPricei set F_ProdNo = 3, F_InQty = 4, F_OutQty = 5, F_Flags = 1"_s);
    // The line is found by the old key, quotation 1 and A'1, and takes its new item from the
    // entity. The ProdNo 5 that quoted() sets is ignored, and the column becomes 0.
    clsBPricei moved = quoted(1, u"B2"_s, u"1"_s, 13);
    EXPECT_EQ(store.UpdateRecord(moved, 1, u"A'1"_s), 1);
    EXPECT_EQ(
        scalar(u"select concat_ws('/', F_ItemNo, F_Price, F_ProdNo, F_InQty, F_OutQty, F_Flags) "
               "from T_BPricei where F_QuotNo = 1"_s)
            .toString(),
        u"B2/13/0/0/0/0"_s);

    EXPECT_EQ(store.UpdateRecord(moved, 1, u"none"_s), 0);
    EXPECT_EQ(messages.messages().size(), 1);
    messages.clear();

    EXPECT_EQ(store.DeleteRecord(moved, 1), 1);
    // Deleting a line that is already gone also gives 1, so the result does not tell whether a row
    // existed. The line left over belongs to quotation 2.
    EXPECT_EQ(store.DeleteRecord(moved, 1), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_BPricei"_s).toInt(), 1);

    clsBPricei tooLong = quoted(3, u"C"_s, u"1"_s, 1);
    tooLong.ItemName = QString(100, u'x');
    EXPECT_EQ(store.AddRecord(tooLong), 2);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
}

TEST_F(QuotationLines, LinesOfAQuotationInLineOrder)
{
    clsBPricei slot;
    slot.ItemNo = u"kept"_s;
    QList<clsBPricei> none;
    EXPECT_EQ(store.QueryBPricei(slot, 1, none), 0);
    EXPECT_EQ(slot.ItemNo, u"kept"_s);

    // The line numbers are texts, yet 10 must come after 2, so the order is by value; sorted as
    // text it would be 1, 10, 2.
    for (const auto &[item, no] :
         {std::pair{u"Z"_s, u"2"_s}, {u"A"_s, u"10"_s}, {u"M"_s, u"1"_s}}) {
        clsBPricei l = quoted(1, item, no, 2);
        ASSERT_EQ(store.AddRecord(l), 1);
    }
    QList<clsBPricei> first(1);
    QList<clsBPricei> second;
    EXPECT_EQ(store.QueryBPricei(slot, 1, first), 1);
    EXPECT_EQ(store.QueryBPricei(slot, 1, second), 1);
    EXPECT_EQ(slot.ItemNo, QString()); // the slot holds no line afterwards
    ASSERT_EQ(first.size(), 4);
    QStringList order;
    for (const clsBPricei &l : second) {
        order << l.ItemNo;
        // The lines come back without their quotation number, which the caller already has.
        EXPECT_EQ(l.QuotNo, 0);
        EXPECT_EQ(l.Price, 2);
    }
    EXPECT_EQ(order, (QStringList{u"M"_s, u"Z"_s, u"A"_s}));
    EXPECT_EQ(first[1].ItemNo, u"M"_s);
}

TEST_F(QuotationLines, DistinctPricesOfAnItem)
{
    // Three quotations with two different prices: 12.5 is quoted twice but listed once, and only
    // the price is filled in.
    for (const auto &[quot, price] : {std::pair{1., 12.5}, {2., 12.5}, {3., 11.}}) {
        clsBPricei l = quoted(quot, u"A"_s, u"1"_s, price);
        ASSERT_EQ(store.AddRecord(l), 1);
    }
    QList<clsBPricei> prices;
    EXPECT_EQ(store.QueryPrice(prices, u"A"_s), 1);
    ASSERT_EQ(prices.size(), 2);
    EXPECT_EQ(QSet<double>({prices[0].Price, prices[1].Price}), QSet<double>({11, 12.5}));
    EXPECT_EQ(prices[0].ItemNo, QString());

    QList<clsBPricei> none;
    EXPECT_EQ(store.QueryPrice(none, u"never"_s), 0);
    EXPECT_TRUE(none.isEmpty());
}

} // namespace
