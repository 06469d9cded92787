#include "app/capture/CaptureWindows.h"
#include "app/capture/frmABCMOimport.h"
#include "app/capture/frmABCUpdate.h"
#include "app/shell/Session.h"
#include "platform/db/Connection.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/WheelToArrowKeys.h"
#include "tests/app/CaptureWindowTesting.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using captureapp::frmABCMOimport;

namespace {

// The production capture window over two products of item FG1 and three components.
class ProductionCapture : public qe::test::WindowTest<frmABCMOimport> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"t_BcMo", "t_BcMoBK", "t_BcMo1", "t_BcMo2", "t_BcOitm", "t_Bcitm1",
                               "t_bcprint", "T_SRight"});
        qe::test::execute(QStringLiteral(
            "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_Status, "
            "F_WhsCode) values (501, 0, 'P-001', 'FG1', 1, ''), (502, 0, 'P-002', 'FG1', 1, ''), "
            "(601, 0, 'C-001', 'CP1', 1, ' W1 '), (602, 0, 'C-002', 'CP1', 1, ''), "
            "(603, 0, 'C-003', 'CP2', 1, '')"));
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_ApprovedRight) values ('U1', 'Aap065', 1, 1)"));
        shell::Session::current().userId = QStringLiteral("U1");
        open();
    }
    QString scan(const QString &code) { return qe::test::scanInto(*window, code); }
    static QString rows(const char *sql)
    {
        return qe::test::scalar(QString::fromUtf8(sql)).toString();
    }
};

TEST_F(ProductionCapture, AFirstScanNumbersTheDocumentInBothHeaderTables)
{
    EXPECT_EQ(scan(QStringLiteral("NOPE")), QStringLiteral("不能识别\r\n自动放弃"));
    const QString number = window->documentNumber().text();
    EXPECT_EQ(number.size(), 11);
    EXPECT_TRUE(number.endsWith(u"001"));
    EXPECT_EQ(rows("select concat(count(*), ' ', min(F_UserId)) from t_BcMo"),
              QStringLiteral("1 U1"));
    EXPECT_EQ(rows("select count(*) from t_BcMoBK where F_Bco = (select F_Bco from t_BcMo)"),
              QStringLiteral("1"));
    EXPECT_FALSE(window->tree().isEnabled()) << "the tree stays off while scanning";
}

// A number the twin table holds already (the component-list window numbers its documents
// there) passes to the next, as one taken in t_BcMo does, and the scan is handled under it.
TEST_F(ProductionCapture, ANumberTheTwinHoldsAlreadyPassesToTheNext)
{
    qe::test::execute(QStringLiteral("insert into t_BcMoBK (F_Bco, F_UserId) values "
                                     "(date_format(curdate(), '%Y%m%d001'), 'OTHER')"));
    messages.clear();
    scan(QStringLiteral("P-001"));
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    const QString number = window->documentNumber().text();
    EXPECT_TRUE(number.endsWith(u"002")) << qPrintable(number);
    EXPECT_EQ(rows("select group_concat(cast(F_Bco as char)) from t_BcMo"), number);
    EXPECT_EQ(rows("select count(*) from t_BcMoBK"), QStringLiteral("2"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', cast(F_Bco as char), F_No, F_SysSerial)) "
                   "from t_BcMo1"),
              number + QStringLiteral("|1|501"));
}

// Each of the two headers takes its own reading of the server's clock: a clock that moves on
// while the main header is written shows in the twin's creation time alone.
TEST_F(ProductionCapture, TheTwinHeaderTakesItsOwnReadingOfTheServerClock)
{
    qe::test::execute(QStringLiteral(
        "create trigger clockMovesOn before insert on t_BcMo for each row "
        "set @@timestamp = unix_timestamp('2030-01-02 03:04:05')"));
    const auto restore = qScopeGuard([] {
        qe::db::Connection::ofThread().exec({QStringLiteral("set timestamp = default")});
        qe::test::execute(QStringLiteral("drop trigger clockMovesOn"));
    });
    scan(QStringLiteral("P-001"));
    EXPECT_EQ(rows("select concat_ws('|', date(m.F_CreateDate) = curdate(), k.F_CreateDate) "
                   "from t_BcMo m join t_BcMoBK k on k.F_Bco = m.F_Bco"),
              QStringLiteral("1|2030-01-02 03:04:05"));
}

