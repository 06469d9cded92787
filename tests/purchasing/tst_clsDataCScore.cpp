/*
 * Checks the supplier evaluation store together with the day row in T_SItemNo, which holds the
 * last evaluation number booked on a day. AddRecord and DeleteRecord touch both tables, so the
 * tests read both back by plain SQL, through `counter` and `evaluationsOnFile`, after the calls.
 * The `istatus` given to AddRecord says whether the caller found a day row, 0 for no and 1 for
 * yes, and must fit the order of the adds except where a test gets it wrong on purpose. The rest
 * covers reads, rewriting by number text, and the codes and boxes on database errors.
 */
#include "stores/purchasing/clsDataCScore.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCProvider;
using core::clsCScore;
using core::clsSItemNo;
using purchstore::clsDataCScore;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

const QDate evaluationDay(2024, 3, 7);

// A number is the day followed by three digits of sequence: number(3) is 20240307003. A double
// holds whole numbers of this size exactly, so comparing them with == is sound.
double number(int seq)
{
    return 20240307000.0 + seq;
}

// The five scores add up to the 50 in AvgScore. Tests that change QScore afterwards leave AvgScore
// at 50, and the store is expected to hand it back as given.
clsCScore evaluation(int seq, const QString &providerNo = u"P1"_s)
{
    clsCScore s;
    s.ProviderNo = providerNo;
    s.SendScore = 10;
    s.QScore = 20;
    s.PriceScore = 15;
    s.ServiceScore = 5;
    s.BusyScore = 0;
    s.AvgScore = 50;
    s.ScoreNo = number(seq);
    s.ScoreDate = qe::OleDate::fromDate(evaluationDay);
    return s;
}

// The sequence in the evaluation day's row of t_cscore; 0 when there is no row.
int counter()
{
    const QVariant no = scalar(u"select F_No from T_SItemNo where F_TableName = 't_cscore' "
                               "and F_FnDate = '2024-03-07'"_s);
    // The remainder gives the sequence back: 20240307006 % 1000 is 6.
    return no.isValid() ? int(no.toLongLong() % 1000) : 0;
}

QString evaluationsOnFile()
{
    // Sorted by number, so the text does not depend on the order of the adds. Over an empty table
    // group_concat gives null, which toString turns into an empty string.
    return scalar(u"select group_concat(F_ScoreNo % 1000 order by F_ScoreNo) from t_cscore"_s)
        .toString();
}

class Evaluations : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"t_cscore", "T_SItemNo", "T_CProvider"}); }

    const qe::OleDate day = qe::OleDate::fromDate(evaluationDay);
    clsDataCScore store;
    qe::test::MessageRecorder messages;
};

