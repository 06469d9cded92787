#include "frmBOutMake.h"

#include "SalesDocumentWindow.h"
#include "SalesLists.h"
#include "app/common/frmGetcurrencyAndPrice.h"
#include "app/frame/Bindings.h"
#include "app/frame/CalendarButton.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "app/shell/WindowRegistry.h"
#include "frmQueryBCust.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPMrp.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/planning/clsBusPOrderChk.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/sales/OutsourcingOrders.h"
#include "rules/sales/clsBusBCStudy.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSPackage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <cmath>

namespace salesapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::HeaderField;
using frame::WindowMode;
using qe::widgets::GridCellType;
using toolbar::Command;

namespace {

// The line grid's columns.
enum Col {
    Batch = 1,
    Item,
    Name,
    Desc,
    Unit,
    Cust,
    CustOrder,
    Currency,
    Price,
    PriceButton,
    Qty,
    Deliver,
    Supplied,
    InQty,
    InDate,
    Status,
    Remark,
    Spare,
    SupplierItem,
    Discount,
    Rate,
    TaxSort,
    Tax,
    Step,
    Material,
    MaterialName,
    MaterialDesc,
    FcTotal,
    LcTotal
};

const QString NumberField = u"txtOrderoutNo"_s;
const QString DateField = u"txtOrderoutDate"_s;
const QString ProcessorField = u"txtProviderNo"_s;
const QString Other = u"其他资料"_s;
const QString Outsourced = u"外发加工"_s;
const QString CounterTable = u"t_boutmakeh"_s;
// A new order's number taken again is told so.
const QString Renumbered = u"生成的外发单号已存在，系统自动处理外发单号为"_s;
const QString NoOrders = u"无外发加工单记录"_s;
// A line's quantity beyond what its batch still has open for outsourcing, at the cell and at the
// save.
const QString BeyondOpen = u"该订单批号的外发加工数量大于实际可外发数量,可外发数量为:"_s;

QString digitsOf(double number)
{
    return QString::number(number, 'f', 0);
}

frame::ColumnBinding text(const QString &property, const QString &header, double width = 9)
{
    return column(property, header, width);
}

frame::ColumnBinding shown(const QString &property, const QString &header, double width = 9)
{
    return column(property, header, width).locked();
}

// What the batch gives a line, shown light green.
frame::ColumnBinding fromBatch(const QString &property, const QString &header, double width = 9)
{
    return shown(property, header, width).shaded(QColor(202, 235, 163));
}

frame::DocumentDeclaration outsourcingWindow()
{
    frame::ColumnBinding discount = column(u"DisPerRow"_s, u"折扣"_s, 7).type(GridCellType::Float);
    discount.design.format.minimum = 0;
    discount.design.format.maximum = 100;
    // A promised delivery is a day from 1990 to 2100; a stored empty date shows as the day it
    // is stored as, where the receipt date beside it shows blank.
    frame::ColumnBinding deliver = column(u"DeliverDate"_s, u"预交日期"_s, 14)
                                       .type(GridCellType::Date)
                                       .dates(QDate(1990, 1, 1), QDate(2100, 12, 31))
                                       .emptyDateShown();
    const auto field = [](const QString &name, const QString &label, int row, int col,
                          const QString &property = {}) {
        return frame::textField(name, label, row, col, property);
    };
    // A value a list lacks leaves it without an entry and with an empty text, as if none was
    // chosen: the save stores none and the line button asks for one.
    const auto choice = [&](const QString &name, const QString &label, int row, int col,
                            const QString &property) {
        return field(name, label, row, col, property)
            .as(HeaderField::Kind::Choice)
            .entriesAfterUnderscore()
            .whenUnlisted(frame::Unlisted::Cleared)
            .on(Other);
    };
    // Enter at the end of the last line asks these before it opens the next; only a cell with
    // no text at all is missing, blanks alone are a value.
    const auto atEnd = [](const QString &message) {
        return Check::required(message).when(Check::OnEnterAtEnd).asTyped();
    };
    const frame::SignedRefusals modify{u"已审核或核准的单不能修改！！！"_s,
                                       u"已审核或核准的单不能修改！！！"_s,
                                       u"已审核或核准的单不能修改！！！"_s};
    const frame::SignedRefusals remove{u"已审核或核准的单不能删除！！！"_s,
                                       u"已审核或核准的单不能删除！！！"_s,
                                       u"已审核或核准的单不能删除！！！"_s};
    return {
        .window = {.formName = u"frmBOutMake"_s,
                   .caption = u"销售—外发加工"_s,
                   .logCode = u"Bap008"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .wheelToArrowKeys = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .documentKind = u"外发加工单"_s,
        .heading = u"外发加工单目录           X"_s,
        .rootText = u"最近12个月的外发加工单"_s,
        .monthText = u"%1年%2月外发加工单"_s,
        .linesPage = u"外发加工明细"_s,
        .treeName = u"tvwOutMake"_s,
        .gridName = u"grdOutMakei"_s,
        .toolbarName = u"tbarOutMake"_s,
        .fields =
            {field(NumberField, u"外发单号"_s, 0, 0, u"OrderOutNo"_s).fixed(),
             field(DateField, u"外发日期"_s, 0, 1, u"OrderOutDate"_s).fixed(),
             field(ProcessorField, u"厂商代号"_s, 0, 2, u"ProviderNo"_s),
             field(u"lblProviderName"_s, u"厂商简称"_s, 0, 3, u"ProviderName"_s),
             field(u"txtcorderno"_s, u"厂商单号"_s, 1, 0, u"SOrderNo"_s),
             field(u"CboOrderType"_s, u"订单类型"_s, 1, 1, u"OrderType"_s)
                 .as(HeaderField::Kind::Choice)
                 .entriesAfterUnderscore()
                 .whenUnlisted(frame::Unlisted::Cleared),
             field(u"txtDueDate"_s, u"交货日期"_s, 1, 2),
             field(u"txtTaxDate"_s, u"过帐日期"_s, 1, 3),
             field(u"txtjrnlmemo"_s, u"日记账"_s, 0, 0, u"jrnlMemo"_s)
                 .labelledOnButton(u"cmdjrnl"_s)
                 .on(Other),
             choice(u"cboPurID"_s, u"采购员"_s, 0, 1, u"BuYerID"_s),
             choice(u"cboPackage"_s, u"包装"_s, 0, 2, u"Package"_s),
             field(u"txtAttn"_s, u"联系人"_s, 1, 0, u"Attn"_s).on(Other),
             field(u"txtComments"_s, u"备注"_s, 1, 1, u"Comments"_s).on(Other),
             field(u"txtTotalBefore"_s, u"折扣前总计"_s, 2, 0, u"TotalBefore"_s).on(Other),
             field(u"txtDisCount"_s, u"折扣"_s, 2, 1, u"DisCount"_s).on(Other),
             field(u"txtgreight"_s, u"运费"_s, 2, 2, u"Greight"_s)
                 .labelledOnButton(u"cmdFreight"_s)
                 .on(Other),
             field(u"txtTax"_s, u"税收"_s, 3, 0, u"Tax"_s).on(Other),
             field(u"txtTotal"_s, u"折扣后总计"_s, 3, 1, u"Total"_s).on(Other),
             choice(u"cboCurrency"_s, u"币别"_s, 3, 2, u"F_Currency"_s),
             choice(u"cboDeliverMode"_s, u"送货方式"_s, 4, 0, u"DeliverMode"_s),
             choice(u"cboPayMode"_s, u"付款方式"_s, 4, 1, u"PayMode"_s),
             // The months are typed into a drop-down field of their own.
             field(u"cboPayMonth"_s, u"月"_s, 4, 2)
                 .as(HeaderField::Kind::List)
                 .labelledAfter()
                 .on(Other),
             field(u"txtPayDay"_s, u"天"_s, 5, 2).labelledAfter().on(Other),
             field(u"cboDeliveraddr"_s, u"送货地址"_s, 5, 0, u"DeliverAddr"_s).on(Other)},
        .columns =
            {text(u"ProdNo"_s, u"订单批号"_s, 15).check(atEnd(u"订单批号不能为空，请填写!"_s)),
             text(u"ItemNo"_s, u"产品编号"_s, 12),
             text(u"ItemName"_s, u"产品名称"_s, 12),
             fromBatch({}, u"产品规格"_s, 14),
             fromBatch({}, u"单位"_s, 6),
             fromBatch(u"CustNo"_s, u"客户代号"_s),
             fromBatch(u"COrderNo"_s, u"客户订单号"_s, 11),
             column(u"CurrencyID"_s, u"币别"_s, 6)
                 .type(GridCellType::ComboBox)
                 .check(atEnd(u"币别不能为空，请选择!"_s)),
             text(u"Price"_s, u"加工单价"_s).check(atEnd(u"加工单价不能为空，请填写!"_s)),
             frame::buttonColumn(2),
             text(u"OrdoutQty"_s, u"外发数量"_s).check(atEnd(u"外发加工数量不能为空"_s)),
             deliver,
             column({}, u"提供原材料"_s, 10).tick(),
             shown(u"InQty"_s, u"入库总量"_s),
             shown(u"InDate"_s, u"最近入库日期"_s, 14),
             shown({}, u"状态"_s, 6),
             text(u"Remark"_s, u"备注"_s, 14),
             text(u"BkQty"_s, u"备品"_s, 6),
             text(u"SItemNo"_s, u"厂商料号"_s, 10),
             discount,
             text(u"Rate"_s, u"汇率"_s, 5),
             // The input-tax codes are offered; a code typed beside them is taken too.
             column(u"TaxSort"_s, u"税项"_s, 6).list({}, true),
             text(u"Tax"_s, u"税率"_s, 5),
             text(u"StepCode"_s, u"外发工序"_s),
             text(u"Eitem"_s, u"外发物料编码"_s, 11),
             text(u"Ename"_s, u"外发物料名称"_s, 11),
             shown({}, u"外发物料规格"_s, 11),
             shown(u"FcTotal"_s, u"FC总计"_s),
             shown(u"LcTotal"_s, u"LC总计"_s)},
        .lineButtons = {{u"cmdAddDetaile"_s, u"增加明细(&A)"_s},
                        {.name = u"cmdDeleteItem"_s,
                         .caption = u"删除明细"_s,
                         .action = frame::LineButton::Action::Remove,
                         .onWhileModifying = false},
                        {u"cmdCatchOrdList"_s, u"抓需外发订单号"_s,
                         frame::LineButton::Action::Own}},
        .commands = frame::documentCommands(frame::DocumentCommands::Full),
        .headerEditorKind = 2,
        // Enter moves on only from the number, date and processor, from the terms, and from
        // the names of the tabler, checker and approver.
        .enterMovesOnlyFrom = {NumberField, DateField, ProcessorField, u"cboPayMode"_s,
                               u"cboPayMonth"_s, u"txtPayDay"_s, u"cboDeliverMode"_s,
                               u"cboDeliveraddr"_s, u"txtTabler"_s, u"txtChecker"_s,
                               u"txtApprove"_s},
        .enterAddsLine = true,
        // Also while an order is browsed: the key reaches the grid in every mode.
        .enterAddsLineInAnyMode = true,
        .printWindow = u"FrmQueryBOutMake"_s,
        .printRight = u"Brp013"_s,
        // A stored line is known by its order batch; the line button takes only lines added
        // since the order was shown, and a stored one goes by Delete.
        .lineKey = u"ProdNo"_s,
        .keepsStoredLines = QString(),
        // Signed off on its own buttons beside the names, which say what a click does (审核 or
        // 取消审核, 核准 or 取消核准) and are on only while an order not transferred is browsed.
        .signOff = frame::SignOffDeclaration{
            .controls = frame::SignOffDeclaration::Controls::Buttons,
            .buttons = {.tablerRight = frame::SignOffButtons::TablerRight::Approval,
                        .onlyOnABrowsedDocument = true,
                        .undoCaptions = true,
                        .cancelShowsLast = true},
            .tablerCaption = u"制单"_s,
            .numberField = NumberField,
            .noLinesToCheck = u"无外发单供审核"_s,
            .modify = modify,
            .remove = remove,
            .storedNow = [](double number) -> std::optional<frame::StoredSignOff> {
                core::clsBOutMakeh standing;
                standing.OrderOutNo = number;
                if (salesrules::clsBusBOutMakeh().QueryChkItemForUpdate(standing) != 1)
                    return std::nullopt;
                return frame::StoredSignOff{standing.Checker, standing.Approve,
                                            standing.Flags == 1};
            },
            .writeCheck =
                [](const QString &user, double number) {
                    core::clsBOutMakeh order;
                    order.Checker = user;
                    salesrules::clsBusBOutMakeh().UpdateRecord(order, digitsOf(number), 2);
                },
            .writeApproval =
                [](const QString &user, double number) {
                    core::clsBOutMakeh order;
                    order.Approve = user;
                    salesrules::clsBusBOutMakeh().UpdateRecord(order, digitsOf(number), 3);
                },
            .transfer =
                frame::TransferDeclaration{.caption = u"转入订单需求表"_s,
                                           .name = u"cmdToOrderCHK"_s,
                                           .notSigned = u"必须通过“核准”后才能转入订单需求表！"_s,
                                           .followsApproval = true,
                                           .editingKeepsButton = true,
                                           .needsTabler = false},
            .transferLocks = true,
            .wording = {.approvedBeforeUncheck = u"必须先“取消核准”后才能取消审核"_s,
                        .notChecked = u"必须先“审核”后才能核准！"_s,
                        .onlyChecker = u"必须“本人”才可以取消审核"_s,
                        .onlyApprover = u"必须“本人”才可以取消核准"_s,
                        .onlySignerStops = false,
                        .noLinesToApprove = u"无外发单供核准"_s,
                        .noLinesTurnsOff = true,
                        .noRight = u"你没有权限！"_s,
                        .asks = false,
                        .refusesUnlisted = false}},
                        // The grid as wide as the tab strip, the frame 50 twips below the tree, the sign-off
                        // 100 twips above its bottom.
                        .margins = {.gridNarrower = 0, .frameBelowTree = 50, .rowsBottom = 100},
    };
}

// Rounds to two decimals, a half to the even digit, as the line amounts show.
double money(double value)
{
    return std::nearbyint(value * 100) / 100;
}

double valueOf(const QString &text)
{
    return frame::numericValue(text.trimmed());
}

// The lists an emptied window leaves as they were: only the terms and the delivery mode lose
// their entry.
const QStringList KeptLists = {u"cboCurrency"_s, u"cboPurID"_s, u"cboPackage"_s,
                               u"CboOrderType"_s};
} // namespace

frmBOutMake::frmBOutMake(QWidget *parent) : DocumentWindow(outsourcingWindow(), parent)
{
    // The processor finder's button stands at the end of the processor box; it offers the
    // outsourcing processors only.
    auto *processor = qobject_cast<QLineEdit *>(field(ProcessorField));
    QAction *processorFinder = frmQueryBCust::addButton(*processor);
    servesIn(*processorFinder, {WindowMode::Adding});
    handle(processorFinder, &QAction::triggered, [this, processor](bool) {
        frame::pickSupplier(*this, *processor, u"2"_s);
    });
    // The due date's calendar, offered while an order is added.
    m_calendar = frame::addCalendar(*qobject_cast<QLineEdit *>(field(u"txtDueDate"_s)),
                                    u"cmdDate1"_s, u"mtvDate1"_s);
    m_calendar->setEnabled(false);
    // Emptied when the tree lists no order, the window still shows the last order's entries in
    // these lists; Add empties them itself.
    for (const QString &name : KeptLists)
        shell::KeepChoiceThroughClear(*qobject_cast<QComboBox *>(field(name)));
    handle(processor, &QLineEdit::textChanged, [this](const QString &) { processorChanged(); });
    frame::onLostFocus(*processor, [this] { leaveProcessor(); });
    handle(qobject_cast<QComboBox *>(field(u"cboCurrency"_s)), &QComboBox::currentIndexChanged,
           [this](int) { currencyChosen(); });
    handle(qobject_cast<QComboBox *>(field(u"cboPayMode"_s)), &QComboBox::activated,
           [this](int) { termsChosen(); });
    // The months of the terms are followed by their days, however the clerk leaves them.
    frame::onLostFocus(*field(u"cboPayMonth"_s), [this] { field(u"txtPayDay"_s)->setFocus(); });
    for (const QString &name : {u"txtDisCount"_s, u"txtgreight"_s})
        handle(qobject_cast<QLineEdit *>(field(name)), &QLineEdit::textEdited,
               [this](const QString &) { recalcTotal(); });
    handle(lineButton(u"cmdCatchOrdList"_s), &QAbstractButton::clicked,
           [this](bool) { catchOrderBatches(); });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { gridChange(col, row); });
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (windowMode() != WindowMode::Viewing && col == PriceButton && row > 0)
            pickPrice(row);
    });
    // The cursor leaving a cell of the lines, by the mouse or the keyboard, makes Delete take
    // the active line; a click in the tree the whole order again.
    handle(&grid(), &qe::widgets::Grid::leaveCell,
           [this](int, int, int, int, bool &) { m_workFocus = 2; });
}

