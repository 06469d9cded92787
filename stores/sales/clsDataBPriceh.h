#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/SalesRecords.h"
#include "records/core/SysRecords.h"

namespace salesstore {

// The sales quotation headers T_BPriceh and the quoted-price, customer and currency look-ups.
// A quotation's day row in T_SItemNo is found by its date.
class clsDataBPriceh : public qe::db::NumberedStore {
public:
    // The lines of approved quotations of the customer for the item QuotNo, one record each:
    // QuotNo, CustNo, F_Currency, the item in Approve and the price as text in Checker.
    // 1 some, 0 none or error.
    qint16 QueryPrice(QList<core::clsBPriceh> &objColl, const QString &CustNo,
                      const QString &QuotNo);
    // The quotation with the highest number: 1 found, 0 none or error.
    qint16 QueryMaxItem(core::clsBPriceh &maxitem);
    // 1 found, 0 none or error.
    qint16 QueryCurrencyName(core::clsSCurrency &Entity, const QString &CurrencyID);
    qint16 QueryCurrencyID(core::clsSCurrency &Entity, const QString &CurrencyName);
    // Check, approval and transfer are left to their own operations. strTableName is not
    // used; Istatus only names the failing step in the message. 1 added, 0 the number exists
    // (nothing written), 2 error.
    qint16 AddRecord(core::clsBPriceh &Entity, const QString &strTableName, qint16 Istatus);
    // Marks the prices transferred: 1 also when no quotation has the number, 0 error.
    qint16 UpdateFlags(double OrderNo);
    // Stamp approval or check with the user (empty text undoes it) and the server's time:
    // 1 also when no quotation has the number, 0 error.
    qint16 UpdateApprove(const QString &Approve, double OrderNo);
    qint16 UpdateChecke(const QString &Checker, double OrderNo);
    // Rewrites the quotation numbered QuotNo, its number included (not its maker, check,
    // approval or transfer): 1 done, 0 error or no such quotation.
    qint16 UpdateRecord(core::clsBPriceh &Entity, const QString &QuotNo);
    // The highest number of the date into QuotNo (0 when none): 1, 2 error.
    qint16 QueryMaxItemDelete(core::clsBPriceh &maxitemdelete, qe::OleDate currentdate);
    // Deletes the quotation; with DeleteStatus 1 the day row strTableName of its date follows
    // the date's highest remaining number: 1 done, 2 done and the date's day row removed,
    // 0 error.
    qint16 DeleteRecord(core::clsBPriceh &Entity, qint16 DeleteStatus, const QString &strTableName);
    // The customers with quotations that the user may see, ascending, in CustNo: empty,
    // the Integer 0 after an error.
    QVariant QueryAllCustNo(QList<core::clsBPriceh> &CollALL, const QString &UserId);
    // The customer's quotations: 1 some, 0 none or error.
    qint16 QueryAlldetaile(QList<core::clsBPriceh> &CollALL2, const QString &CustNo);
    // 1 found, 0 none, 2 error.
    qint16 GetItemByID(core::clsBPriceh &Entity);
    // GetItemByID with the quotation's row locked to the end of the caller's transaction:
    // 1 found, 0 none or error.
    qint16 GetItemByIDForUpdate(core::clsBPriceh &Entity);
};

} // namespace salesstore
