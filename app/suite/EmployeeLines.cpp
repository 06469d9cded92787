/*
 * Builds the salary and attendance grids of an employee, fills them from t_hem2 and t_hem1 and
 * writes single rows back. Grid columns, select lists and statement values are matched purely by
 * position, so a column added or moved has to change in the page, load and store functions
 * together. A caller checks a row with missingCell() before storing it, as the store functions do
 * not look for empty cells themselves. An attendance row carries its line number in the hidden
 * column 9, which decides between adding and rewriting.
 */
#include "EmployeeLines.h"

#include "app/frame/NumericText.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"

#include <QDate>
#include <QGridLayout>
#include <QPushButton>
#include <QTime>

namespace suiteapp::employeelines {

using namespace Qt::StringLiterals;

namespace {

// Runs on the connection of the calling thread, so the statements of one save share that
// connection. Database errors pass through to the caller.
qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// A line grid on its page with its three buttons, top to bottom add, save and modify.
qe::widgets::Grid &linePage(QWidget &page, const QString &name, const QStringList &buttons)
{
    auto *grid = new qe::widgets::Grid(&page);
    grid->setObjectName(name);
    auto *layout = new QGridLayout(&page);
    // The grid spans four rows and the buttons take the first three, which leaves the fourth row
    // free beneath them.
    layout->addWidget(grid, 0, 0, 4, 1);
    const QStringList captions = {u"添加"_s, u"保存"_s, u"修改"_s};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(captions[i], &page);
        button->setObjectName(buttons[i]);
        layout->addWidget(button, i, 1);
    }
    return *grid;
}

// The value an attendance cell stores: columns 1 and 3 a date, 2 and 4 a time of day, none when
// empty; a text that is no date or no time stops the line's save with the type-mismatch
// message. The other columns store their text.
QVariant attendanceValue(const QString &text, int col)
{
    if (col > 4)
        return text;
    if (text.isEmpty())
        return {};
    // Among columns 1 to 4 the odd ones are dates and the even ones times.
    if (col % 2 == 1) {
        if (const std::optional<QDate> date = frame::dateValue(text))
            return *date;
    } else if (const std::optional<QTime> time = frame::timeValue(text)) {
        return *time;
    }
    // Reached when the text could not be read as the date or time its column needs.
    frame::refuseUnlessTaken(qe::DispatchError::TypeMismatch);
    return {};
}

} // namespace

// The position in the list is the column checked: the first message belongs to column 1. Only
// leading columns can be checked this way.
const QStringList SalaryChecks = {u"月份不能为空"_s};
const QStringList AttendanceChecks = {u"开始日期不能为空"_s, u"开始时间不能为空"_s,
                                      u"结束日期不能为空"_s, u"结束时间不能为空"_s,
                                      u"类型不能为空"_s};

