/*
 * Builds a small parameter window whose texts, query and template come from a declaration, so one
 * class serves two prints. Form_Load fills the type list; on a click of the print button
 * reportStatement joins the declared query with the type and item numbers entered, and
 * cmdPrint_Click previews the result. The two functions at the end supply the declarations. Their
 * queries must already hold a where clause and use the aliases h and e, because the added
 * conditions name them.
 */
#include "StockTotalsPrint.h"

#include "app/frame/PrintParameterWindow.h"
#include "app/shell/Session.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/clsControl.h"
#include "platform/widgets/ListChoice.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stockapp {

using namespace Qt::StringLiterals;

// The base reads declaration before m_print moves it away, so the body has to use m_print and not
// the parameter.
StockTotalsPrint::StockTotalsPrint(StockTotalsPrintDeclaration declaration, QWidget *parent)
    : FunctionWindow({.formName = declaration.formName, .caption = declaration.caption,
                      .centred = true},
                     parent),
      m_print(std::move(declaration)), m_types(new QComboBox), m_first(new QLineEdit),
      m_last(new QLineEdit)
{
    m_types->setObjectName(m_print.typeListName);
    qe::widgets::allowTyping(*m_types);
    m_first->setObjectName(u"txtProdStat"_s);
    m_last->setObjectName(u"txtProdEnd"_s);
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(u"物料类型"_s), 0, 0);
    fields->addWidget(m_types, 0, 1);
    fields->addWidget(new QLabel(u"物料编号"_s), 1, 0);
    fields->addWidget(m_first, 1, 1);
    fields->addWidget(new QLabel(u"至"_s), 1, 2);
    fields->addWidget(m_last, 1, 3);
    // Only the low stock print sets a note; without one the third grid row stays unused.
    if (!m_print.note.isEmpty())
        fields->addWidget(new QLabel(m_print.note), 2, 0, 1, 4);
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

void StockTotalsPrint::Form_Load()
{
    qe::widgets::clsControl::OperatorComBox(
        *m_types, {u"select distinct if(F_Type is null,' ',F_Type) F_Type from T_EItem "
                   "order by F_Type"_s,
                   {}});
    // Clears the choice after the fill, so the print covers every type until one is picked or
    // typed.
    m_types->setCurrentIndex(-1);
}

qe::db::Statement StockTotalsPrint::reportStatement() const
{
    qe::db::Statement statement{m_print.query, {}};
    // True because both declared queries end inside a where clause, so the range has to go on from
    // it and not open a second one.
    bool whereWritten = true;
    // Blank text adds no condition, and that includes the ' ' entry the list shows for a null
    // type. Other text is bound as a parameter, since the user can type freely here.
    if (!m_types->currentText().trimmed().isEmpty()) {
        statement.sql += u" and e.F_Type = ?"_s;
        statement.params << m_types->currentText();
    }
    frame::addRangeCondition(statement, u"h.F_ItemNo"_s, frame::rangeText(*m_first),
                             frame::rangeText(*m_last), whereWritten);
    // The order comes last, as SQL takes no condition after it.
    statement.sql += u" order by h.F_ItemNo"_s;
    return statement;
}

void StockTotalsPrint::cmdPrint_Click()
{
    qe::report::reportSteps([this] {
        qe::report::Report report;
        // templatePath starts with its own backslash, so it is joined to reportsPath without a
        // separator.
        report.load(shell::Session::current().reportsPath + m_print.templatePath);
        report.setStatement(reportStatement());
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

StockTotalsPrint *newFrmQueryWStockQty()
{
    // Stock rows are summed per item before the join, so an item with rows of 5 and 7 prints once
    // with F_kcsum 12, and one without rows still prints, with a null sum. "where 1 = 1" gives the
    // window's conditions something to follow.
    return new StockTotalsPrint({
        .formName = u"FrmQueryWStockQty"_s,
        .caption = u"仓库库存表"_s,
        .typeListName = u"Itemtype"_s,
        .query = u"select h.F_ItemNo as F_ItemNO, h.F_SafeQty, h.F_NoPoStockQty, "
                 "s.total as F_kcsum, e.F_ItemName, e.F_ItemDesc, e.F_Unit, e.F_Type, "
                 "c.F_CompanyName as CA, c.F_CompanyEnglishName as CB "
                 "from t_wstockqtyh h join t_eitem e on e.F_ItemNo = h.F_ItemNo "
                 "left join (select F_ItemNo, sum(F_StockQty) as total from t_wstockqtyi "
                 "group by F_ItemNo) s on s.F_ItemNo = h.F_ItemNo left join t_scompany c on true "
                 "where 1 = 1"_s,
        .templatePath = uR"(\Warehouse\WStockQty\RptWStockQty.dnr)"_s,
    });
}

StockTotalsPrint *newFrmQueryWItemLowWarn()
{
    // A quantity of 30 against a safety level of 50 gives F_ceQty -20 and is listed; 50 against 50
    // gives 0 and is not, nor is a row where either value is null.
    return new StockTotalsPrint({
        .formName = u"FrmQueryWItemLowWarn"_s,
        .caption = u"物料低于安全库存表"_s,
        .typeListName = u"ItemType"_s,
        .note = u"满足条件：非批号库存量 < 安全存量"_s,
        .query = u"select h.F_ItemNo, h.F_SafeQty, h.F_NoPoStockQty, "
                 "h.F_NoPoStockQty - h.F_SafeQty as F_ceQty, e.F_ItemName, e.F_ItemDesc, "
                 "e.F_Unit, c.F_CompanyName as CA, c.F_CompanyEnglishName as CB "
                 "from t_wstockqtyh h join t_eitem e on e.F_ItemNo = h.F_ItemNo "
                 "left join t_scompany c on true where h.F_NoPoStockQty - h.F_SafeQty < 0"_s,
        .templatePath = uR"(\Warehouse\WItemLowWarn\RptWItemLowWarn.dnr)"_s,
    });
}

} // namespace stockapp
