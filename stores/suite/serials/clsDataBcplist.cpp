#include "clsDataBcplist.h"

namespace suitestore {

clsDataBcplist::clsDataBcplist()
    : KeyedTableStore({QStringLiteral("t_Bcplist"), {"BcModule", "BcName", "BcLCode"}, {}, 1})
{
}

} // namespace suitestore
