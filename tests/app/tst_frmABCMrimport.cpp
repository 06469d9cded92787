#include "app/capture/CaptureWindows.h"
#include "app/capture/frmABCCreate.h"
#include "app/capture/frmABCMrimport.h"
#include "app/frame/DocumentWindow.h"
#include "app/shell/MDIMain.h"
#include "app/shell/Session.h"
#include "app/suite/stock/StockDocWindows.h"
#include "app/suite/stock/frmAOIGE.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "tests/app/CaptureWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/Workstations.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

using captureapp::frmABCMrimport;

namespace {

// The repair window over product P-001 (system number 501), failed twice in QC on test 1 and
// once on test 2, built from the parts 601 (item C1) and 602 (item C2); the spare parts 701 and
// 702 of item C1; the defect code B01.
class RepairCapture : public qe::test::WindowTest<frmABCMrimport> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        captureapp::registerWindows(shell::WindowRegistry::instance());
        suitestock::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"t_BcMr", "t_BcMr1", "t_BcMr2", "t_BcMr3", "t_BcQc", "t_BcQc1",
                               "t_BcQc2", "t_BcOitm", "t_Bcitm1", "t_bcprint", "T_QBadCode",
                               "T_EItem", "T_SRight"});
        for (const char *sql :
             {"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, "
              "F_Quantity, F_Status, F_Direction, F_Batchnum) values "
              "(501, 0, 'P-001', 'FG1', 1, 2, 1, ''), (601, 0, 'S-601', 'C1', 1, 2, 0, ''), "
              "(602, 0, 'S-602', 'C2', 1, 2, 0, ''), (701, 0, 'S-701', 'C1', 1, 1, 0, 'L7'), "
              "(702, 0, 'S-702', 'C1', 1, 1, 0, '')",
              "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_IntrSerial, "
              "F_ItemCode, F_Quantity, F_Status, F_Direction, F_CreateDate) values "
              "(20240301001, 1, 501, 1, 'P-001', 'FG1', 2, 1, 1, '2024-03-01 15:30:00')",
              "insert into t_Bcitm1 (F_Bco, F_No, F_LineNum, F_SysSerial, F_IntrSerial, "
              "F_ItemCode, F_Quantity, F_Status) values (20240301001, 1, 1, 601, 'S-601', "
              "'C1', 1, 2), (20240301001, 1, 2, 602, 'S-602', 'C2', 1, 2)",
              "insert into t_BcQc1 (F_Bco, F_No, F_SysSerial, F_Direction) values "
              "(20240302001, 1, 501, 1), (20240303001, 1, 501, 1)",
              "insert into t_BcQc2 (F_Bco, F_No, F_Csxh, F_Bldm, F_Blxx, F_RowFree2) values "
              "(20240302001, 1, 1, 'B01', '划伤', 'QC1'), (20240302001, 1, 2, 'B02', '缺件', ''), "
              "(20240303001, 1, 1, 'B03', '异响', '')",
              "insert into T_QBadCode (F_BadNo, F_BadName) values ('B01', '划伤')",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_ChildType) values "
              "('FG1', '显示器', '成品'), ('C1', '面板', '原料'), ('C2', '背光', '原料')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_ApprovedRight) "
              "values ('U1', 'Aap067', 1, 1), ('U1', 'Aap025', 1, 0), ('U1', 'Aap026', 1, 0)"})
            qe::test::execute(QString::fromUtf8(sql));
        shell::Session::current().userId = QStringLiteral("U1");
        open();
    }
    QString scan(const QString &code) { return qe::test::scanInto(*window, code); }
    static QString rows(const QString &sql) { return qe::test::scalar(sql).toString(); }
    // The replacement lines of serial line 1, as "line|old|new".
    static QString replacements()
    {
        return rows(QStringLiteral("select group_concat(concat_ws('|', F_LineNum, F_SysSerial, "
                                   "F_NSysSerial) order by F_LineNum separator ' ') from t_BcMr3"));
    }
    // The product's component lines, as "line|serial|status|base entry|base line".
    static QString components()
    {
        return rows(QStringLiteral("select group_concat(concat_ws('|', F_LineNum, F_SysSerial, "
                                   "F_Status, F_BaseEntry, F_BaseLinNum) order by F_LineNum "
                                   "separator ' ') from t_Bcitm1"));
    }
    // The goods issue windows open in the main window.
    static QList<frame::DocumentWindow *> openIssues()
    {
        QList<frame::DocumentWindow *> issues;
        for (QWidget *w : shell::MDIMain::current()->childWindows())
            if (auto *d = qobject_cast<frame::DocumentWindow *>(w);
                d && d->objectName() == QStringLiteral("frmAOIGE"))
                issues << d;
        return issues;
    }
    // A new issue in add mode whose locked reference names the repair's scan number.
    void expectNewIssueOfTheRepair(frame::DocumentWindow &issue) const
    {
        auto *reference = qobject_cast<QLineEdit *>(issue.field(QStringLiteral("txtPartNo")));
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(reference->text(), u"SHWX"_qs + window->documentNumber().text());
        EXPECT_TRUE(reference->isReadOnly());
        EXPECT_EQ(issue.windowMode(), frame::WindowMode::Adding);
    }
    static QString status(int serial)
    {
        return rows(
            QStringLiteral("select F_Status from t_bcprint where F_SysSerial = %1").arg(serial));
    }
};

