/*
 * Keeps the lines of outsourcing orders, each addressed by order number and batch together, and
 * works out how much of a batch or source document is still open. The open quantities are
 * differences between a planned quantity and the sum already used, fetched one number at a time.
 * One such calculation only reads, while another locks the rows it reads and therefore belongs
 * inside the caller's transaction. A further method looks up one of three kinds of source document
 * and subtracts what already waits in T_WItemi.
 */
#include "clsDataBOutMakei.h"

#include "platform/db/DocumentNumbers.h"
#include "platform/runtime/Kinds.h"

#include <QSqlRecord>

#include <optional>

namespace salesstore {

using core::clsBOutMakei;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_BOutMakei");

// The terms of a line the order window writes; the keys and the receipt (InQty, InDate)
// come on top of them.
#define QE_BOUTMAKEI_TERMS                                                                         \
    "COrderNo", "CurrencyID", "CustNo", "DeliverDate", "ItemNo", "OrdoutQty", "Price", "Remark",   \
        "SupportPart", "Status", "ItemName", "BkQty", "SItemNo", "DisPerRow", "Rate", "TaxSort",   \
        "Tax", "FcTotal", "LcTotal", "StepCode", "Eitem", "Ename"

// Neither number is enough alone: an order can hold several batches, and a batch can be spread
// over several orders. Callers pass the two values separately so that an update can search by the
// old key while it writes a new one.
Statement lineKey(double orderOutNo, double prodNo)
{
    return {QStringLiteral("F_OrderOutNo = ? and F_ProdNo = ?"), {orderOutNo, prodNo}};
}

} // namespace

// Takes the first column of the first row, whatever its name, so a sum needs no alias. With no row
// at all the result is 0, so a batch without a sales-order line simply has no spare quantity.
double clsDataBOutMakei::firstNumber(const Statement &select)
{
    qe::db::Cursor q = exec(select);
    return q.next() ? Row(q).number(q.record().fieldName(0)) : 0;
}

qint16 clsDataBOutMakei::QueryByProdNo(QList<clsBOutMakei> &colBOutMakei, double dblProdNo)
{
    // One batch can appear in several orders; its lines come back by ascending order number.
    return readList<clsBOutMakei>(
        {QStringLiteral("select * from T_BOutMakei where F_ProdNo = ? order by F_OrderOutNo"),
         {dblProdNo}},
        colBOutMakei);
}

qint16 clsDataBOutMakei::QueryBOutMakei(clsBOutMakei &Entity, double OrderoutNo,
                                        QList<clsBOutMakei> &collBOutMakei)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        qe::db::Cursor q = exec(
            {QStringLiteral("select * from T_BOutMakei where F_OrderOutNo = ? order by F_ProdNo"),
             {OrderoutNo}});
        qint16 found = 0;
        while (q.next()) {
            // Entity serves as the work record. It is emptied before each row so that no value of
            // the row before can remain in a field the new row does not fill.
            Entity = clsBOutMakei();
            Row(q).fill(Entity);
            // The copies in the list carry order number 0, so the number must be set again before
            // one of them is used as a key.
            Entity.OrderOutNo = 0;
            collBOutMakei.append(Entity);
            // After the last row Entity is left empty; if the order has no lines it keeps what the
            // caller passed in.
            Entity = clsBOutMakei();
            found = 1;
        }
        return found;
    });
}

qint16 clsDataBOutMakei::AddRecord(clsBOutMakei &Entity)
{
    const Statement key = lineKey(Entity.OrderOutNo, Entity.ProdNo);
    // The same key is tested first, and an existing line gives 0 with nothing inserted. InQty and
    // InDate are not in the column list, so a new line starts with the table's defaults for the
    // receipt.
    return guardedAdd({QStringLiteral("select 1 from T_BOutMakei where ") + key.sql, key.params},
                      insertOf(lines, Entity, {"OrderOutNo", "ProdNo", QE_BOUTMAKEI_TERMS}), 2,
                      Trap::error(), 0);
}

qint16 clsDataBOutMakei::UpdateRecord(clsBOutMakei &Entity, double OrderoutNo, double ProdNo)
{
    // The arguments find the line under its old key and Entity supplies the new one, so a line can
    // change its order or batch. InQty and InDate are written too: Entity must carry the current
    // receipt, for example as read by ChkProdNobyOrderOutNo, or it is overwritten. A missing line
    // gives 0, an error 2.
    return cursorUpdateTested(
        updateOf(lines, Entity, {"OrderOutNo", "ProdNo", QE_BOUTMAKEI_TERMS, "InQty", "InDate"},
                 lineKey(OrderoutNo, ProdNo)),
        0, 2);
}

