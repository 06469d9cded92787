#include "clsDataOpch.h"

namespace suitestore {

using suite::clsOpch;

clsDataOpch::clsDataOpch()
    : InvoiceHeaderStore({QStringLiteral("t_Opch"), QStringLiteral("F_PchNo"),
                          QStringLiteral("F_PchDate"), QStringLiteral("F_ProviderNo"),
                          QStringLiteral("S"), QStringLiteral("t_pch1")})
{
}

qint16 clsDataOpch::AddRecord(clsOpch &Entity, const QString &, qint16)
{
    return addHeader(Entity, Entity.PchNo);
}

qint16 clsDataOpch::UpdateRecord(clsOpch &Entity)
{
    return updateHeader(Entity, Entity.PchNo);
}

qint16 clsDataOpch::DeleteRecord(clsOpch &Entity, const QString &)
{
    return deleteWithLines(Entity.PchNo);
}

QVariant clsDataOpch::QueryLasted12month(QList<clsOpch> &objcollMonth, const QString &UserId)
{
    return appendMonths(objcollMonth, UserId, &clsOpch::PchNo);
}

qint16 clsDataOpch::QueryMonthItem(QList<clsOpch> &objcollMonthItem, double pchno,
                                   const QString &UserId)
{
    return appendMonthItems(objcollMonthItem, pchno, UserId, &clsOpch::PchNo);
}

qint16 clsDataOpch::GetItemBypchno(clsOpch &Entity, const QString &UserId)
{
    return readHeader(Entity, Entity.PchNo, UserId);
}

qint16 clsDataOpch::GetLastestItem(clsOpch &Entity, const QString &UserId)
{
    return readNewest(Entity, UserId);
}

qint16 clsDataOpch::GetMaxNo(clsOpch &Entity, const qe::OleDate &pchdate)
{
    return readHighestOfDay(Entity.PchNo, pchdate);
}

} // namespace suitestore
