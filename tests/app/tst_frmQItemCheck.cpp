#include "app/quality/frmQItemCheck.h"
#include "app/quality/frmQueryQItemNo.h"
#include "app/shell/WindowRegistry.h"
#include "app/warehouse/frmQueryWaitTestNo.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/Workstations.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <future>
#include <thread>

using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using qualityapp::frmQItemCheck;
using toolbar::Command;

namespace {

// The columns of the line grid that the tests type into or read.
enum Col {
    No = 1,
    WaitTest = 2,
    Source = 4,
    Batch = 5,
    Item = 6,
    Name = 8,
    Sent = 11,
    Verdict = 12,
    Good = 13,
    BadCode = 14,
    Bad = 15,
    Inspector = 16
};

class InspectionNote : public qe::test::DocumentWindowTest<frmQItemCheck> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_QItemh", "T_QItemi", "T_WItemh", "T_WItemi", "T_SModule",
                               "T_SRight", "T_SLog", "T_EItem", "T_QCheck", "T_QBadCode",
                               "T_QTestMode", "T_CProvider", "T_SItemNo", "T_WInStocki",
                               "T_SDepartment"});
        qe::test::grantWindow(QStringLiteral("Qap003"), QStringLiteral("入库验收单"),
                              QStringLiteral("frmQItemCheck"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_QueryRight"),
                               QStringLiteral("F_PrintRight")});
        shell::Session::current().userId = QStringLiteral("U1");
        execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values "
                               "('P1', '华强', 1), ('P2', '外协', 2)"));
        execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_ItemDesc, "
                               "F_Unit, F_QCheckerID) values ('A1', '原料', '螺丝', 'M3', "
                               "'个', 'C1'), ('A2', '原料', '垫片', 'M4', '片', 'C2')"));
        execute(QStringLiteral("insert into T_QCheck values ('C1', '王'), ('C2', '李')"));
        execute(QStringLiteral("insert into T_QBadCode values ('B1', '划伤')"));
        execute(QStringLiteral("insert into T_QTestMode values ('合格'), ('特采')"));
        execute(QStringLiteral("insert into T_SDepartment values ('D1', '生产部')"));
        // Purchase order 7 of supplier P1 waits on pending note 500 with 100 of A1 and 40 of A2.
        execute(QStringLiteral("insert into T_WItemh (F_WaitTestNo, F_QType, F_DepartNo) "
                               "values (500, 3, 'P1')"));
        execute(QStringLiteral("insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, "
                               "F_WaitQty) values (500, '1', 7, 'A1', 100), "
                               "(500, '2', 7, 'A2', 40)"));
    }
    QString text(const char *name) const { return window->fieldText(QString::fromLatin1(name)); }
    qe::widgets::Grid &grid() const { return window->grid(); }
    // Types one line of a purchase note: pending note 500, order 7, the item and quantities.
    void typeLine(int row, const QString &item, const QString &sent, const QString &good,
                  const QString &badCode = {})
    {
        qe::test::typeIntoCell(grid(), row, WaitTest, QStringLiteral("500"));
        qe::test::typeIntoCell(grid(), row, Source, QStringLiteral("7"));
        qe::test::typeIntoCell(grid(), row, Item, item);
        qe::test::typeIntoCell(grid(), row, Sent, sent);
        qe::test::typeIntoCell(grid(), row, Verdict, QStringLiteral("合格"));
        qe::test::typeIntoCell(grid(), row, Good, good);
        if (!badCode.isEmpty())
            qe::test::typeIntoCell(grid(), row, BadCode, badCode);
    }
    // Opens the window and saves a purchase note of supplier P1 with one line: 60 of A1, all good.
    void saveNoteOfA1()
    {
        open();
        addForP1();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        typeLine(1, QStringLiteral("A1"), QStringLiteral("60"), QStringLiteral("60"));
        click(Command::Save);
    }
    // Opens the window and types a purchase note of supplier P1 with two lines, all good: 60 of
    // A1 and 40 of A2.
    void enterNoteOfA1AndA2()
    {
        open();
        addForP1();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        typeLine(1, QStringLiteral("A1"), QStringLiteral("60"), QStringLiteral("60"));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        typeLine(2, QStringLiteral("A2"), QStringLiteral("40"), QStringLiteral("40"));
    }
    // The same note saved.
    void saveNoteOfA1AndA2()
    {
        enterNoteOfA1AndA2();
        click(Command::Save);
    }
    // Starts a purchase note of supplier P1.
    void addForP1()
    {
        click(Command::Add);
        auto *supplier = window->findChild<QLineEdit *>(QStringLiteral("txtProviderNo"));
        supplier->setText(QStringLiteral("P1"));
    }
    // The pending lines' sums as "item:sent/good/bad:verdict" in line order.
    static QString pendingSums()
    {
        return scalarText(QStringLiteral(
            "select group_concat(F_ItemNo, ':', F_SendQtySum + 0, '/', F_AllowQtySum + 0, '/', "
            "F_BadQtySum + 0, ':', F_TestMode order by F_No) from T_WItemi"));
    }
    static QString storedLines()
    {
        return scalarText(QStringLiteral(
            "select group_concat(F_No, '=', F_ItemNo, ':', F_SendQty + 0, '/', F_AllowQty + 0, "
            "'/', F_BadQty + 0, ':', F_BadNo, ':', F_QCheckerID order by F_No) from T_QItemi"));
    }
};

TEST_F(InspectionNote, AddNumbersTheDayAndSavesLinesAndPendingSumsTogether)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("所有入库验收单号"));
    EXPECT_EQ(window->tree().nodeCount(), 4);
    EXPECT_EQ(usable(), QStringLiteral("AQP"));
    addForP1();
    EXPECT_EQ(text("txtChkItemINo"), QString::number(firstOfToday()));
    EXPECT_EQ(text("cboQType"), QStringLiteral("采购入库"));
    EXPECT_EQ(grid().text(0, Source), QStringLiteral("采购单号"));
    EXPECT_EQ(usable(), QStringLiteral("SC"));

    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(1, QStringLiteral("A1"), QStringLiteral("100"), QStringLiteral("90"),
             QStringLiteral("B1"));
    // The item's details and default inspector follow the item; the pending line gives the
    // quantity still open; the defective quantity follows the good.
    EXPECT_EQ(grid().text(1, Name), QStringLiteral("螺丝"));
    EXPECT_EQ(grid().text(1, Inspector), QStringLiteral("王"));
    EXPECT_EQ(grid().text(1, Bad), QStringLiteral("10"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(2, QStringLiteral("A2"), QStringLiteral("40"), QStringLiteral("40"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();

    const qint64 number = firstOfToday();
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_ChkItemINo, ':', F_QType, ':', "
                                        "F_DepartNo) from T_QItemh")),
              QStringLiteral("%1:3:P1").arg(number));
    EXPECT_EQ(storedLines(), QStringLiteral("1=A1:100/90/10:B1:C1,2=A2:40/40/0::C2"));
    EXPECT_EQ(pendingSums(), QStringLiteral("A1:100/90/10:合格,A2:40/40/0:合格"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where "
                                        "F_TableName = 't_qitemh'")),
              QString::number(number));
    // The new note is the newest, shown under its type.
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
    EXPECT_EQ(window->tree().currentItem()->parent()->text(0), QStringLiteral("采购入库"));
    EXPECT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(usable(), QStringLiteral("AMDQP"));
}

