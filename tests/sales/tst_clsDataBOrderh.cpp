/*
 * Covers the order header store: adding and rewriting headers, stamping checks and approvals,
 * reading nulls, and listing orders by month under a user's data rights. The tests put rows in
 * through the store or by direct SQL and compare the stored columns as joined text. The same code
 * can mean different things from one method to the next, so the fields, rows and recorded messages
 * are checked as well. Headers and data rights are both emptied before each test, because rights
 * left behind would narrow the month lists.
 */
#include "stores/sales/clsDataBOrderh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBOrderh;
using qe::test::execute;
using qe::test::scalar;
using salesstore::clsDataBOrderh;
using namespace Qt::StringLiterals;

namespace {

// Checker, approval, customer name and flags stay at their defaults, so a test sets those it
// needs.
clsBOrderh header(double no)
{
    clsBOrderh h;
    h.OrderNo = no;
    h.OrderDate = qe::OleDate::fromDate(QDate(2024, 1, 5));
    h.CustNo = u"C1"_s;
    h.COrderNo = u"PO-7"_s;
    h.OrderType = u"内销"_s;
    h.Tabler = u"ann"_s;
    h.TableTime = qe::OleDate::fromDateTime(QDateTime(QDate(2024, 1, 5), QTime(9, 30)));
    h.Total = 12.5;
    h.PayDay = 30;
    return h;
}

// Joins the columns with slashes; a null column vanishes along with its separator, while an empty
// one leaves its place visible.
QString stored(const char *columns, qint64 no = 20240105001)
{
    return scalar(QStringLiteral("select concat_ws('/', %1) from T_BOrderh where F_OrderNo = %2")
                      .arg(QLatin1StringView(columns))
                      .arg(no))
        .toString();
}

class OrderHeaders : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Headers carried over from older data may hold nulls.
        execute(
            QStringLiteral("alter table T_BOrderh modify F_Flags smallint null, "
                           "modify F_COrderNo varchar(99) null, modify F_DueDate datetime null"));
    }
    void SetUp() override { qe::test::clearTables({"T_BOrderh", "t_dataright"}); }

    clsDataBOrderh store;
    qe::test::MessageRecorder messages;
};

TEST_F(OrderHeaders, AddKeepsAnOrderOnFile)
{
    clsBOrderh h = header(20240105001);
    EXPECT_EQ(store.AddRecord(h), 1);
    EXPECT_EQ(stored("F_CustNo, F_CorderNo, F_OrderType, F_Tabler, F_Tabletime, F_Total, F_payday"),
              u"C1/PO-7/内销/ann/2024-01-05 09:30:00/12.5/30"_s);

    clsBOrderh again = header(20240105001);
    again.CustNo = u"C9"_s;
    // An order number already on file gives 2, and the stored customer C1 is not replaced by C9.
    EXPECT_EQ(store.AddRecord(again), 2);
    EXPECT_EQ(stored("F_CustNo"), u"C1"_s);

    clsBOrderh tooLong = header(20240105002);
    tooLong.CustName = QString(100, u'x');
    EXPECT_EQ(store.AddRecord(tooLong), 0);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    // The header that was too long left no partial row: the count is still the one from the first
    // add.
    EXPECT_EQ(scalar(u"select count(*) from T_BOrderh"_s).toInt(), 1);
}

