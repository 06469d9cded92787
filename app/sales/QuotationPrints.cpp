/*
 * Builds the two quotation prints on one shared SELECT. quotationLines puts the month-end text of
 * the calling constructor into it, and each constructor passes the result to PrintParameterWindow
 * with its own template and range column. FrmQueryBPrice2 also fills its range when it loads, from
 * the quotation window if that is open.
 */
#include "QuotationPrints.h"

#include "app/shell/WindowRegistry.h"
#include "frmBPrice.h"

#include <QLineEdit>

namespace salesapp {

using namespace Qt::StringLiterals;

namespace {

// One row per quotation line whose customer, item and quotation currency the masters hold,
// with the header, the customer's telephone and fax, the item's data, the company's names and
// numbers (empty until the company is entered), the currency's name (A), the payment
// text (B, the month-end form given as monthEnd) and the delivery terms once more (C).
QString quotationLines(const QString &monthEnd)
{
    // monthEnd goes into the statement as SQL text, so it must bring its own single quotes. With
    // '■ AMS  days(月结 ' and F_PayDay 30, B reads "■ AMS  days(月结 30天)/   □ COD "; with F_PayDay 0
    // the COD box is the filled one. Another percent sign followed by a digit in this text would
    // count as a place marker for arg.
    return uR"(SELECT H.F_QuotDate, H.F_CustNo, H.F_Attn, H.F_CC, H.F_CurrencyID, H.F_PayMode,
    H.F_PayDay, H.F_Delivery, H.F_Tabler, H.F_TablerTime, H.F_Checker, H.F_CheckerTime,
    H.F_Approve, H.F_ApproveTime, H.F_SalerID, H.F_CorderNo, H.F_Flags, H.F_DeliverAddr,
    H.F_OrderType, H.F_TotalBefore, H.F_DisCount, H.F_greight, H.F_Total, H.F_Doctype,
    H.F_CustName, H.F_JrnlMemo, H.F_Duedate, H.F_TaxDate, H.F_UpdataUser, H.F_PayMonth,
    H.F_Comments, I.*, C.F_CustName, C.F_Tel, C.F_Fax, E.F_ItemName, E.F_ItemDesc, E.F_Layers,
    E.F_Timber, Ltd.F_CompanyTelephone, Ltd.F_CompanyFax, Ltd.CA, Ltd.CB, Cu.F_CurrencyName A,
    if(H.F_PayDay = 0, '□ AMS   days(月结   天)/   ■ COD ', concat(%1, H.F_PayDay,
        '天)/   □ COD ')) B, H.F_Delivery C
  FROM T_BPriceh H
  JOIN T_BPricei I ON I.F_QuotNo = H.F_QuotNo
  JOIN T_BCustom C ON C.F_CustNo = H.F_CustNo
  JOIN T_EItem E ON E.F_ItemNo = I.F_ItemNo
  JOIN T_SCurrency Cu ON Cu.F_CurrencyID = H.F_CurrencyID
  LEFT JOIN (select F_CompanyTelephone, F_CompanyFax, F_CompanyName CA,
      F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)"_s.arg(monthEnd);
}

} // namespace

// The month-end text differs from that of FrmQueryBPrice2 in its spaces alone, and each goes with
// its own template.
FrmQueryBPrice1::FrmQueryBPrice1(QWidget *parent)
    : PrintParameterWindow({.formName = u"FrmQueryBPrice1"_s,
                            .caption = u"报价单（依单号）"_s,
                            .runRight = u"Brp007"_s,
                            .rangeLabel = u"报价单号"_s,
                            .templatePath = uR"(\Business\BPrice\RptBPrice1.dnr)"_s,
                            .query = quotationLines(u"'■ AMS  days(月结 '"_s),
                            .numberColumn = u"H.F_QuotNo"_s,
                            .order = u"H.F_QuotNo"_s,
                            .shownDocumentWindow = u"frmBPrice"_s,
                            .tabCaption = u"报价单"_s,
                            .printName = u"cmdprint"_s,
                            .quitName = u"cmdquit"_s},
                           parent)
{
}

// The range runs over customer names but the rows are sorted by quotation number, so the
// quotations of several customers come mixed. The type list shows an empty type as one blank
// entry, since distinct works on the value after the if.
FrmQueryBPrice2::FrmQueryBPrice2(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryBPrice2"_s,
           .caption = u"报价单（依其它）"_s,
           .runRight = u"Brp008"_s,
           .rangeLabel = u"客户名称"_s,
           .templatePath = uR"(\Business\BPrice\RptBPrice2.dnr)"_s,
           .query = quotationLines(u"'■ AMS   days(月结'"_s),
           .numberColumn = u"C.F_CustName"_s,
           .order = u"H.F_QuotNo"_s,
           .criteria =
               {{.name = u"cboType"_s,
                 .label = u"产品类型"_s,
                 .kind = frame::PrintCriterion::Kind::EditableList,
                 .condition = u"E.F_ChildType = ?"_s,
                 .listStatement = u"select distinct if(F_ChildType = '', ' ', F_ChildType) t "
                                  "from T_EItem order by t"_s},
                {.name = u"txtDesc"_s, .label = u"产品规格"_s, .condition = u"E.F_ItemDesc = ?"_s}},
           .tabCaption = u"报价单"_s,
           .printName = u"cmdprint"_s,
           .quitName = u"cmdquit"_s},
          parent)
{
}

// txtProdStat and txtProdEnd are the two ends of the range, which here holds customer names.
void FrmQueryBPrice2::Form_Load()
{
    PrintParameterWindow::Form_Load();
    // Without a quotation window this is null and both ends are set empty; with one, both take the
    // same name, so the range starts as that single customer.
    const auto *quotation = openerOr<const frmBPrice>(u"frmBPrice"_s);
    const QString name = quotation ? quotation->fieldText(u"lblCustName"_s) : QString();
    txtProdStat().setText(name);
    txtProdEnd().setText(name);
}

} // namespace salesapp
