/*
 * Runs the item search windows against a test database: seedItems writes four items and their
 * parties, a fixture opens a window, and the tests fill named boxes, click named buttons and
 * compare the grid with fixed rows. The chosen row then travels back to a text box, to the stored
 * items, or to the item master that opened the query. The database tables, the recorded messages
 * and the window registry are shared by all of it, so tests clear messages before the step they
 * judge. Windows closed by a click are let go by sending the DeferredDelete events by hand.
 */
#include "app/engineering/frmEItem.h"
#include "app/engineering/frmEItemID.h"
#include "app/engineering/frmEItemQuery.h"
#include "app/engineering/frmEItemQueryID.h"
#include "app/engineering/frmQueryEItem.h"
#include "app/frame/RowCounter.h"
#include "app/shell/Session.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/ContentTip.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace engapp;

namespace {

// Collects one column from top to bottom, so a test can compare a whole search result in one
// check. A grid without rows gives an empty list.
QStringList column(const qe::widgets::Grid &grid, int col)
{
    QStringList texts;
    // Data rows count from 1; row 0 holds the headings, which the identifier finder test reads
    // with text(0, 1).
    for (int row = 1; row <= grid.maxRows(); ++row)
        texts.append(grid.text(row, col));
    return texts;
}

// Items of every type, two materials named alike, and the parties they name.
void seedItems()
{
    // The inserts below use fixed keys, so the tables are emptied first. Only the items, the
    // keepers and the places are filled again: S1, Q1 and B1 stand in the items without a row in
    // the tables of their parties.
    qe::test::clearTables({"T_EItem", "T_WareEmp", "T_WPlace", "T_WSendOuter", "T_QCheck",
                           "T_CBuyer", "T_SModule", "T_SRight"});
    // The gaps in the five identifiers matter to the maintenance test: M-1 and H-1 have all five,
    // M-2 has NULL as its buyer, and G-1 holds empty strings. M-1 and M-2 share a name and differ
    // in their description.
    qe::test::execute(QStringLiteral(
        "insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_ItemDesc, F_Unit, F_PlaceID, "
        "F_WEmpID, F_WSendOuterID, F_QCheckerID, F_BuyerID) values "
        "('M-1', '材料', '电阻', '0603', '个', 'P1', 'K1', 'S1', 'Q1', 'B1'), "
        "('M-2', '材料', '电阻', '0805', '个', 'P1', 'K1', 'S1', 'Q1', NULL), "
        "('G-1', '成品', '显示屏', '7寸', '台', '', '', '', '', ''), "
        "('H-1', '半成品', '模组', '7寸', '个', 'P1', 'K2', 'S1', 'Q1', 'B1')"));
    // K2 and K3 carry the same name on purpose: a window that went by the name could not tell
    // which of the two was chosen.
    qe::test::execute(QStringLiteral("insert into T_WareEmp (F_WempID, F_WempName_1st) values "
                                     "('K1', '张三'), ('K2', '李四'), ('K3', '李四')"));
    qe::test::execute(
        QStringLiteral("insert into T_WPlace (F_PlaceID, F_PlaceName) values ('P1', 'A区')"));
}

// Seeds the tables before each test and holds the text box that a finder writes its result to.
class ItemFinder : public ::testing::Test {
protected:
    void SetUp() override
    {
        seedItems();
        shell::Session::current().userId = QStringLiteral("U1");
    }
    // Opens the shared finder on the target box, as a caller does.
    frmQueryEItem &openFinder()
    {
        // A new window is made on every call, so filters seen after a second call were kept
        // outside the first window. The pointer to the earlier window is overwritten here; tests
        // end that one with OK or Cancel before they call again.
        finder = new frmQueryEItem;
        finder->open();
        finder->setTextBox(box);
        finder->show();
        return *finder;
    }
    void TearDown() override
    {
        // The pointer is null when the test opened no finder or the window has already been
        // deleted.
        if (finder)
            finder->close();
        // Objects given to deleteLater go only when these events are delivered. Sending them here
        // frees such windows while box and messages still exist, as the fixture's members are
        // destroyed after TearDown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    qe::test::MessageRecorder messages;
    QLineEdit box;
    // Does not own the window; it turns null by itself once the window is deleted.
    QPointer<frmQueryEItem> finder;
};

TEST_F(ItemFinder, ATypeAndTextsNarrowTheListAndOkWritesTheActiveItem)
{
    openFinder();
    EXPECT_EQ(finder->list().maxRows(), 0) << "nothing remembered, nothing searched";
    finder->typeList().setCurrentIndex(1);
    finder->nameBox().setText(QStringLiteral("电阻"));
    finder->findChild<QPushButton *>(QStringLiteral("cmdquery"))->click();
    EXPECT_EQ(column(finder->list(), 1),
              (QStringList{QStringLiteral("M-1"), QStringLiteral("M-2")}));
    EXPECT_EQ(finder->list().text(1, 7), QStringLiteral("个"));
    // Row 2 is M-2. Choosing it rather than the first row shows that OK writes the active row's
    // number.
    finder->list().setActiveCell(2, 1);
    finder->findChild<QPushButton *>(QStringLiteral("cmdok"))->click();
    EXPECT_EQ(box.text(), QStringLiteral("M-2"));

    // The filters of that OK come back, searched at once; a cancelled change does not.
    openFinder();
    EXPECT_EQ(finder->typeList().currentIndex(), 1);
    EXPECT_EQ(finder->list().maxRows(), 2);
    finder->nameBox().setText(QStringLiteral("模组"));
    finder->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    openFinder();
    EXPECT_EQ(finder->nameBox().text(), QStringLiteral("电阻"));
}

TEST_F(ItemFinder, TypedWildcardsKeepTheirMeaning)
{
    // The text put into the number box and how many of the four seeded items it must list.
    struct Case {
        const char *typed;
        int rows;
    };
    // The typed text is matched as the beginning of a number. M_ takes the M and the hyphen and
    // leaves the last digit free, so M-1 and M-2 fit; M%2 fits M-2 alone; M__2 asks for two
    // characters between M and 2, where M-2 has one.
    const Case cases[] = {
        {"M_", 2},   // _ stands for one character
        {"M%2", 1},  // % for any run
        {"M__2", 0}, // _ needs its character
    };
    openFinder();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        finder->itemNoBox().setText(QString::fromUtf8(c.typed));
        finder->findChild<QPushButton *>(QStringLiteral("cmdquery"))->click();
        EXPECT_EQ(finder->list().maxRows(), c.rows);
    }
    // Checked after the loop, so it covers all three searches, with the empty one last.
    EXPECT_TRUE(messages.texts().isEmpty()) << "a search that finds nothing says nothing";
    EXPECT_EQ(finder->itemNoBox().selectedText(), QStringLiteral("M__2"))
        << "the number box is offered for typing over";
}

TEST_F(ItemFinder, TheIdentifierFinderListsAKindAndWritesTheIdentifier)
{
    QLineEdit target;
    // The box starts with a text, so the last check also shows that OK replaces it rather than
    // adding to it.
    target.setText(QStringLiteral("原值"));
    auto *ids = new frmEItemQueryID;
    ids->open();
    // Kind 2 stands for the warehouse keepers. Setting it searches at once: the three names are
    // compared before any query is started.
    ids->setTxtAndIDType(target, 2);
    EXPECT_EQ(ids->list().text(0, 1), QStringLiteral("仓管员ID"));
    EXPECT_EQ(column(ids->list(), 2), (QStringList{QStringLiteral("张三"), QStringLiteral("李四"),
                                                   QStringLiteral("李四")}));
    ids->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("李"));
    ids->cmdQuery_Click();
    ASSERT_EQ(ids->list().maxRows(), 2);
    // Both rows read 李四, and row 2 is K3. The active cell lies in the name column, yet OK has to
    // write the identifier of that row.
    ids->list().setActiveCell(2, 2);
    ids->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(target.text(), QStringLiteral("K3")) << "the identifier, never the name";
    // The fixture does not know this window, and target is a local that ends with the test, so
    // pending deletions are carried out while target still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ItemFinder, TheIdentifierFinderShowsAFailedReadInTheProgramsInformationBox)
{
    QLineEdit target;
    auto *ids = new frmEItemQueryID;
    ids->open();
    ids->setTxtAndIDType(target, 2);
    // The list has to be full before the read fails; otherwise the empty list at the end would
    // prove nothing.
    ASSERT_EQ(ids->list().maxRows(), 3);
    messages.clear();
    qe::test::execute(QStringLiteral("rename table T_WareEmp to wareemp_away"));
    ids->findChild<QPushButton *>(QStringLiteral("cmdQuery"))->click();
    // The table gets its name back before the checks. A failing ASSERT leaves the function at
    // once, and the tests that follow would then find no T_WareEmp.
    qe::test::execute(QStringLiteral("rename table wareemp_away to T_WareEmp"));
    ASSERT_EQ(messages.messages().size(), 1) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(messages.messages().front().icon, qe::ui::Icon::Information);
    EXPECT_EQ(messages.messages().front().title, qe::ui::appTitle());
    EXPECT_EQ(ids->list().maxRows(), 0);
    ids->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// 32,768 rows numbered from 00001 into the table's two text columns: the first named 甲, the
// others 乙, so that a search for 乙 finds 32,767 of them.
void seedManyRows(const char *table, const char *numberColumn, const char *nameColumn,
                  const char *prefix)
{
    qe::test::clearTables({table});
    // d yields 0 to 31, and three copies of it act as the digits of a number in base 32, giving 32
    // * 32 * 32 = 32,768 different values of i from 1 up. For example a = 0, b = 1, c = 0 gives
    // 33, stored as the prefix and 00033. The recursion stays 31 steps deep, far below MySQL's
    // default limit of 1000, which counting straight to 32,768 would exceed.
    qe::test::execute(
        QStringLiteral("insert into %1 (%2, %3) select concat('%4', lpad(i, 5, '0')), "
                       "if(i = 1, '甲', '乙') from (with recursive d(k) as (select 0 union all "
                       "select k + 1 from d where k < 31) select a.k * 1024 + b.k * 32 + c.k + 1 "
                       "as i from d a, d b, d c) n")
            .arg(QString::fromLatin1(table), QString::fromLatin1(numberColumn),
                 QString::fromLatin1(nameColumn), QString::fromLatin1(prefix)));
}

// A list sized to its whole result takes at most 32,767 rows: one more is refused with the
// overflow error, and the list stays empty. The item finder searches by name, the
// identifier finder lists warehouse keepers by name.
TEST_F(ItemFinder, AListOfMoreThan32767RowsOverflowsAndStaysEmpty)
{
    // The name 乙 finds exactly the largest list allowed, and no name finds one row more. A row
    // count of 0 also marks the case that must give the overflow message. The full list comes
    // first, so the second search has 32,767 rows to take away.
    const struct {
        const char *name;
        int rows;
    } cases[] = {{"乙", 32767}, {"", 0}};
    seedManyRows("T_EItem", "F_ItemNo", "F_ItemName", "Z");
    // seedManyRows fills only the number and the name, so the type and F_AsseItem are set for all
    // rows afterwards.
    qe::test::execute(QStringLiteral("update T_EItem set F_Type = '材料', F_AsseItem = 0"));
    openFinder();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        finder->nameBox().setText(QString::fromUtf8(c.name));
        finder->findChild<QPushButton *>(QStringLiteral("cmdquery"))->click();
        EXPECT_EQ(finder->list().maxRows(), c.rows);
        EXPECT_EQ(messages.texts(), c.rows ? QStringList()
                                           : QStringList{frame::RowCounter::overflowText()});
    }

    // MySQL ignores case in column names, so F_WEmpID here is the column seedItems writes as
    // F_WempID.
    seedManyRows("T_WareEmp", "F_WEmpID", "F_WEmpName_1st", "K");
    QLineEdit target;
    QPointer<frmEItemQueryID> ids = new frmEItemQueryID;
    ids->open();
    // This already searches without a name, over all 32,768 keepers. Messages from it are dropped
    // by the clear at the start of each round.
    ids->setTxtAndIDType(target, 2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        ids->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QString::fromUtf8(c.name));
        ids->findChild<QPushButton *>(QStringLiteral("cmdQuery"))->click();
        EXPECT_EQ(ids->list().maxRows(), c.rows);
        EXPECT_EQ(messages.texts(), c.rows ? QStringList()
                                           : QStringList{frame::RowCounter::overflowText()});
    }
    ids->close();
}

