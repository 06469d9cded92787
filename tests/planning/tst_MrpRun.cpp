#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "stores/planning/clsDataPMrph.h"
#include "stores/planning/clsDataPMrpi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsEBom;
using core::clsPMrph;
using planstore::clsDataPMrph;
using planstore::clsDataPMrpi;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 batchNo = 2013080001;

class MrpRun : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Purchase lines carried over from older data may have no status.
        execute(u"alter table T_CPuri modify F_Status smallint null"_s);
    }
    // The worked batch: product P (count 100, spare 5; 30 not tied to a batch, safety 10) with
    // children C1 to C3, and C1 with a child of its own that the run must not explode.
    void SetUp() override
    {
        qe::test::clearTables({"T_POrderChk", "T_BOrderi", "T_WStockQtyh", "T_WStockQtys",
                               "T_CPuri", "T_CPurh", "T_EBom", "T_EBOMCheck", "T_PMrph",
                               "T_PMrpi"});
        execute(
            u"insert into T_POrderChk (F_ProdNo, F_OrderCount, F_Way) values (%1, 100, '自制加工')"_s
                .arg(batchNo));
        execute(
            u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_BkQty) values (1, '1', %1, 5)"_s
                .arg(batchNo));
        execute(u"insert into T_WStockQtyh (F_ItemNo, F_SafeQty, F_NoPoStockQty) values "
                "('P', 10, 30), ('C1', 20, 100), ('C2', 0, 200), ('C3', 0, 40)"_s);
        execute(u"insert into T_CPurh (F_PurNo, F_Status) values (1, 0), (2, 3)"_s);
        execute(
            u"insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_Status) values "
            "(1, '1', %1, 'C1', 50, 0), (1, '2', 2013080002, 'C1', 70, 0), "
            "(2, '1', %1, 'C1', 30, 0), (1, '3', %1, 'C1', 40, null), "
            "(1, '4', %1, 'C1', 25, 3), (1, '5', %1, 'C3', 100, 1)"_s.arg(batchNo));
        execute(u"insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage, F_Waste, F_LeadDay) values "
                "('P', 'C1', 2, 0.25, 7), ('P', 'C2', 1, 0, 3), ('P', 'C3', 1, 0, 1), "
                "('C1', 'G1', 4, 0, 2)"_s);
        execute(
            u"insert into T_EBOMCheck (F_GoodsNo, F_Approve) values ('P', 'eng'), ('C1', 'eng')"_s);
    }

    QList<clsEBom> children()
    {
        QList<clsEBom> bom;
        EXPECT_EQ(lines.QueryItemNo(bom, u"P"_s, u"1"_s), 1);
        return bom;
    }
    static clsPMrph product()
    {
        clsPMrph e;
        e.ProdNo = batchNo;
        e.ItemNo = u"P"_s;
        return e;
    }
    // Each item as "line request/reservation/stock not tied to a batch".
    static QString figures()
    {
        return scalar(
                   u"select group_concat(concat_ws('/', h.F_ItemNo, ifnull(i.F_RequestQty, '-'), "
                   "ifnull(s.F_ReduceQty, '-'), h.F_NoPoStockQty) order by h.F_ItemNo) "
                   "from T_WStockQtyh h left join T_PMrpi i on i.F_ItemNo = h.F_ItemNo "
                   "left join T_WStockQtys s on s.F_ItemNo = h.F_ItemNo"_s)
            .toString();
    }

    clsDataPMrph headers;
    clsDataPMrpi lines;
    qe::test::MessageRecorder messages;
};

