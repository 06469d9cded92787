/*
 * Runs the survey store against a live test database and checks, for each call, the code it
 * returns, what the tables hold afterwards and whether a message was shown. A survey's number and
 * the day row in T_SItemNo belong together: the row holds the last number given out that day, so
 * the write tests read both tables. Each test starts with both tables emptied and a recorder that
 * collects messages. Where tables are renamed to provoke errors, the results are gathered first
 * and checked once the tables are back.
 */
#include "stores/sales/clsDataBCStudy.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using core::clsBCStudy;
using core::clsSItemNo;
using qe::test::execute;
using qe::test::scalar;
using salesstore::clsDataBCStudy;
using namespace Qt::StringLiterals;

namespace {

// The digits in number() and the default day of counter() spell out this same date, so the three
// have to change together.
const QDate surveyDay(2024, 1, 5);

// Builds the day as eight digits followed by a three-digit sequence, so number(3) is 20240105003.
// Eleven digits fit a double exactly, which is why the tests can compare numbers with plain
// equality.
double number(int seq)
{
    return 20240105000.0 + seq;
}

// Gives every field set here a value other than zero or empty, so a column that is lost on the way
// to the table or back shows up in a comparison.
clsBCStudy survey(int seq, const QString &custNo = u"C1"_s)
{
    clsBCStudy s;
    s.InvestNo = number(seq);
    s.InvestDate = qe::OleDate::fromDate(surveyDay);
    s.CustNo = custNo;
    s.Director = u"dir"_s;
    s.SendQc = 1;
    s.SendDate = 2;
    s.Service = 3;
    s.Result = 2;
    s.Suggestion = u"建议"_s;
    s.SendQcDesc = u"qc"_s;
    return s;
}

// The sequence in the survey day's row of t_bcstudy; 0 when there is no row.
int counter(const char *table = "t_bcstudy", const char *day = "2024-01-05")
{
    const QVariant no = scalar(QStringLiteral("select F_No from T_SItemNo where F_TableName = '%1' "
                                              "and F_FnDate = '%2'")
                                   .arg(QLatin1StringView(table), QLatin1StringView(day)));
    // The remainder by 1000 cuts the day off: 20240105003 gives 3.
    return no.isValid() ? int(no.toLongLong() % 1000) : 0;
}

QString surveysOnFile()
{
    // Sorted sequences joined by commas, for example 1,2,4. With no surveys group_concat yields
    // null, which becomes the empty string the tests compare with.
    return scalar(u"select group_concat(F_InvestNo % 1000 order by F_InvestNo) from T_BCStudy"_s)
        .toString();
}

class Surveys : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_BCStudy", "T_SItemNo"}); }

    clsDataBCStudy store;
    qe::test::MessageRecorder messages;
};

