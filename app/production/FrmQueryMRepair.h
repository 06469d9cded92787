#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace prodapp {

// "返修单": previews the repair notes of a range of note numbers.
class FrmQueryMRepair : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryMRepair(QWidget *parent = nullptr);
};

} // namespace prodapp
