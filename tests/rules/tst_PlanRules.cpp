/*
 * Checks the planning rule classes: the transfer of sales order lines to review, and the headers
 * and lines of an MRP batch. Order and batch rows are inserted by SQL, then lists of calls run in
 * turn and are compared by code and messages. Several codes do not tell whether a row was touched,
 * so list sizes, fields and a row count are checked as well.
 */
#include "rules/planning/clsBusPMrp.h"
#include "rules/planning/clsBusPOrderChk.h"
#include "tests/rules/ResultCases.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using namespace planrules;
using namespace Qt::StringLiterals;

namespace {

class PlanRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both tests rely on these tables being empty: the first expects no MRP header for its
        // batch, and the second expects exactly one open batch and one open line.
        qe::test::clearTables({"T_POrderChk", "T_BOrderi", "T_BOrderh", "T_PMrph", "T_PMrpi",
                               "T_WStockQtys", "T_WStockQtyh"});
    }
    qe::test::MessageRecorder messages;
};

TEST_F(PlanRules, OperationsThatDoMoreThanForward)
{
    // A checked and approved order, as only such a one is transferred.
    execute(u"insert into T_BOrderh (F_OrderNo, F_Checker, F_Approve) values (20240105001, 'U1', "
            "'U1')"_s);
    // Order number, line number and item repeat those of orderLine below, so the transferred line
    // is one that exists in the order.
    execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo) values (20240105001, '1', 'I1')"_s);
    core::clsBOrderi orderLine;
    orderLine.OrderNo = 20240105001;
    orderLine.No = u"1"_s;
    orderLine.ItemNo = u"I1"_s;
    clsBusPOrderChk reviews;

    clsBusPMrph headers;
    core::clsPMrph noHeader;
    noHeader.ProdNo = 2024010001;
    core::clsBOrderh noOrder;

    clsBusPMrpi lines;
    core::clsPMrpi tooLong;
    tooLong.ProdNo = 2024010001;
    // An item number of 50 characters is refused by the database; the add then answers 2, with the
    // length message ahead of the rule's own.
    tooLong.ItemNo = QString(50, u'x');
    // No such line is stored, yet the status update is expected to answer 1, so a caller cannot
    // take that code as proof that a line was changed.
    core::clsPMrpi absent;
    absent.ProdNo = 2024010001;
    absent.ItemNo = u"I9"_s;
    absent.Status = 2;

    qe::test::expectCases(
        {
            {"a sales order transferred to review",
             [&] {
                 // The order number goes in twice, as a number inside the line and as text beside
                 // it, and both have to name the same order.
                 return reviews.AddRecord({orderLine}, u"20240105001"_s, u"C1"_s, u""_s, 4);
             },
             1, {{u"成功转入订单审核表！"_s}}},
            {"no lines transfer nothing", [&] { return reviews.AddRecord({}, u"1"_s, u"C1"_s, u""_s, 4); },
             0},
            {"a batch without an MRP header", [&] { return headers.QueryProdNoRecord(noHeader); }, 0,
             {{u"没有找到所选的订单批号记录，数据库中不存在此订单批号或已删除，请关闭界面重新打开！"_s}}},
            {"a batch without a sales order",
             [&] { return headers.QueryBOrderhRecordset(noOrder, 2024010001); }, 0},
            {"a line the database refuses is told twice", [&] { return lines.AddRecord(tooLong); },
             2, {{u"你输入的内容超过了允许长度，请检查"_s, u"Quennick软件"_s}, {u"更新失败"_s}}},
            {"a line status written answers 1, also for no line",
             [&] { return lines.UpdatePMrpiStatus(absent); }, 1},
            {"a release of the batch answers 0", [&] { return lines.DeleteAllPMrpiRecord(2024010001); },
             0},
        },
        messages);
    // The transfer with an empty list has to add nothing, so the one row is from the first case.
    EXPECT_EQ(scalar(u"select count(*) from T_POrderChk"_s).toInt(), 1);
}

// Operations no window calls answer as their stores do.
TEST_F(PlanRules, OperationsBesideTheWindowsAnswerAsTheirStores)
{
    // Header and line share the batch number but name different items, G1 and I1, so the checks at
    // the end can tell which table a result came from.
    execute(u"insert into T_PMrph (F_ProdNo, F_ItemNo) values (2024010501, 'G1')"_s);
    execute(u"insert into T_PMrpi (F_ProdNo, F_ItemNo) values (2024010501, 'I1')"_s);
    clsBusPMrpi lines;
    core::clsEItem item;
    core::clsPMrph batch;
    batch.ProdNo = 2024010501;
    // I9 is not an item of the batch, whose only line is I1.
    batch.ItemNo = u"I9"_s;
    QList<core::clsPMrpi> toBuy, batchLines, openLines;
    QList<core::clsPMrph> openBatches;

    // getProdNoItemNo takes part of a number: 20240105 is contained in 2024010501, so the batch is
    // found. getProdNoItemNoByPMrpi gets a whole number, and 2024010599 matches nothing.
    qe::test::expectCases(
        {
            {"nothing to buy of an item outside the batch",
             [&] { return lines.GetRecordByCondition(item, batch); }, 0},
            {"nothing left to buy in the batch", [&] { return lines.GetItemNoByProdNo(toBuy, batch); },
             0},
            {"every line of the batch",
             [&] { return lines.QueryItemNoRecord(batchLines, u"2024010501"_s); }, 1},
            {"open batches containing the number",
             [&] { return lines.getProdNoItemNo(openBatches, 20240105); }, 1},
            {"open lines of the batch",
             [&] { return lines.getProdNoItemNoByPMrpi(openLines, 2024010501); }, 1},
            {"no open line of a batch not on file",
             [&] { return lines.getProdNoItemNoByPMrpi(openLines, 2024010599); }, 0},
        },
        messages);
    EXPECT_EQ(batchLines.size(), 1);
    // The last case passed this list again and found nothing, so the line put in by the case
    // before has to be still there. The size is asserted first because indexing an empty list is
    // invalid.
    ASSERT_EQ(openLines.size(), 1);
    EXPECT_EQ(openLines[0].ItemNo, u"I1"_s);
    ASSERT_EQ(openBatches.size(), 1);
    EXPECT_EQ(openBatches[0].ItemNo, u"G1"_s);
}

} // namespace
