#include "SuiteRecords.h"

#include "platform/runtime/Runtime.h"

namespace suite {

void registerSuiteRecords()
{
    qe::runtime::registerLibrary(QStringLiteral("SuiteRecords"));
}

} // namespace suite
