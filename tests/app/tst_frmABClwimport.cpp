#include "app/capture/CaptureWindows.h"
#include "app/capture/ScanOrderPanel.h"
#include "app/capture/frmABCUpdate.h"
#include "app/capture/frmABClwimport.h"
#include "app/shell/Session.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/WheelToArrowKeys.h"
#include "tests/app/CaptureWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QBrush>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using captureapp::frmABClwimport;
using captureapp::ScanOrderPanel;

namespace {

// The pairing window over a serial master of one own screen serial S-001 (with a base
// document) and one serial P-002 kept under another line number, two outside barcode lines
// that share the code G-1 in different fields, an item, two defect codes and the operator U1
// who sees every document.
class Pairing : public qe::test::WindowTest<frmABClwimport> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        captureapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"t_Bclw", "t_Bclw1", "t_Bclw2", "t_bcprint", "t_bcwl1", "T_QBadCode",
                               "T_SRight", "T_EItem"});
        for (const char *sql :
             {"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, "
              "F_Quantity, F_Status, F_RowFree1, F_BaseNum, F_BaseLinNum) values "
              "(501, 0, 'S-001', 'SCR', 1, 1, 'L1', 'B77', 4), (504, 3, 'P-002', '', 1, 1, '', "
              "'', 0)",
              "insert into t_bcwl1 (F_Bco, F_No, F_SysSerial, F_IntrSerial, F_SuppSerial, "
              "F_ItemCode, F_Status) values (20240101001, 1, 41, 'G-1', 'X-1', 'GL', 2), "
              "(20240101001, 2, 42, '', 'G-1', 'GL2', 1)",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_ChildType) values "
              "('SCR', '屏', '外购')",
              "insert into T_QBadCode (F_BadNo, F_BadName) values ('B01', '划伤'), "
              "('B02', '缺件')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_ApprovedRight) "
              "values ('U1', 'Aap064', 1, 1)"})
            qe::test::execute(QString::fromUtf8(sql));
        shell::Session::current().userId = QStringLiteral("U1");
        open();
    }
    // Each scan with what the message panel says after it.
    struct Step {
        const char *code;
        const char *panel;
    };
    void scanAll(std::initializer_list<Step> steps)
    {
        for (const Step &s : steps)
            EXPECT_EQ(qe::test::scanInto(*window, QString::fromUtf8(s.code)),
                      QString::fromUtf8(s.panel))
                << s.code;
    }
    static QString rows(const char *sql)
    {
        return qe::test::scalar(QString::fromUtf8(sql)).toString();
    }
    // The scan order as the columns scanned at positions 1 to 5.
    QString order() const
    {
        QStringList columns;
        for (int position = 1; position <= ScanOrderPanel::Positions; ++position)
            columns << QString::number(window->scanOrder().column(position));
        return columns.join(u',');
    }
    // A scan order of the fields given by their grid column and typed position.
    void setOrder(std::initializer_list<std::pair<int, const char *>> positions)
    {
        for (int col : ScanOrderPanel::FieldColumns)
            window->scanOrder().box(col).clear();
        for (const auto &[col, position] : positions)
            window->scanOrder().box(col).setText(QString::fromUtf8(position));
        ASSERT_TRUE(window->scanOrder().confirm());
    }
    static constexpr const char *Lines =
        "select group_concat(concat_ws('|', F_No, F_SysSerial, F_IntrSerial, F_SuppSerial, "
        "F_ItemCode, F_Status, F_Direction) order by F_No) from t_Bclw1";
};

// A wheel notch steps through the focused list or grid as an arrow key does.
TEST_F(Pairing, TheWheelStepsThroughListsAndGrids)
{
    EXPECT_EQ(window->findChildren<qe::widgets::WheelToArrowKeys *>().size(), 1);
}

