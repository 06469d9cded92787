#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace prodapp {

// "非批号请购单": previews the non-batch purchase requisitions of a range of requisition
// numbers. It opens at the requisition the requisition window shows.
class FrmQueryMReqBuy : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryMReqBuy(QWidget *parent = nullptr);
};

} // namespace prodapp
