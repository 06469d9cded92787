/*
 * Checks the store for change notice headers and the day counter in T_SItemNo that their numbers
 * come from. A number is the eight digits of a day followed by a three-digit sequence.
 * QueryChkitemiNo and QueryTF together give the next number, AddRecord stores the notice,
 * UpdateAddSitemNo then advances the counter, and DeleteRecord may wind it back. The remaining
 * tests cover approval, the month list and the look-ups of orders, batches, items and supplier
 * names. The fixture clears the five tables involved before each test.
 */
#include "stores/purchasing/clsDataCChangeh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCChangeh;
using core::clsSItemNo;
using purchstore::clsDataCChangeh;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// Today's eight digits as the server has them, since notice numbers start with them.
qint64 today()
{
    return scalar(u"select curdate()+0"_s).toLongLong();
}

qint64 numberOfToday(int sequence)
{
    // For 10 January 2024 and sequence 1 this is 20240110 * 1000 + 1 = 20240110001. Eleven digits
    // do not fit in 32 bits, hence qint64, and a sequence above 999 would run into the day digits.
    return today() * 1000 + sequence;
}

// The counter value of a day, or -1 when the day has no counter row.
qint64 counterOf(qint64 day)
{
    // The day is taken from the first eight digits of the counter value, so 20240110005 belongs to
    // 20240110.
    const QVariant v = scalar(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                             "'T_CChangeh' and left(cast(F_No as char),8) = '%1'")
                                  .arg(day));
    return v.isValid() ? v.toLongLong() : -1;
}

// The date is independent of the number, which lets a test give a notice a date that its digits do
// not match.
void addNotice(qint64 number, const char *date = "2024-01-10")
{
    execute(QStringLiteral("insert into T_CChangeh (F_UpNo, F_UpDate, F_ProviderNo) "
                           "values (%1, '%2', 'P01')")
                .arg(number)
                .arg(QLatin1StringView(date)));
}

void setCounter(qint64 number)
{
    // The third column repeats the day digits of the counter, so it is cut from the number to keep
    // the two in step.
    execute(QStringLiteral("insert into T_SItemNo values ('T_CChangeh', %1, '%2')")
                .arg(number)
                .arg(QString::number(number).left(8)));
}

class ChangeNoticeHeaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_CChangeh", "T_SItemNo", "T_CPurh", "T_CPuri", "T_CProvider"});
    }

    // The number the window proposes from the counter and QueryTF.
    qint64 proposal()
    {
        clsSItemNo counter;
        store.QueryChkitemiNo(counter);
        EXPECT_EQ(counter.TableName, u"T_CChangeh"_s);
        // QueryTF decides whether the counter value is used as it stands or raised by one: 2 adds
        // one, anything else adds nothing.
        return qint64(counter.No) + (store.QueryTF() == 2 ? 1 : 0);
    }

    // A notice added as the business class does it: the counter advances after a 1 only.
    void save(qint64 number)
    {
        clsCChangeh n;
        n.UpNo = double(number);
        n.Update = qe::OleDate::fromDate(QDate::currentDate());
        n.ProviderNo = u"P01"_s;
        // ASSERT_EQ leaves this helper at once when the add fails, so the counter is not advanced
        // for a notice that was not stored.
        ASSERT_EQ(store.AddRecord(n), 1);
        store.UpdateAddSitemNo();
    }

    clsDataCChangeh store;
    qe::test::MessageRecorder messages;
};

TEST_F(ChangeNoticeHeaders, NumbersRunThroughTheDayCounter)
{
    EXPECT_EQ(store.QueryTF(), 1);
    EXPECT_EQ(proposal(), numberOfToday(1));
    save(numberOfToday(1));
    // The counter holds the last number used, not the next one: after saving 001 it stands at 001,
    // and the proposal is 002.
    EXPECT_EQ(counterOf(today()), numberOfToday(1));
    EXPECT_EQ(proposal(), numberOfToday(2));
    save(numberOfToday(2));
    EXPECT_EQ(counterOf(today()), numberOfToday(2));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ChangeNoticeHeaders, CounterAheadOfTheDaysHighestFallsBackToTheSecondNumber)
{
    // One notice exists while the counter already stands at 5. The next number is 2, not 6, so the
    // highest notice of the day counts for more than the counter.
    addNotice(numberOfToday(1));
    setCounter(numberOfToday(5));
    EXPECT_EQ(proposal(), numberOfToday(2));
}