TEST_F(Pairing, TheScanOrderTakesEachPositionOnceAndFromOneToFive)
{
    ScanOrderPanel &panel = window->scanOrder();
    EXPECT_EQ(order(), QStringLiteral("4,6,0,0,0"));
    struct Case {
        int col;
        const char *typed;
        const char *message;
        const char *kept;
    };
    for (const Case &c :
         {Case{5, "a", "只能输入数字 1-5 ", ""}, Case{5, "0", "只能输入数字 1-5 ", ""},
          Case{5, "6", "只能输入数字 1-5 ", ""}, Case{5, "5.4", "只能输入数字 1-5 ", ""},
          Case{5, "4.5", "", "4.5"}, Case{3, "4.5", "请输入的序号有重复", ""},
          Case{3, "2", "请输入的序号有重复", ""}, Case{3, "3", "", "3"}}) {
        messages.clear();
        panel.box(c.col).setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(panel.box(c.col).text(), QString::fromUtf8(c.kept)) << c.typed;
    }
    // "取消" keeps the order in force; "确定" takes the boxes (4.5 is position 4).
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdsmsx")), Qt::LeftButton);
    EXPECT_TRUE(panel.isVisible());
    QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("CmdQX")), Qt::LeftButton);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(order(), QStringLiteral("4,6,0,0,0"));
    QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("cmdqd")), Qt::LeftButton);
    EXPECT_EQ(order(), QStringLiteral("4,6,3,5,0"));
    // Texts, not positions, must differ: 1.5 and 2 both take position 2, the later box wins.
    setOrder({{4, "1.5"}, {6, "2"}});
    EXPECT_EQ(order(), QStringLiteral("0,6,0,0,0"));
    EXPECT_EQ(panel.firstColumn(), 4);
}

TEST_F(Pairing, OwnSerialsArePairedWithTheMakersSerialAndNewOnesCreatedInTheMaster)
{
    scanAll({
        {"S-001", ""}, // known to the serial master: line 1, waiting for its maker's serial
        {"M-1", ""},
        {"S-NEW", ""}, // unknown: line 2 waits, nothing stored yet
    });
    EXPECT_EQ(rows("select count(*) from t_Bclw1 where F_No = 2"), QStringLiteral("0"));
    scanAll({
        {"M-2", ""},
        {"S-001", "记录重复\r\n自动放弃"}, // line 1 becomes the current line again
        {"B01", ""},                       // a defect of the current line
    });
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    const QString bco = window->documentNumber().text();
    EXPECT_EQ(bco.size(), 11);
    EXPECT_EQ(rows("select concat_ws('|', cast(F_Bco as char), F_UserId) from t_Bclw"),
              bco + QStringLiteral("|U1"));
    EXPECT_EQ(rows(Lines), QStringLiteral("1|501|S-001|M-1|SCR|1|1,2|505|S-NEW|M-2||1|0"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_BaseType, F_BaseEntry, F_BaseNum, "
                   "F_RowFree1) order by F_No) from t_Bclw1"),
              QStringLiteral("内外条码对应关系|frmABClwimport||L1,|||L1"))
        << "a line that waited for its fields takes no base document of its own";
    // The master keeps the serial's base document; a new serial carries row 1's line.
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_SysSerial, F_LineNum, F_IntrSerial, "
                   "F_SuppSerial, F_Direction, F_BaseNum, F_RowFree1, F_Quantity) order by "
                   "F_SysSerial) from t_bcprint where F_SysSerial in (501, 505)"),
              QStringLiteral("501|0|S-001|M-1|1|B77|L1|1,505|0|S-NEW|M-2|0||L1|1"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_Csxh, F_Bldm, F_Blxx, F_Sjsl, "
                   "F_Blsl, F_Pjlx, F_Pjpd, F_Ysy)) from t_Bclw2"),
              QStringLiteral("1|1|B01|划伤|1|1|全检|NG|U1"));
    EXPECT_EQ(window->upperGrid().text(1, 20), QStringLiteral("1"));
    EXPECT_EQ(window->lowerGrid().text(1, 2), QStringLiteral("B01"));
}

