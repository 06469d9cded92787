#include "frmWoutByorder.h"

#include "app/frame/NumericText.h"
#include "frmWOut.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/sales/clsBusBOrderi.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace stockapp {

using namespace Qt::StringLiterals;
using qe::widgets::Grid;

namespace {

enum Col { Ticked = 1, OrderNo, ItemNo, ItemName, ItemDesc, Unit, Ordered, Spare, Shipped,
           Returned, LineNo, CustOrderNo, CustItemNo, ProdNo };

QList<qe::widgets::GridColumn> orderLineColumns()
{
    qe::widgets::GridColumn tick = frame::listColumn("选取", 4);
    tick.format.type = qe::widgets::GridCellType::CheckBox;
    tick.locked = false;
    return {tick,
            frame::listColumn("销售单号", 11), frame::listColumn("物料编号", 11),
            frame::listColumn("品名", 12),     frame::listColumn("规格", 12),
            frame::listColumn("单位", 5),      frame::listColumn("销售数量", 8),
            frame::listColumn("销售备品", 8),  frame::listColumn("已出货数", 8),
            frame::listColumn("已退货数", 8),  frame::listColumn("No", 4),
            frame::listColumn("客户单号", 10), frame::listColumn("客户料号", 10),
            frame::listColumn("订单批号", 10)};
}

QString plain(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

frmWoutByorder::frmWoutByorder(QWidget *parent)
    : PickerWindow(u"frmWoutByorder"_s, u"依销售订单出货"_s, u"grdNeedPurItem"_s,
                   orderLineColumns(), parent),
      txtOrder(new QLineEdit(this)), cmdSelectAll(new QPushButton(u"全选"_s, this))
{
    txtOrder->setObjectName(u"txtOrder"_s);
    cmdSelectAll->setObjectName(u"cmdSelectAll"_s);
    auto *find = new QPushButton(u"查找"_s, this);
    find->setObjectName(u"cmdFind"_s);
    auto *confirm = new QPushButton(u"确定"_s, this);
    confirm->setObjectName(u"cmdConfirm"_s);
    auto *close = new QPushButton(u"取消"_s, this);
    close->setObjectName(u"cmdConcel"_s);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(u"销售订单"_s, this));
    top->addWidget(txtOrder);
    top->addWidget(find);
    top->addStretch();
    layout->addLayout(top);
    auto *frame = new QGroupBox(u"物料编号信息"_s, this);
    auto *inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(&list());
    layout->addWidget(frame, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSelectAll);
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    list().setOperationMode(Grid::OperationMode::Normal);
    resize(900, 480);
    handle(find, &QPushButton::clicked, [this](bool) { cmdFind_Click(); });
    handle(cmdSelectAll, &QPushButton::clicked, [this](bool) { cmdSelectAll_Click(); });
    handle(confirm, &QPushButton::clicked, [this](bool) { cmdConfirm_Click(); });
    handle(close, &QPushButton::clicked, [this](bool) { cancel(); });
}

void frmWoutByorder::Form_Load()
{
    list().setMaxRows(0);
}

void frmWoutByorder::showFor(frmWOut &note, const QString &custNo)
{
    m_note = &note;
    m_custNo = custNo;
    list().setMaxRows(0);
    showModalFor(note);
}

void frmWoutByorder::cmdFind_Click()
{
    if (m_custNo.trimmed().isEmpty()) {
        say(u"请输入客户编号"_s);
        return;
    }
    list().setMaxRows(0);
    QList<core::clsBOrderi> open;
    if (salesrules::clsBusBOrderi().QueryOutForOrder(open, m_custNo.trimmed(),
                                                     frame::numericValue(txtOrder->text())) != 1)
        return;
    Grid &g = list();
    g.setMaxRows(int(open.size()));
    for (int row = 1; row <= g.maxRows(); ++row) {
        const core::clsBOrderi &line = open[row - 1];
        core::clsEItem item;
        item.ItemNo = line.ItemNo;
        if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
            g.setText(row, ItemName, item.ItemName);
            g.setText(row, ItemDesc, item.ItemDesc);
            g.setText(row, Unit, item.Unit);
        }
        const std::pair<int, QString> cells[] = {
            {Ticked, u"0"_s},
            {OrderNo, QString::number(line.OrderNo, 'f', 0)},
            {ItemNo, line.ItemNo},
            {Ordered, plain(line.OrdQty)},
            {Spare, plain(line.BkQty)},
            {Shipped, plain(line.OutQty)},
            {Returned, plain(line.InQty)},
            {LineNo, line.No},
            {CustOrderNo, line.CustOrderNo},
            {CustItemNo, line.CustItemNo},
            {ProdNo, line.ProdNo == 0 ? QString() : QString::number(line.ProdNo, 'f', 0)}};
        for (const auto &[col, text] : cells)
            g.setText(row, col, text);
    }
}

void frmWoutByorder::cmdSelectAll_Click()
{
    const bool all = cmdSelectAll->text() == u"全选"_s;
    cmdSelectAll->setText(all ? u"取消全选"_s : u"全选"_s);
    for (int row = 1; row <= list().maxRows(); ++row)
        list().setText(row, Ticked, all ? u"1"_s : u"0"_s);
}

void frmWoutByorder::cmdConfirm_Click()
{
    if (!m_note)
        return cancel();
    m_note->clearLines();
    const Grid &g = list();
    const auto value = [&](int row, int col) { return frame::numericValue(g.text(row, col)); };
    bool any = false;
    for (int row = 1; row <= g.maxRows(); ++row) {
        if (g.text(row, Ticked) != u"1")
            continue;
        any = true;
        // What is still to ship: ordered less shipped net of returns, the spare beside it;
        // once the order is shipped over, what is left of the spare.
        const double shipped = value(row, Shipped) - value(row, Returned);
        const double open = value(row, Ordered) - shipped;
        const double rounded = std::round(open * 1e6) / 1e6;
        const double spare = open >= 0
                                 ? value(row, Spare)
                                 : std::round((value(row, Ordered) + value(row, Spare) - shipped) *
                                              1e6) / 1e6;
        m_note->appendOrderLine({.prodNo = g.text(row, ProdNo),
                                 .itemNo = g.text(row, ItemNo),
                                 .itemName = g.text(row, ItemName),
                                 .itemDesc = g.text(row, ItemDesc),
                                 .unit = g.text(row, Unit),
                                 .custOrderNo = g.text(row, CustOrderNo),
                                 .custItemNo = g.text(row, CustItemNo),
                                 .outQty = open >= 0 ? rounded : 0,
                                 .spare = spare,
                                 .orderNo = g.text(row, OrderNo),
                                 .lineNo = g.text(row, LineNo)});
    }
    if (!any) {
        say(u"你没有选择记录进行填充"_s);
        return;
    }
    cancel();
    m_note->raise();
}

} // namespace stockapp
