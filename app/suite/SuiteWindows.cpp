#include "SuiteWindows.h"

#include "FrmAOslt.h"
#include "RoutingFinder.h"
#include "RoutingMasterWindow.h"
#include "app/shell/WindowRegistry.h"
#include "frmAMCirculation.h"
#include "frmAMGoodsStep.h"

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
    registry.add(QStringLiteral("frmQueryStepCode"),
                 [] { return RoutingFinder::frmQueryStepCode(); });
    registry.add(QStringLiteral("frmQueryAotoCode"),
                 [] { return RoutingFinder::frmQueryAotoCode(); });
}

} // namespace suiteapp
