/*
 * Enters the windows of the sales module in the shell's registry, each as a name and a small
 * function that makes the window of that name. No window is built while the entries are added; a
 * constructor runs when its function is called, and each call makes a new object. The long include
 * list is needed because new requires the full definition of a class, not just its declaration.
 */
#include "SalesWindows.h"

#include "app/shell/WindowRegistry.h"
#include "frmAQuerySales1.h"
#include "frmAQuerySales10.h"
#include "frmAQuerySales2.h"
#include "frmAQuerySales3.h"
#include "frmAQuerySales4.h"
#include "frmAQuerySales5.h"
#include "frmAQuerySales6.h"
#include "frmAQuerySales7.h"
#include "frmAQuerySales8.h"
#include "frmAQuerySales9.h"
#include "frmBCStudy.h"
#include "frmBCost.h"
#include "frmBCustom.h"
#include "FrmQueryBCustom1.h"
#include "ChangeNoticePrints.h"
#include "CostEstimatePrints.h"
#include "CustomerNotePrints.h"
#include "FrmQueryBOrder1.h"
#include "FrmQueryBOrder2.h"
#include "FrmQueryBOutMake.h"
#include "frmBOutMake.h"
#include "frmBoutMakeChk.h"
#include "QuotationPrints.h"
#include "frmBOrder.h"
#include "frmBOrdChange.h"
#include "frmBOrderType.h"
#include "frmBPrice.h"
#include "frmBSample.h"
#include "frmBSaler.h"
#include "frmQueryBCust.h"
#include "frmQueryCustNo.h"
#include "frmWageCost.h"
#include "frmaquerysales11.h"

namespace salesapp {

// Each name is the spelling of its class, letter for letter and capitals included, so a name and
// its class are renamed together, along with the places that hold the name as text. The functions
// capture nothing and can outlive this call. They return a plain pointer from new without keeping
// it, so the window belongs to whoever called the function.
void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmQueryBCust"), [] { return new frmQueryBCust; });
    registry.add(QStringLiteral("frmQueryCustNo"), [] { return new frmQueryCustNo; });
    registry.add(QStringLiteral("frmBCustom"), [] { return new frmBCustom; });
    registry.add(QStringLiteral("frmBOrder"), [] { return new frmBOrder; });
    registry.add(QStringLiteral("frmBSaler"), [] { return new frmBSaler; });
    registry.add(QStringLiteral("frmBOrderType"), [] { return new frmBOrderType; });
    registry.add(QStringLiteral("frmBOrdChange"), [] { return new frmBOrdChange; });
    registry.add(QStringLiteral("frmBPrice"), [] { return new frmBPrice; });
    registry.add(QStringLiteral("frmBCost"), [] { return new frmBCost; });
    registry.add(QStringLiteral("frmWageCost"), [] { return new frmWageCost; });
    // No header of this name is among the includes; this class, like FrmQueryBCost2, arrives
    // through one that is named differently, so dropping an include that seems idle can break a
    // line here.
    registry.add(QStringLiteral("FrmQueryBCost1"), [] { return new FrmQueryBCost1; });
    registry.add(QStringLiteral("FrmQueryBCost2"), [] { return new FrmQueryBCost2; });
    registry.add(QStringLiteral("frmBSample"), [] { return new frmBSample; });
    registry.add(QStringLiteral("frmBCStudy"), [] { return new frmBCStudy; });
    registry.add(QStringLiteral("FrmQueryBOrder1"), [] { return new FrmQueryBOrder1; });
    registry.add(QStringLiteral("FrmQueryBOrder2"), [] { return new FrmQueryBOrder2; });
    registry.add(QStringLiteral("FrmQueryBOrdChange1"), [] { return new FrmQueryBOrdChange1; });
    registry.add(QStringLiteral("FrmQueryBOrdChange2"), [] { return new FrmQueryBOrdChange2; });
    registry.add(QStringLiteral("FrmGrodBOrdChange2"), [] { return new FrmGrodBOrdChange2; });
    registry.add(QStringLiteral("FrmQueryBPrice1"), [] { return new FrmQueryBPrice1; });
    registry.add(QStringLiteral("FrmQueryBPrice2"), [] { return new FrmQueryBPrice2; });
    registry.add(QStringLiteral("FrmQueryBOutMake"), [] { return new FrmQueryBOutMake; });
    registry.add(QStringLiteral("frmBOutMake"), [] { return new frmBOutMake; });
    registry.add(QStringLiteral("frmBoutMakeChk"), [] { return new frmBoutMakeChk; });
    registry.add(QStringLiteral("FrmQueryBCustom1"), [] { return new FrmQueryBCustom1; });
    registry.add(QStringLiteral("FrmQueryBCustom2"), [] { return new FrmQueryBCustom2; });
    registry.add(QStringLiteral("FrmQueryBSample1"), [] { return new FrmQueryBSample1; });
    registry.add(QStringLiteral("FrmQueryBSample2"), [] { return new FrmQueryBSample2; });
    // frmBCStudy names this window and FrmQueryBCstudy2 as text in its print panel, with the small
    // s in study; a change of either name has to be made there too.
    registry.add(QStringLiteral("FrmQueryBCstudy1"), [] { return new FrmQueryBCstudy1; });
    registry.add(QStringLiteral("FrmQueryBCstudy2"), [] { return new FrmQueryBCstudy2; });
    registry.add(QStringLiteral("frmAQuerySales1"), [] { return new frmAQuerySales1; });
    registry.add(QStringLiteral("frmAQuerySales2"), [] { return new frmAQuerySales2; });
    registry.add(QStringLiteral("frmAQuerySales3"), [] { return new frmAQuerySales3; });
    registry.add(QStringLiteral("frmAQuerySales4"), [] { return new frmAQuerySales4; });
    registry.add(QStringLiteral("frmAQuerySales5"), [] { return new frmAQuerySales5; });
    registry.add(QStringLiteral("frmAQuerySales6"), [] { return new frmAQuerySales6; });
    registry.add(QStringLiteral("frmAQuerySales7"), [] { return new frmAQuerySales7; });
    registry.add(QStringLiteral("frmAQuerySales8"), [] { return new frmAQuerySales8; });
    registry.add(QStringLiteral("frmAQuerySales9"), [] { return new frmAQuerySales9; });
    registry.add(QStringLiteral("frmAQuerySales10"), [] { return new frmAQuerySales10; });
    // Unlike the ten reports above it, this one is spelled in small letters throughout, in header,
    // class and name alike.
    registry.add(QStringLiteral("frmaquerysales11"), [] { return new frmaquerysales11; });
}

} // namespace salesapp
