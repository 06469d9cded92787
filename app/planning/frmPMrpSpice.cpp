/*
 * Lets the user set a follow-up status for an order batch and for its listed material lines.
 * Choosing a node in the batch tree fills the header, the status box and the grid, and saving
 * writes the batch status and the row statuses back through the planning rules. The text of
 * lblProdNo is the shared state: it tells which batch is shown, which one a save writes to and
 * whether a click needs a new read. After a save the tree is rebuilt, the batch is found again by
 * its text and its figures are read once more.
 */
#include "frmPMrpSpice.h"

#include "BatchTree.h"

#include "app/frame/BesideTree.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/ValueLabel.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/planning/clsBusPMrp.h"
#include "rules/planning/clsBusPOrderChk.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace planapp {

using namespace Qt::StringLiterals;
using toolbar::Command;

namespace {

// This text also marks the root node: showSelectedBatch compares a node's text with it to tell the
// root from a batch, so both uses must share the constant.
const QString Root = u"经过特殊处理后的订单批号"_s;
// The order carries meaning: a text's position plus one is the stored status code, and the status
// box takes the code minus one as its index. Reordering or inserting an entry would change the
// meaning of statuses already stored.
const QStringList Deals = {u"跟进"_s, u"结案"_s, u"取消"_s};
// Grid columns count from 1, so StatusCol is 6. The order must match the column list in the
// constructor.
enum Col { ItemCol = 1, NameCol, DescCol, UnitCol, RequestCol, StatusCol };

// A status text as its code: 1 follow up, 2 closed, 3 cancelled; 0 for none.
qint16 statusCode(const QString &text)
{
    // indexOf counts from 0 and returns -1 for a text it does not find, so 结案 gives 1 + 1 = 2 and
    // an empty text gives -1 + 1 = 0.
    return qint16(Deals.indexOf(text) + 1);
}

} // namespace

// Builds the controls and connects them; no batch is read until Form_Load. The labels get their
// object names here, and the other methods reach them by those names, so a renamed label must be
// renamed there too.
frmPMrpSpice::frmPMrpSpice(QWidget *parent)
    : FunctionWindow({.formName = u"frmPMrpSpice"_s,
                      .caption = u"公用模块—特殊物料处理"_s,
                      .loadsGridLayouts = true,
                      .opensForEveryUser = true},
                     parent),
      m_bar(new toolbar::BandBar3(this)), m_tree(new qe::widgets::NodeTree(this)),
      m_grid(new qe::widgets::Grid(this)), m_deal(new QComboBox(this)),
      m_planned(new QLineEdit(this))
{
    m_bar->setObjectName(u"tlbSpProdNo"_s);
    m_tree->setObjectName(u"tvwSpProdNo"_s);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);
    m_grid->setObjectName(u"gridSpProdNo"_s);
    m_deal->setObjectName(u"cboDealModle"_s);
    m_planned->setObjectName(u"txtPlanPurQty"_s);
    // The planned purchase is only displayed here: showBatch fills it and SaveClick does not write
    // it.
    m_planned->setReadOnly(true);
    const QList<std::pair<const char *, double>> columns = {{"子物料编号", 14}, {"品名", 16},
                                                            {"规格", 18},       {"单位", 6},
                                                            {"物料需求量", 12}, {"状态", 8}};
    m_grid->setMaxCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c) {
        qe::widgets::GridColumn column = frame::listColumn(columns[c].first, columns[c].second);
        // Only the status can be edited. The item number must stay as loaded, because SaveClick
        // reads it back from the grid to name the line to update. The index c counts from 0, so c
        // = 5 is the column left open.
        column.locked = c + 1 != StatusCol;
        m_grid->setColumn(c + 1, column);
    }
    // The cells offer the same texts as the status box, so statusCode can translate both.
    m_grid->setColumnList(StatusCol, Deals);

    auto *header = new QGroupBox(this);
    auto *fields = new QGridLayout(header);
    // The two numbers are a row and a caption/value pair. Each pair takes two layout columns: 客户ID
    // at (0, 2) puts its caption in column 4 and its value in column 5.
    const QList<std::tuple<QString, QString, int, int>> labels = {
        {u"订单批号"_s, u"lblProdNo"_s, 0, 0},   {u"订单日期"_s, u"lblOrderDate"_s, 0, 1},
        {u"客户ID"_s, u"lblCustNo"_s, 0, 2},     {u"产品编号"_s, u"lblItemNo"_s, 1, 0},
        {u"品名"_s, u"lblitemname"_s, 1, 1},     {u"规格"_s, u"lbltype"_s, 1, 2},
        {u"单位"_s, u"lblUnitName"_s, 2, 0},     {u"客户订单号"_s, u"lblCorderNo"_s, 2, 1},
        {u"成品净需求"_s, u"lblNeedQty"_s, 2, 2}};
    for (const auto &[caption, name, row, column] : labels) {
        fields->addWidget(new QLabel(caption, header), row, 2 * column);
        fields->addWidget(frame::valueLabel(name, header), row, 2 * column + 1);
    }
    fields->addWidget(new QLabel(u"计划采购成品量"_s, header), 3, 0);
    fields->addWidget(m_planned, 3, 1);
    fields->addWidget(new QLabel(u"处理方式"_s, header), 3, 2);
    fields->addWidget(m_deal, 3, 3);

    auto *right = new QWidget(this);
    auto *column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_bar);
    column->addWidget(header);
    column->addWidget(m_grid, 1);
    QSplitter *split = frame::besideTree(*m_tree, *right, 180, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
    resize(820, 520);

    using toolbar::BandBar;
    handle(m_bar, &BandBar::SaveClick, [this] { SaveClick(); });
    handle(m_bar, &BandBar::ExitClick, [this] { close(); });
    // A click beside the batches is a click on the chosen one.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *) { TreeviewClick(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { TreeviewClick(); });
    handle(m_grid, &qe::widgets::Grid::changed, [this](int col, int row) {
        if (col == StatusCol)
            FillDownStatus(row);
    });
    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*m_grid, col, row); });
}

