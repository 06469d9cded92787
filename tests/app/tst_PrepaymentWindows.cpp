#include "app/finance/FinWindows.h"
#include "app/finance/PrepaymentWindow.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/Workstations.h"
#include "tests/support/TreeClicks.h"

#include <QPushButton>

#include <gtest/gtest.h>

using finapp::PrepaymentWindow;
using frame::WindowMode;
using toolbar::Command;

using namespace Qt::StringLiterals;

namespace {

// Customer C01 with two sales orders (one prepaid) and C02 without; a purchase supplier S01
// with a prepaid purchase order and an outsourcing processor S02 with an outsourcing order.
class PrepaymentWindows : public qe::test::WindowTest<PrepaymentWindow> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        finapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"T_FCustPreMoney", "T_FSuppPreMoney", "T_BOrderh", "T_CPurh",
                               "T_BOutMakeh", "T_BCustom", "T_CProvider", "T_SCurrency",
                               "T_SModule", "T_SRight"});
        qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                          "('Fap004', '客户预付款', 'frmFCustPreMoney'), "
                          "('Fap005', '供应商预付款', 'frmFSuppPreMoney')"_s);
        qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                          "F_ModifyRight, F_DeleteRight, F_PrintRight) values "
                          "('U1', 'Fap004', 1, 1, 1, 1, 1), ('U1', 'Fap005', 1, 0, 1, 0, 1)"_s);
        qe::test::execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                          "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values "
                          "('RMB', '人民币', 1, 1), ('USD', '美元', 7, 0)"_s);
        qe::test::execute(u"insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName) "
                          "values ('C01', '丙', '丙公司'), ('C02', '丁', '丁公司')"_s);
        qe::test::execute(u"insert into T_BOrderh (F_OrderNo, F_CustNo, F_COrderNo) values "
                          "(1, 'C01', 'PO-1'), (2, 'C01', 'PO-2'), (3, 'C02', 'PO-9')"_s);
        qe::test::execute(u"insert into T_FCustPreMoney values "
                          "('C01', 'PO-1', 'RMB', 100, '2026-01-02')"_s);
        qe::test::execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) "
                          "values ('S01', '甲', '甲公司', 1), ('S02', '乙', '乙公司', 2)"_s);
        qe::test::execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo) values "
                          "(2026010101, 'S01'), (2026010102, 'S01')"_s);
        qe::test::execute(u"insert into T_BOutMakeh (F_OrderOutNo, F_ProviderNo) values "
                          "(2026020201, 'S02')"_s);
        qe::test::execute(u"insert into T_FSuppPreMoney values "
                          "('S01', 2026010101, 'USD', 50, '2026-01-03')"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    qe::widgets::Grid &grid() const { return window->grid(); }
    void choose(const QString &node)
    {
        window->tree().selectNode(window->tree().findText(node));
        window->TreeviewClick();
    }
    QString stored(const QString &sql) { return qe::test::scalar(sql).toString(); }
};

TEST_F(PrepaymentWindows, ACustomerShowsItsPrepaymentsAndTheRootNone)
{
    open(u"frmFCustPreMoney"_s);
    EXPECT_EQ(usable(), u"P"_s);
    choose(u"C01"_s);
    EXPECT_EQ(window->label(u"txtCustName"_s).text(), u"丙"_s);
    ASSERT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(
        QStringList({grid().text(1, 1), grid().text(1, 2), grid().text(1, 3), grid().text(1, 4)}),
        QStringList({u"PO-1"_s, u"RMB"_s, u"100"_s, u"2026-01-02"_s}));
    EXPECT_EQ(usable(), u"AMDP"_s);
}

// A customer's node whose customer another workstation removed since the tree was built shows
// no customer and no rows, and still offers Add, Modify and Delete as every customer node does.
TEST_F(PrepaymentWindows, ACustomerNodeWhoseCustomerIsGoneKeepsItsButtons)
{
    open(u"frmFCustPreMoney"_s);
    qe::test::execute(u"delete from T_BCustom where F_CustNo = 'C01'"_s);
    choose(u"C01"_s);
    EXPECT_EQ(window->label(u"txtCustNo"_s).text(), QString());
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(usable(), u"AMDP"_s);
}

