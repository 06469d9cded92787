#include "frmMReqBuy.h"

#include "app/engineering/frmQueryAllItemNo.h"
#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/production/clsBusMReqBuy.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSUser.h"

namespace prodapp {

using frame::HeaderField;
using frame::lineColumn;
using qe::widgets::GridCellType;
using qe::widgets::GridColumn;
using toolbar::Command;

namespace {

const QString counterTable = QStringLiteral("t_mreqbuyh");
const QString numberField = QStringLiteral("txtReqNo");
const QString departmentField = QStringLiteral("cboDepartmentID");

enum Column {
    ItemCol = 1,
    FinderCol = 2,
    NameCol = 3,
    DescCol = 4,
    UnitCol = 5,
    QtyCol = 6,
    BoughtCol = 7,
    DeliverCol = 8,
    OrderCol = 9
};

DatedNoteDeclaration requisitionWindow()
{
    frame::DocumentDeclaration document{
        {QStringLiteral("frmMReqBuy"), QStringLiteral("生管制造—非批号请购单"),
         QStringLiteral("Map007"), frame::Clock::Server, frame::Clock::Server, true},
        QStringLiteral("非批号请购单"),
        QStringLiteral("tvwMReqBuy"),
        QStringLiteral("grdMReqBuyi"),
        QStringLiteral("tbarMReqBuy"),
        {{numberField, QStringLiteral("请购单号"), HeaderField::Kind::Text, 0, 0},
         {QStringLiteral("txtReqDate"), QStringLiteral("请购日期"), HeaderField::Kind::Text, 0, 1},
         {departmentField, QStringLiteral("部门编号"), HeaderField::Kind::List, 1, 0},
         {QStringLiteral("txtUser"), QStringLiteral("请购人"), HeaderField::Kind::Text, 1, 1},
         {QStringLiteral("txtReqNote"), QStringLiteral("请购原因"), HeaderField::Kind::Text, 2, 0}},
        {lineColumn("物料编号", 12), lineColumn("", 2, GridCellType::Button),
         lineColumn("品名", 14, GridCellType::Edit, true),
         lineColumn("规格", 14, GridCellType::Edit, true),
         lineColumn("单位", 6, GridCellType::Edit, true), lineColumn("请购数量", 10),
         lineColumn("已购数量", 10, GridCellType::Edit, true), lineColumn("预交时间", 14),
         lineColumn("销售单号", 11)},
        {{QStringLiteral("cmdAddDetail"), QStringLiteral("添加明细&(A)")},
         {QStringLiteral("cmdDeleteItem"), QStringLiteral("删除明细"),
          frame::LineButton::Action::Remove}},
        {Command::Add, Command::Delete, Command::Print},
        2,
    };
    return {
        .document = std::move(document),
        .counterTable = counterTable,
        .numberColumn = QStringLiteral("F_ReqNo"),
        .numberField = numberField,
        .dateField = QStringLiteral("txtReqDate"),
        .departmentField = departmentField,
        .personField = QStringLiteral("txtUser"),
        .personRefusal = QStringLiteral("请购人不存在，请重新输入！"),
        .questionTitle = QStringLiteral("非批号请购单分类"),
        .numberTaken = QStringLiteral("生成的请购单号已存在，系统自动处理请购单号为"),
        .noLines = QStringLiteral("该非批号请购单没有具体明细存在，不能保存，请添加明细"),
        .headerIncomplete = QStringLiteral("非批号请购单号、请购人、部门编号不能为空，请填写！"),
        .numberName = QStringLiteral("非批号请购单号"),
        .lineKeyColumn = ItemCol,
        .lineKeyName = QStringLiteral("物料编号"),
        .printRight = QStringLiteral("Mrp006"),
        .printWindow = QStringLiteral("FrmQueryMReqBuy"),
    };
}

// Today's date as the requisition grid writes it: the first ten characters of the server's
// date and time.
QString serverToday()
{
    return shell::GetServerTime().toText();
}

} // namespace

frmMReqBuy::frmMReqBuy(QWidget *parent)
    : DatedNoteWindowOf(requisitionWindow(), &core::clsMReqBuyh::ReqNo,
                        &prodrules::clsBusMReqBuyh::GetItemByReqNo, parent)
{
    using qe::widgets::Grid;
    handle(&grid(), &Grid::changed, [this](int col, int row) { gridChange(col, row); });
    handle(&grid(), &Grid::keyDown, [this](int key, Qt::KeyboardModifiers) { gridKeyDown(key); });
    handle(&grid(), &Grid::buttonClicked, [this](int col, int row) {
        if (col == FinderCol)
            pickItems(row);
    });
}

void frmMReqBuy::Form_Load()
{
    shell::SetFroms(*this);
    showNotes();
}

// A requisition shown from the tree returns the toolbar to browsing first.
void frmMReqBuy::treeClick()
{
    restoreToolbar();
    DatedNoteWindow::treeClick();
}

void frmMReqBuy::ShowHeader(const core::clsMReqBuyh &header)
{
    setFieldText(numberField, digits(header.ReqNo));
    setFieldText(QStringLiteral("txtReqDate"), header.ReqDate.toText());
    setFieldText(QStringLiteral("txtReqNote"), header.ReqNote);
    core::clsSUser user;
    user.UserID = header.UserID;
    sysrules::clsBusSUser().QueryByUserID(user);
    setFieldText(QStringLiteral("txtUser"), user.User);
    core::clsSDepartment department;
    department.DepartmentID = header.DepartmentID;
    sysrules::clsBusSDepartment().QueryByID(department);
    setFieldText(departmentField, department.DepartmentName);
}

void frmMReqBuy::ShowLines()
{
    QList<core::clsMReqBuyi> lines;
    prodrules::clsBusMReqBuyi().QueryMReqBuyi(frame::numericValue(fieldText(numberField)), lines);
    auto &g = grid();
    g.setMaxRows(0);
    g.setMaxRows(int(lines.size()));
    m_rowWritten = QList<bool>(lines.size(), false);
    for (int row = 1; row <= lines.size(); ++row) {
        const core::clsMReqBuyi &line = lines[row - 1];
        g.setText(row, ItemCol, line.ItemNo);
        showItemOf(row, NameCol, line.ItemNo);
        g.setText(row, QtyCol, QString::number(line.ReqQty));
        g.setText(row, BoughtCol, QString::number(line.PurQtySum));
        g.setText(row, DeliverCol, line.DeliverDate.toText());
        g.setText(row, OrderCol, line.Remark);
    }
    // Filling the grid moves its active cell, which is no choice of a line by the user.
    m_deleteTarget = 1;
}

void frmMReqBuy::AddClick()
{
    m_rowWritten.clear();
    DatedNoteWindow::AddClick();
}

void frmMReqBuy::FillHeader(core::clsMReqBuyh &header, bool retakeNumber)
{
    header.ReqNo = headerNumber(retakeNumber);
    qe::OleDate::fromText(fieldText(note().dateField), &header.ReqDate);
    header.ReqNote = fieldText(QStringLiteral("txtReqNote"));
    core::clsSUser user;
    user.User = fieldText(note().personField);
    sysrules::clsBusSUser().QueryUserName(user);
    header.UserID = user.UserID;
    core::clsSDepartment department;
    department.DepartmentName = fieldText(departmentField);
    sysrules::clsBusSDepartment().QueryByName(department);
    header.DepartmentID = department.DepartmentID;
}

bool frmMReqBuy::FillLine(int row, core::clsMReqBuyi &line)
{
    if (!requiredCellsFilled(row, {{ItemCol, QStringLiteral("物料编号不能为空，请填写!")},
                                   {QtyCol, QStringLiteral("请购数量不能为空，请填写！")},
                                   {DeliverCol, QStringLiteral("预交日期不能为空，请填写！")}}))
        return false;
    const auto &g = grid();
    line.ItemNo = g.text(row, ItemCol);
    line.ReqQty = frame::numericValue(g.text(row, QtyCol));
    line.PurQtySum = frame::numericValue(g.text(row, BoughtCol));
    qe::OleDate::fromText(g.text(row, DeliverCol), &line.DeliverDate);
    line.Remark = g.text(row, OrderCol);
    line.ReqNo = frame::numericValue(fieldText(numberField));
    return true;
}

void frmMReqBuy::SaveClick()
{
    const int rows = grid().maxRows();
    if (m_editMode == 1 && rows == 0) {
        say(note().noLines);
        return;
    }
    if (m_editMode == 2 && rows == 0) {
        endSave();
        return;
    }
    m_rowWritten.resize(rows, false);
    if (!ask(QStringLiteral("在保存之前是否检测数据，保存后数据将无法移动，是否保存?"),
             note().questionTitle)) {
        endSave();
        return;
    }
    prodrules::clsBusMReqBuyi lines;
    for (int row = 1; row <= rows; ++row) {
        if (m_rowWritten[row - 1])
            continue;
        if (row == 1 && !writeHeader())
            return;
        core::clsMReqBuyi line;
        if (!FillLine(row, line))
            return;
        if (lines.AddRecord(line) != 1)
            return;
        m_rowWritten[row - 1] = true;
    }
    m_strandedHeader = 0;
    endSave();
}

void frmMReqBuy::NullClick()
{
    m_deleteTarget = 1;
    restoreToolbar();
    if (treeIsEmpty())
        showEmptyTree();
    reloadAfterCancel();
    selectDocumentNode(fieldText(numberField));
    if (tree().nodeCount() < 2)
        shell::ClearForm(*this);
}

bool frmMReqBuy::CheckPurchased()
{
    qe::db::Cursor bought = qe::db::Connection::ofThread().exec(
        {QStringLiteral("select 1 from t_cpuri where F_ReqNo = ? limit 1"),
         {frame::numericValue(fieldText(numberField))}});
    if (!bought.next())
        return false;
    say(QStringLiteral("已经采购不能删除"));
    return true;
}

void frmMReqBuy::deleteLine(int row)
{
    core::clsMReqBuyi line;
    line.ItemNo = grid().text(row, ItemCol);
    line.ReqQty = frame::numericValue(grid().text(row, QtyCol));
    prodrules::clsBusMReqBuyi().DeleteRecord(line, frame::numericValue(fieldText(numberField)));
}

// A requisition that purchasing ordered from keeps all its lines.
void frmMReqBuy::DeleteClick()
{
    if (CheckPurchased())
        return;
    DatedNoteWindow::DeleteClick();
}

void frmMReqBuy::gridChange(int col, int row)
{
    const QString text = grid().text(row, col);
    if (col == ItemCol) {
        itemChanged(row);
    } else if (col == QtyCol) {
        if (text.isEmpty()) {
            say(QStringLiteral("请购数量不能为空"));
            ResetCell(row, col);
        } else if (!frame::isNumeric(text)) {
            say(QStringLiteral("请购数量必须是数值型"));
            ResetCell(row, col);
        } else if (frame::numericValue(text) <= 0) {
            say(QStringLiteral("请购数量必须是大于0，请重填！"));
            ResetCell(row, col);
        } else {
            FillColumn(row, col);
        }
    } else if (col == DeliverCol) {
        qe::OleDate date;
        if (text.isEmpty()) {
            say(QStringLiteral("预交日期不能为空，请填写!"));
            ResetCell(row, col);
        } else if (!qe::OleDate::fromText(text, &date)) {
            say(QStringLiteral("预交日期必须为时间类型，请重填!"));
            ResetCell(row, col);
        } else {
            FillColumn(row, col);
        }
    }
}

void frmMReqBuy::itemChanged(int row)
{
    auto &g = grid();
    const QString itemNo = g.text(row, ItemCol);
    if (itemNo.isEmpty()) {
        say(QStringLiteral("物料编号不能为空，请填写!"));
        ResetCell(row, ItemCol);
        return;
    }
    for (int other = 1; other <= g.maxRows(); ++other) {
        if (other != row && g.text(other, ItemCol) == itemNo) {
            say(QStringLiteral("该物料编号已存在，请重新添加！"));
            ResetCell(row, ItemCol);
            return;
        }
    }
    core::clsEItem item;
    item.ItemNo = itemNo;
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1) {
        say(QStringLiteral("物料编号不正确，请重新填写!"));
        for (int col : {NameCol, DescCol, UnitCol, ItemCol})
            g.setText(row, col, QString());
        g.setActiveCell(row, ItemCol);
        g.setFocus();
        return;
    }
    if ((m_editMode != 1 && m_editMode != 2) || item.PurItem == 1) {
        showPickedItem(row, item);
        return;
    }
    say(QStringLiteral("该物料已经取消，不能下单"));
    for (int col : {ItemCol, NameCol, DescCol, UnitCol})
        g.setText(row, col, QString());
}

