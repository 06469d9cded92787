#include "app/shell/WindowRegistry.h"
#include "app/suite/prices/PriceWindows.h"
#include "app/suite/prices/frmAOpln.h"
#include "app/suite/prices/frmAOscn.h"
#include "app/suite/prices/frmAOspp.h"
#include "app/suite/prices/frmAOspp1.h"
#include "app/suite/prices/frmAitm1.h"
#include "tests/support/GridTyping.h"

#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/WheelToArrowKeys.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QTest>

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>

#include <gtest/gtest.h>

using priceapp::frmAitm1;
using priceapp::frmAOpln;
using priceapp::frmAOscn;
using priceapp::frmAOspp;
using priceapp::frmAOspp1;
using toolbar::Command;

QT_BEGIN_NAMESPACE
// Failures show texts as they read.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}
QT_END_NAMESPACE

namespace {

QString stored(const char *sql)
{
    return qe::test::scalar(QString::fromUtf8(sql)).toString();
}

// The window becomes the active one again, as after a click on another window.
void activate(QWidget &window)
{
    if (auto *holder = qobject_cast<QMdiSubWindow *>(window.parentWidget())) {
        Q_EMIT holder->aboutToActivate();
    } else {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activation);
    }
}

// What the price windows' tests start from: the administrator, who holds the group
// PriceList1 but not PriceList2; two items, one priced 10 RMB in the base list B.
void seedPrices()
{
    qe::test::clearTables({"T_Opln", "T_itm1", "T_EItem", "T_BCustom", "T_CProvider", "T_Ospp"});
    qe::test::execute(QStringLiteral(
        "delete from T_SSpecModule where F_RightID like 'PriceLis%'; "
        "delete from T_SSpecRight where F_RightID like 'PriceLis%'; "
        "insert into T_SSpecModule (F_ModuleID, F_RightID, F_RightName) values "
        "('opln', 'PriceList1', '组一'), ('opln', 'PriceList2', '组二'); "
        "insert into T_SSpecRight (F_UserID, F_ModuleID, F_RightID) values "
        "('admin', 'opln', 'PriceList1'); "
        "insert into T_EItem (F_ItemNo, F_ItemName) values ('M1', '螺丝'), ('M2', '螺母'); "
        "insert into T_Opln (F_ListCode, F_ListName, F_BaseList, F_Factor, F_GroupCode) "
        "values ('B', '基础', 'B', 1, 'PriceList1'); "
        "insert into T_itm1 (F_ItemCode, F_ListCode, F_Price, F_Currencys) values "
        "('M1', 'B', 10, 'RMB')"));
}

// The price lists opened by the administrator.
class PriceLists : public qe::test::WindowTest<frmAOpln> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        priceapp::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
        seedPrices();
    }
    // Types a new row at the end and saves it with the toolbar.
    void addRow(const QStringList &cells)
    {
        click(Command::Add);
        auto &g = window->grid();
        for (int col = 1; col <= cells.size(); ++col)
            g.setText(g.maxRows(), col, cells[col - 1]);
        click(Command::Save);
    }
    int rowOf(const QString &code) const
    {
        for (int row = 1; row <= window->grid().maxRows(); ++row)
            if (window->grid().text(row, 1) == code)
                return row;
        return 0;
    }
};

TEST_F(PriceLists, ADerivedListTakesItsBaseListsPricesTimesItsFactor)
{
    open();
    addRow({QStringLiteral("D"), QStringLiteral("批发"), QStringLiteral("B"), QStringLiteral("2"),
            QStringLiteral("PriceList1")});
    addRow({QStringLiteral("E"), QStringLiteral("自定"), QString(), QStringLiteral("1"),
            QStringLiteral("PriceList2")});
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(stored("select group_concat(concat_ws('|', F_ListCode, F_BaseList, F_Factor) "
                     "order by F_ListCode separator ' ') from T_Opln"),
              QStringLiteral("B|B|1 D|B|2 E|E|1"))
        << "a list without a base list is its own base";
    EXPECT_EQ(stored("select group_concat(concat_ws('|', F_ItemCode, F_ListCode, F_Price, "
                     "F_Currencys) order by F_ListCode separator ' ') from T_itm1"),
              QStringLiteral("M1|B|10|RMB M1|D|20|RMB"));
    EXPECT_TRUE(window->grid().column(3).format.items.contains(QStringLiteral("E")))
        << "a saved code is offered as a base list";
}

// The base list is saved as typed: only an empty cell makes a list its own base, blanks are
// kept, by the new row's save and by the modifying one.
TEST_F(PriceLists, ABaseListOfBlanksIsSavedAsTyped)
{
    open();
    addRow({QStringLiteral("G"), QStringLiteral("空基"), QStringLiteral("  "), QStringLiteral("1"),
            QStringLiteral("PriceList1")});
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(stored("select concat('[', F_BaseList, ']') from T_Opln where F_ListCode = 'G'"),
              QStringLiteral("[  ]"));
    click(Command::Update);
    window->grid().setText(rowOf(QStringLiteral("B")), 3, QStringLiteral(" "));
    click(Command::Save);
    EXPECT_EQ(stored("select concat('[', F_BaseList, ']') from T_Opln where F_ListCode = 'B'"),
              QStringLiteral("[ ]"));
}

// Modify edits the rows shown, reading no list: a list added elsewhere meanwhile is not shown
// and the save writes only the rows shown.
TEST_F(PriceLists, ModifyEditsTheRowsShown)
{
    open();
    qe::test::execute(QStringLiteral("insert into T_Opln (F_ListCode, F_ListName, F_BaseList, "
                                     "F_Factor, F_GroupCode) values ('X', '他处', 'X', 1, '')"));
    click(Command::Update);
    EXPECT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(rowOf(QStringLiteral("X")), 0);
    window->grid().setText(1, 2, QStringLiteral("基础二"));
    click(Command::Save);
    EXPECT_EQ(stored("select group_concat(concat_ws('|', F_ListCode, F_ListName) order by "
                     "F_ListCode separator ' ') from T_Opln"),
              QStringLiteral("B|基础二 X|他处"));
}

