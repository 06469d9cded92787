#include "app/warehouse/FrmQueryWPurOut.h"
#include "app/warehouse/frmWPurOut.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/app/SerialPickTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/PrintStartsAtShownNote.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstations.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTreeWidgetItem>

#include <algorithm>
#include <functional>
#include <future>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalarText;
using stockapp::frmWPurOut;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

class PurchaseReturnWindow : public qe::test::DocumentWindowTest<frmWPurOut> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_WPurOuth", "T_WPurOuti", "T_WStockQtyi", "T_WStockQtyh",
                               "T_CPurh", "T_CPuri", "T_CProvider", "T_EItem", "T_WPlace",
                               "T_SModule", "T_SRight", "T_SLog", "T_SUser", "T_SItemNo",
                               "T_FShouldPayh", "T_FShouldPays", "T_FShouldPayv", "T_SCurrency",
                               "T_FSuppSet", "t_ibt1"});
        qe::test::grantWindow(u"Wap014"_s, u"采购退货"_s, u"frmWPurOut"_s,
                              {u"F_AddRight"_s, u"F_ModifyRight"_s, u"F_DeleteRight"_s,
                               u"F_PrintRight"_s});
        qe::test::signInAsZhang();
        execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('S1', '甲厂', 1)"_s);
        execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_PlaceID) values ('A1', '螺丝', 'P1')"_s);
        execute(u"insert into T_WPlace values ('P1', '一号仓')"_s);
        execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_StockPrice, "
                "F_CurrencyID) values ('A1', 'P1', 10, 4, 'RMB')"_s);
        execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyWhetherNational) "
                "values ('RMB', 1)"_s);
        execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
                "values (900, 'S1', 1, 'U1')"_s);
        execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_SendQty, F_Price, "
                "F_CurrencyID, F_Status) values (900, '1', 'A1', 10, 10, 8, 'RMB', 1)"_s);
    }
    // What a return of A1 on order 900 moved.
    static QString moved()
    {
        return scalarText(
            u"select concat_ws('|', (select count(*) from T_WPurOuth), "
            "(select group_concat(F_BackQty + 0, '@', F_PlaceID, ' cost', "
            "coalesce(F_StockPrice, '-')) from T_WPurOuti), "
            "(select F_StockQty + 0 from T_WStockQtyi), (select F_SendQty + 0 from T_CPuri), "
            "(select count(*) from T_FShouldPays))"_s);
    }
    // Types a line of A1 as a clerk does: its order, the item, the kind and the quantity.
    void typeLine(int row, const QString &order, const QString &kind, const QString &qty)
    {
        auto &g = window->grid();
        qe::test::typeIntoCell(g, row, 1, order);
        qe::test::typeIntoCell(g, row, 2, u"A1"_s);
        qe::test::typeIntoCell(g, row, 7, kind);
        qe::test::typeIntoCell(g, row, 9, qty);
    }
    // Starts a note for supplier S1 and adds its first line.
    auto &startNoteForS1()
    {
        click(Command::Add);
        window->setFieldText(u"txtProviderNo"_s, u"S1"_s);
        QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
        return window->grid();
    }
    // Stores a note for supplier S1 of two lines returned after stock-in against order 900:
    // 3 from P1 and 2 from a second place P2 holding 5; the window stays open on it.
    auto &storeNoteOnTwoPlaces()
    {
        execute(u"insert into T_WPlace values ('P2', '二号仓')"_s);
        execute(
            u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P2', 5)"_s);
        open();
        auto &g = startNoteForS1();
        typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
        QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
        qe::test::typeIntoCell(g, 2, 1, u"900"_s);
        qe::test::typeIntoCell(g, 2, 2, u"A1"_s);
        qe::test::typeIntoCell(g, 2, 7, u"入库后"_s);
        qe::test::typeIntoCell(g, 2, 8, u"二号仓"_s);
        qe::test::typeIntoCell(g, 2, 9, u"2"_s);
        click(Command::Save);
        return g;
    }
};

TEST_F(PurchaseReturnWindow, AReturnAfterStockInTakesStockAndReceiptBackAndIsDeletedWhole)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), u"最近12个月所有采购退料单号"_s);
    click(Command::Add);
    window->setFieldText(u"txtProviderNo"_s, u"S1"_s);
    EXPECT_EQ(window->fieldText(u"lblFullName"_s), u"甲厂"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    auto &g = window->grid();
    qe::test::typeIntoCell(g, 1, 1, u"900"_s);
    qe::test::typeIntoCell(g, 1, 2, u"A1"_s);
    qe::test::typeIntoCell(g, 1, 7, u"入库后"_s);
    EXPECT_EQ(g.text(1, 8), u"一号仓"_s);
    qe::test::typeIntoCell(g, 1, 9, u"11"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"退料数量不能大于本储位库存量"_s});
    messages.clear();
    qe::test::typeIntoCell(g, 1, 9, u"3"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(moved(), u"1|3@P1 cost4|7|7|1"_s);
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(qe::test::firstOfToday()));

    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(moved(), u"0|10|10|0"_s);
}

// A serial look-up that fails (its error told) stops the delete before its question: the note
// stays with what it moved, for its movements could not be seen.
TEST_F(PurchaseReturnWindow, ADeleteWhoseSerialLookUpFailsTakesNothingAway)
{
    open();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    click(Command::Save);
    ASSERT_EQ(moved(), u"1|3@P1 cost4|7|7|1"_s);
    execute(u"rename table t_ibt1 to t_ibt1_away"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    execute(u"rename table t_ibt1_away to t_ibt1"_s);
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(moved(), u"1|3@P1 cost4|7|7|1"_s);
}

// The login name beside the note is the clerk's: a Cancel, or a delete of the only note, that
// leaves no note to show empties the note's boxes and keeps the login name.
TEST_F(PurchaseReturnWindow, TheLoginNameStaysWhenNoNoteIsLeftToShow)
{
    const auto shown = [this] {
        return (window->fieldText(u"lblBackNo"_s) + u'|' + window->fieldText(u"lblUserName"_s))
            .toStdString();
    };
    open();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    click(Command::Null);
    EXPECT_EQ(shown(), "|zhang");
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    click(Command::Save);
    ASSERT_EQ(moved(), u"1|3@P1 cost4|7|7|1"_s);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    ASSERT_EQ(moved(), u"0|10|10|0"_s);
    EXPECT_EQ(shown(), "|zhang");
}

// A Cancel whose newest note another workstation deleted meanwhile shows no note: nothing of
// the abandoned change stays in the boxes, and the login name stays.
TEST_F(PurchaseReturnWindow, ACancelWhoseNoteIsGoneLeavesNoneOfTheChangeOnShow)
{
    open();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    click(Command::Save);
    ASSERT_EQ(moved(), u"1|3@P1 cost4|7|7|1"_s);
    click(Command::Update);
    window->setFieldText(u"txtRemark"_s, u"改过"_s);
    execute(u"delete from T_WPurOuti"_s);
    execute(u"delete from T_WPurOuth"_s);
    click(Command::Null);
    EXPECT_EQ((QStringList{} << window->fieldText(u"lblBackNo"_s)
                             << window->fieldText(u"txtProviderNo"_s)
                             << window->fieldText(u"txtRemark"_s)
                             << window->fieldText(u"txtTabler"_s)
                             << window->fieldText(u"lblUserName"_s))
                  .join(u'|')
                  .toStdString(),
              "||||zhang");
}

// The document and posting dates are stored only when their text is a date; any other text
// stores the empty date, and the save goes on.
TEST_F(PurchaseReturnWindow, DocumentAndPostingDatesAreStoredOnlyWhenTheyAreDates)
{
    open();
    for (const auto &c : qe::test::typedDates()) {
        SCOPED_TRACE(c.stored);
        messages.clear();
        startNoteForS1();
        typeLine(1, u"900"_s, u"入库后"_s, u"1"_s);
        window->setFieldText(u"txtDueDate"_s, QString::fromUtf8(c.due));
        window->setFieldText(u"txtTaxDate"_s, QString::fromUtf8(c.tax));
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(u"select concat(date(F_DueDate), '|', date(F_TaxDate)) from "
                             "T_WPurOuth order by F_BackNo desc limit 1"_s),
                  QString::fromUtf8(c.stored));
    }
}

// A modified note keeps a stored document or posting date whose box holds no date when it is
// saved, emptied or typed over with what is no date; a date typed there is stored.
TEST_F(PurchaseReturnWindow, AModifiedNoteKeepsTheStoredDatesItsBoxesHoldNoneOf)
{
    open();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库前"_s, u"1"_s);
    window->setFieldText(u"txtDueDate"_s, u"2026-03-04"_s);
    window->setFieldText(u"txtTaxDate"_s, u"2026-03-05"_s);
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const struct {
        const char *due, *tax, *stored;
    } cases[] = {{"", "abc", "2026-03-04|2026-03-05"},
                 {"2026-04-01", "", "2026-04-01|2026-03-05"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        click(Command::Update);
        window->setFieldText(u"txtDueDate"_s, QString::fromUtf8(c.due));
        window->setFieldText(u"txtTaxDate"_s, QString::fromUtf8(c.tax));
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(u"select concat(date(F_DueDate), '|', date(F_TaxDate)) "
                             "from T_WPurOuth"_s),
                  QString::fromUtf8(c.stored));
    }
}

