/*
 * Fills the choice lists of the sales forms and looks up the rates, prices and stock costs that
 * sales documents use. The list functions read their records from the rules classes at each call,
 * with nothing kept between calls, and mostly show them as code, dash and name. customerPrice
 * joins the two price look-ups, and captureStockCost writes a cost for each document line.
 */
#include "SalesLists.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "rules/sales/Customers.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/suite/InventoryRules.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSPackage.h"
#include "rules/system/clsBusSSendMode.h"

#include <QComboBox>

namespace salesapp {

namespace {

// Stands between code and name in a list entry: code 01 with name ABC shows as 01-ABC.
const QString Dash = QStringLiteral("-");

// Refills a list with one entry per record.
template <class Record, class Entry>
void refill(QComboBox &list, const QList<Record> &records, Entry entry)
{
    // Clearing first keeps a second fill from doubling the entries, but it also drops the current
    // choice, which a caller has to set again if it is still wanted.
    list.clear();
    for (const Record &r : records)
        list.addItem(entry(r));
}

} // namespace

void fillSalesmen(QComboBox &list)
{
    QList<core::clsBSaler> rows;
    salesrules::clsBusBSaler().QueryAll(rows);
    refill(list, rows, [](const core::clsBSaler &r) { return r.SalerID + Dash + r.Saler_1st; });
}

void fillPaymentTerms(QComboBox &list)
{
    QList<suite::clsOctg> rows;
    suiterules::clsBusOctg().QueryAll(rows);
    refill(list, rows, [](const suite::clsOctg &r) { return r.GroupCode + Dash + r.GroupName; });
}

void fillTaxGroups(QComboBox &list)
{
    QList<suite::clsOvtg> rows;
    suiterules::clsBusOvtg().QueryAll(rows);
    // Keeps the tax groups of category O. taxGroupCodes makes the same test, and the two must
    // agree or a form would offer codes in one place that it lacks in the other.
    rows.removeIf([](const suite::clsOvtg &r) { return r.Category != QStringLiteral("O"); });
    refill(list, rows, [](const suite::clsOvtg &r) { return r.Code + Dash + r.Name; });
}

void fillPriceLists(QComboBox &list)
{
    QList<suite::clsOpln> rows;
    suiterules::clsBusOpln().QueryAll(rows);
    refill(list, rows, [](const suite::clsOpln &r) { return r.ListCode + Dash + r.ListName; });
}

void fillCustomerGroups(QComboBox &list)
{
    QList<suite::clsOcrg> rows;
    // The same card type that specialPrice passes for a customer.
    QString type = QStringLiteral("C");
    suiterules::clsBusOcrg().QueryAllByType(rows, type);
    refill(list, rows, [](const suite::clsOcrg &r) { return r.GroupCode + Dash + r.GroupName; });
}

void fillCurrencies(QComboBox &list)
{
    QList<core::clsSCurrency> rows;
    sysrules::clsBusSCurrency().QueryALL(rows);
    refill(list, rows,
           [](const core::clsSCurrency &r) { return r.CurrencyID + Dash + r.CurrencyName; });
}

void fillProjects(QComboBox &list)
{
    QList<suite::clsOprj> rows;
    suiterules::clsBusOprj().QueryAll(rows);
    refill(list, rows, [](const suite::clsOprj &r) { return r.PrjCode + Dash + r.prjName; });
}

void fillPriorities(QComboBox &list)
{
    QList<suite::clsObpp> rows;
    suiterules::clsBusObpp().QueryAll(rows);
    refill(list, rows, [](const suite::clsObpp &r) { return r.PrioCode + Dash + r.PrioName; });
}

void fillPackings(QComboBox &list)
{
    list.clear();
    // Goes through packings(), so the list and the plain values come from one reading of the
    // table. fillSendModes does the same with sendModes().
    list.addItems(packings());
}

void fillSendModes(QComboBox &list)
{
    list.clear();
    list.addItems(sendModes());
}

void fillOrderTypes(QComboBox &list)
{
    QList<core::clsBOrderType> rows;
    salesrules::clsBusBOrderType().QueryAll(rows);
    // Order types have no separate code, so the entry is the type itself, without a dash.
    refill(list, rows, [](const core::clsBOrderType &r) { return r.OrderType; });
}

// Gives the bare codes, in the order the query returns them, where fillCurrencies adds the names.
QStringList currencyCodes()
{
    QList<core::clsSCurrency> rows;
    sysrules::clsBusSCurrency().QueryALL(rows);
    QStringList codes;
    for (const core::clsSCurrency &r : std::as_const(rows))
        codes.append(r.CurrencyID);
    return codes;
}

QStringList taxGroupCodes()
{
    QList<suite::clsOvtg> rows;
    suiterules::clsBusOvtg().QueryAll(rows);
    QStringList codes;
    for (const suite::clsOvtg &r : std::as_const(rows))
        if (r.Category == QStringLiteral("O"))
            codes.append(r.Code);
    return codes;
}

QStringList packings()
{
    QList<core::clsSPackage> rows;
    sysrules::clsBusSPackage().QueryALL(rows);
    QStringList values;
    for (const core::clsSPackage &r : std::as_const(rows))
        values.append(r.Package);
    return values;
}

QStringList sendModes()
{
    QList<core::clsSSendMode> rows;
    sysrules::clsBusSSendMode().QueryALL(rows);
    QStringList values;
    for (const core::clsSSendMode &r : std::as_const(rows))
        values.append(r.SendMode);
    return values;
}

std::optional<double> exchangeRate(const QString &currencyId)
{
    core::clsSCurrency currency;
    currency.CurrencyID = currencyId;
    // A code that is not found gives no value, so a caller can tell it from a stored rate of 0.
    if (sysrules::clsBusSCurrency().QueryByID(currency) != 1)
        return std::nullopt;
    return currency.CurrencyExchangeRate;
}

double taxGroupRate(const QString &code)
{
    suite::clsOvtg tax;
    tax.Code = code;
    suiterules::clsBusOvtg().QueryByID(tax);
    // Hands back whatever Rate the record holds after the look-up; unlike exchangeRate, the result
    // carries no sign of whether the code was found.
    return tax.Rate;
}

std::optional<CustomerPrice> specialPrice(const QString &itemNo, const QString &custNo)
{
    QString card = custNo;
    QString type = QStringLiteral("C");
    // A look-up that finds nothing still hands back an empty record: only a found one counts.
    QList<suite::clsOspp> special;
    if (suiterules::clsBusOspp().QueryPrice(special, itemNo, card, type) != 1 || special.isEmpty())
        return std::nullopt;
    // When several special prices come back, the first one decides, with its own currency.
    // listPrice does the same.
    return CustomerPrice{special.first().Price, special.first().Currencys};
}

std::optional<CustomerPrice> listPrice(const QString &itemNo, const QString &priceList)
{
    QString list = priceList;
    QList<suite::clsItm1> listed;
    if (suiterules::clsBusItm1().QueryItm1price(listed, itemNo, list) != 1 || listed.isEmpty())
        return std::nullopt;
    return CustomerPrice{listed.first().Price, listed.first().Currencys};
}

std::optional<CustomerPrice> customerPrice(const QString &itemNo, const QString &custNo,
                                           const QString &priceList)
{
    const std::optional<CustomerPrice> special = specialPrice(itemNo, custNo);
    // A special price of 0 does not settle the matter. Special 8 is returned without asking the
    // list; special 0 with a list price of 12.5 gives 12.5; special 0 without a list price falls
    // through to the last line and gives 0 in the special price's currency; with neither there is
    // no price.
    if (special && special->price != 0)
        return special;
    if (std::optional<CustomerPrice> listed = listPrice(itemNo, priceList))
        return listed;
    return special;
}

void captureStockCost(suitestore::CostedLines lines, double number, const QStringList &items)
{
    QList<CostedLine> costed;
    // Line numbers are positions counted from 1, so the first item becomes line "1". An empty item
    // must keep its place in the list, or the numbers of the lines after it would shift.
    for (qsizetype row = 0; row < items.size(); ++row)
        costed.append({QString::number(row + 1), items[row]});
    captureStockCost(lines, number, costed);
}

void captureStockCost(suitestore::CostedLines lines, double number,
                      const QList<CostedLine> &costed)
{
    QList<core::clsSCurrency> currencies;
    QString home;
    // Finds the home currency, the one marked with 1; if several are marked, the last one read is
    // used. A failed query leaves home empty just as a missing mark does, and then the message is
    // shown and no line is costed.
    if (sysrules::clsBusSCurrency().QueryALL(currencies) == 1)
        for (const core::clsSCurrency &c : std::as_const(currencies))
            if (c.CurrencyWhetherNational == 1)
                home = c.CurrencyID;
    if (home.isEmpty()) {
        qe::ui::msgBox(QStringLiteral("没有设置本位币，成本维护失败，请检查"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
        return;
    }
    suiterules::clsBusMrv1 costs;
    for (const CostedLine &line : costed) {
        // Picks one stock row per item. An item without a place of its own takes the highest price
        // over its stock rows, so 3.2 and 4.5 give 4.5; an item with a place takes the row of that
        // place. Without stock, the left join yields either a row of nulls or, for an item with a
        // place, no row, and both end as price 0 with no currency.
        qe::db::Cursor stock = qe::db::Connection::ofThread().exec(
            {QStringLiteral("select s.F_StockPrice, s.F_CurrencyID from t_eitem e "
                            "left join t_wstockqtyi s on s.F_ItemNo = e.F_ItemNo "
                            "where e.F_ItemNo = ? and (ifnull(e.F_PlaceID, '') = '' "
                            "or s.F_PlaceID = e.F_PlaceID) "
                            "order by s.F_StockPrice desc limit 1"),
             {line.itemNo.trimmed()}});
        double price = 0;
        QString currency;
        if (stock.next()) {
            price = stock.value(0).toDouble();
            currency = stock.value(1).toString();
        }
        // Runs for lines without stock too, which are written with price 0. The home currency
        // stands in wherever the stock row names none, so an empty currency is not passed on.
        costs.UpdateLineCost(lines, number, line.lineNo, price,
                             currency.isEmpty() ? home : currency);
    }
}

} // namespace salesapp