TEST_F(ChangeNoticeHeaders, DeleteRepairsTheCounterOfTheNoticesDay)
{
    struct Case {
        const char *name;
        QList<int> notices;
        int counter, deleted;
        qint64 counterAfter; // -1: the day row is gone
    };
    const qint64 day = 20240110;
    // Deleting 3 of 1, 2, 3 takes the counter back to 2, the highest left. Deleting 1 of 1, 2
    // leaves it at 2, so a gap below the highest is not given out again. Deleting the only notice
    // removes the counter row of that day.
    const QList<Case> cases{
        {"highest held by the counter", {1, 2, 3}, 3, 3, day * 1000 + 2},
        {"lower number", {1, 2}, 2, 1, day * 1000 + 2},
        {"only notice of the day", {1}, 1, 1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one day, so rows left by the previous case would change the highest
        // number.
        qe::test::clearTables({"T_CChangeh", "T_SItemNo"});
        for (int n : c.notices)
            addNotice(day * 1000 + n);
        setCounter(day * 1000 + c.counter);
        // A second counter, for today, must come through unchanged: the repair takes its day from
        // the number of the deleted notice, not from the current date.
        setCounter(numberOfToday(4));
        clsCChangeh e;
        e.UpNo = double(day * 1000 + c.deleted);
        EXPECT_EQ(store.DeleteRecord(e), 1);
        EXPECT_EQ(counterOf(day), c.counterAfter);
        EXPECT_EQ(counterOf(today()), numberOfToday(4));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CChangeh where F_UpNo = %1")
                             .arg(day * 1000 + c.deleted))
                      .toInt(),
                  0);
    }
}

