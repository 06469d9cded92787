/*
 * Checks the store for the circulation lines of a work order, from adding and reading back to
 * updates, deletes, texts that are too long and nulls. A line is looked up by work order, line
 * number and step code, but an update that changes the number finds its line without the step. The
 * tests build complete lines with one helper, pass them through the store and mostly compare the
 * table as a short text of number and step pairs. Methods that fill a list return an empty
 * QVariant, so their result is judged by the list alone.
 */
#include "stores/suite/routing/ClsDataMcircul.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using qe::test::MessageRecorder;
using suite::clsMCircul;
using suitestore::ClsDataMcircul;

namespace {

// A double holds this eleven-digit number exactly, so it can be matched and compared for equality.
constexpr double order = 20240301001.0;

// A line of the work order with every column set, so a round trip shows each one.
clsMCircul line(const QString &no, const QString &step)
{
    clsMCircul l;
    l.WoNo = order;
    l.No = no;
    l.StepCode = step;
    l.Depart = u"D1"_s;
    l.AotoCode = u"M1"_s;
    l.Maker = u"张三"_s;
    l.PlanQty = 100;
    l.MPhour = 1.5;
    // Dates count in days with the time of day as the fraction: .25 and .5 below lie six hours
    // apart, so a lost time part would show in the round trip.
    l.PlanStartTime = qe::OleDate(45352);
    l.MakeStarttime = qe::OleDate(45352.25);
    l.MakeEndtime = qe::OleDate(45352.5);
    l.MakeQty = 90;
    l.Chkcode = u"Q1"_s;
    l.OkQty = 85;
    l.FXQty = 3;
    l.BFQty = 2;
    l.Status = u"计划"_s;
    l.WX = 1;
    l.FY = 12.5;
    l.ItemCode = u"P100"_s;
    l.Tabler = u"admin"_s;
    l.TabDate = qe::OleDate(45353);
    l.Remark = u"备注"_s;
    return l;
}

// The work order's lines as "no:step", sorted.
QString lines()
{
    // There is no filter on the order, as the table holds only what the running test put there.
    // Without rows the aggregate is null, which turns into an empty text.
    return qe::test::scalar(u"select group_concat(concat(F_No, ':', F_StepCode) order by F_No, "
                            "F_StepCode) from T_Mcircul"_s)
        .toString();
}

class Circulation : public ::testing::Test {
protected:
    void SetUp() override { qe::test::execute(u"delete from T_Mcircul"_s); }

