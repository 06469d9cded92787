#pragma once

#include "TickedLinePicker.h"

namespace stockapp {

// "依销售订单出货": the open lines of a customer's approved sales orders with what was ordered,
// shipped and returned; the ticked lines become the lines of the shipping note being added,
// each with what it still has to ship.
class frmWoutByorder : public TickedLinePicker {
    Q_OBJECT
public:
    explicit frmWoutByorder(QWidget *parent = nullptr);

protected:
    void find(const QString &custNo, double filter) override;
    void take(int row) override;
};

} // namespace stockapp
