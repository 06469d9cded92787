#include "stores/system/clsDataSCurrency.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSCurrency;
using qe::test::MessageRecorder;
using sysstore::clsDataSCurrency;

namespace {

clsSCurrency currency(const char *id, const char *name = "")
{
    clsSCurrency c;
    c.CurrencyID = QString::fromUtf8(id);
    c.CurrencyName = QString::fromUtf8(name);
    return c;
}

// The rates by identifier, as "id=rate" in identifier order.
QString rates()
{
    return qe::test::scalar(
               QStringLiteral("select group_concat(concat(F_CurrencyID, '=', "
                              "ifnull(F_CurrencyExchangeRate, 'null')) order by F_CurrencyID) "
                              "from T_SCurrency"))
        .toString();
}

class CurrencyStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_SCurrency"});
        qe::test::execute(
            QStringLiteral("insert into T_SCurrency values ('RMB', '人民币', '¥', 1, 1), "
                           "('USD', '美元', '$', 7.1, 0), ('EUR', '欧元', '€', 7.8, 0)"));
    }
    clsDataSCurrency store;
    MessageRecorder messages;
};

TEST_F(CurrencyStore, RecordReads)
{
    clsSCurrency byName = currency("", "美元");
    EXPECT_EQ(store.QueryIDByCurrencyName(byName), 1);
    EXPECT_EQ(byName.CurrencyID, QStringLiteral("USD"));

    clsSCurrency byId = currency("EUR");
    EXPECT_EQ(store.QueryByID(byId), 1);
    EXPECT_EQ(byId.CurrencySymbols, QStringLiteral("€"));
    EXPECT_EQ(byId.CurrencyExchangeRate, 7.8);

    clsSCurrency missing = currency("JPY", "kept");
    EXPECT_EQ(store.QueryByID(missing), 0);
    EXPECT_EQ(store.GetCurrencyRateAndName(missing), 0);
    EXPECT_EQ(missing.CurrencyName, QStringLiteral("kept"));

    qe::test::execute(QStringLiteral(
        "update T_SCurrency set F_CurrencyExchangeRate = NULL where F_CurrencyID = 'USD'"));
    clsSCurrency nullRate = currency("USD");
    nullRate.CurrencyExchangeRate = 5;
    EXPECT_EQ(store.GetCurrencyRateAndName(nullRate), 1);
    EXPECT_EQ(nullRate.CurrencyExchangeRate, 0.0);
    EXPECT_EQ(nullRate.CurrencyName, QStringLiteral("美元"));

    clsSCurrency national = currency("kept");
    store.QueryCurrencyWetherNational(national);
    EXPECT_EQ(national.CurrencyID, QStringLiteral("RMB"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CurrencyStore, ListsWithoutNullHandling)
{
    QList<clsSCurrency> all(1);
    EXPECT_EQ(store.QueryAll(all), 1);
    EXPECT_EQ(all.size(), 4);

    QList<clsSCurrency> national;
    EXPECT_EQ(store.QueryRate(national), 1);
    EXPECT_EQ(store.QueryRate(national), 1);
    ASSERT_EQ(national.size(), 2);
    EXPECT_EQ(national[1].CurrencyID, QStringLiteral("RMB"));
    EXPECT_TRUE(national[1].CurrencySymbols.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());

    qe::test::execute(QStringLiteral("update T_SCurrency set F_CurrencyExchangeRate = NULL"));
    EXPECT_EQ(store.QueryAll(all), 2);
    EXPECT_EQ(store.QueryRate(national), 0);
    EXPECT_EQ(messages.messages().size(), 2);

    qe::test::execute(QStringLiteral("update T_SCurrency set F_CurrencyWhetherNational = 0"));
    EXPECT_EQ(store.QueryRate(national), 2);
    EXPECT_EQ(national.size(), 2);
    clsSCurrency none = currency("kept");
    store.QueryCurrencyWetherNational(none);
    EXPECT_EQ(none.CurrencyID, QStringLiteral("kept"));

    qe::test::clearTables({"T_SCurrency"});
    EXPECT_EQ(store.QueryAll(all), 0);
}

TEST_F(CurrencyStore, AddStartsAtRateOne)
{
    clsSCurrency jpy = currency("JPY", "日元");
    jpy.CurrencyExchangeRate = 6.5;
    EXPECT_EQ(store.AddRecord(jpy), 1);
    EXPECT_EQ(store.AddRecord(jpy), 2);
    EXPECT_EQ(rates(), QStringLiteral("EUR=7.8,JPY=1,RMB=1,USD=7.1"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CurrencyStore, AddOfANameTakenAnswersTwoAndSaysSoAsTheWindowDoes)
{
    // The name as the window compares it: trimmed, letter case counting.
    qe::test::execute(QStringLiteral("insert into T_SCurrency values ('XAU', 'Gold', '', 1, 0)"));
    const QString taken = QStringLiteral("此货币名称 已经存在，不能重复！");
    struct Case {
        const char *id;
        const char *name;
        qint16 result;
    } cases[] = {{"USD2", "美元", 2}, {"USD3", " 美元 ", 2}, {"XAG", "gold", 1},
                 // An empty name is no name: rows without one are not refused.
                 {"NIL1", "", 1}, {"NIL2", " ", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        clsSCurrency added = currency(c.id, c.name);
        EXPECT_EQ(store.AddRecord(added), c.result);
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SCurrency where "
                                                  "F_CurrencyID = '%1'")
                                       .arg(QString::fromUtf8(c.id)))
                      .toInt(),
                  c.result == 1);
        EXPECT_EQ(messages.texts(), c.result == 1 ? QStringList() : QStringList{taken});
    }
}

TEST_F(CurrencyStore, NameTakenSinceTheLookUpCountsAsExisting)
{
    // Another workstation stores the name between this add's look-ups and its insert.
    clsSCurrency late = currency("JPY", "日元");
    EXPECT_EQ(qe::test::addWhileTaken(
                  QStringLiteral("insert into T_SCurrency values ('YEN', '日元', '¥', 1, 0)"),
                  [&] { return store.AddRecord(late); }),
              2);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(F_CurrencyID) from "
                                              "T_SCurrency where F_CurrencyName = '日元'"))
                  .toString(),
              QStringLiteral("YEN"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("此货币名称 已经存在，不能重复！")});
}

