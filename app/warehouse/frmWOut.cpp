#include "frmWOut.h"

#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/sales/SalesLists.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/sales/clsBusBOrderi.h"
#include "rules/suite/InventoryRules.h"
#include "rules/warehouse/CustomerReturnRules.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/ShippingRules.h"
#include "rules/warehouse/clsBusWStockQtyi.h"
#include "stores/warehouse/PlaceStock.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::HeaderField;
using frame::WindowMode;
using qe::widgets::GridCellType;

namespace {

const QString Caption = u"仓库—出货单"_s;
const QString CustNoField = u"txtCustNo"_s;
const QString CustNameField = u"lblCustName"_s;
const QString OutNoField = u"txtOutNo"_s;
const QString OutDateField = u"txtOutDate"_s;
const QString Other = u"其他资料"_s;

frame::ColumnBinding shown(const QString &property, const QString &header, double width)
{
    return column(property, header, width).locked();
}
// The columns the order's batch fills, in light green.
frame::ColumnBinding fromBatch(const QString &property, const QString &header, double width)
{
    return shown(property, header, width).shaded(QColor(211, 235, 169));
}

// Enter at the end of the last line and the add-line button ask for a complete last line.
Check atEnd(const QString &message)
{
    return Check::required(message).when(Check::OnEnterAtEnd);
}
Check beforeNewLine(const QString &message)
{
    return Check::required(message).when(Check::OnAddLine);
}

frame::DocumentDeclaration shippingWindow()
{
    const auto field = [](const QString &name, const QString &label, int row, int col,
                          const QString &property = {}) {
        return frame::textField(name, label, row, col, property);
    };
    const auto choice = [&](const QString &name, const QString &label, int row, int col,
                            const QString &property) {
        // A stored value the list lacks shows no entry and no text.
        return field(name, label, row, col, property)
            .as(HeaderField::Kind::Choice)
            .whenUnlisted(frame::Unlisted::Cleared);
    };
    return {
        .window = {.formName = u"frmWOut"_s,
                   .caption = Caption,
                   .logCode = u"Wap004"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .wheelToArrowKeys = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .documentKind = u"出货单"_s,
        .heading = u"出货单目录              X"_s,
        .linesPage = u"出货明细"_s,
        .treeName = u"tvwWout"_s,
        .gridName = u"grdWouti"_s,
        .toolbarName = u"tbarWout"_s,
        // The customer first: a shown note's own values then replace the customer's defaults.
        .fields = {field(CustNoField, u"客户代号"_s, 0, 0, u"CustNo"_s),
                   field(CustNameField, u"客户简称"_s, 0, 1, u"CustName"_s),
                   choice(u"cboSendmode"_s, u"送货方式"_s, 1, 0, u"SendMode"_s),
                   choice(u"CboOrderType"_s, u"订单类型"_s, 1, 1, u"OrderType"_s),
                   field(OutNoField, u"出货单号"_s, 2, 0).fixed(),
                   field(OutDateField, u"出货日期"_s, 2, 1, u"OutDate"_s).fixed()
                       .shortDateShown()
                       .dateAtReading(),
                   field(u"txtDueDate"_s, u"单据日期"_s, 3, 0),
                   field(u"txtTaxDate"_s, u"过帐日期"_s, 3, 1),
                   field(u"txtAttn"_s, u"联系人"_s, 0, 0, u"Attn"_s).on(Other),
                   choice(u"cboCurrency"_s, u"币别"_s, 0, 1, u"F_Currency"_s).on(Other),
                   field(u"txtgreight"_s, u"运费"_s, 1, 0).on(Other),
                   choice(u"cboSalerID"_s, u"业务员"_s, 1, 1, u"SalerID"_s).on(Other),
                   field(u"cboDeliveraddr"_s, u"送货地址"_s, 2, 0, u"DeliverAddr"_s)
                       .as(HeaderField::Kind::List)
                       .on(Other),
                   field(u"lblAccno"_s, u"帐款单号"_s, 2, 1).fixed().on(Other),
                   field(u"txtjrnlmemo"_s, u"日记账"_s, 3, 0, u"jrnlMemo"_s)
                       .labelledOnButton(u"cmdjrnl"_s)
                       .on(Other),
                   // The remark is a box several lines high across the page.
                   field(u"txtComments"_s, u"备注"_s, 4, 0, u"Comments"_s)
                       .as(HeaderField::Kind::Lines)
                       .across(2)
                       .on(Other)},
        .columns = {column(u"ProdNo"_s, u"订单批号"_s, 10.5)
                        .check(atEnd(u"订单批号不能为空，请填写!"_s))
                        .check(beforeNewLine(u"订单批号不能为空，请输入完整的记录后才可以新增"_s)),
                    fromBatch(u"ItemNo"_s, u"产品编号"_s, 8.12), fromBatch({}, u"品名"_s, 8.5),
                    fromBatch({}, u"规格"_s, 10.87), fromBatch({}, u"单位"_s, 4.25),
                    fromBatch(u"COrderNo"_s, u"客户订单号"_s, 8.62),
                    fromBatch(u"CItemNo"_s, u"客户料号"_s, 7.37),
                    column({}, u"储位"_s, 13.12)
                        .type(GridCellType::ComboBox)
                        .check(atEnd(u"储位不能为空"_s))
                        .check(beforeNewLine(u"储位不能为空，请输入完整的记录后才可以新增"_s)),
                    column(u"OutQty"_s, u"出货数量"_s, 6.87)
                        .check(atEnd(u"出货数量不能为空"_s))
                        .check(beforeNewLine(u"出货数量不能为空，请输入完整的记录后才可以新增"_s)),
                    column(u"Outbkqty"_s, u"备品数"_s, 9), column(u"Remark"_s, u"备注"_s, 9),
                    shown(u"BaseCode"_s, u"销售单号"_s, 9.37), shown(u"BaseLine"_s, u"行号"_s, 5)},
        .lineButtons = {{u"cmdAddDetaile"_s, u"增加明细(&A)"_s},
                        {u"cmdDeleteItem"_s, u"删除明细"_s, frame::LineButton::Action::Remove}},
        .commands = frame::documentCommands(frame::DocumentCommands::Full),
        .headerEditorKind = 2,
        .enterMovesOnlyFrom = {CustNoField, u"cboDeliveraddr"_s, u"cboSendmode"_s, OutDateField,
                               OutNoField},
        .enterAddsLine = true,
        // Enter at the end of the lines appends one whether the document is entered or viewed.
        .enterAddsLineInAnyMode = true,
        // The four prints, each after its report right.
        .printPanel = {{u"Command1"_s, u"出货单(依出货单号)"_s, u"FrmQueryWout1"_s, u"Wrp008"_s},
                       {u"Command2"_s, u"出货单(依送货方式)"_s, u"FrmQueryWout2"_s, u"Wrp009"_s},
                       {u"Command3"_s, u"出货明细(依批号)"_s, u"FrmQueryPorder5"_s, u"Wrp010"_s},
                       {u"Command4"_s, u"出货明细(依客户)"_s, u"FrmQueryPorder4"_s, u"Wrp011"_s}},
        // The stored lines are written back over the rows they were shown in, so the line
        // button takes only rows added since; a stored line goes by Delete.
        .keepsStoredLines = QString(),
    };
}

} // namespace

frmWOut::frmWOut(QWidget *parent)
    : CustomerStockNoteWindow(shippingWindow(),
                              {.numberField = OutNoField,
                               .dateField = OutDateField,
                               .orderTypeField = u"CboOrderType"_s,
                               .counterTable = u"t_wouth"_s,
                               .numberColumn = u"F_OutNo"_s,
                               .lineTable = u"t_wouti"_s,
                               .numberTaken = u"生成的出货单号已存在，系统自动处理出货单号为"_s},
                              parent),
      m_capture(grid(), {.windowName = u"frmWOut"_s,
                         .caption = declaration().caption,
                         .itemColumn = ItemNo,
                         .itemPresentColumn = ItemNo,
                         .quantityColumn = OutQty,
                         .spareColumn = Spare,
                         .warehouseColumn = Place,
                         .remarkColumn = Remark})
{
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { gridChange(row, col); });
    handle(&grid(), &qe::widgets::Grid::leaveCell,
           [this](int, int, int, int, bool &) { m_lineDelete = true; });

