#include "frmBOrder.h"

#include "SalesLists.h"
#include "app/common/frmLocationQurey.h"
#include "app/common/frmQueryPrice.h"
#include "app/engineering/frmEBOM.h"
#include "app/frame/Bindings.h"
#include "app/frame/CalendarButton.h"
#include "app/frame/CardWindow.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/MDIMain.h"
#include "app/shell/RunRight.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "app/shell/WindowRegistry.h"
#include "frmQueryBCust.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/CodeNameCombo.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrderChk.h"
#include "rules/sales/Customers.h"
#include "rules/sales/clsBusBOrderh.h"
#include "rules/sales/clsBusBOrderi.h"
#include "rules/suite/InventoryRules.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/clsBusSCurrency.h"

#include <QAction>
#include <QBoxLayout>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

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
    Item = 1,
    ItemButton,
    Name,
    Desc,
    Unit,
    CustItem,
    Qty,
    Spare,
    Price,
    PriceButton,
    Currency,
    Discount,
    FcTotal,
    Rate,
    TaxSort,
    Tax,
    LcTotal,
    Deliver,
    OutDate,
    ProdNo,
    InDate,
    InQty,
    OutQty,
    Status,
    Changed,
    SendMode,
    Package,
    Project,
    CustOrder,
    Remark,
    Gross,
    TrgType,
    TrgCode,
    TrgLine,
    BaseType,
    BaseCode,
    BaseLine
};

const QString OrderNoField = u"txtOrderNo"_s;
const QString CustNoField = u"txtCustNo"_s;
const QString Other = u"其他资料"_s;
const QStringList Statuses = {u"跟进"_s, u"结案"_s, u"取消"_s};

frame::ColumnBinding text(const QString &property, const QString &header, double width = 10.5)
{
    return column(property, header, width);
}

frame::ColumnBinding shown(const QString &property, const QString &header, double width = 10.5)
{
    return column(property, header, width).locked();
}

// The item master's description and unit, which no one types, in light green.
frame::ColumnBinding fromMaster(const QString &header, double width)
{
    return shown({}, header, width).shaded(QColor(192, 255, 192));
}

frame::ColumnBinding hidden(const QString &property, const QString &header)
{
    frame::ColumnBinding c = shown(property, header);
    c.design.hidden = true;
    return c;
}

frame::ColumnBinding list(const QString &property, const QString &header, double width = 10.5)
{
    return column(property, header, width).type(GridCellType::ComboBox);
}

frame::ColumnBinding number(const QString &property, const QString &header, double width)
{
    return text(property, header, width).check(Check::numeric(u"只能输入数字"_s).goOn());
}

// Query locates an order among all order lines while the orders are browsed, for a user
// with the window's query right.
QList<frame::CommandRow> locating(QList<frame::CommandRow> commands)
{
    for (frame::CommandRow &row : commands)
        if (row.command == Command::Query)
            row.viewing = frame::CommandState::Right;
    return commands;
}

