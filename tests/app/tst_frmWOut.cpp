#include "app/shell/WindowRegistry.h"
#include "app/warehouse/FrmABatchOutput.h"
#include "app/warehouse/FrmQueryWout2.h"
#include "app/warehouse/frmWOut.h"
#include "app/warehouse/frmWoutByorder.h"
#include "platform/report/FrmReports.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"
#include "tests/support/Workstations.h"
#include "tests/support/RunRights.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using stockapp::frmWOut;
using toolbar::Command;

namespace {

class ShippingWindow : public qe::test::DocumentWindowTest<frmWOut> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables(
            {"T_WOuth",      "t_wouti",           "T_SItemNo",         "T_SModule",   "T_SRight",
             "T_SLog",       "T_SUser",           "T_BCustom",         "T_SSendMode", "T_SCurrency",
             "T_POrder",     "T_BOrderh",         "T_BOrderi",         "T_EItem",     "t_wplace",
             "T_WStockQtyi", "T_FShouldReceiveh", "T_FShouldReceivei", "t_woutbacki", "t_ibt1",
             "t_oibt",       "T_WOutBackh",       "t_dataright"});
        qe::test::signInAsZhang();
        qe::test::grantWindow(QStringLiteral("Wap004"), QStringLiteral("销售交货"),
                              QStringLiteral("frmWOut"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_PrintRight")});
        // Customer C01 ships by truck to one address in RMB; batch 100 of sales order 9 orders
        // 10 of A1 with 2 spare, batch 200 of sales order 7 orders 5; A1 has 100 at place P1,
        // costed 3 RMB.
        execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_SendMode, "
                               "F_GoodsAddr1, F_CurrencyID) values ('C01', '华东', '汽运', "
                               "'上海路1号', 'RMB')"));
        execute(QStringLiteral("insert into T_SSendMode (F_SendMode) values ('汽运')"));
        execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, "
                               "F_CurrencyWhetherNational) values ('RMB', 1)"));
        execute(QStringLiteral(
            "insert into T_POrder (F_ProdNo, F_OrderNO, F_CustNo, F_ItemNo, F_COrderNO, F_OrdQty, "
            "F_BalQty) values (100, 9, 'C01', 'A1', 'PO-1', 10, 12), "
            "(200, 7, 'C01', 'A1', 'PO-2', 5, 5)"));
        execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_CustNo) values (9, 'C01'), "
                               "(7, 'C01')"));
        execute(QStringLiteral(
            "insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_ItemNo, F_Currency, F_Price, "
            "F_OrdQty, F_BKQty) values (9, '1', 100, 'A1', 'RMB', 10, 10, 2), "
            "(7, '1', 200, 'A1', 'RMB', 10, 5, 0)"));
        execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, "
                               "F_PlaceID) values ('A1', '面板', '15寸', '片', 'P1')"));
        execute(QStringLiteral("insert into t_wplace (F_PlaceID, F_PlaceName) values "
                               "('P1', '成品仓')"));
        execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                               "F_StockPrice, F_CurrencyID) values ('A1', 'P1', 100, 3, 'RMB')"));
    }
    // Starts a note for C01 with one line per (batch, quantity), typed as a clerk types them.
    void addWithLines(const QList<std::pair<QString, QString>> &lines)
    {
        click(Command::Add);
        window->setFieldText(QStringLiteral("txtCustNo"), QStringLiteral("C01"));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetaile")), Qt::LeftButton);
            qe::test::typeIntoCell(window->grid(), int(i + 1), frmWOut::ProdNo, lines[i].first);
            qe::test::typeIntoCell(window->grid(), int(i + 1), frmWOut::OutQty, lines[i].second);
        }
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

TEST_F(ShippingWindow, ASavedNoteIsStoredWithItsPostingCounterAndStockCost)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无出货单记录"));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    const qint64 number = firstOfToday();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOutNo")), QString::number(number));
    EXPECT_EQ(window->fieldText(QStringLiteral("lblCustName")), QStringLiteral("华东"));
    EXPECT_EQ(window->fieldText(QStringLiteral("cboSendmode")), QStringLiteral("汽运"));
    // The batch fills its line: item, customer order, default place, sales-order line.
    const qe::widgets::Grid &g = window->grid();
    EXPECT_EQ(QStringList({g.text(1, frmWOut::ItemNo), g.text(1, frmWOut::ItemName),
                           g.text(1, frmWOut::COrderNo), g.text(1, frmWOut::Place),
                           g.text(1, frmWOut::BaseCode), g.text(1, frmWOut::BaseLine)})
                  .join(u'|'),
              QStringLiteral("A1|面板|PO-1|成品仓|9|1"));
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_OutNo, ':', F_CustNo, ':', F_SendMode, "
                                        "':', F_Tabler) from T_WOuth")),
              QStringLiteral("%1:C01:汽运:zhang").arg(number));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_No, ':', F_ProdNo, ':', F_OutQty, ':', "
                                        "F_PlaceID, ':', F_StockPrice, F_StockCurrency) "
                                        "from t_wouti")),
              QStringLiteral("1:100:4:P1:3RMB"));
    EXPECT_EQ(stock(), QStringLiteral("96"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                        "'t_wouth'")),
              QString::number(number));
    EXPECT_EQ(count("T_FShouldReceivei"), 1);
    // The stored note is shown and selected in the rebuilt tree.
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);

    // The next note of the day takes the counter's next number.
    click(Command::Add);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOutNo")), QString::number(number + 1));
    click(Command::Null);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOutNo")), QString::number(number));
}

// The note date reads only as a date: a box that holds none stops the save with the
// type-mismatch message, nothing is stored, and the note stays as typed.
TEST_F(ShippingWindow, ANoteDateThatIsNoDateStopsTheSaveAndSaysSo)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    for (const char *date : {"", "   ", "2024-02-30"}) {
        SCOPED_TRACE(date);
        window->setFieldText(QStringLiteral("txtOutDate"), QString::fromLatin1(date));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")});
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
        EXPECT_EQ(count("T_WOuth") + count("t_wouti"), 0);
        EXPECT_EQ(window->grid().maxRows(), 1);
    }
}

// The note date shows in the workstation's short date form, at Add and with the stored note,
// and the save reads the day back from that text.
TEST_F(ShippingWindow, TheNoteDateShowsInTheWorkstationsShortFormAndIsReadBack)
{
    const QDate today = QDate::fromString(scalarText(QStringLiteral("select curdate()")),
                                          Qt::ISODate);
    int saved = 0;
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const QString shown = workstation.toString(today, QLocale::ShortFormat);
        open();
        addWithLines({{QStringLiteral("100"), QStringLiteral("1")}});
        EXPECT_EQ(window->fieldText(QStringLiteral("txtOutDate")), shown);
        click(Command::Save);
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WOuth "
                                            "where date(F_OutDate) = curdate()")),
                  QString::number(++saved))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->fieldText(QStringLiteral("txtOutDate")), shown);
        close();
    });
}

// The document and posting dates are kept as typed in the workstation's short form or as
// yyyy-mm-dd, on a Chinese and on a US workstation alike.
TEST_F(ShippingWindow, TheDocumentAndPostingDatesAreStoredAsTypedInEitherForm)
{
    const QDate due(2026, 3, 5);
    const QDate posted(2026, 3, 6);
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        open();
        addWithLines({{QStringLiteral("100"), QStringLiteral("1")}});
        window->setFieldText(QStringLiteral("txtDueDate"),
                             workstation.toString(due, QLocale::ShortFormat));
        window->setFieldText(QStringLiteral("txtTaxDate"), posted.toString(Qt::ISODate));
        click(Command::Save);
        EXPECT_EQ(scalarText(QStringLiteral("select concat(date(F_DueDate), '|', "
                                            "date(F_TaxDate)) from T_WOuth "
                                            "order by F_OutNo desc limit 1")),
                  QStringLiteral("2026-03-05|2026-03-06"))
            << messages.texts().join(u'|').toStdString();
        close();
    });
}

