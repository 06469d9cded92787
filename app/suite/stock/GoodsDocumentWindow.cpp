#include "GoodsDocumentWindow.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/CardWindow.h"
#include "app/frame/Checks.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "app/warehouse/StockLookups.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/sales/Customers.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/suite/InventoryRules.h"
#include "rules/system/clsBusSCurrency.h"
#include "stores/warehouse/PlaceStock.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace suitestock {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::CommandState;
using frame::numericValue;
using frame::WindowMode;
using toolbar::Command;

namespace {

const QString NumberField = u"txtDocNo"_s;
const QString DateField = u"txtDocDate"_s;
const QString UserField = u"txtUser"_s;
const QString OrderTypeField = u"CboOrderType"_s;

enum Col {
    ItemCol = 1,
    FinderCol,
    NameCol,
    QtyCol = 6,
    PlaceCol,
    PriceCol,
    DiscountCol,
    CurrencyCol,
    RateCol,
    TaxCol,
    ProjectCol,
    PlaceToCol = 18,
};

// The texts of columns 13 to 17, stored as typed.
const char *const TypedTexts[] = {"ProJect", "Accont", "CItemNo", "SItemNo", "Free1"};

// The remark follows a transfer's to-place.
int remarkCol(const GoodsDocumentDeclaration &g)
{
    return g.transfer ? 19 : 18;
}

const QString PartnerPage = u"其他资料"_s;

// A stored document is final: Add while viewing, Save and Cancel while editing, nothing else.
QList<frame::CommandRow> goodsCommands()
{
    using S = CommandState;
    return {
        {Command::Add, S::Right, S::Off, S::Off},   {Command::Update, S::Off, S::Off, S::Off},
        {Command::Delete, S::Off, S::Off, S::Off},  {Command::Query, S::Off, S::Off, S::Off},
        {Command::Refresh, S::Off, S::Off, S::Off}, {Command::Print, S::Off, S::Off, S::Off},
        {Command::Save, S::Off, S::On, S::On},      {Command::Null, S::Off, S::On, S::On},
    };
}

// A typed item number: its name, specification, unit and the customer's and supplier's
// numbers from the item master.
std::optional<QVariantMap> itemOf(const QString &itemNo)
{
    const std::optional<core::clsEItem> item = engapp::findItem(itemNo);
    if (!item)
        return std::nullopt;
    return QVariantMap{{u"ItemName"_s, item->ItemName},
                       {u"ItemDesc"_s, item->ItemDesc},
                       {u"Unit"_s, item->Unit},
                       {u"CItemNo"_s, item->CItemNo},
                       {u"SItemNo"_s, item->SuppCardNum}};
}

// The remark is a box of several lines across the header's width.
frame::HeaderField remarks()
{
    return frame::textField(u"txtComments"_s, u"备注"_s, 3, 0, u"Comments"_s)
        .as(frame::HeaderField::Kind::Lines)
        .across(2);
}

// The order type list, in the header's left column; an order type no longer in the list
// shows no entry.
frame::HeaderField orderType(int row)
{
    return frame::listField(OrderTypeField, u"订单类型"_s, row, 0, u"OrderType"_s)
        .as(frame::HeaderField::Kind::Choice)
        .whenUnlisted(frame::Unlisted::Cleared);
}

// A revaluation names no partner: a reference and the posting date instead.
QList<frame::HeaderField> revaluationFields()
{
    return {orderType(0),
            frame::textField(u"txtRef1"_s, u"参考1"_s, 1, 0, u"Ref1"_s),
            frame::textField(u"txtjrnlmemo"_s, {}, 2, 0, u"jrnlMemo"_s).off(),
            remarks(),
            frame::textField(NumberField, u"单据编号"_s, 0, 1, u"DocNo"_s).off(),
            frame::textField(DateField, u"单据日期"_s, 1, 1, u"DocDate"_s).off(),
            // The posting date only when the box holds a date, else the empty date.
            frame::textField(u"txtDueDate"_s, u"过帐日期"_s, 2, 1, u"DueDate"_s)
                .noDateReadsEmpty()};
}

// A revaluation line: the item at a place that holds it, its stock and old price as the
// place has them, and the new price in the national currency.
QList<frame::ColumnBinding> revaluationColumns()
{
    const auto onChange = [](const Check &check) { return check.when(Check::OnChange); };
    const auto atEnd = [](const QString &message) {
        return Check::required(message).when(Check::OnEnterAtEnd);
    };
    const auto toAdd = [](const QString &message) {
        return Check::required(message).when(Check::OnAddLine);
    };
    const QString duplicate = u"该物料编号已存在，请重新添加！"_s;
    // The item number is looked up as typed: the line stores it so, and blanks name no item.
    return {column(u"ItemNo"_s, u"物料编号"_s, 14.37)
                .check(onChange(Check::required(u"物料编号不能为空，请填写!"_s)).asTyped())
                .check(Check::unique(duplicate).with({PlaceCol}).ignoringCase())
                .check(Check::lookUp(itemOf, u"物料编号不正确，请重新填写!"_s)
                           .fills({u"ItemDesc"_s, u"Unit"_s, u"ItemName"_s})
                           .asTyped())
                .check(atEnd(u"物料编号不能为空，请填写!"_s))
                .check(toAdd(u"编号不能为空，请输入完整的记录后才可以新增！"_s)),
            frame::buttonColumn(2.0),
            column(u"ItemName"_s, u"品名"_s, 11.75).locked(),
            column(u"ItemDesc"_s, u"规格"_s, 11.12).locked(),
            column(u"Unit"_s, u"单位"_s, 4.37).locked(),
            column(u"StockQty"_s, u"库存数量"_s, 9).locked(),
            column(u"PlaceName"_s, u"储位"_s, 12)
                .list({})
                .check(Check::unique(duplicate).with({ItemCol}).ignoringCase())
                .check(atEnd(u"储位不能为空，请填写!"_s))
                .check(toAdd(u"储位不能为空，请输入完整的记录后才可以新增！"_s)),
            column(u"RActPrice"_s, u"旧价格"_s, 9).locked(),
            column(u"CurrencyOld"_s, u"旧币别"_s, 5.5).locked(),
            // A price of blanks is not empty: it is no number.
            column(u"Price"_s, u"新价格"_s, 7.25)
                .check(onChange(Check::required(u"价格不能为空"_s)).asTyped())
                .check(Check::numeric(u"价格必须是数值型"_s))
                .check(Check::above(0, u"价格必须是大于0，请重填！"_s))
                .check(toAdd(u"单价不能为空，请输入完整的记录后才可以新增！"_s)),
            column(u"CurrencyID"_s, u"新币别"_s, 9)
                .list({})
                .check(atEnd(u"单价不能为空，请填写!"_s))
                .check(toAdd(u"新币别不能为空，请输入完整的记录后才可以新增！"_s)),
            column(u"RincmAcct"_s, u"增加科目"_s, 9),
            column(u"RdcrmAcct"_s, u"减少科目"_s, 9),
            column(u"Remark"_s, u"备注"_s, 9.25)};
}

QList<frame::HeaderField> fieldsOf(const GoodsDocumentDeclaration &g)
{
    if (g.revaluation)
        return revaluationFields();
    QList<frame::HeaderField> fields = {
        frame::textField(UserField, u"单位编码"_s, 0, 0, u"User"_s),
        orderType(1),
        frame::textField(u"txtPartNo"_s, u"参考编号"_s, 2, 0, u"PartNo"_s),
        remarks(),
        frame::textField(NumberField, u"单据编号"_s, 0, 1, u"DocNo"_s).off(),
        frame::textField(DateField, u"单据日期"_s, 1, 1, u"DocDate"_s).off(),
        frame::textField(u"txtjrnlmemo"_s, {}, 2, 1, u"jrnlMemo"_s).off()};
    if (!g.transfer)
        return fields;
    // A transfer's partner, looked up by its code and then as typed.
    const std::tuple<QString, QString, QString> partner[] = {
        {u"txtUserName"_s, u"单位名称"_s, u"UserName"_s},
        {u"txtAttn"_s, u"联系人"_s, u"Attn"_s},
        {u"txtDeliverAddr"_s, u"地址"_s, u"DeliverAddr"_s},
        {u"txtSalesId"_s, u"销售员"_s, u"SalesId"_s},
        {u"txtgreight"_s, u"费用"_s, u"Greight"_s}};
    int row = 0;
    for (const auto &[name, label, property] : partner)
        fields.append(frame::textField(name, label, row++, 0, property).on(PartnerPage));
    return fields;
}

QList<frame::ColumnBinding> columnsOf(const GoodsDocumentDeclaration &g)
{
    if (g.revaluation)
        return revaluationColumns();
    const auto onChange = [](const Check &check) { return check.when(Check::OnChange); };
    const auto atEnd = [](const QString &message) {
        return Check::required(message).when(Check::OnEnterAtEnd);
    };
    const auto toAdd = [](const QString &message) {
        return Check::required(message).when(Check::OnAddLine);
    };
    const QString place = g.transfer ? u"从储位"_s : u"储位"_s;
    // The item number is judged as typed: only an emptied cell is empty, another row repeats
    // it only with the same text, and blanks are looked up with it.
    QList<frame::ColumnBinding> columns = {
        column(u"ItemNo"_s, u"物料编号"_s, 14.37)
            .check(onChange(Check::required(u"物料编号不能为空，请填写!"_s)).asTyped())
            .check(Check::unique(u"该物料编号已存在，请重新添加！"_s).asTyped())
            .check(
                Check::lookUp(itemOf, u"物料编号不正确，请重新填写!"_s)
                    .fills({u"ItemName"_s, u"ItemDesc"_s, u"Unit"_s, u"CItemNo"_s, u"SItemNo"_s})
                    .asTyped())
            .check(atEnd(u"物料编号不能为空，请填写!"_s))
            .check(toAdd(u"编号不能为空，请输入完整的记录后才可以新增！"_s)),
        frame::buttonColumn(2.0),
        column(u"ItemName"_s, u"品名"_s, 11.75),
        column(u"ItemDesc"_s, u"规格"_s, 11.12).locked(),
        column(u"Unit"_s, u"单位"_s, 4.37).locked(),
        // A quantity of blanks is not empty: it is no number.
        column(u"Qty"_s, u"数量"_s, 9)
            .check(onChange(Check::required(u"数量不能为空"_s)).asTyped())
            .check(Check::numeric(u"数量必须是数值型"_s))
            .check(Check::above(0, u"数量必须是大于0，请重填！"_s))
            .check(atEnd(u"数量不能为空，请填写!"_s))
            .check(toAdd(u"数量不能为空，请输入完整的记录后才可以新增！"_s)),
        column(u"PlaceName"_s, place, 9)
            .list({})
            .check(atEnd(place + u"不能为空，请填写!"_s))
            .check(toAdd(u"储位不能为空，请输入完整的记录后才可以新增！"_s)),
        column(u"Price"_s, u"价格"_s, 9),
        column(u"DisPerRow"_s, u"折扣"_s, 7.25),
        column(u"CurrencyID"_s, u"币别"_s, 9).list({}),
        column(u"Rate"_s, u"汇率"_s, 9.12),
        column(u"Tax"_s, u"税率"_s, 9),
        column(u"ProJect"_s, u"项目"_s, 9),
        column(u"Accont"_s, u"科目"_s, 9),
        column(u"CItemNo"_s, u"客户料号"_s, 9),
        column(u"SItemNo"_s, u"厂商料号"_s, 9),
        column(u"Free1"_s, u"参考资料"_s, 9),
        column(u"Remark"_s, u"备注"_s, 9.25)};
    if (g.transfer)
        columns.insert(PlaceToCol - 1, column(u"PlaceTo"_s, u"到储位"_s, 9)
                                           .list({})
                                           .check(atEnd(u"到储位不能为空，请填写!"_s)));
    return columns;
}

frame::DocumentDeclaration documentOf(const GoodsDocumentDeclaration &g)
{
    return {
        .window = {.formName = g.formName,
                   .caption = g.kind,
                   .logCode = g.logCode,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .wheelToArrowKeys = !g.transfer,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .documentKind = g.kind,
        .treeName = g.treeName,
        .gridName = g.gridName,
        .toolbarName = g.toolbarName,
        .fields = fieldsOf(g),
        .columns = columnsOf(g),
        .lineButtons = {{u"cmdAddDetail"_s, u"添加明细&(A)"_s},
                        {u"cmdDeleteItem"_s, u"删除明细"_s, frame::LineButton::Action::Remove}},
        .commands = goodsCommands(),
        .headerEditorKind = 2,
        .enterMovesOnlyFrom = {DateField, NumberField, u"txtComments"_s,
                               g.revaluation ? u"txtRef1"_s : UserField, OrderTypeField},
        .tabOrder = g.tabOrder,
        .enterAddsLine = true,
        .headerLocking = g.headerLocking,
        .treeClickKeepsForm = g.treeClickKeepsForm,
    };
}

QString numberText(double value)
{
    return qe::numberText(value);
}

} // namespace

stockapp::SerialCaptureDeclaration GoodsDocumentWindow::captureOf(const GoodsDocumentDeclaration &d)
{
    return {.windowName = d.formName,
            .caption = d.kind,
            .itemColumn = ItemCol,
            .itemPresentColumn = NameCol,
            .quantityColumn = QtyCol,
            .warehouseColumn = PlaceCol,
            .remarkColumn = remarkCol(d),
            .receivingColumn = d.transfer ? int(PlaceToCol) : 0,
            // A transfer's view lists each line's departures and arrivals.
            .direction = d.transfer ? 0 : d.direction};
}

GoodsDocumentWindow::GoodsDocumentWindow(const GoodsDocumentDeclaration &declaration,
                                         QWidget *parent)
    : DocumentWindow(documentOf(declaration), parent), m_goods(declaration)
{
    auto *serials = new QPushButton(u"批次(序列号)"_s);
    serials->setObjectName(u"cmdBarCode"_s);
    lineButtonRow().addStretch();
    lineButtonRow().addWidget(serials);
    handle(serials, &QAbstractButton::clicked, [this](bool) { openSerialPicker(); });
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (col == FinderCol && row >= 1 && m_mode != WindowMode::Viewing)
            pickItems(row);
    });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { cellAccepted(row, col); });
    serials->setVisible(!m_goods.revaluation);
    // The journal button stands beside its box and, like the box, is never used.
    auto *journal = new QPushButton(u"日记账"_s);
    journal->setObjectName(u"cmdjrnl"_s);
    journal->setEnabled(false);
    frame::placeBeside(*field(u"txtjrnlmemo"_s), journal);
    if (m_goods.transfer)
        frame::onLostFocus(*field(UserField), [this] { partnerLeft(); });
}

