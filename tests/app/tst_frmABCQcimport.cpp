#include "app/capture/CaptureWindows.h"
#include "app/capture/frmABCQcimport.h"
#include "app/capture/frmABCUpdate.h"
#include "app/frame/SerialGrid.h"
#include "app/shell/Session.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/WheelToArrowKeys.h"
#include "tests/app/CaptureWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

using captureapp::frmABCQcimport;
using namespace Qt::StringLiterals;

namespace {

// The QC capture window over two products whose component lists were captured, and two
// defect codes.
class QcCapture : public qe::test::WindowTest<frmABCQcimport> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        captureapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables(
            {"t_BcQc", "t_BcQc1", "t_BcQc2", "t_BcOitm", "t_bcprint", "T_QBadCode", "T_SRight"});
        for (const char *sql :
             {"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, "
              "F_Quantity) values (501, 0, 'P-001', 'FG1', 1), (502, 0, 'P-002', 'FG1', 1)",
              "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_IntrSerial, "
              "F_ItemCode, F_Quantity, F_Direction) values (20240301001, 1, 501, 1, 'P-001', "
              "'FG1', 1, 0), (20240301001, 2, 502, 2, 'P-002', 'FG1', 1, 1)",
              "insert into T_QBadCode (F_BadNo, F_BadName) values ('B01', '划伤'), "
              "('B02', '缺件')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_ApprovedRight) "
              "values ('U1', 'Aap066', 1, 1)"})
            qe::test::execute(QString::fromUtf8(sql));
        shell::Session::current().userId = QStringLiteral("U1");
        open();
    }
    QString scan(const QString &code) { return qe::test::scanInto(*window, code); }
    static QString rows(const char *sql)
    {
        return qe::test::scalar(QString::fromUtf8(sql)).toString();
    }
};

TEST_F(QcCapture, ScannedSerialsAndDefectsFailTheirSerialEverywhere)
{
    struct Step {
        const char *code;
        const char *panel;
    };
    const Step steps[] = {
        {"B01", "产品组件\r\n没有生产"}, // a defect before any serial
        {"P-001", ""},
        {"B01", "NG"},
        {"B02", "NG"},
        {"P-001", "记录重复\r\n自动放弃"},
        {"P-002", "NG"}, // failed already in its component list
        {"XX", "产品组件\r\n没有生产"},
    };
    for (const Step &s : steps)
        EXPECT_EQ(scan(QString::fromUtf8(s.code)), QString::fromUtf8(s.panel)) << s.code;
    EXPECT_EQ(window->documentNumber().text().size(), 11);
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial, F_Direction, "
                   "F_BaseEntry, F_BaseLinNum) order by F_No) from t_BcQc1"),
              QStringLiteral("1|501|1|frmABCQcimport|1,2|502|1|frmABCQcimport|2"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_Csxh, F_Bldm, F_Blxx, F_Sjsl, "
                   "F_Pjlx, F_Pjpd, F_Ysy) order by F_Csxh) from t_BcQc2"),
              QStringLiteral("1|1|B01|划伤|1|全检|NG|U1,1|2|B02|缺件|1|全检|NG|U1"));
    EXPECT_EQ(rows("select group_concat(F_Direction order by F_SysSerial) from t_bcprint"),
              QStringLiteral("1,0"));
    EXPECT_EQ(rows("select group_concat(F_Direction order by F_No) from t_BcOitm"),
              QStringLiteral("1,1"));
}

TEST_F(QcCapture, ADefectTypedIntoTheEmptyRowIsAddedAndAStoredOneCorrected)
{
    scan(QStringLiteral("P-001"));
    window->chkBC_Click(); // scanning ends, the grids take typing again
    auto &g = window->lowerGrid();
    EXPECT_EQ(g.maxRows(), 0) << "a new line has no defects";
    Q_EMIT window->upperGrid().cellClicked(2, 1);
    ASSERT_EQ(g.maxRows(), 1) << "a click on the line opens one empty row for a new defect";
    qe::test::typeIntoCell(g, 1, 2, QStringLiteral("B09"));
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("不良代码错误，请重新输入"),
                           QStringLiteral("你没有输入正确，请确认不良代码已经维护")}));
    messages.clear();
    qe::test::typeIntoCell(g, 1, 2, QStringLiteral("B02"));
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 1) + g.text(1, 3), QStringLiteral("1缺件"));
    qe::test::typeIntoCell(g, 1, 4, QStringLiteral("来料不良"));
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(rows("select concat_ws('|', F_Bldm, F_Blyy, F_Pjpd) from t_BcQc2"),
              QStringLiteral("B02|来料不良|NG"));
    EXPECT_EQ(rows("select F_Direction from t_BcQc1"), QStringLiteral("1"));
}