TEST_F(RepairCapture, AScannedProductBecomesALineWithItsQcDefectsAndComponents)
{
    struct Step {
        const char *code;
        const char *panel;
    };
    const Step steps[] = {
        {"B01", "产品组件\r\n没有生产"}, // no product in the document yet
        {"P-001", ""},                   // failed in QC, which is why it is here: no "NG"
        {"P-001", "记录重复\r\n自动放弃"},
        {"XX", "产品组件\r\n没有生产"},
    };
    for (const Step &s : steps)
        EXPECT_EQ(scan(QString::fromUtf8(s.code)), QString::fromUtf8(s.panel)) << s.code;
    const QString number = window->documentNumber().text();
    ASSERT_EQ(number.size(), 11);
    EXPECT_FALSE(window->tree().isEnabled());
    EXPECT_EQ(rows(QStringLiteral("select concat_ws('|', F_No, F_SysSerial, F_LineNum, "
                                  "F_Quantity, F_Direction, F_BaseType, F_BaseEntry, F_BaseNum, "
                                  "F_BaseLinNum, F_CreateDate) from t_BcMr1")),
              QStringLiteral("1|501|1|2|1|生产维修采集|frmABCMrimport|%1|1|2024-03-01 00:00:00")
                  .arg(number));
    // Test 1 failed twice: the first inspection's line is the one kept, with its free text.
    EXPECT_EQ(rows(QStringLiteral("select group_concat(concat_ws('|', F_No, F_Csxh, F_Bldm, "
                                  "F_RowFree2) order by F_Csxh separator ' ') from t_BcMr2")),
              QStringLiteral("1|1|B01|QC1 1|2|B02|"));
    EXPECT_EQ(replacements(), QStringLiteral("1|601|0 2|602|0"));
    EXPECT_EQ(window->lowerGrid().maxRows(), 2) << "two defects; a scan opens no empty row";
    ASSERT_EQ(window->replacementGrid().maxRows(), 2);
    EXPECT_EQ(window->replacementGrid().text(2, 3), QStringLiteral("S-602"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));

    // The root closes the document, both lower grids included; its node opens it again.
    window->chkBC_Click();
    QTreeWidgetItem *root = window->tree().topLevelItem(0);
    Q_EMIT window->tree().itemClicked(root, 0);
    EXPECT_EQ(window->documentNumber().text() +
                  QString::number(window->replacementGrid().maxRows()),
              QStringLiteral("0"));
    Q_EMIT window->tree().itemClicked(root->child(0)->child(0), 0);
    EXPECT_EQ(window->documentNumber().text(), number);
    EXPECT_EQ(window->upperGrid().maxRows(), 1);
    EXPECT_EQ(window->replacementGrid().maxRows(), 2);
}

// A replacement line takes its old part as the product's component list holds it, blanks
// around its texts included.
TEST_F(RepairCapture, AReplacementLineTakesItsOldPartAsTheComponentListHoldsIt)
{
    qe::test::execute(QStringLiteral("update t_Bcitm1 set F_Batchnum = ' L1 ', F_IntrSerial = "
                                     "' S-601', F_BatchId = 'B1 ', F_SuppSerial = ' M1', "
                                     "F_ItemCode = 'C1 ' where F_LineNum = 1"));
    scan(QStringLiteral("P-001"));
    EXPECT_EQ(rows(QStringLiteral("select concat('[', concat_ws(']|[', F_Batchnum, F_IntrSerial, "
                                  "F_BatchId, F_SuppSerial, F_ItemCode), ']') from t_BcMr3 "
                                  "where F_LineNum = 1")),
              QStringLiteral("[ L1 ]|[ S-601]|[B1 ]|[ M1]|[C1 ]"));
}

// Both panes are emptied before they are filled, and each tells its own failure: a serial
// line beyond the 16-bit line numbers shows neither pane of the line shown before, the defect
// pane failing leaves the replacement pane to be emptied all the same, and the click still
// opens the empty defect row.
TEST_F(RepairCapture, ALineBeyondTheLineNumbersEmptiesBothPanesEachTellingItsFailure)
{
    scan(QStringLiteral("P-001"));
    window->chkBC_Click();
    ASSERT_EQ(window->lowerGrid().maxRows(), 2);
    ASSERT_EQ(window->replacementGrid().maxRows(), 2);
    window->upperGrid().setMaxRows(32768);
    messages.clear();
    Q_EMIT window->upperGrid().cellClicked(3, 32768);
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("溢出"), QStringLiteral("溢出")}));
    for (const qe::ui::Message &m : messages.messages())
        EXPECT_TRUE(m.icon == qe::ui::Icon::Information && m.title == u"Quennick软件"_qs);
    EXPECT_EQ(window->replacementGrid().maxRows(), 0);
    ASSERT_EQ(window->lowerGrid().maxRows(), 1);
    EXPECT_EQ(window->lowerGrid().text(1, 1), QString());
}

// Each new part of an item fills the item's first open line and the product's component list
// names it; a part no open line takes is refused, or added with "子件允许新增".
TEST_F(RepairCapture, AScannedPartReplacesTheFirstOpenPartOfItsItem)
{
    scan(QStringLiteral("P-001"));
    EXPECT_EQ(scan(QStringLiteral("S-701")), QString());
    EXPECT_EQ(replacements(), QStringLiteral("1|601|701 2|602|0"));
    EXPECT_EQ(components(), QStringLiteral("1|701|2|frmABCMrimport|1 2|602|2||0"));
    EXPECT_EQ(status(701) + status(601), QStringLiteral("22")) << "the old part is left alone";
    EXPECT_EQ(window->replacementGrid().text(1, 10), QStringLiteral("S-701"));

    EXPECT_EQ(scan(QStringLiteral("S-702")), QStringLiteral("匹配失败\r\n自动放弃"));
    EXPECT_EQ(status(702), QStringLiteral("1"));
    window->partsAdded().setChecked(true);
    EXPECT_EQ(scan(QStringLiteral("S-702")), QString());
    EXPECT_EQ(replacements(), QStringLiteral("1|601|701 2|602|0 3|702|0"));
    EXPECT_EQ(components(),
              QStringLiteral("1|701|2|frmABCMrimport|1 2|602|2||0 3|702|2|frmABCMrimport|1"));
    EXPECT_EQ(status(702), QStringLiteral("2"));
}

