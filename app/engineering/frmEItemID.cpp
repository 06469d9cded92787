/*
 * Lets the five party identifiers of many items be set in one grid. A query turns the filter boxes
 * into an EItemFilter and lists one row per item, with the item number in column 1 and the five
 * party names in columns 2 to 6. The identifiers as read go to m_stored, one entry per row in the
 * same order, and SaveClick needs them to turn names back into identifiers. Update opens the grid
 * for editing, where a changed cell is copied to the rows below. Save and Null both return the
 * window to viewing, the first by writing every row, the second by querying again.
 */
#include "frmEItemID.h"

#include "ItemParties.h"
#include "frmQueryEItem.h"

#include "app/frame/Bindings.h"
#include "app/frame/CalendarButton.h"
#include "app/frame/CommandTable.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/RowCounter.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace engapp {

using namespace Qt::StringLiterals;
using engstore::EItemFilter;
using frame::CommandState;
using frame::WindowMode;
using toolbar::Command;

namespace {

const QString caption = u"工程-物料-ID维护"_s;

// The five identifiers of an item in the order of the parties.
std::array<QString *, 5> partyIds(core::clsEItem &item)
{
    // The pointers lead into the item passed in, so one order serves both ways: the query reads
    // through them and the save writes through them. They hold only as long as that item lives.
    return {&item.PlaceID, &item.WempID, &item.WSendOuterID, &item.QCheckerID, &item.BuYerID};
}

// A change date bound as a date box gives it: a day as the workstation shows dates (or as the
// month view writes it) goes as that day; any other text goes as typed, for the database to
// compare as it reads it.
QString typedBound(const QString &text)
{
    if (const std::optional<qe::OleDate> date = frame::shownDateOf(text))
        return date->toTextTime();
    return text;
}

} // namespace

