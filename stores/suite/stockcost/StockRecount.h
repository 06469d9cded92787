#pragma once

#include "platform/db/Statement.h"

namespace suitestore {

// The recount of on-hand stock as one statement: the lines of every movement source, each
// quantity with its source's sign, summed per item and place in one grouping, joined once to
// the place-stock rows, writing only the rows whose stored quantity differs.
const qe::db::Statement &stockRecountStatement();

// The same movements summed per item and place without the write, the bare aggregate: what
// the recount costs at least, against which its speed is measured.
const qe::db::Statement &stockMovementTotals();

// Every line of every movement source as one row, for the stock lists: F_ItemNo, F_DocType
// (the source's name: "盘盈", "仓库入库" ... "成品退货"), F_DocNo, F_DocDate, F_PlaceID (the
// receiving place of a transfer-in), F_InQty and F_OutQty (the one the source moves, the
// other 0) and F_Inward (1 for a source that moves in, 0 for one that moves out). A "union
// all" to select from.
const QString &stockMovementLines();

} // namespace suitestore
