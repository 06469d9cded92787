#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace stockapp {

// "入库单（依入库单号）": previews the stock-in notes of a range of note numbers, each line
// with its item, its batch or purchase order and the quantity ordered there. It opens at the
// note the stock-in window shows.
class FrmQueryStock1 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryStock1(QWidget *parent = nullptr);
};

} // namespace stockapp
