/*
 * Keeps the single table from "Library.Class" names to factories, which StoreLibrary constructors
 * fill and createStore reads.
 */
#include "StoreClasses.h"

namespace qe::db {

runtime::ClassRegistry<Store> &storeClasses()
{
    // Built on first use, so a StoreLibrary constructed during static initialization finds it
    // ready whatever the order.
    static runtime::ClassRegistry<Store> registry;
    return registry;
}

std::unique_ptr<Store> createStore(const QString &identity)
{
    if (auto store = storeClasses().create(identity))
        return store;
    throw DbError(DbError::ClassNotRegistered,
                  QStringLiteral("不能创建对象：%1 没有注册").arg(identity));
}

StoreLibrary::StoreLibrary(const char *library, std::initializer_list<StoreClass> classes)
{
    const QString prefix = QString::fromLatin1(library) + u'.';
    for (const StoreClass &c : classes)
        storeClasses().add(prefix + QString::fromLatin1(c.name), c.make);
}

} // namespace qe::db