// The status box is filled and reset before the first batch is selected, because showing a batch
// sets the box's index. A reset afterwards would wipe the status just shown.
void frmPMrpSpice::Form_Load()
{
    m_grid->setMaxRows(0);
    m_bar->setRightStr(u"00000000"_s);
    m_bar->setRight(Command::Save, u"1"_s);
    m_deal->addItems(Deals);
    // Qt selects the first entry when items are added to an empty combo box; -1 leaves it without
    // a choice.
    m_deal->setCurrentIndex(-1);
    LoadHandledBatches();
    // Nodes count from 1 and the first is the root, so node 2 is the first batch. With no batch
    // listed the root is selected, and the click that follows shows nothing.
    m_tree->selectNode(m_tree->nodeCount() < 2 ? m_tree->node(1) : m_tree->node(2));
    TreeviewClick();
}

// Rebuilds the tree from the root down. The earlier nodes and the selection are lost, so callers
// must select a node again afterwards.
void frmPMrpSpice::LoadHandledBatches()
{
    if (!m_tree->isEnabled())
        return;
    m_tree->removeAll();
    QTreeWidgetItem *root = m_tree->addNode(nullptr, Root);
    root->setExpanded(true);
    QList<core::clsPMrph> batches;
    planrules::clsBusPMrpi().QueryAllNullRecord(batches);
    for (const core::clsPMrph &b : batches)
        m_tree->addNode(root, batchText(b.ProdNo));
}

void frmPMrpSpice::TreeviewClick()
{
    // Kept means that a second click on the batch already shown does not read its plan again, so
    // statuses changed but not yet saved stay in the grid.
    showSelectedBatch(ShownAlready::Kept);
}

// The root and an empty selection are passed over, leaving the window as it is. The product fields
// are read on each call, even when setShownBatch finds the batch already shown.
void frmPMrpSpice::showSelectedBatch(ShownAlready shownAlready)
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (node && node->text(0) != Root) {
        setShownBatch(node->text(0), shownAlready);
        showBatchProduct(node->text(0));
    }
}

