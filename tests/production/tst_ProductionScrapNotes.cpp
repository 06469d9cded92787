/*
 * These tests run the scrap note stores, one for headers and one for lines, against a real test
 * database. Helpers build records whose numbers derive from a date and a sequence, and the tests
 * store them, read them back and compare return codes, contents and recorded messages. Headers and
 * lines are independent in the stores: lines can exist without a header, and deleting a header
 * leaves its lines. The list of recent numbers depends on the current date, so its test works out
 * its dates from the server's clock.
 */
#include "platform/db/DbError.h"
#include "stores/production/clsDataMScraph.h"
#include "stores/production/clsDataMScrapi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsMScraph;
using core::clsMScrapi;
using prodstore::clsDataMScraph;
using prodstore::clsDataMScrapi;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

const QDate noteDay(2024, 1, 9);

// Puts the date digits before a three-digit sequence: 9 January 2024 with 3 gives 20240109 * 1000
// + 3 = 20240109003. Such whole numbers are far below the limit up to which a double is exact, so
// equality checks hold.
double numberOf(const QDate &day, int seq)
{
    return day.toString(u"yyyyMMdd"_s).toDouble() * 1000 + seq;
}

clsMScraph note(int seq, const QDate &day = noteDay)
{
    clsMScraph h;
    h.ScrapNo = numberOf(day, seq);
    h.ScrapDate = qe::OleDate::fromDate(day);
    h.DepartmentID = u"D1"_s;
    h.Remark = u"r"_s;
    h.Tabler = u"U1"_s;
    h.TableTime = qe::OleDate::fromDateTime(QDateTime(day, QTime(8, 15)));
    h.WoNo = u"20240108001"_s;
    h.ProdNo = u"0"_s;
    return h;
}

clsMScrapi line(double scrapNo, const QString &itemNo, double qty = 3)
{
    clsMScrapi i;
    i.ScrapNo = scrapNo;
    i.ItemNo = itemNo;
    i.ScrapQty = qty;
    i.Remark = u"坏"_s;
    return i;
}

// The server's date, which the recent-number list counts back from.
QDate serverToday()
{
    // Asking the database instead of the local clock keeps the test right when the two machines
    // disagree on the day.
    return scalar(u"select curdate()"_s).toDate();
}

class ScrapNotes : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_MScraph", "T_MScrapi"}); }

    // Copies its argument so that temporaries such as note(1) can be passed. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void add(const clsMScraph &h)
    {
        clsMScraph copy = h;
        ASSERT_EQ(headers.AddRecord(copy), 1);
    }

    clsDataMScraph headers;
    clsDataMScrapi lines;
    qe::test::MessageRecorder messages;
};

TEST_F(ScrapNotes, NumberingGoesByTheNoteDate)
{
    const qe::OleDate day = qe::OleDate::fromDate(noteDay);
    // Starts at a recognisable value to show that an empty day leaves the caller's variable alone.
    double highest = 4;
    EXPECT_EQ(headers.QueryDate(day), 0);
    EXPECT_EQ(headers.QueryMaxScrapNo(day, highest), 0);
    EXPECT_EQ(highest, 4);
    add(note(1));
    add(note(3));
    EXPECT_EQ(headers.QueryDate(day), 1);
    EXPECT_EQ(headers.QueryMaxScrapNo(day, highest), 1);
    // The result is the highest number, not the count: notes 1 and 3 give 3, and the gap at 2 is
    // ignored.
    EXPECT_EQ(highest, numberOf(noteDay, 3));
}

