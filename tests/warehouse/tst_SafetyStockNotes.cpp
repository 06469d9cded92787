/*
 * Exercises the stores for safety stock notes and their lines against a live test database,
 * checking results with raw SQL. A note takes its number from its day and a sequence, and adding
 * or deleting it also maintains that day's row in T_SItemNo. The header store then moves the note
 * through audit and approval, chosen by a condition code, and finally transfers its lines'
 * quantities into the stock and planning tables, one line per call. Messages are recorded so that
 * tests can tell silent outcomes from reported failures.
 */
#include "stores/warehouse/clsDataWSafeh.h"
#include "stores/warehouse/clsDataWSafei.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsWSafeh;
using core::clsWSafei;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWSafeh;
using stockstore::clsDataWSafei;
using namespace Qt::StringLiterals;

namespace {

// The same day is written out in the SQL of counter() and in the queries on 20240307001, so
// changing it here means changing those too.
const QDate noteDay(2024, 3, 7);

clsWSafeh note(int seq, const QDate &day = noteDay)
{
    clsWSafeh h;
    // Sequence 1 on 7 March 2024 gives 20240307 * 1000 + 1 = 20240307001, which a double holds
    // exactly.
    h.CoNo = day.toString(u"yyyyMMdd"_s).toDouble() * 1000 + seq;
    h.CoDate = qe::OleDate::fromDate(day);
    h.Tabler = u"U1"_s;
    h.TablerTime = qe::OleDate::fromDateTime(QDateTime(day, QTime(9, 30)));
    return h;
}

clsWSafei line(double coNo, const QString &itemNo, double qty)
{
    clsWSafei i;
    i.CoNo = coNo;
    i.ItemNo = itemNo;
    i.SafeQty = qty;
    return i;
}

// The sequence in the note day's row of t_wsafeh; 0 when there is no row.
int counter()
{
    const QVariant no = scalar(u"select F_No from T_SItemNo where F_TableName = 't_wsafeh' "
                               "and F_FnDate = '2024-03-07'"_s);
    // The row stores the full number, so 20240307003 % 1000 leaves 3. No stored sequence is 0 in
    // these tests, which frees 0 to mean that the row is absent.
    return no.isValid() ? int(no.toLongLong() % 1000) : 0;
}

QString notesOnFile()
{
    // group_concat over no rows yields null, which becomes an empty string and matches the step
    // that deletes the last note.
    return scalar(u"select group_concat(F_CoNo % 1000 order by F_CoNo) from t_wsafeh"_s).toString();
}

class SafetyNotes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last three tables are written by the transfer, so they need clearing as well as the
        // note tables.
        qe::test::clearTables(
            {"t_wsafeh", "t_wsafei", "T_SItemNo", "T_WStockQtyh", "T_PMrph", "T_PMrpi"});
    }

    clsDataWSafeh headers;
    clsDataWSafei lines;
    qe::test::MessageRecorder messages;
};

