/*
 * Exercises the change-notice store against a live test database, checking both the codes it
 * returns and the rows or fields left behind. The fixture empties its two tables before each test,
 * while the column changes made for the suite stay in force. Rows go in through the store or by
 * direct SQL, and results are read back the other way where that separates a write error from a
 * read error. A recorder collects the messages the store raises, so a silent outcome can be told
 * from a reported one.
 */
#include "stores/sales/clsDataBOrdChange.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBOrdChange;
using qe::test::execute;
using qe::test::scalar;
using salesstore::clsDataBOrdChange;
using namespace Qt::StringLiterals;

namespace {

// Leaves Approve, Flags, Deal and Other at their defaults, which the rewrite test relies on when
// it expects the flag back at 0.
clsBOrdChange notice(double no)
{
    clsBOrdChange n;
    n.UpNo = no;
    n.Update = qe::OleDate::fromDate(QDate(2024, 1, 10));
    n.ProdNo = 20240101;
    n.ItemNo = u"A100"_s;
    n.NewQty = 100;
    n.UpCause = u"客户追加"_s;
    n.Tabler = u"ann"_s;
    return n;
}

QString stored(const char *columns)
{
    // concat_ws skips a null column together with its separator but keeps an empty string, so
    // "ann/" at the end proves an empty approval, not a null one.
    return scalar(QStringLiteral(
                      "select concat_ws('/', %1) from T_BOrdChange where F_UpNo = 20240110001")
                      .arg(QLatin1StringView(columns)))
        .toString();
}

class ChangeNotices : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Rows carried over from older data may hold nulls.
        execute(u"alter table T_BOrderi modify F_OutQty double null"_s);
        execute(u"alter table T_BOrdChange modify F_UpDate datetime null"_s);
    }
    void SetUp() override { qe::test::clearTables({"T_BOrdChange", "T_BOrderi"}); }

    clsDataBOrdChange store;
    qe::test::MessageRecorder messages;
};

TEST_F(ChangeNotices, AddAndRewriteKeepNumberDateAndApproval)
{
    clsBOrdChange n = notice(20240110001);
    n.Approve = u"ignored"_s;
    EXPECT_EQ(store.AddRecord(n), 1);
    EXPECT_EQ(stored("F_ProdNo, F_ItemNo, F_NewQty, F_UpCause, F_Tabler, F_Approve"),
              u"20240101/A100/100/客户追加/ann/"_s);

    clsBOrdChange again = notice(20240110001);
    again.ItemNo = u"B"_s;
    // Code 2 means the number is already on file, and the first row stays as it was.
    EXPECT_EQ(store.AddRecord(again), 2);
    EXPECT_EQ(stored("F_ItemNo"), u"A100"_s);

    // Set by direct SQL so that the rewrite below has an approval to preserve and a flag to
    // overwrite.
    execute(
        u"update T_BOrdChange set F_Flags = 1, F_Approve = 'boss', F_ApproveTime = '2024-01-11'"_s);
    clsBOrdChange changed = notice(20240110001);
    changed.Update = qe::OleDate::fromDate(QDate(2030, 1, 1));
    changed.NewQty = 80;
    changed.Deal = u"补货"_s;
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    // Flags is written like any column: the notice reads as not applied again.
    EXPECT_EQ(stored("F_NewQty, F_Deal, F_Flags, date(F_UpDate), F_Approve, date(F_ApproveTime)"),
              u"80/补货/0/2024-01-10/boss/2024-01-11"_s);

    clsBOrdChange unknown = notice(20240110009);
    EXPECT_EQ(store.UpdateRecord(unknown), 2);
    changed.Other = QString(70000, u'x');
    EXPECT_EQ(store.UpdateRecord(changed), 0);
    // The exact list also shows that the unknown number, answered with 2, raised no message; only
    // the failed write did.
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
}

