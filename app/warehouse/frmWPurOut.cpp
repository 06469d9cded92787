#include "frmWPurOut.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/CardWindow.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/db/TypedText.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/finance/clsBusFShouldPay.h"
#include "rules/purchasing/PurchaseOrders.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/suite/InventoryRules.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSSendMode.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/PurchaseReturnRules.h"
#include "rules/warehouse/clsBusWStockQtyh.h"
#include "rules/warehouse/clsBusWStockQtyi.h"
#include "stores/warehouse/PlaceStock.h"
#include "stores/warehouse/SupplierStatementStore.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;

namespace {

const QString Caption = u"库存—采购退料单"_s;
const QString NumberField = u"lblBackNo"_s;
const QString UserField = u"lblUserName"_s;
const QString SupplierField = u"txtProviderNo"_s;
const QString NameField = u"lblFullName"_s;
const QString Before = u"入库前"_s;
const QString After = u"入库后"_s;

enum Col : int { Order = 1, Item, Type, Name, Desc, Unit, Kind, Place, Qty, Remark };

frame::DocumentDeclaration returnWindow()
{
    const auto locked = [](const frame::ColumnBinding &c) { return c.locked(); };
    // A list chosen from: a value it lacks leaves it with no entry.
    const auto choice = [](const QString &name, const QString &label, int row, int col,
                           const QString &property) {
        return frame::listField(name, label, row, col, property)
            .as(frame::HeaderField::Kind::Choice)
            .whenUnlisted(frame::Unlisted::Cleared);
    };
    const QString other = u"其他资料"_s;
    return {
        .window = {.formName = u"frmWPurOut"_s,
                   .caption = Caption,
                   .logCode = u"Wap014"_s,
                   .loadsGridLayouts = true,
                   .headerEditRight = u"Cxj333"_s},
        .documentKind = u"退料单"_s,
        .rootText = u"最近12个月所有采购退料单号"_s,
        .monthText = u"%1-%2月份退料单号"_s,
        .treeName = u"tvwWPurOut"_s,
        .gridName = u"gridWPurOut"_s,
        .toolbarName = u"tlbWPurOut"_s,
        .fields = {frame::textField(NumberField, u"退料单号"_s, 0, 0, u"BackNo"_s).fixed(),
                   frame::textField(u"lblBackDate"_s, u"退料日期"_s, 0, 1, u"BackDate"_s).fixed(),
                   frame::textField(SupplierField, u"厂商编号"_s, 1, 0, u"ProviderNo"_s),
                   frame::textField(NameField, u"厂商全称"_s, 1, 1, u"ProviderName"_s),
                   frame::textField(u"txtRemark"_s, u"退料原因"_s, 2, 0, u"Remark"_s),
                   frame::textField(u"txtTabler"_s, u"制表人"_s, 2, 1, u"Tabler"_s),
                   frame::textField(UserField, u"登陆用户"_s, 3, 1).fixed(),
                   frame::textField(u"txtDueDate"_s, u"单据日期"_s, 0, 0, u"DueDate"_s)
                       .noDateReadsEmpty()
                       .shortDateShown()
                       .on(other),
                   frame::textField(u"txtTaxDate"_s, u"过帐日期"_s, 0, 1, u"TaxDate"_s)
                       .noDateReadsEmpty()
                       .shortDateShown()
                       .on(other),
                   choice(u"cboSendmode"_s, u"送货方式"_s, 1, 0, u"Delivery"_s).on(other),
                   choice(u"CboOrderType"_s, u"订单类型"_s, 1, 1, u"OrderType"_s).on(other),
                   choice(u"cboSalerID"_s, u"采购员"_s, 2, 0, u"BuYerID"_s).on(other),
                   frame::textField(u"txtAttn"_s, u"联系人"_s, 2, 1, u"Attn"_s).on(other),
                   choice(u"cboCurrency"_s, u"币别"_s, 3, 0, u"F_Currency"_s).on(other),
                   frame::textField(u"txtgreight"_s, u"运费"_s, 3, 1, u"Greight"_s).on(other),
                   frame::textField(u"txtjrnlmemo"_s, u"日记账"_s, 4, 0, u"jrnlMemo"_s).on(other),
                   frame::listField(u"cboDeliveraddr"_s, u"送货地址"_s, 4, 1, u"DeliverAddr"_s)
                       .on(other),
                   frame::textField(u"lblAccno"_s, u"帐款单号"_s, 5, 0).fixed().on(other)},
        .columns = {column(u"PurNo"_s, u"采购单号"_s, 12), column(u"ItemNo"_s, u"物料编号"_s, 12),
                    locked(column(u"F_Type"_s, u"物料类型"_s, 8)),
                    locked(column(u"ItemName"_s, u"品名"_s, 14)),
                    locked(column(u"ItemDesc"_s, u"规格"_s, 14)),
                    locked(column(u"Unit"_s, u"单位"_s, 6)),
                    column({}, u"退料类别"_s, 8).list({Before, After}),
                    column({}, u"储位"_s, 12), column(u"BackQty"_s, u"退料数量"_s, 9),
                    column(u"Remark"_s, u"备注"_s, 16)},
        .lineButtons = {{.name = u"cmdAdd"_s,
                         .caption = u"增加明细（&W）"_s,
                         .onWhileModifying = false}},
        .commands = frame::documentCommands(frame::DocumentCommands::ShownDocumentViewPrint),
        .toolbarKind = frame::ToolbarKind::BandBar1,
        .enterMovesFields = false,
        // The line button makes the last row the current one and appends after it.
        .appendedLineTakesCursor = false,
        .printWindow = u"FrmQueryWPurOut"_s,
        .shownLineKey = u"ItemNo"_s,
        .shownLineLookUp = engapp::itemLookUp(),
        // A click on a line while viewing makes Delete take that line.
        .linesChosenByClick = true,
        // The root or a month clicked leaves the line chosen as it was.
        .groupNodesKeepChosenLine = true,
        // The frame as high as the tree; the sign-off 100 twips above its bottom, the tab
        // strip over it; the lines 100 twips above their buttons.
        .margins = {.frameBelowTree = 0, .rowsBottom = 100, .gridAboveButtons = 100},
    };
}

QString placeName(const QString &placeId)
{
    core::clsWPlace place;
    place.PlaceID = placeId.trimmed();
    return stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place) == 1 ? place.PlaceName
                                                                          : QString();
}

