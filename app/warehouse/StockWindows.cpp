/*
 * Tells the shell's registry which window belongs to which name in the warehouse module. Each
 * entry pairs a name with a lambda that makes the window, so registering creates no window and
 * every call of a lambda gives a new one without a parent. The headers are needed for that, since
 * new requires the complete class. Most names repeat the class name; four near the end lead to two
 * shared classes, which are told apart by a declaration or a Kind.
 */
#include "StockWindows.h"

#include "StockMovementReport.h"
#include "StockTotalsPrint.h"

#include "FrmQueryWCheck1.h"
#include "FrmQueryWCheck2.h"
#include "FrmQueryWPurOut.h"
#include "FrmQueryWScrap.h"
#include "FrmABatchOutput.h"
#include "FrmQueryWItemChkOut.h"
#include "FrmQueryWout2.h"
#include "app/shell/WindowRegistry.h"
#include "frmAQueryStock1.h"
#include "frmAQueryStock10.h"
#include "frmAQueryStock11.h"
#include "frmAQueryStock2.h"
#include "frmAQueryStock3.h"
#include "frmAQueryStock4.h"
#include "frmAQueryStock5.h"
#include "frmAQueryStock6.h"
#include "frmAQueryStock7.h"
#include "frmAQueryStock8.h"
#include "frmAQueryStock9.h"
#include "FrmABatchInput.h"
#include "FrmQueryStock1.h"
#include "frmFromQItem.h"
#include "KeeperWindows.h"
#include "frmWarePlace.h"
#include "frmDrogWplace.h"
#include "StockInPrints.h"
#include "WarehousePrints.h"
#include "frmWInStock.h"
#include "frmWInStockQuery.h"
#include "frmWInStockQueryNo.h"
#include "frmQueryProdNo.h"
#include "frmQueryWaitTestNo.h"
#include "frmQureyOrderProdNo.h"
#include "frmWItem.h"
#include "frmWPurOut.h"
#include "frmWScrap.h"
#include "frmWSendOuter.h"
#include "frmWareName.h"
#include "frmWCheck.h"
#include "frmWCheckQuery.h"
#include "frmWItemLowWarn.h"
#include "frmWProdOut.h"
#include "frmWSafe.h"
#include "frmWStockQty.h"
#include "frmWStockStatus.h"
#include "frmWTake.h"
#include "frmWTakeCustName.h"
#include "frmWTakeQuery.h"
#include "frmWItemChkOut.h"
#include "frmWOut.h"
#include "frmWOutBack.h"
#include "frmWoutByorder.h"
#include "frmWoutbackByout.h"

