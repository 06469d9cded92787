#include "app/frame/Bindings.h"
#include "app/sales/frmBSaler.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/warehouse/FrmABatchInput.h"
#include "app/warehouse/frmWOutBack.h"
#include "app/warehouse/frmWoutbackByout.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/PdfText.h"
#include "tests/support/Workstations.h"

#include "platform/report/FrmReports.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <QTreeWidgetItem>

#include <functional>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using stockapp::frmWOutBack;
using toolbar::Command;

using namespace Qt::StringLiterals;

namespace {

class SalesReturnWindow : public qe::test::DocumentWindowTest<frmWOutBack> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables(
            {"T_WOuth",      "t_wouti",           "T_WOutBackh",       "t_woutbacki",
             "T_SItemNo",    "T_SModule",         "T_SRight",          "T_SLog",
             "T_SUser",      "T_BCustom",         "T_SCurrency",       "T_POrder",
             "T_BOrderh",    "T_BOrderi",         "T_EItem",           "t_wplace",
             "T_WStockQtyi", "T_FShouldReceiveh", "T_FShouldReceivei", "t_ibt1",
             "t_oibt",       "t_bcprint",         "t_dataright"});
        qe::test::signInAsZhang();
        qe::test::grantWindow(QStringLiteral("Wap005"), QStringLiteral("销售退货"),
                              QStringLiteral("frmWOutBack"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_PrintRight")});
        // Batch 100 of sales order 9 (10 of A1 for C01) went out on note 20240305001, line 1:
        // 8 shipped and 2 spare from place P1, which holds 50 costed 3 RMB.
        execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_CurrencyID) "
                               "values ('C01', '华东', 'RMB'), ('C02', '华南', 'RMB')"));
        execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, "
                               "F_CurrencyWhetherNational) values ('RMB', 1)"));
        execute(QStringLiteral(
            "insert into T_POrder (F_ProdNo, F_OrderNO, F_CustNo, F_ItemNo, F_OrdQty, F_OutQty) "
            "values (100, 9, 'C01', 'A1', 10, 8), (300, 9, 'C01', 'A1', 5, 0)"));
        execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_CustNo) values (9, 'C01')"));
        execute(QStringLiteral(
            "insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_ItemNo, F_Currency, F_Price, "
            "F_OrdQty, F_BKQty, F_OutQty) values (9, '1', 100, 'A1', 'RMB', 10, 10, 2, 8), "
            "(9, '2', 300, 'A1', 'RMB', 10, 5, 0, 0)"));
        execute(QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo) values "
                               "(20240305001, '2024-03-05', 'C01')"));
        execute(QStringLiteral(
            "insert into t_wouti (F_OutNo, F_No, F_ProdNo, F_ItemNo, F_OutQty, F_OutbkQty, "
            "F_PlaceID, F_BaseCode, F_BaseLine) values (20240305001, 1, 100, 'A1', 8, 2, 'P1', "
            "9, '1')"));
        execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_PlaceID) values "
                               "('A1', '面板', 'P1')"));
        execute(QStringLiteral("insert into t_wplace (F_PlaceID, F_PlaceName) values "
                               "('P1', '成品仓')"));
        execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                               "F_StockPrice, F_CurrencyID) values ('A1', 'P1', 50, 3, 'RMB')"));
    }
    // Starts a return of C01 with one line of batch 100 from the March 5 note.
    void addReturn(const QString &qty)
    {
        click(Command::Add);
        window->setFieldText(QStringLiteral("txtCustNo"), QStringLiteral("C01"));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetaile")), Qt::LeftButton);
        qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::ProdNo, QStringLiteral("100"));
        qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::OutNo,
                               QStringLiteral("20240305001"));
        qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::Qty, qty);
    }
    static QString stock()
    {
        return scalarText(QStringLiteral("select F_StockQty from T_WStockQtyi"));
    }
    static int count(const char *table)
    {
        return qe::test::scalar(
                   QStringLiteral("select count(*) from %1").arg(QLatin1StringView(table)))
            .toInt();
    }
};

// The tree lists the months that have notes, the newest first, each with its notes; a note is
// shown with its lines as stored: a line without item shows its batch's, an item or place the
// masters lack shows no name, an empty date and a statement number 0 show blank, a salesman
// not in the list selects no entry. A note without lines shows an empty grid.
TEST_F(SalesReturnWindow, TheTreeListsTheMonthsWithNotesAndANoteShowsAsStored)
{
    execute(u"insert into T_WOutBackh (F_OutbkNo, F_OutbkDate, F_CustNo, F_SalerID, F_AccNo) "
            "values (20070312001, '2007-03-12', 'C01', 'NOONE', 0), "
            "(20070105001, '2007-01-05', 'C01', '', 0)"_s);
    execute(u"insert into t_woutbacki (F_OutbkNo, F_No, F_ProdNo, F_ItemNo, F_OutbkQty, "
            "F_PlaceID, F_OutNo, F_BaseLine) values (20070312001, 1, 300, '', 2, 'P1', "
            "20240305001, '1'), (20070312001, 2, 0, 'Z9', 1, 'PX', 20240305001, '')"_s);
    open();
    auto &t = window->tree();
    QStringList nodes;
    for (int n = 1; n <= t.nodeCount(); ++n)
        nodes << t.node(n)->text(0);
    EXPECT_EQ(nodes, (QStringList{u"最近12个月的出货退回单"_s, u"2007年03月出货退回单"_s,
                                  u"20070312001"_s, u"2007年01月出货退回单"_s,
                                  u"20070105001"_s}));
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = frmWOutBack::ProdNo; c <= frmWOutBack::BaseLine; ++c)
            cells << window->grid().text(r, c);
        return cells.join(u'|').toStdString();
    };
    ASSERT_EQ(window->grid().maxRows(), 2);
    EXPECT_EQ(row(1), "300|20240305001|A1|面板|||成品仓|2||1");
    EXPECT_EQ(row(2), "|20240305001|Z9|||||1||");
    for (const char *name : {"txtDueDate", "txtTaxDate", "lblAccno"})
        EXPECT_EQ(window->fieldText(QLatin1StringView(name)), QString()) << name;
    EXPECT_EQ(qobject_cast<QComboBox *>(window->field(u"cboSalerID"_s))->currentIndex(), -1);
    t.selectNode(t.node(5));
    window->TreeviewClick();
    EXPECT_EQ(window->fieldText(u"txtOutbkno"_s), u"20070105001"_s);
    EXPECT_EQ(window->grid().maxRows(), 0);
}

// The return date shows in the workstation's short date form, for a stored note and at Add.
TEST_F(SalesReturnWindow, TheReturnDateShowsInTheWorkstationsShortForm)
{
    // The note has a line: Cancel takes away a newest note without lines.
    execute(u"insert into T_WOutBackh (F_OutbkNo, F_OutbkDate, F_CustNo, F_AccNo) "
            "values (20070312001, '2007-03-12', 'C01', 0)"_s);
    execute(u"insert into t_woutbacki (F_OutbkNo, F_No, F_ProdNo, F_ItemNo, F_OutbkQty, "
            "F_PlaceID, F_OutNo, F_BaseLine) values (20070312001, 1, 0, 'Z9', 1, 'PX', "
            "20240305001, '')"_s);
    const QDate today = QDate::fromString(qe::test::scalarText(u"select curdate()"_s), Qt::ISODate);
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        open();
        EXPECT_EQ(window->fieldText(u"txtOutbkDate"_s),
                  workstation.toString(QDate(2007, 3, 12), QLocale::ShortFormat));
        click(Command::Add);
        EXPECT_EQ(window->fieldText(u"txtOutbkDate"_s),
                  workstation.toString(today, QLocale::ShortFormat));
        click(Command::Null);
        close();
    });
}

