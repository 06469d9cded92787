#pragma once

#include "app/frame/MasterGridWindow.h"

namespace sysapp {

// "系统—部门资料": the company's departments, the whole table in one grid; new rows are typed
// at the end, names edited in place, rows deleted one at a time. Enter on the last cell of
// the last row while editing writes that row at once and opens the next.
class frmSDepartment : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmSDepartment(QWidget *parent = nullptr);
};

} // namespace sysapp
