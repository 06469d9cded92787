#include "app/capture/frmABCCreate.h"
#include "app/capture/frmABCUpdate.h"
#include "app/warehouse/FrmABatchInput.h"
#include "platform/widgets/Grid.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/GridTyping.h"
#include "tests/support/HeaderEditing.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalarText;
using stockapp::FrmABatchInput;
using namespace Qt::StringLiterals;

namespace {

// Counts the paints of a label, and those made while another window is on the screen.
class PaintsWhileShown : public QObject {
public:
    PaintsWhileShown(QWidget &label, QWidget *window) : m_window(window)
    {
        label.installEventFilter(this);
    }
    int paints = 0;
    int whileShown = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            whileShown += m_window && m_window->isVisible();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

class StockInSerialPicker : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        qe::test::clearTables({"t_bcprint", "t_oibt", "t_ibt1", "T_EItem", "T_WPlace",
                               "T_BCustom", "T_CProvider", "T_SModule", "T_SRight"});
        auto &registry = shell::WindowRegistry::instance();
        if (!registry.has(u"frmABCCreate"_s))
            registry.add(u"frmABCCreate"_s, [] { return new captureapp::frmABCCreate; });
        if (!registry.has(u"frmABCUpdate"_s))
            registry.add(u"frmABCUpdate"_s, [] { return new captureapp::frmABCUpdate; });
        logIn(u"U1"_s, u"用户"_s);
        execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('A1', '螺丝'), ('B1', '胶水')"_s);
        execute(u"insert into T_WPlace values ('P1', '一号仓')"_s);
    }
    // A picker over a stock-in note's lines: A1 by serial (3 wanted), B1 by batch (50 wanted).
    FrmABatchInput &picker(bool editable = true)
    {
        auto *p = open<FrmABatchInput>();
        p->setContext({.cardCode = {},
                       .baseType = u"仓库-入库单"_s,
                       .baseEntry = u"frmWInStock"_s,
                       .editable = editable});
        p->setOibtValue(taken);
        suite::clsOibt serialLine;
        serialLine.BaseLinNum = 1;
        serialLine.BaseNum = u"20240305001"_s;
        serialLine.ItemCode = u"A1"_s;
        serialLine.WhsCode = u"P1"_s;
        serialLine.WhsName = u"一号仓"_s;
        serialLine.Quantity = 3;
        serialLine.Status = 1;
        suite::clsOibt batchLine = serialLine;
        batchLine.BaseLinNum = 2;
        batchLine.ItemCode = u"B1"_s;
        batchLine.Quantity = 50;
        batchLine.Status = 2;
        p->setLines({serialLine, batchLine});
        return *p;
    }
    // The creation window the picker opened, as the user finds it.
    static captureapp::frmABCCreate *creation()
    {
        return qobject_cast<captureapp::frmABCCreate *>(
            shell::WindowRegistry::instance().openWindow(u"frmABCCreate"_s));
    }
    // The serial line's run SN001 to SN003 created and taken into its three records.
    void takeThreeSerials(FrmABatchInput &p)
    {
        p.ShowLineSerials(1);
        p.createRun();
        captureapp::frmABCCreate *create = creation();
        ASSERT_TRUE(create);
        create->box(u"txtIntrSerial"_s).setText(u"SN001"_s);
        create->actionClicked();
        QApplication::processEvents();
        ASSERT_EQ(taken.size(), 3);
    }
    // The bulk update window the picker opens over its serial rows.
    static captureapp::frmABCUpdate *bulkUpdate(FrmABatchInput &p)
    {
        p.updateRange();
        return qobject_cast<captureapp::frmABCUpdate *>(
            shell::WindowRegistry::instance().openWindow(u"frmABCUpdate"_s));
    }
    // Runs the bulk update with batch B-9 over the lines from and to.
    static void runBatchUpdate(captureapp::frmABCUpdate &update, const QString &from,
                               const QString &to)
    {
        update.box(u"txtBatchId"_s).setText(u"B-9"_s);
        update.box(u"txtLineFrom"_s).setText(from);
        update.box(u"txtLineTo"_s).setText(to);
        update.actionClicked();
        QApplication::processEvents();
    }
    // The batch of every record taken, in their order.
    QStringList takenBatchIds() const
    {
        QStringList ids;
        for (const suite::clsOibt &r : taken)
            ids << r.BatchId;
        return ids;
    }

