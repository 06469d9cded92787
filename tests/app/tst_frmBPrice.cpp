#include "app/common/frmQuery.h"
#include "app/engineering/frmQueryAllItemNo.h"
#include "app/frame/Bindings.h"
#include "app/frame/GridBinding.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/PickerWindow.h"
#include "app/sales/frmBPrice.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/ItemPickerTesting.h"
#include "tests/app/SalesWindowTesting.h"
#include "tests/support/FileAnswers.h"
#include "tests/support/GridTyping.h"
#include "tests/support/Workstations.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <QMdiSubWindow>
#include <QMdiArea>
#include <QCoreApplication>
#include <gtest/gtest.h>

using frame::WindowMode;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using salesapp::frmBPrice;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

class QuotationWindow : public qe::test::SalesWindowTest<frmBPrice> {
protected:
    void SetUp() override
    {
        SalesWindowTest::SetUp();
        qe::test::clearTables({"T_SUser", "T_SModule", "T_SRight", "T_SLog", "T_BPriceh",
                               "T_BPricei", "T_BCustom", "T_EItem", "T_SCurrency", "T_BSaler",
                               "T_Octg", "T_Ovtg", "T_Itm1", "T_Ospp", "T_WStockQtyi",
                               "T_SSpecRight", "T_BCosth"});
        qe::test::signInAsZhang();
        execute(QStringLiteral("update T_SUser set F_UserName = '张三' where F_UserID = 'U1'"));
        shell::Session::current().userName = QStringLiteral("张三");
        qe::test::grantWindow(QStringLiteral("Bap005"), QStringLiteral("销售报价"),
                              QStringLiteral("frmBPrice"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_AuditRight"),
                               QStringLiteral("F_ApprovedRight")});
        for (const char *sql :
             {"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate, "
              "F_CurrencyWhetherNational) values ('RMB', '人民币', 1, 1)",
              "insert into T_BSaler (F_SalerID, F_Saler_1st) values ('S01', '王丽')",
              "insert into T_Octg (F_GroupCode, F_GroupName, F_ExtraDays) values ('P30', '月结', "
              "30)",
              "insert into T_Ovtg (F_Code, F_Name, F_Rate, F_Category) values ('O13', '销项', "
              "13, 'O')",
              "insert into T_BCustom (F_CustNo, F_CustName, F_Status, F_SalerID, F_CurrencyID, "
              "F_PayMode, F_PayDay, F_VatgroupCode, F_PriceList) values ('C1', '东方', 1, "
              "'S01', 'RMB', 'P30', 30, 'O13', 'PL1')",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_Unit, F_SellItem) values ('P1', "
              "'模组', 'PCS', 1), ('P2', '屏', 'PCS', 1)",
              "insert into T_Itm1 (F_ItemCode, F_ListCode, F_Price, F_Currencys) values ('P1', "
              "'PL1', 100, 'RMB')"})
            execute(QString::fromUtf8(sql));
    }
    // Presses one of the window's own sign-off buttons.
    void signOff(const char *name)
    {
        QTest::mouseClick(window->findChild<QAbstractButton *>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
    QLineEdit &box(const char *name) const
    {
        return *qobject_cast<QLineEdit *>(window->field(QString::fromLatin1(name)));
    }
    // The window opened with a dollar rate of 7.2 stored beside the home currency, and a new
    // quotation typed as typeQuotation does; its line grid.
    qe::widgets::Grid &typeQuotationBesideUsd()
    {
        execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                               "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values ('USD', "
                               "'美元', 7.2, 0)"));
        open();
        typeQuotation();
        return window->grid();
    }
    // Today's quotation of customer C1 with the lines P1 and P2, as the delete tests need one.
    void storeTwoLineQuotation(qint64 number)
    {
        execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, "
                               "F_PayMode, F_Tabler) values (%1, curdate(), 'C1', 'P30', 'U1')")
                    .arg(number));
        execute(QStringLiteral("insert into T_BPricei (F_QuotNo, F_No, F_ItemNo, F_Price) "
                               "values (%1, '1', 'P1', 1), (%1, '2', 'P2', 2)")
                    .arg(number));
    }
    // A new quotation of customer C1 with a line of each item, the second without a price.
    void typeQuotation()
    {
        click(Command::Add);
        box("txtCustNo").setText(QStringLiteral("C1"));
        for (int row : {1, 2}) {
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetaile")), Qt::LeftButton);
            qe::test::typeIntoCell(window->grid(), row, 1, QStringLiteral("P%1").arg(row));
        }
    }
};

TEST_F(QuotationWindow, AQuotationIsSavedWholeOrNotAtAll)
{
    open();
    typeQuotation();
    said();
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("单价不能为空,或等于０,请填写"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BPriceh")), QStringLiteral("0"));
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);

    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    const qint64 first = firstOfToday();
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat_ws('|', F_QuotNo, F_CustNo, F_SalerID, F_PayMode, F_PayDay, "
                  "F_Total, F_Tabler) from T_BPriceh")),
              QStringLiteral("%1|C1|S01|P30|30|169.5|U1").arg(first));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws('|', F_No, F_ItemNo, "
                                        "F_Price, F_StockCurrency) order by F_No separator ' / ') "
                                        "from T_BPricei")),
              QStringLiteral("1|P1|100|RMB / 2|P2|50|RMB"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->tree().nodeCount(), 3);
}

// The specification and the unit, shown from the item master, are the only shaded columns.
TEST_F(QuotationWindow, OnlyTheSpecificationAndUnitAreShaded)
{
    open();
    const qe::widgets::Grid &grid = window->grid();
    for (int col = 1; col <= grid.maxCols(); ++col) {
        const bool shaded = col == 4 || col == 5;
        EXPECT_EQ(grid.column(col).looks.backColor.value_or(QColor()),
                  shaded ? frame::ShadedGrey : QColor())
            << col;
    }
}

// A quantity refused as no number is emptied and the line's totals are recomputed over it.
TEST_F(QuotationWindow, ARefusedQuantityStillRecomputesTheLine)
{
    open();
    typeQuotation();
    qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.text(1, 16).toDouble(), 113);
    said();
    qe::test::typeIntoCell(g, 1, 7, QStringLiteral("x"));
    EXPECT_EQ(said(), QStringLiteral("只能输入数字"));
    EXPECT_EQ(g.text(1, 7), QString());
    EXPECT_EQ(g.text(1, 12).toDouble(), 0);
    EXPECT_EQ(g.text(1, 16).toDouble(), 0);
}

// A delivery date is typed as text: one that is no date is refused as such and then as before
// the quotation's day, one before that day is refused, the day itself is taken.
TEST_F(QuotationWindow, ADeliveryDateIsNoEarlierThanTheQuotationsDay)
{
    open();
    typeQuotation();
    qe::widgets::Grid &g = window->grid();
    const std::optional<qe::OleDate> shownDay = frame::shownDateOf(box("txtQuotDate").text());
    ASSERT_TRUE(shownDay);
    const QDate quoted = shownDay->toDate();
    const struct {
        QString typed;
        QStringList messages;
        QString kept;
    } cases[] = {
        {u"abc"_s, {u"输入日期的格式错误，请检查"_s, u"预交日期不能小于接单日期"_s}, {}},
        {quoted.addDays(-1).toString(u"yyyy-MM-dd"_s), {u"预交日期不能小于接单日期"_s}, {}},
        // A valid day stays as typed; only the form the save cannot read is written as the
        // lines write their days.
        {quoted.toString(u"yyyy/M/d"_s), {}, quoted.toString(u"yyyy/M/d"_s)},
        {quoted.toString(u"yyyyMMdd"_s), {}, quoted.toString(u"yyyy-MM-dd"_s)},
        {quoted.toString(u"yyyy-MM-dd"_s), {}, quoted.toString(u"yyyy-MM-dd"_s)},
    };
    for (const auto &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(g, 1, 17, c.typed);
        EXPECT_EQ(messages.texts(), c.messages) << c.typed.toStdString();
        EXPECT_EQ(g.text(1, 17), c.kept) << c.typed.toStdString();
    }
    // Stored and shown again as the day it is.
    qe::test::typeIntoCell(g, 2, 9, QStringLiteral("50"));
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(g.text(1, 17), quoted.toString(u"yyyy-MM-dd"_s));
}

// A delivery date typed in the workstation's short form is the day it names, on a Chinese and
// on a US workstation alike: checked against the quotation's day, kept in the cell as typed
// and stored as that day.
TEST_F(QuotationWindow, ADeliveryDateTypedInTheWorkstationsShortFormIsTheDayItNames)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        qe::test::clearTables({"T_BPriceh", "T_BPricei"});
        open();
        typeQuotation();
        qe::widgets::Grid &g = window->grid();
        const std::optional<qe::OleDate> shownDay = frame::shownDateOf(box("txtQuotDate").text());
        ASSERT_TRUE(shownDay);
        const QDate quoted = shownDay->toDate();
        const QDate later = quoted.addDays(40);
        const struct {
            QDate typed;
            QStringList messages;
            QString kept;
        } cases[] = {
            {quoted.addDays(-1), {u"预交日期不能小于接单日期"_s}, {}},
            {later, {}, workstation.toString(later, QLocale::ShortFormat)},
        };
        for (const auto &c : cases) {
            const QString typed = workstation.toString(c.typed, QLocale::ShortFormat);
            messages.clear();
            qe::test::typeIntoCell(g, 1, 17, typed);
            EXPECT_EQ(messages.texts(), c.messages) << typed.toStdString();
            // A valid day stays in the cell as typed; a refused one empties it.
            EXPECT_EQ(g.text(1, 17), c.kept) << typed.toStdString();
        }
        qe::test::typeIntoCell(g, 2, 9, u"50"_s);
        click(Command::Save);
        ASSERT_EQ(window->windowMode(), WindowMode::Viewing)
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(u"select date(F_DeliverDate) from T_BPricei where F_ItemNo = 'P1'"_s),
                  later.toString(Qt::ISODate));
        close();
    });
}

