#include "app/frame/Bindings.h"
#include "app/production/frmMRepair.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"

#include <QDate>
#include <QTreeWidgetItem>

#include <QLineEdit>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using prodapp::frmMRepair;
using qe::test::firstOfToday;
using qe::test::scalarText;
using toolbar::Command;

namespace {

class RepairWindow : public qe::test::DocumentWindowTest<frmMRepair> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"t_mrepairh", "t_mrepairi", "T_SItemNo", "T_SModule", "T_SRight",
                               "T_SLog", "T_EItem", "T_SDepartment", "T_SUser", "T_POrder"});
        qe::test::grantWindow(QStringLiteral("Map006"), QStringLiteral("返修单"),
                              QStringLiteral("frmMRepair"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_PrintRight")});
        qe::test::signInAsZhang();
        qe::test::execute(QStringLiteral("insert into T_SDepartment values ('D1', '生产部')"));
        qe::test::execute(
            QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) values "
                           "('P1', '电机', '220V', '台'), ('P2', '风扇', '12V', '个')"));
        // Batches: 501 and 504 of product P1, 502 closed, 503 of an item the master lacks.
        qe::test::execute(QStringLiteral(
            "insert into T_POrder (F_ProdNo, F_ItemNo, F_OrdQty, F_Status) values "
            "(501, 'P1', 10, 0), (502, 'P2', 10, 1), (503, 'ZZ', 10, 0), (504, 'P1', 6, 0), "
            "(505, 'P2', 8, 0)"));
    }
    void addRow()
    {
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetail")), Qt::LeftButton);
    }
    // Starts a note of the department with its lines (batch, quantity) typed into the grid.
    void addWithLines(const QList<std::pair<QString, QString>> &lines)
    {
        click(Command::Add);
        window->setFieldText(QStringLiteral("cboDepartmentID"), QStringLiteral("生产部"));
        for (const auto &[batch, qty] : lines) {
            addRow();
            const int row = window->grid().maxRows();
            qe::test::typeIntoCell(window->grid(), row, 1, batch);
            qe::test::typeIntoCell(window->grid(), row, 6, qty);
        }
    }
    // The stored lines as "note:batch=qty" in note and batch order.
    static QString storedLines()
    {
        return scalarText(QStringLiteral("select group_concat(F_RepairNo, ':', F_ProdNo, '=', "
                                         "F_RepairQty + 0 order by F_RepairNo, F_ProdNo) from "
                                         "t_mrepairi"));
    }
};

TEST_F(RepairWindow, AnEmptyDatabaseOffersOnlyAddAndPrint)
{
    open();
    EXPECT_EQ(window->tree().nodeCount(), 1);
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无返修单存在"));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(RepairWindow, AddSavesTheNoteBooksTheCounterAndDeletesWithItsLastLine)
{
    open();
    addWithLines({{QStringLiteral("501"), QStringLiteral("4")},
                  {QStringLiteral("505"), QStringLiteral("8")}});
    const qint64 number = firstOfToday();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtRepairNo")), QString::number(number));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTabler")), QStringLiteral("zhang"));
    EXPECT_EQ(window->grid().text(1, 2) + window->grid().text(1, 3), QStringLiteral("P1电机"));
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    // The note's date shows in the workstation's short form, on the new note and on the note
    // shown after the save, and is stored as the day it names.
    const QString today = scalarText(QStringLiteral("select date_format(curdate(), '%Y-%m-%d')"));
    const QString shortToday =
        frame::shortDateText(qe::OleDate::fromDate(QDate::fromString(today, Qt::ISODate)));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtRepairDate")), shortToday);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty())
        << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select date_format(F_RepairDate, '%Y-%m-%d') from "
                                        "t_mrepairh")),
              today);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtRepairDate")), shortToday);
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_RepairNo, ':', F_Tabler, ':', "
                                        "F_DepartmentID) from t_mrepairh")),
              QStringLiteral("%1:zhang:D1").arg(number));
    EXPECT_EQ(storedLines(), QStringLiteral("%1:501=4,%1:505=8").arg(number));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                              "'t_mrepairh'"))
                  .toLongLong(),
              number);
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));

    // A line: the active cell left a cell, so Delete removes that line only.
    window->grid().setActiveCell(1, 1);
    window->grid().setActiveCell(2, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("注意！你正在执行明细中订单批号为505的删除操作！！！"));
    EXPECT_EQ(messages.messages().last().title, QStringLiteral("返修单分类"));
    EXPECT_EQ(storedLines(), QStringLiteral("%1:501=4").arg(number));
    // The last line takes the note, its month and the day's counter with it.
    window->grid().setActiveCell(1, 1);
    window->grid().setActiveCell(1, 6);
    click(Command::Delete);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_mrepairh")).toInt(), 0);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SItemNo")).toInt(), 0);
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无返修单存在"));
    EXPECT_EQ(usable(), QStringLiteral("AMDP")) << "Modify and Delete follow the rights";
}

