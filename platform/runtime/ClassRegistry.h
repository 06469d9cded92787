#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace qe::runtime {

// Creatable classes of one kind (the data-access classes, the business classes), each
// registered under "Library.Class" and made by name. Names are matched without regard to
// case, as the component names always were.
template <class Base> class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    void add(const QString &identity, Factory make) { m_factories.insert(identity.toLower(), make); }
    // Takes a class out again (and hands its factory back, to put it back with add).
    Factory remove(const QString &identity) { return m_factories.take(identity.toLower()); }
    bool contains(const QString &identity) const { return m_factories.contains(identity.toLower()); }
    // A new object of the class; null when no class of that name is registered.
    std::unique_ptr<Base> create(const QString &identity) const
    {
        const auto it = m_factories.constFind(identity.toLower());
        return it == m_factories.cend() ? nullptr : (*it)();
    }

private:
    QHash<QString, Factory> m_factories;
};

} // namespace qe::runtime