// A salesman, payment term or currency that its list no longer holds is no choice: a customer's
// salesman the list lacks selects none, and a stored quotation naming one of the three shows
// none and is saved only once one the list holds is chosen.
TEST_F(QuotationWindow, ASalesmanTermOrCurrencyTheListLacksIsNoChoice)
{
    execute(u"insert into T_BCustom (F_CustNo, F_CustName, F_Status, F_SalerID, F_CurrencyID, "
            "F_PayMode, F_PayDay) values ('C2', '西方', 1, 'S99', 'RMB', 'P30', 30)"_s);
    open();
    click(Command::Add);
    box("txtCustNo").setText(u"C2"_s);
    EXPECT_EQ(window->fieldText(u"cboSalerID"_s), QString());
    click(Command::Null);
    close();
    const qint64 number = firstOfToday();
    const struct {
        const char *column, *value;
        const char *list;
        QString refusal;
    } cases[] = {
        {"F_SalerID", "S99", "cboSalerID", u"业务员不能为空，请填写完整！"_s},
        {"F_PayMode", "P99", "cboPayMode", u"付款方式不能为空，请填写完整！"_s},
        {"F_CurrencyID", "HKD", "cboCurrency", u"币别不能为空，请选择"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        qe::test::clearTables({"T_BPriceh", "T_BPricei"});
        execute(u"insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, F_CustName, F_SalerID, "
                "F_PayMode, F_PayDay, F_CurrencyID) values (%1, curdate(), 'C1', '东方', 'S01', "
                "'P30', 30, 'RMB')"_s.arg(number));
        execute(u"update T_BPriceh set %1 = '%2'"_s.arg(QString::fromLatin1(c.column),
                                                         QString::fromLatin1(c.value)));
        execute(u"insert into T_BPricei (F_QuotNo, F_No, F_ItemNo, F_OrdQty, F_Price, "
                "F_Currency, F_Rate) values (%1, '1', 'P1', 1, 100, 'RMB', 1)"_s.arg(number));
        open();
        EXPECT_EQ(window->fieldText(QString::fromLatin1(c.list)), QString());
        click(Command::Update);
        said();
        click(Command::Save);
        EXPECT_EQ(said(), c.refusal);
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
        EXPECT_EQ(scalarText(u"select %1 from T_BPriceh"_s.arg(QString::fromLatin1(c.column))),
                  QString::fromLatin1(c.value));
        close();
    }
}

// The quotation, due and posting dates show in the workstation's short date form: the day Add
// proposes, the due date a new line takes, and all three of a shown quotation. A line's date is
// checked by day against the quotation's, whatever form that shows, and a modified quotation
// saved as it is shown keeps its days, also one whose year the short form writes in two digits.
TEST_F(QuotationWindow, TheHeaderDatesShowInTheWorkstationsShortForm)
{
    const QDate today = QDate::fromString(scalarText(u"select curdate()"_s), Qt::ISODate);
    const QDate later(2050, 6, 1);
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const auto shown = [&](const QDate &day) {
            return workstation.toString(day, QLocale::ShortFormat);
        };
        qe::test::clearTables({"T_BPriceh", "T_BPricei"});
        open();
        typeQuotation();
        qe::widgets::Grid &g = window->grid();
        const struct {
            QDate typed;
            QStringList messages;
        } lineDays[] = {
            {today.addDays(-1), {u"预交日期不能小于接单日期"_s}},
            {today, {}},
        };
        for (const auto &c : lineDays) {
            messages.clear();
            qe::test::typeIntoCell(g, 1, 17, c.typed.toString(u"yyyy-MM-dd"_s));
            EXPECT_EQ(messages.texts(), c.messages) << c.typed.toString().toStdString();
        }
        EXPECT_EQ(g.text(1, 17), today.toString(u"yyyy-MM-dd"_s));
        qe::test::typeIntoCell(g, 2, 9, u"50"_s);
        const struct {
            const char *name;
            QString added, saved, stored;
        } dates[] = {
            {"txtQuotDate", shown(today), shown(today), today.toString(Qt::ISODate)},
            {"txtDueDate", shown(today), shown(later), later.toString(Qt::ISODate)},
            {"txtTaxDate", {}, shown(today), today.toString(Qt::ISODate)},
        };
        for (const auto &d : dates)
            EXPECT_EQ(box(d.name).text(), d.added) << d.name;
        click(Command::Save);
        ASSERT_EQ(window->windowMode(), WindowMode::Viewing)
            << messages.texts().join(u'|').toStdString();
        execute(u"update T_BPriceh set F_DueDate = '2050-06-01'"_s);
        close();
        open();
        for (const auto &d : dates)
            EXPECT_EQ(box(d.name).text(), d.saved) << d.name;
        click(Command::Update);
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing)
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(u"select concat_ws('|', date(F_QuotDate), date(F_DueDate), "
                             "date(F_TaxDate)) from T_BPriceh"_s),
                  QStringList({dates[0].stored, dates[1].stored, dates[2].stored}).join(u'|'));
        close();
    });
}

// A row removed while modifying takes its own stored line with the save, never another's, and
// each remaining row is written over the item it was stored under.
TEST_F(QuotationWindow, AModifiedQuotationStoresTheLinesTheGridShows)
{
    open();
    typeQuotation();
    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
    click(Command::Save);
    ASSERT_EQ(said(), QString());
    click(Command::Update);
    auto &g = window->grid();
    g.setActiveCell(2, 1);
    g.setActiveCell(1, 1);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdDeleteItem")), Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 1);
    qe::test::typeIntoCell(g, 1, 9, QStringLiteral("60"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws('|', F_No, F_ItemNo, "
                                        "F_Price) order by F_No separator ' / ') from T_BPricei")),
              QStringLiteral("1|P2|60"));
}

// A line added to a stored quotation takes the quotation's own currency with that currency's
// rate, not the customer's default, and a due date the quotation lacks from the server's day.
TEST_F(QuotationWindow, ANewLineTakesTheShownQuotationsCurrencyAndTheServersDay)
{
    const qe::test::ServerClockAt server;
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                           "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values ('USD', "
                           "'美元', 7.2, 0)"));
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, "
                           "F_CurrencyID, F_PayMode, F_Tabler) values (%1, curdate(), 'C1', "
                           "'USD', 'P30', 'U1')")
                .arg(firstOfToday()));
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("cboCurrency")), QStringLiteral("USD"));
    click(Command::Update);
    said();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetaile")), Qt::LeftButton);
    EXPECT_EQ(said(), QString());
    const qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    const QString day = server.date().toString(QStringLiteral("yyyy-MM-dd"));
    const QStringList line = {g.text(1, 10), g.text(1, 13), g.text(1, 17),
                              window->fieldText(QStringLiteral("txtDueDate"))};
    EXPECT_EQ(line, (QStringList{QStringLiteral("USD"), QStringLiteral("7.2"), day,
                                 QLocale().toString(server.date(), QLocale::ShortFormat)}));
}

// A currency chosen on a line goes, with its rate, into the lines below it that have none,
// however the choice is ended: by Enter, or by moving the cursor into another row.
TEST_F(QuotationWindow, AChosenCurrencyGoesDownFromItsOwnLine)
{
    qe::widgets::Grid &g = typeQuotationBesideUsd();
    const auto chooseUsd = [&](bool byEnter) {
        if (byEnter)
            return qe::test::typeIntoCell(g, 2, 10, QStringLiteral("USD"));
        g.setActiveCell(2, 10);
        g.edit(g.currentIndex());
        auto *list = qobject_cast<QComboBox *>(g.indexWidget(g.currentIndex()));
        ASSERT_TRUE(list);
        list->setCurrentIndex(list->findText(QStringLiteral("USD")));
        g.setActiveCell(4, 1);
    };
    for (const bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter ? "Enter" : "another row");
        g.setMaxRows(4);
        for (int row = 1; row <= 4; ++row) {
            g.setText(row, 10, row == 1 ? QStringLiteral("RMB") : QString());
            g.setText(row, 13, row == 1 ? QStringLiteral("1") : QString());
        }
        g.setText(4, 10, QStringLiteral("RMB"));
        g.setText(4, 13, QStringLiteral("1"));
        chooseUsd(byEnter);
        QStringList currencies;
        for (int row = 1; row <= 4; ++row)
            currencies << g.text(row, 10) + u':' + g.text(row, 13);
        EXPECT_EQ(currencies, (QStringList{QStringLiteral("RMB:1"), QStringLiteral("USD:7.2"),
                                           QStringLiteral("USD:7.2"), QStringLiteral("RMB:1")}));
    }
}

