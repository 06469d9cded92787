/*
 * Holds the journals of a soak run against the database it left behind. The journals are first
 * folded into one state per note and per shipping line; then, within one readBooks call, SQL
 * queries look for rows that contradict each other and the stored notes and lines are compared
 * with that folded state. Each rule yields an Outcome with its broken cases, and these go to
 * reportOutcomes after the totals are printed. Work whose end no journal tells is counted as
 * ambiguous, and either possible result is accepted.
 */
#include "Checking.h"

#include <map>
#include <set>

namespace soak {

namespace {

using A = Arrangement;
using NoteLine = std::pair<qint64, int>; // note number, line number

// What the journals say of one shipping line.
struct JournalLine {
    // The fields of the add, then of each acknowledged edit: batch, order, order line, item,
    // place, qty, spare.
    QStringList posted;
    // An edit begun and never answered, or answered with an error: the line holds either its
    // fields or posted.
    QStringList editOpen;
    // Stays true after a later edit or reversal, so it tells that the line was once posted, not
    // that it should still exist.
    bool addAcknowledged = false;
    int addResult = 0; // a result other than 1, 0 when none was written
    // Set as soon as a reversal starts and never reset, so one that fails or gets no answer leaves
    // the line's state open.
    bool reversalBegun = false;
    bool reversalAcknowledged = false;
};

// Everything read from all the journals together. Lines are keyed by note and line number, so an
// add, its edits and its reversal meet in one entry.
struct Journals {
    JournalTally tally;
    std::map<NoteLine, JournalLine> lines;
    std::map<qint64, QStringList> noteOwners; // acknowledged note -> the journals that got it
    std::map<qint64, QString> noteCustomer;   // of the acknowledged note
    // Holds notes whose creation was never answered as well, since such a note may still have been
    // stored.
    std::set<qint64> notesBegun;
    int notesAcknowledged = 0;
    int edits = 0;
    int reversals = 0;
    std::map<int, int> lineResults; // posting results other than 1
    std::map<int, int> editResults; // edit results other than 1
};

Journals readPostings(const RunFolder &folder)
{
    // The three locals carry state from one callback to the next: a record does not name its
    // journal, and the acknowledgement of a note takes its customer from the begin record before
    // it.
    Journals j;
    QString journal;
    QString customerBegun; // the customer of the note this journal began last
    j.tally =
        readJournals(folder, {.begin =
                                  [&](const QString &name) {
                                      journal = name;
                                      // Without this, an acknowledgement could be given the
                                      // customer left over from the journal read before.
                                      customerBegun.clear();
                                  },
                              .line =
                                  [&](const QStringList &f) {
                                      // Field 0 is the tag: B for begun, A for acknowledged, R for
                                      // another result. Field 1 is the kind, field 2 the note and,
                                      // for lines, field 3 the line number.
                                      const QString &tag = f[0];
                                      if (f[1] == QLatin1String("note") && f.size() >= 3) {
                                          const qint64 note = f[2].toLongLong();
                                          if (tag == QLatin1String("B")) {
                                              j.notesBegun.insert(note);
                                              // value(3) gives an empty customer when the record
                                              // has no such field, where f[3] would be out of
                                              // range.
                                              customerBegun = f.value(3);
                                          } else if (tag == QLatin1String("A")) {
                                              j.noteOwners[note] << journal;
                                              j.noteCustomer[note] = customerBegun;
                                              ++j.notesAcknowledged;
                                          }
                                          return;
                                      }
                                      if (f.size() < 4)
                                          return;
                                      // The lookup creates the entry when it is new, so a line
                                      // counts as known even if its only record is a refusal or an
                                      // edit.
                                      JournalLine &l = j.lines[{f[2].toLongLong(), f[3].toInt()}];
                                      const bool add = f[1] == QLatin1String("add");
                                      const bool edit = f[1] == QLatin1String("edit");
                                      if (tag == QLatin1String("B")) {
                                          // The first four fields identify the record; from the
                                          // fifth on come the values that are later compared with
                                          // the stored columns.
                                          if (add)
                                              l.posted = f.mid(4);
                                          else if (edit)
                                              l.editOpen = f.mid(4);
                                          else
                                              l.reversalBegun = true;
                                      } else if (tag == QLatin1String("A")) {
                                          if (add) {
                                              l.addAcknowledged = true;
                                          } else if (edit) {
                                              // The acknowledged edit becomes the version the line
                                              // must hold, and the empty editOpen then means that
                                              // no edit is pending.
                                              l.posted = l.editOpen;
                                              l.editOpen.clear();
                                              ++j.edits;
                                          } else {
                                              l.reversalAcknowledged = true;
                                              ++j.reversals;
                                          }
                                      } else if (tag == QLatin1String("R") && f.size() >= 5) {
                                          // An R record for a reversal falls through both
                                          // branches: reversalBegun stays set, and checkJournals
                                          // treats the line as one of unknown end.
                                          if (add) {
                                              l.addResult = f[4].toInt();
                                              ++j.lineResults[l.addResult];
                                          } else if (edit) {
                                              // A refused edit leaves the line as it was; one that
                                              // ended in an error (the server lost in its commit,
                                              // say) may have been stored or not.
                                              const int code = f[4].toInt();
                                              // After code 4, say, only the posted version may
                                              // stand; after code 2 the edit is kept as a second
                                              // acceptable version.
                                              if (code != 2)
                                                  l.editOpen.clear();
                                              ++j.editResults[code];
                                          }
                                      }
                                  }});
    return j;
}

// One invariant's outcome: how many cases break it and the first few of them.
QList<Outcome> checkBooks(Checker &c)
{
    // Each query below is written to select just the rows that break its rule, so an empty result
    // means the rule holds. The names in brackets in each title follow the order of the selected
    // columns.
    QList<Outcome> out;
    // With an initial stock of 100 and stored lines of 30 and 5 for an item and place, 65 is
    // expected. The coalesce makes that 100 where nothing was shipped. Quantities are compared
    // with a small tolerance because they may be floating-point sums.
    out << c.everyRowBreaks(
        QStringLiteral("stock = initial - stored shipping lines (item/place/stock/expected)"),
        QStringLiteral("select s.F_ItemNo, s.F_PlaceID, s.F_StockQty, ? - coalesce((select "
                       "sum(i.F_OutQty + i.F_OutbkQty) from t_wouti i where i.F_ItemNo = "
                       "s.F_ItemNo and i.F_PlaceID = s.F_PlaceID), 0) as e from T_WStockQtyi s "
                       "having abs(F_StockQty - e) > 1e-6"),
        {A::initialStock});
    // The shipped figure counts F_OutQty alone, while the balance is reduced by F_OutbkQty as
    // well. With F_OrdQty 100, F_BKQty 5 and lines totalling 40 and 2, the row must show 40
    // shipped and a balance of 63. The left join keeps orders that have no lines yet.
    out << c.everyRowBreaks(
        QStringLiteral("order requirement shipped and owed = stored lines "
                       "(batch/shipped/expected/owed/expected)"),
        QStringLiteral("select * from (select p.F_ProdNo, p.F_OutQty, coalesce(sum(i.F_OutQty), 0) "
                       "as e, p.F_BalQty, p.F_OrdQty + o.F_BKQty - coalesce(sum(i.F_OutQty + "
                       "i.F_OutbkQty), 0) as b from T_POrder p join T_BOrderi o on o.F_ProdNo = "
                       "p.F_ProdNo left join t_wouti i on i.F_ProdNo = p.F_ProdNo group by "
                       "p.F_ProdNo) x where abs(F_OutQty - e) > 1e-6 or abs(F_BalQty - b) > 1e-6"));
    // A shipping line finds its order line by F_ProdNo when that is not zero, otherwise by the
    // pair of F_BaseCode and F_BaseLine. The two cases exclude each other, so no quantity is
    // counted for both.
    out << c.everyRowBreaks(
        QStringLiteral("sales-order line shipped = stored lines (order/line/shipped/expected)"),
        QStringLiteral("select * from (select o.F_OrderNo, o.F_No, o.F_OutQty, coalesce((select "
                       "sum(i.F_OutQty + i.F_OutbkQty) from t_wouti i where (o.F_ProdNo <> 0 and "
                       "i.F_ProdNo = o.F_ProdNo) or (o.F_ProdNo = 0 and i.F_ProdNo = 0 and "
                       "i.F_BaseCode = o.F_OrderNo and i.F_BaseLine = o.F_No)), 0) as e "
                       "from T_BOrderi o) x where abs(F_OutQty - e) > 1e-6"));
    out << c.everyRowBreaks(
        QStringLiteral("one receivable statement per customer and date (customer/date/count)"),
        QStringLiteral("select F_CustNo, F_AccDate, count(*) from T_FShouldReceiveh "
                       "group by F_CustNo, F_AccDate having count(*) > 1"));
    out << c.everyRowBreaks(
        QStringLiteral("statement quantities = shipped lines (note/key/shipped/on statements)"),
        QStringLiteral(
            "select k.n, k.p, coalesce(s.q, 0), coalesce(r.q, 0) from (select F_OutNo n, "
            "F_ProdNo p from T_FShouldReceivei union select F_OutNo, if(F_ProdNo <> 0, F_ProdNo, "
            "cast(concat(F_BaseCode, F_BaseLine) as signed)) from t_wouti where F_OutQty > 0) k "
            "left join (select F_OutNo n, if(F_ProdNo <> 0, F_ProdNo, cast(concat(F_BaseCode, "
            "F_BaseLine) as signed)) p, sum(F_OutQty) q from t_wouti group by 1, 2) s on s.n = "
            "k.n and s.p = k.p left join (select F_OutNo n, F_ProdNo p, sum(F_Qty) q from "
            "T_FShouldReceivei group by 1, 2) r on r.n = k.n and r.p = k.p "
            "where abs(coalesce(s.q, 0) - coalesce(r.q, 0)) > 1e-6"));
    // Left joins keep a statement line whose statement or note is missing. Its customer is then
    // null, and since a comparison with null is never true, the two null tests are needed to
    // report it.
    out << c.everyRowBreaks(
        QStringLiteral("statement lines on a statement of the note's customer "
                       "(statement/note/statement customer/note customer)"),
        QStringLiteral("select i.F_AccNo, i.F_OutNo, h.F_CustNo, n.F_CustNo from "
                       "T_FShouldReceivei i left join T_FShouldReceiveh h on h.F_AccNo = "
                       "i.F_AccNo left join T_WOuth n on n.F_OutNo = i.F_OutNo where "
                       "h.F_CustNo is null or n.F_CustNo is null or h.F_CustNo <> n.F_CustNo"));
    // For 2024-03-05 the first eight characters have to be 20240305.
    out << c.everyRowBreaks(
        QStringLiteral("statement numbers begin with their date (statement/date)"),
        QStringLiteral("select F_AccNo, F_AccDate from T_FShouldReceiveh "
                       "where left(F_AccNo, 8) <> date_format(F_AccDate, '%Y%m%d')"));
    out << c.everyRowBreaks(
        QStringLiteral("note numbers begin with their date (note/date)"),
        QStringLiteral("select F_OutNo, date(F_OutDate) from T_WOuth "
                       "where left(F_OutNo, 8) <> date_format(F_OutDate, '%Y%m%d')"));
    // F_Name identifies the note here: it is the letter O followed by the note number, as the next
    // query builds it.
    out << c.everyRowBreaks(
        QStringLiteral("a note's freight charged once (charge line/count)"),
        QStringLiteral("select F_Name, count(*) from T_FShouldReceivev group by F_Name "
                       "having count(*) > 1"));
    // A note whose lines all have an F_OutQty of 0 is not expected to have a charge line, even
    // when its freight is set.
    out << c.everyRowBreaks(
        QStringLiteral("a shipped note with freight has its charge line (note)"),
        QStringLiteral("select n.F_OutNo from T_WOuth n where n.F_Greight <> 0 and exists "
                       "(select 1 from t_wouti i where i.F_OutNo = n.F_OutNo and i.F_OutQty > 0) "
                       "and not exists (select 1 from T_FShouldReceivev v where v.F_Name = "
                       "concat('O', n.F_OutNo))"));
    // The sum runs over all matching lines without grouping, so at most one row comes back. With
    // no matching line the sum is null and nothing is reported. The bound values fill the question
    // marks in order, which is why the prepayment is given twice.
    out << c.everyRowBreaks(
        QStringLiteral("the prepayment is not spent beyond itself (settled/prepaid)"),
        QStringLiteral("select sum(i.F_PaySumPrice), ? from T_FShouldReceivei i join "
                       "T_FShouldReceiveh h on h.F_AccNo = i.F_AccNo where h.F_CustNo = ? and "
                       "i.F_COrderNo = ? having sum(i.F_PaySumPrice) > ? + 1e-6 "
                       "or min(i.F_PaySumPrice) < 0"),
        {A::prepayment, A::customer(1), A::customerOrder(1), A::prepayment});
    // F_No holds the whole highest note number, not a count within the day. The first half finds
    // days with notes whose counter is missing or different; the second finds counters for days
    // without a note. Together they cover both directions, which one left join cannot.
    out << c.everyRowBreaks(
        QStringLiteral("each day counter = the highest note number of its day "
                       "(day/highest/counter)"),
        QStringLiteral("select coalesce(n.d, c.F_FnDate), n.hi, c.F_No from (select "
                       "date(F_OutDate) d, max(F_OutNo) hi from T_WOuth group by 1) n left join "
                       "T_SItemNo c on c.F_TableName = 'T_WOuth' and c.F_FnDate = n.d "
                       "where c.F_No is null or c.F_No <> n.hi union all select c.F_FnDate, "
                       "null, c.F_No from T_SItemNo c where c.F_TableName = 'T_WOuth' and not "
                       "exists (select 1 from T_WOuth n where date(n.F_OutDate) = c.F_FnDate)"));
    return out;
}

// What every workstation was told stands in the books; what it was refused does not.
QList<Outcome> checkJournals(Checker &c, const Journals &j, int &ambiguous)
{
    Outcome twice{QStringLiteral("no document number given to two workstations (note/journals)")};
    for (const auto &[note, owners] : j.noteOwners)
        if (owners.size() > 1)
            twice.add(QStringLiteral("%1/%2").arg(note).arg(owners.join(QLatin1Char(','))));

    // Note number to customer, read once and used by the two checks that follow.
    std::map<qint64, QString> notes;
    for (const QVariantList &r : c.rows(QStringLiteral("select F_OutNo, F_CustNo from T_WOuth")))
        notes[r[0].toLongLong()] = r[1].toString();
    Outcome noteStored{QStringLiteral("every acknowledged note is stored for its customer (note)")};
    // noteCustomer is filled in the same step as noteOwners, so at() finds an entry for every note
    // in this loop.
    for (const auto &[note, owners] : j.noteOwners) {
        const auto it = notes.find(note);
        if (it == notes.end() || it->second != j.noteCustomer.at(note))
            noteStored.add(QString::number(note));
    }
    // Compared with the notes begun, not those acknowledged: a workstation may have stopped
    // between the commit and writing down the answer.
    Outcome noteExplained{QStringLiteral("every stored note was begun by a workstation (note)")};
    for (const auto &[note, customer] : notes)
        if (!j.notesBegun.count(note))
            noteExplained.add(QString::number(note));

    std::map<NoteLine, QStringList> stored;
    for (const QVariantList &r : c.rows(QStringLiteral(
             "select F_OutNo, F_No, F_ProdNo, F_BaseCode, F_BaseLine, F_ItemNo, F_PlaceID, "
             "F_OutQty, F_OutbkQty from t_wouti"))) {
        // Columns 0 and 1 form the key; the other seven must stay in the order of JournalLine's
        // fields, since the lists are compared position by position. Doubles are turned into short
        // text, 5.0 into 5, because the comparison is between strings.
        QStringList fields;
        for (int i = 2; i < r.size(); ++i)
            fields << (r[i].typeId() == QMetaType::Double ? QString::number(r[i].toDouble())
                                                          : r[i].toString());
        stored[{r[0].toLongLong(), r[1].toInt()}] = fields;
    }
    Outcome kept{QStringLiteral("every acknowledged line is stored as posted or last edited, "
                                "a refused edit leaving it as it was (note/line)")};
    Outcome gone{QStringLiteral("every acknowledged reversal or refused posting left no line "
                                "(note/line)")};
    Outcome explained{QStringLiteral("every stored line was begun by a workstation (note/line)")};
    // An output for the caller, counted afresh here.
    ambiguous = 0;
    for (const auto &[key, l] : j.lines) {
        const auto it = stored.find(key);
        const bool isStored = it != stored.end();
        const QString name = QStringLiteral("%1/%2").arg(key.first).arg(key.second);
        // A result such as 3 or 4 is a definite refusal, so the line must be absent. Result 2 is
        // an error that may have come before or after the commit, so it does not belong here and
        // falls to the last branch.
        if (l.reversalAcknowledged || (l.addResult != 0 && l.addResult != 2)) {
            if (isStored)
                gone.add(name);
        } else if (l.addAcknowledged && !l.reversalBegun) {
            // With a quantity of 5 posted and an edit to 7 left open, a stored 5 or 7 passes and a
            // stored 6 is reported.
            const bool asEdited = !l.editOpen.isEmpty() && isStored && it->second == l.editOpen;
            if (!isStored || (it->second != l.posted && !asEdited))
                kept.add(name);
            if (!l.editOpen.isEmpty())
                ++ambiguous; // an edit of unknown end: either version stands
        } else {
            // Also reached when a reversal was begun but not acknowledged, or when the posting
            // ended with result 2. Nothing is checked for these lines, as both presence and
            // absence are possible.
            ++ambiguous; // begun, its end unknown: a kill or a lost server came between
        }
    }
    // An entry with empty posted fields came from edit or reversal records alone, so no
    // workstation is known to have begun adding that line.
    for (const auto &[key, fields] : stored)
        if (!j.lines.count(key) || j.lines.at(key).posted.isEmpty())
            explained.add(QStringLiteral("%1/%2").arg(key.first).arg(key.second));

    Outcome deadlocks{QStringLiteral("no deadlock or lock-wait message shown to a clerk (count)")};
    // The tally holds a count per kind, and the kind is added once per occurrence so that the
    // outcome shows how many messages there were.
    for (const QString &kind : {nameOf(MessageKind::Deadlock), nameOf(MessageKind::LockWait)})
        if (const auto it = j.tally.messages.find(kind); it != j.tally.messages.end())
            for (int i = 0; i < it->second; ++i)
                deadlocks.add(kind);
    Outcome others{QStringLiteral("no other message shown, a lost server's and an edit's refusal "
                                  "aside (text)")};
    if (const auto it = j.tally.messages.find(nameOf(MessageKind::Other));
        it != j.tally.messages.end()) {
        // Count and texts are copied from the tally, which has already gathered them, instead of
        // being added one by one.
        others.broken = it->second;
        others.examples = j.tally.otherMessages;
    }
    return {twice, noteStored, noteExplained, kept, gone, explained, deadlocks, others};
}

} // namespace

int check(const Options &o)
{
    // The journals are folded before the books are opened, and the callback below only reads the
    // result.
    const Journals j = readPostings(o.folder);
    int ambiguous = 0;
    // The callback fills ambiguous while the books are open; the summary further down prints it,
    // so it has to run after this call.
    const std::optional<QList<Outcome>> outcomes =
        readBooks(o.folder, "qe-soak check", [&](Checker &c) {
            const QList<Outcome> found = checkBooks(c) + checkJournals(c, j, ambiguous);
            std::printf("stored: %.0f notes, %.0f shipping lines, %.0f statements, %.0f statement "
                        "lines, %.0f freight charge lines\n",
                        c.number(QStringLiteral("select count(*) from T_WOuth")),
                        c.number(QStringLiteral("select count(*) from t_wouti")),
                        c.number(QStringLiteral("select count(*) from T_FShouldReceiveh")),
                        c.number(QStringLiteral("select count(*) from T_FShouldReceivei")),
                        c.number(QStringLiteral("select count(*) from T_FShouldReceivev")));
            // The row is a name and value pair, hence value(1). The figure covers the whole server
            // since it started, so it can include deadlocks from outside this run; it is printed
            // and not judged.
            const QList<QVariantList> deadlocks =
                c.rows(QStringLiteral("show global status like 'Innodb_deadlocks'"));
            if (!deadlocks.isEmpty())
                std::printf("server: %s deadlocks since its last start (run again by the "
                            "frame)\n",
                            qPrintable(deadlocks[0].value(1).toString()));
            return found;
        });
    // Without books there is nothing to judge, so the function ends with 2 before any summary is
    // printed.
    if (!outcomes)
        return 2;

    int added = 0;
    // Counts lines whose posting was acknowledged, including those reversed later, so it can
    // exceed the number of stored lines.
    for (const auto &[key, l] : j.lines)
        added += l.addAcknowledged ? 1 : 0;
    QStringList results;
    // Count first, then code: three postings that ended with result 4 appear as 3x4.
    for (const auto &[code, count] : j.lineResults)
        results << QStringLiteral("%1x%2").arg(count).arg(code);
    QStringList editResults;
    for (const auto &[code, count] : j.editResults)
        editResults << QStringLiteral("%1x%2").arg(count).arg(code);
    QStringList shown;
    for (const auto &[kind, count] : j.tally.messages)
        shown << QStringLiteral("%1 %2").arg(count).arg(kind);
    std::printf("journals: %d workstation processes (%d ended by their clock), %d notes, %d "
                "lines posted, %d edited, %d reversed, %d operations acknowledged; other posting "
                "results [%s], edit results [%s] (0 line taken, 2 error, 3 no order line, 4 more "
                "than owed); %d lines of unknown end\n",
                j.tally.processes, j.tally.endedCleanly, j.notesAcknowledged, added, j.edits,
                j.reversals, j.notesAcknowledged + added + j.edits + j.reversals,
                qPrintable(results.join(u' ')), qPrintable(editResults.join(u' ')), ambiguous);
    // The joined text is a temporary, but it lives until the printf call is finished, so the
    // pointer from qPrintable stays valid for it.
    std::printf("messages shown: %s\n",
                shown.isEmpty() ? "none" : qPrintable(shown.join(QStringLiteral(", "))));

    // The summary above does not affect the result; the return value comes from the outcomes
    // alone.
    return reportOutcomes(*outcomes);
}

} // namespace soak
