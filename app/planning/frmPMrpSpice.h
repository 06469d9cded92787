#pragma once

#include "app/frame/FunctionWindow.h"

#include <QLabel>

class QComboBox;
class QLineEdit;

namespace qe::widgets {
class Grid;
class NodeTree;
} // namespace qe::widgets
namespace toolbar {
class BandBar3;
}

namespace planapp {

// "公用模块—特殊物料处理": the handling of the material plan of a batch set by hand, the
// product and each material line followed up, closed or cancelled. The tree lists the
// batches with a closed or cancelled row; the MRP window hands its selected lines over.
class frmPMrpSpice : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmPMrpSpice(QWidget *parent = nullptr);

    toolbar::BandBar3 &bar() const { return *m_bar; }
    qe::widgets::NodeTree &tvwSpProdNo() const { return *m_tree; }
    qe::widgets::Grid &gridSpProdNo() const { return *m_grid; }
    QLabel &label(const QString &name) const { return *findChild<QLabel *>(name); }
    QComboBox &cboDealModle() const { return *m_deal; }
    QLineEdit &txtPlanPurQty() const { return *m_planned; }

    void TreeviewClick();
    void SaveClick();
    // What showing the batch already in lblProdNo does: keep what the window holds (rows
    // handed over, statuses chosen but not saved), or read it again as stored.
    enum class ShownAlready { Kept, Reread };
    // Writes the batch into lblProdNo. A batch other than the one shown there shows its order
    // review, its header figures and its closed and cancelled lines; so does the batch already
    // shown when it is to be read again.
    void setShownBatch(const QString &batch, ShownAlready shownAlready = ShownAlready::Kept);
    // Selects the batch's node, or the root when it is not listed.
    void selectBatch(const QString &batch);

protected:
    void Form_Load() override;

private:
    // The tree's click handling: the selected batch's node shows that batch.
    void showSelectedBatch(ShownAlready shownAlready);
    void showBatch(const QString &batch);
    // Shows the batch's product and its item texts, as a tree click does after setShownBatch.
    void showBatchProduct(const QString &batch);
    void LoadHandledBatches();
    void FillDownStatus(int row);

    toolbar::BandBar3 *m_bar;
    qe::widgets::NodeTree *m_tree;
    qe::widgets::Grid *m_grid;
    QComboBox *m_deal;
    QLineEdit *m_planned;
};

} // namespace planapp
