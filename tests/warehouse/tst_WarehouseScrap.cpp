/*
 * Exercises the access classes for scrap notes and their lines against a test database. Adding a
 * note also books its number in a per-day counter row, and deleting one may wind that row back;
 * adding a line lowers the stock at its place and the free stock of its item. The tests start from
 * empty tables, write through the classes or with plain SQL, and read the tables back to see what
 * each call changed. A recorder shows whether a call raised a message.
 */
#include "stores/warehouse/clsDataWScraph.h"
#include "stores/warehouse/clsDataWScrapi.h"
#include "tests/support/ErrorCases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <optional>

using core::clsWScraph;
using core::clsWScrapi;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWScraph;
using stockstore::clsDataWScrapi;
using namespace Qt::StringLiterals;

namespace {

// The name the day rows are kept under. Adds and deletes must pass the same one to work on the
// same counter.
const QString counterName = u"t_WScraph"_s;

// Numbers here are built from the date and a running number: 20240305001 is the first note of 5
// March 2024. A note for another day needs both arguments changed together, as in
// note(20240306004, 6). A double holds these eleven digits exactly, so comparing with == is sound.
clsWScraph note(double no, int day = 5)
{
    clsWScraph h;
    h.ScrapNo = no;
    h.ScrapDate = OleDate::fromDate(QDate(2024, 3, day));
    h.DepartNo = u"D01"_s;
    h.Remark = u"霉变"_s;
    h.Tabler = u"ann"_s;
    h.TableTime = OleDate::fromDateTime(QDateTime(QDate(2024, 3, day), QTime(9, 30)));
    return h;
}

// The day rows of the counter as "name/number/date", in name and date order.
QString dayRows()
{
    // With no counter rows the aggregate is NULL and the result an empty string, which the delete
    // test uses to see that the row is gone.
    return scalar(u"select group_concat(concat_ws('/', F_TableName, F_No, F_FnDate) "
                  "order by F_TableName, F_FnDate) from T_SItemNo"_s)
        .toString();
}

QString numbers()
{
    return scalar(u"select group_concat(F_ScrapNo order by F_ScrapNo) from t_wscraph"_s).toString();
}

// No seed is inserted, so the first note a test adds finds no day row and passes 0 as the last
// argument of AddRecord.
class WarehouseScrap : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables(
            {"t_wscraph", "t_wscrapi", "T_SItemNo", "T_WStockQtyi", "T_WStockQtyh"});
    }

    clsDataWScraph headers;
    clsDataWScrapi lines;
    qe::test::MessageRecorder messages;
};

