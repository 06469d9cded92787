/*
 * Drives the production return window through whole clerk sessions and compares what it says,
 * shows and stores. A session opens the window, enters a header and lines through toolbar
 * commands, grid typing and emitted signals, saves, and then reads the database back with plain
 * SQL. The shared fixture empties the tables, grants the rights and signs a user in, and two
 * parameterised fixtures build on it for conflicts with other workstations. SQL run from the test
 * plays the other workstation, either between two steps or while a save or delete is under way.
 * Most expectations come in pairs: the messages told, and the rows left in the header, line and
 * counter tables.
 */
#include "app/common/frmGetCProviderNo.h"
#include "app/production/frmCaixie.h"
#include "app/production/frmMProdOut.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/GridTyping.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>

using prodapp::frmMProdOut;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using toolbar::Command;

namespace {

// Common ground of the tests here. The window, the recorded messages and the calls that open,
// click and close come from the base class; this class adds the master data, an entry helper and a
// one-string view of the stored lines.
class ReturnWindow : public qe::test::DocumentWindowTest<frmMProdOut> {
protected:
    void SetUp() override
    {
        // Runs first, so that whatever the base prepares is in place before the tables are
        // touched.
        DocumentWindowTest::SetUp();
        // Rows would otherwise survive from one test to the next. The rights, module and user
        // tables are in the list too, so the grant and the sign-in have to follow the clearing.
        qe::test::clearTables({"T_WProdOuth", "T_WProdOuti", "T_SItemNo", "T_MMakePlanh",
                               "T_MMakePlani", "T_POrder", "T_EItem", "T_SDepartment", "T_SModule",
                               "T_SRight", "T_SLog", "T_SUser"});
        // The expectations on usable() rest on these four rights: "AMDP" with a note on screen,
        // "AP" when there is none to modify or delete.
        qe::test::grantWindow(QStringLiteral("Map004"), QStringLiteral("退料单"),
                              QStringLiteral("frmMProdOut"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_PrintRight")});
        qe::test::signInAsZhang();
        // The registry is one instance for the whole process and outlives a single test, so the
        // picker is registered once and later set-ups skip it.
        if (!shell::WindowRegistry::instance().has(QStringLiteral("frmCaixie")))
            shell::WindowRegistry::instance().add(QStringLiteral("frmCaixie"),
                                                  [] { return new prodapp::frmCaixie; });
        // The single department, so index 0 of the department box is D1 in the helper below.
        execute(QStringLiteral("insert into T_SDepartment values ('D1', '装配部')"));
        // Two items are enough to tell lines apart; the name of M1 is read back from the grid when
        // its number has been typed.
        execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) "
                               "values ('M1', '线圈', 'A', '个'), ('M2', '外壳', 'B', '个')"));
        // 501 is the one batch that exists. A line may name it or leave the batch empty, while 999
        // is refused as unknown.
        execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_ItemNo, F_OrderMode) values "
                               "(501, 'P1', '自制加工')"));
    }
    // A new production return of department D1 with its lines (item, batch, quantity).
    void addProduction(const QList<QStringList> &lines)
    {
        // The order matters: a change of kind empties the grid, so the kind is settled before a
        // line is typed. With an empty list just the header is begun, which the disassembly tests
        // use.
        click(Command::Add);
        window->kind().setCurrentIndex(0);
        // QComboBox emits activated() for a user's choice and not for setCurrentIndex(), so the
        // signal is sent by hand to make the window's handler run.
        Q_EMIT window->kind().activated(0);
        window->departments().setCurrentIndex(0);
        for (const QStringList &line : lines) {
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
            // The new row is the last one, so the row count is also its number; rows count from 1.
            const int row = window->grid().maxRows();
            qe::test::typeIntoCell(window->grid(), row, 1, line[0]);
            // Without a batch the cell is left untouched rather than typed empty. Such a line is
            // stored with batch 0: {"M2", "", "2"} becomes "M2/0=2".
            if (!line[1].isEmpty())
                qe::test::typeIntoCell(window->grid(), row, 3, line[1]);
            qe::test::typeIntoCell(window->grid(), row, 8, line[2]);
        }
    }
    // Stores a note of three lines, the first and the last of item M1, and shows it.
    void storeThreeLines()
    {
        // Leaves "1:M1/501=4,2:M2/0=2,3:M1/0=1" in the database. M1 may stand twice because the
        // two lines differ in batch, and the window is back to viewing, ready for a delete.
        open();
        addProduction({{QStringLiteral("M1"), QStringLiteral("501"), QStringLiteral("4")},
                       {QStringLiteral("M2"), QString(), QStringLiteral("2")},
                       {QStringLiteral("M1"), QString(), QStringLiteral("1")}});
        click(Command::Save);
    }
    // Puts the line table into one string, ordered by note and then by line number, each line as
    // number:item/batch=quantity. The note's number is not part of the text, so lines of several
    // notes would follow one another unmarked. The + 0 has the quantity printed as the result of a
    // calculation.
    static QString storedLines()
    {
        return scalarText(QStringLiteral("select group_concat(F_No, ':', F_ItemNo, '/', F_ProdNo, "
                                         "'=', F_RetQty + 0 order by F_RetNo, F_No) from "
                                         "T_WProdOuti"));
    }
};

