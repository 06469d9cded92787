#pragma once

#include <QSqlError>
#include <QString>

#include <optional>

namespace qe::db {

// A failure of a database step, with the server's error number where it gave one.
class DbError {
public:
    // Numbers of our own for failures the server does not report.
    enum : int {
        NoCurrentRow = -1,
        NotConnected = -2,
        InvalidUseOfNull = -3,
        RolledBack = -4,         // a transaction that a failed step had already undone
        WrongServer = -5,        // a server without the settings the program needs
        BadStatement = -6,       // a statement and its values do not fit together
        Settings = -7,           // my.ini or the secret key cannot be used
        DayNumbersUsedUp = -8,   // a day's 999 document numbers are all given
        ClassNotRegistered = -9, // a class made by name that no library registered
        NotADayNumber = -10,     // a document number no day can have
        KeyTaken = -11,          // a row refused by a unique key other than the one looked up
        NumberTaken = -12,       // a document number stored meanwhile, where no answer says so
        Unreachable = -13,       // a connection that could not be opened, for no numbered reason
        DocumentGone = -14,      // the document a step writes under, deleted meanwhile
    };

    DbError(int number, QString text) : m_number(number), m_text(std::move(text)) {}
    // The error of a failed statement, with the server's number. What the server or driver
    // says about the connection, the account, the database or a deadlock is told in the
    // program's words instead (clerkText), never in theirs.
    static DbError fromSql(const QSqlError &e);
    // The error of a connection that could not be opened: the program's words for what went
    // wrong, never the socket, host or driver text.
    static DbError notOpened(const QSqlError &e);
    static DbError noCurrentRow();
    // A null met by a copy that takes no null.
    static DbError invalidUseOfNull();
    // The commit of a transaction that one of its steps had rolled back.
    static DbError rolledBack();
    // An insert that a unique key refused (1062) although the row looked up is not stored:
    // another key of the row is taken. Told in the clerk's words with the value that clashed,
    // never in the server's.
    static DbError keyTaken(const DbError &duplicate);
    // A document number that another workstation stored meanwhile, for an add that has no
    // "exists" answer of its own.
    static DbError numberTaken(qint64 number);

    int number() const { return m_number; }
    QString text() const { return m_text; }
    // A value that does not fit its column: too long (1406) or out of range (1264).
    bool isValueTooLong() const { return m_number == 1406 || m_number == 1264; }
    bool isDuplicateKey() const { return m_number == 1062; }
    // A deadlock (1213) or a lock wait that timed out (1205): the server undid the work, and
    // the same work run again normally succeeds.
    bool isRetriable() const { return m_number == 1213 || m_number == 1205; }
    // The connection went away (2006) or was lost during a statement (2013).
    bool isConnectionLost() const { return m_number == 2006 || m_number == 2013; }
    // The server cannot be reached or went away: not reachable, connection refused, lost,
    // killed or shut down. Told once per action, in the program's words.
    bool isServerLost() const;

    // Whether a trap has already told the user of this error, so the traps it passes on its
    // way out of a transaction do not tell it again.
    bool reported() const { return m_reported; }
    void setReported() { m_reported = true; }

    // The code the failed operation answers for an error, set by its trap where the error
    // passed on out of a transaction instead of ending in that code: a business class maps it
    // as it maps the code the operation answers outside a transaction.
    std::optional<qint16> answer() const { return m_answer; }
    void setAnswer(qint16 code) { m_answer = code; }

private:
    int m_number;
    QString m_text;
    bool m_reported = false;
    std::optional<qint16> m_answer;
};

} // namespace qe::db
