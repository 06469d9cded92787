/*
 * Drives the supplier window through its toolbar, boxes and lists against a test database, then
 * compares the tables, the messages and the fields shown. The fixture empties and seeds the tables
 * and logs in; a test then changes further rows if it needs to, calls open() and works as a clerk
 * would. Messages pile up in the shared recorder, so a test that checks several steps clears it in
 * between. The seeded rows are chosen so that a wrong source or a missing filter shows up as a
 * different value, and many expected figures below are read straight from them.
 */
#include "app/purchasing/frmCProvider.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/ReportListWindow.h"
#include "app/suite/SuiteWindows.h"
#include "app/suite/crm/CrmWindows.h"
#include "app/suite/crm/FrmAOclg.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/Workstations.h"
#include "tests/support/TreeClicks.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using frame::WindowMode;
using purchapp::frmCProvider;
using toolbar::Command;

namespace {

// Turns the single value of a query into text, so numbers, dates and concatenated columns compare
// as strings. The overflow cases rely on a supplier without a row reading as an empty text.
QString scalarText(const QString &sql)
{
    return qe::test::scalar(sql).toString();
}

// Joins the stored supplier numbers in sorted order, so the result does not depend on the order of
// insertion: the seeded rows give "O1 T1 X1". One comparison thus shows both a row too many and a
// row missing.
QString suppliers()
{
    return scalarText(QStringLiteral("select group_concat(F_ProviderNo order by F_ProviderNo "
                                     "separator ' ') from T_CProvider"));
}

// The supplier master for a user with every right on Cap001, over the code tables a supplier
// names and two stored suppliers: a purchase supplier shown in full and an outsourcer.
class SupplierWindow : public qe::test::WindowTest<frmCProvider> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Emptied before the inserts below, so rows left by an earlier test can neither clash with
        // the seeded ones nor count as orders that name a supplier.
        qe::test::clearTables({"T_CProvider", "T_CBuyer", "T_SModule", "T_SRight", "T_SLog",
                               "T_SCurrency", "T_Octg", "T_Opln", "T_Ovtg", "t_oact", "T_CPurh",
                               "T_BOutMakeh", "t_dataright"});
        // T1 differs on purpose from the rows it names: its period is 2 months and 15 days while
        // its term M1 says 1 and 30, and its tax group O17 is of category O. X1 has F_Sort 0, so
        // it is stored but belongs to neither kind in the tree. Changing these figures changes
        // what many tests below expect.
        for (const char *sql : {
                 "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                 "('Cap001', '供应商主数据', 'frmCProvider')",
                 "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                 "F_ModifyRight, F_DeleteRight, F_QueryRight, F_PrintRight) values "
                 "('U1', 'Cap001', 1, 1, 1, 1, 1, 1)",
                 "insert into T_SCurrency (F_CurrencyID, F_CurrencyName) values ('RMB', '人民币')",
                 "insert into T_Octg (F_GroupCode, F_GroupName, F_ExtraMonth, F_ExtraDays) values "
                 "('M1', '月结', 1, 30), ('X0', '现金', 0, 0)",
                 "insert into T_Opln (F_ListCode, F_ListName) values ('P1', '标准价')",
                 "insert into T_Ovtg (F_Code, F_Name, F_Category) values ('I17', '进项17', 'I'), "
                 "('O17', '销项17', 'O')",
                 "insert into T_CBuyer (F_BuyerID, F_Buyer_1st) values ('B1', '张三')",
                 "insert into t_oact (F_AcctCode, F_Postable) values ('1123', 'Y'), ('11', 'N')",
                 "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort, F_Status, "
                 "F_CurrencyID, F_PayMode, F_Paymonth, F_PayDay, F_PriceList, F_VatGroupCode, "
                 "F_BuyerID, F_Zip, F_EndDate) values ('T1', '甲', '甲公司', 1, 3, 'RMB', 'M1', "
                 "2, 15, 'P1', 'O17', 'B1', 0, '2026-01-05'), "
                 "('O1', '乙', '乙公司', 2, 2, 'RMB', 'X0', 0, 0, 'P1', 'I17', '', 518000, "
                 "'1899-12-30'), ('X1', '丙', '丙公司', 0, 1, '', '', 0, 0, '', '', '', 0, "
                 "'1899-12-30')",
             })
            qe::test::execute(QString::fromUtf8(sql));
        // The user must be the U1 of the T_SRight row above, since the toolbar's commands depend
        // on that row.
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }

    // Fills what a save requires of a new supplier.
    void typeRequired(const QString &number)
    {
        window->box(QStringLiteral("txtProviderNo")).setText(number);
        window->box(QStringLiteral("txtname")).setText(QStringLiteral("丁"));
        window->box(QStringLiteral("txtFullName")).setText(QStringLiteral("丁公司"));
        // Takes the first entry of each list. Choosing the payment term also fills the period, M1
        // giving 1 month and 30 days, so a test that wants its own period has to type it after
        // this call.
        for (const char *name : {"cboCurrency", "txtPayMode", "cboOpln", "cboovtg", "cboSort"})
            window->combo(QString::fromLatin1(name)).setCurrentIndex(0);
    }
};

