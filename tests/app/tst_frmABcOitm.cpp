#include "app/capture/frmABcOitm.h"
#include "app/shell/Session.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/WheelToArrowKeys.h"
#include "platform/widgets/GridModel.h"
#include "tests/app/CaptureWindowTesting.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using captureapp::frmABcOitm;

namespace {

const QString Document = QStringLiteral("20240315001");

class ComponentListWindow : public qe::test::WindowTest<frmABcOitm> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables(
            {"t_BcMoBK", "t_BcOitm", "t_Bcitm1", "t_bcprint", "T_SRight", "T_SDepartment"});
        qe::test::execute(
            QStringLiteral("insert into t_BcMoBK (F_Bco, F_Bm, F_Mo, F_UserId, F_PiLiang) values "
                           "(20240315001, 'D1', '88', 'U2', 120), (20240301002, '', '', 'U1', 0)"));
        qe::test::execute(QStringLiteral("insert into T_SDepartment values ('D1', '装配'), "
                                         "('D2', '包装')"));
        qe::test::execute(QStringLiteral(
            "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_Status) "
            "values (501, 0, 'P-001', 'FG1', 1), (502, 0, 'P-002', 'FG1', 1)"));
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_ApprovedRight) values ('U1', 'Aap070', 1, 1)"));
        shell::Session::current().userId = QStringLiteral("U1");
        open();
    }
    void openDocument(const QString &number)
    {
        const QList<QTreeWidgetItem *> nodes =
            window->tree().findItems(number, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(nodes.size(), 1) << number.toStdString();
        window->tree().scrollToItem(nodes.front());
        QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                          window->tree().visualItemRect(nodes.front()).center());
    }
    // Types the code and ends it with the key; returns what the message panel shows after
    // the scan, or nothing when it stays hidden.
    QString scan(const QString &code, Qt::Key key)
    {
        return qe::test::scanInto(*window, code, key);
    }
    // The two products (P-002 flagged) and product 1's component 601 the scan tests start from.
    static void storeTwoProductsTheFirstWithComponent601()
    {
        qe::test::execute(
            QStringLiteral("insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, "
                           "F_ItemCode, F_Status, F_Direction) values "
                           "(20240315001, 1, 501, 1, 'FG1', 1, 0), "
                           "(20240315001, 2, 502, 2, 'FG1', 1, 1)"));
        qe::test::execute(
            QStringLiteral("insert into t_Bcitm1 (F_Bco, F_No, F_SysSerial, F_LineNum, "
                           "F_ItemCode, F_Status) values "
                           "(20240315001, 1, 601, 1, 'PART', 2)"));
    }
    static int productLines()
    {
        return qe::test::scalar(QStringLiteral("select count(*) from t_BcOitm")).toInt();
    }
};

TEST_F(ComponentListWindow, LoadsTheMonthTreeAndOpensADocumentFromIt)
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(&window->tree()); *it; ++it)
        texts << (*it)->text(0);
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("最近12个月扫描单据"), QStringLiteral("2024-03月扫描单"),
                           QStringLiteral("20240315001"), QStringLiteral("20240301002")}));
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("20240315001"));
    EXPECT_TRUE(window->documentNumber().text().isEmpty()) << "loading opens no document";

    qe::test::execute(QStringLiteral("insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, "
                                     "F_ItemCode, F_Status, F_Direction) values "
                                     "(20240315001, 1, 501, 1, 'FG1', 1, 0), "
                                     "(20240315001, 2, 502, 2, 'FG1', 2, 1)"));
    openDocument(Document);
    EXPECT_EQ(window->documentNumber().text(), Document);
    EXPECT_EQ(window->workOrder().text(), QStringLiteral("88"));
    EXPECT_EQ(window->workOrderQuantity().text(), QStringLiteral("120"));
    EXPECT_EQ(window->departmentList().currentText(), QStringLiteral("D1"));
    EXPECT_EQ(window->creator().text(), QStringLiteral("U2"));
    ASSERT_EQ(window->upperGrid().maxRows(), 2);
    EXPECT_EQ(window->upperGrid().text(2, 1), QStringLiteral("502"));
    EXPECT_EQ(window->upperGrid().text(1, 19), QStringLiteral("open"));
    EXPECT_EQ(window->upperGrid().text(2, 19), QStringLiteral("close"));
    EXPECT_EQ(window->upperGrid().text(2, 20), QStringLiteral("1"));
    const auto &cells = window->upperGrid().cells();
    EXPECT_EQ(cells.data(cells.index(0, 20), Qt::DisplayRole).toString(),
              QStringLiteral("1899-12-30"))
        << "a date never set shows as the empty date";
    EXPECT_EQ(window->currentRow(), 1);

    openDocument(QStringLiteral("2024-03月扫描单"));
    EXPECT_TRUE(window->documentNumber().text().isEmpty());
    EXPECT_EQ(window->upperGrid().maxRows(), 0);
    EXPECT_EQ(window->departmentList().currentIndex(), -1);
}