// A note whose date carries a time of day keeps it through a modify saved as shown, and its
// delete finds it under that date and removes it.
TEST_F(ShippingWindow, ANoteLeftAsShownKeepsItsDateAndTime)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("1")}});
    click(Command::Save);
    execute(QStringLiteral("update T_WOuth set F_OutDate = concat(curdate(), ' 10:20:30')"));
    window->TreeviewClick();
    click(Command::Update);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select F_OutDate = concat(curdate(), ' 10:20:30') "
                                        "from T_WOuth")),
              QStringLiteral("1"));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(count("T_WOuth") + count("t_wouti"), 0)
        << messages.texts().join(u'|').toStdString();
}

// Enter moves on from the customer, the delivery address and mode, the date and the number
// only; the other header fields keep their Enter.
TEST_F(ShippingWindow, EnterMovesOnOnlyFromTheFiveFieldsThatTakeIt)
{
    open();
    click(Command::Add);
    qe::test::expectEnterPath(*window, {{"txtCustNo", true},
                                        {"cboSendmode", true},
                                        {"txtOutDate", true},
                                        {"txtOutNo", true},
                                        {"txtDueDate", false},
                                        {"txtTaxDate", false},
                                        {"CboOrderType", false}});
}

// Query and Refresh stand on the toolbar and stay off, while viewing and while a note is entered.
TEST_F(ShippingWindow, QueryAndRefreshStayOff)
{
    open();
    for (const bool adding : {false, true}) {
        SCOPED_TRACE(adding ? "adding" : "viewing");
        if (adding)
            click(Command::Add);
        qe::test::expectQueryAndRefreshShownOff(window->bar());
    }
}

// Add offers the delivery modes as they stand then, none chosen: one added meanwhile is there.
TEST_F(ShippingWindow, AddOffersTheDeliveryModesAsTheyStandThen)
{
    open();
    execute(QStringLiteral("insert into T_SSendMode (F_SendMode) values ('空运')"));
    click(Command::Add);
    auto *modes = qobject_cast<QComboBox *>(window->field(QStringLiteral("cboSendmode")));
    ASSERT_NE(modes, nullptr);
    QStringList items;
    for (int i = 0; i < modes->count(); ++i)
        items << modes->itemText(i);
    items.sort();
    EXPECT_EQ(items, (QStringList{QStringLiteral("汽运"), QStringLiteral("空运")}));
    EXPECT_EQ(modes->currentIndex(), -1);
}

// The customer finder is on only while a new note's customer is chosen: off while a note is
// shown, modified, after its save and after a cancel.
TEST_F(ShippingWindow, TheCustomerFinderIsOnOnlyWhileANoteIsAdded)
{
    open();
    const auto finderOn = [this] {
        const QAction *finder = window->findChild<QAction *>(QStringLiteral("cmdQueryBCust"));
        return finder && finder->isEnabled();
    };
    EXPECT_FALSE(finderOn()) << "empty window";
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    EXPECT_TRUE(finderOn()) << "adding";
    click(Command::Save);
    EXPECT_FALSE(finderOn()) << "saved note shown";
    click(Command::Update);
    EXPECT_FALSE(finderOn()) << "modifying";
    click(Command::Null);
    EXPECT_FALSE(finderOn()) << "cancelled";
}

// Print shows the panel of the four prints over the window, moving none of the lines'
// controls; each print without its report right says so and hides the panel.
TEST_F(ShippingWindow, ThePrintPanelLiesOverTheWindowAndEachPrintAsksItsRight)
{
    open();
    window->resize(1100, 700);
    window->show();
    QCoreApplication::processEvents();
    const QRect lines = window->grid().geometry();
    for (const char *print : {"Command1", "Command2", "Command3", "Command4"}) {
        SCOPED_TRACE(print);
        click(Command::Print);
        QCoreApplication::processEvents();
        QWidget *panel = window->printPanel();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(window->grid().geometry(), lines);
        messages.clear();
        panel->findChild<QPushButton *>(QString::fromLatin1(print))->click();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本报表的权限！")});
        EXPECT_FALSE(panel->isVisible());
    }
}

TEST_F(ShippingWindow, ALineRefusedAtTheSaveLeavesNoPartOfTheNote)
{
    // The second line's posting fails in the database, after the header and the first line.
    execute(QStringLiteral(
        "create trigger refuse_batch_200 before insert on t_wouti for each row "
        "if new.F_ProdNo = 200 then signal sqlstate '45000' set message_text = '拒绝批号200'; "
        "end if"));
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")},
                  {QStringLiteral("200"), QStringLiteral("3")}});
    messages.clear();
    click(Command::Save);
    execute(QStringLiteral("drop trigger refuse_batch_200"));
    EXPECT_TRUE(messages.texts().join(u'|').contains(QStringLiteral("拒绝批号200")))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(count("T_WOuth") + count("t_wouti") + count("T_SItemNo") + count("T_FShouldReceivei"),
              0);
    EXPECT_EQ(stock(), QStringLiteral("100"));
    // The window stays in its edit, so the clerk can correct and save again.
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    click(Command::Save);
    EXPECT_EQ(count("t_wouti"), 2);
    EXPECT_EQ(stock(), QStringLiteral("93"));
}

// A line ships from the place whose name is its place cell's text as it stands: a place named
// with a leading blank is that place, not the one named without it.
TEST_F(ShippingWindow, ALineShipsFromThePlaceNamedByItsCellAsItStands)
{
    execute(QStringLiteral("insert into t_wplace (F_PlaceID, F_PlaceName) values "
                           "('P2', ' 二号仓'), ('P3', '二号仓')"));
    execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                           "F_StockPrice, F_CurrencyID) values ('A1', 'P2', 50, 3, 'RMB')"));
    const struct {
        const char *place, *stored, *stock;
    } cases[] = {{"成品仓", "P1", "P1 96|P2 50"}, {" 二号仓", "P2", "P1 96|P2 46"}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.place);
        addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, frmWOut::Place, QString::fromUtf8(c.place));
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select F_PlaceID from t_wouti order by F_OutNo desc "
                                            "limit 1")),
                  QString::fromUtf8(c.stored));
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_PlaceID, ' ', F_StockQty "
                                            "order by F_PlaceID separator '|') "
                                            "from T_WStockQtyi")),
                  QString::fromUtf8(c.stock));
    }
}

TEST_F(ShippingWindow, LineEntryChecksSayTheirMessageAndEmptyTheCell)
{
    struct Case {
        const char *what;
        int col;
        const char *text;
        const char *message;
        bool emptied;
    };
    const Case cases[] = {
        {"batch with letters", frmWOut::ProdNo, "1a", "订单批号必须是数值型", true},
        {"unknown batch", frmWOut::ProdNo, "999", "该订单批号不存在或还没有终审，请重新输入！",
         true},
        {"more than the place holds", frmWOut::OutQty, "101",
         "出货数大于该储位上的最大可出货数,该储位上的最大可出货数量为 100", true},
        {"more than the batch owes", frmWOut::OutQty, "11",
         "出货数量超出还需出货数，还需出货数量为：10", true},
        {"spare not a number", frmWOut::Spare, "x", "备品数应为数值型", true},
        {"more spare than owed", frmWOut::Spare, "3",
         "备品用量超出还需出的备品数，还需出的备品数为：2", true},
    };
    open();
    for (const Case &c : cases) {
        addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, c.col, QString::fromUtf8(c.text));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_EQ(window->grid().text(1, c.col).isEmpty(), c.emptied) << c.what;
        click(Command::Null);
    }
    // A second line of the same batch is refused.
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetaile")), Qt::LeftButton);
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 2, frmWOut::ProdNo, QStringLiteral("100"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("有重复的订单批号和销售记录，请检测!")});
    EXPECT_TRUE(window->grid().text(2, frmWOut::ProdNo).isEmpty());
}

