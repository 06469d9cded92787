/*
 * Reads and writes the order headers through the inherited record and numbering helpers. Adding
 * and deleting go through the dated helpers, which get the table, its number and date columns and
 * the caller's counter name from one shared description. Reads made for a user wrap the select
 * that applies the data rights as a derived table and pass its bound values along. Errors are
 * trapped and turned into result codes, and several methods give an error the same code as "not
 * found".
 */
#include "clsDataBOutMakeh.h"

#include "platform/db/ServerClock.h"
#include "stores/common/ApprovalStamp.h"

namespace salesstore {

using core::clsBOutMakeh;
using qe::db::DbError;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using storecommon::ApprovalStamp;

namespace {

const QString headers = QStringLiteral("T_BOutMakeh");

// The date-keyed day rows of the orders, under the counter name the window passes.
qe::db::NumberedTable ordersCounted(const QString &counterName)
{
    // Add and delete pass the counter name they were given; the two methods that only ask for a
    // day's highest number pass none.
    return {counterName, headers, QStringLiteral("F_OrderOutNo"), QStringLiteral("F_OrderoutDate")};
}

// The columns the order window writes; the add also writes the maker and the time made.
#define QE_BOUTMAKEH_VALUES                                                                        \
    "OrderOutNo", "OrderOutDate", "ProviderNo", "PayMode", "PayDay", "DeliverMode", "DeliverAddr", \
        "ProviderName", "SOrderNo", "OrderType", "DueDate", "TaxDate", "F_Currency", "Attn",       \
        "BuYerID", "Package", "PayMonth", "Comments", "TotalBefore", "DisCount", "Greight", "Tax", \
        "Total", "jrnlMemo"

// An order as the reads give it: a null delivery mode or supplier number reads as "0".
void readOrder(const Row &row, clsBOutMakeh &e)
{
    // The fill must come before the two defaults, which would otherwise be overwritten by it.
    row.fill(e);
    e.DeliverMode = row.text(u"F_DeliverMode", QStringLiteral("0"));
    e.ProviderNo = row.text(u"F_ProviderNo", QStringLiteral("0"));
}

} // namespace

qint16 clsDataBOutMakeh::ChkNoByProviderName(double OrderoutNo, const QString &ProviderName)
{
    // The name is looked up with "in", so several suppliers sharing it are all accepted and the
    // order is still found once. The row reader is empty because only the existence of a row
    // counts.
    return readRecord({QStringLiteral("select F_OrderOutNo from T_BOutMakeh where F_OrderOutNo = ? "
                                      "and F_ProviderNo in (select F_ProviderNo from t_cprovider "
                                      "                     where F_Name = ?)"),
                       {OrderoutNo, ProviderName}},
                      [](const Row &) {});
}

qint16 clsDataBOutMakeh::QueryChkItem(clsBOutMakeh &Entity)
{
    // The closing 0 is the answer after an error, the same as for a missing order; a caller cannot
    // tell the two apart.
    return readRecord(
        {QStringLiteral("select * from T_BOutMakeh where F_OrderoutNo = ?"), {Entity.OrderOutNo}},
        [&](const Row &row) { readOrder(row, Entity); }, 0);
}

qint16 clsDataBOutMakeh::QueryChkItemForUpdate(clsBOutMakeh &Entity)
{
    // The lock is useful only inside an open transaction; without one it ends with the statement
    // itself.
    return readRecord({QStringLiteral("select * from T_BOutMakeh where F_OrderoutNo = ? for update"),
                       {Entity.OrderOutNo}},
                      [&](const Row &row) { readOrder(row, Entity); }, 0);
}

qint16 clsDataBOutMakeh::QueryMaxItem(clsBOutMakeh &maxitem)
{
    // On an empty table max gives null, which matches no number, so the answer is 0 and maxitem is
    // not filled.
    return readRecord(
        {QStringLiteral("select * from t_boutmakeh where F_OrderoutNo in "
                        "(select max(F_OrderoutNo) from t_boutmakeh)")},
        [&](const Row &row) { readOrder(row, maxitem); }, 0);
}

qint16 clsDataBOutMakeh::QueryMaxItem(clsBOutMakeh &maxitem, const QString &UserId)
{
    // The outer trap also covers the building of the rights select, which happens before
    // readRecord starts.
    return trapped(Trap::plain(), 0, [&]() -> qint16 {
        const Statement visible = selectWithinDataRights(QStringLiteral("S"), headers,
                                                         QStringLiteral("F_ProviderNo"), UserId);
        // Sorting and taking one row needs the rights select just once, where a max subselect
        // would need it, and its bound values, twice.
        return readRecord({QStringLiteral("select h.* from (%1) h order by h.F_OrderoutNo desc "
                                          "limit 1")
                               .arg(visible.sql),
                           visible.params},
                          [&](const Row &row) { readOrder(row, maxitem); }, 0);
    });
}

qint16 clsDataBOutMakeh::QueryOrderoutNo(clsBOutMakeh &Entity, qe::OleDate OrderoutDate)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        const double highest = highestOn(ordersCounted(QString()), OrderoutDate);
        // Checked before the assignment: when the day has no number left, the error leaves
        // OrderOutNo as the caller gave it. A day without orders has no number to follow, so 0
        // skips the check.
        if (highest != 0)
            qe::db::requireNumberAfter(highest);
        Entity.OrderOutNo = highest;
        return highest != 0 ? 1 : 0;
    });
}

