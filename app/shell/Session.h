#pragma once

#include <QString>

namespace shell {

// The values every window of a run shares: who is logged in, where the company database is,
// where the program keeps its reports. One object for the whole program, filled by the
// start-up and the login; a window's own values (its right code, its approve flags) stay with
// the window. The database password is not kept here: the connection reads it sealed from
// my.ini when it opens.
class Session {
public:
    static Session &current();

    QString userId;       // T_SUser.F_UserID of the logged-in user
    QString userName;     // T_SUser.F_UserName
    QString loginName;    // the login name as typed, trimmed
    QString departmentId; // T_SUser.F_DepartmentID
    QString localIp;      // this workstation's address, taken at login
    QString serverIp;     // the database server as typed at login (my.ini serverIP)
    QString databaseName; // the company database (my.ini servername); pictures in <name>_pic
    QString dbUserId;     // the database user (my.ini serverUID)
    QString reportsPath;  // the program folder's "Reports", set at start-up
    QString serverPath;   // the update folder named in my.ini (serverPath), read at start-up

    bool loggedIn() const { return !userId.isEmpty(); }
    // Forgets the logged-in user (the folders stay).
    void logOut();
};

} // namespace shell
