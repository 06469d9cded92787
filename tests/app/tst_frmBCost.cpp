#include "app/engineering/EngWindows.h"
#include "app/production/frmMMakePlanQuery.h"
#include "app/sales/frmBCost.h"
#include "app/sales/frmWageCost.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/SalesWindowTesting.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/RunRights.h"

#include <QLocale>
#include <QLabel>
#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using frame::WindowMode;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using salesapp::frmBCost;
using toolbar::Command;

namespace {

const QString Stored = QStringLiteral(
    "select concat_ws('|', h.F_EstNo, h.F_ItemNo, h.F_CustNo, h.F_CurrencyID, h.F_PartCost, "
    "h.F_WageCost, h.F_TotCost, h.F_QuotPrice_1, h.F_SalePrice_1, "
    "(select group_concat(concat_ws(':', F_ItemNo, F_Dosage, F_Waste, F_CostPrice) order by "
    "F_ItemNo) from T_BCosti), "
    "(select group_concat(concat_ws(':', F_WageItem, F_Wage) order by F_WageItem) from T_BCosts)) "
    "from T_BCosth h");

class CostEstimateWindow : public qe::test::SalesWindowTest<frmBCost> {
protected:
    void SetUp() override
    {
        SalesWindowTest::SetUp();
        qe::test::clearTables({"T_SUser", "T_SModule", "T_SRight", "T_SLog", "T_BCosth",
                               "T_BCosti", "T_BCosts", "T_BCustom", "T_EItem", "T_EBom",
                               "T_SCurrency", "T_BWageSort", "T_EGoodsType", "T_EHalfGType",
                               "T_CPricei", "t_dataright"});
        qe::test::signInAsZhang();
        // The wage items the estimate opens stand under the estimate's code, as in every
        // company's catalogue.
        qe::test::catalogue(QStringLiteral("frmWageCost"));
        qe::test::grantWindow(QStringLiteral("Bap004"), QStringLiteral("产品估价单"),
                              QStringLiteral("frmBCost"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_PrintRight")});
        for (const char *sql :
             {"insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) values ('RMB', 1)",
              "insert into T_BCustom (F_CustNo, F_CustName, F_Status) values ('C1', '东方', 1)",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_SellItem, "
              "F_ChildType, F_Waste) values ('P1', '模组', '7寸', 'PCS', 1, '成品A', 0), "
              "('M1', '玻璃', '', 'PCS', 0, '', 0.1), ('M2', '背光', '', 'PCS', 0, '', 0)",
              "insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage, F_Waste) values "
              "('P1', 'M1', 2, 0.5), ('P1', 'M2', 1, 0)",
              "insert into T_EGoodsType (F_ID, F_GoodsType) values ('G1', '成品A')",
              "insert into T_BWageSort (F_ID, F_WageItem, F_Wage) values ('G1', '组装', 0.125), "
              "('G1', '测试', 0.25)"})
            execute(QString::fromUtf8(sql));
    }
    QLineEdit &box(const char *name) const
    {
        return *qobject_cast<QLineEdit *>(window->field(QString::fromLatin1(name)));
    }
    // A new estimate of P1 for C1 in RMB, its first part priced 4, as a clerk types it.
    void typeEstimate()
    {
        click(Command::Add);
        box("txtItemNo").setText(QStringLiteral("P1"));
        box("txtCustNo").setText(QStringLiteral("C1"));
        qobject_cast<QComboBox *>(window->field(QStringLiteral("cboCurrencyID")))
            ->setCurrentIndex(0);
        qe::test::typeIntoCell(window->grid(), 1, 9, QStringLiteral("4"));
    }
    // The stored estimate of that number, shown as a click on its node shows it.
    void show(qint64 number)
    {
        window->tree().selectNode(window->tree().findText(QString::number(number)));
        window->TreeviewClick();
    }
    // A box's text as the clerk types it, which is what starts its chain.
    void typeInto(const char *name, const QString &text)
    {
        box(name).setText(text);
        Q_EMIT box(name).textEdited(text);
    }
};

TEST_F(CostEstimateWindow, ANewEstimateIsStoredWithItsPartAndWageLines)
{
    open();
    EXPECT_EQ(window->tree().nodeCount(), 1) << "only the root";
    typeEstimate();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtEstNo")), QString::number(firstOfToday()));
    EXPECT_EQ(window->grid().maxRows(), 2) << "the bill of materials";
    EXPECT_EQ(window->grid().text(1, 10), QStringLiteral("10")) << "(2 + 0.5) x 4";
    EXPECT_EQ(window->wageGrid().maxRows(), 2) << "the wage items of the product's type";
    EXPECT_EQ(window->fieldText(QStringLiteral("txtWageCost")), QStringLiteral("0.38"));
    box("txtProFit").setText(QStringLiteral("10"));
    Q_EMIT box("txtProFit").textEdited(QStringLiteral("10"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTotCost")), QStringLiteral("10.38"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(Stored),
              QStringLiteral("%1|P1|C1|RMB|10|0.375|10.375|11.4125|11.4125|M1:2:0.5:4,M2:1:0:0|"
                             "测试:0.25,组装:0.125")
                  .arg(firstOfToday()));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->tree().nodeCount(), 3) << "root, product, estimate";
}

// Another workstation stores the estimate's number after the save re-took it (its estimate
// is dated otherwise, so the re-take could not see it): the new estimate is stored whole
// under the next number, with the re-take's notice, and the other one stays as it was.
TEST_F(CostEstimateWindow, ANumberStoredMeanwhileIsTakenAgainAndTheEstimateStored)
{
    open();
    typeEstimate();
    const qlonglong first = firstOfToday();
    execute(QStringLiteral("insert into T_BCosth (F_EstNo, F_EstDate, F_ItemNo) values "
                           "(%1, '2000-01-01', 'OTHER')")
                .arg(first));
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("该产品估价单号已经被占用，本估价单号将自动修改，请留意！"));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws(':', F_EstNo, F_ItemNo) "
                                        "order by F_EstNo) from T_BCosth")),
              QStringLiteral("%1:OTHER,%2:P1").arg(first).arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), ':', min(F_EstNo)) from "
                                        "T_BCosti")),
              QStringLiteral("2:%1").arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), ':', min(F_EstNo)) from "
                                        "T_BCosts")),
              QStringLiteral("2:%1").arg(first + 1));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

TEST_F(CostEstimateWindow, TheEstimateIsNumberedDatedAndStampedByTheServersClock)
{
    const qe::test::ServerClockAt server;
    open();
    typeEstimate();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtEstNo")), QStringLiteral("20190305001"));
    // The server's day in the workstation's short date form, stored as that day.
    EXPECT_EQ(window->fieldText(QStringLiteral("txtEstDate")),
              QLocale().toString(QDate(2019, 3, 5), QLocale::ShortFormat));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_EstNo, ' ', F_EstDate, ' ', "
                                        "F_TableTime) from T_BCosth")),
              QStringLiteral("20190305001 2019-03-05 2019-03-05 10:20:30"));
}

