/*
 * Tests the four stores behind supplier statements: headers, stock-in lines, return lines and
 * charge lines. The stores write to a real test database, and the tests read the rows back as text
 * through stored(), so a store's writing is checked apart from its own reading. Small builders
 * make records that differ only in what a test is about. The same code can mean different things
 * from call to call, so each test pairs the code with the rows or the recorded messages.
 */
#include "stores/finance/clsDataFShouldPayh.h"
#include "stores/finance/clsDataFShouldPayi.h"
#include "stores/finance/clsDataFShouldPays.h"
#include "stores/finance/clsDataFShouldPayv.h"
#include "tests/support/ErrorCases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsFShouldPayh;
using core::clsFShouldPayi;
using core::clsFShouldPays;
using core::clsFShouldPayv;
using qe::OleDate;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// The day behind the statement numbers 20240305001 and following; tests that change one must
// change the other.
const OleDate payDay = OleDate::fromDate(QDate(2024, 3, 5));

// Statement date and pay date are the same day, so a lookup by either finds the record. The number
// is a double, which holds these eleven digits exactly, so tests may compare numbers with
// equality.
clsFShouldPayh statement(double no, const QString &provider, OleDate day = payDay)
{
    clsFShouldPayh h;
    h.Accno = no;
    h.AccDate = day;
    h.PayDate = day;
    h.ProviderNo = provider;
    h.PayOK = 2;
    return h;
}

// The statement date a statement number is formed from, as each supplier has one statement of
// a date.
OleDate dayOf(double accNo)
{
    // Integer division drops the three-digit counter: 20240305001 / 1000 gives 20240305, which
    // reads as 5 March 2024.
    return OleDate::fromDate(
        QDate::fromString(QString::number(qint64(accNo) / 1000), u"yyyyMMdd"_s));
}

// The stock-in note and order number are fixed, so two calls with the same statement and item
// describe the same line. Ordered, requested and actual figures start equal, which lets a test see
// which of them a store changes.
clsFShouldPayi stockIn(double accNo, const QString &item, double qty, double price)
{
    clsFShouldPayi i;
    i.Accno = accNo;
    i.ItemINo = 20240301001;
    i.PurNo = 20240201007;
    i.ItemNo = item;
    i.Qty = i.ReqQty = i.ActQty = qty;
    i.Price = i.ReqPrice = i.ActPrice = price;
    i.Value = qty * price;
    i.CurrencyID = u"RMB"_s;
    return i;
}

// Statement number and line number are left unset, because SaveAllRecord gives them to the lines
// it saves.
clsFShouldPayv charge(const QString &name, double value)
{
    clsFShouldPayv v;
    v.F_Name = name;
    v.Value = value;
    v.CurrencyID = u"RMB"_s;
    v.Sort = 1;
    return v;
}

// A column of a row as text, for checking what the stores wrote.
QString stored(const QString &table, const char *columns, const QString &where)
{
    // Columns are joined by a slash and rows by a bar, in sorted order, so one string compares a
    // whole result. concat_ws leaves out null columns together with their slash, whereas an empty
    // text keeps its slash. A condition of "1" takes all rows, and no rows at all give an empty
    // string.
    return scalar(u"select group_concat(concat_ws('/', %1) order by 1 separator ' | ') "
                  "from %2 where %3"_s.arg(QLatin1StringView(columns), table, where))
        .toString();
}

class PayablesStatements : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Data rights and currencies are emptied as well, because some tests depend on there being
        // none until they insert their own.
        qe::test::clearTables({"T_FShouldPayh", "T_FShouldPayi", "T_FShouldPays", "T_FShouldPayv",
                               "t_dataright", "T_SCurrency"});
    }

    finstore::clsDataFShouldPayh headers;
    qe::test::MessageRecorder messages;
};

