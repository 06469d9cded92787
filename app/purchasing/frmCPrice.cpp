#include "frmCPrice.h"

#include "app/frame/Bindings.h"
#include "app/frame/CardWindow.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "frmQueryBywo.h"

#include "app/frame/ItemPicker.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/purchasing/Quotations.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSPackage.h"
#include "rules/system/clsBusSSendMode.h"
#include "rules/system/clsBusSSpecRight.h"
#include "rules/system/clsBusSUser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::listField;
using frame::textField;
using frame::WindowMode;
using toolbar::Command;

namespace {

// The refusals of a change to a checked quotation and to an approved one (its lines went into
// the price history), tested in that order; a quotation is not passed on any other way.
// A new quotation's number taken again is told so, under the title of the prompt.
const QString Renumbered = u"系统生成的报价单号已经存在，系统重新生成为"_s;
const QString RenumberedTitle = u"提示'"_s;
const frame::SignedRefusals ModifyRefusals{u"已经审核，不能修改"_s,
                                           u"已经转入历史报价表，不能修改"_s, {}};
const frame::SignedRefusals DeleteRefusals{u"已经审核，不能删除"_s,
                                           u"已经转入历史报价表，不能删除"_s, {}};

enum Col {
    ItemCol = 1,
    PickCol,
    NameCol,
    DescCol,
    UnitCol,
    SupplierItemCol,
    LowCol,
    HighCol,
    SpareCol,
    PriceCol,
    CurrencyCol,
    DiscountCol,
    FcCol,
    RateCol,
    TaxSortCol,
    TaxCol,
    UnitTaxedCol,
    LcCol,
    StartCol,
    EndCol,
    RemarkCol
};

const QString Root = u"最近12个月所有供应商报价单号"_s;

// A number in a cell or box as the window reads it: the number its trimmed text begins with.
double value(const QString &text)
{
    return frame::numericValue(text.trimmed());
}

// Rounded to so many decimals, halves to the even digit.
double rounded(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(v * scale) / scale;
}

QString numberText(double v)
{
    return qe::numberText(v);
}

// The exchange rate of the first currency whose code, trimmed, is the text as it stands; none
// when no currency is so named. The header's currency and a line's are matched alike.
std::optional<double> rateOfCurrencyNamed(const QString &text)
{
    QList<core::clsSCurrency> currencies;
    sysrules::clsBusSCurrency().QueryALL(currencies);
    for (const core::clsSCurrency &c : std::as_const(currencies))
        if (c.CurrencyID.trimmed() == text)
            return c.CurrencyExchangeRate;
    return std::nullopt;
}

// The figures of a line its amounts come from: quantity, untaxed price, what is left after the
// discount, exchange rate and the tax as a share of the price.
struct LineFigures {
    double q, p, k, r, tax; // tax: the rate in percent
};

LineFigures lineFigures(const qe::widgets::Grid &g, int row)
{
    return {value(g.text(row, LowCol)), value(g.text(row, PriceCol)),
            1 - value(g.text(row, DiscountCol)) / 100, value(g.text(row, RateCol)),
            value(g.text(row, TaxCol))};
}

// The line's total in its currency, its taxed unit price and its total in the local currency,
// each product taken factor by factor from the price on: the order decides where a total that
// falls on half a cent is rounded.
void writeAmounts(qe::widgets::Grid &g, int row, const LineFigures &f)
{
    const double t = 1 + f.tax / 100;
    g.setText(row, FcCol, numberText(f.p * f.q * f.k));
    g.setText(row, UnitTaxedCol, numberText(rounded(f.p * f.k * f.r * t, 6)));
    g.setText(row, LcCol, numberText(rounded(f.p * f.q * f.k * f.r * t, 2)));
}

// A typed quantity, discount or price reads as a number, a validity as a date; empty passes.
Check typed(bool date)
{
    return Check::rule(
               [date](int, const QString &text) {
                   return text.trimmed().isEmpty() ||
                          (date ? frame::shownDateOf(text.trimmed()).has_value()
                                : frame::isNumeric(text));
               },
               u"输入数据类型不正确"_s)
        .when(Check::OnChange);
}

// The supplier's codes and the stored quotation's select their entries; a code a list lacks
// leaves it with no entry and no text.
frame::DocumentDeclaration quotation()
{
    using frame::Unlisted;
    return {
        .window = {.formName = u"frmCPrice"_s,
                   .caption = u"采购—供应商报价"_s,
                   .logCode = u"Cap003"_s,
                   .loadsGridLayouts = true},
        .documentKind = u"供应商报价"_s,
        .treeName = u"tvwCPrice"_s,
        .gridName = u"gridCPrice"_s,
        .toolbarName = u"tlbCPrice"_s,
        .fields = {textField(u"lblPriceNo"_s, u"报价单号"_s, 0, 0, u"PriceNo"_s).fixed(),
                   textField(u"lblPriceDate"_s, u"报价日期"_s, 0, 1, u"PriceDate"_s).fixed(),
                   textField(u"txtProviderNo"_s, u"厂商代号"_s, 0, 2, u"ProviderNo"_s),
                   textField(u"lblFullName"_s, u"厂商全称"_s, 1, 0, u"ProviderName"_s),
                   textField(u"txtcorderno"_s, u"供应商单号"_s, 1, 1, u"SOrderNo"_s),
                   listField(u"CboOrderType"_s, u"订单类型"_s, 1, 2, u"OrderType"_s).whenUnlisted(Unlisted::Cleared),
                   // A date text that is no date leaves the date unset (headerRecord).
                   textField(u"txtDueDate"_s, u"交货日期"_s, 2, 0, u"DueDate"_s)
                       .noDateReadsEmpty()
                       .shortDateShown(),
                   textField(u"txtTaxDate"_s, u"过帐日期"_s, 2, 1, u"TaxDate"_s)
                       .noDateReadsEmpty()
                       .shortDateShown(),
                   listField(u"cboCurrency"_s, u"币别"_s, 2, 2, u"F_Currency"_s).whenUnlisted(Unlisted::Cleared),
                   textField(u"txtAttn"_s, u"联系人"_s, 3, 0, u"Attn"_s),
                   textField(u"txtCC"_s, u"知会"_s, 3, 1),
                   listField(u"cboDelivery"_s, u"交货条件"_s, 3, 2, u"Delivery"_s).whenUnlisted(Unlisted::Cleared),
                   listField(u"cboPackage"_s, u"包装"_s, 4, 0, u"Package"_s).whenUnlisted(Unlisted::Cleared),
                   listField(u"cboCBuyerID"_s, u"采购员"_s, 4, 1, u"BuYerID"_s).whenUnlisted(Unlisted::Cleared),
                   listField(u"txtDeliverAddr"_s, u"送货地址"_s, 4, 2, u"DeliverAddr"_s),
                   listField(u"cmdIncoMode"_s, u"付款方式"_s, 5, 0, u"PayMode"_s).whenUnlisted(Unlisted::Cleared),
                   listField(u"cboRemark"_s, u"月"_s, 5, 1, u"PayMonth"_s).labelledAfter(),
                   textField(u"txtPayDay"_s, u"（天）"_s, 5, 2, u"PayDay"_s).labelledAfter(),
                   textField(u"txtComments"_s, u"备注"_s, 6, 0, u"Comments"_s),
                   textField(u"txtjrnlmemo"_s, u"日记账"_s, 6, 1, u"jrnlMemo"_s)
                       .labelledOnButton(u"cmdjrnl"_s),
                   textField(u"txtTotalBefore"_s, u"折扣前总计"_s, 7, 0, u"TotalBefore"_s),
                   textField(u"txtDisCount"_s, u"折扣"_s, 7, 1, u"DisCount"_s),
                   textField(u"txtgreight"_s, u"运费"_s, 7, 2, u"Greight"_s),
                   textField(u"txtTax"_s, u"税收"_s, 8, 0, u"Tax"_s),
                   textField(u"txtTotal"_s, u"折扣后总计"_s, 8, 1, u"Total"_s),
                   // The three names stand beside their buttons under the lines.
                   textField(u"lblTabler"_s, {}, 9, 0).fixed(),
                   textField(u"lblChecker"_s, {}, 9, 1).fixed(),
                   textField(u"lblApprove"_s, {}, 9, 2).fixed()},
        .columns = {column(u"ItemNo"_s, u"物料编号"_s, 12)
                        .showsTrimmed()
                        .check(Check::unique(u"物料编号已经存在，不能重复！"_s)
                                   .onEveryCellOfRow()
                                   .againstOthersAsTheyStand()),
                    frame::buttonColumn(2, u"  "_s),
                    // Enter in the last cell opens a new line only after a named item; only
                    // an empty name is none, blanks alone are a name.
                    column(u"ItemName"_s, u"品名"_s, 14)
                        .check(Check::required(u"不能为空，请填写完整才可以输入下一行记录"_s)
                                   .when(Check::OnEnterAtEnd)
                                   .asTyped()),
                    column({}, u"规格"_s, 14), column({}, u"单位"_s, 6),
                    column(u"SItemNo"_s, u"厂商料号"_s, 10),
                    column(u"Account1"_s, u"最低数量"_s, 9).check(typed(false)),
                    column(u"Account2"_s, u"最高数量"_s, 9).check(typed(false)),
                    column(u"BkQty"_s, u"备品"_s, 7), column(u"Price"_s, u"未税单价"_s, 9),
                    column(u"CurrencyID"_s, u"币别"_s, 6),
                    column(u"DisCount"_s, u"折扣"_s, 6).check(typed(false)),
                    column(u"FcTotal"_s, u"FC总计"_s, 10), column(u"Rate"_s, u"汇率"_s, 7),
                    column(u"TaxSort"_s, u"税项"_s, 7), column(u"Tax"_s, u"税率"_s, 6),
                    column({}, u"含税单价"_s, 9).check(typed(false)),
                    column(u"LcTotal"_s, u"LC总计"_s, 10),
                    column(u"StartDate"_s, u"启用日期"_s, 10).check(typed(true)),
                    column(u"EndDate"_s, u"终止日期"_s, 10).check(typed(true)),
                    column(u"Remark"_s, u"备注"_s, 16)},
        .lineButtons = {{u"cmdAdd"_s, u"增加明细(&W)"_s},
                        {u"cmddelete"_s, u"删除明细(&K)"_s, frame::LineButton::Action::Remove}},
        .commands = frame::documentCommands(frame::DocumentCommands::Full),
        .toolbarKind = frame::ToolbarKind::BandBar1,
        .enterMovesFields = false,
        .enterAddsLine = true,
        .enterAddsLineInAnyMode = true,
        // A line appended leaves the cursor and the focus where they are.
        .appendedLineTakesCursor = false,
        .printWindow = u"FrmQueryCPrice"_s,
        // A stored line is known by its item; the line button takes only rows added since
        // the entry began, silently (the rows the grid held then stay, also where the order
        // batches' items replaced them), and Delete while browsing takes a stored line.
        .lineKey = u"ItemNo"_s,
        .keepsStoredLines = QString(),
        .keepsRowsOfEntryStart = true,
        // The frame as high as the tree; the sign-off 650 twips above its bottom, the tab
        // strip over it, the lines 100 twips above their buttons.
        .margins = {.frameBelowTree = 0, .rowsBottom = 650, .gridAboveButtons = 100},
    };
}

} // namespace

