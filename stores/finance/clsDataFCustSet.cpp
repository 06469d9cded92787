/*
 * Applies the shared settlement-setting logic to T_FCustSet, keyed on F_CustNo, and adds two reads
 * that draw on the customer master T_BCustom.
 */
#include "clsDataFCustSet.h"

namespace finstore {

using core::clsBCustom;
using core::clsFCustSet;
using qe::db::Row;

clsDataFCustSet::clsDataFCustSet()
    : SettlementSetStore(QStringLiteral("T_FCustSet"), QStringLiteral("F_CustNo"))
{
}

qint16 clsDataFCustSet::QueryAll(QList<clsBCustom> &objColl)
{
    // The join leaves out a setting whose customer has no master row. No order is requested, so
    // callers cannot rely on one.
    return readList({QStringLiteral("SELECT F.F_CustNo as F_CustNo,C.F_CustName as F_CustName "
                                    "FROM T_FCustSet F,T_BCustom C WHERE F.F_CustNo=C.F_CustNo")},
                    objColl);
}

qint16 clsDataFCustSet::QueryCustNoRecord(clsFCustSet &entity)
{
    return readSetting(entity, entity.CustNo);
}

qint16 clsDataFCustSet::QueryNameRecord(clsBCustom &entity)
{
    return readRecord({QStringLiteral("select F_CustNo, F_CustName, F_CustFullName, "
                                      "F_EnglishName, F_Address, F_Bank, F_BankID1, F_BankID2 "
                                      "from T_BCustom where F_CustNo = ?"),
                       {entity.CustNo}},
                      [&](const Row &row) { row.fill(entity); });
}

qint16 clsDataFCustSet::AddRecord(clsFCustSet &entity)
{
    // 2 is the code for an existing setting and 0 for an error; UpdateRecord answers the other way
    // round.
    return addSetting(entity, entity.CustNo, 2, 0);
}

qint16 clsDataFCustSet::UpdateRecord(clsFCustSet &entity, const QString &CustNo)
{
    // The record carries the new number, the parameter CustNo the one the row is stored under now.
    return updateSetting(entity, entity.CustNo, CustNo);
}

qint16 clsDataFCustSet::DeleteRecord(clsFCustSet &entity)
{
    return deleteSetting(entity.CustNo);
}

} // namespace finstore
