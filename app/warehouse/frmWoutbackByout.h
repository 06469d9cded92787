#pragma once

#include "TickedLinePicker.h"

namespace stockapp {

// "依销售出货单退货": the shipped lines of a customer that can still come back, of every
// shipping note or of one; the ticked lines become the lines of the return note being added,
// each proposing what was shipped and not yet returned.
class frmWoutbackByout : public TickedLinePicker {
    Q_OBJECT
public:
    explicit frmWoutbackByout(QWidget *parent = nullptr);

protected:
    void find(const QString &custNo, double filter) override;
    void take(int row) override;
};

} // namespace stockapp
