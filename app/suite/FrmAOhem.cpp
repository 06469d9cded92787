/*
 * Keeps one employee's card: a table of field declarations builds the window, and the overrides
 * fill its lists, set defaults, check it and delete it with its lines. Two grids hold salary and
 * attendance lines that are saved apart from the card. For these, addLine or modifyLine prepares a
 * single row and records its number in m_salaryRow or m_attendanceRow, and the page's save button
 * passes that number to saveLine. Choosing an employee status or a contract status fills related
 * dates and can change the other status.
 */
#include "FrmAOhem.h"

#include "EmployeeLines.h"

#include "app/frame/Bindings.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace suiteapp {

using namespace Qt::StringLiterals;
using frame::field;
using frame::FieldKind;
using frame::Stored;

namespace {

// Values travel as bound parameters for the question marks in the text. Only fixed names, such as
// the tables in deleteRecord, are put into the SQL itself.
qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// Taken from shell::GetServerDate rather than from the local clock, so the dates the rules write
// do not depend on how a workstation's clock is set.
QDate today()
{
    return shell::GetServerDate().toDate();
}

// A date the status rules write, in the workstation's short date form.
QString dateText(const QDate &date)
{
    return frame::shortDateText(qe::OleDate::fromDate(date));
}

// The order matters: setAddDefaults picks index 0, 待聘, for a new employee. The same three texts
// are compared in statusRules, written by contractStatusRules and excluded by the status query in
// loadOwnSteps, so a changed text has to change in all of them.
const QStringList Statuses = {u"待聘"_s, u"在职"_s, u"离职"_s};
// These are declared as plain text fields, not date pickers, because the rules write them as short
// date text. employees() marks each one DateIfValid for storing.
const QStringList AdministrationDates = {u"startdate"_s, u"termdate"_s, u"wsdate"_s,
                                         u"wtdate"_s,    u"wldate"_s,   u"enddate"_s};

// The employee's fields: a name, its column, its label, its kind and its place (page, row,
// column; the header when no page).
struct EmployeeField {
    // The key by which field() finds the widget. The spelling here, including its capitals, is
    // what the methods below use.
    const char16_t *name;
    // The column of t_ohem that holds the field.
    const char16_t *column;
    const char16_t *label;
    FieldKind kind;
    // Empty text, never a null pointer, means the header: employees() reads the first character
    // without a null check. Any other text has to match an entry of the pages list there.
    const char16_t *page;
    int row;
    int col;
};

// The kind decides the widget the methods below ask for: lists are fetched as QComboBox, Text as
// QLineEdit, Date as DateEdit and Tick as QCheckBox. Changing a kind here therefore means changing
// the matching field<...>() calls too.
const EmployeeField EmployeeFields[] = {
    {u"empcode", u"f_empcode", u"员工代码：", FieldKind::Text, u"", 0, 0},
    {u"code", u"f_code", u"员工编号：", FieldKind::Text, u"", 0, 1},
    {u"empname", u"f_empname", u"员工姓名：", FieldKind::Text, u"", 0, 2},
    {u"jobtitle", u"f_jobtitle", u"头衔：", FieldKind::Text, u"", 1, 0},
    {u"Inputdate", u"f_inputdate", u"录入日期：", FieldKind::Date, u"", 1, 1},
    {u"Inputemp", u"f_inputemp", u"录入人：", FieldKind::Text, u"", 1, 2},
    {u"deptcode", u"f_deptcode", u"所属部门：", FieldKind::EditableList, u"", 2, 0},
    {u"jobs", u"f_jobs", u"员工职位：", FieldKind::EditableList, u"", 2, 1},
    {u"updept", u"f_updept", u"上级部门：", FieldKind::EditableList, u"", 2, 2},
    {u"manager", u"f_manager", u"经理：", FieldKind::EditableList, u"", 3, 0},
    {u"usercode", u"f_usercode", u"用户代码：", FieldKind::Text, u"", 3, 1},
    {u"Email", u"f_email", u"电子邮箱：", FieldKind::Text, u"", 3, 2},
    {u"tel", u"f_tel", u"办公电话：", FieldKind::Text, u"", 4, 0},
    {u"mobile", u"f_mobile", u"手机号码：", FieldKind::Text, u"", 4, 1},
    {u"fax", u"f_fax", u"传真       ：", FieldKind::Text, u"", 4, 2},
    {u"hometel", u"f_hometel", u"住宅电话：", FieldKind::Text, u"", 5, 0},
    {u"status", u"f_status", u"员工状态：", FieldKind::EditableList, u"", 5, 1},
    {u"cboLevels", u"f_levels", u"级别：", FieldKind::EditableList, u"", 5, 2},
    {u"chkPrincipal", u"f_chkprincipal", u"负责人否?", FieldKind::Tick, u"", 6, 0},
    {u"workadd", u"f_workadd", u"工作地址：", FieldKind::Text, u"常规", 0, 0},
    {u"team", u"f_team", u"团队：", FieldKind::Text, u"常规", 1, 0},
    {u"roleid", u"f_roleid", u"团队角色：", FieldKind::EditableList, u"常规", 2, 0},
    {u"role", u"f_role", u"分工：", FieldKind::Text, u"常规", 3, 0},
    {u"remark1", u"f_remark1", u"备注：", FieldKind::Lines, u"常规", 4, 0},
    {u"workper", u"f_workper", u"试用期：", FieldKind::Text, u"行政", 0, 0},
    {u"startdate", u"f_startdate", u"转正日期：", FieldKind::Text, u"行政", 1, 0},
    {u"termdate", u"f_termdate", u"离职日期：", FieldKind::Text, u"行政", 2, 0},
    {u"termreason", u"f_termreason", u"离职原因：", FieldKind::Text, u"行政", 3, 0},
    {u"wstatus", u"f_wstatus", u"合同状态：", FieldKind::EditableList, u"行政", 0, 1},
    {u"sltcode", u"f_sltcode", u"合同编号：", FieldKind::Text, u"行政", 1, 1},
    {u"wsdate", u"f_wsdate", u"签订日期：", FieldKind::Text, u"行政", 2, 1},
    {u"wtdate", u"f_wtdate", u"截至日期：", FieldKind::Text, u"行政", 3, 1},
    {u"wldate", u"f_wldate", u"续签日期：", FieldKind::Text, u"行政", 4, 1},
    {u"enddate", u"f_enddate", u"终止日期：", FieldKind::Text, u"行政", 5, 1},
    {u"remark2", u"f_remark2", u"备注：", FieldKind::Lines, u"行政", 6, 0},
    {u"homeadd", u"f_homeadd", u"家庭地址：", FieldKind::Text, u"个人", 0, 0},
    {u"sex", u"f_sex", u"员工性别：", FieldKind::List, u"个人", 1, 0},
    {u"empid", u"f_empid", u"身份证：", FieldKind::Text, u"个人", 2, 0},
    {u"dtpBdate", u"f_dtpbdate", u"出生日期：", FieldKind::Date, u"个人", 3, 0},
    {u"countr", u"f_countr", u"籍贯    ：", FieldKind::Text, u"个人", 4, 0},
    {u"martstatus", u"f_martstatus", u"婚姻状况：", FieldKind::EditableList, u"个人", 0, 1},
    {u"children", u"f_children", u"子女数目：", FieldKind::Text, u"个人", 1, 1},
    {u"stype", u"f_stype", u"学历：", FieldKind::EditableList, u"个人", 2, 1},
    {u"passportno", u"f_passportno", u"护照编码：", FieldKind::Text, u"个人", 3, 1},
    {u"remark3", u"f_remark3", u"备注：", FieldKind::Lines, u"个人", 5, 0},
    {u"salary", u"f_salary", u"目前工资：", FieldKind::Text, u"财务", 0, 0},
    {u"govid", u"f_govid", u"社保号码：", FieldKind::Text, u"财务", 1, 0},
    {u"CardNo", u"f_cardno", u"员工卡号：", FieldKind::Text, u"财务", 2, 0},
    {u"EatCardNo", u"f_eatcardno", u"员工餐卡：", FieldKind::Text, u"财务", 3, 0},
    {u"BankCard", u"f_bankcard", u"银行卡号：", FieldKind::Text, u"财务", 0, 1},
    {u"Bankname", u"f_bankname", u"银行名称", FieldKind::Text, u"财务", 1, 1},
    {u"Remark4", u"f_remark4", u"备注：", FieldKind::Lines, u"财务", 4, 0},
    {u"institute", u"f_institute", u"教育背景：", FieldKind::Lines, u"其他", 0, 0},
    {u"position", u"f_position", u"工作经历：", FieldKind::Lines, u"其他", 1, 0},
    {u"reviewdesc", u"f_reviewdesc", u"绩效考核：", FieldKind::Lines, u"其他", 2, 0},
};

// Runs as the argument of the base class constructor, before any member of FrmAOhem exists, so it
// is a free function that works from the constant tables alone.
frame::CardDeclaration employees()
{
    QList<frame::FieldBinding> fields;
    for (const EmployeeField &f : EmployeeFields) {
        frame::FieldBinding binding =
            field(QString::fromUtf16(f.name), QString::fromUtf16(f.column),
                  QString::fromUtf16(f.label))
                .as(f.kind)
                .at(f.row, f.col, f.kind == FieldKind::Lines ? 2 : 1);
        // Fields with an empty page name skip this and stay in the header.
        if (f.page[0] != u'\0')
            binding = binding.on(QString::fromUtf16(f.page));
        // The probation is counted in months.
        if (binding.name == u"workper")
            binding = binding.followedBy(u"个月"_s);
        fields.append(binding);
    }
    // Names the fields that are typed as text but stored as something else. The keys are field
    // names, not column names, so the level is listed under cboLevels and not under f_levels.
    QHash<QString, Stored> stored = {{u"workper"_s, Stored::Number},
                                     {u"children"_s, Stored::Number},
                                     {u"salary"_s, Stored::Number},
                                     {u"cboLevels"_s, Stored::Number}};
    for (const QString &date : AdministrationDates)
        stored.insert(date, Stored::DateIfValid);
    // The birth date is written only when the picker holds one; the entry date always.
    stored.insert(u"dtpBdate"_s, Stored::DateIfValid);
    // The last three pages have no entry in EmployeeFields. The constructor puts the line grids
    // into 工资福利 and 考勤记录, looking the pages up by these same texts.
    return {
        .form = {.window = {.formName = u"FrmAOhem"_s,
                             .caption = u"员工主数据"_s,
                             .logCode = u"Aap049"_s,
                             .loadsGridLayouts = true,
                             .emptyCatalogueKeepsToolbar = true},
                 .toolbarName = u"tlbAOhem"_s,
                 .toolbarKind = frame::ToolbarKind::BandBar2,
                 .fields = fields,
                 .commands = frame::cardCommands()},
        .findCaption = u"员工编号"_s,
        .keyField = u"code"_s,
        .table = u"t_ohem"_s,
        .keyColumn = u"f_code"_s,
        .attachmentType = u"ohem"_s,
        .pages = {u"常规"_s, u"行政"_s, u"个人"_s, u"财务"_s, u"其他"_s, u"工资福利"_s,
                  u"考勤记录"_s, u"附件"_s},
        .stored = stored,
        .editedGrids = {u"grdatc1"_s},
    };
}

} // namespace

