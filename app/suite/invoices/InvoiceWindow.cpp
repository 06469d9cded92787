/*
 * Drives an invoice window for customers (A/R) or suppliers (A/P); the declaration in m_invoice
 * supplies the fields, tables and texts that differ between them. Viewing goes from the month tree
 * to a header and then to its lines, while adding proposes a number of the day and lets the
 * partner chosen fill in terms, staff, currency and rate. Accepted grid cells fill the cells that
 * depend on them and lead to RecalcInvoiceAmounts, which derives the totals. SaveClick checks
 * every row before it asks, settles the number and then writes in one transaction. m_mode,
 * m_partnerCurrency and m_partnerRate are shared by these steps, so a change of partner has to
 * come before lines are added.
 */
#include "InvoiceWindow.h"

#include "InvoiceLinePicker.h"
#include "InvoiceVoucher.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/CardWindow.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Transaction.h"
#include "platform/db/TypedText.h"
#include "platform/widgets/CodeNameCombo.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/clsBusSCurrency.h"
#include "platform/widgets/ListChoice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace suiteinvoice {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::numericValue;
using frame::WindowMode;
using namespace InvoiceCol;

namespace {

QString numberText(double value)
{
    return qe::numberText(value);
}

} // namespace

// The base class is built first from the declaration, which is why field(), grid() and lines() can
// be used throughout the body to attach buttons and handlers.
InvoiceWindow::InvoiceWindow(const InvoiceDeclaration &declaration, QWidget *parent)
    : DocumentWindow(documentOf(declaration), parent), m_invoice(declaration)
{
    auto *partner = qobject_cast<QLineEdit *>(field(m_invoice.partnerField));
    // The partner finder at the end of the partner box.
    m_finder = partner->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                  QLineEdit::TrailingPosition);
    m_finder->setObjectName(u"cmdQueryBCust"_s);
    // A new invoice shows the currency, staff and terms of the invoice shown before until the
    // partner's own replace them.
    for (const QString &list : {CurrencyField, m_invoice.staffField, m_invoice.termsField})
        shell::KeepChoiceThroughClear(*qobject_cast<QComboBox *>(field(list)));
    auto *staff = new QPushButton(u"..."_s);
    staff->setObjectName(u"cmdBSaler"_s);
    staff->setMaximumWidth(32);
    // The payables' staff finder and the freight button take no click.
    staff->setEnabled(m_invoice.receivable);
    auto *freight = new QPushButton(u"...."_s);
    freight->setObjectName(u"cmdFreight"_s);
    freight->setMaximumWidth(32);
    freight->setEnabled(false);
    auto *voucher = new QPushButton(u"日记账"_s);
    voucher->setObjectName(u"cmdjrnl"_s);
    // Each button stands in the grid cell after its field's (on the page of other data, whose
    // second column of fields stands further right).
    const auto besides = [](QWidget *box, QWidget *button) {
        // The box has to stand directly in a parent laid out by a grid. A box at row 2, column 3
        // gets its button at row 2, column 4, so that next cell must be free.
        auto *grid = qobject_cast<QGridLayout *>(box->parentWidget()->layout());
        int row = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &col, &rows, &cols);
        grid->addWidget(button, row, col + 1);
    };
    besides(field(m_invoice.staffField), staff);
    besides(field(MemoField), voucher);
    besides(field(u"txtgreight"_s), freight);
    // The finder works during entry only: AddClick turns it on, NullClick and finishEntry turn it
    // off again.
    m_finder->setEnabled(false);
    handle(m_finder, &QAction::triggered, [this, partner](bool) { openPartnerFinder(*partner); });
    handle(staff, &QPushButton::clicked, [this](bool) { openStaffWindow(); });
    handle(voucher, &QPushButton::clicked, [this](bool) { cmdjrnl_Click(); });
    handle(lineButton(u"cmdbydn"_s), &QAbstractButton::clicked, [this](bool) { cmdbydn_Click(); });
    // textChanged comes for text set by the program as well as for typing. Since the handler
    // empties the grid, lines have to be loaded after the header that fills the partner box, as
    // showNewest and treeClick do.
    handle(partner, &QLineEdit::textChanged, [this](const QString &) { partnerChanged(); });
    // The terms' months and days come with every entry chosen: by the program, and by the
    // clerk, who may pick the entry that stands already (the partner's own terms).
    auto *terms = qobject_cast<QComboBox *>(field(m_invoice.termsField));
    handle(terms, &QComboBox::currentIndexChanged, [this](int) { termsChosen(); });
    handle(terms, &QComboBox::activated, [this](int) { termsChosen(); });
    qe::widgets::allowTyping(*qobject_cast<QComboBox *>(field(AddressField)));
    // Lines are counted from row 1, so a click in the heading row opens nothing.
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (col == FinderCol && row >= 1 && m_mode != WindowMode::Viewing)
            pickItems(row);
    });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { cellAccepted(row, col); });
}

