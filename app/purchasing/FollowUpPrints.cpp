#include "FollowUpPrints.h"

#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "frmCPur.h"
#include "platform/report/FrmReports.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/DateEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace purchapp {

using namespace Qt::StringLiterals;

namespace {

// The open lines (status 2) not fully received, with their order, supplier, item and the
// company's names; %1 the window's own columns.
const QString FollowUpRows = uR"(select CI.F_PurNo, UPPER(CH.F_ProviderNo) F_ProviderNo,
    CI.F_ItemNo, round(CI.F_PurQty, 6) F_PurQty, CI.F_DeliverDate,
    round(CI.F_SendQty, 6) F_SendQty,
    if(CI.F_SendQty is NULL, round(CI.F_PurQty, 6),
       round(CI.F_PurQty, 6) - round(CI.F_SendQty, 6)) F_qjQty,
    %1, Ltd.CA, Ltd.CB
  from T_CPuri CI
  join T_CPurh CH on CH.F_PurNo = CI.F_PurNo
  join t_cprovider CP on CP.F_ProviderNo = CH.F_ProviderNo
  join T_EItem EM on EM.F_ItemNo = CI.F_ItemNo
  join (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd
 where CI.F_Status = 2 and (CI.F_SendQty is NULL or CI.F_PurQty > CI.F_SendQty)
   and CI.F_DeliverDate between ? and ?)"_s;

} // namespace