qint16 clsDataBOutMakei::DeleteRecord(double OrderoutNo, clsBOutMakei &Entity)
{
    // The order comes from the argument and only the batch from Entity; Entity.OrderOutNo is not
    // looked at.
    const Statement key = lineKey(OrderoutNo, Entity.ProdNo);
    return statementUpdate({QStringLiteral("delete from T_BOutMakei where ") + key.sql, key.params},
                           2, Trap::plain());
}

// With 100 ordered, 5 spare and 60 already outsourced, OrdoutQty becomes 45. The sum takes in
// every order of the batch, also one being edited. Nothing is locked, so the figure can be out of
// date once it is shown; openBesideNow is the variant for deciding a save.
qint16 clsDataBOutMakei::ChkInputCount(clsBOutMakei &Entity)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        const qe::db::Params batch{Entity.ProdNo};
        const double ordered = firstNumber(
            {QStringLiteral("select F_OrdQty from T_POrder where F_ProdNo = ?"), batch});
        const double spare = firstNumber(
            {QStringLiteral("select F_BKQty from T_BOrderi where F_ProdNo = ?"), batch});
        const double outsourced = firstNumber(
            {QStringLiteral("select sum(F_OrdoutQty) from T_BOutMakei where F_ProdNo = ?"), batch});
        // The result may be negative: 110 outsourced against 105 gives -5, and the method still
        // answers 1.
        Entity.OrdoutQty = spare + ordered - outsourced;
        return 1;
    });
}

// Leaves out the given order's own line, so the result is the most that line may hold. With 105
// for the batch, 40 on this order and 30 on another, it returns 75. The locks last only as long as
// the caller's transaction, which must be open before the call and include the write. There is no
// trap here, so errors are left to the caller.
double clsDataBOutMakei::openBesideNow(double prodNo, double orderOutNo)
{
    // In the postings' lock order: the sales-order lines, the order requirement, then the
    // outsourcing lines, so a second save of the batch waits here for the first to end.
    // Bound as the integers they are, so each read takes the batch's index range only.
    const qe::db::Params batch{qe::db::exactNumber(prodNo)};
    const double spare = firstNumber(
        {QStringLiteral("select F_BKQty from T_BOrderi where F_ProdNo = ? for update"), batch});
    const double ordered = firstNumber(
        {QStringLiteral("select F_OrdQty from T_POrder where F_ProdNo = ? for update"), batch});
    // The scan over the batch's index locks every line of it and the gap after them, so no
    // line of the batch is added until this transaction ends.
    const double outsourced =
        firstNumber({QStringLiteral("select coalesce(sum(F_OrdoutQty), 0) from T_BOutMakei "
                                    "where F_ProdNo = ? and F_OrderOutNo <> ? for update"),
                     {qe::db::exactNumber(prodNo), qe::db::exactNumber(orderOutNo)}});
    // Not cut off at 0: a negative result means the other orders already hold more than the batch
    // allows.
    return spare + ordered - outsourced;
}

qint16 clsDataBOutMakei::ChkProdNobyOrderOutNo(clsBOutMakei &Entity)
{
    const Statement key = lineKey(Entity.OrderOutNo, Entity.ProdNo);
    return readRecord({QStringLiteral("select * from T_BOutMakei where ") + key.sql, key.params},
                      [&](const Row &row) {
                          // Fills the terms and the receipt but not the two keys, which Entity
                          // already holds as the search values.
                          row.fill(Entity, {QE_BOUTMAKEI_TERMS, "InQty", "InDate"});
                      });
}

