#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// "销售增长分析": the ordered quantity and local-currency amount of the sales order lines of a
// period beside those of the period 365 days earlier, with the growth in percent, by customer,
// item and salesman as ticked, within the customers the user may see.
class frmAQuerySales7 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerySales7(QWidget *parent = nullptr);
};

} // namespace salesapp
