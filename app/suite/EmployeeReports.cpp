/*
 * Declares the four employee reports as data: the employee list, the contract status, the
 * attendance lines and the salary lines. The first two read t_ohem alone and share their criteria,
 * while the others join it to t_hem1 or t_hem2 by the employee code and so show one row for each
 * line. The salary report gets its headers and formats from salaryDesign() and not from its
 * select, so the two must agree column by column.
 */
#include "ReportListWindow.h"

namespace suiteapp {

using namespace Qt::StringLiterals;

namespace {

// The salary report's own grid: its headers, two decimals in the amounts.
QList<qe::widgets::GridColumn> salaryDesign()
{
    // These 24 headers stand in the order of the salary report's select. A column put into one has
    // to go into the other at the same place, or amounts appear under the wrong header.
    const QStringList headers = {
        u"员工编号"_s, u"员工代码"_s, u"员工名称"_s, u"工资月份"_s, u"应出勤天"_s, u"实出勤天"_s,
        u"基本工资"_s, u"加班费"_s,   u"奖金"_s,     u"补贴"_s,     u"津贴"_s,     u"补助"_s,
        u"绩效"_s,     u"佣金"_s,     u"其他应发"_s, u"应发工资"_s, u"社保"_s,     u"水电费"_s,
        u"公积金"_s,   u"保险"_s,     u"个税"_s,     u"其他扣款"_s, u"实发工资"_s, u"备注"_s};
    QList<qe::widgets::GridColumn> design;
    // Columns count from 1, as in the grid, hence the col - 1 for the header list.
    for (int col = 1; col <= headers.size(); ++col) {
        qe::widgets::GridColumn c{headers[col - 1], col == 24 ? 20.0 : 11.0};
        // The default for the text columns and the two day counts; the amounts replace it below.
        c.format.type = qe::widgets::GridCellType::Static;
        c.format.maxLength = col == 24 ? 500 : 60;
        // Columns 7 to 23 are the amounts, from "基本工资" to "实发工资". Column 24 is the remark, with
        // more width and length.
        if (col >= 7 && col <= 23) {
            c.format.type = qe::widgets::GridCellType::Float;
            c.format.decimals = 2;
            c.format.minimum = -99999999.99;
            c.format.maximum = 99999999.99;
            c.format.alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        // Applies to the amounts as well, so nothing in the report can be typed over.
        c.locked = true;
        design.append(c);
    }
    return design;
}

} // namespace

// The employees and their lines, a row's employee shown in the employee master.
QList<ReportListDeclaration> employeeReports()
{
    // The column names carry no table prefix, which works because the two reports using these
    // criteria read a single table.
    const QList<Criterion> employee = {
        {.name = u"empcode"_s, .label = u"员工代码"_s, .column = u"F_empcode"_s},
        {.name = u"deptcode"_s, .label = u"部门"_s, .column = u"F_deptcode"_s},
        {.name = u"status"_s,
         .label = u"状态"_s,
         .kind = Criterion::Kind::List,
         .column = u"F_status"_s,
         .items = {u"待聘"_s, u"在职"_s, u"离职"_s}},
    };
    // The attendance range takes six values for its six placeholders, so fdate and edate are named
    // three times, in the order of the conditions. For March, a line from 10 to 12 March passes
    // the first condition, one from 27 February to 2 March the second, and one from 20 February to
    // 5 April the third. The time columns 5 and 7 are counted from 1 in the select, so a column
    // added before them shifts both. In the joined selects F_code and f_remark need their table
    // prefix, because the names are not unique there.
    return {
        {.name = u"FrmAohemReport"_s,
         .caption = u"员工清单"_s,
         .rightCode = u"Aap049"_s,
         .criteria = employee,
         .select = u"select F_code as '编号', F_empcode as '员工代码', F_empname as '员工名称', "
                   "F_jobtitle as '头衔', F_deptcode as '部门', F_jobs as '职位', "
                   "F_manager as '经理', F_usercode as '用户代码', F_Email as '邮箱', "
                   "F_tel as '电话', F_mobile as '手机', F_status as '状态', F_team as '团队', "
                   "F_wstatus as '合同状态', F_wtdate as '截至日期', F_sex as '性别', "
                   "F_countr as '籍贯', F_homeadd as '家庭地址' from t_ohem"_s,
         .target = u"FrmAOhem"_s},
        {.name = u"FrmAohemReport1"_s,
         .caption = u"合同状态"_s,
         .rightCode = u"Aap049"_s,
         .criteria = employee,
         .select = u"select F_code as '编号', F_empcode as '员工代码', F_empname as '员工名称', "
                   "F_jobtitle as '头衔', F_deptcode as '部门', F_jobs as '职位', "
                   "F_manager as '经理', F_usercode as '用户代码', F_status as '状态', "
                   "F_sex as '性别', F_workper as '试用期', F_startdate as '转正日期', "
                   "F_wstatus as '合同状态', F_sltcode as '合同编号', F_wsdate as '签订日期', "
                   "F_wldate as '续签日期', F_wtdate as '截至日期', F_termdate as '离职日期', "
                   "F_termreason as '离职原因', F_enddate as '终止日期' from t_ohem"_s,
         .target = u"FrmAOhem"_s},
        {.name = u"FrmAohemReport2"_s,
         .caption = u"考勤报表"_s,
         .rightCode = u"Aap049"_s,
         .criteria = {{.name = u"fdate"_s,
                       .label = u"日期从"_s,
                       .kind = Criterion::Kind::Date,
                       .match = Match::Value,
                       .start = DateStart::FirstOfMonth},
                      {.name = u"edate"_s,
                       .label = u"日期到"_s,
                       .kind = Criterion::Kind::Date,
                       .match = Match::Value,
                       .start = DateStart::Today},
                      {.name = u"stype"_s, .label = u"类型"_s, .column = u"f_type"_s}},
         .select = u"select t0.F_code as '编号', F_empcode as '员工代码', F_empname as '员工名称', "
                   "f_fdate as '开始日期', f_ftime as '开始时间', f_edate as '结束日期', "
                   "f_etime as '结束时间', f_type as '类型', f_reason as '原因', "
                   "f_approve as '批准', t1.f_remark as '备注' "
                   "from t_ohem t0 inner join t_hem1 t1 on t0.f_code=t1.f_code"_s,
         // The lines that start or end within the range, or cover all of it.
         .where = u"((f_fdate >= ? and f_fdate <= ?) or (f_edate >= ? and f_edate <= ?) or "
                  "(f_fdate < ? and f_edate > ?))"_s,
         .whereValues = {u"fdate"_s, u"edate"_s, u"fdate"_s, u"edate"_s, u"fdate"_s, u"edate"_s},
         .fill = Fill::HeadedTimesOnly,
         .timeColumns = {5, 7},
         .target = u"FrmAOhem"_s},
        {.name = u"FrmAohemReport3"_s,
         .caption = u"工资报表"_s,
         .rightCode = u"Aap049"_s,
         .criteria = {{.name = u"empcode"_s, .label = u"员工代码"_s, .column = u"F_empcode"_s},
                      {.name = u"gzyf"_s, .label = u"工资月份"_s, .column = u"F_gzyf"_s}},
         .select = u"select t0.F_code as '编号', F_empcode as '员工代码', F_empname as '员工名称', "
                   "F_gzyf, F_ycqt, F_scqt, F_jbgz, F_jbf, F_jj, F_bt, F_jt, F_bz, F_jx, F_yj, "
                   "F_qtyf, F_yfgz, F_sb, F_stf, F_gjj, F_bx, F_gs, F_qtkk, F_sfgz, t1.F_remark "
                   "from t_ohem t0 inner join t_hem2 t1 on t0.f_code=t1.f_code"_s,
         .fill = Fill::Designed,
         .design = salaryDesign(),
         .target = u"FrmAOhem"_s},
    };
}

} // namespace suiteapp
