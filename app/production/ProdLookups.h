#pragma once

#include "records/core/PlanRecords.h"

#include <QString>

#include <optional>

class QComboBox;

// The look-ups the production windows share on the system module's departments and users and
// on the order batches.
namespace prodapp {

// Fills a list with every department's number or name, in the stored order, none chosen.
enum class DepartmentText { Number, Name };
void fillDepartments(QComboBox &list, DepartmentText text);

// A department's name by its number, and its number by its name; empty when none has it.
QString departmentName(const QString &departmentId);
QString departmentId(const QString &departmentName);
// No department has the name (an error in the look-up is not taken for that).
bool noDepartmentNamed(const QString &departmentName);

// A user's login name by the user's id, and the id by the login name; empty when none.
QString loginName(const QString &userId);
QString userIdOf(const QString &loginName);
// Some user has the login name.
bool isLoginName(const QString &loginName);

// The order batch (its requirement row) of a batch number; none when there is no such batch.
std::optional<core::clsPOrder> findBatch(double prodNo);

} // namespace prodapp