// The lists are filled before the newest invoice is shown, because its header chooses entries from
// them, and the tree before that, because the newest invoice is looked up in the tree.
void InvoiceWindow::Form_Load()
{
    readRights();
    fillMonthTree();
    fillLists();
    showNewest();
}

void InvoiceWindow::fillLists()
{
    auto *types = qobject_cast<QComboBox *>(field(OrderTypeField));
    types->clear();
    QList<core::clsBOrderType> orderTypes;
    salesrules::clsBusBOrderType().QueryAll(orderTypes);
    for (const core::clsBOrderType &t : std::as_const(orderTypes))
        types->addItem(t.OrderType);

    auto *currencyList = qobject_cast<QComboBox *>(field(CurrencyField));
    QList<core::clsSCurrency> currencies;
    // The codes serve twice, for the header's currency box and for the grid's currency column.
    // When the query does not return 1 both lists are left empty and m_localCurrency keeps its
    // value.
    QStringList codes;
    if (sysrules::clsBusSCurrency().QueryALL(currencies) == 1)
        for (const core::clsSCurrency &c : std::as_const(currencies)) {
            codes.append(c.CurrencyID);
            // The national currency is remembered for GridRowToLineRecord, which stores it for a
            // blank currency cell and fixes its rate at 1.
            if (c.CurrencyWhetherNational == 1)
                m_localCurrency = c.CurrencyID;
        }
    currencyList->clear();
    currencyList->addItems(codes);
    grid().setColumnList(CurrencyCol, codes);

    auto *terms = qobject_cast<QComboBox *>(field(m_invoice.termsField));
    // Adding the first entry to an empty combo box makes it current, which would run termsChosen
    // and overwrite the months and days. The blocker holds until the method returns.
    const QSignalBlocker quiet(terms);
    terms->clear();
    QList<suite::clsOctg> groups;
    suiterules::clsBusOctg().QueryAll(groups);
    for (const suite::clsOctg &g : std::as_const(groups))
        terms->addItem(g.GroupCode);

    QList<suite::clsOvtg> taxes;
    QStringList taxCodes;
    suiterules::clsBusOvtg().QueryAll(taxes);
    // Tax codes of the other category are left out, so the lines offer just those of the
    // declaration's own category.
    for (const suite::clsOvtg &t : std::as_const(taxes))
        if (t.Category == m_invoice.taxCategory)
            taxCodes.append(t.Code);
    grid().setColumnList(TaxSortCol, taxCodes);

    auto *staff = qobject_cast<QComboBox *>(field(m_invoice.staffField));
    staff->clear();
    staff->addItems(staffEntries());
}

double InvoiceWindow::shownNumber() const
{
    return numericValue(fieldText(m_invoice.numberField));
}

// The general binding shows the fields; the staff box is set apart because its entries join code
// and name while the record holds the code alone, so the entry is searched by code.
void InvoiceWindow::showHeaderRecord(const qe::Record &h)
{
    header().show(h);
    auto *staff = qobject_cast<QComboBox *>(field(m_invoice.staffField));
    staff->setCurrentIndex(qe::widgets::CodeNameCombo::findCode(
        *staff, qe::getProperty(h, m_invoice.staffProperty).toString()));
}

