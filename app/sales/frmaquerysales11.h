#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// "毛利明细报表": every shipping line of a range of shipping dates with the price terms of the
// order line it ships, its recorded stock cost, its gross profit and gross-profit rate, narrowed
// by customer, item and the note's salesman, within the customers the user may see.
class frmaquerysales11 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmaquerysales11(QWidget *parent = nullptr);
};

} // namespace salesapp