TEST_F(ProductionCapture, ProductsAndComponentsAreBoundAndFlaggedAgainstTheFirstProduct)
{
    struct Step {
        const char *code;
        const char *panel;
    };
    const Step steps[] = {
        {"P-001", ""},
        {"C-001", ""},
        {"C-003", ""}, // product 1 with two components
        {"P-002", ""},
        {"C-002", ""},                     // product 2, one short: flagged
        {"C-002", "记录重复\r\n自动放弃"}, // the same component twice
        {"C-001", "重复引用"},             // consumed already by product 1
    };
    for (const Step &s : steps)
        EXPECT_EQ(scan(QString::fromUtf8(s.code)), QString::fromUtf8(s.panel)) << s.code;
    EXPECT_EQ(window->referenceComponentCount(), 2);
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial, F_Direction, "
                   "F_BaseEntry) order by F_No) from t_BcMo1"),
              QStringLiteral("1|501|0|frmABCMOimport,2|502|0|frmABCMOimport"))
        << "two components bring product 2 level with product 1";
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_LineNum, F_SysSerial, F_Status, "
                   "F_WhsCode) order by F_No, F_LineNum) from t_BcMo2"),
              QStringLiteral("1|1|601|2|W1,1|2|603|2|,2|1|602|2|,2|2|601|2|W1"));
    EXPECT_EQ(rows("select count(*) from t_Bcitm1"), QStringLiteral("4"));
    EXPECT_EQ(rows("select group_concat(F_Status order by F_SysSerial) from t_bcprint"),
              QStringLiteral("1,1,2,2,2"));
    EXPECT_EQ(rows("select group_concat(F_Direction order by F_No) from t_BcOitm"),
              QStringLiteral("0,0"));
    EXPECT_EQ(window->upperGrid().text(2, 20), QStringLiteral("0"));
}

TEST_F(ProductionCapture, AnUnknownComponentIsCreatedOnTheModelOfTheFirstProduct)
{
    scan(QStringLiteral("P-001"));
    scan(QStringLiteral("C-001"));
    scan(QStringLiteral("P-002"));
    window->autoCreate().setChecked(true);
    EXPECT_EQ(scan(QStringLiteral("NEW-9")), QString());
    EXPECT_EQ(rows("select concat_ws('|', F_SysSerial, F_ItemCode, F_WhsCode, F_Status, "
                   "F_BaseEntry, F_LineNum) from t_bcprint where F_IntrSerial = 'NEW-9'"),
              QStringLiteral("604|CP1|W1|2|frmABCMOimport|0"));
    EXPECT_EQ(rows("select concat_ws('|', F_No, F_LineNum, F_SysSerial) from t_BcMo2 "
                   "where F_No = 2"),
              QStringLiteral("2|1|604"));
    EXPECT_EQ(rows("select F_Direction from t_BcMo1 where F_No = 2"), QStringLiteral("0"));

    // A serial the master holds already is not created twice.
    EXPECT_EQ(scan(QStringLiteral("C-001")), QStringLiteral("重复引用"));
}

// A component created for an earlier product row leaves the last product's components shown,
// as an abandoned creation does.
TEST_F(ProductionCapture, ACreatedComponentLeavesTheLastProductsComponentsShown)
{
    qe::test::execute(QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, "
                                     "F_IntrSerial, F_ItemCode, F_Status) values "
                                     "(503, 0, 'P-003', 'FG1', 1)"));
    for (const char *code : {"P-001", "C-001", "P-002", "P-003"})
        scan(QString::fromLatin1(code));
    ASSERT_EQ(window->upperGrid().maxRows(), 3);
    Q_EMIT window->upperGrid().cellClicked(1, 2);
    window->autoCreate().setChecked(true);
    scan(QStringLiteral("NEW-9"));
    EXPECT_EQ(rows("select concat_ws('|', F_No, F_LineNum) from t_BcMo2 where F_No = 2"),
              QStringLiteral("2|1"));
    EXPECT_EQ(window->lowerLinesRow(), 3);
    EXPECT_EQ(window->lowerGrid().maxRows(), 0);
}

// The next component of that earlier product is judged and numbered against its own
// components, not against the last product's that the grid was left showing.
TEST_F(ProductionCapture, AComponentAfterACreationGoesByTheCurrentProductsOwnComponents)
{
    qe::test::execute(QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, "
                                     "F_IntrSerial, F_ItemCode, F_Status) values "
                                     "(503, 0, 'P-003', 'FG1', 1), (604, 0, 'C-004', 'CP2', 1)"));
    for (const char *code : {"P-001", "C-001", "C-003", "P-002", "P-003", "C-002", "C-004"})
        scan(QString::fromLatin1(code));
    ASSERT_EQ(window->referenceComponentCount(), 2);
    Q_EMIT window->upperGrid().cellClicked(1, 2);
    window->autoCreate().setChecked(true);
    for (const char *code : {"NEW-9", "NEW-8"}) {
        scan(QString::fromLatin1(code));
        ASSERT_EQ(window->lowerLinesRow(), 3) << code;
    }
    // C-002 stands in product 3's list only: for product 2 it is no repeat, only consumed.
    EXPECT_EQ(scan(QStringLiteral("C-002")), QStringLiteral("重复引用"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_LineNum, F_SysSerial) order by "
                   "F_No, F_LineNum) from t_BcMo2 where F_No = 2"),
              QStringLiteral("2|1|605,2|2|606,2|3|602"));
    EXPECT_EQ(rows("select F_Direction from t_BcMo1 where F_No = 2"), QStringLiteral("1"))
        << "three components, one more than product 1";
    EXPECT_EQ(window->lowerLinesRow(), 2);
}

