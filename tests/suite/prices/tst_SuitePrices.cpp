/*
 * Checks how price lists and partners' special prices are derived from a base by a factor. Saving
 * a price list whose base is another list rebuilds its item prices in T_itm1 from that base, while
 * a list that is its own base keeps them. Special prices in T_Ospp are derived by partner code and
 * type, and there a partner that is its own base does have its prices multiplied, again on each
 * call. Results are read by SQL or through the price queries, which append a blank record when
 * nothing is found.
 */
#include "stores/suite/prices/clsDataItm1.h"
#include "stores/suite/prices/clsDataOpln.h"
#include "stores/suite/prices/clsDataOspp.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace suite;
using namespace suitestore;

namespace {

class SuitePrices : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_Opln", "T_itm1", "T_Ospp"});
        // I9 is in list D but not in BASE, so it shows whether a derivation clears out items its
        // base lacks. The insert names no columns and so depends on the table's column order.
        qe::test::execute(QStringLiteral(
            "insert into T_itm1 values ('I1','BASE',10,'RMB'), ('I2','BASE',20,'USD'), "
            "('I9','D',99,'RMB')"));
    }
    // A stored price, or -1 when the item has none in the list.
    double price(const char *item, const char *list)
    {
        const QVariant v = qe::test::scalar(
            QStringLiteral("select F_Price from T_itm1 where F_ItemCode='%1' and F_ListCode='%2'")
                .arg(QLatin1StringView(item), QLatin1StringView(list)));
        // -1 keeps a missing row apart from a stored price of 0.
        return v.isValid() ? v.toDouble() : -1;
    }
    static clsOpln list(const char *code, const char *base, double factor)
    {
        clsOpln l;
        l.ListCode = QString::fromUtf8(code);
        l.ListName = l.ListCode;
        l.BaseList = QString::fromUtf8(base);
        l.Factor = factor;
        return l;
    }

    qe::test::MessageRecorder messages;
};

