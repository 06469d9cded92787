#pragma once

#include "app/frame/QueryGridWindow.h"

namespace purchapp {

// "采购订单明细表": the lines of purchase orders, each with its order's header, for a range of
// purchase dates, narrowed by supplier, item and buyer, within the suppliers the user may see.
class frmAQueryCaiGou2 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryCaiGou2(QWidget *parent = nullptr);
};

} // namespace purchapp
