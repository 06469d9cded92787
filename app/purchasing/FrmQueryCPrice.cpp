/*
 * Prints the supplier quotations of a date range, and the price history by supplier or by item.
 * The quotation window builds its own fields: Form_Load gives them their starting values,
 * reportStatement turns them into a query with bound dates, and cmdPrint_Click passes that query
 * with the loaded template to the preview. Fields are found again by object name, so the names set
 * in the constructor must match those later given to box and date. The two history windows only
 * hand a declaration to PrintParameterWindow, with their query from historyRows.
 */
#include "FrmQueryCPrice.h"

#include "app/frame/DocumentWindow.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/report/FrmReports.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/DateEdit.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace purchapp {

using namespace Qt::StringLiterals;

namespace {

// Every quotation line with its header, supplier (when it still exists) and item, under the
// company's names. Every column of the tables follows the named ones, so a template can show
// any of them; a field takes the first column of its name, so the line's currency stands,
// not the supplier's.
const char *const quotationRows = R"(SELECT H.F_PriceNo, H.F_PriceDate,
    H.F_ProviderNo, H.F_Tabler, H.F_Checker, H.F_Approve, I.F_ItemNo, I.F_CurrencyID, I.F_Price,
    concat(E.F_ItemName, '/', E.F_ItemDesc) AS F_ItemNameDesc, E.F_Unit, P.F_Name, Ltd.CA, Ltd.CB,
    H.*, P.*, I.*, E.*
  FROM T_CPriceh H
  LEFT JOIN T_CProvider P ON H.F_ProviderNo = P.F_ProviderNo
  JOIN T_CPricei I ON H.F_PriceNo = I.F_PriceNo
  JOIN T_EItem E ON I.F_ItemNo = E.F_ItemNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE
  WHERE H.F_PriceDate >= ? AND H.F_PriceDate < ?)";

// The price history rows whose item and supplier exist, with the company's names; the start
// date as a blank where none was given, for the item print.
QString historyRows(bool blankStart)
{
    // The only place marker is %1 in the select list. With blankStart, a start date of 1899-12-30
    // becomes a single space and 5 March 2024 becomes the text '2024-03-05'; without it the column
    // passes through as a date. Both forms keep the name F_StartDate, so a template field of that
    // name fits either.
    return uR"(SELECT C.F_ItemNo, C.F_ProviderNo, C.F_CurrencyID, C.F_Price, %1 AS F_StartDate,
    concat(E.F_ItemName, '/', E.F_ItemDesc) AS F_ItemNameDesc, E.F_Unit, P.F_Name, Ltd.CA, Ltd.CB
  FROM T_CItemPrice C
  JOIN T_EItem E ON C.F_ItemNo = E.F_ItemNo
  JOIN T_CProvider P ON C.F_ProviderNo = P.F_ProviderNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)"_s.arg(
        blankStart ? u"CASE WHEN C.F_StartDate = '1899-12-30' THEN ' ' "
                     "ELSE DATE_FORMAT(C.F_StartDate, '%Y-%m-%d') END"_s
                   : u"C.F_StartDate"_s);
}

} // namespace

