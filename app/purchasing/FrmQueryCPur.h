#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace purchapp {

// "采购订单": prints a range of purchase orders on the order form, starting at the order the
// purchase-order window shows.
class FrmQueryCPur : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryCPur(QWidget *parent = nullptr);
};

} // namespace purchapp