TEST_F(MrpRun, NetsTheFirstLevelAgainstStockAndThisBatchsOpenPurchases)
{
    QList<clsEBom> bom = children();
    clsPMrph e = product();
    ASSERT_EQ(headers.AddRecord1(e, bom), 1);
    EXPECT_EQ((QList<double>{e.OrderQty, e.SafeQty, e.NeedQty, e.PlanPurQty}),
              (QList<double>{105, 10, 85, 0}));
    EXPECT_EQ(scalar(u"select concat_ws('/', F_OrderQty, F_SafeQty, F_NeedQty, F_PlanPurQty, "
                     "F_Status) from T_PMrph"_s)
                  .toString(),
              u"105/10/85/0/1"_s);
    EXPECT_EQ(figures(), u"C1/82.5/80/20,C2/0/85/115,C3/0/0/40,P/-/20/10"_s);
    EXPECT_EQ(scalar(u"select group_concat(concat_ws('/', F_ItemNo, F_SafeQty, F_LeadTime, "
                     "F_Status) order by F_ItemNo) from T_PMrpi"_s)
                  .toString(),
              u"C1/20/7/1,C2/0/3/1,C3/0/1/1"_s);

    // A second run of the batch is refused and changes nothing.
    clsPMrph again = product();
    EXPECT_EQ(headers.AddRecord1(again, bom), 0);
    EXPECT_EQ(figures(), u"C1/82.5/80/20,C2/0/85/115,C3/0/0/40,P/-/20/10"_s);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(MrpRun, ADirectPurchasePlansTheWholeNeedAndTakesNoMaterial)
{
    execute(u"update T_POrderChk set F_Way = '直接采购'"_s);
    QList<clsEBom> bom = children();
    clsPMrph e = product();
    ASSERT_EQ(headers.AddRecord1(e, bom), 1);
    EXPECT_EQ(e.PlanPurQty, 85);
    EXPECT_EQ(figures(), u"C1/0/0/100,C2/0/0/200,C3/0/0/40,P/-/20/10"_s);

    // Without children the header and the product's reservation are written; the answer is 0.
    execute(u"insert into T_POrderChk (F_ProdNo, F_OrderCount) values (2013080002, 4)"_s);
    clsPMrph bare = product();
    bare.ProdNo = 2013080002;
    QList<clsEBom> none;
    EXPECT_EQ(headers.AddRecord1(bare, none), 0);
    // P's free stock is gone to the first batch, so this one reserves 0 and needs all 4.
    EXPECT_EQ(scalar(u"select concat_ws('/', h.F_NeedQty, s.F_ReduceQty) from T_PMrph h join "
                     "T_WStockQtys s on s.F_ProdNo = h.F_ProdNo where h.F_ProdNo = 2013080002"_s)
                  .toString(),
              u"4/0"_s);
}

TEST_F(MrpRun, APartListedTwiceIsNettedOnceOnItsWholeRequirement)
{
    QList<clsEBom> bom = children();
    bom.append(bom[1]); // C2 once more
    clsPMrph e = product();
    ASSERT_EQ(headers.AddRecord1(e, bom), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_Dosage, F_RequestQty) from T_PMrpi "
                     "where F_ItemNo = 'C2'"_s)
                  .toString(),
              u"2/0"_s);
    EXPECT_EQ(scalar(u"select F_ReduceQty from T_WStockQtys where F_ItemNo = 'C2'"_s).toInt(), 170);
    EXPECT_EQ(scalar(u"select F_NoPoStockQty from T_WStockQtyh where F_ItemNo = 'C2'"_s).toInt(),
              30);
}

// A part listed again in other letters, small, full-width or with a trailing full-width blank,
// is the same part to the database and nets as one line, as a part listed twice alike does.
TEST_F(MrpRun, APartListedAgainInOtherLettersIsNettedAsOne)
{
    for (const QString &spelling : {u"c2 "_s, u"Ｃ２"_s, u"C2\u3000"_s}) {
        SCOPED_TRACE(qPrintable(spelling));
        SetUp();
        QList<clsEBom> bom = children();
        bom.append(bom[1]);
        bom.last().PartNo = spelling;
        clsPMrph e = product();
        ASSERT_EQ(headers.AddRecord1(e, bom), 1);
        EXPECT_EQ(scalar(u"select group_concat(concat_ws('/', F_ItemNo, F_Dosage, F_RequestQty) "
                         "order by F_ItemNo) from T_PMrpi"_s)
                      .toString(),
                  u"C1/2/82.5,C2/2/0,C3/1/0"_s);
        EXPECT_EQ(scalar(u"select F_ReduceQty from T_WStockQtys where F_ItemNo = 'C2'"_s).toInt(),
                  170);
    }
}

