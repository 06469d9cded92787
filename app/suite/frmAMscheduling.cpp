/*
 * Fills two locked grids straight from SQL results, upper list first. On load, LoadBatchList puts
 * the rows of NoticeRows in the upper grid and those of BatchRows after them. A click there goes
 * to showNoticeMaterials, which reads the notice number back from the row's text and lets
 * LoadNoticeMaterials fill the lower grid. No record is kept between the two steps, so the grid
 * text is the only link, and the column positions in the queries, the headers and the code must
 * agree.
 */
#include "frmAMscheduling.h"

#include "PlanningGrids.h"
#include "app/frame/NumericText.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"

#include <QVBoxLayout>

#include <cmath>

namespace suiteapp {

using namespace Qt::StringLiterals;

namespace {

// Bound to F_OrderMode in both upper queries, so it has to equal the stored text exactly; any
// other spelling leaves the upper list without batches.
const QString InHouse = u"自制加工"_s;
// Grid columns count from 1 and cursor values from 0: queliao, the eleventh column MaterialRows
// selects, is value 10 and lands in grid column 11. Adding a column before it in the query moves
// this number and the header list too.
constexpr int ShortageCol = 11;

// Each notice of an open in-house batch, by production date and number.
const QString NoticeRows =
    u"select t1.F_ProdNo, t1.F_ItemNo, t2.F_ItemName, t2.F_ItemDesc, t1.F_OrderNo, "
    "t1.F_DeliverDate, t1.F_OrdQty, t1.F_OutQty, t0.F_WoNo, t0.F_ProdDate, t0.F_MustDate, "
    "t0.F_ProdQty, t1.F_InQty, t0.F_PrdCan, t0.F_DepartmentID, t0.F_Remark, t1.F_CustNo "
    "from T_MMakePlanh t0 join T_POrder t1 on t0.F_ProdNo = t1.F_ProdNo "
    "and t1.F_OrderMode = ? and t1.F_Status = 0 join T_EItem t2 on t0.F_ItemNo = t2.F_ItemNo "
    "where t1.F_OrdQty > t1.F_InQty order by t0.F_ProdDate, t0.F_WoNo"_s;

// The open in-house batches that have no notice at all.
const QString BatchRows =
    u"select t1.F_ProdNo, t1.F_ItemNo, t2.F_ItemName, t2.F_ItemDesc, t1.F_OrderNo, "
    "t1.F_DeliverDate, t1.F_OrdQty, t1.F_OutQty, null, null, null, null, t1.F_InQty, null, '', "
    "'', t1.F_CustNo from T_POrder t1 join T_EItem t2 on t1.F_ItemNo = t2.F_ItemNo "
    "and t1.F_OrderMode = ? and t1.F_Status = 0 "
    "where t1.F_ProdNo not in (select distinct F_ProdNo from T_MMakePlanh) "
    "order by t1.F_DeliverDate, t1.F_OrdQty desc"_s;

// A notice's materials with what was issued for it, the stock over all places, the shortage
// (negative: missing) and the batch's purchase lines of the material.
const QString MaterialRows =
    u"select h.F_ProdNo, i.F_WoNo, i.F_ItemNo, e.F_ItemName, e.F_ItemDesc, i.F_Dosage, "
    "i.F_Waste, i.F_NeedQty, t.qty, s.qty, "
    "coalesce(s.qty, 0) - (coalesce(i.F_NeedQty, 0) - coalesce(t.qty, 0)) as queliao, "
    "p.F_PurNo, p.F_PurQty, p.F_DeliverDate "
    "from T_MMakePlani i join T_MMakePlanh h on h.F_WoNo = i.F_WoNo "
    "join T_EItem e on e.F_ItemNo = i.F_ItemNo "
    "left join T_CPuri p on p.F_ProdNo = h.F_ProdNo and p.F_ItemNo = i.F_ItemNo "
    "left join (select th.F_ProdNo, ti.F_ItemNo, sum(ti.F_AllowQty) as qty from T_WTakeh th "
    "  join T_WTakei ti on th.F_TakeNo = ti.F_TakeNo where th.F_Property = ? "
    "  group by th.F_ProdNo, th.F_Property, ti.F_ItemNo) t "
    "  on t.F_ProdNo = h.F_ProdNo and t.F_ItemNo = i.F_ItemNo "
    "left join (select F_ItemNo, sum(F_StockQty) as qty from T_WStockQtyi "
    "  where F_ItemNo in (select F_ItemNo from T_MMakePlani where F_WoNo = ?) "
    "  group by F_ItemNo) s on s.F_ItemNo = i.F_ItemNo "
    "where i.F_WoNo = ?"_s;

// The header list alone decides how many columns the grid has, so it needs one entry for each
// selected column, in the order of the select.
void design(qe::widgets::Grid &grid, const char *name, const QStringList &headers)
{
    grid.setObjectName(QString::fromLatin1(name));
    grid.setMaxCols(int(headers.size()));
    for (int c = 1; c <= headers.size(); ++c) {
        qe::widgets::GridColumn column;
        column.header = headers[c - 1];
        column.width = 10;
        column.locked = true;
        grid.setColumn(c, column);
    }
    // The grid starts without rows; each load sets the count again.
    grid.setMaxRows(0);
    grid.setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
}

} // namespace

frmAMscheduling::frmAMscheduling(QWidget *parent)
    : FunctionWindow({u"frmAMscheduling"_s,
                      u"生产计划"_s,
                      {},
                      true,
                      false,
                      true},
                     parent),
      m_main(new qe::widgets::Grid(this)), m_lines(new qe::widgets::Grid(this))
{
    setWindowTitle(u"生产计划"_s);
    // NoticeRows and BatchRows share these 17 columns. BatchRows selects null or empty text where
    // a batch has no notice data, which keeps its later values, such as the customer in column 17,
    // under the right header.
    design(*m_main, "SpdMain",
           {u"订单批号"_s, u"成品料号"_s, u"品名"_s, u"规格"_s, u"销售单号"_s, u"交货日期"_s,
            u"销售数量"_s, u"已交数量"_s, u"生产单号"_s, u"生产日期"_s, u"完工日期"_s,
            u"生产数量"_s, u"完工入库"_s, u"标准产能"_s, u"生产状态"_s, u"生产备注"_s,
            u"客户编号"_s});
    design(*m_lines, "SpdLine",
           {u"订单批号"_s, u"生产单号"_s, u"物料编码"_s, u"品名"_s, u"规格"_s, u"基本数量"_s,
            u"损耗"_s, u"计划数量"_s, u"已发料数"_s, u"实际库存"_s, u"缺料数量"_s, u"采购单号"_s,
            u"采购数量"_s, u"采购到期"_s});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_main, 1);
    layout->addWidget(m_lines, 1);
    resize(960, 600);
    handle(m_main, &qe::widgets::Grid::cellClicked,
           [this](int, int row) { showNoticeMaterials(row); });
    // The pointer is captured by value, because the loop variable is gone by the time a double
    // click arrives.
    for (qe::widgets::Grid *grid : {m_main, m_lines})
        handle(grid, &qe::widgets::Grid::cellDoubleClicked,
               [grid](int col, int row) { shell::frmAEditGrid::editHeader(*grid, col, row); });
}

