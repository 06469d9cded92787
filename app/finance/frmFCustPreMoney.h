#pragma once

#include "PrepaymentWindow.h"

#include "records/core/FinRecords.h"

#include <optional>

namespace finapp {

// "财务-客户预付款": a customer's prepayments against its sales orders, by the customer's own
// order number. Add appends rows under the stored ones (which stay as they are), Modify edits
// every row, and Save makes the customer's stored rows the grid's in one transaction; Delete
// removes the chosen stored row at once.
class frmFCustPreMoney : public PrepaymentWindow {
    Q_OBJECT
public:
    explicit frmFCustPreMoney(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

private:
    void nodeChosen() override;
    void Form_Load() override;
    bool showsRecord() const override;
    void rightsStep() override;
    QString customer() const;
    void appendRow();
    // A row's currency cell offers every currency stored at the moment it is filled.
    void fillCurrencyList(int row);
    void removeRow();
    // The grid's rows as records, each checked; none after the first refusal (said).
    std::optional<QList<core::clsFCustPreMoney>> checkedRows();

    int m_loaded = 0; // the rows stored when adding or modifying began
    core::clsSRight m_rights; // read at the last tree click
};

} // namespace finapp
