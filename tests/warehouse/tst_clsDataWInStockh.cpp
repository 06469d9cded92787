/*
 * Runs clsDataWInStockh against the test database, writing, reading and deleting stock-in headers
 * in T_WInStockh and running day and number lookups over them. Tests build a header with note(),
 * pass it to the store and mostly check the row with plain SQL, so the store's own read cannot
 * hide a wrong write. The fixture empties the tables before a test, and the recorder collects the
 * messages that are compared along with the return codes.
 */
#include "stores/warehouse/clsDataWInStockh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsWInStockh;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWInStockh;
using namespace Qt::StringLiterals;

namespace {

clsWInStockh note(double no)
{
    clsWInStockh h;
    h.ItemINo = no;
    h.ItemIDate = OleDate::fromDate(QDate(2024, 3, 5));
    h.Tabler = u"ann"_s;
    h.TableDate = OleDate::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    h.InIType = 3;
    h.DepartNo = u"P01"_s;
    h.ProviderName = u"东方五金"_s;
    h.Greight = 12.5;
    h.F_Currency = u"RMB"_s;
    return h;
}

QString stored(double no, const char *columns)
{
    // The number goes through qint64 so that 20240305001 is written out in full, not in exponent
    // form. concat_ws skips NULL columns, so a NULL shortens the text instead of leaving an empty
    // part.
    return scalar(u"select concat_ws('/', %1) from T_WInStockh where F_ItemINo = %2"_s
                      .arg(QLatin1StringView(columns))
                      .arg(qint64(no)))
        .toString();
}

// A header dated some days from the server's first day of the cut-off month.
void noteAfterCutOff(qint64 no, int days, int type, const char *depart)
{
    // If the server's date is 15 June 2024, the base is 1 July 2023 and 40 days give 10 August. %Y
    // and %m pass through arg() unchanged, since only a % followed by a number is a place marker.
    execute(u"insert into T_WInStockh (F_ItemINo, F_ItemIDate, F_InIType, F_DepartNo) values "
            "(%1, date_format(curdate() - interval 11 month, '%Y-%m-01') + interval %2 day, "
            "%3, '%4')"_s.arg(no)
                .arg(days)
                .arg(type)
                .arg(QLatin1StringView(depart)));
}

class StockInHeaders : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_WInStockh", "t_dataright"}); }

    clsDataWInStockh store;
    qe::test::MessageRecorder messages;
};

TEST_F(StockInHeaders, AddUpdateReadAndDeleteKeepTheNumber)
{
    clsWInStockh h = note(20240305001);
    EXPECT_EQ(store.AddRecord(h), 1);
    clsWInStockh again = note(20240305001);
    again.Tabler = u"eve"_s;
    EXPECT_EQ(store.AddRecord(again), 2);
    EXPECT_EQ(stored(20240305001, "F_Tabler, F_InIType, F_ProviderName, F_Greight"),
              u"ann/3/东方五金/12.5"_s);

    clsWInStockh changed = note(20240305001);
    changed.DepartNo = u"P02"_s;
    changed.Comments = u"改"_s;
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    EXPECT_EQ(stored(20240305001, "F_ItemINo, F_DepartNo, F_Comments"), u"20240305001/P02/改"_s);
    clsWInStockh other = note(20240305009);
    EXPECT_EQ(store.UpdateRecord(other), 2);

    clsWInStockh read;
    read.ItemINo = 20240305001;
    EXPECT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.DepartNo, u"P02"_s);
    EXPECT_EQ(read.ItemIDate.toText(), u"2024-03-05"_s);
    EXPECT_EQ(read.Greight, 12.5);
    // A read that finds no row answers 0 and leaves the caller's fields alone, while an update or
    // delete that finds none answers 2.
    clsWInStockh missing = note(20240305009);
    EXPECT_EQ(store.QueryByID(missing), 0);
    EXPECT_EQ(missing.Tabler, u"ann"_s);

    clsWInStockh gone = note(20240305009);
    EXPECT_EQ(store.DeleteRecord(gone), 2);
    EXPECT_EQ(store.DeleteRecord(h), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_WInStockh"_s).toInt(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(StockInHeaders, HeaderWithoutValuesReadsEmpty)
{
    execute(u"insert into T_WInStockh (F_ItemINo) values (20240305002)"_s);
    // Starts filled, so the empty values below can only come from the read.
    clsWInStockh read = note(20240305002);
    ASSERT_EQ(store.QueryByID(read), 1);
    EXPECT_EQ(read.ItemIDate, OleDate());
    EXPECT_EQ(read.DueDate, OleDate());
    EXPECT_EQ(read.Tabler, QString());
    EXPECT_EQ(read.InIType, 0);
    EXPECT_EQ(read.Greight, 0);
}

TEST_F(StockInHeaders, TooLongTextShowsTheLengthMessage)
{
    for (int update = 0; update < 2; ++update) {
        clsWInStockh h = note(20240305003);
        if (update) {
            // An answer of 1, not 2, also shows that the failed add of the first pass left no row.
            ASSERT_EQ(store.AddRecord(h), 1);
        }
        h.Tabler = QString(300, u'x');
        EXPECT_EQ(update ? store.UpdateRecord(h) : store.AddRecord(h), 0);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, u"你输入的内容超过了允许长度，请检查"_s);
        EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
        messages.clear();
    }
    EXPECT_EQ(stored(20240305003, "F_Tabler"), u"ann"_s);
}

