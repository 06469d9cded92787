#pragma once

#include "stores/suite/stockcost/clsDataMrv1.h"

#include <QStringList>

#include <optional>

class QComboBox;

// The code lists the sales windows choose from, each read from its table in the order the
// table's query gives. A list is emptied first; its entries read code, "-", name where the
// table has a name, else the plain value.
namespace salesapp {

void fillSalesmen(QComboBox &list);       // salesman id "-" name
void fillPaymentTerms(QComboBox &list);   // payment-term code "-" name
void fillTaxGroups(QComboBox &list);      // tax groups of category "O" (exactly), code "-" name
void fillPriceLists(QComboBox &list);     // price-list code "-" name
void fillCustomerGroups(QComboBox &list); // customer groups (type "C"), code "-" name
void fillCurrencies(QComboBox &list);     // currency id "-" name
void fillProjects(QComboBox &list);       // project code "-" name
void fillPriorities(QComboBox &list);     // priority code "-" name
void fillPackings(QComboBox &list);       // packing modes
void fillSendModes(QComboBox &list);      // delivery modes
void fillOrderTypes(QComboBox &list);     // order types

// The plain values of the lists a grid column offers.
QStringList currencyCodes();
QStringList taxGroupCodes(); // of category "O"
QStringList packings();
QStringList sendModes();

// A currency's exchange rate; none for a currency the table lacks.
std::optional<double> exchangeRate(const QString &currencyId);
// A tax group's rate, 0 for a group the table lacks.
double taxGroupRate(const QString &code);

// The price a customer is entitled to for an item, with its currency: the customer's special
// price, else (when that is 0 or missing) the price of the price list; none without either.
struct CustomerPrice {
    double price = 0;
    QString currency;
};
std::optional<CustomerPrice> customerPrice(const QString &itemNo, const QString &custNo,
                                           const QString &priceList);
// The two sources of that price on their own: the customer's special price (0 included) and
// the price list's price, each none when its table holds none.
std::optional<CustomerPrice> specialPrice(const QString &itemNo, const QString &custNo);
std::optional<CustomerPrice> listPrice(const QString &itemNo, const QString &priceList);

// A stored line of a document by its line number (F_No), with the item it holds.
struct CostedLine {
    QString lineNo;
    QString itemNo;
};
// Takes the stock cost of each line of a document at this moment (its item's stock price at
// the item's own place, or the highest over every place, in the price's currency, else the
// home currency) onto the stored line of its number. Without a home currency it says so and
// writes nothing.
void captureStockCost(suitestore::CostedLines lines, double number,
                      const QList<CostedLine> &costed);
// The same for a document whose lines are numbered 1, 2, ... in the order of items.
void captureStockCost(suitestore::CostedLines lines, double number, const QStringList &items);

} // namespace salesapp
