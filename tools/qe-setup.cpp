#include "app/navigator/CompanySetUp.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/settings/MyIni.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

// qe-setup MYINI [--admin-password-stdin]
// Prepares the company database that my.ini names for its use (navigator::prepareCompany): the
// function catalogue, the special rights, the administrator "admin" with every right, and the
// print tree of the reports folder beside my.ini (the program's). The account itself is made
// only with --admin-password-stdin, from the password on the first line of the standard input
// (never on the command line); without it a missing account is told by exit code 3, so
// scripts/run.sh can ask for a password and call again.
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
    QString password;
    if (makeAdmin) {
        password = QTextStream(stdin).readLine();
        if (password.isEmpty()) {
            std::fprintf(stderr, "qe-setup: the administrator's password is empty\n");
            return 1;
        }
    }
    try {
        switch (navigator::prepareCompany(qe::db::Connection::ofThread(),
                                          QFileInfo(args[1]).absolutePath() +
                                              QStringLiteral("/Reports"),
                                          password)) {
        case navigator::SetUpResult::Ready:
            return 0;
        case navigator::SetUpResult::NoAdministrator:
            return 3;
        case navigator::SetUpResult::AdministratorNotMade:
            std::fprintf(stderr, "qe-setup: the administrator account was not made\n");
            return 1;
        }
    } catch (const qe::db::DbError &e) {
        std::fprintf(stderr, "qe-setup: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 1;
}
