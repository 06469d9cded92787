#pragma once

#include "NameTableStore.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The delivery modes T_SSendMode, each nothing but its name.
class clsDataSSendMode : public NameTableStore {
public:
    clsDataSSendMode() : NameTableStore(QStringLiteral("T_ssendmode"), QStringLiteral("F_SendMode"))
    {
    }

    // Appends every mode; always empty.
    QVariant QueryAll(QList<core::clsSSendMode> &colSendMode);
    // A variant holding 1 added, 2 the name exists, 0 error.
    QVariant AddRecord(core::clsSSendMode &Entity);
    // Deletes the mode of the record's name; always 0.
    qint16 DeleteRecord(core::clsSSendMode &Entity);
    // Renames the mode PrdNo; 1 done (also when none matched), 3 error.
    qint16 UpdateRecord(core::clsSSendMode &Entity, QString &PrdNo);
};

} // namespace sysstore
