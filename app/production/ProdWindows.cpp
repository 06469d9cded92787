/*
 * Ties the name of each production window to a small factory that creates it, so that code holding
 * the registry can open a window by its name without including its header. Registering builds no
 * window; a window comes into being when its factory runs, and each run makes a new one.
 */
#include "ProdWindows.h"

#include "FrmQueryMMakePlan.h"
#include "FrmQueryMMakePlan2.h"
#include "FrmQueryMProdOut.h"
#include "FrmQueryMRepair.h"
#include "FrmQueryMReqBuy.h"
#include "FrmQueryMScrap.h"
#include "FrmQueryMTake.h"
#include "app/shell/WindowRegistry.h"
#include "frmAQueryMake1.h"
#include "frmAQueryMake2.h"
#include "frmAQueryMake3.h"
#include "frmAQueryMake4.h"
#include "frmCaixie.h"
#include "frmMMakePlan.h"
#include "frmMMakePlanQuery.h"
#include "frmMProdOut.h"
#include "frmMRepair.h"
#include "frmMReqBuy.h"
#include "frmMScrap.h"
#include "frmMTake.h"
#include "frmMTakeQueryItemNo.h"
#include "frmMTakeQueryNo.h"
#include "frmMTakeReqty.h"
#include "frmMTaker.h"

namespace prodapp {

// The names are plain strings the compiler does not compare with the classes beside them, so a
// renamed class needs its string changed by hand. A new window needs its include above and a line
// here.
void registerWindows(shell::WindowRegistry &registry)
{
    // The factories capture nothing, so they stay valid after this function returns. They pass no
    // parent, which leaves the new window's lifetime to whoever runs the factory.
    registry.add(QStringLiteral("frmMMakePlan"), [] { return new frmMMakePlan; });
    registry.add(QStringLiteral("frmMMakePlanQuery"), [] { return new frmMMakePlanQuery; });
    registry.add(QStringLiteral("frmMReqBuy"), [] { return new frmMReqBuy; });
    registry.add(QStringLiteral("frmMScrap"), [] { return new frmMScrap; });
    registry.add(QStringLiteral("frmMTake"), [] { return new frmMTake; });
    registry.add(QStringLiteral("frmMTakeQueryNo"), [] { return new frmMTakeQueryNo; });
    registry.add(QStringLiteral("frmMTakeQueryItemNo"), [] { return new frmMTakeQueryItemNo; });
    registry.add(QStringLiteral("frmMTakeReqty"), [] { return new frmMTakeReqty; });
    registry.add(QStringLiteral("frmMProdOut"), [] { return new frmMProdOut; });
    registry.add(QStringLiteral("frmCaixie"), [] { return new frmCaixie; });
    registry.add(QStringLiteral("FrmQueryMProdOut"), [] { return new FrmQueryMProdOut; });
    registry.add(QStringLiteral("frmMTaker"), [] { return new frmMTaker; });
    registry.add(QStringLiteral("frmMRepair"), [] { return new frmMRepair; });
    registry.add(QStringLiteral("FrmQueryMMakePlan"), [] { return new FrmQueryMMakePlan; });
    registry.add(QStringLiteral("FrmQueryMMakePlan2"), [] { return new FrmQueryMMakePlan2; });
    // This key matches the formName the window hands to its base class, as with the requisition,
    // scrap and repair windows below; its shownDocumentWindow likewise repeats the key "frmMTake".
    // Change such a name in both places.
    registry.add(QStringLiteral("FrmQueryMTake"), [] { return new FrmQueryMTake; });
    registry.add(QStringLiteral("FrmQueryMReqBuy"), [] { return new FrmQueryMReqBuy; });
    registry.add(QStringLiteral("FrmQueryMScrap"), [] { return new FrmQueryMScrap; });
    registry.add(QStringLiteral("FrmQueryMRepair"), [] { return new FrmQueryMRepair; });
    registry.add(QStringLiteral("frmAQueryMake1"), [] { return new frmAQueryMake1; });
    registry.add(QStringLiteral("frmAQueryMake2"), [] { return new frmAQueryMake2; });
    registry.add(QStringLiteral("frmAQueryMake3"), [] { return new frmAQueryMake3; });
    registry.add(QStringLiteral("frmAQueryMake4"), [] { return new frmAQueryMake4; });
}

} // namespace prodapp
