/*
 * Runs five sales and shipping reports through one window class, each described by a declaration
 * of its criteria, SQL and template. A factory function fills the declaration, the constructor
 * builds only the boxes it asks for, Form_Load sets their defaults, and printing turns them into
 * conditions. Each statement carries the marker %1 once for the detail rows, once for the group
 * sums and once for the grand sums, so all three are narrowed by the same conditions. Those
 * conditions name table aliases, which therefore have to exist at every marker.
 */
#include "SalesReportWindow.h"

#include "app/frame/PrintParameterWindow.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/report/FrmReports.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/clsControl.h"
#include "platform/widgets/ListChoice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace commonapp {

using qe::db::Statement;

namespace {

// A date column as the templates show it: blank for the empty date.
QString shownDate(const char *column)
{
    // Both markers take the column, so one argument is enough. The date format survives this and
    // the later filling of the statement, because arg replaces only a percent sign followed by a
    // number and %Y, %m and %d are none.
    return QStringLiteral("if(%1 <= '1899-12-30', ' ', date_format(%1, '%Y-%m-%d'))")
        .arg(QLatin1StringView(column));
}

// At most one company row is joined, so the detail lines are not multiplied; the left join keeps
// them when the table is empty.
const QString company = QStringLiteral(
    "left join (select F_CompanyName as CA, F_CompanyEnglishName as CB from t_scompany limit 1) "
    "Ltd on 1 = 1");

// Used for the details and for both sums, which makes M, E and B known wherever a condition may
// name them. The inner joins leave out lines without an item or an order, in the sums as in the
// details.
const QString orderRows =
    QStringLiteral("from T_POrder M join T_EItem E on E.F_ItemNo = M.F_ItemNo "
                   "join T_BOrderh B on B.F_OrderNo = M.F_OrderNo");

// The four markers are the names of the sums, not conditions. They have to be filled before this
// text is joined to a statement, or the later filling with the conditions would replace its %1
// too.
const QString requirementSums =
    QStringLiteral("sum(M.F_InQty) as %1, sum(M.F_OutQty) as %2, sum(M.F_BalQty) as %3, "
                   "sum(M.F_OrdQty) as %4");

// The order requirement lines per customer, with the customer's sums and the grand sums; the
// salesman's report joins the salesman everywhere and shows the item's name.
QString requirementReport(bool bySalesman)
{
    // The salesman's range names L.F_Saler_1st, so this join has to stand in the details and in
    // both sums; a sum without it would fail on an unknown alias.
    const QString saler =
        bySalesman ? QStringLiteral(" join T_BSaler L on L.F_SalerID = M.F_SalerID") : QString();
    // Ma holds one row per customer and is tied to the details by customer number. Mb is a sum
    // without grouping, hence exactly one row, and can be joined without a condition. Each detail
    // line thus carries its customer's sums and the grand sums. The column F_ItemName holds the
    // item's name for the salesman's report and its number otherwise.
    return QStringLiteral("select C.F_CustName, M.F_CustNo, M.F_ProdNo, ") +
           shownDate("B.F_OrderDate") + QStringLiteral(" as F_OrderDate, ") +
           (bySalesman ? QStringLiteral("E.F_ItemName") : QStringLiteral("E.F_ItemNo")) +
           QStringLiteral(" as F_ItemName, E.F_ItemDesc, E.F_Unit as F_UnitName, M.F_CorderNo, "
                          "M.F_Ordqty, ") +
           shownDate("M.F_DeliverDate") +
           QStringLiteral(" as F_DeliverDate, M.F_InQty, M.F_OutQty, M.F_BalQty, ") +
           shownDate("M.F_OutDate") +
           QStringLiteral(" as F_OutDate, if(M.F_Status = 1, '完成', '跟进') as F_Status, "
                          "'' as Abc, Ma.A, Ma.B, Ma.C, Ma.D, Mb.Aa, Mb.Ab, Mb.Ac, Mb.Ad, ") +
           (bySalesman ? QStringLiteral("L.F_SalerID, L.F_Saler_1st, ") : QString()) +
           QStringLiteral("Ltd.CA, Ltd.CB ") + orderRows +
           QStringLiteral(" join T_BCustom C on C.F_CustNo = M.F_CustNo") + saler +
           QStringLiteral(" join (select M.F_CustNo, ") +
           requirementSums.arg(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D")) +
           QLatin1Char(' ') + orderRows + saler +
           QStringLiteral(" where 1 = 1%1 group by M.F_CustNo) Ma on Ma.F_CustNo = M.F_CustNo "
                          "join (select ") +
           requirementSums.arg(QStringLiteral("Aa"), QStringLiteral("Ab"), QStringLiteral("Ac"),
                               QStringLiteral("Ad")) +
           QLatin1Char(' ') + orderRows +
           (bySalesman ? saler : QStringLiteral(" join T_BCustom C on C.F_CustNo = M.F_CustNo")) +
           QStringLiteral(" where 1 = 1%1) Mb ") + company + QStringLiteral(" where 1 = 1%1 ") +
           (bySalesman ? QStringLiteral("order by L.F_SalerID")
                       : QStringLiteral("order by M.F_CustNo, M.F_ProdNo, E.F_ItemNo"));
}

// The order requirement lines per order mode, with the mode's sums and the grand sums.
QString orderModeReport()
{
    // The letters stand for other quantities than in requirementSums: A is the ordered quantity
    // here and the F_InQty sum there. A template therefore belongs to its own statement.
    const QString sums = QStringLiteral("sum(M.F_OrdQty) as %1, sum(M.F_OutQty) as %2, "
                                        "sum(M.F_BalQty) as %3, sum(M.F_Outbkqty) as %4");
    // The sums' own %1 to %4 are filled inside their calls, so the three markers left in the
    // finished text are those for the conditions. Ma is grouped by F_OrderMode, the first sort key
    // as well, so the lines of one mode follow each other.
    return QStringLiteral(
               "select M.F_ProdNo, M.F_ItemNo, M.F_CustNo, M.F_CorderNo, E.F_ItemDesc, E.F_Unit, "
               "M.F_Ordqty, if(M.F_DeliverDate <= '1899-12-30', '', M.F_DeliverDate) as "
               "F_DeliverDate, if(M.F_ProdDate <= '1899-12-30', '', M.F_ProdDate) as F_ProdDate, "
               "M.F_Outqty, M.F_Outbkqty, M.F_Balqty, M.F_OutDate, "
               "if(M.F_Status = 1, '完成', '跟进') as F_Status, '' as Abc, M.F_OrderMode, "
               "Ma.A, Ma.B, Ma.C, Ma.D, Mb.Aa, Mb.Ab, Mb.Ac, Mb.Ad, Ltd.CA, Ltd.CB ") +
           orderRows + QStringLiteral(" join (select M.F_OrderMode, ") +
           sums.arg(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                    QStringLiteral("D")) +
           QLatin1Char(' ') + orderRows +
           QStringLiteral(" where 1 = 1%1 group by M.F_OrderMode) Ma "
                          "on Ma.F_OrderMode = M.F_OrderMode join (select ") +
           sums.arg(QStringLiteral("Aa"), QStringLiteral("Ab"), QStringLiteral("Ac"),
                    QStringLiteral("Ad")) +
           QLatin1Char(' ') + orderRows + QStringLiteral(" where 1 = 1%1) Mb ") + company +
           QStringLiteral(" where 1 = 1%1 order by M.F_OrderMode, M.F_ProdNo, M.F_ItemNo");
}

// The shipping lines per order batch, with the batch's sum and the grand sum.
QString batchShippingReport()
{
    // Neither T_EItem nor T_POrder is joined, so the aliases E and M do not exist here. A window
    // using this statement cannot offer the product type or the order status, whose conditions
    // name them.
    const QString rows = QStringLiteral("from T_Wouti W join T_Wouth O on O.F_OutNo = W.F_OutNo "
                                        "join T_BCustom C on C.F_CustNo = O.F_CustNo");
    // Ma gives the shipped quantity of each batch and Mb that of all batches selected, both over
    // the same joins as the details.
    return QStringLiteral("select W.F_OutNo, W.F_ProdNo, C.F_CustName, W.F_OutQty, O.F_OutDate, "
                          "Ma.A, Mb.Aa, Ltd.CA, Ltd.CB ") +
           rows + QStringLiteral(" join (select W.F_ProdNo, sum(W.F_OutQty) as A ") + rows +
           QStringLiteral(" where 1 = 1%1 group by W.F_ProdNo) Ma on Ma.F_ProdNo = W.F_ProdNo "
                          "join (select sum(W.F_OutQty) as Aa ") +
           rows + QStringLiteral(" where 1 = 1%1) Mb ") + company +
           QStringLiteral(" where 1 = 1%1");
}

// The shipping lines per customer, with the customer's sums and the grand sums.
QString customerShippingReport()
{
    // The item table is joined here and not just in the details, because the product type and the
    // item range put conditions on E into the sums too.
    const QString rows = QStringLiteral(
        "from T_Wouth O join T_Wouti W on W.F_OutNo = O.F_OutNo "
        "join T_EItem E on E.F_ItemNo = W.F_ItemNo join T_POrder M on M.F_ProdNo = W.F_ProdNo");
    return QStringLiteral("select O.F_OutNo, O.F_OutDate, W.F_ItemNo, W.F_ProdNo, E.F_ItemName, "
                          "E.F_ItemDesc, M.F_Ordqty, M.F_DeliverDate, W.F_Outqty, W.F_Remark, "
                          "O.F_CustNo as f_CustNo, C.F_CustName, Ma.A, Ma.B, Mb.Aa, Mb.Ab, "
                          "Ltd.CA, Ltd.CB ") +
           rows +
           QStringLiteral(" join T_BCustom C on C.F_CustNo = O.F_CustNo "
                          "join (select O.F_CustNo, sum(M.F_Ordqty) as A, "
                          "sum(W.F_Outqty) as B ") +
           rows +
           QStringLiteral(" where 1 = 1%1 group by O.F_CustNo) Ma on Ma.F_CustNo = O.F_CustNo "
                          "join (select sum(M.F_Ordqty) as Aa, sum(W.F_Outqty) as Ab ") +
           rows + QStringLiteral(" where 1 = 1%1) Mb ") + company +
           QStringLiteral(" where 1 = 1%1");
}

// Fits statements that read the order lines as M. The shipping report by customer declares its own
// range, since its customer number comes from O.
const ReportRange customers{"txtCustStat", "txtCustEnd", QStringLiteral("客户编号"),
                            QStringLiteral("M.F_CustNo")};

template <class Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The constructor makes range boxes of two kinds only, line edits and combo boxes. The static cast
// rests on that: a third kind would need a branch of its own.
QString textOf(const QWidget *box)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    return static_cast<const QComboBox *>(box)->currentText();
}

} // namespace

