/*
 * Takes a date and a range of item numbers and previews a report on the items in that range.
 * Form_Load fills in the date; the print button runs cmdPrint_Click, which loads the template,
 * attaches the statement reportStatement builds from the two number fields, and passes the date
 * beside it. The date reaches the report as text only and does not narrow the items.
 */
#include "FrmQueryWCheck2.h"

#include "app/frame/PrintParameterWindow.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSteps.h"

#include <QBoxLayout>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace stockapp {

using namespace Qt::StringLiterals;

FrmQueryWCheck2::FrmQueryWCheck2(QWidget *parent)
    : FunctionWindow({.formName = u"FrmQueryWCheck2"_s, .caption = u"物料盘点卡"_s,
                      .centred = true},
                     parent),
      StarDate(new QLineEdit), txtCustStat(new QLineEdit), txtCustEnd(new QLineEdit)
{
    StarDate->setObjectName(u"StarDate"_s);
    txtCustStat->setObjectName(u"txtCustStat"_s);
    txtCustEnd->setObjectName(u"txtCustEnd"_s);
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(u"盘点日期"_s), 0, 0);
    fields->addWidget(StarDate, 0, 1);
    fields->addWidget(new QLabel(u"物料编号"_s), 1, 0);
    fields->addWidget(txtCustStat, 1, 1);
    fields->addWidget(new QLabel(u"至"_s), 1, 2);
    fields->addWidget(txtCustEnd, 1, 3);
    auto *print = new QPushButton(u"预览报表"_s);
    print->setObjectName(u"cmdPrint"_s);
    auto *quit = new QPushButton(u"关闭(&C)"_s);
    quit->setObjectName(u"cmdQuit"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    handle(print, &QPushButton::clicked, [this](bool) { cmdPrint_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
}

void FrmQueryWCheck2::Form_Load()
{
    // Written in the short format of the default locale; the field stays a plain text box, so the
    // user can overtype it.
    StarDate->setText(QLocale().toString(shell::GetServerDate().toDate(), QLocale::ShortFormat));
}

qe::db::Statement FrmQueryWCheck2::reportStatement() const
{
    qe::db::Statement statement{
        u"select F_ItemNO, F_ItemName, F_ItemDesc, F_Unit from t_eitem"_s, {}};
    // The select has no where clause yet, hence false. The sort is appended only after the range,
    // because SQL wants order by behind any condition.
    bool whereWritten = false;
    frame::addRangeCondition(statement, u"F_ItemNO"_s, frame::rangeText(*txtCustStat),
                             frame::rangeText(*txtCustEnd), whereWritten);
    statement.sql += u" order by F_ItemNO"_s;
    return statement;
}

void FrmQueryWCheck2::cmdPrint_Click()
{
    qe::report::reportSteps([this] {
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath +
                    uR"(\Warehouse\WCheck\RptWCheck2.dnr)"_s);
        report.setStatement(reportStatement());
        // Passed on exactly as it stands in the field, with no parsing, so an emptied field gives
        // the report an empty text.
        report.setTextField(u"sDate"_s, StarDate->text());
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

} // namespace stockapp
