#include "stores/warehouse/DayNumberedStore.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSItemNo;
using qe::test::execute;
using qe::test::scalar;
using stockstore::DayNumberedNotes;
using namespace Qt::StringLiterals;

namespace {

// The counter as a header store carries it, with its protected members opened to the tests.
class NoteCounter : public stockstore::DayNumberedStore {
public:
    explicit NoteCounter(DayNumberedNotes notes) : DayNumberedStore(notes) {}
    using DayNumberedStore::deleteNote;
    using DayNumberedStore::readCounter;
};

struct Kind {
    DayNumberedNotes notes;
    QString table;
    QString numberColumn;
    QString counterName;
    DayNumberedNotes other; // the other day-numbered document, whose numbers run alike
    QString otherTable;
    QString otherColumn;
    QString otherCounterName;
    QString errorTitle;
    qe::ui::Icon errorIcon;
};

const Kind pendingInspection{DayNumberedNotes::PendingInspection,
                             u"T_WItemh"_s,
                             u"F_WaitTestNo"_s,
                             u"t_WItemh"_s,
                             DayNumberedNotes::PurchaseReturn,
                             u"T_WPurOuth"_s,
                             u"F_BackNo"_s,
                             u"T_WPurOuth"_s,
                             u"错误提示"_s,
                             qe::ui::Icon::Critical};
const Kind purchaseReturn{DayNumberedNotes::PurchaseReturn,
                          u"T_WPurOuth"_s,
                          u"F_BackNo"_s,
                          u"T_WPurOuth"_s,
                          DayNumberedNotes::PendingInspection,
                          u"T_WItemh"_s,
                          u"F_WaitTestNo"_s,
                          u"t_WItemh"_s,
                          u"Quennick软件"_s,
                          qe::ui::Icon::Information};

// The server's day, days from today, as YYYYMMDD.
qint64 day(int offset = 0)
{
    return scalar(u"select (curdate() + interval %1 day) + 0"_s.arg(offset)).toLongLong();
}

double number(int seq, int offset = 0)
{
    return double(day(offset) * 1000 + seq);
}

void addNote(const QString &table, const QString &column, double no)
{
    execute(u"insert into %1 (%2) values (%3)"_s.arg(table, column).arg(qint64(no)));
}

// A counter row as another workstation or an earlier day left it.
void putCounter(const QString &name, double no, int offset = 0)
{
    execute(u"insert into T_SItemNo (F_TableName, F_No, F_FnDate) values ('%1', %2, "
            "curdate() + interval %3 day)"_s.arg(name)
                .arg(qint64(no))
                .arg(offset));
}

// The day's counter rows of a counter name as "number@date", for exact comparison.
QString counterRows(const QString &name, int offset = 0)
{
    return scalar(u"select group_concat(concat(F_No, '@', F_FnDate) order by F_No) "
                  "from T_SItemNo where F_TableName = binary '%1' "
                  "and left(cast(F_No as char),8) = '%2'"_s.arg(name)
                      .arg(day(offset)))
        .toString();
}

QString row(int seq, int offset = 0)
{
    const QString date =
        scalar(u"select cast(curdate() + interval %1 day as char)"_s.arg(offset)).toString();
    return u"%1@%2"_s.arg(qint64(number(seq, offset))).arg(date);
}

class DayCounter : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override { qe::test::clearTables({"T_WItemh", "T_WPurOuth", "T_SItemNo"}); }

    // A save as the business class makes it: the counter advances after the add.
    void save(double no)
    {
        addNote(kind.table, kind.numberColumn, no);
        counter.UpdateAddSitemNo();
    }

    // The proposal as the window makes it from the counter read and QueryTF.
    double proposal()
    {
        clsSItemNo dayRow;
        EXPECT_FALSE(counter.readCounter(dayRow).isValid());
        EXPECT_EQ(dayRow.TableName, kind.counterName);
        EXPECT_EQ(dayRow.FnDate.toDate(), scalar(u"select curdate()"_s).toDate());
        const qint16 tf = counter.QueryTF();
        EXPECT_NE(tf, 0);
        return tf == 1 ? dayRow.No : dayRow.No + 1;
    }

    const Kind &kind = GetParam();
    NoteCounter counter{kind.notes};
    qe::test::MessageRecorder messages;
};

