#include "clsDataOibt.h"

#include "SerialColumns.h"

namespace suitestore {

clsDataOibt::clsDataOibt()
    : KeyedTableStore(
          {QStringLiteral("t_oibt"), {"SysSerial", "ItemCode", "WhsCode"}, serialRewritten, 0})
{
}

} // namespace suitestore
