#include "app/planning/BatchLocators.h"
#include "app/planning/frmPOrder.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/GridLooks.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/TreeClicks.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using planapp::frmListByProdNo;
using planapp::frmPOrder;

namespace {

// Two batches of this month, the newer with a customer gone from the master, the older with
// its stock-in, a return after stock-in and one before it; U1 holds Query but not Print.
class OrderRequirements : public qe::test::WindowTest<frmPOrder> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (!shell::WindowRegistry::instance().has(QStringLiteral("frmListByProdNo")))
            shell::WindowRegistry::instance().add(QStringLiteral("frmListByProdNo"),
                                                  [] { return new frmListByProdNo; });
        qe::test::clearTables({"T_POrder", "T_BCustom", "T_EItem", "T_WInStocki", "T_WInStockh",
                               "t_witemchkouti", "T_WItemChkOuth", "T_SModule", "T_SRight",
                               "T_SLog"});
        const QString month =
            qe::test::scalar(QStringLiteral("select date_format(curdate(), '%Y%m')")).toString();
        m_older = month + QStringLiteral("0001");
        m_newer = month + QStringLiteral("0002");
        for (const QString &sql : {
                 QStringLiteral(
                     "insert into T_POrder (F_ProdNo, F_OrderMode, F_ItemNo, F_CustNo, "
                     "F_OrdQty, F_InQty, F_Status) values (%1, '自制加工', 'F1', 'C1', 100, "
                     "80, 1), (%2, '外发加工', 'F1', 'GONE', 5, 0, 0)")
                     .arg(m_older, m_newer),
                 QStringLiteral("insert into T_BCustom (F_CustNo, F_CustFullName) values "
                                "('C1', '某某客户有限公司')"),
                 QStringLiteral(
                     "insert into T_EItem (F_ItemNo, F_ItemName) values ('F1', '控制板')"),
                 QStringLiteral("insert into T_WInStockh (F_ItemINo, F_ItemIDate) values "
                                "(20260101001, '2026-01-01')"),
                 QStringLiteral(
                     "insert into T_WInStocki (F_ItemINo, F_No, F_ProdNo, F_InQty) values "
                     "(20260101001, '1', %1, 80)")
                     .arg(m_older),
                 QStringLiteral("insert into t_witemchkouti (F_ItemONo, F_No, F_ProdNo, F_OutQty, "
                                "F_BackType) values (20260102001, '1', %1, 3, 2), "
                                "(20260102001, '2', %1, 4, 1)")
                     .arg(m_older),
                 QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                                "('Pap002', '订单需求表', 'frmPOrder')"),
                 QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                "F_QueryRight) values ('U1', 'Pap002', 1, 1)"),
             })
            qe::test::execute(sql);
        logIn(QStringLiteral("U1"), QStringLiteral("张三"));
    }
    // Opens the window and its locator through 定位查询, which shows it in front of the window.
    planapp::frmPOrderQuery *openLocator()
    {
        shell::WindowRegistry::instance().add(QStringLiteral("frmPOrderQuery"),
                                              [] { return new planapp::frmPOrderQuery; });
        open();
        window->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        return qobject_cast<planapp::frmPOrderQuery *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmPOrderQuery")));
    }
    QString m_older, m_newer;
};

TEST_F(OrderRequirements, TheNewestBatchShowsAndItsFiguresListTheirDocuments)
{
    open();
    auto &t = window->trePOrder();
    ASSERT_EQ(t.nodeCount(), 4);
    EXPECT_EQ(window->box(QStringLiteral("txtProdNo")).text(), m_newer);
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblCustFullName"))->text(),
              QStringLiteral("无此客户！"));
    EXPECT_EQ(window->box(QStringLiteral("txtStatus")).text(), QStringLiteral("跟进"));
    EXPECT_EQ(usable(), QStringLiteral("Q"));

    t.selectNode(t.findText(m_older));
    window->TreeviewClick();
    EXPECT_EQ(window->box(QStringLiteral("txtItemName")).text(), QStringLiteral("控制板"));
    EXPECT_EQ(window->box(QStringLiteral("txtStatus")).text(), QStringLiteral("结案"));
    EXPECT_EQ(window->box(QStringLiteral("txtWoNo")).text(), QString()) << "no notice: empty";

    window->showDetails(1);
    frmListByProdNo *details = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<frmListByProdNo *>(w); d && d->isVisible())
            details = d;
    ASSERT_NE(details, nullptr);
    auto &g = *details->findChild<qe::widgets::Grid *>(QStringLiteral("vasListPOrder"));
    ASSERT_EQ(g.maxRows(), 2) << "the stock-in, then the return after stock-in";
    EXPECT_EQ(g.text(1, 3), QStringLiteral("80"));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("20260102001"));
    EXPECT_EQ(g.text(2, 3), QStringLiteral("-3"));
    details->close();
}