// A line keeps the waste rate its bill holds, to the last bit; only a part listed at two rates
// gets the one rate that gives its summed dosage the same requirement.
TEST_F(MrpRun, ALineStoresTheBillsWasteRateAsItIs)
{
    struct Case {
        const char *name;
        QList<std::pair<double, double>> listings; // dosage and waste of each listing of C2
        double waste;
        bool exact; // the bill's own figure, not a worked-out one
        double request;
    };
    // C2 has 200 free; the product's net need is 85.
    const QList<Case> cases = {
        {"listed once", {{1, 0.02}}, 0.02, true, 0},
        {"listed twice at one rate", {{1, 0.02}, {3, 0.02}}, 0.02, true, 146.8},
        {"listed at two rates", {{1, 0.1}, {1, 0.3}}, 0.2, false, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        execute(u"delete from T_EBom where F_GoodsNo = 'P' and F_PartNo = 'C2'"_s);
        QList<clsEBom> bom = children();
        for (const auto &[dosage, waste] : c.listings) {
            clsEBom b;
            b.PartNo = u"C2"_s;
            b.Dosage = dosage;
            b.Waste = waste;
            bom.append(b);
        }
        clsPMrph e = product();
        ASSERT_EQ(headers.AddRecord1(e, bom), 1);
        const double stored =
            scalar(u"select F_Waste from T_PMrpi where F_ItemNo = 'C2'"_s).toDouble();
        if (c.exact)
            EXPECT_EQ(stored, c.waste);
        else
            EXPECT_NEAR(stored, c.waste, 1e-12);
        EXPECT_NEAR(scalar(u"select F_RequestQty from T_PMrpi where F_ItemNo = 'C2'"_s).toDouble(),
                    c.request, 1e-9);
    }
}

// A line's requirement is the part of the product that is made, times the dosage, times one
// plus the waste rate, to the last bit: the figure a refresh of the plan gives the same line.
TEST_F(MrpRun, ALinesRequirementIsTheMadePartTimesDosageTimesOnePlusWaste)
{
    // C2 has 200 free and nothing on order; the product's net need is 85.
    const struct {
        double dosage;
        double waste;
        double request; // 85 x dosage x (1 + waste) - 200
    } cases[] = {{5, 0.02, 233.5}, {5, 0.03, 237.75}, {3, 0.05, 67.75}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dosage);
        SCOPED_TRACE(c.waste);
        SetUp();
        execute(u"delete from T_EBom where F_GoodsNo = 'P' and F_PartNo = 'C2'"_s);
        QList<clsEBom> bom = children();
        clsEBom b;
        b.PartNo = u"C2"_s;
        b.Dosage = c.dosage;
        b.Waste = c.waste;
        bom.append(b);
        clsPMrph e = product();
        ASSERT_EQ(headers.AddRecord1(e, bom), 1);
        EXPECT_EQ(scalar(u"select F_RequestQty from T_PMrpi where F_ItemNo = 'C2'"_s).toDouble(),
                  c.request);
    }
}

TEST_F(MrpRun, AFailedRunLeavesNothingAndCanRunAgain)
{
    QList<clsEBom> bom = children();
    QList<clsEBom> broken = bom;
    broken[0].PartNo = QString(60, u'x'); // too long for a line
    clsPMrph e = product();
    EXPECT_EQ(headers.AddRecord1(e, broken), 0);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(scalar(u"select count(*) from T_PMrph"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"select count(*) from T_WStockQtys"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"select F_NoPoStockQty from T_WStockQtyh where F_ItemNo = 'P'"_s).toInt(),
              30);
    EXPECT_EQ(headers.AddRecord1(e, bom), 1);
}

