/*
 * Keeps the lines of scrap notes: reading and deleting go by the note's number alone, while
 * AddRecord checks note and item together. Deleting a header in clsDataMScraph leaves these lines
 * in place, so DeleteByScrapNo has to be called for them.
 */
#include "clsDataMScrapi.h"

namespace prodstore {

using core::clsMScrapi;
using qe::db::Row;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_MScrapi");

} // namespace

qint16 clsDataMScrapi::DeleteByScrapNo(core::clsMScraph &Entity)
{
    return cursorDeleteEvery(lines, {QStringLiteral("F_ScrapNo = ?"), {Entity.ScrapNo}}, 0,
                             Trap::plain(), 2);
}

qint16 clsDataMScrapi::QueryByScrapNo(QList<clsMScrapi> &colMScrapi,
                                      core::clsMScraph &objEntMScraph)
{
    // The statement sets no order, so callers must not rely on the sequence of the lines.
    return readList<clsMScrapi>(
        {QStringLiteral("select * from T_MScrapi where F_ScrapNo = ?"), {objEntMScraph.ScrapNo}},
        colMScrapi, [](const Row &row, clsMScrapi &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataMScrapi::AddRecord(clsMScrapi &Entity)
{
    return guardedAdd({QStringLiteral("select F_ScrapNo from T_MScrapi where F_ScrapNo = ? and "
                                      "F_ItemNo = ?"),
                       {Entity.ScrapNo, Entity.ItemNo}},
                      insertOf(lines, Entity));
}

} // namespace prodstore
