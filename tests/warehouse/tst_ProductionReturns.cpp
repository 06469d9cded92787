/*
 * Exercises the stores for production return notes and their lines against a live test database.
 * Tests build a header or line with the helpers, pass it to a store, then read the tables back
 * with raw SQL, so a store's write is not judged by its own read. Headers and lines go through
 * separate stores: deleting a header leaves its lines, and receiving a line is what adds to place
 * stock. Header numbers also tie into a counter row in T_SItemNo, which adding, advancing and
 * deleting must keep in step. A recorder collects the messages the stores show, because several
 * calls report a failure by message alone.
 */
#include "stores/warehouse/clsDataWProdOuth.h"
#include "stores/warehouse/clsDataWProdOuti.h"
#include "tests/support/ErrorCases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsWProdOuth;
using core::clsWProdOuti;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWProdOuth;
using stockstore::clsDataWProdOuti;
using namespace Qt::StringLiterals;

namespace {

// The server's day as YYYYMMDD: note numbers always come from its clock.
qint64 today()
{
    // Adding 0 makes the server turn the date into a plain number, so 5 March 2024 becomes
    // 20240305.
    return scalar(u"select curdate() + 0"_s).toLongLong();
}

// RetDate is 2024-03-05 whatever number is passed, and the sign-off fields keep their defaults. An
// eleven-digit number such as 20240305001 is far below 2^53, so the double holds it exactly and
// can be compared for equality.
clsWProdOuth note(double no)
{
    clsWProdOuth h;
    h.RetNo = no;
    h.RetDate = OleDate::fromDate(QDate(2024, 3, 5));
    h.Sort = 1;
    h.DepartNo = u"D01"_s;
    h.RetMan = u"王五"_s;
    h.Remark = u"余料"_s;
    return h;
}

// InQty and RetBadQty keep their defaults, so the line stands as returned but not yet received.
// Receipt tests set InQty and a new place afterwards.
clsWProdOuti line(double retNo, const QString &no, const QString &item, double qty)
{
    clsWProdOuti l;
    l.RetNo = retNo;
    l.No = no;
    l.ProdNo = 20240301001;
    l.ItemNo = item;
    l.RetQty = qty;
    l.PlaceID = u"A1"_s;
    l.Remark = u"退料"_s;
    return l;
}

// One stored row as "a/b/c", to compare several columns at once.
QString stored(const QString &table, const QString &columns, const QString &where)
{
    // concat_ws drops a null together with its separator, so a null in the middle of three columns
    // gives "a/c", while an empty string still gives "a//c". Callers pass "1" as the condition
    // when the table holds one row or the column is an aggregate; with more rows the result would
    // depend on which came first.
    return scalar(u"select concat_ws('/', %1) from %2 where %3"_s.arg(columns, table, where))
        .toString();
}

qint64 counter()
{
    // The counter row holds the whole note number, date part included, so tests compare it with a
    // full number such as 20240305003.
    return scalar(u"select F_No from T_SItemNo where F_TableName = 'T_WProdOuth'"_s).toLongLong();
}

// gtest builds a new fixture for every test, so the stores and the recorded messages never carry
// over; the rows in the database would, which is why SetUp has to clear them.
class ProductionReturns : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests reuse the same note numbers and often read a table without a condition, so a
        // leftover row would cause a key clash or be read in place of the new one.
        qe::test::clearTables({"T_WProdOuth", "T_WProdOuti", "T_SItemNo", "T_WStockQtyi"});
    }

    clsDataWProdOuth headers;
    clsDataWProdOuti lines;
    qe::test::MessageRecorder messages;
};