// A currency chosen after the currency table has been emptied (here by another workstation
// since the list was filled) ends the change: no rate, nothing copied down, no recomputation.
TEST_F(QuotationWindow, ACurrencyChosenWithNoCurrencyInTheTableChangesNothingElse)
{
    qe::widgets::Grid &g = typeQuotationBesideUsd();
    g.setMaxRows(3);
    g.setText(2, 13, QStringLiteral("1"));
    g.setText(1, 12, QStringLiteral("999"));
    execute(QStringLiteral("delete from T_SCurrency"));
    qe::test::typeIntoCell(g, 2, 10, QStringLiteral("USD"));
    EXPECT_EQ(g.text(2, 10), QStringLiteral("USD"));
    const QStringList after = {g.text(2, 13), g.text(3, 10), g.text(3, 13), g.text(1, 12)};
    EXPECT_EQ(after, (QStringList{QStringLiteral("1"), QString(), QString(),
                                  QStringLiteral("999")}));
}

// The finder's pick completes only the lines whose item is known; a line below with an unknown
// item keeps its texts and its quantity.
TEST_F(QuotationWindow, TheFinderCompletesOnlyTheLinesWithAKnownItem)
{
    auto &registry = shell::WindowRegistry::instance();
    registry.add(frame::ItemPicker::windowName, [] { return new engapp::frmQueryAllItemNo; });
    execute(QStringLiteral("update T_EItem set F_Type = '成品'"));
    open();
    typeQuotation();
    auto &g = window->grid();
    g.setText(2, 1, QStringLiteral("ZZ"));
    g.setText(2, 7, QStringLiteral("5"));
    ASSERT_EQ(g.text(2, 1), QStringLiteral("ZZ"));
    Q_EMIT g.buttonClicked(2, 1);
    qe::test::pickInItemPicker(QStringLiteral("P2"));
    if (HasFatalFailure())
        return;
    const QStringList lines = {g.text(1, 1), g.text(1, 3), g.text(1, 7),
                               g.text(1, 14), g.text(2, 1), g.text(2, 7)};
    EXPECT_EQ(lines, (QStringList{QStringLiteral("P2"), QStringLiteral("屏"), QStringLiteral("1"),
                                  QStringLiteral("O13"), QStringLiteral("ZZ"), QStringLiteral("5")}));
    EXPECT_EQ(g.activeRow(), 1);
}

// The finder's lines with a known item take the due date's day in the lines' own form, and the
// due date box then shows it in the workstation's short form, whether it showed it so or as
// typed; a box without a date is emptied and the lines keep their dates.
TEST_F(QuotationWindow, TheFinderGivesItsLinesTheDueDatesDay)
{
    auto &registry = shell::WindowRegistry::instance();
    registry.add(frame::ItemPicker::windowName, [] { return new engapp::frmQueryAllItemNo; });
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_Unit, F_SellItem) values ('P3', "
            "'外壳', 'PCS', 1)"_s);
    execute(u"update T_EItem set F_Type = '成品'"_s);
    const QDate due(2027, 1, 9);
    open();
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const QString shown = workstation.toString(due, QLocale::ShortFormat);
        const struct {
            QString typed, shown;
            bool dated; // the lines take the due date; otherwise they keep theirs
        } cases[] = {
            {shown, shown, true},
            {due.toString(u"yyyy-M-d"_s), shown, true},
            {u"下月"_s, {}, false},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            typeQuotation();
            qe::widgets::Grid &g = window->grid();
            const QString kept = g.text(2, 17);
            box("txtDueDate").setText(c.typed);
            Q_EMIT g.buttonClicked(2, 1);
            qe::test::pickInItemPicker(u"P3"_s);
            if (HasFatalFailure())
                break;
            const QString line = c.dated ? due.toString(u"yyyy-MM-dd"_s) : kept;
            EXPECT_EQ(QStringList({box("txtDueDate").text(), g.text(1, 1), g.text(1, 17),
                                   g.text(2, 17)}),
                      QStringList({c.shown, u"P3"_s, line, line}));
            click(Command::Null);
        }
    });
}

// "..." beside the salesman list shows the salesmen's window.
// The customer finder is off while a quotation is only viewed, on while one is entered.
TEST_F(QuotationWindow, TheCustomerFinderServesOnlyWhileEntering)
{
    open();
    auto *finder = window->field(QStringLiteral("txtCustNo"))
                       ->findChild<QAction *>(QStringLiteral("cmdQueryBCust"));
    ASSERT_NE(finder, nullptr);
    EXPECT_FALSE(finder->isEnabled()) << "viewing";
    typeQuotation();
    EXPECT_TRUE(finder->isEnabled()) << "adding";
    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
    click(Command::Save);
    ASSERT_EQ(said(), QString());
    EXPECT_FALSE(finder->isEnabled()) << "saved";
    click(Command::Update);
    EXPECT_TRUE(finder->isEnabled()) << "modifying";
}

TEST_F(QuotationWindow, TheButtonBesideTheSalesmenShowsTheirWindow)
{
    if (!shell::WindowRegistry::instance().has(QStringLiteral("frmBSaler")))
        shell::WindowRegistry::instance().add(QStringLiteral("frmBSaler"),
                                              [] { return new QWidget; });
    open();
    auto *button = window->findChild<QAbstractButton *>(QStringLiteral("cmdBSaler"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget *salesmen = shell::WindowRegistry::instance().openWindow(QStringLiteral("frmBSaler"));
    ASSERT_NE(salesmen, nullptr);
    EXPECT_TRUE(salesmen->isVisible());
    salesmen->close();
}

// While modifying, 删除明细 takes a row only once the cursor has moved in the lines; No to a
// line's delete leaves the next delete to the whole quotation.
TEST_F(QuotationWindow, ALineIsRemovedOrDeletedOnlyOnceChosen)
{
    const qint64 number = firstOfToday();
    storeTwoLineQuotation(number);
    open();
    auto &g = window->grid();
    click(Command::Update);
    said();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdDeleteItem")), Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("你没有选择要删除的记录"));
    EXPECT_EQ(g.maxRows(), 2);
    g.setActiveCell(1, 1);
    g.setActiveCell(2, 1);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdDeleteItem")), Qt::LeftButton);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(g.maxRows(), 1);
    click(Command::Null);

    // The cursor moved on in the lines, by the keyboard: Delete takes the active line.
    g.setActiveCell(1, 1);
    QTest::keyClick(&g, Qt::Key_Right);
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("注意,你正在执行产品编号为P1的删除操作！，是否真的执行该命令？"));
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(said(),
              QStringLiteral("注意！你正在执行报价单号为%1的删除操作,该操作将删除其所有明细!")
                  .arg(number));
}

// A move in the lines makes Delete a line delete in any mode, and it stays one through Cancel
// and a tree click; Add, Modify and a save make Delete take the whole quotation again.
TEST_F(QuotationWindow, AMoveInTheLinesMakesDeleteALineDeleteUntilAddModifyOrASave)
{
    const qint64 number = firstOfToday();
    storeTwoLineQuotation(number);
    const QString lineQuestion =
        QStringLiteral("注意,你正在执行产品编号为P1的删除操作！，是否真的执行该命令？");
    const QString wholeQuestion =
        QStringLiteral("注意！你正在执行报价单号为%1的删除操作,该操作将删除其所有明细!").arg(number);
    const struct {
        const char *what;
        std::function<void()> between;
        bool line;
    } cases[] = {
        {"a move while modifying, then Cancel",
         [&] {
             click(Command::Update);
             window->grid().setActiveCell(1, 2);
             window->grid().setActiveCell(1, 1);
             click(Command::Null);
         },
         true},
        {"a move while viewing, then a tree click",
         [&] {
             window->grid().setActiveCell(1, 2);
             window->grid().setActiveCell(1, 1);
             window->TreeviewClick();
         },
         true},
        {"a move while viewing, then Modify and Cancel",
         [&] {
             window->grid().setActiveCell(1, 2);
             click(Command::Update);
             click(Command::Null);
         },
         false},
    };
    for (const auto &c : cases) {
        open();
        said();
        c.between();
        said();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Delete);
        EXPECT_EQ(said(), c.line ? lineQuestion : wholeQuestion) << c.what;
        if (c.line) {
            // Either answer makes the next Delete take the whole quotation.
            messages.answerNext(qe::ui::Answer::No);
            click(Command::Delete);
            EXPECT_EQ(said(), wholeQuestion) << c.what;
        }
        close();
    }
}

TEST_F(QuotationWindow, AnApprovedQuotationPassesItsPricesToTheCustomer)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, F_CustName, "
                           "F_Tabler) values (%1, curdate(), 'C1', '旧名', 'U1')")
                .arg(number));
    execute(QStringLiteral("insert into T_BPricei (F_QuotNo, F_No, F_ItemNo, F_Price, "
                           "F_DisPerRow, F_Currency) values (%1, '1', 'P1', 100, 10, 'RMB')")
                .arg(number));
    execute(QStringLiteral("insert into T_Ospp (F_CardCode, F_CardType, F_ItemCode, F_Price, "
                           "F_GroupCode) values ('C1', 'C', 'P1', 95, 'G7')"));
    open();
    click(Command::Update);
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    click(Command::Null);
    signOff("cmdChecker");
    signOff("cmdApprove");
    said();
    click(Command::Update);
    EXPECT_EQ(said(), QStringLiteral("单据已经审核，不能修改"));
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("单据已经审核，不能删除"));
    // Nor are the names beside the sign-off buttons read again: what another workstation
    // stored meanwhile stays unseen until the quotation is shown anew.
    const auto signedNames = [&] {
        QStringList names;
        for (const char *label : {"txtTabler", "txtChecker", "txtApprove"})
            names << window->findChild<QLabel *>(QLatin1StringView(label))->text();
        return names;
    };
    const QStringList shownNames = signedNames();
    ASSERT_FALSE(shownNames.contains(QString()));
    execute(QStringLiteral("update T_BPriceh set F_Tabler = ''"));
    QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("cmdFlags")),
                      Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("您确实需要将本销售报价转入特殊价格吗？"));
    EXPECT_EQ(signedNames(), shownNames);
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_Price, F_DisCount, F_GroupCode, "
                                        "F_ListCode) from T_Ospp")),
              QStringLiteral("90|10|G7|PL1"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Flags from T_BPriceh")), QStringLiteral("1"));
    EXPECT_TRUE(window->isTransferred());
    // The quotation is not read again: the newest that Cancel showed keeps its stored name.
    EXPECT_EQ(window->fieldText(QStringLiteral("lblCustName")), QStringLiteral("旧名"));
    EXPECT_FALSE(window->findChild<QAbstractButton *>(QStringLiteral("cmdFlags"))->isEnabled());
    signOff("cmdApprove");
    EXPECT_EQ(said(), QStringLiteral("已经转入特殊价格，不能操作了"));
}

