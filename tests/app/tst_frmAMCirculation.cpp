#include "app/suite/SuiteWindows.h"
#include "app/suite/frmAMCirculation.h"
#include "controls/toolbar/BandBar.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using frame::WindowMode;
using suiteapp::frmAMCirculation;
using toolbar::Command;

namespace {

const QString WorkOrder = QStringLiteral("20240301001");

// The circulation window over one work order of product P1 with two lines, a step, a
// department and a machine to look up.
class CirculationWindow : public qe::test::WindowTest<frmAMCirculation> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        suiteapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"T_EItem", "T_MakeStep", "T_Equipment", "T_SDepartment",
                               "T_MMakePlanh", "T_Mcircul", "T_SModule", "T_SRight", "T_SLog"});
        for (const char *sql :
             {"insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc) values "
              "('P1', '面板', '10寸'), ('C1', '胶水', '500ml')",
              "insert into T_MakeStep values ('S1', '切割'), ('S2', '焊接')",
              "insert into T_Equipment (F_AotoCode, F_AotoName) values ('E1', '激光机')",
              "insert into T_SDepartment values ('D1', '一车间'), ('D2', '二车间')",
              "insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_ItemNo, F_OrdQty, F_ProdQty, "
              "F_DepartmentID) values (20240301001, 20240301, 'P1', 100, 120, 'D0')",
              "insert into T_Mcircul (F_Wono, F_No, F_StepCode, F_Depart, F_PlanQty, F_MPhour, "
              "F_Status, F_ItemCode) values (20240301001, '1', 'S1', 'D1', 120, 1.5, '计划', "
              "'C1'), (20240301001, '2', 'S2', 'D2', 120, 2, '计划', '')",
              "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
              "values ('Aap023', '生产单流转', 'frmAMCirculation')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
              "F_ModifyRight, F_DeleteRight) values ('U1', 'Aap023', 1, 1, 1, 1)"})
            qe::test::execute(QString::fromUtf8(sql));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    QString lines()
    {
        return qe::test::scalar(
                   QStringLiteral("select group_concat(concat_ws('|', F_No, F_StepCode, F_Depart, "
                                  "F_MPhour, F_Status, F_Tabler, F_WX) order by F_Wono, F_No "
                                  "separator ' ') from T_Mcircul"))
            .toString();
    }
    void openOrder()
    {
        open();
        window->workOrderBox().setText(WorkOrder);
    }
    // The order opened, Add pressed, and a Delete of its first line refused during the add.
    void deleteDuringAnAdd()
    {
        openOrder();
        click(Command::Add);
        window->activate();
        window->grid().setActiveCell(1, 1);
        messages.answerNext(qe::ui::Answer::Cancel);
        click(Command::Delete);
    }
};

TEST_F(CirculationWindow, AWorkOrderShowsItsNoticeAndLines)
{
    open();
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(usable(), QStringLiteral("A"));
    window->workOrderBox().setText(WorkOrder);
    EXPECT_EQ(window->headerBox(QStringLiteral("TxtProdNo")).text(), QStringLiteral("20240301"));
    EXPECT_EQ(window->headerBox(QStringLiteral("txtItemName")).text(), QStringLiteral("面板"));
    EXPECT_EQ(window->headerBox(QStringLiteral("TxtProdQty")).text(), QStringLiteral("120"));
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 20) + g.text(1, 21), QStringLiteral("胶水500ml"));
    EXPECT_EQ(g.text(2, 20), QString());
    EXPECT_EQ(usable(), QStringLiteral("AMD"));

    // A text that is no finite number empties the box and leaves the lines shown.
    for (const char *typed : {"2024x", "nan", "inf"}) {
        window->workOrderBox().setText(QString::fromLatin1(typed));
        EXPECT_EQ(window->workOrderBox().text(), QString()) << typed;
        EXPECT_EQ(g.maxRows(), 2) << typed;
    }
    window->workOrderBox().setText(QStringLiteral("99"));
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(window->headerBox(QStringLiteral("TxtProdNo")).text(), QString());
    click(Command::Add);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请输入正确的生产单号！")});
}

