#pragma once

#include "platform/db/Store.h"

#include <optional>

namespace suitestore {

// What the lines of invoices and expense claims do alike: a line is keyed by its document's
// number and its line number F_No ("1", "2", ...) and written whole from its record.
class DocumentLineStore : public qe::db::Store {
protected:
    DocumentLineStore(QString table, QString documentColumn);

    // Fills the line: 1 found, 0 none (record untouched), 2 error.
    qint16 readLine(qe::Record &entity, double document, const QString &no);
    // Appends the lines of one document (every document when none is named), in line order:
    // 1 some, 0 none, 2 error.
    template <class R> qint16 appendLines(QList<R> &lines, std::optional<double> document)
    {
        return readList<R>(
            linesOf(document), lines, [](const qe::db::Row &row, R &r) { row.fill(r); }, 2,
            qe::db::Trap::error());
    }
    // 1 added, also when the line exists (nothing written, no message): the lines belong to a
    // header whose add answered "exists" when another workstation had taken its number. 2 on
    // an error.
    qint16 addLine(const qe::Record &entity, double document, const QString &no);
    // Rewrites the line: 1; noneCode when there is none (nothing written); errorCode on error.
    qint16 updateLine(const qe::Record &entity, double document, const QString &no, qint16 noneCode,
                      qint16 errorCode);
    // Removes the line: 1 (also when there was none); 2 error, with the error's own text.
    qint16 deleteLine(double document, const QString &no);

private:
    qe::db::Statement lineIs(double document, const QString &no) const;
    qe::db::Statement linesOf(std::optional<double> document) const;

    const QString m_table;
    const QString m_documentColumn;
};

} // namespace suitestore
