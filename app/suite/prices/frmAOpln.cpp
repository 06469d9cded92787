#include "frmAOpln.h"

#include "PriceWindows.h"
#include "app/frame/NumericText.h"
#include "app/shell/MDIMain.h"
#include "app/shell/WindowRegistry.h"
#include "frmAitm1.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/PriceRoutingRules.h"

namespace priceapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::WindowMode;
using setupapp::InUse;

namespace {

constexpr int CodeCol = 1;
constexpr int NameCol = 2;
constexpr int BaseCol = 3;
constexpr int FactorCol = 4;
constexpr int GroupCol = 5;

setupapp::SetupGridDeclaration priceLists()
{
    const QString factor = u"因子不能保存空记录,也不能小于0.0001，请填写完整"_s;
    // The factor is the number its text begins with (none: 0), at least 0.0001. A refused
    // factor of a new list shows 1 again; a stored list's keeps what was typed.
    const Check least = Check::satisfies(
        [](const QString &text) { return frame::numericValue(text) >= 0.0001; }, factor);
    frame::ColumnBinding factorColumn = column(u"Factor"_s, u"因子"_s, 9.87);
    for (const Check &check : {Check::required(factor), least})
        factorColumn = factorColumn.check(check.when(Check::OnSave).whenAdding().resetTo(u"1"_s))
                           .check(check.when(Check::OnSave).whenModifying().keep());
    setupapp::SetupGridDeclaration lists{
        .master = setupapp::setupGrid(
            u"frmAOpln"_s, u"价格清单"_s, u"Aap015"_s, u"SpdOpln"_s, u"tlbOpln"_s,
            {setupapp::key(u"ListCode"_s, u"编号"_s, 8.37,
                           u"此价格清单编号 已经存在，不能重复！"_s),
             setupapp::required(u"ListName"_s, u"名称"_s, 14.25),
             // Blanks are a base list as typed; only an empty cell makes the list its own.
             column(u"BaseList"_s, u"基础编码"_s, 11.75).list({}, true).read(frame::ReadAs::Typed),
             factorColumn,
             column(u"GroupCode"_s, u"组别"_s, 9.62).list({}, true)}),
        .enterChecks = {{CodeCol, u"编号不能为空，请填写完整才可以输入下一行记录"_s},
                        {NameCol, u"名称不能为空，请填写完整才可以输入下一行记录"_s},
                        {BaseCol, u"基础编码不能为空，请填写完整才可以输入下一行记录"_s},
                        {FactorCol, u"因子不能为空，请填写完整才可以输入下一行记录"_s},
                        {GroupCol, u"组别不能为空，请填写完整才可以输入下一行记录"_s}},
        // Only customers and suppliers keep a list: lists based on it keep what they last got.
        .inUse = InUse{u"select 1 from T_BCustom where F_PriceList = ? "
                       "union all select 1 from T_CProvider where F_PriceList = ? limit 1"_s,
                       CodeCol, u"已经引用，不能删除"_s},
        .lists = {{GroupCol, priceGroups}},
    };
    // Modify edits the rows shown, each saved under the code it has then.
    lists.master.modifyReloads = false;
    return lists;
}

// A list saved without a base list is a base list: its own.
void baseListOrOwn(suite::clsOpln &list)
{
    if (list.BaseList.isEmpty())
        list.BaseList = list.ListCode;
}

} // namespace

frmAOpln::frmAOpln(QWidget *parent)
    : SetupGridWindow(priceLists(),
                      setupapp::codeTable<suiterules::clsBusOpln, suite::clsOpln>(
                          u"T_Opln"_s, u"ListCode"_s, {}, baseListOrOwn),
                      parent)
{
}

void frmAOpln::loadList()
{
    SetupGridWindow::loadList();
    qe::widgets::GridCellFormat format = grid().column(BaseCol).format;
    for (int i = 0; i < source().count(); ++i) {
        const QString code = qe::getProperty(source().at(i), u"ListCode"_s).toString();
        if (!format.items.contains(code))
            format.items.append(code);
    }
    grid().setColumnFormat(BaseCol, format);
}

void frmAOpln::AddClick()
{
    const int rows = grid().maxRows();
    SetupGridWindow::AddClick();
    if (grid().maxRows() == rows)
        return;
    grid().setText(rows + 1, FactorCol, u"1"_s);
    grid().setText(rows + 1, GroupCol, grid().column(GroupCol).format.items.value(0));
}

void frmAOpln::gridClick(int col, int row, bool twice)
{
    if (twice && row >= 1 && windowMode() == WindowMode::Viewing)
        openItemPrices(row);
    else if (!(twice && row >= 1 && windowMode() == WindowMode::Modifying))
        SetupGridWindow::gridClick(col, row, twice);
}

void frmAOpln::openItemPrices(int row)
{
    if (!holdsPriceGroup(grid().text(row, GroupCol))) {
        say(u"你没有该组别的权限，请联系系统管理员"_s);
        return;
    }
    // One item-price window, handed each list in turn.
    shell::WindowRegistry::instance().open<frmAitm1>(
        u"frmAitm1"_s,
        [this, row](frmAitm1 &prices) {
            prices.setWindowTitle(grid().text(row, NameCol));
            prices.setParentListCode(grid().text(row, CodeCol));
        },
        [this](frmAitm1 &prices) {
            if (shell::MDIMain *main = shell::MDIMain::current())
                main->placeOver(prices, *this, {33, 33});
        });
}

} // namespace priceapp