// The document and posting dates show in the workstation's short form, the empty date blank.
// Saved again as shown, a note keeps its stored dates, also what that form drops (a time of
// day, the century); a date typed in that form or as yyyy-MM-dd is stored as that day.
TEST_F(PurchaseReturnWindow, TheDatesShowInTheWorkstationsShortFormAndAreStoredAsShownOrTyped)
{
    struct Case {
        const char *name;
        // The due and posting dates typed over the shown ones; a null text leaves a box as shown.
        std::function<std::pair<QString, QString>(const QLocale &)> typed;
        const char *stored;
    };
    const std::vector<Case> cases = {
        {"LeftAsShown", [](const QLocale &) { return std::pair<QString, QString>(); },
         "2024-03-05 14:30:00|1899-12-30 00:00:00"},
        {"TypedInTheShortForm",
         [](const QLocale &workstation) {
             return std::pair{workstation.toString(QDate(2025, 1, 2), QLocale::ShortFormat),
                              workstation.toString(QDate(2025, 2, 3), QLocale::ShortFormat)};
         },
         "2025-01-02 00:00:00|2025-02-03 00:00:00"},
        {"TypedAsYearMonthDay",
         [](const QLocale &) {
             return std::pair{u"2025-01-02"_s, u"2025-02-03"_s};
         },
         "2025-01-02 00:00:00|2025-02-03 00:00:00"},
    };
    open();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"1"_s);
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            execute(u"update T_WPurOuth set F_DueDate = '2024-03-05 14:30:00', "
                    "F_TaxDate = '1899-12-30'"_s);
            window->TreeviewClick();
            EXPECT_EQ(window->fieldText(u"txtDueDate"_s),
                      workstation.toString(QDate(2024, 3, 5), QLocale::ShortFormat));
            EXPECT_EQ(window->fieldText(u"txtTaxDate"_s), QString());
            click(Command::Update);
            const auto [due, tax] = c.typed(workstation);
            if (!due.isNull())
                window->setFieldText(u"txtDueDate"_s, due);
            if (!tax.isNull())
                window->setFieldText(u"txtTaxDate"_s, tax);
            messages.clear();
            click(Command::Save);
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
            EXPECT_EQ(scalarText(u"select concat(F_DueDate, '|', F_TaxDate) from T_WPurOuth"_s),
                      QString::fromUtf8(c.stored));
        }
    });
}

// A date kept for the note shown is not carried into the next: a new note typed with the text
// the earlier note showed stores the day typed, not the earlier note's time of day.
TEST_F(PurchaseReturnWindow, ANewNoteTypedWithTheShownDateTextStoresTheDayTyped)
{
    open();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"1"_s);
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    execute(u"update T_WPurOuth set F_DueDate = '2024-03-05 14:30:00'"_s);
    window->TreeviewClick();
    const QString shown = window->fieldText(u"txtDueDate"_s);
    ASSERT_FALSE(shown.isEmpty());
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"1"_s);
    window->setFieldText(u"txtDueDate"_s, shown);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select concat(F_DueDate) from T_WPurOuth order by F_BackNo desc limit 1"_s),
              u"2024-03-05 00:00:00"_s);
}

// A new note is stored under the date it shows, the day it was begun, also when it is saved
// on a later day.
TEST_F(PurchaseReturnWindow, ANewNoteIsStoredUnderTheDateItShows)
{
    open();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"1"_s);
    window->setFieldText(u"lblBackDate"_s, u"2024-03-05"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select date(F_BackDate) from T_WPurOuth"_s), u"2024-03-05"_s);
}

// The note's comments have no box in this window: a modified note keeps the comments it was
// stored with.
TEST_F(PurchaseReturnWindow, AModifiedNoteKeepsItsStoredComments)
{
    open();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    execute(u"update T_WPurOuth set F_Comments = '随车退回'"_s);
    window->TreeviewClick();
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, 9, u"2"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select concat(F_Comments, '|', (select F_BackQty + 0 from T_WPurOuti)) "
                         "from T_WPurOuth"_s),
              u"随车退回|2"_s);
}

// The supplier, the reason, the maker and every line cell are stored without their
// surrounding blanks.
TEST_F(PurchaseReturnWindow, TheNoteIsStoredWithoutSurroundingBlanks)
{
    open();
    click(Command::Add);
    window->setFieldText(u"txtProviderNo"_s, u" S1 "_s);
    ASSERT_EQ(window->fieldText(u"lblFullName"_s), u"甲厂"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    auto &g = window->grid();
    typeLine(1, u"900"_s, u"入库后"_s, u"1"_s);
    window->setFieldText(u"txtRemark"_s, u"  破损 "_s);
    window->setFieldText(u"txtTabler"_s, u" zhang "_s);
    qe::test::typeIntoCell(g, 1, 10, u" 退回 "_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select concat_ws('|', F_ProviderNo, F_Remark, F_Tabler) from "
                         "T_WPurOuth"_s),
              u"S1|破损|zhang"_s);
    EXPECT_EQ(scalarText(u"select concat('[', F_Remark, ']') from T_WPurOuti"_s), u"[退回]"_s);
}

// An order's return after stock-in gives back its receipt also when a return of the same
// order and item before stock-in stands above it.
TEST_F(PurchaseReturnWindow, EachOrderReturnedAfterStockInGivesBackItsReceipt)
{
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
            "values (901, 'S1', 1, 'U1')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_SendQty, F_Price, "
            "F_CurrencyID, F_Status) values (901, '1', 'A1', 10, 10, 8, 'RMB', 1)"_s);
    open();
    startNoteForS1();
    const struct {
        const char *order, *kind, *qty;
    } rows[] = {{"900", "入库后", "2"}, {"901", "入库前", "1"}, {"901", "入库后", "3"}};
    for (int r = 1; r <= 3; ++r) {
        if (r > 1)
            QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
        typeLine(r, QString::fromUtf8(rows[r - 1].order), QString::fromUtf8(rows[r - 1].kind),
                 QString::fromUtf8(rows[r - 1].qty));
    }
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select group_concat(F_PurNo, '=', F_SendQty + 0 order by F_PurNo) "
                         "from T_CPuri"_s),
              u"900=8,901=7"_s);
    // The statement the note opened is made on the note's date.
    EXPECT_EQ(scalarText(u"select count(*) from T_FShouldPayh h join T_WPurOuth n "
                         "on h.F_TableTime = n.F_BackDate"_s),
              u"1"_s);
}

// The tree lists a month's newest note first and shows it; its root and months change
// nothing; with no note left a cancelled entry leaves nothing on screen.
TEST_F(PurchaseReturnWindow, TheTreeShowsTheNewestNoteAndACancelWithNoneLeavesNothing)
{
    open();
    // No note yet: the entry cancelled goes from the screen.
    auto &g = startNoteForS1();
    qe::test::typeIntoCell(g, 1, 1, u"900"_s);
    click(Command::Null);
    EXPECT_EQ(window->fieldText(u"txtProviderNo"_s) + u'|' + window->fieldText(u"lblFullName"_s),
              u"|"_s);
    EXPECT_EQ(g.maxRows(), 0);
    close();
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) values "
            "(20240305001, '2024-03-05', 'S1'), (20240305002, '2024-03-05', 'S1')"_s);
    open();
    ASSERT_EQ(window->tree().node(3)->text(0), u"20240305002"_s);
    EXPECT_EQ(window->fieldText(u"lblBackNo"_s), u"20240305002"_s);
    EXPECT_EQ(window->fieldText(u"lblUserName"_s), u"zhang"_s);
    EXPECT_EQ(usable(), u"AMDP"_s);
    for (int node : {1, 2}) {
        window->tree().selectNode(window->tree().node(node));
        window->TreeviewClick();
        EXPECT_EQ(usable(), u"AMDP"_s) << node;
        EXPECT_EQ(window->fieldText(u"lblBackNo"_s), u"20240305002"_s) << node;
    }
}

// The toolbar follows the rights read at opening, by Cancel and by a save: a right changed
// meanwhile counts from the next of these, not from a click in the tree.
TEST_F(PurchaseReturnWindow, TheRightsAreReadAtOpeningCancelAndSave)
{
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) values "
            "(20240305001, '2024-03-05', 'S1')"_s);
    open();
    ASSERT_EQ(usable(), u"AMDP"_s);
    execute(u"update T_SRight set F_DeleteRight = 0"_s);
    window->TreeviewClick();
    EXPECT_EQ(usable(), u"AMDP"_s);
    click(Command::Update);
    click(Command::Null);
    EXPECT_EQ(usable(), u"AMP"_s);
    execute(u"update T_SRight set F_DeleteRight = 1"_s);
    window->TreeviewClick();
    EXPECT_EQ(usable(), u"AMP"_s);
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"1"_s);
    click(Command::Save);
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing)
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(usable(), u"AMDP"_s);
}

// The payables number box 帐款单号 stands among the other fields, read-only and empty in every
// state: the window fills it with nothing.
TEST_F(PurchaseReturnWindow, ThePayablesNumberBoxIsShownAndFilledByNobody)
{
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) values "
            "(20240305001, '2024-03-05', 'S1')"_s);
    open();
    auto *box = qobject_cast<QLineEdit *>(window->field(u"lblAccno"_s));
    ASSERT_NE(box, nullptr);
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(),
                            [](const QLabel *l) { return l->text() == u"帐款单号"_s; }));
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"shown", [] {}},
        {"modifying", [this] { click(Command::Update); }},
        {"cancelled", [this] { click(Command::Null); }},
        {"adding", [this] { startNoteForS1(); }},
    };
    for (const auto &[state, step] : steps) {
        step();
        EXPECT_TRUE(box->isReadOnly()) << state;
        EXPECT_EQ(box->text(), QString()) << state;
    }
}

// The maker's name is typed like the other header fields while a note is added or modified,
// and the note stores what was typed; a shown note keeps it locked.
TEST_F(PurchaseReturnWindow, TheMakersNameTakesTypingWhileANoteIsEdited)
{
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) values "
            "(20240305001, '2024-03-05', 'S1')"_s);
    open();
    auto *maker = qobject_cast<QLineEdit *>(window->field(u"txtTabler"_s));
    ASSERT_NE(maker, nullptr);
    const std::tuple<const char *, std::function<void()>, bool> steps[] = {
        {"shown", [] {}, true},
        {"modifying", [this] { click(Command::Update); }, false},
        {"cancelled", [this] { click(Command::Null); }, true},
        {"adding", [this] { startNoteForS1(); }, false},
    };
    for (const auto &[state, step, locked] : steps) {
        step();
        EXPECT_EQ(maker->isReadOnly(), locked) << state;
    }
    typeLine(1, u"900"_s, u"入库后"_s, u"1"_s);
    maker->setFocus();
    maker->selectAll();
    QTest::keyClicks(maker, u"li"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select F_Tabler from T_WPurOuth order by F_BackNo desc limit 1"_s),
              u"li"_s);
}

