#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// "销售退货明细表": the lines of customer return notes, each with its header, for a range of
// document dates, narrowed by customer, item and salesman, within the customers the user may see.
class frmAQuerySales4 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerySales4(QWidget *parent = nullptr);
};

} // namespace salesapp