QString frmBOutMake::shownDocumentNumber() const
{
    return fieldText(NumberField);
}

void frmBOutMake::Form_Load()
{
    limitToTables(u"T_BOutMakeh"_s, core::clsBOutMakeh::staticType(), u"T_BOutMakei"_s,
                  core::clsBOutMakei::staticType());
    FillGridCombox();
    qobject_cast<QComboBox *>(field(u"cboCurrency"_s))->addItems(currencyCodes());
    QStringList inputTaxes;
    QList<suite::clsOvtg> groups;
    suiterules::clsBusOvtg().QueryAll(groups);
    for (const suite::clsOvtg &g : std::as_const(groups))
        if (g.Category == u"I"_s)
            inputTaxes.append(g.Code);
    grid().setColumnList(TaxSort, inputTaxes, true);
    fillSendModes(*qobject_cast<QComboBox *>(field(u"cboDeliverMode"_s)));
    QList<suite::clsOctg> terms;
    suiterules::clsBusOctg().QueryAll(terms);
    for (const suite::clsOctg &t : std::as_const(terms))
        qobject_cast<QComboBox *>(field(u"cboPayMode"_s))->addItem(t.GroupCode);
    fillOrderTypes(*qobject_cast<QComboBox *>(field(u"CboOrderType"_s)));
    QList<core::clsCBuyer> buyers;
    purchrules::clsBusCBuyer().QueryAll(buyers);
    for (const core::clsCBuyer &b : std::as_const(buyers))
        qobject_cast<QComboBox *>(field(u"cboPurID"_s))->addItem(b.BuYerID);
    fillPackings(*qobject_cast<QComboBox *>(field(u"cboPackage"_s)));
    shell::ClearForm(*this);
    readRights();
    setMode(WindowMode::Viewing);
    loadTree();
    showNewest();
    // The first order under the newest month is then shown as a click on it shows it: the
    // name the order stored stands rather than the master's.
    if (!treeIsEmpty()) {
        tree().selectNode(tree().node(3));
        treeClick();
    }
}

