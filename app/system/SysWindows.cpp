#include "SysWindows.h"

#include "app/shell/WindowRegistry.h"
#include "frmSCurrency.h"
#include "frmSDepartment.h"
#include "ValueListWindow.h"

namespace sysapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmSCurrency"), [] { return new frmSCurrency; });
    registry.add(QStringLiteral("frmSDepartment"), [] { return new frmSDepartment; });
    registry.add(QStringLiteral("frmSPackageMode"), [] { return ValueListWindow::frmSPackageMode(); });
    registry.add(QStringLiteral("frmSSendMode"), [] { return ValueListWindow::frmSSendMode(); });
}

} // namespace sysapp
