#include "frmSUnit.h"

#include "app/frame/NumericText.h"
#include "platform/db/Connection.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/system/clsBusSUnit.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace sysapp {

using namespace Qt::StringLiterals;
using core::clsSUnit;
using frame::Check;
using frame::column;
using frame::ReadAs;
using frame::WindowMode;
using qe::widgets::GridCellType;

namespace {

// Columns 1 to 5 are the unit view, 6 to 9 the conversion view; every row is one unit in all
// nine.
enum Column {
    IdCol = 1,
    NameCol,
    SymbolCol,
    GroupCol,
    StandardCol,
    ConvGroupCol,
    ConvNameCol,
    StandardNameCol,
    ValueCol
};

const QString AllGroups = u"所有单位组别"_s;

frame::MasterGridDeclaration units()
{
    const Check required = Check::required(u"不能保存空记录，请填写完整"_s).whenAdding();
    return {
        .window = {u"frmSUnit"_s, u"系统—单位换算"_s, u"Sap005"_s, true},
        .gridName = u"gridSUnit"_s,
        .toolbarName = u"tlbSUnit"_s,
        // Only a cell without any character is empty: blanks go on to the save.
        .columns = {column(u"UnitID"_s, u"单位ID"_s, 10).asKey().check(required.asTyped()),
                    column(u"UnitName"_s, u"名称"_s, 11)
                        .read(ReadAs::TypedWhenAdding)
                        .check(Check::unique(u"此单位名称 在本组中已经存在，不能重复！"_s)
                                   .with({GroupCol}))
                        .check(required),
                    column(u"UnitSymbols"_s, u"符号"_s, 10)
                        .asKey()
                        .read(ReadAs::TypedWhenAdding)
                        .check(required),
                    // A group is typed with a new unit only.
                    column(u"UnitGroup"_s, u"组别"_s, 11)
                        .asKey()
                        .read(ReadAs::TypedWhenAdding)
                        .check(required),
                    column(u"UnitStandard"_s, u"基准单位"_s, 10).type(GridCellType::CheckBox),
                    column(u"UnitGroup"_s, u"组别"_s, 13).shownOnly(),
                    column(u"UnitName"_s, u"名称"_s, 14).shownOnly(), column({}, u"基准名称"_s, 13),
                    column(u"UnitConversionValue"_s, u"换算值"_s, 12)},
        .keyFirst = u"不能为空，请填写完整才可以输入下一行记录"_s,
        .addRefused = frame::AddRefused::NotAdded,
        .modifyReloads = false,
        .views = {{u"Opt1"_s, u"单位"_s, IdCol, StandardCol},
                  {u"Opt2"_s, u"换算"_s, ConvGroupCol, ValueCol, true}},
        // A refused row keeps the cursor on its cell.
        .saveFromRowHeader = false,
    };
}

// Activation and the tree skip a step that fails, silently, and go on with the next.
void quietly(const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

frmSUnit::frmSUnit(QWidget *parent)
    : MasterGridWindow(units(),
                       frame::recordSource<sysrules::clsBusSUnit, clsSUnit>(
                           u"T_SUnit"_s, u"UnitID"_s,
                           [this](QList<clsSUnit> &rows) {
                               // All units, or the units of the group the window names.
                               if (m_group)
                                   sysrules::clsBusSUnit().QuerygRoup1(rows, *m_group);
                               else
                                   sysrules::clsBusSUnit().QueryALL(rows);
                           },
                           {u"UnitID"_s}),
                       parent),
      tvwSUnit(new qe::widgets::NodeTree(this)),
      Command1(new QPushButton(u"单位换算"_s + QString(17, u' ') + u"X"_s, this))
{
    tvwSUnit->setObjectName(u"tvwSUnit"_s);
    Command1->setObjectName(u"Command1"_s);
    // The tree beside the views and the grid.
    auto *top = new QHBoxLayout;
    top->addWidget(&viewFrame());
    top->addStretch();
    top->addWidget(Command1);
    auto *right = new QVBoxLayout;
    right->addLayout(top);
    right->addWidget(&grid(), 1);
    auto *body = new QHBoxLayout;
    body->addWidget(tvwSUnit, 1);
    body->addLayout(right, 3);
    static_cast<QVBoxLayout *>(layout())->addLayout(body, 1);
    resize(900, 520);

    using qe::widgets::Grid;
    // A group chosen in the tree, by a click or with the keys, shows its units.
    handle(tvwSUnit, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *node) { NodeClick(node); });
    handle(&grid(), &Grid::changed, [this](int col, int) { ownChecks(col); });
    // Leaving the grid for another control of the window (the toolbar, say) checks the active
    // cell as if it had changed; a message box taking the focus is no leaving.
    handle(qApp, &QApplication::focusChanged, [this](QWidget *old, QWidget *now) {
        const auto inGrid = [this](QWidget *w) {
            return w && (w == &grid() || grid().isAncestorOf(w));
        };
        if (inGrid(old) && !inGrid(now) && now && now->window() == window())
            CellChecks(grid().activeCol());
    });
}

void frmSUnit::Form_Load()
{
    m_node = AllGroups;
    BuildTree();
    MasterGridWindow::Form_Load();
    tvwSUnit->setCurrentItem(tvwSUnit->topLevelItem(0));
}

void frmSUnit::Form_Activate()
{
    quietly([this] { tvwSUnit->setFocus(); });
    quietly([this] { readList(std::nullopt); });
}

QTreeWidget &frmSUnit::tree() const
{
    return *tvwSUnit;
}

void frmSUnit::BuildTree()
{
    tvwSUnit->removeAll();
    QTreeWidgetItem *root = tvwSUnit->addNode(nullptr, AllGroups);
    root->setExpanded(true);
    QList<clsSUnit> groups;
    sysrules::clsBusSUnit().QuerygRoup(groups);
    for (const clsSUnit &group : groups)
        tvwSUnit->addNode(root, group.UnitGroup);
}

void frmSUnit::loadList()
{
    if (m_node == AllGroups)
        readList(std::nullopt);
    else
        readList(conversionView() ? m_node : m_node.trimmed());
}

void frmSUnit::readList(const std::optional<QString> &group)
{
    m_group = group;
    m_standards.clear();
    sysrules::clsBusSUnit().QueryStartName(m_standards);
    MasterGridWindow::loadList();
}

// The conversion view shows the name of the first standard unit of the row's group.
void frmSUnit::showRow(int row, const qe::Record &record)
{
    MasterGridWindow::showRow(row, record);
    const auto &unit = static_cast<const clsSUnit &>(record);
    const auto standard = std::find_if(m_standards.begin(), m_standards.end(),
                                       [&](auto &s) { return s.UnitGroup == unit.UnitGroup; });
    grid().setText(row, StandardNameCol,
                   standard != m_standards.end() ? standard->UnitName : QString());
}

void frmSUnit::refreshCommands()
{
    MasterGridWindow::refreshCommands();
    tvwSUnit->setEnabled(windowMode() != WindowMode::Adding);
}

void frmSUnit::NodeClick(QTreeWidgetItem *node)
{
    quietly([&] {
        m_node = node->text(0);
        loadList();
        if (windowMode() == WindowMode::Viewing)
            refreshCommands();
    });
}

// A group whose standard unit changed has no valid conversion values any more.
bool frmSUnit::updateRow(qe::Record &record, const qe::Record &former)
{
    if (!MasterGridWindow::updateRow(record, former))
        return false;
    const auto &unit = static_cast<const clsSUnit &>(record);
    const auto &was = static_cast<const clsSUnit &>(former);
    if (unit.UnitGroup != was.UnitGroup.trimmed() || unit.UnitStandard != was.UnitStandard) {
        QString group = was.UnitGroup;
        sysrules::clsBusSUnit().UpdateRate(group);
    }
    return true;
}

// The conversion view writes the values of the groups that have a standard unit, whose own
// value is 1.
bool frmSUnit::saveModifiedRows()
{
    if (!conversionView())
        return MasterGridWindow::saveModifiedRows();
    auto &g = grid();
    sysrules::clsBusSUnit rules;
    for (int row = 1; row <= g.maxRows(); ++row) {
        if (g.text(row, StandardNameCol).isEmpty())
            continue;
        clsSUnit unit;
        unit.UnitID = g.text(row, IdCol);
        unit.UnitConversionValue = g.text(row, StandardCol).trimmed() == u"1"
                                       ? 1.0
                                       : frame::numericValue(g.text(row, ValueCol));
        rules.UpdateRate1(unit);
    }
    return true;
}

void frmSUnit::finishSave()
{
    if (windowMode() == WindowMode::Adding) {
        // The new row stays as typed; its unit joins the shown ones as saved.
        const int row = grid().maxRows();
        std::unique_ptr<qe::Record> unit = readRow(row);
        static_cast<clsSUnit &>(*unit).UnitConversionValue = 1;
        keepShown(row, *unit);
        setMode(WindowMode::Viewing);
        BuildTree();
        // A saved add gives the tree the focus; a saved modification leaves it where it was.
        tvwSUnit->setFocus();
    } else if (windowMode() == WindowMode::Modifying && !conversionView()) {
        readList(std::nullopt);
        BuildTree();
        setMode(WindowMode::Viewing);
    } else {
        MasterGridWindow::finishSave();
    }
}

void frmSUnit::NullClick()
{
    // Cancel of a modification reads all units and then the current group's: a group that
    // holds no unit any more shows all units, not the entries given up.
    if (windowMode() == WindowMode::Modifying && m_node != AllGroups)
        readList(std::nullopt);
    MasterGridWindow::NullClick();
    tvwSUnit->setFocus();
}

void frmSUnit::DeleteClick()
{
    auto &g = grid();
    const int row = g.activeRow();
    const auto used = [&] {
        return qe::db::Connection::ofThread()
            .exec({u"select 1 from T_EItem where F_Unit = ? limit 1"_s,
                   {g.text(row, NameCol).trimmed()}})
            .next();
    };
    if (row >= 1 && used()) {
        say(u"已经引用,不能删除"_s);
        return;
    }
    if (row < 1 || g.text(row, NameCol).isEmpty()) {
        say(u"请选择需要删除的记录"_s);
        return;
    }
    if (g.text(row, StandardCol) == u"1") {
        say(u"这是一条基准单位信息，不能删除！如果需要删除请先修改基准单位"_s);
        return;
    }
    clsSUnit unit;
    unit.UnitID = g.text(row, IdCol);
    if (confirm(u"注意：您确实需要删除%1的记录吗?"_s.arg(unit.UnitID)) &&
        source().remove(unit) == 1) {
        removeActiveRow();
        BuildTree();
    }
    tvwSUnit->setFocus();
    // Answered either way: a grid left with one row without identifier is left with none, and
    // the tree is read again.
    const int rows = g.maxRows();
    dropLoneRowWithoutKey();
    if (g.maxRows() < rows)
        BuildTree();
    refreshCommands();
}

bool frmSUnit::CheckConversionValues()
{
    if (!conversionView())
        return false;
    auto &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        const QString value = g.text(row, ValueCol);
        const bool numeric = frame::isNumeric(value);
        if (!numeric || value.trimmed().toDouble() <= 0) {
            say(numeric ? u"输入的换算值不能小于 或等于 0"_s : u"输入的数据类型不正确"_s);
            g.setText(row, ValueCol, u"1"_s);
            return true;
        }
    }
    return false;
}

