/*
 * Reads and changes user grants in the table whose name the subclass hands to the constructor.
 * Methods that work on one grant share the three-part key condition from rowOf, while the others
 * select by user or take the whole table. The meaning of 0 and 2 changes from method to method, so
 * a result must be read against the method that gave it.
 */
#include "UserGrantStore.h"

namespace sysstore {

using core::clsSSpecRight;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

Statement UserGrantStore::rowOf(const clsSSpecRight &grant) const
{
    // This is a bare condition and not a full statement: QueryByID and AddRecord put it behind
    // their own "where", and DeleteRecord passes it on with the table name. The values must stay
    // in the order of the question marks.
    return {QStringLiteral("F_UserID = ? and F_ModuleID = ? and F_RightID = ?"),
            {grant.UserID, grant.ModuleID, grant.RightID}};
}

qint16 UserGrantStore::QureyAll(QList<clsSSpecRight> &objColl)
{
    // An empty table answers 2 and an error 0, the reverse of QueryByUserID.
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        qe::db::Cursor q = exec({QStringLiteral("select * from %1").arg(m_table)});
        // This first step both tests for an empty table and lands on the first row, so the loop
        // must read before it advances. Rows appended before a failing one stay in objColl.
        if (!q.next())
            return 2;
        do {
            clsSSpecRight grant;
            Row(q).fillStrict(grant);
            objColl.append(grant);
        } while (q.next());
        return 1;
    });
}

qint16 UserGrantStore::UpdateRecord(QString &strNewUserID, QString &strOldUserID)
{
    // One statement moves every row, so a failure leaves all of them where they were.
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        // This must come before the update, or the grants of two users would be merged. Moving a
        // user with rows onto the same identifier also ends here with 2, since the probe finds the
        // user's own rows.
        if (exec({QStringLiteral("select 1 from %1 where F_UserID = ? limit 1").arg(m_table),
                  {strNewUserID}})
                .next())
            return 2;
        const qe::db::Cursor moved =
            exec({QStringLiteral("update %1 set F_UserID = ? where F_UserID = ?").arg(m_table),
                  {strNewUserID, strOldUserID}});
        return moved.numRowsAffected() > 0 ? 1 : 0;
    });
}

qint16 UserGrantStore::QueryByUserID(QList<clsSSpecRight> &colSSpecRight, QString &strUserID)
{
    return readList(
        Statement{QStringLiteral("select * from %1 where F_UserID = ?").arg(m_table), {strUserID}},
        colSSpecRight);
}

qint16 UserGrantStore::QueryByID(clsSSpecRight &Entity)
{
    const Statement row = rowOf(Entity);
    return readRecord(
        {QStringLiteral("select 1 from %1 where %2").arg(m_table, row.sql), row.params},
        [](const Row &) {});
}

qint16 UserGrantStore::AddRecord(clsSSpecRight &Entity)
{
    const Statement row = rowOf(Entity);
    return guardedAdd(
        {QStringLiteral("select 1 from %1 where %2").arg(m_table, row.sql), row.params},
        insertOf(m_table, Entity));
}

qint16 UserGrantStore::DeleteRecord(clsSSpecRight &Entity)
{
    // Here the code for a missing row (2) comes before the one for an error (0); cursorDeleteEvery
    // below takes the error code first and the code for no rows last.
    return cursorDeleteTested(m_table, rowOf(Entity), 2, 0, Trap::plain());
}

qint16 UserGrantStore::DeleteRecordByUserID(QString &strUserID)
{
    return cursorDeleteEvery(m_table, {QStringLiteral("F_UserID = ?"), {strUserID}}, 0,
                             Trap::plain(), 2);
}

} // namespace sysstore
