#include "app/shell/WindowRegistry.h"
#include "app/suite/prices/PriceQueries.h"
#include "app/suite/prices/PriceWindows.h"
#include "app/suite/prices/frmAIbt1.h"
#include "platform/widgets/Grid.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

using priceapp::FrmAMrp;
using priceapp::FrmASysStockPrice;
using priceapp::FrmASystemPrice;
using priceapp::ParameterQueryWindow;

QT_BEGIN_NAMESPACE
// Failures show texts as they read.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}
QT_END_NAMESPACE

namespace {

// Runs the window's query and waits for its rows.
void run(ParameterQueryWindow &w)
{
    QSignalSpy filled(&w, &ParameterQueryWindow::filled);
    w.cmdok_Click();
    ASSERT_TRUE(filled.wait(10000));
}

class PriceQueries : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        priceapp::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
        qe::test::clearTables({"T_EItem", "T_CPuri", "T_CPurh", "T_BCosth", "t_ign1", "t_oign",
                               "T_WStockQtyi", "T_WStockQtyh", "T_WPlace", "T_BOrderi", "T_POrder",
                               "T_PMrpi", "T_WTakei", "T_MMakePlanh", "T_MMakePlani"});
        qe::test::execute(QStringLiteral(
            "insert into T_EItem (F_ItemNo, F_ItemName, F_ChildType) values "
            "('M1', '螺丝', '标准件'), ('M2', '螺母', '标准件'), ('N1', '面板', '外购');"
            "insert into T_WPlace (F_PlaceID, F_PlaceName) values ('P1', '一号库'), "
            "('P2', '二号库');"));
    }
};

TEST_F(PriceQueries, TheSystemPriceIsTheLatestOfTheNewestOrderEstimateAndReceipt)
{
    qe::test::execute(QStringLiteral(
        // M1: the newest order (2) is older than order 1, whose price does not count; the
        // estimate is the latest of the three.
        "insert into T_CPurh (F_PurNo, F_PurDate) values (1, '2026-04-01'), (2, '2026-03-02');"
        "insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_CurrencyID, F_Price) values "
        "(1, 1, 'M1', 'RMB', 5), (2, 1, 'M1', 'USD', 9), (2, 2, 'M2', 'RMB', 9.5),"
        "(2, 3, 'M2', 'RMB', 12);"
        "insert into T_BCosth (F_EstNo, F_EstDate, F_ItemNo, F_CurrencyID, F_SalePrice_1) values "
        "(1, '2026-03-05', 'M1', 'RMB', 12);"
        // X9 is received only, and is not in the item master.
        "insert into t_oign (F_DocNo, F_DocDate) values (1, '2026-03-01');"
        "insert into t_ign1 (F_DocNo, F_No, F_ItemNo, F_CurrencyID, F_Price) values "
        "(1, 1, 'M1', 'RMB', 7), (1, 2, 'X9', 'EUR', 3);"));
    auto *prices = qobject_cast<FrmASystemPrice *>(openWindow(QStringLiteral("FrmASystemPrice")));
    ASSERT_NE(prices, nullptr);
    QSignalSpy filled(prices, &ParameterQueryWindow::filled);
    ASSERT_TRUE(filled.count() > 0 || filled.wait(10000));
    EXPECT_FALSE(prices->Picture1().isVisible()) << "the panel never shows";
    EXPECT_EQ(prices->spdsql().text(0, 4), QStringLiteral("最新价格 "));
    QStringList rows;
    for (int row = 1; row <= prices->spdsql().maxRows(); ++row) {
        QStringList cells;
        for (int col = 1; col <= 6; ++col)
            cells.append(prices->spdsql().text(row, col).section(u' ', 0, 0));
        rows.append(cells.join(u'|'));
    }
    // On the same day and currency the greater price text wins: 9.5 over 12.
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("M1|螺丝||12|RMB|2026-03-05"),
                           QStringLiteral("M2|螺母||9.5|RMB|2026-03-02"),
                           QStringLiteral("X9|||3|EUR|2026-03-01"), QStringLiteral("|||||")}));
}