TEST_F(ChangeNotices, ReadsAndLists)
{
    clsBOrdChange n = notice(20240110001);
    ASSERT_EQ(store.AddRecord(n), 1);
    clsBOrdChange read;
    read.UpNo = 20240110001;
    // The read does not fill Tabler: the row holds "ann", yet the caller's value survives.
    read.Tabler = u"caller"_s;
    EXPECT_EQ(store.QueryRecord(read), 0);
    EXPECT_EQ(read.ItemNo, u"A100"_s);
    EXPECT_EQ(read.UpCause, u"客户追加"_s);
    EXPECT_EQ(read.Update.toText(), u"2024-01-10"_s);
    EXPECT_EQ(read.Tabler, u"caller"_s);

    clsBOrdChange missing;
    missing.UpNo = 1;
    missing.ItemNo = u"kept"_s;
    // A missing notice returns 0 just like a found one, so a caller can tell them apart only by
    // the fields, which stay untouched.
    EXPECT_EQ(store.QueryRecord(missing), 0);
    EXPECT_EQ(missing.ItemNo, u"kept"_s);

    // Fifteen months of notices: the twelve newest, newest first; numbers highest first.
    qe::test::clearTables({"T_BOrdChange"});
    QList<clsBOrdChange> months;
    EXPECT_EQ(store.QueryMonthDate(months), 0);
    EXPECT_TRUE(months.isEmpty());
    for (int m = 0; m < 15; ++m)
        execute(QStringLiteral("insert into T_BOrdChange (F_UpNo, F_UpDate) values (%1, '%2')")
                    .arg(20230101001 + m)
                    .arg(QDate(2023, 1, 20).addMonths(m).toString(u"yyyy-MM-dd"_s)));
    EXPECT_EQ(store.QueryMonthDate(months), 0);
    // The rows run from 2023-01-20 to 2024-03-20. The twelve newest months are 2024-03 back to
    // 2023-04, each given as its first day.
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first().Update.toText(), u"2024-03-01"_s);
    EXPECT_EQ(months.last().Update.toText(), u"2023-04-01"_s);

    QList<clsBOrdChange> numbers;
    EXPECT_EQ(store.QueryUpNo(numbers), 0);
    // The second call appends to the same list, giving 2 x 15 entries: index 14 is the lowest
    // number of the first run and index 15 the highest of the second.
    EXPECT_EQ(store.QueryUpNo(numbers), 0);
    ASSERT_EQ(numbers.size(), 30);
    EXPECT_EQ(numbers.first().UpNo, 20230101015);
    EXPECT_EQ(numbers.first().Update.toText(), u"2024-03-20"_s);
    EXPECT_EQ(numbers[14].UpNo, 20230101001);
    EXPECT_EQ(numbers[15].UpNo, 20230101015);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ChangeNotices, ShippedQuantityChecks)
{
    EXPECT_EQ(store.QueryQty(), 2);
    execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_OutQty) values "
            "(1, '1', 11, 60), (1, '2', 12, 0)"_s);
    execute(
        u"insert into T_BOrdChange (F_UpNo, F_ProdNo, F_NewQty) values (1, 11, 50), (2, 12, 0)"_s);
    EXPECT_EQ(store.QueryQty(), 2); // a new quantity of 0 never counts
    // For 60 shipped, a new quantity of 50 left the result at 2, while 60 turns it to 1, so
    // equality is enough.
    execute(u"insert into T_BOrdChange (F_UpNo, F_ProdNo, F_NewQty) values (3, 11, 60)"_s);
    EXPECT_EQ(store.QueryQty(), 1);

    EXPECT_EQ(store.QueryNewQty(11), 60);
    // An unknown number gives 0 silently; a null shipped quantity also gives 0, but with a
    // message.
    EXPECT_EQ(store.QueryNewQty(99), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ChangeNotices, NullsThatCannotBeReadEndTheReadWithAMessage)
{
    execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_OutQty) "
            "values (1, '1', 11, null)"_s);
    execute(u"insert into T_BOrdChange (F_UpNo, F_UpDate) values "
            "(3, '2024-01-03'), (2, null), (1, '2024-01-01')"_s);

    EXPECT_EQ(store.QueryNewQty(11), 0);
    QList<clsBOrdChange> numbers;
    // Numbers are read highest first: 3 is listed, 2 has no date and ends the read, and 1 is never
    // reached. The code is still 0.
    EXPECT_EQ(store.QueryUpNo(numbers), 0);
    // The notice listed before the one without a date stays in the list.
    ASSERT_EQ(numbers.size(), 1);
    EXPECT_EQ(numbers.first().UpNo, 3);

    const QString nullText = qe::db::DbError::invalidUseOfNull().text();
    // One message comes from the quantity read and one from the list read.
    ASSERT_EQ(messages.texts(), (QStringList{nullText, nullText}));
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
    }
}

} // namespace
