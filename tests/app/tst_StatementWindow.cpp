#include "app/finance/FinWindows.h"
#include "app/finance/StatementWindow.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/TreeClicks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using finapp::StatementWindow;
using frame::WindowMode;
using toolbar::Command;

using namespace Qt::StringLiterals;

namespace {

// One receivable statement of customer C01 and two payable statements (an outsourcing
// supplier's and one of a supplier missing from the master), with lines in the national
// currency and in dollars at 7.
class StatementWindows : public qe::test::WindowTest<StatementWindow> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        finapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"T_FShouldReceiveh", "T_FShouldReceivei", "T_FShouldReceives",
                               "T_FShouldReceivev", "T_FShouldPayh", "T_FShouldPayi",
                               "T_FShouldPays", "T_FShouldPayv", "T_SCurrency", "T_BCustom",
                               "T_CProvider", "T_SModule", "T_SRight"});
        qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                          "('Fap006', '应收', 'frmFShouldReceive'), "
                          "('Fap007', '应付', 'frmFShouldPay')"_s);
        qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                          "F_ModifyRight, F_PrintRight) values ('U1', 'Fap006', 1, 1, 1), "
                          "('U1', 'Fap007', 1, 1, 0)"_s);
        qe::test::execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                          "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values "
                          "('RMB', '人民币', 1, 1), ('USD', '美元', 7.00004, 0)"_s);
        qe::test::execute(u"insert into T_BCustom (F_CustNo, F_CustName) values ('C01', '丙')"_s);
        qe::test::execute(
            u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('S02', '乙', 2)"_s);
        qe::test::execute(u"insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_CustNo, "
                          "F_CurrencyID, F_SumPrice, F_MustPay, F_PayOK) values "
                          "(20260105001, '2026-01-05', 'C01', 'USD', 150, 150, 2)"_s);
        qe::test::execute(u"insert into T_FShouldReceivei (F_AccNo, F_OutNo, F_ProdNo, "
                          "F_ItemNo, F_Qty, F_CurrencyID, F_Price, F_Value, F_PaySumPrice) "
                          "values (20260105001, 20260105001, 0, 'I1', 0, 'RMB', 0, 100, 10), "
                          "(20260105001, 20260105002, 7, 'I2', 2, 'USD', 5, 10, 0)"_s);
        qe::test::execute(u"insert into T_FShouldReceives (F_AccNo, F_OutbkNo, F_ProdNo, "
                          "F_ItemNo, F_CurrencyID, F_Value) values "
                          "(20260105001, 20260106001, 0, 'I1', 'RMB', 20)"_s);
        qe::test::execute(u"insert into T_FShouldReceivev values "
                          "(20260105001, 1, '运费', 5, 'RMB', 1, '')"_s);
        qe::test::execute(u"insert into T_FShouldPayh (F_AccNo, F_PayDate, F_ProviderNo, "
                          "F_CurrencyID, F_PayOK) values (20260110001, '2026-01-10', 'S02', "
                          "'RMB', 2), (20260110002, '2026-01-10', 'S01', 'RMB', 2)"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    QString text(const QString &label) const { return window->label(label).text(); }
    // The shown statement's number: the payables name its label otherwise than the receivables.
    QString shownNumber() const
    {
        return text(window->objectName() == u"frmFShouldPay"_s ? u"lblAccno"_s : u"lblAccNo"_s);
    }
    QString stored(const QString &sql) { return qe::test::scalar(sql).toString(); }
};

// Each window names its statement-number label as its design does.
TEST_F(StatementWindows, TheNumberLabelHasItsWindowsName)
{
    const struct {
        QString form, name, notName;
    } cases[] = {{u"frmFShouldReceive"_s, u"lblAccNo"_s, u"lblAccno"_s},
                 {u"frmFShouldPay"_s, u"lblAccno"_s, u"lblAccNo"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        open(c.form);
        auto *number = window->findChild<QLabel *>(c.name);
        ASSERT_TRUE(number);
        EXPECT_FALSE(number->text().isEmpty());
        EXPECT_FALSE(window->findChild<QLabel *>(c.notName));
        close();
    }
}

// A root reads the shown statement's lines again, its header staying; so does a supplier's
// node of the payables, while a customer's node keeps what is shown.
TEST_F(StatementWindows, ARootOrSupplierClickReadsTheShownStatementsLinesAgain)
{
    const struct {
        QString form, node, addLine;
        bool reloads;
    } cases[] = {
        {u"frmFShouldReceive"_s, u"  所有客户的帐款单号"_s,
         u"insert into T_FShouldReceivei (F_AccNo, F_OutNo, F_ProdNo, F_ItemNo) values "
         "(20260105001, 20260105003, 0, 'I3')"_s,
         true},
        {u"frmFShouldReceive"_s, u"C01(丙)"_s,
         u"insert into T_FShouldReceivei (F_AccNo, F_OutNo, F_ProdNo, F_ItemNo) values "
         "(20260105001, 20260105003, 0, 'I3')"_s,
         false},
        {u"frmFShouldPay"_s, u"  所有采购厂商的帐款单号"_s,
         u"insert into T_FShouldPayi (F_AccNo, F_ItemINo, F_PurNo, F_ItemNo) values "
         "(20260110001, 20260111001, 0, 'I3')"_s,
         true},
        {u"frmFShouldPay"_s, u"S02"_s,
         u"insert into T_FShouldPayi (F_AccNo, F_ItemINo, F_PurNo, F_ItemNo) values "
         "(20260110001, 20260111001, 0, 'I3')"_s,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.form + u' ' + c.node).toStdString());
        qe::test::clearTables({"T_FShouldReceivei", "T_FShouldPayi"});
        open(c.form);
        const QString number = shownNumber();
        ASSERT_FALSE(number.isEmpty());
        const int before = window->grid(0).maxRows();
        qe::test::execute(c.addLine);
        QTreeWidgetItem *node = window->tree().findText(c.node);
        ASSERT_TRUE(node);
        window->tree().selectNode(node);
        window->TreeviewClick();
        EXPECT_EQ(shownNumber(), number);
        EXPECT_EQ(window->currentNumber(), number);
        EXPECT_EQ(window->grid(0).maxRows(), before + (c.reloads ? 1 : 0));
        close();
    }
}

// The rights are read at opening and by Save and Cancel; a tree click in between keeps them.
TEST_F(StatementWindows, ATreeClickKeepsTheRightsReadAtOpening)
{
    const std::tuple<QString, QString, QString> windows[] = {
        {u"frmFShouldReceive"_s, u"Fap006"_s, u"MP"_s}, {u"frmFShouldPay"_s, u"Fap007"_s, u"M"_s}};
    for (const auto &[name, code, opened] : windows) {
        SCOPED_TRACE(name.toStdString());
        open(name);
        ASSERT_EQ(usable(), opened);
        qe::test::execute(u"update T_SRight set F_ModifyRight = 0, F_PrintRight = 0 "
                          "where F_ModuleID = '%1'"_s.arg(code));
        QTreeWidgetItem *statement = window->tree().findText(window->currentNumber());
        ASSERT_TRUE(statement);
        window->tree().selectNode(statement);
        window->TreeviewClick();
        EXPECT_EQ(usable(), opened);
        click(Command::Update);
        EXPECT_EQ(usable(), u"SC"_s);
        click(Command::Null);
        EXPECT_EQ(usable(), QString());
        close();
    }
}

TEST_F(StatementWindows, TheTreeListsStatementsByPartnerAndShowsTheFirst)
{
    open(u"frmFShouldReceive"_s);
    EXPECT_EQ(window->tree().node(2)->text(0), u"C01(丙)"_s);
    EXPECT_EQ(window->currentNumber(), u"20260105001"_s);
    EXPECT_EQ(text(u"lblCustName"_s), u"(丙)"_s);
    EXPECT_EQ(text(u"lblAccDate"_s), u"2026-01-05"_s);
    EXPECT_EQ(text(u"lblRecDate"_s), QString()); // the empty date
    EXPECT_EQ(text(u"lblPayOk"_s), u"未付清"_s);
    EXPECT_EQ(window->txtSumPrice().text(), u"0"_s);
    // The activation gave the statement the national currency.
    EXPECT_EQ(text(u"lblCurrencyID"_s), u"人民币"_s);
    const auto &goods = window->grid(0);
    ASSERT_EQ(goods.maxRows(), 2);
    EXPECT_EQ(QStringList({goods.text(1, 2), goods.text(1, 6), goods.text(1, 7), goods.text(1, 10),
                           goods.text(2, 2), goods.text(2, 7)}),
              QStringList({{}, {}, u"人民币"_s, u"10"_s, u"7"_s, u"美元"_s}));
    EXPECT_EQ(window->grid(2).text(1, 4), u"加收"_s);
    EXPECT_EQ(usable(), u"MP"_s);
    close();

    // A supplier of outsourcing stands under the second root and names the outsourcing
    // order column; the one missing from the master ends the listing.
    open(u"frmFShouldPay"_s);
    EXPECT_EQ(window->tree().nodeCount(), 4);
    EXPECT_EQ(window->tree().node(3)->parent(), window->tree().node(2));
    EXPECT_EQ(text(u"lblNo"_s), u"外发厂商"_s);
    EXPECT_EQ(window->grid(0).column(2).header, u"外发单号"_s);
    EXPECT_EQ(text(u"lblCustName"_s), u"(乙)"_s);
    EXPECT_EQ(usable(), u"M"_s); // no print right
    close();
}

// A statement shown names column 2 of both line grids after its partner's kind, and changes
// nothing else of the column: one a saved layout hid, and its width, stay as the layout left
// them.
TEST_F(StatementWindows, AStatementShownRenamesColumnTwoAndLeavesItsLayout)
{
    open(u"frmFShouldPay"_s);
    for (int kind : {0, 1}) {
        window->grid(kind).setColWidth(2, 21);
        window->grid(kind).setColHidden(2, true);
    }
    QTreeWidgetItem *node = window->tree().findText(u"20260110001"_s);
    ASSERT_TRUE(node);
    window->tree().selectNode(node);
    window->TreeviewClick();
    ASSERT_EQ(shownNumber(), u"20260110001"_s);
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(window->grid(kind).column(2).header, u"外发单号"_s);
        EXPECT_TRUE(window->grid(kind).column(2).hidden);
        EXPECT_EQ(window->grid(kind).column(2).width, 21);
    }
}

