#include "app/engineering/frmQueryAllItemNo.h"
#include "app/frame/ItemPicker.h"
#include "app/planning/frmGetNeedPurItem.h"
#include "app/production/frmMReqBuy.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar2.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using prodapp::frmMReqBuy;
using toolbar::Command;

namespace {

using qe::test::firstOfToday;
using qe::test::scalarText;

class RequisitionWindow : public qe::test::DocumentWindowTest<frmMReqBuy> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"t_mreqbuyh", "T_MReqBuyi", "T_SItemNo", "T_SModule", "T_SRight",
                               "T_SLog", "T_EItem", "T_SDepartment", "T_SUser", "T_WStockQtyh",
                               "T_CPuri"});
        qe::test::grantWindow(QStringLiteral("Map007"), QStringLiteral("非批号请购单"),
                              QStringLiteral("frmMReqBuy"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_PrintRight")});
        qe::test::signInAsZhang();
        qe::test::execute(QStringLiteral("insert into T_SDepartment values ('D1', '生产部')"));
        qe::test::execute(QStringLiteral(
            "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_PurItem) values "
            "('A1', '螺丝', 'M3', '个', 1), ('A2', '垫片', 'M4', '个', 1), "
            "('X9', '旧件', '', '个', 0)"));
    }
    // A stored requisition with its lines (item, quantity), as another session left it.
    static void store(qint64 number, std::initializer_list<std::pair<const char *, int>> lines)
    {
        const QDate day =
            QDate::fromString(QString::number(number / 1000), QStringLiteral("yyyyMMdd"));
        qe::test::execute(QStringLiteral("insert into t_mreqbuyh (F_ReqNo, F_ReqDate, F_UserID, "
                                         "F_DepartmentID) values (%1, '%2', 'U1', 'D1')")
                              .arg(number)
                              .arg(day.toString(Qt::ISODate)));
        for (auto [item, qty] : lines)
            qe::test::execute(QStringLiteral("insert into T_MReqBuyi (F_ReqNo, F_ItemNo, F_ReqQty, "
                                             "F_DeliverDate) values (%1, '%2', %3, '%4')")
                                  .arg(number)
                                  .arg(QLatin1StringView(item))
                                  .arg(qty)
                                  .arg(day.toString(Qt::ISODate)));
    }
    // The line grid's rows as "item:qty:date" joined by blanks.
    QString gridRows() const
    {
        QStringList rows;
        for (int row = 1; row <= window->grid().maxRows(); ++row)
            rows << window->grid().text(row, 1) + QLatin1Char(':') + window->grid().text(row, 6) +
                        QLatin1Char(':') + window->grid().text(row, 8);
        return rows.join(QLatin1Char(' '));
    }
    // Two tests type as a person does, into the active window: a new requisition with its
    // first, empty line.
    void addLineInActiveWindow()
    {
        open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        click(Command::Add);
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetail")), Qt::LeftButton);
    }
    // A new requisition's first line, typed into as a person does, whose item button cell
    // the clerk clicks: gives the item finder it opened.
    frame::PickerWindow *finderFromTheFirstLine()
    {
        shell::WindowRegistry::instance().add(frame::ItemPicker::windowName,
                                              [] { return new engapp::frmQueryAllItemNo; });
        addLineInActiveWindow();
        qe::widgets::Grid &g = window->grid();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                          g.visualRect(g.model()->index(0, 1)).center());
        return qobject_cast<frame::PickerWindow *>(
            shell::WindowRegistry::instance().openWindow(frame::ItemPicker::windowName));
    }
    // Adds a requisition and types its lines (item, quantity) into the grid.
    void addWithLines(const QStringList &items, const QString &qty)
    {
        click(Command::Add);
        window->setFieldText(QStringLiteral("cboDepartmentID"), QStringLiteral("生产部"));
        for (const QString &item : items) {
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetail")), Qt::LeftButton);
            const int row = window->grid().maxRows();
            qe::test::typeIntoCell(window->grid(), row, 1, item);
            qe::test::typeIntoCell(window->grid(), row, 6, qty);
        }
    }
};

TEST_F(RequisitionWindow, MonthTreeListsTheTwelveNewestMonthsWithTheirRequisitions)
{
    // Fourteen months of requisitions, two in the newest month.
    for (int m = 0; m < 14; ++m) {
        const QDate day = QDate(2025, 1, 10).addMonths(m);
        store(day.toString(QStringLiteral("yyyyMMdd")).toLongLong() * 1000 + 1, {{"A1", 1}});
    }
    store(20260210002, {{"A1", 1}});
    open();
    const auto &tree = window->tree();
    QTreeWidgetItem *root = tree.node(1);
    EXPECT_EQ(root->text(0), QStringLiteral("最近12个月的非批号请购单"));
    ASSERT_EQ(root->childCount(), 12);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("2026年02月非批号请购单"));
    EXPECT_EQ(root->child(11)->text(0), QStringLiteral("2025年03月非批号请购单"));
    EXPECT_EQ(root->child(0)->childCount(), 2);
    // The newest requisition is shown and its leaf selected.
    EXPECT_EQ(window->fieldText(QStringLiteral("txtReqNo")), QStringLiteral("20260210002"));
    EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral("20260210002"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtUser")), QStringLiteral("zhang"));
    EXPECT_EQ(window->fieldText(QStringLiteral("cboDepartmentID")), QStringLiteral("生产部"));
    EXPECT_EQ(usable(), QStringLiteral("ADP"));

    // Another window opens a stored requisition by its number.
    EXPECT_TRUE(window->openDocument(QStringLiteral("20250310001")));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtReqNo")), QStringLiteral("20250310001"));
    EXPECT_FALSE(window->openDocument(QStringLiteral("20250110001"))); // older than the tree
}

