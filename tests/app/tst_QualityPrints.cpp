#include "app/quality/QualityPrints.h"
#include "platform/widgets/DateEdit.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

using qe::test::execute;
using namespace Qt::StringLiterals;

namespace {

// Two inspection notes of March 2024: a purchase note of supplier P1 with a line of defect B1
// and one of a code the defect table lacks, and an own-production note of D1 whose line
// belongs to order batch 202403001 of customer K1; and a complaint of a customer who is gone.
void seed()
{
    qe::test::clearTables({"T_SCompany", "T_EItem", "T_QBadCode", "T_POrder", "T_QItemh",
                           "T_QItemi", "t_qcustadvice", "T_BCustom", "T_SModule", "T_SRight"});
    for (const char *sql :
         {"insert into T_SCompany (F_CompanyID, F_CompanyName, F_CompanyEnglishName) values "
          "('1', '泉尼克电子有限公司', 'Quennick Electronics Ltd')",
          "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) values "
          "('A1', '螺丝', 'M3', '个'), ('A2', '垫片', 'M4', '片')",
          "insert into T_QBadCode values ('B1', '划伤')",
          "insert into T_POrder (F_ProdNo, F_CustNo) values (202403001, 'K1')",
          "insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType, F_DepartNo) values "
          "(20240301001, '2024-03-01', 3, 'P1'), (20240302001, '2024-03-02', 1, 'D1')",
          "insert into T_QItemi (F_ChkItemINo, F_No, F_ItemNo, F_SendQty, F_AllowQty, F_BadQty, "
          "F_BadNo, F_QCheckerID, F_ProdNo, F_WoNo) values "
          "(20240301001, '1', 'A1', 10, 8, 2, 'B1', 'C1', 0, 0), "
          "(20240301001, '2', 'A2', 5, 4, 1, 'ZZ', 'C1', 0, 0), "
          "(20240302001, '1', 'A1', 20, 17, 3, 'B1', 'C2', 202403001, 88)",
          "insert into t_qcustadvice (F_CompNo, F_CompTime, F_Custno, F_ItemNo, F_CompDesc) "
          "values (20240301001, '2024-03-01 09:00:00', 'C9', 'A1', '外观划伤')",
          "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
          "('Qrp006', '物料不良记录报表', 'FrmQueryQItemBadRec')",
          "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values ('U1', 'Qrp006', 1)"})
        execute(QString::fromUtf8(sql));
}

class QualityPrints : public qe::test::PrintWindowTest {
protected:
    static void SetUpTestSuite() { seed(); }
    // Opens an inspection report on March 2024.
    template <class Window> void openMarch()
    {
        open<Window>();
        window->datePicker(0).setValue(qe::OleDate::fromDate(QDate(2024, 3, 1)));
        window->datePicker(1).setValue(qe::OleDate::fromDate(QDate(2024, 3, 31)));
    }
    static void expectParts(const QString &text, std::initializer_list<const char16_t *> parts,
                            bool present = true)
    {
        for (const char16_t *part : parts)
            EXPECT_EQ(text.contains(QStringView(part)), present)
                << qPrintable(QString::fromUtf16(part)) << "\n"
                << qPrintable(text);
    }
};

TEST_F(QualityPrints, TheRecordListNarrowsByPartnerAndItemWithinTheDates)
{
    openMarch<qualityapp::FrmQueryQitem1>();
    expectParts(preview({}, {}), {u"检验记录表", u"泉尼克电子有限公司", u"P1", u"D1", u"螺丝/M3",
                                  u"垫片/M4", u"OK"});
    // Only the end of a range: exactly that partner.
    expectParts(preview({}, u"P1"_s), {u"P1", u"垫片/M4"});
    expectParts(preview({}, u"P1"_s), {u"D1"}, false);
    // A quote in a key still runs and finds nothing.
    static_cast<QLineEdit *>(window->criterion(u"txtitemstar"_s))->setText(u"A'1"_s);
    expectParts(preview({}, {}), {u"螺丝/M3"}, false);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(QualityPrints, TheTotalsCountLinesThatTheRowsLeaveOut)
{
    // By inspector: only lines of an order batch show, with the batch's customer.
    openMarch<qualityapp::FrmQueryQitem2>();
    const QString byInspector = preview({}, {});
    expectParts(byInspector, {u"检验单（依检验员）", u"202403001", u"K1", u"螺丝/M3", u"C2"});
    expectParts(byInspector, {u"C1"}, false);
    // By item and by code: a code the defect table lacks shows no row but counts in B.
    openMarch<qualityapp::FrmQueryQitem3>();
    const QString byItem = preview({}, {});
    expectParts(byItem, {u"划伤", u"物料合计：5", u"不良总计：6"});
    expectParts(byItem, {u"垫片"}, false);
    openMarch<qualityapp::FrmQueryQitem4>();
    // The key range narrows the totals as it narrows the rows.
    expectParts(preview(u"B1"_s, {}), {u"B1划伤A1螺丝/M325", u"不良总计：5"});
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(QualityPrints, TheDefectRecordReportListsKnownCodesInItsRange)
{
    open<qualityapp::FrmQueryQItemBadRec>();
    expectParts(preview({}, {}), {u"物料不良记录", u"20240301001", u"B1划伤", u"20240302001"});
    expectParts(preview({}, {}), {u"ZZ"}, false);
    expectParts(preview(u"B2"_s, u"B9"_s), {u"划伤"}, false);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Before the company is entered the records print under an empty heading.
TEST_F(QualityPrints, WithoutTheCompanyTheRecordsStillPrint)
{
    expectRowsWithoutTheCompany(
        {{"defect records", [this] { open<qualityapp::FrmQueryQItemBadRec>(); }, u"20240301001"}},
        u"泉尼克电子有限公司"_s);
}

TEST_F(QualityPrints, AComplaintOfAGoneCustomerStillPrints)
{
    open<qualityapp::FrmQueryQCustAdvice>();
    expectParts(preview(u"20240301001"_s, {}),
                {u"客诉记录单", u"20240301001", u"C9", u"螺丝", u"外观划伤"});
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