FrmQueryCPrice::FrmQueryCPrice(QWidget *parent)
    : FunctionWindow({.formName = u"FrmQueryCPrice"_s, .caption = u"供应商报价"_s, .centred = true},
                     parent)
{
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"SSTab1"_s);
    auto *page = new QWidget(tabs);
    tabs->addTab(page, u"供应商报价"_s);
    auto *fields = new QGridLayout(page);
    // Each entry is a caption, the name of the first field and the name of the last. The dates
    // must stay at index 0, because the loop below makes date editors for row 0 and plain text
    // boxes for the others.
    const QList<std::tuple<QString, QString, QString>> rows = {
        {u"报价日期"_s, u"StarDate"_s, u"EndDate"_s},
        {u"厂商代号"_s, u"txtCustStat"_s, u"txtCustEnd"_s},
        {u"物料编号"_s, u"txteitemStat"_s, u"txteitemEnd"_s}};
    for (int r = 0; r < rows.size(); ++r) {
        const auto &[label, first, last] = rows[r];
        fields->addWidget(new QLabel(label, page), r, 0);
        fields->addWidget(new QLabel(u"至"_s, page), r, 2);
        // The first field goes to column 1 and the last to column 3, either side of the 至 label in
        // column 2.
        for (const auto &[name, col] : {std::pair{first, 1}, std::pair{last, 3}}) {
            QWidget *w = r == 0 ? static_cast<QWidget *>(new qe::widgets::DateEdit(page))
                                : new QLineEdit(page);
            w->setObjectName(name);
            fields->addWidget(w, r, col);
        }
    }
    // The empty row below the last one takes the spare height, which keeps the three field rows
    // together at the top.
    fields->setRowStretch(int(rows.size()), 1);
    auto *print = new QPushButton(u"预览报表"_s, this);
    print->setObjectName(u"cmdPrint"_s);
    auto *quit = new QPushButton(u"关闭(&C)"_s, this);
    quit->setObjectName(u"cmdQuit"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    resize(480, 220);
    handle(print, &QPushButton::clicked, [this](bool) { cmdPrint_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
}

// The name must be that of a text box made in the constructor: findChild returns null for an
// unknown name or another widget type, and the result is dereferenced at once.
QLineEdit &FrmQueryCPrice::box(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

// As with box, the name must exist; only StarDate and EndDate are date editors.
qe::widgets::DateEdit &FrmQueryCPrice::date(const QString &name) const
{
    return *findChild<qe::widgets::DateEdit *>(name);
}

void FrmQueryCPrice::Form_Load()
{
    // The month is taken from the server's date, not from this computer's clock.
    const QDate today = shell::GetServerDate().toDate();
    // Steps back to the first of the month: on the 17th, 1 - 17 = -16 days leads to the 1st, and
    // on the 1st nothing is added.
    date(u"StarDate"_s).setValue(qe::OleDate::fromDate(today.addDays(1 - today.day())));
    date(u"EndDate"_s).setValue(qe::OleDate::fromDate(today));
    const auto *quotations = openerOr<const frame::DocumentWindow>(u"frmCPrice"_s);
    // Without a quotation window the supplier is an empty text, and both ends of the range start
    // empty.
    const QString supplier = quotations ? quotations->fieldText(u"txtProviderNo"_s) : QString();
    box(u"txtCustStat"_s).setText(supplier);
    box(u"txtCustEnd"_s).setText(supplier);
}

qe::db::Statement FrmQueryCPrice::reportStatement() const
{
    // The last day counts in full, since the query compares with "less than" the midnight after
    // it. For 1 to 17 May the bounds are 1 May 00:00 and 18 May 00:00, so a quotation stamped 17
    // May 15:30 is still printed. The two values must keep the order of the two question marks in
    // quotationRows.
    const QDate first = date(u"StarDate"_s).value().toDate();
    const QDate last = date(u"EndDate"_s).value().toDate();
    qe::db::Statement statement{
        QString::fromUtf8(quotationRows),
        {QDateTime(first, QTime(0, 0)), QDateTime(last.addDays(1), QTime(0, 0))}};
    // Starts as true because quotationRows already contains its WHERE with the date bounds. The
    // same flag goes through both calls below.
    bool whereWritten = true;
    frame::addRangeCondition(statement, u"H.F_ProviderNo"_s,
                             frame::rangeText(box(u"txtCustStat"_s)),
                             frame::rangeText(box(u"txtCustEnd"_s)), whereWritten);
    frame::addRangeCondition(statement, u"I.F_ItemNo"_s, frame::rangeText(box(u"txteitemStat"_s)),
                             frame::rangeText(box(u"txteitemEnd"_s)), whereWritten);
    return statement;
}

void FrmQueryCPrice::cmdPrint_Click()
{
    qe::report::reportSteps([this] {
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath + uR"(\CaiGou\CPrice\RptCPrice.dnr)"_s);
        // The statement is built at the click, so the preview follows what the fields hold at that
        // moment.
        report.setStatement(reportStatement());
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

// Range and order both use the supplier column of T_CItemPrice. The prefix C is the alias set in
// historyRows, so renaming it there means changing it here and in FrmQueryCItemPrice too.
FrmQueryCProPrice::FrmQueryCProPrice(QWidget *parent)
    : PrintParameterWindow({.formName = u"FrmQueryCProPrice"_s,
                            .caption = u"供应商历史报价明细"_s,
                            .rangeLabel = u"供应商编号"_s,
                            .templatePath = uR"(\CaiGou\CProPrice\RptCProPrice.dnr)"_s,
                            .query = historyRows(false),
                            .numberColumn = u"C.F_ProviderNo"_s,
                            .order = u"C.F_ProviderNo"_s},
                           parent)
{
}

// The range is over item numbers while the order is by supplier. This is the print that takes the
// start date as text, with a blank for the empty date.
FrmQueryCItemPrice::FrmQueryCItemPrice(QWidget *parent)
    : PrintParameterWindow({.formName = u"FrmQueryCItemPrice"_s,
                            .caption = u"物料历史报价明细"_s,
                            .rangeLabel = u"物料编号"_s,
                            .templatePath = uR"(\CaiGou\CItemPrice\RptCItemPrice.dnr)"_s,
                            .query = historyRows(true),
                            .numberColumn = u"C.F_ItemNo"_s,
                            .order = u"C.F_ProviderNo"_s},
                           parent)
{
}

} // namespace purchapp