TEST_F(RequisitionWindow, EmptyTreeSaysSoAndOffersOnlyAdd)
{
    open();
    EXPECT_EQ(window->tree().nodeCount(), 1);
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无非批号请购单存在"));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(RequisitionWindow, OneOpeningWritesOneUsageLogRowOnTheServerClock)
{
    EXPECT_EQ(usageLogOfOneOpening(), QStringLiteral("1:Map007:1"));
}

TEST_F(RequisitionWindow, RightsAndTheEditingToolbar)
{
    store(20260105001, {{"A1", 1}});
    struct Case {
        const char *what;
        const char *rights; // add, delete, print
        const char *browsing;
    };
    const Case cases[] = {
        {"all", "1,1,1", "ADP"}, {"add only", "1,0,0", "A"}, {"run right only", "0,0,0", ""}};
    for (const Case &c : cases) {
        qe::test::execute(QStringLiteral("delete from T_SRight"));
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, "
                                         "F_RunRight, F_AddRight, F_DeleteRight, F_PrintRight) "
                                         "values ('U1', 'Map007', 1, %1)")
                              .arg(QLatin1StringView(c.rights)));
        open();
        EXPECT_EQ(usable(), QString::fromLatin1(c.browsing)) << c.what;
        if (window->bar().button(Command::Add)->isEnabled()) {
            click(Command::Add);
            EXPECT_EQ(usable(), QStringLiteral("SC")) << c.what;
            EXPECT_FALSE(window->tree().isEnabled()) << c.what;
            click(Command::Null);
            EXPECT_EQ(usable(), QString::fromLatin1(c.browsing)) << c.what;
            EXPECT_TRUE(window->tree().isEnabled()) << c.what;
        }
        close();
    }
}

TEST_F(RequisitionWindow, AddSaveAndDeleteKeepLinesAndRequestedQuantitiesInStep)
{
    qe::test::execute(
        QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_ReqQty) values ('A1', 5)"));
    open();
    addWithLines({QStringLiteral("A1"), QStringLiteral("A2")}, QStringLiteral("3"));
    const qint64 number = firstOfToday();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtReqNo")), QString::number(number));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtUser")), QStringLiteral("zhang"));
    const QString today = scalarText(QStringLiteral("select date_format(curdate(), '%Y-%m-%d')"));
    EXPECT_EQ(gridRows(), QStringLiteral("A1:3:%1 A2:3:%1").arg(today));
    // The date shows in the workstation's short form, as the shown requisition's does.
    const QString shortToday =
        frame::shortDateText(qe::OleDate::fromDate(QDate::fromString(today, Qt::ISODate)));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtReqDate")), shortToday);
    click(Command::Save);
    EXPECT_EQ(scalarText(QStringLiteral("select date_format(F_ReqDate, '%Y-%m-%d') from "
                                        "t_mreqbuyh")),
              today);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtReqDate")), shortToday);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "在保存之前是否检测数据，保存后数据将无法移动，是否保存?")});
    EXPECT_EQ(messages.messages()[0].defaultAnswer, qe::ui::Answer::No) << "Enter must not save";
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_ReqNo, ':', F_UserID, ':', "
                                        "F_DepartmentID) from t_mreqbuyh")),
              QStringLiteral("%1:U1:D1").arg(number));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemNo, '=', F_ReqQty order by "
                                        "F_ItemNo) from T_WStockQtyh")),
              QStringLiteral("A1=8,A2=3"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                        "'t_mreqbuyh'")),
              QString::number(number));
    EXPECT_EQ(usable(), QStringLiteral("ADP"));
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));

    // A line: the active cell left a cell, so Delete removes that line only.
    window->grid().setActiveCell(1, 1);
    window->grid().setActiveCell(2, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("注意！你正在执行明细中物料编号为A2的删除操作！！！"));
    EXPECT_EQ(gridRows(), QStringLiteral("A1:3:%1").arg(today));
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select F_ReqQty from T_WStockQtyh where F_ItemNo = 'A2'"))
            .toDouble(),
        0);

    // The whole requisition: lines, header and the day counter go.
    click(Command::Delete);
    EXPECT_TRUE(
        messages.texts().last().startsWith(QStringLiteral("注意！你正在执行非批号请购单号为")));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_mreqbuyh")).toInt(), 0);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_MReqBuyi")).toInt(), 0);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SItemNo")).toInt(), 0);
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select F_ReqQty from T_WStockQtyh where F_ItemNo = 'A1'"))
            .toDouble(),
        5);
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无非批号请购单存在"));
    EXPECT_EQ(usable(), QStringLiteral("ADP")) << "Delete follows the rights again";
}

