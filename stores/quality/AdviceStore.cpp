/*
 * Keeps documents of one shape in whichever table and partner column the constructor is given, so
 * the same statements serve more than one table. Both names are built into the SQL text, while the
 * values travel as parameters. Full reads give the partner the alias F_Custno, so that a record
 * can be filled whatever the column is called. Adding, deleting and the day lookup reach the
 * counters through numbering().
 */
#include "AdviceStore.h"

#include "platform/db/ServerClock.h"

namespace qualitystore {

using core::clsQCustAdvice;
using qe::db::exactNumber;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using qe::kinds::dateToDb;

namespace {

// The document's values in the column order of writeColumns.
Params valuesOf(const clsQCustAdvice &e)
{
    // Twelve values matched by position with the column lists in AddRecord and UpdateRecord. A
    // column added or moved in one of the three places must change in the others too, or values
    // land in the wrong columns.
    return {exactNumber(e.CompNo),
            dateToDb(e.CompTime),
            e.CustNo,
            e.ItemNo,
            e.CompDesc,
            dateToDb(e.ReplyDate),
            e.AskDesc,
            e.Remark,
            e.QcAd,
            e.EngAd,
            e.PurAd,
            e.StockAd};
}

// The day of a document number: its first eight digits.
qe::OleDate dayOfNumber(double number)
{
    // Digits that form no calendar date give an invalid QDate, so the number must begin with year,
    // month and day.
    return qe::OleDate::fromDate(
        QDate::fromString(qe::db::dayOf(number), QStringLiteral("yyyyMMdd")));
}

} // namespace

// Table and column names cannot be bound as parameters, so a derived class has to pass fixed names
// that exist in the database.
AdviceStore::AdviceStore(QString table, QString partnerColumn)
    : m_table(std::move(table)), m_partner(std::move(partnerColumn))
{
}

qe::db::NumberedTable AdviceStore::numbering(const QString &counterName) const
{
    // The record day of a document is the date of its record time.
    return {counterName, m_table, QStringLiteral("F_CompNo"), QStringLiteral("date(F_CompTime)")};
}

QString AdviceStore::selectColumns() const
{
    // Callers append their own where or order by, so the text has to end with the table name.
    return QStringLiteral("select *, %1 as F_Custno from %2").arg(m_partner, m_table);
}

qint16 AdviceStore::QueryMaxItem(clsQCustAdvice &maxitem)
{
    return readRecord({selectColumns() + QStringLiteral(" order by F_CompNo desc limit 1")},
                      [&](const Row &row) { row.fill(maxitem); });
}

// The time of day is cut from currentdate, because a day row stands for a whole day;
// QueryCondition does the same, so both reach the same row.
qint16 AdviceStore::AddRecord(clsQCustAdvice &entity, const QString &strTableName, qint16 Istatus,
                              qe::OleDate currentdate)
{
    const Statement insert{
        QStringLiteral("insert into %1 (F_CompNo, F_CompTime, %2, F_ItemNo, F_CompDesc, "
                       "F_ReplyDate, F_AskDesc, F_Remark, F_QcAd, F_EngAd, F_PurAd, "
                       "F_StockAd) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(m_table, m_partner),
        valuesOf(entity)};
    // The add has no "exists" answer: a number another workstation took is an error.
    return datedAdd(numbering(strTableName), insert, entity.CompNo,
                    qe::OleDate::fromDate(currentdate.toDate()), Istatus != 0, 2, Trap::error(),
                    std::nullopt);
}

qint16 AdviceStore::UpdateRecord(clsQCustAdvice &entity, double CompNo)
{
    // The old number is the thirteenth parameter and must come last, for the where clause; the new
    // one is the first, from entity. No counter name is passed, so the day rows stay as they are
    // even when the number changes.
    return cursorUpdateTested(
        {QStringLiteral("update %1 set F_CompNo = ?, F_CompTime = ?, %2 = ?, F_ItemNo = ?, "
                        "F_CompDesc = ?, F_ReplyDate = ?, F_AskDesc = ?, F_Remark = ?, "
                        "F_QcAd = ?, F_EngAd = ?, F_PurAd = ?, F_StockAd = ? where F_CompNo = ?")
             .arg(m_table, m_partner),
         valuesOf(entity) + Params{exactNumber(CompNo)}},
        0, 2);
}

// The day comes from the number itself, so the caller needs to fill only CompNo. The answer is 1
// whatever the numbering routine found, unless an error occurs.
qint16 AdviceStore::DeleteRecord(clsQCustAdvice &entity, const QString &strTableName)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        const qe::db::NumberedTable t = numbering(strTableName);
        const qe::OleDate day = dayOfNumber(entity.CompNo);
        // Only the day's highest document gives its number back.
        deleteDatedHighest(t, entity.CompNo, day);
        return 1;
    });
}

QVariant AdviceStore::QueryAllCustNo(QList<clsQCustAdvice> &CollALL)
{
    const qint16 read = readList<clsQCustAdvice>(
        {QStringLiteral("select distinct %1 as F_Custno from %2 order by F_Custno")
             .arg(m_partner, m_table)},
        CollALL, [](const Row &row, clsQCustAdvice &e) { e.CustNo = row.text(u"F_Custno"); }, 2);
    return read == 2 ? QVariant(read) : QVariant();
}

qint16 AdviceStore::QueryAlldetaile(QList<clsQCustAdvice> &CollALL2, const QString &CustNo)
{
    // The condition names the partner column itself, because SQL does not accept a select alias in
    // a where clause.
    return readList<clsQCustAdvice>(
        {selectColumns() + QStringLiteral(" where %1 = ? order by F_CompNo").arg(m_partner),
         {CustNo}},
        CollALL2);
}

qint16 AdviceStore::GetItemByCompNo(clsQCustAdvice &entity, double CompNo)
{
    return readRecord(
        {selectColumns() + QStringLiteral(" where F_CompNo = ?"), {exactNumber(CompNo)}},
        [&](const Row &row) { row.fill(entity); });
}

qint16 AdviceStore::QueryCondition(qe::OleDate CompDate, const QString &TableName,
                                   core::clsSItemNo &entity)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        return dayRowOn(numbering(TableName), qe::OleDate::fromDate(CompDate.toDate()), entity) ? 1
                                                                                                : 0;
    });
}

qe::OleDate AdviceStore::QueryDateTime()
{
    // Stays in place when the read fails, and is the only sign of it, as the result code is
    // dropped.
    qe::OleDate now = qe::OleDate::fromDate(QDate(1900, 1, 1));
    readRecord({QStringLiteral("select now() as f_dateTime")},
               [&](const Row &row) { now = row.date(u"f_dateTime"); });
    return now;
}

} // namespace qualitystore