// A finished save leaves the header fields open, a tree click and a delete of a line too;
// the next Cancel (of the next Add) locks them. The number and date stay the window's own
// throughout.
TEST_F(RepairWindow, ASavedNoteKeepsItsHeaderOpenUntilTheNextCancel)
{
    open();
    addWithLines({{QStringLiteral("501"), QStringLiteral("4")},
                  {QStringLiteral("505"), QStringLiteral("8")}});
    click(Command::Save);
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    const auto open = [&](const char *name) {
        return !qobject_cast<QLineEdit *>(window->field(QString::fromLatin1(name)))->isReadOnly();
    };
    const auto expectHeader = [&](bool typed, const char *after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(open("txtTabler"), typed);
        EXPECT_EQ(open("txtRemark"), typed);
        EXPECT_FALSE(open("txtRepairNo"));
        EXPECT_FALSE(open("txtRepairDate"));
    };
    expectHeader(true, "save");
    window->TreeviewClick();
    expectHeader(true, "tree click");
    window->grid().setActiveCell(1, 1);
    window->grid().setActiveCell(2, 1);
    click(Command::Delete);
    expectHeader(true, "line delete");
    click(Command::Add);
    click(Command::Null);
    expectHeader(false, "cancel");
}

TEST_F(RepairWindow, ANumberTakenMeanwhileIsTakenAgain)
{
    open();
    addWithLines({{QStringLiteral("501"), QStringLiteral("2")}});
    const qint64 number = firstOfToday();
    qe::test::execute(QStringLiteral("insert into t_mrepairh (F_RepairNo, F_RepairDate) values "
                                     "(%1, curdate())")
                          .arg(number));
    qe::test::execute(
        QStringLiteral("insert into T_SItemNo values ('t_mrepairh', %1, curdate())").arg(number));
    click(Command::Save);
    EXPECT_EQ(
        messages.texts(),
        QStringList{
            QStringLiteral("生成的返修单号已存在，系统自动处理返修单号为%1").arg(number + 1)});
    EXPECT_EQ(storedLines(), QStringLiteral("%1:501=2").arg(number + 1));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_No from T_SItemNo")).toLongLong(),
              number + 1);
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the note and its line go under today's next number, the clerk is
// told as by the look at today's highest, and the window shows the note stored.
TEST_F(RepairWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    addWithLines({{QStringLiteral("501"), QStringLiteral("2")}});
    const qint64 number = firstOfToday();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtRepairNo")), QString::number(number));
    qe::test::whileAnotherCommits({QStringLiteral("insert into t_mrepairh (F_RepairNo, "
                                                  "F_RepairDate) values (%1, curdate())")
                                       .arg(number)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(
        messages.texts(),
        QStringList{
            QStringLiteral("生成的返修单号已存在，系统自动处理返修单号为%1").arg(number + 1)});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_RepairNo order by F_RepairNo) "
                                        "from t_mrepairh")),
              QStringLiteral("%1,%2").arg(number).arg(number + 1));
    EXPECT_EQ(storedLines(), QStringLiteral("%1:501=2").arg(number + 1));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtRepairNo")), QString::number(number + 1));
}