TEST_F(Pairing, ALineOfOneFieldIsCompleteWithItsScanUnlessTheMasterHoldsItsSerial)
{
    // The item code as the one field: only an item of the item master starts a line.
    setOrder({{7, "1"}});
    scanAll({{"NOPE", ""}, {"SCR", ""}});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("物料编码错误，请重新输入")});
    EXPECT_EQ(window->upperGrid().maxRows(), 1);
    EXPECT_EQ(window->upperGrid().text(1, 9), QStringLiteral("外购"));
    // A new document of outside barcodes by their own serial alone: a serial the master holds
    // under another line is refused.
    window->chkBC_Click();
    Q_EMIT window->tree().itemClicked(window->tree().topLevelItem(0), 0);
    window->outsideSource().setChecked(true);
    setOrder({{4, "1"}});
    messages.clear();
    scanAll({{"P-002", ""}, {"U-1", ""}});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("序列号有重复，已经自动放弃")});
    EXPECT_EQ(window->upperGrid().maxRows(), 1);
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial, F_IntrSerial, "
                   "F_ItemCode, F_Status, F_Direction) order by F_Bco, F_No) from t_Bclw1"),
              QStringLiteral("1|505||SCR|1|0,1|506|U-1||1|0"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_SysSerial, F_IntrSerial, F_ItemCode, "
                   "F_ItemName, F_BaseType) order by F_SysSerial) from t_bcprint "
                   "where F_SysSerial > 504"),
              QStringLiteral("505||SCR|屏|内外条码对应关系,506|U-1|||内外条码对应关系"));
}

TEST_F(Pairing, AnOutsideBarcodeIsFoundByItsOwnSerialFirstAndGetsASerialOnceComplete)
{
    window->outsideSource().setChecked(true);
    scanAll({{"G-1", ""}});
    // Found as an own serial (line 41), not as line 42's maker's serial; it waits for its
    // maker's serial, stored already without a system number.
    EXPECT_EQ(window->upperGrid().text(1, 1), QString());
    EXPECT_EQ(rows(Lines), QStringLiteral("1|0|G-1||GL|1|0"));
    scanAll({{"M-9", ""}});
    EXPECT_EQ(rows(Lines), QStringLiteral("1|505|G-1|M-9|GL|1|0"));
    EXPECT_EQ(rows("select concat_ws('|', F_IntrSerial, F_SuppSerial, F_ItemCode, F_Status) "
                   "from t_bcprint where F_SysSerial = 505"),
              QStringLiteral("G-1|M-9|GL|1"));
    EXPECT_EQ(window->upperGrid().text(1, 1), QStringLiteral("505"));
}

// A row whose serial lost its master row elsewhere is stored again under the number it shows.
TEST_F(Pairing, ASerialWhoseMasterRowWentIsStoredAgainUnderItsOwnNumber)
{
    scanAll({{"S-001", ""}, {"M-1", ""}});
    qe::test::execute(QStringLiteral("delete from t_bcprint where F_SysSerial = 501"));
    window->chkBC_Click();
    qe::test::typeIntoCell(window->upperGrid(), 1, 16, QStringLiteral("返工后"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(rows("select concat_ws('|', F_SysSerial, F_LineNum, F_IntrSerial, F_Remark) "
                   "from t_bcprint where F_IntrSerial = 'S-001'"),
              QStringLiteral("501|0|S-001|返工后"));
    EXPECT_EQ(rows(Lines), QStringLiteral("1|501|S-001|M-1|SCR|1|0"));
    EXPECT_EQ(window->upperGrid().text(1, 1), QStringLiteral("501"));
}

// An outside line filed while it waits is completed by a scan that the outside lines know as
// well: the line stays one line and is stored whole. The same outside barcode scanned again is
// not refused as listed; with its one field it is a complete line at once, filed as found
// without a system number and with no serial made for it.
TEST_F(Pairing, OutsideBarcodesFoundAgainCompleteOrPairTheirLines)
{
    window->outsideSource().setChecked(true);
    scanAll({{"G-1", ""}, {"X-1", ""}});
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->upperGrid().maxRows(), 1);
    EXPECT_EQ(rows(Lines), QStringLiteral("1|505|G-1|X-1|GL|1|0"));

    setOrder({{4, "1"}});
    scanAll({{"G-1", ""}});
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->upperGrid().maxRows(), 2);
    EXPECT_EQ(rows(Lines), QStringLiteral("1|505|G-1|X-1|GL|1|0,2|0|G-1|X-1|GL|1|0"));
    EXPECT_EQ(window->upperGrid().text(2, 1), QString());
    EXPECT_EQ(rows("select count(*) from t_bcprint"), QStringLiteral("3"));
}

