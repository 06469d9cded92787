#include "clsDataBcitm1.h"

namespace suitestore {

clsDataBcitm1::clsDataBcitm1()
    : KeyedTableStore({QStringLiteral("t_Bcitm1"), {"Bco", "No", "LineNum"}, {}, 1})
{
}

} // namespace suitestore
