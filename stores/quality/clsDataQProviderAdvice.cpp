/*
 * Binds the shared advice store to the supplier notice table and its supplier column.
 */
#include "clsDataQProviderAdvice.h"

namespace qualitystore {

clsDataQProviderAdvice::clsDataQProviderAdvice()
    : AdviceStore(QStringLiteral("t_qprovideradvice"), QStringLiteral("F_ProviderNo"))
{
}

} // namespace qualitystore