// A save and a cancel read the rights again and the toolbar follows them; while a note is
// entered only save and cancel are usable, Print too is off.
TEST_F(InspectionNote, SaveAndCancelTakeTheRightsAsTheyStandThen)
{
    const auto grant = [](int flag) {
        execute(QStringLiteral("update T_SRight set F_ModifyRight = %1, F_PrintRight = %1")
                    .arg(flag));
    };
    open();
    addForP1();
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(1, QStringLiteral("A2"), QStringLiteral("10"), QStringLiteral("10"));
    grant(0);
    click(Command::Save);
    EXPECT_EQ(usable(), QStringLiteral("ADQ"));
    grant(1);
    click(Command::Add);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    click(Command::Null);
    EXPECT_EQ(usable(), QStringLiteral("AMDQP"));
}

// Another workstation stores the note's number while this save writes: the note, its lines and
// the pending sums go under the day's next number, with the renumbering notice.
TEST_F(InspectionNote, ANumberStoredMeanwhileMovesTheNoteToTheNext)
{
    const qint64 number = firstOfToday();
    open();
    addForP1();
    ASSERT_EQ(text("txtChkItemINo"), QString::number(number));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(1, QStringLiteral("A1"), QStringLiteral("100"), QStringLiteral("100"));
    messages.clear();
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType, "
                        "F_DepartNo) values (%1, curdate(), 3, 'P1')")
             .arg(number)},
        [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList{
                  QStringLiteral("系统生成的验收单号已经存在，系统重新生成为%1").arg(number + 1)});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ChkItemINo order by "
                                        "F_ChkItemINo) from T_QItemh")),
              QStringLiteral("%1,%2").arg(number).arg(number + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ChkItemINo, ':', F_ItemNo) "
                                        "from T_QItemi")),
              QStringLiteral("%1:A1").arg(number + 1));
    EXPECT_EQ(pendingSums(), QStringLiteral("A1:100/100/0:合格,A2:0/0/0:"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// Another workstation's note for the same pending line commits while this save waits for
// that line, after this save's first reads: the pending line's sums count the other's line
// with this note's, whether this note is added or modified.
TEST_F(InspectionNote, ThePendingSumsCountALineAnotherWorkstationStoredWhileTheSaveWaited)
{
    const QStringList other{
        QStringLiteral("insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType, F_DepartNo) "
                       "values (20240101001, '2024-01-01', 3, 'P1')"),
        QStringLiteral("insert into T_QItemi (F_ChkItemINo, F_No, F_WaitTestNo, F_PurNo, "
                       "F_ItemNo, F_SendQty, F_AllowQty, F_BadQty, F_BadNo, F_TestMode) values "
                       "(20240101001, '1', 500, 7, 'A1', 30, 20, 10, 'B1', '合格')"),
        QStringLiteral("update T_WItemi set F_SendQtySum = 30, F_AllowQtySum = 20, "
                       "F_BadQtySum = 10, F_TestMode = '合格' where F_WaitTestNo = 500 and "
                       "F_No = '1'")};
    for (const bool modifying : {false, true}) {
        qe::test::clearTables({"T_QItemh", "T_QItemi"});
        execute(QStringLiteral("update T_WItemi set F_SendQtySum = 0, F_AllowQtySum = 0, "
                               "F_BadQtySum = 0, F_TestMode = ''"));
        if (modifying) {
            saveNoteOfA1();
            click(Command::Update);
            qe::test::typeIntoCell(grid(), 1, Good, QStringLiteral("50"));
            qe::test::typeIntoCell(grid(), 1, BadCode, QStringLiteral("B1"));
        } else {
            open();
            addForP1();
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
            typeLine(1, QStringLiteral("A1"), QStringLiteral("60"), QStringLiteral("60"));
        }
        messages.clear();
        qe::test::whileAnotherCommits(other, [&] { click(Command::Save); });
        EXPECT_EQ(messages.texts(), QStringList()) << modifying;
        EXPECT_EQ(pendingSums(), modifying ? QStringLiteral("A1:90/70/20:合格,A2:0/0/0:")
                                           : QStringLiteral("A1:90/80/10:合格,A2:0/0/0:"))
            << modifying;
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing) << modifying;
        close();
    }
}

// Lines stored under the new note's number, before the save or by another workstation while
// the save waits for them: the note's rows take the numbers past theirs and the note saves.
TEST_F(InspectionNote, ANewNotesRowTakesTheNumberPastLinesStoredUnderItsNumber)
{
    for (const bool whileSaving : {false, true}) {
        qe::test::clearTables({"T_QItemh", "T_QItemi"});
        open();
        addForP1();
        const QString stray =
            QStringLiteral("insert into T_QItemi (F_ChkItemINo, F_No, F_WaitTestNo, F_PurNo, "
                           "F_ItemNo, F_SendQty, F_AllowQty, F_QCheckerID) values "
                           "(%1, '1', 500, 7, 'A2', 10, 10, 'C2')")
                .arg(text("txtChkItemINo"));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        typeLine(1, QStringLiteral("A1"), QStringLiteral("60"), QStringLiteral("60"));
        messages.clear();
        if (whileSaving) {
            qe::test::whileAnotherCommits({stray}, [&] { click(Command::Save); });
        } else {
            execute(stray);
            click(Command::Save);
        }
        EXPECT_EQ(messages.texts(), QStringList()) << whileSaving;
        EXPECT_EQ(storedLines(), QStringLiteral("1=A2:10/10/0::C2,2=A1:60/60/0::C1"))
            << whileSaving;
        EXPECT_EQ(pendingSums(), QStringLiteral("A1:60/60/0:合格,A2:0/0/0:")) << whileSaving;
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing) << whileSaving;
        close();
    }
}

TEST_F(InspectionNote, SaveRefusesALineThatFailsItsCheckAndWritesNothing)
{
    struct Case {
        const char *sent;
        const char *good;
        const char *bad;
        const char *badCode;
        const char *message;
    };
    const Case cases[] = {
        {"0", "0", "", "", "送验数量 不能小于等于0"},
        {"10", "12", "", "", "良品数量 不可能大于送验数量，请检查"},
        {"10", "10", "", "B1", "送验产品全部合格，没有不良代码！"},
        {"10", "7", "3", "", "不良代码 不能为空！"},
    };
    open();
    for (const Case &c : cases) {
        addForP1();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        typeLine(1, QStringLiteral("A1"), QString::fromLatin1(c.sent), QString::fromLatin1(c.good),
                 QString::fromUtf8(c.badCode));
        if (*c.bad)
            qe::test::typeIntoCell(grid(), 1, Bad, QString::fromLatin1(c.bad));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding) << c.message;
        click(Command::Null);
    }
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QItemh")), QStringLiteral("0"));
    EXPECT_EQ(pendingSums(), QStringLiteral("A1:0/0/0:,A2:0/0/0:"));
}