void GoodsDocumentWindow::cellAccepted(int row, int col)
{
    if (col == CurrencyCol)
        currencyChosen(row);
    if (col == PlaceToCol && m_goods.transfer &&
        grid().text(row, PlaceToCol).trimmed() == grid().text(row, PlaceCol).trimmed()) {
        say(u"出库和入库的储位不能相同，请修改"_s);
        ClearCell(row, PlaceToCol);
    }
}

void GoodsDocumentWindow::partnerLeft()
{
    core::clsBCustom customer;
    customer.CustNo = fieldText(UserField);
    const bool found = salesrules::clsBusBCustom().queryBCuctom(customer) == 1;
    setFieldText(u"txtUserName"_s, found ? customer.CustName : QString());
    setFieldText(u"txtAttn"_s, found ? customer.Linkman_1st : QString());
    setFieldText(u"txtDeliverAddr"_s, found ? customer.GoodsAddr1 : QString());
    setFieldText(u"txtSalesId"_s, found ? customer.SalerID : QString());
}

void GoodsDocumentWindow::Form_Load()
{
    // Only the add right counts; it is read once, at load.
    readRights();
    fillLists();
    fillMonthTree();
    showNewest();
}

void GoodsDocumentWindow::fillLists()
{
    auto *types = qobject_cast<QComboBox *>(field(OrderTypeField));
    types->clear();
    QList<core::clsBOrderType> orderTypes;
    salesrules::clsBusBOrderType().QueryAll(orderTypes);
    for (const core::clsBOrderType &t : std::as_const(orderTypes))
        types->addItem(t.OrderType);
    if (!m_goods.revaluation)
        grid().setColumnList(PlaceCol, stockapp::placeNames());
    if (m_goods.transfer)
        grid().setColumnList(PlaceToCol, stockapp::placeNames());
    QList<core::clsSCurrency> currencies;
    QStringList codes;
    if (sysrules::clsBusSCurrency().QueryALL(currencies) == 1) {
        for (const core::clsSCurrency &c : std::as_const(currencies)) {
            // A revaluation offers the national currency only.
            if (!m_goods.revaluation || c.CurrencyWhetherNational == 1)
                codes.append(c.CurrencyID);
            if (c.CurrencyWhetherNational == 1)
                m_localCurrency = c.CurrencyID;
        }
    }
    grid().setColumnList(m_goods.revaluation ? CurrencyCol + 1 : CurrencyCol, codes);
}

