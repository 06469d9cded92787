#pragma once

#include "platform/db/Store.h"
#include "platform/runtime/Kinds.h"

namespace suitestore {

// Where an invoice header lives: its table, number and date columns, the partner column its
// data rights compare ('C' customers, 'S' suppliers).
struct InvoiceHeaderTable {
    QString table;
    QString numberColumn;
    QString dateColumn;
    QString partnerColumn;
    QString rightsKind;
};

// What the sales and purchase invoice headers do alike: one row per invoice number, rewritten
// whole, numbered per day, listed by month within the user's partner rights. The lines are the
// line store's: nothing here reads or writes them.
class InvoiceHeaderStore : public qe::db::Store {
protected:
    explicit InvoiceHeaderStore(InvoiceHeaderTable table);

    // 1 added; 0 when the number exists (also when saved meanwhile elsewhere); 2 error.
    qint16 addHeader(const qe::Record &entity, double number);
    // 1 rewritten; 0 no header of the number (nothing written); 2 error.
    qint16 updateHeader(const qe::Record &entity, double number);
    // Removes the header of the number, its lines left as they are: 1 (also when none), 2 error.
    qint16 deleteHeader(double number);
    // Fills the header of the number, or the one with the highest number of the whole table,
    // whoever asks: 1 found, 0 none (record untouched), 2 error.
    qint16 readHeader(qe::Record &entity, double number);
    qint16 readNewest(qe::Record &entity);
    // Sets number to the highest invoice number of the day, 0 when none: 1, 2 error.
    qint16 readHighestOfDay(double &number, const qe::OleDate &day);

    // Appends the twelve newest months the user may see, newest first, each a record holding
    // YYYYMM as its number: 1, an empty value when none, 2 error.
    template <class R>
    QVariant appendMonths(QList<R> &months, const QString &userId, double R::*number)
    {
        const qint16 r = trapped(qe::db::Trap::plain(), 2, [&]() -> qint16 {
            return readList<R>(monthsOf(userId), months, [&](const qe::db::Row &row, R &e) {
                e.*number = row.number(u"F_Month");
            });
        });
        return r == 0 ? QVariant() : QVariant::fromValue(r);
    }
    // Appends the invoices of the month YYYYMM the user may see, each carrying its number only
    // (once per rights row naming its partner): 1, 0 none, 2 error.
    template <class R>
    qint16 appendMonthItems(QList<R> &items, double month, const QString &userId, double R::*number)
    {
        return trapped(qe::db::Trap::plain(), 2, [&]() -> qint16 {
            return readList<R>(invoicesOfMonth(month, userId), items,
                               [&](const qe::db::Row &row, R &e) {
                                   e.*number = row.number(m_table.numberColumn);
                               });
        });
    }

private:
    // The statements throw DbError (the rights look-up runs first).
    qe::db::Statement visible(const QString &userId);
    qe::db::Statement monthsOf(const QString &userId);
    qe::db::Statement invoicesOfMonth(double month, const QString &userId);
    qe::db::Statement numberIs(double number) const;

    const InvoiceHeaderTable m_table;
};

} // namespace suitestore
