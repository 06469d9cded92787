#pragma once

#include "app/frame/MasterGridWindow.h"

namespace suiteapp {

// The two masters production routings are made of, each the whole table in one grid: the
// process steps (frmAMakeStep, "工序工艺设置") and the machines (frmAEquipment, "设备管理").
// Rows are typed at the end while adding (Enter on the last cell writes the row at once),
// edited in place while modifying, and a code that a product routing uses is not deleted.
class RoutingMasterWindow : public frame::MasterGridWindow {
    Q_OBJECT
public:
    static RoutingMasterWindow *frmAMakeStep();
    static RoutingMasterWindow *frmAEquipment();

private:
    using MasterGridWindow::MasterGridWindow;
};

} // namespace suiteapp