// A new note's header left incomplete is refused before a number another workstation took is
// taken again: the clerk hears only of the empty field, and the note keeps its number until a
// save gets to the header.
TEST_F(RepairWindow, AnIncompleteHeaderIsRefusedBeforeATakenNumberIsTakenAgain)
{
    open();
    addWithLines({{QStringLiteral("501"), QStringLiteral("2")}});
    const qint64 number = firstOfToday();
    qe::test::execute(QStringLiteral("insert into t_mrepairh (F_RepairNo, F_RepairDate) values "
                                     "(%1, curdate())")
                          .arg(number));
    window->setFieldText(QStringLiteral("cboDepartmentID"), QString());
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("返修单号、制表人、部门编号不能为空，请填写！")});
    EXPECT_EQ(window->fieldText(QStringLiteral("txtRepairNo")), QString::number(number));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    EXPECT_EQ(storedLines(), QString());
}

// A save that another workstation holds up past the lock wait runs again, and its new number
// is told once, as a save that ran once tells it.
TEST_F(RepairWindow, ASaveRunAgainTellsItsNewNumberOnce)
{
    open();
    addWithLines({{QStringLiteral("501"), QStringLiteral("2")}});
    const qint64 number = firstOfToday();
    qe::test::execute(QStringLiteral("insert into t_mrepairh (F_RepairNo, F_RepairDate) values "
                                     "(%1, curdate())")
                          .arg(number));
    qe::test::whileAnotherHoldsPastTheLockWait(
        {QStringLiteral("insert into t_mrepairi (F_RepairNo, F_ProdNo, F_ItemNo, F_RepairQty) "
                        "values (%1, 501, 'P1', 9)")
             .arg(number + 1)},
        [&] { click(Command::Save); });
    EXPECT_EQ(
        messages.texts(),
        QStringList{
            QStringLiteral("生成的返修单号已存在，系统自动处理返修单号为%1").arg(number + 1)});
    EXPECT_EQ(storedLines(), QStringLiteral("%1:501=2").arg(number + 1));
}

TEST_F(RepairWindow, BatchAndQuantityRules)
{
    open();
    click(Command::Add);
    addRow();
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("504"));
    addRow();
    struct Case {
        int col;
        const char *typed;
        const char *message;
        const char *row; // "batch:item:qty" of row 2 afterwards
    };
    const Case cases[] = {
        {1, "504", "该订单批号已存在，请重新填写！", "::"},
        {1, "999", "输入订单批号不存在，请重新填写!", "::"},
        {1, "502", "该订单批号已结案，请重新填写!", "::"},
        {1, "503", "订单批号不正确，请重新填写!", "::10"},
        {1, "501", nullptr, "501:P1:10"},
        {6, "abc", "返修数量必须是数值型,请重填", "501:P1:"},
        {6, "0", "返修数量必须大于0，请重填！", "501:P1:"},
        {6, "11", "返修数量大于订单数量,请重填！!", "501:P1:"},
        {6, "7", nullptr, "501:P1:7"},
        // Blanks alone are no quantity typed empty, but no number.
        {6, "  ", "返修数量必须是数值型,请重填", "501:P1:"},
        // A batch of blanks alone is not empty: it names no batch.
        {1, "   ", "输入订单批号不存在，请重新填写!", ":P1:"},
        // Only exactly the same text repeats a batch: blanks make another text.
        {1, "504 ", nullptr, "504 :P1:6"},
    };
    for (const Case &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 2, c.col, QString::fromLatin1(c.typed));
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.typed;
        const auto &g = window->grid();
        EXPECT_EQ(g.text(2, 1) + u':' + g.text(2, 2) + u':' + g.text(2, 6),
                  QString::fromLatin1(c.row))
            << c.typed;
    }
    // Enter in the last cell: a quantity that is no number above 0 is emptied without a word.
    window->grid().setText(2, 6, QStringLiteral("-1"));
    window->grid().setActiveCell(2, 7);
    messages.clear();
    QTest::keyClick(&window->grid(), Qt::Key_Return);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(window->grid().text(2, 6), QString());
    EXPECT_EQ(window->grid().maxRows(), 2);
    QCoreApplication::processEvents(); // the key's handling ends before the user's next move
    window->grid().setText(2, 6, QStringLiteral("3"));
    window->grid().setActiveCell(2, 7);
    QTest::keyClick(&window->grid(), Qt::Key_Return);
    EXPECT_EQ(window->grid().maxRows(), 3);
}

