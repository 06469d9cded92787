#pragma once

#include <QSqlError>
#include <QString>

namespace qe::db {

// A failure of a database step, with the server's error number where it gave one.
class DbError {
public:
    // Numbers of our own for failures the server does not report.
    enum : int { NoCurrentRow = -1, NotConnected = -2, InvalidUseOfNull = -3 };

    DbError(int number, QString text) : m_number(number), m_text(std::move(text)) {}
    static DbError fromSql(const QSqlError &e);
    static DbError noCurrentRow();
    // A null met by a copy that takes no null.
    static DbError invalidUseOfNull();

    int number() const { return m_number; }
    QString text() const { return m_text; }
    // A value that does not fit its column: too long (1406) or out of range (1264).
    bool isValueTooLong() const { return m_number == 1406 || m_number == 1264; }
    bool isDuplicateKey() const { return m_number == 1062; }

private:
    int m_number;
    QString m_text;
};

} // namespace qe::db
