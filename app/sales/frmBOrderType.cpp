#include "frmBOrderType.h"

#include "rules/sales/clsBusBOrderType.h"

namespace salesapp {

using namespace Qt::StringLiterals;
using frame::Check;

namespace {

frame::MasterGridDeclaration orderTypes()
{
    const QString keyFirst = u"不能为空，请填写完整才可以输入下一行记录"_s;
    return {
        .window = {.formName = u"frmBOrderType"_s,
                   .caption = u"销售—订单类型设定"_s,
                   .logCode = u"Bap010"_s,
                   .catalogueNamesModule = true},
        .gridName = u"gridBOrderType"_s,
        .toolbarName = u"tlbBOrderType"_s,
        .columns = {frame::column(u"OrderType"_s, u"订单类型"_s, 30)
                        .asKey()
                        .read(frame::ReadAs::Typed)
                        .check(Check::unique(u"此订单类型已经存在，不能重复！"_s))
                        .check(
                            Check::required(u"不能保存空记录，请填写完整"_s).when(Check::OnSave))},
        // Add always opens a row, after a listed type of the empty text too.
        .addRefused = frame::AddRefused::Never,
        // Whatever the add answered, the save reads the list again and ends viewing.
        .addFailed = frame::AddFailed::EndsSave,
        .rightCode = u"Bap010"_s,
        .enterWritesRow = frame::EnterWritesRow{.keyMissing = keyFirst, .whileModifying = false},
        // A reading without a type leaves no row: not one refused by the save's add either.
        .keepsGridOnEmptyReading = false,
        // A refused row keeps the cursor on its cell.
        .saveFromRowHeader = false,
    };
}

const QString Unchangeable = u"订单类型不能修改删除"_s;

} // namespace

frmBOrderType::frmBOrderType(QWidget *parent)
    : MasterGridWindow(orderTypes(),
                       frame::recordSource<salesrules::clsBusBOrderType, core::clsBOrderType>(
                           u"T_BOrderType"_s, u"OrderType"_s,
                           [](QList<core::clsBOrderType> &rows) {
                               salesrules::clsBusBOrderType().QueryAll(rows);
                           }),
                       parent)
{
}

void frmBOrderType::UpdateClick()
{
    say(Unchangeable);
}

void frmBOrderType::DeleteClick()
{
    say(Unchangeable);
}

} // namespace salesapp