// With no price anywhere the grid shows no rows but its headings, so the header editor opens
// on them.
TEST_F(PriceQueries, TheSystemPriceWithoutDataShowsItsHeadings)
{
    auto *prices = qobject_cast<FrmASystemPrice *>(openWindow(QStringLiteral("FrmASystemPrice")));
    ASSERT_NE(prices, nullptr);
    QSignalSpy filled(prices, &ParameterQueryWindow::filled);
    ASSERT_TRUE(filled.count() > 0 || filled.wait(10000));
    EXPECT_EQ(prices->spdsql().maxRows(), 0);
    ASSERT_GE(prices->spdsql().maxCols(), 4);
    EXPECT_EQ(prices->spdsql().text(0, 4), QStringLiteral("最新价格 "));
}

// A run that finds nothing leaves the grid with the columns and headings it had before, those
// of its saved layout or of an earlier run.
TEST_F(PriceQueries, AnEmptyResultKeepsTheColumnsAndHeadingsOfTheGrid)
{
    // The system price finds nothing without data; the system cost no item ZZ.
    for (const auto &[name, item] :
         {std::pair{"FrmASysStockPrice", "ZZ"}, std::pair{"FrmASystemPrice", ""}}) {
        SCOPED_TRACE(name);
        auto *window = qobject_cast<ParameterQueryWindow *>(openWindow(QString::fromLatin1(name)));
        ASSERT_NE(window, nullptr);
        QSignalSpy loaded(window, &ParameterQueryWindow::filled);
        // The system price runs as it opens: that run first.
        if (!*item) {
            ASSERT_TRUE(loaded.count() > 0 || loaded.wait(10000));
        }
        auto &g = window->spdsql();
        g.setMaxCols(2); // as a saved layout heads the grid
        g.setText(0, 1, QStringLiteral("物料"));
        g.setText(0, 2, QStringLiteral("仓库"));
        if (*item)
            window->text(QStringLiteral("ItemNo")).setText(QString::fromLatin1(item));
        run(*window);
        EXPECT_EQ(g.maxRows(), 0);
        EXPECT_EQ(g.maxCols(), 2);
        EXPECT_EQ(g.text(0, 1), QStringLiteral("物料"));
        EXPECT_EQ(g.text(0, 2), QStringLiteral("仓库"));
        window->cmdexit_Click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PriceQueries, TheSystemCostIsNarrowedByAnItemPrefixAndAPlace)
{
    qe::test::execute(QStringLiteral(
        "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_StockPrice, F_CurrencyID) "
        "values ('M1', 'P1', 1, 2.5, 'RMB'), ('M1', 'P2', 0, 2.6, 'RMB'), "
        "('N1', 'P1', -3, 8, 'USD'), ('GONE', 'P1', 1, 1, 'RMB'), ('M2', 'P9', 1, 1, 'RMB')"));
    const struct {
        const char *item, *place, *rows;
    } cases[] = {{"", "", "M1|P1|2.5 M1|P2|2.6 N1|P1|8"},
                 {" M ", "", "M1|P1|2.5 M1|P2|2.6"},
                 {"", "P2", "M1|P2|2.6"},
                 {"N", "P2", ""}};
    for (const auto &c : cases) {
        auto *cost =
            qobject_cast<FrmASysStockPrice *>(openWindow(QStringLiteral("FrmASysStockPrice")));
        ASSERT_NE(cost, nullptr);
        EXPECT_TRUE(cost->Picture1().isVisibleTo(cost));
        cost->text(QStringLiteral("ItemNo")).setText(QString::fromUtf8(c.item));
        cost->text(QStringLiteral("PlaceID")).setText(QString::fromUtf8(c.place));
        run(*cost);
        EXPECT_FALSE(cost->Picture1().isVisibleTo(cost));
        QStringList rows;
        for (int row = 1; row < cost->spdsql().maxRows(); ++row)
            rows.append(QStringList{cost->spdsql().text(row, 1), cost->spdsql().text(row, 4),
                                    cost->spdsql().text(row, 6)}
                            .join(u'|'));
        rows.sort();
        EXPECT_EQ(rows.join(u' '), QString::fromUtf8(c.rows)) << c.item << c.place;
        cost->cmdexit_Click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PriceQueries, AvailabilityIsStockPlusOpenSupplyLessOpenDemandAtOnePlace)
{
    qe::test::execute(QStringLiteral(
        "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('M1', 'P1', 100), "
        "('M2', 'P2', 5);"
        "insert into T_WStockQtyh (F_ItemNo, F_SafeQty) values ('M1', 50);"
        // Open purchases 30 (a line of another status counts nothing).
        "insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_SendQty, F_Status) values "
        "(1, 1, 'M1', 40, 10, 2), (1, 2, 'M1', 99, 0, 1);"
        // Trade 20 and batch 5 sales commitments.
        "insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_OutQty, F_ProdNo, "
        "F_Status) values (1, 1, 'M1', 25, 5, 0, 0), (1, 2, 'M1', 5, 0, 7, 0);"
        // A batch making 10 of M2 that needs 2 M1 each, 4 already taken: 16 needed.
        "insert into T_POrder (F_ProdNo, F_OrderMode, F_ItemNo, F_OrdQty, F_InQty, F_Status) "
        "values (7, '自制加工', 'M2', 10, 0, 0);"
        "insert into T_PMrpi (F_ProdNo, F_ItemNo, F_Dosage, F_Waste) values (7, 'M1', 2, 0);"
        "insert into T_WTakei (F_TakeNo, F_No, F_ProdNo, F_ItemNo, F_AllowQty) values "
        "(1, 1, 7, 'M1', 4);"));
    auto *mrp = qobject_cast<FrmAMrp *>(openWindow(QStringLiteral("FrmAMrp")));
    ASSERT_NE(mrp, nullptr);
    EXPECT_EQ(mrp->list(QStringLiteral("PlaceID")).count(), 2);
    mrp->cmdok_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("储位不能为空，请选择")});
    EXPECT_TRUE(mrp->Picture1().isVisibleTo(mrp));

    mrp->list(QStringLiteral("PlaceID")).setCurrentText(QStringLiteral("P1"));
    run(*mrp);
    ASSERT_EQ(mrp->spdsql().maxRows(), 2) << "one item at the place and the empty row";
    EXPECT_EQ(mrp->spdsql().text(0, 19), QStringLiteral("物料可用"));
    QStringList figures;
    for (int col = 10; col <= 19; ++col)
        figures.append(mrp->spdsql().text(1, col));
    // Stock 100 + purchases 30 - batch 5 - trade 20 - plan 16 = 89 (the batch commits M2,
    // not M1); safety
    // stock is shown only.
    EXPECT_EQ(figures.join(u'|'), QStringLiteral("50|100|30||5|20||16||89"));
    mrp->cmdcx_Click();
    EXPECT_TRUE(mrp->Picture1().isVisibleTo(mrp));
}