// ---- the tree and the shown order

void frmBOutMake::loadTree()
{
    salesrules::clsBusBOutMakeh orders;
    const QString user = shell::Session::current().userId;
    QList<core::clsBOutMakeh> months;
    orders.QueryLasted12month(months, user);
    QStringList keys;
    for (const core::clsBOutMakeh &m : std::as_const(months))
        keys.append(digitsOf(m.OrderOutNo));
    loadMonthTree(keys, [&](const QString &month) {
        QList<core::clsBOutMakeh> items;
        orders.QueryMonthItem(items, month, user);
        QStringList numbers;
        for (const core::clsBOutMakeh &o : std::as_const(items))
            numbers.append(digitsOf(o.OrderOutNo));
        return numbers;
    });
}

// The newest order the user may see as the table holds it now (his supplier rights kept): one
// another workstation stored since the tree was read is shown too, one it deleted is not. With
// none left the tree, read again, lists none either.
void frmBOutMake::showNewest(KeepsSelection keepsSelection)
{
    core::clsBOutMakeh newest;
    if (salesrules::clsBusBOutMakeh().QueryMaxItem(newest, shell::Session::current().userId) !=
        1) {
        if (!treeIsEmpty())
            loadTree();
        shell::ClearForm(*this);
        grid().setMaxRows(0);
        showSignOff({}, {}, {}, false);
        showEmptyTree();
        tree().node(1)->setText(0, NoOrders);
        return;
    }
    // A cancel shows the newest order but leaves the tree as the clerk left it.
    if (keepsSelection == KeepsSelection::No)
        selectDocumentNode(digitsOf(newest.OrderOutNo));
    showNumberedOrder(newest.OrderOutNo, true);
}

void frmBOutMake::treeClick()
{
    showChosenOrder(false);
}

// The order of the chosen node; its processor's name from the master when asked, else only
// when the order stored none.
void frmBOutMake::showChosenOrder(bool supplierFromMaster)
{
    m_workFocus = 1;
    if (const QTreeWidgetItem *node = tree().currentItem(); isDocumentNode(node))
        showNumberedOrder(valueOf(node->text(0)), supplierFromMaster);
}

// The order of that number as it is stored now, whatever node the tree has chosen: after a
// cancel the tree keeps the clerk's node while the newest order is shown.
void frmBOutMake::showNumberedOrder(double number, bool supplierFromMaster)
{
    m_workFocus = 1;
    core::clsBOutMakeh order;
    order.OrderOutNo = number;
    if (salesrules::clsBusBOutMakeh().QueryChkItem(order) != 1)
        return;
    showOrder(order, supplierFromMaster || order.ProviderName.isEmpty());
    refreshCommands(true);
    m_workFocus = 1; // also where showing the lines moved the cursor
}

void frmBOutMake::showOrder(core::clsBOutMakeh &order, bool supplierFromMaster)
{
    m_showing = true;
    header().show(order);
    setFieldText(NumberField, digitsOf(order.OrderOutNo));
    setFieldText(u"txtDueDate"_s, order.DueDate.isZero() ? QString() : order.DueDate.toText());
    setFieldText(u"txtTaxDate"_s, order.TaxDate.isZero() ? QString() : order.TaxDate.toText());
    setFieldText(u"cboPayMonth"_s, QString::number(order.PayMonth));
    setFieldText(u"txtPayDay"_s, QString::number(order.PayDay));
    m_showing = false;
    if (supplierFromMaster) {
        core::clsCProvider processor;
        processor.ProviderNo = order.ProviderNo;
        purchrules::clsBusCProvider().QueryProviderNobyName(processor);
        setFieldText(u"lblProviderName"_s, processor.F_Name);
    }
    showSignOff(order.Tabler, order.Checker, order.Approve, order.Flags == 1);
    showLines();
}

void frmBOutMake::showLines()
{
    core::clsBOutMakei working;
    QList<core::clsBOutMakei> stored;
    salesrules::clsBusBOutMakei().QueryBOutMakei(working, valueOf(fieldText(NumberField)), stored);
    // An order with lines offers them the currencies as the table holds them now.
    if (!stored.isEmpty())
        FillGridCombox();
    DocumentWindow::showLines(stored);
    m_changed = QList<bool>(stored.size(), false);
    qe::widgets::Grid &g = grid();
    planrules::clsBusPOrder batches;
    for (int row = 1; row <= stored.size(); ++row) {
        const core::clsBOutMakei &line = stored[row - 1];
        g.setText(row, Batch, digitsOf(line.ProdNo));
        core::clsPOrder batch;
        batch.ProdNo = line.ProdNo;
        const bool found = batches.QueryItem(batch) == 1;
        g.setText(row, Item, found ? batch.ItemNo : QString());
        g.setText(row, Cust, found ? batch.CustNo : QString());
        g.setText(row, CustOrder, found ? batch.COrderNo : QString());
        showItem(row, line.ItemName.isEmpty() ? Name : 0, Desc, g.text(row, Item));
        g.setText(row, Supplied, line.SupportPart == 0 ? u"1"_s : u"0"_s);
        g.setText(row, Status, line.Status == 0 ? u"跟进"_s : u"结案"_s);
        // A currency the currency table no longer holds shows as none.
        if (!exchangeRate(line.CurrencyID))
            g.setText(row, Currency, {});
    }
}

// Writes the item's name (nameCol 0: not), specification and unit into the row; empty when
// the item master lacks it, or left as they were when the row keeps them then.
void frmBOutMake::showItem(int row, int nameCol, int descCol, const QString &itemNo,
                           UnknownItem unknown)
{
    core::clsEItem item;
    item.ItemNo = itemNo;
    if (itemNo.isEmpty() || engrules::clsBusEItem().QueryByItemNo(item) != 1) {
        if (unknown == UnknownItem::Kept)
            return;
        item = core::clsEItem();
    }
    if (nameCol > 0)
        grid().setText(row, nameCol, item.ItemName);
    grid().setText(row, descCol, item.ItemDesc);
    if (descCol == Desc)
        grid().setText(row, Unit, item.Unit);
}

// ---- the processor and the header

void frmBOutMake::processorChanged()
{
    if (m_showing)
        return;
    grid().setMaxRows(0);
    const QString number = fieldText(ProcessorField);
    if (number.isEmpty())
        return;
    core::clsCProvider processor;
    processor.ProviderNo = number;
    const bool found = purchrules::clsBusCProvider().QueryProviderNoRecord(processor) == 1;
    if (windowMode() == WindowMode::Viewing) {
        if (!found)
            clearProcessorFields();
        return;
    }
    if (found && processor.Sort == 2)
        fillProcessorDefaults(processor);
    else
        clearProcessorFields();
}

