/*
 * Keeps the note headers in T_QItemh and their numbering by day. A caller takes a proposed number,
 * adds the header under it and then has the counter advanced. Those steps and the delete share one
 * description of the number series, so they work on the same counter and column.
 */
#include "clsDataQItemh.h"

#include "platform/db/TypedText.h"

namespace qualitystore {

using core::clsQItemh;
using qe::db::Row;
using qe::db::Trap;

namespace {

const qe::db::NumberedTable notes{QStringLiteral("t_qitemh"), QStringLiteral("T_QItemh"),
                                  QStringLiteral("F_ChkItemINo")};

} // namespace

qint16 clsDataQItemh::AddRecord(clsQItemh &entity)
{
    // Five columns take four bound values, since now() fills F_TablerTime. The bound values must
    // keep the order of the remaining columns.
    return numberedAdd(
        notes, entity.Chkitemino,
        // The making time is the server's, so every workstation stamps alike.
        {QStringLiteral("insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType, "
                        "F_TablerTime, F_DepartNo) values (?, ?, ?, now(), ?)"),
         {qe::db::exactNumber(entity.Chkitemino), qe::kinds::dateToDb(entity.ChkItemIDate),
          entity.QType, entity.DepartNo}});
}

qint16 clsDataQItemh::UpdateRecord(clsQItemh &entity)
{
    return statementUpdate({QStringLiteral("update T_QItemh set F_DepartNo = ? "
                                           "where F_ChkItemINo = ?"),
                            {qe::db::trimBlanks(entity.DepartNo), qe::db::exactNumber(entity.Chkitemino)}},
                           2);
}

QVariant clsDataQItemh::QueryAll(QList<clsQItemh> &colQitemh)
{
    readList<clsQItemh>(
        {QStringLiteral("select * from T_QItemh order by F_ChkItemINo desc")}, colQitemh,
        [](const Row &row, clsQItemh &e) {
            row.fill(e, {"Chkitemino", "ChkItemIDate", "QType", "DepartNo", "TablerTime"});
        },
        0, Trap::critical());
    return {};
}

qint16 clsDataQItemh::QueryTF()
{
    // 0 is taken by the error case, so "none today" and "some today" need 1 and 2 to stay distinct
    // from it.
    return trapped(Trap::critical(), 0, [&]() -> qint16 { return numberedToday(notes) ? 2 : 1; });
}

QVariant clsDataQItemh::QueryChkitemiNo(core::clsSItemNo &objQitemh)
{
    trapped(Trap::critical(), 0, [&]() -> qint16 {
        todaysCounter(notes, objQitemh);
        return 1;
    });
    return {};
}

QVariant clsDataQItemh::UpdateAddSitemNo()
{
    // The code from trapped is dropped, so the empty result does not tell whether the counter
    // moved.
    trapped(Trap::error(), 0, [&]() -> qint16 {
        advanceCounter(notes);
        return 1;
    });
    return {};
}

qint16 clsDataQItemh::DeleteRecord(clsQItemh &entity)
{
    // Success and failure both end in 0. The lines of the note stay in T_QItemi until
    // clsDataQItemi::DeleteAllRecord is called for them.
    trapped(Trap::critical(), 0, [&]() -> qint16 {
        deleteNumbered(notes, entity.Chkitemino);
        return 0;
    });
    return 0;
}

qint16 clsDataQItemh::QueryByID(clsQItemh &objEntQitemh)
{
    return readRecord(
        {QStringLiteral("select * from T_QItemh where F_ChkItemINo = ?"),
         {qe::db::exactNumber(objEntQitemh.Chkitemino)}},
        [&](const Row &row) {
            // The maker is read here, unlike in QueryAll; the number stays as the caller gave it.
            row.fill(objEntQitemh, {"ChkItemIDate", "DepartNo", "Tabler", "TablerTime", "QType"});
        });
}

qint16 clsDataQItemh::QueryProviderType(core::clsCProvider &entity)
{
    // Another kind is answered before the database is asked and F_Name keeps its old content, so 1
    // alone does not prove that a name was read.
    if (entity.Sort != 1 && entity.Sort != 2)
        return 1;
    return readRecord({QStringLiteral("select F_Name from T_CProvider "
                                      "where F_ProviderNo = ? and F_Sort = ?"),
                       {entity.ProviderNo, entity.Sort}},
                      [&](const Row &row) { entity.F_Name = row.text(u"F_Name"); });
}

} // namespace qualitystore
