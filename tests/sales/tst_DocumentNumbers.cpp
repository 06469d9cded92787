#include "stores/finance/clsDataFShouldPayi.h"
#include "stores/production/clsDataMRepairh.h"
#include "stores/production/clsDataMReqBuyh.h"
#include "stores/production/clsDataMReqBuyi.h"
#include "stores/purchasing/clsDataCChangei.h"
#include "stores/quality/clsDataQCustAdvice.h"
#include "stores/quality/clsDataQItemh.h"
#include "stores/sales/clsDataBOrdChange.h"
#include "stores/sales/clsDataBOrderh.h"
#include "stores/sales/clsDataBOutMakeh.h"
#include "stores/sales/clsDataBPriceh.h"
#include "stores/suite/capture/QcCapture.h"
#include "stores/suite/invoices/clsDataInv1.h"
#include "stores/suite/ledger/clsDataJdt1.h"
#include "stores/suite/serials/clsDataOibt.h"
#include "stores/system/clsDataSUser.h"
#include "stores/warehouse/clsDataWOutBackh.h"
#include "stores/warehouse/clsDataWOuth.h"
#include "stores/warehouse/clsDataWOuti.h"
#include "stores/warehouse/clsDataWScraph.h"
#include "stores/warehouse/clsDataWScrapi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/warehouse/SalesArrangement.h"

#include <gtest/gtest.h>

#include "platform/db/Transaction.h"

#include <functional>
#include <future>
#include <latch>
#include <mutex>
#include <thread>

using core::clsBOrderh;
using core::clsSItemNo;
using qe::test::execute;
using qe::test::scalar;
using salesstore::clsDataBOrderh;

namespace {

// The server's day, days from today, as YYYYMMDD.
qint64 day(int offset = 0)
{
    return scalar(QStringLiteral("select (curdate() + interval %1 day) + 0").arg(offset))
        .toLongLong();
}

double number(int seq, int offset = 0)
{
    return double(day(offset) * 1000 + seq);
}

// The day row's sequence of a table and day; 0 when the day has no row.
int counter(const char *table, int offset = 0)
{
    const QVariant no = scalar(QStringLiteral("select F_No from T_SItemNo where F_TableName = '%1' "
                                              "and left(cast(F_No as char),8) = '%2'")
                                   .arg(QLatin1StringView(table))
                                   .arg(day(offset)));
    return no.isValid() ? int(no.toLongLong() - day(offset) * 1000) : 0;
}

class OrderNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_BOrderh", "T_BOrdChange", "T_BPriceh", "T_SItemNo"});
    }

    // A save as the sales order business class does it: the counter moves after an add only.
    qint16 save(double no)
    {
        clsBOrderh h;
        h.OrderNo = no;
        const qint16 added = orders.AddRecord(h);
        if (added == 1)
            orders.UpdateAddSitemNo();
        return added;
    }

    clsDataBOrderh orders;
    qe::test::MessageRecorder messages;
};

