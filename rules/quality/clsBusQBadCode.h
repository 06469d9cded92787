/*
 * Forwards defect-code reads and writes to the data-access class, one call for each method.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/quality/clsDataQBadCode.h"

namespace qualityrules {

using namespace qe::rules;

// The defect codes; every answer is the data-access class's own.
class clsBusQBadCode : public BusinessClass<qualitystore::clsDataQBadCode> {
public:
    clsBusQBadCode() : BusinessClass("QualityStore.clsDataQBadCode") {}

    QVariant QueryAll(QList<core::clsQBadCode> &colBadCode) { return data().QueryAll(colBadCode); }
    QVariant QueryByBadCode(core::clsQBadCode &entity) { return data().QueryByBadCode(entity); }
    // Adding answers with a QVariant, while UpdateRecord and DeleteRecord answer with a qint16.
    // Convert this one before comparing it with a code; an empty QVariant converts to 0.
    QVariant AddRecord(core::clsQBadCode &entity) { return data().AddRecord(entity); }
    qint16 UpdateRecord(core::clsQBadCode &entity, const QString &TempId)
    {
        return data().UpdateRecord(entity, TempId);
    }
    qint16 DeleteRecord(core::clsQBadCode &entity) { return data().DeleteRecord(entity); }
};

} // namespace qualityrules