// A shown requisition's lines stand on their first cell: the clerk's first click on the
// second line leaves a cell, so Delete asks about that line and takes it alone.
TEST_F(RequisitionWindow, AFirstClickOnAShownLineMakesDeleteTakeThatLine)
{
    store(20260105001, {{"A1", 4}, {"A2", 3}});
    qe::test::execute(QStringLiteral(
        "insert into T_WStockQtyh (F_ItemNo, F_ReqQty) values ('A1', 10), ('A2', 6)"));
    open();
    qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                      g.visualRect(g.model()->index(1, 5)).center());
    ASSERT_EQ(g.activeRow(), 2);
    messages.clear();
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("注意！你正在执行明细中物料编号为A2的删除操作！！！"));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemNo) from T_MReqBuyi")),
              QStringLiteral("A1"));
}

// Enter on the save question answers No: nothing is written, the window browses again and
// shows no lines for the new number.
TEST_F(RequisitionWindow, TheSaveQuestionDefaultsToNoWhichWritesNothing)
{
    open();
    addWithLines({QStringLiteral("A1")}, QStringLiteral("2"));
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Save);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().buttons, qe::ui::Buttons::YesNo);
    EXPECT_EQ(messages.messages().first().defaultAnswer, qe::ui::Answer::No);
    EXPECT_EQ(messages.messages().first().title, QStringLiteral("非批号请购单分类"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_mreqbuyh")).toInt(), 0);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_MReqBuyi")).toInt(), 0);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(usable(), QStringLiteral("ADP"));
}

TEST_F(RequisitionWindow, ANumberTakenMeanwhileIsTakenAgain)
{
    open();
    addWithLines({QStringLiteral("A1")}, QStringLiteral("2"));
    const qint64 number = firstOfToday();
    // Another workstation saves the proposed number first.
    store(number, {{"A2", 1}});
    qe::test::execute(
        QStringLiteral("insert into T_SItemNo values ('t_mreqbuyh', %1, curdate())").arg(number));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().contains(
        QStringLiteral("生成的请购单号已存在，系统自动处理请购单号为%1").arg(number + 1)));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtReqNo")), QString::number(number + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ReqNo, F_ItemNo order by F_ReqNo) "
                                        "from T_MReqBuyi")),
              QStringLiteral("%1A2,%2A1").arg(number).arg(number + 1));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_No from T_SItemNo")).toLongLong(),
              number + 1);
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the requisition and its line go under today's next number, the
// clerk is told as by the look at today's highest, and the window shows the requisition stored.
TEST_F(RequisitionWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    addWithLines({QStringLiteral("A1")}, QStringLiteral("2"));
    const qint64 number = firstOfToday();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtReqNo")), QString::number(number));
    messages.clear();
    qe::test::whileAnotherCommits({QStringLiteral("insert into t_mreqbuyh (F_ReqNo, F_ReqDate, "
                                                  "F_UserID, F_DepartmentID) values (%1, "
                                                  "curdate(), 'U2', 'D1')")
                                       .arg(number)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(
        messages.texts(),
        (QStringList{
            QStringLiteral("在保存之前是否检测数据，保存后数据将无法移动，是否保存?"),
            QStringLiteral("生成的请购单号已存在，系统自动处理请购单号为%1").arg(number + 1)}));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ReqNo, ':', F_UserID order by "
                                        "F_ReqNo) from t_mreqbuyh")),
              QStringLiteral("%1:U2,%2:U1").arg(number).arg(number + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ReqNo, F_ItemNo) from T_MReqBuyi")),
              QStringLiteral("%1A1").arg(number + 1));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtReqNo")), QString::number(number + 1));
}

// A header left incomplete is refused before a number another workstation took is taken
// again: the clerk hears only of the empty field, and the number stays until a save gets to
// the header.
TEST_F(RequisitionWindow, AnIncompleteHeaderIsRefusedBeforeATakenNumberIsTakenAgain)
{
    open();
    addWithLines({QStringLiteral("A1")}, QStringLiteral("2"));
    const qint64 number = firstOfToday();
    store(number, {{"A2", 1}});
    window->setFieldText(QStringLiteral("cboDepartmentID"), QString());
    const QString question = QStringLiteral("在保存之前是否检测数据，保存后数据将无法移动，是否保存?");
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              (QStringList{question,
                           QStringLiteral("非批号请购单号、请购人、部门编号不能为空，请填写！")}));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtReqNo")), QString::number(number));
    EXPECT_EQ(window->editMode(), 1);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ReqNo) from t_mreqbuyh")),
              QString::number(number));

    window->setFieldText(QStringLiteral("cboDepartmentID"), QStringLiteral("生产部"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              (QStringList{question, QStringLiteral("生成的请购单号已存在，系统自动处理请购单号为%1")
                                         .arg(number + 1)}));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ReqNo, F_ItemNo order by F_ReqNo) "
                                        "from T_MReqBuyi")),
              QStringLiteral("%1A2,%2A1").arg(number).arg(number + 1));
    EXPECT_EQ(window->editMode(), 0);
}