// The only one of the five that sets previewMode; the others keep the declaration's default. The
// date column uses alias B, which orderRows brings into every part of the statement.
SalesReportWindow *SalesReportWindow::FrmQueryPorder1()
{
    return new SalesReportWindow(
        {.formName = QStringLiteral("FrmQueryPorder1"),
         .caption = QStringLiteral("销售报表"),
         .dateLabel = QStringLiteral("下单日期"),
         .dateColumn = QStringLiteral("B.F_OrderDate"),
         .ranges = {customers},
         .productType = true,
         .orderStatus = true,
         .statement = requirementReport(false),
         .templatePath = QStringLiteral(R"(\Public\POrder\RptPorder1.dnr)"),
         .periodText = QStringLiteral("销售日期:"),
         .previewMode = 2});
}

// The true in the range marks it as a salesmen range: its boxes become lists filled from T_BSaler.
// It needs the statement built with the salesman's join, as the column belongs to alias L.
SalesReportWindow *SalesReportWindow::FrmQueryPorder2()
{
    return new SalesReportWindow(
        {.formName = QStringLiteral("FrmQueryPorder2"),
         .caption = QStringLiteral("销售员业绩表"),
         .dateLabel = QStringLiteral("下单日期"),
         .dateColumn = QStringLiteral("B.F_OrderDate"),
         .ranges = {{"txtSalStat", "txtSalEnd", QStringLiteral("销售员"),
                     QStringLiteral("L.F_Saler_1st"), true}},
         .productType = true,
         .orderStatus = true,
         .statement = requirementReport(true),
         .templatePath = QStringLiteral(R"(\Public\POrder\RptPorder2.DNR)"),
         .periodText = QStringLiteral("销售日期:")});
}

