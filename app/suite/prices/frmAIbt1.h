#pragma once

#include "app/frame/FunctionWindow.h"

namespace frame {
class GridBinding;
}

namespace priceapp {

class CriteriaPanel;

// "序列号(批次)明细": the serial and batch stock found by the criteria of a pop-up panel, and
// for the row clicked the document lines that moved that serial in or out.
class frmAIbt1 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmAIbt1(QWidget *parent = nullptr);

    qe::widgets::Grid &gridOibt() const { return *m_stock; }
    qe::widgets::Grid &gridIbt1() const { return *m_movements; }
    CriteriaPanel &Picture1() const { return *m_panel; }

    void cmdquery_Click();
    // Runs the query of the criteria typed; refused without any.
    void cmdchaxun_Click();
    void gridOibt_Click(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    qe::widgets::Grid *m_stock;
    qe::widgets::Grid *m_movements;
    frame::GridBinding *m_stockColumns;
    frame::GridBinding *m_movementColumns;
    CriteriaPanel *m_panel;
};

} // namespace priceapp
