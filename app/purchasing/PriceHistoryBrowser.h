#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/widgets/GridColumn.h"

#include <QLabel>

class QTreeWidgetItem;

namespace qe::widgets {
class Grid;
class NodeTree;
} // namespace qe::widgets
namespace toolbar {
class BandBar1;
}

namespace purchapp {

// What a price-history browser declares: its names, the value labels of the shown item or
// supplier, the history grid's columns and the print window its Print opens.
struct HistoryBrowserDeclaration {
    frame::WindowDeclaration window;
    QString treeName, gridName, toolbarName, heading;
    QList<std::pair<QString, QString>> labels; // caption, label name
    QList<qe::widgets::GridColumn> columns;
    QString printWindow;
};

// A read-only browser of the purchase price history: a tree of what has history on the left,
// the chosen one's master data in labels and its history rows in a grid, Print and Exit on the
// toolbar. A browser fills its tree and shows a chosen node.
class PriceHistoryBrowser : public frame::FunctionWindow {
    Q_OBJECT
public:
    toolbar::BandBar1 &bar() const { return *m_bar; }
    qe::widgets::NodeTree &tree() const { return *m_tree; }
    qe::widgets::Grid &grid() const { return *m_grid; }
    QLabel &label(const QString &name) const { return *findChild<QLabel *>(name); }

    // Shows the node selected now, as a click on it does.
    void TreeviewClick();
    void PrintClick();

protected:
    PriceHistoryBrowser(HistoryBrowserDeclaration declaration, QWidget *parent);

    void Form_Load() override;
    virtual void fillTree() = 0;
    // The node first shown after the tree is built.
    virtual QTreeWidgetItem *firstNode() const = 0;
    virtual void showNode(const QString &text) = 0;
    // A date cell: blank for the empty date.
    static QString dateText(const qe::OleDate &date);

private:
    HistoryBrowserDeclaration m_browser;
    toolbar::BandBar1 *m_bar;
    qe::widgets::NodeTree *m_tree;
    qe::widgets::Grid *m_grid;
};

} // namespace purchapp
