#include "tests/support/ShellFixture.h"

#include "app/capture/CaptureWindows.h"
#include "app/capture/frmABCMrimport.h"
#include "app/frame/CaptureWindow.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "tests/app/CaptureWindowTesting.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Qt::StringLiterals;

namespace {

// A capture window by its name, with its right code and the tables of its document headers,
// its serial lines and the lines filed under them.
struct Capture {
    const char *window;
    const char *right;
    const char *headers;
    const char *lines;
    const char *lower;
};

constexpr Capture ProductionCaptures[] = {
    {"frmABCMOimport", "Aap065", "t_BcMo", "t_BcMo1", "t_BcMo2"},
    {"frmABcOitm", "Aap070", "t_BcMoBK", "t_BcOitm", "t_Bcitm1"},
};
constexpr Capture QcCaptures[] = {
    {"frmABCQcimport", "Aap066", "t_BcQc", "t_BcQc1", "t_BcQc2"},
    {"frmABCQcUpdate", "Aap069", "t_BcQcU", "t_BcQcU1", "t_BcQcU2"},
    {"frmABCMrimport", "Aap067", "t_BcMr", "t_BcMr1", "t_BcMr2"},
    {"frmABClwimport", "Aap064", "t_Bclw", "t_Bclw1", "t_Bclw2"},
    {"frmABCYsImport", "Aap062", "t_bcys", "t_bcys1", "t_bcys2"},
    {"frmABCYsWimport", "Aap063", "t_Bcwl", "t_bcwl1", "t_bcwl2"},
    {"FrmABCOQC", "Aap071", "t_BcOqc", "t_BcOqc1", "t_BcOqc2"},
};

const QString Document = u"20240315001"_s;

class CaptureWindowFrame : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        captureapp::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
    }
    static QList<Capture> everyCapture()
    {
        QList<Capture> all(std::begin(ProductionCaptures), std::end(ProductionCaptures));
        all.append(QList<Capture>(std::begin(QcCaptures), std::end(QcCaptures)));
        return all;
    }
    // The window's tables emptied but for one document, which the user sees in the tree.
    static void fileDocument(const Capture &c)
    {
        qe::test::clearTables({c.headers, c.lines, c.lower, "t_bcprint", "T_EItem"});
        qe::test::execute(u"insert into %1 (F_Bco, F_UserId) values (%2, 'admin')"_s.arg(
            QString::fromLatin1(c.headers), Document));
        qe::test::execute(u"update T_SRight set F_ApprovedRight = 1 where F_UserID = 'admin' "
                          "and F_ModuleID = '%1'"_s.arg(QString::fromLatin1(c.right)));
    }
    // The window opened on the document of its tree.
    frame::CaptureWindow *openDocument(const Capture &c)
    {
        auto *window = open<frame::CaptureWindow>(QString::fromLatin1(c.window));
        if (!window)
            return nullptr;
        for (QTreeWidgetItemIterator it(&window->tree()); *it; ++it)
            if ((*it)->text(0) == Document)
                Q_EMIT window->tree().itemClicked(*it, 0);
        EXPECT_EQ(window->documentNumber().text(), Document);
        return window;
    }
    static void close(const Capture &c)
    {
        EXPECT_TRUE(shell::WindowRegistry::instance().close(QString::fromLatin1(c.window)));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString rows(const QString &sql) { return qe::test::scalar(sql).toString(); }
};

