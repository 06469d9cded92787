#include "SuiteWindows.h"

#include "FrmAOhem.h"
#include "FrmAOins.h"
#include "FrmAOslt.h"
#include "FrmAoctr.h"
#include "FrmAoctt.h"
#include "app/shell/WindowRegistry.h"

namespace suiteapp {

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmAOslt"), [] { return new FrmAOslt; });
    registry.add(QStringLiteral("FrmAOhem"), [] { return new FrmAOhem; });
    registry.add(QStringLiteral("FrmAOins"), [] { return new FrmAOins; });
    registry.add(QStringLiteral("FrmAoctr"), [] { return new FrmAoctr; });
    registry.add(QStringLiteral("FrmAoctt"), [] { return new FrmAoctt; });
}

} // namespace suiteapp
