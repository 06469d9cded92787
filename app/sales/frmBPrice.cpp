#include "frmBPrice.h"

#include "SalesLists.h"
#include "app/frame/Bindings.h"
#include "app/frame/CardWindow.h"
#include "app/frame/GridBinding.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "frmQueryBCust.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/sales/CostEstimates.h"
#include "rules/sales/Customers.h"
#include "rules/sales/Quotations.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/clsBusSSpecRight.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <stdexcept>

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
    Currency,
    Discount,
    FcTotal,
    Rate,
    TaxSort,
    Tax,
    LcTotal,
    Deliver,
    Remark,
    Attachment,
    AttachButton
};

const QString NumberField = u"txtQuotNo"_s;
const QString CustNoField = u"txtCustNo"_s;
const QString Other = u"其他资料"_s;
const QString Refused = u"单据已经审核，不能修改"_s;
const QString NotDeleted = u"单据已经审核，不能删除"_s;
// The save's notice of a number another workstation took first, before the number it takes.
const QString Renumbered = u"生成的报价单号已存在，系统自动处理报价单号为"_s;

frame::ColumnBinding number(const QString &property, const QString &header, double width)
{
    // A refused figure is emptied and the cursor goes on where the grid takes it.
    return column(property, header, width)
        .check(Check::numeric(u"只能输入数字"_s).goOn().leavesFocus());
}

frame::DocumentDeclaration quotationWindow()
{
    frame::ColumnBinding discount = column(u"DisPerRow"_s, u"折扣"_s, 5).type(GridCellType::Float);
    discount.design.format.minimum = 0;
    discount.design.format.maximum = 100;
    const auto field = [](const QString &name, const QString &label, int row, int col,
                          const QString &property) {
        return frame::textField(name, label, row, col, property);
    };
    const auto choice = [&](const QString &name, const QString &label, int row, int col,
                            const QString &property) {
        return field(name, label, row, col, property).as(HeaderField::Kind::Choice).on(Other);
    };
    return {
        .window = {.formName = u"frmBPrice"_s,
                   .caption = u"销售—报价"_s,
                   .logCode = u"Bap005"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .headerEditRight = u"Cxj333"_s,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .documentKind = u"报价单分类"_s,
        .heading = u"报价单分类            X"_s,
        .linesPage = u"报价单明细"_s,
        .treeName = u"tvwBPrice"_s,
        .gridName = u"grdBPricei"_s,
        .toolbarName = u"tbarBPrice"_s,
        // The customer first: a stored quotation then shows its own values over the defaults.
        .fields =
            {field(CustNoField, u"客户代号"_s, 0, 0, u"CustNo"_s),
             field(NumberField, u"报价单号"_s, 0, 1, u"QuotNo"_s).fixed(),
             field(u"lblCustName"_s, u"客户名称"_s, 1, 0, u"CustName"_s),
             field(u"txtQuotDate"_s, u"报价日期"_s, 1, 1, u"QuotDate"_s).fixed().shortDateShown(),
             field(u"txtcorderno"_s, u"客户单号"_s, 2, 0, u"COrderNo"_s),
             field(u"txtDueDate"_s, u"交货日期"_s, 2, 1, u"DueDate"_s).shortDateShown(),
             // An order type the list no longer offers selects nothing.
             field(u"CboOrderType"_s, u"订单类型"_s, 3, 0, u"OrderType"_s)
                 .as(HeaderField::Kind::Choice)
                 .whenUnlisted(frame::Unlisted::Cleared),
             field(u"txtTaxDate"_s, u"过帐日期"_s, 3, 1, u"TaxDate"_s).shortDateShown(),
             // A salesman, currency or payment term the list no longer offers selects nothing,
             // so the quotation is saved only once one the list holds is chosen.
             field(u"cboSalerID"_s, u"业务员"_s, 0, 0, u"SalerID"_s)
                 .as(HeaderField::Kind::CodeList)
                 .whenUnlisted(frame::Unlisted::Cleared)
                 .on(Other),
             field(u"txtDeliverAddr"_s, u"送货地址"_s, 0, 1, u"DeliverAddr"_s)
                 .as(HeaderField::Kind::List)
                 .on(Other),
             choice(u"cboPackage"_s, u"包装"_s, 0, 2, {}),
             choice(u"cboCurrency"_s, u"币别"_s, 1, 0, u"F_Currency"_s)
                 .whenUnlisted(frame::Unlisted::Cleared),
             field(u"txtCC"_s, u"知会"_s, 1, 1, u"CC"_s).on(Other),
             field(u"txtAttn"_s, u"联系人"_s, 1, 2, u"Attn"_s).on(Other),
             choice(u"cboDelivery"_s, u"交货条件"_s, 2, 0, u"Delivery"_s),
             choice(u"cboPayMode"_s, u"付款方式"_s, 2, 1, u"PayMode"_s)
                 .whenUnlisted(frame::Unlisted::Cleared),
             // The months take a figure typed or chosen; both units stand behind their boxes.
             field(u"txtPayMonth"_s, u"月"_s, 2, 2, u"PayMonth"_s)
                 .as(HeaderField::Kind::List)
                 .labelledAfter()
                 .on(Other),
             field(u"txtPayDay"_s, u"天"_s, 3, 2, u"PayDay"_s).labelledAfter().on(Other),
             field(u"txtTotalBefore"_s, u"折扣前总计"_s, 3, 0, u"TotalBefore"_s).on(Other),
             field(u"txtDisCount"_s, u"折扣"_s, 4, 0, u"DisCount"_s).on(Other),
             field(u"txtgreight"_s, u"运费"_s, 5, 0, u"Greight"_s).on(Other),
             field(u"txtTax"_s, u"税收"_s, 6, 0, u"Tax"_s).on(Other),
             field(u"txtTotal"_s, u"折扣后总计"_s, 7, 0, u"Total"_s).on(Other),
             field(u"txtjrnlmemo"_s, u"日记账"_s, 4, 1, u"jrnlMemo"_s)
                 .labelledOnButton(u"cmdjrnl"_s)
                 .on(Other),
             field(u"txtComments"_s, u"备注"_s, 5, 1, u"Comments"_s).on(Other)},
        // Enter in the last cell appends a line, in every mode, once the last line has its item
        // and its price (a cell of blanks holds one).
        .columns =
            {column(u"ItemNo"_s, u"产品编号"_s, 13)
                 .check(Check::required(u"产品编号不能为空，请填写!"_s)
                             .when(Check::OnEnterAtEnd)
                             .asTyped()),
             frame::buttonColumn(1.75),
             column(u"ItemName"_s, u"品名"_s, 12),
             // Shown from the item master: locked and shaded grey.
             column({}, u"规格"_s, 16).locked().shaded(frame::ShadedGrey),
             column({}, u"单位"_s, 5).locked().shaded(frame::ShadedGrey),
             column(u"CItemNo"_s, u"客户料号"_s, 10),
             number(u"OrdQty"_s, u"数量"_s, 8),
             column(u"BkQty"_s, u"备品"_s, 6),
             number(u"Price"_s, u"单价"_s, 9)
                 .check(Check::required(u"单价不能为空"_s).when(Check::OnEnterAtEnd).asTyped()),
             column(u"F_Currency"_s, u"币别"_s, 6).type(GridCellType::ComboBox),
             discount,
             column(u"FcTotal"_s, u"FC总计"_s, 10).locked(),
             number(u"Rate"_s, u"汇率"_s, 6),
             column(u"TaxSort"_s, u"税项"_s, 6).type(GridCellType::ComboBox),
             number(u"Tax"_s, u"税率"_s, 6),
             column(u"LcTotal"_s, u"LC合计"_s, 10).locked(),
             // Typed as text: the change checks say what is no date or too early.
             column(u"DeliverDate"_s, u"预交日期"_s, 10),
             column(u"Remark"_s, u"备注"_s, 16),
             column({}, u"附件"_s, 10).locked(),
             frame::buttonColumn(1.75)},
        .lineButtons = {{u"cmdAddDetaile"_s, u"添加明细(&A)"_s},
                        {u"cmdDeleteItem"_s, u"删除明细"_s, frame::LineButton::Action::Remove}},
        .commands = frame::documentCommands(frame::DocumentCommands::Full),
        .headerEditorKind = 2,
        .enterMovesFields = false,
        .enterAddsLine = true,
        .enterAddsLineInAnyMode = true,
        .printPanel = {{u"Command1"_s, u"报价单（依单号）"_s, u"FrmQueryBPrice1"_s, u"Brp007"_s},
                       {u"Command2"_s, u"报价单（依其它）"_s, u"FrmQueryBPrice2"_s, u"Brp008"_s}},
        // A stored line is known by its item, so a row removed before the save takes no
        // other row's line with it.
        .lineKey = u"ItemNo"_s,
        .signOff = frame::SignOffDeclaration{
            .controls = frame::SignOffDeclaration::Controls::Buttons,
            .numberField = NumberField,
            .approveTransferred = u"已经转入特殊价格，不能操作了"_s,
            .modify = {Refused, Refused, Refused},
            .remove = {NotDeleted, NotDeleted, NotDeleted},
            .storedNow = [](double number) -> std::optional<frame::StoredSignOff> {
                core::clsBPriceh standing;
                standing.QuotNo = number;
                if (salesrules::clsBusBPriceh().GetItemByIDForUpdate(standing) != 1)
                    return std::nullopt;
                return frame::StoredSignOff{standing.Checker, standing.Approve,
                                            standing.Flags == 1};
            },
            .writeCheck = [](const QString &user,
                             double no) { salesrules::clsBusBPriceh().UpdateChecke(user, no); },
            .writeApproval = [](const QString &user,
                                double no) { salesrules::clsBusBPriceh().UpdateApprove(user, no); },
            .transfer =
                frame::TransferDeclaration{
                    .caption = u"转特殊价格（&O）"_s,
                    .noLines = u"此销售报价没有明细，不能转入销售报价！"_s,
                    .noNumber = u"请选择需要转入特殊价格的销售报价！"_s,
                    .noRight = u"您没有将此销售报价转入特殊价格的权限！"_s,
                    .notSigned = u"此订单还没有经过审核或核准，不可以转入特殊价格！"_s,
                    .question = u"您确实需要将本销售报价转入特殊价格吗？"_s}},
        // A move in the lines in any mode makes Delete a line delete, through tree clicks and
        // Cancel, until Add, Modify, a save or a line delete's answer.
        .linesChosenInEveryMode = true,
        // The tab strip 200 twips narrower than the frame; the sign-off 600 twips above the
        // frame's bottom, the lines 100 twips above their buttons.
        .margins = {.tabsNarrower = 200, .rowsBottom = 600, .gridAboveButtons = 100},
    };
}

} // namespace