TEST_F(OrderNumbers, ProposalFollowsTodaysCounter)
{
    const QDate today = scalar(QStringLiteral("select curdate()")).toDate();
    clsSItemNo first;
    EXPECT_TRUE(orders.QueryChkitemiNo(first).isNull());
    EXPECT_EQ(orders.QueryTF(), 1);
    EXPECT_EQ(first.TableName, QStringLiteral("T_BOrderh"));
    EXPECT_EQ(first.No, number(1));
    EXPECT_EQ(first.FnDate.toDate(), today);

    ASSERT_EQ(save(number(1)), 1);
    clsSItemNo second;
    orders.QueryChkitemiNo(second);
    EXPECT_EQ(orders.QueryTF(), 2);
    EXPECT_EQ(second.No, number(1)); // the window shows it + 1
    EXPECT_EQ(second.FnDate.toDate(), today);

    // A counter behind today's highest order is not offered; the day's first number is.
    execute(QStringLiteral("insert into T_BOrderh (F_OrderNo) values (%1)").arg(day() * 1000 + 5));
    clsSItemNo behind;
    orders.QueryChkitemiNo(behind);
    EXPECT_EQ(behind.TableName, QStringLiteral("T_BOrderh"));
    EXPECT_EQ(behind.No, number(1));
    EXPECT_EQ(behind.FnDate.toDate(), today);
    EXPECT_EQ(orders.QueryTF(), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OrderNumbers, CounterLifecycle)
{
    // Yesterday: orders 003 and 004, its counter at 004.
    execute(QStringLiteral("insert into T_BOrderh (F_OrderNo) values (%1), (%2)")
                .arg(day(-1) * 1000 + 3)
                .arg(day(-1) * 1000 + 4));
    execute(
        QStringLiteral("insert into T_SItemNo values ('T_BOrderh', %1, curdate() - interval 1 day)")
            .arg(day(-1) * 1000 + 4));

    enum Action { Save, Delete };
    struct Step {
        const char *what;
        Action action;
        int seq;
        int dayOffset;
        qint16 result;
        int today;     // today's counter afterwards, 0 no row
        int yesterday; // yesterday's counter afterwards
    } const steps[] = {
        {"first of the day", Save, 1, 0, 1, 1, 4},
        {"next", Save, 2, 0, 1, 2, 4},
        {"duplicate refused, counter unchanged", Save, 2, 0, 2, 2, 4},
        {"third", Save, 3, 0, 1, 3, 4},
        {"delete of a lower number leaves a gap", Delete, 2, 0, 0, 3, 4},
        {"delete of the highest falls back", Delete, 3, 0, 0, 1, 4},
        {"delete of a number not on file", Delete, 7, 0, 0, 1, 4},
        {"delete of yesterday's highest lowers yesterday only", Delete, 4, -1, 0, 1, 3},
        {"delete of the only one removes the row", Delete, 1, 0, 0, 0, 3},
        {"first again", Save, 1, 0, 1, 1, 3},
    };
    for (const Step &s : steps) {
        clsBOrderh h;
        h.OrderNo = number(s.seq, s.dayOffset);
        EXPECT_EQ(s.action == Save ? save(h.OrderNo) : orders.DeleteRecord(h), s.result) << s.what;
        EXPECT_EQ(counter("T_BOrderh"), s.today) << s.what;
        EXPECT_EQ(counter("T_BOrderh", -1), s.yesterday) << s.what;
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_SItemNo")).toInt(), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OrderNumbers, ChangeNoticesCountUnderTheirOwnName)
{
    salesstore::clsDataBOrdChange notices;
    core::clsBOrdChange n;
    n.UpNo = number(1);
    ASSERT_EQ(notices.AddRecord(n), 1);
    notices.UpdateAddSitemNo();
    EXPECT_EQ(notices.QueryTF(), 2);
    EXPECT_EQ(orders.QueryTF(), 1);
    EXPECT_EQ(counter("T_BOrdChange"), 1);
    EXPECT_EQ(counter("T_BOrderh"), 0);

    EXPECT_EQ(notices.DeleteRecord(n), 1);
    EXPECT_EQ(counter("T_BOrdChange"), 0);
    EXPECT_EQ(notices.DeleteRecord(n), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OrderNumbers, SimultaneousSavesAreAllCounted)
{
    constexpr int workstations = 8;
    constexpr int savesEach = 5;
    std::mutex opening; // connections are named from one counter, so they open one at a time
    std::latch start(workstations);
    std::vector<std::thread> threads;
    for (int w = 0; w < workstations; ++w)
        threads.emplace_back([&] {
            std::unique_lock lock(opening);
            clsDataBOrderh store;
            lock.unlock();
            start.arrive_and_wait();
            for (int i = 0; i < savesEach; ++i)
                store.UpdateAddSitemNo();
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(counter("T_BOrderh"), workstations * savesEach);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_SItemNo")).toInt(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Orders saved at once on several workstations, numbers dealt out of order as windows that
// saved late would give them, each add followed by its counter advance either as two
// operations (the window's flow) or in one transaction: every order is stored, and the
// counter ends at the day's highest number, neither behind it nor ahead.
TEST_F(OrderNumbers, SimultaneousSavesLeaveTheCounterAtTheHighestNumber)
{
    constexpr int workstations = 8;
    constexpr int savesEach = 5;
    const double first = number(1); // read here: the test's own connection is this thread's
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "one transaction" : "two operations");
        SetUp();
        std::mutex opening; // connections are named from one counter, so they open one at a time
        std::latch start(workstations);
        std::vector<std::thread> threads;
        for (int w = 0; w < workstations; ++w)
            threads.emplace_back([&, w] {
                std::unique_lock lock(opening);
                clsDataBOrderh store;
                lock.unlock();
                start.arrive_and_wait();
                for (int i = 0; i < savesEach; ++i) {
                    const auto saveOne = [&]() -> qint16 {
                        clsBOrderh h;
                        h.OrderNo = first + i * workstations + w;
                        const qint16 added = store.AddRecord(h);
                        if (added == 1)
                            store.UpdateAddSitemNo();
                        return added;
                    };
                    EXPECT_EQ(whole ? qe::db::atomically(qe::db::Trap::error(), 0, saveOne)
                                    : saveOne(),
                              1);
                }
            });
        for (std::thread &t : threads)
            t.join();
        const int highest = workstations * savesEach;
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_BOrderh")).toInt(), highest);
        EXPECT_EQ(counter("T_BOrderh"), highest);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_SItemNo")).toInt(), 1);
        clsSItemNo next;
        orders.QueryChkitemiNo(next);
        EXPECT_EQ(next.No, number(highest));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OrderNumbers, QuotationDeleteKeepsTheDateRowInStep)
{
    salesstore::clsDataBPriceh quotations;
    const QString d = QStringLiteral("2024-03-05");
    const qint64 base = 20240305000;
    execute(QStringLiteral("insert into T_BPriceh (F_QuotNo, F_QuotDate) values "
                           "(%1, '%2'), (%3, '%2'), (%4, '%2'), (20240306001, '2024-03-06')")
                .arg(base + 1)
                .arg(d)
                .arg(base + 2)
                .arg(base + 3));
    // Stored in one case, passed by the window in another.
    execute(QStringLiteral("insert into T_SItemNo values ('T_BPriceh', %1, '%2')")
                .arg(base + 3)
                .arg(d));

    core::clsBPriceh highest;
    EXPECT_EQ(quotations.QueryMaxItemDelete(highest, qe::OleDate::fromDate(QDate(2024, 3, 5))), 1);
    EXPECT_EQ(highest.QuotNo, double(base + 3));
    EXPECT_EQ(quotations.QueryMaxItemDelete(highest, qe::OleDate::fromDate(QDate(2024, 3, 9))), 1);
    EXPECT_EQ(highest.QuotNo, 0);

    struct Case {
        const char *what;
        qint64 quotNo;
        QDate date;
        qint16 deleteStatus;
        qint16 result;
        QVariant dayRow; // F_No of the 2024-03-05 row afterwards
    } const cases[] = {
        {"status 0 deletes only the quotation", base + 1, QDate(2024, 3, 5), 0, 1, base + 3},
        {"status 1 lowers the row", base + 3, QDate(2024, 3, 5), 1, 1, base + 2},
        {"status 1, none left, removes the row", base + 2, QDate(2024, 3, 5), 1, 2, QVariant()},
        {"no day row: only the quotation goes", 20240306001, QDate(2024, 3, 6), 1, 2, QVariant()},
    };
    for (const Case &c : cases) {
        core::clsBPriceh q;
        q.QuotNo = double(c.quotNo);
        q.QuotDate = qe::OleDate::fromDate(c.date);
        EXPECT_EQ(quotations.DeleteRecord(q, c.deleteStatus, QStringLiteral("t_bpriceh")), c.result)
            << c.what;
        EXPECT_EQ(
            scalar(
                QStringLiteral("select count(*) from T_BPriceh where F_QuotNo = %1").arg(c.quotNo))
                .toInt(),
            0)
            << c.what;
        EXPECT_EQ(scalar(QStringLiteral("select F_No from T_SItemNo where F_FnDate = '%1'").arg(d))
                      .toLongLong(),
                  c.dayRow.toLongLong())
            << c.what;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The day-numbered sales documents: the table and number column of each, and its add of a
// bare document as its store makes it.
template <class S> struct Numbered;
template <> struct Numbered<clsDataBOrderh> {
    static constexpr const char *table = "T_BOrderh";
    static constexpr const char *column = "F_OrderNo";
    static qint16 add(clsDataBOrderh &store, double no)
    {
        clsBOrderh h;
        h.OrderNo = no;
        return store.AddRecord(h);
    }
};
template <> struct Numbered<qualitystore::clsDataQItemh> {
    static constexpr const char *table = "T_QItemh";
    static constexpr const char *column = "F_ChkItemINo";
    static qint16 add(qualitystore::clsDataQItemh &store, double no)
    {
        core::clsQItemh h;
        h.Chkitemino = no;
        return store.AddRecord(h);
    }
};
template <> struct Numbered<salesstore::clsDataBOrdChange> {
    static constexpr const char *table = "T_BOrdChange";
    static constexpr const char *column = "F_upNo";
    static qint16 add(salesstore::clsDataBOrdChange &store, double no)
    {
        core::clsBOrdChange n;
        n.UpNo = no;
        return store.AddRecord(n);
    }
};

template <class S> class DayNumbers : public ::testing::Test {
protected:
    using Kind = Numbered<S>;

    void SetUp() override { qe::test::clearTables({Kind::table, "T_SItemNo"}); }

    // Today's documents of the given sequences, written behind the counter's back.
    void putDocuments(std::initializer_list<int> seqs)
    {
        for (const int seq : seqs)
            execute(QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(QLatin1StringView(Kind::table), QLatin1StringView(Kind::column))
                        .arg(qint64(number(seq))));
    }

    void putCounter(int seq)
    {
        execute(QStringLiteral("insert into T_SItemNo values ('%1', %2, curdate())")
                    .arg(QLatin1StringView(Kind::table))
                    .arg(qint64(number(seq))));
    }

    // The number the window proposes from the counter read and QueryTF.
    double proposal()
    {
        clsSItemNo dayRow;
        store.QueryChkitemiNo(dayRow);
        return store.QueryTF() == 1 ? dayRow.No : dayRow.No + 1;
    }

    // A save as the business class makes it: the counter advances after a successful add.
    qint16 save(double no)
    {
        const qint16 added = Kind::add(store, no);
        if (added == 1)
            store.UpdateAddSitemNo();
        return added;
    }

    // The same save booked in one transaction, whole or not at all.
    qint16 saveAtomically(double no)
    {
        return qe::db::atomically(qe::db::Trap::error(), 0, [&] { return save(no); });
    }

    int documents()
    {
        return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1StringView(Kind::table)))
            .toInt();
    }

    S store;
    qe::test::MessageRecorder messages;
};

using SalesKinds =
    ::testing::Types<clsDataBOrderh, salesstore::clsDataBOrdChange, qualitystore::clsDataQItemh>;
TYPED_TEST_SUITE(DayNumbers, SalesKinds);

// A counter out of step with today's documents (behind, missing or ahead): the counter read
// gives the day's first number, so the window proposes 002; the save's advance steps the row
// by one (or makes it at 001) whatever number the save stored, so the row stays out of step
// and the save check keeps supplying the number.
TYPED_TEST(DayNumbers, ACounterOutOfStepStepsByOneAndStaysOutOfStep)
{
    const struct {
        int held;     // today's counter before (0: no row)
        int proposed; // the window's proposal from it
        int after;    // today's counter after document 004 is saved
        int next;     // the proposal then
    } cases[] = {{0, 2, 1, 2}, {1, 2, 2, 2}, {2, 2, 3, 2}, {3, 4, 4, 5}, {5, 2, 6, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.held);
        this->SetUp();
        this->putDocuments({1, 2, 3});
        if (c.held)
            this->putCounter(c.held);
        EXPECT_EQ(this->proposal(), number(c.proposed));
        ASSERT_EQ(this->save(number(4)), 1);
        EXPECT_EQ(counter(TestFixture::Kind::table), c.after);
        EXPECT_EQ(this->proposal(), number(c.next));
    }
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

TYPED_TEST(DayNumbers, TheDaysThousandthDocumentIsRefused)
{
    this->putDocuments({998});
    this->putCounter(998);
    ASSERT_EQ(this->proposal(), number(999));
    ASSERT_EQ(this->saveAtomically(number(999)), 1);
    EXPECT_EQ(counter(TestFixture::Kind::table), 999);

    clsSItemNo dayRow;
    dayRow.No = 7;
    EXPECT_TRUE(this->store.QueryChkitemiNo(dayRow).isNull());
    EXPECT_EQ(dayRow.No, 7);
    // The number after the 999th, as a window would make it, is no day's number: its save
    // is refused whole.
    EXPECT_EQ(this->saveAtomically(number(1000)), 0);

    const QStringList texts = this->messages.texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("今天的单据编号已用完（每天最多999张），请明天再录入。"));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("单据编号")));
    EXPECT_EQ(this->documents(), 2);
    EXPECT_EQ(counter(TestFixture::Kind::table), 999);

    // A counter ahead at the day's 999th: the advance would leave the day's numbers, so the
    // save that would need it is refused whole.
    this->SetUp();
    this->messages.clear();
    this->putDocuments({1});
    this->putCounter(999);
    ASSERT_EQ(this->proposal(), number(2));
    EXPECT_EQ(this->saveAtomically(number(2)), 0);
    EXPECT_EQ(this->messages.texts(),
              QStringList{QStringLiteral("今天的单据编号已用完（每天最多999张），请明天再录入。")});
    EXPECT_EQ(this->documents(), 1);
    EXPECT_EQ(counter(TestFixture::Kind::table), 999);
}

// Another workstation stores the number this add has just found free: the add answers
// "exists" without a message, in or outside a transaction, and the next number is saved. The
// counter counts this workstation's add alone (the other's document was written without its
// advance), so the day's row is made at the first number.
TYPED_TEST(DayNumbers, ANumberTakenBetweenLookUpAndInsertAnswersExists)
{
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "in a transaction" : "alone");
        this->SetUp();
        const double taken = this->proposal();
        const qint16 result = qe::test::addWhileTaken(
            QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(QLatin1StringView(TestFixture::Kind::table),
                     QLatin1StringView(TestFixture::Kind::column))
                .arg(qint64(taken)),
            [&] { return whole ? this->saveAtomically(taken) : this->save(taken); });
        EXPECT_EQ(result, 2);
        EXPECT_EQ(this->documents(), 1);
        ASSERT_EQ(this->proposal(), taken + 1);
        EXPECT_EQ(this->save(taken + 1), 1);
        EXPECT_EQ(counter(TestFixture::Kind::table), 1);
    }
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

// A number no day can have, as the proposal left at 0 after the day's 999th is refused, is
// never stored: the add is refused through its trap and nothing is written.
TYPED_TEST(DayNumbers, ANumberNoDayCanHaveIsRefused)
{
    const double refused[] = {0, 1, number(0), 20261301001, 20240230001, number(1) + 0.5};
    for (const double no : refused) {
        SCOPED_TRACE(qint64(no));
        this->messages.clear();
        EXPECT_EQ(this->saveAtomically(no), 0);
        EXPECT_EQ(this->save(no), 0);
        ASSERT_EQ(this->messages.texts().size(), 2);
        EXPECT_TRUE(this->messages.texts()[0].startsWith(QStringLiteral("单据编号")));
    }
    EXPECT_EQ(this->documents(), 0);
    EXPECT_EQ(counter(TestFixture::Kind::table), 0);
}

TYPED_TEST(DayNumbers, AnAddWithItsAdvanceInOneTransactionIsWholeOrAbsent)
{
    ASSERT_EQ(this->saveAtomically(number(1)), 1);
    EXPECT_EQ(counter(TestFixture::Kind::table), 1);

    execute(QStringLiteral("rename table T_SItemNo to s_away"));
    const qint16 result = this->saveAtomically(number(2));
    execute(QStringLiteral("rename table s_away to T_SItemNo"));

    EXPECT_EQ(result, 0);
    ASSERT_EQ(this->messages.messages().size(), 1);
    EXPECT_TRUE(this->messages.messages()[0].text.contains(QStringLiteral("doesn't exist")));
    EXPECT_EQ(this->documents(), 1);
    EXPECT_EQ(counter(TestFixture::Kind::table), 1);
    EXPECT_EQ(this->proposal(), number(2));
}

// Runs the add while another workstation holds the day rows of the counter name; once the add
// waits on them, having written its document, the other cuts this thread's connection, as a
// dropped network or a killed workstation does between an add's insert and its counter step.
qint16 addCutAtItsCounter(const QString &counterName, const std::function<qint16()> &add)
{
    const qint64 ours = qe::test::threadConnectionId();
    std::promise<void> holding;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(QStringLiteral("start transaction")));
        EXPECT_TRUE(w.run(QStringLiteral("select 1 from T_SItemNo where F_TableName = '%1' "
                                         "for update")
                              .arg(counterName)));
        holding.set_value();
        EXPECT_TRUE(w.waitUntilRunning(ours, QStringLiteral("info like '%T_SItemNo%'")));
        EXPECT_TRUE(w.run(QStringLiteral("kill connection %1").arg(ours)));
        EXPECT_TRUE(w.run(QStringLiteral("rollback")));
    });
    holding.get_future().wait();
    const qint16 result = add();
    other.join();
    return result;
}

