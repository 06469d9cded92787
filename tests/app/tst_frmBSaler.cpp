#include "app/sales/frmBSaler.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QMdiSubWindow>

#include <gtest/gtest.h>

using salesapp::frmBSaler;
using toolbar::Command;

namespace {

QString salesmen()
{
    return qe::test::scalar(QStringLiteral("select group_concat(F_SalerID, ':', F_Saler_1st "
                                           "order by F_SalerID) from T_BSaler"))
        .toString();
}

class SalesmanWindow : public qe::test::WindowTest<frmBSaler> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_BSaler", "T_BCustom", "T_SModule", "T_SRight", "T_SLog"});
        qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, "
                                         "F_Forms) values ('Bap002', '销售员', 'frmBSaler')"));
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, "
                                         "F_RunRight, F_AddRight, F_ModifyRight, F_DeleteRight) "
                                         "values ('U1', 'Bap002', 1, 1, 1, 1)"));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
};

TEST_F(SalesmanWindow, EnterWritesEachSalesmanAndATakenNumberIsTypedAgain)
{
    qe::test::execute(QStringLiteral("insert into T_BSaler (F_SalerID, F_Saler_1st) values "
                                     "('S01', '王丽')"));
    open();
    auto &g = window->grid();
    click(Command::Add);
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("S01"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("此销售员编号 已经存在，不能重复！")});
    EXPECT_EQ(g.text(2, 1), QString());
    messages.clear();
    g.setText(2, 1, QStringLiteral("S02"));
    g.setActiveCell(2, 2);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("名称不能为空，请填写完整才可以输入下一行记录")});
    messages.clear();
    g.setText(2, 2, QStringLiteral("李强"));
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(salesmen(), QStringLiteral("S01:王丽,S02:李强"));
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST_F(SalesmanWindow, ASalesmanACustomerNamesIsNotDeleted)
{
    qe::test::execute(QStringLiteral("insert into T_BSaler (F_SalerID, F_Saler_1st) values "
                                     "('S01', '王丽'), ('S02', '李强')"));
    qe::test::execute(
        QStringLiteral("insert into T_BCustom (F_CustNo, F_SalerID) values ('C1', 'S01')"));
    open();
    auto &g = window->grid();
    g.setActiveCell(1, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经引用,不能删除")});
    messages.clear();
    g.setActiveCell(2, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除S02的记录吗？")});
    EXPECT_EQ(salesmen(), QStringLiteral("S01:王丽"));
}

// Coming back to the window while adding or modifying turns Delete on; a delete refused
// because a customer names the salesman, or because no line is chosen, still ends the edit.
TEST_F(SalesmanWindow, ARefusedDeleteEndsTheEditAnActivationLetItInto)
{
    qe::test::execute(QStringLiteral("insert into T_BSaler (F_SalerID, F_Saler_1st) values "
                                     "('S01', '王丽')"));
    qe::test::execute(
        QStringLiteral("insert into T_BCustom (F_CustNo, F_SalerID) values ('C1', 'S01')"));
    struct Case {
        Command edit;
        bool rowChosen;
        const char16_t *message;
    } const cases[] = {{Command::Add, true, u"已经引用,不能删除"},
                       {Command::Update, true, u"已经引用,不能删除"},
                       {Command::Add, false, u"请选择需要删除的记录"},
                       {Command::Update, false, u"请选择需要删除的记录"}};
    open();
    auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(holder, nullptr);
    for (const Case &c : cases) {
        click(c.edit);
        Q_EMIT holder->aboutToActivate();
        if (c.rowChosen)
            window->grid().setActiveCell(1, 1);
        else
            window->grid().setCurrentIndex({});
        messages.clear();
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf16(c.message)});
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing)
            << QString::fromUtf16(c.message).toStdString();
        EXPECT_EQ(salesmen(), QStringLiteral("S01:王丽"));
    }
}