// The quantities keep the decimals typed, and the defective quantity that follows the good
// has the decimals of the two figures it is taken from: the grid shows them and the note
// stores them, neither rounded nor carrying the binary figures' remainders.
TEST_F(InspectionNote, TypedQuantitiesAreShownAndStoredWithTheirDecimals)
{
    struct Case {
        const char *sent;
        const char *good;
        const char *badCode;
        const char *shownBad;
        const char *stored;
    };
    const Case cases[] = {
        {"0.125", "0.125", "", "0", "1=A1:0.125/0.125/0::C1"},
        {"10.125", "10", "B1", "0.125", "1=A1:10.125/10/0.125:B1:C1"},
        {"10.1", "10", "B1", "0.1", "1=A1:10.1/10/0.1:B1:C1"},
        {"0.3", "0.1", "B1", "0.2", "1=A1:0.3/0.1/0.2:B1:C1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sent);
        qe::test::clearTables({"T_QItemh", "T_QItemi", "T_SItemNo"});
        execute(QStringLiteral("update T_WItemi set F_SendQtySum = 0, F_AllowQtySum = 0, "
                               "F_BadQtySum = 0"));
        open();
        addForP1();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        // The three quantities are number cells, right-aligned, that keep what is typed.
        for (int col : {Sent, Good, Bad}) {
            const qe::widgets::GridCellFormat &format = grid().column(col).format;
            EXPECT_EQ(format.type, qe::widgets::GridCellType::Float) << col;
            EXPECT_EQ(format.decimals, qe::widgets::decimalsAsTyped) << col;
            EXPECT_TRUE(format.alignment & Qt::AlignRight) << col;
        }
        typeLine(1, QStringLiteral("A1"), QString::fromLatin1(c.sent), QString::fromLatin1(c.good),
                 QString::fromLatin1(c.badCode));
        EXPECT_EQ(grid().text(1, Sent), QString::fromLatin1(c.sent));
        EXPECT_EQ(grid().text(1, Bad), QString::fromLatin1(c.shownBad));
        messages.clear();
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(storedLines(), QString::fromLatin1(c.stored));
        close();
    }
}

TEST_F(InspectionNote, ALineOfAnotherSupplierOrARepeatedLineIsRefusedAsTyped)
{
    open();
    click(Command::Add);
    window->findChild<QLineEdit *>(QStringLiteral("txtProviderNo"))->setText(QStringLiteral("P3"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(1, QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("5"));
    EXPECT_TRUE(messages.texts().contains(
        QStringLiteral("您输入的单号或产品编号与厂商不符合，请查证后再输入")));
    EXPECT_EQ(grid().text(1, WaitTest), QString());
    click(Command::Null);

    addForP1();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(1, QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("5"));
    EXPECT_EQ(grid().text(1, Sent), QStringLiteral("5"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    messages.clear();
    qe::test::typeIntoCell(grid(), 2, WaitTest, QStringLiteral("500"));
    qe::test::typeIntoCell(grid(), 2, Source, QStringLiteral("7"));
    qe::test::typeIntoCell(grid(), 2, Item, QStringLiteral("A1"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("输入数据已经存在，不能重复！")});
    EXPECT_EQ(grid().text(2, Item), QString());
}

TEST_F(InspectionNote, DeletingALineResumsItsPendingLineAndRenumbersTheRest)
{
    open();
    addForP1();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(1, QStringLiteral("A1"), QStringLiteral("100"), QStringLiteral("100"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(2, QStringLiteral("A2"), QStringLiteral("40"), QStringLiteral("30"),
             QStringLiteral("B1"));
    click(Command::Save);
    ASSERT_EQ(storedLines(), QStringLiteral("1=A1:100/100/0::C1,2=A2:40/30/10:B1:C2"));

    // A click in the grid chooses the line: the first goes, the second becomes line 1.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                      grid().visualRect(grid().model()->index(0, Item - 1)).center());
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(storedLines(), QStringLiteral("1=A2:40/30/10:B1:C2"));
    EXPECT_EQ(pendingSums(), QStringLiteral("A1:0/0/0:,A2:40/30/10:合格"));
    EXPECT_EQ(grid().maxRows(), 1);

    // A click on the tree chooses the whole note: it goes with its lines and counter.
    window->tree().setFocus();
    QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                      window->tree().visualItemRect(window->tree().node(5)).center());
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QItemh")), QStringLiteral("0"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QItemi")), QStringLiteral("0"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_SItemNo")), QStringLiteral("0"));
    EXPECT_EQ(pendingSums(), QStringLiteral("A1:0/0/0:,A2:0/0/0:"));
    EXPECT_EQ(window->tree().nodeCount(), 4);
    EXPECT_EQ(usable(), QStringLiteral("AQP"));
}

// A note left without lines shows an empty grid, and a delete from the grid then takes its
// bare header; a line another workstation stored under it meanwhile keeps the note, and the
// window shows the note's lines as stored.
TEST_F(InspectionNote, ABareHeaderDeleteKeepsANoteThatGotALineMeanwhile)
{
    saveNoteOfA1();
    const QString number = text("txtChkItemINo");
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                      grid().visualRect(grid().model()->index(0, Item - 1)).center());
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    ASSERT_EQ(grid().maxRows(), 0);
    ASSERT_EQ(scalarText(QStringLiteral("select count(*) from T_QItemh")), QStringLiteral("1"));

    execute(QStringLiteral("insert into T_QItemi (F_ChkItemINo, F_No, F_WaitTestNo, F_PurNo, "
                           "F_ItemNo, F_SendQty, F_AllowQty, F_QCheckerID) values "
                           "(%1, '1', 500, 7, 'A2', 40, 40, 'C2')")
                .arg(number));
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QItemh")), QStringLiteral("1"));
    EXPECT_EQ(storedLines(), QStringLiteral("1=A2:40/40/0::C2"));
    EXPECT_EQ(text("txtChkItemINo"), number);
    ASSERT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().text(1, Item), QStringLiteral("A2"));
}

// A workstation saving a line under the bare header holds the header while it writes: the
// delete waits for the header, then finds the line and keeps the note, with no error between
// the two.
TEST_F(InspectionNote, ABareHeaderDeleteWaitsForALineBeingSavedUnderIt)
{
    saveNoteOfA1();
    const QString number = text("txtChkItemINo");
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                      grid().visualRect(grid().model()->index(0, Item - 1)).center());
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    ASSERT_EQ(grid().maxRows(), 0);

    const qint64 self = qe::test::threadConnectionId();
    std::promise<void> holding;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(QStringLiteral("start transaction")));
        EXPECT_TRUE(w.run(
            QStringLiteral("select 1 from T_QItemh where F_ChkItemINo = %1 for update").arg(number)));
        holding.set_value();
        EXPECT_TRUE(w.waitUntilRunning(
            self, QStringLiteral("info like '%for update%' or info like 'delete%'")));
        QString error;
        EXPECT_TRUE(w.run(QStringLiteral("insert into T_QItemi (F_ChkItemINo, F_No, "
                                         "F_WaitTestNo, F_PurNo, F_ItemNo, F_SendQty, "
                                         "F_AllowQty, F_QCheckerID) values "
                                         "(%1, '1', 500, 7, 'A2', 40, 40, 'C2')")
                              .arg(number),
                          &error))
            << error.toStdString();
        EXPECT_TRUE(w.run(QStringLiteral("commit")));
    });
    holding.get_future().wait();
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    other.join();
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QItemh")), QStringLiteral("1"));
    EXPECT_EQ(storedLines(), QStringLiteral("1=A2:40/40/0::C2"));
    ASSERT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().text(1, Item), QStringLiteral("A2"));
}

