/*
 * Connects the price windows to the rest of the suite: one function enters a factory for each
 * window under its name, and the others are small lookups. Each lookup lets a rules object fill a
 * list or record passed to it and hands on just the fields wanted. No result is kept here between
 * calls, so a later call asks the rules again.
 */
#include "PriceWindows.h"

#include "PriceQueries.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "frmAIbt1.h"
#include "frmAOpln.h"
#include "frmAOscn.h"
#include "frmAOspp.h"
#include "frmAOspp1.h"
#include "frmAitm1.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/sales/Customers.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSSpecModule.h"
#include "rules/system/clsBusSSpecRight.h"

namespace priceapp {

void registerWindows(shell::WindowRegistry &registry)
{
    // frmAOpln opens "frmAitm1" by the same string, so a key changed here must change there too.
    registry.add(QStringLiteral("frmAOpln"), [] { return new frmAOpln; });
    registry.add(QStringLiteral("frmAitm1"), [] { return new frmAitm1; });
    registry.add(QStringLiteral("frmAOspp"), [] { return new frmAOspp; });
    registry.add(QStringLiteral("frmAOspp1"), [] { return new frmAOspp1; });
    registry.add(QStringLiteral("frmAOscn"), [] { return new frmAOscn; });
    registry.add(QStringLiteral("FrmASystemPrice"), [] { return new FrmASystemPrice; });
    registry.add(QStringLiteral("FrmASysStockPrice"), [] { return new FrmASysStockPrice; });
    registry.add(QStringLiteral("FrmAMrp"), [] { return new FrmAMrp; });
    registry.add(QStringLiteral("frmAIbt1"), [] { return new frmAIbt1; });
}

QStringList priceGroups()
{
    QList<core::clsSSpecModule> rights;
    sysrules::clsBusSSpecModule().QueryALL(rights);
    QStringList groups;
    // The match is exact in case: "PriceLis2" is kept, "pricelis2" is not, and an id shorter than
    // eight characters never matches.
    for (const core::clsSSpecModule &right : std::as_const(rights))
        if (right.RightID.left(8) == QStringLiteral("PriceLis"))
            groups.append(right.RightID);
    return groups;
}

bool holdsPriceGroup(const QString &group)
{
    // Without this test, a right with an empty id would match an empty group.
    if (group.isEmpty())
        return false;
    QList<core::clsSSpecRight> rights;
    QString user = shell::Session::current().userId;
    sysrules::clsBusSSpecRight().QueryByUserID(rights, user);
    return std::ranges::any_of(rights, [&](const auto &r) { return r.RightID == group; });
}

// Any type other than exactly "C" is looked up as a supplier. The record passed to the query
// carries the trimmed code in and the name and price list out.
Partner findPartner(const QString &type, const QString &code)
{
    if (type == QStringLiteral("C")) {
        core::clsBCustom customer;
        customer.CustNo = code.trimmed();
        salesrules::clsBusBCustom().queryBCuctom(customer);
        return {customer.CustName, customer.PriceList};
    }
    core::clsCProvider supplier;
    supplier.ProviderNo = code.trimmed();
    purchrules::clsBusCProvider().QueryProviderNoRecord(supplier);
    return {supplier.F_Name, supplier.PriceList};
}

QStringList currencyCodes()
{
    QList<core::clsSCurrency> currencies;
    sysrules::clsBusSCurrency().QueryALL(currencies);
    QStringList codes;
    for (const core::clsSCurrency &c : std::as_const(currencies))
        codes.append(c.CurrencyID);
    return codes;
}

} // namespace priceapp
