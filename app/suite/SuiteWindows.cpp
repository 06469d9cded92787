#include "SuiteWindows.h"

#include "FrmAOslt.h"
#include "app/shell/WindowRegistry.h"

namespace suiteapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmAOslt"), [] { return new FrmAOslt; });
}

} // namespace suiteapp
