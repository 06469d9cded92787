/*
 * Supplies the SQL and the criteria for three read-only query windows: latest prices, stock cost
 * by place, and material availability. The base window calls statement() when a run starts; it
 * joins a fixed query with the conditions for the criteria filled in. What the user types or picks
 * travels as bound values, in the order of the question marks, while the text put into the SQL
 * comes from constants here. The price window runs as it opens, the other two wait for their
 * panel, and the availability window first fills its lists from the database.
 */
#include "PriceQueries.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"

#include <QComboBox>

namespace priceapp {

using namespace Qt::StringLiterals;
using qe::db::Statement;

namespace {

// The settings the three windows share; each adds its own criteria and run behaviour.
frame::WindowDeclaration query(const QString &name, const QString &caption)
{
    return {.formName = name,
            .caption = caption,
            .loadsGridLayouts = true,
            .wheelToArrowKeys = true,
            .designSize = {12000, 7000}};
}

// Per item the candidates of the newest order, estimate and receipt, each keyed by its date,
// currency and price as text: the greatest key wins.
const char *const systemPrice = R"(select c.F_ItemNo as 物料编码, e.F_ItemName as 物料名称,
    e.F_ItemDesc as 物料规格, substring_index(c.k, '_', -1) as 最新价格,
    substring_index(substring_index(c.k, '_', -2), '_', 1) as 币别,
    substring_index(c.k, '_', 1) as 最新日期
  from (select F_ItemNo, max(concat(F_Date, '_', F_Currency, '_', F_Price)) as k from (
      select distinct i.F_ItemNo, i.F_CurrencyID as F_Currency, i.F_Price, h.F_PurDate as F_Date
        from T_CPuri i join T_CPurh h on h.F_PurNo = i.F_PurNo
        join (select F_ItemNo, max(F_PurNo) as n from T_CPuri group by F_ItemNo) l
          on l.F_ItemNo = i.F_ItemNo and l.n = i.F_PurNo
      union all
      select c.F_ItemNo, c.F_CurrencyID, c.F_SalePrice_1, c.F_EstDate from T_BCosth c
        join (select F_ItemNo, max(F_EstNo) as n from T_BCosth group by F_ItemNo) l
          on l.F_ItemNo = c.F_ItemNo and l.n = c.F_EstNo
      union all
      select distinct i.F_ItemNo, i.F_CurrencyID, i.F_Price, h.F_DocDate
        from t_ign1 i join t_oign h on h.F_DocNo = i.F_DocNo
        join (select F_ItemNo, max(F_DocNo) as n from t_ign1 group by F_ItemNo) l
          on l.F_ItemNo = i.F_ItemNo and l.n = i.F_DocNo) s
    group by F_ItemNo) c
  left join T_EItem e on e.F_ItemNo = c.F_ItemNo
  order by c.F_ItemNo)";

// The condition that is true for each row lets statement() append any number of conditions, or
// none, each beginning with "and". The inner joins drop stock rows whose item or place has no
// master record.
const char *const systemCost = R"(select s.F_ItemNo as 物料编码, e.F_ItemName as 物料名称,
    e.F_ItemDesc as 物料规格, s.F_PlaceID as 仓库代码, p.F_PlaceName as 仓库名称,
    s.F_StockPrice as 系统成本, s.F_CurrencyID as 系统币别
  from T_WStockQtyi s
  join T_EItem e on e.F_ItemNo = s.F_ItemNo
  join T_WPlace p on p.F_PlaceID = s.F_PlaceID
  where 1 = 1%1
  order by s.F_ItemNo)";

// What the open batches still need of a material: the batch's whole ordered quantity times
// the line's dosage and waste, less what was taken for the batch; per material.
const char *const batchNeeds = R"(select m.F_ItemNo, sum(o.F_OrdQty * (coalesce(m.F_Dosage, 0)
      + coalesce(m.F_Waste, 0)) - coalesce(t.taken, 0)) as qty
    from T_PMrpi m
    join T_POrder o on o.F_ProdNo = m.F_ProdNo and o.F_OrderMode = '%1' and o.F_Status = 0
      and o.F_OrdQty - o.F_InQty > 0
    left join taken t on t.F_ProdNo = m.F_ProdNo and t.F_ItemNo = m.F_ItemNo
    group by m.F_ItemNo)";

