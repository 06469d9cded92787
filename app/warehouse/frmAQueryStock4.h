#pragma once

#include "app/frame/QueryGridWindow.h"

namespace stockapp {

// "成品退库单明细报表": the lines of finished-goods return notes of both sources, each with its
// note's header, for a range of return dates, narrowed by department or supplier, item and
// returner.
class frmAQueryStock4 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryStock4(QWidget *parent = nullptr);
};

} // namespace stockapp