// Enter or Tab ends a code whatever the shift state, so Shift+Tab ends it as Tab does in every
// capture window: the code leaves the scan box for the window to handle.
TEST_F(CaptureWindowFrame, ShiftTabEndsACodeInEveryCaptureWindow)
{
    for (const Capture &c : everyCapture()) {
        SCOPED_TRACE(c.window);
        auto *window = open<frame::CaptureWindow>(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        window->scanBox().setFocus();
        window->scanBox().setText(u"NOPE"_s);
        QTest::keyClick(&window->scanBox(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(window->scanBox().text(), QString());
        close(c);
    }
}

// A stored defect corrected in the defect grid is written from its row alone, so the free
// texts the grid does not show are stored empty; the repair capture keeps the ones copied
// from QC, its repair type being a column of its grid.
TEST_F(CaptureWindowFrame, ACorrectedDefectIsWrittenFromItsRow)
{
    for (const Capture &c : QcCaptures) {
        SCOPED_TRACE(c.window);
        const bool keeps = QByteArrayView(c.window) == "frmABCMrimport";
        fileDocument(c);
        qe::test::execute(u"insert into %1 (F_Bco, F_No, F_SysSerial) values (%2, 1, 501)"_s.arg(
            QString::fromLatin1(c.lines), Document));
        qe::test::execute(u"insert into t_bcprint (F_SysSerial, F_LineNum) values (501, 0)"_s);
        qe::test::execute(u"insert into %1 (F_Bco, F_No, F_Csxh, F_Bldm, F_Blxx, F_RowFree1, "
                          "F_RowFree2, F_RowFree3, F_RowFree4, F_RowFree5) values "
                          "(%2, 1, 1, 'B01', '划伤', 'f1', 'f2', 'f3', 'f4', 'f5')"_s.arg(
                              QString::fromLatin1(c.lower), Document));
        frame::CaptureWindow *window = openDocument(c);
        ASSERT_NE(window, nullptr);
        qe::widgets::Grid &defects = window->lowerGrid();
        ASSERT_GE(defects.maxRows(), 1);
        int remark = 0;
        for (int col = 1; col <= defects.maxCols(); ++col)
            if (defects.column(col).header == u"备注"_s)
                remark = col;
        ASSERT_NE(remark, 0);
        qe::test::typeIntoCell(defects, 1, remark, u"返工"_s);
        EXPECT_EQ(rows(u"select concat_ws('|', F_Remark, F_RowFree1, F_RowFree2, F_RowFree3, "
                       "F_RowFree4, F_RowFree5) from %1"_s.arg(QString::fromLatin1(c.lower))),
                  keeps ? u"返工|f1|f2|f3|f4|f5"_s : u"返工|||||"_s);
        close(c);
    }
}

// A code refused on a serial row brings the serial master's row back, its line number and
// base document included, and the line is stored so (its base number and line stay its own);
// the production captures keep a product line's number, the one its components are filed by,
// and its base texts, which say which window wrote it, while the master keeps its own. For a
// serial the master lacks, only the refused cell goes back to what the line stores: no cell
// is emptied and nothing is stored.
TEST_F(CaptureWindowFrame, ARefusedCodeBringsTheSerialMastersRowBack)
{
    for (const Capture &c : everyCapture()) {
        SCOPED_TRACE(c.window);
        // The production captures find a product's components by its line number.
        const bool keepsFiling = QByteArrayView(c.window) == "frmABCMOimport" ||
                                 QByteArrayView(c.window) == "frmABcOitm";
        fileDocument(c);
        qe::test::execute(u"insert into %1 (F_Bco, F_No, F_SysSerial, F_LineNum, F_ItemCode, "
                          "F_ItemName, F_BaseType, F_BaseEntry, F_BaseNum, F_BaseLinNum) values "
                          "(%2, 1, 501, 7, 'FG1', '屏', 'LT', 'LE', 'LN', 3), "
                          "(%2, 2, 509, 7, 'FG1', '屏', 'LT', 'LE', 'LN', 3)"_s.arg(
                              QString::fromLatin1(c.lines), Document));
        qe::test::execute(u"insert into t_bcprint (F_SysSerial, F_LineNum, F_ItemCode, "
                          "F_ItemName, F_Status, F_BaseType, F_BaseEntry, F_BaseNum, "
                          "F_BaseLinNum) values (501, 0, 'FG1', '屏', 1, 'MT', 'ME', 'MN', 9)"_s);
        frame::CaptureWindow *window = openDocument(c);
        ASSERT_NE(window, nullptr);
        qe::widgets::Grid &g = window->upperGrid();
        ASSERT_EQ(g.maxRows(), 2);
        const auto shown = [&](int row) {
            QStringList cells;
            for (int col : {2, 7, 8, 26, 27, 28, 29})
                cells << g.text(row, col);
            return cells.join(u'|');
        };
        const auto stored = [&](int no) {
            return rows(u"select concat_ws('|', F_LineNum, F_ItemCode, F_ItemName, F_BaseType, "
                        "F_BaseEntry, F_BaseNum, F_BaseLinNum) from %1 where F_No = %2"_s
                            .arg(QString::fromLatin1(c.lines))
                            .arg(no));
        };
        for (int row : {1, 2}) {
            SCOPED_TRACE(row == 1 ? "serial in the master" : "serial the master lacks");
            messages.clear();
            qe::test::typeIntoCell(g, row, 7, u"NOITEM"_s);
            EXPECT_EQ(messages.texts().value(0), u"物料编码错误，请重新输入"_s);
            if (row == 2) {
                EXPECT_EQ(shown(row), u"7|FG1|屏|LT|LE|LN|3"_s);
                EXPECT_EQ(stored(row), u"7|FG1|屏|LT|LE|LN|3"_s);
            } else if (keepsFiling) {
                EXPECT_EQ(shown(row), u"7|FG1|屏|LT|LE|MN|9"_s);
                EXPECT_EQ(stored(row), u"7|FG1|屏|LT|LE|LN|3"_s);
            } else {
                EXPECT_EQ(shown(row), u"0|FG1|屏|MT|ME|MN|9"_s);
                EXPECT_EQ(stored(row), u"0|FG1|屏|MT|ME|LN|3"_s);
            }
        }
        EXPECT_EQ(rows(u"select concat_ws('|', F_BaseType, F_BaseEntry, F_BaseNum, "
                       "F_BaseLinNum) from t_bcprint where F_SysSerial = 501"_s),
                  u"MT|ME|MN|9"_s);
        close(c);
    }
}

// A scan into an open document that another workstation deleted meanwhile files no line in any
// capture window, neither a serial line nor a line under one: the line's number is taken under
// the document's lock, which finds the header gone. The clerk is told so once, in the frame's
// words, and the serials scanned stay as they were in the master.
TEST_F(CaptureWindowFrame, AScanIntoADocumentDeletedMeanwhileFilesNoLine)
{
    const QString gone = u"本单已被其他用户删除，本次操作没有完成！"_s;
    const QString passOrFail = u"PASS请选择是,NG请选择否"_s;
    const struct {
        const char *window;
        QStringList before; // scanned while the document is there
        QStringList after;  // scanned once it is deleted
        const char *filed;  // the table the last scan files its line in
        QStringList told;
    } cases[] = {
        {"frmABCMOimport", {}, {u"P-1"_s}, "t_BcMo1", {gone}},
        {"frmABCMOimport", {u"P-1"_s}, {u"C-1"_s}, "t_BcMo2", {gone}},
        {"frmABcOitm", {}, {u"P-1"_s}, "t_BcOitm", {gone}},
        {"frmABcOitm", {u"P-1"_s}, {u"C-1"_s}, "t_Bcitm1", {gone}},
        {"frmABCQcimport", {}, {u"P-1"_s}, "t_BcQc1", {gone}},
        {"frmABCQcUpdate", {}, {u"P-1"_s}, "t_BcQcU1", {passOrFail, gone}},
        {"frmABCMrimport", {}, {u"P-1"_s}, "t_BcMr1", {gone}},
        {"frmABCMrimport", {u"P-1"_s}, {u"C-1"_s}, "t_BcMr3", {gone}},
        {"frmABClwimport", {}, {u"P-1"_s, u"M-1"_s}, "t_Bclw1", {gone}},
        {"frmABCYsImport", {}, {u"P-1"_s}, "t_bcys1", {gone}},
        {"frmABCYsWimport", {}, {u"P-1"_s}, "t_bcwl1", {gone}},
        {"FrmABCOQC", {}, {u"P-1"_s}, "t_BcOqc1", {gone}},
    };
    const QList<Capture> captures = everyCapture();
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.window) + " " + k.filed);
        const Capture c = *std::find_if(captures.begin(), captures.end(), [&](const Capture &each) {
            return QByteArrayView(each.window) == k.window;
        });
        fileDocument(c);
        qe::test::clearTables({"t_BcOitm", "t_Bcitm1", "t_BcMr3"});
        // A product P-1 of the component lists, and a part C-1 of another item.
        qe::test::execute(u"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, "
                          "F_ItemCode, F_Quantity, F_Status) values (501, 0, 'P-1', 'FG1', 1, 1), "
                          "(601, 0, 'C-1', 'C1', 1, 1)"_s);
        qe::test::execute(u"insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, "
                          "F_IntrSerial, F_ItemCode, F_Quantity, F_Status) values "
                          "(20240301001, 1, 501, 1, 'P-1', 'FG1', 1, 1)"_s);
        frame::CaptureWindow *window = openDocument(c);
        ASSERT_NE(window, nullptr);
        if (auto *repair = qobject_cast<captureapp::frmABCMrimport *>(window))
            repair->partsAdded().setChecked(true);
        for (const QString &code : k.before)
            qe::test::scanInto(*window, code);
        const QString statuses = rows(u"select group_concat(F_Status order by F_SysSerial) from "
                                      "t_bcprint"_s);
        for (const char *table : {c.headers, c.lines, c.lower, k.filed})
            qe::test::execute(
                u"delete from %1 where F_Bco = %2"_s.arg(QString::fromLatin1(table), Document));
        messages.clear();
        for (const QString &code : k.after)
            qe::test::scanInto(*window, code);
        EXPECT_EQ(messages.texts(), k.told);
        EXPECT_EQ(rows(u"select count(*) from %1 where F_Bco = %2"_s.arg(
                      QString::fromLatin1(k.filed), Document)),
                  u"0"_s);
        EXPECT_EQ(rows(u"select group_concat(F_Status order by F_SysSerial) from t_bcprint"_s),
                  statuses);
        close(c);
    }
}

