/*
 * Edits three small tables of types, each a grid of key and name on its own tab. The constructor
 * builds the tabs from one template, so loading, saving and deleting run the same code on
 * whichever tab is current. The mode in m_mode decides what the grids accept: Add appends a row at
 * the bottom that Save or the Return key stores, while Modify remembers the keys first and Save
 * then rewrites the rows of the current tab in one transaction. A completed Save or a Cancel goes
 * through endEdit, which returns the window to viewing on the first tab.
 */
#include "frmEBasicSet.h"

#include "app/frame/CommandTable.h"
#include "app/frame/GridBinding.h"
#include "app/frame/RecordSource.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/ItemTypes.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace engapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::WindowMode;
using toolbar::Command;

// One tab: its grid of key and name bound to its table's record.
struct frmEBasicSet::TypeTab {
    QString caption;
    std::unique_ptr<frame::RecordSource> source;
    // Owned by the tab widget once addTab has taken it, so no deletion belongs here.
    qe::widgets::Grid *grid = nullptr;
    frame::GridBinding *binding = nullptr;
};

namespace {

// The texts in which the tabs differ; nameProperty is the record property behind the second
// column.
struct TabDesign {
    QString caption, gridName, idHeader, nameHeader, nameProperty;
};

// Hides the rules class and record type behind the common RecordSource, which lets the rest of the
// window treat the three tables alike. Each read runs QueryAll on a fresh rules object.
template <class Rules, class R> std::unique_ptr<frame::RecordSource> typeTable(const QString &table)
{
    return frame::recordSource<Rules, R>(table, u"ID"_s,
                                         [](QList<R> &rows) { Rules().QueryAll(rows); });
}

} // namespace

frmEBasicSet::frmEBasicSet(QWidget *parent)
    : FunctionWindow({.formName = u"frmEBasicSet"_s,
                      .caption = u"基础类型设置"_s,
                      .logCode = u"Eap001"_s,
                      .loadsGridLayouts = true,
                      .designSize = {7500, 6000}},
                     parent),
      tlbType(new toolbar::BandBar3(this)), stbType(new QTabWidget(this)),
      m_mode(WindowMode::Viewing), m_origin(WindowMode::Viewing)
{
    tlbType->setObjectName(u"tlbType"_s);
    stbType->setObjectName(u"stbType"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tlbType);
    layout->addWidget(stbType, 1);

    // The order here is the tab order, and endEdit returns to the first entry.
    const TabDesign designs[] = {
        {u"材料类型"_s, u"gridPartType"_s, u"材料编号"_s, u"材料类型"_s, u"PartType"_s},
        {u"产品类型"_s, u"gridGoodsType"_s, u"成品编号"_s, u"成品类型"_s, u"GoodsType"_s},
        {u"半成品类型"_s, u"gridHalfGType"_s, u"半成品编号"_s, u"半成品类型"_s, u"HalfGtype"_s},
    };
    // Matched to the designs by position: an entry moved in one array must move in the other.
    std::unique_ptr<frame::RecordSource> sources[] = {
        typeTable<engrules::clsBusPartType, core::clsEPartType>(u"T_EPartType"_s),
        typeTable<engrules::clsBusGoodsType, core::clsEGoodsType>(u"T_EGoodsType"_s),
        typeTable<engrules::clsBusEHalfGType, core::clsEHalfGType>(u"T_EHalfGType"_s)};
    for (int t = 0; t < 3; ++t) {
        const TabDesign &d = designs[t];
        auto tab = std::make_unique<TypeTab>();
        tab->caption = d.caption;
        tab->source = std::move(sources[t]);
        tab->grid = new qe::widgets::Grid;
        tab->grid->setObjectName(d.gridName);
        // The duplicate message names the key as the header does: "此材料编号 已经存在…".
        tab->binding = new frame::GridBinding(
            *tab->grid,
            {frame::column(u"ID"_s, d.idHeader, 16)
                 .asKey()
                 .read(frame::ReadAs::Typed)
                 .check(Check::unique(u"此"_s + d.idHeader + u" 已经存在，不能重复！"_s)),
             frame::column(d.nameProperty, d.nameHeader, 30).read(frame::ReadAs::Typed)},
            [this] { return m_mode; });
        stbType->addTab(tab->grid, d.caption);
        // The handlers keep this plain pointer. It stays valid when the unique_ptr moves into
        // m_tabs, because the move leaves the TypeTab itself where it is.
        TypeTab *raw = tab.get();
        handle(tab->grid, &qe::widgets::Grid::keyDown,
               [this, raw](int key, Qt::KeyboardModifiers) { gridKeyDown(*raw, key); });
        // Row 0 is the header, and a double click there edits it. While adding, other clicks are
        // sent to the bottom row in the same column: with 5 rows, a click on row 2, column 2 lands
        // on row 5, column 2.
        const auto click = [this, raw](int col, int row, bool twice) {
            if (twice && row == 0)
                shell::frmAEditGrid::editHeader(*raw->grid, col, row);
            else if (m_mode == WindowMode::Adding && raw->grid->maxRows() > 0)
                raw->grid->setActiveCell(raw->grid->maxRows(), col);
        };
        handle(tab->grid, &qe::widgets::Grid::cellClicked,
               [click](int col, int row) { click(col, row, false); });
        handle(tab->grid, &qe::widgets::Grid::cellDoubleClicked,
               [click](int col, int row) { click(col, row, true); });
        m_tabs.push_back(std::move(tab));
    }
    m_commands = new frame::CommandTable(*tlbType, frame::masterDataCommands(),
                                         [this] { ApplyToolbarRights(*tlbType); });
    m_commands->onEditing(*this);
    // Connected last, because adding the first tab already emits currentChanged, and tabRule needs
    // both m_commands and a filled m_tabs.
    handle(stbType, &QTabWidget::currentChanged, [this](int) { tabRule(); });
}

