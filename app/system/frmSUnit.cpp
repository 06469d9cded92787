#include "frmSUnit.h"

#include "app/frame/NumericText.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Connection.h"
#include "platform/widgets/Grid.h"
#include "rules/system/clsBusSUnit.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace sysapp {

using core::clsSUnit;
using frame::WindowMode;
using qe::widgets::GridCellType;
using qe::widgets::GridColumn;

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

const QString allGroups = QStringLiteral("所有单位组别");

GridColumn unitColumn(const char *header, double width, GridCellType type = GridCellType::Edit)
{
    GridColumn c;
    c.header = QString::fromUtf8(header);
    c.width = width;
    c.format.type = type;
    return c;
}

// Activation and the tree skip a step that fails, silently, and go on with the next.
void quietly(const std::function<void()> &step)
{
    try {
        step();
    } catch (...) {
    }
}

// The 16-bit value of a standard-flag cell; an empty cell gives 0.
qint16 flagValue(const QString &text)
{
    return qint16(std::lround(frame::numericValue(text)));
}

} // namespace

frmSUnit::frmSUnit(QWidget *parent)
    : MasterGridWindow({QStringLiteral("frmSUnit"), QStringLiteral("系统—单位换算"),
                        QStringLiteral("Sap005"), frame::Clock::Workstation,
                        frame::Clock::Workstation, true},
                       QStringLiteral("gridSUnit"), QStringLiteral("tlbSUnit"),
                       {unitColumn("单位ID", 10), unitColumn("名称", 11), unitColumn("符号", 10),
                        unitColumn("组别", 11),
                        unitColumn("基准单位", 10, GridCellType::CheckBox),
                        unitColumn("组别", 13), unitColumn("名称", 14),
                        unitColumn("基准名称", 13), unitColumn("换算值", 12)},
                       parent),
      tvwSUnit(new QTreeWidget(this)),
      Opt1(new QRadioButton(QStringLiteral("单位"))),
      Opt2(new QRadioButton(QStringLiteral("换算"))),
      Command1(new QPushButton(QStringLiteral("单位换算") + QString(17, QLatin1Char(' '))
                               + QStringLiteral("X")))
{
    tvwSUnit->setObjectName(QStringLiteral("tvwSUnit"));
    tvwSUnit->setHeaderHidden(true);
    Opt1->setObjectName(QStringLiteral("Opt1"));
    Opt2->setObjectName(QStringLiteral("Opt2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Opt1->setChecked(true);
    auto *views = new QGroupBox(this);
    views->setObjectName(QStringLiteral("Frame1"));
    auto *options = new QHBoxLayout(views);
    options->addWidget(Opt1);
    options->addWidget(Opt2);
    auto *top = new QHBoxLayout;
    top->addWidget(views);
    top->addStretch();
    top->addWidget(Command1);
    auto *right = new QVBoxLayout;
    right->addLayout(top);
    right->addWidget(&grid(), 1);
    auto *body = new QHBoxLayout;
    body->addWidget(tvwSUnit, 1);
    body->addLayout(right, 3);
    auto *frame = static_cast<QVBoxLayout *>(layout());
    frame->removeWidget(&grid());
    frame->addLayout(body, 1);
    resize(900, 520);

    using qe::widgets::Grid;
    handle(Opt1, &QRadioButton::clicked, [this](bool) { Opt1Click(); });
    handle(Opt2, &QRadioButton::clicked, [this](bool) { Opt2Click(); });
    connect(tvwSUnit, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *node, int) { NodeClick(node); });
    handle(&grid(), &Grid::changed, [this](int col, int) { CellChecks(col); });
    handle(&grid(), &Grid::cellClicked, [this](int col, int row) { gridClick(col, row); });
    handle(&grid(), &Grid::cellDoubleClicked,
           [this](int col, int row) { headerEditorOrLastRow(col, row); });
    // Leaving the grid (for the toolbar, say) checks the active cell as if it had changed.
    handle(qApp, &QApplication::focusChanged, [this](QWidget *old, QWidget *now) {
        const auto inGrid = [this](QWidget *w) {
            return w && (w == &grid() || grid().isAncestorOf(w));
        };
        if (inGrid(old) && !inGrid(now))
            CellChecks(grid().activeCol());
    });
}

void frmSUnit::Form_Load()
{
    viewingSettings();
    showColumns(ConvGroupCol, ValueCol, false);
    designWidths(IdCol, StandardCol);
    BuildTree();
    LoadList(true);
    ApplyToolbarRights(bar());
    tvwSUnit->setCurrentItem(tvwSUnit->topLevelItem(0));
    m_node = allGroups;
    setMask(grid().maxRows() == 0 ? "10000" : "11100");
}

void frmSUnit::Form_Activate()
{
    quietly([this] { tvwSUnit->setFocus(); });
    quietly([this] { LoadList(true); });
}

void frmSUnit::setMask(const char *mask)
{
    using toolbar::Command;
    QString masked = QString::fromLatin1(mask);
    const Command guarded[] = {Command::Add, Command::Update, Command::Delete};
    for (int i = 0; i < 3; ++i)
        if (masked[i] == u'1' && bar().right(guarded[i]) != u"1")
            masked[i] = u'0';
    bar().setRightStr(masked);
}

bool frmSUnit::conversionView() const
{
    return Opt2->isChecked();
}

bool frmSUnit::rootIsCurrent() const
{
    return m_node == allGroups;
}

void frmSUnit::enableViews()
{
    Opt1->setEnabled(true);
    Opt2->setEnabled(true);
}

void frmSUnit::BuildTree()
{
    tvwSUnit->clear();
    auto *root = new QTreeWidgetItem(tvwSUnit, {allGroups});
    root->setExpanded(true);
    QList<clsSUnit> groups;
    sysrules::clsBusSUnit().QuerygRoup(groups);
    for (const clsSUnit &group : groups)
        new QTreeWidgetItem(root, {group.UnitGroup});
}

void frmSUnit::LoadList(bool allUnits, const QString &group)
{
    sysrules::clsBusSUnit rules;
    QList<clsSUnit> units;
    if (allUnits)
        rules.QueryALL(units);
    else
        rules.QuerygRoup1(units, group);
    if (units.isEmpty())
        return;
    // The standard units are read once per load; a group's is the first that names it.
    QList<clsSUnit> standards;
    rules.QueryStartName(standards);
    const auto standardName = [&](const QString &unitGroup) {
        for (const clsSUnit &standard : standards)
            if (standard.UnitGroup == unitGroup)
                return standard.UnitName;
        return QString();
    };
    auto &g = grid();
    g.setMaxRows(int(units.size()));
    for (int row = 1; row <= g.maxRows(); ++row) {
        const clsSUnit &unit = units[row - 1];
        g.setText(row, IdCol, unit.UnitID);
        g.setText(row, NameCol, unit.UnitName);
        g.setText(row, SymbolCol, unit.UnitSymbols);
        g.setText(row, GroupCol, unit.UnitGroup);
        g.setText(row, StandardCol, unit.UnitStandard == 1 ? QStringLiteral("1")
                                                           : QStringLiteral("0"));
        g.setText(row, ConvGroupCol, unit.UnitGroup);
        g.setText(row, ConvNameCol, unit.UnitName);
        g.setText(row, StandardNameCol, standardName(unit.UnitGroup));
        g.setText(row, ValueCol, QString::number(unit.UnitConversionValue));
    }
    m_list = units;
}

void frmSUnit::LoadCurrentList()
{
    if (rootIsCurrent())
        LoadList(true);
    else
        LoadList(false, conversionView() ? m_node : m_node.trimmed());
}

void frmSUnit::ShowUnitView()
{
    showColumns(ConvGroupCol, ValueCol, false);
    showColumns(IdCol, StandardCol, true);
}

void frmSUnit::ShowConversionView()
{
    LoadCurrentList();
    showColumns(IdCol, StandardCol, false);
    showColumns(ConvGroupCol, ValueCol, true);
    setMask("01000");
}

void frmSUnit::NodeClick(QTreeWidgetItem *node)
{
    quietly([&] {
        m_node = node->text(0);
        LoadCurrentList();
        if (rootIsCurrent() || conversionView())
            return;
        if (grid().maxRows() == 0) {
            setMask("10000");
        } else if (m_mode == WindowMode::Viewing) {
            setMask("11100");
            Opt2->setEnabled(true);
        }
    });
}

void frmSUnit::Opt1Click()
{
    ShowUnitView();
    setMask("11100");
    bar().setRightSave(QStringLiteral("0"));
    bar().setRightNull(QStringLiteral("0"));
    if (QTreeWidgetItem *node = tvwSUnit->currentItem())
        NodeClick(node);
}

void frmSUnit::Opt2Click()
{
    ShowConversionView();
}

void frmSUnit::AddClick()
{
    auto &g = grid();
    for (int col : {IdCol, SymbolCol})
        g.setColumnLocked(col, false);
    beginEditing(WindowMode::Adding);
    tvwSUnit->setEnabled(false);
    // The header row of an empty grid has its text, so the first unit can always be added.
    if (g.text(g.maxRows(), IdCol).isEmpty()) {
        say(QStringLiteral("不能为空，请填写完整才可以输入下一行记录"));
        return;
    }
    Opt2->setEnabled(false);
    appendRow();
    g.setCellLocked(g.maxRows(), GroupCol, false);
}

void frmSUnit::UpdateClick()
{
    auto &g = grid();
    for (int col : {IdCol, SymbolCol})
        g.setColumnLocked(col, true);
    beginEditing(WindowMode::Modifying);
    for (int row = 1; row <= g.maxRows(); ++row)
        g.setCellLocked(row, GroupCol, true);
    (conversionView() ? Opt1 : Opt2)->setEnabled(false);
}

void frmSUnit::SaveClick()
{
    if (m_mode == WindowMode::Adding)
        saveNewUnit();
    else if (m_mode == WindowMode::Modifying && conversionView())
        saveConversionValues();
    else if (m_mode == WindowMode::Modifying)
        saveUnits();
}

void frmSUnit::saveNewUnit()
{
    auto &g = grid();
    const int row = g.maxRows();
    for (int col : {IdCol, NameCol, SymbolCol, GroupCol}) {
        if (g.text(row, col).isEmpty()) {
            say(QStringLiteral("不能保存空记录，请填写完整"));
            return;
        }
    }
    clsSUnit unit;
    unit.UnitID = g.text(row, IdCol).trimmed();
    unit.UnitName = g.text(row, NameCol);
    unit.UnitSymbols = g.text(row, SymbolCol);
    unit.UnitGroup = g.text(row, GroupCol);
    unit.UnitStandard = flagValue(g.text(row, StandardCol));
    if (sysrules::clsBusSUnit().AddRecord(unit) != 1) {
        // The identifier is taken (or the row could not be written): it is typed again.
        g.setText(g.activeRow(), IdCol, QString());
        return;
    }
    unit.UnitConversionValue = 1;
    m_list.insert(std::min(int(m_list.size()), row - 1), unit);
    viewingSettings();
    bar().setRightSave(QStringLiteral("0"));
    bar().setRightNull(QStringLiteral("0"));
    m_mode = WindowMode::Viewing;
    enableViews();
    tvwSUnit->setEnabled(true);
    BuildTree();
    tvwSUnit->setFocus();
    ApplyToolbarRights(bar());
    setMask("11100");
}

void frmSUnit::saveUnits()
{
    auto &g = grid();
    sysrules::clsBusSUnit rules;
    for (int row = 1; row <= g.maxRows() && row <= m_list.size(); ++row) {
        const clsSUnit former = m_list[row - 1];
        clsSUnit unit;
        unit.UnitID = g.text(row, IdCol).trimmed();
        unit.UnitName = g.text(row, NameCol).trimmed();
        unit.UnitSymbols = g.text(row, SymbolCol).trimmed();
        unit.UnitGroup = g.text(row, GroupCol).trimmed();
        unit.UnitStandard = flagValue(g.text(row, StandardCol).trimmed());
        QString preId = former.UnitID;
        rules.UpdateRecord(unit, preId);
        // A group whose standard unit changed has no valid conversion values any more.
        if (unit.UnitGroup != former.UnitGroup.trimmed()
            || unit.UnitStandard != former.UnitStandard) {
            QString formerGroup = former.UnitGroup;
            rules.UpdateRate(formerGroup);
        }
    }
    m_list.clear();
    bar().setRightSave(QStringLiteral("0"));
    bar().setRightNull(QStringLiteral("0"));
    viewingSettings();
    m_mode = WindowMode::Viewing;
    enableViews();
    LoadList(true);
    BuildTree();
    ApplyToolbarRights(bar());
    setMask("11100");
}

void frmSUnit::saveConversionValues()
{
    auto &g = grid();
    sysrules::clsBusSUnit rules;
    for (int row = 1; row <= g.maxRows(); ++row) {
        // A group without a standard unit has nothing to convert to.
        if (g.text(row, StandardNameCol).isEmpty())
            continue;
        clsSUnit unit;
        unit.UnitID = g.text(row, IdCol);
        unit.UnitConversionValue = g.text(row, StandardCol).trimmed() == u"1"
                                       ? 1.0
                                       : frame::numericValue(g.text(row, ValueCol));
        rules.UpdateRate1(unit);
    }
    viewingSettings();
    bar().setRightSave(QStringLiteral("0"));
    bar().setRightNull(QStringLiteral("0"));
    enableViews();
    m_mode = WindowMode::Viewing;
    ApplyToolbarRights(bar());
    // The view's mask keeps adding and deleting out of the conversion view.
    ShowConversionView();
}

void frmSUnit::NullClick()
{
    auto &g = grid();
    setMask("11100");
    bar().setRightNull(QStringLiteral("0"));
    bar().setRightSave(QStringLiteral("0"));
    enableViews();
    if (m_mode == WindowMode::Adding) {
        if (g.maxRows() > 0)
            g.setMaxRows(g.maxRows() - 1);
        if (g.maxRows() == 0) {
            setMask("10000");
            Opt2->setEnabled(false);
        }
    } else if (m_mode == WindowMode::Modifying) {
        setMask(conversionView() ? "01000" : "11100");
        LoadList(true);
        if (!rootIsCurrent())
            LoadCurrentList();
    }
    viewingSettings();
    m_mode = WindowMode::Viewing;
    tvwSUnit->setEnabled(true);
    tvwSUnit->setFocus();
}

bool frmSUnit::unitIsUsed(const QString &name) const
{
    qe::db::Cursor items = qe::db::Connection::ofThread().exec(
        {QStringLiteral("select 1 from T_EItem where F_Unit = ? limit 1"), {name}});
    return items.next();
}

void frmSUnit::DeleteClick()
{
    auto &g = grid();
    const int row = g.activeRow();
    if (row >= 1 && unitIsUsed(g.text(row, NameCol).trimmed())) {
        say(QStringLiteral("已经引用,不能删除"));
        return;
    }
    if (row < 1 || g.text(row, NameCol).isEmpty()) {
        say(QStringLiteral("请选择需要删除的记录"));
        return;
    }
    if (g.text(row, StandardCol) == u"1") {
        say(QStringLiteral("这是一条基准单位信息，不能删除！如果需要删除请先修改基准单位"));
        return;
    }
    const QString id = g.text(row, IdCol);
    if (confirm(QStringLiteral("注意：您确实需要删除") + id + QStringLiteral("的记录吗?"))) {
        clsSUnit unit;
        unit.UnitID = id;
        if (sysrules::clsBusSUnit().DeleteRecord(unit) == 1) {
            removeActiveRow();
            if (row <= m_list.size())
                m_list.removeAt(row - 1);
            BuildTree();
        }
    }
    tvwSUnit->setFocus();
    if (g.maxRows() == 0 || (g.maxRows() == 1 && g.text(1, IdCol).isEmpty())) {
        g.setMaxRows(0);
        setMask("10000");
        Opt2->setEnabled(false);
        BuildTree();
    }
}

bool frmSUnit::CheckConversionValues()
{
    if (!conversionView())
        return false;
    auto &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        bool numeric = false;
        const double value = g.text(row, ValueCol).trimmed().toDouble(&numeric);
        if (!numeric || value <= 0) {
            say(numeric ? QStringLiteral("输入的换算值不能小于 或等于 0")
                        : QStringLiteral("输入的数据类型不正确"));
            g.setText(row, ValueCol, QStringLiteral("1"));
            return true;
        }
    }
    return false;
}