TEST_F(PriceLists, AFactorBelowTheLeastOrMissingIsRefusedAndShowsOneAgain)
{
    open();
    // The factor is the number its text begins with; a text beginning with none is 0.
    const struct {
        const char *factor;
        const char *saved; // the stored factor; none: refused
    } cases[] = {{"0.00009", nullptr}, {"", nullptr}, {"abc", nullptr},
                 {"0.0001", "0.0001"}, {"2abc", "2"}, {" 3 ", "3"}};
    for (const auto &c : cases) {
        messages.clear();
        qe::test::execute(QStringLiteral("delete from T_Opln where F_ListCode = 'F'"));
        addRow({QStringLiteral("F"), QStringLiteral("因子"), QStringLiteral("B"),
                QString::fromUtf8(c.factor), QStringLiteral("PriceList1")});
        EXPECT_EQ(stored("select ifnull(max(F_Factor + 0), '') from T_Opln where F_ListCode = 'F'"),
                  QString::fromUtf8(c.saved ? c.saved : ""))
            << c.factor;
        EXPECT_EQ(messages.texts().isEmpty(), c.saved != nullptr) << c.factor;
        if (!c.saved) {
            EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                            "因子不能保存空记录,也不能小于0.0001，请填写完整")})
                << c.factor;
            EXPECT_EQ(window->grid().text(window->grid().maxRows(), 4), QStringLiteral("1"));
            click(Command::Null);
        }
    }
}

// A stored list's refused factor stays as typed for correcting; the stored factor is kept.
TEST_F(PriceLists, AStoredListsRefusedFactorStaysAsTypedAndTheStoredOneIsKept)
{
    open();
    auto &g = window->grid();
    for (const char *typed : {"0.00009", "", "abc"}) {
        messages.clear();
        g.setActiveCell(rowOf(QStringLiteral("B")), 4);
        click(Command::Update);
        g.setText(rowOf(QStringLiteral("B")), 4, QString::fromUtf8(typed));
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                        "因子不能保存空记录,也不能小于0.0001，请填写完整")})
            << typed;
        EXPECT_EQ(g.text(rowOf(QStringLiteral("B")), 4), QString::fromUtf8(typed));
        EXPECT_EQ(stored("select F_Factor from T_Opln where F_ListCode = 'B'"), QStringLiteral("1"))
            << typed;
        click(Command::Null);
    }
    // A text that begins with a number is that factor.
    messages.clear();
    click(Command::Update);
    g.setText(rowOf(QStringLiteral("B")), 4, QStringLiteral("3x"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(stored("select F_Factor from T_Opln where F_ListCode = 'B'"), QStringLiteral("3"));
}

// The item prices of a list and a partner's special prices step through their rows with the
// wheel, as the query windows do; the lists of lists and partners do not.
TEST_F(PriceLists, TheItemPricesStepThroughTheirRowsWithTheWheel)
{
    open();
    EXPECT_TRUE(window->findChildren<qe::widgets::WheelToArrowKeys *>().isEmpty());
    Q_EMIT window->grid().cellDoubleClicked(1, rowOf(QStringLiteral("B")));
    auto *prices = qobject_cast<frmAitm1 *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmAitm1")));
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(prices->findChildren<qe::widgets::WheelToArrowKeys *>().size(), 1);
}

TEST_F(PriceLists, AListACustomerNamesIsNotDeletedAndADeletedListTakesItsPrices)
{
    qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_PriceList) "
                                     "values ('K1', '客户', 'B')"));
    open();
    window->grid().setActiveCell(rowOf(QStringLiteral("B")), 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经引用，不能删除")});
    EXPECT_EQ(stored("select count(*) from T_Opln").toInt(), 1);

    qe::test::execute(QStringLiteral("update T_BCustom set F_PriceList = 'X'"));
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    window->grid().setActiveCell(rowOf(QStringLiteral("B")), 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除B的记录吗？")});
    EXPECT_EQ(stored("select count(*) from T_Opln").toInt() +
                  stored("select count(*) from T_itm1").toInt(),
              0);
}

TEST_F(PriceLists, ItemPricesOpenForTheGroupsHeldAndStoreOneRowAtATime)
{
    qe::test::execute(QStringLiteral(
        "insert into T_Opln (F_ListCode, F_ListName, F_BaseList, F_Factor, F_GroupCode) values "
        "('Z', '禁区', 'Z', 1, 'PriceList2')"));
    open();
    Q_EMIT window->grid().cellDoubleClicked(1, rowOf(QStringLiteral("Z")));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("你没有该组别的权限，请联系系统管理员")});
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(QStringLiteral("frmAitm1")), nullptr);

    messages.clear();
    Q_EMIT window->grid().cellDoubleClicked(1, rowOf(QStringLiteral("B")));
    auto *prices = qobject_cast<frmAitm1 *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmAitm1")));
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(prices->windowTitle(), QStringLiteral("基础"));
    auto &g = prices->grid();
    ASSERT_EQ(g.maxRows(), 2) << "every item, priced or not";
    g.sortRows(1, 2, 1);
    QStringList shown;
    for (int row = 1; row <= 2; ++row)
        shown.append(
            QStringList{g.text(row, 1), g.text(row, 4), g.text(row, 5), g.text(row, 6)}.join(u'|'));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("M1|B|10|RMB"), QStringLiteral("M2|B||")}));
    EXPECT_EQ(qe::test::usableCommands(prices->bar()), QStringLiteral("M"))
        << "items are neither added nor deleted here";

    // The unpriced item gets its first price; the priced one is changed.
    const struct {
        int row;
        const char *price, *currency, *message;
    } edits[] = {{2, "5", "", "币别不能保存空记录，请填写完整"},
                 {2, "5", "USD", nullptr},
                 {1, "", "RMB", nullptr}};
    for (const auto &e : edits) {
        messages.clear();
        g.setActiveCell(e.row, 5);
        qe::test::clickCommand(prices->bar(), Command::Update);
        EXPECT_TRUE(g.isCellLocked(3 - e.row, 5)) << "only the modified row is typed into";
        g.setText(e.row, 5, QString::fromUtf8(e.price));
        g.setText(e.row, 6, QString::fromUtf8(e.currency));
        qe::test::clickCommand(prices->bar(), Command::Save);
        EXPECT_EQ(messages.texts(),
                  e.message ? QStringList{QString::fromUtf8(e.message)} : QStringList{});
        if (e.message)
            qe::test::clickCommand(prices->bar(), Command::Null);
    }
    EXPECT_FALSE(g.isCellLocked(2, 5));
    EXPECT_EQ(stored("select group_concat(concat_ws('|', F_ItemCode, F_Price, F_Currencys) "
                     "order by F_ItemCode separator ' ') from T_itm1 where F_ListCode = 'B'"),
              QStringLiteral("M1|0|RMB M2|5|USD"));
}

