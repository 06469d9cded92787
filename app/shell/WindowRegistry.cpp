#include "WindowRegistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

WindowRegistry &WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(const QString &name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

void WindowRegistry::remove(const QString &name)
{
    m_factories.remove(name);
}

QWidget *WindowRegistry::window(const QString &name)
{
    if (QWidget *open = openWindow(name))
        return open;
    QWidget *made = newWindow(name);
    if (made)
        m_open.insert(name, made);
    return made;
}

QWidget *WindowRegistry::open(const QString &name, const Configure &configure,
                              const Configure &show)
{
    QWidget *window = openWindow(name);
    if (window) {
        if (configure)
            configure(*window);
    } else {
        window = newWindow(name, configure);
        if (!window)
            return nullptr;
        m_open.insert(name, window);
    }
    if (show)
        show(*window);
    return window;
}

void WindowRegistry::showInFront(QWidget &window)
{
    window.show();
    if (auto *holder = qobject_cast<QMdiSubWindow *>(window.parentWidget())) {
        holder->show();
        if (QMdiArea *area = holder->mdiArea())
            area->setActiveSubWindow(holder);
        return;
    }
    window.raise();
    window.activateWindow();
}

QWidget *WindowRegistry::openWindow(const QString &name) const
{
    return m_open.value(name).data();
}

bool WindowRegistry::close(const QString &name)
{
    QWidget *open = openWindow(name);
    if (!open)
        return true;
    // Inside the main window its holder closes it, and goes with it.
    QWidget *holder = qobject_cast<QMdiSubWindow *>(open->parentWidget());
    if (!(holder ? holder : open)->close())
        return false;
    m_open.remove(name);
    return true;
}

QStringList WindowRegistry::names() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

QList<QWidget *> WindowRegistry::madeWindows() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &made : m_made)
        if (made)
            windows.append(made);
    return windows;
}

QWidget *WindowRegistry::unopened(const QString &name) const
{
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.cend())
        return nullptr;
    QWidget *made = (*factory)();
    if (made && made->objectName().isEmpty())
        made->setObjectName(name);
    return made;
}

QWidget *WindowRegistry::newWindow(const QString &name) const
{
    return newWindow(name, {});
}

QWidget *WindowRegistry::newWindow(const QString &name, const Configure &configure) const
{
    QWidget *made = unopened(name);
    if (!made)
        return nullptr;
    if (auto *opening = dynamic_cast<OpeningWindow *>(made)) {
        const auto given = [&configure, made] {
            if (configure)
                configure(*made);
        };
        if (!opening->openGiven(given)) {
            delete made;
            return nullptr;
        }
    } else if (configure) {
        configure(*made);
    }
    m_made.removeAll(nullptr);
    m_made.append(made);
    return made;
}

} // namespace shell
