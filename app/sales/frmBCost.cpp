#include "frmBCost.h"

#include "app/engineering/frmQueryEItem.h"

#include "app/production/frmMMakePlanQuery.h"
#include "rules/production/NoticeLineRules.h"
#include "rules/production/clsBusMMakePlanh.h"

#include "SalesLists.h"
#include "app/frame/HoverTip.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "frmQueryBCust.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/ServerClock.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/BillOfMaterials.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/purchasing/Quotations.h"
#include "rules/sales/CostEstimates.h"
#include "rules/sales/Customers.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace salesapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;
using toolbar::Command;

namespace {

// The part grid's columns.
enum Part { Item = 1, Name, Desc, Unit, Dosage, Waste, SourceCurrency, SourcePrice, CostPrice, Amount };
// The price sources, in the order the options are read.
enum Source { Newest, Lowest, Average, Highest, Stock, Batch };

const QString NumberField = u"txtEstNo"_s;
const QString ItemField = u"txtItemNo"_s;
const QString Root = u"所有产品编号"_s;
const QString Caption = u"销售-产品估价单"_s;
const QString PartsPage = u"材料成本"_s;
const QString WagesPage = u"工资成本"_s;
// The boxes the user types into while an estimate is edited (the product only while adding).
const QStringList Typed = {u"txtCustNo"_s,   u"txtRemark"_s,   u"cboCurrencyID"_s,
                           u"txtManageCost"_s, u"txtTaxPrice"_s, u"txtProFit"_s,
                           u"txtProFit2"_s,  u"txtProFit3"_s,  u"txtProFit4"_s,
                           u"txtProFit5"_s};

QString level(const QString &name, int i)
{
    return i == 1 ? name : name + QString::number(i);
}

// A number as the estimate's boxes write it: its general form, at most 15 significant
// digits, with an exponent where the rounded figure's decimal exponent is below -4 or at
// least 15 ("1E-05", "1.5E+17").
QString general(double value)
{
    return qe::generalNumberText(value);
}

// A figure of the cost and price chains: a product too large for a number stops the chain
// with the overflow message, so the box it would have written keeps its text.
QString chainFigure(double value)
{
    if (!std::isfinite(value))
        frame::refuseUnlessTaken(qe::DispatchError::Overflow);
    return general(value);
}

// Every box and cell of an estimate reads a number by one rule, frame::isNumeric's: the whole
// text, blanks around it aside, is one number without a thousands separator ("1,000" is none).

// A box's number: blanks alone or nothing count 0.
double valueOf(const QString &text)
{
    return text.trimmed().isEmpty() ? 0 : text.trimmed().toDouble();
}

// The number a text holds; a text that is no number stops the step with the conversion's
// message.
double wholeNumber(const QString &text)
{
    if (!frame::isNumeric(text))
        frame::refuseUnlessTaken(qe::DispatchError::TypeMismatch);
    return text.trimmed().toDouble();
}

// A box's number in the cost and price chains: blanks alone or nothing count 0; any other
// text that is no number stops the step with the conversion's message, so the box it would
// have written keeps its text.
double boxValue(const QString &text)
{
    return text.trimmed().isEmpty() ? 0 : wholeNumber(text);
}

// Empty (exactly) or a whole number text.
bool emptyOrNumeric(const QString &text)
{
    return text.isEmpty() || frame::isNumeric(text.trimmed());
}

frame::DocumentDeclaration costWindow()
{
    const auto field = [](const QString &name, const QString &label, int row, int col,
                          const QString &property = {}) {
        return frame::textField(name, label, row, col, property);
    };
    QList<frame::HeaderField> fields = {
        field(NumberField, u"估价单号"_s, 0, 0, u"EstNo"_s).fixed(),
        field(u"txtEstDate"_s, u"估价日期"_s, 0, 1, u"EstDate"_s).fixed().shortDateShown(),
        field(ItemField, u"产品编号"_s, 1, 0, u"ItemNo"_s),
        field(u"txtGoodType"_s, u"产品类型"_s, 1, 1).fixed(),
        field(u"txtItemName"_s, u"品名"_s, 2, 0).fixed(),
        field(u"txtItemdesc"_s, u"产品规格"_s, 2, 1).fixed(),
        field(u"txtCustNo"_s, u"客户代号"_s, 3, 0, u"CustNo"_s),
        // A currency the list lacks, blanks and all, shows none, which the save then refuses.
        frame::listField(u"cboCurrencyID"_s, u"币别"_s, 3, 1, u"CurrencyID"_s)
            .as(frame::HeaderField::Kind::Choice)
            .entriesExact()
            .whenUnlisted(frame::Unlisted::Cleared),
        field(u"txtRemark"_s, u"备注"_s, 4, 0, u"Remark"_s),
        // The costs, rates and prices stand in the header beside the estimate's own fields,
        // whichever page of lines is shown.
        field(u"txtPartCost"_s, u"材料成本"_s, 0, 2, u"PartCost"_s).fixed(),
        field(u"txtWageCost"_s, u"工资成本"_s, 0, 3, u"WageCost"_s).fixed(),
        field(u"txtManageCost"_s, u"费用分摊"_s, 0, 4, u"ManageCost"_s),
        field(u"txtTotCost"_s, u"总成本"_s, 1, 2, u"TotCost"_s).fixed(),
        field(u"txtTaxPrice"_s, u"利税率"_s, 1, 3, u"TaxPrice"_s).followedBy(u"（%）"_s)};
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString::number(i);
        fields << field(level(u"txtProFit"_s, i), u"适度利润"_s + n, 1 + i, 2, u"ProFit_"_s + n)
                      .followedBy(u"（%）"_s)
               << field(level(u"txtQuotPrice"_s, i), u"报价金额"_s + n, 1 + i, 3,
                        u"QuotPrice_"_s + n)
                      .fixed()
               << field(level(u"txtSalePrice"_s, i), u"售价调整"_s + n, 1 + i, 4,
                        u"SalePrice_"_s + n)
                      .fixed();
    }
    const auto number = [](const QString &property, const QString &header, double width) {
        return column(property, header, width);
    };
    return {
        .window = {.formName = u"frmBCost"_s,
                   .caption = Caption,
                   .logCode = u"Bap004"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .wheelToArrowKeys = true,
                   .headerEditRight = u"Cxj333"_s,
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
        .documentKind = u"产品估价单"_s,
        .linesPage = PartsPage,
        .treeName = u"treCost"_s,
        .gridName = u"vasPartCost"_s,
        .toolbarName = u"tlbCost"_s,
        .fields = fields,
        .columns = {column(u"ItemNo"_s, u"物料编号"_s, 13), column({}, u"品名"_s, 12).locked(),
                    column({}, u"规格"_s, 16).locked(), column({}, u"单位"_s, 5).locked(),
                    number(u"Dosage"_s, u"用量"_s, 7), number(u"Waste"_s, u"损耗"_s, 7),
                    column(u"CurrencyID"_s, u"原币别"_s, 6).locked(),
                    column(u"Price"_s, u"原单价"_s, 8).locked(),
                    number(u"CostPrice"_s, u"单价"_s, 8), column({}, u"金额"_s, 10).locked()},
        .lineButtons = {{u"cmdAdd"_s, u"添加物料"_s}},
        .commands = frame::documentCommands(frame::DocumentCommands::ShownDocument),
        .toolbarKind = frame::ToolbarKind::BandBar3,
        .enterMovesFields = false,
        .rightCode = u"Bap004"_s,
        .rereadsRights = true,
        .printPanel = {{u"Command1"_s, u"产品估价单"_s + QString(22, u' ') + u"x"_s, {}, {}},
                       {u"Command2"_s, u"产品估价单(依单号)"_s, u"FrmQueryBCost1"_s, {}},
                       {u"Command3"_s, u"产品估价单(依其它)"_s, u"FrmQueryBCost2"_s, {}}},
                       // No fixed margins: the layouts fill the window.
                       .margins = frame::DocumentMargins::none(),
    };
}

} // namespace

