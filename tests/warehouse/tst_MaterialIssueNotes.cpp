/*
 * Runs the stores for issue note headers and lines against a test database and pins their codes,
 * the values they read, the stock they move and the messages they show. Tests write rows through a
 * store or directly in SQL, call the method in question and read the tables back with separate
 * queries. Headers are keyed by note number, lines by note number and line number, and batch
 * numbers tie notes to notices, orders and customers. The issue test also keeps stock per place
 * and free stock per item in step with the quantity stored on the line. An answer of 1 means
 * success throughout, while 0 and 2 change meaning from method to method.
 */
#include "stores/warehouse/clsDataWTakeh.h"
#include "stores/warehouse/clsDataWTakei.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsWTakeh;
using core::clsWTakei;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWTakeh;
using stockstore::clsDataWTakei;
using stockstore::WTakehFilter;
using namespace Qt::StringLiterals;

namespace {

// The date is fixed and not taken from the number, so a note for another day needs its TakeDate
// set as well. Numbers such as 20240305001 are far below 2^53 and therefore exact in a double.
clsWTakeh note(double no, double prodNo = 100)
{
    clsWTakeh h;
    h.TakeNo = no;
    h.TakeDate = OleDate::fromDate(QDate(2024, 3, 5));
    h.ProdNo = prodNo;
    h.Receiver = u"王五"_s;
    h.DepartNo = u"D01"_s;
    h.Source = 1;
    h.F_Property = u"20240301001"_s;
    h.Remark = u"急料"_s;
    return h;
}

// Note number and line number form the key. The quantities all differ, so a value written to or
// read from the wrong column shows up.
clsWTakei line(double takeNo, qint16 no, double prodNo = 100, const QString &item = u"M1"_s)
{
    clsWTakei i;
    i.TakeNo = takeNo;
    i.No = no;
    i.ProdNo = prodNo;
    i.ItemNo = item;
    i.NeedQty = 10;
    i.AskQty = 12;
    i.AllowQty = 5;
    i.OverQty = 2;
    i.PlaceID = u"A-01"_s;
    i.Issuer = u"ann"_s;
    i.IssueDate = OleDate::fromDate(QDate(2024, 3, 6));
    i.Remark = u"备注"_s;
    return i;
}

// What a header row holds, to show that a refused write changed nothing.
QString storedNote(double no)
{
    return scalar(
               u"select concat_ws('/', F_TakeDate, F_ProdNo, F_Receiver, F_DepartNo, "
               "F_Source, F_Property, F_Status, F_Remark) from T_WTakeh where F_TakeNo = %1"_s.arg(
                   qint64(no)))
        .toString();
}

// Sorted, because the finder's row order is not part of what the tests promise. Duplicates stay
// in, so a note found twice fails the comparison.
QList<qint64> numbers(const QList<clsWTakeh> &list)
{
    QList<qint64> out;
    for (const clsWTakeh &h : list)
        out << qint64(h.TakeNo);
    std::sort(out.begin(), out.end());
    return out;
}

class MaterialIssueNotes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stock tables are not in this list; the issue test clears them itself before each of
        // its cases.
        qe::test::clearTables({"T_WTakeh", "T_WTakei", "T_MMakePlanh", "T_POrder", "T_BCustom"});
    }

    clsDataWTakeh headers;
    clsDataWTakei lines;
    qe::test::MessageRecorder messages;
};