// The payables' remark takes typing from the opening, while the paid amount is locked as in
// view mode; the receivables lock both whenever they view. After the first cancel both windows
// lock both while viewing.
TEST_F(StatementWindows, TheRemarkIsOpenAtOpeningOnlyOnPayables)
{
    const std::pair<QString, bool> windows[] = {{u"frmFShouldPay"_s, true},
                                                {u"frmFShouldReceive"_s, false}};
    for (const auto &[name, openAtOpening] : windows) {
        SCOPED_TRACE(name.toStdString());
        open(name);
        auto *remark = window->findChild<QLineEdit *>(u"txtRemark"_s);
        ASSERT_NE(remark, nullptr);
        EXPECT_EQ(remark->isReadOnly(), !openAtOpening);
        EXPECT_TRUE(window->txtSumPrice().isReadOnly());
        click(Command::Update);
        EXPECT_FALSE(remark->isReadOnly());
        click(Command::Null);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_TRUE(remark->isReadOnly());
        EXPECT_TRUE(window->txtSumPrice().isReadOnly());
        close();
    }
}

// The partner's name stands in parentheses as the master holds it, blanks and all, in both
// windows.
TEST_F(StatementWindows, ThePartnersNameShowsAsTheMasterHoldsIt)
{
    const struct {
        QString stored, form, shown;
    } cases[] = {{u" 丙"_s, u"frmFShouldReceive"_s, u"( 丙)"_s},
                 {u" 乙"_s, u"frmFShouldPay"_s, u"( 乙)"_s},
                 {u" 丙 "_s, u"frmFShouldReceive"_s, u"( 丙 )"_s},
                 {u" 乙 "_s, u"frmFShouldPay"_s, u"( 乙 )"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString() + " '" + c.stored.toStdString() + "'");
        qe::test::execute(u"update T_BCustom set F_CustName = '%1'"_s.arg(c.stored));
        qe::test::execute(u"update T_CProvider set F_Name = '%1'"_s.arg(c.stored));
        open(c.form);
        EXPECT_EQ(text(u"lblCustName"_s), c.shown);
        close();
    }
}