    m_byOrder = new QPushButton(u"依销售订单"_s, this);
    m_byOrder->setObjectName(u"cmdByorder"_s);
    m_barCode = new QPushButton(u"批次(序列号)"_s, this);
    m_barCode->setObjectName(u"cmdBarCode"_s);
    lineButtonRow().addWidget(m_byOrder);
    lineButtonRow().addWidget(m_barCode);
    handle(m_byOrder, &QPushButton::clicked, [this](bool) {
        clearLines();
        openLinePicker(u"frmWoutByorder"_s);
    });
    handle(m_barCode, &QPushButton::clicked,
           [this](bool) { m_capture.openPicker(*this, pickDocument(), fieldText(OutNoField)); });

}

QString frmWOut::shownDocumentNumber() const
{
    return fieldText(OutNoField).trimmed();
}

void frmWOut::Form_Load()
{
    readRights();
    limitToTables(u"T_WOuth"_s, core::clsWOuth::staticType(), u"t_wouti"_s,
                  core::clsWOuti::staticType());
    fillHeaderLists();
    shell::ClearForm(*this);
    LoadTree();
    showNewest(u"无出货单记录"_s);
}

// ---- the tree and the shown note

void frmWOut::LoadTree()
{
    loadNoteTree<stockrules::clsBusWOuth, core::clsWOuth>(&core::clsWOuth::OutNo);
}