// The customers' prepayments read the rights row of Fap004 itself, whatever code the function
// catalogue gives the window; the suppliers' follow the catalogue's code.
TEST_F(PrepaymentWindows, TheCustomersToolbarTakesTheRightsOfItsOwnCode)
{
    qe::test::execute(u"update T_SModule set F_ModuleID = concat(F_ModuleID, 'X')"_s);
    qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                      "F_ModifyRight, F_DeleteRight, F_PrintRight) values "
                      "('U1', 'Fap004X', 1, 0, 0, 0, 0), ('U1', 'Fap005X', 1, 0, 0, 0, 0)"_s);
    open(u"frmFCustPreMoney"_s);
    choose(u"C01"_s);
    EXPECT_EQ(usable(), u"AMDP"_s);
    close();
    open(u"frmFSuppPreMoney"_s);
    EXPECT_EQ(usable(), QString());
}

// The rights row is read at a tree click; Add, Modify and a delete keep what it read, and
// Print stays on its right while adding and modifying.
TEST_F(PrepaymentWindows, TheCustomersModesKeepTheRightsTheTreeClickRead)
{
    open(u"frmFCustPreMoney"_s);
    choose(u"C01"_s);
    ASSERT_EQ(usable(), u"AMDP"_s);
    qe::test::execute(u"update T_SRight set F_AddRight = 0, F_PrintRight = 0 "
                      "where F_ModuleID = 'Fap004'"_s);
    click(Command::Add);
    EXPECT_EQ(usable(), u"SCP"_s);
    click(Command::Null);
    EXPECT_EQ(usable(), u"MD"_s);
    qe::test::execute(u"update T_SRight set F_AddRight = 1, F_PrintRight = 1 "
                      "where F_ModuleID = 'Fap004'"_s);
    click(Command::Update);
    EXPECT_EQ(usable(), u"SC"_s);
    click(Command::Null);
    EXPECT_EQ(usable(), u"AMDP"_s);
    qe::test::execute(u"update T_SRight set F_AddRight = 0 where F_ModuleID = 'Fap004'"_s);
    grid().setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    ASSERT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(usable(), u"AMDP"_s);
}

// Each row's currency list is read when the row is filled or appended, so a currency stored
// after the window opened is offered.
TEST_F(PrepaymentWindows, ACustomerRowOffersTheCurrenciesStoredWhenItIsFilled)
{
    open(u"frmFCustPreMoney"_s);
    qe::test::execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                      "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values "
                      "('EUR', '欧元', 8, 0)"_s);
    choose(u"C01"_s);
    click(Command::Add);
    qe::test::execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                      "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values "
                      "('JPY', '日元', 0.05, 0)"_s);
    window->button(u"cmdAdd"_s).click();
    ASSERT_EQ(grid().maxRows(), 3);
    const QStringList lists[] = {{u"RMB"_s, u"USD"_s, u"EUR"_s},
                                 {u"RMB"_s, u"USD"_s, u"EUR"_s},
                                 {u"RMB"_s, u"USD"_s, u"EUR"_s, u"JPY"_s}};
    for (int row = 1; row <= 3; ++row) {
        QStringList offered = grid().cells().formatAt(row, 2).items;
        offered.sort();
        QStringList expected = lists[row - 1];
        expected.sort();
        EXPECT_EQ(offered, expected) << row;
    }
}

TEST_F(PrepaymentWindows, ACustomerSaveChecksEveryRowInOrder)
{
    struct Case {
        QString order, currency, amount, date, message;
        qe::ui::Icon icon = qe::ui::Icon::Information;
        QString title = u"Quennick软件"_s;
    } cases[] = {
        {QString(100, u'X'), u"RMB"_s, u"1"_s, u"2026-01-05"_s, u"客户订单号最多允许99个字符！"_s,
         qe::ui::Icon::None, QString()},
        {u"PO-9"_s, u"RMB"_s, u"1"_s, u"2026-01-05"_s, u"客户代号或订单号不存在，请重新输入！"_s},
        {u""_s, u"RMB"_s, u"1"_s, u"2026-01-05"_s, u"客户代号或订单号不存在，请重新输入！"_s},
        {u"PO-2"_s, u""_s, u"1"_s, u"2026-01-05"_s, u"币别不允许为空，请重新输入！"_s},
        {u"PO-2"_s, u"RMB"_s, u""_s, u"2026-01-05"_s, u"预付款不允许为空，请重新输入！"_s},
        {u"PO-2"_s, u"RMB"_s, u"1x"_s, u"2026-01-05"_s, u"预付款必须是合法的数字！"_s},
        {u"PO-2"_s, u"RMB"_s, u"0"_s, u"2026-01-05"_s, u"预付款必须大于0！"_s},
        {u"PO-2"_s, u"RMB"_s, u"1"_s, u""_s, u"预付款日不允许为空，请重新输入！"_s},
        {u"PO-2"_s, u"RMB"_s, u"1"_s, u"2026-02-30"_s, u"预付款日必须是合法的日期！"_s},
        {u"PO-1"_s, u"RMB"_s, u"1"_s, u"2026-01-05"_s, u"记录重复，请修改"_s},
    };
    open(u"frmFCustPreMoney"_s);
    for (const Case &c : cases) {
        choose(u"C01"_s);
        click(Command::Add);
        ASSERT_EQ(grid().maxRows(), 2);
        EXPECT_TRUE(grid().isCellLocked(1, 1));
        for (int col = 1; col <= 4; ++col)
            grid().setText(2, col, QStringList{c.order, c.currency, c.amount, c.date}[col - 1]);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        if (!messages.messages().isEmpty()) {
            EXPECT_EQ(messages.messages()[0].icon, c.icon) << c.message.toStdString();
            EXPECT_EQ(messages.messages()[0].title, c.title) << c.message.toStdString();
        }
        EXPECT_EQ(window->windowMode(), WindowMode::Adding) << c.message.toStdString();
        click(Command::Null);
    }
    EXPECT_EQ(stored(u"select group_concat(F_COrderNo) from T_FCustPreMoney"_s), u"PO-1"_s);
}

