#include "clsDataBWageSort.h"

namespace salesstore {

using core::clsBWageSort;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString items = QStringLiteral("T_BWageSort");

Statement keyOf(const clsBWageSort &e)
{
    return {QStringLiteral("F_ID = ? and F_WageItem = ?"), {e.ID, e.WageItem}};
}

} // namespace

qint16 clsDataBWageSort::DeleteRecord(clsBWageSort &Entity)
{
    return cursorDeleteTested(items, keyOf(Entity), 2, 0, Trap::plain());
}

qint16 clsDataBWageSort::AddRecord(clsBWageSort &Entity)
{
    const Statement key = keyOf(Entity);
    return guardedAdd({QStringLiteral("select 1 from T_BWageSort where ") + key.sql, key.params},
                      insertOf(items, Entity));
}

qint16 clsDataBWageSort::QueryByGoodType(QList<clsBWageSort> &colBWageSort,
                                         const QString &strGoodType)
{
    return readList<clsBWageSort>(
        {QStringLiteral("select * from T_BWageSort "
                        "where F_ID in (select F_ID from T_EHalfGType where F_HalfGtype = ?) "
                        "or F_ID in (select F_ID from T_EGoodsType where F_GoodStype = ?)"),
         {strGoodType, strGoodType}},
        colBWageSort, [](const Row &row, clsBWageSort &e) {
            const QString zero = QStringLiteral("0");
            e.ID = row.text(u"F_ID", zero);
            e.WageItem = row.text(u"F_WageItem", zero);
            e.Wage = row.number(u"F_Wage");
        });
}

} // namespace salesstore
