#include "frmAOIGN.h"

#include "app/frame/NumericText.h"
#include "app/warehouse/StockLookups.h"
#include "platform/widgets/Grid.h"

namespace suitestock {

using namespace Qt::StringLiterals;

namespace {

enum Col { ItemCol = 1, QtyCol = 6, PlaceCol, PriceCol, DiscountCol, RateCol = 11 };

GoodsDocumentDeclaration receiptWindow()
{
    return {.formName = u"frmAOIGN"_s,
            .kind = u"其他入库"_s,
            .logCode = u"Aap025"_s,
            .treeName = u"tvwOIGN"_s,
            .gridName = u"grdIgn1"_s,
            .toolbarName = u"tbarOIGN"_s,
            .headerTable = u"t_oign"_s,
            .lineTable = u"t_ign1"_s,
            .direction = 1,
            // A finished save leaves the header open, though nothing can store it then; the
            // load and Cancel lock it. A tree click while a receipt is entered (another window
            // showing a receipt) ends the entry on the toolbar only.
            .headerLocking = frame::HeaderLocking::ByLoadAndCancel,
            .treeClickKeepsForm = true};
}

} // namespace

frmAOIGN::frmAOIGN(QWidget *parent)
    : GoodsDocumentWindowOf(receiptWindow(), &suiterules::clsBusIgn1::Queryign1, parent)
{
}

// The unit cost after the line's discount, in the national currency through the line's rate
// when one is shown, goes onto the line and, with the other lines bringing the item to the
// same place, into the place's moving average.
qint16 frmAOIGN::writeCosts(double number)
{
    suiterules::clsBusMrv1 costs;
    StockArrivals arrivals;
    const qe::widgets::Grid &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        double price = frame::numericValue(g.text(row, PriceCol)) *
                       (1 - frame::numericValue(g.text(row, DiscountCol)) / 100);
        if (!g.text(row, RateCol).isEmpty())
            price *= frame::numericValue(g.text(row, RateCol));
        arrivals.add(g.text(row, ItemCol).trimmed(),
                     stockapp::placeIdOf(g.text(row, PlaceCol).trimmed()),
                     frame::numericValue(g.text(row, QtyCol)), price);
        if (costs.UpdateLineCost(suitestore::CostedLines::GoodsReceipt, number, row, price,
                                 localCurrency()) == 2)
            return 2;
    }
    // A place keeping its stock in another currency cannot take the receipt's cost: its
    // message is told and the whole receipt refused, as a transfer to such a place is.
    return arrivals.fold(localCurrency()) ? 1 : 2;
}

} // namespace suitestock