frmBCost::frmBCost(QWidget *parent)
    : DocumentWindow(costWindow(), parent), vasWageCost(new qe::widgets::Grid(this)),
      lblItemNoTip(new QLabel(this)), cmdRefreshPartCost(new QPushButton(u"刷新物料明细"_s)),
      cmdWageCost(new QPushButton(u"工资项目"_s)), cmdRefresh(new QPushButton(u"刷新项目"_s)),
      cmdByMo(new QPushButton(u"依生产单"_s))
{
    tree().setMinimumWidth(174);
    // The header's boxes hold an estimate number, a date or a price whole; the window is wide
    // enough for them rather than cutting what they show.
    for (QLineEdit *box : findChildren<QLineEdit *>())
        if (field(box->objectName()) == box)
            box->setMinimumWidth(box->fontMetrics().horizontalAdvance(u"20261220001"_s) + 12);
    lblItemNoTip->setObjectName(u"lblItemNoTip"_s);
    lblItemNoTip->setStyleSheet(u"color: red"_s);
    cmdRefreshPartCost->setObjectName(u"cmdRefreshPartCost"_s);
    cmdWageCost->setObjectName(u"cmdWageCost"_s);
    cmdRefresh->setObjectName(u"cmdRefresh"_s);
    cmdByMo->setObjectName(u"cmdByMo"_s);

    // The price sources, under both pages of lines: they stand whichever page is shown.
    auto *sources = new QGroupBox(u"取价选项(采购报价)"_s);
    sources->setObjectName(u"Frame2"_s);
    auto *options = new QHBoxLayout(sources);
    const std::pair<const char16_t *, const char16_t *> names[] = {
        {u"optNew", u"最新价"}, {u"optLow", u"最低价"},  {u"optAvg", u"平均价"},
        {u"optHigh", u"最高价"}, {u"OptStock", u"成本价"}, {u"OptPur", u"项目价"}};
    for (auto [name, text] : names) {
        auto *option = new QRadioButton(QString::fromUtf16(text));
        option->setObjectName(QString::fromUtf16(name));
        options->addWidget(option);
        m_options << option;
        handle(option, &QRadioButton::clicked, [this](bool) {
            if (grid().maxRows() < 1) {
                core::clsBCosth estimate;
                estimate.ItemNo = fieldText(ItemField).trimmed();
                estimate.EstNo = frame::numericValue(fieldText(NumberField));
                LoadPartCost(estimate);
            } else {
                FillCost();
            }
        });
    }
    lineButtonRow().insertWidget(0, cmdRefreshPartCost);
    lineButtonRow().insertWidget(lineButtonRow().count() - 1, cmdByMo);
    addBelowLines(sources);

    // The wage lines on a page of their own.
    auto *wages = new QWidget;
    auto *wageLayout = new QVBoxLayout(wages);
    vasWageCost->setObjectName(u"vasWageCost"_s);
    vasWageCost->setMaxCols(2);
    for (auto [col, header, width] : {std::tuple{1, u"项目"_s, 24.0}, {2, u"每PCS工资"_s, 12.0}}) {
        qe::widgets::GridColumn c;
        c.header = header;
        c.width = width;
        vasWageCost->setColumn(col, c);
    }
    vasWageCost->setMaxRows(0);
    wageLayout->addWidget(vasWageCost, 1);
    auto *wageButtons = new QHBoxLayout;
    wageButtons->addWidget(cmdWageCost);
    wageButtons->addWidget(cmdRefresh);
    wageButtons->addStretch(1);
    wageLayout->addLayout(wageButtons);
    addPage(wages, WagesPage);

    // The product's finder beside its box, the tip of an unknown product after it.
    auto *item = qobject_cast<QLineEdit *>(field(ItemField));
    QAction *itemFinder = item->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                          QLineEdit::TrailingPosition);
    itemFinder->setObjectName(u"cmdItemNo"_s);
    handle(itemFinder, &QAction::triggered, [this, item](bool) {
        if (windowMode() == WindowMode::Adding)
            frame::openPicker<engapp::frmQueryEItem>(
                *this, u"frmQueryEItem"_s,
                [item](engapp::frmQueryEItem &finder) { finder.setTextBox(*item); });
    });
    auto *customer = qobject_cast<QLineEdit *>(field(u"txtCustNo"_s));
    QAction *customerFinder = frmQueryBCust::addButton(*customer);
    customerFinder->setObjectName(u"cmdQueryProviderNo"_s);
    handle(customerFinder, &QAction::triggered, [this, customer](bool) {
        if (windowMode() != WindowMode::Viewing)
            frmQueryBCust::pickInto(*customer, *this);
    });
    auto *tipRow = new QHBoxLayout;
    tipRow->addWidget(lblItemNoTip);
    tipRow->addStretch(1);
    addBelowLines(tipRow);

    handle(item, &QLineEdit::textChanged, [this](const QString &) { itemNoChanged(); });
    enterChain();
    // The whole product name or specification while the pointer rests on its box.
    auto *txtTip = new QLineEdit(this);
    txtTip->setObjectName(u"txtTip"_s);
    auto *tip = new frame::HoverTip(*txtTip);
    for (const QString &name : {u"txtItemName"_s, u"txtItemdesc"_s})
        tip->watch(*qobject_cast<QLineEdit *>(field(name)), [this](const QLineEdit &box) {
            return box.mapTo(this, QPoint(3800 / shell::TwipsPerPixel,
                                          box.height() + 600 / shell::TwipsPerPixel));
        });
    // Enter on the last line of an editable grid leaves it: the part lines for the wage
    // lines' page, the wage lines for the currency.
    handle(&grid(), &qe::widgets::Grid::keyDown, [this](int key, Qt::KeyboardModifiers) {
        if (enteredOnLastRow(grid(), key))
            leavePartLines();
    });
    handle(vasWageCost, &qe::widgets::Grid::keyDown, [this](int key, Qt::KeyboardModifiers) {
        if (enteredOnLastRow(*vasWageCost, key))
            field(u"cboCurrencyID"_s)->setFocus();
    });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { partCellChanged(col, row); });
    handle(vasWageCost, &qe::widgets::Grid::changed, [this](int, int) { wageCellChanged(); });
    handle(cmdRefreshPartCost, &QPushButton::clicked, [this](bool) { rebuildPartLines(); });
    handle(cmdRefresh, &QPushButton::clicked, [this](bool) { refreshWageItems(); });
    handle(cmdByMo, &QPushButton::clicked, [this](bool) { takeNoticeParts(); });
    // The wage items of the types; the lines here follow them at the next "刷新项目". The
    // estimate stands aside while they are kept.
    handle(cmdWageCost, &QPushButton::clicked, [this](bool) {
        if (QWidget *items = openWindowFromHere(u"frmWageCost"_s))
            frame::hideCallerWhileOpen(*this, *items);
    });
    handle(vasWageCost, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*vasWageCost, col, row); });
    // The overhead share, the profit rates and the tax rate are numbers or nothing.
    const std::pair<QString, QString> checked[] = {
        {u"txtManageCost"_s, u"管理费用必须是数字"_s}, {u"txtProFit"_s, u"适度利润必须是数字"_s},
        {u"txtProFit2"_s, u"适度利润2必须是数字"_s},   {u"txtProFit3"_s, u"适度利润3必须是数字"_s},
        {u"txtProFit4"_s, u"适度利润4必须是数字"_s},   {u"txtProFit5"_s, u"适度利润5必须是数字"_s},
        {u"txtTaxPrice"_s, u"利税率必须是数字"_s}};
    // Each carries its change on as far as it reaches: the overhead share through the total to
    // every price, a profit rate to its own level's quote and sale price, the tax rate to the
    // five sale prices.
    for (const auto &[name, message] : checked)
        handle(qobject_cast<QLineEdit *>(field(name)), &QLineEdit::textEdited,
               [this, name, message](const QString &) {
                   numericBox(name, message);
                   runChainOf(name);
               });
}