// A part added while another workstation fits one to the same repaired line takes the line
// number after it: both are stored, with the new part consumed and named by the component list.
TEST_F(RepairCapture, AnAddedPartTakesTheLineAfterAPartAnotherWorkstationFitsMeanwhile)
{
    scan(QStringLiteral("P-001"));
    scan(QStringLiteral("S-701"));
    window->partsAdded().setChecked(true);
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into t_BcMr3 (F_Bco, F_No, F_LineNum, F_SysSerial) values "
                        "(%1, 1, 3, 999)")
             .arg(window->documentNumber().text())},
        [&] { EXPECT_EQ(scan(QStringLiteral("S-702")), QString()); });
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(replacements(), QStringLiteral("1|601|701 2|602|0 3|999|0 4|702|0"));
    EXPECT_EQ(status(702), QStringLiteral("2"));
    EXPECT_EQ(window->replacementGrid().maxRows(), 4);
}

TEST_F(RepairCapture, DefectsTypedOrScannedFailTheLineAndKeepWhatTheGridDoesNotShow)
{
    scan(QStringLiteral("P-001"));
    EXPECT_EQ(scan(QStringLiteral("B01")), QStringLiteral("NG"));
    window->chkBC_Click();
    auto &g = window->lowerGrid();
    ASSERT_EQ(g.maxRows(), 3) << "a scanned defect opens no empty row";
    EXPECT_EQ(g.text(3, 1) + g.text(3, 2) + g.text(3, 10), QStringLiteral("3B01U1"));
    Q_EMIT window->upperGrid().cellClicked(2, 1);
    ASSERT_EQ(g.maxRows(), 4) << "a click on the line opens it";
    qe::test::typeIntoCell(g, 1, 5, QStringLiteral("工艺"));
    qe::test::typeIntoCell(g, 4, 4, QStringLiteral("来料"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("你没有输入正确，请确认不良代码已经维护")});
    EXPECT_EQ(rows(QStringLiteral("select group_concat(concat_ws('|', F_Csxh, F_RowFree1, "
                                  "F_RowFree2, F_Pjpd) order by F_Csxh separator ' ') from "
                                  "t_BcMr2")),
              QStringLiteral("1|工艺|QC1| 2||| 3|||NG"));
    EXPECT_EQ(g.maxRows(), 4) << "the stored lines and one empty row";
    EXPECT_EQ(rows(QStringLiteral("select F_Direction from t_BcMr1")), QStringLiteral("1"));
}

