/*
 * Checks the store of quotation lines: adding, rewriting and deleting lines, reading them back,
 * and finding an item's average, highest, lowest, newest or last supplier price. The line helper
 * builds a filled record, the store writes it, and stored returns the table's rows as one text for
 * comparison. A line is identified by quotation number and item number, so tests vary these two to
 * create or avoid a clash. The supplier is not part of the line; it comes from the quotation
 * header, which the header helper writes. Messages go to the recorder, where icon and title tell
 * delete errors from read errors.
 */
#include "stores/purchasing/clsDataCPricei.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCPricei;
using purchstore::clsDataCPricei;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// Price also sets FcTotal, and the other values are fixed, so a test names just what it varies.
clsCPricei line(double priceNo, const QString &item, double price = 10,
                const QString &currency = u"RMB"_s)
{
    clsCPricei l;
    l.PriceNo = priceNo;
    l.ItemNo = item;
    l.CurrencyID = currency;
    l.Price = price;
    l.Account1 = 1;
    l.Account2 = 50;
    l.TaxSort = u"V17"_s;
    l.Tax = 17;
    l.Remark = u"首批"_s;
    l.StartDate = OleDate::fromDate(QDate(2024, 1, 1));
    l.FcTotal = price;
    return l;
}

// A quotation header of a supplier, for the supplier's last-line look-up.
void header(qint64 priceNo, const char *provider)
{
    execute(QStringLiteral("insert into T_CPriceh (F_PriceNo, F_ProviderNo) values (%1, '%2')")
                .arg(priceNo)
                .arg(QLatin1StringView(provider)));
}

QString stored(const char *columns, const char *where = "1 = 1")
{
    // Sorting by quotation and item inside group_concat gives a fixed text whatever order the rows
    // were written in. Columns are parted by slashes, lines by "|"; with no rows the result is
    // null and reads as an empty string.
    return scalar(QStringLiteral("select group_concat(concat_ws('/', %1) order by F_PriceNo, "
                                 "F_ItemNo separator '|') from T_CPricei where %2")
                      .arg(QLatin1StringView(columns), QLatin1StringView(where)))
        .toString();
}

// Fixture for the line tests; it also clears the headers and the item master, which some look-ups
// read beside the lines.
class QuotationLines : public ::testing::Test {
protected:
    // Needed before the tests that set these columns to null by update; a not-null column would
    // not take it.
    static void SetUpTestSuite()
    {
        // Rows carried over from older data may hold nulls.
        for (const char *column :
             {"F_TaxSort varchar(49)", "F_SendMode varchar(49)", "F_Package varchar(49)",
              "F_StartDate datetime", "F_Price double", "F_CurrencyID varchar(49)"})
            execute(QStringLiteral("alter table T_CPricei modify %1 null")
                        .arg(QLatin1StringView(column)));
    }
    void SetUp() override { qe::test::clearTables({"T_CPricei", "T_CPriceh", "T_EItem"}); }

    clsDataCPricei store;
    qe::test::MessageRecorder messages;

    // Adds a record made on the spot (the store takes its record by reference).
    qint16 add(clsCPricei record) { return store.AddRecord(record); }
};

