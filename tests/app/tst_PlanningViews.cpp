/*
 * Checks the capacity and scheduling windows against a small set of batches, notices, materials
 * and stock. Each test starts from freshly seeded tables, makes its own changes, opens the window
 * and reads the grids cell by cell. Tabs are chosen by index as well as by key, click and wheel,
 * because each way must end in the list that belongs to the tab. The expected figures follow from
 * the seeded quantities.
 */
#include "app/suite/SuiteWindows.h"
#include "app/suite/frmAMCapacity.h"
#include "app/suite/frmAMscheduling.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Two open in-house batches: B1 with notice 1001 (10 to make, two circulation lines of
// department D1, 2 and 1.5 hours per unit, both of step S1), B2 without a notice; a batch B3
// stocked in full, whose notice 1003 (department D2, step S2) is not listed but gives columns.
void seedPlans()
{
    // The tables are emptied first because the tests below change and delete rows; each seeding
    // must give the same figures again.
    qe::test::clearTables({"T_POrder", "T_MMakePlanh", "T_MMakePlani", "T_Mcircul", "T_EItem",
                           "T_WTakeh", "T_WTakei", "T_WStockQtyi", "T_CPuri", "t_mcapacity"});
    // Notice 1001 gives 10 × (2 + 1.5) = 35 hours, the same for department D1 and step S1 because
    // both circulation lines share them. For its material M1, 20 are needed, 5 are issued and 12
    // are in stock, which leaves 3 short. The stored query is a caption with its own statement and
    // yields one row with the value 7.
    for (const char *sql :
         {"insert into T_EItem (F_ItemNo, F_ItemName) values ('P1', '控制柜'), ('M1', '钢板')",
          "insert into T_POrder (F_ProdNo, F_OrderMode, F_ItemNo, F_OrdQty, F_InQty, F_Status) "
          "values (1, '自制加工', 'P1', 10, 0, 0), (2, '自制加工', 'P1', 5, 0, 0), "
          "(3, '自制加工', 'P1', 5, 5, 0)",
          "insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_ItemNo, F_ProdQty) values "
          "(1001, 1, 'P1', 10), (1003, 3, 'P1', 5)",
          "insert into T_Mcircul (F_Wono, F_No, F_StepCode, F_Depart, F_MPhour) values "
          "(1001, '1', 'S1', 'D1', 2), (1001, '2', 'S1', 'D1', 1.5), (1003, '1', 'S2', 'D2', 1)",
          "insert into T_MMakePlani (F_WoNo, F_ItemNo, F_NeedQty) values (1001, 'M1', 20)",
          "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('M1', 'W1', 12)",
          "insert into T_WTakeh (F_TakeNo, F_ProdNo, F_Property) values (9001, 1, '1001')",
          "insert into T_WTakei (F_TakeNo, F_ItemNo, F_AllowQty, F_ProdNo) values "
          "(9001, 'M1', 5, 1)",
          "insert into t_mcapacity values ('负荷', 'select 7 as `件数`')"})
        qe::test::execute(QString::fromUtf8(sql));
}

// Seeds after the base class has done its set-up and before a test calls open(), so the window
// finds the rows when it loads.
class CapacityWindow : public qe::test::WindowTest<suiteapp::frmAMCapacity> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        seedPlans();
    }
};