// Follows one note through its life: entered, saved, modified with a further line, and cut by a
// line delete, with the stored lines compared after each step.
TEST_F(ReturnWindow, SavesAProductionReturnWithItsLinesAndCounter)
{
    const qint64 number = firstOfToday();
    open();
    // Tree nodes count from 1, and the first is the root with its caption.
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("最近12个月所有生产/外发退料单号"));
    addProduction({{QStringLiteral("M1"), QStringLiteral("501"), QStringLiteral("4")},
                   {QStringLiteral("M2"), QString(), QStringLiteral("2")}});
    // The number is proposed as soon as the entry begins, before anything is stored; on empty
    // tables it is the first of the day. The returner is filled in with the signed-in user.
    EXPECT_EQ(window->fieldText(QStringLiteral("lblRetNo")), QString::number(number));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtRetMan")), QStringLiteral("zhang"));
    EXPECT_EQ(window->grid().text(1, 5), QStringLiteral("线圈"));
    click(Command::Save);
    // The texts are streamed into the failure output, so an unexpected refusal can be read there
    // directly.
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // Number, kind, department and returner joined together; the kind at index 0 of the box is
    // stored as 1.
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_RetNo, F_Sort, F_DepartNo, F_RetMan) "
                                        "from T_WProdOuth")),
              QString::number(number) + QStringLiteral("1D1zhang"));
    EXPECT_EQ(storedLines(), QStringLiteral("1:M1/501=4,2:M2/0=2"));
    // Saving also moves the day's counter for this table to the number just used, from which the
    // next entry counts on.
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                        "'T_WProdOuth'")),
              QString::number(number));
    // The tree has taken in the new note and stands on it, and the header shows the department
    // with its name.
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
    EXPECT_EQ(window->departments().currentText(), QStringLiteral("D1-装配部"));

    // Modified with a third line: the stored lines are rewritten, the new one added.
    click(Command::Update);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    // M1 again, this time without a batch, so it is no duplicate of row 1 with batch 501.
    qe::test::typeIntoCell(window->grid(), 3, 1, QStringLiteral("M1"));
    qe::test::typeIntoCell(window->grid(), 3, 8, QStringLiteral("1"));
    // An old row is changed in the same modify, which shows that the save writes over stored lines
    // as well as adding one.
    qe::test::typeIntoCell(window->grid(), 1, 8, QStringLiteral("5"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(storedLines(), QStringLiteral("1:M1/501=5,2:M2/0=2,3:M1/0=1"));

    // One line deleted: the later lines take their rows' numbers.
    window->grid().setActiveCell(1, 1);
    // The click in the grid makes the following Delete mean this line; a click in the tree makes
    // it mean the whole note.
    Q_EMIT window->grid().cellClicked(1, 1);
    // Emptied here so that the count of one below covers the delete alone.
    messages.clear();
    click(Command::Delete);
    // Of M1/501, M2/0 and M1/0 the first went, so 2 became 1 and 3 became 2, leaving no gap in the
    // numbers.
    EXPECT_EQ(storedLines(), QStringLiteral("1:M2/0=2,2:M1/0=1"));
    // The line's question stands under the program's own title, as the note's does.
    ASSERT_EQ(messages.messages().size(), 1);
    // The size was asserted first because the first message is indexed here.
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("您确实需要删除选中的记录吗？"));
    EXPECT_EQ(messages.messages()[0].title, qe::ui::programTitle());
}

// Another workstation deleted an earlier line and renumbered the rest meanwhile: the line that
// moved up into the row's number is not the row's, so nothing is deleted and the lines show as
// they are stored now.
TEST_F(ReturnWindow, ALineDeleteTakesNoLineThatMovedIntoTheRowsNumber)
{
    // The window keeps showing three rows from here on, while the SQL below changes what is stored
    // under their numbers.
    storeThreeLines();
    ASSERT_EQ(storedLines(), QStringLiteral("1:M1/501=4,2:M2/0=2,3:M1/0=1"));
    execute(QStringLiteral("delete from T_WProdOuti where F_No = '1'"));
    // 2 becomes 1 and 3 becomes 2. Row 1 on screen is still M1 with batch 501, but number 1 in the
    // table is now M2.
    execute(QStringLiteral("update T_WProdOuti set F_No = F_No - 1"));
    window->grid().setActiveCell(1, 1);
    Q_EMIT window->grid().cellClicked(1, 1);
    click(Command::Delete);
    // A delete by number alone would have taken M2 here and left a single line. The lines are
    // exactly as the other workstation left them.
    EXPECT_EQ(storedLines(), QStringLiteral("1:M2/0=2,2:M1/0=1"));
    // The grid has been read again: two rows instead of the three shown before the click. Asserted
    // because the cells of both rows are read next.
    ASSERT_EQ(window->grid().maxRows(), 2);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("M2"));
    EXPECT_EQ(window->grid().text(2, 1), QStringLiteral("M1"));
}

// Two later lines of one item and batch (the second stored beside the shown ones, as older data
// or another workstation may hold them): deleting a line before them moves each up by its own
// number, and the delete stands.
TEST_F(ReturnWindow, ALineDeleteMovesUpTwoLinesOfOneItemAndBatchEachByItsNumber)
{
    storeThreeLines();
    execute(QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ProdNo, F_ItemNo, F_RetQty) "
                           "select F_RetNo, '4', F_ProdNo, F_ItemNo, 9 from T_WProdOuti "
                           "where F_No = '3'"));
    window->grid().setActiveCell(1, 1);
    Q_EMIT window->grid().cellClicked(1, 1);
    messages.clear();
    click(Command::Delete);
    // The question and nothing more: the twin lines are not taken for a conflict with another
    // user.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除选中的记录吗？")});
    // 2, 3 and 4 moved to 1, 2 and 3. Item and batch cannot tell the twins apart, so their
    // quantities 1 and 9 prove that each kept its place.
    EXPECT_EQ(storedLines(), QStringLiteral("1:M2/0=2,2:M1/0=1,3:M1/0=9"));
    // Three rows again, although one was deleted: the reading after the delete brings in the line
    // that had not been on screen.
    EXPECT_EQ(window->grid().maxRows(), 3);
}

// Another workstation deleted the shown note meanwhile: a line delete writes nothing and the
// window goes on to the newest note left, its lines as stored.
TEST_F(ReturnWindow, ALineDeleteOfANoteDeletedMeanwhileShowsTheNewestNote)
{
    const qint64 first = firstOfToday();
    open();
    addProduction({{QStringLiteral("M1"), QStringLiteral("501"), QStringLiteral("4")}});
    click(Command::Save);
    addProduction({{QStringLiteral("M2"), QString(), QStringLiteral("2")},
                   {QStringLiteral("M1"), QString(), QStringLiteral("1")}});
    click(Command::Save);
    // The second note has the day's second number and is the one on screen; the first is the note
    // to fall back to.
    ASSERT_EQ(window->fieldText(QStringLiteral("lblRetNo")), QString::number(first + 1));
    // Lines and header both go, as a complete delete elsewhere would leave it.
    execute(QStringLiteral("delete from T_WProdOuti where F_RetNo = %1").arg(first + 1));
    execute(QStringLiteral("delete from T_WProdOuth where F_RetNo = %1").arg(first + 1));
    window->grid().setActiveCell(1, 1);
    Q_EMIT window->grid().cellClicked(1, 1);
    click(Command::Delete);
    // The older note also has a line number 1, so its survival shows that the delete did not fall
    // on another note's line of the same number.
    EXPECT_EQ(storedLines(), QStringLiteral("1:M1/501=4"));
    EXPECT_EQ(window->fieldText(QStringLiteral("lblRetNo")), QString::number(first));
    // The grid, the header number and the tree's current node have to agree on the note now shown.
    ASSERT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("M1"));
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(first));
}

