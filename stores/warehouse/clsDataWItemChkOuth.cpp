/*
 * Keeps product-return note headers in one table, a row per note number. Each method builds its
 * SQL here and leaves running it, trapping errors and choosing the result code to the inherited
 * helpers. The month list and the month query belong together: a month and source taken from the
 * first are the arguments of the second.
 */
#include "clsDataWItemChkOuth.h"

#include "platform/db/DocumentNumbers.h"

namespace stockstore {

using core::clsWItemChkOuth;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("T_WItemChkOuth");

// Add, update, delete and the single read all take their key condition from here, so they agree on
// which row a number means.
Statement byNumber(const clsWItemChkOuth &e)
{
    return {QStringLiteral("F_ItemONo = ?"), {qe::db::exactNumber(e.ItemONo)}};
}

} // namespace

qint16 clsDataWItemChkOuth::AddRecord(clsWItemChkOuth Entity, const QString &, qint16)
{
    const Statement where = byNumber(Entity);
    return guardedAdd(
        {QStringLiteral("select 1 from T_WItemChkOuth where ") + where.sql, where.params},
        insertOf(headers, Entity), 2);
}

qint16 clsDataWItemChkOuth::UpdateRecord(clsWItemChkOuth &Entity)
{
    // The key is among the columns written, but it receives the same value the condition matched,
    // so a note cannot be renumbered this way.
    return cursorUpdateTested(
        updateOf(headers, Entity,
                 {"ItemONo", "ItemODate", "ProviderNo", "Remark", "Tabler", "Source"},
                 byNumber(Entity)),
        0, 2);
}

qint16 clsDataWItemChkOuth::DeleteRecord(clsWItemChkOuth &Entity, const QString &)
{
    const Statement where = byNumber(Entity);
    return statementUpdate(
        {QStringLiteral("delete from T_WItemChkOuth where ") + where.sql, where.params}, 2,
        Trap::plain());
}

QVariant clsDataWItemChkOuth::QueryLasted12month(QList<clsWItemChkOuth> &objcollMonth)
{
    // The first six digits of a number are its month. A month with both sources gives two rows, so
    // the twelve rows may cover as few as six months.
    const qint16 read = readList<clsWItemChkOuth>(
        {QStringLiteral("select distinct left(F_ItemONo,6) as F_ItemONo, F_Source "
                        "from T_WItemChkOuth order by 1 desc, F_Source limit 0,12")},
        objcollMonth,
        [](const Row &row, clsWItemChkOuth &e) {
            row.fill(e, {"ItemONo", "Source"});
        },
        2, Trap::stop());
    return read == 0 ? QVariant() : QVariant(read);
}

qint16 clsDataWItemChkOuth::QueryMonthItem(QList<clsWItemChkOuth> &objcollMonthItem, double ItemONo,
                                           qint16 Source)
{
    // left() yields text, so the month is bound as text too: 202403 goes in as "202403".
    return readList<clsWItemChkOuth>(
        {QStringLiteral("select F_ItemONo, F_Source from T_WItemChkOuth "
                        "where left(F_ItemONo,6) = ? and F_Source = ? order by F_ItemONo"),
         {QString::number(qe::db::exactNumber(ItemONo)), Source}},
        objcollMonthItem, [](const Row &row, clsWItemChkOuth &e) {
            row.fill(e, {"ItemONo", "Source"});
        });
}

qint16 clsDataWItemChkOuth::GetItemByItemONo(clsWItemChkOuth &Entity)
{
    const Statement where = byNumber(Entity);
    return readRecord(
        {QStringLiteral("select * from T_WItemChkOuth where ") + where.sql, where.params},
        [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataWItemChkOuth::GetLastestItem(clsWItemChkOuth &Entity)
{
    // Newest means the highest number. On an empty table max() is null, no row equals it and the
    // result is none.
    return readRecord(
        {QStringLiteral("select * from T_WItemChkOuth "
                        "where F_ItemONo = (select max(F_ItemONo) from T_WItemChkOuth)")},
        [&](const Row &row) {
            row.fill(Entity, {"ItemONo", "ItemODate", "ProviderNo", "Remark", "Tabler", "Source"});
        });
}

} // namespace stockstore