// A booking reserves the whole quantity and moves the item's stock not tied to a batch by the
// difference to what the pair held before, never below 0; a release gives the whole back.
TEST_F(MrpRun, ABookingReservesTheWholeQuantityAndFloorsTheStockAtZero)
{
    const struct {
        const char *name;
        const char *before; // run first, on the worked batch's stock
        const char *item;
        double quantity;
        const char *booked;  // stock not tied to a batch/reservation afterwards
        double afterRelease; // stock not tied to a batch once the reservation is released
    } cases[] = {
        {"20 from 30 leaves 10", "", "P", 20, "10/20", 30},
        {"rebooking 50 with 40 moves the 30 more",
         "insert into T_WStockQtys (F_ItemNo, F_ProdNo, F_ReduceQty) values ('C3', 2013080001, 20)",
         "C3", 50, "10/50", 60},
        {"more than there is empties it and keeps the whole", "", "C3", 50, "0/50", 50},
        {"a smaller rebooking gives the difference back",
         "insert into T_WStockQtys (F_ItemNo, F_ProdNo, F_ReduceQty) values ('C3', 2013080001, 60)",
         "C3", 25, "75/25", 100},
        {"an item without totals gets a row at 0", "", "NEW", 20, "0/20", 20},
        {"a negative stock is floored at 0 by a booking of 0",
         "update T_WStockQtyh set F_NoPoStockQty = -5 where F_ItemNo = 'C2'", "C2", 0, "0/0", 0},
        {"a rebooking that takes more than there is empties it",
         "insert into T_WStockQtys (F_ItemNo, F_ProdNo, F_ReduceQty) values ('C3', 2013080001, 10)",
         "C3", 80, "0/80", 80},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (*c.before)
            execute(QString::fromUtf8(c.before));
        core::clsWStockQtys r;
        r.ProdNo = batchNo;
        r.ItemNo = QString::fromUtf8(c.item);
        r.ReduceQty = c.quantity;
        ASSERT_EQ(headers.BookReservation(r), 1);
        const QString totals =
            u"select h.F_NoPoStockQty from T_WStockQtyh h where h.F_ItemNo = '%1'"_s.arg(r.ItemNo);
        EXPECT_EQ(scalar(u"select concat_ws('/', (%1), s.F_ReduceQty) from T_WStockQtys s "
                         "where s.F_ItemNo = '%2'"_s.arg(totals, r.ItemNo))
                      .toString(),
                  QString::fromUtf8(c.booked));
        EXPECT_EQ(lines.ReleaseReservation(batchNo, r.ItemNo), 1);
        EXPECT_EQ(lines.ReleaseReservation(batchNo, r.ItemNo), 0);
        EXPECT_EQ(scalar(totals).toDouble(), c.afterRelease);
        EXPECT_EQ(scalar(u"select count(*) from T_WStockQtys"_s).toInt(), 0);
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The run's bookings floor a negative stock not tied to a batch at 0 and give an item without
// totals a row at 0, as a single booking does.
TEST_F(MrpRun, TheRunsBookingsFloorTheStockAtZero)
{
    execute(u"update T_WStockQtyh set F_NoPoStockQty = -5 where F_ItemNo in ('P', 'C3')"_s);
    execute(u"delete from T_WStockQtyh where F_ItemNo = 'C2'"_s);
    QList<clsEBom> bom = children();
    clsPMrph e = product();
    ASSERT_EQ(headers.AddRecord1(e, bom), 1);
    // P takes nothing and needs all 105: C1 needs 262.5 gross, C2 and C3 105 each.
    EXPECT_EQ(figures(), u"C1/132.5/80/20,C2/105/0/0,C3/5/0/0,P/-/0/0"_s);
}

TEST_F(MrpRun, DeletingTheLinesGivesTheirReservationsBackAndKeepsTheProducts)
{
    QList<clsEBom> bom = children();
    clsPMrph e = product();
    ASSERT_EQ(headers.AddRecord1(e, bom), 1);
    EXPECT_EQ(lines.DeleteAllPMrpiRecord(batchNo), 1);
    EXPECT_EQ(figures(), u"C1/-/-/100,C2/-/-/200,C3/-/-/40,P/-/20/10"_s);
    EXPECT_EQ(lines.DeleteAllPMrpiRecord(batchNo), 0);
    // Inside a caller's transaction nothing to give back ends nothing: what the caller wrote
    // stays.
    const struct {
        const char *name;
        std::function<qint16()> none;
    } nothing[] = {
        {"a batch without lines", [&] { return lines.DeleteAllPMrpiRecord(batchNo); }},
        {"a pair without a reservation",
         [&] { return lines.ReleaseReservation(batchNo, u"C1"_s); }},
    };
    for (const auto &c : nothing) {
        SCOPED_TRACE(c.name);
        execute(u"delete from T_WStockQtys where F_ItemNo = 'C2'"_s);
        core::clsWStockQtys r;
        r.ProdNo = batchNo;
        r.ItemNo = u"C2"_s;
        r.ReduceQty = 5;
        qint16 inner = -1;
        EXPECT_EQ(qe::db::atomically(qe::db::Trap::error(), 0,
                                     [&]() -> qint16 {
                                         inner = c.none();
                                         return headers.BookReservation(r);
                                     }),
                  1);
        EXPECT_EQ(inner, 0);
        EXPECT_EQ(scalar(u"select F_ReduceQty from T_WStockQtys where F_ItemNo = 'C2'"_s).toInt(),
                  5);
    }
    execute(u"delete from T_WStockQtys where F_ItemNo = 'C2'"_s);
    execute(u"update T_WStockQtyh set F_NoPoStockQty = 200 where F_ItemNo = 'C2'"_s);

    double c1 = 0, a = 0, p = 0, m = 0, k = 0, s = 0, sq = 0, at = 0, bn = 0, ati = 0;
    ASSERT_EQ(headers.AccountData(e, c1, a, p, m, k, s, sq, at, bn, ati), 1);
    EXPECT_EQ((QList<double>{p, a, at, m, k, bn}), (QList<double>{105, 0, 20, 85, 0, 10}));
}

} // namespace
