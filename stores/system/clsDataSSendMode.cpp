/*
 * Hands the record's SendMode to the shared name-table operations of the base class; results are
 * partly wrapped in a QVariant, which callers must unpack.
 */
#include "clsDataSSendMode.h"

namespace sysstore {

using core::clsSSendMode;

QVariant clsDataSSendMode::QueryAll(QList<clsSSendMode> &colSendMode)
{
    appendAll(colSendMode);
    return {};
}

QVariant clsDataSSendMode::AddRecord(clsSSendMode &Entity)
{
    return QVariant::fromValue(addName(Entity.SendMode));
}

qint16 clsDataSSendMode::DeleteRecord(clsSSendMode &Entity)
{
    deleteName(Entity.SendMode);
    // Fixed, whatever the delete did.
    return 0;
}

qint16 clsDataSSendMode::UpdateRecord(clsSSendMode &Entity, QString &PrdNo)
{
    return renameName(Entity.SendMode, PrdNo);
}

} // namespace sysstore
