#include "app/shell/WindowRegistry.h"
#include "app/warehouse/FrmQueryWPurOut.h"
#include "app/warehouse/FrmQueryWScrap.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

using frame::PrintParameterWindow;
using qe::test::execute;
using qe::test::openPreviews;
using namespace Qt::StringLiterals;

namespace {

// Two purchase-return notes of one supplier, a third whose supplier is gone, and a line whose
// item is gone; two scrap notes, the second of a department that is gone.
void seedNotes()
{
    qe::test::clearTables({"T_SCompany", "T_CProvider", "T_EItem", "T_WPurOuth", "T_WPurOuti",
                           "T_WScraph", "T_WScrapi", "T_WPlace", "T_SDepartment"});
    for (const char *sql :
         {"insert into T_SCompany (F_CompanyID, F_CompanyName, F_CompanyEnglishName) values "
          "('1', '泉尼克电子有限公司', 'Quennick Electronics Ltd')",
          "insert into T_CProvider (F_ProviderNo, F_FullName) values "
          "('P01', '深圳华强五金有限公司')",
          "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) values "
          "('M001', '六角螺栓', 'M6x20', '个'), ('M002', '平垫圈', 'Φ6', '包')",
          "insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo, F_Remark) values "
          "(20240301001, '2024-03-01', 'P01', '来料不良退回'), "
          "(20240302001, '2024-03-02', 'P01', ''), "
          "(20240303001, '2024-03-03', 'GONE', '厂商已删除')",
          "insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_BackQty) values "
          "(20240301001, '1', 20240201001, 'M001', 5), "
          "(20240301001, '2', 20240201002, 'M002', 12.5), "
          "(20240302001, '1', 20240201003, 'M002', 3), "
          "(20240302001, '2', 20240201003, 'M999', 8), "
          "(20240303001, '1', 20240201004, 'M001', 7)",
          "insert into T_WPlace values ('A01', '一号仓'), ('B02', '二号仓')",
          "insert into T_SDepartment values ('D01', '生产部')",
          "insert into T_WScraph (F_ScrapNo, F_ScrapDate, F_DepartNo, F_Remark) values "
          "(20240305001, '2024-03-05', 'D01', '月底盘点报废'), "
          "(20240306001, '2024-03-06', 'D99', '部门已撤销')",
          "insert into T_WScrapi (F_ScrapNo, F_ItemNo, F_ScrapQty, F_PlaceID, F_Remark) values "
          "(20240305001, 'M001', 2, 'A01', '锈蚀'), (20240305001, 'M002', 40, 'B02', '变形'), "
          "(20240306001, 'M001', 1, 'A01', '')"})
        execute(QString::fromUtf8(sql));
}

// Both windows' run rights: the purchase-return print through its window name, the scrap
// print through its right code.
void grantPrints(int run)
{
    qe::test::clearTables({"T_SModule", "T_SRight"});
    execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
            "('Wrp017', '采购退料单打印', 'FrmQueryWPurOut'), "
            "('Wrp015', '仓库报废单打印', 'FrmQueryWScrap')"_s);
    execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values "
            "('U1', 'Wrp017', %1), ('U1', 'Wrp015', %1)"_s.arg(run));
}

// The purchase return note window as the print window sees it: the note it shows.
class ShownPurchaseReturn : public QWidget, public frame::ShownDocument {
public:
    QString shownDocumentNumber() const override { return number; }
    QString number;
};

class PrintWindows : public qe::test::PrintWindowTest {
protected:
    static void SetUpTestSuite() { seedNotes(); }
    void SetUp() override
    {
        PrintWindowTest::SetUp();
        grantPrints(1);
    }
};

