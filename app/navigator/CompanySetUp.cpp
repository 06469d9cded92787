#include "CompanySetUp.h"

#include "FunctionCatalogue.h"
#include "RightGroupCatalogue.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "records/core/SysRecords.h"
#include "stores/system/clsDataSUser.h"

namespace navigator {

namespace {

using qe::db::Connection;

const QString Administrator = QStringLiteral("admin");

// A database made before the catalogue held one row per window keys T_SModule by the right
// code alone; its key takes the window too, so a code can guard several windows.
void keyFunctionCatalogueByWindow(Connection &db)
{
    qe::db::Cursor key = db.exec(
        {QStringLiteral("select count(*) from information_schema.key_column_usage "
                        "where table_schema = database() and table_name = 't_smodule' "
                        "and constraint_name = 'PRIMARY'")});
    if (!key.next() || key.value(0).toInt() != 1)
        return;
    db.exec({QStringLiteral("update T_SModule set F_Forms = '' where F_Forms is null")});
    db.exec({QStringLiteral("alter table T_SModule modify F_Forms varchar(99) not null "
                            "default '', drop primary key, add primary key (F_ModuleID, F_Forms)")});
}

bool administratorExists(Connection &db)
{
    return db
        .exec({QStringLiteral("select 1 from T_SUser where F_UserID = ?"), {Administrator}})
        .next();
}

bool makeAdministrator(const QString &password)
{
    core::clsSUser admin;
    admin.UserID = Administrator;
    admin.User = Administrator;
    admin.UserName = QStringLiteral("系统管理员");
    admin.UserPassword = password;
    admin.UserStatus = 1;
    return sysstore::clsDataSUser().AddRecord(admin) == 1;
}

} // namespace

SetUpResult prepareCompany(Connection &db, const QString &reportsFolder,
                           const QString &adminPassword)
{
    // A change of a table's key ends any open transaction, so it comes first.
    keyFunctionCatalogueByWindow(db);
    qe::db::Transaction tx(db);
    seedModuleTable(db);
    seedGroupRights(db);
    if (!administratorExists(db)) {
        if (adminPassword.isEmpty()) {
            tx.commit();
            return SetUpResult::NoAdministrator;
        }
        if (!makeAdministrator(adminPassword))
            return SetUpResult::AdministratorNotMade;
    }
    grantEveryRight(db, Administrator);
    grantWorkingGroupRights(db, Administrator);
    seedPrintTree(db, reportsFolder);
    tx.commit();
    return SetUpResult::Ready;
}

} // namespace navigator
