#include "clsDataEProjecth.h"

namespace engstore {

using core::clsEProjecth;
using qe::db::DbError;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString table = QStringLiteral("T_EProjecth");

// The reads, the deletes and the opening of both connections show their errors without an
// icon.
Trap noIconTrap()
{
    return {false, qe::ui::Icon::None};
}

Statement headerKey(const clsEProjecth &entity)
{
    return {QStringLiteral("F_ItemNo = ?"), {entity.ItemNo}};
}

Statement pictureKey(const QString &itemNo, qint16 no)
{
    return {QStringLiteral("F_ItemNo = ? and F_No = ?"), {itemNo, int(no)}};
}

Statement pictureLookup(const QString &itemNo, qint16 no)
{
    const Statement key = pictureKey(itemNo, no);
    return {QStringLiteral("select F_ItemNo, F_No from T_EPicture where ") + key.sql, key.params};
}

} // namespace

clsDataEProjecth::clsDataEProjecth() : Store(noIconTrap())
{
    // Without the main connection the picture database is not tried either.
    if (!connection().Connected())
        return;
    try {
        m_pictures.open();
    } catch (const DbError &e) {
        report(noIconTrap(), e);
    }
}

qint16 clsDataEProjecth::DeleteRecord(clsEProjecth &entity)
{
    return cursorDelete(table, headerKey(entity), 0, noIconTrap());
}

qint16 clsDataEProjecth::DelPic(const QString &strItemNo, qint16 intNo)
{
    return trapped(noIconTrap(), 0, [&]() -> qint16 {
        const QSqlDatabase db = pictures();
        if (!exec(db, pictureLookup(strItemNo, intNo)).next())
            return 2;
        const Statement key = pictureKey(strItemNo, intNo);
        Transaction tx(db);
        exec(db, {QStringLiteral("update T_EPicture set F_Picture = null where ") + key.sql,
                  key.params});
        exec(db, {QStringLiteral("delete from T_EPicture where ") + key.sql, key.params});
        tx.commit();
        return 1;
    });
}

qint16 clsDataEProjecth::GetPic(QByteArray &rgbArray, const QString &strItemNo, qint16 intNo)
{
    return trapped(noIconTrap(), 0, [&]() -> qint16 {
        const Statement key = pictureKey(strItemNo, intNo);
        qe::db::Cursor q =
            exec(pictures(),
                 {QStringLiteral("select F_Picture from T_EPicture where ") + key.sql, key.params});
        if (!q.next())
            return 2;
        rgbArray = q.value(0).toByteArray();
        return 1;
    });
}

qint16 clsDataEProjecth::AddPic(const QString &strFileName, const QString &strItemNo, qint16 intNo)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        const QSqlDatabase db = pictures();
        if (exec(db, pictureLookup(strItemNo, intNo)).next())
            return 2;
        exec(db, {QStringLiteral("insert into T_EPicture (F_ItemNo, F_No, F_Picture) "
                                 "values (?, ?, ?)"),
                  {strItemNo, int(intNo), qe::db::readWholeFile(strFileName)}});
        return 1;
    });
}

qint16 clsDataEProjecth::UpdateRecord(clsEProjecth &entity)
{
    return cursorUpdate(updateOf(table, entity, headerKey(entity)), 0);
}

qint16 clsDataEProjecth::AddRecord(clsEProjecth &entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from T_EProjecth where F_ItemNo = ?"), {entity.ItemNo}},
        insertOf(table, entity));
}

qint16 clsDataEProjecth::QueryByID(clsEProjecth &entity)
{
    return readRecord(
        {QStringLiteral("select * from T_EProjecth where F_ItemNo = ?"), {entity.ItemNo}},
        [&](const Row &row) { row.fill(entity, {"Remark"}); }, 2, noIconTrap());
}

qint16 clsDataEProjecth::QueryAll(QList<clsEProjecth> &colEProjecth)
{
    return readList<clsEProjecth>(
        {QStringLiteral("select * from T_EProjecth")}, colEProjecth,
        [](const Row &row, clsEProjecth &header) { row.fill(header); }, 2, noIconTrap());
}

} // namespace engstore
