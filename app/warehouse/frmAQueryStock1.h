#pragma once

#include "app/frame/QueryGridWindow.h"

namespace stockapp {

// "其他入库明细报表": the lines of goods receipts, each with its receipt's header, for a range of
// document dates, narrowed by unit code, item and reference number; every user sees all.
class frmAQueryStock1 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryStock1(QWidget *parent = nullptr);
};

} // namespace stockapp
