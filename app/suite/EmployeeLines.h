#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace qe::widgets {
class Grid;
}

// The employee's two line lists, each on its page with its buttons "添加", "保存" and "修改":
// the monthly salary lines (t_hem2, one per employee and month) and the attendance lines
// (t_hem1, numbered over the whole table). A line is written by its own page's "保存".
namespace suiteapp::employeelines {

// The salary grid grdhem2 with Command3, Command7 and Command4 on the page.
qe::widgets::Grid &salaryPage(QWidget &page);
// The attendance grid grdhem1 with Command5, Command8 and Command6 on the page.
qe::widgets::Grid &attendancePage(QWidget &page);

// The lines of the employee, replacing the grid's.
void loadSalaries(qe::widgets::Grid &grid, const QString &code);
void loadAttendances(qe::widgets::Grid &grid, const QString &code);

// What a line must hold before the next is added or it is saved: the message of each leading
// cell that may not be empty, in order.
extern const QStringList SalaryChecks;
extern const QStringList AttendanceChecks;
// The message of the row's first empty checked cell; empty when none is.
QString missingCell(const qe::widgets::Grid &grid, int row, const QStringList &checks);

// Writes the row: a salary month the employee has is written over, another added.
void storeSalary(const qe::widgets::Grid &grid, int row, qlonglong code);
// Writes the row: a new line takes the number after the table's highest (the next when another
// workstation took it); a stored one is rewritten under the number of its hidden cell. Returns
// the number written, which the hidden cell takes once the save has committed.
qlonglong storeAttendance(const qe::widgets::Grid &grid, int row, qlonglong code);

} // namespace suiteapp::employeelines