TEST_F(ProductionCapture, ACorrectedProductLineIsStoredInItsLineHeadAndSerial)
{
    scan(QStringLiteral("P-001"));
    window->chkBC_Click(); // scanning ends, the grid takes typing again
    auto &g = window->upperGrid();
    qe::test::typeIntoCell(g, 1, 7, QStringLiteral("NOITEM"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("物料编码错误，请重新输入")});
    EXPECT_EQ(g.text(1, 7), QStringLiteral("FG1")) << "the serial master's row came back";
    qe::test::typeIntoCell(g, 1, 5, QStringLiteral(" L9 "));
    for (const char *table : {"t_BcMo1", "t_BcOitm", "t_bcprint"})
        EXPECT_EQ(rows(qPrintable(QStringLiteral("select F_BatchId from %1 where F_SysSerial = 501")
                                      .arg(QLatin1StringView(table))))
                      .trimmed(),
                  QStringLiteral("L9"))
            << table;
}

// A component row corrected in the single-row update window reaches that position of every
// product once the window's "更新" hands it back, each component keeping its own serial; its
// direction goes along, and a date left blank is the shown product's line's in the component
// lines and the empty date in the genealogy and serial master. A window closed by "取消" or
// its close box hands the row back as it stands, and it is copied all the same.
TEST_F(ProductionCapture, ACorrectedComponentRowReachesThatPositionOfEveryProduct)
{
    captureapp::registerWindows(shell::WindowRegistry::instance());
    for (const char *code : {"P-001", "C-001", "P-002", "C-002"})
        scan(QString::fromUtf8(code));
    window->chkBC_Click();
    for (const char *table : {"t_BcMo2", "t_Bcitm1", "t_bcprint"})
        qe::test::execute(QStringLiteral("update %1 set F_PrdDate = '2024-03-01' where "
                                         "F_SysSerial = 601")
                              .arg(QLatin1StringView(table)));
    qe::test::execute(QStringLiteral("update t_BcMo2 set F_PrdDate = '2024-05-05' where "
                                     "F_SysSerial = 602"));
    enum class Closed { ByCloseBox, ByCancel, ByUpdate };
    const struct {
        Closed closed;
        const char *how, *lines, *genealogy, *serials, *batchShown;
    } cases[] = {
        {Closed::ByCloseBox, "close box", "1|601||1|2024-05-05,2|602||1|2024-05-05",
         "1899-12-30,1899-12-30", "|1899-12-30,|1899-12-30", ""},
        {Closed::ByCancel, "取消", "1|601||1|2024-05-05,2|602||1|2024-05-05",
         "1899-12-30,1899-12-30", "|1899-12-30,|1899-12-30", ""},
        {Closed::ByUpdate, "更新", "1|601|Z1|1|2024-05-05,2|602|Z1|1|2024-05-05",
         "1899-12-30,1899-12-30", "Z1|1899-12-30,Z1|1899-12-30", "Z1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        auto &g = window->lowerGrid();
        ASSERT_EQ(g.text(1, 1), QStringLiteral("602")) << "product 2's components are shown";
        g.setText(1, 20, QStringLiteral("1"));
        g.setText(1, 22, QString());
        window->updateComponentRow(1);
        auto *update = qobject_cast<captureapp::frmABCUpdate *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCUpdate1")));
        ASSERT_NE(update, nullptr);
        update->box(QStringLiteral("txtBatchId")).setText(QStringLiteral("Z1"));
        if (c.closed == Closed::ByUpdate)
            update->actionClicked();
        else if (c.closed == Closed::ByCancel)
            update->cmdexitClick();
        else
            update->close();
        QApplication::processEvents();
        EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial, F_BatchId, "
                       "F_Direction, date(F_PrdDate)) order by F_No) from t_BcMo2"),
                  QString::fromUtf8(c.lines));
        EXPECT_EQ(rows("select group_concat(date(F_PrdDate) order by F_No) from t_Bcitm1"),
                  QString::fromUtf8(c.genealogy));
        EXPECT_EQ(rows("select group_concat(concat_ws('|', F_BatchId, date(F_PrdDate)) order by "
                       "F_SysSerial) from t_bcprint where F_SysSerial in (601, 602)"),
                  QString::fromUtf8(c.serials));
        // The row shows what the dialog wrote, not what was stored again.
        EXPECT_EQ(g.text(1, 5), QString::fromUtf8(c.batchShown));
    }
    // A component whose serial master is gone: its update says it found no row, once the
    // dialog is off the screen.
    qe::test::execute(QStringLiteral("delete from t_bcprint where F_SysSerial = 601"));
    messages.clear();
    window->updateComponentRow(1);
    auto *update = qobject_cast<captureapp::frmABCUpdate *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCUpdate1")));
    ASSERT_NE(update, nullptr);
    update->box(QStringLiteral("txtBatchId")).setText(QStringLiteral("Z2"));
    const QPointer<captureapp::frmABCUpdate> shown = update;
    int toldWhileShown = 0;
    qe::ui::MessageHandler previous;
    previous = qe::ui::setMessageHandler([&](const qe::ui::Message &message) {
        toldWhileShown += shown && shown->isVisible();
        return previous(message);
    });
    update->actionClicked();
    QApplication::processEvents();
    qe::ui::setMessageHandler(previous);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("子表更新失败")});
    EXPECT_EQ(toldWhileShown, 0);
    EXPECT_EQ(rows("select group_concat(F_BatchId order by F_No) from t_BcMo2"),
              QStringLiteral("Z2,Z2"));
}

