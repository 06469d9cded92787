#pragma once

#include "app/frame/MasterGridWindow.h"

namespace prodapp {

// "生管制造—领料人": the people production hands material to on take notes, each a code and a
// name; a receiver that some take note names is not deleted.
class frmMTaker : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmMTaker(QWidget *parent = nullptr);

protected:
    // Each activation shows the receivers as stored now (those other workstations added too),
    // unless rows are being typed.
    void Form_Activate() override;
};

} // namespace prodapp