// The item finder, offering purchasable items only, writes its pick from the clicked row on;
// the rows from there to the last then show their items.
void frmMReqBuy::pickItems(int row)
{
    if (row < 1 || (m_editMode != 1 && m_editMode != 2))
        return;
    auto *finder = qobject_cast<engapp::frmQueryAllItemNo *>(
        shell::WindowRegistry::instance().window(QStringLiteral("frmQueryAllItemNo")));
    if (!finder)
        return;
    finder->ItemChk = engstore::EItemFilter{.purchaseItems = true};
    finder->getSpreadName(grid(), row, ItemCol);
    finder->showModal();
    auto &g = grid();
    engrules::clsBusEItem items;
    for (int r = row; r <= g.maxRows(); ++r) {
        core::clsEItem item;
        item.ItemNo = g.text(r, ItemCol).trimmed();
        if (items.QueryByItemNo(item) == 1)
            showPickedItem(r, item);
    }
    g.setActiveCell(row, QtyCol);
    g.setFocus();
}

void frmMReqBuy::showPickedItem(int row, const core::clsEItem &item)
{
    showItem(row, NameCol, item);
    grid().setText(row, DeliverCol, serverToday());
}

QString frmMReqBuy::shownDocumentNumber() const
{
    return fieldText(numberField);
}