// The document and posting dates are kept as typed in the workstation's short form, blanks
// around it aside, or as yyyy-mm-dd, and show again after the save; an empty box or a text
// that is no date keeps no date. On a Chinese and on a US workstation alike.
TEST_F(SalesReturnWindow, TheDocumentAndPostingDatesAreStoredAsTypedInEitherForm)
{
    const auto stored = [] {
        return scalarText(u"select concat(ifnull(date(F_DueDate), '1899-12-30'), '|', "
                          "ifnull(date(F_TaxDate), '1899-12-30')) from T_WOutBackh "
                          "order by F_OutbkNo desc limit 1"_s);
    };
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const struct {
            QString due, tax, stored;
        } cases[] = {
            {u' ' + workstation.toString(QDate(2026, 3, 5), QLocale::ShortFormat) + u' ',
             u"2026-03-06"_s, u"2026-03-05|2026-03-06"_s},
            {QString(), u"abc"_s, u"1899-12-30|1899-12-30"_s},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.due.toStdString());
            open();
            addReturn(u"1"_s);
            window->setFieldText(u"txtDueDate"_s, c.due);
            window->setFieldText(u"txtTaxDate"_s, c.tax);
            click(Command::Save);
            EXPECT_EQ(stored(), c.stored) << messages.texts().join(u'|').toStdString();
            EXPECT_EQ(frame::shownDayOf(window->fieldText(u"txtDueDate"_s))
                          .value_or(QDate(1899, 12, 30))
                          .toString(Qt::ISODate) +
                          u'|' +
                          frame::shownDayOf(window->fieldText(u"txtTaxDate"_s))
                              .value_or(QDate(1899, 12, 30))
                              .toString(Qt::ISODate),
                      c.stored);
            close();
        }
    });
}

// Cancel with no note to show names the empty tree in its own words, not the load's.
TEST_F(SalesReturnWindow, CancelWithNoNoteSaysSoInItsOwnWords)
{
    open();
    ASSERT_EQ(window->tree().node(1)->text(0), QStringLiteral("无退货单记录存在"));
    addReturn(QStringLiteral("3"));
    click(Command::Null);
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无出货单存在"));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
    EXPECT_EQ(window->grid().maxRows(), 0);
}

// Cancel that takes away the only note, one left without lines, ends on the empty tree in
// Cancel's own words too, the note's day counter gone with it.
TEST_F(SalesReturnWindow, CancelTakingAwayTheOnlyNoteSaysSoInItsOwnWords)
{
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    execute(QStringLiteral("delete from t_woutbacki"));
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(count("T_WOutBackh") * 10 + count("T_SItemNo"), 0)
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无出货单存在"));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOutbkno")), QString());
}

// The function catalogue names the window exactly: an entry with a blank before or after the
// window's name names no window, and its rights reach no button.
TEST_F(SalesReturnWindow, OnlyACatalogueEntryNamingTheWindowExactlyGivesItsRights)
{
    const std::pair<const char *, const char *> cases[] = {
        {"frmWOutBack", "AP"}, {"frmWOutBack ", ""}, {" frmWOutBack", ""}};
    for (const auto &[forms, usableThen] : cases) {
        SCOPED_TRACE(forms);
        execute(QStringLiteral("update T_SModule set F_Forms = '%1' where F_ModuleID = 'Wap005'")
                    .arg(QLatin1StringView(forms)));
        open();
        EXPECT_EQ(usable(), QLatin1StringView(usableThen));
        close();
    }
}

// Cancel shows the newest note; one stored without lines goes with its day counter, and the
// note before it is shown.
TEST_F(SalesReturnWindow, CancelTakesAwayTheNewestNoteLeftWithoutLines)
{
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    const qint64 number = firstOfToday();
    qe::test::storeHeaderWithoutLines(QStringLiteral("T_WOutBackh"), QStringLiteral("F_OutbkNo"),
                                      number, number + 1, QStringLiteral("t_woutbackh"));
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select group_concat(F_OutbkNo) from "
                                        "T_WOutBackh), '|', (select F_No from T_SItemNo where "
                                        "F_TableName = 't_woutbackh'))")),
              QStringLiteral("%1|%1").arg(number))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOutbkno")), QString::number(number));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

TEST_F(SalesReturnWindow, AReturnIsStoredWholeWithItsStockCounterAndCost)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无退货单记录存在"));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
    addReturn(QStringLiteral("3"));
    const qe::widgets::Grid &g = window->grid();
    EXPECT_EQ(g.text(1, frmWOutBack::ItemNo) + u'|' + g.text(1, frmWOutBack::Place) + u'|' +
                  g.text(1, frmWOutBack::BaseLine),
              QStringLiteral("A1|成品仓|1"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const qint64 number = firstOfToday();
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_OutbkNo, ':', F_CustNo, ':', F_Tabler) "
                                        "from T_WOutBackh")),
              QStringLiteral("%1:C01:zhang").arg(number));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_No, ':', F_ProdNo, ':', F_OutNo, ':', "
                                        "F_Outbkqty, ':', F_StockPrice, F_StockCurrency) "
                                        "from t_woutbacki")),
              QStringLiteral("1:100:20240305001:3:3RMB"));
    EXPECT_EQ(stock(), QStringLiteral("53"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                        "'t_woutbackh'")),
              QString::number(number));
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));

    // Deleting the note gives the stock back and takes the day's counter with it.
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(count("T_WOutBackh") + count("t_woutbacki") + count("T_SItemNo"), 0);
    EXPECT_EQ(stock(), QStringLiteral("50"));
}

TEST_F(SalesReturnWindow, AModifiedLineKeepsTheCostItWasStampedWith)
{
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    // The place's cost moves on; the stored line keeps what its return was costed at.
    execute(QStringLiteral("update T_WStockQtyi set F_StockPrice = 8"));
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::Qty, QStringLiteral("2"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_Outbkqty, ':', F_StockPrice, "
                                        "F_StockCurrency) from t_woutbacki")),
              QStringLiteral("2:3RMB"));
}

// While a stored note is modified, a failed reading of what the note itself already returns
// counts as nothing returned: the limit is what is still returnable, not twice that.
TEST_F(SalesReturnWindow, AFailedReadingOfTheNotesOwnReturnCountsAsNone)
{
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    click(Command::Update);
    // Only the reading of the note's own return fails: it alone names the note number.
    execute(QStringLiteral("alter table t_woutbacki rename column F_OutbkNo to F_OutbkNoGone"));
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::Qty, QStringLiteral("8"));
    execute(QStringLiteral("alter table t_woutbacki rename column F_OutbkNoGone to F_OutbkNo"));
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(messages.texts().last(), QStringLiteral("退货数量超出，还可出的退货数量为：7"))
        << messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(window->grid().text(1, frmWOutBack::Qty).isEmpty());
}

// A serial look-up that fails (its error told) stops Modify and Delete alike: the note stays
// shown as stored, browsing, with what its return moved, for its movements could not be seen.
TEST_F(SalesReturnWindow, AModifyOrDeleteWhoseSerialLookUpFailsLeavesTheNoteAsItWas)
{
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    ASSERT_EQ(stock(), QStringLiteral("53"));
    for (Command command : {Command::Update, Command::Delete}) {
        SCOPED_TRACE(int(command));
        window->TreeviewClick();
        execute(QStringLiteral("rename table t_ibt1 to t_ibt1_away"));
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(command);
        execute(QStringLiteral("rename table t_ibt1_away to t_ibt1"));
        EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_EQ(usable(), QStringLiteral("AMDP"));
        EXPECT_EQ(count("T_WOutBackh") + count("t_woutbacki"), 2);
        EXPECT_EQ(stock(), QStringLiteral("53"));
    }
}

