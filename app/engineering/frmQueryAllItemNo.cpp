/*
 * Searches items by type, number, name and specification, and passes one or several item numbers
 * to the target cell. A change in a text box, a choice of type or the search button runs the same
 * search, which joins the caller's condition in ItemChk with the filters on the screen. The check
 * box for several results puts a tick column before the item columns and so moves them one to the
 * right. Writing rows and picking a single one both take their column from itemNoCol, so the check
 * box and the grid's columns must change together.
 */
#include "frmQueryAllItemNo.h"

#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

#include <QCheckBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace engapp {

using engstore::EItemFilter;
using qe::widgets::Grid;
using qe::widgets::GridCellType;
using qe::widgets::GridColumn;

namespace {

using frame::listColumn;

// Both the entry shown in the type box and the text QueryItems compares with, so the two cannot
// drift apart.
const QString allTypes = QStringLiteral("所有类型");
// Must equal the number of columns in itemListColumns and of texts given to writeItemRow, since
// the loops below run to this count.
const int itemColumns = 5;

const QList<GridColumn> &itemListColumns()
{
    static const QList<GridColumn> columns = {
        listColumn("物料编号", 16), listColumn("物料类型", 8), listColumn("品名", 20),
        listColumn("规格", 30), listColumn("单位", 6)};
    return columns;
}

// A ticked cell reads as the text "1", which is what tickedRows looks for.
GridColumn tickColumn()
{
    GridColumn c;
    c.header = QStringLiteral("选择");
    c.width = 4;
    c.format.type = GridCellType::CheckBox;
    c.format.alignment = Qt::AlignCenter;
    return c;
}

} // namespace