// Window and template numbers do not run in step: this window uses RptPorder6, and FrmQueryPorder6
// uses RptPorder4.
SalesReportWindow *SalesReportWindow::FrmQueryPorder4()
{
    return new SalesReportWindow(
        {.formName = QStringLiteral("FrmQueryPorder4"),
         .caption = QStringLiteral("订单类型(批号)"),
         .dateLabel = QStringLiteral("下单日期"),
         .dateColumn = QStringLiteral("B.F_OrderDate"),
         .ranges = {customers},
         .productType = true,
         .orderStatus = true,
         .statement = orderModeReport(),
         .templatePath = QStringLiteral(R"(\Public\POrder\RptPorder6.dnr)"),
         .periodText = QStringLiteral("制单日期:")});
}

// Without a date label no date boxes are made, so periodText is left out as well; the batch range
// is the only criterion. Left empty, it reports every shipping line that the joins find.
SalesReportWindow *SalesReportWindow::FrmQueryPorder5()
{
    return new SalesReportWindow(
        {.formName = QStringLiteral("FrmQueryPorder5"),
         .caption = QStringLiteral("订单出货明细（依批号）"),
         .ranges = {{"txtProdStrat", "txtProdEnd", QStringLiteral("订单批号："),
                     QStringLiteral("W.F_ProdNo"), false, QStringLiteral("至：")}},
         .statement = batchShippingReport(),
         .templatePath = QStringLiteral(R"(\Public\POrder\RptPorder5.dnr)")});
}

