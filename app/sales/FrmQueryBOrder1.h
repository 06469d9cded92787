#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace salesapp {

// "销售订单（依单号）": previews the sales orders of a range of order numbers, each order with
// its lines and its total.
class FrmQueryBOrder1 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBOrder1(QWidget *parent = nullptr);
};

} // namespace salesapp
