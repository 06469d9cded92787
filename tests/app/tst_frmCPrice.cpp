#include "app/engineering/frmQueryAllItemNo.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/PickerWindow.h"
#include "app/purchasing/frmCPrice.h"
#include "app/purchasing/frmQueryBywo.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/ItemPickerTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/Workstations.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using frame::WindowMode;
using purchapp::frmCPrice;
using toolbar::Command;

namespace {

std::string scalar(const QString &sql)
{
    return qe::test::scalar(sql).toString().toStdString();
}

std::string today()
{
    return scalar(QStringLiteral("select date_format(curdate(), '%Y%m%d')"));
}

// The quotation window for U1 (every right on Cap003) over supplier S1 (RMB, input tax I17
// at 17 %) and two purchase items.
class QuotationWindow : public qe::test::WindowTest<frmCPrice> {
protected:
    // The checker and approver stored ("checker|approver"), the names the labels show, and the
    // stored quotation shown.
    void expectSignOffsAsStored(const char *stored, const char *signers)
    {
        EXPECT_EQ(scalar(QStringLiteral("select concat(F_Checker, '|', F_Approve) from T_CPriceh")),
                  stored);
        EXPECT_EQ(window->fieldText(QStringLiteral("lblChecker")) + u'|' +
                      window->fieldText(QStringLiteral("lblApprove")),
                  QString::fromUtf8(signers));
        EXPECT_EQ(window->fieldText(QStringLiteral("lblPriceNo")).toStdString(),
                  scalar(QStringLiteral("select F_PriceNo from T_CPriceh")));
    }
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_CPriceh", "T_CPricei", "T_CItemPrice", "T_Ospp", "T_SItemNo",
                               "T_CProvider", "T_SCurrency", "T_Ovtg", "T_EItem", "T_Oscn",
                               "T_SModule", "T_SRight", "T_SLog", "T_SUser"});
        for (const char *sql : {
                 "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                 "('Cap003', '采购报价', 'frmCPrice')",
                 "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                 "F_ModifyRight, F_DeleteRight, F_PrintRight, F_AuditRight, F_ApprovedRight) "
                 "values ('U1', 'Cap003', 1, 1, 1, 1, 1, 1, 1)",
                 "insert into T_SUser (F_UserID, F_User, F_UserName) values ('U1', 'zs', '张三')",
                 "insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate) "
                 "values ('RMB', '人民币', 1)",
                 "insert into T_Ovtg (F_Code, F_Name, F_Rate, F_Category) values "
                 "('I17', '进项17', 17, 'I')",
                 "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort, "
                 "F_CurrencyID, F_VatGroupCode) values ('S1', '甲', '甲公司', 1, 'RMB', 'I17')",
                 "insert into T_EItem (F_ItemNo, F_ItemName, F_Unit, F_PurItem) values "
                 "('M1', '电阻', 'PCS', 1), ('M2', '电容', 'PCS', 1), ('M9', '停用料', 'PCS', 0)",
             })
            qe::test::execute(QString::fromUtf8(sql));
        logIn(QStringLiteral("U1"), QStringLiteral("张三"));
    }
    // Starts a quotation of supplier S1 with one line: 100 of M1 at 2.5, 10 % off.
    void startQuotation()
    {
        click(Command::Add);
        window->setFieldText(QStringLiteral("txtProviderNo"), QStringLiteral("S1"));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        auto &g = window->grid();
        qe::test::typeIntoCell(g, 1, 1, QStringLiteral("M1"));
        qe::test::typeIntoCell(g, 1, 7, QStringLiteral("100"));
        qe::test::typeIntoCell(g, 1, 10, QStringLiteral("2.5"));
        qe::test::typeIntoCell(g, 1, 12, QStringLiteral("10"));
    }
};

TEST_F(QuotationWindow, ALineComputesItsAmountsAndTheQuotationItsTotals)
{
    open();
    startQuotation();
    auto &g = window->grid();
    EXPECT_EQ(g.text(1, 3), QStringLiteral("电阻"));
    EXPECT_EQ(g.text(1, 16), QStringLiteral("17")) << "the supplier's tax group";
    EXPECT_EQ(g.text(1, 13), QStringLiteral("225"));
    EXPECT_EQ(g.text(1, 17), QStringLiteral("2.6325"));
    EXPECT_EQ(g.text(1, 18), QStringLiteral("263.25"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTotalBefore")), QStringLiteral("225"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTax")), QStringLiteral("38.25"));
    window->setFieldText(QStringLiteral("txtDisCount"), QStringLiteral("10"));
    window->setFieldText(QStringLiteral("txtgreight"), QStringLiteral("50"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTotal")), QStringLiteral("290.75"));

    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("M9"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("该物料已经取消，不能下单")});
    EXPECT_EQ(g.text(2, 1), QString());
}

// A line's local total is the price times quantity, discount, rate and tax, taken in that
// order, then rounded: totals that fall on half a cent round as that order has them.
TEST_F(QuotationWindow, TheLocalTotalIsTakenFactorByFactorFromThePrice)
{
    // The header's tax is each line's Q × P × k × R × tax, then divided by 100.
    const struct {
        const char *price, *qty, *rate, *tax, *local, *taxTotal;
    } cases[] = {{"1.15", "100", "1.1", "3", "130.3", "3.8"},
                 {"0.1", "100", "0.13", "5", "1.37", "0.06"},
                 {"0.1", "1", "1", "5", "0.11", "0"}};
    open();
    click(Command::Add);
    window->setFieldText(QStringLiteral("txtProviderNo"), QStringLiteral("S1"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 1, 1, QStringLiteral("M1"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.price);
        qe::test::typeIntoCell(g, 1, 7, QString::fromLatin1(c.qty));
        qe::test::typeIntoCell(g, 1, 10, QString::fromLatin1(c.price));
        qe::test::typeIntoCell(g, 1, 14, QString::fromLatin1(c.rate));
        qe::test::typeIntoCell(g, 1, 16, QString::fromLatin1(c.tax));
        EXPECT_EQ(g.text(1, 18), QString::fromLatin1(c.local));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtTax")), QString::fromLatin1(c.taxTotal));
    }
}

// A tax rate typed on one line goes into the other lines only where their rate cell is a
// drop-down list; a rate cell of figures keeps what it holds.
TEST_F(QuotationWindow, ATaxRateFillsDownOnlyIntoDropDownRateCells)
{
    const struct {
        const char *what;
        bool dropDown; // the second line's rate cell
        const char *rate;
        const char *local; // the second line's local total
    } cases[] = {{"figures", false, "", "200"}, {"drop-down", true, "5", "210"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open();
        click(Command::Add);
        window->setFieldText(QStringLiteral("txtProviderNo"), QStringLiteral("S1"));
        auto &g = window->grid();
        for (const char *item : {"M1", "M2"}) {
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
            qe::test::typeIntoCell(g, g.maxRows(), 1, QString::fromLatin1(item));
            qe::test::typeIntoCell(g, g.maxRows(), 7, QStringLiteral("100"));
            qe::test::typeIntoCell(g, g.maxRows(), 10, QStringLiteral("2"));
        }
        if (c.dropDown) {
            qe::widgets::GridCellFormat list;
            list.type = qe::widgets::GridCellType::ComboBox;
            list.items = {QStringLiteral("5"), QStringLiteral("17")};
            g.setCellFormat(2, 16, list);
        }
        g.setText(2, 16, QString());
        qe::test::typeIntoCell(g, 1, 16, QStringLiteral("5"));
        EXPECT_EQ(g.text(1, 18), QStringLiteral("210"));
        EXPECT_EQ(g.text(2, 16), QString::fromLatin1(c.rate));
        EXPECT_EQ(g.text(2, 18), QString::fromLatin1(c.local));
        close();
    }
}

// The next line wants the last one's item and untaxed price; a price of blanks is one typed.
TEST_F(QuotationWindow, TheNextLineWantsTheLastLinesItemAndPrice)
{
    const struct {
        const char *price;
        int rows;
        const char *refusal;
    } cases[] = {{"", 1, "上一行未税单价不能为空，请输入完整"}, {"  ", 2, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.price);
        open();
        click(Command::Add);
        window->setFieldText(QStringLiteral("txtProviderNo"), QStringLiteral("S1"));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        auto &g = window->grid();
        qe::test::typeIntoCell(g, 1, 1, QStringLiteral("M1"));
        if (*c.price)
            qe::test::typeIntoCell(g, 1, 10, QString::fromLatin1(c.price));
        messages.clear();
        g.setActiveCell(1, 10);
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        EXPECT_EQ(g.maxRows(), c.rows);
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.refusal));
        // A line appended leaves the cursor where it stood.
        EXPECT_EQ(g.activeRow() * 100 + g.activeCol(), 110);
        close();
    }
}

// The first discount typed goes into every line; a line whose discount is blanks already holds
// one, so a later discount stays on its own line.
TEST_F(QuotationWindow, ADiscountOfBlanksCountsAsOneTheFillDownLeavesAlone)
{
    open();
    click(Command::Add);
    window->setFieldText(QStringLiteral("txtProviderNo"), QStringLiteral("S1"));
    auto &g = window->grid();
    for (const char *item : {"M1", "M2"}) {
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        qe::test::typeIntoCell(g, g.maxRows(), 1, QString::fromLatin1(item));
        qe::test::typeIntoCell(g, g.maxRows(), 10, QStringLiteral("2"));
    }
    qe::test::typeIntoCell(g, 1, 12, QStringLiteral("5"));
    ASSERT_EQ(g.text(2, 12), QStringLiteral("5"));
    qe::test::typeIntoCell(g, 2, 12, QStringLiteral("  "));
    qe::test::typeIntoCell(g, 1, 12, QStringLiteral("10"));
    EXPECT_EQ(g.text(2, 12), QStringLiteral("  "));
    EXPECT_EQ(g.text(2, 17), QStringLiteral("2.34")) << "2 with 17 % tax, no discount";
}

