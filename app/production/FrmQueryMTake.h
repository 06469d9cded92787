#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace prodapp {

// "领料单": previews the take notes of a number range, each with its lines, its department or
// outsourcer and its batch's product.
class FrmQueryMTake : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryMTake(QWidget *parent = nullptr);
};

} // namespace prodapp
