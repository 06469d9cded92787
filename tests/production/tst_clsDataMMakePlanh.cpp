/*
 * These tests run the notice header store against a real test database: numbering, writing,
 * searching by criteria, batch and department checks, and the lists of customers, numbers and
 * months. Most put notices in through the store's own add and use plain SQL for related tables or
 * for rows with missing values. Return codes have to be read per method, since 0 means nothing
 * found in most queries but also comes back from two list queries that succeed. Lists behave
 * differently too: some queries append to the caller's list, others replace it and put a blank or
 * 0 entry first. The recorder shows which failures the store reports itself and which it leaves to
 * the caller.
 */
#include "platform/db/DbError.h"
#include "stores/production/clsDataMMakePlanh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsMMakePlanh;
using prodstore::clsDataMMakePlanh;
using prodstore::MMakePlanhFilter;
using prodstore::NoticeProgress;
using prodstore::NoticeStatus;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

const QDate noticeDay(2024, 5, 14);

// For 14 May 2024 and sequence 4 this gives 20240514 * 1000 + 4 = 20240514004, which a double
// holds exactly.
double numberOf(const QDate &day, int seq)
{
    return day.toString(u"yyyyMMdd"_s).toDouble() * 1000 + seq;
}

// Most values follow from the sequence, so an expected result can be worked out: notice 2 has
// batch 90002, item P-2, order quantity 20 and production quantity 24.
clsMMakePlanh notice(int seq, const QString &custNo = u"C1"_s, const QDate &day = noticeDay)
{
    clsMMakePlanh h;
    h.WoNo = numberOf(day, seq);
    h.WoDate = qe::OleDate::fromDate(day);
    h.ProdNo = 90000 + seq;
    h.CustNo = custNo;
    h.ItemNo = u"P-%1"_s.arg(seq);
    h.DepartmentID = u"D1"_s;
    h.OrdQty = 10 * seq;
    h.ProdQty = 12 * seq;
    h.Remark = u"r"_s;
    h.PrdType = 1;
    h.MustDate = qe::OleDate::fromDate(day.addDays(7));
    h.Decide = u"ok"_s;
    h.HeadFree3 = u"free"_s;
    h.Status = 0;
    return h;
}

class Notices : public ::testing::Test {
protected:
    // Besides the notices, the tests fill material lines, departments, data rights and orders, and
    // leftovers in any of these would change what the queries return.
    void SetUp() override
    {
        qe::test::clearTables(
            {"T_MMakePlanh", "T_MMakePlani", "T_SDepartment", "t_dataright", "T_POrder"});
    }

    // Stores a notice through the store itself, as the notice window does.
    void add(const clsMMakePlanh &h)
    {
        clsMMakePlanh copy = h;
        // The ASSERT returns from this helper only; the test that called it continues after a
        // failure.
        ASSERT_EQ(store.AddRecord(copy), 1);
    }

    clsDataMMakePlanh store;
    qe::test::MessageRecorder messages;
};