FrmAOhem::FrmAOhem(QWidget *parent) : CardWindow(employees(), parent)
{
    // The fixed statuses go in first, so they keep indexes 0 to 2 when loadOwnSteps appends other
    // stored ones behind them.
    field<QComboBox>(u"status"_s).addItems(Statuses);
    field<QComboBox>(u"roleid"_s).addItems({u"领导"_s, u"成员"_s});
    field<QComboBox>(u"wstatus"_s).addItems({u"签订"_s, u"续签"_s, u"终止"_s});
    field<QComboBox>(u"sex"_s).addItems({u"男"_s, u"女"_s});
    field<QComboBox>(u"martstatus"_s).addItems({u"单身"_s, u"已婚"_s, u"离异"_s, u"丧偶"_s});
    field<QComboBox>(u"stype"_s)
        .addItems({u"初中"_s, u"高中"_s, u"中专"_s, u"大专"_s, u"本科"_s, u"硕士"_s, u"博士"_s});
    field<QLineEdit>(u"empid"_s).setMaxLength(25);
    // The employee number is given by the first save and never typed.
    field<QLineEdit>(u"code"_s).setEnabled(false);

    // Both pointers have to be set before the loop below: pageButtons tells the pages apart by
    // comparing with m_salaries, and findChild can only return buttons that already exist.
    m_salaries = &employeelines::salaryPage(page(u"工资福利"_s));
    m_attendances = &employeelines::attendancePage(page(u"考勤记录"_s));

    // Adding and modifying work alike on both pages and are wired here with the grid as argument.
    // The save buttons, index 1, are wired one by one below because each page has its own checks
    // and its own store function.
    for (qe::widgets::Grid *grid : {m_salaries, m_attendances}) {
        const QList<QPushButton *> buttons = pageButtons(*grid);
        handle(buttons[0], &QPushButton::clicked, [this, grid](bool) { addLine(*grid); });
        handle(buttons[2], &QPushButton::clicked, [this, grid](bool) { modifyLine(*grid); });
        handle(grid, &qe::widgets::Grid::cellDoubleClicked,
               [grid](int col, int row) { shell::frmAEditGrid::editHeader(*grid, col, row); });
    }
    handle(findChild<QPushButton *>(u"Command7"_s), &QPushButton::clicked,
           [this](bool) { Command7_Click(); });
    handle(findChild<QPushButton *>(u"Command8"_s), &QPushButton::clicked,
           [this](bool) { Command8_Click(); });
    // QComboBox sends activated only when the user chooses an entry, not when code sets one. The
    // two rule methods can therefore write each other's list without calling each other in a
    // circle, and code that wants the rules to run has to call them itself.
    handle(&field<QComboBox>(u"status"_s), &QComboBox::activated, [this](int) { statusRules(); });
    handle(&field<QComboBox>(u"wstatus"_s), &QComboBox::activated,
           [this](int) { contractStatusRules(); });
    frame::onLostFocus(field(u"empcode"_s), [this] { checkEmployeeCode(); });
    // textChanged, unlike textEdited, is also sent when code sets the text, so the birth date
    // follows the number in that case too.
    connect(&field<QLineEdit>(u"empid"_s), &QLineEdit::textChanged, this,
            [this] { birthDateFromIdentity(); });
}

