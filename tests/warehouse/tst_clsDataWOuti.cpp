/*
 * Checks the posting of shipping lines, where one add, update or delete moves the stored line, the
 * place stock, the batch, the sales-order line and the customer's receivable statement together.
 * The fixture arranges orders, stock and two notes, and everything() turns the tables involved
 * into one text, so a test can show that a refused call changed nothing. Parameterised suites
 * cover order links, refusals, due dates, whole notes and refused edits. In the tests with a
 * second connection, that connection holds a lock, our call runs into it, and the result must rest
 * on what was committed meanwhile.
 */
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "stores/warehouse/clsDataWOuti.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/warehouse/SalesArrangement.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using core::clsWOuti;
using qe::test::execute;
using qe::test::scalar;
using qe::test::shippingLine;
using stockstore::clsDataWOuti;
using namespace Qt::StringLiterals;

namespace {

// These are note numbers, not dates: the first eight digits are the day and the last three the
// running number.
const double march5 = 20240305001.0;
const double march6 = 20240306001.0;

QString text(const QString &sql)
{
    return scalar(sql).toString();
}

// A null result reads as 0, so a missing row and a stored zero look alike here.
double number(const QString &sql)
{
    return scalar(sql).toDouble();
}

// Everything a posting may touch, so a refused or failed one can be shown to leave it alone.
QString everything()
{
    // Each query yields one section of the text, in a fixed order and divided by bars; an empty
    // table gives an empty section. The note headers in T_WOuth are not covered.
    const char *tables[] = {
        "select group_concat(concat_ws('/', F_OutNo, F_No, F_OutQty) order by F_OutNo, F_No) "
        "from t_wouti",
        "select group_concat(F_StockQty order by F_ItemNo, F_PlaceID) from T_WStockQtyi",
        "select group_concat(concat_ws('/', F_ProdNo, F_OutQty, F_BalQty, F_Status, F_OutDate)) "
        "from T_POrder",
        "select group_concat(concat_ws('/', F_OrderNo, F_No, F_OutQty, F_Status, F_OutDate) "
        "order by F_OrderNo, F_No) from T_BOrderi",
        "select group_concat(F_AccNo order by F_AccNo) from T_FShouldReceiveh",
        "select group_concat(concat_ws('/', F_AccNo, F_ProdNo, F_Qty, F_Value, F_PaySumPrice) "
        "order by F_AccNo, F_ProdNo) from T_FShouldReceivei",
        "select group_concat(concat_ws('/', F_AccNo, F_Name, F_Value)) from T_FShouldReceivev",
    };
    QStringList state;
    for (const char *sql : tables)
        state << text(QString::fromUtf8(sql));
    return state.join(u'|');
}

// Batch 100 of sales order 9 (10 ordered, 2 spare) and the batch-free sales-order line 8/2
// (5 ordered), both for customer C01 under terms that leave the due date at the note's day;
// notes of March 5 and 6 with freight on the first; 100 of A1 at P1.
class ShippingLinePosting : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"t_wouti", "T_WOuth", "T_POrder", "T_BOrderh", "T_BOrderi",
                               "T_WStockQtyi", "t_woutbacki", "T_FShouldReceiveh",
                               "T_FShouldReceivei", "T_FShouldReceivev", "T_FCustSet",
                               "T_FCustPreMoney", "T_SCurrency"});
        qe::test::arrangeShipping();
    }

    // The answers seen in these tests are 1 for posted, 0 for a duplicate line number, 2 for a
    // failure with a message, 3 for a batch without a sales-order line and 4 for more than may
    // still ship.
    qint16 add(clsWOuti &l, const QString &cust = u"C01"_s)
    {
        return store.AddRecord(l, cust, QString::number(qint64(l.OutNo)));
    }

    clsDataWOuti store;
    qe::test::MessageRecorder messages;
};

struct LinkCase {
    const char *name;
    double prodNo;
    double qty;
    double spare;
    const char *order;      // T_POrder as in everything()
    const char *salesLines; // T_BOrderi as in everything()
    double prodNoAfter;
};