// The repair type, the inspection type and the verdict of a defect are picked from their lists,
// and the pick is stored with the defect; only the first column is locked, none is hidden.
TEST_F(RepairCapture, TheRepairTypeInspectionTypeAndVerdictArePickedFromTheirLists)
{
    using namespace Qt::StringLiterals;
    scan(QStringLiteral("P-001"));
    window->chkBC_Click();
    qe::widgets::Grid &g = window->lowerGrid();
    ASSERT_GE(g.maxRows(), 1);
    for (int col = 1; col <= 15; ++col) {
        EXPECT_EQ(g.column(col).locked, col == 1) << col;
        EXPECT_FALSE(g.isColumnHidden(col - 1)) << col;
    }
    const struct {
        int col;
        QString column;
        QStringList items;
        QStringList picks;
    } cases[] = {
        {5, u"F_RowFree1"_s,
         {u"客责"_s, u"人为"_s, u"运输"_s, u"工艺"_s, u"电性"_s, u"屏"_s, u"其他"_s},
         {u"运输"_s, u"屏"_s, u"其他"_s}},
        {8, u"F_Pjlx"_s, {u"全检"_s, u"抽检"_s, u"破坏"_s, u"其他"_s}, {u"抽检"_s}},
        {9, u"F_Pjpd"_s,
         {u"OK"_s, u"NG"_s, u"返工"_s, u"返修"_s, u"特采"_s, u"让步接收"_s},
         {u"NG"_s, u"让步接收"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(g.column(c.col).format.type, qe::widgets::GridCellType::ComboBox);
        EXPECT_EQ(g.column(c.col).format.items, c.items);
        for (const QString &picked : c.picks) {
            SCOPED_TRACE(qPrintable(picked));
            qe::test::typeIntoCell(g, 1, c.col, picked);
            EXPECT_EQ(g.text(1, c.col), picked);
            EXPECT_EQ(rows(u"select %1 from t_BcMr2 where F_Csxh = 1"_s.arg(c.column)), picked);
        }
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// A refused code on a serial line brings the serial master's values back into the row and
// leaves the cursor where Enter took it from the edited cell.
TEST_F(RepairCapture, ARefusedCodeOnASerialLineLeavesTheCursorMovingOn)
{
    scan(QStringLiteral("P-001"));
    window->chkBC_Click();
    auto &g = window->upperGrid();
    const struct {
        int col;
        const char *code;
        const char *message;
    } cases[] = {{7, "NOITEM", "物料编码错误，请重新输入"},
                 {10, "W9", "仓库编码错误，请重新输入"},
                 {13, "NOCARD", "伙伴编码错误，请重新输入"}};
    for (const auto &c : cases) {
        messages.clear();
        const QString before = g.text(1, c.col);
        qe::test::typeIntoCell(g, 1, c.col, QString::fromUtf8(c.code));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(g.text(1, c.col), before) << c.col;
        EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(1, c.col + 1)) << c.col;
    }
}

// An edited replacement row with a new system number is stored as typed; without one, the
// typed serial names the part taken over, or the part made new from the product's component.
TEST_F(RepairCapture, AnEditedReplacementRowTiesItsNewPartToTheSerialMaster)
{
    scan(QStringLiteral("P-001"));
    window->chkBC_Click();
    auto &g = window->replacementGrid();
    qe::test::typeIntoCell(g, 1, 13, QStringLiteral("ZZ"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("物料编码错误，请重新输入")});
    EXPECT_EQ(replacements(), QStringLiteral("1|601|0 2|602|0"));
    messages.clear();

    // A cause on a line without its new part makes the new part from the old one, whose
    // serial number is taken: no part is made, and the line keeps the cause.
    qe::test::typeIntoCell(g, 1, 15, QStringLiteral("短路"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("序列号有重复，已经自动放弃")});
    EXPECT_EQ(rows(QStringLiteral("select concat((select F_Blyy from t_BcMr3 where F_LineNum = "
                                  "1), (select count(*) from t_bcprint))")),
              QStringLiteral("短路5"));
    messages.clear();
    qe::test::typeIntoCell(g, 1, 10, QStringLiteral("S-702")); // a serial the master holds
    EXPECT_EQ(replacements(), QStringLiteral("1|601|702 2|602|0"));
    EXPECT_EQ(status(702), QStringLiteral("2"));
    qe::test::typeIntoCell(g, 1, 9, QStringLiteral("L9")); // stored as typed
    EXPECT_EQ(rows(QStringLiteral("select concat_ws('|', F_NBatchnum, F_NSysSerial) from t_BcMr3 "
                                  "where F_LineNum = 1")),
              QStringLiteral("L9|702"));
    EXPECT_EQ(rows(QStringLiteral("select F_Batchnum from t_Bcitm1 where F_LineNum = 1")),
              QStringLiteral("L9"));

    qe::test::typeIntoCell(g, 2, 10, QStringLiteral("S-900")); // a serial no one holds
    EXPECT_EQ(replacements(), QStringLiteral("1|601|702 2|602|703"));
    EXPECT_EQ(rows(QStringLiteral("select concat_ws('|', F_IntrSerial, F_ItemCode, F_Status, "
                                  "F_BaseEntry) from t_bcprint where F_SysSerial = 703")),
              QStringLiteral("S-900|C2|2|frmABCMrimport"));
    // A part taken over stamps the component line; a part made new only names it there.
    EXPECT_EQ(components(), QStringLiteral("1|702|2|frmABCMrimport|1 2|703|2||0"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// A replacement whose step another workstation's delete refuses: the row that goes meanwhile,
// the part scanned or the cell typed into replacement row 1, with what the message panel and the
// boxes then tell.
struct RefusedStep {
    const char *name;
    bool filledFirst;  // S-701 has replaced the old part of row 1 before
    const char *gone;  // the row deleted meanwhile
    const char *scan;  // the part scanned, or else
    int col;           // the cell of row 1 typed into
    const char *typed; // with this
    const char *panel;
    QStringList told;
};

// A case by its name in the test's output.
void PrintTo(const RefusedStep &step, std::ostream *os)
{
    *os << step.name;
}

class RepairStepRefused : public RepairCapture, public ::testing::WithParamInterface<RefusedStep> {
protected:
    // Every row a replacement writes: its line, the product's component lines and the parts'
    // serial master rows.
    static QString written()
    {
        return rows(u"select concat_ws(' / ', (select group_concat(concat_ws('|', F_LineNum, "
                    "F_SysSerial, F_NSysSerial, F_NBatchnum) order by F_LineNum) from t_BcMr3), "
                    "(select group_concat(concat_ws('|', F_LineNum, F_SysSerial, F_Status, "
                    "F_Batchnum, F_BaseEntry) order by F_LineNum) from t_Bcitm1), (select "
                    "group_concat(concat_ws('|', F_SysSerial, F_Status, F_BaseEntry) order by "
                    "F_SysSerial) from t_bcprint))"_qs);
    }
};

// A step refused inside a replacement ends it whole: its line, its part and the product's
// component line stay as they were, and the refusal is told once.
TEST_P(RepairStepRefused, StoresNothingOfTheReplacementAndTellsItOnce)
{
    const RefusedStep &c = GetParam();
    scan(u"P-001"_qs);
    if (c.filledFirst)
        ASSERT_EQ(scan(u"S-701"_qs), QString());
    window->chkBC_Click();
    qe::test::execute(QString::fromUtf8(c.gone));
    const QString before = written();
    messages.clear();
    window->messagePanel().hide();
    if (c.scan) {
        EXPECT_EQ(scan(QString::fromUtf8(c.scan)), QString::fromUtf8(c.panel));
    } else {
        qe::test::typeIntoCell(window->replacementGrid(), 1, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(window->messagePanel().isVisible() ? window->messageText().text() : QString(),
                  QString::fromUtf8(c.panel));
    }
    EXPECT_EQ(messages.texts(), c.told);
    EXPECT_EQ(written(), before);
}

const RefusedStep RefusedSteps[] = {
    {"ScannedIntoALineGone",
     false,
     "delete from t_BcMr3 where F_LineNum = 1",
     "S-701",
     0,
     nullptr,
     "",
     {u"子表更新失败"_qs}},
    {"ScannedForAComponentLineGone",
     false,
     "delete from t_Bcitm1 where F_LineNum = 1",
     "S-701",
     0,
     nullptr,
     "替换失败",
     {}},
    {"TypedOverItsPartIntoALineGone",
     true,
     "delete from t_BcMr3 where F_LineNum = 1",
     nullptr,
     9,
     "L9",
     "",
     {u"子表更新失败"_qs}},
    {"TypedOverItsPartForAComponentLineGone",
     true,
     "delete from t_Bcitm1 where F_LineNum = 1",
     nullptr,
     9,
     "L9",
     "替换失败",
     {}},
    {"TypedSerialTakenOverForAComponentLineGone",
     false,
     "delete from t_Bcitm1 where F_LineNum = 1",
     nullptr,
     10,
     "S-702",
     "替换失败",
     {}},
};
INSTANTIATE_TEST_SUITE_P(RepairCapture, RepairStepRefused, ::testing::ValuesIn(RefusedSteps),
                         [](const auto &info) { return std::string(info.param.name); });

// A remark on a line without its new part, whose old part has no serial number, makes the new
// part from the product's component under the next system number.
TEST_F(RepairCapture, ARemarkOnALineWithoutItsNewPartMakesTheNewPartFromTheOldOne)
{
    qe::test::execute(QStringLiteral("update t_Bcitm1 set F_IntrSerial = '' where F_LineNum = 2"));
    scan(QStringLiteral("P-001"));
    window->chkBC_Click();
    qe::test::typeIntoCell(window->replacementGrid(), 2, 16, QStringLiteral("换新"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(replacements(), QStringLiteral("1|601|0 2|602|703"));
    EXPECT_EQ(rows(QStringLiteral("select F_Remark from t_BcMr3 where F_LineNum = 2")),
              QStringLiteral("换新"));
    EXPECT_EQ(rows(QStringLiteral("select concat_ws('|', F_ItemCode, F_Status, F_BaseEntry) "
                                  "from t_bcprint where F_SysSerial = 703")),
              QStringLiteral("C2|2|frmABCMrimport"));
}

// The replacement pane heads each row with its line's number, also where the numbers have a gap.
TEST_F(RepairCapture, EachReplacementRowIsHeadedByItsLineNumber)
{
    scan(QStringLiteral("P-001"));
    window->chkBC_Click();
    qe::test::execute(QStringLiteral("insert into t_BcMr3 (F_Bco, F_No, F_LineNum, F_SysSerial) "
                                     "values (%1, 1, 5, 999)")
                          .arg(window->documentNumber().text()));
    Q_EMIT window->upperGrid().cellClicked(1, 1);
    auto &g = window->replacementGrid();
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, 0) + u'|' + g.text(2, 0) + u'|' + g.text(3, 0), QStringLiteral("1|2|5"));
}

// A new part is stored with the two lines that name it, or not at all.
TEST_F(RepairCapture, ANewPartIsCreatedOnlyWithTheLinesThatNameIt)
{
    scan(QStringLiteral("P-001"));
    window->chkBC_Click();
    qe::test::execute(QStringLiteral("create trigger refuse_part before update on t_Bcitm1 for "
                                     "each row signal sqlstate '45000' set message_text = "
                                     "'refused'"));
    messages.clear();
    qe::test::typeIntoCell(window->replacementGrid(), 2, 10, QStringLiteral("S-900"));
    qe::test::execute(QStringLiteral("drop trigger refuse_part"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("refused")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from t_bcprint where F_IntrSerial = 'S-900'")),
              QStringLiteral("0"));
    EXPECT_EQ(replacements(), QStringLiteral("1|601|0 2|602|0"));
    EXPECT_EQ(components(), QStringLiteral("1|601|2||0 2|602|2||0"));
}

// A new part typed into a replacement row while another workstation stores the same serial is
// refused once that one is stored: the serial is read under lock in the part's transaction, so
// the master keeps one row of it and neither line names a new part.
TEST_F(RepairCapture, ANewPartWhoseSerialAnotherWorkstationStoresMeanwhileIsRefused)
{
    scan(QStringLiteral("P-001"));
    window->chkBC_Click();
    messages.clear();
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, "
                        "F_ItemCode) values (950, 0, 'S-900', 'C2')")},
        [&] { qe::test::typeIntoCell(window->replacementGrid(), 2, 10, QStringLiteral("S-900")); });
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("序列号有重复，已经自动放弃")});
    EXPECT_EQ(rows(QStringLiteral("select group_concat(F_SysSerial) from t_bcprint where "
                                  "F_IntrSerial = 'S-900'")),
              QStringLiteral("950"));
    EXPECT_EQ(replacements(), QStringLiteral("1|601|0 2|602|0"));
    EXPECT_EQ(components(), QStringLiteral("1|601|2||0 2|602|2||0"));
}

// After-sales repair records a product under a new serial by hand; such a product has no
// genealogy, so a later correction of its line writes none and asks for none.
TEST_F(RepairCapture, AProductAddedByHandInAfterSalesRepairIsANewLine)
{
    window->setWindowTitle(QStringLiteral("售后维修采集(新增)"));
    window->cmdAddZJ_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("没有主件不能增加子件，请先增加主件")});
    messages.clear();
    window->cmdAddBarcode_Click();
    auto *create = qobject_cast<captureapp::frmABCCreate *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCCreate")));
    ASSERT_NE(create, nullptr);
    EXPECT_TRUE(create->box(QStringLiteral("txtQuantity")).isReadOnly());
    create->box(QStringLiteral("txtitemcode")).setText(QStringLiteral("FG1"));
    create->box(QStringLiteral("txtIntrSerial")).setText(QStringLiteral("R-001"));
    create->actionClicked();
    QCoreApplication::processEvents(); // the window hands its rows over once it has closed
    ASSERT_EQ(window->documentNumber().text().size(), 11);
    EXPECT_EQ(rows(QStringLiteral("select concat_ws('|', F_No, F_SysSerial, F_IntrSerial, "
                                  "F_LineNum, F_Status, F_Direction, F_BaseType, F_BaseEntry, "
                                  "F_BaseNum, F_BaseLinNum) from t_BcMr1")),
              QStringLiteral("1|703|R-001|1|1|0|售后维修采集(新增)|frmABCMrimport|0|0"));
    qe::test::typeIntoCell(window->upperGrid(), 1, 16, QStringLiteral("返修"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(rows(QStringLiteral("select concat((select F_Remark from t_BcMr1), '|', "
                                  "(select F_Remark from t_bcprint where F_SysSerial = 703))")),
              QStringLiteral("返修|返修"));

    // A part made by hand stands in the line as a part of the product, consumed; its
    // location is the line's cause.
    window->cmdAddZJ_Click();
    create = qobject_cast<captureapp::frmABCCreate *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCCreate")));
    ASSERT_NE(create, nullptr);
    create->box(QStringLiteral("txtitemcode")).setText(QStringLiteral("C1"));
    create->box(QStringLiteral("txtIntrSerial")).setText(QStringLiteral("K-001"));
    create->findChild<QPlainTextEdit *>(QStringLiteral("txtLocated"))->setPlainText(u"右侧"_qs);
    create->actionClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(QStringLiteral("select concat_ws('|', F_No, F_LineNum, F_SysSerial, "
                                  "F_IntrSerial, F_ItemCode, F_NSysSerial, F_Blyy) from t_BcMr3")),
              QStringLiteral("1|1|704|K-001|C1|0|右侧"));
    EXPECT_EQ(status(704), QStringLiteral("2"));
    EXPECT_EQ(window->replacementGrid().maxRows(), 1);
    // The serial grid's cursor goes back to the line the part was added to.
    EXPECT_EQ(std::pair(window->upperGrid().activeRow(), window->upperGrid().activeCol()),
              std::pair(1, 1));

    // A part scanned into it fills the line, but the product has no component list to name it.
    EXPECT_EQ(scan(QStringLiteral("S-701")), QStringLiteral("替换失败"));
    EXPECT_EQ(replacements(), QStringLiteral("1|704|701"));
    EXPECT_EQ(status(701), QStringLiteral("2"));
    EXPECT_EQ(window->replacementGrid().text(1, 8), QStringLiteral("701"));
}

TEST_F(RepairCapture, StockDocumentsOfARepairReferToItsScanNumber)
{
    window->cmdIn_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("没有明细资料，请检查")});
    scan(QStringLiteral("P-001"));
    for (int click = 0; click < 2; ++click)
        window->cmdOut_Click();
    const QList<frame::DocumentWindow *> issues = openIssues();
    ASSERT_EQ(issues.size(), 2) << "a window of its own for each click";
    for (frame::DocumentWindow *issue : issues)
        expectNewIssueOfTheRepair(*issue);
}