double GoodsDocumentWindow::shownNumber() const
{
    return numericValue(fieldText(NumberField));
}

void GoodsDocumentWindow::showNewest()
{
    resetToViewing(false);
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    if (showHeader(0)) {
        loadLines(shownNumber());
        selectDocumentNode(fieldText(NumberField));
    }
    if (treeIsEmpty())
        showEmptyTree();
}

void GoodsDocumentWindow::showDocument(double number)
{
    if (showHeader(number))
        loadLines(number);
}

void GoodsDocumentWindow::treeClick()
{
    viewFromTree(true);
    const QTreeWidgetItem *node = tree().currentItem();
    if (isDocumentNode(node))
        showDocument(node->text(0).toDouble());
}

void GoodsDocumentWindow::showLine(int row, const qe::Record &line)
{
    qe::widgets::Grid &g = grid();
    const auto value = [&](const char *property) { return qe::getProperty(line, property); };
    g.setText(row, ItemCol, value("ItemNo").toString());
    if (const auto item = engapp::findItem(g.text(row, ItemCol)))
        engapp::showItem(g, row, NameCol, *item);
    if (const QString name = value("ItemName").toString(); !name.isEmpty())
        g.setText(row, NameCol, name);
    g.setText(row, QtyCol, numberText(value("Qty").toDouble()));
    if (const QString place = stockapp::placeNameOf(value("PlaceId").toString()); !place.isEmpty())
        g.setText(row, PlaceCol, place);
    g.setText(row, PriceCol, numberText(value("Price").toDouble()));
    g.setText(row, DiscountCol, numberText(value("DisPerRow").toDouble()));
    g.setText(row, CurrencyCol, value("CurrencyID").toString());
    g.setText(row, RateCol, numberText(value("Rate").toDouble()));
    g.setText(row, TaxCol, numberText(value("Tax").toDouble()));
    int col = ProjectCol;
    for (const char *property : TypedTexts)
        g.setText(row, col++, value(property).toString());
    if (m_goods.transfer)
        if (const QString to = stockapp::placeNameOf(value("PlaceTo").toString()); !to.isEmpty())
            g.setText(row, PlaceToCol, to);
    g.setText(row, remarkCol(m_goods), value("Remark").toString());
}