// Defined here, where TypeTab is complete, as destroying the unique_ptrs in m_tabs requires.
frmEBasicSet::~frmEBasicSet() = default;

// Tabs count from 0, so tab must be 0 to 2.
qe::widgets::Grid &frmEBasicSet::grid(int tab) const
{
    return *m_tabs[tab]->grid;
}

frmEBasicSet::TypeTab &frmEBasicSet::current() const
{
    // A tab widget without a current page answers -1, which is taken as the first tab.
    return *m_tabs[std::max(0, stbType->currentIndex())];
}

void frmEBasicSet::Form_Load()
{
    for (const auto &tab : m_tabs)
        tab->binding->limitToTable(tab->source->table(), tab->source->recordType());
    LoadTypeGrids();
    setEditing(false);
    // Follows the load, since the commands depend on whether the current grid has rows.
    tabRule();
}

void frmEBasicSet::LoadTypeGrids()
{
    for (const auto &tab : m_tabs)
        loadTypeGrid(*tab);
}

void frmEBasicSet::loadTypeGrid(TypeTab &tab)
{
    const QColor evenRows(192, 255, 255);
    tab.source->read();
    tab.grid->setMaxRows(tab.source->count());
    // Grid rows count from 1 and source records from 0: row 3 shows at(2).
    for (int k = 1; k <= tab.source->count(); ++k) {
        tab.binding->showRow(k, tab.source->at(k - 1));
        if (k % 2 == 0)
            for (int c = 1; c <= 2; ++c)
                tab.grid->setBackColor(k, c, evenRows);
    }
}

void frmEBasicSet::tabRule()
{
    m_commands->apply(m_mode, current().grid->maxRows() > 0);
}

