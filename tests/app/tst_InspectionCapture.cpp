#include "app/capture/CaptureWindows.h"
#include "app/capture/FrmABCOQC.h"
#include "app/capture/frmABCUpdate.h"
#include "app/capture/frmABCYsImport.h"
#include "app/capture/frmABCYsWimport.h"
#include "app/shell/Session.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/WheelToArrowKeys.h"
#include "tests/app/CaptureWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

namespace {

// What every inspection capture test stands on: a serial master, two defect codes, a
// pending-inspection note and the inspector U1 who sees every document.
template <class Window> class InspectionTest : public qe::test::WindowTest<Window> {
protected:
    void SetUp() override
    {
        qe::test::WindowTest<Window>::SetUp();
        captureapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"t_Bcys", "t_bcys1", "t_bcys2", "t_Bcwl", "t_bcwl1", "t_bcwl2",
                               "t_BcOqc", "t_BcOqc1", "t_BcOqc2", "t_BcOitm", "t_bcprint",
                               "T_QBadCode", "T_SRight", "T_WItemh"});
        for (const char *sql :
             {"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, "
              "F_Quantity, F_Status, F_RowFree1) values (501, 0, 'S-001', 'SCR', 1, 2, 'L1'), "
              "(502, 0, 'S-001', 'SCR', 1, 1, 'L2'), (503, 0, 'P-001', 'FG1', 1, 1, ''), "
              "(504, 3, 'P-002', 'FG1', 1, 1, '')",
              "insert into T_QBadCode (F_BadNo, F_BadName) values ('B01', '划伤'), "
              "('B02', '缺件')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_ApprovedRight) "
              "values ('U1', 'Aap062', 1, 1), ('U1', 'Aap063', 1, 1), ('U1', 'Aap071', 1, 1)"})
            qe::test::execute(QString::fromUtf8(sql));
        shell::Session::current().userId = QStringLiteral("U1");
        this->open();
    }
    QString scan(const char *code)
    {
        return qe::test::scanInto(*this->window, QString::fromUtf8(code));
    }
    // Each scan with what the message panel says after it.
    struct Step {
        const char *code;
        const char *panel;
    };
    void scanAll(std::initializer_list<Step> steps)
    {
        for (const Step &s : steps)
            EXPECT_EQ(scan(s.code), QString::fromUtf8(s.panel)) << s.code;
    }
    static QString rows(const char *sql)
    {
        return qe::test::scalar(QString::fromUtf8(sql)).toString();
    }
    // The serial grid keeps its design widths, column 6 12.75 and columns 17 and 22 9: nothing
    // widens a column to its header.
    void expectDesignWidths()
    {
        const qe::widgets::Grid &grid = this->window->upperGrid();
        for (const auto &[col, width] :
             {std::pair{6, 12.75}, std::pair{17, 9.0}, std::pair{22, 9.0}})
            EXPECT_EQ(grid.colWidth(col), width) << qPrintable(grid.column(col).header);
    }
};

using IncomingInspection = InspectionTest<captureapp::frmABCYsImport>;

TEST_F(IncomingInspection, KnownSerialsNewSerialsAndDefectsAreRecordedAsScanned)
{
    scanAll({
        {"B01", ""},   // no line yet: a defect code is taken as a new serial
        {"S-001", ""}, // the open one of two master rows
        {"S-001", "记录重复\r\n自动放弃"},
        {"B02", ""}, // a defect of S-001, failing it without "NG"
        {"NEW-1", ""},
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->documentNumber().text().size(), 11);
    // A click on a serial row shows the defects filed under that row.
    Q_EMIT window->upperGrid().cellClicked(2, 2);
    EXPECT_EQ(window->lowerGrid().text(1, 2), QStringLiteral("B02"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial, F_IntrSerial, "
                   "F_Status, F_Direction, F_BaseType, F_BaseEntry, F_BaseNum, F_RowFree1) "
                   "order by F_No) from t_bcys1"),
              QStringLiteral("1|505|B01|1|0|品质管理扫描|frmABCYsImport||,"
                             "2|502|S-001|1|1|品质管理扫描|frmABCYsImport||L2,"
                             "3|506|NEW-1|1|0|品质管理扫描|frmABCYsImport||"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_Csxh, F_Bldm, F_Pjpd, F_Ysy)) "
                   "from t_bcys2"),
              QStringLiteral("2|1|B02|NG|U1"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_SysSerial, F_IntrSerial, F_Direction, "
                   "F_BaseEntry) order by F_SysSerial) from t_bcprint where F_SysSerial in "
                   "(502, 505, 506)"),
              QStringLiteral("502|S-001|1|frmABCYsImport,505|B01|0|frmABCYsImport,"
                             "506|NEW-1|0|frmABCYsImport"));
}

