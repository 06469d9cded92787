/*
 * Answers the production windows' small questions about departments, users and order batches,
 * keeping no state between calls. The single-key look-ups go through queryBy, which takes the rule
 * method to call, the record field that holds the key and the key's value, and gives back a result
 * code with the record. The text look-ups pass on one field and drop the code; the yes/no ones and
 * findBatch decide by the code.
 */
#include "ProdLookups.h"

#include "app/frame/QueryBy.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSUser.h"

#include <QComboBox>

namespace prodapp {

using Departments = sysrules::clsBusSDepartment;
using Users = sysrules::clsBusSUser;
using frame::queryBy;

void fillDepartments(QComboBox &list, DepartmentText text)
{
    QList<core::clsSDepartment> departments;
    sysrules::clsBusSDepartment().QueryALL(departments);
    // Items are appended to what the list already holds, so a second fill without clearing it
    // doubles them.
    for (const core::clsSDepartment &d : departments)
        list.addItem(text == DepartmentText::Number ? d.DepartmentID : d.DepartmentName);
    // An empty combo box makes its first added item current, so the choice is taken back after the
    // loop, not before.
    list.setCurrentIndex(-1);
}

QString departmentName(const QString &departmentId)
{
    return queryBy<Departments>(&Departments::QueryByID, &core::clsSDepartment::DepartmentID,
                                departmentId)
        .record.DepartmentName;
}

QString departmentId(const QString &departmentName)
{
    return queryBy<Departments>(&Departments::QueryByName, &core::clsSDepartment::DepartmentName,
                                departmentName)
        .record.DepartmentID;
}

bool noDepartmentNamed(const QString &departmentName)
{
    return queryBy<Departments>(&Departments::QueryByName, &core::clsSDepartment::DepartmentName,
                                departmentName)
               .result == 0;
}

QString loginName(const QString &userId)
{
    return queryBy<Users>(&Users::QueryByUserID, &core::clsSUser::UserID, userId).record.User;
}

QString userIdOf(const QString &loginName)
{
    return queryBy<Users>(&Users::QueryUserName, &core::clsSUser::User, loginName).record.UserID;
}

bool isLoginName(const QString &loginName)
{
    // Asks for exactly 1 where noDepartmentNamed asks for exactly 0: another code makes both
    // false, so a false here does not prove the name unused.
    return queryBy<Users>(&Users::QueryUserName, &core::clsSUser::User, loginName).result == 1;
}

std::optional<core::clsPOrder> findBatch(double prodNo)
{
    auto [found, order] = queryBy<planrules::clsBusPOrder>(&planrules::clsBusPOrder::QueryItem,
                                                           &core::clsPOrder::ProdNo, prodNo);
    return found == 1 ? std::optional(order) : std::nullopt;
}

} // namespace prodapp
