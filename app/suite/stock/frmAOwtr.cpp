#include "frmAOwtr.h"

#include "app/frame/NumericText.h"
#include "app/warehouse/StockLookups.h"
#include "platform/widgets/Grid.h"
#include "rules/warehouse/clsBusWStockQtyi.h"

namespace suitestock {

using namespace Qt::StringLiterals;

namespace {

enum Col { ItemCol = 1, QtyCol = 6, FromCol, ToCol = 18 };

GoodsDocumentDeclaration transferWindow()
{
    return {.formName = u"frmAOwtr"_s,
            .kind = u"库存转储"_s,
            .logCode = u"Aap027"_s,
            .treeName = u"tvwOwtr"_s,
            .gridName = u"grdWtr1"_s,
            .toolbarName = u"tbarOwtr"_s,
            .headerTable = u"t_Owtr"_s,
            .lineTable = u"t_wtr1"_s,
            .direction = -1,
            .transfer = true,
            .offer = frame::ItemPicker::Offer::PurchaseItems,
            .tabOrder = {u"txtComments"_s, u"txtUser"_s,        u"CboOrderType"_s,
                         u"txtPartNo"_s,   u"SSTab1"_s,         u"grdWtr1"_s,
                         u"cmdAddDetail"_s, u"cmdDeleteItem"_s, u"cmdMain"_s,
                         u"tbarOwtr"_s,    u"tvwOwtr"_s,        u"txtUserName"_s,
                         u"txtAttn"_s,     u"txtDeliverAddr"_s, u"txtSalesId"_s,
                         u"txtgreight"_s,  u"cmdBarCode"_s}};
}

} // namespace

frmAOwtr::frmAOwtr(QWidget *parent)
    : GoodsDocumentWindowOf(transferWindow(), &suiterules::clsBusWtr1::QueryWtr1, parent)
{
}

// The from-place must hold what the row moves, and the to-place be another place.
bool frmAOwtr::checkRowPlaces(int row)
{
    const QString from = grid().text(row, FromCol).trimmed();
    const QString to = grid().text(row, ToCol).trimmed();
    const QString rowText = u"第"_s + QString::number(row);
    if (from.isEmpty()) {
        say(rowText + u"行从储位不能为空，请输入"_s);
        return false;
    }
    core::clsWStockQtyi stock;
    stock.ItemNo = grid().text(row, ItemCol);
    stock.StockQty = frame::numericValue(grid().text(row, QtyCol));
    if (stockrules::clsBusWStockQtyi().CheckItemStockQty(stock, from) != 1) {
        say(placeShortOf(row));
        return false;
    }
    if (to.isEmpty()) {
        say(rowText + u"行到储位不能为空，请输入"_s);
        return false;
    }
    if (to == from) {
        say(rowText + u"行出库储位和入库储位一致，请修改"_s);
        return false;
    }
    return true;
}

// Each line's goods arrive at the stock price of the place they left, in the national
// currency, which the line keeps too; the lines bringing one item to one place arrive as one
// receipt there. A line leaving a place that earlier lines brought the item to goes at the
// price their arrival gave the place, so their receipt is folded before that price is read.
qint16 frmAOwtr::writeCosts(double number)
{
    suiterules::clsBusMrv1 costs;
    const QString base = costs.BaseCurrency();
    if (base.isEmpty()) {
        say(u"没有设置本位币，成本维护失败，请检查"_s);
        return 0;
    }
    StockArrivals arrivals;
    const qe::widgets::Grid &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        suite::clsMrv1 issuing;
        issuing.ItemNo = g.text(row, ItemCol).trimmed();
        issuing.PlaceId = stockapp::placeIdOf(g.text(row, FromCol).trimmed());
        if (!arrivals.foldAt(issuing.ItemNo, issuing.PlaceId, base))
            return 2;
        costs.GetStockPrice(issuing);
        arrivals.add(issuing.ItemNo, stockapp::placeIdOf(g.text(row, ToCol).trimmed()),
                     frame::numericValue(g.text(row, QtyCol)), issuing.Price);
        if (costs.UpdateLineCost(suitestore::CostedLines::Transfer, number, row, issuing.Price,
                                 base) == 2)
            return 2;
    }
    // A receiving place whose stock is kept in another currency refuses the lines' cost (its
    // message said so), and with it the whole transfer.
    return arrivals.fold(base) ? 1 : 2;
}

} // namespace suitestock