// Enter takes the estimate's own order: product, customer, remark, then into the part lines;
// the currency, the first profit rate, the tax rate, the overhead share and the other profit
// rates. A box moved to has its text selected, the customer's after the product excepted.
void frmBCost::enterChain()
{
    const auto to = [this](const QString &name, bool select = true) {
        return [this, name, select] {
            QWidget *target = field(name);
            target->setFocus();
            if (auto *box = qobject_cast<QLineEdit *>(target); box && select)
                box->selectAll();
        };
    };
    auto *enter = qe::widgets::EnterMovesFocus::install({field(ItemField)});
    enter->watch(field(ItemField), to(u"txtCustNo"_s, false));
    enter->watch(field(u"txtCustNo"_s), to(u"txtRemark"_s));
    enter->watch(field(u"txtRemark"_s), [this] {
        if (grid().operationMode() != qe::widgets::Grid::OperationMode::Normal)
            return;
        showPage(PartsPage);
        grid().setActiveCell(1, CostPrice);
        grid().setFocus();
    });
    const QStringList rates = {u"cboCurrencyID"_s, u"txtProFit"_s,   u"txtTaxPrice"_s,
                               u"txtManageCost"_s, u"txtProFit2"_s, u"txtProFit3"_s,
                               u"txtProFit4"_s,    u"txtProFit5"_s};
    for (qsizetype i = 0; i + 1 < rates.size(); ++i)
        enter->watch(field(rates[i]), to(rates[i + 1]));
}

bool frmBCost::enteredOnLastRow(const qe::widgets::Grid &lines, int key) const
{
    return (key == Qt::Key_Return || key == Qt::Key_Enter) &&
           lines.operationMode() == qe::widgets::Grid::OperationMode::Normal &&
           lines.maxRows() > 0 && lines.activeRow() == lines.maxRows();
}

// From the part lines to the wage lines' page: the first line's wage, or the currency when the
// estimate has no wage lines.
void frmBCost::leavePartLines()
{
    showPage(WagesPage);
    if (vasWageCost->maxRows() > 0) {
        vasWageCost->setActiveCell(1, 2);
        vasWageCost->setFocus();
    } else {
        field(u"cboCurrencyID"_s)->setFocus();
    }
}

QString frmBCost::shownDocumentNumber() const
{
    return fieldText(NumberField);
}

void frmBCost::Form_Load()
{
    limitToTables(u"T_BCosth"_s, core::clsBCosth::staticType(), u"T_BCosti"_s,
                  core::clsBCosti::staticType());
    qobject_cast<QComboBox *>(field(u"cboCurrencyID"_s))->addItems(currencyCodes());
    shell::ClearForm(*this);
    FillEstimateTree();
    treeClick();
}

void frmBCost::FillEstimateTree()
{
    salesrules::clsBusBCosth estimates;
    const QString user = shell::Session::current().userId;
    QStringList products;
    if (estimates.QueryItemNo(products, user) != 1)
        products.clear();
    products.removeAll(QString());
    double newest = 0;
    loadGroupedTree(
        Root, products, [](const QString &product) { return product; },
        [&](const QString &product) {
            QList<double> numbers;
            QStringList texts;
            if (estimates.QueryEstNoByItemNo(numbers, product, user) == 1)
                for (double n : std::as_const(numbers)) {
                    if (n == 0)
                        continue;
                    // Added from the last, so the newest comes first.
                    texts.prepend(digits(n));
                    newest = std::max(newest, n);
                }
            return texts;
        });
    if (newest == 0 || !selectDocumentNode(digits(newest)))
        tree().selectNode(tree().node(1));
}

void frmBCost::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    const bool estimate = node && node->text(0) != Root && node->parent() &&
                          node->parent()->text(0) != Root;
    if (estimate) {
        core::clsBCosth found;
        found.EstNo = frame::numericValue(node->text(0));
        if (salesrules::clsBusBCosth().QueryByEstNo(found) == 1) {
            ShowCostHeader(found);
            LoadPartCost(found);
            ShowWageLines(found.EstNo);
        }
    } else {
        shell::ClearForm(*this);
        grid().setMaxRows(0);
        vasWageCost->setMaxRows(0);
    }
    setEditingState(WindowMode::Viewing);
    refreshCommands(estimate);
}

void frmBCost::ShowCostHeader(const core::clsBCosth &estimate)
{
    // Another product refills the wage lines from its type, as its handling does when the
    // product is typed; the stored lines shown after it replace them on screen, but a save
    // then replaces every stored wage line with the grid's.
    const bool otherProduct = fieldText(ItemField) != estimate.ItemNo;
    if (otherProduct)
        m_wageItemsRebuilt = true;
    const QSignalBlocker quiet(field(ItemField));
    setFieldText(ItemField, estimate.ItemNo);
    core::clsEItem item;
    item.ItemNo = estimate.ItemNo;
    const bool known = engrules::clsBusEItem().QueryByItemNo(item) == 1;
    // A product the item master lacks, put in place of another, empties the product's boxes
    // as its handling does, so no other product's name stands beside its number (and the
    // save refuses it for want of a name).
    if (otherProduct && !known)
        for (const QString &name : {u"txtItemName"_s, u"txtItemdesc"_s, u"txtGoodType"_s})
            setFieldText(name, {});
    if (known && item.SellItem != 1) {
        // A product that is no longer sold shows no estimate: its own boxes and the part lines
        // are emptied, every other box keeps what it showed.
        for (const QString &name :
             {u"txtItemName"_s, u"txtItemdesc"_s, NumberField, u"txtGoodType"_s})
            setFieldText(name, {});
        grid().setMaxRows(0);
    } else {
        // A product the item master lacks, shown again, keeps the boxes as they stand.
        if (known) {
            setFieldText(u"txtGoodType"_s, item.ChildType);
            setFieldText(u"txtItemName"_s, item.ItemName);
            setFieldText(u"txtItemdesc"_s, item.ItemDesc);
        }
        showFigures(estimate);
        setFieldText(NumberField, digits(estimate.EstNo));
    }
    // The tip says what the box's own handling, held while the estimate is written, would say
    // of the shown product.
    lblItemNoTip->setText(known ? QString() : u"无此产品编号"_s);
}

