#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// "销售结构分析": the ordered quantity and local-currency amount of the sales order lines of a
// period, summed by order type, item type and item subclass as ticked, within the customers the
// user may see.
class frmAQuerySales9 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerySales9(QWidget *parent = nullptr);
};

} // namespace salesapp