// The four lists of the note are chosen from, never typed into. A stored note's code a list
// lacks leaves that list with no entry; the supplier's currency and buyer find their entries
// as they are stored, trailing blanks and all.
TEST_F(PurchaseReturnWindow, TheNotesListsAreChosenFromAndFindTheirEntriesTrimmed)
{
    qe::test::clearTables({"T_CBuyer", "T_SSendMode", "T_BOrderType"});
    execute(u"insert into T_CBuyer (F_BuyerID) values ('B0'), ('B1 ')"_s);
    execute(u"update T_CProvider set F_CurrencyID = 'RMB', F_BuYerID = 'B1' where F_ProviderNo = "
            "'S1'"_s);
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo, F_Currency, "
            "F_BuYerID, F_Delivery, F_OrderType) values "
            "(20240305001, '2024-03-05', 'S1', 'USD', 'B9', '空运', '外销')"_s);
    open();
    const auto list = [this](const QString &name) {
        return qobject_cast<QComboBox *>(window->field(name));
    };
    for (const QString &name : {u"cboSendmode"_s, u"CboOrderType"_s, u"cboSalerID"_s,
                                u"cboCurrency"_s}) {
        EXPECT_FALSE(list(name)->isEditable()) << name.toStdString();
        EXPECT_EQ(list(name)->currentIndex(), -1) << name.toStdString();
        EXPECT_EQ(window->fieldText(name), QString()) << name.toStdString();
    }
    startNoteForS1();
    EXPECT_EQ(list(u"cboCurrency"_s)->currentIndex(), 0);
    EXPECT_EQ(list(u"cboSalerID"_s)->currentIndex(), 1) << "the entry 'B1 ' for the buyer B1";
}

// Leaving the supplier box: a number no supplier has only empties the name; a supplier of
// another sort is refused and its box emptied.
TEST_F(PurchaseReturnWindow, LeavingTheSupplierBoxRefusesOnlyASupplierOfAnotherSort)
{
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('W1', '外协', 2)"_s);
    open();
    click(Command::Add);
    QWidget &box = *window->field(u"txtProviderNo"_s);
    const struct {
        const char *typed;
        const char *message;
        const char *boxAfter;
    } cases[] = {{"S9", "", "S9"}, {"W1", "厂商不正确或是外发厂商，请重新输入", ""}};
    for (const auto &c : cases) {
        window->setFieldText(u"txtProviderNo"_s, QString::fromLatin1(c.typed));
        messages.clear();
        qe::test::leave(box);
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(window->fieldText(u"txtProviderNo"_s), QString::fromLatin1(c.boxAfter))
            << c.typed;
        EXPECT_EQ(window->fieldText(u"lblFullName"_s), QString()) << c.typed;
    }
}

// Passing through the supplier box of a new note looks the supplier up again and keeps the lines
// typed for it; an empty box empties the name.
TEST_F(PurchaseReturnWindow, PassingThroughTheSupplierBoxKeepsTheNewNotesLines)
{
    open();
    auto &g = startNoteForS1();
    typeLine(1, u"900"_s, u"入库前"_s, u"1"_s);
    QWidget &box = *window->field(u"txtProviderNo"_s);
    window->setFieldText(u"txtAttn"_s, u"某人"_s);
    qe::test::leave(box);
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 2), u"A1"_s);
    EXPECT_EQ(window->fieldText(u"lblFullName"_s), u"甲厂"_s);
    EXPECT_EQ(window->fieldText(u"txtAttn"_s), QString()) << "the supplier's defaults again";
    window->setFieldText(u"txtProviderNo"_s, {});
    window->setFieldText(u"lblFullName"_s, u"手填"_s);
    qe::test::leave(box);
    EXPECT_EQ(window->fieldText(u"lblFullName"_s), QString());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// What the line cells take: an item changed starts its place anew, refused or emptied; a
// repeated line loses its quantity too; a return after stock-in wants its place first.
TEST_F(PurchaseReturnWindow, LineCellsRefuseAndEmptyAsTheyAreTyped)
{
    open();
    auto &g = startNoteForS1();
    qe::test::typeIntoCell(g, 1, 1, u"900"_s);
    qe::test::typeIntoCell(g, 1, 7, u"入库后"_s);
    const struct {
        const char *item;
        const char *shown; // item | name | place
    } items[] = {{"A1", "A1|螺丝|一号仓"}, {"Z9", "|螺丝|"}, {"A1", "A1|螺丝|一号仓"}, {"", "||"}};
    for (const auto &c : items) {
        if (*c.item)
            qe::test::typeIntoCell(g, 1, 2, QString::fromLatin1(c.item));
        else
            qe::test::emptyCell(g, 1, 2);
        EXPECT_EQ((g.text(1, 2) + u'|' + g.text(1, 4) + u'|' + g.text(1, 8)).toStdString(),
                  c.shown)
            << c.item;
    }
    // Without a place the quantity is refused, also when it is emptied.
    qe::test::typeIntoCell(g, 1, 2, u"A1"_s);
    qe::test::typeIntoCell(g, 1, 9, u"2"_s);
    g.setText(1, 8, {});
    messages.clear();
    qe::test::emptyCell(g, 1, 9);
    EXPECT_EQ(messages.texts().join(u'|').toStdString(), "请输入储位");
    g.setText(1, 8, u"一号仓"_s);
    // A quantity that is no finite number is refused and emptied.
    for (const char *typed : {"x", "nan"}) {
        messages.clear();
        qe::test::typeIntoCell(g, 1, 9, QString::fromLatin1(typed));
        EXPECT_EQ(messages.texts().join(u'|').toStdString(), "输入数据类型不正确") << typed;
        EXPECT_EQ(g.text(1, 9), QString()) << typed;
    }
    qe::test::typeIntoCell(g, 1, 9, u"2"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    qe::test::typeIntoCell(g, 2, 1, u"900"_s);
    qe::test::typeIntoCell(g, 2, 2, u"A1"_s);
    qe::test::typeIntoCell(g, 2, 7, u"入库后"_s);
    messages.clear();
    qe::test::typeIntoCell(g, 2, 9, u"1"_s);
    EXPECT_EQ(messages.texts().join(u'|').toStdString(), "采购单号+物料编号+储位 已经存在，不能重复！");
    EXPECT_EQ((g.text(2, 1) + u'|' + g.text(2, 2) + u'|' + g.text(2, 9)).toStdString(), "||");
}

// An order typed into a line must be an approved order of the note's supplier with lines; one
// that is not is emptied with the message and the item list stays the last accepted order's.
// Two returns after stock-in of one order and item may not together pass what the supplier's
// orders received: the row typed last is set to 0.
TEST_F(PurchaseReturnWindow, ALineTakesOnlyTheSuppliersApprovedOrdersAndWhatTheyReceived)
{
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values ('S2', '乙厂', 1)"_s);
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) values "
            "(901, 'S2', 1, 'U1'), (902, 'S1', 1, ''), (903, 'S1', 1, 'U1')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_SendQty) values "
            "(901, '1', 'A1', 5, 5), (902, '1', 'A1', 5, 5)"_s);
    execute(u"insert into T_WPlace values ('P2', '二号仓')"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P2', 10)"_s);
    open();
    auto &g = startNoteForS1();
    const struct {
        const char *order;
        const char *message; // empty: taken
    } orders[] = {{"900", ""},
                  {"901", "没有找到 此厂商的采购单号"},  // another supplier's
                  {"902", "没有找到 此厂商的采购单号"},  // not approved
                  {"903", "没有找到 此厂商的采购单号"},  // without lines
                  {"904", "没有找到 此厂商的采购单号"}}; // no such order
    for (const auto &c : orders) {
        SCOPED_TRACE(c.order);
        messages.clear();
        qe::test::typeIntoCell(g, 1, 1, QString::fromLatin1(c.order));
        EXPECT_EQ(messages.texts().join(u'|').toStdString(), c.message);
        EXPECT_EQ(g.text(1, 1).toStdString(), *c.message ? "" : c.order);
        EXPECT_EQ(g.cells().formatAt(1, 2).items, QStringList{u"A1"_s});
    }
    typeLine(1, u"900"_s, u"入库后"_s, u"8"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    qe::test::typeIntoCell(g, 2, 1, u"900"_s);
    qe::test::typeIntoCell(g, 2, 2, u"A1"_s);
    qe::test::typeIntoCell(g, 2, 7, u"入库后"_s);
    // The places holding the item, one chosen from the list: a name not on it is not taken.
    EXPECT_EQ(g.cells().formatAt(2, 8).items, (QStringList{u"一号仓"_s, u"二号仓"_s}));
    qe::test::typeIntoCell(g, 2, 8, u"三号仓"_s);
    EXPECT_NE(g.text(2, 8), u"三号仓"_s);
    qe::test::typeIntoCell(g, 2, 8, u"二号仓"_s);
    messages.clear();
    qe::test::typeIntoCell(g, 2, 9, u"3"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"输入的退料数量大于采购单中已送数量和，请查证"_s});
    EXPECT_EQ(g.text(1, 9) + u'|' + g.text(2, 9), u"8|0"_s);
    messages.clear();
    qe::test::typeIntoCell(g, 2, 9, u"2"_s);
    EXPECT_EQ(messages.texts(), QStringList{});
}

// A save, a cancel and a whole-note delete each leave the cursor on the tree, where the user
// goes on to the next note.
TEST_F(PurchaseReturnWindow, BackToViewingTheCursorIsOnTheTree)
{
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) values "
            "(20240305001, '2024-03-05', 'S1')"_s);
    open();
    const auto fromTheGrid = [this](Command command) {
        window->grid().setFocus();
        click(command);
        return window->tree().hasFocus();
    };
    auto &g = startNoteForS1();
    typeLine(1, u"900"_s, u"入库前"_s, u"1"_s);
    EXPECT_TRUE(fromTheGrid(Command::Save)) << "save";
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库前"_s, u"1"_s);
    EXPECT_TRUE(fromTheGrid(Command::Null)) << "cancel";
    ASSERT_EQ(window->tree().currentItem()->text(0), QString::number(qe::test::firstOfToday()));
    window->TreeviewClick();
    messages.answerNext(qe::ui::Answer::Ok);
    EXPECT_TRUE(fromTheGrid(Command::Delete)) << "delete";
    EXPECT_EQ(g.maxRows(), 0);
}