TEST_F(ScrapNotes, HeaderAddReadUpdateDelete)
{
    add(note(1));
    clsMScraph same = note(1);
    EXPECT_EQ(headers.AddRecord(same), 2);

    clsMScraph read;
    // The number in the record is the search key; the read fills in the rest of the same record.
    read.ScrapNo = numberOf(noteDay, 1);
    ASSERT_EQ(headers.QueryByID(read), 1);
    EXPECT_EQ(read.WoNo, u"20240108001"_s);
    EXPECT_EQ(read.TableTime, note(1).TableTime);

    clsMScraph changed = note(1);
    changed.Tabler = u"U2"_s;
    changed.Remark = u"changed"_s;
    EXPECT_EQ(headers.UpdateRecord(changed), 1);
    ASSERT_EQ(headers.QueryByID(read), 1);
    EXPECT_EQ(read.Tabler, u"U2"_s);
    EXPECT_EQ(read.Remark, u"changed"_s);

    // When no note matches, the record keeps what the caller had in it, so only the return value
    // tells that nothing was read.
    clsMScraph missing = note(7);
    missing.Remark = u"mine"_s;
    EXPECT_EQ(headers.QueryByID(missing), 0);
    EXPECT_EQ(missing.Remark, u"mine"_s);

    clsMScrapi l = line(numberOf(noteDay, 1), u"I1"_s);
    ASSERT_EQ(lines.AddRecord(l), 1);
    EXPECT_EQ(headers.DeleteRecord(changed), 1);
    EXPECT_EQ(headers.DeleteRecord(changed), 2);
    // The line survives its header's deletion. Removing a note completely also needs
    // DeleteByScrapNo.
    EXPECT_EQ(scalar(u"select count(*) from T_MScrapi"_s).toInt(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ScrapNotes, NoticeAndBatchWithoutValueReadAsZeroText)
{
    execute(u"insert into T_MScraph (F_ScrapNo) values (20240109001)"_s);
    clsMScraph read;
    read.ScrapNo = numberOf(noteDay, 1);
    ASSERT_EQ(headers.QueryByID(read), 1);
    // Without a stored value these two fields read as the text 0, while the remark reads as empty.
    EXPECT_EQ(read.WoNo, u"0"_s);
    EXPECT_EQ(read.ProdNo, u"0"_s);
    EXPECT_EQ(read.Remark, QString());
    EXPECT_EQ(read.TableTime, qe::OleDate());
}

TEST_F(ScrapNotes, FailedHeaderWritesReturnZero)
{
    clsMScraph missing = note(5);
    EXPECT_EQ(headers.UpdateRecord(missing), 0);
    clsMScraph tooLong = note(6);
    tooLong.DepartmentID = QString(61, u'd');
    EXPECT_EQ(headers.AddRecord(tooLong), 0);
    // The recorder is not cleared between the two writes, so message 0 belongs to the update and
    // message 1 to the add.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].text, qe::db::DbError::noCurrentRow().text());
    EXPECT_EQ(messages.messages()[1].text, u"你输入的内容超过了允许长度，请检查"_s);
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
    }
    EXPECT_EQ(scalar(u"select count(*) from T_MScraph"_s).toInt(), 0);
}

TEST_F(ScrapNotes, LinesAddQueryDelete)
{
    const double number = numberOf(noteDay, 1);
    // This header is never stored; the line store only needs the number it carries.
    clsMScraph header = note(1);
    EXPECT_EQ(lines.DeleteByScrapNo(header), 2);
    QList<clsMScrapi> read;
    EXPECT_EQ(lines.QueryByScrapNo(read, header), 0);

    clsMScrapi first = line(number, u"I1"_s);
    clsMScrapi second = line(number, u"I2"_s, 4.5);
    clsMScrapi twice = line(number, u"I1"_s, 9);
    EXPECT_EQ(lines.AddRecord(first), 1);
    EXPECT_EQ(lines.AddRecord(second), 1);
    EXPECT_EQ(lines.AddRecord(twice), 2);

    // The blank entry shows that lines are appended: one already there plus two read makes 3.
    read = {clsMScrapi()};
    EXPECT_EQ(lines.QueryByScrapNo(read, header), 1);
    ASSERT_EQ(read.size(), 3);
    double total = 0;
    for (const clsMScrapi &l : read)
        total += l.ScrapQty;
    // A sum does not depend on row order: 0 from the blank entry, 3 and 4.5. Had the refused line
    // replaced the first, its 9 would give 13.5.
    EXPECT_EQ(total, 7.5);

    EXPECT_EQ(lines.DeleteByScrapNo(header), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_MScrapi"_s).toInt(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ScrapNotes, RecentNumbersCountBackElevenMonthsFromTheServerMonth)
{
    const QDate today = serverToday();
    const QDate monthStart(today.year(), today.month(), 1);
    // With a server date of 15 May 2024 the month starts on 1 May and the cut-off is 1 June 2023,
    // so 2 June is the first day listed.
    const QDate cutOff = monthStart.addMonths(-11);

    QList<double> numbers{7, 8};
    EXPECT_EQ(headers.QueryAllScrapNo(numbers), 0);
    // Unlike the line query, this one replaces the list, and a leading 0 is there even when no
    // number is found.
    EXPECT_EQ(numbers, QList<double>{0});

    add(note(1, cutOff));              // on the cut-off: not listed
    add(note(1, cutOff.addDays(1)));   // the day after: listed
    add(note(1, today.addMonths(-1))); // last month
    add(note(1, today));               // today, 001 and 002
    add(note(2, today));
    add(note(1, today.addDays(40)));    // dated later than today: listed too
    add(note(1, cutOff.addMonths(-1))); // long ago

    EXPECT_EQ(headers.QueryAllScrapNo(numbers), 1);
    // Newest first, also within a day: today's 002 comes before 001.
    EXPECT_EQ(numbers, (QList<double>{0, numberOf(today.addDays(40), 1), numberOf(today, 2),
                                      numberOf(today, 1), numberOf(today.addMonths(-1), 1),
                                      numberOf(cutOff.addDays(1), 1)}));
}

TEST_F(ScrapNotes, ReadErrorsGiveTwoUnderTheCriticalIcon)
{
    execute(u"rename table T_MScraph to T_MScraph_away"_s);
    QList<double> numbers{5};
    double highest = 0;
    // Both results are held until the table is renamed back, so no check can stop the test while
    // it is missing.
    const qint16 recent = headers.QueryAllScrapNo(numbers);
    const qint16 max = headers.QueryMaxScrapNo(qe::OleDate::fromDate(noteDay), highest);
    execute(u"rename table T_MScraph_away to T_MScraph"_s);
    EXPECT_EQ(recent, 2);
    EXPECT_EQ(max, 2);
    // The old 5 is gone even though the query failed: the list is reset to the single 0 on this
    // path as well.
    EXPECT_EQ(numbers, QList<double>{0});
    ASSERT_EQ(messages.messages().size(), 2);
    for (const qe::ui::Message &m : messages.messages())
        EXPECT_EQ(m.icon, qe::ui::Icon::Critical);
}

} // namespace
