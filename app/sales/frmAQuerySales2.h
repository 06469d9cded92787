#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// "销售订单明细表": the lines of sales orders, each with its header, for a range of
// document dates, narrowed by customer, item and salesman, within the customers the user may see.
class frmAQuerySales2 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerySales2(QWidget *parent = nullptr);
};

} // namespace salesapp