frmBPrice::frmBPrice(QWidget *parent) : SalesDocumentWindow(quotationWindow(), parent)
{
    tree().setMinimumWidth(174);
    auto *number = qobject_cast<QLineEdit *>(field(CustNoField));
    QAction *customerFinder = frmQueryBCust::addButton(*number);
    servesIn(*customerFinder, {WindowMode::Adding, WindowMode::Modifying});
    handle(customerFinder, &QAction::triggered,
           [this, number](bool) { frmQueryBCust::pickInto(*number, *this); });
    // The button beside the freight has no action in this window.
    auto *freight = new QPushButton(u"...."_s);
    freight->setObjectName(u"cmdFreight"_s);
    frame::placeBeside(*field(u"txtgreight"_s), freight);
    // Enter moves on from these header controls to the next one, as Tab does.
    auto *enter = qe::widgets::EnterMovesFocus::install({number});
    for (const QString &name :
         {u"txtAttn"_s, u"txtCC"_s, u"txtPayDay"_s, u"txtQuotDate"_s, NumberField,
          u"cboDelivery"_s, u"cboCurrency"_s, u"cboPayMode"_s, u"txtPayMonth"_s})
        enter->watch(field(name));
    handle(number, &QLineEdit::textChanged, [this](const QString &) { customerChanged(); });
    frame::onLostFocus(*number, [this] { leaveCustomer(); });
    addSalesmenButton();
    // The header currency and rate follow every change of the selection, the one a stored
    // quotation shows as much as the user's pick.
    handle(qobject_cast<QComboBox *>(field(u"cboCurrency"_s)), &QComboBox::currentIndexChanged,
           [this](int) {
               m_currency = fieldText(u"cboCurrency"_s);
               m_rate = exchangeRate(m_currency).value_or(m_rate);
           });
    handle(qobject_cast<QComboBox *>(field(u"cboPayMode"_s)), &QComboBox::activated, [this](int) {
        suite::clsOctg term;
        term.GroupCode = fieldText(u"cboPayMode"_s).trimmed();
        if (term.GroupCode.isEmpty())
            return;
        suiterules::clsBusOctg().QueryByID(term);
        setFieldText(u"txtPayMonth"_s, QString::number(term.ExtraMonth));
        setFieldText(u"txtPayDay"_s, QString::number(term.ExtraDays));
    });
    for (const QString &name : {u"txtDisCount"_s, u"txtgreight"_s})
        handle(qobject_cast<QLineEdit *>(field(name)), &QLineEdit::textEdited,
               [this](const QString &) { recalcHeaderTotal(); });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { gridChange(col, row); });
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (row < 1 || windowMode() == WindowMode::Viewing)
            return;
        if (col == ItemButton)
            pickItems(row);
        else if (col == AttachButton)
            AddLineAttachment(row);
    });
    handle(&grid(), &qe::widgets::Grid::cellDoubleClicked,
           [this](int, int row) { lineAttachmentDoubleClicked(row); });
}

// While modifying, 删除明细 takes the active row only once the cursor has moved in the lines.
void frmBPrice::removeLine()
{
    if (windowMode() == WindowMode::Modifying && !lineChosen())
        return say(u"你没有选择要删除的记录"_s);
    SalesDocumentWindow::removeLine();
}

