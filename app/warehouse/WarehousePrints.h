#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace stockapp {

// "库名储位对应关系": the places assigned to each warehouse of a range of warehouse IDs.
class FrmQueryWarePlace : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryWarePlace(QWidget *parent = nullptr);
};

// "待检明细表": the pending-inspection lines of the notes of a period, with their source,
// partner and the quantity ordered there.
class FrmQueryWItem : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryWItem(QWidget *parent = nullptr);
};

} // namespace stockapp