// Runs the general binding first and then puts the number, as a number, and the staff code over
// what it read. A staff entry "A01-Li" is stored as "A01"; an entry without "-" is stored whole,
// so a code must not contain "-" itself.
void InvoiceWindow::readHeader(qe::Record &h)
{
    header().read(h);
    qe::putProperty(h, m_invoice.numberProperty, shownNumber());
    // Only the code before the first "-" is stored, and nothing while none is chosen.
    const QString staff = fieldText(m_invoice.staffField);
    if (!staff.isEmpty())
        qe::putProperty(h, m_invoice.staffProperty, staff.section(u'-', 0, 0));
}

// The newest invoice the user may see is the first invoice node of the month tree: months come
// newest first and each month's invoices highest first, all within the user's partner rights.
double InvoiceWindow::newestInTree() const
{
    // Nodes are numbered from 1 and the walk ends at the first missing one. Month nodes are passed
    // over, and 0 means that the tree holds no invoice, which showNewest tests for.
    for (int i = 1; const QTreeWidgetItem *node = tree().node(i); ++i)
        if (isDocumentNode(node))
            return node->text(0).toDouble();
    return 0;
}

// Empties the form and the grid before looking, so nothing of the former invoice remains when
// there is none to show. The lines are loaded by the number the header has just put into its box.
void InvoiceWindow::showNewest()
{
    resetToViewing(false);
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    if (const double newest = newestInTree(); newest != 0 && showHeader(newest)) {
        loadLines(shownNumber());
        selectDocumentNode(fieldText(m_invoice.numberField));
    }
    if (treeIsEmpty())
        showEmptyTree();
}

// Returns to viewing before anything is shown. A click on a month node changes the mode but leaves
// header and lines as they are.
void InvoiceWindow::treeClick()
{
    setMode(WindowMode::Viewing, true);
    const QTreeWidgetItem *node = tree().currentItem();
    if (isDocumentNode(node) && showHeader(node->text(0).toDouble()))
        loadLines(node->text(0).toDouble());
}

// Fills name, description and unit from the item master, yet a name stored with the line wins over
// the master's, so an invoice keeps its wording after an item is renamed. A line whose item is no
// longer found stays as it was loaded.
void InvoiceWindow::completeLoadedRow(int row)
{
    qe::widgets::Grid &g = grid();
    const QString stored = g.text(row, NameCol);
    if (const auto item = engapp::findItem(g.text(row, ItemCol))) {
        g.setText(row, NameCol, item->ItemName);
        g.setText(row, DescCol, item->ItemDesc);
        g.setText(row, UnitCol, item->Unit);
    }
    if (!stored.isEmpty())
        g.setText(row, NameCol, stored);
}

// Switches to entry, clears the form and only then writes date and number, which the clearing
// would otherwise remove. Nothing is stored yet, so the number is a proposal that SaveClick looks
// at again.
void InvoiceWindow::AddClick()
{
    setMode(WindowMode::Adding);
    shell::ClearForm(*this);
    const qe::OleDate day = shell::GetServerDate();
    const double highest = highestOfDay(day);
    m_numberFromMax = highest != 0 ? 1 : 0;
    // With no invoice on 5 March 2024 the proposal is 20240305 * 1000 + 1 = 20240305001; with
    // 20240305007 as the highest it is 20240305008. The last three digits count the day's
    // invoices.
    const double proposed =
        highest != 0 ? highest + 1 : day.toDate().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1;
    setFieldText(m_invoice.dateField, day.toText());
    setFieldText(m_invoice.numberField, digits(proposed));
    grid().setMaxRows(0);
    m_finder->setEnabled(true);
    auto *types = qobject_cast<QComboBox *>(field(OrderTypeField));
    types->setCurrentIndex(-1);
    types->setFocus();
}

void InvoiceWindow::NullClick()
{
    fillMonthTree();
    showNewest();
    // A stored invoice without lines is one a save never finished: it goes, but only while it
    // still has none, looked at again under its lock. One that has lines by then stays and is
    // shown with them.
    if (m_mode == WindowMode::Viewing && !treeIsEmpty() && grid().maxRows() == 0 &&
        shownNumber() != 0) {
        // The number is taken once, so the look under the lock and the deletion concern the same
        // invoice whatever the window shows.
        const double number = shownNumber();
        const qint16 removed = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            if (!shell::StoredWithoutLinesNow(m_invoice.headerTable, m_invoice.lineTable,
                                              m_invoice.numberColumn, number))
                return 2;
            return deleteInvoice(number);
        });
        // 2 means that lines were found under the lock and nothing was deleted. Both results read
        // the tree and the newest invoice again; any other result leaves the window as it stands.
        if (removed == 1 || removed == 2) {
            fillMonthTree();
            showNewest();
        }
    }
    m_finder->setEnabled(false);
}