QString frmBPrice::shownDocumentNumber() const
{
    return fieldText(NumberField);
}

void frmBPrice::Form_Load()
{
    limitToTables(u"T_BPriceh"_s, core::clsBPriceh::staticType(), u"T_BPricei"_s,
                  core::clsBPricei::staticType());
    grid().setColumnList(Currency, currencyCodes());
    grid().setColumnList(TaxSort, taxGroupCodes());
    fillSendModes(*qobject_cast<QComboBox *>(field(u"cboDelivery"_s)));
    qobject_cast<QComboBox *>(field(u"cboCurrency"_s))->addItems(currencyCodes());
    QList<suite::clsOctg> terms;
    suiterules::clsBusOctg().QueryAll(terms);
    for (const suite::clsOctg &t : std::as_const(terms))
        qobject_cast<QComboBox *>(field(u"cboPayMode"_s))->addItem(t.GroupCode);
    fillPackings(*qobject_cast<QComboBox *>(field(u"cboPackage"_s)));
    fillSalesmen(*qobject_cast<QComboBox *>(field(u"cboSalerID"_s)));
    fillOrderTypes(*qobject_cast<QComboBox *>(field(u"CboOrderType"_s)));
    shell::ClearForm(*this);
    // The rights as found on opening serve the window's whole life: Cancel and the save
    // restore the toolbar from them.
    readRights();
    setMode(WindowMode::Viewing);
    FillQuotationTree();
    showLatest();
    if (showFirstListed())
        selectDocumentNode(fieldText(NumberField));
}

// The first quotation of the first customer, selected and shown as a click on it shows it;
// false when the tree lists none.
bool frmBPrice::showFirstListed()
{
    if (treeIsEmpty())
        return false;
    tree().selectNode(tree().node(3));
    treeClick();
    return true;
}

void frmBPrice::FillQuotationTree()
{
    salesrules::clsBusBPriceh quotations;
    QList<core::clsBPriceh> customers;
    quotations.QueryAllCustNo(customers, shell::Session::current().userId);
    QStringList codes;
    for (const core::clsBPriceh &c : std::as_const(customers))
        codes.append(c.CustNo);
    loadGroupedTree(
        u"所有客户报价单号"_s, codes, [](const QString &code) { return code + u"号客户报价单"_s; },
        [&](const QString &code) {
            QList<core::clsBPriceh> items;
            quotations.QueryAlldetaile(items, code);
            QStringList numbers;
            for (const core::clsBPriceh &q : std::as_const(items))
                numbers.append(digits(q.QuotNo));
            return numbers;
        });
}

// The newest quotation the user may see, its node selected unless the selection is kept; an
// empty tree offers Add only, its root reading emptyText.
void frmBPrice::showLatest(const QString &emptyText, bool keepsSelection)
{
    if (treeIsEmpty()) {
        tree().node(1)->setText(0, emptyText);
        grid().setMaxRows(0);
        refreshCommands(false);
        commands().set(Command::Update, frame::CommandState::Off);
        commands().set(Command::Delete, frame::CommandState::Off);
        return;
    }
    double newest = 0;
    for (int i = 1; i <= tree().nodeCount(); ++i)
        if (isDocumentNode(tree().node(i)))
            newest = std::max(newest, tree().node(i)->text(0).toDouble());
    if (!keepsSelection)
        selectDocumentNode(digits(newest));
    // Shown over the first listed quotation, the newest keeps the customer name it was saved
    // with.
    showQuotation(newest, keepsSelection);
    refreshCommands(true);
}

void frmBPrice::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    if (!isDocumentNode(node))
        return;
    showQuotation(node->text(0).toDouble());
}

void frmBPrice::showQuotation(double number, bool keepsStoredName)
{
    core::clsBPriceh quotation;
    quotation.QuotNo = number;
    if (salesrules::clsBusBPriceh().GetItemByID(quotation) != 1)
        return;
    header().show(quotation);
    setFieldText(NumberField, digits(quotation.QuotNo));
    setFieldText(u"cboSalerID"_s, quotation.SalerID);
    if (quotation.PayMode.trimmed().isEmpty()) {
        setFieldText(u"txtPayMonth"_s, {});
        setFieldText(u"txtPayDay"_s, {});
    }
    showSignOff(quotation.Tabler, quotation.Checker, quotation.Approve, quotation.Flags == 1);
    core::clsBCustom customer;
    customer.CustNo = quotation.CustNo.trimmed();
    salesrules::clsBusBCustom().queryBCuctom(customer);
    // The customer's name as the customer master holds it now, empty for one no longer there;
    // a kept stored name gives way to the master's only when it is empty.
    if (!keepsStoredName || fieldText(u"lblCustName"_s).isEmpty())
        setFieldText(u"lblCustName"_s, customer.CustName);
    m_priceList = customer.PriceList;
    ShowQuotationLines();
}

void frmBPrice::ShowQuotationLines()
{
    core::clsBPricei key;
    QList<core::clsBPricei> stored;
    salesrules::clsBusBPricei().QueryBPricei(key, frame::numericValue(fieldText(NumberField)),
                                             stored);
    showLines(stored);
    salesrules::clsBusBPriceAttach attachments;
    for (int row = 1; row <= int(stored.size()); ++row) {
        const core::clsBPricei &line = stored[row - 1];
        core::clsEItem item;
        item.ItemNo = line.ItemNo;
        if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
            if (line.ItemName.isEmpty())
                grid().setText(row, Name, item.ItemName);
            grid().setText(row, Desc, item.ItemDesc);
            grid().setText(row, Unit, item.Unit);
            if (line.CItemNo.isEmpty())
                grid().setText(row, CustItem, item.CItemNo);
        } else {
            // An item no longer in the item master shows neither its name nor the customer's
            // number for it.
            grid().setText(row, Name, {});
            grid().setText(row, CustItem, {});
        }
        for (int col : {int(Qty), int(Spare), int(Tax)})
            if (frame::numericValue(grid().text(row, col)) == 0)
                grid().setText(row, col, {});
        grid().setText(
            row, Attachment,
            attachments.GetAttach(line.ItemNo, frame::numericValue(fieldText(NumberField))));
    }
}

// ---- the customer

void frmBPrice::customerChanged()
{
    grid().setMaxRows(0);
    if (fieldText(CustNoField).trimmed().isEmpty())
        setFieldText(u"lblCustName"_s, {});
    LoadCustomerInfo();
    ApplyCustomerDefaults();
}