// Each item's stock at the place with its open supply and demand; a batch bought in directly,
// or one without an order mode (stored empty), commits no production.
const char *const availability = R"(with taken as (
    select F_ProdNo, F_ItemNo, sum(coalesce(F_AllowQty, 0)) as taken from T_WTakei
    group by F_ProdNo, F_ItemNo)
  select e.F_ItemNo, e.F_ItemName, e.F_ItemDesc, e.F_Unit, e.F_ChildType, e.F_CardCode,
    e.F_BuyerID, s.F_PlaceID, p.F_PlaceName, h.F_SafeQty, s.F_StockQty,
    round(pur.qty, 6) as f_purqty, round(prod.qty, 6) as f_zzpqty,
    round(batch.qty, 6) as f_jgcrqty, round(trade.qty, 6) as f_orderqty,
    round(wf.qty, 6) as f_wfqty, round(plan.qty, 6) as f_scjhxq, round(temp.qty, 6) as f_sclsxq,
    round(coalesce(s.F_StockQty, 0) + coalesce(pur.qty, 0) + coalesce(prod.qty, 0)
      - coalesce(batch.qty, 0) - coalesce(trade.qty, 0) - coalesce(wf.qty, 0)
      - coalesce(plan.qty, 0) - coalesce(temp.qty, 0), 6) as f_wlky
  from T_EItem e
  left join T_WStockQtyi s on s.F_ItemNo = e.F_ItemNo
  left join T_WPlace p on p.F_PlaceID = s.F_PlaceID
  left join T_WStockQtyh h on h.F_ItemNo = e.F_ItemNo
  left join (select F_ItemNo, sum(coalesce(F_PurQty, 0) - coalesce(F_SendQty, 0)) as qty
      from T_CPuri where F_Status = 2 group by F_ItemNo) pur on pur.F_ItemNo = e.F_ItemNo
  left join (select F_ItemNo, sum(coalesce(F_OrdQty, 0) - coalesce(F_OutQty, 0)) as qty
      from T_BOrderi where F_ProdNo = 0 and F_Status = 0 group by F_ItemNo) trade
    on trade.F_ItemNo = e.F_ItemNo
  left join (select F_ItemNo, sum(coalesce(F_OrdQty, 0) - coalesce(F_OutQty, 0)) as qty
      from T_BOrderi where F_ProdNo <> 0 and F_Status = 0 group by F_ItemNo) batch
    on batch.F_ItemNo = e.F_ItemNo
  left join (select F_ItemNo, sum(coalesce(F_OrdQty, 0) - coalesce(F_InQty, 0)) as qty
      from T_POrder where F_OrdQty > F_InQty and F_Status = 0
        and F_OrderMode not in ('直接采购', '')
      group by F_ItemNo) prod on prod.F_ItemNo = e.F_ItemNo
  left join (%1) wf on wf.F_ItemNo = e.F_ItemNo
  left join (%2) plan on plan.F_ItemNo = e.F_ItemNo
  left join (select n.F_ItemNo, sum(n.need - coalesce(t.taken, 0)) as qty
      from (select h.F_ProdNo, i.F_ItemNo, sum(coalesce(i.F_NeedQty, 0)) as need
          from T_MMakePlanh h join T_MMakePlani i on i.F_WoNo = h.F_WoNo
          join T_POrder o on o.F_ProdNo = h.F_ProdNo and o.F_OrdQty - o.F_InQty > 0
            and o.F_Status = 0
          where not exists (select 1 from T_PMrpi m where m.F_ProdNo = h.F_ProdNo
            and m.F_ItemNo = i.F_ItemNo)
          group by h.F_ProdNo, i.F_ItemNo) n
      left join taken t on t.F_ProdNo = n.F_ProdNo and t.F_ItemNo = n.F_ItemNo
      group by n.F_ItemNo) temp on temp.F_ItemNo = e.F_ItemNo
  where p.F_PlaceID = ?%3)";

} // namespace

// With no criteria to ask for, it runs at load and the panel is hidden again at once. No headers
// are declared, so the headings are the column aliases of the SQL.
FrmASystemPrice::FrmASystemPrice(QWidget *parent)
    : ParameterQueryWindow(
          {.window = query(u"FrmASystemPrice"_s, u"系统价格"_s), .runsAtLoad = true}, parent)
{
}

// The query splits its winning key at the underscores: from D_USD_12.5 the last part is the price
// 12.5, the last two parts cut at their first underscore give USD, and the first part is the date
// D.
std::optional<Statement> FrmASystemPrice::statement()
{
    return Statement{QString::fromUtf8(systemPrice)};
}

// Both criteria are optional. Without asksAgain there is no button to bring the panel back after a
// run.
FrmASysStockPrice::FrmASysStockPrice(QWidget *parent)
    : ParameterQueryWindow(
          {.window = query(u"FrmASysStockPrice"_s, u"系统成本"_s),
           .criteria = {{u"ItemNo"_s, u"物料编号"_s}, {u"PlaceID"_s, u"仓库代码"_s}}},
          parent)
{
}

// Item A1 with no place adds one condition and binds "A1%", which finds A1 and A10 alike. With
// both fields empty the query lists the stock rows of all places.
std::optional<Statement> FrmASysStockPrice::statement()
{
    // An item prefix as typed: a wildcard the user types keeps its meaning.
    QString conditions;
    // Each condition and its value are added together, which keeps the values in step with the
    // question marks.
    QVariantList values;
    if (const QString item = criterion(u"ItemNo"_s); !item.isEmpty()) {
        conditions += u" and s.F_ItemNo like ?"_s;
        values.append(item + u'%');
    }
    if (const QString place = criterion(u"PlaceID"_s); !place.isEmpty()) {
        conditions += u" and s.F_PlaceID = ?"_s;
        values.append(place);
    }
    return Statement{QString::fromUtf8(systemCost).arg(conditions), values};
}