// An open batch commits its product unless it is bought in directly or has no order mode at
// all; a closed or fully stocked-in batch commits nothing.
TEST_F(PriceQueries, AvailabilityCountsTheProductionOfOpenBatchesByTheirOrderMode)
{
    qe::test::execute(QStringLiteral(
        "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('M1', 'P1', 0)"));
    const struct {
        const char *mode;
        double ordered, stockedIn;
        int status;
        const char *committed; // "生产承诺" of M1
    } cases[] = {
        {"自制加工", 10, 4, 0, "6"}, {"外发加工", 3, 0, 0, "3"},  {"直接采购", 10, 0, 0, ""},
        {"", 10, 0, 0, ""},          {"自制加工", 10, 10, 0, ""}, {"自制加工", 10, 0, 1, ""},
    };
    auto *mrp = qobject_cast<FrmAMrp *>(openWindow(QStringLiteral("FrmAMrp")));
    ASSERT_NE(mrp, nullptr);
    mrp->list(QStringLiteral("PlaceID")).setCurrentText(QStringLiteral("P1"));
    for (const auto &c : cases) {
        qe::test::execute(QStringLiteral("delete from T_POrder"));
        qe::test::execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_OrderMode, F_ItemNo, "
                                         "F_OrdQty, F_InQty, F_Status) values (7, '%1', 'M1', "
                                         "%2, %3, %4)")
                              .arg(QString::fromUtf8(c.mode))
                              .arg(c.ordered)
                              .arg(c.stockedIn)
                              .arg(c.status));
        run(*mrp);
        ASSERT_EQ(mrp->spdsql().maxRows(), 2) << c.mode;
        EXPECT_EQ(mrp->spdsql().text(1, 13), QString::fromUtf8(c.committed)) << c.mode;
    }
}