TEST_F(StockInHeaders, DayMaximumAndExistence)
{
    const OleDate day = OleDate::fromDate(QDate(2024, 3, 5));
    // 7 is a marker: with no note on the day, max has to stay as it was passed.
    double max = 7;
    EXPECT_EQ(store.QueryDate(day), 0);
    EXPECT_EQ(store.QueryMaxItemINo(day, max), 0);
    EXPECT_EQ(max, 7);
    for (double no : {20240305001.0, 20240305003.0, 20240306001.0}) {
        clsWInStockh h = note(no);
        // Puts two notes on the 5th and one on the 6th; the larger 20240306001 must not count as
        // the 5th's maximum.
        h.ItemIDate = no < 20240306000 ? day : OleDate::fromDate(QDate(2024, 3, 6));
        ASSERT_EQ(store.AddRecord(h), 1);
    }
    EXPECT_EQ(store.QueryDate(day), 1);
    EXPECT_EQ(store.QueryMaxItemINo(day, max), 1);
    EXPECT_EQ(max, 20240305003);
}

TEST_F(StockInHeaders, ADayWhoseHighestIsItsNineHundredNinetyNinthNumbersNoMore)
{
    const OleDate day = OleDate::fromDate(QDate(2024, 3, 5));
    for (double no : {20240305998.0, 20240305999.0}) {
        clsWInStockh h = note(no);
        ASSERT_EQ(store.AddRecord(h), 1);
        double max = 7;
        const bool full = no == 20240305999.0;
        // 998 is still handed out with a 1; at 999 the answer is 2, max keeps its 7 and the single
        // message appears.
        EXPECT_EQ(store.QueryMaxItemINo(day, max), full ? 2 : 1);
        EXPECT_EQ(max, full ? 7 : no);
    }
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text,
              u"今天的单据编号已用完（每天最多999张），请明天再录入。"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(scalar(u"select count(*) from T_WInStockh"_s).toInt(), 2);
}

TEST_F(StockInHeaders, NumberListCoversTheMonthsAfterTheCutOffNewestFirst)
{
    QList<double> numbers{5, 6};
    EXPECT_EQ(store.QueryAllItemINo(numbers, u"ann"_s), 0);
    // The old 5 and 6 are replaced, and the leading 0 is there even when nothing is found.
    EXPECT_EQ(numbers, QList<double>{0});

    noteAfterCutOff(1, 0, 3, "P01");   // on the cut-off day: not listed
    noteAfterCutOff(2, 1, 1, "D01");   // in-house production
    noteAfterCutOff(3, 40, 3, "P01");  // purchase from P01
    noteAfterCutOff(4, 500, 2, "P02"); // later than today
    noteAfterCutOff(5, 60, 2, "P03");

    EXPECT_EQ(store.QueryAllItemINo(numbers, u"ann"_s), 1);
    // Note 4 is dated later than note 5, so 5 before 4 shows that the order is by number, not by
    // date.
    EXPECT_EQ(numbers, (QList<double>{0, 5, 4, 3, 2}));

    execute(u"insert into t_dataright values ('ann','S','P01'), ('ann','S','P02'), "
            "('ann','S','D01'), ('bob','S','P09'), ('ann','C','P03')"_s);
    EXPECT_EQ(store.QueryAllItemINo(numbers, u"ann"_s), 1);
    // Note 5 drops out because ann's P03 row is of kind 'C', not 'S'; note 2 drops out although
    // she has an 'S' row for D01. Both were listed while t_dataright was empty.
    EXPECT_EQ(numbers, (QList<double>{0, 4, 3}));
    EXPECT_EQ(store.QueryAllItemINo(numbers, u"bob"_s), 0);
    EXPECT_EQ(numbers, QList<double>{0});
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