// A workstation saving the note holds its header while it rewrites the lines: a line delete
// waits for the header before it takes the line, then deletes the line as that save left it.
TEST_F(InspectionNote, ALineDeleteWaitsForASaveHoldingTheNote)
{
    saveNoteOfA1();
    const QString number = text("txtChkItemINo");
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                      grid().visualRect(grid().model()->index(0, Item - 1)).center());
    const qint64 self = qe::test::threadConnectionId();
    std::promise<void> holding;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(QStringLiteral("start transaction")));
        EXPECT_TRUE(w.run(
            QStringLiteral("select 1 from T_QItemh where F_ChkItemINo = %1 for update").arg(number)));
        holding.set_value();
        EXPECT_TRUE(w.waitUntilRunning(self, QStringLiteral("info like '%for update%'")));
        QString error;
        EXPECT_TRUE(w.run(QStringLiteral("update T_QItemi set F_QCheckerID = 'C2' where "
                                         "F_ChkItemINo = %1")
                              .arg(number),
                          &error))
            << error.toStdString();
        EXPECT_TRUE(w.run(QStringLiteral("commit")));
    });
    holding.get_future().wait();
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    other.join();
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(storedLines(), QString());
    EXPECT_EQ(grid().maxRows(), 0);
}

// Another workstation deleted line 1 and moved line 2 up into its number while the note was
// shown here: a delete of the first row, which shows the old line 1, finds its line gone and
// leaves the line now stored under that number and its pending sums alone, says so, and the
// window shows the lines as stored.
TEST_F(InspectionNote, ALineDeleteLeavesTheLineThatMovedUpIntoTheRowsNumber)
{
    open();
    addForP1();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(1, QStringLiteral("A1"), QStringLiteral("100"), QStringLiteral("100"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(2, QStringLiteral("A2"), QStringLiteral("40"), QStringLiteral("30"),
             QStringLiteral("B1"));
    click(Command::Save);
    ASSERT_EQ(grid().maxRows(), 2);
    execute(QStringLiteral("delete from T_QItemi where F_No = '1'"));
    execute(QStringLiteral("update T_QItemi set F_No = '1' where F_No = '2'"));
    execute(QStringLiteral("update T_WItemi set F_SendQtySum = 0, F_AllowQtySum = 0, "
                           "F_BadQtySum = 0, F_TestMode = '' where F_ItemNo = 'A1'"));

    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                      grid().visualRect(grid().model()->index(0, Item - 1)).center());
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(storedLines(), QStringLiteral("1=A2:40/30/10:B1:C2"));
    EXPECT_EQ(pendingSums(), QStringLiteral("A1:0/0/0:,A2:40/30/10:合格"));
    ASSERT_EQ(messages.texts().size(), 2) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(messages.texts().last(),
              QString::fromUtf8("该明细已被其他用户删除或移动，本次删除没有完成！"));
    ASSERT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().text(1, No), QStringLiteral("1"));
    EXPECT_EQ(grid().text(1, Item), QStringLiteral("A2"));
}

// A line another workstation stored under the note after it was shown goes with the whole
// note, and its pending line is summed again as well as those of the rows shown.
TEST_F(InspectionNote, AWholeDeleteResumsThePendingLinesOfEveryLineItTook)
{
    saveNoteOfA1();
    const QString number = text("txtChkItemINo");
    window->tree().setFocus();
    QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                      window->tree().visualItemRect(window->tree().node(5)).center());
    ASSERT_EQ(grid().maxRows(), 1);
    execute(QStringLiteral("insert into T_QItemi (F_ChkItemINo, F_No, F_WaitTestNo, F_PurNo, "
                           "F_ItemNo, F_SendQty, F_AllowQty, F_TestMode, F_QCheckerID) values "
                           "(%1, '2', 500, 7, 'A2', 40, 40, '合格', 'C2')")
                .arg(number));
    execute(QStringLiteral("update T_WItemi set F_SendQtySum = 40, F_AllowQtySum = 40, "
                           "F_TestMode = '合格' where F_ItemNo = 'A2'"));

    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QItemi")), QStringLiteral("0"));
    EXPECT_EQ(pendingSums(), QStringLiteral("A1:0/0/0:,A2:0/0/0:"));
}
// Two lines of the note on one pending line, another note's line on it as well: the whole
// delete sums that pending line again row by row from the first, so the judgement it keeps
// is the last row's.
TEST_F(InspectionNote, AWholeDeleteLeavesThePendingLineTheJudgementOfItsLastRow)
{
    const qint64 other = firstOfToday();
    const qint64 deleted = other + 1;
    execute(QStringLiteral("insert into T_QItemh (F_ChkItemINo, F_QType, F_DepartNo) values "
                           "(%1, 3, 'P1'), (%2, 3, 'P1')")
                .arg(other)
                .arg(deleted));
    execute(QStringLiteral("insert into T_QItemi (F_ChkItemINo, F_No, F_WaitTestNo, F_PurNo, "
                           "F_ItemNo, F_SendQty, F_AllowQty, F_TestMode, F_QCheckerID) values "
                           "(%1, '1', 500, 7, 'A1', 10, 10, '合格', 'C1'), "
                           "(%2, '1', 500, 7, 'A1', 20, 20, '合格', 'C1'), "
                           "(%2, '2', 500, 7, 'A1', 30, 30, '特采', 'C1')")
                .arg(other)
                .arg(deleted));
    execute(QStringLiteral("update T_WItemi set F_SendQtySum = 60, F_AllowQtySum = 60, "
                           "F_TestMode = '合格' where F_ItemNo = 'A1'"));
    open();
    window->tree().setFocus();
    QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                      window->tree().visualItemRect(window->tree().node(5)).center());
    ASSERT_EQ(text("txtChkItemINo"), QString::number(deleted));
    ASSERT_EQ(grid().maxRows(), 2);

    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(storedLines(), QStringLiteral("1=A1:10/10/0::C1"));
    EXPECT_EQ(pendingSums(), QStringLiteral("A1:10/10/0:特采,A2:0/0/0:"));
}

// The line button appends a row after the last row's key cell, where the cursor went to see
// it filled, and leaves the cursor there.
TEST_F(InspectionNote, AddingARowLeavesTheCursorOnTheKeyCellOfTheRowBefore)
{
    open();
    addForP1();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(1, QStringLiteral("A1"), QStringLiteral("60"), QStringLiteral("60"));
    grid().setActiveCell(1, Good);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    EXPECT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(grid().text(2, No), QStringLiteral("2"));
    EXPECT_EQ(grid().activeRow(), 1);
    EXPECT_EQ(grid().activeCol(), int(Source));
}

