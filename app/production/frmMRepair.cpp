#include "frmMRepair.h"

#include "app/frame/NumericText.h"
#include "app/shell/RunRight.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/production/clsBusMRepair.h"
#include "rules/sales/clsBusBCStudy.h"
#include "rules/system/clsBusSDepartment.h"

#include <QAbstractButton>
#include <QEvent>
#include <QTreeWidgetItem>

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
const QString questionTitle = QStringLiteral("返修单分类");
const QString numberField = QStringLiteral("txtRepairNo");
const QString dateField = QStringLiteral("txtRepairDate");
const QString departmentField = QStringLiteral("cboDepartmentID");
const QString tablerField = QStringLiteral("txtTabler");
const QString remarkField = QStringLiteral("txtRemark");

frame::DocumentDeclaration repairWindow()
{
    return {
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
         {QStringLiteral("cmdDeleteItem"), QStringLiteral("删除明细")}},
        {Command::Add, Command::Update, Command::Delete, Command::Print},
        2,
    };
}

bool isNumeric(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

frmMRepair::frmMRepair(QWidget *parent) : DocumentWindow(repairWindow(), parent)
{
    using qe::widgets::Grid;
    using toolbar::BandBar;
    handle(&bar(), &BandBar::AddClick, [this] { AddClick(); });
    handle(&bar(), &BandBar::UpdateClick, [this] { UpdateClick(); });
    handle(&bar(), &BandBar::SaveClick, [this] { SaveClick(); });
    handle(&bar(), &BandBar::NullClick, [this] { NullClick(); });
    handle(&bar(), &BandBar::DeleteClick, [this] { DeleteClick(); });
    handle(&bar(), &BandBar::PrintClick, [this] { PrintClick(); });
    handle(&bar(), &BandBar::ExitClick, [this] { close(); });
    handle(&grid(), &Grid::changed, [this](int col, int row) { gridChange(col, row); });
    handle(&grid(), &Grid::keyDown, [this](int key, Qt::KeyboardModifiers) { gridKeyDown(key); });
    connect(&grid(), &Grid::leaveCell, this, [this](int, int, int, int, bool &) {
        m_deleteTarget = 2;
    });
    handle(lineButton(QStringLiteral("cmdAddDetail")), &QAbstractButton::clicked,
           [this](bool) { addDetail(); });
    handle(lineButton(QStringLiteral("cmdDeleteItem")), &QAbstractButton::clicked,
           [this](bool) { removeActiveRow(); });
    field(departmentField)->installEventFilter(this);
    field(tablerField)->installEventFilter(this);
    trapped([this] { Form_Load(); });
}

void frmMRepair::Form_Load()
{
    if (!beginLoad())
        return;
    readRights();
    LoadMonthTree();
    shell::ClearForm(*this);
    setEditing(false);
    FillDepartments(departmentField, DepartmentText::Name);
    showLatest();
    if (treeIsEmpty())
        showEmptyTree();
    m_deleteTarget = 1;
    selectDocumentNode(fieldText(numberField));
}

void frmMRepair::LoadMonthTree()
{
    loadMonthTreeOf<prodrules::clsBusMRepairh, core::clsMRepairh>(&core::clsMRepairh::RepairNo);
}

void frmMRepair::showLatest()
{
    core::clsMRepairh header;
    if (prodrules::clsBusMRepairh().GetLastestItem(header) == 1) {
        ShowHeader(header);
        ShowLines();
    }
}

void frmMRepair::treeClick()
{
    QTreeWidgetItem *node = tree().currentItem();
    if (isDocumentNode(node)) {
        core::clsMRepairh header;
        header.RepairNo = node->text(0).toDouble();
        if (prodrules::clsBusMRepairh().GetItemByRepairNo(header) == 1) {
            ShowHeader(header);
            ShowLines();
        }
    }
    m_deleteTarget = 1;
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
    engrules::clsBusEItem items;
    for (int row = 1; row <= m_loadedRows; ++row) {
        const core::clsMRepairi &line = lines[row - 1];
        g.setText(row, BatchCol, digits(line.ProdNo));
        g.setText(row, ItemCol, line.ItemNo);
        core::clsEItem item;
        item.ItemNo = line.ItemNo;
        if (items.QueryByItemNo(item) == 1) {
            g.setText(row, NameCol, item.ItemName);
            g.setText(row, DescCol, item.ItemDesc);
            g.setText(row, UnitCol, item.Unit);
        }
        g.setText(row, QtyCol, QString::number(line.RepairQty));
        g.setText(row, RemarkCol, line.Remark);
    }
    // Filling the grid moves its active cell, which is no choice of a line by the user.
    m_deleteTarget = 1;
}

void frmMRepair::AddClick()
{
    m_loadedRows = 0;
    setEditToolbar();
    shell::ClearForm(*this);
    setEditing(true);
    m_editMode = 1;
    m_strandedHeader = 0;
    field(departmentField)->setFocus();
    setFieldText(tablerField, shell::Session::current().loginName);
    const qe::OleDate today = salesrules::clsBusBCStudy().QueryDate();
    setFieldText(dateField, today.toText());
    const NewNumber number = proposeNumber(counterTable, today);
    setFieldText(numberField, digits(number.number));
    m_numberFromCounter = number.fromCounter;
    grid().setMaxRows(0);
    m_rowState.clear();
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
    const double shown = frame::numericValue(fieldText(numberField));
    header.RepairNo = shown;
    if (retakeNumber) {
        header.RepairNo = freeNumber(shown, counterTable, QStringLiteral("F_RepairNo"));
        if (header.RepairNo != shown) {
            say(QStringLiteral("生成的返修单号已存在，系统自动处理返修单号为")
                + digits(header.RepairNo));
            setFieldText(numberField, digits(header.RepairNo));
        }
    }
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
    const auto &g = grid();
    if (g.text(row, BatchCol).isEmpty()) {
        say(QStringLiteral("订单批号不能为空，请填写!"));
        ResetCell(row, BatchCol);
        return false;
    }
    line.ProdNo = frame::numericValue(g.text(row, BatchCol));
    line.ItemNo = g.text(row, ItemCol);
    if (g.text(row, QtyCol).isEmpty()) {
        say(QStringLiteral("返修数量不能为空，请填写！"));
        ResetCell(row, QtyCol);
        return false;
    }
    line.RepairQty = frame::numericValue(g.text(row, QtyCol));
    line.Remark = g.text(row, RemarkCol);
    line.RepairNo = frame::numericValue(fieldText(numberField));
    return true;
}

bool frmMRepair::headerComplete()
{
    if (!fieldText(numberField).isEmpty() && !fieldText(tablerField).isEmpty()
        && !fieldText(departmentField).isEmpty())
        return true;
    say(QStringLiteral("返修单号、制表人、部门编号不能为空，请填写！"));
    field(departmentField)->setFocus();
    return false;
}

bool frmMRepair::writeHeader()
{
    if (!headerComplete())
        return false;
    core::clsMRepairh header;
    FillHeader(header, m_editMode == 1);
    prodrules::clsBusMRepairh headers;
    const qint16 written = m_editMode == 1
                               ? headers.AddRecord(header, counterTable, m_numberFromCounter ? 1 : 0)
                               : headers.UpdateRecord(header);
    if (written != 1)
        return false;
    if (m_editMode == 1) {
        // From here a stop resumes with the header in place: the next save updates it.
        m_editMode = 2;
        m_strandedHeader = header.RepairNo;
    }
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
        say(QStringLiteral("该返修单没有具体明细存在，不能保存，请添加明细"));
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

void frmMRepair::endSave()
{
    setEditing(false);
    LoadMonthTree();
    selectDocumentNode(fieldText(numberField));
    ShowLines();
    restoreToolbar();
    m_deleteTarget = 1;
}

void frmMRepair::NullClick()
{
    m_deleteTarget = 1;
    restoreToolbar();
    grid().setMaxRows(0);
    LoadMonthTree();
    setEditing(false);
    core::clsMRepairh latest;
    if (prodrules::clsBusMRepairh().GetLastestItem(latest) == 1) {
        ShowHeader(latest);
        ShowLines();
        // A header that this window's stopped save left without lines is taken back; one
        // that another workstation is filling at this moment is left alone.
        if (grid().maxRows() == 0 && latest.RepairNo == m_strandedHeader)
            DeleteHeader();
    }
    m_strandedHeader = 0;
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

void frmMRepair::DeleteClick()
{
    m_editMode = 0;
    auto &g = grid();
    const QString number = fieldText(numberField);
    if (m_deleteTarget == 1) {
        if (number.isEmpty()) {
            say(QStringLiteral("已无记录可删除！！！"));
            return;
        }
        if (!ask(QStringLiteral("注意！你正在执行返修单号为") + number
                     + QStringLiteral("的删除操作,执行该操作将删除本返修单号所对应的所有明细！！！，"
                                      "是否真的执行该命令？"),
                 questionTitle))
            return;
        for (int row = g.maxRows(); row >= 1; --row)
            deleteLine(row);
        g.setMaxRows(0);
        DeleteHeader();
        return;
    }
    const int row = g.activeRow();
    m_deleteTarget = 1;
    if (row < 1
        || !ask(QStringLiteral("注意！你正在执行明细中订单批号为") + g.text(row, BatchCol)
                    + QStringLiteral("的删除操作！！！"),
                questionTitle))
        return;
    deleteLine(row);
    g.deleteRow(row);
    m_deleteTarget = 1;
    if (g.maxRows() == 0)
        DeleteHeader();
    ShowLines();
}

void frmMRepair::DeleteHeader()
{
    core::clsMRepairh header;
    FillHeader(header, false);
    const qint16 deleted = prodrules::clsBusMRepairh().DeleteRecord(header, counterTable);
    tree().setEnabled(true);
    if (deleted != 1)
        return;
    // The tree is built again rather than pruned: the leaf goes, and its month with it when
    // the month has no other note.
    LoadMonthTree();
    restoreToolbar();
    if (treeIsEmpty()) {
        shell::ClearForm(*this);
        showEmptyTree();
    }
    showLatest();
    selectDocumentNode(fieldText(numberField));
}

void frmMRepair::PrintClick()
{
    if (!shell::CheckRunRight(QStringLiteral("Mrp005"), shell::ReportKind))
        return;
    if (QWidget *print = shell::WindowRegistry::instance().window(QStringLiteral("FrmQueryMRepair"))) {
        print->show();
        print->raise();
    }
}

bool frmMRepair::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == field(departmentField))
            trapped([this] { checkDepartmentName(departmentField); });
        else if (watched == field(tablerField))
            trapped([this] { checkLoginName(tablerField, QStringLiteral("制表人不存在，请重新输入！")); });
    }
    return DocumentWindow::eventFilter(watched, event);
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
    g.setText(row, NameCol, item.ItemName);
    g.setText(row, DescCol, item.ItemDesc);
    g.setText(row, UnitCol, item.Unit);
    markChanged(row);
}

