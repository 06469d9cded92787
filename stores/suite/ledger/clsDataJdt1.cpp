/*
 * Binds the line store to t_Jdt1 with balance moves on, so writes here also change t_oact.
 */
#include "clsDataJdt1.h"

namespace suitestore {

clsDataJdt1::clsDataJdt1() : JournalLineStore({"t_Jdt1", true}) {}

qint16 clsDataJdt1::QueryJdt1(double TransId, QList<suite::clsJdt1> &collJdt1)
{
    return queryLines(TransId, collJdt1);
}

} // namespace suitestore
