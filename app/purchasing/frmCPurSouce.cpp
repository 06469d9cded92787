/*
 * Offers requisition lines that still need purchasing and appends the marked ones to the open
 * purchase order. FillReqList loads the lines with item data and remaining quantity; marks are set
 * by clicks in the first column or by chkSelectAll. cmdOK_Click finds the purchase-order window by
 * name at that moment, skips what the order already holds, and for each new line fills the cells
 * before it runs the order's own change handling and pricing.
 */
#include "frmCPurSouce.h"

#include "app/shell/WindowRegistry.h"
#include "frmCPur.h"
#include "platform/runtime/NumberText.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/production/clsBusMReqBuy.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

// A row counts as chosen when its first cell holds exactly this text; there is no separate list of
// selected rows.
const QString Mark = u"√"_s;

// The picker's columns.
enum Col { MarkCol = 1, ReqCol, ItemCol, NameCol, DescCol, UnitCol, QtyCol, DateCol };

} // namespace

// The column list must follow the order of the Col enum, since cells are addressed through it. The
// window is modeless, so the order can be worked on while it is open and its lines may differ by
// the time of confirming.
frmCPurSouce::frmCPurSouce(QWidget *parent)
    : PickerWindow(u"frmCPurSouce"_s, u"采购-采购单-非批号请购"_s, u"vasCPurSource"_s,
                   {listColumn("选中", 4), listColumn("请购单号", 12), listColumn("物料编号", 12),
                    listColumn("品名", 12), listColumn("规格", 16), listColumn("单位", 5),
                    listColumn("还需采购数", 9), listColumn("预交日期", 10)},
                   {.wheelSteps = true,
                    .rowDoubleClick = frame::RowDoubleClick::Nothing,
                    .modeless = true},
                   parent),
      chkSelectAll(new QCheckBox(u"全选"_s))
{
    chkSelectAll->setObjectName(u"chkSelectAll"_s);
    auto *frame = new QGroupBox;
    frame->setObjectName(u"Frame1"_s);
    auto *inside = new QVBoxLayout(frame);
    inside->addWidget(&list());
    auto *ok = new QPushButton(u"确定"_s);
    ok->setObjectName(u"cmdOK"_s);
    auto *cancelButton = new QPushButton(u"取消"_s);
    cancelButton->setObjectName(u"cmdCancel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkSelectAll);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    resize(760, 420);
    setWindowModality(Qt::NonModal);
    handle(ok, &QPushButton::clicked, [this](bool) { cmdOK_Click(); });
    handle(cancelButton, &QPushButton::clicked, [this](bool) { cancel(); });
    // Flips the mark of one row and leaves chkSelectAll as it is, so the box does not tell whether
    // all rows are marked.
    handle(&list(), &qe::widgets::Grid::cellClicked, [this](int col, int row) {
        if (col == MarkCol && row >= 1)
            list().setText(row, MarkCol, list().text(row, MarkCol) == Mark ? QString() : Mark);
    });
    // Uses clicked, which follows the user's action and not a change made in code. Unticking
    // clears every mark, including those set one by one.
    handle(chkSelectAll, &QCheckBox::clicked, [this](bool ticked) {
        for (int row = 1; row <= list().maxRows(); ++row)
            list().setText(row, MarkCol, ticked ? Mark : QString());
    });
}

void frmCPurSouce::FillReqList()
{
    qe::widgets::Grid &g = list();
    // Emptied first, so any query result other than 1 leaves no rows from an earlier fill.
    g.setMaxRows(0);
    QList<core::clsMReqBuyi> lines;
    if (prodrules::clsBusMReqBuyi().QueryForPur(lines) != 1)
        return;
    for (const core::clsMReqBuyi &line : std::as_const(lines)) {
        const int row = g.maxRows() + 1;
        g.setMaxRows(row);
        // Written as plain digits without an exponent, because cmdOK_Click compares this text with
        // the order's requisition cell.
        g.setText(row, ReqCol, QString::number(line.ReqNo, 'f', 0));
        g.setText(row, ItemCol, line.ItemNo);
        core::clsEItem item;
        item.ItemNo = line.ItemNo;
        // An item that is not found leaves name, specification and unit empty; the requisition
        // line can still be chosen.
        if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
            g.setText(row, NameCol, item.ItemName);
            g.setText(row, DescCol, item.ItemDesc);
            g.setText(row, UnitCol, item.Unit);
        }
        // What is left to buy: 100 requested with 30 already purchased shows 70.
        g.setText(row, QtyCol, qe::numberText(line.ReqQty - line.PurQtySum));
        g.setText(row, DateCol, line.DeliverDate.toText());
    }
}

void frmCPurSouce::cmdOK_Click()
{
    // The cast gives null when the window is not open; nothing is added then and the picker
    // closes.
    auto *orders =
        qobject_cast<frmCPur *>(shell::WindowRegistry::instance().openWindow(u"frmCPur"_s));
    if (orders) {
        qe::widgets::Grid &g = list();
        qe::widgets::Grid &lines = orders->grid();
        for (int row = 1; row <= g.maxRows(); ++row) {
            const QString req = g.text(row, ReqCol);
            const QString item = g.text(row, ItemCol);
            // A line is held when requisition and item both match. If the order has R1 with item
            // A, a marked R1/A is skipped while R1/B is added. The row count is read anew for each
            // picker row, so lines added earlier in this run are compared as well.
            bool held = false;
            for (int line = 1; line <= lines.maxRows() && !held; ++line)
                held = lines.text(line, frmCPur::ReqNo) == req &&
                       lines.text(line, frmCPur::Item) == item;
            if (g.text(row, MarkCol) != Mark || held)
                continue;
            const int line = lines.maxRows() + 1;
            lines.setMaxRows(line);
            lines.setText(line, frmCPur::Source, frmCPur::sourceText(2));
            lines.setText(line, frmCPur::ReqNo, req);
            lines.setText(line, frmCPur::ProdNo, {});
            lines.setText(line, frmCPur::Item, item);
            // Requisition and item identify the line in the test above, so they are locked
            // together with the emptied batch cell to keep the link to the requisition.
            for (int col : {int(frmCPur::ReqNo), int(frmCPur::ProdNo), int(frmCPur::Item)})
                lines.setCellLocked(line, col, true);
            lines.setText(line, frmCPur::Name, g.text(row, NameCol));
            lines.setText(line, frmCPur::Desc, g.text(row, DescCol));
            lines.setText(line, frmCPur::Unit, g.text(row, UnitCol));
            // The remaining quantity goes in twice, as the need and as the proposed order
            // quantity; the quantity cell is not locked here.
            lines.setText(line, frmCPur::NeedQty, g.text(row, QtyCol));
            lines.setText(line, frmCPur::Qty, g.text(row, QtyCol));
            lines.setText(line, frmCPur::Deliver, g.text(row, DateCol));
            orders->fillCboCurrencyID(line);
            // Runs before the tax code is written, so the order's default from Vats() is what the
            // cell holds afterwards.
            orders->fillTaxSort(line);
            lines.setText(line, frmCPur::TaxSort, orders->Vats());
            lines.setText(line, frmCPur::Tax, qe::numberText(orders->Vatl()));
            // Called once the cells are filled, first for the item and then for the quantity.
            // GetPrice comes last, when both are settled in the line.
            orders->vasCPur_Change(frmCPur::Item, line);
            orders->vasCPur_Change(frmCPur::Qty, line);
            orders->GetPrice(line);
        }
    }
    cancel();
}

} // namespace purchapp
