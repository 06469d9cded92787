/*
 * Keeps customer prepayments, keyed on customer number and order number together. keyOf supplies
 * the condition, and rowOf extends it to the select used both for reading and for the duplicate
 * check. SaveByCustNo runs DeleteByCustNo and AddRecord in one transaction and steers by their
 * codes. Reads answer 2 for an error, writes 0.
 */
#include "clsDataFCustPreMoney.h"

namespace finstore {

using core::clsFCustPreMoney;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString prepayments = QStringLiteral("T_FCustPreMoney");

Statement keyOf(const clsFCustPreMoney &entity)
{
    return {QStringLiteral("F_CustNo = ? and F_COrderNo = ?"), {entity.CustNo, entity.COrderNo}};
}

Statement rowOf(const clsFCustPreMoney &entity)
{
    const Statement key = keyOf(entity);
    return {QStringLiteral("select * from T_FCustPreMoney where ") + key.sql, key.params};
}

} // namespace

qint16 clsDataFCustPreMoney::QueryByID(clsFCustPreMoney &entity)
{
    return readRecord(rowOf(entity), [&](const Row &row) {
        // The key fields are left as the caller set them.
        row.fill(entity, {"CurrencyID", "PreMoney", "PayDate"});
    });
}

qint16 clsDataFCustPreMoney::DeleteRecord(clsFCustPreMoney &entity)
{
    return cursorDeleteTested(prepayments, keyOf(entity), 2, 0, Trap::plain());
}

qint16 clsDataFCustPreMoney::QueryByCustNo(QList<clsFCustPreMoney> &colFCustPreMoney,
                                           const QString &strCustNo)
{
    return readList(
        {QStringLiteral("select * from T_FCustPreMoney where F_CustNo = ?"), {strCustNo}},
        colFCustPreMoney);
}

qint16 clsDataFCustPreMoney::DeleteByCustNo(const QString &strCustNo)
{
    return cursorDeleteEvery(prepayments, {QStringLiteral("F_CustNo = ?"), {strCustNo}}, 0,
                             Trap::plain(), 2);
}

qint16 clsDataFCustPreMoney::AddRecord(clsFCustPreMoney &entity)
{
    return guardedAdd(rowOf(entity), insertOf(prepayments, entity));
}

qint16 clsDataFCustPreMoney::SaveByCustNo(const QString &strCustNo, QList<clsFCustPreMoney> &rows)
{
    // Stored whole or not at all: a repeated row or a failed add must not leave the customer
    // with part of the prepayments the save replaced.
    return qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        // A 2 means the customer had no prepayments yet, so the save goes on.
        if (DeleteByCustNo(strCustNo) == 0)
            return 0;
        for (clsFCustPreMoney &row : rows) {
            // Rows go in under their own CustNo, which the caller must have filled; strCustNo
            // selects only what is deleted. If two rows name the same order, the second add finds
            // the first and its 2 undoes the whole save.
            if (const qint16 added = AddRecord(row); added != 1)
                return added;
        }
        return 1;
    });
}

} // namespace finstore