QString placeId(const QString &name)
{
    core::clsWPlace place;
    place.PlaceName = name.trimmed();
    return stockrules::clsBusWPlace().GetPlaceIDByPlaceName(place) == 1 ? place.PlaceID
                                                                        : QString();
}

// The ordered quantity of the order's open lines of the item; 0 when it has none.
double orderedQty(double purNo, const QString &itemNo)
{
    core::clsCPuri line;
    line.PurNo = purNo;
    line.ItemNo = itemNo;
    return purchrules::clsBusCPuri().QueryItemNo(line) == 1 ? line.PurQty : 0;
}

// An order's item as the note's settlements group its lines: one item in whatever letters it
// is typed, as the stored returns, the order's lines and the supplier's statement know it.
QString orderItemKey(double purNo, const QString &itemNo)
{
    return QString::number(purNo, 'f', 0) + u'|' + qe::db::comparedCode(itemNo);
}

} // namespace

frmWPurOut::frmWPurOut(QWidget *parent)
    : DocumentWindow(returnWindow(), parent),
      m_capture(grid(),
                {.windowName = u"frmWPurOut"_s,
                 .caption = Caption,
                 .itemColumn = Item,
                 .itemPresentColumn = Item,
                 .quantityColumn = Qty,
                 .warehouseColumn = Place,
                 .remarkColumn = Remark,
                 // Only what goes back after stock-in leaves stock.
                 .lineNeedsPicks =
                     [this](int row) { return grid().text(row, Kind).trimmed() == After; },
                 .placeOnlyWherePicked = true}),
      m_findSupplier(new QPushButton(u"..."_s))
{
    auto *serials = new QPushButton(u"批次(序列号)"_s);
    serials->setObjectName(u"cmdBarCode"_s);
    lineButtonRow().addWidget(serials);
    handle(serials, &QAbstractButton::clicked,
           [this](bool) { m_capture.openPicker(*this, pickDocument(), fieldText(NumberField)); });
    m_findSupplier->setObjectName(u"cmdCProviderNo"_s);
    frame::placeBeside(*field(SupplierField), m_findSupplier);
    // Buttons that stand beside their boxes and do nothing.
    const struct {
        const char *name, *caption;
        QString beside;
    } idle[] = {{"cmdBSaler", "...", u"cboSalerID"_s},
                {"cmdFreight", "...", u"txtgreight"_s},
                {"cmdjrnl", "日记账", u"txtjrnlmemo"_s}};
    for (const auto &b : idle) {
        auto *button = new QPushButton(QString::fromUtf8(b.caption));
        button->setObjectName(QString::fromLatin1(b.name));
        frame::placeBeside(*field(b.beside), button);
    }
    auto *tip = new QPushButton(u"打开内容提示窗口"_s);
    tip->setObjectName(u"cmdTip"_s);
    lineButtonRow().addWidget(tip);
    auto *supplier = qobject_cast<QLineEdit *>(field(SupplierField));
    handle(supplier, &QLineEdit::textChanged, [this](const QString &) { supplierChanged(); });
    // Only a new note's supplier is typed: a modified note's stays as stored, and passing
    // through its locked box leaves the lines alone.
    frame::onLostFocus(*supplier, [this] {
        if (m_mode != WindowMode::Adding)
            return;
        if (fieldText(SupplierField).trimmed().isEmpty())
            return setFieldText(NameField, {});
        // The supplier is looked up again and the lines typed for it stay. A number no
        // supplier has only empties the name; a supplier of another sort, or one without a
        // name, is refused with its defaults.
        if (!showSupplier() || !fieldText(NameField).isEmpty())
            return;
        setFieldText(SupplierField, {});
        setFieldText(u"txtAttn"_s, {});
        combo(u"cboCurrency"_s).setCurrentIndex(-1);
        combo(u"cboSalerID"_s).setCurrentIndex(-1);
        combo(u"cboDeliveraddr"_s).setEditText({});
        say(u"厂商不正确或是外发厂商，请重新输入"_s);
    });
    handle(m_findSupplier, &QPushButton::clicked, [this](bool) {
        if (m_mode == WindowMode::Viewing)
            return;
        auto &box = *qobject_cast<QLineEdit *>(field(SupplierField));
        frame::pickSupplier(*this, box, u"1"_s);
    });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { cellChanged(row, col); });
}

QComboBox &frmWPurOut::combo(const QString &name) const
{
    return *qobject_cast<QComboBox *>(field(name));
}

frame::SerialPickDocument frmWPurOut::pickDocument() const
{
    return {.cardCode = fieldText(SupplierField).trimmed(),
            .cardName = fieldText(NameField).trimmed(),
            .createDate = pickDate(fieldText(u"lblBackDate"_s)),
            .baseType = Caption,
            .baseEntry = u"frmWPurOut"_s,
            .status = qint16(m_mode == WindowMode::Adding ? 1 : 0)};
}

void frmWPurOut::Form_Load()
{
    limitToTables(u"T_WPurOuth"_s, core::clsWPurOuth::staticType(), u"T_WPurOuti"_s,
                  core::clsWPurOuti::staticType());
    // The toolbar takes the rights read at opening, by Cancel and by a save, not at every click.
    readRights();
    QList<core::clsSCurrency> currencies;
    sysrules::clsBusSCurrency().QueryALL(currencies);
    for (const core::clsSCurrency &c : std::as_const(currencies))
        combo(u"cboCurrency"_s).addItem(c.CurrencyID);
    QList<core::clsSSendMode> modes;
    sysrules::clsBusSSendMode().QueryALL(modes);
    for (const core::clsSSendMode &m : std::as_const(modes))
        combo(u"cboSendmode"_s).addItem(m.SendMode);
    QList<core::clsCBuyer> buyers;
    purchrules::clsBusCBuyer().QueryAll(buyers);
    for (const core::clsCBuyer &b : std::as_const(buyers))
        combo(u"cboSalerID"_s).addItem(b.BuYerID);
    QList<core::clsBOrderType> types;
    salesrules::clsBusBOrderType().QueryAll(types);
    for (const core::clsBOrderType &t : std::as_const(types))
        combo(u"CboOrderType"_s).addItem(t.OrderType);
    FillMonthTree();
    showFirstNote();
}

