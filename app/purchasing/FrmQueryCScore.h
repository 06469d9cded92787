#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace purchapp {

// "供应商评估表": the supplier evaluations of every supplier or a range of supplier numbers,
// in evaluation-number order. The evaluation window's Print opens it after checking the
// report right.
class FrmQueryCScore : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryCScore(QWidget *parent = nullptr);
};

} // namespace purchapp