TEST_F(ComponentListWindow, EnterOrTabEndsAScan)
{
    const struct {
        const char *what;
        bool documentOpen;
        const char *code;
        Qt::Key key;
        const char *box; // the message box shown, or empty
        const char *panel;
        int productLines;
    } cases[] = {
        {"no document, Enter", false, "P-001", Qt::Key_Return, "请选择现有单据", "", 0},
        {"no document, Tab", false, "P-001", Qt::Key_Tab, "请选择现有单据", "", 0},
        {"blanks only", true, "   ", Qt::Key_Return, "", "", 0},
        {"unknown code", true, "NOPE", Qt::Key_Return, "", "不能识别\r\n自动放弃", 0},
        {"first product, Enter", true, " P-001 ", Qt::Key_Return, "", "", 1},
        {"second product, Tab", true, "P-002", Qt::Key_Tab, "", "", 2},
        {"repeated product", true, "P-002", Qt::Key_Return, "", "记录重复\r\n自动放弃", 2},
    };
    for (const auto &c : cases) {
        if (c.documentOpen && window->documentNumber().text().isEmpty()) {
            // The tree takes clicks only while scanning is stopped.
            QTest::mouseClick(&window->scanSwitch(), Qt::LeftButton);
            openDocument(Document);
        }
        messages.clear();
        const QString shown = scan(QString::fromUtf8(c.code), c.key);
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.box)) << c.what;
        EXPECT_EQ(shown, QString::fromUtf8(c.panel)) << c.what;
        EXPECT_EQ(productLines(), c.productLines) << c.what;
        EXPECT_TRUE(window->scanning()) << c.what;
        if (QString::fromUtf8(c.code).trimmed().isEmpty())
            EXPECT_EQ(window->scanBox().text(), QString::fromUtf8(c.code)) << c.what;
        else
            EXPECT_TRUE(window->scanBox().text().isEmpty()) << c.what;
        EXPECT_TRUE(window->scanBox().hasFocus()) << c.what;
    }
    ASSERT_EQ(window->upperGrid().maxRows(), 2);
    EXPECT_EQ(window->upperGrid().text(2, 1), QStringLiteral("502"));
    EXPECT_EQ(
        qe::test::scalar(
            QStringLiteral(
                "select group_concat(F_No, ':', F_SysSerial, ':', F_Direction, ':', F_BaseType "
                "order by F_No separator ' ') from t_BcOitm"))
            .toString(),
        QStringLiteral("1:501:0:产品组件清单 2:502:1:产品组件清单"));
}

TEST_F(ComponentListWindow, AComponentMatchingLineOneClearsItsProductsFlag)
{
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_Status, "
        "F_Direction) values (601, 0, 'C-001', 'PART', 1, 0), (602, 0, 'C-002', 'PART', 2, 0)"));
    qe::test::execute(
        QStringLiteral("update t_bcprint set F_Direction = 1 where F_SysSerial = 502"));
    storeTwoProductsTheFirstWithComponent601();
    openDocument(Document);
    EXPECT_EQ(window->referenceComponentCount(), 1);
    EXPECT_EQ(window->lowerGrid().maxRows(), 1) << "product 1's component";

    // A product serial already listed becomes the current product; no second line.
    EXPECT_EQ(scan(QStringLiteral("P-002"), Qt::Key_Return),
              QStringLiteral("记录重复\r\n自动放弃"));
    EXPECT_EQ(window->currentRow(), 2);
    EXPECT_EQ(window->lowerGrid().maxRows(), 0);

    // A serial the master marks consumed is taken all the same, with a warning.
    EXPECT_EQ(scan(QStringLiteral("C-002"), Qt::Key_Return), QStringLiteral("重复引用"));
    ASSERT_EQ(window->lowerGrid().maxRows(), 1);
    EXPECT_EQ(window->lowerGrid().text(1, 1), QStringLiteral("602"));
    EXPECT_EQ(window->upperGrid().text(2, 20), QStringLiteral("0"));
    EXPECT_EQ(
        qe::test::scalar(
            QStringLiteral(
                "select concat((select group_concat(F_No, ':', F_SysSerial, ':', F_Status order "
                "by F_No, F_LineNum separator ' ') from t_Bcitm1), ' | ', "
                "(select F_Direction from t_BcOitm where F_No = 2), ' | ', "
                "(select group_concat(F_SysSerial, ':', F_Status, ':', F_Direction order by "
                "F_SysSerial separator ' ') from t_bcprint))"))
            .toString(),
        QStringLiteral("1:601:2 2:602:2 | 0 | 501:1:0 502:1:0 601:1:0 602:2:0"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A scanned component's row leaves its base number and line cells empty until the component
// grid is listed again from storage, where the stored line shows its line 0: a component whose
// line the table refuses shows them empty under the refusal, and is gone once listed again.
TEST_F(ComponentListWindow, AScannedComponentRowShowsNoBaseNumberWhereAStoredRowShowsItsOwn)
{
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_Status) "
        "values (601, 0, 'C-001', 'PART', 1), (603, 0, 'C-003', 'PART', 1)"));
    openDocument(Document);
    scan(QStringLiteral("P-001"), Qt::Key_Return);
    scan(QStringLiteral("C-001"), Qt::Key_Return);
    auto &g = window->lowerGrid();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 28) + u'|' + g.text(1, 29), QStringLiteral("|0"));
    qe::test::execute(QStringLiteral("create trigger refuse_line before insert on t_Bcitm1 for "
                                     "each row signal sqlstate '45000' set message_text = 'refused'"));
    const QString underRefusal = qe::test::baseCellsAtFirstMessage(
        g, [&] { scan(QStringLiteral("C-003"), Qt::Key_Return); });
    qe::test::execute(QStringLiteral("drop trigger refuse_line"));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("refused")))
        << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(underRefusal, QStringLiteral("|"));
    EXPECT_EQ(g.maxRows(), 1);
}