void frmWPurOut::FillMonthTree()
{
    QList<core::clsWPurOuth> months;
    QString user = shell::Session::current().userId;
    stockrules::clsBusWPurOuth().QueryMonthDate(months, user);
    QStringList keys;
    for (const core::clsWPurOuth &m : std::as_const(months))
        keys.append(m.BackDate.toDate().toString(u"yyyyMM"_s));
    loadMonthTree(keys, [&](const QString &month) {
        QList<core::clsWPurOuth> notes;
        QString text = month.left(4) + u'-' + month.mid(4, 2);
        stockrules::clsBusWPurOuth().QueryUpNo(notes, text, user);
        QStringList numbers;
        for (const core::clsWPurOuth &n : std::as_const(notes))
            numbers.append(digits(n.BackNo));
        return numbers;
    });
    if (QTreeWidgetItem *first = tree().node(3))
        tree().selectNode(first);
}

void frmWPurOut::treeClick()
{
    // The root or a month changes nothing: the note shown stays, with its commands. A note
    // chosen while one is added or modified (another window opening it through the tree) leaves
    // the entry as typed.
    const QTreeWidgetItem *node = tree().currentItem();
    if (!node || !isDocumentNode(node) || m_mode != WindowMode::Viewing)
        return;
    setMode(WindowMode::Viewing, true);
    m_findSupplier->setEnabled(false);
    lockKeptColumns(false);
    m_chosenNumber = digits(node->text(0).toDouble());
    ShowNote(node->text(0).toDouble());
    setFieldText(UserField, shell::Session::current().loginName);
}

void frmWPurOut::showFirstNote()
{
    if (QTreeWidgetItem *first = tree().node(3)) {
        tree().selectNode(first);
        TreeviewClick();
        return;
    }
    // No note left: the window shows none, with nothing to modify or delete.
    tree().selectNode(tree().node(1));
    setMode(WindowMode::Viewing, false);
    m_findSupplier->setEnabled(false);
    lockKeptColumns(false);
    m_chosenNumber.clear();
    clearNoteBoxes();
    grid().setMaxRows(0);
}

void frmWPurOut::clearNoteBoxes()
{
    // The login name is the clerk's, not the note's: it stays as it stands.
    const QString user = fieldText(UserField);
    shell::ClearForm(*this);
    setFieldText(UserField, user);
}

bool frmWPurOut::ShowNote(double number)
{
    core::clsWPurOuth note;
    note.BackNo = number;
    if (stockrules::clsBusWPurOuth().QueryRecord(note) != 1)
        return false;
    clearNoteBoxes();
    header().show(note);
    grid().setMaxRows(0);
    QList<core::clsWPurOuti> stored;
    stockrules::clsBusWPurOuti().QueryRecord(stored, note.BackNo);
    showLines(stored);
    m_shownPlaces.clear();
    for (const core::clsWPurOuti &l : std::as_const(stored))
        m_shownPlaces.append(l.PlaceID);
    // Each line offers what it offered when it was entered: the items of its order and the
    // places holding its item, for a kept row a refused save opens again.
    for (int row = 1; row <= stored.size(); ++row) {
        const core::clsWPurOuti &l = stored[row - 1];
        grid().setText(row, Order, l.PurNo > 0 ? digits(l.PurNo) : QString());
        if (l.PurNo > 0)
            FillOrderItemList(row);
        // The item as the item master and the line's order know it now.
        showRowItem(row);
        grid().setText(row, Kind, l.BackType == 1 ? Before : l.BackType == 2 ? After : QString());
        FillPlaceList(row);
        grid().setText(row, Place, placeName(l.PlaceID));
        if (l.BackQty == 0)
            grid().setText(row, Qty, {});
    }
    return true;
}

void frmWPurOut::supplierChanged()
{
    grid().setMaxRows(0);
    // While modifying, the lines once emptied are no longer the stored ones.
    if (m_mode == WindowMode::Modifying)
        m_keptRows.clear();
    showSupplier();
}

bool frmWPurOut::showSupplier()
{
    const QString number = fieldText(SupplierField).trimmed();
    core::clsCProvider supplier;
    supplier.ProviderNo = number;
    if (number.isEmpty() || purchrules::clsBusCProvider().QueryProviderNoRecord(supplier) != 1) {
        setFieldText(NameField, {});
        return false;
    }
    if (supplier.Sort != 1)
        supplier = core::clsCProvider();
    setFieldText(NameField, supplier.F_Name);
    setFieldText(u"txtAttn"_s, supplier.Linkman_1st);
    // The lists find the supplier's codes among their trimmed entries.
    setFieldText(u"cboCurrency"_s, supplier.CurrencyID);
    setFieldText(u"cboSalerID"_s, supplier.BuYerID);
    combo(u"cboDeliveraddr"_s).setEditText(supplier.GoodsAddr1);
    return true;
}

void frmWPurOut::AddClick()
{
    setMode(WindowMode::Adding);
    shell::ClearForm(*this);
    for (const QString &list : {u"cboSendmode"_s, u"CboOrderType"_s, u"cboCurrency"_s,
                                u"cboSalerID"_s})
        combo(list).setCurrentIndex(-1);
    grid().setMaxRows(0);
    m_capture.clear();
    setFieldText(u"txtTabler"_s, shell::Session::current().loginName);
    setFieldText(UserField, shell::Session::current().loginName);
    stockrules::clsBusWPurOuth notes;
    core::clsSItemNo counter;
    notes.QueryChkitemiNo(counter);
    const qint16 today = notes.QueryTF();
    const double number = today == 1 ? counter.No : today > 1 ? counter.No + 1 : 0;
    setFieldText(NumberField, number == 0 ? QString() : digits(number));
    setFieldText(u"lblBackDate"_s, shell::GetServerDate().toText());
    m_findSupplier->setEnabled(true);
    field(SupplierField)->setFocus();
}

void frmWPurOut::UpdateClick()
{
    if (m_capture.hasSavedPicks(fieldText(NumberField)))
        return;
    setMode(WindowMode::Modifying);
    lockKeptColumns(true);
    m_keptRows.clear();
    const QList<core::clsWPurOuti> shown = readLines(frame::numericValue(fieldText(NumberField)));
    for (int row = 1; row <= int(shown.size()); ++row) {
        // The row's line is stored at the place shown, whose name another place may bear too.
        core::clsWPurOuti line = shown[row - 1];
        line.PlaceID = m_shownPlaces.value(row - 1, line.PlaceID);
        m_keptRows.append({line, grid().text(row, Place).trimmed()});
    }
    m_findSupplier->setEnabled(false);
    qobject_cast<QLineEdit *>(field(SupplierField))->setReadOnly(true);
}

// While modifying only the quantity and the remark of a stored line change: its order, item,
// return kind and place stay as stored.
void frmWPurOut::lockKeptColumns(bool locked)
{
    for (int row = 1; row <= grid().maxRows(); ++row)
        for (int col : {int(Order), int(Item), int(Kind), int(Place)})
            grid().setCellLocked(row, col, locked);
}

