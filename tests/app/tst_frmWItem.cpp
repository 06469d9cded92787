#include "app/shell/WindowRegistry.h"
#include "app/warehouse/WarehousePrints.h"
#include "app/warehouse/frmQueryProdNo.h"
#include "app/warehouse/frmQueryWaitTestNo.h"
#include "app/warehouse/frmQureyOrderProdNo.h"
#include "app/warehouse/frmWItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/DateEdit.h"

#include <QScrollBar>
#include <QSqlRecord>
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/GridTyping.h"
#include "tests/support/ModalBoxes.h"
#include "tests/support/QtWarnings.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using qe::test::execute;
using qe::test::scalarText;
using stockapp::frmWItem;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

class PendingInspectionWindow : public qe::test::DocumentWindowTest<frmWItem> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_WItemh", "T_WItemi", "T_CPurh", "T_CPuri", "T_CProvider",
                               "T_EItem", "T_SModule", "T_SRight", "T_SLog", "T_SUser",
                               "T_SItemNo", "T_QItemi", "T_SDepartment"});
        qe::test::grantWindow(u"Wap020"_s, u"送检入库单"_s, u"frmWItem"_s,
                              {u"F_AddRight"_s, u"F_ModifyRight"_s, u"F_DeleteRight"_s});
        qe::test::signInAsZhang();
        execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('S1', '甲厂', 1)"_s);
        execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('A1', '螺丝')"_s);
        execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
                "values (900, 'S1', 2, 'U1')"_s);
        execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Status) "
                "values (900, '1', 'A1', 10, 2)"_s);
    }

    // Starts a note for supplier S1 and adds its first line.
    auto &startNoteForS1()
    {
        click(Command::Add);
        window->setFieldText(u"txtProviderNo"_s, u"S1"_s);
        QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
        return window->grid();
    }

    // A shown one-line note another workstation adds a line to; gives the rows shown before.
    int showANoteThatGetsALineMeanwhile()
    {
        execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
                "values (20240305001, '2024-03-05', 3, 'S1')"_s);
        execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
                "(20240305001, '1', 900, 'A1', 3)"_s);
        open();
        const int shown = window->grid().maxRows();
        execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
                "(20240305001, '2', 901, 'A1', 2)"_s);
        return shown;
    }
};

// The supplier number of an outsourcing or purchase note stands, with its label, where the
// department list of a note of the own production stands: the field keeps its place as the
// type changes.
TEST_F(PendingInspectionWindow, TheSupplierStandsWhereTheDepartmentStands)
{
    open();
    window->window()->resize(1200, 800);
    window->window()->show();
    QWidget *const shown = window.data();
    auto &types = *qobject_cast<QComboBox *>(window->field(u"cboQType"_s));
    // Where a field and its label stand in the window once the type is chosen.
    const auto placeOf = [this, shown, &types](int type, const QString &name) {
        types.setCurrentIndex(type);
        QCoreApplication::processEvents();
        QWidget *box = window->field(name);
        EXPECT_TRUE(box->isVisible()) << name.toStdString();
        return std::pair{box->mapTo(shown, QPoint()),
                         window->fieldLabel(name)->mapTo(shown, QPoint())};
    };
    const auto department = placeOf(0, u"cboDepartNo"_s);
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        const auto supplier = placeOf(type, u"txtProviderNo"_s);
        EXPECT_EQ(supplier.first, department.first);
        EXPECT_EQ(supplier.second, department.second);
    }
}

TEST_F(PendingInspectionWindow, APurchaseArrivalIsSavedAndKeptOnceInspected)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), u"所有待检单号"_s);
    click(Command::Add);
    EXPECT_EQ(window->sourceType(), 3);
    const QString today = window->fieldText(u"txtChkitemiDate"_s);
    EXPECT_FALSE(today.isEmpty());
    window->setFieldText(u"txtProviderNo"_s, u"S1"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 1, 2, u"900"_s);
    qe::test::typeIntoCell(g, 1, 5, u"A1"_s);
    EXPECT_EQ(g.text(1, 10), u"10"_s);
    EXPECT_EQ(g.text(1, 7), u"螺丝"_s);
    qe::test::typeIntoCell(g, 1, 10, u"4"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const qint64 number = qe::test::firstOfToday();
    EXPECT_EQ(scalarText(u"select concat(F_WaitTestNo, F_QType, F_DepartNo, F_Tabler) "
                         "from T_WItemh"_s),
              QString::number(number) + u"3S1zhang"_s);
    EXPECT_EQ(scalarText(u"select concat(F_No, F_PurNo, F_ItemNo, F_WaitQty + 0) from T_WItemi"_s),
              u"1900A14"_s);
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
    // The saved note is shown again with its date.
    EXPECT_EQ(window->fieldText(u"txtChkitemiDate"_s), today);

    // Once an inspection takes the note it is neither changed nor deleted.
    execute(u"insert into T_QItemi (F_ChkItemINo, F_No, F_WaitTestNo) values (1, '1', %1)"_s.arg(
        number));
    click(Command::Update);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(),
              (QStringList{u"已经引用，不能修改删除"_s, u"已经引用，不能修改删除"_s}));
    execute(u"delete from T_QItemi"_s);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(scalarText(u"select concat((select count(*) from T_WItemh), "
                         "(select count(*) from T_WItemi))"_s),
              u"00"_s);
    // The last note deleted, the window shows none.
    EXPECT_EQ(window->fieldText(u"txtChkItemINo"_s) + window->fieldText(u"txtProviderNo"_s),
              QString());
    EXPECT_EQ(g.maxRows(), 0);
}

// A note is stored under the date it shows, as it was given when the note was begun.
TEST_F(PendingInspectionWindow, ANoteIsStoredUnderTheDateItShows)
{
    open();
    auto &g = startNoteForS1();
    qe::test::typeIntoCell(g, 1, 2, u"900"_s);
    qe::test::typeIntoCell(g, 1, 5, u"A1"_s);
    window->setFieldText(u"txtChkitemiDate"_s, u"2024-03-05"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select date(F_WaitTestDate) from T_WItemh"_s), u"2024-03-05"_s);
}

// A stored note's quantities show as "####.####" writes them: whole figures with their point,
// fractions without their leading nought, a sum of nought as 0.
TEST_F(PendingInspectionWindow, AStoredNoteShowsItsQuantitiesInTheirFourDecimalForm)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty, "
            "F_SendQtySum, F_AllowQtySum, F_BadQtySum) values "
            "(20240305001, '1', 900, 'A1', 100, 0.125, 0, 2.5)"_s);
    open();
    const auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(QStringList({g.text(1, 10), g.text(1, 11), g.text(1, 13), g.text(1, 14)}),
              (QStringList{u"100."_s, u".125"_s, u"0"_s, u"2.5"_s}));
}

// A stored line is completed from the item master as a typed item is: an item the master no
// longer knows shows no item number (its type still as stored), and the line is still the one
// its row deletes.
TEST_F(PendingInspectionWindow, AStoredLineOfAnItemNoLongerKnownShowsNoItemNumber)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_Type, F_WaitQty) "
            "values (20240305001, '1', 900, 'A1', '原料', 1), "
            "(20240305001, '2', 900, 'Z9', '辅料', 2)"_s);
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(QStringList({g.text(1, 5), g.text(1, 6), g.text(1, 7)}),
              (QStringList{u"A1"_s, u"原料"_s, u"螺丝"_s}));
    EXPECT_EQ(QStringList({g.text(2, 5), g.text(2, 6), g.text(2, 7)}),
              (QStringList{QString(), u"辅料"_s, QString()}));
    g.setActiveCell(2, 5);
    g.cellClicked(5, 2);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(scalarText(u"select group_concat(F_No, '=', F_ItemNo order by F_No) from T_WItemi"_s),
              u"1=A1"_s);
}

