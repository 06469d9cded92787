#pragma once

#include "app/frame/PickerWindow.h"

class QComboBox;
class QLineEdit;

namespace purchapp {

class frmCPur;

// "采购-物料-查询": the purchased items a buyer looks up for the purchase order's active line,
// by type and by parts of the number, name and specification. The chosen item goes into the
// line with quantity 1 and the supplier's own number for it; the filter of the last confirmed
// query stays with the purchase order, whose next opening of the query repeats it.
class frmCPurItemNo : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmCPurItemNo(QWidget *parent = nullptr);

    // The purchase order whose active line takes the chosen item and whose last filter the
    // query opens on; given before the load.
    void forOrder(frmCPur &order) { m_order = &order; }

    void cmdquery_Click();
    void cmdok_Click();

protected:
    void Form_Load() override;
    frame::Pick chosenRow() const override { return {}; }
    void pickActiveRow() override { cmdok_Click(); }

private:
    QComboBox *cboType;
    QLineEdit *txtItemNo;
    QLineEdit *txtItemName;
    QLineEdit *txtItemdesc;
    bool m_found = false;
    QPointer<frmCPur> m_order;
};

} // namespace purchapp