// A typed product: a known one starts a new estimate of it (its data, a proposed number, its
// bill of materials and its type's wage items); an unknown one says so.
void frmBCost::itemNoChanged()
{
    core::clsEItem item;
    item.ItemNo = fieldText(ItemField);
    const bool known = engrules::clsBusEItem().QueryByItemNo(item) == 1;
    // The tip follows every change of the box, a stored estimate's product and the box emptied
    // by a node click too; the estimate is filled from the product only while one is added.
    if (windowMode() != WindowMode::Adding) {
        lblItemNoTip->setText(known ? QString() : u"无此产品编号"_s);
        return;
    }
    if (known) {
        lblItemNoTip->clear();
        core::clsBCosth estimate;
        estimate.ItemNo = fieldText(ItemField);
        ShowCostHeader(estimate);
        proposeNumber();
        LoadPartCost(estimate);
        ShowWageLines(estimate.EstNo);
    } else {
        lblItemNoTip->setText(u"无此产品编号"_s);
        for (const QString &name : {u"txtItemName"_s, u"txtItemdesc"_s, NumberField,
                                    u"txtGoodType"_s})
            setFieldText(name, {});
        grid().setMaxRows(0);
    }
    refreshWageItems();
}

// Today's next estimate number: the day's highest plus one, or the day's first.
void frmBCost::proposeNumber()
{
    const QDate today = shell::GetServerDate().toDate();
    const qe::OleDate day = qe::OleDate::fromDate(today);
    salesrules::clsBusBCosth estimates;
    double number = 0;
    const qint16 any = estimates.QueryDate(day);
    if (any == 1) {
        double highest = 0;
        if (estimates.QueryMaxEstNo(day, highest) == 1)
            number = highest + 1;
    } else if (any == 0) {
        number = today.toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1;
    }
    setFieldText(NumberField, digits(number));
    setFieldText(u"txtEstDate"_s, frame::shortDateText(qe::OleDate::fromDate(today)));
}

// The order batch an estimate's remark names as "订单批号(<batch>)"; 0 when it names none.
static double remarkBatch(const QString &remark)
{
    const QString marker = u"订单批号("_s;
    const qsizetype from = remark.indexOf(marker);
    if (from < 0)
        return 0;
    const qsizetype to = remark.indexOf(u')', from + marker.size());
    // A batch that is no number, or one without its closing bracket, fails as its conversion
    // does.
    return wholeNumber(to < 0 ? QString() : remark.mid(from + marker.size(), to - from - marker.size()));
}

// The part lines: the estimate's stored lines, else its product's bill of materials (one
// level); each with its item's data and the source price the chosen option finds.
void frmBCost::LoadPartCost(const core::clsBCosth &estimate)
{
    // A failure stops the fill where it is, under the window's caption with the critical
    // icon; the rows written stay, and whoever asked for the fill goes on.
    trapped(
        [&] {
            const double batch = remarkBatch(fieldText(u"txtRemark"_s));
            qe::widgets::Grid &g = grid();
            g.setMaxRows(0);
            QList<core::clsBCosti> stored;
            QList<core::clsEBom> bom;
            if (salesrules::clsBusBCosti().QueryAll(
                    stored, frame::numericValue(fieldText(NumberField))) != 1) {
                stored.clear();
                core::clsEItem product;
                product.ItemNo = estimate.ItemNo;
                if (engrules::clsBusEBOM().QueryByGoodsNo(bom, product) != 1)
                    return;
            }
            const int count = int(stored.isEmpty() ? bom.size() : stored.size());
            g.setMaxRows(count);
            for (int row = 1; row <= count; ++row) {
                core::clsBCosti line;
                if (!stored.isEmpty()) {
                    line = stored[row - 1];
                } else {
                    line.EstNo = estimate.EstNo;
                    line.ItemNo = bom[row - 1].PartNo;
                    salesrules::clsBusBCosti().QueryByEstNo(line);
                    line.Dosage = bom[row - 1].Dosage;
                    line.Waste = bom[row - 1].Waste;
                }
                core::clsEItem item;
                item.ItemNo = stored.isEmpty() ? bom[row - 1].PartNo : line.ItemNo;
                if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
                    g.setText(row, Item, item.ItemNo);
                    g.setText(row, Name, item.ItemName);
                    g.setText(row, Desc, item.ItemDesc);
                    g.setText(row, Unit, item.Unit);
                }
                g.setText(row, Dosage, general(line.Dosage));
                g.setText(row, Waste, general(line.Waste));
                if (!sourcePrice(row, item.ItemNo, batch)) {
                    g.setText(row, SourceCurrency, line.CurrencyID);
                    g.setText(row, SourcePrice, general(line.Price));
                }
                g.setText(row, CostPrice, general(line.CostPrice));
                g.setText(row, Amount, general((line.Waste + line.Dosage) * line.CostPrice));
            }
        },
        captionedStop());
}

// The source currency and price of a part line by the first chosen option; false when the
// option's quotation query found nothing (the stock and batch sources answer true, found or
// not, and leave the row where they find nothing).
bool frmBCost::sourcePrice(int row, const QString &itemNo, double batch)
{
    int chosen = -1;
    for (int i = 0; i < m_options.size() && chosen < 0; ++i)
        if (m_options[i]->isChecked())
            chosen = i;
    if (chosen < 0 || (chosen == Batch && batch <= 0))
        return false;
    qe::widgets::Grid &g = grid();
    if (chosen <= Highest) {
        core::clsCPricei quoted;
        quoted.ItemNo = itemNo;
        purchrules::clsBusCPricei prices;
        const qint16 found = chosen == Newest ? prices.QueryNewPrice(quoted)
                             : chosen == Lowest ? prices.QueryLowPrice(quoted)
                             : chosen == Average ? prices.QueryAvgPrice(quoted)
                                                 : prices.QueryHighPrice(quoted);
        if (found != 1)
            return false;
        g.setText(row, SourceCurrency, quoted.CurrencyID);
        g.setText(row, SourcePrice, general(quoted.Price));
        return true;
    }
    const qe::db::Statement statement =
        chosen == Stock
            ? qe::db::Statement{u"select s.F_CurrencyID, s.F_StockPrice from T_EItem e left join "
                                "T_WStockQtyi s on s.F_ItemNo = e.F_ItemNo where e.F_ItemNo = ? "
                                "and (ifnull(e.F_PlaceID, '') = '' or s.F_PlaceID = e.F_PlaceID) order by "
                                "s.F_StockPrice desc limit 1"_s,
                                {itemNo}}
            : qe::db::Statement{u"select F_CurrencyID, F_Price * (1 - F_DisPerRow / 100) p from "
                                "T_CPuri where F_ProdNo = ? and F_ItemNo = ? order by p desc "
                                "limit 1"_s,
                                {qe::db::exactNumber(batch), itemNo}};
    qe::db::Cursor found = qe::db::Connection::ofThread().exec(statement);
    if (found.next()) {
        g.setText(row, SourceCurrency, found.value(0).toString());
        g.setText(row, SourcePrice, general(found.value(1).toDouble()));
    }
    return true;
}

