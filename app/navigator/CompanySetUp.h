#pragma once

#include <QString>

namespace qe::db {
class Connection;
}

namespace navigator {

enum class SetUpResult {
    Ready,
    NoAdministrator,       // no account "admin" and no password to make it with
    AdministratorNotMade,  // the account "admin" could not be stored
};

// Prepares the company database for use, as every start of the program does: an earlier
// build's function catalogue is brought to one row per window, its text columns narrower than a
// window's boxes are widened with their texts kept, the function catalogue and the
// special rights are filed (missing rows added, names brought up to date), and the print tree
// lists the templates under reportsFolder. The administrator "admin" holds every right of the
// function catalogue and every special right that lets work be done. A missing administrator is
// made from adminPassword when one is given, else told by NoAdministrator, with the catalogues
// filed all the same. A database error is thrown as qe::db::DbError; nothing of the filing stays.
SetUpResult prepareCompany(qe::db::Connection &db, const QString &reportsFolder,
                           const QString &adminPassword = {});

} // namespace navigator