// Another workstation stores the number while this save writes: the note and its lines go
// under the day's next number, with the renumbering notice.
TEST_F(ReturnWindow, ANumberStoredMeanwhileMovesTheNoteToTheNext)
{
    const qint64 number = firstOfToday();
    open();
    addProduction({{QStringLiteral("M1"), QStringLiteral("501"), QStringLiteral("4")}});
    // The number was proposed while it was still free; the clash arises later, during the save.
    ASSERT_EQ(window->fieldText(QStringLiteral("lblRetNo")), QString::number(number));
    messages.clear();
    // The statement is committed by another party while the passed action runs, so the save meets
    // a number that was not there when the entry began. Running the insert before the click would
    // not test that moment.
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo) "
                        "values (%1, curdate(), 1, 'D1')")
             .arg(number)},
        [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList{
                  QStringLiteral("系统生成的退料单号已经存在，系统重新生成为%1").arg(number + 1)});
    // Both notes exist: the stranger's under the first number, this one under the next.
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_RetNo order by F_RetNo) "
                                        "from T_WProdOuth")),
              QStringLiteral("%1,%2").arg(number).arg(number + 1));
    // The line carries the moved number. Had it kept the proposed one, it would now belong to the
    // other workstation's note.
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_RetNo, ':', F_ItemNo) "
                                        "from T_WProdOuti")),
              QStringLiteral("%1:M1").arg(number + 1));
    // Taking a new number counts as a finished save, so the window leaves entry mode without a
    // second click.
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// A click on the root or a month keeps the shown note; Cancel goes back to the newest note
// whichever was shown; a note of no kind hides both partner boxes and, until the window is
// opened again, the outsourcer finder.
// The banner over the tree is the note's kind, seventeen blanks and an "X".
TEST_F(ReturnWindow, TheBannerReadsTheKindSeventeenBlanksAndAnX)
{
    open();
    // The button is reached by its object name, so renaming it in the window breaks this lookup
    // and not the compilation.
    EXPECT_EQ(window->findChild<QPushButton *>(QStringLiteral("cmdMain"))->text(),
              QStringLiteral("生产/外发退料单") + QString(17, u' ') + QStringLiteral("X"));
}

TEST_F(ReturnWindow, TheTreeKeepsTheShownNoteAndCancelShowsTheNewest)
{
    const qint64 number = firstOfToday();
    // One note of each sort: 1 with a department, 0 with no partner, 2 with an outsourcer. The
    // same column holds the department or the outsourcer, and the sort decides which box shows it.
    execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo) "
                           "values (%1, curdate(), 1, 'D1'), (%2, curdate(), 0, ''), "
                           "(%3, curdate(), 2, 'S1')")
                .arg(number)
                .arg(number + 1)
                .arg(number + 2));
    open();
    // A clerk's click: the node becomes the current one, then the tree tells of the click.
    const auto show = [this](QTreeWidgetItem *node) {
        // Selecting alone does not tell the window of a click, so the signal has to follow, in the
        // order a mouse click would give.
        window->tree().selectNode(node);
        Q_EMIT window->tree().itemClicked(node, 0);
    };
    const auto shown = [this] { return window->fieldText(QStringLiteral("lblRetNo")); };
    auto *finder = window->findChild<QPushButton *>(QStringLiteral("cmdCProviderNo"));
    // Opening shows the highest number, here the outsourcer's note, and so the finder starts out
    // visible.
    ASSERT_EQ(shown(), QString::number(number + 2));
    EXPECT_FALSE(finder->isHidden());
    show(window->tree().findText(QString::number(number)));
    ASSERT_EQ(shown(), QString::number(number));
    // Nodes 1 and 2 are the root and the month, which stand for no note. Number, partner and
    // usable commands must all stay those of the note shown before.
    for (QTreeWidgetItem *node : {window->tree().node(1), window->tree().node(2)}) {
        show(node);
        EXPECT_EQ(shown(), QString::number(number)) << qPrintable(node->text(0));
        EXPECT_EQ(window->departments().currentText(), QStringLiteral("D1-装配部"));
        EXPECT_EQ(usable(), QStringLiteral("AMDP")) << qPrintable(node->text(0));
    }
    // The entry starts while the oldest note is on screen, so coming back to number + 2 shows that
    // Cancel goes to the newest and not to the one left.
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(shown(), QString::number(number + 2));
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number + 2));

    show(window->tree().findText(QString::number(number + 1)));
    EXPECT_TRUE(window->departments().isHidden());
    EXPECT_TRUE(window->provider().isHidden());
    EXPECT_TRUE(finder->isHidden());
    show(window->tree().findText(QString::number(number + 2)));
    // The outsourcer's box returns with its note, but the finder button stays hidden.
    EXPECT_FALSE(window->provider().isHidden());
    EXPECT_EQ(window->provider().text(), QStringLiteral("S1"));
    EXPECT_TRUE(finder->isHidden());
}