// A save stopped at its second line, by the line's check or by the database, leaves nothing:
// no header, no counter, no first line and no requested quantity; the window stays adding and
// the next save writes the whole requisition.
TEST_F(RequisitionWindow, AStoppedSaveLeavesNothingAndTheNextWritesTheWhole)
{
    const QString stock = QStringLiteral("select group_concat(F_ItemNo, '=', F_ReqQty + 0 order by "
                                         "F_ItemNo) from T_WStockQtyh");
    for (const bool byDatabase : {false, true}) {
        SCOPED_TRACE(byDatabase ? "refused by the database" : "refused by its check");
        qe::test::clearTables({"t_mreqbuyh", "T_MReqBuyi", "T_SItemNo", "T_WStockQtyh"});
        qe::test::execute(
            QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_ReqQty) values ('A1', 5)"));
        if (window)
            close();
        open();
        addWithLines({QStringLiteral("A1"), QStringLiteral("A2")}, QStringLiteral("4"));
        if (byDatabase)
            qe::test::execute(QStringLiteral(
                "create trigger refuse_a2 before insert on T_MReqBuyi for each row begin if "
                "new.F_ItemNo = 'A2' then signal sqlstate '45000' set message_text = "
                "'refused'; end if; end"));
        else
            window->grid().setText(2, 8, QString()); // the second line lost its delivery date
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts().last(), byDatabase ? QStringLiteral("refused")
                                                      : QStringLiteral("预交日期不能为空，请填写！"));
        EXPECT_EQ(window->editMode(), 1);
        EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_mreqbuyh), "
                                            "(select count(*) from T_MReqBuyi), "
                                            "(select count(*) from T_SItemNo))")),
                  QStringLiteral("000"));
        EXPECT_EQ(scalarText(stock), QStringLiteral("A1=5"));

        qe::test::execute(QStringLiteral("drop trigger if exists refuse_a2"));
        window->grid().setText(2, 8, QStringLiteral("2030-01-31"));
        click(Command::Save);
        EXPECT_EQ(window->editMode(), 0);
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_mreqbuyh")).toInt(), 1);
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemNo order by F_ItemNo) "
                                            "from T_MReqBuyi")),
                  QStringLiteral("A1,A2"));
        EXPECT_EQ(scalarText(stock), QStringLiteral("A1=9,A2=4"));
    }
}

// The whole requisition, or its last line with it, goes with its lines' requested quantities,
// or stays as it was when the database refuses the header's delete.
TEST_F(RequisitionWindow, ADeleteTheDatabaseRefusesLeavesTheRequisitionWhole)
{
    for (const bool lastLine : {false, true}) {
        SCOPED_TRACE(lastLine ? "its last line" : "the whole requisition");
        qe::test::clearTables({"t_mreqbuyh", "T_MReqBuyi", "T_WStockQtyh"});
        store(20260105001, {{"A1", 2}});
        qe::test::execute(
            QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_ReqQty) values ('A1', 2)"));
        qe::test::execute(QStringLiteral(
            "create trigger refuse_delete before delete on t_mreqbuyh for each row "
            "signal sqlstate '45000' set message_text = 'refused'"));
        if (window)
            close();
        open();
        if (lastLine) {
            window->grid().setActiveCell(1, 1);
            window->grid().setActiveCell(1, 6);
        }
        messages.clear();
        click(Command::Delete);
        qe::test::execute(QStringLiteral("drop trigger refuse_delete"));
        EXPECT_EQ(messages.texts().last(), QStringLiteral("refused"));
        EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_mreqbuyh), "
                                            "(select count(*) from T_MReqBuyi), "
                                            "(select F_ReqQty + 0 from T_WStockQtyh))")),
                  QStringLiteral("112"));
        EXPECT_EQ(window->grid().maxRows(), 1);
    }
}

// Cancel shows the newest requisition and takes nothing back, also one without lines.
TEST_F(RequisitionWindow, CancelLeavesAnotherWorkstationsEmptyHeaderAlone)
{
    store(20260105001, {}); // another workstation is filling this one
    open();
    addWithLines({QStringLiteral("A1")}, QStringLiteral("1"));
    window->grid().setText(1, 6, QString());
    click(Command::Save);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("请购数量不能为空，请填写！"));
    click(Command::Null);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ReqNo) from t_mreqbuyh")),
              QStringLiteral("20260105001"));
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ReqNo) from t_mreqbuyh")),
              QStringLiteral("20260105001"));
}