// Opening alone is enough to show a supplier; no node is clicked here. The checks then go from the
// tree to the fields, with T1's own figures set against those of the code tables.
TEST_F(SupplierWindow, ShowsTheFirstSupplierOfTheTreeByItsStoredValues)
{
    open();
    auto &tree = window->tvwCProvider();
    // One root, two kinds, T1 and O1 make 5. X1 is stored too but has no kind, so a tree that
    // listed it would count 6.
    ASSERT_EQ(tree.nodeCount(), 5) << "root, two kinds and a node per supplier of a kind";
    // Nodes count from 1, so the suppliers follow the root and the two kinds at 4 and 5.
    EXPECT_EQ(tree.node(4)->text(0), QStringLiteral("T1"));
    EXPECT_EQ(tree.node(5)->text(0), QStringLiteral("O1"));
    EXPECT_EQ(window->box(QStringLiteral("txtProviderNo")).text(), QStringLiteral("T1"));
    EXPECT_EQ(window->combo(QStringLiteral("cboSort")).currentText(), QStringLiteral("采购厂商"));
    EXPECT_EQ(window->combo(QStringLiteral("txtPayMode")).currentText(), QStringLiteral("M1-月结"));
    EXPECT_EQ(window->box(QStringLiteral("txtPayMonth")).text(), QStringLiteral("2"))
        << "the stored period, not the term's";
    EXPECT_EQ(window->box(QStringLiteral("txtPayDay")).text(), QStringLiteral("15"));
    // T1 stores O17 but the list offers I17 alone, so nothing is chosen. That is why the tests
    // that modify T1 choose a tax group before they save: an empty one is refused.
    EXPECT_EQ(window->combo(QStringLiteral("cboovtg")).currentIndex(), -1)
        << "a tax group outside category I is not listed";
    EXPECT_EQ(window->combo(QStringLiteral("cboBuyerID")).currentText(), QStringLiteral("B1-张三"));
    // A stored postcode of 0 stands for none and is shown as an empty box.
    EXPECT_EQ(window->box(QStringLiteral("txtZip")).text(), QString());
    EXPECT_TRUE(window->optStatus(3).isChecked());
    EXPECT_EQ(window->dtpEndDate().text(),
              QLocale().toString(QDate(2026, 1, 5), QLocale::ShortFormat));
    // One letter per command that can be used: A, M and D for add, modify and delete, S and C for
    // save and cancel while an entry is open. Exit is not among them.
    EXPECT_EQ(usable(), QStringLiteral("AMDQP"));
}

// With no supplier to show, every list stands with no entry chosen.
TEST_F(SupplierWindow, WithNoSupplierEveryListShowsNothing)
{
    // Only the suppliers go; the code tables keep their rows. An empty text therefore means that
    // nothing is chosen, not merely that a list has no entries. It matters because a QComboBox
    // makes the first item added to an empty list its current one.
    qe::test::execute(QStringLiteral("delete from T_CProvider"));
    open();
    for (const char *name : {"cboCurrency", "txtPayMode", "cboOpln", "cboovtg", "cboSort",
                             "cboOcrgC", "cboBuyerID"})
        EXPECT_EQ(window->combo(QString::fromLatin1(name)).currentText(), QString()) << name;
}

