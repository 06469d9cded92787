/*
 * Declares four lists over the table t_oscl, which share one select text, one set of criteria and
 * one target window. They differ in their where clause, in the expiry column and in whether they
 * wait for criteria or run when loaded. The result is plain data: registerWindows turns each entry
 * into a window under its name.
 */
#include "ReportListWindow.h"

namespace suiteapp {

using namespace Qt::StringLiterals;

// The service calls: all of them, or the logged-in user's (open ones; overdue ones, both
// deadlines passed by the server's clock, a deadline never set counting as passed).
QList<ReportListDeclaration> serviceCallReports()
{
    // Only the full list passes true, which puts f_expdate between the creation date and the
    // status. The text stops after the table name, so a where clause can follow it.
    auto columns = [](bool expiry) {
        return u"select F_callid as '服务编码', F_internalsn as '序列号', F_itemcode as "
               u"'物料编码', "
               "F_itemgroup as '物料组', F_cstmrcode as '客户编码', F_cstmrname as '客户名称', "
               "F_createdate as '创建日期', "_s +
               (expiry ? u"f_expdate as '产品到期日', "_s : QString()) +
               u"F_status as '状态', F_priority as '优先级', F_closedate as '结算日期', "
               "F_subject as '主题', F_origin as '信息来源', F_problemtype as '问题类型', "
               "F_calltype as '呼叫类型', F_technician as '技术员', F_createdby as '创建人', "
               "F_respbydate as '最晚响应', F_assignee as '处理人', F_queue as '队列', "
               "F_owner as '所有人', F_resoldate as '最晚解决' from t_oscl"_s;
    };
    const QList<Criterion> criteria = {
        {.name = u"cstmrcode"_s, .label = u"业务伙伴"_s, .column = u"F_cstmrcode"_s},
        {.name = u"problemtype"_s, .label = u"问题类型"_s, .column = u"F_problemtype"_s},
        {.name = u"status"_s,
         .label = u"状态"_s,
         .kind = Criterion::Kind::EditableList,
         .column = u"F_status"_s,
         .items = {u"未清"_s, u"未决"_s, u"已清"_s}},
    };
    // The criteria stand on the panel of every list; the lists that run at once read none.
    QList<Criterion> unread = criteria;
    // Changes the copy only; the first two lists go on using criteria as declared above.
    for (Criterion &c : unread)
        c.match = Match::Value;
    // The one placeholder is filled by the single entry of whereValues, so a condition with a
    // further placeholder needs a further value there. A call whose F_status is null is not
    // selected, since comparing null gives no true result. The overdue list extends this text: an
    // unset response deadline with a solution deadline of yesterday is listed, while a solution
    // deadline of tomorrow keeps the call out.
    const QString open = u"F_owner = ? and F_status <> '已清'"_s;
    return {
        {.name = u"FrmAOsclReport"_s,
         .caption = u"服务清单列表"_s,
         .rightCode = u"Aap053"_s,
         .criteria = criteria,
         .select = columns(true),
         .target = u"FrmAOscl"_s},
        {.name = u"FrmAOsclReport1"_s,
         .caption = u"我的服务呼叫"_s,
         .rightCode = u"Aap045"_s,
         .criteria = criteria,
         .select = columns(false),
         .where = u"F_owner = ?"_s,
         .whereValues = {u"@user"_s},
         .target = u"FrmAOscl"_s},
        {.name = u"FrmAOsclReport2"_s,
         .caption = u"我的未清服务呼叫"_s,
         .rightCode = u"Aap045"_s,
         .criteriaButton = false,
         .runsAtLoad = true,
         .criteria = unread,
         .select = columns(false),
         .where = open,
         .whereValues = {u"@user"_s},
         .target = u"FrmAOscl"_s},
        {.name = u"FrmAOsclReport3"_s,
         .caption = u"我的到期的服务呼叫"_s,
         .rightCode = u"Aap045"_s,
         .criteriaButton = false,
         .runsAtLoad = true,
         .criteria = unread,
         .select = columns(false),
         .where = open + u" and ifnull(F_respbydate, '1899-01-01') < now() and "
                         "ifnull(F_resoldate, '1899-01-01') < now()"_s,
         .whereValues = {u"@user"_s},
         .target = u"FrmAOscl"_s},
    };
}

} // namespace suiteapp