frame::DocumentDeclaration orderWindow()
{
    frame::ColumnBinding discount =
        column(u"DisPerRow"_s, u"折扣"_s, 4.75).type(GridCellType::Float);
    discount.design.format.minimum = 0;
    discount.design.format.maximum = 100;
    // A line is promised for a day from 1900 to 2099.
    frame::ColumnBinding deliver = column(u"DeliverDate"_s, u"预交日期"_s, 8.5)
                                       .type(GridCellType::Date)
                                       .dates(QDate(1900, 1, 1), QDate(2099, 12, 31));
    frame::ColumnBinding status = list({}, u"状态"_s, 7.37);
    status.design.format.items = Statuses;
    const auto field = [](const QString &name, const QString &label, int row, int col,
                          const QString &property) {
        return frame::textField(name, label, row, col, property);
    };
    return {
        .window = {.formName = u"frmBOrder"_s,
                   .caption = u"销售—销售订单"_s,
                   .logCode = u"Bap006"_s,
                   .loadsGridLayouts = true,
                   .wheelToArrowKeys = true},
        .documentKind = u"销售订单"_s,
        .heading = u"销售订单                     X"_s,
        .rootText = u"最近12个月所有销售订单"_s,
        .monthText = u"%1-%2月份销售订单"_s,
        .linesPage = u"销售订单明细"_s,
        .treeName = u"tvwBOrder"_s,
        .gridName = u"gridBOrder"_s,
        .toolbarName = u"tlbBOrder"_s,
        // The customer first: a display then shows the order's own values over its defaults.
        .fields =
            {field(CustNoField, u"客户代号"_s, 0, 0, u"CustNo"_s),
             field(OrderNoField, u"销售单号"_s, 0, 1, u"OrderNo"_s).fixed().onMenuColour(),
             field(u"lblCustName"_s, u"客户名称"_s, 1, 0, u"CustName"_s),
             field(u"txtOrderDate"_s, u"接单日期"_s, 1, 1, u"OrderDate"_s)
                 .fixed()
                 .onMenuColour()
                 .shortDateShown(),
             field(u"txtcorderno"_s, u"客户订单号"_s, 2, 0, u"COrderNo"_s),
             field(u"txtDueDate"_s, u"交货日期"_s, 2, 1, u"DueDate"_s).shortDateShown(),
             // An order type the list no longer offers selects nothing.
             field(u"CboOrderType"_s, u"订单类型"_s, 3, 0, u"OrderType"_s)
                 .as(HeaderField::Kind::Choice)
                 .whenUnlisted(frame::Unlisted::Cleared),
             field(u"txtTaxDate"_s, u"过帐日期"_s, 3, 1, u"TaxDate"_s).shortDateShown(),
             field(u"cboCurrency"_s, u"币别"_s, 0, 0, u"F_Currency"_s)
                 .as(HeaderField::Kind::Choice)
                 .on(Other),
             field(u"txtAttn"_s, u"联系人"_s, 0, 1, u"Attn"_s).on(Other),
             field(u"cboDelivery"_s, u"交货条件"_s, 0, 2, u"Delivery"_s)
                 .as(HeaderField::Kind::Choice)
                 .on(Other),
             field(u"txtTotalBefore"_s, u"折扣前总计"_s, 1, 0, u"TotalBefore"_s).on(Other),
             // A salesman or terms code the list no longer offers selects nothing, so the
             // order is saved only once one the lists hold is chosen.
             field(u"cboSalerID"_s, u"业务员"_s, 1, 1, u"SalerID"_s)
                 .as(HeaderField::Kind::CodeList)
                 .whenUnlisted(frame::Unlisted::Cleared)
                 .on(Other),
             field(u"cboPackage"_s, u"包装"_s, 1, 2, u"Package"_s)
                 .as(HeaderField::Kind::Choice)
                 .on(Other),
             field(u"txtDisCount"_s, u"折扣"_s, 2, 0, u"DisCount"_s).on(Other),
             field(u"cmdIncoMode"_s, u"收款方式"_s, 2, 1, u"IncoMode"_s)
                 .as(HeaderField::Kind::Choice)
                 .whenUnlisted(frame::Unlisted::Cleared)
                 .on(Other),
             field(u"txtPayMonth"_s, u"月"_s, 2, 2, u"PayMonth"_s).labelledAfter().on(Other),
             field(u"txtPayDay"_s, u"（天）"_s, 2, 3, u"PayDay"_s).labelledAfter().on(Other),
             field(u"txtgreight"_s, u"运费"_s, 3, 0, u"Greight"_s).on(Other),
             field(u"txtTax"_s, u"税收"_s, 4, 0, u"Tax"_s).on(Other),
             field(u"txtjrnlmemo"_s, u"日记账"_s, 4, 1, u"jrnlMemo"_s)
                 .labelledOnButton(u"cmdjrnl"_s)
                 .on(Other),
             field(u"txtTotal"_s, u"折扣后总计"_s, 5, 0, u"Total"_s).on(Other),
             field(u"txtDeliverAddr"_s, u"送货地址"_s, 6, 0, u"DeliverAddr"_s)
                 .as(HeaderField::Kind::List)
                 .on(Other),
             // The remark is a box of several lines across the page.
             field(u"txtComments"_s, u"备注"_s, 7, 0, u"Comments"_s)
                 .as(HeaderField::Kind::Lines)
                 .across(3)
                 .on(Other)},
        .columns = {text(u"ItemNo"_s, u"产品编号"_s, 13.37),
                    frame::buttonColumn(1.75, u"  "_s),
                    text(u"ItemName"_s, u"品名"_s, 12)
                        // Only an empty name is none: blanks alone are a name.
                        .check(Check::required(u"不能为空，请填写完整才可以输入下一行记录"_s)
                                   .when(Check::OnEnterAtEnd)
                                   .asTyped()),
                    fromMaster(u"规格"_s, 18),
                    fromMaster(u"单位"_s, 4.25),
                    text(u"CustItemNo"_s, u"客户料号"_s),
                    number(u"OrdQty"_s, u"订单数量"_s, 12),
                    text(u"BkQty"_s, u"备品数量"_s, 7.37),
                    number(u"Price"_s, u"单价"_s, 9.62),
                    frame::buttonColumn(2.25, u" "_s),
                    list(u"F_Currency"_s, u"币别"_s, 5.37),
                    discount,
                    text(u"FcTotal"_s, u"FC总计"_s, 10.37),
                    number(u"Rate"_s, u"汇率"_s, 4.37),
                    list(u"TaxSort"_s, u"税项"_s, 5.25),
                    number(u"Tax"_s, u"税率"_s, 4.62),
                    text(u"LcTotal"_s, u"LC总计"_s, 9.37),
                    deliver,
                    shown(u"OutDate"_s, u"最后日期"_s, 8.25),
                    shown(u"ProdNo"_s, u"订单批号"_s, 10.12),
                    shown(u"InDate"_s, u"入库日期"_s, 7.62),
                    shown(u"InQty"_s, u"入库数量"_s, 8.62),
                    shown(u"OutQty"_s, u"已交数量"_s, 7.12),
                    status,
                    shown({}, u"变更状态"_s, 8.87),
                    // The send mode, packing and remark are stored as the clerk typed them.
                    list(u"SendMode"_s, u"送货方式"_s).read(frame::ReadAs::Typed),
                    list(u"Package"_s, u"包装方式"_s).read(frame::ReadAs::Typed),
                    text(u"PrjCode"_s, u"项目代码"_s),
                    text(u"CustOrderNo"_s, u"客户单号"_s),
                    text(u"Remark"_s, u"备注"_s, 20.62).read(frame::ReadAs::Typed),
                    hidden(u"ItemGross"_s, u"物料成本"_s),
                    hidden(u"TrgType"_s, u"目标单据类型"_s),
                    hidden(u"TrgCode"_s, u"目标凭证代码"_s),
                    hidden(u"TrgLine"_s, u"目标凭证行"_s),
                    hidden(u"BaseType"_s, u"基本凭证类型"_s),
                    hidden(u"BaseCode"_s, u"基本凭证代码"_s),
                    hidden(u"BaseLine"_s, u"基本凭证行"_s)},
        .lineButtons = {{u"cmdAdd"_s, u"增加明细(&W)"_s},
                        {u"cmddelete"_s, u"删除明细（&K）"_s, frame::LineButton::Action::Remove}},
        .commands = locating(frame::documentCommands(frame::DocumentCommands::Full)),
        .toolbarKind = frame::ToolbarKind::BandBar1,
        .enterMovesFields = false,
        .enterAddsLine = true,
        // Enter at the end of the lines appends one whether the document is entered or viewed.
        .enterAddsLineInAnyMode = true,
        .rereadsRights = true,
        .printPanel = {{u"Command2"_s, u"销售订单（依单号）"_s, u"FrmQueryBOrder1"_s, {}},
                       {u"Command3"_s, u"销售订单（依其它）"_s, u"FrmQueryBOrder2"_s, {}}},
        // A stored line is known by its line number; while modifying it goes only by Delete
        // while browsing, and the line button says so.
        .lineKey = u"No"_s,
        .keepsStoredLines = u"修改状态，不能删除以前的记录，以前的记录只能在预览状态下，选择需要删除的记录，再通过表头的删除按钮删除"_s,
        // Every row the order had when the entry began, an empty one opened while viewing too.
        .keepsRowsOfEntryStart = true,
        // Signed off on its own 制表, 审核 and 核准 beside the names, each following its right;
        // a flag stored as anything but 1 or 0 leaves its button as it was.
        .signOff = frame::SignOffDeclaration{
            .controls = frame::SignOffDeclaration::Controls::Buttons,
            .buttons = {.otherFlagsLeaveButtons = true,
                        .tablerRight = frame::SignOffButtons::TablerRight::Tabulation},
            .numberField = OrderNoField,
            .noLinesToCheck = u"没有明细，还不能审核"_s,
            .approveTransferred = u"已经转入订单审核表，不能取消"_s,
            .approvesWhileEditing = true,
            .modify = {u"此订单已经单审核不可以进行修改操作！"_s,
                       u"此订单已经核准不可以进行修改操作！"_s,
                       u"此订单已经转入订单审核表不可以进行修改！"_s},
            .remove = {u"此订单已经审核不可以进行删除操作！"_s,
                       u"此订单已经核准不可以进行删除操作！"_s,
                       u"此订单已经转入订单审核表不可以进行删除操作！"_s},
            .refusalFocusesTree = true,
            .storedNow = [](double number) -> std::optional<frame::StoredSignOff> {
                core::clsBOrderh standing;
                standing.OrderNo = number;
                if (salesrules::clsBusBOrderh().QueryOrderNoRecordForUpdate(standing) != 1)
                    return std::nullopt;
                return frame::StoredSignOff{standing.Checker, standing.Approve,
                                            standing.Flags == 1};
            },
            .writeCheck =
                [](const QString &user, double number) {
                    salesrules::clsBusBOrderh().UpdateChecke(user, number);
                },
            .writeApproval =
                [](const QString &user, double number) {
                    salesrules::clsBusBOrderh().UpdateApprove(user, number);
                },
            .transfer =
                frame::TransferDeclaration{
                    .caption = u"转入订单审核表（&O）"_s,
                    .noLines = u"此销售订单没有明细，不能转入订单审核表！"_s,
                    .noNumber = u"请选择需要转入订单审核表的销售订单！"_s,
                    .noRight = u"您没有将此销售订单转入订单审核表的权限！"_s,
                    .notSigned = u"此订单还没有经过审核或核准，不可以转入订单审核表！"_s,
                    .question = u"您确实需要将本销售订单转入订单审核表吗？"_s}},
                    // The frame 300 twips inside the window's right edge, the tab strip as wide as the
                    // frame; the sign-off 600 twips above its bottom, the lines 100 twips above their
                    // buttons.
                    .margins = {.frameRight = 300,
                                .tabsNarrower = 0,
                                .rowsBottom = 600,
                                .gridAboveButtons = 100},
    };
}

// Rounds to two decimals, a half to the even digit, as the line amounts show.
double money(double value)
{
    const double scaled = value * 100;
    const double nearest = std::nearbyint(scaled);
    return nearest / 100;
}

} // namespace

// The order as the save writes it.
struct OrderToSave {
    core::clsBOrderh header;
    QList<core::clsBOrderi> lines;
};

