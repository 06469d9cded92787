#pragma once

#include "app/frame/QueryGridWindow.h"

namespace stockapp {

// "库存转储明细报表": the lines of stock transfers, each once with both its places and its
// transfer's header, for a range of document dates, narrowed by unit code, item and reference
// number; every user sees all.
class frmAQueryStock7 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryStock7(QWidget *parent = nullptr);
};

} // namespace stockapp