void frmWPurOut::addLine()
{
    if (supplierMissing())
        return;
    const int last = grid().maxRows();
    if (last >= 1)
        grid().setActiveCell(last, std::max(grid().activeCol(), 1));
    if (last >= 1 && grid().text(last, Order).isEmpty() && grid().text(last, Item).isEmpty()) {
        say(u"上一行不能为空，请输入完整"_s);
        return;
    }
    DocumentWindow::addLine();
}

// An emptied item empties what it showed; one not in the item master, or not on the row's
// order when it has one, is emptied without a word.
void frmWPurOut::showRowItem(int row)
{
    qe::widgets::Grid &g = grid();
    const QString order = g.text(row, Order).trimmed();
    const QString itemNo = g.text(row, Item).trimmed();
    if (itemNo.isEmpty()) {
        for (int c : {int(Type), int(Name), int(Desc), int(Unit)})
            g.setText(row, c, {});
    } else if (const std::optional<core::clsEItem> item = engapp::findItem(itemNo);
               item && (order.isEmpty() || [&] {
                   core::clsCPuri line;
                   line.PurNo = frame::numericValue(order);
                   line.ItemNo = item->ItemNo;
                   const qint16 onIt = purchrules::clsBusCPuri().QueryItemNo(line);
                   return onIt == 1 || onIt == 3; // 3: only closed lines
               }())) {
        g.setText(row, Type, item->F_Type);
        engapp::showItem(g, row, Name, *item);
    } else {
        g.setText(row, Item, {});
    }
}

// A line is typed for a supplier: without one the clerk is sent to its box.
bool frmWPurOut::supplierMissing()
{
    if (!fieldText(SupplierField).trimmed().isEmpty())
        return false;
    say(u"请输入厂商代号"_s);
    field(SupplierField)->setFocus();
    return true;
}

void frmWPurOut::cellChanged(int row, int col)
{
    if (supplierMissing())
        return;
    qe::widgets::Grid &g = grid();
    const QString qty = g.text(row, Qty).trimmed();
    if (!qty.isEmpty() && !frame::isNumeric(qty)) {
        say(u"输入数据类型不正确"_s);
        return g.setText(row, Qty, {});
    }
    const QString order = g.text(row, Order).trimmed();
    if (col == Order) {
        if (!order.isEmpty()) {
            qe::db::Cursor approved = qe::db::Connection::ofThread().exec(
                {u"select 1 from T_CPurh h where h.F_PurNo = ? and h.F_ProviderNo = ? and "
                 "h.F_Approve <> '' and exists (select 1 from T_CPuri i "
                 "where i.F_PurNo = h.F_PurNo) limit 1"_s,
                 {frame::numericValue(order), fieldText(SupplierField).trimmed()}});
            if (!approved.next()) {
                say(u"没有找到 此厂商的采购单号"_s);
                return g.setText(row, Order, {});
            }
        }
        FillOrderItemList(row);
    } else if (col == Item) {
        if (!order.isEmpty())
            g.setText(row, Qty, {});
        // The place starts anew for the item shown.
        showRowItem(row);
        FillPlaceList(row);
    } else if (col == Kind) {
        const bool before = g.text(row, Kind) == Before;
        if (before)
            g.setText(row, Place, {});
        else
            FillPlaceList(row);
        g.setCellLocked(row, Place, before);
    } else if (col == Place || col == Qty) {
        // A row repeats another whose order, item and place read the same, each trimmed.
        const auto key = [&](int r) {
            return g.text(r, Order).trimmed() + g.text(r, Item).trimmed() +
                   g.text(r, Place).trimmed();
        };
        for (int r = 1; r <= g.maxRows(); ++r)
            if (r != row && key(r) == key(row)) {
                say(u"采购单号+物料编号+储位 已经存在，不能重复！"_s);
                for (int c : {int(Order), int(Item), int(Type)})
                    g.setText(row, c, {});
                if (col == Qty)
                    g.setText(row, Qty, {});
                return;
            }
        if (col == Place)
            return g.setText(row, Qty, {});
        if (g.text(row, Kind).trimmed() != After)
            return;
        if (g.text(row, Place).trimmed().isEmpty()) {
            say(u"请输入储位"_s);
            return g.setText(row, Qty, {});
        }
        if (!qty.isEmpty() && !placeHolds(row, qty))
            return;
        if (order.isEmpty()) {
            say(u"采购单号不能为空，请输入"_s);
            return g.setFocus();
        }
        checkReceived(row, order);
    }
}

// The stock check of a typed quantity: the place's stock and what this line already returned
// from it must cover it; else the line gets its saved quantity back.
bool frmWPurOut::placeHolds(int row, const QString &qty)
{
    qe::widgets::Grid &g = grid();
    core::clsWStockQtyi stock;
    stock.ItemNo = g.text(row, Item).trimmed();
    stock.PlaceID = rowPlaceId(row);
    stockrules::clsBusWStockQtyi().QueryStockQtyiRecord(stock);
    core::clsWPurOuti saved;
    saved.BackNo = frame::numericValue(fieldText(NumberField));
    saved.No = QString::number(row);
    const double kept = stockrules::clsBusWPurOuti().QueryBackQty(saved) == 1 ? saved.BackQty : 0;
    if (qty.toDouble() <= stock.StockQty + kept)
        return true;
    say(u"退料数量不能大于本储位库存量"_s);
    g.setText(row, Qty, qe::numberText(kept));
    return false;
}

// The row's order and item may not take back more than the supplier's order received.
void frmWPurOut::checkReceived(int row, const QString &order)
{
    qe::widgets::Grid &g = grid();
    // The rows, of either kind, whose order and item read as this row's, each trimmed. The
    // save holds the note's returns after stock-in against the order again as the order's
    // lines count them.
    double total = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, Order).trimmed() == order &&
            g.text(r, Item).trimmed() == g.text(row, Item).trimmed())
            total += frame::numericValue(g.text(r, Qty));
    core::clsCPuri received;
    received.PurNo = frame::numericValue(order);
    received.ItemNo = g.text(row, Item).trimmed();
    stockrules::clsBusWPurOuti().getByCPurNoAndItemNoInStockQtySum(
        received, fieldText(SupplierField).trimmed());
    core::clsWPurOuti mine;
    mine.BackNo = frame::numericValue(fieldText(NumberField));
    mine.PurNo = received.PurNo;
    mine.ItemNo = received.ItemNo;
    stockrules::clsBusWPurOuti().getAllPurOutNoQtySum(mine);
    if (received.SendQty + mine.BackQty < total) {
        say(u"输入的退料数量大于采购单中已送数量和，请查证"_s);
        g.setText(row, Qty, u"0"_s);
    }
}

