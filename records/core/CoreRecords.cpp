/*
 * Offers one call that registers the record library by its name.
 */
#include "CoreRecords.h"

#include "platform/runtime/Runtime.h"

namespace core {

void registerCoreRecords()
{
    // The name is the same one that the QE_DEFINE_RECORD lines give as their first argument.
    qe::runtime::registerLibrary(QStringLiteral("CoreRecords"));
}

} // namespace core
