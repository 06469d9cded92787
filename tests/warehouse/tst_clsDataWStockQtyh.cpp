/*
 * Runs the item-level stock store against a test database and checks result codes, the rows left
 * behind and the messages shown. Tests seed rows with raw SQL, call the store and mostly read back
 * through the raw query in rowOf, so a store read cannot hide a wrong store write. Where a result
 * is checked, 1 stands for done or found, 0 for nothing found and 2 for a database error. The
 * recorder gathers messages over a whole test, so checks on it depend on the order of the calls.
 */
#include "stores/warehouse/clsDataWStockQtyh.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsWStockQtyh;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWStockQtyh;
using namespace Qt::StringLiterals;

namespace {

// "safe,free,requisitioned" of the item's row; empty when there is none.
QString rowOf(const QString &itemNo)
{
    // A missing row gives an invalid value whose string is null. QString treats null and empty as
    // equal, so a case can expect "" for no row.
    return scalar(u"select concat_ws(',', F_SafeQty, F_NoPoStockQty, F_ReqQty) from T_WStockQtyh "
                  "where F_ItemNo = '%1'"_s.arg(itemNo))
        .toString();
}

QStringList itemsOf(const QList<clsWStockQtyh> &list)
{
    QStringList items;
    for (const clsWStockQtyh &e : list)
        items << e.ItemNo;
    items.sort();
    return items;
}

class ItemStock : public ::testing::Test {
protected:
    // ReturnMoves also calls this between its cases. It empties neither the recorder nor
    // T_WStockQtyi, which the repair test clears itself.
    void SetUp() override { qe::test::clearTables({"T_WStockQtyh", "T_EItem"}); }

