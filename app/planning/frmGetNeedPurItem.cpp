#include "frmGetNeedPurItem.h"

#include "BatchTree.h"
#include "platform/runtime/NumberText.h"

#include "app/shell/SharedProcedures.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/sales/clsBusBOrderi.h"
#include "rules/warehouse/clsBusWStockQtyh.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace planapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

enum NeedCol { TickCol = 1, ItemCol, NameCol, DescCol, UnitCol, SafeCol, FreeCol, ReqCol, NeedCol };

QString number(double v)
{
    return qe::numberText(v);
}

} // namespace

qe::widgets::GridColumn RequisitionPicker::tickColumn()
{
    qe::widgets::GridColumn tick = listColumn("选取", 5);
    tick.locked = false;
    tick.format.type = qe::widgets::GridCellType::CheckBox;
    return tick;
}

RequisitionPicker::RequisitionPicker(const QString &formName, const QString &caption,
                                     const QList<qe::widgets::GridColumn> &columns,
                                     QMap<int, int> lineColumns, QWidget *parent)
    : PickerWindow(formName, caption, u"grdNeedPurItem"_s, columns,
                   {.wheelSteps = true, .rowDoubleClick = frame::RowDoubleClick::Nothing}, parent),
      m_lineColumns(std::move(lineColumns))
{
    auto *frame = new QGroupBox(u"物料编号信息"_s, this);
    frame->setObjectName(u"frameItemInformation"_s);
    auto *inside = new QVBoxLayout(frame);
    inside->addWidget(&list());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const auto &[name, text] :
         {std::pair{u"cmdSelectAll"_s, u"全选"_s}, std::pair{u"cmdConfirm"_s, u"确定"_s},
          std::pair{u"cmdConcel"_s, u"取消"_s}}) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        buttons->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    resize(860, 420);
    handle(&button(u"cmdSelectAll"_s), &QPushButton::clicked,
           [this](bool) { cmdSelectAll_Click(); });
    handle(&button(u"cmdConfirm"_s), &QPushButton::clicked, [this](bool) { cmdConfirm_Click(); });
    handle(&button(u"cmdConcel"_s), &QPushButton::clicked, [this](bool) { cancel(); });
}

QPushButton &RequisitionPicker::button(const QString &name) const
{
    return *findChild<QPushButton *>(name);
}

void RequisitionPicker::cmdSelectAll_Click()
{
    QPushButton &all = button(u"cmdSelectAll"_s);
    const bool select = all.text() == u"全选"_s;
    all.setText(select ? u"取消全选"_s : u"全选"_s);
    for (int row = 1; row <= list().maxRows(); ++row)
        list().setText(row, TickCol, select ? u"1"_s : u"0"_s);
}

void RequisitionPicker::cmdConfirm_Click()
{
    // A requisition line left without its item gives way to the picked ones.
    if (const auto *lines = std::get_if<frame::LineGridTarget>(&target()); lines && lines->grid)
        if (const int last = lines->grid->maxRows();
            last > 0 && lines->grid->text(last, 1).isEmpty())
            lines->grid->setMaxRows(last - 1);
    frame::Pick pick{.ticked = true};
    const QString today = shell::GetServerTime().toText();
    for (int row = 1; row <= list().maxRows(); ++row) {
        if (list().text(row, TickCol) != u"1"_s)
            continue;
        frame::PickedRow line{list().text(row, m_lineColumns.value(1)), {}, {}};
        for (auto c = m_lineColumns.cbegin(); c != m_lineColumns.cend(); ++c)
            line.line.insert(c.key(), list().text(row, c.value()));
        line.line.insert(7, u"0"_s);
        line.line.insert(8, today);
        pick.rows.append(line);
    }
    if (pick.rows.isEmpty()) {
        say(u"你没有选择记录进行填充"_s);
        return;
    }
    choose(pick);
}