// Defects are filed under their serial row's number, a 16-bit one: a row beyond it cannot be
// listed, and the defect grid is emptied before it is refused, so the defects of the line shown
// before do not stay under it. The list tells its own overflow and the click goes on: the row is
// the current line and the entry row is opened below the empty list.
TEST_F(IncomingInspection, ARowBeyondTheDefectNumbersEmptiesTheDefectGridAndOpensItsEntryRow)
{
    scanAll({{"S-001", ""}, {"B02", ""}});
    ASSERT_EQ(window->lowerGrid().maxRows(), 1);
    window->upperGrid().setMaxRows(32768);
    messages.clear();
    Q_EMIT window->upperGrid().cellClicked(2, 32768);
    ASSERT_EQ(messages.messages().size(), 1) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("溢出"));
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件"));
    EXPECT_EQ(window->currentRow(), 32768);
    EXPECT_EQ(window->lowerGrid().maxRows(), 1);
    EXPECT_TRUE(window->lowerGrid().text(1, 2).isEmpty());
}

// A new serial and its serial line are stored together or not at all: a line the line table
// refuses takes the new serial back, a serial the master refuses files no line; either way the
// scan leaves no row.
TEST_F(IncomingInspection, ANewSerialIsStoredWithItsLineOrNotAtAll)
{
    for (const char *table : {"t_bcprint", "t_bcys1"})
        qe::test::execute(
            QStringLiteral("create or replace trigger refused_%1 before insert on %1 for each row "
                           "if new.F_IntrSerial in ('BAD-1', 'NEW-2') and (new.F_IntrSerial = "
                           "'BAD-1') = ('%1' = 't_bcprint') then signal sqlstate '45000' set "
                           "message_text = 'refused'; end if")
                .arg(QString::fromLatin1(table)));
    scanAll({{"S-001", ""}});
    for (const char *code : {"NEW-2", "BAD-1"}) {
        messages.clear();
        scan(code);
        EXPECT_FALSE(messages.messages().isEmpty()) << code;
        EXPECT_EQ(window->upperGrid().maxRows(), 1) << code;
        EXPECT_EQ(window->currentRow(), 1) << code;
    }
    for (const char *table : {"t_bcprint", "t_bcys1"})
        qe::test::execute(
            QStringLiteral("drop trigger refused_%1").arg(QString::fromLatin1(table)));
    EXPECT_EQ(rows("select group_concat(F_No) from t_bcys1"), QStringLiteral("1"));
    EXPECT_EQ(rows("select count(*) from t_bcprint where F_IntrSerial in ('NEW-2', 'BAD-1')"),
              QStringLiteral("0"));
}

// A new serial that cannot be stored leaves the last line current, so the next defect is
// filed under it, also when a repeated scan had made an earlier line current; the grid stands
// on that line's first cell, scrolled back to its left edge.
TEST_F(IncomingInspection, AnAbandonedNewSerialLeavesTheLastLineCurrent)
{
    qe::test::execute(QStringLiteral("create or replace trigger refused_serials before insert on "
                                     "t_bcprint for each row if new.F_IntrSerial = 'BAD-1' then "
                                     "signal sqlstate '45000' set message_text = 'refused'; "
                                     "end if"));
    scanAll({{"S-001", ""}, {"NEW-1", ""}, {"S-001", "记录重复\r\n自动放弃"}});
    ASSERT_EQ(window->currentRow(), 1);
    qe::widgets::Grid &grid = window->upperGrid();
    grid.setActiveCell(1, grid.maxCols());
    grid.scrollTo(grid.model()->index(0, grid.maxCols() - 1));
    ASSERT_GT(grid.horizontalScrollBar()->value(), grid.horizontalScrollBar()->minimum());
    scan("BAD-1");
    qe::test::execute(QStringLiteral("drop trigger refused_serials"));
    EXPECT_EQ(window->currentRow(), 2);
    EXPECT_EQ(grid.activeRow(), 2);
    EXPECT_EQ(grid.activeCol(), 1);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), grid.horizontalScrollBar()->minimum());
    scan("B01");
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_Bldm)) from t_bcys2"),
              QStringLiteral("2|B01"));
}

