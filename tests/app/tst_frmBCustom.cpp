#include "app/sales/frmBCustom.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/ReportListWindow.h"
#include "app/suite/SuiteWindows.h"
#include "app/suite/crm/CrmWindows.h"
#include "app/suite/crm/FrmAOclg.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TreeClicks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using frame::WindowMode;
using salesapp::frmBCustom;
using toolbar::Command;

namespace {

QString stored()
{
    return qe::test::scalarText(QStringLiteral(
        "select group_concat(concat_ws('|', F_CustNo, F_CustName, F_CurrencyID, F_SalerID, "
        "F_PayMode, F_PayMonth, F_PayDay, F_VatgroupCode, F_PriceList, F_Status, F_YusAcct) "
        "order by F_CustNo separator ' / ') from T_BCustom"));
}

class CustomerWindow : public qe::test::WindowTest<frmBCustom> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_SUser", "T_SModule", "T_SRight", "T_SLog", "T_BCustom",
                               "T_BOrderh", "T_SCurrency", "T_BSaler", "T_Octg", "T_Ovtg", "T_Opln",
                               "t_oact"});
        qe::test::signInAsZhang();
        qe::test::grantWindow(QStringLiteral("Bap001"), QStringLiteral("客户资料"),
                              QStringLiteral("frmBCustom"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight")});
        for (const char *sql :
             {"insert into T_SCurrency (F_CurrencyID, F_CurrencyName) values ('RMB', '人民币')",
              "insert into T_BSaler (F_SalerID, F_Saler_1st) values ('S01', '王丽')",
              "insert into T_Octg (F_GroupCode, F_GroupName, F_ExtraMonth, F_ExtraDays) "
              "values ('P30', '月结', 1, 15)",
              "insert into T_Ovtg (F_Code, F_Name, F_Category) values ('I13', '进项', 'I'), "
              "('O13', '销项', 'O'), ('o5', '小写', 'o')",
              "insert into T_Opln (F_ListCode, F_ListName) values ('PL1', '标准价')",
              "insert into t_oact (F_AcctCode, F_AcctName, f_postable) values ('1122', '应收', "
              "'Y'), ('11', '资产', 'N')"})
            qe::test::execute(QString::fromUtf8(sql));
    }
    template <class W = QLineEdit> W &field(const char *name) const
    {
        return window->field<W>(QString::fromLatin1(name));
    }
    // The clerk picks the entry of a code in a list.
    void choose(const char *list, const QString &code)
    {
        auto &box = field<QComboBox>(list);
        for (int i = 0; i < box.count(); ++i)
            if (box.itemText(i).startsWith(code + QLatin1Char('-')) || box.itemText(i) == code) {
                box.setCurrentIndex(i);
                Q_EMIT box.activated(i);
            }
    }
    // A new customer with every required field filled.
    void typeCustomer(const QString &number)
    {
        click(Command::Add);
        field("txtCustNo").setText(number);
        field("txtCustName").setText(QStringLiteral(" 华星 "));
        field<QPlainTextEdit>("txtCustFullName").setPlainText(QStringLiteral("华星电子"));
        choose("cboCurrency", QStringLiteral("RMB"));
        choose("cboovtg", QStringLiteral("O13"));
        choose("txtPayMode", QStringLiteral("P30"));
        choose("cboOpln", QStringLiteral("PL1"));
        choose("cboSalerID", QStringLiteral("S01"));
    }
};

TEST_F(CustomerWindow, SaveNamesTheFirstEmptyRequiredFieldAndStoresNothing)
{
    const std::pair<const char *, const char *> cases[] = {
        {"txtCustNo", "客户编号不能为空，请填写完整！"},
        {"txtCustName", "客户简称不能为空，请填写完整！"},
        {"txtCustFullName", "客户全称不能为空，请填写完整！"},
        {"cboCurrency", "客户币别不能为空，请填写完整！"},
        {"cboovtg", "客户税不能为空，请填写完整！"},
        {"txtPayMode", "付款方式不能为空，请填写完整！"},
        {"cboOpln", "价格清单不能为空，请填写完整！"},
        {"cboSalerID", "业务员不能为空，请填写完整！"},
    };
    open();
    for (auto [name, message] : cases) {
        typeCustomer(QStringLiteral("C1"));
        QWidget &emptied = field<QWidget>(name);
        if (auto *list = qobject_cast<QComboBox *>(&emptied))
            list->setCurrentIndex(-1);
        else if (auto *text = qobject_cast<QPlainTextEdit *>(&emptied))
            text->setPlainText(QStringLiteral(" "));
        else
            static_cast<QLineEdit &>(emptied).setText(QStringLiteral("  "));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(message)}) << name;
        EXPECT_EQ(window->windowMode(), WindowMode::Adding) << name;
        click(Command::Null);
    }
    EXPECT_EQ(stored(), QString());
}

