#pragma once

#include <QString>

#include <optional>

namespace suiteinvoice {

// What an invoice window shows of the invoice its journal voucher is made from.
struct VoucherInvoice {
    bool receivable = true; // A/R: the customer's six lines; A/P: the supplier's four
    bool editing = false;   // an invoice is being entered (not saved yet)
    QString memo;           // the journal memo: the voucher already made
    QString number;
    QString date;
    QString partnerNo;
    QString partnerName;
    QString series; // the order type
    double total = 0;
    double tax = 0;
    double freight = 0;
};

// Makes the unposted journal voucher of a saved invoice once its checks pass (the voucher
// right, no voucher yet, a saved invoice, an open period, the partner's accounts and tax
// account): the header, its lines and the invoice's mark in one transaction. The voucher's
// number, or none after the message that stopped it.
std::optional<QString> makeInvoiceVoucher(const VoucherInvoice &invoice);

} // namespace suiteinvoice
