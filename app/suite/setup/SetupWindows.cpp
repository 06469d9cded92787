/*
 * Adds the setup windows to the registry, each as a name with a factory that builds a new window,
 * the code tables being added first by their own function.
 */
#include "SetupWindows.h"

#include "CodeTableWindows.h"
#include "FrmAOalr.h"
#include "TerritoryWindows.h"
#include "app/shell/WindowRegistry.h"

namespace setupapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registerCodeTableWindows(registry);
    registry.add(QStringLiteral("FrmATerritory"), [] { return new FrmATerritory; });
    registry.add(QStringLiteral("FrmATprovince"), [] { return TerritoryWindow::FrmATprovince(); });
    registry.add(QStringLiteral("FrmATcity"), [] { return TerritoryWindow::FrmATcity(); });
    registry.add(QStringLiteral("FrmAOalr"), [] { return new FrmAOalr; });
}

} // namespace setupapp