void frmBCost::FillCost()
{
    // A failure stops the refresh as a failed fill stops.
    trapped(
        [this] {
            const double batch = remarkBatch(fieldText(u"txtRemark"_s));
            for (int row = 1; row <= grid().maxRows(); ++row)
                sourcePrice(row, grid().text(row, Item).trimmed(), batch);
        },
        captionedStop());
}

void frmBCost::rebuildPartLines()
{
    m_oldPartItemNos.clear();
    for (int row = 1; row <= grid().maxRows(); ++row)
        m_oldPartItemNos << grid().text(row, Item).trimmed();
    // The lines go before the fill, so a fill that cannot read the remark's batch leaves none.
    grid().setMaxRows(0);
    core::clsBCosth estimate;
    estimate.ItemNo = fieldText(ItemField).trimmed();
    LoadPartCost(estimate);
    if (grid().maxRows() > 0) {
        grid().setActiveCell(1, CostPrice);
        grid().setFocus();
    }
    m_partLinesRebuilt = true;
}

// The parts of one of the customer's manufacturing notices, chosen in the notice finder.
void frmBCost::takeNoticeParts()
{
    // A box of blanks alone names no customer; any other text goes to the finder as typed.
    const QString custNo = fieldText(u"txtCustNo"_s);
    if (custNo.trimmed().isEmpty())
        return say(u"你没有输入客户编码，请输入"_s);
    auto chosen = std::make_shared<QString>();
    frame::openPicker<prodapp::frmMMakePlanQuery>(
        *this, u"frmMMakePlanQuery"_s,
        [&](prodapp::frmMMakePlanQuery &finder) {
            finder.limitToCustomer(custNo);
            finder.setTarget(frame::TagTarget{chosen.get()});
        },
        [this, chosen, custNo] {
            if (!chosen->isEmpty())
                takeNotice(frame::numericValue(*chosen), custNo);
        });
}

// A notice's product starts the estimate, its batch goes into the remark (whose purchase lines
// the batch price reads), and its material lines, where it has any, become the part lines.
void frmBCost::takeNotice(double woNo, const QString &custNo)
{
    core::clsMMakePlanh notice;
    notice.WoNo = woNo;
    if (prodrules::clsBusMMakePlanh().QueryByID(notice) != 1)
        return;
    setFieldText(ItemField, notice.ItemNo);
    setFieldText(u"txtRemark"_s, u"订单批号("_s + digits(notice.ProdNo) + u")"_s);
    // The product's change emptied the customer the notices were found for: it comes back.
    setFieldText(u"txtCustNo"_s, custNo);
    QList<core::clsMMakePlani> materials;
    prodrules::clsBusMMakePlani().QueryByWoNo(materials, woNo);
    if (!materials.isEmpty()) {
        qe::widgets::Grid &g = grid();
        g.setMaxRows(0);
        g.setMaxRows(int(materials.size()));
        engrules::clsBusEItem items;
        for (int row = 1; row <= materials.size(); ++row) {
            const core::clsMMakePlani &m = materials[row - 1];
            g.setText(row, Item, m.ItemNo);
            core::clsEItem item;
            item.ItemNo = m.ItemNo;
            if (items.QueryByItemNo(item) == 1) {
                g.setText(row, Name, item.ItemName);
                g.setText(row, Desc, item.ItemDesc);
                g.setText(row, Unit, item.Unit);
            }
            g.setText(row, Dosage, general(m.Dosage));
            g.setText(row, Waste, general(m.Waste));
        }
    }
    FillCost();
    sumPartCost();
}

// The wage lines: the type's wage items for a new estimate, else the stored lines.
void frmBCost::ShowWageLines(double estNo)
{
    vasWageCost->setMaxRows(0);
    QList<std::pair<QString, double>> rows;
    if (windowMode() == WindowMode::Adding) {
        QList<core::clsBWageSort> items;
        if (salesrules::clsBusBWageSort().QueryByGoodType(items, fieldText(u"txtGoodType"_s)) == 1)
            for (const core::clsBWageSort &w : std::as_const(items))
                rows.append({w.WageItem, w.Wage});
    } else {
        QList<core::clsBCosts> stored;
        if (salesrules::clsBusBCosts().QueryByEstNo(stored, estNo) == 1)
            for (const core::clsBCosts &w : std::as_const(stored))
                rows.append({w.WageItem, w.Wage});
    }
    vasWageCost->setMaxRows(int(rows.size()));
    for (int row = 1; row <= rows.size(); ++row) {
        vasWageCost->setText(row, 1, rows[row - 1].first);
        vasWageCost->setText(row, 2, general(rows[row - 1].second));
    }
}

// The wage items of the product's type become the wage lines; their sum, to the cent, the
// wage cost.
void frmBCost::refreshWageItems()
{
    vasWageCost->setMaxRows(0);
    QList<core::clsBWageSort> items;
    double sum = 0;
    if (salesrules::clsBusBWageSort().QueryByGoodType(items, fieldText(u"txtGoodType"_s)) == 1) {
        vasWageCost->setMaxRows(int(items.size()));
        for (int row = 1; row <= items.size(); ++row) {
            vasWageCost->setText(row, 1, items[row - 1].WageItem);
            vasWageCost->setText(row, 2, general(items[row - 1].Wage));
            sum += items[row - 1].Wage;
        }
    }
    m_wageItemsRebuilt = true;
    setFieldText(u"txtWageCost"_s, general(std::nearbyint(sum * 100) / 100));
    // The new cost runs through the totals and prices as a write of the box does, its own
    // failure told in the program's box.
    trapped([this] { ComputeTotalCost(); });
}

void frmBCost::wageCellChanged()
{
    double sum = 0;
    for (int row = 1; row <= vasWageCost->maxRows(); ++row) {
        const QString wage = vasWageCost->text(row, 2);
        if (frame::isNumeric(wage))
            sum += wage.trimmed().toDouble();
        else
            say(u"必须输入数字"_s);
    }
    if (writeFigure(u"txtWageCost"_s, sum))
        trapped([this] { ComputeTotalCost(); });
}

void frmBCost::addLine()
{
    qe::widgets::Grid &g = grid();
    if (g.maxRows() > 0 && g.text(g.maxRows(), Item).isEmpty())
        return say(u"物料编码不能为空"_s);
    g.setMaxRows(g.maxRows() + 1);
    // The item and dosage cells of a row added by hand are plain edit cells on the window's
    // background, whatever the layout gives the column.
    for (int col : {Item, Dosage}) {
        g.setCellFormat(g.maxRows(), col, {});
        g.setBackColor(g.maxRows(), col, g.palette().color(QPalette::Base));
    }
}

