#include "app/warehouse/LowStockList.h"
#include "app/warehouse/StockTotalsPrint.h"
#include "app/warehouse/frmWItemLowWarn.h"
#include "app/warehouse/frmWStockQty.h"
#include "app/warehouse/frmWStockStatus.h"
#include "app/frame/FindsByKey.h"
#include "controls/toolbar/BandBar.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/GridLooks.h"
#include "tests/support/GridTyping.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TreeClicks.h"
#include "tests/support/RunRights.h"

#include <QComboBox>
#include <QTabWidget>
#include <QPushButton>
#include <QCoreApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalarText;
using stockapp::frmWStockQty;
using toolbar::Command;

namespace {

class StockTable : public qe::test::DocumentWindowTest<frmWStockQty> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_SModule", "T_SRight", "T_SLog", "T_EItem", "T_WPlace",
                               "T_WStockQtyi", "T_WStockQtyh", "T_WStockQtys", "T_SCompany"});
        qe::test::grantWindow(QStringLiteral("Wap012"), QStringLiteral("仓库报表中的库存"),
                              QStringLiteral("frmWStockQty"),
                              {QStringLiteral("F_ModifyRight"), QStringLiteral("F_QueryRight"),
                               QStringLiteral("F_PrintRight")});
        shell::Session::current().userId = QStringLiteral("U1");
        shell::WindowRegistry::instance().add(QStringLiteral("frmWStockStatus"),
                                              [] { return new stockapp::frmWStockStatus; });
        execute(QStringLiteral(
            "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_Type) values "
            "('A1', '螺丝', 'M3', '个', '材料'), ('B1', '面板', 'X', '块', '成品'), "
            "('C1', '外壳', 'Y', '个', '半成品')"));
        execute(QStringLiteral("insert into T_WPlace values ('P1', '一号位'), ('P2', '二号位')"));
        // A1: free 3 of 7 over two places; B1 below its safety stock, with a negative order.
        execute(QStringLiteral("insert into T_WStockQtyh values ('A1', 1, 3, 0), "
                               "('B1', 10, 4, 3), ('C1', 0, 9, -2)"));
        execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                               "values ('A1', 'P1', 5), ('A1', 'P2', 2), ('C1', 'P1', 8)"));
        execute(QStringLiteral("insert into T_WStockQtys values ('A1', 202401001, 2), "
                               "('A1', 202401002, 1)"));
    }
    QLineEdit &box(const char *name) const
    {
        return *window->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
};

TEST_F(StockTable, ShowsAnItemsStockAndRepairsTheTotalsOnOpening)
{
    open();
    EXPECT_EQ(box("txtItemNo").text(), QStringLiteral("A1"));
    EXPECT_EQ(box("txtTotalCount").text(), QStringLiteral("7"));
    EXPECT_EQ(box("txtPoStockQty").text(), QStringLiteral("4"));
    EXPECT_EQ(window->places().text(2, 2), QStringLiteral("二号位"));
    EXPECT_EQ(window->batches().text(1, 1), QStringLiteral("202401001"));
    EXPECT_EQ(usable(), QStringLiteral("MQP"));
    // The first item shown, its type node 材料 stands collapsed under the selected low-stock
    // branch.
    EXPECT_EQ(window->tree().node(3)->text(0), QStringLiteral("材料"));
    EXPECT_FALSE(window->tree().node(3)->isExpanded());
    EXPECT_EQ(window->tree().currentItem(), window->tree().node(2));
    // The free stock above the stock over the places and the negative order are put right.
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_NoPoStockQty, '/', F_ReqQty) from "
                                        "T_WStockQtyh where F_ItemNo = 'C1'")),
              QStringLiteral("8/0"));
    // The low-stock branch lists the items below their safety stock.
    window->tree().selectNode(window->tree().node(2));
    window->TreeviewClick();
    ASSERT_EQ(window->lowItems().maxRows(), 1);
    EXPECT_EQ(window->lowItems().text(1, 7), QStringLiteral("6"));
    EXPECT_EQ(window->lowItems().text(1, 8), QStringLiteral("3"));
}