void frmBOutMake::fillProcessorDefaults(const core::clsCProvider &processor)
{
    setFieldText(u"lblProviderName"_s, processor.F_Name);
    setFieldText(u"cboPayMode"_s, processor.PayMode);
    setFieldText(u"cboCurrency"_s, processor.CurrencyID);
    m_defaults.currency = processor.CurrencyID;
    m_defaults.rate = exchangeRate(processor.CurrencyID).value_or(0);
    setFieldText(u"cboPayMonth"_s, QString::number(processor.PayMonth));
    setFieldText(u"txtPayDay"_s, QString::number(processor.PayDay));
    setFieldText(u"txtAttn"_s, processor.Linkman_1st);
    setFieldText(u"cboDeliverMode"_s, processor.SendMode);
    setFieldText(u"cboPackage"_s, processor.Packpage);
    setFieldText(u"cboPurID"_s, processor.BuYerID);
    setFieldText(u"cboDeliveraddr"_s, processor.GoodsAddr1);
    suite::clsOvtg group;
    group.Code = processor.VatGroupCode;
    suiterules::clsBusOvtg().QueryByID(group);
    m_defaults.taxGroup = processor.VatGroupCode;
    m_defaults.taxRate = group.Rate;
}

void frmBOutMake::clearProcessorFields()
{
    for (const QString &name : {u"lblProviderName"_s, u"cboPayMonth"_s, u"txtPayDay"_s,
                                u"txtAttn"_s, u"cboDeliveraddr"_s})
        setFieldText(name, {});
    for (const QString &name :
         {u"cboPayMode"_s, u"cboCurrency"_s, u"cboDeliverMode"_s, u"cboPackage"_s, u"cboPurID"_s})
        setFieldText(name, {});
    m_defaults = {};
}

void frmBOutMake::leaveProcessor()
{
    const QString number = fieldText(ProcessorField);
    if (number.isEmpty())
        return;
    core::clsCProvider processor;
    processor.ProviderNo = number;
    const bool found = purchrules::clsBusCProvider().QueryProviderNobyName(processor) == 1;
    if (found && processor.Sort == 2) {
        setFieldText(u"lblProviderName"_s, processor.F_Name);
        return;
    }
    say(found ? u"输入厂商类型不为外发厂商，请重新输入"_s : u"输入厂商不存在，请重新输入"_s);
    setFieldText(ProcessorField, {});
    field(ProcessorField)->setFocus();
}

void frmBOutMake::currencyChosen()
{
    const QString code = fieldText(u"cboCurrency"_s);
    if (code.isEmpty())
        return;
    m_defaults.currency = code;
    m_defaults.rate = exchangeRate(code).value_or(m_defaults.rate);
}

void frmBOutMake::termsChosen()
{
    const QString code = fieldText(u"cboPayMode"_s).trimmed();
    if (code.isEmpty())
        return;
    suite::clsOctg term;
    term.GroupCode = code;
    suiterules::clsBusOctg().QueryByID(term);
    setFieldText(u"cboPayMonth"_s, QString::number(term.ExtraMonth));
    setFieldText(u"txtPayDay"_s, QString::number(term.ExtraDays));
}

void frmBOutMake::recalcTotal()
{
    const auto v = [this](const QString &name) { return valueOf(fieldText(name)); };
    setFieldText(u"txtTotal"_s, plain(v(u"txtTotalBefore"_s) * (1 - v(u"txtDisCount"_s) / 100) +
                                      v(u"txtgreight"_s) + v(u"txtTax"_s)));
}

// ---- adding, modifying, cancelling

// The lines offer the currencies as the table holds them now.
void frmBOutMake::FillGridCombox()
{
    grid().setColumnList(Currency, currencyCodes());
}

void frmBOutMake::AddClick()
{
    shell::ClearForm(*this);
    for (const QString &name : KeptLists)
        shell::ClearChoice(*qobject_cast<QComboBox *>(field(name)));
    m_showing = true;
    grid().setMaxRows(0);
    setMode(WindowMode::Adding);
    FillGridCombox();
    m_showing = false;
    m_defaults = {};
    m_changed.clear();
    m_workFocus = 1;
    showSignOff({}, {}, {}, false);
    // A new order names its tabler by the login name as typed at login.
    setTablerName(shell::Session::current().loginName);
    // The number the day's counter proposes; nothing is reserved until the save.
    salesrules::clsBusBCStudy days;
    core::clsSItemNo counter;
    counter.FnDate = days.QueryDate();
    m_counterFound = days.QueryCondition(counter.FnDate, CounterTable, counter);
    if (m_counterFound != 1)
        counter.No = valueOf(counter.FnDate.toText().remove(u'-') + u"001"_s);
    showCounterProposal(counter, m_counterFound == 1 ? 2 : 1, NumberField, DateField);
    m_calendar->setEnabled(true);
    field(u"cboPayMode"_s)->setFocus();
}

void frmBOutMake::UpdateClick()
{
    m_workFocus = 1;
    setMode(WindowMode::Modifying);
    qobject_cast<QLineEdit *>(field(ProcessorField))->setReadOnly(true);
}

void frmBOutMake::NullClick()
{
    m_workFocus = 1;
    browse();
    showNewest(KeepsSelection::Yes);
    // An order left without lines does not stay. Its delete shows the next newest order and
    // sets the browse state after it, which then stands; an order kept because lines were
    // stored under it meanwhile, or one the tree does not list, stays shown as a cancel shows
    // it.
    if (!fieldText(NumberField).isEmpty() && grid().maxRows() == 0) {
        if (DeleteOrderHeader(true) && !fieldText(NumberField).isEmpty())
            return;
    }
    showSignOffAfterCancel();
}

// Leaves the cursor where it stands: only the save gives the tree the focus.
void frmBOutMake::browse()
{
    setMode(WindowMode::Viewing);
    m_calendar->setEnabled(false);
}

// ---- the lines

void frmBOutMake::addLine()
{
    if (fieldText(ProcessorField).isEmpty())
        return say(u"外发厂商不能为空，请选择"_s);
    const std::optional<QDate> due = enteredDate(fieldText(u"txtDueDate"_s));
    if (!due) {
        say(u"交货日期不能为空，请输入"_s);
        field(u"txtDueDate"_s)->setFocus();
        return;
    }
    setFieldText(u"txtDueDate"_s, frame::shortDateText(qe::OleDate::fromDate(*due)));
    if (fieldText(u"cboCurrency"_s).isEmpty()) {
        say(u"币别不能为空，请输入"_s);
        field(u"cboCurrency"_s)->setFocus();
        return;
    }
    m_workFocus = 2;
    qe::widgets::Grid &g = grid();
    // Only an empty product cell is an incomplete line: blanks alone go on.
    if (g.maxRows() > 0 && g.text(g.maxRows(), Item).isEmpty())
        return say(u"产品编号不能为空，请输入完整的记录后才可以新增"_s);
    const int row = g.maxRows() + 1;
    g.setMaxRows(row);
    g.setText(row, Currency, fieldText(u"cboCurrency"_s));
    g.setText(row, Rate, plain(m_defaults.rate));
    g.setText(row, TaxSort, m_defaults.taxGroup);
    g.setText(row, Tax, plain(m_defaults.taxRate));
    g.setText(row, Deliver, due->toString(u"yyyy-MM-dd"_s));
    g.setText(row, Supplied, u"1"_s);
    g.setActiveCell(row, Batch);
    g.setFocus();
    FillGridCombox();
}

// Enter at the end of the lines offers the currencies as the table holds them now, whether the
// last line then passes or not.
void frmBOutMake::enterAtLastCell()
{
    FillGridCombox();
}

// Reached from Enter at the end of the lines only, which has read the currencies already.
void frmBOutMake::lineAppended(int row)
{
    m_workFocus = 2;
    grid().setText(row, Supplied, u"1"_s);
}

void frmBOutMake::takeBatchLine(int row)
{
    qe::widgets::Grid &g = grid();
    // A batch taken from the picker carries the processor's own number only.
    g.setText(row, SupplierItem, partnerItemNo(g.text(row, Item)));
    g.setText(row, Supplied, u"1"_s);
    g.setText(row, Currency, m_defaults.currency);
    g.setText(row, Rate, plain(m_defaults.rate));
    g.setText(row, TaxSort, m_defaults.taxGroup);
    g.setText(row, Tax, plain(m_defaults.taxRate));
    if (const std::optional<QDate> due = enteredDate(fieldText(u"txtDueDate"_s)))
        g.setText(row, Deliver, due->toString(u"yyyy-MM-dd"_s));
}

