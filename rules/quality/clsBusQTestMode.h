/*
 * Hands test-mode reads and writes straight to the store object behind data(), with no message or
 * remapping added here.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/quality/clsDataQTestMode.h"

namespace qualityrules {

using namespace qe::rules;

// The test modes; every answer is the data-access class's own.
class clsBusQTestMode : public BusinessClass<qualitystore::clsDataQTestMode> {
public:
    clsBusQTestMode() : BusinessClass("QualityStore.clsDataQTestMode") {}

    qint16 QueryAll(QList<core::clsQTestMode> &colTestMode) { return data().QueryAll(colTestMode); }
    qint16 AddRecord(core::clsQTestMode &entity) { return data().AddRecord(entity); }
    // The new record comes first and the old one second; both have the same type, so a swapped
    // call would still compile.
    qint16 UpdateRecord(core::clsQTestMode &objEntTestMode, core::clsQTestMode &objEntOldTestMode)
    {
        return data().UpdateRecord(objEntTestMode, objEntOldTestMode);
    }
    qint16 DeleteRecord(core::clsQTestMode &entity) { return data().DeleteRecord(entity); }
};

} // namespace qualityrules