TEST_F(ProductionCapture, AnOvertypedComponentIsStoredInItsLinesAndSerial)
{
    for (const char *code : {"P-001", "C-001"})
        scan(QString::fromUtf8(code));
    window->chkBC_Click();
    auto &g = window->lowerGrid();
    qe::test::typeIntoCell(g, 1, 10, QStringLiteral("W9"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("仓库编码错误，请重新输入")});
    // The row came back with the cursor where Enter took it from the refused cell.
    EXPECT_EQ(g.text(1, 10).trimmed(), QStringLiteral("W1"));
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(1, 11));
    qe::test::typeIntoCell(g, 1, 16, QStringLiteral("换过"));
    for (const char *table : {"t_BcMo2", "t_Bcitm1", "t_bcprint"})
        EXPECT_EQ(rows(qPrintable(QStringLiteral("select concat_ws('|', F_WhsCode, F_Remark) "
                                                 "from %1 where F_SysSerial = 601")
                                      .arg(QLatin1StringView(table)))),
                  QStringLiteral("W1|换过"))
            << table;
}

// A refused code on a component whose serial the serial master no longer holds puts the cell
// back as its line stores it, so a later change of another cell of the row does not store the
// refused code.
TEST_F(ProductionCapture, ARefusedCodeOnAComponentTheMasterLacksIsNeverStored)
{
    for (const char *code : {"P-001", "C-001"})
        scan(QString::fromUtf8(code));
    window->chkBC_Click();
    qe::test::execute(QStringLiteral("delete from t_bcprint where F_SysSerial = 601"));
    auto &g = window->lowerGrid();
    const struct {
        int col;
        const char *typed, *message, *kept;
    } cases[] = {{7, "NOITEM", "物料编码错误，请重新输入", "CP1"},
                 {10, "NOPLACE", "仓库编码错误，请重新输入", "W1"},
                 {13, "NOCARD", "伙伴编码错误，请重新输入", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        qe::test::typeIntoCell(g, 1, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(g.text(1, c.col).trimmed(), QString::fromUtf8(c.kept));
        qe::test::typeIntoCell(g, 1, 16, QString::fromUtf8(c.typed).toLower());
        for (const char *table : {"t_BcMo2", "t_Bcitm1"})
            EXPECT_EQ(rows(qPrintable(QStringLiteral("select concat_ws('|', trim(F_ItemCode), "
                                                     "trim(F_WhsCode), F_CardCode, F_Remark) "
                                                     "from %1 where F_SysSerial = 601")
                                          .arg(QLatin1StringView(table)))),
                      QStringLiteral("CP1|W1||") + QString::fromUtf8(c.typed).toLower())
                << table;
    }
}

// A refused code brings the serial master's row back, but the line stays the document's second
// product: its line number, base document and components are its own.
TEST_F(ProductionCapture, ARefusedCodeLeavesTheProductLineItsNumberBaseAndComponents)
{
    for (const char *code : {"P-001", "C-001", "P-002", "C-002"})
        scan(QString::fromUtf8(code));
    window->chkBC_Click();
    auto &g = window->upperGrid();
    const struct {
        int col;
        const char *typed, *message;
    } cases[] = {{7, "NOITEM", "物料编码错误，请重新输入"},
                 {10, "NOPLACE", "仓库编码错误，请重新输入"},
                 {13, "NOCARD", "伙伴编码错误，请重新输入"}};
    for (const auto &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(g, 2, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_EQ(g.text(2, 2), QStringLiteral("2")) << c.typed;
        for (const char *table : {"t_BcMo1", "t_BcOitm"})
            EXPECT_EQ(rows(qPrintable(QStringLiteral("select concat_ws('|', F_No, F_LineNum, "
                                                     "F_BaseEntry) from %1 where F_SysSerial = 502")
                                          .arg(QLatin1StringView(table)))),
                      QStringLiteral("2|2|frmABCMOimport"))
                << table << " " << c.typed;
        Q_EMIT g.cellClicked(1, 2);
        ASSERT_EQ(window->lowerGrid().maxRows(), 1) << c.typed;
        EXPECT_EQ(window->lowerGrid().text(1, 1), QStringLiteral("602")) << c.typed;
    }
}

// A product line another workstation stored under the document's next number meanwhile sends
// the scan to the number after it: the grid shows that line in its row and the new product
// after it, under which the next component goes.
TEST_F(ProductionCapture, AProductLineAnotherWorkstationStoredSendsTheScanToTheNextNumber)
{
    scan(QStringLiteral("P-001"));
    const QString bco = window->documentNumber().text();
    qe::test::execute(
        QStringLiteral("insert into t_BcMo1 (F_Bco, F_No, F_SysSerial) values (%1, 2, 999)")
            .arg(bco));
    messages.clear();
    scan(QStringLiteral("P-002"));
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(window->upperGrid().maxRows(), 3);
    EXPECT_EQ(window->currentRow(), 3);
    scan(QStringLiteral("C-001"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_SysSerial) order by F_No) "
                   "from t_BcMo1"),
              QStringLiteral("1|501,2|999,3|502"));
    EXPECT_EQ(rows("select group_concat(F_No order by F_No) from t_BcOitm"), QStringLiteral("1,3"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_No, F_LineNum, F_SysSerial)) "
                   "from t_BcMo2"),
              QStringLiteral("3|1|601"));
}