// A requisition a purchase order line names keeps all its lines, also when another
// workstation stores that purchase line while the delete runs.
TEST_F(RequisitionWindow, BoughtRequisitionsAreNotDeleted)
{
    store(20260105001, {{"A1", 2}});
    const QString bought = QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ReqNo, F_ItemNo) "
                                          "values (1, '1', 20260105001, 'A1')");
    open();
    for (const bool meanwhile : {false, true}) {
        for (int target = 1; target <= 2; ++target) {
            SCOPED_TRACE(std::string(meanwhile ? "stored meanwhile, " : "stored before, ") +
                         (target == 1 ? "whole" : "line"));
            qe::test::execute(QStringLiteral("delete from T_CPuri"));
            if (!meanwhile)
                qe::test::execute(bought);
            if (target == 2) { // a line delete: the active cell moved
                window->grid().setActiveCell(1, 1);
                window->grid().setActiveCell(1, 6);
            }
            messages.clear();
            if (meanwhile)
                qe::test::whileAnotherCommits({bought}, [&] { click(Command::Delete); });
            else
                click(Command::Delete);
            ASSERT_FALSE(messages.texts().isEmpty());
            EXPECT_EQ(messages.texts().last(), QStringLiteral("已经采购不能删除"));
            EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_mreqbuyh), "
                                                "(select count(*) from T_MReqBuyi))")),
                      QStringLiteral("11"));
        }
    }
}

// A line another workstation stores under the requisition since it was shown: the whole
// delete takes it with the others, the requested quantity it holds given back, as its question
// says every line of the requisition goes; the last row's delete takes its own line only and
// leaves the requisition with the other's.
TEST_F(RequisitionWindow, ALineStoredMeanwhileGoesOnlyWithTheWholeRequisition)
{
    for (int target = 1; target <= 2; ++target) {
        SCOPED_TRACE(target == 1 ? "whole" : "line");
        qe::test::clearTables({"t_mreqbuyh", "T_MReqBuyi", "T_WStockQtyh"});
        store(20260105001, {{"A1", 2}});
        qe::test::execute(QStringLiteral(
            "insert into T_WStockQtyh (F_ItemNo, F_ReqQty) values ('A1', 5), ('A2', 4)"));
        open();
        ASSERT_EQ(window->grid().maxRows(), 1);
        qe::test::execute(QStringLiteral("insert into T_MReqBuyi (F_ReqNo, F_ItemNo, F_ReqQty, "
                                         "F_DeliverDate) values (20260105001, 'A2', 1, "
                                         "'2026-01-05')"));
        if (target == 2) {
            window->grid().setActiveCell(1, 1);
            window->grid().setActiveCell(1, 6);
        }
        click(Command::Delete);
        EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_mreqbuyh), "
                                            "'|', ifnull((select group_concat(F_ItemNo order by "
                                            "F_ItemNo) from T_MReqBuyi), ''), '|', "
                                            "(select group_concat(F_ItemNo, '=', F_ReqQty + 0 "
                                            "order by F_ItemNo) from T_WStockQtyh))")),
                  target == 1 ? QStringLiteral("0||A1=3,A2=3") : QStringLiteral("1|A2|A1=3,A2=4"));
        close();
    }
}

// A workstation saving a line under the requisition holds its header while it writes: the
// delete of the last row waits for the header, then takes its own line and finds the other's,
// which keeps the requisition, with no error between the two.
TEST_F(RequisitionWindow, ALastRowDeleteWaitsForALineBeingSavedUnderTheRequisition)
{
    store(20260105001, {{"A1", 2}});
    open();
    window->grid().setActiveCell(1, 1);
    window->grid().setActiveCell(1, 6);
    const qint64 self = qe::test::threadConnectionId();
    std::promise<void> holding;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(QStringLiteral("start transaction")));
        EXPECT_TRUE(w.run(QStringLiteral(
            "select 1 from t_mreqbuyh where F_ReqNo = 20260105001 for update")));
        holding.set_value();
        EXPECT_TRUE(w.waitUntilRunning(
            self, QStringLiteral("info like '%for update%' or info like 'delete%'")));
        QString error;
        EXPECT_TRUE(w.run(QStringLiteral("insert into T_MReqBuyi (F_ReqNo, F_ItemNo, F_ReqQty, "
                                         "F_DeliverDate) values (20260105001, 'A2', 1, "
                                         "'2026-01-05')"),
                          &error))
            << error.toStdString();
        EXPECT_TRUE(w.run(QStringLiteral("commit")));
    });
    holding.get_future().wait();
    messages.clear();
    click(Command::Delete);
    other.join();
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_mreqbuyh), '|', "
                                        "(select group_concat(F_ItemNo) from T_MReqBuyi))")),
              QStringLiteral("1|A2"));
}

