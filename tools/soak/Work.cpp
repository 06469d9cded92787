#include "Soak.h"

#include "platform/db/DbError.h"
#include "stores/warehouse/clsDataWOuth.h"
#include "stores/warehouse/clsDataWOuti.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

#include <cmath>
#include <map>
#include <memory>

namespace soak {

namespace {

using A = Arrangement;
using core::clsWOuth;
using core::clsWOuti;

QString num(double n)
{
    return QString::number(qint64(n));
}

// What one workstation did, for its closing line.
struct Figures {
    int notes = 0;
    int numbersTaken = 0; // a number another workstation saved first
    int added = 0;
    int edited = 0;
    int reversed = 0;
    std::map<int, int> refused; // result codes of postings and edits other than 1 and 2
    int errors = 0;             // operations that ended with an error code
    std::map<MessageKind, int> messages;
    int shown() const
    {
        int n = 0;
        for (const auto &[kind, count] : messages)
            n += count;
        return n;
    }
};

// One clerk at the shipping window: numbers a note for a customer, posts a few lines to the
// customer's sales order, now and then changes a posted line or takes one back.
class Workstation {
public:
    Workstation(Journal &journal, Figures &figures, quint32 seed)
        : m_journal(journal), m_figures(figures), m_rng(seed),
          m_tabler(QStringLiteral("soak%1").arg(seed))
    {
    }

    // One note with its lines; false when an error ended it (the server may be away).
    bool shipOneNote()
    {
        m_customer = 1 + int(m_rng.bounded(A::customers));
        const double note = numberNote();
        if (note == 0)
            return false;
        QList<clsWOuti> posted;
        const int lines = 1 + int(m_rng.bounded(5));
        for (qint16 no = 1; no <= lines; ++no) {
            const qint16 r = postLine(note, no, posted);
            if (r == 2)
                return false;
        }
        if (!posted.isEmpty() && m_rng.bounded(3) == 0 && !editOne(note, posted))
            return false;
        if (!posted.isEmpty() && m_rng.bounded(4) == 0)
            return reverseOne(note, posted);
        return true;
    }

private:
    QString customer() const { return A::customer(m_customer); }

    // The window's numbering of a note of one of the last days: the date's highest note number
    // plus one, or the date's first; a number another workstation saved meanwhile is taken
    // again from the top.
    double numberNote()
    {
        const qe::OleDate now = m_headers.QueryDateTime();
        if (now.days() == 2)
            return 0;
        const qe::OleDate day(std::floor(now.days()) - m_rng.bounded(A::noteDays));
        for (int attempt = 0; attempt < 50; ++attempt) {
            const int shownBefore = m_figures.shown();
            clsWOuth h;
            const qint16 found = m_headers.QueryOutNo(h, day);
            if (m_figures.shown() != shownBefore)
                return 0;
            const double number =
                found == 1
                    ? h.OutNo + 1
                    : (day.toDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("001"))
                          .toDouble();
            h = clsWOuth();
            h.OutNo = number;
            h.OutDate = day;
            h.TableTime = now;
            h.Tabler = m_tabler;
            h.CustNo = customer();
            h.CustName = QStringLiteral("客户") + customer();
            h.F_Currency = QStringLiteral("RMB");
            h.Greight = m_rng.bounded(3) == 0 ? 0 : 5 + m_rng.bounded(40);
            h.Comments = QStringLiteral("运费");
            const QStringList fields{QStringLiteral("note"), num(number), customer()};
            m_journal.begun(fields);
            const qint16 r = m_headers.AddRecord(h, QStringLiteral("T_WOuth"), found == 1 ? 1 : 0);
            if (r == 1) {
                m_journal.acknowledged(fields);
                ++m_figures.notes;
                return number;
            }
            m_journal.result(fields, r);
            if (m_figures.shown() != shownBefore) {
                ++m_figures.errors;
                return 0;
            }
            ++m_figures.numbersTaken;
        }
        return 0;
    }

    qint16 postLine(double note, qint16 no, QList<clsWOuti> &posted)
    {
        clsWOuti e;
        e.OutNo = note;
        e.No = no;
        fillLine(e, 1 + int(m_rng.bounded(A::orderLines)));
        const QStringList key{QStringLiteral("add"), num(note), QString::number(no)};
        m_journal.begun(key + fieldsOf(e));
        // The posting hands back a batch-free line with its statement key as batch; the line
        // as the window holds it stays for its edit and reversal.
        clsWOuti sent = e;
        const qint16 r = m_lines.AddRecord(sent, customer(), num(note));
        if (r == 1) {
            m_journal.acknowledged(key);
            posted.append(e);
            ++m_figures.added;
        } else {
            m_journal.result(key, r);
            if (r == 2)
                ++m_figures.errors;
            else
                ++m_figures.refused[r];
        }
        return r;
    }