// "依生产单": a customer's manufacturing notice gives the estimate its product, its batch (in
// the remark) and its material lines in place of the bill of materials.
TEST_F(CostEstimateWindow, ANoticesMaterialsReplaceTheBillAndItsBatchGoesIntoTheRemark)
{
    qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani", "T_POrder"});
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_CustNo, F_ItemNo) "
                           "values (1001, 2026120007, 'C1', 'P1'), (1002, 2026120008, 'C2', "
                           "'P1')"));
    execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo, F_Dosage, F_Waste) "
                           "values (1001, 'M2', 3, 0.25)"));
    shell::WindowRegistry::instance().add(QStringLiteral("frmMMakePlanQuery"),
                                          [] { return new prodapp::frmMMakePlanQuery; });
    open();
    click(Command::Add);
    auto *byNotice = window->findChild<QAbstractButton *>(QStringLiteral("cmdByMo"));
    ASSERT_TRUE(byNotice->isEnabled());
    QTest::mouseClick(byNotice, Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("你没有输入客户编码，请输入"));

    box("txtCustNo").setText(QStringLiteral("C1"));
    QTest::mouseClick(byNotice, Qt::LeftButton);
    auto *finder = qobject_cast<prodapp::frmMMakePlanQuery *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmMMakePlanQuery")));
    ASSERT_TRUE(finder);
    EXPECT_TRUE(finder->box(QStringLiteral("txtCustNo")).isReadOnly());
    EXPECT_EQ(finder->box(QStringLiteral("txtCustNo")).text(), QStringLiteral("C1"));
    EXPECT_EQ(finder->list().maxRows(), 0) << "no saved filter: nothing listed before 查询";
    finder->findChild<QPushButton *>(QStringLiteral("cmdquery"))->click();
    ASSERT_EQ(finder->list().maxRows(), 1) << "the customer's notices only";
    Q_EMIT finder->list().cellDoubleClicked(1, 1);
    for (int wait = 0; wait < 100 && window->grid().text(1, 1) != QStringLiteral("M2"); ++wait)
        QTest::qWait(10);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtItemNo")), QStringLiteral("P1"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtRemark")), QStringLiteral("订单批号(2026120007)"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtCustNo")), QStringLiteral("C1"))
        << "the customer the notices were found for";
    ASSERT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("M2"));
    EXPECT_EQ(window->grid().text(1, 5), QStringLiteral("3"));
    EXPECT_EQ(window->grid().text(1, 6), QStringLiteral("0.25"));
    click(Command::Null);
    EXPECT_FALSE(byNotice->isEnabled());
}

// "依生产单" hands the finder the customer box's text as it stands, blanks included: only the
// box of blanks alone is refused as no customer.
TEST_F(CostEstimateWindow, TheNoticeFinderGetsTheCustomerAsTyped)
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmMMakePlanQuery"),
                                          [] { return new prodapp::frmMMakePlanQuery; });
    open();
    click(Command::Add);
    auto *byNotice = window->findChild<QAbstractButton *>(QStringLiteral("cmdByMo"));
    box("txtCustNo").setText(QStringLiteral("  "));
    QTest::mouseClick(byNotice, Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("你没有输入客户编码，请输入"));
    box("txtCustNo").setText(QStringLiteral(" C1"));
    QTest::mouseClick(byNotice, Qt::LeftButton);
    auto *finder = qobject_cast<prodapp::frmMMakePlanQuery *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmMMakePlanQuery")));
    ASSERT_TRUE(finder);
    EXPECT_EQ(finder->box(QStringLiteral("txtCustNo")).text(), QStringLiteral(" C1"));
    finder->close();
    click(Command::Null);
}

// The header's checks at a save, each with nothing stored.
TEST_F(CostEstimateWindow, ASaveRefusesAnIncompleteHeader)
{
    open();
    struct Case {
        const char *customer;
        const char *profit;
        bool cost;
        bool numbered;
        const char16_t *message;
    } const cases[] = {
        {"C9", "", true, true, u"客户代号不存在，请重新输入！"},
        // A rate that is no number stops the recalculation the line totals start, which says
        // so, and the header step refuses it.
        {"C1", "1a", true, true, u"类型不匹配/适度利润必须是数字"},
        {"C1", "", false, true, u"总金额不能小于等于零"},
        // Each of the three steps says what it refuses.
        {"C1", "", true, false,
         u"没有估价单号，请选择产品编号产生估价单号/类型不匹配/"
         u"产品估价单号不能为空，请通过输入产品编号产生估价单号！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.message).toStdString());
        typeEstimate();
        if (!c.cost)
            qe::test::typeIntoCell(window->grid(), 1, 9, QStringLiteral("0"));
        for (int row = 1; row <= window->wageGrid().maxRows(); ++row)
            window->wageGrid().setText(row, 2, c.cost ? QStringLiteral("1") : QStringLiteral("0"));
        box("txtCustNo").setText(QString::fromUtf8(c.customer));
        box("txtProFit").setText(QString::fromUtf8(c.profit));
        if (!c.numbered)
            box("txtEstNo").clear();
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf16(c.message));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BCosth")), QStringLiteral("0"));
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        // The save freed the estimates and held the part line, notice and product finders.
        const QStringList on = {
            QString::number(window->tree().isEnabled()),
            QString::number(window->lineButton(QStringLiteral("cmdAdd"))->isEnabled()),
            QString::number(window->findChild<QPushButton *>(QStringLiteral("cmdByMo"))->isEnabled()),
            QString::number(window->findChild<QAction *>(QStringLiteral("cmdItemNo"))->isEnabled())};
        EXPECT_EQ(on.join(u' '), QStringLiteral("1 0 0 0"));
        click(Command::Null);
    }
}

