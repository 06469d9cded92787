#include "frmWStockQty.h"

#include "LowStockList.h"
#include "StockLookups.h"
#include "frmWStockStatus.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/Checks.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar2.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/warehouse/clsBusWStockQtyh.h"
#include "rules/warehouse/clsBusWStockQtyi.h"
#include "rules/warehouse/clsBusWStockQtys.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::numericValue;
using toolbar::Command;

namespace {

const QString Category = u"仓库物料信息分类"_s;
const QStringList Types = {u"材料"_s, u"成品"_s, u"半成品"_s};

const std::pair<const char *, const char *> HeaderFields[] = {
    {"txtItemNo", "物料编号"},       {"txtItemName", "品名"},       {"txtItemdesc", "规格"},
    {"txtUnit", "单位"},            {"txtChildType", "子类型"},    {"txtSafeQty", "安全存量"},
    {"txtNoPoStockQty", "非批号库存量"}, {"txtPoStockQty", "批号库存量"}, {"txtTotalCount", "库存量"}};

QString figure(double value)
{
    return qe::numberText(value);
}

qe::widgets::Grid *gridOf(QWidget *parent, const char *name,
                          std::initializer_list<std::pair<const char *, double>> columns)
{
    auto *grid = new qe::widgets::Grid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setMaxCols(int(columns.size()));
    int col = 0;
    for (const auto &[header, width] : columns)
        grid->setColumn(++col, frame::listColumn(header, width));
    grid->setMaxRows(0);
    grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    return grid;
}

} // namespace