// A delete pressed while adding (an activation turned it on) leaves the edit as it stood: the
// grid, Save and Cancel. The lone row an add opened without a number goes whatever the answer;
// one below other salesmen stays.
TEST_F(SalesmanWindow, ADeleteDuringAnAddKeepsTheEditAndDropsTheLoneEmptyRow)
{
    const struct {
        const char *stored;
        qe::ui::Answer answer;
        int rows;
    } cases[] = {{"", qe::ui::Answer::Cancel, 0},
                 {"", qe::ui::Answer::Ok, 0},
                 {"('S01', '王丽')", qe::ui::Answer::Cancel, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        qe::test::execute(QStringLiteral("delete from T_BSaler"));
        if (*c.stored)
            qe::test::execute(
                QStringLiteral("insert into T_BSaler (F_SalerID, F_Saler_1st) values %1")
                    .arg(QString::fromUtf8(c.stored)));
        open();
        auto &g = window->grid();
        click(Command::Add);
        // Coming back to the window turns Delete on while the add goes on.
        Q_EMIT qobject_cast<QMdiSubWindow *>(window->parentWidget())->aboutToActivate();
        const auto editing = g.operationMode();
        g.setActiveCell(g.maxRows(), 1);
        messages.clear();
        messages.answerNext(c.answer);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除的记录吗？")});
        EXPECT_EQ(g.maxRows(), c.rows);
        EXPECT_EQ(g.operationMode(), editing);
        EXPECT_TRUE(window->bar().button(Command::Save)->isEnabled());
        EXPECT_TRUE(window->bar().button(Command::Null)->isEnabled());
        EXPECT_EQ(salesmen(), *c.stored ? QStringLiteral("S01:王丽") : QString());
        close();
    }
}

// Save stores no salesman without a number and a name; the window stays in adding mode.
TEST_F(SalesmanWindow, SaveRefusesASalesmanWithoutNumberOrName)
{
    open();
    auto &g = window->grid();
    struct Case {
        const char16_t *number, *name;
    } const cases[] = {{u"S05", u""}, {u"S05", u"   "}, {u"", u"赵敏"}, {u"  ", u"赵敏"}};
    for (const Case &c : cases) {
        if (g.maxRows() == 0)
            click(Command::Add);
        g.setText(g.maxRows(), 1, QString::fromUtf16(c.number));
        g.setText(g.maxRows(), 2, QString::fromUtf16(c.name));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能保存空记录，请填写完整")})
            << "number '" << QString::fromUtf16(c.number).toStdString() << "'";
        EXPECT_EQ(salesmen(), QString());
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    }
}

// A modifying save stopped by a salesman without a number or a name leaves the numbers open
// to typing: a number changed then is stored by the next save over the row's old number.
TEST_F(SalesmanWindow, AStoppedModifyingSaveLeavesTheNumbersOpenForRenumbering)
{
    qe::test::execute(QStringLiteral("insert into T_BSaler (F_SalerID, F_Saler_1st) values "
                                     "('S01', '王丽'), ('S02', '李强'), ('S03', '赵敏')"));
    open();
    auto &g = window->grid();
    click(Command::Update);
    ASSERT_TRUE(g.isCellLocked(3, 1)) << "modifying keeps the numbers";
    g.setText(2, 2, QString());
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能保存空记录，请填写完整")});
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Modifying);
    for (int row = 1; row <= 3; ++row)
        EXPECT_FALSE(g.isCellLocked(row, 1)) << "row " << row;

    g.setText(2, 2, QStringLiteral("李刚"));
    g.setText(3, 1, QStringLiteral("S09"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(salesmen(), QStringLiteral("S01:王丽,S02:李刚,S09:赵敏"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

} // namespace

// Add over a last row without a number says so and appends nothing: the grid stays read-only
// while the window is adding, with Save and Cancel on.
TEST_F(SalesmanWindow, AddOverARowWithoutNumberAppendsNothingAndLeavesTheGridReadOnly)
{
    qe::test::execute(QStringLiteral("insert into T_BSaler (F_SalerID, F_Saler_1st) values "
                                     "('', '无号')"));
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    click(Command::Add);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("不能为空，请填写完整才可以输入下一行记录")});
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.operationMode(), qe::widgets::Grid::OperationMode::ExtendedSelection);
    EXPECT_TRUE(window->bar().button(Command::Save)->isEnabled());
}

// A function catalogue without rows ends the rights step there: Add, Modify and Delete keep
// what the last step over the catalogue gave them, as an add ends and at the next activation; a
// catalogue that does not name the window turns them off.
TEST_F(SalesmanWindow, AnEmptyCatalogueLeavesTheButtonsAsTheyStood)
{
    qe::test::execute(QStringLiteral("insert into T_BSaler (F_SalerID, F_Saler_1st) values "
                                     "('S01', '王丽')"));
    const struct {
        const char *catalogue;
        const char *buttons;
    } cases[] = {{"delete from T_SModule", "AMD"},
                 {"update T_SModule set F_Forms = 'frmOther'", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.catalogue);
        qe::test::execute(QStringLiteral("delete from T_SModule"));
        qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, "
                                         "F_Forms) values ('Bap002', '销售员', 'frmBSaler')"));
        open();
        ASSERT_EQ(usable(), QStringLiteral("AMD"));
        click(Command::Add);
        qe::test::execute(QString::fromUtf8(c.catalogue));
        click(Command::Null);
        EXPECT_EQ(usable(), QString::fromLatin1(c.buttons)) << "the add ended";
        Q_EMIT qobject_cast<QMdiSubWindow *>(window->parentWidget())->aboutToActivate();
        EXPECT_EQ(usable(), QString::fromLatin1(c.buttons)) << "activated again";
        close();
    }
}
