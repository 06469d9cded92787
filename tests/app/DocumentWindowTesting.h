#pragma once

#include "app/frame/DocumentWindow.h"
#include "controls/toolbar/BandBar.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractButton>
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
    const std::pair<Command, char> buttons[] = {
        {Command::Add, 'A'},   {Command::Update, 'M'},     {Command::Delete, 'D'},
        {Command::Save, 'S'},  {Command::Null, 'C'},       {Command::Tabulation, 'T'},
        {Command::Audit, 'U'}, {Command::Print, 'P'}};
    for (auto [command, letter] : buttons)
        if (QAbstractButton *b = window.bar().button(command); b && b->isEnabled())
            letters += QLatin1Char(letter);
    return letters;
}

} // namespace qe::test
