#include "frmCPur.h"

#include "app/common/frmQueryItem.h"
#include "app/frame/Bindings.h"
#include "app/frame/CalendarButton.h"
#include "app/frame/CardWindow.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "app/shell/WindowRegistry.h"
#include "frmCPurItemNo.h"
#include "frmCPurPrice.h"
#include "frmQueryBuyerID.h"
#include "frmQueryBywo.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPMrp.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/production/clsBusMReqBuy.h"
#include "rules/purchasing/PurchaseOrders.h"
#include "rules/purchasing/Quotations.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSSendMode.h"
#include "stores/purchasing/PurchaseBooking.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::HeaderField;
using frame::WindowMode;
using qe::widgets::GridCellType;
using toolbar::Command;

namespace {

const QString Caption = u"采购-采购单"_s;
const QString Other = u"其他资料"_s;
const QString PurNoField = u"txtPurNo"_s;
const QString ProviderField = u"txtProviderNo"_s;
const QString ProviderName = u"lblProviderFullName"_s;
const QStringList Sources = {u"查询物料需求"_s, u"非批号请购单"_s, u"手工输入"_s, u"依生产单"_s};
const QStringList Statuses = {u"结案"_s, u"跟进"_s, u"取消"_s};
const QString ManualSource = Sources[2];

frame::ColumnBinding shown(const QString &property, const QString &header, double width)
{
    return column(property, header, width).locked();
}

frame::ColumnBinding typed(const QString &property, const QString &header, double width)
{
    return column(property, header, width);
}

frame::DocumentDeclaration purchaseOrderWindow()
{
    const auto field = [](const QString &name, const QString &label, int row, int col,
                          const QString &property = {}) {
        return frame::textField(name, label, row, col, property);
    };
    const auto choice = HeaderField::Kind::Choice;
    const auto list = HeaderField::Kind::List;
    return {
        .window = {.formName = u"frmCPur"_s,
                   .caption = Caption,
                   .logCode = u"Cap007"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .wheelToArrowKeys = true,
                   .errorBox = shell::ErrorBox::critical(),
                   .closesWith = {u"frmCommTip"_s},
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
        .documentKind = u"采购单"_s,
        .heading = u"采购单                             X"_s,
        .linesPage = u"采购明细"_s,
        .treeName = u"treCPur"_s,
        .gridName = u"vasCPur"_s,
        .toolbarName = u"tlbCPur"_s,
        // The supplier first: a display then shows the order's own values over its defaults.
        .fields = {field(ProviderField, u"厂商代号"_s, 1, 0),
                   // The number stays the window's: a number typed while modifying would
                   // save the order over another stored order.
                   field(PurNoField, u"采购单号"_s, 0, 0).fixed(),
                   field(u"txtPurDate"_s, u"采购日期"_s, 0, 1),
                   field(ProviderName, u"厂商名称"_s, 1, 1),
                   field(u"txtcorderno"_s, u"厂商单号"_s, 2, 0),
                   field(u"CboOrderType"_s, u"订单类型"_s, 2, 1).as(choice),
                   field(u"txtDueDate"_s, u"交货日期"_s, 3, 0),
                   field(u"txtTaxDate"_s, u"过帐日期"_s, 3, 1),
                   field(u"txtDeliverAddr"_s, u"送货地址"_s, 0, 0).as(list).on(Other),
                   field(u"cboDeliverMode"_s, u"交货方式"_s, 0, 1).as(choice).on(Other),
                   field(u"txtBuyerID"_s, u"采购员"_s, 0, 2).on(Other),
                   field(u"cboPayMode"_s, u"付款方式"_s, 1, 0).as(choice).on(Other),
                   field(u"cboPayMode2"_s, u"月"_s, 1, 1).as(list).labelledAfter().on(Other),
                   field(u"txtPayDay"_s, u"（天）"_s, 1, 2).labelledAfter().on(Other),
                   field(u"cboCurrency"_s, u"币别"_s, 2, 0).as(choice).on(Other),
                   field(u"txtAttn"_s, u"联系人"_s, 2, 1).on(Other),
                   // The buyer's name stands under the buyer box's own caption.
                   field(u"lblBuyerName"_s, {}, 2, 2).fixed().on(Other),
                   field(u"txtTotalBefore"_s, u"折扣前总计"_s, 3, 0).on(Other),
                   field(u"txtDisCount"_s, u"折扣"_s, 3, 1).on(Other),
                   field(u"txtCC"_s, u"知会"_s, 3, 2).on(Other),
                   field(u"txtgreight"_s, u"运费"_s, 4, 0).on(Other),
                   field(u"txtTax"_s, u"税收"_s, 4, 1).on(Other),
                   field(u"cboPackage"_s, u"包装"_s, 4, 2).as(list).on(Other),
                   field(u"txtTotal"_s, u"折扣后总计"_s, 5, 0).on(Other),
                   // Captioned by the disabled 日记账 button beside it.
                   field(u"txtjrnlmemo"_s, {}, 5, 1).on(Other),
                   field(u"txtComments"_s, u"备注"_s, 6, 0).on(Other)},
        .columns = {shown({}, u"采购来源"_s, 10),
                    typed({}, u"请购单号"_s, 11),
                    typed({}, u"订单批号"_s, 10),
                    shown(u"ItemNo"_s, u"物料编号"_s, 13),
                    frame::buttonColumn(2),
                    typed(u"ItemName"_s, u"品名"_s, 12),
                    shown({}, u"规格"_s, 16),
                    shown({}, u"单位"_s, 5),
                    shown({}, u"需求数量"_s, 8),
                    typed(u"PurQty"_s, u"采购数量"_s, 8),
                    typed(u"CurrencyID"_s, u"币别"_s, 6).type(GridCellType::ComboBox),
                    typed(u"Rate"_s, u"汇率"_s, 6),
                    typed(u"Price"_s, u"单价"_s, 8),
                    // The price picker's button column is headed by one blank.
                    frame::buttonColumn(2, u" "_s),
                    shown(u"FcTotal"_s, u"FC金额"_s, 10),
                    typed(u"TaxSort"_s, u"税项"_s, 6).type(GridCellType::ComboBox),
                    typed(u"Tax"_s, u"税率"_s, 5),
                    typed(u"DeliverDate"_s, u"交货日期"_s, 10),
                    typed(u"TestMode"_s, u"验收方式"_s, 8),
                    typed(u"Remark"_s, u"备注"_s, 16),
                    shown(u"SendQty"_s, u"已送数量"_s, 8),
                    typed({}, u"状态"_s, 6).type(GridCellType::ComboBox),
                    typed(u"BkQty"_s, u"备品用量"_s, 8),
                    typed(u"SItemNo"_s, u"厂商料号"_s, 12),
                    typed(u"DisPerRow"_s, u"折扣"_s, 5),
                    shown(u"LcTotal"_s, u"LC金额"_s, 10)},
        .lineButtons = {{u"cmdadditem"_s, u"增加明细"_s},
                        {u"cmdDelItem"_s, u"删除明细"_s, frame::LineButton::Action::Remove}},
        .commands = frame::documentCommands(frame::DocumentCommands::FoundDocument),
        // The header editor's unforeseen error shows in the program's box, not the window's.
        .headerEditorBox = shell::ErrorBox{},
        .toolbarKind = frame::ToolbarKind::BandBar3,
        .enterMovesFields = false,
        .rereadsRights = true,
        // The order form and the incoming-goods follow-up, each for whoever may run it.
        .printPanel = {{u"Command2"_s, u"采购单"_s, u"FrmQueryCPur"_s, {}},
                       {u"Command3"_s, u"采购来料查询"_s, u"FrmQueryCPur2"_s, {}}},
        .noLineChosen = u"请选中一行记录！"_s,
        // The sign-off 800 twips above the frame's bottom, the tab strip over it, the lines 100
        // twips above their buttons.
        .margins = {.rowsBottom = 800, .gridAboveButtons = 100},
    };
}

// The plain text of an unrounded figure, up to 15 significant digits.
QString plain(double value)
{
    return qe::numberText(value);
}

// Two decimals, a half to the even digit.
double round2(double value)
{
    return std::nearbyint(value * 100) / 100;
}

double valueOf(const QString &text)
{
    return frame::numericValue(text.trimmed());
}

// A figure the line handlers take: empty is 0, a text that is no number stops the handler with
// the type-mismatch message (and the totals stay as they were).
double figureOf(const QString &text)
{
    return frame::strictValue(text.trimmed());
}

purchstore::BookedLine booked(const core::clsCPuri &line)
{
    return {line.ProdNo, line.ReqNo, line.ItemNo, line.PurQty};
}

} // namespace

QString frmCPur::sourceText(int purType)
{
    return purType >= 1 && purType <= 4 ? Sources[purType - 1] : QString();
}

frmCPur::frmCPur(QWidget *parent) : DocumentWindow(purchaseOrderWindow(), parent)
{
    tree().setMinimumWidth(180);
    buildOwnControls();
    auto *provider = qobject_cast<QLineEdit *>(field(ProviderField));
    handle(provider, &QLineEdit::textChanged, [this](const QString &) { providerChanged(); });
    frame::onLostFocus(*provider, [this] { providerLeft(); });
    // The currency choice and the discount and freight show their errors in the program's
    // box; every other handler of the window in its own.
    handle(qobject_cast<QComboBox *>(field(u"cboCurrency"_s)), &QComboBox::activated,
           [this](int) { currencyChosen(); }, shell::ErrorBox{});
    handle(qobject_cast<QComboBox *>(field(u"cboPayMode"_s)), &QComboBox::activated,
           [this](int) { payModeChosen(); });
    for (const QString &name : {u"txtDisCount"_s, u"txtgreight"_s})
        handle(qobject_cast<QLineEdit *>(field(name)), &QLineEdit::textEdited,
               [this](const QString &) { recalcTotal(); }, shell::ErrorBox{});
    commands().on(Command::Query, [this] {
        if (QWidget *finder = shell::WindowRegistry::instance().window(u"frmCPurQuery"_s)) {
            finder->show();
            finder->raise();
        }
    });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { vasCPur_Change(col, row); });
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (col == ItemButton && row >= 1 && windowMode() != WindowMode::Viewing) {
            grid().setActiveCell(row, Item);
            frame::openPicker<frmCPurItemNo>(
                *this, u"frmCPurItemNo"_s, [this](frmCPurItemNo &items) { items.forOrder(*this); },
                [this, row] {
                    GetPrice(row);
                    CalcTotals();
                });
        }
        if (col == PriceButton && row >= 1 && windowMode() != WindowMode::Viewing) {
            if (figureOf(grid().text(row, Qty)) <= 0)
                say(u"请输入采购数量，才可以查询价格,本价格与采购报价单的最低数量，最高数量，启用日期，终止日期有关"_s);
            grid().setActiveCell(row, Price);
            frame::openPicker<frmCPurPrice>(
                *this, u"frmCPurPrice"_s, [this](frmCPurPrice &prices) { prices.forOrder(*this); },
                [this] { CalcTotals(); });
        }
        CalcTotals();
    });
    // The right button readies the copy of a line's item number; any other button takes it off.
    handle(&grid(), &qe::widgets::Grid::mouseDown,
           [this](Qt::MouseButton pressed) { m_copy->setEnabled(pressed == Qt::RightButton); },
           captionedStop());
}

