#pragma once

#include "app/frame/QueryGridWindow.h"

namespace finapp {

// "销售交货/退货明细报表": the shipping lines and the sales-return lines of a range of note
// dates in one list, each with its note, the sales order it goes back to and that order's price
// terms, returned quantities negated; narrowed by customer, item and the order's salesman,
// within the customers the user may see.
class frmAQuerybank2 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerybank2(QWidget *parent = nullptr);
};

} // namespace finapp