// The order is a contract with the callers: index 0 adds, 1 saves, 2 modifies. Any grid other than
// m_salaries is taken to be the attendance grid.
QList<QPushButton *> FrmAOhem::pageButtons(const qe::widgets::Grid &grid) const
{
    const bool salary = &grid == m_salaries;
    QList<QPushButton *> buttons;
    for (const QString &name : salary ? QStringList{u"Command3"_s, u"Command7"_s, u"Command4"_s}
                                      : QStringList{u"Command5"_s, u"Command8"_s, u"Command6"_s})
        buttons.append(findChild<QPushButton *>(name));
    return buttons;
}

// Offers the values already in the database as choices. A combo box selects its first entry when
// it is filled from empty, so the last loop blanks these lists again; otherwise a card could show
// a manager or department nobody chose.
void FrmAOhem::loadOwnSteps()
{
    auto fill = [](QComboBox &list, const QString &sql) {
        qe::db::Cursor rows = run(sql);
        while (rows.next())
            list.addItem(rows.value(0).toString());
    };
    field<QComboBox>(u"manager"_s).clear();
    fill(field<QComboBox>(u"manager"_s), u"select F_UserName from T_SUser"_s);
    // The three fixed statuses are left out because the constructor has already added them;
    // without the condition they would be listed twice.
    fill(field<QComboBox>(u"status"_s),
         u"select distinct f_status from t_ohem where f_status not in ('待聘', '在职', '离职')"_s);
    fill(field<QComboBox>(u"jobs"_s), u"select distinct f_jobs from t_ohem"_s);
    for (const QString &list : {u"deptcode"_s, u"updept"_s})
        fill(field<QComboBox>(list), u"select F_DepartmentName from T_SDepartment"_s);
    // Levels are numbers, so they pass through numberText instead of being listed as the
    // database's own text.
    qe::db::Cursor levels = run(u"select distinct f_levels from t_ohem"_s);
    while (levels.next())
        field<QComboBox>(u"cboLevels"_s).addItem(qe::numberText(levels.value(0).toDouble()));
    for (const QString &list :
         {u"manager"_s, u"status"_s, u"jobs"_s, u"deptcode"_s, u"updept"_s, u"cboLevels"_s})
        frame::setFieldText(field(list), QString());
    field<qe::widgets::DateEdit>(u"Inputdate"_s).setValue(qe::OleDate::fromDate(today()));
}

