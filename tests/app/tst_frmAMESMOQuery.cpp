/*
 * Traces one seeded product through its history by entering codes in a window and comparing what
 * each grid then lists. The fixture fills the database first and opens the window last, so each
 * test starts with an open window and the same single unit. A lookup is made by setting the text
 * of the bar code box and sending Return; the grids are then read through shown() or cell by cell.
 * Tests that need other data change the tables between the opening and the lookup, which works
 * because the lookup reads them afresh.
 */
#include "app/capture/frmAMESMOQuery.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using captureapp::frmAMESMOQuery;
using namespace Qt::StringLiterals;

namespace {

// Product P-001 (501) with component C-001 (601) fitted, scanned in production and QC (one
// defect), and repaired with part R-OLD (602) replaced by R-NEW (603).
class Traceability : public qe::test::WindowTest<frmAMESMOQuery> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"t_bcprint", "t_BcOitm", "t_Bcitm1", "t_BcMo", "t_BcMo1", "t_BcQc",
                               "t_BcQc1", "t_BcQc2", "t_BcMr", "t_BcMr1", "t_BcMr2", "t_BcMr3"});
        // The two order lines hang together by the serials 501 to 603: t_bcprint gives each serial
        // its printed code, and the other tables refer to units and parts by serial. A changed
        // serial here must be changed in each of these statements and in the expected texts below.
        for (const char *sql :
             {"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_Status) values "
              "(501, 0, 'P-001', 1), (601, 0, 'C-001', 2), (602, 0, 'R-OLD', 2), "
              "(603, 0, 'R-NEW', 2)",
              "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_IntrSerial) values "
              "(20240301001, 1, 501, 'P-001')",
              "insert into t_Bcitm1 (F_Bco, F_No, F_LineNum, F_SysSerial, F_IntrSerial) values "
              "(20240301001, 1, 1, 601, 'C-001')",
              "insert into t_BcMo (F_Bco, F_Gx, F_CreateDate) values "
              "(20240301001, 'S1', '2024-03-01 08:00')",
              "insert into t_BcMo1 (F_Bco, F_No, F_SysSerial) values (20240301001, 1, 501)",
              "insert into t_BcQc (F_Bco, F_Gx, F_CreateDate) values "
              "(20240302001, 'QC', '2024-03-02 08:00')",
              "insert into t_BcQc1 (F_Bco, F_No, F_SysSerial) values (20240302001, 1, 501)",
              "insert into t_BcQc2 (F_Bco, F_No, F_Csxh, F_Bldm) values (20240302001, 1, 1, 'B01')",
              "insert into t_BcMr (F_Bco, F_Gx) values (20240303001, 'RP')",
              "insert into t_BcMr1 (F_Bco, F_No, F_SysSerial) values (20240303001, 1, 501)",
              "insert into t_BcMr3 (F_Bco, F_No, F_LineNum, F_SysSerial, F_NSysSerial) values "
              "(20240303001, 1, 1, 602, 603)"})
            qe::test::execute(QString::fromUtf8(sql));
        open();
    }
    // The first column of every row of a grid, joined.
    QString shown(const char *grid)
    {
        // Grid rows and columns count from 1 here. A grid without rows yields an empty string,
        // which is how the cases express that nothing was found.
        auto &g = window->grid(QString::fromLatin1(grid));
        QStringList cells;
        for (int row = 1; row <= g.maxRows(); ++row)
            cells << g.text(row, 1);
        return cells.join(u' ');
    }
};