void frmCPur::buildOwnControls()
{
    QBoxLayout &buttons = lineButtonRow();
    const auto button = [&](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption);
        b->setObjectName(name);
        buttons.insertWidget(buttons.count() - 1, b);
        return b;
    };
    m_copy = button(u"Command4"_s, u"复制物料编号"_s);
    m_copy->setEnabled(false);
    handle(m_copy, &QAbstractButton::clicked, [this](bool) { copyItemNo(); });
    m_sourceButtons = {button(u"cmdQueryItem"_s, u"查询物料需求"_s),
                       button(u"cmdQueryMo"_s, u"依生产单"_s),
                       button(u"cmdQueryMReqBuy"_s, u"依非批号请购单"_s)};
    button(u"cmdTip"_s, u"打开内容提示窗口"_s);
    handle(m_sourceButtons[0], &QAbstractButton::clicked, [this](bool) { queryRequirements(); });
    handle(m_sourceButtons[1], &QAbstractButton::clicked, [this](bool) { queryProductionOrder(); },
           shell::ErrorBox{});
    handle(m_sourceButtons[2], &QAbstractButton::clicked, [this](bool) { queryRequisitions(); });

    // The verification mode on the other page, beside the terms.
    auto *tabs = findChild<QTabWidget *>(u"SSTab1"_s);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) != Other)
            continue;
        auto *page = qobject_cast<QGridLayout *>(tabs->widget(i)->layout());
        auto *modes = new QHBoxLayout;
        modes->addWidget(new QLabel(u"核销方式"_s));
        int number = 1;
        for (const QString &caption : {u"国税发票"_s, u"转厂"_s, u"其他"_s}) {
            auto *option = new QRadioButton(caption);
            option->setObjectName(u"optVerMode%1"_s.arg(number++));
            modes->addWidget(option);
            m_verModes.append(option);
        }
        modes->addStretch(1);
        page->addLayout(modes, 7, 0, 1, 6);
        // The buyer finder beside the buyer box.
        m_buyerFinder = new QPushButton(u"..."_s);
        m_buyerFinder->setObjectName(u"cmdQueryBuyer"_s);
        m_buyerFinder->setEnabled(false);
        m_buyerFinder->setMaximumWidth(32);
        page->addWidget(m_buyerFinder, 0, 6);
        // The journal and freight buttons behind their boxes take no action, and stay off.
        for (const auto &[box, name, caption] :
             {std::tuple{u"txtjrnlmemo"_s, u"cmdjrnl"_s, u"日记账"_s},
              std::tuple{u"txtgreight"_s, u"cmdFreight"_s, u"...."_s}}) {
            QWidget *field = this->field(box);
            const int at = page->indexOf(field);
            if (at < 0)
                continue;
            int row = 0, col = 0, rows = 0, cols = 0;
            page->getItemPosition(at, &row, &col, &rows, &cols);
            page->removeWidget(field);
            auto *cell = new QHBoxLayout;
            cell->setContentsMargins(0, 0, 0, 0);
            auto *button = new QPushButton(caption);
            button->setObjectName(name);
            button->setEnabled(false);
            button->setMaximumWidth(button->fontMetrics().horizontalAdvance(caption) + 16);
            cell->addWidget(field, 1);
            cell->addWidget(button);
            page->addLayout(cell, row, col, rows, cols);
        }
        handle(m_buyerFinder, &QAbstractButton::clicked, [this](bool) {
            if (QWidget *buyers = shell::WindowRegistry::instance().window(u"frmQueryBuyerID"_s)) {
                buyers->show();
                buyers->raise();
            }
        });
    }

    // The sign-off row: each button stamps the shown order, its box names who did.
    auto *row = new QHBoxLayout;
    const auto signOff = [&](const QString &button, const QString &caption, const QString &box,
                             QLineEdit *&name) {
        auto *b = new QPushButton(caption);
        b->setObjectName(button);
        b->setEnabled(false);
        name = new QLineEdit;
        name->setObjectName(box);
        name->setReadOnly(true);
        name->setMaximumWidth(140);
        row->addWidget(b);
        row->addWidget(name);
        row->addSpacing(16);
        return b;
    };
    m_tabler = signOff(u"cmdtabler"_s, u"制表"_s, u"txtTabler"_s, m_tablerName);
    m_checker = signOff(u"cmdChecker"_s, u"审核"_s, u"txtChecker"_s, m_checkerName);
    m_approve = signOff(u"cmdApprove"_s, u"核准"_s, u"txtApprove"_s, m_approveName);
    m_status = new QLabel;
    m_status->setObjectName(u"lblStatus"_s);
    m_status->setStyleSheet(u"color: red; font-weight: bold"_s);
    row->addWidget(m_status);
    row->addStretch(1);
    addBelowLines(row);
    handle(m_tabler, &QAbstractButton::clicked, [this](bool) { TablerClick(); });
    handle(m_checker, &QAbstractButton::clicked, [this](bool) { CheckerClick(); });
    handle(m_approve, &QAbstractButton::clicked, [this](bool) { ApproveClick(); });

    // The supplier finder at the end of the supplier box.
    auto *provider = qobject_cast<QLineEdit *>(field(ProviderField));
    m_providerFinder = provider->addAction(
        style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
    m_providerFinder->setObjectName(u"cmdQueryProviderNo"_s);
    m_providerFinder->setEnabled(false);
    m_calendar = frame::addCalendar(*qobject_cast<QLineEdit *>(field(u"txtDueDate"_s)),
                                    u"cmdDate1"_s, u"mtvDate1"_s, frame::CalendarEdge::Right,
                                    frame::CalendarText::ShortDate);
    m_calendar->setEnabled(false);
    // The clicked day is the one the box then names, whatever its short form drops.
    // Its unforeseen error shows in the program's information box, not the window's.
    handle(
        findChild<QCalendarWidget *>(u"mtvDate1"_s), &QCalendarWidget::clicked,
        [this](QDate day) { showDueDay(day); }, shell::ErrorBox{});
    handle(m_providerFinder, &QAction::triggered, [this](bool) { pickProvider(); });
}

QString frmCPur::shownDocumentNumber() const
{
    return fieldText(PurNoField);
}

QString frmCPur::providerNo() const
{
    return fieldText(ProviderField);
}

QString frmCPur::dueDate() const
{
    return fieldText(u"txtDueDate"_s);
}

std::optional<QDate> frmCPur::dueDay() const
{
    const QString text = dueDate().trimmed();
    if (!text.isEmpty() && text == m_shownDue.first)
        return m_shownDue.second;
    return frame::shownDayOf(text);
}

