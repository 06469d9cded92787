/*
 * Adds, deletes and looks up notes numbered by day, for whichever table and columns the
 * constructor was given. Adding and deleting go through the day counter described by counted,
 * while the last four methods only build statements. Table and column names are inserted into the
 * SQL text because placeholders can stand only for values; numbers are bound.
 */
#include "DatedNoteStore.h"

namespace prodstore {

using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

DatedNoteStore::DatedNoteStore(QString table, QString numberColumn, QString dateColumn)
    : m_table(std::move(table)), m_numberColumn(std::move(numberColumn)),
      m_dateColumn(std::move(dateColumn))
{
}

qe::db::NumberedTable DatedNoteStore::counted(const QString &counterName) const
{
    return {counterName, m_table, m_numberColumn, m_dateColumn};
}

qint16 DatedNoteStore::addNote(const Statement &insert, double number, qe::OleDate day,
                               const QString &strTableName, qint16 Istatus)
{
    // A day row the window found is addressed by the name as passed; a new one is made under
    // the name as a typed code is kept.
    const QString counterName = Istatus != 0 ? strTableName : qe::db::trimBlanks(strTableName);
    // Any nonzero Istatus means the day's counter row exists already.
    return datedAdd(counted(counterName), insert, number, day, Istatus != 0, 2, Trap::error(), 0);
}

qint16 DatedNoteStore::deleteNote(double number, qe::OleDate day, const QString &strTableName)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        const qe::db::NumberedTable t = counted(strTableName);
        // Only the day's highest number goes back to the counter; an earlier one leaves a gap.
        deleteDatedHighest(t, number, day);
        return 1;
    });
}

QVariant DatedNoteStore::newestMonths(const std::function<void(double)> &append)
{
    bool appended = false;
    const qint16 result = trapped(Trap::stop(), 2, [&]() -> qint16 {
        qe::db::Cursor q = exec({QStringLiteral("select distinct left(%1,6) as %1  from %2 "
                                                "order by %1 desc limit 0,12")
                                     .arg(m_numberColumn, m_table)});
        while (q.next()) {
            // The shortened number keeps the column's own name as its alias, so this reads the
            // month, such as 202405.
            append(Row(q).number(m_numberColumn));
            appended = true;
        }
        return 1;
    });
    // An error wins over rows already passed to append, so after a 2 the caller may hold a partial
    // list. An invalid variant means no rows.
    if (result == 2)
        return QVariant(qint16(2));
    return appended ? QVariant(qint16(1)) : QVariant();
}

Statement DatedNoteStore::notesOfMonth(double month) const
{
    // The month is bound as text to match the cut-off digits.
    return {QStringLiteral("select %1 from %2 where left(%1,6) = ?").arg(m_numberColumn, m_table),
            {QString::number(exactNumber(month))}};
}

Statement DatedNoteStore::numbered(double number) const
{
    // A bare condition without the word where, so it can be embedded in other statements; its
    // parameter must travel with it.
    return {m_numberColumn + QStringLiteral(" = ?"), {exactNumber(number)}};
}

Statement DatedNoteStore::noteNumbered(double number) const
{
    const Statement where = numbered(number);
    return {QStringLiteral("select * from %1 where %2").arg(m_table, where.sql), where.params};
}

Statement DatedNoteStore::latestNote() const
{
    // On an empty table the maximum is null, which matches nothing, so no row comes back.
    return {QStringLiteral("select* from %1 where %2 in (select max(%2) from %1)")
                .arg(m_table, m_numberColumn)};
}

} // namespace prodstore