TEST_F(WarehouseScrap, AddBooksTheNumberInTheDayRow)
{
    clsWScraph first = note(20240305001);
    // The last argument tells whether the caller found a day row: 0 creates one, 1 updates the
    // existing one. The blanks around the name are trimmed before it is stored, as the next check
    // shows.
    EXPECT_EQ(headers.AddRecord(first, u"  t_WScraph "_s, 0), 1);
    EXPECT_EQ(dayRows(), u"t_WScraph/20240305001/2024-03-05"_s);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_DepartNo, F_Remark, F_Tabler, F_TableTime) "
                     "from t_wscraph"_s)
                  .toString(),
              u"D01/霉变/ann/2024-03-05 09:30:00"_s);

    // Same number with another remark: the answer is 0, and neither the notes nor the counter
    // change.
    clsWScraph taken = note(20240305001);
    taken.Remark = u"x"_s;
    EXPECT_EQ(headers.AddRecord(taken, counterName, 1), 0);
    EXPECT_EQ(numbers(), u"20240305001"_s);
    EXPECT_EQ(dayRows(), u"t_WScraph/20240305001/2024-03-05"_s);

    clsWScraph second = note(20240305002);
    // Updates the existing row from 001 to 002 instead of adding a second one for the day.
    EXPECT_EQ(headers.AddRecord(second, counterName, 1), 1);
    EXPECT_EQ(dayRows(), u"t_WScraph/20240305002/2024-03-05"_s);

    // A caller that found no day row for another date but numbered from one: no row is made.
    clsWScraph found = note(20240306004, 6);
    EXPECT_EQ(headers.AddRecord(found, counterName, 1), 1);
    EXPECT_EQ(dayRows(), u"t_WScraph/20240305002/2024-03-05"_s);
    EXPECT_EQ(numbers(), u"20240305001,20240305002,20240306004"_s);

    // The day row takes the number, also one below what it held.
    execute(u"update T_SItemNo set F_No = 20240305005"_s);
    clsWScraph lower = note(20240305003);
    EXPECT_EQ(headers.AddRecord(lower, counterName, 1), 1);
    EXPECT_EQ(dayRows(), u"t_WScraph/20240305003/2024-03-05"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WarehouseScrap, DeleteResetsTheDayRowOnlyForTheDaysHighest)
{
    // The first note creates the day row and the other two move it on, leaving it at 003.
    for (double no : {20240305001., 20240305002., 20240305003.}) {
        clsWScraph h = note(no);
        ASSERT_EQ(headers.AddRecord(h, counterName, no == 20240305001. ? 0 : 1), 1);
    }
    // A line of note 003 and some stock for its item. Both must still be there at the end, since
    // deleting a note neither removes its lines nor gives stock back.
    execute(u"insert into t_wscrapi (F_ScrapNo, F_ItemNo, F_ScrapQty) "
            "values (20240305003, 'M1', 2)"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('M1', 'A', 4)"_s);

    struct Case {
        double no;
        QString numbers;
        QString dayRows;
    };
    // The cases run in order, each on what the last one left. Deleting 002 leaves the counter at
    // 003, the day's highest; 009 does not exist and still answers 1. Deleting 003 winds the
    // counter back to 001, not 002, because 002 is already gone. With 001 the last note goes and
    // the day row with it.
    const Case cases[] = {
        {20240305002, u"20240305001,20240305003"_s, u"t_WScraph/20240305003/2024-03-05"_s},
        {20240305009, u"20240305001,20240305003"_s, u"t_WScraph/20240305003/2024-03-05"_s},
        {20240305003, u"20240305001"_s, u"t_WScraph/20240305001/2024-03-05"_s},
        {20240305001, QString(), QString()},
    };
    for (const Case &c : cases) {
        clsWScraph h = note(c.no);
        // The cast prints the number in full if a check fails; a double would appear rounded, as
        // 2.02403e+10.
        EXPECT_EQ(headers.DeleteRecord(h, counterName), 1) << qint64(c.no);
        EXPECT_EQ(numbers(), c.numbers) << qint64(c.no);
        EXPECT_EQ(dayRows(), c.dayRows) << qint64(c.no);
    }
    EXPECT_EQ(scalar(u"select count(*) from t_wscrapi"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"select F_StockQty from T_WStockQtyi"_s).toDouble(), 4);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WarehouseScrap, MonthTreeListsTheTwelveNewestMonths)
{
    QList<clsWScraph> months{note(1)};
    // With no notes the answer is an invalid QVariant rather than a 0, and the list stays as it
    // was.
    EXPECT_FALSE(headers.QueryLasted12month(months).isValid());
    EXPECT_EQ(months.size(), 1);

    // Fifteen months, from October 2022 to December 2023, so the three oldest have to fall away
    // and January 2023 is the last one listed.
    for (int m = 0; m < 15; ++m) {
        const QDate day = QDate(2022, 10, 20).addMonths(m);
        execute(u"insert into t_wscraph (F_ScrapNo, F_ScrapDate) values (%1, '%2')"_s.arg(
            day.toString(u"yyyyMMdd"_s) + u"001"_s, day.toString(Qt::ISODate)));
    }
    // Has a number but no date. It is still found under 202312 below, so the month is taken from
    // the leading digits of the number, and it does not make December appear twice.
    execute(u"insert into t_wscraph (F_ScrapNo) values (20231220002)"_s);
    EXPECT_EQ(headers.QueryLasted12month(months), QVariant(qint16(1)));
    // The entry already in the list plus twelve months, newest first, each carrying year and month
    // in ScrapNo.
    ASSERT_EQ(months.size(), 13);
    EXPECT_EQ(months[1].ScrapNo, 202312);
    EXPECT_EQ(months[12].ScrapNo, 202301);

    QList<clsWScraph> notes;
    EXPECT_EQ(headers.QueryMonthItem(notes, 202301), 1);
    EXPECT_EQ(headers.QueryMonthItem(notes, 202312), 1);
    ASSERT_EQ(notes.size(), 3);
    // The month's notes come in the database's order.
    EXPECT_EQ(notes[1].ScrapNo + notes[2].ScrapNo, 20231220001. + 20231220002.);
    // Neither December row has a department, so this holds whichever of them comes last; a NULL is
    // read as an empty string.
    EXPECT_EQ(notes[2].DepartNo, QString());
    EXPECT_EQ(headers.QueryMonthItem(notes, 201901), 0);
    EXPECT_EQ(notes.size(), 3);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WarehouseScrap, NotesReadByNumberAndNewest)
{
    clsWScraph empty;
    EXPECT_EQ(headers.GetLastestItem(empty), 0);
    EXPECT_EQ(empty.ScrapNo, 0);

    clsWScraph h = note(20240305001);
    ASSERT_EQ(headers.AddRecord(h, counterName, 0), 1);
    // The higher number makes this the newest note. Its date and time columns stay NULL to show
    // how those are read.
    execute(u"insert into t_wscraph (F_ScrapNo, F_DepartNo) values (20240306001, 'D02')"_s);

    // A recognisable time, put into the records beforehand to tell a field that was filled from
    // one that was left alone.
    const OleDate kept = OleDate::fromDate(QDate(2001, 1, 1));
    clsWScraph newest;
    newest.TableTime = kept;
    EXPECT_EQ(headers.GetLastestItem(newest), 1);
    EXPECT_EQ(newest.ScrapNo, 20240306001);
    EXPECT_EQ(newest.DepartNo, u"D02"_s);
    // A NULL date comes back as day zero of the OLE calendar, 1899-12-30.
    EXPECT_EQ(newest.ScrapDate.toText(), u"1899-12-30"_s);
    // GetLastestItem leaves the caller's time in place here, whereas GetItemByScrapNo below
    // replaces it with the stored one.
    EXPECT_EQ(newest.TableTime, kept);

    clsWScraph byNumber;
    byNumber.ScrapNo = 20240305001;
    byNumber.TableTime = kept;
    EXPECT_EQ(headers.GetItemByScrapNo(byNumber), 1);
    EXPECT_EQ(byNumber.TableTime.toTextTime(), u"2024-03-05 09:30:00"_s);
    EXPECT_EQ(byNumber.Tabler, u"ann"_s);

    clsWScraph missing;
    missing.ScrapNo = 20240307001;
    missing.Remark = u"kept"_s;
    // A number that is not found answers 0 and leaves the record's other fields as they were.
    EXPECT_EQ(headers.GetItemByScrapNo(missing), 0);
    EXPECT_EQ(missing.Remark, u"kept"_s);
}

TEST_F(WarehouseScrap, LinePostsToPlaceStockAndFreeStock)
{
    // An empty optional before the call means the row is not inserted at all, which is different
    // from a quantity of zero.
    struct Case {
        const char *name;
        std::optional<double> place; // stock of the item at the line's place
        std::optional<double> free;  // the item's free stock
        double scrap;
        std::optional<double> placeAfter;
        QString totalsAfter; // safety/free/requisitions
    };
    // Place stock simply drops and may go negative: 2 - 5 = -3. Free stock stops at zero, so 3 - 4
    // gives 0, and a value already below zero stays at -2. Missing totals are created as 0/0/0,
    // but a missing place row is not created, and the free stock still falls from 10 to 6.
    const Case cases[] = {
        {"enough free stock", 10, 10, 4, 6, u"1/6/2"_s},
        {"too little free stock", 10, 3, 4, 6, u"1/0/2"_s},
        {"free stock below zero", 10, -2, 4, 6, u"1/-2/2"_s},
        {"no totals", 10, std::nullopt, 4, 6, u"0/0/0"_s},
        {"place without the item", std::nullopt, 10, 4, std::nullopt, u"1/6/2"_s},
        {"place below zero", 2, 10, 5, -3, u"1/5/2"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each case clears for itself. The scrap lines must
        // go too: the same item in the same note would otherwise count as already held and post
        // nothing.
        qe::test::clearTables({"t_wscrapi", "T_WStockQtyi", "T_WStockQtyh"});
        if (c.place)
            execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                    "values ('M1', 'A1', %1)"_s.arg(*c.place));
        // Safety stock 1 and requisitions 2 are there to show that posting changes neither.
        if (c.free)
            execute(u"insert into T_WStockQtyh values ('M1', 1, %1, 2)"_s.arg(*c.free));
        clsWScrapi l;
        l.ScrapNo = 20240305001;
        l.ItemNo = u"M1"_s;
        l.ScrapQty = c.scrap;
        l.PlaceID = u"A1"_s;
        l.Remark = u"破损"_s;
        EXPECT_EQ(lines.AddRecord(l), 1);
        EXPECT_EQ(scalar(u"select concat_ws('/', F_ScrapQty, F_PlaceID, F_Remark) "
                         "from t_wscrapi"_s)
                      .toString(),
                  u"%1/A1/破损"_s.arg(c.scrap));
        // With no row the value is invalid, which tells a place that was never created from one
        // with a quantity of zero.
        const QVariant place = scalar(u"select F_StockQty from T_WStockQtyi"_s);
        EXPECT_EQ(place.isValid(), c.placeAfter.has_value());
        if (c.placeAfter) {
            EXPECT_EQ(place.toDouble(), *c.placeAfter);
        }
        EXPECT_EQ(scalar(u"select concat_ws('/', F_SafeQty, F_NoPoStockQty, F_ReqQty) "
                         "from T_WStockQtyh"_s)
                      .toString(),
                  c.totalsAfter);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WarehouseScrap, ItemTheNoteHoldsIsNeitherStoredNorPosted)
{
    execute(
        u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('M1', 'A1', 10)"_s);
    execute(u"insert into T_WStockQtyh values ('M1', 0, 10, 0)"_s);
    clsWScrapi l;
    l.ScrapNo = 20240305001;
    l.ItemNo = u"M1"_s;
    l.ScrapQty = 4;
    l.PlaceID = u"A1"_s;
    ASSERT_EQ(lines.AddRecord(l), 1);
    // A different quantity, so that a second posting or an overwritten line would show: stock
    // would fall from 6 to 3. The call still answers 1, so that code does not prove the line was
    // stored.
    l.ScrapQty = 3;
    EXPECT_EQ(lines.AddRecord(l), 1);
    EXPECT_EQ(scalar(u"select F_StockQty from T_WStockQtyi"_s).toDouble(), 6);
    EXPECT_EQ(scalar(u"select F_NoPoStockQty from T_WStockQtyh"_s).toDouble(), 6);
    EXPECT_EQ(scalar(u"select F_ScrapQty from t_wscrapi"_s).toDouble(), 4);
    EXPECT_TRUE(messages.messages().isEmpty());

    // A place too long for its column is the length message, and nothing stays.
    messages.clear();
    // A new item without totals, for which a successful add would create a totals row. The count
    // of 1 below is the row of M1, so the failed add left none behind.
    l.ItemNo = u"M2"_s;
    l.PlaceID = QString(101, u'p');
    EXPECT_EQ(lines.AddRecord(l), 2);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(scalar(u"select count(*) from T_WStockQtyh"_s).toInt(), 1);
}

TEST_F(WarehouseScrap, LinesOfANote)
{
    // Starts with one default entry, to show that a note without lines answers 0 and leaves the
    // list alone and that found lines go behind it.
    QList<clsWScrapi> read(1);
    EXPECT_EQ(lines.QueryWScrapi(20240305001, read), 0);
    EXPECT_EQ(read.size(), 1);
    // The third line shares item M1 but belongs to another note, so it must not be read; one entry
    // plus two lines makes three.
    execute(u"insert into t_wscrapi (F_ScrapNo, F_ItemNo, F_ScrapQty, F_PlaceID, F_Remark) values "
            "(20240305001, 'M1', 2, 'A1', 'r1'), (20240305001, 'M2', 3, 'A2', ''), "
            "(20240305002, 'M1', 9, 'A1', '')"_s);
    EXPECT_EQ(lines.QueryWScrapi(20240305001, read), 1);
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[1].ScrapNo, 20240305001);
    EXPECT_EQ(read[1].Remark, u"r1"_s);
    EXPECT_EQ(read[2].ScrapQty, 3);
    EXPECT_EQ(read[2].PlaceID, u"A2"_s);
}

TEST_F(WarehouseScrap, ErrorsShowTheirMessageAndCode)
{
    const QString app = u"Quennick软件"_s;
    const auto info = qe::ui::Icon::Information;
    const auto stop = qe::ui::Icon::Critical;
    // QueryLasted12month returns a QVariant and the other calls a qint16; wrapping the latter lets
    // one table of cases hold them all.
    const auto code = [](qint16 c) { return QVariant::fromValue(c); };
    clsWScraph h = note(20240305001);
    // Has to succeed first, so that the later checks can show this note and its day row surviving
    // the failed calls.
    ASSERT_EQ(headers.AddRecord(h, counterName, 0), 1);
    clsWScraph longH = note(20240305002);
    // Too long for its column, which makes the add fail while every table is in place.
    longH.Tabler = QString(101, u'x');
    clsWScraph unbooked = note(20240305003);
    QList<clsWScraph> hs;
    QList<clsWScrapi> ls;
    // Two cases take the counter table away while a note is added or deleted. Afterwards note 003
    // is absent and note 001 still present, so the note and its counter row change together or not
    // at all.
    const std::vector<qe::test::ErrorCase> cases = {
        {"header add", nullptr, [&] { return code(headers.AddRecord(longH, counterName, 1)); },
         code(2), app, info},
        {"counter booking", "T_SItemNo",
         [&] { return code(headers.AddRecord(unbooked, counterName, 1)); }, code(2), app, info},
        {"header delete", "T_SItemNo", [&] { return code(headers.DeleteRecord(h, counterName)); },
         code(2), app, info},
        {"months", "t_wscraph", [&] { return headers.QueryLasted12month(hs); }, code(2), app, stop},
        {"notes of a month", "t_wscraph", [&] { return code(headers.QueryMonthItem(hs, 202403)); },
         code(2), app, info},
        {"note", "t_wscraph", [&] { return code(headers.GetItemByScrapNo(h)); }, code(2), app,
         info},
        {"newest note", "t_wscraph", [&] { return code(headers.GetLastestItem(h)); }, code(2), app,
         info},
        {"lines", "t_wscrapi", [&] { return code(lines.QueryWScrapi(20240305001, ls)); }, code(2),
         app, stop},
    };
    // Taken after the successful add, so any booking left behind by a failed call would make the
    // comparison below fail.
    const QString rowsBefore = dayRows();
    qe::test::expectErrorCases(messages, cases);
    EXPECT_EQ(numbers(), u"20240305001"_s);
    EXPECT_EQ(dayRows(), rowsBefore);
    // A failed query must not leave half-read entries in the caller's list.
    EXPECT_TRUE(hs.isEmpty());
    EXPECT_TRUE(ls.isEmpty());
}

} // namespace
