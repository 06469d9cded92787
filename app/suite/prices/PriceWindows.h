#pragma once

#include <QStringList>

namespace shell {
class WindowRegistry;
}

// The windows that keep the suite's prices: price lists and their item prices, special prices
// of business partners and partners' own item numbers.
namespace priceapp {

void registerWindows(shell::WindowRegistry &registry);

// The price-list groups: the special rights whose id begins "PriceLis", in catalogue order.
QStringList priceGroups();
// Whether the logged-in user holds the special right of a price-list group (exact; an empty
// group is held by nobody).
bool holdsPriceGroup(const QString &group);
// Every currency code, in the order the table gives them.
QStringList currencyCodes();

// A business partner looked up by its type: a customer for "C", else a supplier; its name is
// empty when none is found.
struct Partner {
    QString name;
    QString priceList;
};
Partner findPartner(const QString &type, const QString &code);

} // namespace priceapp