// A line's note number is shown as the plain number it is, nought too; its order or batch
// number of nought shows empty. In both windows, on their goods and their return lines.
TEST_F(StatementWindows, ANoteNumberShowsPlainAndABatchOfNoughtEmpty)
{
    qe::test::execute(u"insert into T_FShouldReceivei (F_AccNo, F_OutNo, F_ProdNo, F_ItemNo) "
                      "values (20260105001, 0, 0, 'I9')"_s);
    qe::test::execute(u"insert into T_FShouldReceives (F_AccNo, F_OutbkNo, F_ProdNo, F_ItemNo) "
                      "values (20260105001, 0, 0, 'I9')"_s);
    qe::test::execute(u"insert into T_FShouldPayi (F_AccNo, F_ItemINo, F_PurNo, F_ItemNo) "
                      "values (20260110001, 0, 0, 'I9')"_s);
    qe::test::execute(u"insert into T_FShouldPays (F_AccNo, F_BackNo, F_PurNo, F_ItemNo) "
                      "values (20260110001, 0, 0, 'I9')"_s);
    for (const QString &name : {u"frmFShouldReceive"_s, u"frmFShouldPay"_s}) {
        open(name);
        for (int kind : {0, 1}) {
            QStringList shown;
            const auto &lines = window->grid(kind);
            for (int row = 1; row <= lines.maxRows(); ++row)
                shown.append(lines.text(row, 1) + u'|' + lines.text(row, 2));
            EXPECT_TRUE(shown.contains(u"0|"_s))
                << name.toStdString() << " " << kind << " " << shown.join(u' ').toStdString();
        }
        close();
    }
}