// The partner change: the lines go, the partner's defaults come.
void InvoiceWindow::partnerChanged()
{
    // The lines go because their partner item numbers, currency and rate were taken from the
    // former partner.
    grid().setMaxRows(0);
    if (partnerNumber().isEmpty())
        setFieldText(m_invoice.nameField, {});
    LoadPartner();
    ApplyPartnerTerms();
}

// Fills the partner's name, contact, currency, payment months and days, and addresses. For a
// number that is not found it empties these along with staff, terms and the remembered currency
// and rate; the empty name then makes addLine refuse new lines.
void InvoiceWindow::LoadPartner()
{
    const std::optional<Partner> partner = readPartner(partnerNumber());
    auto *terms = qobject_cast<QComboBox *>(field(m_invoice.termsField));
    auto *currency = qobject_cast<QComboBox *>(field(CurrencyField));
    auto *address = qobject_cast<QComboBox *>(field(AddressField));
    if (!partner) {
        setFieldText(m_invoice.nameField, {});
        qobject_cast<QComboBox *>(field(m_invoice.staffField))->setCurrentIndex(-1);
        terms->setCurrentIndex(-1);
        currency->setCurrentIndex(-1);
        for (const QString &name : {u"txtPayMonth"_s, u"txtPayDay"_s, u"txtAttn"_s})
            setFieldText(name, {});
        address->setCurrentIndex(-1);
        address->setEditText({});
        m_partnerCurrency.clear();
        m_partnerRate = 0;
        return;
    }
    // Blank terms clear the choice here; filled ones are chosen afterwards by ApplyPartnerTerms.
    // Clearing leaves termsChosen without a code, so it returns without touching the months and
    // days.
    if (partner->terms.trimmed().isEmpty())
        terms->setCurrentIndex(-1);
    setFieldText(m_invoice.nameField, partner->name);
    // A currency missing from the list leaves the current choice standing instead of clearing it.
    if (const int i = currency->findText(partner->currency); i >= 0)
        currency->setCurrentIndex(i);
    setFieldText(u"txtAttn"_s, partner->contact);
    setFieldText(u"txtPayMonth"_s, QString::number(partner->payMonth));
    setFieldText(u"txtPayDay"_s, QString::number(partner->payDay));
    // The former partner's addresses are dropped first; the new partner's first address is then
    // shown, and the clerk may pick or type another.
    address->clear();
    address->addItems(partner->addresses);
    address->setCurrentIndex(0);
}

void InvoiceWindow::ApplyPartnerTerms()
{
    const QString number = partnerNumber();
    if (number.isEmpty())
        return;
    const Partner partner = readPartner(number).value_or(Partner{});
    if (partner.terms.isEmpty())
        return;
    auto *terms = qobject_cast<QComboBox *>(field(m_invoice.termsField));
    // This has to come before the months and days below: choosing an entry runs termsChosen, which
    // writes the terms' general values, and the partner's own must replace them. If the terms give
    // 1 month and the partner has 2, the box ends at 2.
    terms->setCurrentIndex(frame::FindListIndex(*terms, partner.terms));
    setFieldText(u"txtPayMonth"_s, QString::number(partner.payMonth));
    setFieldText(u"txtPayDay"_s, QString::number(partner.payDay));
    auto *staff = qobject_cast<QComboBox *>(field(m_invoice.staffField));
    staff->setCurrentIndex(qe::widgets::CodeNameCombo::findCode(*staff, partner.staff));
    setFieldText(u"txtAttn"_s, partner.contact);
    m_partnerCurrency = partner.currency;
    core::clsSCurrency currency;
    currency.CurrencyID = partner.currency;
    // A currency the currency table does not hold has no rate.
    const bool known = sysrules::clsBusSCurrency().QueryByID(currency) == 1;
    auto *currencies = qobject_cast<QComboBox *>(field(CurrencyField));
    currencies->setCurrentIndex(known ? frame::FindListIndex(*currencies, currency.CurrencyID)
                                      : -1);
    // The rate is remembered for the lines added later. 0 stands for no rate, and
    // RecalcInvoiceAmounts turns a rate of 0 in a line into 1.
    m_partnerRate = known ? currency.CurrencyExchangeRate : 0;
}

