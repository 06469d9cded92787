/*
 * Lists a customer's returnable shipped lines and turns a chosen row into a line of a return note.
 * The query's records live only while find runs; take rebuilds what it needs from the grid's text,
 * including the quantity left to return. An empty batch cell therefore carries meaning from one
 * step to the other: it decides whether the line number is passed on.
 */
#include "frmWoutbackByout.h"

#include "StockLookups.h"
#include "app/frame/NumericText.h"
#include "frmWOutBack.h"
#include "platform/widgets/Grid.h"
#include "rules/warehouse/CustomerReturnRules.h"

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// Starts at 2 and runs in the order of the constructor's headings, which find and take both rely
// on.
enum Col {
    OutNo = 2,
    ItemNo,
    ItemName,
    ItemDesc,
    Unit,
    Shipped,
    Spare,
    Returned,
    ProdNo,
    LineNo,
    CustOrderNo,
    CustItemNo
};

QString plain(double value)
{
    return qe::numberText(value);
}

} // namespace

frmWoutbackByout::frmWoutbackByout(QWidget *parent)
    : TickedLinePicker(u"frmWoutbackByout"_s, u"依销售出货单退货"_s, u"出货单号"_s, u"txtOutNo"_s,
                       {frame::listColumn("出货单号", 12), frame::listColumn("物料编号", 11),
                        frame::listColumn("品名", 12), frame::listColumn("规格", 12),
                        frame::listColumn("单位", 5), frame::listColumn("出货数量", 8),
                        frame::listColumn("出货备品", 8), frame::listColumn("已退货数", 8),
                        frame::listColumn("订单批号", 10), frame::listColumn("No", 4),
                        frame::listColumn("客户单号", 10), frame::listColumn("客户料号", 10)},
                       parent)
{
}

// The grid is touched only when the query's result converts to 1; otherwise the earlier rows stay.
void frmWoutbackByout::find(const QString &custNo, double filter)
{
    QList<core::clsWOutBacki> returnable;
    if (stockrules::clsBusWOutBacki().QueryOutBackForOut(returnable, custNo, filter).toInt() != 1)
        return;
    qe::widgets::Grid &g = list();
    fillTicked(int(returnable.size()), [&](int row) {
        // Grid rows count from 1, the list from 0.
        const core::clsWOutBacki &line = returnable[row - 1];
        // A zero ProdNo is written as empty text, which take tests for. Names, description and
        // unit are absent here and left to the item lookup below.
        const std::pair<int, QString> cells[] = {
            {OutNo, QString::number(line.OutNo, 'f', 0)},
            {ItemNo, line.ItemNo},
            {Shipped, plain(line.OutQty)},
            {Spare, plain(line.Outbkqty)},
            {Returned, plain(line.BkQty)},
            {ProdNo, line.ProdNo == 0 ? QString() : QString::number(line.ProdNo, 'f', 0)},
            {LineNo, QString::number(line.No)},
            {CustOrderNo, line.CustOrderNo},
            {CustItemNo, line.CustItemNo}};
        for (const auto &[col, text] : cells)
            g.setText(row, col, text);
        showItemColumns(g, row, ItemNo);
    });
}

// Does nothing when no return note is available from noteAs.
void frmWoutbackByout::take(int row)
{
    frmWOutBack *note = noteAs<frmWOutBack>();
    if (!note)
        return;
    const qe::widgets::Grid &g = list();
    const QString batch = g.text(row, ProdNo);
    // Shipped less returned; nothing proposed where nothing is left to return.
    const double left =
        frame::numericValue(g.text(row, Shipped)) - frame::numericValue(g.text(row, Returned));
    // Shipped 50 and returned 20 proposes "30"; 50 and 50 leaves the quantity empty rather than
    // "0". The spare column does not enter the sum. The line number goes along only when there is
    // no batch, so a line carries one or the other.
    note->appendShippedLine({.prodNo = batch,
                             .outNo = g.text(row, OutNo),
                             .itemNo = g.text(row, ItemNo),
                             .itemName = g.text(row, ItemName),
                             .itemDesc = g.text(row, ItemDesc),
                             .unit = g.text(row, Unit),
                             .qty = left > 0 ? plain(left) : QString(),
                             .lineNo = batch.isEmpty() ? g.text(row, LineNo) : QString()});
}

} // namespace stockapp
