#pragma once

#include "tests/app/DocumentWindowTesting.h"

#include <QStringList>

#include <utility>

namespace qe::test {

// The fixture of the sales windows' tests: the document window fixture, and the messages the
// window showed since they were last asked for.
template <class Window> class SalesWindowTest : public DocumentWindowTest<Window> {
protected:
    // The messages shown since the last call, joined by "/"; they are then forgotten.
    QString said()
    {
        const QStringList texts = this->messages.texts();
        this->messages.clear();
        return texts.join(QLatin1Char('/'));
    }
    // The notes kept per customer stand on the document toolbar: walked through viewing,
    // adding, viewing, modifying and viewing again by the toolbar, each mode has its usable
    // buttons and the tabulation, audit and approval buttons stand off throughout.
    void expectSignOffButtonsOffInEveryMode()
    {
        using toolbar::Command;
        const std::pair<Command, const char *> steps[] = {{Command::Exit, "AMDP"},
                                                          {Command::Add, "SC"},
                                                          {Command::Null, "AMDP"},
                                                          {Command::Update, "SC"},
                                                          {Command::Null, "AMDP"}};
        for (auto [command, usable] : steps) {
            SCOPED_TRACE(int(command));
            if (command != Command::Exit)
                this->click(command);
            expectShownOff(this->window->bar(),
                           {Command::Tabulation, Command::Audit, Command::Approved});
            EXPECT_EQ(this->usable(), QString::fromLatin1(usable));
        }
    }
};

} // namespace qe::test