// An add booked with its counter advance, as the business classes book it, cut off after its
// document's insert: both are undone, and the counter stays at the day's highest number.
TYPED_TEST(DayNumbers, AnAddCutBeforeItsAdvanceLeavesTheCounterAtTheHighest)
{
    ASSERT_EQ(this->saveAtomically(number(1)), 1);
    const qint16 result = addCutAtItsCounter(QLatin1StringView(TestFixture::Kind::table),
                                             [&] { return this->saveAtomically(number(2)); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(this->messages.messages().size(), 1); // the lost connection
    EXPECT_EQ(this->documents(), 1);
    EXPECT_EQ(counter(TestFixture::Kind::table), 1);
    EXPECT_EQ(this->proposal(), number(2));
}

// The same for a note numbered by its date, whose add writes the note and its day row in one
// transaction.
TEST(DatedNumbers, AnAddCutBeforeItsDayRowLeavesTheDayRowAtTheHighest)
{
    qe::test::clearTables({"T_WOuth", "T_SItemNo"});
    qe::test::MessageRecorder messages;
    stockstore::clsDataWOuth notes;
    const qe::OleDate today =
        qe::OleDate::fromDate(scalar(QStringLiteral("select curdate()")).toDate());
    const auto add = [&](int seq, qint16 dayRowFound) {
        core::clsWOuth h;
        h.OutNo = number(seq);
        h.OutDate = today;
        return notes.AddRecord(h, QStringLiteral("T_WOuth"), dayRowFound);
    };
    ASSERT_EQ(add(1, 0), 1);
    const qint16 result = addCutAtItsCounter(QStringLiteral("T_WOuth"), [&] { return add(2, 1); });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(F_OutNo) from T_WOuth")).toLongLong(),
              qint64(number(1)));
    EXPECT_EQ(counter("T_WOuth"), 1);
}

// Notes numbered by their date book the number they are stored under in the date's day row:
// a row the window found takes the number, also one below what it held; a row it did not find
// is made with it (or, made meanwhile by another workstation, takes it); a row it found but
// that is gone is not made again.
TEST(DatedNumbers, TheDayRowTakesTheNumberBooked)
{
    const QDate date(2024, 3, 5);
    const qe::OleDate day = qe::OleDate::fromDate(date);
    const auto no = [](int seq) { return 20240305000. + seq; };
    // One add of each date-keyed store whose window numbers from the day row.
    stockstore::clsDataWScraph scrap;
    prodstore::clsDataMReqBuyh requisitions;
    prodstore::clsDataMRepairh repairs;
    qualitystore::clsDataQCustAdvice complaints;
    const auto adds = [&]<class R>(auto &store, const char *table, double R::*number,
                                   qe::OleDate R::*date) {
        return [&store, table, number, date, &no, day](int seq, qint16 found) {
            R r;
            r.*number = no(seq);
            r.*date = day;
            return store.AddRecord(r, QLatin1StringView(table), found);
        };
    };
    const struct Store {
        const char *table;
        std::function<qint16(int seq, qint16 found)> add;
    } stores[] = {
        {"t_wscraph",
         adds(scrap, "t_wscraph", &core::clsWScraph::ScrapNo, &core::clsWScraph::ScrapDate)},
        {"t_mreqbuyh",
         adds(requisitions, "t_mreqbuyh", &core::clsMReqBuyh::ReqNo, &core::clsMReqBuyh::ReqDate)},
        {"t_mrepairh",
         adds(repairs, "t_mrepairh", &core::clsMRepairh::RepairNo, &core::clsMRepairh::RepairDate)},
        {"t_qcustadvice",
         [&](int seq, qint16 found) {
             core::clsQCustAdvice a;
             a.CompNo = no(seq);
             a.CompTime = day;
             return complaints.AddRecord(a, QStringLiteral("t_qcustadvice"), found, day);
         }},
    };
    const struct Case {
        const char *what;
        int held; // the day row's sequence before, 0 no row
        qint16 found;
        int seq;
        int after; // afterwards, 0 no row
    } cases[] = {
        {"the day's first makes the row", 0, 0, 1, 1},
        {"the next sets it", 1, 1, 2, 2},
        {"a number below the row's is booked as it is", 5, 1, 3, 3},
        {"a number above it", 2, 1, 7, 7},
        {"a row gone meanwhile is not made again", 0, 1, 4, 0},
        {"a row made meanwhile takes the number", 5, 0, 3, 3},
    };
    qe::test::MessageRecorder messages;
    for (const Store &st : stores)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(st.table) + ": " + c.what);
            qe::test::clearTables({st.table, "T_SItemNo"});
            if (c.held)
                execute(QStringLiteral("insert into T_SItemNo values ('%1', %2, '2024-03-05')")
                            .arg(QLatin1StringView(st.table))
                            .arg(qint64(no(c.held))));
            EXPECT_EQ(st.add(c.seq, c.found), 1);
            const QVariant row =
                scalar(QStringLiteral("select F_No from T_SItemNo where F_TableName = '%1' "
                                      "and F_FnDate = '2024-03-05'")
                           .arg(QLatin1StringView(st.table)));
            EXPECT_EQ(row.isValid() ? row.toLongLong() : 0, c.after ? qint64(no(c.after)) : 0);
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_SItemNo")).toInt(),
                      c.after ? 1 : 0);
        }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Adds that write a row under a key of their own, each while another workstation stores the
