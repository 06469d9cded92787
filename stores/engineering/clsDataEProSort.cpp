#include "clsDataEProSort.h"

#include <cmath>
#include <limits>

namespace engstore {

using core::clsEProSort;
using qe::db::DbError;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString table = QStringLiteral("T_EProSort");

Statement itemKey(const QString &goodsType, qint16 no)
{
    return {QStringLiteral("F_GoodsType = ? and F_No = ?"), {goodsType, int(no)}};
}

Statement itemLookup(const QString &goodsType, qint16 no)
{
    const Statement key = itemKey(goodsType, no);
    return {QStringLiteral("select 1 from T_EProSort where ") + key.sql, key.params};
}

// An item number given as text, rounded to a whole number as the template window's numbers
// are; a text that is no number, or one out of range, is an error.
qint16 numberOf(const QString &text)
{
    bool ok = false;
    const double value = std::nearbyint(text.toDouble(&ok));
    if (!ok)
        throw DbError(0, QStringLiteral("类型不匹配"));
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw DbError(0, QStringLiteral("溢出"));
    return qint16(value);
}

} // namespace

qint16 clsDataEProSort::UpdateRecord(clsEProSort &entity, const QString &strNo)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        const qint16 oldNo = numberOf(strNo);
        // The item keeps its type: the record's GoodsType finds it and is written back.
        std::optional<Statement> newNumberTaken;
        if (oldNo != entity.No)
            newNumberTaken = itemLookup(entity.GoodsType, entity.No);
        return guardedUpdate(newNumberTaken,
                             updateOf(table, entity, itemKey(entity.GoodsType, oldNo)), 0);
    });
}

qint16 clsDataEProSort::DeleteRecord(clsEProSort &entity)
{
    return cursorDelete(table, itemKey(entity.GoodsType, entity.No), 0, Trap::plain());
}

qint16 clsDataEProSort::AddRecord(clsEProSort &entity)
{
    return guardedAdd(itemLookup(entity.GoodsType, entity.No), insertOf(table, entity));
}

qint16 clsDataEProSort::QueryByGoodsType(QList<clsEProSort> &colEProSort,
                                         const QString &strGoodsType)
{
    // The template window numbers a new item after the last row of its grid, so the items come
    // in number order.
    return readList({QStringLiteral("select * from T_EProSort where F_GoodsType = ? order by F_No"),
                     {strGoodsType}},
                    colEProSort);
}

qint16 clsDataEProSort::QueryByGoodsTypeNow(QList<clsEProSort> &colEProSort,
                                            const QString &strGoodsType)
{
    return readList({QStringLiteral("select * from T_EProSort where F_GoodsType = ? order by F_No "
                                    "for update"),
                     {strGoodsType}},
                    colEProSort);
}

} // namespace engstore