// An issue window whose add action fails once it has begun: the day's highest number cannot
// be read.
class IssueWhoseNumberCannotBeRead : public suitestock::frmAOIGE {
protected:
    double highestOfDay(const qe::OleDate &) override
    {
        throw qe::ui::StepFailed("当天的单号读不出");
    }
};

// A stock document whose add action fails is shown all the same, referring to the repair and
// locked; the failure is told.
TEST_F(RepairCapture, AStockDocumentWhoseAddFailsStillRefersToTheRepair)
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmAOIGE"),
                                          [] { return new IssueWhoseNumberCannotBeRead; });
    // The later tests open the real issue window again.
    const auto restore = qScopeGuard([] {
        shell::WindowRegistry::instance().add(QStringLiteral("frmAOIGE"),
                                              [] { return new suitestock::frmAOIGE; });
    });
    scan(QStringLiteral("P-001"));
    window->chkBC_Click();
    messages.clear();
    window->findChild<QPushButton *>(QStringLiteral("cmdOut"))->click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("当天的单号读不出")});
    const QList<frame::DocumentWindow *> issues = openIssues();
    ASSERT_EQ(issues.size(), 1);
    EXPECT_TRUE(issues.front()->isVisible());
    expectNewIssueOfTheRepair(*issues.front());
}

