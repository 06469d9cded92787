/*
 * Runs one set of tests over two kinds of note headers, requisitions and repair notes, against the
 * test database. Requisitions and RepairNotes give the two the same member names, and the typed
 * fixture uses these to call either store and to address its table and columns. At the centre is
 * the row that a kind of note has in T_SItemNo for each day: adding and deleting notes can move
 * its number, updating a note does not. A last test covers the entry time of repair notes.
 */
#include "stores/production/clsDataMRepairh.h"
#include "stores/production/clsDataMReqBuyh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsMRepairh;
using core::clsMReqBuyh;
using prodstore::clsDataMRepairh;
using prodstore::clsDataMReqBuyh;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

const QDate noteDay(2024, 3, 7);

// 7 March 2024 and sequence 1 give 20240307 * 1000 + 1 = 20240307001. That exceeds a 32-bit int,
// but double arithmetic holds it exactly.
double numberOf(int seq, const QDate &day)
{
    return day.toString(u"yyyyMMdd"_s).toDouble() * 1000 + seq;
}

// What differs between the requisition and the repair note headers, for the tests they share.
struct Requisitions {
    using Store = clsDataMReqBuyh;
    using Note = clsMReqBuyh;
    static inline const QString table = u"t_mreqbuyh"_s;
    static inline const QString numberColumn = u"F_ReqNo"_s;
    static inline const QString textColumn = u"F_ReqNote"_s;

    static Note note(int seq, const QDate &day = noteDay)
    {
        Note n;
        n.ReqNo = numberOf(seq, day);
        n.ReqDate = qe::OleDate::fromDate(day);
        n.UserID = u"U1"_s;
        n.DepartmentID = u"D1"_s;
        n.ReqNote = u"note"_s;
        return n;
    }
    static double &number(Note &n) { return n.ReqNo; }
    static qe::OleDate &date(Note &n) { return n.ReqDate; }
    static QString &text(Note &n) { return n.ReqNote; }
    static qint16 read(Store &s, Note &n) { return s.GetItemByReqNo(n); }
};

// Must offer the same names as Requisitions, since each typed test is compiled for both; another
// kind of note would need them all and an entry in Kinds.
struct RepairNotes {
    using Store = clsDataMRepairh;
    using Note = clsMRepairh;
    static inline const QString table = u"t_mrepairh"_s;
    static inline const QString numberColumn = u"F_RepairNo"_s;
    static inline const QString textColumn = u"F_Remark"_s;

    static Note note(int seq, const QDate &day = noteDay)
    {
        Note n;
        n.RepairNo = numberOf(seq, day);
        n.RepairDate = qe::OleDate::fromDate(day);
        n.DepartmentID = u"D1"_s;
        n.Remark = u"note"_s;
        n.Tabler = u"U1"_s;
        n.TableTime = qe::OleDate::fromDateTime(QDateTime(day, QTime(9, 30)));
        return n;
    }
    static double &number(Note &n) { return n.RepairNo; }
    static qe::OleDate &date(Note &n) { return n.RepairDate; }
    static QString &text(Note &n) { return n.Remark; }
    static qint16 read(Store &s, Note &n) { return s.GetItemByRepairNo(n); }
};

template <class T> class DatedNoteHeaders : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"t_mreqbuyh", "t_mrepairh", "T_SItemNo"}); }

    // The sequence in the day row of the notes' counter name on the note day; 0 when none.
    static int counter()
    {
        // 20240307002 mod 1000 leaves the sequence 2. The date is fixed, so rows of other days do
        // not count here.
        const QVariant no = scalar(u"select F_No from T_SItemNo where F_TableName = '%1' "
                                   "and F_FnDate = '2024-03-07'"_s.arg(T::table));
        return no.isValid() ? int(no.toLongLong() % 1000) : 0;
    }
    // The sequences of the stored notes in ascending order, such as 1,2,5. With no notes
    // group_concat gives null, which reads as an empty string.
    static QString notesOnFile()
    {
        return scalar(u"select group_concat(%1 mod 1000 order by %1) from %2"_s.arg(T::numberColumn,
                                                                                    T::table))
            .toString();
    }

    typename T::Store headers;
    qe::test::MessageRecorder messages;
};

