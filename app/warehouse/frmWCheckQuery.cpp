/*
 * Lets the user load items by type and number range, tick them and hand the ticked ones to another
 * window's line grid. pickInto opens the picker and gives it the target grid and the column
 * mapping before any choice is made. A query refills the list with every tick off, so ticks don't
 * survive a new query. On OK the ticked rows become a Pick keyed by the caller's column numbers,
 * and the base window's choose takes it from there.
 */
#include "frmWCheckQuery.h"

#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "rules/warehouse/StocktakingRules.h"

#include "app/frame/PickerWindow.h"
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

// These numbers must follow the order of the listColumn entries in the constructor, counted from
// 1: the tick is 1, the item number 2, the unit 6. The loop that unlocks the cells also needs them
// to run without gaps from TickCol to UnitCol.
enum { TickCol = 1, NumberCol, TypeCol, NameCol, DescCol, UnitCol };

} // namespace

frmWCheckQuery::frmWCheckQuery(QWidget *parent)
    : PickerWindow(u"frmWCheckQuery"_s, u"查询—物料"_s, u"gridItem"_s,
                   {listColumn(" ", 4), listColumn("物料编号", 14), listColumn("物料类型", 9),
                    listColumn("品名", 16), listColumn("规格", 16), listColumn("单位", 6)},
                   {.rowDoubleClick = frame::RowDoubleClick::Nothing,
                    .firstGreyRow = 2,
                    .greyRows = true},
                   parent),
      cboItem(new QComboBox), txtStart(new QLineEdit), txtEnd(new QLineEdit),
      cmdCancelAll(new QPushButton(u"全选"_s))
{
    cboItem->setObjectName(u"cboItem"_s);
    txtStart->setObjectName(u"txtStart"_s);
    txtEnd->setObjectName(u"txtEnd"_s);
    cmdCancelAll->setObjectName(u"cmdCancelAll"_s);
    // The list button shows a picture only.
    auto *query = new QPushButton;
    query->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    query->setObjectName(u"cmdQueryBCust"_s);
    auto *ok = new QPushButton(u"确定"_s);
    ok->setObjectName(u"cmdOk"_s);
    auto *cancel = new QPushButton(u"取消"_s);
    cancel->setObjectName(u"cmdCancel"_s);
    // The column is a local value, so the check box type reaches the grid through setColumn below.
    qe::widgets::GridColumn tick = list().column(TickCol);
    tick.format.type = qe::widgets::GridCellType::CheckBox;
    list().setColumn(TickCol, tick);
    // Every cell takes a click or typing: the ticks go on and off, and a ticked row's texts are
    // taken as they stand.
    for (int col = TickCol; col <= UnitCol; ++col)
        list().setColumnLocked(col, false);
    list().setOperationMode(qe::widgets::Grid::OperationMode::Normal);

    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(u"类别"_s));
    filters->addWidget(cboItem);
    filters->addWidget(new QLabel(u"从物料编号"_s));
    filters->addWidget(txtStart);
    filters->addWidget(new QLabel(u"至"_s));
    filters->addWidget(txtEnd);
    filters->addWidget(query);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdCancelAll);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    // The list stands on the one tab of its tab control.
    auto *tabs = new QTabWidget;
    tabs->setObjectName(u"SSTab1"_s);
    tabs->addTab(&list(), QString());
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);
    resize(720, 460);
    qe::widgets::EnterMovesFocus::install({cboItem, txtStart, txtEnd});

    handle(query, &QPushButton::clicked, [this](bool) { cmdQueryBCust_Click(); });
    // activated fires on the user's choice, also when the same entry is chosen again, but not when
    // code sets the index, so Form_Load starts no query.
    handle(cboItem, &QComboBox::activated, [this](int) { cmdQueryBCust_Click(); });
    handle(cmdCancelAll, &QPushButton::clicked, [this](bool) { cmdCancelAll_Click(); });
    handle(ok, &QPushButton::clicked, [this](bool) { cmdOk_Click(); });
    // The local button named cancel hides the method of that name, so the call needs this->.
    handle(cancel, &QPushButton::clicked, [this](bool) { this->cancel(); });
}