// The label is both the display and the memory of the shown batch. Reread gets past the
// comparison, which a save needs because the batch text has not changed while the stored values
// have.
void frmPMrpSpice::setShownBatch(const QString &batch, ShownAlready shownAlready)
{
    QLabel &shown = label(u"lblProdNo"_s);
    if (shown.text() == batch && shownAlready == ShownAlready::Kept)
        return;
    shown.setText(batch);
    showBatch(batch);
}

// Falls back to the root when the batch is no longer listed; showSelectedBatch then ignores that
// selection.
void frmPMrpSpice::selectBatch(const QString &batch)
{
    QTreeWidgetItem *node = m_tree->findText(batch);
    m_tree->selectNode(node ? node : m_tree->node(1));
}

// The order review, header figures and handled lines of the batch written into lblProdNo.
void frmPMrpSpice::showBatch(const QString &batch)
{
    if (batch.isEmpty())
        return;
    const double number = batch.toDouble();
    core::clsPOrderChk review;
    review.ProdNo = number;
    if (planrules::clsBusPOrderChk().QueryProdNoView(review) == 1) {
        const QString order = review.OrderNo == 0 ? QString() : batchText(review.OrderNo);
        label(u"lblCustNo"_s).setText(review.CustNo.trimmed());
        label(u"lblCorderNo"_s).setText(review.COrderNo.trimmed());
        // The date is cut from the first eight characters of the order number: 20240315001 gives
        // 2024-03-15. An order number of 0 became an empty text above and leaves the date empty.
        label(u"lblOrderDate"_s)
            .setText(order.isEmpty()
                         ? QString()
                         : order.left(4) + u"-"_s + order.mid(4, 2) + u"-"_s + order.mid(6, 2));
    } else {
        for (const char *name : {"lblCustNo", "lblCorderNo", "lblOrderDate"})
            label(QString::fromLatin1(name)).clear();
    }
    planrules::clsBusPMrph plans;
    planrules::clsBusPMrpi lines;
    core::clsPMrph plan;
    plan.ProdNo = number;
    if (plans.QueryPMrphStatus(plan) == 1) {
        // Codes 1 to 3 map to indexes 0 to 2, so a stored 2 selects 结案.
        if (plan.Status >= 1 && plan.Status <= 3)
            m_deal->setCurrentIndex(plan.Status - 1);
        label(u"lblNeedQty"_s).setText(qe::numberText(plan.NeedQty));
        m_planned->setText(qe::numberText(plan.PlanPurQty));
        QList<core::clsPMrpi> handled;
        // Emptied before the query, so a batch without handled lines does not keep the rows of the
        // batch shown before it.
        m_grid->setMaxRows(0);
        if (lines.QueryPMrpiStatus(handled, number) == 1) {
            m_grid->setMaxRows(int(handled.size()));
            for (int row = 1; row <= handled.size(); ++row) {
                const core::clsPMrpi &l = handled[row - 1];
                m_grid->setText(row, ItemCol, l.ItemNo);
                core::clsEItem item;
                item.ItemNo = l.ItemNo;
                // Name, specification and unit come from the item record, not from the plan line.
                // When the item is not found, the row still shows its number, quantity and status.
                if (lines.QueryEItemNo(item) == 1) {
                    m_grid->setText(row, NameCol, item.ItemName);
                    m_grid->setText(row, DescCol, item.ItemDesc);
                    m_grid->setText(row, UnitCol, item.Unit);
                }
                m_grid->setText(row, RequestCol, qe::numberText(l.RequestQty));
                m_grid->setText(row, StatusCol, l.Status == 2 ? u"结案"_s : u"取消"_s);
            }
        }
    } else {
        label(u"lblNeedQty"_s).setText(u"0"_s);
        m_planned->setText(u"0"_s);
    }
}

