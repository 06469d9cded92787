#pragma once

#include "app/frame/QueryGridWindow.h"

namespace prodapp {

// "制造通知单明细报表": the material lines of manufacturing notices, each with its notice, for a
// range of notice dates, narrowed by customer, product and order batch, within the customers
// the user may see.
class frmAQueryMake1 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryMake1(QWidget *parent = nullptr);
};

} // namespace prodapp