TEST_F(StockTable, CorrectingTheFreeStockAndTheBatchEarmarks)
{
    open();
    click(Command::Update);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    struct Case {
        const char *typed;
        const char *message;
    };
    // Blanks alone are no empty entry: they read as no number.
    for (const Case &c : {Case{"x", "非批号库存量应为数字型"}, Case{"  ", "非批号库存量应为数字型"},
                          Case{"-1", "非批号库存量不能为负数，请重新输入"},
                          Case{"7.5", "非批号库存量不能 > 库存量"}}) {
        box("txtNoPoStockQty").setText(QString::fromLatin1(c.typed));
        messages.clear();
        window->places().setFocus();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_TRUE(box("txtNoPoStockQty").text().isEmpty()) << c.typed;
    }
    box("txtNoPoStockQty").setText(QStringLiteral("7"));
    window->places().setFocus();
    EXPECT_EQ(box("txtPoStockQty").text(), QStringLiteral("0"));
    qe::test::typeIntoCell(window->batches(), 2, 2, QStringLiteral("5"));
    click(Command::Save);
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat((select F_NoPoStockQty from T_WStockQtyh where F_ItemNo = 'A1'), "
                  "'|', (select group_concat(F_ReduceQty order by F_ProdNo) from T_WStockQtys))")),
              QStringLiteral("7|2,5"));
    EXPECT_TRUE(window->tree().isEnabled());

    // A batch the item has no earmark of refuses the whole save.
    click(Command::Update);
    box("txtNoPoStockQty").setText(QStringLiteral("1"));
    window->places().setFocus();
    qe::test::typeIntoCell(window->batches(), 2, 1, QStringLiteral("999"));
    messages.clear();
    click(Command::Save);
    EXPECT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(scalarText(QStringLiteral("select F_NoPoStockQty from T_WStockQtyh where "
                                        "F_ItemNo = 'A1'")),
              QStringLiteral("7"));
}

// An earmark is taken when its cell is empty or holds a number not below nought; anything else,
// blanks alone included, is refused and the cell emptied.
TEST_F(StockTable, TheBatchEarmarkTakesAnEmptyCellOrANumber)
{
    struct Case {
        const char *typed;
        const char *message; // none when the entry is taken
        const char *left;    // the cell afterwards
    };
    const Case cases[] = {
        {"4", nullptr, "4"},
        {" 4 ", nullptr, " 4 "},
        {"   ", "库存数量应为数值型，请重新输入", ""},
        {"x", "库存数量应为数值型，请重新输入", ""},
        {"-1", "库存数量不能为负数，请重新输入", ""},
    };
    open();
    click(Command::Update);
    for (const Case &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(window->batches(), 1, 2, QString::fromLatin1(c.typed));
        const QStringList expected =
            c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
        EXPECT_EQ(messages.texts(), expected) << '"' << c.typed << '"';
        EXPECT_EQ(window->batches().text(1, 2), QString::fromLatin1(c.left))
            << '"' << c.typed << '"';
        // A refused entry keeps the cursor, though Enter ended it.
        if (c.message) {
            EXPECT_EQ(window->batches().activeRow() * 100 + window->batches().activeCol(), 102)
                << '"' << c.typed << '"';
        }
    }
}

