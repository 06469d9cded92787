/*
 * Builds the purchasing print windows and turns what is typed in them into one parameterised SQL
 * query per preview. Two of the windows share a single class and differ only in the declaration
 * their constructors pass; the third, for material still to buy, has its own class and query but
 * uses the same helpers for boxes, buttons and range conditions. Boxes are found again by object
 * name when printing, so the names given at construction and those looked up later must agree.
 * Query text and bound values grow side by side: markers are positional, so each added condition
 * must append its values in the same order.
 */
#include "FollowUpPrints.h"

#include "app/frame/PrintParameterWindow.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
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
  left join (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd on true
 where CI.F_Status = 2 and (CI.F_SendQty is NULL or CI.F_PurQty > CI.F_SendQty)
   and CI.F_DeliverDate between ? and ?)"_s;

// What the MRP still asks to buy: product and material rows still to buy (status 1 or none),
// with their quantities, duplicates kept.
const QString StillToBuy = uR"((select F_ProdNo, F_ItemNo, round(F_PlanPurQty, 6) F_qcgQty
           from T_PMrph where F_Status = 1 or F_Status is NULL
         union all
         select F_ProdNo, F_ItemNo, round(F_RequestQty, 6) F_qcgQty
           from T_PMrpi where F_Status = 1 or F_Status is NULL))"_s;

// The rows of open batches (requirement status 0 or none); %1 the item totals' join when the
// list is grouped by item, %2 their column.
const QString ShouldBuyRows = uR"(select PO.F_DeliverDate, EM.F_ItemName, EM.F_ItemDesc, EM.F_Unit,
    M.F_ProdNo, M.F_ItemNo, M.F_qcgQty%2, Ltd.CA, Ltd.CB
  from %3 M
  join t_porder PO on PO.F_ProdNo = M.F_ProdNo
  join T_EItem EM on EM.F_ItemNo = M.F_ItemNo
  %1
  left join (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd on true
 where M.F_qcgQty is not NULL and M.F_qcgQty > 0 and (PO.F_Status = 0 or PO.F_Status is NULL))"_s;

// An item's total over the batches whose requirement status is exactly 0.
const QString ItemTotals = uR"(join (select T.F_ItemNo, sum(T.F_qcgQty) F_sum
          from %1 T
          join t_porder TP on TP.F_ProdNo = T.F_ProdNo
          join T_EItem TE on TE.F_ItemNo = T.F_ItemNo
         where T.F_qcgQty > 0 and TP.F_Status = 0%2
         group by T.F_ItemNo) S on S.F_ItemNo = M.F_ItemNo)"_s;

// The from/to boxes of a parameter window in a grid row: the label, both boxes, "至".
void rangeRow(QGridLayout &fields, int row, const QString &label, const QString &from,
              const QString &to)
{
    fields.addWidget(new QLabel(label), row, 0);
    fields.addWidget(new QLabel(u"至"_s), row, 2);
    // The label and "至" hold columns 0 and 2, so the boxes go to 1 and 3. An edit is created
    // without a parent; adding it to the page's layout gives it one, and that is what lets a later
    // search by name from the window reach it.
    for (const auto &[name, col] : {std::pair{from, 1}, std::pair{to, 3}}) {
        auto *edit = new QLineEdit;
        edit->setObjectName(name);
        fields.addWidget(edit, row, col);
    }
}

// "预览报表" and "关闭(&C)" under a parameter window's page.
QPushButton *printButtons(QVBoxLayout &layout, frame::FunctionWindow &window)
{
    auto *print = new QPushButton(u"预览报表"_s);
    print->setObjectName(u"cmdprint"_s);
    auto *quit = new QPushButton(u"关闭(&C)"_s);
    quit->setObjectName(u"cmdquit"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(quit);
    layout.addLayout(buttons);
    // The window is also the connection's context object, so the captured reference is not used
    // after the window is gone.
    QObject::connect(quit, &QPushButton::clicked, &window, [&window] { window.close(); });
    // Only closing is wired here; the caller connects the print button to its own query.
    return print;
}

} // namespace