void frmWPurOut::FillOrderItemList(int row)
{
    QStringList items;
    core::clsCPurh order;
    order.PurNo = frame::numericValue(grid().text(row, Order));
    QList<core::clsCPuri> orderLines;
    if (order.PurNo != 0)
        purchrules::clsBusCPuri().QueryByPurNo(orderLines, order);
    for (const core::clsCPuri &l : std::as_const(orderLines))
        items.append(l.ItemNo);
    grid().setCellList(row, Item, items, true);
}

void frmWPurOut::FillPlaceList(int row)
{
    grid().setText(row, Place, {});
    QList<core::clsWStockQtyi> stock;
    stockrules::clsBusWStockQtyi().GetAllRecordByItemNo(stock, grid().text(row, Item).trimmed());
    QStringList names;
    for (const core::clsWStockQtyi &s : std::as_const(stock))
        names.append(placeName(s.PlaceID));
    // A place is chosen from the list; only the item column takes typed text.
    grid().setCellList(row, Place, names);
    if (stock.isEmpty())
        return;
    if (const auto item = engapp::findItem(grid().text(row, Item).trimmed());
        item && !item->PlaceID.trimmed().isEmpty())
        grid().setText(row, Place, placeName(item->PlaceID));
}

bool frmWPurOut::CheckLines()
{
    for (int row = 1; row <= grid().maxRows(); ++row) {
        QString refusal;
        if (grid().text(row, Item).isEmpty())
            refusal = u"物料编号不能为空，请输入"_s;
        else if (grid().text(row, Kind).isEmpty())
            refusal = u"退料类型不能为空，请选择"_s;
        else if (grid().text(row, Kind) == After && grid().text(row, Place).isEmpty())
            refusal = u"储位不能为空，请选择"_s;
        else if (frame::numericValue(grid().text(row, Qty)) <= 0) {
            refusal = u"退料数量不能小于 、等于零 或为空"_s;
            grid().setText(row, Qty, {});
        }
        if (!refusal.isEmpty())
            return say(refusal), false;
    }
    return true;
}

QList<core::clsWPurOuti> frmWPurOut::storedLinesNow(double backNo)
{
    return shell::StoredLinesNow<core::clsWPurOuti>(u"T_WPurOuti"_s, u"F_BackNo"_s, backNo);
}

bool frmWPurOut::isRowsLine(const core::clsWPurOuti &stored, const core::clsWPurOuti &row,
                            const QString &rowPlace)
{
    return stored.No == row.No && stored.PurNo == row.PurNo &&
           (row.ItemNo.isEmpty() || stored.ItemNo == row.ItemNo) &&
           (row.PlaceID.isEmpty() || placeName(stored.PlaceID).trimmed() == rowPlace);
}

QString frmWPurOut::rowPlaceId(int row) const
{
    const QString shown = grid().text(row, Place).trimmed();
    if (m_mode == WindowMode::Modifying && row <= m_keptRows.size() &&
        m_keptRows[row - 1].place == shown)
        return m_keptRows[row - 1].line.PlaceID;
    return placeId(shown);
}

QList<core::clsWPurOuti> frmWPurOut::readLines(double backNo)
{
    QList<core::clsWPurOuti> read;
    // Every cell is read without its surrounding blanks.
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const auto cell = [&](int col) { return grid().text(row, col).trimmed(); };
        core::clsWPurOuti l;
        l.BackNo = backNo;
        l.No = QString::number(row);
        l.PurNo = frame::numericValue(cell(Order));
        l.ItemNo = cell(Item);
        l.F_Type = cell(Type);
        l.BackType = cell(Kind) == Before ? 1 : 2;
        l.PlaceID = rowPlaceId(row);
        l.BackQty = frame::numericValue(cell(Qty));
        l.Remark = cell(Remark);
        read.append(l);
    }
    return read;
}

// Takes (or, back, gives back) what the returns after stock-in moved: the item's stock at its
// place and its free stock.
void frmWPurOut::post(const core::clsWPurOuth &, const QList<core::clsWPurOuti> &lines, bool back)
{
    for (core::clsWPurOuti line : lines) {
        if (line.BackType != 2)
            continue;
        core::clsWStockQtyi stock;
        stock.ItemNo = line.ItemNo;
        stock.PlaceID = line.PlaceID;
        stock.StockQty = line.BackQty;
        stock.LastDay = shell::GetServerDate();
        QString mode = back ? u"Delete"_s : u"Add"_s;
        stockrules::clsBusWStockQtyi().CheckUpdateStockQtyi(stock, mode);
        stockrules::clsBusWStockQtyh().UpdateStockQtyh(line, mode,
                                                       orderedQty(line.PurNo, line.ItemNo));
    }
}

void frmWPurOut::UpdatePayables(const core::clsWPurOuth &note, const QList<core::clsWPurOuti> &lines)
{
    core::clsCProvider supplier;
    supplier.ProviderNo = note.ProviderNo;
    purchrules::clsBusCProvider().QueryProviderNoRecord(supplier);
    qe::db::Cursor set = qe::db::Connection::ofThread().exec(
        {u"select F_PayDay from T_FSuppSet where F_ProviderNo = ?"_s, {note.ProviderNo}});
    const int supplierDay = set.next() ? int(qe::db::Row(set).number(u"F_PayDay")) : 0;
    stockstore::SupplierStatementStore statements;
    const QDate due = stockstore::SupplierStatementStore::payDate(
        note.BackDate.toDate(), supplier.PayDay, supplierDay, supplier.PayMonth);
    const double accNo = statements.statementOf(note.ProviderNo, due, note.BackDate.toDate());
    // The note's return lines go from whichever of the supplier's statements they were filed
    // on, so a pay date moved by new terms moves them instead of owing them twice.
    statements.dropReturns(note.ProviderNo, note.BackNo);
    finrules::clsBusFShouldPays returns;
    // The statement keeps one return line per order and item: rows of the same order line
    // taken from several places are filed as one line of their summed quantity.
    QList<core::clsWPurOuti> filed;
    for (const core::clsWPurOuti &l : lines) {
        if (l.BackType != 2)
            continue;
        const auto same = std::find_if(filed.begin(), filed.end(), [&l](const auto &f) {
            return orderItemKey(f.PurNo, f.ItemNo) == orderItemKey(l.PurNo, l.ItemNo);
        });
        if (same != filed.end())
            same->BackQty += l.BackQty;
        else
            filed.append(l);
    }
    for (const core::clsWPurOuti &l : filed) {
        core::clsCPuri orderLine;
        orderLine.PurNo = l.PurNo;
        orderLine.ItemNo = l.ItemNo;
        purchrules::clsBusCPuri().QueryPriceAndCurrencyID(orderLine);
        core::clsFShouldPays r;
        r.Accno = accNo;
        r.BackNo = note.BackNo;
        r.PurNo = l.PurNo;
        r.ItemNo = l.ItemNo;
        r.CurrencyID = orderLine.CurrencyID;
        r.Price = (1 - orderLine.DisPerRow / 100) * orderLine.Price * (orderLine.Tax / 100 + 1);
        r.BackQty = l.BackQty;
        r.Value = std::round(r.Price * r.BackQty * 10000) / 10000;
        returns.AddRecord(r);
    }
    statements.fileCharge(accNo, u"B"_s + digits(note.BackNo), note.Greight, note.F_Currency);
}

