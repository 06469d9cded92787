#pragma once

#include "app/frame/MasterGridWindow.h"

namespace purchapp {

// "采购-采购员资料": the purchasing department's buyers, number and name in one grid. A new
// buyer is typed in a row of its own at the end; Modify edits the names in place and writes
// only the rows that changed; a buyer that a supplier names is not deleted. Enter on the last
// row's name saves, and while adding opens the next row.
class frmCBuyer : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmCBuyer(QWidget *parent = nullptr);
};

} // namespace purchapp
