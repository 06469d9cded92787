#include "app/warehouse/FrmABatchOutput.h"
#include "platform/widgets/Grid.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/HeaderEditing.h"
#include "tests/support/ShellFixture.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using qe::test::execute;
using namespace Qt::StringLiterals;

namespace {

// The stock-out picker driven as a shipping note hands it its lines: item A1 at place P1.
class StockOutPicker : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        qe::test::clearTables({"t_oibt", "t_ibt1", "T_SRight"});
        picker = std::make_unique<stockapp::FrmABatchOutput>();
    }
    // Stock rows of A1 at P1 in the order given: {system number, serial, batch, quantity}.
    static void stock(const QList<std::tuple<int, const char *, const char *, double>> &rows)
    {
        for (const auto &[serial, intr, batch, qty] : rows)
            execute(u"insert into t_oibt (F_SysSerial, F_IntrSerial, F_Batchnum, F_ItemCode, "
                    "F_WhsCode, F_WhsName, F_Quantity, F_Status) values (%1, '%2', '%3', 'A1', "
                    "'P1', '成品仓', %4, 1)"_s.arg(serial)
                        .arg(QString::fromUtf8(intr), QString::fromUtf8(batch))
                        .arg(qty));
    }
    // The document's lines, each {need, kind}: 1 kept by serial, 2 by batch.
    void pickFor(const QList<std::pair<QString, QString>> &needs, qint16 status = 1)
    {
        QList<frame::SerialDemandLine> lines;
        for (int i = 0; i < needs.size(); ++i)
            lines.append({i + 1,
                          u"20260101001"_s,
                          u"A1"_s,
                          u"螺丝"_s,
                          u"P1"_s,
                          u"成品仓"_s,
                          needs[i].first,
                          {},
                          needs[i].first,
                          {},
                          {},
                          needs[i].second});
        picker->setDocument({u"C01"_s, u"客户甲"_s, {}, u"出货单"_s, u"frmWOut"_s, status}, lines,
                            &picks);
    }
    void pickFor(const QStringList &needs, qint16 status = 1)
    {
        QList<std::pair<QString, QString>> batches;
        for (const QString &need : needs)
            batches.append({need, u"2"_s});
        pickFor(batches, status);
    }
    // The picker on the screen and active, as the user clicks and scans in it; the test hides it
    // again, so the fixture's closing of the shown windows leaves it to its owner here.
    void showPicker()
    {
        picker->show();
        picker->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(picker.get()));
    }
    // The picks as "line:system number:quantity" in their order.
    QStringList taken() const
    {
        QStringList out;
        for (const suite::clsIbt1 &p : picks)
            out << u"%1:%2:%3"_s.arg(p.BaseLinNum).arg(p.SysSerial).arg(p.Quantity);
        return out;
    }
    QList<suite::clsIbt1> picks;
    std::unique_ptr<stockapp::FrmABatchOutput> picker;
};

