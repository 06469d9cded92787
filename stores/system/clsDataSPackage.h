#pragma once

#include "NameTableStore.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The packing modes T_SPackage, each nothing but its name.
class clsDataSPackage : public NameTableStore {
public:
    clsDataSPackage() : NameTableStore(QStringLiteral("T_SPackage"), QStringLiteral("F_Package")) {}

    // Appends every mode; always 0.
    qint16 QueryAll(QList<core::clsSPackage> &colEItem);
    // 1 added, 2 the name exists, 0 error.
    qint16 AddRecord(core::clsSPackage &Entity);
    // Deletes the mode of the record's name; always 0.
    qint16 DeleteRecord(core::clsSPackage &Entity);
    // Renames the mode PrdNo; 1 done (also when none matched), 3 error.
    qint16 UpdateRecord(core::clsSPackage &Entity, QString &PrdNo);
};

} // namespace sysstore
