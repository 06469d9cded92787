#include "CaptureStore.h"

namespace suitestore {

using qe::db::Params;
using qe::db::Statement;

namespace {

QString columnOf(SerialColumn column)
{
    switch (column) {
    case SerialColumn::SysSerial:
        return QStringLiteral("SysSerial");
    case SerialColumn::IntrSerial:
        return QStringLiteral("IntrSerial");
    case SerialColumn::SuppSerial:
        return QStringLiteral("SuppSerial");
    case SerialColumn::Batchnum:
        return QStringLiteral("Batchnum");
    case SerialColumn::BatchId:
        return QStringLiteral("BatchId");
    case SerialColumn::ItemCode:
        return QStringLiteral("ItemCode");
    }
    return {};
}

// The serial in the rows of the alias; in part replacements the part taken out (F_X) or the
// part put in (F_NX).
QString serialCondition(const SerialKey &serial, const QString &alias, bool bothParts,
                        Params &params)
{
    const QString column = columnOf(serial.column);
    QString condition = QStringLiteral("%1.F_%2 = ?").arg(alias, column);
    params << serial.value;
    if (bothParts) {
        condition = QStringLiteral("(%1 or %2.F_N%3 = ?)").arg(condition, alias, column);
        params << serial.value;
    }
    return condition;
}

// The rows of one source that the filter names, every column of the source's own table.
QString selectFrom(const CaptureSource &source, const CaptureFilter &filter, Params &params)
{
    QString select = QStringLiteral("select t0.* from %1 t0").arg(source.table);
    QStringList conditions;
    if (filter.serial) {
        const CaptureLink &link = source.link;
        if (filter.sought == CaptureFilter::Sought::InRow || link.table.isEmpty()) {
            conditions << serialCondition(*filter.serial, QStringLiteral("t0"), source.bothParts,
                                          params);
        } else {
            // A join, not a membership test: a row is read once for every linked row that
            // carries the serial.
            QStringList shared, on;
            for (const char *column : {"F_Bco", "F_No"}) {
                if (size_t(shared.size()) == link.sharedKey)
                    break;
                shared << QLatin1StringView(column);
                on << QStringLiteral("t0.%1 = t1.%1").arg(QLatin1StringView(column));
            }
            select += QStringLiteral(" join (select %1 from %2 l where %3) t1 on %4")
                          .arg(shared.join(QStringLiteral(", ")), link.table,
                               serialCondition(*filter.serial, QStringLiteral("l"), link.bothParts,
                                               params),
                               on.join(QStringLiteral(" and ")));
        }
    }
    if (filter.exchangedOnly)
        conditions << QStringLiteral("t0.F_NSysSerial <> 0");
    if (!conditions.isEmpty())
        select += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    return select;
}

} // namespace

Statement captureSelect(const std::vector<CaptureSource> &sources, const CaptureFilter &filter,
                        const QString &order)
{
    const bool united = filter.serial && filter.sought == CaptureFilter::Sought::OnLinked;
    Statement select;
    QStringList parts;
    for (const CaptureSource &source : sources) {
        parts << selectFrom(source, filter, select.params);
        if (!united)
            break;
    }
    select.sql = QStringLiteral("select * from (%1) h order by %2")
                     .arg(parts.join(QStringLiteral(" union all ")), order);
    return select;
}

Statement captureMonths(const QString &table)
{
    return {QStringLiteral("select distinct left(F_Bco, 6) as F_Bco from %1 "
                           "order by F_Bco desc limit 0, 12")
                .arg(table)};
}

Statement captureNumbers(const QString &table, const QString &prefix)
{
    return {QStringLiteral("select F_Bco from %1 where F_Bco like ? order by F_Bco").arg(table),
            {qe::db::likeStartsWith(prefix)}};
}

Statement captureNumbersOfUser(const QString &table, const QString &prefix, const QString &userId)
{
    return {QStringLiteral("select F_Bco from %1 where F_UserId = ? and F_Bco like ? "
                           "order by F_Bco")
                .arg(table),
            {userId, qe::db::likeStartsWith(prefix)}};
}

const std::vector<const char *> &captureHeaderRewritten()
{
    // Every column but the creator and the creation time, which stay as the add wrote them.
    static const std::vector<const char *> columns{
        "Gx",        "Bm",        "Sb",        "Mo",        "Qo",        "Remark",
        "HeadFree1", "HeadFree2", "HeadFree3", "HeadFree4", "HeadFree5", "PiLiang"};
    return columns;
}

} // namespace suitestore
