#pragma once

#include "app/frame/FunctionWindow.h"

namespace frame {
class GridBinding;
}

namespace priceapp {
class CriteriaPanel;
}

namespace suitestock {

// "序列号(批次)管理": the document lines that moved serials or batches, found by the criteria
// of a pop-up panel, and the serial and batch rows of the line clicked. It only reads.
class frmAOibt : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmAOibt(QWidget *parent = nullptr);

    qe::widgets::Grid &gridOibt() const { return *m_lines; }
    qe::widgets::Grid &gridIbt1() const { return *m_serials; }
    priceapp::CriteriaPanel &Picture1() const { return *m_panel; }

    void cmdquery_Click();
    // Runs the query of the criteria typed; refused without any.
    void cmdchaxun_Click();
    void gridOibt_Click(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    qe::widgets::Grid *m_lines;
    qe::widgets::Grid *m_serials;
    frame::GridBinding *m_lineColumns;
    frame::GridBinding *m_serialColumns;
    priceapp::CriteriaPanel *m_panel;
};

} // namespace suitestock