void frmBOutMake::catchOrderBatches()
{
    if (fieldText(ProcessorField).isEmpty())
        return say(u"外发厂商不能为空，请选择"_s);
    const std::optional<QDate> due = enteredDate(fieldText(u"txtDueDate"_s));
    if (!due) {
        setFieldText(u"txtDueDate"_s, {});
        return say(u"交货日期不能为空，请输入"_s);
    }
    setFieldText(u"txtDueDate"_s, frame::shortDateText(qe::OleDate::fromDate(*due)));
    frame::openPicker<frame::PickerWindow>(
        *this, u"frmBoutMakeChk"_s, [&](frame::PickerWindow &picker) {
            m_workFocus = 2;
            FillGridCombox();
            picker.setTarget(
                frame::LineGridTarget{&grid(), {Batch}, [this](int row) { takeBatchLine(row); }});
        });
}

// A refused entry is emptied and the cursor stays on it, also when Enter or Tab ended it.
void frmBOutMake::ClearLineCell(int row, int col)
{
    frame::refuseCell(grid(), row, col);
}

void frmBOutMake::gridChange(int col, int row)
{
    qe::widgets::Grid &g = grid();
    bool accepted = true;
    switch (col) {
    case Batch:
        accepted = batchRule(row);
        break;
    case Item:
        accepted = itemRule(row);
        break;
    case Currency: {
        if (g.text(row, Currency).isEmpty()) {
            say(u"币别不能为空，请选择!"_s);
            ClearLineCell(row, Currency);
            return;
        }
        // With no currency at all there is no rate to take: the edit ends there.
        if (currencyCodes().isEmpty())
            return;
        if (const std::optional<double> rate = exchangeRate(g.text(row, Currency).trimmed()))
            g.setText(row, Rate, plain(*rate));
        copyDown(row, Currency, Rate);
        break;
    }
    case Price:
        accepted = priceRule(row);
        break;
    case Qty:
        accepted = valueOf(g.text(row, Batch)) == 0 || CheckOutMakeQty(row);
        break;
    case Deliver:
        copyDown(row, Deliver);
        break;
    case TaxSort: {
        suite::clsOvtg group;
        group.Code = g.text(row, TaxSort);
        const bool found = suiterules::clsBusOvtg().QueryByID(group) == 1;
        g.setText(row, Tax, plain(found ? group.Rate : 0));
        CopyTaxDown();
        break;
    }
    case Step:
        if (const QString code = g.text(row, Step).trimmed(); !code.isEmpty()) {
            suite::clsMakeStep step;
            step.StepCode = code;
            g.setText(row, Step,
                      suiterules::clsBusMakeStep().QueryByID(step) == 1 ? step.StepCode
                                                                        : QString());
        }
        break;
    case Material: {
        core::clsEItem item;
        item.ItemNo = g.text(row, Material);
        if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
            g.setText(row, MaterialName, item.ItemName);
            g.setText(row, MaterialDesc, item.ItemDesc);
        } else {
            for (int c : {int(Material), int(MaterialName), int(MaterialDesc)})
                g.setText(row, c, {});
        }
        break;
    }
    default:
        break;
    }
    if (!accepted)
        return;
    markChanged(row);
    RecalcLineAmounts();
}

void frmBOutMake::markChanged(int row)
{
    if (row <= m_changed.size())
        m_changed[row - 1] = true;
}

bool frmBOutMake::batchRule(int row)
{
    qe::widgets::Grid &g = grid();
    const QString typed = g.text(row, Batch).trimmed();
    const auto refuse = [&](const QString &message) {
        say(message);
        ClearLineCell(row, Batch);
        return false;
    };
    // Only an empty cell is a missing batch: blanks alone go on and are no number.
    if (g.text(row, Batch).isEmpty())
        return refuse(u"订单批号不能为空，请填写!"_s);
    if (!frame::isNumeric(typed))
        return refuse(u"订单批号必须是数值型"_s);
    for (int other = 1; other <= g.maxRows(); ++other)
        if (other != row && g.text(other, Batch) == g.text(row, Batch))
            return refuse(u"输入订单批号重复，请重新添加！"_s);
    core::clsPOrder batch;
    batch.ProdNo = valueOf(typed);
    if (planrules::clsBusPOrder().QueryItem(batch) != 1) {
        say(u"该订单批号不存在，请重新输入！"_s);
        for (int c = Batch; c <= CustOrder; ++c)
            g.setText(row, c, {});
        return false;
    }
    if (batch.OrderMode != Outsourced)
        return refuse(u"输入订单批号类型不为外发加工，请重新添加！"_s);
    if (batch.Status == 1 || batch.Status == 2)
        return refuse(u"输入订单批号已结案或取消，请输入未结案的订单批号！"_s);
    g.setText(row, Item, batch.ItemNo);
    g.setText(row, Cust, batch.CustNo);
    g.setText(row, CustOrder, batch.COrderNo);
    // The batch's item fills name, specification and unit only when the item master has it.
    showItem(row, Name, Desc, batch.ItemNo, UnknownItem::Kept);
    g.setText(row, Qty, plain(availableQty(batch.ProdNo)));
    g.setText(row, SupplierItem, processorItemNo(batch.ItemNo));
    return true;
}

bool frmBOutMake::itemRule(int row)
{
    qe::widgets::Grid &g = grid();
    // The item number as typed: only an empty cell is a missing item, another line repeats it
    // only with the same text, and the item master is asked for that text.
    const QString itemNo = g.text(row, Item);
    if (itemNo.isEmpty()) {
        say(u"物料编号不能为空，请填写!"_s);
        ClearLineCell(row, Item);
        return false;
    }
    for (int other = 1; other <= g.maxRows(); ++other)
        if (other != row && g.text(other, Item) == itemNo) {
            say(u"该物料编号已存在，请重新添加！"_s);
            ClearLineCell(row, Item);
            return false;
        }
    core::clsEItem item;
    item.ItemNo = itemNo;
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1) {
        say(u"物料编号不正确，请重新填写!"_s);
        for (int c : {int(Item), int(Name), int(Desc), int(Unit), int(Cust), int(CustOrder),
                      int(SupplierItem)})
            g.setText(row, c, {});
        frame::keepCell(g, row, SupplierItem);
        return false;
    }
    g.setText(row, Name, item.ItemName);
    g.setText(row, Desc, item.ItemDesc);
    g.setText(row, Unit, item.Unit);
    g.setText(row, SupplierItem, processorItemNo(itemNo));
    return true;
}

bool frmBOutMake::priceRule(int row)
{
    const QString price = grid().text(row, Price).trimmed();
    QString message;
    // Only an empty cell is a missing price: blanks alone go on and are no number.
    if (grid().text(row, Price).isEmpty())
        message = u"加工单价不能为空，请填写！"_s;
    else if (!frame::isNumeric(price))
        message = u"加工单价必须是数值型，请填写！"_s;
    else if (valueOf(price) <= 0)
        message = u"加工单价必须是大于0，请重填！"_s;
    if (message.isEmpty())
        return true;
    say(message);
    ClearLineCell(row, Price);
    return false;
}

// The quantity of a line against what its batch still has open for outsourcing; while an
// order is modified, what this order holds of the batch already counts as open.
bool frmBOutMake::CheckOutMakeQty(int row)
{
    const QString typed = grid().text(row, Qty).trimmed();
    QString message;
    if (typed.isEmpty())
        message = u"外发加工数量不能为空"_s;
    else if (!frame::isNumeric(typed))
        message = u"外发加工数量必须是数值型,请重填"_s;
    else if (valueOf(typed) <= 0)
        message = u"外发加工数量必须是大于0，请重填！"_s;
    if (!message.isEmpty()) {
        say(message);
        ClearLineCell(row, Qty);
        return false;
    }
    const double batch = valueOf(grid().text(row, Batch));
    double open = availableQty(batch);
    if (windowMode() == WindowMode::Modifying) {
        core::clsBOutMakei saved;
        saved.ProdNo = batch;
        saved.OrderOutNo = valueOf(fieldText(NumberField));
        if (salesrules::clsBusBOutMakei().ChkProdNobyOrderOutNo(saved) == 1)
            open += saved.OrdoutQty;
    } else if (windowMode() != WindowMode::Adding) {
        return true;
    }
    if (valueOf(typed) <= open)
        return true;
    say(BeyondOpen + plain(open));
    ClearLineCell(row, Qty);
    return false;
}

double frmBOutMake::availableQty(double batch)
{
    core::clsBOutMakei line;
    line.ProdNo = batch;
    salesrules::clsBusBOutMakei().ChkInputCount(line);
    return line.OrdoutQty;
}