TEST_F(CirculationWindow, AnEmptyStartDateShowsAsTheEmptyDateAndAnEmptyFinishDateBlank)
{
    openOrder();
    const auto &cells = window->grid().cells();
    EXPECT_EQ(cells.data(cells.index(0, 7), Qt::DisplayRole).toString(), QStringLiteral("1899-12-30"));
    EXPECT_EQ(cells.data(cells.index(0, 22), Qt::DisplayRole).toString(), QString());
}

TEST_F(CirculationWindow, CellLookUpsAndTheirMessages)
{
    openOrder();
    click(Command::Update);
    auto &g = window->grid();
    struct Case {
        int col;
        const char *typed;
        const char *shown;
        const char *message;
    };
    const Case cases[] = {
        {3, " D2 ", "D2", nullptr}, {3, "D9", "", "部门不存在，请重新输入"},
        {4, " e1", "E1", nullptr},  {4, "E9", "", "机器不存在，请重新输入"},
        {19, "X", "", nullptr},
    };
    for (const Case &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(g, 2, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(g.text(2, c.col), QString::fromUtf8(c.shown)) << c.typed;
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList())
            << c.typed;
    }
}

TEST_F(CirculationWindow, StartingALineStampsItAndMovesTheNoticeAtOnce)
{
    openOrder();
    click(Command::Update);
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 2, 16, QStringLiteral("生产"));
    EXPECT_FALSE(g.text(2, 8).isEmpty());
    EXPECT_EQ(g.text(2, 9).size(), 8) << "HH:MM:SS";
    EXPECT_EQ(g.text(2, 22), QStringLiteral("U1"));
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select F_DepartmentID from T_MMakePlanh")).toString(),
        QStringLiteral("D2"))
        << "before any save";
    qe::test::typeIntoCell(g, 1, 16, QStringLiteral("完工"));
    EXPECT_FALSE(g.text(1, 23).isEmpty());
    EXPECT_EQ(g.text(1, 9), QString());
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(lines(), QStringLiteral("1|S1|D1|1.5|完工|U1|0 2|S2|D2|2|生产|U1|0"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_Mcircul where F_No = '2' "
                                              "and time(F_MakeStarttime) <> '00:00:00'"))
                  .toInt(),
              1);
}

TEST_F(CirculationWindow, SaveChecksTheWorkOrderThenTheLine)
{
    struct Case {
        const char *what;
        std::function<void(qe::widgets::Grid &)> arrange;
        const char *message;
    };
    const std::vector<Case> cases = {
        // A notice of ten digits exists, lines and all.
        {"ten digits",
         [&](auto &) {
             qe::test::execute(QStringLiteral(
                 "insert into T_MMakePlanh (F_WoNo, F_ProdNo) values (2024030100, 1)"));
             qe::test::execute(QStringLiteral("insert into T_Mcircul (F_Wono, F_No, F_StepCode) "
                                              "values (2024030100, '1', 'S1')"));
             window->workOrderBox().setText(QStringLiteral("2024030100"));
             window->grid().setMaxRows(2);
         },
         "你的生产单号不正确，请检查"},
        {"no line number", [](auto &g) { g.setText(3, 2, QStringLiteral("S1")); },
         "序号不能保存空记录，请填写完整"},
        {"no hours",
         [](auto &g) {
             g.setText(3, 1, QStringLiteral("3"));
             g.setText(3, 2, QStringLiteral("S1"));
         },
         "工时不能保存空记录，请填写完整"},
        {"a line stored already",
         [](auto &g) {
             g.setText(3, 1, QStringLiteral("1"));
             g.setText(3, 2, QStringLiteral("S1"));
             g.setText(3, 7, QStringLiteral("1"));
         },
         "已经成在相同的序号！"},
    };
    for (const Case &c : cases) {
        openOrder();
        click(Command::Add);
        c.arrange(window->grid());
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_EQ(window->windowMode(), WindowMode::Adding) << c.what;
        close();
    }
    EXPECT_EQ(lines(), QStringLiteral("1|S1||0|||0 1|S1|D1|1.5|计划||0 2|S2|D2|2|计划||0"));
}