// A customer's texts lose the space character around them and nothing else: a line break,
// a tab, a full-width or a no-break blank is kept as typed, and a name of such blanks alone is
// a name.
TEST_F(CustomerWindow, TextsAreStoredWithoutTheSpacesAroundThemOnly)
{
    const struct {
        const char *field;
        QString typed;
        const char *column;
        QString stored;
    } cases[] = {
        {"txtCustName", QStringLiteral("　"), "F_CustName", QStringLiteral("　")},
        {"txtCustFullName", QStringLiteral(" 华星电子\n"), "F_CustFullName",
         QStringLiteral("华星电子\n")},
        {"txtAddress", QStringLiteral("\t深圳 "), "F_Address", QStringLiteral("\t深圳")},
        {"txtTel", QStringLiteral(" 0755\u00a0 "), "F_Tel", QStringLiteral("0755\u00a0")},
    };
    open();
    for (const auto &c : cases) {
        qe::test::execute(QStringLiteral("delete from T_BCustom"));
        typeCustomer(QStringLiteral("C1"));
        QWidget &box = field<QWidget>(c.field);
        if (auto *text = qobject_cast<QPlainTextEdit *>(&box))
            text->setPlainText(c.typed);
        else
            static_cast<QLineEdit &>(box).setText(c.typed);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList()) << c.field;
        EXPECT_EQ(qe::test::scalarText(QStringLiteral("select %1 from T_BCustom")
                                           .arg(QString::fromLatin1(c.column))),
                  c.stored)
            << c.field;
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
    }
}

TEST_F(CustomerWindow, ANewCustomerIsStoredListedAndATakenNumberRefused)
{
    open();
    EXPECT_EQ(window->tree().nodeCount(), 1);
    EXPECT_EQ(usable(), QStringLiteral("A"));
    EXPECT_EQ(field<QComboBox>("cboovtg").count(), 1) << "only tax groups of category O";

    typeCustomer(QStringLiteral(" C1 "));
    EXPECT_TRUE(field<QComboBox>("txtPayMode").currentText().startsWith(QStringLiteral("P30")));
    // The term chosen brought its months and days with it.
    EXPECT_EQ(field("txtPayMonth").text() + u'|' + field("txtPayDay").text(),
              QStringLiteral("1|15"));
    field("txtYusAcct").setText(QStringLiteral("1122"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(stored(), QStringLiteral("C1|华星|RMB|S01|P30|1|15|O13|PL1|1|1122"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->tree().nodeCount(), 2);
    EXPECT_EQ(usable(), QStringLiteral("AMD"));

    typeCustomer(QStringLiteral("C1"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("已经存在有相同的客户代号，请重新输入！")});
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(stored(), QStringLiteral("C1|华星|RMB|S01|P30|1|15|O13|PL1|1|1122"));
}

// The captions of the nine fields a customer needs stand in blue, and only they.
TEST_F(CustomerWindow, TheRequiredFieldsCaptionsAreBlue)
{
    open();
    QStringList blue;
    for (const QLabel *caption : window->findChildren<QLabel *>())
        if (caption->styleSheet().contains(QStringLiteral("blue")))
            blue << caption->text();
    blue.sort();
    QStringList expected = {QStringLiteral("客户编号"), QStringLiteral("客户简称"),
                            QStringLiteral("客户全称"), QStringLiteral("货币"),
                            QStringLiteral("公司业务员"), QStringLiteral("付款方式"),
                            QStringLiteral("价格清单"), QStringLiteral("税收组"),
                            QStringLiteral("送货地址1")};
    expected.sort();
    EXPECT_EQ(blue, expected);
}

// A new customer starts with none of the shown customer's choices, and deleting the last
// customer leaves its territory, payment term and salesman unchosen.
TEST_F(CustomerWindow, AddAndDeletingTheLastCustomerLeaveTheListsUnchosen)
{
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName, F_CurrencyID, F_SalerID, F_PayMode, "
        "F_VatgroupCode, F_PriceList) values ('C1', '甲', 'RMB', 'S01', 'P30', 'O13', 'PL1')"));
    const char *const lists[] = {"cboSalerID", "txtPayMode", "cboCurrency", "cboOpln", "cboovtg"};
    open();
    for (const char *name : lists)
        ASSERT_FALSE(field<QComboBox>(name).currentText().isEmpty()) << name;
    click(Command::Add);
    for (const char *name : lists)
        EXPECT_EQ(field<QComboBox>(name).currentText(), QString()) << name;
    click(Command::Null);
    window->TreeviewClick();
    ASSERT_FALSE(field<QComboBox>("cboSalerID").currentText().isEmpty());
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    ASSERT_EQ(window->tree().nodeCount(), 1);
    for (const char *name : {"txtPayMode", "cboSalerID"})
        EXPECT_EQ(field<QComboBox>(name).currentText(), QString()) << name;
}

TEST_F(CustomerWindow, PayMonthsAndDaysRoundHalvesToEvenAndAFigureThatDoesNotFitStoresNothing)
{
    const struct {
        const char *months;
        const char *days;
        QString message;
        QString stored;
    } cases[] = {
        {"2.5", "3.5", {}, QStringLiteral("C1|华星|RMB|S01|P30|2|4|O13|PL1|1|")},
        {"-1", "0.5", {}, QStringLiteral("C1|华星|RMB|S01|P30|-1|0|O13|PL1|1|")},
        {"40000", "1", QStringLiteral("溢出"), QString()},
        {"-40000", "1", QStringLiteral("溢出"), QString()},
    };
    open();
    for (const auto &c : cases) {
        qe::test::execute(QStringLiteral("delete from T_BCustom"));
        typeCustomer(QStringLiteral("C1"));
        field("txtPayMonth").setText(QString::fromLatin1(c.months));
        field("txtPayDay").setText(QString::fromLatin1(c.days));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.months << " " << c.days;
        EXPECT_EQ(stored(), c.stored) << c.months << " " << c.days;
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
    }
}

// With a payment term chosen, days that are no finite number (blanks alone too) are emptied
// without a word and negative days with the message; a number of days stays.
TEST_F(CustomerWindow, PayDaysThatAreNoNumberOrNegativeAreEmptiedAsTheyAreEntered)
{
    const struct {
        const char *days, *shown, *message;
    } cases[] = {{"abc", "", ""},   {"nan", "", ""}, {"inf", "", ""}, {"   ", "", ""},
                 {"-5", "", "天数不能小于零，请重新输入！"}, {"12", "12", ""},
                 // Only spaces are trimmed: days behind a tab are no number.
                 {"\t12", "", ""}};
    open();
    typeCustomer(QStringLiteral("C1"));
    for (const auto &c : cases) {
        messages.clear();
        field("txtPayDay").setText(QString::fromLatin1(c.days));
        EXPECT_EQ(field("txtPayDay").text(), QString::fromLatin1(c.shown)) << c.days;
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(messages.texts(), message.isEmpty() ? QStringList() : QStringList{message})
            << c.days;
    }
}

// Showing a customer sets his payment term as a pick does, so a term picked afterwards that
// another workstation has removed since leaves the shown customer's term's months and days.
TEST_F(CustomerWindow, AVanishedTermPickedAfterAShownCustomerGivesThatCustomersTermsMonthsAndDays)
{
    qe::test::execute(QStringLiteral(
        "insert into T_Octg (F_GroupCode, F_GroupName, F_ExtraMonth, F_ExtraDays) values "
        "('P60', '双月结', 2, 0)"));
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName, F_CurrencyID, F_SalerID, F_PayMode, "
        "F_PayMonth, F_PayDay, F_VatgroupCode, F_PriceList) values ('C1', '甲', 'RMB', 'S01', "
        "'P30', 3, 7, 'O13', 'PL1')"));
    open();
    ASSERT_EQ(field("txtCustNo").text(), QStringLiteral("C1"));
    // The stored months and days stand over the term's own.
    EXPECT_EQ(field("txtPayMonth").text() + u'|' + field("txtPayDay").text(),
              QStringLiteral("3|7"));
    click(Command::Update);
    qe::test::execute(QStringLiteral("delete from T_Octg where F_GroupCode = 'P60'"));
    choose("txtPayMode", QStringLiteral("P60"));
    EXPECT_EQ(field("txtPayMonth").text() + u'|' + field("txtPayDay").text(),
              QStringLiteral("1|15"));
}

