#include "SuiteWindows.h"

#include "FrmAOslt.h"
#include "RoutingMasterWindow.h"
#include "app/shell/WindowRegistry.h"

namespace suiteapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmAOslt"), [] { return new FrmAOslt; });
    registry.add(QStringLiteral("frmAMakeStep"),
                 [] { return RoutingMasterWindow::frmAMakeStep(); });
    registry.add(QStringLiteral("frmAEquipment"),
                 [] { return RoutingMasterWindow::frmAEquipment(); });
}

} // namespace suiteapp