    QList<suite::clsOibt> taken;
};

// The run is made for the current line (the last line at opening): a batch line's one batch
// takes the line's whole open quantity.
TEST_F(StockInSerialPicker, ARunCreatedForABatchLineTakesItsOpenQuantity)
{
    FrmABatchInput &p = picker();
    p.createRun();
    captureapp::frmABCCreate *create = creation();
    ASSERT_TRUE(create);
    EXPECT_EQ(create->box(u"txtQuantity"_s).text(), u"1"_s);
    EXPECT_EQ(create->box(u"txtitemcode"_s).text(), u"B1"_s);
    EXPECT_TRUE(create->box(u"txtitemcode"_s).isReadOnly());
    EXPECT_TRUE(create->box(u"txtIntrSerial"_s).isReadOnly());
    create->box(u"txtBatchnum"_s).setText(u"LOT-7"_s);
    create->actionClicked();
    QApplication::processEvents();
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].Quantity, 50);
    EXPECT_EQ(taken[0].Batchnum, u"LOT-7"_s);
    EXPECT_EQ(taken[0].BaseLinNum, 2);
    EXPECT_EQ(taken[0].BaseEntry, u"frmWInStock"_s);
    EXPECT_EQ(p.gridOibt().text(2, 8), u"0"_s); // nothing left open on the line
    EXPECT_EQ(scalarText(u"select count(*) from t_bcprint where F_Batchnum = 'LOT-7'"_s), u"1"_s);

    // A line with nothing open needs no run.
    p.createRun();
    EXPECT_EQ(messages.texts(), QStringList{u"需求不足，不用创建"_s});
}

TEST_F(StockInSerialPicker, ARunOfSerialsCoversTheLineAndTheBulkUpdateReachesTheRecords)
{
    FrmABatchInput &p = picker();
    p.ShowLineSerials(1);
    p.createRun();
    captureapp::frmABCCreate *create = creation();
    ASSERT_TRUE(create);
    EXPECT_EQ(create->box(u"txtQuantity"_s).text(), u"3"_s);
    EXPECT_TRUE(create->box(u"txtBatchnum"_s).isReadOnly());
    create->box(u"txtIntrSerial"_s).setText(u"SN001"_s);
    create->actionClicked();
    QApplication::processEvents();
    ASSERT_EQ(taken.size(), 3);
    EXPECT_EQ(taken[2].IntrSerial, u"SN003"_s);
    EXPECT_EQ(p.gridIbt1().maxRows(), 3);

    captureapp::frmABCUpdate *update = bulkUpdate(p);
    ASSERT_TRUE(update);
    EXPECT_TRUE(update->box(u"txtitemcode"_s).isReadOnly());
    runBatchUpdate(*update, u"2"_s, u"3"_s);
    EXPECT_EQ(takenBatchIds(), (QStringList{{}, u"B-9"_s, u"B-9"_s}));
}

// A code scanned with a stray apostrophe or backslash at either end is looked up without it.
TEST_F(StockInSerialPicker, TheScanBoxDropsStrayCharactersAroundACode)
{
    execute(u"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_WhsCode, "
            "F_Status) values (71, 1, 'SN1', 'A1', '', 1)"_s);
    FrmABatchInput &p = picker();
    for (const QString &typed : {u"SN1'"_s, u"\\SN1"_s, u"'SN1"_s, u"SN1\\"_s}) {
        SCOPED_TRACE(typed.toStdString());
        taken.clear();
        p.ShowLineSerials(1);
        p.txtBarCode().clear();
        QTest::keyClicks(&p.txtBarCode(), typed);
        QTest::keyClick(&p.txtBarCode(), Qt::Key_Return);
        ASSERT_EQ(taken.size(), 1);
        EXPECT_EQ(taken[0].SysSerial, 71);
    }
}

