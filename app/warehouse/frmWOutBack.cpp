#include "frmWOutBack.h"

#include "StockLookups.h"
#include "app/frame/NewNumber.h"
#include "app/frame/Checks.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/sales/Customers.h"
#include "rules/suite/InventoryRules.h"
#include "rules/warehouse/CustomerReturnRules.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/ShippingRules.h"

#include <QBoxLayout>
#include <QColor>
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidgetItem>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::HeaderField;
using frame::WindowMode;
using qe::widgets::GridCellType;

namespace {

const QString NumberField = u"txtOutbkno"_s;
const QString DateField = u"txtOutbkDate"_s;
const QString CustNoField = u"txtCustNo"_s;
const QString Other = u"其他资料"_s;

frame::DocumentDeclaration returnWindow()
{
    const auto field = [](const QString &name, const QString &label, int row, int col,
                          const QString &property = {}) {
        return frame::textField(name, label, row, col, property);
    };
    // A stored value its list lacks leaves the list with no entry.
    const auto choice = [&](const QString &name, const QString &label, int row, int col,
                            const QString &property) {
        return field(name, label, row, col, property)
            .as(HeaderField::Kind::Choice)
            .whenUnlisted(frame::Unlisted::Cleared);
    };
    const auto atEnd = [](const QString &message) {
        return Check::required(message).when(Check::OnEnterAtEnd);
    };
    const auto beforeNewLine = [](const QString &message) {
        return Check::required(message).when(Check::OnAddLine);
    };
    const auto shown = [](const QString &property, const QString &header, double width) {
        return column(property, header, width).locked();
    };
    // The columns the batch's item fills, in green.
    const auto fromItem = [&](const QString &property, const QString &header, double width) {
        return shown(property, header, width).shaded(QColor(194, 233, 124));
    };
    return {
        .window = {.formName = u"frmWOutBack"_s,
                   .caption = u"仓库—出货退回单"_s,
                   .logCode = u"Wap005"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .wheelToArrowKeys = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .documentKind = u"出货退回单"_s,
        .heading = u"出货退回单                X"_s,
        .linesPage = u"出货退回明细"_s,
        .treeName = u"tvwWoutback"_s,
        .gridName = u"grdWoutbacki"_s,
        .toolbarName = u"tbarWoutback"_s,
        .fields = {field(NumberField, u"退货单号"_s, 0, 0).fixed(),
                   field(DateField, u"退货日期"_s, 0, 1, u"OutBkDate"_s).fixed().shortDateShown(),
                   field(CustNoField, u"客户代号"_s, 1, 0, u"CustNo"_s),
                   field(u"lblCustName"_s, u"客户简称"_s, 1, 1, u"CustName"_s),
                   choice(u"cboOrderType"_s, u"订单类型"_s, 2, 0, u"OrderType"_s),
                   choice(u"cboSendmode"_s, u"送货方式"_s, 2, 1, u"Delivery"_s),
                   field(u"txtDueDate"_s, u"单据日期"_s, 3, 0),
                   field(u"txtTaxDate"_s, u"过帐日期"_s, 3, 1),
                   field(u"lblAccno"_s, u"帐款单号"_s, 0, 0).fixed().on(Other),
                   choice(u"cboCurrency"_s, u"币别"_s, 0, 1, u"F_Currency"_s).on(Other),
                   field(u"txtgreight"_s, u"运费"_s, 1, 0).on(Other),
                   field(u"txtAttn"_s, u"联系人"_s, 1, 1, u"Attn"_s).on(Other),
                   choice(u"cboSalerID"_s, u"业务员"_s, 2, 0, u"SalerID"_s).on(Other),
                   field(u"cboDeliveraddr"_s, u"送货地址"_s, 2, 1, u"DeliverAddr"_s)
                       .as(HeaderField::Kind::List)
                       .on(Other),
                   field(u"txtjrnlmemo"_s, u"日记账"_s, 3, 0, u"jrnlMemo"_s)
                       .labelledOnButton(u"cmdjrnl"_s)
                       .on(Other),
                   field(u"txtComments"_s, u"备注"_s, 3, 1, u"Comments"_s).on(Other)},
        .columns = {column(u"ProdNo"_s, u"订单批号"_s, 11.62)
                        .check(atEnd(u"订单批号不能为空，请填写!"_s))
                        .check(beforeNewLine(u"产品编号不能为空，请输入完整的记录后才可以新增"_s)),
                    column(u"OutNo"_s, u"出货单号"_s, 13.25)
                        .type(GridCellType::ComboBox)
                        .check(atEnd(u"出货单号不能为空，请填写!"_s))
                        .check(beforeNewLine(u"出货单号不能为空，请输入完整的记录后才可以新增"_s)),
                    fromItem(u"ItemNo"_s, u"产品编号"_s, 8.5), fromItem({}, u"品名"_s, 7.37),
                    fromItem({}, u"规格"_s, 10.75), fromItem({}, u"单位"_s, 4.12),
                    column({}, u"储位"_s, 12.25)
                        .type(GridCellType::ComboBox)
                        .check(atEnd(u"储位不能为空，请选择!"_s))
                        .check(beforeNewLine(u"储位不能为空，请输入完整的记录后才可以新增"_s)),
                    column(u"Outbkqty"_s, u"退货数量"_s, 7.62)
                        .check(atEnd(u"出货退回数量不能为空"_s))
                        .check(beforeNewLine(u"退货数量不能为空，请输入完整的记录后才可以新增"_s)),
                    column(u"Remark"_s, u"备注"_s, 9), shown(u"BaseLine"_s, u"行号"_s, 3.87)},
        // Places added meanwhile are offered with the next note shown and the next line.
        .rereadLists = {{frmWOutBack::Place, &placeNames}},
        .lineButtons = {{u"cmdAddDetaile"_s, u"增加明细(&A)"_s},
                        {u"cmdDeleteItem"_s, u"删除明细"_s, frame::LineButton::Action::Remove}},
        .commands = frame::documentCommands(frame::DocumentCommands::Full),
        .headerEditorKind = 2,
        // A line's quantity is checked before its place.
        .rowCheckOrder = {frmWOutBack::ProdNo, frmWOutBack::OutNo, frmWOutBack::Qty},
        .enterMovesOnlyFrom = {CustNoField, DateField, NumberField},
        .enterAddsLine = true,
        // The stored lines are written back over the rows they were shown in, so the line
        // button takes only rows added since; a stored line goes by Delete.
        .keepsStoredLines = QString(),
    };
}

} // namespace

frmWOutBack::frmWOutBack(QWidget *parent)
    : CustomerStockNoteWindow(returnWindow(),
                              {.numberField = NumberField,
                               .dateField = DateField,
                               .orderTypeField = u"cboOrderType"_s,
                               .counterTable = u"t_woutbackh"_s,
                               .numberColumn = u"F_OutbkNo"_s,
                               .lineTable = u"t_woutbacki"_s,
                               .numberTaken = u"生成的退货单号已存在，系统自动处理退货单号为"_s,
                               .customerWithinDataRights = true},
                              parent),
      m_capture(grid(), {.windowName = u"frmWOutBack"_s,
                         .caption = declaration().caption,
                         .itemColumn = ItemNo,
                         .itemPresentColumn = ItemName,
                         .quantityColumn = Qty,
                         .warehouseColumn = Place,
                         .remarkColumn = Remark})
{
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { gridChange(row, col); });
    handle(&grid(), &qe::widgets::Grid::leaveCell,
           [this](int, int, int, int, bool &) { m_lineDelete = true; });
    m_byOut = new QPushButton(u"依销售出货"_s, this);
    m_byOut->setObjectName(u"cmdByWout"_s);
    lineButtonRow().addWidget(m_byOut);
    handle(m_byOut, &QPushButton::clicked, [this](bool) { openLinePicker(u"frmWoutbackByout"_s); });
    auto *barCode = new QPushButton(u"批次(序列号)"_s, this);
    barCode->setObjectName(u"cmdBarCode"_s);
    lineButtonRow().addWidget(barCode);
    handle(barCode, &QPushButton::clicked,
           [this](bool) { m_capture.openPicker(*this, pickDocument(), fieldText(NumberField)); });
}

