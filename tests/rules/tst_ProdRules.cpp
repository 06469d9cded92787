/*
 * Checks the production rule classes for receivers, repair notes, make-plan notices, their
 * material lines and requisition lines. Rows are inserted by SQL or added by earlier cases, and
 * each call is compared by its code and the messages it shows. One test takes a table away to
 * force a failing read. The last covers operations that stay silent, where lists and stored values
 * show the effect that a code of 0 would hide.
 */
#include "rules/production/NoticeLineRules.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/production/clsBusMRepair.h"
#include "rules/production/clsBusMReqBuy.h"
#include "rules/production/clsBusMTaker.h"
#include "tests/rules/ResultCases.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using namespace prodrules;
using namespace Qt::StringLiterals;

namespace {

const QString appTitle = u"Quennick软件"_s;
const QString errorTitle = u"错误提示"_s;

// Gives each receiver the same name, so cases differ just by ID; a 61-character ID is what makes
// the add fail at the database.
core::clsMTaker taker(const QString &id)
{
    core::clsMTaker t;
    t.TakerID = id;
    t.TakerName_1st = u"王五"_s;
    return t;
}

class ProdRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // T_SItemNo is emptied along with the record tables, so no numbering row from another test
        // is present.
        qe::test::clearTables({"T_MTaker", "t_mrepairh", "t_mrepairi", "T_SItemNo"});
    }
    qe::test::MessageRecorder messages;
};

TEST_F(ProdRules, OperationsThatDoMoreThanForward)
{
    // Note 20240307001 and its one line are the fixed ground for the refusals below: adding either
    // again must fail.
    execute(u"insert into t_mrepairh (F_RepairNo, F_RepairDate) values (20240307001, '2024-03-07')"_s);
    execute(u"insert into t_mrepairi (F_RepairNo, F_ProdNo, F_ItemNo) values (20240307001, 5, 'P1')"_s);
    clsBusMTaker takers;
    core::clsMTaker fresh = taker(u"T1"_s);
    // A separate object with the ID of fresh, so the duplicate is found by the stored ID and not
    // by reusing the same record.
    core::clsMTaker same = taker(u"T1"_s);
    core::clsMTaker tooLong = taker(QString(61, u'x'));
    core::clsMTaker missing = taker(u"T9"_s);

    clsBusMRepairh notes;
    core::clsMRepairh taken;
    taken.RepairNo = 20240307001;
    taken.RepairDate = qe::OleDate::fromDate(QDate(2024, 3, 7));
    // Uses the next number, 20240307002, which has no row, so the update has nothing to change.
    core::clsMRepairh absent;
    absent.RepairNo = 20240307002;

    clsBusMRepairi lines;
    core::clsMRepairi line;
    line.RepairNo = 20240307001;
    line.ProdNo = 5;
    line.ItemNo = u"P1"_s;

    qe::test::expectCases(
        {
            {"a new receiver", [&] { return takers.AddRecord(fresh); }, 1, {{u"增加成功"_s}}},
            {"a receiver that exists", [&] { return takers.AddRecord(same); }, 0,
             {{u"增加失败，已经存在相同的ID"_s}}},
            {"an add refused by the database is told twice",
             [&] { return takers.AddRecord(tooLong); }, 2,
             {{u"你输入的内容超过了允许长度，请检查"_s, appTitle}, {u"增加失败"_s, errorTitle}}},
            {"a delete of no receiver", [&] { return takers.DeleteRecord(missing); }, 0,
             {{u"没有您所需要删除的记录，删除失败"_s}}},
            {"a delete done", [&] { return takers.DeleteRecord(fresh); }, 1, {{u"删除成功"_s}}},
            {"a repair note whose number exists",
             [&] { return notes.AddRecord(taken, u"t_mrepairh"_s, 0); }, 0,
             {{u"主表新增失败！"_s}}},
            {"an update of no repair note", [&] { return notes.UpdateRecord(absent); }, 0,
             {{u"主表更新失败！"_s}}},
            {"a second line of the item", [&] { return lines.AddRecord(line); }, 0,
             {{u"子表添加失败"_s}}},
            {"an update of no line", [&] { return lines.UpdateRecord(line, 6); }, 0,
             {{u"子表更新失败"_s}}},
        },
        messages);
    // T1 was added and then deleted, and neither the duplicate nor the oversized receiver may have
    // left a row.
    EXPECT_EQ(scalar(u"select count(*) from T_MTaker"_s).toInt(), 0);
}

