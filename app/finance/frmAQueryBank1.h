#pragma once

#include "app/frame/QueryGridWindow.h"

namespace finapp {

// "应收账款明细报表": the lines of customers' receivable statements (shipments, returns and
// other charges, each marked with its kind, returns and deductions negated) with their
// statement, for a range of statement dates, narrowed by customer, item and statement number,
// within the customers the user may see.
class frmAQueryBank1 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryBank1(QWidget *parent = nullptr);
};

} // namespace finapp
