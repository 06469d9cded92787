/*
 * Stores the line changes of purchase change notices in T_CChangei and carries them into the
 * purchase order lines in T_CPuri. Most methods build one statement and pass it to a helper of the
 * base store together with the codes to return. Order lines are looked up through orderLine for
 * reading, checking and applying, so these three agree on which row a change names. UpdateCPuri
 * alone writes T_CPuri: it locks the line, writes it, recalculates its totals and corrects the MRP
 * quantities in one transaction.
 */
#include "clsDataCChangei.h"

namespace purchstore {

using core::clsCChangei;
using core::clsCPuri;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using qe::kinds::dateToDb;

namespace {

const QString changes = QStringLiteral("T_CChangei");

// The order line a change names: above 1000 the value is the order batch, else the order
// line's own number.
Statement orderLine(const clsCPuri &e)
{
    // A ProdNo of 1001 is compared with F_ProdNo, while 1000 or less, say 3, is compared with
    // F_No. Order and item must match in both cases.
    if (e.ProdNo > 1000)
        return {QStringLiteral("F_PurNo = ? and F_ProdNo = ? and F_ItemNo = ?"),
                {e.PurNo, e.ProdNo, e.ItemNo}};
    // The line number is bound as text. Format 'g' with 17 digits turns 3.0 into "3", without
    // decimals, which is the form the line numbers have in F_No.
    return {QStringLiteral("F_PurNo = ? and F_No = ? and F_ItemNo = ?"),
            {e.PurNo, QString::number(e.ProdNo, 'g', 17), e.ItemNo}};
}

// A line change by notice and line number.
Statement numbered(const clsCChangei &e)
{
    return {QStringLiteral("F_UpNo = ? and F_No = ?"), {e.UpNo, e.No}};
}

} // namespace

qint16 clsDataCChangei::QueryEItemNo(core::clsEItem &Entity)
{
    return readRecord(
        {QStringLiteral("select F_ItemNo, F_ItemName, F_ItemDesc, F_Unit "
                        "from T_EItem where F_ItemNo = ?"),
         {Entity.ItemNo}},
        [&](const Row &row) {
            row.fill(Entity, {"ItemNo", "ItemName", "ItemDesc", "Unit"});
        },
        2, Trap::stop());
}

qint16 clsDataCChangei::QueryOldDataView(clsCPuri &Entity)
{
    const Statement line = orderLine(Entity);
    return readRecord(
        {QStringLiteral("select F_PurQty, F_Price, F_DeliverDate, F_CurrencyID, F_TaxSort, "
                        "F_Tax from T_CPuri where %1 limit 1")
             .arg(line.sql),
         line.params},
        [&](const Row &row) {
            row.fill(Entity, {"PurQty", "Price", "DeliverDate", "CurrencyID"});
            // The tax kind is read apart from the other columns because it has a fallback of "0".
            Entity.TaxSort = row.text(u"F_TaxSort", QStringLiteral("0"));
            row.fill(Entity, {"Tax"});
        },
        2, Trap::stop());
}

qint16 clsDataCChangei::AddRecord(clsCChangei &Entity)
{
    // The duplicate test leaves out the line number, so the same order, batch and item cannot
    // enter one notice twice under two numbers.
    return guardedAdd({QStringLiteral("select 1 from T_CChangei where F_UpNo = ? and F_PurNo = ? "
                                      "and F_ProdNo = ? and F_PartNo = ?"),
                       {Entity.UpNo, Entity.PurNo, Entity.ProdNo, Entity.PartNo}},
                      insertOf(changes, Entity), 2, Trap::error(), 0);
}

qint16 clsDataCChangei::UpdateRecord(clsCChangei &Entity)
{
    // Order, batch and item are among the rewritten columns, so a change line can be pointed at
    // another order line. That is why the row is found by notice and line number and not by those
    // three.
    return cursorUpdateTested(
        updateOf(changes, Entity,
                 {"ProdNo", "PurNo", "PartNo", "F_Type", "OldDate", "NewDate", "OldQty", "NewQty",
                  "OldPrice", "NewPrice", "Remark", "OldCurrID", "NewCurrID", "OldPriceType",
                  "NewPriceType", "OldTax", "NewTax"},
                 numbered(Entity)),
        0, 2);
}

// Sorting by the number cast from F_No puts "10" after "9", where text order would put it right
// after "1". F_No itself then settles the order of texts that cast to the same number.
qint16 clsDataCChangei::QueryRecord(QList<clsCChangei> &objColl, double UpNo)
{
    // The window pairs the i-th line with its grid row i, so the lines come in line order.
    return readList<clsCChangei>(
        {QStringLiteral("select * from T_CChangei where F_UpNo = ? "
                        "order by cast(F_No as unsigned), F_No"),
         {UpNo}},
        objColl,
        [](const Row &row, clsCChangei &e) {
            // A line without its notice or order takes the error path.
            row.fillStrict(e, {"UpNo", "PurNo"});
            row.fill(e, {"ProdNo", "PartNo", "F_Type", "OldQty", "OldDate", "NewDate", "OldPrice",
                         "NewPrice", "Remark", "OldCurrID", "NewCurrID", "OldTax", "NewTax"});
            // These three columns fall back to "0", so code that reads them as numbers finds a
            // digit.
            const QString zero = QStringLiteral("0");
            e.NewQty = row.text(u"F_NewQty", zero);
            e.OldPriceType = row.text(u"F_OldPriceType", zero);
            e.NewPriceType = row.text(u"F_NewPriceType", zero);
        },
        0, Trap::error());
}

qint16 clsDataCChangei::DeleteRecord(clsCChangei &Entity)
{
    return cursorDeleteEvery(changes, {QStringLiteral("F_UpNo = ?"), {Entity.UpNo}}, 0,
                             Trap::error(), 0);
}

qint16 clsDataCChangei::DeleteCChangei(clsCChangei &Entity)
{
    const Statement line = numbered(Entity);
    return statementUpdate(
        {QStringLiteral("delete from T_CChangei where %1").arg(line.sql), line.params}, 2,
        Trap::critical());
}

QVariant clsDataCChangei::UpdateNo(clsCChangei &Entity)
{
    // The row is found by notice, order, batch and item, the key AddRecord keeps single, because
    // F_No is the value being replaced.
    statementUpdate({QStringLiteral("update T_CChangei set F_No = ? where F_UpNo = ? "
                                    "and F_PurNo = ? and F_ProdNo = ? and F_PartNo = ?"),
                     {Entity.No, Entity.UpNo, Entity.PurNo, Entity.ProdNo, Entity.PartNo}},
                    0);
    return {};
}

qint16 clsDataCChangei::UpdateCPuri(clsCPuri &Entity, double &Qty)
{
    // An error thrown anywhere in the block skips the commit and comes back as 2, so the order
    // line and the MRP quantities change together or not at all.
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        Transaction tx(database());
        const Statement line = orderLine(Entity);
        // The lock keeps the line as found until the transaction ends. Its F_No is read because
        // the final update addresses the row by line number, even when the change named it by
        // batch; limit 1 narrows the work to a single row.
        qe::db::Cursor found = exec(
            {QStringLiteral("select F_No from T_CPuri where %1 limit 1 for update").arg(line.sql),
             line.params});
        const bool exists = found.next();
        QString lineNo = exists ? found.value(0).toString() : QString();

        // The columns the kind of change writes itself.
        QString ownColumns;
        // These values are bound ahead of the flag, order and line number of the final update, so
        // their order must match the question marks in ownColumns.
        Params ownValues;
        switch (Entity.Status) {
        case 1:
        case 3:
            // Closing and cancelling write only the status as their own column. A missing line is
            // an expected outcome here and gives 0, whereas for a change (status 2) it ends as an
            // error, 2.
            if (!exists) {
                tx.commit(); // nothing was written: an outer transaction goes on
                return 0;
            }
            ownColumns = QStringLiteral("F_Status = ?, ");
            ownValues = {Entity.Status};
            break;
        // The new quantity, price, rate and tax are set at the front of the update, so the totals
        // after them already use them. With quantity 10, price 5, discount 20, rate 2 and tax 10,
        // F_FcTotal becomes 10 * 5 * 0.8 = 40 and F_LcTotal 40 * 2 * 1.1 = 88.
        case 2:
            ownColumns = QStringLiteral("F_DeliverDate = ?, F_PurQty = ?, F_Price = ?, "
                                        "F_CurrencyID = ?, F_Rate = ?, F_TaxSort = ?, F_Tax = ?, "
                                        "F_Status = ?, ");
            ownValues = {dateToDb(Entity.DeliverDate),
                         Entity.PurQty,
                         Entity.Price,
                         Entity.CurrencyID,
                         Entity.Rate,
                         Entity.TaxSort,
                         Entity.Tax,
                         Entity.Status};
            break;
        // For an order without lines the maximum is null, ifnull makes it 0 and the new line gets
        // 1. With "9" and "10" present the next is 11, where the greatest text would still be "9".
        case 4: {
            // The order's next line number, the numbers taken as numbers (10 after 9).
            qe::db::Cursor next = exec(
                {QStringLiteral("select ifnull(max(cast(F_No as unsigned)), 0) + 1 from T_CPuri "
                                "where F_PurNo = ? for update"),
                 {Entity.PurNo}});
            next.next();
            // Replaces the number of any line found above, so the update after the switch works on
            // the new row. ownColumns stays empty because the insert sets those columns itself,
            // storing the line with status 2 and not 4.
            lineNo = next.value(0).toString();
            exec({QStringLiteral("insert into T_CPuri (F_No, F_PurNo, F_ProdNo, F_ItemNo, "
                                 "F_Price, F_CurrencyID, F_PurQty, F_DeliverDate, F_Rate, "
                                 "F_TaxSort, F_Tax, F_Status) "
                                 "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 2)"),
                  {lineNo, Entity.PurNo, Entity.ProdNo, Entity.ItemNo, Entity.Price,
                   Entity.CurrencyID, Entity.PurQty, dateToDb(Entity.DeliverDate), Entity.Rate,
                   Entity.TaxSort, Entity.Tax}});
            break;
        }
        // Another status writes no columns of its own, but an existing line still gets its totals,
        // its flag and the MRP correction.
        default:
            break;
        }
        // Only an added line may lack an earlier row. For the rest lineNo would be empty and the
        // update would match nothing, so the throw makes the method return 2 before the MRP
        // quantities are touched.
        if (Entity.Status != 4 && !exists)
            throw qe::db::DbError::noCurrentRow();

        // The assignments run left to right, so the totals take the line's values as they
        // now stand, the rate already made 1 where it was 0.
        exec({QStringLiteral("update T_CPuri set %1"
                             "F_Rate = if(F_Rate = 0, 1, F_Rate), "
                             "F_FcTotal = F_PurQty * F_Price * (1 - ifnull(F_DisPerRow, 0) / 100), "
                             "F_LcTotal = F_PurQty * F_Price * (1 - ifnull(F_DisPerRow, 0) / 100) "
                             "* F_Rate * (1 + F_Tax / 100), "
                             "F_Flags = ? where F_PurNo = ? and F_No = ?")
                  .arg(ownColumns),
              ownValues + Params{Entity.Flags, Entity.PurNo, lineNo}});
        // Qty comes from the caller and is independent of Entity.PurQty. The call has to stay
        // ahead of the commit to share the order line's transaction.
        lowerMrpQuantities(Entity.ProdNo, Entity.ItemNo, Qty);
        tx.commit();
        return 1;
    });
}

qint16 clsDataCChangei::QueryStatus(clsCPuri &Entity)
{
    // Takes the same condition as UpdateCPuri but no lock, so the answer holds only for the moment
    // of reading; UpdateCPuri looks the line up again for itself.
    const Statement line = orderLine(Entity);
    return readRecord(
        {QStringLiteral("select 1 from T_CPuri where %1 limit 1").arg(line.sql), line.params},
        [](const Row &) {}, 0, Trap::error());
}

} // namespace purchstore