TEST_F(PayablesStatements, WindowsFindOrNumberTheSuppliersStatementOfThePayDate)
{
    clsFShouldPayh first = statement(20240305001, u"P01"_s);
    ASSERT_EQ(headers.AddRecord(first), 1);
    clsFShouldPayh second = statement(20240305002, u"P02"_s);
    ASSERT_EQ(headers.AddRecord(second), 1);
    // The number belongs to P02 already. It is taken whoever the supplier is, so the add for P03
    // answers 2 and the stored row stays with P02.
    clsFShouldPayh clash = statement(20240305002, u"P03"_s);
    EXPECT_EQ(headers.AddRecord(clash), 2);
    EXPECT_EQ(stored(u"T_FShouldPayh"_s, "F_ProviderNo", u"F_AccNo = 20240305002"_s), u"P02"_s);

    const OleDate otherDay = OleDate::fromDate(QDate(2024, 3, 6));
    EXPECT_EQ(headers.QueryDate(payDay), 1);
    EXPECT_EQ(headers.QueryDate(otherDay), 0);
    double highest = -1;
    EXPECT_EQ(headers.QueryMaxAccNo(payDay, highest), 1);
    EXPECT_EQ(highest, 20240305002.0);
    // A day without statements has no highest number: an error, the figure untouched.
    EXPECT_EQ(headers.QueryMaxAccNo(otherDay, highest), 2);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(highest, 20240305002.0);

    // The number goes in as 0 and comes back as that of the supplier's statement of the day. For a
    // day without one the answer is 0.
    clsFShouldPayh find = statement(0, u"P01"_s);
    EXPECT_EQ(headers.QueryForInStock(find), 1);
    EXPECT_EQ(find.Accno, 20240305001.0);
    clsFShouldPayh later = statement(0, u"P01"_s, otherDay);
    EXPECT_EQ(headers.QueryForInStock(later), 0);

    // Here the number field carries only the eight-digit date on the way in. A hit replaces it
    // with the full number, 20240305 becoming 20240305002; a miss leaves the date in place.
    clsFShouldPayh byDay = statement(20240305, u"P02"_s);
    EXPECT_EQ(headers.QueryAccNoYes(byDay), 1);
    EXPECT_EQ(byDay.Accno, 20240305002.0);
    clsFShouldPayh noneOfTheDay = statement(20240305, u"P09"_s);
    EXPECT_EQ(headers.QueryAccNoYes(noneOfTheDay), 0);
    EXPECT_EQ(noneOfTheDay.Accno, 20240305.0);

    // No supplier is needed, as the highest number of the day is sought across suppliers. Unlike
    // QueryMaxAccNo above, a day without statements answers 0 here and leaves the date as it was.
    clsFShouldPayh max = statement(20240305, {});
    EXPECT_EQ(headers.QueryMaxAccNoInPayh(max), 1);
    EXPECT_EQ(max.Accno, 20240305002.0);
    clsFShouldPayh empty = statement(20240306, {});
    EXPECT_EQ(headers.QueryMaxAccNoInPayh(empty), 0);
    EXPECT_EQ(empty.Accno, 20240306.0);
}

