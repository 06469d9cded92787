#include "app/navigator/FunctionCatalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/settings/MyIni.h"
#include "records/core/SysRecords.h"
#include "stores/system/clsDataSUser.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

// qe-setup MYINI [--admin-password-stdin]
// Prepares the company database that my.ini names for its first use: T_SModule holds the
// function catalogue, and the administrator "admin" holds every right of it; the print tree
// lists the templates of the reports folder beside my.ini (the program's), which admin may
// preview. The account
// itself is made only with --admin-password-stdin, from the password on the first line of
// the standard input (never on the command line); without it a missing account is told by
// exit code 3, so scripts/run.sh can ask for a password and call again.
namespace {

using qe::db::Connection;

bool adminExists(Connection &db)
{
    return db.exec({QStringLiteral("select 1 from T_SUser where F_UserID = 'admin'")}).next();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool makeAdmin = args.size() == 3 && args[2] == QLatin1String("--admin-password-stdin");
    if (args.size() != 2 && !makeAdmin) {
        std::fprintf(stderr, "usage: qe-setup MYINI [--admin-password-stdin]\n");
        return 2;
    }
    qe::settings::MyIni::setPath(args[1]);
    try {
        Connection &db = Connection::ofThread();
        qe::db::Transaction tx(db);
        navigator::seedModuleTable(db);
        if (!adminExists(db)) {
            if (!makeAdmin) {
                tx.commit();
                return 3;
            }
            const QString password = QTextStream(stdin).readLine();
            if (password.isEmpty()) {
                std::fprintf(stderr, "qe-setup: the administrator's password is empty\n");
                return 1;
            }
            core::clsSUser admin;
            admin.UserID = QStringLiteral("admin");
            admin.User = QStringLiteral("admin");
            admin.UserName = QStringLiteral("系统管理员");
            admin.UserPassword = password;
            admin.UserStatus = 1;
            sysstore::clsDataSUser users;
            if (users.AddRecord(admin) != 1) {
                std::fprintf(stderr, "qe-setup: the administrator account was not made\n");
                return 1;
            }
        }
        navigator::grantEveryRight(db, QStringLiteral("admin"));
        navigator::seedPrintTree(db, QFileInfo(args[1]).absolutePath() + QStringLiteral("/Reports"),
                                 QStringLiteral("admin"));
        tx.commit();
    } catch (const qe::db::DbError &e) {
        std::fprintf(stderr, "qe-setup: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