// A deleted note's node leaves the tree, with its month's node when the month keeps no other
// note; a month the user opened stays open.
TEST_F(SalesReturnWindow, ADeleteTakesTheNotesNodeAndAMonthLeftEmpty)
{
    const qint64 today = firstOfToday();
    const QDate lastMonth =
        QDate::fromString(QString::number(today).left(8), u"yyyyMMdd"_s).addMonths(-1);
    const qint64 earlier = lastMonth.toString(u"yyyyMMdd"_s).toLongLong() * 1000 + 1;
    const QString monthOf = lastMonth.toString(u"yyyy年MM月出货退回单"_s);
    const struct {
        qint64 deleted;
        bool earlierMonthStays;
        qint64 shownAfter; // the newest note left
    } cases[] = {{today + 1, true, today}, {earlier, false, today + 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.deleted);
        qe::test::clearTables({"T_WOutBackh", "t_woutbacki"});
        execute(u"insert into T_WOutBackh (F_OutbkNo, F_OutbkDate, F_CustNo, F_AccNo) values "
                "(%1, curdate(), 'C01', 0), (%2, curdate(), 'C01', 0), "
                "(%3, curdate() - interval 1 month, 'C01', 0)"_s.arg(today)
                    .arg(today + 1)
                    .arg(earlier));
        open();
        window->tree().findText(monthOf)->setExpanded(true);
        window->tree().selectNode(window->tree().findText(QString::number(c.deleted)));
        window->TreeviewClick();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_EQ(count("T_WOutBackh"), 2);
        EXPECT_EQ(window->tree().findText(QString::number(c.deleted)), nullptr);
        const QTreeWidgetItem *month = window->tree().findText(monthOf);
        EXPECT_EQ(month != nullptr, c.earlierMonthStays);
        if (month)
            EXPECT_TRUE(month->isExpanded());
        EXPECT_EQ(window->fieldText(u"txtOutbkno"_s), QString::number(c.shownAfter));
        close();
    }
}

// A click in the tree shows the customer's name the note stored; after Cancel or a delete the
// newest note shows its customer's name as the customer master holds it.
TEST_F(SalesReturnWindow, CancelAndADeleteShowTheNewestNoteUnderTheMastersName)
{
    const qint64 today = firstOfToday();
    const auto chooseNewer = [&] {
        window->tree().selectNode(window->tree().findText(QString::number(today + 1)));
        window->TreeviewClick();
    };
    // Note today is C01's, stored as 旧名, with a line; note today + 1 is C02's, stored as 别名.
    const struct {
        const char *name;
        bool newerHasLine;
        std::function<void()> step;
        qint64 shown;
        const char *shownName;
    } cases[] = {{"tree click", true, chooseNewer, today + 1, "别名"},
                 {"cancel", true,
                  [&] {
                      click(Command::Add);
                      click(Command::Null);
                  },
                  today + 1, "华南"},
                 {"delete", false,
                  [&] {
                      chooseNewer();
                      messages.answerNext(qe::ui::Answer::Yes);
                      click(Command::Delete);
                  },
                  today, "华东"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"T_WOutBackh", "t_woutbacki"});
        execute(u"insert into T_WOutBackh (F_OutbkNo, F_OutbkDate, F_CustNo, F_CustName, "
                "F_AccNo) values (%1, curdate(), 'C01', '旧名', 0), (%2, curdate(), 'C02', "
                "'别名', 0)"_s.arg(today)
                    .arg(today + 1));
        for (qint64 number : c.newerHasLine ? QList{today, today + 1} : QList{today})
            execute(u"insert into t_woutbacki (F_OutbkNo, F_No, F_ProdNo, F_ItemNo, F_OutbkQty, "
                    "F_PlaceID, F_OutNo, F_BaseLine) values (%1, 1, 300, 'A1', 1, 'P1', "
                    "20240305001, '1')"_s.arg(number));
        open();
        c.step();
        EXPECT_EQ(window->fieldText(u"txtOutbkno"_s), QString::number(c.shown))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->fieldText(u"lblCustName"_s), QString::fromUtf8(c.shownName));
        close();
    }
}

// A note whose date carries a time of day keeps it through a modify saved as shown, and its
// delete finds it under that date and removes it.
TEST_F(SalesReturnWindow, ANoteLeftAsShownKeepsItsDateAndTime)
{
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    execute(u"update T_WOutBackh set F_OutBkDate = concat(curdate(), ' 10:20:30')"_s);
    window->TreeviewClick();
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::Qty, QStringLiteral("2"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select F_OutBkDate = concat(curdate(), ' 10:20:30') "
                         "from T_WOutBackh"_s),
              u"1"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(count("T_WOutBackh") + count("t_woutbacki"), 0)
        << messages.texts().join(u'|').toStdString();
}

// Modify opens the header, the customer's short name among it, only on a note of one line, and
// never its number, date or customer, nor the statement number the window fills itself; Add
// opens the short name as the rest of the header.
TEST_F(SalesReturnWindow, ModifyOpensTheHeaderOnlyOnANoteOfOneLine)
{
    const struct {
        int lines;
        bool headerOpen;
    } cases[] = {{1, true}, {2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines);
        execute(QStringLiteral("delete from t_woutbacki"));
        execute(QStringLiteral("delete from T_WOutBackh"));
        execute(QStringLiteral("insert into T_WOutBackh (F_OutbkNo, F_OutbkDate, F_CustNo) "
                               "values (20240306001, '2024-03-06', 'C01')"));
        for (int no = 1; no <= c.lines; ++no)
            execute(QStringLiteral("insert into t_woutbacki (F_OutbkNo, F_No, F_ProdNo, F_OutNo, "
                                   "F_ItemNo, F_Outbkqty, F_PlaceID) values (20240306001, %1, "
                                   "100, 20240305001, 'A1', 1, 'P1')")
                        .arg(no));
        open();
        ASSERT_EQ(window->grid().maxRows(), c.lines);
        click(Command::Update);
        for (const char *name : {"txtAttn", "txtComments", "lblCustName"})
            EXPECT_EQ(!qobject_cast<QLineEdit *>(window->field(QLatin1StringView(name)))
                           ->isReadOnly(),
                      c.headerOpen)
                << name;
        for (const char *name : {"txtOutbkno", "txtOutbkDate", "txtCustNo", "lblAccno"})
            EXPECT_TRUE(
                qobject_cast<QLineEdit *>(window->field(QLatin1StringView(name)))->isReadOnly())
                << name;
        close();
    }
    open();
    click(Command::Add);
    EXPECT_FALSE(
        qobject_cast<QLineEdit *>(window->field(QStringLiteral("lblCustName")))->isReadOnly());
}

// A place added while the window is open is offered with the next note shown and the next
// line added.
// Modify locks a stored line's batch, shipping note and place; Save opens them again before
// it checks anything, so a refused save leaves them open while the note is still modified.
TEST_F(SalesReturnWindow, ASaveOpensTheLinesKeysAgainAlsoWhenItIsRefused)
{
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    click(Command::Update);
    qe::widgets::Grid &g = window->grid();
    const int keys[] = {frmWOutBack::ProdNo, frmWOutBack::OutNo, frmWOutBack::Place};
    for (const int col : keys)
        EXPECT_TRUE(g.isCellLocked(1, col)) << col;
    g.setText(1, frmWOutBack::Qty, {});
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("退货数量不能为空")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
    for (const int col : keys)
        EXPECT_FALSE(g.isCellLocked(1, col)) << col;
}

// A shown note's rows offer every shipping note, of every customer, for their shipping note,
// so a stored line opened again by a refused save can take another one.
TEST_F(SalesReturnWindow, AStoredLineOffersEveryShippingNoteOnceItsKeysAreOpen)
{
    execute(u"insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo) values "
            "(20240306001, '2024-03-06', 'C02')"_s);
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    click(Command::Update);
    qe::widgets::Grid &g = window->grid();
    g.setText(1, frmWOutBack::Qty, {});
    click(Command::Save);
    ASSERT_FALSE(g.isCellLocked(1, frmWOutBack::OutNo));
    EXPECT_EQ(g.cells().formatAt(1, frmWOutBack::OutNo).items.join(u' '),
              u"20240305001 20240306001"_s);
}