// A component scan is stored whole: when its product's flag cannot be stored, neither the
// component line nor the consumed serial stays.
TEST_F(ComponentListWindow, AComponentIsStoredWithItsProductsFlagOrNotAtAll)
{
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_Status, "
        "F_Direction) values (601, 0, 'C-001', 'PART', 1, 0), (603, 0, 'C-003', 'PART', 1, 0)"));
    storeTwoProductsTheFirstWithComponent601();
    openDocument(Document);
    scan(QStringLiteral("P-002"), Qt::Key_Return);
    ASSERT_EQ(window->currentRow(), 2);
    qe::test::execute(QStringLiteral("create trigger refuse_flag before update on t_BcOitm for "
                                     "each row signal sqlstate '45000'"));
    scan(QStringLiteral("C-003"), Qt::Key_Return);
    qe::test::execute(QStringLiteral("drop trigger refuse_flag"));
    EXPECT_EQ(
        qe::test::scalar(
            QStringLiteral(
                "select concat((select group_concat(F_No, ':', F_SysSerial order by F_No, "
                "F_LineNum separator ' ') from t_Bcitm1), ' | ', "
                "(select F_Status from t_bcprint where F_SysSerial = 603))"))
            .toString(),
        QStringLiteral("1:601 | 1"));
    EXPECT_EQ(window->lowerGrid().maxRows(), 0);
}

TEST_F(ComponentListWindow, AHeaderChoiceRewritesTheOpenDocumentOnly)
{
    const auto choose = [&](const char *department) {
        QComboBox &list = window->departmentList();
        list.setCurrentIndex(list.findText(QString::fromLatin1(department)));
        Q_EMIT list.activated(list.currentIndex());
    };
    const auto headers = [] {
        return qe::test::scalar(QStringLiteral("select group_concat(F_Bco, ':', F_Bm, ':', "
                                               "F_UserId order by F_Bco separator ' ') "
                                               "from t_BcMoBK"))
            .toString();
    };
    const QString before = headers();
    choose("D2");
    EXPECT_EQ(headers(), before) << "an empty window creates no document";
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblBmname"))->text(),
              QStringLiteral("包装"));

    // A code waiting in the scan box of a window without a document numbers a new one: the
    // server's day followed by 001, then the day's largest plus one.
    const QString today =
        qe::test::scalar(QStringLiteral("select date_format(curdate(), '%Y%m%d')")).toString();
    for (const char *sequence : {"001", "002"}) {
        window->documentNumber().clear();
        window->scanBox().setText(QStringLiteral("P-001"));
        choose("D1");
        EXPECT_EQ(window->documentNumber().text(), today + QLatin1StringView(sequence));
        EXPECT_EQ(window->tree().currentItem()->text(0), today + QLatin1StringView(sequence));
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat(F_Bm, ':', F_UserId) from "
                                                  "t_BcMoBK where F_Bco = %1")
                                       .arg(today + QLatin1StringView(sequence)))
                      .toString(),
                  QStringLiteral("D1:U1"));
    }
    qe::test::execute(QStringLiteral("delete from t_BcMoBK where F_Bco > 20240315001"));
    window->scanBox().clear();

    qe::test::execute(QStringLiteral("insert into t_BcOitm (F_Bco, F_No, F_SysSerial) values "
                                     "(20240315001, 1, 501)"));
    openDocument(Document);
    choose("D2");
    EXPECT_EQ(headers(), QStringLiteral("20240301002::U1 20240315001:D2:U2"))
        << "the open document's header, its creator kept";
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ComponentListWindow, AnyOtherKeyStartsScanningAndIsTyped)
{
    EXPECT_EQ(window->scanSwitch().text(), QStringLiteral("开始扫描"));
    window->scanBox().setFocus();
    QTest::keyClicks(&window->scanBox(), QStringLiteral("P-0"));
    EXPECT_TRUE(window->scanning());
    EXPECT_EQ(window->scanSwitch().text(), QStringLiteral("结束扫描"));
    EXPECT_EQ(window->scanBox().text(), QStringLiteral("P-0"));
    EXPECT_FALSE(window->tree().isEnabled()) << "scanning locks the window";
    EXPECT_FALSE(window->workOrder().isEnabled());
    EXPECT_TRUE(window->scanBox().isEnabled());
    QTest::mouseClick(&window->scanSwitch(), Qt::LeftButton);
    EXPECT_FALSE(window->scanning());
    EXPECT_EQ(window->scanSwitch().text(), QStringLiteral("开始扫描"));
    EXPECT_TRUE(window->tree().isEnabled());
    EXPECT_FALSE(window->documentNumber().isEnabled()) << "the document number stays disabled";
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The message shows at once, four characters a line, and the scan box stays ready: the panel
// goes by itself two seconds after the newest message, without holding up the window.
TEST_F(ComponentListWindow, MessagePanelBreaksTextIntoLinesOfFourAndGoesByItself)
{
    const struct {
        const char *text;
        const char *shown;
    } cases[] = {{"NG", "NG"},
                 {"记录重复自动放弃", "记录重复\r\n自动放弃"},
                 {"123456789", "1234\r\n5678\r\n9"}};
    for (const auto &c : cases) {
        window->ShowScanMessage(QString::fromUtf8(c.text));
        EXPECT_TRUE(window->messagePanel().isVisible()) << c.text;
        EXPECT_EQ(window->messageText().text(), QString::fromUtf8(c.shown)) << c.text;
    }
    EXPECT_TRUE(window->scanBox().isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->messagePanel().isVisible(); }, 3000));
    EXPECT_EQ(window->messageText().text(), QStringLiteral("1234\r\n5678\r\n9"));
}

} // namespace