TEST_F(RepairWindow, ModifyReplacesTheLoadedLineAndAddsNewRows)
{
    qe::test::execute(QStringLiteral("insert into t_mrepairh (F_RepairNo, F_RepairDate, F_Tabler, "
                                     "F_DepartmentID) values (20260105001, '2026-01-05', 'zhang', "
                                     "'D1')"));
    qe::test::execute(QStringLiteral("insert into t_mrepairi (F_RepairNo, F_ProdNo, F_ItemNo, "
                                     "F_RepairQty) values (20260105001, 501, 'P1', 2)"));
    open();
    EXPECT_EQ(window->fieldText(QStringLiteral("cboDepartmentID")), QStringLiteral("生产部"));
    click(Command::Update);
    EXPECT_FALSE(window->lineButton(QStringLiteral("cmdDeleteItem"))->isEnabled());
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("504"));
    qe::test::typeIntoCell(window->grid(), 1, 6, QStringLiteral("5"));
    addRow();
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("505"));
    click(Command::Save);
    EXPECT_EQ(storedLines(), QStringLiteral("20260105001:504=5,20260105001:505=8"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_mrepairh")).toInt(), 1);
}

// A modify that changes a loaded line and adds a row takes the note's header before any line,
// in the order a delete takes them: a delete under way on another workstation, holding the
// header and reading the lines next, is waited for, and neither meets the other head-on.
TEST_F(RepairWindow, AModifyWaitsForADeleteHoldingTheNote)
{
    qe::test::execute(QStringLiteral("insert into t_mrepairh (F_RepairNo, F_RepairDate, F_Tabler, "
                                     "F_DepartmentID) values (20260105001, '2026-01-05', 'zhang', "
                                     "'D1')"));
    qe::test::execute(QStringLiteral("insert into t_mrepairi (F_RepairNo, F_ProdNo, F_ItemNo, "
                                     "F_RepairQty) values (20260105001, 501, 'P1', 2)"));
    open();
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, 6, QStringLiteral("5"));
    addRow();
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("505"));
    const qint64 self = qe::test::threadConnectionId();
    std::promise<void> holding;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(QStringLiteral("start transaction")));
        EXPECT_TRUE(w.run(QStringLiteral(
            "select 1 from t_mrepairh where F_RepairNo = 20260105001 for update")));
        holding.set_value();
        EXPECT_TRUE(w.waitUntilRunning(
            self, QStringLiteral("info like '%for update%' or info like 'update%'")));
        QString error;
        EXPECT_TRUE(w.run(QStringLiteral(
                              "select 1 from t_mrepairi where F_RepairNo = 20260105001 for update"),
                          &error))
            << error.toStdString();
        EXPECT_TRUE(w.run(QStringLiteral("commit")));
    });
    holding.get_future().wait();
    messages.clear();
    click(Command::Save);
    other.join();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(storedLines(), QStringLiteral("20260105001:501=5,20260105001:505=8"));
    EXPECT_EQ(window->editMode(), 0);
}

