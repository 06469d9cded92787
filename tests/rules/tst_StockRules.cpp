/*
 * Tests the warehouse rule classes against a test database, from answer codes and message boxes to
 * the rows and counters that remain. Tables of cases cover the plain operations, and a separate
 * test removes the counter table to see that a pending note is rolled back with its counter step.
 * The last test provokes database errors both outside and inside a caller's transaction and
 * expects the same two boxes in the same order. Tables are emptied before each test, and the cases
 * within one test build on each other.
 */
#include "platform/db/Transaction.h"
#include "rules/warehouse/CustomerReturnRules.h"
#include "rules/warehouse/ShippingRules.h"
#include "rules/warehouse/clsBusWItemh.h"
#include "rules/warehouse/clsBusWItemi.h"
#include "rules/warehouse/clsBusWStockQtyi.h"
#include "rules/warehouse/clsBusWareName.h"
#include "tests/rules/ResultCases.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::ResultCase;
using qe::test::scalar;
using qe::test::Shown;
using namespace stockrules;
using namespace Qt::StringLiterals;

namespace {

// The text shown when a value is longer than its column. It comes from the data tier, so it
// precedes the box of the business class.
const QString lengthMessage = u"你输入的内容超过了允许长度，请检查"_s;
const QString appTitle = u"Quennick软件"_s;

// The number of today's nth document, as the server dates it.
double today(int n)
{
    // For n = 12 on 5 January 2024 the parts are 20240105 and 012, joined to 20240105012. Taking
    // the day from the server keeps the number in step with the counter rows, which the server
    // dates as well.
    return scalar(u"select cast(concat(curdate() + 0, lpad(%1, 3, '0')) as signed)"_s.arg(n))
        .toDouble();
}

// The note's own date is fixed, whatever day its number carries; the tests change the number
// alone.
core::clsWItemh pendingNote(double number)
{
    core::clsWItemh h;
    h.WaitTestNo = number;
    h.WaitTestDate = qe::OleDate::fromDate(QDate(2024, 1, 5));
    h.QType = 3;
    h.DepartNo = u"S01"_s;
    h.Tabler = u"ann"_s;
    return h;
}

class StockRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tables that a single test needs beyond these are cleared in that test.
        qe::test::clearTables({"t_warename", "t_wareplace", "T_WItemh", "T_WItemi", "T_SItemNo"});
    }
    qe::test::MessageRecorder messages;
};

TEST_F(StockRules, OperationsThatDoMoreThanForward)
{
    execute(u"insert into t_warename values ('W1', '原料仓')"_s);
    clsBusWareName wares;
    core::clsWareName taken;
    taken.WareNameID = u"W1"_s;
    core::clsWareName tooLong;
    // 101 characters exceed the width of the identifier, so the server refuses the row.
    tooLong.WareNameID = QString(101, u'x');
    core::clsWareName renamed;
    // Neither W2 nor W9 exists: the update looks for W9 and finds no row to change.
    renamed.WareNameID = u"W2"_s;

    clsBusWItemh notes;
    core::clsWItemh first = pendingNote(today(1));
    core::clsWItemh again = pendingNote(today(1));

    // Two different notes wait for the same purchase number and item, so the sum has to reach
    // across notes: 4 + 5 = 9.
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) "
             "values (1, 1, 77, 'P1', 4), (2, 1, 77, 'P1', 5)"_s);
    clsBusWItemi lines;
    core::clsWItemi waiting;
    waiting.PurNo = 77;
    waiting.ItemNo = u"P1"_s;

    // Order matters here: W1 must still exist for the first case and is deleted later, and the
    // second note is refused because the first took its number. The empty answer of an added line
    // means success, unlike the 0 and 2 of the other adds.
    qe::test::expectCases(
        {
            {"a warehouse that exists is not added", [&] { return wares.AddRecord(taken); }, 0,
             {{u"添加失败！"_s}}},
            {"an add refused by the database is told twice",
             [&] { return wares.AddRecord(tooLong); }, 2,
             {{lengthMessage, appTitle}, {u"数据出错！"_s}}},
            {"an update of no warehouse", [&] { return wares.UpdateRecord(renamed, u"W9"_s); }, 0,
             {{u"更新失败！"_s}}},
            {"a delete says nothing when done", [&] { return wares.DeleteRecord(u"W1"_s); }, 1},
            {"a pending note is added with its counter step",
             [&] { return notes.AddRecord(first); }, 1},
            {"a taken number adds nothing", [&] { return notes.AddRecord(again); }, 2},
            {"a line added answers empty",
             [&] {
                 // The line carries neither purchase number nor item, so it stays out of the
                 // waiting sum taken by the next case.
                 core::clsWItemi line;
                 line.WaitTestNo = 3;
                 line.No = u"1"_s;
                 return lines.AddWItemiWItems(line);
             },
             std::nullopt},
            {"the waiting sum answers 0 and hands the quantity back",
             [&] { return lines.getWItemWaitQtySum(waiting); }, 0},
        },
        messages);

    // The key is the table name as the pending notes write it. The value equals the first note's
    // number, so the duplicate did not advance it.
    EXPECT_EQ(scalar(u"select F_No from T_SItemNo where F_TableName = 't_WItemh'"_s).toDouble(),
              today(1));
    EXPECT_EQ(scalar(u"select count(*) from T_WItemh"_s).toInt(), 1);
    // The operation answers 0 and delivers its result in the record that also carried the search
    // values.
    EXPECT_EQ(waiting.WaitQty, 9);
}

