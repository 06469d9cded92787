/*
 * Drives the window for user accounts and their module rights through clicks, keys and toolbar
 * commands, and checks both what it shows and what it stores. The fixture refills the tables
 * before a test, and the test then calls open() itself, so it can change rows before the window
 * exists. Actions go in through the tree, the fields, the rights grid and the toolbar. Results
 * come back as grid marks, recorded messages, the letters of the usable commands and queries on
 * the tables. Some tests add a database trigger that refuses a write, or delete rows while the
 * window is open.
 */
#include "app/shell/Session.h"
#include "app/system/frmSUserRight.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/settings/PasswordHash.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TreeClicks.h"
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using sysapp::frmSUserRight;
using toolbar::Command;

namespace {

// The text a rights cell holds while its right is ticked. marks() counts any other text as not
// ticked.
const QString Mark = QStringLiteral("√");

// Fixture with three modules, two departments and two accounts. Rows and columns of the rights
// grid count from 1 here: column 1 is the module code, 2 its name, 3 is 全选, and 4 to 12 are the
// nine stored rights.
class UserRights : public qe::test::WindowTest<frmSUserRight> {
protected:
    // Fills the tables but does not open the window. Nobody has a rights row for Sap003, so that
    // module shows how a listed module without stored rights behaves.
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables(
            {"T_SUser", "T_SRight", "T_SSpecRight", "T_SModule", "T_SDepartment", "T_SLog"});
        qe::test::execute(QStringLiteral(
            "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
            "('Sap001', '用户权限', 'frmSUserRight'), ('Bap001', '客户资料', 'frmBCustom'), "
            "('Sap003', '部门资料', 'frmSDepartment')"));
        qe::test::execute(
            QStringLiteral("insert into T_SDepartment values ('D1', '生产部'), ('D2', '销售部')"));
        // Both accounts get the same password hash, since one arg() call replaces both %1. U2
        // differs from admin on purpose: its status 0 and its date 1899-12-30 are the values the
        // window shows as a ticked stop box and an empty date.
        qe::test::execute(
            QStringLiteral("insert into T_SUser (F_UserID, F_User, F_UserPassword, F_DepartmentID, "
                           "F_UserName, F_EmploymentDate, F_UserStatus) values "
                           "('admin', 'admin', '%1', 'D1', '管理员', '2020-03-04', 1), "
                           "('U2', 'li', '%1', 'D2', '李四', '1899-12-30', 0)")
                .arg(qe::settings::hashPassword(QStringLiteral("pw"))));
        // After the user and module come nine rights, beginning with run, add and modify. U2's 1,
        // 0, 1 therefore means run and modify on Bap001. 全选 has no value here.
        qe::test::execute(QStringLiteral(
            "insert into T_SRight values ('admin', 'Sap001', 1, 1, 1, 1, 1, 1, 1, 1, 1), "
            "('U2', 'Bap001', 1, 0, 1, 0, 0, 0, 0, 0, 0)"));
        logIn(QStringLiteral("admin"), QStringLiteral("管理员"));
    }
    // Finds a child widget by its object name. A wrong name or a type that does not fit gives
    // null, and the callers use the result directly, so anything but a line edit needs its class
    // as T.
    template <class T = QLineEdit> T *field(const char *name)
    {
        return window->findChild<T *>(QLatin1StringView(name));
    }
    // Clicks the middle of the node with this text. The rectangle is in viewport coordinates, so
    // the click goes to the viewport and not to the tree. A missing node fails the test, but the
    // assertion leaves only this helper and the caller runs on.
    void clickNode(const QString &text)
    {
        QTreeWidgetItem *node = window->tree().findText(text);
        ASSERT_NE(node, nullptr);
        QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                          window->tree().visualItemRect(node).center());
    }
    // A row's marks from 全选 to 核准, '1' for a mark.
    QString marks(int row) const
    {
        QString m;
        // Ten characters, one per column from 3 to 12. U2's Bap001 reads 0101000000: 全选 off, run
        // on, add off, modify on, the rest off.
        for (int c = 3; c <= 12; ++c)
            m += window->rights().text(row, c) == Mark ? u'1' : u'0';
        return m;
    }
    // The row listing the module, or 0 when the grid does not show it. As 0 means the header to
    // clickCell(), a row looked up for a click must be one that is listed.
    int rowOf(const char *module) const
    {
        for (int r = 1; r <= window->rights().maxRows(); ++r)
            if (window->rights().text(r, 1) == QLatin1StringView(module))
                return r;
        return 0;
    }
    // A click in the rights grid as the user makes it (row 0: the header).
    void clickCell(int row, int col)
    {
        auto &g = window->rights();
        if (row == 0) {
            // The header click is raised as the grid's own signal, which takes the column first
            // and then row 0.
            Q_EMIT g.cellClicked(col, 0);
            return;
        }
        // The model counts from 0 and the grid from 1, so row 1, column 3 is the index (0, 2).
        const QRect cell = g.visualRect(g.model()->index(row - 1, col - 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The stored rows as one text, sorted by module so that it compares reliably. U2 starts as
    // Bap001:101000000, nine digits against the ten of marks() because 全选 is not among them. An
    // account without rows gives null in SQL and so an empty string here.
    static QString storedRights(const char *user)
    {
        return qe::test::scalar(
                   QStringLiteral("select group_concat(concat(F_ModuleID, ':', F_RunRight, "
                                  "F_AddRight, F_ModifyRight, F_DeleteRight, F_QueryRight, "
                                  "F_PrintRight, F_TabulationRight, F_AuditRight, "
                                  "F_ApprovedRight) order by F_ModuleID) from T_SRight where "
                                  "F_UserID = '%1'")
                       .arg(QLatin1StringView(user)))
            .toString();
    }
};

// The password box shows a "*" for every character typed.
TEST_F(UserRights, ThePasswordBoxShowsAStarForEveryCharacter)
{
    open();
    QLineEdit *box = field("txtUserPassword");
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    // Password mode alone leaves the character to the style, so the style is asked for this very
    // box.
    EXPECT_EQ(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), '*');
}

// Walks through the three things the tree can show: the account chosen on opening, another
// account, and the root, which is no account.
TEST_F(UserRights, OpensOnTheFirstAccountWithoutItsPassword)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("系统-用户权限管理"));
    EXPECT_EQ(window->tree().topLevelItem(0)->text(0), QStringLiteral("所有用户ID"));
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("admin"));
    EXPECT_EQ(field("txtUserName")->text(), QStringLiteral("管理员"));
    EXPECT_TRUE(field("txtUserPassword")->text().isEmpty());
    EXPECT_EQ(field<QComboBox>("cboDepartment")->currentText(), QStringLiteral("生产部"));
    EXPECT_EQ(field("txtEmploymentDate")->text(), QStringLiteral("2020-03-04"));
    EXPECT_TRUE(field("txtUserID")->isReadOnly());
    EXPECT_EQ(usable(), QStringLiteral("AMD")); // Query and Print are never on here
    // All three modules are listed although admin has a stored row for Sap001 only.
    ASSERT_EQ(window->rights().maxRows(), 3);
    EXPECT_EQ(marks(rowOf("Sap001")), QStringLiteral("1111111111"));

    clickNode(QStringLiteral("U2"));
    // Status 0 is the stopped state, so the box is ticked for the stored 0.
    EXPECT_TRUE(field<QCheckBox>("chkStop")->isChecked());
    // The stored 1899-12-30 stands for no date and is shown as an empty field.
    EXPECT_TRUE(field("txtEmploymentDate")->text().isEmpty());
    EXPECT_EQ(marks(rowOf("Bap001")), QStringLiteral("0101000000"));

    clickNode(QStringLiteral("所有用户ID"));
    EXPECT_TRUE(field("txtUserID")->text().isEmpty());
    EXPECT_EQ(window->rights().maxRows(), 0);
    // With the root chosen there is no account to modify or delete, so only Add is left.
    EXPECT_EQ(usable(), QStringLiteral("A"));
}

