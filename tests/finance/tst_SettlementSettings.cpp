/*
 * Runs the supplier and customer settlement-setting stores against a test database and checks
 * answer codes, stored rows and recorded messages together. The fixture empties and reseeds the
 * setting tables and their master tables before a test, so the expected numbers below come from
 * those inserts. Both stores offer the same kind of operations but use different codes for the
 * same outcome, which is why the tests pin each store on its own. The message recorder separates a
 * quiet refusal from an error that is also shown to the user.
 */
#include "stores/finance/clsDataFCustSet.h"
#include "stores/finance/clsDataFSuppSet.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBCustom;
using core::clsCProvider;
using core::clsFCustSet;
using core::clsFSuppSet;
using finstore::clsDataFCustSet;
using finstore::clsDataFSuppSet;
using qe::test::MessageRecorder;

using namespace Qt::StringLiterals;

namespace {

// Compared as a whole string, so any change to the wording shown for an overlong value has to be
// made here too.
const QString lengthMessage = QStringLiteral("你输入的内容超过了允许长度，请检查");

// The contact differs from the seeded 李 and the pay day defaults to 0, so a successful read of S01
// visibly replaces both.
clsFSuppSet supplier(const char *no, qint16 payDay = 0)
{
    clsFSuppSet s;
    s.ProviderNo = QString::fromUtf8(no);
    s.SettleAccDay = 25;
    s.PayDay = payDay;
    s.FContacter = QStringLiteral("王会计");
    return s;
}

clsFCustSet customer(const char *no, qint16 payDay = 0)
{
    clsFCustSet c;
    c.CustNo = QString::fromUtf8(no);
    c.PayDay = payDay;
    return c;
}

class SettlementSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_FSuppSet", "T_FCustSet", "T_CProvider", "T_BCustom"});
        // S99 has a setting but no master row, as has C02 among the customers; the listing test
        // relies on both being left out.
        qe::test::execute(
            QStringLiteral("insert into T_FSuppSet values ('S01', 25, 10, '李', '021', ''), "
                           "('S02', 20, 5, '', '', ''), ('S99', 1, 1, '', '', '')"));
        qe::test::execute(QStringLiteral(
            "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort, F_PayDay, "
            "F_PayMode, F_Bank) values ('S01', '甲', '甲公司', 1, 15, '月结', '工行'), "
            "('S02', '乙', '乙公司', 2, 0, '', '')"));
        qe::test::execute(QStringLiteral("insert into T_FCustSet values ('C01', 30, 20, '', "
                                         "'', ''), ('C02', 0, 0, '', '', '')"));
        qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, "
                                         "F_CustFullName) values ('C01', '丙', '丙公司')"));
    }
    // Reads the table directly, past the stores, so that a store's answer is checked against what
    // is really stored. A missing row gives -1, which no seeded pay day uses. The table and key
    // names go into the SQL text as they are, so pass plain identifiers.
    int payDayOf(const char *table, const char *key, const char *no)
    {
        const QVariant v = qe::test::scalar(
            QStringLiteral("select F_PayDay from %1 where %2 = '%3'")
                .arg(QLatin1StringView(table), QLatin1StringView(key), QLatin1StringView(no)));
        return v.isValid() ? v.toInt() : -1;
    }

    clsDataFSuppSet suppliers;
    clsDataFCustSet customers;
    // GoogleTest builds a new fixture object for each test, so the recorder starts empty there;
    // SetUp itself does not clear it.
    MessageRecorder messages;
};