TEST_F(PayablesStatements, ListsFollowTheUsersSupplierDataRights)
{
    for (const auto &[no, provider] : {std::pair{20240305001.0, u"A"_s},
                                       {20240305002.0, u"B"_s},
                                       {20240305003.0, u"C"_s},
                                       {20240306001.0, u"A"_s}}) {
        clsFShouldPayh h = statement(no, provider, dayOf(no));
        ASSERT_EQ(headers.AddRecord(h), 1);
    }
    // The second column tells supplier rights, S, from customer rights, C. Ann's C row must not
    // show her supplier C, and Bob's must not narrow his list to supplier A.
    execute(u"insert into t_dataright (F_UserID, F_ModuleID, F_RightID) values "
            "('ann', 'S', 'A'), ('ann', 'S', 'B'), ('ann', 'C', 'C'), ('bob', 'C', 'A')"_s);

    struct Case {
        const char *user;
        QStringList statements;
        QStringList suppliers;
    };
    // Statements are expected by supplier and then by number, suppliers in descending order.
    // Supplier A has two statements but must appear only once among the suppliers.
    const Case cases[] = {
        {"ann", {u"A 20240305001"_s, u"A 20240306001"_s, u"B 20240305002"_s}, {u"B"_s, u"A"_s}},
        // Rights of customers only: no limit on suppliers.
        {"bob",
         {u"A 20240305001"_s, u"A 20240306001"_s, u"B 20240305002"_s, u"C 20240305003"_s},
         {u"C"_s, u"B"_s, u"A"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        // The list already holds an entry, to show that QueryAll appends; the results are
        // therefore read from index 1 on.
        QList<clsFShouldPayh> list{statement(1, u"kept"_s)};
        EXPECT_EQ(headers.QueryAll(list, QString::fromLatin1(c.user)), 1);
        QStringList seen;
        for (const clsFShouldPayh &h : list.mid(1))
            seen << h.ProviderNo + u' ' + QString::number(qint64(h.Accno));
        EXPECT_EQ(list.first().ProviderNo, u"kept"_s);
        EXPECT_EQ(seen, c.statements);

        QList<clsFShouldPayh> suppliers;
        EXPECT_EQ(headers.QueryAllCustNo(suppliers, QString::fromLatin1(c.user)), 1);
        QStringList names;
        for (const clsFShouldPayh &h : suppliers)
            names << h.ProviderNo;
        EXPECT_EQ(names, c.suppliers);
    }
}

TEST_F(PayablesStatements, SaveAndCurrencyTouchOnlyTheStatementConcerned)
{
    clsFShouldPayh a = statement(20240305001, u"A"_s);
    clsFShouldPayh b = statement(20240305002, u"B"_s);
    b.CurrencyID = u"USD"_s;
    ASSERT_EQ(headers.AddRecord(a), 1);
    ASSERT_EQ(headers.AddRecord(b), 1);

    EXPECT_EQ(headers.UpdateCurrencyID(a), 0); // no national currency
    execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate, "
            "F_CurrencyWhetherNational) values ('RMB', '人民币', 1, 1), ('USD', '美元', 7.1, 0)"_s);
    EXPECT_EQ(headers.UpdateCurrencyID(a), 1);
    // A statement that was never added: changing its currency and saving it both answer 0.
    clsFShouldPayh missing = statement(20240305009, u"A"_s);
    EXPECT_EQ(headers.UpdateCurrencyID(missing), 0);
    a.CurrencyID = u"EUR"_s;
    // The answer is 0 although EUR is written, and 0 is also the answer on an error. The rows are
    // what decides here: statement 001 has the new currency and 002 keeps its USD.
    EXPECT_EQ(headers.UpdateAllCurrencyRecord(a), 0);
    EXPECT_EQ(stored(u"T_FShouldPayh"_s, "F_AccNo, F_CurrencyID", u"1"_s),
              u"20240305001/EUR | 20240305002/USD"_s);

    // Sum, paid mark and remark are to be saved, while the changed pay date and supplier must not
    // reach the row. The read further down therefore expects supplier A and the first pay date.
    a.SumPrice = 120;
    a.MustPay = 0;
    a.PayOK = 1;
    a.Remark = u"结清"_s;
    a.PayDate = OleDate::fromDate(QDate(2030, 1, 1));
    a.ProviderNo = u"Z"_s;
    EXPECT_EQ(headers.UpdateRecord(a), 1);
    EXPECT_EQ(headers.UpdateRecord(missing), 0);
    // Starts without supplier and dates, so the values checked below can only have come from the
    // row.
    clsFShouldPayh read = statement(20240305001, {}, OleDate());
    EXPECT_EQ(headers.QueryRecord(read), 1);
    EXPECT_EQ(read.ProviderNo, u"A"_s);
    EXPECT_EQ(read.PayDate, payDay);
    EXPECT_EQ(read.SumPrice, 120);
    EXPECT_EQ(read.PayOK, 1);
    EXPECT_EQ(read.Remark, u"结清"_s);
    EXPECT_EQ(read.TableTime, OleDate());

    // The rate is looked up by the currency's name; no id is given.
    core::clsSCurrency usd;
    usd.CurrencyName = u"美元"_s;
    EXPECT_EQ(headers.QueryCurrencyExchangeRate(usd), 1);
    EXPECT_EQ(usd.CurrencyExchangeRate, 7.1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PayablesStatements, RepeatedStockInLineMergesAtTheStoredPrice)
{
    finstore::clsDataFShouldPayi lines;
    // The merge adds quantities and keeps the rest of the first line: 10 + 4 = 14 at the stored
    // price of 2.5 gives a value of 35, not the 14 x 9 = 126 of the new price. The prepaid sum
    // stays 20 and the remark stays empty.
    clsFShouldPayi first = stockIn(20240305001, u"M-1"_s, 10, 2.5);
    first.PaySumPrice = 20;
    EXPECT_EQ(lines.AddRecord(first), 1);
    clsFShouldPayi again = stockIn(20240305001, u"M-1"_s, 4, 9); // another price: ignored
    again.PaySumPrice = 99;
    again.Remark = u"second"_s;
    // Here 2 means that the line was merged into a stored one, not that it was turned away.
    EXPECT_EQ(lines.AddRecord(again), 2);
    clsFShouldPayi other = stockIn(20240305001, u"M-2"_s, 1, 1);
    EXPECT_EQ(lines.AddRecord(other), 1);
    EXPECT_EQ(stored(u"T_FShouldPayi"_s,
                     "F_ItemNo, F_Qty, F_Price, F_Value, F_PaySumPrice, F_ReqQty, F_ActQty, "
                     "F_ReqPrice, F_Remark",
                     u"1"_s),
              u"M-1/14/2.5/35/20/14/14/2.5/ | M-2/1/1/1/0/1/1/1/"_s);

    QList<clsFShouldPayi> list;
    EXPECT_EQ(lines.QueryAll(list, 20240305001), 1);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].Qty, 14);
    EXPECT_EQ(list[0].ReqQty, 0); // requested and actual figures are not read back
    EXPECT_EQ(lines.DeleteRecord(other), 1);
    EXPECT_EQ(lines.DeleteRecord(other), 0);
}

