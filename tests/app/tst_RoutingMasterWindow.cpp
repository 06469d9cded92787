/*
 * Tests RoutingMasterWindow as a user works it, once for each of the two masters it serves, with
 * the differences held in a table of parameters. The fixture registers the windows, stores the
 * module and its rights and logs in; a test then seeds rows, opens the window, clicks toolbar
 * commands and types into the grid. Results are checked in three places: the recorded messages,
 * the window's mode and the rows in the table. Changes by another workstation are played by direct
 * SQL after the window has opened, so the order of seeding and opening matters.
 */
#include "app/suite/RoutingMasterWindow.h"
#include "app/suite/SuiteWindows.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using frame::WindowMode;
using suiteapp::RoutingMasterWindow;
using toolbar::Command;

namespace {

// One master behind one window: its table, where routings use its codes and its words.
struct Master {
    // Also stored as the module's form in SetUp and used as the name of the test instance.
    const char *window;
    // The module code under which SetUp grants U1 the rights to the window.
    const char *code;
    const char *table;
    const char *keyColumn;
    const char *nameColumn;
    const char *duplicate; // a code typed that another row shows
    const char *taken;     // a code another workstation stored meanwhile
    const char *emptyKey;  // Enter on the last cell without a code
};

// The order matters: EquipmentWindow takes its parameter as masters[1]. The message texts are
// compared whole, so a change of wording in the window has to be made here as well.
const Master masters[] = {
    {"frmAMakeStep", "Aap019", "T_MakeStep", "F_StepCode", "F_StepName",
     "此工序工艺设置编号 已经存在，不能重复！", "已经成在相同的工序工艺代号！",
     "编码不能为空，请填写完整才可以输入下一行记录"},
    {"frmAEquipment", "Aap024", "T_Equipment", "F_AotoCode", "F_AotoName",
     "此设备管理编号 已经存在，不能重复！", "已经成在相同的设备代号！",
     "编号不能为空，请填写完整才可以输入下一行记录"},
};

// Takes the window, the message recorder and the toolbar helpers from WindowTest and adds what
// depends on the master under test.
class RoutingMasters : public qe::test::WindowTest<RoutingMasterWindow>,
                       public ::testing::WithParamInterface<Master> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        suiteapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables(
            {"T_MakeStep", "T_Equipment", "t_MGoodsStep", "T_SModule", "T_SRight", "T_SLog"});
        const QString code = QString::fromLatin1(GetParam().code);
        qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, "
                                         "F_Forms) values ('%1', '工艺', '%2')")
                              .arg(code, QLatin1StringView(GetParam().window)));
        // All the rights are granted, so a command that is refused in a test is refused for the
        // state of the data. The test of the rights lowers them itself.
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_AddRight, F_ModifyRight, F_DeleteRight) values "
                                         "('U1', '%1', 1, 1, 1, 1)")
                              .arg(code));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    QString table() const { return QString::fromLatin1(GetParam().table); }
    // Writes straight to the table, past the window's checks, so it can also store what the window
    // would refuse, such as an empty code.
    void seed(const QString &key, const QString &name)
    {
        qe::test::execute(QStringLiteral("insert into %1 (%2, %3) values ('%4', '%5')")
                              .arg(table(), QLatin1StringView(GetParam().keyColumn),
                                   QLatin1StringView(GetParam().nameColumn), key, name));
    }
    // What the table holds, key and name in brackets so blanks show.
    QString stored() const
    {
        // Sorted by key, so the text does not depend on the order of storing; two rows read as
        // "[S1|切割] [S2|焊接]". An empty table gives null and so an empty string. A row with a null
        // name would be missing from the text, because group_concat passes over nulls.
        const auto key = QLatin1StringView(GetParam().keyColumn);
        return qe::test::scalar(QStringLiteral("select group_concat('[', %1, '|', %2, ']' order "
                                               "by %1 separator ' ') from %3")
                                    .arg(key, QLatin1StringView(GetParam().nameColumn), table()))
            .toString();
    }
    void open() { WindowTest::open(QString::fromLatin1(GetParam().window)); }
    // Types a row's code and name and presses Enter on its last cell.
    void enterRow(int row, const QString &key, const QString &name)
    {
        // The cells are set directly and only Enter is a real key press, so the checks made while
        // typing are not what this exercises; typeIntoCell is used for those. Enter has to come
        // from the last column, where it completes the row.
        auto &g = window->grid();
        g.setText(row, 1, key);
        g.setText(row, 2, name);
        g.setActiveCell(row, g.maxCols());
        QTest::keyClick(&g, Qt::Key_Return);
    }
};

