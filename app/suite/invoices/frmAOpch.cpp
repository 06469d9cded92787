/*
 * Supplies the supplier side of the shared invoice window: its names, the supplier master row
 * turned into a Partner, the buyer list, and the ways to the supplier finder and the buyer window.
 * The base template asks for these through its virtual methods and does the tree, loading and
 * saving itself.
 */
#include "frmAOpch.h"

#include "app/frame/SupplierFinder.h"
#include "app/shell/WindowRegistry.h"
#include "rules/purchasing/Suppliers.h"

namespace suiteinvoice {

using namespace Qt::StringLiterals;

namespace {

// SOrderNo stands both as the reference property and as the order property, where the receivable
// invoice has two different names. Changing one of the two entries therefore does not call for
// changing the other.
InvoiceDeclaration payableInvoice()
{
    return {.formName = u"frmAOpch"_s,
            .kind = u"应付发票"_s,
            .logCode = u"Aap058"_s,
            .treeName = u"tvwOpch"_s,
            .toolbarName = u"tbarOpch"_s,
            .gridName = u"grdpch1"_s,
            .numberField = u"txtOpchno"_s,
            .dateField = u"txtpchDate"_s,
            .partnerField = u"txtProviderNo"_s,
            .partnerLabel = u"厂商代码"_s,
            .nameField = u"lblProviderName"_s,
            .nameLabel = u"厂商名称"_s,
            .staffField = u"cboBuyerID"_s,
            .staffLabel = u"采购员"_s,
            .termsField = u"cmdpayMode"_s,
            .termsLabel = u"付款方式"_s,
            .pickerCaption = u"依仓库入库"_s,
            .pickerWindow = u"FrmOpchByDN"_s,
            .orderHeading = u"采购单号"_s,
            .noPartner = u"请输入厂商资料"_s,
            .headerTable = u"t_Opch"_s,
            .numberColumn = u"F_PchNo"_s,
            .lineTable = u"t_pch1"_s,
            .cardType = u"S"_s,
            .taxCategory = u"I"_s,
            .offer = frame::ItemPicker::Offer::PurchaseItems,
            .receivable = false,
            .numberProperty = u"PchNo"_s,
            .dateProperty = u"PchDate"_s,
            .partnerProperty = u"ProviderNo"_s,
            .nameProperty = u"ProviderName"_s,
            .referenceProperty = u"SOrderNo"_s,
            .staffProperty = u"BuYerID"_s,
            .termsProperty = u"PayMode"_s,
            .qtyProperty = u"Qty"_s,
            .partnerItemProperty = u"SItemNo"_s,
            .currencyProperty = u"CurrencyID"_s,
            .orderProperty = u"SOrderNo"_s};
}

} // namespace

// PchNo is the header field through which the template reads and writes the invoice number;
// Querypch1 fetches the stored lines that loadLines then sorts by line number.
frmAOpch::frmAOpch(QWidget *parent)
    : InvoiceWindowOf(payableInvoice(), &suite::clsOpch::PchNo, &suiterules::clsBusPch1::Querypch1,
                      parent)
{
}

std::optional<Partner> frmAOpch::readPartner(const QString &number)
{
    core::clsCProvider supplier;
    supplier.ProviderNo = number;
    // Without exactly 1 as the result no partner is returned, and none of the record's fields are
    // used.
    if (purchrules::clsBusCProvider().QueryProviderNoRecord(supplier) != 1)
        return std::nullopt;
    // A supplier brings two addresses and a customer three, so code that reads the list has to go
    // by its size.
    return Partner{.name = supplier.F_Name,
                   .terms = supplier.PayMode,
                   .staff = supplier.BuYerID,
                   .contact = supplier.Linkman_1st,
                   .currency = supplier.CurrencyID,
                   .addresses = {supplier.GoodsAddr1, supplier.GoodsAddr2},
                   .payMonth = supplier.PayMonth,
                   .payDay = supplier.PayDay};
}

QStringList frmAOpch::staffEntries()
{
    QList<core::clsCBuyer> buyers;
    purchrules::clsBusCBuyer().QueryAll(buyers);
    QStringList entries;
    // Key B02 and name Wang become the entry "B02-Wang", in the order the query returned them.
    for (const core::clsCBuyer &b : std::as_const(buyers))
        entries.append(b.BuYerID + u"-"_s + b.Buyer_1st);
    return entries;
}

void frmAOpch::openPartnerFinder(QLineEdit &box)
{
    // Kind 3: every supplier the user's data rights reach.
    frame::pickSupplier(*this, box, u"3"_s);
}

void frmAOpch::openStaffWindow()
{
    // When the registry returns no window the request ends quietly, as the pointer is tested
    // before use.
    if (QWidget *buyers = shell::WindowRegistry::instance().window(u"frmQueryBuyerID"_s)) {
        shell::WindowRegistry::showInFront(*buyers);
    }
}

} // namespace suiteinvoice