// Takes the seeded tables and the message recorder from ItemFinder and adds the maintenance
// window; the inherited finder stays null in these tests.
class IdentifierMaintenance : public ItemFinder {
protected:
    frmEItemID &openWindow()
    {
        window = new frmEItemID;
        window->open();
        window->show();
        return *window;
    }
    void TearDown() override
    {
        // Deleted directly, not closed, and before the base class delivers the pending deletions.
        // Deleting through a null pointer does nothing.
        delete window;
        ItemFinder::TearDown();
    }
    // Gives every item with its stored keeper in one line, such as G-1: H-1:K2, where nothing
    // after the colon means an empty string. coalesce is needed because concat with a NULL gives
    // NULL, and group_concat would then leave the item out.
    QString keepers()
    {
        return qe::test::scalar(QStringLiteral("select group_concat(concat(F_ItemNo, ':', "
                                               "coalesce(F_WEmpID, 'null')) order by F_ItemNo "
                                               "separator ' ') from T_EItem"))
            .toString();
    }
    QPointer<frmEItemID> window;
};

// optYes wants all five identifiers present, which M-1 and H-1 have. M-2 comes under optNo for its
// NULL buyer, while G-1 with its empty strings appears only under optAll.
TEST_F(IdentifierMaintenance, TheMaintenanceStateSelectsByTheFiveIdentifiers)
{
    openWindow();
    for (const auto &[option, listed] :
         {std::pair{"optYes", QStringList{QStringLiteral("M-1"), QStringLiteral("H-1")}},
          {"optNo", QStringList{QStringLiteral("M-2")}},
          {"optAll", QStringList{QStringLiteral("M-1"), QStringLiteral("M-2"),
                                 QStringLiteral("G-1"), QStringLiteral("H-1")}}}) {
        window->findChild<QRadioButton *>(QString::fromLatin1(option))->setChecked(true);
        window->cmdQuery_Click();
        QStringList found = column(window->grid(), 1);
        // Compared as sets, because the order of the rows is not part of this test.
        EXPECT_EQ(QSet<QString>(found.begin(), found.end()),
                  QSet<QString>(listed.begin(), listed.end()))
            << option;
    }
}