// Works in two steps: the batch gives the product number, which goes into lblItemNo, and the text
// of that label then gives the item to look up. With no product number the three descriptive
// labels are cleared.
void frmPMrpSpice::showBatchProduct(const QString &batch)
{
    if (batch.isEmpty())
        return;
    planrules::clsBusPMrph plans;
    planrules::clsBusPMrpi lines;
    core::clsPMrph product;
    product.ProdNo = batch.toDouble();
    if (plans.QueryProdNoRecord(product) == 1)
        label(u"lblItemNo"_s).setText(product.ItemNo.trimmed());
    core::clsEItem item;
    item.ItemNo = label(u"lblItemNo"_s).text();
    if (item.ItemNo.isEmpty()) {
        for (const char *name : {"lblitemname", "lbltype", "lblUnitName"})
            label(QString::fromLatin1(name)).clear();
    } else if (lines.QueryEItemNo(item) == 1) {
        label(u"lblitemname"_s).setText(item.ItemName);
        label(u"lbltype"_s).setText(item.ItemDesc);
        label(u"lblUnitName"_s).setText(item.Unit);
    }
}

// A status chosen in a row goes into the empty status cells below it.
void frmPMrpSpice::FillDownStatus(int row)
{
    // The last row has nothing below it to fill.
    if (m_grid->maxRows() < 2 || row >= m_grid->maxRows())
        return;
    const QString status = m_grid->text(row, StatusCol);
    // The loop runs to the end and does not stop at a filled cell. With rows 结案, empty, 取消, empty,
    // a choice in row 1 fills rows 2 and 4 and leaves row 3 alone.
    for (int below = row + 1; below <= m_grid->maxRows(); ++below)
        if (m_grid->text(below, StatusCol).isEmpty())
            m_grid->setText(below, StatusCol, status);
}

void frmPMrpSpice::SaveClick()
{
    const QString batch = label(u"lblProdNo"_s).text();
    if (batch.isEmpty())
        return;
    // The check covers the whole grid before anything is written. A grid without rows passes, and
    // then only the batch's own status is saved.
    for (int row = 1; row <= m_grid->maxRows(); ++row)
        if (m_grid->text(row, StatusCol).isEmpty()) {
            say(u"表格中状态不能为空，请选择"_s);
            return;
        }
    // The batch's status and its lines' statuses are written together.
    const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        planrules::clsBusPMrpi lines;
        core::clsPMrph plan;
        plan.ProdNo = frame::numericValue(batch);
        plan.Status = statusCode(m_deal->currentText());
        // The batch goes first; if its update fails, no line is attempted. Any failure returns 0,
        // and the test of saved below then leaves the tree and the entries on screen untouched.
        if (lines.UpdatePMrphStatus(plan) != 1)
            return 0;
        for (int row = 1; row <= m_grid->maxRows(); ++row) {
            core::clsPMrpi line;
            line.ProdNo = plan.ProdNo;
            // Batch number and item number together name the line to update; only the status comes
            // from the user.
            line.ItemNo = m_grid->text(row, ItemCol);
            line.Status = statusCode(m_grid->text(row, StatusCol));
            if (lines.UpdatePMrpiStatus(line) != 1)
                return 0;
        }
        return 1;
    });
    if (saved != 1)
        return;
    LoadHandledBatches();
    m_tree->setFocus();
    // The root counts as a node, so more than one means at least one batch is still listed.
    if (m_tree->nodeCount() > 1) {
        selectBatch(batch);
    } else {
        // With no batch left, the window is emptied. Clearing lblProdNo matters beyond the
        // display: SaveClick does nothing while it is empty.
        m_grid->setMaxRows(0);
        // The emptied product takes its name, specification and unit with it.
        for (const char *name : {"lblProdNo", "lblItemNo", "lblitemname", "lbltype", "lblUnitName",
                                 "lblOrderDate", "lblCorderNo", "lblCustNo", "lblNeedQty"})
            label(QString::fromLatin1(name)).clear();
        m_planned->clear();
        m_deal->setCurrentIndex(-1);
    }
    // The saved batch, still listed, is shown again as it is now stored.
    showSelectedBatch(ShownAlready::Reread);
}

} // namespace planapp