void appendRange(qe::db::Statement &statement, const QString &column, const QLineEdit &from,
                 const QLineEdit &to)
{
    // The statement has its where already; the boxes' texts are bound as typed.
    bool whereWritten = true;
    frame::addRangeCondition(statement, column, frame::rangeText(from), frame::rangeText(to),
                             whereWritten);
}

// The base class is initialised before the members, so it copies the form name and caption while
// the declaration is still whole. The member then takes the declaration over by move, which is why
// the body reads m_followUp and not the parameter.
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
    rangeRow(*fields, 1, u"厂商代号"_s, u"txtCustStat"_s, u"txtCustEnd"_s);
    rangeRow(*fields, 2, u"物料编号"_s, u"txtEitemStat"_s, u"txteitemEnd"_s);
    // The batch boxes' names differ between the declarations, and printing looks them up through
    // the same two fields.
    rangeRow(*fields, 3, u"订单批号"_s, m_followUp.batchFrom, m_followUp.batchTo);
    const int row = 4;
    // Without the sort choice m_byDate stays null, and printing takes that as a list without an
    // order clause.
    if (m_followUp.sortChoice) {
        m_byDate = new QRadioButton(u"依交货日期＋物料编号排序"_s, page);
        m_byDate->setObjectName(u"optMOrder1"_s);
        m_byDate->setChecked(true);
        auto *byItem = new QRadioButton(u"依物料编号＋交货日期排序"_s, page);
        byItem->setObjectName(u"optMOrder2"_s);
        fields->addWidget(m_byDate, row, 0, 1, 2);
        fields->addWidget(byItem, row, 2, 1, 2);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    QPushButton *print = printButtons(*layout, *this);
    handle(print, &QPushButton::clicked, [this](bool) { cmdprint_Click(); });
}

