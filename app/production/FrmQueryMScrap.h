#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace prodapp {

// "生产报废单": previews the production scrap notes of a range of note numbers.
class FrmQueryMScrap : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryMScrap(QWidget *parent = nullptr);
};

} // namespace prodapp
