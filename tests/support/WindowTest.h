#pragma once

#include "app/shell/WindowRegistry.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/ToolbarDriving.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <stdexcept>
#include <type_traits>

namespace qe::test {

// The fixture of one window's tests: the shell fixture's main window, active, with the window
// opened in it by its class name as the navigator opens it, its toolbar clicked as a person
// clicks it.
template <class Window> class WindowTest : public ShellFixture {
protected:
    // The window is known to the registry under its class's name, as the program registers it.
    void SetUp() override
    {
        ShellFixture::SetUp();
        if constexpr (std::is_default_constructible_v<Window>) {
            const QString name = QString::fromLatin1(Window::staticMetaObject.className())
                                     .section(QStringLiteral("::"), -1);
            if (!shell::WindowRegistry::instance().has(name))
                shell::WindowRegistry::instance().add(name, [] { return new Window; });
        }
    }
    // Opens the window under its class's name, or under the name given (a class built under
    // several names); the test ends when the window does not open.
    Window &open(const QString &name = {})
    {
        if constexpr (std::is_default_constructible_v<Window>)
            window =
                name.isEmpty() ? ShellFixture::open<Window>() : ShellFixture::open<Window>(name);
        else
            window = ShellFixture::open<Window>(name);
        if (!window)
            throw std::runtime_error("the window did not open");
        // The main window is the active one, so the focus goes where a person's would.
        window->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(window->window()))
            throw std::runtime_error("the main window did not become active");
        return *window;
    }
    // Closes the window through its toolbar's Exit, and lets it go.
    void close()
    {
        click(toolbar::Command::Exit);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void click(toolbar::Command command) { clickCommand(window->bar(), command); }
    QString usable() const { return usableCommands(window->bar()); }

    QPointer<Window> window;
};

} // namespace qe::test