class ShippingLinePostingLinks : public ShippingLinePosting,
                                 public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ShippingLinePostingLinks, MovesStockAndTheOrderLinkByTheShippedQuantity)
{
    const LinkCase c = GetParam();
    clsWOuti l = shippingLine(1, c.prodNo, c.qty, c.spare);
    ASSERT_EQ(add(l), 1);
    // Spare pieces leave the stock like ordered ones, so 4 and 1 spare leave 95.
    EXPECT_EQ(number(u"select F_StockQty from T_WStockQtyi"_s), 100 - c.qty - c.spare);
    EXPECT_EQ(text(u"select group_concat(concat_ws('/', F_ProdNo, F_OutQty, F_BalQty, F_Status, "
                   "F_OutDate)) from T_POrder"_s),
              QString::fromUtf8(c.order));
    EXPECT_EQ(text(u"select group_concat(concat_ws('/', F_OrderNo, F_No, F_OutQty, F_Status, "
                   "F_OutDate) order by F_OrderNo, F_No) from T_BOrderi"_s),
              QString::fromUtf8(c.salesLines));
    EXPECT_EQ(l.ProdNo, c.prodNoAfter);
    EXPECT_TRUE(messages.texts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Links, ShippingLinePostingLinks,
    ::testing::Values(
        LinkCase{"BatchClosed", 100, 10, 2, "100/10/0/1/2024-03-05 00:00:00",
                 "8/2/0/0/1899-12-30 00:00:00,9/1/12/1/2024-03-05 00:00:00", 100},
        LinkCase{"SalesOrderLineClosed", 0, 5, 0, "100/0/12/0/1899-12-30 00:00:00",
                 "8/2/5/1/2024-03-05 00:00:00,9/1/0/0/1899-12-30 00:00:00", 82},
        LinkCase{"BatchOpen", 100, 4, 1, "100/4/7/0/2024-03-05 00:00:00",
                 "8/2/0/0/1899-12-30 00:00:00,9/1/5/0/2024-03-05 00:00:00", 100},
        // Spare alone: the batch keeps its shipped quantity, gets the date and balance.
        LinkCase{"BatchSpareOnly", 100, 0, 2, "100/0/10/0/2024-03-05 00:00:00",
                 "8/2/0/0/1899-12-30 00:00:00,9/1/2/0/2024-03-05 00:00:00", 100}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShippingLinePosting, ReturnsRaiseWhatMayStillShip)
{
    clsWOuti all = shippingLine(1, 100, 10, 2);
    ASSERT_EQ(add(all), 1);
    execute(u"insert into t_woutbacki (F_OutbkNo, F_No, F_ProdNo, F_Outbkqty, F_BaseCode, "
            "F_BaseLine) values (20240310001, 1, 100, 5, 20240305001, '1')"_s);
    clsWOuti more = shippingLine(2, 100, 6);
    // All 12 pieces had shipped and 5 came back, so 6 are refused and 5 pass. The batch then shows
    // 10 + 5 = 15 shipped, because a return does not lower F_OutQty.
    EXPECT_EQ(add(more), 4);
    more.OutQty = 5;
    EXPECT_EQ(add(more), 1);
    EXPECT_EQ(text(u"select concat_ws('/', F_OutQty, F_BalQty, F_Status) from T_POrder"_s),
              u"15/0/1"_s);
}

struct RefusalCase {
    const char *name;
    clsWOuti line;
    qint16 code;
    const char *message; // the end of the one message shown, or empty for none
};

class ShippingLineRefusals : public ShippingLinePosting,
                             public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ShippingLineRefusals, WriteNothing)
{
    // Line 1 is on the note already, so a second line 1 is a duplicate.
    clsWOuti first = shippingLine(1, 100, 2);
    ASSERT_EQ(add(first), 1);
    // Batch 555 goes in before the snapshot, so it is part of the state that must stay the same.
    execute(u"insert into T_POrder (F_ProdNo, F_OrderNO, F_OrdQty) values (555, 9, 10)"_s);
    const QString before = everything();

    clsWOuti l = GetParam().line;
    EXPECT_EQ(add(l), GetParam().code);
    EXPECT_EQ(everything(), before);
    const QString message = QString::fromUtf8(GetParam().message);
    if (message.isEmpty()) {
        EXPECT_TRUE(messages.texts().isEmpty());
    } else {
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages()[0].text.endsWith(message));
        EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    }
}

// The line is taken by value, so the caller's own line keeps its note.
clsWOuti onNote(clsWOuti l, double note)
{
    l.OutNo = note;
    return l;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ShippingLineRefusals,
    ::testing::Values(RefusalCase{"OverShipping", shippingLine(2, 100, 10, 1), 4, ""},
                      RefusalCase{"OverShippingTheSalesOrderLine", shippingLine(2, 0, 5.5), 4, ""},
                      RefusalCase{"BatchWithoutSalesOrderLine", shippingLine(2, 555, 1), 3, ""},
                      RefusalCase{"DuplicateLineNumber", shippingLine(1, 100, 1), 0, ""},
                      RefusalCase{"MissingHeader", onNote(shippingLine(1, 100, 1), 20240307001.0),
                                  2, "记录下当前订单的出货日期"}),
    [](const auto &info) { return std::string(info.param.name); });

// The posting succeeds although place P9 has no stock row; none is created, and the stock at P1 is
// not drawn on instead.
TEST_F(ShippingLinePosting, MissingPlaceStockRowIsNotMade)
{
    clsWOuti l = shippingLine(1, 100, 3);
    l.PlaceID = u"P9"_s;
    EXPECT_EQ(add(l), 1);
    EXPECT_EQ(text(u"select group_concat(concat_ws('/', F_PlaceID, F_StockQty)) "
                   "from T_WStockQtyi"_s),
              u"P1/100"_s);
}

