#pragma once

#include "platform/runtime/Record.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace frame {

// Whether the row of a record is stored now in a table, found by the columns of the given
// properties; read locking, so inside a transaction the row stays as found until it ends. For
// a business class that answers an update alike whether or not it found the row to rewrite.
bool storedNow(const QString &table, const qe::Record &record, const QStringList &keyProperties);

// A window's table as the frame reads and writes it: the rows its business class lists, and
// its add, update and delete, over the table's record type. The bases run Add, Modify, Save,
// Cancel and Delete on it; the business class still shows its own messages.
class RecordSource {
public:
    // rowKey: the properties that key a row, where the business class answers an update alike
    // whether or not it found the row to rewrite; the update then looks for the former row
    // first, and one another workstation deleted meanwhile answers RecordGone.
    RecordSource(QString table, QString keyProperty, QStringList rowKey = {})
        : m_table(std::move(table)), m_key(std::move(keyProperty)), m_rowKey(std::move(rowKey))
    {
    }
    virtual ~RecordSource() = default;

    // The table, whose column widths limit what the fields take.
    const QString &table() const { return m_table; }
    // The property that keys a row: an update finds its row by the former record's key.
    const QString &keyProperty() const { return m_key; }
    virtual const qe::RecordType &recordType() const = 0;

    // Reads every row anew; they stay as read until the next reading.
    virtual void read() = 0;
    virtual int count() const = 0;
    virtual const qe::Record &at(int index) const = 0;
    virtual std::unique_ptr<qe::Record> blank() const = 0;

    // The business class's results as the windows read them: 1 done, 2 the key is taken (an
    // add or a changed key), RecordGone an update whose former row is stored no longer
    // (nothing written, no message yet), anything else failed, its message shown by the tiers
    // below.
    static constexpr int RecordGone = -3;
    virtual int add(qe::Record &record) = 0;
    virtual int update(qe::Record &record, const qe::Record &former) = 0;
    virtual int remove(qe::Record &record) = 0;

protected:
    // A result as the business classes give it: a number, or an empty Variant after an error.
    static int result(const QVariant &value) { return value.isValid() ? value.toInt() : 0; }
    // Whether an update over the former record finds its row gone: only where the source
    // names the properties that key a row.
    bool formerGone(const qe::Record &former) const
    {
        return !m_rowKey.isEmpty() && !storedNow(m_table, former, m_rowKey);
    }

private:
    QString m_table;
    QString m_key;
    QStringList m_rowKey;
};

// The record source over a business class with the usual operations: QueryALL or QueryAll (or the list a
// window reads otherwise), AddRecord, UpdateRecord (with the former key or the former record,
// or without for a one-row table) and DeleteRecord.
template <class Rules, class R> class BusinessSource : public RecordSource {
public:
    using List = std::function<void(QList<R> &rows)>;
    BusinessSource(QString table, QString keyProperty, List list, QStringList rowKey = {})
        : RecordSource(std::move(table), std::move(keyProperty), std::move(rowKey)),
          m_list(std::move(list))
    {
    }

    const qe::RecordType &recordType() const override { return R::staticType(); }
    void read() override
    {
        m_rows.clear();
        // A business class without QueryALL or QueryAll is always read through the window's
        // list.
        if (m_list)
            m_list(m_rows);
        else if constexpr (requires(Rules rules, QList<R> &rows) { rules.QueryALL(rows); })
            Rules().QueryALL(m_rows);
        else if constexpr (requires(Rules rules, QList<R> &rows) { rules.QueryAll(rows); })
            Rules().QueryAll(m_rows); // the suite's classes spell it so
    }
    int count() const override { return int(m_rows.size()); }
    const qe::Record &at(int index) const override { return m_rows.at(index); }
    std::unique_ptr<qe::Record> blank() const override { return std::make_unique<R>(); }
    int add(qe::Record &record) override
    {
        return result(QVariant::fromValue(Rules().AddRecord(static_cast<R &>(record))));
    }
    int update(qe::Record &record, const qe::Record &former) override
    {
        if (formerGone(former))
            return RecordGone;
        R &r = static_cast<R &>(record);
        if constexpr (requires(Rules rules, QString key) { rules.UpdateRecord(r, key); }) {
            QString key = qe::getProperty(former, keyProperty()).toString();
            return result(QVariant::fromValue(Rules().UpdateRecord(r, key)));
        } else if constexpr (requires(Rules rules, R old) { rules.UpdateRecord(r, old); }) {
            R old = static_cast<const R &>(former);
            return result(QVariant::fromValue(Rules().UpdateRecord(r, old)));
        } else if constexpr (requires(Rules rules) { rules.UpdateRecord(r); }) {
            return result(QVariant::fromValue(Rules().UpdateRecord(r)));
        }
        // A table whose business class changes nothing (the order types) answers 0.
        return 0;
    }
    // A table whose business class deletes nothing (the currencies) answers 0.
    int remove(qe::Record &record) override
    {
        R &r = static_cast<R &>(record);
        if constexpr (requires(Rules rules) { rules.DeleteRecord(r); })
            return result(QVariant::fromValue(Rules().DeleteRecord(r)));
        else if constexpr (requires(Rules rules, QString key) { rules.DeleteRecord(key); })
            // A table whose business class deletes by the key alone (the warehouses).
            return result(QVariant::fromValue(
                Rules().DeleteRecord(qe::getProperty(r, keyProperty()).toString())));
        return 0;
    }

private:
    List m_list;
    QList<R> m_rows;
};

// A window's record source: its business class and record type, the table and the key, the
// list where the window reads it otherwise than by QueryALL, and the properties that key a
// row where an update must look for its row first.
template <class Rules, class R>
std::unique_ptr<RecordSource> recordSource(const QString &table, const QString &keyProperty,
                                           typename BusinessSource<Rules, R>::List list = {},
                                           QStringList rowKey = {})
{
    return std::make_unique<BusinessSource<Rules, R>>(table, keyProperty, std::move(list),
                                                      std::move(rowKey));
}

} // namespace frame
