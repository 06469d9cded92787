/*
 * Declares four lists that share one select and differ in their conditions. The first opens with a
 * criteria panel and waits for the user; the other three have no criteria, run as they open and
 * take their narrowing from a fixed condition. The inner join gives one row per highest stage
 * line, so an opportunity without stage lines appears in none of them. Column 1 must stay the
 * opportunity's number, as it is what a double-click hands to the target window.
 */
#include "ReportListWindow.h"

namespace suiteapp {

using namespace Qt::StringLiterals;

// The sales opportunities with the stage each has reached: the stage of its last stage line.
QList<ReportListDeclaration> opportunityReports()
{
    // The opportunity's own columns, and the stage of its last stage line.
    const QString select =
        u"select o.F_Opprid as '机会编号', o.F_Name as '机会名称', o.F_CardType as '类型', "
        u"o.F_CardCode as '伙伴代码', o.F_CardName as '伙伴名称', o.F_cprCode as '联系人', "
        u"l.f_step_id as '最后阶段', o.F_Status as '状态', o.F_SlpCode as '业务员', o.F_Opendate "
        u"as "
        u"'开始日期', o.F_CloseDate as '结算日期', o.F_territory as '伙伴地区', o.F_OwnerCode as "
        u"'所有人', o.F_preddate as '预测日期', o.F_maxsumsys as '潜在金额', o.F_wtsumsys as "
        u"'加权金额', "
        u"o.F_prcnprof as '毛利%', o.F_sumprofs as '毛利总计', o.F_reason as '原因', o.F_prjcode "
        u"as '项目', o.F_source as '信息源', o.F_industry as '行业', o.F_memo as '注释', "
        u"o.F_remark "
        u"as '备注' from t_oopr o inner join t_opr1 l on l.F_Opprid = o.F_Opprid and "
        u"l.F_Line = (select max(m.F_Line) from t_opr1 m where m.F_Opprid = o.F_Opprid)"_s;
    // Common part of the lists without criteria; fixed() copies it and sets the rest.
    const ReportListDeclaration mine = {
        .criteriaButton = false, .runsAtLoad = true, .select = select, .target = u"FrmAOopr"_s};
    // The number of values must equal the number of question marks in the condition, since they
    // are bound by position.
    auto fixed = [&](const char16_t *name, const char16_t *caption, const char16_t *right,
                     const char16_t *where, QStringList values) {
        ReportListDeclaration d = mine;
        d.name = QString::fromUtf16(name);
        d.caption = QString::fromUtf16(caption);
        d.rightCode = QString::fromUtf16(right);
        d.where = QString::fromUtf16(where);
        d.whereValues = std::move(values);
        return d;
    };
    // The order of the status items is the stored number: the first, "开", matches F_Status = 1,
    // the third, "输", matches 3. The fixed conditions below rely on the same numbering, so 1 is
    // open there and <> 1 takes in the won and the lost. The owner they compare is that of the
    // last stage line, not the opportunity's own F_OwnerCode.
    return {
        {.name = u"FrmAcrmReport"_s,
         .caption = u"销售机会报表"_s,
         .rightCode = u"Aap050"_s,
         .criteria = {{.name = u"cardcode"_s, .label = u"业务伙伴"_s, .column = u"o.F_CardCode"_s},
                      {.name = u"slpcode"_s, .label = u"业务员"_s, .column = u"o.F_SlpCode"_s},
                      {.name = u"status"_s,
                       .label = u"状态"_s,
                       .kind = Criterion::Kind::List,
                       .column = u"o.F_Status"_s,
                       .match = Match::Position,
                       .items = {u"开"_s, u"赢"_s, u"输"_s}}},
         .select = select,
         .target = u"FrmAOopr"_s},
        fixed(u"FrmAcrmReport1", u"过期的预测报表", u"Aap051",
              u"o.F_Status = 1 and o.F_preddate < curdate()", {}),
        fixed(u"FrmAcrmReport2", u"我的未清机会", u"Aap041", u"o.F_Status = 1 and l.F_owner = ?",
              {u"@user"_s}),
        fixed(u"FrmAcrmReport3", u"我的已清机会", u"Aap041", u"o.F_Status <> 1 and l.F_owner = ?",
              {u"@user"_s}),
    };
}

} // namespace suiteapp