// The steps form one history without clearing in between, so each expectation rests on the steps
// before it. The day row only moves on a delete when the highest number goes: without 1 it stays
// at 3, without 3 it falls to 2, and without the last evaluation it disappears.
TEST_F(Evaluations, DayRowFollowsAddsAndDeletes)
{
    // Rows of another document on the day stay as they are.
    execute(u"insert into T_SItemNo values ('t_bcstudy', 20240307009, '2024-03-07')"_s);
    enum Action { Add, Delete };
    struct Step {
        const char *what;
        Action action;
        int seq;
        // Only the first add passes 0, because from then on the day row exists.
        qint16 istatus;
        // A taken number gives 0 from the add, while deleting a number that is not on file still
        // counts as done and gives 1.
        qint16 result;
        int counter; // afterwards, 0 no row
        const char *evaluations;
    } const steps[] = {
        {"first of the day makes the row", Add, 1, 0, 1, 1, "1"},
        {"next sets the row", Add, 2, 1, 1, 2, "1,2"},
        {"number taken: nothing written", Add, 2, 1, 0, 2, "1,2"},
        {"third", Add, 3, 1, 1, 3, "1,2,3"},
        {"deleting the lowest leaves the row", Delete, 1, 0, 1, 3, "2,3"},
        {"deleting a number no row holds", Delete, 7, 0, 1, 3, "2,3"},
        {"deleting the highest lowers the row", Delete, 3, 0, 1, 2, "2"},
        {"deleting the only one removes the row", Delete, 2, 0, 1, 0, ""},
    };
    for (const Step &s : steps) {
        const clsCScore e = evaluation(s.seq);
        if (s.action == Add)
            EXPECT_EQ(store.AddRecord(e, u"t_cscore"_s, s.istatus, day), s.result) << s.what;
        else {
            clsCScore d = e;
            EXPECT_EQ(store.DeleteRecord(d, u"t_cscore"_s), s.result) << s.what;
        }
        EXPECT_EQ(counter(), s.counter) << s.what;
        EXPECT_EQ(evaluationsOnFile(), QLatin1StringView(s.evaluations)) << s.what;
    }
    EXPECT_EQ(scalar(u"select F_No from T_SItemNo where F_TableName = 't_bcstudy'"_s).toLongLong(),
              20240307009LL);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Evaluations, DeletingTheDaysTwoHighestAtOnceLeavesTheRowAtTheHighestRemaining)
{
    // Another workstation deletes one of the two, the day row locked and set as its delete
    // leaves it, and commits while this one deletes the other.
    const QString dayRow = u"F_TableName = 't_cscore' and F_FnDate = '2024-03-07'"_s;
    // Both orders matter. With 3 deleted there, the row already stands at 2 when this side removes
    // 2. With 2 deleted there, the row still stands at 3, and this side, removing 3, must not fall
    // back to the 2 that has just gone. Either way 1 is the highest left.
    for (const auto &[here, there] : {std::pair{2, 3}, std::pair{3, 2}}) {
        SCOPED_TRACE(testing::Message() << "here " << here << ", there " << there);
        // The fixture clears the tables once per test, so the second pair needs its own clearing
        // before 1, 2 and 3 can be added again.
        SetUp();
        for (int seq : {1, 2, 3})
            ASSERT_EQ(store.AddRecord(evaluation(seq), u"t_cscore"_s, seq > 1, day), 1);
        // The lock on the day row comes first, so that a delete here which also needs that row has
        // to wait for the other side's commit.
        QStringList other{u"select F_No from T_SItemNo where %1 for update"_s.arg(dayRow),
                          u"delete from t_cscore where F_ScoreNo = %1"_s.arg(qint64(number(there)))};
        // Only the delete of the highest number changes the row; when 2 goes, 3 is still on file
        // and the row is left as it is.
        if (there == 3)
            other << u"update T_SItemNo set F_No = %1 where %2"_s.arg(qint64(number(2))).arg(dayRow);
        clsCScore d = evaluation(here);
        qe::test::whileAnotherCommits(
            other, [&] { EXPECT_EQ(store.DeleteRecord(d, u"t_cscore"_s), 1); });
        EXPECT_EQ(evaluationsOnFile(), u"1"_s);
        EXPECT_EQ(counter(), 1);
    }
}

TEST_F(Evaluations, BookingWithoutTheDayRow)
{
    // Told the day row existed when it did not: the evaluation is added, no row is made.
    clsCScore e = evaluation(4);
    EXPECT_EQ(store.AddRecord(e, u"t_cscore"_s, 1, day), 1);
    EXPECT_EQ(counter(), 0);
    EXPECT_EQ(evaluationsOnFile(), u"4"_s);
    // Told it did not exist when it does: the one row takes the number, as a row made would.
    execute(u"insert into T_SItemNo values ('t_cscore', 20240307006, '2024-03-07')"_s);
    // 5 is below the 6 in the row, and the row still ends at 5: booking sets the number just used
    // and does not keep the larger one.
    clsCScore f = evaluation(5);
    EXPECT_EQ(store.AddRecord(f, u"t_cscore"_s, 0, day), 1);
    EXPECT_EQ(counter(), 5);
    clsCScore g = evaluation(8);
    EXPECT_EQ(store.AddRecord(g, u"t_cscore"_s, 0, day), 1);
    EXPECT_EQ(counter(), 8);
    // The adds told that there was no day row must not have made a second one for the same table
    // and day.
    EXPECT_EQ(scalar(u"select count(*) from T_SItemNo"_s).toInt(), 1);
}

