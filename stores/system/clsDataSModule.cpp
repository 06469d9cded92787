/*
 * Reads T_SModule without changing it: three look-ups and a full list. Each look-up takes one
 * field of the caller's record as its key and fills only the other two from the row, so the key
 * stays exactly as the caller wrote it.
 */
#include "clsDataSModule.h"

namespace sysstore {

using core::clsSModule;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataSModule::QueryByFrmName(clsSModule &Entity)
{
    return readRecord({QStringLiteral("select * from T_SModule where F_Forms = ?"), {Entity.Forms}},
                      [&](const Row &row) {
                          row.fill(Entity, {"ModuleID", "ModuleName"});
                      });
}

qint16 clsDataSModule::QueryAll(QList<clsSModule> &colSModule)
{
    // The 2 is the result after an error, kept apart from 0, which means the table is empty.
    return readList<clsSModule>(
        {QStringLiteral("select * from T_SModule")}, colSModule,
        [](const Row &row, clsSModule &m) { row.fill(m); }, 2, Trap::error());
}

qint16 clsDataSModule::QueryByID(clsSModule &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_SModule where F_ModuleID = ?"), {Entity.ModuleID}},
        [&](const Row &row) {
            row.fill(Entity, {"ModuleName", "Forms"});
        });
}

qint16 clsDataSModule::QueryByModuleName(clsSModule &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_SModule where F_ModuleName = ?"), {Entity.ModuleName}},
        [&](const Row &row) {
            row.fill(Entity, {"ModuleID", "Forms"});
        });
}

} // namespace sysstore