// Choosing a country refills the provinces and empties the cities, a province refills the
// cities; neither refill chooses an entry for the clerk.
TEST_F(SupplierWindow, ChoosingACountryOrProvinceLeavesTheNextListUnchosen)
{
    // SetUp leaves these three tables alone, so the test empties them itself before adding its
    // rows.
    qe::test::clearTables({"T_SCountry", "T_SProvince", "T_SCity"});
    for (const char *sql :
         {"insert into T_SCountry (F_CountryID, F_CountryName) values ('CN', '中国')",
          "insert into T_SProvince (F_CountryID, F_ProvinceID, F_ProvinceName) values "
          "('CN', 'GD', '广东'), ('CN', 'FJ', '福建')",
          "insert into T_SCity (F_CountryID, F_ProvinceID, F_cityname) values ('CN', 'GD', "
          "'深圳'), ('CN', 'GD', '广州')"})
        qe::test::execute(QString::fromUtf8(sql));
    open();
    click(Command::Add);
    QComboBox &country = window->combo(QStringLiteral("cboCountry"));
    QComboBox &province = window->combo(QStringLiteral("cboSProvince"));
    QComboBox &city = window->combo(QStringLiteral("cboSCity"));
    // A combo box signals a change only when its index really changes. With a single country,
    // entry 0 could already be current, and choosing it again would refill nothing; going through
    // -1 makes the next line a change.
    country.setCurrentIndex(-1);
    country.setCurrentIndex(country.findText(QStringLiteral("中国")));
    // Two provinces belong to CN, and the box must stay blank although it now has entries. The
    // cities wait for a province: GD then brings its two.
    EXPECT_EQ(province.count(), 2);
    EXPECT_EQ(province.currentText(), QString());
    EXPECT_EQ(city.count(), 0);
    province.setCurrentIndex(province.findText(QStringLiteral("广东")));
    EXPECT_EQ(city.count(), 2);
    EXPECT_EQ(city.currentText(), QString());
}

// Runs the whole round of open, modify, save and close once per workstation locale, so the window
// is built under the locale it is checked in. The shown text may vary with the locale, the stored
// day may not.
TEST_F(SupplierWindow, TheStopDateShowsInTheWorkstationsShortFormAndIsStoredAsItWas)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        open();
        EXPECT_EQ(window->dtpEndDate().text(),
                  workstation.toString(QDate(2026, 1, 5), QLocale::ShortFormat));
        // Guards the check above: if a locale's short form were the same as the stored form,
        // showing the raw database text would pass unnoticed.
        EXPECT_NE(window->dtpEndDate().text(), QStringLiteral("2026-01-05"));
        click(Command::Update);
        window->combo(QStringLiteral("cboovtg")).setCurrentIndex(0);
        click(Command::Save);
        EXPECT_TRUE(messages.messages().isEmpty());
        EXPECT_EQ(scalarText(QStringLiteral("select date(F_EndDate) from T_CProvider "
                                            "where F_ProviderNo = 'T1'")),
                  QStringLiteral("2026-01-05"));
        close();
    });
}