// Another window opening a note through the tree while a note is added or modified leaves the
// entry as typed: only the viewing window shows the note chosen.
TEST_F(PurchaseReturnWindow, ANoteOpenedFromElsewhereLeavesANoteBeingEditedAsTyped)
{
    open();
    auto &g = startNoteForS1();
    typeLine(1, u"900"_s, u"入库前"_s, u"1"_s);
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const QString stored = window->fieldText(u"lblBackNo"_s);
    const std::pair<Command, frame::WindowMode> entries[] = {
        {Command::Add, frame::WindowMode::Adding}, {Command::Update, frame::WindowMode::Modifying}};
    for (const auto &[command, mode] : entries) {
        SCOPED_TRACE(int(mode));
        if (command == Command::Add) {
            startNoteForS1();
            typeLine(1, u"900"_s, u"入库前"_s, u"2"_s);
        } else {
            click(Command::Update);
            qe::test::typeIntoCell(g, 1, 9, u"2"_s);
        }
        window->openDocument(stored);
        EXPECT_EQ(window->windowMode(), mode);
        EXPECT_EQ(window->fieldText(u"txtProviderNo"_s), u"S1"_s);
        EXPECT_EQ(g.text(1, 9), u"2"_s);
        click(Command::Null);
    }
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(g.text(1, 9), u"1"_s);
}

TEST_F(PurchaseReturnWindow, SaveRefusesIncompleteLines)
{
    open();
    auto &g = startNoteForS1();
    g.setText(1, 2, u"A1"_s);
    click(Command::Save);
    g.setText(1, 7, u"入库后"_s);
    click(Command::Save);
    g.setText(1, 8, u"一号仓"_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              (QStringList{u"退料类型不能为空，请选择"_s, u"储位不能为空，请选择"_s,
                           u"退料数量不能小于 、等于零 或为空"_s}));
    EXPECT_EQ(moved(), u"0|10|10|0"_s);
}

// Two places of one order line make one payable line of their summed quantity.
TEST_F(PurchaseReturnWindow, AModifiedQuantityMovesOnlyTheDifferenceAndALineGoesAtOnce)
{
    execute(u"insert into T_WPlace values ('P2', '二号仓')"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P2', 5)"_s);
    // Stock per place, the order's received quantity, the lines and the notes.
    const auto state = [] {
        return scalarText(
            u"select concat_ws('|', (select group_concat(F_PlaceID, ':', F_StockQty + 0 "
            "order by F_PlaceID) from T_WStockQtyi), (select F_SendQty + 0 from T_CPuri), "
            "(select group_concat(F_No, '@', F_PlaceID, '=', F_BackQty + 0 order by F_No) "
            "from T_WPurOuti), (select count(*) from T_WPurOuth), "
            "(select group_concat(F_PurNo, '/', F_ItemNo, ':', F_BackQty + 0, '=', F_Value + 0) "
            "from T_FShouldPays))"_s);
    };
    open();
    click(Command::Add);
    window->setFieldText(u"txtProviderNo"_s, u"S1"_s);
    auto &g = window->grid();
    for (const auto &[place, qty] : {std::pair{u"一号仓"_s, u"3"_s}, {u"二号仓"_s, u"2"_s}}) {
        QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
        const int row = g.maxRows();
        qe::test::typeIntoCell(g, row, 1, u"900"_s);
        qe::test::typeIntoCell(g, row, 2, u"A1"_s);
        qe::test::typeIntoCell(g, row, 7, u"入库后"_s);
        qe::test::typeIntoCell(g, row, 8, place);
        qe::test::typeIntoCell(g, row, 9, qty);
    }
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(state(), u"P1:7,P2:3|5|1@P1=3,2@P2=2|1|900/A1:5=40"_s);

    // Only quantity and remark of a stored line change; the order gets back the difference.
    click(Command::Update);
    // Passing through the locked supplier box keeps the stored lines.
    window->field(u"txtProviderNo"_s)->setFocus();
    g.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_TRUE(g.isCellLocked(1, 2));
    EXPECT_FALSE(g.isCellLocked(1, 9));
    qe::test::typeIntoCell(g, 1, 9, u"1"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(state(), u"P1:9,P2:3|7|1@P1=1,2@P2=2|1|900/A1:3=24"_s);

    // A line clicked while viewing goes at once; the other is numbered 1 and the note stays.
    g.setActiveCell(1, 9);
    g.cellClicked(9, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), u"您确实需要删除选中的记录吗？"_s);
    EXPECT_EQ(messages.messages().value(0).title, QStringLiteral("QuennickERP"));
    EXPECT_EQ(state(), u"P1:10,P2:3|8|1@P2=2|1|900/A1:2=16"_s);
    EXPECT_EQ(g.maxRows(), 1);
}

// A line clicked while viewing stays chosen for Delete through a click on the root or a month,
// which changes nothing on the window; a click on the note chooses the whole note again.
TEST_F(PurchaseReturnWindow, ALineChosenStaysChosenThroughAClickOnTheRootOrAMonth)
{
    auto &g = storeNoteOnTwoPlaces();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const QString number = window->fieldText(u"lblBackNo"_s);
    const struct {
        int node;
        QString asked;
    } cases[] = {
        {1, u"您确实需要删除选中的记录吗？"_s},
        {2, u"您确实需要删除选中的记录吗？"_s},
        {3, u"警告! 您确实需要删除退料单号为 "_s + number +
                u" 的记录吗？本单号下的所有明细也将全部删除"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.node);
        messages.clear();
        g.setActiveCell(1, 9);
        g.cellClicked(9, 1);
        auto &tree = window->tree();
        tree.selectNode(tree.node(c.node));
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          tree.visualItemRect(tree.node(c.node)).center());
        messages.answerNext(qe::ui::Answer::Cancel);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{c.asked});
        EXPECT_EQ(window->fieldText(u"lblBackNo"_s), number);
    }
    EXPECT_EQ(scalarText(u"select count(*) from T_WPurOuti"_s), u"2"_s);
}

// Two later lines of one order, item and place (the second stored beside the shown ones, as
// older data or another workstation may hold them): deleting the line before them moves each up
// by its own number, and the delete stands with what it gave back.
TEST_F(PurchaseReturnWindow, ALineDeleteMovesUpTwoLinesOfOneOrderAndPlaceEachByItsNumber)
{
    auto &g = storeNoteOnTwoPlaces();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    execute(u"insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_SItemNo, F_Type, "
            "F_BackType, F_PlaceID, F_BackQty, F_Remark) select F_BackNo, '3', F_PurNo, "
            "F_ItemNo, F_SItemNo, F_Type, 1, F_PlaceID, 1, F_Remark from T_WPurOuti "
            "where F_No = '2'"_s);
    g.setActiveCell(1, 9);
    g.cellClicked(9, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"您确实需要删除选中的记录吗？"_s});
    EXPECT_EQ(scalarText(u"select concat_ws('|', (select group_concat(F_No, '@', F_PlaceID, '=', "
                         "F_BackQty + 0 order by F_No) from T_WPurOuti), (select group_concat("
                         "F_PlaceID, ':', F_StockQty + 0 order by F_PlaceID) from T_WStockQtyi), "
                         "(select F_SendQty + 0 from T_CPuri))"_s),
              u"1@P2=2,2@P2=1|P1:10,P2:3|8"_s);
    EXPECT_EQ(g.maxRows(), 2);
}

// A line deleted at once files the note's freight as the note stands now, not as this
// window showed it before another workstation changed it.
TEST_F(PurchaseReturnWindow, ALineDeleteFilesTheFreightTheNoteHoldsNow)
{
    execute(u"insert into T_WPlace values ('P2', '二号仓')"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P2', 5)"_s);
    open();
    auto &g = startNoteForS1();
    window->setFieldText(u"txtgreight"_s, u"5"_s);
    auto *currency = qobject_cast<QComboBox *>(window->field(u"cboCurrency"_s));
    currency->setCurrentIndex(currency->findText(u"RMB"_s));
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    qe::test::typeIntoCell(g, 2, 1, u"900"_s);
    qe::test::typeIntoCell(g, 2, 2, u"A1"_s);
    qe::test::typeIntoCell(g, 2, 7, u"入库后"_s);
    qe::test::typeIntoCell(g, 2, 8, u"二号仓"_s);
    qe::test::typeIntoCell(g, 2, 9, u"2"_s);
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // Another workstation saves the note with a freight of 9 meanwhile.
    execute(u"update T_WPurOuth set F_Greight = 9"_s);
    execute(u"update T_FShouldPayv set F_Value = 9"_s);

    g.setActiveCell(1, 9);
    g.cellClicked(9, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(scalarText(u"select concat_ws('|', (select group_concat(F_Value + 0) from "
                         "T_FShouldPayv), (select group_concat(F_BackQty + 0) from "
                         "T_FShouldPays), (select count(*) from T_WPurOuti))"_s),
              u"9|2|1"_s);
}

// Saved, the supplier's pay day set, then modified: the note's return line and freight move to
// the statement of the new pay date and stand there once; deleted, nothing of the note is left.
TEST_F(PurchaseReturnWindow, AModifiedNoteMovesItsReturnAndFreightAndADeletedOneLeavesNone)
{
    // Where the note's return lines and freight stand: "statement:quantity" and
    // "statement:freight".
    const auto standing = [] {
        return scalarText(
                   u"select concat_ws('|', (select group_concat(F_AccNo, ':', F_BackQty + 0) "
                   "from T_FShouldPays), (select group_concat(F_AccNo, ':', F_Value + 0) "
                   "from T_FShouldPayv))"_s)
            .toStdString();
    };
    const auto statementOf = [](int month, int day) {
        const QDate today = QDate::fromString(scalarText(u"select curdate()"_s), Qt::ISODate);
        const QDate first(today.year(), today.month(), 1);
        const QDate due = first.addMonths(month).addDays(day - 1);
        return due.toString(u"yyyyMMdd"_s).toStdString() + "001";
    };
    open();
    auto &g = startNoteForS1();
    window->setFieldText(u"txtgreight"_s, u"5"_s);
    auto *currency = qobject_cast<QComboBox *>(window->field(u"cboCurrency"_s));
    currency->setCurrentIndex(currency->findText(u"RMB"_s));
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // Without a pay day of the supplier the pay date is the first of the next month.
    const std::string before = statementOf(1, 1);
    EXPECT_EQ(standing(), before + ":3|" + before + ":5");

    // Paid on the 28th from now on (the 28th of this month has not passed when today is
    // before it).
    execute(u"insert into T_FSuppSet (F_ProviderNo, F_PayDay) values ('S1', 28)"_s);
    const QDate today = QDate::fromString(scalarText(u"select curdate()"_s), Qt::ISODate);
    const std::string after = statementOf(today.day() > 28 ? 1 : 0, 28);
    ASSERT_NE(before, after);
    click(Command::Update);
    qe::test::typeIntoCell(g, 1, 9, u"2"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(standing(), after + ":2|" + after + ":5");

    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(standing(), "");
}

// Only what goes back after stock-in leaves stock, so only such a line of a serial-kept item
// needs its serials picked; a note whose serials left is not deleted.
TEST_F(PurchaseReturnWindow, OnlyReturnsAfterStockInNeedPickedSerials)
{
    execute(u"update T_EItem set F_ItemBtch = 1"_s);
    open();
    auto &g = startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"1"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"有序列号批次物料,选择数量与需求不符，请核对"_s});
    EXPECT_EQ(moved(), u"0|10|10|0"_s);

    qe::test::typeIntoCell(g, 1, 7, u"入库前"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select count(*) from T_WPurOuth"_s), u"1"_s);
    EXPECT_EQ(scalarText(u"select count(*) from t_ibt1"_s), u"0"_s);

    execute(
        u"insert into t_ibt1 (F_SysSerial, F_LineNum, F_ItemCode, F_WhsCode, F_BaseEntry, "
        "F_BaseNum) values (1, 1, 'A1', 'P1', 'frmWPurOut', '%1')"_s.arg(qe::test::firstOfToday()));
    messages.clear();
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"有维护批次或序列号，不允许修改"_s});
    EXPECT_EQ(scalarText(u"select count(*) from T_WPurOuth"_s), u"1"_s);
}