// Another workstation checks the shown quotation while this one saves its modification or
// deletes it or one of its lines: the checked quotation stays as it was checked, and the window
// says so as it says for a quotation shown checked.
TEST_F(QuotationWindow, AQuotationCheckedMeanwhileIsNeitherRewrittenNorDeleted)
{
    enum class Change { Save, Quotation, Line };
    const struct {
        Change change;
        const char *said;
    } cases[] = {
        {Change::Save, "单据已经审核，不能修改"},
        {Change::Quotation,
         "注意！你正在执行报价单号为%1的删除操作,该操作将删除其所有明细!/单据已经审核，不能删除"},
        {Change::Line,
         "注意,你正在执行产品编号为P2的删除操作！，是否真的执行该命令？/单据已经审核，不能删除"},
    };
    const QString stored = QStringLiteral(
        "select concat_ws('|', (select count(*) from T_BPriceh), (select count(*) from "
        "T_BPricei), (select F_Comments from T_BPriceh))");
    const qint64 number = firstOfToday();
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.change));
        for (const char *table : {"T_BPriceh", "T_BPricei"})
            execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, "
                               "F_SalerID, F_CurrencyID, F_PayMode, F_PayDay, F_Tabler) values (%1, "
                               "curdate(), 'C1', 'S01', 'RMB', 'P30', 30, 'U1')")
                    .arg(number));
        execute(QStringLiteral("insert into T_BPricei (F_QuotNo, F_No, F_ItemNo, F_Price) values "
                               "(%1, '1', 'P1', 1), (%1, '2', 'P2', 2)")
                    .arg(number));
        open();
        ASSERT_EQ(window->grid().maxRows(), 2);
        if (c.change == Change::Save) {
            click(Command::Update);
            window->setFieldText(QStringLiteral("txtComments"), QStringLiteral("改"));
        } else if (c.change == Change::Line) {
            window->grid().setActiveCell(1, 1);
            QTest::keyClick(&window->grid(), Qt::Key_Down);
        }
        said();
        qe::test::whileAnotherCommits({QStringLiteral("update T_BPriceh set F_Checker = 'U2'")},
                                      [&] {
                                          click(c.change == Change::Save ? Command::Save
                                                                         : Command::Delete);
                                      });
        EXPECT_EQ(said(), QString::fromUtf8(c.said).replace(QStringLiteral("%1"),
                                                            QString::number(number)));
        EXPECT_EQ(scalarText(stored), QStringLiteral("1|2|"));
        close();
    }
}

// Another workstation signs the shown quotation otherwise after it was shown: the check or
// approval this one takes back or gives is judged by the quotation as stored now, refused as a
// quotation shown so signed is refused, and the names shown are those stored.
TEST_F(QuotationWindow, ASignOffChangedMeanwhileIsJudgedAsStored)
{
    execute(QStringLiteral("insert into T_SUser (F_UserID, F_User, F_UserName) values ('U2', "
                           "'li', '李四')"));
    const struct {
        const char *what;
        const char *shown; // F_Checker, F_Approve when the quotation is shown
        const char *meanwhile;
        const char *button;
        QString said;
        QString stored; // F_Checker|F_Approve|F_Flags afterwards
        QString checker, approver; // the names shown afterwards
    } cases[] = {
        {"approved, check taken back", "'U1', ''", "update T_BPriceh set F_Approve = 'U2'",
         "cmdChecker",
         QStringLiteral("您确实需要取消审核吗？/"
                        "已经核准，不能取消审核操作，如果想取消审核必须先取消核准！"),
         QStringLiteral("U1|U2|0"), QStringLiteral("张三"), QStringLiteral("李四")},
        {"checked by another, check taken back", "'U1', ''",
         "update T_BPriceh set F_Checker = 'U2'", "cmdChecker",
         QStringLiteral("您确实需要取消审核吗？/只有 李四 才能取消"), QStringLiteral("U2||0"),
         QStringLiteral("李四"), QString()},
        {"passed on, approval taken back", "'U1', 'U1'", "update T_BPriceh set F_Flags = 1",
         "cmdApprove", QStringLiteral("您确实需要取消核准吗？/已经转入特殊价格，不能操作了"),
         QStringLiteral("U1|U1|1"), QStringLiteral("张三"), QStringLiteral("张三")},
        {"approved by another, approval taken back", "'U1', 'U1'",
         "update T_BPriceh set F_Approve = 'U2'", "cmdApprove",
         QStringLiteral("您确实需要取消核准吗？/只有 李四 才能取消"), QStringLiteral("U1|U2|0"),
         QStringLiteral("张三"), QStringLiteral("李四")},
        {"check taken back, approved", "'U1', ''", "update T_BPriceh set F_Checker = ''",
         "cmdApprove", QStringLiteral("您确实需要核准吗？/还没有审核，不能进行核准操作！"),
         QStringLiteral("||0"), QString(), QString()},
        {"checked and approved by another, check given", "'', ''",
         "update T_BPriceh set F_Checker = 'U2', F_Approve = 'U2'", "cmdChecker",
         QStringLiteral("您确实需要审核吗？/"
                        "已经核准，不能取消审核操作，如果想取消审核必须先取消核准！"),
         QStringLiteral("U2|U2|0"), QStringLiteral("李四"), QStringLiteral("李四")},
        {"checked by another, check given", "'', ''", "update T_BPriceh set F_Checker = 'U2'",
         "cmdChecker", QStringLiteral("您确实需要审核吗？/只有 李四 才能取消"),
         QStringLiteral("U2||0"), QStringLiteral("李四"), QString()},
        {"approved by another, approval given", "'U1', ''", "update T_BPriceh set F_Approve = 'U2'",
         "cmdApprove", QStringLiteral("您确实需要核准吗？/只有 李四 才能取消"),
         QStringLiteral("U1|U2|0"), QStringLiteral("张三"), QStringLiteral("李四")},
    };
    const qint64 number = firstOfToday();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        execute(QStringLiteral("delete from T_BPriceh"));
        execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, F_Tabler, "
                               "F_Checker, F_Approve, F_Flags) values (%1, curdate(), 'C1', "
                               "'U1', %2, 0)")
                    .arg(number)
                    .arg(QLatin1StringView(c.shown)));
        open();
        said();
        execute(QString::fromLatin1(c.meanwhile));
        signOff(c.button);
        EXPECT_EQ(said(), c.said);
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_Checker, F_Approve, F_Flags) "
                                            "from T_BPriceh")),
                  c.stored);
        EXPECT_EQ(window->checkerName(), c.checker);
        EXPECT_EQ(window->approverName(), c.approver);
        close();
    }
}

// Another workstation changes, deletes or withdraws the check or approval of the quotation
// under its lock while this one's transfer waits for it: the special prices take what the lines
// hold once the lock is let go; a quotation deleted meanwhile passes nothing on and gives way to
// the newest left; one no longer checked and approved passes nothing on, is refused as an
// unsigned one is and shows as stored; one passed on meanwhile passes nothing on again.
TEST_F(QuotationWindow, TheTransferPassesOnTheQuotationAsStoredUnderItsLock)
{
    const QString asked = QStringLiteral("您确实需要将本销售报价转入特殊价格吗？");
    const QString unsigned_ =
        asked + QStringLiteral("/此订单还没有经过审核或核准，不可以转入特殊价格！");
    const struct {
        const char *what;
        const char *meanwhile;
        QString prices;
        QString shown; // the quotation number shown afterwards
        QString said;
        QString checker; // the checker's name shown afterwards
        QString flags;   // how many quotations are stored, and their transfer mark, afterwards
    } cases[] = {
        {"changed", "update T_BPricei set F_Price = 200", QStringLiteral("180|10"),
         QStringLiteral("%1"), asked, QStringLiteral("张三"), QStringLiteral("1|1")},
        {"deleted", "delete from T_BPriceh", QString(), QString(), asked, QString(), QStringLiteral("0")},
        {"check withdrawn", "update T_BPriceh set F_Checker = ''", QString(),
         QStringLiteral("%1"), unsigned_, QString(), QStringLiteral("1|0")},
        {"approval withdrawn", "update T_BPriceh set F_Approve = ''", QString(),
         QStringLiteral("%1"), unsigned_, QStringLiteral("张三"), QStringLiteral("1|0")},
        {"transferred", "update T_BPriceh set F_Flags = 1", QString(), QStringLiteral("%1"),
         asked, QStringLiteral("张三"), QStringLiteral("1|1")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const char *table : {"T_BPriceh", "T_BPricei", "T_Ospp"})
            execute(QStringLiteral("delete from %1").arg(QLatin1StringView(table)));
        const qint64 number = firstOfToday();
        execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, "
                               "F_CustName, F_Tabler, F_Checker, F_Approve, F_Flags) values "
                               "(%1, curdate(), 'C1', '东方', 'U1', 'U1', 'U1', 0)")
                    .arg(number));
        execute(QStringLiteral("insert into T_BPricei (F_QuotNo, F_No, F_ItemNo, F_Price, "
                               "F_DisPerRow, F_Currency) values (%1, '1', 'P1', 100, 10, 'RMB')")
                    .arg(number));
        open();
        said();
        qe::test::whileAnotherCommits(
            {QStringLiteral("select 1 from T_BPriceh where F_QuotNo = %1 for update").arg(number),
             QString::fromLatin1(c.meanwhile)},
            [&] {
                QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("cmdFlags")),
                                  Qt::LeftButton);
            });
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_Price, F_DisCount) from "
                                            "T_Ospp")),
                  c.prices);
        EXPECT_EQ(window->fieldText(QStringLiteral("txtQuotNo")),
                  c.shown.isEmpty() ? QString() : c.shown.arg(number));
        EXPECT_EQ(said(), c.said);
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("txtChecker"))->text(), c.checker);
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', count(*), max(F_Flags)) from "
                                            "T_BPriceh")),
                  c.flags);
        // The button passes a quotation on only while it was not passed on.
        if (c.flags != u"0"_s) {
            EXPECT_EQ(window->findChild<QAbstractButton *>(QStringLiteral("cmdFlags"))->isEnabled(),
                      !c.flags.endsWith(u"|1"_s));
        }
        close();
    }
}