// A user without a stock window's own run right hears its refusal and nothing more.
TEST_F(RepairCapture, AStockWindowRefusedForItsRightSaysOnlyTheRefusal)
{
    scan(QStringLiteral("P-001"));
    qe::test::clearTables({"T_SModule"});
    qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_Forms) values "
                                     "('Aap025', 'frmAOIGN'), ('Aap026', 'frmAOIGE')"));
    qe::test::execute(QStringLiteral("delete from T_SRight where F_ModuleID <> 'Aap067'"));
    for (auto click : {&frmABCMrimport::cmdIn_Click, &frmABCMrimport::cmdOut_Click}) {
        messages.clear();
        (window->*click)();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
    }
}

// A new document whose header cannot be stored files nothing of the product; a line number
// another workstation stored under the new document meanwhile sends the product to the next
// line: no line, no defect and no part under a number this window does not own, scanned or
// added by hand alike.
TEST_F(RepairCapture, AProductIsNotFiledUnderANumberThisWindowDoesNotOwn)
{
    const qint64 first = qe::test::scalar(QStringLiteral("select (curdate()+0)*1000+1")).toLongLong();
    // In this order: a window left without a document numbers the next one again, and one
    // holding the new document files the next product under it again.
    // A line refused leaves the window's rows as they were: the scanned product after the
    // other's line 1 is line 2, and the one added by hand next, in the window that still shows
    // both, line 3.
    const struct {
        const char *refusal;
        bool byHand;
        int productLine;
    } cases[] = {{"header", false, 0}, {"header", true, 0}, {"line", false, 2}, {"line", true, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.refusal) + (c.byHand ? " by hand" : " scanned"));
        // The header of the document the window holds stays: a document deleted meanwhile
        // takes no line.
        qe::test::clearTables({"t_BcMr1", "t_BcMr2", "t_BcMr3"});
        qe::test::execute(QStringLiteral("delete from t_bcprint where F_SysSerial > 702"));
        const bool header = QLatin1StringView(c.refusal) == QLatin1StringView("header");
        if (header)
            qe::test::execute(QStringLiteral(
                "create trigger refuse_repair before insert on t_BcMr for each row "
                "signal sqlstate '45000' set message_text = 'refused'"));
        else
            qe::test::execute(QStringLiteral("insert into t_BcMr1 (F_Bco, F_No, F_SysSerial) "
                                             "values (%1, 1, 999)")
                                  .arg(first));
        messages.clear();
        if (c.byHand) {
            window->cmdAddBarcode_Click();
            auto *create = qobject_cast<captureapp::frmABCCreate *>(
                shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCCreate")));
            ASSERT_NE(create, nullptr);
            create->box(QStringLiteral("txtitemcode")).setText(QStringLiteral("FG1"));
            create->box(QStringLiteral("txtIntrSerial")).setText(QStringLiteral("R-001"));
            create->actionClicked();
            QCoreApplication::processEvents();
        } else {
            scan(QStringLiteral("P-001"));
        }
        qe::test::execute(QStringLiteral("drop trigger if exists refuse_repair"));
        EXPECT_EQ(messages.texts(),
                  header ? QStringList{QStringLiteral("refused")} : QStringList());
        EXPECT_EQ(window->documentNumber().text(), header ? QString() : QString::number(first));
        // The product filed under the line after the other workstation's line 1.
        EXPECT_EQ(window->upperGrid().maxRows(), c.productLine);
        EXPECT_EQ(rows(QStringLiteral("select group_concat(F_No order by F_No) from t_BcMr1")),
                  header ? QString() : QStringLiteral("1,%1").arg(c.productLine));
        EXPECT_EQ(rows(QStringLiteral("select (select count(*) from t_BcMr2 where F_No <> %1) + "
                                      "(select count(*) from t_BcMr3 where F_No <> %1)")
                           .arg(c.productLine)),
                  QStringLiteral("0"));
    }
}

} // namespace