namespace {

TEST_F(ComponentListWindow, OvertypedProductAndComponentRowsAreStoredInTheirLinesAndSerials)
{
    qe::test::execute(QStringLiteral(
        "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_ItemCode, F_Status) values "
        "(20240315001, 1, 501, 1, 'FG1', 1)"));
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial) values (601, 0, 'C-1')"));
    qe::test::execute(QStringLiteral("insert into t_Bcitm1 (F_Bco, F_No, F_SysSerial, F_LineNum, "
                                     "F_IntrSerial) values (20240315001, 1, 601, 1, 'C-1')"));
    openDocument(Document);
    qe::test::typeIntoCell(window->upperGrid(), 1, 5, QStringLiteral("L5"));
    ASSERT_EQ(window->lowerGrid().maxRows(), 1);
    qe::test::typeIntoCell(window->lowerGrid(), 1, 16, QStringLiteral(" 换过 "));
    const auto value = [](const char *sql) {
        return qe::test::scalar(QString::fromUtf8(sql)).toString();
    };
    EXPECT_EQ(value("select F_BatchId from t_BcOitm where F_No = 1"), QStringLiteral("L5"));
    EXPECT_EQ(value("select F_BatchId from t_bcprint where F_SysSerial = 501"),
              QStringLiteral("L5"));
    EXPECT_EQ(value("select F_Remark from t_Bcitm1 where F_SysSerial = 601"),
              QStringLiteral("换过"));
    EXPECT_EQ(value("select F_Remark from t_bcprint where F_SysSerial = 601"),
              QStringLiteral("换过"));
}

TEST_F(ComponentListWindow, ALineNumberOrDirectionBeyondSixteenBitsStoresNothingAndSaysOverflow)
{
    qe::test::execute(QStringLiteral(
        "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_ItemCode, F_Status) values "
        "(20240315001, 1, 501, 1, 'FG1', 1)"));
    const auto value = [](const char *sql) {
        return qe::test::scalar(QString::fromUtf8(sql)).toString();
    };
    for (int col : {2, 20}) {
        openDocument(Document);
        window->upperGrid().setText(1, col, QStringLiteral("40000"));
        messages.clear();
        qe::test::typeIntoCell(window->upperGrid(), 1, 5, QStringLiteral("L5"));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("溢出")}) << col;
        EXPECT_EQ(value("select F_BatchId from t_BcOitm where F_No = 1"), QString()) << col;
        EXPECT_EQ(value("select count(*) from t_bcprint where F_BatchId = 'L5'"),
                  QStringLiteral("0"))
            << col;
    }
}

} // namespace

namespace {

// A product scanned under the 32767th line would be line 32768, which a line number cannot
// hold: the scan stops with the overflow message and stores nothing, where the number once
// wrapped to a negative line of the document.
TEST_F(ComponentListWindow, AProductBeyondTheLastLineNumberStoresNothingAndSaysOverflow)
{
    openDocument(Document);
    // 32767 product lines, the current one of the scanned serial's item: the scan adds a
    // product.
    window->upperGrid().setMaxRows(32767);
    window->upperGrid().setText(window->currentRow(), 7, QStringLiteral("FG1"));
    messages.clear();
    const QString shown = scan(QStringLiteral("P-001"), Qt::Key_Return);
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("溢出")});
    EXPECT_EQ(productLines(), 0);
    EXPECT_EQ(window->upperGrid().maxRows(), 32767);
}