// A cell refused as it is typed keeps the cursor, though Enter ended the entry; a refusal that
// empties the shipped and then the spare quantity leaves it on the spare one.
TEST_F(ShippingWindow, ARefusedCellKeepsTheCursor)
{
    const struct {
        int col;
        const char *text;
        int cursorCol;
    } cases[] = {{frmWOut::ProdNo, "1a", frmWOut::ProdNo},
                 {frmWOut::OutQty, "101", frmWOut::Spare},
                 {frmWOut::Spare, "x", frmWOut::Spare}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
        qe::test::typeIntoCell(window->grid(), 1, c.col, QString::fromUtf8(c.text));
        EXPECT_EQ(window->grid().text(1, c.col), QString());
        EXPECT_EQ(window->grid().activeRow(), 1);
        EXPECT_EQ(window->grid().activeCol(), c.cursorCol);
        click(Command::Null);
    }
}

// A spare quantity on a row that names neither a batch nor a sales order: the stock check and
// the spare-owed check each read the sales order as a number, stop with the conversion error,
// and the quantity stays for the clerk to correct.
TEST_F(ShippingWindow, ASpareOnARowWithoutBatchOrSalesOrderStopsWithTheConversionError)
{
    open();
    addWithLines({});
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAddDetaile")), Qt::LeftButton);
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, frmWOut::Spare, QStringLiteral("3"));
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("类型不匹配")));
    EXPECT_EQ(messages.messages().first().title, QStringLiteral("Quennick软件"));
    EXPECT_EQ(window->grid().text(1, frmWOut::Spare), QStringLiteral("3"));
}

TEST_F(ShippingWindow, DeletingTheNoteGivesItsPostingBackAndTheDayCounterFalls)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")},
                  {QStringLiteral("200"), QStringLiteral("2")}});
    click(Command::Save);
    ASSERT_EQ(count("t_wouti"), 2);
    ASSERT_EQ(stock(), QStringLiteral("94"));

    // One line first: the other is numbered 1.
    window->grid().setActiveCell(1, frmWOut::Remark);
    window->grid().setActiveCell(1, frmWOut::OutQty);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_No, ':', F_ProdNo) from t_wouti")),
              QStringLiteral("1:200"));
    EXPECT_EQ(stock(), QStringLiteral("98"));

    // Then the whole note: the header and the day's counter go with it.
    window->tree().selectNode(window->tree().node(3));
    window->TreeviewClick();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(count("T_WOuth") + count("t_wouti") + count("T_SItemNo"), 0);
    EXPECT_EQ(stock(), QStringLiteral("100"));
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无出货单存在！"));
}

// A workstation saving the note holds its header while it rewrites the lines: the whole
// delete waits for the header before it reads the lines, then gives back every line as that
// save left it, with no error between the two.
TEST_F(ShippingWindow, AWholeDeleteWaitsForASaveHoldingTheNote)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    ASSERT_EQ(count("t_wouti"), 1);
    const QString number = window->fieldText(QStringLiteral("txtOutNo"));
    window->tree().selectNode(window->tree().node(3));
    window->TreeviewClick();
    const qint64 self = qe::test::threadConnectionId();
    std::promise<void> holding;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(QStringLiteral("start transaction")));
        EXPECT_TRUE(w.run(
            QStringLiteral("select 1 from t_wouth where F_OutNo = %1 for update").arg(number)));
        holding.set_value();
        EXPECT_TRUE(w.waitUntilRunning(
            self, QStringLiteral("info like '%for update%' or info like 'delete%'")));
        QString error;
        EXPECT_TRUE(w.run(
            QStringLiteral("update t_wouti set F_Remark = 'x' where F_OutNo = %1").arg(number),
            &error))
            << error.toStdString();
        EXPECT_TRUE(w.run(QStringLiteral("commit")));
    });
    holding.get_future().wait();
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    other.join();
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(count("T_WOuth") + count("t_wouti"), 0);
    EXPECT_EQ(stock(), QStringLiteral("100"));
}

TEST_F(ShippingWindow, DeletingTheOnlyLineTakesTheHeaderAndCounterAlong)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    ASSERT_EQ(count("T_WOuth"), 1);
    window->grid().setActiveCell(1, frmWOut::Remark);
    window->grid().setActiveCell(1, frmWOut::OutQty);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(count("T_WOuth") + count("t_wouti") + count("T_SItemNo"), 0);
    EXPECT_EQ(stock(), QStringLiteral("100"));
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无出货单存在！"));
}

// A line shows its batch's item; a line stored with another item than the batch names now is
// still the row's, and its delete takes it with its header.
TEST_F(ShippingWindow, ALineWhoseBatchNamesAnotherItemNowIsDeleted)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    execute(QStringLiteral("update T_POrder set F_ItemNo = 'A2' where F_ProdNo = 100"));
    window->TreeviewClick();
    ASSERT_EQ(window->grid().text(1, frmWOut::ItemNo), QStringLiteral("A2"));
    window->grid().setActiveCell(1, frmWOut::Remark);
    window->grid().setActiveCell(1, frmWOut::OutQty);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(count("T_WOuth") + count("t_wouti"), 0) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stock(), QStringLiteral("100"));
}

// A line is deleted whatever the other lines hold: another line whose place has left the place
// table (its place cell shows empty) does not stop the delete of the line chosen.
TEST_F(ShippingWindow, ALineIsDeletedWhateverTheOtherLinesHold)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")},
                  {QStringLiteral("200"), QStringLiteral("2")}});
    click(Command::Save);
    ASSERT_EQ(stock(), QStringLiteral("94"));
    execute(QStringLiteral("update t_wouti set F_PlaceID = 'GONE' where F_ProdNo = 200"));
    window->tree().selectNode(window->tree().node(3));
    window->TreeviewClick();
    ASSERT_TRUE(window->grid().text(2, frmWOut::Place).isEmpty());

    window->grid().setActiveCell(1, frmWOut::Remark);
    window->grid().setActiveCell(1, frmWOut::OutQty);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_No, ':', F_ProdNo order by F_No) "
                                        "from t_wouti")),
              QStringLiteral("1:200"));
    EXPECT_EQ(stock(), QStringLiteral("98"));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

// After a line's delete the next Delete takes the whole note again, until the cursor moves.
TEST_F(ShippingWindow, AfterALineDeleteTheNextDeleteAsksForTheWholeNote)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")},
                  {QStringLiteral("200"), QStringLiteral("2")}});
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    window->grid().setActiveCell(1, frmWOut::Remark);
    window->grid().setActiveCell(1, frmWOut::OutQty);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(window->grid().maxRows(), 1) << messages.texts().join(u'|').toStdString();
    messages.clear();
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_TRUE(messages.texts().value(0).startsWith(QStringLiteral("注意！你正在执行出货单号为")))
        << messages.texts().join(u'|').toStdString();
}

// Cancel rebuilds the tree; with no note to show its root keeps the text it was built with.
TEST_F(ShippingWindow, CancelWithNoNoteLeavesTheRebuiltRootAsItReads)
{
    open();
    ASSERT_EQ(window->tree().node(1)->text(0), QStringLiteral("无出货单记录"));
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Null);
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("最近12个月的出货单"));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

// Cancel shows the newest note; one stored without lines goes with its day counter, and the
// note before it is shown.
TEST_F(ShippingWindow, CancelTakesAwayTheNewestNoteLeftWithoutLines)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo) values "
                           "(%1, curdate(), 'C01')")
                .arg(number + 1));
    execute(QStringLiteral("update T_SItemNo set F_No = %1 where F_TableName = 't_wouth'")
                .arg(number + 1));
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select group_concat(F_OutNo) from "
                                        "T_WOuth), '|', (select F_No from T_SItemNo where "
                                        "F_TableName = 't_wouth'))")),
              QStringLiteral("%1|%1").arg(number))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOutNo")), QString::number(number));
    EXPECT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));
}