// A master row whose serial number is blanks is a batch: it goes to the batch line, and the
// rows it shows tell their state in words.
TEST_F(StockInSerialPicker, ABlankSerialNumberIsABatchAndTheRowsShowTheirStateInWords)
{
    execute(u"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_Batchnum, F_ItemCode, "
            "F_WhsCode, F_Quantity, F_Status) values (81, 1, '  ', 'BT1', 'B1', '', 5, 1)"_s);
    FrmABatchInput &p = picker();
    QTest::keyClicks(&p.txtBarCode(), u"BT1"_s);
    QTest::keyClick(&p.txtBarCode(), Qt::Key_Return);
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].BaseLinNum, 2);
    ASSERT_EQ(p.gridIbt1().maxRows(), 1);
    EXPECT_EQ(p.gridIbt1().text(1, 19), u"open"_s);
}

// The stock record takes the line's place and the partner trimmed, a matched serial's dates as
// days without their time, and a new serial's document number as a number.
TEST_F(StockInSerialPicker, TheStockRecordTakesItsTextsTrimmedAndItsDatesAsDays)
{
    execute(u"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_WhsCode, "
            "F_Status, F_PrdDate, F_Located, F_Remark, F_RowFree1) values (71, 1, 'SN1 ', 'A1', "
            "'', 1, '2024-03-05 14:30:00', ' 架 ', ' 备注 ', ' x ')"_s);
    auto *p = open<FrmABatchInput>();
    p->setContext({.cardCode = u"K1 "_s,
                   .cardName = u" 客户"_s,
                   .baseType = u"仓库-入库单"_s,
                   .baseEntry = u"frmWInStock"_s,
                   .editable = true});
    p->setOibtValue(taken);
    suite::clsOibt line;
    line.BaseLinNum = 1;
    line.BaseNum = u"020240305001"_s;
    line.ItemCode = u"A1"_s;
    line.WhsCode = u"P1 "_s;
    line.WhsName = u" 一号仓"_s;
    line.Quantity = 3;
    line.Status = 1;
    p->setLines({line});
    p->chk3().setChecked(true);
    for (const QString &code : {u"SN1"_s, u"SN-NEW"_s}) {
        p->txtBarCode().setText(code);
        QTest::keyClick(&p->txtBarCode(), Qt::Key_Return);
    }
    ASSERT_EQ(taken.size(), 2);
    for (const suite::clsOibt &r : std::as_const(taken)) {
        SCOPED_TRACE(r.IntrSerial.toStdString());
        EXPECT_EQ(r.WhsCode + u'|' + r.WhsName + u'|' + r.CardCode + u'|' + r.CardName,
                  u"P1|一号仓|K1|客户"_s);
    }
    EXPECT_EQ(taken[0].PrdDate.toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(QStringList({taken[0].IntrSerial, taken[0].Located, taken[0].Remark,
                           taken[0].RowFree1})
                  .join(u'|'),
              u"SN1|架|备注|x"_s);
    EXPECT_EQ(scalarText(u"select concat_ws('|', F_WhsCode, F_WhsName, F_CardCode, F_BaseNum) "
                         "from t_bcprint where F_IntrSerial = 'SN-NEW'"_s),
              u"P1|一号仓|K1|20240305001"_s);
}

// A scan for a full line that is not the current one is refused there: the current line moves
// to it, but the list goes on showing the serials of the line shown before.
TEST_F(StockInSerialPicker, AFullLineFoundByTheWalkIsRefusedWithoutRecountingIt)
{
    execute(u"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_Batchnum, F_ItemCode, "
            "F_Quantity, F_Status) values (61, 1, 'SN1', '', 'A1', 1, 1), "
            "(62, 1, 'SN2', '', 'A1', 1, 1), (63, 1, 'SN3', '', 'A1', 1, 1), "
            "(64, 1, 'SN4', '', 'A1', 1, 1), (65, 1, '', 'BT1', 'B1', 50, 1)"_s);
    FrmABatchInput &p = picker();
    const auto scan = [&](const QString &code) {
        p.txtBarCode().setText(code);
        QTest::keyClick(&p.txtBarCode(), Qt::Key_Return);
    };
    // Three serials fill the serial line; the batch line then becomes current.
    for (const QString &code : {u"SN1"_s, u"SN2"_s, u"SN3"_s, u"BT1"_s})
        scan(code);
    ASSERT_EQ(taken.size(), 4);
    ASSERT_EQ(p.gridIbt1().maxRows(), 1);
    EXPECT_EQ(p.gridOibt().activeRow(), 2) << "the line grid stands on the batch line";
    scan(u"SN4"_s);
    EXPECT_EQ(taken.size(), 4) << "nothing is taken for a full line";
    ASSERT_EQ(p.gridIbt1().maxRows(), 1) << "the list still shows the batch line";
    EXPECT_EQ(p.gridIbt1().text(1, 3), u"BT1"_s);
}

// A serial whose item the walk finds on no line (a line's item with a trailing blank does not
// fit) is refused there, and the walk leaves the last line current: a run then works on it.
TEST_F(StockInSerialPicker, AScanThatFitsNoLineLeavesTheLastLineCurrent)
{
    execute(u"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_Batchnum, F_ItemCode, "
            "F_Quantity, F_Status) values (61, 1, 'SN1', '', 'A1', 1, 1)"_s);
    FrmABatchInput &p = picker();
    // The message panel is hidden until it says something, its label at its first caption.
    const auto *panel = p.findChild<QFrame *>(u"picErrstr"_s);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(panel->findChild<QLabel *>(u"lblErrstr"_s)->text(), u"已经使用"_s);
    p.gridOibt().setText(1, 2, u"A1 "_s);
    p.gridOibt().cellClicked(1, 1);
    p.ProcessScan(u"SN1"_s);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(taken.isEmpty());
    EXPECT_EQ(p.findChild<QLabel *>(u"lblErrstr"_s)->text(), u"匹配失败"_s);
    EXPECT_EQ(p.gridOibt().activeRow(), p.gridOibt().maxRows()) << "the walk's last line";
    p.createRun();
    captureapp::frmABCCreate *create = creation();
    ASSERT_TRUE(create);
    EXPECT_EQ(create->box(u"txtitemcode"_s).text() + u'|' + create->box(u"txtQuantity"_s).text(),
              u"B1|1"_s)
        << "the run is made for the batch line, the last";
    create->close();
}

// The scan box is labelled 条码扫描; a refused scan's message panel is exactly its strip's size,
// the strip at its top left and the panel in the middle of the window.
TEST_F(StockInSerialPicker, TheScanBoxIsLabelledAndTheMessagePanelFitsItsStrip)
{
    FrmABatchInput &p = picker();
    const QList<QLabel *> labels = p.findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(),
                            [](const QLabel *l) { return l->text() == u"条码扫描"_s; }));
    p.ProcessScan(u"UNKNOWN"_s);
    QApplication::processEvents();
    const auto *panel = p.findChild<QFrame *>(u"picErrstr"_s);
    const auto *strip = p.findChild<QLabel *>(u"lblErrstr"_s);
    ASSERT_EQ(strip->text(), u"不能识别\n自动放弃"_s);
    EXPECT_EQ(strip->geometry(), QRect(QPoint(0, 0), panel->size()));
    EXPECT_EQ(panel->pos(), QPoint((p.width() - panel->width()) / 2,
                                   (p.height() - panel->height()) / 2));
}