// A stored line whose place is changed after a refused save opened the keys again is written
// over with the new place: the row's line is the one it was shown with, whatever is typed.
TEST_F(SalesReturnWindow, AStoredLineTakesThePlaceTypedAfterARefusedSave)
{
    execute(u"insert into t_wplace (F_PlaceID, F_PlaceName) values ('P2', '退货仓')"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_StockPrice, "
            "F_CurrencyID) values ('A1', 'P2', 10, 3, 'RMB')"_s);
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    click(Command::Update);
    qe::widgets::Grid &g = window->grid();
    g.setText(1, frmWOutBack::Qty, {});
    click(Command::Save);
    ASSERT_FALSE(g.isCellLocked(1, frmWOutBack::Place));
    qe::test::typeIntoCell(g, 1, frmWOutBack::Qty, QStringLiteral("3"));
    qe::test::typeIntoCell(g, 1, frmWOutBack::Place, u"退货仓"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing)
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select group_concat(F_No, ':', F_PlaceID, ':', F_Outbkqty + 0) "
                         "from t_woutbacki"_s),
              u"1:P2:3"_s);
    EXPECT_EQ(scalarText(u"select group_concat(F_PlaceID, ':', F_StockQty + 0 order by "
                         "F_PlaceID) from T_WStockQtyi"_s),
              u"P1:50,P2:13"_s);
}

TEST_F(SalesReturnWindow, APlaceAddedMeanwhileIsOfferedToTheNextLine)
{
    open();
    const auto offered = [&] {
        return window->grid().column(frmWOutBack::Place).format.items.contains(u"新仓"_s);
    };
    EXPECT_FALSE(offered());
    execute(QStringLiteral("insert into t_wplace (F_PlaceID, F_PlaceName) values ('P9', '新仓')"));
    window->TreeviewClick();
    EXPECT_TRUE(offered());
    execute(QStringLiteral("delete from t_wplace where F_PlaceID = 'P9'"));
    addReturn(QStringLiteral("1"));
    EXPECT_FALSE(offered());
}

TEST_F(SalesReturnWindow, ReturnedGoodsComeBackAtThePlacesCostInItsCurrency)
{
    qe::test::execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID) values ('USD')"));
    const struct {
        const char *stocked; // the place's cost currency before the return
        const char *line;    // the line's cost
        const char *place;   // the place's cost and currency after it
        const char *message;
    } cases[] = {{"RMB", "3RMB", "3RMB", nullptr},
                 {"", "3RMB", "3RMB", nullptr},
                 {"USD", "3USD", "3USD", "币别不一致错误，成本更新失败"}};
    open();
    for (const auto &c : cases) {
        execute(QStringLiteral("delete from t_woutbacki"));
        execute(QStringLiteral("delete from T_WOutBackh"));
        execute(QStringLiteral("update T_WStockQtyi set F_StockQty = 50, F_StockPrice = 3, "
                               "F_CurrencyID = '%1'")
                    .arg(QLatin1StringView(c.stocked)));
        addReturn(QStringLiteral("2")); // 2 of the 8 shipped each time
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.message ? QStringList{QString::fromUtf8(c.message)}
                                              : QStringList{})
            << c.stocked << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select concat(F_StockPrice, F_StockCurrency) "
                                            "from t_woutbacki")),
                  QString::fromLatin1(c.line))
            << c.stocked;
        EXPECT_EQ(scalarText(QStringLiteral("select concat(F_StockQty, '/', F_StockPrice, "
                                            "F_CurrencyID) from T_WStockQtyi")),
                  QStringLiteral("52/") + QString::fromLatin1(c.place))
            << c.stocked;
    }
}

TEST_F(SalesReturnWindow, OnlyACustomerWithinTheUsersDataRightsIsTaken)
{
    qe::test::clearTables({"t_dataright"});
    execute(QStringLiteral("insert into t_dataright (F_UserID, F_ModuleID, F_RightID) values "
                           "('%1', 'C', 'C02')")
                .arg(shell::Session::current().userId));
    open();
    click(Command::Add);
    QLineEdit &customer = *qobject_cast<QLineEdit *>(window->field(QStringLiteral("txtCustNo")));
    for (const auto &[number, name] :
         {std::pair{QStringLiteral("C02"), QStringLiteral("华南")}, std::pair{QStringLiteral("C01"), QString()}}) {
        messages.clear();
        customer.setFocus();
        customer.setText(number);
        EXPECT_EQ(window->fieldText(QStringLiteral("lblCustName")), name) << number.toStdString();
        qe::test::leave(customer);
        EXPECT_EQ(messages.texts(), name.isEmpty() ? QStringList{QStringLiteral("输入客户代号不正确")}
                                                   : QStringList{})
            << number.toStdString();
        EXPECT_EQ(customer.text(), name.isEmpty() ? QString() : number) << number.toStdString();
    }
}

TEST_F(SalesReturnWindow, TheCustomersDefaultsFindTheirEntriesTrimmedButNotThemselves)
{
    qe::test::clearTables({"T_BSaler"});
    execute(QStringLiteral("insert into T_BSaler (F_SalerID) values ('S1 ')"));
    execute(QStringLiteral(
        "update T_BCustom set F_SalerID = 'S1', F_CurrencyID = 'RMB ' where F_CustNo = 'C02'"));
    open();
    click(Command::Add);
    qobject_cast<QLineEdit *>(window->field(QStringLiteral("txtCustNo")))
        ->setText(QStringLiteral("C02"));
    EXPECT_EQ(qobject_cast<QComboBox *>(window->field(QStringLiteral("cboSalerID")))->currentIndex(),
              0)
        << "an entry stored with a trailing blank";
    EXPECT_EQ(qobject_cast<QComboBox *>(window->field(QStringLiteral("cboCurrency")))->currentIndex(),
              -1)
        << "a value with a trailing blank";
}

// A number of blanks is a number no customer has: the defaults of the customer before it go;
// an emptied field stops there and leaves them.
TEST_F(SalesReturnWindow, ANumberOfBlanksClearsTheDefaultsAnEmptiedFieldKeepsThem)
{
    execute(QStringLiteral("update T_BCustom set F_Linkman_1st = '王', F_GoodsAddr1 = '深圳' "
                           "where F_CustNo = 'C02'"));
    open();
    click(Command::Add);
    QLineEdit &customer = *qobject_cast<QLineEdit *>(window->field(QStringLiteral("txtCustNo")));
    const auto shown = [&] {
        return QStringList{window->fieldText(QStringLiteral("lblCustName")),
                           window->fieldText(QStringLiteral("txtAttn")),
                           window->fieldText(QStringLiteral("cboDeliveraddr")),
                           QString::number(qobject_cast<QComboBox *>(
                                               window->field(QStringLiteral("cboCurrency")))
                                               ->currentIndex())};
    };
    const QStringList defaults{QStringLiteral("华南"), QStringLiteral("王"), QStringLiteral("深圳"),
                               QStringLiteral("0")};
    for (const auto &[typed, left] :
         {std::pair{QStringLiteral("   "), QStringList{{}, {}, {}, QStringLiteral("-1")}},
          std::pair{QString(), defaults}}) {
        SCOPED_TRACE(typed.size());
        customer.setText(QStringLiteral("C02"));
        ASSERT_EQ(shown(), defaults);
        customer.setText(typed);
        EXPECT_EQ(shown(), left);
    }
}