qe::widgets::Grid &salaryPage(QWidget &page)
{
    // The names follow the order add, save, modify, so Command7 is "保存" here.
    qe::widgets::Grid &grid =
        linePage(page, u"grdhem2"_s, {u"Command3"_s, u"Command7"_s, u"Command4"_s});
    const QStringList headers = {
        u"工资月份"_s, u"应出勤天"_s, u"实出勤天"_s, u"基本工资"_s, u"加班费"_s, u"奖金"_s,
        u"补贴"_s,     u"津贴"_s,     u"补助"_s,     u"绩效"_s,     u"佣金"_s,   u"其他应发"_s,
        u"应发工资"_s, u"社保"_s,     u"水电费"_s,   u"公积金"_s,   u"保险"_s,   u"个税"_s,
        u"其他扣款"_s, u"实发工资"_s, u"备注"_s};
    grid.setMaxCols(int(headers.size()));
    for (int col = 1; col <= headers.size(); ++col) {
        qe::widgets::GridColumn c{headers[col - 1], col == 21 ? 20.0 : 11.0};
        // Columns 4 to 20 hold the amounts, from "基本工资" to "实发工资". The two day counts in columns 2
        // and 3 keep the default cell type, though storeSalary() writes them as numbers too.
        if (col >= 4 && col <= 20) {
            c.format.type = qe::widgets::GridCellType::Float;
            c.format.minimum = -99999999.99;
            c.format.maximum = 99999999.99;
            c.format.alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        c.format.maxLength = col == 21 ? 500 : 60;
        grid.setColumn(col, c);
    }
    return grid;
}

qe::widgets::Grid &attendancePage(QWidget &page)
{
    qe::widgets::Grid &grid =
        linePage(page, u"grdhem1"_s, {u"Command5"_s, u"Command8"_s, u"Command6"_s});
    const QStringList headers = {u"日期从"_s, u"时间从"_s, u"日期到"_s, u"时间到"_s, u"类型"_s,
                                 u"理由"_s,   u"批准"_s,   u"注释"_s,   u"line"_s};
    // One length for each header, in the same order.
    const int lengths[] = {10, 8, 10, 8, 60, 100, 60, 200, 20};
    grid.setMaxCols(int(headers.size()));
    for (int col = 1; col <= headers.size(); ++col) {
        qe::widgets::GridColumn c{headers[col - 1], col >= 6 && col <= 8 ? 16.0 : 10.0};
        c.format.maxLength = lengths[col - 1];
        // The line number stays in the grid for storeAttendance() but out of the user's sight.
        c.hidden = col == 9;
        if (col == 1 || col == 3) {
            c.format.type = qe::widgets::GridCellType::Date;
            c.format.firstDate = QDate(1990, 1, 1);
            c.format.lastDate = QDate(2100, 12, 31);
        }
        if (col == 2 || col == 4)
            c.format.type = qe::widgets::GridCellType::Time;
        if (col == 5) {
            c.format.type = qe::widgets::GridCellType::ComboBox;
            c.format.items = {u"旷工"_s, u"迟到"_s, u"早退"_s, u"请假"_s,
                              u"出差"_s, u"私事"_s, u"其他"_s, u"正常"_s};
        }
        grid.setColumn(col, c);
    }
    return grid;
}

void loadSalaries(qe::widgets::Grid &grid, const QString &code)
{
    // Dropping the old rows first keeps the lines of the employee shown before from staying above
    // the new ones.
    grid.setMaxRows(0);
    qe::db::Cursor salaries =
        run(u"select f_gzyf, f_ycqt, f_scqt, f_jbgz, f_jbf, f_jj, f_bt, f_jt, f_bz, f_jx, f_yj, "
            "f_qtyf, f_yfgz, f_sb, f_stf, f_gjj, f_bx, f_gs, f_qtkk, f_sfgz, f_remark from t_hem2 "
            "where f_code = ? order by f_gzyf"_s,
            {code});
    while (salaries.next()) {
        const int row = grid.maxRows() + 1;
        grid.setMaxRows(row);
        // Grid columns count from 1 and result columns from 0, so f_gzyf, result column 0, goes to
        // grid column 1.
        for (int col = 1; col <= 21; ++col)
            grid.setValue(row, col, salaries.value(col - 1));
    }
}

void loadAttendances(qe::widgets::Grid &grid, const QString &code)
{
    grid.setMaxRows(0);
    qe::db::Cursor attendances =
        run(u"select f_fdate, f_ftime, f_edate, f_etime, f_type, f_reason, f_approve, f_remark, "
            "f_line from t_hem1 where f_code = ? order by f_fdate, f_ftime, f_line"_s,
            {code});
    while (attendances.next()) {
        const int row = grid.maxRows() + 1;
        grid.setMaxRows(row);
        for (int col = 1; col <= 9; ++col) {
            const QVariant value = attendances.value(col - 1);
            QString text = value.toString();
            // Dates and times get a fixed text form, and a null gives an empty cell, which
            // missingCell() then reports for the four leading columns.
            if (col == 1 || col == 3)
                text = value.isNull() ? QString() : value.toDate().toString(u"yyyy-MM-dd"_s);
            else if (col == 2 || col == 4)
                text = value.isNull() ? QString() : value.toTime().toString(u"HH:mm"_s);
            grid.setText(row, col, text);
        }
    }
}

QString missingCell(const qe::widgets::Grid &grid, int row, const QStringList &checks)
{
    // Checks from left to right and stops at the first gap. With columns 2 and 4 of an attendance
    // row empty, the message is "开始时间不能为空". A cell holding just spaces counts as filled.
    for (int col = 1; col <= checks.size(); ++col)
        if (grid.text(row, col).isEmpty())
            return checks[col - 1];
    return {};
}

void storeSalary(const qe::widgets::Grid &grid, int row, qlonglong code)
{
    // Makes 22 values for the 22 placeholders: the employee code, the month as text, columns 2 to
    // 20 as numbers and the remark as text.
    QVariantList values = {code, grid.text(row, 1)};
    for (int col = 2; col <= 20; ++col)
        values.append(frame::numericValue(grid.text(row, col)));
    values.append(grid.text(row, 21));
    // The update part leaves out f_code and f_gzyf, as they identify the line: saving the same
    // month twice for an employee keeps one line with the later amounts.
    run(u"insert into t_hem2 (f_code, f_gzyf, f_ycqt, f_scqt, f_jbgz, f_jbf, f_jj, f_bt, f_jt, "
        "f_bz, f_jx, f_yj, f_qtyf, f_yfgz, f_sb, f_stf, f_gjj, f_bx, f_gs, f_qtkk, f_sfgz, "
        "f_remark) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "on duplicate key update f_ycqt = values(f_ycqt), f_scqt = values(f_scqt), "
        "f_jbgz = values(f_jbgz), f_jbf = values(f_jbf), f_jj = values(f_jj), "
        "f_bt = values(f_bt), f_jt = values(f_jt), f_bz = values(f_bz), f_jx = values(f_jx), "
        "f_yj = values(f_yj), f_qtyf = values(f_qtyf), f_yfgz = values(f_yfgz), "
        "f_sb = values(f_sb), f_stf = values(f_stf), f_gjj = values(f_gjj), "
        "f_bx = values(f_bx), f_gs = values(f_gs), f_qtkk = values(f_qtkk), "
        "f_sfgz = values(f_sfgz), f_remark = values(f_remark)"_s,
        values);
}

qlonglong storeAttendance(const qe::widgets::Grid &grid, int row, qlonglong code)
{
    // The cells are converted before any statement runs, so a bad date or time stops the save with
    // nothing written for this row.
    QVariantList values;
    for (int col = 1; col <= 8; ++col)
        values.append(attendanceValue(grid.text(row, col), col));
    const QString columns = u"f_fdate = ?, f_ftime = ?, f_edate = ?, f_etime = ?, f_type = ?, "
                            "f_reason = ?, f_approve = ?, f_remark = ?"_s;
    // Insert and update share the same column list, and in both the line number and the employee
    // code come last, so one order of values serves both.
    const QString insert = u"insert into t_hem1 set %1, f_line = ?, f_code = ?"_s.arg(columns);
    // An empty number cell marks a line that has not been stored yet.
    if (grid.text(row, 9).trimmed().isEmpty()) {
        // Makes up to five attempts. If the highest number is 41, the line tries 42; when another
        // workstation has taken 42 meanwhile, the next attempt reads 42 and tries 43.
        for (int attempt = 1;; ++attempt) {
            // After a collision the highest is read as stored now, past the save's snapshot.
            qe::db::Cursor largest = run(u"select max(f_line) as maxno from t_hem1%1"_s.arg(
                attempt > 1 ? u" lock in share mode"_s : QString()));
            largest.next();
            // On an empty table max() gives null, which converts to 0, so numbering starts at 1.
            const qlonglong line = largest.value(0).toLongLong() + 1;
            try {
                run(insert, values + QVariantList{line, code});
                return line;
            } catch (const qe::db::DbError &e) {
                // Only a duplicate key is worth another attempt. Other errors, and a fifth
                // collision, go to the caller.
                if (!e.isDuplicateKey() || attempt == 5)
                    throw;
            }
        }
    }
    const qlonglong line = qlonglong(frame::numericValue(grid.text(row, 9)));
    // Locks the stored line, when there is one, until the transaction ends. A line deleted in the
    // meantime is inserted again under its old number.
    if (run(u"select 1 from t_hem1 where f_line = ? and f_code = ? for update"_s, {line, code})
            .next())
        run(u"update t_hem1 set %1 where f_line = ? and f_code = ?"_s.arg(columns),
            values + QVariantList{line, code});
    else
        run(insert, values + QVariantList{line, code});
    return line;
}

} // namespace suiteapp::employeelines
