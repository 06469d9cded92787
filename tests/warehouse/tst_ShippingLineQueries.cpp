/*
 * Checks the read side of the shipping-line store: lists, single reads, quantity sums and a
 * prepayment look-up. Before each test the fixture clears the tables and inserts the same small
 * set of orders, shipments and returns, and the expected figures follow from those rows by hand.
 * Shipments are reached either by batch number or, where there is no batch, by sales order and
 * line. Many checks fix what happens to the caller's record or list when nothing is found, as this
 * differs between the methods.
 */
#include "stores/warehouse/clsDataWOuti.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBOrderi;
using core::clsFCustPreMoney;
using core::clsPOrder;
using core::clsWOuti;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWOuti;
using namespace Qt::StringLiterals;

namespace {

// Batch 100 ordered 100 (5 spare granted) on sales order 9 line 1; sales order 9 line 2 has no
// batch. Batch 100 shipped 60 + 5 spare on two notes, 10 came back; line 2 shipped 4 + 2 spare
// of which 1 came back.
void shipments()
{
    execute(u"insert into T_POrder (F_ProdNo, F_OrderNO, F_OrdQty) values (100, 9, 100)"_s);
    execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_OrdQty, F_BkQty) values "
            "(9, '1', 100, 100, 5), (9, '2', 0, 20, 5)"_s);
    // The rows are inserted out of key order on purpose, so a list that comes back sorted shows
    // that the query orders it. F_OutbkQty is the spare quantity here.
    execute(u"insert into t_wouti (F_OutNo, F_No, F_ProdNo, F_ItemNo, F_OutQty, F_OutbkQty, "
            "F_PlaceID, F_BaseCode, F_BaseLine) values "
            "(20240302001, 2, 100, 'A', 20, 0, 'P1', 9, '1'), "
            "(20240301001, 1, 100, 'A', 40, 5, 'P1', 9, '1'), "
            "(20240302001, 1, 0, 'B', 4, 2, 'P2', 9, '2')"_s);
    execute(u"insert into t_woutbacki (F_OutbkNo, F_No, F_ProdNo, F_OutbkQty, F_BaseCode, "
            "F_BaseLine) values (20240310001, 1, 100, 10, 0, ''), "
            "(20240310001, 2, 0, 1, 20240302001, '1')"_s);
}

class ShippingLineQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables(
            {"T_POrder", "T_BOrderi", "t_wouti", "t_woutbacki", "T_FCustPreMoney"});
        shipments();
    }

    clsDataWOuti store;
    qe::test::MessageRecorder messages;
};

