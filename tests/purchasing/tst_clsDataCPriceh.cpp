/*
 * Drives the quotation header store through a quotation's life: adding, rewriting, checking,
 * approving, deleting, and the day's number counter kept beside it in T_SItemNo. Tests write
 * through the store or by SQL and read back with stored and counter, so a result is checked in the
 * tables and not just by return code. AddRecord does not move the counter; UpdateAddSitemNo has to
 * follow it, whereas DeleteRecord adjusts the counter itself. Further tests cover the month tree
 * with supplier rights, the price history entry and the change notices for orders. Today's numbers
 * come from the database server's date, so expected values must be built with day and number.
 */
#include "records/core/PurchSupplierRecords.h"
#include "stores/purchasing/clsDataCPriceh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCPriceh;
using core::clsSItemNo;
using purchstore::clsDataCPriceh;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// The server's day, days from today, as YYYYMMDD: numbers are always taken from its clock.
qint64 day(int offset = 0)
{
    // Adding 0 turns the SQL date into a plain number: 2024-03-05 becomes 20240305.
    return scalar(QStringLiteral("select (curdate() + interval %1 day) + 0").arg(offset))
        .toLongLong();
}

// Builds a quotation number as day times 1000 plus sequence: day 20240305 and sequence 2 give
// 20240305002. That is far below 2^53, so a double holds it exactly and the comparisons with
// EXPECT_EQ are sound.
double number(int seq, int offset = 0)
{
    return double(day(offset) * 1000 + seq);
}

// The quotations' counter row of a day as its sequence; 0 when the day has none.
int counter(int offset = 0)
{
    // Finds the row by the first eight digits of the number it holds, not by its date column. A
    // stored 20240305003 less 20240305000 reads as 3.
    const QVariant no = scalar(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                              "'T_CPriceh' and left(cast(F_No as char),8) = '%1'")
                                   .arg(day(offset)));
    return no.isValid() ? int(no.toLongLong() - day(offset) * 1000) : 0;
}

// A filled header with maker but without check or approval. Tests change single fields of it, so
// the values here are the baseline that the later comparisons rely on.
clsCPriceh quotation(double no)
{
    clsCPriceh q;
    q.PriceNo = no;
    q.PriceDate = OleDate::fromDate(QDate(2024, 3, 5));
    q.ProviderNo = u"P01"_s;
    q.Tabler = u"ann"_s;
    q.TablerTime = OleDate::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    q.PayDay = 30;
    q.F_Currency = u"RMB"_s;
    q.Total = 117;
    q.Comments = u"含运费"_s;
    return q;
}

// Joins the named columns of one quotation with slashes. concat_ws skips nulls together with their
// separator but keeps empty strings, so an empty column shows as two slashes in a row. The cast to
// qint64 writes the number in whole digits, where a double could come out in exponent form.
QString stored(double no, const char *columns)
{
    return scalar(QStringLiteral("select concat_ws('/', %1) from T_CPriceh where F_PriceNo = %2")
                      .arg(QLatin1StringView(columns))
                      .arg(qint64(no)))
        .toString();
}

// Fixture for the header tests; the tables it clears include those of orders and rights, since the
// store reads or writes them too.
class Quotations : public ::testing::Test {
protected:
    // The columns keep their defaults while accepting null, so inserts that leave them out still
    // get the empty date or 0 and just an explicit null stores one.
    static void SetUpTestSuite()
    {
        // Rows carried over from older data may hold nulls.
        for (const char *column :
             {"F_PriceDate datetime null default '1899-12-30'",
              "F_DueDate datetime null default '1899-12-30'",
              "F_TaxDate datetime null default '1899-12-30'", "F_Flags smallint null default 0",
              "F_PayDay smallint null default 0", "F_PayMonth smallint null default 0"})
            execute(
                QStringLiteral("alter table T_CPriceh modify %1").arg(QLatin1StringView(column)));
        execute(u"alter table T_BOrderi modify F_OutQty double null"_s);
    }
    void SetUp() override
    {
        qe::test::clearTables({"T_CPriceh", "T_SItemNo", "t_dataright", "T_CItemPrice", "T_BOrderi",
                               "T_POrder", "T_BOrdChange"});
    }

    clsDataCPriceh store;
    qe::test::MessageRecorder messages;

    // Adds a record made on the spot (the store takes its record by reference).
    qint16 add(clsCPriceh record) { return store.AddRecord(record); }
};