TEST_F(Evaluations, ReadsFillTheRecord)
{
    clsCScore untouched = evaluation(9);
    EXPECT_EQ(store.QueryMaxItem(untouched), 0);
    EXPECT_EQ(untouched.ScoreNo, number(9));

    // 5 is added before 3 on purpose: the highest number is then 5 while the one booked last is 3,
    // which tells QueryMaxItem from QueryCondition. The sequence is also stored as QScore, to show
    // which row a read returned.
    for (int seq : {2, 5, 3}) {
        clsCScore e = evaluation(seq, seq == 3 ? u"P2"_s : u"P1"_s);
        e.QScore = seq;
        ASSERT_EQ(store.AddRecord(e, u"t_cscore"_s, seq != 2, day), 1);
    }
    clsCScore latest;
    EXPECT_EQ(store.QueryMaxItem(latest), 1);
    EXPECT_EQ(latest.ScoreNo, number(5));
    EXPECT_EQ(latest.QScore, 5);
    EXPECT_EQ(latest.ScoreDate, qe::OleDate::fromDate(evaluationDay));

    clsCScore one;
    EXPECT_EQ(store.GetItemByCompNo(one, number(3)), 1);
    EXPECT_EQ(one.ProviderNo, u"P2"_s);
    EXPECT_EQ(one.AvgScore, 50);
    // Starts as a copy of evaluation 3, so that a miss which cleared or changed the number would
    // be noticed.
    clsCScore none = one;
    EXPECT_EQ(store.GetItemByCompNo(none, number(4)), 0);
    EXPECT_EQ(none.ScoreNo, number(3));

    // One entry is in the list beforehand, and the two numbers of P1 are appended to it, which
    // makes three.
    QList<clsCScore> numbers{clsCScore()};
    EXPECT_EQ(store.GetScoreNo(numbers, u"P1"_s), 1);
    ASSERT_EQ(numbers.size(), 3);
    EXPECT_EQ(numbers[1].ProviderNo, QString()); // the number only
    // The sum is compared because the order of the two numbers is left open.
    EXPECT_EQ(numbers[1].ScoreNo + numbers[2].ScoreNo, number(2) + number(5));
    EXPECT_EQ(store.GetScoreNo(numbers, u"P9"_s), 0);

    clsSItemNo dayRow;
    // Only the number is taken from the day row; the name set here must survive the read.
    dayRow.TableName = u"kept"_s;
    EXPECT_EQ(store.QueryCondition(day, u"t_cscore"_s, dayRow), 1);
    EXPECT_EQ(dayRow.No, number(3)); // the number booked last
    EXPECT_EQ(dayRow.TableName, u"kept"_s);
    EXPECT_EQ(store.QueryCondition(qe::OleDate::fromDate(QDate(2024, 3, 8)), u"t_cscore"_s, dayRow),
              0);

    // The expected date comes from the database server, whose clock may differ from that of the
    // machine running the test.
    const QDate today = scalar(u"select curdate()"_s).toDate();
    EXPECT_EQ(store.QueryDate(), qe::OleDate::fromDate(today));
}

TEST_F(Evaluations, RewriteFindsTheRowByTheNumberText)
{
    for (int seq : {1, 2}) {
        clsCScore e = evaluation(seq);
        ASSERT_EQ(store.AddRecord(e, u"t_cscore"_s, seq != 1, day), 1);
    }
    clsCScore e = evaluation(1);
    e.QScore = 19;
    EXPECT_EQ(store.UpdateRecord(e, u"20240307001"_s), 1);
    EXPECT_EQ(scalar(u"select F_QScore from t_cscore where F_ScoreNo = 20240307001"_s).toInt(), 19);

    // A record numbered otherwise moves the row; the day row stays.
    clsCScore moved = evaluation(7);
    // Only the leading number of the text counts: the blank before it and the words after it are
    // ignored. The row found this way takes the record's own number, so 1 becomes 7, while the day
    // row stays at 2.
    EXPECT_EQ(store.UpdateRecord(moved, u" 20240307001 and more"_s), 1);
    EXPECT_EQ(evaluationsOnFile(), u"2,7"_s);
    EXPECT_EQ(counter(), 2);
    EXPECT_TRUE(messages.messages().isEmpty());

    // The first text is a proper number, but its row was moved to 7 above; the second holds no
    // number. Both end with 2 and one box.
    for (const QString &text : {u"20240307001"_s, u"no number"_s}) {
        messages.clear();
        EXPECT_EQ(store.UpdateRecord(e, text), 2) << qPrintable(text);
        EXPECT_EQ(messages.messages().size(), 1) << qPrintable(text);
    }
    EXPECT_EQ(evaluationsOnFile(), u"2,7"_s);
}