// A second row of a part or of a wage item is not stored; the estimate is, with the first.
TEST_F(CostEstimateWindow, ARepeatedPartOrWageItemIsStoredOnce)
{
    open();
    typeEstimate();
    window->grid().setText(2, 1, QStringLiteral("M1"));
    for (const auto &[row, wage] : {std::pair{1, "0.5"}, {2, "0.7"}}) {
        window->wageGrid().setText(row, 1, QStringLiteral("组装"));
        window->wageGrid().setText(row, 2, QString::fromLatin1(wage));
    }
    said();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat_ws('|', (select count(*) from T_BCosth), (select "
                  "group_concat(concat_ws(':', F_ItemNo, F_Dosage) order by F_ItemNo) from "
                  "T_BCosti), (select group_concat(concat_ws(':', F_WageItem, F_Wage)) from "
                  "T_BCosts))")),
              QStringLiteral("1|M1:2|组装:0.5"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// The price levels follow the costs, the profit rates and the tax rate, unrounded.
TEST_F(CostEstimateWindow, TotalsQuotePricesAndSalePricesFollowTheirFields)
{
    open();
    typeEstimate();
    qe::test::typeIntoCell(window->grid(), 1, 9, QStringLiteral("1"));  // part cost 2.5
    window->wageGrid().setText(1, 2, QStringLiteral("120.35"));
    window->wageGrid().setText(2, 2, QStringLiteral("0"));
    Q_EMIT window->wageGrid().changed(2, 1);
    for (auto [name, text] : {std::pair{"txtManageCost", "30"}, {"txtProFit", "12.5"},
                              {"txtTaxPrice", "13"}, {"txtProFit2", "-20"}}) {
        box(name).setText(QString::fromUtf8(text));
        Q_EMIT box(name).textEdited(QString::fromUtf8(text));
    }
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTotCost")), QStringLiteral("152.85"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtQuotPrice")), QStringLiteral("171.95625"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtSalePrice")), QStringLiteral("194.3105625"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtQuotPrice2")), QStringLiteral("122.28"));
    box("txtTaxPrice").setText(QStringLiteral("  "));
    Q_EMIT box("txtTaxPrice").textEdited(QStringLiteral("  "));
    EXPECT_EQ(said(), QStringLiteral("利税率必须是数字"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtSalePrice")), QStringLiteral("171.95625"));

    // A quote price shown as stored stays until the total or its own level's rate changes.
    box("txtQuotPrice3").setText(QStringLiteral("500"));
    for (auto [name, text] : {std::pair{"txtProFit2", "10"}, {"txtTaxPrice", "10"}}) {
        box(name).setText(QString::fromUtf8(text));
        Q_EMIT box(name).textEdited(QString::fromUtf8(text));
    }
    const QStringList prices = {window->fieldText(QStringLiteral("txtQuotPrice2")),
                                window->fieldText(QStringLiteral("txtQuotPrice3")),
                                window->fieldText(QStringLiteral("txtSalePrice3"))};
    EXPECT_EQ(prices, (QStringList{QStringLiteral("168.135"), QStringLiteral("500"),
                                   QStringLiteral("550")}));
}

// The chains write a figure in its general form: 15 significant digits, and an exponent
// where the figure's decimal exponent is below -4 or at least 15.
TEST_F(CostEstimateWindow, TheChainsWriteAFigureWithAnExponentBeyondFifteenDigitsOrBelowATenThousandth)
{
    open();
    click(Command::Add);
    const struct {
        const char *overhead;
        const char *total;
    } cases[] = {
        {"0.00001", "1E-05"},
        {"0.0001", "0.0001"},
        {"-0.000015", "-1.5E-05"},
        {"999999999999999", "999999999999999"},
        {"1E+15", "1E+15"},
        {"123456789012345678", "1.23456789012346E+17"},
        {"1E+100", "1E+100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.overhead);
        typeInto("txtManageCost", QString::fromLatin1(c.overhead));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtTotCost")), QString::fromLatin1(c.total));
        // The figure read back from its text carries on unchanged.
        EXPECT_EQ(window->fieldText(QStringLiteral("txtSalePrice5")), QString::fromLatin1(c.total));
    }
}

// A product too large for a number stops its chain with the overflow message in the
// program's box: the box it would have written keeps its text.
TEST_F(CostEstimateWindow, AFigureTooLargeForANumberStopsItsChainWithTheOverflowMessage)
{
    open();
    click(Command::Add);
    typeInto("txtManageCost", QStringLiteral("1E+300"));
    const struct {
        const char *edited;
        const char *kept;
    } cases[] = {{"txtProFit", "txtQuotPrice"}, {"txtTaxPrice", "txtSalePrice"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edited);
        const QString kept = window->fieldText(QString::fromLatin1(c.kept));
        ASSERT_FALSE(kept.isEmpty());
        messages.clear();
        typeInto(c.edited, QStringLiteral("1E+300"));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, QStringLiteral("溢出"));
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件"));
        EXPECT_EQ(window->fieldText(QString::fromLatin1(c.kept)), kept);
        typeInto(c.edited, QString());
    }
}

// A figure carries on only when it changes its box's text: a wage, the overhead share or a
// profit rate typed anew to the same figure leaves the prices after it as they stand (here a
// quote and a sale price written as a stored estimate's display writes them); a new total
// recomputes them.
TEST_F(CostEstimateWindow, AFigureThatLeavesItsBoxsTextAsItWasRecomputesNothing)
{
    open();
    typeEstimate();
    // The wage cost as the lines sum it, 0.375, no longer the wage items' rounded 0.38.
    qe::test::typeIntoCell(window->wageGrid(), 1, 2, QStringLiteral("0.2500"));
    ASSERT_EQ(window->fieldText(QStringLiteral("txtWageCost")), QStringLiteral("0.375"));
    const auto type = [this](const char *name, const char *text) {
        box(name).setText(QString::fromUtf8(text));
        Q_EMIT box(name).textEdited(QString::fromUtf8(text));
    };
    const struct {
        const char *change;
        std::function<void()> make;
        bool quoteWritten; // the level's quote price written directly before the change
        bool recomputed;
    } cases[] = {
        {"a wage typed again",
         [&] { qe::test::typeIntoCell(window->wageGrid(), 1, 2, QStringLiteral("0.250")); }, true,
         false},
        {"the overhead share typed again", [&] { type("txtManageCost", "0.0"); }, true, false},
        {"the level's rate typed again", [&] { type("txtProFit3", "0.0"); }, false, false},
        {"a new overhead share", [&] { type("txtManageCost", "1"); }, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        type("txtManageCost", "0");
        type("txtProFit3", "0");
        if (c.quoteWritten)
            box("txtQuotPrice3").setText(QStringLiteral("500"));
        const QString quote = box("txtQuotPrice3").text();
        box("txtSalePrice3").setText(QStringLiteral("999"));
        c.make();
        if (c.recomputed) {
            EXPECT_NE(box("txtQuotPrice3").text(), quote);
            EXPECT_NE(box("txtSalePrice3").text(), QStringLiteral("999"));
        } else {
            EXPECT_EQ(box("txtQuotPrice3").text(), quote);
            EXPECT_EQ(box("txtSalePrice3").text(), QStringLiteral("999"));
        }
    }
}

// A cost or price box holding no number stops its chain with the conversion's message in the
// program's box: the box the chain would have written keeps its text, the levels written
// before it keep theirs.
TEST_F(CostEstimateWindow, ABoxThatHoldsNoNumberStopsItsChain)
{
    open();
    typeEstimate();
    const struct {
        const char *spoilt; // a box given a text that is no number
        const char *edited;
        const char *kept;   // the box the chain would have written, unchanged
        const char *written; // a box written before the stop; empty: none
    } cases[] = {
        {"txtPartCost", "txtManageCost", "txtTotCost", ""},
        {"txtQuotPrice3", "txtTaxPrice", "txtSalePrice3", "txtSalePrice2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.spoilt);
        box("txtManageCost").setText(QStringLiteral("1"));
        Q_EMIT box("txtManageCost").textEdited(QStringLiteral("1"));
        box("txtTaxPrice").setText(QStringLiteral("0"));
        Q_EMIT box("txtTaxPrice").textEdited(QStringLiteral("0"));
        const QString kept = window->fieldText(QString::fromLatin1(c.kept));
        const QString written =
            *c.written ? window->fieldText(QString::fromLatin1(c.written)) : QString();
        messages.clear();
        box(c.spoilt).setText(QStringLiteral("x1"));
        box(c.edited).setText(QStringLiteral("10"));
        Q_EMIT box(c.edited).textEdited(QStringLiteral("10"));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, QStringLiteral("类型不匹配"));
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件"));
        EXPECT_EQ(window->fieldText(QString::fromLatin1(c.kept)), kept);
        if (*c.written) {
            EXPECT_NE(window->fieldText(QString::fromLatin1(c.written)), written);
        }
        box(c.spoilt).setText(QString());
    }
}

// An estimate whose product is no longer sold shows its product alone: the product's boxes,
// the number and the part lines emptied, every other box as the estimate shown before left it.
// The tip beside the product number follows every change of the box while estimates are only
// viewed: a stored estimate's known product clears it, the box emptied by a root click shows
// it.
TEST_F(CostEstimateWindow, TheProductTipFollowsTheBoxWhileViewing)
{
    const qint64 first = firstOfToday();
    // The second estimate's product is gone from the item master.
    execute(QStringLiteral("insert into T_BCosth (F_EstNo, F_EstDate, F_ItemNo, F_CustNo) values "
                           "(%1, curdate(), 'P1', 'C1'), (%2, curdate(), 'X9', 'C1')")
                .arg(first)
                .arg(first + 1));
    open();
    auto *tip = window->findChild<QLabel *>(QStringLiteral("lblItemNoTip"));
    ASSERT_NE(tip, nullptr);
    const struct {
        QString node;
        QString tip;
    } cases[] = {{QString::number(first), QString()},
                 {window->tree().node(1)->text(0), QStringLiteral("无此产品编号")},
                 {QString::number(first), QString()},
                 {QString::number(first + 1), QStringLiteral("无此产品编号")},
                 {QString::number(first), QString()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.node.toStdString());
        window->tree().selectNode(window->tree().findText(c.node));
        window->TreeviewClick();
        EXPECT_EQ(tip->text(), c.tip);
    }
}

// Add empties the product number box: the tip says there is no such product when the box held
// one, and stays as it was when the box was already empty.
TEST_F(CostEstimateWindow, AddShowsTheProductTipOnlyWhenItEmptiesTheBox)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_BCosth (F_EstNo, F_EstDate, F_ItemNo, F_CustNo) values "
                           "(%1, curdate(), 'P1', 'C1')")
                .arg(first));
    open();
    auto *tip = window->findChild<QLabel *>(QStringLiteral("lblItemNoTip"));
    ASSERT_NE(tip, nullptr);
    const struct {
        bool shown; // a stored estimate of a known product is shown before Add
        QString tip;
    } cases[] = {{false, QString()}, {true, QStringLiteral("无此产品编号")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        window->tree().selectNode(window->tree().node(1));
        window->TreeviewClick();
        tip->clear();
        if (c.shown) {
            show(first);
            ASSERT_EQ(tip->text(), QString());
        }
        click(Command::Add);
        EXPECT_EQ(tip->text(), c.tip);
        click(Command::Null);
    }
}

