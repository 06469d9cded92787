#pragma once

#include "BatchLocators.h"
#include "app/frame/FunctionWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/EngRecords.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

class QPushButton;
class QTabWidget;
class QTreeWidgetItem;

namespace qe::widgets {
class Grid;
class NodeTree;
} // namespace qe::widgets
namespace toolbar {
class BandBar1;
}

namespace planapp {

// "公用模块—物料需求计划": the material plan of one order batch at a time. The planner may
// change how much of the product is bought ready-made, compute the lines again from the
// product's approved bill and save the plan with its stock reservations. The lines are worked
// out one component at a time on the window's timer, with their progress shown and a stop
// between components, so a large bill never holds the window.
class frmPMrp : public frame::FunctionWindow, public frame::ShownDocument, public BatchShowing {
    Q_OBJECT
public:
    explicit frmPMrp(QWidget *parent = nullptr);

    // The batch shown, where the plan print starts.
    QString shownDocumentNumber() const override;

    toolbar::BandBar1 &bar() const { return *m_bar; }
    qe::widgets::NodeTree &tvwPMrp() const { return *m_tree; }
    qe::widgets::Grid &gridPMrp() const { return *m_grid; }
    QLabel &label(const QString &name) const { return *findChild<QLabel *>(name); }
    QLineEdit &txtPlanPurQty() const { return *m_planned; }
    QPushButton &button(const QString &name) const;
    bool modifying() const { return m_editMode == QStringLiteral("2"); }
    // Whether a batch chosen in the tree is still to be read or its lines are still being
    // worked out.
    bool isRunning() const { return m_showing.isActive() || m_timer.isActive(); }

    void TreeviewClick() override;
    void UpdateClick();
    void NullClick();
    void SaveClick();
    void QureyClick();
    void PrintClick();
    // "刷新物料明细": the lines again from the product's approved bill.
    void cmdCount_Click();
    // Ends a run of the lines between two components; the lines not reached are dropped.
    void stopRun();
    // "增加特殊物料": the batch and the selected lines into the special-material window.
    void AddSpecialMaterials();

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    qe::widgets::NodeTree &batchTree() const override { return *m_tree; }

private:
    void BuildMonthTree();
    void showFirstBatch();
    // What a click on a batch node does: shows that batch.
    void treeClick();
    void showBatch(const QString &batch);
    void ShowBatchHeader();
    void lblProdNo_Change();
    void lblItemNo_Change();
    void ShowBatchFigures();
    void ShowMaterialLines(const QString &mode);
    void showProgress();
    void runNextLine();
    void endRun(bool stopped);
    void ApplyToolbarRights();
    void setViewing();
    void placeControls();

    toolbar::BandBar1 *m_bar;
    qe::widgets::NodeTree *m_tree;
    qe::widgets::Grid *m_grid;
    QLineEdit *m_planned;
    QLabel *m_busy;
    QWidget *m_picture;
    // The frame right of the tree: its upper part (header and buttons) and the lines' tab.
    QWidget *m_frame;
    QWidget *m_upper;
    QTabWidget *m_tabs;
    QString m_shownBatch;
    // A batch chosen in the tree is read on the next turn, so the busy notice is painted first.
    QTimer m_showing;
    QString m_editMode = QStringLiteral("0");
    // The run of the lines: the components still to work out and the figures it needs. A run
    // belongs to the batch it began for: a batch chosen meanwhile whose figures cannot be shown
    // leaves the grid to that run, which goes on with its own batch.
    QTimer m_timer;
    double m_runBatch = 0;
    QList<core::clsEBom> m_items;
    int m_next = 0;
    QString m_mode;
    // The net need and the planned purchase as they stood when the run began: every line of
    // one run is worked out from the same two figures.
    double m_runNeed = 0;
    double m_runBought = 0;
    bool m_linesComplete = true;
};

} // namespace planapp