// Every statement shown is settled in the national currency: one picked in the tree after
// the activation is given it too, in both statement windows.
TEST_F(StatementWindows, AStatementPickedInTheTreeTakesTheNationalCurrency)
{
    qe::test::execute(u"insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_CustNo, "
                      "F_CurrencyID, F_PayOK) values (20260107001, '2026-01-07', 'C01', 'USD', 2)"_s);
    qe::test::execute(u"insert into T_FShouldPayh (F_AccNo, F_PayDate, F_ProviderNo, "
                      "F_CurrencyID, F_PayOK) values (20260109001, '2026-01-09', 'S02', 'USD', 2)"_s);
    // The newest statement of the first partner shows first; the older one is picked.
    const struct {
        QString form;
        QString table;
        QString number;
    } cases[] = {{u"frmFShouldReceive"_s, u"T_FShouldReceiveh"_s, u"20260105001"_s},
                 {u"frmFShouldPay"_s, u"T_FShouldPayh"_s, u"20260109001"_s}};
    for (const auto &c : cases) {
        open(c.form);
        QTreeWidgetItem *node = nullptr;
        for (int n = 1; n <= window->tree().nodeCount() && !node; ++n)
            if (window->tree().node(n)->text(0) == c.number)
                node = window->tree().node(n);
        ASSERT_NE(node, nullptr) << c.form.toStdString();
        ASSERT_NE(window->currentNumber(), c.number) << c.form.toStdString();
        window->tree().selectNode(node);
        window->TreeviewClick();
        EXPECT_EQ(window->currentNumber(), c.number) << c.form.toStdString();
        EXPECT_EQ(text(u"lblCurrencyID"_s), u"人民币"_s) << c.form.toStdString();
        EXPECT_EQ(stored(u"select F_CurrencyID from %1 where F_AccNo = %2"_s.arg(c.table, c.number)),
                  u"RMB"_s)
            << c.form.toStdString();
        close();
    }
}

// A currency added or renamed on another workstation while the window is open: the lines
// shown afterwards name it as it is stored now, and the settlement takes its rate.
TEST_F(StatementWindows, ACurrencyAddedOrRenamedSinceOpeningShowsByItsStoredName)
{
    qe::test::execute(u"insert into T_FShouldPayi (F_AccNo, F_ItemINo, F_PurNo, F_ItemNo, "
                      "F_CurrencyID, F_Value) values "
                      "(20260110001, 20260111001, 0, 'I1', 'EUR', 1), "
                      "(20260110001, 20260111002, 0, 'I2', 'USD', 1)"_s);
    const struct {
        QString form, number, eurLine;
        int currencyColumn;
        QString settled; // the statement amount the settlement works out; empty: not settled
    } cases[] = {
        // (100 - 10) * 8 + 10 * 7 - 20 + 5
        {u"frmFShouldReceive"_s, u"20260105001"_s,
         u"update T_FShouldReceivei set F_CurrencyID = 'EUR' where F_OutNo = 20260105001"_s, 7,
         u"775"_s},
        {u"frmFShouldPay"_s, u"20260110001"_s, {}, 5, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        qe::test::execute(u"delete from T_SCurrency where F_CurrencyID = 'EUR'"_s);
        qe::test::execute(u"update T_SCurrency set F_CurrencyName = '美元' "
                          "where F_CurrencyID = 'USD'"_s);
        open(c.form);
        qe::test::execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                          "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values "
                          "('EUR', '欧元', 8, 0)"_s);
        qe::test::execute(u"update T_SCurrency set F_CurrencyName = '美金' "
                          "where F_CurrencyID = 'USD'"_s);
        if (!c.eurLine.isEmpty())
            qe::test::execute(c.eurLine);
        QTreeWidgetItem *node = window->tree().findText(c.number);
        ASSERT_TRUE(node);
        window->tree().selectNode(node);
        window->TreeviewClick();
        const auto &goods = window->grid(0);
        ASSERT_EQ(goods.maxRows(), 2);
        EXPECT_EQ(QStringList({goods.text(1, c.currencyColumn), goods.text(2, c.currencyColumn)}),
                  QStringList({u"欧元"_s, u"美金"_s}));
        if (!c.settled.isEmpty()) {
            click(Command::Update);
            window->button(u"cmdAccount"_s).click();
            EXPECT_EQ(text(u"lblSumPrice"_s), c.settled);
            click(Command::Null);
        }
        close();
    }
}

