#include "clsDataPch1.h"

#include "platform/db/DocumentNumbers.h"
#include "platform/ui/MessageBox.h"

namespace suitestore {

using qe::db::Cursor;
using qe::db::DbError;
using qe::db::Params;
using qe::db::Row;
using qe::db::Trap;
using suite::clsPch1;

namespace {

// How the receipts of one kind of supplier are found: the stock-in type, the order column of
// the stock-in line, the column that tells the receipts of one order apart (item or batch),
// the order lines that price them, and the supplier's returns after stock-in.
struct ReceiptKind {
    int inType;
    const char *orderColumn;
    const char *partColumn;
    const char *priceJoin;
    const char *returns;
};

const ReceiptKind purchase{
    3, "F_PurNo", "F_ItemNo",
    // An order with two lines of one item prices its receipts from the first of them, the
    // lowest line number as a number ("2" before "10").
    "join t_cpuri o on o.F_PurNo = d.F_PurNo and o.F_ItemNo = d.F_ItemNo and o.F_No = "
    "(select o2.F_No from t_cpuri o2 where o2.F_PurNo = d.F_PurNo "
    "and o2.F_ItemNo = d.F_ItemNo order by length(o2.F_No), o2.F_No limit 1)",
    "select ri.F_PurNo as k, ri.F_ItemNo as p, ri.F_BackQty as q from t_wpurouti ri "
    "join t_wpurouth rh on rh.F_BackNo = ri.F_BackNo "
    "where ri.F_BackType = 2 and rh.F_ProviderNo = ?"};

const ReceiptKind outsourcing{
    2, "F_OrderOutNo", "F_ProdNo",
    "join t_boutmakei o on o.F_OrderOutNo = d.F_OrderOutNo and o.F_ProdNo = d.F_ProdNo",
    "select ri.F_OrderOutNo as k, ri.F_ProdNo as p, ri.F_OutQty as q from t_witemchkouti ri "
    "join t_witemchkouth rh on rh.F_ItemONo = ri.F_ItemONo "
    "where ri.F_BackType = 2 and rh.F_Source = 2 and rh.F_ProviderNo = ?"};

// What returns and invoices cover of one order and item (or batch) is handed out over the
// receipt lines of that order and item in the order they were taken in, each line taking at
// most its own quantity; so every unit taken in is offered once and no line twice.
QString openReceipts(const ReceiptKind &k, bool oneOrder)
{
    return QStringLiteral(
               "with r as (select h.F_ItemINo as f_itemino, d.F_ItemNo as f_itemno, "
               "d.F_InQty as f_inqty, d.F_No as f_no, d.%1 as f_purno, d.%2 as f_part, "
               "d.F_SItemNo as f_sitemno, d.F_ProdNo as f_prodno, o.F_Price as f_price, "
               "o.F_CurrencyID as F_CurrencyID, o.F_Rate as f_rate, "
               "o.F_DisPerRow as f_disperrow, o.F_TaxSort as f_taxsort, o.F_Tax as f_tax, "
               "coalesce(sum(d.F_InQty) over (partition by d.%1, d.%2 "
               "order by h.F_ItemINo, length(d.F_No), d.F_No "
               "rows between unbounded preceding and 1 preceding), 0) as f_before "
               "from T_WInStockh h join T_WInStocki d on d.F_ItemINo = h.F_ItemINo %3 "
               "where h.F_InIType = %4 and h.F_DepartNo = ? and d.F_InQty > 0), "
               "c as (select x.k, x.p, sum(x.q) as f_covered from (%5 union all "
               "select il.F_SOrderNo, il.%2, il.F_Qty from t_pch1 il "
               "join t_Opch ih on ih.F_PchNo = il.F_PchNo where ih.F_ProviderNo = ?"
               ") x group by x.k, x.p) "
               "select r.*, least(r.f_inqty, greatest(0, coalesce(c.f_covered, 0) - "
               "r.f_before)) as f_cjqty from r left join c on c.k = r.f_purno "
               "and c.p = r.f_part where coalesce(c.f_covered, 0) < r.f_before + r.f_inqty "
               "%6 order by r.f_itemino, length(r.f_no), r.f_no")
        .arg(QLatin1StringView(k.orderColumn), QLatin1StringView(k.partColumn),
             QLatin1StringView(k.priceJoin), QString::number(k.inType),
             QLatin1StringView(k.returns),
             oneOrder ? QStringLiteral("and r.f_purno = ?") : QString());
}

} // namespace

clsDataPch1::clsDataPch1() : DocumentLineStore(QStringLiteral("t_pch1"), QStringLiteral("F_PchNo"))
{
}

qint16 clsDataPch1::UpdateForPur(clsPch1 &Entity)
{
    return updateLine(Entity, Entity.PchNo, Entity.No, 2, 0);
}

qint16 clsDataPch1::QueryByID(clsPch1 &Entity)
{
    return readLine(Entity, Entity.PchNo, Entity.No);
}

qint16 clsDataPch1::QueryForPur(QList<clsPch1> &colpch1)
{
    return appendLines(colpch1, std::nullopt);
}

qint16 clsDataPch1::Querypch1(double pchno, QList<clsPch1> &collpch1)
{
    return appendLines(collpch1, pchno);
}

qint16 clsDataPch1::AddRecord(clsPch1 &Entity)
{
    return addLine(Entity, Entity.PchNo, Entity.No);
}

qint16 clsDataPch1::UpdateRecord(clsPch1 &Entity, const QString &)
{
    return updateLine(Entity, Entity.PchNo, Entity.No, 0, 2);
}

qint16 clsDataPch1::DeleteRecord(clsPch1 &Entity, double pchno)
{
    return deleteLine(pchno, Entity.No);
}

qint16 clsDataPch1::QueryOinvForOut(QList<clsPch1> &collAllNeedOutItem, const QString &CardCode,
                                    double OrderNo)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        Cursor type = exec({QStringLiteral("select distinct F_Sort from t_cprovider "
                                           "where F_ProviderNo = ?"),
                            {CardCode}});
        qint16 sort = 0;
        if (type.next()) {
            const Row row(type);
            if (row.isNull(u"F_Sort"))
                throw DbError::invalidUseOfNull();
            sort = row.int16(u"F_Sort");
        }
        if (sort != 1 && sort != 2) {
            qe::ui::msgBox(QStringLiteral("厂商类型错误，请检查"), qe::ui::Buttons::Ok,
                           qe::ui::Icon::Information, QStringLiteral("Quennick软件"));
            return 0;
        }
        Params params{CardCode, CardCode, CardCode};
        if (OrderNo != 0)
            params << qe::db::exactNumber(OrderNo);
        return readList<clsPch1>(
            {openReceipts(sort == 1 ? purchase : outsourcing, OrderNo != 0), params},
            collAllNeedOutItem,
            [](const Row &row, clsPch1 &e) {
                e.BaseCode = row.number(u"f_itemino");
                e.ItemNo = row.text(u"f_itemno");
                e.Qty = row.number(u"f_inqty");
                e.BkQty = row.number(u"f_cjqty");
                e.No = row.text(u"f_no");
                e.SOrderNo = row.text(u"f_purno");
                e.SItemNo = row.text(u"f_sitemno");
                e.ProdNo = row.number(u"f_prodno");
                e.Price = row.number(u"f_price");
                e.CurrencyID = row.text(u"F_CurrencyID");
                e.Rate = row.number(u"f_rate");
                e.DisPerRow = row.number(u"f_disperrow");
                e.TaxSort = row.text(u"f_taxsort");
                e.Tax = row.number(u"f_tax");
            },
            2, Trap::error());
    });
}

} // namespace suitestore