// The tree lists the three source types before any note, and the notes newest first, so the
// newest note of any type is the one the window shows at opening.
TEST_F(PendingInspectionWindow, TheNewestNoteOfAnyTypeIsShownAtOpening)
{
    execute(u"insert into T_SDepartment (F_DepartmentID, F_DepartmentName) values ('D1', '一车间')"_s);
    const struct {
        const char *notes; // number, type and department or supplier of each stored note
        const char *shown;
    } cases[] = {
        {"(20240305001, 1, 'D1')", "20240305001"},
        {"(20240305001, 1, 'D1'), (20240306001, 3, 'S1'), (20240305002, 2, 'S1')",
         "20240306001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        execute(u"delete from T_WItemh"_s);
        execute(u"insert into T_WItemh (F_WaitTestNo, F_QType, F_DepartNo) values "_s +
                QString::fromUtf8(c.notes));
        open();
        const qe::widgets::NodeTree &tree = window->tree();
        EXPECT_EQ((QStringList{tree.node(2)->text(0), tree.node(3)->text(0), tree.node(4)->text(0)}),
                  (QStringList{u"自制加工"_s, u"外发加工"_s, u"采购入库"_s}));
        ASSERT_TRUE(tree.currentItem());
        EXPECT_EQ(tree.currentItem()->text(0), QString::fromUtf8(c.shown));
        EXPECT_EQ(window->fieldText(u"txtChkItemINo"_s), QString::fromUtf8(c.shown));
        close();
    }
}

// A click on a type node keeps the shown note's header and reads its lines again; a click on
// the root loads nothing. Either way the note stays modifiable and deletable.
TEST_F(PendingInspectionWindow, ATypeNodeReadsTheShownNotesLinesAgain)
{
    ASSERT_EQ(showANoteThatGetsALineMeanwhile(), 1);
    const struct {
        int node;
        int rows;
    } cases[] = {{1, 1}, {4, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.node);
        window->tree().selectNode(window->tree().node(c.node));
        window->TreeviewClick();
        EXPECT_EQ(window->fieldText(u"txtChkItemINo"_s), u"20240305001"_s);
        EXPECT_EQ(window->grid().maxRows(), c.rows);
        EXPECT_EQ(usable(), u"AMD"_s);
    }
}

// A note another workstation took away meanwhile still has its node: a click on it keeps the
// header shown and reads the shown note's lines again, as a type node does.
TEST_F(PendingInspectionWindow, ANoteGoneMeanwhileKeepsTheShownHeaderAndReadsItsLinesAgain)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240304001, '2024-03-04', 3, 'S1')"_s);
    ASSERT_EQ(showANoteThatGetsALineMeanwhile(), 1);
    QTreeWidgetItem *gone = window->tree().findText(u"20240304001"_s);
    ASSERT_TRUE(gone);
    execute(u"delete from T_WItemh where F_WaitTestNo = 20240304001"_s);
    window->tree().selectNode(gone);
    window->TreeviewClick();
    EXPECT_EQ(window->fieldText(u"txtChkItemINo"_s), u"20240305001"_s);
    EXPECT_EQ(window->grid().maxRows(), 2);
}

// Each incomplete line refuses the save in its own words, the missing batch under the header
// its column shows now; nothing is stored.
TEST_F(PendingInspectionWindow, EachIncompleteLineRefusesTheSaveInItsOwnWords)
{
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('W1', '乙厂', 2)"_s);
    const struct {
        int typeIndex;
        const char *supplier, *batch, *item, *name, *qty, *message;
    } cases[] = {
        {1, "W1", "", "A1", "螺丝", "1", "批号X不能为空！"},
        {2, "S1", "", "", "螺丝", "1", "物料编号不能为空！"},
        {2, "S1", "", "A1", "", "1", "物料编号不正确或者为空！"},
        {2, "S1", "", "A1", "螺丝", "0", "待检数量 不能小于等于0"},
    };
    open();
    auto &g = window->grid();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        click(Command::Add);
        window->findChild<QComboBox *>(u"cboQType"_s)->setCurrentIndex(c.typeIndex);
        window->setFieldText(u"txtProviderNo"_s, QString::fromUtf8(c.supplier));
        g.setMaxRows(1);
        g.setText(0, 4, u"批号X"_s);
        g.setText(1, 2, u"900"_s);
        g.setText(1, 4, QString::fromUtf8(c.batch));
        g.setText(1, 5, QString::fromUtf8(c.item));
        g.setText(1, 7, QString::fromUtf8(c.name));
        g.setText(1, 10, QString::fromUtf8(c.qty));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.message));
        EXPECT_EQ(scalarText(u"select count(*) from T_WItemh"_s), u"0"_s);
        click(Command::Null);
    }
}

// A saved change shows the newest note (the tree's fifth node), not the one just saved.
TEST_F(PendingInspectionWindow, ASavedChangeShowsTheNewestNote)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo, F_Tabler) "
            "values (20240305001, '2024-03-05', 3, 'S1', 'zhang'), "
            "(20240306001, '2024-03-06', 3, 'S1', 'zhang')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3), (20240306001, '1', 900, 'A1', 2)"_s);
    open();
    const QString newest = window->tree().node(5)->text(0);
    ASSERT_EQ(newest, u"20240306001"_s);
    window->tree().selectNode(window->tree().findText(u"20240305001"_s));
    window->TreeviewClick();
    ASSERT_EQ(window->fieldText(u"txtChkItemINo"_s), u"20240305001"_s);
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, 10, u"4"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select F_WaitQty + 0 from T_WItemi where F_WaitTestNo = 20240305001"_s),
              u"4"_s);
    EXPECT_EQ(window->fieldText(u"txtChkItemINo"_s), newest);
}

// A saved change keeps the tree as it was filled (number, date and type did not change): a note
// another workstation stored meanwhile is listed only after the tree is filled again, and the
// tree's own newest note is the one shown.
TEST_F(PendingInspectionWindow, ASavedChangeLeavesTheTreeAsItWasFilled)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo, F_Tabler) "
            "values (20240305001, '2024-03-05', 3, 'S1', 'zhang')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3)"_s);
    open();
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo, F_Tabler) "
            "values (20240307001, '2024-03-07', 3, 'S1', 'li')"_s);
    click(Command::Update);
    window->setFieldText(u"txtTabler"_s, u"wang"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select F_Tabler from T_WItemh where F_WaitTestNo = 20240305001"_s),
              u"wang"_s);
    EXPECT_EQ(window->tree().findText(u"20240307001"_s), nullptr);
    EXPECT_EQ(window->fieldText(u"txtChkItemINo"_s), u"20240305001"_s);
}

// The source type is fixed while a note is modified, and open again for the next new note.
TEST_F(PendingInspectionWindow, TheTypeIsFixedWhileModifyingAndOpenForTheNextNote)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1')"_s);
    open();
    auto *types = window->findChild<QComboBox *>(u"cboQType"_s);
    const auto choosable = [types] {
        return types->isEnabled() && types->focusPolicy() != Qt::NoFocus &&
               !types->testAttribute(Qt::WA_TransparentForMouseEvents);
    };
    click(Command::Update);
    EXPECT_FALSE(choosable());
    click(Command::Null);
    click(Command::Add);
    EXPECT_TRUE(choosable());
}

// The toolbar follows the rights read at opening, by Cancel and by a save: a right taken away
// meanwhile counts from the next Cancel, not from a click in the tree.
TEST_F(PendingInspectionWindow, TheRightsAreReadAtOpeningCancelAndSave)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1')"_s);
    open();
    ASSERT_EQ(usable(), u"AMD"_s);
    execute(u"update T_SRight set F_AddRight = 0, F_DeleteRight = 0"_s);
    window->tree().selectNode(window->tree().node(5));
    window->TreeviewClick();
    EXPECT_EQ(usable(), u"AMD"_s);
    click(Command::Update);
    click(Command::Null);
    EXPECT_EQ(usable(), u"M"_s);
}

// With no note stored, a cancelled entry leaves an empty window with no type chosen and the
// tree in focus; a type chosen anew drops the department chosen before.
TEST_F(PendingInspectionWindow, ACancelWithNoNoteLeavesNothingAndATypeDropsTheDepartment)
{
    execute(u"insert into T_SDepartment (F_DepartmentID, F_DepartmentName) values ('D1', '一车间')"_s);
    open();
    auto &g = startNoteForS1();
    qe::test::typeIntoCell(g, 1, 2, u"900"_s);
    click(Command::Null);
    EXPECT_EQ(window->focusWidget(), &window->tree());
    EXPECT_EQ(window->sourceType(), 0);
    EXPECT_EQ(window->fieldText(u"txtProviderNo"_s) + u'|' + window->fieldText(u"txtChkItemINo"_s),
              u"|"_s);
    EXPECT_EQ(g.maxRows(), 0);
    // Without a type the line number and the source are headed in general words.
    EXPECT_EQ(g.text(0, 1) + u'|' + g.text(0, 2), u"验收单批号|来由批号"_s);
    EXPECT_FALSE(usable().contains(u'M') || usable().contains(u'D')) << usable().toStdString();
    click(Command::Add);
    auto *types = window->findChild<QComboBox *>(u"cboQType"_s);
    auto *departments = window->findChild<QComboBox *>(u"cboDepartNo"_s);
    types->setCurrentIndex(0);
    ASSERT_GT(departments->count(), 0);
    departments->setCurrentIndex(0);
    types->setCurrentIndex(1);
    types->setCurrentIndex(0);
    EXPECT_EQ(departments->currentIndex(), -1);
}

