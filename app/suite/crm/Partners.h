#pragma once

#include <QString>

#include <optional>

namespace crmapp {

// A business partner as the CRM windows fill it in: a customer ("C") or, for any other type,
// a supplier, with its first contact, telephone and the salesman or buyer who looks after it.
struct Partner {
    QString code;
    QString name;
    QString contact;
    QString tel;
    QString salesman;
};

std::optional<Partner> findPartner(const QString &type, const QString &code);

} // namespace crmapp