frmQueryAllItemNo::frmQueryAllItemNo(QWidget *parent)
    : ItemPicker(windowName, QStringLiteral("查询—物料编号"),
                   QStringLiteral("gridItem"), itemListColumns(),
                   {.wheelSteps = true, .greyRows = true}, parent),
      cboItem(new QComboBox),
      txtItemNo(new QLineEdit),
      txtItemName(new QLineEdit),
      txtItemdesc(new QLineEdit),
      cmdQueryBCust(new QToolButton),
      chkSelMulStatus(new QCheckBox(QStringLiteral("返回多行结果"))),
      cmdnew(new QPushButton(QStringLiteral("新增"))),
      cmdok(new QPushButton(QStringLiteral("确定（&O）"))),
      cmdCancel(new QPushButton(QStringLiteral("取消（&E）")))
{
    const std::pair<QWidget *, const char *> names[] = {
        {cboItem, "cboItem"},         {txtItemNo, "txtItemNo"},
        {txtItemName, "txtItemName"}, {txtItemdesc, "txtItemdesc"},
        {cmdQueryBCust, "cmdQueryBCust"}, {chkSelMulStatus, "chkSelMulStatus"},
        {cmdnew, "cmdnew"},           {cmdok, "cmdok"},
        {cmdCancel, "cmdCancel"}};
    for (auto [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    cmdQueryBCust->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdQueryBCust->setToolTip(QStringLiteral("开始查找"));

    auto *filters = new QGridLayout;
    auto *label1 = new QLabel(QStringLiteral("类别"));
    label1->setObjectName(QStringLiteral("Label1"));
    filters->addWidget(label1, 0, 0);
    filters->addWidget(cboItem, 0, 1);
    filters->addWidget(new QLabel(QStringLiteral("物料编号")), 0, 2);
    filters->addWidget(txtItemNo, 0, 3);
    filters->addWidget(cmdQueryBCust, 0, 4);
    filters->addWidget(chkSelMulStatus, 0, 5);
    filters->addWidget(new QLabel(QStringLiteral("品名")), 1, 0);
    filters->addWidget(txtItemName, 1, 1);
    filters->addWidget(new QLabel(QStringLiteral("规格")), 1, 2);
    filters->addWidget(txtItemdesc, 1, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdnew);
    buttons->addStretch();
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdCancel);
    auto *tabs = new QTabWidget;
    tabs->addTab(&list(), QStringLiteral("查询结果"));
    // The filter and button controls were made without a parent. Adding their layouts to the
    // window's own layout makes the window their parent, which then deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
    resize(720, 480);

    // textChanged comes with every keystroke, so the list follows the typing.
    for (QLineEdit *box : {txtItemNo, txtItemName, txtItemdesc})
        handle(box, &QLineEdit::textChanged, [this](const QString &) { QueryItems(); });
    // activated comes only from a choice by the user, so filling the box in FillTypeList starts no
    // search.
    handle(cboItem, &QComboBox::activated, [this](int) { QueryItems(); });
    handle(cmdQueryBCust, &QToolButton::clicked, [this](bool) { QueryItems(); });
    handle(chkSelMulStatus, &QCheckBox::clicked, [this](bool) { chkSelMulStatus_Click(); });
    handle(cmdok, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(cmdCancel, &QPushButton::clicked, [this](bool) { cancel(); });
    handle(cmdnew, &QPushButton::clicked, [this](bool) { cmdnew_Click(); });
    setTabOrder(cboItem, txtItemNo);
    setTabOrder(txtItemNo, txtItemName);
    setTabOrder(txtItemName, txtItemdesc);
    setTabOrder(txtItemdesc, cmdQueryBCust);
    qe::widgets::EnterMovesFocus::install({cboItem, txtItemNo, txtItemName, txtItemdesc});
}

void frmQueryAllItemNo::Form_Load()
{
    FillTypeList();
}

void frmQueryAllItemNo::FillTypeList()
{
    cboItem->clear();
    cboItem->addItems({allTypes, QStringLiteral("材料"), QStringLiteral("半成品"),
                       QStringLiteral("成品")});
    // Adding entries to an empty box selects the first one. Taking the selection away again leaves
    // the current text empty, and QueryItems does nothing until a type is chosen.
    cboItem->setCurrentIndex(-1);
}

void frmQueryAllItemNo::getSpreadName(Grid &grid, int row, int col)
{
    // The comparison with Tag is made now and its result kept in the target, so a later change of
    // Tag has no effect on it.
    setTarget(frame::GridCellTarget{&grid, row, col, Tag == QStringLiteral("frmBOrder")});
}

void frmQueryAllItemNo::offerItems(Offer offer)
{
    // Replaces the whole filter, dropping whatever condition ItemChk held before.
    // Offer::SalesItems, for example, sets salesItems and leaves the purchase and stock flags
    // false.
    ItemChk = EItemFilter{.purchaseItems = offer == Offer::PurchaseItems,
                          .salesItems = offer == Offer::SalesItems,
                          .stockItems = offer == Offer::StockItems};
}

int frmQueryAllItemNo::itemNoCol() const
{
    // Goes by the check box and not by the grid. While chkSelMulStatus_Click runs, the box has
    // already changed and the grid has not, so this gives the column of the layout to come.
    return chkSelMulStatus->isChecked() ? 2 : 1;
}

void frmQueryAllItemNo::QueryItems()
{
    // Returns before the list is emptied, so rows already shown stay when no type is chosen.
    const QString type = cboItem->currentText();
    if (type.isEmpty())
        return;
    list().setMaxRows(0);
    // Works on a copy, so the conditions of one search do not pile up in ItemChk for the next.
    EItemFilter filter = ItemChk;
    if (type == allTypes)
        filter.typeSet = true;
    else
        filter.texts.append({EItemFilter::Field::Type, EItemFilter::Match::Equals, type});
    using Field = EItemFilter::Field;
    for (const auto &[field, text] : filterTexts<Field>({{txtItemNo, Field::ItemNo},
                                                          {txtItemName, Field::ItemName},
                                                          {txtItemdesc, Field::ItemDesc}}))
        filter.texts.append({field, EItemFilter::Match::Contains, text});

    QList<core::clsEItem> items;
    // Kept beside the items because an empty list alone cannot tell "nothing found" from a failed
    // search.
    const qint16 found = engrules::clsBusEItem().QueryBy(filter, items);
    // After a database error the rows read so far stay, and no "not found" follows.
    fillList(
        int(items.size()),
        [&](int row) {
            const core::clsEItem &item = items[row - 1];
            writeItemRow(row, {item.ItemNo, item.F_Type, item.ItemName, item.ItemDesc, item.Unit});
        },
        itemNoCol(), found == 0);
}

void frmQueryAllItemNo::writeItemRow(int row, const QStringList &texts)
{
    // With tick boxes the five texts go to columns 2 to 6 and column 1 is not touched; without
    // them they go to columns 1 to 5. The texts are read unchecked, so the list must hold at least
    // itemColumns entries.
    for (int i = 0; i < itemColumns; ++i)
        list().setText(row, itemNoCol() + i, texts[i]);
}

void frmQueryAllItemNo::setColumns(bool tickBoxes)
{
    // The item columns keep the headers and widths they stand with (a saved layout's), the
    // tick boxes coming before them or going.
    Grid &grid = list();
    // Describes the layout before the change: when tick boxes are about to come, the items still
    // start in column 1. Call this only when the layout really changes, as a second call with the
    // same value would read the wrong columns.
    const int firstItemCol = tickBoxes ? 1 : 2;
    QList<GridColumn> columns;
    for (int i = 0; i < itemColumns; ++i)
        columns << grid.column(firstItemCol + i);
    if (tickBoxes)
        columns.prepend(tickColumn());
    // The columns were copied first because going from six to five removes the last one, which
    // still held an item column.
    grid.setMaxCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c)
        grid.setColumn(c + 1, columns[c]);
}

void frmQueryAllItemNo::chkSelMulStatus_Click()
{
    Grid &grid = list();
    const bool ticked = chkSelMulStatus->isChecked();
    // The item texts as they stood before the switch, to be written back beside or without
    // the tick boxes.
    const int from = ticked ? 1 : 2;
    // Only the item texts are kept. Switching the tick boxes off reads from column 2, so the ticks
    // are dropped.
    QList<QStringList> rows;
    for (int row = 1; row <= grid.maxRows(); ++row) {
        QStringList texts;
        for (int i = 0; i < itemColumns; ++i)
            texts << grid.text(row, from + i);
        rows << texts;
    }
    // The rows go before the columns are rearranged, so no old text stands under a shifted header.
    grid.setMaxRows(0);
    setColumns(ticked);
    grid.setOperationMode(ticked ? Grid::OperationMode::Normal
                                 : Grid::OperationMode::ExtendedSelection);
    // The last argument is false because writing back an empty list is not a search that found
    // nothing.
    fillList(int(rows.size()), [&](int row) { writeItemRow(row, rows[row - 1]); }, itemNoCol(),
             false);
}

frame::Pick frmQueryAllItemNo::chosenRow() const
{
    const Grid &grid = list();
    // Exactly one row must be selected. With none or several selected the pick is empty, even if a
    // row is active.
    if (selectedRowCount() != 1 || grid.activeRow() < 1)
        return {};
    return {{{grid.text(grid.activeRow(), itemNoCol())}}};
}

frame::Pick frmQueryAllItemNo::tickedRows() const
{
    // Reads fixed columns, tick in 1 and number in 2, so it fits only the layout with tick boxes.
    // With no row ticked the pick holds no rows.
    const Grid &grid = list();
    frame::Pick pick{{}, true};
    for (int row = 1; row <= grid.maxRows(); ++row)
        if (grid.text(row, 1) == QStringLiteral("1"))
            pick.rows.append({grid.text(row, 2)});
    return pick;
}

void frmQueryAllItemNo::cmdok_Click()
{
    // With a single row in the list, ticking is not needed: the selected row is taken although the
    // tick boxes stand there.
    if (chkSelMulStatus->isChecked() && list().maxRows() >= 2)
        choose(tickedRows());
    else
        choose(chosenRow());
}

void frmQueryAllItemNo::cmdnew_Click()
{
    openMasterWindow(QStringLiteral("Eap002"), QStringLiteral("frmEItem"));
}

} // namespace engapp