// Copies the chosen terms' extra months and days into the payment boxes. With nothing chosen it
// leaves them alone, which lets LoadPartner clear the choice without side effects.
void InvoiceWindow::termsChosen()
{
    const QString code = fieldText(m_invoice.termsField).trimmed();
    if (code.isEmpty())
        return;
    suite::clsOctg terms;
    terms.GroupCode = code;
    suiterules::clsBusOctg().QueryByID(terms);
    setFieldText(u"txtPayMonth"_s, QString::number(terms.ExtraMonth));
    setFieldText(u"txtPayDay"_s, QString::number(terms.ExtraDays));
}

void InvoiceWindow::ClearCellAndFocus(int row, int col)
{
    grid().setText(row, col, {});
    frame::returnToCell(grid(), row, col);
}

void InvoiceWindow::addLine()
{
    // A number alone is not enough: the name is emptied when the partner is not found, so
    // requiring it keeps lines from being added for an unknown partner.
    if (partnerNumber().isEmpty() ||
        qe::db::trimBlanks(fieldText(m_invoice.nameField)).isEmpty()) {
        say(m_invoice.noPartner);
        return;
    }
    const int rows = grid().maxRows();
    DocumentWindow::addLine();
    // An unchanged row count shows that the base class added no line; without this test the
    // currency and rate would be written over the last existing one.
    if (grid().maxRows() == rows)
        return;
    grid().setText(grid().maxRows(), CurrencyCol, m_partnerCurrency);
    grid().setText(grid().maxRows(), RateCol, numberText(m_partnerRate));
}

// Runs after a cell has passed its check. Each case fills the cells that follow from the changed
// one, and the amounts are recalculated last so that they use the new rates. When the currencies
// cannot be read, the method ends without recalculating.
void InvoiceWindow::cellAccepted(int row, int col)
{
    switch (col) {
    case ItemCol:
        itemAccepted(row);
        break;
    case PartnerItemCol:
        partnerItemAccepted(row);
        break;
    case CurrencyCol:
        if (!currencyAccepted(row))
            return;
        break;
    case TaxSortCol: {
        suite::clsOvtg tax;
        tax.Code = grid().text(row, TaxSortCol);
        suiterules::clsBusOvtg().QueryByID(tax);
        // The rate is kept in percent; RecalcInvoiceAmounts divides it by 100.
        grid().setText(row, TaxRateCol, numberText(tax.Rate));
        break;
    }
    default:
        break;
    }
    RecalcInvoiceAmounts();
}

// The partner's own number for the item, else the item master's customer item number.
void InvoiceWindow::setPartnerItem(int row, const QString &itemCustNo)
{
    suite::clsOscn own;
    own.CardCode = partnerNumber();
    own.CardType = m_invoice.cardType;
    own.ItemCode = grid().text(row, ItemCol);
    // A record found with an empty item number counts as not found, so the item master's number is
    // used rather than a blank.
    const bool found = suiterules::ClsBusOscn().QueryByID(own) == 1 && !own.CardItem.isEmpty();
    grid().setText(row, PartnerItemCol, found ? own.CardItem : itemCustNo);
}

// An item that is not found leaves the partner's item number as it stands, and while viewing the
// cell is not changed at all.
void InvoiceWindow::itemAccepted(int row)
{
    const std::optional<core::clsEItem> item = engapp::findItem(grid().text(row, ItemCol));
    if (item && m_mode != WindowMode::Viewing)
        setPartnerItem(row, item->CItemNo);
}

