#pragma once

#include "app/frame/QueryGridWindow.h"

namespace stockapp {

// "其他出库明细报表": the lines of goods issues, each with its issue's header, for a range of
// document dates, narrowed by unit code, item and reference number; every user sees all.
class frmAQueryStock2 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryStock2(QWidget *parent = nullptr);
};

} // namespace stockapp
