#include "FrmQueryMMakePlan2.h"

#include "app/engineering/FrmQueryEProject.h"
#include "app/frame/PrintParameterWindow.h"
#include "app/shell/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StepFailed.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace prodapp {

using namespace Qt::StringLiterals;

namespace {

// One row per inspection item of the notice, with its product, customer, the batch's sales
// order when there is one, and the company's names. A notice without inspection items, or
// whose product or customer is gone, has no rows. Every column of the tables follows the named
// ones, so a template can show any of them; a field takes the first column of its name, so the
// empty delivery date's blank and the header's own columns stand.
const char *const instructionRows = R"(SELECT MH.F_WoNo, MH.F_WoDate, MH.F_ItemNo, MH.F_ProdNo,
    MH.F_ProdQty, MH.F_CustNo, MH.F_DepartmentID, MH.F_Remark,
    if(MH.F_OutDate = '1899-12-30', ' ', date_format(MH.F_OutDate, '%Y-%m-%d')) F_OutDate,
    EM.F_ItemName, EM.F_ItemDesc, BH.F_COrderNo, BM.F_CustName, MS.F_No, MS.F_ProjItem,
    MS.F_ProjDesc, MS.F_StdValue, MS.F_Decide, Ltd.CA, Ltd.CB,
    MH.*, MS.*, BI.*, BH.*, EM.*, BM.*
  FROM T_MMakePlanh MH
  JOIN T_MMakePlans MS ON MH.F_WoNo = MS.F_WoNo
  JOIN T_EItem EM ON MH.F_ItemNo = EM.F_ItemNo
  JOIN T_BCustom BM ON MH.F_CustNo = BM.F_CustNo
  LEFT JOIN T_BOrderi BI ON MH.F_ProdNo = BI.F_ProdNo
  LEFT JOIN T_BOrderh BH ON BI.F_OrderNo = BH.F_OrderNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE
  WHERE MH.F_WoNo = ?)";

} // namespace

FrmQueryMMakePlan2::FrmQueryMMakePlan2(QWidget *parent)
    : FunctionWindow(
          {.formName = u"FrmQueryMMakePlan2"_s, .caption = u"生产指令单"_s, .centred = true},
          parent),
      m_number(new QLineEdit)
{
    m_number->setObjectName(u"txtProdStat"_s);
    const auto [print, quit] =
        engapp::layOutNumberPrintForm(*this, *m_number, u"制造单号"_s, u"生产指令单"_s);
    print->setObjectName(u"cmdprint"_s);
    quit->setObjectName(u"cmdquit"_s);
    handle(print, &QPushButton::clicked, [this](bool) { cmdprint_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
}

void FrmQueryMMakePlan2::Form_Load()
{
    // Files that cannot be blanked leave the login's server and database as they were, and the
    // number empty.
    m_pictures.blank();
    engapp::retakeLoginServerFromMyIni();
    const auto *notices = openerOr<const frame::ShownDocument>(u"frmMMakePlan"_s);
    m_number->setText(notices ? notices->shownDocumentNumber() : QString());
}

QString FrmQueryMMakePlan2::ReadString(const QString &section, const QString &key, int size) const
{
    return engapp::readMyIni(section, key, size);
}

void FrmQueryMMakePlan2::closeEvent(QCloseEvent *event)
{
    // A picture file that cannot be removed is said; the window closes all the same.
    if (isOpen())
        trapped([this] { m_pictures.remove(); });
    FunctionWindow::closeEvent(event);
}

void FrmQueryMMakePlan2::cmdprint_Click()
{
    m_pictures.blank();
    const QString number = m_number->text().trimmed();
    if (number.isEmpty()) {
        qe::ui::msgBox(u"必需输入想要查看的单号 !"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Exclamation, declaration().caption);
        return;
    }
    // A failure of these steps is told in its own words, in the window's box.
    // A number that names no notice has no product; its pictures are read all the same, so a
    // picture database out of reach ends the print whatever the number.
    qe::db::Cursor product = qe::db::Connection::ofThread().exec(
        {u"select F_ItemNo from T_MMakePlanh where F_WoNo = ?"_s, {number}});
    m_pictures.write(product.next() ? product.value(0).toString() : QString());
    qe::report::Report report;
    try {
        report.load(shell::Session::current().reportsPath +
                    uR"(\Make\MMakePlan\RptMMakePlan2.dnr)"_s);
        report.setStatement({QString::fromUtf8(instructionRows), {number}});
        m_pictures.showIn(report);
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    } catch (const qe::report::ReportError &e) {
        throw qe::ui::StepFailed(e.text());
    }
}

} // namespace prodapp