// A note's department is the first entry whose number, before its first "-" and without the
// blanks around it, is the stored one: a department whose own number holds a "-" names no
// other department.
TEST_F(PendingInspectionWindow, ANoteShowsTheFirstDepartmentOfItsNumber)
{
    const struct {
        const char *departments;
        const char *shown;
    } cases[] = {{"('D', '一车间'), ('D-1', '二车间')", "D-一车间"},
                 {"('D ', '一车间'), ('D-1', '二车间')", "D -一车间"}};
    execute(u"insert into T_WItemh (F_WaitTestNo, F_QType, F_DepartNo) values (20240305001, 1, 'D')"_s);
    for (const auto &c : cases) {
        execute(u"delete from T_SDepartment"_s);
        execute(u"insert into T_SDepartment (F_DepartmentID, F_DepartmentName) values "_s +
                QString::fromUtf8(c.departments));
        open();
        auto *departments = window->findChild<QComboBox *>(u"cboDepartNo"_s);
        ASSERT_EQ(departments->count(), 2);
        EXPECT_EQ(departments->currentText().toStdString(), c.shown);
        close();
    }
}

TEST_F(PendingInspectionWindow, TheSourcePickerWritesTheOpenLinesItTicks)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_QType, F_DepartNo) values (20240305001, 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) "
            "values (20240305001, '1', 900, 'A1', 3)"_s);
    open();
    click(Command::Add);
    window->setFieldText(u"txtProviderNo"_s, u"S1"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    stockapp::frmQureyOrderProdNo picker;
    picker.open();
    picker.getStypeAndGridName(*window, 3, u"S1"_s);
    picker.cmdQueryBCust_Click();
    ASSERT_EQ(picker.gridProdNo().maxRows(), 1);
    EXPECT_EQ(picker.gridProdNo().text(1, 9), u"7"_s); // 10 ordered, 3 waiting already
    picker.cmdAllOrNotAllCheck_Click();
    picker.cmdok_Click();
    EXPECT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 2), u"900"_s);
    EXPECT_EQ(window->grid().text(1, 5), u"A1"_s);
    EXPECT_EQ(window->grid().text(1, 7), u"螺丝"_s);
    EXPECT_EQ(window->grid().text(1, 10), u"7"_s);
}

// However the source picker closes, every row reads its item again and its inspected sums
// start at 0; a cancelled picker adds no line.
TEST_F(PendingInspectionWindow, EveryRowIsReadAgainOnceTheSourcePickerCloses)
{
    const struct {
        const char *way;
        std::function<void(stockapp::frmQureyOrderProdNo &)> close;
    } cases[] = {
        {"取消", [](auto &p) { p.template findChild<QPushButton *>(u"cmdexit"_s)->click(); }},
        {"the window's close", [](auto &p) { p.close(); }},
        {"确定 with nothing ticked", [](auto &p) { p.cmdok_Click(); }},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.way);
        auto &g = startNoteForS1();
        qe::test::typeIntoCell(g, 1, 2, u"900"_s);
        qe::test::typeIntoCell(g, 1, 5, u"A1"_s);
        g.setText(1, 7, u"旧名"_s);
        for (int col : {11, 13, 14})
            g.setText(1, col, u"5"_s);
        stockapp::frmQureyOrderProdNo picker;
        picker.open();
        picker.getStypeAndGridName(*window, 3, u"S1"_s);
        c.close(picker);
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.text(1, 7), u"螺丝"_s);
        EXPECT_EQ(g.text(1, 11) + g.text(1, 13) + g.text(1, 14), u"000"_s);
        click(Command::Null);
    }
}

TEST_F(PendingInspectionWindow, TheLocateDialogShowsTheChosenNote)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) values "
            "(20240305001, '2024-03-05', 3, 'S1'), (20240306001, '2024-03-06', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3), (20240306001, '1', 900, 'A1', 2)"_s);
    open();
    stockapp::frmQueryProdNo locate;
    locate.open();
    locate.forNote(*window);
    locate.box(u"txtWaitNo"_s).setText(u"0305"_s);
    locate.cmdQueryBCust_Click();
    ASSERT_EQ(locate.gridLocationWItem().maxRows(), 1);
    EXPECT_EQ(locate.gridLocationWItem().text(1, 1), u"采购入库"_s);
    EXPECT_EQ(locate.gridLocationWItem().text(1, 4), u"900"_s);
    locate.gridLocationWItem().setActiveCell(1, 2);
    locate.cmdok_Click();
    EXPECT_EQ(window->fieldText(u"txtChkItemINo"_s), u"20240305001"_s);
}

// 确定 hands back the note of the list's current row; until a row is chosen that is the first.
TEST_F(PendingInspectionWindow, TheLocateDialogHandsBackTheCurrentRowsNote)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) values "
            "(20240305001, '2024-03-05', 3, 'S1'), (20240306001, '2024-03-06', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3), (20240306001, '1', 900, 'A1', 2)"_s);
    const struct {
        int chosen; // 0: no row chosen
        QString shown;
    } cases[] = {{0, u"20240305001"_s}, {2, u"20240306001"_s}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        stockapp::frmQueryProdNo locate;
        locate.open();
        locate.forNote(*window);
        locate.cmdQueryBCust_Click();
        ASSERT_EQ(locate.gridLocationWItem().maxRows(), 2);
        if (c.chosen > 0)
            locate.gridLocationWItem().setActiveCell(c.chosen, 2);
        locate.cmdok_Click();
        EXPECT_EQ(window->fieldText(u"txtChkItemINo"_s), c.shown);
    }
}

// The locate dialog closed without a choice: Query loads the note whose number is shown again.
TEST_F(PendingInspectionWindow, TheLocateDialogClosedWithoutAChoiceLoadsTheShownNoteAgain)
{
    execute(u"update T_SRight set F_QueryRight = 1"_s);
    auto &registry = shell::WindowRegistry::instance();
    if (!registry.has(u"frmQueryProdNo"_s))
        registry.add(u"frmQueryProdNo"_s, [] { return new stockapp::frmQueryProdNo; });
    ASSERT_EQ(showANoteThatGetsALineMeanwhile(), 1);
    click(Command::Query);
    QWidget *locate = registry.openWindow(u"frmQueryProdNo"_s);
    ASSERT_NE(locate, nullptr);
    locate->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->fieldText(u"txtChkItemINo"_s), u"20240305001"_s);
    EXPECT_EQ(window->grid().maxRows(), 2);
}

// A purchase has no batch: the number picker's batch boxes are off and stand on the background
// a scroll bar's palette gives, also where the style draws scroll bars in a colour of their own;
// the other kinds keep open boxes.
TEST_F(PendingInspectionWindow, TheNumberPickersBatchBoxesStandOnTheScrollBarColourForAPurchase)
{
    const QPalette before = QApplication::palette("QScrollBar");
    QPalette bars = before;
    bars.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    QApplication::setPalette(bars, "QScrollBar");
    for (const int kind : {3, 1}) {
        SCOPED_TRACE(kind);
        qe::widgets::Grid inspection;
        stockapp::frmQueryWaitTestNo picker;
        picker.open();
        picker.getStypeAndGridName(inspection, kind, u"S1"_s);
        for (const QString &name : {u"TxtProdNo"_s, u"txtProdNoTo"_s}) {
            const auto &box = *picker.findChild<QLineEdit *>(name);
            EXPECT_EQ(box.isEnabled(), kind != 3) << name.toStdString();
            EXPECT_EQ(box.palette().color(QPalette::Disabled, QPalette::Base) ==
                          QColor(0x12, 0x34, 0x56),
                      kind == 3)
                << name.toStdString();
        }
    }
    QApplication::setPalette(before, "QScrollBar");
}

TEST_F(PendingInspectionWindow, TheNumberPickerWritesTheLinesStillToInspect)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) values "
            "(20240305001, '2024-03-05', 3, 'S1'), (20240306001, '2024-03-06', 3, 'S2')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty, "
            "F_SendQtySum) values (20240305001, '1', 900, 'A1', 5, 2), "
            "(20240305001, '2', 900, 'B2', 4, 4), (20240306001, '1', 901, 'A1', 6, 0)"_s);
    qe::widgets::Grid inspection; // the inspection note's lines
    inspection.setMaxCols(12);
    inspection.setMaxRows(1);
    inspection.setActiveCell(1, 2);
    stockapp::frmQueryWaitTestNo picker;
    picker.open();
    // The picker opens on this month; these notes are of March 2024.
    picker.findChild<qe::widgets::DateEdit *>(u"WaitDate"_s)
        ->setValue(qe::OleDate::fromDate(QDate(2024, 3, 1)));
    picker.getStypeAndGridName(inspection, 3, u" S1 "_s);
    picker.cmdQueryBCust_Click();
    ASSERT_EQ(picker.gridWaitTest().maxRows(), 1); // fully sent and other suppliers' left out
    EXPECT_EQ(picker.gridWaitTest().text(1, 11), u"3"_s);
    // The tick-all button turns into untick-all and back.
    auto &all = *picker.findChild<QPushButton *>(u"cmdAllOrNotAllCheck"_s);
    for (const auto &[tick, caption] :
         {std::pair{u"1"_s, u"反选（&N）"_s}, {u"0"_s, u"全选（&A）"_s}, {u"1"_s, u"反选（&N）"_s}}) {
        picker.cmdAllOrNotAllCheck_Click();
        EXPECT_EQ(picker.gridWaitTest().text(1, 1), tick);
        EXPECT_EQ(all.text(), caption);
    }
    picker.cmdok_Click();
    EXPECT_EQ(QStringList({inspection.text(1, 2), inspection.text(1, 4), inspection.text(1, 6),
                           inspection.text(1, 11)}),
              QStringList({u"20240305001"_s, u"900"_s, u"A1"_s, u"3"_s}));
}