// The maintenance list takes at most 32,767 items; a larger one is refused with the overflow
// error in the query's box, and the list stays empty.
TEST_F(IdentifierMaintenance, AListOfMoreThan32767ItemsOverflowsAndStaysEmpty)
{
    // The text is the lowest number to list: from Z00002 on there are 32,767 items, and with an
    // empty box all 32,768 count, one too many.
    const struct {
        const char *from;
        int rows;
    } cases[] = {{"Z00002", 32767}, {"", 0}};
    seedManyRows("T_EItem", "F_ItemNo", "F_ItemName", "Z");
    openWindow();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from);
        messages.clear();
        window->findChild<QLineEdit *>(QStringLiteral("txtItemNo"))
            ->setText(QString::fromLatin1(c.from));
        window->findChild<QPushButton *>(QStringLiteral("cmdQuery"))->click();
        EXPECT_EQ(window->grid().maxRows(), c.rows);
        EXPECT_EQ(messages.texts(), c.rows ? QStringList()
                                           : QStringList{frame::RowCounter::overflowText()});
        if (!c.rows) {
            // An ASSERT, since the next two lines read the first message and need it to exist.
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
            EXPECT_EQ(messages.messages()[0].title, QStringLiteral("工程-物料-ID维护"));
        }
    }
}

