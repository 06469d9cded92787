#include "CommonWindows.h"

#include "StockQueryWindows.h"
#include "RoutingFinder.h"
#include "frmGetCProviderNo.h"
#include "frmQueryPrice.h"
#include "app/shell/WindowRegistry.h"

namespace commonapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmGetCProviderNo"), [] { return new frmGetCProviderNo; });
    registry.add(QStringLiteral("frmQueryAotoCode"), [] { return RoutingFinder::frmQueryAotoCode(); });
    registry.add(QStringLiteral("frmQueryPrice"), [] { return new frmQueryPrice; });
    registry.add(QStringLiteral("frmQueryStepCode"), [] { return RoutingFinder::frmQueryStepCode(); });
    registry.add(QStringLiteral("FrmQueryStock"), [] { return StockRangeWindow::FrmQueryStock(); });
    registry.add(QStringLiteral("FrmQueryStocki"), [] { return StockGridWindow::FrmQueryStocki(); });
    registry.add(QStringLiteral("FrmQueryStocks"), [] { return StockRangeWindow::FrmQueryStocks(); });
    registry.add(QStringLiteral("FrmQueryStockv"), [] { return StockGridWindow::FrmQueryStockv(); });
}

} // namespace commonapp
