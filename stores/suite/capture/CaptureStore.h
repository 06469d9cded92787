#pragma once

#include "CaptureFilter.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/Trap.h"
#include "stores/suite/serials/KeyedTableStore.h"

#include <optional>

namespace suitestore {

// The rows a capture row stands on, where a serial sought for it is found.
struct CaptureLink {
    QString table;          // empty: a row stands on itself
    size_t sharedKey = 0;   // the leading key columns a row shares with the rows it stands on
    bool bothParts = false; // they are part replacements: the part taken out or the one put in
};

// A capture table as its lists read it.
struct CaptureSource {
    QString table;
    bool bothParts = false; // its rows are part replacements
    CaptureLink link;
};

// The select of the rows a filter names: those of the first source, and of the others too
// when the serial is sought on linked rows, in the order given. Every value is bound.
qe::db::Statement captureSelect(const std::vector<CaptureSource> &sources,
                                const CaptureFilter &filter, const QString &order);

// The capture-document tables: a keyed table whose list by clause is a capture filter. An add
// of a stored key writes nothing; a header answers 2 then, so a second workstation that
// numbered the same document never writes its lines under another's; a serial line, a
// component and a part replacement are refused as duplicates (CaptureLineStore,
// ComponentLineStore), while a defect answers 1, as the windows add a defect again when it is
// judged.
template <class R> class CaptureStore : public KeyedTableStore<R> {
public:
    // Appends a new record per row the filter selects, behind what the list holds: 1 rows
    // appended, 0 none, 2 after an error.
    qint16 QueryForSql(QList<R> &Coll, const CaptureFilter &filter)
    {
        const bool newestFirst = filter.newestSerialFirst && !m_newestFirst.isEmpty();
        return this->list(captureSelect(m_sources, filter, newestFirst ? m_newestFirst : m_order),
                          Coll);
    }

protected:
    // order: the list order; newestFirst: the order by system number, highest first, where
    // the rows carry one.
    CaptureStore(KeyedTable table, std::vector<CaptureSource> sources, QString order,
                 QString newestFirst = {})
        : KeyedTableStore<R>(std::move(table)), m_sources(std::move(sources)),
          m_order(std::move(order)), m_newestFirst(std::move(newestFirst))
    {
    }

private:
    std::vector<CaptureSource> m_sources;
    QString m_order;
    QString m_newestFirst;
};

// What sets one capture header table apart.
struct CaptureHeaderTable {
    QString name;
    // The serial lines of its documents.
    QString lines;
    // The headers of another capture that a serial search lists beside its own, by creation.
    std::optional<CaptureSource> besides = {};
};

// The statements of a header table's own operations: the twelve newest months with documents,
// the document numbers that begin with a prefix ('%' and '_' wildcards), those of one user, and the
// columns an update rewrites.
qe::db::Statement captureMonths(const QString &table);
qe::db::Statement captureNumbers(const QString &table, const QString &prefix);
qe::db::Statement captureNumbersOfUser(const QString &table, const QString &prefix,
                                       const QString &userId);
const std::vector<const char *> &captureHeaderRewritten();

// The header of a capture document, keyed by its scan document number. An update keeps the
// creator and the creation time; a delete takes the header row alone, the document's lines
// and defects staying where they are; a serial search finds the documents through their
// lines, listed by creation time.
template <class R> class CaptureHeaderStore : public CaptureStore<R> {
public:
    // 1 found and copied, 0 none (the record untouched), 2 after an error.
    qint16 QueryByID(R &Entity) { return this->readByKey(Entity); }
    // The server's date and time as "yyyy-MM-dd HH:mm:ss"; empty after an error.
    QString ServerDate()
    {
        QString now;
        this->readRecord(
            {QStringLiteral("select Now() as SDate")},
            [&](const qe::db::Row &row) {
                now = row.value(u"SDate").toDateTime().toString(
                    QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            },
            0, qe::db::Trap::error());
        return now;
    }
    // The twelve newest months with documents (YYYYMM in Bco), newest first. The three lists
    // answer 0 whatever they found; an error is told.
    qint16 QueryMonthDate(QList<R> &objColl)
    {
        return numbers(captureMonths(this->table().name), objColl);
    }
    // The scan document numbers (in Bco) whose digits begin with YF, with '%' and '_' as wildcards.
    qint16 QueryAllRecordPre(QList<R> &objColl, const QString &YF)
    {
        return numbers(captureNumbers(this->table().name, YF), objColl);
    }
    // The same, of the documents that UserId made.
    qint16 QueryUserRecordPre(QList<R> &objColl, const QString &YF, const QString &UserId)
    {
        return numbers(captureNumbersOfUser(this->table().name, YF, UserId), objColl);
    }

protected:
    explicit CaptureHeaderStore(CaptureHeaderTable header)
        : CaptureStore<R>({header.name, {"Bco"}, captureHeaderRewritten(), 2}, sourcesOf(header),
                          QStringLiteral("F_CreateDate, F_Bco"))
    {
    }

private:
    static std::vector<CaptureSource> sourcesOf(const CaptureHeaderTable &header)
    {
        std::vector<CaptureSource> sources{{header.name, false, {header.lines, 1}}};
        if (header.besides)
            sources.push_back(*header.besides);
        return sources;
    }
    qint16 numbers(const qe::db::Statement &select, QList<R> &objColl)
    {
        this->template readList<R>(
            select, objColl, [](const qe::db::Row &row, R &r) { row.fill(r, {"Bco"}); }, 0,
            qe::db::Trap::error());
        return 0;
    }
};

// A serial line of a capture document, keyed by scan document number and line.
template <class R> class CaptureLineStore : public CaptureStore<R> {
public:
    // 1 added; 2 after an error. A line another workstation stored under the same document and
    // number meanwhile is an error told as the duplicate it is, so that nothing of this
    // workstation's scan is filed under the other's line: inside a transaction it ends the
    // whole operation.
    qint16 AddRecord(R &Entity) { return this->addRefusingTaken(Entity); }
    // The lines of the document of objEntCys1, in line order: 1 appended, 0 none, 2 error.
    qint16 QueryByBco(QList<R> &Coll, const R &objEntCys1)
    {
        return this->listByKey(Coll, objEntCys1, 1);
    }
    // The line of the record's key: 1 copied into Entity, 0 none (untouched), 2 error.
    qint16 QueryByNo(R &Entity) { return this->readByKey(Entity); }

protected:
    explicit CaptureLineStore(const QString &table, CaptureLink link = {})
        : CaptureStore<R>({table, {"Bco", "No"}, {}, lineTaken}, {{table, false, std::move(link)}},
                          QStringLiteral("F_Bco, F_No"),
                          QStringLiteral("F_SysSerial desc, F_Bco, F_No"))
    {
    }

private:
    // The keyed add's answer for a stored key, which AddRecord turns into the duplicate error.
    static constexpr qint16 lineTaken = 3;
};

// A line under a serial line (a component, a defect, a part replacement): keyed by scan
// document number, serial line and its own number within that line.
template <class R> class SubLineStore : public CaptureStore<R> {
public:
    // The lines of every serial line of the document of objEntCys1, in key order.
    qint16 QueryByBco(QList<R> &Coll, const R &objEntCys1)
    {
        return this->listByKey(Coll, objEntCys1, 1);
    }
    // The lines under the serial line (document and line) of objEntCys1, in order.
    qint16 QueryByNo(QList<R> &Coll, const R &objEntCys1)
    {
        return this->listByKey(Coll, objEntCys1, 2);
    }

protected:
    // number: the line's own number within its serial line; lines: the serial lines' table;
    // newestFirst: the order by system number where the lines carry one.
    // existsCode: the add's answer for a stored key.
    SubLineStore(const QString &table, const char *number, CaptureLink lines,
                 bool bothParts = false, QString newestFirst = {}, qint16 existsCode = 1)
        : CaptureStore<R>(
              {table, {"Bco", "No", number}, {}, existsCode},
              {{table, bothParts, std::move(lines)}},
              QStringLiteral("F_Bco, F_No, F_") + QLatin1StringView(number), std::move(newestFirst))
    {
    }
};

// The component serials scanned under a product serial, and the part replacements of a
// repaired serial: numbered by LineNum under their line.
template <class R> class ComponentLineStore : public SubLineStore<R> {
public:
    // 1 added; 2 after an error. A line another workstation stored under the same key
    // meanwhile is the duplicate error, so that no serial is consumed for a line not filed.
    qint16 AddRecord(R &Entity) { return this->addRefusingTaken(Entity); }
    // The line of the record's full key: 1 copied into Entity, 0 none, 2 error.
    qint16 QueryByLineNum(R &Entity) { return this->readByKey(Entity); }

protected:
    ComponentLineStore(const QString &table, const QString &lines, bool bothParts = false)
        : SubLineStore<R>(table, "LineNum", {lines, 2}, bothParts,
                          QStringLiteral("F_SysSerial desc, F_Bco, F_No, F_LineNum"), lineTaken)
    {
    }

private:
    // The keyed add's answer for a stored key, which AddRecord turns into the duplicate error.
    static constexpr qint16 lineTaken = 3;
};

// The defects found on a serial line: numbered by their test sequence number Csxh.
template <class R> class DefectLineStore : public SubLineStore<R> {
public:
    // The defect of the record's full key: 1 copied into Entity, 0 none, 2 error.
    qint16 QueryByCsxh(R &Entity) { return this->readByKey(Entity); }

protected:
    DefectLineStore(const QString &table, const QString &lines)
        : SubLineStore<R>(table, "Csxh", {lines, 2})
    {
    }
};

} // namespace suitestore