// Cancel takes the abandoned entry off the header whether or not the newest note can be shown
// again: with that note deleted by another workstation meanwhile, no number, date, returner,
// reason or outsourcer of the entry stays on show as if it were stored.
TEST_F(ReturnWindow, CancelLeavesNothingOfTheAbandonedEntryOnShow)
{
    const qint64 number = firstOfToday();
    // The same entry is abandoned twice, once with a note to return to and once without.
    for (const bool newestGone : {false, true}) {
        SCOPED_TRACE(newestGone ? "the newest note is gone" : "the newest note is shown");
        // The previous round's rows and counter are removed, and the window is closed at the end
        // of each round, so both start alike.
        qe::test::clearTables({"T_WProdOuth", "T_WProdOuti", "T_SItemNo"});
        execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo, "
                               "F_RetMan, F_Remark) values (%1, curdate(), 1, 'D1', 'wang', '余料')")
                    .arg(number));
        open();
        click(Command::Add);
        // The entry is made as unlike the stored note as possible: other kind, an outsourcer,
        // another returner and another reason. A leftover in one of these fields would then differ
        // from what is expected.
        window->kind().setCurrentIndex(1);
        Q_EMIT window->kind().activated(1);
        window->provider().setText(QStringLiteral("S9"));
        window->findChild<QLineEdit *>(QStringLiteral("txtRetMan"))->setText(QStringLiteral("li"));
        window->findChild<QLineEdit *>(QStringLiteral("txtRemark"))->setText(QStringLiteral("坏"));
        // Guards the test itself: if the entry had no number, an empty field after Cancel would
        // prove nothing.
        ASSERT_FALSE(window->fieldText(QStringLiteral("lblRetNo")).isEmpty());
        if (newestGone)
            execute(QStringLiteral("delete from T_WProdOuth where F_RetNo = %1").arg(number));
        click(Command::Null);
        // The date changes from day to day, so it is reduced to present or absent; the other
        // fields are compared by their text.
        const QStringList shown = {window->fieldText(QStringLiteral("lblRetNo")),
                                   window->fieldText(QStringLiteral("lblRetDate")).isEmpty()
                                       ? QString()
                                       : QStringLiteral("date"),
                                   window->provider().text(),
                                   window->fieldText(QStringLiteral("txtRetMan")),
                                   window->fieldText(QStringLiteral("txtRemark"))};
        // The outsourcer, third in the list, is empty in both rounds, since the stored note is a
        // department's. The other four come back from the stored note or are blank.
        const QStringList expected =
            newestGone ? QStringList{{}, {}, {}, {}, {}}
                       : QStringList{QString::number(number), QStringLiteral("date"), {},
                                     QStringLiteral("wang"), QStringLiteral("余料")};
        EXPECT_EQ(shown, expected);
        // Even with nothing to show, Cancel has to end the entry mode.
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        close();
    }
}

// Delete of a note asks for the note chosen in the tree; a chosen note another workstation
// deleted meanwhile is not shown, and the note left on screen is not deleted in its place.
TEST_F(ReturnWindow, ANoteDeleteTakesOnlyTheNoteChosenInTheTree)
{
    const qint64 number = firstOfToday();
    struct Case {
        const char *what;
        // Whether another workstation deletes the chosen note after the tree was read.
        bool chosenGone;
        QStringList said;
        QString left;
    };
    // In both cases number + 1 must remain. In the second it is the note on screen at the moment
    // of the delete, and the empty message list says that not even the question is put.
    const Case cases[] = {
        {"the chosen note is shown and deleted", false,
         {QStringLiteral("警告! 您确实需要删除退料单号为 %1 的记录吗？本单号下的所有明细也将全部删除")
              .arg(number)},
         QString::number(number + 1)},
        {"the chosen note is gone: nothing is deleted", true, {},
         QString::number(number + 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_WProdOuth", "T_WProdOuti"});
        execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo) "
                               "values (%1, curdate(), 1, 'D1'), (%2, curdate(), 1, 'D1')")
                    .arg(number)
                    .arg(number + 1));
        open();
        // The newer note is on screen, so picking the older one really is a change of note.
        ASSERT_EQ(window->fieldText(QStringLiteral("lblRetNo")), QString::number(number + 1));
        if (c.chosenGone)
            execute(QStringLiteral("delete from T_WProdOuth where F_RetNo = %1").arg(number));
        // The node is still found when the note is gone, because the tree was filled on opening
        // and has not been read since.
        QTreeWidgetItem *node = window->tree().findText(QString::number(number));
        window->tree().selectNode(node);
        Q_EMIT window->tree().itemClicked(node, 0);
        messages.clear();
        // An Ok is queued in the second case as well: were the question put after all, the delete
        // would go ahead and the check below would notice it.
        messages.answerNext(qe::ui::Answer::Ok);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), c.said);
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_RetNo) from T_WProdOuth")),
                  c.left);
        close();
    }
}

// With no note left to show (the last one deleted, or Cancel with none in the tree), Delete of
// a note still asks, with the empty number, and then only reads the window again: nothing
// stored is deleted, not even lines of no note.
TEST_F(ReturnWindow, ANoteDeleteWithNoNoteShownAsksAndDeletesNothing)
{
    const qint64 number = firstOfToday();
    struct Case {
        const char *what;
        // Brings the window to the state without a note, each case in its own way. It is run after
        // the tables have been cleared and the stray line stored.
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"after the last note was deleted",
         [&] {
             execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, "
                                    "F_DepartNo) values (%1, curdate(), 1, 'D1')")
                         .arg(number));
             open();
             QTreeWidgetItem *node = window->tree().findText(QString::number(number));
             Q_EMIT window->tree().itemClicked(node, 0);
             messages.answerNext(qe::ui::Answer::Ok);
             click(Command::Delete);
         }},
        {"after Cancel with no note in the tree",
         [&] {
             open();
             click(Command::Add);
             // The click points Delete at a line, yet the question expected later is the note's:
             // Cancel has to take the choice of a line back.
             Q_EMIT window->grid().cellClicked(1, 1);
             click(Command::Null);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_WProdOuth", "T_WProdOuti"});
        // A line under number 0, belonging to no header. If the empty number were read as 0 in a
        // delete, this line would be lost.
        execute(QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ItemNo) "
                               "values (0, '1', 'M1')"));
        c.reach();
        // The root alone is left, so there is no note the window could fall back on.
        ASSERT_EQ(window->tree().nodeCount(), 1);
        ASSERT_EQ(window->fieldText(QStringLiteral("lblRetNo")), QString());
        messages.clear();
        messages.answerNext(qe::ui::Answer::Ok);
        // Called directly because Delete is not among the usable commands in this state, as the
        // "AP" below shows.
        window->DeleteClick();
        // The two blanks side by side are where the number would stand.
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("警告! 您确实需要删除退料单号为  的记录吗？"
                                             "本单号下的所有明细也将全部删除")});
        // Batch and quantity were not given in the insert and read as 0.
        EXPECT_EQ(storedLines(), QStringLiteral("1:M1/0=0"));
        EXPECT_EQ(window->tree().nodeCount(), 1);
        EXPECT_EQ(usable(), QStringLiteral("AP"));
        close();
    }
}

