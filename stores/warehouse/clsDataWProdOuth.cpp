#include "clsDataWProdOuth.h"

#include "platform/db/MonthList.h"

namespace stockstore {

using core::clsWProdOuth;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("T_WProdOuth");

Statement byNumber(const clsWProdOuth &e)
{
    return {QStringLiteral("F_RetNo = ?"), {qe::db::exactNumber(e.RetNo)}};
}

} // namespace

clsDataWProdOuth::clsDataWProdOuth() : DayNumberedStore(DayNumberedNotes::ProductionReturn) {}

QVariant clsDataWProdOuth::QueryChkitemiNo(core::clsSItemNo &objQitemh)
{
    return readCounter(objQitemh);
}

qint16 clsDataWProdOuth::QueryMonthDate(QList<clsWProdOuth> &objColl)
{
    readList<clsWProdOuth>(
        qe::db::newestMonths(
            {QStringLiteral("select distinct left(F_RetDate,7) as m from T_WProdOuth")},
            QStringLiteral("F_RetDate")),
        objColl, [](const Row &row, clsWProdOuth &e) { row.fill(e, {"RetDate"}); }, 0,
        Trap::error());
    return 0;
}

qint16 clsDataWProdOuth::QueryUpNo(QList<clsWProdOuth> &objColl)
{
    readList<clsWProdOuth>(
        {QStringLiteral("select F_RetNo, F_RetDate from T_WProdOuth")}, objColl,
        [](const Row &row, clsWProdOuth &e) {
            row.fill(e, {"RetNo", "RetDate"});
        },
        0, Trap::error());
    return 0;
}

qint16 clsDataWProdOuth::QueryRecord(clsWProdOuth &Entity)
{
    const Statement where = byNumber(Entity);
    return readRecord(
        {QStringLiteral("select * from T_WProdOuth where ") + where.sql, where.params},
        [&](const Row &row) {
            row.fill(Entity, {"RetNo", "RetDate", "DepartNo", "Remark", "RetMan", "IssueDate",
                              "Issuer", "Sort"});
        },
        0, Trap::error());
}

qint16 clsDataWProdOuth::AddRecord(clsWProdOuth &Entity)
{
    return numberedAdd(
        notes(), Entity.RetNo,
        insertOf(headers, Entity, {"RetNo", "RetDate", "DepartNo", "Remark", "RetMan", "Sort"}), 2,
        Trap::error(), 0);
}

qint16 clsDataWProdOuth::UpdateRecord(clsWProdOuth &Entity)
{
    return cursorUpdateTested(
        updateOf(headers, Entity, {"Sort", "DepartNo", "Remark", "RetMan"}, byNumber(Entity)), 0,
        2);
}

qint16 clsDataWProdOuth::MUpdateRecord(clsWProdOuth &Entity)
{
    const Statement where = byNumber(Entity);
    // A signed note is signed again, its receiver and date overwritten: the receipt window
    // refuses a note signed meanwhile, under its lock, before its lines go into stock.
    return cursorUpdateTested({QStringLiteral("update T_WProdOuth set F_Issuer = ?, "
                                              "F_IssueDate = curdate(), F_Status = 2 where ") +
                                   where.sql,
                               QVariantList{Entity.Issuer} + where.params},
                              0, 2, Trap::stop());
}

bool clsDataWProdOuth::signedNow(double retNo)
{
    qe::db::Cursor q = exec({QStringLiteral("select coalesce(F_Issuer, '') <> '' from T_WProdOuth "
                                            "where F_RetNo = ? for update"),
                             {qe::db::exactNumber(retNo)}});
    return q.next() && q.value(0).toInt() == 1;
}

qint16 clsDataWProdOuth::DeleteRecord(clsWProdOuth &Entity)
{
    return deleteNote(Entity.RetNo, 0);
}

} // namespace stockstore