// The customer range and the item range are joined by "and": a line has to satisfy both where both
// are filled in.
SalesReportWindow *SalesReportWindow::FrmQueryPorder6()
{
    return new SalesReportWindow(
        {.formName = QStringLiteral("FrmQueryPorder6"),
         .caption = QStringLiteral("订单出货明细（依客户）"),
         .dateLabel = QStringLiteral("出货日期"),
         .dateColumn = QStringLiteral("O.F_OutDate"),
         .ranges = {{"txtCustStat", "txtCustEnd", QStringLiteral("客户编号"),
                     QStringLiteral("O.F_CustNo")},
                    {"Itemstat", "Itemend", QStringLiteral("产品编号"),
                     QStringLiteral("E.F_ItemNo")}},
         .productType = true,
         .statement = customerShippingReport(),
         .templatePath = QStringLiteral(R"(\Public\POrder\RptPorder4.dnr)"),
         .periodText = QStringLiteral("出货日期:")});
}

// The base class takes name and caption before the declaration is moved into m_report. From there
// on only m_report may be read, since the moved-from parameter no longer holds reliable texts.
SalesReportWindow::SalesReportWindow(SalesReportDeclaration declaration)
    : FunctionWindow(
          {.formName = declaration.formName, .caption = declaration.caption, .centred = true}),
      m_report(std::move(declaration))
{
    auto *page = new QWidget;
    auto *rows = new QGridLayout(page);
    int row = 0;
    // Puts one from/to pair on the next free grid row, as label, box, label, box, and moves row
    // on.
    const auto addPair = [&](const QString &label, QWidget *from, QWidget *to,
                             const QString &toLabel) {
        rows->addWidget(new QLabel(label), row, 0);
        rows->addWidget(from, row, 1);
        rows->addWidget(new QLabel(toLabel), row, 2);
        rows->addWidget(to, row, 3);
        ++row;
    };
    // The two date boxes are made together or not at all, so testing StarDate elsewhere answers
    // for enddate too.
    if (!m_report.dateLabel.isEmpty()) {
        StarDate = named(new qe::widgets::DateEdit, "StarDate");
        enddate = named(new qe::widgets::DateEdit, "enddate");
        addPair(m_report.dateLabel, StarDate, enddate, QStringLiteral("至"));
    }
    for (const ReportRange &range : m_report.ranges) {
        QWidget *from = nullptr, *to = nullptr;
        if (range.salesmen) {
            auto *fromList = new QComboBox, *toList = new QComboBox;
            qe::widgets::allowTyping(*fromList);
            qe::widgets::allowTyping(*toList);
            from = fromList;
            to = toList;
        } else {
            from = new QLineEdit;
            to = new QLineEdit;
        }
        named(from, range.fromName);
        named(to, range.toName);
        // m_ranges runs parallel to m_report.ranges. Form_Load and reportStatement go through both
        // with one index, so exactly one pair has to be added for each declared range, in the same
        // order.
        m_ranges.append(std::pair(from, to));
        addPair(range.label, from, to, range.toLabel);
    }
    if (m_report.productType) {
        cboType = named(new QComboBox, "cboType");
        qe::widgets::allowTyping(*cboType);
        rows->addWidget(new QLabel(QStringLiteral("产品类型")), row, 0);
        rows->addWidget(cboType, row++, 1);
    }
    if (m_report.orderStatus) {
        auto *frame = named(new QGroupBox, "Frame1");
        auto *options = new QVBoxLayout(frame);
        optMOrder1 = named(new QRadioButton(QStringLiteral("列印所有未结案的订单")), "optMOrder1");
        optMOrder2 = named(new QRadioButton(QStringLiteral("列印所有已结案的订单")), "optMOrder2");
        optMOrder3 = named(new QRadioButton(QStringLiteral("列印全部订单")), "optMOrder3");
        for (QRadioButton *option : {optMOrder1, optMOrder2, optMOrder3})
            options->addWidget(option);
        // The default is all orders, for which reportStatement adds no status condition.
        optMOrder3->setChecked(true);
        rows->addWidget(frame, row++, 0, 1, 4);
    }
    // The empty row below the last one takes up the spare height, so the fields stay together at
    // the top.
    rows->setRowStretch(row, 1);
    auto *cmdprint = named(new QPushButton(QStringLiteral("预览报表")), "cmdprint");
    auto *cmdquit = named(new QPushButton(QStringLiteral("关闭(&C)")), "cmdquit");
    frame::layOutParameterPage(*this, page, m_report.caption, cmdprint, cmdquit);
    // The height grows with the rows used: FrmQueryPorder1 has dates, customers, type and status,
    // so row is 4 and the height 150 + 34 * 4 = 286. FrmQueryPorder5 has one row and gets 184.
    resize(480, 150 + 34 * row);
    handle(cmdprint, &QPushButton::clicked, [this](bool) { cmdprint_Click(); });
    handle(cmdquit, &QPushButton::clicked, [this](bool) { close(); });
}

