/*
 * Reads and writes the three territory tables with hand-written SQL that shares three where
 * clauses, one for each key depth. Each class follows the same pattern: look up by key, list, add
 * after an existence check, update by the key as it was before the edit, and delete one row. The
 * placeholders are positional, so each parameter list has to follow the order of its clause, which
 * puts the province before the country. List queries answer through their list argument and return
 * an empty value.
 */
#include "Territories.h"

#include "platform/db/TypedText.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using qe::db::trimBlanks;
using suite::clsSCity;
using suite::clsSCountry;
using suite::clssprovince;

namespace {

// Also selects the provinces of a country, since T_SProvince carries F_CountryID too.
const QString countryKey = QStringLiteral(" where F_CountryID = ?");
// Binds the province first and the country second. It serves T_SProvince as the full key and
// T_SCity as the filter for one province.
const QString provinceKey = QStringLiteral(" where F_ProvinceID = ? and F_CountryID = ?");
// Starts with the same two columns as provinceKey, then the name; a city has no code of its own in
// this key.
const QString cityKey =
    QStringLiteral(" where F_ProvinceID = ? and F_CountryID = ? and F_CityName = ?");

// Gives readList a plain function that fills a record without a list of names.
template <class R> void fillAll(const Row &row, R &r)
{
    row.fill(r);
}

} // namespace

// ---- countries

qint16 clsDataSCountry::QueryByID(clsSCountry &Entity)
{
    // The key is taken from Entity, and the row found is written back into the same object.
    return readRecord({QStringLiteral("select * from T_SCountry") + countryKey, {Entity.CountryID}},
                      [&](const Row &row) { row.fill(Entity); });
}

// The result code of readList is dropped, so the returned value tells nothing about success. No
// order is requested, so the rows come as the database delivers them.
QVariant clsDataSCountry::QueryAll(QList<clsSCountry> &colCountry)
{
    readList<clsSCountry>({QStringLiteral("select * from T_SCountry")}, colCountry,
                          fillAll<clsSCountry>, 0, Trap::error());
    return {};
}

qint16 clsDataSCountry::AddRecord(clsSCountry &Entity)
{
    // The check uses the same code the insert writes, so a country already stored is not inserted
    // again.
    return guardedAdd({QStringLiteral("select 1 from T_SCountry") + countryKey, {Entity.CountryID}},
                      insertOf(QStringLiteral("T_SCountry"), Entity));
}

// CountryID finds the row and Entity.CountryID replaces its code: CountryID "A1" with
// Entity.CountryID "A2" renames A1 to A2. Provinces and cities that carry the old code are not
// changed by this statement.
qint16 clsDataSCountry::UpdateRecord(clsSCountry &Entity, const QString &CountryID)
{
    return statementUpdate(
        {QStringLiteral("update T_SCountry set F_CountryName = ?, "
                        "F_CountryID = ?") +
             countryKey,
         {trimBlanks(Entity.CountryName), trimBlanks(Entity.CountryID), trimBlanks(CountryID)}},
        0);
}

// limit 1 caps the delete at one row. The update's result is not passed on, so the return value
// cannot tell whether a row went.
qint16 clsDataSCountry::DeleteRecord(clsSCountry &Entity)
{
    statementUpdate(
        {QStringLiteral("delete from T_SCountry") + countryKey + QStringLiteral(" limit 1"),
         {Entity.CountryID}},
        0);
    return 0;
}

// Reads into a local record and appends it unless the result is negative, so a failure reported as
// -1 adds nothing to the list. Only the code and the name are selected.
QVariant clsDataSCountry::QueryCountryName(QList<clsSCountry> &colCountry, const QString &CountryID)
{
    clsSCountry found;
    if (readRecord(
            {QStringLiteral("select F_CountryID, F_CountryName from T_SCountry") + countryKey,
             {CountryID}},
            [&](const Row &row) { row.fill(found); }, -1, Trap::error()) >= 0)
        colCountry.append(found);
    return {};
}

// ---- provinces

qint16 clsDataSProvince::QueryByID(clssprovince &Entity)
{
    // The country is part of the key, so the same province code can exist under two countries.
    return readRecord({QStringLiteral("select * from T_SProvince") + provinceKey,
                       {Entity.ProvinceID, Entity.CountryID}},
                      [&](const Row &row) { row.fill(Entity); });
}

QVariant clsDataSProvince::QueryAll(QList<clssprovince> &colProvince)
{
    readList<clssprovince>({QStringLiteral("select * from T_SProvince")}, colProvince,
                           fillAll<clssprovince>, 0, Trap::error());
    return {};
}

// Narrows the list with the country clause alone; as in QueryAll, only the list carries the
// answer.
QVariant clsDataSProvince::QueryAllByCountryID(QList<clssprovince> &colProvince,
                                               const QString &CountryID)
{
    readList<clssprovince>({QStringLiteral("select * from T_SProvince") + countryKey, {CountryID}},
                           colProvince, fillAll<clssprovince>, 0, Trap::error());
    return {};
}

qint16 clsDataSProvince::AddRecord(clssprovince &Entity)
{
    return guardedAdd({QStringLiteral("select 1 from T_SProvince") + provinceKey,
                       {Entity.ProvinceID, Entity.CountryID}},
                      insertOf(QStringLiteral("T_SProvince"), Entity));
}