TEST_F(PayablesStatements, PrepaymentSetAgainstAnOrderCountsOnlyThatSuppliersStatements)
{
    // P01 has statements on two days and P02 one on the first, so a sum for P01 has to reach
    // across statements without taking in P02.
    for (const auto &[no, provider] : {std::pair{20240305001.0, u"P01"_s},
                                       {20240306001.0, u"P01"_s},
                                       {20240305002.0, u"P02"_s}}) {
        clsFShouldPayh h = statement(no, provider, dayOf(no));
        ASSERT_EQ(headers.AddRecord(h), 1);
    }
    finstore::clsDataFShouldPayi lines;
    struct Line {
        double accNo;
        const char *item;
        double purNo;
        double paid;
    };
    // For order 700, P01 has 30 on one statement and 12.5 on the other, 42.5 together. The 100
    // belongs to order 701 and the 40 to P02, so neither may be counted.
    for (const Line &l : {Line{20240305001, "M-1", 700, 30}, Line{20240306001, "M-2", 700, 12.5},
                          Line{20240305001, "M-3", 701, 100}, Line{20240305002, "M-1", 700, 40}}) {
        clsFShouldPayi i = stockIn(l.accNo, QString::fromLatin1(l.item), 1, 1);
        i.PurNo = l.purNo;
        i.PaySumPrice = l.paid;
        ASSERT_EQ(lines.AddRecord(i), 1);
    }
    struct Case {
        QString provider;
        double purNo;
        double sum;
    };
    for (const Case &c : {Case{u"P01"_s, 700, 42.5}, Case{u"P02"_s, 700, 40},
                          Case{u"P01"_s, 702, 0}, Case{u"P09"_s, 700, 0}}) {
        SCOPED_TRACE(c.provider.toStdString() + " " + std::to_string(c.purNo));
        // Starting from -1 shows that the sum is written even when no line matches; that case
        // gives 0 and still answers 1.
        double sum = -1;
        EXPECT_EQ(lines.GetAllPaySumPrice(sum, c.provider, c.purNo), 1);
        EXPECT_EQ(sum, c.sum);
    }
}

