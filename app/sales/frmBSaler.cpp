#include "frmBSaler.h"

#include "platform/widgets/Grid.h"
#include "rules/sales/Customers.h"

namespace salesapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;

namespace {

const QString Incomplete = u"不能保存空记录，请填写完整"_s;

frame::MasterGridDeclaration salesmen()
{
    return {
        .window = {.formName = u"frmBSaler"_s,
                   .caption = u"销售-销售员管理"_s,
                   .logCode = u"Bap002"_s,
                   .loadsGridLayouts = true,
                   // A function catalogue without rows ends the rights step with the buttons
                   // as the last step over the catalogue left them.
                   .emptyCatalogueKeepsToolbar = true},
        .gridName = u"SpdSaler"_s,
        .toolbarName = u"tlbSaler"_s,
        .columns = {column(u"SalerID"_s, u"销售员编号"_s, 20.25)
                        .asKey()
                        .read(frame::ReadAs::Trimmed)
                        .check(Check::unique(u"此销售员编号 已经存在，不能重复！"_s))
                        .check(Check::required(Incomplete).when(Check::OnSave)),
                    column(u"Saler_1st"_s, u"销售员名称"_s, 30.5)
                        .read(frame::ReadAs::Trimmed)
                        .check(Check::required(Incomplete).when(Check::OnSave))},
        .keyFirst = u"不能为空，请填写完整才可以输入下一行记录"_s,
        .keyFirstLeavesGrid = true,
        .deleteQuestion = u"您确实需要删除%1的记录吗？"_s,
        .addRefused = frame::AddRefused::NotAdded,
        .referencedBy = {u"T_BCustom"_s, u"F_SalerID"_s},
        .enterWritesRow =
            frame::EnterWritesRow{.keyMissing = u"编号不能为空，请填写完整才可以输入下一行记录"_s,
                                  .nameMissing = u"名称不能为空，请填写完整才可以输入下一行记录"_s,
                                  .whileModifying = false},
        // The row an add opened and a delete then asked about goes, whatever the answer.
        .deleteDropsLoneRowWithoutKey = true,
        // Coming back to the window in the middle of an edit turns Add, Modify and Delete on
        // as the rights allow.
        .editCommandsOnActivation = true,
    };
}

} // namespace

frmBSaler::frmBSaler(QWidget *parent)
    : MasterGridWindow(
          salesmen(),
          frame::recordSource<salesrules::clsBusBSaler, core::clsBSaler>(
              u"T_BSaler"_s, u"SalerID"_s,
              [](QList<core::clsBSaler> &rows) { salesrules::clsBusBSaler().QueryAll(rows); }),
          parent)
{
}

// Save opens the numbers to typing again before it writes: a modification it stops at a
// salesman without a number or a name leaves them open, so a number changed then is written by
// the next save over the row's old number, which renumbers the salesman.
void frmBSaler::SaveClick()
{
    columns().lockKeys(false);
    MasterGridWindow::SaveClick();
}

} // namespace salesapp