TEST_F(ProdRules, AReceiverListTheDatabaseRefusesIsToldTwice)
{
    // With the table under another name the read fails in the database itself, a failure that no
    // input to QueryAll could bring about.
    execute(u"rename table T_MTaker to T_MTakerAway"_s);
    clsBusMTaker takers;
    QList<core::clsMTaker> list;
    const qint16 result = takers.QueryAll(list);
    // The name is put back before any check. A failing ASSERT leaves the test at once, and the
    // table would then be missing for every later test that uses it.
    execute(u"rename table T_MTakerAway to T_MTaker"_s);

    EXPECT_EQ(result, 2);
    // Two messages are expected, and those below look at index 1, the rule's own; the size must be
    // asserted first so the index is valid.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[1].text, u"失败"_s);
    EXPECT_EQ(messages.messages()[1].title, errorTitle);
    EXPECT_EQ(messages.messages()[1].icon, qe::ui::Icon::Information);
}

// Operations no window calls answer as their stores do.
TEST_F(ProdRules, OperationsBesideTheWindowsAnswerAsTheirStores)
{
    // These tables lie outside the fixture's list; T_SDepartment stays empty, so no department of
    // any name can be found.
    qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani", "T_MReqBuyi", "T_SDepartment"});
    execute(u"insert into T_MMakePlanh (F_WoNo, F_WoDate, F_CustNo, F_Status) "
             "values (20240105001, '2024-01-05', 'C1', 0)"_s);
    execute(u"insert into T_MMakePlani (F_WoNo, F_ItemNo, F_Dosage) values (20240105001, 'M1', 2)"_s);
    execute(u"insert into t_mrepairh (F_RepairNo, F_RepairDate) values (20240307001, '2024-03-07')"_s);
    execute(u"insert into t_mrepairi (F_RepairNo, F_ProdNo, F_ItemNo) values (20240307001, 5, 'P1')"_s);
    clsBusMMakePlanh notices;
    clsBusMMakePlani materials;
    clsBusMRepairi repairLines;
    clsBusMReqBuyi requisitionLines;

    QList<double> openNotices, clearedNotices;
    // The same list serves the queries for open and for cleared notices; just their codes are
    // compared.
    QStringList customers;
    QList<core::clsMMakePlanh> months, all;
    core::clsMMakePlani material;
    material.WoNo = 20240105001;
    material.ItemNo = u"M1"_s;
    // Differs from the stored dosage of 2, so the final check can tell a real rewrite from a mere
    // answer of 1.
    material.Dosage = 3;
    // ProdNo is left unset although the stored line has 5: note and item are enough for QueryByID
    // to find it.
    core::clsMRepairi repaired;
    repaired.RepairNo = 20240307001;
    repaired.ItemNo = u"P1"_s;
    core::clsMReqBuyi requisitioned;
    requisitioned.ReqNo = 20240105001;
    requisitioned.ItemNo = u"I1"_s;

    qe::test::expectCases(
        {
            {"a notice of no department of that name",
             [&] { return notices.ChkNoByWoNo(20240105001, u"研发部"_s); }, 0},
            {"the customer's open notices",
             [&] { return notices.QueryByCustNoWQ(openNotices, u"C1"_s); }, 1},
            {"the customer has no cleared notice",
             [&] { return notices.QueryByCustNoYQ(clearedNotices, u"C1"_s); }, 0},
            {"customers with open notices", [&] { return notices.QueryAllCustNoWQ(customers); }, 1},
            {"no customer with cleared notices",
             [&] { return notices.QueryAllCustNoYQ(customers); }, 0},
            {"the months with notices: 0", [&] { return notices.QueryMonthDate(months); }, 0},
            {"every notice: 0", [&] { return notices.QueryAllRecordPre(all); }, 0},
            {"a material line rewritten", [&] { return materials.UpdateRecord(material); }, 1},
            {"a repair line by note and item", [&] { return repairLines.QueryByID(repaired); }, 1},
            {"a repair line written back", [&] { return repairLines.UpdateForPur(repaired); }, 1},
            {"a requisition line that is not there",
             [&] { return requisitionLines.UpdateRecord(requisitioned, u"I1"_s); }, 0},
        },
        messages);
    // The result list begins with a 0 that is no notice number, so code that walks it must skip or
    // expect the first entry.
    EXPECT_EQ(openNotices, (QList<double>{0, 20240105001})) << "behind the placeholder at 0";
    // QueryMonthDate and QueryAllRecordPre answer 0 even when they find rows; their result is in
    // the list, not in the code.
    EXPECT_EQ(months.size(), 1);
    EXPECT_EQ(all.size(), 1);
    EXPECT_EQ(scalar(u"select F_Dosage from T_MMakePlani"_s).toDouble(), 3);
}

} // namespace
