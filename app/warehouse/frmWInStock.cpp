#include "frmWInStock.h"

#include "FrmABatchInput.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/NewNumber.h"
#include "app/frame/CardWindow.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/MDIMain.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "app/warehouse/SerialCapture.h"
#include "frmFromQItem.h"
#include "frmWInStockQueryNo.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/purchasing/PurchaseOrders.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/sales/OutsourcingOrders.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/suite/InventoryRules.h"
#include "rules/suite/SerialRules.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSSendMode.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/PurchaseReturnRules.h"
#include "rules/warehouse/StockInRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <optional>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;
using stockstore::StockInKind;

namespace {

const QString Caption = u"仓库-入库单"_s;
const QString NumberField = u"txtItemINo"_s;
const QString KindField = u"cboInIType"_s;
const QString DelivererField = u"txtDepartNo"_s;
const QString NameField = u"lblDepartNoTip"_s;
const QStringList Kinds = {u"自制加工"_s, u"外发加工"_s, u"采购入库"_s};

// The deliverer's caption and the source column's header by kind.
const struct {
    QString deliverer;
    QString source;
} KindTexts[] = {
    {u"部门编号"_s, u"制造单号"_s}, {u"外发厂商"_s, u"外发单号"_s}, {u"采购厂商"_s, u"采购单号"_s}};

frame::DocumentDeclaration stockInWindow()
{
    using frame::HeaderField;
    const QString other = u"其他资料"_s;
    const auto locked = [](const frame::ColumnBinding &c) { return c.locked(); };
    return {
        .window = {.formName = u"frmWInStock"_s,
                   .caption = Caption,
                   .logCode = u"Wap003"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .wheelToArrowKeys = true,
                   .closesWith = {u"frmCommTip"_s},
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
        .documentKind = u"入库单"_s,
        .heading = u"仓库入库单              X"_s,
        .linesPage = u"入库明细"_s,
        .lineButtonsBelowTabs = true,
        .treeName = u"treInStock"_s,
        .gridName = u"vasInStock"_s,
        .toolbarName = u"tlbInStock"_s,
        .fields =
            {frame::listField(KindField, u"入库来由"_s, 0, 0).as(HeaderField::Kind::Choice),
             frame::textField(DelivererField, u"采购厂商"_s, 1, 0, u"DepartNo"_s),
             frame::textField(NameField, u"名称"_s, 2, 0, u"ProviderName"_s),
             // A stored value the list lacks shows no entry and no text.
             frame::listField(u"cboSendmode"_s, u"送货方式"_s, 3, 0, u"Delivery"_s)
                 .whenUnlisted(frame::Unlisted::Cleared),
             frame::listField(u"CboOrderType"_s, u"订单类型"_s, 4, 0, u"OrderType"_s)
                 .whenUnlisted(frame::Unlisted::Cleared),
             frame::textField(NumberField, u"入库单号"_s, 0, 1, u"ItemINo"_s),
             frame::textField(u"txtItemIDate"_s, u"入库日期"_s, 1, 1, u"ItemIDate"_s),
             frame::textField(u"txtDueDate"_s, u"单据日期"_s, 2, 1, u"DueDate"_s)
                 .noDateReadsEmpty(),
             frame::textField(u"txtTaxDate"_s, u"过帐日期"_s, 3, 1, u"TaxDate"_s)
                 .noDateReadsEmpty(),
             frame::textField(u"txtAttn"_s, u"联系人"_s, 0, 0, u"Attn"_s).on(other),
             frame::textField(u"lblAccno"_s, u"帐款单号"_s, 0, 1).fixed().on(other),
             frame::listField(u"cboCurrency"_s, u"币别"_s, 1, 0, u"F_Currency"_s)
                 .whenUnlisted(frame::Unlisted::Cleared)
                 .on(other),
             frame::listField(u"cboSalerID"_s, u"采购员"_s, 1, 1, u"BuYerID"_s)
                 .whenUnlisted(frame::Unlisted::Cleared)
                 .on(other),
             frame::textField(u"txtgreight"_s, u"运费"_s, 2, 0, u"Greight"_s).on(other),
             frame::textField(u"txtjrnlmemo"_s, {}, 2, 1, u"jrnlMemo"_s).on(other),
             frame::listField(u"cboDeliveraddr"_s, u"送货地址"_s, 3, 0, u"DeliverAddr"_s).on(other),
             // The remark is a box of several lines across the page.
             frame::textField(u"txtComments"_s, u"备注"_s, 4, 0, u"Comments"_s)
                 .as(HeaderField::Kind::Lines)
                 .across(2)
                 .on(other)},
        .columns = {column({}, u"采购单号"_s, 11), column(u"ProdNo"_s, u"订单批号"_s, 11),
                    column(u"ItemNo"_s, u"物料编号"_s, 12),
                    locked(column(u"F_Type"_s, u"物料类型"_s, 8)),
                    locked(column(u"ItemName"_s, u"品名"_s, 14)),
                    locked(column(u"ItemDesc"_s, u"规格"_s, 14)),
                    locked(column(u"Unit"_s, u"单位"_s, 6)), column(u"InQty"_s, u"入库数量"_s, 9),
                    column(u"BkQty"_s, u"备品数量"_s, 9), column({}, u"储位"_s, 12),
                    locked(column(u"Chkitemino"_s, u"验收单号"_s, 12)),
                    locked(column(u"Accno"_s, u"帐款单号"_s, 12)),
                    column(u"Remark"_s, u"备注"_s, 16)},
        // A stored note's lines are neither added nor removed while it is modified.
        .lineButtons = {{.name = u"cmdadditem"_s,
                         .caption = u"增加明细"_s,
                         .onWhileModifying = false},
                        {.name = u"cmdDelItem"_s,
                         .caption = u"删除明细"_s,
                         .action = frame::LineButton::Action::Remove,
                         .onWhileModifying = false}},
        // The finder stays at hand in every mode, by the user's query right.
        .commands = frame::withRow(frame::documentCommands(frame::DocumentCommands::ShownDocument),
                                   {toolbar::Command::Query, frame::CommandState::Right,
                                    frame::CommandState::Right, frame::CommandState::Right}),
        .toolbarKind = frame::ToolbarKind::BandBar3,
        .enterMovesFields = false,
        .rightCode = u"Wap003"_s,
        .rereadsRights = true,
        .printPanel = {{u"Command2"_s, u"入库单（依入库单号）"_s, u"FrmQueryStock1"_s},
                       {u"Command3"_s, u"入库单（依入库来由）"_s, u"FrmQueryStock2"_s},
                       {u"Command4"_s, u"入库单（依是否验收）"_s, u"FrmQueryStock3"_s}},
        .shownLineKey = u"ItemNo"_s,
        .shownLineLookUp = engapp::itemLookUp(),
        .noLineChosen = u"请选中一行记录！"_s,
        // The line buttons under the tab strip, 50 twips above the frame's bottom; the lines
        // 100 twips above the strip's bottom.
        .margins = {.tabsBottom = 50, .gridAboveButtons = 100},
    };
}

// A grid number as stored: plain digits, empty for 0.
QString numberText(double number)
{
    return number == 0 ? QString() : QString::number(number, 'f', 0);
}

QString placeName(const QString &placeId)
{
    core::clsWPlace place;
    place.PlaceID = placeId.trimmed();
    return stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place) == 1 ? place.PlaceName
                                                                          : QString();
}

} // namespace

