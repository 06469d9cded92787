#pragma once

#include "app/frame/MasterGridWindow.h"

namespace stockapp {

// "仓库-发料人设定": the material issuers, one per row with a code and a name of at most 19
// characters each; a code taken or a row gone meanwhile is told as a repeated record. Modify
// rewrites only the rows that differ from what they showed when it began, each under the code
// it had then; Enter in the last cell saves, and while adding opens the next row at once.
class frmWSendOuter : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmWSendOuter(QWidget *parent = nullptr);
};

} // namespace stockapp
