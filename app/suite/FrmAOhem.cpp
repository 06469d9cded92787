#include "FrmAOhem.h"

#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace suiteapp {

using namespace Qt::StringLiterals;
using frame::field;
using frame::FieldKind;
using frame::Stored;

namespace {

qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

QDate today()
{
    return shell::GetServerDate().toDate();
}

QString dateText(const QDate &date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

const QStringList Statuses = {u"待聘"_s, u"在职"_s, u"离职"_s};
const QStringList AdministrationDates = {u"startdate"_s, u"termdate"_s, u"wsdate"_s,
                                         u"wtdate"_s,    u"wldate"_s,   u"enddate"_s};

// The employee's fields: a name, its column, its label, its kind and its place (page, row,
// column; the header when no page).
struct EmployeeField {
    const char16_t *name;
    const char16_t *column;
    const char16_t *label;
    FieldKind kind;
    const char16_t *page;
    int row;
    int col;
};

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

frame::CardDeclaration employees()
{
    QList<frame::FieldBinding> fields;
    for (const EmployeeField &f : EmployeeFields) {
        frame::FieldBinding binding =
            field(QString::fromUtf16(f.name), QString::fromUtf16(f.column),
                  QString::fromUtf16(f.label))
                .as(f.kind)
                .at(f.row, f.col, f.kind == FieldKind::Lines ? 2 : 1);
        if (f.page[0] != u'\0')
            binding = binding.on(QString::fromUtf16(f.page));
        fields.append(binding);
    }
    QHash<QString, Stored> stored = {{u"workper"_s, Stored::Number},
                                     {u"children"_s, Stored::Number},
                                     {u"salary"_s, Stored::Number},
                                     {u"cboLevels"_s, Stored::Number}};
    for (const QString &date : AdministrationDates)
        stored.insert(date, Stored::DateIfValid);
    return {
        .form = {.window = {u"FrmAOhem"_s, u"员工主数据"_s, u"Aap049"_s, frame::Clock::Server,
                            frame::Clock::Server, true},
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

// A line grid on its page with its three buttons, top to bottom add, save and modify.
qe::widgets::Grid *lineGrid(QWidget &page, const QString &name, const QStringList &buttons)
{
    auto *grid = new qe::widgets::Grid(&page);
    grid->setObjectName(name);
    auto *layout = new QGridLayout(&page);
    layout->addWidget(grid, 0, 0, 4, 1);
    const QStringList captions = {u"添加"_s, u"保存"_s, u"修改"_s};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(captions[i], &page);
        button->setObjectName(buttons[i]);
        layout->addWidget(button, i, 1);
    }
    return grid;
}

void designSalaries(qe::widgets::Grid &grid)
{
    const QStringList headers = {
        u"工资月份"_s, u"应出勤天"_s, u"实出勤天"_s, u"基本工资"_s, u"加班费"_s, u"奖金"_s,
        u"补贴"_s,     u"津贴"_s,     u"补助"_s,     u"绩效"_s,     u"佣金"_s,   u"其他应发"_s,
        u"应发工资"_s, u"社保"_s,     u"水电费"_s,   u"公积金"_s,   u"保险"_s,   u"个税"_s,
        u"其他扣款"_s, u"实发工资"_s, u"备注"_s};
    grid.setMaxCols(int(headers.size()));
    for (int col = 1; col <= headers.size(); ++col) {
        qe::widgets::GridColumn c{headers[col - 1], col == 21 ? 20.0 : 11.0};
        if (col >= 4 && col <= 20) {
            c.format.type = qe::widgets::GridCellType::Float;
            c.format.minimum = -99999999.99;
            c.format.maximum = 99999999.99;
            c.format.alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        c.format.maxLength = col == 21 ? 500 : 60;
        grid.setColumn(col, c);
    }
}

void designAttendances(qe::widgets::Grid &grid)
{
    const QStringList headers = {u"日期从"_s, u"时间从"_s, u"日期到"_s, u"时间到"_s, u"类型"_s,
                                 u"理由"_s,   u"批准"_s,   u"注释"_s,   u"line"_s};
    const int lengths[] = {10, 8, 10, 8, 60, 100, 60, 200, 20};
    grid.setMaxCols(int(headers.size()));
    for (int col = 1; col <= headers.size(); ++col) {
        qe::widgets::GridColumn c{headers[col - 1], col >= 6 && col <= 8 ? 16.0 : 10.0};
        c.format.maxLength = lengths[col - 1];
        c.hidden = col == 9;
        if (col == 5) {
            c.format.type = qe::widgets::GridCellType::ComboBox;
            c.format.items = {u"旷工"_s, u"迟到"_s, u"早退"_s, u"请假"_s,
                              u"出差"_s, u"私事"_s, u"其他"_s, u"正常"_s};
        }
        grid.setColumn(col, c);
    }
}

} // namespace

FrmAOhem::FrmAOhem(QWidget *parent) : CardWindow(employees(), parent)
{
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

    m_salaries =
        lineGrid(page(u"工资福利"_s), u"grdhem2"_s, {u"Command3"_s, u"Command7"_s, u"Command4"_s});
    designSalaries(*m_salaries);
    m_attendances =
        lineGrid(page(u"考勤记录"_s), u"grdhem1"_s, {u"Command5"_s, u"Command8"_s, u"Command6"_s});
    designAttendances(*m_attendances);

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
    handle(&field<QComboBox>(u"status"_s), &QComboBox::activated, [this](int) { statusRules(); });
    handle(&field<QComboBox>(u"wstatus"_s), &QComboBox::activated,
           [this](int) { contractStatusRules(); });
    frame::onLostFocus(field(u"empcode"_s), [this] { checkEmployeeCode(); });
    connect(&field<QLineEdit>(u"empid"_s), &QLineEdit::textChanged, this,
            [this] { birthDateFromIdentity(); });
}

QList<QPushButton *> FrmAOhem::pageButtons(const qe::widgets::Grid &grid) const
{
    const bool salary = &grid == m_salaries;
    QList<QPushButton *> buttons;
    for (const QString &name : salary ? QStringList{u"Command3"_s, u"Command7"_s, u"Command4"_s}
                                      : QStringList{u"Command5"_s, u"Command8"_s, u"Command6"_s})
        buttons.append(findChild<QPushButton *>(name));
    return buttons;
}

void FrmAOhem::loadOwnSteps()
{
    auto fill = [](QComboBox &list, const QString &sql) {
        qe::db::Cursor rows = run(sql);
        while (rows.next())
            list.addItem(rows.value(0).toString());
    };
    field<QComboBox>(u"manager"_s).clear();
    fill(field<QComboBox>(u"manager"_s), u"select F_UserName from T_SUser"_s);
    fill(field<QComboBox>(u"status"_s),
         u"select distinct f_status from t_ohem where f_status not in ('待聘', '在职', '离职')"_s);
    fill(field<QComboBox>(u"jobs"_s), u"select distinct f_jobs from t_ohem"_s);
    for (const QString &list : {u"deptcode"_s, u"updept"_s})
        fill(field<QComboBox>(list), u"select F_DepartmentName from T_SDepartment"_s);
    qe::db::Cursor levels = run(u"select distinct f_levels from t_ohem"_s);
    while (levels.next())
        field<QComboBox>(u"cboLevels"_s)
            .addItem(QString::number(levels.value(0).toDouble(), 'g', 15));
    for (const QString &list :
         {u"manager"_s, u"status"_s, u"jobs"_s, u"deptcode"_s, u"updept"_s, u"cboLevels"_s})
        frame::setFieldText(field(list), QString());
    field<qe::widgets::DateEdit>(u"Inputdate"_s).setValue(qe::OleDate::fromDate(today()));
}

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
    for (const QString &list : {u"manager"_s, u"sex"_s, u"status"_s})
        field<QComboBox>(list).setCurrentIndex(-1);
    field<QCheckBox>(u"chkPrincipal"_s).setChecked(false);
    field<qe::widgets::DateEdit>(u"dtpBdate"_s).clearValue();
    emptyGrids();
}

void FrmAOhem::setEditing(bool editing)
{
    CardWindow::setEditing(editing);
    // The page buttons serve a stored employee being modified; a line's save waits for a
    // line prepared by its page's add or modify.
    const bool lines = editing && windowMode() == frame::WindowMode::Modifying;
    for (qe::widgets::Grid *grid : {m_salaries, m_attendances}) {
        const QList<QPushButton *> buttons = pageButtons(*grid);
        buttons[0]->setEnabled(lines);
        buttons[1]->setEnabled(false);
        buttons[2]->setEnabled(lines);
    }
}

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
    const QString code = field<QLineEdit>(u"code"_s).text();
    m_attendances->setMaxRows(0);
    qe::db::Cursor attendances =
        run(u"select f_fdate, f_ftime, f_edate, f_etime, f_type, f_reason, f_approve, f_remark, "
            "f_line from t_hem1 where f_code = ? order by f_fdate, f_ftime, f_line"_s,
            {code});
    while (attendances.next()) {
        const int row = m_attendances->maxRows() + 1;
        m_attendances->setMaxRows(row);
        for (int col = 1; col <= 9; ++col) {
            const QVariant value = attendances.value(col - 1);
            QString text = value.toString();
            if (col == 1 || col == 3)
                text = value.isNull() ? QString() : dateText(value.toDate());
            else if (col == 2 || col == 4)
                text = value.isNull() ? QString() : value.toTime().toString(u"HH:mm"_s);
            m_attendances->setText(row, col, text);
        }
    }
    m_salaries->setMaxRows(0);
    qe::db::Cursor salaries =
        run(u"select f_gzyf, f_ycqt, f_scqt, f_jbgz, f_jbf, f_jj, f_bt, f_jt, f_bz, f_jx, f_yj, "
            "f_qtyf, f_yfgz, f_sb, f_stf, f_gjj, f_bx, f_gs, f_qtkk, f_sfgz, f_remark from t_hem2 "
            "where f_code = ? order by f_gzyf"_s,
            {code});
    while (salaries.next()) {
        const int row = m_salaries->maxRows() + 1;
        m_salaries->setMaxRows(row);
        for (int col = 1; col <= 21; ++col)
            m_salaries->setValue(row, col, salaries.value(col - 1));
    }
}

void FrmAOhem::deleteRecord(const QString &key)
{
    // The employee, his attachment rows and his lines go together.
    qe::db::Transaction transaction;
    CardWindow::deleteRecord(key);
    for (const QString &table : {u"t_hem1"_s, u"t_hem2"_s})
        run(u"delete from %1 where f_code = ?"_s.arg(table), {key});
    transaction.commit();
}

void FrmAOhem::addLine(qe::widgets::Grid &grid)
{
    if (field<QLineEdit>(u"code"_s).text().isEmpty())
        return;
    const int last = grid.maxRows();
    const bool salary = &grid == m_salaries;
    const QStringList messages =
        salary ? QStringList{u"月份不能为空"_s}
               : QStringList{u"开始日期不能为空"_s, u"开始时间不能为空"_s, u"结束日期不能为空"_s,
                             u"结束时间不能为空"_s, u"类型不能为空"_s};
    if (last > 0)
        for (int col = 1; col <= messages.size(); ++col)
            if (grid.text(last, col).isEmpty())
                return say(messages[col - 1]);
    const QList<QPushButton *> buttons = pageButtons(grid);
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
    const int row = grid.activeRow();
    if (row < 1 || row > grid.maxRows())
        return say(u"请选择要修改的行"_s);
    const QList<QPushButton *> buttons = pageButtons(grid);
    buttons[0]->setEnabled(false);
    buttons[2]->setEnabled(false);
    buttons[1]->setEnabled(true);
    grid.setBlockLocked(1, 1, grid.maxRows(), grid.maxCols(), true);
    grid.setBlockLocked(row, 1, row, grid.maxCols(), false);
    grid.setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    grid.setActiveCell(row, 1);
    (&grid == m_salaries ? m_salaryRow : m_attendanceRow) = row;
}

void FrmAOhem::Command7_Click()
{
    const int row = m_salaryRow;
    if (row < 1 || row > m_salaries->maxRows())
        return;
    const QString month = m_salaries->text(row, 1);
    if (month.isEmpty())
        return say(u"月份不能为空"_s);
    QVariantList values = {qlonglong(frame::numericValue(field<QLineEdit>(u"code"_s).text())),
                           month};
    for (int col = 2; col <= 20; ++col)
        values.append(frame::numericValue(m_salaries->text(row, col)));
    values.append(m_salaries->text(row, 21));
    // A month the employee has is written over; another is added.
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
    m_salaries->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    const QList<QPushButton *> buttons = pageButtons(*m_salaries);
    buttons[0]->setEnabled(true);
    buttons[2]->setEnabled(true);
    buttons[1]->setEnabled(false);
}

void FrmAOhem::Command8_Click()
{
    const int row = m_attendanceRow;
    if (row < 1 || row > m_attendances->maxRows())
        return;
    const QStringList messages = {u"开始日期不能为空"_s, u"开始时间不能为空"_s,
                                  u"结束日期不能为空"_s, u"结束时间不能为空"_s, u"类型不能为空"_s};
    for (int col = 1; col <= messages.size(); ++col)
        if (m_attendances->text(row, col).isEmpty())
            return say(messages[col - 1]);
    const qlonglong code = qlonglong(frame::numericValue(field<QLineEdit>(u"code"_s).text()));
    QVariantList values;
    for (int col = 1; col <= 8; ++col) {
        const QString text = m_attendances->text(row, col);
        values.append(text.isEmpty() && col <= 4 ? QVariant() : QVariant(text));
    }
    const QString columns = u"f_fdate = ?, f_ftime = ?, f_edate = ?, f_etime = ?, f_type = ?, "
                            "f_reason = ?, f_approve = ?, f_remark = ?"_s;
    if (m_attendances->text(row, 9).trimmed().isEmpty()) {
        // A new line takes the number after the table's highest, the next one when another
        // workstation took that meanwhile.
        for (int attempt = 1;; ++attempt) {
            qe::db::Cursor largest = run(u"select max(f_line) as maxno from t_hem1"_s);
            largest.next();
            const qlonglong line = largest.value(0).toLongLong() + 1;
            try {
                run(u"insert into t_hem1 set %1, f_line = ?, f_code = ?"_s.arg(columns),
                    values + QVariantList{line, code});
                m_attendances->setText(row, 9, QString::number(line));
                break;
            } catch (const qe::db::DbError &e) {
                if (!e.isDuplicateKey() || attempt == 5)
                    throw;
            }
        }
    } else {
        const qlonglong line = qlonglong(frame::numericValue(m_attendances->text(row, 9)));
        qe::db::Transaction transaction;
        if (run(u"select 1 from t_hem1 where f_line = ? and f_code = ?"_s, {line, code}).next())
            run(u"update t_hem1 set %1 where f_line = ? and f_code = ?"_s.arg(columns),
                values + QVariantList{line, code});
        else
            run(u"insert into t_hem1 set %1, f_line = ?, f_code = ?"_s.arg(columns),
                values + QVariantList{line, code});
        transaction.commit();
    }
    m_attendances->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    const QList<QPushButton *> buttons = pageButtons(*m_attendances);
    buttons[0]->setEnabled(true);
    buttons[2]->setEnabled(true);
    buttons[1]->setEnabled(false);
}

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
    } else if (state == u"终止") {
        set(u"enddate"_s, dateText(today()));
        set(u"status"_s, u"离职"_s);
        set(u"termdate"_s, dateText(today()));
    }
}

void FrmAOhem::checkEmployeeCode()
{
    if (windowMode() != frame::WindowMode::Adding)
        return;
    auto &code = field<QLineEdit>(u"empcode"_s);
    if (!run(u"select 1 from t_ohem where f_empcode = ?"_s, {code.text().trimmed()}).next())
        return;
    say(u"员工代码重复，请重新输入"_s);
    code.setFocus();
    code.clear();
}

void FrmAOhem::birthDateFromIdentity()
{
    const QString id = field<QLineEdit>(u"empid"_s).text();
    if (id.size() < 15)
        return;
    const QDate born = QDate::fromString(id.mid(6, 4) + u'-' + id.mid(10, 2) + u'-' + id.mid(12, 2),
                                         u"yyyy-MM-dd"_s);
    if (born.isValid())
        field<qe::widgets::DateEdit>(u"dtpBdate"_s).setValue(qe::OleDate::fromDate(born));
}

} // namespace suiteapp
