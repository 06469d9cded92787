#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace shell {

// A window that loads in a step of its own after it is made: construction builds its widgets,
// open() loads it (its run-right check first). The registry runs the step for every window it
// makes; whoever makes such a window itself runs it before showing the window.
class OpeningWindow {
public:
    // Loads the window once: its run-right check, then given (what its opener hands it: its
    // caller, its arguments), then its load. False when the user may not run it (the refusal
    // shown, nothing given, nothing loaded) or when given fails; the window is then deleted
    // unshown. Given runs again, with no second load, for a window already open.
    virtual bool openGiven(const std::function<void()> &given) = 0;
    // The same with nothing given.
    bool open() { return openGiven({}); }

protected:
    ~OpeningWindow() = default;
};

// The windows the program can open by name: each window class registers a factory under its
// name (`frmSCurrency`), and whoever opens a window by name (the navigator, the main window's
// commands, report drill-downs, a window opening another) asks the registry. A window has one
// program-wide instance: made on first use, kept while it is open, made anew after it closed.
class WindowRegistry {
public:
    using Factory = std::function<QWidget *()>;

    static WindowRegistry &instance();

    // Registers (or replaces) the factory of a window class.
    void add(const QString &name, Factory factory);
    void remove(const QString &name);
    bool has(const QString &name) const { return m_factories.contains(name); }
    // The registered class names, sorted.
    QStringList names() const;

    // The window's one instance, made and opened now when it is not open; nullptr when no
    // factory is registered under the name or when the user may not run the window (its
    // refusal shown, the window deleted unshown). The window's object name is its class name.
    QWidget *window(const QString &name);
    // Opens the window for a caller that hands it what it is opened with: a window made now
    // gets configure (its caller, its arguments) after its run-right check and before its load;
    // an open one gets it as it stands. Then show shows it: by default in front of every other
    // window. nullptr, and nothing configured or shown, as window() gives it: a window the user
    // may not run is never configured.
    using Configure = std::function<void(QWidget &)>;
    QWidget *open(const QString &name, const Configure &configure,
                  const Configure &show = showInFront);
    // The same for a window of a known class; nullptr also when the window is of another.
    template <class Window>
    Window *open(const QString &name, const std::function<void(Window &)> &configure,
                 const std::function<void(Window &)> &show = showInFront)
    {
        const auto as = [](const std::function<void(Window &)> &step) -> Configure {
            return [step](QWidget &made) {
                if (auto *window = dynamic_cast<Window *>(&made); window && step)
                    step(*window);
            };
        };
        return dynamic_cast<Window *>(open(name, as(configure), as(show)));
    }
    // Shows the window and brings it in front, its child window too inside the main window.
    static void showInFront(QWidget &window);
    // The open instance, or nullptr.
    QWidget *openWindow(const QString &name) const;
    // Closes the open instance as its Exit does, so the next open makes and loads it afresh;
    // false when it stays open (its close was refused).
    bool close(const QString &name);
    // A further window of the class beside the shared one (a report viewer per report), made
    // and opened as window() makes one.
    QWidget *newWindow(const QString &name) const;
    // The same, given configure between its run-right check and its load.
    QWidget *newWindow(const QString &name, const Configure &configure) const;
    // Every window the registry made and opened that still exists, in the order they were
    // made: what the program opened, whatever became of its parent.
    QList<QWidget *> madeWindows() const;
    // A window of the class made by its factory and not opened (nothing loaded, nothing
    // checked), for a look at what it declares; the caller owns it. nullptr for an unknown
    // name.
    QWidget *unopened(const QString &name) const;

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_open;
    mutable QList<QPointer<QWidget>> m_made;
};

} // namespace shell
