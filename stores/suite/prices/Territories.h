/*
 * Declares three stores of the same shape whose keys grow by one column per level: a country by
 * its code, a province by its code and country, a city by both and its name. Lookups by ID fill
 * the entity passed in, and list queries deliver through the list argument.
 */
#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuiteCodeRecords.h"

// The suite's territory tables: countries, the provinces of a country, the cities of a
// province. Each class keeps its own table only.
namespace suitestore {

class clsDataSCountry : public qe::db::Store {
public:
    qint16 QueryByID(suite::clsSCountry &Entity);
    // The returned QVariant is always empty; look at the list instead.
    QVariant QueryAll(QList<suite::clsSCountry> &colCountry);
    qint16 AddRecord(suite::clsSCountry &Entity);
    // CountryID: the code before the edit. 1 also when no row matched, 0 error.
    qint16 UpdateRecord(suite::clsSCountry &Entity, const QString &CountryID);
    qint16 DeleteRecord(suite::clsSCountry &Entity); // always 0
    // Appends to the list and returns an empty value.
    QVariant QueryCountryName(QList<suite::clsSCountry> &colCountry, const QString &CountryID);
};

// Codes are unique only together with their country, so the calls for a single province need both.
class clsDataSProvince : public qe::db::Store {
public:
    qint16 QueryByID(suite::clssprovince &Entity);
    QVariant QueryAll(QList<suite::clssprovince> &colProvince);
    QVariant QueryAllByCountryID(QList<suite::clssprovince> &colProvince, const QString &CountryID);
    qint16 AddRecord(suite::clssprovince &Entity);
    // ProvinceID and CountryID are the codes before the edit; the new ones are in Entity.
    qint16 UpdateRecord(suite::clssprovince &Entity, const QString &ProvinceID,
                        const QString &CountryID);
    qint16 DeleteRecord(suite::clssprovince &Entity); // always 0
    QVariant QueryProvinceName(QList<suite::clssprovince> &colProvince, const QString &ProvinceID,
                               const QString &CountryID);
};

class clsDataSCity : public qe::db::Store {
public:
    qint16 QueryByID(suite::clsSCity &Entity);
    QVariant QueryAll(QList<suite::clsSCity> &colProvince);
    // Country first here, whereas QueryCityName takes the province first.
    QVariant QueryAllByProvinceId(QList<suite::clsSCity> &colProvince, const QString &CountryID,
                                  const QString &ProvinceID);
    qint16 AddRecord(suite::clsSCity &Entity);
    // The three strings are the old key, the name included.
    qint16 UpdateRecord(suite::clsSCity &Entity, const QString &ProvinceID,
                        const QString &CountryID, const QString &CityName);
    qint16 DeleteRecord(suite::clsSCity &Entity); // always 0
    QVariant QueryCityName(QList<suite::clsSCity> &colProvince, const QString &ProvinceID,
                           const QString &CountryID, const QString &CityName);
};

} // namespace suitestore