// The status has to be set before statusRules runs, because the rules read it from the list. With
// 待聘 chosen and an empty probation field, a new card gets a probation of 3 months and a 转正日期 three
// months from today.
void FrmAOhem::setAddDefaults()
{
    field<QLineEdit>(u"Inputemp"_s).setText(shell::Session::current().userId);
    field<QComboBox>(u"status"_s).setCurrentIndex(0);
    statusRules();
    field<qe::widgets::DateEdit>(u"Inputdate"_s).setValue(qe::OleDate::fromDate(today()));
    field<QCheckBox>(u"chkPrincipal"_s).setChecked(false);
}

void FrmAOhem::emptyCard()
{
    shell::ClearForm(form());
    // Index -1 means no entry is selected, so the emptied card does not show the first manager,
    // sex or status as if it had been entered.
    for (const QString &list : {u"manager"_s, u"sex"_s, u"status"_s})
        field<QComboBox>(list).setCurrentIndex(-1);
    field<QCheckBox>(u"chkPrincipal"_s).setChecked(false);
    field<qe::widgets::DateEdit>(u"dtpBdate"_s).clearValue();
    emptyGrids();
}

// Lines are stored under the employee's number, which a new employee lacks until the first save;
// the line buttons are therefore enabled only in the Modifying mode.
void FrmAOhem::setEditing(bool editing)
{
    CardWindow::setEditing(editing);
    // The page buttons serve a stored employee being modified; a line's save does nothing
    // before the page's add or modify of this edit names a line.
    const bool lines = editing && windowMode() == frame::WindowMode::Modifying;
    for (qe::widgets::Grid *grid : {m_salaries, m_attendances})
        for (QPushButton *button : pageButtons(*grid))
            button->setEnabled(lines);
    // Row 0 means that no line is prepared, and saveLine returns at once for it. Without the
    // reset, a row number from an earlier edit could be saved under the next employee.
    m_salaryRow = 0;
    m_attendanceRow = 0;
}