// An account chosen in the tree with the arrow keys is shown as a click on it shows it, and the
// root chosen so empties the fields and the grid.
TEST_F(UserRights, AnAccountChosenWithTheKeysIsShown)
{
    open();
    window->tree().setFocus();
    // The cases are one walk and depend on their order: each key starts from the node the case
    // before it reached, the first from admin, which is chosen on opening.
    const struct {
        Qt::Key key;
        const char *chosen;
        const char *name;
        int rights;
    } cases[] = {{Qt::Key_Down, "U2", "李四", 3},
                 {Qt::Key_Up, "admin", "管理员", 3},
                 {Qt::Key_Up, "所有用户ID", "", 0}};
    for (const auto &c : cases) {
        QTest::keyClick(&window->tree(), c.key);
        ASSERT_EQ(window->tree().currentItem()->text(0), QString::fromUtf8(c.chosen));
        EXPECT_EQ(field("txtUserName")->text(), QString::fromUtf8(c.name)) << c.chosen;
        EXPECT_EQ(window->rights().maxRows(), c.rights) << c.chosen;
    }
}

// A click beside the accounts shows the chosen account again, as a click on it does.
TEST_F(UserRights, AClickBesideTheAccountsShowsTheChosenAccountAgain)
{
    open();
    // U2 is used because the window opens on admin: the name checked below can then not be left
    // over from opening.
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->tree(), window->tree().findText(QStringLiteral("U2")));
    EXPECT_EQ(field("txtUserName")->text(), QStringLiteral("李四"));
}