void frmCPur::showDueDay(const QDate &day)
{
    // The box shows the day as the workstation writes a short date; the lines take it as
    // yyyy-MM-dd (dueDay reads both).
    const QString text = frame::shortDateText(qe::OleDate::fromDate(day));
    m_shownDue = {text, day};
    setFieldText(u"txtDueDate"_s, text);
}

void frmCPur::say(const QString &text) const
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information, u"Quennick软件"_s);
}

void frmCPur::sayAsWindow(const QString &text) const
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information, Caption);
}

// ---- load, activation and the tree

void frmCPur::Form_Load()
{
    limitToTables(u"T_CPurh"_s, core::clsCPurh::staticType(), u"T_CPuri"_s,
                  core::clsCPuri::staticType());
    grid().setMaxRows(0);
    FillPurTree();
    const core::clsSRight rights = readRightsRow(u"Cap007"_s);
    m_approve->setEnabled(rights.ApprovedRight == 1);
    m_tabler->setEnabled(rights.TabulationRight == 1);
    m_checker->setEnabled(rights.AuditRight == 1);
    fillLists();
    grid().setColumnList(Status, Statuses);
    treeClick();
}

void frmCPur::fillLists()
{
    const auto fill = [this](const std::function<void()> &filler) {
        trapped(filler, shell::ErrorBox{});
    };
    // The delivery modes tell their errors in the window's own box, the other lists in the
    // plain one.
    trapped([this] {
        QList<core::clsSSendMode> modes;
        sysrules::clsBusSSendMode().QueryALL(modes);
        for (const core::clsSSendMode &m : std::as_const(modes))
            qobject_cast<QComboBox *>(field(u"cboDeliverMode"_s))->addItem(m.SendMode);
    });
    fill([this] { fillTaxSort(-1); });
    fill([this] {
        QList<core::clsSCurrency> currencies;
        sysrules::clsBusSCurrency().QueryALL(currencies);
        QStringList codes;
        for (const core::clsSCurrency &c : std::as_const(currencies))
            codes.append(c.CurrencyID);
        grid().setColumnList(Currency, codes);
        qobject_cast<QComboBox *>(field(u"cboCurrency"_s))->addItems(codes);
    });
    fill([this] {
        QList<suite::clsOctg> terms;
        suiterules::clsBusOctg().QueryAll(terms);
        for (const suite::clsOctg &t : std::as_const(terms))
            qobject_cast<QComboBox *>(field(u"cboPayMode"_s))->addItem(t.GroupCode);
    });
    fill([this] {
        QList<core::clsBOrderType> types;
        salesrules::clsBusBOrderType().QueryAll(types);
        for (const core::clsBOrderType &t : std::as_const(types))
            qobject_cast<QComboBox *>(field(u"CboOrderType"_s))->addItem(t.OrderType);
    });
}

void frmCPur::Form_Activate()
{
    if (windowMode() != WindowMode::Viewing || !m_blnQuery)
        return;
    tree().setFocus();
    treeClick();
    m_blnQuery = false;
}

void frmCPur::orderChosen()
{
    m_blnQuery = true;
    trapped([this] { Form_Activate(); });
}

void frmCPur::FillPurTree()
{
    QList<double> numbers;
    purchrules::clsBusCPurh().QueryAllPurNo(numbers, shell::Session::current().userId);
    loadMonthTreeFromList(numbers);
}

// The tree read again, so that an order deleted meanwhile has left it, and the order of the
// shown number shown as stored; the tree's own choice where it is gone.
void frmCPur::showAsStored()
{
    const QString number = fieldText(PurNoField);
    FillPurTree();
    selectDocumentNode(number);
    tree().setEnabled(true);
    tree().setFocus();
    TreeviewClick();
}

void frmCPur::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    // The window leaves any entry before it shows: the supplier of an order just saved or
    // cancelled is shown as stored, not judged again as a new order's supplier.
    if (windowMode() != WindowMode::Viewing)
        setMode(WindowMode::Viewing);
    m_refilling = true;
    shell::ClearForm(*this);
    m_refilling = false;
    providerChanged();
    setFieldText(ProviderName, {});
    grid().setMaxRows(0);
    m_shownLines.clear();
    qobject_cast<QComboBox *>(field(u"cboPayMode"_s))->setCurrentIndex(-1);
    for (QRadioButton *option : std::as_const(m_verModes)) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    setFieldText(u"lblBuyerName"_s, {});
    m_status->clear();
    for (QAbstractButton *source : std::as_const(m_sourceButtons))
        source->setVisible(true);
    for (QLineEdit *name : {m_tablerName, m_checkerName, m_approveName})
        name->clear();
    const bool orderNode = isDocumentNode(node);
    if (orderNode) {
        core::clsCPurh order;
        order.PurNo = frame::numericValue(node->text(0));
        if (purchrules::clsBusCPurh().QueryByID(order) == 1) {
            // The header and the lines tell their own errors, plainly under the caption, and
            // keep what they had shown; the tree click goes on.
            const shell::ErrorBox shownBox{qe::ui::Icon::Information, Caption};
            trapped([&] { ShowPurHeader(order); }, shownBox);
            QList<core::clsCPuri> stored;
            if (purchrules::clsBusCPuri().QueryByPurNo(stored, order) == 1)
                trapped([&] { ShowPurLines(stored); }, shownBox);
        }
    }
    setMode(WindowMode::Viewing, orderNode);
    LockPurEntry();
}

void frmCPur::ShowPurHeader(const core::clsCPurh &order)
{
    setFieldText(PurNoField, digits(order.PurNo));
    setFieldText(u"txtPurDate"_s, order.PurDate.toText());
    setFieldText(ProviderField, order.ProviderNo);
    core::clsCProvider provider;
    provider.ProviderNo = order.ProviderNo;
    const bool found = purchrules::clsBusCProvider().QueryProviderNoRecord(provider) == 1;
    setFieldText(ProviderName,
                 order.ProviderName.isEmpty() && found ? provider.F_Name : order.ProviderName);
    const auto choose = [this](const QString &name, const QString &value) {
        auto *box = qobject_cast<QComboBox *>(field(name));
        box->setCurrentIndex(frame::FindListIndex(*box, value));
    };
    const auto date = [](const qe::OleDate &d) { return d.isZero() ? QString() : d.toText(); };
    setFieldText(u"txtcorderno"_s, order.SOrderNo);
    choose(u"CboOrderType"_s, order.OrderType);
    if (order.DueDate.isZero())
        setFieldText(u"txtDueDate"_s, QString());
    else
        showDueDay(order.DueDate.toDate());
    setFieldText(u"txtTaxDate"_s, date(order.TaxDate));
    choose(u"cboCurrency"_s, order.F_Currency);
    currencyChosen();
    setFieldText(u"txtAttn"_s, order.Attn);
    setFieldText(u"txtjrnlmemo"_s, order.jrnlMemo);
    setFieldText(u"txtTotalBefore"_s, plain(order.TotalBefore));
    setFieldText(u"txtDisCount"_s, plain(order.DisCount));
    setFieldText(u"txtgreight"_s, plain(order.Greight));
    setFieldText(u"txtTax"_s, plain(order.Tax));
    setFieldText(u"txtTotal"_s, plain(order.Total));
    setFieldText(u"txtDeliverAddr"_s, order.DeliverAddr);
    setFieldText(u"txtComments"_s, order.Comments);
    choose(u"cboDeliverMode"_s, order.DeliverMode);
    choose(u"cboPayMode"_s, order.PayMode);
    setFieldText(u"cboPayMode2"_s, QString::number(order.PayMonth));
    setFieldText(u"txtPayDay"_s, QString::number(order.PayDay));
    if (order.VerMode >= 1 && order.VerMode <= 3)
        m_verModes[order.VerMode - 1]->setChecked(true);
    setFieldText(u"txtBuyerID"_s, order.BuYerID);
    core::clsCBuyer buyer;
    buyer.BuYerID = order.BuYerID;
    if (purchrules::clsBusCBuyer().QueryByID(buyer) == 1)
        setFieldText(u"lblBuyerName"_s, buyer.Buyer_1st);
    if (order.Status == 1 || order.Status == 3) {
        m_status->setText(order.Status == 1 ? Statuses[0] : Statuses[2]);
        for (int i = 0; i < 3; ++i)
            m_sourceButtons[i]->setVisible(false);
    }
    m_tablerName->setText(userName(order.Tabler));
    m_checkerName->setText(userName(order.Checker));
    m_approveName->setText(userName(order.Approve));
}