TEST_F(QcCapture, AnEditedSerialRowIsStoredInItsLineProductAndMasterAndAGlobalUpdateToo)
{
    qe::test::execute(QStringLiteral("insert into T_WPlace (F_PlaceID, F_PlaceName) values "
                                     "('W1', '成品仓')"));
    scan(QStringLiteral("P-001"));
    scan(QStringLiteral("P-002"));
    window->chkBC_Click();
    auto &g = window->upperGrid();
    qe::test::typeIntoCell(g, 1, 10, QStringLiteral("W9"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("仓库编码错误，请重新输入")});
    EXPECT_EQ(g.text(1, 10), QString()) << "the serial master's row came back";
    // The cursor went back to the row's first column, and Enter stepped on from there.
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(1, 2));
    qe::test::typeIntoCell(g, 1, 10, QStringLiteral("W1"));
    EXPECT_EQ(g.text(1, 11), QStringLiteral("成品仓"));
    const auto stored = [](const char *table) {
        return qe::test::scalar(QStringLiteral("select group_concat(concat_ws('|', F_WhsCode, "
                                               "F_WhsName, F_BatchId) order by F_SysSerial) "
                                               "from %1")
                                    .arg(QLatin1StringView(table)))
            .toString();
    };
    for (const char *table : {"t_BcQc1", "t_BcOitm", "t_bcprint"})
        EXPECT_EQ(stored(table), QStringLiteral("W1|成品仓|,||")) << table;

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
    for (const char *table : {"t_BcQc1", "t_BcOitm", "t_bcprint"})
        EXPECT_EQ(stored(table), QStringLiteral("W1|成品仓|L7,||L7")) << table;
    // The last row stored is the current one, in the grid as in the window.
    EXPECT_EQ(std::pair(g.activeRow(), window->currentRow()), std::pair(2, 2));
}

// A serial row brought back from the serial master after a refused code shows the master's
// line 0, but the product it stands for keeps its own line number in the component list, by
// which the list finds the product's components.
TEST_F(QcCapture, ARefusedCodeLeavesTheProductsLineNumberInTheComponentList)
{
    scan(QStringLiteral("P-002"));
    window->chkBC_Click();
    auto &g = window->upperGrid();
    ASSERT_EQ(g.maxRows(), 1);
    ASSERT_EQ(g.text(1, 2), QStringLiteral("2"));
    qe::test::typeIntoCell(g, 1, 10, QStringLiteral("W9"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("仓库编码错误，请重新输入")});
    EXPECT_EQ(g.text(1, 2), QStringLiteral("0")) << "the serial master's row came back";
    EXPECT_EQ(rows("select F_LineNum from t_BcQc1"), QStringLiteral("0"));
    EXPECT_EQ(rows("select concat_ws('|', F_No, F_LineNum) from t_BcOitm "
                   "where F_SysSerial = 502"),
              QStringLiteral("2|2"));
}

// The QC window with the storing step of its global update within the test's reach.
class StoringQcWindow : public frmABCQcimport {
public:
    using frame::CaptureWindow::storeRowsShowingProgress;
};