TEST_F(PrepaymentWindows, ACustomerSaveWritesTheWholeListAndDeleteTakesARow)
{
    open(u"frmFCustPreMoney"_s);
    choose(u"C01"_s);
    click(Command::Add);
    // A stored row cannot be removed with the line button.
    grid().setActiveCell(1, 1);
    window->button(u"cmdDel"_s).click();
    EXPECT_EQ(grid().maxRows(), 2);
    for (int col = 1; col <= 4; ++col)
        grid().setText(2, col,
                       QStringList{u"PO-2"_s, u"USD"_s, u"12.5"_s, u"2026-01-09"_s}[col - 1]);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select group_concat(concat_ws('|', F_COrderNo, F_CurrencyID, F_PreMoney, "
                     "F_PayDate) order by F_COrderNo) from T_FCustPreMoney"_s),
              u"PO-1|RMB|100|2026-01-02,PO-2|USD|12.5|2026-01-09"_s);
    ASSERT_EQ(grid().maxRows(), 2);

    grid().setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), u"您确实需要删除您所选的记录吗？"_s);
    EXPECT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(stored(u"select group_concat(F_COrderNo) from T_FCustPreMoney"_s), u"PO-2"_s);
}

// A pay day typed in the workstation's short form is the day it names, on a Chinese and on a
// US workstation alike: the supplier's row takes it as typed, and both saves store that day.
TEST_F(PrepaymentWindows, APayDayTypedInTheWorkstationsShortFormIsTheDayItNames)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const QString typed = workstation.toString(QDate(2026, 1, 9), QLocale::ShortFormat);
        qe::test::execute(u"delete from T_FCustPreMoney where F_COrderNo = 'PO-2';"
                          "delete from T_FSuppPreMoney where F_PurNo = 2026010102"_s);
        open(u"frmFCustPreMoney"_s);
        choose(u"C01"_s);
        click(Command::Add);
        for (int col = 1; col <= 4; ++col)
            grid().setText(2, col, QStringList{u"PO-2"_s, u"USD"_s, u"12.5"_s, typed}[col - 1]);
        messages.clear();
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(u"select date_format(F_PayDate, '%Y-%m-%d') from T_FCustPreMoney "
                         "where F_COrderNo = 'PO-2'"_s),
                  u"2026-01-09"_s);

        open(u"frmFSuppPreMoney"_s);
        choose(u"S01"_s);
        click(Command::Update);
        window->button(u"cmdAdd"_s).click();
        for (int col = 1; col <= 3; ++col)
            grid().setText(2, col, QStringList{u"2026010102"_s, u"RMB-人民币"_s, u"8"_s}[col - 1]);
        messages.clear();
        qe::test::typeIntoCell(grid(), 2, 4, typed);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(grid().text(2, 4), typed);
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(u"select date_format(F_PayDate, '%Y-%m-%d') from T_FSuppPreMoney "
                         "where F_PurNo = 2026010102"_s),
                  u"2026-01-09"_s);
    });
}

