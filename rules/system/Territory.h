#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSCity.h"
#include "stores/system/clsDataSCountry.h"
#include "stores/system/clsDataSProvince.h"

// The territory look-ups of the customer and supplier windows: countries, their provinces and
// the provinces' cities. Every result is empty; the caller reads the records.
namespace sysrules {

using namespace qe::rules;

class clsBusSCountry : public BusinessClass<sysstore::clsDataSCountry> {
public:
    clsBusSCountry() : BusinessClass("SysStore.clsDataSCountry") {}

    QVariant QueryALL(QList<core::clsSCountry> &colCountry) { return data().QueryAll(colCountry); }
    QVariant QueryCountryID(core::clsSCountry &Entity) { return data().QueryCountryID(Entity); }
    // The country of a customer.
    QVariant QueryByID(core::clsSCountry &objCountry, QString &CustNo)
    {
        return data().QueryByID(objCountry, CustNo);
    }
    // The country of a supplier.
    QVariant QueryByID1(core::clsSCountry &objCountry, QString &CustNo)
    {
        return data().QueryByID1(objCountry, CustNo);
    }
};

class clsBusSProvince : public BusinessClass<sysstore::clsDataSProvince> {
public:
    clsBusSProvince() : BusinessClass("SysStore.clsDataSProvince") {}

    QVariant QueryALL(QList<core::clsSProvince> &colProvince, QString &CountryName)
    {
        return data().QueryAll(colProvince, CountryName);
    }
    QVariant QueryProvincID(core::clsSProvince &Entity) { return data().QueryProvincID(Entity); }
    // The province of a customer.
    QVariant QueryByID(core::clsSProvince &objProvince, QString &CustNo)
    {
        return data().QueryByID(objProvince, CustNo);
    }
    // The province of a supplier.
    QVariant QueryByID1(core::clsSProvince &objProvince, QString &CustNo)
    {
        return data().QueryByID1(objProvince, CustNo);
    }
};

class clsBusSCity : public BusinessClass<sysstore::clsDataSCity> {
public:
    clsBusSCity() : BusinessClass("SysStore.clsDataSCity") {}

    QVariant QueryALL(QList<core::clsSCity> &colCity, QString &CountryName, QVariant &ProvinceName)
    {
        return data().QueryAll(colCity, CountryName, ProvinceName);
    }
};

} // namespace sysrules