// A serial scanned again for its line is refused, its row brought to the top of the list.
TEST_F(StockInSerialPicker, ASerialScannedAgainIsRefusedAndItsRowComesToTheTop)
{
    constexpr int Serials = 40;
    for (int n = 1; n <= Serials; ++n)
        execute(u"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_Batchnum, "
                "F_ItemCode, F_Quantity, F_Status) values (%1, 1, 'SN%1', '', 'A1', 1, 1)"_s.arg(n));
    FrmABatchInput &p = picker();
    p.gridOibt().setText(1, 6, QString::number(Serials + 1));
    p.gridOibt().cellClicked(1, 1);
    for (int n = 1; n <= Serials; ++n)
        p.ProcessScan(u"SN%1"_s.arg(n));
    ASSERT_EQ(taken.size(), Serials);
    qe::widgets::Grid &g = p.gridIbt1();
    g.scrollToBottom();
    ASSERT_NE(g.rowAt(0), 19) << "row 20 is out of sight before the repeat";
    p.ProcessScan(u"SN20"_s);
    EXPECT_EQ(taken.size(), Serials);
    EXPECT_EQ(p.findChild<QLabel *>(u"lblErrstr"_s)->text(), u"记录重复\n自动放弃"_s);
    EXPECT_EQ(g.rowAt(0), 19) << "row 20 stands at the top";
}

