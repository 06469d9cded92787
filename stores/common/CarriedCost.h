#pragma once

#include "platform/db/Row.h"
#include "platform/db/Statement.h"

namespace storecommon {

// The stock cost a document line was stamped with when its document was added (F_StockPrice
// with F_StockCurrency). A store that rewrites a changed line by deleting and adding it reads
// the cost with the stored line and puts it on the line it adds, so a modified line keeps the
// cost its movement used and is not costed again.
class CarriedCost {
public:
    // The columns a store reads with the stored line.
    static QString columns() { return QStringLiteral("F_StockPrice, F_StockCurrency"); }

    // No cost (the line was not stored).
    CarriedCost() = default;
    explicit CarriedCost(const qe::db::Row &stored);

    // The update that puts the cost on the table's line of the condition.
    qe::db::Statement update(const QString &table, const qe::db::Statement &line) const;

private:
    QVariant m_price;
    QVariant m_currency;
};

} // namespace storecommon
