/*
 * Stores and reads sales order headers, from numbering through checking and approval to deletion.
 * A new order gets its number proposed by QueryChkitemiNo, is stored by AddRecord, and the counter
 * is then advanced by UpdateAddSitemNo. The month list and the list of one month's orders are
 * limited to customers the user has rights to, whereas QueryAllRecord and the reads by order
 * number are not. Reads of whole headers pass through readHeader, so they treat a null transfer
 * flag alike.
 */
#include "clsDataBOrderh.h"

#include "platform/db/MonthList.h"
#include "stores/common/ApprovalStamp.h"

namespace salesstore {

using core::clsBOrderh;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using storecommon::ApprovalStamp;

namespace {

// Shared by the numbering, add, counter and delete methods, which must agree on the table and its
// number column.
const qe::db::NumberedTable orders{QStringLiteral("T_BOrderh"), QStringLiteral("T_BOrderh"),
                                   QStringLiteral("F_OrderNo")};

// A header as the reads give it: a null transfer flag reads as 5.
void readHeader(const Row &row, clsBOrderh &e)
{
    row.fill(e);
    // Has to follow the fill, which would otherwise replace the 5 given for a null flag.
    e.Flags = row.int16(u"F_Flags", 5);
}

} // namespace

qint16 clsDataBOrderh::QueryForPreMoney(clsBOrderh &Entity)
{
    // Tests whether the customer already has an order under this customer order number. The row is
    // ignored, so Entity stays unchanged and the result code is the whole answer.
    return readRecord(
        {QStringLiteral("select 1 from T_BOrderh where F_CustNo = ? and F_CorderNo = ?"),
         {Entity.CustNo, Entity.COrderNo}},
        [](const Row &) {});
}

qint16 clsDataBOrderh::UpdateRecord(clsBOrderh &Entity)
{
    // Approver and checker are not among these columns; they are written by UpdateApprove and
    // UpdateChecke, so saving an edited header leaves them alone.
    return cursorUpdateTested(
        updateOf(QStringLiteral("T_BOrderh"), Entity,
                 {"SalerID",  "CustNo",   "COrderNo",    "OrderType",  "IncoMode",
                  "PayDay",   "Flags",    "DeliverAddr", "Package",    "TotalBefore",
                  "DisCount", "Greight",  "Tax",         "Total",      "DocType",
                  "CustName", "jrnlMemo", "DueDate",     "TaxDate",    "UpdataUser",
                  "PayMonth", "Comments", "Attn",        "F_Currency", "Delivery"},
                 {QStringLiteral("F_OrderNo = ?"), {Entity.OrderNo}}),
        2, 0);
}

qint16 clsDataBOrderh::UpdateApprove(const QString &Approve, double OrderNo)
{
    // statementUpdate does not report a number that matches no row as an error, so 1 does not
    // prove that an order was stamped. An error gives 0.
    return statementUpdate(
        ApprovalStamp(ApprovalStamp::Step::Approval, Approve)
            .update(QStringLiteral("T_BOrderh"), {QStringLiteral("F_OrderNo = ?"), {OrderNo}}),
        0);
}

qint16 clsDataBOrderh::UpdateChecke(const QString &Checker, double OrderNo)
{
    return statementUpdate(
        ApprovalStamp(ApprovalStamp::Step::Check, Checker)
            .update(QStringLiteral("T_BOrderh"), {QStringLiteral("F_OrderNo = ?"), {OrderNo}}),
        0);
}

QString clsDataBOrderh::ServerDate()
{
    // Stays empty when the read fails, so callers should expect an empty text. Otherwise it looks
    // like "2024-03-05 09:07:00", taken from the database server's clock and not from the
    // workstation's.
    QString text;
    readRecord(
        {QStringLiteral("select Now() as SDate")},
        [&](const Row &row) {
            text = row.value(u"SDate").toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        },
        0, Trap::error());
    return text;
}

qint16 clsDataBOrderh::QueryTF()
{
    return trapped(Trap::error(), 0, [&]() -> qint16 { return numberedToday(orders) ? 2 : 1; });
}

QVariant clsDataBOrderh::QueryChkitemiNo(core::clsSItemNo &objQitemh)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        todaysCounter(orders, objQitemh);
        return 1;
    });
    return {};
}

