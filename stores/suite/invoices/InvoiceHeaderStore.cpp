/*
 * Builds the SQL for one invoice header table and runs it through the helpers of the base Store.
 * Table and column names come from m_table and are pasted into the text, while numbers, dates and
 * months are bound as parameters. The add, rewrite, delete and read by number share one key
 * condition, and both month statements select from the rights-filtered rows of visible.
 */
#include "InvoiceHeaderStore.h"

#include "platform/db/DocumentNumbers.h"

namespace suitestore {

using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

InvoiceHeaderStore::InvoiceHeaderStore(InvoiceHeaderTable table) : m_table(std::move(table)) {}

Statement InvoiceHeaderStore::numberIs(double number) const
{
    // This is a bare condition, not a full statement: callers put its sql after their own where
    // and must pass its params along.
    return {QStringLiteral("%1 = ?").arg(m_table.numberColumn), {qe::db::exactNumber(number)}};
}

qint16 InvoiceHeaderStore::addHeader(const qe::Record &entity, double number)
{
    const Statement key = numberIs(number);
    return guardedAdd(
        {QStringLiteral("select 1 from %1 where %2").arg(m_table.table, key.sql), key.params},
        insertOf(m_table.table, entity), 2, Trap::error(), 0);
}

qint16 InvoiceHeaderStore::updateHeader(const qe::Record &entity, double number)
{
    return cursorUpdateTested(updateOf(m_table.table, entity, numberIs(number)), 0, 2);
}

qint16 InvoiceHeaderStore::deleteHeader(double number)
{
    const Statement key = numberIs(number);
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        exec({QStringLiteral("delete from %1 where %2").arg(m_table.table, key.sql), key.params});
        return 1;
    });
}

Statement InvoiceHeaderStore::visible(const QString &userId)
{
    return selectWithinDataRights(m_table.rightsKind, m_table.table, m_table.partnerColumn, userId);
}

qint16 InvoiceHeaderStore::readHeader(qe::Record &entity, double number)
{
    const Statement key = numberIs(number);
    return readRecord(
        {QStringLiteral("select * from %1 where %2 limit 1").arg(m_table.table, key.sql),
         key.params},
        [&](const Row &row) { row.fill(entity); });
}

qint16 InvoiceHeaderStore::readNewest(qe::Record &entity)
{
    return readRecord({QStringLiteral("select * from %1 order by %2 desc limit 1")
                           .arg(m_table.table, m_table.numberColumn),
                       {}},
                      [&](const Row &row) { row.fill(entity); });
}

qint16 InvoiceHeaderStore::readHighestOfDay(double &number, const qe::OleDate &day)
{
    // An aggregate without group by yields one row even when the day has no invoices, so number is
    // overwritten then too.
    return readRecord({QStringLiteral("select max(%1) as F_Highest from %2 where %3 = ?")
                           .arg(m_table.numberColumn, m_table.table, m_table.dateColumn),
                       {qe::kinds::dateToDb(day)}},
                      [&](const Row &row) { number = row.number(u"F_Highest"); });
}

Statement InvoiceHeaderStore::monthsOf(const QString &userId)
{
    const Statement v = visible(userId);
    // The month is the front of the number: 20240315001 gives 202403. With the year first and
    // equal lengths, descending order is newest first, and the limit counts months that have
    // invoices, not calendar months.
    return {QStringLiteral("select distinct left(h.%1,6) as F_Month from (%2) h "
                           "order by F_Month desc limit 0,12")
                .arg(m_table.numberColumn, v.sql),
            v.params};
}

Statement InvoiceHeaderStore::invoicesOfMonth(double month, const QString &userId)
{
    const Statement v = visible(userId);
    // The placeholders of the inner select come before the month's, so v.params must stay in
    // front.
    return {QStringLiteral("select h.%1 from (%2) h where left(h.%1,6) = ? order by h.%1")
                .arg(m_table.numberColumn, v.sql),
            v.params + Params{QString::number(qe::db::exactNumber(month))}};
}

} // namespace suitestore