// Showing an account sets every rights column to its text, a column grown wide narrowed again.
TEST_F(UserRights, ShowingAnAccountFitsTheRightsColumnsToTheirTexts)
{
    open();
    auto &grid = window->rights();
    const double fitted = grid.colWidth(3);
    for (int c = 1; c <= 12; ++c)
        grid.setColWidth(c, 40);
    // Going to U2 and back shows admin again, so the texts are those measured on opening and
    // column 3 must return to exactly that width.
    clickNode(QStringLiteral("U2"));
    clickNode(QStringLiteral("admin"));
    for (int c = 3; c <= 12; ++c)
        EXPECT_LT(grid.colWidth(c), 40) << c;
    EXPECT_EQ(grid.colWidth(3), fitted);
    EXPECT_GT(grid.colWidth(2), grid.colWidth(3)) << "the module names need more room";
}

// The rights of the logged-in user on this window limit its commands: without the add right the
// usual AMD becomes MD. The query and print rights change nothing visible, as those commands are
// off here anyway.
TEST_F(UserRights, TheUsersOwnRightsNarrowTheToolbar)
{
    qe::test::execute(QStringLiteral("update T_SRight set F_AddRight = 0, F_QueryRight = 0, "
                                     "F_PrintRight = 0 where F_UserID = 'admin'"));
    open();
    EXPECT_EQ(usable(), QStringLiteral("MD"));
}

// A refused save keeps the window adding, with the tree usable again from the press of Save.
TEST_F(UserRights, TheChecksOfASaveComeInTheirOrder)
{
    // Kept in a variable because the cases hold only a pointer into its bytes. 100 characters is
    // one more than the longest name allowed.
    const QByteArray hundred(100, 'n');
    const char *long100 = hundred.constData();
    // Each case passes the checks before it and fails the next, so the table is the order of the
    // checks. The long values are one over their limit: 20 characters for the id, 50 for the
    // password. An empty date is accepted, as the last case shows by reaching the check for a
    // repeated id, but a date of blanks is refused.
    const struct {
        const char *id, *user, *password, *name, *date;
        const char *message;
        const char *focused;
    } cases[] = {
        {"", "", "", "", "", "用户ID不能为空，请重新输入！", "txtUserID"},
        {"12345678901234567890", "x", "p", "", "", "用户ID最长不能超过19个字符", "txtUserID"},
        {"U3", "", "p", "", "", "用户名不能为空，请重新输入！", "txtUser"},
        {"U3", long100, "p", "", "", "用户名最长不能超过99个字符", "txtUser"},
        {"U3", "li", "p", "", "", "用户名重复，请重新输入！", "txtUser"},
        {"U3", "wang", "", "", "", "用户密码不能为空，请重新输入！", "txtUserPassword"},
        {"U3", "wang", "12345678901234567890123456789012345678901234567890", "", "",
         "用户密码最长不能超过49个字符", "txtUserPassword"},
        {"U3", "wang", "p", long100, "", "用户姓名最长不能超过99个字符", "txtUserName"},
        {"U3", "wang", "p", "", "2020-13-01", "创建日期必须是日期，请重新输入！",
         "txtEmploymentDate"},
        {"U3", "wang", "p", "", "   ", "创建日期必须是日期，请重新输入！", "txtEmploymentDate"},
        {"admin", "wang", "p", "", "", "用户ID重复，请重新输入！", "txtUserID"},
    };
    open();
    click(Command::Add);
    for (const auto &c : cases) {
        messages.clear();
        // The id is set first because the user name follows it while adding. Set the other way
        // round, the name of the case would be overwritten.
        field("txtUserID")->setText(QString::fromUtf8(c.id));
        field("txtUser")->setText(QString::fromUtf8(c.user));
        field("txtUserPassword")->setText(QString::fromUtf8(c.password));
        field("txtUserName")->setText(QString::fromUtf8(c.name));
        field("txtEmploymentDate")->setText(QString::fromUtf8(c.date));
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(field(c.focused)->hasFocus()) << c.message;
        EXPECT_EQ(usable(), QStringLiteral("SC")) << c.message;
        EXPECT_TRUE(window->tree().isEnabled()) << c.message;
    }
    // Only the two accounts of the fixture exist: no refused save stored anything.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SUser")).toInt(), 2);
}