TEST_F(PayablesStatements, ReturnLinesAreRemovedByNoteOrByLine)
{
    finstore::clsDataFShouldPays returns;
    // Note 901 has two lines and note 902 one, so that removing a note can be told from removing a
    // line.
    for (const auto &[back, item] :
         {std::pair{901.0, u"M-1"_s}, {901.0, u"M-2"_s}, {902.0, u"M-1"_s}}) {
        clsFShouldPays s;
        s.Accno = 20240305001;
        s.BackNo = back;
        s.PurNo = 700;
        s.ItemNo = item;
        s.BackQty = 2;
        EXPECT_EQ(returns.AddRecord(s), 1);
        EXPECT_EQ(returns.AddRecord(s), 2);
    }
    clsFShouldPays one;
    one.Accno = 20240305001;
    one.BackNo = 902;
    one.PurNo = 700;
    one.ItemNo = u"M-1"_s;
    // Takes the line that matches note, order and item; a second try finds nothing and answers 0.
    EXPECT_EQ(returns.DeleteOneRecord(one), 1);
    EXPECT_EQ(returns.DeleteOneRecord(one), 0);
    one.BackNo = 901;
    // Removes by note: the record names item M-1, yet the M-2 line of note 901 goes too, as the
    // empty list at the end shows.
    EXPECT_EQ(returns.DeleteRecord(one), 1);
    EXPECT_EQ(returns.DeleteRecord(one), 0);
    QList<clsFShouldPays> left;
    EXPECT_EQ(returns.QueryAll(left, 20240305001), 0);
    EXPECT_TRUE(left.isEmpty());
}