TEST_F(PrintWindows, TheWindowsShowTheirCaptionsLabelsAndButtons)
{
    const std::tuple<std::function<PrintParameterWindow &()>, QString, QString> cases[] = {
        {[&]() -> PrintParameterWindow & { return open<stockapp::FrmQueryWPurOut>(); },
         u"采购退料单"_s, u"退料单号"_s},
        {[&]() -> PrintParameterWindow & { return open<stockapp::FrmQueryWScrap>(); },
         u"仓库报废单"_s, u"报废单号"_s}};
    for (const auto &[openIt, caption, rangeLabel] : cases) {
        openIt();
        expectFaceAndQuit(caption, rangeLabel);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PrintWindows, PurchaseReturnPreviewShowsTheNoteHeaderAndItsLines)
{
    open<stockapp::FrmQueryWPurOut>();
    const QString text = preview(u"20240301001"_s, u"20240301001"_s);
    for (const char16_t *part :
         {u"泉尼克电子有限公司", u"QuennickElectronicsLtd", u"采购退料单", u"退料单号：20240301001",
          u"退料日期：2024-03-01", u"厂商：P01深圳华强五金有限公司", u"备注：来料不良退回",
          u"20240201001M001六角螺栓M6x20个5", u"20240201002M002平垫圈Φ6包12.5"})
        EXPECT_TRUE(text.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part));
    EXPECT_FALSE(text.contains(u"20240302001"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PrintWindows, ScrapPreviewShowsTheNoteHeaderItsLinesAndANoteOfAGoneDepartment)
{
    open<stockapp::FrmQueryWScrap>();
    const QString text = preview({}, {});
    for (const char16_t *part :
         {u"仓库报废单", u"报废单号：20240305001", u"报废日期：2024-03-05", u"部门：D01生产部",
          u"备注：月底盘点报废", u"M001六角螺栓M6x20个2一号仓锈蚀", u"M002平垫圈Φ6包40二号仓变形",
          u"报废单号：20240306001", u"部门：备注：部门已撤销"})
        EXPECT_TRUE(text.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part));
}

// Before the company is entered the notes print under an empty heading.
TEST_F(PrintWindows, WithoutTheCompanyTheNotesStillPrint)
{
    expectRowsWithoutTheCompany(
        {{"purchase returns", [this] { open<stockapp::FrmQueryWPurOut>(); },
          u"退料单号：20240301001"},
         {"scrap notes", [this] { open<stockapp::FrmQueryWScrap>(); }, u"报废单号：20240305001"}},
        u"泉尼克电子有限公司"_s);
}

// The range of the two fields, on the purchase-return notes: which notes print. Note
// 20240303001 never does (its supplier is gone), nor the line of the gone item.
TEST_F(PrintWindows, TheRangeFieldsChooseTheNotes)
{
    struct Case {
        const char16_t *first;
        const char16_t *last;
        bool note1, note2;
    };
    const Case cases[] = {
        {u"", u"", true, true},
        {u"20240301001", u"20240302001", true, true},
        {u"20240301001", u"", true, false},
        {u"", u"20240302001", false, true},
        {u"  ", u" 20240302001 ", false, true},
        {u"20240302001", u"20240301001", false, false}, // first above last: nothing
        {u"20240309001", u"", false, false},
        // The fields compare as numbers: a whole number written with a fraction names its
        // note, one with a fraction of its own names none.
        {u"20240301001.0", u"", true, false},
        {u"20240301001.5", u"", false, false},
        // Letters travel as typed too: they name no note, and the preview is empty.
        {u"退料单", u"", false, false},
        {u"20240301001", u"退料单", false, false},
    };
    open<stockapp::FrmQueryWPurOut>();
    for (const Case &c : cases) {
        const QString text = preview(QString::fromUtf16(c.first), QString::fromUtf16(c.last));
        const QString name = QString::fromUtf16(c.first) + u'|' + QString::fromUtf16(c.last);
        EXPECT_FALSE(text.isEmpty()) << qPrintable(name); // an empty range is an empty preview
        EXPECT_EQ(text.contains(u"退料单号：20240301001"), c.note1) << qPrintable(name);
        EXPECT_EQ(text.contains(u"退料单号：20240302001"), c.note2) << qPrintable(name);
        EXPECT_FALSE(text.contains(u"20240303001")) << qPrintable(name);
        EXPECT_FALSE(text.contains(u"M999")) << qPrintable(name);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PrintWindows, ThePurchaseReturnWindowStartsAtTheNoteTheReturnWindowShows)
{
    auto *returns = new ShownPurchaseReturn;
    returns->number = u"20240302001"_s;
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    registry.add(u"frmWPurOut"_s, [returns] { return returns; });
    registry.window(u"frmWPurOut"_s);
    PrintParameterWindow &w = open<stockapp::FrmQueryWPurOut>();
    registry.remove(u"frmWPurOut"_s);
    delete returns;

    EXPECT_EQ(w.txtProdStat().text(), u"20240302001"_s);
    EXPECT_EQ(w.txtProdEnd().text(), u"20240302001"_s);
    const QString text = printedText();
    EXPECT_TRUE(text.contains(u"退料单号：20240302001"));
    EXPECT_FALSE(text.contains(u"20240301001"));
}

TEST_F(PrintWindows, TwoPreviewsInARowOpenTwoWindowsAndTheParameterWindowStays)
{
    PrintParameterWindow &w = open<stockapp::FrmQueryWScrap>();
    QTest::mouseClick(&w.cmdPrint(), Qt::LeftButton);
    QTest::mouseClick(&w.cmdPrint(), Qt::LeftButton);
    EXPECT_EQ(openPreviews().size(), 2);
    EXPECT_TRUE(w.isVisible());
}

// Every failure on the way to the preview ends in the one message, and no preview opens.
TEST_F(PrintWindows, AFailedPrintTellsTheOneMessage)
{
    struct Case {
        const char *what;
        std::function<void()> arrange;
        const char16_t *first;
    };
    const Case cases[] = {
        {"a table the statement needs is gone",
         [] { execute(u"rename table T_WPurOuti to T_WPurOuti_away"_s); }, u""},
        {"no template in the reports folder",
         [] {
             execute(u"rename table T_WPurOuti_away to T_WPurOuti"_s);
             shell::Session::current().reportsPath = u"/nonexistent/Reports"_s;
         },
         u""},
    };
    open<stockapp::FrmQueryWPurOut>();
    for (const Case &c : cases) {
        c.arrange();
        messages.clear();
        expectFailedPrint(preview(QString::fromUtf16(c.first), {}), c.what);
    }
}

TEST_F(PrintWindows, AWindowWithoutItsRunRightIsRefusedAndNeverShown)
{
    grantPrints(0);
    expectRefused<stockapp::FrmQueryWPurOut>(u"对不起，您没有查看本表单的权限！"_s);
    expectRefused<stockapp::FrmQueryWScrap>(u"对不起，您没有查看本报表的权限！"_s);
}

} // namespace