TEST_F(QuotationLines, AddRefusesASecondLineOfTheItemAndNeverFlags)
{
    clsCPricei l = line(20240305001, u"A1"_s);
    // Flag and status are both set to see which one gets through: the flag is stored as 0, the
    // status as 4.
    l.Flags = 1;
    l.Status = 4;
    EXPECT_EQ(store.AddRecord(l), 1);
    clsCPricei again = line(20240305001, u"A1"_s, 99);
    // A second line for the same item gives 0 and no message, and the stored price stays 10, not
    // 99.
    EXPECT_EQ(store.AddRecord(again), 0);
    EXPECT_EQ(stored("F_Price, F_Flags, F_Status, F_TaxSort, F_Remark, date(F_StartDate), "
                     "F_EndDate"),
              u"10/0/4/V17/首批/2024-01-01/1899-12-30 00:00:00"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(QuotationLines, RewriteMovesTheLineToTheRecordsItem)
{
    ASSERT_EQ(add(line(20240305001, u"A1"_s)), 1);
    ASSERT_EQ(add(line(20240305001, u"B1"_s)), 1);
    clsCPricei changed = line(20240305009, u"C1"_s, 12);
    changed.Flags = 1;
    changed.PriceNo = 20240305001;
    // The second argument names the line as it is stored, the record what it shall become: A1
    // turns into C1 at price 12, while B1 is not touched. The record's flag 1 is not written.
    EXPECT_EQ(store.UpdateRecord(changed, u"A1"_s), 1);
    EXPECT_EQ(stored("F_ItemNo, F_Price, F_Flags"), u"B1/10/0|C1/12/0"_s);

    clsCPricei unknown = line(20240305002, u"A1"_s);
    // No lines under this quotation number gives a silent 0. Below, the quotation does have lines
    // but none for the old item Z9, which gives 2 with a message and changes nothing.
    EXPECT_EQ(store.UpdateRecord(unknown, u"A1"_s), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(store.UpdateRecord(changed, u"Z9"_s), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
    EXPECT_EQ(stored("F_ItemNo, F_Price"), u"B1/10|C1/12"_s);
}

TEST_F(QuotationLines, TooLongRemarkGivesLengthMessage)
{
    clsCPricei l = line(20240305001, u"A1"_s);
    l.Remark = QString(300, u'x');
    // Here a failed add returns 2, since 0 already stands for an existing line.
    EXPECT_EQ(store.AddRecord(l), 2);
    ASSERT_EQ(add(line(20240305001, u"A1"_s)), 1);
    // The valid line was added first so that the rewrite has a row to fail on; its remark must
    // survive.
    EXPECT_EQ(store.UpdateRecord(l, u"A1"_s), 2);
    EXPECT_EQ(messages.texts(), QStringList(2, u"你输入的内容超过了允许长度，请检查"_s));
    EXPECT_EQ(stored("F_Remark"), u"首批"_s);
}

TEST_F(QuotationLines, DeletesReportDoneAlsoWhenNothingMatched)
{
    for (const char *item : {"A1", "B1"})
        ASSERT_EQ(add(line(20240305001, QString::fromLatin1(item))), 1);
    ASSERT_EQ(add(line(20240305002, u"A1"_s)), 1);
    clsCPricei one = line(20240305001, u"B1"_s);
    EXPECT_EQ(store.DeleteCPricei(one), 1);
    // The second delete finds no row and still reports 1, so the result means "no error", not "a
    // line was removed".
    EXPECT_EQ(store.DeleteCPricei(one), 1);
    EXPECT_EQ(store.DeleteAllRecorder(20240305001), 1);
    EXPECT_EQ(store.DeleteAllRecorder(20240305001), 1);
    // The same item on another quotation remains, so deleting goes by the quotation number too.
    EXPECT_EQ(stored("F_PriceNo, F_ItemNo"), u"20240305002/A1"_s);

    // Without the table both deletes fail and return 2, under a title of their own that differs
    // from the one the read errors use.
    execute(u"alter table T_CPricei rename to T_CPricei_away"_s);
    EXPECT_EQ(store.DeleteCPricei(one), 2);
    EXPECT_EQ(store.DeleteAllRecorder(20240305001), 2);
    execute(u"alter table T_CPricei_away rename to T_CPricei"_s);
    ASSERT_EQ(messages.messages().size(), 2);
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Critical);
        EXPECT_EQ(m.title, u"错误提示"_s);
    }
}

TEST_F(QuotationLines, ReadsApplyTheNullReadings)
{
    ASSERT_EQ(add(line(20240305001, u"A1"_s)), 1);
    execute(u"update T_CPricei set F_TaxSort = null, F_SendMode = null, F_Package = null, "
            "F_StartDate = null"_s);
    clsCPricei read;
    read.PriceNo = 20240305001;
    // The lower-case key finds A1, so the comparison ignores case, and the record keeps the
    // caller's spelling instead of the stored one.
    read.ItemNo = u"a1"_s;
    ASSERT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.ItemNo, u"a1"_s);
    // Null does not read the same everywhere: tax sort and send mode become "0", the package an
    // empty text, the start date the empty date.
    EXPECT_EQ(read.TaxSort, u"0"_s);
    EXPECT_EQ(read.SendMode, u"0"_s);
    EXPECT_EQ(read.Package, QString());
    EXPECT_EQ(read.StartDate, OleDate());
    EXPECT_EQ(read.Remark, u"首批"_s);

    QList<clsCPricei> lines{clsCPricei()};
    EXPECT_EQ(store.QueryPriceiRecord(lines, 20240305009), 0);
    EXPECT_EQ(lines.size(), 1);
    // C1 is added before B1, so the order A1, B1, C1 below shows sorting by item. The list grows
    // from 1 to 4 because lines are appended behind the blank record.
    ASSERT_EQ(add(line(20240305001, u"C1"_s)), 1);
    ASSERT_EQ(add(line(20240305001, u"B1"_s)), 1);
    EXPECT_EQ(store.QueryPriceiRecord(lines, 20240305001), 1);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1].ItemNo, u"A1"_s);
    EXPECT_EQ(lines[1].PriceNo, 20240305001);
    EXPECT_EQ(lines[1].TaxSort, u"0"_s);
    EXPECT_EQ(lines[1].StartDate, OleDate());
    EXPECT_EQ(lines[2].ItemNo, u"B1"_s);
    EXPECT_EQ(lines[3].ItemNo, u"C1"_s);

    clsCPricei missing = line(20240305001, u"Z9"_s);
    // Not found leaves the record's old values in place.
    EXPECT_EQ(store.QueryByID(missing), 0);
    EXPECT_EQ(missing.Remark, u"首批"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(QuotationLines, ItemDataFromTheItemMaster)
{
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) "
            "values ('A1', '螺丝', 'M3', 'PCS')"_s);
    core::clsEItem item;
    item.ItemNo = u"A1"_s;
    // A marker: the look-up fills name, description and unit and leaves the type alone.
    item.F_Type = u"kept"_s;
    EXPECT_EQ(store.QueryEItemNo(item), 1);
    EXPECT_EQ(item.ItemName + u'/' + item.ItemDesc + u'/' + item.Unit + u'/' + item.F_Type,
              u"螺丝/M3/PCS/kept"_s);
    core::clsEItem missing;
    missing.ItemNo = u"Z9"_s;
    missing.ItemName = u"kept"_s;
    EXPECT_EQ(store.QueryEItemNo(missing), 0);
    EXPECT_EQ(missing.ItemName, u"kept"_s);
}