void frmBCost::partCellChanged(int col, int row)
{
    qe::widgets::Grid &g = grid();
    if (col == Item) {
        const QString typed = g.text(row, Item).trimmed();
        for (int other = 1; other <= g.maxRows(); ++other)
            if (other != row && g.text(other, Item) == typed) {
                say(u"料号重复，请重新输入"_s);
                g.setText(row, Item, {});
                g.setFocus();
                return;
            }
        if (typed.compare(fieldText(ItemField).trimmed(), Qt::CaseInsensitive) == 0) {
            say(u"物料编号不能跟产品料号一致，请修改"_s);
            g.setText(row, Item, {});
            return;
        }
        core::clsEItem item;
        item.ItemNo = typed;
        if (engrules::clsBusEItem().QueryByItemNo(item) != 1 || item.AsseItem == 1) {
            for (int c = Item; c <= Waste; ++c)
                g.setText(row, c, {});
        } else {
            g.setText(row, Name, item.ItemName);
            g.setText(row, Desc, item.ItemDesc);
            g.setText(row, Unit, item.Unit);
            g.setText(row, Dosage, u"1"_s);
            g.setText(row, Waste, general(item.Waste));
        }
        FillCost();
    }
    if (col == CostPrice) {
        // An empty waste adds nothing unsaid; blanks alone are a text, and no number.
        const auto numberIn = [&](int c, const QString &message, bool emptyCounts) {
            const QString text = g.text(row, c);
            if (frame::isNumeric(text))
                return text.trimmed().toDouble();
            if (!(emptyCounts && text.isEmpty()))
                say(message);
            return 0.0;
        };
        const double price = numberIn(CostPrice, u"单价必须输入数字"_s, false);
        const double dosage = numberIn(Dosage, u"用量必须输入数字"_s, false);
        const double waste = numberIn(Waste, u"损耗必须输入数字"_s, true);
        g.setText(row, Amount, general((dosage + waste) * price));
    }
    sumPartCost();
}

void frmBCost::sumPartCost()
{
    double sum = 0;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const auto value = [&](int c) {
            const QString text = grid().text(row, c).trimmed();
            return frame::isNumeric(text) ? text.toDouble() : 0.0;
        };
        sum += (value(Dosage) + value(Waste)) * value(CostPrice);
    }
    if (writeFigure(u"txtPartCost"_s, sum))
        trapped([this] { ComputeTotalCost(); });
}

// A figure into a cost or price box; true when it changed the box's text. As a box's own
// change, only a new text carries on to the boxes that follow it.
bool frmBCost::writeFigure(const QString &name, double value)
{
    const QString text = chainFigure(value);
    if (fieldText(name) == text)
        return false;
    setFieldText(name, text);
    return true;
}

// A box of the overhead share, a profit rate or the tax rate holding no number says so and is
// emptied, so it counts 0.
bool frmBCost::numericBox(const QString &name, const QString &message)
{
    if (emptyOrNumeric(fieldText(name)))
        return true;
    say(message);
    setFieldText(name, {});
    return false;
}

// The total cost of its parts, then every quote price from it and its level's profit rate,
// then every sale price from its quote price and the tax rate.
void frmBCost::ComputeTotalCost()
{
    const auto value = [this](const QString &name) { return boxValue(fieldText(name)); };
    if (writeFigure(u"txtTotCost"_s, value(u"txtPartCost"_s) + value(u"txtWageCost"_s) +
                                         value(u"txtManageCost"_s)))
        computeQuotePrices();
}

void frmBCost::runChainOf(const QString &name)
{
    const int i = name.back().isDigit() ? name.back().digitValue() : 1;
    if (name == u"txtPartCost"_s || name == u"txtWageCost"_s || name == u"txtManageCost"_s)
        ComputeTotalCost();
    else if (name == u"txtTotCost"_s)
        computeQuotePrices();
    else if (name == u"txtTaxPrice"_s)
        computeSalePrices();
    else if (name.startsWith(u"txtProFit"_s))
        computeQuoteLevel(i);
    else if (name.startsWith(u"txtQuotPrice"_s))
        computeSaleLevel(i);
}

void frmBCost::showFigures(const core::clsBCosth &estimate)
{
    QStringList order{u"txtPartCost"_s,   u"txtTotCost"_s,    u"txtWageCost"_s,
                      u"txtProFit"_s,     u"txtTaxPrice"_s,   u"txtManageCost"_s,
                      u"txtQuotPrice"_s,  u"txtSalePrice"_s};
    for (const QString &name : {u"txtQuotPrice"_s, u"txtProFit"_s, u"txtSalePrice"_s})
        for (int i = 2; i <= 5; ++i)
            order << level(name, i);
    // The record's texts are taken as the binding writes them; the boxes then go back to what
    // they showed and take those texts one after another.
    QStringList before;
    for (const QString &name : std::as_const(order))
        before << fieldText(name);
    header().show(estimate);
    QStringList shown;
    for (int n = 0; n < order.size(); ++n) {
        shown << fieldText(order[n]);
        setFieldText(order[n], before[n]);
    }
    for (int n = 0; n < order.size(); ++n) {
        if (fieldText(order[n]) == shown[n])
            continue;
        setFieldText(order[n], shown[n]);
        trapped([&] { runChainOf(order[n]); });
    }
}

void frmBCost::computeQuotePrices()
{
    for (int i = 1; i <= 5; ++i)
        computeQuoteLevel(i);
}

// A level's quote price from the total and its profit rate, then its sale price.
void frmBCost::computeQuoteLevel(int i)
{
    const double total = boxValue(fieldText(u"txtTotCost"_s));
    if (writeFigure(level(u"txtQuotPrice"_s, i),
                    (boxValue(fieldText(level(u"txtProFit"_s, i))) / 100 + 1) * total))
        computeSaleLevel(i);
}

void frmBCost::computeSalePrices()
{
    for (int i = 1; i <= 5; ++i)
        computeSaleLevel(i);
}

void frmBCost::computeSaleLevel(int i)
{
    const double tax = boxValue(fieldText(u"txtTaxPrice"_s));
    setFieldText(level(u"txtSalePrice"_s, i),
                 chainFigure((tax / 100 + 1) * boxValue(fieldText(level(u"txtQuotPrice"_s, i)))));
}

void frmBCost::setEditingState(WindowMode mode)
{
    setMode(mode, mode == WindowMode::Viewing ? tree().currentItem() &&
                                                    isDocumentNode(tree().currentItem())
                                              : true);
    const bool editing = mode != WindowMode::Viewing;
    qobject_cast<QLineEdit *>(field(ItemField))->setReadOnly(mode != WindowMode::Adding);
    vasWageCost->setOperationMode(editing ? qe::widgets::Grid::OperationMode::Normal
                                          : qe::widgets::Grid::OperationMode::ExtendedSelection);
    for (QRadioButton *option : std::as_const(m_options))
        option->setEnabled(editing);
    for (QPushButton *b : {cmdRefreshPartCost, cmdWageCost, cmdRefresh})
        b->setEnabled(mode == WindowMode::Modifying);
    cmdByMo->setEnabled(mode == WindowMode::Adding);
    if (QAction *finder = itemFinder())
        finder->setEnabled(mode == WindowMode::Adding);
    // The customer finder serves while an estimate is entered.
    if (auto *finder = field(u"txtCustNo"_s)->findChild<QAction *>(u"cmdQueryProviderNo"_s))
        finder->setEnabled(editing);
}

QAction *frmBCost::itemFinder() const
{
    return field(ItemField)->findChild<QAction *>(u"cmdItemNo"_s);
}