// A global update stores its rows in order; a row whose store fails tells its error, as a
// change of that row does, and the update goes on with the next row; the panel keeps its size
// and goes once the last row is done.
TEST_F(QcCapture, AGlobalUpdateGoesOnPastAFailingRow)
{
    struct Case {
        int failing; // 0: none
        QStringList stored;
    };
    const Case cases[] = {
        {0, {u"3"_s, u"4"_s, u"5"_s}},
        {3, {u"4"_s, u"5"_s}},
        {4, {u"3"_s, u"5"_s}},
        {5, {u"3"_s, u"4"_s}},
    };
    for (const Case &c : cases) {
        messages.clear();
        StoringQcWindow w;
        ASSERT_TRUE(w.open());
        w.show();
        const QSize panelSize = w.messagePanel().size();
        QStringList stored;
        w.trapped([&] {
            w.storeRowsShowingProgress(3, 5, [&](int row) {
                if (row == c.failing)
                    throw qe::ui::StepFailed(u"第%1行不能保存"_s.arg(row));
                stored << QString::number(row);
            });
        });
        EXPECT_EQ(stored, c.stored) << c.failing;
        EXPECT_FALSE(w.messagePanel().isVisible()) << c.failing;
        EXPECT_EQ(w.messagePanel().size(), panelSize) << c.failing;
        EXPECT_EQ(messages.texts(),
                  c.failing ? QStringList{u"第%1行不能保存"_s.arg(c.failing)} : QStringList{})
            << c.failing;
        EXPECT_EQ(w.messageText().text(), u"5"_s) << "the last row";
    }
}

// The defect grid shows a line's defect lines alone; the empty row for the next defect comes
// with a click on the serial line, a defect typed there or a click on the last stored one.
// A scanned product's line takes its dates by the day, as the serial grid shows them, and the
// wheel steps through the window's lists and grids as the arrow keys do.
TEST_F(QcCapture, AProductsLineTakesItsDatesByTheDay)
{
    EXPECT_EQ(window->findChildren<qe::widgets::WheelToArrowKeys *>().size(), 1);
    qe::test::execute(QStringLiteral("update t_BcOitm set F_PrdDate = '2024-03-01 15:30:00', "
                                     "F_CreateDate = '2024-02-28 08:00:00' where F_No = 1"));
    scan(QStringLiteral("P-001"));
    EXPECT_EQ(rows("select concat_ws('|', F_PrdDate, F_CreateDate, F_GrntStart) from t_BcQc1"),
              QStringLiteral("2024-03-01 00:00:00|2024-02-28 00:00:00|1899-12-30 00:00:00"));
    EXPECT_EQ(window->upperGrid().text(1, 22), QStringLiteral("2024-03-01"));
}

// A line another workstation filed under the next line number meanwhile sends the scan to the
// number after it: the grid shows the other's line in its row and the new one after it, which
// the defect scanned next belongs to.
TEST_F(QcCapture, ALineAnotherWorkstationStoredSendsTheScanToTheNextNumber)
{
    scan(QStringLiteral("P-001"));
    qe::test::execute(QStringLiteral("insert into t_BcQc1 (F_Bco, F_No, F_SysSerial) values "
                                     "(%1, 2, 999)")
                          .arg(window->documentNumber().text()));
    scan(QStringLiteral("P-002"));
    EXPECT_EQ(window->upperGrid().maxRows(), 3);
    EXPECT_EQ(window->currentRow(), 3);
    EXPECT_EQ(window->upperGrid().text(2, 1), QStringLiteral("999"));
    scan(QStringLiteral("B01"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial) order by F_No) "
                   "from t_BcQc1"),
              QStringLiteral("1|501,2|999,3|502"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_Bldm)) from t_BcQc2"),
              QStringLiteral("3|B01"));
}

// A window without lines and without a scan in the box saves no header; the header is filled,
// the server's time read with it, before the window is found empty, as in the re-inspection
// window, so a time that cannot be read is told all the same.
TEST_F(QcCapture, AnEmptyWindowSavesNoHeaderAndTellsATimeItCouldNotRead)
{
    qe::test::leaveAnEmptyWindowWithAndWithoutTheServer(*window, messages);
    EXPECT_EQ(qe::test::scalar(u"select count(*) from t_BcQc"_s).toString(), u"0"_s);
}