// Cancel's delete of the newest note left without lines looks for its lines again, under
// lock: a line another workstation stores under it meanwhile keeps the note with the line,
// shown as it stands; a line stored under an older note leaves the lineless one to go.
TEST_F(ShippingWindow, CancelKeepsALinelessNoteThatAnotherWorkstationGivesALine)
{
    struct Case {
        const char *name;
        qint64 lineUnder; // the note the other workstation stores a line under
        bool kept;        // the lineless note stays, shown with that line
    };
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    const qint64 saved = firstOfToday();
    const Case cases[] = {
        {"a line under the older note", saved, false},
        {"a line under the lineless note", saved + 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::storeHeaderWithoutLines(QStringLiteral("T_WOuth"), QStringLiteral("F_OutNo"),
                                          saved, saved + 1, QStringLiteral("t_wouth"));
        const qint64 lines = scalarText(QStringLiteral("select count(*) from t_wouti where "
                                                       "F_OutNo = %1")
                                            .arg(c.lineUnder))
                                 .toLongLong();
        click(Command::Add);
        qe::test::whileAnotherCommits(
            {QStringLiteral("insert into t_wouti (F_OutNo, F_No, F_ItemNo) values (%1, %2, 'X')")
                 .arg(c.lineUnder)
                 .arg(lines + 1)},
            [&] { click(Command::Null); });
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_OutNo order by F_OutNo) "
                                            "from T_WOuth")),
                  c.kept ? QStringLiteral("%1,%2").arg(saved).arg(saved + 1)
                         : QString::number(saved))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_wouti where F_OutNo = %1")
                                 .arg(c.lineUnder)),
                  QString::number(lines + 1));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtOutNo")),
                  QString::number(c.kept ? saved + 1 : saved));
        if (c.kept) {
            EXPECT_EQ(window->grid().maxRows(), 1);
        }
    }
}

// Cancel shows the newest stored note only to a user who may see it: one of a customer the
// user's customer data rights leave out leaves the window empty, and stays, lines or none.
TEST_F(ShippingWindow, CancelLeavesTheWindowEmptyWhenTheNewestNoteIsOfAHiddenCustomer)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    const qint64 saved = firstOfToday();
    execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values ('C02', '华南')"));
    execute(QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo) values "
                           "(%1, curdate(), 'C02')")
                .arg(saved + 1));
    execute(QStringLiteral("insert into t_dataright (F_ModuleID, F_UserID, F_RightID) values "
                           "('C', 'U1', 'C01')"));
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOutNo")), QString());
    EXPECT_EQ(window->fieldText(QStringLiteral("txtCustNo")), QString());
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_OutNo order by F_OutNo) "
                                        "from T_WOuth")),
              QStringLiteral("%1,%2").arg(saved).arg(saved + 1))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

// A delete shows the newest stored note afterwards only to a user who may see it: one of a
// customer the user's customer data rights leave out leaves the window empty, and stays.
TEST_F(ShippingWindow, ADeleteLeavesTheWindowEmptyWhenTheNewestNoteIsOfAHiddenCustomer)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    addWithLines({{QStringLiteral("200"), QStringLiteral("2")}});
    click(Command::Save);
    const qint64 first = firstOfToday();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtOutNo")), QString::number(first + 1))
        << messages.texts().join(u'|').toStdString();
    execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values ('C02', '华南')"));
    execute(QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo) values "
                           "(%1, curdate(), 'C02')")
                .arg(first + 2));
    execute(QStringLiteral("insert into t_dataright (F_ModuleID, F_UserID, F_RightID) values "
                           "('C', 'U1', 'C01')"));
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_OutNo order by F_OutNo) "
                                        "from T_WOuth")),
              QStringLiteral("%1,%2").arg(first).arg(first + 2))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOutNo")), QString());
    EXPECT_EQ(window->fieldText(QStringLiteral("txtCustNo")), QString());
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

// The text of the preview a print window's button opens, blanks taken out.
QString printedBy(QWidget &printWindow)
{
    QList<qe::report::FrmReports *> before;
    const auto previews = [] {
        QList<qe::report::FrmReports *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<qe::report::FrmReports *>(w); p && p->isVisible())
                shown << p;
        return shown;
    };
    before = previews();
    QTest::mouseClick(printWindow.findChild<QPushButton *>(QStringLiteral("cmdPrint")),
                      Qt::LeftButton);
    QTemporaryDir folder;
    for (qe::report::FrmReports *p : previews())
        if (!before.contains(p)) {
            const QString pdf = folder.filePath(QStringLiteral("preview.pdf"));
            p->exportPdf(pdf);
            p->close();
            return qe::test::pdfText(pdf);
        }
    return {};
}

