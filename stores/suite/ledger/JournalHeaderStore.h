#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuiteJournalRecords.h"

namespace suitestore {

// How one table of journal headers is kept.
struct JournalHeaderTable {
    const char *table;
    // Vouchers and templates: the approver marks a posted document; it is written only by an
    // add with a status other than 0, never by an update, and the month's list and the latest
    // document take only the ones without it.
    bool approverMarksPosted;
};

// The header store of journal entries, vouchers and templates (one row per document, keyed
// on F_TransId, numbered YYYYMMDD + the day's sequence in F_Number). Results: 1 done or found,
// 0 as each operation says, 2 error (told with the error's text, the length message for a
// value too long in the add, update and delete).
template <class R> class JournalHeaderStore : public qe::db::Store {
public:
    // strTableName is accepted and not used. 1 added, 0 the TransId exists (nothing written).
    qint16 AddRecord(R &Entity, const QString &strTableName, qint16 Istatus);
    // 1 rewritten (a posted voucher too: the window refuses to change one), 0 no such
    // document: nothing written.
    qint16 UpdateRecord(R &Entity);
    // 1 done, also when no row matched (a posted voucher too: the window refuses to delete one).
    qint16 DeleteRecord(R &Entity, const QString &strTableName);
    // The twelve newest months, each a record whose Number is YYYYMM: 1, no value when none.
    QVariant QueryLasted12month(QList<R> &objcollMonth);
    // The documents of month Number (YYYYMM) with TransId and Number only, by number.
    qint16 QueryMonthItem(QList<R> &objcollMonthItem, const double &Number);
    qint16 GetItemByTransId(R &Entity);
    qint16 GetLastestItem(R &Entity);
    // The highest Number of the date into Entity.Number, 0 when none; 1. Read under its lock,
    // so inside a transaction another numbering of the date waits for its end.
    qint16 GetMaxNo(R &Entity, const qe::OleDate &RefDate);
    // The highest TransId into Entity.TransId, 0 when none; 1. Read under its lock, as above.
    qint16 GetMaxId(R &Entity);

protected:
    explicit JournalHeaderStore(const JournalHeaderTable &table) : m_table(table) {}
    QVariant newestMonths(QList<R> &objcollMonth, int months);

private:
    QString table() const { return QLatin1StringView(m_table.table); }
    // The condition that narrows a list to the documents it shows.
    QString listed() const;

    JournalHeaderTable m_table;
};

extern template class JournalHeaderStore<suite::clsOjdt>;
extern template class JournalHeaderStore<suite::clsObtd>;
extern template class JournalHeaderStore<suite::clsOtrt>;

} // namespace suitestore