frmEItemID::frmEItemID(QWidget *parent)
    : FunctionWindow({.formName = u"frmEItemID"_s,
                      .caption = caption,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true,
                      .designSize = {12000, 7000}},
                     parent),
      tlbEItem(new toolbar::BandBar3(this)), txtItemNo(new QLineEdit), txtItemNo2(new QLineEdit),
      cboType(new QComboBox), txtDate(new QLineEdit), txtDate2(new QLineEdit),
      optYes(new QRadioButton(u"已维护"_s)), optNo(new QRadioButton(u"未维护"_s)),
      optAll(new QRadioButton(u"所有"_s)), cmdQuery(new QPushButton(u" 查找"_s)),
      vasEItem(new qe::widgets::Grid), m_mode(WindowMode::Viewing)
{
    tlbEItem->setObjectName(u"tlbEItem"_s);
    txtItemNo->setObjectName(u"txtItemNo"_s);
    txtItemNo2->setObjectName(u"txtItemNo2"_s);
    cboType->setObjectName(u"cboType"_s);
    txtDate->setObjectName(u"txtDate"_s);
    txtDate2->setObjectName(u"txtDate2"_s);
    optYes->setObjectName(u"optYes"_s);
    optNo->setObjectName(u"optNo"_s);
    optAll->setObjectName(u"optAll"_s);
    cmdQuery->setObjectName(u"cmdQuery"_s);
    vasEItem->setObjectName(u"vasEItem"_s);

    auto *filters = new QGridLayout;
    // Builds the small button beside an item number box. The box pointer is captured by value, so
    // each of the two buttons keeps its own target after the constructor has returned.
    const auto pickButton = [this](const QString &name, QLineEdit *box) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(u"…"_s);
        handle(button, &QToolButton::clicked, [this, box](bool) { pickItemNo(box); });
        return button;
    };
    filters->addWidget(new QLabel(u"物料编号"_s), 0, 0);
    filters->addWidget(txtItemNo, 0, 1);
    filters->addWidget(pickButton(u"cmdItemNo"_s, txtItemNo), 0, 2);
    filters->addWidget(new QLabel(u"至"_s), 0, 3);
    filters->addWidget(txtItemNo2, 0, 4);
    filters->addWidget(pickButton(u"cmdItemNo2"_s, txtItemNo2), 0, 5);
    filters->addWidget(new QLabel(u"物料类型"_s), 0, 6);
    filters->addWidget(cboType, 0, 7);
    // Each date box drops the month view from its button, left edges aligned; a chosen day
    // goes into the box as yyyy-MM-dd.
    frame::addCalendar(*txtDate, u"cmdDate"_s, u"mon"_s, frame::CalendarEdge::Left);
    frame::addCalendar(*txtDate2, u"cmdDate2"_s, u"mon"_s, frame::CalendarEdge::Left);
    filters->addWidget(new QLabel(u"建立日期"_s), 1, 0);
    filters->addWidget(txtDate, 1, 1);
    filters->addWidget(new QLabel(u"至"_s), 1, 3);
    filters->addWidget(txtDate2, 1, 4);
    auto *state = new QGroupBox(u"维护状态"_s);
    auto *states = new QHBoxLayout(state);
    for (QRadioButton *o : {optYes, optNo, optAll})
        states->addWidget(o);
    filters->addWidget(state, 1, 6, 1, 2);
    filters->addWidget(cmdQuery, 1, 8);

    // Party p, counted from 0, stands in column p + 2: the first party in column 2, the fifth in
    // column 6. The headers, the query and the save all rely on this offset.
    vasEItem->setMaxCols(6);
    const QStringList headers = {u"物料编号"_s, u"储位"_s,   u"仓管员"_s,
                                 u"发料员"_s,   u"验收员"_s, u"采购员"_s};
    for (int c = 1; c <= 6; ++c) {
        qe::widgets::GridColumn column;
        column.header = headers[c - 1];
        column.width = c == 1 ? 16 : 12;
        // The item number is locked because the save reads it back from the cell to know which
        // item to write.
        column.locked = c == 1;
        vasEItem->setColumn(c, column);
    }
    vasEItem->setMaxRows(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tlbEItem);
    layout->addLayout(filters);
    layout->addWidget(vasEItem, 1);

    using S = CommandState;
    // Update is on in one state and Save and Null in another, so an edit under way can be ended
    // just by saving or by cancelling, and neither is offered before Update was clicked.
    m_commands = new frame::CommandTable(*tlbEItem,
                                         {{Command::Update, S::On, S::Off, S::Off},
                                          {Command::Save, S::Off, S::Off, S::On},
                                          {Command::Null, S::Off, S::Off, S::On}},
                                         [] {});
    m_commands->on(Command::Update, [this] { UpdateClick(); });
    m_commands->on(Command::Save, [this] { SaveClick(); });
    m_commands->on(Command::Null, [this] { NullClick(); });
    m_commands->on(Command::Exit, [this] { close(); });
    m_commands->showErrorsIn({Command::Save}, ErrorBox::critical());
    handle(cmdQuery, &QPushButton::clicked, [this] { cmdQuery_Click(); },
           {qe::ui::Icon::Critical, caption});
    handle(vasEItem, &qe::widgets::Grid::changed, [this](int col, int row) { copyDown(col, row); });
    handle(vasEItem, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*vasEItem, col, row); });
}

// Index 0 of the type list stands for all types: cmdQuery_Click adds a type condition only for an
// index above 0. The window opens with an empty grid and reads nothing until a query is asked for.
void frmEItemID::Form_Load()
{
    vasEItem->setMaxRows(0);
    cboType->addItems({u"全部"_s, u"成品"_s, u"半成品"_s, u"材料"_s});
    cboType->setCurrentIndex(0);
    optAll->setChecked(true);
    setMode(WindowMode::Viewing);
}

// Keeps the mode, the grid's operation mode and the toolbar in step; changing one of them
// elsewhere would let the buttons disagree with what the grid accepts.
void frmEItemID::setMode(WindowMode mode)
{
    m_mode = mode;
    vasEItem->setOperationMode(mode == WindowMode::Modifying
                                   ? qe::widgets::Grid::OperationMode::Normal
                                   : qe::widgets::Grid::OperationMode::ExtendedSelection);
    m_commands->apply(mode, true);
}

void frmEItemID::pickItemNo(QLineEdit *box)
{
    frame::openPicker<frmQueryEItem>(*this, u"frmQueryEItem"_s,
                                     [&](frmQueryEItem &finder) { finder.setTextBox(*box); });
}