void SalesReportWindow::Form_Load()
{
    if (StarDate) {
        // The period's default is the month so far, by the server's date.
        const QDate today = shell::GetServerDate().toDate();
        // On 17 March this gives 1 to 17 March; on the first of a month both boxes show the same
        // day.
        StarDate->setDate(QDate(today.year(), today.month(), 1));
        enddate->setDate(today);
    }
    if (cboType)
        qe::widgets::clsControl::OperatorComBox(
            *cboType, {QStringLiteral("Select DISTINCT if(F_GoodsType is null,' ',F_GoodsType) "
                                      "F_GoodsType From T_EGoodsType order by F_GoodsType")});
    // Only salesmen ranges are lists, and the constructor made those boxes as combo boxes, which
    // is what the cast below relies on.
    for (int k = 0; k < m_report.ranges.size(); ++k)
        if (m_report.ranges[k].salesmen)
            for (QWidget *list : {m_ranges[k].first, m_ranges[k].second})
                qe::widgets::clsControl::OperatorComBox(
                    *static_cast<QComboBox *>(list),
                    {QStringLiteral("Select DISTINCT if(F_Saler_1st is null,' ',F_Saler_1st) "
                                    "F_Saler_1st From T_BSaler Order by F_Saler_1st")});
    // The lists offer their entries; none is chosen until the user picks or types one.
    for (QComboBox *list : findChildren<QComboBox *>())
        list->setCurrentIndex(-1);
}