TEST_F(ChangeNoticeHeaders, OperationsOnAMissingNoticeReturnZeroAndChangeNothing)
{
    addNotice(20240110001);
    clsCChangeh e;
    e.UpNo = 20240110009;
    e.ProviderNo = u"P02"_s;
    e.Approve = u"boss"_s;
    EXPECT_EQ(store.DeleteRecord(e), 0);
    EXPECT_EQ(store.UpdateFlags(e), 0);
    EXPECT_EQ(store.UpdateRecord(e), 0);
    EXPECT_EQ(store.QueryRecord(e), 0);
    // The failed read must not have touched the record: it still has the supplier set above.
    EXPECT_EQ(e.ProviderNo, u"P02"_s);
    EXPECT_EQ(scalar(u"select count(*) from T_CChangeh"_s).toInt(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ChangeNoticeHeaders, AddReadsBackWithNullReadingsAndRefusesATakenNumber)
{
    clsCChangeh n;
    n.UpNo = 20240110001;
    n.Update = qe::OleDate::fromDate(QDate(2024, 1, 10));
    n.ProviderNo = u"P01"_s;
    // AddRecord does not store the approver or the flag given here: the read below returns an
    // empty approver, a default approval time and the flag 2 instead of 1.
    n.Approve = u"ignored"_s;
    n.Flags = 1;
    EXPECT_EQ(store.AddRecord(n), 1);
    // Only the supplier differs. The later read still finds P01, so the refused add did not
    // overwrite the stored notice.
    clsCChangeh again = n;
    again.ProviderNo = u"P02"_s;
    EXPECT_EQ(store.AddRecord(again), 0);

    clsCChangeh read;
    read.UpNo = 20240110001;
    EXPECT_EQ(store.QueryRecord(read), 1);
    EXPECT_EQ(read.Update.toDate(), QDate(2024, 1, 10));
    EXPECT_EQ(read.ProviderNo, u"P01"_s);
    EXPECT_EQ(read.Approve, u""_s);
    EXPECT_EQ(read.ApproveTime, qe::OleDate());
    EXPECT_EQ(read.Flags, 2);

    read.ProviderNo = u"P03"_s;
    EXPECT_EQ(store.UpdateRecord(read), 1);
    EXPECT_EQ(store.UpdateRecord(read), 1); // the same supplier again still counts as done
    EXPECT_EQ(scalar(u"select F_ProviderNo from T_CChangeh"_s).toString(), u"P03"_s);
}

TEST_F(ChangeNoticeHeaders, ANoticeTakesEffectOnce)
{
    addNotice(20240110001);
    clsCChangeh e;
    e.UpNo = 20240110001;
    e.Approve = u"ann"_s;
    EXPECT_EQ(store.UpdateFlags(e), 1);
    // The second approval finds the notice already in effect, returns 0 and leaves ann as the
    // approver.
    e.Approve = u"bob"_s;
    EXPECT_EQ(store.UpdateFlags(e), 0);
    // The last part compares the approval day with the server's own date. A null time would drop
    // that part from concat_ws, so "1/ann/1" also proves that a time was written.
    EXPECT_EQ(scalar(u"select concat_ws('/', F_Flags, F_Approve, date(F_ApproveTime) = curdate()) "
                     "from T_CChangeh"_s)
                  .toString(),
              u"1/ann/1"_s);
}

TEST_F(ChangeNoticeHeaders, MonthListHoldsTheTwelveNewestMonthsNewestFirst)
{
    QList<clsCChangeh> months;
    EXPECT_EQ(store.QueryMonthDate(months), 0);
    EXPECT_TRUE(months.isEmpty());
    // Fourteen months from January 2023 to February 2024. The twelve newest begin with March 2023,
    // so January and February 2023 fall out.
    for (int m = 0; m < 14; ++m) {
        const QDate d = QDate(2023, 1, 15).addMonths(m);
        addNotice(20230101001 + m, qPrintable(d.toString(Qt::ISODate)));
    }
    // The number starts with March digits but the date lies in February. February stays the newest
    // month, so months come from the date, and both February notices share one entry.
    addNotice(20240301099, "2024-02-03"); // a second notice in the newest month
    // For QueryMonthDate and QueryUpNo, 0 is the code of success, with or without rows; only the
    // list shows whether something was found.
    EXPECT_EQ(store.QueryMonthDate(months), 0);
    ASSERT_EQ(months.size(), 12);
    // A month is returned as its first day, although the notices are dated the 15th and the 3rd.
    EXPECT_EQ(months.first().Update.toDate(), QDate(2024, 2, 1));
    EXPECT_EQ(months.last().Update.toDate(), QDate(2023, 3, 1));

    QList<clsCChangeh> all;
    EXPECT_EQ(store.QueryUpNo(all), 0);
    EXPECT_EQ(all.size(), 15);
}

TEST_F(ChangeNoticeHeaders, OrderCheckNeedsSupplierApprovalAndLines)
{
    // Each order after the first misses one condition for supplier P01: 002 has no approver, 003
    // has no lines, and 004 belongs to P02.
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Approve) values "
            "(20240105001, 'P01', 'boss'), (20240105002, 'P01', ''), "
            "(20240105003, 'P01', 'boss'), (20240105004, 'P02', 'boss')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo) values "
            "(20240105001, '1', 202401001, 'A'), (20240105001, '2', 202401001, 'B'), "
            "(20240105001, '3', 202401002, 'A'), (20240105002, '1', 0, 'A'), "
            "(20240105004, '1', 0, 'A')"_s);
    struct Case {
        const char *order;
        qint16 result;
    };
    for (const Case &c : {Case{"20240105001", 1}, Case{"20240105002", 0}, Case{"20240105003", 0},
                          Case{"20240105004", 0}}) {
        SCOPED_TRACE(c.order);
        QList<core::clsCPurh> orders;
        EXPECT_EQ(store.QueryProviderNo(orders, u"P01"_s, QString::fromLatin1(c.order)), c.result);
        // The first order has three lines but must appear once, so the size equals the return code
        // in each case.
        EXPECT_EQ(orders.size(), c.result);
    }

    QList<core::clsCPuri> batches;
    EXPECT_EQ(store.QuerySalAndPurNo(batches, u"20240105001"_s), 1);
    // Three lines but two batches: 202401001 is listed once although items A and B both carry it.
    EXPECT_EQ(batches.size(), 2);
    core::clsCPuri line;
    line.PurNo = 20240105001;
    line.ProdNo = 202401001;
    QList<core::clsCPuri> items;
    EXPECT_EQ(store.QueryProdNoAndPurNo(items, line), 1);
    EXPECT_EQ(items.size(), 2);
    // The first query keeps to the batch and gives A and B. This one ignores the batch set in the
    // record and adds the order's three lines, so 2 + 3 = 5.
    EXPECT_EQ(store.QueryProdNoAndPurNo1(items, line), 1);
    EXPECT_EQ(items.size(), 5); // appended, duplicates kept
    line.PurNo = 20240105003;
    EXPECT_EQ(store.QueryProdNoAndPurNo1(items, line), 0);
}

TEST_F(ChangeNoticeHeaders, SupplierNameIsReadByNumber)
{
    execute(u"insert into T_CProvider (F_ProviderNo, F_FullName) values ('P01', '华南五金')"_s);
    core::clsCProvider p;
    p.ProviderNo = u"P01"_s;
    EXPECT_EQ(store.QueryProvidName(p), 1);
    EXPECT_EQ(p.FullName, u"华南五金"_s);
    // An unknown supplier gives 0 and leaves the name read before in the record, so a caller has
    // to check the code before using the name.
    p.ProviderNo = u"P09"_s;
    EXPECT_EQ(store.QueryProvidName(p), 0);
    EXPECT_EQ(p.FullName, u"华南五金"_s);
}

TEST_F(ChangeNoticeHeaders, TooLongSupplierShowsTheLengthMessage)
{
    clsCChangeh n;
    n.UpNo = 20240110001;
    n.ProviderNo = QString(200, u'x');
    // A database error gives 2 here, because 0 already stands for a number that is taken.
    EXPECT_EQ(store.AddRecord(n), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(messages.messages().first().title, u"Quennick软件"_s);
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
}

} // namespace
