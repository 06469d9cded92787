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
    // In both states on the window background with the window text, as a text box is, where
    // a window's design gives the switch those colours; by default it shows the face of the
    // window behind it while idle and a button's colours while scanning.
    void useWindowColours();
};

} // namespace frame
