/*
 * Gives callers name look-ups and filtered lists on top of the keyed-table operations of
 * CodeTableRules, each call ending in the store behind data(). The plain tables are found by a
 * single code, and the wrappers hide that the store's look-up is named differently from table to
 * table. Provinces and cities have keys of several parts, so their look-ups also take the parent
 * codes and their edits take the old key beside the new record. Nothing is kept between calls.
 */
#pragma once

#include "CodeTableRules.h"

#include "records/suite/SuiteRecords.h"
#include "stores/suite/prices/Territories.h"
#include "stores/suite/routing/SuiteCodeTables.h"

// The suite's code tables and territories: each the keyed-table operations with its duplicate
// message, its name look-up (one record appended: the code's key and name) and, for
// provinces, cities and partner groups, its filtered list.
namespace suiterules {

class clsBusSCountry : public CodeTableRules<suitestore::clsDataSCountry, suite::clsSCountry> {
public:
    clsBusSCountry();
    // The record is appended, so a list used again still holds earlier answers: after two look-ups
    // into one list, the second answer is its last element, not its first.
    QVariant QuerySCountryName(QList<suite::clsSCountry> &colSCountryName, QString SCountryID)
    {
        return qe::rules::empty(data().QueryCountryName(colSCountryName, SCountryID));
    }
};

class clsBusOexd : public CodeTableRules<suitestore::clsDataOexd, suite::clsOexd> {
public:
    clsBusOexd();
    QVariant QueryOexdName(QList<suite::clsOexd> &colOexdName, QString OexdID)
    {
        return qe::rules::empty(data().QueryExpnsName(colOexdName, OexdID));
    }
};

class clsBusOprj : public CodeTableRules<suitestore::clsDataOprj, suite::clsOprj> {
public:
    clsBusOprj();
    QVariant QueryOprjName(QList<suite::clsOprj> &colOprjName, QString OprjID)
    {
        return qe::rules::empty(data().QueryPrjName(colOprjName, OprjID));
    }
};

class clsBusOvtg : public CodeTableRules<suitestore::clsDataOvtg, suite::clsOvtg> {
public:
    clsBusOvtg();
    QVariant QueryOvtgName(QList<suite::clsOvtg> &colOvtgName, QString OvtgID)
    {
        return qe::rules::empty(data().QueryName(colOvtgName, OvtgID));
    }
};

class clsBusOost : public CodeTableRules<suitestore::clsDataOost, suite::clsOost> {
public:
    clsBusOost();
    QVariant QueryOostName(QList<suite::clsOost> &colOostName, QString OostID)
    {
        // The store of clsBusMakeStep has a QueryStepName too; this one reads the stages, not the
        // process steps.
        return qe::rules::empty(data().QueryStepName(colOostName, OostID));
    }
};

class clsBusOprt : public CodeTableRules<suitestore::clsDataOprt, suite::clsOprt> {
public:
    clsBusOprt();
    QVariant QueryOprtName(QList<suite::clsOprt> &colOprtName, QString OprtID)
    {
        return qe::rules::empty(data().QueryPrtName(colOprtName, OprtID));
    }
};

class clsBusOcmt : public CodeTableRules<suitestore::clsDataOcmt, suite::clsOcmt> {
public:
    clsBusOcmt();
    QVariant QueryOcmtName(QList<suite::clsOcmt> &colOcmtName, QString OcmtID)
    {
        return qe::rules::empty(data().QueryCompetName(colOcmtName, OcmtID));
    }
};

class clsBusOorl : public CodeTableRules<suitestore::clsDataOorl, suite::clsOorl> {
public:
    clsBusOorl();
    QVariant QueryOorlName(QList<suite::clsOorl> &colOorlName, QString OorlID)
    {
        return qe::rules::empty(data().QueryOrlName(colOorlName, OorlID));
    }
};

class clsBusObpp : public CodeTableRules<suitestore::clsDataObpp, suite::clsObpp> {
public:
    clsBusObpp();
    QVariant QueryObppName(QList<suite::clsObpp> &colObppName, QString ObppID)
    {
        return qe::rules::empty(data().QueryPrioName(colObppName, ObppID));
    }
};

class clsBusOctg : public CodeTableRules<suitestore::clsDataOctg, suite::clsOctg> {
public:
    clsBusOctg();
    QVariant QueryOctgName(QList<suite::clsOctg> &colOctgName, QString OctgID)
    {
        // clsBusOcrg also calls a store method named QueryGroupName. The store type behind data()
        // decides which table is read, here the payment terms.
        return qe::rules::empty(data().QueryGroupName(colOctgName, OctgID));
    }
};

class clsBusOdsc : public CodeTableRules<suitestore::clsDataOdsc, suite::clsOdsc> {
public:
    clsBusOdsc();
    QVariant QueryOdscName(QList<suite::clsOdsc> &colOdscName, QString OdscID)
    {
        return qe::rules::empty(data().QueryBankName(colOdscName, OdscID));
    }
};

class clsBusOcyc : public CodeTableRules<suitestore::clsDataOcyc, suite::clsOcyc> {
public:
    clsBusOcyc();
    QVariant QueryOcycName(QList<suite::clsOcyc> &colOcycName, QString OcycID)
    {
        return qe::rules::empty(data().QueryName(colOcycName, OcycID));
    }
};

// A province is keyed by its own code and its country's, so the province code alone is not enough
// to name a row.
class clsbusSProvince : public CodeTableRules<suitestore::clsDataSProvince, suite::clssprovince> {
public:
    clsbusSProvince();
    QVariant QueryAllByCountryId(QList<suite::clssprovince> &colSProvince, QString &CountryId)
    {
        return qe::rules::empty(data().QueryAllByCountryID(colSProvince, CountryId));
    }
    // ProvinceId and CountryId: the row's key before the edit.
    qint16 UpdateRecord(suite::clssprovince &Entity, QString &ProvinceId, QString &CountryId)
    {
        // When a province moves from country A to B, CountryId is A while Entity already holds B;
        // passing B in both would look for a key the row does not have yet.
        return qe::rules::zero(data().UpdateRecord(Entity, ProvinceId, CountryId));
    }
    // Both key parts are needed. ProvinceId may be a temporary, but CountryId must be a variable
    // of the caller.
    QVariant QuerySProvinceName(QList<suite::clssprovince> &colSProvinceName, QString ProvinceId,
                                QString &CountryId)
    {
        return qe::rules::empty(data().QueryProvinceName(colSProvinceName, ProvinceId, CountryId));
    }
};

// A city's key has three parts: province, country and the city's name. Renaming a city therefore
// changes its key.
class clsBusSCity : public CodeTableRules<suitestore::clsDataSCity, suite::clsSCity> {
public:
    clsBusSCity();
    // The country comes before the province here, the reverse of UpdateRecord and QuerySCityName.
    // Both are QString &, so a swap compiles and filters by the wrong codes.
    QVariant QueryAllByProvinceid(QList<suite::clsSCity> &colSCity, QString &CountryId,
                                  QString &ProvinceId)
    {
        return qe::rules::empty(data().QueryAllByProvinceId(colSCity, CountryId, ProvinceId));
    }
    // ProvinceId, CountryId and CityName: the row's key before the edit.
    qint16 UpdateRecord(suite::clsSCity &Entity, QString &ProvinceId, QString &CountryId,
                        QString &CityName)
    {
        // For a rename from X to Y, CityName is X and Entity holds Y, with the province and
        // country passed even if they stay the same.
        return qe::rules::zero(data().UpdateRecord(Entity, ProvinceId, CountryId, CityName));
    }
    QVariant QuerySCityName(QList<suite::clsSCity> &colSCityName, QString ProvinceId,
                            QString &CountryId, QString &CityName)
    {
        return qe::rules::empty(
            data().QueryCityName(colSCityName, ProvinceId, CountryId, CityName));
    }
};

class clsBusOcrg : public CodeTableRules<suitestore::clsDataOcrg, suite::clsOcrg> {
public:
    clsBusOcrg();
    // Narrows the list to one GroupType, whereas QueryOcrgName takes no type and looks a group up
    // by its code alone.
    QVariant QueryAllByType(QList<suite::clsOcrg> &colOcrg, QString &GroupType)
    {
        return qe::rules::empty(data().QueryAllByType(colOcrg, GroupType));
    }
    QVariant QueryOcrgName(QList<suite::clsOcrg> &colOcrgName, QString OcrgID)
    {
        return qe::rules::empty(data().QueryGroupName(colOcrgName, OcrgID));
    }
};

} // namespace suiterules
