#include "CarriedCost.h"

namespace storecommon {

using qe::db::Params;
using qe::db::Statement;

CarriedCost::CarriedCost(const qe::db::Row &stored)
    : m_price(stored.value(u"F_StockPrice")), m_currency(stored.value(u"F_StockCurrency"))
{
}

Statement CarriedCost::update(const QString &table, const Statement &line) const
{
    return {QStringLiteral("update %1 set F_StockPrice = ?, F_StockCurrency = ? where %2")
                .arg(table, line.sql),
            Params{m_price, m_currency} + line.params};
}

} // namespace storecommon