// Runs the filter and rebuilds the grid from nothing. NullClick calls it too, to drop edits by
// reading the stored values again.
void frmEItemID::cmdQuery_Click()
{
    vasEItem->setMaxRows(0);
    // Emptied together with the rows, so that m_stored[row - 1] belongs to the grid row also when
    // the query below ends early.
    m_stored.clear();
    EItemFilter filter;
    filter.itemNoFrom = txtItemNo->text();
    filter.itemNoTo = txtItemNo2->text();
    if (cboType->currentIndex() > 0)
        filter.texts.append(
            {EItemFilter::Field::Type, EItemFilter::Match::Equals, cboType->currentText()});
    filter.modifiedFrom = typedBound(txtDate->text());
    filter.modifiedTo = typedBound(txtDate2->text());
    // With neither of the first two options checked the filter takes Any, which is the state
    // Form_Load sets.
    filter.keepers = optYes->isChecked()  ? EItemFilter::Keepers::AllNamed
                     : optNo->isChecked() ? EItemFilter::Keepers::SomeNull
                                          : EItemFilter::Keepers::Any;
    QList<core::clsEItem> items;
    if (engrules::clsBusEItem().QueryBy(filter, items) != 1)
        return;
    frame::RowCounter::count(items.size());
    // Each party's list is read once for the whole query.
    QList<QList<std::pair<QString, QString>>> lists;
    // Filled in the order of itemParties, so lists[p] holds the entries for the identifier that
    // partyIds gives at p.
    for (const ItemParty &party : itemParties())
        lists.append(partyEntries(party));
    vasEItem->setMaxRows(int(items.size()));
    for (int row = 1; row <= items.size(); ++row) {
        core::clsEItem &item = items[row - 1];
        vasEItem->setText(row, 1, item.ItemNo);
        std::array<QString, 5> stored;
        const auto ids = partyIds(item);
        for (int p = 0; p < 5; ++p) {
            stored[p] = *ids[p];
            QStringList names;
            QString shown;
            for (const auto &[id, name] : lists[p]) {
                names.append(name);
                // The cell shows the name of the entry whose identifier the item stores. An
                // identifier that no entry bears leaves the cell empty.
                if (id == stored[p])
                    shown = name;
            }
            vasEItem->setCellList(row, p + 2, names);
            vasEItem->setText(row, p + 2, shown);
        }
        // Appended once per row, after its five identifiers are collected; the save compares
        // against this record where names are ambiguous.
        m_stored.append(stored);
    }
}

// Carries a changed cell down its own column and leaves the rows above alone. With five rows, a
// name chosen in row 2 is also set in rows 3, 4 and 5; a change in the last row goes nowhere else.
void frmEItemID::copyDown(int col, int row)
{
    const QString text = vasEItem->text(row, col);
    for (int below = row + 1; below <= vasEItem->maxRows(); ++below)
        vasEItem->setText(below, col, text);
}

void frmEItemID::UpdateClick()
{
    setMode(WindowMode::Modifying);
}

// Turns the shown names back into identifiers, first for all rows in memory, then writes them.
// Nothing is written until the whole list is built.
void frmEItemID::SaveClick()
{
    setMode(WindowMode::Viewing);
    QList<QList<std::pair<QString, QString>>> lists;
    // The party lists are read again here, so names are matched against the entries as they stand
    // at the save and not as they stood at the query.
    for (const ItemParty &party : itemParties())
        lists.append(partyEntries(party));
    QList<core::clsEItem> items;
    for (int row = 1; row <= vasEItem->maxRows(); ++row) {
        core::clsEItem item;
        item.ItemNo = vasEItem->text(row, 1);
        const auto ids = partyIds(item);
        // The first entry with the name fills the empty identifier, and a later one replaces it
        // only if it is the identifier the row was read with. Given entries (A1, Li) and (A2, Li),
        // a row read with A2 takes A1 first and then A2; a row read with B7 keeps A1.
        for (int p = 0; p < 5; ++p) {
            const QString name = vasEItem->text(row, p + 2);
            // The item's own entry when it bears the name, else the first entry of the name.
            for (const auto &[id, entryName] : lists[p])
                if (entryName == name && (ids[p]->isEmpty() || id == m_stored[row - 1][p]))
                    *ids[p] = id;
        }
        items.append(item);
    }
    // Every listed item is written, or none.
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        engrules::clsBusEItem rules;
        // The first item that cannot be updated ends the loop with a result other than 1, which
        // undoes the items written before it.
        for (core::clsEItem &item : items)
            if (rules.UpdateID(item) != 1)
                return 2;
        return 1;
    });
}

void frmEItemID::NullClick()
{
    // The query is trapped on its own, so that an error in it is shown and the window still goes
    // back to viewing afterwards.
    trapped([this] { cmdQuery_Click(); }, {qe::ui::Icon::Critical, caption});
    setMode(WindowMode::Viewing);
}

} // namespace engapp