// All checks are evaluated first, then reported in the order listed, and only the first failure is
// shown and focused. For example, department B under upper department A passes only with
// chkPrincipal ticked, while B under B passes either way.
bool FrmAOhem::checkOwnFields()
{
    auto text = [this](const QString &name) { return frame::fieldText(field(name)); };
    const struct {
        const char16_t *field;
        bool failed;
        const char16_t *message;
    } checks[] = {
        {u"empcode", text(u"empcode"_s).trimmed().isEmpty(), u"员工代码不能为空，请填写"},
        {u"empname", text(u"empname"_s).trimmed().isEmpty(), u"员工名称不能为空，请填写"},
        {u"cboLevels", frame::numericValue(text(u"cboLevels"_s)) <= 0,
         u"级别不能为空或者小于等于0，请填写"},
        {u"deptcode", text(u"deptcode"_s).trimmed().isEmpty(), u"所属部门不能为空，请填写"},
        {u"updept", text(u"updept"_s).trimmed().isEmpty(), u"上级部门不能为空，请填写"},
        {u"updept",
         text(u"deptcode"_s).trimmed() != text(u"updept"_s).trimmed() &&
             !field<QCheckBox>(u"chkPrincipal"_s).isChecked(),
         u"普通职员的所属部门和上级部门必须一致，不是普通职员请勾上负责人，每个部门只能一个负责人"},
    };
    for (const auto &check : checks)
        if (check.failed) {
            say(QString::fromUtf16(check.message));
            field(QString::fromUtf16(check.field)).setFocus();
            return false;
        }
    return true;
}

void FrmAOhem::loadOwnLists()
{
    // A list that cannot be read says so and keeps the rows read; the other list and the
    // rest of the find go on.
    const QString code = field<QLineEdit>(u"code"_s).text();
    trapped([&] { employeelines::loadAttendances(*m_attendances, code); });
    trapped([&] { employeelines::loadSalaries(*m_salaries, code); });
}

void FrmAOhem::deleteRecord(const QString &key)
{
    // The employee, his attachment rows and his lines go together.
    CardWindow::deleteRecord(key);
    // A table name cannot be a bound parameter, so it is inserted from this fixed list; the key is
    // still bound.
    for (const QString &table : {u"t_hem1"_s, u"t_hem2"_s})
        run(u"delete from %1 where f_code = ?"_s.arg(table), {key});
}