frmBOrder::frmBOrder(QWidget *parent) : SalesDocumentWindow(orderWindow(), parent)
{
    // As designed, and without the two commands it never offers, so the window fits beside
    // the navigator.
    tree().setMinimumWidth(174);
    bar().setCommandShown(Command::Refresh, false);
    commands().on(Command::Query, [this] { QureyClick(); });
    // The bill of materials of a line's product, offered after a right click on the line.
    Command4 = new QPushButton(u"查看物料清单"_s);
    Command4->setObjectName(u"Command4"_s);
    Command4->setEnabled(false);
    lineButtonRow().insertWidget(lineButtonRow().count() - 1, Command4);
    handle(Command4, &QPushButton::clicked, [this](bool) { showBillOfMaterials(); });
    grid().viewport()->installEventFilter(this);
    // The customer finder's button stands at the end of the customer box.
    auto *number = qobject_cast<QLineEdit *>(field(CustNoField));
    QAction *finder = frmQueryBCust::addButton(*number);
    finder->setToolTip(u"查询—客户代号"_s);
    handle(finder, &QAction::triggered, [this, number](bool) {
        if (windowMode() == WindowMode::Adding)
            frmQueryBCust::pickInto(*number, *this);
    });
    handle(number, &QLineEdit::textChanged, [this](const QString &) { customerChanged(); });
    frame::onLostFocus(*number, [this] { leaveCustomer(); });
    // The salesmen's window beside the salesman list, and the delivery date's month view; both
    // only while an order is entered.
    cmdBSaler = addSalesmenButton();
    m_dueCalendar = frame::addCalendar(*qobject_cast<QLineEdit *>(field(u"txtDueDate"_s)),
                                       u"cmdDate1"_s, u"mtvDate1"_s, frame::CalendarEdge::Right,
                                       frame::CalendarText::ShortDate);
    // Whoever chooses the currency, the clerk or the customer's defaults, makes it and its rate
    // the defaults of the lines added next.
    handle(qobject_cast<QComboBox *>(field(u"cboCurrency"_s)), &QComboBox::currentIndexChanged,
           [this](int) { currencyChosen(); });
    handle(qobject_cast<QComboBox *>(field(u"cmdIncoMode"_s)), &QComboBox::activated,
           [this](int) { termsChosen(); });
    handle(qobject_cast<QLineEdit *>(field(u"txtPayDay"_s)), &QLineEdit::textChanged,
           [this](const QString &days) {
               if (!days.trimmed().isEmpty() && !frame::isNumeric(days.trimmed())) {
                   setFieldText(u"txtPayDay"_s, {});
                   say(u"只能输入数字，请重新输入！"_s);
               }
           });
    for (const QString &name : {u"txtDisCount"_s, u"txtgreight"_s})
        handle(qobject_cast<QLineEdit *>(field(name)), &QLineEdit::textEdited,
               [this](const QString &) { recalcHeaderTotal(); });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { gridChange(col, row); });
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (windowMode() == WindowMode::Viewing)
            m_selSource = u"2"_s;
        else if (col == ItemButton && row > 0)
            pickItems(row);
        else if (col == PriceButton && row > 0)
            pickQuotedPrice(row);
    });
    handle(&grid(), &qe::widgets::Grid::cellClicked, [this](int col, int row) {
        if (windowMode() == WindowMode::Viewing)
            m_selSource = u"2"_s;
        else if (col == Price && row == 0)
            pickQuotedPrice(grid().activeRow());
    });
}

bool frmBOrder::eventFilter(QObject *watched, QEvent *event)
{
    // While the orders are browsed, a right press on the lines offers the bill of materials of
    // the active line's item, any other press takes the offer back; the active line is the
    // one before the press moves it, and without an item it leaves the button as it stands.
    if (watched == grid().viewport() && event->type() == QEvent::MouseButtonPress &&
        grid().operationMode() != qe::widgets::Grid::OperationMode::Normal) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const int row = grid().activeRow();
        if (row >= 1 && !grid().text(row, Item).isEmpty())
            Command4->setEnabled(press->button() == Qt::RightButton);
    }
    return SalesDocumentWindow::eventFilter(watched, event);
}

QString frmBOrder::shownDocumentNumber() const
{
    return fieldText(OrderNoField);
}

void frmBOrder::Form_Load()
{
    limitToTables(u"T_BOrderh"_s, core::clsBOrderh::staticType(), u"T_BOrderi"_s,
                  core::clsBOrderi::staticType());
    grid().setColumnList(Package, packings());
    grid().setColumnList(SendMode, sendModes());
    grid().setColumnList(Currency, currencyCodes());
    grid().setColumnList(TaxSort, taxGroupCodes());
    grid().setColumnList(Status, Statuses);
    for (int col = Gross; col <= BaseLine; ++col)
        grid().setColHidden(col, true);
    auto *currencies = qobject_cast<QComboBox *>(field(u"cboCurrency"_s));
    currencies->addItems(currencyCodes());
    fillSendModes(*qobject_cast<QComboBox *>(field(u"cboDelivery"_s)));
    QList<suite::clsOctg> terms;
    suiterules::clsBusOctg().QueryAll(terms);
    for (const suite::clsOctg &t : std::as_const(terms))
        qobject_cast<QComboBox *>(field(u"cmdIncoMode"_s))->addItem(t.GroupCode);
    fillPackings(*qobject_cast<QComboBox *>(field(u"cboPackage"_s)));
    fillSalesmen(*qobject_cast<QComboBox *>(field(u"cboSalerID"_s)));
    fillOrderTypes(*qobject_cast<QComboBox *>(field(u"CboOrderType"_s)));
    shell::ClearForm(*this);
    setOrderMode(WindowMode::Viewing);
    LoadMonthTree();
    selectNewest();
}

void frmBOrder::LoadMonthTree()
{
    if (!tree().isEnabled())
        return;
    salesrules::clsBusBOrderh orders;
    m_serverNow = orders.ServerDate();
    const QString user = shell::Session::current().userId;
    QList<core::clsBOrderh> months;
    orders.QueryMonthDate(months, user);
    QStringList keys;
    for (const core::clsBOrderh &m : std::as_const(months))
        keys.append(m.OrderDate.toText().left(7).remove(u'-'));
    loadMonthTree(keys, [&](const QString &month) {
        QList<core::clsBOrderh> items;
        const QString dashed = month.left(4) + u'-' + month.mid(4, 2);
        orders.QueryAllRecordPre(items, dashed, user);
        QStringList numbers;
        for (const core::clsBOrderh &o : std::as_const(items))
            if (o.OrderDate.toText().startsWith(dashed))
                numbers.append(digits(o.OrderNo));
        return numbers;
    });
}

void frmBOrder::selectNewest()
{
    if (treeIsEmpty()) {
        tree().selectNode(tree().node(1));
        grid().setMaxRows(0);
        refreshCommands(false);
        // No order to modify or delete.
        commands().set(Command::Update, frame::CommandState::Off);
        commands().set(Command::Delete, frame::CommandState::Off);
        return;
    }
    tree().selectNode(tree().node(3));
    tvwView();
    refreshCommands(true);
}

void frmBOrder::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    if (!node || node->text(0).trimmed().endsWith(u"订单"_s))
        return;
    grid().setMaxRows(0);
    tvwView();
}

void frmBOrder::tvwView()
{
    m_selSource = u"1"_s;
    const QTreeWidgetItem *node = tree().currentItem();
    if (!node || node == tree().node(1))
        return;
    core::clsBOrderh order;
    order.OrderNo = frame::numericValue(node->text(0));
    salesrules::clsBusBOrderh().QueryOrderNoRecord(order);
    header().show(order);
    // The shown order's currency and its rate are the defaults of the lines added to it.
    if (qobject_cast<QComboBox *>(field(u"cboCurrency"_s))->currentIndex() >= 0)
        currencyChosen();
    setFieldText(OrderNoField, digits(order.OrderNo));
    if (order.IncoMode.trimmed().isEmpty())
        qobject_cast<QComboBox *>(field(u"cmdIncoMode"_s))->setCurrentIndex(-1);
    showSignOff(order.Tabler, order.Checker, order.Approve, order.Flags == 1);
    setFieldText(u"txtDeliverAddr"_s, order.DeliverAddr);
    setFieldText(u"cboSalerID"_s, order.SalerID);
    ShowOrderLines();
}

void frmBOrder::ShowOrderLines()
{
    QList<core::clsBOrderi> stored;
    salesrules::clsBusBOrderi().QueryAllRecord(stored,
                                               frame::numericValue(fieldText(OrderNoField)));
    showLines(stored);
    m_shownLines = stored;
    for (int row = 1; row <= stored.size(); ++row) {
        const core::clsBOrderi &line = stored[row - 1];
        grid().setText(row, Currency, line.F_Currency.trimmed());
        if (line.ProdNo == 0)
            grid().setText(row, ProdNo, {});
        else
            grid().setText(row, ProdNo, digits(line.ProdNo));
        if (line.Status >= 0 && line.Status < Statuses.size())
            grid().setText(row, Status, Statuses[line.Status]);
        if (line.Flags == 0 || line.Flags == 1)
            grid().setText(row, Changed, line.Flags == 1 ? u"已变更"_s : u"未变更"_s);
        gridChange(Item, row);
    }
}