TEST_F(IncomingInspection, APendingNoteMustExistAndIsKeptWithTheDocument)
{
    qe::test::execute(QStringLiteral("insert into T_WItemh (F_WaitTestNo, F_DepartNo) "
                                     "values (20240301005, 'D1')"));
    scan("S-001");
    // The header takes typing while scanning is stopped.
    QTest::mouseClick(&window->scanSwitch(), Qt::LeftButton);
    QLineEdit &note = *window->pendingNote();
    ASSERT_TRUE(note.isEnabled());
    struct Case {
        const char *typed;
        const char *message;
        const char *stored;
    };
    for (const Case &c :
         {Case{"123", "待检单号错误，请检查", "0"}, Case{"20240301005", "", "20240301005"}}) {
        messages.clear();
        note.setText(QString::fromUtf8(c.typed));
        qe::test::leave(note);
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(rows("select cast(F_Qo as char) from t_Bcys"), QString::fromUtf8(c.stored));
    }
    note.clear();
    QTreeWidgetItem *node = window->tree().topLevelItem(0)->child(0)->child(0);
    Q_EMIT window->tree().itemClicked(node, 0);
    EXPECT_EQ(note.text(), QStringLiteral("20240301005"));
    EXPECT_EQ(window->upperGrid().maxRows(), 1);
}

// Records each text the message panel paints.
class PaintedTexts : public QObject {
public:
    explicit PaintedTexts(QLabel &label) : m_label(label) { label.installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && (texts.isEmpty() || texts.back() != m_label.text()))
            texts << m_label.text();
        return false;
    }

private:
    QLabel &m_label;
};

TEST_F(IncomingInspection, AGlobalUpdateStoresItsRowsInOrderShowingEachRowsNumber)
{
    scanAll({{"N-1", ""}, {"N-2", ""}, {"N-3", ""}, {"N-4", ""}, {"N-5", ""}});
    window->chkBC_Click();
    const auto update = [this]() -> captureapp::frmABCUpdate & {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdChange")),
                          Qt::LeftButton);
        return *qobject_cast<captureapp::frmABCUpdate *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCUpdate")));
    };
    PaintedTexts painted(window->messageText());
    // Given up in the update window (取消): nothing is stored and the panel never shows.
    captureapp::frmABCUpdate &cancelled = update();
    cancelled.box(QStringLiteral("txtLineFrom")).setText(QStringLiteral("1"));
    cancelled.box(QStringLiteral("txtLineTo")).setText(QStringLiteral("5"));
    cancelled.findChild<QPushButton *>(QStringLiteral("cmdexit"))->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(painted.texts.isEmpty());
    captureapp::frmABCUpdate &confirmed = update();
    confirmed.box(QStringLiteral("txtLineFrom")).setText(QStringLiteral("3"));
    confirmed.box(QStringLiteral("txtLineTo")).setText(QStringLiteral("5"));
    confirmed.box(QStringLiteral("txtBatchId")).setText(QStringLiteral("L9"));
    confirmed.actionClicked();
    // The rows are stored once the update window is out of the way.
    EXPECT_TRUE(painted.texts.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(painted.texts,
              (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}));
    EXPECT_FALSE(window->messagePanel().isVisible());
    EXPECT_EQ(rows("select group_concat(F_BatchId order by F_No) from t_bcys1"),
              QStringLiteral(",,L9,L9,L9"));
}

// A range handed back beyond the 16-bit row numbers (the close box hands back what its boxes
// say) is refused with the overflow error before any row is stored, the progress panel left
// shown.
TEST_F(IncomingInspection, AGlobalUpdateBeyondSixteenBitRowsStoresNoRow)
{
    scanAll({{"N-1", ""}, {"N-2", ""}, {"N-3", ""}, {"N-4", ""}, {"N-5", ""}});
    window->chkBC_Click();
    const struct {
        const char *from;
        const char *to;
    } cases[] = {{"4", "32768"}, {"32768", "32769"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        // Written into the grid without a change, so only the update can store it.
        window->upperGrid().setText(4, 5, QStringLiteral("Z9"));
        window->messagePanel().hide();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdChange")),
                          Qt::LeftButton);
        auto &update = *qobject_cast<captureapp::frmABCUpdate *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCUpdate")));
        update.box(QStringLiteral("txtLineFrom")).setText(QString::fromUtf8(c.from));
        update.box(QStringLiteral("txtLineTo")).setText(QString::fromUtf8(c.to));
        messages.clear();
        update.close();
        QCoreApplication::processEvents();
        ASSERT_EQ(messages.messages().size(), 1)
            << qPrintable(messages.texts().mid(0, 3).join(u'|'));
        EXPECT_EQ(messages.messages()[0].text, QStringLiteral("溢出"));
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件"));
        EXPECT_TRUE(window->messagePanel().isVisible());
        EXPECT_EQ(rows("select count(*) from t_bcys1 where F_BatchId <> ''"), QStringLiteral("0"));
    }
}