// A partner taken off the master after the tree was built: the supplier statement empties
// the number with the name, the customer statement keeps the number.
TEST_F(StatementWindows, APartnerNoLongerOnFileEmptiesTheNameAndOnPayablesTheNumber)
{
    const struct {
        QString form, master, key, number, shownNumber;
    } cases[] = {
        {u"frmFShouldReceive"_s, u"T_BCustom"_s, u"F_CustNo"_s, u"20260105001"_s, u"C01"_s},
        {u"frmFShouldPay"_s, u"T_CProvider"_s, u"F_ProviderNo"_s, u"20260110001"_s, QString()},
    };
    for (const auto &c : cases) {
        open(c.form);
        QTreeWidgetItem *node = nullptr;
        for (int n = 1; n <= window->tree().nodeCount() && !node; ++n)
            if (window->tree().node(n)->text(0) == c.number)
                node = window->tree().node(n);
        ASSERT_NE(node, nullptr) << c.form.toStdString();
        qe::test::execute(u"delete from %1"_s.arg(c.master));
        window->tree().selectNode(node);
        window->TreeviewClick();
        EXPECT_EQ(window->currentNumber(), c.number) << c.form.toStdString();
        EXPECT_EQ(text(u"lblCustNo"_s), c.shownNumber) << c.form.toStdString();
        EXPECT_EQ(text(u"lblCustName"_s), QString()) << c.form.toStdString();
        close();
    }
}

TEST_F(StatementWindows, SettlementCountsEveryLineAtItsRateAndSaveStoresItWhole)
{
    open(u"frmFShouldReceive"_s);
    click(Command::Update);
    ASSERT_EQ(window->windowMode(), WindowMode::Modifying);
    window->button(u"cmdAdd"_s).click();
    auto &charges = window->grid(2);
    ASSERT_EQ(charges.maxRows(), 2);
    qe::test::typeIntoCell(charges, 2, 1, u"折让"_s);
    qe::test::typeIntoCell(charges, 2, 2, u"1"_s);
    qe::test::typeIntoCell(charges, 2, 3, u"美元"_s);
    qe::test::typeIntoCell(charges, 2, 4, u"冲减"_s);
    window->button(u"cmdAccount"_s).click();
    // (100 - 10) + 10 * 7 - 20 + 5 - 1 * 7
    EXPECT_EQ(text(u"lblSumPrice"_s), u"138"_s);
    EXPECT_EQ(text(u"lblMustPay"_s), u"138"_s);
    window->txtSumPrice().setText(u"38.5"_s);
    EXPECT_EQ(text(u"lblMustPay"_s), u"99.5"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select concat_ws('|', F_SumPrice, F_MustPay, F_PayOK) "
                     "from T_FShouldReceiveh"_s),
              u"138|99.5|2"_s);
    EXPECT_EQ(stored(u"select group_concat(concat_ws('|', F_No, F_Name, F_CurrencyID, F_Sort) "
                     "order by F_No separator ' ') from T_FShouldReceivev"_s),
              u"1|运费|RMB|1 2|折让|USD|2"_s);
    EXPECT_EQ(text(u"lblPayOk"_s), u"未付清"_s);
}