frmCPrice::frmCPrice(QWidget *parent) : DocumentWindow(quotation(), parent)
{
    // An unforeseen error of the save shows with the critical icon under "错误提示".
    commands().showErrorsIn({toolbar::Command::Save}, ErrorBox::critical(u"错误提示"_s));
    auto *row = new QWidget(this);
    auto *buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    // The tabulator's and the content-tip buttons take no action; each sign-off button has
    // its name beside it.
    const QList<std::pair<QString, QString>> named = {{u"cmdQueryMo"_s, u"依生产单"_s},
                                                      {u"Command1"_s, u"制表人"_s},
                                                      {u"cmdChecker"_s, u"审核人"_s},
                                                      {u"cmdApprove"_s, u"核准人"_s},
                                                      {u"cmdFlags"_s, u"转特殊价格（&O）"_s},
                                                      {u"cmdTip"_s, u"打开内容提示窗口"_s}};
    const QHash<QString, QString> nameBeside = {{u"Command1"_s, u"lblTabler"_s},
                                                {u"cmdChecker"_s, u"lblChecker"_s},
                                                {u"cmdApprove"_s, u"lblApprove"_s}};
    for (const auto &[name, caption] : named) {
        auto *b = new QPushButton(caption, row);
        b->setObjectName(name);
        buttons->addWidget(b);
        if (nameBeside.contains(name)) {
            QWidget *signer = field(nameBeside.value(name));
            signer->setMinimumWidth(110);
            buttons->addWidget(signer);
        }
    }
    buttons->addStretch();
    addBelowLines(row);
    // The supplier finder beside the supplier number; the freight button, which takes no
    // action, beside the freight.
    auto *finder = new QPushButton(u"选择厂商"_s, this);
    finder->setObjectName(u"cmdCProviderNo"_s);
    frame::placeBeside(*field(u"txtProviderNo"_s), finder);
    auto *freight = new QPushButton(u"...."_s, this);
    freight->setObjectName(u"cmdFreight"_s);
    frame::placeBeside(*field(u"txtgreight"_s), freight);
    resize(1000, 640);

    handle(&button(u"cmdChecker"_s), &QPushButton::clicked, [this](bool) { cmdChecker_Click(); });
    handle(&button(u"cmdApprove"_s), &QPushButton::clicked, [this](bool) { cmdApprove_Click(); });
    handle(&button(u"cmdFlags"_s), &QPushButton::clicked, [this](bool) { cmdFlags_Click(); });
    button(u"cmdQueryMo"_s).setEnabled(false);
    handle(&button(u"cmdQueryMo"_s), &QPushButton::clicked,
           [this](bool) { queryProductionOrder(); });
    handle(&button(u"cmdCProviderNo"_s), &QPushButton::clicked, [this](bool) {
        if (windowMode() != WindowMode::Viewing)
            frame::pickSupplier(*this, *qobject_cast<QLineEdit *>(field(u"txtProviderNo"_s)),
                                u"3"_s);
    });
    auto *supplier = qobject_cast<QLineEdit *>(field(u"txtProviderNo"_s));
    handle(supplier, &QLineEdit::textChanged, [this](const QString &) { supplierChanged(); });
    frame::onLostFocus(*supplier, [this] { supplierLeft(); });
    for (const char *total : {"txtDisCount", "txtgreight"})
        handle(qobject_cast<QLineEdit *>(field(QString::fromLatin1(total))),
               &QLineEdit::textChanged, [this](const QString &) { grandTotal(); });
    handle(qobject_cast<QComboBox *>(field(u"cboCurrency"_s)), &QComboBox::currentIndexChanged,
           [this](int) {
               const std::optional<double> rate = rateOfCurrencyNamed(fieldText(u"cboCurrency"_s));
               if (rate)
                   m_currencyRate = *rate;
           });
    // Every choice of a term takes its months and days, the term on show chosen again too;
    // a quotation shown or a supplier's defaults choose none.
    handle(qobject_cast<QComboBox *>(field(u"cmdIncoMode"_s)), &QComboBox::activated,
           [this](int) {
               const QString code = fieldText(u"cmdIncoMode"_s).trimmed();
               if (code.isEmpty())
                   return;
               suite::clsOctg term;
               term.GroupCode = code;
               suiterules::clsBusOctg().QueryByID(term);
               setFieldText(u"cboRemark"_s, QString::number(term.ExtraMonth));
               setFieldText(u"txtPayDay"_s, QString::number(term.ExtraDays));
           });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { gridCPrice_Change(col, row); });
    // A click on the lines while browsing turns Delete to the line in the cursor; while editing
    // it chooses nothing. A click on the header puts the cursor in no line, so Delete then
    // takes none until the clerk moves into one.
    handle(&grid(), &qe::widgets::Grid::cellClicked, [this](int, int row) {
        m_deleteScope = m_editMode == u"1"_s || m_editMode == u"2"_s ? u"0"_s : u"2"_s;
        if (row < 1)
            grid().setCurrentIndex({});
    });
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) { pickItems(col, row); });
}