// Fills one more field before each save, so the message moves on by one field each time and proves
// the order of the checks. Entries are not reset between cases; swapping two cases would break the
// ones after them.
TEST_F(SupplierWindow, SaveChecksTheFieldsInOrderAndStoresNothingUntilTheyPass)
{
    open();
    click(Command::Add);
    EXPECT_EQ(window->editMode(), QStringLiteral("1"));
    // A new supplier starts with status 2 already chosen, which is the second figure of the stored
    // row checked at the end.
    EXPECT_TRUE(window->optStatus(2).isChecked());
    // The tree is shut while adding, so a click on another supplier cannot replace the entry half
    // typed.
    EXPECT_FALSE(window->tvwCProvider().isEnabled());
    struct Case {
        const char *fill; // the field filled before the save
        const char *message;
    };
    const std::vector<Case> cases = {
        {"", "供应商代号不能为空，请重新填写"},
        {"txtProviderNo", "供应商简称不能为空，请重新填写"},
        {"txtname", "供应商全称不能为空，请重新填写"},
        {"txtFullName", "币别不能为空，请重新填写"},
        {"cboCurrency", "付款方式不能为空，请重新填写"},
        {"txtPayMode", "价格清单不能为空，请重新填写"},
        {"cboOpln", "税收组不能为空，请重新填写"},
        {"cboovtg", "厂商类别不能为空，请输入"},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.fill);
        // Names starting with txt are text boxes here except txtPayMode, which is a list despite
        // its name and has to be looked up with combo().
        if (name.startsWith(u"txt") && name != u"txtPayMode")
            window->box(name).setText(QStringLiteral("N1"));
        else if (!name.isEmpty())
            window->combo(name).setCurrentIndex(0);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
    }
    window->combo(QStringLiteral("cboSort")).setCurrentIndex(1);
    // Zeros alone are refused as a postcode and the box is emptied by the refusal. An empty
    // postcode is allowed, which is why the second save below passes with nothing retyped.
    window->box(QStringLiteral("txtZip")).setText(QStringLiteral("000"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("邮编不能只为0，请输入")});
    EXPECT_EQ(window->box(QStringLiteral("txtZip")).text(), QString());
    EXPECT_EQ(suppliers(), QStringLiteral("O1 T1 X1"));
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);

    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(suppliers(), QStringLiteral("N1 O1 T1 X1"));
    // Read from the left: kind 2, status 2, term M1, then 1 month and 30 days filled in by that
    // term, then the year kept for a supplier never edited.
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_Sort, F_Status, F_PayMode, ' ', "
                                        "F_Paymonth, ' ', F_PayDay, ' ', year(F_EditDate)) "
                                        "from T_CProvider where F_ProviderNo = 'N1'")),
              QStringLiteral("22M1 1 30 1899"))
        << "an outsourcer, trading, the term's period, no edit date";
    EXPECT_EQ(window->editMode(), QStringLiteral("0"));
    EXPECT_EQ(window->box(QStringLiteral("txtProviderNo")).text(), QStringLiteral("T1"))
        << "the first supplier of the rebuilt tree";
}

TEST_F(SupplierWindow, AFigureThatDoesNotFitItsFieldStopsTheSaveWithTheOverflowMessage)
{
    struct Case {
        const char *field, *typed, *message, *stored;
    };
    const std::vector<Case> cases = {
        {"txtPayMonth", "2.5", "", "2 30 51"},
        {"txtPayMonth", "40000", "溢出", ""},
        {"txtPayDay", "2.5", "", "1 2 51"},
        {"txtZip", "3000000000", "溢出", ""},
    };
    open();
    for (const Case &c : cases) {
        // Removes the row a passing case stored. Otherwise the next add would be refused as a
        // taken number, and an expected empty result could not be told from an old row.
        qe::test::execute(QStringLiteral("delete from T_CProvider where F_ProviderNo = 'N1'"));
        click(Command::Add);
        typeRequired(QStringLiteral("N1"));
        window->box(QStringLiteral("txtZip")).setText(QStringLiteral("51"));
        // Typed last, because the term chosen in typeRequired fills both period boxes. The
        // untouched one keeps the term's figure: a month of 2.5 gives "2 30 51", a day of 2.5
        // gives "1 2 51".
        window->box(QString::fromLatin1(c.field)).setText(QString::fromLatin1(c.typed));
        messages.clear();
        click(Command::Save);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message})
            << c.field << " " << c.typed;
        EXPECT_EQ(scalarText(QStringLiteral("select concat(F_Paymonth, ' ', F_PayDay, ' ', F_Zip) "
                                            "from T_CProvider where F_ProviderNo = 'N1'")),
                  QString::fromLatin1(c.stored))
            << c.field << " " << c.typed;
        // A refused save leaves the window adding, so it is cancelled here before the next case
        // clicks Add; a save that passed is already back to viewing.
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
    }
}