// A new note's lines are costed once its stock and serials are settled: a note its place can
// no longer cover is refused before any cost is sought, so without a base currency only the
// refusal is told.
TEST_F(PurchaseReturnWindow, ANoteItsPlaceNoLongerCoversIsRefusedBeforeItIsCosted)
{
    execute(u"delete from T_SCurrency"_s);
    open();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"6"_s);
    execute(u"update T_WStockQtyi set F_StockQty = 4"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"退料数量不能大于本储位库存量"_s});
    EXPECT_EQ(moved(), u"0|4|10|0"_s);
}

// Another workstation takes stock from place P1 or goods back from order 900 and commits while
// this save waits for those rows: the save holds its line against both as they stand then, so
// neither a place nor an order gives back more than it holds, and a line that no longer fits
// refuses the whole note with the check's own message.
struct ChangedMeanwhileCase {
    const char *name;
    int stockLeft;
    int receivedLeft;
    const char *refusal; // empty: the note is stored
};

class ChangedMeanwhile : public PurchaseReturnWindow,
                         public ::testing::WithParamInterface<ChangedMeanwhileCase> {};

TEST_P(ChangedMeanwhile, TheSaveHoldsItsLineAgainstThePlaceAndTheOrderAsTheyStandNow)
{
    const ChangedMeanwhileCase c = GetParam();
    open();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"6"_s);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    qe::test::whileAnotherCommits(
        {u"update T_WStockQtyi set F_StockQty = %1 where F_ItemNo = 'A1'"_s.arg(c.stockLeft),
         u"update T_CPuri set F_SendQty = %1 where F_PurNo = 900"_s.arg(c.receivedLeft)},
        [&] { click(Command::Save); });
    const QString refusal = QString::fromUtf8(c.refusal);
    EXPECT_EQ(messages.texts(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
    EXPECT_EQ(moved(), refusal.isEmpty()
                           ? u"1|6@P1 cost4|%1|%2|1"_s.arg(c.stockLeft - 6).arg(c.receivedLeft - 6)
                           : u"0|%1|%2|0"_s.arg(c.stockLeft).arg(c.receivedLeft));
    EXPECT_EQ(window->windowMode(),
              refusal.isEmpty() ? frame::WindowMode::Viewing : frame::WindowMode::Adding);
}

INSTANTIATE_TEST_SUITE_P(OtherNote, ChangedMeanwhile,
                         ::testing::Values(ChangedMeanwhileCase{"StillFits", 7, 8, ""},
                                           ChangedMeanwhileCase{"PlaceNoLongerHoldsIt", 4, 8,
                                                                "退料数量不能大于本储位库存量"},
                                           ChangedMeanwhileCase{
                                               "OrderNoLongerReceivedIt", 7, 5,
                                               "输入的退料数量大于采购单中已送数量和，请查证"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Another workstation stores the number this note was settled on while its save runs: the
// save takes the day's next number, says so in the note's own words, and stores the note whole
// under it.
TEST_F(PurchaseReturnWindow, ANumberTakenDuringTheSaveIsTakenAgainAndTheNoteStored)
{
    open();
    startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    messages.clear();
    const qint64 first = qe::test::firstOfToday();
    qe::test::whileAnotherCommits({u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) "
                                   "values (%1, curdate(), 'S1')"_s.arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList{u"系统生成的退料单号已经存在，系统重新生成为%1"_s.arg(first + 1)});
    EXPECT_EQ(scalarText(u"select group_concat(F_BackNo order by F_BackNo) from T_WPurOuth"_s),
              u"%1,%2"_s.arg(first).arg(first + 1));
    EXPECT_EQ(scalarText(u"select concat_ws('|', (select group_concat(F_BackNo, ':', "
                         "F_BackQty + 0) from T_WPurOuti), (select F_StockQty + 0 from "
                         "T_WStockQtyi), (select F_SendQty + 0 from T_CPuri))"_s),
              u"%1:3|7|7"_s.arg(first + 1));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(u"lblBackNo"_s), QString::number(first + 1));
}

// A note begun before midnight and saved after it, whose number another workstation stored
// meanwhile, is stored under today's first number: on a day without notes the day's next is
// its first, never 1.
TEST_F(PurchaseReturnWindow, ANoteOfYesterdaysNumberStoredMeanwhileTakesTodaysFirst)
{
    open();
    {
        const qe::test::ServerClockAt evening;
        startNoteForS1();
    }
    ASSERT_EQ(window->fieldText(u"lblBackNo"_s), u"20190305001"_s);
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) "
            "values (20190305001, '2019-03-05', 'S1')"_s);
    messages.clear();
    click(Command::Save);
    const qint64 first = qe::test::firstOfToday();
    EXPECT_EQ(messages.texts(),
              QStringList{u"系统生成的退料单号已经存在，系统重新生成为%1"_s.arg(first)});
    EXPECT_EQ(scalarText(u"select group_concat(F_BackNo order by F_BackNo) from T_WPurOuth"_s),
              u"20190305001,%1"_s.arg(first));
    EXPECT_EQ(scalarText(u"select group_concat(F_BackNo, ':', F_BackQty + 0) from T_WPurOuti"_s),
              u"%1:3"_s.arg(first));
    EXPECT_EQ(window->fieldText(u"lblBackNo"_s), QString::number(first));
}

// The print window opened beside the note window starts at the number its note label shows,
// whether the note is shown, modified or being added.
TEST_F(PurchaseReturnWindow, ThePrintWindowStartsAtTheNumberTheNoteLabelShowsInEveryMode)
{
    qe::test::grantWindow(u"Wrp017"_s, u"采购退料单打印"_s, u"FrmQueryWPurOut"_s,
                          {u"F_PrintRight"_s});
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) values "
            "(20240305001, '2024-03-05', 'S1')"_s);
    open();
    qe::test::expectPrintStartsAtShownNoteInEveryMode<stockapp::FrmQueryWPurOut>(
        *window, u"lblBackNo"_s, [this] { click(Command::Update); }, [this] {
            click(Command::Null);
            click(Command::Add);
        });
}

// Another workstation deletes the note, or lowers its second line, while this window still
// shows the note as it was; then this window deletes the whole note or its second line. What
// goes back to stock, to the order's received quantity and to the payables is what the stored
// lines hold at the delete: a line gone meanwhile gives back nothing more, a lowered one what
// it holds.
struct DeletedAfterCase {
    const char *name;
    bool wholeNote; // else the second line
    QList<const char *> meanwhile;
    const char16_t *standing;
    int row = 2; // the line deleted, when not the whole note
};

class DeletedAfterAnotherChange : public PurchaseReturnWindow,
                                  public ::testing::WithParamInterface<DeletedAfterCase> {};

TEST_P(DeletedAfterAnotherChange, GivesBackWhatTheStoredLinesHoldNow)
{
    const DeletedAfterCase c = GetParam();
    // Stock per place | the order's received quantity | the lines | the notes | the payables.
    const auto state = [] {
        return scalarText(
            u"select concat_ws('|', (select group_concat(F_PlaceID, ':', F_StockQty + 0 "
            "order by F_PlaceID) from T_WStockQtyi), (select F_SendQty + 0 from T_CPuri), "
            "coalesce((select group_concat(F_No, '@', F_PlaceID, '=', F_BackQty + 0 order by "
            "F_No) from T_WPurOuti), '-'), (select count(*) from T_WPurOuth), "
            "coalesce((select group_concat(F_PurNo, '/', F_ItemNo, ':', F_BackQty + 0, '=', "
            "F_Value + 0) from T_FShouldPays), '-'))"_s);
    };
    auto &g = storeNoteOnTwoPlaces();
    ASSERT_EQ(state(), u"P1:7,P2:3|5|1@P1=3,2@P2=2|1|900/A1:5=40"_s);
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql));
    if (!c.wholeNote) {
        g.setActiveCell(c.row, 9);
        g.cellClicked(9, c.row);
    }
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(state().toStdString(), QString::fromUtf16(c.standing).toStdString());
    // A line delete ends on the lines as stored now, also where its own line was gone.
    if (!c.wholeNote) {
        QStringList shown;
        for (int row = 1; row <= g.maxRows(); ++row)
            shown << g.text(row, 8);
        EXPECT_EQ(shown.join(u',').toStdString(),
                  scalarText(u"select coalesce(group_concat(coalesce(P.F_PlaceName, '') order by "
                             "L.F_No), '') from T_WPurOuti L left join T_WPlace P on "
                             "P.F_PlaceID = L.F_PlaceID"_s)
                      .toStdString());
        // A note still stored stays shown as it was, its clerk's login name with it.
        if (scalarText(u"select count(*) from T_WPurOuth"_s) == u"1"_s) {
            EXPECT_EQ((window->fieldText(u"lblBackNo"_s) + u'|' +
                       window->fieldText(u"lblUserName"_s))
                          .toStdString(),
                      (scalarText(u"select F_BackNo from T_WPurOuth"_s) + u"|zhang"_s)
                          .toStdString());
        }
    }
}