TEST_F(SalesReturnWindow, TheSalesmanButtonOpensTheSalesmanMaster)
{
    qe::test::grantWindow(QStringLiteral("Bap002"), QStringLiteral("销售员设置"),
                          QStringLiteral("frmBSaler"), {QStringLiteral("F_AddRight")});
    if (!shell::WindowRegistry::instance().has(QStringLiteral("frmBSaler")))
        shell::WindowRegistry::instance().add(QStringLiteral("frmBSaler"),
                                              [] { return new salesapp::frmBSaler; });
    open();
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBSaler")),
                      Qt::LeftButton);
    QWidget *salesmen = shell::WindowRegistry::instance().openWindow(QStringLiteral("frmBSaler"));
    ASSERT_NE(salesmen, nullptr) << messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(salesmen->isVisible());
}

// The window as it is designed: the heading above the tree, the idle buttons of the freight
// and the journal, the widths of the shipping note, the returned quantity and the remark in
// characters, and the green of the columns the batch's item fills.
TEST_F(SalesReturnWindow, TheHeadingAndTheColumnWidthsAreAsDesigned)
{
    open();
    EXPECT_EQ(window->findChild<QPushButton *>(QStringLiteral("cmdMain"))->text(),
              QStringLiteral("出货退回单                X"));
    for (const char *idle : {"cmdFreight", "cmdjrnl"})
        EXPECT_TRUE(window->findChild<QPushButton *>(QString::fromLatin1(idle))) << idle;
    const qe::widgets::Grid &grid = window->grid();
    EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(grid.colWidth(2)).arg(grid.colWidth(8)).arg(
                  grid.colWidth(9)),
              QStringLiteral("13.25/7.62/9"));
    for (int col = 1; col <= grid.maxCols(); ++col) {
        const bool green = col >= frmWOutBack::ItemNo && col <= frmWOutBack::Unit;
        EXPECT_EQ(grid.column(col).looks.backColor.value_or(QColor()),
                  green ? QColor(194, 233, 124) : QColor())
            << col;
    }
}

// Enter moves on as Tab would from the customer, the date and the number only; the other
// header fields keep Enter to themselves.
TEST_F(SalesReturnWindow, EnterMovesOnOnlyFromTheThreeFieldsThatTakeIt)
{
    open();
    click(Command::Add);
    qe::test::expectEnterPath(*window, {{"txtCustNo", true},
                                        {"txtOutbkDate", true},
                                        {"txtOutbkno", true},
                                        {"txtDueDate", false},
                                        {"txtTaxDate", false},
                                        {"cboOrderType", false},
                                        {"cboSendmode", false}});
}

TEST_F(SalesReturnWindow, LineChecksSayTheirMessage)
{
    struct Case {
        const char *what;
        int col;
        const char *text;
        const char *message;
    };
    const Case cases[] = {
        {"batch with letters", frmWOutBack::ProdNo, "1x", "订单批号必须是数值型"},
        {"unknown batch", frmWOutBack::ProdNo, "999", "该订单批号不存在，请重新输入！"},
        {"never shipped", frmWOutBack::ProdNo, "300",
         "不能对未出过货的订单批号退货，请重新输入订单批号！"},
        {"more than returnable", frmWOutBack::Qty, "11",
         "退货数量大于该出货单对应订单批号可退货数量！可退货数为：10"},
        {"quantity 0", frmWOutBack::Qty, "0", "退货数量应大于0！"},
        {"emptied place", frmWOutBack::Place, "", "输入储位不正确，请重新输入"},
        // The place is looked up by its name as it stands, its leading blank included.
        {"place named after a blank", frmWOutBack::Place, " 二号仓", ""},
    };
    execute(QStringLiteral("insert into t_wplace (F_PlaceID, F_PlaceName) values "
                           "('P2', ' 二号仓')"));
    open();
    for (const Case &c : cases) {
        addReturn(QStringLiteral("1"));
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, c.col, QString::fromUtf8(c.text));
        EXPECT_EQ(messages.texts(),
                  *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList())
            << c.what;
        click(Command::Null);
    }
}

// A line without its quantity and its place is refused for the quantity first, by the line
// button and by Enter in its last cell, and the cursor goes to the quantity.
TEST_F(SalesReturnWindow, AnIncompleteLineIsRefusedForItsQuantityBeforeItsPlace)
{
    const struct {
        const char *what;
        std::function<void()> ask;
        const char *message;
    } cases[] = {
        {"the line button",
         [&] {
             QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetaile")),
                               Qt::LeftButton);
         },
         "退货数量不能为空，请输入完整的记录后才可以新增"},
        {"Enter at the end",
         [&] {
             window->grid().setActiveCell(1, window->grid().maxCols());
             Q_EMIT window->grid().keyDown(Qt::Key_Return, {});
         },
         "出货退回数量不能为空"},
    };
    open();
    for (const auto &c : cases) {
        addReturn(QStringLiteral("1"));
        window->grid().setText(1, frmWOutBack::Qty, QString());
        window->grid().setText(1, frmWOutBack::Place, QString());
        messages.clear();
        c.ask();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_EQ(window->grid().maxRows(), 1) << c.what;
        EXPECT_EQ(window->grid().activeCol(), int(frmWOutBack::Qty)) << c.what;
        click(Command::Null);
    }
}

// A quantity refused as it is typed is emptied and the cursor stays on it, though Enter ended
// the entry.
TEST_F(SalesReturnWindow, ARefusedQuantityIsEmptiedAndKeepsTheCursor)
{
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        {"abc", "退货数量必须是数值型"},
        {"0", "退货数量应大于0！"},
        {"11", "退货数量大于该出货单对应订单批号可退货数量！可退货数为：10"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        addReturn(QStringLiteral("1"));
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::Qty, QString::fromUtf8(c.text));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window->grid().text(1, frmWOutBack::Qty), QString());
        EXPECT_EQ(window->grid().activeRow(), 1);
        EXPECT_EQ(window->grid().activeCol(), int(frmWOutBack::Qty));
        click(Command::Null);
    }
}

// A batch refused as it is typed is emptied and the cursor ends in the row's empty
// shipping-note cell, though Enter ended the entry.
TEST_F(SalesReturnWindow, ARefusedBatchLeavesTheCursorInTheShippingNoteCell)
{
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        {"1a", "订单批号必须是数值型"},
        {"300", "不能对未出过货的订单批号退货，请重新输入订单批号！"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        addReturn(QStringLiteral("1"));
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::ProdNo, QString::fromUtf8(c.text));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window->grid().text(1, frmWOutBack::ProdNo) + u'|' +
                      window->grid().text(1, frmWOutBack::OutNo),
                  QStringLiteral("|"));
        EXPECT_EQ(window->grid().activeRow() * 100 + window->grid().activeCol(),
                  100 + int(frmWOutBack::OutNo));
        click(Command::Null);
    }
}

// A refused batch closes the row's shipping-note cell, which takes no typing until a batch is
// accepted and offers the notes that shipped it.
TEST_F(SalesReturnWindow, ARefusedBatchClosesTheShippingNoteCellUntilABatchIsAccepted)
{
    const char *refused[] = {"1a", "999", "300"};
    open();
    addReturn(QStringLiteral("1"));
    qe::widgets::Grid &g = window->grid();
    for (const char *batch : refused) {
        SCOPED_TRACE(batch);
        qe::test::typeIntoCell(g, 1, frmWOutBack::ProdNo, QString::fromUtf8(batch));
        EXPECT_TRUE(g.isCellLocked(1, frmWOutBack::OutNo));
    }
    qe::test::typeIntoCell(g, 1, frmWOutBack::ProdNo, QStringLiteral("100"));
    EXPECT_FALSE(g.isCellLocked(1, frmWOutBack::OutNo));
    EXPECT_EQ(g.cells().formatAt(1, frmWOutBack::OutNo).items, QStringList{u"20240305001"_s});
}