TEST_F(OrderHeaders, UpdateLeavesNumberDateMakerAndStamps)
{
    clsBOrderh h = header(20240105001);
    ASSERT_EQ(store.AddRecord(h), 1);
    ASSERT_EQ(store.UpdateChecke(u"chk"_s, h.OrderNo), 1);
    // Taken after the check is stamped, so the comparison below covers a filled checker and time,
    // not just empty columns.
    const QString fixed = stored("F_OrderNo, F_OrderDate, F_Tabler, F_Tabletime, F_Checker, "
                                 "F_CheckerTime, F_approve, F_approveTime");

    clsBOrderh changed = header(20240105001);
    // The date, maker and checker differ from the stored ones on purpose: the rewrite must drop
    // them while it takes the customer, flag and total.
    changed.OrderDate = qe::OleDate::fromDate(QDate(2030, 1, 1));
    changed.Tabler = u"eve"_s;
    changed.Checker = u"eve"_s;
    changed.CustNo = u"C2"_s;
    changed.Flags = 1;
    changed.Total = 99;
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    EXPECT_EQ(stored("F_CustNo, F_Flags, F_Total"), u"C2/1/99"_s);
    EXPECT_EQ(stored("F_OrderNo, F_OrderDate, F_Tabler, F_Tabletime, F_Checker, F_CheckerTime, "
                     "F_approve, F_approveTime"),
              fixed);

    changed.OrderNo = 20240105009;
    // An unknown number gives 2 without a message, whereas the check and approval updates answer 1
    // for one.
    EXPECT_EQ(store.UpdateRecord(changed), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OrderHeaders, CheckAndApprovalAreStampedWithTheServersTime)
{
    clsBOrderh h = header(20240105001);
    ASSERT_EQ(store.AddRecord(h), 1);
    // The cases run in order on the same row, and each undo needs the name set by an earlier case.
    // An empty user takes the name away, but the time is stamped all the same.
    struct Case {
        const char *what;
        bool approve;
        QString user;
        double orderNo;
        const char *column;
        QString expected;
    } const cases[] = {
        {"check", false, u"chk"_s, 20240105001, "F_Checker", u"chk"_s},
        {"approve", true, u"boss"_s, 20240105001, "F_approve", u"boss"_s},
        {"undo the approval", true, QString(), 20240105001, "F_approve", QString()},
        {"undo the check", false, QString(), 20240105001, "F_Checker", QString()},
    };
    for (const Case &c : cases) {
        // Putting both times back to 2000 means the check below can pass only if this very call
        // wrote the time.
        execute(
            u"update T_BOrderh set F_CheckerTime = '2000-01-01', F_approveTime = '2000-01-01'"_s);
        EXPECT_EQ(c.approve ? store.UpdateApprove(c.user, c.orderNo)
                            : store.UpdateChecke(c.user, c.orderNo),
                  1)
            << c.what;
        EXPECT_EQ(stored(c.column), c.expected) << c.what;
        const QString time = QLatin1StringView(c.approve ? "F_approveTime" : "F_CheckerTime");
        // The stamp is compared with the database's own now(), so a different clock on the test
        // machine does not matter. Five seconds allow for the delay between the two statements.
        EXPECT_LE(
            scalar(QStringLiteral("select abs(timestampdiff(second, %1, now())) from T_BOrderh")
                       .arg(time))
                .toInt(),
            5)
            << c.what;
    }
    // A number not on file: done, nothing changed.
    EXPECT_EQ(store.UpdateApprove(u"boss"_s, 20240105009), 1);
    // The last case had emptied the approval, so a name here would mean the unknown number had
    // touched the existing row.
    EXPECT_EQ(stored("F_approve"), QString());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OrderHeaders, ServerDateIsTheServersClockAsIsoText)
{
    // Any other text layout makes the parsed value invalid, which stops the test before the clocks
    // are compared.
    const QDateTime server = QDateTime::fromString(store.ServerDate(), u"yyyy-MM-dd HH:mm:ss"_s);
    ASSERT_TRUE(server.isValid());
    EXPECT_LE(std::abs(server.secsTo(scalar(u"select now()"_s).toDateTime())), 5);
}

TEST_F(OrderHeaders, ReadsGiveNullsTheirReadings)
{
    execute(
        u"insert into T_BOrderh (F_OrderNo, F_CustNo, F_OrderType, F_Flags, F_COrderNo, F_DueDate) "
        "values (20240105001, 'C1', 'T1', null, null, null), (20240105002, 'C2', 'T2', 0, 'x', now())"_s);
    clsBOrderh one;
    one.OrderNo = 20240105001;
    // Preset to a value other than zero, so that the null date visibly resets the field instead of
    // leaving it alone.
    one.DueDate = qe::OleDate(5);
    EXPECT_EQ(store.QueryOrderNoRecord(one), 1);
    // A null flag reads as 5, not 0, which keeps it apart from a header whose flag is stored as 0.
    EXPECT_EQ(one.Flags, 5);
    EXPECT_EQ(one.COrderNo, QString());
    EXPECT_TRUE(one.DueDate.isZero());
    EXPECT_EQ(one.OrderType, u"T1"_s);

    clsBOrderh missing;
    missing.OrderNo = 1;
    missing.CustNo = u"kept"_s;
    // Here 0 means not found, and the caller's fields are kept; a header that is found gives 1.
    EXPECT_EQ(store.QueryOrderNoRecord(missing), 0);
    EXPECT_EQ(missing.CustNo, u"kept"_s);

    // The full list leaves the order type out and reads a null customer order number "0".
    QList<clsBOrderh> all(1);
    EXPECT_EQ(store.QueryAllRecord(all), 0);
    ASSERT_EQ(all.size(), 3);
    for (const clsBOrderh &h : all.mid(1)) {
        EXPECT_EQ(h.OrderType, QString());
        EXPECT_EQ(h.COrderNo, h.OrderNo == 20240105001 ? u"0"_s : u"x"_s);
        EXPECT_EQ(h.Flags, h.OrderNo == 20240105001 ? 5 : 0);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OrderHeaders, MonthTreeUnderCustomerDataRights)
{
    // Fifteen months of C1 orders (2023-01 .. 2024-03), C2 orders in 2022-06 and 2024-04.
    for (int m = 0; m < 15; ++m)
        execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_CustNo, F_OrderDate) values "
                               "(%1, 'C1', '%2')")
                    .arg(20230101001 + m)
                    .arg(QDate(2023, 1, 10).addMonths(m).toString(u"yyyy-MM-dd"_s)));
    execute(u"insert into T_BOrderh (F_OrderNo, F_CustNo, F_OrderDate) values "
            "(20220601001, 'C2', '2022-06-01'), (20240401001, 'C2', '2024-04-02'), "
            "(20240402001, 'C2', '2024-04-03')"_s);
    // Only the 'C' row restricts orders by customer. The 'S' row naming C1 does not open C1's
    // orders to "limited", and "supplieronly", having no 'C' row, sees what a user without any
    // rights rows sees.
    execute(u"insert into t_dataright values ('limited', 'C', 'C2'), ('limited', 'S', 'C1'), "
            "('supplieronly', 'S', 'C2')"_s);

    // Checks the code on each call and returns the months in the store's own order, so newest
    // first is tested too.
    auto months = [&](const QString &user) {
        QList<clsBOrderh> list;
        EXPECT_EQ(store.QueryMonthDate(list, user), 0);
        QStringList out;
        for (const clsBOrderh &h : list)
            out << h.OrderDate.toText();
        return out;
    };
    const QStringList all = months(u"anyone"_s);
    // There are 17 different months, as the two orders of April 2024 share one. The twelve newest
    // run from 2024-04 back to 2023-05, which leaves out 2022-06.
    ASSERT_EQ(all.size(), 12);
    EXPECT_EQ(all.first(), u"2024-04-01"_s);
    EXPECT_EQ(all.last(), u"2023-05-01"_s);
    EXPECT_EQ(months(u"supplieronly"_s), all);
    // The limit is twelve months that have orders, not the last twelve on the calendar: with C2
    // alone, 2022-06 is listed again.
    EXPECT_EQ(months(u"limited"_s), (QStringList{u"2024-04-01"_s, u"2022-06-01"_s}));

    auto orders = [&](const QString &month, const QString &user) {
        QList<clsBOrderh> list;
        EXPECT_EQ(store.QueryAllRecordPre(list, month, user), 0);
        QStringList out;
        // The cast prints the number in full; as a double, QString::number would give it in
        // exponent form with six digits.
        for (const clsBOrderh &h : list)
            out << QString::number(qint64(h.OrderNo)) + u' ' + h.OrderDate.toText();
        out.sort();
        return out;
    };
    EXPECT_EQ(orders(u"2024-04"_s, u"limited"_s),
              (QStringList{u"20240401001 2024-04-02"_s, u"20240402001 2024-04-03"_s}));
    EXPECT_EQ(orders(u"2024-03"_s, u"limited"_s), QStringList());
    EXPECT_EQ(orders(u"2024-03"_s, u"anyone"_s), QStringList{u"20230101015 2024-03-10"_s});
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OrderHeaders, CustomerOrderNumberOnFile)
{
    // The three rows hold a filled, an empty and a null customer order number. Customer and number
    // must both match: PO-1 is found for C1 but not for C9. An empty number matches the stored
    // empty one of C2 but not the null of C3.
    execute(u"insert into T_BOrderh (F_OrderNo, F_CustNo, F_COrderNo) values "
            "(1, 'C1', 'PO-1'), (2, 'C2', ''), (3, 'C3', null)"_s);
    struct Case {
        const char *cust, *corder;
        qint16 result;
    } const cases[] = {
        {"C1", "PO-1", 1}, {"C1", "PO-2", 0}, {"C9", "PO-1", 0}, {"C2", "", 1}, {"C3", "", 0},
    };
    for (const Case &c : cases) {
        clsBOrderh h;
        h.CustNo = QString::fromLatin1(c.cust);
        h.COrderNo = QString::fromLatin1(c.corder);
        EXPECT_EQ(store.QueryForPreMoney(h), c.result) << c.cust << ' ' << c.corder;
    }
}

} // namespace
