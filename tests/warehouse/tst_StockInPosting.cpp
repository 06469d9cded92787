#include "platform/db/Transaction.h"
#include "stores/warehouse/StockInPosting.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsWInStockh;
using core::clsWInStocki;
using qe::test::execute;
using qe::test::scalar;
using stockstore::StockInKind;
using namespace Qt::StringLiterals;

namespace {

constexpr double note = 20240305001.0;

clsWInStocki line(qint16 no, double qty, double spare = 0)
{
    clsWInStocki l;
    l.ItemINo = note;
    l.No = no;
    l.ItemNo = u"A1"_s;
    l.InQty = qty;
    l.BkQty = spare;
    l.PlaceID = u"P1"_s;
    return l;
}

double number(const QString &sql)
{
    return scalar(sql).toDouble();
}

class StockInPosting : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_WInStocki", "T_WStockQtyi", "T_WStockQtyh", "T_CPurh", "T_CPuri",
                               "T_BOutMakeh", "T_BOutMakei", "T_POrder", "T_BOrderi", "T_QItemi",
                               "T_WPurOuti", "T_FShouldPayh", "T_FShouldPayi", "T_FShouldPayv",
                               "T_FSuppSet", "T_FSuppPreMoney", "T_SCurrency", "T_WInStockh"});
        // The note whose lines are posted and taken back.
        execute(u"insert into T_WInStockh (F_ItemINo, F_InIType) values (%1, 3)"_s.arg(
            qint64(note)));
    }
    // Runs a posting step as the save does, in a transaction of its own.
    template <typename Step> void posted(Step step)
    {
        ASSERT_EQ(qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                      step();
                      return 1;
                  }),
                  1);
    }

    stockstore::StockInPosting posting;
    qe::test::MessageRecorder messages;
};

TEST_F(StockInPosting, PurchaseReceiptFillsBatchLinesFirstAndFreesTheExcess)
{
    execute(u"insert into T_CPurh (F_PurNo, F_Status) values (900, 2)"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_SendQty) "
            "values (900, '1', 7001, 'A1', 20, 15), (900, '2', 0, 'A1', 50, 0)"_s);
    execute(u"insert into T_WInStocki (F_ItemINo, F_No, F_PurNo, F_ItemNo, F_InQty) "
            "values (20240101001, 1, 900, 'A1', 15)"_s);
    execute(u"insert into T_WStockQtyh (F_ItemNo, F_NoPoStockQty, F_ReqQty) values ('A1', 0, 40)"_s);
    execute(u"insert into T_QItemi (F_ChkItemINo, F_No, F_ItemNo) values (31, '1', 'A1')"_s);
    clsWInStocki l = line(1, 30, 2);
    l.PurNo = 900;
    l.Chkitemino = 31;
    posted([&] { posting.postLine(StockInKind::Purchased, l); });

    EXPECT_DOUBLE_EQ(number(u"select F_NoPoStockQty from T_WStockQtyh"_s), 25);
    EXPECT_DOUBLE_EQ(number(u"select F_ReqQty from T_WStockQtyh"_s), 15);
    EXPECT_DOUBLE_EQ(number(u"select F_SendQty from T_CPuri where F_No = '1'"_s), 20);
    EXPECT_EQ(number(u"select F_Status from T_CPuri where F_No = '1'"_s), 1);
    EXPECT_DOUBLE_EQ(number(u"select F_SendQty from T_CPuri where F_No = '2'"_s), 25);
    EXPECT_EQ(number(u"select F_Status from T_CPuri where F_No = '2'"_s), 0);
    EXPECT_EQ(number(u"select F_Status from T_CPurh"_s), 2);
    EXPECT_DOUBLE_EQ(number(u"select F_StockQty from T_WStockQtyi"_s), 32);
    EXPECT_DOUBLE_EQ(number(u"select F_ItemINo from T_QItemi"_s), note);
    EXPECT_DOUBLE_EQ(number(u"select F_InQty from T_WInStocki where F_ItemINo = %1"_s.arg(
                         qint64(note))),
                     30);

    // Taken back: the receipt leaves the order lines from the batch lines on, all reopened.
    posted([&] { posting.reverseLine(StockInKind::Purchased, l); });
    EXPECT_DOUBLE_EQ(number(u"select F_SendQty from T_CPuri where F_No = '1'"_s), 0);
    EXPECT_DOUBLE_EQ(number(u"select F_SendQty from T_CPuri where F_No = '2'"_s), 15);
    EXPECT_EQ(number(u"select count(*) from T_CPuri where F_Status = 2"_s), 2);
    EXPECT_DOUBLE_EQ(number(u"select F_NoPoStockQty from T_WStockQtyh"_s), 0);
    EXPECT_DOUBLE_EQ(number(u"select F_ReqQty from T_WStockQtyh"_s), 40);
    EXPECT_DOUBLE_EQ(number(u"select F_StockQty from T_WStockQtyi"_s), 0);
    EXPECT_DOUBLE_EQ(number(u"select F_ItemINo from T_QItemi"_s), 0);
    EXPECT_EQ(number(u"select count(*) from T_WInStocki"_s), 1);
}