// A found barcode written over a line filed already stands at the top left of the serial grid,
// as a new line does, wherever the grid was scrolled to.
TEST_F(Pairing, AFoundBarcodeWrittenOverAFiledLineStandsAtTheTopLeft)
{
    window->outsideSource().setChecked(true);
    scanAll({{"G-1", ""}});
    ASSERT_EQ(rows(Lines), QStringLiteral("1|0|G-1||GL|1|0")) << "filed while it waits";
    qe::widgets::Grid &g = window->upperGrid();
    QScrollBar &across = *g.horizontalScrollBar();
    ASSERT_GT(across.maximum(), across.minimum());
    across.setValue(across.maximum());
    scanAll({{"X-1", ""}});
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(1, 1));
    EXPECT_EQ(across.value(), across.minimum());
    EXPECT_EQ(rows(Lines), QStringLiteral("1|505|G-1|X-1|GL|1|0"));
}

TEST_F(Pairing, EditedRowsAndDefectsAreStoredAtOnce)
{
    scanAll({{"S-001", ""}, {"M-1", ""}, {"S-NEW", ""}, {"M-2", ""}});
    window->chkBC_Click();
    qe::widgets::Grid &g = window->upperGrid();
    qe::test::typeIntoCell(g, 1, 7, QStringLiteral("NOPE"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("物料编码错误，请重新输入")});
    EXPECT_EQ(g.text(1, 7), QStringLiteral("SCR")) << "the serial master's row came back";
    EXPECT_EQ(g.text(1, 28) + u'|' + g.text(1, 29), QStringLiteral("B77|4"));
    qe::test::typeIntoCell(g, 2, 12, QStringLiteral("0"));
    EXPECT_EQ(g.text(2, 12), QStringLiteral("1"));
    qe::test::typeIntoCell(g, 2, 16, QStringLiteral("返工后"));
    EXPECT_EQ(rows("select concat_ws('|', F_Quantity, F_Remark) from t_Bclw1 where F_No = 2"),
              QStringLiteral("1|返工后"));

    // A defect typed for line 2 fails it; a wrong code is refused twice over.
    Q_EMIT g.cellClicked(3, 2);
    qe::widgets::Grid &defects = window->lowerGrid();
    ASSERT_EQ(defects.maxRows(), 1);
    messages.clear();
    qe::test::typeIntoCell(defects, 1, 2, QStringLiteral("B02"));
    EXPECT_EQ(rows("select concat_ws('|', F_No, F_Csxh, F_Bldm) from t_Bclw2"),
              QStringLiteral("2|1|B02"));
    EXPECT_EQ(rows("select F_Direction from t_Bclw1 where F_No = 2"), QStringLiteral("1"));
    EXPECT_EQ(defects.maxRows(), 2);
    qe::test::typeIntoCell(defects, 2, 2, QStringLiteral("ZZZ"));
    EXPECT_EQ(messages.texts().join(u'|'),
              QStringLiteral("不良代码错误，请重新输入|你没有输入正确，请确认不良代码已经维护"));
    // Correcting a stored defect leaves its line as it is.
    qe::test::execute(QStringLiteral("update t_Bclw1 set F_Direction = 0 where F_No = 2"));
    qe::test::typeIntoCell(defects, 1, 4, QStringLiteral("松动"));
    EXPECT_EQ(rows("select concat_ws('|', F_Blyy, F_Bldm) from t_Bclw2"),
              QStringLiteral("松动|B02"));
    EXPECT_EQ(rows("select F_Direction from t_Bclw1 where F_No = 2"), QStringLiteral("0"));

    // The global update stores each row of its range, showing the row's number meanwhile;
    // the line whose defects show below is the serial grid's current row.
    g.setActiveCell(1, 16);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdChange")),
                      Qt::LeftButton);
    auto *update = qobject_cast<captureapp::frmABCUpdate *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCUpdate")));
    ASSERT_NE(update, nullptr);
    update->box(QStringLiteral("txtLineFrom")).setText(QStringLiteral("1"));
    update->box(QStringLiteral("txtLineTo")).setText(QStringLiteral("2"));
    update->box(QStringLiteral("txtBatchId")).setText(QStringLiteral("L7"));
    update->actionClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ(rows("select group_concat(F_BatchId order by F_No) from t_Bclw1"),
              QStringLiteral("L7,L7"));
    EXPECT_FALSE(window->messagePanel().isVisible());
    EXPECT_EQ(window->messageText().text(), QStringLiteral("2"));
    EXPECT_EQ(std::pair(g.activeRow(), window->currentRow()), std::pair(2, 2));
}

