#pragma once

#include "app/frame/PickerWindow.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

namespace stockapp {

class frmWOut;

// "依销售订单出货": the open lines of a customer's approved sales orders with what was ordered,
// shipped and returned; the ticked lines become the lines of the shipping note being added,
// each with what it still has to ship.
class frmWoutByorder : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmWoutByorder(QWidget *parent = nullptr);

    // Shows the picker modal to the note for the customer's orders.
    void showFor(frmWOut &note, const QString &custNo);

    void cmdFind_Click();
    void cmdSelectAll_Click();
    void cmdConfirm_Click();

protected:
    frame::Pick chosenRow() const override { return {}; }
    void pickActiveRow() override {}

private:
    void Form_Load() override;

    QString m_custNo;
    QPointer<frmWOut> m_note;
    QLineEdit *txtOrder;
    QPushButton *cmdSelectAll;
};

} // namespace stockapp