void frmWOutBack::appendShippedLine(const ShippedLineToReturn &line)
{
    qe::widgets::Grid &g = grid();
    const int row = g.maxRows() + 1;
    g.setMaxRows(row);
    const std::pair<int, QString> cells[] = {{ProdNo, line.prodNo},     {OutNo, line.outNo},
                                             {ItemNo, line.itemNo},     {ItemName, line.itemName},
                                             {ItemDesc, line.itemDesc}, {Unit, line.unit},
                                             {Qty, line.qty},           {BaseLine, line.lineNo}};
    for (const auto &[col, text] : cells)
        g.setText(row, col, text);
    // The shipping note comes from the shipped line and is not chosen again; the cursor waits
    // on the place the clerk still has to choose.
    g.setCellLocked(row, OutNo, true);
    g.setActiveCell(row, Place);
}

void frmWOutBack::Form_Load()
{
    readRights();
    limitToTables(u"T_WOutBackh"_s, core::clsWOutBackh::staticType(), u"t_woutbacki"_s,
                  core::clsWOutBacki::staticType());
    fillHeaderLists();
    shell::ClearForm(*this);
    LoadTree();
    showNewestNote(u"无退货单记录存在"_s);
    m_byOut->setEnabled(false);
}

void frmWOutBack::LoadTree()
{
    loadNoteTree<stockrules::clsBusWOutBackh, core::clsWOutBackh>(&core::clsWOutBackh::Outbkno);
}