void frmWPurOut::SaveClick()
{
    const auto refuse = [this](const QString &message, const QString &focus) {
        say(message);
        if (!focus.isEmpty())
            field(focus)->setFocus();
    };
    lockKeptColumns(false);
    if (fieldText(SupplierField).trimmed().isEmpty())
        return refuse(u"请输入厂商代号"_s, SupplierField);
    if (fieldText(NameField).trimmed().isEmpty())
        return refuse(u"请输入厂商名称"_s, NameField);
    if (combo(u"cboCurrency"_s).currentText().trimmed().isEmpty() &&
        frame::numericValue(fieldText(u"txtgreight"_s)) != 0)
        return refuse(u"币别不能为空"_s, u"cboCurrency"_s);
    if (grid().maxRows() < 1)
        return refuse(u"退料单没有明细，不能保存"_s, {});
    if (!CheckLines() || !m_capture.checkPicks(fieldText(NumberField)))
        return;
    const bool adding = m_mode == WindowMode::Adding;
    // Today's next number (today's first on a day without notes), shown and said, for a number
    // another workstation stored while this save wrote.
    const auto nextNumber = [] {
        return shell::GetTodayNextNo(u"t_wpurouth"_s, u"F_BackNo"_s);
    };
    const auto renumbered = [this](double number) {
        setFieldText(NumberField, digits(number));
        qe::ui::msgBox(u"系统生成的退料单号已经存在，系统重新生成为"_s + digits(number),
                       qe::ui::Buttons::Ok, qe::ui::Icon::Information, u"提示'"_s);
    };
    if (adding) {
        const double highest = shell::GetTodayMaxNo(u"t_wpurouth"_s, u"F_BackNo"_s);
        if (frame::numericValue(fieldText(NumberField)) <= highest)
            renumbered(highest + 1);
    }
    core::clsWPurOuth note;
    header().read(note);
    note.BackNo = frame::numericValue(fieldText(NumberField));
    // The supplier, the reason and the maker are stored without surrounding blanks.
    note.ProviderNo = note.ProviderNo.trimmed();
    note.Remark = note.Remark.trimmed();
    note.Tabler = note.Tabler.trimmed();
    if (adding) {
        // A new note keeps the date it was begun under, the day its number was taken for.
        if (note.BackDate.isZero())
            note.BackDate = shell::GetServerDate();
        note.TableTime = shell::GetServerTime();
    }
    note.Greight = frame::numericValue(fieldText(u"txtgreight"_s));
    note.F_Currency = combo(u"cboCurrency"_s).currentText();
    note.BuYerID = combo(u"cboSalerID"_s).currentText();
    note.DeliverAddr = combo(u"cboDeliveraddr"_s).currentText();
    QList<core::clsWPurOuti> lines = readLines(note.BackNo);
    // The note with its counter, the received quantities and stock it takes back from the
    // orders and places, its lines' stock cost and its payables, whole or not at all.
    // A line that no longer fits what its order received or its place holds refuses the
    // whole note. A new note whose number another workstation stored since it was settled is
    // written again under the next one.
    QString refused;
    const auto write = [&] {
        for (core::clsWPurOuti &line : lines)
            line.BackNo = note.BackNo;
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            if (adding && shell::NumberStoredNow(u"t_wpurouth"_s, u"F_BackNo"_s, note.BackNo))
                return frame::NumberTakenMeanwhile;
            // A modified note is taken before its lines, as its delete takes it; one another
            // workstation deleted meanwhile gets nothing written back, and the clerk is told.
            core::clsWPurOuth standing;
            standing.BackNo = note.BackNo;
            if (!adding && stockrules::clsBusWPurOuth().QueryRecordForUpdate(standing) != 1)
                return DeletedMeanwhile;
            // The comments have no box here: a modified note keeps those it is stored with, and
            // a document or posting date whose box holds no date keeps its stored date.
            if (!adding) {
                note.Comments = standing.Comments;
                if (!frame::shownDateOf(fieldText(u"txtDueDate"_s)))
                    note.DueDate = standing.DueDate;
                if (!frame::shownDateOf(fieldText(u"txtTaxDate"_s)))
                    note.TaxDate = standing.TaxDate;
            }
            refused = overReceived(note.BackNo, lines, adding);
            if (!refused.isEmpty() || !adjustReceived(note.BackNo, lines))
                return 0;
            const QList<core::clsWPurOuti> storedBefore =
                adding ? QList<core::clsWPurOuti>() : storedLinesNow(note.BackNo);
            if (adding && !writeNew(note, lines))
                return 0;
            if (const qint16 kept = adding ? qint16(1) : writeKept(note, lines); kept != 1)
                return kept;
            refused = placeShortage(lines, storedBefore);
            // Only a new note's serials and batches leave with it: a modified note has none
            // (Modify refuses one that has), and picks left from an abandoned entry stay behind.
            if (!refused.isEmpty() || (adding && m_capture.savePicks(note.BackNo) == 2))
                return 0;
            // A new note's lines are costed once its stock and serials are settled.
            if (adding && !stampCost(note, lines))
                return 0;
            UpdatePayables(note, lines);
            return 1;
        });
    };
    const qint16 saved =
        adding ? frame::saveRenumbering(note.BackNo, nextNumber, renumbered, write) : write();
    if (!refused.isEmpty())
        say(refused);
    if (refusedMeanwhile(saved) || saved != 1)
        return;
    if (adding)
        FillMonthTree();
    setMode(WindowMode::Viewing);
    selectDocumentNode(digits(note.BackNo));
    tree().setEnabled(true);
    tree().setFocus();
    readRights();
    TreeviewClick();
}

