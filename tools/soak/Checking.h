#pragma once

#include "platform/db/DbError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace soak {

// One invariant of the books and the cases that break it (the first few shown).
struct Outcome {
    QString name;
    int broken = 0;
    QStringList examples;
    void add(const QString &example)
    {
        if (broken++ < 5)
            examples << example;
    }
};

// Reads the books on a connection of its own, and turns statements into outcomes.
class Checker {
public:
    explicit Checker(QSqlDatabase db) : m_db(std::move(db)) {}

    QList<QVariantList> rows(const QString &sql, const QVariantList &params = {})
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.prepare(sql);
        for (const QVariant &p : params)
            q.addBindValue(p);
        if (!q.exec())
            throw qe::db::DbError::fromSql(q.lastError());
        QList<QVariantList> result;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            result << row;
        }
        return result;
    }
    double number(const QString &sql) { return rows(sql).value(0).value(0).toDouble(); }

    // Every row the statement gives is a broken case, shown as its columns.
    Outcome everyRowBreaks(const QString &name, const QString &sql, const QVariantList &params = {})
    {
        Outcome o{name};
        for (const QVariantList &row : rows(sql, params)) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            o.add(cells.join(QLatin1Char('/')));
        }
        return o;
    }

private:
    QSqlDatabase m_db;
};

} // namespace soak