// A product or component line another workstation stored under the next number meanwhile
// sends the scan to the number after it: the product is filed as line 2 after the other's line
// 1, and its component as its line 2 after the other's, its serial consumed; nothing is
// refused.
TEST_F(ComponentListWindow, ALineAnotherWorkstationStoredMeanwhileSendsTheScanToTheNextNumber)
{
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_Status) "
        "values (601, 0, 'C-001', 'PART', 1)"));
    openDocument(Document);
    qe::test::execute(QStringLiteral(
        "insert into t_BcOitm (F_Bco, F_No, F_SysSerial) values (20240315001, 1, 999)"));
    scan(QStringLiteral("P-001"), Qt::Key_Return);
    EXPECT_EQ(window->upperGrid().maxRows(), 2);
    EXPECT_EQ(window->currentRow(), 2);
    qe::test::execute(QStringLiteral("insert into t_Bcitm1 (F_Bco, F_No, F_LineNum, F_SysSerial) "
                                     "values (20240315001, 2, 1, 999)"));
    scan(QStringLiteral("C-001"), Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(concat(F_No, ':', F_SysSerial, "
                                              "':', F_LineNum) order by F_No) from t_BcOitm"))
                  .toString(),
              QStringLiteral("1:999:0,2:501:2"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(concat(F_No, ':', F_LineNum, "
                                              "':', F_SysSerial) order by F_LineNum) from "
                                              "t_Bcitm1"))
                  .toString(),
              QStringLiteral("2:1:999,2:2:601"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_Status from t_bcprint where "
                                              "F_SysSerial = 601"))
                  .toString(),
              QStringLiteral("2"));
}

// Lines take a serial as its row shows it (texts trimmed, dates as their days); a product's
// flag stores its whole row, as a change of its 方向 cell does, into its line and its serial.
TEST_F(ComponentListWindow, LinesTakeTheSerialAsItsRowShowsItAndAFlagStoresTheProductRow)
{
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_Status) "
        "values (601, 0, 'C-001', 'PART', 1)"));
    qe::test::execute(QStringLiteral("update t_bcprint set F_PrdDate = '2024-03-01 15:30:00', "
                                     "F_Remark = ' r '"));
    openDocument(Document);
    for (const char *code : {"P-001", "P-002", "C-001"})
        scan(QString::fromUtf8(code), Qt::Key_Return);
    EXPECT_EQ(qe::test::scalar(QStringLiteral(
                  "select group_concat(concat_ws('|', F_No, F_PrdDate, F_Remark) order by F_No "
                  "separator ' ') from (select F_No, F_PrdDate, F_Remark from t_BcOitm union all "
                  "select F_No * 10 + F_LineNum, F_PrdDate, F_Remark from t_Bcitm1) l"))
                  .toString(),
              QStringLiteral("1|2024-03-01 00:00:00|r 2|2024-03-01 00:00:00|r "
                             "21|2024-03-01 00:00:00|r"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral(
                  "select concat_ws('|', F_Direction, F_BaseType, F_BaseEntry, F_Remark) from "
                  "t_bcprint where F_SysSerial = 502"))
                  .toString(),
              QStringLiteral("1|产品组件清单|frmABcOitm|r"));
    // A click on a component row goes to its system number.
    window->lowerGrid().setActiveCell(1, 5);
    Q_EMIT window->lowerGrid().cellClicked(5, 1);
    EXPECT_EQ(window->lowerGrid().activeCol(), 1);

    // A product line gone meanwhile is told when its flag is stored.
    qe::test::execute(QStringLiteral("delete from t_BcOitm where F_No = 2"));
    qe::test::execute(QStringLiteral("update t_bcprint set F_Status = 1 where F_SysSerial = 601"));
    window->componentRepeats()->setChecked(true);
    messages.clear();
    scan(QStringLiteral("C-001"), Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("子表更新失败")});
}

// A wheel notch steps through the focused list or grid as an arrow key does.
TEST_F(ComponentListWindow, TheWheelStepsThroughTheFocusedListAsTheArrowKeysDo)
{
    EXPECT_EQ(window->findChildren<qe::widgets::WheelToArrowKeys *>().size(), 1);
}

} // namespace