namespace {

// The repair window's design locks only the system number of a serial line, which addresses
// the serial master, and shows every column: a name is typed in and stored as typed, a line
// number typed in is stored as the line's (the line is filed by its row); a base document
// number or line typed in is stored nowhere.
TEST_F(RepairCapture, TheSerialGridLocksOnlyTheNumberThatAddressesTheSerial)
{
    scan(QStringLiteral("P-001"));
    window->chkBC_Click();
    qe::widgets::Grid &g = window->upperGrid();
    for (int col = 1; col <= 39; ++col) {
        EXPECT_EQ(g.column(col).locked, col == 1) << col;
        EXPECT_FALSE(g.isColumnHidden(col - 1)) << col;
    }
    const QString stored = QStringLiteral(
        "select concat_ws('|', F_ItemName, F_BaseNum, F_BaseLinNum, F_Direction) from t_BcMr1");
    const QString before = rows(stored).section(u'|', 1);
    const struct {
        int col;
        const char *typed;
        const char *name; // the repair line's item name afterwards
    } cases[] = {{8, " 修过的显示器 ", "修过的显示器"}, {28, "99", "修过的显示器"}, {29, "7", "修过的显示器"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        qe::test::typeIntoCell(g, 1, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(rows(stored), QString::fromUtf8(c.name) + u'|' + before);
    }
    // A line number typed in is stored as its integer, half to even; the line stays the row's.
    for (const auto &[typed, lineNum] : {std::pair{"2.5", "2"}, std::pair{"3.5", "4"}}) {
        SCOPED_TRACE(typed);
        qe::test::typeIntoCell(g, 1, 2, QString::fromLatin1(typed));
        EXPECT_EQ(rows(QStringLiteral("select concat_ws('|', F_No, F_LineNum) from t_BcMr1")),
                  QStringLiteral("1|") + QString::fromLatin1(lineNum));
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

} // namespace

namespace {

// A click on the serial grid's header row makes line 1 the current one, while both panes keep
// what they show; a click on a line shows its panes with an empty defect row below.
TEST_F(RepairCapture, AClickOnTheHeaderRowMakesLineOneCurrentAndKeepsThePanes)
{
    scan(QStringLiteral("P-001"));
    window->productRepeats().setChecked(true);
    scan(QStringLiteral("P-001"));
    window->chkBC_Click();
    ASSERT_EQ(window->upperGrid().maxRows(), 2);
    const struct {
        int row;
        int current;
        int defectRows;
    } clicks[] = {{2, 2, 3}, {0, 1, 3}, {1, 1, 3}};
    for (const auto &c : clicks) {
        Q_EMIT window->upperGrid().cellClicked(3, c.row);
        EXPECT_EQ(window->currentRow(), c.current) << c.row;
        EXPECT_EQ(window->lowerGrid().maxRows(), c.defectRows) << c.row;
        EXPECT_EQ(window->lowerLinesRow(), c.row == 0 ? 2 : c.row) << c.row;
    }
    // An edit in the defect pane then belongs to the line the pane shows, not to line 1.
    Q_EMIT window->upperGrid().cellClicked(3, 2);
    Q_EMIT window->upperGrid().cellClicked(3, 0);
    messages.clear();
    qe::test::typeIntoCell(window->lowerGrid(), 1, 5, QStringLiteral("工艺"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(rows(QStringLiteral("select group_concat(concat_ws('|', F_No, F_Csxh, F_RowFree1) "
                                  "order by F_No separator ' ') from t_BcMr2 where F_Csxh = 1")),
              QStringLiteral("1|1| 2|1|工艺"));
    // So does a remark in the replacement pane (its old part's serial number is taken, so no
    // new part is made and the line keeps the remark).
    Q_EMIT window->upperGrid().cellClicked(3, 0);
    ASSERT_EQ(window->currentRow(), 1);
    messages.clear();
    qe::test::typeIntoCell(window->replacementGrid(), 1, 16, QStringLiteral("换新"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("序列号有重复，已经自动放弃")});
    EXPECT_EQ(rows(QStringLiteral("select group_concat(concat_ws('|', F_No, F_Remark) order by "
                                  "F_No separator ' ') from t_BcMr3 where F_LineNum = 1")),
              QStringLiteral("1| 2|换新"));
    // A change of a serial row makes it the current line; both panes keep the line they show.
    Q_EMIT window->upperGrid().cellClicked(3, 2);
    messages.clear();
    qe::test::typeIntoCell(window->upperGrid(), 1, 16, QStringLiteral("返修"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->currentRow(), 1);
    EXPECT_EQ(window->lowerLinesRow(), 2);
    EXPECT_EQ(window->replacementGrid().text(1, 16), QStringLiteral("换新"));
    EXPECT_EQ(rows(QStringLiteral("select F_Remark from t_BcMr1 where F_No = 1")),
              QStringLiteral("返修"));
    // A part scanned next replaces a part of the current line, whose parts are shown first.
    EXPECT_EQ(scan(QStringLiteral("S-701")), QString());
    EXPECT_EQ(window->lowerLinesRow(), 1);
    EXPECT_EQ(rows(QStringLiteral("select group_concat(concat_ws('|', F_No, F_LineNum, "
                                  "F_NSysSerial) order by F_No, F_LineNum separator ' ') "
                                  "from t_BcMr3")),
              QStringLiteral("1|1|701 1|2|0 2|1|0 2|2|0"));
    // So does a part made by hand ("新增子件").
    window->chkBC_Click();
    Q_EMIT window->upperGrid().cellClicked(3, 2);
    Q_EMIT window->upperGrid().cellClicked(3, 0);
    window->cmdAddZJ_Click();
    auto *create = qobject_cast<captureapp::frmABCCreate *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCCreate")));
    ASSERT_NE(create, nullptr);
    create->box(QStringLiteral("txtitemcode")).setText(QStringLiteral("C1"));
    create->box(QStringLiteral("txtIntrSerial")).setText(QStringLiteral("K-009"));
    create->actionClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(QStringLiteral("select concat_ws('|', F_No, F_LineNum) from t_BcMr3 "
                                  "where F_IntrSerial = 'K-009'")),
              QStringLiteral("1|3"));
}

} // namespace

// A window without lines and without a scan in the box saves no header; the header is filled,
// the server's time read with it, before the window is found empty, so a time that cannot be
// read is told all the same.
TEST_F(RepairCapture, AnEmptyWindowSavesNoHeaderAndTellsATimeItCouldNotRead)
{
    using namespace Qt::StringLiterals;
    qe::test::leaveAnEmptyWindowWithAndWithoutTheServer(*window, messages);
    EXPECT_EQ(rows(u"select count(*) from t_BcMr"_s), u"0"_s);
}

// A serial line's date cells take any text: a date is stored in the repair line, the product's
// genealogy row and the serial master, whatever year it names; a text that is no date tells
// so, stores nothing and stays in its cell; an emptied cell keeps the stored date.
TEST_F(RepairCapture, ATypedDateIsStoredInTheLineGenealogyAndMasterAndANonDateNowhere)
{
    using namespace Qt::StringLiterals;
    scan(u"P-001"_s);
    window->chkBC_Click();
    auto &g = window->upperGrid();
    // A stored date shows by its day.
    EXPECT_EQ(g.text(1, 21), u"2024-03-01"_s);
    const struct {
        const char *typed;
        QStringList told;
        const char *stored; // the repair line's, the genealogy row's and the master's date
    } cases[] = {
        {"1980-01-01", {}, "1980-01-01|1980-01-01|1980-01-01"},
        {"2024-03-15", {}, "2024-03-15|2024-03-15|2024-03-15"},
        {"abc", {u"日期 abc 不正确"_s}, "2024-03-15|2024-03-15|2024-03-15"},
        // A date cell emptied to a blank leaves the stored date.
        {" ", {}, "2024-03-15|2024-03-15|2024-03-15"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        qe::test::typeIntoCell(g, 1, 17, QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts(), c.told);
        EXPECT_EQ(g.text(1, 17), QString::fromUtf8(c.typed));
        EXPECT_EQ(rows(u"select concat_ws('|', (select date(F_GrntStart) from t_BcMr1), "
                       "(select date(F_GrntStart) from t_BcOitm where F_SysSerial = 501), "
                       "(select date(F_GrntStart) from t_bcprint where F_SysSerial = 501))"_s),
                  QString::fromUtf8(c.stored));
    }
}

// A date cell reads a date in any form a date box takes: the grid's own form, the forms dates
// are typed in (with a time of day after them too) and the workstation's short date and short
// date-and-time forms, whichever way round the workstation writes its days; each is stored in
// the repair line, the genealogy row and the master. A day the calendar lacks is no date: it is
// told and the stored dates stay.
TEST_F(RepairCapture, ADateCellReadsEveryFormADateBoxTakes)
{
    using namespace Qt::StringLiterals;
    scan(u"P-001"_s);
    window->chkBC_Click();
    auto &g = window->upperGrid();
    const QDate day(2027, 1, 9);
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const struct {
            QString typed;
            bool date;
        } cases[] = {
            {u"2027-01-09"_s, true},
            {u"2027.1.9"_s, true},
            {u"2027-1-9 10:20"_s, true},
            {workstation.toString(day, QLocale::ShortFormat), true},
            {workstation.toString(QDateTime(day, QTime(8, 5)), QLocale::ShortFormat), true},
            {u"2027-02-30"_s, false},
            // The long form a Chinese workstation writes, which another workstation does not.
            {u"2027年1月9日"_s, workstation.language() == QLocale::Chinese},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            for (const char *table : {"t_BcMr1", "t_BcOitm", "t_bcprint"})
                qe::test::execute(u"update %1 set F_GrntStart = '2020-05-05'"_s.arg(
                    QLatin1StringView(table)));
            messages.clear();
            qe::test::typeIntoCell(g, 1, 17, c.typed);
            EXPECT_EQ(messages.texts(),
                      c.date ? QStringList() : QStringList{u"日期 %1 不正确"_s.arg(c.typed)});
            const QString kept = c.date ? u"2027-01-09"_s : u"2020-05-05"_s;
            EXPECT_EQ(rows(u"select concat_ws('|', (select date(F_GrntStart) from t_BcMr1), "
                           "(select date(F_GrntStart) from t_BcOitm where F_SysSerial = 501), "
                           "(select date(F_GrntStart) from t_bcprint where F_SysSerial = 501))"_s),
                      QStringList({kept, kept, kept}).join(u'|'));
        }
    });
}