// A customer shows step by step: a salesman lookup that fails leaves every field after the
// contact on the customer shown before; stored days below zero say so once.
TEST_F(CustomerWindow, AFailedSalesmanLookupLeavesTheFieldsBelowTheContactAsTheyWere)
{
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName, F_Linkman_1st, F_Tel, F_CurrencyID, "
        "F_SalerID, F_PayMode, F_PayMonth, F_PayDay, F_VatgroupCode, F_PriceList) values "
        "('C1', '甲', '张一', '111', 'RMB', 'S01', 'P30', 3, 7, 'O13', 'PL1'), "
        "('C2', '乙', '李二', '222', '', 'S01', '', 4, 9, '', ''), "
        "('C3', '丙', '王三', '333', 'RMB', 'S01', 'P30', 0, -1, 'O13', 'PL1')"));
    const struct {
        const char *number;
        bool salesmenUnreadable;
        const char *shown; // name|contact|telephone|currency|days
        int negativeDays;  // times the days' message is said
    } cases[] = {{"C2", true, "乙|李二|111|RMB-人民币|7", 0},
                 {"C2", false, "乙|李二|222||9", 0},
                 {"C3", false, "丙|王三|333|RMB-人民币|", 1}};
    open();
    const auto show = [&](const QString &number) {
        for (int n = 2; n <= window->tree().nodeCount(); ++n)
            if (window->tree().node(n)->text(0) == number)
                window->tree().selectNode(window->tree().node(n));
        window->TreeviewClick();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        show(QStringLiteral("C1"));
        messages.clear();
        if (c.salesmenUnreadable)
            qe::test::execute(QStringLiteral("rename table T_BSaler to T_BSalerAway"));
        show(QString::fromLatin1(c.number));
        if (c.salesmenUnreadable)
            qe::test::execute(QStringLiteral("rename table T_BSalerAway to T_BSaler"));
        EXPECT_EQ(QStringList({field("txtCustName").text(), field("txtLinkman_1st").text(),
                               field("txtTel").text(), field<QComboBox>("cboCurrency").currentText(),
                               field("txtPayDay").text()})
                      .join(u'|'),
                  QString::fromUtf8(c.shown));
        EXPECT_EQ(messages.texts().count(QStringLiteral("天数不能小于零，请重新输入！")),
                  c.negativeDays);
        EXPECT_EQ(messages.texts().size() - c.negativeDays, c.salesmenUnreadable ? 1 : 0)
            << messages.texts().join(u' ').toStdString();
    }
}

