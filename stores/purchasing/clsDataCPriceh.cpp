/*
 * Keeps the quotation headers T_CPriceh: it numbers them by day, stamps check and approval, lists
 * them within a user's data rights and copies quoted prices into the history T_CItemPrice. For a
 * new quotation, QueryChkitemiNo proposes the number, AddRecord stores the header and
 * UpdateAddSitemNo then advances the day's counter. QueryQty, QueryNewQty and UpdateBOrderiRecord
 * form a separate group that works on order batches in T_BOrderi, T_POrder and T_BOrdChange and
 * does not touch quotations. Database errors are trapped and reach the caller as a return code, an
 * empty value or a 0.
 */
#include "clsDataCPriceh.h"

#include "platform/db/MonthList.h"
#include "platform/runtime/Kinds.h"
#include "records/core/PurchSupplierRecords.h"
#include "stores/common/ApprovalStamp.h"

namespace purchstore {

using core::clsCPriceh;
using qe::db::DbError;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using storecommon::ApprovalStamp;

namespace {

const QString headers = QStringLiteral("T_CPriceh");

// Prefix-keyed: the day row of a day is the counter row whose number begins with it.
const qe::db::NumberedTable quotations{headers, headers, QStringLiteral("F_PriceNo")};

// The columns a rewrite carries over from the quotation window.
#define QE_CPRICEH_EDITABLE                                                                        \
    "ProviderNo", "PayMode", "PayDay", "BuYerID", "SOrderNo", "OrderType", "Package",              \
        "TotalBefore", "DisCount", "Greight", "Tax", "Total", "DocType", "ProviderName",           \
        "jrnlMemo", "DueDate", "TaxDate", "UpdataUser", "PayMonth", "Comments", "Attn",            \
        "F_Currency", "Delivery", "DeliverAddr"

Statement byNumber(double PriceNo)
{
    return {QStringLiteral("F_PriceNo = ?"), {qe::db::exactNumber(PriceNo)}};
}

// The quotation's check or approval by the user; withdrawing one (no user) leaves the empty
// date as its time.
Statement stampOf(ApprovalStamp::Step step, const QString &user, double PriceNo)
{
    const ApprovalStamp stamp =
        user.isEmpty() ? ApprovalStamp(step, user, qe::OleDate()) : ApprovalStamp(step, user);
    return stamp.update(headers, byNumber(PriceNo));
}

} // namespace

qint16 clsDataCPriceh::QueryQty()
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        // Looks for a batch whose changed quantity has been shipped in full: a change to 50 counts
        // with 50 shipped, not with 49, and a new quantity of 0 never counts. Returns 1 when there
        // is one, 2 when there is none and 0 on an error.
        qe::db::Cursor q =
            exec({QStringLiteral("select count(*) from T_BOrderi i "
                                 "join T_BOrdChange c on c.F_ProdNo = i.F_ProdNo "
                                 "where c.F_NewQty > 0 and c.F_NewQty = i.F_OutQty")});
        return q.next() && q.value(0).toLongLong() > 0 ? 1 : 2;
    });
}

double clsDataCPriceh::QueryNewQty(double ProdNo)
{
    // Stays 0 when the batch has no line or the read fails, so a result of 0 does not prove that
    // nothing was shipped. Where a batch has several lines, the ordering makes the lowest order
    // and line number the one that counts.
    double shipped = 0;
    readRecord(
        {QStringLiteral("select F_OutQty from T_BOrderi where F_ProdNo = ? "
                        "order by F_OrderNo, F_No"),
         {qe::db::exactNumber(ProdNo)}},
        [&](const Row &row) {
            // A line without a shipped quantity fails the read like any database error.
            if (row.isNull(u"F_OutQty"))
                throw DbError::invalidUseOfNull();
            shipped = row.number(u"F_OutQty");
        },
        0, Trap::error());
    return shipped;
}