// Reads m_mode, so callers set the mode first. Modifying opens all three grids, adding only the
// current one. The tab bar is disabled meanwhile because Save works on the current tab, and the
// remembered keys come from the tab where Modify began.
void frmEBasicSet::setEditing(bool editing)
{
    for (const auto &tab : m_tabs)
        tab->binding->setEditing(editing &&
                                 (m_mode == WindowMode::Modifying || tab.get() == &current()));
    stbType->tabBar()->setEnabled(!editing);
}

void frmEBasicSet::AddClick()
{
    // m_origin records which kind of edit began, and NullClick chooses its way of undoing by it.
    m_mode = m_origin = WindowMode::Adding;
    setEditing(true);
    tabRule();
    qe::widgets::Grid &g = *current().grid;
    // A bottom row still without a key is used as the new row, so no second empty one is appended.
    if (g.maxRows() > 0 && g.text(g.maxRows(), 1).isEmpty()) {
        say(u"不能为空，请填写完整才可以输入下一行记录"_s);
    } else {
        // The new row is appended where the cursor does not go; a click in the grid takes it
        // there.
        g.setMaxRows(g.maxRows() + 1);
    }
    // Save writes only the last row, so the rows above it take no typing while adding.
    current().binding->holdStoredRows(g.maxRows() - 1, false);
}

void frmEBasicSet::UpdateClick()
{
    m_mode = m_origin = WindowMode::Modifying;
    for (const auto &tab : m_tabs)
        tab->binding->lockKeys(true);
    setEditing(true);
    tabRule();
    // Taken before any typing: the key of row 1 goes to index 0, and SaveClick finds the stored
    // record by it.
    m_rememberedKeys.clear();
    for (int row = 1; row <= current().grid->maxRows(); ++row)
        m_rememberedKeys.append(current().grid->text(row, 1));
}

// The blank record comes from the tab's own source and so has the type its table expects; the
// caller owns it.
std::unique_ptr<qe::Record> frmEBasicSet::rowRecord(const TypeTab &tab, int row) const
{
    std::unique_ptr<qe::Record> record = tab.source->blank();
    tab.binding->readRow(row, *record);
    return record;
}

void frmEBasicSet::SaveClick()
{
    for (const auto &tab : m_tabs)
        tab->binding->lockKeys(false);
    TypeTab &tab = current();
    qe::widgets::Grid &g = *tab.grid;
    if (m_mode == WindowMode::Adding) {
        const int last = g.maxRows();
        // The last row's header: the edit of the cell in progress ends.
        g.setActiveCell(last, 0);
        // The test for 0 comes first, as row 0 would give the header's text instead of a key.
        if (last == 0 || g.text(last, 1).isEmpty()) {
            say(u"不能保存空记录，请填写完整"_s);
            return;
        }
        std::unique_ptr<qe::Record> record = rowRecord(tab, last);
        // Any answer but 1 clears the key and leaves the window adding, so another key can be
        // typed and saved.
        if (tab.source->add(*record) != 1) {
            g.setText(last, 1, QString());
            return;
        }
    } else if (m_mode == WindowMode::Modifying) {
        // Every row is checked before any is written, and the rows are written together or
        // not at all: a refused row leaves the table as it was and the window modifying.
        for (int row = 1; row <= g.maxRows(); ++row) {
            if (g.text(row, 1).trimmed().isEmpty()) {
                say(u"编号不能为空！"_s);
                return;
            }
            if (g.text(row, 2).trimmed().isEmpty()) {
                say(u"不能保存空记录，请填写完整！"_s);
                return;
            }
        }
        const qint16 written = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            for (int row = 1; row <= g.maxRows(); ++row) {
                std::unique_ptr<qe::Record> record = rowRecord(tab, row);
                std::unique_ptr<qe::Record> former = tab.source->blank();
                // The former record carries just the old key. If row 2 changed from A1 to B1,
                // record holds B1 and former holds A1.
                qe::putProperty(*former, u"ID"_s, m_rememberedKeys.value(row - 1));
                // The tables answer an update each with its own code; a database error
                // undoes the whole.
                tab.source->update(*record, *former);
            }
            return 1;
        });
        // Without the 1 from the end of the block, the typed rows stay in the grid for another
        // try.
        if (written != 1)
            return;
    }
    LoadTypeGrids();
    endEdit();
}