// same key: the add answers its store's "exists" code (a payable line joins the line stored),
// shows nothing, and leaves what the other wrote as it was.
TEST(KeyedAdds, AKeyTakenBetweenLookUpAndInsertGetsTheStoresExistsAnswer)
{
    const QString today = scalar(QStringLiteral("select curdate()")).toString();
    const qe::OleDate day = qe::OleDate::fromDate(QDate::fromString(today, Qt::ISODate));
    const qint64 no = qint64(number(1));
    struct Case {
        const char *name;
        std::vector<const char *> tables; // cleared first
        QString otherInsert;
        std::function<qint16()> add;
        qint16 exists;
        QString state; // what the tables hold afterwards
        QString expected;
        std::function<void()> arrange = [] {}; // the rows the add stands on
    };
    const std::vector<Case> cases = {
        {"shipping note",
         {"T_WOuth", "T_SItemNo"},
         QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate) values (%1, curdate())").arg(no),
         [&] {
             core::clsWOuth h;
             h.OutNo = double(no);
             h.OutDate = day;
             return stockstore::clsDataWOuth().AddRecord(h, QStringLiteral("T_WOuth"), 0);
         },
         2,
         QStringLiteral("select concat((select count(*) from T_WOuth), '/', "
                        "(select count(*) from T_SItemNo))"),
         QStringLiteral("1/0")},
        {"sales return note",
         {"T_WOutBackh", "T_SItemNo"},
         QStringLiteral("insert into T_WOutBackh (F_OutbkNo, F_OutBkDate) values (%1, curdate())")
             .arg(no),
         [&] {
             core::clsWOutBackh h;
             h.Outbkno = double(no);
             h.OutBkDate = day;
             return stockstore::clsDataWOutBackh().AddRecord(h, QStringLiteral("T_WOutBackh"), 0);
         },
         0,
         QStringLiteral("select concat((select count(*) from T_WOutBackh), '/', "
                        "(select count(*) from T_SItemNo))"),
         QStringLiteral("1/0")},
        {"requisition",
         {"t_mreqbuyh", "T_SItemNo"},
         QStringLiteral("insert into t_mreqbuyh (F_ReqNo, F_ReqDate) values (%1, curdate())")
             .arg(no),
         [&] {
             core::clsMReqBuyh h;
             h.ReqNo = double(no);
             h.ReqDate = day;
             return prodstore::clsDataMReqBuyh().AddRecord(h, QStringLiteral("t_mreqbuyh"), 0);
         },
         0,
         QStringLiteral("select concat((select count(*) from t_mreqbuyh), '/', "
                        "(select count(*) from T_SItemNo))"),
         QStringLiteral("1/0")},
        {"outsourcing order",
         {"T_BOutMakeh", "T_SItemNo"},
         QStringLiteral(
             "insert into T_BOutMakeh (F_OrderOutNo, F_OrderoutDate) values (%1, curdate())")
             .arg(no),
         [&] {
             core::clsBOutMakeh h;
             h.OrderOutNo = double(no);
             h.OrderOutDate = day;
             return salesstore::clsDataBOutMakeh().AddRecord(h, QStringLiteral("T_BOutMakeh"), 0);
         },
         0,
         QStringLiteral("select concat((select count(*) from T_BOutMakeh), '/', "
                        "(select count(*) from T_SItemNo))"),
         QStringLiteral("1/0")},
        {"requisition line",
         {"T_MReqBuyi", "T_WStockQtyh"},
         QStringLiteral("insert into T_MReqBuyi (F_ReqNo, F_ItemNo, F_ReqQty) values (%1, 'A1', 5)")
             .arg(no),
         [&] {
             core::clsMReqBuyi l;
             l.ReqNo = double(no);
             l.ItemNo = QStringLiteral("A1");
             l.ReqQty = 3;
             return prodstore::clsDataMReqBuyi().AddRecord(l);
         },
         1,
         QStringLiteral("select concat((select sum(F_ReqQty) from T_MReqBuyi), '/', "
                        "(select count(*) from T_WStockQtyh))"),
         QStringLiteral("5/0")},
        {"payable line joins the line stored",
         {"T_FShouldPayi"},
         QStringLiteral("insert into T_FShouldPayi (F_AccNo, F_ItemINo, F_PurNo, F_ItemNo, F_Qty, "
                        "F_Price, F_Value) values (7, 1, 9, 'A1', 2, 10, 20)"),
         [&] {
             core::clsFShouldPayi l;
             l.Accno = 7;
             l.ItemINo = 1;
             l.PurNo = 9;
             l.ItemNo = QStringLiteral("A1");
             l.Qty = 3;
             l.Price = 10;
             return finstore::clsDataFShouldPayi().AddRecord(l);
         },
         2,
         QStringLiteral("select concat(count(*), '/', sum(F_Qty), '/', sum(F_Value)) "
                        "from T_FShouldPayi"),
         QStringLiteral("1/5/50")},
        {"shipping line",
         {"t_wouti", "T_WOuth", "T_POrder", "T_BOrderh", "T_BOrderi", "T_WStockQtyi", "t_woutbacki",
          "T_FShouldReceiveh", "T_FShouldReceivei", "T_FShouldReceivev", "T_FCustSet",
          "T_FCustPreMoney", "T_SCurrency"},
         QStringLiteral(
             "insert into t_wouti (F_OutNo, F_No, F_ItemNo) values (20240305001, 1, 'X')"),
         [&] {
             core::clsWOuti l = qe::test::shippingLine(1, 100, 4);
             return stockstore::clsDataWOuti().AddRecord(l, QStringLiteral("C01"),
                                                         QStringLiteral("20240305001"));
         },
         0,
         QStringLiteral("select concat((select group_concat(F_ItemNo) from t_wouti), '/', "
                        "(select sum(F_StockQty) from T_WStockQtyi), '/', "
                        "(select count(*) from T_FShouldReceivei))"),
         QStringLiteral("X/100/0"),
         qe::test::arrangeShipping},
        {"sales quotation",
         {"T_BPriceh"},
         QStringLiteral("insert into T_BPriceh (F_QuotNo, F_CustNo) values (%1, 'C1')").arg(no),
         [&] {
             core::clsBPriceh h;
             h.QuotNo = double(no);
             h.CustNo = QStringLiteral("C9");
             return salesstore::clsDataBPriceh().AddRecord(h, QStringLiteral("t_bpriceh"), 0);
         },
         0,
         QStringLiteral("select group_concat(F_CustNo) from T_BPriceh"),
         QStringLiteral("C1")},
        {"scrap note line",
         {"t_wscrapi", "T_WStockQtyi", "T_WStockQtyh"},
         QStringLiteral("insert into t_wscrapi (F_ScrapNo, F_ItemNo, F_ScrapQty, F_PlaceID) "
                        "values (%1, 'A1', 5, 'P1')")
             .arg(no),
         [&] {
             core::clsWScrapi l;
             l.ScrapNo = double(no);
             l.ItemNo = QStringLiteral("A1");
             l.ScrapQty = 3;
             l.PlaceID = QStringLiteral("P1");
             return stockstore::clsDataWScrapi().AddRecord(l);
         },
         1,
         QStringLiteral("select concat((select sum(F_ScrapQty) from t_wscrapi), '/', "
                        "(select F_StockQty from T_WStockQtyi), '/', "
                        "(select count(*) from T_WStockQtyh))"),
         QStringLiteral("5/100/0"),
         [] {
             execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                                    "values ('A1', 'P1', 100)"));
         }},
        {"journal line",
         {"t_Jdt1", "t_oact"},
         QStringLiteral("insert into t_Jdt1 (F_TransId, F_No, F_Account, F_Debit) "
                        "values (1, '1', '1001', 5)"),
         [&] {
             suite::clsJdt1 l;
             l.TransId = 1;
             l.No = QStringLiteral("1");
             l.Account = QStringLiteral("1001");
             l.Debit = 3;
             return suitestore::clsDataJdt1().AddRecord(l);
         },
         1,
         QStringLiteral("select concat((select sum(F_Debit) from t_Jdt1), '/', "
                        "(select F_CurrTotal from t_oact))"),
         QStringLiteral("5/0"),
         [] { execute(QStringLiteral("insert into t_oact (F_AcctCode) values ('1001')")); }},
        {"invoice line",
         {"t_inv1"},
         QStringLiteral("insert into t_inv1 (F_OinvNo, F_No, F_ItemNo) values (%1, '1', 'X')")
             .arg(no),
         [&] {
             suite::clsInv1 l;
             l.OinvNo = double(no);
             l.No = QStringLiteral("1");
             l.ItemNo = QStringLiteral("A1");
             return suitestore::clsDataInv1().AddRecord(l);
         },
         1,
         QStringLiteral("select group_concat(F_ItemNo) from t_inv1"),
         QStringLiteral("X")},
        {"QC defect line",
         {"t_BcQc2"},
         QStringLiteral("insert into t_BcQc2 (F_Bco, F_No, F_Csxh, F_Bldm) values (%1, 1, 1, 'X')")
             .arg(no),
         [&] {
             suite::clsBcQc2 l;
             l.Bco = double(no);
             l.No = 1;
             l.Csxh = 1;
             l.Bldm = QStringLiteral("B1");
             return suitestore::clsDataBcQc2().AddRecord(l);
         },
         1,
         QStringLiteral("select group_concat(F_Bldm) from t_BcQc2"),
         QStringLiteral("X")},
        {"serial stock",
         {"t_oibt"},
         QStringLiteral("insert into t_oibt (F_SysSerial, F_ItemCode, F_WhsCode, F_Quantity) "
                        "values (5, 'A1', 'W1', 1)"),
         [&] {
             suite::clsOibt r;
             r.SysSerial = 5;
             r.ItemCode = QStringLiteral("A1");
             r.WhsCode = QStringLiteral("W1");
             r.Quantity = 2;
             return suitestore::clsDataOibt().AddRecord(r);
         },
         0,
         QStringLiteral("select group_concat(F_Quantity) from t_oibt"),
         QStringLiteral("1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *t : c.tables)
            execute(QStringLiteral("delete from ") + QLatin1StringView(t));
        c.arrange();
        qe::test::MessageRecorder messages;
        EXPECT_EQ(qe::test::addWhileTaken(c.otherInsert, c.add), c.exists);
        EXPECT_EQ(scalar(c.state).toString(), c.expected);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
    }
}

