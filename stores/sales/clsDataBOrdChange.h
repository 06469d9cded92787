#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/SalesRecords.h"
#include "records/core/SysRecords.h"

namespace salesstore {

// The sales order change notices T_BOrdChange, numbered by day through T_SItemNo. Applying
// a notice carries its new quantity, spare quantity and delivery date into the order review,
// the order requirement and the order line of its batch.
class clsDataBOrdChange : public qe::db::NumberedStore {
public:
    // 1 some notice's new quantity equals its batch line's shipped quantity (above 0),
    // 2 none, 0 error.
    qint16 QueryQty();
    // The shipped quantity of the batch's order line; 0 when none or after an error (a null
    // shipped quantity is one).
    double QueryNewQty(double ProdNo);
    // Applies the notice Entity (its UpNo, NewQty, NewDate, NewBkQty) to batch ProdNo with
    // line status `status` (0, 1, 2; another value marks only the notice) and marks it applied
    // by Username at the server's time, also when it was applied before; i is not used. All
    // of it or nothing: 1 applied, 2 refused with nothing written (the batch has no order
    // review row), 0 error.
    qint16 UpdateBOrderiRecord(core::clsBOrdChange &Entity, double ProdNo, const QString &Username,
                               qint16 status, qint16 i);
    // Rewrites the notice (not its number, date or approval): 1 done, 2 no such notice,
    // 0 error.
    qint16 UpdateRecord(core::clsBOrdChange &Entity);
    // The twelve newest months with notices, as their first days; 0 always.
    qint16 QueryMonthDate(QList<core::clsBOrdChange> &objColl);
    // 1 no notice numbered today, 2 at least one, 0 error.
    qint16 QueryTF();
    // Fills the proposal for the next notice number (always empty).
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh);
    // Number and date of every notice, highest number first (a null in either is an error);
    // 0 always.
    qint16 QueryUpNo(QList<core::clsBOrdChange> &objColl);
    // Fills the notice UpNo (maker and approval stay as given); 0 always.
    qint16 QueryRecord(core::clsBOrdChange &Entity);
    // Advances today's counter after a successful add (always empty).
    QVariant UpdateAddSitemNo();
    // 1 added, 2 the number exists (nothing written), 0 error.
    qint16 AddRecord(core::clsBOrdChange &Entity);
    // Deletes the notice and gives its number back: 1 deleted, 0 none or error.
    qint16 DeleteRecord(core::clsBOrdChange &Entity);
};

} // namespace salesstore
