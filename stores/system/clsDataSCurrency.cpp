/*
 * Maintains currencies, with the exchange rate written separately from the other fields. AddRecord
 * stores 1 as the rate, UpdateRecord leaves the rate alone, UpdateRate1 sets it for one currency
 * and UpdateRate resets all of them. When an edit changes both identifier and rate, UpdateRecord
 * has to run first, because UpdateRate1 finds the row by the record's current identifier.
 */
#include "clsDataSCurrency.h"

namespace sysstore {

using core::clsSCurrency;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataSCurrency::QueryIDByCurrencyName(clsSCurrency &Entity)
{
    return readRecord({QStringLiteral("select * from T_SCurrency where F_CurrencyName = ?"),
                       {Entity.CurrencyName}},
                      [&](const Row &row) { row.fill(Entity, {"CurrencyID"}); });
}

qint16 clsDataSCurrency::QueryByID(clsSCurrency &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_SCurrency where F_CurrencyID = ?"), {Entity.CurrencyID}},
        [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataSCurrency::GetCurrencyRateAndName(clsSCurrency &Entity)
{
    // An error answers 0 here, the same as an unknown currency, while QueryByID answers 2 for it.
    return readRecord(
        {QStringLiteral("select * from T_SCurrency where F_CurrencyID = ?"), {Entity.CurrencyID}},
        [&](const Row &row) {
            row.fill(Entity, {"CurrencyExchangeRate", "CurrencyName"});
        },
        0, Trap::error());
}

qint16 clsDataSCurrency::QueryAll(QList<clsSCurrency> &colSCurrency)
{
    return readList<clsSCurrency>({QStringLiteral("select * from T_SCurrency")}, colSCurrency,
                                  [](const Row &row, clsSCurrency &c) { row.fillStrict(c); });
}

qint16 clsDataSCurrency::QueryRate(QList<clsSCurrency> &objColl)
{
    return trapped(Trap::plain(), 0, [&]() -> qint16 {
        qe::db::Cursor q = exec({QStringLiteral(
            "select F_CurrencyID, F_CurrencyName,F_CurrencyExchangeRate,F_CurrencyWhetherNational "
            "from T_SCurrency where F_CurrencyWhetherNational=1")});
        // Just one row is taken, and the query sets no order; should several rows carry the flag,
        // the database decides which one is returned.
        if (!q.next())
            return 2;
        clsSCurrency national;
        Row(q).fillStrict(national);
        objColl.append(national);
        return 1;
    });
}

qint16 clsDataSCurrency::AddRecord(clsSCurrency &Entity)
{
    clsSCurrency row = Entity;
    // The 1 goes into the copy only. A record with rate 7.2 is stored at 1 and still holds 7.2
    // afterwards, so a following UpdateRate1 with the same record stores 7.2.
    row.CurrencyExchangeRate = 1;
    // The name is unique as the window compares it: trimmed, letter case counting.
    return guardedAdd(
        {QStringLiteral("select 1 from T_SCurrency where F_CurrencyID = ?"), {Entity.CurrencyID}},
        {{QStringLiteral("select 1 from T_SCurrency where F_CurrencyNameKey = trim(?)"),
          {Entity.CurrencyName}},
         QStringLiteral("此货币名称 已经存在，不能重复！")},
        insertOf(QStringLiteral("T_SCurrency"), row));
}

qint16 clsDataSCurrency::DeleteRecord(clsSCurrency &Entity)
{
    return cursorDelete(QStringLiteral("T_SCurrency"),
                        {QStringLiteral("F_CurrencyID = ?"), {Entity.CurrencyID}}, 0,
                        Trap::plain());
}

qint16 clsDataSCurrency::UpdateRecord(clsSCurrency &Entity, QString &PreId)
{
    // PreId finds the row and is bound last, after the new values. The flag is bound as an integer
    // because the queries here compare that column with 1.
    return statementUpdate({QStringLiteral("update T_SCurrency set F_CurrencyID = ?, "
                                           "F_CurrencyName = ?, F_CurrencySymbols = ?, "
                                           "F_CurrencyWhetherNational = ? where F_CurrencyID = ?"),
                            {Entity.CurrencyID, Entity.CurrencyName, Entity.CurrencySymbols,
                             int(Entity.CurrencyWhetherNational), PreId}},
                           3);
}

QVariant clsDataSCurrency::UpdateRate(qint16 &Count)
{
    // The bound is inclusive: Count 0 runs the update once, Count 2 three times and a negative
    // Count not at all. Repeats change nothing further, as each run sets the same value. The
    // counter is wider than Count, so the loop also ends at the largest qint16. A result other
    // than 1 means an error and stops the loop, so a failing statement is not repeated.
    for (int run = 0; run <= Count; ++run)
        if (statementUpdate({QStringLiteral("update T_SCurrency set F_CurrencyExchangeRate=1 ")},
                            0) != 1)
            break;
    return {};
}

void clsDataSCurrency::UpdateRate1(clsSCurrency &Entity)
{
    // The result is dropped, so the caller learns neither of an error nor of an identifier that
    // matched no row.
    statementUpdate({QStringLiteral("update T_SCurrency set F_CurrencyExchangeRate = ? "
                                    "where F_CurrencyID = ?"),
                     {Entity.CurrencyExchangeRate, Entity.CurrencyID}},
                    0);
}

void clsDataSCurrency::QueryCurrencyWetherNational(clsSCurrency &Entity)
{
    // Without a flagged row, or after an error, CurrencyID keeps what it held before; a caller who
    // must notice this has to clear it first.
    readRecord(
        {QStringLiteral("Select * From T_SCurrency Where F_CurrencyWhetherNational=1")},
        [&](const Row &row) { row.fill(Entity, {"CurrencyID"}); }, 0, Trap::error());
}

} // namespace sysstore
