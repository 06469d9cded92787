#include "frmMRepair.h"

#include "ProdLookups.h"
#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

#include <QAbstractButton>

namespace prodapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::WindowMode;

namespace {

const QString NumberField = u"txtRepairNo"_s;

enum Column { BatchCol = 1 };

// Look-ups on a typed batch number: it exists, it is not closed, its order quantity, and its
// product item.
std::optional<core::clsPOrder> batchOf(const QString &batch)
{
    return findBatch(frame::numericValue(batch));
}

std::optional<QVariantMap> anyBatch(const QString &batch)
{
    return batchOf(batch) ? std::optional(QVariantMap()) : std::nullopt;
}

std::optional<QVariantMap> openBatch(const QString &batch)
{
    const auto order = batchOf(batch);
    return order && order->Status != 1 ? std::optional(QVariantMap()) : std::nullopt;
}

std::optional<QVariantMap> orderQuantity(const QString &batch)
{
    return QVariantMap{{u"RepairQty"_s, batchOf(batch).value_or(core::clsPOrder()).OrdQty}};
}

std::optional<QVariantMap> productOf(const QString &batch)
{
    core::clsEItem item;
    if (engrules::clsBusEItem().QueryByProdNo(item, frame::numericValue(batch)) != 1)
        return std::nullopt;
    return QVariantMap{{u"ItemNo"_s, item.ItemNo},
                       {u"ItemName"_s, item.ItemName},
                       {u"ItemDesc"_s, item.ItemDesc},
                       {u"Unit"_s, item.Unit}};
}

QList<frame::ColumnBinding> repairLines(const frame::DocumentWindow *window)
{
    // The batch of the row a quantity is typed in.
    const auto rowBatch = [window](int row) {
        return batchOf(window->grid().text(row, BatchCol)).value_or(core::clsPOrder());
    };
    // A batch or a quantity of blanks alone is not empty: it is judged, and refused, as typed.
    return {column(u"ProdNo"_s, u"订单批号"_s, 11)
                .check(Check::required(u"订单批号不能为空，请填写!"_s)
                           .when(Check::OnChange | Check::OnSave | Check::OnEnterAtEnd)
                           .asTyped())
                .check(Check::required(u"订单批号不能为空，请输入完整的记录后才可以新增！"_s)
                           .when(Check::OnAddLine))
                // Another row holding exactly the same text repeats the batch; a text that
                // differs by its blanks is a row of its own.
                .check(Check::unique(u"该订单批号已存在，请重新填写！"_s).asTyped())
                .check(Check::lookUp(anyBatch, u"输入订单批号不存在，请重新填写!"_s).asTyped())
                .check(Check::lookUp(openBatch, u"该订单批号已结案，请重新填写!"_s))
                .check(Check::lookUp(orderQuantity, {}).fills({u"RepairQty"_s}))
                .check(Check::lookUp(productOf, u"订单批号不正确，请重新填写!"_s)
                           .fills({u"ItemNo"_s, u"ItemName"_s, u"ItemDesc"_s, u"Unit"_s})),
            column(u"ItemNo"_s, u"物料编号"_s, 12).locked(),
            column(u"ItemName"_s, u"品名"_s, 14).locked(),
            column(u"ItemDesc"_s, u"规格"_s, 14).locked(),
            column(u"Unit"_s, u"单位"_s, 6).locked(),
            column(u"RepairQty"_s, u"返修数量"_s, 10)
                .check(Check::required(u"返修数量不能为空,请填写"_s)
                           .when(Check::OnChange)
                           .asTyped())
                .check(Check::required(u"返修数量不能为空，请填写!"_s).when(Check::OnEnterAtEnd))
                .check(Check::required(u"返修数量不能为空，请填写！"_s))
                .check(Check::required(u"返修数量不能为空，请输入完整的记录后才可以新增！"_s)
                           .when(Check::OnAddLine))
                .check(Check::numeric(u"返修数量必须是数值型,请重填"_s).when(Check::OnChange))
                .check(Check::above(0, u"返修数量必须大于0，请重填！"_s).when(Check::OnChange))
                // Enter in the last cell empties a quantity that is no number above 0, in silence.
                .check(Check::numeric({}).when(Check::OnEnterAtEnd))
                .check(Check::above(0, {}).when(Check::OnEnterAtEnd))
                .check(Check::rule(
                    [rowBatch](int row, const QString &qty) {
                        return qty.toDouble() <= rowBatch(row).OrdQty;
                    },
                    u"返修数量大于订单数量,请重填！!"_s))
                .check(Check::rule(
                    [rowBatch](int row, const QString &) { return rowBatch(row).Status != 1; },
                    u"该订单已结案,请重填！!"_s)),
            column(u"Remark"_s, u"备注"_s, 16)};
}

DatedNoteDeclaration repairWindow(const frame::DocumentWindow *window)
{
    return {
        .document =
            {.window = {.formName = u"frmMRepair"_s,
                        .caption = u"生管制造—返修单"_s,
                        .logCode = u"Map006"_s,
                        .loadsGridLayouts = true,
                        .centred = true,
                        .otherRightFlags = frame::OtherRightFlags::NoRight,
                        .rightsFormExact = true},
             .documentKind = u"返修单"_s,
             .treeName = u"tvwMRepair"_s,
             .gridName = u"grdMRepairi"_s,
             .toolbarName = u"tbarMRepair"_s,
             .fields = {frame::textField(NumberField, u"返修单号"_s, 0, 0, u"RepairNo"_s).fixed(),
                        frame::textField(u"txtRepairDate"_s, u"返修日期"_s, 0, 1, u"RepairDate"_s)
                            .fixed()
                            .shortDateShown(),
                        frame::listField(u"cboDepartmentID"_s, u"部门编号"_s, 1, 0),
                        frame::textField(u"txtTabler"_s, u"制表人"_s, 1, 1, u"Tabler"_s),
                        frame::textField(u"txtRemark"_s, u"返修原因"_s, 2, 0, u"Remark"_s)},
             .columns = repairLines(window),
             .lineButtons = {{u"cmdAddDetail"_s, u"添加明细&(A)"_s},
                             {.name = u"cmdDeleteItem"_s,
                              .caption = u"删除明细"_s,
                              .action = frame::LineButton::Action::Remove,
                              // While modifying, lines can be changed and added but not
                              // removed.
                              .onWhileModifying = false}},
             .commands = frame::documentCommands(frame::DocumentCommands::Full),
             .headerEditorKind = 2,
             .enterAddsLine = true,
             .printWindow = u"FrmQueryMRepair"_s,
             .printRight = u"Mrp005"_s,
             // A finished save leaves the header fields open; the next Cancel locks them.
             .headerLocking = frame::HeaderLocking::ByLoadAndCancel,
             // The window keeps its designed size: its controls stay as they open as it grows.
             .margins = frame::DocumentMargins::designed()},
        .counterTable = u"t_mrepairh"_s,
        .lineTable = u"t_mrepairi"_s,
        .numberColumn = u"F_RepairNo"_s,
        .numberField = NumberField,
        .dateField = u"txtRepairDate"_s,
        .departmentField = u"cboDepartmentID"_s,
        .personField = u"txtTabler"_s,
        .personRefusal = u"制表人不存在，请重新输入！"_s,
        .questionTitle = u"返修单分类"_s,
        .numberTaken = u"生成的返修单号已存在，系统自动处理返修单号为"_s,
        .noLines = u"该返修单没有具体明细存在，不能保存，请添加明细"_s,
        .headerIncomplete = u"返修单号、制表人、部门编号不能为空，请填写！"_s,
        .numberName = u"返修单号"_s,
        .lineKeyColumn = BatchCol,
        .lineKeyName = u"订单批号"_s,
        .emptyRootAfterCancel = true,
    };
}

} // namespace

