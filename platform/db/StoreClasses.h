#pragma once

#include "Store.h"
#include "platform/runtime/ClassRegistry.h"

#include <initializer_list>

namespace qe::db {

// The data-access classes registered under "Library.Class" (SuiteStore.clsDataOexd), as the
// business tier creates them.
runtime::ClassRegistry<Store> &storeClasses();

// Makes a registered data-access class. Throws DbError (ClassNotRegistered) when no class
// of that name is registered, and whatever opening its connection throws.
std::unique_ptr<Store> createStore(const QString &identity);

// One entry of a store library's class table.
struct StoreClass {
    const char *name;
    std::unique_ptr<Store> (*make)();
};

template <class Data> StoreClass storeClass(const char *name)
{
    return {name, [] { return std::unique_ptr<Store>(new Data); }};
}

// A store library's table of its classes, registered when the library is loaded.
struct StoreLibrary {
    StoreLibrary(const char *library, std::initializer_list<StoreClass> classes);
};

} // namespace qe::db