TEST_F(PendingInspectionWindow, ASourceOfAnotherSupplierIsRefused)
{
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('S2', '乙厂', 1)"_s);
    open();
    click(Command::Add);
    window->setFieldText(u"txtProviderNo"_s, u"S2"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    qe::test::typeIntoCell(window->grid(), 1, 2, u"900"_s);
    qe::test::typeIntoCell(window->grid(), 1, 5, u"A1"_s);
    EXPECT_EQ(messages.texts().value(0), u"您输入的单号或物料编码与厂商不相符，请查证后再输入"_s);
    EXPECT_EQ(window->grid().text(1, 2), QString());
}

TEST_F(PendingInspectionWindow, TheLineReportShowsEachLineWithItsSourceAndOrderedQuantity)
{
    qe::test::clearTables({"t_scompany"});
    execute(u"insert into t_scompany (F_CompanyID, F_CompanyName) values ('1', '泉尼克')"_s);
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1'), (20240306001, '2024-03-06', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) "
            "values (20240305001, '1', 900, 'A1', 4)"_s);
    stockapp::FrmQueryWItem print;
    print.datePicker(0).setValue(qe::OleDate::fromDate(QDate(2024, 3, 5)));
    print.datePicker(1).setValue(qe::OleDate::fromDate(QDate(2024, 3, 5)));
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(print.reportStatement());
    QStringList printed;
    while (rows.next()) {
        const QSqlRecord r = rows.record();
        printed << QStringList{r.value(u"f_qtype"_s).toString(), r.value(u"F_DepartName"_s).toString(),
                               r.value(u"F_wonoNo"_s).toString(), r.value(u"f_count"_s).toString(),
                               r.value(u"F_WaitQty"_s).toString()}
                       .join(u' ');
    }
    EXPECT_EQ(printed, QStringList{u"采购入库 甲厂 900 10 4"_s});
}

// The period takes in the whole of its last day, whatever time of day a note was stamped
// with, and nothing of the day after it; a start after the end prints nothing.
TEST_F(PendingInspectionWindow, TheLineReportsPeriodTakesInTheWholeOfItsLastDay)
{
    qe::test::clearTables({"t_scompany"});
    execute(u"insert into t_scompany (F_CompanyID, F_CompanyName) values ('1', '泉尼克')"_s);
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) values "
            "(20240305001, '2024-03-05 23:59:59', 3, 'S1'), "
            "(20240306001, '2024-03-06 00:00:00', 3, 'S1')"_s);
    const struct {
        QDate from, to;
        const char *printed;
    } cases[] = {
        {QDate(2024, 3, 1), QDate(2024, 3, 5), "20240305001"},
        {QDate(2024, 3, 5), QDate(2024, 3, 6), "20240305001 20240306001"},
        {QDate(2024, 3, 6), QDate(2024, 3, 5), ""},
    };
    stockapp::FrmQueryWItem print;
    for (const auto &c : cases) {
        print.datePicker(0).setValue(qe::OleDate::fromDate(c.from));
        print.datePicker(1).setValue(qe::OleDate::fromDate(c.to));
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(print.reportStatement());
        QStringList printed;
        while (rows.next())
            printed << rows.record().value(u"F_WaitTestNo"_s).toString();
        printed.sort();
        EXPECT_EQ(printed.join(u' ').toStdString(), c.printed)
            << c.from.toString(Qt::ISODate).toStdString() << " to "
            << c.to.toString(Qt::ISODate).toStdString();
    }
}

// The line report is chosen by its period alone: no note-number range stands on its page, and
// a number left in a box of one changes nothing.
TEST_F(PendingInspectionWindow, TheLineReportTakesOnlyItsPeriod)
{
    stockapp::FrmQueryWItem print;
    print.show();
    for (const char *box : {"txtProdStat", "txtProdEnd"}) {
        auto *field = print.findChild<QLineEdit *>(QString::fromLatin1(box));
        if (!field)
            continue;
        EXPECT_FALSE(field->isVisible()) << box;
        field->setText(u"20240305001"_s);
    }
    for (const char *button : {"cmdprint", "cmdquit"})
        EXPECT_NE(print.findChild<QPushButton *>(QString::fromLatin1(button)), nullptr) << button;
    EXPECT_FALSE(print.reportStatement().sql.contains(u"F_WaitTestNo BETWEEN"_s, Qt::CaseInsensitive))
        << print.reportStatement().sql.toStdString();
}

// Enter in the last cell of the last row opens the next row once the row's key is filled: the
// item of a purchase line, the batch of a line of own production.
TEST_F(PendingInspectionWindow, EnterInTheLastCellAppendsARowOnlyAfterTheKey)
{
    struct Case {
        int type;        // index in the source list
        int keyColumn;   // the cell that must be filled
        bool filled;
        int rowsAfter;
        QString message;
    };
    const QList<Case> cases = {
        {2, 5, true, 2, {}},
        {2, 5, false, 1, u"不能为空，请填写完整才可以输入下一行记录"_s},
        {0, 4, false, 1, u"不能为空，请填写完整才可以输入下一行记录"_s},
        {0, 4, true, 2, {}},
    };
    open();
    for (const Case &c : cases) {
        messages.clear();
        click(Command::Add);
        qobject_cast<QComboBox *>(window->field(u"cboQType"_s))->setCurrentIndex(c.type);
        window->setFieldText(u"txtProviderNo"_s, u"S1"_s);
        auto &g = window->grid();
        g.setMaxRows(1);
        g.setText(1, 1, u"1"_s);
        if (c.filled)
            g.setText(1, c.keyColumn, u"A1"_s);
        g.setActiveCell(1, g.maxCols());
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(g.maxRows(), c.rowsAfter) << c.type << c.filled;
        EXPECT_EQ(messages.texts().value(0), c.message) << c.type << c.filled;
        if (c.rowsAfter == 2) {
            EXPECT_EQ(g.text(2, 1), u"2"_s);
        }
        click(Command::Null);
    }
}

// The Enter step looks at the cursor's place alone: a note only viewed takes a numbered row
// after a row holding its key too.
TEST_F(PendingInspectionWindow, EnterInTheLastCellAppendsARowWhileANoteIsOnlyViewedToo)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3)"_s);
    open();
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    const struct {
        int rowsBefore;
        QString message;
        int rowsAfter;
    } cases[] = {{1, {}, 2}, {2, u"不能为空，请填写完整才可以输入下一行记录"_s, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rowsBefore);
        ASSERT_EQ(g.maxRows(), c.rowsBefore);
        messages.clear();
        g.setActiveCell(g.maxRows(), g.maxCols());
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(messages.texts().value(0), c.message);
        EXPECT_EQ(g.maxRows(), c.rowsAfter);
    }
    EXPECT_EQ(g.text(2, 1), u"2"_s);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// The button cell opens the source picker whatever the window's mode, a note only viewed too;
// a line whose inspection has begun refuses it.
TEST_F(PendingInspectionWindow, TheButtonCellOpensThePickerWhileANoteIsOnlyViewedToo)
{
    auto &registry = shell::WindowRegistry::instance();
    if (!registry.has(u"frmQureyOrderProdNo"_s))
        registry.add(u"frmQureyOrderProdNo"_s, [] { return new stockapp::frmQureyOrderProdNo; });
    const struct {
        QString testMode, message;
        bool opened;
    } cases[] = {{{}, {}, true}, {u"全检"_s, u"本产品记录已全部或部分验收不能再修改"_s, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.testMode.toStdString());
        execute(u"delete from T_WItemh"_s);
        execute(u"delete from T_WItemi"_s);
        execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
                "values (20240305001, '2024-03-05', 3, 'S1')"_s);
        execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty, "
                "F_TestMode) values (20240305001, '1', 900, 'A1', 3, '%1')"_s.arg(c.testMode));
        open();
        ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        messages.clear();
        Q_EMIT window->grid().buttonClicked(3, 1);
        QWidget *picker = registry.openWindow(u"frmQureyOrderProdNo"_s);
        EXPECT_EQ(picker != nullptr, c.opened);
        EXPECT_EQ(messages.texts().value(0), c.message);
        if (picker) {
            picker->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        close();
    }
}

