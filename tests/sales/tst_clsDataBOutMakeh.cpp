/*
 * Drives the store of outsourcing order headers against a real database and checks its return
 * codes, the rows it leaves behind and the messages it shows. Order numbers are built from a date
 * plus a three-digit sequence, and T_SItemNo keeps one counter row per day, which adding and
 * deleting orders must keep in step with T_BOutMakeh. The fixture empties the tables before a
 * test, the store under test then writes or reads, and raw SQL through execute and scalar arranges
 * states and inspects results without going through the store. Return codes differ from method to
 * method: 0 may mean a duplicate, nothing found or a failed statement, so the tests also look at
 * the recorded messages.
 */
#include "stores/sales/clsDataBOutMakeh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBOutMakeh;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

const QString tooLong = u"你输入的内容超过了允许长度，请检查"_s;
const QString counter = u"t_boutmakeh"_s;

// Builds a header whose date agrees with its number: 20240305002 gives the digits "20240305",
// hence 2024-03-05. The cast to qint64 matters, because QString::number on a double of this size
// would give exponent notation and the first eight characters would be no date.
clsBOutMakeh order(double no, const QString &provider = u"S1"_s)
{
    clsBOutMakeh h;
    h.OrderOutNo = no;
    const QString digits = QString::number(qint64(no));
    h.OrderOutDate = qe::OleDate::fromDate(QDate::fromString(digits.left(8), u"yyyyMMdd"_s));
    h.ProviderNo = provider;
    h.ProviderName = u"Smith"_s;
    h.Tabler = u"ann"_s;
    h.Total = 12.5;
    return h;
}

// The day row of the counter for the day, as "F_No" or "" when there is none.
QString dayRow(const char *day)
{
    // With no matching row the result converts to an empty string, which compares equal to
    // QString() in the tests.
    return scalar(
               u"select F_No from T_SItemNo where F_TableName = 't_boutmakeh' and F_FnDate = '%1'"_s
                   .arg(QLatin1StringView(day)))
        .toString();
}

class OutsourcingOrders : public ::testing::Test {
protected:
    // Also called by hand inside a test that needs empty tables for several cases. It does not
    // touch the message recorder, so messages pile up over such a loop.
    void SetUp() override
    {
        qe::test::clearTables({"T_BOutMakeh", "T_SItemNo", "t_dataright", "T_CProvider"});
    }

    // Adds an order that is expected to succeed. With istatus 0 a missing day row is created, with
    // 1 an existing row is updated but a missing one is not made. A failed ASSERT here leaves just
    // this helper, so the calling test runs on.
    void add(double no, qint16 istatus = 1, const QString &provider = u"S1"_s)
    {
        clsBOutMakeh h = order(no, provider);
        ASSERT_EQ(store.AddRecord(h, counter, istatus), 1);
    }

    salesstore::clsDataBOutMakeh store;
    qe::test::MessageRecorder messages;
};