// A customer another workstation deleted while it was modified here is not stored again: the
// save says so and the entry stays as typed, still modifying.
TEST_F(CustomerWindow, AModifyOfACustomerDeletedMeanwhileSaysSoAndKeepsTheEntry)
{
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, F_CurrencyID, F_SalerID, "
        "F_PayMode, F_PayMonth, F_PayDay, F_VatgroupCode, F_PriceList) values ('C1', '甲', "
        "'甲公司', 'RMB', 'S01', 'P30', 3, 10, 'O13', 'PL1')"));
    open();
    ASSERT_EQ(field("txtCustNo").text(), QStringLiteral("C1"));
    click(Command::Update);
    field("txtCustName").setText(QStringLiteral("甲改"));
    qe::test::execute(QStringLiteral("delete from T_BCustom"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("本单已被其他用户删除，本次操作没有完成！")});
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    EXPECT_EQ(field("txtCustName").text(), QStringLiteral("甲改"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_BCustom")).toInt(), 0);
}

// Days longer than their box takes are shown whole and saved back as they were, whether they are
// the customer's own or the payment term's chosen; typing cannot lengthen them, and shorter days
// shown bring the box's limit back.
TEST_F(CustomerWindow, PayDaysLongerThanTheirBoxTakesAreShownAndSavedWhole)
{
    qe::test::execute(QStringLiteral(
        "insert into T_Octg (F_GroupCode, F_GroupName, F_ExtraMonth, F_ExtraDays) values "
        "('P99', '长期', 0, 1000)"));
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, F_CurrencyID, F_SalerID, "
        "F_PayMode, F_PayMonth, F_PayDay, F_VatgroupCode, F_PriceList) values ('C1', '甲', "
        "'甲公司', 'RMB', 'S01', 'P30', 3, 1000, 'O13', 'PL1')"));
    const struct {
        const char *term; // the term chosen, none for the customer's own days
        const char *stored;
    } cases[] = {{nullptr, "P30 3 1000"}, {"P99", "P99 0 1000"}};
    open();
    ASSERT_EQ(field("txtCustNo").text(), QStringLiteral("C1"));
    EXPECT_EQ(field("txtPayDay").text(), QStringLiteral("1000"));
    for (const auto &c : cases) {
        click(Command::Update);
        if (c.term)
            choose("txtPayMode", QString::fromLatin1(c.term));
        QLineEdit &days = field("txtPayDay");
        EXPECT_EQ(days.text(), QStringLiteral("1000")) << c.stored;
        QTest::keyClick(&days, Qt::Key_End);
        QTest::keyClick(&days, Qt::Key_5);
        EXPECT_EQ(days.text(), QStringLiteral("1000")) << c.stored;
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList()) << c.stored;
        EXPECT_EQ(qe::test::scalarText(QStringLiteral(
                      "select concat_ws(' ', F_PayMode, F_PayMonth, F_PayDay) from T_BCustom")),
                  QString::fromLatin1(c.stored));
    }
    click(Command::Update);
    choose("txtPayMode", QStringLiteral("P30"));
    QLineEdit &days = field("txtPayDay");
    ASSERT_EQ(days.text(), QStringLiteral("15"));
    days.selectAll();
    QTest::keyClicks(&days, QStringLiteral("12345"));
    EXPECT_EQ(days.text(), QStringLiteral("123"));
    click(Command::Null);
}

TEST_F(CustomerWindow, TheCreationAndEditDatesAreTheServersDay)
{
    const qe::test::ServerClockAt server;
    open();
    typeCustomer(QStringLiteral("C1"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("dtpCreateDate"))->text(),
              QStringLiteral("2019-03-05"));
    click(Command::Save);
    click(Command::Update);
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("dtpEditDate"))->text(),
              QStringLiteral("2019-03-05"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat(F_CreateDate, ' / ', F_EditDate) "
                                              "from T_BCustom"))
                  .toString(),
              QStringLiteral("2019-03-05 00:00:00 / 2019-03-05 10:20:30"));
}