TEST_F(QuotationWindow, ADeletedQuotationTakesItsLinesAndTheDaysCounterBack)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo) values (%1, "
                           "curdate(), 'C1'), (%2, curdate(), 'C1')")
                .arg(number)
                .arg(number + 1));
    execute(QStringLiteral("insert into T_BPricei (F_QuotNo, F_No, F_ItemNo, F_Price) values "
                           "(%1, '1', 'P1', 1), (%1, '2', 'P2', 2)")
                .arg(number + 1));
    open();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtQuotNo")), QString::number(number + 1));
    click(Command::Delete);
    EXPECT_EQ(said(),
              QStringLiteral("注意！你正在执行报价单号为%1的删除操作,该操作将删除其所有明细!")
                  .arg(number + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_QuotNo) from T_BPriceh")),
              QString::number(number));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BPricei")), QStringLiteral("0"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtQuotNo")), QString::number(number));
}

// Another workstation stores a line under the shown quotation while it is deleted: no line
// stays without its quotation. The whole delete takes every line stored now; the delete of the
// last row shown leaves the quotation that line keeps, and the window shows it as stored.
TEST_F(QuotationWindow, NoLineStaysWithoutItsQuotationWhenAnotherWorkstationStoresOneMeanwhile)
{
    const struct {
        const char *path;
        bool lineChosen;
        QString stored; // headers | lines, as stored after the delete
        int rowsShown;
    } cases[] = {
        {"the whole quotation", false, QStringLiteral("0|"), 0},
        {"its last row", true, QStringLiteral("1|P2"), 1},
    };
    const qint64 number = firstOfToday();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        execute(QStringLiteral("delete from T_BPriceh"));
        execute(QStringLiteral("delete from T_BPricei"));
        execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo) values "
                               "(%1, curdate(), 'C1')")
                    .arg(number));
        execute(QStringLiteral("insert into T_BPricei (F_QuotNo, F_No, F_ItemNo, F_Price) values "
                               "(%1, '1', 'P1', 1)")
                    .arg(number));
        open();
        ASSERT_EQ(window->grid().maxRows(), 1);
        if (c.lineChosen) {
            window->grid().setActiveCell(1, 1);
            QTest::keyClick(&window->grid(), Qt::Key_Right);
        }
        qe::test::whileAnotherCommits(
            {QStringLiteral("insert into T_BPricei (F_QuotNo, F_No, F_ItemNo, F_Price) values "
                            "(%1, '2', 'P2', 2)")
                 .arg(number)},
            [&] { click(Command::Delete); });
        said();
        EXPECT_EQ(scalarText(QStringLiteral(
                      "select concat((select count(*) from T_BPriceh), '|', (select "
                      "coalesce(group_concat(F_ItemNo), '') from T_BPricei))")),
                  c.stored);
        EXPECT_EQ(window->grid().maxRows(), c.rowsShown);
        if (c.lineChosen) {
            EXPECT_EQ(window->fieldText(QStringLiteral("txtQuotNo")), QString::number(number));
            EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("P2"));
        }
        close();
    }
}

// With its last quotation deleted the window is empty: the root says so, and modify and delete
// are no longer offered.
TEST_F(QuotationWindow, DeletingTheLastQuotationLeavesAnEmptyWindow)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo) values (%1, "
                           "curdate(), 'C1')")
                .arg(number));
    open();
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BPriceh")), QStringLiteral("0"));
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无报价单存在！"));
    EXPECT_FALSE(window->bar().button(Command::Update)->isEnabled());
    EXPECT_FALSE(window->bar().button(Command::Delete)->isEnabled());
}

// The prices offered to a line without the customer's own price: the item's earlier quoted
// prices of every customer (the last one taken), then the distinct levels of the customer's
// latest cost estimate (the first taken only when no earlier price was), whose currency the
// line takes.
TEST_F(QuotationWindow, ALineWithoutTheCustomersPriceIsOfferedEarlierPricesAndEstimateLevels)
{
    struct Case {
        const char *earlier;  // quotation lines of P2 of other quotations, or none
        const char *estimates; // estimates of C1 for P2, or none
        const char16_t *offered;
        const char16_t *price;
        const char16_t *currency;
    } const cases[] = {
        {"(1, 'P2', 12.5), (2, 'P2', 0), (3, 'P2', 13)", nullptr, u"12.5 13", u"13", u"RMB"},
        {nullptr,
         "(5, 'C1', 'P2', 'USD', 100, 100, 120, 0, 90), (4, 'C1', 'P2', 'HKD', 1, 1, 1, 1, 1)",
         u"100 120 90", u"100", u"USD"},
        {nullptr, "(5, 'C1', 'P2', 'USD', 0, 0, 0, 0, 80)", u"80", u"80", u"USD"},
        {"(1, 'P2', 12.5)", "(5, 'C1', 'P2', 'USD', 20, 0, 0, 0, 0)", u"12.5 20", u"12.5",
         u"USD"},
    };
    open();
    for (const Case &c : cases) {
        execute(QStringLiteral("delete from T_BPricei"));
        execute(QStringLiteral("delete from T_BCosth"));
        if (c.earlier)
            execute(QStringLiteral("insert into T_BPricei (F_QuotNo, F_ItemNo, F_Price) values ") +
                    QString::fromUtf8(c.earlier));
        if (c.estimates)
            execute(QStringLiteral("insert into T_BCosth (F_EstNo, F_CustNo, F_ItemNo, "
                                   "F_CurrencyID, F_QuotPrice_1, F_QuotPrice_2, F_QuotPrice_3, "
                                   "F_QuotPrice_4, F_QuotPrice_5) values ") +
                    QString::fromUtf8(c.estimates));
        typeQuotation();
        const auto &model = static_cast<const qe::widgets::GridModel &>(*window->grid().model());
        EXPECT_EQ(model.formatAt(2, 9).items.join(u' '), QString::fromUtf16(c.offered));
        EXPECT_EQ(window->grid().text(2, 9), QString::fromUtf16(c.price));
        EXPECT_EQ(window->grid().text(2, 10), QString::fromUtf16(c.currency));
        EXPECT_EQ(window->grid().text(1, 9), QStringLiteral("100")) << "the price list's";
        click(Command::Null);
    }
}

