/*
 * Tests the receivable statement headers: finding statement numbers, listing by customer rights,
 * filling in the currency, saving a settlement and looking up an exchange rate. The fixture seeds
 * four statements on three dates and leaves the currency and right tables empty, so a test adds
 * just the rows its own rule needs. Many outcomes share the same small codes, so the tests also
 * check which fields of the caller's record changed and whether a message appeared.
 */
#include "stores/finance/clsDataFShouldReceiveh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

using core::clsFShouldReceiveh;
using finstore::clsDataFShouldReceiveh;
using qe::OleDate;
using qe::test::MessageRecorder;

using namespace Qt::StringLiterals;

namespace {

const QString lengthMessage = QStringLiteral("你输入的内容超过了允许长度，请检查");

// A record holding nothing but the number, which is enough to address a single statement in the
// store's calls below.
clsFShouldReceiveh statement(double accNo)
{
    clsFShouldReceiveh h;
    h.Accno = accNo;
    return h;
}

clsFShouldReceiveh customerOn(const char *custNo, QDate day)
{
    clsFShouldReceiveh h;
    h.CustNo = QString::fromUtf8(custNo);
    h.AccDate = OleDate::fromDate(day);
    return h;
}

// Statements as the shipping postings leave them: number, dates and customer only.
class StatementHeaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_FShouldReceiveh", "T_SCurrency", "t_dataright"});
        // C01 has statements on two dates and 2024-03-05 has two customers, so neither the date
        // nor the customer alone identifies a row.
        qe::test::execute(QStringLiteral(
            "insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_RecDate, F_CustNo) values "
            "(20240305001, '2024-03-05', '2024-03-05', 'C01'), "
            "(20240305002, '2024-03-05', '2024-03-05', 'C02'), "
            "(20240306001, '2024-03-06', '2024-03-06', 'C01'), "
            "(20240307001, '2024-03-07', '2024-03-07', 'C10')"));
    }
    // Reads the column directly; a currency that was never set comes back as an empty string.
    QString currencyOf(const char *accNo)
    {
        return qe::test::scalar(QStringLiteral("select F_CurrencyID from T_FShouldReceiveh "
                                               "where F_AccNo = %1")
                                    .arg(QLatin1StringView(accNo)))
            .toString();
    }

    clsDataFShouldReceiveh store;
    MessageRecorder messages;
};