TEST_F(Notices, NumberingGoesByTheNoticeDate)
{
    // Stays 7 as long as the day has no notice, which shows that the query writes its output only
    // when it finds something.
    double highest = 7;
    const qe::OleDate day = qe::OleDate::fromDate(noticeDay);
    EXPECT_EQ(store.QueryDate(day), 0);
    EXPECT_EQ(store.QueryMaxWoNo(day, highest), 0);
    EXPECT_EQ(highest, 7);

    for (int seq = 1; seq <= 4; ++seq)
        add(notice(seq));
    // A number that begins with the day's digits but is dated another day does not count.
    clsMMakePlanh other = notice(9);
    other.WoDate = qe::OleDate::fromDate(noticeDay.addDays(1));
    add(other);

    EXPECT_EQ(store.QueryDate(day), 1);
    EXPECT_EQ(store.QueryMaxWoNo(day, highest), 1);
    // Notice 9 has the larger number but is dated a day later, so the answer is 4: the date column
    // decides, not the digits.
    EXPECT_EQ(highest, numberOf(noticeDay, 4));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Notices, AddReadUpdateDeleteRoundTrip)
{
    const clsMMakePlanh h = notice(1);
    add(h);

    clsMMakePlanh read;
    // Only the number is set before the read, because it is the key; the other fields checked
    // below come from the database.
    read.WoNo = h.WoNo;
    ASSERT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.CustNo, h.CustNo);
    EXPECT_EQ(read.ProdQty, h.ProdQty);
    EXPECT_EQ(read.MustDate, h.MustDate);
    EXPECT_EQ(read.HeadFree3, u"free"_s);
    EXPECT_EQ(read.PrdType, 1);

    clsMMakePlanh changed = h;
    changed.Remark = u"changed"_s;
    changed.Status = 2;
    // An emptied field is written as empty and does not keep the stored text.
    changed.HeadFree3.clear();
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    clsMMakePlanh again;
    again.WoNo = h.WoNo;
    ASSERT_EQ(store.QueryByID(again), 1);
    EXPECT_EQ(again.Remark, u"changed"_s);
    EXPECT_EQ(again.Status, 2);
    EXPECT_EQ(again.HeadFree3, QString());

    // The cast to an integer makes arg write plain digits; a double of this size could come out
    // with an exponent.
    execute(u"insert into T_MMakePlani (F_WoNo, F_ItemNo) values (%1, 'M1')"_s.arg(qint64(h.WoNo)));
    EXPECT_EQ(store.DeleteRecord(h.WoNo), 1);
    EXPECT_EQ(store.DeleteRecord(h.WoNo), 2);
    // Deleting the header leaves the material line, so the lines have to be deleted separately.
    EXPECT_EQ(scalar(u"select count(*) from T_MMakePlani"_s).toInt(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Notices, RefusedWritesAndTheirMessages)
{
    add(notice(1));
    clsMMakePlanh same = notice(1);
    same.Remark = u"second"_s;
    EXPECT_EQ(store.AddRecord(same), 2);
    // A number already in use is reported by the return value 2 alone, so any message to the user
    // is up to the caller.
    EXPECT_TRUE(messages.messages().isEmpty());

    clsMMakePlanh tooLong = notice(2);
    tooLong.Decide = QString(40, u'x');
    EXPECT_EQ(store.AddRecord(tooLong), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);

    // Cleared so that the next count covers the failed update only.
    messages.clear();
    clsMMakePlanh missing = notice(3);
    EXPECT_EQ(store.UpdateRecord(missing), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, qe::db::DbError::noCurrentRow().text());
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    // One r is left: the duplicate's text did not replace it, and a stored second or third notice
    // would have shown up in the joined text.
    EXPECT_EQ(scalar(u"select group_concat(F_Remark) from T_MMakePlanh"_s).toString(), u"r"_s);
}

TEST_F(Notices, MissingNoticeLeavesTheRecordAndEmptyValuesReadAsEmpty)
{
    clsMMakePlanh kept = notice(5);
    kept.Remark = u"mine"_s;
    EXPECT_EQ(store.QueryByID(kept), 0);
    EXPECT_EQ(kept.WoNo, numberOf(noticeDay, 5));
    EXPECT_EQ(kept.Remark, u"mine"_s);

    execute(u"insert into T_MMakePlanh (F_WoNo) values (20240514001)"_s);
    // Starts out fully filled, so the empty values checked below must have been written by the
    // read and are not just defaults.
    clsMMakePlanh read = notice(1);
    ASSERT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.Status, 0);
    EXPECT_EQ(read.MustDate, qe::OleDate());
    EXPECT_EQ(read.CustNo, QString());
}