// The note as stored now, browsing, its lines' columns open again as after a save.
void frmWOutBack::showAsStored()
{
    for (int col : {int(ProdNo), int(OutNo), int(Place)})
        grid().setColumnLocked(col, false);
    DocumentWindow::showAsStored();
}

void frmWOutBack::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    if (node && isDocumentNode(node)) {
        core::clsWOutBackh note;
        note.Outbkno = node->text(0).toDouble();
        if (stockrules::clsBusWOutBackh().GetItem(note) == 1) {
            setFieldText(NumberField, digits(note.Outbkno));
            // The customer's defaults first, the note's own values over them.
            setFieldText(CustNoField, note.CustNo);
            const QString customerName = fieldText(u"lblCustName"_s);
            header().show(note);
            if (note.CustName.isEmpty())
                setFieldText(u"lblCustName"_s, customerName);
            showOtherFields(note);
            LoadLines();
        }
    }
    browse(!fieldText(NumberField).isEmpty());
    m_byOut->setEnabled(false);
    m_lineDelete = false;
}

// After Cancel or a delete the newest note is shown under its customer's name as the customer
// master holds it now (none when the master has no such customer), whatever name the note
// stored.
void frmWOutBack::showNewestNamedByMaster(const QString &emptyText)
{
    showNewestNote(emptyText);
    if (fieldText(NumberField).isEmpty())
        return;
    core::clsBCustom customer;
    customer.CustNo = fieldText(CustNoField).trimmed();
    salesrules::clsBusBCustom().queryBCuctom(customer);
    setFieldText(u"lblCustName"_s, customer.CustName);
}

void frmWOutBack::LoadLines()
{
    core::clsWOutBacki key;
    QList<core::clsWOutBacki> stored;
    stockrules::clsBusWOutBacki().QueryWoutBacki(key, frame::numericValue(fieldText(NumberField)),
                                                 stored);
    m_storedRows = int(stored.size());
    m_shownLines = stored;
    m_changed = QVector<int>(m_storedRows + 1, 0);
    qe::widgets::Grid &g = grid();
    g.setMaxRows(0);
    g.setMaxRows(m_storedRows);
    // A stored line's shipping note is chosen among every shipping note, of every customer,
    // once a refused save opens it again.
    QStringList shippingNotes;
    if (m_storedRows > 0) {
        QList<core::clsWOuth> notes;
        stockrules::clsBusWOuth().QueryAll(notes);
        for (const core::clsWOuth &n : std::as_const(notes))
            shippingNotes.append(digits(n.OutNo));
    }
    for (int row = 1; row <= m_storedRows; ++row) {
        const core::clsWOutBacki &line = stored[row - 1];
        g.setRowKey(row, line.No);
        g.setCellList(row, OutNo, shippingNotes);
        g.setText(row, ProdNo, line.ProdNo == 0 ? QString() : digits(line.ProdNo));
        g.setText(row, OutNo, digits(line.OutNo));
        core::clsPOrder batch;
        batch.ProdNo = line.ProdNo;
        if (line.ItemNo.isEmpty() && line.ProdNo != 0)
            planrules::clsBusPOrder().QueryItem(batch);
        g.setText(row, ItemNo, line.ItemNo.isEmpty() ? batch.ItemNo : line.ItemNo);
        core::clsWPlace place;
        place.PlaceID = line.PlaceID;
        stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place);
        g.setText(row, Place, place.PlaceName);
        g.setText(row, Qty, plain(line.Outbkqty));
        g.setText(row, Remark, line.Remark);
        g.setText(row, BaseLine, line.BaseLine);
        showItemColumns(g, row, ItemNo);
    }
    if (m_storedRows > 0)
        g.setActiveCell(1, ProdNo);
}

// ---- the lines

// A refused entry is emptied and the cursor stays on it, also when Enter or Tab ended it.
void frmWOutBack::ClearAndFocusCell(int row, int col)
{
    frame::refuseCell(grid(), row, col);
}

