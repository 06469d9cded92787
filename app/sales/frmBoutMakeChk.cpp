/*
 * Lists order batches for the user to tick and hands the ticked ones to the window that asked for
 * them. Loading fills one row per batch from three sources: the planning rules give the batches,
 * the item rules the texts and the outsourcing rules the open quantity. Confirming reads
 * everything back from the cells, not from the loaded records, so what the user corrected in a
 * cell is what gets taken. The grid is therefore the only state between load and confirm, apart
 * from the caption of the select-all button.
 */
#include "frmBoutMakeChk.h"

#include "SalesDocumentWindow.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/sales/OutsourcingOrders.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace salesapp {

using namespace Qt::StringLiterals;

namespace {

// Grid columns count from 1, so this order must match the list in batchColumns(): Tick is 1 and
// its entry there is columns[0], Open is 9 and its entry is columns[8]. A column added in one
// place must be added in the other.
enum Col { Tick = 1, Batch, Item, Cust, CustOrder, Name, Desc, Unit, Open };

// The list's columns: a tick, then texts the user may still correct before taking them.
QList<qe::widgets::GridColumn> batchColumns()
{
    QList<qe::widgets::GridColumn> columns = {
        frame::listColumn("选项", 5),        frame::listColumn("订单批号", 15),
        frame::listColumn("产品编号", 12),   frame::listColumn("客户代号", 9),
        frame::listColumn("客户订单号", 11), frame::listColumn("品名", 14),
        frame::listColumn("规格", 14),       frame::listColumn("单位", 6),
        frame::listColumn("可外发数量", 10)};
    for (qe::widgets::GridColumn &c : columns)
        c.locked = false;
    // Index 0 is the Tick column; its cells hold "1" or "0", and the confirm compares with "1".
    columns[0].format.type = qe::widgets::GridCellType::CheckBox;
    return columns;
}

} // namespace

frmBoutMakeChk::frmBoutMakeChk(QWidget *parent)
    : PickerWindow(u"frmBoutMakeChk"_s, u"销售—已审核订单"_s, u"grdBOutMakeChk"_s, batchColumns(),
                   {.wheelSteps = true,
                    .rowDoubleClick = frame::RowDoubleClick::Nothing},
                   parent)
{
    // The clerk ticks batches one by one and may correct a listed text before taking it, so
    // the list is edited in place: a double-click opens its cell, the confirm takes the ticks.
    list().setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    auto *frameMain = new QGroupBox(u"需外发加工的客户定单"_s, this);
    frameMain->setObjectName(u"frameMain"_s);
    auto *inside = new QVBoxLayout(frameMain);
    inside->addWidget(&list());
    // Kept as a member, unlike the other two buttons, because its click handler reads and rewrites
    // the caption.
    cmdSelectAll = new QPushButton(u"全选"_s, this);
    cmdSelectAll->setObjectName(u"cmdSelectAll"_s);
    auto *cmdConfirm = new QPushButton(u"确定"_s, this);
    cmdConfirm->setObjectName(u"cmdConfirm"_s);
    auto *cmdCancel = new QPushButton(u"取消"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelectAll);
    buttons->addWidget(cmdConfirm);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frameMain, 1);
    layout->addLayout(buttons);
    resize(900, 420);
    handle(cmdSelectAll, &QPushButton::clicked, [this](bool) { cmdSelectAll_Click(); });
    handle(cmdConfirm, &QPushButton::clicked, [this](bool) { cmdConfirm_Click(); });
    handle(cmdCancel, &QPushButton::clicked, [this](bool) { cancel(); });
}

// Every batch decided for outsourcing, neither closed nor cancelled, with quantity still open.
void frmBoutMakeChk::Form_Load()
{
    QList<core::clsPOrder> batches;
    list().setMaxRows(0);
    planrules::clsBusPOrder().GetALLChkList(batches);
    engrules::clsBusEItem items;
    salesrules::clsBusBOutMakei lines;
    fillList(
        int(batches.size()),
        [&](int row) {
            // Rows count from 1 and the list from 0, so row 1 shows batches[0].
            const core::clsPOrder &b = batches[row - 1];
            list().setText(row, Tick, u"0"_s);
            // The number is written out in full without decimals: the default format keeps six
            // significant digits and would turn 1234567 into 1.23457e+06, which the confirm would
            // then pass on as the batch.
            list().setText(row, Batch, QString::number(b.ProdNo, 'f', 0));
            list().setText(row, Item, b.ItemNo);
            list().setText(row, Cust, b.CustNo);
            list().setText(row, CustOrder, b.COrderNo);
            core::clsEItem item;
            item.ItemNo = b.ItemNo;
            // Unless exactly 1 comes back, name, specification and unit are not written; the batch
            // is listed all the same.
            if (items.QueryByItemNo(item) == 1) {
                list().setText(row, Name, item.ItemName);
                list().setText(row, Desc, item.ItemDesc);
                list().setText(row, Unit, item.Unit);
            }
            // Only the batch number goes in; the quantity shown is read from the same object after
            // the call.
            core::clsBOutMakei open;
            open.ProdNo = b.ProdNo;
            lines.ChkInputCount(open);
            list().setText(row, Open, plain(open.OrdoutQty));
        },
        Batch, false);
}

void frmBoutMakeChk::cmdSelectAll_Click()
{
    // The caption is the switch: while it reads 全选 a click ticks every row and changes it to 取消全选,
    // and the next click clears them. Ticking single rows by hand leaves it alone.
    const bool select = cmdSelectAll->text() == u"全选"_s;
    cmdSelectAll->setText(select ? u"取消全选"_s : u"全选"_s);
    for (int row = 1; row <= list().maxRows(); ++row)
        list().setText(row, Tick, select ? u"1"_s : u"0"_s);
}

// The ticked batches become lines of the order (a last line without a batch gives way).
void frmBoutMakeChk::cmdConfirm_Click()
{
    // Only a line-grid target is touched, and only its last line: with 3 lines and an empty column
    // 1 in the third, 2 remain. This comes before choose(), so the blank line is gone when the
    // batches are handed over.
    if (const auto *lines = std::get_if<frame::LineGridTarget>(&target()); lines && lines->grid)
        if (const int last = lines->grid->maxRows();
            last > 0 && lines->grid->text(last, 1).isEmpty())
            lines->grid->setMaxRows(last - 1);
    frame::Pick pick{.ticked = true};
    for (int row = 1; row <= list().maxRows(); ++row) {
        if (list().text(row, Tick) != u"1"_s)
            continue;
        // The order's columns: batch, item, name, specification, unit, customer, customer
        // order, quantity.
        pick.rows.append({list().text(row, Batch),
                          {{1, list().text(row, Batch)},
                           {2, list().text(row, Item)},
                           {3, list().text(row, Name)},
                           {4, list().text(row, Desc)},
                           {5, list().text(row, Unit)},
                           {6, list().text(row, Cust)},
                           {7, list().text(row, CustOrder)},
                           {11, list().text(row, Open)}},
                          {}});
    }
    choose(pick);
}

} // namespace salesapp