// A line's file is stored at once under the line's item and the quotation's number: a second
// replaces the first, Cancel of an unsaved quotation takes it away, a stored one opens while
// viewing and is taken off while modifying.
TEST_F(QuotationWindow, ALinesAttachmentIsStoredOpenedAndTakenOff)
{
    const QString table = qe::test::databaseName() + QStringLiteral("_pic.t_bprice_attach");
    execute(QStringLiteral("delete from ") + table);
    QTemporaryDir folder;
    const auto file = [&](const QString &name, const QByteArray &bytes) {
        QFile f(folder.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const QString stored =
        QStringLiteral("select group_concat(concat_ws('|', F_QuotNo, F_ItemNo, F_FileName, "
                       "F_Attach)) from ") +
        table;
    qe::test::FileAnswers answers;
    QStringList opened;
    const qe::ui::FileOpener previous =
        qe::ui::setFileOpener([&](const QString &path) { opened << path; });
    open();
    typeQuotation();
    said();
    const qint64 number = firstOfToday();
    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetaile")), Qt::LeftButton);
    Q_EMIT window->grid().buttonClicked(20, 3);
    EXPECT_EQ(said(), QStringLiteral("请先填写产品编号！"));
    Q_EMIT window->grid().buttonClicked(20, 1);
    EXPECT_EQ(said(), QStringLiteral("未选择附件，请选择！"));
    ASSERT_EQ(answers.requests.size(), 1);
    EXPECT_EQ(answers.requests.first().filter,
              QStringLiteral("允许的文件格式(*.*;*.doc;*.xls;*.pdf;*.jpg) (*.* *.doc *.xls *.pdf "
                             "*.jpg)"));
    EXPECT_TRUE(answers.requests.first().hideFilterDetails)
        << "the filter shows its caption alone";
    answers.answers = {file(QStringLiteral("a.pdf"), "first"), file(QStringLiteral("b.xls"), "second")};
    Q_EMIT window->grid().buttonClicked(20, 1);
    Q_EMIT window->grid().buttonClicked(20, 1);
    EXPECT_EQ(window->grid().text(1, 19), QStringLiteral("b.xls"));
    EXPECT_EQ(qe::test::scalar(stored).toString(),
              QStringLiteral("%1|P1|b.xls|second").arg(number));
    click(Command::Null);
    EXPECT_TRUE(qe::test::scalar(stored).isNull())
        << "the unsaved quotation's file goes with it";

    typeQuotation();
    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
    answers.answers = {file(QStringLiteral("c.pdf"), "third")};
    Q_EMIT window->grid().buttonClicked(20, 1);
    click(Command::Save);
    said();
    EXPECT_EQ(window->grid().text(1, 19), QStringLiteral("c.pdf")) << "shown with the line";
    messages.answerNext(qe::ui::Answer::Yes);
    Q_EMIT window->grid().cellDoubleClicked(1, 1);
    EXPECT_EQ(said(), QStringLiteral("打开附件Yes,另存为No,取消Cancel"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("/c.pdf")));
    QFile copy(opened[0]);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("third"));

    // The Cancel over the empty tree left Add alone for that window's life; opened again, the
    // window offers Modify.
    close();
    open();
    click(Command::Update);
    messages.answerNext(qe::ui::Answer::Yes);
    Q_EMIT window->grid().cellDoubleClicked(1, 1);
    EXPECT_EQ(said(), QStringLiteral("要删除产品为:P1的附件吗？"));
    EXPECT_EQ(window->grid().text(1, 19), QString());
    EXPECT_TRUE(qe::test::scalar(stored).isNull());
    qe::ui::setFileOpener(previous);
}

// A new quotation that another workstation's save renumbers takes the files attached to its
// lines to its new number; the other quotation shows none of them.
TEST_F(QuotationWindow, ARenumberedQuotationTakesItsAttachmentsAlong)
{
    const QString table = qe::test::databaseName() + QStringLiteral("_pic.t_bprice_attach");
    execute(QStringLiteral("delete from ") + table);
    QTemporaryDir folder;
    QFile f(folder.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("drawing");
    f.close();
    qe::test::FileAnswers answers;
    answers.answers = {f.fileName()};
    open();
    typeQuotation();
    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
    Q_EMIT window->grid().buttonClicked(20, 1);
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo) values (%1, "
                           "curdate(), 'C1')")
                .arg(number));
    said();
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("生成的报价单号已存在，系统自动处理报价单号为%1").arg(number + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws('|', F_QuotNo, F_ItemNo, "
                                        "F_FileName, F_Attach)) from ") +
                         table),
              QStringLiteral("%1|P1|a.pdf|drawing").arg(number + 1));
    EXPECT_EQ(window->grid().text(1, 19), QStringLiteral("a.pdf"));
}

// Cancel of a new quotation leaves the files under its number where another workstation has
// stored a quotation under that number meanwhile: they are that quotation's too.
TEST_F(QuotationWindow, CancelKeepsTheFilesOfAQuotationStoredUnderItsNumberMeanwhile)
{
    const QString table = qe::test::databaseName() + QStringLiteral("_pic.t_bprice_attach");
    execute(QStringLiteral("delete from ") + table);
    QTemporaryDir folder;
    QFile f(folder.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("drawing");
    f.close();
    qe::test::FileAnswers answers;
    answers.answers = {f.fileName()};
    open();
    typeQuotation();
    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
    Q_EMIT window->grid().buttonClicked(20, 1);
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo) values (%1, "
                           "curdate(), 'C1')")
                .arg(number));
    said();
    click(Command::Null);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws('|', F_QuotNo, F_ItemNo, "
                                        "F_FileName)) from ") +
                         table),
              QStringLiteral("%1|P1|a.pdf").arg(number));
}

// A quotation begun before midnight is saved after it, so the day's highest number no longer
// covers its number, which another workstation stored meanwhile: the save takes the day's next
// number with the re-take's notice and stores the quotation whole, rather than storing nothing
// without a word.
TEST_F(QuotationWindow, ANumberStoredMeanwhileIsTakenAgainAndTheQuotationStored)
{
    open();
    {
        const qe::test::ServerClockAt evening;
        typeQuotation();
        qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
    }
    ASSERT_EQ(box("txtQuotNo").text(), QStringLiteral("20190305001"));
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo) values "
                           "(20190305001, '2019-03-05', 'C9')"));
    said();
    click(Command::Save);
    const qint64 first = firstOfToday();
    EXPECT_EQ(said(), QStringLiteral("生成的报价单号已存在，系统自动处理报价单号为%1").arg(first));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat_ws(':', F_QuotNo, F_CustNo) "
                                        "order by F_QuotNo) from T_BPriceh")),
              QStringLiteral("20190305001:C9,%1:C1").arg(first));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), ':', min(F_QuotNo)) from "
                                        "T_BPricei")),
              QStringLiteral("2:%1").arg(first));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// The quotation is checked and approved on its own buttons beside the names, enabled by the
// audit and approval rights in every mode; the toolbar's 制表, 审核 and 核准 stay off.
TEST_F(QuotationWindow, ChecksAndApprovalsRunOnTheWindowsOwnButtonsAsTheRightsSay)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, F_Tabler) "
                           "values (%1, curdate(), 'C1', 'U1')")
                .arg(number));
    struct Case {
        int audit, approve;
    } const cases[] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (const Case &c : cases) {
        execute(QStringLiteral("update T_SRight set F_AuditRight = %1, F_ApprovedRight = %2, "
                               "F_TabulationRight = 1")
                    .arg(c.audit)
                    .arg(c.approve));
        open();
        // Viewing, adding, viewing again, modifying.
        for (Command step : {Command::Add, Command::Null, Command::Update, Command::Null}) {
            for (Command bar : {Command::Tabulation, Command::Audit, Command::Approved})
                EXPECT_FALSE(window->bar().button(bar)->isEnabled()) << c.audit << c.approve;
            for (auto [name, right] : {std::pair{"cmdChecker", c.audit}, {"cmdApprove", c.approve}})
                EXPECT_EQ(window->findChild<QAbstractButton *>(QString::fromLatin1(name))
                              ->isEnabled(),
                          right == 1)
                    << name << " " << c.audit << c.approve;
            click(step);
        }
        close();
    }
    execute(QStringLiteral("update T_SRight set F_AuditRight = 1, F_ApprovedRight = 1"));
    open();
    signOff("cmdApprove");
    EXPECT_EQ(said(), QStringLiteral("还没有审核，不能进行核准操作！"));
    signOff("cmdChecker");
    signOff("cmdApprove");
    EXPECT_EQ(said(), QStringLiteral("您确实需要审核吗？/您确实需要核准吗？"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_Checker, F_Approve) from "
                                        "T_BPriceh")),
              QStringLiteral("U1|U1"));
    EXPECT_EQ(window->checkerName(), QStringLiteral("张三"));
}

// The window opens on the first quotation of the first customer listed, that node selected;
// Cancel selects and shows that one and then shows the newest over it, the selection staying.
// Modify shows the user's id as the tabler when the quotation names none.
TEST_F(QuotationWindow, OpeningShowsTheFirstListedQuotationAndCancelTheNewest)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_Status) values "
                           "('C2', '西方', 1)"));
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, F_Tabler) "
                           "values (%1, curdate(), 'C1', ''), (%2, curdate(), 'C2', 'U1')")
                .arg(number)
                .arg(number + 1));
    open();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtQuotNo")), QString::number(number));
    EXPECT_EQ(window->tree().currentItem(), window->tree().node(3));
    EXPECT_EQ(window->tablerName(), QString());
    click(Command::Update);
    EXPECT_EQ(window->tablerName(), QStringLiteral("U1"));
    click(Command::Null);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtQuotNo")), QString::number(number + 1));
    EXPECT_EQ(window->tree().currentItem(), window->tree().node(3));
}

// A quotation the tree shows names its customer as the customer master does now: a renamed
// customer by the new name, one no longer there by none, whatever name the quotation stored.
TEST_F(QuotationWindow, AShownQuotationNamesItsCustomerAsTheCustomerMasterDoes)
{
    const struct {
        const char *custNo;
        const char *shown;
    } cases[] = {{"C1", "东方"}, {"C9", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.custNo);
        execute(QStringLiteral("delete from T_BPriceh"));
        execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, "
                               "F_CustName, F_Tabler) values (%1, curdate(), '%2', '旧名', 'U1')")
                    .arg(firstOfToday())
                    .arg(QLatin1String(c.custNo)));
        open();
        EXPECT_EQ(window->fieldText(QStringLiteral("lblCustName")), QString::fromUtf8(c.shown));
        close();
    }
}

