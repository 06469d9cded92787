/*
 * Handles document lines keyed by document number and line number, over a table and key column
 * named at construction. One helper yields the key as a bare condition with its parameters:
 * reading, adding and deleting embed it in a full statement, while updating hands it to updateOf.
 * A second helper builds the ordered listing behind appendLines.
 */
#include "DocumentLineStore.h"

#include "platform/db/DocumentNumbers.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

DocumentLineStore::DocumentLineStore(QString table, QString documentColumn)
    : m_table(std::move(table)), m_documentColumn(std::move(documentColumn))
{
}

Statement DocumentLineStore::lineIs(double document, const QString &no) const
{
    // Keep the parameters in the order of the two question marks, because callers pass them on
    // unchanged beside the condition.
    return {QStringLiteral("%1 = ? and F_No = ?").arg(m_documentColumn),
            {qe::db::exactNumber(document), no}};
}

Statement DocumentLineStore::linesOf(std::optional<double> document) const
{
    // Line numbers are texts of digits: "10" comes after "9".
    const QString order = QStringLiteral(" order by %1, length(F_No), F_No").arg(m_documentColumn);
    // Without a document, sorting first by the document column keeps the lines of each document
    // together.
    if (!document)
        return {QStringLiteral("select * from %1").arg(m_table) + order};
    return {QStringLiteral("select * from %1 where %2 = ?").arg(m_table, m_documentColumn) + order,
            {qe::db::exactNumber(*document)}};
}

qint16 DocumentLineStore::readLine(qe::Record &entity, double document, const QString &no)
{
    const Statement key = lineIs(document, no);
    return readRecord(
        {QStringLiteral("select * from %1 where %2").arg(m_table, key.sql), key.params},
        [&](const Row &row) { row.fill(entity); }, 2, Trap::error());
}

qint16 DocumentLineStore::addLine(const qe::Record &entity, double document, const QString &no)
{
    const Statement key = lineIs(document, no);
    // The closing 1 is the answer for a line that already exists, so a repeated add looks like a
    // success to the caller.
    return guardedAdd(
        {QStringLiteral("select 1 from %1 where %2").arg(m_table, key.sql), key.params},
        insertOf(m_table, entity), 2, Trap::error(), 1);
}

qint16 DocumentLineStore::updateLine(const qe::Record &entity, double document, const QString &no,
                                     qint16 noneCode, qint16 errorCode)
{
    return cursorUpdateTested(updateOf(m_table, entity, lineIs(document, no)), noneCode, errorCode);
}

qint16 DocumentLineStore::deleteLine(double document, const QString &no)
{
    const Statement key = lineIs(document, no);
    return statementUpdate(
        {QStringLiteral("delete from %1 where %2").arg(m_table, key.sql), key.params}, 2,
        Trap::plain());
}

} // namespace suitestore