// A refused earmark, blanks alone included, leaves the batch rows unsaved though an earlier entry
// was taken: they are written only when another entry is taken after it, and then every row
// typed into is.
TEST_F(StockTable, ARefusedEarmarkLeavesTheBatchRowsUnsavedUntilAnotherEntryIsTaken)
{
    const QString stored = QStringLiteral(
        "select group_concat(F_ProdNo, ':', F_ReduceQty + 0 order by F_ProdNo) from T_WStockQtys");
    open();
    click(Command::Update);
    qe::test::typeIntoCell(window->batches(), 2, 2, QStringLiteral("5"));
    qe::test::typeIntoCell(window->batches(), 1, 2, QStringLiteral("   "));
    click(Command::Save);
    EXPECT_EQ(scalarText(stored), QStringLiteral("202401001:2,202401002:1"));
    EXPECT_EQ(window->batches().text(2, 2), QStringLiteral("5"));

    click(Command::Update);
    qe::test::typeIntoCell(window->batches(), 1, 2, QStringLiteral("   "));
    qe::test::typeIntoCell(window->batches(), 1, 2, QStringLiteral("3"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(stored), QStringLiteral("202401001:3,202401002:5"));
}

// A save refused by the database keeps what was entered: once the cause is gone, Update and
// Save write the entries still shown, without their being typed again.
TEST_F(StockTable, ARefusedSaveKeepsItsEntriesForTheNextSave)
{
    open();
    click(Command::Update);
    box("txtNoPoStockQty").setText(QStringLiteral("1"));
    window->places().setFocus();
    qe::test::typeIntoCell(window->batches(), 2, 1, QStringLiteral("999"));
    messages.clear();
    click(Command::Save);
    EXPECT_FALSE(messages.texts().isEmpty());
    const QString stored = QStringLiteral(
        "select concat((select F_NoPoStockQty + 0 from T_WStockQtyh where F_ItemNo = 'A1'), "
        "'|', (select group_concat(F_ProdNo, ':', F_ReduceQty + 0 order by F_ProdNo) "
        "from T_WStockQtys))");
    EXPECT_EQ(scalarText(stored), QStringLiteral("3|202401001:2,202401002:1"));
    execute(QStringLiteral("insert into T_WStockQtys values ('A1', 999, 0)"));
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(scalarText(stored), QStringLiteral("1|999:1,202401001:2,202401002:1"));
    EXPECT_TRUE(window->tree().isEnabled());
}

// A save writes only what the clerk changed since the item was shown: a free stock merely left
// and the batch rows not typed into keep what other documents booked meanwhile, also at a later
// save, which no longer writes the figures an earlier one stored.
TEST_F(StockTable, ASaveWritesOnlyTheFiguresTheClerkChanged)
{
    const QString stored = QStringLiteral(
        "select concat((select F_NoPoStockQty + 0 from T_WStockQtyh where F_ItemNo = 'A1'), "
        "'|', (select group_concat(F_ProdNo, ':', F_ReduceQty + 0 order by F_ProdNo) "
        "from T_WStockQtys))");
    open();
    click(Command::Update);
    box("txtNoPoStockQty").setFocus();
    window->places().setFocus();
    qe::test::typeIntoCell(window->batches(), 2, 2, QStringLiteral("5"));
    execute(QStringLiteral("update T_WStockQtyh set F_NoPoStockQty = 6 where F_ItemNo = 'A1'"));
    execute(QStringLiteral("update T_WStockQtys set F_ReduceQty = 9 where F_ProdNo = 202401001"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(stored), QStringLiteral("6|202401001:9,202401002:5"));

    execute(QStringLiteral("update T_WStockQtys set F_ReduceQty = 4 where F_ProdNo = 202401002"));
    click(Command::Update);
    box("txtNoPoStockQty").setText(QStringLiteral("2"));
    window->places().setFocus();
    click(Command::Save);
    EXPECT_EQ(scalarText(stored), QStringLiteral("2|202401001:9,202401002:4"));
}

// An earmark refused and emptied is an entry of its row: the next taken entry saves it as 0 with
// the rows typed into, so that the window shows after the save what is stored.
TEST_F(StockTable, AnEarmarkEmptiedByItsRefusalIsSavedAsNoughtWithTheNextTakenEntry)
{
    open();
    click(Command::Update);
    qe::test::typeIntoCell(window->batches(), 1, 2, QStringLiteral("x"));
    qe::test::typeIntoCell(window->batches(), 2, 2, QStringLiteral("6"));
    click(Command::Save);
    EXPECT_EQ(window->batches().text(1, 2), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ProdNo, ':', F_ReduceQty + 0 "
                                        "order by F_ProdNo) from T_WStockQtys")),
              QStringLiteral("202401001:0,202401002:6"));
}

// Leaving the free stock checks it while browsing too: a figure above the stock is refused
// only to a user who may correct it.
TEST_F(StockTable, TheFreeStockIsCheckedWhenLeftWhileBrowsing)
{
    for (int modify : {1, 0}) {
        SCOPED_TRACE(modify);
        execute(QStringLiteral("update T_SRight set F_ModifyRight = %1").arg(modify));
        execute(QStringLiteral("update T_WStockQtyh set F_NoPoStockQty = 9 where F_ItemNo = 'A1'"));
        open();
        ASSERT_EQ(box("txtNoPoStockQty").text(), QStringLiteral("9"));
        box("txtNoPoStockQty").setFocus();
        messages.clear();
        window->places().setFocus();
        EXPECT_EQ(messages.texts(), modify ? QStringList{QStringLiteral("非批号库存量不能 > 库存量")}
                                           : QStringList{});
        EXPECT_EQ(box("txtNoPoStockQty").text(), modify ? QString() : QStringLiteral("9"));
        close();
    }
}

