/*
 * Checks the price history look-ups against real tables by writing rows with plain SQL and
 * comparing the records and return codes that come back. The price helper writes the rows, the
 * store member reads them into lists, and numbers reduces a list to its quotation numbers for
 * comparison. SetUp empties the tables before each test, so a test counts just the rows it wrote
 * itself. The recorder collects the messages the store shows, which lets a test assert silence as
 * well as an error's icon and title.
 */
#include "stores/purchasing/clsDataCItemPrice.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCItemPrice;
using purchstore::clsDataCItemPrice;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// A history row: quotation, item, supplier, band and end date (SQL literals).
void price(qint64 priceNo, const char *item, const char *provider, const char *account1,
           const char *account2, const char *endDate, double value = 1)
{
    // The order of the arg calls matters: the number takes %1, the five-text call then fills %2 to
    // %6 in one pass, and the value takes the remaining %7. Bands and end date go in unquoted, so
    // "null" becomes a real SQL null and a date has to bring its own quotes.
    execute(QStringLiteral("insert into T_CItemPrice (F_PriceNo, F_ItemNo, F_ProviderNo, "
                           "F_Account1, F_Account2, F_EndDate, F_Price, F_CurrencyID) "
                           "values (%1, '%2', '%3', %4, %5, %6, %7, 'RMB')")
                .arg(priceNo)
                .arg(QLatin1StringView(item), QLatin1StringView(provider),
                     QLatin1StringView(account1), QLatin1StringView(account2),
                     QLatin1StringView(endDate))
                .arg(value));
}

// The quotation numbers of the records, in the order they came.
QList<qint64> numbers(const QList<clsCItemPrice> &prices)
{
    QList<qint64> out;
    for (const clsCItemPrice &p : prices)
        out << qint64(p.PriceNo);
    return out;
}

// Shared fixture: the columns are loosened once per suite, while tables, store and recorder are
// fresh for each test.
class PriceHistory : public ::testing::Test {
protected:
    // Has to run before the first insert, because price writes null into these columns and a
    // not-null column would refuse the row.
    static void SetUpTestSuite()
    {
        // Rows carried over from older data may hold nulls.
        for (const char *column :
             {"F_Account1 double", "F_Account2 double", "F_EndDate date", "F_StartDate date",
              "F_CurrencyID varchar(100)", "F_PriceNo bigint"})
            execute(QStringLiteral("alter table T_CItemPrice modify %1 null")
                        .arg(QLatin1StringView(column)));
    }
    void SetUp() override { qe::test::clearTables({"T_CItemPrice", "T_EItem", "T_CProvider"}); }

    clsDataCItemPrice store;
    qe::test::MessageRecorder messages;
};

