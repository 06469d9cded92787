/*
 * Enters the finance windows in the registry, each as a name with a callable that makes the
 * window, so this code builds none itself.
 */
#include "FinWindows.h"

#include "FinancePrints.h"
#include "SettlementSets.h"
#include "Statements.h"
#include "StockValuationWindow.h"
#include "frmFCostYMSet.h"
#include "frmFCustPreMoney.h"
#include "frmFSuppPreMoney.h"

#include "app/shell/WindowRegistry.h"
#include "frmAQueryBank1.h"
#include "frmAQuerybank2.h"
#include "frmAQuerybank3.h"
#include "frmAQuerybank4.h"
#include "frmAQuerybank5.h"

namespace finapp {

// Callers open a window by the name given here, so a changed spelling must be changed with them.
// The names are not uniform: frmAQueryBank1 has a capital B, the four after it a small one.
void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmFCostYMSet"), [] { return new frmFCostYMSet; });
    registry.add(QStringLiteral("frmFCustSet"), makeCustomerSettlementWindow);
    registry.add(QStringLiteral("frmFSuppSet"), makeSupplierSettlementWindow);
    registry.add(QStringLiteral("frmFShouldReceive"), makeReceivableStatementWindow);
    registry.add(QStringLiteral("frmFShouldPay"), makePayableStatementWindow);
    registry.add(QStringLiteral("frmFCustPreMoney"), [] { return new frmFCustPreMoney; });
    registry.add(QStringLiteral("frmFSuppPreMoney"), [] { return new frmFSuppPreMoney; });
    registry.add(QStringLiteral("FrmQueryFItemCost"), makeItemValuationWindow);
    registry.add(QStringLiteral("FrmQueryFWareCost"), makePlaceValuationWindow);
    // Adds six more windows, whose names come from their own declarations and must not repeat one
    // of the names listed here.
    registerPrints(registry);
    registry.add(QStringLiteral("frmAQueryBank1"), [] { return new frmAQueryBank1; });
    registry.add(QStringLiteral("frmAQuerybank2"), [] { return new frmAQuerybank2; });
    registry.add(QStringLiteral("frmAQuerybank3"), [] { return new frmAQuerybank3; });
    registry.add(QStringLiteral("frmAQuerybank4"), [] { return new frmAQuerybank4; });
    registry.add(QStringLiteral("frmAQuerybank5"), [] { return new frmAQuerybank5; });
}

} // namespace finapp