using Kinds = ::testing::Types<Requisitions, RepairNotes>;
TYPED_TEST_SUITE(DatedNoteHeaders, Kinds);

TYPED_TEST(DatedNoteHeaders, DayRowFollowsAddsAndDeletes)
{
    using T = TypeParam;
    // Another name's row of the same day is never touched.
    execute(u"insert into T_SItemNo values ('other', 20240307009, '2024-03-07')"_s);
    enum Action { Add, Delete };
    // Each step starts from what the one before left, so their order matters. With istatus 0 the
    // add makes the day row, with 1 it sets one that must already exist. Deleting the highest note
    // takes the row back to the highest one left: with 1, 2 and 3 on file, deleting 3 sets it to
    // 2. Deleting the only note removes the row.
    struct Step {
        const char *what;
        Action action;
        int seq;
        qint16 istatus;
        qint16 result;
        int counter; // afterwards, 0 no row
        const char *notes;
    } const steps[] = {
        {"first of the day makes the row", Add, 1, 0, 1, 1, "1"},
        {"next sets the row", Add, 2, 1, 1, 2, "1,2"},
        {"number taken: nothing written", Add, 2, 1, 0, 2, "1,2"},
        {"third", Add, 3, 1, 1, 3, "1,2,3"},
        {"deleting the highest of three sets the row to the second", Delete, 3, 0, 1, 2, "1,2"},
        {"deleting one that is not the highest leaves the row", Delete, 1, 0, 1, 2, "2"},
        {"deleting a missing note changes nothing", Delete, 7, 0, 1, 2, "2"},
        {"a higher number is booked", Add, 5, 1, 1, 5, "2,5"},
        {"a lower number is booked as it is", Add, 3, 1, 1, 3, "2,3,5"},
        {"deleting the highest", Delete, 5, 0, 1, 3, "2,3"},
        {"and the next", Delete, 3, 0, 1, 2, "2"},
        {"deleting the only note removes the row", Delete, 2, 0, 1, 0, ""},
        {"a day row the window believed in but that is missing is not made", Add, 4, 1, 1, 0, "4"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        auto n = T::note(s.seq);
        const qint16 result = s.action == Add ? this->headers.AddRecord(n, T::table, s.istatus)
                                              : this->headers.DeleteRecord(n, T::table);
        EXPECT_EQ(result, s.result);
        EXPECT_EQ(this->counter(), s.counter);
        EXPECT_EQ(this->notesOnFile(), QString::fromLatin1(s.notes));
    }
    EXPECT_EQ(scalar(u"select F_No from T_SItemNo where F_TableName = 'other'"_s).toLongLong(),
              20240307009LL);
    // Not even the number already taken showed a message; its answer 0 is the sole sign.
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

TYPED_TEST(DatedNoteHeaders, NewDayRowIsNamedWithoutBlanksOnTheNoteDate)
{
    using T = TypeParam;
    // A note dated before the day it is entered is booked on its own date.
    auto n = T::note(1, QDate(2023, 12, 30));
    EXPECT_EQ(this->headers.AddRecord(n, u"  "_s + T::table + u"  "_s, 0), 1);
    // The brackets make any blank left around the name visible.
    EXPECT_EQ(scalar(u"select group_concat(concat('[', F_TableName, ']', F_No, ',', F_FnDate)) "
                     "from T_SItemNo"_s)
                  .toString(),
              u"[%1]20231230001,2023-12-30"_s.arg(T::table));
}

TYPED_TEST(DatedNoteHeaders, FailedBookingLeavesNoNote)
{
    using T = TypeParam;
    // A counter name too long for T_SItemNo makes the booking fail after the note's insert.
    auto n = T::note(1);
    // 2 stands for a database error, in contrast to 0 for a number already taken. The note went in
    // first, so its absence below shows that both writes are undone together.
    EXPECT_EQ(this->headers.AddRecord(n, QString(60, u'x'), 0), 2);
    EXPECT_EQ(this->notesOnFile(), QString());
    EXPECT_EQ(scalar(u"select count(*) from T_SItemNo"_s).toInt(), 0);
    ASSERT_EQ(this->messages.messages().size(), 1);
    EXPECT_EQ(this->messages.messages()[0].text, qe::db::valueTooLongText());
    EXPECT_EQ(this->messages.messages()[0].title, u"Quennick软件"_s);
}

TYPED_TEST(DatedNoteHeaders, UpdateRewritesTheNoteButNotTheCounter)
{
    using T = TypeParam;
    auto missing = T::note(9);
    EXPECT_EQ(this->headers.UpdateRecord(missing), 0);
    EXPECT_EQ(this->notesOnFile(), QString());

    auto n = T::note(1);
    ASSERT_EQ(this->headers.AddRecord(n, T::table, 0), 1);
    // The date moves to April but the number keeps its March day, and the counter row of that day
    // stays at 1.
    T::date(n) = qe::OleDate::fromDate(QDate(2024, 4, 1));
    T::text(n) = u"changed"_s;
    EXPECT_EQ(this->headers.UpdateRecord(n), 1);
    EXPECT_EQ(this->headers.UpdateRecord(n), 1); // the same values again still count
    auto back = T::note(1);
    back.DepartmentID.clear();
    EXPECT_EQ(T::read(this->headers, back), 1);
    EXPECT_EQ(T::date(back), qe::OleDate::fromDate(QDate(2024, 4, 1)));
    EXPECT_EQ(T::text(back), u"changed"_s);
    EXPECT_EQ(back.DepartmentID, u"D1"_s);
    EXPECT_EQ(this->counter(), 1);
    EXPECT_TRUE(this->messages.messages().isEmpty());

    T::text(n) = QString(200, u'x');
    EXPECT_EQ(this->headers.UpdateRecord(n), 2);
    ASSERT_EQ(this->messages.messages().size(), 1);
    EXPECT_EQ(this->messages.messages()[0].text, qe::db::valueTooLongText());
    EXPECT_EQ(this->messages.messages()[0].icon, qe::ui::Icon::Information);
}

TYPED_TEST(DatedNoteHeaders, MonthsNotesOfAMonthAndReads)
{
    using T = TypeParam;
    auto untouched = T::note(1);
    EXPECT_EQ(this->headers.GetLastestItem(untouched), 0);
    EXPECT_EQ(T::text(untouched), u"note"_s);
    QList<typename T::Note> months;
    // With no notes the answer is an invalid QVariant; with months found it holds 1, and after an
    // error 2.
    EXPECT_FALSE(this->headers.QueryLasted12month(months).isValid());
    EXPECT_TRUE(months.isEmpty());

    // Fourteen months, January 2023 to February 2024. Each note is the first of its day and so
    // passes 0 to make a new day row; the second note of 15 February passes 1, as that row exists
    // by then.
    for (int m = 0; m < 14; ++m) {
        auto n = T::note(1, QDate(2023, 1, 15).addMonths(m));
        ASSERT_EQ(this->headers.AddRecord(n, T::table, 0), 1);
    }
    auto second = T::note(2, QDate(2024, 2, 15));
    ASSERT_EQ(this->headers.AddRecord(second, T::table, 1), 1);
    execute(u"update %1 set %2 = '', F_DepartmentID = '' where %3 = 20240215002"_s.arg(
        T::table, T::textColumn, T::numberColumn));

    // The list starts with one entry and the months are appended to it: 1 + 12 = 13. Entry 1 is
    // the newest month, 202402, which appears once despite its two notes, and entry 12 is 202303;
    // January and February 2023 fall out. The number field holds a yyyymm here.
    QList<typename T::Note> list{typename T::Note{}};
    EXPECT_EQ(this->headers.QueryLasted12month(list), QVariant(qint16(1)));
    ASSERT_EQ(list.size(), 13);
    EXPECT_EQ(T::number(list[1]), 202402.0);
    EXPECT_EQ(T::number(list[12]), 202303.0);
    EXPECT_EQ(T::text(list[1]), QString());

    QList<typename T::Note> month;
    EXPECT_EQ(this->headers.QueryMonthItem(month, 202402), 1);
    ASSERT_EQ(month.size(), 2);
    // Compared as a sum, so the order of the two notes within the month does not matter.
    EXPECT_EQ(T::number(month[0]) + T::number(month[1]), 20240215001.0 + 20240215002.0);
    EXPECT_EQ(T::text(month[0]), QString());
    EXPECT_EQ(this->headers.QueryMonthItem(month, 202212), 0);
    EXPECT_EQ(month.size(), 2);

    auto read = T::note(2, QDate(2024, 2, 15));
    // The object starts with a text and D1, so the empty strings below prove that empty columns
    // overwrite what it held.
    EXPECT_EQ(T::read(this->headers, read), 1);
    EXPECT_EQ(T::text(read), QString());
    EXPECT_EQ(read.DepartmentID, QString());
    auto latest = T::note(1);
    EXPECT_EQ(this->headers.GetLastestItem(latest), 1);
    EXPECT_EQ(T::number(latest), 20240215002.0);
    auto none = T::note(7);
    EXPECT_EQ(T::read(this->headers, none), 0);
    EXPECT_EQ(T::text(none), u"note"_s);
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

TYPED_TEST(DatedNoteHeaders, ErrorsAreReportedUnderTheirIcons)
{
    using T = TypeParam;
    execute(u"rename table %1 to moved_away"_s.arg(T::table));
    QList<typename T::Note> list;
    // The results are kept and checked only after the table has its name back, because a failing
    // ASSERT ends the test at once and the next SetUp clears that table.
    const QVariant months = this->headers.QueryLasted12month(list);
    auto n = T::note(1);
    const qint16 read = T::read(this->headers, n);
    const qint16 deleted = this->headers.DeleteRecord(n, T::table);
    execute(u"rename table moved_away to %1"_s.arg(T::table));

    EXPECT_EQ(months, QVariant(qint16(2)));
    EXPECT_EQ(read, 2);
    EXPECT_EQ(deleted, 2);
    const auto &shown = this->messages.messages();
    ASSERT_EQ(shown.size(), 3);
    // The messages stand in the order of the calls: the month list reports as critical, the single
    // read and the delete as information.
    EXPECT_EQ(shown[0].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(shown[1].icon, qe::ui::Icon::Information);
    EXPECT_EQ(shown[2].icon, qe::ui::Icon::Information);
    for (const auto &m : shown)
        EXPECT_EQ(m.title, u"Quennick软件"_s);
}

// The repair note's entry time is written by the add alone and never read back.
TEST(RepairNoteHeaders, EntryTimeIsSetOnceAndNotReadBack)
{
    // This test does not use the fixture, so it has to empty the tables itself.
    qe::test::clearTables({"t_mrepairh", "T_SItemNo"});
    clsDataMRepairh headers;
    clsMRepairh n = RepairNotes::note(1);
    ASSERT_EQ(headers.AddRecord(n, u"t_mrepairh"_s, 0), 1);
    // The update is given both a new time and a new name; U2 is stored while 09:30 from note()
    // stays.
    n.TableTime = qe::OleDate::fromDateTime(QDateTime(noteDay, QTime(17, 0)));
    n.Tabler = u"U2"_s;
    EXPECT_EQ(headers.UpdateRecord(n), 1);
    EXPECT_EQ(scalar(u"select concat(F_Tabler, ' ', F_TableTime) from t_mrepairh"_s).toString(),
              u"U2 2024-03-07 09:30:00"_s);

    clsMRepairh read;
    read.RepairNo = n.RepairNo;
    // A value the add never wrote, so it shows that neither read below touches TableTime.
    read.TableTime = qe::OleDate(5);
    EXPECT_EQ(headers.GetItemByRepairNo(read), 1);
    EXPECT_EQ(read.Tabler, u"U2"_s);
    EXPECT_EQ(read.TableTime, qe::OleDate(5));
    EXPECT_EQ(headers.GetLastestItem(read), 1);
    EXPECT_EQ(read.TableTime, qe::OleDate(5));
}

} // namespace
