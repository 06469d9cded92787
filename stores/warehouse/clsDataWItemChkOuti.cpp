/*
 * Stores product-return note lines and keeps the place stock in T_WStockQtyi in step with them.
 * Adding and removing a line are two private steps that neither trap errors nor open a
 * transaction; the public methods wrap them in both, and a change of a line is a removal followed
 * by an addition. A separate calculation tells how much of a source order and batch can still be
 * returned, once as a plain read and once with locks for use inside a save.
 */
#include "clsDataWItemChkOuti.h"

#include "platform/db/DocumentNumbers.h"
#include "stores/common/CarriedCost.h"

namespace stockstore {

using core::clsWItemChkOuti;
using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("t_witemchkouti");

// A whole line; a null line number reads as "0" where the windows show it.
void readLine(const Row &row, clsWItemChkOuti &e)
{
    row.fill(e);
    e.No = row.text(u"F_No", QStringLiteral("0"));
}

} // namespace

qint16 clsDataWItemChkOuti::QueryWItemChkOuti(double ItemONo, QList<clsWItemChkOuti> &collWSafei)
{
    // F_No is text, so the cast puts "10" after "9"; the second sort key settles texts with the
    // same value, such as "1" and "01".
    return readList<clsWItemChkOuti>(
        {QStringLiteral("select * from t_witemchkouti where F_ItemONo = ? "
                        "order by cast(F_No as signed), F_No"),
         {qe::db::exactNumber(ItemONo)}},
        collWSafei, readLine, 2, Trap::stop());
}

bool clsDataWItemChkOuti::addLine(const clsWItemChkOuti &line)
{
    // The number is tested before the insert, so a taken one ends here with false, before the line
    // or the stock is touched.
    if (exec({QStringLiteral("select 1 from t_witemchkouti where F_ItemONo = ? and F_No = ? "
                             "for update"),
              {qe::db::exactNumber(line.ItemONo), line.No}})
            .next())
        return false;
    exec(insertOf(lines, line,
                  {"ItemONo", "No", "BackType", "OrderOutNo", "ProdNo", "ItemNo", "OutQty",
                   "ProdQty", "OutCause", "PlaceID"}));
    // The quantity is bound negated: with 30 in stock and OutQty 5 the row goes to 25. An item
    // without a row at the place gets one at -5, and a further return of 3 leaves that at -5.
    if (line.BackType == 2)
        // A place below zero is left as it is; a place never stocked starts below zero.
        exec({QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                             "F_LastDay) values (?, ?, ?, curdate()) on duplicate key update "
                             "F_StockQty = if(F_StockQty >= 0, F_StockQty + values(F_StockQty), "
                             "F_StockQty)"),
              {line.ItemNo, line.PlaceID, -line.OutQty}});
    return true;
}

// Type, quantity, item and place come from the record passed in, not from the deleted row, so the
// caller must hand over the values as they are stored or the wrong stock is put back.
bool clsDataWItemChkOuti::removeLine(const clsWItemChkOuti &line, double ItemONo)
{
    Cursor deleted = exec({QStringLiteral("delete from t_witemchkouti "
                                          "where F_ItemONo = ? and F_No = ?"),
                           {qe::db::exactNumber(ItemONo), line.No}});
    // Stock moves only if a row was really deleted; otherwise deleting the same line twice would
    // put its quantity back twice.
    if (deleted.numRowsAffected() <= 0)
        return false;
    if (line.BackType == 2)
        exec({QStringLiteral("update T_WStockQtyi set F_StockQty = F_StockQty + ? "
                             "where F_ItemNo = ? and F_PlaceID = ?"),
              {line.OutQty, line.ItemNo, line.PlaceID}});
    return true;
}

qint16 clsDataWItemChkOuti::AddRecord(clsWItemChkOuti &Entity)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        Transaction tx(database());
        // The line and its stock change share this transaction, so neither is saved without the
        // other.
        const bool added = addLine(Entity);
        // A taken line number writes nothing: an outer transaction goes on either way.
        tx.commit();
        if (!added)
            return 0;
        return 1;
    });
}

qint16 clsDataWItemChkOuti::DeleteRecord(clsWItemChkOuti &Entity, double ItemONo)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        Transaction tx(database());
        removeLine(Entity, ItemONo);
        tx.commit();
        return 1;
    });
}

