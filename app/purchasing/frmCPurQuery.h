#pragma once

#include "app/frame/PickerWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace purchapp {

// "采购-采购单-查询": finds purchase orders by supplier, buyer, number, date, item, batch
// range, status and approval, lists their lines, and brings the chosen order into the
// purchase-order window, which shows it when it is next active.
class frmCPurQuery : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmCPurQuery(QWidget *parent = nullptr);

    void QueryOrders();

protected:
    frame::Pick chosenRow() const override;
    void pickActiveRow() override;

private:
    QLineEdit *box(const char *name) const;

    QComboBox *cbostatus;
    QCheckBox *chkAppNo;
    QCheckBox *chkAppYes;
};

} // namespace purchapp