// ---- the customer and the header

void frmBOrder::customerChanged()
{
    grid().setMaxRows(0);
    if (fieldText(CustNoField).trimmed().isEmpty())
        setFieldText(u"lblCustName"_s, {});
    FillCustomerFields();
    ApplyCustomerDefaults();
}

void frmBOrder::FillCustomerFields()
{
    const std::optional<core::clsBCustom> found = typedCustomer();
    if (!found) {
        grid().setMaxRows(0);
        for (const QString &name : {u"lblCustName"_s, u"txtPayMonth"_s, u"txtPayDay"_s,
                                    u"txtAttn"_s, u"txtDeliverAddr"_s})
            setFieldText(name, {});
        for (const QString &name : {u"cboPackage"_s, u"cboSalerID"_s, u"cmdIncoMode"_s,
                                    u"cboCurrency"_s, u"cboDelivery"_s})
            qobject_cast<QComboBox *>(field(name))->setCurrentIndex(-1);
        m_custCurrency.clear();
        m_custTaxCode.clear();
        m_custRate = 0;
        m_custTaxRate = 0;
        return;
    }
    const core::clsBCustom &customer = *found;
    if (windowMode() == WindowMode::Adding && customer.Status != 1) {
        say(u"该客户不在交易状态，请检查"_s);
        setFieldText(CustNoField, {});
        setFieldText(u"lblCustName"_s, {});
        return;
    }
    const auto select = [this](const QString &name, const QString &text) {
        auto *list = qobject_cast<QComboBox *>(field(name));
        if (const int at = qe::widgets::CodeNameCombo::findExact(*list, text); at >= 0)
            list->setCurrentIndex(at);
    };
    if (customer.PayMode.trimmed().isEmpty())
        qobject_cast<QComboBox *>(field(u"cmdIncoMode"_s))->setCurrentIndex(-1);
    setFieldText(u"lblCustName"_s, customer.CustName);
    select(u"cboCurrency"_s, customer.CurrencyID);
    setFieldText(u"txtAttn"_s, customer.Linkman_1st);
    setFieldText(u"txtPayMonth"_s, QString::number(customer.PayMonth));
    setFieldText(u"txtPayDay"_s, QString::number(customer.PayDay));
    select(u"cboDelivery"_s, customer.SendMode);
    select(u"cboPackage"_s, customer.Packpage);
    m_custTaxCode = customer.VatGroupCode;
    m_custTaxRate = taxGroupRate(m_custTaxCode);
    auto *addresses = qobject_cast<QComboBox *>(field(u"txtDeliverAddr"_s));
    addresses->clear();
    addresses->addItems({customer.GoodsAddr1, customer.GoodsAddr2, customer.GoodsAddr3});
    addresses->setCurrentIndex(0);
}

void frmBOrder::ApplyCustomerDefaults()
{
    // A failing default says so and ends the defaults; the handler that asked for them goes on.
    trapped([this] {
        if (fieldText(CustNoField).trimmed().isEmpty())
            return;
        const std::optional<core::clsBCustom> found = typedCustomer();
        if (!found || found->PayMode.isEmpty())
            return;
        const core::clsBCustom &customer = *found;
        // Terms the list lacks cannot be chosen, and none of the defaults after them is taken.
        if (qe::widgets::CodeNameCombo::findExact(
                *qobject_cast<QComboBox *>(field(u"cmdIncoMode"_s)), customer.PayMode) < 0)
            frame::refuseUnlisted(customer.PayMode);
        chooseCode(u"cmdIncoMode"_s, customer.PayMode);
        setFieldText(u"txtPayMonth"_s, QString::number(customer.PayMonth));
        setFieldText(u"txtPayDay"_s, QString::number(customer.PayDay));
        chooseCode(u"cboPackage"_s, customer.Packpage);
        setFieldText(u"cboSalerID"_s, customer.SalerID);
        m_custPrjCode = customer.ProjectCode;
        setFieldText(u"txtAttn"_s, customer.Linkman_1st);
        chooseCode(u"cboDelivery"_s, customer.SendMode);
        m_custCurrency = customer.CurrencyID;
        core::clsSCurrency currency;
        currency.CurrencyID = m_custCurrency;
        sysrules::clsBusSCurrency().QueryByID(currency);
        chooseCode(u"cboCurrency"_s, currency.CurrencyID);
        m_custRate = currency.CurrencyExchangeRate;
        m_custTaxCode = customer.VatGroupCode;
        m_custTaxRate = taxGroupRate(m_custTaxCode);
    });
}

void frmBOrder::leaveCustomer()
{
    if (windowMode() == WindowMode::Viewing)
        return;
    const QString number = fieldText(CustNoField).trimmed();
    if (number.isEmpty())
        setFieldText(u"lblCustName"_s, {});
    FillCustomerFields();
    ApplyCustomerDefaults();
    if (!number.isEmpty() && fieldText(u"lblCustName"_s).trimmed().isEmpty()) {
        setFieldText(CustNoField, {});
        say(u"你输入的客户代码错误或者为空，请输入"_s);
    }
}

void frmBOrder::currencyChosen()
{
    m_custCurrency = fieldText(u"cboCurrency"_s);
    core::clsSCurrency currency;
    currency.CurrencyID = m_custCurrency;
    sysrules::clsBusSCurrency().QueryByID(currency);
    m_custRate = currency.CurrencyExchangeRate;
}

void frmBOrder::termsChosen()
{
    const QString code = fieldText(u"cmdIncoMode"_s).trimmed();
    if (code.isEmpty())
        return;
    suite::clsOctg term;
    term.GroupCode = code;
    suiterules::clsBusOctg().QueryByID(term);
    setFieldText(u"txtPayMonth"_s, QString::number(term.ExtraMonth));
    setFieldText(u"txtPayDay"_s, QString::number(term.ExtraDays));
}

// ---- the lines

void frmBOrder::gridChange(int col, int row)
{
    qe::widgets::Grid &g = grid();
    g.setActiveCell(row, g.activeCol() > 0 ? g.activeCol() : col);
    if (col == Item)
        itemRule(row);
    if (col == CustItem)
        customerItemRule(row);
    if (col == Deliver) {
        if (g.text(row, Item).trimmed().isEmpty())
            say(u"物料编号不能为空，请填写完整"_s);
        if (CheckItemDateUnique(row))
            return;
    }
    if (col == Currency && !takeCurrencyRate(row, Currency, Rate))
        return;
    if (col == TaxSort) {
        g.setText(row, Tax, plain(taxGroupRate(g.text(row, TaxSort))));
        fillDown(row, TaxSort, Tax);
    }
    if (col == Currency)
        fillDown(row, Currency, Rate);
    // A refused date is emptied and the handling goes on: the amounts follow the lines still.
    if (col == Deliver || col == OutDate)
        dateRule(row, col);
    if (g.operationMode() != qe::widgets::Grid::OperationMode::Normal)
        return;
    if (col == SendMode)
        fillDown(row, SendMode);
    if (col == Package)
        fillDown(row, Package);
    RecalcOrderTotals();
}

void frmBOrder::itemRule(int row)
{
    qe::widgets::Grid &g = grid();
    core::clsEItem item;
    item.ItemNo = g.text(row, Item).trimmed();
    const bool entry = windowMode() != WindowMode::Viewing;
    const auto clear = [&] {
        for (int col : {int(Item), int(Name), int(Desc), int(Unit)})
            g.setText(row, col, {});
    };
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1)
        return clear();
    if (entry && item.SellItem != 1) {
        say(u"该物料已经取消，不能下单"_s);
        return clear();
    }
    // Until the first Add or Modify a shown order takes its names from the item master; after
    // a cancel or a save it shows the names it stored.
    if (entry || !m_entered)
        g.setText(row, Name, item.ItemName);
    g.setText(row, Desc, item.ItemDesc);
    g.setText(row, Unit, item.Unit);
    if (entry)
        g.setText(row, CustItem, customerItemCode(item));
    if (frame::numericValue(g.text(row, Qty)) == 0)
        g.setText(row, Qty, u"1"_s);
    if (entry)
        FillLinePrice(row);
}

