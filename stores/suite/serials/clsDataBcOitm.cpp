#include "clsDataBcOitm.h"

#include "platform/db/ServerClock.h"

namespace suitestore {

using qe::db::Trap;
using suite::clsBcOitm;

clsDataBcOitm::clsDataBcOitm() : KeyedTableStore({QStringLiteral("T_BcOitm"), {"Bco", "No"}, {}, 3})
{
}

// Both lists answer 0 whatever they found: their callers look at the list only.
qint16 clsDataBcOitm::QueryMonthDate(QList<clsBcOitm> &objColl)
{
    readList<clsBcOitm>(
        {QStringLiteral("select distinct left(F_Bco, 6) as F_Bco from T_BcOitm "
                        "order by F_Bco desc limit 0, 12")},
        objColl, [](const qe::db::Row &row, clsBcOitm &r) { row.fill(r, {"Bco"}); }, 0,
        Trap::error());
    return 0;
}

qint16 clsDataBcOitm::QueryAllRecordPre(QList<clsBcOitm> &objColl, const QString &YF)
{
    readList<clsBcOitm>(
        {QStringLiteral("select distinct F_Bco from T_BcOitm where F_Bco like ? "
                        "order by F_Bco"),
         {qe::db::likeStartsWith(YF)}},
        objColl, [](const qe::db::Row &row, clsBcOitm &r) { row.fill(r, {"Bco"}); }, 0,
        Trap::error());
    return 0;
}

QString clsDataBcOitm::ServerDate()
{
    QString now;
    trapped(Trap::error(), 0, [&]() -> qint16 {
        now = qe::db::GetServerTime().toDateTime().toString(Qt::ISODate);
        return 1;
    });
    return now;
}

} // namespace suitestore
