#include "app/shell/WindowRegistry.h"
#include "app/warehouse/FrmABatchOutput.h"
#include "app/warehouse/FrmQueryWScrap.h"
#include "app/warehouse/frmWScrap.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/Workstations.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <functional>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalarText;
using stockapp::frmWScrap;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

class ScrapNoteWindow : public qe::test::DocumentWindowTest<frmWScrap> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"t_wscraph", "t_wscrapi", "T_WStockQtyi", "T_WStockQtyh", "T_EItem",
                               "T_WPlace", "T_SModule", "T_SRight", "T_SLog", "T_SDepartment",
                               "T_SUser", "T_SItemNo", "T_SCurrency", "t_ibt1", "t_oibt"});
        qe::test::grantWindow(u"Wap018"_s, u"仓库报废单"_s, u"frmWScrap"_s,
                              {u"F_AddRight"_s, u"F_PrintRight"_s});
        qe::test::signInAsZhang();
        execute(u"insert into T_SDepartment values ('D1', '生产部')"_s);
        execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) "
                "values ('A1', '螺丝', 'M3', '个')"_s);
        execute(u"insert into T_WPlace values ('P1', '一号仓')"_s);
        execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_StockPrice, "
                "F_CurrencyID) values ('A1', 'P1', 8, 2.5, 'RMB')"_s);
        execute(u"insert into T_WStockQtyh (F_ItemNo, F_NoPoStockQty) values ('A1', 3)"_s);
        execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyWhetherNational) "
                "values ('RMB', 1)"_s);
    }
    // Starts a note of department 生产部 scrapping qty of A1 at 一号仓.
    void addLine(const QString &qty)
    {
        click(Command::Add);
        qobject_cast<QComboBox *>(window->field(u"CboDepartmentNo"_s))->setEditText(u"生产部"_s);
        QTest::mouseClick(window->lineButton(u"cmdAddDetail"_s), Qt::LeftButton);
        qe::test::typeIntoCell(window->grid(), 1, 1, u"A1"_s);
        qe::test::typeIntoCell(window->grid(), 1, 6, u"一号仓"_s);
        qe::test::typeIntoCell(window->grid(), 1, 7, qty);
    }
    static QString stock()
    {
        return scalarText(u"select concat((select F_StockQty from T_WStockQtyi) + 0, '/', "
                          "(select F_NoPoStockQty from T_WStockQtyh) + 0)"_s);
    }
};

TEST_F(ScrapNoteWindow, SaveTakesTheStockOffAndStampsTheCost)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), u"无报废单存在"_s);
    addLine(u"9"_s);
    EXPECT_EQ(messages.texts().value(0),
              u"输入数量大于该储位上的数量！!,该储位上可以报废的最大数量为：8"_s);
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, 7, u"5"_s);
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Save);
    EXPECT_EQ(scalarText(u"select count(*) from t_wscraph"_s), u"0"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(messages.texts().size(), 2) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stock(), u"3/0"_s);
    const qint64 number = qe::test::firstOfToday();
    EXPECT_EQ(scalarText(u"select concat(F_ScrapNo, F_DepartNo, F_Tabler) from t_wscraph"_s),
              u"%1D1zhang"_s.arg(number));
    EXPECT_EQ(scalarText(u"select concat(F_ItemNo, F_PlaceID, F_ScrapQty + 0, ' ', "
                         "F_StockPrice + 0, F_StockCurrency) from t_wscrapi"_s),
              u"A1P15 2.5RMB"_s);
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
    EXPECT_EQ(window->grid().text(1, 6), u"一号仓"_s);
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the note, its line and the stock it takes go under today's next
// number, the clerk is told as by the look at today's highest, and the note is shown saved.
TEST_F(ScrapNoteWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    addLine(u"5"_s);
    const qint64 number = qe::test::firstOfToday();
    ASSERT_EQ(window->fieldText(u"txtScrapNo"_s), QString::number(number));
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::whileAnotherCommits({u"insert into t_wscraph (F_ScrapNo, F_ScrapDate, F_Tabler) "
                                   "values (%1, curdate(), 'li')"_s.arg(number)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts().value(1),
              u"生成的报废单号已存在，系统自动处理报废单号为%1"_s.arg(number + 1));
    EXPECT_EQ(scalarText(u"select group_concat(F_ScrapNo, F_Tabler order by F_ScrapNo) from "
                         "t_wscraph"_s),
              u"%1li,%2zhang"_s.arg(number).arg(number + 1));
    EXPECT_EQ(scalarText(u"select group_concat(F_ScrapNo, F_ItemNo) from t_wscrapi"_s),
              u"%1A1"_s.arg(number + 1));
    EXPECT_EQ(stock(), u"3/0"_s);
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number + 1));
    EXPECT_EQ(window->fieldText(u"txtScrapNo"_s), QString::number(number + 1));
}