TEST_F(StockTable, EnterInTheFreeStockMovesOnAndChecksIt)
{
    open();
    click(Command::Update);
    QLineEdit &free = box("txtNoPoStockQty");
    free.setFocus();
    free.setText(QStringLiteral("7"));
    QTest::keyClick(&free, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), &free);
    EXPECT_EQ(box("txtPoStockQty").text(), QStringLiteral("0"));
}

TEST_F(StockTable, TheFinderShowsTheTakenItem)
{
    open();
    click(Command::Query);
    auto *finder = qobject_cast<stockapp::frmWStockStatus *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWStockStatus")));
    ASSERT_TRUE(finder);
    finder->findChild<QLineEdit *>(QStringLiteral("txtItemNo"))->setText(QStringLiteral("C"));
    finder->cmdquery_Click();
    ASSERT_EQ(finder->grid().maxRows(), 1);
    EXPECT_EQ(finder->grid().text(1, 6), QStringLiteral("8"));
    EXPECT_EQ(qe::test::greyRows(finder->grid()), QStringLiteral("1"));
    finder->grid().setActiveCell(1, 1);
    // Another window of the work area is the active one when the item is taken.
    auto *area = main->findChild<QMdiArea *>();
    area->setActiveSubWindow(nullptr);
    finder->cmdok_Click();
    EXPECT_EQ(box("txtItemNo").text(), QStringLiteral("C1"));
    EXPECT_EQ(window->places().maxRows(), 1);
    // The stock table comes in front: its child window is the work area's active one.
    QMdiSubWindow *active = area->activeSubWindow();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->widget(), window.data());
    finder->findChild<QLineEdit *>(QStringLiteral("txtItemNo"))->setText(QStringLiteral("ZZ"));
    messages.clear();
    finder->cmdquery_Click();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("未找到符合条件的记录，请重新输入查询条件！")});
    finder->close();
}

// 确定 takes the list's current row; until a row is chosen that is the first.
TEST_F(StockTable, TheFinderTakesTheCurrentRowTheFirstUntilOneIsChosen)
{
    const struct {
        int chosen; // 0: no row chosen after the search
        int row;    // the row whose item the table then shows
    } cases[] = {{0, 1}, {2, 2}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        click(Command::Query);
        auto *finder = qobject_cast<stockapp::frmWStockStatus *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWStockStatus")));
        ASSERT_TRUE(finder);
        finder->cmdquery_Click();
        ASSERT_GE(finder->grid().maxRows(), 2);
        if (c.chosen > 0)
            finder->grid().setActiveCell(c.chosen, 1);
        box("txtItemNo").clear(); // the table shows an item of its own at first
        finder->cmdok_Click();
        EXPECT_EQ(box("txtItemNo").text(), finder->grid().text(c.row, 1));
        finder->close();
    }
}

// The finder stays open when the stock table is closed: 确定 opens the table again on the
// taken item, and 取消 opens it again in front.
TEST_F(StockTable, TheFinderOpensTheStockTableClosedMeanwhile)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    for (const bool takes : {true, false}) {
        SCOPED_TRACE(takes);
        open();
        click(Command::Query);
        auto *finder = qobject_cast<stockapp::frmWStockStatus *>(
            registry.openWindow(QStringLiteral("frmWStockStatus")));
        ASSERT_TRUE(finder);
        finder->findChild<QLineEdit *>(QStringLiteral("txtItemNo"))->setText(QStringLiteral("C"));
        finder->cmdquery_Click();
        ASSERT_EQ(finder->grid().maxRows(), 1);
        ASSERT_TRUE(registry.close(QStringLiteral("frmWStockQty")));
        if (takes)
            finder->cmdok_Click();
        else
            finder->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        auto *table = qobject_cast<frmWStockQty *>(registry.openWindow(QStringLiteral("frmWStockQty")));
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->isVisible());
        const QString shown =
            table->findChild<QLineEdit *>(QStringLiteral("txtItemNo"))->text();
        // Opened anew, the table shows its first item unless the finder gave it one.
        EXPECT_EQ(shown, takes ? QStringLiteral("C1") : QStringLiteral("A1"));
        EXPECT_EQ(table->places().maxRows(), takes ? 1 : 2);
        registry.close(QStringLiteral("frmWStockStatus"));
        registry.close(QStringLiteral("frmWStockQty"));
    }
}