// Another workstation deleted the shown requisition meanwhile: a line delete writes nothing,
// says nothing of its own, and the window goes on to the newest requisition left.
// Another workstation deleted the shown requisition meanwhile: a line delete writes nothing,
// says nothing of its own, and the window goes on to the newest requisition left.
// Emptying the lines after the last requisition went is no move of the user's: the next
// Delete still takes the whole requisition and finds none left.
TEST_F(RequisitionWindow, AfterTheLastRequisitionGoesDeleteSaysNoneIsLeft)
{
    store(20260105001, {{"A1", 2}, {"A2", 1}});
    open();
    auto &g = window->grid();
    g.setActiveCell(1, 1);
    g.setActiveCell(2, 1);
    window->openDocument(QStringLiteral("20260105001"));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(scalarText(QStringLiteral("select count(*) from t_mreqbuyh")), QStringLiteral("0"))
        << messages.texts().join(u'|').toStdString();
    messages.clear();
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已无记录可删除！！！")});
}

TEST_F(RequisitionWindow, ALineDeleteOfARequisitionDeletedMeanwhileShowsTheNewest)
{
    store(20260105001, {{"A1", 2}});
    store(20260105002, {{"A2", 1}, {"A1", 3}});
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtReqNo")), QStringLiteral("20260105002"));
    qe::test::execute(QStringLiteral("delete from T_MReqBuyi where F_ReqNo = 20260105002"));
    qe::test::execute(QStringLiteral("delete from t_mreqbuyh where F_ReqNo = 20260105002"));
    window->grid().setActiveCell(1, 1);
    window->grid().setActiveCell(1, 6);
    messages.clear();
    click(Command::Delete);
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'/').toStdString();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtReqNo")), QStringLiteral("20260105001"));
    ASSERT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("A1"));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ReqNo, ':', F_ItemNo) from "
                                        "T_MReqBuyi")),
              QStringLiteral("20260105001:A1"));
}

TEST_F(RequisitionWindow, LineEntryRules)
{
    open();
    click(Command::Add);
    struct Case {
        const char *what;
        int col;
        const char *typed;
        const char *message;
        const char *row; // "item:qty:date" of row 1 afterwards
    };
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetail")), Qt::LeftButton);
    const QString today = scalarText(QStringLiteral("select date_format(curdate(), '%Y-%m-%d')"));
    const Case cases[] = {
        // A cell of blanks is not empty: it names no item, and is no number and no date.
        {"item of blanks", 1, "   ", "物料编号不正确，请重新填写!", "::"},
        {"unknown item", 1, "ZZ", "物料编号不正确，请重新填写!", "::"},
        {"item no longer bought", 1, "X9", "该物料已经取消，不能下单", "::"},
        {"purchasable item", 1, "A1", nullptr, "A1::@"},
        {"quantity not a number", 6, "abc", "请购数量必须是数值型", "A1::@"},
        {"quantity of blanks", 6, "   ", "请购数量必须是数值型", "A1::@"},
        {"quantity not above 0", 6, "0", "请购数量必须是大于0，请重填！", "A1::@"},
        {"date of blanks", 8, "   ", "预交日期必须为时间类型，请重填!", "A1::"},
        {"not a date", 8, "31/02", "预交日期必须为时间类型，请重填!", "A1::"},
    };
    for (const Case &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.what;
        EXPECT_EQ(gridRows(), QString::fromUtf8(c.row).replace(QLatin1Char('@'), today)) << c.what;
    }
    // A second row with the same item is refused; Enter on the last cell of a complete row
    // appends one.
    qe::test::typeIntoCell(window->grid(), 1, 6, QStringLiteral("5"));
    qe::test::typeIntoCell(window->grid(), 1, 8, QStringLiteral("2030-01-01"));
    window->grid().setActiveCell(1, 9);
    QTest::keyClick(&window->grid(), Qt::Key_Return);
    ASSERT_EQ(window->grid().maxRows(), 2);
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("A1"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("该物料编号已存在，请重新添加！")});
    EXPECT_EQ(window->grid().text(2, 1), QString());
}

// A delivery date typed as the workstation writes short dates is the day it names: no message,
// and the line is stored with that day, a two-digit year read in this century.
TEST_F(RequisitionWindow, ADeliveryDateInTheWorkstationsShortFormIsStoredAsTheDayItNames)
{
    open();
    const QDate day(2029, 1, 31);
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        qe::test::execute(QStringLiteral("delete from T_MReqBuyi"));
        addWithLines({QStringLiteral("A1")}, QStringLiteral("3"));
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, 8,
                               workstation.toString(day, QLocale::ShortFormat));
        EXPECT_EQ(messages.texts(), QStringList());
        click(Command::Save);
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(date_format(F_DeliverDate, "
                                            "'%Y-%m-%d')) from T_MReqBuyi")),
                  day.toString(Qt::ISODate));
    });
}