// With "自动添加" a code that fits no line becomes a serial or batch of the current line, or of
// the first line still open: a serial known under another item is reused as it stands, a batch
// the item has already is refused, and with nothing open nothing is made.
TEST_F(StockInSerialPicker, AutomaticCreationReusesKnownSerialsRefusesKnownBatchesAndNeedsAnOpenLine)
{
    struct Case {
        const char *what;
        const char *master;   // the serial master before the scan, as values
        const char *demands;  // the two lines' demands: A1 by serial, B1 by batch
        int clicked;          // the line clicked before the scan
        const char *code;
        const char *serials;  // the serial master afterwards
        const char *taken;    // line:system number:item:quantity of each record taken
        const char *box;      // a message box
        const char *strip;    // the strip's message
    };
    const Case cases[] = {
        {"a serial of another item", "(50, 0, 'SN-X', '', 'Z9', 1, 0)", "3 50", 1, "SN-X",
         "50|SN-X||Z9|1|0", "1:50:A1:1", "", ""},
        {"a new serial", "(50, 0, 'SN-X', '', 'Z9', 1, 0)", "3 50", 1, "SN-Y",
         "50|SN-X||Z9|1|0 51|SN-Y||A1|1|0", "1:51:A1:1", "", ""},
        {"a batch the item has", "(51, 0, 'S-K', 'BT-K', 'B1', 5, 0)", "3 50", 2, "BT-K",
         "51|S-K|BT-K|B1|5|0", "", "批次编码有重复，已经自动放弃", ""},
        {"the current line full, a later one open", "", "0 50", 1, "BT-N", "1||BT-N|B1|50|0",
         "2:1:B1:50", "", ""},
        {"no line open", "", "0 0", 1, "SN-Z", "", "", "", "需求不足"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"t_bcprint"});
        if (*c.master)
            execute(u"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_Batchnum, "
                    "F_ItemCode, F_Quantity, F_Direction) values %1"_s.arg(QString::fromUtf8(c.master)));
        taken.clear();
        messages.clear();
        FrmABatchInput &p = picker();
        // The strip may still show the case before's message.
        p.findChild<QLabel *>(u"lblErrstr"_s)->clear();
        const QStringList demands = QString::fromLatin1(c.demands).split(u' ');
        for (int line = 1; line <= 2; ++line) {
            p.gridOibt().setText(line, 6, demands[line - 1]);
            p.ShowLineSerials(line);
        }
        p.gridOibt().cellClicked(1, c.clicked);
        p.chk3().setChecked(true);
        p.ProcessScan(QString::fromLatin1(c.code));
        EXPECT_EQ(scalarText(u"select group_concat(concat_ws('|', F_SysSerial, F_IntrSerial, "
                             "F_Batchnum, F_ItemCode, F_Quantity, F_Direction) order by "
                             "F_SysSerial separator ' ') from t_bcprint"_s),
                  QString::fromUtf8(c.serials));
        QStringList records;
        for (const suite::clsOibt &r : std::as_const(taken))
            records << u"%1:%2:%3:%4"_s.arg(r.BaseLinNum).arg(r.SysSerial).arg(r.ItemCode).arg(
                r.Quantity);
        EXPECT_EQ(records.join(u' '), QString::fromUtf8(c.taken));
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.box));
        EXPECT_EQ(p.findChild<QLabel *>(u"lblErrstr"_s)->text(), QString::fromUtf8(c.strip));
    }
}

