#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace stockapp {

// "仓库报废单": previews the warehouse scrap notes of a range of note numbers.
class FrmQueryWScrap : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryWScrap(QWidget *parent = nullptr);
};

} // namespace stockapp
