/*
 * Finds cities from the names of their country and province, resolving both names to identifiers
 * within a single joined query.
 */
#include "clsDataSCity.h"

namespace sysstore {

using core::clsSCity;
using qe::db::Row;
using qe::db::Trap;

QVariant clsDataSCity::QueryAll(QList<clsSCity> &colCity, QString &CountryName,
                                QVariant &ProvinceName)
{
    // Country and province identifiers are matched together, so a province of another country with
    // the same identifier adds no cities.
    readList<clsSCity>(
        {QStringLiteral("select ci.* from T_SCity ci "
                        "join T_SProvince p on p.F_CountryID = ci.F_CountryID "
                        "and p.F_ProvinceID = ci.F_ProvinceID "
                        "join T_SCountry co on co.F_CountryID = p.F_CountryID "
                        "where p.F_ProvinceName = ? and co.F_CountryName = ?"),
         {ProvinceName.toString(), CountryName}},
        colCity, [](const Row &row, clsSCity &c) { row.fill(c); }, 0, Trap::error());
    return {};
}

} // namespace sysstore