// The received quantities of the orders' lines move by what this note now returns after
// stock-in beyond what it held stored: all of it for a new note, the difference for a modified
// one. The first line's order and item is always settled, a later one only for a return after
// stock-in, each order and item once.
bool frmWPurOut::adjustReceived(double backNo, const QList<core::clsWPurOuti> &lines)
{
    // The orders and items to adjust: the first line's, and each further one a line returns
    // after stock-in, whatever kind the lines before it of the same order and item are.
    QHash<QString, double> returned;
    QSet<QString> collected;
    QList<std::pair<double, QString>> orderItems;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const core::clsWPurOuti &l = lines[i];
        const QString key = orderItemKey(l.PurNo, l.ItemNo);
        if (i == 0 || (l.BackType == 2 && !collected.contains(key))) {
            collected.insert(key);
            if (l.PurNo > 0)
                orderItems.append({l.PurNo, l.ItemNo});
        }
        if (l.BackType == 2)
            returned[key] += l.BackQty;
    }
    // A refused save opens a kept row's order and item to change: the order and item a kept
    // row returned after stock-in when the modify began gets back what it no longer returns.
    if (m_mode == WindowMode::Modifying)
        for (const KeptRow &kept : std::as_const(m_keptRows)) {
            const QString key = orderItemKey(kept.line.PurNo, kept.line.ItemNo);
            if (kept.line.BackType != 2 || collected.contains(key))
                continue;
            collected.insert(key);
            if (kept.line.PurNo > 0)
                orderItems.append({kept.line.PurNo, kept.line.ItemNo});
        }
    stockrules::clsBusWPurOuti returns;
    for (const auto &[purNo, itemNo] : orderItems) {
        core::clsWPurOuti stored;
        stored.BackNo = backNo;
        stored.PurNo = purNo;
        stored.ItemNo = itemNo;
        returns.getAllPurOutNoQtySum(stored);
        core::clsCPuri line;
        line.PurNo = purNo;
        line.ItemNo = itemNo;
        if (returns.UpdateCPuriSendQty(line, returned.value(orderItemKey(purNo, itemNo)) -
                                                 stored.BackQty) != 1)
            return false;
    }
    return true;
}

// Each order and item the note returns after stock-in, held against what the supplier's order
// received as its lines stand now under the save's locks: another workstation may have
// received or given back against them since the lines were typed. Only the returns after
// stock-in count, and a modified note's own stored returns count as received: the note is
// refused only where this save takes more back from the order than it received. The message
// that refuses the note, empty when it fits.
QString frmWPurOut::overReceived(double backNo, const QList<core::clsWPurOuti> &lines, bool adding)
{
    const QString supplier = fieldText(SupplierField).trimmed();
    stockrules::clsBusWPurOuti returns;
    QSet<QString> held;
    for (const core::clsWPurOuti &l : lines) {
        const QString key = orderItemKey(l.PurNo, l.ItemNo);
        if (l.BackType != 2 || l.PurNo <= 0 || held.contains(key))
            continue;
        held.insert(key);
        double total = 0;
        for (const core::clsWPurOuti &o : lines)
            if (o.BackType == 2 && orderItemKey(o.PurNo, o.ItemNo) == key)
                total += o.BackQty;
        const double more = total - (adding ? 0 : returns.returnedNow(backNo, l.PurNo, l.ItemNo));
        if (more > 0 &&
            !stockstore::PlaceStock::covers(returns.receivedNow(l.PurNo, l.ItemNo, supplier), more))
            return u"输入的退料数量大于采购单中已送数量和，请查证"_s;
    }
    return {};
}

// Every place this save takes more of an item from than the note's stored returns after
// stock-in gave back to it: its stock, read under the moves' locks once they are made, stays
// at 0 or above. A place the save takes nothing more from is left as it stands, also below 0.
// The message that refuses the note, empty when every such place covers its lines.
QString frmWPurOut::placeShortage(const QList<core::clsWPurOuti> &lines,
                                  const QList<core::clsWPurOuti> &storedBefore)
{
    const auto key = [](const core::clsWPurOuti &l) {
        return qe::db::comparedCode(l.ItemNo) + u'|' + qe::db::comparedCode(l.PlaceID);
    };
    QHash<QString, double> taken;
    for (const core::clsWPurOuti &l : lines)
        if (l.BackType == 2)
            taken[key(l)] += l.BackQty;
    for (const core::clsWPurOuti &l : storedBefore)
        if (l.BackType == 2)
            taken[key(l)] -= l.BackQty;
    stockstore::PlaceStock places;
    for (const core::clsWPurOuti &l : lines) {
        if (l.BackType != 2 || taken.value(key(l)) <= 0)
            continue;
        const std::optional<double> left = places.locked(l.ItemNo, l.PlaceID);
        if (!left || !stockstore::PlaceStock::covers(*left, 0))
            return u"退料数量不能大于本储位库存量"_s;
    }
    return {};
}

// A new note: the header with its counter, every line with the stock it takes.
bool frmWPurOut::writeNew(core::clsWPurOuth &note, const QList<core::clsWPurOuti> &lines)
{
    if (stockrules::clsBusWPurOuth().AddRecord(note) != 1)
        return false;
    for (core::clsWPurOuti line : lines)
        if (stockrules::clsBusWPurOuti().AddRecord(line) != 1)
            return false;
    post(note, lines, false);
    return true;
}

// The stock cost of a new note's lines. Without a base currency the note stands uncosted; an
// error undoes the whole save.
bool frmWPurOut::stampCost(const core::clsWPurOuth &note, const QList<core::clsWPurOuti> &lines)
{
    QList<suitestore::StampedLine> stamped;
    for (const core::clsWPurOuti &line : lines)
        stamped.append({line.No, line.ItemNo, placeName(line.PlaceID)});
    return suiterules::clsBusMrv1().StampLineCost(suitestore::CostedLines::PurchaseReturn,
                                                  note.BackNo, stamped) == 1;
}