qint16 clsDataCPriceh::UpdateBOrderiRecord(core::clsBOrdChange &Entity, double ProdNo,
                                           const QString &Username, qint16 status, qint16 i)
{
    Q_UNUSED(i);
    const QVariant batch = qe::db::exactNumber(ProdNo);
    // Carries a changed quantity and delivery date into the order lines and the production table
    // and stamps the change as approved, in one transaction. Returns 1 when done, 2 when the batch
    // is missing from either table and 0 on an error.
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        Transaction tx(database());
        // A table name cannot be bound as a parameter, so it is put into the text and must be a
        // fixed name. The lock keeps the row found from being deleted before the updates below
        // reach it.
        const auto batchHas = [&](const char *table) {
            return exec({QStringLiteral("select 1 from %1 where F_ProdNo = ? limit 1 for update")
                             .arg(QLatin1StringView(table)),
                         {batch}})
                .next();
        };
        // Both tables are tested before the first write, so a batch known to only one of them
        // changes neither.
        if (!batchHas("T_BOrderi") || !batchHas("T_POrder")) {
            tx.commit(); // nothing was written: an outer transaction goes on
            return 2;
        }
        const QVariant newDate = qe::kinds::dateToDb(Entity.NewDate);
        exec({QStringLiteral("update T_BOrderi set F_OrdQty = ?, F_DeliverDate = ?, F_Flags = 1, "
                             "F_status = ? where F_ProdNo = ?"),
              {Entity.NewQty, newDate, status, batch}});
        exec({QStringLiteral("update T_POrder set F_OrdQty = ?, F_DeliverDate = ?, F_Status = ? "
                             "where F_ProdNo = ?"),
              {Entity.NewQty, newDate, status, batch}});
        // The stamp is limited to the batch and the notice Entity.UpNo, so other changes recorded
        // for the same batch keep their state.
        exec(ApprovalStamp(ApprovalStamp::Step::Approval, Username)
                 .update(QStringLiteral("T_BOrdChange"),
                         {QStringLiteral("F_ProdNo = ? and F_UpNo = ?"),
                          {batch, qe::db::exactNumber(Entity.UpNo)}},
                         QStringLiteral("F_Flags = 1")));
        tx.commit();
        return 1;
    });
}

Statement clsDataCPriceh::visibleQuotations(const QString &UserId)
{
    // Returns a complete select that QueryMonthDate and QueryUpNo wrap as a derived table, so the
    // months and the numbers offered to a user are limited by the same rights.
    return selectWithinDataRights(QStringLiteral("S"), headers, QStringLiteral("F_ProviderNo"),
                                  UserId);
}

qint16 clsDataCPriceh::UpdateChecke(double PriceNo, const QString &Checker)
{
    // An empty Checker withdraws the check. Returns 1 when done, 0 when no quotation has the
    // number and 2 on an error; UpdateApprove uses the same codes.
    return cursorUpdateTested(stampOf(ApprovalStamp::Step::Check, Checker, PriceNo), 0, 2,
                              Trap::stop());
}

qint16 clsDataCPriceh::UpdateApprove(double PriceNo, const QString &Approve)
{
    return cursorUpdateTested(stampOf(ApprovalStamp::Step::Approval, Approve, PriceNo), 0, 2,
                              Trap::error());
}

qint16 clsDataCPriceh::UpdateFlags(double OrderNo)
{
    // OrderNo holds a quotation number here: byNumber compares it with F_PriceNo. The result tells
    // only success from error, so a number that matches no row is not reported as missing.
    const Statement where = byNumber(OrderNo);
    return statementUpdate(
        {QStringLiteral("update T_CPriceh set F_Flags = 1 where ") + where.sql, where.params}, 0);
}

qint16 clsDataCPriceh::UpdateRecord(clsCPriceh &Entity)
{
    // Only the columns of the editable list are written, so saving the window cannot alter the
    // number, the quotation date, Tabler or the check and approval.
    return cursorUpdateTested(
        updateOf(headers, Entity, {QE_CPRICEH_EDITABLE}, byNumber(Entity.PriceNo)), 0, 2);
}

qint16 clsDataCPriceh::QueryMonthDate(QList<clsCPriceh> &objColl, const QString &UserId)
{
    // The outer trap is needed because visibleQuotations runs before readList and its own trap.
    // Cutting the date to seven characters makes 2024-05-17 and 2024-05-30 the one month 2024-05.
    // The method returns 0 whatever happens, so an error shows only in what the list lacks.
    trapped(Trap::error(), 0, [&]() -> qint16 {
        const Statement visible = visibleQuotations(UserId);
        return readList<clsCPriceh>(
            qe::db::newestMonths({QStringLiteral("select distinct left(F_PriceDate,7) as m "
                                                 "from (%1) v")
                                      .arg(visible.sql),
                                  visible.params},
                                 QStringLiteral("F_PriceDate")),
            objColl, [](const Row &row, clsCPriceh &e) { row.fill(e, {"PriceDate"}); }, 0,
            Trap::error());
    });
    return 0;
}

qint16 clsDataCPriceh::QueryTF()
{
    // Returns 2 when a quotation is already numbered today, 1 when there is none and 0 on an
    // error.
    return trapped(Trap::error(), 0, [&]() -> qint16 { return numberedToday(quotations) ? 2 : 1; });
}

