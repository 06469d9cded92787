/*
 * Keeps the headers of pending-inspection notes, whose numbers run by day. Numbering is left to
 * the inherited methods: one reads the counter for a proposal, another adds under a number, and
 * another deletes a note along with its claim on the counter. What is written here is the choice
 * of columns and the supplier check.
 */
#include "clsDataWItemh.h"

namespace stockstore {

using core::clsWItemh;
using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Trap;
using qe::db::trimBlanks;

namespace {

const QString headers = QStringLiteral("T_WItemh");

} // namespace

// Tells the base class which kind of note this store numbers; the add, the proposal and the
// deletion depend on it.
clsDataWItemh::clsDataWItemh() : DayNumberedStore(DayNumberedNotes::PendingInspection) {}

qint16 clsDataWItemh::AddRecord(clsWItemh &Entity)
{
    return numberedAdd(
        notes(), Entity.WaitTestNo,
        insertOf(headers, Entity, {"WaitTestNo", "WaitTestDate", "QType", "Tabler", "DepartNo"}));
}

qint16 clsDataWItemh::UpdateRecord(clsWItemh &Entity)
{
    return statementUpdate(
        {QStringLiteral("update T_WItemh set F_DepartNo = ?, F_Tabler = ? "
                        "where F_WaitTestNo = ?"),
         {trimBlanks(Entity.DepartNo), trimBlanks(Entity.Tabler), exactNumber(Entity.WaitTestNo)}},
        2);
}

QVariant clsDataWItemh::QueryAll(QList<clsWItemh> &objColl)
{
    // The code of the read is dropped, so the return value does not tell a failed read from an
    // empty table.
    readList<clsWItemh>(
        {QStringLiteral("select F_WaitTestNo, F_WaitTestDate, F_QType, F_Tabler, F_DepartNo "
                        "from T_WItemh order by F_WaitTestNo desc")},
        objColl, [](const Row &row, clsWItemh &e) { row.fill(e); }, 0, Trap::critical());
    return {};
}

QVariant clsDataWItemh::QueryWaitTestNo(core::clsSItemNo &objSItemNo)
{
    return readCounter(objSItemNo);
}

qint16 clsDataWItemh::DeleteRecord(clsWItemh &Entity)
{
    deleteNote(Entity.WaitTestNo, 0);
    return 0;
}

qint16 clsDataWItemh::QueryByID(clsWItemh &Entity)
{
    return readRecord(
        {QStringLiteral("select F_DepartNo, F_Tabler, F_QType from T_WItemh "
                        "where F_WaitTestNo = ?"),
         {exactNumber(Entity.WaitTestNo)}},
        [&](const Row &row) {
            row.fill(Entity, {"DepartNo", "Tabler", "QType"});
        },
        2, Trap::stop());
}

qint16 clsDataWItemh::QueryProviderType(core::clsCProvider &Entity)
{
    if (Entity.Sort != 1 && Entity.Sort != 2)
        return 1;
    // Only the existence of a row matters, so the row handler does nothing.
    return readRecord(
        {QStringLiteral("select 1 from T_CProvider "
                        "where F_ProviderNo = ? and F_Sort = ?"),
         {Entity.ProviderNo, int(Entity.Sort)}},
        [](const Row &) {}, 2, Trap::stop());
}

} // namespace stockstore