// Every required field is filled, so the taken number T1 is the one reason left to refuse. The
// window must stay in adding with the typed name, so that the clerk need change only the number.
TEST_F(SupplierWindow, AddingATakenNumberSaysSoAndKeepsAdding)
{
    open();
    click(Command::Add);
    typeRequired(QStringLiteral("T1"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经存在相同编号，请修改")});
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(window->box(QStringLiteral("txtname")).text(), QStringLiteral("丁"));
}

// A supplier another workstation deleted while it was modified here is not stored again: the
// save ends without a word and the entry stays as typed, still modifying.
TEST_F(SupplierWindow, AModifyOfASupplierDeletedMeanwhileKeepsTheEntryWithoutAWord)
{
    open();
    click(Command::Update);
    window->box(QStringLiteral("txtname")).setText(QStringLiteral("甲改"));
    window->combo(QStringLiteral("cboovtg")).setCurrentIndex(0);
    // Deleted after Modify was clicked and before Save, so the window still holds a supplier whose
    // row is gone. The count at the end shows that the save did not insert it anew.
    qe::test::execute(QStringLiteral("delete from T_CProvider where F_ProviderNo = 'T1'"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u' ').toStdString();
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    EXPECT_EQ(window->box(QStringLiteral("txtname")).text(), QStringLiteral("甲改"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_CProvider where F_ProviderNo = "
                                        "'T1'")),
              QStringLiteral("0"));
}

// Days longer than their box takes, the supplier's own or the payment term's chosen, are shown
// whole and saved back as they were.
TEST_F(SupplierWindow, PayDaysLongerThanTheirBoxTakesAreShownAndSavedWhole)
{
    qe::test::execute(QStringLiteral("update T_CProvider set F_PayDay = 1000 where F_ProviderNo = 'T1'"));
    qe::test::execute(QStringLiteral("update T_Octg set F_ExtraDays = 2000 where F_GroupCode = 'X0'"));
    open();
    const struct {
        int term; // the entry chosen, -1 for the supplier's own days
        const char *stored;
    } cases[] = {{-1, "M1 1000"}, {1, "X0 2000"}};
    // The second pass starts from what the first one stored. Pass one leaves the term alone and
    // keeps T1's 1000 days; pass two chooses entry 1, X0, whose 2000 days replace them.
    for (const auto &c : cases) {
        click(Command::Update);
        window->combo(QStringLiteral("cboovtg")).setCurrentIndex(0);
        if (c.term >= 0)
            window->combo(QStringLiteral("txtPayMode")).setCurrentIndex(c.term);
        // Takes the part after the blank, so "M1 1000" gives the 1000 the box must show.
        const QString days = QString::fromLatin1(c.stored).section(u' ', 1);
        EXPECT_EQ(window->box(QStringLiteral("txtPayDay")).text(), days) << c.stored;
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList()) << c.stored;
        EXPECT_EQ(scalarText(QStringLiteral("select concat(F_PayMode, ' ', F_PayDay) from "
                                            "T_CProvider where F_ProviderNo = 'T1'")),
                  QString::fromLatin1(c.stored));
    }
}

// The edit date appears in its box as soon as Modify is clicked and is stored by the save. The
// number is read-only meanwhile, as it is what identifies the row to rewrite.
TEST_F(SupplierWindow, ModifyKeepsTheNumberAndStampsTheEditDate)
{
    // Has to exist before the window opens and stay alive to the end of the test, since the
    // expected day 2019-03-05 comes from this set clock and not from the real date.
    const qe::test::ServerClockAt server;
    open();
    click(Command::Update);
    EXPECT_TRUE(window->box(QStringLiteral("txtProviderNo")).isReadOnly());
    EXPECT_EQ(window->dtpEditDate().text(), QStringLiteral("2019-03-05")) << "the server's day";
    window->box(QStringLiteral("txtname")).setText(QStringLiteral("甲改"));
    window->combo(QStringLiteral("cboovtg")).setCurrentIndex(0);
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_Name, ' ', F_VatGroupCode, ' ', "
                                        "F_EditDate) from T_CProvider "
                                        "where F_ProviderNo = 'T1'")),
              QStringLiteral("甲改 I17 2019-03-05"));
}