// Emptied, and the cursor stays on it, also when Enter or Tab ended the entry.
void GoodsDocumentWindow::ClearCell(int row, int col)
{
    frame::refuseCell(grid(), row, col);
}

void GoodsDocumentWindow::AddClick()
{
    setMode(WindowMode::Adding);
    shell::ClearForm(*this);
    const qe::OleDate day = shell::GetServerDate();
    const double highest = highestOfDay(day);
    m_numberFromMax = highest != 0 ? 1 : 0;
    m_proposed =
        highest != 0 ? highest + 1 : day.toDate().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1;
    setFieldText(DateField, day.toText());
    setFieldText(NumberField, digits(m_proposed));
    grid().setMaxRows(0);
    auto *types = qobject_cast<QComboBox *>(field(OrderTypeField));
    types->setCurrentIndex(-1);
    types->setFocus();
    clearPicks();
}

void GoodsDocumentWindow::NullClick()
{
    fillMonthTree();
    showNewest();
    // The newest document left without lines (by a save that stopped after its header) goes,
    // and the next newest is shown; one that got its lines meanwhile is shown with them.
    const double shown = shownNumber();
    if (shown == 0 || grid().maxRows() != 0)
        return;
    if (const qint16 removed = deleteHeader(shown); removed == 1 || removed == 2) {
        fillMonthTree();
        showNewest();
    }
}

