/*
 * Reads and writes the rights by passing each call to the store. QueryByID takes its number out of
 * the store's variant; the other calls hand on what the store answers.
 */
#pragma once

#include "records/core/SysRecords.h"
#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSRight.h"

namespace sysrules {

// The per-window rights T_SRight.
class clsBusSRight : public qe::rules::BusinessClass<sysstore::clsDataSRight> {
public:
    clsBusSRight() : BusinessClass("SysStore.clsDataSRight") {}

    // 1 row found, 0 no row (flags stay 0), 2 database error after its message.
    qint16 QueryByID(core::clsSRight &Entity) { return data().QueryByID(Entity).value<qint16>(); }
    qint16 AddRecord(core::clsSRight &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsSRight &Entity, QString &strOldUserID)
    {
        return data().UpdateRecord(Entity, strOldUserID);
    }
    // Takes a user ID and no window, so it cannot be aimed at the rights for one window.
    qint16 DeleteRecord(QString &strUserID) { return data().DeleteRecord(strUserID); }
    // The new ID comes first and the old one second; swapped arguments would still compile.
    QVariant UpdateSRightByUserID(const QString &newUserID, const QString &oldUserID)
    {
        return data().UpdateSRightByUserID(newUserID, oldUserID);
    }
};

} // namespace sysrules
