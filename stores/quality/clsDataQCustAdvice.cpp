/*
 * Sets up the shared AdviceStore with the complaint table and F_Custno.
 */
#include "clsDataQCustAdvice.h"

namespace qualitystore {

clsDataQCustAdvice::clsDataQCustAdvice()
    : AdviceStore(QStringLiteral("t_qcustadvice"), QStringLiteral("F_Custno"))
{
}

} // namespace qualitystore
