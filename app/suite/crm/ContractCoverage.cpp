#include "ContractCoverage.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

namespace crmapp {

using namespace Qt::StringLiterals;

namespace {

// A term without its value (a contract row an older tool wrote) gives no due time.
QDateTime due(const QDateTime &now, const QString &unit, const QVariant &value)
{
    if (value.isNull())
        return {};
    return now.addSecs(qint64(value.toDouble() * (unit == u"小时"_s ? 3600 : 86400)));
}

// The coverage a found row gives: contract, end date, then unit and value of the response and
// of the resolution time.
Coverage coverageOf(const qe::db::Cursor &row, const QDateTime &now)
{
    return {row.value(0).toString(), row.value(1).toDate(),
            due(now, row.value(2).toString(), row.value(3)),
            due(now, row.value(4).toString(), row.value(5))};
}

} // namespace

std::optional<Coverage> findCoverage(const CoveredUnit &unit, const QDateTime &now)
{
    const QString lineCovers =
        u"select h.f_contractid, l.f_enddate, h.f_responseu, h.f_responsev, h.f_responsunt, "
        "h.f_responsval from t_octr h join t_ctr1 l on l.f_contractid = h.f_contractid "
        "where h.f_cntrctype = ? and h.F_cstmrcode = ? and l.%1 = ? and l.f_startdate <= ? "
        "and l.f_enddate >= ? limit 1"_s;
    const QDate today = now.date();
    const struct {
        QString key;
        QString sql;
        QString kind;
    } searches[] = {
        {unit.internalSerial, lineCovers.arg(u"f_internalsn"_s), u"序列号"_s},
        {unit.makerSerial, lineCovers.arg(u"f_manufsn"_s), u"序列号"_s},
        {unit.itemGroup, lineCovers.arg(u"f_itemgroup"_s), u"物料组"_s},
    };
    // A search whose statement fails finds nothing; the next one is tried all the same.
    const auto found = [&](const qe::db::Statement &statement) -> std::optional<Coverage> {
        try {
            qe::db::Cursor row = qe::db::Connection::ofThread().exec(statement);
            if (row.next())
                return coverageOf(row, now);
        } catch (const qe::db::DbError &) {
        }
        return std::nullopt;
    };
    for (const auto &search : searches) {
        if (search.key.isEmpty())
            continue;
        if (auto coverage =
                found({search.sql, {search.kind, unit.customer, search.key.trimmed(), today, today}}))
            return coverage;
    }
    if (unit.customer.isEmpty())
        return std::nullopt;
    return found(
        {u"select f_contractid, f_enddate, f_responseu, f_responsev, f_responsunt, f_responsval "
         "from t_octr where F_cstmrcode = ? and f_cntrctype = '客户' and f_startdate <= ? "
         "and f_enddate >= ? limit 1"_s,
         {unit.customer, today, today}});
}

} // namespace crmapp
