#include "ValueListWindow.h"

#include "controls/toolbar/BandBar3.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/system/clsBusSPackage.h"
#include "rules/system/clsBusSSendMode.h"

namespace sysapp {

using qe::widgets::GridColumn;

namespace {

enum Column { ValueCol = 1 };

// The two tables' business classes differ only in their record's one property.
template <class Rules, class Record, QString Record::*value>
ValueListWindow::Design tableOperations(ValueListWindow::Design design)
{
    const auto record = [](const QString &text) {
        Record r;
        r.*value = text;
        return r;
    };
    design.readAll = [] {
        QList<Record> rows;
        Rules().QueryALL(rows);
        QStringList values;
        for (const Record &r : rows)
            values << r.*value;
        return values;
    };
    design.add = [record](const QString &text) {
        Record r = record(text);
        Rules().AddRecord(r);
    };
    design.rename = [record](const QString &text, const QString &former) {
        Record r = record(text);
        QString preId = former;
        Rules().UpdateRecord(r, preId);
    };
    design.remove = [record](const QString &text) {
        Record r = record(text);
        Rules().DeleteRecord(r);
    };
    return design;
}

} // namespace

ValueListWindow *ValueListWindow::frmSPackageMode()
{
    return new ValueListWindow(tableOperations<sysrules::clsBusSPackage, core::clsSPackage,
                                               &core::clsSPackage::Package>(
        {{QStringLiteral("frmSPackageMode"), QStringLiteral("包装方式"), QStringLiteral("Sap006")},
         QStringLiteral("gridSPackage"),
         QStringLiteral("tlbPack"),
         QStringLiteral("包装方式"),
         QStringLiteral("此包装方式 已经存在，不能重复！"),
         QStringLiteral("Sap006")}));
}

ValueListWindow *ValueListWindow::frmSSendMode()
{
    return new ValueListWindow(tableOperations<sysrules::clsBusSSendMode, core::clsSSendMode,
                                               &core::clsSSendMode::SendMode>(
        {{QStringLiteral("frmSSendMode"), QStringLiteral("送货方式"), QStringLiteral("Sap007")},
         QStringLiteral("gridSSendMode"),
         QStringLiteral("tlbSend"),
         QStringLiteral("送货方式"),
         QStringLiteral("此送货方式 已经存在，不能重复！"),
         {}}));
}

namespace {

GridColumn valueColumn(const QString &header)
{
    GridColumn c;
    c.header = header;
    c.width = 51.25;
    c.format.maxLength = 60;
    return c;
}

} // namespace

ValueListWindow::ValueListWindow(Design design)
    : MasterGridWindow(design.declaration, design.gridName, design.toolbarName,
                       {valueColumn(design.header)}),
      m_design(std::move(design))
{
    using qe::widgets::Grid;
    handle(&grid(), &Grid::changed,
           [this](int col, int) { rejectDuplicate(col, m_design.duplicateMessage); });
    handle(&grid(), &Grid::cellClicked, [this](int col, int) { keepToLastRow(col); });
    handle(&grid(), &Grid::cellDoubleClicked, [this](int col, int) { keepToLastRow(col); });
}

void ValueListWindow::Form_Load()
{
    viewingSettings();
    bar().setRightStr(QStringLiteral("00000"));
    LoadList();
    refreshRights(m_design.rightCode);
}

QStringList ValueListWindow::LoadList()
{
    const QStringList values = m_design.readAll();
    fillRows(int(values.size()),
             [&](int row) { grid().setText(row, ValueCol, values[row - 1]); });
    return values;
}

void ValueListWindow::AddClick()
{
    beginEditing(frame::WindowMode::Adding);
    appendRow();
}

void ValueListWindow::UpdateClick()
{
    bar().setRightNull(QStringLiteral("1"));
    bar().setRightSave(QStringLiteral("1"));
    bar().setRightStr(QStringLiteral("00000"));
    // The grid is filled from the same reading that gives each row its former value, so a
    // row never takes another row's value when another workstation changed the table.
    m_oldValues = LoadList();
    beginEditing(frame::WindowMode::Modifying);
}

void ValueListWindow::SaveClick()
{
    auto &g = grid();
    if (m_mode == frame::WindowMode::Adding) {
        const QString value = g.text(g.maxRows(), ValueCol);
        if (value.isEmpty()) {
            say(QStringLiteral("不能保存空记录，请填写完整"));
            return;
        }
        m_design.add(value);
        viewingSettings();
    } else if (m_mode == frame::WindowMode::Modifying) {
        QList<std::pair<QString, QString>> changes; // new value, former value
        bool stopped = false;
        for (int row = 1; row <= g.maxRows() && !stopped; ++row) {
            const QString value = g.text(row, ValueCol).trimmed();
            stopped = value.isEmpty();
            if (!stopped && row <= m_oldValues.size() && value != m_oldValues[row - 1])
                changes.append({value, m_oldValues[row - 1]});
        }
        writeChanges(changes);
        if (stopped) {
            say(QStringLiteral("不能保存空记录，请填写完整"));
            return;
        }
    }
    finishSave();
}

// Writes the changes so that each changes only the row that held its former value: a value
// still held by a row that changes too is written after that row has let it go.
void ValueListWindow::writeChanges(const QList<std::pair<QString, QString>> &changes)
{
    QList<std::pair<QString, QString>> pending = changes;
    while (!pending.isEmpty()) {
        qsizetype next = 0;
        for (qsizetype i = 0; i < pending.size(); ++i) {
            const bool waits = std::any_of(pending.begin(), pending.end(), [&](const auto &other) {
                return other.second == pending[i].first;
            });
            if (!waits) {
                next = i;
                break;
            }
        }
        // A ring of exchanged values has no free start; its first write is refused by the
        // table's key and reported by the data tier, and no other row is touched.
        m_design.rename(pending[next].first, pending[next].second);
        pending.removeAt(next);
    }
}

void ValueListWindow::finishSave()
{
    LoadList();
    endEditing(m_design.rightCode);
}

void ValueListWindow::NullClick()
{
    bar().setRightSave(QStringLiteral("0"));
    bar().setRightNull(QStringLiteral("0"));
    if (m_mode == frame::WindowMode::Adding && grid().maxRows() > 0)
        grid().setMaxRows(grid().maxRows() - 1);
    else if (m_mode == frame::WindowMode::Modifying)
        LoadList();
    endEditing(m_design.rightCode);
}

void ValueListWindow::DeleteClick()
{
    auto &g = grid();
    if (g.activeRow() < 1 || g.maxRows() < 1) {
        say(QStringLiteral("请选择需要删除的记录"));
        return;
    }
    const QString value = g.text(g.activeRow(), ValueCol);
    if (confirm(QStringLiteral("警告：您确实需要删除(") + value + QStringLiteral(")的记录吗？"))) {
        removeActiveRow();
        m_design.remove(value);
    }
    refreshRights(m_design.rightCode);
}

} // namespace sysapp
