#include "SuiteWindows.h"

#include "FrmAOslt.h"
#include "RoutingFinder.h"
#include "RoutingMasterWindow.h"
#include "app/shell/WindowRegistry.h"
#include "frmAMCapacity.h"
#include "frmAMCirculation.h"
#include "frmAMGoodsStep.h"
#include "frmAMscheduling.h"

namespace suiteapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmAOslt"), [] { return new FrmAOslt; });
    registry.add(QStringLiteral("frmAMakeStep"),
                 [] { return RoutingMasterWindow::frmAMakeStep(); });
    registry.add(QStringLiteral("frmAEquipment"),
                 [] { return RoutingMasterWindow::frmAEquipment(); });
    registry.add(QStringLiteral("frmAMGoodsStep"), [] { return new frmAMGoodsStep; });
    registry.add(QStringLiteral("frmAMCirculation"), [] { return new frmAMCirculation; });
    registry.add(QStringLiteral("frmAMCapacity"), [] { return new frmAMCapacity; });
    registry.add(QStringLiteral("frmAMscheduling"), [] { return new frmAMscheduling; });
    registry.add(QStringLiteral("frmQueryStepCode"),
                 [] { return RoutingFinder::frmQueryStepCode(); });
    registry.add(QStringLiteral("frmQueryAotoCode"),
                 [] { return RoutingFinder::frmQueryAotoCode(); });
}

} // namespace suiteapp
