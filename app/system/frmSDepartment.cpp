#include "frmSDepartment.h"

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
        // A list whose first key is empty counts as one with nothing to delete.
        .deleteNeedsFirstKey = true,
        .deleteQuestion = u"注意：您确实需要删除%1的记录吗?"_s,
        // An add the database failed ends the save as any other answer but "exists" does: the
        // list shows what the table holds.
        .addFailed = frame::AddFailed::EndsSave,
        // Modify over a table emptied elsewhere leaves the rows shown and the window viewing.
        .modifyNeedsRecords = true,
        // Also while modifying: Enter on the last stored row opens a further row, its key
        // open for typing.
        .enterWritesRow = frame::EnterWritesRow{u"编号不能为空，请填写完整才可以输入下一行记录"_s,
                                                u"名称不能为空，请填写完整才可以输入下一行记录"_s,
                                                true},
        // A refused row keeps the cursor on its cell.
        .saveFromRowHeader = false,
    };
}

} // namespace

frmSDepartment::frmSDepartment(QWidget *parent)
    : MasterGridWindow(department(),
                       frame::recordSource<sysrules::clsBusSDepartment, core::clsSDepartment>(
                           u"T_SDepartment"_s, u"DepartmentID"_s, {}, {u"DepartmentID"_s}),
                       parent)
{
}

} // namespace sysapp
