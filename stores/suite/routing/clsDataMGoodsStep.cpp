#include "clsDataMGoodsStep.h"

#include "platform/db/TypedText.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using suite::clsMGoodsStep;

namespace {

const QString table = QStringLiteral("t_MGoodsStep");

Statement stepIs(const QString &item, const QString &step)
{
    return {QStringLiteral("F_ItemCode = ? and F_StepCode = ?"), {item, step}};
}

Statement stepRow(const QString &item, const QString &step)
{
    return {QStringLiteral("select * from t_MGoodsStep where F_ItemCode = ? and F_StepCode = ?"),
            {item, step}};
}

} // namespace

qint16 clsDataMGoodsStep::AddRecord(clsMGoodsStep &Entity)
{
    return guardedAdd(stepRow(Entity.ItemCode, Entity.StepCode), insertOf(table, Entity), 2,
                      Trap::error(), 0);
}

qint16 clsDataMGoodsStep::UpdateRecord(clsMGoodsStep &Entity)
{
    return cursorUpdateTested(updateOf(table, Entity, stepIs(Entity.ItemCode, Entity.StepCode)), 0,
                              2);
}

qint16 clsDataMGoodsStep::DeleteRecord(clsMGoodsStep &Entity)
{
    return cursorDeleteTested(table, stepIs(Entity.ItemCode, Entity.StepCode), 0, 2);
}

qint16 clsDataMGoodsStep::QueryAllItemCode(QList<clsMGoodsStep> &CollALL, const QString &itemcode)
{
    // A blank search lists every item; a typed one is compared as typed, blanks included.
    const Statement select =
        qe::db::trimBlanks(itemcode).isEmpty()
            ? Statement{QStringLiteral("select distinct F_ItemCode from t_MGoodsStep "
                                       "order by F_ItemCode asc")}
            : Statement{QStringLiteral("select distinct F_ItemCode from t_MGoodsStep "
                                       "where F_ItemCode = ? order by F_ItemCode asc"),
                        {itemcode}};
    return readList<clsMGoodsStep>(
        select, CollALL, [](const Row &row, clsMGoodsStep &r) { row.fill(r, {"ItemCode"}); });
}

qint16 clsDataMGoodsStep::QueryAllStepCodeByItemCode(QList<clsMGoodsStep> &CollALL2,
                                                     const QString &itemcode)
{
    return readList<clsMGoodsStep>(
        {QStringLiteral("select F_StepCode from t_MGoodsStep where F_ItemCode = ?"), {itemcode}},
        CollALL2, [](const Row &row, clsMGoodsStep &r) { row.fill(r, {"StepCode"}); });
}

qint16 clsDataMGoodsStep::QueryByCode(clsMGoodsStep &Entity, const QString &itemcode,
                                      const QString &StepCode)
{
    return readRecord(stepRow(itemcode, StepCode), [&](const Row &row) { row.fill(Entity); });
}

} // namespace suitestore
