#pragma once

#include "TickedLinePicker.h"

#include <QPointer>

namespace stockapp {

class frmWOut;

// "依销售订单出货": the open lines of a customer's approved sales orders with what was ordered,
// shipped and returned; the ticked lines become the lines of the shipping note being added,
// each with what it still has to ship.
class frmWoutByorder : public TickedLinePicker {
    Q_OBJECT
public:
    explicit frmWoutByorder(QWidget *parent = nullptr);

    // Shows the picker modal to the note for the customer's orders.
    void showFor(frmWOut &note, const QString &custNo);

    void cmdFind_Click() override;

protected:
    void beginTaking() override;
    void take(int row) override;
    void doneTaking() override;

private:
    QString m_custNo;
    QPointer<frmWOut> m_note;
};

} // namespace stockapp