// The item finder of the line's button cell offers purchase items only; the lines from the
// active one down are then completed and priced, and the totals follow after any button.
void frmCPrice::pickItems(int col, int row)
{
    const bool editing = m_editMode == u"1"_s || m_editMode == u"2"_s;
    if (!editing || row < 1 || col != PickCol) {
        RecalcTotals();
        return;
    }
    const bool opened = frame::ItemPicker::pick(
        *this, frame::GridCellTarget{&grid(), row, ItemCol},
        frame::ItemPicker::Offer::PurchaseItems, [this, row] {
            for (int r = row; r <= grid().maxRows(); ++r) {
                FillLineFromItem(r);
                SuggestLinePrice(r);
            }
            RecalcTotals();
        });
    if (!opened)
        RecalcTotals();
}

QPushButton &frmCPrice::button(const QString &name) const
{
    return *findChild<QPushButton *>(name);
}

// "依生产单" takes part in an entry only, as the line buttons do.
void frmCPrice::setQuotationMode(WindowMode mode)
{
    setMode(mode);
    button(u"cmdQueryMo"_s).setEnabled(mode != WindowMode::Viewing);
}

// "依生产单": the quotation's lines become the items the supplier's manufacturing notices
// still need.
void frmCPrice::queryProductionOrder()
{
    grid().setMaxRows(0);
    const QString supplier = fieldText(u"txtProviderNo"_s).trimmed();
    if (supplier.isEmpty()) {
        say(u"请先选择厂商代号"_s);
        field(u"txtProviderNo"_s)->setFocus();
        return;
    }
    frame::openPicker<frmQueryBywo>(
        *this, u"frmQueryBywo"_s,
        [&](frmQueryBywo &picker) {
            picker.FrmName = u"frmCPrice"_s;
            picker.setSupplier(supplier);
        },
        [this] { RecalcTotals(); });
}

void frmCPrice::addBatchItem(const QString &itemNo, const QString &name, const QString &desc,
                             const QString &unit)
{
    qe::widgets::Grid &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row)
        if (g.text(row, ItemCol) == itemNo)
            return;
    const int row = g.maxRows() + 1;
    g.setMaxRows(row);
    g.setText(row, ItemCol, itemNo);
    g.setText(row, NameCol, name);
    g.setText(row, DescCol, desc);
    g.setText(row, UnitCol, unit);
    g.setText(row, TaxSortCol, m_vats);
    g.setText(row, TaxCol, qe::numberText(m_vatl));
    gridCPrice_Change(ItemCol, row);
    gridCPrice_Change(LowCol, row);
}

void frmCPrice::Form_Load()
{
    limitToTables(u"T_CPriceh"_s, core::clsCPriceh::staticType(), u"T_CPricei"_s,
                  core::clsCPricei::staticType());
    m_editMode.clear();
    shell::ClearForm(*this);
    // The window opens viewing: the header locked, the lines read-only, the line buttons off.
    setQuotationMode(WindowMode::Viewing);
    fillLists();
    ApplyRights();
    LoadQuotationTree();
    showFirstQuotation();
}

void frmCPrice::fillLists()
{
    const auto fill = [this](const char *name, const QStringList &entries) {
        auto *list = qobject_cast<QComboBox *>(field(QString::fromLatin1(name)));
        list->clear();
        list->addItems(entries);
        list->setCurrentIndex(-1);
    };
    QStringList currencies, terms, sendModes, packages, buyers, orderTypes, taxGroups;
    QList<core::clsSCurrency> c;
    sysrules::clsBusSCurrency().QueryALL(c);
    for (const auto &r : c)
        currencies << r.CurrencyID;
    QList<suite::clsOctg> t;
    suiterules::clsBusOctg().QueryAll(t);
    for (const auto &r : t)
        terms << r.GroupCode;
    QList<core::clsSSendMode> s;
    sysrules::clsBusSSendMode().QueryALL(s);
    for (const auto &r : s)
        sendModes << r.SendMode;
    QList<core::clsSPackage> p;
    sysrules::clsBusSPackage().QueryALL(p);
    for (const auto &r : p)
        packages << r.Package;
    QList<core::clsCBuyer> b;
    purchrules::clsBusCBuyer().QueryAll(b);
    for (const auto &r : b)
        buyers << r.BuYerID;
    QList<core::clsBOrderType> o;
    salesrules::clsBusBOrderType().QueryAll(o);
    for (const auto &r : o)
        orderTypes << r.OrderType;
    QList<suite::clsOvtg> v;
    suiterules::clsBusOvtg().QueryAll(v);
    for (const auto &r : v)
        if (r.Category == u"I"_s)
            taxGroups << r.Code;
    fill("cboCurrency", currencies);
    fill("cmdIncoMode", terms);
    fill("cboDelivery", sendModes);
    fill("cboPackage", packages);
    fill("cboCBuyerID", buyers);
    fill("CboOrderType", orderTypes);
    grid().setColumnList(CurrencyCol, currencies);
    grid().setColumnList(TaxSortCol, taxGroups);
}

// Add, Modify, Delete and Print from the rights row; the three sign-off buttons from theirs.
void frmCPrice::ApplyRights()
{
    readRights();
    const core::clsSRight &right = rights();
    const auto flag = [](qint16 f) { return f == 1 ? u"1"_s : f == 0 ? u"0"_s : QString(); };
    m_approveFlag = flag(right.ApprovedRight);
    // A sign-off button follows a right of 1 or 0; any other value leaves it as it was.
    for (const auto &[name, f] : {std::pair{u"Command1"_s, right.TabulationRight},
                                  std::pair{u"cmdChecker"_s, right.AuditRight},
                                  std::pair{u"cmdApprove"_s, right.ApprovedRight}})
        if (f == 1 || f == 0)
            button(name).setEnabled(f == 1);
    refreshQuotationCommands();
}

// The commands of the viewing state; nothing to modify or delete while no quotation is shown.
void frmCPrice::refreshQuotationCommands()
{
    refreshCommands(!m_selPriceNo.isEmpty());
    if (m_selPriceNo.isEmpty())
        for (Command c : {Command::Update, Command::Delete})
            commands().set(c, frame::CommandState::Off);
}

void frmCPrice::LoadQuotationTree()
{
    if (!tree().isEnabled())
        return;
    auto &t = tree();
    t.removeAll();
    QTreeWidgetItem *root = t.addNode(nullptr, Root);
    root->setExpanded(true);
    purchrules::clsBusCPriceh headers;
    const QString user = shell::Session::current().userId;
    QList<core::clsCPriceh> months;
    headers.QueryMonthDate(months, user);
    for (const core::clsCPriceh &m : months) {
        const QString month = m.PriceDate.toDateTime().toString(u"yyyy-MM"_s);
        QTreeWidgetItem *node = t.addNode(root, month + u"月份报价单号"_s);
        QList<core::clsCPriceh> quotations;
        headers.QueryUpNo(quotations, month, user);
        for (auto q = quotations.crbegin(); q != quotations.crend(); ++q)
            if (q->PriceDate.toDateTime().toString(u"yyyy-MM"_s).startsWith(month))
                t.addNode(node, digits(q->PriceNo));
    }
}

