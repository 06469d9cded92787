#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/SalesRecords.h"

namespace salesstore {

// The headers of outsourced-processing orders T_BOutMakeh. The order window numbers an order
// from the day row of its order date in T_SItemNo, which the add books and the delete sets
// back.
class clsDataBOutMakeh : public qe::db::NumberedStore {
public:
    // Whether the order went to a supplier of that short name: 1 yes, 0 no, 2 error.
    qint16 ChkNoByProviderName(double OrderoutNo, const QString &ProviderName);
    // Fills the order of Entity's OrderOutNo: 1 found, 0 none or error.
    qint16 QueryChkItem(core::clsBOutMakeh &Entity);
    // QueryChkItem with the order's row locked to the end of the caller's transaction.
    qint16 QueryChkItemForUpdate(core::clsBOutMakeh &Entity);
    // Fills the order with the highest number: 1 found, 0 none or error.
    qint16 QueryMaxItem(core::clsBOutMakeh &maxitem);
    // Fills the order with the highest number among those the user's supplier rights allow
    // (every order for a user without such rights): 1 found, 0 none or error.
    qint16 QueryMaxItem(core::clsBOutMakeh &maxitem, const QString &UserId);
    // The day's highest number into OrderOutNo (0 when none): 1 some, 0 none, 2 error, also
    // when the highest is the day's 999th number (the next order would have none).
    qint16 QueryOrderoutNo(core::clsBOutMakeh &Entity, qe::OleDate OrderoutDate);
    // The server's date and time; the empty date after an error.
    qe::OleDate QueryDateTime();
    // 1 the order is transferred, 2 it is not or does not exist, 0 error.
    qint16 QueryStatus(core::clsBOutMakeh &Entity);
    // Adds the header (made now, not checked, approved or transferred) and books its number
    // in the day row strTableName of its order date, made when Istatus is 0: 1 done, 0 the
    // number exists (nothing written), 2 error (nothing written).
    qint16 AddRecord(core::clsBOutMakeh &Entity, const QString &strTableName, qint16 Istatus);
    // UpdateCondition 1 rewrites the order numbered OrderoutNo, its number included (not its
    // maker, check, approval or transfer): 1 done, 0 no such order; 2 and 3 stamp check or
    // approval (empty text withdraws) with the server's time, 4 sets the transfer flag of an
    // approved order not transferred yet, read under its lock: 1 also when no order matched,
    // 2 transferred already, 3 not approved; any other mode writes nothing: 1. Error: 0.
    qint16 UpdateRecord(core::clsBOutMakeh &Entity, const QString &OrderoutNo,
                        qint16 UpdateCondition);
    // The day's highest number into OrderOutNo: 1 some, 0 none (OrderOutNo 0) or error.
    qint16 QueryMaxItemDelete(core::clsBOutMakeh &maxitemdelete, qe::OleDate currentdate);
    // Deletes the header (not its lines); with DeleteStatus 1 the day row strTableName of its
    // order date follows the date's highest remaining number: 1 done, 2 done and the day row
    // removed, 0 error.
    qint16 DeleteRecord(core::clsBOutMakeh &Entity, qint16 DeleteStatus,
                        const QString &strTableName);
    // Appends the twelve newest months with orders the user's supplier rights allow, newest
    // first, each as YYYYMM in OrderOutNo: the Integer 1, also when none; 0 after an error.
    QVariant QueryLasted12month(QList<core::clsBOutMakeh> &objcollMonth, const QString &UserId);
    // Appends the orders of the month "YYYYMM" the user's supplier rights allow: 1 some,
    // 0 none or error.
    qint16 QueryMonthItem(QList<core::clsBOutMakeh> &objcollMonthItem, const QString &OutMonth,
                          const QString &UserId);
};

} // namespace salesstore