void GoodsDocumentWindow::pickItems(int row)
{
    frame::ItemPicker::pick(*this, {&grid(), row, ItemCol}, m_goods.offer,
                            [this, row] { showPickedItems(row); });
}

void GoodsDocumentWindow::showPickedItems(int row)
{
    qe::widgets::Grid &g = grid();
    // The cursor goes on to the clicked line once a line shows its item; a finder closed
    // without a choice over lines naming none leaves it where it was.
    bool shown = false;
    for (int r = row; r <= g.maxRows(); ++r)
        if (const auto item = engapp::findItem(g.text(r, ItemCol).trimmed())) {
            engapp::showItem(g, r, NameCol, *item);
            pickedItemShown(r);
            shown = true;
        }
    if (shown)
        frame::returnToCell(g, row, m_goods.finderCursorColumn);
}

void GoodsDocumentWindow::currencyChosen(int row)
{
    QList<core::clsSCurrency> currencies;
    if (sysrules::clsBusSCurrency().QueryALL(currencies) != 1)
        currencies.clear();
    // With no currency to read, the choice takes no rate, and goes to no other line unless the
    // window spreads it anyway.
    if (currencies.isEmpty() && !m_goods.currencySpreadsWhenNoneRead)
        return;
    const QString chosen = grid().text(row, CurrencyCol);
    for (const core::clsSCurrency &c : std::as_const(currencies)) {
        if (c.CurrencyID.trimmed() == chosen) {
            grid().setText(row, RateCol, numberText(c.CurrencyExchangeRate));
            break;
        }
    }
    frame::spreadWhileAlone(grid(), row, CurrencyCol);
    frame::spreadWhileAlone(grid(), row, RateCol);
}

