#include "DocumentNumbers.h"

#include "platform/runtime/Kinds.h"

#include <QDate>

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

DbError dayNumbersUsedUp()
{
    return DbError(DbError::DayNumbersUsedUp,
                   QStringLiteral("今天的单据编号已用完（每天最多999张），请明天再录入。"));
}

void requireNumberAfter(double number)
{
    if (exactNumber(number) % 1000 == 999)
        throw dayNumbersUsedUp();
}

bool isDayNumber(double number)
{
    const qint64 n = exactNumber(number);
    if (double(n) != number || n % 1000 == 0)
        return false;
    const QDate day = QDate::fromString(QString::number(n / 1000), QStringLiteral("yyyyMMdd"));
    return day.isValid();
}

void requireDayNumber(double number)
{
    if (!isDayNumber(number))
        throw DbError(DbError::NotADayNumber,
                      QStringLiteral("单据编号 %1 无效，请重新取号。").arg(exactNumber(number)));
}

qint16 NumberedStore::numberedAdd(const NumberedTable &t, double number, const Statement &insert,
                                  qint16 errorCode, const Trap &trap, qint16 existsCode)
{
    const qint16 valid = trapped(trap, errorCode, [&]() -> qint16 {
        requireDayNumber(number);
        return 1;
    });
    if (valid != 1)
        return valid;
    return guardedAdd({QStringLiteral("select 1 from %1 where %2 = ?").arg(t.table, t.numberColumn),
                       {bound(number)}},
                      insert, errorCode, trap, existsCode);
}

bool NumberedStore::numberedToday(const NumberedTable &t)
{
    return exec({QStringLiteral("select 1 from %1 where %2 limit 1")
                     .arg(t.table, onToday(t.numberColumn))})
        .next();
}

void NumberedStore::todaysCounter(const NumberedTable &t, Record &dayRow)
{
    const QVariant highest = todaysHighest(t);
    if (!highest.isNull())
        requireNumberAfter(highest.toDouble());
    // With no document today the null highest matches no day row.
    qe::db::Cursor row = exec({QStringLiteral("select F_TableName, F_No, F_FnDate from T_SItemNo "
                                              "where F_TableName = ? and F_No = ? limit 1"),
                               {t.counterName, highest}});
    if (row.next()) {
        Row(row).fill(dayRow);
        return;
    }
    // No document today, or a day row out of step with today's documents: the day's first
    // number, which the window raises by one when today has documents; a number taken so is
    // renumbered at the save.
    qe::db::Cursor made =
        exec({QStringLiteral("select cast(? as char(49)) as F_TableName, "
                             "cast(concat(%1,'001') as signed) as F_No, "
                             "curdate() as F_FnDate")
                  .arg(today),
              {t.counterName}});
    if (!made.next())
        throw DbError::noCurrentRow();
    Row(made).fill(dayRow);
}

void NumberedStore::advanceCounter(const NumberedTable &t)
{
    const Statement dayRow{QStringLiteral("select F_No from T_SItemNo where F_TableName = ? "
                                          "and %1 for update")
                               .arg(onToday(QStringLiteral("F_No"))),
                           {t.counterName}};
    const Statement beyondToday{QStringLiteral("select 1 from T_SItemNo where F_TableName = ? "
                                               "and F_FnDate = curdate() "
                                               "and F_No > (curdate()+0)*1000+999"),
                                {t.counterName}};
    // Simultaneous first inserts can deadlock on the new row; the operation's trap then
    // runs the whole operation again.
    Transaction tx(database());
    // The day row's lock first: an add on another workstation advancing at the same moment
    // waits here until this one has committed, and then counts on from it.
    if (exec(dayRow).next())
        exec({QStringLiteral("update T_SItemNo set F_No = F_No + 1, F_FnDate = curdate() "
                             "where F_TableName = ? and %1")
                  .arg(onToday(QStringLiteral("F_No"))),
              {t.counterName}});
    else
        // The day's first advance. When another workstation makes the row at the same moment,
        // the key on table and day turns this insert into the same step by one.
        exec({QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) "
                             "values (?, cast(concat(%1,'001') as signed), curdate()) "
                             "on duplicate key update F_No = F_No + 1, F_FnDate = curdate()")
                  .arg(today),
              {t.counterName}});
    // A row stepped past the day's 999th number would hand out the next day's numbers.
    if (exec(beyondToday).next())
        throw dayNumbersUsedUp();
    tx.commit();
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
    // Whether a day row holds the number, whichever table it counts. The table's own day rows
    // are locked first and read as they are then: a delete of the day's next number on another
    // workstation has by then moved them, and this delete sees where they came to. Day rows of
    // other tables are only looked at, never changed here.
    const bool held =
        lockDayRows(dayRows).contains(exactNumber(number)) ||
        exec({QStringLiteral("select 1 from T_SItemNo where F_No = ? and F_TableName <> ? limit 1"),
              {n, t.counterName}})
            .next();
    exec({QStringLiteral("delete from %1 where %2 = ?").arg(t.table, t.numberColumn), {n}});
    if (held) {
        const Statement sameDay = onDayOf(t.numberColumn, number);
        resetDayRows(dayRows, {QStringLiteral("select max(%1) from %2 where %3 for update")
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
    requireNumberAfter(kinds::doubleFromDb(row.value(0)));
    return true;
}

void NumberedStore::addDated(const NumberedTable &t, const Statement &insert, double number,
                             OleDate day, bool dayRowFound)
{
    const QVariant n = bound(number);
    const QVariant d = kinds::dateToDb(day);
    Transaction tx(database());
    try {
        exec(insert);
    } catch (const DbError &e) {
        // A number another workstation took meanwhile wrote nothing: the caller answers
        // "exists", and an outer transaction goes on.
        if (e.isDuplicateKey())
            tx.commit();
        throw;
    }
    // The day row takes the number, also one below what it held.
    if (dayRowFound)
        exec({QStringLiteral("update T_SItemNo set F_No = ? "
                             "where F_TableName = ? and F_FnDate = ?"),
              {n, t.counterName, d}});
    else
        // When another workstation made the row meanwhile, the key on table and day turns
        // this insert into the same booking.
        exec({QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) "
                             "values (?, ?, ?) "
                             "on duplicate key update F_No = values(F_No)"),
              {t.counterName, n, d}});
    tx.commit();
}

