#pragma once

#include "app/frame/FunctionWindow.h"
#include "records/suite/SuiteRecords.h"

class QFrame;
class QLineEdit;
class QComboBox;
class QPushButton;

namespace qe::widgets {
class Grid;
class NodeTree;
} // namespace qe::widgets
namespace toolbar {
class BandBar3;
}
namespace frame {
class CommandTable;
class ProgressBox;
class GridBinding;
} // namespace frame

namespace captureapp {

// "序列号(批次)条码打印": the workbench of the serial master. On the left the label print
// categories; on the right the chosen category's segments, from whose chosen codes a sample
// serial is composed, the template its labels print through, and the serial grid: serials
// found by the query panel or created in runs from the sample, corrected in place (each
// change stores its row at once), and printed as labels.
class frmABarCode : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmABarCode(QWidget *parent = nullptr);

    toolbar::BandBar3 &bar() const { return *m_bar; }
    qe::widgets::NodeTree &tree() const { return *m_tree; }
    qe::widgets::Grid &segments() const { return *m_segments; }
    qe::widgets::Grid &serials() const { return *m_serials; }
    // The box that counts the rows a bulk update stores.
    frame::ProgressBox &progress() const { return *m_progress; }
    frame::WindowMode windowMode() const { return m_mode; }
    QLineEdit &box(const QString &name) const;
    QComboBox &statusList() const { return *m_status; }
    QFrame &queryPanel() const { return *m_panel; }

    // The category side's commands.
    void AddClick();
    void UpdateClick();
    void SaveClick();
    void NullClick();
    void DeleteClick();
    void TreeviewClick();
    // The sample serial from the codes chosen in the segments, split after the number segment.
    void ComposeSampleBarcode();
    // "附件打印": the labels of the listed serials through the category's template.
    void cmdprintClick();
    // The query panel: "历史查询", "查询", "取消".
    void cmdqueryClick();
    void cmdchaxunClick();
    // "开始创建": a run of serials from the sample, appended to the serial grid.
    void cmdCreateClick();
    // "全局更新": a range of the serial grid written in the update window, then stored.
    void cmdChangeClick();

protected:
    void Form_Load() override;

private:
    // What a click on a node shows; TreeviewClick runs it for other windows.
    void nodeChosen();
    void FillCategoryTree();
    void SelectCategoryNode();
    void LoadCategorySegments();
    void restoreRights();
    void setEditToolbar();
    void applyLocks();
    void lockBoxes(bool locked);
    void setSerialButtons(bool enabled);
    int appendEntryRow();
    void clearAndFocusCell(int row, int col);
    bool duplicateNames();
    void segmentChanged(int col, int row);
    void segmentKey(int key);
    void segmentClicked(int col, int row);
    void valueListClicked(int row);
    void dropEmptyCategory();
    void choosePath();
    // The serial side.
    void serialChanged(int col, int row);
    void showSerial(int row, const suite::clsbcprint &serial);
    void refreshSerialRow(int row);
    void storeSerialRow(int row);
    QString category() const;

    toolbar::BandBar3 *m_bar;
    frame::CommandTable *m_commands;
    qe::widgets::NodeTree *m_tree;
    qe::widgets::Grid *m_segments;
    qe::widgets::Grid *m_serials;
    frame::GridBinding *m_serialColumns;
    QFrame *m_panel;
    QComboBox *m_status;
    QPushButton *m_cmdpath;
    frame::ProgressBox *m_progress;
    QList<QPushButton *> m_serialButtons;
    frame::WindowMode m_mode = frame::WindowMode::Viewing;
    int m_keptRows = 0;
    bool m_hasCategory = false;
    // Print, off once an edit began, stays off: the resting state restores only Add, Modify
    // and Delete.
    bool m_printTurnedOff = false;
    // The user's rights, read when the window opens.
    core::clsSRight m_rights;
};

} // namespace captureapp
