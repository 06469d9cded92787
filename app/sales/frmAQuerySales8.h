#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// "销售流向分析": the ordered quantity and local-currency amount of the sales order lines of a
// period, summed by the customer's group, the delivery mode and the customer's country,
// province and city as ticked, within the customers the user may see.
class frmAQuerySales8 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerySales8(QWidget *parent = nullptr);
};

} // namespace salesapp