// What the order's item has already been stocked in against is its stock-in lines less its
// purchase returns; returns without any stock-in line (goods sent back before stock-in) give
// nothing, so the whole receipt beyond the batch lines frees stock.
TEST_F(StockInPosting, ReturnsWithoutAStockInLineLeaveNothingAlreadyStocked)
{
    const struct {
        const char *name;
        double stockedBefore; // 0: no stock-in line of the order's item yet
        double freed;
    } cases[] = {{"returns alone", 0, 10}, {"stock-in less returns", 15, 15}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        execute(u"insert into T_CPurh (F_PurNo, F_Status) values (900, 2)"_s);
        execute(u"insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_SendQty) "
                "values (900, '1', 7001, 'A1', 20, 0), (900, '2', 0, 'A1', 50, 0)"_s);
        execute(u"insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_BackQty) "
                "values (1, '1', 900, 'A1', 10)"_s);
        if (c.stockedBefore != 0)
            execute(u"insert into T_WInStocki (F_ItemINo, F_No, F_PurNo, F_ItemNo, F_InQty) "
                    "values (20240101001, 1, 900, 'A1', %1)"_s.arg(c.stockedBefore));
        execute(u"insert into T_WStockQtyh (F_ItemNo, F_NoPoStockQty, F_ReqQty) "
                "values ('A1', 0, 40)"_s);
        clsWInStocki l = line(1, 30);
        l.PurNo = 900;
        posted([&] { posting.postLine(StockInKind::Purchased, l); });
        EXPECT_DOUBLE_EQ(number(u"select F_NoPoStockQty from T_WStockQtyh"_s), c.freed);
        EXPECT_DOUBLE_EQ(number(u"select F_ReqQty from T_WStockQtyh"_s), 40 - c.freed);

        // Taken back against the same figure, the line itself no longer counted: what it
        // freed is bound again, whether or not another stock-in line of the item remains.
        posted([&] { posting.reverseLine(StockInKind::Purchased, l); });
        EXPECT_DOUBLE_EQ(number(u"select F_NoPoStockQty from T_WStockQtyh"_s), 0);
        EXPECT_DOUBLE_EQ(number(u"select F_ReqQty from T_WStockQtyh"_s), 40);
    }
}

// A line received beyond its quantity is cut back to it and closed as the receipt reaches it;
// what it held too much moves on with the receipt to the next line.
TEST_F(StockInPosting, AnOverReceivedOrderLineIsCutBackAndItsSurplusMovesOn)
{
    execute(u"insert into T_CPurh (F_PurNo, F_Status) values (900, 2)"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_SendQty) "
            "values (900, '1', 7001, 'A1', 10, 12), (900, '2', 0, 'A1', 20, 0)"_s);
    clsWInStocki l = line(1, 5);
    l.PurNo = 900;
    posted([&] { posting.postLine(StockInKind::Purchased, l); });
    EXPECT_EQ(scalar(u"select group_concat(F_SendQty + 0, '/', F_Status order by F_No) "
                     "from T_CPuri"_s)
                  .toString(),
              u"10/1,7/0"_s);
}