const QList<const char *> noteDeletedMeanwhile = {
    "delete from T_WPurOuti", "delete from T_WPurOuth", "delete from T_FShouldPays",
    "update T_WStockQtyi set F_StockQty = if(F_PlaceID = 'P1', 10, 5)",
    "update T_CPuri set F_SendQty = 10"};
const QList<const char *> secondLineLoweredMeanwhile = {
    "update T_WPurOuti set F_BackQty = 1 where F_No = '2'",
    "update T_WStockQtyi set F_StockQty = 4 where F_PlaceID = 'P2'",
    "update T_CPuri set F_SendQty = 6",
    "update T_FShouldPays set F_BackQty = 4, F_Value = 32"};
// The first line goes with what it gave back, and the second moves up to number 1.
const QList<const char *> firstLineDeletedMeanwhile = {
    "delete from T_WPurOuti where F_No = '1'", "update T_WPurOuti set F_No = '1' where F_No = '2'",
    "update T_WStockQtyi set F_StockQty = 10 where F_PlaceID = 'P1'",
    "update T_CPuri set F_SendQty = 7", "update T_FShouldPays set F_BackQty = 2, F_Value = 16"};

INSTANTIATE_TEST_SUITE_P(
    Delete, DeletedAfterAnotherChange,
    ::testing::Values(
        DeletedAfterCase{"NoteAfterItWasDeleted", true, noteDeletedMeanwhile,
                         u"P1:10,P2:5|10|-|0|-"},
        DeletedAfterCase{"NoteAfterALineWasLowered", true, secondLineLoweredMeanwhile,
                         u"P1:10,P2:5|10|-|0|-"},
        DeletedAfterCase{"LineAfterTheNoteWasDeleted", false, noteDeletedMeanwhile,
                         u"P1:10,P2:5|10|-|0|-"},
        DeletedAfterCase{"LineAfterItWasLowered", false, secondLineLoweredMeanwhile,
                         u"P1:7,P2:5|7|1@P1=3|1|900/A1:3=24"},
        // The line shown as the first is gone; the one stored under its number now is the
        // other place's, and it stays.
        DeletedAfterCase{"LineAfterItWasDeletedAndTheNextMovedUp", false,
                         firstLineDeletedMeanwhile, u"P1:10,P2:3|7|1@P2=2|1|900/A1:2=16", 1},
        // A line whose place has left the place master since is still the row's line.
        DeletedAfterCase{"LineWhosePlaceLeftThePlaceMaster", false,
                         {"delete from T_WPlace where F_PlaceID = 'P2'"},
                         u"P1:7,P2:5|7|1@P1=3|1|900/A1:3=24"},
        // A place of another number given the same name since is no other line's mark: the
        // line on the place the row names is the row's line.
        DeletedAfterCase{"LineWhosePlaceNameAnotherPlaceTookToo", false,
                         {"insert into T_WPlace values ('P0', '二号仓')"},
                         u"P1:7,P2:5|7|1@P1=3|1|900/A1:3=24"}),
    [](const auto &info) { return std::string(info.param.name); });

// A workstation saving the note holds its header: a delete of the note or of one line, and a
// save of the note modified here, wait for the header before they take any of its lines, so the
// other workstation can still take every line meanwhile, and each then does its work.
struct HeaderHeldCase {
    const char *name;
    std::function<void(frmWPurOut &, qe::widgets::Grid &)> begin; // what precedes the click
    Command command;
    const char16_t *lines; // the lines stored afterwards
};

class HeaderHeldElsewhere : public PurchaseReturnWindow,
                            public ::testing::WithParamInterface<HeaderHeldCase> {};

TEST_P(HeaderHeldElsewhere, TheHeaderIsTakenBeforeAnyLine)
{
    const HeaderHeldCase c = GetParam();
    auto &g = storeNoteOnTwoPlaces();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const QString number = window->fieldText(u"lblBackNo"_s);
    c.begin(*window, g);
    const qint64 self = qe::test::threadConnectionId();
    std::promise<void> holding;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(u"start transaction"_s));
        EXPECT_TRUE(
            w.run(u"select 1 from T_WPurOuth where F_BackNo = %1 for update"_s.arg(number)));
        holding.set_value();
        EXPECT_TRUE(w.waitUntilRunning(self, u"lower(info) like '%t_wpurouth%'"_s));
        QString error;
        EXPECT_TRUE(w.run(
            u"select 1 from T_WPurOuti where F_BackNo = %1 for update nowait"_s.arg(number),
            &error))
            << error.toStdString();
        EXPECT_TRUE(w.run(u"commit"_s));
    });
    holding.get_future().wait();
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(c.command);
    other.join();
    EXPECT_EQ(scalarText(u"select coalesce(group_concat(F_No, '@', F_PlaceID, '=', F_BackQty + 0 "
                         "order by F_No), '-') from T_WPurOuti"_s)
                  .toStdString(),
              QString::fromUtf16(c.lines).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Lock, HeaderHeldElsewhere,
    ::testing::Values(
        HeaderHeldCase{"WholeDelete", [](frmWPurOut &, qe::widgets::Grid &) {}, Command::Delete,
                       u"-"},
        HeaderHeldCase{"LineDelete",
                       [](frmWPurOut &, qe::widgets::Grid &g) {
                           g.setActiveCell(2, 9);
                           g.cellClicked(9, 2);
                       },
                       Command::Delete, u"1@P1=3"},
        HeaderHeldCase{"ModifySave",
                       [](frmWPurOut &w, qe::widgets::Grid &g) {
                           qe::test::clickCommand(w.bar(), Command::Update);
                           qe::test::typeIntoCell(g, 1, 9, u"1"_s);
                       },
                       Command::Save, u"1@P1=1,2@P2=2"}),
    [](const auto &info) { return std::string(info.param.name); });

// Another workstation changed the note's lines, or deleted the note, while it was modified
// here. A kept row is written over its stored line only while the line under the row's number
// still holds the row's order, item and place; otherwise the save writes nothing, tells the
// clerk what happened and shows the note as it stands.
struct ModifiedAfterCase {
    const char *name;
    QList<const char *> meanwhile;
    const char16_t *standing; // empty: as the other workstation left it
    const char16_t *said = u"本单的明细已被其他用户修改，本次操作没有完成，请按本单现在的内容重新操作！";
};

class ModifiedAfterAnotherChange : public PurchaseReturnWindow,
                                   public ::testing::WithParamInterface<ModifiedAfterCase> {};

TEST_P(ModifiedAfterAnotherChange, WritesAKeptRowOnlyOverTheLineItWasShownFrom)
{
    const ModifiedAfterCase c = GetParam();
    // Stock per place | the order's received quantity | the lines | the payables.
    const auto state = [] {
        return scalarText(
            u"select concat_ws('|', (select group_concat(F_PlaceID, ':', F_StockQty + 0 "
            "order by F_PlaceID) from T_WStockQtyi), (select F_SendQty + 0 from T_CPuri), "
            "coalesce((select group_concat(F_No, '@', F_PlaceID, '=', F_BackQty + 0 order by "
            "F_No) from T_WPurOuti), '-'), coalesce((select group_concat(F_PurNo, '/', "
            "F_ItemNo, ':', F_BackQty + 0, '=', F_Value + 0) from T_FShouldPays), '-'))"_s);
    };
    auto &g = storeNoteOnTwoPlaces();
    ASSERT_EQ(state(), u"P1:7,P2:3|5|1@P1=3,2@P2=2|900/A1:5=40"_s);

    click(Command::Update);
    qe::test::typeIntoCell(g, 1, 9, u"1"_s);
    for (const char *sql : c.meanwhile)
        execute(QString::fromUtf8(sql));
    const QString before = state();
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts().join(u'|').toStdString(),
              c.meanwhile.isEmpty() ? std::string() : QString::fromUtf16(c.said).toStdString());
    EXPECT_EQ(state().toStdString(),
              (c.meanwhile.isEmpty() ? QString::fromUtf16(c.standing) : before).toStdString());
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