// The item query is the quotation's companion: its choice goes into the first empty line of
// the open quotation, and closing it brings the quotation to the front.
TEST_F(QuotationWindow, TheItemQueryWritesItsChoiceIntoTheOpenQuotation)
{
    execute(QStringLiteral("update T_EItem set F_Type = '材料'"));
    open();
    click(Command::Add);
    box("txtCustNo").setText(QStringLiteral("C1"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetaile")), Qt::LeftButton);
    ASSERT_EQ(window->grid().maxRows(), 1);
    auto *query = ShellFixture::open<commonapp::frmQuery>();
    ASSERT_NE(query, nullptr);
    query->findChild<QLineEdit *>(QStringLiteral("txtItemNo"))->setText(QStringLiteral("P2"));
    query->cmdQuery_Click();
    ASSERT_EQ(query->list().maxRows(), 1);
    query->list().setActiveCell(1, 1);
    query->cmdOK_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("P2"));
    auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->mdiArea()->activeSubWindow(), holder);
}

// The add of a new quotation names its failing step as the number proposal made it: a value
// too long for its column is told after "1" for the day's first number, bare after a later one.
TEST_F(QuotationWindow, ARefusedAddNamesItsStepAsTheNumberWasProposed)
{
    struct Case {
        int earlier;
        const char16_t *message;
    } const cases[] = {{0, u"1你输入的内容超过了允许长度，请检查"},
                       {1, u"你输入的内容超过了允许长度，请检查"}};
    for (const Case &c : cases) {
        execute(QStringLiteral("delete from T_BPriceh"));
        execute(QStringLiteral("alter table T_BPriceh modify F_Attn varchar(49) not null "
                               "default ''"));
        if (c.earlier)
            execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo) "
                                   "values (%1, curdate(), 'C1')")
                        .arg(firstOfToday()));
        open();
        typeQuotation();
        qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
        // The column narrows after the window limited its box to the wider one.
        execute(QStringLiteral("alter table T_BPriceh modify F_Attn varchar(2) not null "
                               "default ''"));
        box("txtAttn").setText(QStringLiteral("abc"));
        said();
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf16(c.message)) << c.earlier;
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BPriceh")),
                  QString::number(c.earlier));
        click(Command::Null);
        close();
    }
}

// The pay months are a list that takes a typed figure, stored as typed.
TEST_F(QuotationWindow, ThePayMonthsTakeATypedFigure)
{
    open();
    typeQuotation();
    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
    auto *months = qobject_cast<QComboBox *>(window->field(QStringLiteral("txtPayMonth")));
    ASSERT_NE(months, nullptr);
    ASSERT_TRUE(months->isEditable());
    months->setEditText(QStringLiteral("2"));
    said();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_PayMonth, F_PayDay) from "
                                        "T_BPriceh")),
              QStringLiteral("2|30"));
}

// Shows the tab page a control stands on, so it can take the focus.
void reveal(QWidget *control)
{
    for (QWidget *w = control; w && w->parentWidget(); w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget());
            tabs && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
}

QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// In the ten header controls that move on with Enter, Enter goes where Tab goes; elsewhere it
// does not move the focus.
TEST_F(QuotationWindow, EnterMovesOnFromTheTenHeaderControlsAsTabDoes)
{
    open();
    click(Command::Add);
    for (const char *name : {"txtAttn", "txtCC", "txtPayDay", "txtQuotDate", "txtQuotNo",
                             "cboDelivery", "cboCurrency", "txtCustNo", "cboPayMode",
                             "txtPayMonth"}) {
        QWidget *from = window->field(QString::fromLatin1(name));
        reveal(from);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab);
        const QString next = focusName();
        reveal(from);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_NE(next, QString::fromLatin1(name));
        EXPECT_EQ(focusName(), next) << name;
    }
    QWidget *other = window->field(QStringLiteral("txtcorderno"));
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtcorderno"));
}

// Enter in the last cell of the last line appends a line once that line has its item and its
// price, whether the quotation is typed or only viewed; a cell of blanks holds something.
// Otherwise it says which is missing, empties that cell and adds nothing.
TEST_F(QuotationWindow, EnterInTheLastCellAddsALineAfterTheLinesChecks)
{
    storeTwoLineQuotation(firstOfToday());
    struct Case {
        const char *item, *price;
        const char16_t *message;
        bool added;
    } const cases[] = {
        {"", "", u"产品编号不能为空，请填写!", false},
        {"P1", "", u"单价不能为空", false},
        {"", "100", u"产品编号不能为空，请填写!", false},
        {"P1", "  ", u"", true},
        {" ", "100", u"", true},
        {"P1", "100", u"", true},
    };
    for (const bool viewing : {true, false}) {
        SCOPED_TRACE(viewing ? "viewing" : "adding");
        open();
        if (!viewing) {
            click(Command::Add);
            box("txtCustNo").setText(QStringLiteral("C1"));
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetaile")),
                              Qt::LeftButton);
        }
        auto &g = window->grid();
        for (const Case &c : cases) {
            const int last = g.maxRows();
            // Off the cell a refusal went back to, so its editor hands its text back first.
            g.setActiveCell(last, 4);
            g.setText(last, 1, QString::fromLatin1(c.item));
            g.setText(last, 9, QString::fromLatin1(c.price));
            said();
            g.setActiveCell(last, g.maxCols());
            g.setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(said(), QString::fromUtf16(c.message)) << c.item << "/" << c.price;
            EXPECT_EQ(g.maxRows(), last + (c.added ? 1 : 0)) << c.item << "/" << c.price;
            if (c.added) {
                EXPECT_EQ(g.activeRow(), last + 1);
                EXPECT_EQ(g.activeCol(), 1);
                EXPECT_EQ(g.text(last + 1, 7), QString()) << "no defaults";
            } else {
                EXPECT_EQ(g.text(last, *c.item ? 9 : 1), QString());
                EXPECT_EQ(g.activeRow(), last);
                EXPECT_EQ(g.activeCol(), *c.item ? 9 : 1);
            }
        }
        if (viewing)
            close();
    }
}

// A quantity, price, rate or tax rate refused as no number is emptied (an emptied rate then
// counts as 1), and the cursor goes on where the entry's Enter takes it, as after a number.
TEST_F(QuotationWindow, ARefusedFigureLeavesTheCursorToTheGrid)
{
    open();
    typeQuotation();
    qe::widgets::Grid &g = window->grid();
    for (const int col : {7, 9, 13, 15}) {
        qe::test::typeIntoCell(g, 1, col, QStringLiteral("2"));
        const QPoint taken(g.activeCol(), g.activeRow());
        said();
        qe::test::typeIntoCell(g, 1, col, QStringLiteral("x"));
        EXPECT_EQ(said(), QStringLiteral("只能输入数字")) << col;
        EXPECT_EQ(g.text(1, col), col == 13 ? QStringLiteral("1") : QString()) << col;
        EXPECT_EQ(QPoint(g.activeCol(), g.activeRow()), taken) << col;
    }
}

} // namespace

// Add starts a quotation with no payment term, salesman, currency or delivery terms chosen,
// whatever the quotation shown before held, and the tabulator is the user by name.
TEST_F(QuotationWindow, AddStartsWithoutTheShownQuotationsTermsAndNamesTheTabulator)
{
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, F_SalerID, "
                           "F_PayMode, F_CurrencyID, F_Delivery, F_Tabler) values (%1, curdate(), "
                           "'C1', 'S01', 'P30', 'RMB', '快递', 'U1')")
                .arg(firstOfToday()));
    execute(QStringLiteral("insert into T_SSendMode (F_SendMode) values ('快递')"));
    open();
    const char *const lists[] = {"cboPayMode", "cboSalerID", "cboCurrency", "cboDelivery"};
    for (const char *name : lists)
        ASSERT_FALSE(window->fieldText(QString::fromLatin1(name)).isEmpty()) << name;
    click(Command::Add);
    for (const char *name : lists)
        EXPECT_EQ(window->fieldText(QString::fromLatin1(name)), QString()) << name;
    EXPECT_EQ(window->tablerName(), QStringLiteral("张三"));
}

// The toolbar shows 刷新 and 查找 beside the other buttons; neither ever takes a click.
TEST_F(QuotationWindow, RefreshAndQueryAreShownAndStayOff)
{
    open();
    for (bool adding : {false, true}) {
        SCOPED_TRACE(adding ? "adding" : "viewing");
        if (adding)
            click(Command::Add);
        for (Command command : {Command::Refresh, Command::Query}) {
            EXPECT_FALSE(window->bar().button(command)->isHidden());
            EXPECT_FALSE(window->bar().button(command)->isEnabled());
        }
    }
}

// The rights found on opening serve the window's whole life: a right taken away meanwhile
// still shows after Add and Cancel, and is gone once the window opens again.
TEST_F(QuotationWindow, TheRightsFoundOnOpeningServeTheWindowsLife)
{
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, F_Tabler) "
                           "values (%1, curdate(), 'C1', 'U1')")
                .arg(firstOfToday()));
    open();
    execute(QStringLiteral("update T_SRight set F_AddRight = 0, F_ModifyRight = 0, "
                           "F_AuditRight = 0"));
    const auto checker = [&] {
        return window->findChild<QAbstractButton *>(QStringLiteral("cmdChecker"))->isEnabled();
    };
    click(Command::Add);
    click(Command::Null);
    EXPECT_TRUE(window->bar().button(Command::Add)->isEnabled());
    EXPECT_TRUE(window->bar().button(Command::Update)->isEnabled());
    EXPECT_TRUE(checker());
    close();
    open();
    EXPECT_FALSE(window->bar().button(Command::Add)->isEnabled());
    EXPECT_FALSE(window->bar().button(Command::Update)->isEnabled());
    EXPECT_FALSE(checker());
}

