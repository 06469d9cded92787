/*
 * Lists the sales prices found for one customer and item, and hands the chosen one back through a
 * value map that belongs to the caller. LoadPriceList reads the search keys from that map and
 * fills the grid; chosenRow turns the active row into the three result values. The flag m_picked
 * links picking with closing: unless a row was picked, closeEvent overwrites the results with
 * zeros and an empty currency.
 */
#include "frmQueryPrice.h"

#include "app/frame/NumericText.h"
#include "platform/widgets/Grid.h"
#include "rules/sales/Quotations.h"
#include "rules/system/clsBusSCurrency.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace commonapp {

using frame::listColumn;

namespace {

// Grid columns count from 1, in the order of the headings given to the constructor; moving a
// heading means moving its entry here.
enum Column { QuotNoCol = 1, PriceCol, CurrencyCol, RateCol };

} // namespace

frmQueryPrice::frmQueryPrice(QWidget *parent)
    : PickerWindow(QStringLiteral("frmQueryPrice"), QStringLiteral("查询—单价"),
                   QStringLiteral("gridPrice"),
                   {listColumn("报价单编号", 12), listColumn("单价", 10), listColumn("币别", 8),
                    listColumn("汇率", 8)},
                   {.greyRows = true}, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(&list());
    resize(440, 300);
}

void frmQueryPrice::setSharedValues(QVariantMap &values)
{
    // Only the address is kept, so the caller's map must stay alive until closeEvent has run.
    m_values = &values;
    setTarget(frame::SharedValuesTarget{&values});
    m_picked = false;
    // Given before the load, they are what the load lists; given to the lookup while it is
    // shown, they list again.
    if (isVisible()) {
        // The old rows go first because LoadPriceList returns without touching the grid when it
        // finds no price.
        list().setMaxRows(0);
        LoadPriceList();
    }
}

void frmQueryPrice::Form_Load()
{
    m_picked = false;
    LoadPriceList();
}

void frmQueryPrice::LoadPriceList()
{
    if (!m_values)
        return;
    QList<core::clsBPriceh> prices;
    salesrules::clsBusBPriceh().QueryPrice(
        prices, m_values->value(QStringLiteral("PriceCustNo")).toString(),
        m_values->value(QStringLiteral("PriceItemNo")).toString());
    if (prices.isEmpty())
        return;
    QList<core::clsSCurrency> currencies;
    sysrules::clsBusSCurrency().QueryALL(currencies);
    list().setMaxRows(int(prices.size()));
    for (int row = 1; row <= prices.size(); ++row) {
        const core::clsBPriceh &price = prices[row - 1];
        list().setValue(row, QuotNoCol, price.QuotNo);
        list().setText(row, PriceCol, price.Checker);
        list().setText(row, CurrencyCol, price.F_Currency);
        // The first currency whose trimmed code matches gives the rate; without a match the rate
        // cell is not filled.
        for (const core::clsSCurrency &currency : currencies)
            if (currency.CurrencyID.trimmed() == price.F_Currency.trimmed()) {
                list().setValue(row, RateCol, currency.CurrencyExchangeRate);
                break;
            }
    }
}

frame::Pick frmQueryPrice::chosenRow() const
{
    const int row = list().activeRow();
    if (row < 1)
        return {};
    frame::PickedRow picked;
    picked.values = {
        {QStringLiteral("PriceValue"), frame::numericValue(list().text(row, PriceCol).trimmed())},
        {QStringLiteral("PriceCurrency"), list().text(row, CurrencyCol).trimmed()},
        {QStringLiteral("PriceRate"), frame::numericValue(list().text(row, RateCol).trimmed())}};
    return {{picked}};
}

void frmQueryPrice::pickActiveRow()
{
    // Set before choose, so that a close set off by the choice finds the flag and leaves the
    // picked values in the map.
    m_picked = list().activeRow() >= 1;
    choose(chosenRow());
}

void frmQueryPrice::closeEvent(QCloseEvent *event)
{
    // A close without a pick hands back nothing the order line would take.
    if (!m_picked && m_values) {
        m_values->insert(QStringLiteral("PriceValue"), 0.0);
        m_values->insert(QStringLiteral("PriceCurrency"), QString());
        m_values->insert(QStringLiteral("PriceRate"), 0.0);
    }
    PickerWindow::closeEvent(event);
}

} // namespace commonapp
