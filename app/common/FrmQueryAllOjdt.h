#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace commonapp {

// "日记账分录打印": the posted journal entries of a number range (one number, or every entry
// when both boxes are empty) with their lines and accounts, previewed through the journal
// entry template.
class FrmQueryAllOjdt : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryAllOjdt(QWidget *parent = nullptr);
};

} // namespace commonapp