// A pay month or pay day beyond what the quotation stores stops the save with the overflow
// message; nothing is written.
TEST_F(QuotationWindow, APayMonthOrDayThatDoesNotFitStopsTheSave)
{
    for (const char *box : {"cboRemark", "txtPayDay"}) {
        SCOPED_TRACE(box);
        qe::test::clearTables({"T_CPriceh", "T_CPricei", "T_SItemNo"});
        open();
        startQuotation();
        window->setFieldText(QString::fromLatin1(box), QStringLiteral("40000"));
        messages.clear();
        click(Command::Save);
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("溢出")))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPriceh")), "0");
        close();
    }
}

// Enter in the last cell of the last line opens the next line once the line has its name, while
// the quotation is typed and while it is only viewed alike; only an empty name is none, blanks
// alone are a name.
TEST_F(QuotationWindow, EnterAtTheEndOfTheLinesOpensTheNextOnlyAfterANamedLine)
{
    open();
    auto &g = window->grid();
    const struct {
        bool viewing;
        const char *name;
        const char *message;
        int rowsAfter;
    } cases[] = {{false, "", "不能为空，请填写完整才可以输入下一行记录", 1},
                 {false, "   ", "", 2},
                 {true, "", "不能为空，请填写完整才可以输入下一行记录", 1},
                 {true, "   ", "", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.viewing ? "viewing '" : "adding '") + c.name + "'");
        startQuotation();
        g.setText(1, 3, QString::fromUtf8(c.name));
        if (c.viewing) {
            click(Command::Save);
            ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing);
            ASSERT_EQ(g.maxRows(), 1);
            ASSERT_EQ(g.text(1, 3), QString::fromUtf8(c.name));
        }
        messages.clear();
        g.setActiveCell(1, g.maxCols());
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.message));
        EXPECT_EQ(g.maxRows(), c.rowsAfter);
        if (!c.viewing)
            click(Command::Null);
    }
}

// An empty exchange rate, and after the recomputation that follows every change a rate of 0
// as well, is taken as 1; any other typed rate stands.
TEST_F(QuotationWindow, AnEmptyOrNoughtExchangeRateIsTakenAsOne)
{
    open();
    startQuotation();
    auto &g = window->grid();
    const struct {
        const char *rate;
        const char *computed; // the rate cell afterwards
        const char *local;    // the line's local total
    } cases[] = {{"", "1", "263.25"}, {" ", "1", "263.25"}, {"0", "1", "263.25"}, {"abc", "1", "263.25"}, {"2", "2", "526.5"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rate);
        qe::test::typeIntoCell(g, 1, 14, QString::fromLatin1(c.rate));
        EXPECT_EQ(g.text(1, 14), QString::fromLatin1(c.computed));
        EXPECT_EQ(g.text(1, 18), QString::fromLatin1(c.local));
    }
}

// An item number that names no item is emptied, and the line's rate and tax still follow its
// currency and tax group as after any item typed.
TEST_F(QuotationWindow, AnUnknownItemLeavesTheLineAtItsCurrencysRate)
{
    open();
    startQuotation();
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 1, 14, QStringLiteral("7"));
    qe::test::typeIntoCell(g, 1, 16, QStringLiteral("5"));
    qe::test::typeIntoCell(g, 1, 1, QStringLiteral("NOPE"));
    EXPECT_EQ(g.text(1, 1), QString());
    EXPECT_EQ(g.text(1, 14), QStringLiteral("1")) << "RMB's rate";
    EXPECT_EQ(g.text(1, 16), QStringLiteral("17")) << "I17's rate";
}

// A line's currency takes the rate of the currency whose code, trimmed, is the cell's text as
// it stands: a code stored with a blank after it, chosen from the list as it is stored, names
// none, and the rate stays.
TEST_F(QuotationWindow, ALinesCurrencyTakesTheRateOfTheCodeThatIsItsTextExactly)
{
    qe::test::execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                                     "F_CurrencyExchangeRate) values ('EUR', '欧元', 8), "
                                     "('USD ', '美元', 7)"));
    const struct {
        const char *chosen;
        const char *rate;
    } cases[] = {{"EUR", "8"}, {"USD ", "1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        open();
        startQuotation();
        auto &g = window->grid();
        qe::test::typeIntoCell(g, 1, 11, QString::fromLatin1(c.chosen));
        EXPECT_EQ(g.text(1, 14), QString::fromLatin1(c.rate));
        close();
    }
}

TEST_F(QuotationWindow, TheSaveRetakesATakenNumberAndWritesHeaderAndLinesTogether)
{
    open();
    startQuotation();
    // Another workstation saved today's number meanwhile.
    qe::test::execute(QStringLiteral("insert into T_CPriceh (F_PriceNo, F_PriceDate, F_ProviderNo) "
                                     "values (%1, curdate(), 'S1')")
                          .arg(QString::fromStdString(today()) + QStringLiteral("001")));
    click(Command::Save);
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("系统生成的报价单号已经存在，系统重新生成为") +
                  QString::fromStdString(today()) + QStringLiteral("002"));
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(concat(F_PriceNo, ':', F_ItemNo, ':', "
                                    "F_LcTotal)) from T_CPricei")),
              today() + "002:M1:263.25");
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);

    // A second line under an item the first has already: the store refuses it, and neither
    // the header nor the first line stays.
    qe::test::execute(QStringLiteral("delete from T_CPriceh where F_PriceNo like '%001'"));
    startQuotation();
    auto &g = window->grid();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    for (int col : {1, 3, 7, 10, 11, 15, 16})
        g.setText(2, col, g.text(1, col));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPriceh")), "1");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPricei")), "1");
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the quotation and its line go under today's next number, the buyer
// is told as by the look at today's highest, and the quotation is shown saved.
TEST_F(QuotationWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    startQuotation();
    const QString first = QString::fromStdString(today()) + QStringLiteral("001");
    const QString next = QString::fromStdString(today()) + QStringLiteral("002");
    ASSERT_EQ(window->fieldText(QStringLiteral("lblPriceNo")), first);
    messages.clear();
    qe::test::whileAnotherCommits({QStringLiteral("insert into T_CPriceh (F_PriceNo, "
                                                  "F_PriceDate, F_ProviderNo) values (%1, "
                                                  "curdate(), 'S2')")
                                       .arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("系统生成的报价单号已经存在，系统重新生成为") + next);
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(F_PriceNo, ':', F_ProviderNo order by "
                                    "F_PriceNo) from T_CPriceh")),
              (first + QStringLiteral(":S2,") + next + QStringLiteral(":S1")).toStdString());
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(F_PriceNo, ':', F_ItemNo) from "
                                    "T_CPricei")),
              (next + QStringLiteral(":M1")).toStdString());
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("lblPriceNo")), next);
}

TEST_F(QuotationWindow, TheQuotationIsNumberedDatedAndStampedByTheServersClock)
{
    const qe::test::ServerClockAt server;
    open();
    startQuotation();
    EXPECT_EQ(window->fieldText(QStringLiteral("lblPriceDate")), QStringLiteral("2019-03-05"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("添加成功")});
    EXPECT_EQ(scalar(QStringLiteral("select concat(F_PriceNo, ' ', F_PriceDate, ' ', "
                                    "F_TablerTime) from T_CPriceh")),
              "20190305001 2019-03-05 00:00:00 2019-03-05 10:20:30");
}

TEST_F(QuotationWindow, ApprovalNeedsTheCheckAndWritesThePriceHistoryOnce)
{
    open();
    startQuotation();
    click(Command::Save);
    messages.clear();
    window->cmdApprove_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("还没有审核，不能进行核准操作！")});

    messages.clear();
    window->cmdChecker_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要审核吗？")});
    EXPECT_EQ(window->fieldText(QStringLiteral("lblChecker")), QStringLiteral("张三"));
    click(Command::Update);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("已经审核，不能修改"));

    window->cmdApprove_Click();
    EXPECT_EQ(scalar(QStringLiteral("select concat_ws('|', F_ItemNo, F_ProviderNo, F_Price, "
                                    "F_Account1) from T_CItemPrice")),
              "M1|S1|2.5|100");
    // Both confirmations are OK/Cancel information boxes under the program's title.
    ASSERT_EQ(messages.messages().size(), 3);
    for (const int at : {0, 2}) {
        const qe::ui::Message &asked = messages.messages()[at];
        EXPECT_EQ(asked.buttons, qe::ui::Buttons::OkCancel) << qPrintable(asked.text);
        EXPECT_EQ(asked.icon, qe::ui::Icon::Information) << qPrintable(asked.text);
        EXPECT_EQ(asked.title, QStringLiteral("Quennick软件")) << qPrintable(asked.text);
    }
    EXPECT_EQ(scalar(QStringLiteral("select F_Approve from T_CPriceh")), "U1");
    messages.clear();
    window->cmdApprove_Click();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("已经转入历史报价表中，不能再进行操作")});

    messages.clear();
    window->cmdFlags_Click();
    EXPECT_EQ(scalar(QStringLiteral("select concat_ws('|', F_CardCode, F_ItemCode, F_Price, "
                                    "F_GroupCode) from T_Ospp")),
              "S1|M1|2.25|PriceList1");
    EXPECT_FALSE(window->button(QStringLiteral("cmdFlags")).isEnabled());
}