TEST_F(StatementHeaders, NumberingFindsTheCustomersStatementOrTheDatesHighest)
{
    // The lower-case c02 finds C02's statement, so the match ignores case.
    clsFShouldReceiveh own = customerOn("c02", QDate(2024, 3, 5));
    EXPECT_EQ(store.QueryItem(own), 1);
    EXPECT_EQ(own.Accno, 20240305002.0);

    clsFShouldReceiveh none = customerOn("C03", QDate(2024, 3, 5));
    // The 7 is a marker: when the customer has no statement that day, the number passed in must
    // survive.
    none.Accno = 7;
    EXPECT_EQ(store.QueryItem(none), 0);
    EXPECT_EQ(none.Accno, 7.0);

    // With no customer given, the result is the date's highest number: of ...001 and ...002 it is
    // the latter.
    clsFShouldReceiveh highest = customerOn("", QDate(2024, 3, 5));
    EXPECT_EQ(store.GetMaxAccoNo(highest), 1);
    EXPECT_EQ(highest.Accno, 20240305002.0);

    // A date without statements still answers 1 and sets the number to 0, replacing the 5. A
    // caller must therefore look at the number, not the code, to learn that the day is empty.
    clsFShouldReceiveh empty = customerOn("", QDate(2024, 3, 8));
    empty.Accno = 5;
    EXPECT_EQ(store.GetMaxAccoNo(empty), 1);
    EXPECT_EQ(empty.Accno, 0.0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The look-up answers the date's 999th statement like any other; refusing a thousandth is
// the posting's, which numbers new statements.
TEST_F(StatementHeaders, TheDatesNinehundredNinetyNinthStatementIsFoundLikeAnyOther)
{
    qe::test::execute(QStringLiteral(
        "insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_RecDate, F_CustNo) values "
        "(20240309999, '2024-03-09', '2024-03-09', 'C01')"));
    clsFShouldReceiveh full = customerOn("", QDate(2024, 3, 9));
    full.Accno = 5;
    EXPECT_EQ(store.GetMaxAccoNo(full), 1);
    EXPECT_EQ(full.Accno, 20240309999.0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(StatementHeaders, ListsFollowTheCustomerDataRights)
{
    // Rights of module C are meant to limit customers. The S rows use customer numbers that do
    // exist, so mixing up the modules would change the lists.
    qe::test::execute(
        QStringLiteral("insert into t_dataright (F_UserID, F_ModuleID, F_RightID) values "
                       "('limited', 'C', 'C01'), ('limited', 'C', 'C10'), ('limited', 'S', 'C02'), "
                       "('stranger', 'C', 'C99'), ('supplierOnly', 'S', 'C01')"));
    // Both list calls must give the same code for a user, as they follow the same rights.
    struct Case {
        const char *user;
        qint16 result;
        QStringList customers; // QueryAllCustNo, in its order
        int statements;        // rows appended by QueryAll
    };
    // The user limited may see C01 and C10, which makes 2 + 1 = 3 statements; the S right for C02
    // adds nothing. A user without any C right, such as supplierOnly or nobody, is not restricted
    // and gets all 4. The user stranger has a C right, but for a customer without statements, so
    // the result is empty and the answer 0. Customers come once each, in descending order.
    const Case cases[] = {
        {"limited", 1, {u"C10"_s, u"C01"_s}, 3},
        {"supplierOnly", 1, {u"C10"_s, u"C02"_s, u"C01"_s}, 4},
        {"nobody", 1, {u"C10"_s, u"C02"_s, u"C01"_s}, 4},
        {"stranger", 0, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        // The element already in the list must stay, hence the expected size plus 1 and the index
        // i + 1 below.
        QList<clsFShouldReceiveh> customers{statement(1)};
        EXPECT_EQ(store.QueryAllCustNo(customers, QString::fromUtf8(c.user)), c.result);
        ASSERT_EQ(customers.size(), c.customers.size() + 1);
        for (int i = 0; i < c.customers.size(); ++i) {
            EXPECT_EQ(customers[i + 1].CustNo, c.customers[i]);
            // The customer list fills in the customer and leaves the statement number at 0.
            EXPECT_EQ(customers[i + 1].Accno, 0.0);
        }
        QList<clsFShouldReceiveh> all;
        EXPECT_EQ(store.QueryAll(all, QString::fromUtf8(c.user)), c.result);
        EXPECT_EQ(all.size(), c.statements);
        for (const clsFShouldReceiveh &h : all)
            EXPECT_TRUE(c.customers.contains(h.CustNo));
    }
}

TEST_F(StatementHeaders, CurrencyUpdateTouchesTheOneStatementOnly)
{
    // The USD on a neighbouring statement shows later that the update did not spread to other
    // rows.
    qe::test::execute(QStringLiteral("update T_FShouldReceiveh set F_CurrencyID = 'USD' "
                                     "where F_AccNo = 20240305002"));
    clsFShouldReceiveh h = statement(20240305001);
    EXPECT_EQ(store.UpdateCurrencyID(h), 0); // no national currency yet
    EXPECT_EQ(currencyOf("20240305001"), QString());

    // RMB carries the national flag, so it is the currency that gets written.
    qe::test::execute(QStringLiteral(
        "insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyWhetherNational) "
        "values ('RMB', '人民币', 1), ('USD', '美元', 0)"));
    EXPECT_EQ(store.UpdateCurrencyID(h), 1);
    EXPECT_EQ(currencyOf("20240305001"), QStringLiteral("RMB"));
    EXPECT_EQ(currencyOf("20240305002"), QStringLiteral("USD"));
    EXPECT_EQ(currencyOf("20240306001"), QString());

    clsFShouldReceiveh missing = statement(20240399001);
    EXPECT_EQ(store.UpdateCurrencyID(missing), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(StatementHeaders, CurrencyUpdateErrorNamesItsStep)
{
    // Takes the currency table away to force an error. It is put back before the first check,
    // because a failing ASSERT would leave the test early and the table would stay renamed.
    qe::test::execute(QStringLiteral("rename table T_SCurrency to T_SCurrencyAway"));
    clsFShouldReceiveh h = statement(20240305001);
    const qint16 result = store.UpdateCurrencyID(h);
    qe::test::execute(QStringLiteral("rename table T_SCurrencyAway to T_SCurrency"));
    EXPECT_EQ(result, 2);
    ASSERT_EQ(messages.messages().size(), 1);
    // The text ends with the number of the step that failed, and names the table.
    EXPECT_TRUE(messages.messages().first().text.endsWith(QStringLiteral("2")));
    EXPECT_TRUE(messages.messages().first().text.contains(QStringLiteral("T_SCurrency"),
                                                          Qt::CaseInsensitive));
}

TEST_F(StatementHeaders, SaveWritesTheWindowsFourColumnsOnly)
{
    // The remark is set beforehand to show that a successful read replaces it, here with an empty
    // string because the seeded row has none.
    clsFShouldReceiveh fresh = statement(20240305001);
    fresh.Remark = QStringLiteral("kept");
    EXPECT_EQ(store.QueryRecord(fresh), 1);
    EXPECT_EQ(fresh.PayOK, 0);
    EXPECT_EQ(fresh.SumPrice, 0.0);
    EXPECT_EQ(fresh.CustNo, QStringLiteral("C01"));
    EXPECT_EQ(fresh.RecDate, OleDate::fromDate(QDate(2024, 3, 5)));
    EXPECT_EQ(fresh.Remark, QString());

    // Changes more fields than the save writes. The read below finds the new SumPrice, PayOK and
    // Remark, while currency, customer and receive date keep their stored values.
    clsFShouldReceiveh saved = fresh;
    saved.SumPrice = 1200.5;
    saved.MustPay = 0;
    saved.PayOK = 1;
    saved.Remark = QStringLiteral("已结清");
    saved.CurrencyID = QStringLiteral("USD");
    saved.RecDate = OleDate::fromDate(QDate(2025, 1, 1));
    saved.CustNo = QStringLiteral("C99");
    EXPECT_EQ(store.UpdateRecord(saved), 1);

    clsFShouldReceiveh read = statement(20240305001);
    EXPECT_EQ(store.QueryRecord(read), 1);
    EXPECT_EQ(read.SumPrice, 1200.5);
    EXPECT_EQ(read.PayOK, 1);
    EXPECT_EQ(read.Remark, QStringLiteral("已结清"));
    EXPECT_EQ(read.CurrencyID, QString());
    EXPECT_EQ(read.CustNo, QStringLiteral("C01"));
    EXPECT_EQ(read.RecDate, OleDate::fromDate(QDate(2024, 3, 5)));

    // Neither an update nor a read of an unknown number may touch the record, and both answer 0
    // silently.
    clsFShouldReceiveh missing = statement(20240399001);
    missing.Remark = QStringLiteral("untouched");
    EXPECT_EQ(store.UpdateRecord(missing), 0);
    EXPECT_EQ(store.QueryRecord(missing), 0);
    EXPECT_EQ(missing.Remark, QStringLiteral("untouched"));
    EXPECT_TRUE(messages.messages().isEmpty());

    // 300 characters do not fit the remark column, so the save answers 2 with a message; 0 is kept
    // for a missing statement.
    saved.Remark = QString(300, QLatin1Char('x'));
    EXPECT_EQ(store.UpdateRecord(saved), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, lengthMessage);
}

TEST_F(StatementHeaders, ExchangeRateByCurrencyName)
{
    qe::test::execute(QStringLiteral(
        "insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate) "
        "values ('USD', '美元', 7.1)"));
    // The look-up goes by currency name, not by its ID; an unknown name answers 0 and leaves the
    // rate at 0.
    core::clsSCurrency usd;
    usd.CurrencyName = QStringLiteral("美元");
    EXPECT_EQ(store.QueryCurrencyExchangeRate(usd), 1);
    EXPECT_EQ(usd.CurrencyExchangeRate, 7.1);

    core::clsSCurrency none;
    none.CurrencyName = QStringLiteral("欧元");
    EXPECT_EQ(store.QueryCurrencyExchangeRate(none), 0);
    EXPECT_EQ(none.CurrencyExchangeRate, 0.0);
}

} // namespace
