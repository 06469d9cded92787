/*
 * Enters the windows in the registry, each as a name with a factory, so a window is built when its
 * factory is called. Single windows are listed one by one, while the report lists come from
 * declarations in a loop.
 */
#include "SuiteWindows.h"

#include "FrmAFindoslt.h"
#include "FrmAOhem.h"
#include "FrmAOhemView.h"
#include "FrmAOins.h"
#include "FrmAOslt.h"
#include "FrmAoctr.h"
#include "FrmAoctt.h"
#include "ReportListWindow.h"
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
    registry.add(QStringLiteral("FrmAFindoslt"), [] { return new FrmAFindoslt; });
    registry.add(QStringLiteral("FrmAOhemView"), [] { return new FrmAOhemView; });
    registry.add(QStringLiteral("FrmAOhem"), [] { return new FrmAOhem; });
    registry.add(QStringLiteral("FrmAOins"), [] { return new FrmAOins; });
    registry.add(QStringLiteral("FrmAoctr"), [] { return new FrmAoctr; });
    registry.add(QStringLiteral("FrmAoctt"), [] { return new FrmAoctt; });
    // A declaration added to one of these four functions is registered without a change here. The
    // sales order report is a single declaration and is therefore appended.
    QList<ReportListDeclaration> lists =
        opportunityReports() + activityReports() + employeeReports() + serviceCallReports();
    lists.append(openSalesOrderReport());
    // The factory captures its declaration by value: lists ends with this function, and a
    // reference would dangle by the time a window is opened.
    for (const ReportListDeclaration &list : lists)
        registry.add(list.name, [list] { return new ReportListWindow(list); });
    registry.add(QStringLiteral("frmAMakeStep"),
                 [] { return RoutingMasterWindow::frmAMakeStep(); });
    registry.add(QStringLiteral("frmAEquipment"),
                 [] { return RoutingMasterWindow::frmAEquipment(); });
    registry.add(QStringLiteral("frmAMGoodsStep"), [] { return new frmAMGoodsStep; });
    registry.add(QStringLiteral("frmAMCirculation"), [] { return new frmAMCirculation; });
    registry.add(QStringLiteral("frmAMCapacity"), [] { return new frmAMCapacity; });
    registry.add(QStringLiteral("frmAMscheduling"), [] { return new frmAMscheduling; });
}

} // namespace suiteapp
