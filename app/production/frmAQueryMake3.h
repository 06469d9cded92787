#pragma once

#include "app/frame/QueryGridWindow.h"

namespace prodapp {

// "返修单明细报表": the lines of repair notes, each with its note, for a range of note dates,
// narrowed by department, item and tabulator.
class frmAQueryMake3 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryMake3(QWidget *parent = nullptr);
};

} // namespace prodapp