void frmBPrice::LoadCustomerInfo()
{
    const auto list = [this](const QString &name) {
        return qobject_cast<QComboBox *>(field(name));
    };
    const std::optional<core::clsBCustom> found = typedCustomer();
    if (!found) {
        setFieldText(u"lblCustName"_s, {});
        for (const QString &name : {u"cboPackage"_s, u"cboSalerID"_s, u"cboPayMode"_s,
                                    u"cboCurrency"_s, u"CboOrderType"_s, u"cboDelivery"_s})
            list(name)->setCurrentIndex(-1);
        for (const QString &name : {u"txtPayMonth"_s, u"txtPayDay"_s, u"txtDeliverAddr"_s})
            setFieldText(name, {});
        m_currency.clear();
        m_taxGroup.clear();
        m_rate = 0;
        m_taxRate = 0;
        return;
    }
    const core::clsBCustom &customer = *found;
    if (customer.PayMode.trimmed().isEmpty())
        list(u"cboPayMode"_s)->setCurrentIndex(-1);
    setFieldText(u"lblCustName"_s, customer.CustName);
    if (const int at = list(u"cboDelivery"_s)->findText(customer.SendMode); at >= 0)
        list(u"cboDelivery"_s)->setCurrentIndex(at);
    m_priceList = customer.PriceList;
    auto *addresses = list(u"txtDeliverAddr"_s);
    addresses->clear();
    addresses->addItems({customer.GoodsAddr1, customer.GoodsAddr2, customer.GoodsAddr3});
    addresses->setCurrentIndex(0);
}

void frmBPrice::ApplyCustomerDefaults()
{
    if (fieldText(CustNoField).trimmed().isEmpty())
        return;
    // For a number the table lacks the fields take an empty customer's values.
    const core::clsBCustom customer = typedCustomer().value_or(core::clsBCustom{});
    if (!customer.PayMode.isEmpty()) {
        chooseCode(u"cboPayMode"_s, customer.PayMode);
        setFieldText(u"txtPayMonth"_s, QString::number(customer.PayMonth));
        setFieldText(u"txtPayDay"_s, QString::number(customer.PayDay));
    }
    setFieldText(u"txtAttn"_s, customer.Linkman_1st);
    chooseCode(u"cboPackage"_s, customer.Packpage);
    setFieldText(u"cboSalerID"_s, customer.SalerID);
    m_currency = customer.CurrencyID;
    chooseCode(u"cboCurrency"_s, customer.CurrencyID);
    m_rate = exchangeRate(customer.CurrencyID).value_or(m_rate);
    m_taxGroup = customer.VatGroupCode;
    m_taxRate = taxGroupRate(m_taxGroup);
}

void frmBPrice::leaveCustomer()
{
    // In every mode: a shown quotation of a customer no longer in the master loses its
    // customer and its lines from the screen (nothing stored changes).
    if (fieldText(CustNoField).isEmpty())
        return;
    if (const std::optional<core::clsBCustom> customer = typedCustomer()) {
        setFieldText(u"lblCustName"_s, customer->CustName);
        return;
    }
    say(u"输入客户代号不正确"_s);
    setFieldText(u"lblCustName"_s, {});
    setFieldText(CustNoField, {});
    field(CustNoField)->setFocus();
}

// ---- the lines

void frmBPrice::gridChange(int col, int row)
{
    qe::widgets::Grid &g = grid();
    if (col == Item)
        itemRule(row);
    if (col == CustItem) {
        if (const QString itemNo = itemOfCustomerCode(g.text(row, CustItem)); !itemNo.isEmpty()) {
            g.setText(row, Item, itemNo);
            itemRule(row);
        }
    }
    if (col == Currency) {
        if (!takeCurrencyRate(row, Currency, Rate))
            return;
        fillDown(row, Currency, Rate);
    }
    if (col == TaxSort) {
        g.setText(row, Tax, plain(taxGroupRate(g.text(row, TaxSort))));
        fillDown(row, TaxSort, Tax);
    }
    if (col == Deliver) {
        if (g.text(row, Item).trimmed().isEmpty())
            say(u"物料编号不能为空，请填写完整"_s);
        const QString date = g.text(row, Deliver).trimmed();
        // A day typed in the workstation's short form is a date too. The cell keeps what was
        // typed where the save reads the same day from it; a form only this check takes
        // (20270105) is written as the lines write their days, so the save reads it.
        const std::optional<QDate> day = enteredDate(date);
        if (day && frame::shownDayOf(date) != day)
            g.setText(row, Deliver, day->toString(u"yyyy-MM-dd"_s));
        // The line's day against the quotation's, whichever form the quotation date shows.
        const QString quoted = lineDate(fieldText(u"txtQuotDate"_s).trimmed());
        if (!day) {
            say(u"输入日期的格式错误，请检查"_s);
            g.setText(row, Deliver, {});
        }
        if (!quoted.isEmpty() && (day ? day->toString(u"yyyy-MM-dd"_s) : QString()) < quoted) {
            say(u"预交日期不能小于接单日期"_s);
            g.setText(row, Deliver, {});
        }
    }
    if (g.operationMode() == qe::widgets::Grid::OperationMode::Normal)
        RecalcQuotationTotals();
}

void frmBPrice::itemRule(int row)
{
    qe::widgets::Grid &g = grid();
    core::clsEItem item;
    item.ItemNo = g.text(row, Item).trimmed();
    const auto clear = [&] {
        for (int col : {int(Item), int(Name), int(Desc), int(Unit)})
            g.setText(row, col, {});
    };
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1)
        return clear();
    if (item.SellItem != 1) {
        say(u"该物料已经取消，不能下单"_s);
        return clear();
    }
    if (windowMode() != WindowMode::Viewing)
        g.setText(row, Name, item.ItemName);
    g.setText(row, Desc, item.ItemDesc);
    g.setText(row, Unit, item.Unit);
    g.setText(row, CustItem, customerItemCode(item));
    CheckDuplicateItem(row);
    if (frame::numericValue(g.text(row, Price)) != 0)
        return;
    ApplyCustomerPrice(row);
    if (frame::numericValue(g.text(row, Price)) == 0)
        OfferPriceSuggestions(row);
}

// The customer's own price (special price, else its price list's) with its currency; the
// line's rate follows its currency (the quotation's currency and rate for a line without
// one), and its tax rate its tax group.
void frmBPrice::ApplyCustomerPrice(int row)
{
    qe::widgets::Grid &g = grid();
    core::clsBCustom customer;
    customer.CustNo = fieldText(CustNoField);
    if (salesrules::clsBusBCustom().queryBCuctom(customer) == 1)
        m_priceList = customer.PriceList;
    if (const std::optional<CustomerPrice> price =
            customerPrice(g.text(row, Item).trimmed(), fieldText(CustNoField), m_priceList)) {
        g.setText(row, Price, plain(price->price));
        g.setText(row, Currency, price->currency);
    }
    if (g.text(row, Currency).trimmed().isEmpty()) {
        g.setText(row, Currency, m_currency);
        g.setText(row, Rate, plain(m_rate));
    } else if (const std::optional<double> rate = exchangeRate(g.text(row, Currency).trimmed())) {
        g.setText(row, Rate, plain(*rate));
    }
    if (!g.text(row, TaxSort).trimmed().isEmpty()) {
        suite::clsOvtg tax;
        tax.Code = g.text(row, TaxSort);
        if (suiterules::clsBusOvtg().QueryByID(tax) == 1)
            g.setText(row, Tax, plain(tax.Rate));
    }
}

