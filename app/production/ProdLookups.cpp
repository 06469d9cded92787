#include "ProdLookups.h"

#include "rules/planning/clsBusPOrder.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSUser.h"

#include <QComboBox>

namespace prodapp {

void fillDepartments(QComboBox &list, DepartmentText text)
{
    QList<core::clsSDepartment> departments;
    sysrules::clsBusSDepartment().QueryALL(departments);
    for (const core::clsSDepartment &d : departments)
        list.addItem(text == DepartmentText::Number ? d.DepartmentID : d.DepartmentName);
    list.setCurrentIndex(-1);
}

QString departmentName(const QString &departmentId)
{
    core::clsSDepartment department;
    department.DepartmentID = departmentId;
    sysrules::clsBusSDepartment().QueryByID(department);
    return department.DepartmentName;
}

QString departmentId(const QString &departmentName)
{
    core::clsSDepartment department;
    department.DepartmentName = departmentName;
    sysrules::clsBusSDepartment().QueryByName(department);
    return department.DepartmentID;
}

bool noDepartmentNamed(const QString &departmentName)
{
    core::clsSDepartment department;
    department.DepartmentName = departmentName;
    return sysrules::clsBusSDepartment().QueryByName(department) == 0;
}

QString loginName(const QString &userId)
{
    core::clsSUser user;
    user.UserID = userId;
    sysrules::clsBusSUser().QueryByUserID(user);
    return user.User;
}

QString userIdOf(const QString &loginName)
{
    core::clsSUser user;
    user.User = loginName;
    sysrules::clsBusSUser().QueryUserName(user);
    return user.UserID;
}

bool isLoginName(const QString &loginName)
{
    core::clsSUser user;
    user.User = loginName;
    return sysrules::clsBusSUser().QueryUserName(user) == 1;
}

std::optional<core::clsPOrder> findBatch(double prodNo)
{
    core::clsPOrder order;
    order.ProdNo = prodNo;
    if (planrules::clsBusPOrder().QueryItem(order) != 1)
        return std::nullopt;
    return order;
}

} // namespace prodapp