// The line button refuses a line before its source is named, each refusal under its own title:
// the missing type's alone has none.
TEST_F(PendingInspectionWindow, TheLineButtonRefusesALineWithoutItsSource)
{
    const struct {
        int type; // index in the source list, -1 none
        QString message, title;
    } cases[] = {
        {-1, u"待检来由不能为空，请输入"_s, u""_s},
        {2, u"厂商编号不能为空，请输入"_s, qe::ui::appTitle()},
        {0, u"部门编号不能为空，请输入"_s, qe::ui::appTitle()},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        click(Command::Add);
        qobject_cast<QComboBox *>(window->field(u"cboQType"_s))->setCurrentIndex(c.type);
        messages.clear();
        QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().front().text, c.message);
        EXPECT_EQ(messages.messages().front().title, c.title);
        EXPECT_EQ(messages.messages().front().icon, qe::ui::Icon::Information);
        EXPECT_EQ(window->grid().maxRows(), 0);
        click(Command::Null);
    }
}

// The number filter is read as the number its text begins with, matched within the source's
// number; an empty or wordy filter reads 0, which only numbers holding a 0 contain.
TEST_F(PendingInspectionWindow, TheSourcePickerReadsTheNumberFilterAsItsLeadingNumber)
{
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
            "values (912, 'S1', 2, 'U1')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Status) "
            "values (912, '1', 'A1', 5, 2)"_s);
    const struct {
        QString filter, listed;
    } cases[] = {
        {u"912abc"_s, u"912"_s},
        {u" 91"_s, u"912"_s},
        {u"9"_s, u"900,912"_s},
        {u""_s, u"900"_s},
        {u"abc"_s, u"900"_s},
    };
    open();
    startNoteForS1();
    stockapp::frmQureyOrderProdNo picker;
    picker.open();
    picker.getStypeAndGridName(*window, 3, u"S1"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        picker.findChild<QLineEdit *>(u"txtNo"_s)->setText(c.filter);
        picker.cmdQueryBCust_Click();
        QStringList listed;
        for (int row = 1; row <= picker.gridProdNo().maxRows(); ++row)
            listed.append(picker.gridProdNo().text(row, 2));
        listed.sort();
        EXPECT_EQ(listed.join(u','), c.listed);
    }
}

// A line delete takes the row's own line only: when another workstation deleted an earlier
// line and the note's lines were numbered again, the line that moved up into the row's number
// stays, and the note is shown with its lines as stored.
TEST_F(PendingInspectionWindow, ALineDeleteLeavesTheLineThatMovedUpIntoTheRowsNumber)
{
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('B2', '垫片')"_s);
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 1), (20240305001, '2', 900, 'B2', 2)"_s);
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    execute(u"delete from T_WItemi where F_No = '1'"_s);
    execute(u"update T_WItemi set F_No = '1' where F_No = '2'"_s);
    g.setActiveCell(1, 5);
    g.cellClicked(5, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(scalarText(u"select group_concat(F_No, '=', F_ItemNo order by F_No) from T_WItemi"_s),
              u"1=B2"_s);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 5), u"B2"_s);
}

// The line button takes only rows added since the entry began: a row Enter appended while the
// note was only viewed counts among the rows at the start of a Modify and stays, as the stored
// line does; a row added during the entry goes.
TEST_F(PendingInspectionWindow, TheLineButtonRemovesOnlyRowsAddedSinceTheEntryBegan)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3)"_s);
    open();
    auto &g = window->grid();
    g.setActiveCell(1, g.maxCols());
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_EQ(g.maxRows(), 2);
    click(Command::Update);
    g.setText(2, 5, u"A1"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 3);
    const struct {
        int row, rowsAfter;
    } cases[] = {{2, 3}, {1, 3}, {3, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        g.setActiveCell(c.row, 5);
        QTest::mouseClick(window->lineButton(u"cmddelete"_s), Qt::LeftButton);
        EXPECT_EQ(g.maxRows(), c.rowsAfter);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// A line appended leaves the cursor where it stands, by the line button with the focus where
// it was; Enter at the end goes on to the next cell, the new line's first shown one.
TEST_F(PendingInspectionWindow, AnAppendedLineLeavesTheCursorWhereItStands)
{
    open();
    auto &g = startNoteForS1();
    ASSERT_EQ(g.maxRows(), 1);
    g.setText(1, 5, u"A1"_s);
    g.setActiveCell(1, 10);
    window->field(u"txtTabler"_s)->setFocus();
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(QPoint(g.activeRow(), g.activeCol()), QPoint(1, 10));
    EXPECT_NE(window->focusWidget(), &g);
    g.setText(2, 5, u"A1"_s);
    g.setActiveCell(2, g.maxCols());
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(QPoint(g.activeRow(), g.activeCol()), QPoint(3, 2));
}

// A row that Enter appended while the note is only viewed carries a line number and no stored
// line: Delete on it asks for the line, takes nothing stored and says nothing more (no other
// workstation touched the note), the note keeping its header and lines, and the row leaves the
// grid.
TEST_F(PendingInspectionWindow, ADeleteOnARowAppendedWhileViewingTakesNothingStored)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3)"_s);
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    g.setActiveCell(1, g.maxCols());
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_EQ(g.maxRows(), 2);
    ASSERT_EQ(g.text(2, 1), u"2"_s);
    g.setActiveCell(2, 5);
    g.cellClicked(5, 2);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"您确实需要删除表格中选中的记录吗？"_s});
    EXPECT_EQ(scalarText(u"select concat((select count(*) from T_WItemh), '|', "
                         "(select group_concat(F_No, '=', F_ItemNo) from T_WItemi))"_s),
              u"1|1=A1"_s);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 5), u"A1"_s);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// A workstation saving the note holds its header and then takes its lines: a line delete
// waits for the header before it takes any line, so the two follow each other rather than
// meeting head-on, and the row's line goes once the save is done.
TEST_F(PendingInspectionWindow, ALineDeleteWaitsForASaveHoldingTheNote)
{
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('B2', '垫片')"_s);
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 1), (20240305001, '2', 900, 'B2', 2)"_s);
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    g.setActiveCell(1, 5);
    g.cellClicked(5, 1);

    const qint64 self = qe::test::threadConnectionId();
    std::promise<void> holding;
    QString error;
    bool linesTaken = false;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(u"start transaction"_s));
        EXPECT_TRUE(w.run(u"select 1 from T_WItemh where F_WaitTestNo = 20240305001 for update"_s));
        EXPECT_TRUE(w.run(u"select 1 from T_WItemi where F_WaitTestNo = 20240305001 "
                          "and F_No = '2' for update"_s));
        holding.set_value();
        EXPECT_TRUE(w.waitUntilRunning(
            self, u"info like '%T_WItemh%' or info like 'select F_No from T_WItemi%'"_s));
        linesTaken = w.run(u"select 1 from T_WItemi where F_WaitTestNo = 20240305001 "
                           "and F_No = '1' for update"_s,
                           &error);
        EXPECT_TRUE(w.run(u"commit"_s));
    });
    holding.get_future().wait();
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    other.join();
    EXPECT_TRUE(linesTaken) << error.toStdString();
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select group_concat(F_No, '=', F_ItemNo order by F_No) from T_WItemi"_s),
              u"1=B2"_s);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 5), u"B2"_s);
}

TEST_F(PendingInspectionWindow, AStoredLineIsDeletedAtOnceAndTheRestNumberedAgain)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
            "values (20240305001, '2024-03-05', 3, 'S1')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 1), (20240305001, '2', 900, 'A1', 2), "
            "(20240305001, '3', 900, 'A1', 3)"_s);
    const auto stored = [] {
        return scalarText(u"select concat((select count(*) from T_WItemh), '|', "
                          "coalesce((select group_concat(F_No, '=', F_WaitQty + 0 order by F_No) "
                          "from T_WItemi), ''))"_s);
    };
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 3);
    g.setActiveCell(2, 5);
    g.cellClicked(5, 2);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), u"您确实需要删除表格中选中的记录吗？"_s);
    EXPECT_EQ(messages.messages().value(0).title, QStringLiteral("QuennickERP"));
    EXPECT_EQ(stored(), u"1|1=1,2=3"_s);
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(2, 1), u"2"_s);

    // With the last lines gone the note stays; a further Delete offers the note itself.
    for (int i = 0; i < 2; ++i) {
        g.setActiveCell(1, 5);
        g.cellClicked(5, 1);
        messages.answerNext(qe::ui::Answer::Ok);
        click(Command::Delete);
    }
    EXPECT_EQ(stored(), u"1|"_s);
    EXPECT_EQ(g.maxRows(), 0);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), u"警告! 您确实需要删除单号为 20240305001 的记录吗？"_s);
    EXPECT_EQ(messages.messages().value(0).title, QStringLiteral("QuennickERP"));
    EXPECT_EQ(stored(), u"0|"_s);
    // No note left to show: the deleted note's fields stay, with nothing to modify or delete.
    EXPECT_EQ(qobject_cast<QLineEdit *>(window->field(u"txtChkItemINo"_s))->text(),
              u"20240305001"_s);
    EXPECT_EQ(window->tree().currentItem(), window->tree().node(1));
    for (const Command command : {Command::Update, Command::Delete})
        EXPECT_FALSE(window->bar().button(command)->isEnabled()) << int(command);
}