// A line still without a price is offered the item's earlier quoted prices (of every
// customer) and the distinct price levels of the customer's latest cost estimate for it, in
// the price cell's list: the last earlier price becomes the price, else the first level. An
// estimate gives the line its currency.
void frmBPrice::OfferPriceSuggestions(int row)
{
    qe::widgets::Grid &g = grid();
    const QString item = g.text(row, Item);
    QStringList offers;
    QList<core::clsBPricei> earlier;
    salesrules::clsBusBPricei().QueryPrice(earlier, item);
    for (const core::clsBPricei &p : std::as_const(earlier)) {
        if (p.Price == 0)
            continue;
        offers << plain(p.Price);
        g.setText(row, Price, offers.last());
    }
    core::clsBCosth estimate;
    if (salesrules::clsBusBCosth().GetBCostBySql(estimate, fieldText(CustNoField).trimmed(),
                                                 item) == 1) {
        QList<double> levels;
        for (double level : {estimate.QuotPrice_1, estimate.QuotPrice_2, estimate.QuotPrice_3,
                             estimate.QuotPrice_4, estimate.QuotPrice_5}) {
            if (level == 0 || levels.contains(level))
                continue;
            levels << level;
            offers << plain(level);
            if (g.text(row, Price).isEmpty())
                g.setText(row, Price, offers.last());
        }
        g.setText(row, Currency, estimate.CurrencyID);
    }
    g.setCellList(row, Price, offers, true);
}

// One file attached to a line, stored at once in the picture database under the line's item
// and the quotation's number (replacing the line's earlier one).
void frmBPrice::AddLineAttachment(int row)
{
    qe::widgets::Grid &g = grid();
    const QString item = g.text(row, Item).trimmed();
    if (item.isEmpty())
        return say(u"请先填写产品编号！"_s);
    const QString path = qe::ui::chooseFile(
        this,
        {.kind = qe::ui::FileDialog::Open,
         .filter = u"允许的文件格式(*.*;*.doc;*.xls;*.pdf;*.jpg) (*.* *.doc *.xls *.pdf *.jpg)"_s,
         .hideFilterDetails = true});
    if (path.isEmpty())
        return say(u"未选择附件，请选择！"_s);
    const QString name = QFileInfo(path).fileName();
    g.setText(row, Attachment, name);
    salesrules::clsBusBPriceAttach().AddAttach(path, name, item,
                                               frame::numericValue(fieldText(NumberField)));
}

// The files attached while adding were filed under the proposed number; a renumbered
// quotation takes them along, so the number another workstation stored keeps none of them.
void frmBPrice::moveAttachments(double from, double to)
{
    salesrules::clsBusBPriceAttach attachments;
    const qe::widgets::Grid &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row)
        if (!g.text(row, Item).trimmed().isEmpty() && !g.text(row, Attachment).isEmpty())
            attachments.MoveAttach(g.text(row, Item).trimmed(), g.text(row, Attachment), from,
                                   to);
}

// A line's attachment: taken off while the quotation is edited, opened or saved as a copy
// while it is viewed.
void frmBPrice::lineAttachmentDoubleClicked(int row)
{
    qe::widgets::Grid &g = grid();
    if (row < 1 || row > g.maxRows() || g.text(row, Attachment).isEmpty())
        return;
    const QString item = g.text(row, Item).trimmed();
    const QString name = g.text(row, Attachment).trimmed();
    const double number = frame::numericValue(fieldText(NumberField));
    salesrules::clsBusBPriceAttach attachments;
    if (windowMode() != WindowMode::Viewing) {
        if (qe::ui::msgBox(u"要删除产品为:"_s + item + u"的附件吗？"_s, qe::ui::Buttons::YesNo,
                           qe::ui::Answer::No, qe::ui::Icon::Exclamation,
                           u"报价单分类"_s) == qe::ui::Answer::Yes) {
            attachments.DelAttach(item, number);
            g.setText(row, Attachment, {});
        }
        return;
    }
    const qe::ui::Answer answer =
        qe::ui::msgBox(u"打开附件Yes,另存为No,取消Cancel"_s, qe::ui::Buttons::YesNoCancel,
                       qe::ui::Icon::None, qe::ui::appTitle());
    QByteArray bytes;
    if (answer == qe::ui::Answer::Yes) {
        if (attachments.ReadAttach(bytes, item, number) != u"1"_s)
            return;
        const QString path = QDir(QDir::tempPath()).filePath(name);
        if (writeWhole(path, bytes))
            qe::ui::openWithAssociatedProgram(path);
    } else if (answer == qe::ui::Answer::No) {
        const QString path = qe::ui::chooseFile(
            this, {.kind = qe::ui::FileDialog::Save,
                   .fileName = name,
                   .filter = u"所有文件 (*.*);;Excel文件 (*.xls);;Word文件 (*.doc);;PDF文件 "
                             "(*.pdf);;图片文件 (*.jpg)"_s});
        if (path.isEmpty())
            return;
        if (attachments.ReadAttach(bytes, item, number) != u"1"_s)
            return say(u"读取附件失败"_s);
        writeWhole(path, bytes);
    }
}

// Writes the bytes as the whole content of the file, replacing one of that name.
bool frmBPrice::writeWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw qe::ui::StepFailed(file.errorString());
    return true;
}

bool frmBPrice::CheckDuplicateItem(int row)
{
    if (windowMode() == WindowMode::Viewing)
        return false;
    const QString item = grid().text(row, Item).trimmed();
    for (int other = 1; other <= grid().maxRows(); ++other) {
        if (other != row && grid().text(other, Item).trimmed() == item) {
            say(u"产品编号  不能重复，请重新输入！"_s);
            grid().setText(row, Item, {});
            return true;
        }
    }
    return false;
}

void frmBPrice::RecalcQuotationTotals()
{
    qe::widgets::Grid &g = grid();
    double before = 0;
    double tax = 0;
    for (int row = 1; row <= g.maxRows(); ++row) {
        const auto value = [&](int col) { return frame::numericValue(g.text(row, col)); };
        if (value(Rate) == 0)
            g.setText(row, Rate, u"1"_s);
        const double amount = value(Qty) * value(Price) * (1 - value(Discount) / 100);
        const double rate = value(Rate);
        const double taxRate = value(Tax) / 100;
        g.setText(row, FcTotal, plain(amount));
        g.setText(row, LcTotal, plain(amount * (1 + taxRate) * rate));
        before += amount * rate;
        tax += amount * rate * taxRate;
    }
    showTotals(before, tax);
}