void frmBCost::AddClick()
{
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    vasWageCost->setMaxRows(0);
    setEditingState(WindowMode::Adding);
    m_options.first()->setChecked(true);
    // The tip follows the product box alone: emptying a number there says there is no such
    // product, an already empty box leaves the tip as it was.
    field(ItemField)->setFocus();
    // The new estimate is no longer the tree's choice: its node stands out no more.
    tree().unmarkNodes();
}

void frmBCost::UpdateClick()
{
    setEditingState(WindowMode::Modifying);
    // The customer first, its number selected for typing over.
    auto *customer = qobject_cast<QLineEdit *>(field(u"txtCustNo"_s));
    customer->setFocus();
    customer->selectAll();
}

void frmBCost::NullClick()
{
    m_partLinesRebuilt = false;
    m_wageItemsRebuilt = false;
    setEditingState(WindowMode::Viewing);
    tree().setFocus();
    treeClick();
}

bool frmBCost::CollectPartLines(QList<core::clsBCosti> &lines)
{
    double sum = 0;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        if (fieldText(NumberField).trimmed().isEmpty()) {
            say(u"没有估价单号，请选择产品编号产生估价单号"_s);
            return false;
        }
        core::clsBCosti line;
        line.EstNo = frame::numericValue(fieldText(NumberField));
        if (grid().text(row, Item).trimmed().isEmpty()) {
            say(u"料号不能为空，请输入"_s);
            return false;
        }
        line.ItemNo = grid().text(row, Item);
        // A dosage, waste or source price that is no number does not convert: the line is
        // refused, never stored as 0.
        for (const int col : {Dosage, Waste, SourcePrice})
            if (!emptyOrNumeric(grid().text(row, col).trimmed())) {
                say(u"类型不匹配"_s);
                return false;
            }
        line.Dosage = valueOf(grid().text(row, Dosage));
        line.Waste = valueOf(grid().text(row, Waste));
        line.CurrencyID = grid().text(row, SourceCurrency).trimmed();
        line.Price = valueOf(grid().text(row, SourcePrice));
        if (!emptyOrNumeric(grid().text(row, CostPrice))) {
            say(u"单价必须是数字"_s);
            return false;
        }
        line.CostPrice = valueOf(grid().text(row, CostPrice));
        sum += (line.Waste + line.Dosage) * line.CostPrice;
        lines.append(line);
    }
    if (writeFigure(u"txtPartCost"_s, sum))
        trapped([this] { ComputeTotalCost(); });
    return true;
}

bool frmBCost::CollectWageLines(QList<core::clsBCosts> &lines)
{
    double sum = 0;
    for (int row = 1; row <= vasWageCost->maxRows(); ++row) {
        // An estimate number that is no number does not convert: the wage lines are refused.
        if (!frame::isNumeric(fieldText(NumberField))) {
            say(u"类型不匹配"_s);
            return false;
        }
        core::clsBCosts line;
        line.EstNo = frame::numericValue(fieldText(NumberField));
        line.WageItem = vasWageCost->text(row, 1);
        // Only an exactly empty cell counts 0.
        const QString wage = vasWageCost->text(row, 2);
        if (!emptyOrNumeric(wage)) {
            say(u"工资费用必须是数字"_s);
            return false;
        }
        line.Wage = valueOf(wage);
        sum += line.Wage;
        lines.append(line);
    }
    if (writeFigure(u"txtWageCost"_s, sum))
        trapped([this] { ComputeTotalCost(); });
    return true;
}

bool frmBCost::CollectCostHeader(core::clsBCosth &h)
{
    const auto refuse = [this](const QString &message, const QString &focus = {},
                               const QString &title = qe::ui::appTitle()) {
        qe::ui::msgBox(message, qe::ui::Buttons::Ok, qe::ui::Icon::Information, title);
        if (!focus.isEmpty())
            field(focus)->setFocus();
        return false;
    };
    if (fieldText(NumberField).isEmpty())
        return refuse(u"产品估价单号不能为空，请通过输入产品编号产生估价单号！"_s, ItemField);
    h.EstNo = fieldText(NumberField).trimmed().toDouble();
    if (windowMode() == WindowMode::Adding) {
        // Another workstation may have taken the number: today's highest plus one, always.
        double highest = 0;
        if (salesrules::clsBusBCosth().QueryMaxEstNo(qe::db::GetServerDate(), highest) == 1 &&
            highest + 1 != h.EstNo) {
            h.EstNo = highest + 1;
            setFieldText(NumberField, digits(h.EstNo));
            qe::ui::msgBox(u"该产品估价单号已经被占用，本估价单号将自动修改，请留意！"_s,
                           qe::ui::Buttons::Ok, qe::ui::Icon::Information, Caption);
        }
    }
    if (const std::optional<qe::OleDate> date = frame::shownDateOf(fieldText(u"txtEstDate"_s)))
        h.EstDate = *date;
    h.ItemNo = fieldText(ItemField).trimmed();
    if (fieldText(u"txtItemName"_s).trimmed().isEmpty())
        return refuse(u"物料编号不能为空或者错误，请检查"_s, ItemField);
    if (fieldText(u"txtCustNo"_s).size() >= 20)
        return refuse(u"客户代号最场不能超过19个字符"_s, u"txtCustNo"_s);
    h.CustNo = fieldText(u"txtCustNo"_s).trimmed();
    core::clsBCustom customer;
    customer.CustNo = h.CustNo;
    if (salesrules::clsBusBCustom().queryBCuctom(customer) != 1) {
        setFieldText(u"txtCustNo"_s, {});
        return refuse(u"客户代号不存在，请重新输入！"_s, u"txtCustNo"_s, Caption);
    }
    if (fieldText(u"txtRemark"_s).size() >= 100)
        return refuse(u"备注最长不能超过99个字符"_s, u"txtRemark"_s);
    h.Remark = fieldText(u"txtRemark"_s).trimmed();
    h.Tabler = shell::Session::current().userId;
    h.TableTime = shell::GetServerTime();
    const QString currency = fieldText(u"cboCurrencyID"_s);
    if (currency.isEmpty())
        return refuse(u"币别不允许为空！"_s, u"cboCurrencyID"_s);
    if (currency.size() >= 50)
        return refuse(u"币别最长不能超过49个字符"_s, u"cboCurrencyID"_s);
    h.CurrencyID = currency.trimmed();
    h.PartCost = valueOf(fieldText(u"txtPartCost"_s));
    h.WageCost = valueOf(fieldText(u"txtWageCost"_s));
    if (!emptyOrNumeric(fieldText(u"txtManageCost"_s)))
        return refuse(u"管理费用必须是数字"_s, u"txtManageCost"_s);
    h.ManageCost = valueOf(fieldText(u"txtManageCost"_s));
    if (frame::numericValue(fieldText(u"txtTotCost"_s)) <= 0)
        return refuse(u"总金额不能小于等于零"_s);
    h.TotCost = valueOf(fieldText(u"txtTotCost"_s));
    double *quote[] = {&h.QuotPrice_1, &h.QuotPrice_2, &h.QuotPrice_3, &h.QuotPrice_4,
                       &h.QuotPrice_5};
    double *profit[] = {&h.ProFit_1, &h.ProFit_2, &h.ProFit_3, &h.ProFit_4, &h.ProFit_5};
    double *sale[] = {&h.SalePrice_1, &h.SalePrice_2, &h.SalePrice_3, &h.SalePrice_4,
                      &h.SalePrice_5};
    for (int i = 1; i <= 5; ++i)
        *quote[i - 1] = valueOf(fieldText(level(u"txtQuotPrice"_s, i)));
    for (int i = 1; i <= 5; ++i) {
        const QString box = level(u"txtProFit"_s, i);
        if (!emptyOrNumeric(fieldText(box)))
            return refuse(i == 1 ? u"适度利润必须是数字"_s
                                 : u"适度利润%1必须是数字"_s.arg(i),
                          box);
        *profit[i - 1] = valueOf(fieldText(box));
    }
    if (!emptyOrNumeric(fieldText(u"txtTaxPrice"_s)))
        return refuse(u"利税率必须是数字"_s, u"txtTaxPrice"_s);
    h.TaxPrice = valueOf(fieldText(u"txtTaxPrice"_s));
    for (int i = 1; i <= 5; ++i)
        *sale[i - 1] = valueOf(fieldText(level(u"txtSalePrice"_s, i)));
    return true;
}

