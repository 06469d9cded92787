/*
 * Maintains the list of order type names, in which the name itself is the key that adding,
 * renaming and deleting go by. Adding and renaming report an outcome, while listing and deleting
 * return 0 whatever happened.
 */
#include "clsDataBOrderType.h"

namespace salesstore {

using core::clsBOrderType;
using qe::db::Trap;

qint16 clsDataBOrderType::QueryAll(QList<clsBOrderType> &objColl)
{
    readList<clsBOrderType>(
        {QStringLiteral("select F_OrderType from T_BOrderType")}, objColl,
        [](const qe::db::Row &row, clsBOrderType &e) { row.fill(e); }, 0, Trap::error());
    return 0;
}

qint16 clsDataBOrderType::AddRecord(clsBOrderType &Entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from T_BOrderType where F_OrderType = ?"), {Entity.OrderType}},
        insertOf(QStringLiteral("T_BOrderType"), Entity));
}

qint16 clsDataBOrderType::DeleteRecord(clsBOrderType &Entity)
{
    cursorDelete(QStringLiteral("T_BOrderType"),
                 {QStringLiteral("F_OrderType = ?"), {Entity.OrderType}});
    return 0;
}

qint16 clsDataBOrderType::UpdateRecord(clsBOrderType &Entity, const QString &PrdNo)
{
    // The new name is bound first and the old one second, following the statement: with OrderType
    // "B" and PrdNo "A", rows named "A" become "B".
    return statementUpdate({QStringLiteral("update T_BOrderType set F_OrderType = ? "
                                           "where F_OrderType = ?"),
                            {Entity.OrderType, PrdNo}},
                           3);
}

} // namespace salesstore