frmWStockQty::frmWStockQty(QWidget *parent)
    : FunctionWindow({.formName = u"frmWStockQty"_s,
                      .caption = u"仓库—仓库库存表"_s,
                      .logCode = u"Wap012"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .wheelToArrowKeys = true,
                      .rightsFormExact = true},
                     parent),
      m_tree(new qe::widgets::NodeTree(this)), m_bar(new toolbar::BandBar2(this)),
      m_tabs(new QTabWidget)
{
    m_tree->setObjectName(u"tvwWStockQtyh"_s);
    m_tree->setFocusColours(true);
    m_tree->setMinimumWidth(180);
    m_bar->setObjectName(u"tbarWStockQtyh"_s);
    m_tabs->setObjectName(u"stabWStockQtyh"_s);
    m_places = gridOf(this, "grdWPlaceInfro",
                      {{"储位ID", 10}, {"储位名称", 16}, {"库存数量", 12}, {"最后进料日", 12}});
    m_batches = gridOf(this, "grdNoPoInfro", {{"订单批号", 14}, {"批号冲低数量", 14}});
    m_low = new qe::widgets::Grid(this);
    m_low->setObjectName(u"grdItemLowWarn"_s);
    designLowStockGrid(*m_low);
    // The batch earmarks are typed while editing.
    for (int col : {1, 2}) {
        qe::widgets::GridColumn column = m_batches->column(col);
        column.locked = false;
        m_batches->setColumn(col, column);
    }

    auto *fields = new QGridLayout;
    int i = 0;
    for (const auto &[name, label] : HeaderFields) {
        auto *box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(name));
        box->setReadOnly(true);
        if (i >= 5)
            box->setAlignment(Qt::AlignRight);
        fields->addWidget(new QLabel(QString::fromUtf8(label)), i / 3, (i % 3) * 2);
        fields->addWidget(box, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    // The two prints, each after its report right, on a panel over the window.
    m_printPanel = makePrintPanel(
        {{u"Command1"_s, u"仓库库存"_s, u"FrmQueryWStockQty"_s, u"Wrp004"_s},
         {u"Command2"_s, u"低于安全库存物料"_s, u"FrmQueryWItemLowWarn"_s, u"Wrp016"_s}});

    // The low-stock list lies over the place grid, in the same place, while it is shown.
    auto *placePage = new QWidget;
    auto *placeLayout = new QGridLayout(placePage);
    placeLayout->addWidget(m_places, 0, 0);
    placeLayout->addWidget(m_low, 0, 0);
    m_low->raise();
    m_tabs->addTab(placePage, u"储位库存分布"_s);
    auto *batchPage = new QWidget;
    (new QVBoxLayout(batchPage))->addWidget(m_batches, 1);
    m_tabs->addTab(batchPage, u"非批号转批号分布"_s);

    auto *heading = new QPushButton(u"仓库库存表"_s);
    heading->setObjectName(u"cmdMain"_s);
    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(m_tree, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_bar);
    right->addLayout(fields);
    right->addWidget(m_tabs, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    resize(1100, 600);

    using toolbar::BandBar;
    // A click beside the items shows the chosen one again; its errors show as every
    // handler's of the window do.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick, [this](QTreeWidgetItem *) { showChosenNode(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { showChosenNode(); });
    handle(m_bar, &BandBar::UpdateClick, [this] { UpdateClick(); });
    handle(m_bar, &BandBar::SaveClick, [this] { SaveClick(); });
    handle(m_bar, &BandBar::NullClick, [this] { NullClick(); });
    handle(m_bar, &BandBar::QureyClick, [this] { QureyClick(); });
    handle(m_bar, &BandBar::PrintClick, [this] { togglePrintPanel(*m_printPanel, *m_bar); });
    handle(m_bar, &BandBar::ExitClick, [this] { close(); });
    handle(m_batches, &qe::widgets::Grid::changed, [this](int col, int row) { batchChange(col, row); });
    for (qe::widgets::Grid *grid : {m_places, m_batches})
        handle(grid, &qe::widgets::Grid::cellDoubleClicked, [grid](int col, int row) {
            shell::frmAEditGrid::editHeader(*grid, col, row, shell::ReportKind);
        });
    // The free stock is checked whenever it is left, also while browsing, where a figure
    // above the stock is refused only to a user who may correct it.
    frame::onLostFocus(*findChild<QLineEdit *>(u"txtNoPoStockQty"_s),
                       [this] { freeStockLeft(); });
    // Enter in the free stock moves on, which checks the figure as the focus leaves.
    qe::widgets::EnterMovesFocus::install({findChild<QLineEdit *>(u"txtNoPoStockQty"_s)});
}

QString frmWStockQty::fieldText(const char *name) const
{
    return findChild<QLineEdit *>(QString::fromLatin1(name))->text();
}

void frmWStockQty::setFieldText(const char *name, const QString &text)
{
    findChild<QLineEdit *>(QString::fromLatin1(name))->setText(text);
}

void frmWStockQty::Form_Load()
{
    m_rights = readRightsRow();
    setBrowseToolbar();
    loadItemTree();
    // The first item of the tree is shown and the type node 材料 it opened is folded again;
    // then the low-stock branch stands selected.
    for (int n = 1; n <= m_tree->nodeCount(); ++n) {
        QTreeWidgetItem *node = m_tree->node(n);
        if (node->text(0) == Category || node->text(0) == AllLowItems || Types.contains(node->text(0)))
            continue;
        m_tree->selectNode(node);
        ShowItem(node->text(0));
        m_tree->node(3)->setExpanded(false);
        break;
    }
    if (QTreeWidgetItem *low = m_tree->node(2))
        m_tree->selectNode(low);
    m_low->hide();
    // The figures shown are those read before the repair.
    stockrules::clsBusWStockQtyh().RepairTotals();
}

void frmWStockQty::loadItemTree()
{
    m_tree->removeAll();
    QTreeWidgetItem *category = m_tree->addNode(nullptr, Category);
    QTreeWidgetItem *low = m_tree->addNode(nullptr, AllLowItems);
    engrules::clsBusEItem items;
    for (const QString &type : Types) {
        QTreeWidgetItem *typeNode = m_tree->addNode(category, type);
        QStringList numbers{QString()};
        items.QueryAllItemNo(numbers, type);
        for (qsizetype k = 1; k < numbers.size(); ++k)
            m_tree->addNode(typeNode, numbers[k]);
    }
    for (const QString &type : Types)
        m_tree->addNode(low, type);
    category->setExpanded(false);
    low->setExpanded(true);
    m_tree->selectNode(low);
}

void frmWStockQty::TreeviewClick()
{
    trapped([this] { showChosenNode(); }, captionedStop());
}

void frmWStockQty::showChosenNode()
{
    const QTreeWidgetItem *node = m_tree->currentItem();
    if (!node)
        return;
    const QString text = node->text(0);
    const QString parent = node->parent() ? node->parent()->text(0) : QString();
    const bool category = text == Category || (parent == Category && Types.contains(text));
    const bool low = text == AllLowItems || (parent == AllLowItems && Types.contains(text));
    m_low->setVisible(low);
    if (low)
        FillItemLowWarn(text);
    else if (!category)
        ShowItem(text);
}

void frmWStockQty::ShowItem(const QString &itemNo)
{
    m_tabs->setCurrentIndex(0);
    const std::optional<core::clsEItem> item = engapp::findItem(itemNo);
    setFieldText("txtItemNo", item ? item->ItemNo : QString());
    setFieldText("txtItemName", item ? item->ItemName : QString());
    setFieldText("txtItemdesc", item ? item->ItemDesc : QString());
    setFieldText("txtUnit", item ? item->Unit : QString());
    setFieldText("txtChildType", item ? item->ChildType : QString());
    core::clsWStockQtyh totals;
    stockrules::clsBusWStockQtyh().QueryAll(totals, fieldText("txtItemNo"));
    setFieldText("txtNoPoStockQty", figure(totals.NoPoStockQty));
    setFieldText("txtSafeQty", figure(totals.SafeQty));
    FillGrdi(fieldText("txtItemNo"));
    FillGrds(fieldText("txtItemNo"));
}

void frmWStockQty::FillGrdi(const QString &itemNo)
{
    QList<core::clsWStockQtyi> rows;
    m_places->setMaxRows(0);
    stockrules::clsBusWStockQtyi().GetAllRecordByItemNo(rows, itemNo);
    m_places->setMaxRows(int(rows.size()));
    double total = 0;
    for (int row = 1; row <= rows.size(); ++row) {
        const core::clsWStockQtyi &r = rows[row - 1];
        m_places->setText(row, 1, r.PlaceID);
        m_places->setText(row, 2, placeNameOf(r.PlaceID));
        m_places->setText(row, 3, figure(r.StockQty));
        m_places->setText(row, 4, r.LastDay.toText());
        total += numericValue(m_places->text(row, 3));
    }
    setFieldText("txtTotalCount", figure(total));
    setFieldText("txtPoStockQty", figure(total - numericValue(fieldText("txtNoPoStockQty"))));
    // The item's places are filled right after its figures are shown, by the tree and by the
    // stock status finder alike: the free stock shown now is the one a save leaves alone.
    m_shownFreeStock = fieldText("txtNoPoStockQty");
}

void frmWStockQty::FillGrds(const QString &itemNo)
{
    QList<core::clsWStockQtys> rows;
    m_batches->setMaxRows(0);
    m_changedBatchRows.clear();
    stockrules::clsBusWStockQtys().GetAllRecordByItemNo(rows, itemNo);
    m_batches->setMaxRows(int(rows.size()));
    for (int row = 1; row <= rows.size(); ++row) {
        m_batches->setText(row, 1, QString::number(rows[row - 1].ProdNo, 'f', 0));
        m_batches->setText(row, 2, figure(rows[row - 1].ReduceQty));
    }
}

void frmWStockQty::FillItemLowWarn(const QString &itemType)
{
    fillLowStockGrid(*m_low, itemType, true);
}

void frmWStockQty::setBrowseToolbar()
{
    const auto flag = [](qint16 right) { return right == 1 ? u"1"_s : u"0"_s; };
    m_bar->setRight(Command::Query, flag(m_rights.QueryRight));
    m_bar->setRight(Command::Print, flag(m_rights.PrintRight));
    m_bar->setRight(Command::Update, flag(m_rights.ModifyRight));
    for (Command off : {Command::Add, Command::Delete, Command::Save, Command::Null})
        m_bar->setRight(off, u"0"_s);
}

void frmWStockQty::setEditing(bool editing)
{
    m_tree->setEnabled(!editing);
    auto *free = findChild<QLineEdit *>(u"txtNoPoStockQty"_s);
    free->setReadOnly(!editing);
    m_batches->setOperationMode(editing ? qe::widgets::Grid::OperationMode::Normal
                                        : qe::widgets::Grid::OperationMode::ExtendedSelection);
    // The change marks are cleared only on the way back to browsing: entries a refused save
    // left in place are written by the next save.
    if (editing)
        free->setFocus();
    else
        m_headerChanged = m_batchesChanged = false;
}

void frmWStockQty::UpdateClick()
{
    for (Command off : {Command::Update, Command::Query, Command::Print})
        m_bar->setRight(off, u"0"_s);
    m_bar->setRight(Command::Save, u"1"_s);
    m_bar->setRight(Command::Null, u"1"_s);
    setEditing(true);
}

void frmWStockQty::freeStockLeft()
{
    auto *free = findChild<QLineEdit *>(u"txtNoPoStockQty"_s);
    // An emptied field is an entry of its own; blanks alone read as no number.
    if (free->text().isEmpty()) {
        m_headerChanged = true;
        return;
    }
    const QString text = free->text().trimmed();
    const double value = numericValue(text);
    const double total = numericValue(fieldText("txtTotalCount"));
    QString refusal;
    if (!frame::isNumeric(text))
        refusal = u"非批号库存量应为数字型"_s;
    else if (value < 0)
        refusal = u"非批号库存量不能为负数，请重新输入"_s;
    else if (value > total && m_rights.ModifyRight == 1)
        refusal = u"非批号库存量不能 > 库存量"_s;
    if (!refusal.isEmpty()) {
        say(refusal);
        free->clear();
        free->setFocus();
        m_headerChanged = false;
        return;
    }
    setFieldText("txtPoStockQty", figure(total - value));
    m_headerChanged = true;
}

void frmWStockQty::batchChange(int col, int row)
{
    // Only an empty cell is taken without a figure: blanks alone are no number.
    const QString text = m_batches->text(row, col);
    const QString refusal = col != 2 || text.isEmpty() ? QString()
                            : !frame::isNumeric(text)  ? u"库存数量应为数值型，请重新输入"_s
                            : numericValue(text) < 0   ? u"库存数量不能为负数，请重新输入"_s
                                                       : QString();
    // A refused earmark is emptied: its row no longer shows what is stored, and the next
    // save that writes the batch rows stores it as 0.
    m_changedBatchRows.insert(row);
    if (refusal.isEmpty()) {
        m_batchesChanged = true;
        return;
    }
    say(refusal);
    m_batchesChanged = false;
    // Emptied, and the cursor stays on it, also when Enter or Tab ended the entry.
    frame::refuseCell(*m_batches, row, col);
}

void frmWStockQty::SaveClick()
{
    setBrowseToolbar();
    if (save() == 1)
        setEditing(false);
}

qint16 frmWStockQty::save()
{
    const QString item = fieldText("txtItemNo").trimmed();
    // A free stock left as shown and a batch row not typed into are not written back: the
    // stored figures stay as other documents booked them since the item was shown.
    const QString free = fieldText("txtNoPoStockQty");
    const bool writesFree = m_headerChanged && free != m_shownFreeStock;
    const QSet<int> rows = m_batchesChanged ? m_changedBatchRows : QSet<int>();
    // The changed free stock and batch earmarks, or none of them.
    const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (writesFree) {
            core::clsWStockQtyh totals;
            totals.ItemNo = item;
            totals.NoPoStockQty = numericValue(free.trimmed());
            if (stockrules::clsBusWStockQtyh().UpdateRecordByItemNo(totals) != 1)
                return 0;
        }
        for (int row = 1; row <= m_batches->maxRows(); ++row)
            if (rows.contains(row)) {
                core::clsWStockQtys earmark;
                earmark.ItemNo = item;
                earmark.ProdNo = numericValue(m_batches->text(row, 1).trimmed());
                earmark.ReduceQty = numericValue(m_batches->text(row, 2).trimmed());
                if (stockrules::clsBusWStockQtys().UpdateRecord(earmark) != 0)
                    return 0;
            }
        return 1;
    });
    // What was stored is what the window now shows as stored.
    if (saved == 1) {
        if (writesFree)
            m_shownFreeStock = free;
        m_changedBatchRows -= rows;
    }
    return saved;
}

void frmWStockQty::NullClick()
{
    setBrowseToolbar();
    ShowItem(fieldText("txtItemNo"));
    setEditing(false);
}

void frmWStockQty::QureyClick()
{
    m_low->hide();
    shell::WindowRegistry::instance().open<frmWStockStatus>(
        u"frmWStockStatus"_s, [](frmWStockStatus &finder) { finder.addTypes(Types); });
}

} // namespace stockapp