// A change of kind while modifying empties the grid; the note then keeps only the lines
// entered again.
TEST_F(ReturnWindow, AModifiedNoteKeepsOnlyTheLinesItsGridHolds)
{
    open();
    addProduction({{QStringLiteral("M1"), QStringLiteral("501"), QStringLiteral("4")},
                   {QStringLiteral("M2"), QString(), QStringLiteral("2")}});
    click(Command::Save);
    ASSERT_EQ(storedLines(), QStringLiteral("1:M1/501=4,2:M2/0=2"));
    click(Command::Update);
    window->kind().setCurrentIndex(0);
    // The signal and not the index sets the change off: the note already has the kind at index 0,
    // and the grid is emptied all the same.
    Q_EMIT window->kind().activated(0);
    // The department is chosen again after the change of kind, as in a new entry.
    window->departments().setCurrentIndex(0);
    ASSERT_EQ(window->grid().maxRows(), 0);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("M2"));
    qe::test::typeIntoCell(window->grid(), 1, 8, QStringLiteral("3"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(storedLines(), QStringLiteral("1:M2/0=3"));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

TEST_F(ReturnWindow, CellsAndSaveRefuseWhatTheReturnCannotHold)
{
    open();
    addProduction({{QStringLiteral("M1"), QStringLiteral("501"), QStringLiteral("4")}});
    // Column and typed text, then the message expected. Column 8 is the returned quantity, 9 the
    // defective part of it, 3 the batch and 1 the item. Zero is refused for the quantity, while
    // the defective part is refused below zero.
    const std::pair<std::pair<int, const char *>, const char *> cells[] = {
        {{8, "abc"}, "输入数据类型不正确"},    {{8, "0"}, "退料数量不能为空、小于或等于0 "},
        {{9, "-1"}, "包含不良数量不能小于0 "}, {{3, "999"}, "批号不存在"},
        {{1, "ZZ"}, "没有您输入的材料编号"},
    };
    for (const auto &[cell, message] : cells) {
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, cell.first, QString::fromLatin1(cell.second));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(message)}) << cell.second;
        // A refused entry leaves the cell empty. The quantity and the item are therefore blank
        // after this loop, which the steps below reckon with.
        EXPECT_EQ(window->grid().text(1, cell.first), QString()) << cell.second;
    }
    // A batch that is no number: the failed conversion told in the program's box, the text
    // kept.
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("M1"));
    // "12abc" begins with digits, so it shows that the text must be a number as a whole and is not
    // cut down to 12.
    for (const char *batch : {"abc", "12abc"}) {
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, 3, QString::fromLatin1(batch));
        ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")}) << batch;
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件")) << batch;
        // Unlike the refusals above, the typed text stays in the cell.
        EXPECT_EQ(window->grid().text(1, 3), QString::fromLatin1(batch));
    }
    // A second line of the same item and batch.
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("M1"));
    qe::test::typeIntoCell(window->grid(), 1, 3, QStringLiteral("501"));
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("M1"));
    messages.clear();
    // The pair is complete only with the batch, so the refusal comes at this cell and not when the
    // item was typed.
    qe::test::typeIntoCell(window->grid(), 2, 3, QStringLiteral("501"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("物料编号+订单批号 已经存在，不能重复！")});
    // Takes the duplicate row away so that the saves below are refused for the header alone.
    window->grid().deleteRow(2);

    messages.clear();
    // The quantity of row 1 is still empty from the refusals, yet the first save complains of the
    // returner alone: the header is checked before the lines and the first fault ends the save.
    window->setFieldText(QStringLiteral("txtRetMan"), {});
    click(Command::Save);
    qe::test::typeIntoCell(window->grid(), 1, 8, QStringLiteral("3"));
    window->setFieldText(QStringLiteral("txtRetMan"), QStringLiteral("li"));
    // Index -1 means no choice. No activated() is sent, so the grid keeps its row.
    window->kind().setCurrentIndex(-1);
    click(Command::Save);
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping,
    // and the comma in the list would split the macro's arguments.
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("退料人不能为空，请选择"),
                                             QStringLiteral("退料类型不能为空，请选择")}));
    // None of the refused saves left a header behind.
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WProdOuth")), QStringLiteral("0"));
}

TEST_F(ReturnWindow, ASignedNoteIsNeitherChangedNorDeleted)
{
    // A filled F_Issuer marks the note as signed by the warehouse.
    execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo, "
                           "F_RetMan, F_Issuer) values (%1, curdate(), 1, 'D1', 'li', 'W1')")
                .arg(firstOfToday()));
    open();
    EXPECT_EQ(window->fieldText(QStringLiteral("lblIssuer")), QStringLiteral("W1"));
    messages.clear();
    // The refusal comes when the modify is asked for, before anything can be typed.
    click(Command::Update);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("仓库已经签收，不能保存修改"),
                                             QStringLiteral("仓库已经签收，不能删除")}));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WProdOuth")), QStringLiteral("1"));
}

