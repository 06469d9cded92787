#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace stockapp {

// "采购退料单": previews the purchase-return notes of a range of note numbers. It opens at
// the note the purchase return note window shows.
class FrmQueryWPurOut : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryWPurOut(QWidget *parent = nullptr);
};

} // namespace stockapp
