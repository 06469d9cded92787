#include "clsBusBOrderh.h"

namespace salesrules {

qint16 clsBusBOrderh::AddRecord(core::clsBOrderh &Entity)
{
    return addedAndCounted([&] { return data().AddRecord(Entity); },
                           [&] { data().UpdateAddSitemNo(); }, 1, 0);
}

} // namespace salesrules
