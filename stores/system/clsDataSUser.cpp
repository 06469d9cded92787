#include "clsDataSUser.h"

#include "platform/settings/PasswordHash.h"
#include "platform/settings/SettingsError.h"

#include <optional>

namespace sysstore {

using core::clsSUser;
using qe::db::DbError;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// The stored form of a typed password; a failure to hash goes through the operation's trap.
QString protectedForm(const QString &typed)
{
    try {
        return qe::settings::hashPassword(typed);
    } catch (const qe::settings::SettingsError &e) {
        throw DbError(0, e.text());
    }
}

// The rewrite of the account oldId from the record. A password left empty keeps the stored
// one: no read hands the stored value out, so an account shown and saved again comes back
// with an empty password.
Statement accountUpdate(const clsSUser &e, const QString &oldId)
{
    Statement s{QStringLiteral("update T_SUser set F_UserID = ?, F_User = ?, F_DepartmentID = ?, "
                               "F_UserName = ?, F_EmploymentDate = ?, F_UserStatus = ?"),
                {e.UserID, e.User, e.DepartmentID, e.UserName,
                 qe::kinds::dateToDb(e.EmploymentDate), int(e.UserStatus)}};
    if (!e.UserPassword.isEmpty()) {
        s.sql += QStringLiteral(", F_UserPassword = ?");
        s.params << protectedForm(e.UserPassword);
    }
    s.sql += QStringLiteral(" where F_UserID = ?");
    s.params << oldId;
    return s;
}

// Every column of an account except the password hash, which stays in the database.
void copyAccount(const Row &row, clsSUser &user)
{
    row.fill(user);
    user.UserPassword.clear();
}

QString textField(const qe::Record &entity, const char *name)
{
    qe::DispatchError error = qe::DispatchError::None;
    const QVariant value = qe::getProperty(entity, QLatin1StringView(name), &error);
    QString text;
    if (error == qe::DispatchError::None)
        error = qe::kinds::toText(value, &text);
    if (error != qe::DispatchError::None)
        throw DbError(0, qe::dispatchErrorText(error));
    return text;
}

void putField(qe::Record &entity, const char *name, const QVariant &value)
{
    const qe::DispatchError error = qe::putProperty(entity, QLatin1StringView(name), value);
    if (error != qe::DispatchError::None)
        throw DbError(0, qe::dispatchErrorText(error));
}

} // namespace

qint16 clsDataSUser::UpdateRecord(clsSUser &Entity, QString &strOldUserID)
{
    // The outer trap reports a password that cannot be hashed; the update reports its own.
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        std::optional<Statement> newIdTaken;
        if (Entity.UserID != strOldUserID)
            newIdTaken = Statement{QStringLiteral("select 1 from T_SUser where F_UserID = ?"),
                                   {Entity.UserID}};
        return guardedUpdate(newIdTaken, accountUpdate(Entity, strOldUserID), 0);
    });
}

qint16 clsDataSUser::DeleteRecord(QString &strUserID)
{
    return cursorDeleteTested(QStringLiteral("T_SUser"),
                              {QStringLiteral("F_UserID = ?"), {strUserID}}, 2, 0, Trap::plain());
}

qint16 clsDataSUser::AddRecord(clsSUser &Entity)
{
    // The outer trap reports a password that cannot be hashed; the add reports its own.
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        clsSUser stored = Entity;
        stored.UserPassword = protectedForm(Entity.UserPassword);
        return guardedAdd(
            {QStringLiteral("select 1 from T_SUser where F_UserID = ?"), {Entity.UserID}},
            insertOf(QStringLiteral("T_SUser"), stored));
    });
}

qint16 clsDataSUser::QueryByUserID(clsSUser &Entity)
{
    return readRecord({QStringLiteral("select * from T_SUser where F_UserID = ?"), {Entity.UserID}},
                      [&](const Row &row) { copyAccount(row, Entity); });
}

qint16 clsDataSUser::QueryAll(QList<clsSUser> &colSUser)
{
    return readList<clsSUser>({QStringLiteral("select * from T_SUser")}, colSUser, copyAccount);
}

qint16 clsDataSUser::QueryUser(QString &strUser)
{
    return readRecord({QStringLiteral("select 1 from T_SUser where F_User = ?"), {strUser}},
                      [](const Row &) {});
}

qint16 clsDataSUser::Query(qe::Record &Entity)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        const QString typed = textField(Entity, "UserPassword");
        qe::db::Cursor q = exec({QStringLiteral("select * from T_SUser where F_User = ?"),
                                 {textField(Entity, "User")}});
        while (q.next()) {
            const Row row(q);
            if (row.isNull(u"F_UserPassword"))
                continue;
            const QString stored = row.text(u"F_UserPassword");
            if (!qe::settings::accountPasswordMatches(stored, typed))
                continue;
            // The account's fields are read in full before anything is written, so a null
            // among them fails the check with nothing changed.
            clsSUser account;
            row.fillStrict(account,
                           {"UserID", "DepartmentID", "EmploymentDate", "UserStatus", "UserName"});
            if (!qe::settings::isPasswordHash(stored))
                exec({QStringLiteral("update T_SUser set F_UserPassword = ? "
                                     "where F_UserID = ? and F_UserPassword = ?"),
                      {protectedForm(typed), account.UserID, stored}});
            putField(Entity, "UserID", account.UserID);
            putField(Entity, "DepartmentID", account.DepartmentID);
            putField(Entity, "EmploymentDate", QVariant::fromValue(account.EmploymentDate));
            putField(Entity, "UserStatus", int(account.UserStatus));
            putField(Entity, "UserName", account.UserName);
            return 1;
        }
        return 0;
    });
}

qint16 clsDataSUser::QueryUserName(clsSUser &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_SUser where F_User = ?"), {Entity.User}},
        [&](const Row &row) {
            row.fillStrict(Entity, {"UserID", "DepartmentID", "EmploymentDate", "UserStatus",
                                    "User", "UserName"});
        },
        0, Trap::error());
}

} // namespace sysstore