void frmWOutBack::addLine()
{
    if (fieldText(CustNoField).isEmpty()) {
        say(u"请填写客户代号"_s);
        field(CustNoField)->setFocus();
        return;
    }
    m_lineDelete = true;
    DocumentWindow::addLine();
}

void frmWOutBack::gridChange(int row, int col)
{
    grid().setActiveCell(row, col);
    bool accepted = true;
    if (col == ProdNo) {
        accepted = CheckOrderBatch(row);
    } else if (col == OutNo) {
        accepted = CheckOutNo(row) && CheckDuplicateOutLine(row, OutNo);
    } else if (col == Place) {
        // A place cell emptied names no place either.
        if (placeId(grid().text(row, Place)).isEmpty()) {
            say(u"输入储位不正确，请重新输入"_s);
            ClearAndFocusCell(row, Place);
            accepted = false;
        } else {
            accepted = CheckDuplicateLine(row, Place);
        }
    } else if (col == Qty) {
        const QString text = grid().text(row, Qty);
        QString refusal;
        if (text.isEmpty())
            refusal = u"退货数量不能为空"_s;
        else if (!frame::isNumeric(text.trimmed()))
            refusal = u"退货数量必须是数值型"_s;
        else if (frame::numericValue(text) <= 0)
            refusal = u"退货数量应大于0！"_s;
        if (!refusal.isEmpty()) {
            say(refusal);
            ClearAndFocusCell(row, Qty);
            accepted = false;
        } else {
            accepted = CheckReturnableQty(row);
        }
    }
    if (accepted && row <= m_storedRows && row < m_changed.size())
        m_changed[row] = 1;
}

bool frmWOutBack::CheckOrderBatch(int row)
{
    qe::widgets::Grid &g = grid();
    for (int col :
         {int(OutNo), int(ItemNo), int(ItemName), int(ItemDesc), int(Unit), int(BaseLine)})
        g.setText(row, col, {});
    // Until a batch is accepted the row's shipping-note cell is closed, with nothing to offer.
    const auto closeShippingNote = [&] {
        g.setCellList(row, OutNo, {});
        g.setCellLocked(row, OutNo, true);
    };
    // A refused batch leaves the cursor in the row's empty shipping-note cell.
    const auto refuse = [&](const QString &message) {
        say(message);
        g.setText(row, ProdNo, {});
        closeShippingNote();
        ClearAndFocusCell(row, OutNo);
        return false;
    };
    const QString text = g.text(row, ProdNo);
    if (text.isEmpty())
        return refuse(u"订单批号不能为空，请填写!"_s);
    if (!frame::isNumeric(text.trimmed()))
        return refuse(u"订单批号必须是数值型"_s);
    core::clsPOrder batch;
    batch.ProdNo = cell(row, ProdNo);
    if (planrules::clsBusPOrder().QueryItem(batch) != 1) {
        say(u"该订单批号不存在，请重新输入！"_s);
        g.setText(row, ProdNo, {});
        closeShippingNote();
        return false;
    }
    if (batch.CustNo != fieldText(CustNoField))
        return refuse(u"该客户没下该订单，请重新输入！"_s);
    if (batch.ItemNo.isEmpty()) {
        say(u"该订单所对应的产品编号为空，请检测！"_s);
        return false;
    }
    g.setText(row, ItemNo, batch.ItemNo);
    core::clsEItem item;
    item.ItemNo = batch.ItemNo;
    if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
        g.setText(row, ItemName, item.ItemName);
        g.setText(row, ItemDesc, item.ItemDesc);
        g.setText(row, Unit, item.Unit);
        core::clsWPlace place;
        place.PlaceID = item.PlaceID;
        stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place);
        g.setText(row, Place, place.PlaceName);
    }
    g.setCellList(row, OutNo, {});
    if (batch.ProdNo == 0)
        return true;
    QList<core::clsWOuti> notes;
    double noOrder = 0;
    QString noLine;
    stockrules::clsBusWOuti().QueryAll(notes, batch.ProdNo, noOrder, noLine);
    if (notes.isEmpty())
        return refuse(u"不能对未出过货的订单批号退货，请重新输入订单批号！"_s);
    QStringList numbers;
    for (const core::clsWOuti &n : std::as_const(notes))
        numbers.append(digits(n.OutNo));
    // The cell opens as its column stands, offering the notes that shipped the batch.
    g.setCellLocked(row, OutNo, std::nullopt);
    g.setCellList(row, OutNo, numbers);
    return true;
}