TEST_F(StockInPosting, OutsourcedReceiptClosesTheOrderLineOnlyAtItsQuantity)
{
    const struct {
        double qty;
        double received;
        qint16 status;
    } cases[] = {{4, 100, 1}, {6, 102, 0}, {10, 96, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qty);
        SetUp();
        execute(u"insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_OrdoutQty, F_BkQty, F_InQty) "
                "values (500, 7001, 100, 5, 96)"_s);
        execute(u"insert into T_POrder (F_ProdNo, F_OrderNO, F_InQty) values (7001, 11, 1)"_s);
        execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_InQty) "
                "values (11, '1', 7001, 1)"_s);
        clsWInStocki l = line(1, c.qty, 3);
        l.OrderOutNo = 500;
        l.ProdNo = 7001;
        posted([&] { posting.postLine(StockInKind::Outsourced, l); });
        EXPECT_DOUBLE_EQ(number(u"select F_InQty from T_BOutMakei"_s), c.received);
        EXPECT_EQ(number(u"select F_Status from T_BOutMakei"_s), c.status);
        // Spares go into the place's stock only.
        EXPECT_DOUBLE_EQ(number(u"select F_StockQty from T_WStockQtyi"_s), c.qty + 3);
        EXPECT_DOUBLE_EQ(number(u"select F_InQty from T_POrder"_s), 1 + c.qty);
        EXPECT_DOUBLE_EQ(number(u"select F_InQty from T_BOrderi"_s), 1 + c.qty);
    }
}

TEST_F(StockInPosting, ReversalTakesTheQuantityFromTheFirstLinesAndReopensAll)
{
    execute(u"insert into T_CPurh (F_PurNo, F_Status) values (900, 1)"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_SendQty, "
            "F_Status) values (900, '1', 7001, 'A1', 10, 10, 1), (900, '2', 7002, 'A1', 5, 5, 1)"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P1', 2)"_s);
    clsWInStocki l = line(1, 3, 3);
    l.PurNo = 900;
    posted([&] { posting.reverseLine(StockInKind::Purchased, l); });
    EXPECT_DOUBLE_EQ(number(u"select F_SendQty from T_CPuri where F_No = '1'"_s), 7);
    EXPECT_DOUBLE_EQ(number(u"select F_SendQty from T_CPuri where F_No = '2'"_s), 5);
    EXPECT_EQ(number(u"select count(*) from T_CPuri where F_Status = 2"_s), 2);
    EXPECT_EQ(number(u"select F_Status from T_CPurh"_s), 2);
    EXPECT_DOUBLE_EQ(number(u"select F_StockQty from T_WStockQtyi"_s), -4);
}

TEST_F(StockInPosting, PayDates)
{
    const struct {
        QDate note;
        int days, supplierDay, months;
        QDate due;
    } cases[] = {
        {{2007, 3, 15}, 0, 25, 1, {2007, 4, 25}}, {{2007, 3, 15}, 0, 10, 1, {2007, 5, 10}},
        {{2007, 3, 15}, 0, 0, 0, {2007, 4, 1}},   {{2007, 3, 15}, 0, 31, 1, {2007, 4, 30}},
        {{2007, 1, 15}, 0, 31, 1, {2007, 2, 28}}, {{2007, 12, 20}, 0, 5, 0, {2008, 1, 5}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(stockstore::StockInPosting::payDate(c.note, c.days, c.supplierDay, c.months),
                  c.due)
            << c.note.toString(Qt::ISODate).toStdString() << " " << c.supplierDay;
    // Pay months reaching back before January give no date: the step fails, it never loops.
    EXPECT_THROW(stockstore::StockInPosting::payDate({2007, 3, 15}, 0, 10, -5), qe::db::DbError);
}

TEST_F(StockInPosting, PayablesShareTheStatementOfAPayDateAndOffsetThePrepayment)
{
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_PayMonth) values (900, 'S1', 1)"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Price, F_DisPerRow, "
            "F_Tax, F_CurrencyID) values (900, '1', 'A1', 100, 100, 10, 17, 'RMB')"_s);
    execute(u"insert into T_FSuppSet (F_ProviderNo, F_PayDay) values ('S1', 25)"_s);
    execute(u"insert into T_FSuppPreMoney (F_ProviderNo, F_PurNo, F_CurrencyID, F_PreMoney) "
            "values ('S1', 900, 'USD', 100)"_s);
    execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) "
            "values ('USD', 7), ('RMB', 1)"_s);
    // Another supplier's statement of the same pay date came first.
    execute(u"insert into T_FShouldPayh (F_AccNo, F_AccDate, F_PayDate, F_ProviderNo) "
            "values (20070425001, '2007-04-25', '2007-04-25', 'S9')"_s);
    clsWInStockh h;
    h.ItemINo = note;
    h.ItemIDate = qe::OleDate::fromDate(QDate(2007, 3, 15));
    h.Greight = 50;
    h.F_Currency = u"RMB"_s;
    double accNo = 0;
    for (qint16 no = 1; no <= 3; ++no) {
        clsWInStocki l = line(no, 5);
        l.PurNo = 900;
        posted([&] {
            posting.postLine(StockInKind::Purchased, l);
            accNo = posting.fileLine(StockInKind::Purchased, h, l);
        });
        EXPECT_DOUBLE_EQ(accNo, 20070425002.0);
    }
    // Three lines of one note, order and item make one payable line of the three receipts.
    EXPECT_EQ(number(u"select count(*) from T_FShouldPayi"_s), 1);
    EXPECT_DOUBLE_EQ(number(u"select F_Qty from T_FShouldPayi"_s), 15);
    // Price 100 less 10% plus 17% tax; the prepayment of 100 USD counts as 700 and the first
    // receipt's 526.5 is offset against it.
    EXPECT_NEAR(number(u"select F_Price from T_FShouldPayi"_s), 105.3, 1e-9);
    EXPECT_NEAR(number(u"select F_Value from T_FShouldPayi"_s), 1579.5, 1e-9);
    EXPECT_NEAR(number(u"select F_PaySumPrice from T_FShouldPayi"_s), 526.5, 1e-9);
    EXPECT_EQ(number(u"select count(*) from T_WInStocki where F_AccNo = 20070425002"_s), 3);

    posted([&] { posting.fileFreight(accNo, h); });
    EXPECT_EQ(scalar(u"select concat(F_No, F_Name, ' ', F_Sort, ' ', F_Value) "
                     "from T_FShouldPayv"_s)
                  .toString(),
              u"1I20240305001 1 50"_s);
    h.Greight = -20;
    posted([&] { posting.fileFreight(accNo, h); });
    EXPECT_EQ(scalar(u"select concat(F_No, F_Name, ' ', F_Sort, ' ', F_Value) "
                     "from T_FShouldPayv"_s)
                  .toString(),
              u"1I20240305001 2 20"_s);
    h.Greight = 0;
    posted([&] { posting.fileFreight(accNo, h); });
    EXPECT_EQ(number(u"select count(*) from T_FShouldPayv"_s), 0);
}

