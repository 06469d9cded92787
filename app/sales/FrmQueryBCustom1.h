#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace salesapp {

// "客户资料（依编号）": previews the customers of a range of customer numbers, ordered by
// number.
class FrmQueryBCustom1 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryBCustom1(QWidget *parent = nullptr);
};

} // namespace salesapp