// An estimate whose product the item master lacks, shown after one of another product, shows
// no name, specification or type of that other product, so its save is refused for want of a
// product name; shown again, it stays as it stands.
TEST_F(CostEstimateWindow, AnEstimateOfAProductTheItemMasterLacksShowsNoOtherProductsName)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_BCosth (F_EstNo, F_EstDate, F_ItemNo, F_CustNo, "
                           "F_Remark, F_CurrencyID, F_TotCost) values (%1, curdate(), 'P1', 'C1', "
                           "'样品', 'RMB', 10), (%2, curdate(), 'X9', 'C1', '另一', 'RMB', 30)")
                .arg(first)
                .arg(first + 1));
    open();
    show(first);
    ASSERT_EQ(box("txtItemName").text(), QStringLiteral("模组"));
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        show(first + 1);
        const std::pair<const char *, QString> shown[] = {
            {"txtItemNo", QStringLiteral("X9")},
            {"txtItemName", QString()},
            {"txtItemdesc", QString()},
            {"txtGoodType", QString()},
            {"txtEstNo", QString::number(first + 1)},
            {"txtRemark", QStringLiteral("另一")},
            {"txtTotCost", QStringLiteral("30")}};
        for (const auto &[name, text] : shown)
            EXPECT_EQ(box(name).text(), text) << name;
    }
    EXPECT_EQ(said(), QString());

    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("物料编号不能为空或者错误，请检查"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Remark from T_BCosth where F_EstNo = %1")
                             .arg(first + 1)),
              QStringLiteral("另一"));
}

// A stored estimate is shown box by box, each box's change running its chain: a total that
// does not follow from the stored costs is written again from them, and so is every quote
// price whose profit rate is written after it; the sale prices, written last, stand as stored.
TEST_F(CostEstimateWindow, AShownEstimateRunsEachBoxsChainInTheOrderItIsWritten)
{
    execute(QStringLiteral(
                "insert into T_BCosth (F_EstNo, F_EstDate, F_ItemNo, F_CustNo, F_PartCost, "
                "F_WageCost, F_ManageCost, F_TotCost, F_ProFit_1, F_QuotPrice_1, F_SalePrice_1, "
                "F_ProFit_2, F_QuotPrice_2, F_SalePrice_2) values (%1, curdate(), 'P1', 'C1', "
                "10, 0, 5, 99, 10, 50, 60, 20, 70, 80)")
                .arg(firstOfToday()));
    open();
    const std::pair<const char *, const char *> shown[] = {
        {"txtTotCost", "15"},    {"txtQuotPrice", "50"},  {"txtSalePrice", "60"},
        {"txtProFit2", "20"},    {"txtQuotPrice2", "18"}, {"txtSalePrice2", "80"},
        {"txtQuotPrice3", "15"}, {"txtSalePrice3", "0"},  {"txtManageCost", "5"}};
    for (auto [name, text] : shown)
        EXPECT_EQ(box(name).text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(said(), QString());
}

TEST_F(CostEstimateWindow, AnEstimateOfAProductNoLongerSoldWritesNoneOfItsOtherValues)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_BCosth (F_EstNo, F_EstDate, F_ItemNo, F_CustNo, "
                           "F_Remark, F_ManageCost, F_TotCost, F_ProFit_1) values (%1, curdate(), "
                           "'P1', 'C1', '样品', 10, 10, 20), (%2, curdate(), 'M1', 'C9', '另一', "
                           "30, 30, 40)")
                .arg(first)
                .arg(first + 1));
    open();
    show(first);
    show(first + 1);
    const std::pair<const char *, const char *> shown[] = {
        {"txtItemNo", "M1"},   {"txtEstNo", ""},       {"txtItemName", ""},
        {"txtGoodType", ""},   {"txtCustNo", "C1"},    {"txtRemark", "样品"},
        {"txtTotCost", "10"},  {"txtProFit", "20"}};
    for (auto [name, text] : shown)
        EXPECT_EQ(box(name).text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(said(), QString());

    // Its Delete finds no number to convert: it says so and deletes nothing.
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("您确实需要删除您所选的记录吗？/类型不匹配"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BCosth")), QStringLiteral("2"));
}

// The wage lines a product filled in (a new estimate's, or a stored estimate shown with
// another product than the one shown before) are replaced whole by a later modify: a wage item
// renamed in the grid leaves no line of its old name stored beside it.
TEST_F(CostEstimateWindow, AModifyAfterTheProductFilledTheWageLinesStoresExactlyTheGrids)
{
    const QString wageLines = QStringLiteral(
        "select group_concat(concat_ws(':', F_WageItem, F_Wage) order by F_WageItem) "
        "from T_BCosts");
    const struct {
        const char *what;
        std::function<void()> show;
    } cases[] = {
        {"added, then modified",
         [this] {
             open();
             typeEstimate();
             click(Command::Save);
         }},
        {"stored, shown from the tree",
         [this] {
             execute(QStringLiteral(
                         "insert into T_BCosth (F_EstNo, F_EstDate, F_ItemNo, F_CustNo, "
                         "F_CurrencyID, F_WageCost, F_TotCost) values (%1, curdate(), 'P1', "
                         "'C1', 'RMB', 0.375, 0.375)")
                         .arg(firstOfToday()));
             execute(QStringLiteral("insert into T_BCosts (F_EstNo, F_WageItem, F_Wage) values "
                                    "(%1, '组装', 0.125), (%1, '测试', 0.25)")
                         .arg(firstOfToday()));
             open();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_BCosth", "T_BCosti", "T_BCosts"});
        c.show();
        EXPECT_EQ(said(), QString());
        ASSERT_EQ(window->wageGrid().maxRows(), 2);
        click(Command::Update);
        window->wageGrid().setText(1, 1, QStringLiteral("包装"));
        QStringList grid;
        for (int row = 1; row <= 2; ++row)
            grid << window->wageGrid().text(row, 1) + u':' + window->wageGrid().text(row, 2);
        grid.sort();
        click(Command::Save);
        EXPECT_EQ(said(), QString());
        QStringList stored = scalarText(wageLines).split(u',');
        stored.sort();
        EXPECT_EQ(stored, grid);
        close();
    }
}

// An estimate another workstation deleted while it was modified here gets none of its lines
// back: the clerk is told, and the window shows the estimates as they stand.
TEST_F(CostEstimateWindow, AModifiedEstimateDeletedMeanwhileIsToldAndNotWrittenBack)
{
    open();
    typeEstimate();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    click(Command::Update);
    window->wageGrid().setText(1, 1, QStringLiteral("包装"));
    qe::test::clearTables({"T_BCosth", "T_BCosti", "T_BCosts"});
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("本单已被其他用户删除，本次操作没有完成！"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from T_BCosth), "
                                        "(select count(*) from T_BCosti), "
                                        "(select count(*) from T_BCosts))")),
              QStringLiteral("000"));
}