// The same outsourced-processing order is first put on T1, of the purchase kind, and then on O1,
// an outsourcer. It stops the delete of O1 alone, and once the order is gone O1 can be deleted as
// well.
TEST_F(SupplierWindow, DeleteConsultsTheOrdersOfTheSuppliersKind)
{
    qe::test::execute(QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_ProviderNo) "
                                     "values (20260101001, 'T1')"));
    open();
    // A purchase supplier that only an outsourced-processing order names is not caught.
    click(Command::Delete);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("您确实需要删除供应商代号T1 的记录吗？")});
    EXPECT_EQ(suppliers(), QStringLiteral("O1 X1"));

    messages.clear();
    qe::test::execute(QStringLiteral("update T_BOutMakeh set F_ProviderNo = 'O1'"));
    // After a delete the window moves on to the next supplier. The test stops here if that is not
    // O1, because the following Delete acts on whatever is shown.
    ASSERT_EQ(window->box(QStringLiteral("txtProviderNo")).text(), QStringLiteral("O1"));
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经引用，不能删除")});

    messages.clear();
    qe::test::execute(QStringLiteral("delete from T_BOutMakeh"));
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(suppliers(), QStringLiteral("X1"));
    // Root and kinds remain. X1 is still stored but has no node, so the window has nothing to show
    // and its number box is empty.
    EXPECT_EQ(window->tvwCProvider().nodeCount(), 3);
    EXPECT_EQ(window->box(QStringLiteral("txtProviderNo")).text(), QString());
    EXPECT_EQ(usable(), QStringLiteral("AQP")) << "no supplier left to modify or delete";
}

TEST_F(SupplierWindow, FieldRulesWhileTyping)
{
    const qe::test::ServerClockAt server;
    open();
    click(Command::Update);
    struct Case {
        const char *field, *typed, *shown, *message;
    };
    const std::vector<Case> cases = {
        {"txtYufAcct", "1123 ", "1123", ""},
        {"txtYufAcct", "11", "", "科目代码不存在，请填写!"},
        {"txtPayDay", "abc", "", ""},
        {"txtPayDay", "nan", "", ""},
        {"txtPayDay", "inf", "", ""},
        {"txtPayDay", "-5", "", "天数不能小于零，请重新输入！"},
        {"txtZip", "51a", "", "您输入的数据类型不正确，请重新输入！"},
    };
    for (const Case &c : cases) {
        messages.clear();
        QLineEdit &box = window->box(QString::fromLatin1(c.field));
        // The box needs the focus first: its rule runs on leaving, and a box that never had the
        // focus cannot lose it.
        box.setFocus();
        box.setText(QString::fromUtf8(c.typed));
        // The rules run as the clerk moves on from the box within the window.
        qe::test::leave(box);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.shown)) << c.field << " " << c.typed;
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(messages.texts(), message.isEmpty() ? QStringList{} : QStringList{message})
            << c.field << " " << c.typed;
        // An account refused leaves the focus where the clerk moved it.
        if (QLatin1StringView(c.field) == QLatin1StringView("txtYufAcct")) {
            EXPECT_NE(QApplication::focusWidget(), &box) << c.typed;
        }
    }
    // T1 already has term M1 at entry 0, so choosing it directly would change nothing. Going
    // through entry 1 makes it a real choice, and the term's 1 and 30 replace T1's own 2 and 15.
    window->combo(QStringLiteral("txtPayMode")).setCurrentIndex(1);
    window->combo(QStringLiteral("txtPayMode")).setCurrentIndex(0);
    EXPECT_EQ(window->box(QStringLiteral("txtPayMonth")).text(), QStringLiteral("1"));
    EXPECT_EQ(window->box(QStringLiteral("txtPayDay")).text(), QStringLiteral("30"));
    // T1 opens with status 3, so the test leaves it and comes back. Leaving empties the stop date;
    // coming back sets the server's day, not the 2026-01-05 stored before.
    window->optStatus(1).setChecked(true);
    EXPECT_EQ(window->dtpEndDate().text(), QString());
    window->optStatus(3).setChecked(true);
    EXPECT_EQ(window->dtpEndDate().text(), QStringLiteral("2019-03-05")) << "the server's day";
}

// The rights row stays, with its five command rights at 0 and F_RunRight still 1, so the window
// opens but offers no command.
TEST_F(SupplierWindow, AUserWithoutARightsRowHasOnlyExit)
{
    qe::test::execute(QStringLiteral("update T_SRight set F_AddRight = 0, F_ModifyRight = 0, "
                                     "F_DeleteRight = 0, F_QueryRight = 0, F_PrintRight = 0"));
    open();
    EXPECT_EQ(usable(), QString());
}

