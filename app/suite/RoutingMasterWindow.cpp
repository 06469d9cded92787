/*
 * Declares two master grids that share one shape and differ in table, columns and texts. Each
 * factory fills a window declaration, takes its code and name columns from one helper and passes
 * both through routingMaster, which adds the rules the two have in common. The inherited
 * constructor then receives that declaration together with a record source, which ties the grid to
 * its table and its code column.
 */
#include "RoutingMasterWindow.h"

#include "rules/suite/PriceRoutingRules.h"

namespace suiteapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;

namespace {

// Goes with the required check of both columns, while EmptyName is the name message in the Enter
// rule of both windows.
const QString Incomplete = u"不能保存空记录，请填写完整"_s;
const QString EmptyName = u"名称不能为空，请填写完整才可以输入下一行记录"_s;

// The code (letters and digits, unique in the grid) and the name every row must have.
QList<frame::ColumnBinding> codeAndName(const QString &code, const QString &name, double codeWidth,
                                        double nameWidth, const QString &duplicate)
{
    // The duplicate text comes from the caller because it names the kind of record; the text for
    // an empty cell is shared.
    return {column(code, u"编码"_s, codeWidth)
                .asKey()
                .lettersAndDigits()
                .length(60)
                .check(Check::unique(duplicate))
                .check(Check::required(Incomplete)),
            column(name, u"名称"_s, nameWidth).length(60).check(Check::required(Incomplete))};
}

// The parameter column is the field of t_MGoodsStep that holds the code, F_StepCode or F_AotoCode.
// Inside this body it hides the helper function of the same name, so grid columns have to be built
// by the caller.
frame::MasterGridDeclaration routingMaster(frame::WindowDeclaration window, QString grid,
                                           QString toolbar, QList<frame::ColumnBinding> columns,
                                           QString column, frame::EnterWritesRow enter)
{
    return {
        .window = std::move(window),
        .gridName = std::move(grid),
        .toolbarName = std::move(toolbar),
        .columns = std::move(columns),
        .keyFirst = u"不能为空，请填写完整才可以输入下一行记录"_s,
        // Add over a last row without a code only says so: the grid stays viewing.
        .keyFirstLeavesGrid = true,
        .deleteQuestion = u"您确实需要删除%1的记录吗？"_s,
        .addRefused = frame::AddRefused::NotAdded,
        .referencedBy = {u"t_MGoodsStep"_s, std::move(column)},
        .enterWritesRow = std::move(enter),
        .deleteDropsLoneRowWithoutKey = true,
        .editCommandsOnActivation = true,
    };
}

} // namespace

RoutingMasterWindow *RoutingMasterWindow::frmAMakeStep()
{
    frame::WindowDeclaration window{u"frmAMakeStep"_s, u"工序工艺设置"_s, u"Aap019"_s};
    window.loadsGridLayouts = true;
    return new RoutingMasterWindow(
        routingMaster(window, u"SpdMakeStep"_s, u"tlbMakeStep"_s,
                      codeAndName(u"StepCode"_s, u"StepName"_s, 20.25, 30.5,
                                  u"此工序工艺设置编号 已经存在，不能重复！"_s),
                      u"F_StepCode"_s,
                      {u"编码不能为空，请填写完整才可以输入下一行记录"_s, EmptyName, false, {1, 2}}),
        frame::recordSource<suiterules::clsBusMakeStep, suite::clsMakeStep>(
            u"T_MakeStep"_s, u"StepCode"_s, {}, {u"StepCode"_s}));
}

RoutingMasterWindow *RoutingMasterWindow::frmAEquipment()
{
    frame::WindowDeclaration window{u"frmAEquipment"_s, u"设备管理"_s, u"Aap024"_s};
    window.loadsGridLayouts = true;
    QList<frame::ColumnBinding> columns =
        codeAndName(u"AotoCode"_s, u"AotoName"_s, 9.5, 9, u"此设备管理编号 已经存在，不能重复！"_s);
    // These six go after the code and the name, which keeps those two at positions 1 and 2, the
    // numbers listed as {1, 2} in the Enter rule below. A column put in front would shift them.
    // None of the six carries a required check.
    columns << column(u"AotoDesc"_s, u"规格"_s, 9).length(60)
            << column(u"Aototype"_s, u"类型"_s, 9).length(60)
            << column(u"AotoStatus"_s, u"状态"_s, 9).length(60)
            << column(u"AotoSeq"_s, u"序列"_s, 9).length(60)
            << column(u"AotoDepart"_s, u"部门"_s, 9).length(60)
            << column(u"AotoPosition"_s, u"位置"_s, 11.12).length(60);
    // Enter writes the code and the name as typed and the other cells trimmed.
    return new RoutingMasterWindow(
        routingMaster(window, u"SpdEquipment"_s, u"tlbEquipment"_s, columns, u"F_AotoCode"_s,
                      {u"编号不能为空，请填写完整才可以输入下一行记录"_s, EmptyName, false, {1, 2}}),
        frame::recordSource<suiterules::clsBusEquipment, suite::clsEquipment>(
            u"T_Equipment"_s, u"AotoCode"_s, {}, {u"AotoCode"_s}));
}

} // namespace suiteapp