// A stored item price another workstation deleted during the modify is told and not written
// again; the modify goes on.
TEST_F(PriceLists, AnItemPriceDeletedMeanwhileIsToldAndNotWritten)
{
    open();
    Q_EMIT window->grid().cellDoubleClicked(1, rowOf(QStringLiteral("B")));
    auto *prices = qobject_cast<frmAitm1 *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmAitm1")));
    ASSERT_NE(prices, nullptr);
    auto &g = prices->grid();
    const int row = g.text(1, 1) == QStringLiteral("M1") ? 1 : 2;
    g.setActiveCell(row, 5);
    qe::test::clickCommand(prices->bar(), Command::Update);
    g.setText(row, 5, QStringLiteral("12"));
    qe::test::execute(QStringLiteral("delete from T_itm1 where F_ItemCode = 'M1'"));
    messages.clear();
    qe::test::clickCommand(prices->bar(), Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")});
    EXPECT_EQ(stored("select count(*) from T_itm1"), QStringLiteral("0"));
    EXPECT_EQ(prices->windowMode(), frame::WindowMode::Modifying);
}

// Coming back to the item prices in the middle of a modify turns Modify on again as the
// modify right allows; Add and Delete stay off, and the modify goes on.
TEST_F(PriceLists, AnActivationInAModifyTurnsOnlyModifyOnAgain)
{
    open();
    Q_EMIT window->grid().cellDoubleClicked(1, rowOf(QStringLiteral("B")));
    auto *prices = qobject_cast<frmAitm1 *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmAitm1")));
    ASSERT_NE(prices, nullptr);
    prices->grid().setActiveCell(1, 5);
    qe::test::clickCommand(prices->bar(), Command::Update);
    ASSERT_EQ(qe::test::usableCommands(prices->bar()), QStringLiteral("SC"));
    activate(*prices);
    EXPECT_EQ(qe::test::usableCommands(prices->bar()), QStringLiteral("MSC"));
    EXPECT_EQ(prices->windowMode(), frame::WindowMode::Modifying);
}

// The special prices of two customers under the group the administrator holds, K1 with two
// items and K2 with one, and of supplier S1 under the group he does not hold.
class SpecialPrices : public qe::test::WindowTest<frmAOspp> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        priceapp::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
        seedPrices();
        qe::test::execute(QStringLiteral(
            "insert into T_BCustom (F_CustNo, F_CustName, F_PriceList) values "
            "('K1', '客户一', 'B'), ('K2', '客户二', 'B'), ('K3', '客户三', 'B'); "
            "insert into T_CProvider (F_ProviderNo, F_Name) values ('S1', '供应商'); "
            "insert into T_Ospp (F_CardCode, F_CardType, F_ItemCode, F_ListCode, F_DisCount, "
            "F_Price, F_Currencys, F_GroupCode) values "
            "('K1', 'C', 'M1', 'B', 0, 10, 'RMB', 'PriceList1'), "
            "('K1', 'C', 'M2', 'B', 0, 20, 'RMB', 'PriceList1'), "
            "('K2', 'C', 'M2', 'B', 0, 50, 'RMB', 'PriceList1'), "
            "('S1', 'S', 'M1', 'B', 0, 7, 'RMB', 'PriceList2')"));
    }
    int rowOf(const char *code) const
    {
        for (int row = 1; row <= window->grid().maxRows(); ++row)
            if (window->grid().text(row, 1) == QLatin1StringView(code))
                return row;
        return 0;
    }
    static QString pricesOf(const char *card)
    {
        return stored(QStringLiteral("select group_concat(concat_ws('|', F_ItemCode, F_Price, "
                                     "F_GroupCode) order by F_ItemCode separator ' ') from T_Ospp "
                                     "where F_CardCode = '%1'")
                          .arg(QLatin1StringView(card))
                          .toUtf8()
                          .constData());
    }
    frmAOspp1 *priceList() const
    {
        return qobject_cast<frmAOspp1 *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmAOspp1")));
    }
    // The partner's special-price list, opened from its row in a freshly opened window.
    frmAOspp1 *listOf(const char *partner)
    {
        open();
        Q_EMIT window->grid().cellDoubleClicked(1, rowOf(partner));
        return priceList();
    }
    // K2's special-price list, opened from its row, adding a row under price list B; nullptr
    // (the test failed) when the list did not open.
    frmAOspp1 *addingUnderListBForK2()
    {
        frmAOspp1 *list = listOf("K2");
        if (!list) {
            ADD_FAILURE() << "the special-price list did not open";
            return nullptr;
        }
        list->cboPriceList().setCurrentText(QStringLiteral("B"));
        qe::test::clickCommand(list->bar(), Command::Add);
        return list;
    }
};