bool frmWOutBack::CheckOutNo(int row)
{
    qe::widgets::Grid &g = grid();
    const QString text = g.text(row, OutNo);
    if (text.isEmpty() || !frame::isNumeric(text.trimmed())) {
        say(text.isEmpty() ? u"出货单号不能为空，请填写!"_s : u"出货单号必须是数值型"_s);
        ClearAndFocusCell(row, OutNo);
        return false;
    }
    double batch = cell(row, ProdNo);
    const double note = cell(row, OutNo);
    QList<core::clsWOuti> shipped;
    double noOrder = 0;
    QString noLine = u"0"_s;
    stockrules::clsBusWOuti().QueryByProdNo(shipped, batch, noOrder, noLine);
    for (const core::clsWOuti &line : std::as_const(shipped))
        if (line.OutNo == note)
            g.setText(row, BaseLine, QString::number(line.No));
    double order = note;
    QString line = g.text(row, BaseLine);
    if (stockrules::clsBusWOuti().CheckProNoAndOutNo(note, batch, order, line) != 1) {
        say(u"该订单批号未出过货，请重新添加！"_s);
        ClearAndFocusCell(row, OutNo);
        return false;
    }
    return true;
}

bool frmWOutBack::sameShippedLine(int a, int b) const
{
    for (int col : {int(ProdNo), int(OutNo), int(BaseLine)})
        if (grid().text(a, col).trimmed() != grid().text(b, col).trimmed())
            return false;
    return true;
}

bool frmWOutBack::CheckDuplicateOutLine(int row, int col)
{
    const qe::widgets::Grid &g = grid();
    if (g.text(row, ProdNo).trimmed().isEmpty())
        return true;
    for (int other = 1; other <= g.maxRows(); ++other) {
        if (other == row || g.text(other, ProdNo).trimmed().isEmpty())
            continue;
        if (sameShippedLine(other, row)) {
            say(u"有重复的订单批号和销售记录，请检测!"_s);
            ClearAndFocusCell(row, col);
            return false;
        }
    }
    return true;
}

bool frmWOutBack::CheckDuplicateLine(int row, int col)
{
    const qe::widgets::Grid &g = grid();
    for (int other = 1; other <= g.maxRows(); ++other) {
        if (other == row)
            continue;
        if (sameShippedLine(other, row) &&
            g.text(other, Place).trimmed() == g.text(row, Place).trimmed()) {
            say(u"你输入了两条相同的订单批号、出货单号、储位!"_s);
            ClearAndFocusCell(row, col);
            return false;
        }
    }
    return true;
}

bool frmWOutBack::CheckReturnableQty(int row)
{
    const qe::widgets::Grid &g = grid();
    const double qty = cell(row, Qty);
    double total = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (sameShippedLine(r, row))
            total += cell(r, Qty);
    core::clsWOutBacki shipped;
    shipped.ProdNo = cell(row, ProdNo);
    shipped.OutNo = shipped.BaseCode = cell(row, OutNo);
    shipped.BaseLine = g.text(row, BaseLine).trimmed();
    stockrules::clsBusWOutBacki().GetOutBackQty(shipped);
    const double returnable = shipped.Outbkqty;
    if (windowMode() == WindowMode::Adding && total > returnable) {
        say(u"退货数量大于该出货单对应订单批号可退货数量！可退货数为："_s +
            plain(returnable - (total - qty)));
    } else if (windowMode() == WindowMode::Modifying) {
        // A fresh record: a failed reading leaves the note's own return at 0.
        core::clsWOutBacki own;
        own.ProdNo = shipped.ProdNo;
        own.OutNo = own.BaseCode = shipped.OutNo;
        own.BaseLine = shipped.BaseLine;
        own.Outbkno = frame::numericValue(fieldText(NumberField));
        stockrules::clsBusWOutBacki().GetTotalOutBkCount(own);
        if (total <= own.Outbkqty + returnable)
            return true;
        say(u"退货数量超出，还可出的退货数量为："_s +
            plain(own.Outbkqty + returnable - (total - qty)));
    } else {
        return true;
    }
    ClearAndFocusCell(row, Qty);
    return false;
}