void frmWOut::showNewest(const QString &emptyText)
{
    showNewestNote(emptyText);
    m_byOrder->setEnabled(false);
    m_lineDelete = false;
}

void frmWOut::showNewestStored(const QString &emptyText)
{
    // The newest stored note is the one shown; one of a customer the user's data rights leave
    // out leaves the window empty, and stays. A tree without notes is showNewest's.
    if (tree().nodeCount() > 2 &&
        newestNoteHidden<stockrules::clsBusWOuth>(&core::clsWOuth::OutNo)) {
        shell::ClearForm(*this);
        grid().setMaxRows(0);
        browse(false);
        m_byOrder->setEnabled(false);
        m_lineDelete = false;
        return;
    }
    showNewest(emptyText);
}

// The note as stored now, browsing, its lines' columns open again as after a save.
void frmWOut::showAsStored()
{
    for (int col : {int(ProdNo), int(Place)})
        grid().setColumnLocked(col, false);
    DocumentWindow::showAsStored();
}

void frmWOut::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    if (node && isDocumentNode(node))
        showNote(node->text(0).toDouble());
    browseShown();
}

void frmWOut::browseShown()
{
    browse(!fieldText(OutNoField).isEmpty());
    m_byOrder->setEnabled(false);
    m_lineDelete = false;
}

void frmWOut::showNote(double number)
{
    core::clsWOuth note;
    note.OutNo = number;
    if (stockrules::clsBusWOuth().QueryItemByOutNo(note) != 1)
        return;
    ShowWOuth(note);
    ShowWOuti();
}

void frmWOut::ShowWOuth(const core::clsWOuth &note)
{
    setFieldText(OutNoField, digits(note.OutNo));
    // The customer's defaults come first, the note's own values over them.
    setFieldText(CustNoField, note.CustNo);
    // The customer as the master holds it now, also when the note before was the same
    // customer's: its addresses fill the list, and its name stands where the note keeps none.
    core::clsBCustom customer;
    customer.CustNo = fieldText(CustNoField).trimmed();
    const bool known = knownCustomer(customer);
    if (known)
        listAddresses(customer);
    header().show(note);
    // Only a note stored without a name takes the customer's; a name of blanks is shown.
    if (known && note.CustName.isEmpty())
        setFieldText(CustNameField, customer.CustName);
    showOtherFields(note);
}

