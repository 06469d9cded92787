/*
 * Lists a customer's open sales order lines in a grid and turns a chosen row into a line of a
 * shipping note. The rule query fills a local list, find writes it to the grid as text, and take
 * later reads that text back, so the grid cells are the only state the two steps share. The column
 * numbers tie the headings, find and take together.
 */
#include "frmWoutByorder.h"

#include "StockLookups.h"
#include "app/frame/NumericText.h"
#include "frmWOut.h"
#include "platform/widgets/Grid.h"
#include "rules/sales/clsBusBOrderi.h"

#include <cmath>

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// Numbering starts at 2, and the values follow the order of the headings given to the constructor;
// a column moved in one place must move in the other.
enum Col {
    OrderNo = 2,
    ItemNo,
    ItemName,
    ItemDesc,
    Unit,
    Ordered,
    Spare,
    Shipped,
    Returned,
    LineNo,
    CustOrderNo,
    CustItemNo,
    ProdNo
};

QString plain(double value)
{
    return qe::numberText(value);
}

} // namespace

frmWoutByorder::frmWoutByorder(QWidget *parent)
    : TickedLinePicker(u"frmWoutByorder"_s, u"依销售订单出货"_s, u"销售订单"_s, u"txtOrder"_s,
                       {frame::listColumn("销售单号", 11), frame::listColumn("物料编号", 11),
                        frame::listColumn("品名", 12), frame::listColumn("规格", 12),
                        frame::listColumn("单位", 5), frame::listColumn("销售数量", 8),
                        frame::listColumn("销售备品", 8), frame::listColumn("已出货数", 8),
                        frame::listColumn("已退货数", 8), frame::listColumn("No", 4),
                        frame::listColumn("客户单号", 10), frame::listColumn("客户料号", 10),
                        frame::listColumn("订单批号", 10)},
                       parent)
{
}

// Any result other than 1 leaves the list as it was.
void frmWoutByorder::find(const QString &custNo, double filter)
{
    QList<core::clsBOrderi> open;
    if (salesrules::clsBusBOrderi().QueryOutForOrder(open, custNo, filter) != 1)
        return;
    qe::widgets::Grid &g = list();
    fillTicked(int(open.size()), [&](int row) {
        const core::clsBOrderi &line = open[row - 1];
        // Format 'f' with no decimals keeps long numbers whole: 12345678 would otherwise become
        // 1.23457e+07. A ProdNo of 0 is shown as an empty cell.
        const std::pair<int, QString> cells[] = {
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
        // Runs after the cells are set, because it is handed only the column of the item number,
        // not the number itself.
        showItemColumns(g, row, ItemNo);
    });
}

void frmWoutByorder::take(int row)
{
    frmWOut *note = noteAs<frmWOut>();
    if (!note)
        return;
    const qe::widgets::Grid &g = list();
    const auto value = [&](int col) { return frame::numericValue(g.text(row, col)); };
    // What is still to ship: ordered less shipped net of returns, the spare beside it; once the
    // order is shipped over, what is left of the spare.
    const double shipped = value(Shipped) - value(Returned);
    // Ordered 100, shipped 90, returned 10 gives 80 net and 20 open.
    const double open = value(Ordered) - shipped;
    // With 100 ordered, 5 spare and 103 shipped net, open is -3, so the quantity becomes 0 and the
    // spare 2. Rounding to six decimals removes binary residue such as 0.3 - 0.1 =
    // 0.19999999999999998.
    const double spare = open >= 0
                             ? value(Spare)
                             : std::round((value(Ordered) + value(Spare) - shipped) * 1e6) / 1e6;
    note->appendOrderLine({.prodNo = g.text(row, ProdNo),
                           .itemNo = g.text(row, ItemNo),
                           .itemName = g.text(row, ItemName),
                           .itemDesc = g.text(row, ItemDesc),
                           .unit = g.text(row, Unit),
                           .custOrderNo = g.text(row, CustOrderNo),
                           .custItemNo = g.text(row, CustItemNo),
                           .outQty = open >= 0 ? std::round(open * 1e6) / 1e6 : 0,
                           .spare = spare,
                           .orderNo = g.text(row, OrderNo),
                           .lineNo = g.text(row, LineNo)});
}

} // namespace stockapp
