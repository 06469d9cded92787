/*
 * Runs the lookups of countries, provinces and cities, by name, by code and by the customer or
 * supplier they belong to. The seeded rows repeat names and codes across countries, so a query
 * that leaves the country out of its condition returns too much or the wrong row. The list queries
 * and single lookups tried here report nothing by result code, so the tests judge them by the
 * lists, the fields and the recorded messages.
 */
#include "stores/system/clsDataSCity.h"
#include "stores/system/clsDataSCountry.h"
#include "stores/system/clsDataSProvince.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSCity;
using core::clsSCountry;
using core::clsSProvince;
using qe::test::MessageRecorder;

namespace {

// Takes a pointer to the field, so one helper serves all three record types. The sort makes the
// text independent of the order of the rows.
template <class R> QString join(const QList<R> &list, QString R::*field)
{
    QStringList out;
    for (const R &r : list)
        out << r.*field;
    out.sort();
    return out.join(QLatin1Char(' '));
}

// Two countries share the name 联合; the province code 01 exists in three countries.
class Territory : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_SCountry", "T_SProvince", "T_SCity", "T_BCustom", "T_CProvider"});
        qe::test::execute(
            QStringLiteral("insert into T_SCountry values ('CN', '中国'), ('U1', '联合'), "
                           "('U2', '联合')"));
        qe::test::execute(QStringLiteral(
            "insert into T_SProvince values ('CN', '01', '广东'), ('CN', '02', '浙江'), "
            "('U1', '01', '北州'), ('U2', '01', '广东'), ('U2', '09', '南州')"));
        qe::test::execute(
            QStringLiteral("insert into T_SCity values ('CN', '01', '广州'), ('CN', '01', '深圳'), "
                           "('CN', '02', '杭州'), ('U2', '01', '外城')"));
        // The addresses are chosen to break: K2 names a country that does not exist, and K3 pairs
        // country U1 with province 09, which only U2 has.
        qe::test::execute(
            QStringLiteral("insert into T_BCustom (F_CustNo, F_CountryID, F_ProvinceID) values "
                           "('K1', 'CN', '02'), ('K2', 'XX', '01'), ('K3', 'U1', '09')"));
        qe::test::execute(
            QStringLiteral("insert into T_CProvider (F_ProviderNo, F_CountryID, F_ProvinceID) "
                           "values ('P1', 'U2', '09')"));
    }
    sysstore::clsDataSCountry countries;
    sysstore::clsDataSProvince provinces;
    sysstore::clsDataSCity cities;
    MessageRecorder messages;
};