TEST_F(SettlementSettings, ListsSettingsThatHaveAMasterRow)
{
    // The list starts with one blank element to prove that QueryAll appends: 1 old entry plus S01
    // and S02 makes 3, and the loop starts at index 1 to skip the old one.
    QList<clsCProvider> listed{clsCProvider()};
    EXPECT_EQ(suppliers.QueryAll(listed), 1);
    ASSERT_EQ(listed.size(), 3);
    QStringList seen;
    for (int i = 1; i < listed.size(); ++i)
        seen << QStringLiteral("%1 %2 %3")
                    .arg(listed[i].ProviderNo, listed[i].F_Name)
                    .arg(listed[i].Sort);
    // Sorting keeps the check independent of the order in which the store returns the rows.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{u"S01 甲 1"_s, u"S02 乙 2"_s}));

    QList<clsBCustom> custs;
    EXPECT_EQ(customers.QueryAll(custs), 1);
    ASSERT_EQ(custs.size(), 1);
    EXPECT_EQ(custs[0].CustName, QStringLiteral("丙"));

    // The customer settings are still stored here; without master rows none of them can be listed,
    // so the answer turns to 0.
    qe::test::clearTables({"T_BCustom"});
    QList<clsBCustom> none;
    EXPECT_EQ(customers.QueryAll(none), 0);
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(SettlementSettings, ReadsTheSettingAndTheMastersNames)
{
    clsFSuppSet s = supplier("S01");
    EXPECT_EQ(suppliers.QueryProviderNoRecord(s), 1);
    EXPECT_EQ(s.PayDay, 10);
    EXPECT_EQ(s.FContacter, QStringLiteral("李"));

    clsCProvider master;
    master.ProviderNo = QStringLiteral("S01");
    EXPECT_EQ(suppliers.QueryNameRecord(master), 1);
    EXPECT_EQ(master.FullName, QStringLiteral("甲公司"));
    // S01 has pay day 10 in its setting and 15 in its master row, so reading the wrong table would
    // show.
    EXPECT_EQ(master.PayDay, 15); // the master's own day, not the setting's
    EXPECT_EQ(master.Bank, QStringLiteral("工行"));

    // A key without a row must leave the caller's record as it was: 9 goes in and 9 comes out.
    clsFCustSet missing = customer("C77", 9);
    EXPECT_EQ(customers.QueryCustNoRecord(missing), 0);
    EXPECT_EQ(missing.PayDay, 9);
    clsBCustom noMaster;
    noMaster.CustNo = QStringLiteral("C02");
    EXPECT_EQ(customers.QueryNameRecord(noMaster), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SettlementSettings, TwinsAnswerAnExistingKeyWithTheirOwnCodes)
{
    // For a key in use the supplier store answers 0 and the customer store 2. Both keep the old
    // row: 28 is offered, but 10 and 20 stay stored.
    clsFSuppSet takenSupplier = supplier("S01", 28);
    EXPECT_EQ(suppliers.AddRecord(takenSupplier), 0);
    clsFCustSet takenCustomer = customer("C01", 28);
    EXPECT_EQ(customers.AddRecord(takenCustomer), 2);
    EXPECT_EQ(payDayOf("T_FSuppSet", "F_ProviderNo", "S01"), 10);
    EXPECT_EQ(payDayOf("T_FCustSet", "F_CustNo", "C01"), 20);
    EXPECT_TRUE(messages.messages().isEmpty());

    // For an overlong remark the codes are the other way round, 2 for suppliers and 0 for
    // customers, so callers cannot share one reading of 0 and 2. Unlike a taken key, this case
    // also shows a message.
    clsFSuppSet tooLongSupplier = supplier("S03");
    tooLongSupplier.Remark = QString(101, QLatin1Char('r'));
    clsFCustSet tooLongCustomer = customer("C03");
    tooLongCustomer.Remark = tooLongSupplier.Remark;
    EXPECT_EQ(suppliers.AddRecord(tooLongSupplier), 2);
    EXPECT_EQ(customers.AddRecord(tooLongCustomer), 0);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.texts(), (QStringList{lengthMessage, lengthMessage}));
    EXPECT_EQ(payDayOf("T_FSuppSet", "F_ProviderNo", "S03"), -1);

    // The failed add left C03 free, so the same key can be added now.
    clsFCustSet fresh = customer("C03", 12);
    EXPECT_EQ(customers.AddRecord(fresh), 1);
    EXPECT_EQ(payDayOf("T_FCustSet", "F_CustNo", "C03"), 12);
}

TEST_F(SettlementSettings, UpdateRewritesOrMovesTheSetting)
{
    // One update: a record with key newKey and pay day 7 is written over the row stored under
    // oldKey.
    struct Case {
        const char *name;
        const char *newKey;
        const char *oldKey;
        qint16 result;
        int payDayAtNew; // -1: no row
        int payDayAtOld;
        int messages;
    };
    // Moving S01 to the free S05 leaves 7 there and no row at S01. Moving it to S02 is refused, so
    // S02 keeps 5 and S01 keeps 10. The key s01 is refused as well, and both look-ups give 10
    // because the database finds the same row for either spelling. An old key without a row
    // answers 2 and is the one case with a message.
    const Case cases[] = {
        {"same key", "S01", "S01", 1, 7, 7, 0},
        {"to a free key", "S05", "S01", 1, 7, -1, 0},
        {"to a key in use", "S02", "S01", 0, 5, 10, 0},
        {"case differs", "s01", "S01", 0, 10, 10, 0},
        {"old key has no row", "S06", "S07", 2, -1, -1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases change the rows, so each case seeds again by hand; the recorder has to be
        // cleared separately.
        SetUp();
        messages.clear();
        clsFSuppSet s = supplier(c.newKey, 7);
        EXPECT_EQ(suppliers.UpdateRecord(s, QString::fromUtf8(c.oldKey)), c.result);
        EXPECT_EQ(payDayOf("T_FSuppSet", "F_ProviderNo", c.newKey), c.payDayAtNew);
        EXPECT_EQ(payDayOf("T_FSuppSet", "F_ProviderNo", c.oldKey), c.payDayAtOld);
        EXPECT_EQ(messages.messages().size(), c.messages);
    }
}

TEST_F(SettlementSettings, DeleteOfAMissingKeyAnswersZeroSilently)
{
    clsFCustSet c = customer("C02");
    EXPECT_EQ(customers.DeleteRecord(c), 1);
    // The same key again: the row went with the first call, so this one finds nothing and answers
    // 0.
    EXPECT_EQ(customers.DeleteRecord(c), 0);
    clsFSuppSet s = supplier("S02");
    EXPECT_EQ(suppliers.DeleteRecord(s), 1);
    EXPECT_EQ(payDayOf("T_FSuppSet", "F_ProviderNo", "S02"), -1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