// The item finder writes its picks from the row down; each of those lines with a known item
// takes the item's texts, the customer's item number and tax group, the due date, the
// quantity 1 and, still without a price, the customer's price; every line still without a
// price is offered its earlier prices. The last line with a known item gets its price cell.
void frmBPrice::pickItems(int row)
{
    frame::ItemPicker::pick(
        *this, {&grid(), row, Item}, frame::ItemPicker::Offer::SalesItems, [this, row] {
            qe::widgets::Grid &g = grid();
            int priced = 0;
            for (int r = row, last = g.maxRows(); r <= last; ++r) {
                core::clsEItem item;
                item.ItemNo = g.text(r, Item).trimmed();
                if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
                    g.setText(r, Name, item.ItemName);
                    g.setText(r, Desc, item.ItemDesc);
                    g.setText(r, Unit, item.Unit);
                    g.setText(r, CustItem, customerItemCode(item));
                    g.setText(r, Qty, u"1"_s);
                    g.setText(r, TaxSort, m_taxGroup);
                    g.setText(r, Tax, plain(m_taxRate));
                    if (const std::optional<qe::OleDate> due =
                            frame::shownDateOf(fieldText(u"txtDueDate"_s))) {
                        setFieldText(u"txtDueDate"_s, frame::shortDateText(*due));
                        g.setText(r, Deliver, due->toDate().toString(u"yyyy-MM-dd"_s));
                    } else {
                        setFieldText(u"txtDueDate"_s, {});
                    }
                    if (frame::numericValue(g.text(r, Price)) == 0)
                        ApplyCustomerPrice(r);
                    priced = r;
                }
                if (frame::numericValue(g.text(r, Price)) == 0)
                    OfferPriceSuggestions(r);
            }
            RecalcQuotationTotals();
            if (priced > 0)
                frame::returnToCell(g, priced, Price);
        });
}

void frmBPrice::addLine()
{
    if (!CheckHeaderForSave())
        return;
    const qe::OleDate due =
        frame::shownDateOf(fieldText(u"txtDueDate"_s)).value_or(shell::GetServerDate());
    setFieldText(u"txtDueDate"_s, frame::shortDateText(due));
    qe::widgets::Grid &g = grid();
    const int last = g.maxRows();
    const auto refuse = [&](int col, const QString &message) {
        say(message);
        g.setText(last, col, {});
        frame::returnToCell(g, last, col);
    };
    if (last > 0 && g.text(last, Item).isEmpty())
        return refuse(Item, u"产品编号不能为空，请输入完整的记录后才可以新增"_s);
    if (last > 0 && g.text(last, Price).isEmpty())
        return refuse(Price, u"单价不能为空，请输入完整的记录后才可以新增"_s);
    const int row = last + 1;
    g.setMaxRows(row);
    g.setText(row, Qty, u"1"_s);
    g.setText(row, Currency, fieldText(u"cboCurrency"_s));
    g.setText(row, Rate, plain(m_rate));
    g.setText(row, TaxSort, m_taxGroup);
    g.setText(row, Tax, plain(m_taxRate));
    g.setText(row, Deliver, due.toDate().toString(u"yyyy-MM-dd"_s));
    g.setActiveCell(row, Item);
    g.setFocus();
}

// ---- the toolbar

// The day's next quotation number: one above the day's highest, or the day's first.
QString frmBPrice::nextOfDay(double highest, const qe::OleDate &today)
{
    return highest > 0 ? digits(highest + 1) : today.toText().remove(u'-') + u"001"_s;
}

void frmBPrice::AddClick()
{
    forgetChosenLine();
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    setMode(WindowMode::Adding);
    showSignOff(shell::Session::current().userId, {}, {}, false);
    const qe::OleDate today = shell::GetServerDate();
    setFieldText(u"txtQuotDate"_s, frame::shortDateText(today));
    const double highest = shell::GetTodayMaxNo(u"t_bpriceh"_s, u"F_QuotNo"_s);
    setFieldText(NumberField, nextOfDay(highest, today));
    m_numberedToday = highest > 0 ? 1 : 0;
    field(CustNoField)->setFocus();
}

void frmBPrice::UpdateClick()
{
    forgetChosenLine();
    setMode(WindowMode::Modifying);
    if (tablerName().isEmpty())
        setTablerName(shell::Session::current().userId);
}

void frmBPrice::NullClick()
{
    // The attachments stored under the number of a quotation that is not saved go with it,
    // unless another workstation has stored a quotation under that number meanwhile: the files
    // under it are then that quotation's too, and stay. The number is looked at under lock, so
    // a save of it waits until the files are gone.
    if (windowMode() == WindowMode::Adding) {
        const double number = frame::numericValue(fieldText(NumberField));
        qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            if (shell::NumberStoredNow(u"t_bpriceh"_s, u"F_QuotNo"_s, number))
                return 0;
            salesrules::clsBusBPriceAttach attachments;
            for (int row = 1; row <= grid().maxRows(); ++row)
                if (!grid().text(row, Item).isEmpty() && !grid().text(row, Attachment).isEmpty())
                    attachments.DelAttach(grid().text(row, Item).trimmed(), number);
            return 1;
        });
    }
    shell::ClearForm(*this);
    showSignOff({}, {}, {}, false);
    setMode(WindowMode::Viewing);
    tree().setFocus();
    // The first listed quotation is selected and shown, then the newest is shown over it.
    if (showFirstListed()) {
        showLatest({}, true);
        return;
    }
    // Over an empty tree the root is selected, and from now on the toolbar offers Add alone
    // (where the user holds the add right), whatever the window shows later.
    tree().selectNode(tree().node(1));
    showLatest();
    const bool mayAdd = commands().bar().right(Command::Add) == u"1"_s;
    commands().keepMask(mayAdd ? u"10000"_s : u"00000"_s);
}

bool frmBPrice::CheckRequiredFields()
{
    return checkCustomerHeader(u"cboPayMode"_s, u"付款方式不能为空，请填写完整！"_s);
}

bool frmBPrice::CheckHeaderForSave()
{
    const auto refuse = [this](const QString &name, const QString &message) {
        say(message);
        field(name)->setFocus();
        return false;
    };
    if (fieldText(CustNoField).isEmpty())
        return refuse(CustNoField, u"客户代号不能为空，请填写完整才可以保存"_s);
    if (fieldText(u"cboCurrency"_s).isEmpty())
        return refuse(u"cboCurrency"_s, u"币别不能为空，请选择"_s);
    if (fieldText(u"cboPayMode"_s).isEmpty())
        return refuse(u"cboPayMode"_s, u"付款方式不能为空，请填写！"_s);
    const QString days = fieldText(u"txtPayDay"_s);
    if (frame::numericValue(days) < 0)
        return refuse(u"txtPayDay"_s, u"月结天数应大于0，请重填！"_s);
    if (frame::numericValue(days) >= 999) {
        setFieldText(u"txtPayDay"_s, {});
        return refuse(u"txtPayDay"_s, u"月结天数最大为999天，请重新输入！"_s);
    }
    if (!frame::isNumeric(days.trimmed())) {
        say(u"月结天数必须是数值型"_s);
        setFieldText(u"txtPayDay"_s, {});
        field(u"txtPayDay"_s)->setFocus();
        return false;
    }
    return true;
}