void frmBOrder::customerItemRule(int row)
{
    const QString itemNo = itemOfCustomerCode(grid().text(row, CustItem));
    if (itemNo.isEmpty())
        return;
    grid().setText(row, Item, itemNo);
    gridChange(Item, row);
}

void frmBOrder::dateRule(int row, int col)
{
    qe::widgets::Grid &g = grid();
    // The order's day as the lines write theirs, whichever form its box shows.
    const QString orderDate = lineDate(fieldText(u"txtOrderDate"_s).trimmed());
    // Each check reads the cell as the one before left it: a refused date is emptied, and an
    // empty date is no date and comes before any order date.
    const auto refuse = [&](const QString &message) {
        say(message);
        g.setText(row, col, {});
    };
    // A cell's date as yyyy-mm-dd, so that two ways of writing one day compare equal; a text
    // that is no date compares as it stands.
    const auto written = [&](int at) {
        const QString typed = g.text(row, at).trimmed();
        const std::optional<QDate> date = typedDate(typed);
        return date ? date->toString(u"yyyy-MM-dd"_s) : typed;
    };
    if (!typedDate(g.text(row, col).trimmed()))
        refuse(u"输入日期的格式错误，请检查"_s);
    if (!orderDate.isEmpty() && written(col) < orderDate)
        refuse(col == Deliver ? u"预交日期不能小于接单日期"_s : u"最后出货日期不能小于接单日期"_s);
    if (col == OutDate && written(col) < written(Deliver))
        refuse(u"最后出货日期不能小于预交日期"_s);
}

void frmBOrder::FillLinePrice(int row)
{
    qe::widgets::Grid &g = grid();
    core::clsBCustom customer;
    customer.CustNo = fieldText(CustNoField);
    if (salesrules::clsBusBCustom().queryBCuctom(customer) == 1)
        m_priceList = customer.PriceList;
    const QString itemNo = g.text(row, Item).trimmed();
    const auto take = [&](const CustomerPrice &price) {
        g.setText(row, Price, plain(price.price));
        g.setText(row, Currency, price.currency);
    };
    // The special price goes in as it is, 0 too; the price list serves only a line that then
    // still has no price, so a price typed before the item stays when neither source has one.
    if (const std::optional<CustomerPrice> special = specialPrice(itemNo, fieldText(CustNoField)))
        take(*special);
    if (frame::numericValue(g.text(row, Price)) == 0)
        if (const std::optional<CustomerPrice> listed = listPrice(itemNo, m_priceList))
            take(*listed);
    if (!g.text(row, Currency).trimmed().isEmpty())
        if (const std::optional<double> rate = exchangeRate(g.text(row, Currency).trimmed()))
            g.setText(row, Rate, plain(*rate));
    if (!g.text(row, TaxSort).trimmed().isEmpty()) {
        suite::clsOvtg tax;
        tax.Code = g.text(row, TaxSort);
        tax.Category = u"I"_s;
        if (suiterules::clsBusOvtg().QueryByID(tax) == 1)
            g.setText(row, Tax, plain(tax.Rate));
    }
}

void frmBOrder::RecalcOrderTotals()
{
    qe::widgets::Grid &g = grid();
    double before = 0;
    double tax = 0;
    const auto value = [&](int row, int col) { return frame::numericValue(g.text(row, col)); };
    for (int row = 1; row <= g.maxRows(); ++row) {
        const double amount =
            value(row, Qty) * value(row, Price) * (1 - value(row, Discount) / 100);
        const double taxRate = value(row, Tax) / 100;
        if (value(row, Rate) == 0)
            g.setText(row, Rate, u"1"_s);
        const double rate = value(row, Rate);
        g.setText(row, FcTotal, plain(money(amount)));
        g.setText(row, LcTotal, plain(money(amount * (taxRate + 1) * rate)));
        before += amount * rate;
        tax += amount * rate * taxRate;
    }
    showTotals(before, tax);
}

bool frmBOrder::CheckItemDateUnique(int row)
{
    if (windowMode() == WindowMode::Viewing)
        return false;
    // A row's item and its delivery day; none for a delivery date that is no date, which ends
    // the check with the conversion's own message and lets the row pass.
    const auto key = [this](int r) -> std::optional<QString> {
        const QString date = grid().text(r, Deliver).trimmed();
        if (date.isEmpty())
            return grid().text(r, Item).trimmed();
        const std::optional<QDate> day = typedDate(date);
        if (!day)
            return std::nullopt;
        return grid().text(r, Item).trimmed() + day->toString(u"yyyy-MM-dd"_s);
    };
    const auto unreadable = [this] {
        say(u"类型不匹配"_s);
        return false;
    };
    const std::optional<QString> own = key(row);
    if (!own)
        return unreadable();
    for (int other = 1; other <= grid().maxRows(); ++other) {
        if (other == row)
            continue;
        const std::optional<QString> theirs = key(other);
        if (!theirs)
            return unreadable();
        if (*theirs == *own) {
            say(u"产品编号 + 出货日期 不能重复，请重新输入！"_s);
            grid().setText(row, Deliver, {});
            return true;
        }
    }
    return false;
}

// The item finder writes its picks from the row down; every line with a known item then takes
// the item and the order's defaults, its price and the quantity 1. Every use of the finder ends
// with the first line's item rules, which also bring the cursor back to it, and the totals.
void frmBOrder::pickItems(int row)
{
    frame::ItemPicker::pick(
        *this, {&grid(), row, Item, true}, frame::ItemPicker::Offer::SalesItems, [this] {
            qe::widgets::Grid &g = grid();
            for (int r = 1; r <= g.maxRows(); ++r) {
                core::clsEItem item;
                item.ItemNo = g.text(r, Item).trimmed();
                if (engrules::clsBusEItem().QueryByItemNo(item) != 1)
                    continue;
                g.setText(r, Name, item.ItemName);
                g.setText(r, Desc, item.ItemDesc);
                g.setText(r, Unit, item.Unit);
                g.setText(r, CustItem, customerItemCode(item));
                g.setText(r, Currency, m_custCurrency);
                g.setText(r, Rate, plain(m_custRate));
                g.setText(r, TaxSort, m_custTaxCode);
                g.setText(r, Tax, plain(m_custTaxRate));
                // The due date's day in the lines' form; a text that is no date as it stands.
                g.setText(r, Deliver, lineDate(fieldText(u"txtDueDate"_s)));
                g.setText(r, SendMode, fieldText(u"cboDelivery"_s));
                g.setText(r, Package, fieldText(u"cboPackage"_s));
                g.setText(r, Project, m_custPrjCode);
                g.setText(r, CustOrder, fieldText(u"txtcorderno"_s));
                g.setText(r, Status, Statuses[0]);
                FillLinePrice(r);
                g.setText(r, Qty, u"1"_s);
            }
            if (g.maxRows() >= 1)
                gridChange(Item, 1);
            else
                RecalcOrderTotals();
        });
}