// A refused cell keeps the cursor: after the message the offending cell is the active one, and
// what the user types next goes into it, whether Enter or Tab ended the refused value.
TEST_F(RequisitionWindow, AfterARefusedValueTypingGoesBackIntoItsCell)
{
    ASSERT_NO_FATAL_FAILURE(addLineInActiveWindow());
    qe::widgets::Grid &g = window->grid();
    qe::test::typeKeys(QStringLiteral("A1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(g.text(1, 3), QStringLiteral("螺丝"));
    const struct {
        int col;
        const char *refused;
        Qt::Key key;
        const char *message;
        const char *retyped;
    } cases[] = {{6, "abc", Qt::Key_Return, "请购数量必须是数值型", "5"},
                 {6, "-1", Qt::Key_Tab, "请购数量必须是大于0，请重填！", "6"},
                 {8, "31/02", Qt::Key_Return, "预交日期必须为时间类型，请重填!", "2030-01-31"}};
    for (const auto &c : cases) {
        messages.clear();
        g.setActiveCell(1, c.col);
        g.setFocus();
        qe::test::typeKeys(QString::fromLatin1(c.refused));
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.refused;
        EXPECT_EQ(g.activeRow(), 1) << c.refused;
        EXPECT_EQ(g.activeCol(), c.col) << c.refused;
        qe::test::typeKeys(QString::fromLatin1(c.retyped));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(g.text(1, c.col), QString::fromLatin1(c.retyped)) << c.refused;
        EXPECT_EQ(messages.texts().size(), 1) << c.refused;
    }
}

// The item column's button opens the item finder on purchasable items; the item picked there
// lands in the clicked row, which then shows the item and today's delivery date, and typing
// goes on in that row's quantity.
TEST_F(RequisitionWindow, AnItemPickedInTheFinderLandsInTheClickedLine)
{
    qe::test::execute(QStringLiteral("update T_EItem set F_Type = '材料'"));
    frame::PickerWindow *finder = nullptr;
    ASSERT_NO_FATAL_FAILURE(finder = finderFromTheFirstLine());
    ASSERT_NE(finder, nullptr);
    qe::widgets::Grid &g = window->grid();
    ASSERT_TRUE(finder->isVisible());
    auto *types = finder->findChild<QComboBox *>(QStringLiteral("cboItem"));
    types->setCurrentIndex(types->findText(QStringLiteral("所有类型")));
    Q_EMIT types->activated(types->currentIndex());
    QStringList offered;
    int picked = 0;
    for (int row = 1; row <= finder->list().maxRows(); ++row) {
        offered << finder->list().text(row, 1);
        if (finder->list().text(row, 1) == QStringLiteral("A2"))
            picked = row;
    }
    offered.sort();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    finder->list().selectRow(picked - 1);
    QTest::mouseClick(finder->findChild<QPushButton *>(QStringLiteral("cmdok")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] {
        return !shell::WindowRegistry::instance().openWindow(frame::ItemPicker::windowName);
    }));

    const QString today = scalarText(QStringLiteral("select date_format(curdate(), '%Y-%m-%d')"));
    EXPECT_EQ(gridRows(), QStringLiteral("A2::") + today);
    EXPECT_EQ(g.text(1, 3), QStringLiteral("垫片"));
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(g.activeCol(), 6);
    // The grid or the editor it opened on the cell.
    ASSERT_TRUE(QTest::qWaitFor([&g] {
        QWidget *focus = QApplication::focusWidget();
        return focus == &g || g.isAncestorOf(focus);
    })) << QApplication::focusWidget();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g.text(1, 6), QStringLiteral("7"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A finder closed without an item leaves the clicked row without a known item: the cursor
// stays on the button cell clicked.
TEST_F(RequisitionWindow, AFinderClosedWithoutAnItemLeavesTheCursorWhereItWas)
{
    frame::PickerWindow *finder = nullptr;
    ASSERT_NO_FATAL_FAILURE(finder = finderFromTheFirstLine());
    ASSERT_NE(finder, nullptr);
    qe::widgets::Grid &g = window->grid();
    QTest::mouseClick(finder->findChild<QPushButton *>(QStringLiteral("cmdCancel")),
                      Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] {
        return !shell::WindowRegistry::instance().openWindow(frame::ItemPicker::windowName);
    }));
    // The window takes back the work after the finder has gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(g.activeCol(), 2);
}

TEST_F(RequisitionWindow, TheTwoSourcesAppendTheirTickedItemsOnce)
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmGetNeedPurItem"),
                                          [] { return new planapp::frmGetNeedPurItem; });
    shell::WindowRegistry::instance().add(QStringLiteral("frmOrderNeedPurItem"),
                                          [] { return new planapp::frmOrderNeedPurItem; });
    qe::test::clearTables({"T_WStockQtyi", "T_BOrderh", "T_BOrderi"});
    qe::test::execute(QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_SafeQty, "
                                     "F_NoPoStockQty, F_ReqQty) values ('A1', 100, 30, 20)"));
    // Order 1 wants 10 + 2 of A2, 5 of which a requisition made from it already asks for.
    qe::test::execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_Approve, F_Flags) "
                                     "values (20261201001, 'U1', 0)"));
    qe::test::execute(QStringLiteral(
        "insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_BkQty, F_Status) values "
        "(20261201001, '1', 'A2', 10, 2, 0), (20261201001, '2', 'A1', 4, 0, 0)"));
    qe::test::execute(QStringLiteral("insert into T_MReqBuyi (F_ReqNo, F_ItemNo, F_ReqQty, "
                                     "F_Remark) values (1, 'A2', 5, '20261201001')"));
    open();
    auto *need = window->lineButton(QStringLiteral("cmdGetNeedPurItem"));
    auto *orders = window->lineButton(QStringLiteral("CmdBySalerOrder"));
    EXPECT_FALSE(need->isEnabled());
    click(Command::Add);
    ASSERT_TRUE(need->isEnabled());
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetail")), Qt::LeftButton);

    QTest::mouseClick(need, Qt::LeftButton);
    auto *picker = qobject_cast<planapp::RequisitionPicker *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmGetNeedPurItem")));
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->list().maxRows(), 1);
    picker->cmdSelectAll_Click();
    picker->cmdConfirm_Click();
    EXPECT_EQ(gridRows(), QStringLiteral("A1:50:") + QDate::currentDate().toString(Qt::ISODate))
        << "the empty line gives way";

    window->grid().setMaxRows(3); // two lines begun without their item
    QTest::mouseClick(orders, Qt::LeftButton);
    picker = qobject_cast<planapp::RequisitionPicker *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmOrderNeedPurItem")));
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->list().maxRows(), 2);
    picker->cmdSelectAll_Click();
    picker->cmdConfirm_Click();
    ASSERT_EQ(window->grid().maxRows(), 3)
        << "A1 stood on the requisition already; only the last empty line gives way";
    EXPECT_EQ(window->grid().text(2, 1), QString());
    EXPECT_EQ(window->grid().text(3, 1), QStringLiteral("A2"));
    EXPECT_EQ(window->grid().text(3, 6), QStringLiteral("7"));
    EXPECT_EQ(window->grid().text(3, 9), QStringLiteral("20261201001"));
}

