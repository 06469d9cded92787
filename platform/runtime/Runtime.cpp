/*
 * Collects record types in two stages and creates records from them. Registrars, run while
 * libraries load, merely queue a function per class; registerLibrary later calls those functions
 * and files the types by identity and class identifier. Lookups and create find nothing for a
 * library until that second stage has run.
 */
#include "Runtime.h"

#include "Kinds.h"

#include <QHash>
#include <QMap>

namespace qe {

namespace {

struct Registry {
    QMap<QString, QList<const RecordType &(*)()>> pending; // by library, in load order
    QHash<QString, const RecordType *> byIdentity;         // identity folded to lower case
    QHash<QUuid, const RecordType *> byClassId;
    QList<const RecordType *> ordered;
};

Registry &registry()
{
    // Built on first use, because registrars in other source files may run before this file's own
    // statics are set up.
    static Registry r;
    return r;
}

} // namespace

detail::RecordRegistrar::RecordRegistrar(const char *library, const RecordType &(*type)())
{
    registry().pending[QString::fromLatin1(library)].append(type);
}

namespace runtime {

void registerLibrary(const QString &library)
{
    Registry &r = registry();
    // Taking the list out of pending leaves a repeated call nothing to add.
    const auto types = r.pending.take(library);
    for (auto typeOf : types) {
        const RecordType *t = &typeOf();
        r.byIdentity.insert(t->identity().toLower(), t);
        r.byClassId.insert(t->classId(), t);
        r.ordered.append(t);
    }
}

const RecordType *findType(QStringView identity)
{
    // Must fold case exactly as registerLibrary does for its keys.
    return registry().byIdentity.value(identity.toString().toLower());
}

const RecordType *findType(const QUuid &classId)
{
    return registry().byClassId.value(classId);
}

QList<const RecordType *> registeredTypes(const QString &library)
{
    QList<const RecordType *> out;
    for (const RecordType *t : registry().ordered)
        if (library.isEmpty() || t->library() == library)
            out.append(t);
    return out;
}

std::unique_ptr<Record> create(QStringView identity)
{
    const RecordType *t = findType(identity);
    return t ? t->create() : nullptr;
}

std::unique_ptr<Record> create(const QUuid &classId)
{
    const RecordType *t = findType(classId);
    return t ? t->create() : nullptr;
}

} // namespace runtime
} // namespace qe
