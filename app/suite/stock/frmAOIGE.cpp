/*
 * Declares the goods issue window and supplies its two own steps over the shared goods document
 * window: the stock check of a row and the costing of the lines. Both read the grid through the
 * column numbers of Col, so a change in the grid's column order must be followed there. Neither
 * keeps state between calls.
 */
#include "frmAOIGE.h"

#include "app/frame/NumericText.h"
#include "platform/widgets/Grid.h"
#include "rules/warehouse/clsBusWStockQtyi.h"

namespace suitestock {

using namespace Qt::StringLiterals;

namespace {

// PlaceCol follows QtyCol and so is 7.
enum Col { ItemCol = 1, QtyCol = 6, PlaceCol };

GoodsDocumentDeclaration issueWindow()
{
    return {.formName = u"frmAOIGE"_s,
            .kind = u"其他出库"_s,
            .logCode = u"Aap026"_s,
            .treeName = u"tvwOIGE"_s,
            .gridName = u"grdIge1"_s,
            .toolbarName = u"tbarOIGE"_s,
            .headerTable = u"t_Oige"_s,
            .lineTable = u"t_ige1"_s,
            .direction = -1,
            .currencySpreadsWhenNoneRead = true,
            .tabOrder = {u"cmdMain"_s, u"txtPartNo"_s, u"CboOrderType"_s, u"txtUser"_s,
                         u"txtComments"_s, u"SSTab1"_s, u"grdIge1"_s, u"cmdDeleteItem"_s,
                         u"cmdAddDetail"_s, u"tbarOIGE"_s, u"tvwOIGE"_s, u"cmdBarCode"_s}};
}

} // namespace

frmAOIGE::frmAOIGE(QWidget *parent)
    : GoodsDocumentWindowOf(issueWindow(), &suiterules::clsBusIge1::QueryIge1, parent)
{
}

// Each row against the stock of its place on its own, to six decimals.
bool frmAOIGE::checkRowPlaces(int row)
{
    // The shared checks come first; a row they refuse never reaches the stock query.
    if (!GoodsDocumentWindow::checkRowPlaces(row))
        return false;
    core::clsWStockQtyi stock;
    stock.ItemNo = grid().text(row, ItemCol);
    stock.StockQty = frame::numericValue(grid().text(row, QtyCol));
    // Only an answer of exactly 1 passes the row; any other value ends in the shortage message.
    if (stockrules::clsBusWStockQtyi().CheckItemStockQty(stock,
                                                         grid().text(row, PlaceCol).trimmed()) == 1)
        return true;
    say(placeShortOf(row));
    return false;
}

// Each line keeps the moving average its goods left the place at.
qint16 frmAOIGE::writeCosts(double number)
{
    // The rows are gathered first and stamped in one call, whose result is returned unchanged.
    QList<suitestore::StampedLine> stamped;
    for (int row = 1; row <= grid().maxRows(); ++row)
        stamped.append({row, grid().text(row, ItemCol).trimmed(), grid().text(row, PlaceCol),
                        frame::numericValue(grid().text(row, QtyCol))});
    return suiterules::clsBusMrv1().StampLineCost(suitestore::CostedLines::GoodsIssue, number,
                                                  stamped);
}

} // namespace suitestock
