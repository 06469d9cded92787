#include "frmSDepartment.h"

#include "platform/widgets/Grid.h"
#include "rules/system/clsBusSDepartment.h"

namespace sysapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;

namespace {

const QString Incomplete = u"不能保存空记录，请填写完整"_s;

frame::MasterGridDeclaration department()
{
    return {
        .window = {u"frmSDepartment"_s, u"系统—部门资料"_s, u"Sap003"_s},
        .gridName = u"gridSDepartment"_s,
        .toolbarName = u"tlbSDepartment"_s,
        .columns = {column(u"DepartmentID"_s, u"部门编号"_s, 18.62)
                        .asKey()
                        .lettersAndDigits()
                        .length(60)
                        .read(frame::ReadAs::TypedWhenAdding)
                        .check(Check::unique(u"此部门编号 已经存在，不能重复！"_s))
                        .check(Check::required(Incomplete)),
                    column(u"DepartmentName"_s, u"部门名称"_s, 32.5)
                        .length(60)
                        .check(Check::unique(u"此部门名称 已经存在，不能重复！"_s))
                        .check(Check::required(Incomplete))},
        .keyFirst = u"不能为空，请填写完整才可以输入下一行记录"_s,
        .deleteQuestion = u"注意：您确实需要删除%1的记录吗?"_s,
    };
}

enum Column { KeyCol = 1, NameCol = 2 };

} // namespace

frmSDepartment::frmSDepartment(QWidget *parent)
    : MasterGridWindow(department(),
                       frame::recordSource<sysrules::clsBusSDepartment, core::clsSDepartment>(
                           u"T_SDepartment"_s, u"DepartmentID"_s),
                       parent)
{
    handle(&grid(), &qe::widgets::Grid::keyDown,
           [this](int key, Qt::KeyboardModifiers) { gridKeyDown(key); });
}

void frmSDepartment::gridKeyDown(int key)
{
    auto &g = grid();
    const int row = g.activeRow();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) ||
        windowMode() == frame::WindowMode::Viewing || row != g.maxRows() ||
        g.activeCol() != g.maxCols())
        return;
    m_cancelUndoes = frame::WindowMode::Adding;
    if (g.text(row, KeyCol).isEmpty()) {
        say(u"编号不能为空，请填写完整才可以输入下一行记录"_s);
        return;
    }
    if (g.text(row, NameCol).isEmpty()) {
        say(u"名称不能为空，请填写完整才可以输入下一行记录"_s);
        return;
    }
    appendRow();
    // The completed row is written as typed.
    core::clsSDepartment department;
    department.DepartmentID = g.text(row, KeyCol);
    department.DepartmentName = g.text(row, NameCol);
    source().add(department);
}

} // namespace sysapp
