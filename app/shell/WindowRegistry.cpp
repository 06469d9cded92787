#include "WindowRegistry.h"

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

QWidget *WindowRegistry::openWindow(const QString &name) const
{
    return m_open.value(name).data();
}

QStringList WindowRegistry::names() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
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
    QWidget *made = unopened(name);
    if (!made)
        return nullptr;
    if (auto *opening = dynamic_cast<OpeningWindow *>(made); opening && !opening->open()) {
        delete made;
        return nullptr;
    }
    return made;
}

} // namespace shell