TEST_F(SalesReturnWindow, ARefusedLineLeavesNoPartOfTheReturn)
{
    execute(QStringLiteral("create trigger refuse_return before insert on t_woutbacki for each row "
                           "signal sqlstate '45000' set message_text = '拒绝退货'"));
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    execute(QStringLiteral("drop trigger refuse_return"));
    EXPECT_EQ(count("T_WOutBackh") + count("t_woutbacki") + count("T_SItemNo"), 0);
    EXPECT_EQ(stock(), QStringLiteral("50"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
}

TEST_F(SalesReturnWindow, ThePrintListsTheReturnsOfThePeriodByCustomer)
{
    shell::Session::current().reportsPath = QStringLiteral(QE_REPORTS);
    execute(QStringLiteral("insert into T_SCompany (F_CompanyID, F_CompanyName) values ('1', "
                           "'泉尼克电子')"));
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    stockapp::FrmQueryWoutback print;
    ASSERT_TRUE(print.open());
    print.txtProdStat().setText(QStringLiteral("C01"));
    // The preview and close buttons are cmdprint and cmdquit.
    ASSERT_TRUE(print.findChild<QPushButton *>(QStringLiteral("cmdquit")));
    QTest::mouseClick(print.findChild<QPushButton *>(QStringLiteral("cmdprint")), Qt::LeftButton);
    QTemporaryDir folder;
    QString text;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *preview = qobject_cast<qe::report::FrmReports *>(w);
            preview && preview->isVisible()) {
            preview->exportPdf(folder.filePath(QStringLiteral("p.pdf")));
            text = qe::test::pdfText(folder.filePath(QStringLiteral("p.pdf")));
            preview->close();
        }
    for (const QString &shown :
         {QStringLiteral("客户C01"), QStringLiteral("面板"), QString::number(firstOfToday())})
        EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in " << text.toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// The return dates take in the whole of the last day: a return stored with a time of day on
// the end date is printed and counted; one of the next day is not.
TEST_F(SalesReturnWindow, ThePrintTakesInTheWholeOfItsLastDay)
{
    execute(u"insert into T_WOutBackh (F_OutbkNo, F_OutbkDate, F_CustNo) values "
            "(20240305001, '2024-03-05 00:00:00', 'C01'), "
            "(20240309001, '2024-03-09 15:30:00', 'C01'), "
            "(20240310001, '2024-03-10 00:00:00', 'C01')"_s);
    execute(u"insert into t_woutbacki (F_OutbkNo, F_No, F_ProdNo, F_ItemNo, F_OutbkQty, "
            "F_PlaceID, F_OutNo) values (20240305001, 1, 100, 'A1', 1, 'P1', 20240305001), "
            "(20240309001, 1, 100, 'A1', 2, 'P1', 20240305001), "
            "(20240310001, 1, 100, 'A1', 4, 'P1', 20240305001)"_s);
    stockapp::FrmQueryWoutback print;
    ASSERT_TRUE(print.open());
    print.datePicker(0).setValue(qe::OleDate::fromDate(QDate(2024, 3, 5)));
    print.datePicker(1).setValue(qe::OleDate::fromDate(QDate(2024, 3, 9)));
    QStringList printed;
    for (qe::db::Cursor c = qe::db::Connection::ofThread().exec(print.reportStatement());
         c.next();)
        printed << c.value(c.indexOf(u"F_OutbkNo"_s)).toString() + u'|' +
                       QString::number(c.value(c.indexOf(u"A"_s)).toDouble()) + u'|' +
                       QString::number(c.value(c.indexOf(u"Aa"_s)).toDouble());
    printed.sort();
    EXPECT_EQ(printed.join(u' ').toStdString(), "20240305001|3|3 20240309001|3|3");
}

TEST_F(SalesReturnWindow, ThePickerProposesWhatEachShippedLineCanStillReturn)
{
    if (!shell::WindowRegistry::instance().has(QStringLiteral("frmWoutbackByout")))
        shell::WindowRegistry::instance().add(QStringLiteral("frmWoutbackByout"),
                                              [] { return new stockapp::frmWoutbackByout; });
    open();
    click(Command::Add);
    window->setFieldText(QStringLiteral("txtCustNo"), QStringLiteral("C01"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdByWout")),
                      Qt::LeftButton);
    auto *picker = qobject_cast<stockapp::frmWoutbackByout *>(
        shell::WindowRegistry::instance().window(QStringLiteral("frmWoutbackByout")));
    ASSERT_TRUE(picker && picker->isVisible());
    picker->cmdConfirm_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你没有选择记录进行填充")});
    picker->cmdFind_Click();
    ASSERT_EQ(picker->list().maxRows(), 1);
    picker->cmdSelectAll_Click();
    picker->cmdConfirm_Click();
    EXPECT_FALSE(picker->isVisible());
    const qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(QStringList({g.text(1, frmWOutBack::ProdNo), g.text(1, frmWOutBack::OutNo),
                           g.text(1, frmWOutBack::ItemNo), g.text(1, frmWOutBack::Qty),
                           g.text(1, frmWOutBack::BaseLine)})
                  .join(u'|'),
              QStringLiteral("100|20240305001|A1|8|"));
    // The cursor waits on the place of the line brought last.
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(1, int(frmWOutBack::Place)));
    // The line the picker brings first in a window just opened is offered the places.
    EXPECT_TRUE(g.column(frmWOutBack::Place).format.items.contains(u"成品仓"_s));
}

TEST_F(SalesReturnWindow, SerialsThatCameBackGoIntoStockWithTheNote)
{
    if (!shell::WindowRegistry::instance().has(QStringLiteral("FrmABatchInput")))
        shell::WindowRegistry::instance().add(QStringLiteral("FrmABatchInput"),
                                              [] { return new stockapp::FrmABatchInput; });
    // A1 is kept by serial; two of its serials went out to the customer.
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 1"));
    execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_WhsCode, "
        "F_Status) values (81, 1, 'SN1', 'A1', '', 1), (82, 1, 'SN2', 'A1', '', 1)"));
    open();
    addReturn(QStringLiteral("2"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("有序列号批次物料,选择数量与需求不符，请核对")});
    EXPECT_EQ(count("T_WOutBackh"), 0);
    // A tracked line without a place is held to its picks all the same, before its own checks.
    const QString place = window->grid().text(1, frmWOutBack::Place);
    window->grid().setText(1, frmWOutBack::Place, QString());
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("有序列号批次物料,选择数量与需求不符，请核对")});
    window->grid().setText(1, frmWOutBack::Place, place);

    const auto openPicker = [&] {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBarCode")),
                          Qt::LeftButton);
        return qobject_cast<stockapp::FrmABatchInput *>(
            shell::WindowRegistry::instance().window(QStringLiteral("FrmABatchInput")));
    };
    stockapp::FrmABatchInput *picker = openPicker();
    ASSERT_TRUE(picker && picker->isVisible());
    ASSERT_EQ(picker->gridOibt().maxRows(), 1);
    EXPECT_EQ(picker->gridOibt().text(1, 4) + u'|' + picker->gridOibt().text(1, 6),
              QStringLiteral("P1|2"));
    picker->ProcessScan(QStringLiteral("SN1"));
    picker->ProcessScan(QStringLiteral("SN2"));
    EXPECT_TRUE(picker->CheckQuantities());
    picker->close();

    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const QString number = QString::number(firstOfToday());
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_SysSerial, ':', F_BaseEntry, ':', "
                                        "F_BaseNum, ':', F_BaseLinNum order by F_SysSerial) "
                                        "from t_ibt1")),
              QStringLiteral("81:frmWOutBack:%1:1,82:frmWOutBack:%1:1").arg(number));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_SysSerial, '@', F_WhsCode, '=', "
                                        "F_Quantity + 0 order by F_SysSerial) from t_oibt")),
              QStringLiteral("81@P1=1,82@P1=1"));
    // The saved note shows what came back per line, and is no longer modified.
    picker = openPicker();
    ASSERT_TRUE(picker && picker->isVisible());
    ASSERT_EQ(picker->gridOibt().maxRows(), 1);
    EXPECT_EQ(picker->gridOibt().text(1, 7) + u'|' + picker->gridOibt().text(1, 8),
              QStringLiteral("2|0"));
    picker->close();
    messages.clear();
    click(Command::Update);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("有维护批次或序列号，不允许修改")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// The picker writes the note date into every serial it takes in: a date that is no date