void frmCPur::ShowPurLines(const QList<core::clsCPuri> &stored)
{
    m_shownLines = stored;
    showLines(stored);
    for (int row = 1; row <= stored.size(); ++row) {
        const core::clsCPuri &line = stored[row - 1];
        qe::widgets::Grid &g = grid();
        g.setText(row, Source, sourceText(line.PurType));
        g.setText(row, ReqNo, line.ReqNo == 0 ? QString() : digits(line.ReqNo));
        g.setText(row, ProdNo, line.ProdNo == 0 ? QString() : digits(line.ProdNo));
        core::clsEItem item;
        item.ItemNo = line.ItemNo;
        const bool found = engrules::clsBusEItem().QueryByItemNo(item) == 1;
        g.setText(row, Name,
                  found ? (line.ItemName.isEmpty() ? item.ItemName : line.ItemName) : QString());
        g.setText(row, Desc, found ? item.ItemDesc : QString());
        g.setText(row, Unit, found ? item.Unit : QString());
        g.setText(row, Status,
                  line.Status >= 1 && line.Status <= 3 ? Statuses[line.Status - 1] : QString());
    }
}

void frmCPur::LockPurEntry()
{
    UnlockPurEntry(false);
}

void frmCPur::UnlockPurEntry(bool editing)
{
    for (QRadioButton *option : std::as_const(m_verModes))
        option->setEnabled(editing);
    for (QAbstractButton *button : std::as_const(m_sourceButtons))
        button->setEnabled(editing);
    m_buyerFinder->setEnabled(editing);
    m_calendar->setEnabled(editing);
    // A stored order keeps its supplier.
    m_providerFinder->setEnabled(editing && windowMode() == WindowMode::Adding);
}

void frmCPur::takeItem(int row, const core::clsEItem &item)
{
    auto &g = grid();
    if (row < 1 || row > g.maxRows())
        return;
    g.setText(row, Item, item.ItemNo);
    g.setText(row, Name, item.ItemName);
    g.setText(row, Desc, item.ItemDesc);
    g.setText(row, Unit, item.Unit);
    g.setText(row, Qty, u"1"_s);
    suite::clsOscn own;
    own.CardCode = fieldText(ProviderField).trimmed();
    own.CardType = u"S"_s;
    own.ItemCode = item.ItemNo;
    suiterules::ClsBusOscn().QueryByID(own);
    g.setText(row, SItemNo, own.CardItem.isEmpty() ? item.CItemNo : own.CardItem);
}

void frmCPur::setBuyer(const QString &buyerId, const QString &name)
{
    setFieldText(u"txtBuyerID"_s, buyerId);
    setFieldText(u"lblBuyerName"_s, name);
}

void frmCPur::closeEvent(QCloseEvent *event)
{
    QFile::remove(QCoreApplication::applicationDirPath() + u"/pelverp_cpur.pdf"_s);
    DocumentWindow::closeEvent(event);
}

// ---- the supplier and the header

void frmCPur::providerChanged()
{
    if (m_refilling)
        return;
    grid().setMaxRows(0);
    fillFromProvider(true);
}

void frmCPur::fillFromProvider(bool)
{
    const QString number = fieldText(ProviderField);
    core::clsCProvider provider;
    provider.ProviderNo = number;
    const bool found = purchrules::clsBusCProvider().QueryProviderNoRecord(provider) == 1;
    if (found && provider.Sort == 1) {
        setFieldText(ProviderName, provider.F_Name);
        setFieldText(u"txtBuyerID"_s, provider.BuYerID);
    } else {
        setFieldText(ProviderName, {});
        m_vats.clear();
        m_vatl = 0;
        m_currencyRate = 0;
        m_priceList.clear();
    }
    if (!found)
        provider = core::clsCProvider();
    // A new order takes only a supplier in trade: one out of trade, and a number that names no
    // supplier (its status 0), are refused at every change of the box, so a number is written
    // whole (by the finder, or pasted) rather than typed key by key.
    if (windowMode() == WindowMode::Adding && provider.Status != 2 && !number.trimmed().isEmpty()) {
        say(u"该供应商不在交易状态，请检查"_s);
        // Emptying the number runs its change handling, also when leaving the box refused it:
        // the lines go and the header takes the empty supplier's values.
        const bool refilling = std::exchange(m_refilling, false);
        setFieldText(ProviderField, {});
        m_refilling = refilling;
        setFieldText(ProviderName, {});
        return;
    }
    const auto choose = [this](const QString &name, const QString &value) {
        auto *box = qobject_cast<QComboBox *>(field(name));
        box->setCurrentIndex(frame::FindListIndex(*box, value));
    };
    choose(u"cboCurrency"_s, provider.CurrencyID);
    currencyChosen();
    setFieldText(u"txtAttn"_s, provider.Linkman_1st);
    choose(u"cboDeliverMode"_s, provider.SendMode);
    setFieldText(u"txtBuyerID"_s, provider.BuYerID);
    auto *addresses = qobject_cast<QComboBox *>(field(u"txtDeliverAddr"_s));
    addresses->clear();
    addresses->addItems({provider.GoodsAddr1, provider.GoodsAddr2});
    addresses->setEditText(provider.GoodsAddr1);
    choose(u"cboPayMode"_s, provider.PayMode);
    payModeChosen();
    setFieldText(u"cboPayMode2"_s, QString::number(provider.PayMonth));
    setFieldText(u"txtPayDay"_s, QString::number(provider.PayDay));
    m_vats = provider.VatGroupCode;
    m_priceList = provider.PriceList;
    // Without any currency the rate and the tax rate stay as they were.
    if (currencyTableEmpty())
        return;
    suite::clsOvtg group;
    group.Code = m_vats;
    suiterules::clsBusOvtg().QueryByID(group);
    m_vatl = group.Rate;
}

bool frmCPur::currencyTableEmpty() const
{
    QList<core::clsSCurrency> currencies;
    sysrules::clsBusSCurrency().QueryALL(currencies);
    return currencies.isEmpty();
}

void frmCPur::providerLeft()
{
    if (windowMode() == WindowMode::Viewing)
        return;
    m_refilling = true;
    fillFromProvider(false);
    m_refilling = false;
    if (currencyTableEmpty())
        return;
    if (!fieldText(ProviderField).isEmpty() && fieldText(ProviderName).trimmed().isEmpty()) {
        setFieldText(ProviderField, {});
        say(u"你输入的厂商错误或者为空，请检查"_s);
    }
}

void frmCPur::pickProvider()
{
    frame::pickSupplier(*this, *qobject_cast<QLineEdit *>(field(ProviderField)), u"1"_s);
}

void frmCPur::currencyChosen()
{
    QList<core::clsSCurrency> currencies;
    sysrules::clsBusSCurrency().QueryALL(currencies);
    const QString chosen = fieldText(u"cboCurrency"_s);
    for (const core::clsSCurrency &c : std::as_const(currencies))
        if (c.CurrencyID.trimmed() == chosen) {
            m_currencyRate = c.CurrencyExchangeRate;
            return;
        }
}

void frmCPur::payModeChosen()
{
    const QString code = fieldText(u"cboPayMode"_s).trimmed();
    if (code.isEmpty())
        return;
    suite::clsOctg term;
    term.GroupCode = code;
    suiterules::clsBusOctg().QueryByID(term);
    setFieldText(u"cboPayMode2"_s, QString::number(term.ExtraMonth));
    setFieldText(u"txtPayDay"_s, QString::number(term.ExtraDays));
}

void frmCPur::recalcTotal()
{
    const auto value = [this](const QString &name) { return valueOf(fieldText(name)); };
    setFieldText(u"txtTotal"_s,
                 plain(value(u"txtTotalBefore"_s) * (1 - value(u"txtDisCount"_s) / 100) +
                       value(u"txtgreight"_s) + value(u"txtTax"_s)));
}

// ---- the lines