void frmSUnit::CellChecks(int col)
{
    // A message box of a check takes the focus from the grid; that is no second leaving.
    if (m_checking)
        return;
    m_checking = true;
    const auto done = qScopeGuard([this] { m_checking = false; });
    if (CheckConversionValues())
        return;
    auto &g = grid();
    const int active = g.activeRow();
    if (active < 1 || active > g.maxRows())
        return;
    if (col == StandardCol && g.text(active, StandardCol).trimmed() == u"1") {
        const QString group = g.text(active, GroupCol).trimmed();
        for (int row = 1; row <= g.maxRows(); ++row) {
            if (row != active && g.text(row, GroupCol).trimmed() == group
                && g.text(row, StandardCol).trimmed() == u"1") {
                say(QStringLiteral("本组别中已经存在基准单位，不能重复"));
                g.setText(active, StandardCol, QStringLiteral("0"));
                break;
            }
        }
    }
    if (col == NameCol || col == GroupCol)
        rejectDuplicate({NameCol, GroupCol}, NameCol,
                        QStringLiteral("此单位名称 在本组中已经存在，不能重复！"));
}

void frmSUnit::gridClick(int col, int row)
{
    keepToLastRow(col);
    if (m_mode == WindowMode::Modifying && conversionView() && row >= 1
        && grid().text(row, StandardNameCol).isEmpty())
        say(QStringLiteral("本组没有基准单位，换算值不可以修改！"));
}

} // namespace sysapp