void frmBCost::SaveClick()
{
    // Before any check, and so also after a refused one: the estimates can be chosen again,
    // and no part line, notice or product is taken meanwhile.
    tree().setEnabled(true);
    lineButton(u"cmdAdd"_s)->setEnabled(false);
    cmdByMo->setEnabled(false);
    itemFinder()->setEnabled(false);
    QList<core::clsBCosti> parts;
    QList<core::clsBCosts> wages;
    core::clsBCosth header;
    const bool partsRead = CollectPartLines(parts);
    const bool wagesRead = CollectWageLines(wages);
    if (!CollectCostHeader(header) || !partsRead || !wagesRead)
        return;
    const bool adding = windowMode() == WindowMode::Adding;
    // The header and every line, whole or not at all, under the header's number.
    const auto write = [&] {
        for (core::clsBCosti &p : parts)
            p.EstNo = header.EstNo;
        for (core::clsBCosts &w : wages)
            w.EstNo = header.EstNo;
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            return writeEstimate(header, parts, wages, adding);
        });
    };
    // A new estimate whose number another workstation stored since the re-take is saved again
    // under the day's next number (the day's first when none is numbered today), and the clerk
    // is told as by the re-take.
    const auto nextNumber = [] { return shell::GetTodayNextNo(u"t_bcosth"_s, u"F_EstNo"_s); };
    const auto renumbered = [this](double number) {
        setFieldText(NumberField, digits(number));
        qe::ui::msgBox(u"该产品估价单号已经被占用，本估价单号将自动修改，请留意！"_s,
                       qe::ui::Buttons::Ok, qe::ui::Icon::Information, Caption);
    };
    const qint16 saved =
        adding ? frame::saveRenumbering(header.EstNo, nextNumber, renumbered, write) : write();
    // Only a rewrite clears the rebuilt lines' marks: after an add they stay, so the next
    // modify still replaces the lines the new estimate's product filled.
    if (saved == DeletedMeanwhile)
        say(changedMeanwhileText(ChangedMeanwhile::Deleted));
    if (saved == 1 && adding)
        FillEstimateTree();
    else if (saved == 1) {
        m_partLinesRebuilt = false;
        m_wageItemsRebuilt = false;
    }
    setEditingState(WindowMode::Viewing);
    tree().setFocus();
    treeClick();
}

qint16 frmBCost::writeEstimate(core::clsBCosth &header, QList<core::clsBCosti> &parts,
                               QList<core::clsBCosts> &wages, bool adding)
{
    salesrules::clsBusBCosti partRules;
    salesrules::clsBusBCosts wageRules;
    if (adding) {
        const qint16 added = salesrules::clsBusBCosth().AddRecord(header);
        if (added == 2)
            return frame::NumberTakenMeanwhile;
        if (added != 1)
            return added;
        // A second row of the same part or wage item is not stored; the estimate is, with
        // the first of them.
        for (core::clsBCosti &p : parts)
            if (const qint16 r = partRules.AddRecord(p); r != 1 && r != 2)
                return 0;
        for (core::clsBCosts &w : wages)
            if (const qint16 r = wageRules.AddRecord(w); r != 1 && r != 2)
                return 0;
        return 1;
    }
    // An estimate no longer stored gets none of its lines back.
    if (const qint16 updated = salesrules::clsBusBCosth().UpdateRecord(header); updated != 1)
        return updated == 2 ? DeletedMeanwhile : qint16(0);
    if (m_partLinesRebuilt)
        for (const QString &old : std::as_const(m_oldPartItemNos)) {
            if (std::any_of(parts.cbegin(), parts.cend(),
                            [&](const core::clsBCosti &p) { return p.ItemNo.trimmed() == old; }))
                continue;
            core::clsBCosti gone;
            gone.EstNo = header.EstNo;
            gone.ItemNo = old;
            partRules.DeleteRecord(gone);
        }
    for (core::clsBCosti &p : parts) {
        core::clsBCosti probe = p;
        const qint16 written =
            partRules.QueryByEstNo(probe) == 1 ? partRules.UpdateRecord(p) : partRules.AddRecord(p);
        if (written != 1)
            return 0;
    }
    if (m_wageItemsRebuilt) {
        QList<core::clsBCosts> stored;
        if (wageRules.QueryByEstNo(stored, header.EstNo) == 1)
            for (core::clsBCosts &w : stored)
                wageRules.DeleteRecord(w);
    }
    for (core::clsBCosts &w : wages) {
        core::clsBCosts probe = w;
        const qint16 written = wageRules.QueryByEstNoWage(probe) == 1 ? wageRules.UpdateRecord(w)
                                                                      : wageRules.AddRecord(w);
        if (written != 1)
            return 0;
    }
    return 1;
}

void frmBCost::DeleteClick()
{
    if (qe::ui::msgBox(u"您确实需要删除您所选的记录吗？"_s, qe::ui::Buttons::YesNo,
                       qe::ui::Icon::Question, Caption) != qe::ui::Answer::Yes)
        return;
    // A number that is no number (an estimate of a product no longer sold shows none) stops
    // the delete with the conversion's message before anything is deleted.
    const QString number = fieldText(NumberField).trimmed();
    if (number.isEmpty())
        frame::refuseUnlessTaken(qe::DispatchError::TypeMismatch);
    core::clsBCosth estimate;
    estimate.EstNo = wholeNumber(number);
    // The header with its part and wage lines, whole or not at all. The header's delete holds
    // it, as a save takes it before its lines; the lines are then those stored now, read
    // locked, so lines a save of another workstation is storing go with them.
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        const qint16 gone = salesrules::clsBusBCosth().DeleteRecord(estimate);
        if (gone != 1)
            return gone;
        salesrules::clsBusBCosti partRules;
        for (core::clsBCosti &p : partRules.linesNow(estimate.EstNo))
            partRules.DeleteRecord(p);
        salesrules::clsBusBCosts wageRules;
        for (core::clsBCosts &w : wageRules.linesNow(estimate.EstNo))
            wageRules.DeleteRecord(w);
        return 1;
    });
    if (deleted != 1)
        return;
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    vasWageCost->setMaxRows(0);
    tree().removeNode(tree().currentItem());
    tree().setFocus();
    treeClick();
}

} // namespace salesapp
