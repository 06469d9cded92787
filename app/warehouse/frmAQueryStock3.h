#pragma once

#include "app/frame/QueryGridWindow.h"

namespace stockapp {

// "成品入库单明细报表": the lines of in-house production stock-in notes (type 1), each with its
// note's header, for a range of stock-in dates, narrowed by department, item and tabler.
class frmAQueryStock3 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryStock3(QWidget *parent = nullptr);
};

} // namespace stockapp