TEST_F(ShippingWindow, ThePrintsShowTheShownNoteAndTheDeliveryModesLines)
{
    shell::Session::current().reportsPath = QStringLiteral(QE_REPORTS);
    execute(QStringLiteral("insert into T_SCompany (F_CompanyID, F_CompanyName) values ('1', "
                           "'泉尼克电子')"));
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    const QString number = QString::number(firstOfToday());

    stockapp::FrmQueryWout1 byNumber;
    ASSERT_TRUE(qe::test::openWithRunRight(byNumber));
    EXPECT_EQ(byNumber.txtProdStat().text(), number);
    const QString note = printedBy(byNumber);
    for (const QString &shown :
         {number, QStringLiteral("华东"), QStringLiteral("面板"), QStringLiteral("PO-1")})
        EXPECT_TRUE(note.contains(shown)) << shown.toStdString() << " in " << note.toStdString();

    stockapp::FrmQueryWout2 byMode;
    ASSERT_TRUE(qe::test::openWithRunRight(byMode));
    const QString lines = printedBy(byMode);
    EXPECT_TRUE(lines.contains(QStringLiteral("汽运")) && lines.contains(number))
        << lines.toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(ShippingWindow, TheByOrderPickerProposesWhatEachOrderLineStillShips)
{
    if (!shell::WindowRegistry::instance().has(QStringLiteral("frmWoutByorder")))
        shell::WindowRegistry::instance().add(QStringLiteral("frmWoutByorder"),
                                              [] { return new stockapp::frmWoutByorder; });
    execute(QStringLiteral("update T_BOrderh set F_Approve = 'U1'"));
    open();
    click(Command::Add);
    window->setFieldText(QStringLiteral("txtCustNo"), QStringLiteral("C01"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdByorder")),
                      Qt::LeftButton);
    auto *picker = qobject_cast<stockapp::frmWoutByorder *>(
        shell::WindowRegistry::instance().window(QStringLiteral("frmWoutByorder")));
    ASSERT_TRUE(picker && picker->isVisible());
    picker->cmdFind_Click();
    ASSERT_EQ(picker->list().maxRows(), 2);
    picker->cmdSelectAll_Click();
    picker->cmdConfirm_Click();
    const qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    QStringList lines;
    for (int row = 1; row <= 2; ++row)
        lines << QStringList({g.text(row, frmWOut::ProdNo), g.text(row, frmWOut::OutQty),
                              g.text(row, frmWOut::Spare), g.text(row, frmWOut::BaseCode)})
                     .join(u':');
    lines.sort();
    EXPECT_EQ(lines.join(u'|'), QStringLiteral("100:10:2:9|200:5:0:7"));
    // The proposed lines save as typed ones do, once their place is chosen.
    for (int row = 1; row <= 2; ++row)
        window->grid().setText(row, frmWOut::Place, QStringLiteral("成品仓"));
    click(Command::Save);
    EXPECT_EQ(count("t_wouti"), 2);
    EXPECT_EQ(stock(), QStringLiteral("83"));
}

TEST_F(ShippingWindow, SerialsPickedForALineLeaveStockWithTheNote)
{
    if (!shell::WindowRegistry::instance().has(QStringLiteral("FrmABatchOutput")))
        shell::WindowRegistry::instance().add(QStringLiteral("FrmABatchOutput"),
                                              [] { return new stockapp::FrmABatchOutput; });
    // A1 is kept by serial: three serials at P1, one of them no longer in stock.
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 1"));
    execute(QStringLiteral(
        "insert into t_oibt (F_SysSerial, F_IntrSerial, F_ItemCode, F_WhsCode, F_WhsName, "
        "F_Quantity, F_Status) values (11, 'S11', 'A1', 'P1', '成品仓', 1, 1), "
        "(12, 'S12', 'A1', 'P1', '成品仓', 1, 1), (13, 'S13', 'A1', 'P1', '成品仓', 0, 2)"));
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("2")}});
    // Without picks the save refuses.
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("有序列号批次物料,选择数量与需求不符，请核对")});

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBarCode")),
                      Qt::LeftButton);
    auto *picker = qobject_cast<stockapp::FrmABatchOutput *>(
        shell::WindowRegistry::instance().window(QStringLiteral("FrmABatchOutput")));
    ASSERT_TRUE(picker && picker->isVisible());
    ASSERT_EQ(picker->gridOibt().maxRows(), 1);
    picker->gridOibt().setActiveCell(1, 1);
    picker->lineClicked(1);
    qe::widgets::Grid &available = picker->gridBcprint();
    ASSERT_EQ(available.maxRows(), 2); // the serial out of stock is not offered
    // A serial is taken whole or not at all.
    messages.clear();
    qe::test::typeIntoCell(available, 1, 13, QStringLiteral("0.5"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("序列号数量必须一次使用，不能分批")});
    qe::test::typeIntoCell(available, 1, 13, QStringLiteral("1"));
    picker->take();
    EXPECT_EQ(picker->gridIbt1().maxRows(), 1);
    EXPECT_EQ(available.maxRows(), 1);
    EXPECT_EQ(picker->gridOibt().text(1, 8), QStringLiteral("1")); // still open
    messages.clear();
    EXPECT_FALSE(picker->CommitSelection());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("数量与需求不符，请核对")});
    // A click on the line shows its chosen list again, and "<<" gives the chosen serial back
    // before both are taken.
    picker->lineClicked(1);
    ASSERT_EQ(picker->gridIbt1().maxRows(), 1);
    picker->gridIbt1().setActiveCell(1, 1);
    picker->giveBack();
    EXPECT_EQ(available.maxRows(), 2);
    EXPECT_EQ(picker->gridOibt().text(1, 8), QStringLiteral("2"));
    qe::test::typeIntoCell(available, 1, 13, QStringLiteral("1"));
    qe::test::typeIntoCell(available, 2, 13, QStringLiteral("1"));
    picker->take();
    EXPECT_TRUE(picker->CommitSelection());
    EXPECT_EQ(window->picks().size(), 2);
    picker->close();

    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const QString number = QString::number(firstOfToday());
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_SysSerial, ':', F_BaseNum, ':', "
                                        "F_BaseLinNum, ':', F_Direction order by F_SysSerial) "
                                        "from t_ibt1")),
              QStringLiteral("11:%1:1:-1,12:%1:1:-1").arg(number));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_SysSerial, '=', F_Status order by "
                                        "F_SysSerial) from t_oibt")),
              QStringLiteral("11=2,12=2,13=2"));
    // A note with serial movements is never modified.
    messages.clear();
    click(Command::Update);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("有维护批次或序列号，不允许修改")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// A serial line asks the picker for its shipped and spare units, whole; the save wants what the
// line moves, so a broken unit can never be picked.
TEST_F(ShippingWindow, ASerialLineAsksForItsShippedAndSpareUnits)
{
    if (!shell::WindowRegistry::instance().has(QStringLiteral("FrmABatchOutput")))
        shell::WindowRegistry::instance().add(QStringLiteral("FrmABatchOutput"),
                                              [] { return new stockapp::FrmABatchOutput; });
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 1"));
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("2")}});
    const auto demanded = [&](const char *spare) {
        qe::test::typeIntoCell(window->grid(), 1, frmWOut::Spare, QString::fromLatin1(spare));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBarCode")),
                          Qt::LeftButton);
        auto *picker = qobject_cast<stockapp::FrmABatchOutput *>(
            shell::WindowRegistry::instance().window(QStringLiteral("FrmABatchOutput")));
        const QString demand =
            picker && picker->gridOibt().maxRows() == 1 ? picker->gridOibt().text(1, 6) : QString();
        if (picker)
            picker->close();
        return demand;
    };
    EXPECT_EQ(demanded("1"), QStringLiteral("3"));
    EXPECT_EQ(demanded("0.5"), QStringLiteral("2"));
}

TEST_F(ShippingWindow, ModifyRewritesTheLinesUnlessGoodsCameBack)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    ASSERT_EQ(stock(), QStringLiteral("96"));

    // A changed quantity moves stock by the difference.
    click(Command::Update);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    const auto attnOpen = [this] {
        return !qobject_cast<QLineEdit *>(window->field(QStringLiteral("txtAttn")))->isReadOnly();
    };
    EXPECT_TRUE(attnOpen());
    qe::test::typeIntoCell(window->grid(), 1, frmWOut::OutQty, QStringLiteral("6"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select F_OutQty from t_wouti")), QStringLiteral("6"));
    EXPECT_EQ(stock(), QStringLiteral("94"));

    // Once goods of the note came back, its returned lines stay as they are.
    execute(QStringLiteral("insert into T_WOutBackh (F_OutbkNo, F_CustNo) values (1, 'C01')"));
    execute(QStringLiteral("insert into t_woutbacki (F_OutBkNo, F_No, F_ProdNo, F_ItemNo, "
                           "F_Outbkqty, F_OutNo) values (1, 1, 100, 'A1', 1, %1)")
                .arg(firstOfToday()));
    messages.clear();
    click(Command::Update);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "该客户已有产品退回，表头基本信息和有退货的明细不能修改")});
    EXPECT_FALSE(attnOpen());
    click(Command::Null);
    messages.clear();
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "该客户已有产品退回，表头基本信息和有退货的明细不能删除")});
    EXPECT_EQ(count("t_wouti"), 1);
}

// Enter in the last cell of the last line looks at the cursor's place alone: a note only viewed
// takes a line after a whole one too, and an incomplete last line is refused as while entering.
TEST_F(ShippingWindow, EnterAtTheEndAppendsALineWhileANoteIsOnlyViewedToo)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    const struct {
        int rowsBefore;
        const char *message;
        int rowsAfter;
    } cases[] = {{1, "", 2}, {2, "订单批号不能为空，请填写!", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rowsBefore);
        ASSERT_EQ(g.maxRows(), c.rowsBefore);
        messages.clear();
        g.setActiveCell(g.maxRows(), g.maxCols());
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.message));
        EXPECT_EQ(g.maxRows(), c.rowsAfter);
    }
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// A modify that brings new lines fills the changed stored lines first, then asks for customer,
// shipping mode and address, then fills the new lines; a stored line left unchanged is not
// filled at all. Row 1 is stored shipping nothing; row 2 is new, without a place.
TEST_F(ShippingWindow, AModifyWithNewLinesTakesTheChangedStoredLinesBeforeTheHeader)
{
    const struct {
        bool changed, addressEmptied;
        const char *message;
    } cases[] = {{true, true, "出货数量或备品数量不能同时为空或“0”"},
                 {false, true, "请检测客户代号、送货方式或送货地址是否为空！"},
                 {false, false, "储位不能为空，请填写!"}};
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    ASSERT_EQ(count("t_wouti"), 1);
    execute(QStringLiteral("update t_wouti set F_OutQty = 0, F_Outbkqty = 0"));
    for (const auto &c : cases) {
        window->TreeviewClick();
        ASSERT_EQ(window->grid().text(1, frmWOut::OutQty), QStringLiteral("0"));
        click(Command::Update);
        if (c.changed)
            qe::test::typeIntoCell(window->grid(), 1, frmWOut::Remark, QStringLiteral("改"));
        qe::widgets::Grid &g = window->grid();
        g.setMaxRows(2);
        for (const auto &[col, text] :
             {std::pair{frmWOut::ProdNo, "100"}, {frmWOut::ItemNo, "A1"}, {frmWOut::OutQty, "1"},
              {frmWOut::BaseCode, "9"}, {frmWOut::BaseLine, "1"}})
            g.setText(2, col, QString::fromLatin1(text));
        if (c.addressEmptied)
            window->setFieldText(QStringLiteral("cboDeliveraddr"), {});
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)})
            << c.changed << c.addressEmptied;
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
        EXPECT_EQ(count("t_wouti"), 1);
        click(Command::Null);
    }
}

