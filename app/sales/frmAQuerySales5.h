#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// "应收发票明细表": the lines of receivable invoices, each with its header, for a range of
// document dates, narrowed by customer, item and salesman, within the customers the user may see.
class frmAQuerySales5 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerySales5(QWidget *parent = nullptr);
};

} // namespace salesapp