bool frmWOutBack::ReadLineRow(int row, core::clsWOutBacki &line)
{
    const qe::widgets::Grid &g = grid();
    line = core::clsWOutBacki();
    const auto refuse = [&](const QString &message, int col) {
        say(message);
        ClearAndFocusCell(row, col);
        return false;
    };
    if (g.text(row, BaseLine).isEmpty() && cell(row, ProdNo) == 0)
        return refuse(u"订单批号不能为空，请填写!"_s, ProdNo);
    line.ProdNo = cell(row, ProdNo);
    if (g.text(row, OutNo).isEmpty())
        return refuse(u"出货单号不能为空"_s, OutNo);
    line.OutNo = line.BaseCode = cell(row, OutNo);
    line.ItemNo = g.text(row, ItemNo);
    if (g.text(row, Qty).isEmpty())
        return refuse(u"退货数量不能为空"_s, Qty);
    line.Outbkqty = cell(row, Qty);
    // A picked line may come with nothing to return.
    if (line.Outbkqty <= 0)
        return refuse(u"退货数量应大于0！"_s, Qty);
    if (g.text(row, Place).isEmpty())
        return refuse(u"储位不能为空"_s, Place);
    line.PlaceID = placeId(g.text(row, Place));
    line.Remark = g.text(row, Remark);
    line.Outbkno = frame::numericValue(fieldText(NumberField));
    line.No = qint16(row);
    line.BaseLine = g.text(row, BaseLine);
    return true;
}

// ---- the commands

void frmWOutBack::AddClick()
{
    m_counterRowFound = beginNewNote() ? 1 : 0;
    for (int col : {int(ProdNo), int(OutNo), int(Place)})
        grid().setColumnLocked(col, false);
    m_storedRows = 0;
    m_shownLines.clear();
    m_changed.clear();
    m_lineDelete = false;
    m_byOut->setEnabled(true);
    m_capture.clear();
    field(CustNoField)->setFocus();
}

void frmWOutBack::UpdateClick()
{
    // A look-up of the movements that fails (its error told) refuses too: the note stays shown
    // as it was, for movements that could not be seen may be there.
    if (hasSerialRows(true))
        return;
    setMode(WindowMode::Modifying);
    for (int col : {int(ProdNo), int(OutNo), int(Place)})
        grid().setColumnLocked(col, true);
    // The header stays open only on a note of one line; number, date and customer never.
    setHeaderLocked(grid().maxRows() > 1);
    for (const QString &name : {NumberField, DateField, CustNoField})
        shell::SetFieldLocked(*field(name), true);
    for (const QString &name : {u"cmdAddDetaile"_s, u"cmdDeleteItem"_s})
        lineButton(name)->setEnabled(false);
    m_byOut->setEnabled(false);
    m_lineDelete = false;
    if (m_storedRows > 0)
        m_changed[1] = 1;
}

void frmWOutBack::FillHeaderRecord(core::clsWOutBackh &note, double number)
{
    header().read(note);
    note.Outbkno = number;
    readOtherFields(note);
    note.TableDate = shell::GetServerTime();
}

void frmWOutBack::SaveClick()
{
    // The lines' keys open again first, whatever the save then finds.
    for (int col : {int(ProdNo), int(OutNo), int(Place)})
        grid().setColumnLocked(col, false);
    if (!m_capture.checkPicks(fieldText(NumberField)))
        return;
    const bool adding = windowMode() == WindowMode::Adding;
    if (adding && grid().maxRows() == 0) {
        say(u"该出货退回单没有具体明细存在，不能保存，请添加明细"_s);
        return;
    }
    if (grid().maxRows() > m_storedRows && fieldText(CustNoField).isEmpty()) {
        say(u"客户代号不能为空！"_s);
        return;
    }
    QList<core::clsWOutBacki> rows(grid().maxRows());
    for (int row = 1; row <= rows.size(); ++row)
        if ((row > m_storedRows || m_changed.value(row) == 1) && !ReadLineRow(row, rows[row - 1]))
            return;
    const double number = adding ? settleNumber() : frame::numericValue(fieldText(NumberField));
    core::clsWOutBackh note;
    FillHeaderRecord(note, number);
    // A new note whose number another workstation stored since it was settled is written
    // again under the next one.
    const auto write = [&] {
        for (core::clsWOutBacki &line : rows)
            line.Outbkno = note.Outbkno;
        return writeNote(note, rows);
    };
    if ((adding ? saveNewNote(note.Outbkno, write) : write()) != 1)
        return;
    LoadTree();
    tree().setEnabled(true);
    selectDocumentNode(digits(note.Outbkno));
    treeClick();
}

