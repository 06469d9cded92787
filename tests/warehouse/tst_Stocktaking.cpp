/*
 * Runs the stocktaking stores for note headers and note lines against a test database and compares
 * the stored rows, the result codes and the recorded messages with fixed expectations. Each test
 * starts from emptied tables, puts in its rows by plain SQL or through a store, calls the store,
 * and reads the tables back with SQL that folds the rows into one short string. Result codes
 * differ in meaning from call to call, so a test that expects success often also checks that no
 * message was recorded. The last test holds the failure code, title and icon of the store calls in
 * one table.
 */
#include "stores/warehouse/clsDataWCheckh.h"
#include "stores/warehouse/clsDataWChecki.h"
#include "tests/support/ErrorCases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsEItem;
using core::clsWCheckh;
using core::clsWChecki;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWCheckh;
using stockstore::clsDataWChecki;
using namespace Qt::StringLiterals;

namespace {

// The server's day as YYYYMMDD: note numbers are always taken from its clock.
qint64 today()
{
    return scalar(u"select curdate() + 0"_s).toLongLong();
}

// The dates stay at 5 March 2024 whatever number is passed, so a test can use a number of today or
// an impossible one without changing the other expected values.
clsWCheckh note(double no)
{
    clsWCheckh h;
    h.ChkNo = no;
    h.ChkDate = OleDate::fromDate(QDate(2024, 3, 5));
    h.ChkMode = 1;
    h.Remark = u"期初"_s;
    h.Tabler = u"ann"_s;
    h.TableTime = OleDate::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    return h;
}

// The lines belong to note 7, for which the line tests store no header; the line store is
// exercised on its own. The line number is text, and item and place are left to the caller because
// together they identify a line within its note.
clsWChecki line(const QString &item, const QString &place, const QString &no = u"1"_s)
{
    clsWChecki i;
    i.ChkNo = 7;
    i.No = no;
    i.ItemNo = item;
    i.F_Type = u"材料"_s;
    i.PlaceID = place;
    i.AccQty = 3;
    i.ChkQty = 4;
    i.NoPoStockQty = 2;
    i.EmpID = u"K1"_s;
    return i;
}

// concat_ws leaves out NULL columns with their separator, so a column that became NULL shortens
// the string and fails the comparison. A note that is not stored gives an empty string.
QString storedNote(double no)
{
    return scalar(u"select concat_ws('/', F_ChkDate, F_ChkMode, F_Remark, F_Tabler, F_TableTime, "
                  "F_Flags) from T_WCheckh where F_ChkNo = %1"_s.arg(qint64(no)))
        .toString();
}

// The note's lines as item@place=number, by item and place.
QString storedLines(qint64 chkNo = 7)
{
    // Without matching rows group_concat still returns one row holding NULL, which reads as an
    // empty string; tests use that to check that a note has no lines.
    return scalar(u"select group_concat(concat(F_ItemNo, '@', F_PlaceID, '=', F_No) "
                  "order by F_ItemNo, F_PlaceID) from T_WChecki where F_ChkNo = %1"_s.arg(chkNo))
        .toString();
}

// No filter on the table name is needed because SetUp empties the counter table. An empty string
// means that there is no counter row at all.
QString counter()
{
    return scalar(u"select group_concat(F_No order by F_No) from T_SItemNo"_s).toString();
}

class Stocktaking : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_WCheckh", "T_WChecki", "T_SItemNo", "T_EItem", "T_WStockQtyi"});
    }

    clsDataWCheckh headers;
    clsDataWChecki lines;
    qe::test::MessageRecorder messages;
};

