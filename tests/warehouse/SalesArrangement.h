#pragma once

#include "records/core/StockRecords.h"
#include "tests/support/TestDatabase.h"

// The customers, orders, stock and notes that the shipping and sales-return postings work on,
// shared by the tests of those postings.
namespace qe::test {

// Batch 100 of sales order 9 (10 ordered, 2 spare) and the batch-free sales-order line 8/2
// (5 ordered), both for customer C01 under terms that leave the due date at the note's day;
// shipping notes of March 5 (freight 20) and March 6; 100 of A1 at P1.
inline void arrangeShipping()
{
    execute(QStringLiteral(
        "insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo, F_Greight, F_Currency, F_Comments) "
        "values (20240305001, '2024-03-05', 'C01', 20, 'RMB', '运费'), "
        "(20240306001, '2024-03-06', 'C01', 0, 'RMB', '')"));
    execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_OrderNO, F_CustNo, F_ItemNo, "
                           "F_OrdQty, F_BalQty) values (100, 9, 'C01', 'A1', 10, 12)"));
    execute(QStringLiteral(
        "insert into T_BOrderh (F_OrderNo, F_CustNo) values (9, 'C01'), (8, 'C01')"));
    execute(QStringLiteral(
        "insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_Currency, F_Price, F_DisPerRow, "
        "F_Tax, F_OrdQty, F_BKQty) values "
        "(9, '1', 100, 'RMB', 10, 10, 17, 10, 2), (8, '2', 0, 'RMB', 10, 0, 0, 5, 0)"));
    execute(QStringLiteral(
        "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values ('A1', 'P1', 100)"));
}

// A line of the March 5 shipping note taking item A1 from place P1 for customer order PO-1;
// batch 100 or, with batch 0, sales-order line 8/2.
inline core::clsWOuti shippingLine(qint16 no, double prodNo, double qty, double spare = 0)
{
    core::clsWOuti l;
    l.OutNo = 20240305001.0;
    l.No = no;
    l.ProdNo = prodNo;
    if (prodNo == 0) {
        l.BaseCode = 8;
        l.BaseLine = QStringLiteral("2");
    }
    l.ItemNo = QStringLiteral("A1");
    l.PlaceID = QStringLiteral("P1");
    l.COrderNo = QStringLiteral("PO-1");
    l.CItemNo = QStringLiteral("CA1");
    l.OutQty = qty;
    l.Outbkqty = spare;
    return l;
}

// Sales order 900 line 1, batch 7001 of item A1 (customer item CA1): 10 ordered, 10 shipped at
// 100 less 10 % plus 13 % tax; terms 0 days and 0 months, so the statement date is the
// return note's own day.
inline void arrangeShippedBatch()
{
    execute(QStringLiteral("insert into T_BOrderh (F_OrderNo, F_CustNo, F_PayMonth, F_PayDay) "
                           "values (900, 'C01', 0, 0)"));
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_Currency, "
                           "F_Price, F_DisPerRow, F_Tax, F_OrdQty, F_OutQty, F_Status) "
                           "values (900, '1', 7001, 'RMB', 100, 10, 13, 10, 10, 1)"));
    execute(QStringLiteral(
        "insert into T_POrder (F_ProdNo, F_OrderNO, F_ItemNo, F_CustNo, F_COrderNO, F_OrdQty, "
        "F_OutQty, F_BalQty, F_Outbkqty, F_Status) "
        "values (7001, 900, 'A1', 'C01', 'PO-1', 10, 10, 0, 0, 1)"));
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_CItemNo) values ('A1', 'CA1')"));
}

// A return line of batch 7001, shipped on note 20240301001, on the return note of March 5.
inline core::clsWOutBacki batchReturnLine(qint16 no, double qty)
{
    core::clsWOutBacki l;
    l.Outbkno = 20240305001.0;
    l.No = no;
    l.ProdNo = 7001;
    l.ItemNo = QStringLiteral("A1");
    l.Outbkqty = qty;
    l.PlaceID = QStringLiteral("P1");
    l.OutNo = 20240301001.0;
    l.BaseCode = 20240301001.0;
    return l;
}

} // namespace qe::test
