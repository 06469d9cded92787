#pragma once

#include "BatchLocators.h"
#include "app/frame/FunctionWindow.h"

#include <QLineEdit>

class QTreeWidgetItem;

namespace qe::widgets {
class NodeTree;
}
namespace toolbar {
class BandBar3;
}

namespace planapp {

// "公用--订单需求表": what was ordered for each order batch and what production, the warehouse
// and the customer have done with it since, one batch at a time from a tree of the last twelve
// months. The "..." beside a figure lists the documents behind it. The window only shows.
class frmPOrder : public frame::FunctionWindow, public BatchShowing {
    Q_OBJECT
public:
    explicit frmPOrder(QWidget *parent = nullptr);

    toolbar::BandBar3 &bar() const { return *m_bar; }
    qe::widgets::NodeTree &trePOrder() const { return *m_tree; }
    QLineEdit &box(const QString &name) const { return *findChild<QLineEdit *>(name); }
    // The list the detail browser shows: 1 stock-in, 2 shipments, 3 customer returns,
    // 4 manufacturing notices, 5 outsourced processing orders.
    int intCmdButton() const { return m_detail; }

    void TreeviewClick() override;
    void showDetails(int list);

protected:
    void Form_Load() override;
    qe::widgets::NodeTree &batchTree() const override { return *m_tree; }
    void Form_Activate() override;

private:
    void BuildMonthTree();
    void showSelected();
    void ApplyToolbarRights();
    void openReport(const QString &name, QWidget *panel);

    enum class PanelPlace { Middle, Right };
    void showPanel(QWidget &panel, PanelPlace place);

    toolbar::BandBar3 *m_bar;
    qe::widgets::NodeTree *m_tree;
    QWidget *m_picture1;
    QWidget *m_picture2;
    int m_detail = 0;
};

// "公共-订单需求表-明细浏览": the documents of the shown batch behind one figure of the order
// requirement window: stock-in notes with the returns after stock-in, shipping notes,
// customer returns, manufacturing notices or outsourced processing orders.
class frmListByProdNo : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmListByProdNo(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
};

} // namespace planapp