frmMRepair::frmMRepair(QWidget *parent)
    : DatedNoteWindowOf(repairWindow(this), &core::clsMRepairh::RepairNo,
                        &prodrules::clsBusMRepairh::GetItemByRepairNo,
                        &prodrules::clsBusMRepairi::QueryMRpairi, parent)
{
    // A loaded row that took a change is rewritten at the next save.
    handle(&lines(), &frame::GridBinding::changeAccepted, [this](int row, int) {
        if (row >= 1 && row <= m_loadedRows && row <= m_rowState.size())
            m_rowState[row - 1] = true;
    });
}

void frmMRepair::UpdateClick()
{
    setMode(WindowMode::Modifying);
}

void frmMRepair::FillHeader(core::clsMRepairh &header, bool retakeNumber)
{
    fillNoteHeader(header, retakeNumber);
    header.TableTime = shell::GetServerTime();
}

void frmMRepair::ShowLines()
{
    DatedNoteWindowOf::ShowLines();
    m_loadedBatches.clear();
    for (int row = 1; row <= m_loadedRows; ++row)
        m_loadedBatches.append(frame::numericValue(grid().text(row, BatchCol)));
}

bool frmMRepair::updateChangedLines(int loaded)
{
    prodrules::clsBusMRepairi lineRules;
    for (int row = 1; row <= loaded; ++row) {
        if (!m_rowState.value(row - 1))
            continue;
        core::clsMRepairi line;
        if (!fillLine(row, line) ||
            lineRules.UpdateRecord(line, m_loadedBatches.value(row - 1)) != 1)
            return false;
    }
    return true;
}

void frmMRepair::SaveClick()
{
    const int rows = grid().maxRows();
    if (m_mode == WindowMode::Adding && rows == 0) {
        say(note().noLines);
        return;
    }
    const int loaded = m_loadedRows;
    saveWhole([&] {
        // No rows added since loading: the header, then the changed loaded lines. Else the
        // changed loaded lines, then the rows added since loading, the header before the
        // first of them.
        if (loaded >= rows)
            return writeHeader() && updateChangedLines(loaded);
        return updateChangedLines(loaded) && writeNewRows(loaded + 1);
    });
}

} // namespace prodapp
