/*
 * Runs a quotation report against a small set of dated quotations and checks which lines it
 * selects and how its result grid behaves. Each test opens the window, sets dates and filter
 * boxes, and calls run(), which presses the button and waits for the result; shown() and
 * runSorted() then turn the grid into short texts such as 1:A1. A run hides the criteria panel,
 * and the query button brings it back and empties the grid. Whenever a result has rows, the grid's
 * last row is a totals row, so seven result lines make eight grid rows.
 */
#include "app/purchasing/frmAQueryCaiGou1.h"
#include "app/shell/Session.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ReportWindowDriver.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using purchapp::frmAQueryCaiGou1;
using qe::test::execute;

namespace {

// The refusal expected both when the window is opened without its right and when its editor is.
const QString noRight = QStringLiteral("对不起，您没有查看本表单的权限！");

// Six quotations of March 2024 and around it: the first with three lines on the first day's
// morning, one on the last day's afternoon, one just before and one just after the month, one
// without lines.
void seedQuotations()
{
    // t_dataright is emptied too: a row of kind S for the user would limit the suppliers in each
    // test.
    qe::test::clearTables({"T_CPriceh", "T_CPricei", "t_dataright"});
    // The times are chosen around the limits of the month. A limit is compared at midnight, so 31
    // March 15:30 lies after an end of 31 March, while 1 April without a time lies exactly on an
    // end of 1 April. The doubled quote stores the buyer O'Neil.
    execute(QStringLiteral(
        "insert into T_CPriceh (F_PriceNo, F_PriceDate, F_ProviderNo, F_BuyerID) values "
        "(1, '2024-03-01 10:00', 'P1', 'B1'), (2, '2024-03-15', 'P2', 'O''Neil'), "
        "(3, '2024-03-31 15:30', 'P3', 'B1'), (4, '2024-04-01', 'P1', 'B2'), "
        "(5, '2024-02-29 23:59', 'P2', 'B2'), (6, '2024-03-10', 'P1', 'B1')"));
    // Quotation 6 gets no line here and so appears in none of the expected results, although its
    // date is within March.
    execute(QStringLiteral(
        "insert into T_CPricei (F_PriceNo, F_ItemNo, F_No, F_Price) values "
        "(1, 'A1', '1', 10), (1, 'A2', '2', 20), (1, 'A3', '3', 30), (2, 'A1', '1', 40), "
        "(3, 'A4', '1', 50), (4, 'A5', '1', 60), (5, 'A6', '1', 70)"));
}

class QuotationReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_SRight"});
        grantRun(QStringLiteral("Cap003"));
        seedQuotations();
        // Must be the user that grantRun() writes its rows for, or open() is refused.
        shell::Session::current().userId = QStringLiteral("U1");
    }
    void TearDown() override
    {
        // The pointer is a QPointer, so it is null when no window was opened or when the window is
        // already gone. Deleting null does nothing, which lets the second statement stand without
        // a check.
        if (window)
            window->close();
        delete window;
    }
    static void grantRun(const QString &code)
    {
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                               "values ('U1', '%1', 1)")
                    .arg(code));
    }
    frmAQueryCaiGou1 &open()
    {
        // The window is kept in the fixture, since the other helpers work on it and TearDown()
        // deletes it. Call this before any of them.
        window = new frmAQueryCaiGou1;
        window->open();
        window->show();
        return *window;
    }
    template <class Widget> Widget *control(const char *name) const
    {
        // Gives null when no child has that name and class; the callers use the result unchecked.
        return window->findChild<Widget *>(QString::fromLatin1(name));
    }
    // The dates as the report driver sets them: "" for that end of the widest period.
    void setDates(const char *from, const char *to)
    {
        qe::test::ReportWindowDriver(*window).setDates(from, to);
    }
    void type(const char *box, const QString &text)
    {
        // The text is sent as key events after the old one is cleared, so the box reacts as it
        // does to a user and a second call replaces the first text.
        QLineEdit *edit = control<QLineEdit>(box);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void run()
    {
        QTest::mouseClick(control<QPushButton>("cmdok"), Qt::LeftButton);
        // The result is complete when this returns; reading the grid straight after the click
        // could come too early.
        qe::test::waitForRun(*window);
    }
    // The grid column of a result column, by its name in the statement.
    int columnOf(const QString &name) const
    {
        // Result columns count from 0 and grid columns from 1, so F_PriceNo, the first field, is
        // column 1. A name that is not in the result gives 0, as indexOf() returns -1.
        return int(window->resultColumns().indexOf(name)) + 1;
    }
    // The rows shown as "quotation:item", in grid order; the totals row must be empty.
    QStringList shown() const
    {
        const qe::widgets::Grid &grid = window->grid();
        QStringList rows;
        // An empty result has no totals row either. Without this exit the check of the last row
        // would look at row 0, the headers.
        if (grid.maxRows() == 0)
            return rows;
        const int no = columnOf(QStringLiteral("F_PriceNo")),
                  item = columnOf(QStringLiteral("F_ItemNo"));
        // Stops before the last row, which holds the totals.
        for (int row = 1; row < grid.maxRows(); ++row)
            rows << grid.text(row, no) + u':' + grid.text(row, item);
        for (int col = 1; col <= grid.maxCols(); ++col)
            EXPECT_EQ(grid.text(grid.maxRows(), col), QString()) << "totals row, column " << col;
        return rows;
    }
    // A run's rows as "quotation:item", sorted, one blank between.
    std::string runSorted()
    {
        run();
        QStringList rows = shown();
        // Sorted as text, so the criteria tests do not depend on the order in which the database
        // returns the rows.
        rows.sort();
        return rows.join(u' ').toStdString();
    }
    // A press in a cell of the grid, as the user makes it.
    void press(int row, int col, Qt::MouseButton button, Qt::KeyboardModifiers keys)
    {
        qe::widgets::Grid &grid = window->grid();
        // The cell is scrolled into view first, because a click must land inside the viewport.
        // Grid cells count from 1 and model indexes from 0, hence the -1 on both.
        grid.scrollTo(grid.model()->index(row - 1, col - 1));
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, col - 1));
        QTest::mouseClick(grid.viewport(), button, keys, cell.center());
    }
    void doubleClickHeader(int col)
    {
        QHeaderView *header = window->grid().horizontalHeader();
        window->grid().scrollTo(window->grid().model()->index(0, col - 1));
        // The middle of the section, away from the borders where a double click is meant for
        // resizing. A section starting at 200 and 80 wide is hit at 240.
        const int x = header->sectionViewportPosition(col - 1) + header->sectionSize(col - 1) / 2;
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }

    // A member, so it is there before any window of the test is created and collects the messages
    // of opening as well.
    qe::test::MessageRecorder messages;
    QPointer<frmAQueryCaiGou1> window;
};

