/*
 * Gives the quality windows their shared lookups, translating inspectors between code and name,
 * finding a department in a list and opening the picker of pending inspections. Each inspector
 * lookup queries the business class afresh; nothing is cached.
 */
#include "InspectionLookups.h"

#include "app/frame/InspectionLinePicker.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/WindowRegistry.h"
#include "rules/quality/clsBusQCheck.h"

#include <QComboBox>

namespace qualityapp {

QStringList inspectorNames()
{
    QList<core::clsQCheck> inspectors;
    qualityrules::clsBusQCheck().QueryAll(inspectors);
    QStringList names;
    for (const core::clsQCheck &c : inspectors)
        names.append(c.QCheckerName_1st);
    return names;
}

QString inspectorName(const QString &id)
{
    core::clsQCheck inspector;
    inspector.QCheckerID = id;
    qualityrules::clsBusQCheck().getCheckNameByID(inspector);
    return inspector.QCheckerName_1st;
}

QString inspectorId(const QString &name)
{
    core::clsQCheck inspector;
    inspector.QCheckerName_1st = name;
    qualityrules::clsBusQCheck().getCheckIDByName(inspector);
    return inspector.QCheckerID;
}

int FindDepartmentIndex(const QComboBox &list, const QString &code)
{
    // For the code 01 the entry "01 - Stores" matches, since the part before the first dash is
    // trimmed. An entry without a dash is compared whole. The code itself is not trimmed.
    for (int i = 0; i < list.count(); ++i)
        if (list.itemText(i).section(QLatin1Char('-'), 0, 0).trimmed() == code)
            return i;
    return -1;
}

void openPendingPicker(QWidget &caller, qe::widgets::Grid &grid, int type, const QString &partner,
                       std::function<void()> closed)
{
    // The picker lists what it is given (with no type: nothing given) from its first showing,
    // modal to the caller, which goes on once it has closed.
    shell::WindowRegistry::instance().open(
        frame::InspectionLinePicker::windowName,
        [&](QWidget &window) {
            auto *picker = dynamic_cast<frame::InspectionLinePicker *>(&window);
            // Types outside 1 to 3 leave the picker without grid or partner.
            if (picker && type >= 1 && type <= 3)
                picker->getStypeAndGridName(grid, type, partner);
        },
        [&](QWidget &window) {
            if (auto *modal = dynamic_cast<frame::PickerWindow *>(&window)) {
                modal->showFor(caller, std::move(closed));
                return;
            }
            frame::showModalTo(window, caller);
            // Using the caller as context drops the callback if the caller is destroyed first.
            if (closed)
                QObject::connect(&window, &QObject::destroyed, &caller, std::move(closed));
        });
}

} // namespace qualityapp