void frmMRepair::quantityChanged(int row)
{
    const QString text = grid().text(row, QtyCol);
    QString refusal;
    if (text.isEmpty()) {
        refusal = QStringLiteral("返修数量不能为空,请填写");
    } else if (!isNumeric(text)) {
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
    auto &g = grid();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter)
        || g.operationMode() != qe::widgets::Grid::OperationMode::Normal
        || g.activeRow() != g.maxRows() || g.activeCol() != g.maxCols())
        return;
    const int row = g.activeRow();
    const QString qty = g.text(row, QtyCol);
    if (g.text(row, BatchCol).isEmpty()) {
        say(QStringLiteral("订单批号不能为空，请填写!"));
        ResetCell(row, BatchCol);
    } else if (qty.isEmpty()) {
        say(QStringLiteral("返修数量不能为空，请填写!"));
        ResetCell(row, QtyCol);
    } else if (isNumeric(qty) && qty.toDouble() > 0) {
        g.setMaxRows(g.maxRows() + 1);
        g.setActiveCell(g.maxRows(), BatchCol);
        g.setFocus();
    } else {
        ResetCell(row, QtyCol);
    }
}

void frmMRepair::addDetail()
{
    setEditToolbar();
    auto &g = grid();
    // With no rows the caption row is looked at, whose captions are never empty.
    const int last = g.maxRows();
    if (g.text(last, BatchCol).isEmpty()) {
        say(QStringLiteral("订单批号不能为空，请输入完整的记录后才可以新增！"));
        ResetCell(last, BatchCol);
    } else if (g.text(last, QtyCol).isEmpty()) {
        say(QStringLiteral("返修数量不能为空，请输入完整的记录后才可以新增！"));
        ResetCell(last, QtyCol);
    } else {
        g.setMaxRows(last + 1);
        ResetCell(last + 1, BatchCol);
    }
}

} // namespace prodapp