TEST_F(SpecialPrices, APartnersPricesAreRecomputedFromItsOwnOrAListedPartnersByAFactor)
{
    open();
    ASSERT_EQ(window->grid().maxRows(), 3) << "one row per partner and group";
    const struct {
        const char *partner, *base, *baseType, *factor, *group;
        const char *message;
        const char *k1;
    } cases[] = {
        {"K1", "K1", "C", "1.1", "PriceList1", nullptr, "M1|11|PriceList1 M2|22|PriceList1"},
        {"K1", "K1", "C", "1", "PriceList2", nullptr, "M1|11|PriceList2 M2|22|PriceList2"},
        {"K1", "K2", "C", "0.9", "PriceList1", nullptr, "M2|45|PriceList1"},
        {"K1", "K2", "S", "1", "PriceList1", "基础编号没有数据，请检查", "M2|45|PriceList1"},
        {"K1", "K2", "C", "0.00009", "PriceList1",
         "因子不能保存空记录,也不能小于0.0001，请填写完整", "M2|45|PriceList1"},
    };
    for (const auto &c : cases) {
        messages.clear();
        auto &g = window->grid();
        const int row = rowOf(c.partner);
        g.setActiveCell(row, 1);
        click(Command::Update);
        EXPECT_EQ(g.text(row, 3) + g.text(row, 4) + g.text(row, 5),
                  QLatin1StringView(c.partner) + QStringLiteral("C1"));
        EXPECT_TRUE(g.isCellLocked(row == 1 ? 2 : 1, 6)) << "only the modified row is typed into";
        g.setText(row, 3, QString::fromUtf8(c.base));
        g.setText(row, 4, QString::fromUtf8(c.baseType));
        g.setText(row, 5, QString::fromUtf8(c.factor));
        g.setText(row, 6, QString::fromUtf8(c.group));
        click(Command::Save);
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.base << c.factor;
        EXPECT_EQ(pricesOf("K1"), QString::fromUtf8(c.k1)) << c.base << c.factor;
        if (window->windowMode() != frame::WindowMode::Viewing)
            click(Command::Null);
    }
}

// A base partner whose prices another workstation deleted meanwhile is told as one not listed,
// and the partner keeps its own prices.
TEST_F(SpecialPrices, ABasePartnerDeletedMeanwhileIsToldAndThePartnerKeepsItsPrices)
{
    open();
    auto &g = window->grid();
    const int row = rowOf("K1");
    g.setActiveCell(row, 1);
    click(Command::Update);
    g.setText(row, 3, QStringLiteral("K2"));
    g.setText(row, 5, QStringLiteral("0.9"));
    qe::test::execute(QStringLiteral("delete from T_Ospp where F_CardCode = 'K2'"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("基础编号没有数据，请检查")});
    EXPECT_EQ(pricesOf("K1"), QStringLiteral("M1|10|PriceList1 M2|20|PriceList1"));
}

TEST_F(SpecialPrices, APartnersListStepsThroughItsRowsWithTheWheel)
{
    open();
    EXPECT_TRUE(window->findChildren<qe::widgets::WheelToArrowKeys *>().isEmpty());
    Q_EMIT window->grid().cellDoubleClicked(1, rowOf("K2"));
    frmAOspp1 *list = priceList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->findChildren<qe::widgets::WheelToArrowKeys *>().size(), 1);
}

// A partner's list takes the rights of the code the function catalogue files the special-price
// window under, whichever that is.
TEST_F(SpecialPrices, APartnersListFollowsTheRightsTheCatalogueGivesTheSpecialPrices)
{
    qe::test::execute(QStringLiteral(
        "update T_SModule set F_ModuleID = 'Zap902' where F_Forms = 'frmAOspp'; "
        "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, F_ModifyRight, "
        "F_DeleteRight) values ('admin', 'Zap902', 1, 1, 0, 0)"));
    frmAOspp1 *list = listOf("K2");
    ASSERT_NE(list, nullptr);
    const QString usable = qe::test::usableCommands(list->bar());
    EXPECT_TRUE(usable.contains(u'A')) << qPrintable(usable);
    EXPECT_FALSE(usable.contains(u'M')) << qPrintable(usable);
    EXPECT_FALSE(usable.contains(u'D')) << qPrintable(usable);
}

