/*
 * Keeps the goods lines of payables statements in T_FShouldPayi, each identified by statement,
 * stock-in number, purchase number and item. byKey supplies that condition to the merge, the
 * look-up and the delete, so they agree on what the same line is. AddRecord either inserts a line
 * or adds its quantities to the stored one. The last two methods work across statements: one sums
 * prepayments by supplier and order, the other clears lines by stock-in date.
 */
#include "clsDataFShouldPayi.h"

#include "platform/db/DocumentNumbers.h"

namespace finstore {

using core::clsFShouldPayi;
using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_FShouldPayi");

Statement byKey(const clsFShouldPayi &e)
{
    // The values must stay in the order of the placeholders. The same item received under another
    // purchase number is a separate line.
    return {QStringLiteral("F_AccNo = ? and F_ItemINo = ? and F_PurNo = ? and F_ItemNo = ?"),
            {exactNumber(e.Accno), exactNumber(e.ItemINo), exactNumber(e.PurNo), e.ItemNo}};
}

} // namespace

qint16 clsDataFShouldPayi::QueryAll(QList<clsFShouldPayi> &objColl, double AccNo)
{
    return readList<clsFShouldPayi>({QStringLiteral("select * from T_FShouldPayi where F_AccNo = ? "
                                                    "order by F_ItemINo, F_PurNo, F_ItemNo"),
                                     {exactNumber(AccNo)}},
                                    objColl, [](const Row &row, clsFShouldPayi &i) {
                                        // ReqQty and ActQty are stored by AddRecord but not filled
                                        // here.
                                        row.fill(i, {"Accno", "ItemINo", "PurNo", "ItemNo", "Qty",
                                                     "CurrencyID", "Price", "Value", "PaySumPrice",
                                                     "Remark"});
                                    });
}

qint16 clsDataFShouldPayi::AddRecord(clsFShouldPayi &entity)
{
    // The merge is one relative statement, so two workstations receiving into the same line
    // both count; the value follows the stored price, and prepayment, prices, currency and
    // remark stay as first stored.
    const Statement where = byKey(entity);
    // F_Value has to be set before F_Qty, because MySQL evaluates the assignments from left to
    // right. With price 5, stored quantity 10 and 4 received, the value becomes 5 * 14 = 70 and
    // the quantity 14; in the other order the 4 would count twice and give 90. Qty is bound twice,
    // once for each of the two expressions.
    const Statement merge{QStringLiteral("update T_FShouldPayi set "
                                         "F_Value = F_Price * (F_Qty + ?), F_Qty = F_Qty + ?, "
                                         "F_ReqQty = F_ReqQty + ?, F_ActQty = F_ActQty + ? "
                                         "where ") +
                              where.sql,
                          qe::db::Params{entity.Qty, entity.Qty, entity.ReqQty, entity.ActQty} +
                              where.params};
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        // 2 reports a merge into an existing line, 1 a new line and 0 an error.
        if (exec(merge).numRowsAffected() > 0)
            return 2;
        const Statement stored{QStringLiteral("select 1 from T_FShouldPayi where ") + where.sql,
                               where.params};
        if (writeUnlessTaken(stored, 2, [&] { exec(insertOf(lines, entity)); }) == 1)
            return 1;
        // Another workstation added the line in between: this receipt joins it.
        if (exec(merge).numRowsAffected() == 0)
            throw qe::db::DbError::noCurrentRow();
        // Reached only if the second merge changed a row; otherwise the throw above ends as 0, so
        // a receipt that was not counted is not reported as merged.
        return 2;
    });
}

qint16 clsDataFShouldPayi::DeleteRecord(clsFShouldPayi &entity)
{
    // Here 0 means no such line and 2 an error, unlike the codes of AddRecord.
    return cursorDeleteTested(lines, byKey(entity), 0, 2, Trap::plain());
}

// The supplier is matched through the statement headers. A sum yields one row even over no lines,
// so an order without prepayments answers 1 with the amount 0.
qint16 clsDataFShouldPayi::GetAllPaySumPrice(double &dblAllPaySumPrice,
                                             const QString &strProviderNo, double dblPurNo)
{
    // A sum over no line is null and counts as no prepayment set against the order.
    return readRecord({QStringLiteral("select coalesce(sum(F_PaySumPrice), 0) as dd "
                                      "from T_FShouldPayi where F_PurNo = ? and F_AccNo in "
                                      "(select F_AccNo from T_FShouldPayh "
                                      "where F_ProviderNo = ?)"),
                       {exactNumber(dblPurNo), strProviderNo}},
                      [&](const Row &row) { dblAllPaySumPrice = row.number(u"dd"); });
}

qint16 clsDataFShouldPayi::DeleteByItemINo(const qe::OleDate &datset)
{
    // The comparison is strict: a stock-in dated on datset itself keeps its lines. Lines are found
    // through T_WInStockh, so those whose stock-in header is already gone are not deleted.
    return statementUpdate({QStringLiteral("delete from T_FShouldPayi where F_ItemINo in "
                                           "(select F_ItemINo from T_WInStockh "
                                           "where F_ItemIDate < date(?))"),
                            {qe::kinds::dateToDb(datset)}},
                           2, Trap::stop());
}

} // namespace finstore