TEST_F(InspectionNote, ModifyRewritesTheStoredLinesAndAddsTheNewOnesWithTheirSums)
{
    saveNoteOfA1();
    ASSERT_EQ(pendingSums(), QStringLiteral("A1:60/60/0:合格,A2:0/0/0:"));

    click(Command::Update);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    auto *type = window->findChild<QComboBox *>(QStringLiteral("cboQType"));
    EXPECT_TRUE(type->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(type->focusPolicy(), Qt::NoFocus);
    // A stored line is not removed by the line button, only rows added since.
    grid().setActiveCell(1, Item);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmddelete")), Qt::LeftButton);
    EXPECT_EQ(grid().maxRows(), 1);
    qe::test::typeIntoCell(grid(), 1, Good, QStringLiteral("50"));
    qe::test::typeIntoCell(grid(), 1, BadCode, QStringLiteral("B1"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(2, QStringLiteral("A2"), QStringLiteral("40"), QStringLiteral("40"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(storedLines(), QStringLiteral("1=A1:60/50/10:B1:C1,2=A2:40/40/0::C2"));
    EXPECT_EQ(pendingSums(), QStringLiteral("A1:60/50/10:合格,A2:40/40/0:合格"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// A removed row leaves the rows after it their numbers: a row added then, by the line button
// or by Enter in the last cell, takes the number past the highest shown, so the note saves
// with every row.
class ARowAddedAfterARemovedOne : public InspectionNote,
                                  public ::testing::WithParamInterface<bool> {};

TEST_P(ARowAddedAfterARemovedOne, TakesTheNumberPastTheHighestAndTheNoteSaves)
{
    const bool byEnter = GetParam();
    enterNoteOfA1AndA2();
    grid().setActiveCell(1, Item);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmddelete")), Qt::LeftButton);
    ASSERT_EQ(grid().maxRows(), 1);
    ASSERT_EQ(grid().text(1, No), QStringLiteral("2"));
    if (byEnter) {
        grid().setActiveCell(grid().maxRows(), grid().maxCols());
        QTest::keyClick(&grid(), Qt::Key_Return);
    } else {
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    }
    ASSERT_EQ(grid().maxRows(), 2);
    EXPECT_EQ(grid().text(2, No), QStringLiteral("3"));
    typeLine(2, QStringLiteral("A1"), QStringLiteral("60"), QStringLiteral("60"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(storedLines(), QStringLiteral("2=A2:40/40/0::C2,3=A1:60/60/0::C1"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

INSTANTIATE_TEST_SUITE_P(Lines, ARowAddedAfterARemovedOne, ::testing::Values(false, true),
                         [](const auto &info) {
                             return std::string(info.param ? "ByEnter" : "ByTheLineButton");
                         });

// A new row whose number another workstation's line took while the note was modified here,
// before the save or while the save waits for the note's lines: the row takes the number past
// the highest of the note, and the note saves with every line, the other's with them.
TEST_F(InspectionNote, AModifyWhoseNewRowsNumberWasTakenMeanwhileTakesTheNext)
{
    const QString other = QStringLiteral(
        "insert into T_QItemi (F_ChkItemINo, F_No, F_WaitTestNo, F_PurNo, F_ItemNo, F_SendQty, "
        "F_AllowQty, F_QCheckerID) select F_ChkItemINo, '2', 500, 7, 'A2', 10, 10, 'C2' from "
        "T_QItemh");
    const struct {
        const char *when;
        bool whileSaving;
    } cases[] = {{"before the save", false}, {"while the save waits", true}};
    for (const auto &c : cases) {
        qe::test::clearTables({"T_QItemh", "T_QItemi"});
        execute(QStringLiteral("update T_WItemi set F_SendQtySum = 0, F_AllowQtySum = 0, "
                               "F_BadQtySum = 0, F_TestMode = ''"));
        saveNoteOfA1();
        click(Command::Update);
        qe::test::typeIntoCell(grid(), 1, Good, QStringLiteral("50"));
        qe::test::typeIntoCell(grid(), 1, BadCode, QStringLiteral("B1"));
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        ASSERT_EQ(grid().text(2, No), QStringLiteral("2")) << c.when;
        typeLine(2, QStringLiteral("A2"), QStringLiteral("40"), QStringLiteral("40"));
        messages.clear();
        if (c.whileSaving) {
            qe::test::whileAnotherCommits({other}, [&] { click(Command::Save); });
        } else {
            execute(other);
            click(Command::Save);
        }
        EXPECT_EQ(messages.texts(), QStringList()) << c.when;
        EXPECT_EQ(storedLines(),
                  QStringLiteral("1=A1:60/50/10:B1:C1,2=A2:10/10/0::C2,3=A2:40/40/0::C2"))
            << c.when;
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing) << c.when;
        close();
    }
}

// A note another workstation deleted while it was modified here stays deleted: the save
// writes none of its rows, stored or new, and the pending-inspection sums stay as the delete
// left them.
TEST_F(InspectionNote, AModifyOfANoteDeletedMeanwhileWritesNothing)
{
    saveNoteOfA1();
    ASSERT_EQ(storedLines(), QStringLiteral("1=A1:60/60/0::C1"));

    click(Command::Update);
    qe::test::typeIntoCell(grid(), 1, Good, QStringLiteral("50"));
    qe::test::typeIntoCell(grid(), 1, BadCode, QStringLiteral("B1"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    typeLine(2, QStringLiteral("A2"), QStringLiteral("40"), QStringLiteral("40"));
    // The other workstation's delete: the note, its line, and its pending line summed again.
    execute(QStringLiteral("delete from T_QItemi"));
    execute(QStringLiteral("delete from T_QItemh"));
    execute(QStringLiteral("update T_WItemi set F_SendQtySum = 0, F_AllowQtySum = 0, "
                           "F_BadQtySum = 0, F_TestMode = ''"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QItemi")), QStringLiteral("0"));
    EXPECT_EQ(pendingSums(), QStringLiteral("A1:0/0/0:,A2:0/0/0:"));
    // The inspector is told, and the window shows the notes as they stand.
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromUtf8("本单已被其他用户删除，本次操作没有完成！")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(grid().maxRows(), 0);
}

// The note's date shown in the workstation's short date form is the day a save stores: the
// day Add proposes, and a stored note's day when it is modified, under a form with a two-digit
// year too.
TEST_F(InspectionNote, TheDateShownInTheShortFormIsTheDayStored)
{
    const auto storedDay = [] {
        return scalarText(QStringLiteral("select date(F_ChkItemIDate) from T_QItemh order by "
                                         "F_ChkItemINo desc limit 1"));
    };
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        open();
        addForP1();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        typeLine(1, QStringLiteral("A1"), QStringLiteral("30"), QStringLiteral("30"));
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(storedDay(), scalarText(QStringLiteral("select curdate()"))) << "added";
        close();
        execute(QStringLiteral("update T_QItemh set F_ChkItemIDate = '2007-03-12'"));
        open();
        EXPECT_EQ(text("txtChkitemiDate"),
                  workstation.toString(QDate(2007, 3, 12), QLocale::ShortFormat));
        click(Command::Update);
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(storedDay(), QStringLiteral("2007-03-12")) << "modified";
        close();
    });
}

// A date box whose text is no date ends the save with the type-mismatch message and nothing
// is written; an empty box (no counter day was proposed) saves the note without a date.
TEST_F(InspectionNote, ADateBoxThatIsNoDateEndsTheSave)
{
    const struct {
        const char *date;
        const char *message;
        const char *storedNotes;
    } cases[] = {
        {"二月三十日", "类型不匹配", "0"},
        {"2027/13/45", "类型不匹配", "0"},
        {"", "", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date);
        execute(QStringLiteral("delete from T_QItemh"));
        execute(QStringLiteral("delete from T_QItemi"));
        open();
        addForP1();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        typeLine(1, QStringLiteral("A1"), QStringLiteral("30"), QStringLiteral("30"));
        window->setFieldText(QStringLiteral("txtChkitemiDate"), QString::fromUtf8(c.date));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.message));
        for (const qe::ui::Message &m : messages.messages())
            EXPECT_EQ(m.title, QStringLiteral("Quennick软件"));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QItemh")),
                  QString::fromLatin1(c.storedNotes));
        EXPECT_EQ(window->windowMode(), *c.message ? frame::WindowMode::Adding
                                                   : frame::WindowMode::Viewing);
        close();
    }
}

// Leaving the supplier box checks the supplier also on a note on view: one gone from the
// supplier master empties the box and the lines on screen, the stored note staying.
TEST_F(InspectionNote, LeavingTheSupplierBoxOfANoteOnViewChecksItsSupplier)
{
    saveNoteOfA1();
    auto *supplier = window->findChild<QLineEdit *>(QStringLiteral("txtProviderNo"));
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    qe::test::leave(*supplier);
    EXPECT_EQ(supplier->text(), QStringLiteral("P1"));
    EXPECT_EQ(grid().maxRows(), 1);
    execute(QStringLiteral("delete from T_CProvider where F_ProviderNo = 'P1'"));
    qe::test::leave(*supplier);
    EXPECT_EQ(supplier->text(), QString());
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(storedLines(), QStringLiteral("1=A1:60/60/0::C1"));
}

// The type stays as stored only while a note is modified: the next Add, after a save or a
// Cancel of the change, lets the clerk choose it again.
TEST_F(InspectionNote, AddAfterAModifyLetsTheTypeBeChosenAgain)
{
    saveNoteOfA1();
    auto *type = window->findChild<QComboBox *>(QStringLiteral("cboQType"));
    for (const Command end : {Command::Save, Command::Null}) {
        click(Command::Update);
        click(end);
        click(Command::Add);
        EXPECT_TRUE(type->isEnabled());
        EXPECT_FALSE(type->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(type->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(type->currentText(), QStringLiteral("采购入库"));
        click(Command::Null);
    }
}

// The pending line a stored line was inspected against is gone when the note is changed:
// the change is stored all the same, with no sums to give back.
TEST_F(InspectionNote, ModifyRewritesALineWhosePendingLineIsGone)
{
    saveNoteOfA1();
    ASSERT_EQ(storedLines(), QStringLiteral("1=A1:60/60/0::C1"));
    execute(QStringLiteral("delete from T_WItemi where F_ItemNo = 'A1'"));

    click(Command::Update);
    qe::test::typeIntoCell(grid(), 1, Good, QStringLiteral("50"));
    qe::test::typeIntoCell(grid(), 1, BadCode, QStringLiteral("B1"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(storedLines(), QStringLiteral("1=A1:60/50/10:B1:C1"));
    EXPECT_EQ(pendingSums(), QStringLiteral("A2:0/0/0:"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// What another workstation did to the stored lines while the note was modified here. A row is
// written over its stored line only while the line under the row's number is still the one the
// row was shown from; otherwise the save writes nothing, the inspector is told so, and the
// window shows the note as it is stored now.
struct LinesMeanwhile {
    const char *name;
    QList<const char *> statements;
    const char *storedAfter;
};

class AModifyAfterAnotherChange : public InspectionNote,
                                  public ::testing::WithParamInterface<LinesMeanwhile> {};

TEST_P(AModifyAfterAnotherChange, WritesARowOnlyOverTheLineItWasShownFrom)
{
    const LinesMeanwhile c = GetParam();
    saveNoteOfA1AndA2();
    ASSERT_EQ(storedLines(), QStringLiteral("1=A1:60/60/0::C1,2=A2:40/40/0::C2"));

    click(Command::Update);
    qe::test::typeIntoCell(grid(), 1, Good, QStringLiteral("50"));
    qe::test::typeIntoCell(grid(), 1, BadCode, QStringLiteral("B1"));
    qe::test::typeIntoCell(grid(), 2, Good, QStringLiteral("30"));
    qe::test::typeIntoCell(grid(), 2, BadCode, QStringLiteral("B1"));
    for (const char *sql : c.statements)
        execute(QString::fromUtf8(sql));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(storedLines().toStdString(), c.storedAfter);
    EXPECT_EQ(messages.texts(),
              c.statements.isEmpty()
                  ? QStringList()
                  : QStringList{QString::fromUtf8("本单的明细已被其他用户修改，本次操作没有完成，"
                                                  "请按本单现在的内容重新操作！")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(grid().maxRows(), storedLines().count(u',') + 1) << "the lines as stored";
}

INSTANTIATE_TEST_SUITE_P(
    Save, AModifyAfterAnotherChange,
    ::testing::Values(
        LinesMeanwhile{"TheFirstLineWentAndTheSecondMovedUp",
                       {"delete from T_QItemi where F_No = '1'",
                        "update T_QItemi set F_No = '1' where F_No = '2'"},
                       "1=A2:40/40/0::C2"},
        LinesMeanwhile{
            "TheSecondLineWent", {"delete from T_QItemi where F_No = '2'"}, "1=A1:60/60/0::C1"},
        LinesMeanwhile{"NothingChanged", {}, "1=A1:60/50/10:B1:C1,2=A2:40/30/10:B1:C2"}),
    [](const auto &info) { return std::string(info.param.name); });

// A modify rewrites only the stored lines whose rows were typed into: a line left as shown keeps
// what another workstation stored in it meanwhile.
TEST_F(InspectionNote, AModifyRewritesOnlyTheLinesTypedInto)
{
    saveNoteOfA1AndA2();
    ASSERT_EQ(storedLines(), QStringLiteral("1=A1:60/60/0::C1,2=A2:40/40/0::C2"));

    click(Command::Update);
    qe::test::typeIntoCell(grid(), 1, Good, QStringLiteral("50"));
    qe::test::typeIntoCell(grid(), 1, BadCode, QStringLiteral("B1"));
    execute(QStringLiteral("update T_QItemi set F_AllowQty = 35, F_BadQty = 5, F_BadNo = 'B1' "
                           "where F_No = '2'"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(storedLines().toStdString(), "1=A1:60/50/10:B1:C1,2=A2:40/35/5:B1:C2");
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// A judgement or inspector typed while modifying is copied down into the empty cells of the
// later loaded rows: those rows are changed as typed ones are, and the save stores the copies.
struct CopiedDown {
    const char *name;
    int col;
    const char *storedColumn;
    const char *typed;
    const char *stored;
};

class ACopyDownWhileModifying : public InspectionNote,
                                public ::testing::WithParamInterface<CopiedDown> {};

TEST_P(ACopyDownWhileModifying, IsStoredInTheLoadedLineItFilled)
{
    const CopiedDown &c = GetParam();
    saveNoteOfA1AndA2();
    const QString column = QString::fromLatin1(c.storedColumn);
    execute(QStringLiteral("update T_QItemi set %1 = '' where F_No = '2'").arg(column));
    window->TreeviewClick(); // the note as stored now
    click(Command::Update);
    ASSERT_EQ(grid().text(2, c.col), QString());
    qe::test::typeIntoCell(grid(), 1, c.col, QString::fromUtf8(c.typed));
    ASSERT_EQ(grid().text(2, c.col), QString::fromUtf8(c.typed));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select %1 from T_QItemi where F_No = '2'").arg(column)),
              QString::fromUtf8(c.stored));
}

INSTANTIATE_TEST_SUITE_P(Save, ACopyDownWhileModifying,
                         ::testing::Values(CopiedDown{"Inspector", Inspector, "F_QCheckerID",
                                                      "李", "C2"},
                                           CopiedDown{"Judgement", Verdict, "F_TestMode", "特采",
                                                      "特采"}),
                         [](const auto &info) { return std::string(info.param.name); });

// What the pending-line picker writes into a loaded line while modifying is that line's
// change, as what is typed: the save writes the line as shown, here with the judgement the first
// line's copied down into it, over what another workstation stored in it meanwhile.
TEST_F(InspectionNote, AModifyWritesALoadedLineThePickerWroteInto)
{
    auto &registry = shell::WindowRegistry::instance();
    const QString name = QStringLiteral("frmQueryWaitTestNo");
    if (!registry.has(name))
        registry.add(name, [] { return new stockapp::frmQueryWaitTestNo; });
    saveNoteOfA1AndA2();
    ASSERT_EQ(storedLines(), QStringLiteral("1=A1:60/60/0::C1,2=A2:40/40/0::C2"));

    click(Command::Update);
    Q_EMIT grid().buttonClicked(3, 2);
    QPointer<QWidget> picker = registry.openWindow(name);
    ASSERT_TRUE(picker);
    // The picker writes the ticked pending line into the row it was opened from, its judgement
    // emptied.
    grid().setText(2, Sent, QStringLiteral("40"));
    grid().setText(2, Verdict, QString());
    picker->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qe::test::typeIntoCell(grid(), 1, Verdict, QStringLiteral("特采"));
    ASSERT_EQ(grid().text(2, Verdict), QStringLiteral("特采"));
    execute(QStringLiteral("update T_QItemi set F_AllowQty = 35, F_BadQty = 5 where F_No = '2'"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(storedLines().toStdString(), "1=A1:60/60/0::C1,2=A2:40/40/0::C2");
}

// A line left as shown keeps its pending line's judgement as another workstation stored it
// meanwhile: the pending sums of every row are taken again, the judgement from the line stored.
TEST_F(InspectionNote, AModifyKeepsTheJudgementStoredMeanwhileInALineNotTypedInto)
{
    saveNoteOfA1AndA2();
    ASSERT_EQ(pendingSums(), QStringLiteral("A1:60/60/0:合格,A2:40/40/0:合格"));

    click(Command::Update);
    qe::test::typeIntoCell(grid(), 1, Good, QStringLiteral("50"));
    qe::test::typeIntoCell(grid(), 1, BadCode, QStringLiteral("B1"));
    execute(QStringLiteral("update T_QItemi set F_TestMode = '特采' where F_No = '2'"));
    execute(QStringLiteral("update T_WItemi set F_TestMode = '特采' where F_ItemNo = 'A2'"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(pendingSums(), QStringLiteral("A1:60/50/10:合格,A2:40/40/0:特采"));
}

TEST_F(InspectionNote, ANoteThatAStockInTookIsNeitherModifiedNorDeleted)
{
    execute(QStringLiteral("insert into T_QItemh (F_ChkItemINo, F_QType, F_DepartNo) values "
                           "(20240101001, 3, 'P1')"));
    execute(QStringLiteral("insert into T_QItemi (F_ChkItemINo, F_No, F_WaitTestNo, F_PurNo, "
                           "F_ItemNo, F_SendQty, F_AllowQty, F_ItemINo) values "
                           "(20240101001, '1', 500, 7, 'A1', 5, 5, 30)"));
    execute(QStringLiteral("insert into T_WInStocki (F_ItemINo, F_ChkItemINo, F_ItemNo) values "
                           "(30, 20240101001, 'A1')"));
    open();
    EXPECT_EQ(text("txtChkItemINo"), QStringLiteral("20240101001"));
    EXPECT_EQ(grid().text(1, 17), QStringLiteral("30"));
    for (Command c : {Command::Update, Command::Delete}) {
        messages.clear();
        click(c);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经引用，不能修改删除")});
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    }
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QItemi")), QStringLiteral("1"));
}

// A stock-in takes the note and commits while this change of it waits for the stock-in lines:
// the change is held against the stock-in and refused whole with the window's own message, so
// a note whose goods went into stock keeps its lines and sums.
TEST_F(InspectionNote, AChangeOfANoteStockedInMeanwhileIsRefused)
{
    enum class Change { Modify, DeleteLine, DeleteNote };
    open();
    for (const Change change : {Change::Modify, Change::DeleteLine, Change::DeleteNote}) {
        qe::test::clearTables({"T_QItemh", "T_QItemi", "T_WInStocki", "T_SItemNo"});
        execute(QStringLiteral("update T_WItemi set F_SendQtySum = 0, F_AllowQtySum = 0, "
                               "F_BadQtySum = 0, F_TestMode = ''"));
        addForP1();
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        typeLine(1, QStringLiteral("A1"), QStringLiteral("60"), QStringLiteral("60"));
        click(Command::Save);
        ASSERT_EQ(storedLines(), QStringLiteral("1=A1:60/60/0::C1"));
        const QString number = text("txtChkItemINo");
        if (change == Change::Modify) {
            click(Command::Update);
            qe::test::typeIntoCell(grid(), 1, Good, QStringLiteral("50"));
            qe::test::typeIntoCell(grid(), 1, BadCode, QStringLiteral("B1"));
        } else if (change == Change::DeleteLine) {
            QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                              grid().visualRect(grid().model()->index(0, Item - 1)).center());
        } else {
            window->tree().setFocus();
            QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                              window->tree().visualItemRect(window->tree().node(5)).center());
        }
        messages.clear();
        messages.answerNext(qe::ui::Answer::Ok);
        qe::test::whileAnotherCommits(
            {QStringLiteral("insert into T_WInStocki (F_ItemINo, F_No, F_ChkItemINo, F_ItemNo) "
                            "values (30, '1', %1, 'A1')")
                 .arg(number)},
            [&] { click(change == Change::Modify ? Command::Save : Command::Delete); });
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1),
                  QStringLiteral("已经引用，不能修改删除"))
            << int(change);
        EXPECT_EQ(storedLines(), QStringLiteral("1=A1:60/60/0::C1")) << int(change);
        EXPECT_EQ(pendingSums(), QStringLiteral("A1:60/60/0:合格,A2:0/0/0:")) << int(change);
        if (change == Change::Modify)
            click(Command::Null);
    }
}

TEST_F(InspectionNote, TheLocateDialogFindsStockedInLinesAndShowsTheirNote)
{
    execute(QStringLiteral("insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType, "
                           "F_DepartNo) values (20240101001, '2024-01-01', 3, 'P1'), "
                           "(20240101002, '2024-01-01', 3, 'P1')"));
    execute(QStringLiteral("insert into T_QItemi (F_ChkItemINo, F_No, F_WaitTestNo, F_PurNo, "
                           "F_ItemNo, F_SendQty, F_AllowQty, F_ItemINo) values "
                           "(20240101001, '1', 500, 7, 'A1', 5, 5, 30), "
                           "(20240101002, '1', 500, 7, 'A2', 4, 4, 0)"));
    qe::test::clearTables({"T_WInStockh"});
    execute(QStringLiteral("insert into T_WInStockh (F_ItemINo, F_InIType) values (30, 3)"));
    execute(QStringLiteral("insert into T_WInStocki (F_ItemINo, F_ChkItemINo, F_ItemNo, F_PurNo, "
                           "F_InQty) values (30, 20240101001, 'A1', 7, 5)"));
    auto &registry = shell::WindowRegistry::instance();
    if (!registry.has(QStringLiteral("frmQueryQItemNo")))
        registry.add(QStringLiteral("frmQueryQItemNo"),
                     [] { return new qualityapp::frmQueryQItemNo; });
    open();
    EXPECT_EQ(text("txtChkItemINo"), QStringLiteral("20240101002"));
    click(Command::Query);
    auto *dialog = qobject_cast<qualityapp::frmQueryQItemNo *>(
        registry.openWindow(QStringLiteral("frmQueryQItemNo")));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->queryType().currentText(), QStringLiteral("采购入库"));
    EXPECT_FALSE(dialog->box(QStringLiteral("TxtProdNo")).isEnabled());
    dialog->stockInState().setCurrentIndex(1); // 已入库
    QTest::mouseClick(&dialog->searchButton(), Qt::LeftButton);
    ASSERT_EQ(dialog->list().maxRows(), 1);
    // The line's note, the quantity its pending line waited with and what the stock-in took.
    EXPECT_EQ(dialog->list().text(1, 2), QStringLiteral("20240101001"));
    EXPECT_EQ(dialog->list().text(1, 11), QStringLiteral("100"));
    EXPECT_EQ(dialog->list().text(1, 13), QStringLiteral("5"));
    QTest::mouseClick(&dialog->okButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("20240101001"));
    EXPECT_EQ(grid().text(1, Item), QStringLiteral("A1"));
}

// A line's button opens the pending-line picker modal over the note, given the note's source
// kind and partner before it loads: its first showing heads and narrows its list for that kind,
// and once it has closed the note completes its lines.
TEST_F(InspectionNote, ThePendingLinePickerOpensModalOverTheNoteForItsKind)
{
    auto &registry = shell::WindowRegistry::instance();
    const QString name = QStringLiteral("frmQueryWaitTestNo");
    if (!registry.has(name))
        registry.add(name, [] { return new stockapp::frmQueryWaitTestNo; });
    open();
    addForP1();
    const struct {
        int type;
        const char *heading;
        bool batchHidden;
    } cases[] = {{1, "自制单号", false}, {2, "外发单号", false}, {3, "采购单号", true}};
    for (const auto &c : cases) {
        window->chooseType(c.type);
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        Q_EMIT grid().buttonClicked(3, 1);
        QPointer<stockapp::frmQueryWaitTestNo> picker =
            qobject_cast<stockapp::frmQueryWaitTestNo *>(registry.openWindow(name));
        ASSERT_TRUE(picker) << c.type;
        EXPECT_TRUE(picker->isVisible()) << c.type;
        EXPECT_EQ(picker->windowModality(), Qt::WindowModal) << c.type;
        EXPECT_EQ(picker->window(), picker.data()) << "a dialog of its own over the note";
        EXPECT_EQ(picker->gridWaitTest().text(0, 3), QString::fromUtf8(c.heading)) << c.type;
        EXPECT_EQ(picker->gridWaitTest().isColumnHidden(4 - 1), c.batchHidden) << c.type;
        grid().setText(1, Item, QStringLiteral("A1"));
        picker->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(picker.isNull()) << c.type;
        EXPECT_EQ(grid().text(1, Name), QStringLiteral("螺丝")) << "the lines completed";
    }
}

TEST_F(InspectionNote, PrintShowsAndHidesThePanelOfTheFourReports)
{
    open();
    EXPECT_FALSE(window->reportPanel().isVisible());
    click(Command::Print);
    EXPECT_TRUE(window->reportPanel().isVisible());
    QTest::mouseClick(&window->reportButton(1), Qt::LeftButton);
    EXPECT_FALSE(window->reportPanel().isVisible());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
}

// A note of the own production shows the first department entry whose code, the entry's text
// before its first "-" trimmed, equals the stored code: an entry written with blanks is found
// by the code without them, and a stored code with blanks finds no entry.
TEST_F(InspectionNote, ANoteShowsTheDepartmentWhoseTrimmedCodeEqualsTheStoredOne)
{
    execute(QStringLiteral("insert into T_SDepartment values ('D2 ', '装配部'), (' D3', '包装部'), "
                           "('D4', '喷涂部')"));
    const struct {
        const char *stored;
        const char *shown;
    } cases[] = {{"D1", "D1-生产部"},
                 {"D2", "D2 -装配部"},
                 {"D2 ", ""},
                 {" D3", ""},
                 {"D3", " D3-包装部"}};
    double number = 20070312001;
    for (const auto &c : cases)
        execute(QStringLiteral("insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType, "
                               "F_DepartNo) values (%1, '2007-03-12', 1, '%2')")
                    .arg(QString::number(number++, 'f', 0), QString::fromUtf8(c.stored)));
    open();
    number = 20070312001;
    for (const auto &c : cases) {
        const QString note = QString::number(number++, 'f', 0);
        ASSERT_TRUE(window->openDocument(note)) << note.toStdString();
        EXPECT_EQ(text("txtChkItemINo"), note);
        EXPECT_EQ(window->findChild<QComboBox *>(QStringLiteral("cboDepartNo"))->currentText(),
                  QString::fromUtf8(c.shown))
            << "stored '" << c.stored << "'";
    }
}

} // namespace