TEST_F(ReturnWindow, AnOutsourcerChosenOrTypedEmptiesTheLines)
{
    // These two tables are not in the fixture's list, so they are emptied here before the
    // outsourcers are stored.
    qe::test::clearTables({"T_CProvider", "t_dataright"});
    execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values "
                           "('W1', '电镀', 2), ('W2', '喷涂', 2)"));
    auto &registry = shell::WindowRegistry::instance();
    // Registered on first need, for the same reason as the picker in the set-up.
    if (!registry.has(QStringLiteral("frmGetCProviderNo")))
        registry.add(QStringLiteral("frmGetCProviderNo"),
                     [] { return new commonapp::frmGetCProviderNo; });
    open();
    click(Command::Add);
    window->kind().setCurrentIndex(1);
    Q_EMIT window->kind().activated(1);
    // Gives the grid a line that the next change of outsourcer has to remove. A failed ASSERT
    // inside a lambda leaves the lambda and not the test.
    const auto oneLine = [&] {
        QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("M1"));
        ASSERT_EQ(window->grid().maxRows(), 1);
    };
    QTest::keyClicks(&window->provider(), QStringLiteral("W1"));
    oneLine();
    // A real key press, which turns W1 into W. A single edited character is enough to empty the
    // lines.
    QTest::keyClick(&window->provider(), Qt::Key_Backspace);
    EXPECT_EQ(window->grid().maxRows(), 0) << "typed";
    // Completes W1 again so that the second half starts from a full number and one new line.
    QTest::keyClicks(&window->provider(), QStringLiteral("1"));
    oneLine();
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdCProviderNo")),
                      Qt::LeftButton);
    auto *finder = qobject_cast<commonapp::frmGetCProviderNo *>(
        registry.openWindow(QStringLiteral("frmGetCProviderNo")));
    ASSERT_NE(finder, nullptr);
    // Looks for W2 in column 2. If it is absent, the loop ends one past the last row, which the
    // assertion after it turns into a failure.
    int row = 1;
    while (row <= finder->list().maxRows() && finder->list().text(row, 2) != QStringLiteral("W2"))
        ++row;
    ASSERT_LE(row, finder->list().maxRows());
    // The row is the second argument of this signal but the first of text().
    Q_EMIT finder->list().cellDoubleClicked(1, row);
    EXPECT_EQ(window->provider().text(), QStringLiteral("W2"));
    EXPECT_EQ(window->grid().maxRows(), 0) << "chosen through the finder";
}

TEST_F(ReturnWindow, DisassemblyReceiptTakesWhatIsStillToReceive)
{
    // Both orders match the search for "2024" below, but they differ in type, 3 against 4, and
    // just the one of type 3 is offered.
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_ItemNo, F_PrdType) "
                           "values (20240101001, 501, 'P1', 3), (20240101002, 502, 'P1', 4)"));
    // Needed against returned for batch 501: M1 has 8 - 3 = 5 to come, M2 has 2 - 2 = 0 and drops
    // out of the list.
    execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo, F_NeedQty) values "
                           "(20240101001, 'M1', 8), (20240101001, 'M2', 2), "
                           "(20240101002, 'M1', 5)"));
    // 3 of M1 and all of M2 came back already; a line without batch does not count.
    execute(QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ProdNo, F_ItemNo, "
                           "F_RetQty) values (1, '1', 501, 'M1', 3), (1, '2', 501, 'M2', 2), "
                           "(1, '3', 0, 'M1', 4)"));
    open();
    addProduction({});
    // The picker is fetched from the registry by name; the cast gives null if no such window is
    // there, which the assertion stops on.
    auto *picker = qobject_cast<prodapp::frmCaixie *>(
        shell::WindowRegistry::instance().window(QStringLiteral("frmCaixie")));
    ASSERT_NE(picker, nullptr);
    picker->txtOrder().setText(QStringLiteral("2024"));
    picker->cmdFind_Click();
    ASSERT_EQ(picker->list().maxRows(), 1);
    // 3 and not 7: the 4 returned without a batch are not set against this order.
    EXPECT_EQ(picker->list().text(1, 9), QStringLiteral("3"));
    messages.clear();
    // Confirming with nothing selected gives the notice and leaves the picker usable for the
    // selection that follows.
    picker->cmdConfirm_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你没有选择记录进行填充")});
    picker->cmdSelectAll_Click();
    picker->cmdConfirm_Click();
    ASSERT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("M1"));
    EXPECT_EQ(window->grid().text(1, 3), QStringLiteral("501"));
    // The quantity is filled in as 8 - 3, ready to be saved, and the batch comes from the order.
    EXPECT_EQ(window->grid().text(1, 8), QStringLiteral("5"));
}

// The need and the quantity already returned show in all their digits, without an exponent,
// and the line takes what is left of the one after the other.
TEST_F(ReturnWindow, DisassemblyReceiptShowsItsQuantitiesInAllTheirDigits)
{
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_ItemNo, F_PrdType) "
                           "values (20240101001, 501, 'P1', 3)"));
    // The figures are chosen to need ten digits in the difference. Formatting with six significant
    // digits, as QString::number() does by default, would give 1e+06 for both the need and the
    // remainder.
    execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo, F_NeedQty) values "
                           "(20240101001, 'M1', 1000000)"));
    execute(QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ProdNo, F_ItemNo, "
                           "F_RetQty) values (1, '1', 501, 'M1', 0.0001)"));
    open();
    addProduction({});
    auto *picker = qobject_cast<prodapp::frmCaixie *>(
        shell::WindowRegistry::instance().window(QStringLiteral("frmCaixie")));
    ASSERT_NE(picker, nullptr);
    // Searched with no order number typed, which finds the order too.
    picker->cmdFind_Click();
    ASSERT_EQ(picker->list().maxRows(), 1);
    EXPECT_EQ(picker->list().text(1, 8), QStringLiteral("1000000"));
    EXPECT_EQ(picker->list().text(1, 9), QStringLiteral("0.0001"));
    picker->cmdSelectAll_Click();
    picker->cmdConfirm_Click();
    ASSERT_EQ(window->grid().maxRows(), 1);
    // 1000000 - 0.0001, with neither end rounded away.
    EXPECT_EQ(window->grid().text(1, 8), QStringLiteral("999999.9999"));
}

// What another workstation did to the stored lines while the note was modified here. A row is
// written over its stored line, and a stored line beyond the rows goes, only while the line
// under that number is still the one shown when the modify began (same item and batch);
// otherwise the save writes nothing, the clerk is told so, and the window shows the note as it
// is stored now.
struct LinesMeanwhileCase {
    // Becomes part of the test's name, so it may hold just letters, digits and underscores.
    const char *name;
    // Statements run in this order after the modify began; an empty list means that nobody
    // interfered and the save must go through silently.
    QList<const char *> meanwhile;
    // The line table expected after the save, in the form storedLines() gives.
    const char *stored;
};

class LinesChangedMeanwhile : public ReturnWindow,
                              public ::testing::WithParamInterface<LinesMeanwhileCase> {};

