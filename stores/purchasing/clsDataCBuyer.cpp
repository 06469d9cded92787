/*
 * Looks up and maintains the buyers of T_CBuyer by identifier, by name or by a filter of text
 * fragments. The add and the update share lookupOf to detect an identifier already in use, and the
 * update and the delete share byId to address the row. The queries return 2 on error, the writing
 * methods 0.
 */
#include "clsDataCBuyer.h"

namespace purchstore {

using core::clsCBuyer;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString buyers = QStringLiteral("T_CBuyer");

// Turns the filter's field into a fixed column name, so a caller supplies the searched text but no
// SQL. A new Field value needs its case here, as reaching the end of the function is undefined
// behaviour.
QString columnOf(CBuyerFilter::Field field)
{
    switch (field) {
    case CBuyerFilter::Field::BuyerID:
        return QStringLiteral("F_BuyerID");
    case CBuyerFilter::Field::Buyer_1st:
        return QStringLiteral("F_Buyer_1st");
    }
    Q_UNREACHABLE();
}

Statement selectionOf(const CBuyerFilter &filter)
{
    qe::db::Conditions c;
    for (const CBuyerFilter::Contains &t : filter.texts)
        c.contains(columnOf(t.field), t.text);
    return c.appliedTo(QStringLiteral("select * from T_CBuyer"));
}

Statement byId(const QString &buyerId)
{
    return {QStringLiteral("F_BuyerID = ?"), {buyerId}};
}

Statement lookupOf(const QString &buyerId)
{
    return {QStringLiteral("select 1 from T_CBuyer where F_BuyerID = ?"), {buyerId}};
}

} // namespace

qint16 clsDataCBuyer::QueryIDByName(clsCBuyer &Entity)
{
    // Names are not checked for being unique; when several buyers share one, the statement does
    // not fix whose identifier is returned.
    return readRecord(
        {QStringLiteral("select * from T_CBuyer where F_Buyer_1st = ?"), {Entity.Buyer_1st}},
        [&](const Row &row) { row.fill(Entity, {"BuYerID"}); }, 2, Trap::stop());
}

qint16 clsDataCBuyer::QueryByStrSql(QList<clsCBuyer> &colCBuyer, const CBuyerFilter &strSql)
{
    // The other fields of the appended records keep their initial values, so such a record must
    // not be passed on to UpdateRecord.
    return readList<clsCBuyer>(
        selectionOf(strSql), colCBuyer,
        [](const Row &row, clsCBuyer &e) {
            row.fill(e, {"BuYerID", "Buyer_1st"});
        },
        2, Trap::stop());
}

qint16 clsDataCBuyer::QueryByID(clsCBuyer &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_CBuyer where F_BuyerID = ?"), {Entity.BuYerID}},
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stop());
}

qint16 clsDataCBuyer::QueryAll(QList<clsCBuyer> &colCBuyer)
{
    return readList<clsCBuyer>(
        {QStringLiteral("select * from T_CBuyer")}, colCBuyer,
        [](const Row &row, clsCBuyer &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataCBuyer::AddRecord(clsCBuyer &Entity)
{
    return guardedAdd(lookupOf(Entity.BuYerID), insertOf(buyers, Entity));
}

qint16 clsDataCBuyer::UpdateRecord(clsCBuyer &objEntCBuyer, clsCBuyer &objEntOldCBuyer)
{
    // The identifiers compare exactly here, letter case included; only a changed one is
    // looked up.
    const bool renamed = objEntCBuyer.BuYerID != objEntOldCBuyer.BuYerID;
    // An unchanged identifier would find the buyer's own row and pass for a duplicate, so it skips
    // the look-up: B01 to B01 is written directly, B01 to B02 first checks B02. The row is
    // addressed by the old identifier and receives the new one.
    return guardedUpdate(renamed ? std::optional(lookupOf(objEntCBuyer.BuYerID)) : std::nullopt,
                         updateOf(buyers, objEntCBuyer, byId(objEntOldCBuyer.BuYerID)), 0);
}

qint16 clsDataCBuyer::DeleteRecord(clsCBuyer &Entity)
{
    // The 1 passed here is the result for a missing buyer, so it cannot be told from a real
    // delete.
    return cursorDeleteTested(buyers, byId(Entity.BuYerID), 1, 0, Trap::stop());
}

} // namespace purchstore
