#include "StockMovementReport.h"

#include "app/frame/PrintParameterWindow.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/ListChoice.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// Every line of the eight kinds of stock document: item, date, number, quantity in and out,
// the kind, and whether it counts towards an opening quantity (returns only when they left
// stock already).
const QString Movements =
    u"(select i.F_ItemNo as item, h.F_ItemIDate as d, h.F_ItemINo as no, "
    "i.F_InQty + ifnull(i.F_BkQty, 0) as qin, 0 as qout, '入库' as kind, 1 as opening "
    "from T_WInStockh h join T_WInStocki i on i.F_ItemINo = h.F_ItemINo "
    "union all select i.F_ItemNo, h.F_OutDate, h.F_OutNo, 0, i.F_OutQty, '出货', 1 "
    "from T_WOuth h join t_wouti i on i.F_OutNo = h.F_OutNo "
    "union all select i.F_ItemNo, h.F_BackDate, h.F_BackNo, 0, i.F_BackQty, '采购退货', "
    "i.F_BackType = 2 from T_WPurOuth h join T_WPurOuti i on i.F_BackNo = h.F_BackNo "
    "union all select i.F_ItemNo, h.F_ItemODate, h.F_ItemONo, 0, i.F_OutQty, '成品退货', "
    "i.F_BackType = 2 from T_WItemChkOuth h join t_witemchkouti i on i.F_ItemONo = h.F_ItemONo "
    "union all select i.F_ItemNo, h.F_OutBkDate, h.F_Outbkno, i.F_Outbkqty, 0, '出货退回', 1 "
    "from T_WOutBackh h join t_woutbacki i on i.F_Outbkno = h.F_Outbkno "
    "union all select i.F_ItemNo, h.F_TakeDate, h.F_TakeNo, 0, i.F_AllowQty, '领料', 1 "
    "from T_WTakeh h join T_WTakei i on i.F_TakeNo = h.F_TakeNo "
    "union all select i.F_ItemNo, h.F_RetDate, h.F_RetNo, i.F_InQty, 0, '生产/外发退料', 1 "
    "from T_WProdOuth h join T_WProdOuti i on i.F_RetNo = h.F_RetNo "
    "union all select i.F_ItemNo, h.F_ScrapDate, h.F_ScrapNo, 0, i.F_ScrapQty, '仓库报废', 1 "
    "from t_wscraph h join t_wscrapi i on i.F_ScrapNo = h.F_ScrapNo)"_s;

// Per item counted before the period: the last count day D and, from the item's note of the
// highest number when it is dated D, the quantity counted (else 0); then the opening
// quantity, that count and the movements after D and before the period.
QString openings()
{
    return u"(select b.item, b.C + ifnull(sum(case when m.opening then m.qin - m.qout "
           "else 0 end), 0) as F_QCSL from (select x.item, x.D, ifnull((select "
           "sum(l2.F_ChkQty) from T_WChecki l2 join T_WCheckh h2 on h2.F_ChkNo = l2.F_ChkNo "
           "where l2.F_ChkNo = x.N and l2.F_ItemNo = x.item and h2.F_ChkDate = x.D), 0) as C "
           "from (select l.F_ItemNo as item, max(h.F_ChkDate) as D, max(h.F_ChkNo) as N "
           "from T_WChecki l join T_WCheckh h on h.F_ChkNo = l.F_ChkNo "
           "where h.F_ChkDate < ? group by l.F_ItemNo) x) b "
           "left join "_s +
           Movements +
           u" m on m.item = b.item and m.d > b.D and m.d < ? group by b.item, b.C)"_s;
}

} // namespace