// Works the other way round from itemAccepted: the partner's item number leads to our item number.
// Without a match the typed text stays and the item cell is not touched.
void InvoiceWindow::partnerItemAccepted(int row)
{
    suite::clsOscn own;
    own.CardCode = partnerNumber();
    own.CardType = m_invoice.cardType;
    own.CardItem = grid().text(row, PartnerItemCol);
    if (suiterules::ClsBusOscn().QueryByCardItem(own) != 1 || own.ItemCode.isEmpty())
        return;
    // As if the item number had been typed.
    grid().setText(row, ItemCol, own.ItemCode);
    // The item number written above is put through the item column's own check, and only if it
    // passes do the steps that follow a typed item run.
    if (lines().checkCell(row, ItemCol, Check::OnChange))
        itemAccepted(row);
}

// False means that the currency table could not be read. A code that matches no currency still
// gives true and leaves the rate as it was.
bool InvoiceWindow::currencyAccepted(int row)
{
    QList<core::clsSCurrency> currencies;
    if (sysrules::clsBusSCurrency().QueryALL(currencies) != 1)
        return false;
    for (const core::clsSCurrency &c : std::as_const(currencies))
        if (c.CurrencyID.trimmed() == grid().text(row, CurrencyCol)) {
            grid().setText(row, RateCol, numberText(c.CurrencyExchangeRate));
            break;
        }
    frame::spreadWhileAlone(grid(), row, CurrencyCol);
    frame::spreadWhileAlone(grid(), row, RateCol);
    return true;
}

// The work after picking runs from the clicked row down to the last one, so lines above it are not
// touched. A row whose item is not found keeps its name, description and unit, but still gets the
// partner's currency and rate.
void InvoiceWindow::pickItems(int row)
{
    frame::ItemPicker::pick(*this, {&grid(), row, ItemCol}, m_invoice.offer, [this, row] {
        qe::widgets::Grid &g = grid();
        for (int r = row; r <= g.maxRows(); ++r) {
            const std::optional<core::clsEItem> item =
                engapp::findItem(g.text(r, ItemCol).trimmed());
            if (item) {
                g.setText(r, NameCol, item->ItemName);
                g.setText(r, DescCol, item->ItemDesc);
                g.setText(r, UnitCol, item->Unit);
            }
            setPartnerItem(r, item ? item->CItemNo : QString());
            g.setText(r, CurrencyCol, m_partnerCurrency);
            g.setText(r, RateCol, numberText(m_partnerRate));
        }
        // Each line's own number cell is made active in turn, so the last line's stays so.
        frame::returnToCell(g, g.maxRows(), PartnerItemCol);
    });
}

// Derives each line's amounts and then the invoice's totals. Quantity 10 at price 5 with 10%
// discount gives net 45; with 13% tax and rate 2 the line shows 45 in its own currency and 45 *
// 1.13 * 2 = 101.7 in local currency, and adds 90 to the amount before tax and 11.7 to the tax.
void InvoiceWindow::RecalcInvoiceAmounts()
{
    qe::widgets::Grid &g = grid();
    double before = 0;
    double tax = 0;
    for (int row = 1; row <= g.maxRows(); ++row) {
        const auto value = [&](int col) { return numericValue(g.text(row, col).trimmed()); };
        const double net = value(QtyCol) * value(PriceCol) * (1 - value(DiscountCol) / 100);
        const double rate = value(TaxRateCol) / 100;
        double exchange = value(RateCol);
        // A rate of 0 would make the line worth nothing in local currency, so it becomes 1, in the
        // cell as well as in the sum.
        if (exchange == 0) {
            g.setText(row, RateCol, u"1"_s);
            exchange = 1;
        }
        g.setText(row, FcTotalCol, numberText(net));
        g.setText(row, LcTotalCol, numberText(net * (rate + 1) * exchange));
        before += net * exchange;
        tax += net * exchange * rate;
    }
    setFieldText(u"txtTotalBefore"_s, numberText(before));
    setFieldText(u"txtTax"_s, numberText(tax));
    const auto box = [&](const QString &name) { return numericValue(fieldText(name)); };
    // The boxes are read back, so the total agrees with the figures shown. With 90 before tax, 10%
    // invoice discount, 5 freight and 11.7 tax it is 90 * 0.9 + 5 + 11.7 = 97.7.
    setFieldText(u"txtTotal"_s,
                 numberText(box(u"txtTotalBefore"_s) * (1 - box(u"txtDisCount"_s) / 100) +
                            box(u"txtgreight"_s) + box(u"txtTax"_s)));
}

