#pragma once

#include "app/frame/QueryGridWindow.h"

namespace purchapp {

// "采购收货明细表": the lines of purchase stock-in notes (type 3, whose department column holds
// the supplier), each with its note's header, for a range of stock-in dates, narrowed by
// supplier, item and buyer, within the suppliers the user may see.
class frmAQueryCaiGou3 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryCaiGou3(QWidget *parent = nullptr);
};

} // namespace purchapp