frmWInStock::frmWInStock(QWidget *parent)
    : DocumentWindow(stockInWindow(), parent), m_findDeliverer(new QPushButton(u"..."_s)),
      m_fromInspection(new QPushButton(u"验收转入库"_s))
{
    m_findDeliverer->setObjectName(u"cmdQueryDepartNo"_s);
    frame::placeBeside(*field(DelivererField), m_findDeliverer);
    m_fromInspection->setObjectName(u"cmdFromQItem"_s);
    frame::placeBeside(*field(u"txtTaxDate"_s), m_fromInspection);
    // The buttons beside the buyer, the freight and the journal memo, and the content tip's
    // button on the lines, have no action in this window.
    const struct {
        const char16_t *field, *name, *caption;
    } inert[] = {{u"cboSalerID", u"cmdBSaler", u"..."},
                 {u"txtgreight", u"cmdFreight", u"...."},
                 {u"txtjrnlmemo", u"cmdjrnl", u"日记账"}};
    for (const auto &b : inert) {
        auto *button = new QPushButton(QString::fromUtf16(b.caption));
        button->setObjectName(QString::fromUtf16(b.name));
        frame::placeBeside(*field(QString::fromUtf16(b.field)), button);
    }
    auto *tip = new QPushButton(u"打开内容提示窗口"_s);
    tip->setObjectName(u"cmdTip"_s);
    auto *serials = new QPushButton(u"批次(序列号)"_s);
    serials->setObjectName(u"cmdBarCode"_s);
    // The tip stands on the lines' page; the serial capture at the frame's foot, right.
    static_cast<QBoxLayout *>(grid().parentWidget()->layout())->addWidget(tip, 0, Qt::AlignLeft);
    lineButtonRow().addWidget(serials);

    combo(KindField).addItems(Kinds);
    combo(KindField).setCurrentIndex(-1);
    handle(&combo(KindField), &QComboBox::currentIndexChanged, [this](int) { kindChosen(); });
    auto *deliverer = qobject_cast<QLineEdit *>(field(DelivererField));
    handle(deliverer, &QLineEdit::textChanged, [this](const QString &) { delivererChanged(); });
    frame::onLostFocus(*deliverer, [this] { delivererLeft(); });
    handle(m_findDeliverer, &QPushButton::clicked, [this](bool) { pickDeliverer(); });
    handle(m_fromInspection, &QPushButton::clicked, [this](bool) { fromInspection(); });
    handle(serials, &QPushButton::clicked, [this](bool) { openSerials(); });
    // The cell change, the save, the modify and the delete show their unforeseen errors under
    // the caption with the critical icon.
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { cellChanged(row, col); }, ErrorBox::critical());
    commands().showErrorsIn(
        {toolbar::Command::Save, toolbar::Command::Update, toolbar::Command::Delete},
        ErrorBox::critical());
    commands().on(toolbar::Command::Query,
                  [] { shell::WindowRegistry::instance().open(u"frmWInStockQuery"_s, {}); });
}

void frmWInStock::showFoundNote(const QString &number)
{
    // Add marks a new note begun and only Modify takes the mark back: until then, a cancelled or
    // saved addition too, the pick only selects the note's node.
    if (m_newNote) {
        selectDocumentNode(number);
        return;
    }
    // A note the tree does not list (older, or outside the user's data rights) selects
    // nothing and leaves the window as it stands.
    if (!tree().findText(number))
        return;
    tree().setEnabled(true);
    tree().setFocus();
    openDocument(number);
}

QComboBox &frmWInStock::combo(const QString &name) const
{
    return *qobject_cast<QComboBox *>(field(name));
}

StockInKind frmWInStock::kind() const
{
    const int index = combo(KindField).currentIndex();
    return index == 0 ? StockInKind::OwnMade
                      : index == 1 ? StockInKind::Outsourced : StockInKind::Purchased;
}

StockInEntry frmWInStock::entry() const
{
    return {kind(), frame::numericValue(fieldText(NumberField)), m_newNote,
            fieldText(DelivererField), Caption};
}

void frmWInStock::Form_Load()
{
    limitToTables(u"T_WInStockh"_s, core::clsWInStockh::staticType(), u"T_WInStocki"_s,
                  core::clsWInStocki::staticType());
    grid().setColHidden(inCol::Source, false);
    QList<double> numbers;
    QString user = shell::Session::current().userId;
    stockrules::clsBusWInStockh().QueryAllItemINo(numbers, user);
    loadMonthTreeFromList(numbers);
    QList<core::clsSCurrency> currencies;
    if (sysrules::clsBusSCurrency().QueryALL(currencies) == 1)
        for (const core::clsSCurrency &c : std::as_const(currencies))
            combo(u"cboCurrency"_s).addItem(c.CurrencyID);
    QList<core::clsSSendMode> modes;
    sysrules::clsBusSSendMode().QueryALL(modes);
    for (const core::clsSSendMode &m : std::as_const(modes))
        combo(u"cboSendmode"_s).addItem(m.SendMode);
    QList<core::clsCBuyer> buyers;
    if (purchrules::clsBusCBuyer().QueryAll(buyers) == 1)
        for (const core::clsCBuyer &b : std::as_const(buyers))
            combo(u"cboSalerID"_s).addItem(b.BuYerID);
    QList<core::clsBOrderType> types;
    salesrules::clsBusBOrderType().QueryAll(types);
    for (const core::clsBOrderType &t : std::as_const(types))
        combo(u"CboOrderType"_s).addItem(t.OrderType);
    kindChosen();
    TreeviewClick();
}

