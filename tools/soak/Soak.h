#pragma once

#include <QList>
#include <QString>

#include <cstdio>

// The soak: many workstation processes post shipping notes against one server at once, for
// minutes, while the server and some workstations may be killed; then the stored books are
// held against each other and against what every workstation was told. Not a test: run by
// scripts/soak.sh.
namespace soak {

// What every workstation shares, made by prepare: customers C01..C08, each with one sales
// order of six lines (lines 1-4 with an order batch, 5-6 without), the items of those lines
// in stock at three places, and a prepayment of the first customer.
struct Arrangement {
    static constexpr int customers = 8;
    static constexpr int orderLines = 6;
    static constexpr int batchLines = 4;
    static constexpr int items = 12;
    static constexpr double initialStock = 1e6;
    // Line 1 of every order is small, so postings run into "more than is owed" and a
    // reversal frees it again; the rest never run out in a soak.
    static constexpr double smallOrder = 60;
    static constexpr double largeOrder = 1e6;
    // Line 2 grants spare pieces, so spare shipments move stock and the sales-order line.
    static constexpr double spareGranted = 1000;
    static constexpr double prepayment = 3000;
    // Notes are dated over the last days, as clerks enter late paperwork too, so that a soak
    // of minutes stays far below the 999 numbers a day has.
    static constexpr int noteDays = 90;

    static QString customer(int c) { return QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0')); }
    static qint64 salesOrder(int c) { return 1000 + c; }
    static QString customerOrder(int c) { return QStringLiteral("PO-") + customer(c); }
    static qint64 batch(int c, int line) { return salesOrder(c) * 10 + line; }
    static QString item(int c, int line)
    {
        return QStringLiteral("SK%1").arg((c * 5 + line) % items, 2, 10, QLatin1Char('0'));
    }
    static QStringList places()
    {
        return {QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")};
    }
    // Even customers have terms that move their statements a month on, to the 10th.
    static bool withTerms(int c) { return c % 2 == 0; }
};

// The files of a soak run, all under one folder: my.ini and the sealing key (config/) that the
// workstations connect with, and one journal per workstation process.
struct RunFolder {
    QString root;
    QString myIni() const { return root + QStringLiteral("/my.ini"); }
    QString config() const { return root + QStringLiteral("/config"); }
    QString journals() const { return root + QStringLiteral("/journals"); }
    QString journal(int seed) const
    {
        return journals() + QStringLiteral("/workstation-%1.log").arg(seed);
    }
    // Points this process's my.ini and key at the folder, as the program finds its own.
    void use() const;
};

// The kinds of message a workstation can show, for the figures. A refusal is the answer a
// clerk is meant to see (a line that ships or receives more than is owed, a document number
// another workstation took first, an order signed off that can't be changed); a question is
// one the clerk answers (a delete confirmed).
enum class MessageKind { Deadlock, LockWait, Connection, Refusal, Question, Other };
MessageKind classify(const QString &text);
QString nameOf(MessageKind kind);

// A workstation's journal: one line per event, tab-separated, appended and (for what the
// workstation was told) forced to disk before it goes on, so a killed process leaves an honest
// record. B begun, A acknowledged (result 1), R another result, M a message shown, E the end.
class Journal {
public:
    explicit Journal(const QString &path);
    ~Journal();
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    void begun(const QStringList &fields) { write(QStringLiteral("B"), fields, false); }
    void acknowledged(const QStringList &fields) { write(QStringLiteral("A"), fields, true); }
    void result(const QStringList &fields, int code);
    void message(MessageKind kind, const QString &text);
    void end(int seconds);

private:
    void write(const QString &tag, const QStringList &fields, bool durable);
    int m_fd = -1;
};

struct Options {
    RunFolder folder;
    QString credentials; // prepare: the server's account file
    QString database = QStringLiteral("qe_soak");
    int seconds = 60;
    int seed = 1;
};

int prepare(const Options &o);
int work(const Options &o);
int check(const Options &o);

} // namespace soak
