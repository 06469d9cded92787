#pragma once

#include "app/frame/QueryGridWindow.h"

namespace stockapp {

// "库存盘点明细报表": the lines of stocktaking notes, posted or not, each with its
// header, for a range of stocktaking dates, narrowed by note number, item and preparer.
class frmAQueryStock8 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryStock8(QWidget *parent = nullptr);
};

} // namespace stockapp