// The toolbar takes the rights read at loading and again by Save and Cancel: rights taken away
// meanwhile leave a delete and an add as they were, and count from the next cancel.
TEST_F(SupplierWindow, TheRightsAreReadAtLoadingAndBySaveAndCancel)
{
    open();
    ASSERT_EQ(usable(), QStringLiteral("AMDQP"));
    // The delete right is left at 1. It is needed for the next step and is the one letter that
    // remains once the rights are read again.
    qe::test::execute(QStringLiteral("update T_SRight set F_AddRight = 0, F_ModifyRight = 0, "
                                     "F_QueryRight = 0, F_PrintRight = 0"));
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    ASSERT_EQ(suppliers(), QStringLiteral("O1 X1"));
    EXPECT_EQ(usable(), QStringLiteral("AMDQP")) << "after a delete";
    click(Command::Add);
    EXPECT_EQ(usable(), QStringLiteral("SCQP")) << "while adding";
    click(Command::Null);
    EXPECT_EQ(usable(), QStringLiteral("D")) << "after a cancel";
}

// CmdAction opens a new activity filled from the supplier shown, CmdActions a list of the
// activities already stored. Both windows need their module and run right in the tables, added
// above the clicks.
TEST_F(SupplierWindow, TheActivityButtonsWorkOnTheShownSupplier)
{
    qe::test::clearTables({"t_oclg", "T_SUser"});
    qe::test::execute(QStringLiteral("insert into T_SUser (F_UserID, F_User) values ('U1', 'zs')"));
    qe::test::execute(QStringLiteral(
        "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values ('Aap040', '活动', "
        "'FrmAOclg'), ('Aap052', '活动预览', 'FrmAActionReport2')"));
    qe::test::execute(
        QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight) values "
                       "('U1', 'Aap040', 1, 1), ('U1', 'Aap052', 1, 0)"));
    qe::test::execute(
        QStringLiteral("insert into t_oclg (F_ClgCode, F_CardType, F_CardCode, F_CardName) values "
                       "(1, 'S', 'T1', '甲'), (2, 'S', 'O1', '乙'), (3, 'C', 'T1', '客户甲')"));
    // The buttons' target windows have to be in the registry before either button is clicked.
    crmapp::registerWindows(shell::WindowRegistry::instance());
    suiteapp::registerWindows(shell::WindowRegistry::instance());
    open();
    // The seeded T1 has neither contact nor telephone. Finding these texts in the activity shows
    // that they were taken from the boxes as typed, without a save.
    window->box(QStringLiteral("txtLinkman_1st")).setText(QStringLiteral("李四"));
    window->box(QStringLiteral("txtTel")).setText(QStringLiteral("0755-1"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CmdAction")),
                      Qt::LeftButton);
    // Each button opens a further window of its kind in the main window.
    auto *activity = window->window()->findChild<crmapp::FrmAOclg *>();
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->windowMode(), WindowMode::Adding);
    EXPECT_EQ(activity->cardType().currentText(), QStringLiteral("S"));
    EXPECT_EQ(activity->box("cardcode").text(), QStringLiteral("T1"));
    EXPECT_EQ(activity->box("cardname").text(), QStringLiteral("甲"));
    EXPECT_EQ(activity->box<QComboBox>("cntctcode").currentText(), QStringLiteral("李四"));
    EXPECT_EQ(activity->box<QComboBox>("attenduser").currentText(), QStringLiteral("U1"));
    EXPECT_EQ(activity->box("tel").text(), QStringLiteral("0755-1"));

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CmdActions")),
                      Qt::LeftButton);
    auto *preview = window->window()->findChild<suiteapp::ReportListWindow *>();
    ASSERT_TRUE(preview);
    // Activities 1 and 3 carry code T1, one of type S and one of type C; 2 belongs to O1. A list
    // filtered by type as well would count 1.
    EXPECT_EQ(preview->grid().maxRows(), 2) << "the activities of partner T1, of either kind";
}

} // namespace

// A click beside the suppliers shows the chosen supplier again, as a click on it does.
TEST_F(SupplierWindow, AClickBesideTheSuppliersShowsTheChosenSupplierAgain)
{
    // Opening shows T1, so the click has to bring the window over to O1 for the last check to
    // hold.
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->tvwCProvider(), window->tvwCProvider().findText(QStringLiteral("O1")));
    EXPECT_EQ(window->box(QStringLiteral("txtProviderNo")).text(), QStringLiteral("O1"));
}
