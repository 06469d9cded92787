#include "../Checking.h"
#include "Desk.h"

#include "platform/db/ConnectionSettings.h"
#include "platform/settings/SettingsError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <map>
#include <set>

namespace soak::desk {

namespace {

using A = Arrangement;
using Key = std::pair<QString, qint64>; // kind, number

// What the journals say of one document number.
struct Saves {
    QStringList acknowledged; // the lines each acknowledged save held, in journal order
    QStringList open;         // saves begun and never answered: either version may stand
    int owners = 0;           // journals that acknowledged a save of the number
    bool deleteBegun = false;
};

struct Journals {
    int processes = 0;
    int endedCleanly = 0;
    std::map<Key, Saves> documents;
    std::map<QString, int> saved, deleted, refused;
    std::map<QString, int> messages;
    QStringList otherMessages;
    QStringList rawMessages;
};

// Whether a text holds what only the server or the driver says: English words, a socket or
// file path, an error number in brackets.
bool readsRaw(const QString &text)
{
    static const QRegularExpression raw(QStringLiteral("[A-Za-z]{3,}|/[a-z]|\\(\\d+\\)"));
    return raw.match(QString(text).remove(QStringLiteral("my.ini"))).hasMatch();
}

Journals readJournals(const RunFolder &folder)
{
    Journals j;
    const QDir dir(folder.journals());
    for (const QString &name : dir.entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++j.processes;
        QTextStream in(&file);
        std::map<QString, QString> pending; // kind -> the lines of the save begun last
        std::set<Key> owned;
        while (!in.atEnd()) {
            const QStringList f = in.readLine().split(QLatin1Char('\t'));
            if (f.size() < 2)
                continue; // a line cut short by a kill
            const QString &tag = f[0];
            if (tag == QLatin1String("E")) {
                ++j.endedCleanly;
                continue;
            }
            if (tag == QLatin1String("M") && f.size() >= 3) {
                ++j.messages[f[1]];
                if (readsRaw(f[2]) && j.rawMessages.size() < 5)
                    j.rawMessages << f[2];
                if (f[1] == nameOf(MessageKind::Other) && j.otherMessages.size() < 5)
                    j.otherMessages << f[2];
                continue;
            }
            if (f.size() < 3)
                continue;
            QString kind = f[1];
            const bool deletion = kind.endsWith(QLatin1String("-delete"));
            kind.remove(QLatin1String("-delete"));
            const Key key{kind, f[2].toLongLong()};
            if (deletion) {
                if (tag == QLatin1String("B"))
                    j.documents[key].deleteBegun = true;
                else if (tag == QLatin1String("A"))
                    ++j.deleted[kind];
                continue;
            }
            const QString held = f.value(3);
            if (tag == QLatin1String("B")) {
                pending[kind] = held;
            } else if (tag == QLatin1String("A")) {
                Saves &s = j.documents[key];
                s.acknowledged << held;
                if (owned.insert(key).second)
                    ++s.owners;
                pending.erase(kind);
                ++j.saved[kind];
            } else if (tag == QLatin1String("R")) {
                // A save that failed as the server went away may have been stored or not.
                if (f.value(4) == QLatin1String("2"))
                    j.documents[{kind, -1}].open << held;
                else
                    ++j.refused[kind];
                pending.erase(kind);
            }
        }
        // A save begun and never answered (the workstation was killed) may have been stored
        // under the number shown or under the one its window took instead.
        for (const auto &[kind, held] : pending)
            j.documents[{kind, -1}].open << held;
    }
    return j;
}

// The lines of every stored document of a kind, as the windows show them: "a:b" per line in
// line order, joined by commas.
std::map<qint64, QString> storedLines(Checker &c, const QString &sql)
{
    std::map<qint64, QString> out;
    for (const QVariantList &row : c.rows(sql))
        out[row.value(0).toLongLong()] = row.value(1).toString();
    return out;
}

QList<Outcome> checkDocuments(Checker &c, const Journals &j)
{
    const std::map<QString, QString> sql{
        {QStringLiteral("order"),
         QStringLiteral("select F_OrderNo, group_concat(concat(F_ItemNo, ':', F_OrdQty + 0) "
                        "order by cast(F_No as unsigned) separator ',') from T_BOrderi "
                        "where F_OrderNo > 100000 group by F_OrderNo")},
        {QStringLiteral("stockin"),
         QStringLiteral("select F_ItemINo, group_concat(concat(F_PurNo, ':', F_ItemNo, ':', "
                        "F_InQty + 0) order by F_No separator ',') from T_WInStocki "
                        "group by F_ItemINo")},
        {QStringLiteral("ship"),
         QStringLiteral("select F_OutNo, group_concat(concat(F_ProdNo, ':', F_OutQty + 0) "
                        "order by F_No separator ',') from t_wouti group by F_OutNo")}};
    Outcome kept{QStringLiteral("every acknowledged document stored with the lines its window "
                                "held at its last acknowledged save, unless a delete or an "
                                "unanswered save came after (kind/number)")};
    Outcome explained{QStringLiteral("every stored document holds lines some window held at "
                                     "Save (kind/number)")};
    Outcome once{QStringLiteral("no document number acknowledged to two workstations")};
    for (const auto &[kind, statement] : sql) {
        const std::map<qint64, QString> stored = storedLines(c, statement);
        const auto open = j.documents.find({kind, -1});
        const QStringList unanswered = open == j.documents.end() ? QStringList() : open->second.open;
        for (const auto &[key, saves] : j.documents) {
            if (key.first != kind || key.second <= 0 || saves.acknowledged.isEmpty())
                continue;
            const QString name = kind + QLatin1Char('/') + QString::number(key.second);
            if (saves.owners > 1 && !saves.deleteBegun)
                once.add(name);
            if (saves.deleteBegun || saves.owners > 1)
                continue; // deleted, or its number freed and taken again
            const auto it = stored.find(key.second);
            if (it == stored.end() || (it->second != saves.acknowledged.last() &&
                                       !unanswered.contains(it->second)))
                kept.add(name + QLatin1Char('=') + (it == stored.end() ? QString() : it->second));
        }
        for (const auto &[number, lines] : stored) {
            // A delete of unknown end may have taken the document or one line of it.
            const auto own = j.documents.find({kind, number});
            bool held = unanswered.contains(lines) ||
                        (own != j.documents.end() && own->second.deleteBegun);
            for (const auto &[key, saves] : j.documents)
                held = held || (key.first == kind && saves.acknowledged.contains(lines));
            if (!held)
                explained.add(kind + QLatin1Char('/') + QString::number(number) +
                              QLatin1Char('=') + lines);
        }
    }
    return {kept, explained, once};
}

QList<Outcome> checkBooks(Checker &c)
{
    QList<Outcome> out;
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
    out << c.everyRowBreaks(
        QStringLiteral("the batch's and the sales-order line's shipped quantity follow the "
                       "notes, never beyond what was ordered (batch/order/line/notes/ordered)"),
        QStringLiteral(
            "select p.F_ProdNo, p.F_OutQty, b.F_OutQty, coalesce(w.q, 0), p.F_OrdQty + b.F_BKQty "
            "from T_POrder p join T_BOrderi b on b.F_ProdNo = p.F_ProdNo left join (select "
            "F_ProdNo, sum(F_OutQty) q from t_wouti group by F_ProdNo) w on w.F_ProdNo = "
            "p.F_ProdNo where abs(p.F_OutQty - coalesce(w.q, 0)) > 1e-6 or abs(b.F_OutQty - "
            "coalesce(w.q, 0)) > 1e-6 or coalesce(w.q, 0) > p.F_OrdQty + b.F_BKQty + 1e-6"));
    out << c.everyRowBreaks(
        QStringLiteral("the purchase order line's received quantity follows the stock-in notes, "
                       "never beyond what was ordered (order/item/received/notes/ordered)"),
        QStringLiteral(
            "select c.F_PurNo, c.F_ItemNo, c.F_SendQty, coalesce(w.q, 0), c.F_PurQty from "
            "T_CPuri c left join (select F_PurNo, F_ItemNo, sum(F_InQty) q from T_WInStocki "
            "group by F_PurNo, F_ItemNo) w on w.F_PurNo = c.F_PurNo and w.F_ItemNo = c.F_ItemNo "
            "where abs(c.F_SendQty - coalesce(w.q, 0)) > 1e-6 or coalesce(w.q, 0) > c.F_PurQty "
            "+ 1e-6"));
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
    o.folder.use();
    const Journals j = readJournals(o.folder);
    QList<Outcome> outcomes;
    try {
        QSqlDatabase db = qe::db::openDatabase(qe::db::ConnectionSettings::fromMyIni());
        Checker c(db);
        outcomes = checkBooks(c) + checkDocuments(c, j);
        std::printf("stored: %.0f sales orders, %.0f stock-in notes, %.0f shipping notes with "
                    "%.0f lines, %.0f statement lines\n",
                    c.number(QStringLiteral("select count(*) from T_BOrderh where F_OrderNo > "
                                            "100000")),
                    c.number(QStringLiteral("select count(*) from T_WInStockh")),
                    c.number(QStringLiteral("select count(*) from T_WOuth")),
                    c.number(QStringLiteral("select count(*) from t_wouti")),
                    c.number(QStringLiteral("select count(*) from T_FShouldReceivei")));
    } catch (const qe::db::DbError &e) {
        std::fprintf(stderr, "qe-soak-windows check: %s\n", qPrintable(e.text()));
        return 2;
    } catch (const qe::settings::SettingsError &e) {
        std::fprintf(stderr, "qe-soak-windows check: %s\n", qPrintable(e.text()));
        return 2;
    }
    Outcome clerks{QStringLiteral("no deadlock, lock-wait or unexpected message shown to a "
                                  "clerk, a lost server's aside (text)")};
    for (const MessageKind kind : {MessageKind::Deadlock, MessageKind::LockWait, MessageKind::Other})
        if (const auto it = j.messages.find(nameOf(kind)); it != j.messages.end())
            clerks.broken += it->second;
    clerks.examples = j.otherMessages;
    Outcome raw{QStringLiteral("no server or driver text in any message (text)")};
    raw.broken = int(j.rawMessages.size());
    raw.examples = j.rawMessages;
    outcomes << clerks << raw;

    const auto list = [](const std::map<QString, int> &m) {
        QStringList out;
        for (const auto &[kind, n] : m)
            out << QStringLiteral("%1 %2").arg(n).arg(kind);
        return out.isEmpty() ? QStringLiteral("none") : out.join(QStringLiteral(", "));
    };
    std::printf("journals: %d window workstation processes (%d ended by their clock); saves "
                "acknowledged [%s], refused [%s], deletes acknowledged [%s]\n",
                j.processes, j.endedCleanly, qPrintable(list(j.saved)),
                qPrintable(list(j.refused)), qPrintable(list(j.deleted)));
    std::printf("messages shown: %s\n", qPrintable(list(j.messages)));
    int broken = 0;
    for (const Outcome &outcome : outcomes) {
        if (outcome.broken == 0) {
            std::printf("  ok      %s\n", qPrintable(outcome.name));
            continue;
        }
        ++broken;
        std::printf("  BROKEN  %s: %d, e.g. %s\n", qPrintable(outcome.name), outcome.broken,
                    qPrintable(outcome.examples.join(QStringLiteral("; "))));
    }
    std::printf("invariants: %d of %d broken\n", broken, int(outcomes.size()));
    return broken == 0 ? 0 : 1;
}

} // namespace soak::desk
