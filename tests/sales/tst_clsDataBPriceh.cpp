/*
 * Takes quotation headers through clsDataBPriceh: adding, editing, checking, approving and
 * flagging them, then reading them by number, customer and item price. The fixture clears the
 * tables before each test, quotation() builds a header for the tests to vary, and stored() reads
 * columns back with plain SQL, so that writes are not judged by the store's own reads alone.
 * AddRecord gives 1 when stored, 0 when the number is already on file and 2 on an error. The reads
 * that return a number give 0 when nothing is found and leave the caller's object as it was.
 */
#include "stores/sales/clsDataBPriceh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBPriceh;
using qe::test::execute;
using qe::test::scalar;
using salesstore::clsDataBPriceh;
using namespace Qt::StringLiterals;

namespace {

const QString tooLong = u"你输入的内容超过了允许长度，请检查"_s;

clsBPriceh quotation(double no, const QString &customer = u"C1"_s)
{
    clsBPriceh q;
    q.QuotNo = no;
    q.QuotDate = qe::OleDate::fromDate(QDate(2024, 3, 5));
    q.CustNo = customer;
    q.F_Currency = u"USD"_s;
    q.Tabler = u"ann"_s;
    q.Total = 10;
    return q;
}

// Joins the chosen columns of one quotation with slashes, for example C1/USD/ann/10. concat_ws
// skips nulls, so a null column drops out together with its slash, while an empty one leaves its
// slash behind. The number is an integer here so that it goes into the SQL with all its digits and
// not in exponent form.
QString stored(const char *columns, qint64 no = 20240305001)
{
    return scalar(QStringLiteral("select concat_ws('/', %1) from T_BPriceh where F_QuotNo = %2")
                      .arg(QLatin1StringView(columns))
                      .arg(no))
        .toString();
}

class Quotations : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_BPriceh", "T_BPricei", "t_dataright", "T_SCurrency"});
    }

    clsDataBPriceh store;
    qe::test::MessageRecorder messages;
};

