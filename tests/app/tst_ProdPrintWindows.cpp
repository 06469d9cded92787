/*
 * Drives the production print windows against a seeded test database and checks the text their
 * previews print, the messages they raise and the windows they leave open. The fixture seeds the
 * shared documents once for the suite, then grants the print rights and logs the user in before
 * each test. A test opens a window, fills its range fields and searches the printed text. The
 * notice, take and return prints clear and fill their own tables, since the shared seed leaves
 * those out. The instruction sheets are built and opened directly by their tests, which also look
 * at the picture files and settings they use. Most tests end by checking that no message was
 * raised, so a print that works but complains fails too.
 */
#include "app/production/FrmQueryMMakePlan.h"
#include "app/production/FrmQueryMMakePlan2.h"
#include "app/production/FrmQueryMProdOut.h"
#include "app/production/FrmQueryMRepair.h"
#include "app/production/FrmQueryMReqBuy.h"
#include "app/production/FrmQueryMScrap.h"
#include "app/production/FrmQueryMTake.h"
#include "app/production/ProdWindows.h"
#include "app/production/frmMReqBuy.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar2.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/app/PrintWindowTesting.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/settings/MyIni.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/RunRights.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using frame::PrintParameterWindow;
using qe::test::execute;
using namespace Qt::StringLiterals;

namespace {

// Two documents of each kind: the first of a known department and user with a line of a known
// item and one of a gone item; the second of a gone department (and a gone user), without
// lines where the kind allows.
void seedDocuments()
{
    // The rows below use fixed numbers, and a preview with empty fields prints every document of
    // its kind, so the tables start empty.
    qe::test::clearTables({"T_SCompany", "T_EItem", "T_SDepartment", "T_SUser", "t_mreqbuyh",
                           "T_MReqBuyi", "T_MScraph", "T_MScrapi", "t_mrepairh", "t_mrepairi"});
    // Item M999, department D99 and user GONE are named by documents but have no row of their own;
    // the previews must survive the lookups that find nothing. The statements are UTF-8 because
    // the rows hold Chinese text.
    for (const char *sql :
         {"insert into T_SCompany (F_CompanyID, F_CompanyName, F_CompanyEnglishName) values "
          "('1', '泉尼克电子有限公司', 'Quennick Electronics Ltd')",
          "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) values "
          "('M001', '六角螺栓', 'M6x20', '个'), ('M002', '平垫圈', 'Φ6', '包')",
          "insert into T_SDepartment values ('D01', '生产部')",
          "insert into T_SUser (F_UserID, F_User, F_UserName) values ('U1', 'zhang', '张三')",
          "insert into t_mreqbuyh (F_ReqNo, F_ReqDate, F_ReqNote, F_UserID, F_DepartmentID) "
          "values (20240401001, '2024-04-01', '补充库存', 'U1', 'D01'), "
          "(20240402001, '2024-04-02', '', 'GONE', 'D99')",
          "insert into T_MReqBuyi (F_ReqNo, F_ItemNo, F_ReqQty, F_Remark, F_DeliverDate) values "
          "(20240401001, 'M001', 100, 'SO123', '2024-04-10'), "
          "(20240401001, 'M999', 7, '', '2024-04-11')",
          "insert into T_MScraph (F_ScrapNo, F_ScrapDate, F_DepartmentId, F_Remark) values "
          "(20240405001, '2024-04-05', 'D01', '来料不良'), (20240406001, '2024-04-06', 'D99', '')",
          "insert into T_MScrapi (F_ScrapNo, F_ItemNo, F_ScrapQty, F_Remark) values "
          "(20240405001, 'M001', 3, '断裂'), (20240405001, 'M999', 2, '编号错误'), "
          "(20240406001, 'M002', 40, '')",
          "insert into t_mrepairh (F_RepairNo, F_RepairDate, F_DepartmentID, F_Remark) values "
          "(20240407001, '2024-04-07', 'D01', '外观不良'), (20240408001, '2024-04-08', 'D99', '')",
          "insert into t_mrepairi (F_RepairNo, F_ProdNo, F_ItemNo, F_RepairQty, F_Remark) values "
          "(20240407001, 20240101001, 'M001', 10, '返工'), "
          "(20240407001, 20240101002, 'M999', 4, '')"})
        execute(QString::fromUtf8(sql));
}

// The three print rights: the scrap notes' through the window's name, the others by code.
void grantPrints(int run)
{
    // Both tables are emptied first, so a second call replaces the rights of the first; a test
    // that needs further modules adds them after SetUp.
    qe::test::clearTables({"T_SModule", "T_SRight"});
    // F_Forms holds the window's class name, which ties a right on the module to the window.
    execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
            "('Mrp004', '生产报废单打印', 'FrmQueryMScrap'), "
            "('Mrp005', '返修单打印', 'FrmQueryMRepair'), "
            "('Mrp006', '非批号请购单打印', 'FrmQueryMReqBuy')"_s);
    // One arg() call fills all three places, because QString replaces every occurrence of the same
    // marker.
    execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values "
            "('U1', 'Mrp004', %1), ('U1', 'Mrp005', %1), ('U1', 'Mrp006', %1)"_s.arg(run));
}