namespace {

// The approval flag 1 widens the tree to every month and every user; 0 shows the user's own
// documents of today under today's month, once; any other flag shows those for every stored
// month, as the tree goes on while the flag is not 0.
TEST_F(ComponentListWindow, TheApprovalFlagWidensTheMonthTree)
{
    const qint64 day = qe::test::scalar(QStringLiteral("select curdate()+0")).toLongLong();
    const QString own = QString::number(day * 1000 + 1);
    const QString others = QString::number(day * 1000 + 2);
    qe::test::execute(QStringLiteral("insert into t_BcMoBK (F_Bco, F_UserId) values "
                                     "(%1, 'U1'), (%2, 'U2')")
                          .arg(own, others));
    const QString thisMonth = QString::number(day).left(4) + u'-' +
                              QString::number(day).mid(4, 2) + QStringLiteral("月扫描单");
    const QString root = QStringLiteral("最近12个月扫描单据");
    const struct {
        int flag;
        QStringList nodes;
    } cases[] = {
        {0, {root, thisMonth, own}},
        {1,
         {root, thisMonth, others, own, QStringLiteral("2024-03月扫描单"),
          QStringLiteral("20240315001"), QStringLiteral("20240301002")}},
        {2, {root, thisMonth, own, thisMonth, own}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flag);
        qe::test::execute(QStringLiteral("update T_SRight set F_ApprovedRight = %1").arg(c.flag));
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(window.isNull());
        open();
        QStringList texts;
        for (QTreeWidgetItemIterator it(&window->tree()); *it; ++it)
            texts << (*it)->text(0);
        EXPECT_EQ(texts, c.nodes);
    }
}

// A product row stored after a click on another product makes that row current, while the
// component grid still shows the first product's components: a component edited then is
// stored under the product it is shown for, and every stored line keeps its own system
// number whatever column 1 holds.
TEST_F(ComponentListWindow, AComponentIsStoredUnderTheProductItIsShownFor)
{
    qe::test::execute(QStringLiteral(
        "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_ItemCode, F_Status) values "
        "(20240315001, 1, 501, 1, 'FG1', 1), (20240315001, 2, 502, 2, 'FG1', 1)"));
    qe::test::execute(QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, "
                                     "F_IntrSerial) values (601, 0, 'C-1'), (602, 0, 'C-2')"));
    qe::test::execute(QStringLiteral("insert into t_Bcitm1 (F_Bco, F_No, F_SysSerial, F_LineNum, "
                                     "F_IntrSerial) values (20240315001, 1, 601, 1, 'C-1'), "
                                     "(20240315001, 2, 602, 1, 'C-2')"));
    openDocument(Document);
    ASSERT_EQ(window->lowerGrid().text(1, 1), QStringLiteral("601"));
    // Product row 2 is stored by keyboard, so it becomes current without showing its parts.
    qe::test::typeIntoCell(window->upperGrid(), 2, 5, QStringLiteral("L2"));
    ASSERT_EQ(window->currentRow(), 2);
    ASSERT_EQ(window->lowerGrid().text(1, 1), QStringLiteral("601"));
    qe::test::typeIntoCell(window->lowerGrid(), 1, 16, QStringLiteral("换过"));
    const auto lines = [] {
        return qe::test::scalar(QStringLiteral("select group_concat(concat_ws('|', F_No, "
                                               "F_SysSerial, F_Remark) order by F_No) "
                                               "from t_Bcitm1"))
            .toString();
    };
    EXPECT_EQ(lines(), QStringLiteral("1|601|换过,2|602|"));

    // Column 1 addresses the serial master only: the lines keep their system numbers.
    window->upperGrid().setText(1, 1, QStringLiteral("602"));
    qe::test::typeIntoCell(window->upperGrid(), 1, 5, QStringLiteral("L1"));
    window->lowerGrid().setText(1, 1, QStringLiteral("602"));
    qe::test::typeIntoCell(window->lowerGrid(), 1, 16, QStringLiteral("再换"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(concat_ws('|', F_No, "
                                              "F_SysSerial, F_BatchId) order by F_No) "
                                              "from t_BcOitm"))
                  .toString(),
              QStringLiteral("1|501|L1,2|502|L2"));
    EXPECT_EQ(lines(), QStringLiteral("1|601|再换,2|602|"));
}

// A component scanned after a product row was stored from the keyboard is judged and numbered
// against that product's own components, which the grid then shows.
TEST_F(ComponentListWindow, AComponentScannedAfterAProductRowEditGoesByThatProductsComponents)
{
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_Status, "
        "F_Direction) values (601, 0, 'C-001', 'PART', 2, 0)"));
    storeTwoProductsTheFirstWithComponent601();
    openDocument(Document);
    qe::test::typeIntoCell(window->upperGrid(), 2, 5, QStringLiteral("L2"));
    ASSERT_EQ(window->currentRow(), 2);
    ASSERT_EQ(window->lowerLinesRow(), 1);
    // 601 is product 1's component: for product 2 it is no repeat, only consumed already.
    EXPECT_EQ(scan(QStringLiteral("C-001"), Qt::Key_Return), QStringLiteral("重复引用"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(concat_ws('|', F_No, "
                                              "F_LineNum, F_SysSerial) order by F_No) "
                                              "from t_Bcitm1"))
                  .toString(),
              QStringLiteral("1|1|601,2|1|601"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_Direction from t_BcOitm where F_No = 2"))
                  .toString(),
              QStringLiteral("0"))
        << "one component, as many as product 1";
    EXPECT_EQ(window->lowerLinesRow(), 2);
}

// The product grid's date columns are date cells that take only dates of their range; the
// component grid takes any text there and refuses one that is no date when the row is stored.
TEST_F(ComponentListWindow, OnlyTheProductGridHasDateCells)
{
    qe::test::execute(QStringLiteral(
        "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_ItemCode, F_Status) values "
        "(20240315001, 1, 501, 1, 'FG1', 1)"));
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial) values (601, 0, 'C-1')"));
    qe::test::execute(QStringLiteral("insert into t_Bcitm1 (F_Bco, F_No, F_SysSerial, F_LineNum, "
                                     "F_IntrSerial) values (20240315001, 1, 601, 1, 'C-1')"));
    openDocument(Document);
    const struct {
        bool products;
        const char *typed;
        const char *shown;
        const char *message;
    } cases[] = {
        {true, "2024-13-45", "1899-12-30", ""},
        {true, "1989-12-31", "1899-12-30", ""},
        {true, "2024-03-15", "2024-03-15", ""},
        {false, "2024-13-45", "2024-13-45", "日期 2024-13-45 不正确"},
        {false, "2024-03-16", "2024-03-16", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.products ? "products " : "components ") + c.typed);
        qe::widgets::Grid &grid = c.products ? window->upperGrid() : window->lowerGrid();
        messages.clear();
        qe::test::typeIntoCell(grid, 1, 22, QString::fromUtf8(c.typed));
        EXPECT_EQ(grid.text(1, 22), QString::fromUtf8(c.shown));
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', (select date(F_PrdDate) "
                                              "from t_BcOitm), (select date(F_PrdDate) from "
                                              "t_Bcitm1))"))
                  .toString(),
              QStringLiteral("2024-03-15|2024-03-16"));
}

} // namespace