// Another workstation deletes the requisition, or lowers its A2 line, while this window still
// shows it as it was; then this window deletes the whole requisition or its A2 line. A line gone
// meanwhile gives nothing more back. The whole requisition goes by the lines stored at the
// delete, each giving back what it holds; a single line gives back the quantity the window
// shows with it.
struct DeletedAfterCase {
    const char *name;
    bool wholeRequisition; // else the A2 line
    QList<const char *> meanwhile;
    const char *requested; // item=F_ReqQty of T_WStockQtyh
};

class DeletedAfterAnotherChange : public RequisitionWindow,
                                  public ::testing::WithParamInterface<DeletedAfterCase> {};

TEST_P(DeletedAfterAnotherChange, GivesBackWhatTheStoredLinesHoldNow)
{
    const DeletedAfterCase c = GetParam();
    store(20260105001, {{"A1", 4}, {"A2", 3}});
    qe::test::execute(QStringLiteral(
        "insert into T_WStockQtyh (F_ItemNo, F_ReqQty) values ('A1', 10), ('A2', 6)"));
    open();
    ASSERT_EQ(window->grid().maxRows(), 2);
    for (const char *sql : c.meanwhile)
        qe::test::execute(QString::fromUtf8(sql));
    if (!c.wholeRequisition) {
        window->grid().setActiveCell(1, 1);
        window->grid().setActiveCell(2, 1);
    }
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemNo, '=', F_ReqQty + 0 order by "
                                        "F_ItemNo) from T_WStockQtyh"))
                  .toStdString(),
              c.requested);
}

const QList<const char *> deletedMeanwhile = {
    "delete from T_MReqBuyi", "delete from t_mreqbuyh",
    "update T_WStockQtyh set F_ReqQty = F_ReqQty - if(F_ItemNo = 'A1', 4, 3)"};
const QList<const char *> loweredMeanwhile = {
    "update T_MReqBuyi set F_ReqQty = 1 where F_ItemNo = 'A2'",
    "update T_WStockQtyh set F_ReqQty = 4 where F_ItemNo = 'A2'"};

INSTANTIATE_TEST_SUITE_P(
    Delete, DeletedAfterAnotherChange,
    ::testing::Values(
        DeletedAfterCase{"RequisitionAfterItWasDeleted", true, deletedMeanwhile, "A1=6,A2=3"},
        DeletedAfterCase{"RequisitionAfterALineWasLowered", true, loweredMeanwhile, "A1=6,A2=3"},
        DeletedAfterCase{"LineAfterTheRequisitionWasDeleted", false, deletedMeanwhile,
                         "A1=6,A2=3"},
        DeletedAfterCase{"LineAfterItWasLowered", false, loweredMeanwhile, "A1=10,A2=1"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