// Collects the conditions with one set of values, then puts the conditions in at every marker and
// repeats the values as often. Within each block below, the order of the question marks and of the
// values has to stay the same, as they are matched by position alone.
Statement SalesReportWindow::reportStatement() const
{
    QString conditions;
    qe::db::Params values;
    if (StarDate) {
        // The end is exclusive and one day later, so entries with a time of day on the last date
        // count as well: 1 to 17 March becomes >= 1 March and < 18 March.
        conditions += QStringLiteral(" and %1 >= ? and %1 < ?").arg(m_report.dateColumn);
        values << StarDate->date() << enddate->date().addDays(1);
    }
    for (int k = 0; k < m_report.ranges.size(); ++k) {
        // A box takes part when it holds more than blanks, with its text as typed.
        const QString from = textOf(m_ranges[k].first), to = textOf(m_ranges[k].second);
        const bool hasFrom = !from.trimmed().isEmpty(), hasTo = !to.trimmed().isEmpty();
        const QString &column = m_report.ranges[k].column;
        // Both ends are included. The boxes are not swapped, so a start that sorts after the end
        // finds nothing.
        if (hasFrom && hasTo) {
            conditions += QStringLiteral(" and %1 between ? and ?").arg(column);
            values << from << to;
        } else if (hasFrom || hasTo) {
            // One box alone means exactly that value and not an open range: with only C09 in the
            // second box, the report covers C09 and not everything up to it.
            conditions += QStringLiteral(" and %1 = ?").arg(column);
            values << (hasFrom ? from : to);
        }
    }
    // The buttons exist only where the declaration asks for the order status, so the first test
    // guards the others. Status 0 selects the unfinished orders and 1 the finished ones, the value
    // the statements show as 完成.
    if (optMOrder1 && (optMOrder1->isChecked() || optMOrder2->isChecked())) {
        conditions += QStringLiteral(" and M.F_Status = ?");
        values << (optMOrder1->isChecked() ? 0 : 1);
    }
    // Trimmed before the test, so the blank entry the list may offer for a null type narrows
    // nothing.
    if (cboType && !cboType->currentText().trimmed().isEmpty()) {
        conditions += QStringLiteral(" and E.F_ChildType = ?");
        values << cboType->currentText().trimmed();
    }
    // The detail rows, the group sums and the grand sums are narrowed alike.
    const QString sql = m_report.statement.arg(conditions);
    // arg replaces every %1 at once, so the question marks appear once per marker and need their
    // values as often. A period and a full customer range make 4 values; with three markers the
    // statement takes 12, as three equal runs. The markers are counted in the unfilled statement,
    // since none are left in sql.
    qe::db::Params all;
    for (qsizetype n = m_report.statement.count(QStringLiteral("%1")); n > 0; --n)
        all << values;
    return {sql, all};
}

// Loads the template, gives it the narrowed statement and opens the preview; the boxes are read at
// the time of the click.
void SalesReportWindow::cmdprint_Click()
{
    qe::report::reportSteps([this] {
        qe::report::Report report;
        // The template paths begin with their own backslash, so reportsPath is joined to them
        // without a separator.
        report.load(shell::Session::current().reportsPath + m_report.templatePath);
        report.setStatement(reportStatement());
        // A declaration that sets periodText has to set dateLabel too, because both date boxes are
        // read here. The heading shows the last day as chosen, not the day after it that the
        // condition uses.
        if (!m_report.periodText.isEmpty())
            report.setTextField(QStringLiteral("sDate"),
                                m_report.periodText +
                                    QLocale().toString(StarDate->date(), QLocale::ShortFormat) +
                                    QStringLiteral(" 至 ") +
                                    QLocale().toString(enddate->date(), QLocale::ShortFormat));
        (new qe::report::FrmReports)->Preview(std::move(report), m_report.previewMode);
    });
}

} // namespace commonapp
