/*
 * Shows planned capacity as a grid under a strip of tabs, three built in and the rest named by
 * rows of t_mcapacity. Form_Load() adds the stored tabs and shows the first one; after that each
 * change of tab runs tabChosen(), which empties the grid and picks the view by the tab's caption.
 * A built-in tab has showPivot() build its statement, a stored one supplies its own text, and both
 * end in showQuery(), which takes the grid's columns from the result. Nothing is cached, so
 * returning to a tab queries again.
 */
#include "frmAMCapacity.h"

#include "PlanningGrids.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"

#include <QSqlRecord>
#include <QTabBar>
#include <QVBoxLayout>

namespace suiteapp {

using namespace Qt::StringLiterals;

namespace {

// These captions are also the keys tabChosen() compares, so tab and branch must go on using the
// same constant.
const QString Departments = u"部门计划产能"_s;
const QString Steps = u"工序计划产能"_s;
const QString Machines = u"设备计划产能"_s;

// A value of the data as a column's name in a statement.
QString quotedName(const QString &name)
{
    // A backtick inside the name is doubled so that it does not end the quoting: a`b becomes
    // `a``b`.
    return u"`"_s + QString(name).replace(u"`"_s, u"``"_s) + u"`"_s;
}

} // namespace

frmAMCapacity::frmAMCapacity(QWidget *parent)
    : FunctionWindow({u"frmAMCapacity"_s,
                      u"计划产能"_s,
                      {},
                      false,
                      false,
                      true},
                     parent),
      m_bar(new toolbar::BandBar3(this)), m_tabs(new QTabBar(this)),
      m_grid(new qe::widgets::Grid(this))
{
    setWindowTitle(u"计划产能"_s);
    m_bar->setObjectName(u"tlbMCapacity"_s);
    m_tabs->setObjectName(u"SSTab1"_s);
    m_grid->setObjectName(u"spdMCapacity"_s);
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    // The first tab added becomes the current one. The change handler is connected only further
    // down, so no query runs during construction.
    for (const QString &tab : {Departments, Steps, Machines})
        m_tabs->addTab(tab);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    layout->addWidget(m_tabs);
    layout->addWidget(m_grid, 1);
    resize(960, 560);
    handle(m_bar, &toolbar::BandBar::ExitClick, [this] { close(); });
    // A tab chosen in any way (a click, the arrow keys, the wheel over the strip) shows its list.
    handle(m_tabs, &QTabBar::currentChanged, [this](int) { tabChosen(); });
}

void frmAMCapacity::Form_Load()
{
    qe::db::Cursor stored =
        qe::db::Connection::ofThread().exec({u"select F_code from t_mcapacity"_s, {}});
    while (stored.next())
        m_tabs->addTab(stored.value(0).toString());
    // Index 0 is normally current already, and QTabBar sends no change signal for an unchanged
    // index; the direct call below is what fills the first view.
    m_tabs->setCurrentIndex(0);
    tabChosen();
}

void frmAMCapacity::tabChosen()
{
    // Cleared before the branch, so a stored query that is no longer found leaves an empty grid
    // and not the previous tab's rows.
    m_grid->setMaxRows(0);
    m_grid->setMaxCols(0);
    const QString caption = m_tabs->tabText(m_tabs->currentIndex());
    if (caption == Departments)
        showPivot(u"F_Depart"_s, false);
    else if (caption == Steps)
        showPivot(u"F_StepCode"_s, true);
    else if (caption == Machines)
        showPivot(u"F_AotoCode"_s, false);
    else {
        // A named query is run as it is kept: its text is the database keeper's.
        qe::db::Cursor query = qe::db::Connection::ofThread().exec(
            {u"select f_txtsql from t_mcapacity where F_code = ?"_s, {caption}});
        if (query.next())
            showQuery(query.value(0).toString(), {});
    }
}

void frmAMCapacity::showPivot(const QString &dimension, bool multiplySum)
{
    auto &db = qe::db::Connection::ofThread();
    QStringList columns = {u"h.F_WoNo as `生产单号`"_s,     u"h.F_WoDate as `下单日期`"_s,
                           u"h.F_ProdNo as `订单批号`"_s,   u"h.F_CustNo as `客户代码`"_s,
                           u"h.F_ItemNo as `产品编码`"_s,   u"h.F_ProdQty as `生产数量`"_s,
                           u"h.F_OutDate as `交货日期`"_s,  u"h.F_ProdDate as `生产日期`"_s,
                           u"h.F_MustDate as `完工日期`"_s, u"h.F_Remark as `备注`"_s};
    QVariantList values;
    // The values come from all circulation lines, not just those of open orders, so a column can
    // be zero in every row.
    qe::db::Cursor distinct = db.exec({u"select distinct %1 from T_Mcircul"_s.arg(dimension), {}});
    while (distinct.next()) {
        const QString value = distinct.value(0).toString();
        // With 10 to make and two matching lines of 0.5 and 0.25 hours, both forms give 7.5. They
        // part on a null quantity: the first form yields null, the second 0. A notice without
        // matching lines gets 0. Both arguments go in with one arg() call, so a "%1" inside a
        // value is not replaced in turn.
        columns << (multiplySum
                        ? u"round(h.F_ProdQty * coalesce(sum(case when c.%1 = ? then c.F_MPhour "
                          "else 0 end), 0), 2) as %2"_s
                        : u"round(coalesce(sum(h.F_ProdQty * case when c.%1 = ? then c.F_MPhour "
                          "else 0 end), 0), 2) as %2"_s)
                       .arg(dimension, quotedName(value));
        values << value;
    }
    // Placeholders are filled in the order they stand in the text: the column values of the select
    // list first, then this order mode of the join. It must stay last.
    values << u"自制加工"_s;
    showQuery(u"select %1 from T_MMakePlanh h join T_POrder p on p.F_ProdNo = h.F_ProdNo "
              "and p.F_OrderMode = ? and p.F_Status = 0 and p.F_OrdQty > p.F_InQty "
              "left join T_Mcircul c on c.F_WoNo = h.F_WoNo "
              "group by h.F_ProdDate, h.F_WoNo, h.F_WoDate, h.F_ProdNo, h.F_CustNo, h.F_ItemNo, "
              "h.F_OrdQty, h.F_ProdQty, h.F_Remark, h.F_OutDate, h.F_MustDate "
              "order by h.F_ProdDate, h.F_WoNo"_s.arg(columns.join(u", "_s)),
              values);
}

void frmAMCapacity::showQuery(const QString &sql, const QVariantList &values)
{
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec({sql, values});
    const QSqlRecord record = rows.record();
    m_grid->setMaxCols(record.count());
    // Record fields count from 0 and grid columns from 1.
    for (int c = 0; c < record.count(); ++c) {
        qe::widgets::GridColumn column;
        column.header = record.fieldName(c) + u" "_s;
        column.width = 10;
        column.locked = true;
        m_grid->setColumn(c + 1, column);
    }
    // A result without rows leaves the grid without columns.
    if (appendResult(*m_grid, rows) == 0) {
        m_grid->setMaxCols(0);
        return;
    }
    // Leaves one extra row below the results.
    m_grid->setMaxRows(m_grid->maxRows() + 1);
}

} // namespace suiteapp