// A statement number is the due date followed by a three-digit running number. C02 posts second on
// the same date and gets 002, while the third line is for C01 again and joins 001. Its 2 pieces
// make 4 + 2 = 6 at 10.53, so 63.18.
TEST_F(ShippingLinePosting, StatementsAreNumberedPerCustomerAndDate)
{
    clsWOuti first = shippingLine(1, 100, 4);
    ASSERT_EQ(add(first), 1);
    EXPECT_EQ(text(u"select concat_ws('/', F_AccNo, F_AccDate, F_RecDate, F_CustNo) "
                   "from T_FShouldReceiveh"_s),
              u"20240305001/2024-03-05/2024-03-05/C01"_s);
    // 0.9 x 10 x 1.17 a piece.
    EXPECT_EQ(text(u"select concat_ws('/', F_OutNo, F_ProdNo, F_COrderNo, F_CItemNo, F_ItemNo, "
                   "F_Qty, F_CurrencyID, round(F_Price, 4) + 0e0, round(F_Value, 4) + 0e0) "
                   "from T_FShouldReceivei"_s),
              u"20240305001/100/PO-1/CA1/A1/4/RMB/10.53/42.12"_s);
    // The note's freight becomes a charge named by the letter O and the note number. The later
    // lines of the same note must not add it again.
    EXPECT_EQ(text(u"select concat_ws('/', F_AccNo, F_No, F_Name, F_Value, F_CurrencyID, F_Sort, "
                   "F_Remark) from T_FShouldReceivev"_s),
              u"20240305001/1/O20240305001/20/RMB/1/运费"_s);

    clsWOuti other = shippingLine(2, 100, 1);
    ASSERT_EQ(add(other, u"C02"_s), 1);
    clsWOuti again = shippingLine(3, 100, 2);
    ASSERT_EQ(add(again), 1);
    EXPECT_EQ(text(u"select group_concat(concat_ws('/', F_AccNo, F_CustNo) order by F_AccNo) "
                   "from T_FShouldReceiveh"_s),
              u"20240305001/C01,20240305002/C02"_s);
    // The further line of the batch joins the first one's statement line at its price.
    EXPECT_EQ(text(u"select concat_ws('/', F_Qty, round(F_Value, 4) + 0e0) from T_FShouldReceivei "
                   "where F_AccNo = 20240305001"_s),
              u"6/63.18"_s);
    EXPECT_EQ(number(u"select count(*) from T_FShouldReceivev"_s), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A date whose statements reach their 999th has no number left: a customer without a
// statement of the date is refused and nothing is written, one with a statement posts to it.
TEST_F(ShippingLinePosting, TheDatesNinehundredNinetyNinthStatementIsItsLast)
{
    // Occupies the last number of the date directly, so the test needs no 999 postings.
    execute(u"insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_RecDate, F_CustNo) "
            "values (20240305999, '2024-03-05', '2024-03-05', 'C09')"_s);
    const QString before = everything();
    clsWOuti refused = shippingLine(1, 100, 4);
    EXPECT_NE(add(refused), 1);
    EXPECT_EQ(everything(), before);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(
        u"今天的单据编号已用完（每天最多999张），请明天再录入。"_s));

    clsWOuti own = shippingLine(1, 100, 4);
    ASSERT_EQ(add(own, u"C09"_s), 1);
    EXPECT_EQ(text(u"select group_concat(F_AccNo) from T_FShouldReceiveh"_s), u"20240305999"_s);
    EXPECT_EQ(text(u"select group_concat(F_AccNo) from T_FShouldReceivei"_s), u"20240305999"_s);
}

// The statement line takes the order's price with its discount and tax, and the amount of the
// shipped quantity at it, as the arithmetic gives them: nothing is rounded.
TEST_F(ShippingLinePosting, TheStatementLineKeepsItsPriceAndAmountUnrounded)
{
    const struct {
        double price, discount, tax, qty;
    } cases[] = {
        {5000, 0, 13, 10},
        {10, 10, 17, 4},
        {33.3333, 0, 13, 1},
        {0.1, 0, 0, 3},
    };
    for (const auto &c : cases) {
        // The cases ship 10 + 4 + 1 + 3 = 18 pieces of a batch that allows 12, so the stored lines
        // have to be emptied in between. This also frees line number 1 and makes each case write a
        // fresh statement line.
        qe::test::clearTables({"t_wouti", "T_FShouldReceiveh", "T_FShouldReceivei"});
        // arg() writes six significant digits by default, which is just enough for 33.3333.
        execute(u"update T_BOrderi set F_Price = %1, F_DisPerRow = %2, F_Tax = %3 "
                "where F_OrderNo = 9"_s.arg(c.price).arg(c.discount).arg(c.tax));
        clsWOuti line = shippingLine(1, 100, c.qty);
        ASSERT_EQ(add(line), 1) << c.price;
        // The comparison is exact, and floating-point products can differ in the last bit when
        // their factors are grouped otherwise, so this formula has to keep its order.
        const double price = (1 - c.discount / 100) * c.price * (1 + c.tax / 100);
        EXPECT_EQ(number(u"select F_Price from T_FShouldReceivei"_s), price) << c.price;
        EXPECT_EQ(number(u"select F_Value from T_FShouldReceivei"_s), c.qty * price) << c.price;
    }
}

// With no ordered piece shipped there is nothing to charge, so neither a statement nor the note's
// freight charge is opened.
TEST_F(ShippingLinePosting, SpareOnlyLineLeavesTheStatementsAlone)
{
    clsWOuti l = shippingLine(1, 100, 0, 2);
    ASSERT_EQ(add(l), 1);
    EXPECT_EQ(number(u"select (select count(*) from T_FShouldReceiveh) + (select count(*) from "
                     "T_FShouldReceivei) + (select count(*) from T_FShouldReceivev)"_s),
              0);
}

TEST_F(ShippingLinePosting, NoteOnTwoStatementsCarriesItsFreightOnce)
{
    // Sales order 8 falls due a month on, at the customer's pay day.
    execute(u"update T_BOrderh set F_PayMonth = 1 where F_OrderNo = 8"_s);
    execute(u"insert into T_FCustSet (F_CustNo, F_PayDay) values ('C01', 15)"_s);
    // The batch belongs to order 9 and is due on March 5. The second line belongs to order 8: a
    // month on is April 5, and the pay day makes it April 15. One note thus feeds two statements.
    clsWOuti batch = shippingLine(1, 100, 1);
    clsWOuti order = shippingLine(2, 0, 1);
    ASSERT_EQ(add(batch), 1);
    ASSERT_EQ(add(order), 1);
    EXPECT_EQ(text(u"select group_concat(F_AccNo order by F_AccNo) from T_FShouldReceiveh"_s),
              u"20240305001,20240415001"_s);
    EXPECT_EQ(text(u"select group_concat(concat_ws('/', F_AccNo, F_Name, F_Value)) "
                   "from T_FShouldReceivev"_s),
              u"20240305001/O20240305001/20"_s);

    // A changed freight is rewritten where the charge stands.
    execute(u"update T_WOuth set F_Greight = -50 where F_OutNo = 20240305001"_s);
    // This line posts to the April statement, yet the charge on the March one is what changes: -50
    // becomes 50 with sort 2.
    clsWOuti later = shippingLine(3, 0, 1);
    ASSERT_EQ(add(later), 1);
    EXPECT_EQ(text(u"select group_concat(concat_ws('/', F_AccNo, F_Value, F_Sort)) "
                   "from T_FShouldReceivev"_s),
              u"20240305001/50/2"_s);
}

struct DueDateCase {
    const char *name;
    double note;
    int payMonth;
    int payDays;
    int customerPayDay; // -1: the customer has no settlement row
    const char *accDate;
    int messages;
};

class StatementDates : public ShippingLinePosting,
                       public ::testing::WithParamInterface<DueDateCase> {};

TEST_P(StatementDates, FollowTheSalesOrderTermsAndThePayDay)
{
    const DueDateCase c = GetParam();
    // The header date is January 1, 2007 in each case, while the expected dates start from the day
    // in the note number. PayDayPassed shows the difference: January 20 plus a month is past the
    // 15th and gives March 15, where January 1 would give February 15.
    execute(u"insert into T_WOuth (F_OutNo, F_OutDate) values (%1, '2007-01-01')"_s.arg(
        qint64(c.note)));
    execute(
        u"update T_BOrderh set F_PayMonth = %1, F_PayDay = %2 where F_OrderNo = 8"_s.arg(c.payMonth)
            .arg(c.payDays));
    if (c.customerPayDay >= 0)
        execute(u"insert into T_FCustSet (F_CustNo, F_PayDay) values ('C01', %1)"_s.arg(
            c.customerPayDay));
    clsWOuti l = onNote(shippingLine(1, 0, 1), c.note);
    ASSERT_EQ(add(l), 1);
    EXPECT_EQ(text(u"select F_AccDate from T_FShouldReceiveh"_s), QString::fromUtf8(c.accDate));
    EXPECT_EQ(messages.messages().size(), c.messages);
}

// Once the terms are added, the date moves to the customer's pay day, or to that of the next month
// if it has passed: November 25 plus a month is December 25, so pay day 10 gives January 10. A pay
// day beyond the month's end is cut back, 31 to February 28. Without terms the note's own day
// stays. Without a settlement row February 20 becomes March 1 and one message is shown. Negative
// months cross the year's end: January 15 less 13 months is December 15, 2005, and pay day 20
// follows.
INSTANTIATE_TEST_SUITE_P(
    Terms, StatementDates,
    ::testing::Values(DueDateCase{"DaysThenMonth", 20070105001.0, 1, 30, 25, "2007-03-25", 0},
                      DueDateCase{"PayDayPassed", 20070120001.0, 1, 0, 15, "2007-03-15", 0},
                      DueDateCase{"IntoNextYear", 20071125001.0, 1, 0, 10, "2008-01-10", 0},
                      DueDateCase{"ShortMonth", 20070131001.0, 1, 0, 31, "2007-02-28", 0},
                      DueDateCase{"NoTerms", 20070131001.0, 0, 0, 10, "2007-01-31", 0},
                      DueDateCase{"NoSettlementRow", 20070120001.0, 1, 0, -1, "2007-03-01", 1},
                      DueDateCase{"MonthsBack", 20070115001.0, -2, 0, 10, "2006-12-10", 0},
                      DueDateCase{"MonthsBackPastAYear", 20070115001.0, -13, 0, 20, "2005-12-20",
                                  0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShippingLinePosting, PrepaymentIsOffsetOncePerCustomerOrder)
{
    execute(u"insert into T_FCustPreMoney (F_CustNo, F_COrderNo, F_CurrencyID, F_PreMoney) "
            "values ('C01', 'PO-1', 'RMB', 50)"_s);
    clsWOuti batch = shippingLine(1, 100, 4); // 42.12
    ASSERT_EQ(add(batch), 1);
    EXPECT_NEAR(number(u"select F_PaySumPrice from T_FShouldReceivei where F_ProdNo = 100"_s),
                42.12, 1e-9);
    // Another order link of the same customer order gets what is left, not the whole again.
    clsWOuti order = shippingLine(2, 0, 3); // 30
    // Of the 50 prepaid the batch has used 42.12, so this line worth 30 gets 7.88.
    ASSERT_EQ(add(order), 1);
    EXPECT_NEAR(number(u"select F_PaySumPrice from T_FShouldReceivei where F_ProdNo = 82"_s), 7.88,
                1e-9);
    clsWOuti more = shippingLine(3, 0, 1);
    // The prepayment is used up by now, so a further line worth 10 leaves the sum at 50.
    ASSERT_EQ(add(more), 1);
    EXPECT_NEAR(number(u"select sum(F_PaySumPrice) from T_FShouldReceivei"_s), 50, 1e-9);
}

TEST_F(ShippingLinePosting, PrepaymentInAnotherCurrencyIsConverted)
{
    // One USD at rate 7 against a rate of 1 for RMB makes 7, less than the 10 the line is worth,
    // so all of it is offset.
    execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) "
            "values ('USD', 7), ('RMB', 1)"_s);
    execute(u"insert into T_FCustPreMoney (F_CustNo, F_COrderNo, F_CurrencyID, F_PreMoney) "
            "values ('C01', 'PO-1', 'USD', 1)"_s);
    clsWOuti order = shippingLine(1, 0, 1); // 10
    ASSERT_EQ(add(order), 1);
    EXPECT_NEAR(number(u"select F_PaySumPrice from T_FShouldReceivei"_s), 7, 1e-9);
}

TEST_F(ShippingLinePosting, DeletingTheOnlyLineReversesEverything)
{
    const QString before = everything();
    clsWOuti l = shippingLine(1, 100, 4, 1);
    ASSERT_EQ(add(l), 1);
    // Reversing brings the stock back to 100, gives the batch its 12 open pieces again and returns
    // the order dates to the unset 1899-12-30.
    EXPECT_EQ(store.DeleteRecord(true, u"C01"_s, march5, l), 1);
    // The statement header and the note's freight charge stay.
    EXPECT_EQ(text(u"select group_concat(F_ProdNo) from T_FShouldReceivei"_s), QString());
    EXPECT_EQ(number(u"select count(*) from T_FShouldReceiveh"_s), 1);
    EXPECT_EQ(number(u"select count(*) from T_FShouldReceivev"_s), 1);
    // What the delete leaves in place is taken out by hand, as the snapshots could not match
    // otherwise.
    execute(u"delete from T_FShouldReceiveh"_s);
    execute(u"delete from T_FShouldReceivev"_s);
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(ShippingLinePosting, DeletingTheLatestNoteGoesBackToTheEarlierOne)
{
    clsWOuti early = shippingLine(1, 100, 3);
    clsWOuti late = onNote(shippingLine(1, 100, 2, 1), march6);
    ASSERT_EQ(add(early), 1);
    ASSERT_EQ(add(late), 1);
    // Both postings together had shipped 5 and left 12 - 4 - 2 = 6 once the spare is counted.
    // Taking back 2 + 1 gives 3 shipped and 9 left, and the date falls back to the latest note
    // that still ships the batch.
    EXPECT_EQ(store.DeleteRecord(true, u"C01"_s, march6, late), 1);
    EXPECT_EQ(text(u"select concat_ws('/', F_OutQty, F_BalQty, F_Status, F_OutDate) "
                   "from T_POrder"_s),
              u"3/9/0/2024-03-05 00:00:00"_s);
    EXPECT_EQ(text(u"select concat_ws('/', F_OutQty, F_Status, F_OutDate) from T_BOrderi "
                   "where F_OrderNo = 9"_s),
              u"3/0/2024-03-05 00:00:00"_s);
    EXPECT_EQ(number(u"select F_StockQty from T_WStockQtyi"_s), 97);

    // A line of an earlier note: quantities go back, the date stays.
    ASSERT_EQ(add(late), 1);
    // Now the March 6 note stands alone with 2 + 1, so 2 are shipped and 9 left, and its date has
    // to remain.
    EXPECT_EQ(store.DeleteRecord(true, u"C01"_s, march5, early), 1);
    EXPECT_EQ(text(u"select concat_ws('/', F_OutQty, F_BalQty, F_Status, F_OutDate) "
                   "from T_POrder"_s),
              u"2/9/0/2024-03-06 00:00:00"_s);
}

TEST_F(ShippingLinePosting, DeletingOneOfTwoLinesReducesTheSharedStatementLine)
{
    execute(u"insert into T_FCustPreMoney (F_CustNo, F_COrderNo, F_CurrencyID, F_PreMoney) "
            "values ('C01', 'PO-1', 'RMB', 50)"_s);
    clsWOuti first = shippingLine(1, 0, 2);  // 20, all of it offset
    clsWOuti second = shippingLine(2, 0, 3); // 30, all of it offset
    ASSERT_EQ(add(first), 1);
    ASSERT_EQ(add(second), 1);
    // The stored line as the window reads it back, without the statement order key.
    clsWOuti stored = shippingLine(2, 0, 3);
    // The line comes in with ProdNo 0, and the delete works out the key 82 under which the
    // statement line is stored. Quantity, value and offset then drop by 3, 30 and 30.
    EXPECT_EQ(store.DeleteRecord(false, u"C01"_s, march5, stored), 1);
    EXPECT_EQ(stored.ProdNo, 82);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(text(u"select concat_ws('/', F_Qty, F_Value, F_PaySumPrice) "
                   "from T_FShouldReceivei"_s),
              u"2/20/20"_s);
    EXPECT_EQ(text(u"select concat_ws('/', F_OutQty, F_Status) from T_BOrderi "
                   "where F_OrderNo = 8"_s),
              u"2/0"_s);
}

TEST_F(ShippingLinePosting, DeletingAPartlySettledLineSettlesTheRestAgain)
{
    execute(u"insert into T_FCustPreMoney (F_CustNo, F_COrderNo, F_CurrencyID, F_PreMoney) "
            "values ('C01', 'PO-1', 'RMB', 40)"_s);
    clsWOuti first = shippingLine(1, 0, 3);  // 30, all of it offset
    clsWOuti second = shippingLine(2, 0, 2); // 20, of which 10 offset
    ASSERT_EQ(add(first), 1);
    ASSERT_EQ(add(second), 1);
    ASSERT_EQ(text(u"select concat_ws('/', F_Qty, F_Value, F_PaySumPrice) "
                   "from T_FShouldReceivei"_s),
              u"5/50/40"_s);
    clsWOuti stored = shippingLine(2, 0, 2);
    EXPECT_EQ(store.DeleteRecord(false, u"C01"_s, march5, stored), 1);
    // The prepayment covers the 30 left in full, not 40 less the 20 taken back.
    EXPECT_EQ(text(u"select concat_ws('/', F_Qty, F_Value, F_PaySumPrice) "
                   "from T_FShouldReceivei"_s),
              u"3/30/30"_s);
}

TEST_F(ShippingLinePosting, AStatementAnotherPostingOpenedMeanwhileIsFound)
{
    // The promise is fulfilled once the other side holds its lock and has written statement 007,
    // so our posting is sure to start second.
    std::promise<void> opened;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(u"start transaction"_s));
        EXPECT_TRUE(w.run(u"select max(F_AccNo) from T_FShouldReceiveh "
                          "where F_AccDate = '2024-03-05' for update"_s));
        EXPECT_TRUE(w.run(u"insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_RecDate, "
                          "F_CustNo) values (20240305007, '2024-03-05', '2024-03-05', 'C01')"_s));
        opened.set_value();
        // Ours begins meanwhile and waits for the day's statements.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_TRUE(w.run(u"commit"_s));
    });
    opened.get_future().wait();
    clsWOuti l = shippingLine(1, 100, 4);
    // A posting that settled on C01 having no statement before the other side committed would open
    // a second one for the same customer and date. The result is kept and checked after the join,
    // so the thread has ended by then.
    const qint16 result = add(l);
    other.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(text(u"select group_concat(F_AccNo) from T_FShouldReceiveh"_s), u"20240305007"_s);
    EXPECT_EQ(text(u"select group_concat(F_AccNo) from T_FShouldReceivei"_s), u"20240305007"_s);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A note saved whole: its lines posted in one transaction, as a window's save does, and a