// Every scan first puts the cursor on the last line, and a scan that adds no line leaves it
// there; a defect code goes to the line clicked, and the cursor goes back with its defects.
TEST_F(Pairing, AScanPutsTheCursorOnTheLastLine)
{
    setOrder({{7, "1"}});
    scanAll({{"SCR", ""}, {"SCR", ""}});
    qe::widgets::Grid &g = window->upperGrid();
    ASSERT_EQ(g.maxRows(), 2);
    struct Case {
        const char *code;
        const char *message;
        int cursorRow;
        const char *defects; // t_Bclw2 afterwards
    };
    const Case cases[] = {
        {"NOPE", "物料编码错误，请重新输入", 2, ""}, // an item code the item master lacks
        {"B01", "", 1, "1|B01"},                     // a defect code
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        g.setActiveCell(1, 3);
        Q_EMIT g.cellClicked(3, 1);
        messages.clear();
        qe::test::scanInto(*window, QString::fromUtf8(c.code));
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.message));
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(std::pair(g.activeRow(), window->currentRow()), std::pair(c.cursorRow, 1));
        EXPECT_EQ(rows("select ifnull(group_concat(concat_ws('|', F_No, F_Bldm)), '') "
                       "from t_Bclw2"),
                  QString::fromUtf8(c.defects));
    }
}

// A serial the grid lists already, found by the scan box's text when a waiting line's cell is
// typed, is refused as a scan is: the box is emptied, that line becomes the current one and the
// waiting line stores nothing.
TEST_F(Pairing, AListedSerialFoundFromATypedCellEmptiesTheScanBox)
{
    scanAll({{"S-001", ""}, {"M-1", ""}, {"S-NEW", ""}});
    window->chkBC_Click();
    window->scanBox().setText(QStringLiteral("S-001"));
    qe::test::typeIntoCell(window->upperGrid(), 2, 6, QStringLiteral("M-2"));
    EXPECT_EQ(window->messageText().text(), QStringLiteral("记录重复\r\n自动放弃"));
    EXPECT_EQ(window->scanBox().text(), QString());
    EXPECT_EQ(window->currentRow(), 1);
    EXPECT_EQ(rows("select count(*) from t_Bclw1 where F_No = 2"), QStringLiteral("0"));
}

TEST_F(Pairing, ARefusedCodeOnALineStillWaitingForItsFieldsStoresNothing)
{
    scanAll({{"S-NEW", ""}});
    window->chkBC_Click();
    qe::widgets::Grid &g = window->upperGrid();
    qe::test::typeIntoCell(g, 1, 7, QStringLiteral("NOPE"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("物料编码错误，请重新输入")});
    EXPECT_EQ(g.text(1, 7), QString());
    EXPECT_EQ(g.text(1, 4), QStringLiteral("S-NEW")) << "the waiting line keeps its scan";
    EXPECT_EQ(rows("select count(*) from t_Bclw1"), QStringLiteral("0"));
    EXPECT_EQ(rows("select count(*) from t_bcprint"), QStringLiteral("2"));
}