// A modify save is whole or absent: a row its checks or its conversions refuse leaves every
// line as stored, the window still modifying.
TEST_F(CirculationWindow, AModifySaveARowRefusesWritesNoLine)
{
    struct Case {
        const char *what;
        int col; // of row 2
        const char *text;
        const char *message; // empty: the conversion's own error
    };
    const Case cases[] = {
        {"no hours", 7, "", "工时不能保存空记录，请填写完整"},
        {"a start time that is none", 9, "25:99", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openOrder();
        click(Command::Update);
        auto &g = window->grid();
        g.setText(1, 5, QStringLiteral("张三"));
        g.setText(2, c.col, QString::fromUtf8(c.text));
        messages.clear();
        click(Command::Save);
        ASSERT_EQ(messages.texts().size(), 1);
        if (*c.message) {
            EXPECT_EQ(messages.texts().first(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_Mcircul where "
                                                  "F_Maker = '张三'"))
                      .toInt(),
                  0)
            << "the first row is not written either";
        click(Command::Null);
        close();
    }
}

// A line another workstation deleted during the modify stops the save with a word; no line is
// written and the modify goes on.
TEST_F(CirculationWindow, AModifySaveOverALineDeletedMeanwhileSaysSoAndWritesNoLine)
{
    openOrder();
    click(Command::Update);
    auto &g = window->grid();
    g.setText(1, 5, QStringLiteral("张三"));
    g.setText(2, 5, QStringLiteral("李四"));
    qe::test::execute(QStringLiteral("delete from T_Mcircul where F_No = '%1'").arg(g.text(1, 1)));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")});
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_Mcircul where F_Maker "
                                              "in ('张三', '李四')"))
                  .toInt(),
              0);
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
}

TEST_F(CirculationWindow, EnterStoresALineAndDeleteTakesOneAway)
{
    openOrder();
    auto &g = window->grid();
    click(Command::Add);
    g.setText(3, 1, QStringLiteral("3"));
    g.setText(3, 2, QStringLiteral("S1"));
    g.setActiveCell(3, 24);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("工时不能为空，请填写完整才可以输入下一行记录")});
    g.setText(3, 7, QStringLiteral("0.5"));
    g.setText(3, 17, QStringLiteral("1"));
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.maxRows(), 4);
    click(Command::Null);
    EXPECT_EQ(lines(), QStringLiteral("1|S1|D1|1.5|计划||0 2|S2|D2|2|计划||0 3|S1||0.5|||1"));

    messages.clear();
    g.setActiveCell(2, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除2的记录吗？")});
    EXPECT_EQ(lines(), QStringLiteral("1|S1|D1|1.5|计划||0 3|S1||0.5|||1"));
    EXPECT_EQ(g.maxRows(), 2);
}

TEST_F(CirculationWindow, DateAndTimeCellsTakeWhatTheirDesignTakes)
{
    openOrder();
    click(Command::Update);
    auto &g = window->grid();
    struct Case {
        int col;
        const char *typed;
        const char *shown; // what the cell holds afterwards; the refused ones keep "stays"
    };
    const Case cases[] = {
        {9, "8:5", "08:05"},           {9, "13:45:10", "13:45:10"}, {9, "late", "stays"},
        {10, "25:00", "stays"},        {8, "2024-03-05", "2024-03-05"},
        {8, "1989-12-31", "stays"},    {23, "2100-12-31", "2100-12-31"},
        {23, "2101-01-01", "stays"},
    };
    for (const Case &c : cases) {
        g.setText(2, c.col, QStringLiteral("stays"));
        qe::test::typeIntoCell(g, 2, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(g.text(2, c.col), QString::fromUtf8(c.shown)) << c.col << " " << c.typed;
    }
    g.setText(2, 8, QString());
    g.setText(2, 23, QString());
    qe::test::typeIntoCell(g, 2, 9, QStringLiteral("8:5"));
    g.setText(2, 10, QString());
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select time(F_MakeStarttime) from T_Mcircul "
                                              "where F_No = '2'"))
                  .toString(),
              QStringLiteral("08:05:00"));
}

// A finish date, or a start or finish time, of blanks alone stays in its cell as typed; it is
// no empty cell but a text that is no date, and the save stops on it with nothing written.
TEST_F(CirculationWindow, ADateOrTimeOfBlanksAloneStopsTheSave)
{
    openOrder();
    click(Command::Update);
    auto &g = window->grid();
    const auto lines = [] {
        return qe::test::scalar(QStringLiteral("select group_concat(concat_ws('|', F_No, "
                                               "F_TabDate, F_MakeStarttime, F_MakeEndtime) "
                                               "order by F_No) from T_Mcircul"))
            .toString();
    };
    const QString before = lines();
    for (const int col : {23, 9, 10}) {
        const QString kept = g.text(2, col);
        qe::test::typeIntoCell(g, 2, col, QStringLiteral("   "));
        EXPECT_EQ(g.text(2, col), QStringLiteral("   ")) << col;
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")}) << col;
        EXPECT_EQ(lines(), before) << col;
        g.setText(2, col, kept);
    }
}