void frmWInStock::treeClick()
{
    // The click tells its own errors under the program's title, also when another window or a
    // finished step runs it.
    trapped([this] { showChosenNode(); }, ErrorBox());
}

void frmWInStock::showChosenNode()
{
    const QTreeWidgetItem *node = tree().currentItem();
    const bool leaf = node && isDocumentNode(node);
    setMode(WindowMode::Viewing, leaf);
    m_findDeliverer->setEnabled(false);
    m_fromInspection->setEnabled(false);
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    if (!leaf)
        return;
    core::clsWInStockh note;
    note.ItemINo = node->text(0).toDouble();
    if (stockrules::clsBusWInStockh().QueryByID(note) != 1)
        return;
    // The kind first (it lays the grid out), then the deliverer (which empties the grid),
    // then the lines. A note of no known kind shows its number and date only.
    if (note.InIType < 1 || note.InIType > 3) {
        header().show([&](const QString &property) {
            return property == u"ItemINo"_s || property == u"ItemIDate"_s
                       ? qe::getProperty(note, property)
                       : QVariant();
        });
        return say(u"入库来由出错！"_s);
    }
    combo(KindField).setCurrentIndex(note.InIType - 1);
    header().show(note);
    QList<core::clsWInStocki> stored;
    QString number = digits(note.ItemINo);
    stockrules::clsBusWInStocki().QueryAll(stored, number);
    showLines(stored);
    // The stored numbers show as numbers, 0 too; only a purchase line's order of 0 is blank.
    const auto shown = [](double n) { return QString::number(n, 'f', 0); };
    for (int row = 1; row <= stored.size(); ++row) {
        const core::clsWInStocki &l = stored[row - 1];
        const double source = sourceOf(l, kind());
        grid().setText(row, inCol::Source,
                       kind() == StockInKind::Purchased ? numberText(source) : shown(source));
        grid().setText(row, inCol::Batch, shown(l.ProdNo));
        grid().setText(row, inCol::Place, placeName(l.PlaceID));
        grid().setText(row, inCol::Inspection, shown(l.Chkitemino));
        grid().setText(row, inCol::Statement, shown(l.Accno));
    }
}

void frmWInStock::kindChosen()
{
    const int index = std::max(0, combo(KindField).currentIndex() < 0 ? 2
                                                                      : combo(KindField).currentIndex());
    setFieldText(NameField, {});
    setFieldText(DelivererField, {});
    grid().setMaxRows(0);
    fieldLabel(DelivererField)->setText(KindTexts[index].deliverer);
    grid().setText(0, inCol::Source, KindTexts[index].source);
    grid().setColHidden(inCol::Batch, kind() == StockInKind::Purchased);
    // The item is typed on purchase lines only; the other kinds take it from the batch.
    grid().setColumnLocked(inCol::Item, kind() != StockInKind::Purchased);
}

void frmWInStock::delivererChanged()
{
    grid().setMaxRows(0);
    lookUpDeliverer();
}

void frmWInStock::lookUpDeliverer()
{
    // The deliverer's label names its kind: a change of kind empties the number while the
    // label still names the kind before, so that emptying clears what that kind had filled.
    const QString number = fieldText(DelivererField);
    const QString deliverer = fieldLabel(DelivererField)->text();
    if (deliverer == KindTexts[0].deliverer) {
        core::clsSDepartment department;
        department.DepartmentID = number;
        setFieldText(NameField, sysrules::clsBusSDepartment().QueryByID(department) == 1
                                    ? department.DepartmentName
                                    : QString());
    } else {
        core::clsCProvider supplier;
        supplier.ProviderNo = number;
        const bool found = purchrules::clsBusCProvider().QueryProviderNoRecord(supplier) == 1 &&
                           supplier.Sort == (deliverer == KindTexts[1].deliverer ? 2 : 1);
        if (!found)
            supplier = core::clsCProvider();
        setFieldText(NameField, supplier.F_Name);
        setFieldText(u"txtAttn"_s, supplier.Linkman_1st);
        combo(u"cboSalerID"_s)
            .setCurrentIndex(frame::FindListIndex(combo(u"cboSalerID"_s), supplier.BuYerID));
        combo(u"cboCurrency"_s)
            .setCurrentIndex(frame::FindListIndex(combo(u"cboCurrency"_s), supplier.CurrencyID));
        combo(u"cboDeliveraddr"_s).setEditText(supplier.GoodsAddr1);
    }
    if (number.isEmpty())
        setFieldText(NameField, {});
}

void frmWInStock::delivererLeft()
{
    if (windowMode() == WindowMode::Viewing)
        return;
    lookUpDeliverer();
    if (!fieldText(DelivererField).isEmpty() && fieldText(NameField).isEmpty()) {
        setFieldText(DelivererField, {});
        say(u"厂商编码或部门编码错误，请重新输入"_s);
    }
}

void frmWInStock::pickDeliverer()
{
    // With no stock-in type chosen there is no one to find.
    if (combo(KindField).currentIndex() < 0)
        return;
    auto &box = *qobject_cast<QLineEdit *>(field(DelivererField));
    if (kind() == StockInKind::OwnMade) {
        // The department list, modeless: its double-click writes the department and its name
        // here.
        auto *name = qobject_cast<QLineEdit *>(field(NameField));
        shell::WindowRegistry::instance().open<frmWInStockQueryNo>(
            u"frmWInStockQueryNo"_s,
            [&box, name](frmWInStockQueryNo &finder) { finder.listFor(1, box, name); });
        return;
    }
    frame::pickSupplier(*this, box, kind() == StockInKind::Outsourced ? u"2"_s : u"1"_s);
}

