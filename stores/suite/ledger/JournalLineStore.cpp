/*
 * Stores document lines and, for the table flagged movesBalances, keeps t_oact.F_CurrTotal in step
 * with them. An add puts debit less credit into the account, an update carries the stored amounts
 * to another account, and a delete takes them out again. Each write runs inside
 * qe::db::atomically, so the line and the balance change together. When an account is missing, the
 * work only sets a flag, and refuseMissingAccount shows the message once the transaction is over.
 */
#include "JournalLineStore.h"

#include "platform/db/DocumentNumbers.h"

namespace suitestore {

using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString accountMissing = QStringLiteral("保存出错，科目不存在");

// An empty select yields just the where clause, which DeleteRecord appends to two different
// statements.
Statement lineKey(const QString &select, double transId, const QString &no)
{
    return {select + QStringLiteral(" where F_TransId = ? and F_No = ?"),
            {qe::db::exactNumber(transId), no}};
}

// Line numbers are positions written as text: 2 comes before 10.
const QString lineOrder = QStringLiteral(" order by F_TransId, length(F_No), F_No");

} // namespace

// Called from inside the atomically blocks, ahead of the balance updates: an update on an account
// that does not exist would match no row and lose the amounts silently.
template <class R> bool JournalLineStore<R>::accountExists(const QString &account)
{
    return exec({QStringLiteral("select 1 from t_oact where F_AcctCode = ?"), {account}}).next();
}

