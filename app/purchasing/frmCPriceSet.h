#pragma once

#include "app/frame/FunctionWindow.h"

class QRadioButton;

namespace frame {
class CommandTable;
}

namespace purchapp {

// "采购-请购/采购单启用单价设定": the one switch that says which quoted price a purchase-order
// line takes when its supplier has no price of its own (newest, average, lowest, or the
// supplier's latest quotation when none is chosen).
class frmCPriceSet : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmCPriceSet(QWidget *parent = nullptr);

    void UpdateClick();
    void SaveClick();
    void NullClick();

protected:
    void Form_Load() override;

private:
    void LoadPriceSet();
    void setChanging(bool changing);

    QList<QRadioButton *> m_options;
    frame::CommandTable *m_commands;
    frame::WindowMode m_mode;
};

} // namespace purchapp