TEST_F(IncomingInspection, TheSerialGridShowsWhatTheInspectorReads)
{
    expectDesignWidths();
    // The warehouse, the later dates and the base document are not the inspector's concern.
    for (int col : {20, 23, 24, 25, 26, 27, 28, 29})
        EXPECT_TRUE(window->upperGrid().isColumnHidden(col - 1)) << col;
    EXPECT_FALSE(window->upperGrid().isColumnHidden(10 - 1));
    // The date cells take the dates from 1990 to 2100 only.
    for (int col : {17, 18, 21, 22, 23, 24, 25}) {
        const qe::widgets::GridCellFormat &date = window->upperGrid().column(col).format;
        EXPECT_EQ(date.firstDate, QDate(1990, 1, 1)) << col;
        EXPECT_EQ(date.lastDate, QDate(2100, 12, 31)) << col;
    }
}

// A date cell the inspector empties leaves the serial line's stored date and gives the serial
// master the empty date; a date typed there reaches both.
TEST_F(IncomingInspection, AnEmptiedDateCellEmptiesOnlyTheMastersDate)
{
    scan("S-001");
    QTest::mouseClick(&window->scanSwitch(), Qt::LeftButton);
    qe::test::execute(QStringLiteral("update t_bcys1 set F_GrntStart = '2024-01-02'"));
    qe::test::execute(
        QStringLiteral("update t_bcprint set F_GrntStart = '2024-01-02' where F_SysSerial = 502"));
    Q_EMIT window->tree().itemClicked(window->tree().topLevelItem(0)->child(0)->child(0), 0);
    ASSERT_EQ(window->upperGrid().text(1, 17), QStringLiteral("2024-01-02"));
    const struct {
        const char *typed;
        const char *stored; // the line's date and the master's
    } cases[] = {{" ", "2024-01-02|1899-12-30"}, {"2024-05-06", "2024-05-06|2024-05-06"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        qe::test::typeIntoCell(window->upperGrid(), 1, 17, QString::fromUtf8(c.typed));
        EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(rows("select concat_ws('|', (select date(F_GrntStart) from t_bcys1), "
                       "(select date(F_GrntStart) from t_bcprint where F_SysSerial = 502))"),
                  QString::fromUtf8(c.stored));
    }
}

// The date cells of a serial row but the creation day, joined.
QString serialDateCells(const qe::widgets::Grid &grid, int row)
{
    QStringList cells;
    for (int col : {17, 18, 22, 23, 24, 25})
        cells << grid.text(row, col);
    return cells.join(u'|');
}

// A serial the scan makes leaves its date cells empty; one of the serial master shows its empty
// dates as stored.
TEST_F(IncomingInspection, ANewSerialsDateCellsStayEmptyWhereAStoredSerialShowsItsDates)
{
    scanAll({{"S-001", ""}, {"NEW-1", ""}});
    const qe::widgets::Grid &grid = window->upperGrid();
    ASSERT_EQ(grid.maxRows(), 2);
    EXPECT_EQ(serialDateCells(grid, 1),
              QStringLiteral("1899-12-30|1899-12-30|1899-12-30|1899-12-30|1899-12-30|1899-12-30"));
    EXPECT_EQ(serialDateCells(grid, 2), QStringLiteral("|||||"));
    EXPECT_EQ(grid.text(2, 21).size(), 10);
}

using ExternalBarcodes = InspectionTest<captureapp::frmABCYsWimport>;

TEST_F(ExternalBarcodes, AnOutsideBarcodesDateCellsStayEmpty)
{
    scanAll({{"G-7", ""}});
    const qe::widgets::Grid &grid = window->upperGrid();
    ASSERT_EQ(grid.maxRows(), 1);
    EXPECT_EQ(serialDateCells(grid, 1), QStringLiteral("|||||"));
    EXPECT_EQ(grid.text(1, 21).size(), 10);
}

TEST_F(ExternalBarcodes, TheSerialGridShowsWhatTheInspectorReads)
{
    expectDesignWidths();
    for (int col : {10, 11, 20, 23, 24, 25, 26, 27, 28, 29})
        EXPECT_TRUE(window->upperGrid().isColumnHidden(col - 1)) << col;
}

TEST_F(ExternalBarcodes, OutsideBarcodesAreNumberedInTheirOwnLinesAndNeverTouchTheMaster)
{
    qe::test::execute(QStringLiteral("insert into t_bcwl1 (F_Bco, F_No, F_SysSerial) "
                                     "values (20200101001, 1, 40)"));
    scanAll({
        {"S-001", ""}, // a serial of the master is an outside barcode all the same
        {"G-7", ""},
        {"G-7", "记录重复\r\n自动放弃"},
        {"B01", ""},
    });
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial, F_SuppSerial, "
                   "F_IntrSerial, F_Direction, F_BaseEntry) order by F_No) from t_bcwl1 "
                   "where F_SysSerial > 40"),
              QStringLiteral("1|41|S-001||0|frmABCYsWimport,2|42|G-7||1|frmABCYsWimport"));
    EXPECT_EQ(rows("select count(*) from t_bcwl2 where F_No = 2 and F_Bldm = 'B01'"),
              QStringLiteral("1"));
    EXPECT_EQ(rows("select count(*) from t_bcprint"), QStringLiteral("4"));
    EXPECT_EQ(rows("select sum(F_Direction) from t_bcprint"), QStringLiteral("0"));
}