TEST_F(PrepaymentWindows, ASupplierOrderIsCheckedAgainstItsKindAsTyped)
{
    open(u"frmFSuppPreMoney"_s);
    // The last supplier of the list stands first: the outsourcing processor is node 4 only
    // when it is the sole one of its kind; here the purchase supplier comes first.
    choose(u"S02"_s);
    EXPECT_EQ(window->label(u"Label1"_s).text(), u"外发厂商编号"_s);
    EXPECT_EQ(grid().column(1).header, u"外发单号"_s);
    EXPECT_EQ(grid().maxRows(), 0);
    click(Command::Update);
    window->button(u"cmdAdd"_s).click();
    struct Case {
        int col;
        QString typed, message;
    } cases[] = {
        {1, u"2026010101"_s, u"没有您输入的外发单号，请重新输入"_s},
        {1, u"2026020201"_s, {}},
        {3, u"abc"_s, u"输入数据类型不正确"_s},
        {3, u"-5"_s, u"预付款不能小于或等于0 "_s},
        {4, u"2026-13-01"_s, u"输入日期格式不正确"_s},
    };
    for (const Case &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(grid(), 1, c.col, c.typed);
        EXPECT_EQ(messages.texts().value(0), c.message) << c.typed.toStdString();
        EXPECT_EQ(grid().text(1, c.col), c.message.isEmpty() ? c.typed : QString());
    }
    window->button(u"cmdAdd"_s).click();
    messages.clear();
    qe::test::typeIntoCell(grid(), 2, 1, u"2026020201"_s);
    EXPECT_EQ(messages.texts().value(0), u"采购单号/外发单号 已经存在，不能重复！"_s);
}

// A function catalogue emptied while prepayments are modified, or left naming other windows
// only, leaves Modify and Print on their rights once the modify ends, by a cancel or a save.
TEST_F(PrepaymentWindows, AModifyEndedOverACatalogueWithoutTheWindowKeepsTheSuppliersButtons)
{
    const QString changes[] = {u"delete from T_SModule"_s,
                               u"update T_SModule set F_Forms = 'frmFSuppPreMoney2'"_s};
    for (const QString &change : changes)
    for (Command end : {Command::Null, Command::Save}) {
        SCOPED_TRACE(change.toStdString() + " " + std::to_string(int(end)));
        qe::test::execute(u"delete from T_SModule"_s);
        qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                          "('Fap005', '供应商预付款', 'frmFSuppPreMoney')"_s);
        open(u"frmFSuppPreMoney"_s);
        choose(u"S01"_s);
        ASSERT_EQ(usable(), u"MP"_s);
        click(Command::Update);
        ASSERT_EQ(usable(), u"SC"_s);
        qe::test::execute(change);
        click(end);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(usable(), u"MP"_s);
        close();
    }
}

// With the catalogue still there, the end of a modify reads the rights row again: a modify
// right taken away meanwhile leaves Modify off, and the rights read before are not kept.
TEST_F(PrepaymentWindows, ARightsRowChangedDuringAModifyDecidesTheButtonsAfterIt)
{
    open(u"frmFSuppPreMoney"_s);
    choose(u"S01"_s);
    ASSERT_EQ(usable(), u"MP"_s);
    click(Command::Update);
    ASSERT_EQ(usable(), u"SC"_s);
    qe::test::execute(u"update T_SRight set F_ModifyRight = 0 where F_ModuleID = 'Fap005'"_s);
    click(Command::Null);
    EXPECT_EQ(usable(), u"P"_s);
}

TEST_F(PrepaymentWindows, ASupplierSaveRewritesTheStoredRowOverItsOldOrderAndAddsTheNew)
{
    open(u"frmFSuppPreMoney"_s);
    choose(u"S01"_s);
    ASSERT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().text(1, 2), u"USD-美元"_s);
    EXPECT_EQ(grid().text(1, 3), u"50."_s);
    click(Command::Update);
    grid().setText(1, 1, u"2026010102"_s);
    window->button(u"cmdAdd"_s).click();
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"厂商编号不能为空，请输入"_s});
    for (int col = 1; col <= 4; ++col)
        grid().setText(
            2, col,
            QStringList{u"2026010101"_s, u"RMB-人民币"_s, u"8"_s, u"2026-01-04"_s}[col - 1]);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select group_concat(concat_ws('|', F_PurNo, F_CurrencyID, F_PreMoney) "
                     "order by F_PurNo) from T_FSuppPreMoney"_s),
              u"2026010101|RMB|8,2026010102|USD|50"_s);
}