// A component line or genealogy line another workstation stored under the product's next number
// meanwhile sends the scan to the number after it in both tables: the component is filed and
// its serial consumed.
TEST_F(ProductionCapture, AComponentLineAnotherWorkstationStoredSendsTheScanToTheNextNumber)
{
    const struct {
        const char *table, *product, *component;
        int no, serial;
    } cases[] = {{"t_BcMo2", "P-001", "C-001", 1, 601}, {"t_Bcitm1", "P-002", "C-002", 2, 602}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        scan(QString::fromUtf8(c.product));
        const QString bco = window->documentNumber().text();
        qe::test::execute(QStringLiteral("insert into %1 (F_Bco, F_No, F_LineNum, F_SysSerial) "
                                         "values (%2, %3, 1, 999)")
                              .arg(QLatin1StringView(c.table), bco)
                              .arg(c.no));
        messages.clear();
        scan(QString::fromUtf8(c.component));
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(rows(qPrintable(
                      QStringLiteral("select F_Status from t_bcprint where F_SysSerial = %1")
                          .arg(c.serial))),
                  QStringLiteral("2"));
        EXPECT_EQ(rows(qPrintable(QStringLiteral("select concat((select F_LineNum from t_BcMo2 "
                                                 "where F_SysSerial = %1), '|', (select "
                                                 "F_LineNum from t_Bcitm1 where F_SysSerial = "
                                                 "%1))")
                                      .arg(c.serial))),
                  QStringLiteral("2|2"));
    }
}

// A component, scanned or created, is filed together with its product's flag: when the flag
// cannot be stored, neither line is, and the serial is neither consumed nor created.
TEST_F(ProductionCapture, AComponentIsFiledOnlyWithItsProductsFlag)
{
    for (const char *code : {"P-001", "C-001", "P-002"})
        scan(QString::fromLatin1(code));
    window->autoCreate().setChecked(true);
    for (const char *code : {"C-002", "NEW-9"}) {
        SCOPED_TRACE(code);
        qe::test::execute(QStringLiteral("create trigger refuse_flag before update on t_BcMo1 "
                                         "for each row signal sqlstate '45000' set "
                                         "message_text = 'refused'"));
        messages.clear();
        scan(QString::fromLatin1(code));
        qe::test::execute(QStringLiteral("drop trigger refuse_flag"));
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("refused")))
            << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(rows("select (select count(*) from t_BcMo2 where F_No = 2) + "
                       "(select count(*) from t_Bcitm1 where F_No = 2)"),
                  QStringLiteral("0"));
        EXPECT_EQ(rows("select concat((select F_Status from t_bcprint where F_SysSerial = 602), "
                       "(select count(*) from t_bcprint where F_IntrSerial = 'NEW-9'))"),
                  QStringLiteral("10"));
    }
}