// stops the button with the conversion error, and no picker opens.
TEST_F(SalesReturnWindow, ANoteDateThatIsNoDateOpensNoPicker)
{
    if (!shell::WindowRegistry::instance().has(QStringLiteral("FrmABatchInput")))
        shell::WindowRegistry::instance().add(QStringLiteral("FrmABatchInput"),
                                              [] { return new stockapp::FrmABatchInput; });
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 1"));
    open();
    addReturn(QStringLiteral("2"));
    const auto pickerShown = [] {
        const QWidget *picker =
            shell::WindowRegistry::instance().window(QStringLiteral("FrmABatchInput"));
        return picker && picker->isVisible();
    };
    for (const char *date : {"abc", ""}) {
        SCOPED_TRACE(date);
        window->setFieldText(QStringLiteral("txtOutbkDate"), QString::fromLatin1(date));
        messages.clear();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBarCode")),
                          Qt::LeftButton);
        ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(messages.messages().first().title, QStringLiteral("Quennick软件"));
        EXPECT_FALSE(pickerShown());
    }
}

// With no note in the tree, a click on its root leaves Modify and Delete off, at the opening
// and after a cancel.
TEST_F(SalesReturnWindow, AClickOnTheRootOfAnEmptyTreeLeavesModifyAndDeleteOff)
{
    open();
    window->tree().selectNode(window->tree().node(1));
    window->TreeviewClick();
    EXPECT_EQ(usable(), QStringLiteral("AP"));

    addReturn(QStringLiteral("3"));
    click(Command::Null);
    window->tree().selectNode(window->tree().node(1));
    window->TreeviewClick();
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

// Another workstation deletes the return, or lowers its line, while this window still shows
// the return as it was; then this window deletes the whole return or its line. What is taken
// back from stock and from the orders is what the stored line holds at the delete: a line gone
// meanwhile takes back nothing more, a lowered one what it holds.
struct DeletedAfterCase {
    const char *name;
    bool wholeNote; // else the line
    QList<const char *> meanwhile;
};

class DeletedAfterAnotherChange : public SalesReturnWindow,
                                  public ::testing::WithParamInterface<DeletedAfterCase> {};

TEST_P(DeletedAfterAnotherChange, TakesBackWhatTheStoredLineHoldsNow)
{
    const DeletedAfterCase c = GetParam();
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    // Stock | the order line's shipped | the batch's returned | lines.
    const auto standing = [] {
        return scalarText(QStringLiteral(
                   "select concat_ws('|', (select F_StockQty + 0 from T_WStockQtyi), "
                   "(select F_OutQty + 0 from T_BOrderi where F_ProdNo = 100), "
                   "(select coalesce(F_Outbkqty, 0) + 0 from T_POrder where F_ProdNo = 100), "
                   "(select count(*) from t_woutbacki))"))
            .toStdString();
    };
    const std::string before = standing();
    ASSERT_EQ(before, "53|5|3|1");
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql));
    if (!c.wholeNote) {
        window->grid().setActiveCell(1, frmWOutBack::Remark);
        window->grid().setActiveCell(1, frmWOutBack::Qty);
    }
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(standing(), "50|8|0|0");
    EXPECT_EQ(count("T_WOutBackh"), 0);
}

const QList<const char *> returnDeletedMeanwhile = {
    "delete from t_woutbacki", "delete from T_WOutBackh",
    "update T_WStockQtyi set F_StockQty = 50", "update T_BOrderi set F_OutQty = 8",
    "update T_POrder set F_Outbkqty = 0"};
const QList<const char *> lineLoweredMeanwhile = {
    "update t_woutbacki set F_Outbkqty = 1", "update T_WStockQtyi set F_StockQty = 51",
    "update T_BOrderi set F_OutQty = 7", "update T_POrder set F_Outbkqty = 1"};

INSTANTIATE_TEST_SUITE_P(
    Delete, DeletedAfterAnotherChange,
    ::testing::Values(DeletedAfterCase{"ReturnAfterItWasDeleted", true, returnDeletedMeanwhile},
                      DeletedAfterCase{"ReturnAfterItsLineWasLowered", true, lineLoweredMeanwhile},
                      DeletedAfterCase{"LineAfterTheReturnWasDeleted", false,
                                       returnDeletedMeanwhile},
                      DeletedAfterCase{"LineAfterItWasLowered", false, lineLoweredMeanwhile}),
    [](const auto &info) { return std::string(info.param.name); });

// A return another workstation deleted while it was modified here stays deleted, with what it
// took back: the save stores none of its lines again and moves no stock; its header update
// finds no return and says so once, the window still modifying.
TEST_F(SalesReturnWindow, AModifyOfAReturnDeletedMeanwhileWritesNothing)
{
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    ASSERT_EQ(count("t_woutbacki"), 1);
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::Qty, QStringLiteral("2"));
    for (const char *sql : returnDeletedMeanwhile)
        execute(QString::fromUtf8(sql));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(count("t_woutbacki"), 0);
    EXPECT_EQ(count("T_WOutBackh"), 0);
    EXPECT_EQ(stock(), QStringLiteral("50"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("表头更新主表失败")});
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().title, QStringLiteral("提示"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// A modify's save opens the lines' batch, shipping note and place first, so after a save that
// stopped the user may move a stored line to another place: the next save writes the line
// there, its returned goods with it.
TEST_F(SalesReturnWindow, AStoredLineMovedToAnotherPlaceAfterAStoppedSaveIsWrittenThere)
{
    execute(QStringLiteral("insert into t_wplace (F_PlaceID, F_PlaceName) values ('P2', '二仓')"));
    execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                           "F_StockPrice, F_CurrencyID) values ('A1', 'P2', 20, 3, 'RMB')"));
    open();
    addReturn(QStringLiteral("3"));
    click(Command::Save);
    ASSERT_EQ(scalarText(QStringLiteral("select F_PlaceID from t_woutbacki")), u"P1"_s);
    click(Command::Update);
    // A refused quantity empties its cell; the save stops on it.
    qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::Qty, QStringLiteral("0"));
    click(Command::Save);
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Modifying);
    qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::Qty, QStringLiteral("3"));
    qe::test::typeIntoCell(window->grid(), 1, frmWOutBack::Place, QStringLiteral("二仓"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing)
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_PlaceID, ':', F_Outbkqty + 0) "
                                        "from t_woutbacki")),
              u"P2:3"_s);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_PlaceID, ':', F_StockQty + 0 "
                                        "order by F_PlaceID) from T_WStockQtyi")),
              u"P1:50,P2:23"_s);
}