// A node shows a batch only when its text is ten characters long: a month node, or a batch of
// a shorter sequence, empties every field, the customer's full name with them. A sales order
// number of 0 shows as 0, an outsourcing or work order number of 0 as nothing.
TEST_F(OrderRequirements, OnlyATenCharacterNodeShowsABatchAndEveryOtherEmptiesTheFields)
{
    const QString shortBatch = m_older.left(6) + QStringLiteral("003");
    qe::test::execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_ItemNo, F_CustNo) values "
                                     "(%1, 'F1', 'C1')")
                          .arg(shortBatch));
    open();
    auto &t = window->trePOrder();
    const auto choose = [&](const QString &text) {
        QTreeWidgetItem *node = t.findText(text);
        ASSERT_TRUE(node) << text.toStdString();
        t.selectNode(node);
        window->TreeviewClick();
    };
    const auto fullName = [&] {
        return window->findChild<QLabel *>(QStringLiteral("lblCustFullName"))->text();
    };
    choose(m_older);
    EXPECT_EQ(fullName(), QStringLiteral("某某客户有限公司"));
    EXPECT_EQ(window->box(QStringLiteral("txtOrderNo")).text(), QStringLiteral("0"));
    EXPECT_EQ(window->box(QStringLiteral("txtOrderOutNo")).text(), QString());
    for (const QString &other : {shortBatch, t.node(2)->text(0)}) {
        SCOPED_TRACE(other.toStdString());
        choose(m_older);
        choose(other);
        EXPECT_EQ(window->box(QStringLiteral("txtProdNo")).text(), QString());
        EXPECT_EQ(window->box(QStringLiteral("txtItemNo")).text(), QString());
        EXPECT_EQ(window->box(QStringLiteral("txtOrderNo")).text(), QString());
        EXPECT_EQ(fullName(), QString());
    }
}

// Query shows its panel and hides it again; a panel's button hides its panel whether or not the
// report it names may be opened.
TEST_F(OrderRequirements, QueryTogglesItsPanelAndAPanelsButtonHidesItsPanel)
{
    qe::test::execute(QStringLiteral("update T_SRight set F_PrintRight = 1"));
    open();
    const auto press = [this](toolbar::Command command) {
        window->bar().button(command)->click();
    };
    QWidget *panel1 = window->findChild<QWidget *>(QStringLiteral("Picture1"));
    QWidget *panel2 = window->findChild<QWidget *>(QStringLiteral("Picture2"));
    ASSERT_TRUE(panel1 && panel2);
    EXPECT_FALSE(panel1->isVisible());
    EXPECT_FALSE(panel2->isVisible());
    press(toolbar::Command::Query);
    EXPECT_TRUE(panel1->isVisible());
    press(toolbar::Command::Query);
    EXPECT_FALSE(panel1->isVisible());
    press(toolbar::Command::Query);
    window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(panel1->isVisible());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
    press(toolbar::Command::Print);
    EXPECT_TRUE(panel2->isVisible());
    window->findChild<QPushButton *>(QStringLiteral("Command7"))->click();
    EXPECT_FALSE(panel2->isVisible());
}