TEST_F(CurrencyStore, UpdateRecordKeepsTheRate)
{
    struct Case {
        const char *preId;
        const char *id;
        qint16 result;
        const char *rates;
    } const cases[] = {
        {"USD", "US$", 1, "EUR=7.8,RMB=1,US$=7.1"}, // renamed, rate kept
        {"XXX", "YYY", 1, "EUR=7.8,RMB=1,US$=7.1"}, // no such currency: done, nothing changed
        {"US$", "EUR", 3, "EUR=7.8,RMB=1,US$=7.1"}, // identifier taken
    };
    for (const Case &c : cases) {
        clsSCurrency cur = currency(c.id, "名称");
        cur.CurrencyExchangeRate = 99;
        QString pre = QString::fromUtf8(c.preId);
        EXPECT_EQ(store.UpdateRecord(cur, pre), c.result) << c.preId;
        EXPECT_EQ(rates(), QString::fromUtf8(c.rates)) << c.preId;
    }
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(CurrencyStore, RateUpdates)
{
    clsSCurrency usd = currency("USD");
    usd.CurrencyExchangeRate = 7.25;
    store.UpdateRate1(usd);
    clsSCurrency unknown = currency("JPY");
    store.UpdateRate1(unknown);
    EXPECT_EQ(rates(), QStringLiteral("EUR=7.8,RMB=1,USD=7.25"));

    qint16 count = -1;
    EXPECT_FALSE(store.UpdateRate(count).isValid());
    EXPECT_EQ(rates(), QStringLiteral("EUR=7.8,RMB=1,USD=7.25"));
    for (qint16 c : {0, 5}) {
        count = c;
        EXPECT_FALSE(store.UpdateRate(count).isValid());
        EXPECT_EQ(rates(), QStringLiteral("EUR=1,RMB=1,USD=1"));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CurrencyStore, DeleteNeedsAnExistingCurrency)
{
    clsSCurrency eur = currency("EUR");
    EXPECT_EQ(store.DeleteRecord(eur), 1);
    EXPECT_EQ(store.DeleteRecord(eur), 0);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(rates(), QStringLiteral("RMB=1,USD=7.1"));
}

} // namespace