// While a note is modified the line button removes only rows added since it was shown, and the
// save stores exactly the lines the grid shows, each stored line over its own number.
TEST_F(PendingInspectionWindow, AModifiedNoteStoresTheLinesTheGridShows)
{
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('B2', '垫片')"_s);
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
            "values (901, 'S1', 2, 'U1')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Status) values "
            "(900, '2', 'B2', 10, 2), (901, '1', 'A1', 10, 2)"_s);
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo, F_Tabler) "
            "values (20240305001, '2024-03-05', 3, 'S1', 'zhang')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3), (20240305001, '2', 900, 'B2', 2)"_s);
    const auto stored = [] {
        return scalarText(u"select group_concat(F_No, ':', F_PurNo, F_ItemNo, ':', F_WaitQty + 0 "
                          "order by F_No) from T_WItemi"_s);
    };
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    click(Command::Update);
    auto *remove = window->lineButton(u"cmddelete"_s);
    g.setActiveCell(1, 5);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(g.maxRows(), 2); // a stored line stays
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    qe::test::typeIntoCell(g, 3, 2, u"901"_s);
    qe::test::typeIntoCell(g, 3, 5, u"A1"_s);
    qe::test::typeIntoCell(g, 3, 10, u"5"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 4);
    g.setActiveCell(4, 5);
    QTest::mouseClick(remove, Qt::LeftButton); // a new one goes
    EXPECT_EQ(g.maxRows(), 3);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), u"1:900A1:3,2:900B2:2,3:901A1:5"_s);

    // Lines of another supplier replace the note's: the old ones go with the save.
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('S2', '乙厂', 1)"_s);
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
            "values (902, 'S2', 2, 'U1')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Status) "
            "values (902, '1', 'B2', 10, 2)"_s);
    click(Command::Update);
    window->setFieldText(u"txtProviderNo"_s, u"S2"_s);
    EXPECT_EQ(g.maxRows(), 0);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    qe::test::typeIntoCell(g, 1, 2, u"902"_s);
    qe::test::typeIntoCell(g, 1, 5, u"B2"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), u"4:902B2:10"_s);
    EXPECT_EQ(scalarText(u"select F_DepartNo from T_WItemh"_s), u"S2"_s);
}

// A note another workstation deleted while it was modified here stays deleted: the save
// writes none of its lines, stored or new, says so, and shows the notes as they stand; so with
// its stored line rewritten, and with its lines replaced by those of another supplier.
TEST_F(PendingInspectionWindow, AModifyOfANoteDeletedMeanwhileWritesNothing)
{
    struct Case {
        const char *name;
        QString supplier; // empty: the note's own
        QString source;
        QString item;
    };
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('B2', '垫片')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Status) "
            "values (900, '2', 'B2', 10, 2)"_s);
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('S2', '乙厂', 1)"_s);
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
            "values (902, 'S2', 2, 'U1')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Status) "
            "values (902, '1', 'B2', 10, 2)"_s);
    for (const Case &c : {Case{"the stored line rewritten and a new one", {}, u"900"_s, u"B2"_s},
                          Case{"the lines of another supplier", u"S2"_s, u"902"_s, u"B2"_s}}) {
        SCOPED_TRACE(c.name);
        execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo, "
                "F_Tabler) values (20240305001, '2024-03-05', 3, 'S1', 'zhang')"_s);
        execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) "
                "values (20240305001, '1', 900, 'A1', 3)"_s);
        open();
        auto &g = window->grid();
        ASSERT_EQ(g.maxRows(), 1);
        click(Command::Update);
        if (c.supplier.isEmpty())
            qe::test::typeIntoCell(g, 1, 10, u"4"_s);
        else
            window->setFieldText(u"txtProviderNo"_s, c.supplier);
        QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
        const int row = g.maxRows();
        qe::test::typeIntoCell(g, row, 2, c.source);
        qe::test::typeIntoCell(g, row, 5, c.item);
        qe::test::typeIntoCell(g, row, 10, u"5"_s);
        execute(u"delete from T_WItemi"_s);
        execute(u"delete from T_WItemh"_s);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(scalarText(u"select count(*) from T_WItemi"_s), u"0"_s);
        EXPECT_EQ(scalarText(u"select count(*) from T_WItemh"_s), u"0"_s);
        EXPECT_EQ(messages.texts(), QStringList{u"本单已被其他用户删除，本次操作没有完成！"_s});
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_EQ(g.maxRows(), 0) << "no note is left to show";
        close();
    }
}

// Another workstation deleted line 1 of the note (the rest moving up) and added a line while
// it was modified here: the rows no longer name the lines they were shown from, so the save
// writes none of them over another line, says so, and shows the note as it is stored now.
TEST_F(PendingInspectionWindow, AModifyWritesNoRowOverALineThatMovedIntoItsNumber)
{
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('B2', '垫片')"_s);
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
            "values (901, 'S1', 2, 'U1')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Status) values "
            "(900, '2', 'B2', 10, 2), (901, '1', 'A1', 10, 2)"_s);
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo, F_Tabler) "
            "values (20240305001, '2024-03-05', 3, 'S1', 'zhang')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3), (20240305001, '2', 900, 'B2', 2)"_s);
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    click(Command::Update);
    qe::test::typeIntoCell(g, 2, 10, u"4"_s);
    execute(u"delete from T_WItemi where F_No = '1'"_s);
    execute(u"update T_WItemi set F_No = '1' where F_No = '2'"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '2', 901, 'A1', 2)"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(scalarText(u"select group_concat(F_No, ':', F_PurNo, F_ItemNo, ':', F_WaitQty + 0 "
                         "order by F_No) from T_WItemi"_s),
              u"1:900B2:2,2:901A1:2"_s);
    EXPECT_EQ(messages.texts(),
              QStringList{
                  u"本单的明细已被其他用户修改，本次操作没有完成，请按本单现在的内容重新操作！"_s});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(2, 5), u"A1"_s) << "the lines as stored";
}

// A line another workstation stored under the note while it was modified here keeps its
// number, and a row added here is stored beside it under the next free one, rather than
// being passed over as a number the note already holds.
TEST_F(PendingInspectionWindow, ARowAddedWhileAnotherWorkstationAddedALineIsStoredBesideIt)
{
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('B2', '垫片')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Status) "
            "values (900, '2', 'B2', 10, 2)"_s);
    ASSERT_EQ(showANoteThatGetsALineMeanwhile(), 1);
    auto &g = window->grid();
    click(Command::Update);
    window->setFieldText(u"txtTabler"_s, u"zhang"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 2);
    qe::test::typeIntoCell(g, 2, 2, u"900"_s);
    qe::test::typeIntoCell(g, 2, 5, u"B2"_s);
    qe::test::typeIntoCell(g, 2, 10, u"4"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select group_concat(F_No, ':', F_PurNo, F_ItemNo, ':', F_WaitQty + 0 "
                         "order by F_No) from T_WItemi"_s),
              u"1:900A1:3,2:901A1:2,3:900B2:4"_s);
}

// A line an inspection once marked, whose inspection lines are gone, is stored by the next
// save of its note as not under inspection, for a new note and a modified one alike.
TEST_F(PendingInspectionWindow, TheSaveStoresNoInspectionMark)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo, F_Tabler) "
            "values (20240305001, '2024-03-05', 3, 'S1', 'zhang')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty, "
            "F_TestMode) values (20240305001, '1', 900, 'A1', 3, '全检')"_s);
    open();
    ASSERT_EQ(window->grid().text(1, 12), u"全检"_s);
    click(Command::Update);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select concat('[', F_TestMode, ']', F_WaitQty + 0) from T_WItemi"_s),
              u"[]3"_s);
}

