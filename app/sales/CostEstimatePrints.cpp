/*
 * Prints product cost estimates, one in full by its number or a list by customer, product and
 * type. The base window builds the statements from the query, range and criteria given in the
 * constructors. FrmQueryBCost1 takes over the print click, as it must first read the estimate's
 * wage items and write them into fixed text fields of the report. FrmQueryBCost2 leaves printing
 * to the base and only presets its boxes from the estimate window. The alias E means the part's
 * item in the first query but the product in the second, so conditions on E cannot be moved
 * between them unchanged.
 */
#include "CostEstimatePrints.h"

#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "frmBCost.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSteps.h"
#include "platform/runtime/NumberText.h"

#include <QLineEdit>

#include <stdexcept>

namespace salesapp {

using namespace Qt::StringLiterals;

namespace {

// One row per part line of the estimate with the part's data, the product's name, the
// estimate's part total, the tabulating user's name and the company's names. An estimate whose
// tabulator is no user gives no rows, nor one whose product the item master lacks; a part line
// whose item it lacks is left out.
const char *const estimateRows = R"(SELECT DISTINCT
    concat(ifnull(P.F_ItemName, ''), '/', ifnull(P.F_ItemDesc, '')) f_itemnamedesc, H.F_ProFit_1,
    concat('No: ', H.F_EstNo) F_EstNo, H.F_EstDate, H.F_ItemNo, H.F_CustNo, H.F_Remark,
    U.F_UserName F_Tabler, I.F_Dosage, I.F_Waste, I.F_Price, I.F_CurrencyID, I.F_CostPrice,
    I.F_Dosage * I.F_CostPrice f_sumi, I.F_Dosage * I.F_CostPrice CountPrice, E.F_ItemName,
    E.F_ItemDesc, E.F_Unit, H.F_QuotPrice_1, H.F_SalePrice_1, I.F_ItemNo S1ItemNo, H.F_PartCost,
    H.F_WageCost, H.F_ManageCost, H.F_TotCost, H.F_TaxPrice, Su.SumPrice, Ltd.*
  FROM T_BCosth H
  JOIN T_BCosti I ON I.F_EstNo = H.F_EstNo
  JOIN T_SUser U ON U.F_UserID = H.F_Tabler
  JOIN T_EItem E ON E.F_ItemNo = I.F_ItemNo
  JOIN T_EItem P ON P.F_ItemNo = H.F_ItemNo
  JOIN (select F_EstNo, sum(F_Dosage * F_CostPrice) SumPrice from T_BCosti group by F_EstNo) Su
    ON Su.F_EstNo = H.F_EstNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

// One row per estimate with its product's name, its customer's where there is one, and the
// company's names.
const char *const estimateList = R"(SELECT DISTINCT H.F_EstNo, H.F_ItemNo, H.F_EstDate,
    concat(E.F_ItemName, '/', E.F_ItemDesc) F_ItemName, ifnull(C.F_CustName, '') F_CustName,
    H.F_Partcost, H.F_Wagecost, H.F_ManageCost, H.F_Totcost, H.F_CurrencyID, Ltd.*
  FROM T_BCosth H
  JOIN T_EItem E ON E.F_ItemNo = H.F_ItemNo
  LEFT JOIN T_BCustom C ON C.F_CustNo = H.F_CustNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryBCost1::FrmQueryBCost1(QWidget *parent)
    : PrintParameterWindow({.formName = u"FrmQueryBCost1"_s,
                            .caption = u"产品估价单（依单号）"_s,
                            .rangeLabel = u"估价单号"_s,
                            .templatePath = uR"(\Business\BCost\RptBCost1.dnr)"_s,
                            .query = QString::fromUtf8(estimateRows),
                            .numberColumn = u"H.F_EstNo"_s,
                            .order = u"H.F_EstNo, I.F_ItemNo"_s,
                            .shownDocumentWindow = u"frmBCost"_s,
                            .firstName = u"txtCustStat"_s,
                            .lastName = u"txtCustEnd"_s,
                            .tabCaption = u"产品估价单"_s,
                            .printName = u"cmdprint"_s,
                            .quitName = u"cmdquit"_s,
                            // One estimate at a time: its wage items go into the report's
                            // eight wage places.
                            .singleNumber = true},
                           parent)
{
}

// Prints one estimate in three steps: collect its wage items, write them with their total into the
// report's text fields, then attach the statement for the part lines. Without a number it only
// shows a message and leaves the boxes untouched.
void FrmQueryBCost1::cmdPrint_Click()
{
    if (txtProdStat().text().trimmed().isEmpty()) {
        qe::ui::msgBox(u"必需输入想要查看的单号 !"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Exclamation, windowTitle());
        return;
    }
    // The wage fields belong to the first box's estimate alone, so a last number typed earlier
    // must not stay in the form when reportStatement is called.
    txtProdEnd().clear();
    qe::report::reportSteps([this] {
        const QStringList names = {u"A"_s, u"B"_s, u"C"_s, u"D"_s,
                                   u"E"_s, u"F"_s, u"G"_s, u"H"_s};
        QStringList items(8);
        QList<double> wages(8, 0);
        double total = 0;
        int slot = 0;
        // The slot moves on after each record. Eight items fill slots 0 to 7; a ninth arrives with
        // slot 8 and throws before it is written past the lists, and before a report is loaded, so
        // no preview opens with wages missing.
        for (qe::db::Cursor row = qe::db::Connection::ofThread().exec(
                 {u"select F_WageItem, F_Wage from T_BCosts where F_EstNo = ?"_s,
                  {txtProdStat().text()}});
             row.next(); ++slot) {
            if (slot >= 8)
                throw std::runtime_error("more than eight wage items");
            items[slot] = row.value(0).toString();
            wages[slot] = row.value(1).toDouble();
            total += wages[slot];
        }
        qe::report::Report report;
        // The path repeats the constructor's templatePath, so a change of template has to be made
        // in both places.
        report.load(shell::Session::current().reportsPath + uR"(\Business\BCost\RptBCost1.dnr)"_s);
        // All eight places are written, including those without an item, which become empty. Place
        // 0 uses field A for the item and AA for its wage, place 7 uses H and HH. With wages of
        // 12.5 and 3, AA and BB are filled, CC to HH stay blank and the total is 15.5.
        for (int i = 0; i < 8; ++i) {
            report.setTextField(names[i], items[i]);
            report.setTextField(names[i] + names[i],
                                wages[i] == 0 ? QString() : qe::numberText(wages[i]));
        }
        // Unlike a single wage, the total is also printed when it is 0.
        report.setTextField(u"II"_s, qe::numberText(total));
        report.setStatement(reportStatement());
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

// The product range gives only a column as its condition, while the type gives a full comparison
// with one question mark. That type test works on the product, because estimateList joins T_EItem
// as E by the header's item. The type list offers an empty goods type as a single space, so that
// it can be told from an empty box.
FrmQueryBCost2::FrmQueryBCost2(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryBCost2"_s,
           .caption = u"产品估价单（依其它）"_s,
           .rangeLabel = u"客户编号"_s,
           .templatePath = uR"(\Business\BCost\RptBCost2.dnr)"_s,
           .query = QString::fromUtf8(estimateList),
           .numberColumn = u"H.F_CustNo"_s,
           .order = u"H.F_EstNo, H.F_ItemNo"_s,
           .firstName = u"txtCustStat"_s,
           .lastName = u"txtCustEnd"_s,
           .criteria = {{.name = u"ItemNoStart"_s,
                         .label = u"产品编号"_s,
                         .labelName = u"Label7"_s,
                         .endName = u"ItemNoEnd"_s,
                         .kind = frame::PrintCriterion::Kind::Range,
                         .condition = u"H.F_ItemNo"_s},
                        {.name = u"cboType"_s,
                         .label = u"产品类型"_s,
                         .labelName = u"Label3"_s,
                         .kind = frame::PrintCriterion::Kind::EditableList,
                         .condition = u"E.F_ChildType = ?"_s,
                         .listStatement = u"select distinct if(F_GoodsType = '', ' ', F_GoodsType) "
                                          "t from T_EGoodsType order by t"_s}},
           .tabCaption = u"估价单"_s,
           .printName = u"cmdprint"_s,
           .quitName = u"cmdquit"_s},
          parent)
{
}

// Starts the form with the customer and product of the estimate window, when there is one. The
// base loads first, so its own setup cannot overwrite these texts.
void FrmQueryBCost2::Form_Load()
{
    PrintParameterWindow::Form_Load();
    if (const frmBCost *estimates = openerOr<const frmBCost>(u"frmBCost"_s)) {
        // Both ends get the same text, which narrows the range to one value: customer C01 gives
        // C01 to C01. The clerk can widen it before printing.
        for (QLineEdit *box : {&txtProdStat(), &txtProdEnd()})
            box->setText(estimates->fieldText(u"txtCustNo"_s));
        // These names must match the range criterion's name and endName in the constructor, since
        // the cast result is used without a null test.
        for (const QString &name : {u"ItemNoStart"_s, u"ItemNoEnd"_s})
            qobject_cast<QLineEdit *>(criterion(name))->setText(estimates->fieldText(u"txtItemNo"_s));
    }
}

} // namespace salesapp