// A product scanned under the 32767th line would be line 32768, which a line number cannot
// hold: the scan stops with the overflow message and stores nothing.
TEST_F(ProductionCapture, AProductBeyondTheLastLineNumberStoresNothingAndSaysOverflow)
{
    scan(QStringLiteral("P-001"));
    window->upperGrid().setMaxRows(32767);
    messages.clear();
    scan(QStringLiteral("P-002"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("溢出")});
    EXPECT_EQ(rows("select (select count(*) from t_BcMo1) + (select count(*) from t_BcOitm)"),
              QStringLiteral("2"));
}

// Lines take a serial as its row shows it: texts trimmed, dates as their days.
TEST_F(ProductionCapture, ScannedLinesTakeTheSerialsDaysAndTrimmedTexts)
{
    qe::test::execute(QStringLiteral("update t_bcprint set F_PrdDate = '2024-03-01 15:30:00', "
                                     "F_Remark = ' r ' where F_SysSerial in (501, 601)"));
    scan(QStringLiteral("P-001"));
    scan(QStringLiteral("C-001"));
    for (const char *table : {"t_BcMo1", "t_BcOitm", "t_BcMo2", "t_Bcitm1"})
        EXPECT_EQ(rows(qPrintable(QStringLiteral("select concat_ws('|', F_PrdDate, F_Remark) "
                                                 "from %1")
                                      .arg(QLatin1StringView(table)))),
                  QStringLiteral("2024-03-01 00:00:00|r"))
            << table;
}

// A scanned product row leaves its base number and line cells empty; the document opened again
// shows each stored line's base number and line, 0 included.
TEST_F(ProductionCapture, AScannedProductRowShowsNoBaseNumberWhereAStoredRowShowsItsOwn)
{
    scan(QStringLiteral("P-001"));
    scan(QStringLiteral("P-002"));
    auto &g = window->upperGrid();
    const auto baseCells = [&](int row) {
        return g.text(row, 28) + u'|' + g.text(row, 29);
    };
    EXPECT_EQ(baseCells(1), QStringLiteral("|"));
    EXPECT_EQ(baseCells(2), QStringLiteral("|"));
    EXPECT_EQ(rows("select group_concat(concat_ws('|', F_BaseNum, F_BaseLinNum) order by F_No) "
                   "from t_BcMo1"),
              QStringLiteral("|0,|0"));

    qe::test::execute(
        QStringLiteral("update t_BcMo1 set F_BaseNum = 'B7', F_BaseLinNum = 3 where F_No = 2"));
    window->chkBC_Click();
    Q_EMIT window->tree().itemClicked(window->tree().topLevelItem(0)->child(0)->child(0), 0);
    const struct {
        int row;
        const char *shown;
    } cases[] = {{1, "|0"}, {2, "B7|3"}};
    ASSERT_EQ(g.maxRows(), 2);
    for (const auto &c : cases)
        EXPECT_EQ(baseCells(c.row), QString::fromUtf8(c.shown)) << "stored row " << c.row;
}

// A node chosen in the month tree with the arrow keys opens its document or empties the window,
// as a click on it does.
TEST_F(ProductionCapture, ANodeChosenWithTheKeysOpensItsDocumentOrEmptiesTheWindow)
{
    scan(QStringLiteral("P-001"));
    const QString number = window->documentNumber().text();
    window->chkBC_Click();
    QTreeWidget &tree = window->tree();
    tree.expandAll();
    QTreeWidgetItem *root = tree.topLevelItem(0);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(root).center());
    ASSERT_TRUE(window->documentNumber().text().isEmpty());
    tree.setFocus();
    const struct {
        Qt::Key key;
        QTreeWidgetItem *chosen;
        const QString shown;
        int lines;
    } cases[] = {{Qt::Key_Down, root->child(0), QString(), 0},
                 {Qt::Key_Down, root->child(0)->child(0), number, 1},
                 {Qt::Key_Up, root->child(0), QString(), 0}};
    for (const auto &c : cases) {
        QTest::keyClick(&tree, c.key);
        ASSERT_EQ(tree.currentItem(), c.chosen);
        EXPECT_EQ(window->documentNumber().text(), c.shown) << qPrintable(c.chosen->text(0));
        EXPECT_EQ(window->upperGrid().maxRows(), c.lines) << qPrintable(c.chosen->text(0));
    }
}

// A scanned component's row leaves its base number and line cells empty until the component
// grid is listed again from storage, where the stored line shows its line 0: a component whose
// line the table refuses shows them empty under the refusal, and is gone once listed again.
TEST_F(ProductionCapture, AScannedComponentRowShowsNoBaseNumberWhereAStoredRowShowsItsOwn)
{
    scan(QStringLiteral("P-001"));
    scan(QStringLiteral("C-001"));
    auto &g = window->lowerGrid();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 28) + u'|' + g.text(1, 29), QStringLiteral("|0"));
    qe::test::execute(QStringLiteral("create trigger refuse_line before insert on t_BcMo2 for "
                                     "each row signal sqlstate '45000' set message_text = 'refused'"));
    const QString underRefusal =
        qe::test::baseCellsAtFirstMessage(g, [&] { scan(QStringLiteral("C-002")); });
    qe::test::execute(QStringLiteral("drop trigger refuse_line"));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("refused")))
        << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(underRefusal, QStringLiteral("|"));
    EXPECT_EQ(g.maxRows(), 1);
}