void GoodsDocumentWindow::openSerialPicker()
{
    const QString partner = fieldText(UserField).trimmed();
    // The picks are dated by the document: with no date in its box (no document shown) the
    // click stops at the date, before any line is looked at.
    pickFor({.cardCode = partner,
             .cardName = partner,
             .createDate = stockapp::pickDate(fieldText(DateField)),
             .baseType = m_goods.kind,
             .baseEntry = m_goods.formName,
             .status = qint16(m_mode == WindowMode::Viewing ? 0 : 1)},
            fieldText(NumberField));
}

bool GoodsDocumentWindow::checkLinesBeforeSave()
{
    qe::widgets::Grid &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        QString fault;
        if (g.text(row, ItemCol).trimmed().isEmpty())
            fault = u"物料编码不能为空，请输入"_s;
        else if (numericValue(g.text(row, QtyCol)) <= 0)
            fault = u"数量不能为空,或者小于等于0，请输入"_s;
        if (!fault.isEmpty())
            say(fault);
        if (!fault.isEmpty() || !checkRowPlaces(row)) {
            g.setFocus();
            return false;
        }
    }
    return true;
}

bool GoodsDocumentWindow::checkRowPlaces(int row)
{
    if (!grid().text(row, PlaceCol).trimmed().isEmpty())
        return true;
    say(u"储位不能为空，请输入"_s);
    return false;
}

QString GoodsDocumentWindow::placeShortOf(int row)
{
    return u"第"_s + QString::number(row) + u"行储位数量不够本次出货，请选择其他储位"_s;
}

// Every row the document takes goods out of, before its lines are posted: the row's quantity,
// to six decimals, within its place's stock read under the posting's lock, each row on its own
// as the rows were checked (rows of one item and place are not added up). Another workstation
// may have taken from the place since. The refusal names the first row its place no longer
// covers; empty when every place does.
QString GoodsDocumentWindow::placeShortage()
{
    if (m_goods.direction >= 0)
        return {};
    const qe::widgets::Grid &g = grid();
    stockstore::PlaceStock places;
    QHash<std::pair<QString, QString>, std::optional<double>> held;
    for (int row = 1; row <= g.maxRows(); ++row) {
        const std::pair<QString, QString> taken{
            g.text(row, ItemCol).trimmed(), stockapp::placeIdOf(g.text(row, PlaceCol).trimmed())};
        if (!held.contains(taken))
            held.insert(taken, places.locked(taken.first, taken.second));
        const std::optional<double> left = held.value(taken);
        if (!left || !stockstore::PlaceStock::covers(*left, numericValue(g.text(row, QtyCol))))
            return placeShortOf(row);
    }
    return {};
}