TEST_F(SafetyNotes, DayRowFollowsAddsAndDeletes)
{
    enum Action { Add, Delete };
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
        {"deleting the first leaves the row", Delete, 1, 0, 1, 3, "2,3"},
        {"deleting the highest sets the row to the next", Delete, 3, 0, 1, 2, "2"},
        {"deleting a missing note changes nothing", Delete, 7, 0, 1, 2, "2"},
        {"deleting the only note removes the row", Delete, 2, 0, 1, 0, ""},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        clsWSafeh h = note(s.seq);
        // Deleting 1 leaves the row at 3, since 3 is still the highest; deleting 3 sets it to 2. A
        // missing note still gives 1 here.
        const qint16 result = s.action == Add ? headers.AddRecord(h, u"t_wsafeh"_s, s.istatus)
                                              : headers.DeleteRecord(h, u"t_wsafeh"_s);
        EXPECT_EQ(result, s.result);
        EXPECT_EQ(counter(), s.counter);
        EXPECT_EQ(notesOnFile(), QString::fromLatin1(s.notes));
    }
    // A day row the window believed in but that is missing is not made.
    clsWSafeh h = note(5);
    // The last step removed the row, yet istatus 1 claims it is there. The note is still stored
    // and the result is 1, but the update finds no row to set.
    EXPECT_EQ(headers.AddRecord(h, u"t_wsafeh"_s, 1), 1);
    EXPECT_EQ(counter(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SafetyNotes, AuditApprovalAndTransfer)
{
    clsWSafeh h = note(1);
    ASSERT_EQ(headers.AddRecord(h, u"t_wsafeh"_s, 0), 1);
    // All four sign-off values are set at once, so the stored state shows which of them a
    // condition writes: 1 takes only the audit pair, 2 adds the approval pair, and 0 and 6 change
    // nothing but still give 1.
    h.Checker = u"C1"_s;
    h.CheckerTime = qe::OleDate::fromDateTime(QDateTime(noteDay, QTime(10, 0)));
    h.Approve = u"A1"_s;
    h.ApproveTime = qe::OleDate::fromDateTime(QDateTime(noteDay, QTime(11, 0)));
    clsWSafei none;
    const auto stateOf = [] {
        return scalar(u"select concat_ws('|', F_Checker, F_CheckerTime, F_Approve, F_ApproveTime, "
                      "F_Flags) from t_wsafeh"_s)
            .toString();
    };
    struct Case {
        qint16 condition;
        const char *state;
    } const cases[] = {
        {1, "C1|2024-03-07 10:00:00||1899-12-30 00:00:00|0"},
        {2, "C1|2024-03-07 10:00:00|A1|2024-03-07 11:00:00|0"},
        {0, "C1|2024-03-07 10:00:00|A1|2024-03-07 11:00:00|0"},
        {6, "C1|2024-03-07 10:00:00|A1|2024-03-07 11:00:00|0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.condition);
        EXPECT_EQ(headers.UpdateRecord(h, c.condition, none), 1);
        EXPECT_EQ(stateOf(), QString::fromLatin1(c.state));
    }
    // The times in the object are still 10:00 and 11:00. After conditions 5 and 4 the stored ones
    // are the zero date, so the store resets them itself.
    h.Checker.clear();
    h.Approve.clear();
    EXPECT_EQ(headers.UpdateRecord(h, 5, none), 1);
    EXPECT_EQ(headers.UpdateRecord(h, 4, none), 1);
    EXPECT_EQ(stateOf(), u"|1899-12-30 00:00:00||1899-12-30 00:00:00|0"_s);
    // No note 9 exists, and the result is still 1: it says the statement ran, not that a row was
    // changed.
    clsWSafeh missing = note(9);
    EXPECT_EQ(headers.UpdateRecord(missing, 1, none), 1);

    execute(u"insert into T_WStockQtyh values ('I1', 1, 2, 3)"_s);
    execute(u"insert into T_PMrph (F_ProdNo, F_ItemNo, F_SafeQty) values (1, 'I1', 0), "
            "(2, 'I1', 0), (3, 'I2', 0)"_s);
    execute(u"insert into T_PMrpi (F_ProdNo, F_ItemNo, F_SafeQty) values (1, 'I1', 0), "
            "(1, 'I3', 0)"_s);
    h.Flags = 1;
    // I1 has a stock row, so its safety quantity goes from 1 to 40 and the other two figures stay
    // 2 and 3. I3 has none, so one is made with 7 and zeros. In the planning tables every row of
    // the item is updated, whatever its batch, and I2 is left at 0.
    clsWSafei first = line(h.CoNo, u"I1"_s, 40);
    clsWSafei second = line(h.CoNo, u"I3"_s, 7);
    EXPECT_EQ(headers.UpdateRecord(h, 3, first), 1);
    EXPECT_EQ(headers.UpdateRecord(h, 3, second), 1);
    EXPECT_EQ(scalar(u"select F_Flags from t_wsafeh"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"select group_concat(concat_ws(',', F_ItemNo, F_SafeQty, F_NoPoStockQty, "
                     "F_ReqQty) order by F_ItemNo separator ';') from T_WStockQtyh"_s)
                  .toString(),
              u"I1,40,2,3;I3,7,0,0"_s);
    EXPECT_EQ(scalar(u"select group_concat(F_SafeQty order by F_ProdNo) from T_PMrph"_s).toString(),
              u"40,40,0"_s);
    EXPECT_EQ(scalar(u"select group_concat(F_SafeQty order by F_ItemNo) from T_PMrpi"_s).toString(),
              u"40,7"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    // An item of 200 characters makes the transfer fail with 2 and the shared text for overlong
    // values.
    clsWSafei tooLong = line(h.CoNo, QString(200, u'x'), 1);
    EXPECT_EQ(headers.UpdateRecord(h, 3, tooLong), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, qe::db::valueTooLongText());
}

TEST_F(SafetyNotes, ReadsAndMonths)
{
    clsWSafeh empty;
    EXPECT_EQ(headers.GetLastestItem(empty), 0);
    QList<clsWSafeh> months;
    // With no notes the result is an invalid QVariant, not a code; it becomes 1 once there are
    // months to list.
    EXPECT_FALSE(headers.QueryLasted12month(months).isValid());
    EXPECT_TRUE(months.isEmpty());

    // Fourteen months run from January 2023 to February 2024, so the twelve newest end at 202303.
    // Each note is the first of its own day, hence istatus 0.
    for (int m = 0; m < 14; ++m) {
        clsWSafeh h = note(1, QDate(2023, 1, 15).addMonths(m));
        ASSERT_EQ(headers.AddRecord(h, u"t_wsafeh"_s, 0), 1);
    }
    clsWSafeh second = note(2, QDate(2024, 2, 15));
    ASSERT_EQ(headers.AddRecord(second, u"t_wsafeh"_s, 1), 1);
    execute(u"update t_wsafeh set F_CoDate = '1899-12-30', F_Checker = 'C9', F_Flags = 1 "
            "where F_CoNo = 20240215002"_s);

    // The query appends to the list, so the entry already there stays at index 0 and the months,
    // given as numbers like 202402, start at index 1.
    QList<clsWSafeh> list{clsWSafeh{}};
    EXPECT_EQ(headers.QueryLasted12month(list), QVariant(qint16(1)));
    ASSERT_EQ(list.size(), 13);
    EXPECT_EQ(list[1].CoNo, 202402.0);
    EXPECT_EQ(list[12].CoNo, 202303.0);

    QList<clsWSafeh> month;
    // The second February note had its date set to 1899-12-30 and is still found, so the month is
    // taken from the note number, not from F_CoDate.
    EXPECT_EQ(headers.QueryMonthItem(month, 202402), 1);
    ASSERT_EQ(month.size(), 2);
    // The sum identifies both notes without depending on the order they come in.
    EXPECT_EQ(month[0].CoNo + month[1].CoNo, 20240215001.0 + 20240215002.0);
    EXPECT_EQ(headers.QueryMonthItem(month, 202212), 0);

    clsWSafeh read;
    read.CoNo = 20240215002.0;
    // This marker survives the read, which shows that GetItemByCoNo does not fill TablerTime.
    read.TablerTime = qe::OleDate(5);
    EXPECT_EQ(headers.GetItemByCoNo(read), 1);
    EXPECT_EQ(read.CoDate, qe::OleDate());
    EXPECT_EQ(read.Checker, u"C9"_s);
    EXPECT_EQ(read.Flags, 1);
    EXPECT_EQ(read.TablerTime, qe::OleDate(5));
    // Note 002 counts as newest despite its zero date, so the choice does not rest on F_CoDate.
    EXPECT_EQ(headers.GetLastestItem(read), 1);
    EXPECT_EQ(read.CoNo, 20240215002.0);
    read.CoNo = 1;
    EXPECT_EQ(headers.GetItemByCoNo(read), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SafetyNotes, Lines)
{
    const double coNo = note(1).CoNo;
    // The entry placed here beforehand must survive both reads: an empty note gives 0 and adds
    // nothing, and a filled one appends after it.
    QList<clsWSafei> list{line(0, u"kept"_s, 0)};
    EXPECT_EQ(lines.QueryWSafei(coNo, list), 0);
    EXPECT_EQ(list.size(), 1);

    // B is added before A so that reading A first proves the lines come back in item order.
    clsWSafei b = line(coNo, u"B"_s, 5);
    clsWSafei a = line(coNo, u"A"_s, 3);
    EXPECT_EQ(lines.AddRecord(b), 1);
    EXPECT_EQ(lines.AddRecord(a), 1);
    // The key is note and item together: B again in this note is refused with 0 and its 5 is not
    // replaced by 99, while B in the next note is accepted.
    clsWSafei again = line(coNo, u"B"_s, 99);
    EXPECT_EQ(lines.AddRecord(again), 0);
    clsWSafei otherNote = line(coNo + 1, u"B"_s, 8);
    EXPECT_EQ(lines.AddRecord(otherNote), 1);

    EXPECT_EQ(lines.QueryWSafei(coNo, list), 1);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1].ItemNo, u"A"_s);
    EXPECT_EQ(list[2].ItemNo, u"B"_s);
    EXPECT_DOUBLE_EQ(list[2].SafeQty, 5);

    // The object carries the new item and the second argument names the item the line is held
    // under. No line holds Z, so that gives 0; B becomes C with quantity 6.
    clsWSafei changed = line(coNo, u"C"_s, 6);
    EXPECT_EQ(lines.UpdateRecord(changed, u"Z"_s), 0);
    EXPECT_EQ(lines.UpdateRecord(changed, u"B"_s), 1);
    EXPECT_EQ(scalar(u"select group_concat(concat(F_ItemNo, F_SafeQty) order by F_ItemNo) "
                     "from t_wsafei where F_CoNo = 20240307001"_s)
                  .toString(),
              u"A3,C6"_s);

    // The object's own note number is 0, so the note must come from the second argument. Repeating
    // the delete still gives 1.
    clsWSafei gone = line(0, u"A"_s, 0);
    EXPECT_EQ(lines.DeleteRecord(gone, coNo), 1);
    EXPECT_EQ(lines.DeleteRecord(gone, coNo), 1);
    EXPECT_EQ(scalar(u"select count(*) from t_wsafei"_s).toInt(), 2);
    EXPECT_TRUE(messages.messages().isEmpty());

    // Taking an item the note already holds is refused by its key.
    clsWSafei clash = line(coNo, u"C"_s, 1);
    execute(u"insert into t_wsafei values (20240307001, 'D', 1)"_s);
    EXPECT_EQ(lines.UpdateRecord(clash, u"D"_s), 2);
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(SafetyNotes, ErrorsShowTheirOperationsForm)
{
    struct Case {
        const char *name;
        const char *missing;
        std::function<QVariant()> call;
        QVariant result;
        qe::ui::Icon icon;
    };
    const auto info = qe::ui::Icon::Information;
    const auto stop = qe::ui::Icon::Critical;
    const auto code = [](qint16 c) { return QVariant::fromValue(c); };
    clsWSafeh h = note(1);
    clsWSafei i = line(h.CoNo, u"I1"_s, 1);
    QList<clsWSafeh> heads;
    QList<clsWSafei> items;
    // Every failure gives 2 here, reads included, so 0 keeps its meaning of nothing found or
    // refused. The icon varies: the month list and the line list use the critical one.
    const Case cases[] = {
        {"add", "t_wsafeh", [&] { return code(headers.AddRecord(h, u"t_wsafeh"_s, 0)); }, code(2),
         info},
        {"audit", "t_wsafeh", [&] { return code(headers.UpdateRecord(h, 1, i)); }, code(2), info},
        {"transfer", "T_WStockQtyh", [&] { return code(headers.UpdateRecord(h, 3, i)); }, code(2),
         info},
        {"delete", "t_wsafeh", [&] { return code(headers.DeleteRecord(h, u"t_wsafeh"_s)); },
         code(2), info},
        {"months", "t_wsafeh", [&] { return headers.QueryLasted12month(heads); }, code(2), stop},
        {"notes of a month", "t_wsafeh",
         [&] { return code(headers.QueryMonthItem(heads, 202403)); }, code(2), info},
        {"note", "t_wsafeh", [&] { return code(headers.GetItemByCoNo(h)); }, code(2), info},
        {"newest note", "t_wsafeh", [&] { return code(headers.GetLastestItem(h)); }, code(2), info},
        {"lines", "t_wsafei", [&] { return code(lines.QueryWSafei(h.CoNo, items)); }, code(2),
         stop},
        {"line add", "t_wsafei", [&] { return code(lines.AddRecord(i)); }, code(2), info},
        {"line update", "t_wsafei", [&] { return code(lines.UpdateRecord(i, u"I1"_s)); }, code(2),
         info},
        {"line delete", "t_wsafei", [&] { return code(lines.DeleteRecord(i, h.CoNo)); }, code(2),
         info},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Renaming the table away makes the next statement on it fail for real, and its rows are
        // intact when it comes back.
        execute(u"rename table %1 to w_away"_s.arg(QLatin1StringView(c.missing)));
        EXPECT_EQ(c.call(), c.result);
        execute(u"rename table w_away to %1"_s.arg(QLatin1StringView(c.missing)));
        // The table is renamed back before this check because a failed ASSERT leaves the test at
        // once and would otherwise strand it under the other name.
        ASSERT_EQ(messages.messages().size(), 1);
        const qe::ui::Message &m = messages.messages().first();
        // The text comes from the database server, so this match expects its English messages.
        EXPECT_TRUE(m.text.contains(u"doesn't exist"_s)) << m.text.toStdString();
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_EQ(m.icon, c.icon);
    }
}

} // namespace