TEST_F(Pairing, AMonthNodeEmptiesTheDocumentAndADocumentNodeReopensIt)
{
    scanAll({{"S-001", ""}, {"M-1", ""}});
    window->chkBC_Click();
    window->workOrderQuantity().setText(QStringLiteral("50"));
    qe::test::leave(window->workOrderQuantity());
    const QString bco = window->documentNumber().text();
    QTreeWidgetItem *month = window->tree().topLevelItem(0)->child(0);
    ASSERT_NE(month, nullptr);
    Q_EMIT window->tree().itemClicked(month, 0);
    EXPECT_EQ(window->documentNumber().text(), QString());
    EXPECT_EQ(window->upperGrid().maxRows(), 0);
    EXPECT_EQ(window->workOrderQuantity().text(), QStringLiteral("50"));
    EXPECT_EQ(window->scanOrder().box(6).text(), QStringLiteral("2"));
    Q_EMIT window->tree().itemClicked(month->child(0), 0);
    EXPECT_EQ(window->documentNumber().text(), bco);
    EXPECT_EQ(window->pendingNote()->text(), QString()) << "note 0 shows empty";
    EXPECT_EQ(window->upperGrid().maxRows(), 1);
    EXPECT_EQ(window->upperGrid().text(1, 6), QStringLiteral("M-1"));
}

// A defect of a complete outside line filed without a system number fails the line, which is
// then stored with a serial made for it, all in the defect's one save.
TEST_F(Pairing, ADefectOfAnOutsideLineFiledWithoutASerialStoresItWithANewSerial)
{
    window->outsideSource().setChecked(true);
    setOrder({{4, "1"}});
    scanAll({{"G-1", ""}});
    ASSERT_EQ(rows(Lines), QStringLiteral("1|0|G-1|X-1|GL|1|0"));
    scanAll({{"B01", ""}});
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(rows(Lines), QStringLiteral("1|505|G-1|X-1|GL|1|1"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_SysSerial, F_IntrSerial, F_Direction)) "
                   "from t_bcprint where F_SysSerial > 504"),
              QStringLiteral("505|G-1|1"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_Csxh, F_Bldm)) from t_Bclw2"),
              QStringLiteral("1|1|B01"));
    EXPECT_EQ(window->upperGrid().text(1, 1), QStringLiteral("505"));
}

// Under "外来扫描" an outside barcode the grid lists already, found by the scan box's text when a
// waiting line's cell is typed, stops only its own look-up: the maker's serial is still sought
// and the changed row stored.
TEST_F(Pairing, AListedOutsideBarcodeStopsOnlyItsOwnLookUp)
{
    qe::test::execute(QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, "
                                     "F_IntrSerial, F_Status) values (41, 0, 'Q-41', 1)"));
    scanAll({{"Q-41", ""}, {"M-1", ""}});
    window->outsideSource().setChecked(true);
    scanAll({{"S-NEW", ""}});
    window->chkBC_Click();
    window->scanBox().setText(QStringLiteral("G-1"));
    qe::test::typeIntoCell(window->upperGrid(), 2, 6, QStringLiteral("M-2"));
    EXPECT_EQ(window->messageText().text(), QStringLiteral("记录重复\r\n自动放弃"));
    EXPECT_EQ(rows(Lines), QStringLiteral("1|41|Q-41|M-1||1|0,2|505|S-NEW|G-1|GL2|1|0"));
}