TEST_F(StockInPosting, PrepaymentIsOffsetOncePerOrder)
{
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo) values (900, 'S1'), (901, 'S1')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Price, F_CurrencyID) "
            "values (900, '1', 'A1', 100, 120, 'RMB'), (900, '2', 'B2', 100, 120, 'RMB')"_s);
    execute(u"insert into T_FSuppPreMoney (F_ProviderNo, F_PurNo, F_CurrencyID, F_PreMoney) "
            "values ('S1', 900, 'RMB', 1000)"_s);
    clsWInStockh h;
    h.ItemINo = note;
    h.ItemIDate = qe::OleDate::fromDate(QDate(2007, 3, 15));
    const double offsets[] = {600, 400, 0};
    for (qint16 no = 1; no <= 3; ++no) {
        clsWInStocki l = line(no, 5);
        l.PurNo = 900;
        l.ItemNo = no == 2 ? u"B2"_s : u"A1"_s;
        l.ItemINo = note + no; // a note of its own, so each receipt is a payable line
        posted([&] { posting.fileLine(StockInKind::Purchased, h, l); });
        EXPECT_DOUBLE_EQ(number(u"select F_PaySumPrice from T_FShouldPayi where F_ItemINo = %1"_s
                                    .arg(qint64(note + no))),
                         offsets[no - 1]);
    }
}

