#pragma once

#include "app/frame/QueryGridWindow.h"

namespace finapp {

// "应付账款明细报表": the lines of suppliers' payable statements (stock-ins, returns and other
// charges, each marked with its kind, returns and deductions negated) with their statement,
// for a range of statement dates, narrowed by supplier, item and statement number, within the
// suppliers the user may see.
class frmAQuerybank3 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQuerybank3(QWidget *parent = nullptr);
};

} // namespace finapp
