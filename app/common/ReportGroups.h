#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QTreeWidgetItem;
class QWidget;

namespace qe::widgets {
class NodeTree;
}

namespace commonapp {

// The names of the special-right groups of a module ("Report", "OA", "Doc"), in the order the
// business class gives them: the groups reports, templates, messages and documents are filed
// under.
QStringList reportGroups(const QString &module);

// The tree of a module's groups, each with the entries filed under its name: entries gives
// each entry's key and text, in the order they are to stand. Entries of a group that is not
// there are not shown.
using GroupEntries = std::function<QList<std::pair<QString, QString>>(const QString &groupName)>;
void buildGroupTree(qe::widgets::NodeTree &tree, const QString &module,
                    const GroupEntries &entries);
// Whether the user may open the entry: one of the user's special rights (of the module, where
// one is named) is the entry's group. Refused with "你没有该组别的权限，请联系系统管理员"; a
// group node without entries is refused silently for a user holding any special right.
bool mayOpenEntry(const qe::widgets::NodeTree &tree, QTreeWidgetItem *node, const QString &module);

// Opens a new report runner for the stored report of that name, at the top with its left edge
// at the caller's.
void openReportViewer(const QString &name, QWidget &caller);

} // namespace commonapp