// Only the checker withdraws a check, after an OK/Cancel information box: another user is
// refused with the critical icon, Cancel keeps the check, OK empties the label and the stamp.
TEST_F(QuotationWindow, OnlyTheCheckerWithdrawsTheCheckAfterTheQuestion)
{
    qe::test::execute(QStringLiteral("insert into T_SUser (F_UserID, F_User, F_UserName) "
                                     "values ('U2', 'ls', '李四')"));
    open();
    startQuotation();
    click(Command::Save);
    window->cmdChecker_Click();
    const auto stamp = [] {
        return scalar(QStringLiteral("select concat(F_Checker, '|', "
                                     "date_format(F_CheckerTime, '%H:%i:%s')) from T_CPriceh"));
    };
    const std::string checked = stamp();
    ASSERT_EQ(checked.substr(0, 3), "U1|");

    logIn(QStringLiteral("U2"), QStringLiteral("李四"));
    messages.clear();
    window->cmdChecker_Click();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("只有 张三 才能取消"));
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件"));
    EXPECT_EQ(window->fieldText(QStringLiteral("lblChecker")), QStringLiteral("张三"));

    logIn(QStringLiteral("U1"), QStringLiteral("张三"));
    for (const qe::ui::Answer answer : {qe::ui::Answer::Cancel, qe::ui::Answer::Ok}) {
        const bool withdrawn = answer == qe::ui::Answer::Ok;
        SCOPED_TRACE(withdrawn ? "OK" : "Cancel");
        messages.clear();
        messages.answerNext(answer);
        window->cmdChecker_Click();
        ASSERT_EQ(messages.messages().size(), 1);
        const qe::ui::Message &asked = messages.messages()[0];
        EXPECT_EQ(asked.text, QStringLiteral("您确实需要取消审核吗？"));
        EXPECT_EQ(asked.buttons, qe::ui::Buttons::OkCancel);
        EXPECT_EQ(asked.icon, qe::ui::Icon::Information);
        EXPECT_EQ(asked.title, QStringLiteral("Quennick软件"));
        EXPECT_EQ(window->fieldText(QStringLiteral("lblChecker")),
                  withdrawn ? QString() : QStringLiteral("张三"));
        EXPECT_EQ(stamp(), withdrawn ? "|00:00:00" : checked);
    }
}

// Another workstation checks, approves or deletes the quotation under its lock while this one's
// check or withdrawal waits for it: the step is judged by the sign-off stored once the lock is
// let go, as the shown one is judged, and the labels then show what is stored; a quotation
// deleted meanwhile is signed by nobody and the tree shows what is left.
TEST_F(QuotationWindow, TheCheckIsGivenOrTakenBackAsTheQuotationIsStoredUnderItsLock)
{
    qe::test::execute(QStringLiteral("insert into T_SUser (F_UserID, F_User, F_UserName) "
                                     "values ('U2', 'ls', '李四')"));
    const struct {
        const char *what;
        bool checkedFirst;   // checked by this user before the other workstation's step
        const char *meanwhile;
        const char *refusal; // said after the question
        const char *stored;  // the checker and approver stored afterwards
        const char *signers; // the checker and approver shown afterwards
    } cases[] = {
        {"checked by another", false, "update T_CPriceh set F_Checker = 'U2'", "只有 李四 才能取消",
         "U2|", "李四|"},
        {"approved", true, "update T_CPriceh set F_Approve = 'U2'",
         "已经核准，不能取消审核操作，如果想取消审核必须先取消核准！", "U1|U2", "张三|李四"},
        {"deleted", false, "delete from T_CPricei; delete from T_CPriceh", "", "", "|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_CPriceh", "T_CPricei", "T_CItemPrice", "T_SItemNo"});
        open();
        startQuotation();
        click(Command::Save);
        if (c.checkedFirst)
            window->cmdChecker_Click();
        const QString number = window->fieldText(QStringLiteral("lblPriceNo"));
        QStringList meanwhile{u"select 1 from T_CPriceh where F_PriceNo = %1 for update"_s.arg(number)};
        meanwhile += QString::fromLatin1(c.meanwhile).split(u"; "_s);
        messages.clear();
        qe::test::whileAnotherCommits(meanwhile, [&] { window->cmdChecker_Click(); });
        QStringList said{c.checkedFirst ? QStringLiteral("您确实需要取消审核吗？")
                                        : QStringLiteral("您确实需要审核吗？")};
        if (*c.refusal)
            said << QString::fromUtf8(c.refusal);
        EXPECT_EQ(messages.texts(), said);
        expectSignOffsAsStored(c.stored, c.signers);
        close();
    }
}

// Another workstation changes the lines, withdraws the check, approves or deletes the quotation
// under its lock while this one's approval waits for it: the price history takes what the lines
// hold once the lock is let go; a quotation no longer checked, or approved (or passed on to the
// special prices) meanwhile, is refused as a shown one is and shows as stored; one deleted
// meanwhile writes nothing.
TEST_F(QuotationWindow, TheApprovalTakesTheQuotationAsStoredUnderItsLock)
{
    qe::test::execute(QStringLiteral("insert into T_SUser (F_UserID, F_User, F_UserName) "
                                     "values ('U2', 'ls', '李四')"));
    const struct {
        const char *what;
        const char *meanwhile;
        const char *refusal; // said after the question
        const char *history; // the price history afterwards
        const char *stored;  // the checker and approver stored afterwards
        const char *signers; // the checker and approver shown afterwards
    } cases[] = {
        {"changed", "update T_CPricei set F_Price = 5", "", "M1|5", "U1|U1", "张三|张三"},
        {"check withdrawn", "update T_CPriceh set F_Checker = ''",
         "还没有审核，不能进行核准操作！", "", "|", "|"},
        {"approved by another", "update T_CPriceh set F_Approve = 'U2'",
         "已经转入历史报价表中，不能再进行操作", "", "U1|U2", "张三|李四"},
        {"approved and passed on by another",
         "update T_CPriceh set F_Approve = 'U2', F_Flags = 1", "已经转入特殊价格，不能操作了", "",
         "U1|U2", "张三|李四"},
        {"deleted", "delete from T_CPricei; delete from T_CPriceh", "", "", "", "|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_CPriceh", "T_CPricei", "T_CItemPrice", "T_SItemNo"});
        open();
        startQuotation();
        click(Command::Save);
        window->cmdChecker_Click();
        const QString number = window->fieldText(QStringLiteral("lblPriceNo"));
        QStringList meanwhile{u"select 1 from T_CPriceh where F_PriceNo = %1 for update"_s.arg(number)};
        meanwhile += QString::fromLatin1(c.meanwhile).split(u"; "_s);
        messages.clear();
        qe::test::whileAnotherCommits(meanwhile, [&] { window->cmdApprove_Click(); });
        QStringList said{QStringLiteral("您确实需要核准吗？价格会写入历史报价表，不能修改")};
        if (*c.refusal)
            said << QString::fromUtf8(c.refusal);
        EXPECT_EQ(messages.texts(), said);
        EXPECT_EQ(scalar(QStringLiteral("select concat_ws('|', F_ItemNo, F_Price) from "
                                        "T_CItemPrice")),
                  c.history);
        expectSignOffsAsStored(c.stored, c.signers);
        close();
    }
}

// The special prices of a transfer take the group the supplier's special prices use, else the
// user's price-list right, else any supplier's group, else the first price list; an item that
// has a special price already keeps its group and takes the quoted terms.
TEST_F(QuotationWindow, TheTransferChoosesOneGroupAndAnExistingSpecialPriceKeepsItsOwn)
{
    const struct {
        const char *name;
        const char *specials; // rows of T_Ospp before the transfer
        const char *right;    // the user's special right, if any
        const char *stored;   // M1's special price afterwards
    } cases[] = {
        {"the supplier's group", "('S1', 'S', 'M2', 'G', 3, 'RMB')", nullptr, "S1|M1|2.25|G"},
        {"the price-list right", nullptr, "('U1', 'opln', 'R')", "S1|M1|2.25|R"},
        {"a right of another module", nullptr, "('U1', 'oxyz', 'R')", "S1|M1|2.25|PriceList1"},
        {"another supplier's group", "('S2', 'S', 'M2', 'H', 3, 'RMB')", nullptr, "S1|M1|2.25|H"},
        {"an existing special price", "('S1', 'S', 'M1', '', 3, 'RMB')", "('U1', 'opln', 'R')",
         "S1|M1|2.25|"},
        // A rule whose first match has no code gives the choice to the next rule, not to a
        // later match of its own.
        {"the supplier's first group empty",
         "('S1', 'S', 'M2', '', 3, 'RMB'), ('S1', 'S', 'M3', 'G', 3, 'RMB')",
         "('U1', 'opln', 'R')", "S1|M1|2.25|R"},
        {"the first price-list right empty", nullptr, "('U1', 'opln', ''), ('U1', 'opln', 'R')",
         "S1|M1|2.25|PriceList1"},
        {"the first supplier's group empty",
         "('S2', 'S', 'M2', '', 3, 'RMB'), ('S3', 'S', 'M3', 'H', 3, 'RMB')", nullptr,
         "S1|M1|2.25|PriceList1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"T_CPriceh", "T_CPricei", "T_CItemPrice", "T_Ospp", "T_SItemNo",
                               "T_SSpecRight"});
        if (c.specials)
            qe::test::execute(QStringLiteral("insert into T_Ospp (F_CardCode, F_CardType, "
                                             "F_ItemCode, F_GroupCode, F_Price, F_Currencys) values ") +
                              QString::fromLatin1(c.specials));
        if (c.right)
            qe::test::execute(QStringLiteral("insert into T_SSpecRight (F_UserID, F_ModuleID, "
                                             "F_RightID) values ") +
                              QString::fromLatin1(c.right));
        open();
        startQuotation();
        click(Command::Save);
        window->cmdChecker_Click();
        window->cmdApprove_Click();
        messages.clear();
        window->cmdFlags_Click();
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("您确实需要将本采购报价转入特殊价格吗？")});
        EXPECT_EQ(scalar(QStringLiteral("select concat_ws('|', F_CardCode, F_ItemCode, F_Price, "
                                        "F_GroupCode) from T_Ospp where F_ItemCode = 'M1'")),
                  c.stored);
        EXPECT_EQ(scalar(QStringLiteral("select F_Flags from T_CPriceh")), "1");
        close();
    }
}