TEST_F(CostEstimateWindow, ADeletedEstimateTakesItsLinesWithIt)
{
    open();
    typeEstimate();
    click(Command::Save);
    said();
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BCosth")), QStringLiteral("1"));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("您确实需要删除您所选的记录吗？/您确实需要删除您所选的记录吗？"));
    for (const char *table : {"T_BCosth", "T_BCosti", "T_BCosts"})
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(table))),
                  QStringLiteral("0"))
            << table;
}

// A line another workstation is storing under the estimate, not yet committed, is waited for
// by the delete and goes with the estimate: no part or wage line stays without its header.
TEST_F(CostEstimateWindow, ADeleteTakesTheLinesAnotherWorkstationIsStoring)
{
    open();
    typeEstimate();
    click(Command::Save);
    said();
    const QString number = box("txtEstNo").text();
    ASSERT_FALSE(number.isEmpty());
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into T_BCosti (F_EstNo, F_ItemNo, F_Dosage) values (%1, 'M9', 1)")
             .arg(number),
         QStringLiteral("insert into T_BCosts (F_EstNo, F_WageItem, F_Wage) values (%1, '包装', 1)")
             .arg(number)},
        [&] {
            messages.answerNext(qe::ui::Answer::Yes);
            click(Command::Delete);
        });
    for (const char *table : {"T_BCosth", "T_BCosti", "T_BCosts"})
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from %1").arg(QString::fromLatin1(table))),
                  QStringLiteral("0"))
            << table;
}

// Opened from the navigator while an estimate is open, the wage items start with no type
// chosen and an empty grid.
TEST_F(CostEstimateWindow, WageItemsFromTheNavigatorStartWithNoTypeChosen)
{
    open();
    salesapp::frmWageCost items;
    ASSERT_TRUE(qe::test::openWithRunRight(items));
    ASSERT_GT(items.types().count(), 0);
    EXPECT_EQ(items.types().currentIndex(), -1);
    EXPECT_EQ(items.grid().maxRows(), 0);
}

// The wage items of a type are added under the goods type's id and deleted by their row; a
// name taken for the type, or one too long, is refused.
TEST_F(CostEstimateWindow, WageItemsAreAddedAndDeletedPerType)
{
    salesapp::frmWageCost items;
    ASSERT_TRUE(qe::test::openWithRunRight(items));
    ASSERT_EQ(items.types().count(), 1);
    items.types().setCurrentIndex(0);
    items.cboGoodType_Click();
    EXPECT_EQ(items.grid().maxRows(), 2);
    struct Case {
        const char16_t *name, *wage, *message;
    } const cases[] = {
        {u"", u"1", u"项目不能为空，请重新输入"},
        {u"12345678901234567890", u"1", u"项目名称不能超过19个字符，请重新输入！"},
        {u"组装", u"1", u"记录重复，添加失败！请重新输入！"},
        {u"包装", u"x", u"费用必须是数字，请重新输入！"},
        {u"裁剪", u"1,000", u""},
    };
    for (const Case &c : cases) {
        if (items.grid().operationMode() != qe::widgets::Grid::OperationMode::Normal)
            items.cmdAdd_Click();
        const int row = items.grid().maxRows();
        items.grid().setText(row, 1, QString::fromUtf16(c.name));
        items.grid().setText(row, 2, QString::fromUtf16(c.wage));
        items.cmdsave_Click();
        EXPECT_EQ(said(), QString::fromUtf16(c.message));
    }
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_ID, F_Wage) from T_BWageSort "
                                        "where F_WageItem = '包装'")),
              QStringLiteral("G1|0")) << "stored with wage 0";
    EXPECT_EQ(scalarText(QStringLiteral("select F_Wage from T_BWageSort where F_WageItem = '裁剪'")),
              QStringLiteral("1"))
        << "a number with a thousands separator is stored as its leading number";
    items.grid().setActiveCell(1, 1);
    const QString first = items.grid().text(1, 1);
    items.cmdDel_Click();
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BWageSort where F_WageItem = '%1'")
                             .arg(first)),
              QStringLiteral("0"));
    EXPECT_EQ(items.grid().maxRows(), 3);
}

// Opened from an estimate whose product type the list lacks, the wage items walk every type
// to the last, which stays chosen with its items; 删除 stays on from a type with items passed
// on the way.
TEST_F(CostEstimateWindow, WageItemsOpenedForAnUnlistedTypeEndOnTheLastType)
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmWageCost"),
                                          [] { return new salesapp::frmWageCost; });
    execute(QStringLiteral("insert into T_EHalfGType (F_ID, F_HalfGtype) values ('H1', '半成品B')"));
    open();
    typeEstimate();
    click(Command::Save);
    click(Command::Update);
    box("txtGoodType").setText(QStringLiteral("无此类型"));
    window->findChild<QPushButton *>(QStringLiteral("cmdWageCost"))->click();
    auto *items = qobject_cast<salesapp::frmWageCost *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWageCost")));
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->types().count(), 2);
    EXPECT_EQ(items->types().currentText(), QStringLiteral("半成品B"));
    EXPECT_EQ(items->grid().maxRows(), 0);
    EXPECT_TRUE(items->findChild<QPushButton *>(QStringLiteral("cmdDel"))->isEnabled());
    items->close();
}

// The tab strip that holds the part lines' page.
QTabWidget &pages(const frmBCost &window)
{
    QWidget *w = &window.grid();
    while (!qobject_cast<QTabWidget *>(w))
        w = w->parentWidget();
    return *qobject_cast<QTabWidget *>(w);
}