// ProdNo chooses the kind of source and is not a batch number. The fields of the record change
// meaning with it: OrderOutNo holds the F_WoNo in mode 1 and the purchase number in mode 3, and
// CustNo is compared with the supplier number in modes 2 and 3. On success OrdoutQty holds what is
// left. 2 means no matching source or nothing left, 0 an error or another mode.
qint16 clsDataBOutMakei::QueryProdNo(clsBOutMakei &clsEntBOutMakei, qint16 ProdNo)
{
    clsBOutMakei &e = clsEntBOutMakei;
    // The source's first row, read whole before the waiting quantity is asked for.
    const auto source = [&](const Statement &select) -> std::optional<QSqlRecord> {
        qe::db::Cursor q = exec(select);
        if (!q.next())
            return std::nullopt;
        // The record is a copy of the row, so it stays usable after the cursor ends with this
        // function.
        return q.record();
    };
    const auto number = [](const QSqlRecord &r, const char *column) {
        return qe::kinds::doubleFromDb(r.value(QLatin1StringView(column)));
    };
    const auto text = [](const QSqlRecord &r, const char *column) {
        return qe::kinds::textFromDb(r.value(QLatin1StringView(column)));
    };
    return trapped(Trap::critical(), 0, [&]() -> qint16 {
        switch (ProdNo) {
        case 1: {
            const auto notice =
                source({QStringLiteral("select F_ItemNo, F_ProdNo, F_OrdQty, F_WoNo "
                                       "from T_MMakePlanh where F_WoNo = ?"),
                        {e.OrderOutNo}});
            if (!notice)
                return 2;
            // Item and batch are set before the subtraction because the waiting sum is searched by
            // them. They therefore stay changed in the record even when the answer is 2.
            e.ItemNo = text(*notice, "F_ItemNo");
            e.ProdNo = number(*notice, "F_ProdNo");
            const double left =
                number(*notice, "F_OrdQty") -
                firstNumber({QStringLiteral("select sum(i.F_WaitQty) from T_WItemi i "
                                            "join T_WItemh h on h.F_WaitTestNo = i.F_WaitTestNo "
                                            "where h.F_QType = 1 and i.F_ItemNo = ? "
                                            "and i.F_ProdNo = ? and i.F_WoNo = ?"),
                             {e.ItemNo, e.ProdNo, e.OrderOutNo}});
            // With 500 planned and 300 and 150 waiting, 50 are left; once the waiting quantity
            // reaches 500 the answer is 2.
            if (left <= 0)
                return 2;
            e.OrdoutQty = left;
            e.OrderOutNo = number(*notice, "F_WoNo");
            return 1;
        }
        case 2: {
            // The comparison with empty text also drops orders whose approval is null. The
            // supplier must match too, so a line of another supplier's order is treated as not
            // found.
            const auto line = source(
                {QStringLiteral("select i.F_ItemNo, i.F_ProdNo, i.F_OrderOutNo, i.F_OrdoutQty "
                                "from T_BOutMakei i "
                                "join T_BOutMakeh h on h.F_OrderOutNo = i.F_OrderOutNo "
                                "where i.F_OrderOutNo = ? and i.F_ProdNo = ? and i.F_Status = 0 "
                                "and h.F_Approve <> '' and h.F_ProviderNo = ?"),
                 {e.OrderOutNo, e.ProdNo, e.CustNo}});
            if (!line)
                return 2;
            e.ItemNo = text(*line, "F_ItemNo");
            e.ProdNo = number(*line, "F_ProdNo");
            e.OrderOutNo = number(*line, "F_OrderOutNo");
            // Counts only the entries of its own F_QType, so quantities waiting under mode 1's
            // type do not reduce this line.
            const double left =
                number(*line, "F_OrdoutQty") -
                firstNumber({QStringLiteral("select sum(i.F_WaitQty) from T_WItemi i "
                                            "join T_WItemh h on h.F_WaitTestNo = i.F_WaitTestNo "
                                            "where h.F_QType = 2 and i.F_OrderOutNo = ? "
                                            "and i.F_ItemNo = ? and i.F_ProdNo = ?"),
                             {e.OrderOutNo, e.ItemNo, e.ProdNo}});
            if (left <= 0)
                return 2;
            e.OrdoutQty = left;
            return 1;
        }
        case 3: {
            // Of several open lines of the item, the order's first line counts.
            const auto line =
                source({QStringLiteral("select i.F_ItemNo, i.F_ProdNo, i.F_PurNo, i.F_PurQty "
                                       "from T_CPuri i join T_CPurh h on h.F_PurNo = i.F_PurNo "
                                       "where i.F_PurNo = ? and i.F_ItemNo = ? and i.F_Status = 2 "
                                       "and h.F_Approve <> '' and h.F_Status = 2 "
                                       "and h.F_ProviderNo = ? order by i.F_No"),
                        {e.OrderOutNo, e.ItemNo, e.CustNo}});
            if (!line)
                return 2;
            // The sum is searched by the values the caller gave, as the record has not been
            // changed yet.
            const double left = number(*line, "F_PurQty") -
                                firstNumber({QStringLiteral("select sum(F_WaitQty) from T_WItemi "
                                                            "where F_PurNo = ? and F_ItemNo = ?"),
                                             {e.OrderOutNo, e.ItemNo}});
            if (left <= 0)
                return 2;
            // Written only after the quantity test, so in this mode an answer of 2 leaves the
            // caller's record untouched.
            e.ItemNo = text(*line, "F_ItemNo");
            e.ProdNo = number(*line, "F_ProdNo");
            e.OrdoutQty = left;
            e.OrderOutNo = number(*line, "F_PurNo");
            return 1;
        }
        default:
            // An unknown mode runs no query and gives the same 0 as an error.
            return 0;
        }
    });
}

} // namespace salesstore