// The creation date shows as stored, with its time when it has one and the empty date as
// midnight's text, and a modify saves it back unchanged.
TEST_F(CustomerWindow, TheCreationDateIsSavedAsShownTheEmptyDateAsMidnight)
{
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, F_CurrencyID, F_SalerID, "
        "F_PayMode, F_VatgroupCode, F_PriceList) values ('C1', '甲', '甲公司', 'RMB', 'S01', "
        "'P30', 'O13', 'PL1')"));
    open();
    // Each case: the stored creation date and how its label shows it.
    const std::pair<const char *, const char *> cases[] = {
        {"1899-12-30 00:00:00", "00:00:00"},
        {"2019-03-05 00:00:00", "2019-03-05"},
        {"2019-03-05 10:20:30", "2019-03-05 10:20:30"}};
    for (auto [date, shown] : cases) {
        qe::test::execute(QStringLiteral("update T_BCustom set F_CreateDate = '%1'")
                              .arg(QString::fromLatin1(date)));
        window->TreeviewClick();
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("dtpCreateDate"))->text(),
                  QString::fromLatin1(shown));
        click(Command::Update);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList()) << date;
        EXPECT_EQ(
            qe::test::scalarText(QStringLiteral("select concat(F_CreateDate) from T_BCustom")),
            QString::fromLatin1(date));
    }
}

TEST_F(CustomerWindow, AccountCodesMustBePostableAccountsOfTheChart)
{
    open();
    typeCustomer(QStringLiteral("C1"));
    const std::pair<const char *, const char *> cases[] = {
        {"11", ""}, {"9999", ""}, {"", ""}, {"1122", "1122"},
        // Only spaces are trimmed: a tab is a code of its own, and none of the chart's.
        {"\t", ""}};
    for (auto [typed, kept] : cases) {
        messages.clear();
        field("txtYinsAcct").setText(QString::fromLatin1(typed));
        qe::test::leave(field("txtYinsAcct"));
        EXPECT_EQ(field("txtYinsAcct").text(), QString::fromLatin1(kept)) << typed;
        EXPECT_EQ(messages.texts().size(), *typed && !*kept ? 1 : 0) << typed;
    }
}

TEST_F(CustomerWindow, ACustomerWithOrdersStaysAndOneWithoutIsDeleted)
{
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName) values ('C1', '甲'), ('C2', '乙')"));
    qe::test::execute(
        QStringLiteral("insert into T_BOrderh (F_OrderNo, F_CustNo) values (20261201001, 'C2')"));
    open();
    ASSERT_EQ(window->tree().nodeCount(), 3);
    EXPECT_EQ(field("txtCustNo").text(), QStringLiteral("C2")) << "the last customer listed first";

    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经引用，不能删除")});
    messages.clear();
    window->tree().selectNode(window->tree().node(3));
    window->TreeviewClick();
    EXPECT_EQ(field("txtCustNo").text(), QStringLiteral("C1"));
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除您所选 C1 的记录吗？")});
    EXPECT_EQ(messages.messages().value(0).title, QStringLiteral("QuennickERP"));
    EXPECT_EQ(qe::test::scalarText(QStringLiteral("select group_concat(F_CustNo) from T_BCustom")),
              QStringLiteral("C2"));
    EXPECT_EQ(window->tree().nodeCount(), 2);
}

// An order another workstation stores for the customer while the delete runs keeps it, as
// one stored before the delete does.
TEST_F(CustomerWindow, AnOrderStoredWhileTheDeleteRunsKeepsTheCustomer)
{
    qe::test::execute(
        QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values ('C1', '甲')"));
    open();
    ASSERT_EQ(field("txtCustNo").text(), QStringLiteral("C1"));
    messages.answerNext(qe::ui::Answer::Ok);
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into T_BOrderh (F_OrderNo, F_CustNo) values (20261201001, 'C1')")},
        [&] { click(Command::Delete); });
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(messages.texts().last(), QStringLiteral("已经引用，不能删除"));
    EXPECT_EQ(qe::test::scalarText(QStringLiteral("select group_concat(F_CustNo) from T_BCustom")),
              QStringLiteral("C1"));
    EXPECT_EQ(window->tree().nodeCount(), 2);
}

// Cancelling an add and deleting a customer with others left select the first customer node;
// its customer is shown at the next click of the tree, the fields keep what they hold till then.
TEST_F(CustomerWindow, CancelAfterAnAddAndADeleteSelectTheFirstCustomerAndShowItAtTheNextClick)
{
    qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values "
                                     "('C1', '甲'), ('C2', '乙'), ('C3', '丙')"));
    for (const bool deleting : {false, true}) {
        SCOPED_TRACE(deleting ? "delete" : "cancel");
        open();
        ASSERT_EQ(window->tree().nodeCount(), 4);
        window->tree().selectNode(window->tree().node(3));
        window->TreeviewClick();
        ASSERT_EQ(field("txtCustNo").text(), QStringLiteral("C2"));
        if (deleting) {
            messages.answerNext(qe::ui::Answer::Ok);
            click(Command::Delete);
            ASSERT_EQ(window->tree().nodeCount(), 3);
        } else {
            click(Command::Add);
            field("txtCustNo").setText(QStringLiteral("C9"));
            click(Command::Null);
        }
        EXPECT_EQ(window->tree().currentItem(), window->tree().node(2));
        EXPECT_EQ(field("txtCustNo").text(), deleting ? QStringLiteral("C2") : QStringLiteral("C9"));
        window->TreeviewClick();
        EXPECT_EQ(field("txtCustNo").text(), QStringLiteral("C3"));
        close();
    }
}