TEST_F(SuitePrices, DerivedListTakesTheBasePricesTimesItsFactorAndSavingAgainKeepsThem)
{
    clsDataOpln lists;
    // Names itself as its base; the factor 1.5 must not be applied, or I1 would go from 10 to 15.
    clsOpln base = list("BASE", "BASE", 1.5);
    ASSERT_EQ(lists.AddRecord(base), 1);
    clsOpln derived = list("D", "BASE", 1.1);
    ASSERT_EQ(lists.AddRecord(derived), 1);
    // Saves twice because a factor applied to the list's own prices would compound: I1 in D has to
    // be 10 * 1.1 = 11 both times, not 12.1 after the second save.
    for (int save = 0; save < 2; ++save) {
        ASSERT_EQ(lists.UpdateRecord(base, QStringLiteral("BASE")), 1);
        ASSERT_EQ(lists.UpdateRecord(derived, QStringLiteral("D")), 1);
        EXPECT_DOUBLE_EQ(price("I1", "BASE"), 10);
        EXPECT_DOUBLE_EQ(price("I2", "BASE"), 20);
        EXPECT_DOUBLE_EQ(price("I1", "D"), 11);
        EXPECT_DOUBLE_EQ(price("I2", "D"), 22);
        EXPECT_EQ(price("I9", "D"), -1); // only the base's items
    }
    // The currency comes over from the base's row along with the price.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_Currencys from T_itm1 where "
                                              "F_ItemCode='I2' and F_ListCode='D'"))
                  .toString(),
              QStringLiteral("USD"));
    clsOpln missing = list("ZZ", "BASE", 1);
    // Updating a list that is not stored answers 2, the same code as adding one that is.
    EXPECT_EQ(lists.UpdateRecord(missing, QStringLiteral("ZZ")), 2);
    EXPECT_EQ(lists.AddRecord(derived), 2);
    // Deleting the list takes its item prices with it, and 0 is the answer of a completed delete.
    EXPECT_EQ(lists.DeleteRecord(derived), 0);
    EXPECT_EQ(price("I1", "D"), -1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(SuitePrices, ABaseSpelledInOtherCaseIsTheListItself)
{
    clsDataItm1 prices;
    // If the two spellings were taken for different lists, the factor 2 could turn 10 into 20.
    EXPECT_EQ(prices.UpdateRecordByListCode(QStringLiteral("base"), QStringLiteral("BASE"), 2), 1);
    EXPECT_DOUBLE_EQ(price("I1", "BASE"), 10);
}

TEST_F(SuitePrices, QueryPriceAppendsOneRecordFoundOrNot)
{
    clsDataItm1 prices;
    // One list collects both calls: index 0 is the hit, index 1 the blank record of the miss.
    QList<clsItm1> found;
    EXPECT_EQ(prices.QueryPrice(found, QStringLiteral("I2"), QStringLiteral("BASE")), 1);
    EXPECT_EQ(prices.QueryPrice(found, QStringLiteral("I2"), QStringLiteral("NONE")), 0);
    ASSERT_EQ(found.size(), 2);
    EXPECT_DOUBLE_EQ(found[0].Price, 20);
    EXPECT_EQ(found[0].Currencys, QStringLiteral("USD"));
    EXPECT_EQ(found[1].Price, 0);
    EXPECT_TRUE(found[1].ItemCode.isEmpty());
}

TEST_F(SuitePrices, SpecialPricesDeriveFromAPartnerByAFactor)
{
    qe::test::execute(QStringLiteral(
        "insert into T_Ospp values ('P1','C','I1','BASE',5,100,'RMB','PriceList2'), "
        "('P1','C','I2','BASE',0,200,'USD','PriceList2'), ('P1','S','I3','',0,7,'RMB','G')"));
    clsDataOspp special;
    // Derives P1 of type S from P1 of type C at 0.5: I2 becomes 100, and I3, which only type S
    // had, is gone. The code is the same on both sides, so the type has to tell the two partners
    // apart.
    ASSERT_EQ(special.UpdateRecordByCardCode(QStringLiteral("P1"), QStringLiteral("S"),
                                             QStringLiteral("P1"), QStringLiteral("C"), 0.5,
                                             QStringLiteral("ignored")),
              1);
    // With the partner as its own base, each call doubles the stored price in place, 100 to 200 to
    // 400, and the group code becomes G2. Repeating the call is therefore not neutral, unlike
    // saving a price list again.
    for (int save = 0; save < 2; ++save)
        ASSERT_EQ(special.UpdateRecordByCardCode(QStringLiteral("P1"), QStringLiteral("S"),
                                                 QStringLiteral("P1"), QStringLiteral("S"), 2,
                                                 QStringLiteral("G2")),
                  1);
    QList<clsOspp> prices;
    EXPECT_EQ(
        special.QueryPrice(prices, QStringLiteral("I2"), QStringLiteral("P1"), QStringLiteral("S")),
        1);
    EXPECT_EQ(
        special.QueryPrice(prices, QStringLiteral("I3"), QStringLiteral("P1"), QStringLiteral("S")),
        0);
    ASSERT_EQ(prices.size(), 2);
    // 200 from the other partner at half, then twice its own at double.
    EXPECT_DOUBLE_EQ(prices[0].Price, 400);
    EXPECT_EQ(prices[0].Currencys, QStringLiteral("USD"));
    // The distinct codes are joined into one text, so another code left on a row of type S would
    // show up beside G2.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(distinct F_GroupCode) "
                                              "from T_Ospp where F_CardType='S'"))
                  .toString(),
              QStringLiteral("G2"));

    clsOspp taken;
    taken.CardCode = QStringLiteral("P1");
    taken.CardType = QStringLiteral("C");
    taken.ItemCode = QStringLiteral("I1");
    // The key is taken, so the add answers 2 and the stored row keeps its discount of 5, which the
    // query then reads into the same record.
    EXPECT_EQ(special.AddRecord(taken), 2);
    EXPECT_EQ(special.QueryByID(taken), 1);
    EXPECT_DOUBLE_EQ(taken.DisCount, 5);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A partner code is matched as given by every statement of a derivation, so " P7" (stored with
// its leading blank) and "P7" stay two partners whichever path runs.
TEST_F(SuitePrices, ADerivationMatchesThePartnersCodeAsGivenOnEveryPath)
{
    qe::test::execute(QStringLiteral(
        "insert into T_Ospp values (' P7','C','I1','BASE',0,100,'RMB','G'), "
        "('P7','C','I1','BASE',0,50,'RMB','G'), ('Q1','C','I2','BASE',0,30,'RMB','G')"));
    clsDataOspp special;
    // The cases run one after the other on the same rows: the first multiplies a partner's prices
    // in place, the second replaces its rows by another partner's.
    const struct {
        const char *card, *base;
        double factor;
        const char *prices; // every partner's I1/I2 price afterwards
    } cases[] = {
        {" P7", " P7", 2, " P7:I1:200 P7:I1:50 Q1:I2:30"},
        {" P7", "Q1", 1, " P7:I2:30 P7:I1:50 Q1:I2:30"},
    };
    // Case 1 doubles 100 to 200 for the code with the blank and leaves P7 at 50. Case 2 then drops
    // that I1 row and takes over Q1's I2 at 30. A statement that trimmed the blank would hit P7's
    // row instead.
    for (const auto &c : cases) {
        ASSERT_EQ(special.UpdateRecordByCardCode(QString::fromUtf8(c.card), QStringLiteral("C"),
                                                 QString::fromUtf8(c.base), QStringLiteral("C"),
                                                 c.factor, QStringLiteral("G")),
                  1);
        // Puts the whole table into one text, so rows wrongly added or left behind show up as well
        // as wrong prices.
        EXPECT_EQ(qe::test::scalar(QStringLiteral(
                                       "select group_concat(concat(F_CardCode, ':', F_ItemCode, "
                                       "':', F_Price) order by F_CardCode, F_ItemCode "
                                       "separator ' ') from T_Ospp"))
                      .toString(),
                  QString::fromUtf8(c.prices))
            << c.card << "<-" << c.base;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