// Prepares a new last row. With 2 rows, row 2 is checked for missing cells, rows 1 and 2 are
// locked, row 3 is created and unlocked, and its number is kept for the save button. An empty grid
// skips the check and the locking. Without an employee number nothing happens.
void FrmAOhem::addLine(qe::widgets::Grid &grid)
{
    if (field<QLineEdit>(u"code"_s).text().isEmpty())
        return;
    const int last = grid.maxRows();
    const bool salary = &grid == m_salaries;
    if (last > 0) {
        // The check comes before anything is changed, so a refused add leaves the rows, locks and
        // buttons as they were.
        const QString missing = employeelines::missingCell(
            grid, last, salary ? employeelines::SalaryChecks : employeelines::AttendanceChecks);
        if (!missing.isEmpty())
            return say(missing);
    }
    const QList<QPushButton *> buttons = pageButtons(grid);
    // Only saving is possible from here until saveLine switches the buttons back. This keeps a
    // single row open at a time, which is all that one remembered row number per page can
    // describe.
    buttons[0]->setEnabled(false);
    buttons[2]->setEnabled(false);
    buttons[1]->setEnabled(true);
    if (last > 0)
        grid.setBlockLocked(1, 1, last, grid.maxCols(), true);
    grid.setMaxRows(last + 1);
    grid.setBlockLocked(last + 1, 1, last + 1, grid.maxCols(), false);
    grid.setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    (salary ? m_salaryRow : m_attendanceRow) = last + 1;
}

void FrmAOhem::modifyLine(qe::widgets::Grid &grid)
{
    // The grid may have no usable active row, for instance when it is empty, so the number is
    // checked against 1 to maxRows before it is used.
    const int row = grid.activeRow();
    if (row < 1 || row > grid.maxRows())
        return say(u"请选择要修改的行"_s);
    const QList<QPushButton *> buttons = pageButtons(grid);
    buttons[0]->setEnabled(false);
    buttons[2]->setEnabled(false);
    buttons[1]->setEnabled(true);
    // Everything is locked first and the chosen row opened afterwards; the other way round, the
    // row would be locked again.
    grid.setBlockLocked(1, 1, grid.maxRows(), grid.maxCols(), true);
    grid.setBlockLocked(row, 1, row, grid.maxCols(), false);
    grid.setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    grid.setActiveCell(row, 1);
    (&grid == m_salaries ? m_salaryRow : m_attendanceRow) = row;
}

// Salary lines have no number to show, so the wrapper returns 0 and the line column keeps its
// default of 0, which makes saveLine skip writing a number back.
void FrmAOhem::Command7_Click()
{
    saveLine(*m_salaries, m_salaryRow, employeelines::SalaryChecks,
             [](const qe::widgets::Grid &grid, int row, qlonglong code) {
                 employeelines::storeSalary(grid, row, code);
                 return qlonglong(0);
             });
}

// storeAttendance returns the number the line is stored under, and saveLine writes it into column
// 9 of the row.
void FrmAOhem::Command8_Click()
{
    saveLine(*m_attendances, m_attendanceRow, employeelines::AttendanceChecks,
             employeelines::storeAttendance, 9);
}

// Writes one prepared row without saving the card. A missing cell or a failed store returns before
// the buttons change, so the row stays open and the save can be pressed again.
void FrmAOhem::saveLine(qe::widgets::Grid &grid, int row, const QStringList &checks,
                        const LineStore &store, int lineColumn)
{
    // Nothing is prepared before the page's add or modify names a row.
    if (row < 1 || row > grid.maxRows())
        return;
    if (const QString missing = employeelines::missingCell(grid, row, checks); !missing.isEmpty())
        return say(missing);
    const qlonglong code = qlonglong(frame::numericValue(field<QLineEdit>(u"code"_s).text()));
    qlonglong line = 0;
    // The lambda hands its result out through the captured line variable, because its own return
    // value only reports success to storeWhole.
    if (!storeWhole([&] {
            line = store(grid, row, code);
            return true;
        }))
        return;
    // The number is shown only after storeWhole has succeeded, so the grid does not display a
    // number for a line that was not stored.
    if (lineColumn > 0)
        grid.setText(row, lineColumn, QString::number(line));
    grid.setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    const QList<QPushButton *> buttons = pageButtons(grid);
    buttons[0]->setEnabled(true);
    buttons[2]->setEnabled(true);
    buttons[1]->setEnabled(false);
}

