#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/SalesRecords.h"
#include "records/core/SysRecords.h"

namespace salesstore {

// The sales order headers T_BOrderh, numbered by day through T_SItemNo.
class clsDataBOrderh : public qe::db::NumberedStore {
public:
    // Whether an order of the customer carries the customer order number:
    // 1 yes, 0 no, 2 error.
    qint16 QueryForPreMoney(core::clsBOrderh &Entity);
    // Rewrites the 25 editable columns; number, order date, maker and both stamps stay.
    // 1 done, 2 no such order, 0 error.
    qint16 UpdateRecord(core::clsBOrderh &Entity);
    // Stamp approval or check with the user (empty text undoes it) and the server's time.
    // 1 also when no order has the number, 0 error.
    qint16 UpdateApprove(const QString &Approve, double OrderNo);
    qint16 UpdateChecke(const QString &Checker, double OrderNo);
    // The server's date and time as "yyyy-MM-dd hh:mm:ss"; empty text after an error.
    QString ServerDate();
    // 1 no order numbered today, 2 at least one, 0 error.
    qint16 QueryTF();
    // Fills the proposal for the next order number (always empty).
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh);
    // 1 added, 2 the number exists (nothing written), 0 error.
    qint16 AddRecord(core::clsBOrderh &Entity);
    // Every order appended (no order type, a null customer order number reads "0"); 0 always.
    qint16 QueryAllRecord(QList<core::clsBOrderh> &objColl);
    // Number and date of the orders of the month "YYYY-MM" the user may see; 0 always.
    qint16 QueryAllRecordPre(QList<core::clsBOrderh> &objColl, const QString &StrDate,
                             const QString &UserId);
    // 1 found and filled, 0 not found or error.
    qint16 QueryOrderNoRecord(core::clsBOrderh &Entity);
    // QueryOrderNoRecord with the order's row locked to the end of the caller's transaction.
    qint16 QueryOrderNoRecordForUpdate(core::clsBOrderh &Entity);
    // The twelve newest months with orders the user may see, as their first days; 0 always.
    qint16 QueryMonthDate(QList<core::clsBOrderh> &objColl, const QString &UserId);
    // Advances today's counter after a successful add (always empty).
    QVariant UpdateAddSitemNo();
    // Deletes the header (not its lines) and gives its number back; 0 always.
    qint16 DeleteRecord(core::clsBOrderh &Entity);
};

} // namespace salesstore
