#include "clsDataBcitm1.h"

namespace suitestore {

clsDataBcitm1::clsDataBcitm1()
    : ComponentLineStore(QStringLiteral("t_Bcitm1"), QStringLiteral("T_BcOitm"))
{
}

} // namespace suitestore