// A delete takes the quotation's node out of the tree, or its customer's node with the
// customer's last quotation; a customer the clerk had opened stays open.
TEST_F(QuotationWindow, ADeleteTakesOnlyItsNodesOutOfTheTree)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_Status) values "
                           "('C2', '西方', 1), ('C3', '南方', 1)"));
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo) values (%1, "
                           "curdate(), 'C1'), (%2, curdate(), 'C1'), (%3, curdate(), 'C2'), "
                           "(%4, curdate(), 'C3')")
                .arg(number)
                .arg(number + 1)
                .arg(number + 2)
                .arg(number + 3));
    open();
    auto &tree = window->tree();
    const auto customer = [&](const char *code) {
        return tree.findText(QString::fromLatin1(code) + QStringLiteral("号客户报价单"));
    };
    ASSERT_NE(customer("C1"), nullptr);
    customer("C1")->setExpanded(true);
    const auto remove = [&](qint64 quotation) {
        tree.selectNode(tree.findText(QString::number(quotation)));
        window->TreeviewClick();
        click(Command::Delete);
    };
    remove(number + 2);
    EXPECT_EQ(customer("C2"), nullptr) << "the customer's last quotation takes its node along";
    EXPECT_EQ(tree.nodeCount(), 6);
    remove(number + 1);
    ASSERT_NE(customer("C1"), nullptr);
    EXPECT_TRUE(customer("C1")->isExpanded());
    EXPECT_EQ(customer("C1")->childCount(), 1);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_QuotNo order by F_QuotNo) from "
                                        "T_BPriceh")),
              QStringLiteral("%1,%2").arg(number).arg(number + 3));
}

// The newest quotation that Cancel shows over the first listed keeps the customer name it was
// saved with; only an empty stored name gives way to the customer master's.
TEST_F(QuotationWindow, CancelShowsTheNewestUnderItsStoredCustomerName)
{
    const struct {
        const char *stored;
        const char *shown;
    } cases[] = {{"旧名", "旧名"}, {"", "东方"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        execute(QStringLiteral("delete from T_BPriceh"));
        execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, "
                               "F_CustName, F_Tabler) values (%1, curdate(), 'C1', '%2', 'U1')")
                    .arg(firstOfToday())
                    .arg(QString::fromUtf8(c.stored)));
        open();
        EXPECT_EQ(window->fieldText(QStringLiteral("lblCustName")), QStringLiteral("东方"));
        click(Command::Add);
        click(Command::Null);
        EXPECT_EQ(window->fieldText(QStringLiteral("lblCustName")), QString::fromUtf8(c.shown));
        close();
    }
}

namespace {

// Cancel over an empty tree selects the root and leaves Add alone on the toolbar for the rest
// of the window's life: while adding too, and after a quotation has been saved into the tree.
// A user without the add right gets no Add from it.
TEST_F(QuotationWindow, CancelOverAnEmptyTreeLeavesAddAloneForTheWindowsLife)
{
    open();
    ASSERT_EQ(usable(), QStringLiteral("A"));
    click(Command::Add);
    box("txtQuotDate").setFocus();
    click(Command::Null);
    EXPECT_EQ(window->tree().currentItem(), window->tree().node(1));
    EXPECT_EQ(usable(), QStringLiteral("A"));
    typeQuotation();
    EXPECT_EQ(usable(), QStringLiteral("ASC")) << "a second Add starts the entry again";
    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
    click(Command::Save);
    ASSERT_EQ(said(), QString());
    ASSERT_EQ(scalarText(QStringLiteral("select count(*) from T_BPriceh")), QStringLiteral("1"));
    EXPECT_EQ(usable(), QStringLiteral("A"));
    window->tree().selectNode(window->tree().findText(QString::number(firstOfToday())));
    window->TreeviewClick();
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(usable(), QStringLiteral("A"));
    close();

    execute(QStringLiteral("delete from T_BPriceh"));
    execute(QStringLiteral("delete from T_BPricei"));
    execute(QStringLiteral("update T_SRight set F_AddRight = 0"));
    open();
    ASSERT_EQ(usable(), QString());
    window->NullClick();
    EXPECT_EQ(usable(), QString());
}

// A checked quotation refuses Modify with its message and nothing else: the focus is not
// moved to the tree, as the sales order's refusal moves it.
TEST_F(QuotationWindow, ARefusedModifyLeavesTheFocusWhereItWas)
{
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, F_Tabler, "
                           "F_Checker) values (%1, curdate(), 'C1', 'U1', 'U1')")
                .arg(firstOfToday()));
    open();
    box("txtcorderno").setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &box("txtcorderno"));
    click(Command::Update);
    EXPECT_EQ(said(), QStringLiteral("单据已经审核，不能修改"));
    EXPECT_NE(QApplication::focusWidget(), &window->tree()) << "the focus is not moved";
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

} // namespace

namespace {

// Leaving the customer code of a shown quotation checks it as while entering: a customer of
// the master gives its name; an unknown one is refused, the code, the name and the lines leave
// the screen and the focus returns. Nothing stored changes.
TEST_F(QuotationWindow, LeavingTheCustomerCodeChecksItAlsoWhileViewing)
{
    const struct {
        const char *custNo;
        QString message, code, name;
        int rows;
    } cases[] = {
        {"C1", QString(), QStringLiteral("C1"), QStringLiteral("东方"), 2},
        {"C9", QStringLiteral("输入客户代号不正确"), QString(), QString(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.custNo);
        execute(QStringLiteral("delete from T_BPriceh"));
        execute(QStringLiteral("delete from T_BPricei"));
        storeTwoLineQuotation(firstOfToday());
        execute(QStringLiteral("update T_BPriceh set F_CustNo = '%1', F_CustName = '旧名'")
                    .arg(QString::fromLatin1(c.custNo)));
        open();
        ASSERT_EQ(window->windowMode(), WindowMode::Viewing);
        ASSERT_EQ(window->grid().maxRows(), 2);
        said();
        box("txtCustNo").setFocus();
        window->tree().setFocus();
        EXPECT_EQ(said(), c.message);
        EXPECT_EQ(box("txtCustNo").text(), c.code);
        EXPECT_EQ(window->fieldText(QStringLiteral("lblCustName")), c.name);
        EXPECT_EQ(window->grid().maxRows(), c.rows);
        EXPECT_EQ(QApplication::focusWidget() == &box("txtCustNo"), c.code.isEmpty());
        EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), F_CustNo) from T_BPriceh")),
                  QStringLiteral("1") + QString::fromLatin1(c.custNo));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BPricei")), QStringLiteral("2"));
        close();
    }
}

} // namespace

namespace {

// A line shows the item master's specification and unit beside its own name and customer
// item number; a line whose item is no longer in the master shows none of the four.
TEST_F(QuotationWindow, ALineOfAnItemGoneFromTheMasterShowsNoItemTexts)
{
    execute(QStringLiteral("update T_EItem set F_ItemDesc = '7寸', F_CItemNo = 'K1' where "
                           "F_ItemNo = 'P1'"));
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, F_Tabler) "
                           "values (%1, curdate(), 'C1', 'U1')")
                .arg(firstOfToday()));
    execute(QStringLiteral("insert into T_BPricei (F_QuotNo, F_No, F_ItemNo, F_ItemName, "
                           "F_CItemNo, F_Price) values (%1, '1', 'P1', '', '', 1), "
                           "(%1, '2', 'PX', '旧品', 'CX', 2)")
                .arg(firstOfToday()));
    open();
    const auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    // Each row: name, specification, unit, customer item number as shown.
    const std::pair<int, QStringList> rows[] = {
        {1, {QStringLiteral("模组"), QStringLiteral("7寸"), QStringLiteral("PCS"),
             QStringLiteral("K1")}},
        {2, {QString(), QString(), QString(), QString()}},
    };
    for (const auto &[row, shown] : rows)
        EXPECT_EQ(QStringList({g.text(row, 3), g.text(row, 4), g.text(row, 5), g.text(row, 6)}),
                  shown)
            << row;
}

// A save leaves the header on the screen as it was typed (the customer name and the packing
// too) and reads back only the lines; the tree is rebuilt with the saved node selected and
// has the focus.
TEST_F(QuotationWindow, ASaveKeepsTheTypedHeaderAndFocusesTheSavedNode)
{
    execute(QStringLiteral("delete from T_SPackage"));
    execute(QStringLiteral("insert into T_SPackage (F_Package) values ('木箱'), ('纸箱')"));
    execute(QStringLiteral("update T_BCustom set F_Packpage = '木箱'"));
    open();
    typeQuotation();
    qe::test::typeIntoCell(window->grid(), 2, 9, QStringLiteral("50"));
    auto &packing = *qobject_cast<QComboBox *>(window->field(QStringLiteral("cboPackage")));
    ASSERT_EQ(packing.currentText(), QStringLiteral("木箱"));
    packing.setCurrentIndex(packing.findText(QStringLiteral("纸箱")));
    window->setFieldText(QStringLiteral("lblCustName"), QStringLiteral("东方公司"));
    click(Command::Save);
    ASSERT_EQ(said(), QString());
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("lblCustName")), QStringLiteral("东方公司"));
    EXPECT_EQ(packing.currentText(), QStringLiteral("纸箱"));
    EXPECT_EQ(window->grid().maxRows(), 2);
    ASSERT_NE(window->tree().currentItem(), nullptr);
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(firstOfToday()));
    EXPECT_EQ(QApplication::focusWidget(), &window->tree());
}

} // namespace