TEST_F(MaterialIssueNotes, HeaderAddReadUpdateAndDelete)
{
    clsWTakeh h = note(20240305001);
    ASSERT_EQ(headers.AddRecord(h), 1);
    const QString first = storedNote(20240305001);
    EXPECT_EQ(first, u"2024-03-05 00:00:00/100/王五/D01/1/20240301001/0/急料"_s);
    // The same number with another batch: the add must answer 2 and leave batch 100 in the row,
    // which the unchanged text proves.
    clsWTakeh clash = note(20240305001, 999);
    EXPECT_EQ(headers.AddRecord(clash), 2);
    EXPECT_EQ(storedNote(20240305001), first);

    clsWTakeh processed = note(20240305001, 200);
    processed.Status = 1;
    processed.Source = 2;
    processed.Receiver = u"赵六"_s;
    EXPECT_EQ(headers.UpdateRecord(processed), 1);
    EXPECT_EQ(storedNote(20240305001), u"2024-03-05 00:00:00/200/赵六/D01/2/20240301001/1/急料"_s);
    // An update of a number without a row answers 2 and must not insert one, so the count stays at
    // 1.
    clsWTakeh missing = note(20240305009);
    EXPECT_EQ(headers.UpdateRecord(missing), 2);
    EXPECT_EQ(scalar(u"select count(*) from T_WTakeh"_s).toInt(), 1);

    clsWTakeh read;
    read.TakeNo = 20240305001;
    EXPECT_EQ(headers.QueryByID(read), 1);
    EXPECT_EQ(read.TakeDate, OleDate::fromDate(QDate(2024, 3, 5)));
    EXPECT_EQ(read.ProdNo, 200);
    EXPECT_EQ(read.Receiver, u"赵六"_s);
    EXPECT_EQ(read.F_Property, u"20240301001"_s);
    EXPECT_EQ(read.Source, 2);
    EXPECT_EQ(read.Status, 1);
    // A miss answers 0 and leaves the record as the caller filled it, so 王五 is still there.
    clsWTakeh untouched = note(20240305009);
    EXPECT_EQ(headers.QueryByID(untouched), 0);
    EXPECT_EQ(untouched.Receiver, u"王五"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    // Deleting a number without a row is an error of its own.
    EXPECT_EQ(headers.DeleteRecord(missing), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
    // The record still holds batch 100 while the row now holds 200, so the delete has to go by the
    // note number alone.
    EXPECT_EQ(headers.DeleteRecord(h), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_WTakeh"_s).toInt(), 0);
}

TEST_F(MaterialIssueNotes, TheDaysHighestNumberAndNotesOfABatch)
{
    const OleDate day = OleDate::fromDate(QDate(2024, 3, 5));
    // The 7 is a marker: on a day without notes the method answers 0 and must not touch the
    // output.
    double highest = 7;
    EXPECT_EQ(headers.QueryDate(day), 0);
    EXPECT_EQ(headers.QueryMaxTakeNo(day, highest), 0);
    EXPECT_EQ(highest, 7);

    // The highest number is added second, so neither the first nor the last row inserted would
    // pass for it. It is also the only processed note, which shows that the status does not
    // exclude a note.
    for (double no : {20240305001.0, 20240305003.0, 20240305002.0}) {
        clsWTakeh h = note(no);
        h.Status = no == 20240305003.0 ? 1 : 0;
        ASSERT_EQ(headers.AddRecord(h), 1);
    }
    // This number is higher than any on the 5th, so the result would be wrong if the day were
    // ignored.
    clsWTakeh otherDay = note(20240306001, 300);
    otherDay.TakeDate = OleDate::fromDate(QDate(2024, 3, 6));
    ASSERT_EQ(headers.AddRecord(otherDay), 1);

    EXPECT_EQ(headers.QueryDate(day), 1);
    EXPECT_EQ(headers.QueryMaxTakeNo(day, highest), 1);
    EXPECT_EQ(highest, 20240305003.0);
    EXPECT_EQ(headers.QueryDate(OleDate::fromDate(QDate(2024, 3, 7))), 0);

    // Processed and unprocessed notes alike; the answer is 1, not their count.
    EXPECT_EQ(headers.QueryForMMakePlan(100), 1);
    EXPECT_EQ(headers.QueryForMMakePlan(300), 1);
    EXPECT_EQ(headers.QueryForMMakePlan(400), 0);
}

TEST_F(MaterialIssueNotes, NumberListCoversTheCurrentMonthAndTheElevenBefore)
{
    // The old entries are dropped and a single 0 takes their place. That placeholder is there even
    // when no note is found and the answer is 0.
    QList<double> list{5, 6};
    EXPECT_EQ(headers.QueryAllTakeNo(list), 0);
    EXPECT_EQ(list, QList<double>{0.0});

    // The cut-off is the first day of the month eleven months before the server's month; a
    // note dated on it is left out, one dated after today is listed.
    const QString cutOff = u"date_format(curdate() - interval 11 month, '%Y-%m-01')"_s;
    // One arg call replaces every %1 with the cut-off expression. With a server date in March 2024
    // the cut-off is 2023-04-01, so note 1 falls on it, note 2 a day after it and note 5 a day
    // before it.
    execute(u"insert into T_WTakeh (F_TakeNo, F_TakeDate) values "
            "(1, %1), (2, %1 + interval 1 day), (3, curdate()), (4, curdate() + interval 40 day), "
            "(5, %1 - interval 1 day)"_s.arg(cutOff));
    EXPECT_EQ(headers.QueryAllTakeNo(list), 1);
    // After the placeholder come the numbers in descending order; notes 1 and 5 are missing
    // because their dates are not later than the cut-off.
    EXPECT_EQ(list, (QList<double>{0, 4, 3, 2}));
}

TEST_F(MaterialIssueNotes, FinderSelectsByBatchNoticeCustomerAndItem)
{
    // Notes reach notices and orders through the batch number, and customers through the order.
    // Batch 200 has two notices, yet its note may be listed only once; batch 300 has neither
    // notice nor order, so any criterion on notice, customer or item leaves note 3 out.
    execute(u"insert into T_WTakeh (F_TakeNo, F_ProdNo) values (1, 100), (2, 200), (3, 300)"_s);
    execute(
        u"insert into T_MMakePlanh (F_WoNo, F_ProdNo) values (10, 100), (20, 200), (40, 200)"_s);
    execute(u"insert into T_POrder (F_ProdNo, F_CustNo, F_ItemNo) values "
            "(100, 'C1', 'A'), (200, 'C2', 'B')"_s);
    // The first name holds a real underscore between 方 and 五, so a typed _方五金 cannot match it and
    // finds only 西方五金.
    execute(u"insert into T_BCustom (F_CustNo, F_CustName) values ('C1', '东方_五金'), "
            "('C2', '西方五金')"_s);

    struct Case {
        const char *name;
        WTakehFilter filter;
        QList<qint64> found;
    };
    const Case cases[] = {
        {"no criterion", {}, {1, 2, 3}},
        {"notice from", {.WoNoFrom = 15}, {2}},
        // Each notice bound on its own: notice 40 is above 30, notice 20 below 25.
        {"notice bounds apart", {.WoNoFrom = 30, .WoNoTo = 25}, {2}},
        {"notice to", {.WoNoTo = 10}, {1}},
        {"batch range", {.ProdNoFrom = 150, .ProdNoTo = 300}, {2, 3}},
        {"customer part", {.CustName = u"五金"_s}, {1, 2}},
        {"customer, a typed % as any run", {.CustName = u"东%五金"_s}, {1}},
        {"customer, a typed _ as one character", {.CustName = u"_方五金"_s}, {2}},
        {"item range", {.ItemNoFrom = u"B"_s}, {2}},
        {"item to", {.ItemNoTo = u"A"_s}, {1}},
        {"all hold", {.ProdNoFrom = 100, .CustName = u"西"_s}, {2}},
        {"nothing", {.ProdNoFrom = 500}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<clsWTakeh> list;
        EXPECT_EQ(headers.QueryByStrSql(list, c.filter), c.found.isEmpty() ? 0 : 1);
        EXPECT_EQ(numbers(list), c.found);
    }

    // The list is appended to, never cleared.
    QList<clsWTakeh> list{note(9)};
    EXPECT_EQ(headers.QueryByStrSql(list, {.ProdNoFrom = 300}), 1);
    // Sorting puts 3 before the 9 that was in the list first; the check on the last entry proves
    // that the new note was added behind it.
    EXPECT_EQ(numbers(list), (QList<qint64>{3, 9}));
    EXPECT_EQ(list.last().ProdNo, 300);
}

TEST_F(MaterialIssueNotes, LinesAddReadUpdateAndReplace)
{
    clsWTakei a = line(1, 2);
    ASSERT_EQ(lines.AddRecord(a), 1);
    clsWTakei clash = line(1, 2, 100, u"M9"_s);
    EXPECT_EQ(lines.AddRecord(clash), 2);

    // The issue window writes a line, and adds it when it is not in the table yet.
    clsWTakei b = line(1, 1, 100, u"M2"_s);
    // An update without a matching row answers 2 and writes nothing. The caller uses that answer
    // to go on to AddRecord.
    EXPECT_EQ(lines.UpdateRecord(b), 2);
    EXPECT_EQ(scalar(u"select count(*) from T_WTakei"_s).toInt(), 1);
    EXPECT_EQ(lines.AddRecord(b), 1);
    b.AllowQty = 11;
    b.Issuer = u"bob"_s;
    b.IssueDate = OleDate::fromDate(QDate(2024, 4, 1));
    EXPECT_EQ(lines.UpdateRecord(b), 1);

    clsWTakei read;
    read.TakeNo = 1;
    read.No = 1;
    EXPECT_EQ(lines.QueryByID(read), 1);
    EXPECT_EQ(read.ItemNo, u"M2"_s);
    EXPECT_EQ(read.AllowQty, 11);
    EXPECT_EQ(read.Issuer, u"bob"_s);
    EXPECT_EQ(read.IssueDate, OleDate::fromDate(QDate(2024, 4, 1)));
    EXPECT_EQ(read.Remark, u"备注"_s);
    clsWTakei missing = line(1, 7, 100, u"keep"_s);
    EXPECT_EQ(lines.QueryByID(missing), 0);
    EXPECT_EQ(missing.ItemNo, u"keep"_s);

    clsWTakeh h = note(1);
    QList<clsWTakei> list;
    EXPECT_EQ(lines.QueryByTakeNo(list, h), 1);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].No, 1);
    EXPECT_EQ(list[1].No, 2);
    EXPECT_EQ(list[1].ItemNo, u"M1"_s);

    clsWTakei other = line(2, 1);
    // A line of another note has to survive the delete, which takes all lines of note 1 at once.
    // Repeating the delete answers 0 without a message, unlike the delete of a missing header.
    ASSERT_EQ(lines.AddRecord(other), 1);
    EXPECT_EQ(lines.DeleteByTakeNo(h), 1);
    EXPECT_EQ(lines.DeleteByTakeNo(h), 0);
    EXPECT_EQ(scalar(u"select count(*) from T_WTakei"_s).toInt(), 1);
    QList<clsWTakei> none;
    EXPECT_EQ(lines.QueryByTakeNo(none, h), 0);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The issue books stock by the change against the stored line, under the place's stock.
TEST_F(MaterialIssueNotes, IssueMovesStockByTheChangeWithinThePlacesStock)
{
    // A stored value of 0 means that a line exists with nothing issued, whereas a negative one
    // means there is no line. Stock can really be negative, so only values below -100 stand for a
    // missing stock row.
    struct Case {
        const char *what;
        double stored;       // issued before at A-01; < 0: the line is new
        const char *storedAt; // the stored line's place
        double issued;       // issued now at A-01
        double stock;        // stock at A-01; < -100: no stock row
        bool freeStock;
        qint16 result;
        const char *after; // stock at A-01 / at B-01 / free stock / stored issue
    };
    // Stock must cover the change: going from 5 to 8 needs 3, so a stock of 3 drops to 0 and the
    // free stock from 10 to 7. A change of 0 is refused with 3 when the stock is -1. A move from
    // B-01 gives the old 5 back there, 10 to 15, and takes the whole 4 from A-01. A new line
    // leaves the free stock alone even with the flag set, and refused issues change nothing.
    const Case cases[] = {
        {"increase covered", 5, "A-01", 8, 3, true, 1, "0/-/7/8"},
        {"increase not covered", 5, "A-01", 8, 2, true, 3, "2/-/10/5"},
        {"whole quantity covered", 5, "A-01", 8, 8, false, 1, "5/-/10/8"},
        {"decrease gives back", 5, "A-01", 2, 1, true, 1, "4/-/13/2"},
        {"free stock stops at 0", 0, "A-01", 12, 20, true, 1, "8/-/0/12"},
        {"unchanged on a negative place", 5, "A-01", 5, -1, true, 3, "-1/-/10/5"},
        {"new line needs the whole", -1, "A-01", 4, 3, true, 3, "3/-/10/-"},
        {"new line covered, free stock kept", -1, "A-01", 4, 6, true, 1, "2/-/10/4"},
        {"no stock row", 5, "A-01", 1, -1000, true, 4, "-/-/10/5"},
        {"nothing issued, no stock row: a row of 0", -1, "A-01", 0, -1000, true, 1, "0/-/10/0"},
        {"issued 0 again, no stock row: a row of 0", 0, "A-01", 0, -1000, true, 1, "0/-/10/0"},
        {"moved from B-01", 5, "B-01", 4, 4, false, 1, "0/15/10/4"},
    };
    for (const Case &c : cases) {
        // Each case starts from empty tables, because the subqueries below expect at most one row
        // for each value.
        qe::test::clearTables({"T_WTakei", "T_WStockQtyi", "T_WStockQtyh"});
        execute(u"insert into T_WStockQtyh (F_ItemNo, F_SafeQty, F_NoPoStockQty, F_ReqQty) "
                "values ('M1', 0, 10, 0)"_s);
        execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                "values ('M1', 'B-01', 10)"_s);
        if (c.stock > -100)
            execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                    "values ('M1', 'A-01', %1)"_s.arg(c.stock));
        if (c.stored >= 0) {
            clsWTakei before = line(1, 1);
            before.AllowQty = c.stored;
            before.PlaceID = QString::fromLatin1(c.storedAt);
            ASSERT_EQ(lines.AddRecord(before), 1);
        }
        clsWTakei issue = line(1, 1);
        issue.AllowQty = c.issued;
        EXPECT_EQ(lines.IssueRecord(issue, c.freeStock), c.result) << c.what;
        // concat_ws would skip a NULL and shift the later values, so missing rows are turned into
        // a dash. B-01 is shown only in the case where the stored line lay there.
        const QString after = scalar(
            u"select concat_ws('/', "
            "coalesce((select F_StockQty + 0 from T_WStockQtyi where F_PlaceID = 'A-01'), '-'), "
            "if(%1, (select F_StockQty + 0 from T_WStockQtyi where F_PlaceID = 'B-01'), '-'), "
            "(select F_NoPoStockQty + 0 from T_WStockQtyh), "
            "coalesce((select F_AllowQty + 0 from T_WTakei), '-'))"_s.arg(
                QString::fromLatin1(c.storedAt) == u"B-01"_s ? 1 : 0)).toString();
        EXPECT_EQ(after, QString::fromLatin1(c.after)) << c.what;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(MaterialIssueNotes, SumsOverEveryNoteOfTheBatch)
{
    // The nines prove that the outputs are set to 0 when nothing matches, unlike QueryMaxTakeNo,
    // which leaves its output alone.
    double allowed = 9, asked = 9, over = 9;
    EXPECT_EQ(lines.QuerySumAllowQty(allowed, 100, u"M1"_s), 0);
    EXPECT_EQ(allowed, 0);
    EXPECT_EQ(lines.QueryByProdNo(asked, over, 100, u"M1"_s), 0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(over, 0);

    execute(u"insert into T_WTakeh (F_TakeNo, F_ProdNo, F_Status) values (1, 100, 1), "
            "(2, 100, 0)"_s);
    // For M1 in batch 100 the sums are 5 + 0 issued, 6 + 4 asked and 1 + 0.5 over. The unprocessed
    // note 2 counts as well. The rows with 100 belong to another item or another batch and would
    // stand out at once in a sum.
    execute(u"insert into T_WTakei (F_TakeNo, F_No, F_ProdNo, F_ItemNo, F_AskQty, F_AllowQty, "
            "F_OverQty) values (1, 1, 100, 'M1', 6, 5, 1), (2, 1, 100, 'M1', 4, 0, 0.5), "
            "(2, 2, 100, 'M2', 100, 100, 100), (3, 1, 200, 'M1', 100, 100, 100)"_s);
    EXPECT_EQ(lines.QuerySumAllowQty(allowed, 100, u"M1"_s), 1);
    EXPECT_EQ(allowed, 5);
    EXPECT_EQ(lines.QueryByProdNo(asked, over, 100, u"M1"_s), 1);
    EXPECT_EQ(asked, 10);
    EXPECT_EQ(over, 1.5);
}

TEST_F(MaterialIssueNotes, ErrorsShowTheirMessageAndCode)
{
    struct Case {
        const char *name;
        const char *missing; // the table taken away, or null for a value too long
        std::function<qint16()> call;
        qint16 result;
        qe::ui::Icon icon;
    };
    const auto info = qe::ui::Icon::Information;
    const auto stop = qe::ui::Icon::Critical;
    clsWTakeh h = note(1);
    clsWTakeh longH = note(2);
    longH.Receiver = QString(300, u'x');
    clsWTakeh longUpdate = note(1);
    longUpdate.Receiver = QString(300, u'x');
    clsWTakei i = line(1, 1);
    clsWTakei longI = line(1, 2);
    longI.PlaceID = QString(101, u'x');
    clsWTakei longIUpdate = line(1, 1);
    longIUpdate.Issuer = QString(101, u'x');
    ASSERT_EQ(headers.AddRecord(h), 1);
    ASSERT_EQ(lines.AddRecord(i), 1);
    double d = 0, e = 0;
    QList<clsWTakeh> hs;
    QList<double> ns;
    QList<clsWTakei> is;
    const OleDate day = h.TakeDate;
    // Failed adds and updates give 0, since 2 already means a taken key or a missing row there.
    // Failed reads give 2, as 0 is their answer for nothing found. Of the deletes, the header's
    // gives 0 and that of the lines gives 2.
    const Case cases[] = {
        {"batch has notes", "T_WTakeh", [&] { return headers.QueryForMMakePlan(100); }, 2, stop},
        {"finder", "T_WTakeh", [&] { return headers.QueryByStrSql(hs, {}); }, 2, stop},
        {"header delete", "T_WTakeh", [&] { return headers.DeleteRecord(h); }, 0, stop},
        {"header update", nullptr, [&] { return headers.UpdateRecord(longUpdate); }, 0, info},
        {"header read", "T_WTakeh", [&] { return headers.QueryByID(h); }, 2, stop},
        {"header add", nullptr, [&] { return headers.AddRecord(longH); }, 0, info},
        {"day's highest", "T_WTakeh", [&] { return headers.QueryMaxTakeNo(day, d); }, 2, stop},
        {"day has notes", "T_WTakeh", [&] { return headers.QueryDate(day); }, 2, stop},
        {"number list", "T_WTakeh", [&] { return headers.QueryAllTakeNo(ns); }, 2, stop},
        {"line read", "T_WTakei", [&] { return lines.QueryByID(i); }, 2, stop},
        {"issued sum", "T_WTakei", [&] { return lines.QuerySumAllowQty(d, 100, u"M1"_s); }, 2,
         info},
        {"line update", nullptr, [&] { return lines.UpdateRecord(longIUpdate); }, 0, info},
        {"requested sums", "T_WTakei", [&] { return lines.QueryByProdNo(d, e, 100, u"M1"_s); }, 2,
         info},
        {"lines delete", "T_WTakei", [&] { return lines.DeleteByTakeNo(h); }, 2, stop},
        {"lines of note", "T_WTakei", [&] { return lines.QueryByTakeNo(is, h); }, 2, stop},
        {"line add", nullptr, [&] { return lines.AddRecord(longI); }, 0, info},
    };
    const QString headerBefore = storedNote(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that exactly one message can be demanded of every call.
        messages.clear();
        if (c.missing)
            execute(u"rename table %1 to w_away"_s.arg(QLatin1StringView(c.missing)));
        // This check does not end the test when it fails, so the table is always renamed back. The
        // ASSERT on the message count has to come after that, since it would leave the function
        // with the table still away.
        EXPECT_EQ(c.call(), c.result);
        if (c.missing)
            execute(u"rename table w_away to %1"_s.arg(QLatin1StringView(c.missing)));
        ASSERT_EQ(messages.messages().size(), 1);
        const qe::ui::Message &m = messages.messages().first();
        // A missing table shows the database's own error text, while a value that is too long gets
        // a fixed sentence.
        if (c.missing)
            EXPECT_TRUE(m.text.contains(u"doesn't exist"_s)) << m.text.toStdString();
        else
            EXPECT_EQ(m.text, u"你输入的内容超过了允许长度，请检查"_s);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_EQ(m.icon, c.icon);
    }
    EXPECT_EQ(storedNote(1), headerBefore);
    // No row makes the query return NULL and thus an empty string: the refused add left no note 2.
    EXPECT_EQ(storedNote(2), QString());
    EXPECT_EQ(scalar(u"select group_concat(concat(F_No, F_Issuer)) from T_WTakei"_s).toString(),
              u"1ann"_s);
    // The number list keeps its placeholder after an error.
    EXPECT_EQ(ns, QList<double>{0.0});
}

} // namespace
