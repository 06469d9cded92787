/*
 * Gives the shell's registry a factory for each CRM window under its class name; no window is
 * built here, as a lambda makes one when called.
 */
#include "CrmWindows.h"

#include "FrmAOclg.h"
#include "FrmAOopr.h"
#include "FrmAOscl.h"
#include "FrmAQueryNo.h"
#include "app/shell/WindowRegistry.h"

namespace crmapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmAOclg"), [] { return new FrmAOclg; });
    registry.add(QStringLiteral("FrmAOopr"), [] { return new FrmAOopr; });
    registry.add(QStringLiteral("FrmAOscl"), [] { return new FrmAOscl; });
    registry.add(QStringLiteral("FrmAQueryNo"), [] { return new FrmAQueryNo; });
}

} // namespace crmapp