// Another workstation stores the scanned serial, or the item's scanned batch, while the
// automatic creation adds it: the serial master keeps one row of it. A serial stored meanwhile
// is taken under its own system number, as a serial the master held already; a batch is
// refused as one the item has.
TEST_F(StockInSerialPicker, AutomaticCreationMeetsASerialOrBatchStoredMeanwhile)
{
    struct Case {
        const char *what;
        int line;
        const char *code;
        const char *other;   // the other workstation's row, as values
        const char *serials; // the serial master afterwards
        const char *taken;   // line:system number:item:quantity of each record taken
        const char *box;
    };
    const Case cases[] = {
        {"a serial", 1, "SN-Y", "(60, 0, 'SN-Y', '', 'A1', 1, 0)", "60|SN-Y||A1|1|0",
         "1:60:A1:1", ""},
        {"a batch", 2, "BT-Y", "(60, 0, '', 'BT-Y', 'B1', 5, 0)", "60||BT-Y|B1|5|0", "",
         "批次编码有重复，已经自动放弃"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"t_bcprint"});
        taken.clear();
        messages.clear();
        FrmABatchInput &p = picker();
        p.gridOibt().cellClicked(1, c.line);
        p.chk3().setChecked(true);
        qe::test::whileAnotherCommits(
            {u"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_Batchnum, "
             "F_ItemCode, F_Quantity, F_Direction) values %1"_s.arg(QString::fromUtf8(c.other))},
            [&] { p.ProcessScan(QString::fromLatin1(c.code)); });
        EXPECT_EQ(scalarText(u"select group_concat(concat_ws('|', F_SysSerial, F_IntrSerial, "
                             "F_Batchnum, F_ItemCode, F_Quantity, F_Direction) order by "
                             "F_SysSerial separator ' ') from t_bcprint"_s),
                  QString::fromUtf8(c.serials));
        QStringList records;
        for (const suite::clsOibt &r : std::as_const(taken))
            records << u"%1:%2:%3:%4"_s.arg(r.BaseLinNum).arg(r.SysSerial).arg(r.ItemCode).arg(
                r.Quantity);
        EXPECT_EQ(records.join(u' '), QString::fromUtf8(c.taken));
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.box));
    }
}

// Each resize puts the picker back in the middle of the screen.
TEST_F(StockInSerialPicker, EveryResizeCentresThePickerOnTheScreen)
{
    FrmABatchInput &p = picker();
    // A dialog of its own, as its caller shows it.
    p.setParent(nullptr, p.windowFlags() | Qt::Dialog);
    p.show();
    const QPoint middle = p.screen()->geometry().center();
    for (const int grow : {24, 60}) {
        p.move(0, 0);
        p.resize(p.size() + QSize(grow, grow));
        QApplication::processEvents(); // the window system reports the new size
        const QPoint shown = p.frameGeometry().center();
        EXPECT_LE((shown - middle).manhattanLength(), 2) << grow;
    }
}

// A stored note's serials are only shown: the line clicked shows its movements.
TEST_F(StockInSerialPicker, AStoredNoteShowsTheSerialsOfTheLineClicked)
{
    execute(u"insert into t_ibt1 (F_SysSerial, F_LineNum, F_ItemCode, F_WhsCode, F_IntrSerial, "
            "F_Quantity, F_BaseEntry, F_BaseNum, F_BaseLinNum) values "
            "(71, 1, 'A1', 'P1', 'SN1', 1, 'frmWInStock', '20240305001', 1), "
            "(72, 1, 'A1', 'P1', 'SN2', 1, 'frmWInStock', '20240305001', 1), "
            "(73, 1, 'B1', 'P1', '', 50, 'frmWInStock', '20240305001', 2)"_s);
    FrmABatchInput &p = picker(false);
    for (const char *name : {"cmdCreate", "cmdChange", "cmdDel", "cmdok"})
        EXPECT_FALSE(p.findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled()) << name;
    // The row header names the document line; the document number is the first column.
    ASSERT_EQ(p.gridOibt().maxCols(), 11);
    EXPECT_EQ(p.gridOibt().text(2, 0) + u'|' + p.gridOibt().text(2, 1) + u'|' +
                  p.gridOibt().text(2, 2) + u'|' + p.gridOibt().text(2, 6),
              u"2|20240305001|B1|50"_s);
    EXPECT_EQ(p.gridOibt().text(0, 1), u"单据编号"_s);
    // A line's kind is empty until its click fills it.
    EXPECT_EQ(p.gridOibt().text(1, 11) + p.gridOibt().text(2, 11), QString());
    p.gridOibt().cellClicked(2, 1);
    EXPECT_EQ(p.gridIbt1().maxRows(), 2);
    EXPECT_EQ(p.gridIbt1().text(2, 4), u"SN2"_s);
    EXPECT_EQ(p.gridOibt().text(1, 11), u"1"_s);
    p.gridOibt().cellClicked(2, 2);
    EXPECT_EQ(p.gridIbt1().maxRows(), 1);
    EXPECT_EQ(p.gridOibt().text(2, 11), u"2"_s);
    EXPECT_TRUE(taken.isEmpty());
}