TEST_F(SpecialPrices, DeletingAPartnerDeletesItsPricesOfEveryGroup)
{
    open();
    messages.answerNext(qe::ui::Answer::Ok);
    window->grid().setActiveCell(rowOf("K1"), 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除K1的记录吗？")});
    EXPECT_EQ(pricesOf("K1"), QString());
    EXPECT_EQ(pricesOf("K2"), QStringLiteral("M2|50|PriceList1"));
    EXPECT_EQ(window->grid().maxRows(), 2);
}

// A partner's prices the database refuses to delete keep the partner's row, after the
// database's own words; once the delete goes through the row goes.
TEST_F(SpecialPrices, APartnerWhosePricesTheDatabaseKeepsKeepsItsRow)
{
    open();
    qe::test::execute(QStringLiteral("create trigger refuse_delete before delete on T_Ospp for "
                                     "each row signal sqlstate '45000' set message_text = "
                                     "'refused'"));
    window->grid().setActiveCell(rowOf("K1"), 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    qe::test::execute(QStringLiteral("drop trigger refuse_delete"));
    EXPECT_TRUE(messages.texts().join(u'/').contains(u"refused"))
        << qPrintable(messages.texts().join(u'/'));
    EXPECT_EQ(pricesOf("K1"), QStringLiteral("M1|10|PriceList1 M2|20|PriceList1"));
    EXPECT_EQ(window->grid().maxRows(), 3);
    EXPECT_NE(rowOf("K1"), 0);

    window->grid().setActiveCell(rowOf("K1"), 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(window->grid().maxRows(), 2);
    EXPECT_EQ(rowOf("K1"), 0);
}

// A special price the database refuses to delete keeps its row in the partner's list; once
// the delete goes through the row goes.
TEST_F(SpecialPrices, APriceTheDatabaseKeepsKeepsItsRowInThePartnersList)
{
    frmAOspp1 *list = listOf("K1");
    ASSERT_NE(list, nullptr);
    auto &g = list->grid();
    ASSERT_EQ(g.maxRows(), 2);
    const QString first = g.text(1, 1);
    qe::test::execute(QStringLiteral("create trigger refuse_delete before delete on T_Ospp for "
                                     "each row signal sqlstate '45000' set message_text = "
                                     "'refused'"));
    g.setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    qe::test::clickCommand(list->bar(), Command::Delete);
    qe::test::execute(QStringLiteral("drop trigger refuse_delete"));
    EXPECT_TRUE(messages.texts().join(u'/').contains(u"refused"))
        << qPrintable(messages.texts().join(u'/'));
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 1), first);

    g.setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    qe::test::clickCommand(list->bar(), Command::Delete);
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_NE(g.text(1, 1), first);
}

// An activation in the middle of a modification turns Delete on again; a delete then ends the
// modification, and the rows it held are let go, so the next Modify types into its own row.
TEST_F(SpecialPrices, ADeleteThatEndsAModificationLetsItsRowsGo)
{
    open();
    auto &g = window->grid();
    g.setActiveCell(rowOf("K1"), 1);
    click(Command::Update);
    auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(holder, nullptr);
    Q_EMIT holder->aboutToActivate();
    ASSERT_TRUE(usable().contains(u'D')) << qPrintable(usable());
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    ASSERT_EQ(g.maxRows(), 2);

    const int row = rowOf("K2");
    g.setActiveCell(row, 1);
    click(Command::Update);
    for (int col = 1; col <= 6; ++col) {
        EXPECT_FALSE(g.isCellLocked(row, col)) << "column " << col;
        EXPECT_TRUE(g.isCellLocked(row == 1 ? 2 : 1, col)) << "column " << col;
    }
}

// A lone row whose partner code a modification emptied leaves the grid after the delete
// question, answered either way; a row with its code stays when the question is cancelled.
TEST_F(SpecialPrices, ALoneRowWithoutCodeLeavesTheGridAfterTheDeleteQuestion)
{
    const struct {
        const char *code; // typed into the one row while modifying
        qe::ui::Answer answer;
        int rowsLeft;
    } cases[] = {{"", qe::ui::Answer::Cancel, 0}, {"", qe::ui::Answer::Ok, 0},
                 {"K2", qe::ui::Answer::Cancel, 1}};
    qe::test::execute(QStringLiteral("delete from T_Ospp where F_CardCode <> 'K2'"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        open();
        auto &g = window->grid();
        ASSERT_EQ(g.maxRows(), 1);
        g.setActiveCell(1, 1);
        click(Command::Update);
        g.setText(1, 1, QString::fromLatin1(c.code));
        activate(*window);
        ASSERT_TRUE(usable().contains(u'D')) << qPrintable(usable());
        messages.answerNext(c.answer);
        click(Command::Delete);
        EXPECT_EQ(g.maxRows(), c.rowsLeft);
        EXPECT_EQ(usable().contains(u'D'), c.rowsLeft > 0) << qPrintable(usable());
        EXPECT_EQ(pricesOf("K2"), QStringLiteral("M2|50|PriceList1")) << "nothing of K2 deleted";
        close();
    }
}

TEST_F(SpecialPrices, APartnersListOpensForItsGroupAndTakesNewItemsPricedOffItsList)
{
    open();
    Q_EMIT window->grid().cellDoubleClicked(1, rowOf("S1"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("你没有该组别的权限，请联系系统管理员")});
    EXPECT_EQ(priceList(), nullptr);

    messages.clear();
    Q_EMIT window->grid().cellDoubleClicked(1, rowOf("K2"));
    frmAOspp1 *list = priceList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lblBussnespart().text(), QStringLiteral("客户二"));
    EXPECT_TRUE(list->txtCarCode().isReadOnly()) << "the header serves that partner";
    auto &g = list->grid();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 7), QStringLiteral("50"));

    // A new row: the list and discount come from the header, the item's list price from the
    // list; discount and price each give the other.
    list->cboPriceList().setCurrentText(QStringLiteral("B"));
    qe::test::clickCommand(list->bar(), Command::Add);
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(2, 4), QStringLiteral("B"));
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("M1"));
    EXPECT_EQ(g.text(2, 2) + g.text(2, 5) + g.text(2, 8), QStringLiteral("螺丝10RMB"));
    const struct {
        int col;
        const char *typed, *price, *discount;
    } entries[] = {{6, "25", "7.5", "25"},
                   {7, "8", "8", "20"},
                   {7, "6.6667", "6.6667", "33.333"},
                   {7, "2", "2", "80"}};
    for (const auto &e : entries) {
        qe::test::typeIntoCell(g, 2, e.col, QString::fromLatin1(e.typed));
        EXPECT_EQ(g.text(2, 7) + u'/' + g.text(2, 6),
                  QString::fromLatin1(e.price) + u'/' + QString::fromLatin1(e.discount))
            << e.typed;
    }
    qe::test::clickCommand(list->bar(), Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(pricesOf("K2"), QStringLiteral("M1|2|PriceList1 M2|50|PriceList1"));
}