TEST_F(QcCapture, TheDefectGridGetsItsEntryRowOnlyFromItsOwnGestures)
{
    scan(QStringLiteral("P-001"));
    scan(QStringLiteral("B01"));
    auto &defects = window->lowerGrid();
    EXPECT_EQ(defects.maxRows(), 1) << "a scanned defect adds no entry row";
    window->chkBC_Click();
    Q_EMIT window->upperGrid().cellClicked(2, 1);
    EXPECT_EQ(defects.maxRows(), 2) << "a click on the serial line opens the entry row";
    qe::test::typeIntoCell(defects, 2, 2, QStringLiteral("B02"));
    EXPECT_EQ(defects.maxRows(), 3) << "the typed defect, stored, and a new entry row";
    EXPECT_EQ(defects.text(3, 1), QString());
    // A click on a defect row makes its test number the current cell.
    Q_EMIT defects.cellClicked(5, 2);
    EXPECT_EQ(defects.activeRow(), 2);
    EXPECT_EQ(defects.activeCol(), 1);

    // The document opened again from its node shows the two defect lines alone.
    QTreeWidgetItem *root = window->tree().topLevelItem(0);
    Q_EMIT window->tree().itemClicked(root, 0);
    Q_EMIT window->tree().itemClicked(root->child(0)->child(0), 0);
    EXPECT_EQ(window->upperGrid().maxRows(), 1);
    EXPECT_EQ(defects.maxRows(), 2) << qPrintable(messages.texts().join(u'|'));
}

} // namespace

#include "app/capture/frmABCQcUpdate.h"

#include <QComboBox>

namespace {

using captureapp::frmABCQcUpdate;

// The repair-QC window over product P-001, failed by QC at step S1 and repaired, and the steps
// S1 and S2.
class RepairQc : public qe::test::WindowTest<frmABCQcUpdate> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"t_BcQc", "t_BcQc1", "t_BcQcU", "t_BcQcU1", "t_BcQcU2", "t_BcOitm",
                               "t_bcprint", "t_BcMr1", "T_MakeStep", "T_SRight"});
        for (const char *sql :
             {"insert into T_MakeStep values ('S1', '装配'), ('S2', '老化')",
              "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_Direction) "
              "values (501, 0, 'P-001', 1)",
              "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_IntrSerial, "
              "F_Quantity, F_Direction) values (20240301001, 1, 501, 1, 'P-001', 1, 1)",
              "insert into t_BcQc (F_Bco, F_Gx) values (20240302001, 'S1')",
              "insert into t_BcQc1 (F_Bco, F_No, F_SysSerial, F_Direction) "
              "values (20240302001, 1, 501, 1)",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_ApprovedRight) "
              "values ('U1', 'Aap069', 1, 1)"})
            qe::test::execute(QString::fromUtf8(sql));
        shell::Session::current().userId = QStringLiteral("U1");
        open();
    }
    QString scan(const QString &code) { return qe::test::scanInto(*window, code); }
    // Picks a step as the inspector does, which rewrites the open document's header.
    void choose(const QString &step)
    {
        const int at = window->stepList().findText(step);
        window->stepList().setCurrentIndex(at);
        Q_EMIT window->stepList().activated(at);
    }
    static QString directions()
    {
        return qe::test::scalar(QStringLiteral("select concat((select F_Direction from t_BcOitm),"
                                               " (select F_Direction from t_bcprint))"))
            .toString();
    }
};

TEST_F(RepairQc, AFailedProductIsReInspectedOnlyAtItsFailedStep)
{
    choose(QStringLiteral("S2"));
    EXPECT_EQ(scan(QStringLiteral("P-001")), QStringLiteral("没有找到\r\n维修记录"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请在S1工序进行检验")});
    EXPECT_EQ(window->upperGrid().maxRows(), 0);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_BcQcU1")).toInt(), 0);
}

TEST_F(RepairQc, AtItsStepANgKeepsItFailedAndAPassReleasesIt)
{
    qe::test::execute(QStringLiteral("insert into t_BcMr1 (F_Bco, F_No, F_SysSerial) "
                                     "values (20240303001, 1, 501)"));
    choose(QStringLiteral("S1"));
    window->productRepeats().setChecked(true);
    struct Case {
        qe::ui::Answer answer;
        const char *panel;
        const char *directions;
    };
    for (const Case &c :
         {Case{qe::ui::Answer::No, "NG", "11"}, Case{qe::ui::Answer::Yes, "", "00"}}) {
        messages.clear();
        messages.answerNext(c.answer);
        EXPECT_EQ(scan(QStringLiteral("P-001")), QString::fromUtf8(c.panel));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("PASS请选择是,NG请选择否")});
        EXPECT_EQ(directions(), QString::fromUtf8(c.directions));
    }
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(concat_ws('|', F_No, "
                                              "F_Direction, F_BaseEntry) order by F_No) "
                                              "from t_BcQcU1"))
                  .toString(),
              QStringLiteral("1|1|frmABCQcUpdate,2|0|frmABCQcUpdate"));
}