// An insert refused by a unique key other than the one the add looks up is no "exists": the
// add fails with its error code and tells the clerk what clashed, never in the server's words.
TEST(KeyedAdds, AClashOnAnotherUniqueKeyIsAFailureToldInTheClerksWords)
{
    struct Case {
        const char *name;
        QString stored;
        std::function<qint16()> add;
        qint16 error;
        QString count;
        QString clash; // the value the message names
    };
    const std::vector<Case> cases = {
        {"an account name under another user code",
         QStringLiteral("insert into T_SUser (F_UserID, F_User) values ('U1', 'zhang')"),
         [] {
             core::clsSUser u;
             u.UserID = QStringLiteral("U2");
             u.User = QStringLiteral("zhang");
             return sysstore::clsDataSUser().AddRecord(u);
         },
         0, QStringLiteral("select count(*) from T_SUser"), QStringLiteral("zhang")},
        {"a change line's number under another order line",
         QStringLiteral("insert into T_CChangei (F_UpNo, F_No, F_PurNo, F_PartNo) "
                        "values (20240305001, '1', 5, 'P1')"),
         [] {
             core::clsCChangei l;
             l.UpNo = 20240305001;
             l.No = QStringLiteral("1");
             l.PurNo = 6;
             l.PartNo = QStringLiteral("P2");
             return purchstore::clsDataCChangei().AddRecord(l);
         },
         2, QStringLiteral("select count(*) from T_CChangei"), QStringLiteral("20240305001-1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"T_SUser", "T_CChangei"});
        execute(c.stored);
        qe::test::MessageRecorder messages;
        EXPECT_EQ(c.add(), c.error);
        EXPECT_EQ(scalar(c.count).toInt(), 1);
        ASSERT_EQ(messages.texts().size(), 1);
        const QString text = messages.texts().first();
        EXPECT_TRUE(text.startsWith(QStringLiteral("不能保存"))) << text.toStdString();
        EXPECT_TRUE(text.contains(c.clash)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Duplicate"))) << text.toStdString();
    }
}

} // namespace
