#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace engapp {

// "产品BOM表": the single-level bills of materials of one product or a range of products.
class FrmQueryEBom1 : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryEBom1(QWidget *parent = nullptr);
};

} // namespace engapp
