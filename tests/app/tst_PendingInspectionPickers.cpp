/*
 * Runs the warehouse finder and picker windows against a test database and checks what their
 * lists, boxes and messages show. Most tests insert a header row in T_WItemh and its lines in
 * T_WItemi, open a window, call its search handler directly and read the result back from its
 * grid. The number picker must also be told its kind, partner and target grid through
 * getStypeAndGridName before a search, since it does nothing without a partner. The fixture
 * empties the tables before each test, so row counts can be compared exactly.
 */
#include "app/shell/Session.h"
#include "app/warehouse/frmFromQItem.h"
#include "app/warehouse/frmQueryProdNo.h"
#include "app/warehouse/frmQueryWaitTestNo.h"
#include "app/warehouse/frmQureyOrderProdNo.h"
#include "app/warehouse/frmWInStockQuery.h"
#include "app/warehouse/frmWItem.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QTabWidget>
#include <QBrush>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalarText;
using namespace Qt::StringLiterals;

namespace {

class InspectionPickers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // T_SRight and T_SUser are emptied too, so U1 holds no rights; the header double-click
        // test depends on that refusal.
        qe::test::clearTables({"T_WItemh", "T_WItemi", "T_EItem", "T_SRight", "T_SUser"});
        shell::Session::current().userId = u"U1"_s;
        execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('A1', '螺丝')"_s);
    }
    // Texts pile up here until clear() is called, so a comparison with the whole list also proves
    // that nothing else was reported.
    qe::test::MessageRecorder messages;
};

TEST_F(InspectionPickers, TheLocateKindSetsTheSourceCaptionAndTheBatchFilter)
{
    stockapp::frmQueryProdNo locate;
    locate.open();
    // Index 2 comes first and last, so the batch box and its column are seen going off, on and off
    // again. A switch that could only disable them would fail at index 0.
    const struct {
        int index;
        QString caption;
        bool batch;
    } cases[] = {{2, u"采购单号"_s, false}, {0, u"自制单号"_s, true}, {1, u"外发单号"_s, true},
                 {2, u"采购单号"_s, false}};
    for (const auto &c : cases) {
        locate.kind().setCurrentIndex(c.index);
        EXPECT_EQ(locate.findChild<QLabel *>(u"lblName"_s)->text(), c.caption);
        // Row 0 of the grid is its header, so the caption must change there as well as on the
        // label.
        EXPECT_EQ(locate.gridLocationWItem().text(0, 4), c.caption);
        EXPECT_EQ(locate.box(u"TxtProdNo"_s).isEnabled(), c.batch) << c.index;
        EXPECT_EQ(locate.gridLocationWItem().column(5).hidden, !c.batch) << c.index;
    }
}

TEST_F(InspectionPickers, TheLocateListShadesItsOddRows)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) values "
            "(20240305001, '2024-03-05', 3, 'S1'), (20240306001, '2024-03-06', 3, 'S1'), "
            "(20240307001, '2024-03-07', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3), (20240306001, '1', 900, 'A1', 2), "
            "(20240307001, '1', 900, 'A1', 1)"_s);
    stockapp::frmQueryProdNo locate;
    locate.open();
    locate.cmdQueryBCust_Click();
    const qe::widgets::Grid &list = locate.gridLocationWItem();
    ASSERT_EQ(list.maxRows(), 3);
    // Grid rows and columns count from 1 but model indexes from 0, hence the subtraction. Rows 1
    // and 3 must be grey and row 2 not, checked in two columns far apart because the shade belongs
    // to the whole row.
    for (int row = 1; row <= 3; ++row)
        for (int col : {1, 10})
            EXPECT_EQ(list.model()->index(row - 1, col - 1).data(Qt::BackgroundRole).value<QBrush>().color() ==
                          QColor(224, 224, 224),
                      row % 2 == 1)
                << row << "," << col;
}

TEST_F(InspectionPickers, ALocateSearchThatFindsNothingSaysSoAndOkThenStaysOpen)
{
    // The window is on the heap under a QPointer, which turns null if confirming deletes the
    // window. The test can then report that instead of touching a dead object.
    QPointer<stockapp::frmQueryProdNo> locate = new stockapp::frmQueryProdNo;
    locate->open();
    locate->show();
    locate->box(u"txtWaitNo"_s).setText(u"0305"_s);
    locate->cmdQueryBCust_Click();
    EXPECT_EQ(messages.texts(), QStringList{u"未查到指定记录，请重新输入！"_s});
    // The search has left the list empty, so there is no row to take and the window must remain,
    // both alive and visible.
    locate->cmdok_Click();
    ASSERT_FALSE(locate.isNull());
    EXPECT_TRUE(locate->isVisible());
    delete locate.data();
}