// With no batch shown, no figure's list shows the lines that carry no batch (batch 0); with
// batch 0 typed the stock-in list shows that batch's lines, the shipping and return lists,
// which then ask for the lines of no customer order, show none.
TEST_F(OrderRequirements, WithoutABatchShownTheListsShowNothing)
{
    qe::test::clearTables({"t_wouti", "t_woutbacki"});
    for (const char *sql :
         {"insert into T_WInStocki (F_ItemINo, F_No, F_ProdNo, F_InQty) values (20260101001, "
          "'2', 0, 7)",
          "insert into t_wouti (F_OutNo, F_No, F_ProdNo, F_OutQty) values (20260103001, '1', 0, "
          "2)",
          "insert into t_woutbacki (F_OutbkNo, F_No, F_ProdNo, F_OutbkQty) values (20260104001, "
          "'1', 0, 1)"})
        qe::test::execute(QString::fromLatin1(sql));
    open();
    const struct {
        const char *batch;
        int list;
        int rows;
    } cases[] = {{"", 1, 0}, {"", 2, 0}, {"", 3, 0}, {"0", 1, 1}, {"0", 2, 0}, {"0", 3, 0}};
    for (const auto [batch, list, rows] : cases) {
        SCOPED_TRACE(batch);
        window->box(QStringLiteral("txtProdNo")).setText(QString::fromLatin1(batch));
        window->showDetails(list);
        frmListByProdNo *details = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<frmListByProdNo *>(w); d && d->isVisible())
                details = d;
        ASSERT_NE(details, nullptr) << list;
        EXPECT_EQ(details->findChild<qe::widgets::Grid *>(QStringLiteral("vasListPOrder"))->maxRows(),
                  rows)
            << list;
        details->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OrderRequirements, TheLocatorLooksForTypedTextsWithTheirWildcardsAndShowsTheChosenBatch)
{
    planapp::frmPOrderQuery *locator = openLocator();
    ASSERT_NE(locator, nullptr);
    EXPECT_TRUE(locator->isVisible());
    struct Case {
        const char *customer;
        int rows;
    };
    // A typed % stands for any run of characters, a typed _ for exactly one.
    for (const Case &c : {Case{"", 2}, Case{"ON", 1}, Case{"%", 2}, Case{"G_NE", 1},
                          Case{"C__", 0}}) {
        locator->box(QStringLiteral("txtCustNo")).setText(QString::fromLatin1(c.customer));
        locator->query();
        EXPECT_EQ(locator->grid().maxRows(), c.rows) << c.customer;
    }
    locator->box(QStringLiteral("txtCustNo")).setText(QStringLiteral("C1"));
    locator->query();
    ASSERT_GE(locator->grid().maxRows(), 1);
    EXPECT_EQ(qe::test::greyRows(locator->grid()), QString()) << "no row is shaded";
    locator->grid().setActiveCell(1, 1);
    locator->choose();
    EXPECT_EQ(window->box(QStringLiteral("txtProdNo")).text(), m_older);
}

// Choosing with nothing found closes the locator and leaves the shown batch as it was.
TEST_F(OrderRequirements, ChoosingWithAnEmptyLocatorClosesIt)
{
    QPointer<planapp::frmPOrderQuery> locator = openLocator();
    ASSERT_NE(locator, nullptr);
    const QString shown = window->box(QStringLiteral("txtProdNo")).text();
    locator->box(QStringLiteral("txtCustNo")).setText(QStringLiteral("NOBODY"));
    locator->query();
    ASSERT_EQ(locator->grid().maxRows(), 0);
    locator->choose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!locator || !locator->isVisible());
    EXPECT_EQ(window->box(QStringLiteral("txtProdNo")).text(), shown);
}

// The locator's order date takes a day from its month view, as yyyy-MM-dd, the text a stored
// order date is searched in; the customer and item boxes have their finders' buttons, each
// writing its choice into its box.
TEST_F(OrderRequirements, TheLocatorsDateHasItsMonthViewAndItsBoxesTheirFinders)
{
    planapp::frmPOrderQuery *locator = openLocator();
    ASSERT_NE(locator, nullptr);
    auto *monthView = locator->findChild<QAction *>(QStringLiteral("cmdOrderDate"));
    ASSERT_NE(monthView, nullptr);
    monthView->trigger();
    auto *mon = locator->findChild<QCalendarWidget *>(QStringLiteral("mon"));
    ASSERT_NE(mon, nullptr);
    EXPECT_TRUE(mon->isVisible());
    Q_EMIT mon->clicked(QDate(2026, 1, 5));
    EXPECT_EQ(locator->box(QStringLiteral("txtOrderDate")).text(), QStringLiteral("2026-01-05"));
    EXPECT_FALSE(mon->isVisible());
    // The chosen day finds the batch of the order taken on it.
    qe::test::clearTables({"T_BOrderh"});
    qe::test::execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_OrderDate) values "
                                     "(2026010501, '2026-01-05 09:30:00')"));
    qe::test::execute(
        QStringLiteral("update T_POrder set F_OrderNO = 2026010501 where F_ProdNo = %1")
            .arg(m_older));
    locator->query();
    ASSERT_EQ(locator->grid().maxRows(), 1);
    EXPECT_EQ(locator->grid().text(1, 1), m_older);
    for (const char *button : {"cmdCustNo", "cmdItemNo"})
        EXPECT_NE(locator->findChild<QAction *>(QString::fromLatin1(button)), nullptr) << button;
    locator->close();
}

} // namespace

// A click beside the batches shows the chosen batch again, as a click on it does.
TEST_F(OrderRequirements, AClickBesideTheBatchesShowsTheChosenBatchAgain)
{
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->trePOrder(), window->trePOrder().findText(m_older));
    EXPECT_EQ(window->box(QStringLiteral("txtProdNo")).text(), m_older);
}
