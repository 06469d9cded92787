#pragma once

#include "app/frame/QueryGridWindow.h"

namespace purchapp {

// "采购退货明细表": the lines of purchase return notes, each with its note's header, for a range
// of return dates, narrowed by supplier, item and buyer, within the suppliers the user may see.
class frmAQueryCaiGou4 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryCaiGou4(QWidget *parent = nullptr);
};

} // namespace purchapp
