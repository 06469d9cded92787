#include "frmAOibt.h"

#include "app/frame/GridBinding.h"
#include "app/frame/NumericText.h"
#include "app/frame/SerialGrid.h"
#include "app/shell/frmAEditGrid.h"
#include "app/suite/prices/ParameterQueryWindow.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/SerialRules.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace suitestock {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;

namespace {

// The criteria in the panel's order: the caption and the condition each adds.
struct Criterion {
    const char16_t *name;
    const char16_t *caption;
    const char16_t *condition; // empty: the column contains the text
    const char16_t *column;
};
const Criterion criteria[] = {{u"txtItemCodeS", u"物料编号从", u"F_ItemCode >= ?", u""},
                              {u"txtItemCodeE", u"物料编号到", u"F_ItemCode <= ?", u""},
                              {u"txtWhscode", u"仓库", u"F_WhsCode = ?", u""},
                              {u"txtCardCode", u"业务伙伴", u"", u"F_CardCode"},
                              {u"txtBaseEntry", u"单据类型", u"", u"F_BaseType"},
                              {u"txtBaseNumS", u"单据编号从", u"F_BaseNum >= ?", u""},
                              {u"txtBaseNumE", u"单据编号到", u"F_BaseNum <= ?", u""},
                              {u"txtCreateDateS", u"创建日期从", u"F_CreateDate >= ?", u""},
                              {u"txtCreateDateE", u"创建日期到", u"F_CreateDate <= ?", u""}};

QList<priceapp::Criterion> panelCriteria()
{
    QList<priceapp::Criterion> list;
    for (const Criterion &c : criteria)
        list.append({QString::fromUtf16(c.name), QString::fromUtf16(c.caption), false});
    return list;
}

// One row per document line, place and partner, the quantity summed; the line number leads.
QList<frame::ColumnBinding> lineColumns()
{
    return {column(u"BaseLinNum"_s, u"行号"_s, 5).locked(),
            column(u"BaseNum"_s, u"单据编号"_s, 14).locked(),
            column(u"ItemCode"_s, u"物料编号"_s, 12).locked(),
            column(u"ItemName"_s, u"物料名称"_s, 14).locked(),
            column(u"WhsCode"_s, u"仓库代码"_s, 8).locked(),
            column(u"WhsName"_s, u"仓库名称"_s, 10).locked(),
            column(u"CardCode"_s, u"伙伴代码"_s, 8).locked(),
            column(u"CardName"_s, u"伙伴名称"_s, 12).locked(),
            column(u"Quantity"_s, u"数量"_s, 8).locked(),
            column(u"BaseType"_s, u"单据类型"_s, 10).locked()};
}

// The serial grid layout, every column shown and none typed into.
QList<frame::ColumnBinding> serialColumns()
{
    QList<frame::ColumnBinding> columns = frame::serialColumns();
    for (frame::ColumnBinding &c : columns) {
        c.design.hidden = false;
        c.design.locked = true;
    }
    return columns;
}

enum LineCol { LineNumCol = 1, NumberCol, PlaceCol = 5, TypeCol = 10 };

} // namespace