// The cases run in one window, so each must undo the one before it: the six boxes are cleared and
// both dates set anew. Dates are limits at midnight, a single box of a pair asks for equality, and
// blanks around a text do not count.
TEST_F(QuotationReport, CriteriaFollowTheConvention)
{
    struct Case {
        const char *name;
        const char *from, *to; // dates; "" for that end of the widest period
        const char *box;       // the filter box typed into, and its text
        const char *text;
        const char *rows;
    };
    // The lines of quotations 1 and 2. Quotation 3 falls out because its 15:30 lies after the
    // midnight of 31 March.
    const char *const march = "1:A1 1:A2 1:A3 2:A1";
    const Case cases[] = {
        {"boxes empty: the month, its first morning in, its last afternoon out", "2024-03-01",
         "2024-03-31", "", "", march},
        {"a day more: that afternoon in, the next midnight too", "2024-03-01", "2024-04-01", "",
         "", "1:A1 1:A2 1:A3 2:A1 3:A4 4:A5"},
        {"one day: its midnight in", "2024-03-15", "2024-03-15", "", "", "2:A1"},
        {"the widest period", "", "", "", "", "1:A1 1:A2 1:A3 2:A1 3:A4 4:A5 5:A6"},
        {"from a day on", "2024-03-15", "", "", "", "2:A1 3:A4 4:A5"},
        {"up to a day: its morning out", "", "2024-03-01", "", "", "5:A6"},
        {"start after end", "2024-03-31", "2024-03-01", "", "", ""},
        {"supplier start only", "", "", "txtGysS", "P1", "1:A1 1:A2 1:A3 4:A5"},
        {"supplier end only: equal, not up to", "", "", "txtGysE", "P2", "2:A1 5:A6"},
        {"blanks count as empty", "2024-03-01", "2024-03-31", "txtGysS", "   ", march},
        {"blanks around a value", "2024-03-01", "2024-03-31", "txtWlS", "  A2 ", "1:A2"},
        {"a quote in the text", "", "", "txtCgyS", "O'Neil", "2:A1"},
        {"a quote that matches nothing", "", "", "txtCgyE", "x' or '1'='1", ""},
    };
    open();
    for (const Case &c : cases) {
        for (const char *box : {"txtGysS", "txtGysE", "txtWlS", "txtWlE", "txtCgyS", "txtCgyE"})
            control<QLineEdit>(box)->clear();
        setDates(c.from, c.to);
        // Cases without a box name filter by date alone.
        if (*c.box)
            type(c.box, QString::fromUtf8(c.text));
        EXPECT_EQ(runSorted(), c.rows) << c.name;
        EXPECT_FALSE(window->panel().isVisible()) << c.name;
        // Brings the panel hidden by the run back for the next case.
        QTest::mouseClick(control<QPushButton>("cmdquery"), Qt::LeftButton);
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(QuotationReport, BothSupplierBoxesSelectTheRangeBetweenThem)
{
    open();
    setDates("", "");
    // With both boxes filled the pair is a range with both ends included: P1 to P2 takes in all
    // but quotation 3. A range written backwards finds nothing and is not turned round.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"P1", "P2", "1:A1 1:A2 1:A3 2:A1 4:A5 5:A6"},
        {"P2", "P2", "2:A1 5:A6"},
        {"P3", "P1", ""},
    };
    for (const auto &[from, to, rows] : cases) {
        type("txtGysS", QString::fromLatin1(from));
        type("txtGysE", QString::fromLatin1(to));
        EXPECT_EQ(runSorted(), rows) << from << ".." << to;
    }
}

TEST_F(QuotationReport, DataRightsLimitTheSuppliersOnlyForAUserWithRows)
{
    open();
    setDates("", "");
    // Rows of another user or another kind limit nothing.
    execute(QStringLiteral("insert into t_dataright values ('U2', 'S', 'P2'), ('U1', 'C', 'P2')"));
    EXPECT_EQ(runSorted(), "1:A1 1:A2 1:A3 2:A1 3:A4 4:A5 5:A6");
    const int columns = window->grid().maxCols();
    // Two rows of kind S for U1 now admit P1 and P3, so quotations 2 and 5 of P2 drop out.
    execute(QStringLiteral("insert into t_dataright values ('U1', 'S', 'P1'), ('U1', 'S', 'P3')"));
    EXPECT_EQ(runSorted(), "1:A1 1:A2 1:A3 3:A4 4:A5");
    EXPECT_EQ(window->grid().maxCols(), columns);
    // Equal column counts alone could hide a shifted list, so the last name is compared as well.
    EXPECT_EQ(window->resultColumns().value(columns - 1), QStringLiteral("F_BaseLine"))
        << "the restricted statement shows the same columns";
    // A filter narrows what the rights leave and does not replace them: P2 has quotations but is
    // not among the user's suppliers.
    type("txtGysS", QStringLiteral("P2"));
    EXPECT_EQ(runSorted(), "");
}

TEST_F(QuotationReport, AFirstRunHeadsTheColumnsAndLaterRunsKeepTheHeaders)
{
    open();
    qe::widgets::Grid &grid = window->grid();
    setDates("2024-03-20", "2024-03-21"); // nothing: an empty result heads nothing
    run();
    EXPECT_EQ(grid.maxRows(), 0);
    EXPECT_LE(grid.maxCols(), 1);

    setDates("2024-03-01", "2024-03-31");
    run();
    // The report shows every column of both tables, so the expected number is asked of the
    // database and follows a change of the tables.
    const int fields = int(qe::test::scalar(QStringLiteral(
        "select count(*) from information_schema.columns where table_schema = database() "
        "and table_name in ('T_CPriceh', 'T_CPricei')")).toInt());
    EXPECT_EQ(grid.maxCols(), fields);
    // The header text ends in a blank, which belongs to the expected value.
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("F_PriceNo "));
    // Three lines of quotation 1 and one of quotation 2, then the totals row.
    EXPECT_EQ(grid.maxRows(), 4 + 1) << "the month's four lines, the last afternoon's outside";
    EXPECT_EQ(grid.column(1).format.type, qe::widgets::GridCellType::Static);

    // A header changed by hand marks whether a later run writes the headers again. The first one,
    // over an empty grid, did set them.
    grid.setText(0, 1, QStringLiteral("单号"));
    QTest::mouseClick(control<QPushButton>("cmdquery"), Qt::LeftButton);
    EXPECT_EQ(grid.maxRows(), 0);
    EXPECT_TRUE(window->panel().isVisible());
    run();
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("单号"));
    EXPECT_EQ(grid.maxRows(), 5);
}

