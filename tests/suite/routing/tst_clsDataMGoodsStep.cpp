/*
 * Checks the store of routing steps, rows of t_MGoodsStep addressed by item code and step code
 * together. Before each test the fixture empties the table with SQL and adds four steps through
 * the store: S10 for P2, and S10, S20 and S30 for P1. The tests compare return values with the
 * table's content and the recorded messages. A taken or missing pair answers 0 without a message,
 * whereas a text too long for its column answers 2 and shows one.
 */
#include "stores/suite/routing/clsDataMGoodsStep.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using qe::test::MessageRecorder;
using suite::clsMGoodsStep;
using suitestore::clsDataMGoodsStep;

namespace {

// A routing step with every column set, so a round trip shows each one.
clsMGoodsStep step(const QString &item, const QString &code)
{
    clsMGoodsStep s;
    s.ItemCode = item;
    s.StepCode = code;
    s.DepartCode = u"D1"_s;
    s.AotoCode = u"M1"_s;
    // The ten figures from here to AotoCost are all different, so two columns swapped on the way
    // to or from the table would show up.
    s.WorkPhour = 1;
    s.WorkNum = 2;
    s.WorkThour = 3;
    s.WorkEff = 4;
    s.WorkCost = 5;
    s.AotoPhour = 6;
    s.AotoNum = 7;
    s.AotoThour = 8;
    s.AotoEff = 9;
    s.AotoCost = 10;
    s.StepType = u"计件"_s;
    s.Key = 1;
    s.Remark = u"备注"_s;
    return s;
}

// A code the query did not fill stays empty in the text: P1/ means only the item was read, /S10
// only the step, and / neither.
QStringList items(const QList<clsMGoodsStep> &list)
{
    QStringList out;
    for (const clsMGoodsStep &s : list)
        out << s.ItemCode + u"/"_s + s.StepCode;
    return out;
}

class Routing : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::execute(u"delete from t_MGoodsStep"_s);
        // P2 goes in before P1, so insertion order cannot pass for code order in the item list.
        for (auto [item, code] : {std::pair{u"P2"_s, u"S10"_s},
                                  {u"P1"_s, u"S10"_s},
                                  {u"P1"_s, u"S20"_s},
                                  {u"P1"_s, u"S30"_s}}) {
            auto s = step(item, code);
            // A fatal failure in SetUp keeps the test body from running, so no test works on an
            // incomplete set of steps.
            ASSERT_EQ(store.AddRecord(s), 1);
        }
    }

    clsDataMGoodsStep store;
    MessageRecorder messages;
};

