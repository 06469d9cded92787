/*
 * Finds a country by name, by identifier or through a customer or supplier. These look-ups all end
 * in lookUp, which either fills both fields of the record or empties them. As the returned value
 * is always empty, callers have to look at the record itself to see whether something was found.
 */
#include "clsDataSCountry.h"

namespace sysstore {

using core::clsSCountry;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

void clsDataSCountry::lookUp(const Statement &select, clsSCountry &country)
{
    // The -1 keeps an error apart from "none found": after an error the fields are not emptied,
    // whereas an error code of 0 would clear them.
    const qint16 found = readRecord(
        select,
        [&](const Row &row) {
            row.fill(country, {"CountryName", "CoutryID"});
        },
        -1, Trap::error());
    if (found == 0) {
        country.CountryName.clear();
        country.CoutryID.clear();
    }
}

void clsDataSCountry::lookUpPartner(const QString &partnerTable, const QString &numberColumn,
                                    const QString &number, clsSCountry &country)
{
    // The inner join drops a partner whose country is unset or unknown, so such a partner empties
    // the record just as an unknown number does.
    lookUp({QStringLiteral("select c.F_CountryID, c.F_CountryName from %1 p join T_SCountry c "
                           "on c.F_CountryID = p.F_CountryID where p.%2 = ?")
                .arg(partnerTable, numberColumn),
            {number}},
           country);
}

QVariant clsDataSCountry::QueryAll(QList<clsSCountry> &colCountry)
{
    readList<clsSCountry>(
        {QStringLiteral("select f_countryid,f_countryname as f_countryname from  T_scountry")},
        colCountry, [](const Row &row, clsSCountry &c) { row.fill(c); }, 0, Trap::error());
    return {};
}

QVariant clsDataSCountry::QueryCountryID(clsSCountry &Entity)
{
    // The record is both question and answer: a name that is not found is itself cleared, so a
    // caller who still needs it must keep a copy.
    lookUp(
        {QStringLiteral("select * from T_SCountry where F_CountryName = ?"), {Entity.CountryName}},
        Entity);
    return {};
}

QVariant clsDataSCountry::QueryCountryName(clsSCountry &Entity)
{
    lookUp({QStringLiteral("select * from T_SCountry where F_CountryID = ?"), {Entity.CoutryID}},
           Entity);
    return {};
}

QVariant clsDataSCountry::QueryByID(clsSCountry &objCountry, QString &CustNo)
{
    lookUpPartner(QStringLiteral("T_BCustom"), QStringLiteral("F_CustNo"), CustNo, objCountry);
    return {};
}

QVariant clsDataSCountry::QueryByID1(clsSCountry &objCountry, QString &CustNo)
{
    lookUpPartner(QStringLiteral("T_CProvider"), QStringLiteral("F_ProviderNo"), CustNo,
                  objCountry);
    return {};
}

} // namespace sysstore
