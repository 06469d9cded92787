#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// Look-ups of the countries T_SCountry for the customer and supplier windows. Every
// operation's result is empty; a look-up that finds nothing empties the record's fields.
class clsDataSCountry : public qe::db::Store {
public:
    // Appends every country.
    QVariant QueryAll(QList<core::clsSCountry> &colCountry);
    // The country of the record's CountryName.
    QVariant QueryCountryID(core::clsSCountry &Entity);
    // The country of the record's CoutryID.
    QVariant QueryCountryName(core::clsSCountry &Entity);
    // The country of customer CustNo.
    QVariant QueryByID(core::clsSCountry &objCountry, QString &CustNo);
    // The country of supplier CustNo.
    QVariant QueryByID1(core::clsSCountry &objCountry, QString &CustNo);

private:
    void lookUp(const qe::db::Statement &select, core::clsSCountry &country);
    void lookUpPartner(const QString &partnerTable, const QString &numberColumn,
                       const QString &number, core::clsSCountry &country);
};

} // namespace sysstore
