/*
 * Binds the shared invoice window to the payable header and line records and fills in its supplier
 * hooks, leaving captureStockCost as the base's empty step, so no cost is captured here.
 */
#pragma once

#include "InvoiceWindow.h"

#include "rules/suite/InvoiceRules.h"

namespace suiteinvoice {

// "应付发票": the invoices of suppliers and outside processors.
class frmAOpch : public InvoiceWindowOf<suiterules::clsBusOpch, suite::clsOpch,
                                        suiterules::clsBusPch1, suite::clsPch1> {
    Q_OBJECT
public:
    explicit frmAOpch(QWidget *parent = nullptr);

protected:
    std::optional<Partner> readPartner(const QString &number) override;
    QStringList staffEntries() override;
    void openPartnerFinder(QLineEdit &box) override;
    void openStaffWindow() override;
};

} // namespace suiteinvoice
