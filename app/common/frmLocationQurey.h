#pragma once

#include "app/frame/PickerWindow.h"

class QComboBox;

namespace qe::widgets {
class NodeTree;
}

namespace commonapp {

// "查询—定位": finds a sales order among all order lines by order, customer, item, batch, order
// date and line status, and shows it in the sales order window: the node of that order in the
// window's tree is selected and the window shows it.
class frmLocationQurey : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmLocationQurey(QWidget *parent = nullptr);

    // The sales order window's order tree, and what shows the order of its selected node.
    void getTreeName(qe::widgets::NodeTree &tree, std::function<void()> showOrder);
    // The position (from 1) of the tree's node of the chosen order; 0 when none was found.
    int SendTreeValue() const { return m_located; }

    void cmdQueryBCust_Click();
    void cmdok_Click();

protected:
    frame::Pick chosenRow() const override;

private:
    void pickActiveRow() override { cmdok_Click(); }
    void FindOrderNode();

    QLineEdit *txtOrderNo, *txtCustNo, *txtOrderDate, *txtItemNo, *TxtProdNo;
    QComboBox *cbostatus;
    QPointer<qe::widgets::NodeTree> m_tree;
    std::function<void()> m_showOrder;
    int m_located = 0;
};

} // namespace commonapp
