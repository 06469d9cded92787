#pragma once

#include "app/frame/QueryGridWindow.h"

namespace stockapp {

// "生产领料单明细报表": the lines of material issue notes, in-house and outsourced, each with its
// note's header, for a range of note dates, narrowed by department or outsourcer, item and
// order batch (a number, so its bounds compare as numbers).
class frmAQueryStock5 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryStock5(QWidget *parent = nullptr);
};

} // namespace stockapp
