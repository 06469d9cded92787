/*
 * Builds the common body of the prepayment windows from a declaration: a partner tree on the left,
 * partner labels and a grid of lines on the right. A click in the tree leads to nodeChosen, and
 * the remaining methods are helpers for filling the tree and labels and for adding lines. The
 * declaration stays in m_prepayment for the window's whole life, since the tree's groups, the
 * labels and the print command read it after construction.
 */
#include "PrepaymentWindow.h"

#include "StatementWindow.h"

#include "app/frame/ValueLabel.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/system/clsBusSCurrency.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

namespace finapp {

using namespace Qt::StringLiterals;
using qe::widgets::Grid;

namespace {

frame::FormDeclaration formOf(const PrepaymentDeclaration &p)
{
    return {.window = p.window,
            .toolbarName = p.toolbarName,
            .toolbarKind = frame::ToolbarKind::BandBar1,
            .commands = p.commands};
}

} // namespace

// The base class is initialised first, so formOf reads the declaration before it is moved into
// m_prepayment. From then on the parameter is spent, and the body must use the member.
PrepaymentWindow::PrepaymentWindow(PrepaymentDeclaration declaration, QWidget *parent)
    : FormWindow(formOf(declaration), nullptr, parent), m_prepayment(std::move(declaration)),
      m_tree(new qe::widgets::NodeTree(this)), m_grid(new Grid(this))
{
    m_tree->setObjectName(m_prepayment.treeName);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);

    // The cast is unchecked and relies on the form having a grid layout.
    auto *grid = static_cast<QGridLayout *>(form().layout());
    // Two partner labels share a row: i = 3 puts its caption in row 1, column 2, and its value in
    // column 3.
    for (int i = 0; i < m_prepayment.partnerLabels.size(); ++i) {
        const auto &l = m_prepayment.partnerLabels[i];
        auto *caption = new QLabel(l.caption, &form());
        caption->setObjectName(l.captionName);
        m_labels.insert(l.captionName, caption);
        QLabel *value = frame::valueLabel(l.valueName, &form());
        value->setMinimumWidth(180);
        m_labels.insert(l.valueName, value);
        grid->addWidget(caption, i / 2, (i % 2) * 2);
        grid->addWidget(value, i / 2, (i % 2) * 2 + 1);
    }

    m_grid->setObjectName(m_prepayment.gridName);
    m_grid->setMaxCols(int(m_prepayment.columns.size()));
    // The declaration counts columns from 0 and the grid from 1.
    for (int c = 0; c < m_prepayment.columns.size(); ++c)
        m_grid->setColumn(c + 1, {.header = m_prepayment.columns[c].header,
                                  .width = m_prepayment.columns[c].width,
                                  .format = {.maxLength = m_prepayment.columns[c].maxLength}});
    m_grid->setMaxRows(0);
    editsHeaderOnDoubleClick(*m_grid);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(m_prepayment.tabsName);
    auto *page = new QWidget(tabs);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (const auto &[name, caption] : m_prepayment.lineButtons) {
        auto *b = new QPushButton(caption, page);
        b->setObjectName(name);
        m_buttons.insert(name, b);
        buttons->addWidget(b);
    }
    pageLayout->addLayout(buttons);
    tabs->addTab(page, m_prepayment.tabCaption);

    auto *heading = new QPushButton(m_prepayment.heading.second, this);
    heading->setObjectName(m_prepayment.heading.first);
    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(m_tree, 1);
    m_tree->setFixedWidth(200);
    heading->setFixedWidth(200);
    auto *right = new QVBoxLayout;
    right->addWidget(&form());
    right->addWidget(tabs, 1);
    auto *body = new QWidget(this);
    auto *columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(left);
    columns->addLayout(right, 1);
    addBody(body);
    resize(820, 520);

    // A click's failure shows in the window's own box (information icon, the program's title).
    // A click beside the partners shows the chosen one again.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick, [this] { nodeChosen(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { nodeChosen(); });
    commands().on(toolbar::Command::Print, [this] { openCheckedWindow(m_prepayment.report); });
}

void PrepaymentWindow::TreeviewClick()
{
    // Runs the same nodeChosen as a click in the tree, but is called directly, so it states for
    // itself how a failure is reported.
    trapped([this] { nodeChosen(); }, captionedStop());
}

void PrepaymentWindow::fillTree(const QList<std::pair<int, QString>> &partners)
{
    m_tree->removeAll();
    QTreeWidgetItem *root = m_tree->addNode(nullptr, m_prepayment.rootText);
    root->setExpanded(true);
    QList<QTreeWidgetItem *> groups;
    for (const QString &group : m_prepayment.groups) {
        groups.append(m_tree->addNode(root, group));
        groups.last()->setExpanded(true);
    }
    // A negative group puts the number directly under the root; otherwise the group is an index
    // into m_prepayment.groups and must be below their count. With two groups, 1 means the second.
    for (const auto &[group, number] : partners)
        m_tree->addNode(group < 0 ? root : groups.value(group), number);
}

bool PrepaymentWindow::isPartner(const QTreeWidgetItem *node) const
{
    // The root is ruled out by having no parent, the groups by their text alone. A partner number
    // equal to a group's caption would therefore not count as a partner.
    return node && node->parent() && !m_prepayment.groups.contains(node->text(0));
}

QList<std::pair<QString, QString>> PrepaymentWindow::currencies()
{
    // Any answer but 1 gives an empty list, so a caller cannot tell a failed query from a table
    // without currencies.
    QList<core::clsSCurrency> rows;
    QList<std::pair<QString, QString>> list;
    if (sysrules::clsBusSCurrency().QueryALL(rows) == 1)
        for (const core::clsSCurrency &c : rows)
            list.append({c.CurrencyID, c.CurrencyName});
    return list;
}

void PrepaymentWindow::setGridEditing(bool editing)
{
    m_grid->setOperationMode(editing ? Grid::OperationMode::Normal
                                     : Grid::OperationMode::ExtendedSelection);
}

void PrepaymentWindow::setLineButtonsEnabled(bool enabled)
{
    for (QPushButton *b : std::as_const(m_buttons))
        b->setEnabled(enabled);
}

bool PrepaymentWindow::appendLineAfterFilled()
{
    const int last = m_grid->maxRows();
    // In an empty grid the header of column 1 stands in for the text of a line before, which lets
    // the first line through as long as that header is not empty. With three lines, the text in
    // row 3 decides: if filled, row 4 is added and its first cell made active; if empty, the grid
    // is left as it is and the answer is false.
    const QString order = last == 0 ? m_grid->column(1).header : m_grid->text(last, 1);
    if (order.isEmpty()) {
        say(u"上一行不能为空，请输入完整"_s);
        return false;
    }
    m_grid->setMaxRows(last + 1);
    m_grid->setActiveCell(last + 1, 1);
    return true;
}

void PrepaymentWindow::setPartnerLabels(const QStringList &values)
{
    // value(i) gives an empty text past the end of the list, so a short list clears the remaining
    // labels and an empty one clears them all.
    for (int i = 0; i < m_prepayment.partnerLabels.size(); ++i)
        label(m_prepayment.partnerLabels[i].valueName).setText(values.value(i));
}

QString PrepaymentWindow::amountText(double value)
{
    return figure(value, 4, {});
}

} // namespace finapp
