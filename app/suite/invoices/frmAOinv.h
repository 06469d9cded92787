#pragma once

#include "InvoiceWindow.h"

#include "app/shell/GrossProfit.h"
#include "rules/suite/InvoiceRules.h"

namespace suiteinvoice {

// "应收发票": invoices to customers. Each stored line keeps the stock cost of its item at the
// save, which the voucher's cost of sales and the main window's 毛利 read.
class frmAOinv : public InvoiceWindowOf<suiterules::clsBusOinv, suite::clsOinv,
                                        suiterules::clsBusInv1, suite::clsInv1>,
                 public shell::GrossProfitSource {
    Q_OBJECT
public:
    explicit frmAOinv(QWidget *parent = nullptr);

    // 0 while a stored invoice is shown, 1 while one is added.
    int AddORUpdate() const { return m_mode == frame::WindowMode::Viewing ? 0 : 1; }

    bool isEditing() const override { return AddORUpdate() != 0; }
    QString documentNumber() const override;
    QString lineTable() const override { return QStringLiteral("t_inv1"); }
    QString numberColumn() const override { return QStringLiteral("F_OinvNo"); }
    QList<shell::GrossProfitLine> grossProfitLines() const override;

protected:
    std::optional<Partner> readPartner(const QString &number) override;
    QStringList staffEntries() override;
    void openPartnerFinder(QLineEdit &box) override;
    void openStaffWindow() override;
    void captureStockCost(double number) override;
};

} // namespace suiteinvoice