// Another workstation takes A1 out of place P1 and commits while the save waits for the place's
// stock row: the note is held against the stock as it stands then, and a line the place no
// longer covers refuses the whole note with what the place can still give.
TEST_F(ScrapNoteWindow, TheSaveHoldsItsLineAgainstThePlaceAsItStandsNow)
{
    const struct {
        int left;
        bool saved;
    } cases[] = {{6, true}, {3, false}};
    open();
    for (const auto &c : cases) {
        execute(u"delete from t_wscraph"_s);
        execute(u"delete from t_wscrapi"_s);
        execute(u"update T_WStockQtyi set F_StockQty = 8"_s);
        addLine(u"5"_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        qe::test::whileAnotherCommits(
            {u"update T_WStockQtyi set F_StockQty = %1 where F_ItemNo = 'A1'"_s.arg(c.left)},
            [&] { click(Command::Save); });
        EXPECT_EQ(messages.texts().value(1),
                  c.saved ? QString()
                          : u"输入数量大于该储位上的数量！!,该储位上可以报废的最大数量为：%1"_s.arg(
                                c.left))
            << c.left;
        EXPECT_EQ(scalarText(u"select concat((select count(*) from t_wscraph), '|', "
                             "(select F_StockQty + 0 from T_WStockQtyi))"_s),
                  u"%1|%2"_s.arg(c.saved ? 1 : 0).arg(c.saved ? c.left - 5 : c.left))
            << c.left;
        if (!c.saved)
            click(Command::Null);
    }
}

// A scrap quantity that is no finite number is refused as no number, and its cell emptied.
TEST_F(ScrapNoteWindow, AQuantityThatIsNoNumberIsRefused)
{
    open();
    for (const char *typed : {"x", "nan", "inf"}) {
        messages.clear();
        addLine(QString::fromLatin1(typed));
        EXPECT_EQ(messages.texts(), QStringList{u"报废数量必须是数值型,请重填"_s}) << typed;
        EXPECT_EQ(window->grid().text(1, 7), QString()) << typed;
        click(Command::Null);
    }
}

// A place is taken by its name as typed: the place's whole stock fills the quantity, while a name
// typed with blanks before it names no place and is refused, so the save cannot meet a line
// whose place it does not find.
TEST_F(ScrapNoteWindow, APlaceIsTakenByItsNameAsTyped)
{
    const struct {
        QString typed;
        QStringList messages;
        QString place; // the place cell afterwards
        QString qty;   // the quantity cell afterwards
    } cases[] = {
        {u"一号仓"_s, {}, u"一号仓"_s, u"8"_s},
        {u" 一号仓"_s,
         {u"该储位上无该物料存在或输入储位不正确！，请从下拉列表选择或重新输入储位！!"_s},
         {},
         {}},
    };
    open();
    for (const auto &c : cases) {
        click(Command::Add);
        QTest::mouseClick(window->lineButton(u"cmdAddDetail"_s), Qt::LeftButton);
        auto &g = window->grid();
        qe::test::typeIntoCell(g, 1, 1, u"A1"_s);
        messages.clear();
        qe::test::typeIntoCell(g, 1, 6, c.typed);
        EXPECT_EQ(messages.texts(), c.messages) << c.typed.toStdString();
        EXPECT_EQ(g.text(1, 6), c.place) << c.typed.toStdString();
        EXPECT_EQ(g.text(1, 7), c.qty) << c.typed.toStdString();
        click(Command::Null);
    }
}

// An item refused as it is typed leaves its row empty of it and the cursor on its cell, for the
// clerk to type another.
TEST_F(ScrapNoteWindow, ARefusedItemKeepsTheCursorOnItsCell)
{
    const struct {
        QString typed;
        QString message;
        QString name; // what the row's name column shows afterwards
    } cases[] = {{u"A1"_s, u"该物料编号已存在，请重新添加！"_s, u"旧品名"_s},
                 // the note's lines know an item in whatever letters it is typed
                 {u"a1"_s, u"该物料编号已存在，请重新添加！"_s, u"旧品名"_s},
                 {u"A1 "_s, u"该物料编号已存在，请重新添加！"_s, u"旧品名"_s},
                 {u"Ａ1"_s, u"该物料编号已存在，请重新添加！"_s, u"旧品名"_s},
                 {u"Z9"_s, u"物料编号不正确，请重新填写!"_s, {}}};
    open();
    for (const auto &c : cases) {
        addLine(u"1"_s);
        QTest::mouseClick(window->lineButton(u"cmdAddDetail"_s), Qt::LeftButton);
        auto &g = window->grid();
        g.setText(2, 3, u"旧品名"_s);
        messages.clear();
        const std::string typed = c.typed.toStdString();
        qe::test::typeIntoCell(g, 2, 1, c.typed);
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << typed;
        EXPECT_EQ(g.text(2, 1), QString()) << typed;
        EXPECT_EQ(g.text(2, 3), c.name) << typed;
        EXPECT_EQ(u"%1,%2"_s.arg(g.activeRow()).arg(g.activeCol()), u"2,1"_s) << typed;
        EXPECT_TRUE(g.hasFocus() || g.isAncestorOf(QApplication::focusWidget())) << typed;
        click(Command::Null);
    }
}

TEST_F(ScrapNoteWindow, EnterInTheLastCellAppendsALineOnceItIsComplete)
{
    const struct {
        int empty; // the cell left empty, 0 none
        QString message;
    } cases[] = {{1, u"物料编号不能为空，请填写!"_s},
                 {6, u"储位不能为空，请填写!"_s},
                 {7, u"报废数量不能为空，请填写!"_s},
                 {0, {}}};
    open();
    for (const auto &c : cases) {
        click(Command::Add);
        QTest::mouseClick(window->lineButton(u"cmdAddDetail"_s), Qt::LeftButton);
        auto &g = window->grid();
        for (const auto &[col, text] : {std::pair{1, u"A1"_s}, std::pair{6, u"一号仓"_s},
                                        std::pair{7, u"1"_s}})
            g.setText(1, col, col == c.empty ? QString() : text);
        messages.clear();
        g.setActiveCell(1, g.maxCols());
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(messages.texts().value(0), c.message) << c.empty;
        EXPECT_EQ(g.maxRows(), c.empty ? 1 : 2) << c.empty;
        EXPECT_EQ(g.activeRow(), c.empty ? 1 : 2) << c.empty;
        EXPECT_EQ(g.activeCol(), c.empty ? c.empty : 1) << c.empty;
        click(Command::Null);
    }
}

// The header fields lock when the window opens and at Cancel; a save and a tree click leave
// them as the step before left them.
TEST_F(ScrapNoteWindow, TheHeaderLocksAtOpeningAndCancelOnly)
{
    const auto reasonLocked = [this] {
        return qobject_cast<QLineEdit *>(window->field(u"txtRemark"_s))->isReadOnly();
    };
    open();
    EXPECT_TRUE(reasonLocked()) << "opened";
    const struct {
        const char *step;
        std::function<void()> run;
        bool locked;
    } steps[] = {
        {"added", [&] { addLine(u"1"_s); }, false},
        {"saved",
         [&] {
             messages.answerNext(qe::ui::Answer::Yes);
             click(Command::Save);
         },
         false},
        {"note chosen in the tree", [&] { window->TreeviewClick(); }, false},
        {"added and cancelled",
         [&] {
             click(Command::Add);
             click(Command::Null);
         },
         true},
        {"note chosen after Cancel", [&] { window->TreeviewClick(); }, true},
    };
    for (const auto &s : steps) {
        s.run();
        EXPECT_EQ(reasonLocked(), s.locked) << s.step;
    }
    EXPECT_EQ(scalarText(u"select count(*) from t_wscraph"_s), u"1"_s);
}

// Enter in the last cell of a viewed note's last line appends an empty line, as while adding;
// nothing of it is stored.
TEST_F(ScrapNoteWindow, EnterAtTheEndOfAViewedNoteAppendsALineThatIsNotStored)
{
    open();
    addLine(u"1"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    messages.clear();
    g.setActiveCell(1, g.maxCols());
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.text(2, 1), QString());
    EXPECT_EQ(scalarText(u"select count(*) from t_wscrapi"_s), u"1"_s);
    window->TreeviewClick();
    EXPECT_EQ(g.maxRows(), 1);
}

// The heading above the tree names the warehouse's scrap note; leaving the reason, the header's
// last field, takes the cursor to the first cell of the lines.
// Leaving the scrapper field checks its login name in every mode, an empty one included.
TEST_F(ScrapNoteWindow, LeavingTheScrapperChecksItInEveryMode)
{
    open();
    for (bool adding : {false, true}) {
        SCOPED_TRACE(adding);
        if (adding)
            click(Command::Add);
        QWidget &scrapper = *window->field(u"txtScraper"_s);
        window->setFieldText(u"txtScraper"_s, {});
        messages.clear();
        qe::test::leave(scrapper);
        EXPECT_EQ(messages.texts(), QStringList{u"报废人不存在，请重新输入！"_s});
    }
}

TEST_F(ScrapNoteWindow, TheHeadingNamesTheNoteAndTheReasonLeadsToTheLines)
{
    open();
    EXPECT_EQ(window->findChild<QPushButton *>(u"cmdMain"_s)->text(), u"仓库报废单"_s);
    addLine(u"1"_s);
    auto &g = window->grid();
    g.setActiveCell(1, 7);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(window->field(u"txtRemark"_s), &out);
    EXPECT_EQ(u"%1,%2"_s.arg(g.activeRow()).arg(g.activeCol()), u"1,1"_s);
}

TEST_F(ScrapNoteWindow, SaveRefusesANoteWithoutLinesOrDepartment)
{
    open();
    click(Command::Add);
    click(Command::Save);
    qobject_cast<QComboBox *>(window->field(u"CboDepartmentNo"_s))->setEditText({});
    QTest::mouseClick(window->lineButton(u"cmdAddDetail"_s), Qt::LeftButton);
    window->grid().setText(1, 1, u"A1"_s);
    window->grid().setText(1, 6, u"一号仓"_s);
    window->grid().setText(1, 7, u"1"_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), (QStringList{u"该仓库报废单没有具体明细存在，不能保存，请添加明细"_s,
                                             u"报废单号、报废人、部门编号不能为空，请填写！"_s}));
    EXPECT_EQ(stock(), u"8/3"_s);
}