// The processor's own number for an item; empty when it has none.
QString frmBOutMake::partnerItemNo(const QString &itemNo) const
{
    suite::clsOscn own;
    own.CardCode = fieldText(ProcessorField).trimmed();
    own.CardType = u"S"_s;
    own.ItemCode = itemNo;
    suiterules::ClsBusOscn().QueryByID(own);
    return own.CardItem;
}

// The processor's own number for an item, else the item master's customer number.
QString frmBOutMake::processorItemNo(const QString &itemNo) const
{
    if (const QString own = partnerItemNo(itemNo); !own.isEmpty())
        return own;
    core::clsEItem item;
    item.ItemNo = itemNo;
    return engrules::clsBusEItem().QueryByItemNo(item) == 1 ? item.CItemNo : QString();
}

// The first value chosen in a column goes to every line (with its second column); once two
// lines hold one, the changed line among them, a choice changes its own line only. A value
// rubbed out while only one other line holds one goes to every line as well.
void frmBOutMake::copyDown(int row, int col, int secondCol)
{
    qe::widgets::Grid &g = grid();
    int holding = 0;
    for (int line = 1; line <= g.maxRows(); ++line)
        if (!g.text(line, col).isEmpty() && ++holding == 2)
            return;
    for (int other = 1; other <= g.maxRows(); ++other) {
        g.setText(other, col, g.text(row, col));
        if (secondCol > 0)
            g.setText(other, secondCol, g.text(row, secondCol));
    }
}

// The tax group of the active line goes to the lines below it that have none.
void frmBOutMake::CopyTaxDown()
{
    qe::widgets::Grid &g = grid();
    const int active = g.activeRow();
    if (g.maxRows() < 2 || active < 1)
        return;
    for (int row = active + 1; row <= g.maxRows(); ++row)
        if (g.text(row, TaxSort).isEmpty()) {
            g.setText(row, TaxSort, g.text(active, TaxSort));
            g.setText(row, Tax, g.text(active, Tax));
        }
}

void frmBOutMake::RecalcLineAmounts()
{
    qe::widgets::Grid &g = grid();
    double before = 0;
    double tax = 0;
    for (int row = 1; row <= g.maxRows(); ++row) {
        const auto v = [&](int col) { return valueOf(g.text(row, col)); };
        const double net = v(Qty) * v(Price) * (1 - v(Discount) / 100);
        g.setText(row, FcTotal, plain(money(net)));
        g.setText(row, LcTotal, plain(money(net * (1 + v(Tax) / 100) * v(Rate))));
        before += net * v(Rate);
        tax += net * v(Rate) * v(Tax) / 100;
    }
    setFieldText(u"txtTotalBefore"_s, plain(before));
    setFieldText(u"txtTax"_s, plain(tax));
    recalcTotal();
}

void frmBOutMake::pickPrice(int row)
{
    frame::openPicker<commonapp::frmGetcurrencyAndPrice>(
        *this, u"frmGetcurrencyAndPrice"_s,
        [&](commonapp::frmGetcurrencyAndPrice &picker) {
            // The processor and the line's item select the quotations as they stand.
            picker.fillFor(grid(), row, fieldText(ProcessorField), fieldText(u"lblProviderName"_s),
                           grid().text(row, Item));
        },
        [this, row, currency = grid().text(row, Currency), price = grid().text(row, Price)] {
            // The pick only writes the currency and price: no check, no amounts. A stored line
            // it changed is marked, so that the save writes the picked price; a cancel leaves
            // the line as it was.
            if (grid().text(row, Currency) != currency || grid().text(row, Price) != price)
                markChanged(row);
        });
}

// ---- the save

bool frmBOutMake::CheckOrderHeader()
{
    const auto refuse = [this](const QString &name, const QString &message) {
        say(message);
        field(name)->setFocus();
        return false;
    };
    if (fieldText(u"cboPayMode"_s).isEmpty())
        return refuse(u"cboPayMode"_s, u"付款方式不能为空，请填写完整才可以保存"_s);
    // Only a box with no text at all is empty: blanks are a pay day that is no number.
    if (const QString days = fieldText(u"txtPayDay"_s); !days.isEmpty()) {
        QString message;
        if (!frame::isNumeric(days))
            message = u"月结天数应为数值型数据，请重填！"_s;
        else if (valueOf(days) < 0)
            message = u"月结天数不能小于0，请重填！"_s;
        else if (valueOf(days) > 999)
            message = u"月结天数应小于999天，请重填！"_s;
        if (!message.isEmpty()) {
            setFieldText(u"txtPayDay"_s, {});
            return refuse(u"txtPayDay"_s, message);
        }
    }
    if (fieldText(ProcessorField).isEmpty())
        return refuse(ProcessorField, u"加工厂商不能为空，请填写！"_s);
    if (fieldText(u"cboDeliveraddr"_s).isEmpty())
        return refuse(u"cboDeliveraddr"_s, u"送货地址不能为空，请填写！"_s);
    return true;
}

// Every line complete, its cells readable, and its product with an approved bill of
// materials; then, while an order is modified, every line the save writes names its batch, and
// every line once lines were appended. A header saved alone writes the lines changed in their
// cells too (an edit commits without the cursor leaving its cell), so they are asked the same.
bool frmBOutMake::checkLines()
{
    qe::widgets::Grid &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        const QList<std::pair<int, QString>> required = {
            {Item, u"产品编号不能为空，请选择"_s},
            {Currency, u"币别不能为空，请选择"_s},
            {Price, u"加工单价不能为空，请填写！"_s},
            {Qty, u"外发数量不能为空，请填写！"_s},
            {Deliver, u"预交时间不能为空，请填写"_s}};
        // A cell is empty when it holds no text; only the product is trimmed first, so blanks
        // elsewhere are a value that does not convert.
        for (const auto &[col, message] : required)
            if ((col == Item ? g.text(row, col).trimmed() : g.text(row, col)).isEmpty()) {
                say(message);
                ClearLineCell(row, col);
                return false;
            }
        // A price, quantity or date that does not convert stops the save with the type
        // mismatch; the cell keeps its text and the cursor stays.
        if (!frame::isNumeric(g.text(row, Price)) || !frame::isNumeric(g.text(row, Qty)) ||
            !typedDate(g.text(row, Deliver).trimmed())) {
            say(u"类型不匹配"_s);
            return false;
        }
        const QString product = g.text(row, Item).trimmed();
        QList<core::clsEBom> approved;
        if (planrules::clsBusPOrderChk().JudgeExits(product) != 1 ||
            planrules::clsBusPMrpi().QueryItemNo(approved, product, u"1"_s) != 1) {
            say(u"此物料编号还没有BOM明细资料,或是 没有经过审核/核准的BOM清单,不能保存"_s);
            return false;
        }
    }
    if (windowMode() != WindowMode::Modifying)
        return true;
    // The changed stored lines first; once lines were appended, then every line, the loaded
    // ones too. With none appended an unchanged line is not written and not asked.
    QList<int> asked;
    bool appended = false;
    for (int row = 1; row <= g.maxRows(); ++row) {
        if (!g.rowKey(row).isValid())
            appended = true;
        else if (m_changed.value(row - 1))
            asked.append(row);
    }
    if (appended)
        for (int row = 1; row <= g.maxRows(); ++row)
            asked.append(row);
    for (int row : std::as_const(asked))
        if (g.text(row, Batch).isEmpty()) {
            say(u"订单批号不能为空，请填写!"_s);
            ClearLineCell(row, Batch);
            return false;
        }
    return true;
}

// A modified order whose lines were not worked on stores its header alone.
bool frmBOutMake::headerOnly() const
{
    return windowMode() == WindowMode::Modifying && m_workFocus == 1;
}

void frmBOutMake::readHeader(core::clsBOutMakeh &h) const
{
    header().read(h);
    h.OrderOutNo = valueOf(fieldText(NumberField));
    qe::OleDate::fromText(fieldText(DateField), &h.OrderOutDate);
    // Whole months and days, a half going to the even one; a month beyond the range stops
    // the save before anything is written.
    h.PayMonth = frame::int16Value(valueOf(fieldText(u"cboPayMonth"_s)));
    h.PayDay = frame::int16Value(valueOf(fieldText(u"txtPayDay"_s)));
    h.Tabler = shell::Session::current().userId;
    for (const auto &[name, date] :
         {std::pair{u"txtDueDate"_s, &h.DueDate}, std::pair{u"txtTaxDate"_s, &h.TaxDate}})
        if (const std::optional<QDate> typed = enteredDate(fieldText(name)))
            *date = qe::OleDate::fromDate(*typed);
}

