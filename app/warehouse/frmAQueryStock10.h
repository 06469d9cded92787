#pragma once

#include "app/frame/QueryGridWindow.h"

namespace stockapp {

// "外发入库单明细报表": the lines of outsourced-processing stock-in notes, each with
// its header, for a range of stock-in dates, narrowed by supplier, item and buyer, within the
// suppliers the user may see.
class frmAQueryStock10 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryStock10(QWidget *parent = nullptr);
};

} // namespace stockapp
