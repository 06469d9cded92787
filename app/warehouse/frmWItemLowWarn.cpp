/*
 * Presents items below safety stock in two cooperating windows: a type tree beside a grid, and a
 * small alert listing bare item numbers. Loading the main window builds the tree, fills the grid
 * with all low items and then repairs the stock totals. Later clicks or spaces on the tree refill
 * the grid from the current node's text, which doubles as the type to list. Neither window keeps a
 * pointer to the other; each looks its partner up by form name in the window registry at the
 * moment it is needed.
 */
#include "frmWItemLowWarn.h"

#include "LowStockList.h"
#include "app/frame/FindsByKey.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar2.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/warehouse/clsBusWStockQtyh.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace stockapp {

using namespace Qt::StringLiterals;

frmWItemLowWarn::frmWItemLowWarn(QWidget *parent)
    : FunctionWindow({.formName = u"frmWItemLowWarn"_s,
                      .caption = u"仓库—低于安全库存物料"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .wheelToArrowKeys = true},
                     parent),
      m_tree(new qe::widgets::NodeTree(this)), m_grid(new qe::widgets::Grid(this)),
      m_print(new QAction(u"低于安全库存物料"_s, this))
{
    auto *bar = new toolbar::BandBar2(this);
    bar->setObjectName(u"tbarItemLowWarn"_s);
    m_tree->setObjectName(u"tvwItemLowWarn"_s);
    m_tree->setFocusColours(true);
    m_tree->setMinimumWidth(170);
    m_grid->setObjectName(u"grdItemLowWarn"_s);
    m_print->setObjectName(u"mnuWItemLowWarn"_s);
    designLowStockGrid(*m_grid);
    auto *heading = new QPushButton(u"低于安全库存物料              X"_s);
    heading->setObjectName(u"cmdMain"_s);
    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(m_tree, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(bar);
    right->addWidget(m_grid, 1);
    // This layout belongs to the window, so adding the two columns also makes the window the
    // parent of the heading, which was created without one.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left);
    // The stretch of 1 gives extra width to the grid side; the tree side has none.
    layout->addLayout(right, 1);
    resize(1000, 520);
    bar->setRightPrint(u"1"_s);
    bar->setRightQuery(u"1"_s);

    // A click beside the types lists the chosen one again; its errors show as every
    // handler's of the window do.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick, [this](QTreeWidgetItem *) { listChosenType(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { listChosenType(); });
    // The signal passes the column before the row, and editHeader takes them in that order too.
    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*m_grid, col, row); });
    handle(bar, &toolbar::BandBar::QureyClick, [this] {
        // The alert in its normal size, in front, at the top of the work area and at this
        // window's left edge.
        if (QWidget *alert = shell::WindowRegistry::instance().window(u"frmLowStoreItem"_s)) {
            alert->setWindowState(Qt::WindowNoState);
            shell::WindowRegistry::showInFront(*alert);
            frame::placed(*alert).setWindowState(Qt::WindowNoState);
            frame::placed(*alert).move(frame::placed(*this).x(), 0);
        }
    });
    // Built once and owned by the window, so each print click pops up the same menu.
    auto *menu = new QMenu(u"低于安全库存物料"_s, this);
    menu->setObjectName(u"mnuPrint"_s);
    menu->addAction(m_print);
    handle(bar, &toolbar::BandBar::PrintClick, [this, bar, menu] {
        // Three quarters across and one bar height down: at the initial width of 1000 the menu
        // opens 750 pixels from the left edge.
        menu->popup(mapToGlobal(QPoint(width() * 3 / 4, bar->height())));
    });
    handle(m_print, &QAction::triggered, [this](bool) { mnuWItemLowWarn_Click(); });
    handle(bar, &toolbar::BandBar::ExitClick, [this] { close(); });
}

void frmWItemLowWarn::Form_Load()
{
    m_tree->removeAll();
    QTreeWidgetItem *root = m_tree->addNode(nullptr, AllLowItems);
    root->setExpanded(true);
    // These captions are passed on as item types when chosen, so changing one changes what is
    // asked for.
    for (const QString &type : {u"材料"_s, u"成品"_s, u"半成品"_s})
        m_tree->addNode(root, type);
    // A single type is selected here, yet the fill that follows lists every low item; the grid
    // follows the tree only from the next click or space.
    m_tree->selectNode(m_tree->node(2));
    FillItemLowWarn(AllLowItems);
    // The list shows the figures as they were; the repair shows at the next fill.
    stockrules::clsBusWStockQtyh().RepairTotals();
}

void frmWItemLowWarn::FillItemLowWarn(const QString &itemType)
{
    // The row count is looked at only after a successful fill; a failed fill and an empty result
    // both end with five rows.
    if (!fillLowStockGrid(*m_grid, itemType, false) || m_grid->maxRows() == 0)
        m_grid->setMaxRows(5);
}

void frmWItemLowWarn::TreeviewClick()
{
    // A direct call does not pass through the handlers set up in the constructor, so errors from
    // listChosenType are trapped here.
    trapped([this] { listChosenType(); }, captionedStop());
}

void frmWItemLowWarn::listChosenType()
{
    // Without a current node the grid keeps what it shows. The root's text is AllLowItems, so
    // choosing it lists every type.
    if (const QTreeWidgetItem *node = m_tree->currentItem())
        FillItemLowWarn(node->text(0));
}

void frmWItemLowWarn::showItem(const QString &itemNo)
{
    // The grid may be showing a single type, so all low items are listed before the search.
    FillItemLowWarn(AllLowItems);
    for (int row = 1; row <= m_grid->maxRows(); ++row)
        if (m_grid->text(row, 1).trimmed() == itemNo) {
            m_grid->setActiveCell(row, 1);
            return;
        }
    // An item no longer low leaves no row of the list active.
    m_grid->clearActiveCell();
}

void frmWItemLowWarn::mnuWItemLowWarn_Click()
{
    openPrintWindow(u"FrmQueryWItemLowWarn"_s, {}, false);
}

frmLowStoreItem::frmLowStoreItem(QWidget *parent)
    : FunctionWindow({.formName = u"frmLowStoreItem"_s, .caption = u"警示"_s,
                      .opensForEveryUser = true}, parent)
{
    auto *label = new QLabel(u"低于安全库存物料列表"_s);
    label->setObjectName(u"Label1"_s);
    auto *list = new QListWidget;
    list->setObjectName(u"List1"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list, 1);
    resize(220, 360);
    handle(list, &QListWidget::itemDoubleClicked, [](QListWidgetItem *item) {
        // Looked up at each double-click, since the list window may have been closed or opened
        // meanwhile; with none found, nothing happens.
        auto *low = qobject_cast<frmWItemLowWarn *>(
            shell::WindowRegistry::instance().window(u"frmWItemLowWarn"_s));
        if (!low)
            return;
        shell::WindowRegistry::showInFront(*low);
        low->showItem(item->text());
    });
}

void frmLowStoreItem::Form_Load()
{
    QList<core::clsWStockQtyh> low;
    // Found by the object name given in the constructor, so the two names must stay the same.
    auto *list = findChild<QListWidget *>(u"List1"_s);
    // Any result other than 1 adds no entries.
    if (stockrules::clsBusWStockQtyh().GetAllItemLowWarn(low, AllLowItems) == 1)
        for (const core::clsWStockQtyh &item : std::as_const(low))
            list->addItem(item.ItemNo);
}

} // namespace stockapp