// The supplier must be of the kind the note's type takes; another is emptied with the lines,
// without a message.
TEST_F(PendingInspectionWindow, ASupplierOfAnotherKindIsEmptiedWithTheLines)
{
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('W1', '外协厂', 2)"_s);
    struct Case {
        int type; // index in the source list
        QString supplier;
        QString kept; // the number left in the field
        QString name;
    };
    const QList<Case> cases = {
        {2, u"S1"_s, u"S1"_s, u"甲厂"_s},
        {2, u"W1"_s, {}, {}},
        {1, u"W1"_s, u"W1"_s, u"外协厂"_s},
        {1, u"S1"_s, {}, {}},
        {1, u"NONE"_s, {}, {}},
    };
    open();
    for (const Case &c : cases) {
        click(Command::Add);
        qobject_cast<QComboBox *>(window->field(u"cboQType"_s))->setCurrentIndex(c.type);
        auto *box = qobject_cast<QLineEdit *>(window->field(u"txtProviderNo"_s));
        box->setFocus();
        box->setText(c.supplier);
        window->grid().setMaxRows(1);
        window->field(u"txtTabler"_s)->setFocus();
        EXPECT_EQ(box->text(), c.kept) << c.supplier.toStdString();
        EXPECT_EQ(window->findChild<QLabel *>(u"lblName"_s)->text(), c.name);
        EXPECT_EQ(window->grid().maxRows(), c.kept.isEmpty() ? 0 : 1);
        click(Command::Null);
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A source stands on one line of a note: a repeated work order, outsourcing order and batch, or
// purchase order and item is refused before anything is looked up.
TEST_F(PendingInspectionWindow, ARepeatedSourceIsRefused)
{
    struct Case {
        int type;              // index in the source list
        QStringList firstRow;  // columns 2, 4, 5 of the line there already
        QList<std::pair<int, QString>> typed; // into the second row, in order
        bool refused;
    };
    const QList<Case> cases = {
        {0, {u"700"_s, u"5"_s, u"A1"_s}, {{2, u"700"_s}}, true},
        {1, {u"800"_s, u"5"_s, u"A1"_s}, {{2, u"800"_s}, {4, u"5"_s}}, true},
        {1, {u"800"_s, u"5"_s, u"A1"_s}, {{2, u"800"_s}, {4, u"6"_s}}, false},
        {2, {u"900"_s, {}, u"A1"_s}, {{2, u"900"_s}, {5, u"A1"_s}}, true},
    };
    execute(u"insert into T_SDepartment (F_DepartmentID, F_DepartmentName) values ('D1', '一车间')"_s);
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('W1', '外协厂', 2)"_s);
    open();
    for (const Case &c : cases) {
        messages.clear();
        click(Command::Add);
        qobject_cast<QComboBox *>(window->field(u"cboQType"_s))->setCurrentIndex(c.type);
        qobject_cast<QComboBox *>(window->field(u"cboDepartNo"_s))->setCurrentIndex(0);
        window->setFieldText(u"txtProviderNo"_s, c.type == 1 ? u"W1"_s : u"S1"_s);
        auto &g = window->grid();
        g.setMaxRows(2);
        for (int i = 0; i < 3; ++i)
            g.setText(1, QList<int>{2, 4, 5}[i], c.firstRow[i]);
        for (const auto &[col, text] : c.typed)
            qe::test::typeIntoCell(g, 2, col, text);
        EXPECT_EQ(messages.texts().value(0) == u"输入数据已经存在，不能重复！"_s, c.refused)
            << c.type << messages.texts().join(u'|').toStdString();
        if (c.refused) {
            EXPECT_EQ(g.text(2, 2) + g.text(2, 4) + g.text(2, 5), QString());
        }
        click(Command::Null);
    }
}

// A source that cannot be read shows the failure under "错误提示" with the critical icon, and
// the source counts as not found.
TEST_F(PendingInspectionWindow, ASourceThatCannotBeReadShowsTheFailureAsAnError)
{
    execute(u"insert into T_SDepartment (F_DepartmentID, F_DepartmentName) values ('D1', '一车间')"_s);
    open();
    click(Command::Add);
    qobject_cast<QComboBox *>(window->field(u"cboQType"_s))->setCurrentIndex(0);
    qobject_cast<QComboBox *>(window->field(u"cboDepartNo"_s))->setCurrentIndex(0);
    auto &g = window->grid();
    g.setMaxRows(1);
    messages.clear();
    execute(u"rename table T_MMakePlanh to T_MMakePlanh_away"_s);
    qe::test::typeIntoCell(g, 1, 2, u"700"_s);
    execute(u"rename table T_MMakePlanh_away to T_MMakePlanh"_s);
    // The read's failure first, then the source found wanting, and the typed source emptied.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].title, u"错误提示"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(messages.messages()[1].text, u"您输入的单号或物料编码与厂商不相符，请查证后再输入"_s);
    EXPECT_EQ(g.text(1, 2), QString());
    click(Command::Null);
}

// A refused waiting quantity gets back the value the cell held when it was clicked; a purchase
// line typed by its item alone keeps the item only when the supplier has it on order.
TEST_F(PendingInspectionWindow, RefusedEntriesRestoreOrEmptyTheirCells)
{
    open();
    auto &g = startNoteForS1();
    qe::test::typeIntoCell(g, 1, 5, u"Z9"_s);
    EXPECT_EQ(g.text(1, 5), QString());
    qe::test::typeIntoCell(g, 1, 5, u"A1"_s);
    EXPECT_EQ(g.text(1, 5), u"A1"_s);
    EXPECT_EQ(g.text(1, 7), u"螺丝"_s);
    g.setText(1, 10, u"4"_s);
    g.cellClicked(10, 1);
    qe::test::typeIntoCell(g, 1, 10, u"6"_s); // no source number yet
    EXPECT_EQ(g.text(1, 10), u"4"_s);
    qe::test::typeIntoCell(g, 1, 2, u"900"_s);
    qe::test::typeIntoCell(g, 1, 5, u"A1"_s);
    g.setText(1, 10, u"7"_s);
    g.cellClicked(10, 1);
    qe::test::typeIntoCell(g, 1, 10, u"120"_s);
    EXPECT_EQ(g.text(1, 10), u"7"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"输入的待检数量大于 实际待检数量，请检查"_s});
}

// A refused quantity gets back the value its cell held when the clerk clicked it, also where
// the cell stood partly out of sight and the click brought it into view.
TEST_F(PendingInspectionWindow, ARefusedQuantityGetsBackTheValueOfTheCellClicked)
{
    open();
    auto &g = startNoteForS1();
    qe::test::typeIntoCell(g, 1, 2, u"900"_s);
    qe::test::typeIntoCell(g, 1, 5, u"A1"_s);
    g.setText(1, 10, u"10"_s);
    g.horizontalScrollBar()->setValue(0);
    const int left = g.columnViewportPosition(9);
    g.setFixedWidth(g.width() - g.viewport()->width() + left + g.columnWidth(9) / 2);
    QApplication::processEvents();
    ASSERT_LT(g.viewport()->width(), left + g.columnWidth(9)) << "the cell stands partly hidden";
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                      QPoint(left + 4, g.rowViewportPosition(0) + 4));
    qe::test::typeIntoCell(g, 1, 10, u"120"_s);
    EXPECT_EQ(g.text(1, 10), u"10"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"输入的待检数量大于 实际待检数量，请检查"_s});
}

// A refused quantity answered in its box leaves the note the active window of the main window,
// maximized or not, with the focus in its grid for the next keys: the navigator beside it does
// not come to the front.
TEST_F(PendingInspectionWindow, AfterItsBoxTheNoteIsTheActiveWindowAgain)
{
    for (bool maximized : {false, true}) {
        main->mnuMainMenu_Click();
        open();
        auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        ASSERT_NE(holder, nullptr);
        if (maximized)
            holder->showMaximized();
        auto &g = startNoteForS1();
        qe::test::typeIntoCell(g, 1, 2, u"900"_s);
        qe::test::typeIntoCell(g, 1, 5, u"A1"_s);
        g.setText(1, 10, u"7"_s);
        g.cellClicked(10, 1);
        // The quantity typed as a clerk types it: the cell clicked, the keys into its editor.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                          g.visualRect(g.model()->index(0, 9)).center());
        qe::test::typeKeys(u"120"_s);
        qe::test::QtWarnings warnings;
        {
            qe::test::ModalBoxes boxes;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(boxes.texts(), QStringList{u"输入的待检数量大于 实际待检数量，请检查"_s});
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        QApplication::processEvents();
        EXPECT_EQ(g.text(1, 10), u"7"_s);
        EXPECT_EQ(main->findChild<QMdiArea *>()->activeSubWindow(), holder) << maximized;
        EXPECT_EQ(holder->isMaximized(), maximized);
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == &g || g.isAncestorOf(focus))
            << (focus ? focus->metaObject()->className() : "no focus") << maximized;
        EXPECT_TRUE(warnings.lines().isEmpty()) << qPrintable(warnings.lines().join(u'|'));
        close();
    }
}