// The nineteen headings follow the order of the columns selected in the availability query, so a
// column added or moved in one has to be matched in the other. The entries marked true become
// lists, which Form_Load fills.
FrmAMrp::FrmAMrp(QWidget *parent)
    : ParameterQueryWindow(
          {.window = query(u"FrmAMrp"_s, u"物料可用量"_s),
           .criteria = {{u"ItemNo"_s, u"物料编码"_s},
                        {u"childtype"_s, u"物料子类型"_s, true},
                        {u"cardcode"_s, u"默认厂商"_s, true},
                        {u"BuyerID"_s, u"采购员ID"_s, true},
                        {u"PlaceID"_s, u"储位ID"_s, true}},
           .asksAgain = true,
           .headers = {u"物料编码"_s, u"物料名称"_s, u"规格"_s, u"单位"_s, u"子类型"_s,
                       u"默认供应商"_s, u"采购员ID"_s, u"储位编号"_s, u"储位名称"_s, u"安全库存"_s,
                       u"即时库存"_s, u"采购在途"_s, u"生产承诺"_s, u"销售承诺"_s, u"贸易承诺"_s,
                       u"外发需求"_s, u"生产计划"_s, u"生产临时"_s, u"物料可用"_s}},
          parent)
{
}

// Fills the lists before the base class places the panel.
void FrmAMrp::Form_Load()
{
    const std::pair<const char16_t *, const char *> lists[] = {
        {u"childtype", "select distinct F_ChildType from T_EItem"},
        {u"cardcode", "select distinct F_CardCode from T_EItem"},
        {u"BuyerID", "select distinct F_BuyerID from T_EItem"},
        {u"PlaceID", "select distinct F_PlaceID from T_WStockQtyi"}};
    // A list that cannot be read ends the reading without a message: the window opens with
    // the lists read so far.
    trapped(
        [&] {
            // The names must be those of list criteria declared in the constructor, because list()
            // dereferences what it finds. A null or empty value becomes a blank entry, and picking
            // that counts as no choice.
            for (const auto &[name, sql] : lists) {
                qe::db::Cursor values =
                    qe::db::Connection::ofThread().exec({QString::fromUtf8(sql)});
                QComboBox &box = list(QString::fromUtf16(name));
                while (values.next())
                    box.addItem(values.value(0).toString());
                // A combo box selects its first entry when one is added to an empty list. Clearing
                // that keeps an untouched list from narrowing the query, and makes the user choose
                // the place.
                box.setCurrentIndex(-1);
            }
        },
        shell::ErrorBox::ignoring());
    ParameterQueryWindow::Form_Load();
}

// The place is required and the other criteria narrow the result if filled. Stock is that of the
// chosen place, while open supply and demand are totals per item across places. An item without a
// stock row at the place is not listed, despite the left joins, because the place is tested in the
// where clause.
std::optional<Statement> FrmAMrp::statement()
{
    const QString place = criterion(u"PlaceID"_s);
    if (place.isEmpty()) {
        say(u"储位不能为空，请选择"_s);
        // Returning nothing makes cmdok_Click stop with the panel still open, so the user can pick
        // a place and run again.
        return std::nullopt;
    }
    QString conditions;
    // The place comes first because its question mark stands ahead of the optional conditions, and
    // the subqueries before it have none.
    QVariantList values{place};
    const std::pair<const char16_t *, const char16_t *> narrowing[] = {
        {u"ItemNo", u"e.F_ItemNo"},
        {u"childtype", u"e.F_ChildType"},
        {u"cardcode", u"e.F_CardCode"},
        {u"BuyerID", u"e.F_BuyerID"}};
    // These compare for equality, so a typed item code must be complete here, unlike the prefix
    // search of the stock cost window.
    for (const auto &[name, column] : narrowing)
        if (const QString value = criterion(QString::fromUtf16(name)); !value.isEmpty()) {
            conditions += u" and %1 = ?"_s.arg(QString::fromUtf16(column));
            values.append(value);
        }
    // One template serves two order modes. For a batch of 100 with dosage 2 and waste 0.1, of
    // which 60 were taken, the need is 100 * 2.1 - 60 = 150.
    const QString needs = QString::fromUtf8(batchNeeds);
    // The three texts go in with one arg call, which replaces the markers in a single pass. Stock
    // 100, purchases 20 and production 30, less commitments of 10 and 5 and needs of 15, 25 and 0,
    // leave 95 available; a missing total counts as 0 in that sum, though its own column stays
    // null.
    return Statement{QString::fromUtf8(availability)
                         .arg(needs.arg(u"外发加工"_s), needs.arg(u"自制加工"_s), conditions),
                     values};
}

} // namespace priceapp