TEST_F(CirculationWindow, TypingTheStartAgainStampsAgain)
{
    openOrder();
    click(Command::Update);
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 2, 16, QStringLiteral("生产"));
    g.setText(2, 9, QStringLiteral("01:00:00"));
    g.setText(2, 22, QString());
    qe::test::execute(QStringLiteral("update T_MMakePlanh set F_DepartmentID = 'D0'"));
    qe::test::typeIntoCell(g, 2, 16, QStringLiteral("生产"));
    EXPECT_NE(g.text(2, 9), QStringLiteral("01:00:00"));
    EXPECT_EQ(g.text(2, 22), QStringLiteral("U1"));
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select F_DepartmentID from T_MMakePlanh")).toString(),
        QStringLiteral("D2"));
}

TEST_F(CirculationWindow, AWorkOrderWithoutLinesLeavesModifyAndDeleteAsTheyWere)
{
    qe::test::execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_ItemNo) "
                                     "values (20240301002, 20240302, 'P1')"));
    open();
    struct Case {
        const char *workOrder;
        const char *usable;
        int rows;
    };
    const Case cases[] = {
        {"20240301002", "A", 0},   // none were on
        {"20240301001", "AMD", 2}, // lines
        {"20240301002", "AMD", 0}, // found without lines: as before
        {"99", "A", 0},            // not found
    };
    for (const Case &c : cases) {
        window->workOrderBox().setText(QString::fromLatin1(c.workOrder));
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable)) << c.workOrder;
        EXPECT_EQ(window->grid().maxRows(), c.rows) << c.workOrder;
    }
}

// A work order whose lines load turns Modify and Delete on as the rights allow in every mode:
// also in the middle of an add or a modification, which goes on.
TEST_F(CirculationWindow, LinesLoadedInTheMiddleOfAnEditTurnModifyAndDeleteOn)
{
    qe::test::execute(QStringLiteral(
        "insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_ItemNo) values (20240301002, 20240302, "
        "'P1')"));
    qe::test::execute(QStringLiteral("insert into T_Mcircul (F_Wono, F_No, F_StepCode) values "
                                     "(20240301002, '1', 'S1')"));
    struct Case {
        const char *what;
        const char *deleteRight;
        std::function<void()> arrange;
        WindowMode mode;
        const char *usable;
    };
    const Case cases[] = {
        {"adding", "1", [&] { window->workOrderBox().setText(WorkOrder); click(Command::Add); },
         WindowMode::Adding, "MDSC"},
        {"modifying after the work order was emptied", "1",
         [&] {
             window->workOrderBox().setText(WorkOrder);
             window->workOrderBox().clear();
             click(Command::Update);
         },
         WindowMode::Modifying, "MDSC"},
        {"adding, the delete right withdrawn", "0",
         [&] { window->workOrderBox().setText(WorkOrder); click(Command::Add); },
         WindowMode::Adding, "MSC"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::execute(QStringLiteral("update T_SRight set F_DeleteRight = %1")
                              .arg(QLatin1StringView(c.deleteRight)));
        open();
        c.arrange();
        EXPECT_EQ(usable(), QStringLiteral("SC"));
        window->workOrderBox().setText(QStringLiteral("20240301002"));
        EXPECT_EQ(window->grid().maxRows(), 1);
        EXPECT_EQ(window->windowMode(), c.mode);
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable));
        click(Command::Null);
        close();
    }
}

// Each activation reads the rights again: without lines Modify and Delete stay off, and in the
// middle of an add they come on as the rights allow, the add going on.
TEST_F(CirculationWindow, AnActivationReadsTheRightsAgain)
{
    open();
    struct Case {
        const char *step;
        const char *deleteRight;
        std::function<void()> act;
        const char *usable;
    };
    const Case cases[] = {
        {"no work order", "1", [] {}, "A"},
        {"lines, the delete right withdrawn", "0",
         [&] { window->workOrderBox().setText(WorkOrder); }, "AM"},
        {"in the middle of an add", "1", [&] { click(Command::Add); }, "AMDSC"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        c.act();
        qe::test::execute(QStringLiteral("update T_SRight set F_DeleteRight = %1")
                              .arg(QLatin1StringView(c.deleteRight)));
        window->activate();
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable));
    }
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
}

