#include "stores/warehouse/clsDataWItemi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBOutMakei;
using core::clsWItemi;
using qe::test::execute;
using stockstore::clsDataWItemi;
using namespace Qt::StringLiterals;

namespace {

// Open sources of every type and the pending-inspection notes that took from them.
class PendingInspectionSources : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_MMakePlanh", "T_BOutMakeh", "T_BOutMakei", "T_CPurh", "T_CPuri",
                               "T_WItemh", "T_WItemi", "T_WPurOuti", "t_witemchkouti"});
        // Work orders; type 3 is never a source.
        execute(u"insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_ItemNo, F_ProdQty, F_PrdType) "
                "values (20240101001, 2024010001, 'A', 100, 1), "
                "(20240101002, 2024010002, 'B', 50, 0), "
                "(20240101003, 2024010001, 'A', 70, 3)"_s);
        // Outsourcing orders: approved for P2, not approved, approved for another processor.
        execute(u"insert into T_BOutMakeh (F_OrderOutNo, F_ProviderNo, F_Approve) values "
                "(20240102001, 'P2', 'boss'), (20240102002, 'P2', ''), "
                "(20240102003, 'P3', 'boss')"_s);
        execute(u"insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, F_OrdoutQty, "
                "F_BkQty, F_Status) values "
                "(20240102001, 2024010001, 'A', 30, 2, 0), "
                "(20240102001, 2024010002, 'A', 40, 0, 0), "
                "(20240102001, 2024010003, 'C', 5, 0, 1), "
                "(20240102002, 2024010001, 'A', 9, 0, 0), "
                "(20240102003, 2024010001, 'A', 8, 0, 0)"_s);
        // Purchase orders of S1: open and approved, approved but received, not approved.
        execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) values "
                "(20240103001, 'S1', 2, 'boss'), (20240103002, 'S1', 1, 'boss'), "
                "(20240103003, 'S1', 2, '')"_s);
        execute(u"insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_BkQty, "
                "F_Status) values "
                "(20240103001, '1', 2024010001, 'A', 60, 1, 2), "
                "(20240103001, '2', 2024010002, 'A', 40, 0, 1), "
                "(20240103001, '3', 0, 'D', 10, 0, 2), "
                "(20240103002, '1', 0, 'A', 70, 0, 2), "
                "(20240103003, '1', 0, 'A', 80, 0, 2)"_s);
    }

    // A pending-inspection line of a note of the type.
    void waiting(qint64 note, qint16 type, const char *line)
    {
        execute(
            u"insert ignore into T_WItemh (F_WaitTestNo, F_QType) values (%1, %2)"_s.arg(note).arg(
                type));
        execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_WoNo, F_OrderOutNo, F_PurNo, "
                "F_ProdNo, F_ItemNo, F_WaitQty) values (%1, %2)"_s.arg(note)
                    .arg(QLatin1StringView(line)));
    }

    clsDataWItemi store;
    qe::test::MessageRecorder messages;
};

// A source filter as the picker fills it.
clsBOutMakei source(const QString &party, double number, const QString &item)
{
    clsBOutMakei e;
    e.CustNo = party;
    e.OrderOutNo = number;
    e.ItemNo = item;
    return e;
}

QStringList rows(const QList<clsBOutMakei> &list)
{
    QStringList out;
    for (const clsBOutMakei &e : list)
        out << u"%1/%2/%3/%4"_s.arg(qint64(e.OrderOutNo))
                   .arg(e.ItemNo)
                   .arg(qint64(e.ProdNo))
                   .arg(e.OrdoutQty);
    return out;
}