void frmCPur::vasCPur_Change(int col, int row)
{
    qe::widgets::Grid &g = grid();
    if (row < 1)
        return;
    const QString supplier = fieldText(ProviderField).trimmed();
    if (col == Item) {
        if (g.text(row, Source) == ManualSource) {
            // A cell of blanks names a requisition or a batch, as any other text does.
            const QString req = g.text(row, ReqNo);
            const QString batch = g.text(row, ProdNo);
            if (!req.isEmpty() && !batch.isEmpty()) {
                say(u"订单批号或者请购单号只允许输入其中的一个，请重新输入！"_s);
            } else if (!req.isEmpty()) {
                core::clsMReqBuyi line;
                line.ReqNo = figureOf(req);
                line.ItemNo = g.text(row, Item);
                if (prodrules::clsBusMReqBuyi().QueryByID(line) == 1) {
                    g.setText(row, NeedQty, plain(line.ReqQty - line.PurQtySum));
                    g.setText(row, Qty, plain(line.ReqQty - line.PurQtySum));
                }
            } else if (!batch.isEmpty()) {
                core::clsPMrph product;
                product.ProdNo = figureOf(batch);
                product.ItemNo = g.text(row, Item);
                if (planrules::clsBusPMrph().QueryByItemNo(product) == 1) {
                    g.setText(row, NeedQty, plain(product.PlanPurQty));
                    g.setText(row, Qty, plain(product.PlanPurQty));
                }
                core::clsPMrpi component;
                component.ProdNo = figureOf(batch);
                component.ItemNo = g.text(row, Item);
                if (planrules::clsBusPMrpi().QueryByID(component) == 1) {
                    g.setText(row, NeedQty, plain(component.RequestQty));
                    g.setText(row, Qty, plain(component.RequestQty));
                }
            }
        }
        if (!g.text(row, Item).isEmpty()) {
            core::clsEItem item;
            item.ItemNo = g.text(row, Item);
            const bool found = engrules::clsBusEItem().QueryByItemNo(item) == 1;
            if (found && item.PurItem != 1) {
                say(u"该物料已经取消，不能下单"_s);
                for (int c : {int(Item), int(Name), int(Desc), int(Unit), int(Qty)})
                    g.setText(row, c, {});
                return;
            }
            if (found) {
                g.setText(row, Name, item.ItemName);
                g.setText(row, Desc, item.ItemDesc);
                g.setText(row, Unit, item.Unit);
                suite::clsOscn own;
                own.CardCode = supplier;
                own.CardType = u"S"_s;
                own.ItemCode = item.ItemNo;
                suiterules::ClsBusOscn().QueryByID(own);
                g.setText(row, SItemNo, own.CardItem.isEmpty() ? item.CItemNo : own.CardItem);
            } else {
                for (int c : {int(Item), int(Name), int(Desc), int(Unit), int(Qty)})
                    g.setText(row, c, {});
            }
            if (figureOf(g.text(row, Qty)) == 0)
                g.setText(row, Qty, u"1"_s);
            g.setText(row, Price, {});
            GetPrice(row);
        }
    } else if (col == Currency) {
        if (g.text(row, Currency).isEmpty())
            say(u"币别不能为空，请输入"_s);
        core::clsSCurrency currency;
        currency.CurrencyID = g.text(row, Currency);
        if (sysrules::clsBusSCurrency().QueryByID(currency) == 1)
            g.setText(row, Rate, plain(currency.CurrencyExchangeRate));
        bool othersHaveOne = false;
        for (int r = 1; r <= g.maxRows(); ++r)
            othersHaveOne = othersHaveOne || (r != row && !g.text(r, Currency).isEmpty());
        if (!othersHaveOne)
            for (int r = 1; r <= g.maxRows(); ++r)
                g.setText(r, Currency, g.text(row, Currency));
    } else if (col == Qty || col == Rate || col == Price || col == TaxSort || col == Tax ||
               col == Discount) {
        if (col == TaxSort) {
            suite::clsOvtg group;
            group.Code = g.text(row, TaxSort);
            suiterules::clsBusOvtg().QueryByID(group);
            g.setText(row, Tax, plain(group.Rate));
        }
        // The line's figures must be numbers; CalcTotals then writes its amounts.
        for (int c : {int(Qty), int(Rate), int(Price), int(Tax), int(Discount)})
            figureOf(g.text(row, c));
    } else if (col == SItemNo) {
        suite::clsOscn own;
        own.CardCode = supplier;
        own.CardType = u"S"_s;
        own.CardItem = g.text(row, SItemNo);
        suiterules::ClsBusOscn().QueryByCardItem(own);
        if (!own.ItemCode.isEmpty()) {
            g.setText(row, Item, own.ItemCode);
            vasCPur_Change(Item, row);
        }
    }
    CalcTotals();
}

void frmCPur::fillCboCurrencyID(int row)
{
    // The row's list is emptied first; it holds the currencies only when they can be read.
    QList<core::clsSCurrency> currencies;
    QStringList codes;
    if (sysrules::clsBusSCurrency().QueryALL(currencies) == 1)
        for (const core::clsSCurrency &c : std::as_const(currencies)) {
            codes.append(c.CurrencyID);
            if (c.CurrencyWhetherNational == 1) {
                grid().setText(row, Currency, c.CurrencyID);
                grid().setText(row, Rate, u"1"_s);
            }
        }
    grid().setCellList(row, Currency, codes);
}

void frmCPur::fillTaxSort(int)
{
    QList<suite::clsOvtg> groups;
    suiterules::clsBusOvtg().QueryAll(groups);
    QStringList codes;
    for (const suite::clsOvtg &g : std::as_const(groups))
        if (g.Category == u"I"_s)
            codes.append(g.Code);
    grid().setColumnList(TaxSort, codes);
}

void frmCPur::GetPrice(int row)
{
    qe::widgets::Grid &g = grid();
    core::clsCProvider provider;
    provider.ProviderNo = fieldText(ProviderField);
    if (purchrules::clsBusCProvider().QueryProviderNoRecord(provider) == 1)
        m_priceList = provider.PriceList;
    QString item = g.text(row, Item).trimmed();
    QString supplier = provider.ProviderNo;
    QList<suite::clsOspp> special;
    QString cardType = u"S"_s;
    if (suiterules::clsBusOspp().QueryPrice(special, item, supplier, cardType) == 1 &&
        !special.isEmpty()) {
        g.setText(row, Price, plain(special.first().Price));
        g.setText(row, Currency, special.first().Currencys);
    }
    if (valueOf(g.text(row, Price)) == 0) {
        QList<suite::clsItm1> listed;
        if (suiterules::clsBusItm1().QueryItm1price(listed, item, m_priceList) == 1 &&
            !listed.isEmpty()) {
            g.setText(row, Price, plain(listed.first().Price));
            g.setText(row, Currency, listed.first().Currencys);
        }
    }
    if (valueOf(g.text(row, Price)) == 0) {
        core::clsCPricei quoted;
        quoted.ItemNo = item;
        purchrules::clsBusCPricei quotes;
        const qint16 setting = purchrules::clsBusCPriceSet().QueryByID();
        const qint16 found = setting == 1   ? quotes.QueryNewPrice(quoted)
                             : setting == 2 ? quotes.QueryAvgPrice(quoted)
                             : setting == 3 ? quotes.QueryLowPrice(quoted)
                                            : quotes.QueryLast(quoted, supplier);
        if (found == 1) {
            g.setText(row, Currency, quoted.CurrencyID);
            g.setText(row, Price, plain(quoted.Price));
            if (!quoted.TaxSort.isEmpty())
                g.setText(row, TaxSort, quoted.TaxSort);
            if (quoted.Tax != 0)
                g.setText(row, Tax, plain(quoted.Tax));
        }
    }
    if (!g.text(row, Currency).trimmed().isEmpty()) {
        core::clsSCurrency currency;
        currency.CurrencyID = g.text(row, Currency).trimmed();
        if (sysrules::clsBusSCurrency().QueryByID(currency) == 1)
            g.setText(row, Rate, plain(currency.CurrencyExchangeRate));
    }
    if (!g.text(row, TaxSort).trimmed().isEmpty()) {
        suite::clsOvtg group;
        group.Code = g.text(row, TaxSort);
        group.Category = u"I"_s;
        if (suiterules::clsBusOvtg().QueryByID(group) == 1)
            g.setText(row, Tax, plain(group.Rate));
    }
}

