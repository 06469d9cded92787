#include "QualityWindows.h"

#include "app/shell/WindowRegistry.h"
#include "AdviceWindows.h"
#include "QualityCodeWindows.h"
#include "frmQItemCheck.h"

namespace qualityapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("frmQItemCheck"), [] { return new frmQItemCheck; });
    registry.add(QStringLiteral("frmQBadCode"), [] { return new frmQBadCode; });
    registry.add(QStringLiteral("frmQCheck"), [] { return new frmQCheck; });
    registry.add(QStringLiteral("frmQTestMode"), [] { return new frmQTestMode; });
    registry.add(QStringLiteral("frmQCustAdvice"), [] { return new frmQCustAdvice; });
    registry.add(QStringLiteral("frmQProviderAdvice"), [] { return new frmQProviderAdvice; });
}

} // namespace qualityapp
