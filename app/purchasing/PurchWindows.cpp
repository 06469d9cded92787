/*
 * Ties the purchasing windows to the names they are looked up by. One function hands the registry
 * a name and a factory for each window, and a factory builds its window only when it is called.
 * Other code then needs just the name, as pickSupplier does when it asks the registry for the
 * supplier finder.
 */
#include "PurchWindows.h"

#include "FollowUpPrints.h"
#include "FrmQueryCChange.h"
#include "FrmQueryCPrice.h"
#include "FrmQueryCProvider.h"
#include "FrmQueryCPur.h"
#include "FrmQueryCScore.h"
#include "PriceHistoryWindows.h"
#include "app/shell/WindowRegistry.h"
#include "frmAQueryCaiGou1.h"
#include "frmAQueryCaiGou2.h"
#include "frmAQueryCaiGou3.h"
#include "frmAQueryCaiGou4.h"
#include "frmAQueryCaiGou5.h"
#include "frmAQueryCaiGou6.h"
#include "frmAQueryCaiGou7.h"
#include "frmCBuyer.h"
#include "frmCChange.h"
#include "frmCPrice.h"
#include "frmCPriceSet.h"
#include "frmCProvider.h"
#include "frmCPur.h"
#include "frmCPurItemNo.h"
#include "frmCPurPrice.h"
#include "frmCPurQuery.h"
#include "frmCPurSouce.h"
#include "frmCScore.h"
#include "frmQueryBuyerID.h"
#include "frmQueryBywo.h"

namespace purchapp {

// Each text is the class name letter for letter, including the mix of frm and Frm. Nothing ties
// the two together at build time, so a renamed class needs its text changed by hand. The factories
// capture nothing and call new without a parent, so each call gives a fresh window as a raw
// pointer to its caller.
void registerWindows(shell::WindowRegistry &registry)
{
    // The seven query windows pass this same text as formName in their own constructors, so a
    // change of name has to be made in both places.
    registry.add(QStringLiteral("frmAQueryCaiGou1"), [] { return new frmAQueryCaiGou1; });
    registry.add(QStringLiteral("frmAQueryCaiGou2"), [] { return new frmAQueryCaiGou2; });
    registry.add(QStringLiteral("frmAQueryCaiGou3"), [] { return new frmAQueryCaiGou3; });
    registry.add(QStringLiteral("frmAQueryCaiGou4"), [] { return new frmAQueryCaiGou4; });
    registry.add(QStringLiteral("frmAQueryCaiGou5"), [] { return new frmAQueryCaiGou5; });
    registry.add(QStringLiteral("frmAQueryCaiGou6"), [] { return new frmAQueryCaiGou6; });
    registry.add(QStringLiteral("frmAQueryCaiGou7"), [] { return new frmAQueryCaiGou7; });
    registry.add(QStringLiteral("frmCBuyer"), [] { return new frmCBuyer; });
    registry.add(QStringLiteral("frmCProvider"), [] { return new frmCProvider; });
    registry.add(QStringLiteral("frmCPur"), [] { return new frmCPur; });
    registry.add(QStringLiteral("FrmQueryCPur"), [] { return new FrmQueryCPur; });
    registry.add(QStringLiteral("frmCPurQuery"), [] { return new frmCPurQuery; });
    registry.add(QStringLiteral("frmCPriceSet"), [] { return new frmCPriceSet; });
    registry.add(QStringLiteral("frmQueryBuyerID"), [] { return new frmQueryBuyerID; });
    registry.add(QStringLiteral("frmCommTip"), [] { return new frmCommTip; });
    registry.add(QStringLiteral("frmCChange"), [] { return new frmCChange; });
    // The change notice window gives this text as its printWindow, so the two spellings have to
    // stay equal, capital F included.
    registry.add(QStringLiteral("FrmQueryCChange"), [] { return new FrmQueryCChange; });
    registry.add(QStringLiteral("frmCPurSouce"), [] { return new frmCPurSouce; });
    registry.add(QStringLiteral("frmCPurPrice"), [] { return new frmCPurPrice; });
    registry.add(QStringLiteral("frmCPurItemNo"), [] { return new frmCPurItemNo; });
    registry.add(QStringLiteral("frmQueryBywo"), [] { return new frmQueryBywo; });
    registry.add(QStringLiteral("FrmQueryCPurFollow"), [] { return new FrmQueryCPurFollow; });
    registry.add(QStringLiteral("FrmQueryCPur2"), [] { return new FrmQueryCPur2; });
    registry.add(QStringLiteral("FrmQueryCShouldBuy"), [] { return new FrmQueryCShouldBuy; });
    registry.add(QStringLiteral("FrmQueryCProvider"), [] { return new FrmQueryCProvider; });
    registry.add(QStringLiteral("frmCScore"), [] { return new frmCScore; });
    registry.add(QStringLiteral("frmCPrice"), [] { return new frmCPrice; });
    registry.add(QStringLiteral("FrmQueryCPrice"), [] { return new FrmQueryCPrice; });
    // This window and frmCProPrice share one header, PriceHistoryWindows.h, and one base class,
    // PriceHistoryBrowser.
    registry.add(QStringLiteral("frmCItemPrice"), [] { return new frmCItemPrice; });
    registry.add(QStringLiteral("frmCProPrice"), [] { return new frmCProPrice; });
    registry.add(QStringLiteral("FrmQueryCProPrice"), [] { return new FrmQueryCProPrice; });
    registry.add(QStringLiteral("FrmQueryCItemPrice"), [] { return new FrmQueryCItemPrice; });
    registry.add(QStringLiteral("FrmQueryCScore"), [] { return new FrmQueryCScore; });
}

} // namespace purchapp