qint16 clsDataWItemChkOuti::UpdateRecord(clsWItemChkOuti &Entity, double ItemONo, double No)
{
    // Declared outside the trapped block because the message is shown only after that block has
    // ended.
    bool refused = false;
    const qint16 result = trapped(Trap::error(), 2, [&]() -> qint16 {
        Transaction tx(database());
        clsWItemChkOuti stored;
        // The CarriedCost columns are read now because the row is about to be deleted and inserted
        // anew; addLine does not write them, and the update after it puts them back.
        Cursor q = exec({QStringLiteral("select F_ItemONo, F_BackType, F_ItemNo, F_No, F_OutQty, "
                                        "F_PlaceID, %1 from t_witemchkouti "
                                        "where F_ItemONo = ? and F_No = ? for update")
                             .arg(storecommon::CarriedCost::columns()),
                         {qe::db::exactNumber(ItemONo), QString::number(qe::db::exactNumber(No))}});
        storecommon::CarriedCost cost;
        if (q.next()) {
            const Row row(q);
            row.fill(stored, {"ItemONo", "BackType", "ItemNo", "OutQty", "PlaceID"});
            stored.No = row.text(u"F_No", QStringLiteral("0"));
            cost = storecommon::CarriedCost(row);
        }
        // A line number taken by another line refuses the change: the stored line stays and
        // nothing is written, so an outer transaction goes on.
        refused = exec({QStringLiteral("select 1 from t_witemchkouti where F_ItemONo = ? "
                                       "and F_No = ? and not (F_ItemONo = ? and F_No = ?) "
                                       "for update"),
                        {qe::db::exactNumber(Entity.ItemONo), Entity.No,
                         qe::db::exactNumber(ItemONo), stored.No}})
                      .next();
        if (!refused) {
            // The removal works on the stored values and must come first, or a line keeping its
            // number would meet its own old row. For a type 2 line changed from 5 to 8, stock 20
            // goes to 25 and then to 17.
            removeLine(stored, ItemONo);
            addLine(Entity); // the number is free and locked, so the add is not refused
            exec(cost.update(lines, {QStringLiteral("F_ItemONo = ? and F_No = ?"),
                                     {qe::db::exactNumber(Entity.ItemONo), Entity.No}}));
        }
        tx.commit();
        return 1;
    });
    // The result is 1 in this case as well, so the message is the only sign that the change was
    // not made.
    if (refused)
        qe::ui::msgBox(QStringLiteral("数据层出错,修改的记录在保存时出错"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
    return result;
}

qint16 clsDataWItemChkOuti::UpdateF_No(clsWItemChkOuti &Entity, const QString &PrevNo)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        exec(lineRenumbering(QStringLiteral("t_witemchkouti"), QStringLiteral("F_ItemONo"),
                             Entity.ItemONo, PrevNo, Entity.No));
        return 0;
    });
}

qint16 clsDataWItemChkOuti::ChkTotalCount(clsWItemChkOuti &Entity, const QString &BackType)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // Read without a lock, so another workstation can change the figure before it is used; a
        // save has to ask returnableNow instead.
        Entity.OutQty = returnable(Entity, BackType, {});
        return 1;
    });
}

double clsDataWItemChkOuti::returnableNow(const clsWItemChkOuti &Entity, const QString &BackType)
{
    // The share locks last only as long as the transaction around the call, so the caller must
    // have one open. Errors are not trapped here and reach the caller.
    return returnable(Entity, BackType, QStringLiteral(" lock in share mode"));
}

double clsDataWItemChkOuti::returnable(const clsWItemChkOuti &Entity, const QString &BackType,
                                       const QString &lock)
{
    const QVariantList order{qe::db::exactNumber(Entity.OrderOutNo),
                             qe::db::exactNumber(Entity.ProdNo)};
    // Stays 0 for any other BackType and when the source line is not found; the result is then the
    // returns alone, negated.
    double source = 0;
    if (BackType == QStringLiteral("外发加工")) {
        Cursor q = exec({QStringLiteral("select F_OrdoutQty from T_BOutMakei "
                                        "where F_OrderoutNo = ? and F_ProdNo = ? limit 1") +
                             lock,
                         order});
        if (q.next())
            source = Row(q).number(u"F_OrdoutQty");
    } else if (BackType == QStringLiteral("自制加工")) {
        Cursor q = exec({QStringLiteral("select F_OrdQty, F_ProdQty from T_MMakePlanh "
                                        "where F_WoNo = ? and F_ProdNo = ? limit 1") +
                             lock,
                         order});
        if (q.next()) {
            const Row row(q);
            // A null ordered quantity is an error, while a null F_ProdQty is just passed over.
            // Otherwise the larger counts: 100 ordered and 120 in F_ProdQty give 120, 100 and 80
            // give 100.
            if (row.isNull(u"F_OrdQty"))
                throw qe::db::DbError::invalidUseOfNull();
            source = row.number(u"F_OrdQty");
            if (!row.isNull(u"F_ProdQty") && source < row.number(u"F_ProdQty"))
                source = row.number(u"F_ProdQty");
        }
    }
    // Returns of both types and of every note count, for neither is in the condition. A source of
    // 120 with lines of 30 and 10 leaves 80.
    Cursor returned = exec({QStringLiteral("select sum(F_OutQty) as s from t_witemchkouti "
                                           "where F_OrderOutNo = ? and F_ProdNo = ?") +
                                lock,
                            order});
    const double soFar = returned.next() ? Row(returned).number(u"s") : 0;
    return source - soFar;
}

qint16 clsDataWItemChkOuti::GetBackQty(clsWItemChkOuti &Entity)
{
    return readRecord(
        {QStringLiteral("select * from t_witemchkouti "
                        "where F_ItemONo = ? and F_No = ?"),
         {qe::db::exactNumber(Entity.ItemONo), Entity.No}},
        [&](const Row &row) { readLine(row, Entity); }, 2, Trap::stop());
}

qint16 clsDataWItemChkOuti::QueryByProdNo(QList<clsWItemChkOuti> &colWItemChkOuti,
                                          double &dblProdNo)
{
    // Lines returned before stock-in are left out. The lines come note by note, and a null line
    // number is not turned into "0" as readLine does.
    return readList<clsWItemChkOuti>(
        {QStringLiteral("select * from t_witemchkouti where F_BackType = 2 and F_ProdNo = ? "
                        "order by F_ItemONo, cast(F_No as signed), F_No"),
         {qe::db::exactNumber(dblProdNo)}},
        colWItemChkOuti, [](const Row &row, clsWItemChkOuti &e) { row.fill(e); }, 2, Trap::stop());
}

} // namespace stockstore
