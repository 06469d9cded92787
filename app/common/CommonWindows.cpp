#include "CommonWindows.h"

#include "StockQueryWindows.h"
#include "app/shell/WindowRegistry.h"

namespace commonapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmQueryStock"), [] { return StockRangeWindow::FrmQueryStock(); });
    registry.add(QStringLiteral("FrmQueryStocki"), [] { return StockGridWindow::FrmQueryStocki(); });
    registry.add(QStringLiteral("FrmQueryStocks"), [] { return StockRangeWindow::FrmQueryStocks(); });
    registry.add(QStringLiteral("FrmQueryStockv"), [] { return StockGridWindow::FrmQueryStockv(); });
}

} // namespace commonapp