// The steps form one story: each starts from the rows the step before it left, so they can't be
// reordered or run singly.
TEST_F(Surveys, DayRowFollowsAddsAndDeletes)
{
    // Rows of another document on the day and of surveys on another day stay as they are.
    execute(u"insert into T_SItemNo values ('t_bsample', 20240105009, '2024-01-05'), "
            "('t_bcstudy', 20240104004, '2024-01-04')"_s);
    enum Action { Add, Delete };
    struct Step {
        const char *what;
        Action action;
        int seq;
        // For an add, 0 makes the day row or sets one that is already there, while 1 only sets an
        // existing row. For a delete, 1 moves the row back to the highest number left and 0 leaves
        // it alone.
        qint16 flag; // Istatus or DeleteStatus
        // An add gives 1 when stored and 0 when the number is taken. A delete that empties the day
        // gives 2 without a message, so 2 from a delete means an error only when a message comes
        // with it.
        qint16 result;
        int counter; // afterwards, 0 no row
        const char *surveys;
    } const steps[] = {
        {"first of the day makes the row", Add, 1, 0, 1, 1, "1"},
        {"next sets the row", Add, 2, 1, 1, 2, "1,2"},
        {"number taken: nothing written", Add, 2, 1, 0, 2, "1,2"},
        {"third", Add, 3, 1, 1, 3, "1,2,3"},
        {"delete of the highest falls back", Delete, 3, 1, 1, 2, "1,2"},
        {"the number is handed out again", Add, 3, 1, 1, 3, "1,2,3"},
        {"delete of a lower number leaves a gap", Delete, 2, 0, 1, 3, "1,3"},
        {"delete of a number not on file", Delete, 7, 0, 1, 3, "1,3"},
        {"delete of the highest over the gap", Delete, 3, 1, 1, 1, "1"},
        {"delete of the only one removes the row", Delete, 1, 1, 2, 0, ""},
        {"a row gone meanwhile is not made again", Add, 1, 1, 1, 0, "1"},
        {"the day starts again", Add, 2, 0, 1, 2, "1,2"},
        {"a row made meanwhile takes the number", Add, 4, 0, 1, 4, "1,2,4"},
        {"a lower number is booked as it is", Add, 3, 1, 1, 3, "1,2,3,4"},
    };
    // The delete over the gap shows that the row follows the table and does not just count down:
    // with 1 and 3 on file, deleting 3 sets the row to 1, not 2.
    for (const Step &s : steps) {
        clsBCStudy e = survey(s.seq);
        EXPECT_EQ(s.action == Add ? store.AddRecord(e, u"t_bcstudy"_s, s.flag)
                                  : store.DeleteRecord(e, s.flag, u"t_bcstudy"_s),
                  s.result)
            << s.what;
        EXPECT_EQ(counter(), s.counter) << s.what;
        EXPECT_EQ(surveysOnFile(), QLatin1StringView(s.surveys)) << s.what;
    }
    EXPECT_EQ(counter("t_bsample"), 9);
    EXPECT_EQ(counter("t_bcstudy", "2024-01-04"), 4);
    // None of the steps is an error to the user, not even the taken number or the delete that
    // finds nothing.
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A survey and its day row are stored together or not at all, tested with a failure on either
// side.
TEST_F(Surveys, AFailedBookingLeavesNoSurvey)
{
    clsBCStudy e = survey(1);
    // The survey itself would fit. Only the table name of 50 characters is too long for T_SItemNo,
    // so it is the booking that fails, and the survey must not stay behind.
    EXPECT_EQ(store.AddRecord(e, QString(50, u't'), 0), 2);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(surveysOnFile(), QString());
    EXPECT_EQ(scalar(u"select count(*) from T_SItemNo"_s).toInt(), 0);

    messages.clear();
    clsBCStudy tooLong = survey(1);
    // Now the survey is the part that doesn't fit, and no day row may appear for a number that was
    // never used.
    tooLong.Director = QString(50, u'x');
    EXPECT_EQ(store.AddRecord(tooLong, u"t_bcstudy"_s, 0), 2);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(counter(), 0);
}

TEST_F(Surveys, NumberTakenSinceTheLookUpCountsAsExisting)
{
    // Another workstation saves the number between the look-up and the insert.
    clsBCStudy late = survey(1, u"C9"_s);
    // The number is cast to an integer so that plain digits reach the SQL text, where a double of
    // this size could be written with an exponent. The late add gives 0, the same as for a number
    // its own look-up finds.
    EXPECT_EQ(qe::test::addWhileTaken(u"insert into T_BCStudy (F_InvestNo, F_CustNo) "
                                      "values (%1, 'C1')"_s.arg(qint64(number(1))),
                                      [&] { return store.AddRecord(late, u"t_bcstudy"_s, 0); }),
              0);
    // The add that lost the race must not book the number either, and the first writer's customer
    // C1 stays in place of C9.
    EXPECT_EQ(counter(), 0);
    EXPECT_EQ(scalar(u"select F_CustNo from T_BCStudy"_s).toString(), u"C1"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Surveys, DayRowLookUp)
{
    // F_No is opened to nulls for the sake of one case and closed again at the end of the test.
    execute(u"alter table T_SItemNo modify F_No bigint null"_s);
    execute(u"insert into T_SItemNo values ('t_bcstudy', 20240105003, '2024-01-05'), "
            "('t_bsample', 20240106007, '2024-01-06'), ('t_bcstudy', null, '2024-01-07')"_s);
    struct Case {
        const char *what;
        QDate day;
        QString table;
        qint16 result;
        double no;
    } const cases[] = {
        {"found", QDate(2024, 1, 5), u"t_bcstudy"_s, 1, 20240105003},
        {"table names compare without case", QDate(2024, 1, 5), u"T_BCStudy"_s, 1, 20240105003},
        {"other day", QDate(2024, 1, 6), u"t_bcstudy"_s, 0, 5},
        {"other table", QDate(2024, 1, 5), u"t_bsample"_s, 0, 5},
        {"row without a number", QDate(2024, 1, 7), u"t_bcstudy"_s, 2, 5},
    };
    for (const Case &c : cases) {
        messages.clear();
        // The 5 and the text are markers. A look-up that finds its row replaces the number only;
        // after a miss or an error both markers are still there.
        clsSItemNo row;
        row.No = 5;
        row.TableName = u"kept"_s;
        EXPECT_EQ(store.QueryCondition(qe::OleDate::fromDate(c.day), c.table, row), c.result)
            << c.what;
        EXPECT_EQ(row.No, c.no) << c.what;
        EXPECT_EQ(row.TableName, u"kept"_s) << c.what;
        // A missing row is an ordinary 0 without a message, but a row whose number is null counts
        // as an error, with 2 and one message.
        EXPECT_EQ(messages.messages().size(), c.result == 2 ? 1 : 0) << c.what;
    }
    // The row with the null has to go before the column is made not null again.
    execute(u"delete from T_SItemNo where F_No is null"_s);
    execute(u"alter table T_SItemNo modify F_No bigint not null default 0"_s);
}

TEST_F(Surveys, ReadsOfSurveys)
{
    clsBCStudy none = survey(9);
    EXPECT_EQ(store.QueryMaxItem(none), 0);
    // One entry is already in the list, so the test can tell whether a read appends, replaces or
    // leaves it alone.
    QList<clsBCStudy> customers(1);
    EXPECT_EQ(store.QueryAll(customers), 0);
    EXPECT_EQ(customers.size(), 1);

    // Customer C2 gets numbers 1 and 3 and C1 gets 2. Only the first add passes 0, since it has to
    // make the day row that the other two then set.
    for (const auto &[seq, cust] : {std::pair{1, u"C2"_s}, {2, u"C1"_s}, {3, u"C2"_s}}) {
        clsBCStudy e = survey(seq, cust);
        ASSERT_EQ(store.AddRecord(e, u"t_bcstudy"_s, seq == 1 ? 0 : 1), 1);
    }
    // Added last but with a lower number, so the latest survey below is found by its number and
    // not by the order of saving.
    clsBCStudy yesterday = survey(1);
    yesterday.InvestNo = 20240104001;
    yesterday.InvestDate = qe::OleDate::fromDate(surveyDay.addDays(-1));
    ASSERT_EQ(store.AddRecord(yesterday, u"t_bcstudy"_s, 0), 1);

    clsBCStudy latest;
    EXPECT_EQ(store.QueryMaxItem(latest), 1);
    EXPECT_EQ(latest.InvestNo, number(3));
    EXPECT_EQ(latest.CustNo, u"C2"_s);
    EXPECT_EQ(latest.Suggestion, u"建议"_s);
    EXPECT_EQ(latest.InvestDate.toDate(), surveyDay);

    EXPECT_EQ(store.QueryAll(customers), 1);
    // The entry held before plus two customers: four surveys are on file, but each customer is
    // listed once, in order of number.
    ASSERT_EQ(customers.size(), 3);
    EXPECT_EQ(customers[1].CustNo, u"C1"_s);
    EXPECT_EQ(customers[2].CustNo, u"C2"_s);
    // The customer list fills in the customer number and leaves the other fields at their
    // defaults.
    EXPECT_TRUE(customers[2].Director.isEmpty());

    QList<clsBCStudy> numbers;
    EXPECT_EQ(store.QueryAlldetaile(numbers, u"C2"_s), 1);
    ASSERT_EQ(numbers.size(), 2);
    // Comparing the sum accepts the two numbers in either order.
    EXPECT_EQ(numbers[0].InvestNo + numbers[1].InvestNo, number(1) + number(3));
    EXPECT_TRUE(numbers[0].CustNo.isEmpty());
    EXPECT_EQ(store.QueryAlldetaile(numbers, u"C9"_s), 0);

    clsBCStudy chosen;
    // 77 is a marker: the record is looked up by the text argument, and the caller's own InvestNo
    // is not overwritten with the number found.
    chosen.InvestNo = 77;
    EXPECT_EQ(store.BackEntity(chosen, QString::number(qint64(number(2)))), 1);
    EXPECT_EQ(chosen.InvestNo, 77);
    EXPECT_EQ(chosen.CustNo, u"C1"_s);
    EXPECT_EQ(chosen.Service, 3);
    chosen.CustNo = u"kept"_s;
    EXPECT_EQ(store.BackEntity(chosen, u"20240105009"_s), 0);
    EXPECT_EQ(chosen.CustNo, u"kept"_s);

    clsBCStudy highest;
    EXPECT_EQ(store.QueryMaxItemDelete(highest, qe::OleDate::fromDate(surveyDay)), 1);
    EXPECT_EQ(highest.InvestNo, number(3));
    EXPECT_TRUE(highest.CustNo.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());

    // A day without surveys has no highest number.
    EXPECT_EQ(store.QueryMaxItemDelete(highest, qe::OleDate::fromDate(surveyDay.addDays(1))), 2);
    // The failed look-up leaves the number from the call before it, so a caller has to check the
    // result before using it.
    EXPECT_EQ(highest.InvestNo, number(3));
    // Here an empty day is reported as an error, whereas QueryMaxItem on an empty table quietly
    // gives 0.
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(Surveys, NullColumnsReadAsEmptyValues)
{
    execute(u"alter table T_BCStudy modify F_InvestDate date null, modify F_SendQc smallint null, "
            "modify F_Suggestion text null"_s);
    execute(u"insert into T_BCStudy (F_InvestNo, F_InvestDate, F_SendQc, F_Suggestion) "
            "values (20240105001, null, null, null)"_s);
    // The record starts out filled, so a read that skipped null columns would leave the old date,
    // flag and text behind and fail the checks.
    clsBCStudy e = survey(5);
    EXPECT_EQ(store.BackEntity(e, u"20240105001"_s), 1);
    EXPECT_TRUE(e.InvestDate.isZero());
    EXPECT_EQ(e.SendQc, 0);
    EXPECT_EQ(e.Suggestion, QString());
    EXPECT_EQ(e.CustNo, QString());
    clsBCStudy latest = survey(5);
    EXPECT_EQ(store.QueryMaxItem(latest), 1);
    EXPECT_TRUE(latest.InvestDate.isZero());
    EXPECT_EQ(latest.SendQc, 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Surveys, UpdateRewritesEveryColumnAndLeavesTheDayRow)
{
    clsBCStudy e = survey(1);
    ASSERT_EQ(store.AddRecord(e, u"t_bcstudy"_s, 0), 1);
    // Number, customer and date all change. The row is found by the old number in the text
    // argument, so the record may carry a new one.
    clsBCStudy changed = survey(4, u"C7"_s);
    changed.InvestDate = qe::OleDate::fromDate(surveyDay.addDays(3));
    EXPECT_EQ(store.UpdateRecord(changed, u"20240105001"_s), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_InvestNo, F_InvestDate, F_CustNo) from T_BCStudy"_s)
                  .toString(),
              u"20240105004/2024-01-08/C7"_s);
    // The survey is now number 4, yet the day row still says 1: an update books nothing.
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());

    // The old number left the table with the first update, so this gives 2 and the first of the
    // two messages counted below.
    EXPECT_EQ(store.UpdateRecord(changed, u"20240105001"_s), 2);
    // The number is read from the text's leading digits, as a number typed into the window.
    changed.Suggestion = u"again"_s;
    EXPECT_EQ(store.UpdateRecord(changed, u"20240105004 号"_s), 1);
    EXPECT_EQ(scalar(u"select F_Suggestion from T_BCStudy"_s).toString(), u"again"_s);
    changed.Director = QString(50, u'x');
    EXPECT_EQ(store.UpdateRecord(changed, u"20240105004"_s), 2);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.texts()[1], u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(scalar(u"select F_Director from T_BCStudy"_s).toString(), u"dir"_s);
}

TEST_F(Surveys, DateIsTheServersDay)
{
    EXPECT_EQ(store.QueryDate().toDate(), scalar(u"select curdate()"_s).toDate());
    // The part after the decimal point of an OLE date is the time of day, so a whole number means
    // a date alone.
    EXPECT_EQ(store.QueryDate().days(), std::floor(store.QueryDate().days()));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Surveys, DateAfterALostConnectionIsReadOnTheConnectionOpenedAnew)
{
    qe::test::killThreadConnection();
    // Whichever of the two calls runs first meets the dead connection and has to open a new one
    // without showing a message.
    EXPECT_EQ(store.QueryDate().days(), std::floor(store.QueryDate().days()));
    EXPECT_FALSE(store.QueryDate().isZero());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Surveys, DateWithTheServerOutOfReachIsTheEmptyDate)
{
    // A named object, because a temporary would be destroyed at the end of its own statement,
    // before the date is asked for.
    const qe::test::MyIniValue absent(u"serverIP"_s, u"/nonexistent/sock"_s);
    EXPECT_TRUE(store.QueryDate().isZero());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    // The wording comes from outside the store, so the test only asks that there is some.
    EXPECT_FALSE(messages.messages()[0].text.isEmpty());
}

TEST_F(Surveys, ErrorsShowTheErrorsTextAndGiveTwo)
{
    execute(u"rename table T_BCStudy to T_BCStudyAway"_s);
    execute(u"rename table T_SItemNo to T_SItemNoAway"_s);
    clsBCStudy e = survey(1);
    clsSItemNo row;
    QList<clsBCStudy> list;
    const QDate day = surveyDay;
    // The calls run in the order written. Nothing is asserted before the tables have their names
    // back, because a fatal assertion would leave the test early and the tables renamed for the
    // tests that follow.
    const qint16 results[] = {
        store.QueryMaxItem(e),
        store.QueryMaxItemDelete(e, qe::OleDate::fromDate(day)),
        store.AddRecord(e, u"t_bcstudy"_s, 0),
        store.UpdateRecord(e, u"20240105001"_s),
        store.DeleteRecord(e, 1, u"t_bcstudy"_s),
        store.QueryAll(list),
        store.QueryAlldetaile(list, u"C1"_s),
        store.BackEntity(e, u"20240105001"_s),
        store.QueryCondition(qe::OleDate::fromDate(day), u"t_bcstudy"_s, row),
    };
    execute(u"rename table T_BCStudyAway to T_BCStudy"_s);
    execute(u"rename table T_SItemNoAway to T_SItemNo"_s);
    for (qint16 r : results)
        EXPECT_EQ(r, 2);
    // One message for each call: no error is swallowed and none is shown twice.
    ASSERT_EQ(messages.messages().size(), std::size(results));
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_TRUE(m.text.contains(u"doesn't exist"_s)) << m.text.toStdString();
    }
}

} // namespace