// The first quotation of the newest month, or nothing with Modify and Delete off.
void frmCPrice::showFirstQuotation()
{
    auto &t = tree();
    grid().setMaxRows(0);
    if (t.nodeCount() > 1 && t.node(3)) {
        t.selectNode(t.node(3));
        m_selPriceNo = t.node(3)->text(0);
        ShowPrice();
        refreshCommands(true);
    } else {
        t.selectNode(t.node(1));
        m_selPriceNo.clear();
        shell::ClearForm(*this);
        refreshQuotationCommands();
    }
}

void frmCPrice::treeClick()
{
    QTreeWidgetItem *node = tree().currentItem();
    if (!node || node->text(0).endsWith(u"单号"_s))
        return;
    m_selPriceNo = digits(node->text(0).toDouble());
    showChosenQuotation();
}

// The quotation chosen in the tree, as stored now; Delete acts on it whole.
void frmCPrice::showChosenQuotation()
{
    m_deleteScope = m_editMode == u"1"_s || m_editMode == u"2"_s ? u"0"_s : u"1"_s;
    grid().setMaxRows(0);
    ShowPrice();
    refreshCommands(true);
}

QString frmCPrice::userName(const QString &userId) const
{
    if (userId.trimmed().isEmpty())
        return {};
    if (userId == shell::Session::current().userId)
        return shell::Session::current().userName;
    core::clsSUser user;
    user.UserID = userId;
    sysrules::clsBusSUser().QueryByUserID(user);
    return user.UserName.isEmpty() ? userId : user.UserName;
}

void frmCPrice::ShowPrice()
{
    core::clsCPriceh h;
    h.PriceNo = m_selPriceNo.toDouble();
    if (purchrules::clsBusCPriceh().QueryRecord(h) != 1)
        return;
    // The supplier's own fields first (they empty the lines); the quotation's values win.
    setFieldText(u"txtProviderNo"_s, h.ProviderNo);
    header().show(h);
    setFieldText(u"lblTabler"_s, userName(h.Tabler));
    setFieldText(u"lblChecker"_s, userName(h.Checker));
    setFieldText(u"lblApprove"_s, userName(h.Approve));
    button(u"cmdFlags"_s).setEnabled(h.Flags != 1);
    QList<core::clsCPricei> stored;
    if (purchrules::clsBusCPricei().QueryPriceiRecord(stored, h.PriceNo) != 1) {
        grid().setMaxRows(0);
        return;
    }
    showLines(stored);
    // The item gives the specification and the unit (or empties a number it no longer knows);
    // the line's own name, part number, terms and amounts stand over what it and the supplier
    // wrote.
    auto &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        QStringList own;
        for (int col = SupplierItemCol; col <= RemarkCol; ++col)
            own << g.text(row, col);
        FillLineFromItem(row);
        g.setText(row, NameCol, stored[row - 1].ItemName);
        for (int col = SupplierItemCol; col <= RemarkCol; ++col)
            g.setText(row, col, own[col - SupplierItemCol]);
        const core::clsCPricei &l = stored[row - 1];
        const double taxed = (1 - l.DisCount / 100) * l.Price * l.Rate * (1 + l.Tax / 100);
        // "####.##" rounds halves away from nought and writes no nought before the point.
        const QString shown = frame::twoDecimals(taxed);
        g.setText(row, UnitTaxedCol, shown.startsWith(u'.') ? u'0' + shown : shown);
        g.setText(row, TaxCol, l.Tax > 0 ? numberText(l.Tax) : u"0"_s);
    }
}

// A supplier number as it is typed: the lines go, the supplier's terms come.
void frmCPrice::supplierChanged()
{
    grid().setMaxRows(0);
    if (fieldText(u"txtProviderNo"_s).trimmed().isEmpty()) {
        setFieldText(u"lblFullName"_s, {});
        return;
    }
    fillFromSupplier();
}

// The header takes the terms of the supplier the number names, or loses them when it names
// none. False when the currency table is empty: the rate and the tax rate are then left as
// they were, and the caller goes no further either.
bool frmCPrice::fillFromSupplier()
{
    core::clsCProvider s;
    s.ProviderNo = fieldText(u"txtProviderNo"_s).trimmed();
    auto *address = qobject_cast<QComboBox *>(field(u"txtDeliverAddr"_s));
    if (purchrules::clsBusCProvider().QueryProviderNoRecord(s) != 1) {
        for (const char *name :
             {"lblFullName", "txtAttn", "cboRemark", "txtPayDay", "cboCurrency", "cboPackage",
              "cmdIncoMode", "cboCBuyerID"})
            setFieldText(QString::fromLatin1(name), {});
        address->clear();
        address->setEditText({});
        m_currencyRate = 0;
        m_vats.clear();
        m_vatl = 0;
        return true;
    }
    setFieldText(u"lblFullName"_s, s.F_Name.trimmed());
    setFieldText(u"cboCurrency"_s, s.CurrencyID);
    setFieldText(u"txtAttn"_s, s.Linkman_1st);
    setFieldText(u"cboPackage"_s, s.Packpage);
    setFieldText(u"cmdIncoMode"_s, s.PayMode);
    setFieldText(u"cboRemark"_s, QString::number(s.PayMonth));
    setFieldText(u"txtPayDay"_s, QString::number(s.PayDay));
    setFieldText(u"cboCBuyerID"_s, s.BuYerID);
    address->clear();
    address->addItems({s.GoodsAddr1, s.GoodsAddr2});
    address->setEditText(s.GoodsAddr1);
    m_vats = s.VatGroupCode;
    m_priceList = s.PriceList;
    QList<core::clsSCurrency> currencies;
    sysrules::clsBusSCurrency().QueryALL(currencies);
    if (currencies.isEmpty())
        return false;
    for (const core::clsSCurrency &c : currencies)
        if (c.CurrencyID.trimmed() == fieldText(u"cboCurrency"_s)) {
            m_currencyRate = c.CurrencyExchangeRate;
            break;
        }
    suite::clsOvtg tax;
    tax.Code = m_vats;
    suiterules::clsBusOvtg().QueryByID(tax);
    m_vatl = tax.Rate;
    return true;
}

// Leaving the supplier number while editing takes the supplier's terms again (over what was
// typed into them meanwhile) and refuses a number that names no supplier with a short name.
// The lines stay.
void frmCPrice::supplierLeft()
{
    if (windowMode() == WindowMode::Viewing)
        return;
    if (fieldText(u"txtProviderNo"_s).trimmed().isEmpty()) {
        setFieldText(u"lblFullName"_s, {});
        return;
    }
    if (!fillFromSupplier())
        return;
    if (fieldText(u"lblFullName"_s).isEmpty()) {
        setFieldText(u"txtProviderNo"_s, {});
        say(u"你输入的厂商编号不正确或者为空，请检查"_s);
    }
}

void frmCPrice::FillLineFromItem(int row)
{
    auto &g = grid();
    core::clsEItem item;
    item.ItemNo = g.text(row, ItemCol).trimmed();
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1) {
        g.setText(row, ItemCol, {});
        return;
    }
    if (windowMode() != WindowMode::Viewing && item.PurItem != 1) {
        say(u"该物料已经取消，不能下单"_s);
        for (int c : {ItemCol, NameCol, DescCol, UnitCol})
            g.setText(row, c, {});
        return;
    }
    g.setText(row, NameCol, item.ItemName);
    g.setText(row, DescCol, item.ItemDesc);
    g.setText(row, UnitCol, item.Unit);
    suite::clsOscn part;
    part.CardCode = fieldText(u"txtProviderNo"_s).trimmed();
    part.CardType = u"S"_s;
    part.ItemCode = item.ItemNo;
    suiterules::ClsBusOscn().QueryByID(part);
    g.setText(row, SupplierItemCol, part.CardItem.isEmpty() ? item.CItemNo : part.CardItem);
    g.setText(row, CurrencyCol, fieldText(u"cboCurrency"_s));
    g.setText(row, RateCol, numberText(m_currencyRate));
    g.setText(row, TaxSortCol, m_vats);
    g.setText(row, TaxCol, numberText(m_vatl));
}

