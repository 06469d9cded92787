#pragma once

#include "QcCaptureWindow.h"

namespace captureapp {

// "返修质检采集": re-inspection of repaired products, step by step, in documents of its own.
// A failed product is re-inspected at the step of its earliest open failure (unless
// "允许越级质检" is ticked); the inspector gives the verdict, and a pass that leaves no step
// failed releases the product in its product record and the serial master.
class frmABCQcUpdate
    : public QcCaptureWindow<suiterules::clsBusBcQcU, suite::clsBcQcU, suiterules::clsBusBcQcU1,
                             suite::clsBcQcU1, suiterules::clsBusBcQcU2, suite::clsBcQcU2> {
    Q_OBJECT
public:
    explicit frmABCQcUpdate(QWidget *parent = nullptr);

    QCheckBox &anyStep() const { return *m_chk2; }

protected:
    void addSerialLine(const suite::clsBcOitm &product) override;
    bool clickTakesTestNumber() const override { return true; }
    bool reloadTakesFirstColumn() const override { return true; }

private:
    // The step of the serial's earliest failure that no pass here has closed; empty when none.
    static std::optional<QString> openFailedStep(double serial);
    // A passed product released: its product-list row and its serial-master row back to
    // direction 0; false when either is not written.
    bool release(suite::clsBcOitm product, const suite::clsBcQcU1 &line);

    QCheckBox *m_chk2;
};

} // namespace captureapp