QVariant clsDataCPriceh::QueryChkitemiNo(core::clsSItemNo &objQitemh)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        todaysCounter(quotations, objQitemh);
        return 1;
    });
    return {};
}

qint16 clsDataCPriceh::QueryUpNo(QList<clsCPriceh> &objColl, const QString &StrDate,
                                 const QString &UserId)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        const Statement visible = visibleQuotations(UserId);
        // The question marks of the wrapped select come first in the text, so its parameters must
        // precede StrDate. Both sides are cut to seven characters, so StrDate may be any day of
        // the wanted month.
        return readList<clsCPriceh>(
            {QStringLiteral("select F_PriceNo, F_PriceDate from (%1) v "
                            "where left(F_PriceDate,7) = left(?,7) order by F_PriceNo")
                 .arg(visible.sql),
             visible.params + Params{StrDate}},
            objColl,
            [](const Row &row, clsCPriceh &e) {
                row.fill(e, {"PriceNo", "PriceDate"});
            },
            0, Trap::error());
    });
    return 0;
}

qint16 clsDataCPriceh::QueryRecord(clsCPriceh &Entity)
{
    return readQuotation(Entity, QString());
}

qint16 clsDataCPriceh::QueryRecordForUpdate(clsCPriceh &Entity)
{
    // The lock lasts only as long as the surrounding transaction, so the caller must have one open
    // for it to protect a later write.
    return readQuotation(Entity, QStringLiteral(" for update"));
}

qint16 clsDataCPriceh::readQuotation(clsCPriceh &Entity, const QString &locking)
{
    // locking is appended straight after the condition, so it must begin with a space; an empty
    // text gives a plain read.
    return readRecord(
        {QStringLiteral("select * from T_CPriceh where ") + byNumber(Entity.PriceNo).sql +
             locking,
         byNumber(Entity.PriceNo).params},
        [&](const Row &row) {
            // The making time is not read: the record keeps what the caller put there.
            const qe::OleDate madeAt = Entity.TablerTime;
            row.fill(Entity);
            Entity.TablerTime = madeAt;
        },
        2, Trap::stop());
}

QVariant clsDataCPriceh::UpdateAddSitemNo()
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        advanceCounter(quotations);
        return 1;
    });
    return {};
}

// The number, date, Tabler and its time are written only here, since UpdateRecord leaves them out;
// the rest is the same editable list, so a column added to the list reaches both methods.
qint16 clsDataCPriceh::AddRecord(clsCPriceh &Entity)
{
    // Check, approval and transfer keep the table's defaults.
    return numberedAdd(
        quotations, Entity.PriceNo,
        insertOf(headers, Entity,
                 {"PriceNo", "PriceDate", "Tabler", "TablerTime", QE_CPRICEH_EDITABLE}));
}

qint16 clsDataCPriceh::DeleteRecord(clsCPriceh &Entity)
{
    // 0 stands for a quotation that does not exist as well as for an error.
    return trapped(Trap::error(), 0,
                   [&]() -> qint16 { return deleteNumbered(quotations, Entity.PriceNo) ? 1 : 0; });
}

qint16 clsDataCPriceh::AddCItemPrice(core::clsCPricei &Entity, double PriceNo,
                                     const QString &ProviderNo)
{
    // The item, currency, price, dates and quantity band come from the quotation line, while
    // supplier and quotation number are passed in separately by the caller.
    core::clsCItemPrice price;
    price.ItemNo = Entity.ItemNo;
    price.ProviderNo = ProviderNo;
    price.PriceNo = PriceNo;
    price.CurrencyID = Entity.CurrencyID;
    price.Price = Entity.Price;
    price.StartDate = Entity.StartDate;
    price.EndDate = Entity.EndDate;
    price.Account1 = Entity.Account1;
    price.Account2 = Entity.Account2;
    // The history holds one row per quotation, item and supplier, so repeating the call adds no
    // second one. Quantity band and dates are not part of that key. An existing row and an error
    // both return 0.
    return guardedAdd({QStringLiteral("select 1 from T_CItemPrice where F_PriceNo = ? "
                                      "and F_ItemNo = ? and F_ProviderNo = ?"),
                       {qe::db::exactNumber(PriceNo), Entity.ItemNo, ProviderNo}},
                      insertOf(QStringLiteral("T_CItemPrice"), price), 0, Trap::error(), 0);
}

} // namespace purchstore