// The three CRM buttons work on the shown customer: a new activity with it, its activities and
// its service calls, each in a further window.
TEST_F(CustomerWindow, TheCrmButtonsWorkOnTheShownCustomer)
{
    qe::test::clearTables({"t_oclg", "t_oscl"});
    qe::test::execute(QStringLiteral(
        "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values ('Aap040', '活动', "
        "'FrmAOclg'), ('Aap052', '活动预览', 'FrmAActionReport2'), ('Aap053', '服务清单列表', "
        "'FrmAOsclReport')"));
    qe::test::execute(
        QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight) values "
                       "('U1', 'Aap040', 1, 1), ('U1', 'Aap052', 1, 0), ('U1', 'Aap053', 1, 0)"));
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName, F_Linkman_1st, F_Tel) values ('C1', '甲', "
        "'李四', '0755-1')"));
    qe::test::execute(
        QStringLiteral("insert into t_oclg (F_ClgCode, F_CardType, F_CardCode, F_CardName) values "
                       "(1, 'C', 'C1', '甲'), (2, 'C', 'C2', '乙')"));
    qe::test::execute(QStringLiteral("insert into t_oscl (f_callid, f_cstmrcode) values (1, 'C1'), "
                                     "(2, 'C1'), (3, 'C2')"));
    crmapp::registerWindows(shell::WindowRegistry::instance());
    suiteapp::registerWindows(shell::WindowRegistry::instance());
    open();
    ASSERT_EQ(field("txtCustNo").text(), QStringLiteral("C1"));
    const auto press = [this](const char *name) {
        QTest::mouseClick(window->findChild<QPushButton *>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    };

    press("CmdAction");
    auto *activity = window->window()->findChild<crmapp::FrmAOclg *>();
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->windowMode(), WindowMode::Adding);
    EXPECT_EQ(activity->cardType().currentText(), QStringLiteral("C"));
    EXPECT_EQ(activity->box("cardcode").text(), QStringLiteral("C1"));
    EXPECT_EQ(activity->box("cardname").text(), QStringLiteral("甲"));
    EXPECT_EQ(activity->box<QComboBox>("cntctcode").currentText(), QStringLiteral("李四"));
    EXPECT_EQ(activity->box<QComboBox>("ownercode").currentText(), QStringLiteral("U1"));
    EXPECT_EQ(activity->box("tel").text(), QStringLiteral("0755-1"));

    for (const auto &[button, list, rows] : {std::tuple{"CmdActions", "活动预览", 1},
                                             std::tuple{"CmdCallServer", "服务清单列表", 2}}) {
        press(button);
        suiteapp::ReportListWindow *shown = nullptr;
        for (auto *w : window->window()->findChildren<suiteapp::ReportListWindow *>())
            if (w->windowTitle() == QString::fromUtf8(list))
                shown = w;
        ASSERT_TRUE(shown) << list;
        EXPECT_EQ(shown->grid().maxRows(), rows) << list;
    }
}

// The query panel lies over the customer frame's top right with the region report above the
// locate, so showing it moves neither the frame nor anything in it; the CRM buttons stand
// spread under the frame at their designed lefts, 15 twips to a pixel.
TEST_F(CustomerWindow, TheQueryPanelLiesOverTheFrameAndTheCrmButtonsStandAtTheirLefts)
{
    qe::test::execute(QStringLiteral("update T_SRight set F_QueryRight = 1"));
    open();
    const auto named = [this](const char *name) {
        auto *w = window->findChild<QWidget *>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    };
    QWidget *frame = named("Frame1");
    QWidget *panel = named("Picture1");
    QWidget *header = &field("txtCustNo");
    ASSERT_FALSE(panel->isVisible());
    const QPoint frameAt = frame->mapTo(window, QPoint(0, 0));
    const QPoint headerAt = header->mapTo(window, QPoint(0, 0));

    click(Command::Query);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(frame->mapTo(window, QPoint(0, 0)), frameAt);
    EXPECT_EQ(header->mapTo(window, QPoint(0, 0)), headerAt);
    // Designed at 8040, 600 over a frame at 2520, 720.
    EXPECT_EQ(panel->pos() - frameAt, QPoint(5520, -120) / 15);
    EXPECT_EQ(panel->size(), QSize(2175, 735) / 15);
    QWidget *byRegion = named("Command2");
    QWidget *locate = named("Command3");
    EXPECT_EQ(byRegion->geometry(), QRect(QPoint(0, 0), QSize(2175, 375) / 15));
    EXPECT_EQ(locate->geometry(), QRect(QPoint(0, 360) / 15, QSize(2175, 375) / 15));
    click(Command::Query);
    EXPECT_FALSE(panel->isVisible());

    const struct {
        const char *name;
        int left;
    } crm[] = {{"CmdCallServer", 2640}, {"CmdAction", 5520}, {"CmdActions", 8280}};
    for (const auto &b : crm) {
        QWidget *button = named(b.name);
        EXPECT_EQ(button->mapTo(window, QPoint(0, 0)).x() - frameAt.x(), (b.left - 2520) / 15)
            << b.name;
        EXPECT_EQ(button->size(), QSize(1575, 375) / 15) << b.name;
        EXPECT_GT(button->mapTo(window, QPoint(0, 0)).y(), frameAt.y() + frame->height() - 1)
            << b.name;
    }
}

} // namespace