// Another workstation changes, deletes or withdraws the check or approval of the quotation
// under its lock while this one's transfer waits for it: the special price takes what the line
// holds once the lock is let go; a quotation deleted meanwhile passes nothing on and the tree
// shows what is left; one no longer checked and approved passes nothing on, is refused as an
// unsigned one is and shows as stored; one passed on meanwhile passes nothing on again.
TEST_F(QuotationWindow, TheTransferPassesOnTheQuotationAsStoredUnderItsLock)
{
    const struct {
        const char *what;
        const char *meanwhile;
        const char *stored;  // M1's special price afterwards
        const char *refusal; // said after the question
        const char *flags;   // how many quotations are stored, and their transfer mark, afterwards
        const char *signers; // the checker and approver shown afterwards
    } cases[] = {
        {"changed", "update T_CPricei set F_Price = 5", "S1|M1|4.5", "", "1|1", "张三|张三"},
        {"deleted", "delete from T_CPricei; delete from T_CPriceh", "", "", "0", "|"},
        {"check withdrawn", "update T_CPriceh set F_Checker = ''", "",
         "此订单还没有经过审核或核准，不可以转入特殊价格！", "1|0", "|张三"},
        {"approval withdrawn", "update T_CPriceh set F_Approve = ''", "",
         "此订单还没有经过审核或核准，不可以转入特殊价格！", "1|0", "张三|"},
        {"transferred", "update T_CPriceh set F_Flags = 1", "", "", "1|1", "张三|张三"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_CPriceh", "T_CPricei", "T_CItemPrice", "T_Ospp", "T_SItemNo"});
        open();
        startQuotation();
        click(Command::Save);
        window->cmdChecker_Click();
        window->cmdApprove_Click();
        const QString number = window->fieldText(QStringLiteral("lblPriceNo"));
        QStringList meanwhile{u"select 1 from T_CPriceh where F_PriceNo = %1 for update"_s.arg(number)};
        meanwhile += QString::fromLatin1(c.meanwhile).split(u"; "_s);
        messages.clear();
        qe::test::whileAnotherCommits(meanwhile, [&] { window->cmdFlags_Click(); });
        QStringList said{QStringLiteral("您确实需要将本采购报价转入特殊价格吗？")};
        if (*c.refusal)
            said << QString::fromUtf8(c.refusal);
        EXPECT_EQ(messages.texts(), said);
        EXPECT_EQ(scalar(QStringLiteral("select concat_ws('|', F_CardCode, F_ItemCode, F_Price) "
                                        "from T_Ospp where F_ItemCode = 'M1'")),
                  c.stored);
        EXPECT_EQ(window->fieldText(QStringLiteral("lblPriceNo")).toStdString(),
                  scalar(QStringLiteral("select F_PriceNo from T_CPriceh")));
        EXPECT_EQ(scalar(QStringLiteral("select concat_ws('|', count(*), max(F_Flags)) from "
                                        "T_CPriceh")),
                  c.flags);
        EXPECT_EQ(window->fieldText(QStringLiteral("lblChecker")) + u'|' +
                      window->fieldText(QStringLiteral("lblApprove")),
                  QString::fromUtf8(c.signers));
        // The button passes a quotation on only while it was not passed on.
        if (QString::fromUtf8(c.flags) != u"0"_s) {
            EXPECT_EQ(window->findChild<QAbstractButton *>(QStringLiteral("cmdFlags"))->isEnabled(),
                      !QString::fromUtf8(c.flags).endsWith(u"|1"_s));
        }
        close();
    }
}

// A quotation that is checked but not approved is refused, and a transfer the user cancels at
// the question writes nothing.
TEST_F(QuotationWindow, TheTransferWantsBothSignaturesAndTheUsersYes)
{
    open();
    startQuotation();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("M2"));
    qe::test::typeIntoCell(g, 2, 10, QStringLiteral("3"));
    click(Command::Save);
    window->cmdChecker_Click();
    g.setActiveCell(1, 3);
    messages.clear();
    window->cmdFlags_Click();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("此订单还没有经过审核或核准，不可以转入特殊价格！")});
    EXPECT_EQ(g.activeRow(), 2) << "the current line is the last one, also when refused";
    EXPECT_EQ(g.activeCol(), 3) << "in the column it stood in";
    window->cmdApprove_Click();
    messages.answerNext(qe::ui::Answer::Cancel);
    window->cmdFlags_Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_Ospp")), "0");
    EXPECT_EQ(scalar(QStringLiteral("select F_Flags from T_CPriceh")), "0");
    EXPECT_TRUE(window->button(QStringLiteral("cmdFlags")).isEnabled());
}

TEST_F(QuotationWindow, DeleteTakesTheQuotationWithItsLinesAndRefusesACheckedOne)
{
    open();
    startQuotation();
    click(Command::Save);
    messages.answerNext(qe::ui::Answer::Ok);
    window->cmdChecker_Click();
    messages.clear();
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经审核，不能删除")});

    qe::test::execute(QStringLiteral("update T_CPriceh set F_Checker = ''"));
    window->TreeviewClick();
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPriceh")), "0");
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPricei")), "0");
    EXPECT_EQ(window->tree().nodeCount(), 1);
}

// A quotation another workstation deleted while it was shown here: Delete finds nothing to take
// and the window reads its tree again, showing the quotation that is left.
TEST_F(QuotationWindow, ADeleteOfAQuotationGoneMeanwhileShowsTheTreeAsItNowStands)
{
    open();
    for (int i = 0; i < 2; ++i) {
        startQuotation();
        click(Command::Save);
    }
    ASSERT_EQ(window->tree().nodeCount(), 4);
    const QString gone = window->fieldText(QStringLiteral("lblPriceNo"));
    for (const char *table : {"T_CPricei", "T_CPriceh"})
        qe::test::execute(u"delete from %1 where F_PriceNo = %2"_s.arg(QLatin1String(table), gone));
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(window->tree().nodeCount(), 3);
    EXPECT_EQ(window->fieldText(QStringLiteral("lblPriceNo")).toStdString(),
              scalar(QStringLiteral("select F_PriceNo from T_CPriceh")));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

// A line delete on a quotation another workstation deleted meanwhile writes nothing and shows
// the tree as it now stands, with the quotation that is left.
TEST_F(QuotationWindow, ALineDeleteOnAQuotationGoneMeanwhileShowsTheTreeAsItNowStands)
{
    open();
    for (int i = 0; i < 2; ++i) {
        startQuotation();
        click(Command::Save);
    }
    ASSERT_EQ(window->tree().nodeCount(), 4);
    const QString gone = window->fieldText(QStringLiteral("lblPriceNo"));
    qe::test::execute(u"delete from T_CPriceh where F_PriceNo = %1"_s.arg(gone));
    auto &g = window->grid();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                      g.visualRect(g.cells().index(0, 2)).center());
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("您确实需要删除物料编号为 M1的记录吗？"));
    EXPECT_EQ(scalar(u"select count(*) from T_CPricei where F_PriceNo = %1"_s.arg(gone)), "1");
    EXPECT_EQ(window->tree().nodeCount(), 3);
    EXPECT_EQ(window->fieldText(QStringLiteral("lblPriceNo")).toStdString(),
              scalar(QStringLiteral("select F_PriceNo from T_CPriceh")));
    EXPECT_EQ(g.maxRows(), 1);
    // The line clicked is no longer shown: Delete offers the quotation now shown, whole.
    messages.clear();
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0),
              u"警告! 您确实需要删除报价单号为 "_s + window->fieldText(QStringLiteral("lblPriceNo")) +
                  u" 的记录吗？本单号下的所有明细也将全部删除"_s);
}

// Another workstation checks or approves the shown quotation while this one saves or deletes
// it: the signed quotation keeps its header and lines.
TEST_F(QuotationWindow, AQuotationSignedOffMeanwhileIsNeitherRewrittenNorDeleted)
{
    const struct {
        const char *meanwhile;
        bool modifies;     // saved after a change, else deleted
        bool wholeQuotation; // the quotation chosen in the tree, else its line
        const char *refusal;
    } cases[] = {
        {"update T_CPriceh set F_Checker = 'U2'", true, false, "已经审核，不能修改"},
        {"update T_CPriceh set F_Checker = 'U2'", false, true, "已经审核，不能删除"},
        {"update T_CPriceh set F_Checker = 'U2'", false, false, "已经审核，不能删除"},
    };
    const auto stored = [] {
        return scalar(QStringLiteral("select concat_ws('|', (select count(*) from T_CPriceh), "
                                     "(select group_concat(F_Price + 0) from T_CPricei))"));
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        qe::test::clearTables({"T_CPriceh", "T_CPricei", "T_SItemNo"});
        open();
        startQuotation();
        click(Command::Save);
        ASSERT_EQ(stored(), "1|2.5");
        window->TreeviewClick();
        auto &g = window->grid();
        if (c.modifies) {
            click(Command::Update);
            qe::test::typeIntoCell(g, 1, 10, QStringLiteral("4"));
        } else if (!c.wholeQuotation) {
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                              g.visualRect(g.cells().index(0, 2)).center());
        }
        messages.clear();
        if (!c.modifies)
            messages.answerNext(qe::ui::Answer::Ok);
        qe::test::whileAnotherCommits({QString::fromUtf8(c.meanwhile)}, [&] {
            click(c.modifies ? Command::Save : Command::Delete);
        });
        EXPECT_EQ(messages.texts().value(c.modifies ? 0 : 1), QString::fromUtf8(c.refusal))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(), "1|2.5");
        close();
    }
}

// A delete refused because another workstation checked the quotation meanwhile shows the
// quotation as it now stands, signed, also when a month node is the tree's chosen one: the next
// Delete is refused at once, without its question.
TEST_F(QuotationWindow, ADeleteRefusedAsSignedMeanwhileShowsTheQuotationSignedUnderAMonthNode)
{
    for (const bool wholeQuotation : {true, false}) {
        SCOPED_TRACE(wholeQuotation ? "quotation" : "line");
        qe::test::clearTables({"T_CPriceh", "T_CPricei", "T_SItemNo"});
        open();
        startQuotation();
        click(Command::Save);
        window->TreeviewClick();
        auto &t = window->tree();
        QTreeWidgetItem *month = t.node(2);
        t.setCurrentItem(month);
        Q_EMIT t.nodeClick(month);
        auto &g = window->grid();
        if (!wholeQuotation)
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                              g.visualRect(g.cells().index(0, 2)).center());
        messages.answerNext(qe::ui::Answer::Ok);
        qe::test::whileAnotherCommits({QStringLiteral("update T_CPriceh set F_Checker = 'U2'")},
                                      [&] { click(Command::Delete); });
        EXPECT_EQ(window->fieldText(QStringLiteral("lblChecker")), QStringLiteral("U2"));
        messages.clear();
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经审核，不能删除")});
        close();
    }
}