TEST_F(Quotations, AddLeavesCheckApprovalAndTransferUnset)
{
    // Both values of istatus must store the same row; with 1 even the table name "anything" makes
    // no difference.
    for (qint16 istatus : {0, 1}) {
        // Both passes use the same number, so the tables are cleared again; otherwise the second
        // pass would get 0 for a number on file.
        SetUp();
        clsBPriceh q = quotation(20240305001);
        // Checker and Flags are filled in to show that AddRecord does not store them.
        q.Checker = u"not written"_s;
        q.Flags = 1;
        EXPECT_EQ(store.AddRecord(q, istatus == 0 ? u"t_bpriceh"_s : u"anything"_s, istatus), 1);
        EXPECT_EQ(stored("F_CustNo, F_CurrencyID, F_Tabler, F_Total"), u"C1/USD/ann/10"_s);
        clsBPriceh read;
        read.QuotNo = 20240305001;
        // Set beforehand so that the read has to overwrite it with an empty text and cannot just
        // skip the column.
        read.Checker = u"x"_s;
        ASSERT_EQ(store.GetItemByID(read), 1);
        EXPECT_EQ(read.Checker, QString());
        EXPECT_EQ(read.Approve, QString());
        EXPECT_TRUE(read.CheckerTime.isZero());
        // The 1 put into q does not come back; a header just added reads as 5.
        EXPECT_EQ(read.Flags, 5);
        EXPECT_EQ(read.F_Currency, u"USD"_s);

        // Another customer under the same number: the add gives 0 and the row keeps C1.
        clsBPriceh again = quotation(20240305001, u"C9"_s);
        EXPECT_EQ(store.AddRecord(again, u"t_bpriceh"_s, istatus), 0);
        EXPECT_EQ(stored("F_CustNo"), u"C1"_s);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Quotations, AddFailureNamesItsStep)
{
    // The digit in front of the message tells which step failed. With istatus 0 it is 1 for a
    // value that is too long and 4 for a refused write; with istatus 1 it is nothing and 8.
    struct Case {
        qint16 istatus;
        bool lengthError;
        QString prefix;
    } const cases[] = {
        {0, true, u"1"_s},
        {1, true, QString()},
        {0, false, u"4"_s},
        {1, false, u"8"_s},
    };
    // This row is the only one expected at the end, so the count of 1 shows that none of the four
    // adds left anything behind.
    execute(u"insert into T_BPriceh (F_QuotNo) values (20240305002)"_s);
    // The server refuses the write of a quotation for customer C-refused.
    execute(u"create trigger t_bpriceh_refuse before insert on T_BPriceh for each row "
            "begin if new.F_CustNo = 'C-refused' then "
            "signal sqlstate '45000' set message_text = 'refused'; end if; end"_s);
    for (const Case &c : cases) {
        messages.clear();
        clsBPriceh q = quotation(20240305003);
        if (c.lengthError)
            q.CustName = QString(100, u'x');
        else
            q.CustNo = u"C-refused"_s;
        EXPECT_EQ(store.AddRecord(q, u"t_bpriceh"_s, c.istatus), 2);
        ASSERT_EQ(messages.messages().size(), 1);
        const QString text = messages.messages().first().text;
        if (c.lengthError)
            EXPECT_EQ(text, c.prefix + tooLong);
        else
            EXPECT_TRUE(text.startsWith(c.prefix) && !text.contains(tooLong)) << qPrintable(text);
    }
    // A trigger stays with its table until it is dropped, so it would outlast this test.
    execute(u"drop trigger t_bpriceh_refuse"_s);
    EXPECT_EQ(scalar(u"select count(*) from T_BPriceh"_s).toInt(), 1);
}

TEST_F(Quotations, UpdateAndStamps)
{
    clsBPriceh q = quotation(20240305001);
    ASSERT_EQ(store.AddRecord(q, u"t_bpriceh"_s, 0), 1);
    // Check, approval and flag are set first, so that the edit below has something it could
    // damage.
    ASSERT_EQ(store.UpdateChecke(u"chk"_s, q.QuotNo), 1);
    ASSERT_EQ(store.UpdateApprove(u"boss"_s, q.QuotNo), 1);
    ASSERT_EQ(store.UpdateFlags(q.QuotNo), 1);
    // Columns that UpdateRecord must leave alone, compared as one text before and after the edit.
    const char *kept =
        "F_Tabler, F_TablerTime, F_Checker, F_CheckerTime, F_Approve, F_ApproveTime, F_Flags";
    const QString before = stored(kept);
    EXPECT_TRUE(before.startsWith(u"ann/"_s) && before.endsWith(u"/1"_s)) << qPrintable(before);

    clsBPriceh changed = quotation(20240305001, u"C2"_s);
    // Tabler and Checker differ from the stored values on purpose: the edit takes the new customer
    // but must ignore these two.
    changed.Tabler = u"eve"_s;
    changed.Checker = u"eve"_s;
    EXPECT_EQ(store.UpdateRecord(changed, u"20240305001"_s), 1);
    EXPECT_EQ(stored("F_CustNo"), u"C2"_s);
    EXPECT_EQ(stored(kept), before);

    // An edit of a number not on file gives 0 and one message, unlike the stamps further down,
    // which give 1 silently.
    EXPECT_EQ(store.UpdateRecord(changed, u"20240305009"_s), 0);
    EXPECT_EQ(messages.messages().size(), 1);
    messages.clear();

    // Withdrawing: the user column empties, the time is stamped all the same.
    execute(u"update T_BPriceh set F_ApproveTime = '2000-01-01', F_CheckerTime = '2000-01-01'"_s);
    EXPECT_EQ(store.UpdateApprove(QString(), q.QuotNo), 1);
    EXPECT_EQ(store.UpdateChecke(QString(), q.QuotNo), 1);
    // A single slash means two empty texts; had the columns become null, the result would be
    // empty.
    EXPECT_EQ(stored("F_Approve, F_Checker"), u"/"_s);
    // The times were set back to the year 2000 above, so a difference of at most five seconds from
    // now proves that withdrawing stamped them anew.
    EXPECT_LE(scalar(u"select greatest(abs(timestampdiff(second, F_ApproveTime, now())), "
                     "abs(timestampdiff(second, F_CheckerTime, now()))) from T_BPriceh"_s)
                  .toInt(),
              5);
    // A number without a row: done, nothing changed.
    EXPECT_EQ(store.UpdateFlags(1), 1);
    EXPECT_EQ(store.UpdateApprove(u"x"_s, 1), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Quotations, HeaderReads)
{
    clsBPriceh newest;
    newest.CustNo = u"kept"_s;
    EXPECT_EQ(store.QueryMaxItem(newest), 0);
    EXPECT_EQ(newest.CustNo, u"kept"_s);
    QList<clsBPriceh> none;
    EXPECT_EQ(store.QueryAlldetaile(none, u"C1"_s), 0);
    EXPECT_TRUE(none.isEmpty());

    // Added out of order, and the highest number of all goes to another customer below, so
    // QueryMaxItem has to look across customers.
    for (double no : {20240305001., 20240306001., 20240305002.}) {
        clsBPriceh q = quotation(no);
        ASSERT_EQ(store.AddRecord(q, u"t_bpriceh"_s, 0), 1);
    }
    clsBPriceh other = quotation(20240307001, u"C2"_s);
    ASSERT_EQ(store.AddRecord(other, u"t_bpriceh"_s, 0), 1);

    EXPECT_EQ(store.QueryMaxItem(newest), 1);
    EXPECT_EQ(newest.QuotNo, 20240307001);
    EXPECT_EQ(newest.CustNo, u"C2"_s);

    // The list starts with one element to show that rows are appended: 1 + 3 gives 4. The three
    // are compared as a set because their order is not fixed.
    QList<clsBPriceh> list(1);
    EXPECT_EQ(store.QueryAlldetaile(list, u"C1"_s), 1);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(QSet<double>({list[1].QuotNo, list[2].QuotNo, list[3].QuotNo}),
              QSet<double>({20240305001, 20240306001, 20240305002}));

    clsBPriceh missing;
    missing.QuotNo = 1;
    EXPECT_EQ(store.GetItemByID(missing), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Quotations, QuotedPricesOfApprovedQuotationsOnly)
{
    // For customer C1 only quotations 1 and 5 count: 2 has an empty approval, 3 a null one, and 4
    // belongs to C2.
    execute(
        u"insert into T_BPriceh (F_QuotNo, F_CustNo, F_Approve) values "
        "(1, 'C1', 'boss'), (2, 'C1', ''), (3, 'C1', null), (4, 'C2', 'boss'), (5, 'C1', 'boss')"_s);
    execute(u"insert into T_BPricei (F_QuotNo, F_ItemNo, F_Price, F_Currency) values "
            "(1, 'A', 12.5, 'USD'), (2, 'A', 11, 'USD'), (3, 'A', 10, 'USD'), (4, 'A', 9, 'USD'), "
            "(5, 'A', 12.5, 'RMB'), (5, 'B', 3, 'RMB')"_s);
    // Puts each result into one line. QueryPrice reuses header fields for line data: Approve
    // carries the item number and Checker the price as text, so quotation 1 gives "1 C1 A 12.5
    // USD".
    auto prices = [&](const char *customer, const char *item) {
        QList<clsBPriceh> list;
        const qint16 result =
            store.QueryPrice(list, QString::fromLatin1(customer), QString::fromLatin1(item));
        QStringList out;
        for (const clsBPriceh &p : list)
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(qint64(p.QuotNo))
                       .arg(p.CustNo, p.Approve, p.Checker, p.F_Currency);
        return std::make_pair(result, out);
    };
    EXPECT_EQ(prices("C1", "A"),
              std::make_pair(qint16(1), QStringList{u"1 C1 A 12.5 USD"_s, u"5 C1 A 12.5 RMB"_s}));
    EXPECT_EQ(prices("C2", "B"), std::make_pair(qint16(0), QStringList()));
    // Withdrawing the approval takes quotation 1 out of the price list at once.
    execute(u"update T_BPriceh set F_Approve = '' where F_QuotNo = 1"_s);
    EXPECT_EQ(prices("C1", "A"), std::make_pair(qint16(1), QStringList{u"5 C1 A 12.5 RMB"_s}));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Quotations, CustomersUnderDataRights)
{
    // An invalid QVariant is the answer of a query that went through, even when it found no
    // customers.
    auto customers = [&](const char *user) {
        QList<clsBPriceh> list;
        EXPECT_FALSE(store.QueryAllCustNo(list, QString::fromLatin1(user)).isValid());
        QStringList out;
        for (const clsBPriceh &p : list)
            out << p.CustNo;
        return out;
    };
    EXPECT_EQ(customers("anyone"), QStringList());
    execute(u"insert into T_BPriceh (F_QuotNo, F_CustNo) values (1, 'C3'), (2, 'C1'), (3, 'C3'), "
            "(4, 'C2')"_s);
    // Only rows of type C narrow the customers. C9 has no quotation and so does not appear for
    // "limited", and the S row leaves "supplieronly" with the full list.
    execute(u"insert into t_dataright values ('limited', 'C', 'C3'), ('limited', 'C', 'C9'), "
            "('supplieronly', 'S', 'C1')"_s);
    // A user without rows in t_dataright sees every customer, once and sorted, though C3 has two
    // quotations.
    EXPECT_EQ(customers("anyone"), (QStringList{u"C1"_s, u"C2"_s, u"C3"_s}));
    EXPECT_EQ(customers("supplieronly"), (QStringList{u"C1"_s, u"C2"_s, u"C3"_s}));
    EXPECT_EQ(customers("limited"), QStringList{u"C3"_s});
}

TEST_F(Quotations, CurrencyLookups)
{
    execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName) values ('USD', '美元')"_s);
    core::clsSCurrency c;
    EXPECT_EQ(store.QueryCurrencyName(c, u"USD"_s), 1);
    EXPECT_EQ(c.CurrencyName, u"美元"_s);
    core::clsSCurrency d;
    EXPECT_EQ(store.QueryCurrencyID(d, u"美元"_s), 1);
    EXPECT_EQ(d.CurrencyID, u"USD"_s);
    core::clsSCurrency none;
    none.CurrencyName = u"kept"_s;
    // An unknown code or name gives 0 and leaves the object as it was.
    EXPECT_EQ(store.QueryCurrencyName(none, u"EUR"_s), 0);
    EXPECT_EQ(store.QueryCurrencyID(none, u"欧元"_s), 0);
    EXPECT_EQ(none.CurrencyName, u"kept"_s);
}

} // namespace