void frmSUnit::ownChecks(int col)
{
    // A message box of a check takes the focus from the grid; that is no second leaving.
    if (m_checking)
        return;
    m_checking = true;
    const auto done = qScopeGuard([this] { m_checking = false; });
    auto &g = grid();
    const int active = g.activeRow();
    if (CheckConversionValues() || active < 1 || active > g.maxRows() || col != StandardCol ||
        g.text(active, StandardCol).trimmed() != u"1")
        return;
    // One standard unit per group among the rows.
    const QString group = g.text(active, GroupCol).trimmed();
    for (int row = 1; row <= g.maxRows(); ++row) {
        if (row != active && g.text(row, GroupCol).trimmed() == group &&
            g.text(row, StandardCol).trimmed() == u"1") {
            say(u"本组别中已经存在基准单位，不能重复"_s);
            g.setText(active, StandardCol, u"0"_s);
            return;
        }
    }
}

void frmSUnit::CellChecks(int col)
{
    ownChecks(col);
    if (!m_checking)
        columns().checkCell(grid().activeRow(), col, Check::OnChange);
}

void frmSUnit::gridClick(int col, int row, bool twice)
{
    MasterGridWindow::gridClick(col, row, twice);
    if (windowMode() == WindowMode::Modifying && conversionView() && row >= 1 &&
        grid().text(row, StandardNameCol).isEmpty())
        say(u"本组没有基准单位，换算值不可以修改！"_s);
}

} // namespace sysapp