// Fixture of all the tests here. The documents live as long as the suite, the rights and the login
// are renewed for each test.
class ProductionPrints : public qe::test::PrintWindowTest {
protected:
    // Runs once before the first test. The seeded documents are shared, so a test that changed
    // them would change what later tests see; tests with other needs work on tables not seeded
    // here.
    static void SetUpTestSuite()
    {
        seedDocuments();
        prodapp::registerWindows(shell::WindowRegistry::instance());
    }
    // The login name is the F_User of user U1, while the rights rows name the user by F_UserID;
    // the two meet in T_SUser, so seedDocuments must have run before.
    void SetUp() override
    {
        PrintWindowTest::SetUp();
        grantPrints(1);
        shell::Session::current().loginName = u"zhang"_s;
    }
    // Looks for each part by itself, in no particular order, and goes on after a miss so that one
    // run names every missing part. The parts are written without spaces: the company's English
    // name is sought as QuennickElectronicsLtd, so the text passed in must have its spaces taken
    // out.
    static void expectParts(const QString &text, std::initializer_list<const char16_t *> parts)
    {
        for (const char16_t *part : parts)
            EXPECT_TRUE(text.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part));
    }
};

// The helper that checks a window's face also quits it, so each window is gone before the next one
// opens.
TEST_F(ProductionPrints, TheWindowsShowTheirCaptionsLabelsAndButtons)
{
    // The std::function lets windows of different types share one table. The written return type
    // is needed: plain deduction would drop the reference and try to copy a widget, which Qt
    // forbids.
    const std::tuple<std::function<PrintParameterWindow &()>, QString, QString> cases[] = {
        {[&]() -> PrintParameterWindow & { return open<prodapp::FrmQueryMReqBuy>(); },
         u"非批号请购单"_s, u"请购单号"_s},
        {[&]() -> PrintParameterWindow & { return open<prodapp::FrmQueryMScrap>(); },
         u"生产报废单"_s, u"报废单号"_s},
        {[&]() -> PrintParameterWindow & { return open<prodapp::FrmQueryMRepair>(); },
         u"返修单"_s, u"返修单号"_s}};
    // With no requisition window open, the requisition print starts empty too.
    for (const auto &[openIt, caption, rangeLabel] : cases) {
        // The check that follows is given no window; it works on the one opened here.
        openIt();
        expectFaceAndQuit(caption, rangeLabel);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Both fields stay empty, so both seeded requisitions print, the second with its header alone.
TEST_F(ProductionPrints, RequisitionPreviewShowsHeadersLinesAndARequisitionWithoutLines)
{
    open<prodapp::FrmQueryMReqBuy>();
    // Neighbouring columns run together in the text. The first line reads as item M001, its name,
    // M6x20, the unit, quantity 100, date 2024-04-10 and remark SO123; the line of the gone item
    // is M999, quantity 7 and its date, with nothing between for name, description or unit.
    expectParts(preview({}, {}),
                {u"泉尼克电子有限公司", u"QuennickElectronicsLtd", u"非批号请购单",
                 u"请购单号：20240401001", u"请购日期：2024-04-01", u"部门：D01生产部",
                 u"请购人：U1张三", u"请购原因：补充库存", u"M001六角螺栓M6x20个1002024-04-10SO123",
                 u"M99972024-04-11",
                 // a gone department and user leave their columns empty; no lines, no rows
                 u"请购单号：20240402001", u"部门：请购人：请购原因："});
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The second scrap note has a gone department but a line of a known item, so a lost header lookup
// must not cost the note its lines.
TEST_F(ProductionPrints, ScrapPreviewShowsHeadersAndLinesAlsoOfAGoneItemAndDepartment)
{
    open<prodapp::FrmQueryMScrap>();
    // M9992 is item M999 followed by quantity 2, then the remark. The labels for department and
    // remark standing side by side show that both are blank on the second note.
    expectParts(preview({}, {}),
                {u"生产报废单", u"报废单号：20240405001", u"报废日期：2024-04-05", u"部门：D01生产部",
                 u"备注：来料不良", u"M001六角螺栓M6x20个3断裂", u"M9992编号错误",
                 u"报废单号：20240406001", u"部门：备注：", u"M002平垫圈Φ6包40"});
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Repair lines start with a batch number, which the other two kinds do not have.
TEST_F(ProductionPrints, RepairPreviewShowsTheBatchOfEachLine)
{
    open<prodapp::FrmQueryMRepair>();
    // 20240101002M9994 is batch 20240101002, item M999 and quantity 4; the item's name,
    // description and unit and the remark are all empty.
    expectParts(preview({}, {}),
                {u"返修单", u"返修单号：20240407001", u"返修日期：2024-04-07", u"部门：D01生产部",
                 u"返修原因：外观不良", u"20240101001M001六角螺栓M6x20个10返工",
                 u"20240101002M9994", u"返修单号：20240408001", u"部门：返修原因："});
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Before the company is entered the documents print under an empty heading.
TEST_F(ProductionPrints, WithoutTheCompanyTheDocumentsStillPrint)
{
    // Each case names a document its preview must still hold. A query that joined the company
    // strictly would lose all its rows along with the company, and the missing number would show
    // it.
    expectRowsWithoutTheCompany(
        {{"requisitions", [this] { open<prodapp::FrmQueryMReqBuy>(); }, u"请购单号：20240401001"},
         {"scrap notes", [this] { open<prodapp::FrmQueryMScrap>(); }, u"报废单号：20240405001"},
         {"repair notes", [this] { open<prodapp::FrmQueryMRepair>(); }, u"返修单号：20240407001"}},
        u"泉尼克电子有限公司"_s);
}

// The range of the two fields, on the repair notes: which notes print.
TEST_F(ProductionPrints, TheRangeFieldsChooseTheDocuments)
{
    // first and last are the texts typed into the two fields; note1 stands for repair note
    // 20240407001 and note2 for 20240408001.
    struct Case {
        const char16_t *first;
        const char16_t *last;
        bool note1, note2;
    };
    // One filled field names one document, not an open range: 20240407001 with an empty end leaves
    // out the later note, and an empty start with 20240408001 leaves out the earlier one. Blanks
    // around a number are ignored and a field of blanks counts as empty. A range whose start lies
    // after its end matches nothing.
    const Case cases[] = {
        {u"", u"", true, true},
        {u"20240407001", u"20240408001", true, true},
        {u"20240407001", u"20240407001", true, false},
        {u"20240407001", u"", true, false},
        {u"", u"20240408001", false, true},
        {u"  ", u" 20240408001 ", false, true},
        {u"20240408001", u"20240407001", false, false},
        // The texts reach the query as typed and compare as numbers: letters name no note.
        {u"返修单", u"", false, false},
    };
    // The one window serves every case, so a preview must leave it ready for the next range.
    open<prodapp::FrmQueryMRepair>();
    for (const Case &c : cases) {
        const QString text = preview(QString::fromUtf16(c.first), QString::fromUtf16(c.last));
        const QString name = QString::fromUtf16(c.first) + u'|' + QString::fromUtf16(c.last);
        // Even a range that matches no note must print something, which tells an empty selection
        // from a print that failed.
        EXPECT_FALSE(text.isEmpty()) << qPrintable(name);
        EXPECT_EQ(text.contains(u"返修单号：20240407001"), c.note1) << qPrintable(name);
        EXPECT_EQ(text.contains(u"返修单号：20240408001"), c.note2) << qPrintable(name);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The requisition window's Print opens the print window at the requisition on show, and its
// preview holds that requisition alone.
TEST_F(ProductionPrints, RequisitionWindowPrintStartsAtTheRequisitionOnShow)
{
    // SetUp has just emptied the module and right tables down to the three prints, so the document
    // window needs a module of its own. Its row carries F_PrintRight besides the run right; the
    // rows of the print windows set the run right alone.
    execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
            "('Map007', '非批号请购单', 'frmMReqBuy')"_s);
    execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_PrintRight) values "
            "('U1', 'Map007', 1, 1)"_s);
    // A QPointer turns null if closing already destroys the window, so the delete at the end is
    // harmless in either case.
    QPointer<QWidget> requisitions = shell::WindowRegistry::instance().window(u"frmMReqBuy"_s);
    auto *document = qobject_cast<prodapp::frmMReqBuy *>(requisitions);
    ASSERT_NE(document, nullptr);
    document->show();
    // The window starts at the later of the two seeded requisitions, the one without lines. The
    // rest of the test rests on this number, so a mismatch stops it here.
    ASSERT_EQ(document->fieldText(u"txtReqNo"_s), u"20240402001"_s);
    qe::test::clickCommand(document->bar(), toolbar::Command::Print);
    // This print window was opened by the document window and not by the fixture's open, so it is
    // put into the fixture's member by hand for printedText to use.
    window = qobject_cast<PrintParameterWindow *>(
        shell::WindowRegistry::instance().openWindow(u"FrmQueryMReqBuy"_s));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The same number in both fields makes a range of one document, which is why the other
    // requisition must be missing from the preview.
    EXPECT_EQ(window->txtProdStat().text(), u"20240402001"_s);
    EXPECT_EQ(window->txtProdEnd().text(), u"20240402001"_s);
    const QString text = printedText();
    EXPECT_TRUE(text.contains(u"请购单号：20240402001"));
    EXPECT_FALSE(text.contains(u"20240401001"));
    document->close();
    delete requisitions;
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Every failure on the way to the preview ends in the one message, and no preview opens.
TEST_F(ProductionPrints, AFailedPrintTellsTheOneMessage)
{
    // A case is a label and a step that spoils something the print needs; a further way to fail is
    // one more row.
    const std::pair<const char *, std::function<void()>> cases[] = {
        {"no template in the reports folder",
         [] { shell::Session::current().reportsPath = u"/nonexistent/Reports"_s; }},
    };
    open<prodapp::FrmQueryMScrap>();
    for (const auto &[what, arrange] : cases) {
        messages.clear();
        window->txtProdStat().clear();
        // Comes after the window is open: the reports folder has to be looked up at the print, not
        // kept from the opening.
        arrange();
        expectFailedPrint(printedText(), what);
    }
}

// The rows of the three prints stay in place with a run right of 0, so it is the value that
// refuses and not a missing row.
TEST_F(ProductionPrints, AWindowWithoutItsRunRightIsRefusedAndNeverShown)
{
    grantPrints(0);
    // The requisition and repair prints speak of a report (报表), the scrap print of a form (表单);
    // the texts must not be merged into one.
    const QString report = u"对不起，您没有查看本报表的权限！"_s;
    expectRefused<prodapp::FrmQueryMReqBuy>(report);
    expectRefused<prodapp::FrmQueryMScrap>(u"对不起，您没有查看本表单的权限！"_s);
    expectRefused<prodapp::FrmQueryMRepair>(report);
}

// The notice print: the header and material lines from its rows, the inspection items in the
// template's slots; more items than the slots hold is the failed print.
TEST_F(ProductionPrints, NoticePrintFillsTheInspectionSlots)
{
    qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani", "T_MMakePlans"});
    // The notice is for product M002 while its material line below is M001, so a mix-up of the two
    // items would show in the print.
    execute(u"insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, F_ItemNo, "
            "F_ProdQty) values (20240410001, '2024-04-10', 202404001, 'C1', 'M002', 30)"_s);
    execute(u"insert into T_MMakePlani (F_WoNo, F_ItemNo, F_NeedQty) values "
            "(20240410001, 'M001', 60)"_s);
    execute(u"insert into T_MMakePlans (F_WoNo, F_No, F_ProjItem, F_ProjDesc, F_StdValue) "
            "values (20240410001, 1, '电压', '220V', '221V'), (20240410001, 2, '外观', '无划痕', '')"_s);
    // Each inspection item has three template fields, and each prints up to three texts: the
    // numbered item, its description and its standard value. The names follow no simple count, so
    // an early and a late slot are both pinned.
    EXPECT_EQ(prodapp::FrmQueryMMakePlan::slotFields(1),
              (QStringList{u"CAA"_s, u"DA"_s, u"GAA"_s}));
    EXPECT_EQ(prodapp::FrmQueryMMakePlan::slotFields(50),
              (QStringList{u"EXT"_s, u"FXT"_s, u"HX"_s}));
    open<prodapp::FrmQueryMMakePlan>();
    // A notice is printed by a single number, so the end field is hidden and the previews here
    // pass it empty.
    EXPECT_FALSE(window->txtProdEnd().isVisible());
    // The first item reads as number 1, its name, 220V and the standard value 221V; the second has
    // no standard value and ends after its description.
    expectParts(preview(u"20240410001"_s, {}),
                {u"制造通知单", u"制造单号：20240410001", u"M001六角螺栓M6x20个", u"60",
                 u"1.电压220V221V", u"2.外观无划痕"});
    EXPECT_TRUE(messages.messages().isEmpty());
    // Adds 51 items to the two already there, 53 in all. The window is still the one that printed
    // before, so the second print must read its rows afresh.
    for (int no = 3; no <= 53; ++no)
        execute(u"insert into T_MMakePlans (F_WoNo, F_No, F_ProjItem) values (20240410001, %1, "
                "'x')"_s.arg(no));
    expectFailedPrint(preview(u"20240410001"_s, {}), "53 inspection items");
}

// Each window's two buttons under the names its panel gives them.
TEST_F(ProductionPrints, ThePrintButtonsCarryTheirWindowsNames)
{
    // The notice print spells its names in lower case and the others with a capital. Object names
    // are matched with case, so a lookup by name depends on the exact spelling.
    const std::tuple<std::function<PrintParameterWindow &()>, QString, QString> cases[] = {
        {[&]() -> PrintParameterWindow & { return open<prodapp::FrmQueryMMakePlan>(); },
         u"cmdprint"_s, u"cmdquit"_s},
        {[&]() -> PrintParameterWindow & { return open<prodapp::FrmQueryMTake>(); },
         u"cmdPrint"_s, u"cmdQuit"_s},
        {[&]() -> PrintParameterWindow & { return open<prodapp::FrmQueryMProdOut>(); },
         u"cmdPrint"_s, u"cmdQuit"_s},
        {[&]() -> PrintParameterWindow & { return open<prodapp::FrmQueryMReqBuy>(); },
         u"cmdPrint"_s, u"cmdQuit"_s}};
    for (const auto &[openIt, print, quit] : cases) {
        PrintParameterWindow &w = openIt();
        EXPECT_EQ(w.cmdPrint().objectName(), print) << qPrintable(w.windowTitle());
        EXPECT_EQ(w.cmdQuit().objectName(), quit) << qPrintable(w.windowTitle());
        // The names are read before this point because the delete ends the window that w refers
        // to.
        w.close();
        delete window;
    }
    // The sheet is only constructed, never opened: its buttons must carry their names from the
    // constructor on.
    prodapp::FrmQueryMMakePlan2 sheet;
    EXPECT_NE(sheet.findChild<QPushButton *>(u"cmdprint"_s), nullptr);
    EXPECT_NE(sheet.findChild<QPushButton *>(u"cmdquit"_s), nullptr);
}

// The notice print's rows carry every column of the notice, its lines and their items, the
// named ones first: an empty production date is the blank the template shows.
TEST_F(ProductionPrints, NoticePrintRowsCarryEveryColumnAndTheNamedOnesFirst)
{
    qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani"});
    // The notice and its line both have a remark and an item number, with different values, so the
    // test can tell which of the two a column name reaches.
    execute(u"insert into T_MMakePlanh (F_WoNo, F_ItemNo, F_Remark, F_HeadFree3) values "
            "(20240410001, 'M002', '头备注', '自由三')"_s);
    execute(u"insert into T_MMakePlani (F_WoNo, F_ItemNo, F_Remark, F_RowFree2) values "
            "(20240410001, 'M001', '行备注', '行自由二')"_s);
    open<prodapp::FrmQueryMMakePlan>();
    window->txtProdStat().setText(u"20240410001"_s);
    // Runs the window's statement directly, without the template, so columns that no template
    // field shows are checked as well.
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(window->reportStatement());
    ASSERT_TRUE(rows.next());
    // F_Remark and F_ItemNo must give the header's values, f_rremark and F_ItemNoi those of the
    // line. An invalid QVariant asks only that the column exists, as for F_MustDate; the empty
    // text of F_Type is a valid value and is compared.
    const std::pair<const char *, QVariant> columns[] = {
        {"F_HeadFree3", u"自由三"_s}, {"F_RowFree2", u"行自由二"_s}, {"F_ProdDate", u" "_s},
        {"F_MustDate", QVariant()},    {"F_Remark", u"头备注"_s},    {"f_rremark", u"行备注"_s},
        {"F_ItemNo", u"M002"_s},       {"F_ItemNoi", u"M001"_s},     {"F_Type", u""_s}};
    for (const auto &[column, value] : columns) {
        const int index = rows.indexOf(QString::fromUtf8(column));
        // A column that is not found stops the test here, before its index is used to read a
        // value.
        ASSERT_GE(index, 0) << column;
        if (value.isValid()) {
            EXPECT_EQ(rows.value(index).toString(), value.toString()) << column;
        }
    }
}

// The instruction sheet: an empty number is refused in the window's box; any other failure of
// the print (a template it cannot load, a picture database it cannot read, also for a number
// that names no notice and so no product) is told in its own words under the program's title,
// the window kept and nothing previewed.
TEST_F(ProductionPrints, InstructionSheetTellsAFailureInItsOwnWords)
{
    // Leaves 20240410001 as the only notice, so 20240410999 below names none.
    qe::test::clearTables({"T_MMakePlanh"});
    execute(u"insert into T_MMakePlanh (F_WoNo, F_ItemNo) values (20240410001, 'M001')"_s);
    prodapp::FrmQueryMMakePlan2 sheet;
    ASSERT_TRUE(qe::test::openWithRunRight(sheet));
    sheet.show();
    auto *print = sheet.findChild<QPushButton *>(u"cmdprint"_s);
    QTest::mouseClick(print, Qt::LeftButton);
    // The number field has not been filled yet. This refusal has the exclamation icon and the
    // window's own title, whereas the failures further down come with the information icon and the
    // program's title.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"必需输入想要查看的单号 !"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Exclamation);
    EXPECT_EQ(messages.messages()[0].title, u"生产指令单"_s);

    // The pictures live in a second database, named after the test database with _pic added.
    const QString pictures = qe::test::databaseName() + u"_pic.T_EPicture"_s;
    const QString reports = shell::Session::current().reportsPath;
    // Renaming makes the table unreadable without losing its rows, and the reverse rename brings
    // it back whole.
    const auto picturesAway = [&] { execute(u"rename table %1 to %1_away"_s.arg(pictures)); };
    const auto picturesBack = [&] { execute(u"rename table %1_away to %1"_s.arg(pictures)); };
    // told is a piece of text the message must contain, number the notice asked for; make causes
    // the failure and mend undoes it.
    struct Failure {
        const char *told;
        const char *number;
        std::function<void()> make, mend;
    };
    const Failure failures[] = {
        {"RptMMakePlan2.dnr", "20240410001",
         [] { shell::Session::current().reportsPath = u"/nonexistent/Reports"_s; },
         [&] { shell::Session::current().reportsPath = reports; }},
        {"T_EPicture", "20240410001", picturesAway, picturesBack},
        {"T_EPicture", "20240410999", picturesAway, picturesBack}};
    for (const Failure &f : failures) {
        SCOPED_TRACE(f.number);
        messages.clear();
        sheet.txtProdStat().setText(QString::fromUtf8(f.number));
        f.make();
        QTest::mouseClick(print, Qt::LeftButton);
        // Undone straight after the click, before any check: a failed ASSERT leaves the test at
        // once and would otherwise leave the table renamed or the folder wrong for the tests that
        // follow.
        f.mend();
        ASSERT_EQ(messages.messages().size(), 1) << f.told;
        // Only the name of the file or table is looked for, in any case, because the rest of the
        // wording belongs to the error itself.
        EXPECT_TRUE(messages.messages()[0].text.contains(QString::fromUtf8(f.told),
                                                         Qt::CaseInsensitive))
            << qPrintable(messages.messages()[0].text);
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information) << f.told;
        EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s) << f.told;
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_TRUE(qe::test::openPreviews().isEmpty()) << f.told;
    }
    sheet.close();
}

// Each instruction sheet keeps the product's pictures in files of its own, readable by its
// user alone, from its load to its close: two sheets open at once never share a picture.
TEST_F(ProductionPrints, EachInstructionSheetKeepsThePicturesInItsOwnFiles)
{
    qe::test::clearTables({"T_MMakePlanh", "T_MMakePlans"});
    execute(u"insert into T_MMakePlanh (F_WoNo, F_ItemNo, F_CustNo) values "
            "(20240410001, 'M001', 'C1')"_s);
    // The picture table is in the other database, so it is emptied by a statement that names that
    // database.
    execute(u"delete from %1_pic.T_EPicture"_s.arg(qe::test::databaseName()));
    execute(u"insert into %1_pic.T_EPicture (F_ItemNo, F_No, F_Picture) values "
            "('M001', 1, 'first picture')"_s.arg(qe::test::databaseName()));
    // Held by pointer so that it can be destroyed in the middle of the test while the second sheet
    // is still open.
    auto first = std::make_unique<prodapp::FrmQueryMMakePlan2>();
    prodapp::FrmQueryMMakePlan2 second;
    ASSERT_TRUE(qe::test::openWithRunRight(*first));
    ASSERT_TRUE(qe::test::openWithRunRight(second));
    // Kept as a text because the sheet it comes from is gone by the time the last check needs the
    // path.
    const QString picture = first->pictureFile(1);
    EXPECT_NE(picture, second.pictureFile(1));
    EXPECT_FALSE(picture.startsWith(u"/tmp/pic"_s)) << qPrintable(picture);
    EXPECT_TRUE(QFileInfo::exists(picture));
    // The folder is what is tested: with neither group nor others able to read it, the masked
    // permissions come out empty.
    EXPECT_EQ(QFileInfo(QFileInfo(picture).path()).permissions() &
                  (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
    first->show();
    first->txtProdStat().setText(u"20240410001"_s);
    QTest::mouseClick(first->findChild<QPushButton *>(u"cmdprint"_s), Qt::LeftButton);
    QFile written(picture);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The stored bytes are not a real image, which shows that they reach the file unchanged.
    EXPECT_EQ(written.readAll(), QByteArray("first picture"));
    written.close();
    QFile other(second.pictureFile(1));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    // The second sheet has printed nothing, so its file still holds the two zero bytes it was
    // opened with; a shared file would hold the first sheet's picture.
    EXPECT_EQ(other.readAll(), QByteArray(2, '\0'));
    first->close();
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(picture));
}

// Opening the instruction sheet takes the login's server and company database from my.ini as
// it stands, the server up to 16 characters and the database up to 19.
TEST_F(ProductionPrints, TheInstructionSheetTakesTheServerAndDatabaseFromMyIni)
{
    using qe::settings::MyIni;
    // global points to the session member that the section must fill. The first server text has 20
    // characters and is cut after 16, which keeps the colon and drops the four digits behind it;
    // the database name has 24 and is cut after 19. The short server passes whole.
    const struct {
        const char *section;
        QString shell::Session::*global;
        QString written;
        QString taken;
    } cases[] = {
        {"serverIP", &shell::Session::serverIp, u"192.168.100.200:3306"_s, u"192.168.100.200:"_s},
        {"serverIP", &shell::Session::serverIp, u"10.0.0.7"_s, u"10.0.0.7"_s},
        {"servername", &shell::Session::databaseName, u"company_of_the_year_2027"_s,
         u"company_of_the_year"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        const QString section = QString::fromLatin1(c.section);
        const QString kept = MyIni::value(section);
        MyIni::setValue(section, c.written);
        // A value that none of the cases expects, so a sheet that left the session alone would be
        // noticed.
        shell::Session::current().*c.global = u"login"_s;
        {
            // The inner block ends the sheet before my.ini gets its old value back.
            prodapp::FrmQueryMMakePlan2 sheet;
            ASSERT_TRUE(qe::test::openWithRunRight(sheet));
            EXPECT_EQ(shell::Session::current().*c.global, c.taken);
            // A key that the section does not have reads as an empty text.
            EXPECT_EQ(sheet.ReadString(section, u"nokey"_s, 20), QString());
            sheet.close();
        }
        MyIni::setValue(section, kept);
    }
}

// A picture file gone when the instruction sheet closes is said in its own words under the
// program's title, and the sheet closes all the same.
TEST_F(ProductionPrints, APictureFileGoneAtTheInstructionSheetsCloseIsSaid)
{
    prodapp::FrmQueryMMakePlan2 sheet;
    ASSERT_TRUE(qe::test::openWithRunRight(sheet));
    sheet.show();
    // Just one of the sheet's picture files is taken away, so the close has one thing to tell and
    // exactly one message is expected.
    ASSERT_TRUE(QFile::remove(sheet.pictureFile(2)));
    messages.clear();
    sheet.close();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_FALSE(messages.messages()[0].text.isEmpty());
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_FALSE(sheet.isVisible());
}

// The take print: a note of a known department prints it; one whose code names neither a
// department nor a supplier is left out.
TEST_F(ProductionPrints, TakePrintShowsTheDepartmentAndLeavesOutAnUnknownCode)
{
    // With the suppliers emptied and D01 the only department, D77 can be found in neither table.
    qe::test::clearTables({"T_WTakeh", "T_WTakei", "T_CProvider"});
    execute(u"insert into T_WTakeh (F_TakeNo, F_TakeDate, F_Source, F_DepartNo, F_Receiver) "
            "values (20240411001, '2024-04-11', 1, 'D01', 'T1'), "
            "(20240411002, '2024-04-11', 1, 'D77', 'T1')"_s);
    execute(u"insert into T_WTakei (F_TakeNo, F_No, F_ItemNo, F_AskQty) values "
            "(20240411001, 1, 'M001', 8)"_s);
    open<prodapp::FrmQueryMTake>();
    const QString text = preview({}, {});
    // This print joins the item's name and description with a slash, unlike the other prints,
    // where they simply follow each other.
    expectParts(text, {u"领料单号：20240411001", u"领料部门：D01生产部", u"M001六角螺栓/M6x20"});
    EXPECT_FALSE(text.contains(u"20240411002"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The return print: the kind's title and the department or outsourcer line.
TEST_F(ProductionPrints, ReturnPrintShowsItsKindAndDepartment)
{
    qe::test::clearTables({"T_WProdOuth", "T_WProdOuti", "T_CProvider"});
    execute(u"insert into T_CProvider (F_ProviderNo, F_FullName) values ('S1', '外协厂')"_s);
    // F_Sort chooses the title and the meaning of the code: 1 is a return from a department such
    // as D01, 2 one from an outsourcer such as S1. The third note is of kind 1 with a department
    // that does not exist.
    execute(u"insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo, F_RetMan) values "
            "(20240412001, '2024-04-12', 1, 'D01', 'li'), (20240412002, '2024-04-12', 2, 'S1', "
            "'wang'), (20240412003, '2024-04-12', 1, 'D77', 'li')"_s);
    // Only the first note gets a line. The second prints without any, so the third is missing
    // because of its unknown code and not for want of lines.
    execute(u"insert into T_WProdOuti (F_RetNo, F_No, F_ItemNo, F_RetQty) values "
            "(20240412001, '1', 'M001', 6)"_s);
    open<prodapp::FrmQueryMProdOut>();
    const QString text = preview({}, {});
    expectParts(text, {u"生产退料单", u"退料部门：D01", u"外发退料单", u"退料厂商：S1", u"外协厂",
                       u"M001六角螺栓M6x20个6"});
    EXPECT_FALSE(text.contains(u"20240412003"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