TEST_F(Routing, AddRefusesAnExistingPairAndReadsBackEveryColumn)
{
    auto again = step(u"P1"_s, u"S10"_s);
    // The changed remark would show in the comparison below if the add overwrote the stored step.
    again.Remark = u"另一个"_s;
    EXPECT_EQ(store.AddRecord(again), 0);

    clsMGoodsStep read;
    EXPECT_EQ(store.QueryByCode(read, u"P1"_s, u"S10"_s), 1);
    const auto expected = step(u"P1"_s, u"S10"_s);
    // Walking the record's own property list means a property added to clsMGoodsStep later is
    // compared as well.
    for (const qe::Property &p : read.recordType().properties())
        EXPECT_EQ(p.get(read), p.get(expected)) << p.name;

    clsMGoodsStep untouched = step(u"X"_s, u"Y"_s);
    EXPECT_EQ(store.QueryByCode(untouched, u"P9"_s, u"S10"_s), 0);
    EXPECT_EQ(untouched.ItemCode, u"X"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Routing, UpdateAndDeleteAnswerZeroForAMissingPair)
{
    auto changed = step(u"P1"_s, u"S20"_s);
    changed.WorkCost = 99;
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    EXPECT_EQ(store.UpdateRecord(changed), 1); // the same values again still count as done
    auto missing = step(u"P9"_s, u"S20"_s);
    EXPECT_EQ(store.UpdateRecord(missing), 0);
    EXPECT_EQ(store.DeleteRecord(missing), 0);
    EXPECT_EQ(store.DeleteRecord(changed), 1);
    EXPECT_EQ(store.DeleteRecord(changed), 0);
    // Four steps less the deleted one; an update that inserted the missing pair would make it 4.
    EXPECT_EQ(qe::test::scalar(u"select count(*) from t_MGoodsStep"_s).toInt(), 3);
    EXPECT_EQ(
        qe::test::scalar(u"select count(*) from t_MGoodsStep where F_WorkCost = 99"_s).toInt(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Routing, ItemListsAppendInCodeOrder)
{
    struct Case {
        QString search;
        qint16 result;
        QStringList appended;
    };
    // An empty or blank search lists each item once, so the three steps of P1 give a single P1/. A
    // code lists that item alone, and an unknown code answers 0.
    const Case cases[] = {
        {u""_s, 1, {u"P1/"_s, u"P2/"_s}},
        {u"   "_s, 1, {u"P1/"_s, u"P2/"_s}},
        {u"P2"_s, 1, {u"P2/"_s}},
        {u"P9"_s, 0, {}},
    };
    for (const Case &c : cases) {
        // The empty record placed first shows as / and must survive, since the query appends.
        QList<clsMGoodsStep> list{clsMGoodsStep{}};
        EXPECT_EQ(store.QueryAllItemCode(list, c.search), c.result) << c.search.toStdString();
        EXPECT_EQ(items(list), QStringList{u"/"_s} + c.appended) << c.search.toStdString();
    }

    QList<clsMGoodsStep> steps;
    EXPECT_EQ(store.QueryAllStepCodeByItemCode(steps, u"P1"_s), 1);
    QStringList got = items(steps);
    // Sorted here, so the check does not depend on the order in which the steps arrive.
    got.sort();
    EXPECT_EQ(got, (QStringList{u"/S10"_s, u"/S20"_s, u"/S30"_s}));
    EXPECT_EQ(store.QueryAllStepCodeByItemCode(steps, u"P9"_s), 0);
    EXPECT_EQ(steps.size(), 3);
}

TEST_F(Routing, TooLongTextShowsTheLengthMessageAndWritesNothing)
{
    auto tooLong = step(u"P3"_s, u"S10"_s);
    tooLong.Remark = QString(300, u'长');
    EXPECT_EQ(store.AddRecord(tooLong), 2);
    // With P1 the record names a stored step, so the update has a row to write and fails on the
    // remark alone.
    tooLong.ItemCode = u"P1"_s;
    EXPECT_EQ(store.UpdateRecord(tooLong), 2);
    EXPECT_EQ(messages.texts(), QStringList(2, u"你输入的内容超过了允许长度，请检查"_s));
    clsMGoodsStep read;
    ASSERT_EQ(store.QueryByCode(read, u"P1"_s, u"S10"_s), 1);
    EXPECT_EQ(read.Remark, u"备注"_s);
    EXPECT_EQ(qe::test::scalar(u"select count(*) from t_MGoodsStep"_s).toInt(), 4);
}

// A step written by another program may hold nulls; they read as 0 and empty texts.
TEST_F(Routing, NullFiguresReadAsZero)
{
    qe::test::execute(u"alter table t_MGoodsStep modify F_WorkCost double null, modify F_Key "
                      "smallint null, modify F_Remark varchar(255) null"_s);
    qe::test::execute(u"update t_MGoodsStep set F_WorkCost = null, F_Key = null, F_Remark = null "
                      "where F_ItemCode = 'P2'"_s);
    // step() fills in a cost of 5, a Key of 1 and a remark, so the zeros and the empty text below
    // must come from the read.
    clsMGoodsStep read = step(u"X"_s, u"Y"_s);
    ASSERT_EQ(store.QueryByCode(read, u"P2"_s, u"S10"_s), 1);
    EXPECT_EQ(read.WorkCost, 0);
    EXPECT_EQ(read.Key, 0);
    EXPECT_EQ(read.Remark, u""_s);
}

} // namespace