void frmMReqBuy::FillColumn(int row, int col)
{
    auto &g = grid();
    const QString text = g.text(row, col);
    int filled = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        filled += g.text(r, col).isEmpty() ? 0 : 1;
    if (filled > 1)
        return;
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, col, text);
}

void frmMReqBuy::gridKeyDown(int key)
{
    if (isEnterInLastCell(key) &&
        requiredCellsFilled(grid().activeRow(),
                            {{ItemCol, QStringLiteral("物料编号不能为空，请填写!")},
                             {QtyCol, QStringLiteral("请购数量不能为空，请填写!")},
                             {DeliverCol, QStringLiteral("预交日期不能为空，请填写!")}}))
        appendLine(ItemCol);
}

void frmMReqBuy::addLine()
{
    setEditToolbar();
    // With no rows the caption row is looked at, whose captions are never empty.
    if (requiredCellsFilled(
            grid().maxRows(),
            {{ItemCol, QStringLiteral("编号不能为空，请输入完整的记录后才可以新增！")},
             {QtyCol, QStringLiteral("请购数量不能为空，请输入完整的记录后才可以新增！")},
             {DeliverCol, QStringLiteral("预交日期不能为空，请输入完整的记录后才可以新增！")}}))
        appendLine(ItemCol);
}

} // namespace prodapp