// A partner's special price another workstation deleted during the modify is told and not
// written again; the modify goes on.
TEST_F(SpecialPrices, APriceDeletedMeanwhileIsToldAndNotWritten)
{
    frmAOspp1 *list = listOf("K2");
    ASSERT_NE(list, nullptr);
    auto &g = list->grid();
    ASSERT_EQ(g.maxRows(), 1);
    g.setActiveCell(1, 7);
    qe::test::clickCommand(list->bar(), Command::Update);
    qe::test::typeIntoCell(g, 1, 7, QStringLiteral("60"));
    qe::test::execute(QStringLiteral("delete from T_Ospp where F_CardCode = 'K2'"));
    messages.clear();
    qe::test::clickCommand(list->bar(), Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")});
    EXPECT_EQ(pricesOf("K2"), QString());
    EXPECT_EQ(list->windowMode(), frame::WindowMode::Modifying);
}

// A partner whose customer record is gone still opens with its special prices: the list is
// read for the partner's code, whether its lookup finds a name or not.
TEST_F(SpecialPrices, APartnerWithoutItsCustomerRecordOpensWithItsPrices)
{
    qe::test::execute(QStringLiteral(
        "insert into T_Ospp (F_CardCode, F_CardType, F_ItemCode, F_ListCode, F_DisCount, "
        "F_Price, F_Currencys, F_GroupCode) values ('K9', 'C', 'M1', 'B', 0, 30, 'RMB', "
        "'PriceList1')"));
    open();
    ASSERT_NE(rowOf("K9"), 0);
    Q_EMIT window->grid().cellDoubleClicked(1, rowOf("K9"));
    frmAOspp1 *list = priceList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lblBussnespart().text(), QString());
    auto &g = list->grid();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1) + u'/' + g.text(1, 7), QStringLiteral("M1/30"));
    EXPECT_TRUE(list->txtCarCode().isReadOnly());
}

// A deleted special price leaves the partner's list; the last one leaves it empty, with
// Modify and Delete off.
TEST_F(SpecialPrices, ADeletedPriceLeavesThePartnersList)
{
    frmAOspp1 *list = listOf("K2");
    ASSERT_NE(list, nullptr);
    auto &g = list->grid();
    ASSERT_EQ(g.maxRows(), 1);
    g.setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    qe::test::clickCommand(list->bar(), Command::Delete);
    EXPECT_EQ(pricesOf("K2"), QString());
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_FALSE(qe::test::usableCommands(list->bar()).contains(u'M'));
    EXPECT_FALSE(qe::test::usableCommands(list->bar()).contains(u'D'));
}

// A partner's list, or a new partner's, opens afresh: an open list is closed first (its
// unsaved rows lost), a new partner's at this window's left edge.
TEST_F(SpecialPrices, APriceListOpensAfreshForEachPartnerAndANewOneAtTheLeftEdge)
{
    open();
    const struct {
        const char *partner; // nullptr: Add
        const char *shown;
    } cases[] = {{"K1", "客户一"}, {"K2", "客户二"}, {nullptr, ""}, {"K1", "客户一"}};
    QPointer<frmAOspp1> before;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.partner ? c.partner : "Add");
        if (before)
            before->grid().setMaxRows(before->grid().maxRows() + 1); // typed, never saved
        if (c.partner)
            Q_EMIT window->grid().cellDoubleClicked(1, rowOf(c.partner));
        else
            click(Command::Add);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(before.isNull()) << "the list open before was closed";
        frmAOspp1 *list = priceList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->lblBussnespart().text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(list->grid().maxRows(), c.partner ? int(pricesOf(c.partner).count(u'|') / 2)
                                                    : 0);
        if (!c.partner) {
            EXPECT_EQ(list->parentWidget()->x(), window->parentWidget()->x());
        }
        before = list;
    }
}

// Enter on the last cell of a new row writes it as Save would: item and list trimmed.
TEST_F(SpecialPrices, EnterWritesTheCompletedRowAsSaveDoes)
{
    frmAOspp1 *list = addingUnderListBForK2();
    ASSERT_NE(list, nullptr);
    auto &g = list->grid();
    ASSERT_EQ(g.maxRows(), 2);
    g.setText(2, 1, QStringLiteral("M1 "));
    g.setText(2, 4, QStringLiteral(" B "));
    g.setText(2, 7, QStringLiteral("3"));
    g.setText(2, 8, QStringLiteral("RMB"));
    g.setActiveCell(2, 8);
    Q_EMIT g.keyDown(Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(stored("select concat('[', F_ItemCode, '|', F_ListCode, '|', F_Price, ']') from "
                     "T_Ospp where F_CardCode = 'K2' and F_Price = 3"),
              QStringLiteral("[M1|B|3]"));
}

// Save while adding ends the edit of the cell being typed in, keeping its text, and leaves the
// cursor on the last row's header whether the row is saved or refused.
TEST_F(SpecialPrices, SaveWhileAddingEndsTheCellEditOnTheLastRowsHeader)
{
    frmAOspp1 *list = addingUnderListBForK2();
    ASSERT_NE(list, nullptr);
    auto &g = list->grid();
    ASSERT_EQ(g.maxRows(), 2);
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("M1"));
    g.setActiveCell(2, 8);
    g.setFocus();
    g.editActiveCell();
    QWidget *editor = g.indexWidget(g.currentIndex());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("RMB"));
    messages.clear();
    qe::test::clickCommand(list->bar(), Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("价格不能保存空记录，请填写完整")});
    EXPECT_EQ(g.text(2, 8), QStringLiteral("RMB"));
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), 0);
    EXPECT_EQ(g.indexWidget(g.currentIndex()), nullptr);
}

