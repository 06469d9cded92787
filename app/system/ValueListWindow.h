#pragma once

#include "app/frame/MasterGridWindow.h"

namespace sysapp {

// The one-column code-table window, built twice: the packing modes (frmSPackageMode,
// "包装方式") and the delivery modes (frmSSendMode, "送货方式"). A row is one text that is
// its own key: modifying changes the key itself, and each row is written as a change from
// the value it had when Update was clicked.
class ValueListWindow : public frame::MasterGridWindow {
    Q_OBJECT
public:
    static ValueListWindow *frmSPackageMode();
    static ValueListWindow *frmSSendMode();

protected:
    bool saveModifiedRows() override;

private:
    using MasterGridWindow::MasterGridWindow;
};

} // namespace sysapp