// A reference read that fails shows its error in the program's box and does not stop the
// modify or the delete: the modify opens the note, the delete asks about it and, cancelled,
// leaves it stored.
TEST_F(PendingInspectionWindow, AFailedReferenceReadLetsModifyAndDeleteGoOn)
{
    execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo, F_Tabler) "
            "values (20240305001, '2024-03-05', 3, 'S1', 'zhang')"_s);
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) values "
            "(20240305001, '1', 900, 'A1', 3)"_s);
    const struct {
        Command command;
        QString next; // what follows the error's box
        frame::WindowMode mode;
    } cases[] = {{Command::Update, QString(), frame::WindowMode::Modifying},
                 {Command::Delete,
                  u"警告! 您确实需要删除单号为 20240305001 的记录吗？本单号下的所有明细也将全部删除"_s,
                  frame::WindowMode::Viewing}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.command));
        open();
        messages.clear();
        // The error's box is acknowledged; a question that follows is cancelled.
        if (!c.next.isEmpty()) {
            messages.answerNext(qe::ui::Answer::Ok);
            messages.answerNext(qe::ui::Answer::Cancel);
        }
        execute(u"rename table T_QItemi to T_QItemi_away"_s);
        click(c.command);
        execute(u"rename table T_QItemi_away to T_QItemi"_s);
        ASSERT_GE(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages()[0].text.contains(u"t_qitemi"_s, Qt::CaseInsensitive))
            << messages.messages()[0].text.toStdString();
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
        EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
        EXPECT_EQ(messages.texts().value(1), c.next);
        EXPECT_EQ(window->windowMode(), c.mode);
        EXPECT_EQ(scalarText(u"select count(*) from T_WItemh"_s), u"1"_s);
        if (c.mode == frame::WindowMode::Modifying)
            click(Command::Null);
        close();
    }
}

// Wherever the clerk last worked, the tree has the focus after a new note's save, after a
// change's save and after a note's delete, so the next note is chosen from it at once.
TEST_F(PendingInspectionWindow, TheTreeTakesTheFocusAfterASaveAndANotesDelete)
{
    open();
    auto &g = startNoteForS1();
    qe::test::typeIntoCell(g, 1, 2, u"900"_s);
    qe::test::typeIntoCell(g, 1, 5, u"A1"_s);
    qe::test::typeIntoCell(g, 1, 10, u"4"_s);
    g.setFocus();
    click(Command::Save);
    ASSERT_EQ(scalarText(u"select count(*) from T_WItemh"_s), u"1"_s);
    EXPECT_EQ(window->focusWidget(), &window->tree()) << "new note saved";

    click(Command::Update);
    qe::test::typeIntoCell(g, 1, 10, u"3"_s);
    window->field(u"txtTabler"_s)->setFocus();
    click(Command::Save);
    ASSERT_EQ(scalarText(u"select F_WaitQty + 0 from T_WItemi"_s), u"3"_s);
    EXPECT_EQ(window->focusWidget(), &window->tree()) << "change saved";

    g.setFocus();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    ASSERT_EQ(scalarText(u"select count(*) from T_WItemh"_s), u"0"_s);
    EXPECT_EQ(window->focusWidget(), &window->tree()) << "note deleted";
}

// An incoming inspection takes the note and commits while this change of it waits for the
// inspection lines: the change is held against the inspection and refused whole with the
// window's own message, so an inspected note keeps its lines.
TEST_F(PendingInspectionWindow, AChangeOfANoteInspectedMeanwhileIsRefused)
{
    enum class Change { Modify, DeleteLine, DeleteNote };
    const Change changes[] = {Change::Modify, Change::DeleteLine, Change::DeleteNote};
    const auto stored = [] {
        return scalarText(u"select concat((select count(*) from T_WItemh), '|', "
                          "(select group_concat(F_No, '=', F_WaitQty + 0 order by F_No) "
                          "from T_WItemi))"_s);
    };
    for (const Change change : changes) {
        qe::test::clearTables({"T_WItemh", "T_WItemi", "T_QItemi"});
        execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo, "
                "F_Tabler) values (20240305001, '2024-03-05', 3, 'S1', 'zhang')"_s);
        execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) "
                "values (20240305001, '1', 900, 'A1', 1), (20240305001, '2', 900, 'A1', 2)"_s);
        open();
        auto &g = window->grid();
        if (change == Change::Modify) {
            click(Command::Update);
            qe::test::typeIntoCell(g, 1, 10, u"3"_s);
        } else if (change == Change::DeleteLine) {
            g.setActiveCell(1, 5);
            g.cellClicked(5, 1);
        }
        messages.clear();
        messages.answerNext(qe::ui::Answer::Ok);
        qe::test::whileAnotherCommits(
            {u"insert into T_QItemi (F_ChkItemINo, F_No, F_WaitTestNo) "
             "values (1, '1', 20240305001)"_s},
            [&] { click(change == Change::Modify ? Command::Save : Command::Delete); });
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), u"已经引用，不能修改删除"_s)
            << int(change);
        EXPECT_EQ(stored(), u"1|1=1,2=2"_s) << int(change);
        if (change == Change::Modify)
            click(Command::Null);
        close();
    }
}

// Another workstation stores today's first note while this new note is saved under that number:
// the note is stored under the day's next number, which the clerk is told, with its lines.
TEST_F(PendingInspectionWindow, ANumberTakenDuringTheSaveIsTakenAgainAndTheNoteStored)
{
    open();
    auto &g = startNoteForS1();
    qe::test::typeIntoCell(g, 1, 2, u"900"_s);
    qe::test::typeIntoCell(g, 1, 5, u"A1"_s);
    qe::test::typeIntoCell(g, 1, 10, u"4"_s);
    const qint64 first = qe::test::firstOfToday();
    ASSERT_EQ(window->fieldText(u"txtChkItemINo"_s), QString::number(first));
    messages.clear();
    qe::test::whileAnotherCommits({u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, "
                                   "F_DepartNo) values (%1, curdate(), 3, 'S1')"_s.arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList{u"系统生成的待检单号已经存在，系统重新生成为%1"_s.arg(first + 1)});
    EXPECT_EQ(scalarText(u"select group_concat(F_WaitTestNo order by F_WaitTestNo) from T_WItemh"_s),
              u"%1,%2"_s.arg(first).arg(first + 1));
    EXPECT_EQ(scalarText(u"select group_concat(F_WaitTestNo, ':', F_WaitQty + 0) from T_WItemi"_s),
              u"%1:4"_s.arg(first + 1));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// Another workstation changes what purchase order 900 orders of A1 and commits while this save
// waits for the order's lines: the save holds its row against the order as it stands then, and
// a row beyond it refuses the whole note with the quantity check's message.
struct OrderChangedMeanwhileCase {
    const char *name;
    int ordered;
    bool saved;
};

class OrderChangedMeanwhile : public PendingInspectionWindow,
                              public ::testing::WithParamInterface<OrderChangedMeanwhileCase> {};

TEST_P(OrderChangedMeanwhile, TheSaveHoldsItsRowAgainstTheOrderAsItStandsNow)
{
    const OrderChangedMeanwhileCase c = GetParam();
    open();
    auto &g = startNoteForS1();
    qe::test::typeIntoCell(g, 1, 2, u"900"_s);
    qe::test::typeIntoCell(g, 1, 5, u"A1"_s);
    qe::test::typeIntoCell(g, 1, 10, u"8"_s);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    qe::test::whileAnotherCommits(
        {u"update T_CPuri set F_PurQty = %1 where F_PurNo = 900"_s.arg(c.ordered)},
        [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              c.saved ? QStringList{} : QStringList{u"输入的待检数量大于 实际待检数量，请检查"_s});
    EXPECT_EQ(scalarText(u"select concat((select count(*) from T_WItemh), '|', "
                         "(select coalesce(sum(F_WaitQty), 0) + 0 from T_WItemi))"_s),
              c.saved ? u"1|8"_s : u"0|0"_s);
    EXPECT_EQ(window->windowMode(),
              c.saved ? frame::WindowMode::Viewing : frame::WindowMode::Adding);
}

INSTANTIATE_TEST_SUITE_P(OrderChange, OrderChangedMeanwhile,
                         ::testing::Values(OrderChangedMeanwhileCase{"StillOrdered", 9, true},
                                           OrderChangedMeanwhileCase{"NoLongerOrdered", 5, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Only a waiting quantity typed into its cell is held against what its source orders. The
// picker's open quantity counts the order's spare quantity too, and a stored line is taken as
// stored: a note holding more than the order's own quantity that way is saved, new or modified.
TEST_F(PendingInspectionWindow, AQuantityNotTypedIsNotHeldAgainstTheOrderAtSave)
{
    execute(u"update T_CPuri set F_BkQty = 2 where F_PurNo = 900"_s);
    {
        SCOPED_TRACE("picked");
        open();
        startNoteForS1();
        window->takeArrivedLines({stockapp::ArrivedLine{900, 0, u"A1"_s, 12}});
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(scalarText(u"select group_concat(F_WaitQty + 0) from T_WItemi"_s), u"12"_s);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    }
    {
        SCOPED_TRACE("stored");
        messages.clear();
        click(Command::Update);
        window->setFieldText(u"txtTabler"_s, u"wang"_s);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(scalarText(u"select concat(F_Tabler, '|', (select group_concat(F_WaitQty + 0) "
                             "from T_WItemi)) from T_WItemh"_s),
                  u"wang|12"_s);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    }
}

} // namespace