TEST_P(LinesChangedMeanwhile, AModifyWritesOnlyOverTheLinesItWasShownFrom)
{
    const LinesMeanwhileCase c = GetParam();
    open();
    addProduction({{QStringLiteral("M1"), QStringLiteral("501"), QStringLiteral("4")},
                   {QStringLiteral("M2"), QString(), QStringLiteral("2")}});
    click(Command::Save);
    ASSERT_EQ(storedLines(), QStringLiteral("1:M1/501=4,2:M2/0=2"));
    click(Command::Update);
    // Changes the quantity to 5, so a save that was wrongly let through, wholly or in part, would
    // show in the stored lines.
    qe::test::typeIntoCell(window->grid(), 1, 8, QStringLiteral("5"));
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              c.meanwhile.isEmpty()
                  ? QStringList()
                  : QStringList{QString::fromUtf8("本单的明细已被其他用户修改，本次操作没有完成，"
                                                  "请按本单现在的内容重新操作！")});
    EXPECT_EQ(storedLines().toStdString(), c.stored);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    // One comma fewer than there are lines. This holds because at least one line is left in each
    // case and the values contain no commas.
    EXPECT_EQ(window->grid().maxRows(), storedLines().count(u',') + 1) << "the lines as stored";
}

// In the first case number 1 now holds M2, so row 1 of M1/501 must not be written over it. In the
// second the table again has two lines, which a mere count would accept, though both differ from
// those shown. In the third row 2 has lost its stored line, and row 1's new quantity is held back
// with it, so 4 stays. The last is the counterpart: untouched lines take the 5.
INSTANTIATE_TEST_SUITE_P(
    Save, LinesChangedMeanwhile,
    ::testing::Values(
        LinesMeanwhileCase{"TheFirstLineWentAndTheSecondMovedUp",
                           {"delete from T_WProdOuti where F_No = '1'",
                            "update T_WProdOuti set F_No = '1' where F_No = '2'"},
                           "1:M2/0=2"},
        LinesMeanwhileCase{"TheFirstLineWentTheSecondMovedUpAndALineCame",
                           {"delete from T_WProdOuti where F_No = '1'",
                            "update T_WProdOuti set F_No = '1' where F_No = '2'",
                            "insert into T_WProdOuti (F_RetNo, F_No, F_ItemNo, F_ProdNo, "
                            "F_RetQty) select F_RetNo, '2', 'M1', 0, 7 from T_WProdOuth"},
                           "1:M2/0=2,2:M1/0=7"},
        LinesMeanwhileCase{
            "TheSecondLineWent", {"delete from T_WProdOuti where F_No = '2'"}, "1:M1/501=4"},
        LinesMeanwhileCase{"NothingChanged", {}, "1:M1/501=5,2:M2/0=2"}),
    [](const auto &info) { return std::string(info.param.name); });

// The warehouse signs the note and commits while production's change of it waits for the note:
// the change is held against the signed note and refused whole with the window's own message,
// so a note whose quantities went into stock keeps the lines it was signed with.
enum class Change { Modify, DeleteNote, DeleteLine };

// One way of changing the note, with the refusal expected for it.
struct SignedMeanwhileCase {
    const char *name;
    Change change;
    const char *message;
};

class SignedMeanwhile : public ReturnWindow,
                        public ::testing::WithParamInterface<SignedMeanwhileCase> {};

TEST_P(SignedMeanwhile, TheChangeIsRefusedAndTheSignedNoteKept)
{
    const SignedMeanwhileCase c = GetParam();
    open();
    addProduction({{QStringLiteral("M1"), QStringLiteral("501"), QStringLiteral("4")},
                   {QStringLiteral("M2"), QString(), QStringLiteral("2")}});
    click(Command::Save);
    ASSERT_EQ(storedLines(), QStringLiteral("1:M1/501=4,2:M2/0=2"));
    // The modify is begun, or the line chosen, while the note is still unsigned, so the check made
    // at the start passes. The note delete needs no preparation.
    if (c.change == Change::Modify) {
        click(Command::Update);
        qe::test::typeIntoCell(window->grid(), 1, 8, QStringLiteral("5"));
    } else if (c.change == Change::DeleteLine) {
        window->grid().setActiveCell(1, 1);
        Q_EMIT window->grid().cellClicked(1, 1);
    }
    messages.clear();
    // The Ok lets a delete get past its question, so that the refusal is met in the writing and
    // not avoided by a declined question.
    messages.answerNext(qe::ui::Answer::Ok);
    // The update has no condition because a single header is stored.
    qe::test::whileAnotherCommits(
        {QStringLiteral("update T_WProdOuth set F_Issuer = 'li', F_Status = 2")},
        [&] { click(c.change == Change::Modify ? Command::Save : Command::Delete); });
    // The last message alone is compared, since a delete may put its question first. With no
    // message at all the index is -1, and value() then gives an empty text instead of reading out
    // of range.
    EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), QString::fromUtf8(c.message));
    // Neither the 5 of the modify nor a missing line: the note is as it was when it was signed.
    EXPECT_EQ(storedLines(), QStringLiteral("1:M1/501=4,2:M2/0=2"));
    // One header, bearing the signature that was committed meanwhile.
    EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), F_Issuer) from T_WProdOuth")),
              QStringLiteral("1li"));
}