TEST_F(QuotationReport, HeaderDoubleClicksSortInTurnAndKeepTheTotalsRowLast)
{
    open();
    setDates("", "");
    run();
    qe::widgets::Grid &grid = window->grid();
    const int item = columnOf(QStringLiteral("F_ItemNo")),
              no = columnOf(QStringLiteral("F_PriceNo"));
    // Row 8 is the totals row after seven results. The text sorts after A1 to A6, so it is the
    // descending sort that shows whether the row takes part: it would then move to the top.
    grid.setText(8, item, QStringLiteral("total"));
    const auto items = [&] {
        QStringList texts;
        for (int row = 1; row <= grid.maxRows(); ++row)
            texts << grid.text(row, item);
        return texts.join(u' ');
    };
    doubleClickHeader(item);
    EXPECT_EQ(items(), QStringLiteral("A1 A1 A2 A3 A4 A5 A6 total"));
    doubleClickHeader(item);
    EXPECT_EQ(items(), QStringLiteral("A6 A5 A4 A3 A2 A1 A1 total"));
    // Ascending and descending alternate over the whole grid and not for each column.
    doubleClickHeader(no); // another column takes the turn: ascending after descending
    EXPECT_EQ(grid.text(1, no), QStringLiteral("1"));
    EXPECT_EQ(grid.text(7, no), QStringLiteral("5"));
    EXPECT_EQ(grid.text(8, item), QStringLiteral("total"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A plain wheel notch over the result grid moves its active cell a row down, or up, also where
// the grid scrolls with the wheel.
TEST_F(QuotationReport, AWheelNotchOverTheGridMovesItsActiveCell)
{
    open();
    // Small enough that eight rows do not fit, so the grid has something to scroll; the check of
    // the scroll bar below confirms it.
    window->resize(420, 220);
    setDates("", "");
    run();
    qe::widgets::Grid &grid = window->grid();
    ASSERT_GE(grid.maxRows(), 3);
    window->activateWindow();
    // The window must be active before the grid can take the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    grid.setFocus();
    grid.setActiveCell(1, 1);
    QApplication::processEvents();
    ASSERT_GT(grid.verticalScrollBar()->maximum(), 0) << "the grid scrolls";
    const auto turn = [&](int delta) {
        const QPointF at = grid.viewport()->rect().center();
        // 120 is one notch of a usual wheel in Qt's units. A negative value turns towards the
        // user, which here means a row down.
        QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &wheel);
    };
    turn(-120);
    EXPECT_EQ(grid.activeRow(), 2);
    turn(120);
    EXPECT_EQ(grid.activeRow(), 1);
}

TEST_F(QuotationReport, CtrlClickInTheTotalsRowTotalsTheLeadingNumbersAbove)
{
    open();
    setDates("", "");
    run();
    qe::widgets::Grid &grid = window->grid();
    const int col = columnOf(QStringLiteral("F_Remark"));
    // Each text counts with the number it begins with, blanks within it skipped: 12.5 - 3 + 1000 +
    // 1 + 2008 + 0 + 0 = 3018.5. The comma ends 1,234 after the 1, and the first hyphen ends the
    // date after 2008.
    const char *const texts[] = {"12.50", "-3", "1 000", "1,234", "2008-1-5", "abc", ""};
    for (int row = 1; row <= 7; ++row)
        grid.setText(row, col, QString::fromUtf8(texts[row - 1]));
    const int totals = grid.maxRows();

    struct Press {
        const char *name;
        int row;
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        const char *total;
    };
    // The order matters: the four presses that must do nothing come first, while the totals cell
    // is still empty. The last one repeats the sum to show that the total already standing there
    // is not added in, which would give 6037.
    const Press presses[] = {
        {"plain click", totals, Qt::LeftButton, Qt::NoModifier, ""},
        {"Ctrl with the right button", totals, Qt::RightButton, Qt::ControlModifier, ""},
        {"Ctrl and Shift", totals, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, ""},
        {"Ctrl in a result row", 3, Qt::LeftButton, Qt::ControlModifier, ""},
        {"Ctrl in the totals row", totals, Qt::LeftButton, Qt::ControlModifier, "3018.5"},
        {"again: the same sum", totals, Qt::LeftButton, Qt::ControlModifier, "3018.5"},
    };
    for (const Press &p : presses) {
        press(p.row, col, p.button, p.keys);
        EXPECT_EQ(grid.text(totals, col), QString::fromLatin1(p.total)) << p.name;
    }
    EXPECT_EQ(grid.text(totals, col - 1), QString()) << "other columns keep their cells";
}

TEST_F(QuotationReport, AnEmptyGridsHeaderOpensTheEditorOnlyWithItsRight)
{
    open();
    run();
    // Leaves the grid without rows. A double click on its header then has nothing to sort and asks
    // for the editor instead, and U1 holds no right but Cap003.
    QTest::mouseClick(control<QPushButton>("cmdquery"), Qt::LeftButton);
    doubleClickHeader(1);
    EXPECT_EQ(messages.texts(), QStringList(noRight));
}

TEST_F(QuotationReport, AUserWithoutTheRunRightCannotOpenIt)
{
    qe::test::clearTables({"T_SRight"});
    // A window of the test's own and not the fixture's, so TearDown() has nothing to close. The
    // refusal shows in the result of open(), in the message and in the window staying hidden.
    frmAQueryCaiGou1 refused;
    EXPECT_FALSE(refused.open());
    EXPECT_EQ(messages.texts(), QStringList(noRight));
    EXPECT_FALSE(refused.isVisible());
}

TEST_F(QuotationReport, AStatementTheDatabaseRejectsEndsInItsMessageAndAnEmptyGrid)
{
    open();
    // Taking one of its tables away makes the report's statement fail. The table gets its name
    // back right after the run and before the checks, so a failed check does not leave it missing
    // for the tests that follow.
    execute(QStringLiteral("rename table T_CPricei to T_CPricei_away"));
    run();
    execute(QStringLiteral("rename table T_CPricei_away to T_CPricei"));
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(window->grid().maxRows(), 0);
    // The panel is hidden after a failed run just as after a successful one.
    EXPECT_FALSE(window->panel().isVisible());
}

TEST_F(QuotationReport, OpensWithThisMonthUpToToday)
{
    open();
    // Today is taken from the database and not from the machine running the test, whose date may
    // differ.
    const QDate today = qe::test::scalar(QStringLiteral("select curdate()")).toDate();
    // The first of the month: on the 17th this adds -16 days.
    EXPECT_EQ(control<qe::widgets::DateEdit>("txtRqS")->value().toDate(),
              today.addDays(1 - today.day()));
    EXPECT_EQ(control<qe::widgets::DateEdit>("txtRqE")->value().toDate(), today);
    EXPECT_TRUE(window->panel().isVisible());
    // Opening fills in the dates but starts no run.
    EXPECT_EQ(window->grid().maxRows(), 0);
}

} // namespace