TEST_F(StockOutPicker, AutomaticSelectionFillsEachLineInStockOrder)
{
    struct Case {
        const char *name;
        QList<std::tuple<int, const char *, const char *, double>> stock;
        QStringList needs;
        QStringList taken;
        bool commits;
    };
    const Case cases[] = {
        {"a batch row is split only for what the line still needs",
         {{1, "", "B1", 3}, {2, "", "B2", 4}},
         {u"5"_s},
         {u"1:1:3"_s, u"1:2:2"_s},
         true},
        {"serials are taken in the order the stock is read",
         {{1, "S1", "", 1}, {2, "S2", "", 1}, {3, "S3", "", 1}},
         {u"2"_s},
         {u"1:1:1"_s, u"1:2:1"_s},
         true},
        {"a line beyond the stock stays short and 确定 refuses it",
         {{1, "", "B1", 3}},
         {u"5"_s},
         {u"1:1:3"_s},
         false},
        {"each line reads the whole stock again",
         {{1, "", "B1", 4}},
         {u"2"_s, u"2"_s},
         {u"1:1:2"_s, u"2:1:2"_s},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        execute(u"delete from t_oibt"_s);
        stock(c.stock);
        picks.clear();
        pickFor(c.needs);
        messages.clear();
        picker->autoSelect();
        EXPECT_TRUE(messages.texts().isEmpty()); // nothing picked yet: no question
        EXPECT_EQ(taken(), c.taken);
        EXPECT_EQ(picks.value(0).Direction, -1);
        EXPECT_EQ(picks.value(0).BaseEntry, u"frmWOut"_s);
        EXPECT_EQ(picks.value(0).CardCode, u"C01"_s);
        EXPECT_EQ(picker->gridOibt().text(1, 7), QString()); // totals wait for a click
        EXPECT_EQ(picker->CommitSelection(), c.commits);
    }
}

TEST_F(StockOutPicker, AutomaticSelectionAsksBeforeDroppingPicks)
{
    stock({{1, "", "B1", 3}, {2, "", "B2", 4}});
    pickFor({u"2"_s});
    picker->autoSelect();
    ASSERT_EQ(taken(), QStringList{u"1:1:2"_s});
    picks[0].SysSerial = 9; // a hand-made pick the answer decides on

    messages.answerNext(qe::ui::Answer::Cancel);
    picker->autoSelect();
    EXPECT_EQ(messages.texts(), QStringList{u"你有选择数据，如果继续，已选择的数据会删除"_s});
    EXPECT_EQ(taken(), QStringList{u"1:9:2"_s});

    messages.clear();
    picker->autoSelect(); // OK
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(taken(), QStringList{u"1:1:2"_s});
}

TEST_F(StockOutPicker, ScannedLabelsGoToTheirLinesOrSayWhyNot)
{
    // Line 1 takes two serials of A1, line 2 twenty of a batch; S9 and BX are of another item.
    stock({{1, "S1", "", 1}, {2, "S2", "", 1}, {3, "", "B1", 50}});
    execute(u"insert into t_oibt (F_SysSerial, F_IntrSerial, F_Batchnum, F_ItemCode, F_WhsCode, "
            "F_Quantity, F_Status) values (4, 'S9', '', 'A2', 'P1', 1, 1), "
            "(5, '', 'BX', 'A2', 'P1', 5, 1)"_s);
    pickFor({{u"2"_s, u"1"_s}, {u"20"_s, u"2"_s}});
    auto *box = picker->findChild<QLineEdit *>(u"txtBarCode"_s);
    auto *strip = picker->findChild<QLabel *>(u"lblErrstr"_s);
    const auto scan = [&](const QString &label) {
        box->setText(label);
        strip->clear();
        QTest::keyClick(box, Qt::Key_Return);
        return strip->text().remove(u'\n');
    };
    // Enter on a blank box does nothing; the first label switches scanning on.
    EXPECT_EQ(scan(u"  "_s), QString());
    EXPECT_EQ(picker->findChild<QPushButton *>(u"chkBC"_s)->text(), u"开始扫描"_s);
    EXPECT_EQ(scan(u"'S1\\"_s), QString());
    EXPECT_EQ(picker->findChild<QPushButton *>(u"chkBC"_s)->text(), u"结束扫描"_s);
    EXPECT_FALSE(picker->findChild<QPushButton *>(u"cmdOK"_s)->isEnabled());
    EXPECT_EQ(box->text(), QString());

    struct Step {
        const char *label;
        const char *says;
    };
    const Step steps[] = {
        {"S1", "记录重复自动放弃"},
        {"S9", "匹配失败"},
        {"BX", "不能识别自动放弃"},
        {"nothing", "不能识别自动放弃"},
        {"B1", ""}, // 20 of the 50 onto line 2
        {"B1", "需求不足"},
        {"S2", ""}, // line 2 is current, but S2 goes to the serial line
    };
    for (const Step &s : steps)
        EXPECT_EQ(scan(QString::fromUtf8(s.label)), QString::fromUtf8(s.says)) << s.label;
    EXPECT_EQ(taken(), (QStringList{u"1:1:1"_s, u"2:3:20"_s, u"1:2:1"_s}));
    EXPECT_EQ(picker->gridOibt().text(2, 7), u"20"_s);
    EXPECT_EQ(picker->gridOibt().text(2, 8), u"0"_s);
    EXPECT_EQ(picker->gridOibt().text(2, 9), u"1"_s);
    EXPECT_EQ(picks.value(1).Direction, -1);
    EXPECT_EQ(picks.value(1).BaseNum, u"20260101001"_s);

    picker->toggleScanning();
    EXPECT_TRUE(picker->findChild<QPushButton *>(u"cmdOK"_s)->isEnabled());
    EXPECT_TRUE(picker->CommitSelection());
}

// A click on a line's row header chooses the line as a click on its cells does: its stock is
// listed for taking. One on a chosen row's header turns "<<" on.
TEST_F(StockOutPicker, ARowHeaderClickChoosesItsLineOrItsChosenRow)
{
    stock({{1, "", "B1", 50}});
    pickFor({u"2"_s, u"3"_s});
    showPicker();
    const auto hidden = qScopeGuard([this] { picker->hide(); });
    // Clicks the header of a grid's row as the user does.
    const auto clickRowHeader = [](qe::widgets::Grid &grid, int row) {
        QHeaderView &headers = *grid.verticalHeader();
        QTest::mouseClick(headers.viewport(), Qt::LeftButton, {},
                          QPoint(5, headers.sectionViewportPosition(row - 1) + 5));
    };
    clickRowHeader(picker->gridOibt(), 1);
    ASSERT_EQ(picker->gridBcprint().maxRows(), 1);
    picker->gridBcprint().setText(1, 13, u"2"_s);
    picker->take();
    EXPECT_EQ(taken(), QStringList{u"1:1:2"_s});
    ASSERT_EQ(picker->gridIbt1().maxRows(), 1);
    auto *giveBack = picker->findChild<QPushButton *>(u"cmdTx"_s);
    EXPECT_FALSE(giveBack->isEnabled());
    clickRowHeader(picker->gridIbt1(), 1);
    EXPECT_TRUE(giveBack->isEnabled());
}

// The scan switch is a label used as a button: after a click on it the scanner's next code
// still goes to the scan box, and the Enter that ends the code takes the serial instead of
// switching scanning off again.
TEST_F(StockOutPicker, AfterAClickOnTheScanSwitchTheNextCodeIsScanned)
{
    stock({{1, "S1", "", 1}});
    pickFor(QList<std::pair<QString, QString>>{{u"1"_s, u"1"_s}});
    showPicker();
    const auto hidden = qScopeGuard([this] { picker->hide(); });
    auto *box = picker->findChild<QLineEdit *>(u"txtBarCode"_s);
    auto *toggle = picker->findChild<QPushButton *>(u"chkBC"_s);
    box->setFocus();
    QTest::mouseClick(toggle, Qt::LeftButton);
    ASSERT_EQ(toggle->text(), u"结束扫描"_s);
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(QApplication::focusWidget(), u"S1"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(taken(), QStringList{u"1:1:1"_s});
    EXPECT_EQ(toggle->text(), u"结束扫描"_s);
}

// A refused scan's strip stands in the middle of the picker's outline, its frame and title bar
// counted.
TEST_F(StockOutPicker, ARefusedScansStripIsCentredOnThePickersOutline)
{
    pickFor({u"1"_s});
    showPicker();
    const auto hidden = qScopeGuard([this] { picker->hide(); });
    auto *box = picker->findChild<QLineEdit *>(u"txtBarCode"_s);
    box->setText(u"UNKNOWN"_s);
    QTest::keyClick(box, Qt::Key_Return);
    const auto *panel = picker->findChild<QFrame *>(u"picErrstr"_s);
    ASSERT_TRUE(panel->isVisible());
    const QSize outline = picker->frameGeometry().size();
    EXPECT_EQ(panel->pos(), QPoint((outline.width() - panel->width()) / 2,
                                   (outline.height() - panel->height()) / 2));
}

// A scanned serial becomes a movement with the stock row's texts trimmed and its dates as
// days; its chosen row shows the scan's direction -1.
TEST_F(StockOutPicker, AScannedSerialsMovementTakesTrimmedTextsAndDays)
{
    execute(u"insert into t_oibt (F_SysSerial, F_IntrSerial, F_Batchnum, F_ItemCode, F_WhsCode, "
            "F_Quantity, F_Status, F_Located, F_Remark, F_RowFree1, F_PrdDate) values "
            "(1, 'S1 ', '', 'A1', 'P1', 1, 1, ' 架 ', ' 备注 ', ' x ', '2024-03-05 14:30:00')"_s);
    pickFor(QList<std::pair<QString, QString>>{{u"1"_s, u"1"_s}});
    auto *box = picker->findChild<QLineEdit *>(u"txtBarCode"_s);
    box->setText(u"S1"_s);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(picks.size(), 1);
    const suite::clsIbt1 &pick = picks[0];
    EXPECT_EQ(QStringList({pick.IntrSerial, pick.Located, pick.Remark, pick.RowFree1})
                  .join(u'|'),
              u"S1|架|备注|x"_s);
    EXPECT_EQ(pick.PrdDate.toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(picker->gridIbt1().text(1, 20), u"-1"_s);
}

TEST_F(StockOutPicker, AViewOffersNeitherAutomaticSelectionNorScanning)
{
    for (const qint16 status : {2, 1}) {
        pickFor({u"2"_s}, status);
        const bool picking = status == 1;
        for (const char *button : {"cmdquery", "chkBC", "cmdOK", "cmdGuoLu"})
            EXPECT_EQ(picker->findChild<QPushButton *>(QString::fromLatin1(button))->isEnabled(),
                      picking)
                << button;
        EXPECT_EQ(picker->findChild<QLineEdit *>(u"txtBarCode"_s)->isReadOnly(), !picking);
    }
}

TEST_F(StockOutPicker, TheSerialGridsHeadersAreEditedOnlyWhenEmptyAndByRight)
{
    // No one holds the header editor's right here.
    for (qe::widgets::Grid *grid : {&picker->gridBcprint(), &picker->gridIbt1()})
        qe::test::expectHeadersEditedOnlyWhenEmptyAndByRight(*grid, messages);
}

// Picking, every grid takes typing; a view only selects rows.
TEST_F(StockOutPicker, PickingEditsEveryGridAndAViewOnlySelects)
{
    for (const qint16 status : {1, 2}) {
        pickFor({u"2"_s}, status);
        for (qe::widgets::Grid *grid :
             {&picker->gridOibt(), &picker->gridBcprint(), &picker->gridIbt1()})
            EXPECT_EQ(grid->operationMode(), status == 1
                                                 ? qe::widgets::Grid::OperationMode::Normal
                                                 : qe::widgets::Grid::OperationMode::ExtendedSelection)
                << grid->objectName().toStdString() << " status " << status;
    }
}

// A click on a line while picking makes its chosen serials open, outgoing movements in the
// caller's collection, shown as "open" and 1; a stored document's line takes its management
// kind from its first movement.
TEST_F(StockOutPicker, ChosenSerialsAreOpenOutgoingMovementsAndAStoredLineShowsItsKind)
{
    suite::clsIbt1 chosen;
    chosen.SysSerial = 5;
    chosen.BaseNum = u"20260101001"_s;
    chosen.BaseLinNum = 1;
    chosen.Quantity = 1;
    chosen.Status = 0;
    chosen.Direction = 1;
    picks = {chosen};
    pickFor({u"2"_s});
    picker->lineClicked(1);
    EXPECT_EQ(u"%1|%2"_s.arg(picks[0].Status).arg(picks[0].Direction), u"1|-1"_s);
    ASSERT_EQ(picker->gridIbt1().maxRows(), 1);
    EXPECT_EQ(picker->gridIbt1().text(1, 19) + u'|' + picker->gridIbt1().text(1, 20),
              u"open|1"_s);

    execute(u"insert into t_ibt1 (F_SysSerial, F_LineNum, F_ItemCode, F_WhsCode, F_Batchnum, "
            "F_Quantity, F_Direction, F_BaseEntry, F_BaseNum, F_BaseLinNum) values "
            "(11, 1, 'A1', 'P1', 'B-1', 4, -1, 'frmWOut', '20260101001', 1)"_s);
    picks.clear();
    pickFor(QList<std::pair<QString, QString>>{{u"4"_s, QString()}}, 2);
    picker->lineClicked(1);
    ASSERT_EQ(picker->gridIbt1().maxRows(), 1);
    EXPECT_EQ(picker->gridOibt().text(1, 11), u"2"_s);
    EXPECT_EQ(picker->gridIbt1().text(1, 20), u"1"_s);
}

// Each line's row header is its document line number, whatever row it stands in.
TEST_F(StockOutPicker, TheLinesRowHeadersNameTheDocumentLines)
{
    QList<frame::SerialDemandLine> lines;
    for (int line : {3, 7})
        lines.append({line, u"20260101001"_s, u"A1"_s, u"螺丝"_s, u"P1"_s, u"成品仓"_s, u"1"_s,
                      {}, u"1"_s, {}, {}, u"1"_s});
    picker->setDocument({u"C01"_s, u"客户甲"_s, {}, u"出货单"_s, u"frmWOut"_s, 1}, lines, &picks);
    EXPECT_EQ(picker->gridOibt().text(1, 0) + u'|' + picker->gridOibt().text(2, 0), u"3|7"_s);
}

// A serial taken by hand shows the stock row's state and direction and the line's document
// number as the line shows it, until the line is shown again from the records.
TEST_F(StockOutPicker, ASerialTakenByHandShowsTheStockRowAndTheLinesNumber)
{
    execute(u"insert into t_oibt (F_SysSerial, F_IntrSerial, F_Batchnum, F_ItemCode, F_WhsCode, "
            "F_WhsName, F_Quantity, F_Status, F_Direction) values "
            "(1, 'S1', '', 'A1', 'P1', '成品仓', 1, 1, 0)"_s);
    const QList<frame::SerialDemandLine> lines = {{1, u"020260101001"_s, u"A1"_s, u"螺丝"_s, u"P1"_s,
                                                   u"成品仓"_s, u"1"_s, {}, u"1"_s, {}, {}, u"1"_s}};
    picker->setDocument({u"C01"_s, u"客户甲"_s, {}, u"出货单"_s, u"frmWOut"_s, 1}, lines, &picks);
    picker->lineClicked(1);
    ASSERT_EQ(picker->gridBcprint().maxRows(), 1);
    picker->gridBcprint().setText(1, 13, u"1"_s);
    picker->take();
    ASSERT_EQ(picker->gridIbt1().maxRows(), 1);
    const qe::widgets::Grid &chosen = picker->gridIbt1();
    EXPECT_EQ(chosen.text(1, 19) + u'|' + chosen.text(1, 20) + u'|' + chosen.text(1, 28),
              u"open|0|020260101001"_s);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(u"%1|%2|%3"_s.arg(picks[0].Status).arg(picks[0].Direction).arg(picks[0].BaseNum),
              u"1|-1|20260101001"_s);
    picker->lineClicked(1);
    EXPECT_EQ(chosen.text(1, 20) + u'|' + chosen.text(1, 28), u"1|20260101001"_s);
}

// Two lines of one item and place both take batch B1: taking more of it, or giving it back,
// on the second line changes the second line's movement, never the first line's.
TEST_F(StockOutPicker, ABatchTakenAgainOrGivenBackIsTheCurrentLines)
{
    stock({{1, "", "B1", 10}});
    pickFor(QStringList{u"3"_s, u"3"_s});
    const auto takeOnLine = [&](int line, const QString &quantity) {
        picker->gridOibt().setActiveCell(line, 1);
        picker->lineClicked(line);
        ASSERT_EQ(picker->gridBcprint().maxRows(), 1);
        picker->gridBcprint().setText(1, 13, quantity);
        picker->take();
    };
    takeOnLine(1, u"2"_s);
    takeOnLine(2, u"2"_s);
    takeOnLine(2, u"1"_s);
    EXPECT_EQ(taken(), (QStringList{u"1:1:2"_s, u"2:1:3"_s}));
    ASSERT_EQ(picker->gridIbt1().maxRows(), 1);
    picker->gridIbt1().setActiveCell(1, 1);
    picker->giveBack();
    EXPECT_EQ(taken(), QStringList{u"1:1:2"_s});
}

// Looking a serial up in a list leaves that list's current cell where the look-up stopped: on
// 数量 of the row that holds it, or on the first column of the last row when none does.
TEST_F(StockOutPicker, ALookUpLeavesTheListsCurrentCellWhereItStopped)
{
    // Line 1 holds 2 of batch 1, still in stock, and 1 of batch 2, no longer in stock; batch 3
    // is in stock and not held.
    stock({{1, "", "B1", 10}, {3, "", "B3", 5}});
    for (const auto &[serial, quantity] : {std::pair{1, 2.0}, std::pair{2, 1.0}}) {
        suite::clsIbt1 pick;
        pick.SysSerial = serial;
        pick.Quantity = quantity;
        pick.ItemCode = u"A1"_s;
        pick.WhsCode = u"P1"_s;
        pick.WhsName = u"成品仓"_s;
        pick.BaseNum = u"20260101001"_s;
        pick.BaseLinNum = 1;
        picks.append(pick);
    }
    pickFor({u"10"_s});
    qe::widgets::Grid &available = picker->gridBcprint();
    qe::widgets::Grid &chosen = picker->gridIbt1();
    struct Step {
        const char *what;
        std::function<void()> run;
        qe::widgets::Grid &looked; // the list looked in
        int row, col;              // where its current cell is left
    };
    const Step steps[] = {
        {"the line's stock read, its last row held by no chosen row",
         [&] { picker->lineClicked(1); }, chosen, 2, 1},
        {"a batch given back that the available list no longer shows",
         [&] {
             available.setActiveCell(1, 13);
             chosen.setActiveCell(2, 1);
             picker->giveBack();
         },
         available, 2, 1},
        {"a batch given back that the available list still shows",
         [&] {
             available.setActiveCell(2, 13);
             chosen.setActiveCell(1, 1);
             picker->giveBack();
         },
         available, 1, 12},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.run();
        EXPECT_EQ(u"%1,%2"_s.arg(s.looked.activeRow()).arg(s.looked.activeCol()).toStdString(),
                  u"%1,%2"_s.arg(s.row).arg(s.col).toStdString());
    }
    EXPECT_EQ(available.maxRows(), 3); // batch 2 came back at the bottom
    EXPECT_EQ(chosen.maxRows(), 0);
}

// A date the stock row or the chosen movement leaves empty shows as 1899-12-30 in both lists.
TEST_F(StockOutPicker, AnEmptyDateShowsAsTheEmptyDayInBothLists)
{
    stock({{1, "S1", "", 1}});
    pickFor(QList<std::pair<QString, QString>>{{u"1"_s, u"1"_s}});
    picker->lineClicked(1);
    const auto shown = [](const qe::widgets::Grid &g, int row, int col) {
        return g.model()->index(row - 1, col - 1).data().toString();
    };
    ASSERT_EQ(picker->gridBcprint().maxRows(), 1);
    EXPECT_EQ(shown(picker->gridBcprint(), 1, 18), u"1899-12-30"_s) << "warranty start, available";
    picker->gridBcprint().setText(1, 13, u"1"_s);
    picker->take();
    picker->lineClicked(1);
    ASSERT_EQ(picker->gridIbt1().maxRows(), 1);
    EXPECT_EQ(shown(picker->gridIbt1(), 1, 17), u"1899-12-30"_s) << "warranty start, chosen";
}

// A stored transfer's line moves out of one warehouse and into another: each row of the line
// shows the movements of its own warehouse, however often the rows are clicked.
TEST_F(StockOutPicker, AStoredTransferShowsEachRowsWarehouseAtEveryClick)
{
    execute(u"insert into t_ibt1 (F_SysSerial, F_LineNum, F_ItemCode, F_WhsCode, F_IntrSerial, "
            "F_Quantity, F_BaseEntry, F_BaseNum, F_BaseLinNum) values "
            "(11, 1, 'A1', 'P1', 'SN-OUT', 1, 'frmAOwtr', '20260101001', 1), "
            "(12, 1, 'A1', 'P2', 'SN-IN', 1, 'frmAOwtr', '20260101001', 1)"_s);
    QList<frame::SerialDemandLine> lines;
    for (const QString &place : {u"P1"_s, u"P2"_s})
        lines.append({1, u"20260101001"_s, u"A1"_s, u"螺丝"_s, place, place, u"1"_s, u"1"_s,
                      u"0"_s, u"1"_s, {}, u"1"_s});
    picker->setDocument({u"C01"_s, u"客户甲"_s, {}, u"库存转储"_s, u"frmAOwtr"_s, 2}, lines,
                        &picks);
    for (const int row : {1, 2, 1, 2}) {
        picker->lineClicked(row);
        ASSERT_EQ(picker->gridIbt1().maxRows(), 1) << row;
        EXPECT_EQ(picker->gridIbt1().text(1, 4), row == 1 ? u"SN-OUT"_s : u"SN-IN"_s) << row;
    }
}

// Opened without a document (by its name, as the registry opens it) the picker only shows:
// nothing but 取消 does anything.
TEST_F(StockOutPicker, OpenedWithoutADocumentOnlyCancelDoesAnything)
{
    auto *bare = open<stockapp::FrmABatchOutput>();
    ASSERT_NE(bare, nullptr);
    for (const char *name : {"cmdOK", "cmdquery", "cmdGuoLu", "chkBC", "cmdxuanz", "cmdTx"})
        EXPECT_FALSE(bare->findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled())
            << name;
    EXPECT_TRUE(bare->findChild<QPushButton *>(u"cmdexit"_s)->isEnabled());
    EXPECT_TRUE(bare->findChild<QLineEdit *>(u"txtBarCode"_s)->isReadOnly());
    for (qe::widgets::Grid *grid : {&bare->gridOibt(), &bare->gridBcprint(), &bare->gridIbt1()})
        EXPECT_EQ(grid->operationMode(), qe::widgets::Grid::OperationMode::ExtendedSelection)
            << grid->objectName().toStdString();
}

// A refused 确定 empties the chosen list only when it dropped a pick of no listed line.
TEST_F(StockOutPicker, ARefusedCommitEmptiesTheChosenListOnlyWhenItDroppedAPick)
{
    struct Case {
        const char *what;
        bool strayPick; // a pick of a line the document no longer has
        int chosenRows; // the chosen list afterwards
    };
    const Case cases[] = {
        {"nothing dropped", false, 1},
        {"a pick of another line dropped", true, 0},
    };
    stock({{1, "", "B1", 10}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        picks.clear();
        pickFor({u"3"_s});
        picker->lineClicked(1);
        ASSERT_EQ(picker->gridBcprint().maxRows(), 1);
        picker->gridBcprint().setText(1, 13, u"2"_s);
        picker->take();
        ASSERT_EQ(picker->gridIbt1().maxRows(), 1);
        if (c.strayPick) {
            suite::clsIbt1 stray = picks[0];
            stray.BaseLinNum = 9;
            picks.append(stray);
        }
        messages.clear();
        EXPECT_FALSE(picker->CommitSelection());
        EXPECT_EQ(messages.texts(), QStringList{u"数量与需求不符，请核对"_s});
        EXPECT_EQ(taken(), QStringList{u"1:1:2"_s});
        EXPECT_EQ(picker->gridIbt1().maxRows(), c.chosenRows);
    }
}

// A scanned serial goes to the current line when that line takes it: before any click the line
// handed over last, after a click the line clicked. Its chosen row shows the line's document
// number as the line spells it; the movement holds it as a number.
TEST_F(StockOutPicker, AScannedSerialGoesToTheCurrentLineTheLastUntilAClick)
{
    struct Case {
        const char *what;
        int clicked; // the line clicked before the scan, 0 for none
        int line;    // the line the serial goes to
    };
    const Case cases[] = {
        {"no click", 0, 2},
        {"the first line clicked", 1, 1},
    };
    stock({{1, "S1", "", 1}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        picks.clear();
        QList<frame::SerialDemandLine> lines;
        for (int line : {1, 2})
            lines.append({line, u"020260101001"_s, u"A1"_s, u"螺丝"_s, u"P1"_s, u"成品仓"_s,
                          u"1"_s, {}, u"1"_s, {}, {}, u"1"_s});
        picker->setDocument({u"C01"_s, u"客户甲"_s, {}, u"出货单"_s, u"frmWOut"_s, 1}, lines,
                            &picks);
        if (c.clicked)
            picker->lineClicked(c.clicked);
        auto *box = picker->findChild<QLineEdit *>(u"txtBarCode"_s);
        box->setText(u"S1"_s);
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_EQ(picks.size(), 1);
        EXPECT_EQ(picks[0].BaseLinNum, c.line);
        EXPECT_EQ(picks[0].BaseNum, u"20260101001"_s);
        ASSERT_EQ(picker->gridIbt1().maxRows(), 1);
        EXPECT_EQ(picker->gridIbt1().text(1, 28), u"020260101001"_s);
    }
}

} // namespace
