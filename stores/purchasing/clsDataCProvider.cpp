/*
 * Reads and maintains the supplier master T_CProvider and builds the searches behind the supplier
 * lists. A filter becomes bound conditions added to a base select, which is either the plain table
 * or a select already cut down to the user's data rights. List rows then pass through a callback
 * that copies just the columns shown, while single-supplier reads choose their own. Return codes
 * differ between methods, so check each one's codes before treating 2 as an error.
 */
#include "clsDataCProvider.h"

namespace purchstore {

using core::clsCProvider;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString suppliers = QStringLiteral("T_CProvider");

// Column names come from this fixed set, so typed text reaches the SQL only as a bound value. The
// base select must use the alias t. A new Field needs a case here, since reaching the end of the
// function is undefined behaviour.
QString columnOf(CProviderFilter::Field field)
{
    switch (field) {
    case CProviderFilter::Field::ProviderNo:
        return QStringLiteral("t.F_ProviderNo");
    case CProviderFilter::Field::Name:
        return QStringLiteral("t.F_Name");
    case CProviderFilter::Field::FullName:
        return QStringLiteral("t.F_FullName");
    }
    Q_UNREACHABLE();
}

// The rows of a "select t.* from ..." that the filter selects.
Statement narrowed(const Statement &rows, const CProviderFilter &filter)
{
    qe::db::Conditions c;
    // Kind 0 means no condition, so the filter cannot ask for suppliers whose stored kind is 0.
    if (filter.sort != 0)
        c.add(QStringLiteral("t.F_Sort = ?"), {filter.sort});
    for (const CProviderFilter::Contains &t : filter.texts)
        c.contains(columnOf(t.field), t.text);
    Statement s = c.appliedTo(rows.sql);
    // Values are bound by position, and the question marks of the base select come before those of
    // the conditions. With a user limited by rights, the rights values must therefore precede the
    // kind and the texts.
    s.params = rows.params + s.params;
    return s;
}

// What the supplier lists show of each supplier.
void listed(const Row &row, clsCProvider &e)
{
    // The other columns are not read. A record from such a list must not go to UpdateRecord as it
    // is, because that writes every column and would overwrite the unread ones.
    row.fill(e, {"ProviderNo", "F_Name", "Sort", "FullName"});
}

Statement byNumber(const clsCProvider &e)
{
    return {QStringLiteral("F_ProviderNo = ?"), {e.ProviderNo}};
}

} // namespace

qint16 clsDataCProvider::QueryByStrSql(QList<clsCProvider> &colCProvider,
                                       const CProviderFilter &strSql)
{
    return readList<clsCProvider>(
        narrowed({QStringLiteral("select t.* from T_CProvider t")}, strSql), colCProvider,
        [](const Row &row, clsCProvider &e) {
            row.fill(e, {"ProviderNo", "F_Name"});
        },
        2, Trap::stop());
}

qint16 clsDataCProvider::QueryByProviderName(QList<clsCProvider> &colProvider,
                                             const QString &strSql)
{
    // The same pattern is bound twice, once for each name column.
    const QString pattern = qe::db::likeContains(strSql);
    return readList<clsCProvider>({QStringLiteral("select * from T_CProvider "
                                                  "where F_FullName like ? or F_Name like ?"),
                                   {pattern, pattern}},
                                  colProvider, listed, 2, Trap::stop());
}

qint16 clsDataCProvider::GetItemBystrSql(const CProviderFilter &strSql,
                                         QList<clsCProvider> &objcollProviderNo,
                                         const QString &UserId)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // The rights check can itself fail on the database, which is why it runs inside the outer
        // trapped; the result decides whether the select is restricted to the user's suppliers.
        const bool limited = limitedByDataRights(QStringLiteral("S"), UserId);
        return readList<clsCProvider>(
            narrowed(qe::db::selectWithinDataRights(limited, QStringLiteral("S"), suppliers,
                                                    QStringLiteral("F_ProviderNo"), UserId),
                     strSql),
            objcollProviderNo, listed, 2, Trap::stop());
    });
}