TEST_F(CirculationWindow, AWorkOrderLookUpThatFailsSaysSoAndThenThatTheNoticeIsMissing)
{
    openOrder();
    click(Command::Update);
    qe::test::execute(QStringLiteral("rename table T_MMakePlanh to T_MMakePlanh_away"));
    click(Command::Save);
    qe::test::execute(QStringLiteral("rename table T_MMakePlanh_away to T_MMakePlanh"));
    const QStringList texts = messages.texts();
    ASSERT_EQ(texts.size(), 2) << qPrintable(texts.join(u'|'));
    EXPECT_TRUE(texts[0].contains(QStringLiteral("T_MMakePlanh"), Qt::CaseInsensitive)) << qPrintable(texts[0]);
    EXPECT_EQ(texts[1], QStringLiteral("你的生产单号不存在，请检查"));
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
}

// A line the database refuses to delete keeps its row, after the database's own words; once
// the delete goes through the row goes.
TEST_F(CirculationWindow, ALineTheDatabaseKeepsKeepsItsRow)
{
    openOrder();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    qe::test::execute(QStringLiteral("create trigger refuse_delete before delete on T_Mcircul "
                                     "for each row signal sqlstate '45000' set message_text = "
                                     "'refused'"));
    g.setActiveCell(1, 1);
    click(Command::Delete);
    qe::test::execute(QStringLiteral("drop trigger refuse_delete"));
    EXPECT_TRUE(messages.texts().join(u'/').contains(u"refused"))
        << qPrintable(messages.texts().join(u'/'));
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 1) + g.text(1, 2), QStringLiteral("1S1"));

    g.setActiveCell(1, 1);
    click(Command::Delete);
    EXPECT_EQ(lines(), QStringLiteral("2|S2|D2|2|计划||0"));
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("S2"));
}

TEST_F(CirculationWindow, DeleteAsksForAnyActiveRowEvenUnderAFirstRowWithoutNumber)
{
    openOrder();
    auto &g = window->grid();
    g.setText(1, 1, QString());
    g.setActiveCell(2, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除2的记录吗？")});
    EXPECT_EQ(lines(), QStringLiteral("1|S1|D1|1.5|计划||0"));
}

// A row opened and never stored, with a line Enter stored after it: each row stays paired with
// the line it shows, so a modifying save leaves the stored line as it was and writes no line
// under another row's number.
TEST_F(CirculationWindow, ARowNeverStoredChangesNoStoredLine)
{
    openOrder();
    auto &g = window->grid();
    click(Command::Add);
    g.setText(3, 1, QStringLiteral("3"));
    g.setText(3, 2, QStringLiteral("S2"));
    g.setText(3, 7, QStringLiteral("9"));
    // An activation lets Add open the next row over the one never stored.
    window->activate();
    click(Command::Add);
    ASSERT_EQ(g.maxRows(), 4);
    g.setText(4, 1, QStringLiteral("4"));
    g.setText(4, 2, QStringLiteral("S1"));
    g.setText(4, 7, QStringLiteral("0.5"));
    g.setActiveCell(4, 24);
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_EQ(g.maxRows(), 5);
    click(Command::Null);
    ASSERT_EQ(g.maxRows(), 4);
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(lines(), QStringLiteral("1|S1|D1|1.5|计划||0 2|S2|D2|2|计划||0 4|S1||0.5|||0"))
        << qPrintable(messages.texts().join(u'|'));
}

// Work order A's lines shown, then work order B typed in, whose notice has no lines yet: the
// grid is empty and none of its rows is paired with one of A's lines.
class CirculationAfterAnOrderWithLines : public CirculationWindow {
protected:
    void SetUp() override
    {
        CirculationWindow::SetUp();
        qe::test::execute(QStringLiteral(
            "insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_ItemNo, F_OrdQty, F_ProdQty, "
            "F_DepartmentID) values (20240301002, 20240302, 'P1', 10, 10, 'D0')"));
        openOrder();
        window->workOrderBox().setText(QStringLiteral("20240301002"));
    }
};

// A line stored with Enter and a row typed after it, then modified and saved: B's stored line
// is rewritten over itself, the typed row stores nothing and overwrites no line of B.
TEST_F(CirculationAfterAnOrderWithLines, AModifySaveChangesNoOtherLine)
{
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 0);
    click(Command::Add);
    g.setText(1, 1, QStringLiteral("1"));
    g.setText(1, 2, QStringLiteral("S1"));
    g.setText(1, 7, QStringLiteral("1"));
    g.setActiveCell(1, 24);
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_EQ(g.maxRows(), 2);
    g.setText(2, 1, QStringLiteral("2"));
    g.setText(2, 2, QStringLiteral("S2"));
    g.setText(2, 7, QStringLiteral("3"));
    window->activate();
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(lines(), QStringLiteral("1|S1|D1|1.5|计划||0 2|S2|D2|2|计划||0 1|S1||1|||0"))
        << qPrintable(messages.texts().join(u'|'));
}