// failure at the last line leaves none of them.
struct WholeNoteCase {
    const char *name;
    double lastQty;       // more than is owed: refused with 4
    int lastRemarkLength; // too long for its column: an error of the server
    qint16 result;
    int messages;
};

class WholeNotes : public ShippingLinePosting,
                   public ::testing::WithParamInterface<WholeNoteCase> {};

TEST_P(WholeNotes, AreWholeOrAbsent)
{
    const WholeNoteCase c = GetParam();
    const QString before = everything();
    // Each add() posts inside this outer transaction. An answer other than 1 from the body comes
    // back as the result and undoes the lines posted before it.
    const qint16 result = qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        clsWOuti first = shippingLine(1, 100, 2);
        clsWOuti second = shippingLine(2, 0, 1);
        clsWOuti last = shippingLine(3, 100, c.lastQty);
        last.Remark = QString(c.lastRemarkLength, u'x');
        for (clsWOuti *l : {&first, &second, &last})
            if (const qint16 r = add(*l); r != 1)
                return r;
        return 1;
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(messages.texts().size(), c.messages);
    if (c.result == 1)
        EXPECT_EQ(text(u"select group_concat(F_No order by F_No) from t_wouti"_s), u"1,2,3"_s);
    else
        EXPECT_EQ(everything(), before);
}