// The prices the customer's approved quotations give the line's item: a chosen price, its
// currency and rate go into the line, each only when it holds something, and the line's rules
// run for the last of them written.
void frmBOrder::pickQuotedPrice(int row)
{
    qe::widgets::Grid &g = grid();
    if (row < 1 || row > g.maxRows() || g.text(row, Item).isEmpty())
        return;
    m_priceQuery.insert(u"PriceCustNo"_s, fieldText(CustNoField).trimmed());
    m_priceQuery.insert(u"PriceItemNo"_s, g.text(row, Item).trimmed());
    m_priceQuery.insert(u"PriceValue"_s, frame::numericValue(g.text(row, Price)));
    m_priceQuery.insert(u"PriceCurrency"_s, g.text(row, Currency));
    frame::openPicker<commonapp::frmQueryPrice>(
        *this, u"frmQueryPrice"_s,
        [this](commonapp::frmQueryPrice &lookup) { lookup.setSharedValues(m_priceQuery); },
        [this, row] {
            qe::widgets::Grid &g = grid();
            if (row > g.maxRows())
                return;
            const double price = m_priceQuery.value(u"PriceValue"_s).toDouble();
            const QString currency = m_priceQuery.value(u"PriceCurrency"_s).toString();
            const double rate = m_priceQuery.value(u"PriceRate"_s).toDouble();
            int last = Currency;
            if (price > 0) {
                g.setText(row, Price, plain(price));
                last = Price;
            }
            if (!currency.isEmpty()) {
                g.setText(row, Currency, currency);
                last = Currency;
            }
            if (rate > 0) {
                g.setText(row, Rate, plain(rate));
                last = Rate;
            }
            g.setActiveCell(row, last);
            gridChange(last, row);
        });
}

void frmBOrder::QureyClick()
{
    if (!tree().isEnabled() || tree().nodeCount() <= 1)
        return;
    shell::WindowRegistry::instance().open<commonapp::frmLocationQurey>(
        u"frmLocationQurey"_s, [this](commonapp::frmLocationQurey &locate) {
            locate.getTreeName(tree(), [this] { TreeviewClick(); });
            locate.setWindowTitle(u"查询—销售订单号定位"_s);
        });
}

// The product BOM window at the line's product, for a user who may run it; nothing at all
// otherwise, nor for an item that is no finished or semi-finished product.
void frmBOrder::showBillOfMaterials()
{
    const int row = grid().activeRow();
    if (row < 1 || row > grid().maxRows() || !shell::HasRunRight(u"Eap003"_s, false))
        return;
    const QString item = grid().text(row, Item).trimmed();
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    const bool wasOpen = registry.openWindow(u"frmEBOM"_s) != nullptr;
    auto *bill = qobject_cast<engapp::frmEBOM *>(registry.window(u"frmEBOM"_s));
    if (!bill)
        return;
    if (!bill->selectProductNode(item)) {
        if (!wasOpen)
            bill->close();
        return;
    }
    if (shell::MDIMain *main = shell::MDIMain::current())
        main->openBesideNavigator(u"frmEBOM"_s);
    shell::WindowRegistry::showInFront(*bill);
    bill->tree().setFocus();
    bill->QueryEBom();
}

void frmBOrder::addLine()
{
    if (fieldText(u"lblCustName"_s).trimmed().isEmpty() ||
        fieldText(CustNoField).trimmed().isEmpty()) {
        say(u"请输入客户编码！"_s);
        field(CustNoField)->setFocus();
        return;
    }
    const std::optional<qe::OleDate> due = frame::shownDateOf(fieldText(u"txtDueDate"_s));
    if (!due) {
        say(u"请输入交货日期！"_s);
        field(u"txtDueDate"_s)->setFocus();
        return;
    }
    setFieldText(u"txtDueDate"_s, frame::shortDateText(*due));
    const QString dueText = due->toDate().toString(u"yyyy-MM-dd"_s);
    qe::widgets::Grid &g = grid();
    if (g.maxRows() > 0 && g.text(g.maxRows(), Name).isEmpty()) {
        say(u"本条记录不能为空，请输入完整！"_s);
        return;
    }
    const int row = g.maxRows() + 1;
    g.setMaxRows(row);
    g.setText(row, Qty, u"0"_s);
    g.setText(row, Currency, m_custCurrency);
    g.setText(row, Rate, plain(m_custRate));
    g.setText(row, TaxSort, m_custTaxCode);
    g.setText(row, Tax, plain(m_custTaxRate));
    g.setText(row, Deliver, dueText);
    g.setText(row, SendMode, fieldText(u"cboDelivery"_s));
    g.setText(row, Package, fieldText(u"cboPackage"_s));
    g.setText(row, Project, m_custPrjCode);
    g.setText(row, CustOrder, fieldText(u"txtcorderno"_s));
    g.setText(row, Status, Statuses[0]);
    g.setActiveCell(row, Item);
    g.setFocus();
}

// ---- the toolbar

void frmBOrder::setOrderMode(WindowMode mode)
{
    if (mode != WindowMode::Viewing)
        m_entered = true;
    setMode(mode);
    cmdBSaler->setEnabled(mode != WindowMode::Viewing);
    m_dueCalendar->setEnabled(mode != WindowMode::Viewing);
    // The customer is chosen only for a new order.
    if (auto *finder = field(CustNoField)->findChild<QAction *>(u"cmdQueryBCust"_s))
        finder->setEnabled(mode == WindowMode::Adding);
}

void frmBOrder::AddClick()
{
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    setOrderMode(WindowMode::Adding);
    showSignOff(shell::Session::current().userId, {}, {}, false);
    salesrules::clsBusBOrderh orders;
    core::clsSItemNo counter;
    orders.QueryChkitemiNo(counter);
    showCounterProposal(counter, orders.QueryTF(), OrderNoField, u"txtOrderDate"_s);
    field(CustNoField)->setFocus();
}

void frmBOrder::UpdateClick()
{
    setOrderMode(WindowMode::Modifying);
    qobject_cast<QLineEdit *>(field(CustNoField))->setReadOnly(true);
}

void frmBOrder::NullClick()
{
    const bool adding = windowMode() == WindowMode::Adding;
    if (adding)
        shell::ClearForm(*this);
    showSignOff({}, {}, {}, false);
    setOrderMode(WindowMode::Viewing);
    tree().setFocus();
    showWhileLinesTakeEntries([this] { selectNewest(); });
    // With no order in the tree, a cancelled entry leaves only Add to offer.
    if (treeIsEmpty())
        for (Command c : {Command::Query, Command::Print})
            commands().set(c, frame::CommandState::Off);
}

bool frmBOrder::CheckOrderHeader()
{
    return checkCustomerHeader(u"cmdIncoMode"_s, u"收款方式不能为空，请填写完整！"_s);
}

bool frmBOrder::CheckOrderLines()
{
    qe::widgets::Grid &g = grid();
    const auto refuse = [this](const QString &message) {
        say(message);
        return false;
    };
    // Only the item is trimmed before it counts as empty: a cell of blanks elsewhere is a value
    // the next check judges (no number, no quantity above 0).
    for (int row = 1; row <= g.maxRows(); ++row) {
        const auto value = [&](int col) { return frame::numericValue(g.text(row, col)); };
        if (g.text(row, Item).trimmed().isEmpty())
            return refuse(u"产品编号不能为空！"_s);
        if (g.text(row, Qty).isEmpty())
            return refuse(u"订单数量不能为空！"_s);
        if (value(Qty) <= 0)
            return refuse(u"订单数量不能小于等于0！"_s);
        const QString spare = g.text(row, Spare);
        if (spare.isEmpty()) {
            g.setText(row, Spare, u"0"_s);
        } else if (!frame::isNumeric(spare)) {
            g.setText(row, Spare, u"0"_s);
            return refuse(u"输入备品数量类型不正确，请重新输入"_s);
        } else if (value(Spare) < 0) {
            g.setText(row, Spare, u"0"_s);
            return refuse(u"备品数量不能小于0"_s);
        }
        if (value(Price) < 0)
            return refuse(u"单价不能小于0！"_s);
        if (g.text(row, Currency).isEmpty())
            return refuse(u"币别不能为空，请选择"_s);
        if (g.text(row, Deliver).isEmpty())
            return refuse(u"预交日期不能为空！"_s);
        if (value(OutQty) < 0)
            return refuse(u"已交数量不能小于0！"_s);
        if (value(Qty) < value(OutQty))
            return refuse(u"订单数量不能小于已交数量！"_s);
        if (value(Qty) == value(OutQty) && g.text(row, Status) == Statuses[0])
            return refuse(u"已经全部出货，不能跟进而是结案！"_s);
        if (value(Qty) > value(OutQty) && g.text(row, Status) == Statuses[1])
            return refuse(u"还没有全部出货，不能结案！"_s);
    }
    return true;
}