// The control that holds the focus, named by the window's own control it belongs to (a cell
// editor by its grid).
QString focused(const QWidget &window)
{
    for (QWidget *w = QApplication::focusWidget(); w && w != &window; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            return w->objectName();
    return {};
}

// An edited wage cell sums the wages read as numbers; a cell that holds no number, an
// emptied one too, is told once and adds nothing.
TEST_F(CostEstimateWindow, AnEditedWageIsSummedAsANumberOrTold)
{
    open();
    typeEstimate();
    ASSERT_EQ(window->wageGrid().maxRows(), 2);
    qe::test::typeIntoCell(window->wageGrid(), 2, 2, QStringLiteral("0.5"));
    const struct {
        const char *typed;
        const char *total;
        QStringList said;
    } cases[] = {{"1000", "1000.5", {}},
                 {" 2 ", "2.5", {}},
                 {"1x", "0.5", {QStringLiteral("必须输入数字")}},
                 {"", "0.5", {QStringLiteral("必须输入数字")}}};
    for (const auto &c : cases) {
        messages.clear();
        if (*c.typed)
            qe::test::typeIntoCell(window->wageGrid(), 1, 2, QString::fromUtf8(c.typed));
        else
            qe::test::emptyCell(window->wageGrid(), 1, 2);
        EXPECT_EQ(messages.texts(), c.said) << c.typed;
        EXPECT_EQ(window->fieldText(QStringLiteral("txtWageCost")), QString::fromUtf8(c.total))
            << c.typed;
    }
}

// The overhead share, a wage cell, a unit cost price and the stored wage take a number by one
// rule: the whole text, blanks around it aside, one number without a thousands separator. What
// a box or cell refuses is told and counts nothing; what the save refuses is not stored.
TEST_F(CostEstimateWindow, BoxesCellsAndTheSaveTakeANumberByOneRule)
{
    open();
    const struct {
        const char *entry;
        bool boxTakes;  // the overhead share and the wage and price cells (an empty box counts 0)
        bool saveTakes; // the wage at the save (an empty cell is stored as 0)
        double value;
    } cases[] = {{"1000", true, true, 1000},  {"1,000", false, false, 0},
                 {"1.5", true, true, 1.5},    {" 5 ", true, true, 5},
                 {"abc", false, false, 0},    {"nan", false, false, 0},
                 {"", true, true, 0},         {"  ", false, false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        qe::test::clearTables({"T_BCosth", "T_BCosti", "T_BCosts"});
        typeEstimate(); // part cost 10, wage cost 0.38
        const QString entry = QString::fromUtf8(c.entry);
        const bool empty = entry.isEmpty();
        const auto general = [](double v) { return QString::number(v, 'g', 15); };

        said();
        box("txtManageCost").setText(entry);
        Q_EMIT box("txtManageCost").textEdited(entry);
        EXPECT_EQ(said(), c.boxTakes ? QString() : QStringLiteral("管理费用必须是数字"));
        EXPECT_EQ(box("txtManageCost").text(), c.boxTakes ? entry : QString());
        EXPECT_EQ(window->fieldText(QStringLiteral("txtTotCost")), general(10.38 + c.value));

        const auto enter = [&](qe::widgets::Grid &grid, int row, int col) {
            if (empty)
                qe::test::emptyCell(grid, row, col);
            else
                qe::test::typeIntoCell(grid, row, col, entry);
        };
        enter(window->grid(), 1, 9);
        EXPECT_EQ(said(), c.boxTakes && !empty ? QString() : QStringLiteral("单价必须输入数字"));
        EXPECT_EQ(window->grid().text(1, 10), general(2.5 * c.value));
        qe::test::typeIntoCell(window->grid(), 1, 9, QStringLiteral("4"));

        // The other wage line, 组装, costs 0.125.
        ASSERT_EQ(window->wageGrid().text(1, 1), QStringLiteral("测试"));
        enter(window->wageGrid(), 1, 2);
        EXPECT_EQ(said(), c.boxTakes && !empty ? QString() : QStringLiteral("必须输入数字"));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtWageCost")), general(c.value + 0.125));

        click(Command::Save);
        EXPECT_EQ(said(), c.saveTakes ? QString() : QStringLiteral("工资费用必须是数字"));
        EXPECT_EQ(scalarText(QStringLiteral("select F_Wage from T_BCosts where F_WageItem = '测试'")),
                  c.saveTakes ? general(c.value) : QString());
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
    }
}

// The estimate stands aside while its wage items are kept, and comes back in front as that
// window closes.
TEST_F(CostEstimateWindow, TheEstimateStandsAsideWhileItsWageItemsAreKept)
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmWageCost"),
                                          [] { return new salesapp::frmWageCost; });
    open();
    typeEstimate();
    click(Command::Save);
    click(Command::Update); // the wage items are kept while an estimate is modified
    window->findChild<QPushButton *>(QStringLiteral("cmdWageCost"))->click();
    QPointer<QWidget> items =
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWageCost"));
    ASSERT_TRUE(items);
    EXPECT_TRUE(items->isVisible());
    EXPECT_FALSE(window->isVisible());
    items->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(said(), QString());
}

// The tab strip holds the part lines and the wage lines; the costs, rates and prices stand
// beside the header, shown whichever page is current.
TEST_F(CostEstimateWindow, TheCostsAndPricesStandInTheHeaderBesideTheTwoPagesOfLines)
{
    open();
    QTabWidget &strip = pages(*window);
    ASSERT_EQ(strip.count(), 2);
    EXPECT_EQ(strip.tabText(0), QStringLiteral("材料成本"));
    EXPECT_EQ(strip.tabText(1), QStringLiteral("工资成本"));
    QStringList boxes = {QStringLiteral("txtPartCost"), QStringLiteral("txtWageCost"),
                         QStringLiteral("txtManageCost"), QStringLiteral("txtTotCost"),
                         QStringLiteral("txtTaxPrice")};
    for (const QString &level : {QString(), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("5")})
        for (const char *name : {"txtProFit", "txtQuotPrice", "txtSalePrice"})
            boxes << QString::fromLatin1(name) + level;
    for (int page : {0, 1}) {
        strip.setCurrentIndex(page);
        for (const QString &name : boxes)
            EXPECT_TRUE(window->field(name)->isVisible()) << name.toStdString() << page;
    }
}

// Emptying the window empties the currency list's choice too: opened on the root, and at a
// product's node.
TEST_F(CostEstimateWindow, AnEmptiedWindowShowsNoCurrency)
{
    const auto currency = [this] {
        return qobject_cast<QComboBox *>(window->field(QStringLiteral("cboCurrencyID")));
    };
    open();
    EXPECT_EQ(currency()->currentIndex(), -1) << "opened without estimates";
    typeEstimate();
    click(Command::Save);
    ASSERT_EQ(said(), QString());
    ASSERT_EQ(currency()->currentText(), QStringLiteral("RMB"));
    window->tree().selectNode(window->tree().findText(QStringLiteral("P1")));
    window->TreeviewClick();
    EXPECT_EQ(currency()->currentIndex(), -1) << "a product's node";
}

// An estimate in a currency the list no longer holds shows none, and a modify save then
// refuses it as it refuses an estimate without a currency. An entry holds the currency only
// as it stands: one with a blank behind the code is another.
TEST_F(CostEstimateWindow, ACurrencyTheListLacksShowsNoneAndTheSaveRefusesIt)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) "
                           "values ('USD ', 7)"));
    execute(QStringLiteral("insert into T_BCosth (F_EstNo, F_EstDate, F_ItemNo, F_CustNo, "
                           "F_CurrencyID) values (%1, curdate(), 'P1', 'C1', 'USD')")
                .arg(first));
    open();
    window->tree().selectNode(window->tree().findText(QString::number(first)));
    window->TreeviewClick();
    auto *currency = qobject_cast<QComboBox *>(window->field(QStringLiteral("cboCurrencyID")));
    EXPECT_EQ(currency->currentIndex(), -1);
    EXPECT_EQ(window->fieldText(QStringLiteral("cboCurrencyID")), QString());
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("币别不允许为空！"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_CurrencyID from T_BCosth")),
              QStringLiteral("USD"));
}

// Enter follows the estimate's own order, not the layout's; the remark leads into the part
// lines' unit cost only while the estimate is edited.
TEST_F(CostEstimateWindow, EnterFollowsTheEstimatesOwnOrder)
{
    open();
    typeEstimate();
    box("txtRemark").setText(QStringLiteral("样品"));
    struct Case {
        const char *from, *to;
    } const cases[] = {
        {"txtItemNo", "txtCustNo"},       {"txtCustNo", "txtRemark"},
        {"txtRemark", "vasPartCost"},     {"cboCurrencyID", "txtProFit"},
        {"txtProFit", "txtTaxPrice"},     {"txtTaxPrice", "txtManageCost"},
        {"txtManageCost", "txtProFit2"},  {"txtProFit2", "txtProFit3"},
        {"txtProFit3", "txtProFit4"},     {"txtProFit4", "txtProFit5"},
    };
    for (const Case &c : cases) {
        pages(*window).setCurrentIndex(1);
        QWidget *from = window->field(QString::fromLatin1(c.from));
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(focused(*window), QString::fromLatin1(c.to)) << c.from;
        // The text of a box moved to is selected for typing over, the customer's excepted.
        if (auto *to = qobject_cast<QLineEdit *>(window->field(QString::fromLatin1(c.to)));
            to && QByteArray(c.from) != "txtItemNo") {
            EXPECT_EQ(to->selectedText(), to->text()) << c.to;
        }
    }
    window->field(QStringLiteral("txtRemark"))->setFocus();
    QTest::keyClick(window->field(QStringLiteral("txtRemark")), Qt::Key_Return);
    EXPECT_EQ(pages(*window).tabText(pages(*window).currentIndex()), QStringLiteral("材料成本"));
    EXPECT_EQ(window->grid().activeRow(), 1);
    EXPECT_EQ(window->grid().activeCol(), 9);

    click(Command::Null);
    window->field(QStringLiteral("txtRemark"))->setFocus();
    QTest::keyClick(window->field(QStringLiteral("txtRemark")), Qt::Key_Return);
    EXPECT_EQ(focused(*window), QStringLiteral("txtRemark")) << "viewing: Enter stays";
}