// An item is looked up before it is compared with the other rows: a repeated item leaves its
// own list price and currency, and only its number, name and description are emptied.
TEST_F(SpecialPrices, ARepeatedItemIsLookedUpBeforeItIsRefused)
{
    qe::test::execute(QStringLiteral("insert into T_itm1 (F_ItemCode, F_ListCode, F_Price, "
                                     "F_Currencys) values ('M2', 'B', 12, 'USD')"));
    frmAOspp1 *list = addingUnderListBForK2();
    ASSERT_NE(list, nullptr);
    auto &g = list->grid();
    ASSERT_EQ(g.maxRows(), 2);
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("M1"));
    messages.clear();
    qe::test::typeIntoCell(g, 2, 1, QStringLiteral("M2"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("此特殊价格清单编号 已经存在，不能重复！")});
    QStringList cells;
    for (int col = 1; col <= 8; ++col)
        cells << g.text(2, col);
    EXPECT_EQ(cells.join(u'|'), QStringLiteral("|||B|12|0||USD"));
}

// Delete leaves no lone row without an item, whatever the answer: a new row that an
// activation let Delete reach goes with the row deleted above it, or alone when the question
// is cancelled.
TEST_F(SpecialPrices, DeleteTakesALoneRowWithoutItemAlong)
{
    frmAOspp1 *list = listOf("K2");
    ASSERT_NE(list, nullptr);
    list->cboPriceList().setCurrentText(QStringLiteral("B"));
    auto &g = list->grid();
    // OK deletes K2's one price above the new row; Cancel comes over the new row alone.
    for (const qe::ui::Answer answer : {qe::ui::Answer::Ok, qe::ui::Answer::Cancel}) {
        SCOPED_TRACE(int(answer));
        qe::test::clickCommand(list->bar(), Command::Add);
        ASSERT_EQ(g.text(g.maxRows(), 1), QString());
        activate(*list);
        ASSERT_TRUE(qe::test::usableCommands(list->bar()).contains(u'D'));
        g.setActiveCell(1, 1);
        messages.answerNext(answer);
        qe::test::clickCommand(list->bar(), Command::Delete);
        EXPECT_EQ(g.maxRows(), 0);
        EXPECT_EQ(pricesOf("K2"), QString());
        EXPECT_FALSE(qe::test::usableCommands(list->bar()).contains(u'D'));
    }
}

// Partner item numbers of customer K1 (two) and supplier S1 (one), over the two items.
class PartnerItems : public qe::test::WindowTest<frmAOscn> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        priceapp::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
        seedPrices();
        qe::test::clearTables({"T_Oscn"});
        qe::test::execute(QStringLiteral(
            "insert into T_BCustom (F_CustNo, F_CustName) values ('K1', '客户一'); "
            "insert into T_CProvider (F_ProviderNo, F_Name) values ('S1', '供应商'); "
            "insert into T_Oscn (F_CardCode, F_CardType, F_ItemCode, F_CardItem) values "
            "('K1', 'C', 'M1', 'k-1'), ('K1', 'C', 'M2', 'k-2'), ('S1', 'S', 'M1', 's-1')"));
    }
    void choose(const char *type, const char *code, const char *item)
    {
        window->cboType().setCurrentIndex(window->cboType().findText(QString::fromLatin1(type)));
        Q_EMIT window->cboType().activated(window->cboType().currentIndex());
        window->txtCardCode().setText(QString::fromLatin1(code));
        window->txtitemcode().setText(QString::fromLatin1(item));
    }
    QString shown() const
    {
        QStringList rows;
        for (int row = 1; row <= window->grid().maxRows(); ++row)
            rows.append(window->grid().text(row, 1) + u'|' + window->grid().text(row, 3) + u'|' +
                        window->grid().text(row, 6));
        rows.sort();
        return rows.join(u' ');
    }
    static QString stored()
    {
        return qe::test::scalar(
                   QStringLiteral("select group_concat(concat_ws('|', F_CardCode, F_ItemCode, "
                                  "F_CardItem) order by F_CardCode, F_ItemCode separator ' ') "
                                  "from T_Oscn"))
            .toString();
    }
};

// Modify locks the partner filters while it modifies, also over rows gone meanwhile (the list
// read again then has none), and Cancel frees them.
TEST_F(PartnerItems, ModifyLocksTheFiltersWhileItModifies)
{
    open();
    for (bool goneMeanwhile : {false, true}) {
        choose("C", "K1", "");
        ASSERT_EQ(window->grid().maxRows(), 2);
        if (goneMeanwhile)
            qe::test::execute(QStringLiteral("delete from T_Oscn where F_CardCode = 'K1'"));
        window->grid().setActiveCell(1, 1);
        click(Command::Update);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying) << goneMeanwhile;
        EXPECT_EQ(window->grid().maxRows(), goneMeanwhile ? 0 : 2);
        EXPECT_FALSE(window->cboType().isEnabled()) << goneMeanwhile;
        EXPECT_TRUE(window->txtCardCode().isReadOnly()) << goneMeanwhile;
        click(Command::Null);
        EXPECT_TRUE(window->cboType().isEnabled()) << goneMeanwhile;
        EXPECT_FALSE(window->txtCardCode().isReadOnly()) << goneMeanwhile;
    }
}

