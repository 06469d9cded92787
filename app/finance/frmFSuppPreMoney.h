#pragma once

#include "PrepaymentWindow.h"

#include "records/core/FinRecords.h"

#include <optional>

namespace finapp {

// "财务—供应商预付款": the prepayments to a supplier, one per purchase order (a purchase
// supplier) or outsourcing order (an outsourcing processor). Modify edits the stored rows and
// adds new ones; each typed order is checked against the supplier's orders of its kind, and
// Save rewrites each stored row over the order its grid row was filled with and adds the new ones in
// one transaction. Prepayments are never deleted here.
class frmFSuppPreMoney : public PrepaymentWindow {
    Q_OBJECT
public:
    explicit frmFSuppPreMoney(QWidget *parent = nullptr);

    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;

private:
    void nodeChosen() override;
    void Form_Load() override;
    bool showsRecord() const override;
    void rightsStep() override;
    void showFirstSupplier();
    void showSupplier();
    QList<core::clsFSuppPreMoney> stored() const;
    void loadPrepayments();
    void backToViewing();
    void cellChanged(int col, int row);
    std::optional<QList<core::clsFSuppPreMoney>> checkedRows();

    QString m_selected; // the supplier whose prepayments are read
};

} // namespace finapp