void frmWInStock::AddClick()
{
    setMode(WindowMode::Adding);
    shell::ClearForm(*this);
    combo(KindField).setCurrentIndex(-1);
    for (const QString &list : {u"cboSendmode"_s, u"CboOrderType"_s, u"cboCurrency"_s,
                                u"cboSalerID"_s})
        combo(list).setCurrentIndex(-1);
    grid().setMaxRows(0);
    const qe::OleDate day = shell::GetServerDate();
    stockrules::clsBusWInStockh notes;
    qe::OleDate asked = day;
    double number = 0;
    if (const qint16 dated = notes.QueryDate(asked); dated == 0)
        number = day.toDate().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1;
    else if (double highest = 0; dated == 1 && notes.QueryMaxItemINo(asked, highest) == 1)
        number = highest + 1;
    setFieldText(NumberField, digits(number));
    setFieldText(u"txtItemIDate"_s, day.toText());
    m_findDeliverer->setEnabled(true);
    m_fromInspection->setEnabled(true);
    m_newNote = true;
    m_captured.clear();
}

void frmWInStock::UpdateClick()
{
    const double number = frame::numericValue(fieldText(NumberField));
    // A look-up the database fails counts as nothing booked against the note: the modify goes
    // on.
    if (serialsBooked(number, false))
        return;
    if (refusedForReturns(true))
        return;
    setMode(WindowMode::Modifying);
    m_newNote = false;
    m_fromInspection->setEnabled(true);
    // Kind and delivering party stay fixed; locked, not disabled, so the next Add unlocks them
    // with the rest of the form.
    shell::SetFieldLocked(*field(KindField), true);
    shell::SetFieldLocked(*field(DelivererField), true);
    lockSourceCells(true);
    // Each line's place cell offers the places, for when a save has unlocked it again.
    for (int row = 1; row <= grid().maxRows(); ++row)
        placeListFor(row);
    grid().setActiveCell(1, 1);
    grid().setFocus();
}

void frmWInStock::lockSourceCells(bool locked)
{
    // What a stored line was received against, and where it lies, stays while it is modified.
    for (int row = 1; row <= grid().maxRows(); ++row)
        for (int col : {int(inCol::Source), int(inCol::Batch), int(inCol::Item), int(inCol::Place)})
            grid().setCellLocked(row, col, locked ? std::optional(true) : std::nullopt);
}

void frmWInStock::addLine()
{
    if (combo(KindField).currentIndex() < 0) {
        say(u"入库来由不允许为空，请先选择入库来由！"_s);
        field(KindField)->setFocus();
        return;
    }
    if (fieldText(NameField).trimmed().isEmpty() || fieldText(DelivererField).trimmed().isEmpty()) {
        say(u"输入的编号有错或者为空，请先选择！"_s);
        field(DelivererField)->setFocus();
        return;
    }
    DocumentWindow::addLine();
    placeListFor(grid().maxRows());
    grid().setActiveCell(grid().maxRows(), inCol::Source);
}

void frmWInStock::placeListFor(int row)
{
    QList<core::clsWPlace> places;
    stockrules::clsBusWPlace().QueryAll(places);
    QStringList names;
    for (const core::clsWPlace &p : std::as_const(places))
        names.append(p.PlaceName);
    // A place is picked from the list, never typed.
    grid().setCellList(row, inCol::Place, names);
}

void frmWInStock::cellChanged(int row, int col)
{
    if (col == inCol::Source)
        sourceTyped(row);
    else if (col == inCol::Batch && kind() != StockInKind::Purchased)
        batchTyped(row);
    else if (col == inCol::Item && kind() == StockInKind::Purchased)
        itemTyped(row);
    // The whole validation follows a change in the tenth column shown: the place of self-made
    // and outsourced notes, the inspection note of purchase notes.
    else if (col == (kind() == StockInKind::Purchased ? inCol::Inspection : inCol::Place))
        checkStockInLines(grid(), entry());
}

void frmWInStock::sourceTyped(int row)
{
    qe::widgets::Grid &g = grid();
    // A notice number must be a number as a whole; the order numbers are read as far as
    // they go.
    const QString source = g.text(row, inCol::Source);
    switch (kind()) {
    case StockInKind::OwnMade: {
        core::clsMMakePlanh notice;
        notice.WoNo = frame::strictValue(source);
        if (prodrules::clsBusMMakePlanh().QueryByID(notice) != 1 || notice.PrdType == 3) {
            say(u"生产单号不存在或是拆卸制令,拆卸制令请到生产管理->退料单做材料入库"_s);
            for (int col = inCol::Source; col <= inCol::Type; ++col)
                g.setText(row, col, {});
            return;
        }
        g.setText(row, inCol::Batch, qe::numberText(notice.ProdNo));
        if (g.text(row, inCol::Item).trimmed().isEmpty())
            batchTyped(row);
        return;
    }
    case StockInKind::Outsourced: {
        g.setCellList(row, inCol::Batch, {}, true);
        core::clsBOutMakeh order;
        order.OrderOutNo = frame::numericValue(source);
        if (salesrules::clsBusBOutMakeh().QueryChkItem(order) != 1) {
            say(u"外发单号不存在,请检查"_s);
            return;
        }
        if (order.ProviderNo != fieldText(DelivererField)) {
            say(u"该单据厂商跟表头厂商不一致，请检查"_s);
            return;
        }
        core::clsBOutMakei key;
        QList<core::clsBOutMakei> orderLines;
        salesrules::clsBusBOutMakei().QueryBOutMakei(key, order.OrderOutNo, orderLines);
        QStringList batches;
        for (const core::clsBOutMakei &l : std::as_const(orderLines))
            if (l.Status == 0)
                batches.append(qe::numberText(l.ProdNo));
        g.setCellList(row, inCol::Batch, batches, true);
        return;
    }
    case StockInKind::Purchased: {
        core::clsCPurh order;
        order.PurNo = frame::numericValue(source);
        QList<core::clsCPuri> orderLines;
        purchrules::clsBusCPuri().QueryByPurNo(orderLines, order);
        QStringList items;
        for (const core::clsCPuri &l : std::as_const(orderLines))
            if (l.Status == 2)
                items.append(l.ItemNo);
        // Once the order is known its item is picked from the items still open on it.
        g.setCellList(row, inCol::Item, items);
        return;
    }
    }
}

