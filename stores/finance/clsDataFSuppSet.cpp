/*
 * Ties the shared settlement store to T_FSuppSet and its supplier number column. Reading, adding,
 * changing and deleting a setting go to that base, while the two queries that need the supplier
 * master T_CProvider are written out here.
 */
#include "clsDataFSuppSet.h"

namespace finstore {

using core::clsCProvider;
using core::clsFSuppSet;
using qe::db::Row;

clsDataFSuppSet::clsDataFSuppSet()
    : SettlementSetStore(QStringLiteral("T_FSuppSet"), QStringLiteral("F_ProviderNo"))
{
}

qint16 clsDataFSuppSet::QueryAll(QList<clsCProvider> &objColl)
{
    // The inner join drops a setting whose supplier has no master row. Without an order clause,
    // callers cannot rely on the sequence of the rows.
    return readList({QStringLiteral("SELECT F.F_ProviderNo as F_ProviderNo,C.F_Name as F_Name,"
                                    "C.F_Sort as F_Sort FROM T_FSuppSet F,T_CProvider C "
                                    "WHERE F.F_ProviderNo=C.F_ProviderNo")},
                    objColl);
}

qint16 clsDataFSuppSet::QueryProviderNoRecord(clsFSuppSet &entity)
{
    return readSetting(entity, entity.ProviderNo);
}

qint16 clsDataFSuppSet::QueryNameRecord(clsCProvider &entity)
{
    return readRecord({QStringLiteral("select F_ProviderNo, F_PayMode, F_PayDay, F_Name, "
                                      "F_FullName, F_EnglishName, F_Address, F_Bank, F_BankID1, "
                                      "F_BankID2 from T_CProvider where F_ProviderNo = ?"),
                       {entity.ProviderNo}},
                      [&](const Row &row) { row.fill(entity); });
}

qint16 clsDataFSuppSet::AddRecord(clsFSuppSet &entity)
{
    return addSetting(entity, entity.ProviderNo, 0, 2);
}

qint16 clsDataFSuppSet::UpdateRecord(clsFSuppSet &entity, const QString &ProviderNo)
{
    // The record's number is the new one and the argument the stored one; they are equal when the
    // supplier stays the same.
    return updateSetting(entity, entity.ProviderNo, ProviderNo);
}

qint16 clsDataFSuppSet::DeleteRecord(clsFSuppSet &entity)
{
    return deleteSetting(entity.ProviderNo);
}

} // namespace finstore