std::optional<QVariantMap> GoodsDocumentWindow::CheckLine(int row)
{
    qe::widgets::Grid &g = grid();
    const auto refuse = [&](const QString &message, int col) {
        say(message);
        ClearCell(row, col);
        return std::nullopt;
    };
    QVariantMap line{{u"DocNo"_s, shownNumber()}, {u"No"_s, row}};
    if (g.text(row, ItemCol).isEmpty())
        return refuse(u"物料编号不能为空，请填写!"_s, ItemCol);
    line[u"ItemNo"_s] = g.text(row, ItemCol);
    line[u"ItemName"_s] = g.text(row, NameCol);
    if (g.text(row, QtyCol).isEmpty())
        return refuse(u"数量不能为空，请填写！"_s, QtyCol);
    line[u"Qty"_s] = numericValue(g.text(row, QtyCol));
    if (g.text(row, PlaceCol).isEmpty())
        return refuse(u"储位不能为空，请填写！"_s, PlaceCol);
    const QString place = stockapp::placeIdOf(g.text(row, PlaceCol).trimmed());
    if (place.isEmpty())
        return refuse(u"无效的储位！"_s, PlaceCol);
    line[u"PlaceId"_s] = place;
    const double price = numericValue(g.text(row, PriceCol));
    line[u"Price"_s] = price;
    line[u"DisPerRow"_s] = numericValue(g.text(row, DiscountCol));
    const QString currency = g.text(row, CurrencyCol);
    if (m_goods.transfer) {
        // A transfer keeps the currency and rate as typed.
        line[u"CurrencyID"_s] = currency;
        line[u"Rate"_s] = numericValue(g.text(row, RateCol));
    } else {
        // Only an emptied cell is empty here; blanks alone name the national currency.
        if (currency.isEmpty() && price != 0)
            return refuse(u"币别不能为空，请填写！"_s, CurrencyCol);
        line[u"CurrencyID"_s] = currency.trimmed().isEmpty() ? m_localCurrency : currency;
        line[u"Rate"_s] = line[u"CurrencyID"_s].toString() == m_localCurrency
                              ? 1.0
                              : numericValue(g.text(row, RateCol));
    }
    line[u"Tax"_s] = numericValue(g.text(row, TaxCol));
    int col = ProjectCol;
    for (const char *property : TypedTexts)
        line[QString::fromLatin1(property)] = g.text(row, col++);
    if (m_goods.transfer) {
        if (g.text(row, PlaceToCol).isEmpty())
            return refuse(u"储位不能为空，请填写！"_s, PlaceToCol);
        const QString to = stockapp::placeIdOf(g.text(row, PlaceToCol).trimmed());
        if (to.isEmpty())
            return refuse(u"无效的储位！"_s, PlaceToCol);
        line[u"PlaceTo"_s] = to;
    }
    line[u"Remark"_s] = g.text(row, remarkCol(m_goods));
    return line;
}

void GoodsDocumentWindow::readHeader(qe::Record &record)
{
    header().read(record);
    qe::putProperty(record, "DocNo", shownNumber());
}

bool GoodsDocumentWindow::headerComplete()
{
    if (!fieldText(NumberField).isEmpty() && !fieldText(UserField).isEmpty())
        return true;
    say(m_goods.transfer ? u"单据编号、单位编码不能为空，请填写！"_s
                         : u"单位编码、单据编号不能为空，请填写！"_s);
    field(UserField)->setFocus();
    return false;
}

void GoodsDocumentWindow::FillHeaderNumber()
{
    const double highest = shell::GetTodayMaxNo(m_goods.headerTable, u"F_DocNo"_s);
    if (shownNumber() > highest)
        return;
    renumbered(highest + 1);
}

void GoodsDocumentWindow::renumbered(double number)
{
    say(u"生成的"_s + m_goods.kind + u"单号已存在，系统自动处理"_s + m_goods.kind + u"单号为"_s +
        digits(number));
    setFieldText(NumberField, digits(number));
}