    clsDataWStockQtyh store;
    qe::test::MessageRecorder messages;
};

TEST_F(ItemStock, ShortageLists)
{
    // At six decimals 9.9999996 becomes 10 and is no shortage for GetNeedPurItem, while 9.999999
    // stays below 10. LOW also has 50 requisitioned.
    execute(u"insert into T_WStockQtyh values ('LOW', 10, 9.9999999, 50), "
            "('ROUNDED', 10, 9.9999996, 0), ('SHORT', 10, 9.999999, 0), ('ZERO', 0, 0, 0), "
            "('FULL', 5, 8, 0)"_s);
    execute(u"insert into T_EItem (F_ItemNo, F_Type) values ('LOW', '原料'), ('SHORT', '成品')"_s);

    QList<clsWStockQtyh> all;
    // This argument selects regardless of type: ROUNDED is listed although it has no T_EItem row.
    // The comparison is not rounded here, so 9.9999996 counts as below 10, while ZERO with 0
    // against 0 does not.
    EXPECT_EQ(store.GetAllItemLowWarn(all, u"低于安全库存物料"_s), 1);
    EXPECT_EQ(itemsOf(all), (QStringList{u"LOW"_s, u"ROUNDED"_s, u"SHORT"_s}));
    QList<clsWStockQtyh> typed;
    EXPECT_EQ(store.GetAllItemLowWarn(typed, u"原料"_s), 1);
    EXPECT_EQ(itemsOf(typed), QStringList{u"LOW"_s});
    ASSERT_EQ(typed.size(), 1);
    EXPECT_DOUBLE_EQ(typed[0].ReqQty, 50);
    QList<clsWStockQtyh> none;
    EXPECT_EQ(store.GetAllItemLowWarn(none, u"半成品"_s), 0);
    QList<clsWStockQtyh> need;
    EXPECT_EQ(store.GetNeedPurItem(need), 1);
    EXPECT_EQ(itemsOf(need), QStringList{u"SHORT"_s});
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ItemStock, ReturnMoves)
{
    // With BackQty 5 and qty 2 the part above the order is 3. Add moves it from free stock to the
    // requisitions, 10 to 7 and 4 to 7; with free stock of 3 or less, that becomes 0 and the
    // requisitions stay at 4. Delete raises free stock from 10 to 13 and leaves the requisitions
    // alone.
    struct Case {
        const char *what;
        const char *before; // "safe,free,req" or "" for no row
        const char *status;
        double backQty;
        double qty;
        const char *after;
    } const cases[] = {
        {"Add moves the part above the order", "1,10,4", "Add", 5, 2, "1,7,7"},
        {"Add emptying free stock leaves requisitions", "1,2,4", "Add", 5, 2, "1,0,4"},
        {"Add of exactly the free stock empties it", "1,3,4", "Add", 5, 2, "1,0,4"},
        {"Add within the order moves nothing", "1,10,4", "Add", 5, 5, "1,10,4"},
        {"Add without a row does nothing", "", "Add", 5, 2, ""},
        {"Delete gives the part back", "1,10,4", "Delete", 5, 2, "1,13,4"},
        {"Delete within the order moves nothing", "1,10,4", "Delete", 5, 5, "1,10,4"},
        {"Delete without a row makes it with the whole return", "", "Delete", 5, 2, "0,5,0"},
        {"lower case is no status", "1,10,4", "add", 5, 2, "1,10,4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share item I1, so the previous row must go before the next insert.
        SetUp();
        if (*c.before)
            execute(
                u"insert into T_WStockQtyh values ('I1', %1)"_s.arg(QLatin1StringView(c.before)));
        core::clsWPurOuti line;
        line.ItemNo = u"I1"_s;
        line.BackQty = c.backQty;
        QString status = QString::fromLatin1(c.status);
        double qty = c.qty;
        store.UpdateStockQtyh(line, status, qty);
        EXPECT_EQ(rowOf(u"I1"_s), QString::fromLatin1(c.after));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ItemStock, ReadsAndWrites)
{
    execute(u"insert into T_WStockQtyh values ('I1', 4, 5, 6), ('I2', 7, 8, 9)"_s);
    clsWStockQtyh e;
    e.ItemNo = u"I1"_s;
    EXPECT_EQ(store.QueryByID(e), 1);
    EXPECT_DOUBLE_EQ(e.ReqQty, 6);
    clsWStockQtyh other;
    other.ItemNo = u"I1"_s;
    other.ReqQty = 77;
    // The lookup goes by the argument, not by the item number in the object, which it overwrites.
    // This read does not fill ReqQty, so 77 survives.
    EXPECT_EQ(store.QueryAll(other, u"I2"_s), 1);
    EXPECT_EQ(other.ItemNo, u"I2"_s);
    EXPECT_DOUBLE_EQ(other.NoPoStockQty, 8);
    EXPECT_DOUBLE_EQ(other.ReqQty, 77);
    EXPECT_EQ(store.QueryAll(other, u"I9"_s), 0);

    e.SafeQty = 1;
    e.NoPoStockQty = 2;
    e.ReqQty = 3;
    EXPECT_EQ(store.UpdateRecord(e), 1);
    EXPECT_EQ(rowOf(u"I1"_s), u"1,2,3"_s);
    e.NoPoStockQty = 20;
    EXPECT_EQ(store.UpdateRecordByItemNo(e), 1);
    EXPECT_EQ(rowOf(u"I1"_s), u"1,20,3"_s);

    clsWStockQtyh fresh;
    fresh.ItemNo = u"I3"_s;
    fresh.NoPoStockQty = 11;
    // Both updates report 1 even when no row matches, so the result does not show that a row was
    // written. UpdateAddStockQtyh makes the missing row.
    EXPECT_EQ(store.UpdateRecord(fresh), 1);
    EXPECT_EQ(store.UpdateRecordByItemNo(fresh), 1);
    EXPECT_EQ(rowOf(u"I3"_s), QString());
    EXPECT_EQ(store.UpdateAddStockQtyh(fresh), 1);
    EXPECT_EQ(rowOf(u"I3"_s), u"0,11,0"_s);
    e.NoPoStockQty = 12;
    EXPECT_EQ(store.UpdateAddStockQtyh(e), 1);
    EXPECT_EQ(rowOf(u"I1"_s), u"1,12,3"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    clsWStockQtyh tooLong;
    tooLong.ItemNo = QString(200, u'x');
    EXPECT_EQ(store.UpdateAddStockQtyh(tooLong), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, qe::db::valueTooLongText());
}

TEST_F(ItemStock, ErrorsShowTheirOperationsForm)
{
    struct Case {
        const char *name;
        std::function<qint16()> call;
        qint16 result;
        qe::ui::Icon icon;
    };
    const auto info = qe::ui::Icon::Information;
    const auto stop = qe::ui::Icon::Critical;
    clsWStockQtyh e;
    e.ItemNo = u"I1"_s;
    core::clsWPurOuti line;
    line.ItemNo = u"I1"_s;
    line.BackQty = 5;
    QString add = u"Add"_s;
    double qty = 2;
    QList<clsWStockQtyh> list;
    const Case cases[] = {
        {"set free stock", [&] { return store.UpdateRecordByItemNo(e); }, 2, info},
        {"update", [&] { return store.UpdateRecord(e); }, 2, info},
        {"read", [&] { return store.QueryByID(e); }, 2, stop},
        {"below safety stock", [&] { return store.GetAllItemLowWarn(list, u"原料"_s); }, 2, info},
        {"to buy", [&] { return store.GetNeedPurItem(list); }, 2, stop},
        {"read of the argument", [&] { return store.QueryAll(e, u"I1"_s); }, 2, stop},
        {"set or add", [&] { return store.UpdateAddStockQtyh(e); }, 2, info},
        {"return move",
         [&] {
             store.UpdateStockQtyh(line, add, qty);
             // The result of the move is not looked at; -1 just matches the table, and the message
             // is what counts.
             return qint16(-1);
         },
         -1, info},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        execute(u"rename table T_WStockQtyh to w_away"_s);
        EXPECT_EQ(c.call(), c.result);
        // The name is restored before the ASSERT, whose failure would end the test and leave the
        // table missing for later ones.
        execute(u"rename table w_away to T_WStockQtyh"_s);
        ASSERT_EQ(messages.messages().size(), 1);
        const qe::ui::Message &m = messages.messages().first();
        EXPECT_TRUE(m.text.contains(u"doesn't exist"_s)) << m.text.toStdString();
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_EQ(m.icon, c.icon);
    }
}

// Free stock is brought within the stock over the item's places; a negative quantity on order
// becomes 0; items without place rows keep their free stock.
TEST_F(ItemStock, RepairPutsTheTotalsRight)
{
    qe::test::clearTables({"T_WStockQtyi"});
    // A: 9 exceeds 5 + 3 = 8 and becomes 8, and -2 becomes 0. B: -1 becomes the 8 at its place. C
    // has no place rows and keeps -1. D: 3 is within 8 and stays.
    execute(u"insert into T_WStockQtyh values ('A', 0, 9, -2), ('B', 0, -1, 1), "
            "('C', 0, -1, 0), ('D', 0, 3, 0)"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values "
            "('A', 'P1', 5), ('A', 'P2', 3), ('B', 'P1', 8), ('D', 'P1', 8)"_s);
    EXPECT_EQ(store.RepairTotals(), 1);
    EXPECT_EQ(rowOf(u"A"_s), u"0,8,0"_s);
    EXPECT_EQ(rowOf(u"B"_s), u"0,8,1"_s);
    EXPECT_EQ(rowOf(u"C"_s), u"0,-1,0"_s);
    EXPECT_EQ(rowOf(u"D"_s), u"0,3,0"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