void frmWOut::ShowWOuti()
{
    core::clsWOuti key;
    QList<core::clsWOuti> stored;
    stockrules::clsBusWOuti().QueryWouti(key, frame::numericValue(fieldText(OutNoField)), stored);
    m_storedRows = int(stored.size());
    m_shownLines = stored;
    m_changed = QVector<int>(m_storedRows + 1, 0);
    qe::widgets::Grid &g = grid();
    g.setMaxRows(0);
    g.setMaxRows(m_storedRows);
    QList<core::clsWPlace> places;
    stockrules::clsBusWPlace().QueryAll(places);
    for (int row = 1; row <= m_storedRows; ++row) {
        const core::clsWOuti &line = stored[row - 1];
        g.setRowKey(row, line.No);
        core::clsPOrder batch;
        batch.ProdNo = line.ProdNo;
        if (line.ProdNo != 0)
            planrules::clsBusPOrder().QueryItem(batch);
        g.setText(row, ProdNo, line.ProdNo == 0 ? QString() : digits(line.ProdNo));
        g.setText(row, ItemNo, batch.ItemNo.isEmpty() ? line.ItemNo : batch.ItemNo);
        g.setText(row, COrderNo, batch.COrderNo.isEmpty() ? line.COrderNo : batch.COrderNo);
        FillPlaceID(row);
        for (const core::clsWPlace &p : std::as_const(places))
            if (p.PlaceID == line.PlaceID) {
                g.setText(row, Place, p.PlaceName);
                break;
            }
        g.setText(row, OutQty, plain(line.OutQty));
        g.setText(row, Spare, plain(line.Outbkqty));
        g.setText(row, Remark, line.Remark);
        g.setText(row, BaseCode, digits(line.BaseCode));
        g.setText(row, BaseLine, line.BaseLine);
        core::clsEItem item;
        item.ItemNo = g.text(row, ItemNo);
        engrules::clsBusEItem().QueryByItemNo(item);
        g.setText(row, ItemName, item.ItemName);
        g.setText(row, ItemDesc, item.ItemDesc);
        g.setText(row, Unit, item.Unit);
        g.setText(row, CItemNo, line.CItemNo.isEmpty() ? item.CItemNo : line.CItemNo);
    }
    if (m_storedRows > 0)
        g.setActiveCell(1, ProdNo);
}

bool frmWOut::FillPlaceID(int row)
{
    QList<core::clsWStockQtyi> stock;
    stockrules::clsBusWStockQtyi().GetAllRecordByItemNo(stock, grid().text(row, ItemNo));
    if (stock.isEmpty()) {
        grid().setCellList(row, Place, {});
        if (windowMode() != WindowMode::Viewing)
            say(u"仓库中无该订单对应的产品存在,请重新输入订单批号或核对该订单的仓库库存量"_s);
        return false;
    }
    QStringList names;
    for (const core::clsWStockQtyi &s : std::as_const(stock)) {
        core::clsWPlace place;
        place.PlaceID = s.PlaceID;
        stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place);
        names.append(place.PlaceName);
    }
    grid().setCellList(row, Place, names);
    return true;
}

// ---- the commands

void frmWOut::AddClick()
{
    m_istatus = beginNewNote() ? 1 : 0;
    // The delivery modes as they stand now, none chosen.
    auto *modes = qobject_cast<QComboBox *>(field(u"cboSendmode"_s));
    salesapp::fillSendModes(*modes);
    shell::ClearChoice(*modes);
    grid().setColumnLocked(ProdNo, false);
    grid().setColumnLocked(Place, false);
    m_storedRows = 0;
    m_shownLines.clear();
    m_changed.clear();
    m_lineDelete = false;
    m_byOrder->setEnabled(true);
    m_capture.clear();
}

bool frmWOut::returnedLineOf(int row, const QList<core::clsWOutBacki> &returned) const
{
    const double note = frame::numericValue(fieldText(OutNoField));
    for (const core::clsWOutBacki &r : returned)
        if (grid().text(row, ItemNo).trimmed() == r.ItemNo && note == r.OutNo)
            return true;
    return false;
}

void frmWOut::UpdateClick()
{
    if (hasSerialRows())
        return;
    QList<core::clsWOutBacki> returned;
    const bool anyReturned =
        stockrules::clsBusWOutBacki().QueryProdNo(returned, fieldText(CustNoField)) == 1;
    setMode(WindowMode::Modifying);
    grid().setColumnLocked(ProdNo, true);
    grid().setColumnLocked(Place, true);
    bool matched = false;
    for (int row = 1; anyReturned && row <= grid().maxRows(); ++row) {
        if (!returnedLineOf(row, returned))
            continue;
        if (!matched)
            say(u"该客户已有产品退回，表头基本信息和有退货的明细不能修改"_s);
        matched = true;
        grid().setBlockLocked(row, 1, row, BaseLine, true);
    }
    // Once goods of the note came back its header stays as it is; the customer never changes.
    setHeaderLocked(matched);
    shell::SetFieldLocked(*field(CustNoField), true);
    for (const QString &name : {u"cmdAddDetaile"_s, u"cmdDeleteItem"_s})
        lineButton(name)->setEnabled(false);
    m_byOrder->setEnabled(false);
    m_lineDelete = false;
}

