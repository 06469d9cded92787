#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// "销售交货明细表": the lines of shipping notes, each with its header, for a range of
// document dates, narrowed by customer, item and salesman, within the customers the user may see.
class frmAQuerySales3 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerySales3(QWidget *parent = nullptr);
};

} // namespace salesapp