TEST_F(IdentifierMaintenance, AChosenNameIsCopiedDownAndSavedAsIdentifiers)
{
    openWindow();
    // The box gives a lower bound, not a beginning to match: G-1 sorts before H and is left out,
    // while M-1 and M-2 sort after it.
    window->findChild<QLineEdit *>(QStringLiteral("txtItemNo"))->setText(QStringLiteral("H"));
    window->cmdQuery_Click();
    // H-1 and the materials, by number: H-1, M-1, M-2.
    ASSERT_EQ(column(window->grid(), 1),
              (QStringList{QStringLiteral("H-1"), QStringLiteral("M-1"), QStringLiteral("M-2")}));
    EXPECT_EQ(window->grid().text(1, 3), QStringLiteral("李四")) << "K2 shown by its name";
    window->UpdateClick();
    // Before this the three rows read 李四, 张三, 张三. The name typed into row 2 must also reach row 3,
    // below it.
    qe::test::typeIntoCell(window->grid(), 2, 3, QStringLiteral("李四"));
    EXPECT_EQ(
        column(window->grid(), 3),
        (QStringList{QStringLiteral("李四"), QStringLiteral("李四"), QStringLiteral("李四")}));
    window->SaveClick();
    // The name 李四 belongs to K2 and K3, and the save takes K2. G-1 was not listed, so its empty
    // keeper stays as it was.
    EXPECT_EQ(keepers(), QStringLiteral("G-1: H-1:K2 M-1:K2 M-2:K2"))
        << "H-1 keeps its own K2; the others take the first 李四";
}