TEST_F(InspectionPickers, TheNumberPickerOpensOnThisMonthAndWantsAPartner)
{
    // The note is dated today, so it lies within the picker's default range of first of the month
    // to today whenever the test runs.
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) values "
            "(20240305001, curdate(), 3, 'S1')"_s);
    // Two of the five are already sent, and the line must still be listed.
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty, "
            "F_SendQtySum) values (20240305001, '1', 900, 'A1', 5, 2)"_s);
    qe::widgets::Grid inspection;
    stockapp::frmQueryWaitTestNo picker;
    picker.open();
    // The result list stands on the one tab "查询结果" of the tab control SSTab1.
    const auto *tabs = picker.findChild<QTabWidget *>(u"SSTab1"_s);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), u"查询结果"_s);
    EXPECT_TRUE(tabs->isAncestorOf(&picker.gridWaitTest()));
    // The expected dates come from the database's own clock, the same one that dated the note.
    EXPECT_EQ(picker.findChild<qe::widgets::DateEdit *>(u"WaitDate"_s)->date().toString(u"yyyy-MM-dd"_s),
              scalarText(u"select date_format(curdate(), '%Y-%m-01')"_s));
    EXPECT_EQ(picker.findChild<qe::widgets::DateEdit *>(u"WaitDateTo"_s)->date().toString(u"yyyy-MM-dd"_s),
              scalarText(u"select curdate()"_s));
    // Kind 3 and partner S1 match the F_QType and F_DepartNo of the inserted note.
    picker.getStypeAndGridName(inspection, 3, u"S1"_s);
    picker.cmdQueryBCust_Click();
    ASSERT_EQ(picker.gridWaitTest().maxRows(), 1);
    // The selection mark is a check box: ticked its cell reads "1", unticked "0".
    QAbstractItemModel *model = picker.gridWaitTest().model();
    // Model index (0, 0) is the cell the grid addresses as (1, 1).
    const QModelIndex mark = model->index(0, 0);
    EXPECT_TRUE(model->flags(mark) & Qt::ItemIsUserCheckable);
    for (const auto &[state, text] : {std::pair{Qt::Checked, u"1"_s}, {Qt::Unchecked, u"0"_s}}) {
        model->setData(mark, state, Qt::CheckStateRole);
        EXPECT_EQ(picker.gridWaitTest().text(1, 1), text);
        EXPECT_EQ(model->data(mark, Qt::CheckStateRole).toInt(), int(state));
    }
    // A range counts from its from-box on: a missing to-value finds nothing. A bound is the
    // number its text begins with.
    const struct {
        // With the note 20240305001, an empty from-box switches the range off, so a to-value of 1
        // still finds it. A from-value one higher, 20240305002, excludes it, and the trailing 号 in
        // the last case is ignored.
        QString from, to;
        int rows;
    } ranges[] = {{u"20240305001"_s, u"20240305001"_s, 1}, {u"20240305001"_s, {}, 0},
                  {{}, u"1"_s, 1}, {u"20240305002"_s, u"20249999999"_s, 0},
                  {u"20240305001"_s, u"20240305001号"_s, 1}};
    for (const auto &r : ranges) {
        picker.box(u"txtWaitTestNo"_s).setText(r.from);
        picker.box(u"txtWaitTestNoTo"_s).setText(r.to);
        picker.cmdQueryBCust_Click();
        EXPECT_EQ(picker.gridWaitTest().maxRows(), r.rows) << r.from.toStdString() << '-'
                                                            << r.to.toStdString();
    }
    // Without a partner the search does nothing: the rows on show stay.
    picker.box(u"txtWaitTestNo"_s).clear();
    // Both boxes are emptied so that the next search lists the note by kind and partner alone.
    picker.box(u"txtWaitTestNoTo"_s).clear();
    picker.cmdQueryBCust_Click();
    // Kind 1 and a blank partner do not fit the note, so the row that remains comes from the
    // earlier search. Two blanks count as no partner.
    picker.getStypeAndGridName(inspection, 1, u"  "_s);
    picker.cmdQueryBCust_Click();
    EXPECT_EQ(picker.gridWaitTest().maxRows(), 1);
}

// A ticked line that the inspection note holds already is known by its texts joined without a
// separator: the note's source number and batch trimmed, its item as it stands.
TEST_F(InspectionPickers, TheNumberPickerKnowsALineTheNoteHoldsByItsJoinedTexts)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) values "
            "(20240305001, curdate(), 1, 'D1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_WoNo, F_ProdNo, F_ItemNo, F_WaitQty, "
            "F_SendQtySum) values (20240305001, '1', 12, 3, 'A1', 5, 0)"_s);
    // The listed line joins to "12" + "3" + "A1" = "123A1". The third case, "1" + "23" + "A1",
    // gives the same text and so counts as held although its numbers differ. The blank in " A1" is
    // kept, giving "123 A1", which does not match.
    const struct {
        const char *source, *batch, *item;
        bool held;
    } cases[] = {{"12", "3", "A1", true},
                 {" 12", "3 ", "A1", true},
                 {"1", "23", "A1", true},
                 {"12", "3", " A1", false}};
    for (const auto &c : cases) {
        qe::widgets::Grid inspection;
        inspection.setMaxCols(12);
        inspection.setMaxRows(1);
        // The 9 in column 11 is a marker that differs from the line's quantity of 5, so an
        // overwritten row can be told from an untouched one.
        const std::pair<int, const char *> held[] = {
            {1, "1"}, {2, "20240305001"}, {4, c.source}, {5, c.batch}, {6, c.item}, {11, "9"}};
        for (const auto &[col, text] : held)
            inspection.setText(1, col, QString::fromUtf8(text));
        inspection.setActiveCell(1, 2);
        stockapp::frmQueryWaitTestNo picker;
        picker.open();
        picker.getStypeAndGridName(inspection, 1, u"D1"_s);
        picker.cmdQueryBCust_Click();
        ASSERT_EQ(picker.gridWaitTest().maxRows(), 1);
        // Writing "1" into the first column ticks the line, as the check box would.
        picker.gridWaitTest().setText(1, 1, u"1"_s);
        picker.cmdok_Click();
        // The note has one row in either outcome: a line not yet held goes into the active row 1
        // instead of being appended. Only column 11 tells the cases apart.
        EXPECT_EQ(inspection.maxRows(), 1);
        EXPECT_EQ(inspection.text(1, 11), c.held ? u"9"_s : u"5"_s)
            << c.source << '|' << c.batch << '|' << c.item;
    }
}