// A note is not written without its date: a scrap date that is no date stops the save with
// the conversion error and writes nothing, the note staying as typed.
TEST_F(ScrapNoteWindow, AScrapDateThatIsNoDateWritesNothing)
{
    open();
    addLine(u"5"_s);
    for (const char *date : {"abc", ""}) {
        SCOPED_TRACE(date);
        window->setFieldText(u"txtScrapDate"_s, QString::fromLatin1(date));
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(messages.messages().first().title, u"Quennick软件"_s);
        EXPECT_EQ(scalarText(u"select count(*) from t_wscraph"_s), u"0"_s);
        EXPECT_EQ(stock(), u"8/3"_s);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    }
}

// The scrap date shows in the workstation's short date form, proposed at Add from the server's
// day and shown so again with the saved note, which keeps that day.
TEST_F(ScrapNoteWindow, TheScrapDateShowsInTheWorkstationsShortForm)
{
    const QDate today = QDate::fromString(scalarText(u"select curdate()"_s), Qt::ISODate);
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        qe::test::clearTables({"t_wscraph", "t_wscrapi", "T_SItemNo"});
        open();
        addLine(u"1"_s);
        const QString shown = workstation.toString(today, QLocale::ShortFormat);
        EXPECT_EQ(window->fieldText(u"txtScrapDate"_s), shown);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_EQ(scalarText(u"select date(F_ScrapDate) = curdate() from t_wscraph"_s), u"1"_s)
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->fieldText(u"txtScrapDate"_s), shown);
        close();
    });
}