TEST_F(PriceHistory, ValidForQuantityAndDate)
{
    // Band 10 to 20, both ends included: quantities 10 and 20 match this row, 0 and 21 do not.
    price(1, "A1", "P01", "10", "20", "'2024-06-30'");
    // A band of 0 and 0 sets no limit, so this row depends on its end date alone.
    price(2, "A1", "P02", "0", "0", "'2024-06-30'");
    // Nulls count as no limit too; this row is expected in each case below.
    price(3, "A1", "P01", "null", "null", "null");
    // A lower limit without an upper one, and 1899-12-30, the empty date, as end date: valid from
    // 15 upwards with no last day.
    price(4, "A1", "P01", "15", "0", "'1899-12-30'");
    // The reverse of row 4, an upper limit alone: 15 still matches, 20 does not.
    price(5, "A1", "P01", "0", "15", "'2024-06-30'");
    // Ended one day before June 30, so it separates "ends on the day" from "ended the day before".
    price(6, "A1", "P01", "0", "0", "'2024-06-29'");
    // Another item without limits; it must stay out of each result, which shows that the item is a
    // condition.
    price(7, "B1", "P01", "0", "0", "null");
    struct Case {
        double qty;
        QDate date;
        QList<qint64> expected;
    };
    const QDate june30(2024, 6, 30);
    // Quantity 15 on June 30 meets the ends of rows 4 and 5 and lies inside row 1, giving 1 to 5.
    // Quantity 21 drops rows 1 and 5; on July 1 row 2 has ended as well, leaving 3 and 4. On June
    // 29 row 6 is still valid. The invalid QDate stands for no date asked, and then row 6 is found
    // although it ended first.
    for (const Case &c :
         {Case{10, june30, {1, 2, 3, 5}}, Case{20, june30, {1, 2, 3, 4}},
          Case{0, june30, {2, 3, 5}}, Case{15, june30, {1, 2, 3, 4, 5}},
          Case{21, june30, {2, 3, 4}}, Case{21, QDate(2024, 7, 1), {3, 4}},
          Case{21, QDate(2024, 6, 29), {2, 3, 4, 6}}, Case{21, QDate(), {2, 3, 4, 6}}}) {
        SCOPED_TRACE(c.qty);
        clsCItemPrice asked;
        asked.ItemNo = u"A1"_s;
        asked.ProviderNo = u"P09"_s; // not a condition
        asked.EndDate = c.date.isValid() ? OleDate::fromDate(c.date) : OleDate();
        QList<clsCItemPrice> found;
        EXPECT_EQ(store.QueryHistory(found, asked, c.qty), 1);
        QList<qint64> got = numbers(found);
        // Sorted because the test makes no claim about the order in which the store returns the
        // rows.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.expected);
    }
    clsCItemPrice none;
    none.ItemNo = u"Z9"_s;
    QList<clsCItemPrice> found;
    // No match is a plain 0 with an empty list, not an error, so the recorder must stay empty.
    EXPECT_EQ(store.QueryHistory(found, none, 1), 0);
    EXPECT_TRUE(found.isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PriceHistory, RowsReadWithEmptyValuesForNulls)
{
    price(1, "A1", "P01", "null", "5", "null", 2.5);
    // price writes 'RMB' as the currency, so the null has to be set afterwards.
    execute(u"update T_CItemPrice set F_CurrencyID = null"_s);
    // Starts with one blank record to show that the store appends: the row read is expected at
    // index 1, not 0.
    QList<clsCItemPrice> rows{clsCItemPrice()};
    EXPECT_EQ(store.QueryRecord(rows, u"A1"_s), 1);
    ASSERT_EQ(rows.size(), 2);
    const clsCItemPrice &p = rows[1];
    EXPECT_EQ(p.ItemNo, u"A1"_s);
    EXPECT_EQ(p.ProviderNo, u"P01"_s);
    EXPECT_EQ(p.PriceNo, 1);
    EXPECT_EQ(p.CurrencyID, QString());
    EXPECT_EQ(p.Price, 2.5);
    EXPECT_EQ(p.Account1, 0);
    EXPECT_EQ(p.Account2, 5);
    EXPECT_EQ(p.EndDate, OleDate());
    // A look-up without a match adds nothing. The list goes from 2 to 3 by the one supplier match
    // alone, which the size check at the end confirms.
    EXPECT_EQ(store.QueryRecord(rows, u"Z9"_s), 0);
    EXPECT_EQ(store.QueryProviderRecord(rows, u"P01"_s), 1);
    EXPECT_EQ(store.QueryProviderRecord(rows, u"P09"_s), 0);
    EXPECT_EQ(rows.size(), 3);
}

TEST_F(PriceHistory, FilteredLookUpBindsItsValues)
{
    price(1, "A1", "P01", "0", "0", "null");
    price(2, "A1", "P02", "0", "0", "null");
    price(3, "B1", "P01", "0", "0", "null");
    struct Case {
        purchstore::CItemPriceFilter filter;
        QList<qint64> expected;
        qint16 result;
    };
    // An empty filter reads all three rows, and an unset field drops its condition. The last
    // supplier text would match rows if it were pasted into the SQL; as a bound value it equals no
    // supplier, hence no rows and 0.
    for (const Case &c : {Case{{}, {1, 2, 3}, 1}, Case{{u"P01"_s, u"A1"_s}, {1}, 1},
                          Case{{u"P01"_s, std::nullopt}, {1, 3}, 1},
                          Case{{u"P01' or '1'='1"_s, std::nullopt}, {}, 0}}) {
        QList<clsCItemPrice> found;
        EXPECT_EQ(store.GetCurrencyAndPrice(found, c.filter), c.result);
        QList<qint64> got = numbers(found);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(PriceHistory, TreesOfItemsAndSuppliersTakeMasterDataWhenPresent)
{
    execute(u"insert into T_EItem (F_ItemNo, F_Type, F_ChildType, F_ItemName, F_ItemDesc, F_Unit) "
            "values ('A1', '原料', '钢', '钢板', '2mm', 'KG')"_s);
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Tel) "
            "values ('P02', '宏达', '宏达五金有限公司', '0755-1')"_s);
    // B1 is written first and A1 twice, so the checks below show both the ordering by number and
    // that repeated items or suppliers come back once.
    price(1, "B1", "P02", "0", "0", "null");
    price(2, "A1", "P01", "0", "0", "null");
    price(3, "A1", "P02", "0", "0", "null");
    QList<core::clsEItem> items{core::clsEItem()};
    // Here 0 is the normal result even though records were added, unlike the price look-ups, where
    // 0 means nothing found.
    EXPECT_EQ(store.QueryUpNo(items), 0);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(QStringList({items[1].ItemNo, items[1].F_Type, items[1].ChildType, items[1].ItemName,
                           items[1].ItemDesc, items[1].Unit})
                  .join(u'/'),
              u"A1/原料/钢/钢板/2mm/KG"_s);
    // B1 has no master row: it is still listed, with its number and empty texts.
    EXPECT_EQ(QStringList({items[2].ItemNo, items[2].F_Type, items[2].ItemName, items[2].Unit})
                  .join(u'/'),
              u"B1///"_s);

    QList<core::clsCProvider> providers;
    EXPECT_EQ(store.QueryProviderNo(providers), 0);
    ASSERT_EQ(providers.size(), 2);
    EXPECT_EQ(providers[0].ProviderNo + u'/' + providers[0].F_Name, u"P01/"_s);
    EXPECT_EQ(QStringList({providers[1].ProviderNo, providers[1].F_Name, providers[1].FullName,
                           providers[1].Tel})
                  .join(u'/'),
              u"P02/宏达/宏达五金有限公司/0755-1"_s);

    core::clsEItem info;
    info.ItemNo = u"A1"_s;
    EXPECT_EQ(store.QueryItemNoInfo(info), 1);
    EXPECT_EQ(info.ItemName + u'/' + info.ItemDesc + u'/' + info.Unit, u"钢板/2mm/KG"_s);
    core::clsEItem missing;
    missing.ItemNo = u"Z9"_s;
    // A marker value: a look-up that finds nothing must leave the caller's record as it was.
    missing.Unit = u"kept"_s;
    EXPECT_EQ(store.QueryItemNoInfo(missing), 0);
    EXPECT_EQ(missing.Unit, u"kept"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PriceHistory, ErrorsShowTheirTrapsAndCodes)
{
    // With the table renamed away the statements fail, which drives each look-up into its error
    // path.
    execute(u"alter table T_CItemPrice rename to T_CItemPrice_away"_s);
    QList<clsCItemPrice> prices;
    QList<core::clsEItem> items;
    QList<core::clsCProvider> providers;
    clsCItemPrice asked;
    EXPECT_EQ(store.QueryHistory(prices, asked, 1), 2);
    EXPECT_EQ(store.GetCurrencyAndPrice(prices, {}), 2);
    EXPECT_EQ(store.QueryRecord(prices, u"A1"_s), 2);
    EXPECT_EQ(store.QueryProviderRecord(prices, u"P01"_s), 2);
    // The two tree queries return 0 on failure as on success, so the recorded message is the one
    // sign of the error.
    EXPECT_EQ(store.QueryUpNo(items), 0);
    EXPECT_EQ(store.QueryProviderNo(providers), 0);
    // Renamed back before the first ASSERT, since a failing ASSERT leaves the test at once and
    // later tests would then lack the table.
    execute(u"alter table T_CItemPrice_away rename to T_CItemPrice"_s);
    // Follows the order of the calls above: four price look-ups with the stop icon, then the two
    // tree queries with the information icon.
    QList<qe::ui::Icon> icons(4, qe::ui::Icon::Critical);
    icons << qe::ui::Icon::Information << qe::ui::Icon::Information;
    ASSERT_EQ(messages.messages().size(), icons.size());
    for (int i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(messages.messages()[i].icon, icons[i]) << i;
        EXPECT_EQ(messages.messages()[i].title, u"Quennick软件"_s);
    }
}

} // namespace