void frmCPur::CalcTotals()
{
    qe::widgets::Grid &g = grid();
    double before = 0;
    double tax = 0;
    for (int row = 1; row <= g.maxRows(); ++row) {
        const double q = valueOf(g.text(row, Qty));
        const double p = valueOf(g.text(row, Price));
        const double d = 1 - valueOf(g.text(row, Discount)) / 100;
        const double t = valueOf(g.text(row, Tax)) / 100;
        if (valueOf(g.text(row, Rate)) == 0)
            g.setText(row, Rate, u"1"_s);
        const double r = valueOf(g.text(row, Rate));
        const double fc = round2(q * p * d);
        const double lc = round2(q * p * d * (1 + t) * r);
        before += round2(q * p * d * r);
        tax += round2(q * p * d * r * t);
        // Figures past what a number holds stop the sums: the lines before keep their new
        // amounts, the header its old totals.
        if (!std::isfinite(fc) || !std::isfinite(lc) || !std::isfinite(before) ||
            !std::isfinite(tax)) {
            qe::ui::msgBox(u"溢出"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
            return;
        }
        g.setText(row, FcTotal, plain(fc));
        g.setText(row, LcTotal, plain(lc));
    }
    setFieldText(u"txtTotalBefore"_s, plain(before));
    setFieldText(u"txtTax"_s, plain(tax));
    recalcTotal();
}

void frmCPur::addLine()
{
    if (fieldText(ProviderField).isEmpty() || fieldText(ProviderName).trimmed().isEmpty())
        return say(u"请先输入厂商代号！"_s);
    const std::optional<QDate> due = dueDay();
    if (!due)
        return say(u"请先输入交货日期！"_s);
    showDueDay(*due);
    qe::widgets::Grid &g = grid();
    const int last = g.maxRows();
    if (last > 0 &&
        (g.text(last, Item).trimmed().isEmpty() || g.text(last, Name).trimmed().isEmpty()))
        return say(u"料号不能为空"_s);
    const int row = last + 1;
    g.setMaxRows(row);
    g.setText(row, Source, ManualSource);
    g.setCellLocked(row, Item, false);
    g.setText(row, Currency, fieldText(u"cboCurrency"_s));
    g.setText(row, Rate, plain(m_currencyRate));
    g.setText(row, TaxSort, m_vats);
    g.setText(row, Tax, plain(m_vatl));
    g.setText(row, Deliver, due->toString(u"yyyy-MM-dd"_s));
}

void frmCPur::queryRequirements()
{
    const std::optional<QDate> due = dueDay();
    if (!due)
        return say(u"请输入正确的交货日期"_s);
    showDueDay(*due);
    // Each picked need is completed as a typed line is. The order stands aside meanwhile, so
    // the lines go into the order that is being entered.
    frame::openPicker<commonapp::frmQueryItem>(
        *this, u"frmQueryItem"_s,
        [this](commonapp::frmQueryItem &needs) {
            needs.setPurchaseOrder(
                grid(),
                [this](int row) {
                    fillCboCurrencyID(row);
                    fillTaxSort(row);
                    vasCPur_Change(Item, row);
                },
                // The box's day as yyyy-MM-dd: its short form may have dropped the century.
                [this] {
                    const std::optional<QDate> due = dueDay();
                    return due ? due->toString(u"yyyy-MM-dd"_s) : QString();
                });
        },
        {}, frame::CallerWhileOpen::Hidden);
}

void frmCPur::queryProductionOrder()
{
    grid().setMaxRows(0);
    if (fieldText(ProviderField).trimmed().isEmpty()) {
        say(u"请先选择厂商代号"_s);
        field(ProviderField)->setFocus();
        return;
    }
    if (!dueDay()) {
        say(u"请输入交货日期"_s);
        field(u"txtDueDate"_s)->setFocus();
        return;
    }
    frame::openPicker<frmQueryBywo>(
        *this, u"frmQueryBywo"_s,
        [this](frmQueryBywo &picker) {
            picker.FrmName = u"frmCPur"_s;
            picker.setSupplier(fieldText(ProviderField).trimmed());
        },
        [this] { CalcTotals(); });
}

void frmCPur::queryRequisitions()
{
    if (fieldText(ProviderField).isEmpty())
        return sayAsWindow(u"请先输入厂商代号！"_s);
    frame::openPicker<frame::PickerWindow>(*this, u"frmCPurSouce"_s, {}, {},
                                           frame::CallerWhileOpen::Hidden);
}

void frmCPur::copyItemNo()
{
    const int row = grid().activeRow();
    if (row < 1 || row > grid().maxRows())
        return;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(grid().text(row, Item));
}

// ---- the toolbar

void frmCPur::AddClick()
{
    m_refilling = true;
    shell::ClearForm(*this);
    m_refilling = false;
    setMode(WindowMode::Adding);
    grid().setMaxRows(0);
    setFieldText(ProviderName, {});
    setFieldText(u"lblBuyerName"_s, {});
    m_status->clear();
    for (const QString &name :
         {u"CboOrderType"_s, u"cboDeliverMode"_s, u"cboPayMode"_s, u"cboPayMode2"_s})
        qobject_cast<QComboBox *>(field(name))->setCurrentIndex(-1);
    for (QLineEdit *name : {m_tablerName, m_checkerName, m_approveName})
        name->clear();
    for (QAbstractButton *source : std::as_const(m_sourceButtons))
        source->setVisible(true);
    const qe::OleDate today = shell::GetServerDate();
    purchrules::clsBusCPurh orders;
    double number = 0;
    const qint16 dated = orders.QueryDate(today);
    if (dated == 1 && orders.QueryMaxPurNo(today, number) == 1)
        number += 1;
    else if (dated == 0)
        number = double(today.toDate().toString(u"yyyyMMdd"_s).toLongLong()) * 1000 + 1;
    else
        number = 0;
    setFieldText(PurNoField, digits(number));
    setFieldText(u"txtPurDate"_s, today.toText());
    UnlockPurEntry(true);
    m_verModes[0]->setChecked(true);
    // A new order is no node of the tree: the chosen node is marked no more.
    tree().unmarkNodes();
}

// The shown order as stored, when it may still be changed ("修改", "删除"): a closed,
// approved or checked order is refused in that order, with its message.
// What keeps an order from being changed: "结案", "核准" or "审核", in that order; empty
// when it may still be changed.
static QString settledState(const core::clsCPurh &order)
{
    return order.Status == 1          ? u"结案"_s
           : !order.Approve.isEmpty() ? u"核准"_s
           : !order.Checker.isEmpty() ? u"审核"_s
                                      : QString();
}

std::optional<core::clsCPurh> frmCPur::changeableOrder(const QString &change)
{
    core::clsCPurh order;
    order.PurNo = frame::numericValue(fieldText(PurNoField));
    if (purchrules::clsBusCPurh().QueryByID(order) != 1)
        return std::nullopt;
    const QString state = settledState(order);
    if (state.isEmpty())
        return order;
    say(u"该采购单已经%1，不允许%2！"_s.arg(state, change));
    return std::nullopt;
}

void frmCPur::UpdateClick()
{
    if (!changeableOrder(u"修改"_s))
        return;
    setMode(WindowMode::Modifying);
    UnlockPurEntry(true);
    qobject_cast<QLineEdit *>(field(ProviderField))->setReadOnly(true);
    m_calendar->setEnabled(false);
    for (int row = 1; row <= grid().maxRows(); ++row)
        grid().setCellLocked(row, Item, grid().text(row, Source) != ManualSource);
}

void frmCPur::NullClick()
{
    setMode(WindowMode::Viewing);
    tree().setFocus();
    treeClick();
}

// ---- the save

bool frmCPur::ReadPurHeader(core::clsCPurh &h)
{
    const bool adding = windowMode() == WindowMode::Adding;
    h.PurNo = frame::numericValue(fieldText(PurNoField).trimmed());
    if (adding) {
        double highest = 0;
        if (purchrules::clsBusCPurh().QueryMaxPurNo(shell::GetServerDate(), highest) == 1 &&
            highest + 1 != h.PurNo) {
            h.PurNo = highest + 1;
            setFieldText(PurNoField, digits(h.PurNo));
            sayAsWindow(u"该采购单号已被占用，系统将自动修改，请留意！"_s);
        }
    } else {
        purchrules::clsBusCPurh().QueryByID(h);
    }
    const auto text = [this](const QString &name) { return fieldText(name); };
    // The order date is typed like the other header boxes: a text that is no date ends the
    // save with the type-mismatch error, so an order is stored only under the date typed.
    const std::optional<qe::OleDate> ordered = frame::shownDateOf(text(u"txtPurDate"_s).trimmed());
    if (!ordered)
        throw qe::ui::StepFailed(u"类型不匹配"_s);
    h.PurDate = *ordered;
    h.ProviderNo = text(ProviderField);
    if (h.ProviderNo.isEmpty()) {
        sayAsWindow(u"厂商代号不允许为空，请重新输入！"_s);
        field(ProviderField)->setFocus();
        return false;
    }
    h.DeliverMode = text(u"cboDeliverMode"_s);
    if (text(u"cboPayMode"_s).isEmpty()) {
        say(u"付款方式不允许为空！"_s);
        return false;
    }
    h.PayMode = text(u"cboPayMode"_s);
    // Whole months and days, a half going to the even one; a figure beyond what the column
    // holds stops the save with the overflow error before anything is written. The months are
    // the number their text begins with; the days box is read whole, empty as 0, and days that
    // are no number stop the save with the type mismatch.
    h.PayMonth = frame::int16Value(valueOf(text(u"cboPayMode2"_s)));
    h.PayDay = frame::int32Value(frame::strictValue(text(u"txtPayDay"_s)));
    for (int i = 0; i < m_verModes.size(); ++i)
        if (m_verModes[i]->isChecked())
            h.VerMode = qint16(i + 1);
    h.Status = 2;
    h.BuYerID = text(u"txtBuyerID"_s);
    h.ProviderName = text(ProviderName);
    h.SOrderNo = text(u"txtcorderno"_s);
    h.OrderType = text(u"CboOrderType"_s);
    if (const auto due = dueDay())
        h.DueDate = qe::OleDate::fromDate(*due);
    if (const auto posted = frame::shownDayOf(text(u"txtTaxDate"_s)))
        h.TaxDate = qe::OleDate::fromDate(*posted);
    h.F_Currency = text(u"cboCurrency"_s);
    h.Attn = text(u"txtAttn"_s);
    h.jrnlMemo = text(u"txtjrnlmemo"_s);
    h.TotalBefore = valueOf(text(u"txtTotalBefore"_s));
    h.DisCount = valueOf(text(u"txtDisCount"_s));
    h.Greight = valueOf(text(u"txtgreight"_s));
    h.Tax = valueOf(text(u"txtTax"_s));
    h.Total = valueOf(text(u"txtTotal"_s));
    h.DeliverAddr = text(u"txtDeliverAddr"_s);
    h.Comments = text(u"txtComments"_s);
    return true;
}

bool frmCPur::ReadPurLines(QList<core::clsCPuri> &records)
{
    qe::widgets::Grid &g = grid();
    const auto refuse = [this](const QString &message) {
        say(message);
        return false;
    };
    // An empty cell is 0; any other text, one of blanks too, is a number or the type mismatch.
    const auto number = [this](const QString &text, double &value) {
        if (text.isEmpty()) {
            value = 0;
            return true;
        }
        if (!frame::isNumeric(text.trimmed())) {
            sayAsWindow(u"类型不匹配"_s);
            return false;
        }
        value = valueOf(text);
        return true;
    };
    for (int row = 1; row <= g.maxRows(); ++row) {
        core::clsCPuri line;
        line.PurNo = frame::numericValue(fieldText(PurNoField).trimmed());
        line.No = QString::number(row);
        line.PurType = qint16(Sources.indexOf(g.text(row, Source)) + 1);
        if (!number(g.text(row, ReqNo), line.ReqNo) || !number(g.text(row, ProdNo), line.ProdNo))
            return false;
        core::clsPOrder batch;
        batch.ProdNo = line.ProdNo;
        const bool batchFound = planrules::clsBusPOrder().QueryItem(batch) == 1;
        if (batchFound && batch.Status == 1)
            return refuse(u"已结案的订单批号不允许采购！"_s);
        if (batchFound && batch.Status == 2)
            return refuse(u"已取消的订单批号不允许采购！"_s);
        if (line.ReqNo != 0 && line.ProdNo != 0)
            return refuse(u"请购单号和订单批号只允许填写一个！"_s);
        line.ItemNo = g.text(row, Item);
        core::clsEItem item;
        item.ItemNo = line.ItemNo;
        if (engrules::clsBusEItem().QueryByItemNo(item) != 1)
            return refuse(u"物料编号不存在，请重新输入！"_s);
        if (line.PurType == 3 && line.ProdNo != 0 && line.ReqNo == 0 && batchFound &&
            batch.ItemNo != item.ItemNo)
            return refuse(u"物料编号不一致！"_s);
        line.ItemName = g.text(row, Name).trimmed();
        // Only an empty cell is missing; one of blanks is no number.
        const QString qty = g.text(row, Qty);
        if (!qty.isEmpty() && !frame::isNumeric(qty))
            return refuse(u"采购数量必须是数字，请重新输入！"_s);
        if (qty.isEmpty() || valueOf(qty) <= 0)
            return refuse(u"采购数量不允许为空或小于0，请重新输入！"_s);
        line.PurQty = valueOf(qty);
        if (g.text(row, Currency).isEmpty())
            return refuse(u"币别不允许为空，请重新输入！"_s);
        line.CurrencyID = g.text(row, Currency).trimmed();
        if (g.text(row, Price).isEmpty())
            g.setText(row, Price, u"0"_s);
        if (!frame::isNumeric(g.text(row, Price).trimmed()))
            return refuse(u"单价必须是数字，请重新输入！"_s);
        line.Price = valueOf(g.text(row, Price));
        if (g.text(row, Deliver).isEmpty())
            return refuse(u"交货日期不允许为空，请重新输入！"_s);
        const std::optional<QDate> deliver = frame::shownDayOf(g.text(row, Deliver));
        if (!deliver)
            return refuse(u"交货日期必须是合法的日期，请重新输入！"_s);
        line.DeliverDate = qe::OleDate::fromDate(*deliver);
        line.TestMode = g.text(row, TestMode);
        line.Remark = g.text(row, Remark);
        if (!number(g.text(row, SendQty), line.SendQty) || !number(g.text(row, Rate), line.Rate) ||
            !number(g.text(row, Tax), line.Tax))
            return false;
        const QString status = g.text(row, Status);
        line.Status = status.isEmpty() || status == Statuses[1] ? 2
                      : status == Statuses[0]                   ? 1
                      : status == Statuses[2]                   ? 3
                                                                : 0;
        line.BkQty = valueOf(g.text(row, BkQty));
        line.TaxSort = g.text(row, TaxSort);
        line.SItemNo = g.text(row, SItemNo).trimmed();
        line.DisPerRow = valueOf(g.text(row, Discount));
        line.FcTotal = (1 - line.DisPerRow / 100) * line.Price * line.PurQty;
        line.LcTotal = line.FcTotal * line.Rate * (1 + line.Tax / 100);
        records.append(line);
    }
    return true;
}

void frmCPur::SaveClick()
{
    CalcTotals();
    tree().setEnabled(true);
    qe::widgets::Grid &g = grid();
    for (int row = 2; row <= g.maxRows(); ++row)
        if (g.text(row, Source) != g.text(1, Source))
            return say(u"采购来源必须一致，不同的采购来源请分别下单！"_s);
    core::clsCPurh order;
    if (!ReadPurHeader(order))
        return;
    QList<core::clsCPuri> records;
    if (!ReadPurLines(records))
        return;
    if (g.maxRows() == 0)
        return say(u"该采购单没有明细，不允许保存，请添加明细！"_s);
    const bool adding = windowMode() == WindowMode::Adding;
    const QString user = shell::Session::current().userId;
    // Header, lines and the quantities they book, whole or not at all. Every saved order ends
    // tabulated: a new one and a stored one without a tabler are tabulated as they are
    // written; a stored order gives back its old lines' quantities only once it was tabulated
    // (as its row stands under the save's lock), so each line is booked once.
    // An order another workstation closed, approved or checked since it was opened for
    // modifying is refused as the modify would have refused it, and keeps its sign-off.
    constexpr qint16 settledMeanwhile = 2;
    // The header was not written (gone meanwhile, or refused by the database): the window
    // shows the tree's order again, as after a save.
    constexpr qint16 headerRefused = 3;
    // The order as stored is no longer the one shown: deleted, or its lines changed.
    constexpr qint16 deletedMeanwhile = 4;
    constexpr qint16 linesChangedMeanwhile = 5;
    QString settled;
    // A header write that ends in a database error (told by the data side) is a header
    // refused too, where an error after it ends the save without the refresh.
    bool writingHeader = false;
    const auto write = [&] {
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            writingHeader = false;
            purchrules::clsBusCPurh headers;
            purchrules::clsBusCPuri lineRules;
            purchstore::PurchaseBooking booking;
            bool wasTabulated = false;
            if (!adding) {
                core::clsCPurh standing;
                standing.PurNo = order.PurNo;
                if (headers.QueryByIDForUpdate(standing) != 1)
                    return deletedMeanwhile;
                settled = settledState(standing);
                if (!settled.isEmpty())
                    return settledMeanwhile;
                order.Tabler = standing.Tabler;
                order.TableTime = standing.TableTime;
                wasTabulated = !order.Tabler.isEmpty();
                // The rows are written over the stored lines only while those are the lines
                // the order was shown with: goods another workstation received on a line since,
                // or lines it saved since, are not written over.
                const QList<core::clsCPuri> storedNow =
                    shell::StoredLinesNow<core::clsCPuri>(u"T_CPuri"_s, u"F_PurNo"_s, order.PurNo);
                const auto same = [](const core::clsCPuri &now, const core::clsCPuri &shown) {
                    return now.ReqNo == shown.ReqNo && now.ProdNo == shown.ProdNo &&
                           now.ItemNo == shown.ItemNo && now.SendQty == shown.SendQty;
                };
                if (storedNow.size() != m_shownLines.size() ||
                    !std::all_of(m_shownLines.cbegin(), m_shownLines.cend(),
                                 [&](const core::clsCPuri &shown) {
                                     return shell::ShownLineStoredNow(storedNow, shown, same);
                                 }))
                    return linesChangedMeanwhile;
            }
            if (!wasTabulated) {
                order.Tabler = user;
                order.TableTime = shell::GetServerTime();
            }
            writingHeader = true;
            if (adding) {
                // A number another workstation stored meanwhile: nothing of this round stays,
                // and the order is saved again under today's next number.
                const qint16 added = headers.AddRecord(order);
                if (added == 2) {
                    writingHeader = false;
                    return frame::NumberTakenMeanwhile;
                }
                if (added != 1)
                    return headerRefused;
            } else if (headers.UpdateRecord(order) != 1) {
                return headerRefused;
            }
            writingHeader = false;
            using Occasion = purchstore::PurchaseBooking::Occasion;
            QList<core::clsCPuri> stored;
            if (!adding && lineRules.QueryByPurNo(stored, order) == 1)
                for (core::clsCPuri &line : stored) {
                    if (wasTabulated)
                        booking.giveBack(booked(line), Occasion::Resave);
                    if (lineRules.DeleteRecord(line) != 1)
                        return 0;
                }
            // An order this save tabulates (a new one, or a stored one nobody tabulated) books its
            // lines as its tabulation books them, so that its delete gives back what they took.
            for (core::clsCPuri &line : records) {
                line.PurNo = order.PurNo;
                if (lineRules.AddRecord(line) != 1)
                    return 0;
                booking.book(booked(line), wasTabulated ? Occasion::Resave : Occasion::Tabulation);
            }
            return 1;
        });
    };
    // A new order whose number another workstation stored during the save goes under today's
    // next number, which the buyer is told as by the look at today's highest.
    const qint16 saved =
        adding ? frame::saveRenumbering(
                     order.PurNo, [] { return shell::GetTodayNextNo(u"T_CPurh"_s, u"F_PurNo"_s); },
                     [this](double number) {
                         setFieldText(PurNoField, digits(number));
                         sayAsWindow(u"该采购单号已被占用，系统将自动修改，请留意！"_s);
                     },
                     write)
               : write();
    if (saved == settledMeanwhile)
        return say(u"该采购单已经%1，不允许修改！"_s.arg(settled));
    if (saved == deletedMeanwhile || saved == linesChangedMeanwhile)
        return refuseChangedMeanwhile(saved == deletedMeanwhile ? ChangedMeanwhile::Deleted
                                                                : ChangedMeanwhile::Lines);
    const bool refused = saved == headerRefused || (saved == 0 && writingHeader);
    if (saved != 1 && !refused)
        return;
    if (saved == 1) {
        if (adding)
            FillPurTree();
        selectDocumentNode(digits(order.PurNo));
    }
    // The tree's order is shown: the one saved, or where the tree cannot show it (dated before
    // the tree's months, or of a supplier outside the user's data rights) or its header was
    // refused, the node chosen; that order is tabulated as its tabulation button would, when
    // nobody has, and one gone meanwhile is told to be saved first. A tree without orders
    // chooses none, and there is nothing to tabulate.
    tree().setFocus();
    treeClick();
    if (isDocumentNode(tree().currentItem()) && m_tablerName->text().isEmpty())
        TablerClick();
}

