/*
 * Registers, under their form names, factories for the two invoice windows and the two pickers
 * that fill them from deliveries or stock-ins. Both pickers are one template bound to a line rule
 * class and line record; the declaration given to each supplies its texts and property names. The
 * picker names equal the pickerWindow names in the invoice declarations.
 */
#include "InvoiceWindows.h"

#include "InvoiceLinePicker.h"
#include "frmAOinv.h"
#include "frmAOpch.h"

#include "app/shell/WindowRegistry.h"
#include "rules/suite/InvoiceRules.h"

namespace suiteinvoice {

using namespace Qt::StringLiterals;

namespace {

// The quantity property is OutQty here, while the receivable invoice declares OrdQty for its own
// lines.
InvoicePickerDeclaration deliveries()
{
    return {.formName = u"FrmOinvByDN"_s,
            .caption = u"依销售出货开发票"_s,
            .filterLabel = u"销售出货"_s,
            .sourceHeading = u"出货单号"_s,
            .qtyHeading = u"出货数量"_s,
            .orderHeading = u"客户单号"_s,
            .noPartner = u"请输入客户编号"_s,
            .qtyProperty = u"OutQty"_s,
            .orderProperty = u"CustOrderNo"_s,
            .partnerItemProperty = u"CustItemNo"_s,
            .currencyProperty = u"F_Currency"_s};
}

InvoicePickerDeclaration stockIns()
{
    return {.formName = u"FrmOpchByDN"_s,
            .caption = u"依采购入库开发票"_s,
            .filterLabel = u"采购单号"_s,
            .sourceHeading = u"入库单号"_s,
            .qtyHeading = u"入库数量"_s,
            .orderHeading = u"采购单号"_s,
            .noPartner = u"请输入厂商编号"_s,
            .qtyProperty = u"Qty"_s,
            .orderProperty = u"SOrderNo"_s,
            .partnerItemProperty = u"SItemNo"_s,
            .currencyProperty = u"CurrencyID"_s};
}

} // namespace

void registerWindows(shell::WindowRegistry &registry)
{
    // The factories capture nothing, and each call builds a new window.
    registry.add(u"frmAOinv"_s, [] { return new frmAOinv; });
    registry.add(u"frmAOpch"_s, [] { return new frmAOpch; });
    registry.add(u"FrmOinvByDN"_s, [] {
        return new InvoiceLinePickerOf<suiterules::clsBusInv1, suite::clsInv1>(deliveries());
    });
    registry.add(u"FrmOpchByDN"_s, [] {
        return new InvoiceLinePickerOf<suiterules::clsBusPch1, suite::clsPch1>(stockIns());
    });
}

} // namespace suiteinvoice