void frmWOut::NullClick()
{
    grid().setColumnLocked(ProdNo, false);
    grid().setColumnLocked(Place, false);
    shell::ClearForm(*this);
    LoadTree();
    setMode(WindowMode::Viewing);
    // The rebuilt tree keeps its root's own text when no note is left to show.
    showNewestStored({});
    // The newest stored note shown without lines is one no save finished: it goes with its
    // day counter, as a delete of the whole note takes them, and the next newest is shown.
    // A newest note the user may not see is not shown, and stays. One that another
    // workstation stored lines under meanwhile stays and is shown as it stands.
    if (!showsNewestWithoutLines<stockrules::clsBusWOuth>(&core::clsWOuth::OutNo))
        return;
    if (deleteShownNoteWithoutLines<stockrules::clsBusWOuth>(&core::clsWOuth::OutNo,
                                                             &core::clsWOuth::OutDate))
        showAfterDeletedNote();
    else
        showNewest({});
}

void frmWOut::addLine()
{
    if (fieldText(CustNoField).trimmed().isEmpty() ||
        fieldText(CustNameField).trimmed().isEmpty()) {
        say(u"你输入的客户代码错误，或者为空，请检查"_s);
        return;
    }
    DocumentWindow::addLine();
}

void frmWOut::appendOrderLine(const OrderLineToShip &line)
{
    qe::widgets::Grid &g = grid();
    const int row = g.maxRows() + 1;
    g.setMaxRows(row);
    const std::pair<int, QString> cells[] = {
        {ProdNo, line.prodNo},     {ItemNo, line.itemNo}, {ItemName, line.itemName},
        {ItemDesc, line.itemDesc}, {Unit, line.unit},     {COrderNo, line.custOrderNo},
        {CItemNo, line.custItemNo}};
    for (const auto &[col, text] : cells)
        g.setText(row, col, text);
    FillPlaceID(row);
    g.setText(row, OutQty, plain(line.outQty));
    g.setText(row, Spare, plain(line.spare));
    g.setText(row, BaseCode, line.orderNo);
    g.setText(row, BaseLine, line.lineNo);
}

// ---- the save

// A note date that is no date stops the save with the type-mismatch message (the date box
// reads only as a date).
void frmWOut::FillWOuth(core::clsWOuth &note)
{
    const double number = windowMode() == WindowMode::Adding
                              ? settleNumber()
                              : frame::numericValue(fieldText(OutNoField));
    header().read(note);
    note.OutNo = number;
    readOtherFields(note);
    note.TableTime = shell::GetServerTime();
    note.Comments = note.Comments.trimmed();
    note.jrnlMemo = note.jrnlMemo.trimmed();
}

bool frmWOut::FillWOuti(int row, core::clsWOuti &line)
{
    const qe::widgets::Grid &g = grid();
    line = core::clsWOuti();
    if (g.text(row, ProdNo).isEmpty() && g.text(row, BaseCode).isEmpty()) {
        say(u"订单批号不能为空，请填写!"_s);
        ClearGridCell(row, ProdNo);
        return false;
    }
    line.ProdNo = cell(row, ProdNo);
    line.ItemNo = g.text(row, ItemNo);
    line.COrderNo = g.text(row, COrderNo);
    line.CItemNo = g.text(row, CItemNo);
    if (g.text(row, Place).isEmpty()) {
        say(u"储位不能为空，请填写!"_s);
        ClearGridCell(row, Place);
        return false;
    }
    line.PlaceID = placeId(g.text(row, Place));
    line.OutQty = frame::numericValue(g.text(row, OutQty).trimmed());
    const QString spare = g.text(row, Spare);
    if (!spare.isEmpty() && spare != u"0") {
        line.Outbkqty = frame::numericValue(spare);
    } else if (g.text(row, OutQty).isEmpty() || g.text(row, OutQty) == u"0") {
        say(u"出货数量或备品数量不能同时为空或“0”"_s);
        ClearGridCell(row, OutQty);
        return false;
    }
    line.Remark = g.text(row, Remark).trimmed();
    const QString order = g.text(row, BaseCode).trimmed();
    if (!order.isEmpty() && !frame::isNumeric(order)) {
        say(u"类型不匹配"_s);
        return false;
    }
    line.BaseCode = order.toDouble();
    line.BaseLine = g.text(row, BaseLine).trimmed();
    line.No = qint16(row);
    line.OutNo = frame::numericValue(fieldText(OutNoField));
    return true;
}

