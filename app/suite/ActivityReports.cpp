/*
 * Declares four report lists over the CRM activities in t_oclg as plain data; no query runs here.
 * One shared column list heads the four select texts, and three of the four read t_oclg alone,
 * while the last joins t_clg1 for its two extra columns. The user's own open and finished
 * activities run as soon as they load and offer no criteria, whereas the other two share one set
 * of criteria.
 */
#include "ReportListWindow.h"

namespace suiteapp {

using namespace Qt::StringLiterals;

// The CRM activities; a status never chosen counts as "没开始" (1).
QList<ReportListDeclaration> activityReports()
{
    // Ends without a from clause, so that a report can add columns of its own before naming its
    // tables.
    const QString columns =
        u"select t_oclg.F_ClgCode as '活动编码', t_oclg.F_Action as '活动', t_oclg.F_CntctType as "
        u"'活动类型', "
        "t_oclg.F_CardType as '伙伴类型', t_oclg.F_CardCode as '伙伴代码', t_oclg.F_CardName as "
        "'伙伴名称', "
        "t_oclg.F_cntctCode as '联系人', t_oclg.F_tel as '电话', t_oclg.F_CntctSbjct as '主题', "
        "t_oclg.F_AttendUser as '负责人', t_oclg.F_OwnerCode as '所有人', t_oclg.F_details as "
        "'注释', "
        "t_oclg.F_Recontact as '起始日期', t_oclg.F_BeginTime as '起始时间', t_oclg.F_EndDate as "
        "'结束日期', "
        "t_oclg.F_EndTime as '结束时间', t_oclg.F_priority as '优先级', t_oclg.F_Location as "
        "'会议地点', "
        "ifnull(t_oclg.F_status,1) as '状态', t_oclg.F_Notes as '内容', t_oclg.F_Parenttype as '服务类型'"_s;
    // The order of the status items must follow the stored numbers: "没开始" is 1 and "已完成" is 3, the
    // number that the first two reports test for.
    const QList<Criterion> criteria = {
        {.name = u"cardcode"_s, .label = u"业务伙伴"_s, .column = u"t_oclg.F_CardCode"_s},
        {.name = u"action"_s,
         .label = u"活动"_s,
         .kind = Criterion::Kind::List,
         .column = u"t_oclg.F_Action"_s,
         .itemsFrom = u"select distinct F_action from t_oclg "_s},
        {.name = u"status"_s,
         .label = u"状态"_s,
         .kind = Criterion::Kind::List,
         .column = u"ifnull(t_oclg.F_status,1)"_s,
         .match = Match::Position,
         .items = {u"没开始"_s, u"进行中"_s, u"已完成"_s}},
    };
    const QString own = columns + u" from t_oclg"_s;
    // The number of ? in select and where together must equal the entries of whereValues. In the
    // last report the ? stands in the join, not in the where, and takes the one "@user".
    return {
        {.name = u"FrmAActionReport"_s,
         .caption = u"我的未清活动"_s,
         .rightCode = u"Aap040"_s,
         .criteriaButton = false,
         .runsAtLoad = true,
         .select = own,
         .where = u"ifnull(t_oclg.F_status,1) <> 3 and t_oclg.F_OwnerCode = ?"_s,
         .whereValues = {u"@user"_s},
         .target = u"FrmAOclg"_s},
        {.name = u"FrmAActionReport1"_s,
         .caption = u"我的已清活动"_s,
         .rightCode = u"Aap040"_s,
         .criteriaButton = false,
         .runsAtLoad = true,
         .select = own,
         .where = u"ifnull(t_oclg.F_status,1) = 3 and t_oclg.F_OwnerCode = ?"_s,
         .whereValues = {u"@user"_s},
         .target = u"FrmAOclg"_s},
        {.name = u"FrmAActionReport2"_s,
         .caption = u"活动预览"_s,
         .rightCode = u"Aap052"_s,
         .criteria = criteria,
         .select = own,
         .target = u"FrmAOclg"_s},
        {.name = u"FrmAActionReport3"_s,
         .caption = u"我的知会"_s,
         .rightCode = u"Aap056"_s,
         .criteria = criteria,
         .select = columns +
                   u", t_clg1.f_comment as '知会事项', t_clg1.f_remark as '知会备注' from t_oclg "
                   "inner join t_clg1 on t_oclg.F_ClgCode = t_clg1.f_clgcode and "
                   "t_clg1.f_userid = ?"_s,
         .where = u"1=1"_s,
         .whereValues = {u"@user"_s},
         .target = u"FrmAOclg"_s},
    };
}

} // namespace suiteapp
