#include "SysWindows.h"

#include "app/shell/WindowRegistry.h"
#include "frmSCurrency.h"
#include "frmSDepartment.h"

namespace sysapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmSCurrency"), [] { return new frmSCurrency; });
    registry.add(QStringLiteral("frmSDepartment"), [] { return new frmSDepartment; });
}

} // namespace sysapp
