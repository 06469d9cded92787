#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/PurchRecords.h"
#include "records/core/PurchSupplierRecords.h"
#include "records/core/SysRecords.h"

namespace purchstore {

// The purchase change notices T_CChangeh, numbered YYYYMMDD001 ... through one T_SItemNo row
// per day under 'T_CChangeh', with the look-ups the change-notice window needs while its lines
// are entered. A notice is effective when F_Flags is 1; a null F_Flags reads as 2.
class clsDataCChangeh : public qe::db::NumberedStore {
public:
    // Fills the notice UpNo: 1 found, 0 none or error.
    qint16 QueryRecord(core::clsCChangeh &Entity);
    // QueryRecord with the notice's row locked to the end of the caller's transaction.
    qint16 QueryRecordForUpdate(core::clsCChangeh &Entity);
    // The twelve newest months with notices, as their first days; 0 always.
    qint16 QueryMonthDate(QList<core::clsCChangeh> &objColl);
    // Number and date of every notice; 0 always.
    qint16 QueryUpNo(QList<core::clsCChangeh> &objColl);
    // 1 no notice numbered today, 2 at least one, 0 error.
    qint16 QueryTF();
    // Fills the proposal for the next notice number (always empty).
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh);
    // The order PurNo when it is the supplier's, approved and has lines: 1 found, 0 none,
    // 2 error.
    qint16 QueryProviderNo(QList<core::clsCPurh> &objColl, const QString &ProviderNo,
                           const QString &PurNo);
    // The batches on the order's lines: 1 found, 0 none, 2 error.
    qint16 QuerySalAndPurNo(QList<core::clsCPuri> &objColl, const QString &PurNo);
    // The item of every line of the order Entity.PurNo: 1 found, 0 none, 2 error.
    qint16 QueryProdNoAndPurNo1(QList<core::clsCPuri> &objColl, core::clsCPuri &Entity);
    // The same for the lines of the batch Entity.ProdNo only.
    qint16 QueryProdNoAndPurNo(QList<core::clsCPuri> &objColl, core::clsCPuri &Entity);
    // The supplier's full name: 1 found, 0 none, 2 error.
    qint16 QueryProvidName(core::clsCProvider &Entity);
    // Advances today's counter after a successful add (always empty).
    QVariant UpdateAddSitemNo();
    // Number, date and supplier: 1 added, 0 the number is taken (nothing written), 2 error.
    qint16 AddRecord(core::clsCChangeh &Entity);
    // Makes the notice effective, approved by Entity.Approve at the server's time: 1 done,
    // 0 no such notice or the notice is effective already (nothing written), 2 error.
    qint16 UpdateFlags(core::clsCChangeh &Entity);
    // Rewrites the supplier: 1 done, 0 no such notice, 2 error.
    qint16 UpdateRecord(core::clsCChangeh &Entity);
    // Deletes the notice and gives its number back: 1 deleted, 0 none or error.
    qint16 DeleteRecord(core::clsCChangeh &Entity);
};

} // namespace purchstore
