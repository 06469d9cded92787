#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/runtime/OleDate.h"

class QTreeWidgetItem;

namespace toolbar {
class BandBar2;
}
namespace qe::widgets {
class Grid;
class NodeTree;
}

namespace sysapp {

// "系统-日志": the usage log of the last 30 days, one tree node per day and the day's entries
// in the grid; a whole day or the chosen entries are deleted, and Print opens the usage-log
// report.
class frmSLog : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmSLog(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tree() const { return *treSLog; }
    qe::widgets::Grid &grid() const { return *vasSLog; }
    toolbar::BandBar2 &bar() const { return *tlbSLog; }

private:
    // What Delete removes: nothing chosen, the clicked day, or the rows chosen in the grid.
    enum class DeleteMode { None, Day, Rows };

    void Form_Load() override;
    void resizeEvent(QResizeEvent *event) override;
    void LoadLogTree();
    void treeClick();
    void DeleteClick();
    void PrintClick();
    bool rootSelected() const;

    qe::widgets::NodeTree *treSLog;
    toolbar::BandBar2 *tlbSLog;
    qe::widgets::Grid *vasSLog;
    DeleteMode strDeleteMode = DeleteMode::None;
    QDate datSelectedDay;
};

} // namespace sysapp