// A modified note: the header, and each line kept from the stored note rewritten in place by
// its number; the store gives back the stock a return after stock-in took and takes the new
// quantity. 1 written, 0 refused by the store (which has told why), LinesChangedMeanwhile.
qint16 frmWPurOut::writeKept(core::clsWPurOuth &note, const QList<core::clsWPurOuti> &lines)
{
    if (stockrules::clsBusWPurOuth().UpdateRecord(note) != 1)
        return 0;
    // A kept row is written over the line under its number only while that line is still the
    // one the row showed when Modify began: after another workstation deleted a line and the
    // rest moved up, the number names another line, and the save ends as a line update that
    // found no line, telling the clerk the lines changed.
    const int kept = std::min<int>(m_keptRows.size(), lines.size());
    const QList<core::clsWPurOuti> storedNow = storedLinesNow(note.BackNo);
    for (int i = 0; i < kept; ++i) {
        const KeptRow &shown = m_keptRows[i];
        if (!shell::ShownLineStoredNow(
                storedNow, shown.line,
                [&](const core::clsWPurOuti &now, const core::clsWPurOuti &row) {
                    return isRowsLine(now, row, shown.place);
                }))
            return LinesChangedMeanwhile;
    }
    for (int i = 0; i < kept; ++i) {
        core::clsWPurOuti line = lines[i];
        if (const qint16 updated = stockrules::clsBusWPurOuti().UpdateRecord(line); updated != 1)
            return updated == 0 ? LinesChangedMeanwhile : qint16(0);
    }
    return 1;
}

void frmWPurOut::NullClick()
{
    lockKeptColumns(false);
    // Nothing of the abandoned entry stays in the boxes, also when the first note cannot be
    // read again (another workstation deleted it meanwhile).
    clearNoteBoxes();
    setMode(WindowMode::Viewing, false);
    tree().setEnabled(true);
    tree().setFocus();
    readRights();
    showFirstNote();
}

void frmWPurOut::DeleteClick()
{
    const QString number = fieldText(NumberField).trimmed();
    if (number.isEmpty() || m_capture.hasSavedPicks(number, true))
        return;
    if (lineChosen())
        return deleteLine(grid().activeRow());
    // A note chosen in the tree that could not be shown (deleted meanwhile) leaves the one
    // shown before on show: Delete then takes neither.
    if (number != m_chosenNumber)
        return;
    if (!qe::ui::confirmedUnderProgramTitle(u"警告! 您确实需要删除退料单号为 "_s + number +
                                            u" 的记录吗？本单号下的所有明细也将全部删除"_s))
        return;
    core::clsWPurOuth note;
    header().read(note);
    note.BackNo = frame::numericValue(number);
    // The header, the lines with the received quantities they gave back, the stock and the
    // payables go together. The stock that comes back is what the lines hold as stored now,
    // read under lock: lines another workstation changed since the note was shown give back
    // what they hold, and a note it deleted meanwhile has given its stock back already.
    // The header is taken before the lines, in the order a save takes them, so a save under way
    // is waited for rather than met head-on.
    constexpr qint16 goneMeanwhile = 3;
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (!shell::NumberStoredNow(u"T_WPurOuth"_s, u"F_BackNo"_s, note.BackNo))
            return goneMeanwhile;
        const QList<core::clsWPurOuti> lines = storedLinesNow(note.BackNo);
        stockrules::clsBusWPurOuth().DeleteRecord(note);
        core::clsWPurOuti all;
        all.BackNo = note.BackNo;
        if (stockrules::clsBusWPurOuti().DeleteRecord(all) != 1)
            return 0;
        post(note, lines, true);
        UpdatePayables(note, {});
        stockstore::SupplierStatementStore().dropCharge(u"B"_s + number);
        return 1;
    });
    if (deleted != 1 && deleted != goneMeanwhile)
        return;
    FillMonthTree();
    // The cursor goes back to the tree while it still lists a note to go on with.
    if (tree().node(3))
        tree().setFocus();
    showFirstNote();
}

// One stored line goes at once, without Save: the received quantity and stock it took come
// back, the note's other lines are numbered 1 to n again in the grid's order and the payables
// follow, in one transaction. The note stays, shown anew as stored, also when the row's line
// was gone already; a note another workstation deleted meanwhile gives way to the first note.
void frmWPurOut::deleteLine(int row)
{
    if (row < 1 || row > grid().maxRows())
        return;
    if (!qe::ui::confirmedUnderProgramTitle(u"您确实需要删除选中的记录吗？"_s))
        return;
    core::clsWPurOuth note;
    note.BackNo = frame::numericValue(fieldText(NumberField));
    const core::clsWPurOuti shown = readLines(note.BackNo).at(row - 1);
    const QString shownPlace = grid().text(row, Place).trimmed();
    const auto write = [&]() -> LineDelete {
        // The note's lines as stored now, read under lock, in their order: the line gives back
        // what it holds. The stored line is the shown one while it keeps the row's number,
        // order, item and place. One another workstation deleted meanwhile, alone or with the
        // note, is not deleted again, nor is the line that moved up into its number. The
        // header is taken first, as a save takes it, and the payables follow it as stored now:
        // a freight another workstation saved since the note was shown is the one filed.
        core::clsWPurOuth stored;
        stored.BackNo = note.BackNo;
        if (stockrules::clsBusWPurOuth().QueryRecordForUpdate(stored) != 1)
            return LineDelete::Gone;
        QList<core::clsWPurOuti> lines = storedLinesNow(note.BackNo);
        std::reverse(lines.begin(), lines.end());
        const auto at = std::find_if(lines.cbegin(), lines.cend(), [&](const auto &l) {
            return isRowsLine(l, shown, shownPlace);
        });
        if (at == lines.cend())
            return LineDelete::Gone;
        const core::clsWPurOuti gone = lines.takeAt(at - lines.cbegin());
        stockrules::clsBusWPurOuti returns;
        core::clsWPurOuti key = gone;
        if (returns.DeleteWPurOuti(key) != 1)
            return LineDelete::Failed;
        post(stored, {gone}, true);
        shell::NumberLinesFromOne(lines, [&](core::clsWPurOuti &line, const QString &held) {
            returns.UpdateNo(line, held);
        });
        UpdatePayables(stored, lines);
        return LineDelete::Done;
    };
    deleteStoredLine(
        write, [&] { return ShowNote(note.BackNo); },
        [this] {
            FillMonthTree();
            showFirstNote();
        });
}

QString frmWPurOut::shownDocumentNumber() const
{
    // The number the note label shows in every mode: the stored note's while it is shown or
    // modified, the proposed one while a note is being added.
    return fieldText(NumberField);
}

} // namespace stockapp