// A defect fails its line at once: the cursor goes to the line's row header and its system
// number turns red, for a complete line and for one still waiting for its fields alike.
TEST_F(Pairing, ADefectPutsTheCursorOnTheRowHeaderAndMarksTheLineRed)
{
    qe::widgets::Grid &g = window->upperGrid();
    const auto red = [&](int row) {
        return g.model()->index(row - 1, 0).data(Qt::BackgroundRole).value<QBrush>().color() ==
               QColor(255, 0, 0);
    };
    scanAll({{"S-001", ""}, {"M-1", ""}, {"B01", ""}});
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(1, 0));
    EXPECT_TRUE(red(1));
    scanAll({{"S-NEW", ""}});
    window->chkBC_Click();
    Q_EMIT g.cellClicked(3, 2);
    qe::test::typeIntoCell(window->lowerGrid(), 1, 2, QStringLiteral("B02"));
    EXPECT_EQ(g.text(2, 20), QStringLiteral("1"));
    EXPECT_TRUE(red(2)) << "a waiting line is marked too";
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(2, 0));
}

// The defects typed for a line that waits for its fields go with the line when it is given up
// unfiled, another document shown or the window closed, so no later line of its number
// inherits them.
TEST_F(Pairing, AGivenUpWaitingLineTakesItsDefectsWithIt)
{
    qe::widgets::Grid &g = window->upperGrid();
    const auto defectOfWaitingLine = [&](int row) {
        window->chkBC_Click();
        Q_EMIT g.cellClicked(3, row);
        qe::test::typeIntoCell(window->lowerGrid(), 1, 2, QStringLiteral("B02"));
        return rows("select count(*) from t_Bclw2");
    };
    scanAll({{"S-001", ""}, {"M-1", ""}, {"B01", ""}, {"S-NEW", ""}});
    ASSERT_EQ(defectOfWaitingLine(2), QStringLiteral("2"));
    Q_EMIT window->tree().itemClicked(window->tree().topLevelItem(0)->child(0), 0);
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_Bldm)) from t_Bclw2"),
              QStringLiteral("1|B01"))
        << "the filed line keeps its defect";
    window->chkBC_Click();
    scanAll({{"S-NEW3", ""}});
    ASSERT_EQ(defectOfWaitingLine(1), QStringLiteral("2"));
    window->close();
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_Bldm)) from t_Bclw2"),
              QStringLiteral("1|B01"));
}

// A reopened document shows each line in the row of its line number, a number no line holds
// leaving its row empty, so a change of a later row is stored into that row's own line.
TEST_F(Pairing, AReopenedDocumentShowsEachLineInTheRowOfItsNumber)
{
    scanAll({{"S-001", ""}, {"M-1", ""}});
    window->chkBC_Click();
    const QString bco = window->documentNumber().text();
    qe::test::execute(QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, "
                                     "F_IntrSerial, F_Status) values (510, 0, 'S-510', 1)"));
    qe::test::execute(QStringLiteral("insert into t_Bclw1 (F_Bco, F_No, F_SysSerial, "
                                     "F_IntrSerial, F_SuppSerial, F_Status) values "
                                     "(%1, 3, 510, 'S-510', 'M-3', 1)")
                          .arg(bco));
    QTreeWidgetItem *month = window->tree().topLevelItem(0)->child(0);
    ASSERT_NE(month, nullptr);
    Q_EMIT window->tree().itemClicked(month->child(0), 0);
    qe::widgets::Grid &g = window->upperGrid();
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, 4) + u'|' + g.text(2, 4) + u'|' + g.text(3, 4),
              QStringLiteral("S-001||S-510"));
    qe::test::typeIntoCell(g, 3, 16, QStringLiteral("第三行"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_IntrSerial, F_Remark) order by "
                   "F_No) from t_Bclw1"),
              QStringLiteral("1|S-001|,3|S-510|第三行"));
}

// A new line complete with its scan is filed under one number, taken once, which heads its
// row; every line stays in the row of its number, and a changed row changes its own line only.
TEST_F(Pairing, ANewLineIsFiledAndHeadedUnderItsRowsNumberAndEveryLineStaysInItsRow)
{
    qe::test::expectEachNewLineInTheRowOfItsNumber(*window, messages,
                                                   {QStringLiteral("t_Bclw"), QStringLiteral("t_Bclw1"),
                                                    QStringLiteral("t_Bclw2")},
                                                   [this] { setOrder({{4, "1"}}); });
}

