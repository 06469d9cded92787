/*
 * Keeps the rows of T_SRight, each found by user and right code together. Two operations act on
 * all rows of a user, the others on a single row. Result codes differ between operations, so a
 * caller must not test them alike: 2 is an error in the first two, but in the other three it means
 * no row to change or a row already there, and 0 is the error.
 */
#include "clsDataSRight.h"

namespace sysstore {

using core::clsSRight;
using qe::db::Row;
using qe::db::Trap;

namespace {

const QString table = QStringLiteral("T_SRight");

} // namespace

QVariant clsDataSRight::UpdateSRightByUserID(const QString &newUserID, const QString &oldUserID)
{
    return QVariant::fromValue(
        statementUpdate({QStringLiteral("update T_SRight set F_UserID = ? where F_UserID = ?"),
                         {newUserID, oldUserID}},
                        2));
}

QVariant clsDataSRight::QueryByID(clsSRight &Entity)
{
    return QVariant::fromValue(readRecord(
        {QStringLiteral("select * from T_SRight where F_UserID = ? and F_ModuleID = ?"),
         {Entity.UserID, Entity.ModuleID}},
        [&](const Row &row) {
            // The flags are listed by name so that the two key fields of the record are not
            // written.
            row.fill(Entity, {"RunRight", "AddRight", "ModifyRight", "DeleteRight", "QueryRight",
                              "PrintRight", "TabulationRight", "AuditRight", "ApprovedRight"});
        }));
}

qint16 clsDataSRight::DeleteRecord(QString &strUserID)
{
    return cursorDeleteEvery(table, {QStringLiteral("F_UserID = ?"), {strUserID}}, 0, Trap::plain(),
                             2);
}

qint16 clsDataSRight::UpdateRecord(clsSRight &Entity, QString &strOldUserID)
{
    // The row is sought under the old user but the record's own right code, so this can give a row
    // to another user but cannot change its right code.
    return cursorUpdateTested(updateOf(table, Entity,
                                       {QStringLiteral("F_UserID = ? and F_ModuleID = ?"),
                                        {strOldUserID, Entity.ModuleID}}),
                              2, 0);
}

qint16 clsDataSRight::AddRecord(clsSRight &Entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from T_SRight where F_UserID = ? and F_ModuleID = ?"),
         {Entity.UserID, Entity.ModuleID}},
        insertOf(table, Entity));
}

} // namespace sysstore
