/*
 * Reads the special rights in T_SSpecModule, either all of them or one by its two-part key, and
 * never writes.
 */
#include "clsDataSSpecModule.h"

namespace sysstore {

using core::clsSSpecModule;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataSSpecModule::QueryAll(QList<clsSSpecModule> &colSSpecModule)
{
    return readList<clsSSpecModule>(
        {QStringLiteral("select * from T_SSpecModule")}, colSSpecModule,
        [](const Row &row, clsSSpecModule &m) { row.fill(m); }, 2, Trap::error());
}

qint16 clsDataSSpecModule::QueryByID(clsSSpecModule &Entity)
{
    // Both parts are needed to name one right; only RightName is filled, so the key fields stay as
    // passed.
    return readRecord({QStringLiteral("select * from T_SSpecModule where F_ModuleID = ? and "
                                      "F_RightID = ?"),
                       {Entity.ModuleID, Entity.RightID}},
                      [&](const Row &row) { row.fill(Entity, {"RightName"}); });
}

} // namespace sysstore
