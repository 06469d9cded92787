#include "DocumentNumbers.h"

#include "platform/runtime/Kinds.h"

#include <cmath>

namespace qe::db {

namespace {

// Today's eight digits as the server gives them.
const QString today = QStringLiteral("cast(curdate()+0 as char)");

// The numbers of today: eleven digits beginning with today's eight, as a range of the number
// column, so the look-up reads the day's part of its index only.
QString onToday(const QString &column)
{
    return QStringLiteral("%1 between (curdate()+0)*1000 and (curdate()+0)*1000+999").arg(column);
}

// The same for the day of a number, bound as the range's two ends.
Statement onDayOf(const QString &column, double number)
{
    const qint64 first = dayOf(number).toLongLong() * 1000;
    return {QStringLiteral("%1 between ? and ?").arg(column), {first, first + 999}};
}

QVariant bound(double number)
{
    return QVariant(exactNumber(number));
}

} // namespace

qint64 exactNumber(double number)
{
    return std::llround(number);
}

QString dayOf(double number)
{
    return QString::number(exactNumber(number)).left(8);
}

bool NumberedStore::numberedToday(const NumberedTable &t)
{
    return exec({QStringLiteral("select 1 from %1 where %2 limit 1")
                     .arg(t.table, onToday(t.numberColumn))})
        .next();
}

void NumberedStore::todaysCounter(const NumberedTable &t, Record &dayRow)
{
    qe::db::Cursor row =
        exec({QStringLiteral("select F_TableName, F_No, F_FnDate from T_SItemNo "
                             "where F_TableName = ? and %1 "
                             "and F_No = (select max(%2) from %3 where %4) limit 1")
                  .arg(onToday(QStringLiteral("F_No")), t.numberColumn, t.table,
                       onToday(t.numberColumn)),
              {t.counterName}});
    if (row.next()) {
        Row(row).fill(dayRow);
        return;
    }
    qe::db::Cursor first = exec({QStringLiteral("select cast(? as char(49)) as F_TableName, "
                                                "cast(concat(%1,'001') as signed) as F_No, "
                                                "curdate() as F_FnDate")
                                     .arg(today),
                                 {t.counterName}});
    if (!first.next())
        throw DbError::noCurrentRow();
    Row(first).fill(dayRow);
}

void NumberedStore::advanceCounter(const NumberedTable &t)
{
    const Statement raise{
        QStringLiteral("update T_SItemNo set F_No = F_No + 1, F_FnDate = curdate() "
                       "where F_TableName = ? and %1")
            .arg(onToday(QStringLiteral("F_No"))),
        {t.counterName}};
    // The day's first document. When other workstations make the row at the same moment,
    // the key on table and day turns their inserts into increments.
    const Statement make{QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) "
                                        "values (?, cast(concat(%1,'001') as signed), curdate()) "
                                        "on duplicate key update F_No = F_No + 1")
                             .arg(today),
                         {t.counterName}};
    // Simultaneous first inserts can deadlock on the new row; the operation's trap then
    // runs the whole operation again.
    if (exec(raise).numRowsAffected() == 0)
        exec(make);
}

bool NumberedStore::deleteNumbered(const NumberedTable &t, double number)
{
    const QVariant n = bound(number);
    const Statement onDay = onDayOf(QStringLiteral("F_No"), number);
    const Statement dayRows{QStringLiteral("F_TableName = ? and ") + onDay.sql,
                            Params{t.counterName} + onDay.params};

    Transaction tx(database());
    if (!exec({QStringLiteral("select 1 from %1 where %2 = ? for update")
                   .arg(t.table, t.numberColumn),
               {n}})
             .next()) {
        tx.commit(); // nothing was changed: an outer transaction goes on
        return false;
    }
    // Whether a day row holds the number, whichever table it counts.
    const bool held =
        exec({QStringLiteral("select 1 from T_SItemNo where F_No = ? limit 1"), {n}}).next();
    if (held)
        lockDayRows(dayRows);
    exec({QStringLiteral("delete from %1 where %2 = ?").arg(t.table, t.numberColumn), {n}});
    if (held) {
        const Statement sameDay = onDayOf(t.numberColumn, number);
        resetDayRows(dayRows, {QStringLiteral("select max(%1) from %2 where %3")
                                   .arg(t.numberColumn, t.table, sameDay.sql),
                               sameDay.params});
    }
    tx.commit();
    return true;
}

bool NumberedStore::dayRowOn(const NumberedTable &t, OleDate day, Record &dayRow)
{
    qe::db::Cursor row = exec({QStringLiteral("select F_No from T_SItemNo "
                                              "where F_TableName = ? and F_FnDate = ?"),
                               {t.counterName, kinds::dateToDb(day)}});
    if (!row.next())
        return false;
    Row(row).fillStrict(dayRow);
    return true;
}

void NumberedStore::addDated(const NumberedTable &t, const Statement &insert, double number,
                             OleDate day, bool dayRowFound)
{
    const QVariant n = bound(number);
    const QVariant d = kinds::dateToDb(day);
    Transaction tx(database());
    exec(insert);
    if (dayRowFound)
        exec({QStringLiteral("update T_SItemNo set F_No = greatest(F_No, ?) "
                             "where F_TableName = ? and F_FnDate = ?"),
              {n, t.counterName, d}});
    else
        exec({QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) "
                             "values (?, ?, ?) "
                             "on duplicate key update F_No = greatest(F_No, values(F_No))"),
              {t.counterName, n, d}});
    tx.commit();
}

double NumberedStore::highestOn(const NumberedTable &t, OleDate day)
{
    qe::db::Cursor q = exec(highestOf(t, day));
    return q.next() ? kinds::doubleFromDb(q.value(0)) : 0;
}

bool NumberedStore::deleteDated(const NumberedTable &t, double number, OleDate day,
                                bool repairCounter, const QList<Statement> &alongside)
{
    const Statement dayRows{QStringLiteral("F_TableName = ? and F_FnDate = ?"),
                            {t.counterName, kinds::dateToDb(day)}};

    Transaction tx(database());
    if (repairCounter)
        lockDayRows(dayRows);
    exec({QStringLiteral("delete from %1 where %2 = ?").arg(t.table, t.numberColumn),
          {bound(number)}});
    const bool emptied = repairCounter && resetDayRows(dayRows, highestOf(t, day));
    for (const Statement &s : alongside)
        exec(s);
    tx.commit();
    return emptied;
}

Statement NumberedStore::highestOf(const NumberedTable &t, OleDate day)
{
    return {QStringLiteral("select max(%1) from %2 where %3 = ?")
                .arg(t.numberColumn, t.table, t.dateColumn),
            {kinds::dateToDb(day)}};
}

void NumberedStore::lockDayRows(const Statement &dayRows)
{
    exec({QStringLiteral("select 1 from T_SItemNo where %1 for update").arg(dayRows.sql),
          dayRows.params});
}

bool NumberedStore::resetDayRows(const Statement &dayRows, const Statement &highest)
{
    qe::db::Cursor q = exec(highest);
    q.next();
    if (q.isNull(0)) {
        exec({QStringLiteral("delete from T_SItemNo where %1").arg(dayRows.sql), dayRows.params});
        return true;
    }
    exec({QStringLiteral("update T_SItemNo set F_No = ? where %1").arg(dayRows.sql),
          Params{q.value(0)} + dayRows.params});
    return false;
}

} // namespace qe::db
