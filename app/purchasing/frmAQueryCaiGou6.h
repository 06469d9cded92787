#pragma once

#include "app/frame/QueryGridWindow.h"

namespace purchapp {

// "采购拖欠订单": the purchase order lines still followed up (status 2), by expected delivery
// date, with what the supplier still owes, in order-number and line order, within the
// suppliers the user may see. A list to work through: it neither sorts nor totals, and "查询"
// brings the panel back over the last rows.
class frmAQueryCaiGou6 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryCaiGou6(QWidget *parent = nullptr);
};

} // namespace purchapp
