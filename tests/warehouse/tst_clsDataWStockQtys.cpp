/*
 * Checks how earmarking an item's stock for a ProdNo moves its free stock. AddRecord writes both
 * the earmark in T_WStockQtys and the free stock in T_WStockQtyh, and the tests read the two
 * tables directly afterwards, while UpdateRecord changes just the earmark. Success is 1 for
 * AddRecord but 0 for UpdateRecord, so the codes cannot be read alike.
 */
#include "stores/warehouse/clsDataWStockQtys.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsWStockQtys;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWStockQtys;
using namespace Qt::StringLiterals;

namespace {

// Too large for 32 bits, but a double holds it exactly, so it can match as a key. The query in
// earmarked repeats it as a literal and must change with it.
const double batch = 20240101001.0;

clsWStockQtys earmark(double qty, double prodNo = batch)
{
    clsWStockQtys e;
    e.ItemNo = u"I1"_s;
    e.ProdNo = prodNo;
    e.ReduceQty = qty;
    return e;
}

QVariant freeStock()
{
    return scalar(u"select F_NoPoStockQty from T_WStockQtyh where F_ItemNo = 'I1'"_s);
}

QVariant earmarked()
{
    return scalar(u"select F_ReduceQty from T_WStockQtys where F_ItemNo = 'I1' "
                  "and F_ProdNo = 20240101001"_s);
}

class Earmarks : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_WStockQtyh", "T_WStockQtys"}); }

    clsDataWStockQtys store;
    qe::test::MessageRecorder messages;
};

TEST_F(Earmarks, EarmarksMoveFreeStock)
{
    struct Step {
        const char *what;
        double earmark;
        double freeAfter;
    };
    // The old earmark returns to free stock and the new one is taken, stopping at 0: 100 - 30 =
    // 70, 70 + 30 - 50 = 50, 50 + 50 - 20 = 80. From 10, an earmark of 30 leaves 0, and lowering
    // it to 0 gives back the full 30. A missing stock row counts as 0, so -5 yields 5.
    struct Case {
        const char *what;
        const char *freeBefore; // nullptr: no stock row
        std::vector<Step> steps;
    } const cases[] = {
        {"within free stock", "100", {{"new", 30, 70}, {"raised", 50, 50}, {"lowered", 20, 80}}},
        {"beyond free stock", "10", {{"new empties it", 30, 0}, {"lowered to 0", 0, 30}}},
        {"no stock row", nullptr, {{"new", 30, 0}}},
        {"no stock row, negative", nullptr, {{"new", -5, 5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Reset once per case, not per step: each step builds on the earmark and free stock left
        // by the one before.
        SetUp();
        if (c.freeBefore)
            execute(u"insert into T_WStockQtyh values ('I1', 0, %1, 0)"_s.arg(
                QLatin1StringView(c.freeBefore)));
        for (const Step &s : c.steps) {
            SCOPED_TRACE(s.what);
            clsWStockQtys e = earmark(s.earmark);
            EXPECT_EQ(store.AddRecord(e), 1);
            EXPECT_DOUBLE_EQ(freeStock().toDouble(), s.freeAfter);
            EXPECT_DOUBLE_EQ(earmarked().toDouble(), s.earmark);
        }
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Earmarks, ChangedEarmarkWithoutStockRowStartsEmpty)
{
    // The earmark drops from 30 to 10 with no stock row present. The row made then starts at 0;
    // the difference of 20 is not credited.
    execute(u"insert into T_WStockQtys values ('I1', 20240101001, 30)"_s);
    clsWStockQtys e = earmark(10);
    EXPECT_EQ(store.AddRecord(e), 1);
    EXPECT_DOUBLE_EQ(freeStock().toDouble(), 0);
    EXPECT_DOUBLE_EQ(earmarked().toDouble(), 10);
}

TEST_F(Earmarks, FailedAddLeavesFreeStock)
{
    // The earmark's own write fails after the free stock was written.
    execute(u"create trigger refuse_earmark before insert on T_WStockQtys for each row "
            "if new.F_ItemNo = 'REFUSED' then signal sqlstate '45000' set message_text = "
            "'refused'; end if"_s);
    execute(u"insert into T_WStockQtyh values ('REFUSED', 0, 100, 0)"_s);
    clsWStockQtys e = earmark(30);
    e.ItemNo = u"REFUSED"_s;
    // Free stock would read 70 if the first write had survived; 100 shows that it was undone
    // together with the refused earmark.
    EXPECT_EQ(store.AddRecord(e), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"refused"_s);
    EXPECT_EQ(
        scalar(u"select F_NoPoStockQty from T_WStockQtyh where F_ItemNo = 'REFUSED'"_s).toDouble(),
        100);
    // The trigger belongs to the table and outlives the clearing of its rows, so it is dropped
    // explicitly.
    execute(u"drop trigger refuse_earmark"_s);
}

TEST_F(Earmarks, UpdateAndList)
{
    execute(u"insert into T_WStockQtyh values ('I1', 0, 100, 0)"_s);
    execute(u"insert into T_WStockQtys values ('I1', 20240101001, 30), ('I1', 20240101002, 5), "
            "('I2', 20240101001, 1)"_s);
    clsWStockQtys e = earmark(12);
    // 0 is success here. Free stock stays at 100, where AddRecord would have made it 100 + 30 - 12
    // = 118.
    EXPECT_EQ(store.UpdateRecord(e), 0);
    EXPECT_DOUBLE_EQ(earmarked().toDouble(), 12);
    EXPECT_DOUBLE_EQ(freeStock().toDouble(), 100);
    EXPECT_TRUE(messages.messages().isEmpty());
    clsWStockQtys missing = earmark(1, 20240101009.0);
    // A missing earmark is reported with a message and not inserted, so the count stays at 3.
    EXPECT_EQ(store.UpdateRecord(missing), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_EQ(scalar(u"select count(*) from T_WStockQtys"_s).toInt(), 3);

    QList<clsWStockQtys> list{earmark(99)};
    EXPECT_EQ(store.GetAllRecordByItemNo(list, u"I9"_s), 0);
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(store.GetAllRecordByItemNo(list, u"I1"_s), 1);
    ASSERT_EQ(list.size(), 3);
    // Adding the two numbers checks both rows without relying on their order.
    EXPECT_EQ(list[1].ProdNo + list[2].ProdNo, 20240101001.0 + 20240101002.0);
}

TEST_F(Earmarks, ErrorsShowTheirOperationsForm)
{
    clsWStockQtys e = earmark(1);
    QList<clsWStockQtys> list;
    // The three calls share one rename and show one message each, so their order must match that
    // of forms below.
    execute(u"rename table T_WStockQtys to w_away"_s);
    const qint16 updated = store.UpdateRecord(e);
    const qint16 listed = store.GetAllRecordByItemNo(list, u"I1"_s);
    const qint16 added = store.AddRecord(e);
    execute(u"rename table w_away to T_WStockQtys"_s);
    EXPECT_EQ(updated, 2);
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(added, 0);
    ASSERT_EQ(messages.messages().size(), 3);
    const QList<QPair<QString, qe::ui::Icon>> forms{{u"Quennick软件"_s, qe::ui::Icon::Information},
                                                    {u"错误提示"_s, qe::ui::Icon::Critical},
                                                    {u"Quennick软件"_s, qe::ui::Icon::Information}};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(messages.messages()[n].title, forms[n].first);
        EXPECT_EQ(messages.messages()[n].icon, forms[n].second);
    }
}

} // namespace