// A quantity of 50 is far beyond the 12 of batch 100 and is refused without a message, whereas the
// overlong remark shows one.
INSTANTIATE_TEST_SUITE_P(LastLine, WholeNotes,
                         ::testing::Values(WholeNoteCase{"Posted", 1, 0, 1, 0},
                                           WholeNoteCase{"RefusedAsTooMuch", 50, 0, 4, 0},
                                           WholeNoteCase{"FailingOnTheServer", 1, 300, 2, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShippingLinePosting, DeletingALineThatIsNotStoredMovesNothing)
{
    clsWOuti l = shippingLine(1, 100, 4);
    ASSERT_EQ(add(l), 1);
    const QString before = everything();
    clsWOuti ghost = shippingLine(2, 100, 4);
    EXPECT_EQ(store.DeleteRecord(true, u"C01"_s, march5, ghost), 1);
    EXPECT_EQ(everything(), before);
}

// The edit takes the stored 4 back and posts 6 + 1 spare, so the stock ends at 100 - 7 = 93 and
// the batch has 12 - 7 = 5 left. The line keeps its spare in F_Outbkqty.
TEST_F(ShippingLinePosting, UpdateReversesAndPostsTheEditedLine)
{
    clsWOuti l = shippingLine(1, 100, 4);
    ASSERT_EQ(add(l), 1);
    clsWOuti edited = shippingLine(1, 100, 6, 1);
    EXPECT_EQ(store.UpdateRecord(edited, u"C01"_s, march5), 1);
    EXPECT_EQ(number(u"select F_StockQty from T_WStockQtyi"_s), 93);
    EXPECT_EQ(text(u"select concat_ws('/', F_OutQty, F_BalQty, F_Status) from T_POrder"_s),
              u"6/5/0"_s);
    EXPECT_EQ(text(u"select group_concat(concat_ws('/', F_OutQty, F_Outbkqty)) from t_wouti"_s),
              u"6/1"_s);
    EXPECT_EQ(text(u"select group_concat(F_Qty) from T_FShouldReceivei"_s), u"6"_s);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Another workstation posts to the same sales-order line while the edit waits for that line:
// the edit reads the order link as the other posting left it, so the sales-order line ships
// what the stored lines ship.
TEST_F(ShippingLinePosting, AnEditReadsWhatAPostingOnItsLinkCommittedMeanwhile)
{
    clsWOuti l = shippingLine(1, 0, 2);
    ASSERT_EQ(add(l), 1);
    std::promise<void> posting;
    std::thread other([&] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.run(u"start transaction"_s));
        EXPECT_TRUE(w.run(u"select 1 from T_BOrderi where F_OrderNo = 8 and F_No = '2' "
                          "for update"_s));
        // The other side writes both the line and the quantity on the order, so the two agree once
        // it commits.
        EXPECT_TRUE(w.run(u"insert into t_wouti (F_OutNo, F_No, F_BaseCode, F_BaseLine, "
                          "F_ItemNo, F_PlaceID, F_OutQty) values (20240306001, 1, 8, '2', 'A1', "
                          "'P1', 1)"_s));
        EXPECT_TRUE(w.run(u"update T_BOrderi set F_OutQty = F_OutQty + 1 "
                          "where F_OrderNo = 8 and F_No = '2'"_s));
        posting.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_TRUE(w.run(u"commit"_s));
    });
    posting.get_future().wait();
    clsWOuti edited = shippingLine(1, 0, 3);
    const qint16 result = store.UpdateRecord(edited, u"C01"_s, march5);
    other.join();
    EXPECT_EQ(result, 1);
    // The edited line ships 3 and the other note 1. Working from the 2 read before the wait would
    // give 2 - 2 + 3 = 3 and lose the other posting's piece.
    EXPECT_EQ(number(u"select F_OutQty from T_BOrderi where F_OrderNo = 8 and F_No = '2'"_s), 4);
    EXPECT_TRUE(messages.texts().isEmpty());
}

struct RefusedEditCase {
    const char *name;
    double prodNo;
    double qty;
    qint16 code;
    const char *message;
};

class RefusedEdits : public ShippingLinePosting,
                     public ::testing::WithParamInterface<RefusedEditCase> {};

// An edit reverses the stored line and posts the new one, so a refusal must leave the reversal
// undone as well. Unlike a refused add, a refused edit shows a message for codes 3 and 4.
TEST_P(RefusedEdits, LeaveTheStoredLineAsItWas)
{
    clsWOuti l = shippingLine(1, 100, 4);
    ASSERT_EQ(add(l), 1);
    execute(u"insert into T_POrder (F_ProdNo, F_OrderNO, F_OrdQty) values (555, 9, 10)"_s);
    const QString before = everything();
    clsWOuti edited = shippingLine(1, GetParam().prodNo, GetParam().qty);
    EXPECT_EQ(store.UpdateRecord(edited, u"C01"_s, march5), GetParam().code);
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(GetParam().message)});
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
}

