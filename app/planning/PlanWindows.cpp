#include "PlanWindows.h"

#include "BatchLocators.h"
#include "FrmQueryPorderchk.h"
#include "app/shell/WindowRegistry.h"
#include "frmGetNeedPurItem.h"
#include "frmPMrp.h"
#include "frmPMrpSpice.h"
#include "frmPOrder.h"
#include "frmPOrderChk.h"

namespace planapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmPOrderChk"), [] { return new frmPOrderChk; });
    registry.add(QStringLiteral("frmPMrp"), [] { return new frmPMrp; });
    registry.add(QStringLiteral("FrmQueryPorderchk"), [] { return new FrmQueryPorderchk; });
    registry.add(QStringLiteral("frmPOrder"), [] { return new frmPOrder; });
    registry.add(QStringLiteral("frmPMrpSpice"), [] { return new frmPMrpSpice; });
    registry.add(QStringLiteral("frmLocaltionPMrp"), [] { return new frmLocaltionPMrp; });
    registry.add(QStringLiteral("frmPOrderQuery"), [] { return new frmPOrderQuery; });
    registry.add(QStringLiteral("frmGetNeedPurItem"), [] { return new frmGetNeedPurItem; });
    registry.add(QStringLiteral("frmOrderNeedPurItem"), [] { return new frmOrderNeedPurItem; });
    registry.add(QStringLiteral("frmListByProdNo"), [] { return new frmListByProdNo; });
    registry.add(QStringLiteral("FrmQueryPMrp"), [] { return new FrmQueryPMrp; });
}

} // namespace planapp