// A settlement to an amount below nought refuses the amount paid it puts back to nought: once
// when the amount paid was nought already, twice when putting it back was a change of its own.
TEST_F(StatementWindows, ASettlementBelowNoughtRefusesThePaidAmountOnceOrTwice)
{
    const std::pair<QString, int> cases[] = {{u"1"_s, 2}, {u"0"_s, 1}};
    for (const auto &[paid, told] : cases) {
        SCOPED_TRACE(paid.toStdString());
        open(u"frmFShouldReceive"_s);
        click(Command::Update);
        window->txtSumPrice().setText(paid);
        window->button(u"cmdAdd"_s).click();
        auto &charges = window->grid(2);
        qe::test::typeIntoCell(charges, 2, 1, u"折让"_s);
        qe::test::typeIntoCell(charges, 2, 2, u"200"_s);
        qe::test::typeIntoCell(charges, 2, 3, u"人民币"_s);
        qe::test::typeIntoCell(charges, 2, 4, u"冲减"_s);
        messages.clear();
        window->button(u"cmdAccount"_s).click();
        // (100 - 10) + 10 * 7 - 20 + 5 - 200
        EXPECT_EQ(text(u"lblSumPrice"_s), u"-55"_s);
        EXPECT_EQ(window->txtSumPrice().text(), u"0"_s);
        EXPECT_EQ(messages.texts(),
                  QStringList(told, u"输入数据不能大于 帐款金额  或小于 0，请重新输入"_s));
        click(Command::Null);
        close();
    }
}

// The report panel that Print showed stays shown when a statement's modify starts.
TEST_F(StatementWindows, TheReportPanelStaysShownWhenAModifyStarts)
{
    qe::test::execute(u"update T_SRight set F_PrintRight = 1"_s);
    for (const QString &name : {u"frmFShouldReceive"_s, u"frmFShouldPay"_s}) {
        SCOPED_TRACE(name.toStdString());
        open(name);
        auto *panel = window->findChild<QWidget *>(u"Picture1"_s);
        click(Command::Print);
        ASSERT_TRUE(panel->isVisibleTo(window.data()));
        click(Command::Update);
        ASSERT_EQ(window->windowMode(), WindowMode::Modifying);
        EXPECT_TRUE(panel->isVisibleTo(window.data()));
        close();
    }
}

TEST_F(StatementWindows, EntryAndSaveChecksSayTheirMessageAndWriteNothing)
{
    // A refused amount paid goes back to nought at once; a refused charge line stops the save.
    struct Case {
        QString paid, name, amount, message;
        bool saves;
    } cases[] = {
        {u"x"_s, u"运费"_s, u"5"_s, u"输入数据类型不正确，请重新输入"_s, false},
        {u"151"_s, u"运费"_s, u"5"_s, u"输入数据不能大于 帐款金额  或小于 0，请重新输入"_s, false},
        {u"1"_s, u""_s, u"5"_s, u"项次不能为空"_s, true},
        {u"1"_s, u"运费"_s, u"0"_s, u"输入的金额不能小于0"_s, true},
    };
    for (const Case &c : cases) {
        open(u"frmFShouldReceive"_s);
        click(Command::Update);
        messages.clear();
        window->txtSumPrice().setText(c.paid);
        window->grid(2).setText(1, 1, c.name);
        window->grid(2).setText(1, 2, c.amount);
        if (c.saves)
            click(Command::Save);
        else
            EXPECT_EQ(window->txtSumPrice().text(), u"0"_s);
        EXPECT_EQ(messages.texts().value(0), c.message);
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << c.message.toStdString();
        click(Command::Null);
        close();
    }
    EXPECT_EQ(stored(u"select concat_ws('|', F_SumPrice, F_MustPay) from T_FShouldReceiveh"_s),
              u"150|150"_s);
}

// A line is appended after a last line with a name, blanks counting as one; after a last line
// without a name the append is refused.
TEST_F(StatementWindows, AChargeLineIsAppendedOnlyAfterANamedLine)
{
    struct Case {
        QString lastName;
        int rows;
        QStringList said;
    } cases[] = {
        {u"运费"_s, 2, {}},
        {u"  "_s, 2, {}},
        {u""_s, 1, {u"上一行不能为空，请输入完整"_s}},
    };
    for (const Case &c : cases) {
        open(u"frmFShouldReceive"_s);
        click(Command::Update);
        auto &charges = window->grid(2);
        ASSERT_EQ(charges.maxRows(), 1);
        charges.setText(1, 1, c.lastName);
        messages.clear();
        window->button(u"cmdAdd"_s).click();
        EXPECT_EQ(charges.maxRows(), c.rows) << c.lastName.toStdString();
        EXPECT_EQ(messages.texts(), c.said) << c.lastName.toStdString();
        click(Command::Null);
        close();
    }
}

