/*
 * Fills the window registry with a factory for each shared finder, report window and user tool of
 * this module. Registering creates no window; a factory runs only when the registry calls it. The
 * name given here is the key by which other code asks for a window, as showBeside does with its
 * className. Some factories construct a class of their own, others call a static function of a
 * class that serves several names.
 */
#include "CommonWindows.h"

#include "FrmADocmanager.h"
#include "FrmAMessage.h"
#include "FrmAReportDesc.h"
#include "FrmAReportEdit.h"
#include "FrmAReportManager.h"
#include "FrmAReportView.h"
#include "FrmAlog.h"
#include "FrmQueryAllOjdt.h"
#include "OrderFollowUp.h"
#include "RoutingFinder.h"
#include "SalesReportWindow.h"
#include "StockQueryWindows.h"
#include "app/shell/WindowRegistry.h"
#include "frmGetCProviderNo.h"
#include "frmGetcurrencyAndPrice.h"
#include "frmLocationQurey.h"
#include "FrmAGrossProfit.h"
#include "frmQuery.h"
#include "frmQueryItem.h"
#include "frmQueryPrice.h"

namespace commonapp {

// The names are looked up as plain strings, so a changed spelling breaks callers without a compile
// error; odd spellings such as frmLocationQurey must stay. The factories pass no parent, as a
// window gets its frame later, when the main window adopts it.
void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmQueryAllOjdt"), [] { return new FrmQueryAllOjdt; });
    registry.add(QStringLiteral("frmGetCProviderNo"), [] { return new frmGetCProviderNo; });
    registry.add(QStringLiteral("frmGetcurrencyAndPrice"),
                 [] { return new frmGetcurrencyAndPrice; });
    registry.add(QStringLiteral("frmLocationQurey"), [] { return new frmLocationQurey; });
    registry.add(QStringLiteral("FrmAGrossProfit"), [] { return new FrmAGrossProfit; });
    registry.add(QStringLiteral("frmQuery"), [] { return new frmQuery; });
    // This name and frmQueryStepCode are two variants of one class, RoutingFinder, so a change to
    // that class reaches both.
    registry.add(QStringLiteral("frmQueryAotoCode"),
                 [] { return RoutingFinder::frmQueryAotoCode(); });
    registry.add(QStringLiteral("frmQueryItem"), [] { return new frmQueryItem; });
    registry.add(QStringLiteral("frmQueryPrice"), [] { return new frmQueryPrice; });
    registry.add(QStringLiteral("frmQueryStepCode"),
                 [] { return RoutingFinder::frmQueryStepCode(); });
    registry.add(QStringLiteral("FrmQueryPorder1"),
                 [] { return SalesReportWindow::FrmQueryPorder1(); });
    registry.add(QStringLiteral("FrmQueryPorder2"),
                 [] { return SalesReportWindow::FrmQueryPorder2(); });
    registry.add(QStringLiteral("FrmADocmanager"), [] { return new FrmADocmanager; });
    registry.add(QStringLiteral("FrmAlog"), [] { return new FrmAlog; });
    registry.add(QStringLiteral("FrmAMessage"), [] { return new FrmAMessage; });
    registry.add(QStringLiteral("FrmAReportDesc"), [] { return new FrmAReportDesc; });
    registry.add(QStringLiteral("FrmAReportEdit"), [] { return new FrmAReportEdit; });
    registry.add(QStringLiteral("FrmAReportManager"), [] { return new FrmAReportManager; });
    registry.add(QStringLiteral("FrmAReportView"), [] { return new FrmAReportView; });
    // FrmGridPorder3 and FrmQueryPorder3 are classes of their own, while the neighbouring
    // FrmQueryPorder numbers come from SalesReportWindow.
    registry.add(QStringLiteral("FrmGridPorder3"), [] { return new FrmGridPorder3; });
    registry.add(QStringLiteral("FrmQueryPorder3"), [] { return new FrmQueryPorder3; });
    registry.add(QStringLiteral("FrmQueryPorder4"),
                 [] { return SalesReportWindow::FrmQueryPorder4(); });
    registry.add(QStringLiteral("FrmQueryPorder5"),
                 [] { return SalesReportWindow::FrmQueryPorder5(); });
    registry.add(QStringLiteral("FrmQueryPorder6"),
                 [] { return SalesReportWindow::FrmQueryPorder6(); });
    // The stock windows are split between two classes: FrmQueryStock and FrmQueryStocks come from
    // StockRangeWindow, the other three from StockGridWindow.
    registry.add(QStringLiteral("FrmQueryStock"), [] { return StockRangeWindow::FrmQueryStock(); });
    registry.add(QStringLiteral("FrmQueryStocki"),
                 [] { return StockGridWindow::FrmQueryStocki(); });
    registry.add(QStringLiteral("FrmQueryStocks"),
                 [] { return StockRangeWindow::FrmQueryStocks(); });
    registry.add(QStringLiteral("FrmQueryStockv"),
                 [] { return StockGridWindow::FrmQueryStockv(); });
    registry.add(QStringLiteral("FrmAItemCost"), [] { return StockGridWindow::FrmAItemCost(); });
}

} // namespace commonapp