    // Changes one posted line as a clerk corrects it in the grid: another quantity, now and
    // then another place or another line of the customer's order. The edit reverses the stored
    // line and posts the changed one, locking the stored line before the order lines.
    bool editOne(double note, QList<clsWOuti> &posted)
    {
        const qsizetype i = qsizetype(m_rng.bounded(quint32(posted.size())));
        clsWOuti e = posted.at(i);
        if (m_rng.bounded(4) == 0)
            fillLine(e, 1 + int(m_rng.bounded(A::orderLines)));
        else
            e.OutQty = 1 + m_rng.bounded(5);
        if (m_rng.bounded(3) == 0)
            e.PlaceID = A::places().at(int(m_rng.bounded(A::places().size())));
        const QStringList key{QStringLiteral("edit"), num(note), QString::number(e.No)};
        m_journal.begun(key + fieldsOf(e));
        clsWOuti sent = e;
        const qint16 r = m_lines.UpdateRecord(sent, customer(), note);
        if (r == 1) {
            m_journal.acknowledged(key);
            posted[i] = e;
            ++m_figures.edited;
            return true;
        }
        m_journal.result(key, r);
        if (r != 2) {
            ++m_figures.refused[r];
            return true;
        }
        ++m_figures.errors;
        return false;
    }

    // A line to order line `line` of the customer's sales order, at a place, for a few pieces.
    void fillLine(clsWOuti &e, int line)
    {
        e.ProdNo = 0;
        e.BaseCode = 0;
        e.BaseLine.clear();
        if (line <= A::batchLines) {
            e.ProdNo = double(A::batch(m_customer, line));
        } else {
            e.BaseCode = double(A::salesOrder(m_customer));
            e.BaseLine = QString::number(line);
        }
        e.ItemNo = A::item(m_customer, line);
        e.PlaceID = A::places().at(int(m_rng.bounded(A::places().size())));
        e.COrderNo = A::customerOrder(m_customer);
        e.CItemNo = QStringLiteral("CI%1").arg(line);
        e.OutQty = 1 + m_rng.bounded(5);
        e.Outbkqty = line == 2 && m_rng.bounded(3) == 0 ? 1 : 0;
    }

    // The journalled fields of a line, as the check reads the stored line.
    static QStringList fieldsOf(const clsWOuti &e)
    {
        return {num(e.ProdNo),
                num(e.BaseCode),
                e.BaseLine,
                e.ItemNo,
                e.PlaceID,
                QString::number(e.OutQty),
                QString::number(e.Outbkqty)};
    }

    // Takes one posted line back; its statement line goes with it when no other line of the
    // note shares its order link, as the shipping window decides.
    bool reverseOne(double note, QList<clsWOuti> &posted)
    {
        const qsizetype i = qsizetype(m_rng.bounded(quint32(posted.size())));
        clsWOuti e = posted.at(i);
        bool alone = true;
        for (qsizetype j = 0; j < posted.size(); ++j)
            if (j != i && posted[j].ProdNo == e.ProdNo && posted[j].BaseCode == e.BaseCode &&
                posted[j].BaseLine == e.BaseLine)
                alone = false;
        const QStringList key{QStringLiteral("del"), num(note), QString::number(e.No)};
        m_journal.begun(key);
        const qint16 r = m_lines.DeleteRecord(alone, customer(), note, e);
        if (r == 1) {
            m_journal.acknowledged(key);
            posted.removeAt(i);
            ++m_figures.reversed;
            return true;
        }
        m_journal.result(key, r);
        ++m_figures.errors;
        return false;
    }

    Journal &m_journal;
    Figures &m_figures;
    QRandomGenerator m_rng;
    QString m_tabler;
    int m_customer = 1;
    stockstore::clsDataWOuth m_headers;
    stockstore::clsDataWOuti m_lines;
};

} // namespace

int work(const Options &o)
{
    o.folder.use();
    Journal journal(o.folder.journal(o.seed));
    Figures figures;
    qe::ui::setMessageHandler([&](const qe::ui::Message &m) {
        const MessageKind kind = classify(m.text);
        journal.message(kind, m.text);
        ++figures.messages[kind];
        return qe::ui::firstAnswer(m.buttons);
    });

    const QDeadlineTimer deadline(std::chrono::seconds(o.seconds));
    std::unique_ptr<Workstation> station;
    while (!deadline.hasExpired()) {
        try {
            if (!station)
                station = std::make_unique<Workstation>(journal, figures, quint32(o.seed));
            // After an error the server may be restarting: a clerk would wait a moment.
            if (!station->shipOneNote())
                QThread::msleep(200);
        } catch (const qe::db::DbError &e) {
            journal.message(classify(e.text()), e.text());
            ++figures.messages[classify(e.text())];
            QThread::msleep(200);
        }
    }
    journal.end(o.seconds);

    QStringList refused;
    for (const auto &[code, count] : figures.refused)
        refused << QStringLiteral("%1x%2").arg(count).arg(code);
    QStringList shown;
    for (const auto &[kind, count] : figures.messages)
        shown << QStringLiteral("%1 %2").arg(count).arg(nameOf(kind));
    std::printf("workstation %d: %d notes (%d numbers taken first by others), %d lines posted, "
                "%d edited, %d reversed, refused [%s], %d errors, messages [%s]\n",
                o.seed, figures.notes, figures.numbersTaken, figures.added, figures.edited,
                figures.reversed, qPrintable(refused.join(QLatin1Char(' '))), figures.errors,
                qPrintable(shown.join(QStringLiteral(", "))));
    return 0;
}

} // namespace soak