qint16 frmWOutBack::writeNote(core::clsWOutBackh &note, QList<core::clsWOutBacki> &rows)
{
    const bool adding = windowMode() == WindowMode::Adding;
    const QString customer = fieldText(CustNoField);
    // The header, every line with its posting, the counter and the new lines' stock cost:
    // whole or not at all.
    bool linesChanged = false;
    const qint16 written = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        stockrules::clsBusWOutBackh headers;
        stockrules::clsBusWOutBacki lineRules;
        QString table = u"t_woutbackh"_s;
        if (adding) {
            if (numberTakenNow(note.Outbkno))
                return frame::NumberTakenMeanwhile;
            if (headers.AddRecord(note, table, m_counterRowFound) != 1)
                return 0;
        } else {
            // Without new rows the header goes first, so a return another workstation deleted
            // meanwhile ends on its header update finding no return; with new rows the changed
            // rows go first. Each changed row goes over the stored line it was shown from while
            // that line is still the row's: a stopped save opens the rows' batch, shipping note
            // and place, which the user may then change.
            QString key = digits(note.Outbkno);
            const bool newRows = rows.size() > m_storedRows;
            if (!newRows && headers.UpdateRecord(note, key) != 1)
                return 0;
            if (!rewriteStoredRows<core::clsWOutBacki>(
                    note.Outbkno, m_shownLines, rows,
                    [&](int row) { return m_changed.value(row) == 1; },
                    [&](int, core::clsWOutBacki &line) {
                        return lineRules.UpdateRecord(line, customer, note.Outbkno) == 1;
                    },
                    linesChanged))
                return 0;
            if (newRows && headers.UpdateRecord(note, key) != 1)
                return 0;
        }
        for (int row = m_storedRows + 1; row <= rows.size(); ++row) {
            core::clsWOutBacki line = rows[row - 1];
            if (lineRules.AddRecord(line, customer, note.Outbkno) != 1)
                return 0;
        }
        if (!adding)
            return 1;
        if (m_capture.savePicks(note.Outbkno) == 2)
            return 0;
        // The returned goods come back at the place's cost, folded into its average.
        QList<suitestore::StampedLine> stamped;
        for (const core::clsWOutBacki &line : std::as_const(rows))
            stamped.append({line.No, line.ItemNo, {}, line.Outbkqty, line.PlaceID});
        return suiterules::clsBusMrv1().StampLineCost(suitestore::CostedLines::SalesReturn,
                                                      note.Outbkno, stamped,
                                                      suitestore::StampedCost::FoldedBack);
    });
    if (written != 1 && linesChanged)
        refuseChangedMeanwhile(ChangedMeanwhile::Lines);
    return written;
}

void frmWOutBack::NullClick()
{
    // Cancel leaves what the next Delete takes as it was: the whole note, or the active line
    // once the user had left a cell of the lines.
    const auto keepDeleteScope = qScopeGuard([this, lineDelete = m_lineDelete] {
        m_lineDelete = lineDelete;
    });
    for (int col : {int(ProdNo), int(OutNo), int(Place)})
        grid().setColumnLocked(col, false);
    shell::ClearForm(*this);
    LoadTree();
    setMode(WindowMode::Viewing);
    // Cancel's own words for an empty tree.
    showNewestNamedByMaster(u"无出货单存在"_s);
    m_byOut->setEnabled(false);
    // The newest note shown without lines goes with its day counter; the next newest is shown,
    // or the empty tree in Cancel's own words again. One that another workstation stored lines
    // under meanwhile stays and is shown as it stands.
    if (!showsNewestWithoutLines<stockrules::clsBusWOutBackh>(&core::clsWOutBackh::Outbkno))
        return;
    if (deleteShownNoteWithoutLines<stockrules::clsBusWOutBackh>(&core::clsWOutBackh::Outbkno,
                                                                 &core::clsWOutBackh::OutBkDate))
        LoadTree();
    showNewestNamedByMaster(u"无出货单存在"_s);
}

void frmWOutBack::DeleteClick()
{
    if (hasSerialRows(true))
        return;
    if (m_lineDelete)
        return deleteCurrentLine();
    deleteNote();
}

void frmWOutBack::deleteNote()
{
    const QString number = fieldText(NumberField);
    if (number.isEmpty()) {
        say(u"已无记录可删除！！！"_s);
        return;
    }
    if (!ask(u"注意！删除该出货退回单："_s + number +
                 u"将删除该单的所有明细！！！，是否真的执行该命令？"_s,
             u"出货退回单"_s))
        return;
    // A row that does not read as a line ends the delete (after its message); what goes back
    // is what the stored lines hold.
    for (int row = 1; row <= grid().maxRows(); ++row)
        if (core::clsWOutBacki line; !ReadLineRow(row, line))
            return;
    if (!deleteWholeNote<stockrules::clsBusWOutBacki, stockrules::clsBusWOutBackh,
                         core::clsWOutBacki>(frame::numericValue(number),
                                             &core::clsWOutBackh::Outbkno,
                                             &core::clsWOutBackh::OutBkDate))
        return;
    dropDeletedNote(number);
}

