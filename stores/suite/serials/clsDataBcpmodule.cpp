#include "clsDataBcpmodule.h"

namespace suitestore {

clsDataBcpmodule::clsDataBcpmodule()
    : KeyedTableStore({QStringLiteral("t_BcpModule"), {"BcModule", "BcName"}, {}, 1})
{
}

} // namespace suitestore
