#pragma once

#include "app/frame/PickerWindow.h"

class QPushButton;

namespace purchapp {

// "依生产单": the material lines of manufacturing notices that purchasing has not yet covered;
// the ticked ones replace the purchase order's lines, each batch and item once, or the
// quotation's lines, each item once.
class frmQueryBywo : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmQueryBywo(QWidget *parent = nullptr);

    // The window whose lines the confirmation fills ("frmCPur" or "frmCPrice"); and its
    // supplier filter.
    QString FrmName;
    void setSupplier(const QString &providerNo);

    void cmdFind_Click();
    void cmdConfirm_Click();

protected:
    frame::Pick chosenRow() const override { return {}; }

private:
    void FillPurOrderLines();
    void FillPriceLines();

    QPushButton *cmdSelectAll;
};

} // namespace purchapp
