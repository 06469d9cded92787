#pragma once

#include "app/frame/FunctionWindow.h"
#include "app/navigator/FunctionCatalogue.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "rules/system/clsBusSModule.h"
#include "tests/support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <memory>

#include <gtest/gtest.h>

namespace qe::test {

// The function catalogue's rows for a window put into T_SModule, as every company's holds
// them: the right code they give it, empty for a window outside the catalogue.
inline QString catalogue(const QString &formName)
{
    QString code;
    for (const navigator::ModuleRow &row : navigator::moduleRows()) {
        if (row.window != formName)
            continue;
        if (code.isEmpty())
            code = row.rightCode;
        QSqlQuery add(database());
        add.prepare(QStringLiteral("insert ignore into T_SModule (F_ModuleID, F_ModuleName, "
                                   "F_Forms) values (?, ?, ?)"));
        add.addBindValue(row.rightCode);
        add.addBindValue(row.name);
        add.addBindValue(row.window);
        EXPECT_TRUE(add.exec()) << qPrintable(add.lastError().text());
    }
    return code;
}

// The right code the program's function catalogue gives a window. Only where the frame would
// refuse the window, because T_SModule does not name it and it carries no usage-log code of its
// own, do the catalogue's rows go into T_SModule; else the test's catalogue stays as arranged.
inline QString catalogue(const frame::WindowDeclaration &d)
{
    if (d.logCode.isEmpty())
        return catalogue(d.formName);
    for (const navigator::ModuleRow &row : navigator::moduleRows())
        if (row.window == d.formName)
            return row.rightCode;
    return {};
}

// Gives the session's user the run right that a window checks as it opens: its declared right,
// else the code T_SModule gives its name, else the program's catalogue's, else its usage-log
// code. A rights row the test arranged for that code stays as it is, so a test of what the
// window does opens it as a user who may, and a test of a refusal keeps its own rows.
inline void grantRunRightOf(const frame::FunctionWindow &window)
{
    const frame::WindowDeclaration &d = window.declaration();
    QString code = d.runRight;
    if (code.isEmpty()) {
        core::clsSModule entry;
        entry.Forms = d.formName;
        if (sysrules::clsBusSModule().QueryByFrmName(entry) == 1)
            code = entry.ModuleID.trimmed();
    }
    if (code.isEmpty())
        code = catalogue(d);
    if (code.isEmpty())
        code = d.logCode;
    if (code.isEmpty())
        return; // nothing to grant: the window opens for every user or is refused for all
    QSqlQuery grant(database());
    grant.prepare(QStringLiteral("insert ignore into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                                 "values (?, ?, 1)"));
    grant.addBindValue(shell::Session::current().userId);
    grant.addBindValue(code);
    EXPECT_TRUE(grant.exec()) << qPrintable(grant.lastError().text());
}

// The same for the window the program makes under a registered name, before it is made.
inline void grantRunRightOf(const QString &registeredName)
{
    const std::unique_ptr<QWidget> made(shell::WindowRegistry::instance().unopened(registeredName));
    if (const auto *function = qobject_cast<const frame::FunctionWindow *>(made.get()))
        grantRunRightOf(*function);
}

// Opens a window for the logged-in user once they hold its run right: true when it opened.
inline bool openWithRunRight(frame::FunctionWindow &window)
{
    grantRunRightOf(window);
    return window.open();
}

} // namespace qe::test