void frmWInStock::batchTyped(int row)
{
    qe::widgets::Grid &g = grid();
    core::clsPOrder order;
    order.ProdNo = frame::strictValue(g.text(row, inCol::Batch));
    const bool found = planrules::clsBusPOrder().QueryItem(order) == 1;
    if (found) {
        g.setText(row, inCol::Item, order.ItemNo);
        if (kind() == StockInKind::OwnMade && g.text(row, inCol::Source).isEmpty()) {
            g.setText(row, inCol::Source, qe::numberText(order.WoNo));
            sourceTyped(row);
        }
    }
    // A self-made line takes the item that stands in the row now (a missing notice has just
    // emptied it); an outsourced one the batch's own item, none when the batch is unknown.
    const std::optional<core::clsEItem> item = engapp::findItem(
        kind() == StockInKind::OwnMade ? g.text(row, inCol::Item)
                                       : (found ? order.ItemNo : QString()));
    if (!item)
        return;
    g.setText(row, inCol::Type, item->F_Type);
    engapp::showItem(g, row, inCol::Name, *item);
    if (kind() == StockInKind::OwnMade) {
        g.setText(row, inCol::Qty, qe::numberText(found ? order.ProdQty - order.InQty : 0));
    } else {
        core::clsBOutMakei line;
        line.OrderOutNo = frame::numericValue(g.text(row, inCol::Source));
        line.ProdNo = order.ProdNo;
        if (salesrules::clsBusBOutMakei().ChkProdNobyOrderOutNo(line) == 1) {
            g.setText(row, inCol::Qty, qe::numberText(line.OrdoutQty - line.InQty));
            g.setText(row, inCol::Spare, qe::numberText(line.BkQty));
        }
    }
    showDefaultPlace(row, item->PlaceID);
}

void frmWInStock::itemTyped(int row)
{
    qe::widgets::Grid &g = grid();
    const auto refuse = [&](const QString &message) {
        for (int col = inCol::Item; col <= inCol::Unit; ++col)
            g.setText(row, col, {});
        say(message);
    };
    const std::optional<core::clsEItem> item = engapp::findItem(g.text(row, inCol::Item));
    if (!item)
        return refuse(u"该物料不存在，请检查"_s);
    core::clsCPuri line;
    line.PurNo = frame::numericValue(g.text(row, inCol::Source));
    line.ItemNo = item->ItemNo;
    // An item on closed lines of the order only (3) is taken with nothing left to receive.
    if (const qint16 onOrder = purchrules::clsBusCPuri().QueryItemNo(line);
        onOrder != 1 && onOrder != 3)
        return refuse(u"没有采购该物料，请检查"_s);
    g.setText(row, inCol::Type, item->F_Type);
    engapp::showItem(g, row, inCol::Name, *item);
    g.setText(row, inCol::Qty, qe::numberText(line.PurQty - line.SendQty));
    g.setText(row, inCol::Spare, qe::numberText(line.BkQty));
    showDefaultPlace(row, item->PlaceID);
}

void frmWInStock::showDefaultPlace(int row, const QString &placeId)
{
    if (const QString name = placeName(placeId); !name.isEmpty())
        grid().setText(row, inCol::Place, name);
}

bool frmWInStock::checkHeader()
{
    const auto refuse = [this](const QString &message, const QString &focus) {
        say(message);
        field(focus)->setFocus();
        return false;
    };
    if (combo(KindField).currentIndex() < 0)
        return refuse(u"入库来由不允许为空，请选择入库来由！"_s, KindField);
    if (frame::numericValue(fieldText(u"txtgreight"_s)) != 0 &&
        combo(u"cboCurrency"_s).currentText().isEmpty())
        return refuse(u"币别不能为空，请输入"_s, u"cboCurrency"_s);
    if (fieldText(NameField).isEmpty())
        return refuse(u"编号不能为空"_s, DelivererField);
    return true;
}

bool frmWInStock::hasDuplicateRows()
{
    const int second = kind() == StockInKind::Purchased ? int(inCol::Item) : int(inCol::Batch);
    const QString message = kind() == StockInKind::Purchased
                                ? u"采购单号 + 产品编号 不能重复，请重新输入！"_s
                                : u"单据编号 + 产品编号 不能重复，请重新输入！"_s;
    const auto key = [&](int row) {
        return (grid().text(row, inCol::Source) + grid().text(row, second)).toUpper();
    };
    for (int r = 1; r <= grid().maxRows(); ++r)
        for (int i = 1; i <= grid().maxRows(); ++i)
            if (i != r && key(i) == key(r)) {
                say(message);
                grid().setText(i, second, {});
                return true;
            }
    return false;
}

bool frmWInStock::serialsMatchLines()
{
    QList<suite::clsOibt> required;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const std::optional<core::clsEItem> item =
            engapp::findItem(grid().text(row, inCol::Item).trimmed());
        if (!item || item->ItemBtch == 0)
            continue;
        suite::clsOibt r;
        r.BaseLinNum = qint16(row);
        r.BaseNum = fieldText(NumberField).trimmed();
        r.ItemCode = item->ItemNo;
        r.Quantity = frame::numericValue(grid().text(row, inCol::Qty)) +
                     frame::numericValue(grid().text(row, inCol::Spare));
        r.WhsName = grid().text(row, inCol::Place).trimmed();
        required.append(r);
    }
    const auto matches = [](const suite::clsOibt &captured, const suite::clsOibt &r) {
        return captured.BaseNum == r.BaseNum && captured.BaseLinNum == r.BaseLinNum &&
               captured.ItemCode.compare(r.ItemCode, Qt::CaseInsensitive) == 0 &&
               captured.WhsName.compare(r.WhsName, Qt::CaseInsensitive) == 0;
    };
    // Rows captured for a line that is gone or changed are dropped.
    m_captured.removeIf([&](const suite::clsOibt &c) {
        return std::none_of(required.begin(), required.end(),
                            [&](const suite::clsOibt &r) { return matches(c, r); });
    });
    for (const suite::clsOibt &r : std::as_const(required)) {
        double sum = 0;
        for (const suite::clsOibt &c : std::as_const(m_captured))
            if (matches(c, r))
                sum += c.Quantity;
        if (sum != r.Quantity) {
            say(u"有序列号批次物料,选择数量与需求不符，请核对"_s);
            return false;
        }
    }
    return true;
}

