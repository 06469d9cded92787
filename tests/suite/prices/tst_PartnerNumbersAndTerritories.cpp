/*
 * Checks the store that maps a partner's own item numbers to item codes, and the stores for
 * countries and cities. The return codes are part of what is checked: 1 for a write that was done,
 * 2 for a taken key or an update that finds no row, and 0 for a completed delete.
 */
#include "stores/suite/prices/Territories.h"
#include "stores/suite/prices/clsDataOscn.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace suite;
using namespace suitestore;

namespace {

class PartnerNumbersAndTerritories : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_Oscn", "T_SCountry", "T_SProvince", "T_SCity"});
        // The two rows share partner code and item code and differ in type, so an update by item
        // code that ignored the type would touch both.
        qe::test::execute(QStringLiteral(
            "insert into T_Oscn values ('C1','C','I1','X-1'), ('C1','S','I1','Y-1')"));
    }
    qe::test::MessageRecorder messages;
};

TEST_F(PartnerNumbersAndTerritories, PartnerNumbersResolveBothWays)
{
    clsDataOscn numbers;
    clsOscn n;
    n.CardCode = QStringLiteral("C1");
    n.CardType = QStringLiteral("S");
    n.CardItem = QStringLiteral("Y-1");
    EXPECT_EQ(numbers.QueryByCardItem(n), 1);
    EXPECT_EQ(n.ItemCode, QStringLiteral("I1"));
    n.ItemCode = QStringLiteral("I2");
    // The record holds the new item code, the second argument the one the row is stored under. The
    // first call moves the row from I1 to I2, so the repeated call finds nothing under I1 and
    // answers 2.
    EXPECT_EQ(numbers.UpdateRecord(n, QStringLiteral("I1")), 1);
    EXPECT_EQ(numbers.UpdateRecord(n, QStringLiteral("I1")), 2);
    EXPECT_EQ(numbers.AddRecord(n), 2);
    QList<clsOscn> all;
    numbers.QueryAll(all);
    EXPECT_EQ(all.size(), 2);
    EXPECT_EQ(numbers.DeleteRecord(n), 0);
    EXPECT_EQ(numbers.QueryByID(n), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(PartnerNumbersAndTerritories, TerritoriesAddTrimOnUpdateAndLookUpNames)
{
    clsDataSCountry countries;
    clsSCountry c;
    c.CountryID = QStringLiteral("CN");
    c.CountryName = QStringLiteral("中国");
    EXPECT_EQ(countries.AddRecord(c), 1);
    EXPECT_EQ(countries.AddRecord(c), 2);
    c.CountryName = QStringLiteral("  中华  ");
    // Key and name both come with blanks around them: CN is still found, and the name is stored
    // without the blanks.
    EXPECT_EQ(countries.UpdateRecord(c, QStringLiteral(" CN ")), 1);
    QList<clsSCountry> names;
    countries.QueryCountryName(names, QStringLiteral("CN"));
    // An unknown code appends a record too, a blank one, so the caller has to look at the record
    // and not at the list's size.
    countries.QueryCountryName(names, QStringLiteral("XX"));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0].CountryName, QStringLiteral("中华"));
    EXPECT_TRUE(names[1].CountryID.isEmpty());
    // Only spaces are trimmed: a full-width blank or a tab around a name is kept.
    for (const auto &[typed, stored] :
         {std::pair(QStringLiteral("\u3000中华 "), QStringLiteral("\u3000中华")),
          std::pair(QStringLiteral(" 中华\t"), QStringLiteral("中华\t"))}) {
        // QString::trimmed() would also take off the tab and the full-width blank, so it cannot
        // stand in for the trimming expected here.
        c.CountryName = typed;
        EXPECT_EQ(countries.UpdateRecord(c, QStringLiteral("CN")), 1);
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_CountryName from T_SCountry")),
                  QVariant(stored));
    }

    clsDataSCity cities;
    clsSCity city;
    city.CountryID = QStringLiteral("CN");
    city.ProvinceID = QStringLiteral("GD");
    city.CityName = QStringLiteral("深圳");
    EXPECT_EQ(cities.AddRecord(city), 1);
    QList<clsSCity> list;
    cities.QueryAllByProvinceId(list, QStringLiteral("GD"), QStringLiteral("CN"));
    EXPECT_TRUE(list.isEmpty()); // country first, then province
    cities.QueryAllByProvinceId(list, QStringLiteral("CN"), QStringLiteral("GD"));
    EXPECT_EQ(list.size(), 1);
    // 0 is a completed delete here, and on the next line a lookup that finds nothing.
    EXPECT_EQ(cities.DeleteRecord(city), 0);
    EXPECT_EQ(cities.QueryByID(city), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