// A created component's row shows no base number either, although its component line keeps its
// model's: under a refusal of its genealogy line the two cells are empty.
TEST_F(ProductionCapture, ACreatedComponentRowShowsNoBaseNumberUnderARefusal)
{
    scan(QStringLiteral("P-001"));
    scan(QStringLiteral("C-001"));
    qe::test::execute(QStringLiteral("update t_BcMo2 set F_BaseNum = 'B7', F_BaseLinNum = 3"));
    scan(QStringLiteral("P-002"));
    window->autoCreate().setChecked(true);
    qe::test::execute(QStringLiteral("create trigger refuse_line before insert on t_Bcitm1 for "
                                     "each row signal sqlstate '45000' set message_text = 'refused'"));
    const QString underRefusal = qe::test::baseCellsAtFirstMessage(
        window->lowerGrid(), [&] { scan(QStringLiteral("NEW-9")); });
    qe::test::execute(QStringLiteral("drop trigger refuse_line"));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("refused")))
        << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(underRefusal, QStringLiteral("|"));
}

// A created serial is filed with its two lines or not at all; the component line keeps the
// model's base document, the genealogy line and the serial have none, and the model's dates
// come as their days.
TEST_F(ProductionCapture, ACreatedComponentIsFiledWithItsLinesOrNotAtAll)
{
    scan(QStringLiteral("P-001"));
    scan(QStringLiteral("C-001"));
    qe::test::execute(QStringLiteral("update t_BcMo2 set F_BaseNum = 'B7', F_BaseLinNum = 3, "
                                     "F_PrdDate = '2024-03-01 15:30:00', F_Remark = ' r '"));
    scan(QStringLiteral("P-002"));
    window->autoCreate().setChecked(true);
    const struct {
        bool taken; // the genealogy table refuses product 2's component line
        const char *lines, *serial;
    } cases[] = {{true, "", ""},
                 {false, "t_Bcitm1||0|2024-03-01 00:00:00|r t_BcMo2|B7|3|2024-03-01 00:00:00|r",
                  "|0|2024-03-01 00:00:00|r"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.taken ? "taken" : "free");
        qe::test::execute(QStringLiteral("delete from t_Bcitm1 where F_No = 2"));
        if (c.taken)
            qe::test::execute(QStringLiteral(
                "create or replace trigger refused_genealogy before insert on t_Bcitm1 for each "
                "row if new.F_No = 2 then signal sqlstate '45000' set message_text = 'refused'; "
                "end if"));
        scan(QStringLiteral("NEW-9"));
        if (c.taken) {
            qe::test::execute(QStringLiteral("drop trigger refused_genealogy"));
            Q_EMIT window->upperGrid().cellClicked(1, 2); // product 2's components again
        }
        EXPECT_EQ(rows("select group_concat(concat_ws('|', t, F_BaseNum, F_BaseLinNum, F_PrdDate, "
                       "F_Remark) order by t separator ' ') from (select 't_BcMo2' t, F_BaseNum, "
                       "F_BaseLinNum, F_PrdDate, F_Remark from t_BcMo2 where F_No = 2 union all "
                       "select 't_Bcitm1', F_BaseNum, F_BaseLinNum, F_PrdDate, F_Remark from "
                       "t_Bcitm1 where F_No = 2) l"),
                  QString::fromUtf8(c.lines));
        EXPECT_EQ(rows("select concat_ws('|', F_BaseNum, F_BaseLinNum, F_PrdDate, F_Remark) from "
                       "t_bcprint where F_IntrSerial = 'NEW-9'"),
                  QString::fromUtf8(c.serial));
    }
}

// A wheel notch steps through the focused list or grid as an arrow key does.
TEST_F(ProductionCapture, TheWheelStepsThroughTheFocusedListAsTheArrowKeysDo)
{
    EXPECT_EQ(window->findChildren<qe::widgets::WheelToArrowKeys *>().size(), 1);
}