void frmBOutMake::readLine(int row, core::clsBOutMakei &line) const
{
    lines().readRow(row, line, frame::ReadAs::Typed);
    line.OrderOutNo = valueOf(fieldText(NumberField));
    line.ItemNo = grid().text(row, Item);
    line.CurrencyID = grid().text(row, Currency).trimmed();
    line.DeliverDate = qe::OleDate::fromDate(*typedDate(grid().text(row, Deliver).trimmed()));
    line.SupportPart = grid().text(row, Supplied) == u"1"_s ? 0 : 1;
    // A new line has nothing received yet; a stored one keeps its receipt (keepReceipt).
    line.InQty = 0;
    line.InDate = qe::OleDate();
    line.Status = 0;
}

// A new batch for a line typed without one, decided at once as outsourced: the next number of
// the server's month in the order review sheet, its final decision, its order requirement row
// and, for a product with an approved bill of materials, its material plan.
qint16 frmBOutMake::createOrderBatch(int row, const QDate &due, double &batch)
{
    qe::db::Connection &db = qe::db::Connection::ofThread();
    batch = planrules::clsBusPOrderChk().NextOwnProdNo();
    const QString product = grid().text(row, Item).trimmed();
    const double quantity = valueOf(grid().text(row, Qty));
    db.exec({u"insert into T_POrderChk (F_ProdNo, F_OrderNo, F_ItemNo, F_OrderCount, "
             "F_DeliverDate) values (?, 0, ?, ?, ?)"_s,
             {qe::db::exactNumber(batch), grid().text(row, Item), quantity,
              qe::OleDate::fromDate(due).toDateTime()}});
    core::clsPOrderChk decision;
    decision.ProdNo = batch;
    decision.Way = Outsourced;
    decision.CSNote = u"生产外发加工"_s;
    decision.CSChecker = shell::Session::current().userId;
    decision.CSCheckTime = shell::GetServerDate();
    // A number the order requirements hold a row for already counts as registered: the line
    // goes on that row, which is neither added again nor planned.
    core::clsPOrder requirement;
    requirement.ProdNo = batch;
    const qint16 registered = planrules::clsBusPOrder().QueryItem(requirement) == 1 ? 1 : 0;
    if (planrules::clsBusPOrderChk().UpdateRecord(decision, u"终审"_s) != 1 || registered == 1)
        return registered;
    requirement = core::clsPOrder();
    requirement.ProdNo = batch;
    // The review row and the requirement row carry the product as typed; the plan reads its
    // bill by the trimmed number.
    requirement.ItemNo = grid().text(row, Item);
    requirement.OrderMode = Outsourced;
    requirement.OrdQty = quantity;
    requirement.DeliverDate = qe::OleDate::fromDate(due);
    if (planrules::clsBusPOrder().AddRecord(requirement) != 1)
        return 0;
    QList<core::clsEBom> approved;
    if (planrules::clsBusPMrpi().QueryItemNo(approved, product, u"1"_s) != 1)
        return 1;
    core::clsPMrph plan;
    plan.ProdNo = batch;
    plan.ItemNo = product;
    plan.OrderQty = quantity + valueOf(grid().text(row, Spare));
    return planrules::clsBusPMrph().AddRecord1(plan, approved) == 1 ? 1 : 0;
}

// The received quantity, the last receipt's date and the line's state are the warehouse's: a
// stored line keeps them as its row holds them now, read locking, so that a receipt posted or
// taken back on another workstation since the order was shown is not written over.
void frmBOutMake::keepReceipt(core::clsBOutMakei &line, double orderOutNo, double batch)
{
    for (const core::clsBOutMakei &now : shell::StoredLinesNow<core::clsBOutMakei>(
             u"T_BOutMakei"_s, u"F_OrderOutNo"_s, orderOutNo, qe::db::exactNumber(batch),
             u"F_ProdNo"_s)) {
        line.InQty = now.InQty;
        line.InDate = now.InDate;
        line.Status = now.Status;
    }
}

// Whether the save writes a row: every row of a new order, a stored row only once changed.
bool frmBOutMake::writesLine(int row) const
{
    return windowMode() == WindowMode::Adding || !grid().rowKey(row).isValid() ||
           m_changed.value(row - 1);
}

// Each line the save writes on an existing batch, held against what the batch still has open
// for outsourcing as its rows stand under the save's locks: another workstation may have given
// some of it out since the quantity was typed. As when it was typed, what this order stored of
// the batch counts as open while it is modified. The batches are locked in ascending order, so
// two saves of the same batches wait for each other. The message that refuses the order, empty
// when every line fits.
QString frmBOutMake::overOutsourced(double orderOutNo, bool adding)
{
    QMap<double, int> rowOfBatch;
    for (int row = 1; row <= grid().maxRows(); ++row)
        if (const double batch = valueOf(grid().text(row, Batch)); batch > 0 && writesLine(row))
            rowOfBatch.insert(batch, row);
    salesrules::clsBusBOutMakei lineRules;
    for (auto it = rowOfBatch.cbegin(); it != rowOfBatch.cend(); ++it) {
        const double open = lineRules.openBesideNow(it.key(), adding ? 0 : orderOutNo);
        if (valueOf(grid().text(it.value(), Qty)) > open)
            return BeyondOpen + plain(open);
    }
    return {};
}

void frmBOutMake::SaveClick()
{
    RecalcLineAmounts();
    if (!CheckOrderHeader())
        return;
    if (!checkLines())
        return;
    if (!headerOnly() && grid().maxRows() == 0)
        return say(u"该外发单没有具体明细存在，不能保存，请添加明细"_s);
    const bool adding = windowMode() == WindowMode::Adding;
    // The batches made for lines without one are due on the order's delivery date: a text
    // that is no date refuses such an order, as any value of the wrong kind, before anything
    // is written; the cursor stays where the clerk left it.
    const std::optional<QDate> due = enteredDate(fieldText(u"txtDueDate"_s));
    const auto makesBatches = [this] {
        for (int row = 1; row <= grid().maxRows(); ++row)
            if (valueOf(grid().text(row, Batch)) == 0)
                return true;
        return false;
    };
    if (adding && !due && makesBatches())
        return say(u"类型不匹配"_s);
    if (adding)
        numberToSave(NumberField, CounterTable, u"F_OrderOutNo"_s, Renumbered);
    core::clsBOutMakeh order;
    readHeader(order);
    // The new batches, the header with its counter and the lines, whole or not at all.
    // A line its batch no longer covers refuses the whole order. A new order whose number
    // another workstation stored since it was settled is saved again under today's next
    // number, which the clerk is told as by the look at today's highest.
    QHash<int, double> newBatches;
    QString refused;
    const auto write = [&] {
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            newBatches.clear();
            if (adding &&
                shell::TodaysNumberStoredNow(u"T_BOutMakeh"_s, u"F_OrderOutNo"_s, order.OrderOutNo))
                return frame::NumberTakenMeanwhile;
            if (!adding)
                refused = signedMeanwhile(order.OrderOutNo, document().signOff->modify);
            if (!refused.isEmpty())
                return 0;
            refused = overOutsourced(order.OrderOutNo, adding);
            if (!refused.isEmpty())
                return 0;
            if (adding)
                for (int row = 1; row <= grid().maxRows(); ++row)
                    if (valueOf(grid().text(row, Batch)) == 0) {
                        double batch = 0;
                        if (createOrderBatch(row, *due, batch) != 1)
                            return 0;
                        newBatches.insert(row, batch);
                    }
            salesrules::clsBusBOutMakeh headers;
            if (adding ? headers.AddRecord(order, CounterTable, m_counterFound == 1 ? 1 : 0) != 1
                       : headers.UpdateRecord(order, digitsOf(order.OrderOutNo), 1) != 1)
                return 0;
            salesrules::clsBusBOutMakei lineRules;
            for (int row = 1; row <= grid().maxRows(); ++row) {
                core::clsBOutMakei line;
                readLine(row, line);
                if (newBatches.contains(row))
                    line.ProdNo = newBatches.value(row);
                if (!writesLine(row))
                    continue;
                // A stored line is rewritten over the batch it was stored under.
                const QVariant storedBatch = adding ? QVariant() : grid().rowKey(row);
                const bool stored = storedBatch.isValid();
                if (stored)
                    keepReceipt(line, order.OrderOutNo, storedBatch.toDouble());
                if (stored ? lineRules.UpdateRecord(line, order.OrderOutNo,
                                                    storedBatch.toDouble()) != 1
                           : lineRules.AddRecord(line) != 1)
                    return 0;
            }
            return 1;
        });
    };
    const qint16 saved =
        adding
            ? frame::saveRenumbering(
                  order.OrderOutNo,
                  [] { return shell::GetTodayNextNo(CounterTable, u"F_OrderOutNo"_s); },
                  [this](double number) { showRenumbered(NumberField, number, Renumbered); }, write)
            : write();
    if (!refused.isEmpty())
        say(refused);
    if (saved != 1)
        return;
    for (auto it = newBatches.cbegin(); it != newBatches.cend(); ++it)
        grid().setText(it.key(), Batch, digitsOf(it.value()));
    // The order stays as entered, its fields as they stand and its rows in their order, each
    // row now the stored line of its batch.
    for (int row = 1; row <= grid().maxRows(); ++row)
        grid().setRowKey(row, valueOf(grid().text(row, Batch)));
    markLinesStored();
    m_changed = QList<bool>(grid().maxRows(), false);
    browse();
    loadTree();
    selectDocumentNode(digitsOf(order.OrderOutNo));
    tree().setFocus();
    m_workFocus = 1;
    refreshCommands(true);
    // Back to browsing, the transfer is offered to a user who may approve, as after a click on
    // the saved order.
    showTransferAfterSave();
}

