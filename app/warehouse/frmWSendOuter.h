#pragma once

#include "app/frame/MasterGridWindow.h"

namespace stockapp {

// "仓库-发料人设定": the material issuers, one per row with a code and a name of at most 19
// characters each; a code taken or a row gone meanwhile is told as a repeated record.
class frmWSendOuter : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmWSendOuter(QWidget *parent = nullptr);
};

} // namespace stockapp