// A quotation another workstation deleted, or whose lines it deleted, while it was modified
// here is not written back: the save tells the buyer what happened and shows the quotations as
// they stand.
TEST_F(QuotationWindow, AModifyOfAQuotationChangedMeanwhileSaysWhatHappenedAndWritesNothing)
{
    const struct {
        const char *name;
        QList<const char *> meanwhile;
        const char *stored; // headers | lines afterwards
        const char *said;
    } cases[] = {
        {"quotation deleted", {"delete from T_CPricei", "delete from T_CPriceh"}, "0|0",
         "本单已被其他用户删除，本次操作没有完成！"},
        {"lines deleted", {"delete from T_CPricei"}, "1|0",
         "本单的明细已被其他用户修改，本次操作没有完成，请按本单现在的内容重新操作！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"T_CPriceh", "T_CPricei", "T_SItemNo"});
        open();
        startQuotation();
        click(Command::Save);
        window->TreeviewClick();
        click(Command::Update);
        qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("3"));
        for (const char *sql : c.meanwhile)
            qe::test::execute(QString::fromUtf8(sql));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.said)});
        EXPECT_EQ(scalar(QStringLiteral("select concat((select count(*) from T_CPriceh), '|', "
                                        "(select count(*) from T_CPricei))")),
                  c.stored);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        close();
    }
}

// A delete or a modifying save reports its success ("成功删除", "成功更新") only once the
// header and its lines are written together; when the lines cannot be written, the header stays
// as it was and no success is reported.
TEST_F(QuotationWindow, SuccessIsReportedOnlyWhenHeaderAndLinesAreWrittenTogether)
{
    const struct {
        const char *name;
        bool deletes; // a delete of the whole quotation, else a modifying save
        bool linesAway; // the line table taken away while the operation runs
        const char *headers, *price; // the stored header count and price afterwards
        bool reported;
    } cases[] = {{"delete", true, false, "0", "", true},
                 {"delete, lines refused", true, true, "1", "2.5", false},
                 {"modify", false, false, "1", "3", true},
                 {"modify, lines refused", false, true, "1", "2.5", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::execute(QStringLiteral("delete from T_CPriceh"));
        qe::test::execute(QStringLiteral("delete from T_CPricei"));
        open();
        startQuotation();
        click(Command::Save);
        if (!c.deletes) {
            click(Command::Update);
            qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("3"));
        }
        messages.clear();
        if (c.linesAway)
            qe::test::execute(QStringLiteral("rename table T_CPricei to w_away"));
        messages.answerNext(qe::ui::Answer::Ok);
        click(c.deletes ? Command::Delete : Command::Save);
        if (c.linesAway)
            qe::test::execute(QStringLiteral("rename table w_away to T_CPricei"));
        const QString success = QString::fromUtf8(c.deletes ? "成功删除" : "成功更新");
        EXPECT_EQ(messages.texts().contains(success), c.reported)
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPriceh")), c.headers);
        EXPECT_EQ(scalar(QStringLiteral("select coalesce(max(F_Price + 0), '') from T_CPricei")),
                  c.price);
        close();
    }
}

// The tree lists the twelve newest months that have quotations, each with its quotations newest
// first, and a user limited to some suppliers sees only their months and quotations.
TEST_F(QuotationWindow, TheTreeListsTheTwelveNewestMonthsOfTheSuppliersTheUserMaySee)
{
    qe::test::clearTables({"t_dataright"});
    // One quotation of S1 in each month from January 2024 to January 2025, a second one in
    // January 2025, and one of S2 in February 2025.
    for (int m = 0; m < 13; ++m) {
        const QDate day = QDate(2024, 1, 15).addMonths(m);
        qe::test::execute(QStringLiteral("insert into T_CPriceh (F_PriceNo, F_PriceDate, "
                                         "F_ProviderNo) values (%1, '%2', 'S1')")
                              .arg(day.toString(u"yyyyMMdd") + u"001"_s,
                                   day.toString(Qt::ISODate)));
    }
    qe::test::execute(QStringLiteral(
        "insert into T_CPriceh (F_PriceNo, F_PriceDate, F_ProviderNo) values "
        "(20250115002, '2025-01-15', 'S1'), (20250203001, '2025-02-03', 'S2')"));
    const struct {
        const char *seen; // the suppliers the user may see, none for all
        const char *first, *last; // the newest and the oldest month listed
        QStringList newestNumbers;
    } cases[] = {
        {nullptr, "2025-02", "2024-03", {u"20250203001"_s}},
        {"S1", "2025-01", "2024-02", {u"20250115002"_s, u"20250115001"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seen ? c.seen : "all");
        qe::test::execute(QStringLiteral("delete from t_dataright"));
        if (c.seen)
            qe::test::execute(QStringLiteral("insert into t_dataright (F_UserID, F_ModuleID, "
                                             "F_RightID) values ('U1', 'S', '%1')")
                                  .arg(QString::fromLatin1(c.seen)));
        open();
        auto &t = window->tree();
        QTreeWidgetItem *root = t.node(1);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->text(0), u"最近12个月所有供应商报价单号"_s);
        EXPECT_TRUE(root->isExpanded());
        ASSERT_EQ(root->childCount(), 12);
        EXPECT_EQ(root->child(0)->text(0), QString::fromLatin1(c.first) + u"月份报价单号"_s);
        EXPECT_EQ(root->child(11)->text(0), QString::fromLatin1(c.last) + u"月份报价单号"_s);
        EXPECT_FALSE(root->child(1)->isExpanded());
        QStringList numbers;
        for (int i = 0; i < root->child(0)->childCount(); ++i)
            numbers << root->child(0)->child(i)->text(0);
        EXPECT_EQ(numbers, c.newestNumbers);
        EXPECT_EQ(window->fieldText(u"lblPriceNo"_s), c.newestNumbers.first())
            << "the first quotation of the newest month is shown";
        close();
    }
}

// A click on a stored line while browsing chooses it for Delete, which takes that line alone; while
// modifying, the line button takes only lines added since, and the save stores what the grid
// shows, each stored line over the item it was stored under.
TEST_F(QuotationWindow, StoredLinesGoByDeleteAndTheSaveWritesWhatTheGridShows)
{
    const auto stored = [] {
        return scalar(QStringLiteral("select group_concat(F_ItemNo, ':', F_Price + 0 order by "
                                     "F_ItemNo) from T_CPricei"));
    };
    open();
    startQuotation();
    auto &g = window->grid();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("M2"));
    qe::test::typeIntoCell(g, 2, 10, QStringLiteral("3"));
    click(Command::Save);
    ASSERT_EQ(stored(), "M1:2.5,M2:3");

    window->TreeviewClick();
    const QRect cell = g.visualRect(g.cells().index(1, 2)); // row 2, item name
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("您确实需要删除物料编号为 M2的记录吗？"));
    EXPECT_EQ(messages.messages().value(0).title, QStringLiteral("QuennickERP"));
    EXPECT_EQ(stored(), "M1:2.5");
    EXPECT_EQ(g.maxRows(), 1);
    // The question stands on the line's item number; a Cancel keeps the line.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                      g.visualRect(g.cells().index(0, 2)).center());
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(g.activeCol(), 1);
    EXPECT_EQ(stored(), "M1:2.5");

    click(Command::Update);
    auto *remove = window->lineButton(QStringLiteral("cmddelete"));
    g.setActiveCell(1, 1);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(g.maxRows(), 1); // the stored line stays
    qe::test::typeIntoCell(g, 1, 10, QStringLiteral("2"));
    for (const char *item : {"M2", "M9"}) {
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        qe::test::typeIntoCell(g, g.maxRows(), 1, QString::fromLatin1(item));
        qe::test::typeIntoCell(g, g.maxRows(), 10, QStringLiteral("4"));
    }
    g.setActiveCell(3, 1);
    QTest::mouseClick(remove, Qt::LeftButton); // an added line goes
    EXPECT_EQ(g.maxRows(), 2);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().filter(QStringLiteral("不能")).isEmpty())
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), "M1:2,M2:4");
}

// A click on the lines' header while browsing turns Delete to the lines, and the header row
// holds none: Delete then asks nothing and takes neither the quotation nor a line, until the
// clerk moves into a line again.
TEST_F(QuotationWindow, AClickOnTheLinesHeaderWhileBrowsingLeavesDeleteNothingToTake)
{
    const auto count = [](const char *table) {
        return scalar(u"select count(*) from %1"_s.arg(QLatin1String(table)));
    };
    open();
    startQuotation();
    click(Command::Save);
    window->TreeviewClick();
    auto &g = window->grid();
    g.setActiveCell(1, 3);
    QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(g.horizontalHeader()->sectionViewportPosition(2) + 5,
                             g.horizontalHeader()->height() / 2));
    messages.clear();
    click(Command::Delete); // a question would be answered with OK
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(count("T_CPriceh"), "1");
    EXPECT_EQ(count("T_CPricei"), "1");

    g.setActiveCell(1, 3);
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("您确实需要删除物料编号为 M1的记录吗？"))
        << "a line the clerk moved to is the one Delete offers";
    EXPECT_EQ(count("T_CPricei"), "1");
}

