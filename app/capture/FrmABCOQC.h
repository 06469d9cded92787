#pragma once

#include "QcCaptureWindow.h"

namespace captureapp {

// "出货检验(出货备货)": shipping inspection. Only products whose component lists were captured
// can be scanned; each recorded product is consumed in the serial master with this inspection
// as its base document (the QC capture windows' protocol).
class FrmABCOQC
    : public QcCaptureWindow<suiterules::clsBusBcOqc, suite::clsBcOqc, suiterules::clsBusBcOqc1,
                             suite::clsBcOqc1, suiterules::clsBusBcOqc2, suite::clsBcOqc2> {
    Q_OBJECT
public:
    explicit FrmABCOQC(QWidget *parent = nullptr);

protected:
    void addSerialLine(const suite::clsBcOitm &product) override;
    // A click on the header row makes line 1 the current one: a defect scanned next is filed
    // under it.
    bool headerClickTakesLineOne() const override { return true; }
    // An emptied date cell gives the serial master the empty date; the product's row in its
    // component list keeps its stored date, as the serial line does.
    BlankDate blankDate() const override { return BlankDate::Emptied; }
    BlankDate headBlankDate() const override { return BlankDate::Kept; }
};

} // namespace captureapp
