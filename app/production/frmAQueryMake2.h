#pragma once

#include "app/frame/QueryGridWindow.h"

namespace prodapp {

// "外发加工单明细报表": the lines of outsourced processing orders, each with its order, for a
// range of order dates, narrowed by processor, product and buyer, within the suppliers the
// user may see.
class frmAQueryMake2 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryMake2(QWidget *parent = nullptr);
};

} // namespace prodapp