// The supplier's special price, else its price list's, with its currency's rate.
void frmCPrice::SuggestLinePrice(int row)
{
    auto &g = grid();
    core::clsCProvider s;
    s.ProviderNo = fieldText(u"txtProviderNo"_s);
    if (purchrules::clsBusCProvider().QueryProviderNoRecord(s) == 1)
        m_linePriceList = s.PriceList;
    const QString item = g.text(row, ItemCol).trimmed();
    QList<suite::clsOspp> special;
    QString supplier = fieldText(u"txtProviderNo"_s).trimmed();
    QString kind = u"S"_s;
    if (suiterules::clsBusOspp().QueryPrice(special, item, supplier, kind) == 1 &&
        !special.isEmpty()) {
        g.setText(row, PriceCol, numberText(special[0].Price));
        g.setText(row, CurrencyCol, special[0].Currencys);
    }
    if (value(g.text(row, PriceCol)) == 0) {
        QList<suite::clsItm1> listed;
        if (suiterules::clsBusItm1().QueryItm1price(listed, item, m_linePriceList) == 1 &&
            !listed.isEmpty()) {
            g.setText(row, PriceCol, numberText(listed[0].Price));
            g.setText(row, CurrencyCol, listed[0].Currencys);
        }
    }
    if (!g.text(row, CurrencyCol).isEmpty()) {
        core::clsSCurrency currency;
        currency.CurrencyID = g.text(row, CurrencyCol);
        if (sysrules::clsBusSCurrency().QueryByID(currency) == 1)
            g.setText(row, RateCol, numberText(currency.CurrencyExchangeRate));
    }
    if (!g.text(row, TaxSortCol).isEmpty()) {
        suite::clsOvtg tax;
        tax.Code = g.text(row, TaxSortCol);
        tax.Category = u"I"_s;
        if (suiterules::clsBusOvtg().QueryByID(tax) == 1)
            g.setText(row, TaxCol, numberText(tax.Rate));
    }
}

void frmCPrice::CalcLine(int row)
{
    auto &g = grid();
    // A line without a rate is taken in the local currency; a typed rate stands, 0 as well.
    if (g.text(row, RateCol).trimmed().isEmpty())
        g.setText(row, RateCol, u"1"_s);
    writeAmounts(g, row, lineFigures(g, row));
}

// The first value typed into a column goes into every line of the quotation; a cell of blanks
// already holds a value. A tax rate goes only into the lines whose rate cell is a drop-down
// list: a rate typed as a figure stays on its own line.
void frmCPrice::fillData(int row, int col)
{
    auto &g = grid();
    if (col == TaxCol || col == UnitTaxedCol)
        CalcLine(row);
    const QString v = g.text(row, col).trimmed();
    int filled = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (!g.text(r, col).isEmpty() && ++filled >= 2)
            return;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (col == TaxCol &&
            g.cells().formatAt(r, col).type != qe::widgets::GridCellType::ComboBox)
            continue;
        g.setText(r, col, v);
        if (col == TaxCol || col == UnitTaxedCol)
            CalcLine(r);
    }
}

void frmCPrice::gridCPrice_Change(int col, int row)
{
    auto &g = grid();
    if (col == ItemCol) {
        FillLineFromItem(row);
        SuggestLinePrice(row);
    } else if (col == SupplierItemCol) {
        suite::clsOscn part;
        part.CardCode = fieldText(u"txtProviderNo"_s).trimmed();
        part.CardType = u"S"_s;
        part.CardItem = g.text(row, SupplierItemCol);
        suiterules::ClsBusOscn().QueryByCardItem(part);
        if (!part.ItemCode.isEmpty()) {
            g.setText(row, ItemCol, part.ItemCode);
            FillLineFromItem(row);
        }
    }
    switch (col) {
    case LowCol:
    case DiscountCol:
    case TaxCol:
        fillData(row, col);
        CalcLine(row);
        break;
    case HighCol:
    case UnitTaxedCol:
        fillData(row, col);
        break;
    case PriceCol:
    case RateCol:
        CalcLine(row);
        break;
    case CurrencyCol:
        if (const std::optional<double> rate = rateOfCurrencyNamed(g.text(row, CurrencyCol)))
            g.setText(row, RateCol, numberText(*rate));
        CalcLine(row);
        fillData(row, col);
        break;
    case TaxSortCol: {
        suite::clsOvtg tax;
        tax.Code = g.text(row, TaxSortCol);
        suiterules::clsBusOvtg().QueryByID(tax);
        g.setText(row, TaxCol, numberText(tax.Rate));
        CalcLine(row);
        fillData(row, col);
        break;
    }
    default:
        break;
    }
    RecalcTotals();
}

// Every line's amounts again, then the quotation's totals. Here a line without a rate, or
// with a rate of 0, is taken in the local currency.
void frmCPrice::RecalcTotals()
{
    auto &g = grid();
    double before = 0;
    double tax = 0;
    for (int row = 1; row <= g.maxRows(); ++row) {
        if (value(g.text(row, RateCol)) == 0)
            g.setText(row, RateCol, u"1"_s);
        const LineFigures f = lineFigures(g, row);
        writeAmounts(g, row, f);
        before += rounded(f.q * f.p * f.k * f.r, 2);
        tax += rounded(f.q * f.p * f.k * f.r * f.tax / 100, 2);
    }
    setFieldText(u"txtTotalBefore"_s, numberText(before));
    setFieldText(u"txtTax"_s, numberText(tax));
    grandTotal();
}

void frmCPrice::grandTotal()
{
    const double total =
        value(fieldText(u"txtTotalBefore"_s)) * (1 - value(fieldText(u"txtDisCount"_s)) / 100) +
        value(fieldText(u"txtgreight"_s)) + value(fieldText(u"txtTax"_s));
    setFieldText(u"txtTotal"_s, numberText(total));
}

void frmCPrice::addLine()
{
    if (fieldText(u"lblFullName"_s).trimmed().isEmpty() ||
        fieldText(u"txtProviderNo"_s).trimmed().isEmpty()) {
        say(u"厂商必须输入"_s);
        field(u"txtProviderNo"_s)->setFocus();
        return;
    }
    // A cell of blanks is filled: only an empty item or price holds the next line back.
    auto &g = grid();
    const int last = g.maxRows();
    if (last > 0 && g.text(last, ItemCol).isEmpty()) {
        say(u"上一行物料编号不能为空，请输入完整"_s);
        return;
    }
    if (last > 0 && g.text(last, PriceCol).isEmpty()) {
        say(u"上一行未税单价不能为空，请输入完整"_s);
        return;
    }
    DocumentWindow::addLine();
    const int row = g.maxRows();
    g.setText(row, CurrencyCol, fieldText(u"cboCurrency"_s));
    g.setText(row, RateCol, numberText(m_currencyRate));
    g.setText(row, TaxSortCol, m_vats);
    g.setText(row, TaxCol, numberText(m_vatl));
}

void frmCPrice::AddClick()
{
    m_editMode = u"1"_s;
    setQuotationMode(WindowMode::Adding);
    // The number stands as a caption: emptying the form leaves it, so a day test that fails
    // leaves the number shown before.
    const QString shownNumber = fieldText(u"lblPriceNo"_s);
    shell::ClearForm(*this);
    setFieldText(u"lblPriceNo"_s, shownNumber);
    grid().setMaxRows(0);
    purchrules::clsBusCPriceh headers;
    core::clsSItemNo counter;
    headers.QueryChkitemiNo(counter);
    showCounterProposal(counter, headers.QueryTF(), u"lblPriceNo"_s, u"lblPriceDate"_s);
    tree().setEnabled(false);
    setFieldText(u"lblTabler"_s, shell::Session::current().loginName);
    setFieldText(u"lblChecker"_s, {});
    setFieldText(u"lblApprove"_s, {});
    field(u"txtProviderNo"_s)->setFocus();
}