TEST_F(StockRules, APendingNoteWhoseCounterStepFailsIsNotKept)
{
    // The counter cannot take the note's number (its table is away).
    clsBusWItemh notes;
    core::clsWItemh note = pendingNote(today(1));
    execute(u"rename table T_SItemNo to s_away"_s);
    // The answer is kept until the table is back, so that no check runs while it is away.
    const QVariant added = QVariant::fromValue(notes.AddRecord(note));
    execute(u"rename table s_away to T_SItemNo"_s);

    EXPECT_EQ(added.toInt(), 0);
    EXPECT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(scalar(u"select count(*) from T_WItemh"_s).toInt(), 0);
    // Renaming keeps the rows of a table, so 0 means that no counter row was written for the note
    // either.
    EXPECT_EQ(scalar(u"select count(*) from T_SItemNo"_s).toInt(), 0);
}

// Operations no window calls answer as their stores do.
TEST_F(StockRules, OperationsBesideTheWindowsAnswerAsTheirStores)
{
    qe::test::clearTables({"T_CProvider", "T_WStockQtyi"});
    execute(u"insert into t_warename (F_WareNameID, F_WareName) values ('W1', '成品仓')"_s);
    execute(u"insert into T_CProvider (F_ProviderNo, F_Sort) values ('P1', 1)"_s);
    clsBusWareName warehouses;
    clsBusWItemh pendingNotes;
    clsBusWStockQtyi placeStock;
    core::clsWareName warehouse;
    warehouse.WareNameID = u"W1"_s;
    // Both records name the same provider and differ in Sort alone; the stored row has Sort 1, so
    // the second look-up finds nothing.
    core::clsCProvider vendor, processor;
    vendor.ProviderNo = processor.ProviderNo = u"P1"_s;
    vendor.Sort = 1;
    processor.Sort = 2;
    core::clsWStockQtyi stock;
    // T_WStockQtyi was emptied above, so no place can hold this item.
    stock.ItemNo = u"I1"_s;

    qe::test::expectCases(
        {
            {"a warehouse's name by its id",
             [&] { return warehouses.QueryWareNameByWareNameID(warehouse); }, 1},
            {"a vendor of purchase notes", [&] { return pendingNotes.QueryProviderType(vendor); }, 1},
            {"not an outside processor", [&] { return pendingNotes.QueryProviderType(processor); },
             0},
            {"no place holds the item", [&] { return placeStock.CheckItemNo(stock); }, 0},
        },
        messages);
    EXPECT_EQ(warehouse.WareName, u"成品仓"_s);
}