namespace stockapp {

// The lambdas capture nothing, so they stay valid however long the registry keeps them. To add a
// window, include its header and add an entry under a name not used yet; no name occurs twice
// here.
void registerWindows(shell::WindowRegistry &registry)
{
    // The compiler checks the class after new but not the quoted name, so a misspelt name still
    // builds and then matches no request for the window. When a class is renamed, its name here
    // changes only if whoever asks for the window changes too.
    registry.add(QStringLiteral("FrmQueryWPurOut"), [] { return new FrmQueryWPurOut; });
    registry.add(QStringLiteral("FrmQueryWScrap"), [] { return new FrmQueryWScrap; });
    // The eleven numbered classes are separate types with a header each, so the number must agree
    // in the quoted name and the class; a mismatch between them compiles and opens the wrong
    // window.
    registry.add(QStringLiteral("frmAQueryStock1"), [] { return new frmAQueryStock1; });
    registry.add(QStringLiteral("frmAQueryStock2"), [] { return new frmAQueryStock2; });
    registry.add(QStringLiteral("frmAQueryStock3"), [] { return new frmAQueryStock3; });
    registry.add(QStringLiteral("frmAQueryStock4"), [] { return new frmAQueryStock4; });
    registry.add(QStringLiteral("frmAQueryStock5"), [] { return new frmAQueryStock5; });
    registry.add(QStringLiteral("frmAQueryStock6"), [] { return new frmAQueryStock6; });
    registry.add(QStringLiteral("frmAQueryStock7"), [] { return new frmAQueryStock7; });
    registry.add(QStringLiteral("frmAQueryStock8"), [] { return new frmAQueryStock8; });
    registry.add(QStringLiteral("frmAQueryStock9"), [] { return new frmAQueryStock9; });
    registry.add(QStringLiteral("frmAQueryStock10"), [] { return new frmAQueryStock10; });
    registry.add(QStringLiteral("frmAQueryStock11"), [] { return new frmAQueryStock11; });

    // Inbound: stock-in with its pickers and prints.
    registry.add(QStringLiteral("frmWInStock"), [] { return new frmWInStock; });
    registry.add(QStringLiteral("FrmQueryStock1"), [] { return new FrmQueryStock1; });
    // No header included above bears this class's name or that of FrmQueryStock3. Both are
    // declared in headers named otherwise, so an include that seems to match no entry may still be
    // needed.
    registry.add(QStringLiteral("FrmQueryStock2"), [] { return new FrmQueryStock2; });
    registry.add(QStringLiteral("FrmQueryStock3"), [] { return new FrmQueryStock3; });
    registry.add(QStringLiteral("FrmABatchInput"), [] { return new FrmABatchInput; });
    registry.add(QStringLiteral("frmFromQItem"), [] { return new frmFromQItem; });
    registry.add(QStringLiteral("frmWInStockQuery"), [] { return new frmWInStockQuery; });
    registry.add(QStringLiteral("frmWInStockQueryNo"), [] { return new frmWInStockQueryNo; });
    registry.add(QStringLiteral("frmWareName"), [] { return new frmWareName; });
    registry.add(QStringLiteral("frmWSendOuter"), [] { return new frmWSendOuter; });
    registry.add(QStringLiteral("frmWWareEmp"), [] { return new frmWWareEmp; });
    registry.add(QStringLiteral("frmWPlaceSet"), [] { return new frmWPlaceSet; });
    registry.add(QStringLiteral("frmWarePlace"), [] { return new frmWarePlace; });
    registry.add(QStringLiteral("frmDrogWplace"), [] { return new frmDrogWplace; });
    // This window and the next are print windows from WarehousePrints.h: the first prints the
    // places of a range of warehouses, the second the inspection notes of a period.
    registry.add(QStringLiteral("FrmQueryWarePlace"), [] { return new FrmQueryWarePlace; });
    registry.add(QStringLiteral("FrmQueryWItem"), [] { return new FrmQueryWItem; });
    registry.add(QStringLiteral("frmWScrap"), [] { return new frmWScrap; });
    registry.add(QStringLiteral("frmWPurOut"), [] { return new frmWPurOut; });
    // Shipping, sales and product returns, their pickers and prints, and the serial picker of
    // stock-out documents.
    registry.add(QStringLiteral("frmWOut"), [] { return new frmWOut; });
    registry.add(QStringLiteral("frmWoutByorder"), [] { return new frmWoutByorder; });
    // FrmQueryWout1 and FrmQueryWout2 are separate classes, though only the second has a header of
    // its own name.
    registry.add(QStringLiteral("FrmQueryWout1"), [] { return new FrmQueryWout1; });
    registry.add(QStringLiteral("FrmQueryWout2"), [] { return new FrmQueryWout2; });
    registry.add(QStringLiteral("frmWOutBack"), [] { return new frmWOutBack; });
    registry.add(QStringLiteral("frmWoutbackByout"), [] { return new frmWoutbackByout; });
    registry.add(QStringLiteral("FrmQueryWoutback"), [] { return new FrmQueryWoutback; });
    registry.add(QStringLiteral("frmWItemChkOut"), [] { return new frmWItemChkOut; });
    // Only the Query prefix sets this name apart from the entry above, yet the two open different
    // classes. The same holds for pairs such as frmWPurOut and FrmQueryWPurOut, so copy these
    // names whole.
    registry.add(QStringLiteral("FrmQueryWItemChkOut"), [] { return new FrmQueryWItemChkOut; });
    registry.add(QStringLiteral("FrmABatchOutput"), [] { return new FrmABatchOutput; });
    // Material issue, return to stock, stocktaking and stock levels.
    registry.add(QStringLiteral("frmWTake"), [] { return new frmWTake; });
    registry.add(QStringLiteral("frmWTakeQuery"), [] { return new frmWTakeQuery; });
    registry.add(QStringLiteral("frmWTakeCustName"), [] { return new frmWTakeCustName; });
    registry.add(QStringLiteral("frmWProdOut"), [] { return new frmWProdOut; });
    registry.add(QStringLiteral("frmWCheck"), [] { return new frmWCheck; });
    registry.add(QStringLiteral("frmWCheckQuery"), [] { return new frmWCheckQuery; });
    registry.add(QStringLiteral("FrmQueryWCheck1"), [] { return new FrmQueryWCheck1; });
    registry.add(QStringLiteral("FrmQueryWCheck2"), [] { return new FrmQueryWCheck2; });
    registry.add(QStringLiteral("frmWSafe"), [] { return new frmWSafe; });
    registry.add(QStringLiteral("frmWItemLowWarn"), [] { return new frmWItemLowWarn; });
    registry.add(QStringLiteral("frmLowStoreItem"), [] { return new frmLowStoreItem; });
    registry.add(QStringLiteral("frmWStockQty"), [] { return new frmWStockQty; });
    registry.add(QStringLiteral("frmWStockStatus"), [] { return new frmWStockStatus; });
    // Calls a function instead of new because this print and the next are both StockTotalsPrint
    // and differ only in the declaration that function fills in. The class has no default
    // constructor, so a bare new would not compile.
    registry.add(QStringLiteral("FrmQueryWStockQty"), [] { return newFrmQueryWStockQty(); });
    registry.add(QStringLiteral("FrmQueryWItemLowWarn"), [] { return newFrmQueryWItemLowWarn(); });
    // One class serves this name and FrmQueryWtotal, and the Kind fixed here decides which report
    // opens. The constructor has no default for it, so an entry can't leave it out.
    registry.add(QStringLiteral("FrmQueryWdetail"),
                 [] { return new StockMovementReport(StockMovementReport::Kind::Detail); });
    // Summary gives one line per item, where Detail gives one per movement. Both kinds fit the
    // constructor equally well, so exchanging them would go unnoticed until the report is opened.
    registry.add(QStringLiteral("FrmQueryWtotal"),
                 [] { return new StockMovementReport(StockMovementReport::Kind::Summary); });
    registry.add(QStringLiteral("frmWItem"), [] { return new frmWItem; });
    registry.add(QStringLiteral("frmQureyOrderProdNo"), [] { return new frmQureyOrderProdNo; });
    registry.add(QStringLiteral("frmQueryProdNo"), [] { return new frmQueryProdNo; });
    registry.add(QStringLiteral("frmQueryWaitTestNo"), [] { return new frmQueryWaitTestNo; });
}

} // namespace stockapp
