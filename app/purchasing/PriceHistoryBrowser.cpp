/*
 * Builds the common window of the price history browsers from a declaration and drives it.
 * Form_Load has the derived class fill the tree, picks the node it names as first and shows it;
 * later clicks reach the same showNode with the text of the current node. The derived classes
 * supply the data, while layout, toolbar, print right and the opening of the print window are
 * handled here.
 */
#include "PriceHistoryBrowser.h"

#include "app/frame/BesideTree.h"
#include "app/frame/ValueLabel.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar1.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace purchapp {

using namespace Qt::StringLiterals;
using toolbar::Command;

// The base class is initialised first and reads declaration.window before the move into m_browser.
// From there on only m_browser holds the declaration, so the body must not use the parameter.
PriceHistoryBrowser::PriceHistoryBrowser(HistoryBrowserDeclaration declaration, QWidget *parent)
    : FunctionWindow(declaration.window, parent), m_browser(std::move(declaration)),
      m_bar(new toolbar::BandBar1(this)), m_tree(new qe::widgets::NodeTree(this)),
      m_grid(new qe::widgets::Grid(this))
{
    m_bar->setObjectName(m_browser.toolbarName);
    m_tree->setObjectName(m_browser.treeName);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);
    m_grid->setObjectName(m_browser.gridName);
    m_grid->setMaxCols(int(m_browser.columns.size()));
    // Grid columns count from 1 and the declared list from 0, so columns[0] describes grid column
    // 1.
    for (int c = 0; c < m_browser.columns.size(); ++c)
        m_grid->setColumn(c + 1, m_browser.columns[c]);
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);

    auto *heading = new QPushButton(m_browser.heading, this);
    heading->setObjectName(u"Command1"_s);
    heading->setFlat(true);
    auto *left = new QWidget(this);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    leftColumn->addWidget(heading);
    leftColumn->addWidget(m_tree, 1);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(u"Frame1"_s);
    auto *labels = new QGridLayout(frame);
    // Two caption and value pairs share a row: label 3 lands in row 1, columns 2 and 3, and label
    // 4 starts row 2 at column 0.
    for (int i = 0; i < m_browser.labels.size(); ++i) {
        const auto &[caption, name] = m_browser.labels[i];
        labels->addWidget(new QLabel(caption, frame), i / 2, (i % 2) * 2);
        labels->addWidget(frame::valueLabel(name, frame), i / 2, (i % 2) * 2 + 1);
    }
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"SSTab1"_s);
    tabs->addTab(m_grid, u"历史报价明细"_s);
    auto *right = new QWidget(this);
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->addWidget(m_bar);
    rightColumn->addWidget(frame);
    rightColumn->addWidget(tabs, 1);
    QSplitter *split = frame::besideTree(*left, *right, 200, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
    resize(860, 520);

    handle(m_bar, &toolbar::BandBar::PrintClick, [this] { PrintClick(); });
    handle(m_bar, &toolbar::BandBar::ExitClick, [this] { close(); });
    // The tree's own click shows its errors in the window's box; TreeviewClick in its own.
    // A click beside the nodes shows the chosen one again.
    const auto treeClicked = [this] {
        if (const QTreeWidgetItem *node = m_tree->currentItem())
            showNode(node->text(0));
    };
    handle(m_tree, &qe::widgets::NodeTree::nodeClick, treeClicked);
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, treeClicked);
    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*m_grid, col, row); });
}

void PriceHistoryBrowser::Form_Load()
{
    m_grid->setMaxRows(0);
    m_bar->setRightStr(u"00000000"_s);
    fillTree();
    // The tree must be filled before this call. When the derived class names no first node, the
    // root is selected without showNode, so the grid keeps its 0 rows.
    if (QTreeWidgetItem *first = firstNode()) {
        m_tree->selectNode(first);
        showNode(first->text(0));
    } else {
        m_tree->selectNode(m_tree->node(1));
    }
    // Print as the user's print right says; without a catalogue entry it stays off.
    const core::clsSRight right = readRightsRow();
    // Only the value 1 turns Print on; any other counts as no right.
    m_bar->setRight(Command::Print, right.PrintRight == 1 ? u"1"_s : u"0"_s);
}

// Does nothing while the tree has no current node.
void PriceHistoryBrowser::TreeviewClick()
{
    trapped(
        [this] {
            if (QTreeWidgetItem *node = m_tree->currentItem())
                showNode(node->text(0));
        },
        {qe::ui::Icon::Critical, declaration().caption});
}

// The name comes from the declaration: the item browser opens FrmQueryCItemPrice, the supplier
// browser FrmQueryCProPrice.
void PriceHistoryBrowser::PrintClick()
{
    openPrintWindow(m_browser.printWindow);
}

QString PriceHistoryBrowser::dateText(const qe::OleDate &date)
{
    return date.isZero() ? QString() : date.toText();
}

} // namespace purchapp
