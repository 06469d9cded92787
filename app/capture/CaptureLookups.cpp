/*
 * Answers the questions a capture window's header asks: which codes a list offers, what a code is
 * called, how much a work order makes and whether a note exists. Four file-local functions query
 * the rules classes and are handed to the frame as one CaptureLookups value. They share no state
 * and cache nothing, so each call queries again.
 */
#include "CaptureLookups.h"

#include "app/frame/NumericText.h"
#include "app/frame/QueryBy.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/warehouse/clsBusWItemh.h"

namespace captureapp {

namespace {

using frame::HeaderList;

// Values other than Step and Department fall to the equipment list, here and in name(); both must
// branch alike, or a code would be looked up in another table than the one that offered it. The
// codes keep the order of the query, and an empty result gives an empty list.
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
    using frame::queryBy;
    using Steps = suiterules::clsBusMakeStep;
    using Departments = sysrules::clsBusSDepartment;
    using Machines = suiterules::clsBusEquipment;
    if (list == HeaderList::Step)
        return queryBy<Steps>(&Steps::QueryByID, &suite::clsMakeStep::StepCode, code)
            .record.StepName;
    if (list == HeaderList::Department)
        return queryBy<Departments>(&Departments::QueryByID, &core::clsSDepartment::DepartmentID,
                                    code)
            .record.DepartmentName;
    return queryBy<Machines>(&Machines::QueryByID, &suite::clsEquipment::AotoCode, code)
        .record.AotoName;
}

// The work order arrives as text but is looked up by number, so it passes through numericValue
// first.
double workOrderQuantity(const QString &workOrder)
{
    return frame::queryBy<prodrules::clsBusMMakePlanh>(&prodrules::clsBusMMakePlanh::QueryByID,
                                                       &core::clsMMakePlanh::WoNo,
                                                       frame::numericValue(workOrder))
        .record.ProdQty;
}

bool pendingNoteExists(double note)
{
    // The record's department number decides: a note counts as existing only when that field comes
    // back filled.
    return !frame::queryBy<stockrules::clsBusWItemh>(&stockrules::clsBusWItemh::QueryByID,
                                                     &core::clsWItemh::WaitTestNo, note)
                .record.DepartNo.isEmpty();
}

} // namespace

frame::CaptureLookups captureLookups()
{
    // The functions are matched to the members of CaptureLookups by position, so this order must
    // follow the order of its declaration.
    return {codes, name, workOrderQuantity, pendingNoteExists};
}

} // namespace captureapp
