#include "frmMRepair.h"

#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/production/clsBusMRepair.h"
#include "rules/system/clsBusSDepartment.h"

#include <QAbstractButton>

namespace prodapp {

using frame::HeaderField;
using frame::lineColumn;
using qe::widgets::GridCellType;
using toolbar::Command;

namespace {

enum Column {
    BatchCol = 1,
    ItemCol = 2,
    NameCol = 3,
    DescCol = 4,
    UnitCol = 5,
    QtyCol = 6,
    RemarkCol = 7
};

const QString counterTable = QStringLiteral("t_mrepairh");
const QString numberField = QStringLiteral("txtRepairNo");
const QString dateField = QStringLiteral("txtRepairDate");
const QString departmentField = QStringLiteral("cboDepartmentID");
const QString tablerField = QStringLiteral("txtTabler");
const QString remarkField = QStringLiteral("txtRemark");

DatedNoteDeclaration repairWindow()
{
    frame::DocumentDeclaration document{
        {.formName = QStringLiteral("frmMRepair"),
         .caption = QStringLiteral("生管制造—返修单"),
         .logCode = QStringLiteral("Map006"),
         .logStart = frame::Clock::Server,
         .logEnd = frame::Clock::Server,
         .loadsGridLayouts = true,
         .centred = true},
        QStringLiteral("返修单"),
        QStringLiteral("tvwMRepair"),
        QStringLiteral("grdMRepairi"),
        QStringLiteral("tbarMRepair"),
        {{numberField, QStringLiteral("返修单号"), HeaderField::Kind::Text, 0, 0, true, true},
         {dateField, QStringLiteral("返修日期"), HeaderField::Kind::Text, 0, 1, true, true},
         {departmentField, QStringLiteral("部门编号"), HeaderField::Kind::List, 1, 0},
         {tablerField, QStringLiteral("制表人"), HeaderField::Kind::Text, 1, 1},
         {remarkField, QStringLiteral("返修原因"), HeaderField::Kind::Text, 2, 0}},
        {lineColumn("订单批号", 11), lineColumn("物料编号", 12, GridCellType::Edit, true),
         lineColumn("品名", 14, GridCellType::Edit, true),
         lineColumn("规格", 14, GridCellType::Edit, true),
         lineColumn("单位", 6, GridCellType::Edit, true), lineColumn("返修数量", 10),
         lineColumn("备注", 16)},
        {{QStringLiteral("cmdAddDetail"), QStringLiteral("添加明细&(A)")},
         {QStringLiteral("cmdDeleteItem"), QStringLiteral("删除明细"),
          frame::LineButton::Action::Remove}},
        {Command::Add, Command::Update, Command::Delete, Command::Print},
        2,
    };
    return {
        .document = std::move(document),
        .counterTable = counterTable,
        .numberColumn = QStringLiteral("F_RepairNo"),
        .numberField = numberField,
        .dateField = dateField,
        .departmentField = departmentField,
        .personField = tablerField,
        .personRefusal = QStringLiteral("制表人不存在，请重新输入！"),
        .questionTitle = QStringLiteral("返修单分类"),
        .numberTaken = QStringLiteral("生成的返修单号已存在，系统自动处理返修单号为"),
        .noLines = QStringLiteral("该返修单没有具体明细存在，不能保存，请添加明细"),
        .headerIncomplete = QStringLiteral("返修单号、制表人、部门编号不能为空，请填写！"),
        .numberName = QStringLiteral("返修单号"),
        .lineKeyColumn = BatchCol,
        .lineKeyName = QStringLiteral("订单批号"),
        .printRight = QStringLiteral("Mrp005"),
        .printWindow = QStringLiteral("FrmQueryMRepair"),
    };
}

} // namespace

frmMRepair::frmMRepair(QWidget *parent)
    : DatedNoteWindowOf(repairWindow(), &core::clsMRepairh::RepairNo,
                        &prodrules::clsBusMRepairh::GetItemByRepairNo, parent)
{
    using qe::widgets::Grid;
    handle(&grid(), &Grid::changed, [this](int col, int row) { gridChange(col, row); });
    handle(&grid(), &Grid::keyDown, [this](int key, Qt::KeyboardModifiers) { gridKeyDown(key); });
}

void frmMRepair::Form_Load()
{
    showNotes();
}

void frmMRepair::ShowHeader(const core::clsMRepairh &header)
{
    setFieldText(numberField, digits(header.RepairNo));
    setFieldText(dateField, header.RepairDate.toText());
    setFieldText(remarkField, header.Remark);
    setFieldText(tablerField, header.Tabler);
    core::clsSDepartment department;
    department.DepartmentID = header.DepartmentID;
    sysrules::clsBusSDepartment().QueryByID(department);
    setFieldText(departmentField, department.DepartmentName);
}

void frmMRepair::ShowLines()
{
    QList<core::clsMRepairi> lines;
    prodrules::clsBusMRepairi().QueryMRpairi(frame::numericValue(fieldText(numberField)), lines);
    m_loadedRows = int(lines.size());
    m_rowState = QList<bool>(lines.size(), false);
    auto &g = grid();
    g.setMaxRows(0);
    g.setMaxRows(m_loadedRows);
    for (int row = 1; row <= m_loadedRows; ++row) {
        const core::clsMRepairi &line = lines[row - 1];
        g.setText(row, BatchCol, digits(line.ProdNo));
        g.setText(row, ItemCol, line.ItemNo);
        showItemOf(row, NameCol, line.ItemNo);
        g.setText(row, QtyCol, QString::number(line.RepairQty));
        g.setText(row, RemarkCol, line.Remark);
    }
    // Filling the grid moves its active cell, which is no choice of a line by the user.
    m_deleteTarget = 1;
}

void frmMRepair::AddClick()
{
    m_loadedRows = 0;
    m_rowState.clear();
    DatedNoteWindow::AddClick();
}

void frmMRepair::UpdateClick()
{
    setEditing(true);
    m_editMode = 2;
    setEditToolbar();
    // While modifying, lines can be changed and added but not removed.
    lineButton(QStringLiteral("cmdDeleteItem"))->setEnabled(false);
}

void frmMRepair::FillHeader(core::clsMRepairh &header, bool retakeNumber)
{
    header.RepairNo = headerNumber(retakeNumber);
    qe::OleDate::fromText(fieldText(dateField), &header.RepairDate);
    header.Remark = fieldText(remarkField);
    header.Tabler = fieldText(tablerField);
    header.TableTime = shell::GetServerTime();
    core::clsSDepartment department;
    department.DepartmentName = fieldText(departmentField);
    sysrules::clsBusSDepartment().QueryByName(department);
    header.DepartmentID = department.DepartmentID;
}

bool frmMRepair::FillLine(int row, core::clsMRepairi &line)
{
    if (!requiredCellsFilled(row, {{BatchCol, QStringLiteral("订单批号不能为空，请填写!")},
                                   {QtyCol, QStringLiteral("返修数量不能为空，请填写！")}}))
        return false;
    const auto &g = grid();
    line.ProdNo = frame::numericValue(g.text(row, BatchCol));
    line.ItemNo = g.text(row, ItemCol);
    line.RepairQty = frame::numericValue(g.text(row, QtyCol));
    line.Remark = g.text(row, RemarkCol);
    line.RepairNo = frame::numericValue(fieldText(numberField));
    return true;
}

bool frmMRepair::updateChangedLines(int loaded, const QList<double> &previous)
{
    prodrules::clsBusMRepairi lines;
    for (int row = 1; row <= loaded; ++row) {
        if (!m_rowState.value(row - 1))
            continue;
        core::clsMRepairi line;
        if (!FillLine(row, line) || lines.UpdateRecord(line, previous.value(row - 1)) != 1)
            return false;
        m_rowState[row - 1] = false;
    }
    return true;
}

void frmMRepair::SaveClick()
{
    QList<core::clsMRepairi> stored;
    prodrules::clsBusMRepairi lines;
    lines.QueryMRpairi(frame::numericValue(fieldText(numberField)), stored);
    QList<double> previous;
    for (const core::clsMRepairi &line : stored)
        previous.append(line.ProdNo);
    const int rows = grid().maxRows();
    if (m_editMode == 1 && rows == 0) {
        say(note().noLines);
        return;
    }
    const int loaded = m_loadedRows;
    if (loaded < rows) {
        // The changed loaded lines, then the header, then the rows added since loading.
        if (!updateChangedLines(loaded, previous))
            return;
        m_rowState.resize(rows, false);
        for (int row = loaded + 1; row <= rows; ++row) {
            if (m_rowState[row - 1])
                continue;
            if (row == loaded + 1 && !writeHeader())
                return;
            core::clsMRepairi line;
            if (!FillLine(row, line))
                return;
            if (lines.AddRecord(line) != 1)
                return;
            m_rowState[row - 1] = true;
        }
    } else {
        if (!writeHeader() || !updateChangedLines(loaded, previous))
            return;
    }
    m_strandedHeader = 0;
    endSave();
}

void frmMRepair::NullClick()
{
    m_deleteTarget = 1;
    restoreToolbar();
    reloadAfterCancel();
    if (treeIsEmpty()) {
        shell::ClearForm(*this);
        showEmptyTree();
    }
    selectDocumentNode(fieldText(numberField));
}

void frmMRepair::deleteLine(int row)
{
    core::clsMRepairi line;
    line.ProdNo = frame::numericValue(grid().text(row, BatchCol));
    prodrules::clsBusMRepairi().DeleteRecord(line, frame::numericValue(fieldText(numberField)));
}

void frmMRepair::markChanged(int row)
{
    if (row >= 1 && row <= m_loadedRows && row <= m_rowState.size())
        m_rowState[row - 1] = true;
}

void frmMRepair::gridChange(int col, int row)
{
    if (col == BatchCol)
        batchChanged(row);
    else if (col == QtyCol)
        quantityChanged(row);
    else
        markChanged(row);
}

void frmMRepair::batchChanged(int row)
{
    auto &g = grid();
    const QString batch = g.text(row, BatchCol);
    if (batch.isEmpty()) {
        say(QStringLiteral("订单批号不能为空，请填写!"));
        ResetCell(row, BatchCol);
        return;
    }
    for (int other = 1; other <= g.maxRows(); ++other) {
        if (other != row && g.text(other, BatchCol) == batch) {
            say(QStringLiteral("该订单批号已存在，请重新填写！"));
            ResetCell(row, BatchCol);
            return;
        }
    }
    core::clsPOrder order;
    order.ProdNo = frame::numericValue(batch);
    const bool found = planrules::clsBusPOrder().QueryItem(order) == 1;
    if (!found || order.Status == 1) {
        say(found ? QStringLiteral("该订单批号已结案，请重新填写!")
                  : QStringLiteral("输入订单批号不存在，请重新填写!"));
        ResetCell(row, BatchCol);
        return;
    }
    g.setText(row, QtyCol, QString::number(order.OrdQty));
    core::clsEItem item;
    if (engrules::clsBusEItem().QueryByProdNo(item, order.ProdNo) != 1) {
        say(QStringLiteral("订单批号不正确，请重新填写!"));
        for (int c : {ItemCol, NameCol, DescCol, UnitCol})
            g.setText(row, c, QString());
        ResetCell(row, BatchCol);
        return;
    }
    g.setText(row, ItemCol, item.ItemNo);
    showItem(row, NameCol, item);
    markChanged(row);
}

void frmMRepair::quantityChanged(int row)
{
    const QString text = grid().text(row, QtyCol);
    QString refusal;
    if (text.isEmpty()) {
        refusal = QStringLiteral("返修数量不能为空,请填写");
    } else if (!frame::isNumeric(text)) {
        refusal = QStringLiteral("返修数量必须是数值型,请重填");
    } else if (text.toDouble() <= 0) {
        refusal = QStringLiteral("返修数量必须大于0，请重填！");
    } else {
        core::clsPOrder order;
        order.ProdNo = frame::numericValue(grid().text(row, BatchCol));
        planrules::clsBusPOrder().QueryItem(order);
        if (text.toDouble() > order.OrdQty)
            refusal = QStringLiteral("返修数量大于订单数量,请重填！!");
        else if (order.Status == 1)
            refusal = QStringLiteral("该订单已结案,请重填！!");
    }
    if (refusal.isEmpty()) {
        markChanged(row);
        return;
    }
    say(refusal);
    ResetCell(row, QtyCol);
}

void frmMRepair::gridKeyDown(int key)
{
    if (!isEnterInLastCell(key))
        return;
    const int row = grid().activeRow();
    if (!requiredCellsFilled(row, {{BatchCol, QStringLiteral("订单批号不能为空，请填写!")},
                                   {QtyCol, QStringLiteral("返修数量不能为空，请填写!")}}))
        return;
    const QString qty = grid().text(row, QtyCol);
    if (frame::isNumeric(qty) && qty.toDouble() > 0)
        appendLine(BatchCol);
    else
        ResetCell(row, QtyCol);
}

void frmMRepair::addLine()
{
    setEditToolbar();
    // With no rows the caption row is looked at, whose captions are never empty.
    if (requiredCellsFilled(
            grid().maxRows(),
            {{BatchCol, QStringLiteral("订单批号不能为空，请输入完整的记录后才可以新增！")},
             {QtyCol, QStringLiteral("返修数量不能为空，请输入完整的记录后才可以新增！")}}))
        appendLine(BatchCol);
}

} // namespace prodapp
