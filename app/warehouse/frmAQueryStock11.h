#pragma once

#include "app/frame/QueryGridWindow.h"

namespace stockapp {

// "库存呆滞料报表": the stock rows, by item and place, whose last receipt lies on or before a
// cut-off date, by default 90 days ago, narrowed by place, item and item subclass, with zero and
// negative stock hidden on request.
class frmAQueryStock11 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryStock11(QWidget *parent = nullptr);
};

} // namespace stockapp
