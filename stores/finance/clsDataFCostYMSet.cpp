/*
 * Maintains the rows of T_FCostYMSet, which are addressed by their date alone. rowOf serves as the
 * check for a taken date in both AddRecord and UpdateRecord. Dates go through dateToDb before they
 * are bound.
 */
#include "clsDataFCostYMSet.h"

namespace finstore {

using core::clsFCostYMSet;
using qe::db::Statement;
using qe::db::Trap;
using qe::kinds::dateToDb;

namespace {

const QString months = QStringLiteral("T_FCostYMSet");

Statement rowOf(const clsFCostYMSet &entity)
{
    return {QStringLiteral("select 1 from T_FCostYMSet where F_CostYMSet = ?"),
            {dateToDb(entity.CostYMSet)}};
}

} // namespace

qint16 clsDataFCostYMSet::QueryAll(QList<clsFCostYMSet> &colFCostYMSet)
{
    return readList({QStringLiteral("select * from T_FCostYMSet")}, colFCostYMSet);
}

qint16 clsDataFCostYMSet::AddRecord(clsFCostYMSet &entity)
{
    return guardedAdd(rowOf(entity), insertOf(months, entity));
}

qint16 clsDataFCostYMSet::UpdateRecord(clsFCostYMSet &objEntFCostYMSet,
                                       clsFCostYMSet &objEntOldFCostYMSet)
{
    // Keeping the date needs no look-up: the row's own date is not another row's.
    std::optional<Statement> taken;
    if (objEntFCostYMSet.CostYMSet != objEntOldFCostYMSet.CostYMSet)
        taken = rowOf(objEntFCostYMSet);
    // Values come from the new record, the condition from the old one: moving March to April looks
    // for April, then rewrites the row found under March.
    return guardedUpdate(
        taken,
        updateOf(months, objEntFCostYMSet,
                 {QStringLiteral("F_CostYMSet = ?"), {dateToDb(objEntOldFCostYMSet.CostYMSet)}}),
        0);
}

qint16 clsDataFCostYMSet::DeleteRecord(clsFCostYMSet &entity)
{
    // A missing row has no code of its own here and comes back as 0, like an error.
    return cursorDelete(months, {QStringLiteral("F_CostYMSet = ?"), {dateToDb(entity.CostYMSet)}},
                        0, Trap::plain());
}

} // namespace finstore