StockMovementReport::StockMovementReport(Kind kind, QWidget *parent)
    : FunctionWindow({.formName = kind == Kind::Detail ? u"FrmQueryWdetail"_s
                                                       : u"FrmQueryWtotal"_s,
                      .caption = kind == Kind::Detail ? u"物料入出库明细表"_s
                                                      : u"物料入出库总表"_s,
                      .centred = true,
                      .runRight = kind == Kind::Detail ? u"Wap006"_s : u"Wap007"_s,
                      .runRightKind = shell::ReportKind},
                     parent),
      m_kind(kind), m_first(new QLineEdit), m_last(new QLineEdit),
      m_start(new qe::widgets::DateEdit), m_end(new qe::widgets::DateEdit)
{
    m_first->setObjectName(u"txtItemStar"_s);
    m_last->setObjectName(u"txtItemEnd"_s);
    m_start->setObjectName(u"StarDate"_s);
    m_end->setObjectName(u"enddate"_s);
    const bool detail = kind == Kind::Detail;
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(detail ? u"产品编号"_s : u"物料编号"_s), 0, 0);
    fields->addWidget(m_first, 0, 1);
    fields->addWidget(new QLabel(u"至"_s), 0, 2);
    fields->addWidget(m_last, 0, 3);
    fields->addWidget(new QLabel(detail ? u"开单日期"_s : u"日期"_s), 1, 0);
    fields->addWidget(m_start, 1, 1);
    fields->addWidget(new QLabel(u"至"_s), 1, 2);
    fields->addWidget(m_end, 1, 3);
    if (!detail) {
        m_type = new QComboBox;
        m_type->setObjectName(u"ItemType"_s);
        qe::widgets::allowTyping(*m_type);
        m_type->addItems({u"材料"_s, u"成品"_s, u"半成品"_s});
        m_type->setCurrentIndex(-1);
        fields->addWidget(new QLabel(u"物料类型"_s), 2, 0);
        fields->addWidget(m_type, 2, 1);
    }
    auto *print = new QPushButton(u"确定(&S)"_s);
    print->setObjectName(u"cmdprint"_s);
    auto *quit = new QPushButton(u"关闭(&C)"_s);
    quit->setObjectName(u"cmdquit"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    handle(print, &QPushButton::clicked, [this](bool) { cmdprint_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
}

void StockMovementReport::Form_Load()
{
    const QDate today = shell::GetServerDate().toDate();
    m_start->setValue(qe::OleDate::fromDate(QDate(today.year(), today.month(), 1)));
    m_end->setValue(qe::OleDate::fromDate(today));
}

qe::db::Statement StockMovementReport::reportStatement(const QDate &from, const QDate &to) const
{
    const bool detail = m_kind == Kind::Detail;
    const QDateTime start(from, QTime(0, 0));
    const QDateTime after(to.addDays(1), QTime(0, 0));
    qe::db::Statement s{
        u"select e.F_ItemNo as f_itemno, concat(e.F_ItemName, '/', e.F_ItemDesc) as "
        "f_itemnamedesc, e.F_Unit as f_unit, ifnull(o.F_QCSL, 0) as F_QCSL, "_s +
            (detail ? u"r.d as f_itemidate, r.no as f_itemino, r.qin as f_inqty, "
                      "r.qout as f_clqty, r.kind as f_abc, "_s
                    : QString()) +
            u"p.rin as f_rkslsumi, p.rout as f_clslsumi, ifnull(o.F_QCSL, 0) + "
            "ifnull(p.rin, 0) - ifnull(p.rout, 0) as f_cpzhsumi, c.F_CompanyName as CA, "
            "c.F_CompanyEnglishName as CB from T_EItem e left join T_SCompany c on true left join "_s +
            openings() + u" o on o.item = e.F_ItemNo left join (select item, sum(qin) as rin, "
                         "sum(qout) as rout from "_s +
            Movements + u" pm where d >= ? and d < ? group by item) p on p.item = e.F_ItemNo"_s,
        {start, start, start, after}};
    if (detail) {
        s.sql += u" left join (select * from "_s + Movements +
                 u" dm where d >= ? and d < ?) r on r.item = e.F_ItemNo"_s;
        s.params << start << after;
    }
    bool whereWritten = false;
    frame::addRangeCondition(s, u"e.F_ItemNo"_s, frame::rangeText(*m_first),
                             frame::rangeText(*m_last), whereWritten);
    if (m_type && !m_type->currentText().trimmed().isEmpty()) {
        s.sql += whereWritten ? u" and e.F_Type = ?"_s : u" where e.F_Type = ?"_s;
        s.params << m_type->currentText();
    }
    // Each item's lines together, as the template groups them.
    s.sql += detail ? u" order by e.F_ItemNo, r.d, r.no"_s : u" order by e.F_ItemNo"_s;
    return s;
}

void StockMovementReport::cmdprint_Click()
{
    qe::report::reportSteps([this] {
        const QDate from = m_start->value().toDate();
        const QDate to = m_end->value().toDate();
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath +
                    (m_kind == Kind::Detail ? uR"(\Warehouse\WDetail\RptWdetail.DNR)"_s
                                            : uR"(\Warehouse\WTotal\RptWtotal.dnr)"_s));
        report.setStatement(reportStatement(from, to));
        if (m_kind == Kind::Detail)
            report.setTextField(u"name"_s, shell::Session::current().userName);
        report.setTextField(u"sDate"_s, u"日期:"_s + from.toString(u"yyyy-MM-dd"_s) + u" 至 "_s +
                                            to.toString(u"yyyy-MM-dd"_s));
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

} // namespace stockapp
