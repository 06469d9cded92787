#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace crmapp {

// What a service call asks of its contracts: the customer and the unit it is about.
struct CoveredUnit {
    QString customer;
    QString internalSerial;
    QString makerSerial;
    QString itemGroup;
};

// The contract that covers a call, with the end of the coverage and the times by which the
// call must be answered and resolved.
struct Coverage {
    QString contract;
    QDate end;
    QDateTime respondBy;
    QDateTime resolveBy;
};

// The customer's contract that covers the unit today, taken in this order: by the internal
// serial, by the maker's serial, by the item group (each on a line of the contract whose own
// period holds today), else the customer's contract for everything he has; the due times
// count from now, in hours where the contract says "小时" and in days otherwise (none where the
// contract gives no value). A search whose
// statement fails finds nothing and the next is tried.
std::optional<Coverage> findCoverage(const CoveredUnit &unit, const QDateTime &now);

} // namespace crmapp
