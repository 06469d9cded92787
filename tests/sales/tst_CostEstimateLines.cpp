/*
 * Tests the stores for the part and wage lines of a cost estimate, each line keyed by estimate
 * number plus item. Both tests take a line through add, duplicate, lookup, update and delete, and
 * then try a text too long for its column. An add answers 1 stored, 2 exists, 0 failed; update and
 * delete answer 1 done, 2 no such line; a query answers 1 found, 0 nothing.
 */
#include "stores/sales/clsDataBCosti.h"
#include "stores/sales/clsDataBCosts.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBCosti;
using core::clsBCosts;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

const QString tooLong = u"你输入的内容超过了允许长度，请检查"_s;

class CostEstimateLines : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_BCosti", "T_BCosts"}); }
    qe::test::MessageRecorder messages;
};

clsBCosti part(double est, const QString &item, double dosage)
{
    clsBCosti p;
    p.EstNo = est;
    p.ItemNo = item;
    p.Dosage = dosage;
    p.CurrencyID = u"RMB"_s;
    p.CostPrice = 2;
    return p;
}

clsBCosts wage(double est, const QString &item, double amount)
{
    clsBCosts w;
    w.EstNo = est;
    w.WageItem = item;
    w.Wage = amount;
    return w;
}

TEST_F(CostEstimateLines, PartLines)
{
    salesstore::clsDataBCosti store;
    // The apostrophe in the item would break a statement that pasted the text in unescaped, so
    // every operation on this key tests that too.
    clsBCosti p = part(1, u"P'1"_s, 3);
    EXPECT_EQ(store.AddRecord(p), 1);
    clsBCosti again = part(1, u"P'1"_s, 9);
    EXPECT_EQ(store.AddRecord(again), 2);
    clsBCosti otherEstimate = part(2, u"P'1"_s, 4);
    EXPECT_EQ(store.AddRecord(otherEstimate), 1);

    // Only the key is filled in; the query must supply the other fields.
    clsBCosti lookup;
    lookup.EstNo = 1;
    lookup.ItemNo = u"P'1"_s;
    EXPECT_EQ(store.QueryByEstNo(lookup), 1);
    EXPECT_EQ(lookup.Dosage, 3);
    EXPECT_EQ(lookup.CurrencyID, u"RMB"_s);

    // This record was refused as a duplicate, but its key matches the stored line, so the update
    // writes its dosage 9 and waste 0.5 there.
    again.Waste = 0.5;
    EXPECT_EQ(store.UpdateRecord(again), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_Dosage, F_Waste) from T_BCosti where F_EstNo = 1"_s)
                  .toString(),
              u"9/0.5"_s);
    clsBCosti missing = part(1, u"none"_s, 1);
    missing.Price = 7;
    EXPECT_EQ(store.UpdateRecord(missing), 2);
    EXPECT_EQ(store.DeleteRecord(missing), 2);
    EXPECT_EQ(store.QueryByEstNo(missing), 0);
    EXPECT_EQ(missing.Price, 7);

    // The list starts with one blank element: QueryAll appends to what it is given, so the line
    // found lands at index 1.
    QList<clsBCosti> lines(1);
    EXPECT_EQ(store.QueryAll(lines, 1), 1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].ItemNo, u"P'1"_s);
    EXPECT_EQ(lines[1].CostPrice, 2);
    QList<clsBCosti> none;
    EXPECT_EQ(store.QueryAll(none, 9), 0);
    EXPECT_TRUE(none.isEmpty());

    // The stored dosage is now 9 while p still says 3, so the delete goes by key alone. Estimate 2
    // keeps its line with the same item.
    EXPECT_EQ(store.DeleteRecord(p), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_BCosti"_s).toInt(), 1);
    // Checked before the overlong item, whose refusal is the only message expected. Existing,
    // missing and empty results are reported by their codes alone.
    EXPECT_TRUE(messages.messages().isEmpty());

    clsBCosti longItem = part(3, QString(61, u'x'), 1);
    EXPECT_EQ(store.AddRecord(longItem), 0);
    EXPECT_EQ(messages.texts(), QStringList{tooLong});
}

TEST_F(CostEstimateLines, WageLines)
{
    salesstore::clsDataBCosts store;
    clsBCosts w = wage(1, u"车工"_s, 1.5);
    EXPECT_EQ(store.AddRecord(w), 1);
    clsBCosts empty = wage(1, QString(), 0.2); // an empty wage item is a key like any other
    EXPECT_EQ(store.AddRecord(empty), 1);
    clsBCosts again = wage(1, u"车工"_s, 9);
    EXPECT_EQ(store.AddRecord(again), 2);

    clsBCosts lookup = wage(1, u"车工"_s, 0);
    EXPECT_EQ(store.QueryByEstNoWage(lookup), 1);
    EXPECT_EQ(lookup.Wage, 1.5);
    EXPECT_EQ(store.UpdateRecord(again), 1);
    // The same record is queried again, so the 1.5 from the first lookup must be replaced by the
    // updated 9.
    EXPECT_EQ(store.QueryByEstNoWage(lookup), 1);
    EXPECT_EQ(lookup.Wage, 9);

    clsBCosts missing = wage(1, u"none"_s, 4);
    EXPECT_EQ(store.UpdateRecord(missing), 2);
    EXPECT_EQ(store.DeleteRecord(missing), 2);
    EXPECT_EQ(store.QueryByEstNoWage(missing), 0);
    EXPECT_EQ(missing.Wage, 4);

    QList<clsBCosts> lines;
    EXPECT_EQ(store.QueryByEstNo(lines, 1), 1);
    // The line with the empty wage item counts as well.
    EXPECT_EQ(lines.size(), 2);
    QList<clsBCosts> none;
    EXPECT_EQ(store.QueryByEstNo(none, 9), 0);
    EXPECT_TRUE(none.isEmpty());

    EXPECT_EQ(store.DeleteRecord(w), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
    clsBCosts longItem = wage(1, QString(30, u'x'), 1);
    EXPECT_EQ(store.UpdateRecord(longItem), 2); // no such line: nothing to refuse
    EXPECT_EQ(store.AddRecord(longItem), 0);
    // One message for two calls: the add reported the overlong text, the update before it stayed
    // silent.
    EXPECT_EQ(messages.texts(), QStringList{tooLong});
}

} // namespace
