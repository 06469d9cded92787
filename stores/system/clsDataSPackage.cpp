/*
 * Hands the record's Package, the one field used here, to the base class operations, which work on
 * the table and column named in the constructor.
 */
#include "clsDataSPackage.h"

namespace sysstore {

using core::clsSPackage;

qint16 clsDataSPackage::QueryAll(QList<clsSPackage> &colEItem)
{
    appendAll(colEItem);
    return 0;
}

qint16 clsDataSPackage::AddRecord(clsSPackage &Entity)
{
    return addName(Entity.Package);
}

qint16 clsDataSPackage::DeleteRecord(clsSPackage &Entity)
{
    deleteName(Entity.Package);
    // Fixed, so it tells nothing about whether a row was deleted.
    return 0;
}

qint16 clsDataSPackage::UpdateRecord(clsSPackage &Entity, QString &PrdNo)
{
    return renameName(Entity.Package, PrdNo);
}

} // namespace sysstore
