#pragma once

#include "app/frame/QueryGridWindow.h"

namespace purchapp {

// "应付发票明细表": the lines of A/P invoices, each with its invoice's header, for a range of
// invoice dates, narrowed by supplier, item and buyer, within the suppliers the user may see.
class frmAQueryCaiGou5 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryCaiGou5(QWidget *parent = nullptr);
};

} // namespace purchapp