// Two workstations recording outside barcodes at the same moment: the scan waits for the
// other's line and takes the system number after it, which the row shows.
TEST_F(ExternalBarcodes, AnOutsideBarcodeTakesTheSystemNumberAfterTheOneAnotherIsStoring)
{
    scanAll({{"G-1", ""}});
    qe::test::whileAnotherCommits({QStringLiteral("insert into t_bcwl1 (F_Bco, F_No, "
                                                  "F_SysSerial) values (20200101001, 1, 2)")},
                                  [&] { scanAll({{"G-2", ""}}); });
    EXPECT_EQ(rows("select group_concat(concat(F_SysSerial, ':', F_SuppSerial) order by "
                   "F_SysSerial) from t_bcwl1"),
              QStringLiteral("1:G-1,2:,3:G-2"));
    EXPECT_EQ(window->upperGrid().text(2, 1), QStringLiteral("3"));
}

// A scan into a document another workstation is adding a line to takes the number after that
// line: both are stored, and the grid shows the other's line in its row and the new one after
// it as the current line.
TEST_F(IncomingInspection, ALineAnotherWorkstationFilesMeanwhileSendsTheScanToTheNextNumber)
{
    scanAll({{"S-001", ""}});
    const QString bco = window->documentNumber().text();
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into t_bcys1 (F_Bco, F_No, F_SysSerial) values (%1, 2, 777)")
             .arg(bco)},
        [&] { scanAll({{"P-001", ""}}); });
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(rows("select group_concat(concat(F_No, ':', F_SysSerial) order by F_No) from "
                   "t_bcys1"),
              QStringLiteral("1:502,2:777,3:503"));
    const qe::widgets::Grid &grid = window->upperGrid();
    ASSERT_EQ(grid.maxRows(), 3);
    EXPECT_EQ(grid.text(2, 1) + u'|' + grid.text(3, 1) + u'|' + grid.text(3, 0),
              QStringLiteral("777|503|3"));
    EXPECT_EQ(window->currentRow(), 3);
}

// A new serial's line is filed under one number, taken once, which heads its row; every line
// stays in the row of its number, and a changed row changes its own line only.
TEST_F(IncomingInspection, ANewSerialIsFiledUnderItsRowsNumberAndEveryLineStaysInItsRow)
{
    qe::test::expectEachNewLineInTheRowOfItsNumber(*window, messages,
                                                   {QStringLiteral("t_Bcys"), QStringLiteral("t_bcys1"),
                                                    QStringLiteral("t_bcys2")});
}

// Both incoming windows with the table of their defect lines.
template <class Window> class IncomingDefects : public InspectionTest<Window> {
protected:
    static const char *defectTable()
    {
        return std::is_same_v<Window, captureapp::frmABCYsImport> ? "t_bcys2" : "t_bcwl2";
    }
};
using IncomingWindows = ::testing::Types<captureapp::frmABCYsImport, captureapp::frmABCYsWimport>;
TYPED_TEST_SUITE(IncomingDefects, IncomingWindows);