// The resize rule goes by the window's outer size, title and borders included: in twips the
// tree is H - 400 high, the upper grid W - left - 100 wide, the lower grid begins at
// (H - upper top) x the window's share and ends 400 above H, and the upper grid reaches down
// to it. The window here: 13500 x 8000 twips outside. The message panel is centred on the
// same outline.
TEST_F(CaptureWindowFrame, TheResizeRuleAndTheMessagePanelGoByTheOuterSize)
{
    const QSize outer(13500 / 15, 8000 / 15);
    for (const Capture &c : everyCapture()) {
        SCOPED_TRACE(c.window);
        const QByteArrayView name(c.window);
        const double share =
            name == "frmABCMOimport" || name == "frmABcOitm" || name == "frmABCMrimport" ? 0.8
                                                                                          : 0.9;
        auto *window = open<frame::CaptureWindow>(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        QWidget *holder = window->parentWidget();
        ASSERT_NE(holder, nullptr);
        holder->resize(outer);
        ASSERT_LT(window->height(), outer.height()) << "the title takes part of the outline";
        const qe::widgets::Grid &upper = window->upperGrid();
        const qe::widgets::Grid &lower = window->lowerGrid();
        const int lowerTop = int((outer.height() - upper.y()) * share);
        EXPECT_EQ(window->tree().height(), outer.height() - 400 / 15);
        EXPECT_EQ(upper.width(), outer.width() - upper.x() - 100 / 15);
        if (name != "frmABCMrimport") {
            EXPECT_EQ(lower.width(), outer.width() - lower.x() - 100 / 15);
        }
        EXPECT_EQ(lower.y(), lowerTop);
        EXPECT_EQ(lower.height(), outer.height() - lowerTop - 400 / 15);
        EXPECT_EQ(upper.height(), lowerTop - upper.y());
        window->ShowScanMessage(u"记录重复自动放弃"_s);
        const QFrame &panel = window->messagePanel();
        EXPECT_EQ(panel.pos(), QPoint((outer.width() - panel.width()) / 2,
                                      (outer.height() - panel.height()) / 2));
        close(c);
    }
}

// The incoming, outside-barcode and shipping inspections keep their message label at its
// designed 6975 x 2100 twips whatever it shows, the strip taking the label's size, and show the
// scan number on the scroll-bar grey; the production and repair captures' label sizes itself to
// its text. In every window the first column of the serial grid is locked; the line number in
// the production capture alone, where a product's components are filed by it. The inspections'
// scanning switch stands on the window background, idle and scanning alike; the others' on
// the face behind it or a button's.
TEST_F(CaptureWindowFrame, TheMessageLabelTheScanNumberAndTheLockedColumnsAsDesigned)
{
    const struct {
        const char *window;
        bool inspection;
        QList<int> locked; // of the serial grid's first two columns
    } cases[] = {
        {"frmABCYsImport", true, {1}},    {"frmABCYsWimport", true, {1}},
        {"FrmABCOQC", true, {1}},         {"frmABCMrimport", false, {1}},
        {"frmABCMOimport", false, {1, 2}},
    };
    const QColor scrollBarGrey(200, 200, 200);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        auto *window = open<frame::CaptureWindow>(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        for (const QString &text : {u"记录重复自动放弃"_s, u"NG"_s}) {
            window->ShowScanMessage(text);
            const QLabel &label = window->messageText();
            EXPECT_EQ(label.size(), c.inspection ? QSize(6975 / 15, 2100 / 15) : label.sizeHint())
                << qPrintable(text);
            EXPECT_EQ(window->messagePanel().size(), label.size()) << qPrintable(text);
        }
        EXPECT_FALSE(window->documentNumber().isEnabled());
        EXPECT_EQ(window->documentNumber().palette().color(QPalette::Disabled, QPalette::Base) ==
                      scrollBarGrey,
                  c.inspection);
        QList<int> locked;
        for (int col : {1, 2})
            if (window->upperGrid().column(col).locked)
                locked.append(col);
        EXPECT_EQ(locked, c.locked);
        for (bool scanning : {false, true}) {
            SCOPED_TRACE(scanning ? "scanning" : "idle");
            QPushButton &chkBC = window->scanSwitch();
            // Left of the centred caption, inside the border.
            const QColor face =
                chkBC.grab().toImage().pixelColor(4, chkBC.height() / 2);
            EXPECT_EQ(face == chkBC.palette().color(QPalette::Base), c.inspection)
                << qPrintable(face.name());
            window->chkBC_Click();
        }
        close({c.window, "", "", "", ""});
    }
}

} // namespace