bool frmWInStock::numberNote(core::clsWInStockh &note)
{
    header().read(note);
    note.ItemINo = frame::numericValue(fieldText(NumberField));
    if (m_newNote) {
        if (const std::optional<double> next = nextNumber(); next && *next != note.ItemINo) {
            note.ItemINo = *next;
            renumbered(note.ItemINo);
        }
    }
    note.InIType = qint16(kind());
    note.Tabler = shell::Session::current().userId;
    note.TableDate = shell::GetServerTime();
    note.F_Currency = combo(u"cboCurrency"_s).currentText();
    note.BuYerID = combo(u"cboSalerID"_s).currentText();
    note.DeliverAddr = combo(u"cboDeliveraddr"_s).currentText();
    note.Greight = frame::numericValue(fieldText(u"txtgreight"_s));
    return true;
}

std::optional<double> frmWInStock::nextNumber()
{
    qe::OleDate day = shell::GetServerDate();
    double highest = 0;
    if (stockrules::clsBusWInStockh().QueryMaxItemINo(day, highest) == 1)
        return highest + 1;
    return std::nullopt;
}

void frmWInStock::renumbered(double number)
{
    setFieldText(NumberField, digits(number));
    qe::ui::msgBox(u"该入库单号已被占用，系统将自动修改，请留意"_s, qe::ui::Buttons::Ok,
                   qe::ui::Icon::Information, Caption);
}

void frmWInStock::SaveClick()
{
    // Before any check, and not undone when one refuses.
    lockSourceCells(false);
    m_findDeliverer->setEnabled(false);
    if (!checkHeader() || hasDuplicateRows() || !serialsMatchLines())
        return;
    core::clsWInStockh note;
    numberNote(note);
    StockInEntry e = entry();
    e.noteNo = note.ItemINo;
    std::optional<QList<core::clsWInStocki>> checked = checkStockInLines(grid(), e);
    if (!checked)
        return;
    // A number another workstation stored since it was settled: the note is saved again under
    // the day's next number, the day's first when no note is numbered today.
    const auto next = [] { return shell::GetTodayNextNo(u"t_winstockh"_s, u"F_ItemINo"_s); };
    const auto write = [&] { return writeNote(note, *checked); };
    const qint16 saved = m_newNote ? frame::saveRenumbering(note.ItemINo, next,
                                                            [this](double n) { renumbered(n); },
                                                            write)
                                   : write();
    if (refusedMeanwhile(saved) || saved != 1)
        return;
    showSaved(note.ItemINo, m_mode == WindowMode::Adding);
}

qint16 frmWInStock::writeNote(core::clsWInStockh &note, QList<core::clsWInStocki> &lines)
{
    const bool adding = m_mode == WindowMode::Adding;
    const StockInKind k = kind();
    // The header, the lines with every posting they make, the payables, the freight, the
    // serials and the stock cost are stored together or not at all.
    QString refused;
    const qint16 written = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        stockrules::clsBusWInStockh headers;
        stockstore::StockInPosting posting;
        if (m_newNote) {
            if (const qint16 added = headers.AddRecord(note); added != 1)
                return added == 2 ? frame::NumberTakenMeanwhile : qint16(0);
        } else {
            // A note no longer stored gets none of its lines back.
            if (const qint16 updated = headers.UpdateRecord(note); updated != 1)
                return updated == 2 ? DeletedMeanwhile : qint16(0);
            QList<core::clsWInStocki> stored;
            QString number = digits(note.ItemINo);
            stockrules::clsBusWInStocki().QueryAll(stored, number);
            for (const core::clsWInStocki &line : std::as_const(stored))
                posting.reverseLine(k, line);
            // Goods given back against the note meanwhile keep it as it stands.
            if (refusedForReturns(true, true))
                return 0;
        }
        double accNo = 0;
        for (core::clsWInStocki &line : lines) {
            line.ItemINo = note.ItemINo;
            // A line beyond what its order or batch takes now refuses the whole note.
            refused = posting.overReceipt(k, line);
            if (!refused.isEmpty())
                return 0;
            posting.postLine(k, line);
        }
        for (const core::clsWInStocki &line : std::as_const(lines))
            if (const double filed = posting.fileLine(k, note, line); filed != 0)
                accNo = filed;
        // The freight is replaced where it stands, under its line number, and leaves any other
        // statement; a note that files nothing any more takes it away.
        if (accNo != 0)
            posting.fileFreight(accNo, note);
        else if (!m_newNote)
            posting.dropFreight(note.ItemINo);
        if (adding) {
            if (!m_captured.isEmpty()) {
                for (suite::clsOibt &c : m_captured)
                    c.BaseNum = digits(note.ItemINo);
                if (suiterules::clsBusOibt().SaVaData(m_captured) != 1)
                    return 0;
            }
            if (!maintainCost(lines, note.ItemINo))
                return 0;
        }
        return 1;
    });
    if (!refused.isEmpty())
        qe::ui::msgBox(refused, qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                       k == StockInKind::OwnMade ? Caption : qe::ui::appTitle());
    return written;
}

bool frmWInStock::maintainCost(const QList<core::clsWInStocki> &lines, double noteNo)
{
    suiterules::clsBusMrv1 costs;
    const QString base = costs.BaseCurrency();
    if (base.isEmpty()) {
        say(u"没有设置本位币，成本维护失败，请检查"_s);
        return true;
    }
    stockstore::StockInPosting posting;
    for (const core::clsWInStocki &line : lines) {
        suite::clsMrv1 carrier;
        carrier.ItemNo = line.ItemNo;
        carrier.PlaceId = line.PlaceID;
        carrier.StockQty = line.InQty + line.BkQty;
        carrier.Price = kind() == StockInKind::Purchased ? posting.purchaseCost(line.PurNo, line.ItemNo)
                                                         : posting.materialCost(line.ItemNo);
        carrier.CurrencyID = base;
        // A place kept in another currency keeps its price after the clash is told (0); the
        // line still records its own cost. Only a database error (2) ends the save.
        if (costs.SetStockPrice(carrier) == 2)
            return false;
        costs.UpdateLineCost(suitestore::CostedLines::StockIn, noteNo, line.No, carrier.Price,
                             base);
    }
    return true;
}