// The serial master of a product a PASS releases is filed under the repair-QC line that
// released it; an NG leaves the master's filing alone.
TEST_F(RepairQc, APassThatReleasesAProductFilesItsSerialUnderTheLine)
{
    qe::test::execute(QStringLiteral("update t_bcprint set F_BaseType = '质检采集', "
                                     "F_BaseEntry = 'frmABCQcimport', F_BaseNum = '20240302001', "
                                     "F_BaseLinNum = 1"));
    choose(QStringLiteral("S1"));
    window->productRepeats().setChecked(true);
    const auto filing = [] {
        return qe::test::scalar(QStringLiteral("select concat_ws('|', F_LineNum, F_BaseType, "
                                               "F_BaseEntry, F_BaseNum, F_BaseLinNum) "
                                               "from t_bcprint"))
            .toString();
    };
    messages.answerNext(qe::ui::Answer::No);
    scan(QStringLiteral("P-001"));
    EXPECT_EQ(filing(), QStringLiteral("0|质检采集|frmABCQcimport|20240302001|1"));
    messages.answerNext(qe::ui::Answer::Yes);
    scan(QStringLiteral("P-001"));
    EXPECT_EQ(directions(), QStringLiteral("00"));
    EXPECT_EQ(filing(), QStringLiteral("0|返修质检采集|frmABCQcUpdate|%1|2")
                            .arg(window->documentNumber().text()));
}

// A released product's serial master takes the product's serial as its product-list row holds
// it (its item columns apart, which the master keeps); without a serial-master row to release,
// the PASS stores nothing at all.
TEST_F(RepairQc, APassReleasesTheMasterFromTheProductRowOrStoresNothing)
{
    qe::test::execute(QStringLiteral("update t_BcOitm set F_WhsCode = 'W1', F_Quantity = 3, "
                                     "F_RowFree1 = 'L1', F_ItemCode = 'FG9'"));
    qe::test::execute(QStringLiteral("update t_bcprint set F_ItemCode = 'FG1'"));
    window->anyStep().setChecked(true);
    window->productRepeats().setChecked(true);
    messages.answerNext(qe::ui::Answer::Yes);
    scan(QStringLiteral("P-001"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', F_WhsCode, F_Quantity, "
                                              "F_RowFree1, F_ItemCode, F_Direction) "
                                              "from t_bcprint"))
                  .toString(),
              QStringLiteral("W1|3|L1|FG1|0"));

    qe::test::execute(QStringLiteral("update t_BcOitm set F_Direction = 1"));
    qe::test::execute(QStringLiteral("delete from t_bcprint"));
    messages.answerNext(qe::ui::Answer::Yes);
    scan(QStringLiteral("P-001"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_BcQcU1")).toInt(), 1);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_Direction from t_BcOitm")).toInt(), 1);
    EXPECT_EQ(window->upperGrid().maxRows(), 1);
}

// A PASS whose line cannot be stored releases nothing: the product stays failed.
TEST_F(RepairQc, APassWhoseLineIsNotStoredReleasesNothing)
{
    const QString before = directions();
    ASSERT_EQ(before, QStringLiteral("11"));
    window->stepList().setCurrentIndex(window->stepList().findText(QStringLiteral("S2")));
    window->anyStep().setChecked(true);
    qe::test::execute(QStringLiteral("create trigger refuse_line before insert on t_BcQcU1 for "
                                     "each row signal sqlstate '45000'"));
    messages.answerNext(qe::ui::Answer::Yes);
    scan(QStringLiteral("P-001"));
    qe::test::execute(QStringLiteral("drop trigger refuse_line"));
    EXPECT_EQ(directions(), before);
    EXPECT_EQ(window->upperGrid().maxRows(), 0);
}