void frmWCheckQuery::pickInto(QWidget &caller, qe::widgets::Grid &lines, LineColumns columns,
                              std::function<void(int)> lineAdded)
{
    // The set-up lambda refers to this function's parameters and moves lineAdded out, so it has to
    // run before pickInto returns and can hand lineAdded over just once.
    frame::openPicker<frmWCheckQuery>(caller, u"frmWCheckQuery"_s, [&](frmWCheckQuery &picker) {
        picker.m_columns = columns;
        // An item is present only where a row holds its number exactly, letter case counted.
        picker.setTarget(frame::LineGridTarget{&lines, {columns.number}, std::move(lineAdded),
                                               columns.emptyLastRowGivesWay});
    });
}

void frmWCheckQuery::Form_Load()
{
    cboItem->addItems({u"所有类型"_s, u"材料"_s, u"半成品"_s, u"成品"_s});
    // Adding entries to an empty combo box selects the first one; -1 takes that back, so a query
    // does nothing until a type is chosen.
    cboItem->setCurrentIndex(-1);
    list().setMaxRows(0);
}

void frmWCheckQuery::cmdQueryBCust_Click()
{
    // Emptied before the checks, so a missing type or a result other than 1 leaves an empty list,
    // not the rows of the previous query.
    list().setMaxRows(0);
    if (cboItem->currentText().isEmpty())
        return;
    QString type = cboItem->currentText().trimmed();
    QString start = txtStart->text().trimmed();
    QString end = txtEnd->text().trimmed();
    QList<core::clsEItem> items;
    if (stockrules::clsBusWChecki().QueryBetweenEItemNo(items, type, start, end) != 1)
        return;
    fillList(
        int(items.size()),
        [&](int row) {
            // Grid rows count from 1 and the items from 0: row 1 shows items[0].
            const core::clsEItem &item = items[row - 1];
            list().setText(row, TickCol, u"0"_s);
            list().setText(row, NumberCol, item.ItemNo);
            list().setText(row, TypeCol, item.F_Type);
            list().setText(row, NameCol, item.ItemName);
            list().setText(row, DescCol, item.ItemDesc);
            list().setText(row, UnitCol, item.Unit);
        },
        TickCol, false);
}

void frmWCheckQuery::cmdCancelAll_Click()
{
    // The button's caption is the state: under 全选 a click writes "1" in every row and the caption
    // turns to 取消全选; the next click writes "0" and turns it back.
    const bool tickAll = cmdCancelAll->text() == u"全选"_s;
    for (int row = 1; row <= list().maxRows(); ++row)
        list().setText(row, TickCol, tickAll ? u"1"_s : u"0"_s);
    cmdCancelAll->setText(tickAll ? u"取消全选"_s : u"全选"_s);
}

void frmWCheckQuery::cmdOk_Click()
{
    frame::Pick pick;
    pick.ticked = true;
    for (int row = 1; row <= list().maxRows(); ++row) {
        if (list().text(row, TickCol) != u"1"_s)
            continue;
        // The map goes from the caller's column to the text for it. With number 1, type 0, name 3,
        // desc 4 and unit 5, it holds keys 1, 3, 4 and 5, and the type is left out.
        QMap<int, QString> line{{m_columns.number, list().text(row, NumberCol).trimmed()}};
        const std::pair<int, int> written[] = {
            {m_columns.type, TypeCol}, {m_columns.name, NameCol},
            {m_columns.desc, DescCol}, {m_columns.unit, UnitCol}};
        for (auto [to, from] : written)
            if (to > 0)
                line.insert(to, list().text(row, from).trimmed());
        pick.rows.append({line.value(m_columns.number), line, {}});
    }
    // With nothing ticked, choose still runs, with a Pick that has no rows.
    choose(pick);
}

} // namespace stockapp