frmGetNeedPurItem::frmGetNeedPurItem(QWidget *parent)
    : RequisitionPicker(
          u"frmGetNeedPurItem"_s, u"生管制造—获取需采购物料"_s,
          {tickColumn(), listColumn("物料编号", 12), listColumn("品名", 14), listColumn("规格", 14),
           listColumn("单位", 6), listColumn("安全库存量", 10), listColumn("非批号库存量", 11),
           listColumn("未入库之请购量", 12), listColumn("需请购数量", 10)},
          {{1, ItemCol}, {3, NameCol}, {4, DescCol}, {5, UnitCol}, {6, NeedCol}}, parent)
{
}

// The list of what is short, read afresh each time the picker opens.
void frmGetNeedPurItem::Form_Load()
{
    CorrectStockTotals();
    QList<core::clsWStockQtyh> shortItems;
    list().setMaxRows(0);
    if (stockrules::clsBusWStockQtyh().GetNeedPurItem(shortItems) != 1)
        return;
    engrules::clsBusEItem items;
    fillList(
        int(shortItems.size()),
        [&](int row) {
            const core::clsWStockQtyh &s = shortItems[row - 1];
            list().setText(row, TickCol, u"0"_s);
            list().setText(row, ItemCol, s.ItemNo);
            core::clsEItem item;
            item.ItemNo = s.ItemNo;
            if (items.QueryByItemNo(item) == 1) {
                list().setText(row, NameCol, item.ItemName);
                list().setText(row, DescCol, item.ItemDesc);
                list().setText(row, UnitCol, item.Unit);
            }
            list().setText(row, SafeCol, number(s.SafeQty));
            list().setText(row, FreeCol, number(s.NoPoStockQty));
            list().setText(row, ReqCol, number(s.ReqQty));
            list().setText(row, NeedCol, number(s.SafeQty - s.NoPoStockQty - s.ReqQty));
        },
        ItemCol, false);
}

frmOrderNeedPurItem::frmOrderNeedPurItem(QWidget *parent)
    : RequisitionPicker(u"frmOrderNeedPurItem"_s, u"依销售单需要采购物料"_s,
                        {tickColumn(), listColumn("销售单号", 12), listColumn("物料编号", 12),
                         listColumn("品名", 14), listColumn("规格", 14), listColumn("单位", 6),
                         listColumn("销售数量", 9), listColumn("销售备品", 9),
                         listColumn("已请购数量", 10), listColumn("需请购数量", 10)},
                        {{1, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 10}, {9, 2}}, parent)
{
}

// Per approved, open sales order and item: what is ordered with its spares, what the
// requisitions made from the order already ask for, and the rest to requisition.
void frmOrderNeedPurItem::Form_Load()
{
    enum OrderCol {
        OrderCol = 2,
        ItemCol,
        NameCol,
        DescCol,
        UnitCol,
        OrdCol,
        SpareCol,
        DoneCol,
        RestCol
    };
    QList<core::clsBOrderi> pairs;
    list().setMaxRows(0);
    if (salesrules::clsBusBOrderi().QueryBuyForMreqBuy(pairs) != 1)
        return;
    engrules::clsBusEItem items;
    fillList(
        int(pairs.size()),
        [&](int row) {
            const core::clsBOrderi &p = pairs[row - 1];
            list().setText(row, TickCol, u"0"_s);
            list().setText(row, OrderCol, QString::number(p.OrderNo, 'f', 0));
            list().setText(row, ItemCol, p.ItemNo);
            core::clsEItem item;
            item.ItemNo = p.ItemNo;
            if (items.QueryByItemNo(item) == 1) {
                list().setText(row, NameCol, item.ItemName);
                list().setText(row, DescCol, item.ItemDesc);
                list().setText(row, UnitCol, item.Unit);
            }
            list().setText(row, OrdCol, number(p.OrdQty));
            list().setText(row, SpareCol, number(p.BkQty));
            list().setText(row, DoneCol, number(p.OutQty));
            list().setText(row, RestCol, number(p.OrdQty + p.BkQty - p.OutQty));
        },
        ItemCol, false);
}

} // namespace planapp
