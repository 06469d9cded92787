#pragma once

#include "IncomingCaptureWindow.h"

namespace captureapp {

// "外来条码扫描(cell检玻璃)": the barcodes of outside glass cells. Each scan that is no defect
// code is recorded as a manufacturer's serial under a system number of the window's own lines;
// the serial master is neither read nor written.
class frmABCYsWimport
    : public IncomingCaptureWindow<suiterules::clsBusBcwl, suite::clsBcwl, suiterules::clsBusBcwl1,
                                   suite::clsBcwl1, suiterules::clsBusBcwl2, suite::clsBcwl2> {
    Q_OBJECT
public:
    explicit frmABCYsWimport(QWidget *parent = nullptr);

protected:
    bool takeSerial(const QString &) override { return false; }
    void takeUnknown(const QString &code) override;
    bool storesSerialMaster() const override { return false; }
};

} // namespace captureapp