    ClsDataMcircul store;
    MessageRecorder messages;
};

TEST_F(Circulation, AddedLinesReadBackWholeAndAKeyIsAddedOnce)
{
    for (auto [no, step] : {std::pair{u"1"_s, u"S10"_s}, {u"2"_s, u"S20"_s}, {u"3"_s, u"S30"_s}}) {
        auto l = line(no, step);
        EXPECT_EQ(store.AddRecord(l), 1);
    }
    // Same order, number and step as the first line but another remark: the key alone makes the
    // add answer 2.
    auto again = line(u"1"_s, u"S10"_s);
    again.Remark = u"另一个"_s;
    EXPECT_EQ(store.AddRecord(again), 2);

    clsMCircul read;
    read.WoNo = order;
    read.No = u"2"_s;
    read.StepCode = u"S20"_s;
    EXPECT_EQ(store.QueryByID(read), 1);
    const auto expected = line(u"2"_s, u"S20"_s);
    // Walks the record type's own property list, so a column added to the type is compared without
    // a change here; line() has to give it a value other than the default for that to prove
    // anything.
    for (const qe::Property &p : read.recordType().properties())
        EXPECT_EQ(p.get(read), p.get(expected)) << p.name;

    // Nothing is found, and the record keeps what the caller had in it, here the remark, instead
    // of being blanked.
    clsMCircul missing = line(u"9"_s, u"S90"_s);
    EXPECT_EQ(store.QueryByID(missing), 0);
    EXPECT_EQ(missing.Remark, u"备注"_s);

    // Starts with one record: the three lines are appended to make four, and order 1, which has no
    // lines, adds nothing.
    QList<clsMCircul> list{clsMCircul{}};
    EXPECT_FALSE(store.QueryAll(list, order).isValid());
    EXPECT_EQ(list.size(), 4);
    store.QueryAll(list, 1);
    EXPECT_EQ(list.size(), 4);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Circulation, UpdateFindsTheListedLineByItsOldNumber)
{
    for (auto [no, step] : {std::pair{u"1"_s, u"S10"_s}, {u"2"_s, u"S20"_s}}) {
        auto l = line(no, step);
        ASSERT_EQ(store.AddRecord(l), 1);
    }
    struct Case {
        const char *what;
        QString no, step, oldNo;
        qint16 result;
        QString after;
    };
    const Case cases[] = {
        {"same number, its line", u"1"_s, u"S10"_s, u"1"_s, 1, u"1:S10,2:S20"_s},
        {"same number, no such line", u"1"_s, u"S99"_s, u"1"_s, 2, u"1:S10,2:S20"_s},
        {"new number, line found by the old", u"5"_s, u"S10"_s, u"1"_s, 1, u"2:S20,5:S10"_s},
        {"new number, old one unknown", u"6"_s, u"S10"_s, u"1"_s, 2, u"2:S20,5:S10"_s},
        {"new number and step, step not compared", u"7"_s, u"S70"_s, u"2"_s, 1, u"5:S10,7:S70"_s},
    };
    for (const Case &c : cases) {
        auto l = line(c.no, c.step);
        l.Status = u"完工"_s;
        EXPECT_EQ(store.UpdateRecord(l, c.oldNo), c.result) << c.what;
        EXPECT_EQ(lines(), c.after) << c.what;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Circulation, DeletesAnswerAsTheCallersExpect)
{
    for (auto [no, step] : {std::pair{u"1"_s, u"S10"_s}, {u"2"_s, u"S20"_s}}) {
        auto l = line(no, step);
        ASSERT_EQ(store.AddRecord(l), 1);
    }
    auto first = line(u"1"_s, u"S10"_s);
    // The answer is the same whether a line was there or not, 0 here and 1 for DeleteByWono, so it
    // is lines() that shows the effect.
    EXPECT_EQ(store.DeleteRecord(first), 0);
    EXPECT_EQ(store.DeleteRecord(first), 0); // no such line
    EXPECT_EQ(lines(), u"2:S20"_s);
    EXPECT_EQ(store.DeleteByWono(order), QVariant::fromValue<qint16>(1));
    EXPECT_EQ(store.DeleteByWono(order), QVariant::fromValue<qint16>(1)); // no lines left
    EXPECT_EQ(lines(), u""_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Circulation, QueryNoAddsOneRecordPerCall)
{
    auto l = line(u"1"_s, u"S10"_s);
    ASSERT_EQ(store.AddRecord(l), 1);
    QList<clsMCircul> list;
    EXPECT_FALSE(store.QueryNo(list, order, u"1"_s, u"S10"_s).isValid());
    // A miss still appends a record, a blank one, whereas QueryAll appends nothing for an order
    // without lines.
    store.QueryNo(list, order, u"1"_s, u"S99"_s);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].WoNo, order);
    EXPECT_EQ(list[0].No, u"1"_s);
    EXPECT_EQ(list[0].StepCode, u""_s); // only the work order and the line number are read
    EXPECT_EQ(list[1].No, u""_s);
    EXPECT_EQ(list[1].WoNo, 0);
}

TEST_F(Circulation, TooLongTextShowsTheLengthMessageAndStoresNothing)
{
    auto l = line(u"1"_s, u"S10"_s);
    ASSERT_EQ(store.AddRecord(l), 1);
    auto tooLong = line(u"2"_s, u"S20"_s);
    tooLong.Remark = QString(300, u'长');
    // A text that does not fit answers 0, which keeps it apart from a taken key, answered with 2.
    EXPECT_EQ(store.AddRecord(tooLong), 0);
    // Changes a stored line this time; the old maker read back at the end shows that the refused
    // update left it alone.
    l.Maker = QString(300, u'长');
    EXPECT_EQ(store.UpdateRecord(l, u"1"_s), 0);
    EXPECT_EQ(messages.texts(), QStringList(2, u"你输入的内容超过了允许长度，请检查"_s));
    EXPECT_EQ(lines(), u"1:S10"_s);
    clsMCircul read = line(u"1"_s, u"S10"_s);
    ASSERT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.Maker, u"张三"_s);
}

// A line written by another program may hold nulls; they read as zeros and empty texts.
TEST_F(Circulation, NullColumnsReadAsZeroAndTheEmptyDate)
{
    // The insert below needs these columns to accept nulls.
    qe::test::execute(u"alter table T_Mcircul modify F_PlanQty double null, modify F_WX "
                      "smallint null, modify F_TabDate datetime null, modify F_Remark "
                      "varchar(255) null"_s);
    qe::test::execute(u"insert into T_Mcircul (F_Wono, F_No, F_StepCode, F_PlanQty, F_WX, "
                      "F_TabDate, F_Remark) values (20240301001, '1', 'S10', null, null, null, "
                      "null)"_s);
    // Starts from a filled line, with 100, 1, a date and a remark, so the zeros and empty values
    // below prove that the nulls overwrote them.
    clsMCircul read = line(u"1"_s, u"S10"_s);
    ASSERT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.PlanQty, 0);
    EXPECT_EQ(read.WX, 0);
    EXPECT_EQ(read.TabDate, qe::OleDate());
    EXPECT_EQ(read.Remark, u""_s);
    QList<clsMCircul> list;
    store.QueryAll(list, order);
    EXPECT_EQ(list.size(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