// A partner's item another workstation deleted during the modify is told, and another
// partner's row of that item stands in for none: nothing is written, the modify goes on.
TEST_F(PartnerItems, AnItemDeletedMeanwhileIsToldAndNothingWritten)
{
    open();
    choose("C", "K1", "");
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    const int row = g.text(1, 3) == QStringLiteral("M1") ? 1 : 2;
    g.setActiveCell(row, 1);
    click(Command::Update);
    g.setText(row, 6, QStringLiteral("k-9"));
    qe::test::execute(
        QStringLiteral("delete from T_Oscn where F_CardCode = 'K1' and F_ItemCode = 'M1'"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")});
    EXPECT_EQ(stored(), QStringLiteral("K1|M2|k-2 S1|M1|s-1"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// A delete that an activation lets into a modify ends it with the filters open again.
TEST_F(PartnerItems, ADeleteDuringAModifyOpensTheFiltersAgain)
{
    open();
    choose("C", "K1", "");
    window->grid().setActiveCell(1, 1);
    click(Command::Update);
    ASSERT_TRUE(window->txtCardCode().isReadOnly());
    auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(holder, nullptr);
    Q_EMIT holder->aboutToActivate();
    ASSERT_TRUE(qe::test::usableCommands(window->bar()).contains(u'D'));
    window->grid().setActiveCell(1, 3);
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing)
        << messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(window->cboType().isEnabled());
    EXPECT_FALSE(window->txtCardCode().isReadOnly());
}

// A lone row whose partner code is only blanks leaves the grid after the delete question,
// cancelled too; its stored row stays.
TEST_F(PartnerItems, ALoneRowOfABlankPartnerLeavesTheGridAfterTheDeleteQuestion)
{
    qe::test::clearTables({"T_Oscn"});
    qe::test::execute(QStringLiteral("insert into T_Oscn (F_CardCode, F_CardType, F_ItemCode, "
                                     "F_CardItem) values (' ', 'C', 'M1', 'x')"));
    open();
    choose("C", "", "M1");
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    ASSERT_EQ(g.text(1, 1), QStringLiteral(" "));
    g.setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_FALSE(qe::test::usableCommands(window->bar()).contains(u'D'));
    EXPECT_EQ(stored(), QStringLiteral(" |M1|x"));
}

TEST_F(PartnerItems, TheListIsThePartnersTheItemsOrTheirOne)
{
    open();
    const struct {
        const char *type, *code, *item, *shown;
    } cases[] = {{"C", "K1", "", "K1|M1|k-1 K1|M2|k-2"},
                 {"C", "", "M1", "K1|M1|k-1 S1|M1|s-1"},
                 {"S", "S1", "M1", "S1|M1|s-1"},
                 {"C", "K9", "", ""},
                 {"", "", "", ""}};
    for (const auto &c : cases) {
        choose(c.type, c.code, c.item);
        EXPECT_EQ(shown(), QString::fromLatin1(c.shown)) << c.type << c.code << c.item;
    }
    EXPECT_TRUE(window->txtCardCode().text().isEmpty()) << "a code needs a type first";
}

TEST_F(PartnerItems, RowsAreAddedForThePartnerChangedAndDeleted)
{
    open();
    click(Command::Add);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请输入业务伙伴编号")});
    messages.clear();

    choose("S", "S1 ", "");
    click(Command::Add);
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(2, 1) + g.text(2, 2), QStringLiteral("S1S"));
    qe::test::typeIntoCell(g, 2, 3, QStringLiteral("M1"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("此业务伙伴对应物料编号编号 已经存在，不能重复！")});
    messages.clear();
    qe::test::typeIntoCell(g, 2, 3, QStringLiteral("M2"));
    EXPECT_EQ(g.text(2, 4), QStringLiteral("螺母"));
    // An emptied item code finds no item: its name goes with it.
    qe::test::typeIntoCell(g, 2, 3, QStringLiteral(" "));
    EXPECT_EQ(g.text(2, 3) + g.text(2, 4) + g.text(2, 5), QString());
    messages.clear();
    qe::test::typeIntoCell(g, 2, 3, QStringLiteral("M2"));
    g.setText(2, 6, QStringLiteral("s-2"));
    // Enter on the last cell writes the row and opens the partner's next one, its code as
    // the box holds it.
    g.setActiveCell(2, 6);
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(3, 1) + g.text(3, 2), QStringLiteral("S1 S"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能保存空记录，请填写完整")});
    click(Command::Null);
    EXPECT_EQ(stored(), QStringLiteral("K1|M1|k-1 K1|M2|k-2 S1|M1|s-1 S1|M2|s-2"));

    // A row's item can change: it is found by the item it had.
    messages.clear();
    click(Command::Update);
    const int row = g.text(1, 3) == QStringLiteral("M1") ? 1 : 2;
    EXPECT_TRUE(g.isCellLocked(row, 1)) << "the partner stays";
    g.setText(row, 3, QStringLiteral("M9"));
    g.setText(row, 6, QStringLiteral("s-9"));
    click(Command::Save);
    EXPECT_EQ(stored(), QStringLiteral("K1|M1|k-1 K1|M2|k-2 S1|M2|s-2 S1|M9|s-9"));

    messages.answerNext(qe::ui::Answer::Ok);
    g.setActiveCell(1, 1);
    const QString item = g.text(1, 3);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("您确实需要删除%1的记录吗？").arg(item));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_Oscn where F_CardCode = "
                                              "'S1'"))
                  .toInt(),
              1);
}

} // namespace

namespace {

// The gross profit of a document's lines: the profit, and its rate over the sales price or
// over the cost; a rate over nothing keeps what its cell showed.
} // namespace