// The line's button cell opens the item finder, which offers purchase items, while editing only.
TEST_F(QuotationWindow, TheButtonCellOpensTheItemFinderForPurchaseItems)
{
    auto &registry = shell::WindowRegistry::instance();
    registry.add(frame::ItemPicker::windowName, [] { return new engapp::frmQueryAllItemNo; });
    open();
    const auto finder = [&] {
        return qobject_cast<engapp::frmQueryAllItemNo *>(
            registry.openWindow(frame::ItemPicker::windowName));
    };
    startQuotation();
    Q_EMIT window->grid().buttonClicked(2, 1);
    ASSERT_TRUE(finder());
    EXPECT_TRUE(finder()->ItemChk.purchaseItems);
    finder()->close();
    QCoreApplication::processEvents();
    click(Command::Null);
    ASSERT_FALSE(finder());
    Q_EMIT window->grid().buttonClicked(2, 1);
    EXPECT_FALSE(finder());
}

// An item chosen in the finder completes and prices every line from the clicked one down, also
// a line below without an item, whose rate and tax follow its currency and tax group again.
TEST_F(QuotationWindow, TheFinderCompletesAndPricesEveryLineFromTheClickedOneDown)
{
    auto &registry = shell::WindowRegistry::instance();
    registry.add(frame::ItemPicker::windowName, [] { return new engapp::frmQueryAllItemNo; });
    qe::test::execute(QStringLiteral("update T_EItem set F_Type = '材料'"));
    open();
    click(Command::Add);
    window->setFieldText(QStringLiteral("txtProviderNo"), QStringLiteral("S1"));
    auto &g = window->grid();
    for (int row = 1; row <= 2; ++row) {
        g.setActiveCell(row, 1);
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    }
    ASSERT_EQ(g.maxRows(), 1) << "the first line wants its item before a second";
    qe::test::typeIntoCell(g, 1, 1, QStringLiteral("M2"));
    qe::test::typeIntoCell(g, 1, 10, QStringLiteral("1"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 2);
    qe::test::typeIntoCell(g, 2, 14, QStringLiteral("7"));
    g.setActiveCell(1, 2);
    Q_EMIT g.buttonClicked(2, 1);
    qe::test::pickInItemPicker(QStringLiteral("M1"));
    if (HasFatalFailure())
        return;
    EXPECT_EQ(g.text(1, 1), QStringLiteral("M1"));
    EXPECT_EQ(g.text(1, 3), QStringLiteral("电阻"));
    EXPECT_EQ(g.text(2, 1), QString());
    EXPECT_EQ(g.text(2, 14), QStringLiteral("1")) << "RMB's rate";
    EXPECT_EQ(g.text(2, 16), QStringLiteral("17")) << "I17's rate";
}

// The price list a line's price is suggested from is the one the supplier number, as typed,
// finds; a number that finds no supplier as typed keeps the list taken last, none at first.
TEST_F(QuotationWindow, ALinesListPriceComesFromTheSupplierNumberAsTyped)
{
    qe::test::clearTables({"T_itm1"});
    qe::test::execute(QStringLiteral("update T_CProvider set F_PriceList = 'PL1'"));
    qe::test::execute(QStringLiteral("insert into T_itm1 (F_ItemCode, F_ListCode, F_Price, "
                                     "F_Currencys) values ('M1', 'PL1', 4.2, 'RMB')"));
    const struct {
        const char *typed, *price;
    } cases[] = {{"S1", "4.2"}, {" S1", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        click(Command::Add);
        window->setFieldText(QStringLiteral("txtProviderNo"), QString::fromUtf8(c.typed));
        auto &g = window->grid();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        ASSERT_EQ(g.maxRows(), 1);
        qe::test::typeIntoCell(g, 1, 1, QStringLiteral("M1"));
        EXPECT_EQ(g.text(1, 10), QString::fromUtf8(c.price));
        close();
    }
}

// Production orders 700 and 701 in work: M1 and M2 for the first, M1 for the second.
void storeProductionNeeds()
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmQueryBywo"),
                                          [] { return new purchapp::frmQueryBywo; });
    qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani", "T_POrder", "T_CPuri"});
    for (const char *sql :
         {"insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_CustNo, F_PrdType) values (5001, 700, "
          "'C1', 0), (5002, 701, 'C1', 0)",
          "insert into T_MMakePlani (F_WoNo, F_ItemNo, F_NeedQty) values (5001, 'M1', 100), "
          "(5001, 'M2', 50), (5002, 'M1', 9)",
          "insert into T_POrder (F_ProdNo, F_ItemNo, F_Status) values (700, 'P1', 0), "
          "(701, 'P1', 0)"})
        qe::test::execute(QString::fromUtf8(sql));
}

TEST_F(QuotationWindow, AProductionOrdersNeedsBecomeTheQuotationsItems)
{
    storeProductionNeeds();
    open();
    auto &button = *window->findChild<QPushButton *>(QStringLiteral("cmdQueryMo"));
    EXPECT_FALSE(button.isEnabled());
    startQuotation();
    window->setFieldText(QStringLiteral("txtProviderNo"), {});
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("请先选择厂商代号"));
    window->setFieldText(QStringLiteral("txtProviderNo"), QStringLiteral("S1"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(window->grid().maxRows(), 0) << "the lines give way to the production order's";
    auto *picker = qobject_cast<purchapp::frmQueryBywo *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryBywo")));
    ASSERT_TRUE(picker);
    picker->cmdFind_Click();
    ASSERT_EQ(picker->list().maxRows(), 3);
    for (int row = 1; row <= 3; ++row)
        picker->list().setText(row, 1, QStringLiteral("1"));
    picker->cmdConfirm_Click();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2) << "M1 of both batches once";
    QStringList items = {g.text(1, 1), g.text(2, 1)};
    items.sort();
    EXPECT_EQ(items.join(u','), QStringLiteral("M1,M2"));
    EXPECT_EQ(g.text(1, 15), QStringLiteral("I17"));
    EXPECT_EQ(g.text(1, 16), QStringLiteral("17"));
    EXPECT_EQ(g.text(1, 7), QString()) << "no quantity is carried over";
}

// While modifying, the line button takes only rows beyond those the grid held when the entry
// began, also after the production orders' items have replaced every line.
TEST_F(QuotationWindow, TheLineButtonKeepsAsManyRowsAsTheEntryBeganWith)
{
    storeProductionNeeds();
    open();
    startQuotation();
    click(Command::Save);
    ASSERT_EQ(window->grid().maxRows(), 1);
    click(Command::Update);
    messages.clear();
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdQueryMo")),
                      Qt::LeftButton);
    auto *picker = qobject_cast<purchapp::frmQueryBywo *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryBywo")));
    ASSERT_TRUE(picker);
    picker->cmdFind_Click();
    for (int row = 1; row <= picker->list().maxRows(); ++row)
        picker->list().setText(row, 1, QStringLiteral("1"));
    picker->cmdConfirm_Click();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    auto *remove = window->lineButton(QStringLiteral("cmddelete"));
    const struct {
        int row;
        int rowsLeft;
    } presses[] = {{1, 2}, {2, 1}, {1, 1}};
    for (const auto &p : presses) {
        SCOPED_TRACE(p.row);
        g.setActiveCell(p.row, 1);
        QTest::mouseClick(remove, Qt::LeftButton);
        EXPECT_EQ(g.maxRows(), p.rowsLeft);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// A stored item number with blanks around it shows without them, and the same item typed into
// another line is refused as the item it is.
TEST_F(QuotationWindow, AStoredItemShowsTrimmedAndCountsForTheDuplicateCheck)
{
    open();
    startQuotation();
    click(Command::Save);
    qe::test::execute(QStringLiteral("update T_CPricei set F_ItemNo = ' M1 '"));
    window->TreeviewClick();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("M1"));
    EXPECT_EQ(g.text(1, 3), QStringLiteral("电阻"));
    click(Command::Update);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    messages.clear();
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("M1"));
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("物料编号已经存在，不能重复！"));
}