TEST_F(ProductionReturns, NumbersComeFromTodaysCounterRow)
{
    // On 5 March 2024 this would be 20240305 * 1000 + 1 = 20240305001: the day, then a three-digit
    // sequence.
    const double first = double(today() * 1000 + 1);
    core::clsSItemNo proposal;
    // QueryTF gives 1 while no note carries today's number and 2 once one does, as the second call
    // after the add shows.
    EXPECT_EQ(headers.QueryTF(), 1);
    EXPECT_FALSE(headers.QueryChkitemiNo(proposal).isValid());
    EXPECT_EQ(proposal.TableName, u"T_WProdOuth"_s);
    EXPECT_EQ(proposal.No, first);
    EXPECT_EQ(proposal.FnDate.toText(),
              scalar(u"select curdate()"_s).toDate().toString(Qt::ISODate));

    clsWProdOuth h = note(first);
    ASSERT_EQ(headers.AddRecord(h), 1);
    headers.UpdateAddSitemNo();
    EXPECT_EQ(headers.QueryTF(), 2);
    core::clsSItemNo next;
    headers.QueryChkitemiNo(next);
    // With the note stored and the counter advanced, the query still gives the first number: it
    // reports the number last taken, not the next free one.
    EXPECT_EQ(next.No, first);

    // A number taken writes nothing, and the caller then leaves the counter alone.
    clsWProdOuth clash = note(first);
    // The differing department makes an overwrite visible: if the refused add had replaced the
    // row, D09 would be read back instead of D01.
    clash.DepartNo = u"D09"_s;
    EXPECT_EQ(headers.AddRecord(clash), 0);
    EXPECT_EQ(stored(u"T_WProdOuth"_s, u"F_DepartNo"_s, u"1"_s), u"D01"_s);
    EXPECT_EQ(counter(), qint64(first));

    // A counter out of step with today's notes proposes today's first number again.
    execute(u"update T_SItemNo set F_No = F_No + 5"_s);
    core::clsSItemNo stale;
    // The row now ends in 006 while today's only note ends in 001, so the row is not believed. The
    // proposed 001 is itself taken, and adding it would give 0 as above.
    headers.QueryChkitemiNo(stale);
    EXPECT_EQ(stale.No, first);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A number no day can have (the next day's 000 after a day's 999th, the 1 a refused proposal
// leaves) is refused with its message and nothing is stored.
TEST_F(ProductionReturns, ANumberNoDayCanHaveIsRefused)
{
    // One past 20240305999 is 20240306000, a date with sequence 000; the value 1 has a sequence
    // but no date part.
    for (const double number : {double(today() * 1000), 1.0}) {
        SCOPED_TRACE(number);
        messages.clear();
        clsWProdOuth h = note(number);
        // The codes keep two refusals apart: 0 is a number already taken, which shows no message,
        // and 2 is an add that failed and showed one.
        EXPECT_EQ(headers.AddRecord(h), 2);
        EXPECT_EQ(scalar(u"select count(*) from T_WProdOuth"_s).toInt(), 0);
        // Comparing the whole list also proves that exactly one message was shown, which is why
        // the recorder is cleared on each pass.
        EXPECT_EQ(messages.texts(),
                  QStringList{u"单据编号 %1 无效，请重新取号。"_s.arg(qint64(number))});
    }
}

TEST_F(ProductionReturns, DeleteKeepsTheDayCounterInStep)
{
    const double d1 = 20240305001, d2 = 20240305002, d3 = 20240305003;
    for (double no : {d1, d2, d3})
        execute(u"insert into T_WProdOuth (F_RetNo) values (%1)"_s.arg(qint64(no)));
    execute(u"insert into T_SItemNo values ('T_WProdOuth', %1, '2024-03-05')"_s.arg(qint64(d3)));
    // This line belongs to the note that is deleted below, so it can show that deleting a header
    // does not reach the line table.
    clsWProdOuti l = line(d3, u"1"_s, u"M1"_s, 4);
    ASSERT_EQ(lines.AddRecord(l), 1);

    // 003 is still the highest note of the day, so removing 002 must leave the counter where it
    // is.
    clsWProdOuth middle = note(d2);
    EXPECT_EQ(headers.DeleteRecord(middle), 1);
    EXPECT_EQ(counter(), qint64(d3));

    // The counter drops from 003 to 001, not to 002, because 002 is already gone: it is set to the
    // highest number left, not reduced by one.
    clsWProdOuth newest = note(d3);
    EXPECT_EQ(headers.DeleteRecord(newest), 1);
    EXPECT_EQ(counter(), qint64(d1));
    // The lines are the caller's to delete.
    EXPECT_EQ(scalar(u"select count(*) from T_WProdOuti"_s).toInt(), 1);

    // Deleting the same note again finds no row, gives 0 and must not move the counter a second
    // time.
    EXPECT_EQ(headers.DeleteRecord(newest), 0);
    EXPECT_EQ(counter(), qint64(d1));

    // With no note left for the day there is no number to fall back to, so the counter row itself
    // is removed.
    clsWProdOuth only = note(d1);
    EXPECT_EQ(headers.DeleteRecord(only), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_SItemNo"_s).toInt(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ProductionReturns, ChangeAndSignOffRewriteTheirColumnsOnly)
{
    clsWProdOuth h = note(20240305001);
    ASSERT_EQ(headers.AddRecord(h), 1);
    // A new note is unsigned: blank receiver, status 0 and the zero OLE date, 1899-12-30. The
    // blank receiver is an empty string, not null, hence the leading slash.
    EXPECT_EQ(stored(u"T_WProdOuth"_s, u"F_Issuer, F_IssueDate, F_Status"_s, u"1"_s),
              u"/1899-12-30 00:00:00/0"_s);

    clsWProdOuth changed = note(20240305001);
    // RetDate and Issuer are changed here although UpdateRecord must ignore them; the row read
    // back still has 2024-03-05 and a blank receiver.
    changed.RetDate = OleDate::fromDate(QDate(2030, 1, 1));
    changed.Sort = 2;
    changed.DepartNo = u"V07"_s;
    changed.RetMan = u"赵六"_s;
    changed.Remark = u"外发余料"_s;
    changed.Issuer = u"eve"_s;
    EXPECT_EQ(headers.UpdateRecord(changed), 1);
    EXPECT_EQ(stored(u"T_WProdOuth"_s,
                     u"F_Sort, F_DepartNo, F_RetMan, F_Remark, date(F_RetDate), F_Issuer"_s,
                     u"1"_s),
              u"2/V07/赵六/外发余料/2024-03-05/"_s);

    changed.Issuer = u"keeper"_s;
    // The 2001 date is a decoy. Sign-off stores the server's current day, so the comparison with
    // curdate() yields 1, and the status becomes 2.
    changed.IssueDate = OleDate::fromDate(QDate(2001, 1, 1));
    EXPECT_EQ(headers.MUpdateRecord(changed), 1);
    EXPECT_EQ(stored(u"T_WProdOuth"_s, u"F_Issuer, F_IssueDate = curdate(), F_Status"_s, u"1"_s),
              u"keeper/1/2"_s);
    // A signed note is signed again: the receiver and the date are overwritten (the receipt
    // window refuses a note signed meanwhile, so no line is put away twice).
    execute(u"update T_WProdOuth set F_IssueDate = '2001-01-01'"_s);
    // The stored date has just been set back to 2001, so a match with curdate() below can only
    // come from the second sign-off.
    clsWProdOuth again = changed;
    again.Issuer = u"other"_s;
    EXPECT_EQ(headers.MUpdateRecord(again), 1);
    EXPECT_EQ(stored(u"T_WProdOuth"_s, u"F_Issuer, F_IssueDate = curdate(), F_Status"_s, u"1"_s),
              u"other/1/2"_s);
    changed.Issuer = u"keeper"_s;
    EXPECT_EQ(headers.MUpdateRecord(changed), 1);

    clsWProdOuth read;
    read.RetNo = 20240305001;
    // The stored status is 2 by now, so a 7 that survives the read proves QueryRecord does not
    // fill Status; a caller must not rely on it.
    read.Status = 7;
    EXPECT_EQ(headers.QueryRecord(read), 1);
    EXPECT_EQ(read.Issuer, u"keeper"_s);
    EXPECT_EQ(read.Sort, 2);
    EXPECT_EQ(read.RetMan, u"赵六"_s);
    EXPECT_EQ(read.Status, 7);

    // No note ends in 009, so both updates and the read give 0, and none of them shows a message.
    clsWProdOuth missing = note(20240305009);
    EXPECT_EQ(headers.UpdateRecord(missing), 0);
    EXPECT_EQ(headers.MUpdateRecord(missing), 0);
    EXPECT_EQ(headers.QueryRecord(missing), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ProductionReturns, NullSignOffReadsAsNotSigned)
{
    // Notes written before the sign-off columns had defaults hold nulls there.
    execute(u"alter table T_WProdOuth modify F_Issuer varchar(100) null, "
            "modify F_IssueDate datetime null, modify F_Sort smallint null"_s);
    execute(u"insert into T_WProdOuth (F_RetNo, F_Issuer, F_IssueDate, F_Sort) "
            "values (20240305001, null, null, null)"_s);
    // The fields are filled beforehand so that a null which was merely skipped would leave the old
    // value behind. Each null has to overwrite it with a blank, the zero date or 0.
    clsWProdOuth read;
    read.RetNo = 20240305001;
    read.Issuer = u"x"_s;
    read.IssueDate = OleDate::fromDate(QDate(2020, 1, 1));
    read.Sort = 3;
    EXPECT_EQ(headers.QueryRecord(read), 1);
    // Qt treats a null and an empty QString as equal, so this accepts either.
    EXPECT_EQ(read.Issuer, QString());
    EXPECT_EQ(read.IssueDate, OleDate());
    EXPECT_EQ(read.Sort, 0);
}

TEST_F(ProductionReturns, MonthsAreTheTwelveNewest)
{
    // The notes run from October 2022 (m = 0) to December 2023 (m = 14). The twelve newest months
    // are therefore December back to January 2023, and the three of 2022 fall away.
    for (int m = 0; m < 15; ++m)
        execute(u"insert into T_WProdOuth (F_RetNo, F_RetDate) values "
                "(%1, '2022-10-20' + interval %2 month)"_s.arg(m + 1)
                    .arg(m));
    // The list starts with one entry to show that the query appends: 1 + 12 = 13, with results
    // from index 1. Each result is the first day of its month and has no note number.
    QList<clsWProdOuth> months{note(1)};
    // The result is 0 on success, and the error table further down expects 0 for a failed query
    // too, so the code alone does not tell them apart.
    EXPECT_EQ(headers.QueryMonthDate(months), 0);
    ASSERT_EQ(months.size(), 13);
    EXPECT_EQ(months[1].RetDate.toText(), u"2023-12-01"_s);
    EXPECT_EQ(months[12].RetDate.toText(), u"2023-01-01"_s);
    EXPECT_EQ(months[1].RetNo, 0);

    QList<clsWProdOuth> all;
    EXPECT_EQ(headers.QueryUpNo(all), 0);
    ASSERT_EQ(all.size(), 15);
    EXPECT_EQ(all.first().DepartNo, QString());
}

TEST_F(ProductionReturns, LinesReadBackInLineOrderWithoutTheirNumbers)
{
    QList<clsWProdOuti> read;
    EXPECT_EQ(lines.QueryRecord(read, 20240305001), 0);
    EXPECT_TRUE(read.isEmpty());
    clsWProdOuti none = line(20240305001, u"1"_s, u"M1"_s, 1);
    // Deleting lines that are not there still gives 1, unlike the header store, which gives 0 for
    // a missing note.
    EXPECT_EQ(lines.DeleteRecord(none), 1);

    for (const auto &[no, item] : {std::pair{u"10"_s, u"M10"_s}, {u"2"_s, u"M2"_s}}) {
        clsWProdOuti l = line(20240305001, no, item, 3);
        ASSERT_EQ(lines.AddRecord(l), 1);
    }
    // The line key is the note and line number, so another item under number 2 is refused with 0
    // and M2 stays.
    clsWProdOuti again = line(20240305001, u"2"_s, u"M9"_s, 3);
    EXPECT_EQ(lines.AddRecord(again), 0);
    execute(u"alter table T_WProdOuti modify F_Remark varchar(255) null"_s);
    execute(u"update T_WProdOuti set F_Remark = null where F_No = '10'"_s);

    EXPECT_EQ(lines.QueryRecord(read, 20240305001), 1);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].ItemNo, u"M2"_s);
    EXPECT_EQ(read[0].Remark, u"退料"_s);
    EXPECT_EQ(read[1].ItemNo, u"M10"_s);
    // A null remark is read as the text "0", not as blank. The line number is not filled at all,
    // so callers have to number the lines by their position.
    EXPECT_EQ(read[1].Remark, u"0"_s);
    EXPECT_EQ(read[1].No, QString());
    EXPECT_EQ(read[1].RetQty, 3);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ProductionReturns, ReceiptBooksTheLineAndAddsToPlaceStock)
{
    struct Case {
        double received;
        bool placeStocked;
        QString line;  // place/in/bad on the line
        QString stock; // stock/last day is today at the place
    };
    // Each line returned 10. Receiving 8 leaves 10 - 8 = 2 bad, and receiving 12 gives -2, which
    // is stored as it is. Stock of 5 grows to 13 or 17 and keeps its old last day; where the place
    // has no stock row, one is made with the received 8 and today's date.
    const Case cases[] = {
        {8, true, u"B2/8/2"_s, u"13/0"_s},
        {12, true, u"B2/12/-2"_s, u"17/0"_s},
        {8, false, u"B2/8/2"_s, u"8/1"_s},
    };
    for (const Case &c : cases) {
        qe::test::clearTables({"T_WProdOuti", "T_WStockQtyi"});
        if (c.placeStocked)
            execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_LastDay) "
                    "values ('M1', 'B2', 5, '2020-01-01')"_s);
        clsWProdOuti l = line(20240305001, u"1"_s, u"M1"_s, 10);
        ASSERT_EQ(lines.AddRecord(l), 1);
        // The line was returned to A1 but is received at B2, so the receipt must rewrite the
        // line's place and add the stock at B2.
        l.PlaceID = u"B2"_s;
        l.InQty = c.received;
        EXPECT_EQ(lines.MUpdateRecord(l), 1);
        EXPECT_EQ(stored(u"T_WProdOuti"_s, u"F_PlaceID, F_InQty, F_RetBadQty"_s, u"1"_s), c.line);
        EXPECT_EQ(stored(u"T_WStockQtyi"_s, u"F_StockQty, F_LastDay = curdate()"_s, u"1"_s),
                  c.stock);
    }

    // A second receipt of the line adds its quantity once more.
    clsWProdOuti l = line(20240305001, u"1"_s, u"M1"_s, 10);
    // This continues from the last case, where stock stands at 8, so 8 + 8 = 16. The store does
    // not notice the repeat; preventing it is up to the caller.
    l.PlaceID = u"B2"_s;
    l.InQty = 8;
    EXPECT_EQ(lines.MUpdateRecord(l), 1);
    EXPECT_EQ(scalar(u"select F_StockQty from T_WStockQtyi"_s).toDouble(), 16);

    clsWProdOuti missing = line(20240305001, u"7"_s, u"M1"_s, 10);
    missing.InQty = 3;
    EXPECT_EQ(lines.MUpdateRecord(missing), 0);
    EXPECT_EQ(scalar(u"select F_StockQty from T_WStockQtyi"_s).toDouble(), 16);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ProductionReturns, FailedStockStepLeavesTheLineUnreceived)
{
    clsWProdOuti l = line(20240305001, u"1"_s, u"M1"_s, 10);
    ASSERT_EQ(lines.AddRecord(l), 1);
    l.ItemNo = QString(101, u'x');
    l.PlaceID = u"B2"_s;
    l.InQty = 8;
    EXPECT_EQ(lines.MUpdateRecord(l), 2);
    EXPECT_EQ(stored(u"T_WProdOuti"_s, u"F_PlaceID, F_InQty, F_RetBadQty"_s, u"1"_s), u"A1/0/0"_s);
    EXPECT_EQ(scalar(u"select count(*) from T_WStockQtyi"_s).toInt(), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
}

TEST_F(ProductionReturns, LinesChangeRenumberAndDeleteWithoutMovingStock)
{
    for (const auto &[no, item] :
         {std::pair{u"1"_s, u"M1"_s}, {u"2"_s, u"M2"_s}, {u"3"_s, u"M3"_s}}) {
        clsWProdOuti l = line(20240305001, no, item, 5);
        ASSERT_EQ(lines.AddRecord(l), 1);
    }
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('M2', 'A1', 5)"_s);

    // PlaceID and Remark are set here but not written by UpdateRecord, so the row read back still
    // shows A1 and the old remark.
    clsWProdOuti changed = line(20240305001, u"1"_s, u"M7"_s, 6);
    changed.ProdNo = 20240301009;
    changed.RetBadQty = 1;
    changed.PlaceID = u"Z9"_s;
    changed.Remark = u"改"_s;
    EXPECT_EQ(lines.UpdateRecord(changed), 1);
    EXPECT_EQ(stored(u"T_WProdOuti"_s,
                     u"F_ItemNo, F_ProdNo, F_RetQty, F_RetBadQty, F_PlaceID, F_Remark"_s,
                     u"F_No = '1'"_s),
              u"M7/20240301009/6/1/A1/退料"_s);
    clsWProdOuti missing = line(20240305001, u"9"_s, u"M1"_s, 1);
    EXPECT_EQ(lines.UpdateRecord(missing), 0);

    // The M2 stock of 5 at A1 matches this line's quantity, so a delete that took it back out
    // would show up as 0 below. The second delete finds nothing and still gives 1.
    clsWProdOuti second = line(20240305001, u"2"_s, u"M2"_s, 5);
    EXPECT_EQ(lines.DeleteWProdOuti(second), 1);
    EXPECT_EQ(lines.DeleteWProdOuti(second), 1);
    // The object carries the new number, 2, and the second argument is the number the line is held
    // under, 3. Number 2 must be free first, hence the delete before it.
    clsWProdOuti third = line(20240305001, u"2"_s, u"M3"_s, 5);
    EXPECT_FALSE(lines.UpdateNo(third, u"3"_s).isValid());
    EXPECT_EQ(
        stored(u"T_WProdOuti"_s, u"group_concat(concat(F_No, F_ItemNo) order by F_No)"_s, u"1"_s),
        u"1M7,2M3"_s);
    EXPECT_EQ(scalar(u"select F_StockQty from T_WStockQtyi"_s).toDouble(), 5);
    EXPECT_TRUE(messages.messages().isEmpty());

    // Only the note number matters here: with blank line number and item, DeleteRecord still
    // removes all lines of the note.
    clsWProdOuti note = line(20240305001, QString(), QString(), 0);
    EXPECT_EQ(lines.DeleteRecord(note), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_WProdOuti"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"select F_StockQty from T_WStockQtyi"_s).toDouble(), 5);
}

TEST_F(ProductionReturns, RenumberingMovesOnlyTheLineOfItsOwnNumber)
{
    // Two lines of one batch and item after line 1 was deleted: each moves up by its own
    // number and keeps its quantity; the line key refuses a number another line holds.
    for (const auto &[no, qty] : {std::pair{u"2"_s, 5.0}, {u"3"_s, 7.0}}) {
        clsWProdOuti l = line(20240305001, no, u"M1"_s, qty);
        ASSERT_EQ(lines.AddRecord(l), 1);
    }
    const auto numbers = [] {
        return stored(u"T_WProdOuti"_s, u"group_concat(F_No, '=', F_RetQty + 0 order by F_No)"_s,
                      u"1"_s);
    };
    // The cases run on from each other, starting at 2=5,3=7. Moving 2 to 1 and then 3 to 2
    // succeeds; the last tries to move 2 onto 1, which is taken, so nothing changes and one
    // message appears. The message count is cumulative.
    const struct {
        const char *to, *held, *after;
        qsizetype messages;
    } cases[] = {{"1", "2", "1=5,3=7", 0}, {"2", "3", "1=5,2=7", 0}, {"1", "2", "1=5,2=7", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.to);
        clsWProdOuti l = line(20240305001, QString::fromLatin1(c.to), u"M1"_s, 0);
        // UpdateNo returns an invalid QVariant whether it moved the line or was refused, so only
        // the message tells a caller that it failed.
        EXPECT_FALSE(lines.UpdateNo(l, QString::fromLatin1(c.held)).isValid());
        EXPECT_EQ(numbers(), QString::fromLatin1(c.after));
        ASSERT_EQ(messages.messages().size(), c.messages);
    }
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
}

TEST_F(ProductionReturns, ErrorsShowTheirMessageAndCode)
{
    const QString app = u"Quennick软件"_s;
    const auto info = qe::ui::Icon::Information;
    const auto stop = qe::ui::Icon::Critical;
    // Wrapping the short codes lets calls that return a number and calls that return a QVariant
    // share one table of cases.
    const auto code = [](qint16 c) { return QVariant::fromValue(c); };
    clsWProdOuth h = note(20240305001);
    ASSERT_EQ(headers.AddRecord(h), 1);
    clsWProdOuth longH = note(20240305002);
    longH.RetMan = QString(300, u'x');
    clsWProdOuth longUpdate = note(20240305001);
    longUpdate.Remark = QString(256, u'x');
    clsWProdOuti l = line(20240305001, u"1"_s, u"M1"_s, 10);
    ASSERT_EQ(lines.AddRecord(l), 1);
    clsWProdOuti longL = line(20240305001, u"2"_s, u"M1"_s, 1);
    longL.Remark = QString(256, u'x');
    clsWProdOuti longLUpdate = line(20240305001, u"1"_s, QString(101, u'x'), 10);
    core::clsSItemNo dayRow;
    QList<clsWProdOuth> hs;
    QList<clsWProdOuti> ls;
    // Cases with a null table name fail through their own overlong input; the others name the
    // table their failure concerns. Failed reads give 0, as does a failed header delete, while the
    // other coded writes give 2. The icon and title differ by operation and are part of what is
    // checked.
    const std::vector<qe::test::ErrorCase> cases = {
        {"numbered today", "T_WProdOuth", [&] { return code(headers.QueryTF()); }, code(0), app,
         info},
        {"proposal", "T_SItemNo", [&] { return headers.QueryChkitemiNo(dayRow); }, QVariant(), app,
         info},
        {"months", "T_WProdOuth", [&] { return code(headers.QueryMonthDate(hs)); }, code(0), app,
         info},
        {"notes", "T_WProdOuth", [&] { return code(headers.QueryUpNo(hs)); }, code(0), app, info},
        {"header read", "T_WProdOuth", [&] { return code(headers.QueryRecord(h)); }, code(0), app,
         info},
        {"header add", nullptr, [&] { return code(headers.AddRecord(longH)); }, code(2), app, info},
        {"counter advance", "T_SItemNo", [&] { return headers.UpdateAddSitemNo(); }, QVariant(),
         app, info},
        {"header update", nullptr, [&] { return code(headers.UpdateRecord(longUpdate)); }, code(2),
         app, info},
        {"sign-off", "T_WProdOuth", [&] { return code(headers.MUpdateRecord(h)); }, code(2), app,
         stop},
        {"header delete", "T_SItemNo", [&] { return code(headers.DeleteRecord(h)); }, code(0), app,
         info},
        {"lines", "T_WProdOuti", [&] { return code(lines.QueryRecord(ls, 20240305001)); }, code(0),
         app, info},
        {"line add", nullptr, [&] { return code(lines.AddRecord(longL)); }, code(2), app, info},
        {"line update", nullptr, [&] { return code(lines.UpdateRecord(longLUpdate)); }, code(2),
         app, info},
        {"receipt", "T_WProdOuti", [&] { return code(lines.MUpdateRecord(l)); }, code(2), app,
         stop},
        {"renumber", "T_WProdOuti", [&] { return lines.UpdateNo(l, l.No); }, QVariant(), app, info},
        {"lines delete", "T_WProdOuti", [&] { return code(lines.DeleteRecord(l)); }, code(2),
         u"错误提示"_s, stop},
        {"line delete", "T_WProdOuti", [&] { return code(lines.DeleteWProdOuti(l)); }, code(2),
         u"错误提示"_s, stop},
    };
    const auto storedNote = [] {
        return stored(u"T_WProdOuth"_s,
                      u"F_RetNo, F_Sort, F_DepartNo, F_RetMan, F_Remark, F_Issuer, F_Status"_s,
                      u"1"_s);
    };
    const auto storedLines = [] {
        return stored(u"T_WProdOuti"_s,
                      u"F_No, F_ItemNo, F_RetQty, F_RetBadQty, F_InQty, F_PlaceID, F_Remark"_s,
                      u"1"_s);
    };
    // The failing calls include a receipt and a header delete that concern two tables, so the rows
    // are compared before and after to show that no half-finished write stays behind.
    const QString noteBefore = storedNote(), linesBefore = storedLines();
    qe::test::expectErrorCases(messages, cases);
    EXPECT_EQ(storedNote(), noteBefore);
    EXPECT_EQ(storedLines(), linesBefore);
    EXPECT_EQ(scalar(u"select count(*) from T_WStockQtyi"_s).toInt(), 0);
}

} // namespace
