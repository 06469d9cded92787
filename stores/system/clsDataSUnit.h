#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The units of measure T_SUnit in their conversion groups: one standard unit per group
// (a rule the unit window keeps) and each unit's conversion value against it.
class clsDataSUnit : public qe::db::Store {
public:
    // Appends each distinct unit name; 1 appended, 0 none, 2 error.
    qint16 QueryName(QList<core::clsSUnit> &colSUnit);
    // All units by group. The rows found replace objColl; without rows it stays as it was.
    // 1 found, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsSUnit> &objColl);
    // The units of one group, as QueryAll.
    qint16 QuerygRoup1(QList<core::clsSUnit> &objColl, QString GroupText);
    // Replaces objGroup by one record per group (only UnitGroup set); always empty.
    QVariant QuerygRoup(QList<core::clsSUnit> &objGroup);
    // The standard units by group, as QueryAll but 3 when there is none.
    qint16 QueryStartName(QList<core::clsSUnit> &objStartName);
    // Adds the unit with conversion value 1; 1 added, 2 code exists, 0 error.
    qint16 AddRecord(core::clsSUnit &Entity);
    // Rewrites the unit PreId, also its code, but not its conversion value; 1 done (also
    // when none matched), 0 error.
    qint16 UpdateRecord(core::clsSUnit &Entity, QString &PreId);
    // 1 deleted, 0 error or no such code.
    qint16 DeleteRecord(core::clsSUnit &Entity);
    // Sets the conversion values of group PrdID to 0; always empty.
    QVariant UpdateRate(QString &PrdID);
    // Stores the record's conversion value for its unit.
    void UpdateRate1(core::clsSUnit &Entity);

private:
    qint16 readUnits(const qe::db::Statement &select, QList<core::clsSUnit> &list, qint16 noneCode);
};

} // namespace sysstore