// Each status fills its fields only while one guard field is empty: workper for 待聘, wsdate for 在职,
// termdate for 离职. Choosing a status again therefore keeps dates already entered. The end of a
// contract is counted as 365 days, not a calendar year, so it falls a day earlier when a leap day
// lies between: 1 March leads to 29 February.
void FrmAOhem::statusRules()
{
    auto empty = [this](const QString &name) { return field<QLineEdit>(name).text().isEmpty(); };
    auto set = [this](const QString &name, const QString &text) {
        frame::setFieldText(field(name), text);
    };
    const QString status = field<QComboBox>(u"status"_s).currentText();
    if (status == u"待聘" && empty(u"workper"_s)) {
        set(u"workper"_s, u"3"_s);
        set(u"startdate"_s, dateText(today().addMonths(3)));
    } else if (status == u"在职" && empty(u"wsdate"_s)) {
        set(u"wsdate"_s, dateText(today()));
        set(u"wtdate"_s, dateText(today().addDays(365)));
        set(u"wstatus"_s, u"签订"_s);
    } else if (status == u"离职" && empty(u"termdate"_s)) {
        set(u"termdate"_s, dateText(today()));
        set(u"enddate"_s, dateText(today()));
        set(u"wstatus"_s, u"终止"_s);
    }
}

// Unlike statusRules, this overwrites dates that are already filled. 签订 renews wsdate and 续签
// renews wldate, and both move wtdate to 365 days from today. 终止 sets termdate once more after the
// status rules, because those leave a filled termdate alone.
void FrmAOhem::contractStatusRules()
{
    auto set = [this](const QString &name, const QString &text) {
        frame::setFieldText(field(name), text);
    };
    const QString state = field<QComboBox>(u"wstatus"_s).currentText();
    if (state == u"签订" || state == u"续签") {
        set(state == u"签订" ? u"wsdate"_s : u"wldate"_s, dateText(today()));
        set(u"wtdate"_s, dateText(today().addDays(365)));
        set(u"status"_s, u"在职"_s);
        // Setting the status in code does not send activated, so the rules are called here. After
        // 签订, wsdate is already filled and the 在职 branch changes nothing.
        statusRules();
    } else if (state == u"终止") {
        set(u"enddate"_s, dateText(today()));
        set(u"status"_s, u"离职"_s);
        // The status set here runs its rules, as when it is chosen.
        statusRules();
        set(u"termdate"_s, dateText(today()));
    }
}

// Looks for a duplicate only while adding; when a stored employee is modified, the query would
// find his own row.
void FrmAOhem::checkEmployeeCode()
{
    if (windowMode() != frame::WindowMode::Adding)
        return;
    auto &code = field<QLineEdit>(u"empcode"_s);
    if (!run(u"select 1 from t_ohem where f_empcode = ?"_s, {code.text().trimmed()}).next())
        return;
    say(u"员工代码重复，请重新输入"_s);
    // The focus goes back to the field and the refused code is removed, so another one can be
    // typed at once.
    code.setFocus();
    code.clear();
}

// Runs on each change of the number, so it stays silent about unfinished or unreadable input and
// leaves the birth date as it is.
void FrmAOhem::birthDateFromIdentity()
{
    const QString id = field<QLineEdit>(u"empid"_s).text();
    if (id.size() < 15)
        return;
    // Counted from 0, characters 6 to 9 are the year, 10 and 11 the month, 12 and 13 the day:
    // 19900307 in these places gives 1990-03-07. Digits that form no real date, such as month 13,
    // make the QDate invalid and are ignored below.
    const QDate born = QDate::fromString(id.mid(6, 4) + u'-' + id.mid(10, 2) + u'-' + id.mid(12, 2),
                                         u"yyyy-MM-dd"_s);
    if (born.isValid())
        field<qe::widgets::DateEdit>(u"dtpBdate"_s).setValue(qe::OleDate::fromDate(born));
}

} // namespace suiteapp
