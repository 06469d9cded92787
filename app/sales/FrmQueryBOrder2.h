#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace salesapp {

// "销售订单（依其它）": sales order lines by item, customer, delivery mode and whether a change
// notice rewrote them; the customer starts at the one the sales order window shows.
class FrmQueryBOrder2 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBOrder2(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
};

} // namespace salesapp
