/*
 * Checks what the review sheet and the material plan print, by reading the text of their previews.
 * The suite fills the tables and grants the print rights once, and each test then opens a window
 * and previews it with different limits. The seeded rows are paired so that each rule has one row
 * that must print and one that must not.
 */
#include "app/planning/FrmQueryPorderchk.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

// Reviews of two customers (one cancelled, one of an item gone from the master) and the plans
// of three batches: one with a line, one without lines, one without a sales order line.
void seedPlans()
{
    // Rows left behind by other tests would show up in the prints and upset the counts, so the
    // tables are emptied first, including T_WStockQtyi, which gets no rows here.
    qe::test::clearTables({"T_POrderChk", "T_EItem", "T_SCompany", "T_PMrph", "T_PMrpi", "T_POrder",
                           "T_BOrderi", "T_BOrderh", "T_CPuri", "T_WStockQtyi"});
    // Batch 202601003 appears in the reviews with the item GONE, which T_EItem lacks, and in the
    // plans without a row in T_BOrderi, so both prints must leave it out. Of the two purchase
    // lines for C1, the one of 30 counts and the one of 99 does not.
    for (const char *sql :
         {"insert into T_SCompany (F_CompanyName, F_CompanyEnglishName) values ('全能公司', 'Q "
          "Ltd')",
          "insert into T_EItem (F_ItemNo, F_ItemName) values ('FG1', '成品一'), ('C1', '子件一')",
          "insert into T_POrderChk (F_ProdNo, F_ItemNo, F_CustNo, F_BStradCon, F_EGAdmit, F_Way) "
          "values (202601001, 'FG1', 'CA', 1, 0, '取消订单'), "
          "(202601002, 'FG1', 'CB', 2, 2, ''), (202601003, 'GONE', 'CA', 1, 1, '')",
          "insert into T_BOrderh (F_OrderNo, F_OrderDate) values (20260101001, '2026-01-01')",
          "insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_ItemNo) values "
          "(20260101001, '1', 202601001, 'FG1'), (20260101001, '2', 202601002, 'FG1')",
          "insert into T_POrder (F_ProdNo, F_ItemNo) values (202601001, 'FG1'), "
          "(202601002, 'FG1'), (202601003, 'FG1')",
          "insert into T_PMrph (F_ProdNo, F_ItemNo, F_OrderQty) values (202601001, 'FG1', 100), "
          "(202601002, 'FG1', 50), (202601003, 'FG1', 7)",
          "insert into T_PMrpi (F_ProdNo, F_ItemNo, F_Dosage, F_RequestQty) values "
          "(202601001, 'C1', 2, 222)",
          "insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_Status) values "
          "(20260102001, '1', 202601001, 'C1', 30, 0), (20260102001, '2', 202601001, 'C1', 99, 3)"})
        qe::test::execute(QString::fromUtf8(sql));
}

// The two prints' catalogue rights, held by U1.
void grantPrints()
{
    // A module row ties an id to a window name and a right row ties U1 to that id, so the ids in
    // both inserts must agree.
    qe::test::clearTables({"T_SModule", "T_SRight"});
    qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                      "('Prp001', '订单审核表打印', 'FrmQueryPorderchk'), "
                      "('Prp003', '物料需求计划打印', 'FrmQueryPMrp')"_s);
    qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values "
                      "('U1', 'Prp001', 1), ('U1', 'Prp003', 1)"_s);
}

// The data is set up once for the suite and not before each test, so a change that a test leaves
// in the tables reaches the tests after it.
class PlanPrints : public qe::test::PrintWindowTest {
protected:
    static void SetUpTestSuite()
    {
        seedPlans();
        grantPrints();
    }
};

TEST_F(PlanPrints, TheReviewSheetMarksTheAnswersOfTheCustomersInRange)
{
    open<planapp::FrmQueryPorderchk>();
    // With the second limit empty the first stands for that one customer: CB's review 202601002
    // stays out. The marks checked below can therefore come only from review 202601001.
    const QString a = preview(u"CA"_s, {});
    EXPECT_TRUE(a.contains(u"202601001"));
    EXPECT_FALSE(a.contains(u"202601002"));
    EXPECT_FALSE(a.contains(u"202601003")) << "a review whose item is gone is left out";
    EXPECT_TRUE(a.contains(u"■是□否")) << qPrintable(a);
    EXPECT_TRUE(a.contains(u"□是■否"));
    EXPECT_TRUE(a.contains(u"■取消"));
    // With both limits empty the reviews of CB are printed too.
    const QString all = preview({}, {});
    EXPECT_TRUE(all.contains(u"202601002"));
    EXPECT_TRUE(messages.messages().isEmpty());
    expectFaceAndQuit(u"订单审核表"_s, u"客户编号"_s);
}

// Before the company is entered the review sheets and plans print under an empty heading.
TEST_F(PlanPrints, WithoutTheCompanyTheSheetsStillPrint)
{
    // Each entry gives a name, a way to open the window and a text that its print must still
    // contain.
    expectRowsWithoutTheCompany(
        {{"review sheets", [this] { open<planapp::FrmQueryPorderchk>(); }, u"202601001"},
         {"plans", [this] { open<planapp::FrmQueryPMrp>(); }, u"202601001"}},
        u"全能公司"_s);
}

TEST_F(PlanPrints, ThePlanPrintsItsLinesAndAHeaderWithoutLinesOnce)
{
    open<planapp::FrmQueryPMrp>();
    const QString all = preview({}, {});
    EXPECT_TRUE(all.contains(u"222")) << qPrintable(all);
    EXPECT_TRUE(all.contains(u"子件一"));
    EXPECT_TRUE(all.contains(u"30")) << "what is bought, cancelled lines aside";
    // 129 would be 30 + 99, the sum with the cancelled purchase line included.
    EXPECT_FALSE(all.contains(u"129"));
    EXPECT_EQ(all.count(u"202601002"), 1) << "a plan without lines prints once";
    EXPECT_FALSE(all.contains(u"202601003")) << "a batch without its sales order line";
    // The second limit alone leaves out 202601001 although it is the smaller number, so it is no
    // mere upper bound.
    const QString one = preview({}, u"202601002"_s);
    EXPECT_FALSE(one.contains(u"202601001"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
