#include "ValueListWindow.h"

#include "platform/widgets/Grid.h"
#include "rules/system/clsBusSPackage.h"
#include "rules/system/clsBusSSendMode.h"

#include <QUuid>

namespace sysapp {

using namespace Qt::StringLiterals;
using frame::Check;

namespace {

// The design both windows share, with the names and texts of one of them.
frame::MasterGridDeclaration design(const QString &name, const QString &caption,
                                    const QString &logCode, const QString &gridName,
                                    const QString &toolbarName, const QString &property)
{
    return {
        .window = {name, caption, logCode},
        .gridName = gridName,
        .toolbarName = toolbarName,
        // The one column is the key, and modifying changes it.
        .columns = {frame::column(property, caption, 51.25)
                        .length(60)
                        .read(frame::ReadAs::TypedWhenAdding)
                        .check(Check::unique(u"此%1 已经存在，不能重复！"_s.arg(caption)))
                        .check(Check::required(u"不能保存空记录，请填写完整"_s))},
        .deleteQuestion = u"警告：您确实需要删除(%1)的记录吗？"_s,
        .addRefused = frame::AddRefused::Never,
        // Nor is a failed add: the save ends, the list showing what the table holds.
        .addFailed = frame::AddFailed::EndsSave,
        // The new row is appended where the cursor does not go; Save while adding first makes
        // the new row's header the active cell (the default), ending an edit in progress.
        .addMovesCursor = false,
    };
}

} // namespace

ValueListWindow *ValueListWindow::frmSPackageMode()
{
    frame::MasterGridDeclaration d = design(u"frmSPackageMode"_s, u"包装方式"_s, u"Sap006"_s,
                                            u"gridSPackage"_s, u"tlbPack"_s, u"Package"_s);
    d.rightCode = u"Sap006"_s;
    d.window.givenCodeWantsCatalogue = true;
    return new ValueListWindow(d, frame::recordSource<sysrules::clsBusSPackage, core::clsSPackage>(
                                      u"T_SPackage"_s, u"Package"_s, {}, {u"Package"_s}));
}

ValueListWindow *ValueListWindow::frmSSendMode()
{
    return new ValueListWindow(design(u"frmSSendMode"_s, u"送货方式"_s, u"Sap007"_s,
                                      u"gridSSendMode"_s, u"tlbSend"_s, u"SendMode"_s),
                               frame::recordSource<sysrules::clsBusSSendMode, core::clsSSendMode>(
                                   u"T_SSendMode"_s, u"SendMode"_s, {}, {u"SendMode"_s}));
}

// The rows are checked in order (an empty one stops the save, nothing written); then each row
// whose value changed is written in two steps: every such row first steps aside under a value
// of its own that no row holds, then each takes its new value. So no new value meets a former
// value still held, whatever the table's key counts as the same value (it ignores case, among
// others), and values exchanged between rows are stored as exchanged. A row another
// workstation deleted meanwhile stops the save (updateRow tells it).
bool ValueListWindow::saveModifiedRows()
{
    std::vector<std::pair<std::unique_ptr<qe::Record>, const qe::Record *>> pending;
    const QString key = source().keyProperty();
    const auto value = [&](const qe::Record &r) { return qe::getProperty(r, key).toString(); };
    for (int row = 1; row <= grid().maxRows(); ++row) {
        if (!columns().checkRow(row, Check::OnSave))
            return false;
        std::unique_ptr<qe::Record> record = readRow(row);
        if (const qe::Record *former = shown(row); former && value(*record) != value(*former))
            pending.emplace_back(std::move(record), former);
    }
    std::vector<std::unique_ptr<qe::Record>> asides;
    for (const auto &[record, former] : pending) {
        asides.push_back(frame::copyOf(*former));
        frame::putText(*asides.back(), key, QUuid::createUuid().toString(QUuid::WithoutBraces));
        if (!updateRow(*asides.back(), *former))
            return false;
    }
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (!updateRow(*pending[i].first, *asides[i]))
            return false;
    return true;
}

} // namespace sysapp
