/*
 * Keeps supplier prepayments, one row per supplier and order, and checks that an order exists for
 * the supplier. The look-up and the duplicate test before an insert share one key select, so both
 * agree on which row is meant.
 */
#include "clsDataFSuppPreMoney.h"

#include "platform/db/DocumentNumbers.h"

namespace finstore {

using core::clsFSuppPreMoney;
using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString prepayments = QStringLiteral("T_FSuppPreMoney");

Statement rowOf(const QString &providerNo, double purNo)
{
    return {QStringLiteral("select * from T_FSuppPreMoney where F_ProviderNo = ? and F_PurNo = ?"),
            {providerNo, exactNumber(purNo)}};
}

} // namespace

qint16 clsDataFSuppPreMoney::QueryByID(clsFSuppPreMoney &entity)
{
    return readRecord(rowOf(entity.ProviderNo, entity.PurNo), [&](const Row &row) {
        row.fill(entity, {"CurrencyID", "PreMoney", "PayDate"});
    });
}

qint16 clsDataFSuppPreMoney::QueryAll(QList<clsFSuppPreMoney> &objColl, const QString &ProviderNo)
{
    return readList({QStringLiteral("select * from T_FSuppPreMoney where F_ProviderNo = ? "
                                    "order by F_PurNo"),
                     {ProviderNo}},
                    objColl);
}

qint16 clsDataFSuppPreMoney::AddRecord(clsFSuppPreMoney &entity)
{
    // An existing row answers 0 and an error 2, the reverse of clsDataFShouldPays::AddRecord, so
    // callers cannot treat the two alike.
    return guardedAdd(rowOf(entity.ProviderNo, entity.PurNo), insertOf(prepayments, entity), 2,
                      Trap::error(), 0);
}

qint16 clsDataFSuppPreMoney::UpdateRecord(clsFSuppPreMoney &entity, double PurNo)
{
    // Two order numbers are in play: the argument finds the stored row, the record holds the new
    // value. To move a prepayment from order 100 to 200, pass 100 as PurNo with 200 in the record.
    return cursorUpdateTested(updateOf(prepayments, entity,
                                       {"PurNo", "CurrencyID", "PreMoney", "PayDate"},
                                       {QStringLiteral("F_ProviderNo = ? and F_PurNo = ?"),
                                        {entity.ProviderNo, exactNumber(PurNo)}}),
                              0, 2);
}

qint16 clsDataFSuppPreMoney::QueryPurNoOrOutNo(clsFSuppPreMoney &entity, const QString &Status)
{
    QString sql;
    if (Status == QStringLiteral("采购"))
        sql = QStringLiteral("select 1 from T_CPurh where F_ProviderNo = ? and F_PurNo = ?");
    else if (Status == QStringLiteral("外发"))
        sql =
            QStringLiteral("select 1 from T_BOutMakeh where F_ProviderNo = ? and F_OrderOutNo = ?");
    else
        return 0;
    // The empty callback leaves the record as it was; only the presence of a row counts.
    return readRecord({sql, {entity.ProviderNo, exactNumber(entity.PurNo)}}, [](const Row &) {});
}

} // namespace finstore