// Another workstation deletes the first line of a return of two, and the second moves up to
// number 1, while this window still shows both; the user then deletes the first row. Its line
// is gone: nothing is written, and the grid shows the one line stored.
TEST_F(SalesReturnWindow, ALineDeleteWhoseLineWasGoneShowsTheLinesStored)
{
    execute(u"insert into T_WOutBackh (F_OutbkNo, F_OutbkDate, F_CustNo) values "
            "(20240306001, '2024-03-06', 'C01')"_s);
    execute(u"insert into t_woutbacki (F_OutbkNo, F_No, F_ProdNo, F_ItemNo, F_OutbkQty, "
            "F_PlaceID, F_OutNo, F_BaseCode, F_BaseLine) values "
            "(20240306001, 1, 100, 'A1', 2, 'P1', 20240305001, 20240305001, '1'), "
            "(20240306001, 2, 300, 'A1', 1, 'P1', 20240305001, 20240305001, '1')"_s);
    open();
    ASSERT_EQ(window->grid().maxRows(), 2);
    execute(u"delete from t_woutbacki where F_No = 1"_s);
    execute(u"update t_woutbacki set F_No = 1 where F_No = 2"_s);
    // Stock | orders | batches | return headers | return lines | receivables.
    const auto standing = [] {
        return scalarText(QStringLiteral(
                   "select concat_ws('|', (select F_StockQty + 0 from T_WStockQtyi), "
                   "(select group_concat(F_OutQty + 0, '/', F_BKQty + 0 order by F_ProdNo) from "
                   "T_BOrderi), (select group_concat(F_OutQty + 0, '/', "
                   "coalesce(F_Outbkqty, 0) + 0 order by F_ProdNo) from T_POrder), "
                   "(select count(*) from T_WOutBackh), (select group_concat(F_No, ':', "
                   "F_ProdNo, '=', F_OutbkQty + 0) from t_woutbacki), "
                   "(select count(*) from T_FShouldReceivei))"))
            .toStdString();
    };
    const std::string before = standing();
    window->grid().setActiveCell(1, frmWOutBack::Remark);
    window->grid().setActiveCell(1, frmWOutBack::Qty);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(standing(), before);
    ASSERT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, frmWOutBack::ProdNo), u"300"_s);
    EXPECT_EQ(window->fieldText(u"txtOutbkno"_s), u"20240306001"_s);
}

// Batch 100 went out on two notes, so a return holds two lines of the same batch and item:
// line 1 returns 3 from the March 5 note, line 2 returns 2 from the March 6 note. Another
// workstation then changes the stored lines while this window still shows both.
class ReturnOfABatchShippedTwice : public SalesReturnWindow {
protected:
    void SetUp() override
    {
        SalesReturnWindow::SetUp();
        execute(QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo) values "
                               "(20240306001, '2024-03-06', 'C01')"));
        execute(QStringLiteral(
            "insert into t_wouti (F_OutNo, F_No, F_ProdNo, F_ItemNo, F_OutQty, F_OutbkQty, "
            "F_PlaceID, F_BaseCode, F_BaseLine) values (20240306001, 1, 100, 'A1', 5, 0, 'P1', "
            "9, '1')"));
        open();
        addReturn(QStringLiteral("3"));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetaile")), Qt::LeftButton);
        qe::test::typeIntoCell(window->grid(), 2, frmWOutBack::ProdNo, QStringLiteral("100"));
        qe::test::typeIntoCell(window->grid(), 2, frmWOutBack::OutNo,
                               QStringLiteral("20240306001"));
        qe::test::typeIntoCell(window->grid(), 2, frmWOutBack::Qty, QStringLiteral("2"));
        click(Command::Save);
        ASSERT_EQ(standing(), "1:20240305001:3,2:20240306001:2|55");
        messages.clear();
    }
    // The stored lines (number:shipping note:quantity) | the place's stock.
    static std::string standing()
    {
        return scalarText(QStringLiteral(
                   "select concat_ws('|', (select group_concat(F_No, ':', F_OutNo, ':', "
                   "F_Outbkqty + 0 order by F_No) from t_woutbacki), "
                   "(select F_StockQty + 0 from T_WStockQtyi))"))
            .toStdString();
    }
};

// Another workstation deleted line 1, and line 2 moved up into number 1: the line this window
// deletes in row 1 is the March 5 line it shows, which is gone, not the March 6 line now stored
// under that number.
TEST_F(ReturnOfABatchShippedTwice, ALineDeleteLeavesTheLineThatMovedUpIntoItsNumber)
{
    execute(QStringLiteral("delete from t_woutbacki where F_No = 1"));
    execute(QStringLiteral("update t_woutbacki set F_No = 1 where F_No = 2"));
    window->grid().setActiveCell(1, frmWOutBack::Remark);
    window->grid().setActiveCell(1, frmWOutBack::Qty);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(standing(), "1:20240306001:2|55");
    EXPECT_EQ(count("T_WOutBackh"), 1);
}

// A line is deleted whatever the other lines hold: another line whose place has left the place
// table (its place cell shows empty) does not stop the delete of the line chosen.
TEST_F(ReturnOfABatchShippedTwice, ALineIsDeletedWhateverTheOtherLinesHold)
{
    execute(QStringLiteral("update t_woutbacki set F_PlaceID = 'GONE' where F_No = 2"));
    window->TreeviewClick();
    ASSERT_TRUE(window->grid().text(2, frmWOutBack::Place).isEmpty());
    window->grid().setActiveCell(1, frmWOutBack::Remark);
    window->grid().setActiveCell(1, frmWOutBack::Qty);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(standing(), "1:20240306001:2|52") << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->grid().maxRows(), 1);
}

// After a line's delete the next Delete takes the whole note again, until the cursor moves:
// showing the lines left moves the cursor to the first row, which is no move of the user's.
TEST_F(ReturnOfABatchShippedTwice, AfterALineDeleteTheNextDeleteAsksForTheWholeNote)
{
    window->grid().setActiveCell(2, frmWOutBack::Remark);
    window->grid().setActiveCell(2, frmWOutBack::Qty);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(standing(), "1:20240305001:3|53") << messages.texts().join(u'|').toStdString();
    messages.clear();
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_TRUE(messages.texts().value(0).startsWith(u"注意！删除该出货退回单："_s))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(standing(), "1:20240305001:3|53");
}

// Cancel leaves what the next Delete takes as it was: the active line once a cell of the lines
// was left while modifying, else the whole note.
TEST_F(ReturnOfABatchShippedTwice, CancelLeavesWhatTheNextDeleteTakes)
{
    const struct {
        bool cellLeft;
        const char *question;
    } cases[] = {{true, "注意！你正在删除第 "}, {false, "注意！删除该出货退回单："}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cellLeft);
        click(Command::Update);
        if (c.cellLeft) {
            window->grid().setActiveCell(2, frmWOutBack::Remark);
            window->grid().setActiveCell(2, frmWOutBack::Qty);
        }
        click(Command::Null);
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Delete);
        EXPECT_TRUE(messages.texts().value(0).startsWith(QString::fromUtf8(c.question)))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(standing(), "1:20240305001:3,2:20240306001:2|55");
    }
}

// A modified row is written over its stored line only while that line is still the row's: a
// line another workstation deleted meanwhile is not stored again, and the line that moved up
// into the row's number keeps what it holds. The save writes nothing, says so, and the window
// shows the return as it is stored now.
struct ModifiedAfterCase {
    const char *name;
    QList<const char *> meanwhile;
    int row; // the row whose quantity is changed
    const char *standing;
};

class ModifiedAfterAnotherChange : public ReturnOfABatchShippedTwice,
                                   public ::testing::WithParamInterface<ModifiedAfterCase> {};

TEST_P(ModifiedAfterAnotherChange, WritesNothingOverALineNoLongerTheRows)
{
    const ModifiedAfterCase c = GetParam();
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql));
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), c.row, frmWOutBack::Qty, QStringLiteral("1"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(standing(), c.standing);
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromUtf8("本单的明细已被其他用户修改，本次操作没有完成，"
                                            "请按本单现在的内容重新操作！")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->grid().maxRows(), 1) << "the return's one line as stored";
}

INSTANTIATE_TEST_SUITE_P(
    Modify, ModifiedAfterAnotherChange,
    ::testing::Values(
        ModifiedAfterCase{"AfterAnEarlierLineWentAndTheNextMovedUp",
                          {"delete from t_woutbacki where F_No = 1",
                           "update t_woutbacki set F_No = 1 where F_No = 2"},
                          1, "1:20240306001:2|55"},
        ModifiedAfterCase{"AfterTheChangedLineWent",
                          {"delete from t_woutbacki where F_No = 2"}, 2,
                          "1:20240305001:3|55"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
