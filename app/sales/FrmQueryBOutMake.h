#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace salesapp {

// "外发加工单": the outsourced processing orders of a range of order numbers, one row per line
// with its processor, item and customer.
class FrmQueryBOutMake : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBOutMake(QWidget *parent = nullptr);
};

} // namespace salesapp