frmAOibt::frmAOibt(QWidget *parent)
    : FunctionWindow({.formName = u"frmAOibt"_s,
                      .caption = u"序列号(批次)管理"_s,
                      .loadsGridLayouts = true,
                      .designSize = {13000, 8000}},
                     parent),
      m_lines(new qe::widgets::Grid(this)), m_serials(new qe::widgets::Grid(this)),
      m_lineColumns(
          new frame::GridBinding(*m_lines, lineColumns(), [] { return WindowMode::Viewing; })),
      m_serialColumns(
          new frame::GridBinding(*m_serials, serialColumns(), [] { return WindowMode::Viewing; })),
      m_panel(new priceapp::CriteriaPanel(panelCriteria(), {u"cmdchaxun"_s, u"查询"_s},
                                          {u"cmdQuxiao"_s, u"取消"_s}, *this))
{
    m_lines->setObjectName(u"gridOibt"_s);
    m_serials->setObjectName(u"gridIbt1"_s);
    m_panel->hide();
    auto *query = new QPushButton(u"查询"_s, this);
    query->setObjectName(u"cmdquery"_s);
    auto *exit = new QPushButton(u"取消"_s, this);
    exit->setObjectName(u"cmdexit"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"凭证"_s, this));
    layout->addWidget(m_lines, 1);
    layout->addWidget(new QLabel(u"序列号(批次)"_s, this));
    layout->addWidget(m_serials, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(query);
    buttons->addWidget(exit);
    buttons->addStretch();
    layout->addLayout(buttons);

    handle(query, &QPushButton::clicked, [this](bool) { cmdquery_Click(); });
    handle(exit, &QPushButton::clicked, [this](bool) { close(); });
    handle(&m_panel->runButton(), &QPushButton::clicked, [this](bool) { cmdchaxun_Click(); });
    handle(&m_panel->leaveButton(), &QPushButton::clicked, [this](bool) { m_panel->hide(); });
    handle(m_lines, &qe::widgets::Grid::cellClicked, [this](int, int row) { gridOibt_Click(row); });
    for (qe::widgets::Grid *grid : {m_lines, m_serials})
        handle(grid, &qe::widgets::Grid::cellDoubleClicked,
               [grid](int col, int row) { shell::frmAEditGrid::editHeader(*grid, col, row); });
}

void frmAOibt::cmdquery_Click()
{
    m_panel->show();
    m_panel->placeCentred();
}

void frmAOibt::cmdchaxun_Click()
{
    qe::db::Conditions conditions;
    bool any = false;
    for (const Criterion &c : criteria) {
        const QString text = m_panel->criterion(QString::fromUtf16(c.name));
        if (text.isEmpty())
            continue;
        any = true;
        if (*c.condition)
            conditions.add(QString::fromUtf16(c.condition), {text});
        else
            conditions.contains(QString::fromUtf16(c.column), text);
    }
    if (!any) {
        say(u"你没有输入任何条件，请输入"_s);
        return;
    }
    QList<suite::clsIbt1> rows;
    suiterules::clsBusIbt1().QueryForGridIbt1(rows, suitestore::SerialGrid::Movements, conditions);
    m_lines->setMaxRows(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        m_lineColumns->showRow(i + 1, rows[i]);
    m_panel->hide();
}

// The serial rows of the clicked line: the document's rows at its place, those of its line.
void frmAOibt::gridOibt_Click(int row)
{
    if (row < 1)
        return;
    qe::db::Conditions where;
    where.add(u"F_BaseType = ?"_s, {m_lines->text(row, TypeCol).trimmed()});
    where.add(u"F_BaseNum = ?"_s, {m_lines->text(row, NumberCol).trimmed()});
    where.add(u"F_WhsCode = ?"_s, {m_lines->text(row, PlaceCol).trimmed()});
    QList<suite::clsIbt1> rows;
    suiterules::clsBusIbt1().QueryForGridIbt1(rows, suitestore::SerialGrid::Lines, where);
    const double number = frame::numericValue(m_lines->text(row, NumberCol));
    const int line = int(frame::numericValue(m_lines->text(row, LineNumCol)));
    m_serials->setMaxRows(0);
    for (const suite::clsIbt1 &r : std::as_const(rows)) {
        if (frame::numericValue(r.BaseNum) != number || r.BaseLinNum != line)
            continue;
        m_serials->setMaxRows(m_serials->maxRows() + 1);
        m_serialColumns->showRow(m_serials->maxRows(), r);
    }
}

void frmAOibt::resizeEvent(QResizeEvent *event)
{
    FunctionWindow::resizeEvent(event);
    if (m_panel->isVisible())
        m_panel->placeCentred();
}

} // namespace suitestock