// A note another workstation deleted while it was modified here stays deleted, with its
// posting given back: the save writes none of its lines and moves no stock; it stops with its
// failure told once, the window still modifying. (While modifying, the window adds no line.)
TEST_F(ShippingWindow, AModifyOfANoteDeletedMeanwhileWritesNothing)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    ASSERT_EQ(count("t_wouti"), 1);
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, frmWOut::OutQty, QStringLiteral("6"));
    // The other workstation's delete: the note, its line, its receivable and its stock.
    execute(QStringLiteral("delete from t_wouti"));
    execute(QStringLiteral("delete from T_WOuth"));
    execute(QStringLiteral("delete from T_FShouldReceivei"));
    execute(QStringLiteral("delete from T_FShouldReceiveh"));
    execute(QStringLiteral("update T_WStockQtyi set F_StockQty = 100"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(count("t_wouti"), 0);
    EXPECT_EQ(count("T_WOuth"), 0);
    EXPECT_EQ(stock(), QStringLiteral("100"));
    EXPECT_EQ(messages.messages().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// The gross profit of a shipping line sells at its sales-order line's price, discount and rate;
// its cost is the one the note recorded while the note is viewed, the stock price at the
// line's place while it is edited.
TEST_F(ShippingWindow, TheGrossProfitSellsAtTheOrderLinePriceAndCostsAtTheLinesPlace)
{
    execute(
        QStringLiteral("update T_BOrderi set F_DisPerRow = 10, F_Rate = 2 where F_OrderNo = 9"));
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    // The stock price has risen since, and the item's default place is gone: the item's
    // dearest stock elsewhere is no cost of this line.
    execute(QStringLiteral("update T_WStockQtyi set F_StockPrice = 6"));
    execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                           "F_StockPrice, F_CurrencyID) values ('A1', 'P2', 1, 8, 'USD')"));
    execute(QStringLiteral("update T_EItem set F_PlaceID = ''"));
    const auto rows = [&] {
        QList<shell::GrossProfitRow> rows;
        shell::grossProfitRows(*window, rows);
        QStringList shown;
        for (const shell::GrossProfitRow &r : std::as_const(rows))
            shown << QStringList{r.itemNo, r.costCurrency, r.cost,
                                 QString::number(r.salePrice.value()),
                                 QString::number(r.quantity.value())}
                         .join(u'|');
        return shown;
    };
    EXPECT_EQ(rows(), QStringList{QStringLiteral("A1|RMB|3|18|4")}) << "the recorded cost";
    click(Command::Update);
    ASSERT_TRUE(window->isEditing());
    EXPECT_EQ(rows(), QStringList{QStringLiteral("A1|RMB|6|18|4")}) << "the cost now";
    // An order holding the item on two lines: the row sells at the first of them by line
    // number, whichever line it names.
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_ItemNo, "
                           "F_Currency, F_Price, F_OrdQty, F_BKQty, F_DisPerRow, F_Rate) values "
                           "(9, '2', 300, 'A1', 'RMB', 30, 1, 0, 10, 2)"));
    for (const char *line : {"2", "1", ""}) {
        window->grid().setText(1, frmWOut::BaseLine, QString::fromLatin1(line));
        EXPECT_EQ(rows(), QStringList{QStringLiteral("A1|RMB|6|18|4")}) << line;
    }
    // The place is looked up by the name as the cell holds it: with a blank before it, no
    // place has that name and the line costs nothing.
    const QString place = window->grid().text(1, frmWOut::Place);
    window->grid().setText(1, frmWOut::Place, u' ' + place);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("A1||0|18|4")});
    window->grid().setText(1, frmWOut::Place, place);
    // A line of no sales-order line sells at nothing.
    window->grid().setText(1, frmWOut::BaseCode, QStringLiteral("77"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("A1|RMB|6|0|4")});
}

} // namespace

// Another workstation ships batch 100 on a note of its own and commits while this save waits
// for the batch's order rows: the save decides on what is shipped once it has those rows, so
// the order line's shipped quantity is the sum of both notes, and a quantity that no longer
// fits what is owed refuses the whole note.
struct ShippedMeanwhileCase {
    const char *name;
    int otherShipped;
    bool saved;
    const char *orderLineShipped;
};

class ShippedMeanwhile : public ShippingWindow,
                         public ::testing::WithParamInterface<ShippedMeanwhileCase> {};

TEST_P(ShippedMeanwhile, TheSaveDecidesOnWhatTheOtherNoteShipped)
{
    const ShippedMeanwhileCase c = GetParam();
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    messages.clear();
    const QString other = QString::number(c.otherShipped);
    qe::test::whileAnotherCommits(
        {QStringLiteral("select 1 from T_BOrderi where F_ProdNo = 100 for update"),
         QStringLiteral("select 1 from T_POrder where F_ProdNo = 100 for update"),
         QStringLiteral("insert into t_wouti (F_OutNo, F_No, F_ProdNo, F_ItemNo, F_PlaceID, "
                        "F_OutQty, F_BaseCode, F_BaseLine) values (20200101001, 1, 100, "
                        "'A1', 'P1', %1, 9, '1')")
             .arg(other),
         QStringLiteral("update T_BOrderi set F_OutQty = %1 where F_ProdNo = 100").arg(other),
         QStringLiteral("update T_POrder set F_OutQty = %1, F_BalQty = 12 - %1 "
                        "where F_ProdNo = 100")
             .arg(other)},
        [&] { click(Command::Save); });
    EXPECT_EQ(count("T_WOuth"), c.saved ? 1 : 0);
    EXPECT_EQ(count("t_wouti"), c.saved ? 2 : 1);
    EXPECT_EQ(scalarText(QStringLiteral("select F_OutQty from T_BOrderi where F_ProdNo = 100")),
              QString::fromUtf8(c.orderLineShipped));
    EXPECT_EQ(stock(), c.saved ? QStringLiteral("96") : QStringLiteral("100"));
    EXPECT_EQ(messages.texts(), c.saved ? QStringList{}
                                        : QStringList{QStringLiteral("出货数量大于应出货数量！")});
    EXPECT_EQ(window->windowMode(),
              c.saved ? frame::WindowMode::Viewing : frame::WindowMode::Adding);
}

