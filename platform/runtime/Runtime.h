#pragma once

#include "Record.h"

#include <memory>

// The component runtime: record classes registered under "Library.Class" and a fixed class
// identifier, and created by either.
namespace qe::runtime {

// Publishes every record class that a library declared; each record library's registration
// function calls it once at program start. Calling it again does nothing.
void registerLibrary(const QString &library);

const RecordType *findType(QStringView identity);
const RecordType *findType(const QUuid &classId);
QList<const RecordType *> registeredTypes(const QString &library = {});

// A new, independent record; null when no such class is registered.
std::unique_ptr<Record> create(QStringView identity);
std::unique_ptr<Record> create(const QUuid &classId);

} // namespace qe::runtime