bool frmBOrder::readOrder(OrderToSave &order)
{
    core::clsBOrderh &h = order.header;
    header().read(h);
    const auto trimmed = [this](const QString &name) { return fieldText(name).trimmed(); };
    h.OrderNo = frame::numericValue(trimmed(OrderNoField));
    h.CustNo = trimmed(CustNoField);
    h.CustName = trimmed(u"lblCustName"_s);
    h.COrderNo = trimmed(u"txtcorderno"_s);
    h.OrderType = trimmed(u"CboOrderType"_s);
    h.Package = trimmed(u"cboPackage"_s);
    h.IncoMode = trimmed(u"cmdIncoMode"_s);
    h.PayMonth = frame::int16Value(frame::numericValue(trimmed(u"txtPayMonth"_s)));
    h.PayDay = frame::int16Value(frame::numericValue(trimmed(u"txtPayDay"_s)));
    h.DeliverAddr = trimmed(u"txtDeliverAddr"_s);
    h.Comments = trimmed(u"txtComments"_s);
    h.Total = h.TotalBefore * (1 - h.DisCount / 100) + h.Greight + h.Tax;
    h.Flags = 0;
    h.DocType.clear();
    h.jrnlMemo.clear();
    h.UpdataUser.clear();
    if (windowMode() == WindowMode::Adding) {
        h.Tabler = shell::Session::current().userId;
        qe::OleDate::fromText(m_serverNow, &h.TableTime);
        h.Checker.clear();
        h.Approve.clear();
    }
    qe::widgets::Grid &g = grid();
    // A stored line keeps its number; a new one is numbered 1, 2, ... in row order on a new
    // order, and on a modified one when the save numbers it under its lock (numberNewLines).
    double nextNumber = 0;
    for (int row = 1; row <= g.maxRows(); ++row) {
        core::clsBOrderi line;
        lines().readRow(row, line);
        line.OrderNo = h.OrderNo;
        const bool kept =
            windowMode() == WindowMode::Modifying && g.rowKey(row).isValid();
        line.No = kept ? g.rowKey(row).toString() : qe::numberText(++nextNumber);
        line.Status = g.text(row, Status) == Statuses[1] ? 1 : 0;
        if (windowMode() == WindowMode::Modifying) {
            line.FcTotal = line.OrdQty * line.Price * (1 - line.DisPerRow / 100);
            line.LcTotal = line.FcTotal * line.Rate * (1 + line.Tax / 100);
        }
        if (!kept) {
            line.ProdNo = 0;
            line.InQty = 0;
            line.OutQty = 0;
            line.Flags = 0;
        }
        order.lines.append(line);
    }
    return true;
}

void frmBOrder::SaveClick()
{
    RecalcOrderTotals();
    if (!CheckOrderHeader())
        return;
    if (isTransferred())
        return say(u"已经转入订单审核表，不可以修改保存。"_s);
    if (grid().maxRows() == 0)
        return say(u"没有明细，不能保存。"_s);
    if (!CheckOrderLines())
        return;
    for (int row = 1; row <= grid().maxRows(); ++row)
        if (CheckItemDateUnique(row))
            return;
    core::clsBCustom customer;
    customer.CustNo = fieldText(CustNoField).trimmed();
    if (salesrules::clsBusBCustom().QueryBCustNo(customer) == 0) {
        setFieldText(CustNoField, {});
        setFieldText(u"lblCustName"_s, {});
        return say(u"没有您输入的客户编号"_s);
    }
    const bool adding = windowMode() == WindowMode::Adding;
    // A number another workstation has taken: the next one, in the field, and the clerk told.
    const auto renumbered = [this](double number) {
        setFieldText(OrderNoField, digits(number));
        qe::ui::msgBox(u"系统生成的订单号码已经存在，系统重新生成为"_s + digits(number),
                       qe::ui::Buttons::Ok, qe::ui::Icon::Information, u"提示'"_s);
    };
    const auto nextNumber = [] { return shell::GetTodayNextNo(u"t_borderh"_s, u"F_OrderNo"_s); };
    if (adding) {
        if (const double highest = shell::GetTodayMaxNo(u"t_borderh"_s, u"F_OrderNo"_s);
            frame::numericValue(fieldText(OrderNoField).trimmed()) <= highest)
            renumbered(highest + 1);
        for (int row = 1; row <= grid().maxRows(); ++row) {
            if (grid().text(row, Status) == Statuses[1] ||
                grid().text(row, Status) == Statuses[2]) {
                grid().setText(row, Status, Statuses[0]);
                return say(u"状态错误，不能是结案或取消"_s);
            }
        }
    }
    OrderToSave order;
    QString refused;
    // The header, its counter, its lines and their stock cost, whole or not at all; a new
    // order whose number another workstation stored since it was settled is saved again under
    // the next number, a modified one signed meanwhile is refused.
    const auto write = [&] {
        order = OrderToSave();
        readOrder(order);
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            if (!adding)
                refused = signedMeanwhile(order.header.OrderNo, document().signOff->modify);
            if (!refused.isEmpty())
                return 0;
            salesrules::clsBusBOrderi lineRules;
            const qint16 written = adding ? salesrules::clsBusBOrderh().AddRecord(order.header)
                                          : salesrules::clsBusBOrderh().UpdateRecord(order.header);
            if (adding && written == 2)
                return frame::NumberTakenMeanwhile;
            // An order another workstation deleted meanwhile (no header to rewrite: 2) gets
            // none of its lines back.
            if (written != 1)
                return written == 2 ? DeletedMeanwhile : written;
            const auto add = [&](int row) {
                lineRules.AddBOrderi(order.lines[row - 1]);
                return true;
            };
            if (adding) {
                for (int row = 1; row <= order.lines.size(); ++row)
                    add(row);
                CaptureStockCost(order);
                return 1;
            }
            // A stored row is written over the line of its number only while that line still
            // holds the item the row was shown with: after another workstation deleted a line
            // and the rest moved up, the number names another line, and the save ends as a
            // line update that found no line, writing nothing and telling the clerk.
            const QList<core::clsBOrderi> storedNow = shell::StoredLinesNow<core::clsBOrderi>(
                u"T_BOrderi"_s, u"F_OrderNo"_s, order.header.OrderNo);
            numberNewLines(order, storedNow);
            const auto sameItem = [](const core::clsBOrderi &now, const core::clsBOrderi &shown) {
                return now.ItemNo.trimmed() == shown.ItemNo.trimmed();
            };
            bool linesChanged = false;
            const auto shownFrom = [&](const QVariant &key) {
                return std::find_if(
                    m_shownLines.cbegin(), m_shownLines.cend(),
                    [&](const core::clsBOrderi &l) { return l.No == key.toString(); });
            };
            if (!writeLines({// Stored lines leave only by Delete while browsing.
                             .remove = [](const QVariant &) { return false; },
                             .update =
                                 [&](int row, const QVariant &key) {
                                     const auto shown = shownFrom(key);
                                     linesChanged = shown == m_shownLines.cend() ||
                                                    !shell::ShownLineStoredNow(storedNow, *shown,
                                                                               sameItem);
                                     return !linesChanged &&
                                            lineRules.UpdateRecord(order.lines[row - 1]) == 1;
                                 },
                             .add = add}))
                return linesChanged ? LinesChangedMeanwhile : qint16(0);
            CaptureStockCost(order);
            return 1;
        });
    };
    double number = frame::numericValue(fieldText(OrderNoField).trimmed());
    const qint16 saved =
        adding ? frame::saveRenumbering(number, nextNumber, renumbered, write) : write();
    // Refused like any other save: the entry stays as typed, to be cancelled.
    if (!refused.isEmpty())
        return say(refused);
    if (refusedMeanwhile(saved) || saved != 1)
        return;
    setOrderMode(WindowMode::Viewing);
    LoadMonthTree();
    tree().selectNode(tree().node(3));
    tree().setFocus();
    showWhileLinesTakeEntries([this] { tvwView(); });
    refreshCommands(true);
}

