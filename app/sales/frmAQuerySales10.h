#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// "交货毛利分析": the shipments of a range of shipping dates summed by customer, item or
// salesman, as the user ticks them: ordered quantity and value, shipped quantity, stock cost,
// gross profit and margin, within the customers the user may see.
class frmAQuerySales10 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerySales10(QWidget *parent = nullptr);
};

} // namespace salesapp
