#pragma once

#include "app/frame/QueryGridWindow.h"

namespace stockapp {

// "生产退料单明细报表": the lines of material return notes, production and outsourcing, each with
// its note's header, for a range of return dates (not the warehouse's receipt dates), narrowed
// by department or outsourcer, item and returner.
class frmAQueryStock6 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryStock6(QWidget *parent = nullptr);
};

} // namespace stockapp
