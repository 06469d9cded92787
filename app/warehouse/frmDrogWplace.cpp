/*
 * Lets the user take unassigned places into another window's grid. pickInto stores the target grid
 * and column, Form_Load fills the list, and cmdConfirm_Click tidies the target and passes the
 * ticked rows to PickerWindow's choose.
 */
#include "frmDrogWplace.h"

#include "app/frame/PickerWindow.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "rules/warehouse/KeeperPlaceRules.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::listColumn;

namespace {

// Grid columns count from 1, in the order of the column list given to PickerWindow below.
enum { TickCol = 1, PlaceCol, NameCol };

} // namespace

frmDrogWplace::frmDrogWplace(QWidget *parent)
    : PickerWindow(
          u"frmDrogWplace"_s, u"仓库—抓取未使用的储位"_s, u"grdDrogWplace"_s,
          {listColumn("选取", 4.87), listColumn("储位ID", 24.37), listColumn("储位名称", 25.5)},
          {.headerEditRight = u"Cxj333"_s, .rowDoubleClick = frame::RowDoubleClick::Nothing},
          parent)
{
    // The column is changed on a copy, so it takes effect only through setColumn.
    qe::widgets::GridColumn tick = list().column(TickCol);
    tick.format.type = qe::widgets::GridCellType::CheckBox;
    tick.locked = false;
    list().setColumn(TickCol, tick);
    // The ticks are clicked on and off; the other columns stay locked.
    list().setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    auto *frameMain = new QGroupBox(u"抓取未使用的储位"_s);
    frameMain->setObjectName(u"frameMain"_s);
    (new QVBoxLayout(frameMain))->addWidget(&list());
    auto *confirm = new QPushButton(u"确定"_s);
    confirm->setObjectName(u"cmdConfirm"_s);
    auto *cancel = new QPushButton(u"取消"_s);
    cancel->setObjectName(u"cmdConcel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frameMain, 1);
    layout->addLayout(buttons);
    resize(520, 420);
    handle(confirm, &QPushButton::clicked, [this](bool) { cmdConfirm_Click(); });
    // The local button named cancel hides the member function, hence the explicit this.
    handle(cancel, &QPushButton::clicked, [this](bool) { this->cancel(); });
}

void frmDrogWplace::pickInto(QWidget &caller, qe::widgets::Grid &relations, int placeColumn)
{
    // The lambda holds the arguments by reference, so it has to run before pickInto returns.
    frame::openPicker<frmDrogWplace>(caller, u"frmDrogWplace"_s, [&](frmDrogWplace &picker) {
        picker.m_placeColumn = placeColumn;
        picker.setTarget(frame::LineGridTarget{&relations, {placeColumn}, {}});
    });
}

// Every free place, ticked.
void frmDrogWplace::Form_Load()
{
    QList<core::clsWPlace> free;
    stockrules::clsBusWarePlace().QueryAllNoUsePlace(free);
    // Grid rows start at 1 and the list at 0: row 1 shows free[0].
    fillList(
        int(free.size()),
        [&](int row) {
            list().setText(row, TickCol, u"1"_s);
            list().setText(row, PlaceCol, free[row - 1].PlaceID);
            list().setText(row, NameCol, free[row - 1].PlaceName);
        },
        PlaceCol, false);
}

void frmDrogWplace::cmdConfirm_Click()
{
    // The row Add opened (or one left unfinished) makes way for the places taken.
    if (const auto *into = std::get_if<frame::LineGridTarget>(&target()); into && into->grid) {
        // Only the last row is checked, and a missing number or name is enough to drop it: with
        // four rows and no name in the fourth, three remain. This comes before choose, so that the
        // places follow the finished rows, and it happens even when nothing is ticked.
        qe::widgets::Grid &relations = *into->grid;
        const int last = relations.maxRows();
        if (last >= 1 && (relations.text(last, m_placeColumn).isEmpty() ||
                          relations.text(last, m_placeColumn + 1).isEmpty()))
            relations.setMaxRows(last - 1);
    }
    // Each picked row carries the place number first, then the cells to fill: number and name in
    // adjacent columns.
    frame::Pick pick;
    pick.ticked = true;
    for (int row = 1; row <= list().maxRows(); ++row)
        if (list().text(row, TickCol) == u"1"_s)
            pick.rows.append({list().text(row, PlaceCol),
                              {{m_placeColumn, list().text(row, PlaceCol)},
                               {m_placeColumn + 1, list().text(row, NameCol)}},
                              {}});
    choose(pick);
}

} // namespace stockapp