// Enter on the last part line goes on to the wage lines' page (its first wage, or the
// currency when there are no wage lines); Enter on the last wage line goes to the currency.
TEST_F(CostEstimateWindow, EnterOnALastLineLeavesItsGrid)
{
    open();
    typeEstimate();
    struct Case {
        bool wages;
        const char *to;
        int row, col;
    } const cases[] = {{true, "vasWageCost", 1, 2}, {false, "cboCurrencyID", 0, 0}};
    for (const Case &c : cases) {
        if (!c.wages)
            window->wageGrid().setMaxRows(0);
        pages(*window).setCurrentIndex(0);
        window->grid().setActiveCell(window->grid().maxRows(), 5);
        window->grid().setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(pages(*window).tabText(pages(*window).currentIndex()),
                  QStringLiteral("工资成本"));
        EXPECT_EQ(focused(*window), QString::fromLatin1(c.to));
        if (c.row > 0) {
            EXPECT_EQ(window->wageGrid().activeRow(), c.row);
            EXPECT_EQ(window->wageGrid().activeCol(), c.col);
        }
    }
    click(Command::Null);
    click(Command::Add);
    box("txtItemNo").setText(QStringLiteral("P1"));
    pages(*window).setCurrentIndex(1);
    window->wageGrid().setActiveCell(window->wageGrid().maxRows(), 1);
    window->wageGrid().setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focused(*window), QStringLiteral("cboCurrencyID"));

    // Not on the last line, or while viewing, Enter stays in the grid.
    pages(*window).setCurrentIndex(0);
    window->grid().setActiveCell(1, 5);
    window->grid().setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focused(*window), QStringLiteral("vasPartCost"));
    click(Command::Null);
    window->grid().setActiveCell(window->grid().maxRows(), 5);
    window->grid().setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focused(*window), QStringLiteral("vasPartCost"));
}

// A line added by hand takes its item and dosage as plain text on the window's background; an
// item number another line holds, or the product's own, is refused and the cell emptied, and a
// repeated one brings the focus back to the grid from wherever the clerk went.
TEST_F(CostEstimateWindow, ALineAddedByHandRefusesARepeatedItemOrTheProductItself)
{
    open();
    typeEstimate();
    said();
    qe::widgets::Grid &g = window->grid();
    g.setActiveCell(2, 9);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 3);
    // The new row waits empty: the cursor and the focus stay where the click left them.
    EXPECT_EQ(QStringLiteral("%1,%2").arg(g.activeRow()).arg(g.activeCol()), QStringLiteral("2,9"));
    EXPECT_EQ(focused(*window), QStringLiteral("cmdAdd"));
    for (const int col : {1, 5}) {
        EXPECT_EQ(g.cells().formatAt(3, col).type, qe::widgets::GridCellType::Edit) << col;
        EXPECT_EQ(g.model()->index(2, col - 1).data(Qt::BackgroundRole).value<QBrush>().color(),
                  g.palette().color(QPalette::Base))
            << col;
    }
    struct Case {
        const char *typed;
        bool leftForAField; // the clerk typed and went on to the customer box
        const char *message;
        const char *focus; // empty: not looked at
    } const cases[] = {
        // Enter on the last line goes on to the wage page after the message.
        {"M1", false, "料号重复，请重新输入", ""},
        {"M2", true, "料号重复，请重新输入", "vasPartCost"},
        {"p1", false, "物料编号不能跟产品料号一致，请修改", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        g.setFocus();
        g.setActiveCell(3, 1);
        if (c.leftForAField) {
            g.edit(g.currentIndex());
            auto *editor = qobject_cast<QLineEdit *>(g.indexWidget(g.currentIndex()));
            ASSERT_TRUE(editor);
            editor->setText(QString::fromLatin1(c.typed));
            box("txtCustNo").setFocus(Qt::MouseFocusReason);
        } else {
            qe::test::typeIntoCell(g, 3, 1, QString::fromLatin1(c.typed));
        }
        EXPECT_EQ(said(), QString::fromUtf8(c.message));
        EXPECT_EQ(g.text(3, 1), QString());
        if (*c.focus) {
            EXPECT_EQ(focused(*window), QString::fromLatin1(c.focus));
        }
    }
}

// A typed unit cost price prices its line from the dosage and the waste: a dosage that is no
// number (an empty one too) is told and counts 0; a waste that is no number is told and adds
// nothing, while an empty waste adds 0 unsaid. Blanks alone are a text, and no number.
TEST_F(CostEstimateWindow, APricedLineTellsADosageOrWasteThatIsNoNumber)
{
    open();
    typeEstimate();
    const struct {
        const char *dosage;
        const char *waste;
        const char *message;
        const char *amount;
    } cases[] = {{"2", "0.5", "", "10"},
                 {"2", "", "", "8"},
                 {"2", "  ", "损耗必须输入数字", "8"},
                 {"2", "x", "损耗必须输入数字", "8"},
                 {"", "0.5", "用量必须输入数字", "2"},
                 {"  ", "0.5", "用量必须输入数字", "2"}};
    qe::widgets::Grid &g = window->grid();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.dosage) + "|" + c.waste);
        g.setText(1, 5, QString::fromUtf8(c.dosage));
        g.setText(1, 6, QString::fromUtf8(c.waste));
        g.setText(1, 9, QString()); // the price typed below is a change
        said();
        qe::test::typeIntoCell(g, 1, 9, QStringLiteral("4"));
        EXPECT_EQ(said(), QString::fromUtf8(c.message));
        EXPECT_EQ(g.text(1, 10), QString::fromUtf8(c.amount));
    }
}

// A dosage, waste or source price that is no number refuses the save; none is stored as 0.
TEST_F(CostEstimateWindow, APartLineWhoseNumbersDoNotConvertIsNotSaved)
{
    open();
    for (const int col : {5, 6, 8}) {
        typeEstimate();
        window->grid().setText(2, col, QStringLiteral("1,5x"));
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QStringLiteral("类型不匹配")) << "column " << col;
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BCosth")), QStringLiteral("0"));
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        click(Command::Null);
    }
}

// The whole product name shows while the pointer rests on its box, below it and to the
// right; it is hidden and emptied when the pointer leaves.
// The print panel carries its title button above the two print buttons; the title does
// nothing and leaves the panel shown.
// The product's and the customer's finders beside their boxes carry their own names.
// The product's finder is the item master's finder, which offers every item: a product not
// (or no longer) sold is found there too, and the window's own handling says what it shows.
TEST_F(CostEstimateWindow, TheProductFinderIsTheItemMastersFinder)
{
    engapp::registerWindows(shell::WindowRegistry::instance());
    open();
    click(Command::Add);
    box("txtItemNo").findChild<QAction *>(QStringLiteral("cmdItemNo"))->trigger();
    QWidget *finder = shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryEItem"));
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->isVisible());
    EXPECT_EQ(finder->windowTitle(), QStringLiteral("工程-物料-查询"));
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryAllItemNo")),
              nullptr);
    finder->close();
}

