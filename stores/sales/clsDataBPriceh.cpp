/*
 * Reads and writes quotation headers by handing a statement, a callback that fills the record and
 * often a failure result to the inherited store helpers. Full header reads go through readHeader,
 * so they treat a null transfer flag alike. Add and rewrite share one column list that leaves out
 * check, approval and transfer, so saving a quotation cannot overwrite them; separate updates set
 * those. The error result is 0 in some methods and 2 in others, so callers must test each by its
 * own contract.
 */
#include "clsDataBPriceh.h"

#include "stores/common/ApprovalStamp.h"
#include <QLocale>

namespace salesstore {

using core::clsBPriceh;
using core::clsSCurrency;
using qe::db::DbError;
using qe::db::Row;
using qe::db::Trap;
using storecommon::ApprovalStamp;

namespace {

const QString headers = QStringLiteral("T_BPriceh");

// The columns the quotation window writes; the add also writes the maker.
#define QE_BPRICEH_VALUES                                                                          \
    "QuotNo", "Attn", "CC", "CustNo", "Delivery", "F_Currency", "PayDay", "PayMode", "QuotDate",   \
        "SalerID", "COrderNo", "DeliverAddr", "OrderType", "TotalBefore", "DisCount", "Greight",   \
        "Tax", "Total", "DocType", "CustName", "jrnlMemo", "DueDate", "TaxDate", "UpdataUser",     \
        "PayMonth", "Comments"

// A header as the reads give it: a null transfer flag reads as 5 (not transferred).
void readHeader(const Row &row, clsBPriceh &e)
{
    row.fill(e);
    // Set after the general fill so that this value stands: a null flag gives 5, a stored 1 stays
    // 1.
    e.Flags = row.int16(u"F_Flags", 5);
}

} // namespace

// The header record serves as a carrier here, with column aliases steering the item number into
// Approve. The customer condition also drops lines whose quotation is unapproved, since the join
// leaves their header columns null.
qint16 clsDataBPriceh::QueryPrice(QList<clsBPriceh> &objColl, const QString &CustNo,
                                  const QString &QuotNo)
{
    const qint16 result = readList<clsBPriceh>(
        {QStringLiteral("select i.F_QuotNo, h.F_CustNo, i.F_Currency as F_CurrencyID, "
                        "i.F_ItemNo as F_Approve, i.F_Price "
                        "from T_BPricei i left join T_BPriceh h on h.F_QuotNo = i.F_QuotNo "
                        "and h.F_Approve is not null and h.F_Approve <> '' "
                        "where h.F_CustNo = ? and i.F_ItemNo = ? order by i.F_QuotNo"),
         {CustNo, QuotNo}},
        objColl,
        [](const Row &row, clsBPriceh &e) {
            row.fill(e, {"QuotNo", "CustNo", "F_Currency", "Approve"});
            // A null price leaves Checker as the new record has it. Otherwise the text has the
            // fewest digits that read back as the same number, without an exponent: 12.50 becomes
            // "12.5".
            if (!row.isNull(u"F_Price"))
                e.Checker =
                    QString::number(row.number(u"F_Price"), 'f', QLocale::FloatingPointShortest);
        },
        -1);
    // Folds the error result -1 into 0, so callers cannot tell an error from an empty list.
    return result == 1 ? 1 : 0;
}

qint16 clsDataBPriceh::QueryMaxItem(clsBPriceh &maxitem)
{
    return readRecord(
        {QStringLiteral("select * from T_BPriceh order by F_QuotNo desc limit 1")},
        [&](const Row &row) { readHeader(row, maxitem); }, 0);
}

// Names one field to fill; QueryCurrencyID is the same look-up in the opposite direction.
qint16 clsDataBPriceh::QueryCurrencyName(clsSCurrency &Entity, const QString &CurrencyID)
{
    return readRecord(
        {QStringLiteral("select F_CurrencyName from T_SCurrency where F_CurrencyID = ?"),
         {CurrencyID}},
        [&](const Row &row) { row.fill(Entity, {"CurrencyName"}); }, 0);
}

qint16 clsDataBPriceh::QueryCurrencyID(clsSCurrency &Entity, const QString &CurrencyName)
{
    return readRecord(
        {QStringLiteral("select F_CurrencyID from T_SCurrency where F_CurrencyName = ?"),
         {CurrencyName}},
        [&](const Row &row) { row.fill(Entity, {"CurrencyID"}); }, 0);
}

qint16 clsDataBPriceh::AddRecord(clsBPriceh &Entity, const QString &strTableName, qint16 Istatus)
{
    Q_UNUSED(strTableName);
    // The message names the failing step by a digit before its text: with Istatus 0, 1 for
    // the look-up and the filling of the row (a value too long for its column is refused
    // there) and 4 for the write; else nothing and 8.
    const QString fillStep = Istatus == 0 ? QStringLiteral("1") : QString();
    const QString writeStep = Istatus == 0 ? QStringLiteral("4") : QStringLiteral("8");
    // Captured by reference below, so the message shows the step reached when the error came, not
    // the one set here.
    QString step = fillStep;
    // A value too long for its column is reported under the filling step even when the write
    // itself raised it.
    const auto tell = [&](const DbError &e) {
        qe::ui::msgBox(e.isValueTooLong() ? fillStep + qe::db::valueTooLongText() : step + e.text(),
                       qe::ui::Buttons::Ok, qe::ui::Icon::Information);
    };
    return trapped(Trap::telling(tell), 2, [&]() -> qint16 {
        step = fillStep;
        const qe::db::Statement stored{QStringLiteral("select 1 from T_BPriceh where F_QuotNo = ?"),
                                       {qe::db::exactNumber(Entity.QuotNo)}};
        // Leaves before any write when the number is already stored.
        if (exec(stored).next())
            return 0;
        step = writeStep;
        // A number another workstation saved meanwhile is refused as one found.
        return writeUnlessTaken(stored, 0, [&] {
            // Maker and making time are written here alone; UpdateRecord uses the shared list
            // without them, so they survive later edits.
            exec(insertOf(headers, Entity, {QE_BPRICEH_VALUES, "Tabler", "TablerTime"}));
        });
    });
}

// The 1 stored here replaces the null that readHeader would give as 5.
qint16 clsDataBPriceh::UpdateFlags(double OrderNo)
{
    return statementUpdate(
        {QStringLiteral("update T_BPriceh set F_Flags = 1 where F_QuotNo = ?"), {OrderNo}}, 0);
}

// Differs from UpdateChecke only in the step passed to ApprovalStamp, which builds the update for
// this one number.
qint16 clsDataBPriceh::UpdateApprove(const QString &Approve, double OrderNo)
{
    return statementUpdate(ApprovalStamp(ApprovalStamp::Step::Approval, Approve)
                               .update(headers, {QStringLiteral("F_QuotNo = ?"), {OrderNo}}),
                           0);
}

qint16 clsDataBPriceh::UpdateChecke(const QString &Checker, double OrderNo)
{
    return statementUpdate(ApprovalStamp(ApprovalStamp::Step::Check, Checker)
                               .update(headers, {QStringLiteral("F_QuotNo = ?"), {OrderNo}}),
                           0);
}

// The condition uses the old number from the argument while the new one comes from the record:
// with QuotNo "100" and Entity.QuotNo 101, row 100 becomes 101.
qint16 clsDataBPriceh::UpdateRecord(clsBPriceh &Entity, const QString &QuotNo)
{
    return cursorUpdate(
        updateOf(headers, Entity, {QE_BPRICEH_VALUES}, {QStringLiteral("F_QuotNo = ?"), {QuotNo}}),
        0);
}

qint16 clsDataBPriceh::QueryMaxItemDelete(clsBPriceh &maxitemdelete, qe::OleDate currentdate)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // Assigned only once the look-up has returned, so an error leaves the record's number
        // unchanged.
        maxitemdelete.QuotNo = highestOn(
            {QString(), headers, QStringLiteral("F_QuotNo"), QStringLiteral("F_QuotDate")},
            currentdate);
        return 1;
    });
}

