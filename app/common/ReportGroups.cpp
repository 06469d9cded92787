#include "ReportGroups.h"

#include "app/shell/MDIMain.h"
#include "app/shell/WindowRegistry.h"
#include "rules/system/clsBusSSpecModule.h"

#include <QMdiSubWindow>

namespace commonapp {

QStringList reportGroups(const QString &module)
{
    QList<core::clsSSpecModule> groups;
    sysrules::clsBusSSpecModule().QueryALL(groups);
    QStringList names;
    for (const core::clsSSpecModule &group : groups)
        if (group.ModuleID == module)
            names << group.RightName;
    return names;
}

void openReportViewer(const QString &name, QWidget &caller)
{
    QWidget *viewer = shell::WindowRegistry::instance().newWindow(QStringLiteral("FrmAReportView"));
    if (!viewer)
        return;
    viewer->setProperty("StrSql", name);
    viewer->setWindowTitle(name);
    QWidget *frame = viewer;
    if (shell::MDIMain *main = shell::MDIMain::current())
        frame = main->adopt(viewer);
    const QWidget *callerFrame = caller.parentWidget() ? caller.parentWidget() : &caller;
    frame->move(callerFrame->x(), 0);
    frame->showNormal();
    frame->raise();
}

} // namespace commonapp
