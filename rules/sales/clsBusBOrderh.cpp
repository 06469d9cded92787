/*
 * Runs the order's add and the counter's advance as one addCounted operation.
 */
#include "clsBusBOrderh.h"

namespace salesrules {

qint16 clsBusBOrderh::AddRecord(core::clsBOrderh &Entity)
{
    return addCounted([&] { return data().AddRecord(Entity); },
                           [&] { data().UpdateAddSitemNo(); });
}

} // namespace salesrules
