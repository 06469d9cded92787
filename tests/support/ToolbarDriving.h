#pragma once

#include "controls/toolbar/BandBar.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

namespace qe::test {

// Clicks a toolbar button as the user does, so the toolbar's re-application of its rights
// after the click is part of what a test sees; a disabled button fails the test.
inline void clickCommand(toolbar::BandBar &bar, toolbar::Command command)
{
    QAbstractButton *b = bar.button(command);
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

// The usable buttons in the toolbar's own letters: A add, M modify, D delete, S save,
// C cancel, Q query, P print, R refresh (Exit is always usable).
inline QString usableCommands(const toolbar::BandBar &bar)
{
    using toolbar::Command;
    QString letters;
    const std::pair<Command, char> buttons[] = {
        {Command::Add, 'A'},   {Command::Update, 'M'}, {Command::Delete, 'D'},
        {Command::Save, 'S'},  {Command::Null, 'C'},   {Command::Query, 'Q'},
        {Command::Print, 'P'}, {Command::Refresh, 'R'}};
    for (auto [command, letter] : buttons)
        if (bar.button(command)->isEnabled())
            letters += QLatin1Char(letter);
    return letters;
}

// The buttons stand on the toolbar and are off, as on the windows that show them but never
// let them act.
inline void expectShownOff(const toolbar::BandBar &bar,
                           std::initializer_list<toolbar::Command> commands)
{
    for (const toolbar::Command command : commands) {
        QAbstractButton *button = bar.button(command);
        ASSERT_TRUE(button) << int(command);
        EXPECT_TRUE(button->isVisible()) << int(command);
        EXPECT_FALSE(button->isEnabled()) << int(command);
    }
}

inline void expectQueryAndRefreshShownOff(const toolbar::BandBar &bar)
{
    expectShownOff(bar, {toolbar::Command::Query, toolbar::Command::Refresh});
}

} // namespace qe::test
