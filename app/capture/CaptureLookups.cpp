#include "CaptureLookups.h"

#include "app/frame/NumericText.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/system/clsBusSDepartment.h"

namespace captureapp {

namespace {

using frame::HeaderList;

QStringList codes(HeaderList list)
{
    QStringList codes;
    if (list == HeaderList::Step) {
        QList<suite::clsMakeStep> steps;
        suiterules::clsBusMakeStep().QueryAll(steps);
        for (const suite::clsMakeStep &step : steps)
            codes.append(step.StepCode);
    } else if (list == HeaderList::Department) {
        QList<core::clsSDepartment> departments;
        sysrules::clsBusSDepartment().QueryALL(departments);
        for (const core::clsSDepartment &department : departments)
            codes.append(department.DepartmentID);
    } else {
        QList<suite::clsEquipment> machines;
        suiterules::clsBusEquipment().QueryAll(machines);
        for (const suite::clsEquipment &machine : machines)
            codes.append(machine.AotoCode);
    }
    return codes;
}

QString name(HeaderList list, const QString &code)
{
    if (list == HeaderList::Step) {
        suite::clsMakeStep step;
        step.StepCode = code;
        suiterules::clsBusMakeStep().QueryByID(step);
        return step.StepName;
    }
    if (list == HeaderList::Department) {
        core::clsSDepartment department;
        department.DepartmentID = code;
        sysrules::clsBusSDepartment().QueryByID(department);
        return department.DepartmentName;
    }
    suite::clsEquipment machine;
    machine.AotoCode = code;
    suiterules::clsBusEquipment().QueryByID(machine);
    return machine.AotoName;
}

double workOrderQuantity(const QString &workOrder)
{
    core::clsMMakePlanh order;
    order.WoNo = frame::numericValue(workOrder);
    prodrules::clsBusMMakePlanh().QueryByID(order);
    return order.ProdQty;
}

} // namespace

frame::CaptureLookups captureLookups()
{
    return {codes, name, workOrderQuantity};
}

} // namespace captureapp