qe::OleDate clsDataBOutMakeh::QueryDateTime()
{
    // Declared outside the trapped block so that the empty date is still there to return when the
    // server cannot be asked.
    qe::OleDate now;
    trapped(Trap::plain(), 0, [&]() -> qint16 {
        now = qe::db::GetServerTime(database());
        return 1;
    });
    return now;
}

qint16 clsDataBOutMakeh::QueryStatus(clsBOutMakeh &Entity)
{
    return trapped(Trap::plain(), 0, [&]() -> qint16 {
        qe::db::Cursor q =
            exec({QStringLiteral("select F_Flags from T_BOutMakeh where F_OrderOutNo = ?"),
                  {Entity.OrderOutNo}});
        // The order of the tests matters: the row is touched only after next() found one, and the
        // flag is converted only when it is not null. A missing order, a null flag and a flag
        // other than 1 all give 2.
        return q.next() && !Row(q).isNull(u"F_Flags") && Row(q).int16(u"F_Flags") == 1 ? 1 : 2;
    });
}

qint16 clsDataBOutMakeh::AddRecord(clsBOutMakeh &Entity, const QString &strTableName,
                                   qint16 Istatus)
{
    return datedAdd(
        ordersCounted(strTableName),
        [&] {
            // The time made is set on a copy, so Entity does not learn it. Check, approval and
            // transfer flag are not among the inserted columns and start with the table's
            // defaults.
            clsBOutMakeh header = Entity;
            header.TableTime = qe::db::GetServerTime(database());
            return insertOf(headers, header, {QE_BOUTMAKEH_VALUES, "Tabler", "TableTime"});
        },
        Entity.OrderOutNo, Entity.OrderOutDate, Istatus != 0, 2, Trap::error(), 0);
}

qint16 clsDataBOutMakeh::UpdateRecord(clsBOutMakeh &Entity, const QString &OrderoutNo,
                                      qint16 UpdateCondition)
{
    // The key is the separate OrderoutNo and not Entity's number, because mode 1 may write a new
    // number and still has to find the order under the old one.
    const Statement order{QStringLiteral("F_OrderOutNo = ?"), {OrderoutNo}};
    switch (UpdateCondition) {
    case 1:
        // Both answers are 0, so a missing order and an error look alike.
        return cursorUpdateTested(updateOf(headers, Entity, {QE_BOUTMAKEH_VALUES}, order), 0, 0);
    case 2:
        return statementUpdate(
            ApprovalStamp(ApprovalStamp::Step::Check, Entity.Checker).update(headers, order), 0);
    case 3:
        return statementUpdate(
            ApprovalStamp(ApprovalStamp::Step::Approval, Entity.Approve).update(headers, order), 0);
    case 4:
        // Decided on the order as it stands under its lock: one another workstation
        // transferred meanwhile, or whose approval was withdrawn meanwhile, is not marked.
        return trapped(Trap::error(), 0, [&]() -> qint16 {
            // No transaction is opened in this block, so for the lock to last until the update the
            // caller must have one open.
            qe::db::Cursor standing = exec(
                {QStringLiteral("select F_Flags, F_Approve from T_BOutMakeh where "
                                "F_OrderOutNo = ? for update"),
                 {OrderoutNo}});
            if (standing.next()) {
                // Tested before the approval, so an order that is transferred and no longer
                // approved answers 2, not 3.
                if (standing.value(0).toInt() == 1)
                    return 2;
                // A null approval converts to empty text and counts as not approved.
                if (standing.value(1).toString().isEmpty())
                    return 3;
            }
            // Writes the value Entity.Flags holds, so the caller must set it first. A number
            // without an order skips both tests, and the update then matches nothing.
            exec(updateOf(headers, Entity, {"Flags"}, order));
            return 1;
        });
    default:
        return 1;
    }
}

