/*
 * Holds what the window workstations journalled against what the database stores, and turns each
 * difference into an Outcome for the final report. readDesks first replays the journals, one
 * workstation after another, into a state per document number plus the saves whose end is unknown.
 * Inside the readBooks callback, checkBooks then tests stock and quantity sums by SQL alone, while
 * checkDocuments compares stored lines with the replayed state. Both sides pass through canonical,
 * so line order plays no part. check joins these outcomes with two about the messages clerks saw,
 * and returns what reportOutcomes makes of them.
 */
#include "../Checking.h"
#include "Desk.h"

#include <map>
#include <set>

namespace soak::desk {

namespace {

using A = Arrangement;
using Key = std::pair<QString, qint64>; // kind, number

// The lines of a document as one text, "a:b" per line, in an order of their own: the grid's
// order and the stored line numbers part ways once lines are added and removed.
QString canonical(const QString &lines)
{
    // Plain text sort, enough because both sides of a comparison go through it: "B:2,A:1" and
    // "A:1,B:2" both become "A:1,B:2". Equal lines are kept twice, so a doubled line still differs
    // from a single one. Empty text gives empty text.
    QStringList each = lines.split(QLatin1Char(','), Qt::SkipEmptyParts);
    each.sort();
    return each.join(QLatin1Char(','));
}

// What the journals say of one document number.
struct Document {
    // Kept in full, not just the last one, because a stored document is explained by a match with
    // any of these saves.
    QStringList acknowledged; // the lines of every acknowledged save, in journal order
    // Goes up once per journal, however often that journal saves the number again.
    int owners = 0;           // journals that acknowledged a save of the number
    // What the owning journal's last answered step left: the lines of its last acknowledged
    // save, or nothing after an acknowledged delete; a delete of unknown end after it may
    // have taken the document too.
    bool gone = false;
    QString lines;
    // Raised when a delete begins and lowered by its acknowledgement, its refusal or a later
    // acknowledged save. If it is still set at the end, a missing document is no loss.
    bool mayBeGone = false;
    // Never lowered again, not even by a refusal: one delete begun is enough to let a second
    // workstation own the number without a report.
    bool deleteBegun = false;
    QString checkedBy;         // the journal that was told it checked the document
    // Counts only steps of the journal named in checkedBy. Journals of parallel processes give no
    // common order, so another workstation's save can't be placed before or after the check.
    int changedAfterCheck = 0; // saves and deletes that journal was told of after that
};

// The documents are shared by all journals read, so a number used by two workstations ends up in
// one Document with owners at 2.
struct Journals {
    JournalTally tally;
    std::map<Key, Document> documents;
    // Kept by kind and not by number, since such a save may have been stored under another number
    // than the journalled one.
    std::map<QString, QStringList> unanswered; // kind -> lines of saves of unknown end
    std::map<QString, int> saved, modified, deleted, refused, checked;
};

Journals readDesks(const RunFolder &folder)
{
    Journals j;
    // One entry per kind is enough as long as a save is answered before the next of its kind
    // begins; a second begin would overwrite the first.
    std::map<QString, QString> pending; // kind -> the lines of the save begun last
    // Numbers the current journal has had acknowledged. The first insert makes it an owner, a
    // repeat counts as a modify unless the document is gone. Save, delete, save of one number thus
    // gives two saves, one owner and no modify.
    std::set<Key> owned;
    QString journal;
    j.tally = readJournals(
        folder, {.begin =
                     [&](const QString &name) {
                         // These three belong to one workstation. Without the reset, a number
                         // saved by two workstations would look like a modify by one, and the
                         // owner count would stay at 1.
                         journal = name;
                         pending.clear();
                         owned.clear();
                     },
                 .line =
                     [&](const QStringList &f) {
                         // A line needs its tag, its kind with an optional step, and a number; the
                         // fields below are read by index and rely on this.
                         if (f.size() < 3)
                             return;
                         const QString &tag = f[0];
                         // "order-delete" gives kind "order" and step "delete". A plain "order"
                         // has no dash: left(-1) returns the whole text and the step stays empty,
                         // which marks a save.
                         const qsizetype dash = f[1].indexOf(QLatin1Char('-'));
                         const QString kind = f[1].left(dash);
                         const QString step = dash < 0 ? QString() : f[1].mid(dash + 1);
                         // Creates the entry on first mention, even for a step that is later
                         // refused. checkDocuments therefore passes over entries with neither an
                         // acknowledged save nor a delete.
                         Document &d = j.documents[{kind, f[2].toLongLong()}];
                         // The result is the last field, after the lines of a save.
                         const bool lost =
                             tag == QLatin1String("R") && f.last() == QLatin1String("2");
                         if (step == QLatin1String("delete")) {
                             if (tag == QLatin1String("B")) {
                                 // Set before the answer is known, so a workstation killed here,
                                 // or an answer of 2, leaves the document allowed to be either
                                 // present or missing.
                                 d.deleteBegun = d.mayBeGone = true;
                             } else if (tag == QLatin1String("A")) {
                                 d.gone = true;
                                 d.mayBeGone = false;
                                 d.changedAfterCheck += d.checkedBy == journal ? 1 : 0;
                                 ++j.deleted[kind];
                             } else if (!lost) {
                                 d.mayBeGone = false; // refused: the document stays as it was
                                 ++j.refused[f[1]];
                             }
                             return;
                         }
                         if (step == QLatin1String("check")) {
                             if (tag == QLatin1String("A")) {
                                 // The count of later changes starts from here, as saves and
                                 // deletes compare this name with their own journal.
                                 d.checkedBy = journal;
                                 ++j.checked[kind];
                             }
                             return;
                         }
                         if (!step.isEmpty()) {
                             // A change the window refused before anything was typed.
                             if (tag == QLatin1String("R"))
                                 ++j.refused[f[1]];
                             return;
                         }
                         // Field 3 holds the lines; value() gives empty text when the field is
                         // absent, where indexing would be out of range.
                         const QString held = canonical(f.value(3));
                         if (tag == QLatin1String("B")) {
                             pending[kind] = held;
                         } else if (tag == QLatin1String("A")) {
                             // A modify when this journal saved the number before and had
                             // not deleted it since.
                             if (owned.insert({kind, f[2].toLongLong()}).second)
                                 ++d.owners;
                             else if (!d.gone)
                                 ++j.modified[kind];
                             d.acknowledged << held;
                             d.lines = held;
                             // A save after a delete brings the document back, so both marks fall
                             // and the lines just held are expected in the store again.
                             d.gone = d.mayBeGone = false;
                             d.changedAfterCheck += d.checkedBy == journal ? 1 : 0;
                             pending.erase(kind);
                             ++j.saved[kind];
                         } else if (tag == QLatin1String("R")) {
                             // A save that failed as the server went away may have been stored or
                             // not.
                             if (lost)
                                 j.unanswered[kind] << held;
                             else
                                 ++j.refused[kind];
                             // Answered either way, so the end of the journal must not add it to
                             // the unanswered saves a second time.
                             pending.erase(kind);
                         }
                     },
                 // A save begun and never answered (the workstation was killed) may have been
                 // stored under the number shown or under the one its window took instead.
                 .end =
                     [&] {
                         for (const auto &[kind, held] : pending)
                             j.unanswered[kind] << held;
                     }});
    return j;
}

// Every stored document of a kind, with its lines as the windows show them (canonical); a
// header without lines has none.
std::map<qint64, QString> storedDocuments(Checker &c, const QString &headers, const QString &lines)
{
    // The header pass creates an empty entry per number and the line pass fills it. Lines whose
    // header is missing still get an entry, so a half-deleted document counts as stored.
    std::map<qint64, QString> out;
    for (const QVariantList &row : c.rows(headers))
        out[row.value(0).toLongLong()];
    for (const QVariantList &row : c.rows(lines))
        out[row.value(0).toLongLong()] = canonical(row.value(1).toString());
    return out;
}

QList<Outcome> checkDocuments(Checker &c, const Journals &j)
{
    struct Kind {
        QString name, headers, lines;
    };
    // Sales orders up to 100000 are the ones checkBooks tests as sent to review, so only higher
    // numbers are compared with the journals. Each lines query must build its text with the same
    // fields, in the same order, as the windows journal them, or no document would match.
    const QList<Kind> kinds{
        {QStringLiteral("order"),
         QStringLiteral("select F_OrderNo from T_BOrderh where F_OrderNo > 100000"),
         QStringLiteral("select F_OrderNo, group_concat(concat(F_ItemNo, ':', F_OrdQty + 0, ':', "
                        "F_Price + 0)) from T_BOrderi where F_OrderNo > 100000 "
                        "group by F_OrderNo")},
        {QStringLiteral("stockin"), QStringLiteral("select F_ItemINo from T_WInStockh"),
         QStringLiteral("select F_ItemINo, group_concat(concat(F_PurNo, ':', F_ItemNo, ':', "
                        "F_InQty + 0)) from T_WInStocki group by F_ItemINo")},
        {QStringLiteral("ship"), QStringLiteral("select F_OutNo from T_WOuth"),
         QStringLiteral("select F_OutNo, group_concat(concat(F_ProdNo, ':', F_OutQty + 0)) "
                        "from t_wouti group by F_OutNo")}};
    Outcome kept{QStringLiteral("every acknowledged document stored with the lines its window "
                                "held at its last acknowledged save, unless a delete or a save "
                                "of unknown end came after (kind/number=stored)")};
    Outcome gone{QStringLiteral("every acknowledged delete left neither the header nor a line "
                                "(kind/number=stored)")};
    Outcome explained{QStringLiteral("every stored document holds lines some window held at "
                                     "Save (kind/number=stored)")};
    Outcome once{QStringLiteral("no document number acknowledged to two workstations")};
    Outcome signedOff{QStringLiteral("no save or delete acknowledged after the document's "
                                     "check (kind/number)")};
    for (const Kind &kind : kinds) {
        const std::map<qint64, QString> stored = storedDocuments(c, kind.headers, kind.lines);
        const auto open = j.unanswered.find(kind.name);
        const QStringList unanswered = open == j.unanswered.end() ? QStringList() : open->second;
        for (const auto &[key, d] : j.documents) {
            // A number that doesn't parse becomes 0 and is dropped here, along with numbers that
            // were only begun or refused.
            if (key.first != kind.name || key.second <= 0 || (d.acknowledged.isEmpty() && !d.gone))
                continue;
            const QString name = kind.name + QLatin1Char('/') + QString::number(key.second);
            // Stands before the skip for several owners, so a change after a check is reported for
            // those numbers too.
            if (d.changedAfterCheck > 0)
                signedOff.add(name);
            if (d.owners > 1 && !d.deleteBegun)
                once.add(name);
            // Journals are read one after another, not in order of time, so with two owners
            // nothing tells whose save was the last, and the lines can't be compared.
            if (d.owners > 1)
                continue; // its number freed and taken again
            const auto it = stored.find(key.second);
            const QString shown = it == stored.end() ? QStringLiteral("none") : it->second;
            // The stored lines equal those of some save of unknown end of this kind, which may
            // have replaced the acknowledged ones. With "A:5" acknowledged and "A:3" stored, an
            // unanswered "A:3" excuses the difference.
            const bool mayStand = it != stored.end() && unanswered.contains(it->second);
            if (d.gone) {
                if (it != stored.end() && !mayStand)
                    gone.add(name + QLatin1Char('=') + shown);
            } else if (it == stored.end() ? !d.mayBeGone : it->second != d.lines && !mayStand) {
                // Reached when the document is missing with no delete open, or when its lines
                // differ from the last acknowledged save and no unanswered save accounts for them.
                kept.add(name + QLatin1Char('=') + shown);
            }
        }
        for (const auto &[number, lines] : stored) {
            // Matched by kind and lines, not by number, because a window may have taken another
            // number than the one it showed when the save began.
            bool held = unanswered.contains(lines);
            for (const auto &[key, d] : j.documents)
                held = held || (key.first == kind.name && d.acknowledged.contains(lines));
            if (!held)
                explained.add(kind.name + QLatin1Char('/') + QString::number(number) +
                              QLatin1Char('=') + lines);
        }
    }
    return {kept, gone, explained, once, signedOff};
}

// Each query selects only rows that break its rule, so an empty result means the rule holds. Sums
// are compared with a tolerance of 1e-6, as they may be floating point.
QList<Outcome> checkBooks(Checker &c)
{
    QList<Outcome> out;
    // With an initial stock of 100, 30 shipped and 20 received, 90 is expected. The coalesce calls
    // matter: an item without notes joins to null, and a null comparison would drop the row
    // unreported. The initial stock is bound twice, for the shown and the tested value.
    out << c.everyRowBreaks(
        QStringLiteral("stock = initial - shipped + received (item/place/stock/expected)"),
        QStringLiteral(
            "select s.F_ItemNo, s.F_PlaceID, s.F_StockQty, ? - coalesce(o.q, 0) + coalesce(i.q, 0) "
            "from T_WStockQtyi s left join (select F_ItemNo, F_PlaceID, sum(F_OutQty + "
            "F_Outbkqty) q from t_wouti group by F_ItemNo, F_PlaceID) o on o.F_ItemNo = "
            "s.F_ItemNo and o.F_PlaceID = s.F_PlaceID left join (select F_ItemNo, F_PlaceID, "
            "sum(F_InQty + F_BkQty) q from T_WInStocki group by F_ItemNo, F_PlaceID) i on "
            "i.F_ItemNo = s.F_ItemNo and i.F_PlaceID = s.F_PlaceID where abs(s.F_StockQty - (? - "
            "coalesce(o.q, 0) + coalesce(i.q, 0))) > 1e-6"),
        {A::initialStock, A::initialStock});
    // Three figures must agree: the batch's shipped quantity, that of its order line, and the sum
    // of the notes.
    out << c.everyRowBreaks(
        QStringLiteral("the batch's and the sales-order line's shipped quantity follow the "
                       "notes, never beyond what was ordered (batch/order/line/notes/ordered)"),
        QStringLiteral(
            "select p.F_ProdNo, p.F_OutQty, b.F_OutQty, coalesce(w.q, 0), p.F_OrdQty + b.F_BKQty "
            "from T_POrder p join T_BOrderi b on b.F_ProdNo = p.F_ProdNo left join (select "
            "F_ProdNo, sum(F_OutQty) q from t_wouti group by F_ProdNo) w on w.F_ProdNo = "
            "p.F_ProdNo where abs(p.F_OutQty - coalesce(w.q, 0)) > 1e-6 or abs(b.F_OutQty - "
            "coalesce(w.q, 0)) > 1e-6 or coalesce(w.q, 0) > p.F_OrdQty + b.F_BKQty + 1e-6"));
    // Starts from the shipped lines, so a batch whose order line has vanished is still found and
    // shown with order 'none'. Batch number 0 marks lines shipped without a batch and is left out.
    out << c.everyRowBreaks(
        QStringLiteral("no batch shipped beyond its sales-order line as the line stands now, "
                       "nor without it (batch/order/shipped/ordered)"),
        QStringLiteral("select w.F_ProdNo, coalesce(b.F_OrderNo, 'none'), w.q, b.F_OrdQty + "
                       "b.F_BKQty from (select F_ProdNo, sum(F_OutQty) q from t_wouti where "
                       "F_ProdNo <> 0 group by F_ProdNo) w left join T_BOrderi b on b.F_ProdNo "
                       "= w.F_ProdNo where b.F_ProdNo is null or w.q > b.F_OrdQty + b.F_BKQty + "
                       "1e-6"));
    // The first half tests each order's line count and total: one small line and the rest large.
    // It can't see an order whose header is gone, so the second half counts the flagged headers
    // against the customers. count(i.F_No) gives 0 for an order without lines, where count(*)
    // would give 1. The values are bound in the order of the question marks.
    out << c.everyRowBreaks(
        QStringLiteral("the orders sent to review keep their header and every line as ordered "
                       "(order/lines/ordered)"),
        QStringLiteral(
            "select h.F_OrderNo, count(i.F_No), coalesce(sum(i.F_OrdQty), 0) from T_BOrderh h "
            "left join T_BOrderi i on i.F_OrderNo = h.F_OrderNo where h.F_OrderNo <= 100000 "
            "group by h.F_OrderNo having count(i.F_No) <> ? or abs(coalesce(sum(i.F_OrdQty), 0) "
            "- ?) > 1e-6 union all select 'headers', count(*), ? from T_BOrderh where "
            "F_OrderNo <= 100000 and F_Flags = 1 having count(*) <> ?"),
        {A::orderLines, A::smallOrder + (A::orderLines - 1) * A::largeOrder, A::customers,
         A::customers});
    out << c.everyRowBreaks(
        QStringLiteral("the purchase order line's received quantity follows the stock-in notes, "
                       "never beyond what was ordered (order/item/received/notes/ordered)"),
        QStringLiteral(
            "select c.F_PurNo, c.F_ItemNo, c.F_SendQty, coalesce(w.q, 0), c.F_PurQty from "
            "T_CPuri c left join (select F_PurNo, F_ItemNo, sum(F_InQty) q from T_WInStocki "
            "group by F_PurNo, F_ItemNo) w on w.F_PurNo = c.F_PurNo and w.F_ItemNo = c.F_ItemNo "
            "where abs(c.F_SendQty - coalesce(w.q, 0)) > 1e-6 or coalesce(w.q, 0) > c.F_PurQty "
            "+ 1e-6"));
    // Starts from the notes, so a shipped note with no statement line counts as 0 and is reported.
    out << c.everyRowBreaks(
        QStringLiteral("statement quantities equal each note's shipped lines (note/statement/"
                       "lines)"),
        QStringLiteral("select w.F_OutNo, coalesce(r.q, 0), w.q from (select F_OutNo, "
                       "sum(F_OutQty) q from t_wouti group by F_OutNo) w left join (select "
                       "F_OutNo, sum(F_Qty) q from T_FShouldReceivei group by F_OutNo) r on "
                       "r.F_OutNo = w.F_OutNo where abs(coalesce(r.q, 0) - w.q) > 1e-6"));
    out << c.everyRowBreaks(
        QStringLiteral("the prepayment never offset beyond its amount (customer order/offset/"
                       "prepaid)"),
        QStringLiteral("select p.F_COrderNo, sum(i.F_PaySumPrice), p.F_PreMoney from "
                       "T_FCustPreMoney p join T_FShouldReceivei i on i.F_COrderNo = p.F_COrderNo "
                       "group by p.F_COrderNo, p.F_PreMoney "
                       "having sum(i.F_PaySumPrice) > p.F_PreMoney + 1e-6"));
    // A union all keeps repeats: a shipping note with three lines and no header is listed three
    // times.
    out << c.everyRowBreaks(
        QStringLiteral("no header without lines, no lines without their header (kind/number)"),
        QStringLiteral(
            "select 'ship', h.F_OutNo from T_WOuth h where not exists (select 1 from t_wouti i "
            "where i.F_OutNo = h.F_OutNo) union all select 'ship', i.F_OutNo from t_wouti i "
            "where not exists (select 1 from T_WOuth h where h.F_OutNo = i.F_OutNo) union all "
            "select 'stockin', h.F_ItemINo from T_WInStockh h where not exists (select 1 from "
            "T_WInStocki i where i.F_ItemINo = h.F_ItemINo) union all select 'order', "
            "h.F_OrderNo from T_BOrderh h where h.F_OrderNo > 100000 and not exists (select 1 "
            "from T_BOrderi i where i.F_OrderNo = h.F_OrderNo)"));
    return out;
}

} // namespace

int check(const Options &o)
{
    const Journals j = readDesks(o.folder);
    // The queries and the counts printed below run inside the callback because they need its
    // Checker; only the outcomes leave it.
    const std::optional<QList<Outcome>> books =
        readBooks(o.folder, "qe-soak-windows check", [&](Checker &c) {
            const QList<Outcome> found = checkBooks(c) + checkDocuments(c, j);
            std::printf(
                "stored: %.0f sales orders with %.0f lines, %.0f stock-in notes, %.0f shipping "
                "notes with %.0f lines, %.0f statement lines\n",
                c.number(QStringLiteral("select count(*) from T_BOrderh where F_OrderNo > "
                                        "100000")),
                c.number(QStringLiteral("select count(*) from T_BOrderi where F_OrderNo > "
                                        "100000")),
                c.number(QStringLiteral("select count(*) from T_WInStockh")),
                c.number(QStringLiteral("select count(*) from T_WOuth")),
                c.number(QStringLiteral("select count(*) from t_wouti")),
                c.number(QStringLiteral("select count(*) from T_FShouldReceivei")));
            return found;
        });
    // No outcomes came back, so nothing can be judged and the run ends with 2 before any report.
    if (!books)
        return 2;
    QList<Outcome> outcomes = *books;
    // Adds up three kinds of message; other kinds the clerks saw appear only in the printed list
    // at the end and break nothing.
    Outcome clerks{QStringLiteral("no deadlock, lock-wait or unexpected message shown to a "
                                  "clerk, a lost server's aside (text)")};
    for (const MessageKind kind :
         {MessageKind::Deadlock, MessageKind::LockWait, MessageKind::Other})
        if (const auto it = j.tally.messages.find(nameOf(kind)); it != j.tally.messages.end())
            clerks.broken += it->second;
    clerks.examples = j.tally.otherMessages;
    Outcome raw{QStringLiteral("no server or driver text in any message (text)")};
    raw.broken = j.tally.raw;
    raw.examples = j.tally.rawMessages;
    outcomes << clerks << raw;

    // Turns {order: 3, ship: 1} into "3 order, 1 ship", and an empty map into "none" so the
    // brackets are never blank.
    const auto list = [](const std::map<QString, int> &m) {
        QStringList out;
        for (const auto &[kind, n] : m)
            out << QStringLiteral("%1 %2").arg(n).arg(kind);
        return out.isEmpty() ? QStringLiteral("none") : out.join(QStringLiteral(", "));
    };
    std::printf("journals: %d window workstation processes (%d ended by their clock); saves "
                "acknowledged [%s], of them modifies [%s]; refused [%s]; deletes acknowledged "
                "[%s]; checks acknowledged [%s]\n",
                j.tally.processes, j.tally.endedCleanly, qPrintable(list(j.saved)),
                qPrintable(list(j.modified)), qPrintable(list(j.refused)),
                qPrintable(list(j.deleted)), qPrintable(list(j.checked)));
    std::printf("messages shown: %s\n", qPrintable(list(j.tally.messages)));
    return reportOutcomes(outcomes);
}

} // namespace soak::desk
