#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace purchapp {

// "采购变更通知单": prints a range of purchase change notices, one row per changed line with
// the terms of its order beside it.
class FrmQueryCChange : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryCChange(QWidget *parent = nullptr);
};

} // namespace purchapp