// A place-stock read that fails is told by the stock tier for its item, and the search goes on
// with the next item: every item found is still listed.
TEST_F(StockTable, AFailedStockReadOfOneItemLeavesTheNextItemsListed)
{
    open();
    click(Command::Query);
    auto *finder = qobject_cast<stockapp::frmWStockStatus *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWStockStatus")));
    ASSERT_TRUE(finder);
    messages.clear();
    execute(QStringLiteral("rename table T_WStockQtyi to stock_away"));
    finder->cmdquery_Click();
    execute(QStringLiteral("rename table stock_away to T_WStockQtyi"));
    ASSERT_EQ(finder->grid().maxRows(), 3);
    QStringList listed;
    for (int row = 1; row <= 3; ++row)
        listed << finder->grid().text(row, 1) + u':' + finder->grid().text(row, 8);
    EXPECT_EQ(listed.join(u' '), QStringLiteral("A1:1 B1:10 C1:0"));
    ASSERT_EQ(messages.messages().size(), 3) << qPrintable(messages.texts().join(u'|'));
    for (const qe::ui::Message &m : messages.messages())
        EXPECT_EQ(m.title, QStringLiteral("错误提示"));
    finder->close();
}

// Each Query hands the finder the three types again; the finder's list keeps the earlier ones.
TEST_F(StockTable, EachQueryAppendsTheTypesToTheOpenFinder)
{
    open();
    QStringList expected;
    for (int query = 1; query <= 2; ++query) {
        click(Command::Query);
        auto *finder = qobject_cast<stockapp::frmWStockStatus *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWStockStatus")));
        ASSERT_TRUE(finder);
        auto *types = finder->findChild<QComboBox *>(QStringLiteral("cboType"));
        ASSERT_TRUE(types);
        expected << QStringLiteral("材料") << QStringLiteral("成品") << QStringLiteral("半成品");
        QStringList listed;
        for (int i = 0; i < types->count(); ++i)
            listed << types->itemText(i);
        EXPECT_EQ(listed, expected) << query;
        EXPECT_EQ(types->currentIndex(), -1) << query;
        // What the user typed as the type stays through the next Query.
        EXPECT_EQ(types->currentText(), query == 1 ? QString() : QStringLiteral("成")) << query;
        types->setEditText(QStringLiteral("成"));
    }
    shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWStockStatus"))->close();
}