TEST_P(DayCounter, CountsTheDaysAddsUnderItsOwnName)
{
    EXPECT_EQ(counter.QueryTF(), 1);
    EXPECT_EQ(proposal(), number(1));
    save(number(1));
    EXPECT_EQ(counterRows(kind.counterName), row(1));

    EXPECT_EQ(counter.QueryTF(), 2);
    EXPECT_EQ(proposal(), number(2));
    save(number(2));
    EXPECT_EQ(counterRows(kind.counterName), row(2));
    EXPECT_EQ(proposal(), number(3));

    // The other document's counter is a row of its own.
    addNote(kind.otherTable, kind.otherColumn, number(1));
    NoteCounter(kind.other).UpdateAddSitemNo();
    EXPECT_EQ(counterRows(kind.counterName), row(2));
    EXPECT_EQ(counterRows(kind.otherCounterName), row(1));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A counter out of step with today's notes (an advance lost after its add, say): the counter
// read gives the day's first number, so the window proposes 002 whatever the counter holds;
// the save's advance steps the row by one, or makes it at 001, so it stays out of step.
TEST_P(DayCounter, ACounterOutOfStepWithTodaysNotesGivesTheDaysFirstNumber)
{
    const struct {
        int held;     // today's counter before (0: no row)
        int proposed; // the window's proposal from it
        int after;    // today's counter after note 003 is saved
        int next;     // the proposal then
    } cases[] = {{0, 2, 1, 2}, {1, 2, 2, 2}, {2, 3, 3, 4}, {5, 2, 6, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.held);
        SetUp();
        addNote(kind.table, kind.numberColumn, number(1));
        addNote(kind.table, kind.numberColumn, number(2));
        if (c.held)
            putCounter(kind.counterName, number(c.held));
        EXPECT_EQ(proposal(), number(c.proposed));
        save(number(3));
        EXPECT_EQ(counterRows(kind.counterName), row(c.after));
        EXPECT_EQ(proposal(), number(c.next));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_P(DayCounter, TheDaysThousandthNoteIsRefused)
{
    addNote(kind.table, kind.numberColumn, number(998));
    putCounter(kind.counterName, number(998));
    ASSERT_EQ(proposal(), number(999));
    save(number(999));
    EXPECT_EQ(counterRows(kind.counterName), row(999));

    clsSItemNo dayRow;
    dayRow.No = 7;
    EXPECT_FALSE(counter.readCounter(dayRow).isValid());
    EXPECT_EQ(dayRow.No, 7);
    // An advance past the 999th number is refused, and the counter stays at it.
    EXPECT_FALSE(counter.UpdateAddSitemNo().isValid());
    EXPECT_EQ(counterRows(kind.counterName), row(999));

    ASSERT_EQ(messages.messages().size(), 2);
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.text, u"今天的单据编号已用完（每天最多999张），请明天再录入。"_s);
        EXPECT_EQ(m.title, kind.errorTitle);
        EXPECT_EQ(m.icon, kind.errorIcon);
    }
    EXPECT_EQ(scalar(u"select count(*) from %1"_s.arg(kind.table)).toInt(), 2);
}

TEST_P(DayCounter, YesterdaysRowIsNotToday)
{
    addNote(kind.table, kind.numberColumn, number(4, -1));
    putCounter(kind.counterName, number(4, -1), -1);
    EXPECT_EQ(counter.QueryTF(), 1);
    EXPECT_EQ(proposal(), number(1));
    save(number(1));
    EXPECT_EQ(counterRows(kind.counterName), row(1));
    EXPECT_EQ(counterRows(kind.counterName, -1), row(4, -1));
}

// A delete gives the number back only when a counter row holds it; then the note's day row
// follows that day's highest remaining note, or goes with the day's last one.
struct DeleteCase {
    const char *name;
    int offset;           // the day of the notes
    QList<int> notes;     // the notes of that day
    int counterHeld;      // the sequence the note's day row holds (0: no row)
    int otherCounterHeld; // the same day's row of the other document (0: none)
    int deleted;          // the sequence deleted
    qint16 result;        // deleteNote's result
    int counterAfter;     // the note's day row afterwards (0: gone)
};

const DeleteCase deleteCases[] = {
    {"highest note lowers the row", 0, {1, 2, 3}, 3, 0, 3, 1, 2},
    {"highest of a gapped day drops to the next remaining", 0, {1, 4}, 4, 0, 4, 1, 1},
    {"only note removes the row", 0, {1}, 1, 0, 1, 1, 0},
    {"earlier note leaves the row", 0, {1, 2, 3}, 3, 0, 2, 1, 3},
    {"note no row holds leaves the counter", 0, {1, 2}, 0, 0, 2, 1, 0},
    {"missing note changes nothing", 0, {1, 2}, 2, 0, 5, 0, 2},
    {"earlier day's highest lowers that day's row", -3, {1, 2}, 2, 0, 2, 1, 1},
    {"other document's counter number resets all the same", 0, {1, 2, 3}, 3, 2, 2, 1, 3},
    {"other document's number on a day of one note removes the row", 0, {2}, 1, 2, 2, 1, 0},
};

TEST_P(DayCounter, DeleteGivesTheNumberBack)
{
    for (const DeleteCase &c : deleteCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        addNote(kind.otherTable, kind.otherColumn, number(1));
        putCounter(kind.otherCounterName, number(1));
        const int otherDay = -7;
        putCounter(kind.otherCounterName, number(9, otherDay), otherDay);
        for (const int seq : c.notes)
            addNote(kind.table, kind.numberColumn, number(seq, c.offset));
        if (c.counterHeld)
            putCounter(kind.counterName, number(c.counterHeld, c.offset), c.offset);
        if (c.otherCounterHeld) {
            execute(u"delete from T_SItemNo where F_TableName = '%1'"_s.arg(kind.otherCounterName));
            putCounter(kind.otherCounterName, number(c.otherCounterHeld, c.offset), c.offset);
        }
        const QString othersBefore = scalar(u"select group_concat(concat(F_No, '@', F_FnDate) "
                                            "order by F_No) from T_SItemNo where F_TableName "
                                            "= binary '%1'"_s.arg(kind.otherCounterName))
                                         .toString();
        const QString todayBefore = counterRows(kind.counterName);

        EXPECT_EQ(counter.deleteNote(number(c.deleted, c.offset), 2), c.result);

        const bool wasThere = c.notes.contains(c.deleted);
        EXPECT_EQ(
            scalar(u"select count(*) from %1 where %2 = %3"_s.arg(kind.table, kind.numberColumn)
                       .arg(qint64(number(c.deleted, c.offset))))
                .toInt(),
            0);
        EXPECT_EQ(scalar(u"select count(*) from %1"_s.arg(kind.table)).toInt(),
                  c.notes.size() - (wasThere ? 1 : 0));
        // The day row keeps its date when it is lowered.
        EXPECT_EQ(counterRows(kind.counterName, c.offset),
                  c.counterAfter ? row(c.counterAfter, c.offset) : QString());
        if (c.offset != 0) {
            EXPECT_EQ(counterRows(kind.counterName), todayBefore);
        }
        EXPECT_EQ(
            scalar(u"select group_concat(concat(F_No, '@', F_FnDate) order by F_No) "
                   "from T_SItemNo where F_TableName = binary '%1'"_s.arg(kind.otherCounterName))
                .toString(),
            othersBefore);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_P(DayCounter, ErrorsShowTheDocumentsMessageAndChangeNothing)
{
    save(number(1));
    save(number(2));
    execute(u"rename table %1 to w_away"_s.arg(kind.table));

    EXPECT_EQ(counter.QueryTF(), 0);
    clsSItemNo dayRow;
    EXPECT_FALSE(counter.readCounter(dayRow).isValid());
    EXPECT_FALSE(counter.UpdateAddSitemNo().isValid());
    EXPECT_EQ(counter.deleteNote(number(2), 7), 7);

    execute(u"rename table w_away to %1"_s.arg(kind.table));
    ASSERT_EQ(messages.messages().size(), 3);
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.title, kind.errorTitle);
        EXPECT_EQ(m.icon, kind.errorIcon);
        EXPECT_TRUE(m.text.contains(u"doesn't exist"_s)) << m.text.toStdString();
    }
    // The advance reads the counter row alone, so it stepped on while the rest failed.
    EXPECT_EQ(counterRows(kind.counterName), row(3));
    EXPECT_EQ(scalar(u"select count(*) from %1"_s.arg(kind.table)).toInt(), 2);
    // The store works on after an error.
    EXPECT_EQ(counter.QueryTF(), 2);
}

INSTANTIATE_TEST_SUITE_P(Notes, DayCounter, ::testing::Values(pendingInspection, purchaseReturn),
                         [](const auto &info) {
                             return info.param.notes == DayNumberedNotes::PendingInspection
                                        ? std::string("PendingInspection")
                                        : std::string("PurchaseReturn");
                         });

} // namespace
