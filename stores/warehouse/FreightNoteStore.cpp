/*
 * Reads, numbers and deletes note headers whose table and columns are given at construction, and
 * keeps a note's charge line in T_FShouldReceivev in step with its freight. Statements are built
 * from those names, while values travel as parameters. The number, clock and delete operations run
 * under trapped; keepFreightLine and readMonths let a DbError pass, so their caller has to trap
 * it.
 */
#include "FreightNoteStore.h"

#include "platform/db/ServerClock.h"
#include "platform/runtime/Kinds.h"

#include <cmath>
#include <utility>

namespace stockstore {

using qe::db::Cursor;
using qe::db::DbError;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

FreightNoteStore::FreightNoteStore(QString table, QString numberColumn, QString dateColumn,
                                   QString freightPrefix)
    : m_table(std::move(table)), m_numberColumn(std::move(numberColumn)),
      m_dateColumn(std::move(dateColumn)), m_freightPrefix(std::move(freightPrefix))
{
}

qe::db::NumberedTable FreightNoteStore::notesCounted(const QString &counterName) const
{
    return {counterName, m_table, m_numberColumn, m_dateColumn};
}

// The name must be built just as CustomerStatementStore::writeFreightCharge builds it, prefix and
// then exact number, because the charge line is updated and deleted by this name alone.
QString FreightNoteStore::freightLine(double number) const
{
    return m_freightPrefix + QString::number(qe::db::exactNumber(number));
}

Statement FreightNoteStore::noteNumbered(double number) const
{
    return {QStringLiteral("select * from %1 where %2 = ?").arg(m_table, m_numberColumn),
            {qe::db::exactNumber(number)}};
}

Statement FreightNoteStore::newestNote() const
{
    return {
        QStringLiteral("select * from %1 order by %2 desc limit 1").arg(m_table, m_numberColumn)};
}

qint16 FreightNoteStore::proposeNumber(double &number, qe::OleDate day)
{
    return trapped(Trap::stop(), 0, [&]() -> qint16 {
        const double highest = highestOn(notesCounted(QString()), day);
        // The check comes before the assignment, so a day whose numbers are used up leaves number
        // untouched. What is handed back is the highest number itself, not the one after it.
        if (highest != 0)
            qe::db::requireNumberAfter(highest);
        number = highest;
        return highest != 0 ? 1 : 0;
    });
}

qint16 FreightNoteStore::readHighestNumber(double &number, qe::OleDate day)
{
    return trapped(Trap::stop(), 0, [&]() -> qint16 {
        Cursor q = exec({QStringLiteral("select max(%1) as F_Highest from %2 where %3 = ?")
                             .arg(m_numberColumn, m_table, m_dateColumn),
                         {qe::kinds::dateToDb(day)}});
        if (!q.next())
            throw DbError::noCurrentRow();
        const Row row(q);
        // max over no rows still gives one row, holding null, so a date without notes is caught
        // here and not by the next() check.
        if (row.isNull(u"F_Highest"))
            throw DbError::invalidUseOfNull();
        number = row.number(u"F_Highest");
        return 1;
    });
}

qe::OleDate FreightNoteStore::serverTime(qe::OleDate whenFailed)
{
    // Set beforehand, so the fallback stands when the read throws.
    qe::OleDate now = whenFailed;
    trapped(Trap::stop(), 0, [&]() -> qint16 {
        now = qe::db::GetServerTime(database());
        return 1;
    });
    return now;
}

void FreightNoteStore::keepFreightLine(double number, double freight, const QString &currency)
{
    const QString line = freightLine(number);
    // The sign moves into F_Sort: a freight of -12.5 is stored as 12.5 with F_Sort 2.
    if (freight != 0)
        exec({QStringLiteral("update T_FShouldReceivev set F_Value = ?, F_CurrencyID = ?, "
                             "F_Sort = ? where F_Name = ?"),
              {std::fabs(freight), currency, freight > 0 ? 1 : 2, line}});
    else
        exec({QStringLiteral("delete from T_FShouldReceivev where F_Name = ?"), {line}});
}

qint16 FreightNoteStore::deleteNote(double number, qe::OleDate day, qint16 deleteStatus,
                                    const QString &counterName, const Trap &trap)
{
    return trapped(trap, 0, [&]() -> qint16 {
        const bool emptied =
            deleteDated(notesCounted(counterName), number, day, deleteStatus == 1,
                        {{QStringLiteral("delete from T_FShouldReceivev where F_Name = ?"),
                          {freightLine(number)}}});
        return emptied ? 2 : 1;
    });
}

void FreightNoteStore::readMonths(const QString &userId, const std::function<void(double)> &month)
{
    const Statement visible =
        selectWithinDataRights(QStringLiteral("C"), m_table, QStringLiteral("F_CustNo"), userId);
    // The limit applies after distinct, so it counts months and not notes. Number 20240105012
    // gives 202401, and with six digits throughout, text order is also number order.
    Cursor q = exec({QStringLiteral("select distinct left(h.%1,6) as F_Month from (%2) h "
                                    "order by F_Month desc limit 0,12")
                         .arg(m_numberColumn, visible.sql),
                     visible.params});
    while (q.next()) {
        const Row row(q);
        if (row.isNull(u"F_Month"))
            throw DbError::invalidUseOfNull();
        month(row.number(u"F_Month"));
    }
}

Statement FreightNoteStore::notesOfMonth(const QString &month, const QString &userId)
{
    const Statement visible =
        selectWithinDataRights(QStringLiteral("C"), m_table, QStringLiteral("F_CustNo"), userId);
    // The inner select's placeholders come first in the text, so its parameters must precede the
    // month. Both texts go through one arg call, as a chained second call would also replace
    // markers inside the inserted SQL.
    return {QStringLiteral("select h.* from (%1) h where left(h.%2,6) = ? order by h.%2")
                .arg(visible.sql, m_numberColumn),
            visible.params + Params{month}};
}

} // namespace stockstore