FollowUpPrintWindow::FollowUpPrintWindow(FollowUpDeclaration declaration, QWidget *parent)
    : FunctionWindow(
          {.formName = declaration.formName, .caption = declaration.caption, .centred = true},
          parent),
      m_followUp(std::move(declaration))
{
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"SSTab1"_s);
    auto *page = new QWidget(tabs);
    tabs->addTab(page, m_followUp.caption);
    auto *fields = new QGridLayout(page);
    m_from = new qe::widgets::DateEdit(page);
    m_from->setObjectName(u"StarDate"_s);
    m_to = new qe::widgets::DateEdit(page);
    m_to->setObjectName(u"enddate"_s);
    fields->addWidget(new QLabel(u"交货日期"_s), 0, 0);
    fields->addWidget(m_from, 0, 1);
    fields->addWidget(new QLabel(u"至"_s), 0, 2);
    fields->addWidget(m_to, 0, 3);
    const std::tuple<QString, QString, QString> ranges[] = {
        {u"厂商代号"_s, u"txtCustStat"_s, u"txtCustEnd"_s},
        {u"物料编号"_s, u"txtEitemStat"_s, u"txteitemEnd"_s},
        {u"订单批号"_s, m_followUp.batchFrom, m_followUp.batchTo}};
    int row = 1;
    for (const auto &[label, from, to] : ranges) {
        fields->addWidget(new QLabel(label), row, 0);
        fields->addWidget(new QLabel(u"至"_s), row, 2);
        for (const auto &[name, col] : {std::pair{from, 1}, std::pair{to, 3}}) {
            auto *edit = new QLineEdit(page);
            edit->setObjectName(name);
            fields->addWidget(edit, row, col);
        }
        ++row;
    }
    if (m_followUp.sortChoice) {
        m_byDate = new QRadioButton(u"依交货日期＋物料编号排序"_s, page);
        m_byDate->setObjectName(u"optMOrder1"_s);
        m_byDate->setChecked(true);
        auto *byItem = new QRadioButton(u"依物料编号＋交货日期排序"_s, page);
        byItem->setObjectName(u"optMOrder2"_s);
        fields->addWidget(m_byDate, row, 0, 1, 2);
        fields->addWidget(byItem, row, 2, 1, 2);
    }
    auto *print = new QPushButton(u"预览报表"_s, this);
    print->setObjectName(u"cmdprint"_s);
    auto *quit = new QPushButton(u"关闭(&C)"_s, this);
    quit->setObjectName(u"cmdquit"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, [this] { cmdprint_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
}

QLineEdit *FollowUpPrintWindow::box(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

void FollowUpPrintWindow::Form_Load()
{
    const QDate today = QDate::currentDate();
    m_from->setValue(qe::OleDate::fromDate(QDate(today.year(), today.month(), 1)));
    m_to->setValue(qe::OleDate::fromDate(today));
    if (!m_followUp.supplierFromOrderWindow)
        return;
    if (auto *orders =
            qobject_cast<frmCPur *>(shell::WindowRegistry::instance().openWindow(u"frmCPur"_s))) {
        box(u"txtCustStat"_s)->setText(orders->providerNo());
        box(u"txtCustEnd"_s)->setText(orders->providerNo());
    }
}

void FollowUpPrintWindow::cmdprint_Click()
{
    qe::report::reportSteps([this] {
        qe::db::Statement statement{FollowUpRows.arg(m_followUp.ownColumns),
                                    {QDateTime(m_from->value().toDate(), QTime(0, 0, 0)),
                                     QDateTime(m_to->value().toDate(), QTime(23, 59, 59))}};
        const std::tuple<QString, QString, QString> ranges[] = {
            {u"CH.F_ProviderNo"_s, u"txtCustStat"_s, u"txtCustEnd"_s},
            {u"CI.F_ItemNo"_s, u"txtEitemStat"_s, u"txteitemEnd"_s},
            {u"CI.F_ProdNo"_s, m_followUp.batchFrom, m_followUp.batchTo}};
        for (const auto &[column, from, to] : ranges) {
            const QString first = box(from)->text().trimmed();
            const QString last = box(to)->text().trimmed();
            if (!first.isEmpty() && !last.isEmpty()) {
                statement.sql += u" and %1 between ? and ?"_s.arg(column);
                statement.params << first << last;
            } else if (!first.isEmpty() || !last.isEmpty()) {
                statement.sql += u" and %1 = ?"_s.arg(column);
                statement.params << (first.isEmpty() ? last : first);
            }
        }
        if (m_byDate)
            statement.sql += m_byDate->isChecked() ? u" order by CI.F_DeliverDate, CI.F_ItemNo"_s
                                                   : u" order by CI.F_ItemNo, CI.F_DeliverDate"_s;
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath + m_followUp.templatePath);
        report.setStatement(std::move(statement));
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

FrmQueryCPurFollow::FrmQueryCPurFollow(QWidget *parent)
    : FollowUpPrintWindow(
          {.formName = u"FrmQueryCPurFollow"_s,
           .caption = u"催料单"_s,
           .batchFrom = u"Prodstar"_s,
           .batchTo = u"Prodend"_s,
           .templatePath = uR"(\CaiGou\CPurFollow\RptCPurFollow.dnr)"_s,
           .ownColumns = u"concat(EM.F_ItemName, '/', EM.F_ItemDesc) F_eitmnamedesc, EM.F_Unit, "
                         "CP.F_FullName"_s,
           .sortChoice = true},
          parent)
{
}

FrmQueryCPur2::FrmQueryCPur2(QWidget *parent)
    : FollowUpPrintWindow(
          {.formName = u"FrmQueryCPur2"_s,
           .caption = u"采购来料跟进"_s,
           .batchFrom = u"TxtProdNoStat"_s,
           .batchTo = u"TxtProdNoEnd"_s,
           .templatePath = uR"(\CaiGou\CPur\RptCPur2.dnr)"_s,
           .ownColumns = u"if(CI.F_ProdNo = 0, ' ', CI.F_ProdNo) F_ProdNo, "
                         "concat(EM.F_ItemName, '/', EM.F_ItemDesc) F_eitmnamedesc, EM.F_Unit, "
                         "CP.F_Name"_s,
           .supplierFromOrderWindow = true},
          parent)
{
}

} // namespace purchapp