TEST_F(QuotationWindow, CancelKeepsTheTreeAsItStoodAndShowsItsFirstQuotationAgain)
{
    const QString day = QString::fromStdString(today());
    qe::test::execute(QStringLiteral("insert into T_CPriceh (F_PriceNo, F_PriceDate, "
                                     "F_ProviderNo) values (%1, curdate(), 'S1')")
                          .arg(day + QStringLiteral("001")));
    open();
    auto &t = window->tree();
    ASSERT_EQ(t.nodeCount(), 3);
    // Stored meanwhile at another workstation: a Cancel does not read it into the tree.
    qe::test::execute(QStringLiteral("insert into T_CPriceh (F_PriceNo, F_PriceDate, "
                                     "F_ProviderNo) values (%1, curdate(), 'S1')")
                          .arg(day + QStringLiteral("002")));
    click(Command::Add);
    window->setFieldText(QStringLiteral("txtProviderNo"), QStringLiteral("S1"));
    window->setFieldText(QStringLiteral("txtCC"), QStringLiteral("李四"));
    click(Command::Null);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtCC")), QString()) << "what was typed is dropped";
    EXPECT_EQ(t.nodeCount(), 3);
    EXPECT_EQ(t.currentItem(), t.node(3));
    EXPECT_EQ(window->fieldText(QStringLiteral("lblPriceNo")), day + QStringLiteral("001"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// Add whose look-up of today's numbers fails (the data side says so) leaves the number the
// window showed before, and goes on.
TEST_F(QuotationWindow, AddWhoseDayTestFailsKeepsTheNumberShownBefore)
{
    const QString number = QString::fromStdString(today()) + QStringLiteral("001");
    qe::test::execute(QStringLiteral("insert into T_CPriceh (F_PriceNo, F_PriceDate, "
                                     "F_ProviderNo) values (%1, curdate(), 'S1')")
                          .arg(number));
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("lblPriceNo")), number);
    qe::test::execute(QStringLiteral("rename table T_CPriceh to T_CPriceh_away"));
    click(Command::Add);
    qe::test::execute(QStringLiteral("rename table T_CPriceh_away to T_CPriceh"));
    EXPECT_FALSE(messages.messages().isEmpty()) << "the data side says why";
    EXPECT_EQ(window->fieldText(QStringLiteral("lblPriceNo")), number);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtProviderNo")), QString());
}

// A Cancel while no quotation is stored selects the root, leaves the entry empty and turns
// Modify and Delete off; Add alone is offered again.
TEST_F(QuotationWindow, CancelOnAnEmptyTreeLeavesTheEntryEmpty)
{
    open();
    click(Command::Add);
    ASSERT_FALSE(window->fieldText(QStringLiteral("lblPriceNo")).isEmpty());
    window->setFieldText(QStringLiteral("txtProviderNo"), QStringLiteral("S1"));
    click(Command::Null);
    auto &t = window->tree();
    EXPECT_EQ(t.currentItem(), t.node(1));
    for (const char *name : {"lblPriceNo", "lblPriceDate", "lblTabler", "txtProviderNo",
                             "lblFullName", "cboCurrency"})
        EXPECT_EQ(window->fieldText(QString::fromLatin1(name)), QString()) << name;
    EXPECT_EQ(usable(), QStringLiteral("AP"));
    EXPECT_FALSE(window->lineButton(QStringLiteral("cmdAdd"))->isEnabled());
}

// With no quotation left to show, at opening or after the last one is deleted, the root is
// selected and Modify and Delete are off.
TEST_F(QuotationWindow, WithNoQuotationLeftModifyAndDeleteAreOff)
{
    for (const bool deletesLast : {false, true}) {
        SCOPED_TRACE(deletesLast ? "after deleting the last" : "at opening");
        qe::test::execute(QStringLiteral("delete from T_CPriceh"));
        qe::test::execute(QStringLiteral("delete from T_CPricei"));
        open();
        if (deletesLast) {
            startQuotation();
            click(Command::Save);
            ASSERT_EQ(usable(), QStringLiteral("AMDP"));
            messages.answerNext(qe::ui::Answer::Ok);
            click(Command::Delete);
        }
        EXPECT_EQ(window->tree().currentItem(), window->tree().node(1));
        EXPECT_EQ(usable(), QStringLiteral("AP"));
        close();
    }
}

TEST_F(QuotationWindow, TheSupplierNumberFillsTheHeaderAndLeavingItTakesTheTermsAgain)
{
    qe::test::execute(QStringLiteral(
        "update T_CProvider set F_Linkman_1st = '王工', F_GoodsAddr1 = '一号仓', "
        "F_GoodsAddr2 = '二号仓'"));
    qe::test::execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, "
                                     "F_FullName, F_Sort) values ('S2', '', '无简称', 1)"));
    open();
    click(Command::Add);
    auto &number = *qobject_cast<QLineEdit *>(window->field(QStringLiteral("txtProviderNo")));
    auto &address = *qobject_cast<QComboBox *>(window->field(QStringLiteral("txtDeliverAddr")));
    number.setFocus();
    number.setText(QStringLiteral("S1"));
    EXPECT_EQ(address.count(), 2);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtDeliverAddr")), QStringLiteral("一号仓"));
    // What was typed over the supplier's terms while the number still had the focus goes.
    window->setFieldText(QStringLiteral("txtAttn"), QStringLiteral("别人"));
    qe::test::leave(number);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtAttn")), QStringLiteral("王工"));
    EXPECT_TRUE(messages.texts().isEmpty());

    // A number that names no supplier takes the addresses with it; one whose supplier has no
    // short name is refused on leaving, unless no currency is kept at all, which ends the
    // look-up before the refusal.
    struct Case {
        const char *number;
        bool currencies;
        int addresses;
        const char *shown, *message;
    };
    const std::vector<Case> cases = {
        {"S9", true, 0, "", "你输入的厂商编号不正确或者为空，请检查"},
        {"S2", true, 2, "", "你输入的厂商编号不正确或者为空，请检查"},
        {"S2", false, 2, "S2", ""},
    };
    for (const Case &c : cases) {
        if (!c.currencies)
            qe::test::clearTables({"T_SCurrency"});
        messages.clear();
        number.setFocus();
        number.setText(QString::fromLatin1(c.number));
        EXPECT_EQ(address.count(), c.addresses) << c.number;
        EXPECT_EQ(window->fieldText(QStringLiteral("txtDeliverAddr")), QString()) << c.number;
        qe::test::leave(number);
        EXPECT_EQ(number.text(), QString::fromLatin1(c.shown)) << c.number;
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message})
            << c.number;
    }
}

// A supplier's code that its list does not hold leaves that list with no entry and no text, so
// a new line takes no currency and the save's required checks still see it empty.
TEST_F(QuotationWindow, ASuppliersCodesItsListsLackShowNoEntry)
{
    qe::test::execute(QStringLiteral(
        "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort, F_CurrencyID, "
        "F_Packpage, F_PayMode, F_BuyerID) values ('S3', '丙', '丙公司', 1, 'USD', '木箱', "
        "'N30', 'B9')"));
    open();
    click(Command::Add);
    auto &number = *qobject_cast<QLineEdit *>(window->field(QStringLiteral("txtProviderNo")));
    number.setText(QStringLiteral("S1"));
    ASSERT_EQ(window->fieldText(QStringLiteral("cboCurrency")), QStringLiteral("RMB"));
    number.setText(QStringLiteral("S3"));
    for (const char *list : {"cboCurrency", "cboPackage", "cmdIncoMode", "cboCBuyerID"}) {
        auto *box = qobject_cast<QComboBox *>(window->field(QString::fromLatin1(list)));
        EXPECT_EQ(box->currentIndex(), -1) << list;
        EXPECT_EQ(box->currentText(), QString()) << list;
    }
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    EXPECT_EQ(window->grid().text(1, 11), QString()) << "the line's currency";
}

// Each choice of a payment term, the one on show again too, takes its months and days.
TEST_F(QuotationWindow, EveryChoiceOfAPaymentTermTakesItsMonthsAndDays)
{
    qe::test::clearTables({"T_Octg"});
    qe::test::execute(QStringLiteral(
        "insert into T_Octg (F_GroupCode, F_GroupName, F_ExtraMonth, F_ExtraDays) values "
        "('M1', '月结', 1, 30), ('M2', '双月', 2, 0)"));
    open();
    click(Command::Add);
    auto &terms = *qobject_cast<QComboBox *>(window->field(QStringLiteral("cmdIncoMode")));
    const struct {
        const char *term;
        bool edited;
        const char *months, *days;
    } steps[] = {{"M1", false, "1", "30"}, {"M1", true, "1", "30"}, {"M2", true, "2", "0"},
                 {"M1", false, "1", "30"}};
    for (const auto &step : steps) {
        if (step.edited) {
            window->setFieldText(QStringLiteral("cboRemark"), QStringLiteral("7"));
            window->setFieldText(QStringLiteral("txtPayDay"), QStringLiteral("7"));
        }
        const int entry = terms.findText(QString::fromLatin1(step.term));
        ASSERT_GE(entry, 0) << step.term;
        terms.setCurrentIndex(entry);
        Q_EMIT terms.activated(entry);
        EXPECT_EQ(window->fieldText(QStringLiteral("cboRemark")), QString::fromLatin1(step.months))
            << step.term << step.edited;
        EXPECT_EQ(window->fieldText(QStringLiteral("txtPayDay")), QString::fromLatin1(step.days))
            << step.term << step.edited;
    }
}

TEST_F(QuotationWindow, EveryCellOfALineComparesItsItemWithTheOtherLinesFirst)
{
    open();
    startQuotation();
    auto &g = window->grid();
    g.setMaxRows(3);
    // Cells typed in order into the lines below M1: the item of the line typed into is
    // compared first, also an empty one with the other empty line; a refused cell leaves the
    // figures as they were, an accepted one works out every line again.
    struct Case {
        int row, col;
        const char *typed, *message;
        const char *item, *fcTotal;
    };
    const std::vector<Case> cases = {
        {2, 7, "5", "物料编号已经存在，不能重复！", "", ""},
        {2, 1, "M1", "物料编号已经存在，不能重复！", "", ""},
        {2, 1, "M2", "", "M2", "0"},
        {3, 7, "4", "", "", "0"},
    };
    for (const Case &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(g, c.row, c.col, QString::fromLatin1(c.typed));
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message})
            << c.row << "," << c.col;
        EXPECT_EQ(g.text(c.row, 1), QString::fromLatin1(c.item)) << c.row << "," << c.col;
        EXPECT_EQ(g.text(c.row, 13), QString::fromLatin1(c.fcTotal)) << c.row << "," << c.col;
    }
}

// A line's item is compared without its surrounding blanks against the other lines' items as
// they stand: a line typed with blanks around its item repeats no other.
TEST_F(QuotationWindow, ALinesItemIsComparedTrimmedWithTheOtherLinesAsTheyStand)
{
    open();
    startQuotation();
    auto &g = window->grid();
    g.setMaxRows(3);
    struct Case {
        int row;
        const char *typed, *message, *item;
    };
    const std::vector<Case> cases = {
        {2, "M2 ", "", "M2 "},
        {3, "M2", "", "M2"},
        {3, " M1", "物料编号已经存在，不能重复！", ""},
        {3, "M1 ", "物料编号已经存在，不能重复！", ""},
    };
    for (const Case &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(g, c.row, 1, QString::fromLatin1(c.typed));
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message})
            << c.row << " '" << c.typed << "'";
        EXPECT_EQ(g.text(c.row, 1), QString::fromLatin1(c.item)) << c.row << " '" << c.typed << "'";
    }
}

TEST_F(QuotationWindow, TheSignOffButtonsFollowRightsOfOneOrNoughtAndKeepTheirStateOtherwise)
{
    open();
    struct Case {
        int tabulation, audit, approve;
        bool tabler, checker, approver;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, true, true, true},    {0, 0, 0, false, false, false},
        {5, 5, 5, false, false, false}, {1, 0, 1, true, false, true},
        {2, 2, 2, true, false, true},
    };
    for (const Case &c : cases) {
        qe::test::execute(QStringLiteral("update T_SRight set F_TabulationRight = %1, "
                                         "F_AuditRight = %2, F_ApprovedRight = %3")
                              .arg(c.tabulation)
                              .arg(c.audit)
                              .arg(c.approve));
        click(Command::Add);
        click(Command::Null);
        const auto on = [&](const char *name) {
            return window->findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled();
        };
        EXPECT_EQ(on("Command1"), c.tabler) << c.tabulation;
        EXPECT_EQ(on("cmdChecker"), c.checker) << c.audit;
        EXPECT_EQ(on("cmdApprove"), c.approver) << c.approve;
    }
}

