/*
 * Previews the shipping lines of a period together with the ordered and shipped totals of their
 * delivery mode. Form_Load sets the period and fills the mode list; cmdPrint_Click then turns the
 * fields into one condition with its parameters and uses it twice in a single statement, once for
 * the lines and once for the grouped totals. Both halves share the same joins, so the totals are
 * summed over the same selection that is printed.
 */
#include "FrmQueryWout2.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// The shipping lines whose order batch and sales-order line are one order line.
const QString Joins = uR"(from T_Wouth W
  join T_Wouti W1 on W.F_OutNo = W1.F_OutNo
  join T_BOrderi B on W1.F_ProdNo = B.F_ProdNo and W1.F_BaseCode = B.F_OrderNo
    and W1.F_BaseLine = B.F_No
  join T_EItem E on W1.F_ItemNo = E.F_ItemNo
  join T_BCustom C on W.F_CustNo = C.F_CustNo)"_s;

} // namespace

FrmQueryWout2::FrmQueryWout2(QWidget *parent)
    : FunctionWindow(
          {.formName = u"FrmQueryWout2"_s, .caption = u"出货单（依送货方式）"_s, .centred = true},
          parent),
      StarDate(new qe::widgets::DateEdit(this)), EndDate(new qe::widgets::DateEdit(this)),
      txtItemStar(new QLineEdit(this)), txtItemEnd(new QLineEdit(this)),
      txtCustStat(new QLineEdit(this)), txtCustEnd(new QLineEdit(this)),
      SendMode(new QComboBox(this))
{
    StarDate->setObjectName(u"StarDate"_s);
    EndDate->setObjectName(u"EndDate"_s);
    txtItemStar->setObjectName(u"txtItemStar"_s);
    txtItemEnd->setObjectName(u"txtItemEnd"_s);
    txtCustStat->setObjectName(u"txtCustStat"_s);
    txtCustEnd->setObjectName(u"txtCustEnd"_s);
    SendMode->setObjectName(u"SendMode"_s);
    qe::widgets::allowTyping(*SendMode);
    auto *fields = new QGridLayout;
    const struct {
        QString label;
        QWidget *first, *last;
    } rows[] = {{u"出货日期"_s, StarDate, EndDate},
                {u"产品编号"_s, txtItemStar, txtItemEnd},
                {u"品名"_s, txtCustStat, txtCustEnd}};
    int row = 0;
    for (const auto &r : rows) {
        fields->addWidget(new QLabel(r.label, this), row, 0);
        fields->addWidget(r.first, row, 1);
        fields->addWidget(new QLabel(u"至"_s, this), row, 2);
        fields->addWidget(r.last, row, 3);
        ++row;
    }
    // The loop has left row at 3, so the delivery mode lands on the line below the three ranges.
    fields->addWidget(new QLabel(u"送货方式"_s, this), row, 0);
    fields->addWidget(SendMode, row, 1);
    auto *print = new QPushButton(u"确定(&S)"_s, this);
    print->setObjectName(u"cmdPrint"_s);
    auto *quit = new QPushButton(u"关闭(&C)"_s, this);
    quit->setObjectName(u"cmdQuit"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    resize(520, 220);
    handle(print, &QPushButton::clicked, [this](bool) { cmdPrint_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
}

void FrmQueryWout2::Form_Load()
{
    const QDate today = shell::GetServerDate().toDate();
    // The period starts as the current month so far: opened on 15 March, it reads 1 March to 15
    // March.
    StarDate->setValue(qe::OleDate::fromDate(QDate(today.year(), today.month(), 1)));
    EndDate->setValue(qe::OleDate::fromDate(today));
    // Null modes are turned into a single space before distinct is applied, so notes without a
    // mode share one blank entry in the list.
    qe::widgets::clsControl::OperatorComBox(
        *SendMode, {u"Select distinct if(F_SendMode is null,' ',F_SendMode) F_SendMode "
                    "From T_WOuth order by F_SendMode"_s});
    // Starts with no mode chosen, which cmdPrint_Click takes as no restriction.
    SendMode->setCurrentIndex(-1);
}

void FrmQueryWout2::cmdPrint_Click()
{
    // The period runs from 00:00:00 of the first day to 23:59:59 of the last, so with 15 March as
    // the end a shipment stamped 16:30 that day is still included.
    qe::report::reportSteps([this] {
        // One condition, used for the lines and again for their delivery mode's totals.
        qe::db::Statement where{u" where W.F_OutDate between ? and ?"_s,
                                {QDateTime(StarDate->value().toDate(), QTime(0, 0)),
                                 QDateTime(EndDate->value().toDate(), QTime(23, 59, 59))}};
        // True from the start because the period has already opened the where clause; further
        // conditions must join on to it.
        bool written = true;
        // Despite their names, the txtCust fields hold the item name range; the item numbers come
        // from the txtItem fields.
        frame::addRangeCondition(where, u"E.F_ItemName"_s, frame::rangeText(*txtCustStat),
                                 frame::rangeText(*txtCustEnd), written);
        frame::addRangeCondition(where, u"E.F_ItemNo"_s, frame::rangeText(*txtItemStar),
                                 frame::rangeText(*txtItemEnd), written);
        // A mode of blanks only, such as the list's blank entry, adds no condition and so prints
        // all modes. Any other text is compared as it stands, untrimmed.
        if (!SendMode->currentText().trimmed().isEmpty()) {
            where.sql += u" and W.F_SendMode = ?"_s;
            where.params << SendMode->currentText();
        }
        // The condition stands in the totals subquery and again in the outer select, so its
        // parameters are bound twice in the same order: two dates and a mode make three, doubled
        // to six. A new condition must therefore go into where, not into one half. Two lines of
        // one mode shipping 30 and 20 both carry B = 50. The company subquery uses max without
        // grouping, so it yields exactly one row and neither multiplies nor drops lines.
        qe::db::Statement statement{
            u"select C.F_CustName, W.F_OutNo, W.F_OutDate, W1.F_CorderNo, W1.F_ProdNo, "
            "W1.F_CitemNo, E.F_ItemDesc, E.F_Unit, B.F_OrdQty, W1.F_OutQty, E.F_ItemName, "
            "W.F_Sendmode, Ma.A, Ma.B, Ltd.CA, Ltd.CB "_s +
                Joins + u" join (select W.F_Sendmode, sum(B.F_OrdQty) A, sum(W1.F_OutQty) B "_s +
                Joins + where.sql +
                u" group by W.F_Sendmode) Ma on Ma.F_Sendmode = W.F_Sendmode"
                " cross join (select max(F_CompanyName) CA, max(F_CompanyEnglishName) CB "
                "from t_scompany) Ltd"_s +
                where.sql + u" order by E.F_ItemNo"_s,
            where.params + where.params};
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath + uR"(\Warehouse\WOut\RptWout2.DNR)"_s);
        report.setStatement(std::move(statement));
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

} // namespace stockapp