INSTANTIATE_TEST_SUITE_P(
    Modify, ModifiedAfterAnotherChange,
    ::testing::Values(
        // The first line went and the second moved up into its number; a new second line of
        // the first place came after it.
        ModifiedAfterCase{"TheFirstLineWentAndAnotherTookItsPlace",
                          {"delete from T_WPurOuti where F_No = '1'",
                           "update T_WPurOuti set F_No = '1' where F_No = '2'",
                           "insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, "
                           "F_BackType, F_PlaceID, F_BackQty) select F_BackNo, '2', 900, 'A1', "
                           "2, 'P1', 3 from T_WPurOuth"},
                          u""},
        ModifiedAfterCase{"TheSecondLineWent", {"delete from T_WPurOuti where F_No = '2'"}, u""},
        ModifiedAfterCase{"TheNoteWasDeleted",
                          {"delete from T_WPurOuti", "delete from T_WPurOuth"},
                          u"",
                          u"本单已被其他用户删除，本次操作没有完成！"},
        ModifiedAfterCase{"NothingChanged", {}, u"P1:9,P2:3|7|1@P1=1,2@P2=2|900/A1:3=24"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// Place names need not be unique: a kept row whose quantity is changed stays at the place its
// line is stored at, also when another place bears that place's name, and its quantity is held
// against that place's stock.
TEST_F(PurchaseReturnWindow, AKeptRowStaysAtItsOwnPlaceWhenAnotherBearsItsName)
{
    const auto state = [] {
        return scalarText(
            u"select concat_ws('|', (select group_concat(F_PlaceID, ':', F_StockQty + 0 "
            "order by F_PlaceID) from T_WStockQtyi), (select group_concat(F_No, '@', "
            "F_PlaceID, '=', F_BackQty + 0 order by F_No) from T_WPurOuti))"_s);
    };
    open();
    auto &g = startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    click(Command::Save);
    ASSERT_EQ(state(), u"P1:7|1@P1=3"_s);
    // P0 comes first among the places named "一号仓".
    execute(u"insert into T_WPlace values ('P0', '一号仓')"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P0', 20)"_s);

    click(Command::Update);
    messages.clear();
    qe::test::typeIntoCell(g, 1, 9, u"2"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(state().toStdString(), "P0:20,P1:8|1@P1=2");

    // The line's own place holds nothing besides the line's 2: 4 is refused, whatever the other
    // place of that name holds.
    execute(u"update T_WStockQtyi set F_StockQty = 0 where F_PlaceID = 'P1'"_s);
    click(Command::Update);
    messages.clear();
    qe::test::typeIntoCell(g, 1, 9, u"4"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"退料数量不能大于本储位库存量"_s});
    EXPECT_EQ(g.text(1, 9), u"2"_s);
    click(Command::Null);
}

// A refused save leaves the kept rows' order, item, kind and place open; a place the clerk
// then chooses for a kept row is written over the row's stored line, the stock going back to
// the place it was taken from and off the new one.
TEST_F(PurchaseReturnWindow, AKeptRowMovedToAnotherPlaceAfterARefusedSaveIsWritten)
{
    execute(u"insert into T_WPlace values ('P2', '二号仓')"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P2', 5)"_s);
    const auto state = [] {
        return scalarText(
            u"select concat_ws('|', (select group_concat(F_PlaceID, ':', F_StockQty + 0 "
            "order by F_PlaceID) from T_WStockQtyi), (select group_concat(F_No, '@', "
            "F_PlaceID, '=', F_BackQty + 0 order by F_No) from T_WPurOuti))"_s);
    };
    open();
    auto &g = startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    click(Command::Save);
    ASSERT_EQ(state(), u"P1:7,P2:5|1@P1=3"_s);

    click(Command::Update);
    qe::test::typeIntoCell(g, 1, 9, u"0"_s);
    messages.clear();
    click(Command::Save);
    ASSERT_EQ(messages.texts(), QStringList{u"退料数量不能小于 、等于零 或为空"_s});
    messages.clear();
    qe::test::typeIntoCell(g, 1, 8, u"二号仓"_s);
    qe::test::typeIntoCell(g, 1, 9, u"2"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(state().toStdString(), "P1:10,P2:3|1@P2=2");
}

} // namespace

namespace {

// A kept row moved to another purchase order after a refused save gives its stored return
// back to the order it was returned against, and takes it from the order it names now.
TEST_F(PurchaseReturnWindow, AKeptRowMovedToAnotherOrderAfterARefusedSaveGivesTheFirstOrderBack)
{
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
            "values (901, 'S1', 1, 'U1')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_SendQty, F_Price, "
            "F_CurrencyID, F_Status) values (901, '1', 'A1', 10, 10, 8, 'RMB', 1)"_s);
    const auto received = [] {
        return scalarText(u"select group_concat(F_PurNo, '=', F_SendQty + 0 order by F_PurNo) "
                          "from T_CPuri"_s);
    };
    open();
    auto &g = startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    click(Command::Save);
    ASSERT_EQ(received(), u"900=7,901=10"_s);

    click(Command::Update);
    qe::test::typeIntoCell(g, 1, 9, u"0"_s);
    messages.clear();
    click(Command::Save);
    ASSERT_EQ(messages.texts(), QStringList{u"退料数量不能小于 、等于零 或为空"_s});
    messages.clear();
    typeLine(1, u"901"_s, u"入库后"_s, u"3"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(received().toStdString(), "900=10,901=7");
}

} // namespace

namespace {

// A kept row whose item is typed again in other letters after a refused save is the same item
// of the same order: the order gets back only what the note no longer returns.
TEST_F(PurchaseReturnWindow, AKeptRowsItemTypedInOtherLettersSettlesItsOrderOnce)
{
    const auto received = [] {
        return scalarText(u"select group_concat(F_PurNo, '=', F_SendQty + 0 order by F_PurNo) "
                          "from T_CPuri"_s);
    };
    open();
    auto &g = startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    click(Command::Save);
    ASSERT_EQ(received(), u"900=7"_s);

    click(Command::Update);
    qe::test::typeIntoCell(g, 1, 9, u"0"_s);
    messages.clear();
    click(Command::Save);
    ASSERT_EQ(messages.texts(), QStringList{u"退料数量不能小于 、等于零 或为空"_s});
    messages.clear();
    qe::test::typeIntoCell(g, 1, 2, u"a1"_s);
    qe::test::typeIntoCell(g, 1, 8, u"一号仓"_s);
    qe::test::typeIntoCell(g, 1, 9, u"2"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(received().toStdString(), "900=8");
}

// Two rows of one order whose item is typed in other letters, small or full-width, return one
// item, as the database compares items: saved together they may take back no more than the
// order received, and the supplier's statement files them as one line of their summed
// quantity. As they are typed each row counts only the rows whose order and item read as its
// own, so the row typed beyond what the order received stays; the save refuses the note whole.
TEST_F(PurchaseReturnWindow, RowsOfAnItemTypedInOtherLettersAreHeldAndFiledTogether)
{
    const struct {
        const char *what;
        const char16_t *item, *first, *second;
        QStringList said;
        const char *stored;
    } cases[] = {
        {"small letters, within what the order received", u"a1", u"3", u"2", {}, "1|5|1|5"},
        {"small letters, beyond what the order received", u"a1", u"6", u"5",
         {u"输入的退料数量大于采购单中已送数量和，请查证"_s}, "0|10|0|0"},
        {"full-width, within what the order received", u"Ａ１", u"3", u"2", {}, "1|5|1|5"},
        {"full-width, beyond what the order received", u"Ａ１", u"6", u"5",
         {u"输入的退料数量大于采购单中已送数量和，请查证"_s}, "0|10|0|0"},
    };
    execute(u"insert into T_WPlace values ('P2', '二号仓')"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P2', 5)"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_WPurOuth", "T_WPurOuti", "T_FShouldPays"});
        execute(u"update T_CPuri set F_SendQty = 10"_s);
        execute(u"update T_WStockQtyi set F_StockQty = if(F_PlaceID = 'P1', 10, 5)"_s);
        open();
        auto &g = startNoteForS1();
        typeLine(1, u"900"_s, u"入库后"_s, QString::fromUtf16(c.first));
        QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
        qe::test::typeIntoCell(g, 2, 1, u"900"_s);
        qe::test::typeIntoCell(g, 2, 2, QString::fromUtf16(c.item));
        qe::test::typeIntoCell(g, 2, 7, u"入库后"_s);
        qe::test::typeIntoCell(g, 2, 8, u"二号仓"_s);
        messages.clear();
        qe::test::typeIntoCell(g, 2, 9, QString::fromUtf16(c.second));
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(g.text(2, 9), QString::fromUtf16(c.second));
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.said);
        EXPECT_EQ(scalarText(u"select concat_ws('|', (select count(*) from T_WPurOuth), "
                             "(select F_SendQty + 0 from T_CPuri), "
                             "(select count(*) from T_FShouldPays), "
                             "(select coalesce(sum(F_BackQty), 0) + 0 from T_FShouldPays))"_s)
                      .toStdString(),
                  c.stored);
        close();
    }
}

// A save refuses only what it takes itself: a return before stock-in takes nothing back from
// the order, and a modification is held against a place only where it returns more from it
// than the note's stored return there, also when the place stands below 0.
TEST_F(PurchaseReturnWindow, ASaveRefusesOnlyWhatItTakesItself)
{
    const auto stockAndReceived = [] {
        return scalarText(u"select concat((select F_StockQty + 0 from T_WStockQtyi), '|', "
                          "(select F_SendQty + 0 from T_CPuri))"_s);
    };
    open();
    auto &g = startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"6"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    typeLine(2, u"900"_s, u"入库前"_s, u"6"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    ASSERT_EQ(stockAndReceived(), u"4|4"_s);

    execute(u"update T_WStockQtyi set F_StockQty = -2"_s);
    const struct {
        const char *what;
        const char16_t *qty;
        QStringList said;
        const char *stored; // the stock and the received quantity after the save
    } cases[] = {
        {"more from a place below 0", u"7", {u"退料数量不能大于本储位库存量"_s}, "-2|4"},
        {"the remark alone", u"6", {}, "-2|4"},
        {"less from a place below 0", u"5", {}, "-1|5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        click(Command::Update);
        ASSERT_EQ(window->windowMode(), frame::WindowMode::Modifying);
        g.setText(1, 9, QString::fromUtf16(c.qty));
        g.setText(1, 10, QString::fromUtf8(c.what));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.said);
        EXPECT_EQ(stockAndReceived().toStdString(), c.stored);
        if (!c.said.isEmpty())
            click(Command::Null);
    }
    EXPECT_EQ(scalarText(u"select group_concat(F_Remark) from T_WPurOuti where F_No = '1'"_s),
              u"less from a place below 0"_s);
}

// Serials picked for a new note that was then cancelled stay behind: a modification of the
// stored note of the same number saves none of them, and the serial stays in stock.
TEST_F(PurchaseReturnWindow, AModificationSavesNoSerialsLeftFromACancelledEntry)
{
    const qint64 number = qe::test::firstOfToday() + 1;
    execute(u"update T_EItem set F_ItemBtch = 1"_s);
    execute(u"insert into t_oibt (F_SysSerial, F_IntrSerial, F_ItemCode, F_ItemName, F_WhsCode, "
            "F_WhsName, F_Quantity, F_Status) values (11, 'S11', 'A1', '螺丝', 'P1', '一号仓', 1, 1)"_s);
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo, F_ProviderName) "
            "values (%1, curdate(), 'S1', '甲厂')"_s.arg(number));
    execute(u"insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_BackQty, F_PlaceID, "
            "F_BackType) values (%1, '1', 900, 'A1', 1, 'P1', 2)"_s.arg(number));
    open();
    startNoteForS1();
    // Today's counter is not at the stored note: the number proposed is the stored note's.
    ASSERT_EQ(window->fieldText(u"lblBackNo"_s), QString::number(number));
    typeLine(1, u"900"_s, u"入库后"_s, u"1"_s);
    qe::test::pickOnFirstLine(*window, {u"1"_s});
    click(Command::Null);
    ASSERT_EQ(window->fieldText(u"lblBackNo"_s), QString::number(number));

    click(Command::Update);
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Modifying);
    window->grid().setText(1, 10, u"改"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select F_Remark from T_WPurOuti"_s), u"改"_s);
    EXPECT_EQ(scalarText(u"select count(*) from t_ibt1"_s), u"0"_s);
    EXPECT_EQ(scalarText(u"select concat(F_Quantity + 0, ':', F_Status) from t_oibt"_s), u"1:1"_s);
}

// A cell of a line changed while the note has no supplier sends the clerk to the supplier box
// and is not looked at further.
TEST_F(PurchaseReturnWindow, ALineChangedWithoutASupplierAsksForTheSupplier)
{
    open();
    click(Command::Add);
    auto &g = window->grid();
    g.setMaxRows(1);
    messages.clear();
    qe::test::typeIntoCell(g, 1, 1, u"900"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"请输入厂商代号"_s});
    EXPECT_EQ(g.text(1, 1), u"900"_s);
}

// A stored line shows its item as the item master and its order know it now: the item master's
// type, and an empty item cell when the item has left the master or its order.
TEST_F(PurchaseReturnWindow, AShownLineTakesItsItemFromTheMasterAndItsOrder)
{
    execute(u"update T_EItem set F_Type = '原料'"_s);
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_Type) values ('B2', '垫片', '辅料')"_s);
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) "
            "values (%1, curdate(), 'S1')"_s.arg(qe::test::firstOfToday()));
    const struct {
        int purNo;
        const char *item;
        const char *shown; // item|type
    } rows[] = {
        {900, "A1", "A1|原料"},  // on its order, the type as the master has it
        {900, "B2", "|旧"},      // in the master, not on its order
        {0, "B2", "B2|辅料"},    // in the master, no order
        {0, "Z9", "|旧"},        // no longer in the master
    };
    for (int i = 0; i < int(std::size(rows)); ++i)
        execute(u"insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_Type, F_BackQty, "
                "F_PlaceID, F_BackType) values (%1, '%2', %3, '%4', '旧', 1, '', 1)"_s
                    .arg(qe::test::firstOfToday())
                    .arg(i + 1)
                    .arg(rows[i].purNo)
                    .arg(QString::fromUtf8(rows[i].item)));
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i)
        EXPECT_EQ((g.text(i + 1, 2) + u'|' + g.text(i + 1, 3)).toStdString(), rows[i].shown)
            << "row " << i + 1;
}

