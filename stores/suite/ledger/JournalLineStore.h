#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuiteJournalRecords.h"

namespace suitestore {

// How one table of journal lines is kept.
struct JournalLineTable {
    const char *table;
    // Journal-entry lines: each line's debit less its credit stands in the balance of its
    // account (t_oact.F_CurrTotal) while the line exists, so every write moves the balances
    // with it in one transaction, and a line on an account the chart lacks is refused with
    // "保存出错，科目不存在".
    bool movesBalances;
};

// The line store of journal entries, vouchers and templates: lines keyed on F_TransId + F_No
// (the line's position as text), read back in line order.
template <class R> class JournalLineStore : public qe::db::Store {
public:
    // Rewrites the line of the entity's key: 1 done, 2 no such line, 0 error. A balance-moving
    // line keeps its stored debit and credit, and takes them along to the account it moves to;
    // a move to a missing account is told and refused as an error, nothing written.
    qint16 UpdateForPur(R &Entity);
    // 1 found, 0 none, 2 error.
    qint16 QueryByID(R &Entity);
    // Appends every line of the table: 1 some, 0 none, 2 error.
    qint16 QueryForPur(QList<R> &colLines);
    // Stores the line unless its key exists: 1 stored or key taken (nothing written), 2 the
    // account is missing (balance-moving lines only, told) or an error.
    qint16 AddRecord(R &Entity);
    // As UpdateForPur with PrevNo ignored: 1 done, 0 no such line, 2 error.
    qint16 UpdateRecord(R &Entity, const QString &PrevNo);
    // Deletes line Entity.No of document TransId: 1 done (also when none matched), 0 its
    // account is missing (balance-moving lines only, nothing deleted), 2 error.
    qint16 DeleteRecord(R &Entity, double TransId);

protected:
    explicit JournalLineStore(const JournalLineTable &table) : m_table(table) {}
    // Appends the lines of one document in line order: 1 some, 0 none, 2 error.
    qint16 queryLines(double TransId, QList<R> &lines);

private:
    qint16 rewrite(R &Entity, qint16 noneCode, qint16 errorCode);
    bool accountExists(const QString &account);
    // Tells "保存出错，科目不存在" when the work refused a line for its account; returns code.
    static qint16 refuseMissingAccount(qint16 code, bool refused);
    QString table() const { return QLatin1StringView(m_table.table); }

    JournalLineTable m_table;
};

extern template class JournalLineStore<suite::clsJdt1>;
extern template class JournalLineStore<suite::clsbtd1>;
extern template class JournalLineStore<suite::clsTrt1>;

} // namespace suitestore