// The tree takes the focus when the window opens, and each time it takes the focus again it
// shows its selected customer anew: a number typed over by a locate that found no node is
// replaced by the shown customer's own.
TEST_F(CustomerWindow, TheTreeTakesTheFocusAndShowsItsCustomerAgainWhenItTakesItBack)
{
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName, F_CurrencyID, F_SalerID, F_PayMode, "
        "F_VatgroupCode, F_PriceList) values ('C1', '甲', 'RMB', 'S01', 'P30', 'O13', 'PL1')"));
    open();
    EXPECT_EQ(QApplication::focusWidget(), &window->tree());
    field("txtCustNo").setText(QStringLiteral("X9"));
    field("txtTel").setFocus();
    window->tree().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(field("txtCustNo").text(), QStringLiteral("C1"));
}

// The salesman is shown as T_BSaler holds him when the customer is shown: one removed since the
// window filled its list shows none, and the save then asks for a salesman.
TEST_F(CustomerWindow, ASalesmanRemovedSinceTheListWasFilledShowsNoneAndTheSaveAsksForOne)
{
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, F_CurrencyID, F_SalerID, "
        "F_PayMode, F_VatgroupCode, F_PriceList) values ('C1', '甲', '甲公司', 'RMB', 'S01', "
        "'P30', 'O13', 'PL1')"));
    open();
    ASSERT_EQ(field<QComboBox>("cboSalerID").currentText(), QStringLiteral("S01-王丽"));
    qe::test::execute(QStringLiteral("delete from T_BSaler"));
    window->TreeviewClick();
    EXPECT_EQ(field<QComboBox>("cboSalerID").currentText(), QString());
    EXPECT_EQ(field<QComboBox>("cboCurrency").currentText(), QStringLiteral("RMB-人民币"));
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("业务员不能为空，请填写完整！")});
}

// The stored salesman is looked up with the spaces around his number dropped and nothing else:
// a number stored behind a tab or a full-width blank names no salesman of the list.
TEST_F(CustomerWindow, TheStoredSalesmanLosesOnlyTheSpacesAroundHisNumber)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("  S01 "), QStringLiteral("S01-王丽")},
        {QStringLiteral("\tS01"), QString()},
        {QStringLiteral("\u3000S01"), QString()},
    };
    qe::test::execute(
        QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values ('C1', '甲')"));
    open();
    for (const auto &[salerId, shown] : cases) {
        qe::test::execute(
            QStringLiteral("update T_BCustom set F_SalerID = '%1'").arg(salerId));
        window->TreeviewClick();
        EXPECT_EQ(field<QComboBox>("cboSalerID").currentText(), shown) << salerId.toStdString();
    }
}

// A shown customer's code, text and city find only the entry whose text equals them once the
// spaces around it are dropped: an entry behind a tab is not the stored one.
TEST_F(CustomerWindow, AStoredValueFindsTheEntryWithOnlyTheSpacesAroundItDropped)
{
    qe::test::clearTables({"T_SSendMode", "T_SCountry", "T_SProvince", "T_SCity"});
    for (const char *sql :
         {"insert into T_Opln (F_ListCode, F_ListName) values ('\tPL2', '二级价')",
          "insert into T_SSendMode (F_SendMode) values (' 空运 '), ('\t快递')",
          "insert into T_SCountry (F_CountryID, F_CountryName) values ('CN', '中国')",
          "insert into T_SProvince (F_CountryID, F_ProvinceID, F_ProvinceName) values ('CN', "
          "'GD', '广东')",
          "insert into T_SCity (F_CountryID, F_ProvinceID, F_cityname) values ('CN', 'GD', "
          "'\t深圳')",
          "insert into T_BCustom (F_CustNo, F_CustName, F_CountryID, F_ProvinceID) values ('C1', "
          "'甲', 'CN', 'GD')"})
        qe::test::execute(QString::fromUtf8(sql));
    const struct {
        const char *column;
        QString stored;
        const char *list;
        QString shown;
    } cases[] = {
        {"F_PriceList", QStringLiteral("PL1"), "cboOpln", QStringLiteral("PL1-标准价")},
        {"F_PriceList", QStringLiteral("PL2"), "cboOpln", QString()},
        {"F_PriceList", QStringLiteral("\tPL2"), "cboOpln", QStringLiteral("\tPL2-二级价")},
        {"F_SendMode", QStringLiteral("空运"), "cboSendmode", QStringLiteral(" 空运 ")},
        {"F_SendMode", QStringLiteral("快递"), "cboSendmode", QString()},
        {"F_CityName", QStringLiteral("深圳"), "cboSCity", QString()},
        {"F_CityName", QStringLiteral("\t深圳"), "cboSCity", QStringLiteral("\t深圳")},
    };
    open();
    for (const auto &c : cases) {
        qe::test::execute(QStringLiteral("update T_BCustom set %1 = '%2'")
                              .arg(QString::fromLatin1(c.column), c.stored));
        window->TreeviewClick();
        EXPECT_EQ(field<QComboBox>(c.list).currentText(), c.shown)
            << c.column << " " << c.stored.toStdString();
    }
    EXPECT_EQ(messages.texts(), QStringList());
}