// Stops at the first cell that fails: the clerk gets its message, and the cell is emptied and made
// active. The false from refuse is passed straight on to the caller.
bool InvoiceWindow::checkRow(int row)
{
    qe::widgets::Grid &g = grid();
    const auto refuse = [&](const QString &message, int col) {
        say(message);
        ClearCellAndFocus(row, col);
        return false;
    };
    if (g.text(row, ItemCol).isEmpty())
        return refuse(u"物料编号不能为空，请填写!"_s, ItemCol);
    if (g.text(row, QtyCol).isEmpty())
        return refuse(u"数量不能为空，请填写！"_s, QtyCol);
    if (numericValue(g.text(row, PriceCol).trimmed()) == 0)
        return refuse(u"单价不能为0，请填写！"_s, PriceCol);
    if (g.text(row, CurrencyCol).isEmpty())
        return refuse(u"币别不能为空，请填写！"_s, CurrencyCol);
    return true;
}

// Checks the row before reading it, so a refused row leaves the record untouched. What the general
// reading put into number, line number, currency and rate is then replaced by the values set here.
bool InvoiceWindow::GridRowToLineRecord(int row, qe::Record &line)
{
    if (!checkRow(row))
        return false;
    const qe::widgets::Grid &g = grid();
    lines().readRow(row, line);
    qe::putProperty(line, m_invoice.numberProperty, shownNumber());
    // The line number is the row's place in the grid, from 1, so the stored order is the order
    // shown.
    qe::putProperty(line, "No", QString::number(row));
    // Blanks stand for the national currency, whose rate is always 1.
    const QString currency =
        g.text(row, CurrencyCol).trimmed().isEmpty() ? m_localCurrency : g.text(row, CurrencyCol);
    qe::putProperty(line, m_invoice.currencyProperty, currency);
    // For the national currency the cell's rate is ignored and 1 is stored.
    qe::putProperty(line, "Rate",
                    currency == m_localCurrency ? 1.0
                                                : numericValue(g.text(row, RateCol).trimmed()));
    return true;
}

bool InvoiceWindow::headerComplete()
{
    if (!fieldText(m_invoice.partnerField).isEmpty() && !fieldText(m_invoice.numberField).isEmpty())
        return true;
    say(u"单位编码、单据编号不能为空，请填写！"_s);
    field(m_invoice.partnerField)->setFocus();
    return false;
}

// A number another workstation took since Add becomes today's highest plus one.
void InvoiceWindow::FillHeaderNumber()
{
    // With 20240305008 shown, a highest of 20240305007 keeps it; a highest of 20240305008 makes it
    // 20240305009, and the clerk is told.
    const double highest = shell::GetTodayMaxNo(m_invoice.headerTable, m_invoice.numberColumn);
    if (shownNumber() > highest)
        return;
    renumbered(highest + 1);
}

void InvoiceWindow::renumbered(double number)
{
    say(u"生成的单据编号已存在，系统自动处理单据编号为"_s + digits(number));
    setFieldText(m_invoice.numberField, digits(number));
}