bool frmWOut::checkNewLines()
{
    for (int row = 1; row <= grid().maxRows(); ++row) {
        if (!CheckOrderProdNo(row) || IsOverStock(row, OutQty) || !CheckStockQty(row, OutQty) ||
            !CheckPlaceStock(row, OutQty) || IsOverStock(row, Spare))
            return false;
        // A refused spare quantity is emptied and the line counts as passed.
        if (!CheckSpareQty(row, Spare) && !CheckOweQty(row))
            return false;
    }
    return true;
}

bool frmWOut::checkModifiedLines()
{
    for (int row = 1; row <= grid().maxRows(); ++row) {
        if (!CheckOrderProdNo(row))
            return false;
        if (grid().text(row, ProdNo).trimmed().isEmpty())
            continue;
        core::clsPOrder batch;
        const double prodNo = cell(row, ProdNo);
        if (planrules::clsBusPOrder().CheckCustProdNo(batch, fieldText(CustNoField), prodNo) != 1) {
            say(u"该客户没下过订单号为"_s + plain(prodNo) +
                u" 的订单，请核对正确后再保存修改的记录"_s);
            return false;
        }
    }
    return true;
}

void frmWOut::SaveClick()
{
    const bool adding = windowMode() == WindowMode::Adding;
    if (adding && grid().maxRows() > 0 && !checkNewLines())
        return;
    if (!m_capture.checkPicks(fieldText(OutNoField)))
        return;
    if (!adding && !checkModifiedLines())
        return;
    if (adding && grid().maxRows() == 0) {
        say(u"该出货单没有具体明细存在，不能保存，请添加明细"_s);
        return;
    }
    core::clsWOuth note;
    QList<core::clsWOuti> rows(grid().maxRows());
    const auto fillRows = [&](int from, int to, auto filled) {
        for (int row = from; row <= to; ++row)
            if (filled(row) && !FillWOuti(row, rows[row - 1]))
                return false;
        return true;
    };
    const auto every = [](int) { return true; };
    if (rows.size() > m_storedRows) {
        // With new lines the changed stored lines come first, as they are written first; a
        // stored line left unchanged is not written, so it is not taken from its row either.
        // The header follows, then the new lines.
        if (!fillRows(1, m_storedRows, [this](int row) { return m_changed.value(row) == 1; }))
            return;
        if (fieldText(CustNoField).isEmpty() || fieldText(u"cboSendmode"_s).isEmpty() ||
            fieldText(u"cboDeliveraddr"_s).isEmpty()) {
            say(u"请检测客户代号、送货方式或送货地址是否为空！"_s);
            return;
        }
        FillWOuth(note);
        if (!fillRows(m_storedRows + 1, int(rows.size()), every))
            return;
    } else {
        FillWOuth(note);
        if (!fillRows(1, int(rows.size()), every))
            return;
    }
    // A new note whose number another workstation stored since it was settled is written
    // again under the next one.
    const auto write = [&] {
        for (core::clsWOuti &line : rows)
            line.OutNo = note.OutNo;
        return writeNote(note, rows);
    };
    if ((adding ? saveNewNote(note.OutNo, write) : write()) != 1)
        return;
    grid().setColumnLocked(ProdNo, false);
    grid().setColumnLocked(Place, false);
    LoadTree();
    tree().setEnabled(true);
    // The note is shown as stored also where the tree does not list it (a customer the user's
    // data rights leave out): its stored lines are what a modify or a line delete works on.
    selectDocumentNode(digits(note.OutNo));
    showNote(note.OutNo);
    browseShown();
    tree().setFocus();
}

