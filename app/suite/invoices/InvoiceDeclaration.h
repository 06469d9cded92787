#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/ItemPicker.h"

// The suite's sales and purchase invoices: an invoice is a header billing one partner and its
// lines of items, each in its own currency and tax group.
namespace suiteinvoice {

// What makes one invoice window: its names, its partner side and the property names its
// records give to what both sides hold.
struct InvoiceDeclaration {
    QString formName;    // frmAOinv
    QString kind;        // 应收发票: caption, tree texts and messages
    QString logCode;     // Aap057
    QString treeName;    // tvwOINV
    QString toolbarName; // tbarOINV
    QString gridName;    // grdinv1
    QString numberField; // txtOinvno
    QString dateField;   // txtOinvDate
    QString partnerField;
    QString partnerLabel;
    QString nameField;
    QString nameLabel;
    QString staffField;
    QString staffLabel;
    QString termsField;
    QString termsLabel;
    QString pickerCaption; // the button that fills the lines from deliveries or stock-ins
    QString pickerWindow;  // FrmOinvByDN
    QString orderHeading;  // column 19: 客户单号 or 采购单号
    QString noPartner;     // a new line without the partner
    QString headerTable;   // t_Oinv
    QString numberColumn;  // F_OinvNo
    QString lineTable;     // t_inv1
    QString cardType;      // C or S in the partners' item numbers
    QString taxCategory;   // O or I: the tax groups a line offers
    frame::ItemPicker::Offer offer = frame::ItemPicker::Offer::SalesItems;
    bool receivable = true; // A/R: stock cost on every line, the six-line voucher
    // The record properties of what both sides hold under their own names.
    QString numberProperty;      // OinvNo
    QString dateProperty;        // OinvDate
    QString partnerProperty;     // CustNo
    QString nameProperty;        // CustName
    QString referenceProperty;   // COrderNo
    QString staffProperty;       // SalerID
    QString termsProperty;       // IncoMode
    QString qtyProperty;         // OrdQty
    QString partnerItemProperty; // CustItemNo
    QString currencyProperty;    // F_Currency
    QString orderProperty;       // CustOrderNo
};

// The lines grid's columns (1 to 28) that the windows and pickers address.
namespace InvoiceCol {
enum : int {
    ItemCol = 1,
    FinderCol,
    NameCol,
    DescCol,
    UnitCol,
    PartnerItemCol,
    QtyCol,
    PriceCol,
    PriceButtonCol,
    CurrencyCol,
    RateCol,
    FcTotalCol,
    DiscountCol,
    TaxSortCol,
    TaxRateCol,
    LcTotalCol,
    ProdNoCol,
    ProjectCol,
    OrderCol,
    RemarkCol,
    BaseCodeCol = 27,
    BaseLineCol,
};
} // namespace InvoiceCol

// The header names every invoice window shares.
inline const QString OrderTypeField = QStringLiteral("CboOrderType");
inline const QString CurrencyField = QStringLiteral("cboCurrency");
inline const QString AddressField = QStringLiteral("txtDeliverAddr");
inline const QString MemoField = QStringLiteral("txtjrnlmemo");

// The document window a side's declaration makes: its header fields, where the partner comes
// first, the pages "物料明细" and "其他资料", the 28 line columns with their checks, and the
// commands of a document that is only ever added.
frame::DocumentDeclaration documentOf(const InvoiceDeclaration &declaration);

} // namespace suiteinvoice