TEST_F(UserRights, AnAddedAccountIsStoredHashedWithARowPerListedModule)
{
    open();
    click(Command::Add);
    EXPECT_EQ(window->rights().maxRows(), 3);
    field("txtUserID")->setText(QStringLiteral("U3"));
    EXPECT_EQ(field("txtUser")->text(), QStringLiteral("U3")); // follows the id
    field("txtUser")->setText(QStringLiteral("wang"));
    field("txtUserPassword")->setText(QStringLiteral("secret"));
    // The department is typed by its name, while the account stores its id, the D2 checked below.
    field<QComboBox>("cboDepartment")->setEditText(QStringLiteral("销售部"));
    clickCell(rowOf("Bap001"), 3); // 全选 of one row
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    const QString stored =
        qe::test::scalar(QStringLiteral("select F_UserPassword from T_SUser where F_UserID = 'U3'"))
            .toString();
    EXPECT_TRUE(qe::settings::passwordMatches(stored, QStringLiteral("secret")));
    EXPECT_FALSE(stored.contains(QStringLiteral("secret")));
    // The name wang, the department D2 and the status 1, which is an account in use.
    EXPECT_EQ(qe::test::scalar(
                  QStringLiteral("select concat(F_User, F_DepartmentID, F_UserStatus) from T_SUser "
                                 "where F_UserID = 'U3'"))
                  .toString(),
              QStringLiteral("wangD21"));
    // One row per listed module, also for those without a single right. The 全选 click on Bap001 set
    // all nine of its rights.
    EXPECT_EQ(storedRights("U3"),
              QStringLiteral("Bap001:111111111,Sap001:000000000,Sap003:000000000"));
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("U3"));
    EXPECT_TRUE(field("txtUserPassword")->text().isEmpty());
}

