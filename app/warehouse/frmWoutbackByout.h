#pragma once

#include "TickedLinePicker.h"

#include <QPointer>

namespace stockapp {

class frmWOutBack;

// "依销售出货单退货": the shipped lines of a customer that can still come back, of every
// shipping note or of one; the ticked lines become the lines of the return note being added,
// each proposing what was shipped and not yet returned.
class frmWoutbackByout : public TickedLinePicker {
    Q_OBJECT
public:
    explicit frmWoutbackByout(QWidget *parent = nullptr);

    // Shows the picker modal to the return note for the customer's shipments.
    void showFor(frmWOutBack &note, const QString &custNo);

    void cmdFind_Click() override;

protected:
    void beginTaking() override;
    void take(int row) override;
    void doneTaking() override;

private:
    QString m_custNo;
    QPointer<frmWOutBack> m_note;
};

} // namespace stockapp