// The finder's type criterion stays through the next Query: an entry chosen, and the text the
// user typed over it since.
TEST_F(StockTable, TheFindersTypeStaysThroughTheNextQuery)
{
    open();
    const struct {
        int chosen;
        const char *typed;
    } cases[] = {{1, "成品"}, {1, "成品X"}, {0, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        click(Command::Query);
        QWidget *finder =
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWStockStatus"));
        ASSERT_TRUE(finder);
        auto *types = finder->findChild<QComboBox *>(QStringLiteral("cboType"));
        ASSERT_TRUE(types);
        types->setCurrentIndex(c.chosen);
        types->setEditText(QString::fromUtf8(c.typed));
        click(Command::Query);
        EXPECT_EQ(types->currentIndex(), c.chosen);
        EXPECT_EQ(types->currentText(), QString::fromUtf8(c.typed));
        finder->close();
    }
}

TEST_F(StockTable, TheLowStockListByTypeAndItsPrints)
{
    stockapp::frmWItemLowWarn low;
    ASSERT_TRUE(qe::test::openWithRunRight(low));
    ASSERT_EQ(low.grid().maxRows(), 1);
    EXPECT_EQ(low.grid().text(1, 1), QStringLiteral("B1"));
    EXPECT_EQ(qe::test::greyRows(low.grid()), QString()) << "the low-stock list shades no row";
    // The stock table's own low-stock grid shades its odd rows.
    open();
    window->FillItemLowWarn(stockapp::AllLowItems);
    const auto *tableLow =
        window->findChild<qe::widgets::Grid *>(QStringLiteral("grdItemLowWarn"));
    ASSERT_TRUE(tableLow);
    EXPECT_EQ(qe::test::greyRows(*tableLow), QStringLiteral("1"));
    low.FillItemLowWarn(QStringLiteral("材料"));
    EXPECT_EQ(low.grid().maxRows(), 5);
    EXPECT_TRUE(low.grid().text(1, 1).isEmpty());
    EXPECT_EQ(qe::test::greyRows(low.grid()), QString()) << "the blank rows of an empty list";

    shell::Session::current().reportsPath = QStringLiteral(QE_REPORTS);
    execute(QStringLiteral("insert into T_SCompany (F_CompanyName) values ('求实公司')"));
    for (auto make : {&stockapp::newFrmQueryWStockQty, &stockapp::newFrmQueryWItemLowWarn}) {
        std::unique_ptr<stockapp::StockTotalsPrint> print(make());
        ASSERT_TRUE(qe::test::openWithRunRight(*print));
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(print->reportStatement());
        QStringList items;
        while (rows.next())
            items << rows.value(0).toString();
        EXPECT_EQ(items.join(u','), print->objectName() == QStringLiteral("FrmQueryWStockQty")
                                        ? QStringLiteral("A1,B1,C1")
                                        : QStringLiteral("B1"));
        const qsizetype before = qe::test::openPreviews().size();
        messages.clear();
        print->cmdPrint_Click();
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(qe::test::openPreviews().size(), before + 1);
    }
    for (qe::report::FrmReports *preview : qe::test::openPreviews())
        preview->close();
}


// The stock table's low-stock list lies over the place grid, in its place, and shades in its
// odd rows only the cells it writes: an item the item master does not hold leaves its name,
// specification and unit unwritten and white.
TEST_F(StockTable, TheLowListLiesOverThePlacesAndShadesTheCellsItWrites)
{
    execute(QStringLiteral("update T_WStockQtyh set F_SafeQty = 0 where F_ItemNo = 'B1'"));
    execute(QStringLiteral("insert into T_WStockQtyh values ('Z9', 5, 0, 1)"));
    open();
    window->tree().selectNode(window->tree().node(2));
    window->TreeviewClick();
    QCoreApplication::processEvents();
    const qe::widgets::Grid &low = window->lowItems();
    ASSERT_TRUE(low.isVisible());
    EXPECT_EQ(low.geometry(), window->places().geometry());
    ASSERT_EQ(low.maxRows(), 1);
    QStringList shaded;
    for (int col = 1; col <= low.maxCols(); ++col)
        if (low.model()->index(0, col - 1).data(Qt::BackgroundRole).value<QBrush>().color() ==
            QColor(224, 224, 224))
            shaded << QString::number(col);
    EXPECT_EQ(shaded.join(u','), QStringLiteral("1,5,6,7,8"));
}

// Print shows the panel of the two prints over the window, moving nothing; a print button
// without its report right says so and hides the panel all the same.
TEST_F(StockTable, ThePrintPanelLiesOverTheWindow)
{
    open();
    window->resize(1100, 600);
    window->show();
    QCoreApplication::processEvents();
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("stabWStockQtyh"));
    ASSERT_TRUE(tabs);
    const QRect before = tabs->geometry();
    click(Command::Print);
    QCoreApplication::processEvents();
    auto *panel = window->findChild<QWidget *>(QStringLiteral("Picture1"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(tabs->geometry(), before);
    messages.clear();
    panel->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本报表的权限！")});
    EXPECT_FALSE(panel->isVisible());
}

// The list's Query brings the alert forward at the list's left edge, loaded once; a
// double-click on one of its numbers shows the list of all low items again with that item's
// row active, or no row for an item no longer low.
TEST_F(StockTable, TheListsQueryPlacesTheAlertWhichLeadsBackToTheItem)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    registry.add(QStringLiteral("frmWItemLowWarn"), [] { return new stockapp::frmWItemLowWarn; });
    registry.add(QStringLiteral("frmLowStoreItem"), [] { return new stockapp::frmLowStoreItem; });
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    qe::test::grantRunRightOf(QStringLiteral("frmWItemLowWarn"));
    auto *low = qobject_cast<stockapp::frmWItemLowWarn *>(
        registry.window(QStringLiteral("frmWItemLowWarn")));
    ASSERT_TRUE(low);
    QMdiSubWindow *listHolder = area.addSubWindow(low);
    listHolder->move(150, 40);
    listHolder->show();

    const auto query = [low] {
        low->findChild<toolbar::BandBar *>(QStringLiteral("tbarItemLowWarn"))
            ->button(Command::Query)
            ->click();
    };
    query();
    QWidget *alert = registry.openWindow(QStringLiteral("frmLowStoreItem"));
    ASSERT_TRUE(alert);
    auto *numbers = alert->findChild<QListWidget *>(QStringLiteral("List1"));
    ASSERT_EQ(numbers->count(), 1);
    EXPECT_EQ(numbers->item(0)->text(), QStringLiteral("B1"));
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(frame::placed(*alert).x(), frame::placed(*low).x());
    EXPECT_EQ(frame::placed(*alert).y(), 0);
    // A second Query finds it open and loads nothing again.
    execute(QStringLiteral("update T_WStockQtyh set F_SafeQty = 5 where F_ItemNo = 'A1'"));
    frame::placed(*alert).move(400, 300);
    query();
    EXPECT_EQ(numbers->count(), 1);
    EXPECT_EQ(frame::placed(*alert).x(), frame::placed(*low).x());
    EXPECT_EQ(frame::placed(*alert).y(), 0);

    numbers->addItem(QStringLiteral("C1")); // listed before it stopped being low
    const struct {
        const char *item;
        bool listed;
    } cases[] = {{"B1", true}, {"C1", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        const QList<QListWidgetItem *> found =
            numbers->findItems(QString::fromLatin1(c.item), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        numbers->setCurrentItem(found.first());
        Q_EMIT numbers->itemDoubleClicked(found.first());
        EXPECT_EQ(low->grid().maxRows(), 2) << "every low item, A1 and B1";
        const int row = low->grid().activeRow();
        EXPECT_EQ(row ? low->grid().text(row, 1) : QString(),
                  c.listed ? QString::fromLatin1(c.item) : QString());
    }
    alert->close();
    low->close();
}

} // namespace

// The alert lists the low items; a double-click on one brings the list window in front of the
// other windows of the work area, on that item's row.
class LowStockAlert : public qe::test::ShellFixture {};

TEST_F(LowStockAlert, ADoubleClickBringsTheListForwardOnTheItem)
{
    logInAsAdministrator();
    qe::test::clearTables({"T_EItem", "T_WStockQtyh", "T_WStockQtyi"});
    execute(QStringLiteral("insert into T_WStockQtyh values ('B1', 10, 4, 3), ('D1', 5, 1, 0)"));
    auto *list = open<stockapp::frmWItemLowWarn>();
    auto *alert = open<stockapp::frmLowStoreItem>();
    ASSERT_TRUE(list && alert);
    auto *items = alert->findChild<QListWidget *>(QStringLiteral("List1"));
    ASSERT_EQ(items->count(), 2);
    QListWidgetItem *second = items->item(1);
    items->setCurrentItem(second);
    Q_EMIT items->itemDoubleClicked(second);
    QMdiSubWindow *active = main->findChild<QMdiArea *>()->activeSubWindow();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->widget(), list);
    EXPECT_EQ(list->grid().activeRow(), 2);
    EXPECT_EQ(list->grid().text(2, 1), second->text());
}

// A click beside the items shows the chosen item's stock again, as a click on it does.
TEST_F(StockTable, AClickBesideTheItemsShowsTheChosenItemAgain)
{
    open();
    QTreeWidgetItem *shown = window->tree().currentItem();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(window->tree(), shown);
    EXPECT_EQ(box("txtItemNo").text(), QStringLiteral("A1"));
}

// A click beside the types in the low-stock window lists the chosen type again, as a click on it
// does.
TEST_F(StockTable, AClickBesideTheLowStockTypesListsTheChosenTypeAgain)
{
    stockapp::frmWItemLowWarn low;
    ASSERT_TRUE(qe::test::openWithRunRight(low));
    low.show();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        low.tree(), low.tree().findText(QStringLiteral("材料")));
}
