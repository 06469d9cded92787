/*
 * Lists either departments or outsourcers, depending on the source chosen in the open take note,
 * and returns the picked code and name to that note. Loading reads the source once, sets the two
 * headings and fills the rows; the pick looks the note up again instead of holding a pointer
 * between the two steps. Column 1 carries the code and column 2 the name for both sources, so the
 * pick needs no distinction.
 */
#include "frmMTakeQueryNo.h"

#include "app/shell/Session.h"
#include "frmMTake.h"
#include "platform/widgets/Grid.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/system/clsBusSDepartment.h"

#include <QVBoxLayout>

namespace prodapp {

using namespace Qt::StringLiterals;

namespace {

frmMTake *takeNote()
{
    return qobject_cast<frmMTake *>(shell::WindowRegistry::instance().openWindow(u"frmMTake"_s));
}

} // namespace

// The headings stay blank here because they depend on the source, which is read only on loading.
frmMTakeQueryNo::frmMTakeQueryNo(QWidget *parent)
    : PickerWindow(u"frmMTakeQueryNo"_s, u"生管-领料单-部门编号/外发厂商查询"_s, u"vasQueryNo"_s,
                   {frame::listColumn("", 14), frame::listColumn("", 28)},
                   ListExtras{.savedLayout = false,
                              .headerDoubleClick = frame::HeaderDoubleClick::Nothing},
                   parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(&list(), 1);
    resize(420, 360);
}

void frmMTakeQueryNo::Form_Load()
{
    list().setMaxRows(0);
    const frmMTake *note = takeNote();
    // Without a note the source counts as 0, like a note with none chosen: neither branch runs and
    // the list stays empty.
    const int source = note ? note->source() : 0;
    // Copies the column, changes its heading and writes it back, so its other settings are kept.
    const auto head = [this](const QString &first, const QString &second) {
        qe::widgets::GridColumn code = list().column(1);
        code.header = first;
        list().setColumn(1, code);
        qe::widgets::GridColumn name = list().column(2);
        name.header = second;
        list().setColumn(2, name);
    };
    if (source == 1) {
        head(u"部门编号"_s, u"部门名称"_s);
        QList<core::clsSDepartment> departments;
        if (sysrules::clsBusSDepartment().QueryALL(departments) != 1)
            return;
        fillList(
            int(departments.size()),
            [&](int row) {
                list().setText(row, 1, departments[row - 1].DepartmentID);
                list().setText(row, 2, departments[row - 1].DepartmentName);
            },
            1, false);
    } else if (source == 2) {
        head(u"厂商代号"_s, u"厂商名称"_s);
        QList<core::clsCProvider> suppliers;
        if (purchrules::clsBusCProvider().QueryAll(suppliers, shell::Session::current().userId) !=
            1)
            return;
        // Filtered into a list of its own first, since the fill needs the final row count:
        // suppliers with Sort 1, 2 and 2 give two rows.
        QList<core::clsCProvider> outsourcers;
        for (const core::clsCProvider &s : std::as_const(suppliers))
            if (s.Sort == 2)
                outsourcers.append(s);
        fillList(
            int(outsourcers.size()),
            [&](int row) {
                list().setText(row, 1, outsourcers[row - 1].ProviderNo);
                list().setText(row, 2, outsourcers[row - 1].F_Name);
            },
            1, false);
    }
}

void frmMTakeQueryNo::pickActiveRow()
{
    // With no active row the window stays open for another try; with one it closes even if the
    // note is gone.
    const int row = list().activeRow();
    if (row < 1)
        return;
    if (frmMTake *note = takeNote())
        note->departmentChosen(list().text(row, 1), list().text(row, 2));
    cancel();
}

} // namespace prodapp