void frmWOutBack::dropDeletedNote(const QString &number)
{
    dropDocumentNode(number, [](const QString &yearMonth) {
        QList<core::clsWOutBackh> kept;
        QString month = yearMonth;
        QString user = shell::Session::current().userId;
        return stockrules::clsBusWOutBackh().QueryMonthItem(kept, month, user) == 1;
    });
    showNewestNamedByMaster(u"无出货单存在！"_s);
    m_byOut->setEnabled(false);
}

void frmWOutBack::deleteCurrentLine()
{
    const int current = grid().activeRow();
    if (current < 1 || current > grid().maxRows())
        return;
    if (!ask(u"注意！你正在删除第 "_s + QString::number(current) +
                 u" 条明细 ，是否执行删除操作？"_s,
             u"出货退回单"_s)) {
        m_lineDelete = false;
        return;
    }
    // The row deleted must read as a line; the others are renumbered as stored, whatever
    // their rows show. The note's last line takes its header along; the newest note is shown
    // then.
    core::clsWOutBacki shown;
    if (!ReadLineRow(current, shown))
        return;
    const QString number = fieldText(NumberField);
    deleteOneLine<stockrules::clsBusWOutBacki, stockrules::clsBusWOutBackh, core::clsWOutBacki>(
        current, shown, frame::numericValue(number), &core::clsWOutBackh::Outbkno,
        &core::clsWOutBackh::OutBkDate,
        [this] {
            // Showing the lines moves the cursor to the first row; the next Delete still takes
            // the whole note until the user moves it.
            LoadLines();
            m_lineDelete = false;
            return grid().maxRows() > 0;
        },
        [this, number] { dropDeletedNote(number); });
}

void frmWOutBack::PrintClick()
{
    openPrintWindow(u"FrmQueryWoutback"_s, u"Wrp014"_s);
}

FrmQueryWoutback::FrmQueryWoutback(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryWoutback"_s,
           .caption = u"出货退货单"_s,
           .rangeLabel = u"客户编号"_s,
           .templatePath = uR"(\Warehouse\WOutBack\RptWoutback.dnr)"_s,
           // The lines the ranges choose, each with its customer's total and the total of all.
           .query = uR"(select s.*, c.A, t.Aa, Ltd.CA, Ltd.CB
  from (select H.F_OutbkNo, H.F_Outbkdate, I.F_ProdNo, concat('客户', H.F_CustNo) as F_CustNo,
          H.F_CustNo as F_Customer, I.F_ItemNo, E.F_ItemName, E.F_ItemDesc, E.F_Unit,
          I.F_Outbkqty, I.F_Remark
        from T_Woutbackh H
        join T_Woutbacki I on H.F_OutbkNo = I.F_OutbkNo
        join T_EItem E on I.F_ItemNo = E.F_ItemNo {where}) s
  join (select F_Customer, sum(F_Outbkqty) A from (select H.F_CustNo as F_Customer,
          I.F_Outbkqty from T_Woutbackh H join T_Woutbacki I on H.F_OutbkNo = I.F_OutbkNo
          join T_EItem E on I.F_ItemNo = E.F_ItemNo {where}) x group by F_Customer) c
    on c.F_Customer = s.F_Customer
  cross join (select sum(I.F_Outbkqty) Aa from T_Woutbackh H
          join T_Woutbacki I on H.F_OutbkNo = I.F_OutbkNo
          join T_EItem E on I.F_ItemNo = E.F_ItemNo {where}) t
  cross join (select max(F_CompanyName) CA, max(F_CompanyEnglishName) CB from t_scompany) Ltd)"_s,
           .numberColumn = u"H.F_CustNo"_s,
           .order = u"s.F_Customer, s.F_OutbkNo"_s,
           .checkedByOpener = true,
           .dateLabel = u"退货日期"_s,
           .dateColumn = u"H.F_Outbkdate"_s,
           .datePickers = {u"StarDate"_s, u"enddate"_s},
           .datesFirst = true,
           .firstName = u"txtCustStat"_s,
           .lastName = u"txtCustEnd"_s,
           .printName = u"cmdprint"_s,
           .quitName = u"cmdquit"_s},
          parent)
{
}

} // namespace stockapp