// Cancel of an add takes the row the add opened away again.
TEST_F(CirculationAfterAnOrderWithLines, CancelOfAnAddLeavesNoRow)
{
    click(Command::Add);
    ASSERT_EQ(window->grid().maxRows(), 1);
    click(Command::Null);
    EXPECT_EQ(window->grid().maxRows(), 0);
}

// A Delete pressed during an edit ends the edit first, also where it refuses; Save, Cancel and
// the typing grid stay, so a Save after it only finishes.
TEST_F(CirculationWindow, ADeleteDuringAnEditLeavesSaveAndCancelOn)
{
    deleteDuringAnAdd();
    auto &g = window->grid();
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(usable(), QStringLiteral("AMDSC"));
    EXPECT_EQ(g.operationMode(), qe::widgets::Grid::OperationMode::Normal);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(lines(), QStringLiteral("1|S1|D1|1.5|计划||0 2|S2|D2|2|计划||0"));
}

// Enter on the last cell stores the new line also after a Delete during the add: the window
// is viewing then, its grid still typing.
TEST_F(CirculationWindow, EnterAfterADeleteDuringAnAddStoresTheLine)
{
    deleteDuringAnAdd();
    auto &g = window->grid();
    ASSERT_EQ(window->windowMode(), WindowMode::Viewing);
    g.setText(3, 1, QStringLiteral("3"));
    g.setText(3, 2, QStringLiteral("S1"));
    g.setText(3, 7, QStringLiteral("0.5"));
    g.setText(3, 17, QStringLiteral("1"));
    g.setActiveCell(3, 24);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.maxRows(), 4);
    EXPECT_EQ(lines(), QStringLiteral("1|S1|D1|1.5|计划||0 2|S2|D2|2|计划||0 3|S1||0.5|||1"));
}

// Save while adding ends the cell edit on the last row's header; a refused row keeps it there.
TEST_F(CirculationWindow, SaveWhileAddingStartsFromTheLastRowsHeader)
{
    openOrder();
    auto &g = window->grid();
    click(Command::Add);
    g.setText(3, 1, QStringLiteral("3"));
    g.setActiveCell(3, 2);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("工序不能保存空记录，请填写完整")});
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(3, 0));
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
}

} // namespace

// Add over a last line without its step says so and opens no line: the window adds, and the
// grid stays a list to look at.
TEST_F(CirculationWindow, AddOverALastLineWithoutItsStepOpensNoLineAndLeavesTheGridViewing)
{
    qe::test::execute(QStringLiteral(
        "insert into T_Mcircul (F_Wono, F_No, F_StepCode, F_MPhour, F_Status) values "
        "(20240301001, '3', '', 1, '计划')"));
    openOrder();
    ASSERT_EQ(window->grid().maxRows(), 3);
    click(Command::Add);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("不能为空，请填写完整才可以输入下一行记录")});
    EXPECT_EQ(window->grid().maxRows(), 3);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(window->grid().operationMode(), qe::widgets::Grid::OperationMode::ExtendedSelection);
    EXPECT_TRUE(window->bar().button(Command::Save)->isEnabled());

    // Enter on the last cell of that line does nothing while the grid stays a list.
    messages.clear();
    window->grid().setActiveCell(3, window->grid().maxCols());
    Q_EMIT window->grid().keyDown(Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->grid().maxRows(), 3);
}