void frmWInStock::showSaved(double noteNo, bool added)
{
    if (added) {
        // The new note goes under its month, which is made when the tree has none.
        const QString number = digits(noteNo);
        const QString month = u"%1年%2月入库单"_s.arg(number.left(4), number.mid(4, 2));
        QTreeWidgetItem *monthNode = tree().findText(month);
        if (!monthNode)
            monthNode = tree().addNode(tree().node(1), month);
        tree().node(1)->setText(0, u"最近12个月的入库单"_s);
        // A number listed already (a note another workstation deleted, whose number this one
        // took again) keeps its one node. The new node is brought into view; the node selected
        // before Add stays selected and is the one shown.
        QTreeWidgetItem *node = tree().findText(number);
        if (!node)
            node = tree().addNode(monthNode, number);
        tree().scrollToItem(node);
    }
    tree().setEnabled(true);
    tree().setFocus();
    TreeviewClick();
}

void frmWInStock::NullClick()
{
    tree().setEnabled(true);
    tree().setFocus();
    TreeviewClick();
}

bool frmWInStock::serialsBooked(double noteNo, bool unread)
{
    std::optional<bool> booked;
    trapped(
        [&] {
            booked = qe::db::Connection::ofThread()
                         .exec({u"select 1 from t_ibt1 where F_BaseEntry = ? and F_BaseNum = ? "
                                "limit 1"_s,
                                {u"frmWInStock"_s, digits(noteNo)}})
                         .next();
        },
        ErrorBox());
    if (!booked)
        return unread;
    if (*booked)
        say(u"有维护批次或序列号，不允许修改"_s);
    return *booked;
}

// Goods a later return already took back are not received again or taken away: a purchased
// note whose orders have return lines is neither modified nor deleted, and an outsourced note
// whose source has a product return is not modified.
// Inside a change's transaction (current true) the returns are read locking, once the change
// has locked the order lines: a return committed meanwhile counts, and none can come until the
// change ends.
bool frmWInStock::refusedForReturns(bool modifying, bool current,
                                    const QList<core::clsWInStocki> *stored)
{
    const StockInKind k = kind();
    const QString lock = current ? u" lock in share mode"_s : QString();
    // A product return is looked for by the source as its cell reads, trimmed, 0 or blank too.
    const auto productReturned = [&](const QString &source) {
        const auto look = [&] {
            return qe::db::Connection::ofThread()
                .exec({u"select 1 from t_witemchkouti where F_OrderOutNo = ? limit 1"_s + lock,
                       {source}})
                .next();
        };
        if (current)
            return look();
        // Before a modify, a look the database fails is told under the program's title and
        // counts as no return.
        bool found = false;
        trapped([&] { found = look(); }, ErrorBox());
        return found;
    };
    const int count = stored ? int(stored->size()) : grid().maxRows();
    for (int row = 1; row <= count; ++row) {
        const double source = stored ? sourceOf(stored->at(row - 1), k)
                                     : frame::numericValue(grid().text(row, inCol::Source));
        if (k == StockInKind::Purchased &&
            (current ? stockrules::clsBusWPurOuti().returnedAgainstNow(source)
                     : stockrules::clsBusWPurOuti().QueryByPurNo(source) > 0)) {
            qe::ui::msgBox(u"已经产生采购退料的入库单禁止修改或删除！"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Information, Caption);
            return true;
        }
        if (!modifying || k != StockInKind::Outsourced)
            continue;
        // Before a modify the cursor goes to the row's source cell, so a refusing row is the
        // one it stands on.
        if (!stored && !current)
            grid().setActiveCell(row, inCol::Source);
        if (productReturned(stored ? QString::number(source, 'f', 0)
                                   : grid().text(row, inCol::Source).trimmed())) {
            say(u"已经产生成品退货的入库单禁止修改或删除"_s);
            return true;
        }
    }
    return false;
}

void frmWInStock::DeleteClick()
{
    const double number = frame::numericValue(fieldText(NumberField));
    // A note serials may point to is not deleted: a look-up the database fails stops the delete.
    if (serialsBooked(number, true))
        return;
    if (refusedForReturns(false))
        return;
    if (qe::ui::msgBox(u"您确实要删除入库单%1吗？(明细将同时删除)"_s.arg(fieldText(NumberField)),
                       qe::ui::Buttons::YesNo, qe::ui::Icon::Question,
                       Caption) != qe::ui::Answer::Yes)
        return;
    // Every stored line is taken back with its postings, and the header goes, or nothing does;
    // an error no data operation told shows as the Delete's own, under the caption with the
    // critical icon.
    const qint16 deleted = qe::db::atomically(trapIn(ErrorBox::critical()), 0, [&]() -> qint16 {
        // The note is held first: its lines are then read as a change another workstation
        // made of it meanwhile left them, and taken back by the kind stored with them. A
        // header gone meanwhile is told by the first line taken back.
        core::clsWInStockh note;
        note.ItemINo = number;
        const bool held = shell::NumberStoredNow(u"T_WInStockh"_s, u"F_ItemINo"_s, number) &&
                          stockrules::clsBusWInStockh().QueryByID(note) == 1;
        const StockInKind stored = !held               ? kind()
                                   : note.InIType == 1 ? StockInKind::OwnMade
                                   : note.InIType == 2 ? StockInKind::Outsourced
                                                       : StockInKind::Purchased;
        QList<core::clsWInStocki> lines;
        QString text = digits(number);
        stockrules::clsBusWInStocki().QueryAll(lines, text);
        stockstore::StockInPosting posting;
        for (const core::clsWInStocki &line : std::as_const(lines))
            posting.reverseLine(stored, line);
        // Goods given back meanwhile against an order the stored lines name keep the note.
        if (refusedForReturns(false, true, &lines))
            return 0;
        posting.dropFreight(number);
        return stockrules::clsBusWInStockh().DeleteRecord(note) == 1 ? 1 : 0;
    });
    if (deleted != 1)
        return;
    // The note's node goes (its month stays, also when empty); the tree then chooses the node
    // shown instead: the next note of the month, else the one before it, else the month.
    if (QTreeWidgetItem *node = selectDocumentNode(digits(number)))
        tree().removeNode(node);
    tree().setFocus();
    TreeviewClick();
}