// The two ways of writing differ: Enter stores the name with its blanks, " 切割 ", while Save stores
// "  焊接 " as "焊接". The row written by Enter is not trimmed by the later Save.
TEST_P(RoutingMasters, EnterWritesTheRowAsTypedAndSaveTrimmed)
{
    open();
    auto &g = window->grid();
    click(Command::Add);
    enterRow(1, QStringLiteral("S1"), QStringLiteral(" 切割 "));
    EXPECT_EQ(g.maxRows(), 2);
    // Enter opened row 2 and moved to its code cell, ready for the next entry, with the add still
    // going on.
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(2, 1));
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);

    // Each case leaves out one of the two required cells. The refusal names that cell and opens no
    // third row.
    struct Refusal {
        QString key, name, message;
    };
    for (const Refusal &r :
         {Refusal{{}, QStringLiteral("名"), QString::fromUtf8(GetParam().emptyKey)},
          Refusal{QStringLiteral("S2"),
                  {},
                  QStringLiteral("名称不能为空，请填写完整才可以输入下一行记录")}}) {
        messages.clear();
        enterRow(2, r.key, r.name);
        EXPECT_EQ(messages.texts(), QStringList{r.message});
        EXPECT_EQ(g.maxRows(), 2);
    }

    messages.clear();
    // The last refusal left row 2 without a name, so both cells are filled again before Save.
    g.setText(2, 1, QStringLiteral("S2"));
    g.setText(2, 2, QStringLiteral("  焊接 "));
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(stored(), QStringLiteral("[S1| 切割 ] [S2|焊接]"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(g.maxRows(), 2);
}

TEST_P(RoutingMasters, ACodeTakenMeanwhileIsRefusedByEnterAndBySave)
{
    open();
    auto &g = window->grid();
    click(Command::Add);
    // Stored after the window has opened and the add has begun, so the grid does not show S1 and
    // just a look at the table can find the clash.
    seed(QStringLiteral("S1"), QStringLiteral("别人加的"));
    enterRow(1, QStringLiteral("S1"), QStringLiteral("切割"));
    const QString taken = QString::fromUtf8(GetParam().taken);
    EXPECT_EQ(messages.texts(), QStringList{taken});
    EXPECT_EQ(g.maxRows(), 1) << "the row opened for the next entry goes again";
    // The refused code is emptied, so it has to be typed again before Save can be tried with it.
    EXPECT_EQ(g.text(1, 1), QString());

    messages.clear();
    g.setText(1, 1, QStringLiteral("S1"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{taken});
    EXPECT_EQ(g.text(1, 1), QString());
    // A refused Save does not end the add, and the other workstation's row keeps its name.
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(stored(), QStringLiteral("[S1|别人加的]"));
}

// A modify over a row another workstation deleted meanwhile says so and writes none of the
// rows typed into; the modify goes on.
TEST_P(RoutingMasters, AModifyOverARowDeletedMeanwhileSaysSoAndWritesNoRow)
{
    seed(QStringLiteral("S1"), QStringLiteral("切割"));
    seed(QStringLiteral("S2"), QStringLiteral("焊接"));
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    click(Command::Update);
    g.setText(1, 2, QStringLiteral("新一"));
    g.setText(2, 2, QStringLiteral("新二"));
    // Deletes whichever code the first row shows, so the test does not depend on the order in
    // which the grid lists the rows.
    qe::test::execute(QStringLiteral("delete from %1 where %2 = '%3'")
                          .arg(table(), QLatin1StringView(GetParam().keyColumn), g.text(1, 1)));
    // Taken after the delete and before Save: the remaining row with its old name. Had Save
    // written the second row before or after missing the first, its new name would show in the
    // comparison.
    const QString left = stored();
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")});
    EXPECT_EQ(stored(), left);
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
}

// The check runs while the cell is being edited, against the rows on screen, and empties the cell
// without waiting for Enter or Save.
TEST_P(RoutingMasters, ACodeAnotherRowShowsIsRefusedAsItIsTyped)
{
    seed(QStringLiteral("S1"), QStringLiteral("切割"));
    open();
    click(Command::Add);
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("S1"));
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(GetParam().duplicate)});
    EXPECT_EQ(g.text(2, 1), QString());
    messages.clear();
    // The dash, the dot and the blank are dropped and the small letters stay. What remains, s1xy,
    // is no other row's code, so there is no message.
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("s1-x. y"));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("s1xy")) << "letters and digits only";
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Add over a last row without a code says so and adds nothing: the window adds, the grid
// stays as it was, a list to look at.
TEST_P(RoutingMasters, AddOverARowWithoutCodeAddsNothingAndLeavesTheGridViewing)
{
    seed(QString(), QStringLiteral("无编码"));
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    click(Command::Add);
    // The text is the same for both masters and lacks the noun that opens their emptyKey messages.
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("不能为空，请填写完整才可以输入下一行记录")});
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(g.operationMode(), qe::widgets::Grid::OperationMode::ExtendedSelection);
}

