#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace purchapp {

// "供应商资料": the supplier list, every supplier or a range of supplier numbers, with its
// addresses, bank data, payment terms, buyer, status and kind. The supplier master's Print
// opens it after checking its right.
class FrmQueryCProvider : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryCProvider(QWidget *parent = nullptr);
};

} // namespace purchapp
