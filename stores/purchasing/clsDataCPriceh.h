#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/PurchRecords.h"
#include "records/core/SalesRecords.h"
#include "records/core/SysRecords.h"

namespace purchstore {

// The supplier quotation headers T_CPriceh, numbered by day through the counter rows
// "T_CPriceh" of T_SItemNo, with the copy of approved lines into the price history and the
// application of a sales-order change notice to the order of its batch.
class clsDataCPriceh : public qe::db::NumberedStore {
public:
    // 1 some change notice's new quantity (above 0) equals the shipped quantity of a sales
    // order line of its batch, 2 none, 0 error.
    qint16 QueryQty();
    // The shipped quantity of the batch's first sales order line; 0 when none or after an
    // error (a null shipped quantity is one).
    double QueryNewQty(double ProdNo);
    // Gives the order lines and the order requirement of batch ProdNo the notice's new
    // quantity and delivery date and the status `status`, and marks the notice UpNo of the
    // batch applied by Username at the server's time; i is not used. All of it or nothing:
    // 1 applied, 2 the batch has no order line or no order requirement (nothing written),
    // 0 error.
    qint16 UpdateBOrderiRecord(core::clsBOrdChange &Entity, double ProdNo, const QString &Username,
                               qint16 status, qint16 i);
    // Stamp check or approval with the user and the server's time; an empty text undoes it
    // (the time becomes the empty date). 1 done, 0 no such quotation, 2 error.
    qint16 UpdateChecke(double PriceNo, const QString &Checker);
    qint16 UpdateApprove(double PriceNo, const QString &Approve);
    // Marks the quotation transferred to special prices: 1 also when none has the number,
    // 0 error.
    qint16 UpdateFlags(double OrderNo);
    // Rewrites the quotation's editable columns (not its number, date, maker, check, approval
    // or transfer): 1 done, 0 no such quotation, 2 error.
    qint16 UpdateRecord(core::clsCPriceh &Entity);
    // Appends the twelve newest months with quotations of the suppliers the user may see,
    // newest first, each as its first day in PriceDate; 0 always.
    qint16 QueryMonthDate(QList<core::clsCPriceh> &objColl, const QString &UserId);
    // 1 no quotation numbered today, 2 at least one, 0 error.
    qint16 QueryTF();
    // Fills the proposal for the next quotation number (always empty): today's counter row
    // when it holds today's highest number, else "T_CPriceh", YYYYMMDD001 and today.
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh);
    // Appends number and date of the quotations of the month "yyyy-mm" of the suppliers the
    // user may see; 0 always.
    qint16 QueryUpNo(QList<core::clsCPriceh> &objColl, const QString &StrDate,
                     const QString &UserId);
    // Fills the quotation (its making, check and approval times stay as given): 1 found,
    // 0 none (record untouched), 2 error.
    qint16 QueryRecord(core::clsCPriceh &Entity);
    // QueryRecord with the quotation's row locked to the end of the caller's transaction.
    qint16 QueryRecordForUpdate(core::clsCPriceh &Entity);
    // Advances today's counter after a successful add (always empty).
    QVariant UpdateAddSitemNo();
    // Adds the quotation, neither checked, approved nor transferred: 1 added, 2 the number
    // exists (nothing written), 0 error.
    qint16 AddRecord(core::clsCPriceh &Entity);
    // Deletes the quotation (not its lines) and gives its number back to the day counter when
    // the counter holds it: 1 deleted, 0 none or error.
    qint16 DeleteRecord(core::clsCPriceh &Entity);
    // Copies a line of the approved quotation PriceNo of supplier ProviderNo into the price
    // history: 1 added, 0 the history holds the item for this quotation and supplier
    // (nothing written) or error.
    qint16 AddCItemPrice(core::clsCPricei &Entity, double PriceNo, const QString &ProviderNo);

private:
    // The quotations of the suppliers the user may see: a user with supplier rows sees those
    // suppliers' quotations, once per matching row; one without sees all. Throws DbError.
    qe::db::Statement visibleQuotations(const QString &UserId);
    // QueryRecord's read, with the locking clause appended.
    qint16 readQuotation(core::clsCPriceh &Entity, const QString &locking);
};

} // namespace purchstore