TEST_F(PayablesStatements, ChargeLineSaveIsWholeOrLeavesTheOldLines)
{
    finstore::clsDataFShouldPayv charges;
    clsFShouldPayh h = statement(20240305001, u"P01"_s);
    ASSERT_EQ(headers.AddRecord(h), 1);
    // Lines are numbered by their place in the list, so these two become 1 and 2.
    QList<clsFShouldPayv> old{charge(u"I20240301001"_s, 15), charge(u"运费"_s, 8)};
    ASSERT_EQ(charges.SaveAllRecord(20240305001, old), 1);
    EXPECT_EQ(stored(u"T_FShouldPayv"_s, "F_No, F_Name, F_Value", u"1"_s),
              u"1/I20240301001/15 | 2/运费/8"_s);

    // The overlong name is in the middle, after a line that could be stored. The save has to undo
    // that line and the removal of the old ones, or the comparison with the old rows below would
    // fail.
    QList<clsFShouldPayv> edited{charge(u"杂费"_s, 3), charge(QString(300, u'x'), 4),
                                 charge(u"扣款"_s, 5)};
    EXPECT_EQ(charges.SaveAllRecord(20240305001, edited), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(stored(u"T_FShouldPayv"_s, "F_No, F_Name, F_Value", u"1"_s),
              u"1/I20240301001/15 | 2/运费/8"_s);

    clsFShouldPayv taken = charge(u"x"_s, 1);
    taken.Accno = 20240305001;
    taken.No = 2;
    EXPECT_EQ(charges.AddRecord(taken), 0);
    EXPECT_EQ(charges.DeleteRecord(taken), 1);
    EXPECT_EQ(charges.DeleteRecord(taken), 0);
    EXPECT_EQ(charges.DeleteAllRecord(taken), 1);
    EXPECT_EQ(charges.DeleteAllRecord(taken), 0);
}

TEST_F(PayablesStatements, ErrorsAreReportedWithTheirCodes)
{
    finstore::clsDataFShouldPayi lines;
    finstore::clsDataFShouldPays returns;
    finstore::clsDataFShouldPayv charges;
    const QString app = qe::ui::appTitle();
    const auto info = qe::ui::Icon::Information;
    const auto stop = qe::ui::Icon::Critical;
    clsFShouldPayh longHeader = statement(20240305001, QString(300, u'p'));
    clsFShouldPayh h = statement(20240305001, u"P"_s);
    clsFShouldPayi longLine = stockIn(1, QString(300, u'm'), 1, 1);
    clsFShouldPays s;
    QList<clsFShouldPayh> hs;
    QList<clsFShouldPayv> vs;
    core::clsSCurrency currency;
    currency.CurrencyName = u"美元"_s;
    // Filled beforehand so that the check at the end can show that the failed lookup emptied it.
    currency.CurrencyID = u"keep"_s;
    const OleDate cutOff = OleDate::fromDate(QDate(2024, 6, 1));
    auto code = [](qint16 r) { return QVariant(r); };
    // Cases without a table fail by their own input, a text of 300 characters; the others name a
    // table their call depends on. Failed adds answer 0, while reads, deletes and purges answer 2,
    // and the purges alone show the critical icon. The lambdas hold references, so the records
    // above must outlive this list.
    const std::vector<qe::test::ErrorCase> cases{
        {"header add", nullptr, [&] { return code(headers.AddRecord(longHeader)); }, code(0), app,
         info},
        {"header read", "T_FShouldPayh", [&] { return code(headers.QueryRecord(h)); }, code(2), app,
         info},
        {"header list", "T_FShouldPayh", [&] { return code(headers.QueryAll(hs, u"u"_s)); },
         code(2), app, info},
        {"currency of all", "T_FShouldPayh",
         [&] { return code(headers.UpdateAllCurrencyRecord(h)); }, code(0), app, info},
        {"stock-in add", nullptr, [&] { return code(lines.AddRecord(longLine)); }, code(0), app,
         info},
        {"stock-in purge", "T_WInStockh", [&] { return code(lines.DeleteByItemINo(cutOff)); },
         code(2), app, stop},
        {"return purge", "T_WItemChkOuth", [&] { return code(returns.DeleteByItemINo(cutOff)); },
         code(2), app, stop},
        {"return delete", "T_FShouldPays", [&] { return code(returns.DeleteRecord(s)); }, code(2),
         app, info},
        {"charge list", "T_FShouldPayv", [&] { return code(charges.QueryAll(vs, 1)); }, code(2),
         app, info},
        {"currency id", "T_SCurrency", [&] { return code(charges.QuerySCurreryID(currency)); },
         code(2), app, info},
    };
    qe::test::expectErrorCases(messages, cases);
    EXPECT_TRUE(currency.CurrencyID.isEmpty()); // the caller holds a new record afterwards
}

TEST_F(PayablesStatements, ReturnPurgeRemovesBothKindsOfNotesOrNeither)
{
    // Note 901 is dated the day before the cut-off and 902 on the day itself, which must be kept.
    // Note 903 is of the other kind, and 904 has no note in either table.
    execute(u"insert into T_WPurOuth (F_BackNo, F_BackDate) values "
            "(901, '2024-05-31'), (902, '2024-06-01')"_s);
    execute(u"insert into T_WItemChkOuth (F_ItemONo, F_ItemODate) values (903, '2024-05-30')"_s);
    execute(u"insert into T_FShouldPays (F_AccNo, F_BackNo, F_PurNo, F_ItemNo) values "
            "(1, 901, 7, 'M'), (1, 902, 7, 'M'), (1, 903, 7, 'M'), (1, 904, 7, 'M')"_s);
    finstore::clsDataFShouldPays returns;
    const OleDate cutOff = OleDate::fromDate(QDate(2024, 6, 1));
    execute(u"rename table T_WItemChkOuth to w_away"_s);
    EXPECT_EQ(returns.DeleteByItemINo(cutOff), 2);
    execute(u"rename table w_away to T_WItemChkOuth"_s);
    EXPECT_EQ(stored(u"T_FShouldPays"_s, "F_BackNo", u"1"_s), u"901 | 902 | 903 | 904"_s);
    EXPECT_EQ(returns.DeleteByItemINo(cutOff), 1);
    // Now 901 and 903 are gone. 902 stays because the cut-off day is not included, and 904 because
    // there is no note to give it a date.
    EXPECT_EQ(stored(u"T_FShouldPays"_s, "F_BackNo", u"1"_s), u"902 | 904"_s);
}

} // namespace
