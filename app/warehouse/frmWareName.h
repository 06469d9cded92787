#pragma once

#include "app/frame/MasterGridWindow.h"

namespace stockapp {

// "仓库—仓库管理": the warehouses, one per row with its ID and name; a warehouse that places
// are still assigned to is not deleted.
class frmWareName : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmWareName(QWidget *parent = nullptr);

protected:
    void gridClick(int col, int row, bool twice) override;
    // A completed save gives the serial and batch stock rows their places' current names.
    void finishSave() override;
};

} // namespace stockapp
