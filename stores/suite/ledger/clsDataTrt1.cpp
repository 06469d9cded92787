/*
 * Binds the line store to t_Trt1 without balance moves, so template lines leave account balances
 * untouched.
 */
#include "clsDataTrt1.h"

namespace suitestore {

clsDataTrt1::clsDataTrt1() : JournalLineStore({"t_Trt1", false}) {}

qint16 clsDataTrt1::QueryTrt1(double TransId, QList<suite::clsTrt1> &collTrt1)
{
    return queryLines(TransId, collTrt1);
}

} // namespace suitestore
