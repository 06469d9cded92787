/*
 * Runs the inspection and advice rule classes against a test database and compares their answers,
 * the message boxes and the rows left behind. The fixture empties the tables for each test; the
 * test then inserts its rows with SQL, fills records and hands expectCases a table of lambdas with
 * the expected results. An answer is mostly a status code, while the data comes back in the record
 * or list passed in, so the checks after the table read those. The cases share tables and records
 * and count on running in the order listed.
 */
#include "rules/quality/AdviceRules.h"
#include "rules/quality/clsBusQCheck.h"
#include "rules/quality/clsBusQItemh.h"
#include "rules/quality/clsBusQItemi.h"
#include "tests/rules/ResultCases.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using namespace qualityrules;
using namespace Qt::StringLiterals;

namespace {

// The number of today's nth document, as the server dates it.
double today(int n)
{
    // For n = 1 on 5 January 2024, curdate() + 0 gives 20240105 and lpad gives 001, so the result
    // is 20240105001. A double holds eleven digits exactly. n has to stay within 1 to 999, because
    // lpad cuts longer text down to three characters.
    return scalar(u"select cast(concat(curdate() + 0, lpad(%1, 3, '0')) as signed)"_s.arg(n))
        .toDouble();
}

// The callers vary nothing but the number; two notes made with the same number collide on it.
core::clsQItemh inspectionNote(double number)
{
    core::clsQItemh h;
    h.Chkitemino = number;
    h.ChkItemIDate = qe::OleDate::fromDate(QDate(2024, 1, 5));
    h.QType = 1;
    h.DepartNo = u"D01"_s;
    return h;
}

class QualityRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // T_SItemNo is emptied too, so no counter row from an earlier test can decide how a number
        // is taken.
        qe::test::clearTables({"T_QItemh", "T_SItemNo", "T_QCheck", "T_WItemh", "T_WItemi",
                               "t_qcustadvice", "t_qprovideradvice"});
    }
    qe::test::MessageRecorder messages;
};

TEST_F(QualityRules, OperationsThatDoMoreThanForward)
{
    clsBusQItemh notes;
    core::clsQItemh first = inspectionNote(today(1));
    core::clsQItemh again = inspectionNote(today(1));

    clsBusQCheck inspectors;
    core::clsQCheck inspector;
    inspector.QCheckerID = u"Q1"_s;
    inspector.QCheckerName_1st = u"李四"_s;

    // The picker needs a header and a line that share F_WaitTestNo 1; the quantity 5 is checked at
    // the end of the test.
    execute(u"insert into T_WItemh (F_WaitTestNo, F_QType) values (1, 1)"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_WoNo, F_ItemNo, F_WaitQty) "
             "values (1, '1', 9, 'P1', 5)"_s);
    clsBusQItemi lines;
    QList<core::clsWItemi> open;

    clsBusQCustAdvice complaints;
    clsBusQproviderAdvice problems;
    core::clsQCustAdvice advice;

    qe::test::expectCases(
        {
            {"an inspection note is added with its counter step",
             [&] { return notes.AddRecord(first); }, 1},
            {"a taken number adds nothing", [&] { return notes.AddRecord(again); }, 2},
            {"a new inspector answers 1", [&] { return inspectors.AddRecord(inspector); }, 1},
            {"an inspector that exists answers empty",
             [&] { return inspectors.AddRecord(inspector); }, std::nullopt},
            {"the pending-line picker answers 0 and hands the lines back",
             [&] { return lines.QureyBetweenValue(open, {}); }, 0},
            {"an update of no complaint", [&] { return complaints.UpdateRecord(advice, 7); }, 0,
             {{u"更新失败"_s}}},
            {"an update of no problem notice", [&] { return problems.UpdateRecord(advice, 7); }, 0,
             {{u"更新失败"_s}}},
        },
        messages);

    // The counter still stands at the first note's number, so the refused second add did not move
    // it.
    EXPECT_EQ(scalar(u"select F_No from T_SItemNo where F_TableName = 't_qitemh'"_s).toDouble(),
              today(1));
    EXPECT_EQ(scalar(u"select count(*) from T_QItemh"_s).toInt(), 1);
    // This must be an ASSERT: with an empty list the index below would be out of range.
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].WaitQty, 5);
}

// Operations no window calls answer as their stores do.
TEST_F(QualityRules, OperationsBesideTheWindowsAnswerAsTheirStores)
{
    // Today's second note with its day row; a production note with an open and a finished
    // line of P1, and an open P1 line on a supplier's note.
    execute(u"insert into T_QItemh (F_ChkItemINo) values (%1)"_s.arg(qint64(today(2))));
    // The counter row is keyed by the lower-case table name and dated by the server's current day,
    // matching the note number inserted above.
    execute(u"insert into T_SItemNo (F_TableName, F_No, F_FnDate) values ('t_qitemh', %1, "
             "curdate())"_s.arg(qint64(today(2))));
    execute(u"insert into T_WItemh (F_WaitTestNo, F_QType, F_DepartNo) values (1, 1, ''), "
             "(2, 3, 'S1')"_s);
    // Still open are 5 - 2 = 3 on the first line, 4 - 4 = 0 on the second and 6 - 0 = 6 on the
    // supplier's note.
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_WoNo, F_ProdNo, F_ItemNo, F_WaitQty, "
             "F_SendQtySum) values (1, '1', 9, 3, 'P1', 5, 2), (1, '2', 9, 3, 'P1', 4, 4), "
             "(2, '1', 0, 0, 'P1', 6, 0)"_s);
    clsBusQItemh notes;
    clsBusQItemi lines;
    core::clsSItemNo counter;
    QList<core::clsWItemi> pending;
    core::clsWItemi search;
    search.WaitTestNo = 1;
    search.WoNo = 9;
    search.ItemNo = u"P1"_s;
    core::clsQItemi line, unknown;
    line.WaitTestNo = 1;
    line.WoNo = 9;
    line.ProdNo = 3;
    line.ItemNo = u"P1"_s;
    // The copy differs from line in the item alone, so the 0 expected for it comes from the item
    // number.
    unknown = line;
    unknown.ItemNo = u"P9"_s;

    qe::test::expectCases(
        {
            {"today's counter row: empty, the row in the record",
             [&] { return notes.QueryChkitemiNo(counter); }, std::nullopt},
            {"the open production lines of the item",
             [&] { return lines.QureyTypeRecord(pending, 1, u""_s, search); }, 1},
            {"the quantity still to inspect", [&] { return lines.getInputQtyD(line, 1); }, 1},
            {"no pending line of that item", [&] { return lines.getInputQtyD(unknown, 1); }, 0},
        },
        messages);
    EXPECT_EQ(counter.TableName, u"t_qitemh"_s);
    EXPECT_EQ(counter.No, today(2));
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(pending[0].WaitTestNo, 1);
    EXPECT_EQ(pending[0].No, u"1"_s);
    // getInputQtyD answers a code and puts the quantity into SendQty. The 3 is 5 - 2; taking in
    // the supplier's open 6 would have made it 9.
    EXPECT_EQ(line.SendQty, 3);
    EXPECT_EQ(unknown.SendQty, 0);
}

} // namespace
