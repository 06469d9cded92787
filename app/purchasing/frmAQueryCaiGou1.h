#pragma once

#include "app/frame/QueryGridWindow.h"

namespace purchapp {

// "采购报价明细表": the lines of supplier quotations, each with its quotation's header, for a
// range of quotation dates, narrowed by supplier, item and buyer, within the suppliers the
// user may see.
class frmAQueryCaiGou1 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryCaiGou1(QWidget *parent = nullptr);
};

} // namespace purchapp
