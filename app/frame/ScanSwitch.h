#pragma once

#include <QPushButton>

namespace frame {

// The scan switch chkBC of the windows that take scanned codes: a label used as a button, its
// caption and its border telling the state ("开始扫描" in a single line while idle, "结束扫描"
// raised while scanning). A click leaves the keyboard focus where it was, so the scanner's next
// code still goes to the scan box and the Enter that ends it never reaches the switch.
class ScanSwitch : public QPushButton {
public:
    explicit ScanSwitch(QWidget *parent);

    // Caption and border of the state.
    void showScanning(bool scanning);
};

} // namespace frame
