/*
 * Applies the shared invoice header operations to the sales table t_oinv, passing OinvNo as the
 * number to use or fill.
 */
#include "clsDataOinv.h"

namespace suitestore {

using suite::clsOinv;

clsDataOinv::clsDataOinv()
    : InvoiceHeaderStore({QStringLiteral("t_oinv"), QStringLiteral("F_OinvNo"),
                          QStringLiteral("F_OinvDate"), QStringLiteral("F_CustNo"),
                          QStringLiteral("C")})
{
}

qint16 clsDataOinv::AddRecord(clsOinv &Entity, const QString &, qint16)
{
    return addHeader(Entity, Entity.OinvNo);
}

qint16 clsDataOinv::UpdateRecord(clsOinv &Entity)
{
    return updateHeader(Entity, Entity.OinvNo);
}

qint16 clsDataOinv::DeleteRecord(clsOinv &Entity, const QString &)
{
    return deleteHeader(Entity.OinvNo);
}

QVariant clsDataOinv::QueryLasted12month(QList<clsOinv> &objcollMonth, const QString &UserId)
{
    // Each appended record carries a month such as 202403 in OinvNo, not an invoice number.
    return appendMonths(objcollMonth, UserId, &clsOinv::OinvNo);
}

qint16 clsDataOinv::QueryMonthItem(QList<clsOinv> &objcollMonthItem, double OinvNo,
                                   const QString &UserId)
{
    return appendMonthItems(objcollMonthItem, OinvNo, UserId, &clsOinv::OinvNo);
}

qint16 clsDataOinv::GetItemByOinvNo(clsOinv &Entity)
{
    return readHeader(Entity, Entity.OinvNo);
}

qint16 clsDataOinv::GetLastestItem(clsOinv &Entity)
{
    return readNewest(Entity);
}

qint16 clsDataOinv::GetMaxNo(clsOinv &Entity, const qe::OleDate &oinvdate)
{
    // Overwrites Entity.OinvNo with the day's highest number.
    return readHighestOfDay(Entity.OinvNo, oinvdate);
}

} // namespace suitestore
