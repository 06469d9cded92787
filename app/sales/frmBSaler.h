#pragma once

#include "app/frame/MasterGridWindow.h"

namespace salesapp {

// "销售-销售员管理": the salesmen, the whole table in one grid; new salesmen are typed at the
// end (Enter on the last name writes the row and opens the next), names edited in place, and
// a salesman whom a customer names is never deleted.
class frmBSaler : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmBSaler(QWidget *parent = nullptr);

    void SaveClick() override;
};

} // namespace salesapp
