/*
 * Keeps the numbered lines of payables and receivables statements with one body of code, told
 * apart by record type and table names. SaveAllRecord is built on the others: in one transaction
 * it locks the statement header, clears the old lines through DeleteAllRecord and stores the new
 * ones through AddRecord. Statement numbers arrive as doubles and pass through exactNumber before
 * they are bound.
 */
#include "ChargeLineStore.h"

#include "platform/db/DocumentNumbers.h"

namespace finstore {

using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Trap;

template <class R>
ChargeLineStore<R>::ChargeLineStore(QString lineTable, QString statementTable)
    : m_lines(std::move(lineTable)), m_statements(std::move(statementTable))
{
}

template <class R> qint16 ChargeLineStore<R>::QueryAll(QList<R> &objColl, double AccNo)
{
    return this->readList(
        {QStringLiteral("select * from %1 where F_AccNo = ? order by F_No").arg(m_lines),
         {exactNumber(AccNo)}},
        objColl);
}

template <class R> qint16 ChargeLineStore<R>::AddRecord(R &entity)
{
    // Here 2 is the error and 0 the taken number, the reverse of what guardedAdd answers by
    // default.
    return this->guardedAdd(
        {QStringLiteral("select 1 from %1 where F_AccNo = ? and F_No = ?").arg(m_lines),
         {exactNumber(entity.Accno), entity.No}},
        this->insertOf(m_lines, entity), 2, Trap::error(), 0);
}

template <class R> qint16 ChargeLineStore<R>::DeleteAllRecord(R &entity)
{
    return this->cursorDeleteEvery(
        m_lines, {QStringLiteral("F_AccNo = ?"), {exactNumber(entity.Accno)}}, 2, Trap::plain(), 0);
}

template <class R> qint16 ChargeLineStore<R>::QuerySCurreryID(core::clsSCurrency &entity)
{
    const qint16 result = this->readRecord(
        {QStringLiteral("select F_CurrencyID from T_SCurrency where F_CurrencyName = ? "
                        "order by F_CurrencyID"),
         {entity.CurrencyName}},
        [&](const Row &row) { row.fill(entity, {"CurrencyID"}); });
    // After an error the caller holds no currency any more and takes a new one.
    if (result == 2)
        entity = core::clsSCurrency();
    return result;
}

template <class R> qint16 ChargeLineStore<R>::SaveAllRecord(double AccNo, const QList<R> &lines)
{
    return qe::db::atomically(Trap::error(), 2, [&]() -> qint16 {
        // The statement first, then its lines: the order in which postings that write freight
        // lines take their locks.
        this->exec({QStringLiteral("select F_AccNo from %1 where F_AccNo = ? for update")
                        .arg(m_statements),
                    {exactNumber(AccNo)}});
        // An otherwise blank record, needed because DeleteAllRecord takes the statement number
        // from a record.
        R statement;
        statement.Accno = AccNo;
        // Only 2 stops the save; 0 means there were no lines to replace, as on a first save.
        if (DeleteAllRecord(statement) == 2)
            return 2;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The copy leaves the caller's list untouched. Its numbers are overwritten: lines
            // numbered 7, 7 and 2 are stored as 1, 2 and 3.
            R line = lines.at(i);
            line.Accno = AccNo;
            line.No = qint16(i + 1);
            if (const qint16 added = AddRecord(line); added != 1)
                return added;
        }
        return 1;
    });
}

// The member definitions are visible in this file only, so another record type needs its own
// instantiation here to link.
template class ChargeLineStore<core::clsFShouldPayv>;
template class ChargeLineStore<core::clsFShouldReceivev>;

} // namespace finstore