TEST_F(PrepaymentWindows, ASupplierSavePassesOverANewOrderStoredMeanwhile)
{
    qe::test::execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo) values (2026010103, 'S01')"_s);
    open(u"frmFSuppPreMoney"_s);
    choose(u"S01"_s);
    click(Command::Update);
    for (const QString &order : {u"2026010102"_s, u"2026010103"_s}) {
        window->button(u"cmdAdd"_s).click();
        const int row = grid().maxRows();
        for (int col = 1; col <= 4; ++col)
            grid().setText(row, col,
                           QStringList{order, u"RMB-人民币"_s, u"9"_s, u"2026-01-04"_s}[col - 1]);
    }
    // Another workstation stores a prepayment on the first new order before this one saves.
    qe::test::execute(u"insert into T_FSuppPreMoney values "
                      "('S01', 2026010102, 'USD', 1, '2026-01-05')"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select group_concat(concat_ws('|', F_PurNo, F_CurrencyID, F_PreMoney) "
                     "order by F_PurNo) from T_FSuppPreMoney"_s),
              u"2026010101|USD|50,2026010102|USD|1,2026010103|RMB|9"_s);
}

TEST_F(PrepaymentWindows, ASupplierRowIsSavedOverTheOrderItWasShownWith)
{
    open(u"frmFSuppPreMoney"_s);
    choose(u"S01"_s);
    ASSERT_EQ(grid().maxRows(), 1);
    // Another workstation stores a prepayment on a lower order after the grid was filled, so
    // the list read again at Modify no longer starts with the row the grid shows.
    qe::test::execute(u"insert into T_FSuppPreMoney values "
                      "('S01', 2026010100, 'RMB', 5, '2026-01-01')"_s);
    click(Command::Update);
    grid().setText(1, 3, u"70"_s);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select group_concat(concat_ws('|', F_PurNo, F_CurrencyID, F_PreMoney) "
                     "order by F_PurNo) from T_FSuppPreMoney"_s),
              u"2026010100|RMB|5,2026010101|USD|70"_s);
    // A second save of the same rows finds them again under the orders now stored.
    click(Command::Update);
    grid().setText(1, 1, u"2026010102"_s);
    click(Command::Save);
    click(Command::Update);
    grid().setText(1, 3, u"71"_s);
    click(Command::Save);
    EXPECT_EQ(stored(u"select group_concat(concat_ws('|', F_PurNo, F_PreMoney) order by F_PurNo) "
                     "from T_FSuppPreMoney"_s),
              u"2026010100|5,2026010102|71"_s);
}

// A stored row another workstation removed during the modify stops the save silently, and
// nothing is written.
TEST_F(PrepaymentWindows, ASupplierSaveOverARowRemovedMeanwhileEndsSilently)
{
    open(u"frmFSuppPreMoney"_s);
    choose(u"S01"_s);
    ASSERT_EQ(grid().maxRows(), 1);
    click(Command::Update);
    grid().setText(1, 3, u"70"_s);
    qe::test::execute(u"delete from T_FSuppPreMoney"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(stored(u"select count(*) from T_FSuppPreMoney"_s), u"0"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
}

TEST_F(PrepaymentWindows, TheOrderHeaderFollowsTheSupplierCaptionOnlyOnceItChanges)
{
    // The last supplier listed, a purchase supplier, is the one opening shows: the caption
    // keeps its designed text.
    qe::test::execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) "
                      "values ('S03', '丙', '丙公司', 1)"_s);
    open(u"frmFSuppPreMoney"_s);
    ASSERT_EQ(window->label(u"lblProviderNo"_s).text(), u"S03"_s);
    EXPECT_EQ(grid().column(1).header, u"厂商单号"_s);
    const std::pair<QString, QString> cases[] = {
        {u"S01"_s, u"厂商单号"_s}, {u"S02"_s, u"外发单号"_s}, {u"S01"_s, u"采购单号"_s}};
    for (const auto &[node, header] : cases) {
        choose(node);
        EXPECT_EQ(grid().column(1).header, header) << node.toStdString();
    }
}

} // namespace

// A click beside the partners shows the chosen partner's prepayments again, as a click on it does.
TEST_F(PrepaymentWindows, AClickBesideThePartnersShowsTheChosenPartnerAgain)
{
    const struct {
        QString form, node;
    } cases[] = {{u"frmFCustPreMoney"_s, u"C01"_s}, {u"frmFSuppPreMoney"_s, u"S01"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        open(c.form);
        qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
            window->tree(), window->tree().findText(c.node));
        EXPECT_EQ(grid().maxRows(), 1);
        close();
    }
}
