#pragma once

#include "platform/db/Store.h"
#include "records/core/ProdRecords.h"

namespace prodstore {

// The lines of non-batch purchase requisitions, T_MReqBuyi, one per requisition and item.
// Adding a line raises and deleting one lowers the item's quantity on open requisitions
// (F_ReqQty of T_WStockQtyh); purchasing lists the lines not yet fully ordered and books what
// it orders into F_PurQtySum.
class clsDataMReqBuyi : public qe::db::Store {
public:
    // Writes the whole line of Entity's ReqNo and ItemNo back, PurQtySum included: 1 written;
    // 2 no such line; 0 error.
    qint16 UpdateForPur(core::clsMReqBuyi &Entity);
    // Fills the line of Entity's ReqNo and ItemNo: 1 found; 0 none; 2 error.
    qint16 QueryByID(core::clsMReqBuyi &Entity);
    // Appends the lines whose requisitioned quantity exceeds what was ordered: 1 when the
    // table holds any line, also when none was appended; 0 table empty; 2 error.
    qint16 QueryForPur(QList<core::clsMReqBuyi> &colMReqBuyi);
    // Appends the lines of the requisition ReqNo in item order: 1 some; 0 none; 2 error.
    qint16 QueryMReqBuyi(double ReqNo, QList<core::clsMReqBuyi> &collWSafei);
    // Adds the line and raises the item's requisitioned quantity by its quantity; a line of
    // that requisition and item already there is left as it is. 1 done; 2 error.
    qint16 AddRecord(core::clsMReqBuyi &Entity);
    // Rewrites the line of Entity's ReqNo and item PrevItemNo, its ordered quantity kept; the
    // requisitioned quantity stays. 1 changed; 0 no such line; 2 error.
    qint16 UpdateRecord(core::clsMReqBuyi &Entity, const QString &PrevItemNo);
    // Deletes the line of requisition ReqNo and Entity's ItemNo and lowers the item's
    // requisitioned quantity by Entity's ReqQty, not below 0. 1 done, also when no line
    // matched; 2 error.
    qint16 DeleteRecord(core::clsMReqBuyi &Entity, double ReqNo);
};

} // namespace prodstore
