/*
 * Looks provinces up by country name, by partner number or by their own name. Results travel only
 * through the list or record passed in, since every public operation returns an invalid QVariant.
 * The two partner look-ups share one join and differ in table and number column.
 */
#include "clsDataSProvince.h"

namespace sysstore {

using core::clsSProvince;
using qe::db::Row;
using qe::db::Trap;

QVariant clsDataSProvince::QueryAll(QList<clsSProvince> &colProvince, QString &CountryName)
{
    // The subselect may yield several country codes, so countries sharing a name all contribute
    // their provinces.
    readList<clsSProvince>(
        {QStringLiteral("select * from T_SProvince where F_CountryID in "
                        "(select F_CountryID from T_SCountry where F_CountryName = ?)"),
         {CountryName}},
        colProvince, [](const Row &row, clsSProvince &p) { row.fill(p); }, 0, Trap::critical());
    return {};
}

void clsDataSProvince::lookUpPartner(const QString &partnerTable, const QString &numberColumn,
                                     const QString &number, clsSProvince &province)
{
    // A province code identifies a row only together with its country code, hence the join on
    // both. Placeholders cannot stand for table or column names, so those go in through arg() and
    // must be fixed names from the code; the number is bound.
    const qint16 found = readRecord(
        {QStringLiteral("select s.* from %1 p join T_SProvince s on s.F_CountryID = p.F_CountryID "
                        "and s.F_ProvinceID = p.F_ProvinceID where p.%2 = ?")
             .arg(partnerTable, numberColumn),
         {number}},
        [&](const Row &row) {
            row.fill(province, {"ProvinceName", "CountryID", "ProvinceID"});
        },
        -1, Trap::error());
    // A failed read gives -1, not 0, so after an error the record keeps its former values.
    if (found == 0) {
        province.ProvinceName.clear();
        province.CountryID.clear();
        province.ProvinceID.clear();
    }
}

QVariant clsDataSProvince::QueryByID(clsSProvince &objProvince, QString &CustNo)
{
    lookUpPartner(QStringLiteral("T_BCustom"), QStringLiteral("F_CustNo"), CustNo, objProvince);
    return {};
}

QVariant clsDataSProvince::QueryByID1(clsSProvince &objProvince, QString &CustNo)
{
    lookUpPartner(QStringLiteral("T_CProvider"), QStringLiteral("F_ProviderNo"), CustNo,
                  objProvince);
    return {};
}

QVariant clsDataSProvince::QueryProvincID(clsSProvince &Entity)
{
    const qint16 found = readRecord(
        {QStringLiteral("select * from T_SProvince where F_ProvinceName = ? and F_CountryID = ?"),
         {Entity.ProvinceName, Entity.CountryID}},
        [&](const Row &row) {
            row.fill(Entity, {"ProvinceName", "ProvinceID"});
        },
        -1, Trap::error());
    if (found == 0) {
        // CountryID was part of the key and is kept.
        Entity.ProvinceName.clear();
        Entity.ProvinceID.clear();
    }
    return {};
}

} // namespace sysstore