TEST_F(QuotationLines, PriceLookUps)
{
    // Item A1: 10 and 12 in CNY, 2 in USD (which sorts after CNY); B1: 50 CNY, 10 USD.
    ASSERT_EQ(add(line(20240301001, u"A1"_s, 10, u"CNY"_s)), 1);
    ASSERT_EQ(add(line(20240302001, u"A1"_s, 12, u"CNY"_s)), 1);
    ASSERT_EQ(add(line(20240303001, u"A1"_s, 2, u"USD"_s)), 1);
    ASSERT_EQ(add(line(20240301001, u"B1"_s, 50, u"CNY"_s)), 1);
    ASSERT_EQ(add(line(20240302001, u"B1"_s, 10, u"USD"_s)), 1);
    struct Case {
        qint16 (clsDataCPricei::*lookUp)(clsCPricei &);
        const char *item;
        const char *currency;
        double price;
    };
    // A1's average is (10 + 12) / 2 = 11 within CNY; currencies are not mixed. The lowest price is
    // 2 in USD, because highest and lowest compare bare numbers without conversion. The newest
    // line is the one with the highest quotation number, for A1 20240303001.
    for (const Case &c : {Case{&clsDataCPricei::QueryAvgPrice, "A1", "CNY", 11},
                          Case{&clsDataCPricei::QueryHighPrice, "A1", "CNY", 12},
                          Case{&clsDataCPricei::QueryLowPrice, "A1", "USD", 2},
                          Case{&clsDataCPricei::QueryNewPrice, "A1", "USD", 2},
                          Case{&clsDataCPricei::QueryAvgPrice, "B1", "CNY", 50},
                          Case{&clsDataCPricei::QueryNewPrice, "B1", "USD", 10}}) {
        SCOPED_TRACE(c.item);
        clsCPricei e;
        e.ItemNo = QString::fromLatin1(c.item);
        e.Remark = u"kept"_s;
        EXPECT_EQ((store.*c.lookUp)(e), 1);
        EXPECT_EQ(e.CurrencyID, QString::fromLatin1(c.currency));
        EXPECT_EQ(e.Price, c.price);
        EXPECT_EQ(e.Remark, u"kept"_s);
        // Just currency and price are filled; the quotation number stays 0 and the remark is kept,
        // so the caller cannot tell from the record which line supplied the price.
        EXPECT_EQ(e.PriceNo, 0);
    }
    for (auto lookUp : {&clsDataCPricei::QueryAvgPrice, &clsDataCPricei::QueryHighPrice,
                        &clsDataCPricei::QueryLowPrice, &clsDataCPricei::QueryNewPrice}) {
        clsCPricei none;
        none.ItemNo = u"Z9"_s;
        none.CurrencyID = u"kept"_s;
        EXPECT_EQ((store.*lookUp)(none), 0);
        EXPECT_EQ(none.CurrencyID, u"kept"_s);
    }

    // A line without a price comes last for the highest and first for the lowest.
    execute(u"update T_CPricei set F_Price = null, F_CurrencyID = null "
            "where F_PriceNo = 20240301001 and F_ItemNo = 'A1'"_s);
    clsCPricei low;
    low.ItemNo = u"A1"_s;
    EXPECT_EQ(store.QueryLowPrice(low), 1);
    // Nulls sort first in ascending order, so the line without a price wins as the lowest and
    // reads as 0 with no currency.
    EXPECT_EQ(low.Price, 0);
    EXPECT_EQ(low.CurrencyID, QString());
    clsCPricei avg;
    avg.ItemNo = u"A1"_s;
    EXPECT_EQ(store.QueryAvgPrice(avg), 1);
    // The null currency forms a group of its own that comes before CNY. Its one price is null, so
    // the average reads as 0.
    EXPECT_EQ(avg.CurrencyID, QString());
    EXPECT_EQ(avg.Price, 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(QuotationLines, SuppliersLastLine)
{
    // P01 has two quotations and P02 the newest of the three, so a look-up that ignored the
    // supplier would return P02's price of 1.
    header(20240301001, "P01");
    header(20240302001, "P01");
    header(20240303001, "P02");
    clsCPricei older = line(20240301001, u"A1"_s, 10);
    clsCPricei newer = line(20240302001, u"A1"_s, 11);
    newer.Tax = 13;
    ASSERT_EQ(store.AddRecord(older), 1);
    ASSERT_EQ(store.AddRecord(newer), 1);
    ASSERT_EQ(add(line(20240303001, u"A1"_s, 1)), 1);
    ASSERT_EQ(add(line(20240303001, u"B1"_s, 1)), 1);
    execute(u"update T_CPricei set F_TaxSort = null where F_PriceNo = 20240302001"_s);

    clsCPricei last;
    last.ItemNo = u"a1"_s;
    // The higher number among P01's quotations wins: 20240302001 with price 11 and tax 13. The
    // reading of a null tax sort as "0" holds here as well.
    EXPECT_EQ(store.QueryLast(last, u"P01"_s), 1);
    EXPECT_EQ(last.PriceNo, 20240302001);
    EXPECT_EQ(last.ItemNo, u"a1"_s);
    EXPECT_EQ(last.Price, 11);
    EXPECT_EQ(last.Tax, 13);
    EXPECT_EQ(last.TaxSort, u"0"_s);

    // Two ways to find nothing: P09 has no quotation, and B1 exists but just on a quotation of
    // P02. Both leave the record as it was.
    for (const auto &[item, provider] : {std::pair{u"A1"_s, u"P09"_s}, {u"B1"_s, u"P01"_s}}) {
        clsCPricei none;
        none.ItemNo = item;
        none.Remark = u"kept"_s;
        EXPECT_EQ(store.QueryLast(none, provider), 0);
        EXPECT_EQ(none.Remark, u"kept"_s);
    }
}

TEST_F(QuotationLines, ReadErrorsShowTheStopIconUnderTheProgramTitle)
{
    execute(u"alter table T_CPricei rename to T_CPricei_away"_s);
    clsCPricei e = line(20240305001, u"A1"_s);
    QList<clsCPricei> lines;
    // The four reads stand for the different read paths; each returns 2 and shows one message,
    // which makes the expected count 4.
    EXPECT_EQ(store.QueryByID(e), 2);
    EXPECT_EQ(store.QueryHighPrice(e), 2);
    EXPECT_EQ(store.QueryLast(e, u"P01"_s), 2);
    EXPECT_EQ(store.QueryPriceiRecord(lines, 20240305001), 2);
    // Restored before the ASSERT so that a failure here cannot leave the following tests without
    // their table.
    execute(u"alter table T_CPricei_away rename to T_CPricei"_s);
    ASSERT_EQ(messages.messages().size(), 4);
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Critical);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
    }
}

} // namespace