qint16 frmWOut::writeNote(core::clsWOuth &note, QList<core::clsWOuti> &rows)
{
    const bool adding = windowMode() == WindowMode::Adding;
    const QString customer = fieldText(CustNoField);
    const double number = note.OutNo;
    // What the save takes from each place, by item and place, for the stock check once every
    // line is posted.
    PlaceTakings taken;
    QString refused;
    bool linesChanged = false;
    // The header, every line with its posting, the counter, the serial picks and the lines'
    // stock cost: whole or not at all, so a refused line leaves no note behind.
    const qint16 written = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        taken.clear();
        stockrules::clsBusWOuth headers;
        stockrules::clsBusWOuti lineRules;
        QString table = u"t_wouth"_s;
        if (adding) {
            if (numberTakenNow(number))
                return frame::NumberTakenMeanwhile;
            if (headers.AddRecord(note, table, m_istatus) != 1)
                return 0;
        } else {
            // Changed stored lines are rewritten; without new lines every stored line is. Each
            // goes over its stored line only while that line is still the one the row was shown
            // with.
            const bool newLines = rows.size() > m_storedRows;
            if (!rewriteStoredRows<core::clsWOuti>(
                    number, m_shownLines, rows,
                    [&](int row) { return !newLines || m_changed.value(row) == 1; },
                    [&](int row, core::clsWOuti &line) {
                        if (lineRules.UpdateRecord(line, customer, number) != 1)
                            return false;
                        if (m_changed.value(row) == 1)
                            taken[{line.ItemNo, line.PlaceID}] += line.OutQty + line.Outbkqty;
                        return true;
                    },
                    linesChanged))
                return 0;
            QString key = digits(number);
            if (headers.UpdateRecord(note, key) != 1)
                return 0;
        }
        for (int row = m_storedRows + 1; row <= rows.size(); ++row) {
            core::clsWOuti line = rows[row - 1];
            if (lineRules.AddRecord(line, customer, digits(number)) != 1)
                return 0;
            taken[{line.ItemNo, line.PlaceID}] += line.OutQty + line.Outbkqty;
        }
        refused = placeShortage(taken);
        if (!refused.isEmpty())
            return 0;
        if (!adding)
            return 1;
        if (m_capture.savePicks(number) == 2)
            return 0;
        QList<suitestore::StampedLine> stamped;
        for (const core::clsWOuti &line : std::as_const(rows))
            stamped.append({line.No, line.ItemNo, {}, 0, line.PlaceID});
        return suiterules::clsBusMrv1().StampLineCost(suitestore::CostedLines::Shipping, number,
                                                      stamped);
    });
    if (!refused.isEmpty())
        say(refused);
    if (written != 1 && linesChanged)
        refuseChangedMeanwhile(ChangedMeanwhile::Lines);
    return written;
}

// Every place the save shipped from holds what the save took, as its stock stands now under
// the posting's lock: another workstation may have shipped from it since the lines were
// checked. The message that refuses the note names what the place could give; empty when
// every place covers its lines.
QString frmWOut::placeShortage(const PlaceTakings &taken)
{
    stockstore::PlaceStock places;
    for (auto it = taken.cbegin(); it != taken.cend(); ++it) {
        const std::optional<double> left = places.locked(it.key().first, it.key().second);
        const double available = left ? *left + it.value() : 0;
        if (!stockstore::PlaceStock::covers(available, it.value()))
            return u"出货数大于该储位上的最大可出货数,该储位上的最大可出货数量为 "_s +
                   plain(round6(available));
    }
    return {};
}

// ---- delete

void frmWOut::DeleteClick()
{
    QList<core::clsWOutBacki> returned;
    const bool anyReturned =
        stockrules::clsBusWOutBacki().QueryProdNo(returned, fieldText(CustNoField)) == 1;
    if (m_lineDelete) {
        if (anyReturned && returnedLineOf(grid().activeRow(), returned)) {
            say(u"该条明细有退回单不能进行删除"_s);
            return;
        }
        return deleteCurrentLine();
    }
    for (int row = 1; anyReturned && row <= grid().maxRows(); ++row)
        if (returnedLineOf(row, returned)) {
            say(u"该客户已有产品退回，表头基本信息和有退货的明细不能删除"_s);
            return;
        }
    deleteNote();
}

void frmWOut::deleteNote()
{
    const QString number = fieldText(OutNoField);
    if (number.isEmpty()) {
        say(u"已无记录可删除！！！"_s);
        return;
    }
    if (!ask(
            u"注意！你正在执行出货单号为"_s + number +
                u"的删除操作,执行该操作将删除本出货单号所对应的所有明细！！！，是否真的执行该命令？"_s,
            u"出货单"_s))
        return;
    // A row that does not read as a line ends the delete (after its message); what goes back
    // is what the stored lines hold.
    for (int row = 1; row <= grid().maxRows(); ++row)
        if (core::clsWOuti line; !FillWOuti(row, line))
            return;
    if (!deleteWholeNote<stockrules::clsBusWOuti, stockrules::clsBusWOuth, core::clsWOuti>(
            frame::numericValue(number), &core::clsWOuth::OutNo, &core::clsWOuth::OutDate))
        return;
    showAfterDeletedNote();
}