// The price sources stand under both pages of lines, the wage lines' page too.
TEST_F(CostEstimateWindow, ThePriceSourcesStandWhicheverPageOfLinesIsShown)
{
    open();
    auto *pages = window->findChild<QTabWidget *>();
    ASSERT_NE(pages, nullptr);
    auto *sources = window->findChild<QWidget *>(QStringLiteral("Frame2"));
    ASSERT_NE(sources, nullptr);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        EXPECT_TRUE(sources->isVisible()) << qPrintable(pages->tabText(page));
    }
}

TEST_F(CostEstimateWindow, TheHeaderFindersCarryTheirOwnNames)
{
    open();
    const struct {
        const char *box, *finder;
    } cases[] = {{"txtItemNo", "cmdItemNo"}, {"txtCustNo", "cmdQueryProviderNo"}};
    for (const auto &c : cases)
        EXPECT_NE(box(c.box).findChild<QAction *>(QString::fromLatin1(c.finder)), nullptr)
            << c.finder;
}

TEST_F(CostEstimateWindow, ThePrintPanelsTitleButtonDoesNothing)
{
    open();
    click(Command::Print);
    auto *panel = window->findChild<QWidget *>(QStringLiteral("Picture1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    auto *title = panel->findChild<QPushButton *>(QStringLiteral("Command1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("产品估价单") + QString(22, u' ') + QStringLiteral("x"));
    title->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmQueryBCost1")),
              nullptr);
    EXPECT_EQ(said(), QString());
}

// The print panel lies over the header at the top right under the toolbar: showing it moves
// neither the toolbar nor a box. Every box of the header shows an estimate number whole.
TEST_F(CostEstimateWindow, ThePrintPanelLiesOverTheHeaderWhoseBoxesShowANumberWhole)
{
    open();
    QApplication::sendPostedEvents();
    const auto places = [this] {
        QList<QRect> at{window->bar().geometry()};
        for (const char *name : {"txtEstNo", "txtSalePrice", "txtManageCost"})
            at << box(name).geometry();
        return at;
    };
    const QList<QRect> before = places();
    click(Command::Print);
    QApplication::sendPostedEvents();
    auto *panel = window->findChild<QWidget *>(QStringLiteral("Picture1"));
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_EQ(places(), before);
    EXPECT_EQ(panel->mapTo(window, QPoint()).y(),
              window->bar().mapTo(window, QPoint(0, window->bar().height())).y());
    EXPECT_EQ(panel->geometry().right(), window->rect().right());
    for (const char *name : {"txtEstNo", "txtEstDate", "txtManageCost", "txtSalePrice5"}) {
        const QLineEdit &b = box(name);
        EXPECT_GE(b.width(), b.fontMetrics().horizontalAdvance(QStringLiteral("20261220001")))
            << name;
    }
}

TEST_F(CostEstimateWindow, TheProductNameShowsWholeUnderThePointer)
{
    open();
    typeEstimate();
    auto *tip = window->findChild<QLineEdit *>(QStringLiteral("txtTip"));
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->isVisible());
    for (const char *name : {"txtItemName", "txtItemdesc"}) {
        QLineEdit &hovered = box(name);
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), hovered.mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&hovered, &move);
        EXPECT_TRUE(tip->isVisible()) << name;
        EXPECT_EQ(tip->text(), hovered.text());
        EXPECT_EQ(tip->pos(), hovered.mapTo(window.data(), QPoint(3800 / 15, hovered.height() + 40)));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&hovered, &leave);
        EXPECT_FALSE(tip->isVisible());
        EXPECT_EQ(tip->text(), QString());
    }
}

} // namespace

namespace {

// A remark whose batch cannot be read stops the part fill and the price refresh with its error
// under the window's caption and the critical icon, the part lines left as they were.
TEST_F(CostEstimateWindow, AFailedPartFillOrPriceRefreshTellsItUnderTheCaption)
{
    open();
    typeEstimate();
    ASSERT_EQ(window->grid().maxRows(), 2);
    // A batch that is no finite number is no batch.
    for (const char *remark : {"订单批号(12x)", "订单批号(nan)", "订单批号(inf)", "订单批号(12"}) {
        box("txtRemark").setText(QString::fromUtf8(remark));
        // With part lines an option refreshes their prices; without, it fills them.
        for (const int rows : {2, 0}) {
            window->grid().setMaxRows(rows);
            messages.clear();
            window->findChild<QAbstractButton *>(QStringLiteral("optLow"))->click();
            ASSERT_EQ(messages.messages().size(), 1) << remark << " " << rows;
            EXPECT_EQ(messages.messages()[0].text, QStringLiteral("类型不匹配")) << rows;
            EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical) << rows;
            EXPECT_EQ(messages.messages()[0].title, QStringLiteral("销售-产品估价单")) << rows;
            EXPECT_EQ(window->grid().maxRows(), rows) << rows;
        }
    }
}

// A typed product fills the part lines once, after the estimate's number is proposed: a bill
// that cannot be read is told once.
TEST_F(CostEstimateWindow, ATypedProductFillsItsPartLinesOnce)
{
    open();
    click(Command::Add);
    messages.clear();
    execute(QStringLiteral("rename table T_EBom to T_EBomAside"));
    box("txtItemNo").setText(QStringLiteral("P1"));
    execute(QStringLiteral("rename table T_EBomAside to T_EBom"));
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'/').toStdString();
    EXPECT_EQ(window->grid().maxRows(), 0);
    messages.clear();
    box("txtItemNo").setText(QStringLiteral("P"));
    box("txtItemNo").setText(QStringLiteral("P1"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtEstNo")), QString::number(firstOfToday()));
    EXPECT_EQ(window->grid().maxRows(), 2) << "the bill of materials";
    EXPECT_EQ(window->wageGrid().maxRows(), 2) << "the wage items of the product's type";
    EXPECT_EQ(messages.texts(), QStringList());
}

// "刷新物料明细" empties the part lines before it fills them again: a remark whose batch
// cannot be read then leaves them empty, with the fill's error; a readable one reloads the
// stored lines.
TEST_F(CostEstimateWindow, TheRebuildEmptiesThePartLinesBeforeItsFill)
{
    open();
    typeEstimate();
    click(Command::Save);
    said();
    click(Command::Update);
    const struct {
        const char *remark;
        int rows;
        QStringList told;
    } cases[] = {
        {"订单批号(12", 0, {QStringLiteral("类型不匹配")}},
        {"订单批号(12)", 2, {}},
    };
    for (const auto &c : cases) {
        window->grid().setMaxRows(3);
        box("txtRemark").setText(QString::fromUtf8(c.remark));
        messages.clear();
        window->findChild<QPushButton *>(QStringLiteral("cmdRefreshPartCost"))->click();
        EXPECT_EQ(messages.texts(), c.told) << c.remark;
        EXPECT_EQ(window->grid().maxRows(), c.rows) << c.remark;
    }
}

} // namespace

// The toolbar shows 查找 and 刷新 beside the other buttons; neither ever takes a click.
TEST_F(CostEstimateWindow, QueryAndRefreshAreShownAndStayOff)
{
    open();
    for (bool adding : {false, true}) {
        SCOPED_TRACE(adding ? "adding" : "viewing");
        if (adding)
            click(Command::Add);
        for (Command command : {Command::Query, Command::Refresh}) {
            EXPECT_FALSE(window->bar().button(command)->isHidden());
            EXPECT_FALSE(window->bar().button(command)->isEnabled());
        }
    }
}