// A date cell emptied by hand: the row's own line keeps its date, the genealogy line and the
// serial master take the empty date; in the product grid and in the component grid alike.
TEST_F(ProductionCapture, AnEmptiedDateKeepsTheLinesDateAndEmptiesTheGenealogyAndSerial)
{
    qe::test::execute(QStringLiteral("update t_bcprint set F_PrdDate = '2024-03-01'"));
    scan(QStringLiteral("P-001"));
    scan(QStringLiteral("C-001"));
    window->chkBC_Click();
    const struct {
        bool upper;
        const char *sql;
    } cases[] = {
        {true, "select concat_ws('|', (select F_PrdDate from t_BcMo1), (select F_PrdDate from "
               "t_BcOitm), (select F_PrdDate from t_bcprint where F_SysSerial = 501))"},
        {false, "select concat_ws('|', (select F_PrdDate from t_BcMo2), (select F_PrdDate from "
                "t_Bcitm1), (select F_PrdDate from t_bcprint where F_SysSerial = 601))"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.upper ? "product grid" : "component grid");
        // The cell's text taken away as a clerk does: all of it chosen and deleted.
        auto &g = c.upper ? window->upperGrid() : window->lowerGrid();
        g.setActiveCell(1, 22);
        if (!g.indexWidget(g.currentIndex()))
            g.edit(g.currentIndex());
        QWidget *editor = g.indexWidget(g.currentIndex());
        ASSERT_NE(editor, nullptr);
        QWidget *box = editor->findChild<QLineEdit *>() ? editor->findChild<QLineEdit *>() : editor;
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(g.text(1, 22), QString());
        EXPECT_EQ(rows(c.sql),
                  QStringLiteral("2024-03-01 00:00:00|1899-12-30 00:00:00|1899-12-30 00:00:00"));
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

} // namespace

namespace {

// The product grid's design gives no width to the direction, the base document and the last
// free property; the component grid shows that property.
TEST_F(ProductionCapture, TheProductGridAloneHidesItsLastPropertyColumn)
{
    struct Case {
        qe::widgets::Grid *grid;
        QList<int> hidden;
    };
    const Case cases[] = {{&window->upperGrid(), {20, 28, 29, 39}},
                          {&window->lowerGrid(), {20, 28, 29}}};
    for (const Case &c : cases) {
        QList<int> hidden;
        for (int col = 1; col <= 39; ++col)
            if (c.grid->isColumnHidden(col - 1))
                hidden.append(col);
        EXPECT_EQ(hidden, c.hidden) << c.grid->objectName().toStdString();
    }
}

// Only the system number and the line number are locked in both grids: the names, the base
// texts and every other column are overtyped, a component's names stored as typed.
TEST_F(ProductionCapture, BothGridsLockOnlyTheSystemAndLineNumbers)
{
    for (const char *code : {"P-001", "C-001"})
        scan(QString::fromUtf8(code));
    window->chkBC_Click();
    for (qe::widgets::Grid *grid : {&window->upperGrid(), &window->lowerGrid()}) {
        QList<int> locked;
        for (int col = 1; col <= 39; ++col)
            if (grid->isCellLocked(1, col))
                locked.append(col);
        EXPECT_EQ(locked, (QList<int>{1, 2})) << grid->objectName().toStdString();
    }
    auto &g = window->lowerGrid();
    const struct {
        int col;
        const char *column, *typed;
    } cases[] = {{8, "F_ItemName", "面板A"}, {9, "F_ItemType", "外购"},
                 {11, "F_WhsName", "一号库"}, {14, "F_CardName", "S_甲"}};
    for (const auto &c : cases) {
        qe::test::typeIntoCell(g, 1, c.col, QString::fromUtf8(c.typed));
        for (const char *table : {"t_BcMo2", "t_Bcitm1"})
            EXPECT_EQ(rows(qPrintable(QStringLiteral("select %1 from %2 where F_SysSerial = 601")
                                          .arg(QLatin1StringView(c.column),
                                               QLatin1StringView(table)))),
                      QString::fromUtf8(c.typed))
                << table << " " << c.column;
    }
}

// A scan is judged against the item code of the current product row, which becomes the
// product grid's current cell; a message shown while scanning locks everything else is drawn
// enabled, in its own colour.
TEST_F(ProductionCapture, AScanIsJudgedAtTheCurrentProductsItemCellAndItsMessageIsEnabled)
{
    scan(QStringLiteral("P-001"));
    scan(QStringLiteral("P-002"));
    EXPECT_EQ(scan(QStringLiteral("P-001")), QStringLiteral("记录重复\r\n自动放弃"));
    EXPECT_TRUE(window->scanning());
    EXPECT_TRUE(window->messageText().isEnabled());
    EXPECT_TRUE(window->messagePanel().isEnabled());
    scan(QStringLiteral("C-002"));
    EXPECT_EQ(window->upperGrid().activeRow(), 1);
    EXPECT_EQ(window->upperGrid().activeCol(), 7);
    EXPECT_EQ(rows("select group_concat(concat(F_No, ':', F_SysSerial)) from t_BcMo2"),
              QStringLiteral("1:602"));
}

} // namespace