// Product, component and replaced part lead to the same unit 501, so the five grids must read
// alike for all three. For instance C-001 has serial 601, which t_Bcitm1 places in product 501,
// and the history shown is then that of 501, not of 601.
TEST_F(Traceability, ACodeTracesItsUnitWhateverPartOfItItNames)
{
    struct Case {
        const char *code;
        // The expected first columns of the five grids, in the order they are checked below. An
        // empty text means a grid without rows.
        const char *unit, *components, *steps, *defects, *replacements;
    };
    const Case cases[] = {
        {"P-001", "501", "601", "20240301001 20240302001 20240303001", "1", "602"},
        {"C-001", "501", "601", "20240301001 20240302001 20240303001", "1", "602"},
        {"R-OLD", "501", "601", "20240301001 20240302001 20240303001", "1", "602"},
        {"NOPE", "", "", "", "", ""},
        // Only the spaces around the code go: a tab or a line break is part of what was read.
        {"  P-001  ", "501", "601", "20240301001 20240302001 20240303001", "1", "602"},
        {"P-001\t", "", "", "", "", ""},
        {"\r\nP-001", "", "", "", "", ""},
        {"\t", "", "", "", "", ""},
    };
    for (const Case &c : cases) {
        window->barCode().setText(QString::fromUtf8(c.code));
        // Setting the text alone starts no lookup in this test; Return stands for the end of a
        // scan.
        QTest::keyClick(&window->barCode(), Qt::Key_Return);
        // The box is emptied after a miss as well as a hit, ready for the next scan. The grids
        // must be emptied too, or a miss would still show the unit of the case before it.
        EXPECT_EQ(window->barCode().text(), QString()) << c.code;
        EXPECT_EQ(shown("gridBcprint"), QString::fromUtf8(c.unit)) << c.code;
        EXPECT_EQ(shown("gridMoList"), QString::fromUtf8(c.components)) << c.code;
        EXPECT_EQ(shown("gridGXlist"), QString::fromUtf8(c.steps)) << c.code;
        EXPECT_EQ(shown("gridQcList"), QString::fromUtf8(c.defects)) << c.code;
        EXPECT_EQ(shown("gridMrlist"), QString::fromUtf8(c.replacements)) << c.code;
    }
    // Checked once after the loop, so it covers the unknown codes too: a miss is silent.
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

TEST_F(Traceability, AProductIsListedOnceForEachOfItsComponentLinesThatCarryTheCode)
{
    qe::test::execute(QStringLiteral(
        "insert into t_Bcitm1 (F_Bco, F_No, F_LineNum, F_SysSerial, F_Batchnum) values "
        "(20240301001, 1, 2, 611, 'B-7'), (20240301001, 1, 3, 612, 'B-7')"));
    window->barCode().setText(QStringLiteral("B-7"));
    QTest::keyClick(&window->barCode(), Qt::Key_Return);
    EXPECT_EQ(shown("gridBcprint"), QStringLiteral("501 501"));
}

TEST_F(Traceability, TheGridsShowTimesLineNumbersAndDatesAsDesigned)
{
    // No where clause is needed, as the fixture stores a single repair line. The 7 differs from
    // the row's position 1, so the check below can tell a line number from a row count.
    qe::test::execute(QStringLiteral("update t_BcMr3 set F_LineNum = 7"));
    qe::test::execute(QStringLiteral("update t_Bcitm1 set F_GrntStart = '1899-12-30'"));
    window->barCode().setText(QStringLiteral("P-001"));
    QTest::keyClick(&window->barCode(), Qt::Key_Return);
    auto &steps = window->grid(QStringLiteral("gridGXlist"));
    ASSERT_GE(steps.maxRows(), 1);
    // Stored as 08:00, shown with its seconds.
    EXPECT_EQ(steps.text(1, 7), QStringLiteral("2024-03-01 08:00:00"));
    auto &parts = window->grid(QStringLiteral("gridMrlist"));
    ASSERT_EQ(parts.maxRows(), 1);
    EXPECT_EQ(parts.cells().headerData(0, Qt::Vertical, Qt::DisplayRole).toString(),
              QStringLiteral("7"));
    // A component's empty date is shown as the empty date, not as a blank cell.
    auto &components = window->grid(QStringLiteral("gridMoList"));
    ASSERT_EQ(components.maxRows(), 1);
    // The model counts from 0 where the grid counts from 1: index (0, 16) is row 1, column 17.
    EXPECT_EQ(components.cells()
                  .data(components.cells().index(0, 16), Qt::DisplayRole)
                  .toString(),
              QStringLiteral("1899-12-30"));
    struct Case {
        const char *grid;
        qe::widgets::GridCellType type;
    };
    for (const Case &c : {Case{"gridBcprint", qe::widgets::GridCellType::Date},
                          Case{"gridMoList", qe::widgets::GridCellType::Edit}}) {
        // Column 17 has a different cell type in the two grids, so a format copied from one to the
        // other fails here. The first date is compared just for the date cell.
        const auto &format = window->grid(QString::fromLatin1(c.grid)).column(17).format;
        EXPECT_EQ(format.type, c.type) << c.grid;
        if (c.type == qe::widgets::GridCellType::Date) {
            EXPECT_EQ(format.firstDate, QDate(1990, 1, 1)) << c.grid;
        }
    }
}

TEST_F(Traceability, TabRunsFromTheBoxesThroughTheHistoryUnitComponentsDefectsAndParts)
{
    const QStringList designed = {u"txtBarCode"_s, u"txtMo"_s, u"gridGXlist"_s,
                                  u"gridBcprint"_s, u"gridMoList"_s, u"gridQcList"_s,
                                  u"gridMrlist"_s};
    QStringList order;
    QWidget *w = &window->barCode();
    for (int i = 0; i < designed.size(); ++i, w = w->nextInFocusChain()) {
        // Widgets without a name or with one outside the list, such as the inner parts of a grid,
        // are stepped over. The focus chain is a ring, so a missing widget shows up as a wrong
        // order and not as an end of the chain.
        while (w->objectName().isEmpty() || !designed.contains(w->objectName()))
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    EXPECT_EQ(order, designed);
}

} // namespace
