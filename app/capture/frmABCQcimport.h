#pragma once

#include "QcCaptureWindow.h"

namespace captureapp {

// "质检数据采集": QC capture. A scanned product serial becomes a serial line of the scan
// document and the current line; defect codes fail it (the QC capture windows' protocol).
class frmABCQcimport
    : public QcCaptureWindow<suiterules::clsBusBcQc, suite::clsBcQc, suiterules::clsBusBcQc1,
                             suite::clsBcQc1, suiterules::clsBusBcQc2, suite::clsBcQc2> {
    Q_OBJECT
public:
    explicit frmABCQcimport(QWidget *parent = nullptr);

protected:
    void addSerialLine(const suite::clsBcOitm &product) override;
    bool clickTakesTestNumber() const override { return true; }
    bool reloadTakesFirstColumn() const override { return true; }
};

} // namespace captureapp
