#pragma once

#include "app/frame/FunctionWindow.h"

namespace qe::widgets {
class Grid;
}

namespace suiteapp {

// "生产计划": the production plan, read only. Above, every manufacturing notice of an open
// batch made in-house, then the open in-house batches without a notice; below, the materials
// of the notice clicked, with what was issued, the stock, the shortage (red) and the batch's
// purchase lines.
class frmAMscheduling : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmAMscheduling(QWidget *parent = nullptr);

    qe::widgets::Grid &mainGrid() const { return *m_main; }
    qe::widgets::Grid &lineGrid() const { return *m_lines; }
    // The materials of the notice on a row of the upper grid (none for a row without one).
    void showNoticeMaterials(int row);

protected:
    void Form_Load() override;

private:
    void LoadBatchList();
    void LoadNoticeMaterials(double notice);

    qe::widgets::Grid *m_main;
    qe::widgets::Grid *m_lines;
};

} // namespace suiteapp