TEST_F(OutsourcingOrders, AddBooksTheDayRowOfTheOrderDate)
{
    add(20240305002, 1); // no day row yet: none is made
    EXPECT_EQ(dayRow("2024-03-05"), QString());
    // Status 0 creates the row that status 1 did not, and the next call shows that status 1 does
    // move a row once it exists.
    add(20240305003, 0);
    EXPECT_EQ(dayRow("2024-03-05"), u"20240305003"_s);
    add(20240305004, 1);
    EXPECT_EQ(dayRow("2024-03-05"), u"20240305004"_s);
    // A day row another workstation made meanwhile takes the number, as a row made would,
    // also one below what it held.
    add(20240305001, 0);
    EXPECT_EQ(dayRow("2024-03-05"), u"20240305001"_s);

    // The number is already in use, under supplier S1. The counter is first moved to ...009, a
    // value no add produced, so a refused insert that still wrote the counter would show up as
    // ...003.
    clsBOutMakeh taken = order(20240305003, u"S9"_s);
    execute(u"update T_SItemNo set F_No = 20240305009"_s);
    EXPECT_EQ(store.AddRecord(taken, counter, 1), 0);
    EXPECT_EQ(dayRow("2024-03-05"), u"20240305009"_s);
    EXPECT_EQ(scalar(u"select F_ProviderNo from T_BOutMakeh where F_OrderOutNo = 20240305003"_s)
                  .toString(),
              u"S1"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OutsourcingOrders, NewOrderIsStampedByTheServerAndNotYetChecked)
{
    // The record comes with a time, checker, approval and transfer flag already filled. AddRecord
    // must not store these: a new order starts unchecked, unapproved and untransferred, with the
    // database clock as its time.
    clsBOutMakeh h = order(20240305001);
    h.TableTime = qe::OleDate::fromDate(QDate(2000, 1, 1));
    h.Checker = u"x"_s;
    h.Approve = u"y"_s;
    h.Flags = 1;
    ASSERT_EQ(store.AddRecord(h, counter, 0), 1);
    // Compared on the server with its own now(), so a clock difference between client and server
    // does not matter; five seconds allow for a slow run.
    EXPECT_LE(
        scalar(u"select abs(timestampdiff(second, F_Tabletime, now())) from T_BOutMakeh"_s).toInt(),
        5);
    clsBOutMakeh read;
    read.OrderOutNo = 20240305001;
    ASSERT_EQ(store.QueryChkItem(read), 1);
    EXPECT_EQ(read.Checker, QString());
    EXPECT_EQ(read.Approve, QString());
    EXPECT_EQ(read.Flags, 0);
    EXPECT_EQ(read.Tabler, u"ann"_s);
    EXPECT_EQ(read.Total, 12.5);
    // Status 2 stands for an order whose transfer flag is not set.
    EXPECT_EQ(store.QueryStatus(read), 2);
}

TEST_F(OutsourcingOrders, TooLongValueWritesNeitherHeaderNorCounter)
{
    clsBOutMakeh h = order(20240305001);
    // Longer than the column takes, so the insert fails. Status 0 would have created a day row,
    // which makes its absence below a proof that the counter was left alone too.
    h.Comments = QString(500, u'c');
    EXPECT_EQ(store.AddRecord(h, counter, 0), 2);
    EXPECT_EQ(messages.texts(), QStringList{tooLong});
    EXPECT_EQ(scalar(u"select count(*) from T_BOutMakeh"_s).toInt(), 0);
    EXPECT_EQ(dayRow("2024-03-05"), QString());
}

// The last argument of UpdateRecord picks which columns are written: 1 rewrites the order but
// leaves out who made it and when, its check and its flag, while 2, 3 and 4 deal with check,
// approval and transfer flag. The second argument is the stored number to look for; the record may
// carry a new one.
TEST_F(OutsourcingOrders, UpdateModes)
{
    add(20240305001, 0);
    // Puts both times far in the past, so that a later stamp by the server can be told from the
    // value stored before.
    execute(u"update T_BOutMakeh set F_CheckerTime = '2000-01-01', F_ApproveTime = '2000-01-01'"_s);
    const QString kept =
        scalar(u"select concat_ws('/', F_Tabler, F_Tabletime) from T_BOutMakeh"_s).toString();

    clsBOutMakeh changed = order(20240305007, u"S2"_s);
    changed.Tabler = u"eve"_s;
    changed.Checker = u"chk"_s;
    changed.Approve = u"boss"_s;
    changed.Flags = 1;
    // Modes outside 1 to 4 report success without writing, as the unchanged supplier S1 shows.
    for (qint16 mode : {0, 5})
        EXPECT_EQ(store.UpdateRecord(changed, u"20240305001"_s, mode), 1);
    EXPECT_EQ(scalar(u"select F_ProviderNo from T_BOutMakeh"_s).toString(), u"S1"_s);
    EXPECT_EQ(store.UpdateRecord(changed, u"20240305001"_s, 1), 1);
    // Mode 1 renumbers the order and changes its supplier, but the checker "chk" and flag 1 of the
    // record are not stored. concat_ws skips nulls, so the doubled slash also shows that F_Checker
    // is an empty string and not null.
    EXPECT_EQ(scalar(u"select concat_ws('/', F_OrderOutNo, F_ProviderNo, F_Checker, F_Flags) "
                     "from T_BOutMakeh"_s)
                  .toString(),
              u"20240305007/S2//0"_s);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_Tabler, F_Tabletime) from T_BOutMakeh"_s).toString(),
              kept);
    // The order was renumbered to ...007, so the old number matches no row and mode 1 answers 0.
    EXPECT_EQ(store.UpdateRecord(changed, u"20240305001"_s, 1), 0);

    // Unlike mode 1, these modes answer 1 even when the order does not exist. Their order counts
    // on the existing one: the approval has to be stored before mode 4 runs, which otherwise
    // refuses with 3.
    for (qint16 mode : {2, 3, 4}) {
        EXPECT_EQ(store.UpdateRecord(changed, u"20240305001"_s, mode), 1); // no such order
        EXPECT_EQ(store.UpdateRecord(changed, u"20240305007"_s, mode), 1);
    }
    EXPECT_EQ(scalar(u"select concat_ws('/', F_Checker, F_Approve, F_Flags) from T_BOutMakeh"_s)
                  .toString(),
              u"chk/boss/1"_s);
    EXPECT_EQ(store.QueryStatus(changed), 1);
    // Mode 2 with an empty checker takes the check back and still succeeds.
    changed.Checker.clear();
    EXPECT_EQ(store.UpdateRecord(changed, u"20240305007"_s, 2), 1);
    // The ones are the results of the two comparisons: both times, set to 2000 earlier, now lie
    // within five seconds of the server clock. concat gives null if a part is null, so neither
    // time may be null either.
    EXPECT_EQ(scalar(u"select concat(F_Checker, '/', "
                     "abs(timestampdiff(second, F_CheckerTime, now())) <= 5, '/', "
                     "abs(timestampdiff(second, F_ApproveTime, now())) <= 5) from T_BOutMakeh"_s)
                  .toString(),
              u"/1/1"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The transfer flag is set only on an approved order not transferred yet, as the order stands
// when the flag is written: a second transfer would book the order's batches twice.
TEST_F(OutsourcingOrders, TheTransferFlagRefusesAnOrderTransferredOrNotApproved)
{
    const struct {
        const char *what;
        const char *approve; // F_Approve as stored
        int flags;
        qint16 result;
        const char *after; // F_Flags afterwards
    } cases[] = {
        {"approved", "boss", 0, 1, "1"},
        {"transferred already", "boss", 1, 2, "1"},
        {"not approved, or its approval withdrawn", "", 0, 3, "0"},
    };
    for (const auto &c : cases) {
        // The cases share one fixture object, so the tables are emptied by hand; otherwise the
        // second add of the same number would be refused.
        SetUp();
        add(20240305001, 0);
        execute(u"update T_BOutMakeh set F_Approve = '%1', F_Flags = %2"_s
                    .arg(QString::fromUtf8(c.approve))
                    .arg(c.flags));
        // The same record is passed in the three cases, without an approval set. The differing
        // results 1, 2 and 3 therefore have to come from the stored row, not from what the caller
        // holds.
        clsBOutMakeh transfer = order(20240305001);
        transfer.Flags = 1;
        EXPECT_EQ(store.UpdateRecord(transfer, u"20240305001"_s, 4), c.result) << c.what;
        EXPECT_EQ(scalar(u"select F_Flags from T_BOutMakeh"_s).toString(),
                  QString::fromLatin1(c.after))
            << c.what;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Deleting with status 1 sets the counter to the highest number left for that day, or removes the
// day row when none is left; status 0 leaves the counter as it is.
TEST_F(OutsourcingOrders, DeleteSetsTheDayRowBack)
{
    add(20240305001, 0);
    add(20240305002);
    add(20240305003);
    clsBOutMakeh highest;
    EXPECT_EQ(store.QueryMaxItemDelete(highest, order(20240305001).OrderOutDate), 1);
    EXPECT_EQ(highest.OrderOutNo, 20240305003);

    struct Step {
        double number;
        qint16 deleteStatus;
        qint16 result;
        QString dayRowAfter;
    } const steps[] = {
        {20240305003, 1, 1, u"20240305002"_s},
        {20240305001, 0, 1, u"20240305002"_s},
        {20240305002, 1, 2, QString()},
    };
    for (const Step &s : steps) {
        clsBOutMakeh h = order(s.number);
        EXPECT_EQ(store.DeleteRecord(h, s.deleteStatus, counter), s.result);
        EXPECT_EQ(dayRow("2024-03-05"), s.dayRowAfter);
    }
    // The 5 is a marker. On a day without orders both queries answer 0 and reset the number to 0,
    // unlike QueryMaxItem and QueryChkItem, which leave the record untouched when they find
    // nothing.
    highest.OrderOutNo = 5;
    EXPECT_EQ(store.QueryMaxItemDelete(highest, order(20240305001).OrderOutDate), 0);
    EXPECT_EQ(highest.OrderOutNo, 0);
    highest.OrderOutNo = 5;
    EXPECT_EQ(store.QueryOrderoutNo(highest, order(20240305001).OrderOutDate), 0);
    EXPECT_EQ(highest.OrderOutNo, 0);
}

TEST_F(OutsourcingOrders, StatusSupplierNameAndServerTime)
{
    // Lets the flag be null, so that reading such a row can be tested.
    execute(u"alter table T_BOutMakeh modify F_Flags smallint null"_s);
    add(20240305001, 1, u"S1"_s);
    add(20240305002, 1, u"S2"_s);
    add(20240305003, 1, u"S3"_s);
    execute(u"update T_BOutMakeh set F_Flags = case F_OrderOutNo when 20240305001 then 1 "
            "when 20240305002 then null else 0 end"_s);
    // Flag 1 gives status 1. A null flag, flag 0 and an order that does not exist (...009) give 2,
    // so the status alone does not tell whether the order is there.
    const std::pair<double, qint16> statuses[] = {
        {20240305001, 1}, {20240305002, 2}, {20240305003, 2}, {20240305009, 2}};
    for (const auto &[no, status] : statuses) {
        clsBOutMakeh h;
        h.OrderOutNo = no;
        EXPECT_EQ(store.QueryStatus(h), status) << qint64(no);
    }
    // Two suppliers share the name "Twin". Orders of both must match, which would fail if the name
    // were first resolved to a single supplier number. The headers themselves hold the name
    // "Smith", so the comparison goes by the supplier table.
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name) values "
            "('S1', 'Twin'), ('S2', 'Twin'), ('S3', 'Other')"_s);
    EXPECT_EQ(store.ChkNoByProviderName(20240305001, u"Twin"_s), 1);
    EXPECT_EQ(store.ChkNoByProviderName(20240305002, u"Twin"_s), 1);
    EXPECT_EQ(store.ChkNoByProviderName(20240305003, u"Twin"_s), 0);
    EXPECT_EQ(store.ChkNoByProviderName(20240305009, u"Other"_s), 0);

    const qint64 drift =
        store.QueryDateTime().toDateTime().secsTo(scalar(u"select now()"_s).toDateTime());
    EXPECT_LE(std::abs(drift), 5);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OutsourcingOrders, ReadsFillEveryPropertyWithTheirNullRules)
{
    // On an empty table the query answers 0 and must not clear the record it was given.
    clsBOutMakeh maxitem;
    maxitem.Comments = u"kept"_s;
    EXPECT_EQ(store.QueryMaxItem(maxitem), 0);
    EXPECT_EQ(maxitem.Comments, u"kept"_s);
    execute(u"alter table T_BOutMakeh modify F_DeliverMode varchar(49) null, "
            "modify F_ProviderNo varchar(20) null, modify F_Approve varchar(99) null, "
            "modify F_DueDate datetime null, modify F_Greight double null, "
            "modify F_PayMonth smallint null"_s);
    add(20240305001);
    // A later order with its own currency and delivery mode, so that reading the older row with
    // its nulls by mistake would be noticed.
    clsBOutMakeh newest = order(20240306002);
    newest.F_Currency = u"EUR"_s;
    newest.DeliverMode = u"air"_s;
    ASSERT_EQ(store.AddRecord(newest, counter, 0), 1);
    execute(
        u"update T_BOutMakeh set F_DeliverMode = null, F_ProviderNo = null, F_Approve = null, "
        "F_DueDate = null, F_Greight = null, F_PayMonth = null where F_OrderOutNo = 20240305001"_s);

    ASSERT_EQ(store.QueryMaxItem(maxitem), 1);
    EXPECT_EQ(maxitem.OrderOutNo, 20240306002);
    EXPECT_EQ(maxitem.F_Currency, u"EUR"_s);
    EXPECT_EQ(maxitem.DeliverMode, u"air"_s);

    clsBOutMakeh missing;
    missing.OrderOutNo = 1;
    missing.Comments = u"kept"_s;
    EXPECT_EQ(store.QueryChkItem(missing), 0);
    EXPECT_EQ(missing.Comments, u"kept"_s);

    clsBOutMakeh nulls;
    nulls.OrderOutNo = 20240305001;
    // Preset so that a null column has to be read as 0 and not just skipped.
    nulls.PayMonth = 3;
    ASSERT_EQ(store.QueryChkItem(nulls), 1);
    // Null in the delivery mode and the supplier number reads as "0", while a null approval reads
    // as an empty string. Code that tests these fields for being empty depends on the difference.
    EXPECT_EQ(nulls.DeliverMode, u"0"_s);
    EXPECT_EQ(nulls.ProviderNo, u"0"_s);
    EXPECT_EQ(nulls.Approve, QString());
    EXPECT_TRUE(nulls.DueDate.isZero());
    EXPECT_EQ(nulls.Greight, 0);
    EXPECT_EQ(nulls.PayMonth, 0);
    EXPECT_EQ(nulls.ProviderName, u"Smith"_s);
}

TEST_F(OutsourcingOrders, MonthsAndMonthOrdersFollowSupplierRights)
{
    QList<clsBOutMakeh> months;
    // No orders at all still answers 1; the empty list is what tells the caller.
    EXPECT_EQ(store.QueryLasted12month(months, u"ann"_s), QVariant(qint16(1)));
    EXPECT_TRUE(months.isEmpty());
    // Fourteen months with orders, and an older month a year before.
    add(20220101001, 1, u"S2"_s);
    for (int m = 0; m < 14; ++m) {
        const QDate d = QDate(2023, 1, 1).addMonths(m);
        // Even steps go to S2 and odd ones to S1, so S1 has orders in February 2023 and every
        // second month up to February 2024. The number is the date times 1000 plus one, for
        // example 20230201001.
        add(d.toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1, 1, m % 2 ? u"S1"_s : u"S2"_s);
    }
    // A second order in the newest month, which must not make that month appear twice.
    add(20240205002, 1, u"S1"_s);
    // Rights under module S limit the suppliers a user sees. The row under C must not give ann the
    // orders of S2, bob's supplier has no orders, and eve has no rights row and so sees
    // everything.
    execute(u"insert into t_dataright (F_UserID, F_ModuleID, F_RightID) values "
            "('ann', 'S', 'S1'), ('ann', 'C', 'S2'), ('bob', 'S', 'S9')"_s);

    // Results are appended: the one entry already there stays in front, and twelve months follow,
    // newest first, from 202402 back to 202303. Older months fall away.
    months = {clsBOutMakeh()};
    EXPECT_EQ(store.QueryLasted12month(months, u"eve"_s), QVariant(qint16(1)));
    ASSERT_EQ(months.size(), 13);
    EXPECT_EQ(months[0].OrderOutNo, 0);
    EXPECT_EQ(months[1].OrderOutNo, 202402);
    EXPECT_EQ(months[12].OrderOutNo, 202303);

    QList<clsBOutMakeh> limited;
    EXPECT_EQ(store.QueryLasted12month(limited, u"ann"_s), QVariant(qint16(1)));
    // The limit of twelve counts months in which the user can see orders, not calendar months: ann
    // gets her seven, down to 202302, a month that was cut off for eve.
    ASSERT_EQ(limited.size(), 7);
    EXPECT_EQ(limited[0].OrderOutNo, 202402);
    EXPECT_EQ(limited[6].OrderOutNo, 202302);

    QList<clsBOutMakeh> orders;
    EXPECT_EQ(store.QueryMonthItem(orders, u"202402"_s, u"eve"_s), 1);
    EXPECT_EQ(orders.size(), 2);
    // January 2024 has just an order of S2, so ann finds nothing and the list keeps its two
    // entries. The next call appends her two February orders, making four.
    EXPECT_EQ(store.QueryMonthItem(orders, u"202401"_s, u"ann"_s), 0);
    EXPECT_EQ(store.QueryMonthItem(orders, u"202402"_s, u"ann"_s), 1);
    ASSERT_EQ(orders.size(), 4);
    EXPECT_EQ(orders[2].ProviderNo, u"S1"_s);
    EXPECT_EQ(orders[2].ProviderName, u"Smith"_s);
    EXPECT_EQ(store.QueryMonthItem(orders, QString(), u"eve"_s), 0);
    EXPECT_EQ(store.QueryMonthItem(orders, u"202402"_s, u"bob"_s), 0);
    QList<clsBOutMakeh> none;
    EXPECT_EQ(store.QueryLasted12month(none, u"bob"_s), QVariant(qint16(1)));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The newest order a user may see: the highest number among his suppliers' orders when he has
// supplier rights, of all orders when he has none.
TEST_F(OutsourcingOrders, TheNewestOrderFollowsSupplierRights)
{
    clsBOutMakeh none;
    EXPECT_EQ(store.QueryMaxItem(none, u"eve"_s), 0);
    add(20240305001, 1, u"S1"_s);
    add(20240306001, 1, u"S2"_s);
    execute(u"insert into t_dataright (F_UserID, F_ModuleID, F_RightID) values "
            "('ann', 'S', 'S1'), ('ann', 'C', 'S2'), ('bob', 'S', 'S9')"_s);
    // For ann the higher number belongs to S2 and is hidden, so her newest is the earlier day's
    // order. For bob nothing matches, and the number stays 0.
    const struct {
        const char16_t *user;
        qint16 result;
        double newest;
    } cases[] = {{u"eve", 1, 20240306001}, {u"ann", 1, 20240305001}, {u"bob", 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.user).toStdString());
        clsBOutMakeh newest;
        EXPECT_EQ(store.QueryMaxItem(newest, QString::fromUtf16(c.user)), c.result);
        EXPECT_EQ(newest.OrderOutNo, c.newest);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OutsourcingOrders, ErrorsShowTheErrorsTextAndGiveTheirCodes)
{
    add(20240305001, 0);
    // With the table renamed, the statements on it fail with the server's "doesn't exist" text.
    execute(u"rename table T_BOutMakeh to T_BOutMakehAway"_s);
    clsBOutMakeh h = order(20240305001);
    h.Comments = u"kept"_s;
    QList<clsBOutMakeh> list;
    // Entries of a braced list are evaluated from left to right, so the results line up with the
    // expected codes below. QVariant is used because QueryLasted12month returns one while the
    // others return numbers.
    const QVariant results[] = {
        store.ChkNoByProviderName(20240305001, u"Smith"_s),
        store.QueryChkItem(h),
        store.QueryMaxItem(h),
        store.QueryOrderoutNo(h, h.OrderOutDate),
        store.QueryStatus(h),
        store.AddRecord(h, counter, 1),
        store.UpdateRecord(h, u"20240305001"_s, 1),
        store.UpdateRecord(h, u"20240305001"_s, 2),
        store.QueryMaxItemDelete(h, h.OrderOutDate),
        store.DeleteRecord(h, 1, counter),
        store.QueryLasted12month(list, u"ann"_s),
        store.QueryMonthItem(list, u"202403"_s, u"ann"_s),
    };
    // Put back before the checks, as a failing ASSERT would leave the test with the table still
    // renamed.
    execute(u"rename table T_BOutMakehAway to T_BOutMakeh"_s);
    // Several failures give 0, the same code as nothing found; the message counted below is what
    // sets them apart.
    const int expected[] = {2, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < std::size(results); ++i)
        EXPECT_EQ(results[i].toInt(), expected[i]) << i;
    ASSERT_EQ(messages.messages().size(), std::size(results));
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_TRUE(m.text.contains(u"doesn't exist"_s)) << m.text.toStdString();
    }
    // Failed calls leave the caller's record and list as they were. The counter is unchanged as
    // well, although the delete was called with status 1, and the last line shows the store
    // working again.
    EXPECT_EQ(h.OrderOutNo, 20240305001);
    EXPECT_EQ(h.Comments, u"kept"_s);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(dayRow("2024-03-05"), u"20240305001"_s);
    EXPECT_EQ(store.QueryStatus(h), 2);
}

TEST_F(OutsourcingOrders, ServerTimeAfterALostConnectionIsReadOnTheConnectionOpenedAnew)
{
    qe::test::killThreadConnection();
    // The lost connection must be replaced without a message reaching the user.
    EXPECT_FALSE(store.QueryDateTime().isZero());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OutsourcingOrders, ServerTimeWithTheServerOutOfReachIsTheEmptyDate)
{
    // A socket path that does not exist makes connecting fail. The caller then gets the zero date
    // and one information box, so it has to test the date before using it.
    const qe::test::MyIniValue absent(u"serverIP"_s, u"/nonexistent/sock"_s);
    EXPECT_TRUE(store.QueryDateTime().isZero());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_FALSE(messages.messages()[0].text.isEmpty());
}

} // namespace