// The window opens viewing the first quotation: its header locked, its lines only selected,
// the line buttons and "依生产单" off, as after a Cancel.
TEST_F(QuotationWindow, ItOpensViewingTheFirstQuotation)
{
    open();
    startQuotation();
    click(Command::Save);
    close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
    ASSERT_GT(window->grid().maxRows(), 0);
    for (const char *name : {"txtProviderNo", "txtcorderno", "txtDisCount"})
        EXPECT_TRUE(window->findChild<QLineEdit *>(QString::fromLatin1(name))->isReadOnly())
            << name;
    EXPECT_EQ(window->grid().operationMode(), qe::widgets::Grid::OperationMode::ExtendedSelection);
    for (const char *name : {"cmdAdd", "cmddelete"})
        EXPECT_FALSE(window->lineButton(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_FALSE(window->findChild<QPushButton *>(QStringLiteral("cmdQueryMo"))->isEnabled());
}

// Adding and modifying open every text box of the header to typing, the supplier's name and
// the computed totals too; the number, the date and the signers' names stay the window's.
TEST_F(QuotationWindow, AddingAndModifyingUnlockEveryTextBoxButNumberDateAndSigners)
{
    const auto readOnly = [this](const char *name) {
        return window->findChild<QLineEdit *>(QString::fromLatin1(name))->isReadOnly();
    };
    const std::vector<const char *> typed = {"txtProviderNo", "lblFullName",    "txtcorderno",
                                             "txtTotalBefore", "txtTax",        "txtTotal",
                                             "txtDisCount",   "txtgreight"};
    const std::vector<const char *> kept = {"lblPriceNo", "lblPriceDate", "lblTabler",
                                            "lblChecker", "lblApprove"};
    open();
    startQuotation();
    click(Command::Save);
    window->TreeviewClick();
    for (const Command mode : {Command::Add, Command::Update}) {
        SCOPED_TRACE(mode == Command::Add ? "adding" : "modifying");
        for (const char *name : typed)
            EXPECT_TRUE(readOnly(name)) << name << " while viewing";
        click(mode);
        ASSERT_NE(window->windowMode(), WindowMode::Viewing);
        for (const char *name : typed)
            EXPECT_FALSE(readOnly(name)) << name;
        for (const char *name : kept)
            EXPECT_TRUE(readOnly(name)) << name;
        click(Command::Null);
    }
}

// The toolbar follows the user's rights under the code the function catalogue files the
// window under, whichever that is; a catalogue that does not name the window grants nothing.
TEST_F(QuotationWindow, TheRightsAreThoseOfTheCodeTheCatalogueGivesTheWindow)
{
    qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                      u"F_ModifyRight, F_DeleteRight, F_PrintRight) "
                      u"values ('U1', 'Cap903', 1, 0, 0, 0, 1)"_s);
    const struct {
        const char *code, *forms, *usable;
    } cases[] = {{"Cap003", "frmCPrice", "AP"}, {"Cap903", " frmCPrice ", "P"},
                 {"Cap003", "frmCPur", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code + std::string(" ") + c.forms);
        qe::test::execute(u"update T_SModule set F_ModuleID = '%1', F_Forms = '%2'"_s.arg(
            QString::fromLatin1(c.code), QString::fromLatin1(c.forms)));
        open();
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable));
        close();
    }
}

// A due or posting date that is no date is no date: the quotation is stored with the empty
// date there.
TEST_F(QuotationWindow, ADueOrPostingDateThatIsNoDateIsStoredAsTheEmptyDate)
{
    qe::test::clearTables({"T_CPriceh", "T_CPricei", "T_SItemNo"});
    open();
    startQuotation();
    window->setFieldText(QStringLiteral("txtDueDate"), QStringLiteral("2026-13-45"));
    window->setFieldText(QStringLiteral("txtTaxDate"), QStringLiteral("月底"));
    click(Command::Save);
    EXPECT_EQ(scalar(QStringLiteral("select concat(date(F_DueDate), ' ', date(F_TaxDate)) "
                                    "from T_CPriceh")),
              "1899-12-30 1899-12-30")
        << messages.texts().join(u'|').toStdString();
}

TEST_F(QuotationWindow, TheDueAndPostingDatesShowInTheWorkstationsShortFormAndKeepTheirDay)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        qe::test::clearTables({"T_CPriceh", "T_CPricei", "T_SItemNo"});
        open();
        startQuotation();
        window->setFieldText(QStringLiteral("txtDueDate"), QStringLiteral("2026-03-07"));
        click(Command::Save);
        EXPECT_EQ(window->fieldText(QStringLiteral("txtDueDate")),
                  workstation.toString(QDate(2026, 3, 7), QLocale::ShortFormat));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtTaxDate")), QString());
        // Saved again as shown: the day stays, the empty posting date stays empty.
        click(Command::Update);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(scalar(QStringLiteral("select concat(date(F_DueDate), ' ', date(F_TaxDate)) "
                                        "from T_CPriceh")),
                  "2026-03-07 1899-12-30");
        close();
    });
}

} // namespace

namespace {

// A line's start and end dates typed in the workstation's short form are the days they name:
// taken as typed and stored as those days.
TEST_F(QuotationWindow, ALinesDatesTypedInTheWorkstationsShortFormAreTheDaysTheyName)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        qe::test::clearTables({"T_CPriceh", "T_CPricei"});
        open();
        startQuotation();
        auto &g = window->grid();
        messages.clear();
        qe::test::typeIntoCell(g, 1, 19,
                               workstation.toString(QDate(2026, 3, 1), QLocale::ShortFormat));
        qe::test::typeIntoCell(g, 1, 20,
                               workstation.toString(QDate(2026, 6, 30), QLocale::ShortFormat));
        EXPECT_EQ(messages.texts(), QStringList());
        click(Command::Save);
        EXPECT_EQ(scalar(QStringLiteral("select concat(date(F_StartDate), '|', date(F_EndDate)) "
                                        "from T_CPricei")),
                  "2026-03-01|2026-06-30")
            << messages.texts().join(u'|').toStdString();
        close();
    });
}

// A stored line shows its taxed unit price in the form "####.##", a leading 0 before a point
// and the point kept after a whole figure, a half cent rounded up, a tax rate of 0 or below as
// 0 (the price worked out with the stored rate), and no item number for an item the item
// master no longer has.
TEST_F(QuotationWindow, AStoredLineShowsItsTaxedUnitPriceInTwoDecimalsAtMost)
{
    qe::test::execute(QStringLiteral(
        "insert into T_CPriceh (F_PriceNo, F_PriceDate, F_ProviderNo) values (20260101001, "
        "curdate(), 'S1')"));
    qe::test::execute(QStringLiteral(
        "insert into T_CPricei (F_PriceNo, F_ItemNo, F_Price, F_DisCount, F_Rate, F_Tax) values "
        "(20260101001, 'M1', 10, 10, 1, 17), (20260101001, 'M2', 0.5, 0, 1, 0), "
        "(20260101001, 'M9', 12, 0, 1, -3), (20260101001, 'X1', 12, 0, 1, 0), "
        "(20260101001, 'X2', 1.125, 0, 1, 0), (20260101001, 'X3', 0, 0, 1, 0)"));
    open();
    const auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 6);
    QStringList shown;
    for (int row = 1; row <= 6; ++row)
        shown << g.text(row, 1) + u' ' + g.text(row, 16) + u' ' + g.text(row, 17);
    EXPECT_EQ(shown, (QStringList{u"M1 17 10.53"_s, u"M2 0 0.5"_s, u"M9 0 11.64"_s, u" 0 12."_s,
                                  u" 0 1.13"_s, u" 0 0."_s}));
}

// A shown line keeps its own part number, currency, rate and tax group over the supplier's
// terms; its specification and unit come from the item, a non-purchase item's as well.
TEST_F(QuotationWindow, AStoredLineShowsItsOwnTermsOverTheSuppliers)
{
    for (const char *sql : {
             "insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate) "
             "values ('USD', '美元', 7)",
             "insert into T_Oscn (F_CardCode, F_CardType, F_ItemCode, F_CardItem) values "
             "('S1', 'S', 'M1', 'SP-M1')",
             "update T_EItem set F_ItemDesc = '1K', F_Unit = 'KG' where F_ItemNo = 'M9'",
             "insert into T_CPriceh (F_PriceNo, F_PriceDate, F_ProviderNo, F_Currency) values "
             "(20260101001, curdate(), 'S1', 'RMB')",
             "insert into T_CPricei (F_PriceNo, F_ItemNo, F_ItemName, F_SItemNo, F_Price, "
             "F_CurrencyID, F_Rate, F_TaxSort, F_Tax) values "
             "(20260101001, 'M1', '电阻', 'OWN-1', 2, 'USD', 7, 'I13', 13), "
             "(20260101001, 'M9', '停用料', '', 3, '', 6.5, '', 0)",
         })
        qe::test::execute(QString::fromUtf8(sql));
    open();
    const auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    const struct {
        int row;
        QStringList cells; // columns 1, 4, 5, 6, 11, 14, 15, 16
    } cases[] = {
        {1, {u"M1"_s, u""_s, u"PCS"_s, u"OWN-1"_s, u"USD"_s, u"7"_s, u"I13"_s, u"13"_s}},
        {2, {u"M9"_s, u"1K"_s, u"KG"_s, u""_s, u""_s, u"6.5"_s, u""_s, u"0"_s}},
    };
    for (const auto &c : cases) {
        QStringList shown;
        for (int col : {1, 4, 5, 6, 11, 14, 15, 16})
            shown << g.text(c.row, col);
        EXPECT_EQ(shown, c.cells) << "row " << c.row;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