// A serial row changed from the keyboard becomes the current line while the defect grid keeps
// the line it shows: a defect corrected there is that line's, and a defect code scanned next is
// the changed line's, whose defects the grid then shows.
TYPED_TEST(IncomingDefects, AChangedSerialRowBecomesCurrentAndTheDefectGridKeepsItsLine)
{
    this->scanAll({{"N-1", ""}, {"B02", ""}, {"N-2", ""}, {"B01", ""}});
    this->window->chkBC_Click();
    qe::widgets::Grid &defects = this->window->lowerGrid();
    ASSERT_EQ(defects.text(1, 2), QStringLiteral("B01"));
    qe::test::typeIntoCell(this->window->upperGrid(), 1, 16, QStringLiteral("复检"));
    EXPECT_EQ(this->window->currentRow(), 1);
    EXPECT_EQ(this->window->lowerLinesRow(), 2);
    EXPECT_EQ(defects.text(1, 2), QStringLiteral("B01"));
    qe::test::typeIntoCell(defects, 1, 4, QStringLiteral("松动"));
    this->scanAll({{"B02", ""}});
    EXPECT_EQ(this->window->lowerLinesRow(), 1);
    EXPECT_EQ(this->rows(qPrintable(
                  QStringLiteral("select group_concat(concat_ws('|', F_No, F_Csxh, F_Bldm, "
                                 "F_Blyy) order by F_No, F_Csxh) from %1")
                      .arg(QString::fromUtf8(this->defectTable())))),
              QStringLiteral("1|1|B02|,1|2|B02|,2|1|B01|松动"));
}

// On an empty defect grid a click on the header row opens the entry row; on a grid with
// defects only a click on its last defect does, and the header row adds nothing.
TEST_F(IncomingInspection, AClickOpensTheEntryRowBelowTheLastDefectOrTheHeadings)
{
    scanAll({{"N-1", ""}});
    window->chkBC_Click();
    qe::widgets::Grid &defects = window->lowerGrid();
    struct Case {
        int row;
        int rowsAfter;
    };
    ASSERT_EQ(defects.maxRows(), 0);
    Q_EMIT defects.cellClicked(2, 0);
    EXPECT_EQ(defects.maxRows(), 1);
    scanAll({{"B01", ""}});
    ASSERT_EQ(defects.maxRows(), 1);
    for (const Case &c : {Case{0, 1}, Case{1, 2}, Case{2, 2}}) {
        Q_EMIT defects.cellClicked(2, c.row);
        EXPECT_EQ(defects.maxRows(), c.rowsAfter) << c.row;
    }
}

template <class Window> class InspectionWindows : public InspectionTest<Window> {};
using InspectionWindowTypes = ::testing::Types<captureapp::frmABCYsImport,
                                               captureapp::frmABCYsWimport, captureapp::FrmABCOQC>;
TYPED_TEST_SUITE(InspectionWindows, InspectionWindowTypes);

// A wheel notch steps through the focused list or grid as an arrow key does.
TYPED_TEST(InspectionWindows, TheWheelStepsThroughListsAndGrids)
{
    EXPECT_EQ(this->window->template findChildren<qe::widgets::WheelToArrowKeys *>().size(), 1);
}

// The serial grid locks only the system number, which addresses the serial master: the line
// number, the names and the base texts are typed in like any other cell.
TYPED_TEST(InspectionWindows, TheSerialGridLocksOnlyTheSystemNumber)
{
    const qe::widgets::Grid &grid = this->window->upperGrid();
    for (int col = 1; col <= 39; ++col)
        EXPECT_EQ(grid.column(col).locked, col == 1) << col;
}

// A window without lines and without a scan in the box saves no header. The outside-barcode and
// shipping windows fill the header, the server's time read with it, before they find the window
// empty, so a time that cannot be read is told all the same; the incoming window finds it empty
// first and reads nothing.
TYPED_TEST(InspectionWindows, AnEmptyWindowSavesNoHeaderAndTellsATimeItCouldNotRead)
{
    using namespace Qt::StringLiterals;
    const bool timeReadFirst = !std::is_same_v<TypeParam, captureapp::frmABCYsImport>;
    QLineEdit &quantity = this->window->workOrderQuantity();
    quantity.setText(u"5"_s);
    const QStringList unreachable{u"无法连接数据库服务器，请检查网络和数据库服务器后再试。"_s};
    const struct {
        bool serverAway;
        QStringList told;
    } cases[] = {{true, timeReadFirst ? unreachable : QStringList{}}, {false, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.serverAway ? "server away" : "server there");
        this->messages.clear();
        {
            std::optional<qe::test::MyIniValue> away;
            if (c.serverAway)
                away.emplace(u"serverIP"_s, u"/nonexistent/mysqld.sock"_s);
            qe::test::leave(quantity);
        }
        EXPECT_EQ(this->messages.texts(), c.told);
        EXPECT_TRUE(this->window->documentNumber().text().isEmpty());
    }
    EXPECT_EQ(this->rows("select (select count(*) from t_Bcys) + (select count(*) from t_Bcwl) "
                         "+ (select count(*) from t_BcOqc)"),
              u"0"_s);
}