bool frmBPrice::readQuotationLines(QList<core::clsBPricei> &read)
{
    qe::widgets::Grid &g = grid();
    const double number = frame::numericValue(fieldText(NumberField));
    for (int row = 1; row <= g.maxRows(); ++row) {
        if (g.text(row, Item).isEmpty()) {
            say(u"产品编号不能为空，请填写!"_s);
            frame::returnToCell(g, row, Item);
            return false;
        }
        if (frame::numericValue(g.text(row, Price)) == 0) {
            say(u"单价不能为空,或等于０,请填写"_s);
            g.setText(row, Price, {});
            frame::returnToCell(g, row, Price);
            return false;
        }
        core::clsBPricei line;
        lines().readRow(row, line);
        line.QuotNo = number;
        line.No = QString::number(row);
        read.append(line);
    }
    return true;
}

void frmBPrice::SaveClick()
{
    RecalcQuotationTotals();
    if (!CheckRequiredFields())
        return;
    for (int row = 1; row <= grid().maxRows(); ++row)
        CheckDuplicateItem(row);
    const bool adding = windowMode() == WindowMode::Adding;
    if (adding && grid().maxRows() == 0)
        return say(u"该报价单没有具体明细存在，不能保存，请添加明细"_s);
    // Every line is checked before the header.
    QList<core::clsBPricei> read;
    if (!readQuotationLines(read) || !CheckHeaderForSave())
        return;
    if (adding) {
        const double highest = shell::GetTodayMaxNo(u"t_bpriceh"_s, u"F_QuotNo"_s);
        const double proposed = frame::numericValue(fieldText(NumberField));
        if (proposed <= highest) {
            say(Renumbered + digits(highest + 1));
            setFieldText(NumberField, digits(highest + 1));
            moveAttachments(proposed, highest + 1);
        }
    }
    core::clsBPriceh h;
    header().read(h);
    h.QuotNo = frame::numericValue(fieldText(NumberField));
    h.SalerID = fieldText(u"cboSalerID"_s);
    h.PayMonth = frame::int16Value(frame::numericValue(fieldText(u"txtPayMonth"_s)));
    h.PayDay = frame::int16Value(frame::numericValue(fieldText(u"txtPayDay"_s)));
    h.Total = h.TotalBefore * (1 - h.DisCount / 100) + h.Greight + h.Tax;
    if (adding)
        h.Tabler = shell::Session::current().userId;
    // The header and every line, whole or not at all, under the header's number; a modified
    // quotation checked on another workstation since it was shown is not rewritten.
    QString refused;
    const auto write = [&]() -> qint16 {
        for (core::clsBPricei &line : read)
            line.QuotNo = h.QuotNo;
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            refused = adding ? QString() : signedMeanwhile(h.QuotNo, document().signOff->modify);
            return refused.isEmpty() ? writeQuotation(h, read, adding) : 0;
        });
    };
    // A new quotation whose number another workstation stored after the re-take (one begun
    // before midnight and saved after it, whose number the day's highest no longer covers) is
    // saved again under the day's next number, its attachments taken along, and the clerk is
    // told as by the re-take.
    const auto nextNumber = [] { return shell::GetTodayNextNo(u"t_bpriceh"_s, u"F_QuotNo"_s); };
    double filed = h.QuotNo;
    const auto renumbered = [&](double number) {
        say(Renumbered + digits(number));
        setFieldText(NumberField, digits(number));
        moveAttachments(filed, number);
        filed = number;
    };
    const qint16 saved =
        adding ? frame::saveRenumbering(h.QuotNo, nextNumber, renumbered, write) : write();
    if (!refused.isEmpty())
        say(refused);
    if (saved != 1)
        return;
    // The header stays as saved on the screen; the lines are read back, and the tree is
    // rebuilt with the saved quotation's node selected.
    forgetChosenLine();
    setMode(WindowMode::Viewing);
    ShowQuotationLines();
    FillQuotationTree();
    selectDocumentNode(digits(h.QuotNo));
    tree().setFocus();
    refreshCommands(true);
}

// The header and every line of one save, inside its transaction; NumberTakenMeanwhile when a
// new quotation's number turned out stored by another workstation.
qint16 frmBPrice::writeQuotation(core::clsBPriceh &h, QList<core::clsBPricei> &read, bool adding)
{
    salesrules::clsBusBPricei lineRules;
    if (adding) {
        // The number found stored: another workstation saved it since the re-take.
        const qint16 added =
            salesrules::clsBusBPriceh().AddRecord(h, u"t_bpriceh"_s, m_numberedToday);
        if (added == 0)
            return frame::NumberTakenMeanwhile;
        if (added != 1)
            return 0;
    } else if (salesrules::clsBusBPriceh().UpdateRecord(h, digits(h.QuotNo)) != 1) {
        return 0;
    }
    // The lines as the grid shows them: a stored line whose row was removed goes, each
    // shown one is rewritten over the item it was stored under, new rows are added.
    const auto add = [&](int row) { return lineRules.AddRecord(read[row - 1]) == 1; };
    if (adding) {
        for (int row = 1; row <= read.size(); ++row)
            if (!add(row))
                return 0;
    } else if (!writeLines({.remove = [&](const QVariant &item) {
                                core::clsBPricei line;
                                line.ItemNo = item.toString();
                                return lineRules.DeleteRecord(line, h.QuotNo) == 1;
                            },
                            .update = [&](int row, const QVariant &item) {
                                return lineRules.UpdateRecord(read[row - 1], h.QuotNo,
                                                              item.toString()) == 1;
                            },
                            .add = add})) {
        return 0;
    }
    QStringList items;
    for (const core::clsBPricei &line : std::as_const(read))
        items.append(line.ItemNo);
    captureStockCost(suitestore::CostedLines::Quotation, h.QuotNo, items);
    return 1;
}

frmBPrice::QuotationDelete frmBPrice::deleteQuotation(double number, bool withItsLines)
{
    core::clsBPriceh h;
    header().read(h);
    h.QuotNo = number;
    core::clsBPriceh newest;
    salesrules::clsBusBPriceh().QueryMaxItemDelete(newest, h.QuotDate);
    if (number > newest.QuotNo)
        return QuotationDelete::Failed;
    const qint16 lastOfDay = number == newest.QuotNo ? 1 : 0;
    // The header read under its lock first, then the lines as stored now: a quotation checked
    // on another workstation since it was shown stays, a line another workstation stored since
    // it was shown goes with a whole delete, and keeps the quotation its last row's delete
    // would have taken.
    return QuotationDelete(qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (!signedMeanwhile(number, document().signOff->remove).isEmpty())
            return qint16(QuotationDelete::SignedMeanwhile);
        QList<core::clsBPricei> stored =
            shell::StoredLinesNow<core::clsBPricei>(u"T_BPricei"_s, u"F_QuotNo"_s, number);
        if (!withItsLines && !stored.isEmpty())
            return qint16(QuotationDelete::LinesMeanwhile);
        salesrules::clsBusBPricei lineRules;
        for (core::clsBPricei &line : stored)
            if (lineRules.DeleteRecord(line, number) != 1)
                return 0;
        return salesrules::clsBusBPriceh().DeleteRecord(h, lastOfDay, u"t_bpriceh"_s) == 0 ? 0
                                                                                          : 1;
    }, qint16(QuotationDelete::Done)));
}

