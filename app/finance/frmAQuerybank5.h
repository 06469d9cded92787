#pragma once

#include "app/frame/QueryGridWindow.h"

namespace finapp {

// "外发入库/退货明细报表": the outsourced stock-in lines and the lines returned to processors
// after stock-in, of a range of note dates, in one list, each with the terms of its outsourced
// processing order, returned quantities negated; narrowed by the order's processor, item and
// the order's buyer, within the suppliers the user may see.
class frmAQuerybank5 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerybank5(QWidget *parent = nullptr);
};

} // namespace finapp
