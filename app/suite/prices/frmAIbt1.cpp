#include "frmAIbt1.h"

#include "ParameterQueryWindow.h"
#include "app/frame/GridBinding.h"
#include "app/frame/SerialGrid.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/SerialRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace priceapp {

using namespace Qt::StringLiterals;
using frame::WindowMode;

namespace {

// The criteria in the panel's order with the column each narrows; the state is a list.
const std::pair<const char16_t *, const char16_t *> criteria[] = {
    {u"txtBatchnum", u"F_Batchnum"}, {u"txtIntrSerial", u"F_IntrSerial"},
    {u"txtBatchId", u"F_BatchId"},   {u"txtSuppSerial", u"F_SuppSerial"},
    {u"txtitemcode", u"F_ItemCode"}, {u"txtWhscode", u"F_WhsCode"},
    {u"txtCardCode", u"F_CardCode"}, {u"txtGrntExp", u"F_GrntExp"},
    {u"txtStatus", u"F_Status"},     {u"txtCreateDate", u"F_CreateDate"},
    {u"txtPrdDate", u"F_PrdDate"},   {u"txtInDate", u"F_Indate"},
    {u"txtExpDate", u"F_ExpDate"}};

QList<Criterion> panelCriteria()
{
    const char16_t *captions[] = {u"批次编号", u"序列号",   u"批号",     u"制造商序列号",
                                  u"物料编码", u"仓库代码", u"伙伴代码", u"保修结束日期",
                                  u"状态",     u"创建日期", u"制造日期", u"准入日期",
                                  u"过期日期"};
    QList<Criterion> list;
    for (int i = 0; i < 13; ++i)
        list.append(
            {QString::fromUtf16(criteria[i].first), QString::fromUtf16(captions[i]), i == 8});
    return list;
}

// The serial grid layout, every column shown and none typed into.
QList<frame::ColumnBinding> shownColumns()
{
    QList<frame::ColumnBinding> columns = frame::serialColumns();
    for (frame::ColumnBinding &c : columns) {
        c.design.hidden = false;
        c.design.locked = true;
    }
    return columns;
}

template <class R>
void fill(qe::widgets::Grid &grid, frame::GridBinding &columns, const QList<R> &rows)
{
    grid.setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        columns.showRow(i + 1, rows[i]);
}

} // namespace

frmAIbt1::frmAIbt1(QWidget *parent)
    : FunctionWindow({.formName = u"frmAIbt1"_s,
                      .caption = u"序列号(批次)明细"_s,
                      .loadsGridLayouts = true,
                      .designSize = {13000, 8000}},
                     parent),
      m_stock(new qe::widgets::Grid(this)), m_movements(new qe::widgets::Grid(this)),
      m_stockColumns(
          new frame::GridBinding(*m_stock, shownColumns(), [] { return WindowMode::Viewing; })),
      m_movementColumns(
          new frame::GridBinding(*m_movements, shownColumns(), [] { return WindowMode::Viewing; })),
      m_panel(new CriteriaPanel(panelCriteria(), {u"cmdchaxun"_s, u"查询"_s},
                                {u"cmdquxiao"_s, u"取消"_s}, *this))
{
    m_stock->setObjectName(u"gridOibt"_s);
    m_movements->setObjectName(u"gridIbt1"_s);
    m_panel->list(u"txtStatus"_s).addItems({QString(), u"open"_s, u"close"_s});
    m_panel->hide();
    auto *query = new QPushButton(u"查询"_s, this);
    query->setObjectName(u"cmdquery"_s);
    auto *exit = new QPushButton(u"取消"_s, this);
    exit->setObjectName(u"cmdexit"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"序列号(批次)"_s, this));
    layout->addWidget(m_stock, 1);
    layout->addWidget(new QLabel(u"序列号(批次)交易"_s, this));
    layout->addWidget(m_movements, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(query);
    buttons->addWidget(exit);
    buttons->addStretch();
    layout->addLayout(buttons);

    handle(query, &QPushButton::clicked, [this](bool) { cmdquery_Click(); });
    handle(exit, &QPushButton::clicked, [this](bool) { close(); });
    handle(&m_panel->runButton(), &QPushButton::clicked, [this](bool) { cmdchaxun_Click(); });
    handle(&m_panel->leaveButton(), &QPushButton::clicked, [this](bool) { m_panel->hide(); });
    handle(m_stock, &qe::widgets::Grid::cellClicked, [this](int, int row) { gridOibt_Click(row); });
    for (qe::widgets::Grid *grid : {m_stock, m_movements})
        handle(grid, &qe::widgets::Grid::cellDoubleClicked,
               [grid](int col, int row) { shell::frmAEditGrid::editHeader(*grid, col, row); });
}

void frmAIbt1::cmdquery_Click()
{
    m_panel->show();
    m_panel->placeCentred();
}

void frmAIbt1::cmdchaxun_Click()
{
    qe::db::Conditions conditions;
    bool any = false;
    for (const auto &[name, column] : criteria) {
        const QString text = m_panel->criterion(QString::fromUtf16(name));
        if (text.isEmpty())
            continue;
        any = true;
        if (QString::fromUtf16(name) == u"txtStatus"_s)
            conditions.add(u"F_Status = ?"_s, {text == u"open"_s ? 1 : 2});
        else
            conditions.contains(QString::fromUtf16(column), text);
    }
    if (!any) {
        say(u"你没有输入任何条件，请输入"_s);
        return;
    }
    QList<suite::clsOibt> rows;
    suiterules::clsBusOibt().QueryForSql(rows, conditions);
    fill(*m_stock, *m_stockColumns, rows);
    m_panel->hide();
}

void frmAIbt1::gridOibt_Click(int row)
{
    if (row < 1)
        return;
    qe::db::Conditions movements;
    movements.add(u"F_SysSerial = ?"_s, {m_stock->text(row, 1).trimmed()});
    movements.add(u"F_ItemCode = ?"_s, {m_stock->text(row, 7).trimmed()});
    movements.add(u"F_WhsCode = ?"_s, {m_stock->text(row, 10).trimmed()});
    QList<suite::clsIbt1> rows;
    suiterules::clsBusIbt1().QueryForSql(rows, movements);
    fill(*m_movements, *m_movementColumns, rows);
}

void frmAIbt1::resizeEvent(QResizeEvent *event)
{
    FunctionWindow::resizeEvent(event);
    if (m_panel->isVisible())
        m_panel->placeCentred();
}

} // namespace priceapp