namespace {

// A scanned serial that the grid shows already is brought to the top left of the view, where
// the operator looks for it.
TEST_F(ComponentListWindow, AScannedSerialShownAlreadyComesToTheTopLeft)
{
    openDocument(Document);
    qe::widgets::Grid &g = window->upperGrid();
    g.setMaxRows(60);
    g.setText(1, 7, QStringLiteral("FG1"));
    g.setText(40, 1, QStringLiteral("501"));
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    EXPECT_EQ(scan(QStringLiteral("P-001"), Qt::Key_Return), QStringLiteral("记录重复\r\n自动放弃"));
    EXPECT_EQ(g.rowAt(0), 40 - 1);
    EXPECT_EQ(g.columnAt(0), 1 - 1);
    EXPECT_EQ(g.activeRow(), 40);
}

// The scanning switch is a label used as a button: a click on it leaves the keyboard focus in
// the scan box, so the scanner's next code goes there.
TEST_F(ComponentListWindow, TheScanningSwitchLeavesTheFocusInTheScanBox)
{
    window->scanBox().setFocus();
    for (const char *caption : {"结束扫描", "开始扫描"}) {
        QTest::mouseClick(&window->scanSwitch(), Qt::LeftButton);
        EXPECT_EQ(window->scanSwitch().text(), QString::fromUtf8(caption));
        EXPECT_EQ(QApplication::focusWidget(), &window->scanBox()) << caption;
    }
}

} // namespace

namespace {

// A refused code on a component whose serial the master lacks has no master row to bring
// back: the component line stays as stored, never emptied from a blank record, and the cell
// shows the stored code again, so that a later change of the row does not store the refused one.
TEST_F(ComponentListWindow, ARefusedCodeOnAComponentTheMasterLacksStoresNothing)
{
    qe::test::execute(QStringLiteral(
        "insert into t_BcOitm (F_Bco, F_No, F_SysSerial, F_LineNum, F_ItemCode, F_Status) values "
        "(20240315001, 1, 501, 1, 'FG1', 1)"));
    qe::test::execute(QStringLiteral("insert into t_Bcitm1 (F_Bco, F_No, F_SysSerial, F_LineNum, "
                                     "F_IntrSerial, F_ItemCode, F_WhsCode, F_Status) values "
                                     "(20240315001, 1, 603, 1, 'C-3', 'C9', 'W1', 1)"));
    openDocument(Document);
    ASSERT_EQ(window->lowerGrid().maxRows(), 1);
    messages.clear();
    qe::test::typeIntoCell(window->lowerGrid(), 1, 10, QStringLiteral("ZZ"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("仓库编码错误，请重新输入")});
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', F_SysSerial, F_IntrSerial, "
                                              "F_ItemCode, F_WhsCode, F_Status) from t_Bcitm1"))
                  .toString(),
              QStringLiteral("603|C-3|C9|W1|1"));
    EXPECT_EQ(window->lowerGrid().text(1, 10).trimmed(), QStringLiteral("W1"));
    qe::test::typeIntoCell(window->lowerGrid(), 1, 16, QStringLiteral("换过"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', F_WhsCode, F_Remark) from "
                                              "t_Bcitm1"))
                  .toString(),
              QStringLiteral("W1|换过"));
}

} // namespace

namespace {

// A refused code on a product or a component row brings the serial master's values back into
// the row and puts that grid's cursor on the row's first column, from where Enter steps on.
TEST_F(ComponentListWindow, ARefusedCodeBringsTheRowBackWithTheCursorOnItsFirstColumn)
{
    storeTwoProductsTheFirstWithComponent601();
    qe::test::execute(QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, "
                                     "F_IntrSerial, F_ItemCode, F_WhsCode, F_Status) values "
                                     "(601, 0, 'C-1', 'PART', 'W1', 2)"));
    openDocument(Document);
    ASSERT_EQ(window->lowerGrid().maxRows(), 1);
    const struct {
        qe::widgets::Grid *grid;
        int col;
        const char *code;
        const char *message;
        const char *restored;
    } cases[] = {{&window->upperGrid(), 7, "NOITEM", "物料编码错误，请重新输入", "FG1"},
                 {&window->lowerGrid(), 10, "W9", "仓库编码错误，请重新输入", "W1"}};
    for (const auto &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(*c.grid, 1, c.col, QString::fromUtf8(c.code));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(c.grid->text(1, c.col), QString::fromUtf8(c.restored)) << c.col;
        EXPECT_EQ(std::pair(c.grid->activeRow(), c.grid->activeCol()), std::pair(1, 2)) << c.col;
    }
}

} // namespace

