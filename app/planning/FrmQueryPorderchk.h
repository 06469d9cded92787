#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace planapp {

// "订单审核表": the order review sheets of a range of customers, every section's answers
// marked. It starts at the customer of the batch the order review window shows.
class FrmQueryPorderchk : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryPorderchk(QWidget *parent = nullptr);
};

// "物料需求计划": the material plans of a range of batches with their lines, what is bought
// and what is in stock. It starts at the batch the MRP window shows.
class FrmQueryPMrp : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryPMrp(QWidget *parent = nullptr);
};

} // namespace planapp