// Runs after atomically has returned, so that the message box does not hold row locks while it
// waits for the user.
template <class R> qint16 JournalLineStore<R>::refuseMissingAccount(qint16 code, bool refused)
{
    if (refused)
        qe::ui::msgBox(accountMissing, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
    return code;
}

template <class R> qint16 JournalLineStore<R>::QueryByID(R &Entity)
{
    return readRecord(
        lineKey(QStringLiteral("select * from %1").arg(table()), Entity.TransId, Entity.No),
        [&](const Row &row) { row.fill(Entity); });
}

template <class R> qint16 JournalLineStore<R>::QueryForPur(QList<R> &colLines)
{
    return readList({QStringLiteral("select * from %1").arg(table()) + lineOrder}, colLines);
}

// Shared by the typed line queries of the derived classes, which add only their public names.
template <class R> qint16 JournalLineStore<R>::queryLines(double TransId, QList<R> &lines)
{
    return readList(
        {QStringLiteral("select * from %1 where F_TransId = ?").arg(table()) + lineOrder,
         {qe::db::exactNumber(TransId)}},
        lines);
}

// The steps are ordered so that a line counts once: look for the key, check the account, insert,
// then move the balance. Storing the same line a second time ends at the first step and leaves the
// balance alone.
template <class R> qint16 JournalLineStore<R>::AddRecord(R &Entity)
{
    bool refused = false;
    const qint16 r = qe::db::atomically(Trap::error(), 2, [&]() -> qint16 {
        // Cleared inside the work and not only outside it, so that a refusal from an earlier run
        // of the block cannot carry over into a later one.
        refused = false;
        const Statement stored =
            lineKey(QStringLiteral("select 1 from %1").arg(table()), Entity.TransId, Entity.No);
        // A taken key is answered before the account is checked, so a line already stored is not
        // refused even if its account has since gone.
        if (exec(stored).next())
            return 1;
        if (m_table.movesBalances && !accountExists(Entity.Account)) {
            // Nothing has been written yet, so a refusal leaves nothing to undo.
            refused = true;
            return 2;
        }
        // A line another workstation stored meanwhile is left as it is, as one found.
        const bool added =
            writeUnlessTaken(stored, 0, [&] { exec(insertOf(table(), Entity)); }) == 1;
        // If another workstation stored the line first, added is false and the balance stays,
        // because that add moves it. For an added line with debit 100 and credit 30, a balance of
        // 500 becomes 570.
        if (added && m_table.movesBalances)
            exec({QStringLiteral("update t_oact set F_CurrTotal = F_CurrTotal + ? - ? "
                                 "where F_AcctCode = ?"),
                  {Entity.Debit, Entity.Credit, Entity.Account}});
        return 1;
    });
    return refuseMissingAccount(r, refused);
}

// The codes for a missing line and an error are the reverse of those in UpdateRecord, so callers
// of the two cannot share their result checks.
template <class R> qint16 JournalLineStore<R>::UpdateForPur(R &Entity)
{
    return rewrite(Entity, 2, 0);
}

template <class R> qint16 JournalLineStore<R>::UpdateRecord(R &Entity, const QString &)
{
    return rewrite(Entity, 0, 2);
}

// The one body behind both updates; the callers differ only in the codes they pass. A missing
// account returns errorCode, the same as a database error, and only the message tells them apart.
template <class R> qint16 JournalLineStore<R>::rewrite(R &Entity, qint16 noneCode, qint16 errorCode)
{
    bool refused = false;
    const qint16 r = qe::db::atomically(Trap::error(), errorCode, [&]() -> qint16 {
        refused = false;
        Statement select =
            lineKey(QStringLiteral("select * from %1").arg(table()), Entity.TransId, Entity.No);
        // The lock keeps the stored account and amounts from changing between this read and the
        // balance updates computed from them.
        select.sql += QStringLiteral(" for update");
        Cursor stored = exec(select);
        if (!stored.next())
            return noneCode;
        // A copy is changed, so the caller's Entity keeps the amounts it came with, and these can
        // differ from the stored ones after a successful update.
        R written = Entity;
        if (m_table.movesBalances) {
            // A posted line keeps the amounts it was stored with: every other column is
            // rewritten, and a line moved to another account takes its amounts out of the old
            // account's balance into the new one's. A move to an account the chart lacks is
            // refused as the add refuses it, so the amounts never leave the balances.
            R old;
            Row(stored).fill(old);
            written.Debit = old.Debit;
            written.Credit = old.Credit;
            // Compared as exact text. If two spellings name the same account to the database, both
            // updates below hit one row and cancel out.
            if (old.Account != Entity.Account) {
                if (!accountExists(Entity.Account)) {
                    refused = true;
                    return errorCode;
                }
                // With a stored debit of 100 and credit of 30, the old account goes down by 70
                // here and the new one goes up by 70 in the next statement.
                exec({QStringLiteral("update t_oact set F_CurrTotal = F_CurrTotal - ? + ? "
                                     "where F_AcctCode = ?"),
                      {old.Debit, old.Credit, old.Account}});
                exec({QStringLiteral("update t_oact set F_CurrTotal = F_CurrTotal + ? - ? "
                                     "where F_AcctCode = ?"),
                      {old.Debit, old.Credit, Entity.Account}});
            }
        }
        exec(updateOf(table(), written,
                      {QStringLiteral("F_TransId = ? and F_No = ?"),
                       {qe::db::exactNumber(Entity.TransId), Entity.No}}));
        return 1;
    });
    return refuseMissingAccount(r, refused);
}

// The document comes from the TransId argument and the line from Entity.No; Entity.TransId is not
// read. Tables that do not move balances go straight to the delete.
template <class R> qint16 JournalLineStore<R>::DeleteRecord(R &Entity, double TransId)
{
    bool refused = false;
    const qint16 r = qe::db::atomically(Trap::plain(), 2, [&]() -> qint16 {
        refused = false;
        const Statement key = lineKey(QString(), TransId, Entity.No);
        if (m_table.movesBalances) {
            // The balance takes back what the stored line put in, whatever the record says.
            Cursor stored =
                exec({QStringLiteral("select F_Account, F_Debit, F_Credit from %1").arg(table()) +
                          key.sql + QStringLiteral(" for update"),
                      key.params});
            // Without a stored line there is no amount to take back, and the delete would match
            // nothing, so this already counts as done.
            if (!stored.next())
                return 1;
            const Row line(stored);
            const QString account = line.text(u"F_Account");
            // With the account gone there is no balance to correct, so the line stays and 0 is
            // returned.
            if (!accountExists(account)) {
                refused = true;
                return 0;
            }
            // The mirror of the add: a line of debit 100 and credit 30 lowers the balance by 70.
            exec({QStringLiteral("update t_oact set F_CurrTotal = F_CurrTotal - ? + ? "
                                 "where F_AcctCode = ?"),
                  {line.number(u"F_Debit"), line.number(u"F_Credit"), account}});
        }
        exec({QStringLiteral("delete from %1").arg(table()) + key.sql, key.params});
        return 1;
    });
    return refuseMissingAccount(r, refused);
}

template class JournalLineStore<suite::clsJdt1>;
template class JournalLineStore<suite::clsbtd1>;
template class JournalLineStore<suite::clsTrt1>;

} // namespace suitestore
