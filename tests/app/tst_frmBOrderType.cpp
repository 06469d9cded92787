#include "app/sales/frmBOrderType.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <gtest/gtest.h>

using salesapp::frmBOrderType;
using toolbar::Command;

namespace {

QString types()
{
    return qe::test::scalar(QStringLiteral("select group_concat(F_OrderType order by "
                                           "F_OrderType) from T_BOrderType"))
        .toString();
}

class OrderTypeWindow : public qe::test::WindowTest<frmBOrderType> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_BOrderType", "T_SModule", "T_SRight", "T_SLog"});
        qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, "
                                         "F_Forms) values ('Bap010', '订单类型', "
                                         "'frmBOrderType')"));
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, "
                                         "F_RunRight, F_AddRight, F_ModifyRight, F_DeleteRight) "
                                         "values ('U1', 'Bap010', 1, 1, 1, 1)"));
        qe::test::execute(QStringLiteral("insert into T_BOrderType values ('常规')"));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
};

TEST_F(OrderTypeWindow, TypesAreOnlyAddedEachWrittenByEnter)
{
    open();
    auto &g = window->grid();
    for (Command refused : {Command::Update, Command::Delete}) {
        click(refused);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("订单类型不能修改删除")});
        messages.clear();
    }
    click(Command::Add);
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("常规"));
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("此订单类型已经存在，不能重复！"));
    EXPECT_EQ(g.text(2, 1), QString());
    messages.clear();
    g.setActiveCell(2, 1);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("不能为空，请填写完整才可以输入下一行记录")});
    messages.clear();
    g.setText(2, 1, QStringLiteral("样品"));
    QTest::keyClick(&g, Qt::Key_Return);
    g.setText(3, 1, QStringLiteral("返修"));
    click(Command::Save);
    EXPECT_EQ(types(), QStringLiteral("常规,样品,返修"));
    EXPECT_EQ(messages.texts(), QStringList());
}

// A save reads the list again: without a type stored, not even the one its add refused, the
// list has no row and Modify and Delete stay off. Add always opens a row, also after a listed
// type of the empty text.
TEST_F(OrderTypeWindow, AListWithoutTypesHasNoRowAndAddAlwaysOpensOne)
{
    const struct {
        const char *stored; // the table's one type; none: empty
        const char *typed;  // typed into the new row and saved; none: Add alone
        int rowsAfter;
        const char *usable;
    } cases[] = {{nullptr, "a type longer than the sixty characters its column holds, refused",
                  0, "A"},
                 {"", nullptr, 2, "SC"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rowsAfter);
        qe::test::execute(QStringLiteral("delete from T_BOrderType"));
        if (c.stored)
            qe::test::execute(QStringLiteral("insert into T_BOrderType values ('%1')")
                                  .arg(QString::fromUtf8(c.stored)));
        open();
        auto &g = window->grid();
        messages.clear();
        click(Command::Add);
        EXPECT_EQ(messages.texts(), QStringList());
        if (c.typed) {
            g.setText(g.maxRows(), 1, QString::fromUtf8(c.typed));
            click(Command::Save);
        }
        EXPECT_EQ(g.maxRows(), c.rowsAfter);
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable));
        close();
    }
}

// The list keeps its design: a double-click on its headings opens no heading editor, also on
// an empty list.
TEST_F(OrderTypeWindow, TheHeadingsAreNotEdited)
{
    qe::test::execute(QStringLiteral("delete from T_BOrderType"));
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 0);
    Q_EMIT g.cellDoubleClicked(1, 0);
    EXPECT_EQ(messages.texts(), QStringList());
}

} // namespace