TEST_F(StatementWindows, AFailedChargeLineLeavesTheHeaderAsItWas)
{
    open(u"frmFShouldPay"_s);
    click(Command::Update);
    window->button(u"cmdAdd"_s).click();
    auto &charges = window->grid(2);
    charges.setText(1, 1, QString(300, u'长'));
    charges.setText(1, 2, u"3"_s);
    charges.setText(1, 3, u"人民币"_s);
    charges.setText(1, 4, u"加收"_s);
    window->txtSumPrice().setText(u"0"_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts().value(0), u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    EXPECT_EQ(stored(u"select concat_ws('|', F_PayOK, (select count(*) from T_FShouldPayv)) "
                     "from T_FShouldPayh where F_AccNo = 20260110001"_s),
              u"2|0"_s);
}

// A save of a statement another workstation deleted during the modify ends silently, writes
// none of its charge lines and stays modifying.
TEST_F(StatementWindows, ASaveOfAStatementDeletedMeanwhileEndsSilentlyAndWritesNothing)
{
    const std::pair<QString, QString> windows[] = {{u"frmFShouldReceive"_s, u"Receive"_s},
                                                   {u"frmFShouldPay"_s, u"Pay"_s}};
    for (const auto &[name, kind] : windows) {
        const QString lines = u"select count(*) from T_FShould%1v"_s.arg(kind);
        const QString before = stored(lines);
        open(name);
        click(Command::Update);
        window->button(u"cmdAdd"_s).click();
        auto &charges = window->grid(2);
        const int row = charges.maxRows();
        charges.setText(row, 1, u"折让"_s);
        charges.setText(row, 2, u"1"_s);
        charges.setText(row, 3, u"人民币"_s);
        charges.setText(row, 4, u"冲减"_s);
        window->txtSumPrice().setText(u"0"_s);
        qe::test::execute(u"delete from T_FShould%1h where F_AccNo = %2"_s.arg(
            kind, shownNumber()));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList()) << name.toStdString();
        EXPECT_EQ(stored(lines), before) << name.toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << name.toStdString();
        close();
    }
}

TEST_F(StatementWindows,
       ACurrencyChosenFillsTheEmptyCellsBelowAndWithoutStatementsNothingIsModified)
{
    open(u"frmFShouldReceive"_s);
    click(Command::Update);
    auto &charges = window->grid(2);
    charges.setMaxRows(4);
    charges.setText(3, 3, u"人民币"_s);
    qe::test::typeIntoCell(charges, 1, 3, u"美元"_s);
    EXPECT_EQ(QStringList({charges.text(2, 3), charges.text(3, 3), charges.text(4, 3)}),
              QStringList({u"美元"_s, u"人民币"_s, u"美元"_s}));
    close();

    // Without statements Modify stays usable with the modify right and answers that there is
    // nothing to modify; the window stays viewing.
    qe::test::clearTables({"T_FShouldReceiveh", "T_FShouldPayh"});
    const std::pair<QString, int> windows[] = {{u"frmFShouldReceive"_s, 1},
                                               {u"frmFShouldPay"_s, 2}};
    for (const auto &[name, roots] : windows) {
        open(name);
        EXPECT_EQ(window->tree().nodeCount(), roots) << name.toStdString();
        EXPECT_TRUE(usable().contains(u'M')) << name.toStdString();
        messages.clear();
        click(Command::Update);
        EXPECT_EQ(messages.texts(), QStringList{u"没有可以修改的记录"_s}) << name.toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << name.toStdString();
        close();
    }
}

} // namespace

// A click beside the statements shows the chosen statement again, as a click on it does.
TEST_F(StatementWindows, AClickBesideTheStatementsShowsTheChosenStatementAgain)
{
    for (const QString &form : {u"frmFShouldReceive"_s, u"frmFShouldPay"_s}) {
        SCOPED_TRACE(form.toStdString());
        open(form);
        const QString number = window->currentNumber();
        qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
            window->tree(), window->tree().findText(number));
        EXPECT_EQ(shownNumber(), number);
        close();
    }
}
