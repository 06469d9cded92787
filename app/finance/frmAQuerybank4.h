#pragma once

#include "app/frame/QueryGridWindow.h"

namespace finapp {

// "采购收货/退货明细报表": the purchase stock-in lines and the lines returned to suppliers after
// stock-in, of a range of note dates, in one list, each with its note and the terms of its
// purchase order, returned quantities negated; narrowed by the order's supplier, item and the
// order's buyer, within the suppliers the user may see.
class frmAQuerybank4 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerybank4(QWidget *parent = nullptr);
};

} // namespace finapp
