#pragma once

#include "IncomingCaptureWindow.h"

namespace captureapp {

// "品质管理扫描(外购屏检测)": incoming inspection of purchased screens. A scanned serial of the
// serial master becomes a serial line; a serial the master lacks is created there first.
class frmABCYsImport
    : public IncomingCaptureWindow<suiterules::clsBusBcys, suite::clsbcys, suiterules::clsBusBcys1,
                                   suite::clsbcys1, suiterules::clsBusBcys2, suite::clsbcys2> {
    Q_OBJECT
public:
    explicit frmABCYsImport(QWidget *parent = nullptr);

protected:
    bool takeSerial(const QString &code) override;
    void takeUnknown(const QString &code) override;
    // An emptied date cell gives the serial master the empty date.
    BlankDate blankDate() const override { return BlankDate::Emptied; }
};

} // namespace captureapp