TEST_F(PendingInspectionSources, OpenSourceLinesOfEachType)
{
    struct Case {
        const char *name;
        qint16 type;
        clsBOutMakei filter;
        QString batch;
        qint16 expected;
        QStringList lines;
    };
    const Case cases[] = {
        {"work orders",
         1,
         source({}, 0, {}),
         {},
         1,
         {u"20240101001/A/2024010001/100"_s, u"20240101002/B/2024010002/50"_s}},
        {"work orders of a batch",
         1,
         source({}, 0, {}),
         u"10002"_s,
         1,
         {u"20240101002/B/2024010002/50"_s}},
        {"outsourcing lines",
         2,
         source(u"P2"_s, 0, u"A"_s),
         {},
         1,
         {u"20240102001/A/2024010001/32"_s, u"20240102001/A/2024010002/40"_s}},
        {"other processor", 2, source(u"P9"_s, 0, {}), {}, 2, {}},
        // One row per order and item, the batch ignored, lines of any status summed.
        {"purchase lines",
         3,
         source(u"S1"_s, 0, {}),
         u"nothing"_s,
         1,
         {u"20240103001/A/2024010001/101"_s, u"20240103001/D/0/10"_s}},
        {"purchase number",
         3,
         source(u"S1"_s, 3001, {}),
         {},
         1,
         {u"20240103001/A/2024010001/101"_s, u"20240103001/D/0/10"_s}},
        {"item, a typed _ as one character",
         3,
         source(u"S1"_s, 0, u"_"_s),
         {},
         1,
         {u"20240103001/A/2024010001/101"_s, u"20240103001/D/0/10"_s}},
        {"item, two typed _ need two characters", 3, source(u"S1"_s, 0, u"__"_s), {}, 2, {}},
        {"other type", 4, source(u"S1"_s, 0, {}), {}, 0, {}},
    };
    for (const Case &c : cases) {
        QList<clsBOutMakei> list{clsBOutMakei()};
        clsBOutMakei filter = c.filter;
        qint16 type = c.type;
        QString batch = c.batch;
        EXPECT_EQ(store.QueryOrderNo(filter, list, type, batch), c.expected) << c.name;
        EXPECT_EQ(rows(list.mid(1)), c.lines) << c.name;
        // The first record, the caller's, stays.
        EXPECT_EQ(list[0].OrderOutNo, 0.0) << c.name;
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PendingInspectionSources, OrderedQuantityOfOneSourceLine)
{
    struct Case {
        const char *name;
        double type;
        clsBOutMakei line;
        QString item;
        qint16 expected;
        double quantity;
    };
    const Case cases[] = {
        {"work order", 1, source({}, 20240101001, {}), u"A"_s, 1, 100},
        {"work order of type 3", 1, source({}, 20240101003, {}), u"A"_s, 2, -1},
        {"first outsourcing line", 2, source(u"P2"_s, 20240102001, {}), u"A"_s, 1, 30},
        {"not approved", 2, source(u"P2"_s, 20240102002, {}), u"A"_s, 2, -1},
        {"other processor", 2, source(u"P2"_s, 20240102003, {}), u"A"_s, 2, -1},
        {"open purchase lines summed", 3, source(u"S1"_s, 20240103001, {}), u"A"_s, 1, 60},
        {"received order", 3, source(u"S1"_s, 20240103002, {}), u"A"_s, 2, -1},
        {"other type", 4, source(u"S1"_s, 20240103001, {}), u"A"_s, 0, -1},
    };
    for (const Case &c : cases) {
        clsBOutMakei line = c.line;
        line.OrdoutQty = -1;
        double type = c.type;
        QString item = c.item;
        EXPECT_EQ(store.QueryOrderQty(line, type, item), c.expected) << c.name;
        EXPECT_EQ(line.OrdoutQty, c.quantity) << c.name;
    }
    // Two open lines of the item on one order.
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Status) "
            "values (20240103001, '4', 'A', 5, 2)"_s);
    clsBOutMakei line = source(u"S1"_s, 20240103001, {});
    double type = 3;
    QString item = u"A"_s;
    EXPECT_EQ(store.QueryOrderQty(line, type, item), 1);
    EXPECT_EQ(line.OrdoutQty, 65.0);
}

