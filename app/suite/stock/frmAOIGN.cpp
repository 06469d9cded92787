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
            .direction = 1};
}

} // namespace

frmAOIGN::frmAOIGN(QWidget *parent)
    : GoodsDocumentWindowOf(receiptWindow(), &suiterules::clsBusIgn1::Queryign1, parent)
{
}

// The unit cost after the line's discount, in the national currency through the line's rate
// when one is shown, goes into the place's moving average and onto the line.
qint16 frmAOIGN::writeCosts(double number)
{
    suiterules::clsBusMrv1 costs;
    const qe::widgets::Grid &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        suite::clsMrv1 receipt;
        receipt.ItemNo = g.text(row, ItemCol).trimmed();
        receipt.StockQty = frame::numericValue(g.text(row, QtyCol));
        receipt.PlaceId = stockapp::placeIdOf(g.text(row, PlaceCol).trimmed());
        receipt.Price = frame::numericValue(g.text(row, PriceCol)) *
                        (1 - frame::numericValue(g.text(row, DiscountCol)) / 100);
        if (!g.text(row, RateCol).isEmpty())
            receipt.Price *= frame::numericValue(g.text(row, RateCol));
        receipt.CurrencyID = localCurrency();
        // Another currency on the stock row is told and leaves that average as it was.
        if (costs.SetStockPrice(receipt) == 2 ||
            costs.UpdateLineCost(suitestore::CostedLines::GoodsReceipt, number, row, receipt.Price,
                                 receipt.CurrencyID) == 2)
            return 2;
    }
    return 1;
}

} // namespace suitestock
