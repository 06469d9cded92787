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

} // namespace suitestore