qint16 clsDataBOutMakeh::QueryMaxItemDelete(clsBOutMakeh &maxitemdelete, qe::OleDate currentdate)
{
    return trapped(Trap::plain(), 0, [&]() -> qint16 {
        // Assigned without the check for a following number that QueryOrderoutNo makes, so a day
        // whose numbers are used up still answers 1 here.
        maxitemdelete.OrderOutNo = highestOn(ordersCounted(QString()), currentdate);
        return maxitemdelete.OrderOutNo != 0 ? 1 : 0;
    });
}

qint16 clsDataBOutMakeh::DeleteRecord(clsBOutMakeh &Entity, qint16 DeleteStatus,
                                      const QString &strTableName)
{
    return trapped(Trap::plain(), 0, [&]() -> qint16 {
        // True from deleteDated means the day row was removed as well, which becomes 2.
        return deleteDated(ordersCounted(strTableName), Entity.OrderOutNo, Entity.OrderOutDate,
                           DeleteStatus == 1)
                   ? 2
                   : 1;
    });
}

QVariant clsDataBOutMakeh::QueryLasted12month(QList<clsBOutMakeh> &objcollMonth,
                                              const QString &UserId)
{
    const qint16 result = trapped(Trap::plain(), 0, [&]() -> qint16 {
        const Statement visible = selectWithinDataRights(QStringLiteral("S"), headers,
                                                         QStringLiteral("F_ProviderNo"), UserId);
        // The first six digits of the number are its year and month. distinct works before the
        // limit, so twelve months are counted and not twelve orders.
        qe::db::Cursor q =
            exec({QStringLiteral("select distinct left(h.F_OrderoutNo,6) as F_Month from (%1) h "
                                 "order by F_Month desc limit 0,12")
                      .arg(visible.sql),
                  visible.params});
        while (q.next()) {
            const Row row(q);
            // A null month ends the method with 0; months appended before it stay in the list.
            if (row.isNull(u"F_Month"))
                throw DbError::invalidUseOfNull();
            clsBOutMakeh month;
            // The field carries the six-digit month here, not an order number, and is the only one
            // set.
            month.OrderOutNo = row.number(u"F_Month");
            objcollMonth.append(month);
        }
        return 1;
    });
    return QVariant(result);
}

qint16 clsDataBOutMakeh::QueryMonthItem(QList<clsBOutMakeh> &objcollMonthItem,
                                        const QString &OutMonth, const QString &UserId)
{
    return trapped(Trap::plain(), 0, [&]() -> qint16 {
        const Statement visible = selectWithinDataRights(QStringLiteral("S"), headers,
                                                         QStringLiteral("F_ProviderNo"), UserId);
        // The month is bound last because its placeholder stands after the rights select in the
        // text. No sort is given, so callers cannot rely on the order of the rows.
        return readList<clsBOutMakeh>(
            {QStringLiteral("select h.* from (%1) h where left(h.F_OrderoutNo,6) = ?")
                 .arg(visible.sql),
             visible.params + Params{OutMonth}},
            objcollMonthItem, readOrder, 0);
    });
}

} // namespace salesstore
