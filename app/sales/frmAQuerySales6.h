#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// "销售订单统计": the ordered quantity and local-currency amount of the sales order lines of a
// period, summed by customer, salesman and item as ticked, within the customers the user may see.
class frmAQuerySales6 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerySales6(QWidget *parent = nullptr);
};

} // namespace salesapp