// Searches all descendants, as the boxes sit on the tab page and not directly under the window. An
// unknown name gives null, which the callers dereference, so a renamed box must be renamed at its
// look-ups too.
QLineEdit *FollowUpPrintWindow::box(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

// Presets the period to the current month so far: opened on 17 May, it runs from 1 May to 17 May.
void FollowUpPrintWindow::Form_Load()
{
    const QDate today = shell::GetServerDate().toDate();
    m_from->setValue(qe::OleDate::fromDate(QDate(today.year(), today.month(), 1)));
    m_to->setValue(qe::OleDate::fromDate(today));
    if (!m_followUp.supplierFromOrderWindow)
        return;
    // The same supplier in both boxes makes a range of one, limiting the list to that supplier.
    // Without the order window the boxes are left as they are.
    if (auto *orders = openerOr<frmCPur>(u"frmCPur"_s)) {
        box(u"txtCustStat"_s)->setText(orders->providerNo());
        box(u"txtCustEnd"_s)->setText(orders->providerNo());
    }
}

// Reads the boxes afresh at each press, so a changed box takes effect with the next preview.
void FollowUpPrintWindow::cmdprint_Click()
{
    qe::report::reportSteps([this] {
        // The two dates fill the markers already in the query text, so they must head the values.
        // The end is bound at 23:59:59: with 17 May as the last day, a line due that day at 14:30
        // is still listed.
        qe::db::Statement statement{FollowUpRows.arg(m_followUp.ownColumns),
                                    {QDateTime(m_from->value().toDate(), QTime(0, 0, 0)),
                                     QDateTime(m_to->value().toDate(), QTime(23, 59, 59))}};
        // The columns carry the aliases of FollowUpRows; a change of alias there must be followed
        // here.
        const std::tuple<QString, QString, QString> ranges[] = {
            {u"CH.F_ProviderNo"_s, u"txtCustStat"_s, u"txtCustEnd"_s},
            {u"CI.F_ItemNo"_s, u"txtEitemStat"_s, u"txteitemEnd"_s},
            {u"CI.F_ProdNo"_s, m_followUp.batchFrom, m_followUp.batchTo}};
        for (const auto &[column, from, to] : ranges)
            appendRange(statement, column, *box(from), *box(to));
        // The order clause has to come after the last range condition, since SQL takes no further
        // conditions behind it.
        if (m_byDate)
            statement.sql += m_byDate->isChecked() ? u" order by CI.F_DeliverDate, CI.F_ItemNo"_s
                                                   : u" order by CI.F_ItemNo, CI.F_DeliverDate"_s;
        qe::report::Report report;
        // The two parts are joined as they stand; the template path brings its own leading
        // backslash.
        report.load(shell::Session::current().reportsPath + m_followUp.templatePath);
        report.setStatement(std::move(statement));
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

// The declared columns are spliced between the quantity still owed and the company's names, where
// the query already has its commas, so the text neither begins nor ends with one.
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

// A batch number of 0 is shown as a blank, while the batch range still tests the stored number. No
// sort choice is declared, so the rows come in no stated order.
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

// Stands apart from the follow-up windows because its list has no period and no supplier to ask
// for.
FrmQueryCShouldBuy::FrmQueryCShouldBuy(QWidget *parent)
    : FunctionWindow(
          {.formName = u"FrmQueryCShouldBuy"_s, .caption = u"物料应采购未采购"_s, .centred = true},
          parent)
{
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"SSTab1"_s);
    auto *page = new QWidget(tabs);
    tabs->addTab(page, u"物料应采购未采购"_s);
    auto *fields = new QGridLayout(page);
    // In this window the txtCust names belong to the batch boxes, not to supplier boxes as in the
    // follow-up windows.
    rangeRow(*fields, 0, u"订单批号"_s, u"txtCustStat"_s, u"txtCustEnd"_s);
    rangeRow(*fields, 1, u"物料编号"_s, u"txtEitemStat"_s, u"txteitemEnd"_s);
    m_byBatch = new QRadioButton(u"依订单批号分组"_s, page);
    m_byBatch->setObjectName(u"ddph"_s);
    auto *byItem = new QRadioButton(u"依物料编号分组"_s, page);
    byItem->setObjectName(u"wlbh"_s);
    // Both options share the page as parent, so checking one unchecks the other; testing m_byBatch
    // alone therefore tells the grouping.
    byItem->setChecked(true);
    fields->addWidget(m_byBatch, 2, 0, 1, 2);
    fields->addWidget(byItem, 2, 2, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    QPushButton *print = printButtons(*layout, *this);
    handle(print, &QPushButton::clicked, [this](bool) { cmdprint_Click(); });
}

QLineEdit *FrmQueryCShouldBuy::box(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

// Composes the query from up to two nested parts: the rows to buy and, when grouped by item, a
// joined subquery with each item's total.
void FrmQueryCShouldBuy::cmdprint_Click()
{
    qe::report::reportSteps([this] {
        const bool byBatch = m_byBatch->isChecked();
        // The item totals' own range conditions come first: their join precedes the where.
        qe::db::Statement totals{{}, {}};
        // The conditions land behind the subquery's own where, so this text may start empty. They
        // keep the total to the chosen range: with 30 wanted by a batch inside it and 20 by one
        // outside, the total is 30, where an unrestricted subquery would give 50.
        if (!byBatch) {
            appendRange(totals, u"T.F_ProdNo"_s, *box(u"txtCustStat"_s), *box(u"txtCustEnd"_s));
            appendRange(totals, u"T.F_ItemNo"_s, *box(u"txtEitemStat"_s), *box(u"txteitemEnd"_s));
        }
        // The subquery stands before the outer where, so its values go first. With all four boxes
        // filled, the item list binds eight values, the same four twice; the batch list binds
        // four.
        qe::db::Statement statement{
            ShouldBuyRows.arg(byBatch ? QString() : ItemTotals.arg(StillToBuy, totals.sql),
                              byBatch ? QString() : u", S.F_sum"_s, StillToBuy),
            totals.params};
        appendRange(statement, u"M.F_ProdNo"_s, *box(u"txtCustStat"_s), *box(u"txtCustEnd"_s));
        appendRange(statement, u"M.F_ItemNo"_s, *box(u"txtEitemStat"_s), *box(u"txteitemEnd"_s));
        qe::report::Report report;
        // The template follows the same choice as the query, since F_sum is selected only for the
        // item grouping.
        report.load(shell::Session::current().reportsPath +
                    (byBatch ? uR"(\CaiGou\CShouldBuy\RptCShouldBuy01.dnr)"_s
                             : uR"(\CaiGou\CShouldBuy\RptCShouldBuy02.dnr)"_s));
        report.setStatement(std::move(statement));
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

} // namespace purchapp
