/*
 * Forwards inspector reads and writes to the data-access class; adding is the one call whose
 * answer is changed on the way back.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/quality/clsDataQCheck.h"

namespace qualityrules {

using namespace qe::rules;

// The inspectors.
class clsBusQCheck : public BusinessClass<qualitystore::clsDataQCheck> {
public:
    clsBusQCheck() : BusinessClass("QualityStore.clsDataQCheck") {}

    QVariant QueryAll(QList<core::clsQCheck> &colChecker) { return data().QueryAll(colChecker); }
    qint16 QueryByStrSql(QList<core::clsQCheck> &colQCheck, const qualitystore::QCheckFilter &filter)
    {
        return data().QueryByStrSql(colQCheck, filter);
    }
    // The Integer 1 when the inspector was added, else empty.
    QVariant AddRecord(core::clsQCheck &entity)
    {
        const QVariant added = data().AddRecord(entity);
        // An answer of 1 is passed on as received. A 0, a 2 or an invalid QVariant all become an
        // empty one, so the caller can test isValid() but cannot learn why the add failed.
        return added.toInt() == 1 ? added : QVariant();
    }
    qint16 UpdateRecord(core::clsQCheck &entity, const QString &TempId)
    {
        return data().UpdateRecord(entity, TempId);
    }
    qint16 DeleteRecord(core::clsQCheck &entity) { return data().DeleteRecord(entity); }
    // This and getCheckIDByName take the same entity type, so the caller must fill the field that
    // the chosen look-up starts from.
    qint16 getCheckNameByID(core::clsQCheck &entity) { return data().getCheckNameByID(entity); }
    qint16 getCheckIDByName(core::clsQCheck &entity) { return data().getCheckIDByName(entity); }
};

} // namespace qualityrules
