/*
 * Files entries under the special-right groups of a module, checks a user's rights against those
 * groups and opens a stored report in a viewer window. The tree builder gives each group node its
 * right's id as key, and the permission check compares that key with the rights of the current
 * user, so the two have to agree on it. Groups and rights are read afresh on each call.
 */
#include "ReportGroups.h"

#include "app/shell/MDIMain.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/NodeTree.h"
#include "rules/system/clsBusSSpecModule.h"
#include "rules/system/clsBusSSpecRight.h"

#include <QApplication>
#include <QStyle>

#include <QMdiSubWindow>

namespace commonapp {

// Reads the groups of all modules and keeps those whose ModuleID matches exactly. An unknown
// module gives an empty list, and groups of equal name stay in it as duplicates.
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

void buildGroupTree(qe::widgets::NodeTree &tree, const QString &module, const GroupEntries &entries)
{
    // The tree's pictures are numbered from 1.
    enum Picture { Entry = 1, Group, OpenGroup };
    QStyle *style = QApplication::style();
    // The order of the icons has to follow Picture: file, folder, open folder.
    tree.setImages({style->standardIcon(QStyle::SP_FileIcon),
                    style->standardIcon(QStyle::SP_DirIcon),
                    style->standardIcon(QStyle::SP_DirOpenIcon)});
    // Emptied first, so that the function can be called again to refresh a tree.
    tree.removeAll();
    // Two groups of one name list the same entries, under the same keys.
    tree.setUniqueKeys(false);
    QList<core::clsSSpecModule> groups;
    sysrules::clsBusSSpecModule().QueryALL(groups);
    for (const core::clsSSpecModule &group : groups) {
        // A group whose node could not be added is passed over with its entries, which would have
        // no parent to stand under.
        if (group.ModuleID != module ||
            !tree.addNode(QString(), group.RightID, group.RightName, Group, OpenGroup))
            continue;
        // Entries are asked for by the group's name but hung under its id, the key mayOpenEntry
        // reads.
        for (const auto &[key, text] : entries(group.RightName))
            tree.addNode(group.RightID, key, text, Entry, Entry);
    }
    tree.expandAll();
}

bool mayOpenEntry(const qe::widgets::NodeTree &tree, QTreeWidgetItem *node, const QString &module)
{
    // No node, or a group with entries, is nothing to open and is refused without a message.
    if (!node || node->childCount() > 0)
        return false;
    QList<core::clsSSpecRight> rights;
    QString user = shell::Session::current().userId;
    sysrules::clsBusSSpecRight().QueryByUserID(rights, user);
    // The parent's key is the group's right id, as set by buildGroupTree. An empty module accepts
    // a matching right of any module.
    if (node->parent()) {
        const QString group = tree.key(node->parent());
        for (const core::clsSSpecRight &right : rights)
            if (right.RightID == group && (module.isEmpty() || right.ModuleID == module))
                return true;
    } else if (!rights.isEmpty()) {
        return false;
    }
    qe::ui::msgBox(QStringLiteral("你没有该组别的权限，请联系系统管理员"), qe::ui::Buttons::Ok,
                   qe::ui::Icon::Information);
    return false;
}

void openReportViewer(const QString &name, QWidget &caller)
{
    // The runner is given its report before it loads, so it reads that definition only.
    QWidget *viewer = shell::WindowRegistry::instance().newWindow(
        QStringLiteral("FrmAReportView"), [&name](QWidget &opened) {
            opened.setProperty("StrSql", name);
            opened.setWindowTitle(name);
        });
    if (!viewer)
        return;
    QWidget *frame = viewer;
    if (shell::MDIMain *main = shell::MDIMain::current())
        frame = main->adopt(viewer);
    // The caller's parent, where it has one, is taken as its frame, so that frame is lined up with
    // frame.
    const QWidget *callerFrame = caller.parentWidget() ? caller.parentWidget() : &caller;
    frame->move(callerFrame->x(), 0);
    frame->showNormal();
    frame->raise();
}

} // namespace commonapp
