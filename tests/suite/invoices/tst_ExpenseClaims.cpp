/*
 * Checks the expense claim headers and their lines by writing through the stores or by plain SQL
 * and reading the result back. Both tables are emptied before each test, so the row counts and
 * highest numbers come from that test's own rows. For headers the tests follow who may be named on
 * a claim, the numbering and the month lists; for lines they follow one row from add to delete. A
 * taken key gives 0 for a header but 1 for a line, and the stored row stays in both cases.
 */
#include "stores/suite/invoices/clsDataJwo1.h"
#include "stores/suite/invoices/clsDataOjwo.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using suite::clsJwo1;
using suite::clsOjwo;
using suitestore::clsDataJwo1;
using suitestore::clsDataOjwo;
using namespace Qt::StringLiterals;

namespace {

class ExpenseClaims : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"t_ojwo", "t_jwo1"}); }

    clsDataOjwo headers;
    clsDataJwo1 lines;
    qe::test::MessageRecorder messages;
};

TEST_F(ExpenseClaims, TablerCheckerAndApproverAreNeverRewritten)
{
    clsOjwo c;
    c.TransId = 1;
    c.Number = 20240301001;
    c.RefDate = qe::OleDate::fromDate(QDate(2024, 3, 1));
    c.Tabler = u"anna"_s;
    c.Checker = u"not written"_s;
    c.Approver = u"not written"_s;
    EXPECT_EQ(headers.AddRecord(c, u"t_Ojwo"_s, 0), 1);
    EXPECT_EQ(headers.AddRecord(c, u"t_Ojwo"_s, 1), 0);
    // Plain SQL fills in checker and approver, so the update below has stored names that it could
    // wrongly replace.
    execute(u"update t_ojwo set F_Checker = 'carl', F_Approver = 'ada'"_s);

    // All three names change in the record together with the memo, but just the memo may reach the
    // table.
    c.Tabler = u"bob"_s;
    c.Checker = c.Approver = u"bob"_s;
    c.Memo = u"taxi"_s;
    EXPECT_EQ(headers.UpdateRecord(c), 1);
    clsOjwo read;
    read.TransId = 1;
    EXPECT_EQ(headers.GetItemByTransId(read), 1);
    EXPECT_EQ(read.Memo, u"taxi"_s);
    EXPECT_EQ(read.Tabler, u"anna"_s);
    EXPECT_EQ(read.Checker, u"carl"_s);
    EXPECT_EQ(read.Approver, u"ada"_s);

    clsOjwo missing;
    missing.TransId = 9;
    EXPECT_EQ(headers.UpdateRecord(missing), 0);
    // Deleting a claim that does not exist returns 1, while updating it returned 0.
    EXPECT_EQ(headers.DeleteRecord(missing, u"t_Ojwo"_s), 1);
}

TEST_F(ExpenseClaims, NumbersAndMonths)
{
    execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate, F_Tabler) values "
            "(1, 20240301001, '2024-03-01', 'anna'), (2, 20240301002, '2024-03-01', 'bob'), "
            "(3, 20240401001, '2024-04-01', 'anna')"_s);
    clsOjwo e;
    EXPECT_EQ(headers.GetMaxId(e), 1);
    EXPECT_EQ(e.TransId, 3);
    EXPECT_EQ(headers.GetMaxNo(e, qe::OleDate::fromDate(QDate(2024, 3, 1))), 1);
    EXPECT_EQ(e.Number, 20240301002);
    // No claim is dated 2 March, so the call succeeds and resets Number from 20240301002 to 0.
    EXPECT_EQ(headers.GetMaxNo(e, qe::OleDate::fromDate(QDate(2024, 3, 2))), 1);
    EXPECT_EQ(e.Number, 0);
    clsOjwo newest;
    EXPECT_EQ(headers.GetLastestItem(newest), 1);
    EXPECT_EQ(newest.Number, 20240401001);

    QList<clsOjwo> months;
    const QVariant result = headers.QueryLasted12month(months);
    EXPECT_EQ(result.typeId(), QMetaType::Short); // the 16-bit result code
    EXPECT_EQ(result, QVariant(qint16(1)));
    ASSERT_EQ(months.size(), 2);
    // Months come newest first, with year and month in Number.
    EXPECT_EQ(months[0].Number, 202404);
    QList<clsOjwo> items;
    EXPECT_EQ(headers.QueryMonthItem(items, 202403), 1);
    EXPECT_EQ(items.size(), 2);
    // Emptied first, so that the size below counts bob's claim alone and not the two March claims
    // already read.
    items.clear();
    EXPECT_EQ(headers.QueryMonthByUserid(items, 202403, u"bob"_s), 1);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].TransId, 2);
    EXPECT_EQ(headers.QueryMonthByUserid(items, 202405, u"bob"_s), 0);
}

TEST_F(ExpenseClaims, LinesAddUpdateReadAndDelete)
{
    clsJwo1 l;
    l.TransId = 1;
    l.No = u"1"_s;
    l.Account = u"6601"_s;
    l.Debit = 120;
    l.RefDate = qe::OleDate::fromDate(QDate(2024, 3, 1));
    EXPECT_EQ(lines.AddRecord(l), 1);
    l.Debit = 99;
    EXPECT_EQ(lines.AddRecord(l), 1); // a line already stored stays as it is
    EXPECT_EQ(scalar(u"select F_Debit from t_jwo1"_s).toDouble(), 120);
    l.Debit = 80;
    EXPECT_EQ(lines.UpdateRecord(l, u"6601"_s), 1);
    // A copy that differs in the line number alone, which shows that No is part of the key: the
    // update finds nothing although TransId 1 has a line.
    clsJwo1 missing = l;
    missing.No = u"2"_s;
    EXPECT_EQ(lines.UpdateRecord(missing, QString()), 0);

    clsJwo1 read;
    read.TransId = 1;
    read.No = u"1"_s;
    EXPECT_EQ(lines.QueryByID(read), 1);
    EXPECT_EQ(read.Debit, 80);
    EXPECT_EQ(read.RefDate, l.RefDate);
    QList<clsJwo1> all;
    EXPECT_EQ(lines.Queryjwo1(1, all), 1);
    EXPECT_EQ(all.size(), 1);
    // Deleting the line that was never stored returns 1 as well; the count of 0 below is due to
    // the second delete.
    EXPECT_EQ(lines.DeleteRecord(missing, 1), 1);
    EXPECT_EQ(lines.DeleteRecord(l, 1), 1);
    EXPECT_EQ(scalar(u"select count(*) from t_jwo1"_s).toInt(), 0);
}

} // namespace