void frmEBasicSet::NullClick()
{
    for (const auto &tab : m_tabs)
        tab->binding->lockKeys(false);
    if (m_origin == WindowMode::Adding) {
        // Only the grid's bottom row goes; rows already stored with Return remain in the table.
        if (current().grid->maxRows() > 0)
            current().grid->deleteRow(current().grid->maxRows());
    } else if (m_origin == WindowMode::Modifying) {
        // Reading the tables again replaces what was typed with the stored values.
        LoadTypeGrids();
    }
    endEdit();
}

// Save and Cancel end browsing on the first tab.
void frmEBasicSet::endEdit()
{
    for (const auto &tab : m_tabs)
        tab->binding->releaseStoredRows();
    m_mode = WindowMode::Viewing;
    setEditing(false);
    if (stbType->currentIndex() != 0)
        stbType->setCurrentIndex(0);
    // When the first tab was already current no currentChanged comes, so the commands are set
    // here.
    tabRule();
}

void frmEBasicSet::DeleteClick()
{
    TypeTab &tab = current();
    qe::widgets::Grid &g = *tab.grid;
    const int row = g.activeRow();
    // The range is tested before TypeInUse, which reads the name from the active row and gives its
    // own message.
    if (row < 1 || row > g.maxRows() || TypeInUse(tab))
        return;
    const QString key = g.text(row, 1);
    if (qe::ui::confirmedUnderProgramTitle(u"注意：您确实需要删除"_s + key + u"的记录吗？"_s)) {
        std::unique_ptr<qe::Record> record = rowRecord(tab, row);
        // The row goes and the rows below move up, their colours as they were; a type the
        // database refused to delete (the tables answer a delete with no code) keeps its row.
        tab.source->remove(*record);
        if (!frame::storedNow(tab.source->table(), *record, {u"ID"_s}))
            g.deleteRow(row);
    }
    // A last remaining row with a blank key is dropped too, so that tabRule sees an empty grid.
    if (g.maxRows() == 1 && g.text(1, 1).trimmed().isEmpty())
        g.deleteRow(1);
    tabRule();
}

// Items refer to a type by its name, not its key. The query does not tell the three tables apart,
// so a name used by an item blocks deletion on whichever tab shows it.
bool frmEBasicSet::TypeInUse(const TypeTab &tab) const
{
    const QString name = tab.grid->text(tab.grid->activeRow(), 2).trimmed();
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
        {u"select distinct F_ChildType from T_EItem where F_ChildType = ?"_s, {name}});
    if (!rows.next())
        return false;
    say(u"已经引用,不能删除"_s);
    return true;
}

// Return in the name cell of the bottom row, while adding, stores that row and opens the next:
// with 5 rows, row 5 is written and row 6 awaits input.
void frmEBasicSet::gridKeyDown(TypeTab &tab, int key)
{
    qe::widgets::Grid &g = *tab.grid;
    const int row = g.activeRow();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || m_mode != WindowMode::Adding ||
        row != g.maxRows() || g.activeCol() != 2)
        return;
    if (g.text(row, 1).isEmpty()) {
        say(u"编号不能为空，请填写完整才可以输入下一行记录"_s);
        return;
    }
    if (g.text(row, 2).isEmpty()) {
        say(u"名称不能为空，请填写完整才可以输入下一行记录"_s);
        return;
    }
    g.setMaxRows(row + 1);
    // Moving to the new row's header ends the edit in progress, as in SaveClick, before the
    // completed row is read.
    g.setActiveCell(row + 1, 0);
    // The completed row is written as typed; it stays in the grid whatever the answer.
    std::unique_ptr<qe::Record> record = rowRecord(tab, row);
    tab.source->add(*record);
}

} // namespace engapp