TEST_F(RepairQc, AnyStepMayReInspectWhenAllowed)
{
    window->stepList().setCurrentIndex(window->stepList().findText(QStringLiteral("S2")));
    window->anyStep().setChecked(true);
    messages.answerNext(qe::ui::Answer::Yes);
    scan(QStringLiteral("P-001"));
    EXPECT_EQ(directions(), QStringLiteral("00"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_BcQcU")).toInt(), 1)
        << "repair-QC documents are numbered in their own header table";
}

// The repair-QC window brings a serial row back after a refused code as the QC window does:
// the cursor goes to the row's first column, and Enter steps on from there.
TEST_F(RepairQc, ARefusedCodeBringsTheRowBackWithTheCursorOnItsFirstColumn)
{
    window->stepList().setCurrentIndex(window->stepList().findText(QStringLiteral("S2")));
    window->anyStep().setChecked(true);
    messages.answerNext(qe::ui::Answer::Yes);
    scan(QStringLiteral("P-001"));
    ASSERT_EQ(window->upperGrid().maxRows(), 1);
    window->chkBC_Click();
    messages.clear();
    auto &g = window->upperGrid();
    qe::test::typeIntoCell(g, 1, 10, QStringLiteral("W9"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("仓库编码错误，请重新输入")});
    EXPECT_EQ(g.text(1, 10), QString());
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(1, 2));
}

// A window without lines and without a scan in the box saves no header; the header is filled,
// the server's time read with it, before the window is found empty, so a time that cannot be
// read is told all the same.
TEST_F(RepairQc, AnEmptyWindowSavesNoHeaderAndTellsATimeItCouldNotRead)
{
    qe::test::leaveAnEmptyWindowWithAndWithoutTheServer(*window, messages);
    EXPECT_EQ(qe::test::scalar(u"select count(*) from t_BcQcU"_s).toString(), u"0"_s);
}

} // namespace

namespace {

// The serial grid's seven date columns are date cells: a text that is no date, or a date
// before 1990 or after 2100, is refused as it is typed and stores nothing; a date is stored
// in the QC line, the product line and the serial master.
TEST_F(QcCapture, TheSerialGridsDateCellsTakeOnlyDatesOfTheirRange)
{
    scan(u"P-001"_s);
    window->chkBC_Click();
    auto &g = window->upperGrid();
    const struct {
        int col;
        const char *typed;
        const char *stored; // the QC line's, the product line's and the master's date
    } cases[] = {
        {17, "2024-13-45", "1899-12-30|1899-12-30|1899-12-30"},
        {17, "abc", "1899-12-30|1899-12-30|1899-12-30"},
        {17, "1989-12-31", "1899-12-30|1899-12-30|1899-12-30"},
        {17, "2101-01-01", "1899-12-30|1899-12-30|1899-12-30"},
        {17, "2024-03-15", "2024-03-15|2024-03-15|2024-03-15"},
        {25, "2100-12-31", "2100-12-31|2100-12-31|2100-12-31"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString column = frame::serialProperty(c.col);
        const QString before = g.text(1, c.col);
        messages.clear();
        qe::test::typeIntoCell(g, 1, c.col, QString::fromUtf8(c.typed));
        const bool taken = QString::fromUtf8(c.stored).startsWith(QString::fromUtf8(c.typed));
        EXPECT_EQ(g.text(1, c.col), taken ? QString::fromUtf8(c.typed) : before);
        EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(qe::test::scalar(u"select concat_ws('|', (select date(F_%1) from t_BcQc1), "
                                   "(select date(F_%1) from t_BcOitm where F_SysSerial = 501), "
                                   "(select date(F_%1) from t_bcprint where F_SysSerial = 501))"_s
                                       .arg(column))
                      .toString(),
                  QString::fromUtf8(c.stored));
    }
}

} // namespace