// Opened without a document: nothing can be taken in, the grids only
// select, and a header double-click asks for the header editor's right.
TEST_F(StockInSerialPicker, OpenedWithoutADocumentItOnlyShowsAndOffersItsHeaders)
{
    auto *p = open<FrmABatchInput>();
    ASSERT_NE(p, nullptr);
    for (const char *name : {"cmdCreate", "cmdChange", "cmdDel", "cmdok", "chkBC"})
        EXPECT_FALSE(p->findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_FALSE(p->chk3().isEnabled());
    EXPECT_TRUE(p->txtBarCode().isReadOnly());
    for (qe::widgets::Grid *grid : {&p->gridOibt(), &p->gridIbt1()}) {
        EXPECT_EQ(grid->operationMode(), qe::widgets::Grid::OperationMode::ExtendedSelection)
            << grid->objectName().toStdString();
        qe::test::expectHeadersEditedOnlyWhenEmptyAndByRight(*grid, messages);
    }
}

// A bulk update edits its rows one after the other, the window's strip counting them.
TEST_F(StockInSerialPicker, ABulkUpdateCountsTheRowsItEditsInTheStrip)
{
    FrmABatchInput &p = picker();
    ASSERT_NO_FATAL_FAILURE(takeThreeSerials(p));
    // Two rows typed to a quantity a serial cannot have, not yet taken into their records.
    p.gridIbt1().setText(1, 12, u"2"_s);
    p.gridIbt1().setText(2, 12, u"2"_s);
    captureapp::frmABCUpdate *update = bulkUpdate(p);
    ASSERT_TRUE(update);
    QLabel *strip = p.findChild<QLabel *>(u"lblErrstr"_s);
    ASSERT_NE(strip, nullptr);
    // The rows are counted once the update window is off the screen.
    const PaintsWhileShown counted(*strip, update);
    runBatchUpdate(*update, u"1"_s, u"3"_s);
    EXPECT_GT(counted.paints, 0);
    EXPECT_EQ(counted.whileShown, 0);
    EXPECT_EQ(messages.texts(), QStringList(2, u"序列号数量只能为１"_s));
    EXPECT_EQ(strip->text(), u"3"_s) << "the last row edited";
    EXPECT_FALSE(strip->isVisible()) << "the strip goes when the rows are done";
    for (const suite::clsOibt &r : std::as_const(taken)) {
        EXPECT_EQ(r.Quantity, 1);
        EXPECT_EQ(r.BatchId, u"B-9"_s);
    }
}

// A row's text cells reach its record trimmed, whether the row is taken in or edited later.
TEST_F(StockInSerialPicker, ARowsTextCellsReachItsRecordTrimmed)
{
    FrmABatchInput &p = picker();
    ASSERT_NO_FATAL_FAILURE(takeThreeSerials(p));
    // Blanks typed around the batch id, the place and the remark of the first row.
    p.gridIbt1().setText(1, 5, u"  L7 "_s);
    p.gridIbt1().setText(1, 15, u" 二号架  "_s);
    p.gridIbt1().setText(1, 16, u"  备注  "_s);
    const double first = p.gridIbt1().text(1, 1).toDouble();
    captureapp::frmABCUpdate *update = bulkUpdate(p);
    ASSERT_TRUE(update);
    update->box(u"txtLineFrom"_s).setText(u"1"_s);
    update->box(u"txtLineTo"_s).setText(u"1"_s);
    update->actionClicked();
    QApplication::processEvents();
    const auto record = std::find_if(taken.cbegin(), taken.cend(),
                                     [&](const suite::clsOibt &r) { return r.SysSerial == first; });
    ASSERT_NE(record, taken.cend());
    EXPECT_EQ(record->BatchId + u'|' + record->Located + u'|' + record->Remark,
              u"L7|二号架|备注"_s);
    EXPECT_EQ(record->IntrSerial, u"SN001"_s);
}

// A row reaches its stock record as the list reads it, whether taken in from a run or edited
// by the user: the line number the list shows is never read back, the document number is kept
// as the text of its number, and a date cell left blank leaves the record's date as it was.
TEST_F(StockInSerialPicker, ARowReachesItsStockRecordAsTheListReadsIt)
{
    execute(u"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_WhsCode, "
            "F_Status, F_PrdDate) values (71, 4, 'SN1', 'A1', '', 1, '2024-03-05')"_s);
    struct Case {
        const char *what;
        bool edited;          // a serial scanned in, then edited; else a batch run taken in
        const char *expected; // LineNum|BaseNum|PrdDate|Remark of the record
    };
    const Case cases[] = {
        {"a row taken in", false, "0|20240305001||"},
        {"a row edited", true, "0|20240305001|2024-03-05|改"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        taken.clear();
        FrmABatchInput &p = picker();
        // The document's number as its note spells it, with a leading nought.
        for (int line = 1; line <= 2; ++line)
            p.gridOibt().setText(line, 1, u"020240305001"_s);
        qe::widgets::Grid &g = p.gridIbt1();
        if (c.edited) {
            p.gridOibt().cellClicked(1, 1);
            p.ProcessScan(u"SN1"_s);
            ASSERT_EQ(g.maxRows(), 1);
            // What a layout showing the hidden and locked columns lets stand in them.
            g.setText(1, 2, u"4"_s);
            g.setText(1, 28, u"020240305001"_s);
            g.setText(1, 16, u" 改 "_s);
            ASSERT_NO_FATAL_FAILURE(qe::test::emptyCell(g, 1, 22));
        } else {
            p.createRun();
            captureapp::frmABCCreate *create = creation();
            ASSERT_TRUE(create);
            create->box(u"txtBatchnum"_s).setText(u"LOT-7"_s);
            create->actionClicked();
            QApplication::processEvents();
        }
        ASSERT_EQ(taken.size(), 1);
        const suite::clsOibt &r = taken[0];
        const QDate made = r.PrdDate.isZero() ? QDate() : r.PrdDate.toDate();
        EXPECT_EQ(u"%1|%2|%3|%4"_s.arg(r.LineNum).arg(r.BaseNum, made.toString(u"yyyy-MM-dd"_s),
                                        r.Remark),
                  QString::fromUtf8(c.expected));
    }
}

// Delete takes the active row's record from the collection; a row whose system number is no
// number is refused with the conversion's message, and one whose record the collection lacks
// deletes nothing.
TEST_F(StockInSerialPicker, DeleteTakesTheActiveRowsRecordOnly)
{
    struct Case {
        const char *what;
        const char *systemNumber; // typed over row 2's, or none
        const char *left;         // serials left in the collection
        const char *box;
    };
    const Case cases[] = {
        {"the active row", nullptr, "SN001 SN003", ""},
        {"a system number that is no number", "x2", "SN001 SN002 SN003", "类型不匹配"},
        {"a record the collection lacks", "999", "SN001 SN002 SN003", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"t_bcprint"});
        taken.clear();
        FrmABatchInput &p = picker();
        ASSERT_NO_FATAL_FAILURE(takeThreeSerials(p));
        messages.clear();
        if (c.systemNumber)
            p.gridIbt1().setText(2, 1, QString::fromLatin1(c.systemNumber));
        p.gridIbt1().setActiveCell(2, 4);
        p.findChild<QPushButton *>(u"cmdDel"_s)->click();
        QStringList left;
        for (const suite::clsOibt &r : std::as_const(taken))
            left << r.IntrSerial;
        EXPECT_EQ(left.join(u' '), QString::fromLatin1(c.left));
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.box));
        EXPECT_EQ(p.gridIbt1().maxRows(), int(taken.size()));
        EXPECT_EQ(p.gridOibt().text(1, 9), QString::number(taken.size()));
    }
}

// A bulk update goes on past a row it cannot read: the row says why, keeps what was read of it
// before the faulty cell, and the rows after it are edited still.
TEST_F(StockInSerialPicker, ABulkUpdateGoesOnPastARowItCannotRead)
{
    FrmABatchInput &p = picker();
    ASSERT_NO_FATAL_FAILURE(takeThreeSerials(p));
    p.gridIbt1().setText(1, 22, u"2024-13-45"_s);
    captureapp::frmABCUpdate *update = bulkUpdate(p);
    ASSERT_TRUE(update);
    runBatchUpdate(*update, u"1"_s, u"3"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"类型不匹配"_s});
    EXPECT_EQ(takenBatchIds(), QStringList(3, u"B-9"_s));
    EXPECT_TRUE(p.findChild<QFrame *>(u"picErrstr"_s)->isHidden());
}

} // namespace
