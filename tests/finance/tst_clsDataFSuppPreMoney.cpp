/*
 * Tests the supplier prepayment store: listing, adding, moving a row to another order number, and
 * checking that an order number belongs to a supplier. Prepayments are seeded for two suppliers,
 * together with one table of purchase orders and one of outsourcing orders for the last check. An
 * existing key on add and a missing row on update both answer 0 silently here, whereas the
 * customer store answers 2 for a taken key.
 */
#include "stores/finance/clsDataFSuppPreMoney.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

using core::clsFSuppPreMoney;
using finstore::clsDataFSuppPreMoney;
using qe::OleDate;
using qe::test::MessageRecorder;

namespace {

// Order numbers are doubles; an 11-digit whole number is held exactly, so the equality checks on
// them are reliable.
clsFSuppPreMoney prepayment(const char *providerNo, double purNo, double money = 0)
{
    clsFSuppPreMoney p;
    p.ProviderNo = QString::fromUtf8(providerNo);
    p.PurNo = purNo;
    p.CurrencyID = QStringLiteral("RMB");
    p.PreMoney = money;
    p.PayDate = OleDate::fromDate(QDate(2024, 4, 1));
    return p;
}

class SupplierPrepayments : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_FSuppPreMoney", "T_CPurh", "T_BOutMakeh"});
        // S01's higher number is inserted first, so the ascending list cannot simply be the
        // insertion order. S02 shares the number 20240301001 with S01, which makes the supplier
        // part of the key.
        qe::test::execute(QStringLiteral(
            "insert into T_FSuppPreMoney values ('S01', 20240301002, 'RMB', 200, '2024-03-01'), "
            "('S01', 20240301001, 'USD', 100, '2024-03-01'), "
            "('S02', 20240301001, 'RMB', 30, '2024-03-01')"));
        qe::test::execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_ProviderNo) values "
                                         "(20240301001, 'S01'), (20240301002, 'S02')"));
        qe::test::execute(QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_ProviderNo) "
                                         "values (20240301005, 'S01')"));
    }
    clsDataFSuppPreMoney store;
    MessageRecorder messages;
};

TEST_F(SupplierPrepayments, ListComesInOrderNumberOrderAndAppends)
{
    // The element for X stays in front, so the two S01 rows land at index 1 and 2.
    QList<clsFSuppPreMoney> rows{prepayment("X", 1)};
    EXPECT_EQ(store.QueryAll(rows, QStringLiteral("S01")), 1);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].PurNo, 20240301001.0);
    EXPECT_EQ(rows[1].CurrencyID, QStringLiteral("USD"));
    EXPECT_EQ(rows[2].PurNo, 20240301002.0);

    QList<clsFSuppPreMoney> none;
    EXPECT_EQ(store.QueryAll(none, QStringLiteral("S09")), 0);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(SupplierPrepayments, AddAndUpdateAnswerZeroForExistsAndNone)
{
    clsFSuppPreMoney taken = prepayment("S01", 20240301001, 999);
    EXPECT_EQ(store.AddRecord(taken), 0);
    clsFSuppPreMoney read = prepayment("S01", 20240301001);
    EXPECT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.PreMoney, 100.0);

    // The record carries the new number and the second argument names the row to change. After the
    // move ...001 is gone and ...009 holds 150.
    clsFSuppPreMoney moved = prepayment("S01", 20240301009, 150);
    EXPECT_EQ(store.UpdateRecord(moved, 20240301001), 1);
    clsFSuppPreMoney old = prepayment("S01", 20240301001);
    EXPECT_EQ(store.QueryByID(old), 0);
    clsFSuppPreMoney atNew = prepayment("S01", 20240301009);
    EXPECT_EQ(store.QueryByID(atNew), 1);
    EXPECT_EQ(atNew.PreMoney, 150.0);

    EXPECT_EQ(store.UpdateRecord(moved, 20240399999), 0);
    EXPECT_TRUE(messages.messages().isEmpty());

    // Now the row at ...009 exists, so the 2 comes from the overlong currency and not from a
    // missing row.
    moved.CurrencyID = QString(101, QLatin1Char('X'));
    EXPECT_EQ(store.UpdateRecord(moved, 20240301009), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("你输入的内容超过了允许长度，请检查"));
}

TEST_F(SupplierPrepayments, OrderCheckLooksAtTheKindAndTheSupplier)
{
    struct Case {
        const char *provider;
        double number;
        const char *kind;
        qint16 result;
    };
    // The kind decides which order table is searched, and the supplier has to match too.
    // 20240301002 exists as a purchase order but belongs to S02, so S01 gets 0. 20240301005 is
    // found as 外发, while a kind that is neither of the two gives 0 even for that existing number.
    const Case cases[] = {
        {"S01", 20240301001, "采购", 1},
        {"S01", 20240301002, "采购", 0}, // another supplier's purchase order
        {"S01", 20240301001, "外发", 0}, // a purchase order, not an outsourcing one
        {"S01", 20240301005, "外发", 1},
        {"S01", 20240301005, "其他", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        clsFSuppPreMoney p = prepayment(c.provider, c.number);
        EXPECT_EQ(store.QueryPurNoOrOutNo(p, QString::fromUtf8(c.kind)), c.result);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