qint16 NumberedStore::datedAdd(const NumberedTable &t, const std::function<Statement()> &insert,
                               double number, OleDate day, bool dayRowFound, qint16 errorCode,
                               const Trap &trap, std::optional<qint16> existsCode)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        requireDayNumber(number);
        const Statement stored{
            QStringLiteral("select 1 from %1 where %2 = ?").arg(t.table, t.numberColumn),
            {bound(number)}};
        if (!exec(stored).next()) {
            const auto write = [&] { addDated(t, insert(), number, day, dayRowFound); };
            if (writeUnlessTaken(stored, 0, write) == 1)
                return qint16(1);
        }
        if (!existsCode)
            throw DbError::numberTaken(exactNumber(number));
        return *existsCode;
    });
}

double NumberedStore::highestOn(const NumberedTable &t, OleDate day)
{
    qe::db::Cursor q = exec(highestOf(t, day));
    return q.next() ? kinds::doubleFromDb(q.value(0)) : 0;
}

bool NumberedStore::deleteDated(const NumberedTable &t, double number, OleDate day,
                                bool repairCounter, const QList<Statement> &alongside)
{
    const Statement dayRows = datedDayRows(t, day);

    Transaction tx(database());
    if (repairCounter)
        lockDayRows(dayRows);
    exec({QStringLiteral("delete from %1 where %2 = ?").arg(t.table, t.numberColumn),
          {bound(number)}});
    const bool emptied = repairCounter && resetDayRows(dayRows, lockedHighestOf(t, day));
    for (const Statement &s : alongside)
        exec(s);
    tx.commit();
    return emptied;
}

bool NumberedStore::deleteDatedHighest(const NumberedTable &t, double number, OleDate day)
{
    // Decided with the day rows locked, on the documents as they are then: a delete of the
    // date's highest on another workstation has by then made this number the highest, or an
    // add has put a higher one above it.
    Transaction tx(database());
    lockDayRows(datedDayRows(t, day));
    qe::db::Cursor q = exec(lockedHighestOf(t, day));
    const bool highest = q.next() && !q.isNull(0) &&
                         q.value(0).toLongLong() == exactNumber(number);
    deleteDated(t, number, day, highest);
    tx.commit();
    return highest;
}

QVariant NumberedStore::todaysHighest(const NumberedTable &t)
{
    qe::db::Cursor q = exec({QStringLiteral("select max(%1) from %2 where %3")
                                 .arg(t.numberColumn, t.table, onToday(t.numberColumn))});
    q.next();
    // A null of the number's type binds as SQL null.
    return q.isNull(0) ? QVariant(QMetaType::fromType<qint64>())
                       : QVariant(q.value(0).toLongLong());
}

Statement NumberedStore::highestOf(const NumberedTable &t, OleDate day)
{
    return {QStringLiteral("select max(%1) from %2 where %3 = ?")
                .arg(t.numberColumn, t.table, t.dateColumn),
            {kinds::dateToDb(day)}};
}

Statement NumberedStore::lockedHighestOf(const NumberedTable &t, OleDate day)
{
    Statement s = highestOf(t, day);
    s.sql += QStringLiteral(" for update");
    return s;
}

Statement NumberedStore::datedDayRows(const NumberedTable &t, OleDate day)
{
    return {QStringLiteral("F_TableName = ? and F_FnDate = ?"),
            {t.counterName, kinds::dateToDb(day)}};
}

QList<qint64> NumberedStore::lockDayRows(const Statement &dayRows)
{
    qe::db::Cursor q = exec(
        {QStringLiteral("select F_No from T_SItemNo where %1 for update").arg(dayRows.sql),
         dayRows.params});
    QList<qint64> numbers;
    while (q.next())
        numbers.append(q.value(0).toLongLong());
    return numbers;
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