// Looks up a column by its header on three tabs and compares the figure in the first row.
TEST_F(CapacityWindow, HoursOfOpenNoticesByDepartmentStepAndStoredQuery)
{
    open();
    // Three built-in tabs and one for the stored query, which comes last at index 3.
    ASSERT_EQ(window->tabs().count(), 4);
    EXPECT_EQ(window->tabs().tabText(3), QStringLiteral("负荷"));
    struct Case {
        int tab;
        const char *header;
        const char *value;
    };
    for (const Case &c : {Case{0, "D1 ", "35"}, Case{1, "S1 ", "35"}, Case{3, "件数 ", "7"}}) {
        window->tabs().setCurrentIndex(c.tab);
        // QTabBar reports no change when the chosen index is already the current one, so the list
        // is asked for directly and is loaded in either case.
        window->tabChosen();
        auto &g = window->grid();
        int col = g.maxCols();
        // Searches from the right and ends at 0 if no column matches, which the assertion below
        // turns into a failure. The blank at the end of the header is part of the text compared.
        while (col > 0 && g.column(col).header != QString::fromUtf8(c.header))
            --col;
        ASSERT_GT(col, 0) << c.header;
        EXPECT_EQ(g.text(1, col), QString::fromUtf8(c.value)) << c.tab;
        EXPECT_EQ(g.maxRows(), 2) << "one notice (or row) and a spare row";
    }
    window->tabs().setCurrentIndex(0);
    window->tabChosen();
    EXPECT_EQ(window->grid().column(1).header, QStringLiteral("生产单号 "));
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("1001"))
        << "the closed batch's notice is not listed";
}

// Here tabChosen() is not called by the test: the list must follow the tab bar by itself.
TEST_F(CapacityWindow, ATabChosenByKeyOrWheelShowsItsOwnList)
{
    open();
    struct Case {
        const char *how;
        std::function<void(QTabBar &)> choose;
        int tab;
    };
    // The order matters, as each case starts from the tab the one before it left: the arrow key
    // goes from 0 to 1, the click back to 0 and the wheel to 1 again.
    const std::vector<Case> cases = {
        {"arrow key", [](QTabBar &tabs) { QTest::keyClick(&tabs, Qt::Key_Right); }, 1},
        {"click", [](QTabBar &tabs) {
             QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(0).center());
         }, 0},
        {"wheel", [](QTabBar &tabs) {
             // An angle of -120 is one notch of a usual wheel turned towards the user, which moves
             // the tab bar on by one.
             QWheelEvent wheel(QPointF(tabs.tabRect(0).center()), tabs.mapToGlobal(tabs.tabRect(0).center()),
                               {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
             QApplication::sendEvent(&tabs, &wheel);
         }, 1},
    };
    for (const Case &c : cases) {
        c.choose(window->tabs());
        ASSERT_EQ(window->tabs().currentIndex(), c.tab) << c.how;
        auto &g = window->grid();
        QStringList headers;
        for (int col = 1; col <= g.maxCols(); ++col)
            headers << g.column(col).header;
        // S1 is a step and D1 a department, so the header shows which of the two lists was loaded.
        EXPECT_TRUE(headers.contains(QString::fromUtf8(c.tab == 1 ? "S1 " : "D1 ")))
            << c.how << ": " << qPrintable(headers.join(u','));
    }
}

TEST_F(CapacityWindow, AStoredQueryUnderABuiltInCaptionOrWithoutRows)
{
    // The two extra queries are stored before the window opens and must each get a tab, giving
    // three built-in and three stored ones.
    qe::test::execute(QString::fromUtf8(
        "insert into t_mcapacity values ('工序计划产能', 'select 1 as `别的`'), "
        "('空', 'select 7 as `件数` from t_mcapacity where 1 = 0')"));
    open();
    ASSERT_EQ(window->tabs().count(), 6);
    struct Case {
        const char *caption;
        const char *firstHeader; // empty: no columns at all
    };
    // The built-in caption shows the built-in step view; a query without rows leaves no header.
    for (const Case &c : {Case{"工序计划产能", "生产单号 "}, Case{"空", ""}}) {
        int tab = window->tabs().count() - 1;
        // Searches from the last tab and stops above index 2, because a built-in tab has the same
        // caption as one of the stored queries and must not be taken for it.
        while (tab > 2 && window->tabs().tabText(tab) != QString::fromUtf8(c.caption))
            --tab;
        ASSERT_GT(tab, 2) << c.caption;
        window->tabs().setCurrentIndex(tab);
        const auto &g = window->grid();
        // Without rows there is not even a spare row, so both counts are 0.
        if (*c.firstHeader == 0) {
            EXPECT_EQ(g.maxCols(), 0) << c.caption;
            EXPECT_EQ(g.maxRows(), 0) << c.caption;
        } else {
            ASSERT_GT(g.maxCols(), 0) << c.caption;
            EXPECT_EQ(g.column(1).header, QString::fromUtf8(c.firstHeader)) << c.caption;
            // S2 occurs only in the notice of the batch stocked in full, so a last column S2
            // proves that the step view was loaded and not the stored query's own column.
            EXPECT_EQ(g.column(g.maxCols()).header, QStringLiteral("S2 ")) << c.caption;
        }
    }
}

// Seeds again before each test, since the shortage test updates and deletes stock and take notes.
class SchedulingWindow : public qe::test::WindowTest<suiteapp::frmAMscheduling> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        seedPlans();
    }
};