// ---- the delete

void frmBOutMake::DeleteClick()
{
    if (m_workFocus == 1)
        deleteOrder();
    else
        deleteLine();
    m_workFocus = 1;
}

// The shown order with its lines, after the clerk confirms.
void frmBOutMake::deleteOrder()
{
    const QString number = fieldText(NumberField);
    if (number.isEmpty())
        return say(u"已无记录可删除！！！"_s);
    if (!ask(
            u"注意！你正在执行报价单号为"_s + number +
                u"的删除操作,执行该操作将删除本报价单号所对应的所有明细！！！，是否真的执行该命令？"_s,
            u"报价单分类"_s))
        return;
    core::clsBOutMakeh order;
    readHeader(order);
    QString refused;
    // Every line the order holds goes with it, as the question says, and the header after
    // them, or nothing: the lines are read as stored now under the header's lock, so one
    // another workstation saved under the order since it was shown goes too.
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        refused = signedMeanwhile(order.OrderOutNo, document().signOff->remove);
        if (!refused.isEmpty())
            return 0;
        salesrules::clsBusBOutMakei lineRules;
        for (core::clsBOutMakei &line : shell::StoredLinesNow<core::clsBOutMakei>(
                 u"T_BOutMakei"_s, u"F_OrderOutNo"_s, order.OrderOutNo, {}, u"F_ProdNo"_s))
            if (lineRules.DeleteRecord(order.OrderOutNo, line) != 1)
                return 0;
        return deleteHeaderRow(order);
    });
    if (!refused.isEmpty())
        return refuseSignedMeanwhile(refused);
    // A delete that did not happen (its error told) leaves the order shown as it is stored.
    if (deleted != 1)
        return;
    grid().setMaxRows(0);
    dropOrderNode(number);
}

// The deleted order's node leaves the tree, with its month's node when the month keeps no
// order the user may see, and the newest order is shown; the other nodes stay as the clerk
// left them. An order the tree does not list leaves the window as it stands. Whether the newest
// order was shown.
bool frmBOutMake::dropOrderNode(const QString &number)
{
    if (!dropDocumentNode(number, [](const QString &yearMonth) {
            QList<core::clsBOutMakeh> kept;
            return salesrules::clsBusBOutMakeh().QueryMonthItem(
                       kept, yearMonth, shell::Session::current().userId) == 1;
        }))
        return false;
    showNewest(KeepsSelection::Yes);
    return true;
}

// A change refused because the order was signed meanwhile says so and shows the order as it
// stands.
void frmBOutMake::refuseSignedMeanwhile(const QString &refusal)
{
    say(refusal);
    showNumberedOrder(valueOf(fieldText(NumberField)), false);
}

// The shown order's header, its lines being gone: no question, as the last line's delete or a
// cancel leaves it. An order kept is shown again with its processor's name as the caller
// showed it: from the master after a cancel. Whether the newest order was shown after it.
bool frmBOutMake::DeleteOrderHeader(bool supplierFromMaster)
{
    core::clsBOutMakeh order;
    readHeader(order);
    // The header read locking and its lines looked for again: an order another workstation has
    // stored lines under since they were shown keeps them and its header, and is shown as it
    // stands.
    bool linesMeanwhile = false;
    qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        linesMeanwhile =
            shell::NumberStoredNow(u"T_BOutMakeh"_s, u"F_OrderOutNo"_s, order.OrderOutNo) &&
            shell::NumberStoredNow(u"T_BOutMakei"_s, u"F_OrderOutNo"_s, order.OrderOutNo);
        return linesMeanwhile ? 0 : deleteHeaderRow(order);
    });
    if (linesMeanwhile) {
        showNumberedOrder(order.OrderOutNo, supplierFromMaster);
        return false;
    }
    return dropOrderNode(digitsOf(order.OrderOutNo));
}

// Deletes the header row; its date's counter follows when it was the date's newest, and a
// number above every stored one of its date is no stored order.
qint16 frmBOutMake::deleteHeaderRow(const core::clsBOutMakeh &order)
{
    salesrules::clsBusBOutMakeh headers;
    core::clsBOutMakeh newest;
    headers.QueryMaxItemDelete(newest, order.OrderOutDate);
    if (order.OrderOutNo > newest.OrderOutNo)
        return 1;
    core::clsBOutMakeh deleted = order;
    return headers.DeleteRecord(deleted, order.OrderOutNo == newest.OrderOutNo ? 1 : 0,
                                CounterTable) != 0
               ? 1
               : 0;
}

// The active line at once; an order left without lines goes with it.
void frmBOutMake::deleteLine()
{
    const int row = grid().activeRow();
    if (row < 1 || row > grid().maxRows())
        return;
    // The question names the line by its batch, on which the cursor then stands.
    grid().setActiveCell(row, Batch);
    const QString batch = grid().text(row, Batch);
    if (!ask(u"注意！你正在执行明细中订单批号为"_s + batch + u"的删除操作！！！"_s,
             u"报价单分类"_s))
        return;
    core::clsBOutMakei line;
    line.ProdNo = valueOf(batch);
    const double number = valueOf(fieldText(NumberField));
    QString refused;
    qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        refused = signedMeanwhile(number, document().signOff->remove);
        if (!refused.isEmpty())
            return 0;
        return salesrules::clsBusBOutMakei().DeleteRecord(number, line) == 1 ? 1 : 0;
    });
    if (!refused.isEmpty())
        return refuseSignedMeanwhile(refused);
    showLines();
    if (grid().maxRows() == 0)
        DeleteOrderHeader(false);
}

// ---- the transfer

// Books the order on the requirement row of each line's batch (its quantity with the spares)
// and marks it transferred, whole or not at all.
void frmBOutMake::transfer()
{
    core::clsBOutMakeh order;
    readHeader(order);
    constexpr qint16 orderGone = 4;
    // The order locked first, as a save or delete of it takes it before the lines: one another
    // workstation deleted meanwhile books nothing. The mark then reads it under that lock, so
    // a transfer made meanwhile is not booked a second time and a withdrawn approval is not
    // passed over. What is booked is what the lines hold as stored now: another workstation
    // may have changed them since they were shown.
    const qint16 done = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (!shell::NumberStoredNow(u"T_BOutMakeh"_s, u"F_OrderOutNo"_s, order.OrderOutNo))
            return orderGone;
        order.Flags = 1;
        if (const qint16 marked =
                salesrules::clsBusBOutMakeh().UpdateRecord(order, digitsOf(order.OrderOutNo), 4);
            marked != 1)
            return marked;
        planrules::clsBusPOrder batches;
        core::clsBOutMakei working;
        QList<core::clsBOutMakei> stored;
        salesrules::clsBusBOutMakei().QueryBOutMakei(working, order.OrderOutNo, stored);
        for (const core::clsBOutMakei &line : std::as_const(stored)) {
            core::clsPOrder requirement;
            requirement.ProdNo = line.ProdNo;
            requirement.OrderOutNo = order.OrderOutNo;
            requirement.ProdQty = line.OrdoutQty + line.BkQty;
            requirement.ProdDate = order.OrderOutDate;
            if (batches.UpdateOrderOutNo(requirement) != 1)
                return 0;
        }
        return 1;
    });
    if (done == orderGone) {
        loadTree();
        showNewest();
        return;
    }
    // A transfer made meanwhile has been told as the failed mark it is; an approval withdrawn
    // meanwhile is told as the button tells an order not approved.
    if (done == 3)
        say(u"必须通过“核准”后才能转入订单需求表！"_s);
    // The order transferred (or refused) is shown again as it stands: a transferred one locked.
    if (done != 0)
        showNumberedOrder(order.OrderOutNo, false);
}

} // namespace salesapp
