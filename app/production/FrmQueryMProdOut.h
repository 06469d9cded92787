#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace prodapp {

// "生产/外发退料单": previews the return notes of a number range, each with its lines and its
// department or outsourcer.
class FrmQueryMProdOut : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryMProdOut(QWidget *parent = nullptr);
};

} // namespace prodapp