// Cancel without any saved note leaves an empty window; a saved note offers neither Modify nor
// Delete, whatever the user's rights.
TEST_F(ScrapNoteWindow, CancelWithoutNotesEmptiesAndASavedNoteIsFinal)
{
    execute(u"update T_SRight set F_ModifyRight = 1, F_DeleteRight = 1"_s);
    open();
    // Opened without notes: no department either.
    EXPECT_EQ(qobject_cast<QComboBox *>(window->field(u"CboDepartmentNo"_s))->currentText(),
              QString());
    addLine(u"1"_s);
    click(Command::Null);
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(qobject_cast<QComboBox *>(window->field(u"CboDepartmentNo"_s))->currentText(),
              QString());
    EXPECT_EQ(window->tree().node(1)->text(0), u"无报废单存在"_s);
    addLine(u"1"_s);
    click(Command::Save);
    EXPECT_EQ(usable(), u"AP"_s);
}

// Cancel shows the newest note; one stored without lines goes with its day counter, and the
// note before it is shown.
TEST_F(ScrapNoteWindow, CancelTakesAwayTheNewestNoteLeftWithoutLines)
{
    open();
    addLine(u"5"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    const qint64 number = qe::test::firstOfToday();
    ASSERT_EQ(scalarText(u"select group_concat(F_ScrapNo) from t_wscraph"_s),
              QString::number(number));
    qe::test::storeHeaderWithoutLines(u"t_wscraph"_s, u"F_ScrapNo"_s, number, number + 1,
                                      u"t_wscraph"_s);
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(scalarText(u"select concat((select group_concat(F_ScrapNo) from t_wscraph), '|', "
                         "(select F_No from T_SItemNo where F_TableName = 't_wscraph'))"_s),
              u"%1|%1"_s.arg(number))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->fieldText(u"txtScrapNo"_s), QString::number(number));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

// Cancel's removal of the newest note left without lines looks for its lines again, under
// lock: a line another workstation stores under it meanwhile keeps the note with the line,
// shown as it stands; a line stored under an older note leaves the lineless one to go.
TEST_F(ScrapNoteWindow, CancelKeepsALinelessNoteThatAnotherWorkstationGivesALine)
{
    struct Case {
        const char *name;
        qint64 lineUnder; // the note the other workstation stores a line under
        bool kept;        // the lineless note stays, shown with that line
    };
    open();
    addLine(u"5"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    const qint64 saved = qe::test::firstOfToday();
    const Case cases[] = {
        {"a line under the older note", saved, false},
        {"a line under the lineless note", saved + 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::storeHeaderWithoutLines(u"t_wscraph"_s, u"F_ScrapNo"_s, saved, saved + 1,
                                          u"t_wscraph"_s);
        click(Command::Add);
        qe::test::whileAnotherCommits(
            {u"insert into t_wscrapi (F_ScrapNo, F_ItemNo, F_ScrapQty) values (%1, 'X', 1)"_s.arg(
                c.lineUnder)},
            [&] { click(Command::Null); });
        EXPECT_EQ(scalarText(u"select group_concat(F_ScrapNo order by F_ScrapNo) from t_wscraph"_s),
                  c.kept ? u"%1,%2"_s.arg(saved).arg(saved + 1) : QString::number(saved))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(u"select count(*) from t_wscrapi where F_ScrapNo = %1 and "
                             "F_ItemNo = 'X'"_s.arg(c.lineUnder)),
                  u"1"_s);
        EXPECT_EQ(window->fieldText(u"txtScrapNo"_s),
                  QString::number(c.kept ? saved + 1 : saved));
        if (c.kept) {
            EXPECT_EQ(window->grid().maxRows(), 1);
        }
    }
}

// A note node whose note another workstation removed since the tree was filled shows nothing
// new: the note on show stays, with its lines.
TEST_F(ScrapNoteWindow, ANoteNodeWhoseNoteIsGoneLeavesTheShownNote)
{
    execute(u"insert into t_wscraph (F_ScrapNo, F_ScrapDate, F_DepartNo, F_Tabler) values "
            "(20240305001, '2024-03-05', 'D1', 'zhang'), (20240306001, '2024-03-06', 'D1', 'li')"_s);
    execute(u"insert into t_wscrapi (F_ScrapNo, F_ItemNo, F_PlaceID, F_ScrapQty) values "
            "(20240306001, 'A1', 'P1', 2)"_s);
    open();
    ASSERT_EQ(window->fieldText(u"txtScrapNo"_s), u"20240306001"_s);
    execute(u"delete from t_wscraph where F_ScrapNo = 20240305001"_s);
    const auto nodes = window->tree().findItems(u"20240305001"_s, Qt::MatchRecursive);
    ASSERT_EQ(nodes.size(), 1);
    window->tree().selectNode(nodes.first());
    window->TreeviewClick();
    EXPECT_EQ((QStringList{} << window->fieldText(u"txtScrapNo"_s)
                             << window->fieldText(u"txtScraper"_s)
                             << window->fieldText(u"CboDepartmentNo"_s)
                             << window->grid().text(1, 1))
                  .join(u'|'),
              u"20240306001|li|生产部|A1"_s);
}

// Print opens the scrap notes' print window with both ends of its range empty, also beside a
// note shown here: it prints every note until a range is typed.
TEST_F(ScrapNoteWindow, PrintOpensThePrintWindowWithAnEmptyRange)
{
    qe::test::grantWindow(u"Wrp015"_s, u"仓库报废单打印"_s, u"FrmQueryWScrap"_s,
                          {u"F_PrintRight"_s});
    shell::WindowRegistry::instance().add(u"FrmQueryWScrap"_s,
                                          [] { return new stockapp::FrmQueryWScrap; });
    open();
    addLine(u"1"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    ASSERT_FALSE(window->fieldText(u"txtScrapNo"_s).isEmpty());
    messages.clear();
    click(Command::Print);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    auto *print = qobject_cast<frame::PrintParameterWindow *>(
        shell::WindowRegistry::instance().openWindow(u"FrmQueryWScrap"_s));
    ASSERT_TRUE(print);
    EXPECT_TRUE(print->isVisible());
    EXPECT_EQ(print->txtProdStat().text(), QString());
    EXPECT_EQ(print->txtProdEnd().text(), QString());
    print->close();
}

// The Add and Print rights are those read when the window opened: a right taken away while it
// is open takes effect at the next opening, not at the next toolbar change.
TEST_F(ScrapNoteWindow, TheRightsAreReadOnceWhenTheWindowOpens)
{
    open();
    EXPECT_EQ(usable(), u"AP"_s);
    execute(u"update T_SRight set F_AddRight = 0, F_PrintRight = 0"_s);
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(usable(), u"AP"_s);
    close();
    open();
    EXPECT_EQ(usable(), QString());
}

// Leaving the department: a name found passes, a name not found is emptied with the message, and
// a look-up that fails shows only the server's error and keeps the typed name.
TEST_F(ScrapNoteWindow, OnlyADepartmentNotFoundIsEmptied)
{
    open();
    click(Command::Add);
    auto *combo = qobject_cast<QComboBox *>(window->field(u"CboDepartmentNo"_s));
    const struct {
        const char *typed;
        bool tableAway;
        const char *message;
        const char *kept;
    } cases[] = {{"生产部", false, "", "生产部"},
                 {"财务部", false, "输入部门不存在，请重新输入或选取！", ""},
                 {"生产部", true, "doesn't exist", "生产部"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed + std::string(c.tableAway ? " away" : ""));
        combo->setEditText(QString::fromUtf8(c.typed));
        messages.clear();
        if (c.tableAway)
            execute(u"rename table T_SDepartment to w_away"_s);
        qe::test::leave(*combo);
        if (c.tableAway)
            execute(u"rename table w_away to T_SDepartment"_s);
        const QString message = QString::fromUtf8(c.message);
        if (message.isEmpty())
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        else {
            ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
            EXPECT_TRUE(messages.texts().first().contains(message))
                << messages.texts().first().toStdString();
        }
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.kept));
    }
}

TEST_F(ScrapNoteWindow, ABatchKeptItemIsWrittenOffWithItsPickedBatch)
{
    if (!shell::WindowRegistry::instance().has(u"FrmABatchOutput"_s))
        shell::WindowRegistry::instance().add(u"FrmABatchOutput"_s,
                                              [] { return new stockapp::FrmABatchOutput; });
    execute(u"update T_EItem set F_ItemBtch = 2"_s);
    execute(u"insert into t_oibt (F_SysSerial, F_BatchId, F_ItemCode, F_WhsCode, F_WhsName, "
            "F_Quantity, F_Status) values (31, 'B31', 'A1', 'P1', '一号仓', 10, 1)"_s);
    open();
    addLine(u"5"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"有序列号批次物料,选择数量与需求不符，请核对"_s});
    EXPECT_EQ(scalarText(u"select count(*) from t_wscraph"_s), u"0"_s);

    QTest::mouseClick(window->findChild<QPushButton *>(u"cmdBarCode"_s), Qt::LeftButton);
    auto *picker = qobject_cast<stockapp::FrmABatchOutput *>(
        shell::WindowRegistry::instance().window(u"FrmABatchOutput"_s));
    ASSERT_TRUE(picker && picker->isVisible());
    ASSERT_EQ(picker->gridOibt().maxRows(), 1);
    EXPECT_EQ(picker->gridOibt().text(1, 6), u"5"_s);
    picker->gridOibt().setActiveCell(1, 1);
    picker->lineClicked(1);
    ASSERT_EQ(picker->gridBcprint().maxRows(), 1);
    qe::test::typeIntoCell(picker->gridBcprint(), 1, 13, u"5"_s);
    picker->take();
    ASSERT_TRUE(picker->CommitSelection());
    picker->close();

    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(stock(), u"3/0"_s);
    EXPECT_EQ(scalarText(u"select concat(F_BaseEntry, ':', F_BaseNum, ':', F_BaseLinNum, ':', "
                         "F_Quantity + 0, ':', F_Direction) from t_ibt1"_s),
              u"frmWScrap:%1:1:5:-1"_s.arg(qe::test::firstOfToday()));
    EXPECT_EQ(scalarText(u"select concat(F_Quantity + 0, ':', F_Status) from t_oibt"_s), u"5:1"_s);
}

// The picker writes the scrap date into every serial it takes: a date that is no date stops
// the serial button with the conversion error, and no picker opens.
TEST_F(ScrapNoteWindow, AScrapDateThatIsNoDateOpensNoPicker)
{
    if (!shell::WindowRegistry::instance().has(u"FrmABatchOutput"_s))
        shell::WindowRegistry::instance().add(u"FrmABatchOutput"_s,
                                              [] { return new stockapp::FrmABatchOutput; });
    execute(u"update T_EItem set F_ItemBtch = 2"_s);
    open();
    addLine(u"5"_s);
    window->setFieldText(u"txtScrapDate"_s, u"abc"_s);
    messages.clear();
    QTest::mouseClick(window->findChild<QPushButton *>(u"cmdBarCode"_s), Qt::LeftButton);
    ASSERT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(messages.messages().first().title, u"Quennick软件"_s);
    const QWidget *picker = shell::WindowRegistry::instance().window(u"FrmABatchOutput"_s);
    EXPECT_FALSE(picker && picker->isVisible());
}

} // namespace