TEST_F(Evaluations, EvaluatedSuppliersWithTheirKind)
{
    // P3 has no evaluation and must not be listed. PX, used below, is evaluated but has no
    // supplier row; it is still listed, with an empty name and kind 0.
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values "
            "('P1', '甲', 1), ('P2', '乙', 2), ('P3', '丙', 1)"_s);
    for (int seq : {1, 2, 3}) {
        clsCScore e = evaluation(seq, seq == 3 ? u"PX"_s : seq == 2 ? u"P2"_s : u"P1"_s);
        ASSERT_EQ(store.AddRecord(e, u"t_cscore"_s, seq != 1, day), 1);
    }
    // A second evaluation of P1, which must not list the supplier twice.
    clsCScore again = evaluation(4, u"P1"_s);
    ASSERT_EQ(store.AddRecord(again, u"t_cscore"_s, 1, day), 1);

    QList<clsCProvider> evaluated{clsCProvider()};
    EXPECT_EQ(store.GetAllProvider(evaluated), QVariant());
    // The entry passed in plus P1, P2 and PX. On success the return value is an invalid QVariant,
    // so the list is what tells the outcome.
    ASSERT_EQ(evaluated.size(), 4);
    QStringList seen;
    for (qsizetype i = 1; i < evaluated.size(); ++i)
        seen << QStringLiteral("%1/%2/%3")
                    .arg(evaluated[i].ProviderNo, evaluated[i].F_Name)
                    .arg(evaluated[i].Sort);
    // Sorted here, so the test does not depend on the order the store returns.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{u"P1/甲/1"_s, u"P2/乙/2"_s, u"PX//0"_s}));

    execute(u"delete from t_cscore"_s);
    QList<clsCProvider> none;
    EXPECT_EQ(store.GetAllProvider(none), QVariant());
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(Evaluations, ErrorsShowTheirMessageAndCode)
{
    // With the table renamed, every statement that names it fails in the database, and the error
    // text carries the table's name, which the loop looks for in each box.
    execute(u"rename table t_cscore to t_cscoreaway"_s);
    clsCScore e = evaluation(1);
    QList<clsCScore> numbers;
    QList<clsCProvider> suppliers;
    struct Case {
        const char *what;
        std::function<qint16()> call;
        qint16 result;
        qe::ui::Icon icon;
    } const cases[] = {
        {"QueryMaxItem", [&] { return store.QueryMaxItem(e); }, 2, qe::ui::Icon::Information},
        {"AddRecord", [&] { return store.AddRecord(e, u"t_cscore"_s, 0, day); }, 2,
         qe::ui::Icon::Information},
        {"UpdateRecord", [&] { return store.UpdateRecord(e, u"20240307001"_s); }, 2,
         qe::ui::Icon::Information},
        {"DeleteRecord", [&] { return store.DeleteRecord(e, u"t_cscore"_s); }, 2,
         qe::ui::Icon::Information},
        {"GetAllProvider", [&] { return qint16(store.GetAllProvider(suppliers).value<qint16>()); },
         2, qe::ui::Icon::Critical},
        {"GetScoreNo", [&] { return store.GetScoreNo(numbers, u"P1"_s); }, 2,
         qe::ui::Icon::Critical},
        {"GetItemByCompNo", [&] { return store.GetItemByCompNo(e, number(1)); }, 2,
         qe::ui::Icon::Information},
    };
    for (const Case &c : cases) {
        messages.clear();
        EXPECT_EQ(c.call(), c.result) << c.what;
        ASSERT_EQ(messages.messages().size(), 1) << c.what;
        EXPECT_EQ(messages.messages().first().icon, c.icon) << c.what;
        EXPECT_EQ(messages.messages().first().title, u"Quennick软件"_s) << c.what;
        EXPECT_TRUE(messages.messages().first().text.contains(u"t_cscore"_s, Qt::CaseInsensitive))
            << c.what;
    }
    // Put back before going on: the add below has to get past this table to fail on the counter,
    // and the next test's SetUp clears it by name.
    execute(u"rename table t_cscoreaway to t_cscore"_s);
    // Nothing was booked for the failed add.
    EXPECT_EQ(counter(), 0);

    execute(u"rename table T_SItemNo to T_SItemNoAway"_s);
    messages.clear();
    clsSItemNo dayRow;
    // One box comes from this query and one from the add below, which makes the two counted at the
    // end.
    EXPECT_EQ(store.QueryCondition(day, u"t_cscore"_s, dayRow), 2);
    // The add fails on the counter and leaves no evaluation behind.
    EXPECT_EQ(store.AddRecord(e, u"t_cscore"_s, 0, day), 2);
    execute(u"rename table T_SItemNoAway to T_SItemNo"_s);
    EXPECT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(evaluationsOnFile(), QString());
}

} // namespace