// Whatever ends adding shows the chosen account with its stored rights: a saved new account,
// a cancel, an add the database refuses.
TEST_F(UserRights, AccountsShownAfterAddingShowTheirStoredRights)
{
    // U2 is chosen before Add in each case, so a cancel and a refused add must both come back to
    // it, while a saved account is chosen itself. Command::Null is the cancel.
    const struct {
        const char *what;
        const char *trigger; // refuses the new account when set
        Command ends;
        const char *shown, *module, *marks;
    } cases[] = {
        {"a saved new account", nullptr, Command::Save, "U3", "Bap001", "1111111111"},
        {"a cancel", nullptr, Command::Null, "U2", "Bap001", "0101000000"},
        {"a refused add",
         "before insert on T_SUser for each row signal sqlstate '45000' set message_text = "
         "'refused'",
         Command::Save, "U2", "Bap001", "0101000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The first case really stores U3. Without this the later cases would meet a repeated id
        // instead of the ending they are about.
        qe::test::execute(QStringLiteral("delete from T_SUser where F_UserID = 'U3'"));
        qe::test::execute(QStringLiteral("delete from T_SRight where F_UserID = 'U3'"));
        if (c.trigger)
            qe::test::execute(QStringLiteral("create trigger refuse_user ") +
                              QString::fromUtf8(c.trigger));
        // From the second case on, the window of the case before is still open. A new one reads
        // the tables as they are now.
        if (window)
            close();
        open();
        clickNode(QStringLiteral("U2"));
        click(Command::Add);
        field("txtUserID")->setText(QStringLiteral("U3"));
        field("txtUser")->setText(QStringLiteral("wang"));
        field("txtUserPassword")->setText(QStringLiteral("secret"));
        // Ticks a full row while adding. If the grid kept these marks afterwards, U2 would show
        // 1111111111 instead of its stored 0101000000.
        clickCell(rowOf("Bap001"), 3);
        click(c.ends);
        if (c.trigger)
            qe::test::execute(QStringLiteral("drop trigger refuse_user"));
        EXPECT_EQ(window->tree().currentItem()->text(0), QString::fromUtf8(c.shown));
        EXPECT_EQ(marks(rowOf(c.module)), QString::fromUtf8(c.marks));
        EXPECT_EQ(marks(rowOf("Sap003")), QStringLiteral("0000000000"));
    }
}

// The grid has no row-number column: its first column is the module's code.
TEST_F(UserRights, TheRightsGridHasNoRowNumbers)
{
    open();
    EXPECT_TRUE(window->rights().verticalHeader()->isHidden());
    EXPECT_EQ(window->rights().columnViewportPosition(0), 0);
}

TEST_F(UserRights, AChangedIdMovesTheRightsAndTheLoggedInId)
{
    // Gives admin a special right, so that it can be seen to move to the new id with the other
    // rows.
    qe::test::execute(QStringLiteral("insert into T_SSpecRight values ('admin', 'SYSMod', 'X1')"));
    open();
    const QString before =
        qe::test::scalar(
            QStringLiteral("select F_UserPassword from T_SUser where F_UserID = 'admin'"))
            .toString();
    click(Command::Update);
    field("txtUserID")->setText(QStringLiteral("boss"));
    // Set after the id, so that the name saved is admin whatever the new id did to this box.
    field("txtUser")->setText(QStringLiteral("admin"));
    clickCell(0, 4); // the header of 执行 toggles every row's run right
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    // The account renamed is the one logged in, so the session has to take the new id as well.
    EXPECT_EQ(shell::Session::current().userId, QStringLiteral("boss"));
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("boss"));
    // The header click turned each row's own run right round: Sap001 lost it, while Bap001 and
    // Sap003, which had none, gained it. The save also stored rows for these two, which admin did
    // not have before.
    EXPECT_EQ(storedRights("boss"),
              QStringLiteral("Bap001:100000000,Sap001:011111111,Sap003:100000000"));
    EXPECT_EQ(qe::test::scalar(
                  QStringLiteral("select F_UserPassword from T_SUser where F_UserID = 'boss'"))
                  .toString(),
              before); // an empty password box keeps the password
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_UserID from T_SSpecRight")).toString(),
              QStringLiteral("boss"));
}

TEST_F(UserRights, TheRightsGridClicks)
{
    open();
    clickNode(QStringLiteral("U2"));
    const int row = rowOf("Bap001");
    // U2 lacks the add right in column 5, so a click that counted would show as a new mark.
    clickCell(row, 5);
    EXPECT_EQ(marks(row), QStringLiteral("0101000000")); // viewing: nothing changes
    click(Command::Update);
    clickCell(row, 3);
    EXPECT_EQ(marks(row), QStringLiteral("1111111111"));
    clickCell(row, 3);
    EXPECT_EQ(marks(row), QStringLiteral("0000000000"));
    // The row is empty at this point, so each click ticks one right, and 全选 may appear only with
    // the last of the nine.
    for (int col = 4; col <= 12; ++col)
        clickCell(row, col);
    EXPECT_EQ(marks(row), QStringLiteral("1111111111")); // the ninth tick ticks 全选
    clickCell(row, 6);                                   // 修改 off clears 全选
    EXPECT_EQ(marks(row), QStringLiteral("0110111111"));
    // In a row a second click on 全选 clears it, as above. On the header the second click must leave
    // everything ticked.
    clickCell(0, 3);
    clickCell(0, 3);
    EXPECT_EQ(marks(rowOf("Sap003")), QStringLiteral("1111111111")); // 全选 never clears
    // Here the header differs from a click in the row: taking run away from the row leaves its 全选
    // mark standing.
    clickCell(0, 4);
    EXPECT_EQ(marks(rowOf("Sap003")), QStringLiteral("1011111111")); // 全选 kept
}