TEST_P(RoutingMasters, ACodeARoutingUsesIsNotDeleted)
{
    seed(QStringLiteral("S1"), QStringLiteral("切割"));
    seed(QStringLiteral("S2"), QStringLiteral("焊接"));
    // One routing row names S1 both as step and as machine, so it blocks the delete for either
    // master.
    qe::test::execute(QStringLiteral("insert into t_MGoodsStep (F_ItemCode, F_StepCode, "
                                     "F_AotoCode) values ('P1', 'S1', 'S1')"));
    open();
    auto &g = window->grid();
    g.setActiveCell(1, 1);
    click(Command::Delete);
    // A code in use is refused outright, without the question whether to delete.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经引用,不能删除")});
    EXPECT_EQ(g.maxRows(), 2);

    messages.clear();
    // The answer is set before the click, because the question is asked and answered while the
    // click is being handled.
    messages.answerNext(qe::ui::Answer::Ok);
    g.setActiveCell(2, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除S2的记录吗？")});
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(stored(), QStringLiteral("[S1|切割]"));
}

// After the delete question, answered either way, a grid left with one row whose code is
// empty (the row an Add opened, which an activation let Delete reach) is left with no rows.
TEST_P(RoutingMasters, ALoneRowWithoutCodeGoesAfterTheDeleteQuestion)
{
    struct Case {
        const char *step;
        int seeded;          // rows stored before the window opens
        int deletedRow;      // the active row when Delete is pressed
        qe::ui::Answer answer;
        int rowsLeft;
        const char *stored;
    };
    // In the first case Add puts an empty row under S1; deleting S1 leaves that row alone, and it
    // goes too, so 1 + 1 - 1 becomes 0. In the second the empty row is alone from the start and
    // goes even on Cancel. In the last two S1 is still there, so both rows stay.
    const Case cases[] = {
        {"the only stored row deleted under a new row", 1, 1, qe::ui::Answer::Ok, 0, ""},
        {"the new row of an empty table, Cancel", 0, 1, qe::ui::Answer::Cancel, 0, ""},
        {"the new row under a stored one, Cancel", 1, 2, qe::ui::Answer::Cancel, 2, "[S1|切割]"},
        {"a stored row, Cancel", 1, 1, qe::ui::Answer::Cancel, 2, "[S1|切割]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        // The cases share one test and so one table; emptying it here and closing the window at
        // the end lets each begin afresh.
        qe::test::execute(QStringLiteral("delete from %1").arg(table()));
        if (c.seeded)
            seed(QStringLiteral("S1"), QStringLiteral("切割"));
        open();
        auto &g = window->grid();
        click(Command::Add);
        // Reads the rights again during the add, which makes Delete available for the click below.
        window->activate();
        g.setActiveCell(c.deletedRow, 1);
        messages.answerNext(c.answer);
        click(Command::Delete);
        EXPECT_EQ(g.maxRows(), c.rowsLeft);
        EXPECT_EQ(stored(), QString::fromUtf8(c.stored));
        close();
    }
}

// The rights are read again whenever the window becomes the active one (in an edit too, which
// then offers Add, Modify and Delete as they allow), and after a delete question either answer.
TEST_P(RoutingMasters, TheRightsAreReadAgainOnActivationAndAfterADeleteQuestion)
{
    seed(QStringLiteral("S1"), QStringLiteral("切割"));
    seed(QStringLiteral("S2"), QStringLiteral("焊接"));
    open();
    // Changes the rights in the table without telling the window, which shows them only after
    // reading them again. There is no where clause, so all stored rights rows change. The add
    // right is not touched, which is why each expected text contains A.
    const auto grant = [&](int modify, int remove) {
        qe::test::execute(QStringLiteral("update T_SRight set F_ModifyRight = %1, F_DeleteRight "
                                         "= %2")
                              .arg(modify)
                              .arg(remove));
    };
    struct Case {
        const char *step;
        int modify, remove;
        std::function<void()> act;
        const char *usable;
    };
    auto &g = window->grid();
    // The cases run in order on one window and build on each other: the third leaves an add open,
    // which the fourth has to end first. In the expected texts A, M and D stand for Add, Modify
    // and Delete; S and C join them during the add.
    const Case cases[] = {
        {"activation while viewing", 0, 0, [&] { window->activate(); }, "A"},
        {"activation while viewing, granted again", 1, 1, [&] { window->activate(); }, "AMD"},
        {"activation while adding", 1, 0,
         [&] {
             click(Command::Add);
             window->activate();
         },
         "AMSC"},
        // The modify right withdrawn while the question is open.
        {"a delete question answered Cancel", 1, 1,
         [&] {
             // Leaves the add begun in the case before, so that the question is asked while
             // viewing.
             click(Command::Null);
             g.setActiveCell(2, 1);
             // Overrides the grant made by the loop. No activation follows, so M can disappear
             // only because the delete question led to another reading of the rights.
             grant(0, 1);
             messages.answerNext(qe::ui::Answer::Cancel);
             click(Command::Delete);
         },
         "AD"},
        // The first row's code emptied on screen: Delete still asks about the active row.
        {"a delete under a first row without code", 1, 1,
         [&] {
             g.setText(1, 1, QString());
             g.setActiveCell(2, 1);
             messages.answerNext(qe::ui::Answer::Cancel);
             click(Command::Delete);
         },
         "AMD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        grant(c.modify, c.remove);
        messages.clear();
        c.act();
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable));
    }
    // The messages are cleared before each case, so this is the question of the last one: it names
    // S2, the active row, although the first row's code was empty.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除S2的记录吗？")});
    // Both questions were answered Cancel and the code emptied on screen was not saved, so the
    // table is as it was seeded.
    EXPECT_EQ(stored(), QStringLiteral("[S1|切割] [S2|焊接]"));
}

// The instances are named after their windows, so a failure tells which master it concerns.
INSTANTIATE_TEST_SUITE_P(Windows, RoutingMasters, ::testing::ValuesIn(masters),
                         [](const auto &info) { return std::string(info.param.window); });

// The machine's further cells: Enter trims them while code and name stay as typed.
class EquipmentWindow : public RoutingMasters {};

// A suite of its own, since just the equipment master has these further columns. The name keeps
// its blanks, as in the test of Enter above, while " v3 " to " v8 " are stored as v3 to v8.
TEST_P(EquipmentWindow, EnterTrimsTheCellsBeyondCodeAndName)
{
    open();
    auto &g = window->grid();
    click(Command::Add);
    for (int col = 3; col <= 8; ++col)
        g.setText(1, col, QStringLiteral(" v%1 ").arg(col));
    enterRow(1, QStringLiteral("M1"), QStringLiteral(" 车床 "));
    // concat_ws leaves out nulls, so a column that was not written would shorten the text and fail
    // the comparison.
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select concat_ws('|', F_AotoName, F_AotoDesc, F_Aototype, "
                                        "F_AotoStatus, F_AotoSeq, F_AotoDepart, F_AotoPosition) "
                                        "from T_Equipment"))
            .toString(),
        QStringLiteral(" 车床 |v3|v4|v5|v6|v7|v8"));
}

INSTANTIATE_TEST_SUITE_P(Machines, EquipmentWindow, ::testing::Values(masters[1]),
                         [](const auto &info) { return std::string(info.param.window); });

} // namespace