void frmWOut::showAfterDeletedNote()
{
    LoadTree();
    showNewestStored(u"无出货单存在！"_s);
}

void frmWOut::deleteCurrentLine()
{
    const int current = grid().activeRow();
    if (current < 1 || current > grid().maxRows())
        return;
    if (!ask(u"注意!你正在删除第 "_s + QString::number(current) +
                 u" 条明细，是否真的执行该操作？"_s,
             u"出货单"_s)) {
        m_lineDelete = false;
        return;
    }
    // The row deleted must read as a line; the others are renumbered as stored, whatever
    // their rows show. The row's line is the one it was shown with, not what the row reads
    // now: a row shows its batch's item. The note's last line takes its header along; the
    // newest note is shown then.
    if (core::clsWOuti line; !FillWOuti(current, line))
        return;
    deleteOneLine<stockrules::clsBusWOuti, stockrules::clsBusWOuth, core::clsWOuti>(
        current, m_shownLines.value(current - 1), frame::numericValue(fieldText(OutNoField)),
        &core::clsWOuth::OutNo, &core::clsWOuth::OutDate,
        [this] {
            // Showing the lines moves the cursor to the first row; the next Delete still takes
            // the whole note until the user moves it.
            ShowWOuti();
            m_lineDelete = false;
            return grid().maxRows() > 0;
        },
        [this] { showAfterDeletedNote(); });
}

// ---- the prints

FrmQueryWout1::FrmQueryWout1(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryWout1"_s,
           .caption = u"出货单（依货单号）"_s,
           .rangeLabel = u"出货单号"_s,
           .templatePath = uR"(\Warehouse\WOut\RptWout1.dnr)"_s,
           // One row per line whose order batch and sales-order line are one order line.
           .query = uR"(select concat(W.F_CustNo, '    ', C.F_CustName) as F_CustNo, W.F_OutNo,
    W.F_OutDate, W1.F_CorderNo, W1.F_ProdNo, W1.F_CitemNo, E.F_ItemDesc, E.F_Unit,
    B.F_OrdQty, W1.F_OutQty, B.F_OutQty as F_OutQtyB, E.F_ItemName, Ltd.CA, Ltd.CB,
    '' as A, '' as B
  from T_Wouth W
  join T_Wouti W1 on W.F_OutNo = W1.F_OutNo
  join T_BOrderi B on W1.F_ProdNo = B.F_ProdNo and W1.F_BaseCode = B.F_OrderNo
    and W1.F_BaseLine = B.F_No
  join T_EItem E on W1.F_ItemNo = E.F_ItemNo
  join T_BCustom C on W.F_CustNo = C.F_CustNo
  cross join (select max(F_CompanyName) CA, max(F_CompanyEnglishName) CB from t_scompany) Ltd)"_s,
           .numberColumn = u"W.F_OutNo"_s,
           .order = u"W.F_OutDate, W.F_OutNo, W1.F_CitemNo"_s,
           .checkedByOpener = true,
           .shownDocumentWindow = u"frmWOut"_s},
          parent)
{
}

// ---- gross profit

QString frmWOut::documentNumber() const
{
    return fieldText(OutNoField);
}

QList<shell::GrossProfitLine> frmWOut::grossProfitLines() const
{
    const qe::widgets::Grid &g = grid();
    QList<shell::GrossProfitLine> lines;
    for (int row = 1; row <= g.maxRows(); ++row) {
        // The price, discount and rate are those of the first line, by line number, of the
        // sales order the row names that holds the row's item; none without one.
        core::clsBOrderi order;
        order.OrderNo = frame::numericValue(g.text(row, BaseCode));
        order.ItemNo = g.text(row, ItemNo);
        salesrules::clsBusBOrderi().QueryByID(order);
        lines.append({g.text(row, ItemNo), g.text(row, ItemName), g.text(row, ItemDesc),
                      order.Price, order.DisPerRow, order.Rate, cell(row, OutQty)});
    }
    return lines;
}

std::pair<double, QString> frmWOut::currentCost(int row, const shell::GrossProfitLine &line) const
{
    suite::clsMrv1 stock;
    stock.ItemNo = line.itemNo.trimmed();
    stock.PlaceId = placeId(grid().text(row, Place));
    suiterules::clsBusMrv1().GetStockPrice(stock);
    return {stock.Price, stock.CurrencyID};
}

} // namespace stockapp
