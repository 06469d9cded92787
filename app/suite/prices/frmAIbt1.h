#pragma once

#include "ParameterQueryWindow.h"

namespace priceapp {

// "序列号(批次)明细": the serial and batch stock found by the criteria of a pop-up panel, and
// for the row clicked the document lines that moved that serial in or out.
class frmAIbt1 : public TwoListQueryWindow {
    Q_OBJECT
public:
    explicit frmAIbt1(QWidget *parent = nullptr);

    void cmdchaxun_Click() override;
    void gridOibt_Click(int row) override;
};

} // namespace priceapp