void frmCPrice::UpdateClick()
{
    if (refusesShownSigned(ModifyRefusals))
        return;
    m_editMode = u"2"_s;
    setQuotationMode(WindowMode::Modifying);
    tree().setEnabled(false);
}

bool frmCPrice::CheckLines()
{
    auto &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        QString message;
        if (g.text(row, ItemCol).trimmed().isEmpty())
            message = u"物料编号不能为空"_s;
        else if (g.text(row, CurrencyCol).trimmed().isEmpty())
            message = u"币别不能为空"_s;
        else if (g.text(row, TaxSortCol).trimmed().isEmpty())
            message = u"单价类别不能为空"_s;
        else if (g.text(row, UnitTaxedCol).trimmed().isEmpty() ||
                 value(g.text(row, UnitTaxedCol)) <= 0)
            message = u"单价不能为空 或 小与等于0"_s;
        if (!message.isEmpty()) {
            say(message);
            return false;
        }
    }
    return true;
}

core::clsCPricei frmCPrice::LineToRecord(int row) const
{
    const auto &g = grid();
    core::clsCPricei l;
    l.PriceNo = value(fieldText(u"lblPriceNo"_s));
    l.ItemNo = g.text(row, ItemCol).trimmed();
    l.ItemName = g.text(row, NameCol);
    l.SItemNo = g.text(row, SupplierItemCol);
    l.Account1 = value(g.text(row, LowCol));
    l.Account2 = value(g.text(row, HighCol));
    l.BkQty = value(g.text(row, SpareCol));
    l.Price = value(g.text(row, PriceCol));
    l.CurrencyID = g.text(row, CurrencyCol).trimmed();
    l.DisCount = value(g.text(row, DiscountCol));
    l.FcTotal = value(g.text(row, FcCol));
    l.Rate = value(g.text(row, RateCol));
    l.TaxSort = g.text(row, TaxSortCol);
    l.Tax = value(g.text(row, TaxCol));
    l.LcTotal = value(g.text(row, LcCol));
    // The days as typed, also in the workstation's short form.
    for (const auto &[col, day] :
         {std::pair{StartCol, &l.StartDate}, std::pair{EndCol, &l.EndDate}})
        if (const std::optional<qe::OleDate> typed =
                frame::shownDateOf(g.text(row, col).trimmed()))
            *day = *typed;
    l.Remark = g.text(row, RemarkCol);
    return l;
}

core::clsCPriceh frmCPrice::headerRecord()
{
    core::clsCPriceh h;
    header().read(h);
    h.PriceNo = value(fieldText(u"lblPriceNo"_s));
    h.ProviderNo = fieldText(u"txtProviderNo"_s).trimmed();
    h.PayMode = fieldText(u"cmdIncoMode"_s).trimmed();
    h.PayMonth = qint16(std::nearbyint(value(fieldText(u"cboRemark"_s))));
    h.PayDay = qint16(std::nearbyint(value(fieldText(u"txtPayDay"_s))));
    h.Tabler = m_editMode == u"1"_s ? shell::Session::current().userId : h.Tabler;
    h.TablerTime = shell::GetServerTime();
    h.Checker.clear();
    h.Approve.clear();
    return h;
}

void frmCPrice::SaveClick()
{
    auto &g = grid();
    if (g.maxRows() == 0) {
        say(u"需要增加明细，否则不允许保存"_s);
        return;
    }
    if (refusesShownSigned(ModifyRefusals))
        return;
    RecalcTotals();
    if (!CheckLines())
        return;
    const bool adding = m_editMode == u"1"_s;
    if (adding)
        numberToSave(u"lblPriceNo"_s, u"t_cpriceh"_s, u"F_PriceNo"_s, Renumbered, RenumberedTitle);
    if (fieldText(u"txtProviderNo"_s).trimmed().isEmpty()) {
        say(u"厂商代号不能为空，请重新输入"_s);
        field(u"txtProviderNo"_s)->setFocus();
        return;
    }
    if (fieldText(u"lblFullName"_s).trimmed().isEmpty()) {
        say(u"没有您输入的厂商代号，请重新输入"_s);
        setFieldText(u"txtProviderNo"_s, {});
        field(u"txtProviderNo"_s)->setFocus();
        return;
    }
    core::clsCPriceh h = headerRecord();
    if (m_editMode == u"2"_s) {
        core::clsCPriceh stored;
        stored.PriceNo = h.PriceNo;
        if (purchrules::clsBusCPriceh().QueryRecord(stored) == 1)
            h.Tabler = stored.Tabler;
    }
    // The header and the lines as the grid shows them are written together: a stored line
    // no row shows any more goes, each shown one is rewritten over the item it was stored
    // under, new rows are added; a refused line leaves the quotation as it was. A new
    // quotation whose number another workstation stored since the look at today's highest is
    // saved again under today's next number, which the buyer is told as by that look.
    QString refusal;
    const auto write = [&] {
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            if (adding && shell::TodaysNumberStoredNow(u"t_cpriceh"_s, u"F_PriceNo"_s, h.PriceNo))
                return frame::NumberTakenMeanwhile;
            if (m_editMode != u"1"_s) {
                refusal = signedMeanwhile(h.PriceNo, ModifyRefusals).value_or(QString());
                if (!refusal.isEmpty())
                    return SignedMeanwhile;
            }
            purchrules::clsBusCPriceh headers;
            purchrules::clsBusCPricei lineRules;
            const auto add = [&](int row) {
                core::clsCPricei l = LineToRecord(row);
                return lineRules.AddRecord(l) == 1;
            };
            if (m_editMode == u"1"_s) {
                if (headers.AddRecord(h) != 1)
                    return 0;
                for (int row = 1; row <= g.maxRows(); ++row)
                    if (!add(row))
                        return 0;
                return 1;
            }
            // A quotation another workstation deleted meanwhile (no row to update: 0) gets none
            // of its lines back; a stored line gone with all the others (0) is not written
            // again.
            if (const qint16 updated = headers.UpdateRecord(h); updated != 1)
                return updated == 0 ? DeletedMeanwhile : qint16(0);
            bool linesGone = false;
            return writeLines({.remove =
                                   [&](const QVariant &item) {
                                       core::clsCPricei l;
                                       l.PriceNo = h.PriceNo;
                                       l.ItemNo = item.toString();
                                       return lineRules.DeleteCPricei(l) == 1;
                                   },
                               .update =
                                   [&](int row, const QVariant &item) {
                                       core::clsCPricei l = LineToRecord(row);
                                       const qint16 updated =
                                           lineRules.UpdateRecord(l, item.toString());
                                       linesGone = updated == 0;
                                       return updated == 1;
                                   },
                               .add = add})
                       ? qint16(1)
                       : (linesGone ? LinesChangedMeanwhile : qint16(0));
        });
    };
    const qint16 saved =
        adding
            ? frame::saveRenumbering(
                  h.PriceNo, [] { return shell::GetTodayNextNo(u"t_cpriceh"_s, u"F_PriceNo"_s); },
                  [this](double next) {
                      showRenumbered(u"lblPriceNo"_s, next, Renumbered, RenumberedTitle);
                  },
                  write)
            : write();
    if (saved == SignedMeanwhile)
        say(refusal);
    if (refusedMeanwhile(saved) || saved != 1)
        return;
    backToViewing(TreeAfterwards::Rebuilt);
}

// The shown quotation, checked or approved, refuses the change with its message.
bool frmCPrice::refusesShownSigned(const frame::SignedRefusals &refusals)
{
    const QString refusal = signedRefusal(refusals, fieldText(u"lblChecker"_s),
                                          fieldText(u"lblApprove"_s), false);
    if (!refusal.isEmpty())
        say(refusal);
    return !refusal.isEmpty();
}

