#include "frmSDepartment.h"

#include "controls/toolbar/BandBar3.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/system/clsBusSDepartment.h"

namespace sysapp {

using core::clsSDepartment;
using qe::widgets::GridColumn;

namespace {

enum Column { KeyCol = 1, NameCol = 2 };

GridColumn departmentColumn(const char *header, double width, bool key)
{
    GridColumn c;
    c.header = QString::fromUtf8(header);
    c.width = width;
    c.format.maxLength = 60;
    c.format.lettersAndDigitsOnly = key;
    return c;
}

} // namespace

frmSDepartment::frmSDepartment(QWidget *parent)
    : MasterGridWindow({QStringLiteral("frmSDepartment"), QStringLiteral("系统—部门资料"),
                        QStringLiteral("Sap003")},
                       QStringLiteral("gridSDepartment"), QStringLiteral("tlbSDepartment"),
                       {departmentColumn("部门编号", 18.62, true),
                        departmentColumn("部门名称", 32.5, false)},
                       parent)
{
    using qe::widgets::Grid;
    handle(&grid(), &Grid::changed, [this](int col, int) { gridChange(col); });
    handle(&grid(), &Grid::cellClicked, [this](int col, int) { gridClick(col); });
    handle(&grid(), &Grid::cellDoubleClicked, [this](int col, int) { gridClick(col); });
    handle(&grid(), &Grid::keyDown, [this](int key, Qt::KeyboardModifiers) { gridKeyDown(key); });
}

void frmSDepartment::Form_Load()
{
    LoadDepartmentGrid();
    viewingSettings();
    refreshRights();
}

void frmSDepartment::LoadDepartmentGrid()
{
    QList<clsSDepartment> departments;
    sysrules::clsBusSDepartment().QueryALL(departments);
    fillRows(int(departments.size()), [&](int row) {
        grid().setText(row, KeyCol, departments[row - 1].DepartmentID);
        grid().setText(row, NameCol, departments[row - 1].DepartmentName);
    });
}

void frmSDepartment::AddClick()
{
    grid().setColumnLocked(KeyCol, false);
    beginEditing(frame::WindowMode::Adding);
    m_cancel = CancelMode::Add;
    // The header row of an empty grid has its text, so the first Add gives row 1.
    if (grid().text(grid().maxRows(), KeyCol).isEmpty()) {
        say(QStringLiteral("不能为空，请填写完整才可以输入下一行记录"));
        return;
    }
    appendRow();
}

void frmSDepartment::gridClick(int col)
{
    keepToLastRow(col);
}

void frmSDepartment::gridKeyDown(int key)
{
    auto &g = grid();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter)
        || g.operationMode() != qe::widgets::Grid::OperationMode::Normal
        || g.activeRow() != g.maxRows() || g.activeCol() != g.maxCols())
        return;
    m_cancel = CancelMode::Add;
    const int row = g.activeRow();
    if (g.text(row, KeyCol).isEmpty()) {
        say(QStringLiteral("编号不能为空，请填写完整才可以输入下一行记录"));
        return;
    }
    if (g.text(row, NameCol).isEmpty()) {
        say(QStringLiteral("名称不能为空，请填写完整才可以输入下一行记录"));
        return;
    }
    appendRow();
    g.setActiveCell(g.maxRows(), KeyCol);
    clsSDepartment department;
    department.DepartmentID = g.text(row, KeyCol);
    department.DepartmentName = g.text(row, NameCol);
    sysrules::clsBusSDepartment().AddRecord(department);
    bar().setRightNull(QStringLiteral("1"));
    bar().setRightSave(QStringLiteral("1"));
    bar().setRightAdd(QStringLiteral("0"));
}

void frmSDepartment::gridChange(int col)
{
    if (col == KeyCol)
        rejectDuplicate(KeyCol, QStringLiteral("此部门编号 已经存在，不能重复！"));
    else if (col == NameCol)
        rejectDuplicate(NameCol, QStringLiteral("此部门名称 已经存在，不能重复！"));
}

void frmSDepartment::UpdateClick()
{
    grid().setColumnLocked(KeyCol, true);
    LoadDepartmentGrid();
    bar().setRightNull(QStringLiteral("1"));
    bar().setRightSave(QStringLiteral("1"));
    bar().setRightStr(QStringLiteral("00000"));
    // Each row keeps the key it shows now, so the save changes the department the row was
    // read from even when another workstation adds or removes one meanwhile.
    m_oldKeys.clear();
    for (int row = 1; row <= grid().maxRows(); ++row)
        m_oldKeys.append(grid().text(row, KeyCol));
    if (m_oldKeys.isEmpty())
        return;
    beginEditing(frame::WindowMode::Modifying);
    m_cancel = CancelMode::Modify;
}

void frmSDepartment::SaveClick()
{
    auto &g = grid();
    if (m_mode == frame::WindowMode::Adding) {
        const int row = g.maxRows();
        clsSDepartment department;
        department.DepartmentID = g.text(row, KeyCol);
        department.DepartmentName = g.text(row, NameCol).trimmed();
        if (department.DepartmentID.isEmpty() || department.DepartmentName.isEmpty()) {
            say(QStringLiteral("不能保存空记录，请填写完整"));
            return;
        }
        const QVariant added = sysrules::clsBusSDepartment().AddRecord(department);
        if (added.isValid() && added.toInt() == 2) {
            // Taken meanwhile by another workstation: the key is typed again.
            g.setText(g.activeRow(), KeyCol, QString());
            return;
        }
    } else if (m_mode == frame::WindowMode::Modifying) {
        sysrules::clsBusSDepartment rules;
        for (int row = 1; row <= g.maxRows(); ++row) {
            clsSDepartment department;
            department.DepartmentID = g.text(row, KeyCol).trimmed();
            department.DepartmentName = g.text(row, NameCol).trimmed();
            if (department.DepartmentID.isEmpty() || department.DepartmentName.isEmpty()) {
                say(QStringLiteral("不能保存空记录，请填写完整"));
                return;
            }
            // A row appended by Enter while modifying was written then, and has no old key.
            if (row > m_oldKeys.size())
                continue;
            QString preId = m_oldKeys[row - 1];
            rules.UpdateRecord(department, preId);
        }
    }
    finishSave();
}

void frmSDepartment::finishSave()
{
    LoadDepartmentGrid();
    endEditing();
}

void frmSDepartment::NullClick()
{
    bar().setRightSave(QStringLiteral("0"));
    bar().setRightNull(QStringLiteral("0"));
    if (m_cancel == CancelMode::Add && grid().maxRows() > 0)
        grid().setMaxRows(grid().maxRows() - 1);
    else if (m_cancel == CancelMode::Modify)
        LoadDepartmentGrid();
    endEditing();
}

void frmSDepartment::DeleteClick()
{
    auto &g = grid();
    if (g.maxRows() < 1 || g.text(1, KeyCol).isEmpty() || g.activeRow() < 1) {
        say(QStringLiteral("请选择需要删除的记录"));
        return;
    }
    const QString key = g.text(g.activeRow(), KeyCol);
    if (!confirm(QStringLiteral("注意：您确实需要删除") + key + QStringLiteral("的记录吗?")))
        return;
    clsSDepartment department;
    department.DepartmentID = key;
    sysrules::clsBusSDepartment().DeleteRecord(department);
    removeActiveRow();
    if (g.maxRows() == 0) {
        bar().setRightUpdate(QStringLiteral("0"));
        bar().setRightDelete(QStringLiteral("0"));
        bar().setRightQuery(QStringLiteral("0"));
        bar().setRightPrint(QStringLiteral("0"));
    }
}

} // namespace sysapp