INSTANTIATE_TEST_SUITE_P(OtherNote, ShippedMeanwhile,
                         ::testing::Values(ShippedMeanwhileCase{"StillOwed", 3, true, "7"},
                                           ShippedMeanwhileCase{"NoLongerOwed", 9, false, "9"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Another workstation ships from place P1 and commits while this save waits for the place's
// stock row: the save holds its line against the stock as it stands then, so the place never
// gives more than it holds, and a line it no longer covers refuses the whole note with what the
// place can still give.
struct StockTakenMeanwhileCase {
    const char *name;
    int left;
    bool saved;
};

class StockTakenMeanwhile : public ShippingWindow,
                            public ::testing::WithParamInterface<StockTakenMeanwhileCase> {};

TEST_P(StockTakenMeanwhile, TheSaveHoldsItsLineAgainstThePlaceAsItStandsNow)
{
    const StockTakenMeanwhileCase c = GetParam();
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    messages.clear();
    qe::test::whileAnotherCommits({QStringLiteral("update T_WStockQtyi set F_StockQty = %1 "
                                                  "where F_ItemNo = 'A1' and F_PlaceID = 'P1'")
                                       .arg(c.left)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(count("T_WOuth"), c.saved ? 1 : 0);
    EXPECT_EQ(count("t_wouti"), c.saved ? 1 : 0);
    EXPECT_EQ(count("T_FShouldReceivei"), c.saved ? 1 : 0);
    EXPECT_EQ(scalarText(QStringLiteral("select coalesce(F_OutQty, 0) + 0 from T_BOrderi "
                                        "where F_ProdNo = 100")),
              c.saved ? QStringLiteral("4") : QStringLiteral("0"));
    EXPECT_EQ(stock(), QString::number(c.saved ? c.left - 4 : c.left));
    EXPECT_EQ(messages.texts(), c.saved
                                    ? QStringList{}
                                    : QStringList{QStringLiteral("出货数大于该储位上的最大可出货数,"
                                                                 "该储位上的最大可出货数量为 %1")
                                                      .arg(c.left)});
    EXPECT_EQ(window->windowMode(),
              c.saved ? frame::WindowMode::Viewing : frame::WindowMode::Adding);
}

INSTANTIATE_TEST_SUITE_P(OtherNote, StockTakenMeanwhile,
                         ::testing::Values(StockTakenMeanwhileCase{"StillInStock", 6, true},
                                           StockTakenMeanwhileCase{"NoLongerInStock", 3, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Another workstation stores the number this note was settled on while its save runs: the
// save takes the day's next number, says so in the shipping note's words (never blaming the
// customer code), and stores the note whole under it.
TEST_F(ShippingWindow, ANumberTakenDuringTheSaveIsTakenAgainAndTheNoteStored)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    messages.clear();
    const qint64 first = firstOfToday();
    qe::test::whileAnotherCommits({QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate, "
                                                  "F_CustNo) values (%1, curdate(), 'C01')")
                                       .arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("生成的出货单号已存在，系统自动处理出货单号为%1")
                              .arg(first + 1)});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_OutNo order by F_OutNo) "
                                        "from T_WOuth")),
              QStringLiteral("%1,%2").arg(first).arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_OutNo, ':', F_OutQty) "
                                        "from t_wouti")),
              QStringLiteral("%1:4").arg(first + 1));
    EXPECT_EQ(stock(), QStringLiteral("96"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOutNo")), QString::number(first + 1));
}

// One click on Save while the server is out of reach shows one box in the program's words
// (no socket, no server text, no step), stores nothing, and leaves the window in its edit;
// once the server is back the next click saves the note.
TEST_F(ShippingWindow, ASaveWhileTheServerIsAwayShowsOneBoxAndTheNextClickSaves)
{
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    {
        const qe::test::MyIniValue away(QStringLiteral("serverIP"),
                                        QStringLiteral("/nonexistent/mysqld.sock"));
        for (int click = 1; click <= 2; ++click) {
            messages.clear();
            this->click(Command::Save);
            EXPECT_EQ(messages.texts(),
                      QStringList{QStringLiteral(
                          "无法连接数据库服务器，请检查网络和数据库服务器后再试。")})
                << click;
            EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
        }
    }
    EXPECT_EQ(count("T_WOuth") + count("t_wouti"), 0);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(count("t_wouti"), 1);
    EXPECT_EQ(stock(), QStringLiteral("96"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

namespace {

// With no note left to show, a click on the tree's root leaves Modify and Delete off: at an
// opening that finds no note, and after the last note was deleted.
TEST_F(ShippingWindow, AClickOnTheRootOfAnEmptyTreeLeavesModifyAndDeleteOff)
{
    open();
    window->tree().selectNode(window->tree().node(1));
    window->TreeviewClick();
    EXPECT_EQ(usable(), QStringLiteral("AP"));

    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    ASSERT_EQ(count("T_WOuth"), 1);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(count("T_WOuth"), 0);
    window->tree().selectNode(window->tree().node(1));
    window->TreeviewClick();
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

// Another workstation deletes the note, or lowers its second line, while this window still
// shows the note as it was; then this window deletes the whole note or its second line. What
// goes back to stock and to the orders' shipped quantities is what the stored lines hold at the
// delete: a line gone meanwhile gives back nothing more, a lowered one what it holds.
struct DeletedAfterCase {
    const char *name;
    bool wholeNote; // else the second line
    QList<const char *> meanwhile;
    const char *standing; // T_POrder shipped | T_BOrderi shipped | stock | lines
    int row = 2;          // the line deleted, when not the whole note
};

class DeletedAfterAnotherChange : public ShippingWindow,
                                  public ::testing::WithParamInterface<DeletedAfterCase> {};

const QList<const char *> noteDeletedMeanwhile = {
    "delete from t_wouti", "delete from T_WOuth", "delete from T_FShouldReceivei",
    "update T_POrder set F_OutQty = 0", "update T_BOrderi set F_OutQty = 0",
    "update T_WStockQtyi set F_StockQty = 100"};
const QList<const char *> secondLineLoweredMeanwhile = {
    "update t_wouti set F_OutQty = 1 where F_No = 2",
    "update T_POrder set F_OutQty = 1 where F_ProdNo = 200",
    "update T_BOrderi set F_OutQty = 1 where F_ProdNo = 200",
    "update T_WStockQtyi set F_StockQty = 95"};
// The first line goes with what it shipped, and the second moves up to number 1.
const QList<const char *> firstLineDeletedMeanwhile = {
    "delete from t_wouti where F_No = 1", "update t_wouti set F_No = 1 where F_No = 2",
    "update T_POrder set F_OutQty = 0 where F_ProdNo = 100",
    "update T_BOrderi set F_OutQty = 0 where F_ProdNo = 100",
    "update T_WStockQtyi set F_StockQty = 98"};

TEST_P(DeletedAfterAnotherChange, GivesBackWhatTheStoredLinesHoldNow)
{
    const DeletedAfterCase c = GetParam();
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")},
                  {QStringLiteral("200"), QStringLiteral("2")}});
    click(Command::Save);
    const auto standing = [] {
        return scalarText(QStringLiteral(
                   "select concat_ws('|', (select group_concat(F_OutQty + 0 order by F_ProdNo) "
                   "from T_POrder), (select group_concat(F_OutQty + 0 order by F_ProdNo) from "
                   "T_BOrderi), (select F_StockQty + 0 from T_WStockQtyi), "
                   "(select count(*) from t_wouti))"))
            .toStdString();
    };
    ASSERT_EQ(standing(), "4,2|4,2|94|2");
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql));
    if (!c.wholeNote) {
        window->grid().setActiveCell(c.row, frmWOut::Remark);
        window->grid().setActiveCell(c.row, frmWOut::OutQty);
    }
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(standing(), c.standing);
    // A line delete ends on the lines as stored now, also where its own line was gone.
    if (!c.wholeNote) {
        QStringList shown;
        for (int row = 1; row <= window->grid().maxRows(); ++row)
            shown << window->grid().text(row, frmWOut::ProdNo);
        EXPECT_EQ(shown.join(u','), scalarText(QStringLiteral(
                                        "select coalesce(group_concat(F_ProdNo order by F_No), "
                                        "'') from t_wouti")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Delete, DeletedAfterAnotherChange,
    ::testing::Values(
        DeletedAfterCase{"NoteAfterItWasDeleted", true, noteDeletedMeanwhile, "0,0|0,0|100|0"},
        DeletedAfterCase{"NoteAfterALineWasLowered", true, secondLineLoweredMeanwhile,
                         "0,0|0,0|100|0"},
        DeletedAfterCase{"LineAfterTheNoteWasDeleted", false, noteDeletedMeanwhile,
                         "0,0|0,0|100|0"},
        DeletedAfterCase{"LineAfterItWasLowered", false, secondLineLoweredMeanwhile,
                         "4,0|4,0|96|1"},
        // The line shown as the first is gone; the one stored under its number now is another
        // batch's, and it stays.
        DeletedAfterCase{"LineAfterItWasDeletedAndTheNextMovedUp", false,
                         firstLineDeletedMeanwhile, "0,2|0,2|98|1", 1}),
    [](const auto &info) { return std::string(info.param.name); });

// A modify writes a row over its stored line only while that line is still the row's: a line
// another workstation deleted meanwhile is not stored again, and the line that moved up into
// the row's number keeps what it holds, with stock and the orders' shipped quantities. The save
// writes nothing, says so, and the window shows the note as it is stored now.
struct ModifiedAfterCase {
    const char *name;
    QList<const char *> meanwhile;
    int row;              // the row whose quantity is changed
    const char *standing; // T_POrder shipped | T_BOrderi shipped | stock | number:batch:quantity
};

class ModifiedAfterAnotherChange : public ShippingWindow,
                                   public ::testing::WithParamInterface<ModifiedAfterCase> {};

// The second line goes with what it shipped; the first keeps its number.
const QList<const char *> secondLineDeletedMeanwhile = {
    "delete from t_wouti where F_No = 2",
    "update T_POrder set F_OutQty = 0 where F_ProdNo = 200",
    "update T_BOrderi set F_OutQty = 0 where F_ProdNo = 200",
    "update T_WStockQtyi set F_StockQty = 96"};

TEST_P(ModifiedAfterAnotherChange, WritesNothingOverALineNoLongerTheRows)
{
    const ModifiedAfterCase c = GetParam();
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")},
                  {QStringLiteral("200"), QStringLiteral("2")}});
    click(Command::Save);
    const auto standing = [] {
        return scalarText(QStringLiteral(
                   "select concat_ws('|', (select group_concat(F_OutQty + 0 order by F_ProdNo) "
                   "from T_POrder), (select group_concat(F_OutQty + 0 order by F_ProdNo) from "
                   "T_BOrderi), (select F_StockQty + 0 from T_WStockQtyi), "
                   "(select group_concat(F_No, ':', F_ProdNo, ':', F_OutQty + 0 order by F_No) "
                   "from t_wouti))"))
            .toStdString();
    };
    ASSERT_EQ(standing(), "4,2|4,2|94|1:100:4,2:200:2");
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql));
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), c.row, frmWOut::OutQty, QStringLiteral("3"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(standing(), c.standing);
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromUtf8("本单的明细已被其他用户修改，本次操作没有完成，"
                                            "请按本单现在的内容重新操作！")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->grid().maxRows(), 1) << "the note's one line as stored";
}