TEST_F(PendingInspectionSources, OpenPurchaseItemNotYetTaken)
{
    const auto ask = [&](const QString &supplier, const QString &item) {
        clsBOutMakei e = source(supplier, 0, item);
        const qint16 result = store.QueryOrderItemNo(e);
        EXPECT_EQ(e.ItemNo, item);
        return result;
    };
    EXPECT_EQ(ask(u"S1"_s, u"A"_s), 1);
    EXPECT_EQ(ask(u"S1"_s, u"Z"_s), 2);
    EXPECT_EQ(ask(u"S9"_s, u"A"_s), 2);

    // A self-made note takes nothing from purchases.
    waiting(20240105001, 1, "'1', 0, 0, 20240103001, 0, 'A', 1");
    EXPECT_EQ(ask(u"S1"_s, u"A"_s), 1);
    // The open order taken for another item: the item itself was never taken.
    waiting(20240105002, 3, "'1', 0, 0, 20240103001, 0, 'D', 1");
    EXPECT_EQ(ask(u"S1"_s, u"A"_s), 1);
    // The item taken from another order: the open order was never taken.
    execute(u"delete from T_WItemi where F_WaitTestNo = 20240105002"_s);
    waiting(20240105002, 3, "'1', 0, 0, 20240103002, 0, 'A', 1");
    EXPECT_EQ(ask(u"S1"_s, u"A"_s), 1);
    // Both taken.
    waiting(20240105002, 3, "'2', 0, 0, 20240103001, 0, 'D', 1");
    EXPECT_EQ(ask(u"S1"_s, u"A"_s), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PendingInspectionSources, WaitingAndReturnedSums)
{
    // Columns: line, work order, outsourcing order, purchase order, batch, item, quantity.
    waiting(20240105001, 1, "'1', 20240101001, 0, 0, 2024010001, 'A', 10");
    waiting(20240105001, 1, "'2', 20240101001, 0, 0, 2024010001, 'A', 5");
    waiting(20240105002, 2, "'1', 0, 20240101001, 0, 2024010001, 'A', 7");
    waiting(20240105003, 3, "'1', 0, 0, 20240103001, 0, 'A', 3");
    waiting(20240105004, 1, "'1', 20240101001, 0, 20240103001, 2024010001, 'A', 4");
    execute(u"insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_BackQty) values "
            "(1, '1', 20240103001, 'A', 2), (1, '2', 20240103001, 'A', 1.5)"_s);
    execute(u"insert into t_witemchkouti (F_ItemONo, F_No, F_OrderOutNo, F_ProdNo, F_ItemNo, "
            "F_OutQty) values (1, '1', 20240101001, 2024010001, 'A', 6)"_s);

    clsWItemi keys;
    keys.WoNo = 20240101001;
    keys.OrderOutNo = 20240101001;
    keys.PurNo = 20240103001;
    keys.ProdNo = 2024010001;
    keys.ItemNo = u"A"_s;

    struct Case {
        const char *name;
        qint16 (clsDataWItemi::*sum)(clsWItemi &);
        double clsWItemi::*into;
        double expected;
    };
    const Case cases[] = {
        {"self-made notes only", &clsDataWItemi::getWItemWaitQtySum2, &clsWItemi::WaitQty, 19},
        {"outsourced notes only", &clsDataWItemi::getWItemWaitQtySum1, &clsWItemi::WaitQty, 7},
        {"notes of any type", &clsDataWItemi::getWItemWaitQtySum, &clsWItemi::WaitQty, 7},
        {"returned to the supplier", &clsDataWItemi::QueryBackCpur, &clsWItemi::BadQtySum, 3.5},
        {"returned to the producer", &clsDataWItemi::QueryBackChkout, &clsWItemi::BadQtySum, 6},
    };
    for (const Case &c : cases) {
        clsWItemi e = keys;
        e.*c.into = -1;
        EXPECT_EQ((store.*c.sum)(e), 1) << c.name;
        EXPECT_EQ(e.*c.into, c.expected) << c.name;

        clsWItemi none = keys;
        none.ItemNo = u"Z"_s;
        none.*c.into = -1;
        EXPECT_EQ((store.*c.sum)(none), 1) << c.name;
        EXPECT_EQ(none.*c.into, 0.0) << c.name;
    }

    // The stock-in query's sum: purchase order first, then work order, then outsourcing order.
    EXPECT_EQ(store.QuerySumWaitQtyByCPur(keys), 7.0);
    clsWItemi byWorkOrder = keys;
    byWorkOrder.PurNo = 0;
    EXPECT_EQ(store.QuerySumWaitQtyByCPur(byWorkOrder), 19.0);
    clsWItemi byOutsourcing = byWorkOrder;
    byOutsourcing.WoNo = 0;
    EXPECT_EQ(store.QuerySumWaitQtyByCPur(byOutsourcing), 7.0);
    byOutsourcing.ItemNo = u"Z"_s;
    EXPECT_EQ(store.QuerySumWaitQtyByCPur(byOutsourcing), 0.0);
    EXPECT_TRUE(messages.messages().isEmpty());

    clsWItemi noSource;
    noSource.ItemNo = u"A"_s;
    EXPECT_EQ(store.QuerySumWaitQtyByCPur(noSource), -1.0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, u"错误提示"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
}

TEST_F(PendingInspectionSources, FailuresShowTheStopMessageAndAnswerZero)
{
    execute(u"rename table T_WItemi to T_WItemi_away"_s);
    clsWItemi keys;
    keys.PurNo = 1;
    clsBOutMakei e = source(u"S1"_s, 0, u"A"_s);
    EXPECT_EQ(store.getWItemWaitQtySum(keys), 0);
    EXPECT_EQ(store.QueryOrderItemNo(e), 0);
    EXPECT_EQ(store.QuerySumWaitQtyByCPur(keys), -1.0);
    execute(u"rename table T_WItemi_away to T_WItemi"_s);
    execute(u"rename table T_CPuri to T_CPuri_away"_s);
    QList<clsBOutMakei> list;
    qint16 type = 3;
    QString batch;
    EXPECT_EQ(store.QueryOrderNo(e, list, type, batch), 0);
    double three = 3;
    QString item = u"A"_s;
    EXPECT_EQ(store.QueryOrderQty(e, three, item), 0);
    execute(u"rename table T_CPuri_away to T_CPuri"_s);
    ASSERT_EQ(messages.messages().size(), 5);
    for (const auto &m : messages.messages()) {
        EXPECT_EQ(m.title, u"错误提示"_s);
        EXPECT_EQ(m.icon, qe::ui::Icon::Critical);
    }
}

} // namespace