TEST_F(Notices, QueryBySqlSelectsByTheWindowsCriteria)
{
    add(notice(1, u"C1"_s));
    add(notice(2, u"C2"_s));
    add(notice(3, u"C1"_s));
    // Its item contains both wildcard characters as real text, and no P, which keeps it out of the
    // item searches that start with P.
    clsMMakePlanh special = notice(4, u"C3"_s);
    special.ItemNo = u"50%_OFF"_s;
    add(special);
    // Batch of notice 1 is stocked in in full, that of notice 2 still short.
    execute(u"insert into T_POrder (F_ProdNo, F_WoNo, F_InQty, F_ProdQty) values "
            "(1, 20240514001, 12, 12), (2, 20240514002, 5, 24)"_s);

    // The filter's values come in the order number, batch, item, customer, progress, and an empty
    // one does not restrict the search. As an example, 4051400 sits inside 20240514001, and P_%2
    // matches P-2 as P, one character, any run, then 2.
    struct Case {
        const char *what;
        MMakePlanhFilter filter;
        QList<int> seqs;
    } const cases[] = {
        {"no criterion lists every notice", {}, {1, 2, 3, 4}},
        {"customer equal", {{}, {}, {}, u"C1"_s}, {1, 3}},
        {"customer is not a pattern", {{}, {}, {}, u"C"_s}, {}},
        {"number contains", {u"4051400"_s}, {1, 2, 3, 4}},
        {"batch contains", {{}, u"0002"_s}, {2}},
        {"item contains, a typed % as any run", {{}, {}, u"0%F"_s}, {4}},
        {"an underscore stands for one character", {{}, {}, u"P_"_s}, {1, 2, 3}},
        {"wildcards together", {{}, {}, u"P_%2"_s}, {2}},
        {"closed", {{}, {}, {}, {}, NoticeProgress::Closed}, {1}},
        {"in progress", {{}, {}, {}, {}, NoticeProgress::InProgress}, {2}},
        {"criteria hold together", {{}, {}, {}, u"C2"_s, NoticeProgress::Closed}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The list starts with one blank entry, which must survive because the query appends; the
        // loop below therefore starts at index 1.
        QList<clsMMakePlanh> found{clsMMakePlanh()};
        EXPECT_EQ(store.QueryBySql(found, c.filter), c.seqs.isEmpty() ? 0 : 1);
        QList<int> seqs;
        for (qsizetype i = 1; i < found.size(); ++i)
            seqs << int(qint64(found[i].WoNo) % 1000);
        // The criteria decide which notices are found; their order is not part of this test.
        std::sort(seqs.begin(), seqs.end());
        EXPECT_EQ(seqs, c.seqs);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Notices, BatchAndDepartmentChecks)
{
    // Two department numbers share one name, so a name does not identify a single department.
    execute(u"insert into T_SDepartment (F_DepartmentID, F_DepartmentName) values "
            "('D1', '装配'), ('D2', '装配'), ('D3', '包装')"_s);
    add(notice(1));
    clsMMakePlanh second = notice(2);
    // Notice 2 joins the batch of notice 1, 90001, but belongs to D3, which gives one batch with
    // two notices in different departments.
    second.ProdNo = notice(1).ProdNo;
    second.DepartmentID = u"D3"_s;
    add(second);

    EXPECT_EQ(store.ChkNoByWoNo(numberOf(noticeDay, 1), u"装配"_s), 1);
    EXPECT_EQ(store.ChkNoByWoNo(numberOf(noticeDay, 2), u"装配"_s), 0);
    // A notice that does not exist gives 0, the same answer as one belonging to another
    // department.
    EXPECT_EQ(store.ChkNoByWoNo(numberOf(noticeDay, 9), u"包装"_s), 0);

    struct Case {
        const char *what;
        double prodNo;
        int seq;
        // 3 means the batch has no notices at all, 0 that it has some but not this one, and 1 that
        // batch and notice belong together.
        qint16 result;
        const char *itemNo; // afterwards
    } const cases[] = {
        {"batch without notices", 1, 1, 3, "kept"},
        {"batch with other notices", notice(1).ProdNo, 7, 0, "kept"},
        {"matching pair", notice(1).ProdNo, 2, 1, "P-2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clsMMakePlanh e;
        e.ProdNo = c.prodNo;
        e.WoNo = numberOf(noticeDay, c.seq);
        e.ItemNo = u"kept"_s;
        EXPECT_EQ(store.ChkProdNobyWoNo(e), c.result);
        EXPECT_EQ(e.ItemNo, QString::fromUtf8(c.itemNo));
        // A match fills in the item and both quantities of notice 2. The stored customer C1 is not
        // handed over, so this is no substitute for reading the whole notice.
        if (c.result == 1) {
            EXPECT_EQ(e.OrdQty, 20);
            EXPECT_EQ(e.ProdQty, 24);
            EXPECT_EQ(e.CustNo, QString());
        }
    }

    QList<clsMMakePlanh> batch;
    EXPECT_EQ(store.QueryByProdNo(batch, notice(1).ProdNo), 1);
    EXPECT_EQ(batch.size(), 2);
    QList<clsMMakePlanh> batches;
    EXPECT_EQ(store.GetAllProdNoByWoNo(batches, numberOf(noticeDay, 2)), 1);
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches[0].ProdNo, notice(1).ProdNo);
    // Only the batch number is filled in these entries; the notice number stays 0.
    EXPECT_EQ(batches[0].WoNo, 0);
    EXPECT_EQ(store.GetAllProdNoByWoNo(batches, 1), 0);
    // Finding nothing leaves the earlier entry in the list, so the return value has to be checked
    // before the list is used.
    EXPECT_EQ(batches.size(), 1);
}

TEST_F(Notices, AllRecordPreCarriesNumberAndDateAndReturnsZero)
{
    for (int seq = 1; seq <= 3; ++seq)
        add(notice(seq));
    QList<clsMMakePlanh> all;
    // 0 comes back although three notices are read, so a caller has to go by the size of the list.
    EXPECT_EQ(store.QueryAllRecordPre(all), 0);
    ASSERT_EQ(all.size(), 3);
    for (const clsMMakePlanh &h : all) {
        EXPECT_EQ(h.WoDate, qe::OleDate::fromDate(noticeDay));
        EXPECT_EQ(h.CustNo, QString());
        EXPECT_EQ(h.ProdNo, 0);
    }
}

TEST_F(Notices, CustomerListsFollowDataRights)
{
    add(notice(1, u"A"_s));
    add(notice(2, u"A"_s));
    add(notice(3, u"A"_s));
    add(notice(4, u"B"_s));
    add(notice(5, u"X"_s));
    // The user limited has two rows under C and sees only those customers. The user free has a row
    // under S only, which does not restrict the customer list.
    execute(u"insert into t_dataright (F_UserID, F_ModuleID, F_RightID) values "
            "('limited', 'C', 'A'), ('limited', 'C', 'B'), ('free', 'S', 'A')"_s);

    // Expects the old entry to be replaced by a blank first one, which it removes before sorting
    // so that only real customers are compared.
    const auto customers = [&](const QString &user) {
        QStringList list{u"untouched"_s};
        const QVariant result = store.QueryAllCustNo(list, user, NoticeStatus::Any);
        EXPECT_EQ(result.toInt(), 1);
        EXPECT_EQ(list[0], QString());
        list.removeFirst();
        list.sort();
        return list;
    };
    EXPECT_EQ(customers(u"free"_s), (QStringList{u"A"_s, u"B"_s, u"X"_s}));
    EXPECT_EQ(customers(u"limited"_s), (QStringList{u"A"_s, u"B"_s}));

    QList<double> numbers{5, 5};
    EXPECT_EQ(store.QueryByCustNo(numbers, u"A"_s, u"limited"_s, NoticeStatus::Any), 1);
    // The two old entries are gone, a 0 leads the list, and the numbers follow in ascending order.
    EXPECT_EQ(numbers, (QList<double>{0, numberOf(noticeDay, 1), numberOf(noticeDay, 2),
                                      numberOf(noticeDay, 3)}));
    // Customer X has a notice, but this user may not see it, and the answer is the same 0 as for
    // an unknown customer.
    EXPECT_EQ(store.QueryByCustNo(numbers, u"X"_s, u"limited"_s, NoticeStatus::Any), 0);
    EXPECT_EQ(numbers, QList<double>{0});
    EXPECT_EQ(store.QueryByCustNo(numbers, u"X"_s, u"free"_s, NoticeStatus::Any), 1);
    EXPECT_EQ(store.QueryByCustNo(numbers, u"nobody"_s, u"free"_s, NoticeStatus::Any), 0);
    EXPECT_EQ(numbers, QList<double>{0});
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Notices, StatusVariantsSplitOpenFromSettled)
{
    // Customer A gets one notice with status 0 and one with status 1, B one with status 2. Status
    // 0 counts as open, 1 and 2 as settled, so A belongs in both lists and B only in the settled
    // one.
    add(notice(1, u"A"_s));
    clsMMakePlanh cancelled = notice(2, u"B"_s);
    cancelled.Status = 2;
    add(cancelled);
    clsMMakePlanh cleared = notice(3, u"A"_s);
    cleared.Status = 1;
    add(cleared);

    QStringList open{u"untouched"_s};
    EXPECT_EQ(store.QueryAllCustNoWQ(open).toInt(), 1);
    EXPECT_EQ(open, (QStringList{QString(), u"A"_s}));
    QStringList settled;
    EXPECT_EQ(store.QueryAllCustNoYQ(settled).toInt(), 1);
    // The blank entry sorts to the front, so it still comes first in the comparison.
    settled.sort();
    EXPECT_EQ(settled, (QStringList{QString(), u"A"_s, u"B"_s}));

    QList<double> numbers;
    EXPECT_EQ(store.QueryByCustNoWQ(numbers, u"A"_s), 1);
    EXPECT_EQ(numbers, (QList<double>{0, numberOf(noticeDay, 1)}));
    EXPECT_EQ(store.QueryByCustNoYQ(numbers, u"A"_s), 1);
    EXPECT_EQ(numbers, (QList<double>{0, numberOf(noticeDay, 3)}));
    EXPECT_EQ(store.QueryByCustNoYQ(numbers, u"C"_s), 0);
    // The general query limited to open notices agrees with the WQ variant; this user has no
    // rights rows and so is not restricted.
    EXPECT_EQ(store.QueryByCustNo(numbers, u"A"_s, u"anyone"_s, NoticeStatus::Open), 1);
    EXPECT_EQ(numbers, (QList<double>{0, numberOf(noticeDay, 1)}));
}

TEST_F(Notices, EmptyTableGivesNoCustomerAndLeavesTheList)
{
    QStringList list{u"a"_s, u"b"_s};
    EXPECT_EQ(store.QueryAllCustNo(list, u"u"_s, NoticeStatus::Any).toInt(), 0);
    EXPECT_EQ(store.QueryAllCustNoWQ(list).toInt(), 0);
    // With no customers the list keeps both old entries and gets no blank one, unlike the number
    // queries, which reset theirs to a single 0.
    EXPECT_EQ(list, (QStringList{u"a"_s, u"b"_s}));
}

TEST_F(Notices, CustomerListErrorsReachTheCaller)
{
    execute(u"rename table T_MMakePlanh to T_MMakePlanh_away"_s);
    QStringList list;
    // The customer list lets the error through as an exception, so its callers need a handler. The
    // number query below catches the same error and returns 2.
    EXPECT_THROW(store.QueryAllCustNoWQ(list), qe::db::DbError);
    QList<double> numbers{1, 2};
    EXPECT_EQ(store.QueryByCustNoWQ(numbers, u"A"_s), 2);
    EXPECT_EQ(numbers, QList<double>{0});
    // The checks before this line are EXPECTs, so a failure there still reaches the rename and the
    // table gets its name back.
    execute(u"rename table T_MMakePlanh_away to T_MMakePlanh"_s);
    // One message for two failures: it comes from the number query, as the exception shows none.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
}

TEST_F(Notices, MonthDateListsTheTwelveNewestMonths)
{
    // Fourteen months run from January 2023 to February 2024, so the two oldest, January and
    // February 2023, must drop out.
    for (int m = 0; m < 14; ++m) {
        const QDate day = QDate(2023, 1, 20).addMonths(m);
        add(notice(1, u"A"_s, day));
    }
    QList<clsMMakePlanh> months;
    // As with QueryAllRecordPre, 0 is returned even though the list is filled.
    EXPECT_EQ(store.QueryMonthDate(months), 0);
    ASSERT_EQ(months.size(), 12);
    // Each month is given as its first day, although the notices are dated the 20th, and the
    // newest comes first.
    EXPECT_EQ(months.first().WoDate, qe::OleDate::fromDate(QDate(2024, 2, 1)));
    EXPECT_EQ(months.last().WoDate, qe::OleDate::fromDate(QDate(2023, 3, 1)));
    EXPECT_EQ(months.first().WoNo, 0);
    EXPECT_EQ(months.first().CustNo, QString());
}

} // namespace
