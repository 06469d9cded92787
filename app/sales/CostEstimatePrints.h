#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace salesapp {

// "产品估价单（依单号）": one cost estimate in full (its header, part lines and up to eight
// wage items), starting at the estimate the cost-estimate window shows.
class FrmQueryBCost1 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBCost1(QWidget *parent = nullptr);

    void cmdPrint_Click() override;
};

// "产品估价单（依其它）": the estimates of a range of customers, a range of products and a
// product type, starting at the customer and product the cost-estimate window shows.
class FrmQueryBCost2 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBCost2(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
};

} // namespace salesapp