// The rows added to a modified order are numbered past the highest line stored now, read
// under the save's lock: a line another workstation added to the order since it was shown
// keeps its number, and the rows take the next ones instead of finding theirs taken.
void frmBOrder::numberNewLines(OrderToSave &order, const QList<core::clsBOrderi> &storedNow)
{
    double highest = highestLineKey();
    for (const core::clsBOrderi &line : storedNow)
        highest = std::max(highest, frame::numericValue(line.No));
    for (int row = 1; row <= order.lines.size(); ++row)
        if (!grid().rowKey(row).isValid())
            order.lines[row - 1].No = qe::numberText(++highest);
}

// The order shown at the end of a save or a cancel is shown while the lines still take
// entries, so that each line's item rule goes on to the totals as during the entry (line
// amounts to the cent, a rate of 0 as 1); the lines then turn to row selection.
void frmBOrder::showWhileLinesTakeEntries(const std::function<void()> &show)
{
    grid().setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    show();
    grid().setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
}

// Each line just written takes its cost by its own line number, which a stored line keeps
// whatever row shows it.
void frmBOrder::CaptureStockCost(const OrderToSave &order)
{
    QList<CostedLine> costed;
    for (const core::clsBOrderi &line : order.lines)
        costed.append({line.No, line.ItemNo});
    captureStockCost(suitestore::CostedLines::SalesOrder,
                     frame::numericValue(fieldText(OrderNoField).trimmed()), costed);
}

void frmBOrder::DeleteClick()
{
    const QString number = fieldText(OrderNoField);
    if (number.isEmpty())
        return say(u"请选择需要删除的记录"_s);
    const QTreeWidgetItem *node = tree().currentItem();
    if (m_selSource == u"1"_s && node && node->text(0) == number) {
        if (qe::ui::msgBox(u"警告! 您确实需要删除销售单号为 "_s + node->text(0).trimmed() +
                               u" 的记录吗？本单号下的所有明细也将全部删除"_s,
                           qe::ui::Buttons::OkCancel, qe::ui::Icon::None,
                           qe::ui::programTitle()) != qe::ui::Answer::Ok)
            return;
        core::clsBOrderh order;
        order.OrderNo = frame::numericValue(number);
        QString refused;
        qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            refused = signedMeanwhile(order.OrderNo, document().signOff->remove);
            if (!refused.isEmpty())
                return 0;
            salesrules::clsBusBOrderh().DeleteRecord(order);
            // 2 is an order without lines (its last line deleted while browsing): the header
            // goes all the same; only 0 is an error.
            return salesrules::clsBusBOrderi().DeleteAllRecorder(order.OrderNo) == 0 ? 0 : 1;
        });
        if (!refused.isEmpty())
            return refuseSignedMeanwhile(refused);
        LoadMonthTree();
        tree().setFocus();
        shell::ClearForm(*this);
        showSignOff({}, {}, {}, false);
        selectNewest();
        return;
    }
    // One line at a time: exactly one row chosen, the one with the cursor.
    const int row = grid().activeRow();
    const QList<std::pair<int, int>> chosen = grid().selectedBlocks();
    if (chosen.size() != 1 || chosen.first().first != chosen.first().second || row < 1 ||
        row > grid().maxRows())
        return say(u"请选择需要删除的记录！"_s);
    const double orderNo = frame::numericValue(number);
    salesrules::clsBusBOrderi lineRules;
    // The clerk is asked with the cursor on the line's item number, which the question names.
    grid().setActiveCell(row, Item);
    if (qe::ui::msgBox(u"您确实需要删除产品编号为 "_s + grid().text(row, Item) + u"的记录吗？"_s,
                       qe::ui::Buttons::OkCancel, qe::ui::Icon::None,
                       qe::ui::programTitle()) != qe::ui::Answer::Ok) {
        // A declined delete still brings the order's stored totals up to its lines.
        lineRules.UpdateFCorLC(orderNo);
    } else {
        // The line the row shows, known by its line number: an order may hold its item on
        // two lines, for two delivery dates. The lines are numbered again after every delete,
        // so the number names the row's line only while that line still holds the row's item;
        // one another workstation deleted meanwhile is not followed by the line that moved up.
        core::clsBOrderi line;
        line.OrderNo = orderNo;
        line.No = grid().rowKey(row).toString();
        line.ItemNo = grid().text(row, Item).trimmed();
        // The delete, the renumbering and the order's totals without the line are one change:
        // totals that cannot be stored keep the line too.
        QString refused;
        qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            refused = signedMeanwhile(orderNo, document().signOff->remove);
            if (!refused.isEmpty())
                return 0;
            const qint16 deleted = lineRules.DeleteLine(line);
            if (deleted == 1)
                lineRules.UpdateNo(line);
            else if (deleted != 2)
                return 0;
            return lineRules.UpdateFCorLC(orderNo) == 1 ? 1 : 0;
        });
        if (!refused.isEmpty())
            return refuseSignedMeanwhile(refused);
    }
    treeClick();
}

// A change refused because the order was signed meanwhile says so and shows the order as it
// stands.
void frmBOrder::refuseSignedMeanwhile(const QString &refusal)
{
    say(refusal);
    setOrderMode(WindowMode::Viewing);
    tvwView();
}

// ---- sign-off

bool frmBOrder::shipped(const QString &message)
{
    qe::db::Cursor lines = qe::db::Connection::ofThread().exec(
        {u"select distinct F_BaseCode from t_wouti where F_BaseCode = ?"_s,
         {qe::db::exactNumber(frame::numericValue(fieldText(OrderNoField).trimmed()))}});
    if (!lines.next())
        return false;
    say(message);
    return true;
}

bool frmBOrder::refusesApproval()
{
    return shipped(u"已经出货,不能反审核"_s);
}

bool frmBOrder::refusesTransfer()
{
    if (shipped(u"已经出货,不能转入订单审核表"_s))
        return true;
    qe::db::Cursor requisitions = qe::db::Connection::ofThread().exec(
        {u"select distinct F_Remark from t_mreqbuyi where F_Remark = ?"_s,
         {fieldText(OrderNoField).trimmed()}});
    if (!requisitions.next())
        return false;
    say(u"已经做非批号请购,不能转入订单审核表"_s);
    return true;
}

void frmBOrder::transfer()
{
    constexpr qint16 orderGone = 4;
    constexpr qint16 noLines = 5;
    const double number = frame::numericValue(fieldText(OrderNoField));
    // The order locked first, as a save or delete of it takes it before its lines: what is
    // transferred is what the lines hold as stored under that lock (another workstation may
    // have changed them since they were shown), and an order deleted meanwhile transfers
    // nothing.
    const qint16 transferred = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (!shell::NumberStoredNow(u"T_BOrderh"_s, u"F_OrderNo"_s, number))
            return orderGone;
        QList<core::clsBOrderi> stored;
        salesrules::clsBusBOrderi().QueryAllRecord(stored, number);
        if (stored.isEmpty())
            return noLines;
        return planrules::clsBusPOrderChk().AddRecord(
            stored, fieldText(OrderNoField).trimmed(), fieldText(CustNoField).trimmed(),
            fieldText(u"txtcorderno"_s).trimmed(), 4);
    });
    if (transferred == noLines)
        return say(u"没有销售订单明细不可以转入审核表"_s);
    // Another workstation transferred the order, or withdrew its check or approval, since it
    // was shown: it is shown again as it stands. One it deleted gives way to the newest order.
    if (transferred == 4) {
        LoadMonthTree();
        selectNewest();
        return;
    }
    if (transferred == 3)
        say(u"此订单还没有经过审核或核准，不可以转入订单审核表！"_s);
    if (transferred != 0)
        tvwView();
}

// ---- the gross profit

QString frmBOrder::documentNumber() const
{
    return fieldText(OrderNoField);
}

QString frmBOrder::lineTable() const
{
    return u"t_borderi"_s;
}

QString frmBOrder::numberColumn() const
{
    return u"F_OrderNo"_s;
}

ProfitColumns frmBOrder::profitColumns() const
{
    // The order shows its lines by item; each row keeps the number of the line it shows.
    return {Item, Name, Desc, Price, Discount, Rate, Qty, true};
}

} // namespace salesapp