// A waiting line completed under a number another workstation stored meanwhile files nothing:
// its row goes, and the defect scanned next is the last line's, not the other workstation's.
TEST_F(Pairing, ALineIsNotFiledUnderANumberAnotherWorkstationStored)
{
    scanAll({{"S-001", ""}, {"M-1", ""}, {"S-NEW", ""}});
    const QString bco = window->documentNumber().text();
    qe::test::execute(
        QStringLiteral("insert into t_Bclw1 (F_Bco, F_No, F_SysSerial) values (%1, 2, 999)")
            .arg(bco));
    messages.clear();
    scanAll({{"M-2", ""}});
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("不能保存：%1-2 已被另一条记录使用，请检查。").arg(bco)});
    EXPECT_EQ(window->upperGrid().maxRows(), 1);
    EXPECT_EQ(window->currentRow(), 1);
    scanAll({{"B01", ""}});
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial) order by F_No) "
                   "from t_Bclw1"),
              QStringLiteral("1|501,2|999"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_Bldm)) from t_Bclw2"),
              QStringLiteral("1|B01"));
}

// A waiting line that its next scan completes from the serial master is filed once, and its
// storing then writes over that line: no refusal, and the row stays.
TEST_F(Pairing, AWaitingLineCompletedFromTheMasterIsFiledOnceAndStays)
{
    scanAll({{"S-NEW", ""}});
    messages.clear();
    scanAll({{"S-001", ""}});
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->upperGrid().maxRows(), 1);
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial) order by F_No) "
                   "from t_Bclw1"),
              QStringLiteral("1|501"));
}

// A new serial and its pairing line are stored together or not at all, whether the line waited
// for its maker's serial or was complete with its one scan: a line that cannot be filed takes
// the new serial back, a serial the master refuses files no line.
TEST_F(Pairing, ANewSerialIsStoredWithItsLineOrNotAtAll)
{
    qe::test::execute(QStringLiteral("create or replace trigger refused_serials before insert on "
                                     "t_bcprint for each row if new.F_IntrSerial like 'BAD%' "
                                     "then signal sqlstate '45000' set message_text = 'refused'; "
                                     "end if"));
    // A line the line table refuses stands for one that cannot be filed.
    qe::test::execute(QStringLiteral("create or replace trigger refused_lines before insert on "
                                     "t_Bclw1 for each row if new.F_IntrSerial like 'NEW%' "
                                     "then signal sqlstate '45000' set message_text = 'refused'; "
                                     "end if"));
    scanAll({{"S-001", ""}, {"M-1", ""}});
    struct Case {
        bool oneField;
        const char *serial;
    };
    for (const Case &c : {Case{false, "NEW-2"}, Case{false, "BAD-2"}, Case{true, "NEW-3"},
                          Case{true, "BAD-3"}}) {
        if (c.oneField)
            setOrder({{4, "1"}});
        messages.clear();
        qe::test::scanInto(*window, QString::fromUtf8(c.serial));
        if (!c.oneField)
            qe::test::scanInto(*window, QStringLiteral("M-2"));
        EXPECT_FALSE(messages.messages().isEmpty()) << c.serial;
        EXPECT_EQ(window->upperGrid().maxRows(), 1) << c.serial;
        EXPECT_EQ(window->currentRow(), 1) << c.serial;
    }
    qe::test::execute(QStringLiteral("drop trigger refused_serials"));
    qe::test::execute(QStringLiteral("drop trigger refused_lines"));
    EXPECT_EQ(rows(Lines), QStringLiteral("1|501|S-001|M-1|SCR|1|0"));
    EXPECT_EQ(rows("select count(*) from t_bcprint where F_SysSerial > 504"), QStringLiteral("0"));
}

} // namespace