// A window's save runs the notes' operations inside its one transaction, where a database
// error passes on to the save's trap instead of ending in the operation's code: the box the
// business class maps that code to is shown all the same, after the data tier's, once the
// transaction has ended, as the operation shows them outside a transaction.
TEST_F(StockRules, ADatabaseErrorInsideACallersTransactionShowsTheBusinessBoxAsOutsideIt)
{
    qe::test::clearTables({"T_WOuth", "t_wouti", "T_WOutBackh"});
    // The updates need an existing row: a value is checked against the column when a row is
    // written, and an update that matches no row would raise no length error.
    execute(u"insert into T_WOuth (F_OutNo) values (1)"_s);
    execute(u"insert into T_WOutBackh (F_OutbkNo) values (1)"_s);
    const QString tooLong(300, u'x');
    clsBusWOuth shipping;
    clsBusWOutBackh returns;
    clsBusWareName wares;
    core::clsWOuth newNote;
    // The new number differs from the stored 1, so the overlong customer name is what makes the
    // add fail.
    newNote.OutNo = today(1);
    core::clsWOuth note;
    note.OutNo = 1;
    newNote.CustName = note.CustName = tooLong;
    core::clsWOutBackh returned;
    returned.Outbkno = 1;
    returned.CustName = tooLong;
    core::clsWareName ware;
    ware.WareNameID = QString(101, u'x');
    QString table = u"t_wouth"_s;
    QString number = u"1"_s;
    qint16 dayRowFound = 0;
    // Holds just the business class's box, because the data tier's box is the same for each case.
    // Where a case gives the text alone, title and icon keep the defaults of Shown.
    struct Case {
        const char *what;
        std::function<qint16()> call;
        Shown business;
    };
    const std::vector<Case> cases = {
        {"a new shipping note",
         [&] { return shipping.AddRecord(newNote, table, dayRowFound); },
         {u"添加记录失败,客户代号重复，请重新输入！"_s, u"StockRules"_s, qe::ui::Icon::None}},
        {"a shipping note's header",
         [&] { return shipping.UpdateRecord(note, number); },
         {u"更新主表失败"_s}},
        {"a sales return note's header",
         [&] { return returns.UpdateRecord(returned, number); },
         {u"表头更新主表失败"_s}},
        {"a warehouse", [&] { return wares.AddRecord(ware); }, {u"数据出错！"_s}},
    };
    for (const Case &c : cases) {
        // Each case runs outside first and then inside. A failed call leaves no change behind, so
        // the second run meets the same rows as the first.
        for (const bool inside : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (inside ? ", inside a transaction" : ""));
            // Without this the boxes of the previous run would still be counted, and the indexes
            // below would point at them.
            messages.clear();
            if (inside)
                qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                    // The code is dropped in both runs, since this test compares boxes only.
                    c.call();
                    return 1;
                });
            else
                c.call();
            // Read after atomically has returned, because the business box appears only once the
            // transaction has ended.
            const QList<qe::ui::Message> &seen = messages.messages();
            // Has to stop the test on a mismatch, since both entries are indexed next; the texts
            // seen are printed to show which box is missing or extra.
            ASSERT_EQ(seen.size(), 2) << messages.texts().join(u" | ").toStdString();
            EXPECT_EQ(seen[0].text, lengthMessage) << "the data tier's box first";
            EXPECT_EQ(seen[0].title, appTitle);
            EXPECT_EQ(seen[1].text, c.business.text);
            EXPECT_EQ(seen[1].title, c.business.title);
            EXPECT_EQ(seen[1].icon, c.business.icon);
        }
    }
    // The one row is the note inserted at the start; neither run of the add left another.
    EXPECT_EQ(scalar(u"select count(*) from T_WOuth"_s).toInt(), 1) << "nothing added";
    EXPECT_EQ(scalar(u"select count(*) from t_warename"_s).toInt(), 0);
}

} // namespace