qint16 clsDataBOrderh::AddRecord(clsBOrderh &Entity)
{
    return numberedAdd(orders, Entity.OrderNo, insertOf(QStringLiteral("T_BOrderh"), Entity));
}

qint16 clsDataBOrderh::QueryAllRecord(QList<clsBOrderh> &objColl)
{
    readList<clsBOrderh>(
        {QStringLiteral("select * from T_BOrderh")}, objColl,
        [](const Row &row, clsBOrderh &e) {
            readHeader(row, e);
            // Done after readHeader, which has just filled both fields: this list hands out no
            // order type, and a null customer order number reads as "0".
            e.OrderType.clear();
            e.COrderNo = row.text(u"F_CorderNo", QStringLiteral("0"));
        },
        0, Trap::critical());
    return 0;
}

qint16 clsDataBOrderh::QueryAllRecordPre(QList<clsBOrderh> &objColl, const QString &StrDate,
                                         const QString &UserId)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        // Building the rights select can itself fail, which is why it sits inside the outer trap
        // and not before it.
        const Statement visible = selectWithinDataRights(
            QStringLiteral("C"), QStringLiteral("T_BOrderh"), QStringLiteral("F_CustNo"), UserId);
        // The rights select becomes the inner table h, so its placeholders come first and the
        // month's follows; the values are joined in that order. StrDate must be a year and month
        // such as "2024-03", which matches an order of 2024-03-15.
        const Statement select{QStringLiteral("select h.F_OrderNo, h.F_OrderDate from (%1) h "
                                              "where left(h.F_OrderDate,7) = ?")
                                   .arg(visible.sql),
                               visible.params + qe::db::Params{StrDate}};
        return readList<clsBOrderh>(
            select, objColl, [](const Row &row, clsBOrderh &e) { row.fill(e); }, 0, Trap::error());
    });
    return 0;
}

qint16 clsDataBOrderh::QueryOrderNoRecord(clsBOrderh &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_BOrderh where F_OrderNo = ?"), {Entity.OrderNo}},
        [&](const Row &row) { readHeader(row, Entity); }, 0, Trap::error());
}

qint16 clsDataBOrderh::QueryOrderNoRecordForUpdate(clsBOrderh &Entity)
{
    // Locks the header row until the surrounding transaction ends, so the caller must have one
    // open for the values read to stay current while it works on them.
    return readRecord(
        {QStringLiteral("select * from T_BOrderh where F_OrderNo = ? for update"), {Entity.OrderNo}},
        [&](const Row &row) { readHeader(row, Entity); }, 0, Trap::error());
}

qint16 clsDataBOrderh::QueryMonthDate(QList<clsBOrderh> &objColl, const QString &UserId)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        const Statement visible = selectWithinDataRights(
            QStringLiteral("C"), QStringLiteral("T_BOrderh"), QStringLiteral("F_CustNo"), UserId);
        // Months are collected from the visible orders alone, so a month in which the user may see
        // no order is not offered. newestMonths then wraps this select, whose parameters are
        // carried along unchanged.
        const Statement months{
            QStringLiteral("select distinct left(h.F_OrderDate,7) as m from (%1) h")
                .arg(visible.sql),
            visible.params};
        return readList<clsBOrderh>(
            qe::db::newestMonths(months, QStringLiteral("F_OrderDate")), objColl,
            [](const Row &row, clsBOrderh &e) { row.fill(e); }, 0, Trap::error());
    });
    return 0;
}

QVariant clsDataBOrderh::UpdateAddSitemNo()
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        // Belongs after a successful AddRecord; the empty return value does not show whether the
        // counter moved.
        advanceCounter(orders);
        return 1;
    });
    return {};
}

qint16 clsDataBOrderh::DeleteRecord(clsBOrderh &Entity)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        // Whether an order was deleted is not passed on: a missing number, an error and a success
        // all end in 0.
        deleteNumbered(orders, Entity.OrderNo);
        return 0;
    });
    return 0;
}

} // namespace salesstore