void frmAMscheduling::Form_Load()
{
    LoadBatchList();
}

void frmAMscheduling::LoadBatchList()
{
    auto &db = qe::db::Connection::ofThread();
    // Emptied first, since both results are added to the rows the grid already holds.
    m_main->setMaxRows(0);
    qe::db::Cursor notices = db.exec({NoticeRows, {InHouse}});
    // Columns 8 and 14 are read as values 7 and 13. A null converts to 0, so it is blanked just
    // like a stored zero. The batch rows further down get no such treatment.
    appendResult(*m_main, notices, [this](int row, const qe::db::Cursor &rows) {
        // A notice row leaves nothing delivered and no capacity blank.
        for (int col : {8, 14})
            if (rows.value(col - 1).toDouble() == 0)
                m_main->setText(row, col, QString());
    });
    qe::db::Cursor batches = db.exec({BatchRows, {InHouse}});
    appendResult(*m_main, batches);
    // Two spare rows below the list.
    m_main->setMaxRows(m_main->maxRows() + 2);
}

// Column 9 holds F_WoNo. A batch without a notice and the spare rows have no number there, which
// reads as 0 and loads nothing.
void frmAMscheduling::showNoticeMaterials(int row)
{
    const double notice = frame::numericValue(m_main->text(row, 9));
    // Cleared before the number is tested, so a row without a notice doesn't leave the previous
    // notice's materials standing.
    m_lines->setMaxRows(0);
    if (notice != 0)
        LoadNoticeMaterials(notice);
}

void frmAMscheduling::LoadNoticeMaterials(double notice)
{
    // Format 'f' with no decimals keeps every digit of a long number: 20240101001 stays as it is,
    // where the default format would give 2.02401e+10.
    const QString number = QString::number(notice, 'f', 0);
    // The values follow the placeholders in the query text: the issue's F_Property takes the
    // number as text, then the stock subquery and the outer condition take it as a number. A
    // material with several purchase lines comes back once for each of them, with the same need,
    // stock and shortage repeated.
    qe::db::Cursor materials =
        qe::db::Connection::ofThread().exec({MaterialRows, {number, notice, notice}});
    // With 100 needed, 30 issued and 50 in stock the query gives 50 - (100 - 30) = -20, shown as
    // -20 on red. With 80 in stock it gives 10, and the cell is blank on white.
    appendResult(*m_lines, materials, [this](int row, const qe::db::Cursor &rows) {
        // The shortage shows only where material is missing, in red.
        const QVariant shortage = rows.value(ShortageCol - 1);
        const bool missing = shortage.isNull() || shortage.toDouble() < 0;
        // Rounding to four decimals drops binary remainders from the subtraction, so
        // -0.30000000000000004 shows as -0.3.
        m_lines->setText(
            row, ShortageCol,
            missing && !shortage.isNull()
                ? QString::number(std::nearbyint(shortage.toDouble() * 10000) / 10000, 'g', 15)
                : QString());
        m_lines->setBackColor(row, ShortageCol,
                              missing ? QColor(255, 0, 0) : QColor(255, 255, 255));
    });
    // One spare row below the materials.
    m_lines->setMaxRows(m_lines->maxRows() + 1);
}

} // namespace suiteapp
