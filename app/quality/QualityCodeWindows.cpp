#include "QualityCodeWindows.h"

#include "platform/db/Connection.h"
#include "platform/widgets/Grid.h"
#include "rules/quality/clsBusQBadCode.h"
#include "rules/quality/clsBusQCheck.h"
#include "rules/quality/clsBusQTestMode.h"

namespace qualityapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;

namespace {

const QString Incomplete = u"不能保存空记录，请填写完整"_s;
const QString KeyFirst = u"不能为空，请填写完整才可以输入下一行记录"_s;
const QString CodeMissing = u"代码不能为空，请填写完整才可以输入下一行记录"_s;

frame::MasterGridDeclaration badCodes()
{
    return {
        .window = {.formName = u"frmQBadCode"_s,
                   .caption = u"品保-不良代码"_s,
                   .logCode = u"Qap002"_s,
                   .loadsGridLayouts = true},
        .gridName = u"spdBadCode"_s,
        .toolbarName = u"tlbBadCode"_s,
        // A save tests the cells as typed: a name of blanks is a name, stored trimmed when
        // modifying.
        .columns = {column(u"BadNo"_s, u"不良代码"_s, 14)
                        .asKey()
                        .read(frame::ReadAs::TypedWhenAdding)
                        .check(Check::unique(u"此不良代码 已经存在，不能重复！"_s))
                        .check(Check::required(Incomplete).asTyped()),
                    column(u"BadName"_s, u"不良名称"_s, 30)
                        .read(frame::ReadAs::TypedWhenAdding)
                        .check(Check::required(Incomplete).asTyped())},
        .keyFirst = KeyFirst,
        // Only new codes are saved while adding: a stored row typed into shows its code again.
        .storedWhileAdding = frame::StoredWhileAdding::Undone,
        .deleteQuestion = u"警告：您确实需要删除%1的记录吗？"_s,
        .modifyReloads = false,
        // Inspection lines name a defect by its number: 01 there is the code 1.
        .referencedBy = {u"t_qitemi"_s, u"F_BadNo"_s, u"已经引用，不能删除"_s, true},
        .enterWritesRow =
            frame::EnterWritesRow{.keyMissing = CodeMissing,
                                  .nameMissing = u"名称不能为空，请填写完整才可以输入下一行记录"_s,
                                  .whileModifying = false},
        // A reading of an emptied table leaves no row showing a code no longer stored.
        .keepsGridOnEmptyReading = false,
        // The row Enter opens takes the cursor on its row header, which ends the edit.
        .enterRowOnHeader = true,
    };
}

frame::MasterGridDeclaration inspectors()
{
    return {
        .window = {.formName = u"frmQCheck"_s, .caption = u"品保-验收员"_s, .logCode = u"Qap001"_s},
        .gridName = u"spdCheck"_s,
        .toolbarName = u"tlbCheck"_s,
        .columns =
            // A save tests the cells as typed; the record takes them trimmed, so blanks are
            // stored empty.
            {column(u"QCheckerID"_s, u"验收员代码"_s, 14)
                 .asKey()
                 .check(Check::unique(u"此验收员编号 已经存在，不能重复！"_s))
                 .check(Check::required(Incomplete).asTyped()),
             column(u"QCheckerName_1st"_s, u"验收员"_s, 30)
                 .check(Check::required(Incomplete).asTyped())},
        .keyFirst = KeyFirst,
        // Only new inspectors are saved while adding: a stored row typed into keeps the text
        // until the list is read again.
        .storedWhileAdding = frame::StoredWhileAdding::Unsaved,
        .deleteQuestion = u"注意：您确实需要删除%1的记录吗?"_s,
        .referencedBy = {u"t_qitemi"_s, u"F_QCheckerID"_s},
        .enterWritesRow =
            frame::EnterWritesRow{.keyMissing = CodeMissing,
                                  .nameMissing =
                                      u"验收员不能为空，请填写完整才可以输入下一行记录"_s,
                                  .whileModifying = false,
                                  .refused = u"保存失败，请重新填写"_s},
        .keepsGridOnEmptyReading = false,
        .enterRowOnHeader = true,
    };
}

frame::MasterGridDeclaration testModes()
{
    const QString empty = u"验收方式不允许为空，请填写完整！"_s;
    return {
        .window = {.formName = u"frmQTestMode"_s,
                   .caption = u"品保-验收方式设定"_s,
                   .logCode = u"Qap004"_s,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
        .gridName = u"vasQTestMode"_s,
        .toolbarName = u"tlbQTestMode"_s,
        // The one column is the name and its own key: modifying renames it.
        .columns = {column(u"TestMode"_s, u"验收方式"_s, 30)
                        .read(frame::ReadAs::Typed)
                        .check(Check::required(empty))
                        .check(Check::maxLength(u"验收方式最长19个字符！"_s, 19).keep())},
        .nothingToDelete = u"请选择一条记录！"_s,
        .deleteQuestion = u"您确定要删除所选择的记录吗？"_s,
        .deleteBox = frame::DeleteQuestionBox::yesNoWarning(),
        // The row leaves the list once the table no longer holds its name, also where another
        // workstation deleted it first; a delete the database refused keeps it.
        .stillStored =
            [](const qe::Record &deleted) {
                return qe::db::Connection::ofThread()
                    .exec({u"select 1 from T_QTestMode where F_TestMode = ?"_s,
                           {qe::getProperty(deleted, u"TestMode"_s)}})
                    .next();
            },
        .addRefused = frame::AddRefused::Never,
        // Nor is a failed add: the save ends, viewing.
        .addFailed = frame::AddFailed::EndsSave,
        // A rename to a name another row holds is refused (2): the save stops there.
        .updateWritten = 1,
        .rightCode = u"Qap004"_s,
        .referencedBy = {u"t_qitemi"_s, u"F_TestMode"_s, u"已经引用,不能修改或删除"_s},
        // The list is read at load only: a name that exists stays listed, unsaved, after its
        // add, and a modification writes only the rows it changed, all rows checked first.
        .readOnce = true,
        .modifySaves = frame::ModifySaves::DifferingRows,
        .modifyStartsAtFirstCell = true,
        // Back in viewing, by a save or by Cancel, the grid takes the focus.
        .browseFocusesGrid = true,
        // Enter in the last row saves, with the save's checks; a name stored opens the next row.
        .enterSaves = true,
    };
}

} // namespace

frmQBadCode::frmQBadCode(QWidget *parent)
    : MasterGridWindow(badCodes(),
                       frame::recordSource<qualityrules::clsBusQBadCode, core::clsQBadCode>(
                           u"T_QBadCode"_s, u"BadNo"_s),
                       parent)
{
}

frmQCheck::frmQCheck(QWidget *parent)
    : MasterGridWindow(inspectors(),
                       frame::recordSource<qualityrules::clsBusQCheck, core::clsQCheck>(
                           u"T_QCheck"_s, u"QCheckerID"_s),
                       parent)
{
}

frmQTestMode::frmQTestMode(QWidget *parent)
    : MasterGridWindow(testModes(),
                       frame::recordSource<qualityrules::clsBusQTestMode, core::clsQTestMode>(
                           u"T_QTestMode"_s, u"TestMode"_s),
                       parent)
{
}

bool frmQTestMode::isUsed()
{
    // Modify asks what Delete asks: a name an inspection line holds stays as it is.
    const int row = grid().activeRow();
    return row >= 1 && deleteRefusedAt(row);
}

void frmQTestMode::UpdateClick()
{
    if (!isUsed())
        MasterGridWindow::UpdateClick();
}

} // namespace qualityapp
