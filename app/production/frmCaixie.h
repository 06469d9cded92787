#pragma once

#include "app/frame/PickerWindow.h"

class QPushButton;

namespace prodapp {

// "拆卸收货": the component lines of disassembly notices not yet received back in full, found
// by part of the notice number; the ticked lines become the open return note's lines, each for
// the quantity still to receive.
class frmCaixie : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmCaixie(QWidget *parent = nullptr);

    void cmdFind_Click();
    void cmdSelectAll_Click();
    void cmdConfirm_Click();
    QLineEdit &txtOrder() const { return *m_order; }

protected:
    frame::Pick chosenRow() const override { return {}; }

private:
    QLineEdit *m_order;
    QPushButton *m_selectAll;
};

} // namespace prodapp