TEST_F(Quotations, AddReadAndRewriteKeepNumberMakerCheckApprovalAndTransfer)
{
    // Checker, approver and flag are set on purpose: a new quotation must not arrive checked or
    // approved. The stored text shows "///0", that is two empty names and flag 0.
    clsCPriceh q = quotation(20240305001);
    q.Checker = u"x"_s;
    q.Approve = u"y"_s;
    q.Flags = 1;
    EXPECT_EQ(store.AddRecord(q), 1);
    EXPECT_EQ(stored(20240305001, "F_ProviderNo, F_Tabler, F_TablerTime, F_Checker, F_Approve, "
                                  "F_Flags, F_PayDay, F_Currency, F_Comments"),
              u"P01/ann/2024-03-05 09:30:00///0/30/RMB/含运费"_s);

    clsCPriceh other = quotation(20240305001);
    other.ProviderNo = u"P02"_s;
    // 2 reports that the number exists; the first supplier P01 must survive the refused add.
    EXPECT_EQ(store.AddRecord(other), 2);
    EXPECT_EQ(stored(20240305001, "F_ProviderNo"), u"P01"_s);

    // Check, approval and flag are put in by SQL, because neither AddRecord nor UpdateRecord takes
    // them from the record.
    execute(u"update T_CPriceh set F_Checker = 'chk', F_Approve = 'boss', F_Flags = 1"_s);
    clsCPriceh changed = quotation(20240305001);
    // The record tries to change each protected field along with supplier and total. Just P09 and
    // 90 may reach the row; date, maker, maker's time, check, approval and flag stay as stored.
    changed.PriceDate = OleDate::fromDate(QDate(2030, 1, 1));
    changed.Tabler = u"eve"_s;
    changed.TablerTime = OleDate();
    changed.Checker = changed.Approve = QString();
    changed.Flags = 0;
    changed.ProviderNo = u"P09"_s;
    changed.Total = 90;
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    EXPECT_EQ(stored(20240305001, "F_ProviderNo, F_Total, date(F_PriceDate), F_Tabler, "
                                  "F_TablerTime, F_Checker, F_Approve, F_Flags"),
              u"P09/90/2024-03-05/ann/2024-03-05 09:30:00/chk/boss/1"_s);

    clsCPriceh read;
    read.PriceNo = 20240305001;
    // A marker date: QueryRecord does not fill the maker's time, so the caller's 2001-01-01 must
    // still be there afterwards.
    read.TablerTime = OleDate::fromDate(QDate(2001, 1, 1));
    EXPECT_EQ(store.QueryRecord(read), 1);
    EXPECT_EQ(read.ProviderNo, u"P09"_s);
    EXPECT_EQ(read.Tabler, u"ann"_s);
    EXPECT_EQ(read.Checker, u"chk"_s);
    EXPECT_EQ(read.Flags, 1);
    EXPECT_EQ(read.PriceDate.toText(), u"2024-03-05"_s);
    EXPECT_EQ(read.TablerTime.toText(), u"2001-01-01"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Quotations, NullColumnsReadAsEmptyValues)
{
    execute(u"insert into T_CPriceh (F_PriceNo, F_PriceDate, F_DueDate, F_TaxDate, F_Flags, "
            "F_PayDay, F_PayMonth) values (20240305002, null, null, null, null, null, null)"_s);
    // Starts from a filled record, so the checks prove that nulls overwrite old values: PayDay
    // goes from 30 to 0. ApproveTime is a marker again, as it is not filled by the read.
    clsCPriceh read = quotation(20240305002);
    read.ApproveTime = OleDate::fromDate(QDate(2001, 1, 1));
    ASSERT_EQ(store.QueryRecord(read), 1);
    EXPECT_EQ(read.PriceDate, OleDate());
    EXPECT_EQ(read.DueDate, OleDate());
    EXPECT_EQ(read.TaxDate, OleDate());
    EXPECT_EQ(read.Flags, 0);
    EXPECT_EQ(read.PayDay, 0);
    EXPECT_EQ(read.PayMonth, 0);
    EXPECT_EQ(read.ApproveTime.toText(), u"2001-01-01"_s);
}

TEST_F(Quotations, MissingQuotationGivesNotFoundCodes)
{
    clsCPriceh missing = quotation(20240305009);
    EXPECT_EQ(store.QueryRecord(missing), 0);
    // A failed look-up leaves the caller's record untouched.
    EXPECT_EQ(missing.ProviderNo, u"P01"_s);
    EXPECT_EQ(store.UpdateRecord(missing), 0);
    EXPECT_EQ(store.UpdateChecke(20240305009, u"chk"_s), 0);
    EXPECT_EQ(store.UpdateApprove(20240305009, u"boss"_s), 0);
    EXPECT_EQ(store.DeleteRecord(missing), 0);
    // The exception among these calls: setting the flag reports 1 even when no row matched, so its
    // result does not prove that the quotation exists.
    EXPECT_EQ(store.UpdateFlags(20240305009), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_CPriceh"_s).toInt(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Quotations, CheckAndApprovalStampServerTimeAndWithdrawToEmptyDate)
{
    ASSERT_EQ(add(quotation(20240305001)), 1);
    // Check and approval follow the same rules, so one loop runs both through a member function
    // pointer with the columns each one stamps.
    struct Case {
        qint16 (clsDataCPriceh::*stamp)(double, const QString &);
        const char *user;
        const char *time;
    };
    for (const Case &c : {Case{&clsDataCPriceh::UpdateChecke, "F_Checker", "F_CheckerTime"},
                          Case{&clsDataCPriceh::UpdateApprove, "F_Approve", "F_ApproveTime"}}) {
        SCOPED_TRACE(c.user);
        EXPECT_EQ((store.*c.stamp)(20240305001, u"boss"_s), 1);
        EXPECT_EQ(stored(20240305001, c.user), u"boss"_s);
        // The time comes from the server's clock, so it is compared there with now(); up to a
        // minute of difference leaves room for a slow run.
        EXPECT_EQ(scalar(QStringLiteral("select abs(timestampdiff(second, %1, now())) < 60 "
                                        "from T_CPriceh")
                             .arg(QLatin1StringView(c.time)))
                      .toInt(),
                  1);
        // An empty user name withdraws the stamp: the name is cleared and the time goes back to
        // the empty date. The literal '|' between the columns makes the empty name visible as the
        // leading slash. The temporary byte array lives until the end of the full expression, so
        // the pointer is valid while stored runs.
        EXPECT_EQ((store.*c.stamp)(20240305001, QString()), 1);
        EXPECT_EQ(stored(20240305001, QStringLiteral("%1, '|', %2")
                                          .arg(QLatin1StringView(c.user), QLatin1StringView(c.time))
                                          .toLatin1()
                                          .constData()),
                  u"/|/1899-12-30 00:00:00"_s);
    }
    EXPECT_EQ(store.UpdateFlags(20240305001), 1);
    EXPECT_EQ(stored(20240305001, "F_Flags"), u"1"_s);
}

TEST_F(Quotations, TooLongValueGivesLengthMessageAndErrorCode)
{
    clsCPriceh q = quotation(20240305001);
    // 300 characters are more than the column takes, so the server refuses the write.
    q.Comments = QString(300, u'x');
    // The error codes differ: a failed add gives 0, a failed rewrite 2. The valid add in between
    // is needed so that the rewrite finds its row and gets as far as the length error.
    EXPECT_EQ(store.AddRecord(q), 0);
    ASSERT_EQ(add(quotation(20240305001)), 1);
    EXPECT_EQ(store.UpdateRecord(q), 2);
    ASSERT_EQ(messages.messages().size(), 2);
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.text, u"你输入的内容超过了允许长度，请检查"_s);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
    }
    EXPECT_EQ(stored(20240305001, "F_Comments"), u"含运费"_s);
}

TEST_F(Quotations, CheckerAndReadErrorsShowStopIcon)
{
    // Renaming the table makes each statement fail. The calls below stand in the order of the
    // expected icons: two with the stop icon, then three with the information icon.
    execute(u"alter table T_CPriceh rename to T_CPriceh_away"_s);
    clsCPriceh q = quotation(20240305001);
    EXPECT_EQ(store.UpdateChecke(20240305001, u"chk"_s), 2);
    EXPECT_EQ(store.QueryRecord(q), 2);
    EXPECT_EQ(store.UpdateApprove(20240305001, u"boss"_s), 2);
    EXPECT_EQ(store.UpdateFlags(20240305001), 0);
    // The same 0 as for a missing quotation; a caller can tell a failure from "not found" just by
    // the message.
    EXPECT_EQ(store.DeleteRecord(q), 0);
    // The table comes back before the ASSERT, which would otherwise leave the test with it still
    // renamed.
    execute(u"alter table T_CPriceh_away rename to T_CPriceh"_s);
    const QList<qe::ui::Icon> icons{qe::ui::Icon::Critical, qe::ui::Icon::Critical,
                                    qe::ui::Icon::Information, qe::ui::Icon::Information,
                                    qe::ui::Icon::Information};
    ASSERT_EQ(messages.messages().size(), icons.size());
    for (int i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(messages.messages()[i].icon, icons[i]) << i;
        EXPECT_EQ(messages.messages()[i].title, u"Quennick软件"_s);
    }
}

TEST_F(Quotations, MonthTreeHonoursSupplierRights)
{
    QList<clsCPriceh> months;
    // No quotations gives an empty tree, and 0 is the normal result here, not a "not found".
    EXPECT_EQ(store.QueryMonthDate(months, u"ann"_s), 0);
    EXPECT_TRUE(months.isEmpty());
    // Fifteen months of quotations, alternately of suppliers P01 and P02.
    for (int m = 0; m < 15; ++m)
        execute(QStringLiteral("insert into T_CPriceh (F_PriceNo, F_PriceDate, F_ProviderNo) "
                               "values (%1, '%2', 'P0%3')")
                    .arg(20230101001 + m)
                    .arg(QDate(2023, 1, 20).addMonths(m).toString(u"yyyy-MM-dd"_s))
                    .arg(1 + m % 2));
    // The list already holds one record, so 13 means 12 months appended: of the fifteen from
    // January 2023 to March 2024 the newest twelve come, newest first, ending at April 2023.
    months.append(clsCPriceh());
    EXPECT_EQ(store.QueryMonthDate(months, u"ann"_s), 0);
    ASSERT_EQ(months.size(), 13);
    EXPECT_EQ(months[1].PriceDate.toText(), u"2024-03-01"_s);
    EXPECT_EQ(months.last().PriceDate.toText(), u"2023-04-01"_s);
    // A month entry is not a quotation: it has no number, and its date is the first of the month
    // although the rows are dated the 20th.
    EXPECT_EQ(months[1].PriceNo, 0);

    // Customer rights never restrict; supplier rights do.
    execute(u"insert into t_dataright (F_UserID, F_ModuleID, F_RightID) values "
            "('bob', 'C', 'P01'), ('bob', 'S', 'P02'), ('eve', 'S', 'P99')"_s);
    // bob may see P02, whose rows are the odd steps of the loop: 1, 3 and so on to 13 make 7
    // months, the newest February 2024. ann has no rights rows and is not restricted; eve's one
    // right names a supplier without quotations, so she sees nothing.
    QList<clsCPriceh> bobs;
    EXPECT_EQ(store.QueryMonthDate(bobs, u"bob"_s), 0);
    ASSERT_EQ(bobs.size(), 7);
    EXPECT_EQ(bobs.first().PriceDate.toText(), u"2024-02-01"_s);
    QList<clsCPriceh> eves;
    EXPECT_EQ(store.QueryMonthDate(eves, u"eve"_s), 0);
    EXPECT_TRUE(eves.isEmpty());

    QList<clsCPriceh> ofMonth;
    // June is step 5 of the loop, so its number ends in 006. Unlike the month tree, this query
    // returns the real date and number.
    EXPECT_EQ(store.QueryUpNo(ofMonth, u"2023-06"_s, u"ann"_s), 0);
    ASSERT_EQ(ofMonth.size(), 1);
    EXPECT_EQ(ofMonth.first().PriceNo, 20230101006);
    EXPECT_EQ(ofMonth.first().PriceDate.toText(), u"2023-06-20"_s);
    // June's quotation is of bob's supplier P02, July's of P01.
    EXPECT_EQ(store.QueryUpNo(ofMonth, u"2023-06"_s, u"bob"_s), 0);
    EXPECT_EQ(store.QueryUpNo(ofMonth, u"2023-07"_s, u"bob"_s), 0);
    ASSERT_EQ(ofMonth.size(), 2);
    EXPECT_EQ(ofMonth[1].PriceNo, 20230101006);
    // A month without quotations adds nothing and still returns 0, so the list's size has to be
    // checked.
    EXPECT_EQ(store.QueryUpNo(ofMonth, u"2025-01"_s, u"ann"_s), 0);
    EXPECT_EQ(ofMonth.size(), 2);
}

TEST_F(Quotations, NumberingOfTheDay)
{
    clsSItemNo proposal;
    store.QueryChkitemiNo(proposal);
    // QueryTF is asked right after the proposal: 1 when no quotation is stored yet, 2 once there
    // are some.
    EXPECT_EQ(store.QueryTF(), 1);
    EXPECT_EQ(proposal.TableName, u"T_CPriceh"_s);
    EXPECT_EQ(proposal.No, number(1));
    EXPECT_EQ(proposal.FnDate.toText(),
              scalar(u"select curdate()"_s).toDate().toString(Qt::ISODate));

    ASSERT_EQ(add(quotation(number(1))), 1);
    // The add and the counter are separate steps; the first call makes the day's row at 001, later
    // ones add one.
    store.UpdateAddSitemNo();
    EXPECT_EQ(counter(), 1);
    clsSItemNo second;
    store.QueryChkitemiNo(second);
    EXPECT_EQ(store.QueryTF(), 2);
    // The proposal stays at the day's first number although that number is taken; QueryTF's 2 is
    // what tells the caller so.
    EXPECT_EQ(second.No, number(1));
    ASSERT_EQ(add(quotation(number(2))), 1);
    store.UpdateAddSitemNo();
    ASSERT_EQ(add(quotation(number(3))), 1);
    store.UpdateAddSitemNo();
    EXPECT_EQ(counter(), 3);

    // Deleting a quotation that is not the counter value leaves the counter alone; deleting
    // the newest gives its number back.
    clsCPriceh q = quotation(number(2));
    EXPECT_EQ(store.DeleteRecord(q), 1);
    EXPECT_EQ(counter(), 3);
    q.PriceNo = number(3);
    EXPECT_EQ(store.DeleteRecord(q), 1);
    // The counter drops from 3 to 1, not to 2, because 002 was deleted before: it follows the
    // highest number still stored.
    EXPECT_EQ(counter(), 1);
    q.PriceNo = number(1);
    EXPECT_EQ(store.DeleteRecord(q), 1);
    // With the day's last quotation gone counter reads 0, so the next add starts again at 001.
    EXPECT_EQ(counter(), 0);
    ASSERT_EQ(add(quotation(number(1))), 1);
    store.UpdateAddSitemNo();
    EXPECT_EQ(counter(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Quotations, CounterOutOfStepGivesTheDaysFirstNumberAndStaysOutOfStep)
{
    // Adding without UpdateAddSitemNo leaves the quotations stored and the counter missing, which
    // is the state this test starts from.
    ASSERT_EQ(add(quotation(number(1))), 1);
    ASSERT_EQ(add(quotation(number(2))), 1);
    clsSItemNo proposal;
    store.QueryChkitemiNo(proposal);
    EXPECT_EQ(proposal.No, number(1)); // the window proposes 002, which its save re-takes
    EXPECT_EQ(store.QueryTF(), 2);
    // The add the save re-took as 003 makes the missing counter at the day's first number,
    // and the next advances it by one only, whatever the numbers stored.
    ASSERT_EQ(add(quotation(number(3))), 1);
    store.UpdateAddSitemNo();
    EXPECT_EQ(counter(), 1);
    ASSERT_EQ(add(quotation(number(4))), 1);
    store.UpdateAddSitemNo();
    EXPECT_EQ(counter(), 2);
    store.QueryChkitemiNo(proposal);
    EXPECT_EQ(proposal.No, number(1));
}

TEST_F(Quotations, DeletingAnEarlierDaysNewestRepairsThatDayOnly)
{
    // Two quotations three days back and one today, with counter rows for both days written by
    // SQL, since UpdateAddSitemNo works on the current day.
    for (int seq : {1, 2})
        ASSERT_EQ(add(quotation(number(seq, -3))), 1);
    ASSERT_EQ(add(quotation(number(1))), 1);
    execute(QStringLiteral("insert into T_SItemNo values ('T_CPriceh', %1, curdate() - interval 3 "
                           "day), ('T_CPriceh', %2, curdate())")
                .arg(qint64(number(2, -3)))
                .arg(qint64(number(1))));
    clsCPriceh q = quotation(number(2, -3));
    EXPECT_EQ(store.DeleteRecord(q), 1);
    // The earlier day falls from 2 to 1. Today's counter also reads 1, but it must have been left
    // alone, as its day was not the deleted quotation's.
    EXPECT_EQ(counter(-3), 1);
    EXPECT_EQ(counter(), 1);
}

TEST_F(Quotations, DeletingTheDaysTwoNewestAtOnceLeavesTheCounterAtTheHighestRemaining)
{
    // Another workstation deletes one of the two, the day's counter rows locked and set as its
    // delete leaves them, and commits while this one deletes the other.
    const QString dayRow = u"F_TableName = 'T_CPriceh' and F_FnDate = curdate()"_s;
    // Deleting 2 while 3 goes: a counter read too early would show 3, look unrelated to 2 and be
    // left pointing at a deleted number. Deleting 3 while 2 goes: the highest remaining must be
    // looked up after the other commit, or it would come out as 2. Both orders have to end at 1.
    for (const auto &[here, there] : {std::pair{2, 3}, std::pair{3, 2}}) {
        SCOPED_TRACE(testing::Message() << "here " << here << ", there " << there);
        // Called by hand to empty the tables again, because the framework runs it once per test
        // and not once per pair.
        SetUp();
        for (int seq : {1, 2, 3}) {
            ASSERT_EQ(add(quotation(number(seq))), 1);
            store.UpdateAddSitemNo();
        }
        // The locking select comes first, so the other connection holds the day's counter row
        // before it deletes its quotation.
        QStringList other{u"select F_No from T_SItemNo where %1 for update"_s.arg(dayRow),
                          u"delete from T_CPriceh where F_PriceNo = %1"_s.arg(qint64(number(there)))};
        // Quotation 3 is the one the counter stands at, so its delete also sets the counter back
        // to 2; deleting 2 would leave the counter as it is.
        if (there == 3)
            other << u"update T_SItemNo set F_No = %1 where %2"_s.arg(qint64(number(2))).arg(dayRow);
        clsCPriceh q = quotation(number(here));
        qe::test::whileAnotherCommits(other, [&] { EXPECT_EQ(store.DeleteRecord(q), 1); });
        EXPECT_EQ(scalar(u"select count(*) from T_CPriceh"_s).toInt(), 1);
        EXPECT_EQ(counter(), 1);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Quotations, NumberTakenSinceTheLookUpReadsAsExisting)
{
    // Another workstation saves the number between look-up and insert: the key refuses it.
    clsCPriceh q = quotation(20240305001);
    q.Tabler = u"late"_s;
    // The rival row appears after AddRecord has found the number free, so the insert runs into the
    // key. The result must be the same silent 2 as for a number found by the look-up, and the
    // first row must stay.
    EXPECT_EQ(qe::test::addWhileTaken(u"insert into T_CPriceh (F_PriceNo, F_Tabler) "
                                      "values (20240305001, 'first')"_s,
                                      [&] { return store.AddRecord(q); }),
              2);
    EXPECT_EQ(scalar(u"select group_concat(F_Tabler) from T_CPriceh"_s).toString(), u"first"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Quotations, ApprovedLinesEnterThePriceHistoryOnce)
{
    core::clsCPricei line;
    line.ItemNo = u"A1"_s;
    line.CurrencyID = u"USD"_s;
    line.Price = 2.5;
    line.StartDate = OleDate::fromDate(QDate(2024, 1, 1));
    line.Account1 = 10;
    line.Account2 = 100;
    line.DisCount = 5;
    line.Remark = u"not copied"_s;
    EXPECT_EQ(store.AddCItemPrice(line, 20240305001, u"P01"_s), 1);
    line.Price = 3;
    line.Account1 = 101;
    // A second entry of the same line for the same quotation and supplier is refused even though
    // price and band differ; another supplier gets its own row.
    EXPECT_EQ(store.AddCItemPrice(line, 20240305001, u"P01"_s), 0);
    EXPECT_EQ(store.AddCItemPrice(line, 20240305001, u"P02"_s), 1);
    // The history keeps the first entry, 2.5 with band 10 to 100. The line's end date was not set
    // and is stored as the empty date.
    EXPECT_EQ(scalar(u"select concat_ws('/', F_CurrencyID, F_Price, F_StartDate, F_EndDate, "
                     "F_Account1, F_Account2) from T_CItemPrice where F_ProviderNo = 'P01'"_s)
                  .toString(),
              u"USD/2.5/2024-01-01/1899-12-30/10/100"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Quotations, ChangeNoticeQueries)
{
    EXPECT_EQ(store.QueryQty(), 2);
    execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_OutQty) values "
            "(1, '1', 501, 0), (1, '2', 502, 40)"_s);
    execute(u"insert into T_BOrdChange (F_UpNo, F_ProdNo, F_NewQty) values (1, 501, 0)"_s);
    // Batch 501 has 0 delivered and a new quantity of 0, and that does not change the answer from
    // 2. Batch 502 with 40 on both sides turns it to 1.
    EXPECT_EQ(store.QueryQty(), 2);
    execute(u"insert into T_BOrdChange (F_UpNo, F_ProdNo, F_NewQty) values (2, 502, 40)"_s);
    EXPECT_EQ(store.QueryQty(), 1);

    EXPECT_EQ(store.QueryNewQty(502), 40);
    // An unknown batch gives 0 without a message.
    EXPECT_EQ(store.QueryNewQty(999), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
    // Just the order line is set to null while the notice keeps its 40. The result still falls to
    // 0, so the quantity is read from F_OutQty, and the null is reported to the user, unlike an
    // unknown batch.
    execute(u"update T_BOrderi set F_OutQty = null where F_ProdNo = 502"_s);
    EXPECT_EQ(store.QueryNewQty(502), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
}

TEST_F(Quotations, ApplyingAChangeNoticeRewritesTheBatchAlike)
{
    core::clsBOrdChange notice;
    notice.UpNo = 7;
    notice.ProdNo = 12345; // not read: the batch is the argument
    notice.NewQty = 80;
    notice.NewDate = OleDate::fromDate(QDate(2024, 6, 1));
    // Two order lines share batch 501 and must change alike; the line of batch 502 is there to
    // show that others stay as they are.
    execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_OrdQty, F_OutQty) values "
            "(1, '1', 501, 100, 5), (1, '2', 501, 100, 0), (1, '3', 502, 100, 0)"_s);
    execute(u"insert into T_BOrdChange (F_UpNo, F_ProdNo, F_NewQty) values (7, 501, 80)"_s);

    // No order requirement: refused, nothing written.
    EXPECT_EQ(store.UpdateBOrderiRecord(notice, 501, u"boss"_s, 3, 0), 2);
    EXPECT_EQ(scalar(u"select sum(F_OrdQty) from T_BOrderi where F_ProdNo = 501"_s).toInt(), 200);
    EXPECT_EQ(store.UpdateBOrderiRecord(notice, 999, u"boss"_s, 3, 0), 2);

    execute(u"insert into T_POrder (F_ProdNo, F_OrdQty) values (501, 100)"_s);
    // The fourth argument becomes the status of the lines and of the requirement; the third is
    // stored as the notice's approver.
    EXPECT_EQ(store.UpdateBOrderiRecord(notice, 501, u"boss"_s, 3, 0), 1);
    // Both lines of 501 take 80, the new date, flag 1 and status 3, but keep their own delivered
    // quantities 5 and 0.
    EXPECT_EQ(scalar(u"select group_concat(concat_ws('/', F_OrdQty, date(F_DeliverDate), F_Flags, "
                     "F_Status, F_OutQty) order by F_No separator '|') from T_BOrderi"_s)
                  .toString(),
              u"80/2024-06-01/1/3/5|80/2024-06-01/1/3/0|100/1899-12-30/0/0/0"_s);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_OrdQty, date(F_DeliverDate), F_Status) "
                     "from T_POrder"_s)
                  .toString(),
              u"80/2024-06-01/3"_s);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_Flags, F_Approve, "
                     "abs(timestampdiff(second, F_ApproveTime, now())) < 60) from T_BOrdChange"_s)
                  .toString(),
              u"1/boss/1"_s);

    // No notice of that number: the order still changes.
    notice.UpNo = 8;
    notice.NewQty = 60;
    EXPECT_EQ(store.UpdateBOrderiRecord(notice, 501, u"eve"_s, 1, 0), 1);
    EXPECT_EQ(scalar(u"select F_OrdQty from T_POrder"_s).toInt(), 60);
    EXPECT_EQ(scalar(u"select F_Approve from T_BOrdChange"_s).toString(), u"boss"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