TEST_F(SchedulingWindow, NoticesThenBatchesWithoutOneAndANoticesMaterials)
{
    open();
    auto &g = window->mainGrid();
    // Batch 3 is stocked in full and must not take a row.
    ASSERT_EQ(g.maxRows(), 4) << "a notice, a batch without one and two spare rows";
    // Columns 1, 9 and 8 are read in that order: the batch, its notice and a column that is blank
    // beside a notice and 0 without one.
    EXPECT_EQ(g.text(1, 1) + u'|' + g.text(1, 9) + u'|' + g.text(1, 8), QStringLiteral("1|1001|"));
    EXPECT_EQ(g.text(2, 1) + u'|' + g.text(2, 9) + u'|' + g.text(2, 8), QStringLiteral("2||0"));

    window->showNoticeMaterials(1);
    auto &m = window->lineGrid();
    ASSERT_EQ(m.maxRows(), 2);
    // Stock 12 against 20 planned, 5 issued: 3 short.
    EXPECT_EQ(m.text(1, 9) + u'|' + m.text(1, 10) + u'|' + m.text(1, 11),
              QStringLiteral("5|12|-3"));
    // The argument is a row of the main grid. Row 2 is the batch without a notice, so the
    // materials shown for row 1 must be cleared.
    window->showNoticeMaterials(2);
    EXPECT_EQ(m.maxRows(), 0);
}

// The shortage shows only where material is missing, rounded to four places, on red; stock
// that covers what is still to issue leaves the cell blank and white. No stock row counts as
// no stock, no take note as nothing issued.
TEST_F(SchedulingWindow, TheShortageShowsOnlyWhereMaterialIsMissing)
{
    open();
    struct Case {
        const char *change; // 15 still to issue: 20 planned, 5 issued
        const char *shown;  // columns 9, 10 and 11
        QColor colour;
    };
    // The changes add up, because the tables are not seeded again between cases. Stock of 12.5
    // against 15 leaves -2.5, and 14.876544 leaves 0.123456, shown as -0.1235 while the stock
    // itself is not rounded. In the last case the stock row is already gone, so without the 5
    // issued all 20 are short.
    for (const Case &c :
         {Case{"update T_WStockQtyi set F_StockQty = 15", "5|15|", QColor(255, 255, 255)},
          Case{"update T_WStockQtyi set F_StockQty = 12.5", "5|12.5|-2.5", QColor(255, 0, 0)},
          Case{"update T_WStockQtyi set F_StockQty = 18", "5|18|", QColor(255, 255, 255)},
          Case{"update T_WStockQtyi set F_StockQty = 14.876544", "5|14.876544|-0.1235",
               QColor(255, 0, 0)},
          Case{"delete from T_WStockQtyi", "5||-15", QColor(255, 0, 0)},
          Case{"delete from T_WTakei", "||-20", QColor(255, 0, 0)}}) {
        qe::test::execute(QString::fromLatin1(c.change));
        window->showNoticeMaterials(1);
        auto &m = window->lineGrid();
        EXPECT_EQ((m.text(1, 9) + u'|' + m.text(1, 10) + u'|' + m.text(1, 11)).toStdString(),
                  c.shown)
            << c.change;
        // The model counts from 0, so row 0 and column 10 are the grid's row 1 and column 11, the
        // shortage.
        EXPECT_EQ(m.cells().index(0, 10).data(Qt::BackgroundRole).value<QColor>(), c.colour)
            << c.change;
    }
}

} // namespace
