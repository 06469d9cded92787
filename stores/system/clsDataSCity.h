#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// Look-ups of the cities T_SCity for the customer and supplier windows.
class clsDataSCity : public qe::db::Store {
public:
    // Appends the cities of the province called ProvinceName in the country called
    // CountryName; the result is always empty.
    QVariant QueryAll(QList<core::clsSCity> &colCity, QString &CountryName, QVariant &ProvinceName);
};

} // namespace sysstore
