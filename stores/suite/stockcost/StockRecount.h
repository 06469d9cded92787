#pragma once

#include "platform/db/Statement.h"

namespace suitestore {

// The recount of on-hand stock as one statement: every movement source summed per item and
// place in its own grouped derived table, the sums added with their signs and joined once to
// the place-stock rows, writing only the rows whose stored quantity differs.
const qe::db::Statement &stockRecountStatement();

// The same movements summed per item and place without the write: what the recount costs
// at least, against which its speed is measured.
const qe::db::Statement &stockMovementTotals();

} // namespace suitestore