void InvoiceWindow::SaveClick()
{
    // The totals are derived anew first, so the header is written with figures that match the
    // lines now in the grid.
    RecalcInvoiceAmounts();
    // Every line passes its checks before anything is asked or written.
    for (int row = 1; row <= grid().maxRows(); ++row) {
        if (!checkRow(row) || !lines().checkCell(row, QtyCol, Check::OnChange))
            return;
    }
    if (grid().maxRows() == 0) {
        say(u"该"_s + m_invoice.kind + u"没有具体明细存在，不能保存，请添加明细"_s);
        return;
    }
    // Answering no writes nothing and leaves entry mode by way of finishEntry.
    if (!ask(u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s,
             m_invoice.kind + u"分类"_s)) {
        finishEntry(shownNumber());
        return;
    }
    if (!headerComplete())
        return;
    FillHeaderNumber();
    // The writing step below captures this variable by reference, so it uses the number held here
    // at the time it runs, not a copy made before a renumbering.
    double number = shownNumber();
    // The header, its lines and their stock cost: an invoice is whole or absent. An invoice
    // whose number another workstation stored since the look at today's highest is saved again
    // under today's next number, which the clerk is told as by that look.
    const qint16 saved = frame::saveRenumbering(
        number,
        [this] { return shell::GetTodayNextNo(m_invoice.headerTable, m_invoice.numberColumn); },
        [this](double next) { renumbered(next); },
        [&] {
            return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                // The number is looked at again inside the transaction and ahead of writeInvoice,
                // so a number taken meanwhile is reported before any row of this invoice is
                // written.
                if (shell::TodaysNumberStoredNow(m_invoice.headerTable, m_invoice.numberColumn,
                                                 number))
                    return frame::NumberTakenMeanwhile;
                return writeInvoice(number);
            });
        });
    // Any other result leaves the entry open with its lines, so the clerk's work is not lost.
    if (saved == 1)
        finishEntry(number);
}

// Back to viewing the invoice of the number, with its stored lines.
void InvoiceWindow::finishEntry(double number)
{
    // The tree is filled again before the node is selected, since an invoice just saved was not in
    // it. The grid is emptied so that the lines shown afterwards are the stored ones, not those
    // typed.
    fillMonthTree();
    setMode(WindowMode::Viewing, true);
    selectDocumentNode(digits(number));
    tree().setFocus();
    grid().setMaxRows(0);
    loadLines(number);
    m_finder->setEnabled(false);
}

// Adds one line at the end from column numbers and their texts. The row has to exist before its
// cells can be set, and columns absent from the map are not written.
void InvoiceWindow::appendPickedLine(const QMap<int, QString> &cells)
{
    qe::widgets::Grid &g = grid();
    const int row = g.maxRows() + 1;
    g.setMaxRows(row);
    for (auto [col, text] : cells.asKeyValueRange())
        g.setText(row, col, text);
}

// The partner number without surrounding blanks, as used for the lookups here; a box holding only
// blanks counts as empty.
QString InvoiceWindow::partnerNumber() const
{
    return qe::db::trimBlanks(fieldText(m_invoice.partnerField));
}

void InvoiceWindow::cmdbydn_Click()
{
    auto *partner = field(m_invoice.partnerField);
    const QString number = partnerNumber();
    // The picker is opened for one partner, so without a number the clerk is asked for it, in the
    // wording for customer or supplier, and put back into the box.
    if (number.isEmpty()) {
        say(m_invoice.receivable ? u"请输入客户编号"_s : u"请输入厂商编号"_s);
        partner->setFocus();
        return;
    }
    stockapp::TickedLinePicker::openFor(m_invoice.pickerWindow, *this, number);
}

void InvoiceWindow::cmdjrnl_Click()
{
    const QString memo = fieldText(MemoField);
    // Takes what the window shows at the moment of the click. The checks are left to
    // makeInvoiceVoucher, which is why the mode and the memo go along. The names must stay in the
    // order in which VoucherInvoice declares its fields, or this will not compile.
    const VoucherInvoice source{
        .receivable = m_invoice.receivable,
        .editing = m_mode != WindowMode::Viewing,
        .memo = memo,
        .number = fieldText(m_invoice.numberField),
        .date = fieldText(m_invoice.dateField),
        .partnerNo = partnerNumber(),
        .partnerName = fieldText(m_invoice.nameField),
        .series = fieldText(OrderTypeField).trimmed(),
        .total = numericValue(fieldText(u"txtTotal"_s)),
        .tax = numericValue(fieldText(u"txtTax"_s)),
        .freight = numericValue(fieldText(u"txtgreight"_s)),
    };
    // The new voucher's number goes into the memo box, so a second click passes it on as the
    // voucher already made. Without a result the box stays as it was; the message has been shown
    // by then.
    if (const std::optional<QString> voucher = makeInvoiceVoucher(source))
        setFieldText(MemoField, *voucher);
}

} // namespace suiteinvoice