// The change date boxes take a day from their month view, as yyyy-MM-dd, or as typed (the
// workstation's short form too); a text that is no date goes as typed, and the database reads
// it as the zero day: every item is changed after it, none before.
TEST_F(IdentifierMaintenance, TheChangeDatesBoundTheListAndTheirButtonsDropTheMonthView)
{
    // M-2 is set to midnight exactly and H-1 to nine in the morning, so the cases below can show
    // whether a bound includes its day's first moment and the hours after it.
    qe::test::execute(QStringLiteral(
        "update T_EItem set F_ModifyTime = case F_ItemNo when 'M-1' then '2026-03-04 10:00:00' "
        "when 'M-2' then '2026-03-05 00:00:00' when 'H-1' then '2026-03-06 09:00:00' "
        "else '1899-12-30 00:00:00' end"));
    openWindow();
    auto *from = window->findChild<QLineEdit *>(QStringLiteral("txtDate"));
    auto *to = window->findChild<QLineEdit *>(QStringLiteral("txtDate2"));
    ASSERT_TRUE(from && to);
    // This box is the loop's own variable and hides the fixture's member of the same name.
    for (QLineEdit *box : {from, to}) {
        QAction *button = box->findChild<QAction *>(
            box == from ? QStringLiteral("cmdDate") : QStringLiteral("cmdDate2"));
        ASSERT_TRUE(button);
        button->trigger();
        auto *month = box->findChild<QCalendarWidget *>(QStringLiteral("mon"));
        ASSERT_TRUE(month);
        EXPECT_TRUE(month->isVisible());
        // The signal is raised directly in place of a mouse click on the day.
        Q_EMIT month->clicked(QDate(2026, 3, 5));
        EXPECT_EQ(box->text(), QStringLiteral("2026-03-05"));
        EXPECT_FALSE(month->isVisible());
    }
    // Written with the default locale's own short format, so the case holds whatever locale the
    // test runs under.
    const QString shortSixth = QLocale().toString(QDate(2026, 3, 6), QLocale::ShortFormat);
    // Both bounds count from midnight and include it. M-2 at 2026-03-05 00:00 fits a range from or
    // up to the 5th, but H-1 at 09:00 on the 6th falls outside a range up to the 6th. G-1's
    // 1899-12-30 still lies after the zero day, so abc as the first date lists it and abc as the
    // last date does not.
    const struct {
        QString from, to;
        QStringList listed;
    } cases[] = {
        {QStringLiteral("2026-03-05"), {}, {QStringLiteral("H-1"), QStringLiteral("M-2")}},
        {{}, QStringLiteral("2026-03-05"),
         {QStringLiteral("G-1"), QStringLiteral("M-1"), QStringLiteral("M-2")}},
        {QStringLiteral("2026-03-05"), shortSixth, {QStringLiteral("M-2")}},
        {QStringLiteral("abc"), {},
         {QStringLiteral("G-1"), QStringLiteral("H-1"), QStringLiteral("M-1"),
          QStringLiteral("M-2")}},
        {{}, QStringLiteral("abc"), {}},
        {QStringLiteral("2026-03-05"), QStringLiteral("abc"), {}},
    };
    for (const auto &c : cases) {
        // Both boxes are set in every round, empty ones too; a date left from the month view or
        // the previous case would narrow the list.
        from->setText(c.from);
        to->setText(c.to);
        window->cmdQuery_Click();
        QStringList found = column(window->grid(), 1);
        // The listing order is not tested here, so the result is sorted; the expected lists above
        // must therefore be written in sorted order.
        found.sort();
        EXPECT_EQ(found, c.listed) << c.from.toStdString() << " / " << c.to.toStdString();
    }
}