TEST_F(ShippingLineQueries, ListsComeInKeyOrderWithoutTheColumnsTheyLeaveOut)
{
    QList<clsWOuti> lines;
    EXPECT_EQ(store.QueryByProdNo(lines, 100, 0, QString()), 1);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].OutNo, 20240301001.0);
    EXPECT_EQ(lines[0].OutQty, 40);
    EXPECT_EQ(lines[1].No, 2);
    EXPECT_EQ(lines[1].ProdNo, 0) << "the batch is not read into the records";

    QList<clsWOuti> notes;
    notes.append(clsWOuti()); // the caller's list is appended to, never cleared
    EXPECT_EQ(store.QueryAll(notes, 0, 9, u"2"_s), 1);
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[1].OutNo, 20240302001.0);
    // The shipping line holds 4, but this list leaves the quantity out, so the field keeps its
    // starting 0.
    EXPECT_EQ(notes[1].OutQty, 0);

    clsWOuti entity;
    entity.ItemNo = u"kept"_s;
    QList<clsWOuti> noteLines;
    EXPECT_EQ(store.QueryWouti(entity, 20240302001, noteLines), 1);
    ASSERT_EQ(noteLines.size(), 2);
    EXPECT_EQ(noteLines[0].ItemNo, u"B"_s);
    EXPECT_EQ(noteLines[0].No, 0);
    EXPECT_EQ(noteLines[1].ProdNo, 100);
    // A successful query clears the entity passed in; one that finds nothing, as further down,
    // leaves it alone.
    EXPECT_TRUE(entity.ItemNo.isEmpty());

    QList<clsWOuti> none;
    entity.ItemNo = u"kept"_s;
    EXPECT_EQ(store.QueryByProdNo(none, 555, 0, QString()), 0);
    EXPECT_EQ(store.QueryAll(none, 0, 0, QString()), 0) << "no order link lists nothing";
    EXPECT_EQ(store.QueryWouti(entity, 1, none), 0);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(entity.ItemNo, u"kept"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ShippingLineQueries, CheckAndLineReads)
{
    struct Case {
        double note;
        double batch;
        double order;
        const char *line;
        qint16 result;
    } cases[] = {
        {20240302001, 100, 0, "", 1},
        {20240302001, 0, 9, "2", 1},
        {20240301001, 0, 9, "2", 0},
        {20240301001, 200, 0, "", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(store.CheckProNoAndOutNo(c.note, c.batch, c.order, QString::fromUtf8(c.line)),
                  c.result)
            << c.note << " " << c.batch;

    clsWOuti line;
    line.OutNo = 20240301001;
    line.No = 1;
    EXPECT_EQ(store.QueryItemByID(line), 1);
    EXPECT_EQ(line.Outbkqty, 5);
    EXPECT_EQ(line.PlaceID, u"P1"_s);
    clsWOuti missing;
    missing.OutNo = 20240301001;
    missing.No = 7;
    missing.ItemNo = u"kept"_s;
    EXPECT_EQ(store.QueryItemByID(missing), 0);
    EXPECT_EQ(missing.ItemNo, u"kept"_s);

    // The 3s show that both sums are written: without a match they become 0 and the result is
    // still 1, unlike the look-up above, which keeps the record.
    missing.OutQty = 3;
    missing.Outbkqty = 3;
    EXPECT_EQ(store.GetPreOutQty(missing), 1);
    EXPECT_EQ(missing.OutQty, 0);
    EXPECT_EQ(missing.Outbkqty, 0);

    clsWOuti onNote;
    onNote.OutNo = 20240302001;
    onNote.ProdNo = 100;
    EXPECT_EQ(store.GetProdQtyOfOutN0(onNote), 1);
    // Only the named note counts, so the result is 20 and not the 60 shipped in all.
    EXPECT_EQ(onNote.OutQty, 20);
    onNote.OutNo = 20240309001;
    EXPECT_EQ(store.GetProdQtyOfOutN0(onNote), 1);
    EXPECT_EQ(onNote.OutQty, 0);
    EXPECT_EQ(onNote.Outbkqty, 0);
}

TEST_F(ShippingLineQueries, OpenAndSpareQuantities)
{
    clsPOrder batch;
    batch.ProdNo = 100;
    EXPECT_EQ(store.GetBalQty(batch, 0, QString()), 1);
    // Open quantity is ordered less shipped plus returned, here 50. The 5 spare pieces shipped do
    // not reduce it.
    EXPECT_EQ(batch.BalQty, 100 - 60 + 10);

    clsPOrder byLine;
    EXPECT_EQ(store.GetBalQty(byLine, 9, u"2"_s), 1);
    // The one returned piece is found through the shipping line it refers to, giving 17.
    EXPECT_EQ(byLine.BalQty, 20 - 4 + 1);

    clsBOrderi spare;
    spare.OrderNo = 9;
    spare.No = u"2"_s;
    // Of the 5 spare pieces granted, 2 were shipped, so 3 are still owed.
    EXPECT_EQ(store.GetOweQty(spare), 1);
    EXPECT_EQ(spare.BkQty, 3) << "returns do not give spare back";

    clsPOrder unknown;
    unknown.ProdNo = 300;
    unknown.BalQty = 7;
    // A batch that does not exist gives 2 and one critical message, and the caller's quantity
    // stays at 7.
    EXPECT_EQ(store.GetBalQty(unknown, 0, QString()), 2);
    EXPECT_EQ(unknown.BalQty, 7);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
}

TEST_F(ShippingLineQueries, PrepaymentLookup)
{
    execute(u"insert into T_FCustPreMoney (F_CustNo, F_COrderNo, F_CurrencyID, F_PreMoney, "
            "F_PayDate) values ('C1', 'PO-7', 'USD', 1000, '2024-02-01')"_s);
    clsFCustPreMoney found;
    found.CustNo = u"C1"_s;
    found.COrderNo = u"PO-7"_s;
    EXPECT_EQ(store.QueryByID(found), 1);
    EXPECT_EQ(found.CurrencyID, u"USD"_s);
    EXPECT_EQ(found.PreMoney, 1000);
    // Customer and order number together form the key. The customer matches but PO-8 does not, so
    // the result is 0 and the amount 4 is kept.
    clsFCustPreMoney none;
    none.CustNo = u"C1"_s;
    none.COrderNo = u"PO-8"_s;
    none.PreMoney = 4;
    EXPECT_EQ(store.QueryByID(none), 0);
    EXPECT_EQ(none.PreMoney, 4);
}

} // namespace
