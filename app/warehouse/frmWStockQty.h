#pragma once

#include "app/frame/FunctionWindow.h"

#include <QSet>

class QLineEdit;
class QTabWidget;

namespace qe::widgets {
class Grid;
class NodeTree;
}
namespace toolbar {
class BandBar;
}

namespace stockapp {

// "仓库—仓库库存表": one item's stock at a time: safety stock, free stock, stock per place
// and earmarked per order batch, with the items below safety stock in a branch of the item
// tree. A user with the modify right corrects the free stock and the batch earmarks. Opening
// it puts the stock totals right (free stock within the stock over the places).
class frmWStockQty : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmWStockQty(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tree() const { return *m_tree; }
    qe::widgets::Grid &places() const { return *m_places; }
    qe::widgets::Grid &batches() const { return *m_batches; }
    qe::widgets::Grid &lowItems() const { return *m_low; }
    toolbar::BandBar &bar() const { return *m_bar; }
    QString fieldText(const char *name) const;
    void setFieldText(const char *name, const QString &text);

    // The item's place stock with the totals, and its batch earmarks.
    void FillGrdi(const QString &itemNo);
    void FillGrds(const QString &itemNo);
    void FillItemLowWarn(const QString &itemType);
    // The tree's click run by another window: an error shows as a stop under the caption.
    void TreeviewClick();
    void ShowItem(const QString &itemNo);

    void UpdateClick();
    void SaveClick();
    void NullClick();
    void QureyClick();

protected:
    void Form_Load() override;

private:
    void loadItemTree();
    // The chosen node: an item is shown, a low-stock node lists its type over the places.
    void showChosenNode();
    void setEditing(bool editing);
    void setBrowseToolbar();
    // The free-stock box when it is left while editing.
    void freeStockLeft();
    void batchChange(int col, int row);
    qint16 save();

    qe::widgets::NodeTree *m_tree;
    toolbar::BandBar *m_bar;
    QTabWidget *m_tabs;
    qe::widgets::Grid *m_places;
    qe::widgets::Grid *m_batches;
    qe::widgets::Grid *m_low;
    QWidget *m_printPanel = nullptr;
    core::clsSRight m_rights;
    bool m_headerChanged = false;
    bool m_batchesChanged = false;
    // What the save may write: only figures the clerk changed since the item was shown, so
    // that a free stock or an earmark another document booked meanwhile is not written back
    // as it stood. The free stock the item was shown with (or last stored from here), and the
    // batch rows changed since the batch grid was filled and not yet stored.
    QString m_shownFreeStock;
    QSet<int> m_changedBatchRows;
};

} // namespace stockapp
