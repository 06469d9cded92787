/*
 * Hands every caller the same session object and resets it in place, so references already held
 * stay valid.
 */
#include "Session.h"

namespace shell {

Session &Session::current()
{
    static Session session;
    return session;
}

void Session::logOut()
{
    const QString reports = reportsPath;
    const QString server = serverPath;
    *this = Session{};
    reportsPath = reports;
    serverPath = server;
}

} // namespace shell
