/*
 * Keeps the list of test modes, in which a text is both the value and the key. Adding a text, or
 * renaming one to a different text, first looks for it among the stored rows, so a text already
 * there gives 2 and nothing is written.
 */
#include "clsDataQTestMode.h"

namespace qualitystore {

using core::clsQTestMode;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

qint16 clsDataQTestMode::QueryAll(QList<clsQTestMode> &colTestMode)
{
    // No order is asked of the database, so callers cannot rely on the order of the list.
    return readList<clsQTestMode>(
        {QStringLiteral("select * from T_QTestMode")}, colTestMode,
        [](const Row &row, clsQTestMode &e) { row.fill(e); }, 2, Trap::plain());
}

qint16 clsDataQTestMode::AddRecord(clsQTestMode &entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from T_QTestMode where F_TestMode = ?"), {entity.TestMode}},
        insertOf(QStringLiteral("T_QTestMode"), entity));
}

qint16 clsDataQTestMode::UpdateRecord(clsQTestMode &objEntTestMode, clsQTestMode &objEntOldTestMode)
{
    // Only a new text is looked for among the other rows; keeping the text is no clash.
    std::optional<Statement> lookup;
    if (objEntTestMode.TestMode != objEntOldTestMode.TestMode)
        lookup = Statement{QStringLiteral("select 1 from T_QTestMode where F_TestMode = ?"),
                           {objEntTestMode.TestMode}};
    // An empty lookup lets the update run without the clash test: renaming "A" to "A" would
    // otherwise find its own row and return 2.
    return guardedUpdate(lookup,
                         {QStringLiteral("update T_QTestMode set F_TestMode = ? "
                                         "where F_TestMode = ?"),
                          {objEntTestMode.TestMode, objEntOldTestMode.TestMode}},
                         0);
}

qint16 clsDataQTestMode::DeleteRecord(clsQTestMode &entity)
{
    return cursorDelete(QStringLiteral("T_QTestMode"),
                        {QStringLiteral("F_TestMode = ?"), {entity.TestMode}}, 0, Trap::plain());
}

} // namespace qualitystore