// A criteria list that cannot be read stops the reading of the lists without a message: the
// window opens with the lists read before it.
TEST_F(PriceQueries, AnUnreadableListOpensTheAvailabilityWithTheListsReadSoFar)
{
    qe::test::execute(QStringLiteral("rename table T_WStockQtyi to T_WStockQtyi_away"));
    auto *mrp = qobject_cast<FrmAMrp *>(openWindow(QStringLiteral("FrmAMrp")));
    qe::test::execute(QStringLiteral("rename table T_WStockQtyi_away to T_WStockQtyi"));
    ASSERT_NE(mrp, nullptr);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(mrp->list(QStringLiteral("childtype")).count(), 2);
    EXPECT_EQ(mrp->list(QStringLiteral("PlaceID")).count(), 0);
    EXPECT_TRUE(mrp->Picture1().isVisibleTo(mrp));
}

TEST_F(PriceQueries, SerialsAreFoundByTheCriteriaTypedAndShowTheirMovements)
{
    qe::test::clearTables({"t_oibt", "t_Ibt1"});
    qe::test::execute(QStringLiteral(
        "insert into t_oibt (F_SysSerial, F_Batchnum, F_IntrSerial, F_ItemCode, F_WhsCode, "
        "F_Status, F_Quantity) values (1, 'B-7', 'SN1', 'M1', 'P1', 1, 1), "
        "(2, '', 'SN2', 'M1', 'P1', 2, 1), (3, '', 'S_3', 'M2', 'P2', 1, 1);"
        "insert into t_Ibt1 (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_WhsCode, "
        "F_BaseType, F_Quantity) values (1, 1, 'SN1', 'M1', 'P1', '采购收货', 1), "
        "(1, 2, 'SN1', 'M1', 'P2', '库存转储', 1), (2, 1, 'SN2', 'M1', 'P1', '采购收货', 1);"));
    auto *details = qobject_cast<priceapp::frmAIbt1 *>(openWindow(QStringLiteral("frmAIbt1")));
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(details->Picture1().isVisibleTo(details));
    details->cmdquery_Click();
    EXPECT_TRUE(details->Picture1().isVisibleTo(details));
    details->cmdchaxun_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你没有输入任何条件，请输入")});

    const struct {
        const char *field, *text, *serials;
    } cases[] = {{"txtBatchnum", " B-7 ", "SN1"},
                 {"txtStatus", "close", "SN2"},
                 {"txtStatus", "Open", "SN2"}, // typed: only "open" as such is the open state
                 {"txtitemcode", "M", "SN1 SN2 S_3"},
                 {"txtIntrSerial", "_N", "SN1 SN2"}}; // _ stands for one character
    for (const auto &c : cases) {
        for (QLineEdit *box : details->Picture1().findChildren<QLineEdit *>())
            box->clear();
        details->Picture1().list(QStringLiteral("txtStatus")).setCurrentIndex(0);
        if (qstrcmp(c.field, "txtStatus") == 0)
            details->Picture1()
                .list(QStringLiteral("txtStatus"))
                .setCurrentText(QString::fromLatin1(c.text));
        else
            details->Picture1()
                .text(QString::fromLatin1(c.field))
                .setText(QString::fromLatin1(c.text));
        details->cmdchaxun_Click();
        QStringList serials;
        for (int row = 1; row <= details->gridOibt().maxRows(); ++row)
            serials.append(details->gridOibt().text(row, 4));
        serials.sort();
        EXPECT_EQ(serials.join(u' '), QString::fromLatin1(c.serials)) << c.field;
        EXPECT_FALSE(details->Picture1().isVisibleTo(details));
    }

    details->Picture1().text(QStringLiteral("txtIntrSerial")).setText(QStringLiteral("SN1"));
    details->cmdchaxun_Click();
    details->gridOibt_Click(1);
    QStringList moves;
    for (int row = 1; row <= details->gridIbt1().maxRows(); ++row)
        moves.append(details->gridIbt1().text(row, 10) + u'/' + details->gridIbt1().text(row, 26));
    moves.sort();
    // Only the movements of that serial, item and warehouse.
    EXPECT_EQ(moves, QStringList{QStringLiteral("P1/采购收货")});
    // The lists keep the widths they were laid out with, whatever they show; an empty date
    // shows as the empty date.
    for (const qe::widgets::Grid *list : {&details->gridOibt(), &details->gridIbt1()}) {
        EXPECT_EQ(list->colWidth(26), 9) << list->objectName().toStdString();
        EXPECT_EQ(list->text(1, 21), QStringLiteral("1899-12-30"))
            << list->objectName().toStdString();
    }
}

} // namespace
