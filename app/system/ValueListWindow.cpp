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
        // The new row is appended where the cursor does not go.
        .addMovesCursor = false,
    };
}

} // namespace

ValueListWindow *ValueListWindow::frmSPackageMode()
{
    frame::MasterGridDeclaration d = design(u"frmSPackageMode"_s, u"包装方式"_s, u"Sap006"_s,
                                            u"gridSPackage"_s, u"tlbPack"_s, u"Package"_s);
    d.rightCode = u"Sap006"_s;
    return new ValueListWindow(d, frame::recordSource<sysrules::clsBusSPackage, core::clsSPackage>(
                                      u"T_SPackage"_s, u"Package"_s));
}

ValueListWindow *ValueListWindow::frmSSendMode()
{
    return new ValueListWindow(design(u"frmSSendMode"_s, u"送货方式"_s, u"Sap007"_s,
                                      u"gridSSendMode"_s, u"tlbSend"_s, u"SendMode"_s),
                               frame::recordSource<sysrules::clsBusSSendMode, core::clsSSendMode>(
                                   u"T_SSendMode"_s, u"SendMode"_s));
}

// The rows are checked in order (an empty one stops the save, nothing written); then each row
// whose value changed is written, in an order in which each changes only the row that held its
// former value: a value still held by a row that changes too is written after that row has
// let it go. Values exchanged between rows leave no such order: one of them steps aside under
// a value no row holds, which frees the value the others wait for.
bool ValueListWindow::saveModifiedRows()
{
    std::vector<std::pair<std::unique_ptr<qe::Record>, const qe::Record *>> pending;
    std::vector<std::unique_ptr<qe::Record>> asides;
    const QString key = source().keyProperty();
    const auto value = [&](const qe::Record &r) { return qe::getProperty(r, key).toString(); };
    for (int row = 1; row <= grid().maxRows(); ++row) {
        if (!columns().checkRow(row, Check::OnSave))
            return false;
        std::unique_ptr<qe::Record> record = readRow(row);
        if (const qe::Record *former = shown(row); former && value(*record) != value(*former))
            pending.emplace_back(std::move(record), former);
    }
    while (!pending.empty()) {
        const auto free = std::find_if(pending.begin(), pending.end(), [&](const auto &change) {
            return std::none_of(pending.begin(), pending.end(), [&](const auto &other) {
                return value(*other.second) == value(*change.first);
            });
        });
        if (free == pending.end()) {
            std::unique_ptr<qe::Record> aside = frame::copyOf(*pending.front().second);
            frame::putText(*aside, key, QUuid::createUuid().toString(QUuid::WithoutBraces));
            source().update(*aside, *pending.front().second);
            pending.front().second = aside.get();
            asides.push_back(std::move(aside));
            continue;
        }
        source().update(*free->first, *free->second);
        pending.erase(free);
    }
    return true;
}

} // namespace sysapp
