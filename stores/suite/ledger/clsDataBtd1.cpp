/*
 * Binds the line store to t_Btd1 without balance moves, so voucher lines leave account balances
 * untouched.
 */
#include "clsDataBtd1.h"

namespace suitestore {

clsDataBtd1::clsDataBtd1() : JournalLineStore({"t_Btd1", false}) {}

qint16 clsDataBtd1::QueryBtd1(double TransId, QList<suite::clsbtd1> &collBtd1)
{
    return queryLines(TransId, collBtd1);
}

} // namespace suitestore
