#pragma once

#include "app/suite/prices/ParameterQueryWindow.h"

namespace suitestock {

// "序列号(批次)管理": the document lines that moved serials or batches, found by the criteria
// of a pop-up panel, and the serial and batch rows of the line clicked. It only reads.
class frmAOibt : public priceapp::TwoListQueryWindow {
    Q_OBJECT
public:
    explicit frmAOibt(QWidget *parent = nullptr);

    void cmdchaxun_Click() override;
    void gridOibt_Click(int row) override;
};

} // namespace suitestock