// The item master names a line's item by its number without surrounding blanks.
TEST_F(InspectionPickers, TheNumberPickerNamesALineItemByItsTrimmedNumber)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) values "
            "(20240305001, curdate(), 3, 'S1')"_s);
    // The second case is stored with leading blanks yet finds the name of A1. Z9 is not in the
    // item master, and its line must still be listed, with an empty name.
    const struct {
        const char *item, *name;
    } cases[] = {{"A1", "螺丝"}, {"  A1", "螺丝"}, {"Z9", ""}};
    for (const auto &c : cases) {
        // Only the lines are replaced in each round; the note's header row serves all three.
        execute(u"delete from T_WItemi"_s);
        execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) "
                "values (20240305001, '1', 900, '%1', 5)"_s.arg(QString::fromUtf8(c.item)));
        qe::widgets::Grid inspection;
        stockapp::frmQueryWaitTestNo picker;
        picker.open();
        picker.getStypeAndGridName(inspection, 3, u"S1"_s);
        picker.cmdQueryBCust_Click();
        ASSERT_EQ(picker.gridWaitTest().maxRows(), 1) << c.item;
        // The number itself is shown as stored, blanks included; trimming serves only the name
        // lookup.
        EXPECT_EQ(picker.gridWaitTest().text(1, 5), QString::fromUtf8(c.item));
        EXPECT_EQ(picker.gridWaitTest().text(1, 6), QString::fromUtf8(c.name)) << c.item;
    }
}

TEST_F(InspectionPickers, ThePurchaseSourcePickerHasNoBatchFilter)
{
    stockapp::frmQureyOrderProdNo picker;
    picker.open();
    // The window has to be shown, because isVisible() is false for any child of a hidden window.
    picker.show();
    // The result list stands on the one tab of the tab control SSTab1.
    const auto *tabs = picker.findChild<QTabWidget *>(u"SSTab1"_s);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_TRUE(tabs->isAncestorOf(&picker.gridProdNo()));
    stockapp::frmWItem note;
    // Kind 3 stands between the other two, so the batch box must disappear and then come back.
    for (const auto &[kind, batch] : {std::pair{1, true}, std::pair{3, false}, std::pair{2, true}}) {
        picker.getStypeAndGridName(note, kind, u"S1"_s);
        EXPECT_EQ(picker.box(u"TxtProdNo"_s).isVisible(), batch) << kind;
        EXPECT_EQ(picker.findChild<QLabel *>(u"lblProdNo"_s)->isVisible(), batch) << kind;
    }
}

// The grids of the finders and pickers, each with its window, opened empty.
TEST_F(InspectionPickers, AHeaderDoubleClickOnAnEmptyGridAsksForTheHeaderRight)
{
    stockapp::frmQureyOrderProdNo sources;
    stockapp::frmQueryProdNo locate;
    stockapp::frmQueryWaitTestNo numbers;
    stockapp::frmFromQItem inspected;
    stockapp::frmWInStockQuery stockIn;
    const std::pair<frame::FunctionWindow *, QString> grids[] = {
        {&sources, u"gridProdNo"_s},       {&locate, u"gridLocationWItem"_s},
        {&numbers, u"gridWaitTest"_s},     {&inspected, u"vasFromQItem"_s},
        {&stockIn, u"vasQuery"_s}};
    for (const auto &[window, name] : grids) {
        window->open();
        // Anything reported while opening is dropped, so that only the double-click's answer is
        // compared.
        messages.clear();
        auto *grid = window->findChild<qe::widgets::Grid *>(name);
        ASSERT_NE(grid, nullptr) << name.toStdString();
        grid->setMaxRows(0);
        // The header's signal is emitted directly, so the windows need not be shown or laid out
        // for a mouse click.
        Q_EMIT grid->horizontalHeader()->sectionDoubleClicked(1);
        EXPECT_EQ(messages.texts(), QStringList{u"对不起，您没有查看本表单的权限！"_s})
            << name.toStdString();
    }
}

} // namespace