// The refusal a quotation checked or approved since it was shown gets, read under its lock
// inside the caller's transaction, judged as the shown one is; empty while the quotation may
// still change, none when it is no longer stored.
std::optional<QString> frmCPrice::signedMeanwhile(double number,
                                                  const frame::SignedRefusals &refusals)
{
    const std::optional<frame::StoredSignOff> standing = storedSignOff(number);
    if (!standing)
        return std::nullopt;
    return signedRefusal(refusals, standing->checker, standing->approver, false);
}

// Who checked and approved the quotation, and whether it was passed on, as its header is
// stored now, read under its lock inside the caller's transaction; none when it is no longer
// stored.
std::optional<frame::StoredSignOff> frmCPrice::storedSignOff(double number)
{
    core::clsCPriceh standing;
    standing.PriceNo = number;
    if (purchrules::clsBusCPriceh().QueryRecordForUpdate(standing) != 1)
        return std::nullopt;
    return frame::StoredSignOff{standing.Checker, standing.Approve, standing.Flags == 1};
}

void frmCPrice::backToViewing(TreeAfterwards afterwards)
{
    tree().setEnabled(true);
    tree().setFocus();
    m_deleteScope = u"1"_s;
    m_editMode = u"0"_s;
    setQuotationMode(WindowMode::Viewing);
    if (afterwards == TreeAfterwards::Rebuilt)
        LoadQuotationTree();
    else
        // Nothing typed stays, also where the quotation then shown has no value of its own.
        shell::ClearForm(*this);
    showFirstQuotation();
    ApplyRights();
}

// What was typed is dropped; the tree stays as it was, nothing is read into it again.
void frmCPrice::NullClick()
{
    backToViewing(TreeAfterwards::Kept);
}

void frmCPrice::DeleteClick()
{
    if (refusesShownSigned(DeleteRefusals))
        return;
    const QString shown = fieldText(u"lblPriceNo"_s);
    if (m_selPriceNo.endsWith(u"单号"_s) || shown.isEmpty()) {
        say(u"请选择需要删除的记录"_s);
        return;
    }
    auto &g = grid();
    if (m_deleteScope == u"1"_s && shown == m_selPriceNo) {
        if (!qe::ui::confirmedUnderProgramTitle(u"警告! 您确实需要删除报价单号为 "_s +
                                                m_selPriceNo.trimmed() +
                                                u" 的记录吗？本单号下的所有明细也将全部删除"_s))
            return;
        core::clsCPriceh h;
        h.PriceNo = value(shown);
        // The header, its lines and the day's counter go together.
        QString refusal;
        const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            refusal = signedMeanwhile(h.PriceNo, DeleteRefusals).value_or(QString());
            if (!refusal.isEmpty())
                return SignedMeanwhile;
            if (purchrules::clsBusCPriceh().DeleteRecord(h) != 1)
                return 0;
            return purchrules::clsBusCPricei().DeleteAllRecorder(h.PriceNo) == 2 ? 0 : 1;
        });
        if (deleted == SignedMeanwhile) {
            say(refusal);
            showChosenQuotation();
            return;
        }
        // Deleted here, gone meanwhile or refused: the tree is read again and shows what the
        // table now holds, so a quotation another workstation took away is not shown on.
        LoadQuotationTree();
        showFirstQuotation();
        return;
    }
    const int row = g.activeRow();
    if (m_deleteScope != u"2"_s || g.maxRows() == 0 || row < 1)
        return;
    // The line is known by its item number, where the cursor goes.
    g.setActiveCell(row, ItemCol);
    const QString item = g.text(row, ItemCol).trimmed();
    if (item.isEmpty())
        return;
    if (!qe::ui::confirmedUnderProgramTitle(u"您确实需要删除物料编号为 "_s + item +
                                            u"的记录吗？"_s))
        return;
    core::clsCPricei l;
    l.PriceNo = value(shown);
    l.ItemNo = item;
    QString refusal;
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        const std::optional<QString> standing = signedMeanwhile(l.PriceNo, DeleteRefusals);
        if (!standing)
            return GoneMeanwhile;
        refusal = *standing;
        if (!refusal.isEmpty())
            return SignedMeanwhile;
        return purchrules::clsBusCPricei().DeleteCPricei(l) == 1 ? 1 : 0;
    });
    // A quotation another workstation took away keeps nothing here: the tree is read again,
    // and Delete acts on the quotation now shown, the line clicked being no longer there.
    if (deleted == GoneMeanwhile) {
        m_deleteScope = u"1"_s;
        LoadQuotationTree();
        showFirstQuotation();
        return;
    }
    if (deleted == SignedMeanwhile) {
        say(refusal);
        showChosenQuotation();
    }
    if (deleted == 1) {
        g.deleteRow(row);
        markLinesStored();
    }
}

bool frmCPrice::IsSavedQuotation() const
{
    return tree().findText(fieldText(u"lblPriceNo"_s)) != nullptr;
}

void frmCPrice::cmdChecker_Click()
{
    if (fieldText(u"lblPriceNo"_s).isEmpty() || !IsSavedQuotation()) {
        say(u"还不能审核"_s);
        return;
    }
    if (grid().maxRows() == 0) {
        say(u"没有明细不能审核"_s);
        return;
    }
    if (!fieldText(u"lblApprove"_s).isEmpty()) {
        say(u"已经核准，不能取消审核操作，如果想取消审核必须先取消核准！"_s);
        return;
    }
    const double number = value(fieldText(u"lblPriceNo"_s));
    const QString checker = fieldText(u"lblChecker"_s);
    const auto &session = shell::Session::current();
    if (!checker.isEmpty()) {
        if (session.userName != checker) {
            qe::ui::msgBox(u"只有 "_s + checker + u" 才能取消"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Critical);
            return;
        }
        if (qe::ui::msgBox(u"您确实需要取消审核吗？"_s, qe::ui::Buttons::OkCancel,
                           qe::ui::Icon::Information) != qe::ui::Answer::Ok)
            return;
        if (storeCheck(number, {}))
            setFieldText(u"lblChecker"_s, {});
        return;
    }
    if (qe::ui::msgBox(u"您确实需要审核吗？"_s, qe::ui::Buttons::OkCancel,
                       qe::ui::Icon::Information) != qe::ui::Answer::Ok)
        return;
    if (storeCheck(number, session.userId))
        setFieldText(u"lblChecker"_s, session.userName);
}

// The check given (or taken back, with no checker) as the quotation is stored now, read under
// its lock: one approved meanwhile, or checked meanwhile by another user, keeps its sign-off
// and gets the refusal the shown one would get. True when the check was written.
bool frmCPrice::storeCheck(double number, const QString &checker)
{
    const QString me = shell::Session::current().userName;
    std::function<void()> refusal;
    const qint16 stored = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        refusal = {};
        const std::optional<frame::StoredSignOff> standing = storedSignOff(number);
        if (!standing)
            return GoneMeanwhile;
        if (!standing->approver.isEmpty()) {
            refusal = [this] {
                say(u"已经核准，不能取消审核操作，如果想取消审核必须先取消核准！"_s);
            };
            return SignedMeanwhile;
        }
        if (const QString name = userName(standing->checker); !name.isEmpty() && name != me) {
            refusal = [name] {
                qe::ui::msgBox(u"只有 "_s + name + u" 才能取消"_s, qe::ui::Buttons::Ok,
                               qe::ui::Icon::Critical);
            };
            return SignedMeanwhile;
        }
        purchrules::clsBusCPriceh().UpdateChecke(number, checker);
        return 1;
    });
    return signedAsStored(stored, refusal);
}

// After a sign-off step that met the quotation otherwise stored: one deleted meanwhile leaves
// the tree to show what is left, one signed otherwise shows as stored with the step's refusal.
// True when the step was written.
bool frmCPrice::signedAsStored(qint16 stored, const std::function<void()> &refusal)
{
    if (stored == GoneMeanwhile) {
        LoadQuotationTree();
        showFirstQuotation();
    } else if (stored == SignedMeanwhile) {
        showChosenQuotation();
        refusal();
    }
    return stored == 1;
}

