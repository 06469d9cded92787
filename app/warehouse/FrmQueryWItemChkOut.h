#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace stockapp {

// "成品退货单": product return notes by number, each line with the department or outsourcer it
// went back to.
class FrmQueryWItemChkOut : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryWItemChkOut(QWidget *parent = nullptr);
};

} // namespace stockapp