// Opens the item master itself, from which the toolbar's query command brings up the query window.
class ItemMasterQuery : public qe::test::WindowTest<frmEItem> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        seedItems();
        // Logging in follows seedItems, which empties T_SModule and T_SRight; rights stored before
        // it would be lost.
        logInAsAdministrator();
        // The registry is a single instance that outlives a test, so the window may already be
        // registered by an earlier one.
        if (!shell::WindowRegistry::instance().has(QStringLiteral("frmEItemQuery")))
            shell::WindowRegistry::instance().add(QStringLiteral("frmEItemQuery"),
                                                  [] { return new frmEItemQuery; });
    }
};

TEST_F(ItemMasterQuery, AChosenItemIsShownInTheItemMasterWithItsNodeAndTheFiltersKept)
{
    open();
    click(toolbar::Command::Query);
    auto *query = qobject_cast<frmEItemQuery *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmEItemQuery")));
    ASSERT_NE(query, nullptr);
    query->descBox().setText(QStringLiteral("7寸"));
    query->QueryItems();
    ASSERT_EQ(query->list().maxRows(), 2);
    // Two items have 7寸 in their description, G-1 and H-1. The row of H-1 is looked up so that the
    // test does not depend on their order.
    const int row = query->list().text(1, 1) == QStringLiteral("H-1") ? 1 : 2;
    query->list().setActiveCell(row, 1);
    query->findChild<QPushButton *>(QStringLiteral("cmdok"))->click();
    // Lets the closed query window really go before the item master is examined.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("H-1"));
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("txtItemName"))->text(),
              QStringLiteral("模组"));
    EXPECT_EQ(window->strQItemDesc, QStringLiteral("7寸"));
    EXPECT_TRUE(window->isVisible()) << "the item master is back once its query closes";
}

// A chosen item whose display fails (its photo is gone from the photo folder) is told by the
// item master's display, which ends there on its own; the OK goes on: the item's node is
// chosen, the filters are kept and the query closes.
TEST_F(ItemMasterQuery, AChosenItemThatCannotBeShownWholeIsToldAndTheOkGoesOn)
{
    qe::test::execute(QStringLiteral(
        "update T_EItem set F_Picture = '/no/such/folder/h1.jpg' where F_ItemNo = 'H-1'"));
    open();
    click(toolbar::Command::Query);
    // A guarded pointer, because the OK may delete the window; the later check accepts a query
    // that is gone as well as one that is hidden.
    QPointer<frmEItemQuery> query = qobject_cast<frmEItemQuery *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmEItemQuery")));
    ASSERT_NE(query, nullptr);
    query->descBox().setText(QStringLiteral("7寸"));
    query->QueryItems();
    ASSERT_EQ(query->list().maxRows(), 2);
    query->list().setActiveCell(query->list().text(1, 1) == QStringLiteral("H-1") ? 1 : 2, 1);
    // Only what the OK itself tells is to be counted below.
    messages.clear();
    query->findChild<QPushButton *>(QStringLiteral("cmdok"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件"));
    EXPECT_TRUE(!query || !query->isVisible()) << "the query closes";
    ASSERT_NE(window->tree().currentItem(), nullptr);
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("H-1"));
    EXPECT_EQ(window->strQItemDesc, QStringLiteral("7寸"));
    EXPECT_TRUE(window->isVisible()) << "the item master is back once its query closes";
}

// However the query window closes, the content tip goes with it and the item master comes back.
TEST_F(ItemMasterQuery, ClosingTheQueryClosesTheContentTip)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    open();
    // cmdok is pressed here without any search or chosen item, so closing must not depend on a
    // result.
    for (const char *button : {"cmdCancel", "cmdok"}) {
        SCOPED_TRACE(button);
        click(toolbar::Command::Query);
        auto *query = qobject_cast<frmEItemQuery *>(
            registry.openWindow(QStringLiteral("frmEItemQuery")));
        ASSERT_NE(query, nullptr);
        // Looked up anew in each round, as the tip belongs to the query just opened. The guarded
        // pointer lets the check below accept a deleted tip as well as a hidden one.
        const QPointer<QWidget> tip = qe::test::openContentTip();
        ASSERT_TRUE(tip && tip->isVisible());
        query->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(tip && tip->isVisible());
        EXPECT_TRUE(window->isVisible());
    }
}

} // namespace
