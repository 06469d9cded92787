#include "clsDataWPurOuth.h"

#include "platform/db/MonthList.h"

namespace stockstore {

using core::clsWPurOuth;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("T_WPurOuth");

Statement byNumber(const clsWPurOuth &e)
{
    return {QStringLiteral("F_BackNo = ?"), {e.BackNo}};
}

} // namespace

clsDataWPurOuth::clsDataWPurOuth() : DayNumberedStore(DayNumberedNotes::PurchaseReturn) {}

Statement clsDataWPurOuth::visibleNotes(const QString &UserId)
{
    return selectWithinDataRights(QStringLiteral("S"), headers, QStringLiteral("F_ProviderNo"),
                                  UserId);
}

qint16 clsDataWPurOuth::QueryRecord(clsWPurOuth &Entity)
{
    return readNote(Entity, {});
}

qint16 clsDataWPurOuth::QueryRecordForUpdate(clsWPurOuth &Entity)
{
    return readNote(Entity, QStringLiteral(" for update"));
}

qint16 clsDataWPurOuth::readNote(clsWPurOuth &Entity, const QString &locking)
{
    const Statement where = byNumber(Entity);
    return readRecord(
        {QStringLiteral("select * from T_WPurOuth where ") + where.sql + locking, where.params},
        [&](const Row &row) {
            row.fill(Entity,
                     {"BackNo", "BackDate", "ProviderNo", "Remark", "Tabler", "ProviderName",
                      "Delivery", "OrderType", "DueDate", "TaxDate", "BuYerID", "DeliverAddr",
                      "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"});
        },
        0, Trap::error());
}

qint16 clsDataWPurOuth::QueryProvidName(core::clsCProvider &Entity)
{
    return readRecord(
        {QStringLiteral("select F_ProviderNo, F_FullName from T_CProvider "
                        "where F_ProviderNo = ?"),
         {Entity.ProviderNo}},
        [&](const Row &row) { row.fill(Entity, {"FullName"}); }, 2, Trap::stop());
}

QVariant clsDataWPurOuth::QueryChkitemiNo(core::clsSItemNo &objQitemh)
{
    return readCounter(objQitemh);
}

qint16 clsDataWPurOuth::QueryMonthDate(QList<clsWPurOuth> &objColl, const QString &UserId)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        const Statement visible = visibleNotes(UserId);
        return readList<clsWPurOuth>(
            qe::db::newestMonths({QStringLiteral("select distinct left(F_BackDate,7) as m "
                                                 "from (%1) v")
                                      .arg(visible.sql),
                                  visible.params},
                                 QStringLiteral("F_BackDate")),
            objColl, [](const Row &row, clsWPurOuth &e) { row.fill(e, {"BackDate"}); }, 0,
            Trap::error());
    });
    return 0;
}

qint16 clsDataWPurOuth::QueryUpNo(QList<clsWPurOuth> &objColl, const QString &StrDate,
                                  const QString &UserId)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        const Statement visible = visibleNotes(UserId);
        return readList<clsWPurOuth>(
            {QStringLiteral("select F_BackNo, F_BackDate, F_ProviderNo from (%1) v "
                            "where left(F_BackDate,7) = ? order by F_BackNo")
                 .arg(visible.sql),
             visible.params + Params{StrDate}},
            objColl,
            [](const Row &row, clsWPurOuth &e) {
                row.fill(e, {"BackNo", "BackDate", "ProviderNo"});
            },
            0, Trap::error());
    });
    return 0;
}

qint16 clsDataWPurOuth::AddRecord(clsWPurOuth &Entity)
{
    return numberedAdd(
        notes(), Entity.BackNo,
        insertOf(headers, Entity,
                 {"BackNo", "BackDate", "ProviderNo", "Remark", "Tabler", "TableTime",
                  "ProviderName", "Delivery", "OrderType", "DueDate", "TaxDate", "BuYerID",
                  "DeliverAddr", "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"}),
        2, Trap::error(), 0);
}

qint16 clsDataWPurOuth::DeleteRecord(clsWPurOuth &Entity)
{
    return deleteNote(Entity.BackNo, 0);
}

qint16 clsDataWPurOuth::UpdateRecord(clsWPurOuth &Entity)
{
    return cursorUpdateTested(
        updateOf(headers, Entity,
                 {"ProviderNo", "Remark", "Tabler", "ProviderName", "Delivery", "OrderType",
                  "DueDate", "TaxDate", "BuYerID", "DeliverAddr", "Comments", "Greight", "jrnlMemo",
                  "Attn", "F_Currency"},
                 byNumber(Entity)),
        0, 2);
}

} // namespace stockstore