TEST_F(Territory, PickListsCascadeByName)
{
    QList<clsSCountry> all(1);
    // The variant is empty although the query succeeds, so it says nothing about rows found.
    EXPECT_FALSE(countries.QueryAll(all).isValid());
    // The leading blank comes from the entry already in the list: its empty code sorts first and
    // is joined like the others.
    EXPECT_EQ(join(all, &clsSCountry::CoutryID), QStringLiteral(" CN U1 U2"));

    // The name belongs to U1 and U2, so the list holds the provinces of both: one from U1 and two
    // from U2.
    QString country = QStringLiteral("联合");
    QList<clsSProvince> inCountry;
    EXPECT_FALSE(provinces.QueryAll(inCountry, country).isValid());
    EXPECT_EQ(join(inCountry, &clsSProvince::ProvinceName), QStringLiteral("北州 南州 广东"));

    country = QStringLiteral("中国");
    // U2 has a province of the same name and code, with the city 外城. It must stay out, as the
    // country is part of the condition.
    QVariant province = QStringLiteral("广东");
    QList<clsSCity> inProvince;
    EXPECT_FALSE(cities.QueryAll(inProvince, country, province).isValid());
    EXPECT_EQ(join(inProvince, &clsSCity::CityName), QStringLiteral("广州 深圳"));

    // An unknown country adds nothing and leaves the caller's entry. The province still holds a
    // real name, so the country alone empties the city list.
    country = QStringLiteral("无此国");
    QList<clsSProvince> noProvinces(1);
    QList<clsSCity> noCities(1);
    provinces.QueryAll(noProvinces, country);
    cities.QueryAll(noCities, country, province);
    EXPECT_EQ(noProvinces.size(), 1);
    EXPECT_EQ(noCities.size(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Territory, LookUpsEmptyTheirFieldsWhenNothingIsFound)
{
    clsSCountry byName;
    byName.CountryName = QStringLiteral("中国");
    countries.QueryCountryID(byName);
    EXPECT_EQ(byName.CoutryID, QStringLiteral("CN"));
    // The record still carries CN from the lookup before. A miss has to empty the code and also
    // the name that was searched for.
    byName.CountryName = QStringLiteral("无此国");
    countries.QueryCountryID(byName);
    EXPECT_TRUE(byName.CoutryID.isEmpty());
    EXPECT_TRUE(byName.CountryName.isEmpty());

    clsSCountry byId;
    byId.CoutryID = QStringLiteral("U2");
    countries.QueryCountryName(byId);
    EXPECT_EQ(byId.CountryName, QStringLiteral("联合"));

    // The province is searched within its country. A miss empties its code and name but keeps the
    // country, so the same record serves for the next search.
    clsSProvince named;
    named.CountryID = QStringLiteral("CN");
    named.ProvinceName = QStringLiteral("南州"); // only under another country
    provinces.QueryProvincID(named);
    EXPECT_TRUE(named.ProvinceID.isEmpty());
    EXPECT_TRUE(named.ProvinceName.isEmpty());
    EXPECT_EQ(named.CountryID, QStringLiteral("CN"));
    named.ProvinceName = QStringLiteral("浙江");
    provinces.QueryProvincID(named);
    EXPECT_EQ(named.ProvinceID, QStringLiteral("02"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The owner's number leads to its country and province in separate lookups, so one can succeed
// while the other finds nothing, as for K3.
TEST_F(Territory, CountryAndProvinceOfACustomerOrSupplier)
{
    // Fields are joined with blanks, so one blank means an empty code and name, and two blanks
    // mean three empty province fields.
    struct Case {
        bool supplier;
        const char *number;
        const char *country;  // code and name
        const char *province; // country code, code and name
    } const cases[] = {
        {false, "K1", "CN 中国", "CN 02 浙江"},
        {false, "K2", " ", "  "},       // no such country
        {false, "K3", "U1 联合", "  "}, // province code only under another country
        {false, "K9", " ", "  "},       // no such customer
        {true, "P1", "U2 联合", "U2 09 南州"},
        {true, "K1", " ", "  "}, // a customer number is no supplier
    };
    for (const Case &c : cases) {
        clsSCountry country;
        // Filled beforehand so that a lookup which finds nothing has to empty every field; one
        // left alone would show as "old".
        country.CoutryID = QStringLiteral("old");
        country.CountryName = QStringLiteral("old");
        clsSProvince province;
        province.CountryID = province.ProvinceID = province.ProvinceName = QStringLiteral("old");
        QString number = QString::fromUtf8(c.number);
        if (c.supplier) {
            // The variants ending in 1 read the supplier table, the others the customer table. K1
            // passed as a supplier therefore finds nothing.
            countries.QueryByID1(country, number);
            provinces.QueryByID1(province, number);
        } else {
            countries.QueryByID(country, number);
            provinces.QueryByID(province, number);
        }
        EXPECT_EQ(country.CoutryID + QLatin1Char(' ') + country.CountryName,
                  QString::fromUtf8(c.country))
            << c.number;
        EXPECT_EQ(province.CountryID + QLatin1Char(' ') + province.ProvinceID + QLatin1Char(' ') +
                      province.ProvinceName,
                  QString::fromUtf8(c.province))
            << c.number;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Renaming a table away makes the next query on it fail, which is how a database error is brought
// about here.
TEST_F(Territory, ProvinceListErrorsShowTheirOwnTitleAndIcon)
{
    qe::test::execute(QStringLiteral("rename table T_SProvince to T_SProvinceAway"));
    QString country = QStringLiteral("中国");
    QList<clsSProvince> list;
    provinces.QueryAll(list, country);
    clsSCountry byName;
    byName.CountryName = QStringLiteral("中国");
    // Renamed only after the province list has run, so the first message comes from the missing
    // province table alone.
    qe::test::execute(QStringLiteral("rename table T_SCountry to T_SCountryAway"));
    countries.QueryCountryID(byName);
    // Both tables get their names back before the first check: a failed ASSERT leaves the test at
    // once, and the later tests need the tables.
    qe::test::execute(QStringLiteral("rename table T_SProvinceAway to T_SProvince"));
    qe::test::execute(QStringLiteral("rename table T_SCountryAway to T_SCountry"));
    // The messages are read by index below, so the test must stop here if one is missing. They
    // stand in the order of the two calls.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("错误提示"));
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(messages.messages()[1].title, QStringLiteral("Quennick软件"));
    EXPECT_EQ(messages.messages()[1].icon, qe::ui::Icon::Information);
    EXPECT_EQ(byName.CountryName, QStringLiteral("中国")); // an error leaves the record as it was
}

} // namespace
