#pragma once

#include "app/shell/Session.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QStringList>

#include <vector>

namespace qe::test {

// One value of the test database as text, for comparing stored rows in one line.
inline QString scalarText(const QString &sql)
{
    return scalar(sql).toString();
}

// Today's first document number, yyyymmdd001 of the server's date.
inline qint64 firstOfToday()
{
    return scalar(QStringLiteral("select (curdate()+0)*1000+1")).toLongLong();
}

// The first document number of a day some days before the server's date, so a stored note
// stands inside a window's twelve-month tree whatever day the test runs on.
inline qint64 firstOfDaysAgo(int days)
{
    return scalar(QStringLiteral("select ((curdate() - interval %1 day)+0)*1000+1").arg(days))
        .toLongLong();
}

// Catalogues a window under its right code and gives user U1 its run right and each of the
// named rights (F_AddRight...), so the tests start from a user who may do everything.
inline void grantWindow(const QString &module, const QString &moduleName, const QString &form,
                        const QStringList &rights)
{
    execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                           "values ('%1', '%2', '%3')")
                .arg(module, moduleName, form));
    execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, %1) "
                           "values ('U1', '%2', 1%3)")
                .arg(rights.join(QStringLiteral(", ")), module,
                     QStringLiteral(", 1").repeated(rights.size())));
}

// The date texts the notes' saves are tried with, and what each stores (F_DueDate|F_TaxDate).
struct TypedDates {
    const char *due;
    const char *tax;
    const char *stored;
};
inline const std::vector<TypedDates> &typedDates()
{
    static const std::vector<TypedDates> cases = {
        {"2026-03-04", "2026-03-05", "2026-03-04|2026-03-05"},
        {"abc", "2026-03-05", "1899-12-30|2026-03-05"},
        {"2026-03-04", "13/45", "2026-03-04|1899-12-30"},
        {"", "", "1899-12-30|1899-12-30"},
    };
    return cases;
}

// Signs in as user U1, login name zhang, whom T_SUser knows: the name the notes are written
// under.
inline void signInAsZhang()
{
    execute(QStringLiteral("insert into T_SUser (F_UserID, F_User) values ('U1', 'zhang')"));
    auto &session = shell::Session::current();
    session.userId = QStringLiteral("U1");
    session.loginName = QStringLiteral("zhang");
}

// The fixture every document window's tests stand on: the shared window fixture (the window
// opened in the main window as the navigator opens it, its toolbar clicked as the user does,
// its messages answered by the recorder) and the usage log of one opening.
template <class Window> class DocumentWindowTest : public WindowTest<Window> {
protected:
    // Opens and closes the window once; user U1's usage-log rows as "rows:window code:rows
    // with an end after their start, started within the last minute" (the server's clock).
    QString usageLogOfOneOpening()
    {
        this->open();
        this->close();
        return scalarText(QStringLiteral(
            "select concat(count(*), ':', min(F_ModuleID), ':', "
            "sum(F_EndTime >= F_StartTime and F_StartTime > now() - interval 1 minute)) "
            "from T_SLog where F_UserID = 'U1'"));
    }
};

} // namespace qe::test
