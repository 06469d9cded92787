/*
 * Works out what an order batch still needs of each material and offers the open quantities as
 * lines to tick. The caller sets opt, batch, notice and takeNote beforehand; loading reads the
 * first three, and confirming uses the last. Material lines come from the manufacturing notice or
 * the bill of materials, and both go through propose, which deducts what was already requested for
 * the batch and adds a row only if something remains. Confirming hands the ticked rows to the note
 * one by one.
 */
#include "frmMTakeReqty.h"

#include "app/shell/SharedProcedures.h"

#include "frmMTake.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/BillOfMaterials.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/production/NoticeLineRules.h"
#include "rules/sales/clsBusBOrderi.h"
#include "rules/warehouse/MaterialTakeRules.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <cmath>

namespace prodapp {

using namespace Qt::StringLiterals;

namespace {

// Mark and state in one: the text of column 1 is the only record of a row being chosen, and
// confirming compares with this very value.
const QString Tick = u"√"_s;

QString plain(double value)
{
    return qe::numberText(value);
}

} // namespace

// The column numbers are used directly elsewhere: propose writes columns 2 to 7 and confirming
// reads them back, so moving a column means changing both.
frmMTakeReqty::frmMTakeReqty(QWidget *parent)
    : PickerWindow(u"frmMTakeReqty"_s, u"领料单（生管）-批号领料"_s, u"vasQuery"_s,
                   {frame::listColumn("选中", 4),
                    frame::listColumn("物料编号", 12),
                    frame::listColumn("品名", 12),
                    frame::listColumn("规格", 14),
                    frame::listColumn("单位", 6),
                    frame::listColumn("总需求", 10),
                    {u"本次需求"_s, 10}},
                   {.rowDoubleClick = frame::RowDoubleClick::Nothing,
                    .modeless = true,
                    .centredByLoad = true}, parent),
      m_all(new QCheckBox(u"全选"_s))
{
    m_all->setObjectName(u"chkall"_s);
    auto *ok = new QPushButton(u"确定"_s);
    ok->setObjectName(u"cmdok"_s);
    auto *cancelButton = new QPushButton(u"取消"_s);
    cancelButton->setObjectName(u"cmdCancel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_all);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancelButton);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(u"Frame1"_s);
    (new QVBoxLayout(frame))->addWidget(&list());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    resize(760, 420);
    list().setOperationMode(qe::widgets::Grid::OperationMode::Normal);

    // Row 1 is the first data row; the test keeps clicks on the heading from toggling anything.
    handle(&list(), &qe::widgets::Grid::cellClicked, [this](int col, int row) {
        if (col == 1 && row >= 1)
            list().setText(row, 1, list().text(row, 1).isEmpty() ? Tick : QString());
    });
    // Overwrites single ticks in both directions. Ticking one row afterwards does not change the
    // check box.
    handle(m_all, &QCheckBox::toggled, [this](bool on) {
        for (int r = 1; r <= list().maxRows(); ++r)
            list().setText(r, 1, on ? Tick : QString());
    });
    handle(ok, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(cancelButton, &QPushButton::clicked, [this](bool) { cancel(); });
}

void frmMTakeReqty::Form_Load()
{
    list().setMaxRows(0);
    // The source is the number opt holds: 1 the notice, 2 the bill of materials; any other
    // number proposes nothing, and a text that is no number fails the load.
    bool isNumber = false;
    // Compared as a number, so "2.0" or a 2 with blanks around it also means the bill of
    // materials, while 1.5 passes the number test and proposes nothing.
    const double source = opt.trimmed().toDouble(&isNumber);
    if (!isNumber)
        throw qe::ui::StepFailed(u"类型不匹配"_s);
    if (source != 1 && source != 2)
        return;
    // Either fill centres the window first; a source of another number leaves it where it is.
    shell::SetFroms(*this);
    // A look-up's database error is told by the look-up itself, which answers its error code;
    // what else fails while the proposal is built is told under this window's caption.
    trapped(
        [&] {
            const bool fromNotice = source == 1;
            QList<core::clsMMakePlani> noticeLines;
            if (fromNotice)
                prodrules::clsBusMMakePlani().QueryByWoNo(noticeLines, notice);
            core::clsPOrder order;
            order.ProdNo = batch;
            // Both sources need the order: it gives the quantity, and its item number selects the
            // bill of materials. If it is not found, the list stays empty.
            if (planrules::clsBusPOrder().QueryItem(order) != 1)
                return;
            QList<core::clsEBom> bom;
            if (!fromNotice) {
                core::clsEItem product;
                product.ItemNo = order.ItemNo;
                if (engrules::clsBusEBOM().QueryByGoodsNo(bom, product) != 1)
                    return;
            }
            core::clsBOrderi spare;
            spare.OrderNo = order.OrderNo;
            spare.ItemNo = order.ItemNo;
            // Without a matching order line the spare quantity counts as 0 and the proposal rests
            // on the ordered quantity alone.
            if (salesrules::clsBusBOrderi().QueryByID(spare) != 1)
                spare.BkQty = 0;
            const double orderAndSpare = order.OrdQty + spare.BkQty;
            // Only one of the two loops has lines, as the other list was never filled. A notice
            // line shows its own NeedQty as total need, whatever was already requested.
            for (const core::clsMMakePlani &m : std::as_const(noticeLines))
                propose(m.ItemNo, m.Dosage, m.Waste, orderAndSpare,
                        [need = m.NeedQty](double) { return plain(need); });
            // The bill of materials has no stored need, so the remaining quantity appears as both
            // the total and the present need.
            for (const core::clsEBom &b : std::as_const(bom))
                propose(b.PartNo, b.Dosage, b.Waste, orderAndSpare,
                        [](double remaining) { return plain(remaining); });
        },
        {.title = declaration().caption});
}

void frmMTakeReqty::propose(const QString &item, double dosage, double waste, double orderAndSpare,
                            const std::function<QString(double remaining)> &totalNeed)
{
    // Both start at 0 and are passed to the query to be filled; its answer is not examined, so
    // values left untouched mean nothing is deducted.
    double asked = 0;
    double over = 0;
    stockrules::clsBusWTakei().QueryByProdNo(asked, over, batch, item);
    // Waste is a fraction on top of the dosage: 1050 pieces at dosage 2 and waste 0.05 need 2205;
    // with 500 asked and 100 over, 1605 remain. Rounding to four decimals keeps floating-point
    // residue from producing a line: 0.00004 becomes 0 and is dropped below.
    const double remaining =
        std::nearbyint((orderAndSpare * dosage * (1 + waste) - asked - over) * 10000) / 10000;
    if (remaining <= 0)
        return;
    // Rows are appended singly, because how many lines have something left is known only after
    // each is calculated.
    const int row = list().maxRows() + 1;
    list().setMaxRows(row);
    list().setText(row, 2, item);
    core::clsEItem found;
    found.ItemNo = item;
    // An item that is not found is still proposed, with name, specification and unit left blank.
    if (engrules::clsBusEItem().QueryByItemNo(found) == 1) {
        list().setText(row, 3, found.ItemName);
        list().setText(row, 4, found.ItemDesc);
        list().setText(row, 5, found.Unit);
    }
    list().setText(row, 6, totalNeed(remaining));
    list().setText(row, 7, plain(remaining));
}

void frmMTakeReqty::cmdok_Click()
{
    // The quantities are passed as the texts the cells hold at this moment, column 6 as the need
    // and column 7 as the amount to ask for. Without a note the window just closes.
    if (takeNote)
        for (int r = 1; r <= list().maxRows(); ++r)
            if (list().text(r, 1) == Tick)
                takeNote->takeProposedLine(
                    list().text(r, 2), {list().text(r, 3), list().text(r, 4), list().text(r, 5)},
                    list().text(r, 6), list().text(r, 7));
    cancel();
}

} // namespace prodapp
