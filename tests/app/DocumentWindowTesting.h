#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/shell/Session.h"
#include "controls/toolbar/BandBar.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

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

// Clicks a toolbar button as the user does; a disabled button fails the test.
inline void click(frame::DocumentWindow &window, toolbar::Command command)
{
    QAbstractButton *b = window.bar().button(command);
    ASSERT_TRUE(b && b->isEnabled()) << int(command);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The usable buttons in the toolbar's letters, to compare a whole toolbar at once: A add,
// M modify, D delete, S save, C cancel, T tabulate, U audit, P print (Exit is always usable;
// a toolbar without the sign-off buttons never shows T or U).
inline QString usable(const frame::DocumentWindow &window)
{
    using toolbar::Command;
    QString letters;
    const std::pair<Command, char> buttons[] = {{Command::Add, 'A'},    {Command::Update, 'M'},
                                                {Command::Delete, 'D'}, {Command::Save, 'S'},
                                                {Command::Null, 'C'},   {Command::Tabulation, 'T'},
                                                {Command::Audit, 'U'},  {Command::Print, 'P'}};
    for (auto [command, letter] : buttons)
        if (QAbstractButton *b = window.bar().button(command); b && b->isEnabled())
            letters += QLatin1Char(letter);
    return letters;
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

// Signs in as user U1, login name zhang, whom T_SUser knows: the name the notes are written
// under.
inline void signInAsZhang()
{
    execute(QStringLiteral("insert into T_SUser (F_UserID, F_User) values ('U1', 'zhang')"));
    auto &session = shell::Session::current();
    session.userId = QStringLiteral("U1");
    session.loginName = QStringLiteral("zhang");
}

// The fixture every document window's tests stand on: the window opened as the navigator
// opens it, its toolbar clicked as the user does, its messages answered by the recorder, and
// the window closed after each test.
template <class Window> class DocumentWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (window)
            window->close();
        delete window;
    }
    Window &open()
    {
        window = new Window;
        window->open();
        window->show();
        return *window;
    }
    void click(toolbar::Command command) { qe::test::click(*window, command); }
    QString usable() const { return qe::test::usable(*window); }
    // Opens and closes the window once; user U1's usage-log rows as "rows:window code:rows
    // with an end after their start, started within the last minute" (the server's clock).
    QString usageLogOfOneOpening()
    {
        open();
        window->close();
        return scalarText(QStringLiteral(
            "select concat(count(*), ':', min(F_ModuleID), ':', "
            "sum(F_EndTime >= F_StartTime and F_StartTime > now() - interval 1 minute)) "
            "from T_SLog where F_UserID = 'U1'"));
    }

    MessageRecorder messages;
    QPointer<Window> window;
};

} // namespace qe::test
