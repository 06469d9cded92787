/*
 * Keeps the sales invoice lines in t_inv1 by handing the invoice and line number to the shared
 * line operations, and lists what a customer can still be invoiced for. That list is one query:
 * delivery lines joined to their order lines for the price terms, less what returns and earlier
 * invoice lines already cover. Nothing is stored about coverage; it is summed anew from those
 * lines at each call.
 */
#include "clsDataInv1.h"

#include "platform/db/DocumentNumbers.h"

namespace suitestore {

using qe::db::Params;
using qe::db::Row;
using suite::clsInv1;

namespace {

// A delivery line is covered by the returns and invoice lines of the customer that name it as
// their base; the covered quantity is netted per delivery line, whatever item the covering
// lines name, so no delivery line is offered twice.
const QString openDeliveries = QStringLiteral(
    "select h.F_OutNo as f_outno, d.F_ItemNo as f_itemno, d.F_OutQty as f_outqty, "
    "coalesce(c.f_cjqty, 0) as f_cjqty, d.F_No as f_no, d.F_COrderNo as f_corderno, "
    "d.F_CItemNo as f_citemno, d.F_ProdNo as f_prodno, o.F_Price as f_price, "
    "o.F_Currency as f_currency, o.F_Rate as f_rate, o.F_DisPerRow as f_disperrow, "
    "o.F_TaxSort as f_taxsort, o.F_Tax as f_tax "
    "from T_WOuth h join T_WOuti d on d.F_OutNo = h.F_OutNo and d.F_OutQty > 0 %1 "
    "join T_BOrderi o on o.F_OrderNo = d.F_BaseCode and o.F_No = d.F_BaseLine "
    "left join (select x.f_basecode, x.f_baseline, sum(x.q) as f_cjqty from ("
    "  select bi.F_BaseCode as f_basecode, bi.F_BaseLine as f_baseline, bi.F_OutbkQty as q "
    "  from t_woutbacki bi join t_woutbackh bh on bh.F_OutbkNo = bi.F_OutbkNo "
    "  where bh.F_CustNo = ? "
    "  union all "
    "  select il.F_BaseCode, il.F_BaseLine, il.F_Qty "
    "  from t_inv1 il join t_oinv ih on ih.F_OinvNo = il.F_OinvNo where ih.F_CustNo = ?"
    ") x group by x.f_basecode, x.f_baseline) c "
    "on c.f_basecode = d.F_OutNo and c.f_baseline = d.F_No "
    "where h.F_CustNo = ? and d.F_OutQty > coalesce(c.f_cjqty, 0) "
    "order by h.F_OutNo, length(d.F_No), d.F_No");

} // namespace

clsDataInv1::clsDataInv1() : DocumentLineStore(QStringLiteral("t_inv1"), QStringLiteral("F_OinvNo"))
{
}

qint16 clsDataInv1::UpdateForPur(clsInv1 &Entity)
{
    // The last two arguments are the results for a missing line and for an error. They are the
    // reverse of those in UpdateRecord, so callers of the two must not share one check of the
    // result.
    return updateLine(Entity, Entity.OinvNo, Entity.No, 2, 0);
}

qint16 clsDataInv1::QueryByID(clsInv1 &Entity)
{
    return readLine(Entity, Entity.OinvNo, Entity.No);
}

qint16 clsDataInv1::QueryForPur(QList<clsInv1> &colinv1)
{
    // No invoice number is passed, unlike in Queryinv1, so the read is not tied to one invoice.
    return appendLines(colinv1, std::nullopt);
}

qint16 clsDataInv1::Queryinv1(double OinvNo, QList<clsInv1> &collinv1)
{
    return appendLines(collinv1, OinvNo);
}

qint16 clsDataInv1::AddRecord(clsInv1 &Entity)
{
    return addLine(Entity, Entity.OinvNo, Entity.No);
}

qint16 clsDataInv1::UpdateRecord(clsInv1 &Entity, const QString &)
{
    return updateLine(Entity, Entity.OinvNo, Entity.No, 0, 2);
}

qint16 clsDataInv1::DeleteRecord(clsInv1 &Entity, double OinvNo)
{
    // The invoice number comes from the argument and only the line number from Entity;
    // Entity.OinvNo is not read here.
    return deleteLine(OinvNo, Entity.No);
}

qint16 clsDataInv1::QueryOinvForOut(QList<clsInv1> &collAllNeedOutItem, const QString &CardCode,
                                    double OrderNo)
{
    Params params;
    // Parameters bind by position. The optional delivery condition stands in the first join, ahead
    // of the three customer placeholders (returns, invoices, deliveries), so its number must be
    // added first.
    if (OrderNo != 0)
        params << qe::db::exactNumber(OrderNo);
    params << CardCode << CardCode << CardCode;
    return readList<clsInv1>(
        {openDeliveries.arg(OrderNo != 0 ? QStringLiteral("and d.F_OutNo = ?") : QString()),
         params},
        collAllNeedOutItem,
        [](const Row &row, clsInv1 &e) {
            // BaseCode and No name the delivery line, not an invoice line, and OinvNo is left
            // unset.
            e.BaseCode = row.number(u"f_outno");
            e.ItemNo = row.text(u"f_itemno");
            // OutQty stays the full delivered quantity. With 10 delivered, 2 returned and 5
            // invoiced, OutQty is 10 and BkQty 7, which leaves 3 to invoice; at 10 covered the
            // query drops the line.
            e.OutQty = row.number(u"f_outqty");
            e.BkQty = row.number(u"f_cjqty");
            e.No = row.text(u"f_no");
            e.CustOrderNo = row.text(u"f_corderno");
            e.CustItemNo = row.text(u"f_citemno");
            e.ProdNo = row.number(u"f_prodno");
            e.Price = row.number(u"f_price");
            e.F_Currency = row.text(u"f_currency");
            e.Rate = row.number(u"f_rate");
            e.DisPerRow = row.number(u"f_disperrow");
            e.TaxSort = row.text(u"f_taxsort");
            e.Tax = row.number(u"f_tax");
        },
        2, qe::db::Trap::error());
}

} // namespace suitestore