QString frmWInStock::shownDocumentNumber() const
{
    // The number the note box shows in every mode: the stored note's while it is shown or
    // modified, the proposed one while a note is being added.
    return fieldText(NumberField);
}

void frmWInStock::fromInspection()
{
    if (combo(KindField).currentText().isEmpty()) {
        say(u"请选择入库来由"_s);
        return;
    }
    if (fieldText(DelivererField).isEmpty()) {
        say(u"你没有输入厂商编号或部门编码"_s);
        return;
    }
    shell::WindowRegistry::instance().open<frmFromQItem>(
        u"frmFromQItem"_s,
        [this](frmFromQItem &picker) { picker.forNote(*this, kind(), fieldText(DelivererField)); },
        [this](frmFromQItem &picker) {
            shell::WindowRegistry::showInFront(picker);
            // The note stands aside while the picker is over it, and comes back as the picker
            // closes, whether its lines were taken or not.
            if (picker.isVisible())
                frame::hideCallerWhileOpen(*this, picker);
        });
}

void frmWInStock::takeInspectedLines(const QList<InspectedLine> &inspected)
{
    grid().setMaxRows(0);
    for (const InspectedLine &line : inspected) {
        const int row = grid().maxRows() + 1;
        grid().setMaxRows(row);
        grid().setText(row, inCol::Source, QString::number(line.source, 'f', 0));
        if (kind() != StockInKind::Purchased)
            grid().setText(row, inCol::Batch, QString::number(line.batch, 'f', 0));
        grid().setText(row, inCol::Item, line.itemNo);
        grid().setText(row, inCol::Type, line.itemType);
        placeListFor(row);
        if (const std::optional<core::clsEItem> item = engapp::findItem(line.itemNo)) {
            engapp::showItem(grid(), row, inCol::Name, *item);
            showDefaultPlace(row, item->PlaceID);
        }
        grid().setText(row, inCol::Qty, qe::numberText(line.goodQty));
        grid().setText(row, inCol::Inspection, QString::number(line.inspection, 'f', 0));
    }
}

bool frmWInStock::serialLinesComplete()
{
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const double quantity = frame::numericValue(grid().text(row, inCol::Qty)) +
                                frame::numericValue(grid().text(row, inCol::Spare));
        if (grid().text(row, inCol::Item).trimmed().isEmpty())
            return say(u"第%1行物料不存在，请检查"_s.arg(row)), false;
        if (quantity <= 0)
            return say(u"第%1行数量不正确，请检查"_s.arg(row)), false;
        if (grid().text(row, inCol::Place).trimmed().isEmpty())
            return say(u"第%1行仓库不存在，请检查"_s.arg(row)), false;
    }
    return true;
}

bool frmWInStock::FillBatchRequirements(QList<suite::clsOibt> &requirements)
{
    requirements.clear();
    if (!serialLinesComplete())
        return false;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const QString itemNo = grid().text(row, inCol::Item).trimmed();
        const std::optional<core::clsEItem> item = engapp::findItem(itemNo);
        if (!item)
            return say(u"物料%1不存在，请检查"_s.arg(itemNo)), false;
        if (item->ItemBtch == 0)
            continue;
        core::clsWPlace place;
        place.PlaceName = grid().text(row, inCol::Place).trimmed();
        if (stockrules::clsBusWPlace().GetPlaceIDByPlaceName(place) != 1)
            return say(u"仓库%1不存在，请检查"_s.arg(place.PlaceName)), false;
        suite::clsOibt r;
        r.BaseLinNum = qint16(row);
        r.BaseNum = fieldText(NumberField).trimmed();
        r.ItemCode = item->ItemNo;
        r.ItemName = item->ItemName;
        r.WhsCode = place.PlaceID;
        r.WhsName = place.PlaceName;
        r.Quantity = frame::numericValue(grid().text(row, inCol::Qty)) +
                     frame::numericValue(grid().text(row, inCol::Spare));
        r.Remark = grid().text(row, inCol::Remark);
        r.Status = item->ItemBtch;
        requirements.append(r);
    }
    return true;
}

void frmWInStock::openSerials()
{
    // The note date goes into every serial taken in: a text that is no date stops the button
    // before the lines are looked at.
    const qe::OleDate noteDate = pickDate(fieldText(u"txtItemIDate"_s));
    const bool adding = m_mode == WindowMode::Adding;
    QList<suite::clsOibt> requirements;
    if (adding) {
        if (!FillBatchRequirements(requirements))
            return;
    } else {
        // A stored note shows what was captured for each of its lines, once they are whole.
        if (!serialLinesComplete())
            return;
        m_stored.clear();
        qe::db::Cursor q = qe::db::Connection::ofThread().exec(
            {u"select * from t_ibt1 where F_BaseEntry = ? and F_BaseNum = ? "
             "order by F_BaseLinNum, F_SysSerial"_s,
             {u"frmWInStock"_s, fieldText(NumberField).trimmed()}});
        while (q.next()) {
            suite::clsOibt r;
            qe::db::Row(q).fill(r);
            m_stored.append(r);
            if (!requirements.isEmpty() && requirements.last().BaseLinNum == r.BaseLinNum)
                continue;
            r.Quantity = frame::numericValue(grid().text(r.BaseLinNum, inCol::Qty)) +
                         frame::numericValue(grid().text(r.BaseLinNum, inCol::Spare));
            // The requirement shows the remark of the note's line, not the captured row's.
            r.Remark = grid().text(r.BaseLinNum, inCol::Remark);
            r.Status = r.IntrSerial.isEmpty() ? 2 : 1;
            requirements.append(r);
        }
    }
    if (requirements.isEmpty())
        return;
    FrmABatchInput::openFor(*this,
                            {fieldText(DelivererField).trimmed(), fieldText(NameField).trimmed(),
                             noteDate, Caption, u"frmWInStock"_s, adding},
                            adding ? m_captured : m_stored, requirements);
}

} // namespace stockapp
