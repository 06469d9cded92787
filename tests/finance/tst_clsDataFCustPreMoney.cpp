/*
 * Tests the customer prepayment store, whose rows are identified by customer and order number
 * together. Single adds, reads and deletes are checked first, then SaveByCustNo, which swaps all
 * rows of one customer for a new list. The expected results show that a save which fails part way
 * restores the old rows, and that other customers' rows are not touched.
 */
#include "stores/finance/clsDataFCustPreMoney.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

using core::clsFCustPreMoney;
using finstore::clsDataFCustPreMoney;
using qe::OleDate;
using qe::test::MessageRecorder;

using namespace Qt::StringLiterals;

namespace {

const QString lengthMessage = QStringLiteral("你输入的内容超过了允许长度，请检查");

// The currency is a parameter so that a test can pass an overlong one and make the database reject
// the row. The pay date is in April while the seeded dates are in March, so a read that fills the
// record shows.
clsFCustPreMoney prepayment(const char *custNo, const char *cOrderNo, double money = 0,
                            const QString &currency = QStringLiteral("RMB"))
{
    clsFCustPreMoney p;
    p.CustNo = QString::fromUtf8(custNo);
    p.COrderNo = QString::fromUtf8(cOrderNo);
    p.CurrencyID = currency;
    p.PreMoney = money;
    p.PayDate = OleDate::fromDate(QDate(2024, 4, 1));
    return p;
}

class CustomerPrepayments : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_FCustPreMoney"});
        // C02 also has a PO-1, so a statement that matched on the order number alone would hit the
        // wrong customer and be noticed.
        qe::test::execute(QStringLiteral(
            "insert into T_FCustPreMoney values ('C01', 'PO-1', 'RMB', 100, '2024-03-01'), "
            "('C01', 'PO-2', 'USD', 50, '2024-03-02'), ('C01', 'PO-3', 'RMB', 10, '2024-03-03'), "
            "('C02', 'PO-1', 'RMB', 70, '2024-03-04')"));
    }
    // The customer's rows as "order:amount", sorted, to compare whole sets.
    QStringList rowsOf(const char *custNo)
    {
        QList<clsFCustPreMoney> rows;
        store.QueryByCustNo(rows, QString::fromUtf8(custNo));
        QStringList text;
        for (const clsFCustPreMoney &r : rows)
            text << QStringLiteral("%1:%2").arg(r.COrderNo).arg(r.PreMoney);
        text.sort();
        return text;
    }

    clsDataFCustPreMoney store;
    MessageRecorder messages;
};

TEST_F(CustomerPrepayments, AddAndDeleteAnswerTwoForExistsAndNone)
{
    // The refused add must not overwrite: 999 is offered, and the read below still finds 100 and
    // the March date.
    clsFCustPreMoney taken = prepayment("C01", "PO-1", 999);
    EXPECT_EQ(store.AddRecord(taken), 2);
    clsFCustPreMoney read = prepayment("C01", "PO-1");
    EXPECT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.PreMoney, 100.0);
    EXPECT_EQ(read.PayDate, OleDate::fromDate(QDate(2024, 3, 1)));

    // 2 means there was no row to delete, while the read of the same missing row answers 0.
    clsFCustPreMoney gone = prepayment("C01", "PO-2");
    EXPECT_EQ(store.DeleteRecord(gone), 1);
    EXPECT_EQ(store.DeleteRecord(gone), 2);
    EXPECT_EQ(store.QueryByID(gone), 0);

    EXPECT_EQ(store.DeleteByCustNo(QStringLiteral("C01")), 1);
    EXPECT_EQ(store.DeleteByCustNo(QStringLiteral("C01")), 2);
    EXPECT_EQ(rowsOf("C02"), QStringList{u"PO-1:70"_s});
    EXPECT_TRUE(messages.messages().isEmpty());

    // An overlong value answers 0 with a message, which keeps it apart from the silent 2 for a
    // taken key.
    clsFCustPreMoney tooLong = prepayment("C03", "PO-9", 1, QString(101, QLatin1Char('X')));
    EXPECT_EQ(store.AddRecord(tooLong), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, lengthMessage);
}

TEST_F(CustomerPrepayments, SaveReplacesTheCustomersRowsWholeOrNotAtAll)
{
    // One save for C01, with the answer, the rows expected afterwards and the number of messages.
    struct Case {
        const char *name;
        QList<clsFCustPreMoney> rows;
        qint16 result;
        QStringList after;
        int messages;
    };
    const QStringList before{u"PO-1:100"_s, u"PO-2:50"_s, u"PO-3:10"_s};
    // In the first two cases PO-7 could be added but the second row fails, so the seeded three
    // must come back and PO-7 must not remain. In the last case PO-1 goes from 100 to 1 and is not
    // refused as taken, so the old rows are removed before the new ones are added; PO-2 and PO-3
    // are gone because the new list lacks them.
    const Case cases[] = {
        {"a row fails to add",
         {prepayment("C01", "PO-7", 7),
          prepayment("C01", "PO-8", 8, QString(101, QLatin1Char('X')))},
         0,
         before,
         1},
        {"a row repeats a key",
         {prepayment("C01", "PO-7", 7), prepayment("C01", "PO-7", 8)},
         2,
         before,
         0},
        {"all rows add",
         {prepayment("C01", "PO-1", 1), prepayment("C01", "PO-9", 9)},
         1,
         {u"PO-1:1"_s, u"PO-9:9"_s},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        messages.clear();
        // The cases are const, so the store works on a copy of the list.
        QList<clsFCustPreMoney> rows = c.rows;
        EXPECT_EQ(store.SaveByCustNo(QStringLiteral("C01"), rows), c.result);
        EXPECT_EQ(rowsOf("C01"), c.after);
        EXPECT_EQ(rowsOf("C02"), QStringList{u"PO-1:70"_s});
        ASSERT_EQ(messages.messages().size(), c.messages);
        if (c.messages > 0) {
            EXPECT_EQ(messages.messages().first().text, lengthMessage);
        }
    }
}

TEST_F(CustomerPrepayments, SaveOfACustomerWithoutRowsAddsThem)
{
    // C05 has no seeded rows, so finding nothing to delete must not stop the save, although
    // DeleteByCustNo answers 2 for that.
    QList<clsFCustPreMoney> rows{prepayment("C05", "PO-1", 5)};
    EXPECT_EQ(store.SaveByCustNo(QStringLiteral("C05"), rows), 1);
    EXPECT_EQ(rowsOf("C05"), QStringList{u"PO-1:5"_s});
}

} // namespace