// A chosen entry stores the code before its "-" with only the spaces around the entry dropped.
TEST_F(CustomerWindow, AChosenEntryStoresItsCodeWithOnlyTheSpacesAroundTheEntryDropped)
{
    qe::test::execute(
        QStringLiteral("insert into T_Opln (F_ListCode, F_ListName) values ('\tPL2', '二级价')"));
    open();
    typeCustomer(QStringLiteral("C1"));
    choose("cboOpln", QStringLiteral("\tPL2"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(qe::test::scalarText(QStringLiteral("select F_PriceList from T_BCustom")),
              QStringLiteral("\tPL2"));
}

// A code is the entry's text before its "-", the spaces around the entry dropped and no more:
// a code ending in a space is stored with it and finds its entry again; the salesman's number
// alone loses the spaces around it (and is then looked up as stored).
TEST_F(CustomerWindow, AChosenCodeEndingInASpaceIsStoredWithItAndShownAgain)
{
    for (const char *sql :
         {"insert into T_Opln (F_ListCode, F_ListName) values ('PL3 ', '三级价')",
          "insert into T_BSaler (F_SalerID, F_Saler_1st) values ('S02 ', '李明')"})
        qe::test::execute(QString::fromUtf8(sql));
    const struct {
        const char *list, *column;
        QString code, stored;
        bool shownAgain;
    } cases[] = {
        {"cboOpln", "F_PriceList", QStringLiteral("PL3 "), QStringLiteral("PL3 "), true},
        {"cboSalerID", "F_SalerID", QStringLiteral("S02 "), QStringLiteral("S02"), false},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        qe::test::execute(QStringLiteral("delete from T_BCustom"));
        typeCustomer(QStringLiteral("C1"));
        choose(c.list, c.code);
        const QString chosen = field<QComboBox>(c.list).currentText();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(qe::test::scalarText(
                      QStringLiteral("select %1 from T_BCustom").arg(QLatin1String(c.column))),
                  c.stored);
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        if (!c.shownAgain)
            continue;
        field<QComboBox>(c.list).setCurrentIndex(-1);
        window->tree().selectNode(window->tree().node(2));
        window->TreeviewClick();
        EXPECT_EQ(field<QComboBox>(c.list).currentText(), chosen) << "shown again";
    }
}

// The credit limit and the months read the number a text begins with, only spaces skipped: a
// figure behind a tab or written as &H10 is no number and gives 0.
TEST_F(CustomerWindow, FiguresAreReadWithOnlyTheSpacesInsideThemSkipped)
{
    const struct {
        const char *field;
        const char *typed;
        const char *stored; // credit limit | months
    } cases[] = {
        {"txtCreditlimit", "1 000", "1000|1"},
        {"txtCreditlimit", "1,5", "1|1"},
        {"txtCreditlimit", "\t5", "0|1"},
        {"txtCreditlimit", "&H10", "0|1"},
        {"txtPayMonth", " 3 ", "0|3"},
        {"txtPayMonth", "\t3", "0|0"},
        {"txtPayMonth", "&H10", "0|0"},
    };
    open();
    for (const auto &c : cases) {
        qe::test::execute(QStringLiteral("delete from T_BCustom"));
        typeCustomer(QStringLiteral("C1"));
        field(c.field).setText(QString::fromLatin1(c.typed));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList()) << c.field << " " << c.typed;
        EXPECT_EQ(qe::test::scalarText(QStringLiteral(
                      "select concat_ws('|', F_CreditLimit, F_PayMonth) from T_BCustom")),
                  QString::fromLatin1(c.stored))
            << c.field << " " << c.typed;
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
    }
}

// A click beside the customers shows the chosen customer again, as a click on it does.
TEST_F(CustomerWindow, AClickBesideTheCustomersShowsTheChosenCustomerAgain)
{
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName) values ('C1', '甲'), ('C2', '乙')"));
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->tree(), window->tree().findText(QStringLiteral("C1")));
    EXPECT_EQ(field("txtCustNo").text(), QStringLiteral("C1"));
}
