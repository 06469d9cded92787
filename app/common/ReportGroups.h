#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace commonapp {

// The names of the special-right groups of a module ("Report", "OA", "Doc"), in the order the
// business class gives them: the groups reports, templates, messages and documents are filed
// under.
QStringList reportGroups(const QString &module);

// Opens a new report runner for the stored report of that name, at the top with its left edge
// at the caller's.
void openReportViewer(const QString &name, QWidget &caller);

} // namespace commonapp