// ---- delete and sign-off

void frmCPur::DeleteClick()
{
    std::optional<core::clsCPurh> shown = changeableOrder(u"删除"_s);
    if (!shown)
        return;
    core::clsCPurh &order = *shown;
    if (qe::ui::msgBox(u"您确定要删除本条记录吗？"_s, qe::ui::Buttons::YesNo,
                       qe::ui::Icon::Information, u"Quennick软件"_s) != qe::ui::Answer::Yes)
        return;
    // The order goes with its lines, and what its lines booked is given back, decided on the
    // header as it stands under the lock: one another workstation signed off or closed
    // meanwhile stays, and one it tabulated meanwhile gives its bookings back.
    constexpr qint16 settledMeanwhile = 2;
    QString settled;
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (purchrules::clsBusCPurh().QueryByIDForUpdate(order) != 1)
            return 0;
        settled = settledState(order);
        if (!settled.isEmpty())
            return settledMeanwhile;
        if (purchrules::clsBusCPurh().DeleteRecord(order) != 1)
            return 0;
        purchrules::clsBusCPuri lineRules;
        purchstore::PurchaseBooking booking;
        QList<core::clsCPuri> stored;
        if (lineRules.QueryByPurNo(stored, order) == 1)
            for (core::clsCPuri &line : stored) {
                if (lineRules.DeleteRecord(line) != 1)
                    return 0;
                if (!order.Tabler.isEmpty())
                    booking.giveBack(booked(line),
                                     purchstore::PurchaseBooking::Occasion::Deletion);
            }
        return 1;
    });
    if (deleted == settledMeanwhile)
        return say(u"该采购单已经%1，不允许删除！"_s.arg(settled));
    if (deleted != 1)
        return;
    if (QTreeWidgetItem *node = tree().currentItem(); isDocumentNode(node))
        tree().removeNode(node);
    tree().setFocus();
    treeClick();
}

