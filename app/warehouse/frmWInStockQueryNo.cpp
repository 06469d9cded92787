/*
 * Fills a pick list with departments or suppliers, depending on the stock-in kind, and returns the
 * active row's number and name as the choice. The caller runs listFor to name the receiving boxes
 * and load the rows; chosenRow reads the choice back from the same two columns.
 */
#include "frmWInStockQueryNo.h"

#include "app/shell/Session.h"
#include "platform/widgets/Grid.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/system/clsBusSDepartment.h"

#include <QVBoxLayout>

#include <utility>

namespace stockapp {

using frame::listColumn;
using namespace Qt::StringLiterals;

// The department headings given here are provisional; listFor writes those of the kind asked for.
frmWInStockQueryNo::frmWInStockQueryNo(QWidget *parent)
    : PickerWindow(u"frmWInStockQueryNo"_s, u"仓库-入库单-部门厂商编号查询"_s, u"vasQueryNo"_s,
                   {listColumn("部门编号", 16), listColumn("部门名称", 36)},
                   {.savedLayout = false,
                    .headerDoubleClick = frame::HeaderDoubleClick::Nothing},
                   parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(&list());
    resize(480, 360);
}

void frmWInStockQueryNo::listFor(int kind, QLineEdit &box, QLineEdit *nameBox)
{
    // Set before the early return, so a repeated call can direct the choice to other boxes even
    // though rows and headings stay those of the first call.
    setTarget(frame::TextBoxTarget{&box, nameBox});
    // The list read when the window opened stays while it is open; the next opening reads it
    // again.
    if (std::exchange(m_listed, true))
        return;
    QList<std::pair<QString, QString>> rows;
    if (kind == 1) {
        list().setText(0, 1, u"部门编号"_s);
        list().setText(0, 2, u"部门名称"_s);
        QList<core::clsSDepartment> departments;
        sysrules::clsBusSDepartment().QueryALL(departments);
        for (const core::clsSDepartment &d : std::as_const(departments))
            rows.append({d.DepartmentID, d.DepartmentName});
    } else {
        list().setText(0, 1, u"厂商编号"_s);
        list().setText(0, 2, u"厂商名称"_s);
        QList<core::clsCProvider> suppliers;
        purchrules::clsBusCProvider().QueryAll(suppliers, shell::Session::current().userId);
        // Kind 2 keeps suppliers whose Sort is 2; every other kind reaching this branch, such as
        // 3, keeps those whose Sort is 1.
        for (const core::clsCProvider &s : std::as_const(suppliers))
            if (s.Sort == (kind == 2 ? 2 : 1))
                rows.append({s.ProviderNo, s.FullName});
    }
    list().setMaxRows(int(rows.size()));
    for (int row = 1; row <= rows.size(); ++row) {
        list().setText(row, 1, rows[row - 1].first);
        list().setText(row, 2, rows[row - 1].second);
    }
}

// Column 1 becomes the chosen value and column 2 travels under the key "name", so listFor must
// keep number and name in that order.
frame::Pick frmWInStockQueryNo::chosenRow() const
{
    const int row = list().activeRow();
    return {{{list().text(row, 1), {}, {{u"name"_s, list().text(row, 2)}}}}};
}

} // namespace stockapp
