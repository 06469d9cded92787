#pragma once

#include "app/frame/QueryGridWindow.h"

namespace prodapp {

// "生产报废单明细报表": the lines of production scrap notes, each with its note, for a range of
// note dates, narrowed by department, item and tabulator.
class frmAQueryMake4 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryMake4(QWidget *parent = nullptr);
};

} // namespace prodapp