namespace {

// A code is looked up exactly as it stands in its cell, in either grid: with a leading blank
// it names nothing on file, so the row comes back from the serial master.
TEST_F(ComponentListWindow, ACodeIsLookedUpExactlyAsItStandsInItsCell)
{
    qe::test::clearTables({"T_EItem", "T_WPlace", "T_BCustom", "T_CProvider"});
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName) values "
                                     "('FG1', '成品'), ('PART', '零件')"));
    qe::test::execute(QStringLiteral("insert into T_WPlace (F_PlaceID, F_PlaceName) values "
                                     "('W1', '一号库'), ('W2', '二号库')"));
    qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values "
                                     "('K1', '客户一')"));
    storeTwoProductsTheFirstWithComponent601();
    qe::test::execute(QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, "
                                     "F_IntrSerial, F_ItemCode, F_WhsCode, F_CardCode, "
                                     "F_Status) values (601, 0, 'C-1', 'PART', 'W1', '', 2)"));
    qe::test::execute(QStringLiteral("update t_bcprint set F_WhsCode = 'W1'"));
    openDocument(Document);
    ASSERT_EQ(window->lowerGrid().maxRows(), 1);
    const struct {
        qe::widgets::Grid *grid;
        int col;
        const char *code;
        const char *message; // empty: found
        const char *shown;
    } cases[] = {
        {&window->upperGrid(), 7, " FG1", "物料编码错误，请重新输入", "FG1"},
        {&window->upperGrid(), 10, " W2", "仓库编码错误，请重新输入", "W1"},
        {&window->upperGrid(), 13, " K1", "伙伴编码错误，请重新输入", ""},
        {&window->upperGrid(), 10, "W2", "", "W2"},
        {&window->lowerGrid(), 7, " PART", "物料编码错误，请重新输入", "PART"},
        {&window->lowerGrid(), 10, " W2", "仓库编码错误，请重新输入", "W1"},
        {&window->lowerGrid(), 13, "K1", "", "K1"},
    };
    for (const auto &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(*c.grid, 1, c.col, QString::fromUtf8(c.code));
        const QStringList said =
            *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
        EXPECT_EQ(messages.texts(), said) << c.code;
        EXPECT_EQ(c.grid->text(1, c.col), QString::fromUtf8(c.shown)) << c.code;
    }
}

} // namespace

namespace {

// A product row whose code was refused shows the serial master's values again but keeps its
// line number, by which its components are found, and the base texts of a product line: the
// product line is stored so, the serial master keeps its own base texts, and a click on the
// row still shows its components.
TEST_F(ComponentListWindow, ARefusedCodeOnAProductKeepsItsLineNumberAndItsComponents)
{
    storeTwoProductsTheFirstWithComponent601();
    qe::test::execute(QStringLiteral("update t_BcOitm set F_BaseType = '产品组件清单'"));
    qe::test::execute(QStringLiteral(
        "insert into t_Bcitm1 (F_Bco, F_No, F_SysSerial, F_LineNum, F_ItemCode, F_Status) "
        "values (20240315001, 2, 602, 1, 'PART', 2)"));
    qe::test::execute(QStringLiteral("update t_bcprint set F_ItemName = '主机', "
                                     "F_BaseType = '条码打印' where F_SysSerial = 502"));
    openDocument(Document);
    qe::widgets::Grid &products = window->upperGrid();
    ASSERT_EQ(products.maxRows(), 2);
    messages.clear();
    qe::test::typeIntoCell(products, 2, 7, QStringLiteral("NOITEM"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("物料编码错误，请重新输入")});
    EXPECT_EQ(products.text(2, 8), QStringLiteral("主机"));
    EXPECT_EQ(products.text(2, 2), QStringLiteral("2"));
    EXPECT_EQ(products.text(2, 26), QStringLiteral("产品组件清单"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', F_LineNum, F_ItemName, "
                                              "F_BaseType) from t_BcOitm where F_No = 2"))
                  .toString(),
              QStringLiteral("2|主机|产品组件清单"));
    // The serial master keeps where the serial was made.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_BaseType from t_bcprint where "
                                              "F_SysSerial = 502"))
                  .toString(),
              QStringLiteral("条码打印"));

    Q_EMIT products.cellClicked(1, 1);
    ASSERT_EQ(window->lowerGrid().text(1, 1), QStringLiteral("601"));
    Q_EMIT products.cellClicked(1, 2);
    ASSERT_EQ(window->lowerGrid().maxRows(), 1);
    EXPECT_EQ(window->lowerGrid().text(1, 1), QStringLiteral("602"));
}

} // namespace

namespace {

// A window without lines and without a scan in the box saves no header; the header is filled,
// the server's time read with it, before the window is found empty, so a time that cannot be
// read is told all the same.
TEST_F(ComponentListWindow, AnEmptyWindowSavesNoHeaderAndTellsATimeItCouldNotRead)
{
    qe::test::leaveAnEmptyWindowWithAndWithoutTheServer(*window, messages);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_BcMoBK")).toString(),
              QStringLiteral("2"));
}

} // namespace