TEST_F(Stocktaking, HeaderAddReadUpdateAndMark)
{
    clsWCheckh h = note(20240305001);
    h.Flags = 1; // not written: a new note takes the table's default
    ASSERT_EQ(headers.AddRecord(h), 1);
    const QString first = storedNote(20240305001);
    EXPECT_EQ(first, u"2024-03-05 00:00:00/1/期初/ann/2024-03-05 09:30:00/0"_s);
    clsWCheckh clash = note(20240305001);
    clash.Remark = u"别的"_s;
    // A taken number gives 2, apart from the 0 of a refused or failed add. The clashing note has
    // another remark, so an overwrite of the first note would show in the next check.
    EXPECT_EQ(headers.AddRecord(clash), 2);
    EXPECT_EQ(storedNote(20240305001), first);

    clsWCheckh changed = note(20240305001);
    changed.ChkMode = 5;
    changed.Remark = u"日常"_s;
    changed.Tabler = u"eve"_s;
    // The update is handed a new date and another name too, but the stored row below keeps
    // 2024-03-05 and ann: only the mode and the remark are written.
    changed.ChkDate = OleDate::fromDate(QDate(2030, 1, 1));
    EXPECT_EQ(headers.UpdateRecord(changed), 1);
    EXPECT_EQ(storedNote(20240305001), u"2024-03-05 00:00:00/5/日常/ann/2024-03-05 09:30:00/0"_s);
    clsWCheckh missing = note(20240305009);
    EXPECT_EQ(headers.UpdateRecord(missing), 0);

    EXPECT_EQ(headers.UpdateWcheckFlags(u"20240305001"_s), 1);
    // Marking a number that has no note also gives 1, so the result does not tell whether a note
    // was marked. The count of one note further down shows that no row was created by it.
    EXPECT_EQ(headers.UpdateWcheckFlags(u"20240305009"_s), 1);
    clsWCheckh read;
    read.ChkNo = 20240305001;
    EXPECT_EQ(headers.QueryRecord(read), 1);
    EXPECT_EQ(read.ChkDate, OleDate::fromDate(QDate(2024, 3, 5)));
    EXPECT_EQ(read.ChkMode, 5);
    EXPECT_EQ(read.Tabler, u"ann"_s);
    EXPECT_EQ(read.TableTime, h.TableTime);
    EXPECT_EQ(read.Remark, u"日常"_s);
    EXPECT_EQ(read.Flags, 1);
    EXPECT_EQ(headers.QueryRecord(missing), 0);
    EXPECT_EQ(scalar(u"select count(*) from T_WCheckh"_s).toInt(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A number no day can have is refused with its message and nothing is stored.
TEST_F(Stocktaking, ANumberNoDayCanHaveIsRefused)
{
    // The first number has a day but the running part 000, while a day's numbers begin at 001; the
    // second has no day in it.
    for (const double number : {20240306000.0, 1.0}) {
        SCOPED_TRACE(number);
        messages.clear();
        clsWCheckh h = note(number);
        EXPECT_EQ(headers.AddRecord(h), 0);
        EXPECT_EQ(qe::test::scalar(u"select count(*) from T_WCheckh"_s).toInt(), 0);
        EXPECT_EQ(messages.texts(),
                  QStringList{u"单据编号 %1 无效，请重新取号。"_s.arg(qint64(number))});
    }
}

TEST_F(Stocktaking, CostStartDateAgainstTheFirstStocktaking)
{
    core::clsFCostYMSet cost;
    cost.CostYMSet = OleDate::fromDate(QDate(2024, 3, 5));
    // Without any stocktaking the result is 0, the same as for a date before the first one.
    EXPECT_EQ(headers.QueryFirstDate(cost), 0);

    execute(u"insert into T_WCheckh (F_ChkNo, F_ChkDate) values (1, '2024-03-05'), "
            "(2, '2024-06-01')"_s);
    // The result is 1 from the day of the earliest note on. 1 May lies between the two notes and
    // gives 1, which a comparison with the later note of 1 June would not.
    const struct {
        QDate date;
        qint16 result;
    } cases[] = {{QDate(2024, 3, 5), 1}, {QDate(2024, 3, 4), 0}, {QDate(2024, 5, 1), 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        cost.CostYMSet = OleDate::fromDate(c.date);
        EXPECT_EQ(headers.QueryFirstDate(cost), c.result);
        // The date passed in is only compared; the call must not replace it with the date it
        // found.
        EXPECT_EQ(cost.CostYMSet, OleDate::fromDate(c.date));
    }
}

TEST_F(Stocktaking, NumbersComeFromTheDayCounter)
{
    // A number is the day followed by three digits: on 5 March 2024 the first is 20240305 * 1000 +
    // 1 = 20240305001. Eleven digits fit a double exactly, so comparing with == is sound here.
    const double first = double(today() * 1000 + 1);
    core::clsSItemNo proposal;
    // 1 means that no note is numbered today, 2 that there is one, as the second call below shows
    // after the first add.
    EXPECT_EQ(headers.QueryTF(), 1);
    EXPECT_FALSE(headers.QueryChkitemiNo(proposal).isValid());
    EXPECT_EQ(proposal.TableName, u"T_WCheckh"_s);
    EXPECT_EQ(proposal.No, first);
    EXPECT_EQ(proposal.FnDate.toText(),
              scalar(u"select curdate()"_s).toDate().toString(Qt::ISODate));

    clsWCheckh a = note(first);
    ASSERT_EQ(headers.AddRecord(a), 1);
    // The counter is advanced by a separate call after each successful add. Two adds with two
    // advances leave it at first + 1, the highest number in use.
    headers.UpdateAddSitemNo();
    EXPECT_EQ(headers.QueryTF(), 2);
    clsWCheckh b = note(first + 1);
    ASSERT_EQ(headers.AddRecord(b), 1);
    headers.UpdateAddSitemNo();
    core::clsSItemNo next;
    headers.QueryChkitemiNo(next);
    // With counter and notes in step the call gives the counter's present value, which note b
    // already carries, and not first + 2.
    EXPECT_EQ(next.No, first + 1);
    // A refused add leaves the counter alone.
    EXPECT_EQ(headers.AddRecord(b), 2);
    EXPECT_EQ(counter(), QString::number(qint64(first + 1)));

    // Deleting a note that is not the day's newest leaves the counter at the day's highest.
    EXPECT_EQ(headers.DeleteRecord(a), 1);
    EXPECT_EQ(counter(), QString::number(qint64(first + 1)));
    // Deleting the day's only note removes the counter row: the day starts again at 001.
    EXPECT_EQ(headers.DeleteRecord(b), 1);
    EXPECT_EQ(counter(), QString());
    // Deleting a missing note gives 0 without a message. A failed delete gives 0 as well, so only
    // the empty message list at the end tells the two apart.
    EXPECT_EQ(headers.DeleteRecord(b), 0);
    core::clsSItemNo again;
    headers.QueryChkitemiNo(again);
    EXPECT_EQ(again.No, first);

    // A counter out of step with the notes gives the day's first number again.
    ASSERT_EQ(headers.AddRecord(b), 1);
    // The counter now says 006 while the day's only note is 002, so it matches no note. The insert
    // names no columns and relies on their order: table name, number, date.
    execute(u"insert into T_SItemNo values ('T_WCheckh', %1, curdate())"_s.arg(qint64(first + 5)));
    core::clsSItemNo fresh;
    headers.QueryChkitemiNo(fresh);
    EXPECT_EQ(fresh.No, first);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Stocktaking, MonthsAndNotesForTheTree)
{
    // Fifteen notes, one a month from January 2022 to March 2023, numbered 1 to 15.
    for (int m = 0; m < 15; ++m)
        execute(u"insert into T_WCheckh (F_ChkNo, F_ChkDate) values "
                "(%1, '2022-01-10' + interval %2 month)"_s.arg(m + 1)
                    .arg(m));
    // A second note in March 2023: the month must still be listed once.
    execute(u"insert into T_WCheckh (F_ChkNo, F_ChkDate) values (99, '2023-03-20')"_s);
    // The list starts with one entry to show that the months are appended to it. Of the fifteen
    // months the newest twelve come back, newest first, so the size is 1 + 12 and January to March
    // 2022 drop out.
    QList<clsWCheckh> months{note(5)};
    EXPECT_EQ(headers.QueryMonthDate(months), 0);
    ASSERT_EQ(months.size(), 13);
    EXPECT_EQ(months[1].ChkDate.toText(), u"2023-03-01"_s);
    EXPECT_EQ(months[12].ChkDate.toText(), u"2022-04-01"_s);
    // A month entry carries just the first day of its month; it stands for no single note.
    EXPECT_EQ(months[1].ChkNo, 0);

    QList<clsWCheckh> all;
    EXPECT_EQ(headers.QueryUpNo(all), 0);
    ASSERT_EQ(all.size(), 16);
    double total = 0;
    for (const clsWCheckh &h : all)
        total += h.ChkNo;
    // The sum 120 + 99 shows that each note came back without relying on their order.
    EXPECT_EQ(total, 15 * 16 / 2 + 99);
}

TEST_F(Stocktaking, LinesAreOneItemAtOnePlace)
{
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values "
            "('M1', 'A', 12.5)"_s);
    clsWChecki a = line(u"M1"_s, u"A"_s);
    // A wrong quantity is set first so that the look-up has to replace it with the 12.5 in stock.
    // For place B, which has no stock row, the 3 from the helper must become 0.
    a.AccQty = 99;
    EXPECT_EQ(lines.getAccQtyStocki(a), 0);
    EXPECT_EQ(a.AccQty, 12.5);
    clsWChecki b = line(u"M1"_s, u"B"_s, u"2"_s);
    EXPECT_EQ(lines.getAccQtyStocki(b), 0);
    EXPECT_EQ(b.AccQty, 0);

    ASSERT_EQ(lines.AddRecord(a), 1);
    // Another line number does not make it another line: the same item at the same place is
    // refused with 0 and no message.
    clsWChecki twice = line(u"M1"_s, u"A"_s, u"5"_s);
    EXPECT_EQ(lines.AddRecord(twice), 0);
    EXPECT_EQ(lines.AddRecord(b), 1);
    EXPECT_EQ(storedLines(), u"M1@A=1,M1@B=2"_s);

    // The old item and place find the line, and the new ones are written to it. Its number 9 is
    // ignored: the stored line keeps 2. A second run finds nothing at M1 and B any more and gives
    // 0.
    clsWChecki moved = line(u"M2"_s, u"C"_s, u"9"_s);
    moved.ChkQty = 8;
    EXPECT_EQ(lines.UpdateRecord(moved, u"M1"_s, u"B"_s), 1);
    EXPECT_EQ(storedLines(), u"M1@A=1,M2@C=2"_s);
    EXPECT_EQ(lines.UpdateRecord(moved, u"M1"_s, u"B"_s), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
    // Item and place stay the line's key: moving a line onto another is refused by the key.
    clsWChecki onto = line(u"M1"_s, u"A"_s);
    EXPECT_EQ(lines.UpdateRecord(onto, u"M2"_s, u"C"_s), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(storedLines(), u"M1@A=1,M2@C=2"_s);
    // The expected message is dropped so that the check at the end covers the steps after it.
    messages.clear();

    QList<clsWChecki> read;
    EXPECT_EQ(lines.QueryCheckiRecord(read, 7), 1);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].ItemNo, u"M1"_s);
    EXPECT_EQ(read[0].AccQty, 12.5);
    EXPECT_EQ(read[1].ItemNo, u"M2"_s);
    EXPECT_EQ(read[1].ChkQty, 8);
    EXPECT_EQ(read[1].No, u"2"_s);
    EXPECT_EQ(read[1].EmpID, u"K1"_s);
    EXPECT_EQ(read[1].F_Type, u"材料"_s);
    QList<clsWChecki> none;
    EXPECT_EQ(lines.QueryCheckiRecord(none, 8), 0);

    // Deletes do not look first: missing lines are deleted too.
    clsWChecki gone = line(u"M9"_s, u"A"_s);
    EXPECT_EQ(lines.DeleteWChecki(gone), 1);
    EXPECT_EQ(lines.DeleteWChecki(a), 1);
    EXPECT_EQ(storedLines(), u"M2@C=2"_s);
    EXPECT_EQ(lines.DeleteAllRecorder(7), 1);
    EXPECT_EQ(lines.DeleteAllRecorder(7), 1);
    EXPECT_EQ(storedLines(), QString());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Stocktaking, RenumberingFollowsTheNumericOrder)
{
    // In the first case text order would be 1, 10, 2 and give a the number 2; by value the order
    // is 1, 2, 10, so c, b and a become 1, 2 and 3.
    const struct {
        const char *name;
        QList<std::pair<const char *, const char *>> rows; // item and number of each line
        QString after;
    } cases[] = {
        {"text order differs", {{"a", "10"}, {"b", "2"}, {"c", "1"}}, u"a@P=3,b@P=2,c@P=1"_s},
        {"gap closed", {{"a", "1"}, {"c", "3"}, {"d", "4"}}, u"a@P=1,c@P=2,d@P=3"_s},
        {"not a number counts as 0", {{"a", "x"}, {"b", "1"}, {"c", "5"}}, u"a@P=1,b@P=2,c@P=3"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"T_WChecki"});
        for (const auto &[item, no] : c.rows)
            execute(u"insert into T_WChecki (F_ChkNo, F_ItemNo, F_PlaceID, F_No) "
                    "values (7, '%1', 'P', '%2')"_s.arg(QLatin1StringView(item),
                                                        QLatin1StringView(no)));
        // A line of another note, with a number that renumbering would turn into 1, shows that
        // only the given note is touched.
        execute(u"insert into T_WChecki (F_ChkNo, F_ItemNo, F_PlaceID, F_No) "
                "values (8, 'z', 'P', '9')"_s);
        clsWChecki e;
        e.ChkNo = 7;
        EXPECT_FALSE(lines.UpdateNo(e).isValid());
        EXPECT_EQ(storedLines(), c.after);
        EXPECT_EQ(storedLines(8), u"z@P=9"_s);
    }
    // A note without lines is no error and shows no message.
    clsWChecki empty;
    empty.ChkNo = 70;
    EXPECT_FALSE(lines.UpdateNo(empty).isValid());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Stocktaking, ItemLookUpsAndTotals)
{
    execute(u"insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_ItemDesc, F_Unit, F_WEmpID, "
            "F_PlaceID) values ('A1', '材料', '钢板', '2mm', 'kg', 'K1', 'P1'), "
            "('A2', '成品', '柜', '', '台', null, null), ('B1', '材料', '螺丝', '', '个', 'K2', "
            "'P2'), ('C1', '', '杂', '', '', null, null)"_s);
    clsEItem item;
    item.ItemNo = u"A2"_s;
    // The keeper left over from an earlier use must be cleared: the NULL columns of A2 overwrite
    // it with an empty string.
    item.WempID = u"old"_s;
    EXPECT_EQ(lines.QueryEItemNo(item), 1);
    EXPECT_EQ(item.ItemName, u"柜"_s);
    EXPECT_EQ(item.F_Type, u"成品"_s);
    EXPECT_EQ(item.Unit, u"台"_s);
    EXPECT_EQ(item.WempID, QString());
    EXPECT_EQ(item.PlaceID, QString());
    item.ItemNo = u"A1"_s;
    EXPECT_EQ(lines.QueryEItemNo(item), 1);
    EXPECT_EQ(item.WempID, u"K1"_s);
    EXPECT_EQ(item.PlaceID, u"P1"_s);
    clsEItem missing;
    missing.ItemNo = u"Z9"_s;
    EXPECT_EQ(lines.QueryEItemNo(missing), 0);

    // The range includes both ends and counts only if both are given: from A2 with no end still
    // finds A1. The type 所有类型 takes every item, while an empty type matches just items whose type
    // is empty, here C1. A reversed range finds nothing and gives 0.
    const struct {
        QString type, from, to;
        QString found;
    } cases[] = {
        {u"所有类型"_s, u"A1"_s, u"A2"_s, u"A1,A2"_s},
        {u"所有类型"_s, u""_s, u""_s, u"A1,A2,B1,C1"_s},
        {u"所有类型"_s, u"A2"_s, u""_s, u"A1,A2,B1,C1"_s},
        {u"材料"_s, u"A1"_s, u"B1"_s, u"A1,B1"_s},
        {u"材料"_s, u""_s, u"A1"_s, u"A1,B1"_s},
        {u""_s, u"A"_s, u"D"_s, u"C1"_s},
        {u"所有类型"_s, u"B1"_s, u"A1"_s, u""_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.type + u'|' + c.from + u'|' + c.to).toStdString());
        QList<clsEItem> list;
        EXPECT_EQ(lines.QueryBetweenEItemNo(list, c.type, c.from, c.to), c.found.isEmpty() ? 0 : 1);
        QStringList found;
        for (const clsEItem &e : list)
            found << e.ItemNo;
        found.sort();
        EXPECT_EQ(found.join(u','), c.found);
    }

    // A1 adds up to 3 + 4.5 = 7.5. B1 comes to 2 - 5 = -3, and a total below zero is given as 0.
    // The 100 of note 8 must stay out of the totals of note 7.
    execute(u"insert into T_WChecki (F_ChkNo, F_ItemNo, F_PlaceID, F_NoPoStockQty) values "
            "(7, 'A1', 'P1', 3), (7, 'A1', 'P2', 4.5), (7, 'B1', 'P1', 2), (7, 'B1', 'P2', -5), "
            "(8, 'A1', 'P1', 100)"_s);
    QList<core::clsWStockQtyh> totals;
    EXPECT_EQ(lines.QueryItemNoSum(totals, u"7"_s), 1);
    ASSERT_EQ(totals.size(), 2);
    // The totals are sorted here because the test does not depend on the order in which they are
    // returned.
    std::sort(totals.begin(), totals.end(),
              [](const auto &x, const auto &y) { return x.ItemNo < y.ItemNo; });
    EXPECT_EQ(totals[0].ItemNo, u"A1"_s);
    EXPECT_EQ(totals[0].NoPoStockQty, 7.5);
    EXPECT_EQ(totals[1].ItemNo, u"B1"_s);
    EXPECT_EQ(totals[1].NoPoStockQty, 0);
    QList<core::clsWStockQtyh> none;
    EXPECT_EQ(lines.QueryItemNoSum(none, u"9"_s), 0);
}

TEST_F(Stocktaking, ErrorsShowTheirMessageAndCode)
{
    const QString app = u"Quennick软件"_s;
    const QString stopTitle = u"错误提示"_s;
    const auto info = qe::ui::Icon::Information;
    const auto stop = qe::ui::Icon::Critical;
    // Wraps a code in a QVariant of type qint16, so that calls returning a code and calls
    // returning a QVariant fit the same table.
    const auto code = [](qint16 c) { return QVariant::fromValue(c); };
    clsWCheckh h = note(20240305001);
    ASSERT_EQ(headers.AddRecord(h), 1);
    // The too long records use a number and an item that are still free. A clash would give other
    // codes, 2 for a header and 0 for a line, and hide the failure meant here.
    clsWCheckh longH = note(20240305002);
    longH.Tabler = QString(101, u'x');
    clsWCheckh longUpdate = note(20240305001);
    longUpdate.Remark = QString(256, u'x');
    clsWChecki i = line(u"M1"_s, u"A"_s);
    ASSERT_EQ(lines.AddRecord(i), 1);
    clsWChecki longI = line(u"M2"_s, u"A"_s);
    longI.EmpID = QString(101, u'x');
    clsWChecki longIUpdate = line(u"M1"_s, u"A"_s);
    longIUpdate.EmpID = QString(101, u'x');
    core::clsFCostYMSet cost;
    core::clsSItemNo dayRow;
    clsEItem item;
    QList<clsWCheckh> hs;
    QList<clsWChecki> is;
    QList<clsEItem> es;
    QList<core::clsWStockQtyh> ts;
    // Cases without a table name fail through their own overlong value. Several failure codes
    // equal an ordinary result, such as 0 for the months and the notes, so the title and icon of
    // the message are what shows the failure. Information messages carry the application's title;
    // Critical ones carry either title.
    const std::vector<qe::test::ErrorCase> cases = {
        {"first date", "T_WCheckh", [&] { return code(headers.QueryFirstDate(cost)); }, code(2),
         stopTitle, stop},
        {"header update", nullptr, [&] { return code(headers.UpdateRecord(longUpdate)); }, code(2),
         app, info},
        {"months", "T_WCheckh", [&] { return code(headers.QueryMonthDate(hs)); }, code(0), app,
         info},
        {"numbered today", "T_WCheckh", [&] { return code(headers.QueryTF()); }, code(0), app,
         info},
        {"proposal", "T_SItemNo", [&] { return headers.QueryChkitemiNo(dayRow); }, QVariant(), app,
         info},
        {"notes", "T_WCheckh", [&] { return code(headers.QueryUpNo(hs)); }, code(0), app, info},
        {"header read", "T_WCheckh", [&] { return code(headers.QueryRecord(h)); }, code(2), app,
         stop},
        {"counter advance", "T_SItemNo", [&] { return headers.UpdateAddSitemNo(); }, QVariant(),
         app, info},
        {"header delete", "T_SItemNo", [&] { return code(headers.DeleteRecord(h)); }, code(0), app,
         info},
        {"header add", nullptr, [&] { return code(headers.AddRecord(longH)); }, code(0), app, info},
        {"mark", "T_WCheckh", [&] { return code(headers.UpdateWcheckFlags(u"20240305001"_s)); },
         code(2), app, stop},
        {"book quantity", "T_WStockQtyi", [&] { return code(lines.getAccQtyStocki(i)); }, code(0),
         app, info},
        {"lines", "T_WChecki", [&] { return code(lines.QueryCheckiRecord(is, 7)); }, code(2), app,
         stop},
        {"item", "T_EItem", [&] { return code(lines.QueryEItemNo(item)); }, code(2), app, stop},
        {"totals", "T_WChecki", [&] { return code(lines.QueryItemNoSum(ts, u"7"_s)); }, code(2),
         app, stop},
        {"items", "T_EItem",
         [&] { return code(lines.QueryBetweenEItemNo(es, u"所有类型"_s, {}, {})); }, code(2), app,
         stop},
        {"line add", nullptr, [&] { return code(lines.AddRecord(longI)); }, code(2), app, info},
        {"lines delete", "T_WChecki", [&] { return code(lines.DeleteAllRecorder(7)); }, code(0),
         stopTitle, stop},
        {"line delete", "T_WChecki", [&] { return code(lines.DeleteWChecki(i)); }, code(0),
         stopTitle, stop},
        {"renumber", "T_WChecki", [&] { return lines.UpdateNo(i); }, QVariant(), app, info},
        {"line update", nullptr,
         [&] { return code(lines.UpdateRecord(longIUpdate, u"M1"_s, u"A"_s)); }, code(2), app,
         info},
    };
    // Taken once the valid note and line are stored and before any failing call, so the comparison
    // below covers all the cases together.
    const QString noteBefore = storedNote(20240305001), linesBefore = storedLines();
    qe::test::expectErrorCases(messages, cases);
    // A failed delete keeps the note: it runs in one transaction with its counter.
    EXPECT_EQ(storedNote(20240305001), noteBefore);
    // The refused header must leave no row under its number.
    EXPECT_EQ(storedNote(20240305002), QString());
    EXPECT_EQ(storedLines(), linesBefore);
}

} // namespace