// ProvinceID and CountryID are the key before the edit, so a province can change its code or move
// to another country in one statement.
qint16 clsDataSProvince::UpdateRecord(clssprovince &Entity, const QString &ProvinceID,
                                      const QString &CountryID)
{
    // The set part takes country, province, name, while the where clause takes province, country.
    // Swapping either pair would still run, but on the wrong columns.
    return statementUpdate(
        {QStringLiteral("update T_SProvince set F_CountryID = ?, "
                        "F_ProvinceID = ?, F_ProvinceName = ?") +
             provinceKey,
         {trimBlanks(Entity.CountryID), trimBlanks(Entity.ProvinceID), trimBlanks(Entity.ProvinceName),
          trimBlanks(ProvinceID), trimBlanks(CountryID)}},
        0);
}

// Both key parts come from Entity, so it must hold the stored codes and not edited ones.
qint16 clsDataSProvince::DeleteRecord(clssprovince &Entity)
{
    statementUpdate(
        {QStringLiteral("delete from T_SProvince") + provinceKey + QStringLiteral(" limit 1"),
         {Entity.ProvinceID, Entity.CountryID}},
        0);
    return 0;
}

// Follows QueryCountryName: a local record is appended for a result that is not negative, and the
// return value stays empty.
QVariant clsDataSProvince::QueryProvinceName(QList<clssprovince> &colProvince,
                                             const QString &ProvinceID, const QString &CountryID)
{
    clssprovince found;
    if (readRecord(
            {QStringLiteral("select F_ProvinceID, F_ProvinceName, F_CountryID from "
                            "T_SProvince") +
                 provinceKey,
             {ProvinceID, CountryID}},
            [&](const Row &row) { row.fill(found); }, -1, Trap::error()) >= 0)
        colProvince.append(found);
    return {};
}

// ---- cities

qint16 clsDataSCity::QueryByID(clsSCity &Entity)
{
    // All three key fields must be set in Entity beforehand, including the name.
    return readRecord({QStringLiteral("select * from T_SCity") + cityKey,
                       {Entity.ProvinceID, Entity.CountryID, Entity.CityName}},
                      [&](const Row &row) { row.fill(Entity); });
}

QVariant clsDataSCity::QueryAll(QList<clsSCity> &colProvince)
{
    readList<clsSCity>({QStringLiteral("select * from T_SCity")}, colProvince, fillAll<clsSCity>, 0,
                       Trap::error());
    return {};
}

// The arguments come country first, but the clause binds the province first, hence the reversed
// order in the parameter list.
QVariant clsDataSCity::QueryAllByProvinceId(QList<clsSCity> &colProvince, const QString &CountryID,
                                            const QString &ProvinceID)
{
    readList<clsSCity>(
        {QStringLiteral("select * from T_SCity") + provinceKey, {ProvinceID, CountryID}},
        colProvince, fillAll<clsSCity>, 0, Trap::error());
    return {};
}

qint16 clsDataSCity::AddRecord(clsSCity &Entity)
{
    return guardedAdd({QStringLiteral("select 1 from T_SCity") + cityKey,
                       {Entity.ProvinceID, Entity.CountryID, Entity.CityName}},
                      insertOf(QStringLiteral("T_SCity"), Entity));
}

// The name belongs to the key, so renaming a city is a key change: the old name has to come in as
// CityName and the new one in Entity.CityName.
qint16 clsDataSCity::UpdateRecord(clsSCity &Entity, const QString &ProvinceID,
                                  const QString &CountryID, const QString &CityName)
{
    // Six parameters, new values first and old key last; the first two of each half are in
    // opposite order.
    return statementUpdate(
        {QStringLiteral("update T_SCity set F_CountryID = ?, F_ProvinceID = ?, "
                        "F_CityName = ?") +
             cityKey,
         {trimBlanks(Entity.CountryID), trimBlanks(Entity.ProvinceID), trimBlanks(Entity.CityName),
          trimBlanks(ProvinceID), trimBlanks(CountryID), trimBlanks(CityName)}},
        0);
}

qint16 clsDataSCity::DeleteRecord(clsSCity &Entity)
{
    // Matches on the full key including the name, and removes one row at most.
    statementUpdate({QStringLiteral("delete from T_SCity") + cityKey + QStringLiteral(" limit 1"),
                     {Entity.ProvinceID, Entity.CountryID, Entity.CityName}},
                    0);
    return 0;
}

// Takes province before country, the opposite of QueryAllByProvinceId. Both are strings, so the
// compiler does not notice swapped arguments.
QVariant clsDataSCity::QueryCityName(QList<clsSCity> &colProvince, const QString &ProvinceID,
                                     const QString &CountryID, const QString &CityName)
{
    clsSCity found;
    if (readRecord(
            {QStringLiteral("select F_ProvinceID, F_CountryID, F_CityName from T_SCity") + cityKey,
             {ProvinceID, CountryID, CityName}},
            [&](const Row &row) { row.fill(found); }, -1, Trap::error()) >= 0)
        colProvince.append(found);
    return {};
}

} // namespace suitestore