TEST_F(UserRights, TheModuleFilterListsOneLetter)
{
    open();
    auto *filter = field<QComboBox>("cboModule");
    EXPECT_EQ(filter->count(), 10);
    // Setting the index does not raise activated(), which Qt sends only for a choice by the user,
    // so the test raises it itself.
    filter->setCurrentIndex(1); // 系统
    Q_EMIT filter->activated(1);
    // The codes starting with S remain, Sap001 and Sap003. Entry 3 below leaves Bap001 in the same
    // way.
    EXPECT_EQ(window->rights().maxRows(), 2);
    EXPECT_EQ(rowOf("Bap001"), 0);
    // Add lists every module with no rights, whatever the filter shows, and keeps the entry.
    click(Command::Add);
    EXPECT_EQ(filter->currentText(), QStringLiteral("系统"));
    // The filter text and the list differ here on purpose: a new account has to start with all
    // modules, and the filter works again once an entry is chosen.
    EXPECT_EQ(window->rights().maxRows(), 3);
    EXPECT_EQ(marks(rowOf("Sap001")), QStringLiteral("0000000000"));
    filter->setCurrentIndex(3); // 销售
    Q_EMIT filter->activated(3);
    EXPECT_EQ(window->rights().maxRows(), 1);
    EXPECT_EQ(window->rights().text(1, 1), QStringLiteral("Bap001"));
    // Showing an account again selects 全部.
    click(Command::Null);
    EXPECT_EQ(filter->currentIndex(), 0);
    EXPECT_EQ(window->rights().maxRows(), 3);
}

TEST_F(UserRights, DeleteSparesAdminAndRemovesAnAccountWithItsRights)
{
    open();
    // The spellings differ in case and in surrounding blanks and must all count as admin. A
    // question to confirm would be recorded as a message, so the empty list below shows that none
    // was asked.
    for (const char *id : {"admin", " ADMIN ", "Admin"}) {
        field("txtUserID")->setText(QString::fromLatin1(id));
        click(Command::Delete);
    }
    EXPECT_TRUE(messages.texts().isEmpty());
    clickNode(QStringLiteral("U2"));
    // The answer has to be waiting before the click, because the question is asked while the click
    // is still being handled.
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除用户U2吗？")});
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SUser where F_UserID = 'U2'"))
                  .toInt(),
              0);
    EXPECT_TRUE(storedRights("U2").isEmpty());
    EXPECT_EQ(window->tree().findText(QStringLiteral("U2")), nullptr);
}

