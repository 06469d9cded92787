#include "SysWindows.h"

#include "app/shell/WindowRegistry.h"
#include "FrmQuerySlog.h"
#include "GrantWindows.h"
#include "frmQueryDepartment.h"
#include "frmSCompany.h"
#include "frmSCurrency.h"
#include "frmSDataBackup.h"
#include "frmSDataRestore.h"
#include "frmSDepartment.h"
#include "frmSLog.h"
#include "frmSUnit.h"
#include "FrmSUserPassword.h"
#include "frmSUserRight.h"
#include "ValueListWindow.h"

namespace sysapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmQuerySlog"), [] { return new FrmQuerySlog; });
    registry.add(QStringLiteral("frmDataModule"), [] { return GrantPicker::frmDataModule(); });
    registry.add(QStringLiteral("frmDataRight"), [] { return GrantWindow::frmDataRight(); });
    registry.add(QStringLiteral("frmQueryDepartment"), [] { return new frmQueryDepartment; });
    registry.add(QStringLiteral("frmSCompany"), [] { return new frmSCompany; });
    registry.add(QStringLiteral("frmSCurrency"), [] { return new frmSCurrency; });
    registry.add(QStringLiteral("frmSDataBackup"), [] { return new frmSDataBackup; });
    registry.add(QStringLiteral("frmSDataRestore"), [] { return new frmSDataRestore; });
    registry.add(QStringLiteral("frmSDepartment"), [] { return new frmSDepartment; });
    registry.add(QStringLiteral("frmSLog"), [] { return new frmSLog; });
    registry.add(QStringLiteral("frmSPackageMode"), [] { return ValueListWindow::frmSPackageMode(); });
    registry.add(QStringLiteral("frmSSendMode"), [] { return ValueListWindow::frmSSendMode(); });
    registry.add(QStringLiteral("frmSpecialRight"), [] { return GrantWindow::frmSpecialRight(); });
    registry.add(QStringLiteral("frmSSpecModule"), [] { return GrantPicker::frmSSpecModule(); });
    registry.add(QStringLiteral("frmSUnit"), [] { return new frmSUnit; });
    registry.add(QStringLiteral("frmSUserRight"), [] { return new frmSUserRight; });
    registry.add(QStringLiteral("FrmSUserPassword"), [] { return new FrmSUserPassword; });
}

} // namespace sysapp