// Number and date both come from the record, so QuotDate must be filled as well as QuotNo. The
// helper's true, meaning the day row went too, becomes 2 and its false becomes 1; here 0 is the
// error.
qint16 clsDataBPriceh::DeleteRecord(clsBPriceh &Entity, qint16 DeleteStatus,
                                    const QString &strTableName)
{
    return trapped(Trap::plain(), 0, [&]() -> qint16 {
        return deleteDated({strTableName, headers, QStringLiteral("F_QuotNo"),
                            QStringLiteral("F_QuotDate")},
                           Entity.QuotNo, Entity.QuotDate, DeleteStatus == 1)
                   ? 2
                   : 1;
    });
}

// The user is bound twice, once for the permitted customers and once for the test that no customer
// rights exist.
QVariant clsDataBPriceh::QueryAllCustNo(QList<clsBPriceh> &CollALL, const QString &UserId)
{
    // A user with customer rights sees the customers named there, one without sees all.
    const qint16 result = readList<clsBPriceh>(
        {QStringLiteral("select distinct F_CustNo from T_BPriceh "
                        "where F_CustNo in (select F_RightID from t_dataright "
                        "                   where F_ModuleID = 'C' and F_UserID = ?) "
                        "or not exists (select 1 from t_dataright "
                        "               where F_ModuleID = 'C' and F_UserID = ?) "
                        "order by F_CustNo"),
         {UserId, UserId}},
        CollALL, [](const Row &row, clsBPriceh &e) { row.fill(e, {"CustNo"}); }, -1);
    // An empty list is no error: none and some both give the empty QVariant, and only -1 gives the
    // 0.
    return result < 0 ? QVariant(qint16(0)) : QVariant();
}

qint16 clsDataBPriceh::QueryAlldetaile(QList<clsBPriceh> &CollALL2, const QString &CustNo)
{
    return readList<clsBPriceh>(
        {QStringLiteral("select * from T_BPriceh where F_CustNo = ? order by F_QuotNo"), {CustNo}},
        CollALL2, readHeader, 0);
}

// The record is both key and target: QuotNo must be set before the call, and the row found then
// fills it.
qint16 clsDataBPriceh::GetItemByID(clsBPriceh &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_BPriceh where F_QuotNo = ?"), {Entity.QuotNo}},
        [&](const Row &row) { readHeader(row, Entity); });
}

// Call it inside an open transaction; under autocommit the lock would end with the statement.
qint16 clsDataBPriceh::GetItemByIDForUpdate(clsBPriceh &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_BPriceh where F_QuotNo = ? for update"), {Entity.QuotNo}},
        [&](const Row &row) { readHeader(row, Entity); }, 0, Trap::error());
}

} // namespace salesstore