qint16 clsDataCProvider::QuerySort(clsCProvider &Entity)
{
    // The error code is 3 because 1 and 2 are real supplier kinds. A caller cannot tell a missing
    // supplier from one without a kind, as both give 0.
    return trapped(Trap::stop(), 3, [&]() -> qint16 {
        qe::db::Cursor q =
            exec({QStringLiteral("select F_Sort from T_CProvider where F_ProviderNo = ?"),
                  {Entity.ProviderNo}});
        return q.next() ? Row(q).int16(u"F_Sort") : 0;
    });
}

qint16 clsDataCProvider::CheckpvderbyName(clsCProvider &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_CProvider where F_Name = ?"), {Entity.F_Name}},
        [&](const Row &row) {
            // F_Name is left out, so the name the caller searched by stays as typed.
            row.fill(Entity, {"ProviderNo", "Sort", "FullName"});
        },
        2, Trap::stop());
}

qint16 clsDataCProvider::QueryForTake(QStringList &strProviderNo)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        qe::db::Cursor q =
            exec({QStringLiteral("select F_ProviderNo from T_CProvider where F_Sort = 2")});
        // Reset only after the query has succeeded, so a failed query leaves the caller's list
        // alone. Processors P1 and P2 give an empty text, P1 and P2.
        strProviderNo = QStringList{QString()};
        while (q.next())
            strProviderNo << Row(q).text(u"F_ProviderNo");
        // The empty element 0 counts towards the size, so 1 means no processor was found.
        return strProviderNo.size() > 1 ? 1 : 0;
    });
}

qint16 clsDataCProvider::UpdateRecord(clsCProvider &Entity)
{
    // The condition uses the record's own number, so this call cannot renumber a supplier. Load
    // the whole record first, since every column is written.
    return cursorUpdateTested(updateOf(suppliers, Entity, byNumber(Entity)), 0, 2);
}

qint16 clsDataCProvider::DeleteRecord(clsCProvider &Entity)
{
    // The final 0 is the code for no matching row; without it a delete that finds nothing reports
    // 1, as with the quotation lines.
    return cursorDeleteEvery(suppliers, byNumber(Entity), 2, Trap::stop(), 0);
}

qint16 clsDataCProvider::QueryAll(QList<clsCProvider> &collALLProviderNo, const QString &UserId)
{
    // An empty filter adds no condition, which leaves the user's data rights as the only limit.
    return GetItemBystrSql({}, collALLProviderNo, UserId);
}

qint16 clsDataCProvider::QueryAllRecord(QList<clsCProvider> &objColl,
                                        [[maybe_unused]] clsCProvider &EntityA)
{
    return readList<clsCProvider>({QStringLiteral("select * from T_CProvider")}, objColl, listed, 2,
                                  Trap::stop());
}

qint16 clsDataCProvider::QueryProviderNoRecord(clsCProvider &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_CProvider where F_ProviderNo = ?"), {Entity.ProviderNo}},
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stop());
}

qint16 clsDataCProvider::QueryProviderNobyName(clsCProvider &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_CProvider where F_ProviderNo = ?"), {Entity.ProviderNo}},
        [&](const Row &row) {
            // Adds the payment terms to the names and kind; the number is not copied, so the
            // caller's stays as passed.
            row.fill(Entity, {"F_Name", "Sort", "FullName", "PayMode", "PayDay"});
        },
        2, Trap::stop());
}

qint16 clsDataCProvider::GetAllSendOutProvider(QList<clsCProvider> &objcollAllSendOutProvider)
{
    // There is no error code: the callers go by what was appended, also before an error.
    const qsizetype before = objcollAllSendOutProvider.size();
    // The result is ignored on purpose and the list's growth is tested instead. A list of 3 that
    // ends with 5 gives 1, even if an error cut the reading short.
    readList<clsCProvider>({QStringLiteral("select * from T_CProvider where F_Sort = 2")},
                           objcollAllSendOutProvider, listed, 0, Trap::error());
    return objcollAllSendOutProvider.size() > before ? 1 : 0;
}

qint16 clsDataCProvider::AddRecord(clsCProvider &Entity)
{
    // The first statement looks for the number and the insert follows only when it is free; the
    // last argument makes a taken number 0, apart from the error code 2.
    return guardedAdd(
        {QStringLiteral("select 1 from T_CProvider where F_ProviderNo = ?"), {Entity.ProviderNo}},
        insertOf(suppliers, Entity), 2, Trap::error(), 0);
}

} // namespace purchstore