// A line another workstation stores under the shown note goes with its whole delete, as the
// question says every line of the note goes; the note, its lines and the day's counter are gone.
TEST_F(RepairWindow, AWholeDeleteTakesALineStoredMeanwhile)
{
    qe::test::execute(QStringLiteral("insert into t_mrepairh (F_RepairNo, F_RepairDate, F_Tabler, "
                                     "F_DepartmentID) values (20260105001, '2026-01-05', "
                                     "'zhang', 'D1')"));
    qe::test::execute(QStringLiteral("insert into t_mrepairi (F_RepairNo, F_ProdNo, F_ItemNo, "
                                     "F_RepairQty) values (20260105001, 501, 'P1', 2)"));
    open();
    ASSERT_EQ(window->grid().maxRows(), 1);
    qe::test::execute(QStringLiteral("insert into t_mrepairi (F_RepairNo, F_ProdNo, F_ItemNo, "
                                     "F_RepairQty) values (20260105001, 505, 'P2', 3)"));
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_mrepairh), "
                                        "(select count(*) from t_mrepairi))")),
              QStringLiteral("00"));
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无返修单存在"));
}

// A changed loaded row rewrites the line it was loaded from, also when another workstation
// removed another line of the note meanwhile.
TEST_F(RepairWindow, AChangedRowRewritesTheLineItWasLoadedFrom)
{
    open();
    addWithLines({{QStringLiteral("501"), QStringLiteral("1")},
                  {QStringLiteral("505"), QStringLiteral("2")}});
    click(Command::Save);
    const QString number = window->fieldText(QStringLiteral("txtRepairNo"));
    ASSERT_EQ(storedLines(), QStringLiteral("%1:501=1,%1:505=2").arg(number));
    click(Command::Update);
    qe::test::execute(QStringLiteral("delete from t_mrepairi where F_ProdNo = 501"));
    qe::test::typeIntoCell(window->grid(), 2, 6, QStringLiteral("7"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(storedLines(), QStringLiteral("%1:505=7").arg(number));
    EXPECT_EQ(window->editMode(), 0);
}

// A save stopped at a row's check leaves nothing of it: a new note no header and no counter,
// a modified one neither its changed loaded line nor its header; the window stays editing.
TEST_F(RepairWindow, AStoppedSaveLeavesNothingOfIt)
{
    open();
    addWithLines({{QStringLiteral("501"), QStringLiteral("1")}});
    window->grid().setText(1, 6, QString());
    click(Command::Save);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("返修数量不能为空，请填写！"));
    EXPECT_EQ(window->editMode(), 1);
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_mrepairh), "
                                        "(select count(*) from T_SItemNo))")),
              QStringLiteral("00"));
    click(Command::Null);
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无返修单存在"));

    qe::test::execute(QStringLiteral("insert into t_mrepairh (F_RepairNo, F_RepairDate, F_Tabler, "
                                     "F_DepartmentID, F_Remark) values (20260105001, "
                                     "'2026-01-05', 'zhang', 'D1', '旧')"));
    qe::test::execute(QStringLiteral("insert into t_mrepairi (F_RepairNo, F_ProdNo, F_ItemNo, "
                                     "F_RepairQty) values (20260105001, 501, 'P1', 2)"));
    close();
    open();
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, 6, QStringLiteral("5"));
    window->setFieldText(QStringLiteral("txtRemark"), QStringLiteral("新"));
    addRow();
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("505"));
    window->grid().setText(2, 6, QString());
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("返修数量不能为空，请填写！"));
    EXPECT_EQ(window->editMode(), 2);
    EXPECT_EQ(storedLines(), QStringLiteral("20260105001:501=2"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Remark from t_mrepairh")), QStringLiteral("旧"));
    qe::test::typeIntoCell(window->grid(), 2, 6, QStringLiteral("3"));
    click(Command::Save);
    EXPECT_EQ(storedLines(), QStringLiteral("20260105001:501=5,20260105001:505=3"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Remark from t_mrepairh")), QStringLiteral("新"));
}

TEST_F(RepairWindow, OneOpeningWritesOneUsageLogRowOnTheServerClock)
{
    EXPECT_EQ(usageLogOfOneOpening(), QStringLiteral("1:Map006:1"));
}

} // namespace