void GoodsDocumentWindow::SaveClick()
{
    if (!checkLinesBeforeSave() || !checkPicks(fieldText(NumberField)))
        return;
    QList<QVariantMap> rows;
    const auto checkEachLine = [&] {
        for (int row = 1; row <= grid().maxRows(); ++row) {
            const std::optional<QVariantMap> line = CheckLine(row);
            if (!line)
                return false;
            rows.append(*line);
        }
        return true;
    };
    const bool asksFirst = m_goods.asksBeforeLineChecks;
    if (!asksFirst && !checkEachLine())
        return;
    if (!ask(u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s,
             m_goods.kind + u"分类"_s)) {
        if (asksFirst) {
            // Nothing is stored: the window shows the stored lines of the shown number, none
            // for a document never stored; the header keeps what it shows.
            const double shown = shownNumber();
            fillMonthTree();
            setMode(WindowMode::Viewing, true);
            selectDocumentNode(digits(shown));
            tree().setFocus();
            loadLines(shown);
        }
        return;
    }
    if (grid().maxRows() == 0) {
        say(u"该"_s + m_goods.kind + u"没有具体明细存在，不能保存，请添加明细"_s);
        return;
    }
    if (!headerComplete())
        return;
    FillHeaderNumber();
    if (asksFirst && !checkEachLine())
        return;
    double number = shownNumber();
    // The header, its lines with their stock, the picks and the lines' stock cost: a
    // document is whole or absent, so a stopped save leaves nothing to clean up. A document
    // whose number another workstation stored since the look at today's highest is saved again
    // under today's next number, which the clerk is told as by that look.
    QString shortage;
    const auto write = [&] {
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            if (shell::TodaysNumberStoredNow(m_goods.headerTable, u"F_DocNo"_s, number))
                return frame::NumberTakenMeanwhile;
            shortage = placeShortage();
            if (!shortage.isEmpty() || writeDocument(number, rows) != 1 || savePicks(number) == 2)
                return 0;
            return writeCosts(number) == 2 ? 0 : 1;
        });
    };
    const qint16 saved = frame::saveRenumbering(
        number, [this] { return shell::GetTodayNextNo(m_goods.headerTable, u"F_DocNo"_s); },
        [this](double next) { renumbered(next); }, write);
    if (!shortage.isEmpty()) {
        say(shortage);
        grid().setFocus();
    }
    if (saved != 1)
        return;
    fillMonthTree();
    setMode(WindowMode::Viewing, true);
    selectDocumentNode(digits(number));
    tree().setFocus();
    // The header keeps what was typed; only the lines are shown as stored.
    loadLines(number);
}

QList<StockArrivals::Receipt>::iterator StockArrivals::receiptOf(const QString &itemNo,
                                                                 const QString &placeId)
{
    return std::find_if(m_receipts.begin(), m_receipts.end(), [&](const Receipt &r) {
        return r.stock.ItemNo.compare(itemNo, Qt::CaseInsensitive) == 0 &&
               r.stock.PlaceId == placeId;
    });
}

void StockArrivals::add(const QString &itemNo, const QString &placeId, double quantity,
                        double price)
{
    auto receipt = receiptOf(itemNo, placeId);
    if (receipt == m_receipts.end()) {
        Receipt arriving;
        arriving.stock.ItemNo = itemNo;
        arriving.stock.PlaceId = placeId;
        m_receipts.append(arriving);
        receipt = m_receipts.end() - 1;
    }
    receipt->stock.StockQty += quantity;
    receipt->value += quantity * price;
}

bool StockArrivals::foldOne(Receipt &receipt, const QString &currency)
{
    receipt.stock.CurrencyID = currency;
    receipt.stock.Price = receipt.stock.StockQty != 0 ? receipt.value / receipt.stock.StockQty : 0;
    return suiterules::clsBusMrv1().SetStockPrice(receipt.stock) == 1;
}

bool StockArrivals::fold(const QString &currency)
{
    for (Receipt &receipt : m_receipts)
        if (!foldOne(receipt, currency))
            return false;
    m_receipts.clear();
    return true;
}

bool StockArrivals::foldAt(const QString &itemNo, const QString &placeId,
                           const QString &currency)
{
    auto receipt = receiptOf(itemNo, placeId);
    if (receipt == m_receipts.end())
        return true;
    Receipt folded = *receipt;
    m_receipts.erase(receipt);
    return foldOne(folded, currency);
}

} // namespace suitestock
