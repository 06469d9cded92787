#include "frmWareName.h"

#include "app/shell/MDIMain.h"
#include "rules/warehouse/clsBusWareName.h"

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::Check;

namespace {

frame::MasterGridDeclaration warehouses()
{
    return {
        .window = {.formName = u"frmWareName"_s,
                   .caption = u"仓库—仓库管理"_s,
                   .logCode = u"Wap008"_s,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .gridName = u"grdWareName"_s,
        .toolbarName = u"tbarWareName"_s,
        // A repeat is any two rows holding the same text exactly, blanks and letter case counted.
        .columns = {frame::column(u"WareNameID"_s, u"仓库ID"_s, 20.75)
                        .asKey()
                        .read(frame::ReadAs::Typed)
                        .check(Check::required(u"库名ID不能为空，请填写!"_s)
                                   .when(Check::OnChange | Check::OnSave))
                        .check(Check::unique(u"库名ID重复，请重填"_s).asTyped().amongAllRows()),
                    frame::column(u"WareName"_s, u"仓库名称"_s, 31)
                        .read(frame::ReadAs::Typed)
                        .check(
                            Check::required(u"仓库名称不能为空，请填写！"_s).when(Check::OnChange))
                        .check(Check::unique(u"库名名称重复，请重填"_s).asTyped().amongAllRows())
                        .check(Check::required(u"仓库名称不能为空，请填写!"_s))},
        // With the modify right a warehouse renamed while others are added is saved with them.
        .storedWhileAdding = frame::StoredWhileAdding::Saved,
        .nothingToDelete = u"已无记录可删除"_s,
        .deleteQuestion = u"注意！你正在执行储位员代号为 %1 删除操作！！！，是否真的执行该命令？"_s,
        .deleteBox = {.buttons = qe::ui::Buttons::YesNo,
                      .icon = qe::ui::Icon::Exclamation,
                      .title = u"储位维护"_s,
                      .defaultAnswer = qe::ui::Answer::No},
        // Delete, answered either way, reads the list again.
        .deleteReadsList = true,
        // A refused warehouse ends the save with nothing of it stored; the business class
        // said why and the rows stay as typed.
        .addRefused = frame::AddRefused::Said,
        .updateWritten = 1,
        // Modify edits the list as it was read (each row is written under the ID it was read
        // with), also an empty one: Save and Cancel then end the edit.
        .modifyReloads = false,
        // The rights of the opening stand until the window closes.
        .rightsReadAtOpening = true,
        .referencedBy = {u"t_wareplace"_s, u"F_WareNameID"_s},
        .enterWritesRow = frame::EnterWritesRow{.keyMissing = u"库名ID不能为空，请填写！"_s,
                                                .nameMissing = u"仓库名称不能为空，请填写！"_s,
                                                .whileModifying = false,
                                                .writes = false,
                                                .cursorToMissing = true},
        // Modify and Delete by the right alone: over an empty list Delete says there is
        // nothing to delete.
        .commands =
            frame::withRow(frame::withRow(frame::masterDataCommands(),
                                          {toolbar::Command::Update, frame::CommandState::Right,
                                           frame::CommandState::Off, frame::CommandState::Off}),
                           {toolbar::Command::Delete, frame::CommandState::Right,
                            frame::CommandState::Off, frame::CommandState::Off}),
        // A modification writes only the warehouses typed into, so a rename made meanwhile at
        // another workstation stays; Cancel of an add takes away every row typed since.
        // A reading without warehouses leaves the grid without rows.
        .keepsGridOnEmptyReading = false,
        .modifySaves = frame::ModifySaves::TypedRows,
        .cancelReadsList = true,
        // A refused row keeps the cursor on its cell.
        .saveFromRowHeader = false,
    };
}

} // namespace

frmWareName::frmWareName(QWidget *parent)
    : MasterGridWindow(warehouses(),
                       frame::recordSource<stockrules::clsBusWareName, core::clsWareName>(
                           u"t_warename"_s, u"WareNameID"_s),
                       parent)
{
}

void frmWareName::gridClick(int, int, bool)
{
    // The cursor stays where the clerk clicks, also while adding: with the modify right a
    // stored warehouse is renamed in place beside the new ones.
}

void frmWareName::finishSave()
{
    MasterGridWindow::finishSave();
    if (shell::MDIMain *main = shell::MDIMain::current())
        main->RecovWhsName();
}

} // namespace stockapp
