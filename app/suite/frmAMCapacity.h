#pragma once

#include "app/frame/FunctionWindow.h"

class QTabBar;

namespace qe::widgets {
class Grid;
}
namespace toolbar {
class BandBar3;
}

namespace suiteapp {

// "计划产能": the standard hours the open manufacturing notices need, by department, process
// step or machine of their circulation lines (the quantity to make times the hours per unit),
// one column each; further tabs show the named capacity queries kept in t_mcapacity. Read only.
class frmAMCapacity : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmAMCapacity(QWidget *parent = nullptr);

    QTabBar &tabs() const { return *m_tabs; }
    qe::widgets::Grid &grid() const { return *m_grid; }
    toolbar::BandBar3 &bar() const { return *m_bar; }
    // Shows the view of the current tab, read afresh.
    void tabChosen();

protected:
    void Form_Load() override;

private:
    // The pivot of the notices' hours over one column of their circulation lines; the step
    // view multiplies the summed hours, the others sum the multiplied ones.
    void showPivot(const QString &dimension, bool multiplySum);
    void showQuery(const QString &sql, const QVariantList &values);

    toolbar::BandBar3 *m_bar;
    QTabBar *m_tabs;
    qe::widgets::Grid *m_grid;
};

} // namespace suiteapp