// Another workstation stores a statement of the pay date while this one's insert is on its way,
// on a server reading committed rows (no gap locks): the supplier's own keeps the supplier to
// one statement of the date, another supplier's under the number moves this one to the next.
TEST_F(StockInPosting, AStatementStoredMeanwhileIsTakenOrNumberedAfter)
{
    const struct {
        const char *other;
        double taken;
        const char *stored;
    } cases[] = {
        {"(20070401005, '2007-04-01', '2007-04-01', 'S1')", 20070401005.0,
         "20070401005 S1"},
        {"(20070401001, '2007-04-01', '2007-04-01', 'S9')", 20070401002.0,
         "20070401001 S9,20070401002 S1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.other);
        qe::test::clearTables({"T_FShouldPayh"});
        execute(u"drop trigger if exists tst_slow_statement"_s);
        execute(u"create trigger tst_slow_statement before insert on T_FShouldPayh for each row "
                "if @@session.tx_isolation = 'READ-COMMITTED' then set @slept = sleep(1); "
                "end if"_s);
        double accNo = 0;
        {
            qe::test::ReadCommitted readCommitted;
            ASSERT_TRUE(qe::test::whileAnotherRunsDuring(
                u"state = 'User sleep'"_s,
                u"insert into T_FShouldPayh (F_AccNo, F_AccDate, F_PayDate, F_ProviderNo) "
                "values "_s + QLatin1StringView(c.other),
                [&] { posted([&] { accNo = posting.statementOf(u"S1"_s, {2007, 4, 1}); }); }));
        }
        execute(u"drop trigger tst_slow_statement"_s);
        EXPECT_DOUBLE_EQ(accNo, c.taken);
        EXPECT_EQ(scalar(u"select group_concat(concat(F_AccNo, ' ', F_ProviderNo) "
                         "order by F_AccNo) from T_FShouldPayh"_s)
                      .toString(),
                  QLatin1StringView(c.stored));
    }
}

// Another workstation's stock-in of the same order holds the prepayment while this one starts
// and commits its offset while this one waits for it: the two offset the prepayment once.
TEST_F(StockInPosting, AStockInThatWaitedOnTheOrdersPrepaymentOffsetsOnlyTheRest)
{
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo) values (900, 'S1')"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Price, F_CurrencyID) "
            "values (900, '1', 'A1', 100, 120, 'RMB')"_s);
    execute(u"insert into T_FSuppPreMoney (F_ProviderNo, F_PurNo, F_CurrencyID, F_PreMoney) "
            "values ('S1', 900, 'RMB', 1000)"_s);
    execute(u"insert into T_FShouldPayh (F_AccNo, F_AccDate, F_PayDate, F_ProviderNo) "
            "values (20070301001, '2007-03-01', '2007-03-01', 'S1')"_s);
    clsWInStockh h;
    h.ItemINo = note;
    h.ItemIDate = qe::OleDate::fromDate(QDate(2007, 3, 15));
    clsWInStocki l = line(1, 5);
    l.PurNo = 900;
    qe::test::whileAnotherCommits(
        {u"select * from T_FSuppPreMoney where F_ProviderNo = 'S1' and F_PurNo = 900 "
         "for update"_s,
         u"insert into T_FShouldPayi (F_AccNo, F_ItemINo, F_PurNo, F_ItemNo, F_Qty, "
         "F_CurrencyID, F_Price, F_Value, F_PaySumPrice) "
         "values (20070301001, 777, 900, 'A1', 5, 'RMB', 120, 600, 600)"_s},
        [&] { posted([&] { posting.fileLine(StockInKind::Purchased, h, l); }); });
    EXPECT_DOUBLE_EQ(number(u"select F_PaySumPrice from T_FShouldPayi where F_ItemINo = %1"_s
                                .arg(qint64(note))),
                     400);
    EXPECT_DOUBLE_EQ(number(u"select sum(F_PaySumPrice) from T_FShouldPayi"_s), 1000);
}

// A line's unit cost: the order price less its discount, through a positive rate; or the
// bill's components, each at its highest cost at its own place (any place without one).
TEST_F(StockInPosting, UnitCostIsTheOrderPriceOrTheBillsComponents)
{
    qe::test::clearTables({"T_EBom", "T_EItem"});
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_Price, F_DisPerRow, F_Rate) "
            "values (900, '1', 'A1', 10, 5, 6.5), (901, '1', 'A1', 10, 5, 0)"_s);
    const struct {
        double purNo, cost;
    } purchases[] = {{900, 61.75}, {901, 9.5}, {902, 0}};
    for (const auto &c : purchases) {
        SCOPED_TRACE(c.purNo);
        EXPECT_NEAR(posting.purchaseCost(c.purNo, u"A1"_s), c.cost, 1e-9);
    }

    execute(u"insert into T_EItem (F_ItemNo, F_PlaceID) values ('CA', 'P1'), ('CB', ''), "
            "('CC', 'P9')"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_StockPrice) values "
            "('CA', 'P1', 1, 3), ('CA', 'P2', 1, 50), ('CB', 'P1', 1, 4), ('CB', 'P2', 1, 7), "
            "('CC', 'P1', 1, 20)"_s);
    execute(u"insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage, F_Waste) values "
            "('G1', 'CA', 2, 0.05), ('G1', 'CB', 1, 0), ('G1', 'CC', 4, 0)"_s);
    EXPECT_NEAR(posting.materialCost(u"G1"_s), 13.3, 1e-9);
    EXPECT_EQ(posting.materialCost(u"G2"_s), 0); // no bill
}

} // namespace
