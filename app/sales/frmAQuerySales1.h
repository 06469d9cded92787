#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// "销售报价明细表": the lines of sales quotations, each with its header, for a range of
// document dates, narrowed by customer, item and salesman, within the customers the user may see.
class frmAQuerySales1 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerySales1(QWidget *parent = nullptr);
};

} // namespace salesapp