// A step refused because the quotation's sign-off changed meanwhile (checked, or its check or
// approval taken back) says so and shows the quotation as it stands, with who signed it.
void frmBPrice::refuseSignedMeanwhile(const QString &refusal, double number)
{
    say(refusal);
    showQuotation(number);
}

void frmBPrice::DeleteClick()
{
    const QString number = fieldText(NumberField);
    bool wholeQuotation = true;
    if (lineChosen()) {
        const int row = grid().activeRow();
        if (row < 1)
            return say(u"你没有选择要删除的记录"_s);
        const QString item = grid().text(row, Item);
        if (!ask(u"注意,你正在执行产品编号为"_s + item + u"的删除操作！，是否真的执行该命令？"_s,
                 u"报价单分类"_s)) {
            // No: the next delete is of the whole quotation again.
            forgetChosenLine();
            return;
        }
        core::clsBPricei line;
        line.ItemNo = item;
        const double quotNo = frame::numericValue(number);
        // Unless another workstation checked the quotation since it was shown.
        QString refused;
        qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            refused = signedMeanwhile(quotNo, document().signOff->remove);
            if (refused.isEmpty())
                salesrules::clsBusBPricei().DeleteRecord(line, quotNo);
            return 1;
        });
        forgetChosenLine();
        if (!refused.isEmpty())
            return refuseSignedMeanwhile(refused, quotNo);
        ShowQuotationLines();
        if (grid().maxRows() > 0)
            return;
        wholeQuotation = false;
    } else {
        if (number.isEmpty())
            return say(u"已无记录可删除！！！"_s);
        if (!ask(u"注意！你正在执行报价单号为"_s + number + u"的删除操作,该操作将删除其所有明细!"_s,
                 u"报价单分类"_s))
            return;
    }
    // The tree loses the quotation's node, or its customer's with it when that was the
    // customer's last quotation; every other customer stays open or closed as the clerk left it.
    QTreeWidgetItem *node = tree().findText(number);
    const QuotationDelete deleted = deleteQuotation(frame::numericValue(number), wholeQuotation);
    if (deleted == QuotationDelete::LinesMeanwhile)
        return ShowQuotationLines();
    if (deleted == QuotationDelete::SignedMeanwhile)
        return refuseSignedMeanwhile(document().signOff->remove.checked,
                                     frame::numericValue(number));
    if (deleted == QuotationDelete::Done && node && node->parent()) {
        QTreeWidgetItem *customer = node->parent();
        QList<core::clsBPriceh> left;
        salesrules::clsBusBPriceh().QueryAlldetaile(left, customer->text(0).section(u'号', 0, 0));
        tree().removeNode(left.isEmpty() ? customer : node);
    }
    shell::ClearForm(*this);
    showSignOff({}, {}, {}, false);
    showLatest(u"无报价单存在！"_s);
}

// ---- the transfer to the customer's special prices

void frmBPrice::transfer()
{
    const double number = frame::numericValue(fieldText(NumberField));
    const QString customer = fieldText(CustNoField).trimmed();
    // The list the new special prices are filed under: the customer's own group, the user's
    // special right on price lists, the first customer group of any, else "PriceList2".
    suiterules::clsBusOspp specials;
    QList<suite::clsOspp> partners;
    specials.QueryAllCardCode(partners);
    QString group;
    for (const suite::clsOspp &p : std::as_const(partners))
        if (group.isEmpty() && p.CardType == u"C"_s && p.CardCode == customer &&
            !p.GroupCode.isEmpty())
            group = p.GroupCode;
    if (group.isEmpty()) {
        QList<core::clsSSpecRight> rights;
        QString user = shell::Session::current().userId;
        sysrules::clsBusSSpecRight().QueryByUserID(rights, user);
        for (const core::clsSSpecRight &r : std::as_const(rights))
            if (r.ModuleID == u"opln"_s) {
                group = r.RightID;
                break;
            }
    }
    if (group.isEmpty())
        for (const suite::clsOspp &p : std::as_const(partners))
            if (p.CardType == u"C"_s) {
                group = p.GroupCode;
                break;
            }
    if (group.isEmpty())
        group = u"PriceList2"_s;
    constexpr qint16 quotationGone = 4;
    constexpr qint16 noLines = 5;
    constexpr qint16 unsignedNow = 6;
    constexpr qint16 transferredNow = 7;
    // The quotation locked first, as a save or delete of it takes it before its lines: what is
    // passed on is what the lines hold as stored under that lock (another workstation may have
    // changed them since they were shown); a quotation deleted meanwhile passes on nothing, nor
    // does one whose check or approval was taken back meanwhile, since a quotation passed on
    // stays checked and approved, nor one passed on meanwhile, which is passed on once (again
    // it would write its prices over special prices changed since).
    const qint16 done = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        const std::optional<frame::StoredSignOff> standing =
            document().signOff->storedNow(number);
        if (!standing)
            return quotationGone;
        if (standing->checker.isEmpty() || standing->approver.isEmpty())
            return unsignedNow;
        if (standing->transferred)
            return transferredNow;
        core::clsBPricei key;
        QList<core::clsBPricei> quoted;
        salesrules::clsBusBPricei().QueryBPricei(key, number, quoted);
        if (quoted.isEmpty())
            return noLines;
        for (const core::clsBPricei &line : std::as_const(quoted)) {
            suite::clsOspp price;
            price.CardCode = customer;
            price.CardType = u"C"_s;
            price.ItemCode = line.ItemNo;
            price.GroupCode = group;
            price.ListCode = m_priceList;
            price.DisCount = line.DisPerRow;
            price.Price = line.Price * (1 - line.DisPerRow / 100);
            price.Currencys = line.F_Currency;
            suite::clsOspp found = price;
            const qint16 written =
                specials.QueryByID(found) == 1
                    ? specials.UpdateRecord(price, price.ItemCode, price.CardCode, price.CardType)
                    : qint16(specials.AddRecord(price).toInt());
            if (written != 1)
                return 0;
        }
        return salesrules::clsBusBPriceh().UpdateFlags(number) == 1 ? 1 : 0;
    });
    if (done == noLines)
        return say(u"没有销售报价明细不可以转入特殊价格"_s);
    if (done == unsignedNow)
        return refuseSignedMeanwhile(document().signOff->transfer->notSigned, number);
    if (done == transferredNow)
        return showQuotation(number);
    if (done == quotationGone) {
        shell::ClearForm(*this);
        showSignOff({}, {}, {}, false);
        FillQuotationTree();
        showLatest(u"无报价单存在！"_s);
        return;
    }
    // The quotation stays as it is shown, only marked as passed on: nothing of it is read again.
    if (done == 1)
        showTransferred();
}

// ---- the gross profit

QString frmBPrice::documentNumber() const
{
    return fieldText(NumberField);
}

QString frmBPrice::lineTable() const
{
    return u"t_bpricei"_s;
}

QString frmBPrice::numberColumn() const
{
    return u"F_QuotNo"_s;
}

ProfitColumns frmBPrice::profitColumns() const
{
    return {Item, Name, Desc, Price, Discount, Rate, Qty};
}

} // namespace salesapp
