/*
 * Supplies the customer side of the shared invoice window: the names of its fields, tables and
 * record properties, the customer and salesman lookups, and the lines offered for gross profit.
 * The base template drives the save and calls captureStockCost after the last line has been added,
 * still inside the save transaction.
 */
#include "frmAOinv.h"

#include "app/frame/NumericText.h"
#include "app/sales/SalesLists.h"
#include "app/sales/frmQueryBCust.h"
#include "rules/sales/Customers.h"

namespace suiteinvoice {

using namespace Qt::StringLiterals;
using namespace InvoiceCol;

namespace {

// The property names are plain strings looked up at run time, so the compiler does not check them.
// writeInvoice puts the invoice number into each line through numberProperty, so OinvNo has to be
// a property of the line record as well as of the header.
InvoiceDeclaration receivableInvoice()
{
    return {.formName = u"frmAOinv"_s,
            .kind = u"应收发票"_s,
            .logCode = u"Aap057"_s,
            .treeName = u"tvwOINV"_s,
            .toolbarName = u"tbarOINV"_s,
            .gridName = u"grdinv1"_s,
            .numberField = u"txtOinvno"_s,
            .dateField = u"txtOinvDate"_s,
            .partnerField = u"txtCustNo"_s,
            .partnerLabel = u"客户代码"_s,
            .nameField = u"lblCustName"_s,
            .nameLabel = u"客户名称"_s,
            .staffField = u"cboSalerID"_s,
            .staffLabel = u"业务员"_s,
            .termsField = u"cmdIncoMode"_s,
            .termsLabel = u"收款方式"_s,
            .pickerCaption = u"依销售交货"_s,
            .pickerWindow = u"FrmOinvByDN"_s,
            .orderHeading = u"客户单号"_s,
            .noPartner = u"请输入客户资料"_s,
            .headerTable = u"t_Oinv"_s,
            .numberColumn = u"F_OinvNo"_s,
            .lineTable = u"t_inv1"_s,
            .cardType = u"C"_s,
            .taxCategory = u"O"_s,
            .offer = frame::ItemPicker::Offer::SalesItems,
            .receivable = true,
            .numberProperty = u"OinvNo"_s,
            .dateProperty = u"OinvDate"_s,
            .partnerProperty = u"CustNo"_s,
            .nameProperty = u"CustName"_s,
            .referenceProperty = u"COrderNo"_s,
            .staffProperty = u"SalerID"_s,
            .termsProperty = u"IncoMode"_s,
            .qtyProperty = u"OrdQty"_s,
            .partnerItemProperty = u"CustItemNo"_s,
            .currencyProperty = u"F_Currency"_s,
            .orderProperty = u"CustOrderNo"_s};
}

} // namespace

// The member pointer tells the template which header field holds the number, and the query pointer
// how the lines are loaded. Passing a temporary declaration works because InvoiceWindow keeps its
// own copy.
frmAOinv::frmAOinv(QWidget *parent)
    : InvoiceWindowOf(receivableInvoice(), &suite::clsOinv::OinvNo,
                      &suiterules::clsBusInv1::QueryInv1, parent)
{
}

std::optional<Partner> frmAOinv::readPartner(const QString &number)
{
    core::clsBCustom customer;
    customer.CustNo = number;
    // A result other than 1 gives nullopt, which keeps an unread customer apart from one whose
    // defaults are merely empty.
    if (salesrules::clsBusBCustom().queryBCuctom(customer) != 1)
        return std::nullopt;
    return Partner{.name = customer.CustName,
                   .terms = customer.PayMode,
                   .staff = customer.SalerID,
                   .contact = customer.Linkman_1st,
                   .currency = customer.CurrencyID,
                   .addresses = {customer.GoodsAddr1, customer.GoodsAddr2, customer.GoodsAddr3},
                   .payMonth = customer.PayMonth,
                   .payDay = customer.PayDay};
}

QStringList frmAOinv::staffEntries()
{
    QList<core::clsBSaler> salesmen;
    salesrules::clsBusBSaler().QueryAll(salesmen);
    QStringList entries;
    // An entry joins key and name with a dash: key S01 and name Li give "S01-Li".
    for (const core::clsBSaler &s : std::as_const(salesmen))
        entries.append(s.SalerID + u"-"_s + s.Saler_1st);
    return entries;
}

void frmAOinv::openPartnerFinder(QLineEdit &box)
{
    salesapp::frmQueryBCust::pickInto(box, *this);
}

void frmAOinv::openStaffWindow()
{
    openCheckedWindow(u"frmBSaler"_s);
}

// Each stored line takes its item's stock cost at this moment, by its line number.
void frmAOinv::captureStockCost(double number)
{
    QStringList items;
    // Row 1 lands at index 0, and a row without an item still adds its empty text. Skipping it
    // would shift the later items onto the wrong line numbers.
    for (int row = 1; row <= grid().maxRows(); ++row)
        items.append(grid().text(row, ItemCol));
    salesapp::captureStockCost(suitestore::CostedLines::SalesInvoice, number, items);
}

QString frmAOinv::documentNumber() const
{
    return fieldText(invoice().numberField);
}

// Reads the grid as it stands, so lines still being entered count too.
QList<shell::GrossProfitLine> frmAOinv::grossProfitLines() const
{
    QList<shell::GrossProfitLine> lines;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const auto value = [&](int col) { return frame::numericValue(grid().text(row, col)); };
        // The values go in by position: price, discount, rate, quantity.
        lines.append({grid().text(row, ItemCol), grid().text(row, NameCol),
                      grid().text(row, DescCol), value(PriceCol), value(DiscountCol),
                      value(RateCol), value(QtyCol)});
    }
    return lines;
}

} // namespace suiteinvoice