// A line number and an item name typed into a serial row reach the serial line as typed; the
// serial master keeps its line 0 and its own item name.
TEST_F(IncomingInspection, ALineNumberAndANameTypedInAreStoredInTheLine)
{
    scan("S-001");
    window->chkBC_Click();
    qe::test::typeIntoCell(window->upperGrid(), 1, 2, QStringLiteral("3"));
    qe::test::typeIntoCell(window->upperGrid(), 1, 8, QStringLiteral(" 外购屏 "));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(rows("select concat_ws('|', F_LineNum, F_ItemName) from t_bcys1"),
              QStringLiteral("3|外购屏"));
    EXPECT_EQ(rows("select concat_ws('|', count(*), max(F_ItemName)) from t_bcprint "
                   "where F_SysSerial = 502 and F_LineNum = 0"),
              QStringLiteral("1|"));
}

using ShippingInspection = InspectionTest<captureapp::FrmABCOQC>;

// A date cell the inspector empties leaves the serial line and the product's component-list
// row with their stored dates and gives the serial master the empty date; a date typed there
// reaches all three.
TEST_F(ShippingInspection, AnEmptiedDateCellEmptiesOnlyTheMastersDate)
{
    qe::test::execute(QStringLiteral(
        "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, "
        "F_Quantity, F_Direction, F_Status) values (20240301001, 1, 503, 1, 'P-001', 'FG1', 1, "
        "0, 1)"));
    scan("P-001");
    window->chkBC_Click();
    for (const char *table : {"t_BcOqc1", "t_BcOitm", "t_bcprint"})
        qe::test::execute(QStringLiteral("update %1 set F_GrntStart = '2024-01-02' "
                                         "where F_SysSerial = 503")
                              .arg(QString::fromLatin1(table)));
    Q_EMIT window->tree().itemClicked(window->tree().topLevelItem(0)->child(0)->child(0), 0);
    ASSERT_EQ(window->upperGrid().text(1, 17), QStringLiteral("2024-01-02"));
    const struct {
        const char *typed;
        const char *stored; // the line's date, the component-list row's and the master's
    } cases[] = {{" ", "2024-01-02|2024-01-02|1899-12-30"},
                 {"2024-05-06", "2024-05-06|2024-05-06|2024-05-06"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        qe::test::typeIntoCell(window->upperGrid(), 1, 17, QString::fromUtf8(c.typed));
        EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(rows("select concat_ws('|', (select date(F_GrntStart) from t_BcOqc1), "
                       "(select date(F_GrntStart) from t_BcOitm), "
                       "(select date(F_GrntStart) from t_bcprint where F_SysSerial = 503))"),
                  QString::fromUtf8(c.stored));
    }
}

TEST_F(ShippingInspection, OnlyProductsAreShippedAndEachIsConsumedInTheMaster)
{
    qe::test::execute(QStringLiteral(
        "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, "
        "F_Quantity, F_Direction, F_Status) values (20240301001, 1, 503, 1, 'P-001', 'FG1', 1, "
        "1, 1)"));
    // A defect code whose name is blanks is a defect code all the same.
    qe::test::execute(
        QStringLiteral("insert into T_QBadCode (F_BadNo, F_BadName) values ('B03', '  ')"));
    scanAll({
        {"B01", "产品组件\r\n没有生产"},
        {"S-001", "产品组件\r\n没有生产"}, // in the master, on no component list
        {"P-001", "NG"},                   // failed in its component list
        {"P-001", "记录重复\r\n自动放弃"},
        {"B02", "NG"},
        {"B03", "NG"},
    });
    window->chkBC_Click();
    window->productRepeats().setChecked(true);
    scanAll({{"P-001", "NG"}});
    EXPECT_EQ(window->upperGrid().text(2, 19), QStringLiteral("close"));
    const QString bco = window->documentNumber().text();
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial, F_Status, F_BaseType, "
                   "F_BaseEntry, F_BaseNum = F_Bco, F_BaseLinNum) order by F_No) from t_BcOqc1"),
              QStringLiteral("1|503|2|出货检验|FrmABcOQC|1|1,2|503|2|出货检验|FrmABcOQC|1|2"));
    EXPECT_EQ(rows("select concat_ws('|', F_LineNum, F_Status, F_Direction, F_BaseEntry, "
                   "F_BaseNum, F_BaseLinNum, F_ItemCode) from t_bcprint where F_SysSerial = 503"),
              QStringLiteral("0|2|1|FrmABcOQC|%1|2|FG1").arg(bco));
    EXPECT_EQ(rows("select group_concat(concat(F_Csxh, ':', F_Bldm, ':[', F_Blxx, ']') order by "
                   "F_Csxh) from t_BcOqc2"),
              QStringLiteral("1:B02:[缺件],2:B03:[  ]"));
}