INSTANTIATE_TEST_SUITE_P(Warehouse, SignedMeanwhile,
                         ::testing::Values(SignedMeanwhileCase{"Modify", Change::Modify,
                                                               "仓库已经签收，不能保存修改"},
                                           SignedMeanwhileCase{"DeleteNote", Change::DeleteNote,
                                                               "仓库已经签收，不能删除"},
                                           SignedMeanwhileCase{"DeleteLine", Change::DeleteLine,
                                                               "仓库已经签收，不能删除"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

// Another workstation deleted the shown note's header meanwhile: the delete still takes its
// lines, empties the header fields and reads the tree again, which then shows the newest note
// left, or nothing when none is left.
TEST_F(ReturnWindow, ANoteDeletedMeanwhileLeavesTheWindowAndTakesItsLines)
{
    const qint64 number = firstOfToday();
    struct Case {
        const char *what;
        bool otherNote;
        QString shown; // number, returner and grid rows after the delete
        // Root, month and note make 3; with no note left the root stands alone.
        int treeNodes;
    };
    const Case cases[] = {
        {"another note is left", true, QStringLiteral("%1|wang|0").arg(number), 3},
        {"no note is left", false, QStringLiteral("||0"), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_WProdOuth", "T_WProdOuti"});
        execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo, "
                               "F_RetMan) values (%1, curdate(), 1, 'D1', 'li')")
                    .arg(number + 1));
        if (c.otherNote)
            execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, "
                                   "F_DepartNo, F_RetMan) values (%1, curdate(), 1, 'D1', 'wang')")
                        .arg(number));
        // The newer note alone has a line, so the grid must show no rows once the older one takes
        // its place.
        execute(QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ItemNo, F_RetQty) values "
                               "(%1, '1', 'M1', 3)")
                    .arg(number + 1));
        open();
        ASSERT_EQ(window->fieldText(QStringLiteral("lblRetNo")), QString::number(number + 1));
        ASSERT_EQ(window->grid().maxRows(), 1);
        // Points Delete at the note rather than at one of its lines.
        Q_EMIT window->tree().itemClicked(window->tree().currentItem(), 0);
        // Just the header goes, which leaves the line without its note for the delete to find.
        execute(QStringLiteral("delete from T_WProdOuth where F_RetNo = %1").arg(number + 1));
        messages.answerNext(qe::ui::Answer::Ok);
        click(Command::Delete);
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WProdOuti")),
                  QStringLiteral("0"));
        EXPECT_EQ(QStringList({window->fieldText(QStringLiteral("lblRetNo")),
                               window->fieldText(QStringLiteral("txtRetMan")),
                               QString::number(window->grid().maxRows())})
                      .join(u'|'),
                  c.shown);
        EXPECT_EQ(window->tree().nodeCount(), c.treeNodes);
        // The lookup gives a null pointer when no node bears the number.
        EXPECT_FALSE(window->tree().findText(QString::number(number + 1)));
        close();
    }
}

// Add proposes the day counter's next number; a number query that fails leaves the number that
// was shown.
TEST_F(ReturnWindow, AFailedNumberQueryLeavesTheShownNumber)
{
    const qint64 number = firstOfToday();
    for (const bool queryFails : {false, true}) {
        SCOPED_TRACE(queryFails ? "the query fails" : "the query answers");
        qe::test::clearTables({"T_WProdOuth", "T_WProdOuti", "T_SItemNo"});
        execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo) "
                               "values (%1, curdate(), 1, 'D1')")
                    .arg(number));
        // The counter stands at the stored note's number for today, so the next proposal is number
        // + 1.
        execute(QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) values "
                               "('T_WProdOuth', %1, curdate())")
                    .arg(number));
        open();
        ASSERT_EQ(window->fieldText(QStringLiteral("lblRetNo")), QString::number(number));
        // Moving the header table away makes the number query fail at the very next click, while
        // the window is already open and shows a note.
        if (queryFails)
            execute(QStringLiteral("rename table T_WProdOuth to T_WProdOuth_away"));
        click(Command::Add);
        // Put back before Cancel and the next round's clearing, which both need the table.
        if (queryFails)
            execute(QStringLiteral("rename table T_WProdOuth_away to T_WProdOuth"));
        EXPECT_EQ(window->fieldText(QStringLiteral("lblRetNo")),
                  QString::number(queryFails ? number : number + 1));
        click(Command::Null);
        close();
    }
}

// A delete that fails on the way undoes the note's header, counter and lines alike; the error
// is told and the handler ends there: the note stays on screen and in the tree.
TEST_F(ReturnWindow, AFailedNoteDeleteIsToldAndLeavesTheNoteShown)
{
    const qint64 number = firstOfToday();
    // The table taken away decides where the delete fails, at the lines or at the counter, and
    // what was written before that point has to be undone in both cases.
    for (const char *away : {"T_WProdOuti", "T_SItemNo"}) {
        SCOPED_TRACE(away);
        qe::test::clearTables({"T_WProdOuth", "T_WProdOuti", "T_SItemNo"});
        execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo, "
                               "F_RetMan) values (%1, curdate(), 1, 'D1', 'li')")
                    .arg(number));
        execute(QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ItemNo, F_RetQty) values "
                               "(%1, '1', 'M1', 3)")
                    .arg(number));
        // The counter stands at the note's own number. The delete writes this table too, which is
        // why its absence is one of the two failures.
        execute(QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) values "
                               "('T_WProdOuth', %1, curdate())")
                    .arg(number));
        open();
        ASSERT_EQ(window->fieldText(QStringLiteral("lblRetNo")), QString::number(number));
        Q_EMIT window->tree().itemClicked(window->tree().currentItem(), 0);
        execute(QStringLiteral("rename table %1 to away_table").arg(QLatin1String(away)));
        messages.clear();
        messages.answerNext(qe::ui::Answer::Ok);
        click(Command::Delete);
        // Put back before the rows are counted, since the count reads all three tables.
        execute(QStringLiteral("rename table away_table to %1").arg(QLatin1String(away)));
        // The question, then the error as the failing step tells it.
        ASSERT_EQ(messages.messages().size(), 2) << messages.texts().join(u'|').toStdString();
        // The error has to name the table that was missing. Case is ignored because the server may
        // report table names in lower case, depending on its settings.
        EXPECT_TRUE(messages.texts().at(1).contains(QLatin1String(away), Qt::CaseInsensitive))
            << messages.texts().at(1).toStdString();
        // One digit each for header, lines and counter: a lost row would turn its 1 into 0.
        EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from T_WProdOuth), "
                                            "(select count(*) from T_WProdOuti), "
                                            "(select count(*) from T_SItemNo))")),
                  QStringLiteral("111"));
        // The screen still agrees with the database: same number, same returner and the one line.
        EXPECT_EQ(QStringList({window->fieldText(QStringLiteral("lblRetNo")),
                               window->fieldText(QStringLiteral("txtRetMan")),
                               QString::number(window->grid().maxRows())})
                      .join(u'|'),
                  QStringLiteral("%1|li|1").arg(number));
        EXPECT_TRUE(window->tree().findText(QString::number(number)));
        close();
    }
}