void frmCPur::TablerClick()
{
    core::clsCPurh order;
    order.PurNo = frame::numericValue(fieldText(PurNoField));
    if (purchrules::clsBusCPurh().QueryByID(order) != 1)
        return say(u"请先保存！"_s);
    if (!order.Tabler.isEmpty())
        return say(u"已经制表！"_s);
    // The stamp and the bookings of the stored lines, whole or not at all, decided on the
    // header as it stands under the lock: an order another workstation tabulated meanwhile is
    // not tabulated (and its lines booked) again.
    constexpr qint16 tabulatedMeanwhile = 2;
    const qint16 done = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (purchrules::clsBusCPurh().QueryByIDForUpdate(order) != 1)
            return DeletedMeanwhile;
        if (!order.Tabler.isEmpty())
            return tabulatedMeanwhile;
        order.Tabler = shell::Session::current().userId;
        order.TableTime = shell::GetServerTime();
        if (purchrules::clsBusCPurh().UpdateRecord(order) != 1)
            return 0;
        QList<core::clsCPuri> stored;
        purchrules::clsBusCPuri().QueryByPurNo(stored, order);
        purchstore::PurchaseBooking booking;
        for (const core::clsCPuri &line : std::as_const(stored))
            booking.book(booked(line), purchstore::PurchaseBooking::Occasion::Tabulation);
        return 1;
    });
    if (done == tabulatedMeanwhile)
        return say(u"已经制表！"_s);
    if (refusedMeanwhile(done))
        return;
    if (done == 1)
        treeClick();
}

// The click's decision taken again on the header as it stands under the lock, so that a
// sign-off another workstation wrote meanwhile is neither overwritten nor undone: `stamp`
// stamps the header and answers true, or answers false after noting why it refuses. The
// refusal is shown once the lock is given up.
qint16 frmCPur::stampUnderLock(double number,
                               const std::function<bool(core::clsCPurh &, SignOffRefusal &)> &stamp)
{
    constexpr qint16 signOffRefused = 2;
    SignOffRefusal refusal;
    const qint16 done = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        core::clsCPurh standing;
        standing.PurNo = number;
        if (purchrules::clsBusCPurh().QueryByIDForUpdate(standing) != 1)
            return DeletedMeanwhile;
        if (!stamp(standing, refusal))
            return signOffRefused;
        return purchrules::clsBusCPurh().UpdateRecord(standing);
    });
    if (done == signOffRefused)
        qe::ui::msgBox(refusal.text, qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                       refusal.title);
    // The caller shows the order as it stands afterwards.
    if (done == DeletedMeanwhile)
        say(changedMeanwhileText(ChangedMeanwhile::Deleted));
    return done;
}

void frmCPur::CheckerClick()
{
    core::clsCPurh order;
    order.PurNo = frame::numericValue(fieldText(PurNoField));
    if (purchrules::clsBusCPurh().QueryByID(order) != 1)
        return say(u"请先保存！"_s);
    if (order.Tabler.isEmpty())
        return say(u"尚未制表！"_s);
    const QString user = shell::Session::current().userId;
    const SignOffRefusal checked{u"已经审核！"_s, u"审核"_s};
    const bool withdrawing = !order.Checker.isEmpty();
    if (withdrawing && (order.Checker != user || !order.Approve.isEmpty())) {
        qe::ui::msgBox(checked.text, qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                       checked.title);
        return;
    }
    if (withdrawing && qe::ui::msgBox(u"您确定要取消审核吗？"_s, qe::ui::Buttons::YesNo,
                                      qe::ui::Icon::Information,
                                      u"Quennick软件"_s) != qe::ui::Answer::Yes)
        return;
    stampUnderLock(order.PurNo, [&](core::clsCPurh &standing, SignOffRefusal &refusal) {
        // Checked meanwhile, or approved before the check could be withdrawn.
        if (standing.Checker != (withdrawing ? user : QString()) || !standing.Approve.isEmpty()) {
            refusal = checked;
            return false;
        }
        standing.Checker = withdrawing ? QString() : user;
        standing.CheckTime = withdrawing ? qe::OleDate() : shell::GetServerTime();
        return true;
    });
    treeClick();
}

void frmCPur::ApproveClick()
{
    core::clsCPurh order;
    order.PurNo = frame::numericValue(fieldText(PurNoField));
    if (purchrules::clsBusCPurh().QueryByID(order) != 1)
        return say(u"请先保存！"_s);
    if (order.Tabler.isEmpty())
        return say(u"尚未制表！"_s);
    const QString unchecked = u"尚未审核！"_s;
    const QString approved = u"已经核准,价格已经维护到历史价格，不能反审核！"_s;
    if (order.Checker.isEmpty())
        return say(unchecked);
    if (!order.Approve.isEmpty())
        return say(approved);
    if (qe::ui::msgBox(u"核准后的采购单不允许再修改或删除，您确定要核准吗？"_s,
                       qe::ui::Buttons::YesNo, qe::ui::Icon::Information,
                       u"Quennick软件"_s) != qe::ui::Answer::Yes)
        return;
    const qint16 done =
        stampUnderLock(order.PurNo, [&](core::clsCPurh &standing, SignOffRefusal &refusal) {
            if (standing.Checker.isEmpty() || !standing.Approve.isEmpty()) {
                refusal = {standing.Checker.isEmpty() ? unchecked : approved, u"Quennick软件"_s};
                return false;
            }
            standing.Approve = shell::Session::current().userId;
            standing.ApproveTime = shell::GetServerTime();
            return true;
        });
    if (done != 0)
        treeClick();
}

} // namespace purchapp
