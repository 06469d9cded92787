#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QWidget;

namespace qe::widgets {
class Grid;
}

// What the quality windows look up alike.
namespace qualityapp {

// The inspectors' names, as their list offers them.
QStringList inspectorNames();
// The inspector's name for an inspector code; empty for none.
QString inspectorName(const QString &id);
// The inspector's code for a name; empty for none.
QString inspectorId(const QString &name);
// The position of the first "code-name" entry whose code (the text before its first "-",
// trimmed) is the code, as stored; -1 for none.
int FindDepartmentIndex(const QComboBox &list, const QString &code);
// Opens the pending-inspection picker modal to the caller on the grid, the type and the
// department or supplier; closed runs once it has written its lines and gone.
void openPendingPicker(QWidget &caller, qe::widgets::Grid &grid, int type, const QString &partner,
                       std::function<void()> closed);

} // namespace qualityapp