TEST_F(ShippingInspection, ARowHeaderChoosesItsLineAndTheHeaderRowFilesTheNextDefectUnderLineOne)
{
    qe::test::execute(QStringLiteral(
        "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_IntrSerial, F_Quantity) "
        "values (20240301001, 1, 503, 1, 'P-001', 1), (20240301001, 2, 502, 1, 'S-001', 1)"));
    scanAll({{"P-001", ""}, {"S-001", ""}, {"B01", "NG"}});
    window->chkBC_Click();
    qe::widgets::Grid &serials = window->upperGrid();
    // The row header of line 1 chooses it as its cells would: line 1 has no defects.
    QHeaderView &rowHeaders = *serials.verticalHeader();
    QTest::mouseClick(rowHeaders.viewport(), Qt::LeftButton, {},
                      QPoint(5, rowHeaders.sectionViewportPosition(0) + 5));
    EXPECT_EQ(window->currentRow(), 1);
    EXPECT_EQ(window->lowerGrid().text(1, 2), QString());
    Q_EMIT serials.cellClicked(3, 2);
    EXPECT_EQ(window->lowerGrid().text(1, 2), QStringLiteral("B01"));
    // The header row: line 1 becomes current, the defects of line 2 stay on screen.
    Q_EMIT serials.cellClicked(3, 0);
    EXPECT_EQ(window->currentRow(), 1);
    EXPECT_EQ(window->lowerGrid().text(1, 2), QStringLiteral("B01"));
    scanAll({{"B02", "NG"}});
    EXPECT_EQ(rows("select group_concat(concat(F_No, ':', F_Bldm) order by F_No) from t_BcOqc2"),
              QStringLiteral("1:B02,2:B01"));
    EXPECT_EQ(window->lowerGrid().text(1, 2), QStringLiteral("B02"));
    expectDesignWidths();
}

// Each serial row is headed by its line's number in the document, not by the product's line
// number in its component list, as scanned and as opened again.
TEST_F(ShippingInspection, EachSerialRowIsHeadedByItsLineNumber)
{
    qe::test::execute(QStringLiteral(
        "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, "
        "F_Quantity, F_Direction, F_Status) values (20240301001, 4, 503, 7, 'P-001', 'FG1', 1, "
        "0, 1)"));
    window->productRepeats().setChecked(true);
    scanAll({{"P-001", ""}, {"P-001", ""}});
    window->chkBC_Click();
    qe::widgets::Grid &serials = window->upperGrid();
    const auto headings = [&serials] {
        QStringList texts;
        for (int row = 1; row <= serials.maxRows(); ++row)
            texts << serials.text(row, 0) + u'/' + serials.text(row, 2);
        return texts.join(u' ');
    };
    EXPECT_EQ(headings(), QStringLiteral("1/7 2/7"));
    Q_EMIT window->tree().itemClicked(window->tree().topLevelItem(0)->child(0)->child(0), 0);
    EXPECT_EQ(headings(), QStringLiteral("1/7 2/7"));
}

TEST_F(ShippingInspection, AProductWhoseMasterRowIsMissingIsNotRecordedAtAll)
{
    qe::test::execute(QStringLiteral(
        "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_IntrSerial, F_Quantity) "
        "values (20240301001, 2, 504, 1, 'P-002', 1)"));
    scan("P-002");
    EXPECT_EQ(window->upperGrid().maxRows(), 0);
    EXPECT_EQ(rows("select count(*) from t_BcOqc1"), QStringLiteral("0"));
    EXPECT_EQ(rows("select F_Status from t_bcprint where F_SysSerial = 504"), QStringLiteral("1"));
}

} // namespace
