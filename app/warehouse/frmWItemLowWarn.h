#pragma once

#include "app/frame/FunctionWindow.h"

class QAction;

namespace qe::widgets {
class Grid;
class NodeTree;
}

namespace stockapp {

// "仓库—低于安全库存物料": the items whose free stock is below their safety stock, by item
// type, with the quantity to requisition; its query opens the alert, its print the low-stock
// print. Opening it puts the stock totals right (free stock within the stock over the places).
class frmWItemLowWarn : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmWItemLowWarn(QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *m_grid; }
    qe::widgets::NodeTree &tree() const { return *m_tree; }
    // The low items of the type ("低于安全库存物料": all), or five empty rows.
    void FillItemLowWarn(const QString &itemType);
    // Does what a click on the tree does (no other window calls it); an error shows as a stop
    // under the caption.
    void TreeviewClick();
    // Shows the list of every low item with the item's row active.
    void showItem(const QString &itemNo);
    void mnuWItemLowWarn_Click();

protected:
    void Form_Load() override;

private:
    // The list of the chosen node's type.
    void listChosenType();

    qe::widgets::NodeTree *m_tree;
    qe::widgets::Grid *m_grid;
    QAction *m_print;
};

// "警示": the item numbers below their safety stock; a double-click brings the low-stock
// list forward on the item.
class frmLowStoreItem : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmLowStoreItem(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
};

} // namespace stockapp