// A row repeats another only where its order, item and place read the same, each trimmed: an
// item in other letters or an order with leading zeros makes another line.
TEST_F(PurchaseReturnWindow, ARowRepeatsAnotherOnlyWhereItsOrderItemAndPlaceReadTheSame)
{
    const struct {
        const char16_t *order, *item;
        bool repeats;
    } cases[] = {
        {u"900", u"A1", true},
        {u" 900 ", u"A1 ", true},
        {u"900", u"a1", false},
        {u"900", u"Ａ１", false},
        {u"0900", u"A1", false},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE((QString::fromUtf16(c.order) + u'/' + QString::fromUtf16(c.item)).toStdString());
        auto &g = startNoteForS1();
        typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
        QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
        qe::test::typeIntoCell(g, 2, 1, QString::fromUtf16(c.order));
        qe::test::typeIntoCell(g, 2, 2, QString::fromUtf16(c.item));
        qe::test::typeIntoCell(g, 2, 7, u"入库后"_s);
        ASSERT_EQ(g.text(2, 8), u"一号仓"_s);
        messages.clear();
        qe::test::typeIntoCell(g, 2, 9, u"1"_s);
        EXPECT_EQ(messages.texts(),
                  c.repeats ? QStringList{u"采购单号+物料编号+储位 已经存在，不能重复！"_s}
                            : QStringList{});
        EXPECT_EQ(g.text(2, 1) + u'|' + g.text(2, 2) + u'|' + g.text(2, 9),
                  c.repeats ? u"||"_s
                            : QString::fromUtf16(c.order) + u'|' + QString::fromUtf16(c.item) +
                                  u"|1"_s);
        click(Command::Null);
    }
}

} // namespace

namespace {

// A kept row's kind changed after a refused save: a line holds stock only while it returns
// after stock-in, so a return moved to before stock-in puts its stock back and one moved to
// after stock-in takes only its own quantity off.
TEST_F(PurchaseReturnWindow, AKeptRowsKindChangedAfterARefusedSaveMovesTheStockItHolds)
{
    const struct {
        const char *name, *first, *then, *moved; // place stock | received on order 900
    } cases[] = {{"toBeforeStockIn", "入库后", "入库前", "P1:10|10"},
                 {"toAfterStockIn", "入库前", "入库后", "P1:8|8"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"T_WPurOuth", "T_WPurOuti", "T_WStockQtyh"});
        execute(u"update T_WStockQtyi set F_StockQty = 10"_s);
        execute(u"update T_CPuri set F_SendQty = 10"_s);
        open();
        auto &g = startNoteForS1();
        typeLine(1, u"900"_s, QString::fromUtf8(c.first), u"2"_s);
        click(Command::Save);
        click(Command::Update);
        qe::test::typeIntoCell(g, 1, 9, u"0"_s);
        messages.clear();
        click(Command::Save);
        ASSERT_EQ(messages.texts(), QStringList{u"退料数量不能小于 、等于零 或为空"_s});
        messages.clear();
        qe::test::typeIntoCell(g, 1, 7, QString::fromUtf8(c.then));
        if (QString::fromUtf8(c.then) == u"入库后"_s)
            qe::test::typeIntoCell(g, 1, 8, u"一号仓"_s);
        qe::test::typeIntoCell(g, 1, 9, u"2"_s);
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(u"select concat_ws('|', (select group_concat(F_PlaceID, ':', "
                             "F_StockQty + 0 order by F_PlaceID) from T_WStockQtyi), "
                             "(select F_SendQty + 0 from T_CPuri))"_s)
                      .toStdString(),
                  c.moved);
        window->close();
    }
}

} // namespace

namespace {

// A shown line offers what an entered one does: the items of its order (none without an
// order) and the places holding its item, so a kept row opened again by a refused save is
// chosen from them as a new row is.
TEST_F(PurchaseReturnWindow, AShownLineOffersItsOrdersItemsAndItsItemsPlaces)
{
    execute(u"insert into T_WPlace values ('P2', '二号仓')"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P2', 5)"_s);
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo, F_ProviderName) "
            "values (20240305001, '2024-03-05', 'S1', '甲厂')"_s);
    execute(u"insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_BackType, F_PlaceID, "
            "F_BackQty) values (20240305001, '1', 900, 'A1', 2, 'P1', 3), "
            "(20240305001, '2', 0, 'A1', 1, '', 1)"_s);
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    const QStringList places{u"一号仓"_s, u"二号仓"_s};
    EXPECT_EQ(g.cells().formatAt(1, 2).items, QStringList{u"A1"_s});
    EXPECT_EQ(g.cells().formatAt(1, 8).items, places);
    EXPECT_EQ(g.text(1, 8), u"一号仓"_s);
    EXPECT_EQ(g.cells().formatAt(2, 2).items, QStringList{});
    EXPECT_EQ(g.cells().formatAt(2, 8).items, places);
    EXPECT_EQ(g.text(2, 8), QString());

    click(Command::Update);
    qe::test::typeIntoCell(g, 1, 9, u"0"_s);
    messages.clear();
    click(Command::Save);
    ASSERT_EQ(messages.texts(), QStringList{u"退料数量不能小于 、等于零 或为空"_s});
    qe::test::typeIntoCell(g, 1, 8, u"三号仓"_s);
    EXPECT_NE(g.text(1, 8), u"三号仓"_s);
    qe::test::typeIntoCell(g, 1, 8, u"二号仓"_s);
    EXPECT_EQ(g.text(1, 8), u"二号仓"_s);
}

// Delete takes the whole note only while the note shown is the one chosen in the tree: a note
// chosen there that another workstation deleted meanwhile leaves the note shown before on
// show, and Delete then asks nothing and deletes neither.
TEST_F(PurchaseReturnWindow, DeleteLeavesTheShownNoteAloneWhenTheTreesChoiceIsGone)
{
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate, F_ProviderNo) values "
            "(20240305001, '2024-03-05', 'S1'), (20240305002, '2024-03-05', 'S1')"_s);
    open();
    ASSERT_EQ(window->fieldText(u"lblBackNo"_s), u"20240305002"_s);
    QTreeWidgetItem *gone = window->tree().node(4);
    ASSERT_EQ(gone->text(0), u"20240305001"_s);
    execute(u"delete from T_WPurOuth where F_BackNo = 20240305001"_s);
    window->tree().selectNode(gone);
    window->TreeviewClick();
    ASSERT_EQ(window->fieldText(u"lblBackNo"_s), u"20240305002"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select group_concat(F_BackNo) from T_WPurOuth"_s), u"20240305002"_s);
}

} // namespace

// The line button makes the last row the current one, in the column the cursor stood in, and
// appends a row after it; the cursor stays on that row.
TEST_F(PurchaseReturnWindow, TheLineButtonAppendsAfterTheLastRowMadeCurrent)
{
    open();
    auto &g = startNoteForS1();
    typeLine(1, u"900"_s, u"入库后"_s, u"3"_s);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    qe::test::typeIntoCell(g, 2, 1, u"900"_s);
    g.setActiveCell(1, 9);
    QTest::mouseClick(window->lineButton(u"cmdAdd"_s), Qt::LeftButton);
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), 9);
}