// Even with the stored 4 taken back batch 100 allows only 12, so 13 is one too many.
INSTANTIATE_TEST_SUITE_P(
    Edits, RefusedEdits,
    ::testing::Values(RefusedEditCase{"MoreThanOwed", 100, 13, 4, "第1行出货数量大于应出货数量！"},
                      RefusedEditCase{"NoSalesOrderLine", 555, 1, 3,
                                      "客户订单明细表中无该订单批号存在或该订单的币别或单价为空"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

// Another workstation offsets 40 of the customer order's prepayment of 50 and commits while
// this posting, whose note's save had already read, waits for the prepayment: the posting
// offsets only the 10 left, not the 30 its line is worth.
TEST_F(ShippingLinePosting, APrepaymentUsedMeanwhileIsOffsetOnlyAsFarAsItLasts)
{
    execute(u"insert into T_FCustPreMoney (F_CustNo, F_COrderNo, F_CurrencyID, F_PreMoney) "
            "values ('C01', 'PO-1', 'RMB', 50)"_s);
    qint16 result = 0;
    // The statements run on a second connection, which commits while the body below is waiting.
    // They lock the prepayment row and book 40 of it on another statement.
    qe::test::whileAnotherCommits(
        {u"select 1 from T_FCustPreMoney where F_CustNo = 'C01' and F_COrderNo = 'PO-1' "
         "for update"_s,
         u"insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_RecDate, F_CustNo) "
         "values (20240301001, '2024-03-01', '2024-03-01', 'C01')"_s,
         u"insert into T_FShouldReceivei (F_AccNo, F_OutNo, F_ProdNo, F_COrderNo, F_Qty, "
         "F_CurrencyID, F_Price, F_Value, F_PaySumPrice) values (20240301001, 20240301001, "
         "555, 'PO-1', 4, 'RMB', 10, 40, 40)"_s},
        [&] {
            // At repeatable read the first plain read fixes what later plain reads of the
            // transaction see, so such a read would still find nothing offset and allow the full
            // 30. The offsets therefore have to be read as they are committed once the lock is
            // granted.
            result = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                // The save's first plain read, as a header add's look-up makes it.
                qe::db::Connection::ofThread().exec({u"select count(*) from T_WOuth"_s}).next();
                clsWOuti order = shippingLine(1, 0, 3); // 30
                return add(order);
            });
        });
    EXPECT_EQ(result, 1);
    EXPECT_NEAR(number(u"select F_PaySumPrice from T_FShouldReceivei where F_ProdNo = 82"_s), 10,
                1e-9);
    // The other side's 40 and this line's 10 make up the whole prepayment and no more.
    EXPECT_NEAR(number(u"select sum(F_PaySumPrice) from T_FShouldReceivei"_s), 50, 1e-9);
    EXPECT_TRUE(messages.texts().isEmpty());
}