INSTANTIATE_TEST_SUITE_P(
    Modify, ModifiedAfterAnotherChange,
    ::testing::Values(
        // Row 2's line now holds number 1, and row 1's line under that number is gone.
        ModifiedAfterCase{"SecondRowAfterTheFirstLineWentAndTheSecondMovedUp",
                          firstLineDeletedMeanwhile, 2, "0,2|0,2|98|1:200:2"},
        ModifiedAfterCase{"FirstRowAfterItsLineWentAndTheSecondMovedUp",
                          firstLineDeletedMeanwhile, 1, "0,2|0,2|98|1:200:2"},
        ModifiedAfterCase{"SecondRowAfterItsLineWent", secondLineDeletedMeanwhile, 2,
                          "4,0|4,0|96|1:100:4"}),
    [](const auto &info) { return std::string(info.param.name); });

// A shown note names its customer as stored with it; only a note stored without a name takes
// the customer's own. A name of blanks is a name.
TEST_F(ShippingWindow, AShownNoteNamesItsCustomerAsStoredUnlessStoredWithoutName)
{
    const struct {
        const char *stored, *shown;
    } cases[] = {{"", "华东"}, {" ", " "}, {"华东分公司", "华东分公司"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        execute(QStringLiteral("delete from T_WOuth"));
        execute(QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo, F_CustName) "
                               "values (%1, curdate(), 'C01', '%2')")
                    .arg(firstOfToday())
                    .arg(QString::fromUtf8(c.stored)));
        open();
        EXPECT_EQ(window->fieldText(QStringLiteral("txtOutNo")),
                  QString::number(firstOfToday()));
        EXPECT_EQ(window->fieldText(QStringLiteral("lblCustName")), QString::fromUtf8(c.shown));
        close();
    }
}


// Every note shown reads its customer again: the delivery address list holds the addresses the
// customer master holds now, also when the note before was the same customer's and another
// workstation changed them meanwhile, and the note's own address stands in the box.
TEST_F(ShippingWindow, AShownNoteListsItsCustomersAddressesAsTheyStandNow)
{
    for (int n = 0; n < 2; ++n)
        execute(QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo, F_DeliverAddr) "
                               "values (%1, curdate(), 'C01', '仓库门口')")
                    .arg(firstOfToday() + n));
    open();
    auto *addresses = qobject_cast<QComboBox *>(window->field(QStringLiteral("cboDeliveraddr")));
    const auto listed = [&] {
        QStringList texts;
        for (int i = 0; i < addresses->count(); ++i)
            texts.append(addresses->itemText(i));
        return texts;
    };
    ASSERT_EQ(window->fieldText(QStringLiteral("txtOutNo")), QString::number(firstOfToday() + 1));
    EXPECT_EQ(listed(), QStringList({QStringLiteral("上海路1号"), QString(), QString()}));

    execute(QStringLiteral("update T_BCustom set F_GoodsAddr1 = '南京路2号', "
                           "F_GoodsAddr2 = '北京路3号' where F_CustNo = 'C01'"));
    QTreeWidgetItem *other = window->tree().findText(QString::number(firstOfToday()));
    ASSERT_NE(other, nullptr);
    window->tree().selectNode(other);
    window->TreeviewClick();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtOutNo")), QString::number(firstOfToday()));
    EXPECT_EQ(listed(),
              QStringList({QStringLiteral("南京路2号"), QStringLiteral("北京路3号"), QString()}));
    EXPECT_EQ(window->fieldText(QStringLiteral("cboDeliveraddr")), QStringLiteral("仓库门口"));
}

// A note saved for a customer the user's customer data rights leave out is not listed in the
// tree; the window still shows it as stored, lines included, so a modify rewrites its stored
// line rather than adding the row again.
TEST_F(ShippingWindow, ANoteSavedForAHiddenCustomerStaysShownWithItsStoredLines)
{
    execute(QStringLiteral("insert into t_dataright (F_ModuleID, F_UserID, F_RightID) values "
                           "('C', 'U1', 'C02')"));
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")}});
    click(Command::Save);
    const qint64 number = firstOfToday();
    ASSERT_EQ(count("t_wouti"), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtOutNo")), QString::number(number));
    EXPECT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, frmWOut::OutQty, QStringLiteral("6"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_OutQty) from t_wouti")),
              QStringLiteral("6"));
    EXPECT_EQ(stock(), QStringLiteral("94"));
}

// The lines a note saved for a hidden customer shows are its stored lines: a line delete takes
// the stored line of its row and gives its stock back.
TEST_F(ShippingWindow, ALineOfANoteSavedForAHiddenCustomerIsDeletedAsStored)
{
    execute(QStringLiteral("insert into t_dataright (F_ModuleID, F_UserID, F_RightID) values "
                           "('C', 'U1', 'C02')"));
    open();
    addWithLines({{QStringLiteral("100"), QStringLiteral("4")},
                  {QStringLiteral("200"), QStringLiteral("2")}});
    click(Command::Save);
    ASSERT_EQ(count("t_wouti"), 2) << messages.texts().join(u'|').toStdString();
    ASSERT_EQ(stock(), QStringLiteral("94"));
    window->grid().setActiveCell(1, frmWOut::Remark);
    window->grid().setActiveCell(1, frmWOut::OutQty);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat(F_No, ':', F_ProdNo)) "
                                        "from t_wouti")),
              QStringLiteral("1:200"))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stock(), QStringLiteral("98"));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

} // namespace