// An account is saved or deleted with its rights rows and special rights, or not at all: a
// write the database refuses part-way leaves the account, its rights, the tree and the
// logged-in id as they were.
TEST_F(UserRights, ASaveOrDeleteRefusedPartWayLeavesTheAccountAsItWas)
{
    qe::test::execute(QStringLiteral(
        "insert into T_SSpecRight values ('admin', 'SYSMod', 'X1'), ('U2', 'SYSMod', 'X2')"));
    // Puts the keys of the accounts, rights rows and special rights into one text, sorted and
    // divided by slashes, so a single comparison shows a row added, lost or moved to another id in
    // the three tables.
    const QString before = QStringLiteral("select concat_ws('/', (select group_concat(F_UserID "
                                          "order by F_UserID) from T_SUser), (select "
                                          "group_concat(F_UserID, F_ModuleID order by F_UserID, "
                                          "F_ModuleID) from T_SRight), (select group_concat("
                                          "F_UserID order by F_UserID) from T_SSpecRight))");
    const QString stored = qe::test::scalar(before).toString();
    // Each trigger refuses a write to a table that belongs to the account, not to the account row
    // itself, so that what was already written has to be undone. The first lets the rows of the
    // other modules pass and refuses only Sap003.
    const struct {
        const char *what, *trigger;
        std::function<void()> act;
    } cases[] = {
        {"an added account's third rights row",
         "before insert on T_SRight for each row begin if new.F_ModuleID = 'Sap003' then "
         "signal sqlstate '45000' set message_text = 'refused'; end if; end",
         [&] {
             click(Command::Add);
             field("txtUserID")->setText(QStringLiteral("U3"));
             field("txtUser")->setText(QStringLiteral("wang"));
             field("txtUserPassword")->setText(QStringLiteral("secret"));
             click(Command::Save);
         }},
        {"a changed id's special rights",
         "before update on T_SSpecRight for each row signal sqlstate '45000' set "
         "message_text = 'refused'",
         [&] {
             click(Command::Update);
             field("txtUserID")->setText(QStringLiteral("boss"));
             field("txtUser")->setText(QStringLiteral("admin"));
             click(Command::Save);
         }},
        {"a deleted account's special rights",
         "before delete on T_SSpecRight for each row signal sqlstate '45000' set "
         "message_text = 'refused'",
         [&] {
             // U2 is deleted because admin is spared before any write is tried.
             clickNode(QStringLiteral("U2"));
             messages.answerNext(qe::ui::Answer::Yes);
             click(Command::Delete);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::execute(QStringLiteral("create trigger refuse_rights ") +
                          QString::fromUtf8(c.trigger));
        // A refused save can leave the window adding or modifying, so the next case starts with a
        // new one.
        if (window)
            close();
        open();
        messages.clear();
        c.act();
        // Dropped before the checks, so the name is free for the trigger of the next case.
        qe::test::execute(QStringLiteral("drop trigger refuse_rights"));
        // Only the last message is compared, since the delete has recorded its question before the
        // refusal.
        EXPECT_EQ(messages.texts().last(), QStringLiteral("refused"));
        EXPECT_EQ(qe::test::scalar(before).toString(), stored);
        EXPECT_EQ(shell::Session::current().userId, QStringLiteral("admin"));
        QStringList accounts;
        // Nodes count from 1 and the first is the root, so the accounts begin at 2.
        for (int node = 2; node <= window->tree().nodeCount(); ++node)
            accounts << window->tree().node(node)->text(0);
        EXPECT_EQ(accounts, (QStringList{QStringLiteral("admin"), QStringLiteral("U2")}));
    }
}

// A modify saved after another workstation deleted the account writes nothing: no rights rows
// and no special rights come back for an account that is gone.
TEST_F(UserRights, AModifyOfAnAccountDeletedMeanwhileWritesNothing)
{
    qe::test::execute(QStringLiteral("insert into T_SSpecRight values ('U2', 'SYSMod', 'X2')"));
    open();
    clickNode(QStringLiteral("U2"));
    click(Command::Update);
    // The id is changed as well, so that rows could come back under the old id or the new one.
    // Both are checked below.
    field("txtUserID")->setText(QStringLiteral("U9"));
    field("txtUser")->setText(QStringLiteral("li"));
    // These deletes play the other workstation: they remove the account and its rows while the
    // window is still modifying it.
    qe::test::execute(QStringLiteral("delete from T_SUser where F_UserID = 'U2'"));
    qe::test::execute(QStringLiteral("delete from T_SRight where F_UserID = 'U2'"));
    qe::test::execute(QStringLiteral("delete from T_SSpecRight where F_UserID = 'U2'"));
    click(Command::Save);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(F_UserID order by F_UserID) "
                                              "from T_SUser"))
                  .toString(),
              QStringLiteral("admin"));
    EXPECT_TRUE(storedRights("U2").isEmpty());
    EXPECT_TRUE(storedRights("U9").isEmpty());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SSpecRight")).toInt(), 0);
}

} // namespace

// A right code that guards several windows is one row of rights: the grid shows it once, so
// its rights are ticked in one place and stored once.
TEST_F(UserRights, ACodeGuardingSeveralWindowsIsOneRowOfTheGrid)
{
    // T_SModule now has four rows but still three codes, as Bap001 stands in it twice.
    qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                                     "values ('Bap001', '客户资料（依编号）', 'FrmQueryBCustom1')"));
    open();
    click(Command::Add);
    EXPECT_EQ(window->rights().maxRows(), 3);
    // The user name is not set and follows the id, so this account is saved with the name U3.
    field("txtUserID")->setText(QStringLiteral("U3"));
    field("txtUserPassword")->setText(QStringLiteral("secret"));
    field<QComboBox>("cboDepartment")->setEditText(QStringLiteral("销售部"));
    clickCell(rowOf("Bap001"), 3);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    // Bap001 is stored once, with the rights ticked in its single row.
    EXPECT_EQ(storedRights("U3"),
              QStringLiteral("Bap001:111111111,Sap001:000000000,Sap003:000000000"));
}