void frmCPrice::cmdApprove_Click()
{
    const auto refuseTransferred = [] {
        qe::ui::msgBox(u"已经转入特殊价格，不能操作了"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Critical);
    };
    if (!button(u"cmdFlags"_s).isEnabled()) {
        refuseTransferred();
        return;
    }
    QString refusal;
    if (fieldText(u"lblPriceNo"_s).isEmpty() || !IsSavedQuotation())
        refusal = u"还不能操作核准"_s;
    else if (fieldText(u"lblChecker"_s).isEmpty())
        refusal = u"还没有审核，不能进行核准操作！"_s;
    else if (grid().maxRows() == 0)
        refusal = u"没有明细不能核准"_s;
    else if (!fieldText(u"lblApprove"_s).isEmpty())
        refusal = u"已经转入历史报价表中，不能再进行操作"_s;
    if (!refusal.isEmpty()) {
        say(refusal);
        return;
    }
    if (qe::ui::msgBox(u"您确实需要核准吗？价格会写入历史报价表，不能修改"_s,
                       qe::ui::Buttons::OkCancel,
                       qe::ui::Icon::Information) != qe::ui::Answer::Ok)
        return;
    const double number = value(fieldText(u"lblPriceNo"_s));
    const QString supplier = fieldText(u"txtProviderNo"_s).trimmed();
    const auto &session = shell::Session::current();
    // The approval and the price history it writes stand or fall together, and take the
    // quotation as stored now, read under its lock: the history holds what its lines hold
    // (another workstation may have changed them since they were shown); one no longer
    // checked, or approved or passed on meanwhile, is refused as a shown one is.
    std::function<void()> refuseAsStored;
    const qint16 approved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        refuseAsStored = {};
        const std::optional<frame::StoredSignOff> standing = storedSignOff(number);
        if (!standing)
            return GoneMeanwhile;
        if (standing->transferred) {
            refuseAsStored = refuseTransferred;
            return SignedMeanwhile;
        }
        if (standing->checker.isEmpty() || !standing->approver.isEmpty()) {
            refuseAsStored = [this, unchecked = standing->checker.isEmpty()] {
                say(unchecked ? u"还没有审核，不能进行核准操作！"_s
                              : u"已经转入历史报价表中，不能再进行操作"_s);
            };
            return SignedMeanwhile;
        }
        purchrules::clsBusCPriceh headers;
        if (headers.UpdateApprove(number, session.userId) != 1)
            return 0;
        QList<core::clsCPricei> lines;
        purchrules::clsBusCPricei().QueryPriceiRecord(lines, number);
        for (core::clsCPricei &l : lines)
            headers.AddCItemPrice(l, number, supplier);
        return 1;
    });
    if (signedAsStored(approved, refuseAsStored))
        setFieldText(u"lblApprove"_s, session.userName);
}

void frmCPrice::cmdFlags_Click()
{
    // The transfer starts from the quotation's last line.
    if (grid().maxRows() > 0)
        grid().setActiveCell(grid().maxRows(), std::max(grid().activeCol(), 1));
    if (grid().maxRows() == 0) {
        say(u"此采购报价没有明细，不能转入采购报价！"_s);
        return;
    }
    if (fieldText(u"lblPriceNo"_s).isEmpty()) {
        say(u"请选择需要转入特殊价格的采购报价！"_s);
        return;
    }
    const QString notSigned = u"此订单还没有经过审核或核准，不可以转入特殊价格！"_s;
    if (fieldText(u"lblChecker"_s).isEmpty() || fieldText(u"lblApprove"_s).isEmpty()) {
        say(notSigned);
        return;
    }
    if (m_approveFlag == u"0"_s) {
        say(u"您没有将此采购报价转入特殊价格的权限！"_s);
        return;
    }
    if (fieldText(u"lblTabler"_s).isEmpty())
        return;
    if (qe::ui::msgBox(u"您确实需要将本采购报价转入特殊价格吗？"_s, qe::ui::Buttons::OkCancel) !=
        qe::ui::Answer::Ok)
        return;
    const double number = value(fieldText(u"lblPriceNo"_s));
    QString supplier = fieldText(u"txtProviderNo"_s).trimmed();
    // The group the supplier's special prices use, else the user's price-list right, else any
    // supplier's group, else the first price list. Each rule asks its first match only; an
    // empty code there hands the choice on to the next rule.
    suiterules::clsBusOspp specials;
    QList<suite::clsOspp> groups;
    specials.QueryAllCardCode(groups);
    const auto firstGroup = [&groups](const auto &matches) {
        const auto g = std::find_if(groups.cbegin(), groups.cend(), matches);
        return g == groups.cend() ? QString() : g->GroupCode;
    };
    QString group = firstGroup([&supplier](const suite::clsOspp &g) {
        return g.CardType == u"S"_s && g.CardCode == supplier;
    });
    if (group.isEmpty()) {
        QList<core::clsSSpecRight> rights;
        QString user = shell::Session::current().userId;
        sysrules::clsBusSSpecRight().QueryByUserID(rights, user);
        const auto right = std::find_if(rights.cbegin(), rights.cend(),
                                        [](const auto &r) { return r.ModuleID == u"opln"_s; });
        if (right != rights.cend())
            group = right->RightID;
    }
    if (group.isEmpty())
        group = firstGroup([](const suite::clsOspp &g) { return g.CardType == u"S"_s; });
    if (group.isEmpty())
        group = u"PriceList1"_s;
    // Every line's special price and the quotation's mark go together. The quotation is locked
    // first, as a save or delete of it takes it before its lines: what is passed on is what the
    // lines hold as stored under that lock (another workstation may have changed them since
    // they were shown); a quotation deleted meanwhile passes nothing on, nor does one whose
    // check or approval was taken back meanwhile, since only a checked and approved quotation
    // is passed on, nor one passed on meanwhile, which is passed on once (again it would write
    // its prices over special prices changed since).
    constexpr qint16 quotationGone = 4;
    constexpr qint16 noLines = 5;
    constexpr qint16 unsignedNow = 6;
    constexpr qint16 transferredNow = 7;
    const qint16 moved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        const std::optional<frame::StoredSignOff> standing = storedSignOff(number);
        if (!standing)
            return quotationGone;
        if (standing->checker.isEmpty() || standing->approver.isEmpty())
            return unsignedNow;
        if (standing->transferred)
            return transferredNow;
        QList<core::clsCPricei> stored;
        if (purchrules::clsBusCPricei().QueryPriceiRecord(stored, number) != 1 ||
            stored.isEmpty())
            return noLines;
        for (const core::clsCPricei &l : stored) {
            suite::clsOspp price;
            price.CardCode = supplier;
            price.CardType = u"S"_s;
            price.ItemCode = l.ItemNo;
            price.GroupCode = group;
            price.ListCode = m_priceList;
            price.DisCount = l.DisCount;
            price.Price = (1 - l.DisCount / 100) * l.Price;
            price.Currencys = l.CurrencyID;
            suite::clsOspp found;
            found.CardCode = supplier;
            found.CardType = u"S"_s;
            found.ItemCode = l.ItemNo;
            QString item = l.ItemNo;
            QString kind = u"S"_s;
            const qint16 written = specials.QueryByID(found) == 1
                                       ? specials.UpdateRecord(price, item, supplier, kind)
                                       : qint16(specials.AddRecord(price).toInt());
            if (written != 1)
                return 0;
        }
        return purchrules::clsBusCPriceh().UpdateFlags(number) == 1 ? 1 : 0;
    });
    if (moved == noLines)
        say(u"没有采购报价明细不可以转入特殊价格"_s);
    if (moved == unsignedNow) {
        say(notSigned);
        showChosenQuotation();
    }
    if (moved == transferredNow)
        showChosenQuotation();
    if (moved == quotationGone) {
        LoadQuotationTree();
        showFirstQuotation();
    }
    if (moved == 1)
        button(u"cmdFlags"_s).setEnabled(false);
}

} // namespace purchapp
