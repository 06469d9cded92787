#include "frmQueryDepartment.h"

#include "platform/widgets/Grid.h"
#include "rules/system/clsBusSDepartment.h"

#include <QVBoxLayout>

namespace sysapp {


namespace {

using frame::listColumn;

enum Column { KeyCol = 1, NameCol = 2 };

} // namespace

frmQueryDepartment::frmQueryDepartment(QWidget *parent)
    : PickerWindow(QStringLiteral("frmQueryDepartment"), QStringLiteral("查询-部门查询"),
                   QStringLiteral("vasDepartment"),
                   {listColumn("部门编号", 16.25), listColumn("部门名称", 37)},
                   {.savedLayout = false,
                    .headerDoubleClick = frame::HeaderDoubleClick::Nothing},
                   parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(&list());
    resize(480, 360);
}

void frmQueryDepartment::Form_Load()
{
    list().setMaxRows(0);
    QList<core::clsSDepartment> departments;
    if (sysrules::clsBusSDepartment().QueryALL(departments) != 1)
        return;
    list().setMaxRows(int(departments.size()));
    for (int row = 1; row <= list().maxRows(); ++row) {
        list().setText(row, KeyCol, departments[row - 1].DepartmentID);
        list().setText(row, NameCol, departments[row - 1].DepartmentName);
    }
}

frame::Pick frmQueryDepartment::chosenRow() const
{
    return {{{list().text(list().activeRow(), KeyCol)}}};
}

} // namespace sysapp
